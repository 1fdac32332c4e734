// The captions of the pages, the "Not available yet" box and the start screen's opener.
#include "framework/placeholder_page.h"

#include "framework/dialog_base.h"
#include "wm_skin_access.h"
#include "wm_system.h"

namespace {

// Maps page ids to captions, tells the user when a command is not available, and holds what the
// frame and the start screen share. The opener is a plain function pointer that has to be
// installed before open_start_screen can do anything. The start screen's requests sit in one
// object that writers and readers reach through the same reference.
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
    // The ids have gaps: 2, 29 and 42 match no entry and give null, so a caller must test the
    // result before using it as text.
    for (const PAGE_NAME& name : page_names)
        if (name.id == page_id) return name.caption;
    return nullptr;
}

void open_not_available_box(const char* name) {
    // A null name gives "This is not available yet."
    const std::string text = std::string(name != nullptr ? name : "This") + " is not available yet.";
    auto* box = new MESSAGE_BOX(skin_holder(), "Not available yet", text.c_str(), -4, 0, BUTTON_ACKNOWLEDGE, close_box);
    if (WM_SCREEN_AREA* area = wm_area(WM_AREA_MAIN)) area->add_top_level_object(box, false);
    box->show();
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
    // Built on the first call and kept until the program ends, so values set through the reference
    // stay until someone changes them.
    static START_SCREEN_REQUESTS requests;
    return requests;
}
