// The application's global call-back: the codes that the bars, the play menu and the links of hyper
// texts send, and their handler.
#pragma once

#include <cstdint>

#include "wm_screen_object.h"

// Codes of the global call-back (the value travels with them).
enum GLOBAL_CODE : int32_t {
    GLOBAL_OPEN_TEAM = -1004,          // team id
    GLOBAL_OPEN_PLAYER = -1005,        // player id
    GLOBAL_PLAYER_ACTIONS = -1006,     // player id: the player's action menu
    GLOBAL_OPEN_LINK = -1007,          // page-definition text
    GLOBAL_OPEN_COACH = -1010,         // coach id
    GLOBAL_COACH_ACTIONS = -1011,      // coach id: the coach's action menu
    GLOBAL_OPEN_MANAGER_HOME = -1015,  // the current human manager
    GLOBAL_OPEN_OTHER_MANAGER = -1016, // another manager: nothing to open
    GLOBAL_OPEN_HELP = -1026,          // help page number (text)
    GLOBAL_OPEN_PAGE = -1028,          // page id
    GLOBAL_OPEN_WEB_ADDRESS = -1029,   // address (text)
};

// The last code the global call-back received and its value (0, 0 before any).
struct GLOBAL_COMMAND_RECORD {
    intptr_t code = 0;
    intptr_t value = 0;
    int32_t count = 0;
};
const GLOBAL_COMMAND_RECORD& last_global_command();

// Runs the command of a code; returns the frame result.
int32_t global_handle_callback(WM_SCREEN_OBJECT* object, intptr_t code, intptr_t value);

// One step back (or forward) in the page history; the page of that step is opened from its link (frame
// result 10), 0 when there is no step to take. With skip, going back passes player, coach and player
// contract pages.
int32_t navigate_page_history(bool back, bool skip);

// True for the addresses the program hands to the browser ("http://" and "https://").
bool is_web_address(const char* address);
