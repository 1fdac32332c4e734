// The stand-in page of the user-interface tests.
#include "stand_in_pages.h"

#include "framework/page_factory.h"
#include "framework/page_links.h"
#include "framework/placeholder_page.h"
#include "wm_script.h"
#include "wm_skin_access.h"
#include "wm_system.h"

namespace {

// The shared cursor carries the reading position from the first number to the second. Both read
// results are ignored, so whether a page opens depends on the page id's caption and not on what
// the link holds.
bool make_stand_in(const PAGE_LINK& link) {
    int32_t first = 0, second = 0;
    size_t cursor = 0;
    (void)link.read_int(cursor, first);
    (void)link.read_int(cursor, second);
    return open_stand_in_page(link.page_id, first, second);
}

bool open_stand_in_sim_page(int32_t command, int32_t argument) { return open_stand_in_page(SIM_PAGE_ID, command, argument); }

// The test programs find every page there from their first test on.
[[maybe_unused]] const bool installed_at_start = (install_stand_in_pages(), true);

}  // namespace

STAND_IN_PAGE::STAND_IN_PAGE(int32_t id, int32_t first, int32_t second) : PAGE_BASE(id) {
    // An id without a caption gives a null pointer, which a std::string must not be built from, so
    // it becomes an empty caption.
    const char* name = page_caption(id);
    caption = name != nullptr ? name : "";
    arguments[0] = first;
    arguments[1] = second;
}

int32_t STAND_IN_PAGE::handle_page(WM_SCREEN_OBJECT* object, intptr_t event, intptr_t value) {
    return ignore_event(object, event, value);
}

// Writes the numbers in the order make_stand_in reads them; swapping them here would swap the
// arguments of a page reopened from its link.
bool STAND_IN_PAGE::write_to_page_link(PAGE_LINK& link) {
    link.write_int(arguments[0]);
    link.write_int(arguments[1]);
    return true;
}

void STAND_IN_PAGE::create_page() {
    const int32_t w = get_width();
    // A page 800 wide passes 799, the last column counted from 0; a page without a width yet falls
    // back to 599.
    auto* label = new WM_SCRIPT(get_style_set("VERDANA_WHITE_BIG"), 0, 0, w > 0 ? w - 1 : 599, 99, caption.c_str());
    label->move_to(0, 120);
    add_child(label, true);
    set_title(caption.c_str(), nullptr, caption.c_str());
}

void install_stand_in_pages() {
    // Slots that already have a maker are skipped, so a test's own page stays and a repeated call
    // changes nothing.
    for (int32_t id = 1; id <= LAST_PAGE_ID; ++id)
        if (is_page_link_id(id) && page_maker(id) == nullptr) set_page_maker(id, make_stand_in);
    if (!sim_page_installed()) set_sim_page_opener(open_stand_in_sim_page);
}

bool open_stand_in_page(int32_t page_id, int32_t first, int32_t second) {
    if (page_caption(page_id) == nullptr) return false;
    new STAND_IN_PAGE(page_id, first, second);
    return true;
}

STAND_IN_PAGE* shown_stand_in_page() {
    // The dynamic_cast gives null both for an empty area and for a page of another class.
    auto* page = static_cast<WM_PAGE_BASE*>(get_area_current_page(WM_AREA_MAIN));
    return dynamic_cast<STAND_IN_PAGE*>(page);
}
