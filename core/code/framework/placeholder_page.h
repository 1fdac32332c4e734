// The placeholder of every page and dialog that later parts of the program bring: a page of the main area
// carrying the page id and arguments it stands for, titled with its caption and showing "<caption> is not
// available yet", registered, titled and linked like any page; and the one-button "Not available yet" box
// of a missing dialog or action.
#pragma once

#include <cstdint>
#include <string>

#include "framework/page_base.h"

class PLACEHOLDER_PAGE : public PAGE_BASE {
public:
    PLACEHOLDER_PAGE(int32_t page_id, const char* caption, int32_t first_argument, int32_t second_argument);

    int32_t handle_page(WM_SCREEN_OBJECT* object, intptr_t event, intptr_t value) override;
    bool write_to_page_link(PAGE_LINK& link) override;
    void create_page() override;

    std::string caption;
    int32_t arguments[2] = {0, 0};
};

// The caption of a page id of the program; null for an id no page has.
const char* page_caption(int32_t page_id);
// Opens the placeholder of that page id (the caller returns frame result 10); false for an unknown id.
bool open_placeholder_page(int32_t page_id, int32_t first_argument, int32_t second_argument);
bool open_placeholder_page_from_link(const PAGE_LINK& link);
// The one-button non-modal box "Not available yet" naming the missing dialog or action.
void open_not_available_box(const char* name);
// The placeholder page shown in the main area, or null.
PLACEHOLDER_PAGE* shown_placeholder_page();

// The start screen belongs to the pages above the frame, which the frame does not include: they install
// its opener (install_entry_page), and the frame and the start-up reach it through these.
using START_SCREEN_OPENER = void (*)();
void set_start_screen_opener(START_SCREEN_OPENER opener);
// Builds a new start screen and shows it alone; false while no opener is installed.
bool open_start_screen();
// What the start-up leaves for the start screen's per-frame step.
struct START_SCREEN_REQUESTS {
    bool continue_current_league = false;  // open the current world at once
    bool show_debug_dialog = false;
    std::string world_file;  // a ".wexolg" world file named on the command line
    int32_t test_mode = 0;   // "testmode" and its digit
};
START_SCREEN_REQUESTS& start_screen_requests();
