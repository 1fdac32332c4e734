// The three pages made of nothing but a titled frame, and the makers of the information pages.
#include <algorithm>
#include <string>

#include "framework/page_factory.h"
#include "framework/page_links.h"
#include "framework/panel_frame.h"
#include "mytools/ui_services.h"
#include "pages/info/info_pages.h"
#include "wm_skin_access.h"

namespace {

// One maker serves all three titled pages: install_info_pages registers it under each id of the
// table below, the maker looks the link's page id up there, and the page keeps a pointer to the
// row it was given. That row supplies the page id, the frame title and the texts of the title. The
// link carries one integer, the user id, which the constructor reads and write_to_page_link writes
// back.
constexpr uint32_t TITLE_PAGE_WHITE = 0xFFFFFFFFu;

// The two frame titles that begin with a blank are shown as they stand.
constexpr TITLE_PAGE_KIND title_page_kinds[] = {
    {23, "GAME_CREDITS_PAGE", " Credits", "Game Credits", "Credits"},
    {24, "GAME_COMMUNITY_PAGE", " Community", "Game Community", "Community"},
    {25, "GAME_HELP_PAGE", "Help", "Help", "Help"},
};

bool make_title_page(const PAGE_LINK& link) {
    const TITLE_PAGE_KIND* kind = title_page_kind(link.page_id);
    if (kind == nullptr) return false;
    new TITLE_PANEL_PAGE(*kind, link);
    return true;
}

bool make_credits_page(const PAGE_LINK& link) {
    new CREDITS_PAGE(link);
    return true;
}

bool make_database_info_page(const PAGE_LINK& link) {
    new DATABASE_INFO_PAGE(link);
    return true;
}

}  // namespace

// The result points into the constant table, so TITLE_PANEL_PAGE may keep it for its whole life;
// an id without a row, such as 40, makes make_title_page refuse the link.
const TITLE_PAGE_KIND* title_page_kind(int32_t page_id) {
    for (const TITLE_PAGE_KIND& kind : title_page_kinds)
        if (kind.page_id == page_id) return &kind;
    return nullptr;
}

TITLE_PANEL_PAGE::TITLE_PANEL_PAGE(const TITLE_PAGE_KIND& page_kind, const PAGE_LINK& link)
    : PAGE_BASE(page_kind.page_id), kind(&page_kind) {
    size_t cursor = 0;
    int32_t value = -1;
    // After a failed read user_id stays -1 and the page is still built.
    if (link.read_int(cursor, value)) {
        user_id = value;
    } else {
        const std::string name = kind->class_name;
        error_msgbox((name + "::" + name + " - unable to read user id from page link").c_str());
    }
}

int32_t TITLE_PANEL_PAGE::handle_page(WM_SCREEN_OBJECT*, intptr_t, intptr_t) { return 0; }

bool TITLE_PANEL_PAGE::write_to_page_link(PAGE_LINK& link) {
    link.write_int(user_id);
    return true;
}

void TITLE_PANEL_PAGE::create_page() {
    // A page 800 wide passes 799; the lower bound of 10 keeps a page of width 0 from passing -1.
    panel_frame = new PANEL_FRAME(skin_holder(), 0, 0, std::max(get_width() - 1, 10), std::max(get_height() - 1, 10),
                                  kind->frame_title, nullptr, 0, -1, 0, nullptr, page_handle_callback, 0);
    add_child(panel_frame, true);
    if (!set_title(kind->main_title, " ", kind->link_title, TITLE_PAGE_WHITE, TITLE_PAGE_WHITE))
        error_msgbox((std::string(kind->class_name) + "::create_page - unable to set title").c_str());
}

void install_info_pages() {
    set_page_maker(1, make_database_info_page);
    set_page_maker(40, make_credits_page);
    for (const TITLE_PAGE_KIND& kind : title_page_kinds) set_page_maker(kind.page_id, make_title_page);
}
