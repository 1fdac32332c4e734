// The placeholder page and the "Not available yet" box.
#include "framework/placeholder_page.h"

#include "framework/dialog_base.h"
#include "framework/page_links.h"
#include "wm_script.h"
#include "wm_skin_access.h"
#include "wm_system.h"

namespace {

struct PAGE_NAME {
    int32_t id;
    const char* caption;
};

// The program's pages by page id.
constexpr PAGE_NAME page_names[] = {
    {1, "Database Information"}, {3, "Team"}, {4, "Player"}, {5, "Manager Home"}, {6, "Manager News"},
    {7, "Owner Confidence"}, {8, "Player Search"}, {9, "Staff Search"}, {10, "General Manager Statistics"},
    {11, "Manager History"}, {12, "Available Jobs"}, {13, "League Home"}, {14, "League News"},
    {15, "League Standings"}, {16, "League Schedule"}, {17, "League Statistics"},
    {18, "League Transactions"}, {19, "League History"}, {20, "General Manager Status"}, {21, "Game Setup"},
    {22, "Create New Game"}, {23, "Game Credits"}, {24, "Community"}, {25, "Help"}, {26, "Browser"},
    {27, "Coach"}, {28, "Draft"}, {30, "Nation"}, {31, "World"}, {32, "Global Find"}, {33, "Simulation"},
    {34, "Player Contract"}, {35, "Rule 5 Draft"}, {36, "Park"}, {37, "League Configuration"},
    {38, "Edit Schedule"}, {39, "Spring Training"}, {40, "Credits"}, {41, "Vote"}, {43, "Arbitration"},
    {44, "Draft Negotiation"},
};

int32_t close_box(WM_SCREEN_OBJECT*, intptr_t, intptr_t) { return 4; }

}  // namespace

const char* page_caption(int32_t page_id) {
    for (const PAGE_NAME& name : page_names)
        if (name.id == page_id) return name.caption;
    return nullptr;
}

PLACEHOLDER_PAGE::PLACEHOLDER_PAGE(int32_t id, const char* text, int32_t first, int32_t second)
    : PAGE_BASE(id), caption(text != nullptr ? text : "") {
    arguments[0] = first;
    arguments[1] = second;
}

int32_t PLACEHOLDER_PAGE::handle_page(WM_SCREEN_OBJECT* object, intptr_t event, intptr_t value) {
    return ignore_event(object, event, value);
}

bool PLACEHOLDER_PAGE::write_to_page_link(PAGE_LINK& link) {
    link.write_int(arguments[0]);
    link.write_int(arguments[1]);
    return true;
}

void PLACEHOLDER_PAGE::create_page() {
    const std::string text = caption + " is not available yet";
    const int32_t w = get_width();
    auto* label = new WM_SCRIPT(get_style_set("VERDANA_WHITE_BIG"), 0, 0, w > 0 ? w - 1 : 599, 99, text.c_str());
    label->move_to(0, 120);
    add_child(label, true);
    set_title(caption.c_str(), nullptr, caption.c_str());
}

bool open_placeholder_page(int32_t page_id, int32_t first, int32_t second) {
    const char* caption = page_caption(page_id);
    if (caption == nullptr) return false;
    new PLACEHOLDER_PAGE(page_id, caption, first, second);
    return true;
}

bool open_placeholder_page_from_link(const PAGE_LINK& link) {
    int32_t first = 0, second = 0;
    size_t cursor = 0;
    (void)link.read_int(cursor, first);
    (void)link.read_int(cursor, second);
    return open_placeholder_page(link.page_id, first, second);
}

void open_not_available_box(const char* name) {
    const std::string text = std::string(name != nullptr ? name : "This") + " is not available yet.";
    auto* box = new MESSAGE_BOX(skin_holder(), "Not available yet", text.c_str(), -4, 0, BUTTON_ACKNOWLEDGE, close_box);
    if (WM_SCREEN_AREA* area = wm_area(WM_AREA_MAIN)) area->add_top_level_object(box, false);
    box->show();
}

PLACEHOLDER_PAGE* shown_placeholder_page() {
    auto* page = static_cast<WM_PAGE_BASE*>(get_area_current_page(WM_AREA_MAIN));
    return dynamic_cast<PLACEHOLDER_PAGE*>(page);
}

namespace {

START_SCREEN_OPENER start_screen_opener = nullptr;

}  // namespace

void set_start_screen_opener(START_SCREEN_OPENER opener) { start_screen_opener = opener; }

bool open_start_screen() {
    if (start_screen_opener == nullptr) return false;
    start_screen_opener();
    return true;
}

START_SCREEN_REQUESTS& start_screen_requests() {
    static START_SCREEN_REQUESTS requests;
    return requests;
}
