// The application's global call-back: the codes that the bars, the play menu and the links of hyper
// texts send, and their handler.
#pragma once

#include <cstdint>
#include <string>

#include "wm_screen_object.h"

// Codes of the global call-back (the value travels with them). A code without a case does nothing.
enum GLOBAL_CODE : int32_t {
    GLOBAL_ECHO = -1000,                // nothing; answers the value
    GLOBAL_PAGE_BACK = -1001,
    GLOBAL_PAGE_FORWARD = -1002,
    GLOBAL_OPEN_TEAM = -1004,           // team id
    GLOBAL_OPEN_PLAYER = -1005,         // player id
    GLOBAL_PLAYER_ACTIONS = -1006,      // player id: the player's action menu
    GLOBAL_OPEN_LINK = -1007,           // page-definition text
    GLOBAL_TO_SHOWN_PAGE = -1009,       // forwarded to the shown page (message lists)
    GLOBAL_OPEN_COACH = -1010,          // coach id
    GLOBAL_COACH_ACTIONS = -1011,       // coach id: the coach's action menu
    GLOBAL_OPEN_NATION = -1012,         // nation id
    GLOBAL_BROWSER_PAGE = -1014,        // a browser panel: its file on a browser page
    GLOBAL_OPEN_MANAGER_HOME = -1015,   // the current human manager
    GLOBAL_OPEN_OTHER_MANAGER = -1016,  // another manager: nothing to open
    GLOBAL_PLAY_TODAY = -1017,
    GLOBAL_PLAY_WEEK = -1018,
    GLOBAL_PLAY_MONTH = -1019,
    GLOBAL_PLAY_YEAR = -1020,
    GLOBAL_PLAY_PLAYOFFS = -1021,
    GLOBAL_PLAY_TO_EVENT = -1022,       // league event type
    GLOBAL_EXTERNAL_BROWSER = -1023,    // the html page shown, in the user's browser
    GLOBAL_PLAY_TO_DATE = -1025,
    GLOBAL_OPEN_HELP = -1026,           // help page number (text)
    GLOBAL_BACK_SKIPPING_PEOPLE = -1027,
    GLOBAL_OPEN_PAGE = -1028,           // page number of a message text
    GLOBAL_OPEN_WEB_ADDRESS = -1029,    // address (text)
    GLOBAL_SHARE_FACEBOOK = -1030,      // message id: posted through the news-post service
    GLOBAL_SHARE_TWITTER = -1031,       // message id: its subject posted through the short-post service
};

// The last code the global call-back received and its value (0, 0 before any).
struct GLOBAL_COMMAND_RECORD {
    intptr_t code = 0;
    intptr_t value = 0;
    int32_t count = 0;
};
const GLOBAL_COMMAND_RECORD& last_global_command();

// Runs the command of a code; returns the frame result. Nothing happens while the simulation page is shown.
int32_t global_handle_callback(WM_SCREEN_OBJECT* object, intptr_t code, intptr_t value);

// One step back (or forward) in the page history; the page of that step is opened from its link (frame
// result 10), 0 when there is no step to take. With skip, going back passes player, coach and player
// contract pages.
int32_t navigate_page_history(bool back, bool skip);

// The address "Open in external Browser..." hands to the user's browser: "file://" and the path of the page
// an in-game browser showed last, when it is a file of the loaded world's report folders or of the help
// pages; empty otherwise.
std::string external_browser_address();

// True for the addresses the program hands to the browser ("http://" and "https://").
bool is_web_address(const char* address);

// The page a "page" tag's number opens and the tab (or argument) it opens on; the remembered views the
// number names are set on the local user as a side effect. Numbers without an entry open the manager home
// page with argument 1.
struct MESSAGE_PAGE_TARGET {
    int32_t page_id = 5;
    int32_t first = 1;
    int32_t second = 0;
};
MESSAGE_PAGE_TARGET message_page_target(int32_t page_number);

// The auto-play commands -1018 to -1022 played in the call-back (the "Simple dialog (faster)" display):
// days of the loaded world through day (simulate_day with its progress window when null) while the
// command's condition holds, stopping before a day when Escape was pressed or the world's stop request
// is pending, and after a day the driver refused. The number of days played.
// AUTO_PLAY_DAYS plays the argument's number of days ahead (it stops on the day it reaches).
using AUTO_PLAY_DAY = bool (*)();
constexpr int32_t AUTO_PLAY_DAYS = 3;
int32_t auto_play_inline(int32_t command, int32_t argument, AUTO_PLAY_DAY day = nullptr);

// The calendar strip's "Auto-Play until <date>" (the days from today to that date): on the simulation page
// while the local user's auto-play display shows it, else day by day in the call. The frame result: 10 after
// the page opened, 6 after the days were played, 0 for no day ahead or no world.
int32_t auto_play_days_ahead(int32_t days);
