// The captions of the program's pages by page id; the one-button "Not available yet" box of the few commands
// the program does not carry out on this system (the README names them); the start screen's opener.
#pragma once

#include <cstdint>
#include <string>

// The caption of a page id of the program; null for an id no page has.
const char* page_caption(int32_t page_id);
// The one-button non-modal box "<name> is not available yet." of a command the program does not carry out.
void open_not_available_box(const char* name);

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
