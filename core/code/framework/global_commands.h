// The commands of the screen frame: the upper bar's dispatcher of every program-wide command (pages,
// dialogs, simulation, saving, settings, recent screens and bookmarks). The pages and dialogs above the frame
// install the openers below; a command whose opener is not installed does nothing.
#pragma once

#include <cstdint>

#include "wm_screen_object.h"

class FOLDER;

// True when a world is loaded; the commands that act on one do nothing otherwise.
bool world_is_loaded();

// Runs a command of the bars; returns the frame result.
int32_t dispatch_frame_command(WM_SCREEN_OBJECT* object, intptr_t command, intptr_t argument);

// The bars' human managers dialog: its opening (command 34), its "OK" (-15) and its "Cancel" (-14), each
// answering the frame result. The dialog installs them.
struct MANAGER_DIALOG_COMMANDS {
    int32_t (*open)() = nullptr;
    int32_t (*confirm)(WM_SCREEN_OBJECT* sender) = nullptr;
    int32_t (*cancel)() = nullptr;
};
void install_manager_dialog_commands(const MANAGER_DIALOG_COMMANDS& commands);
// The upper bar's new-game command (40) opens the new game page through this opener, which the page
// installs.
using NEW_GAME_PAGE_OPENER = void (*)();
void set_new_game_page_opener(NEW_GAME_PAGE_OPENER opener);

// The upper bar's "Database Backup" (command 43) opens the backup dialog through this opener, which the
// dialog installs.
using BACKUP_DIALOG_OPENER = bool (*)();
void set_backup_dialog_opener(BACKUP_DIALOG_OPENER opener);

// The upper bar's load game (41), load quick-start (55), save quick-start (52), restore (46), replay (99) and
// bookmarks (77) and preferences (56) commands open their dialogs through these openers, which the dialogs
// install.
using FRAME_DIALOG_OPENER = void (*)();
// Command 600000 (a played game's line of the upper bar's day cell) opens its box score through this
// opener (the game id; false when no page opened).
using BOX_SCORE_OPENER = bool (*)(int32_t game_id);
void set_box_score_opener(BOX_SCORE_OPENER opener);
// The box score page of a played game of the loaded world; false when none opened.
bool open_box_score(int32_t game_id);
// Code -1014 shows the file of the browser panel that sent it on the browser page through this opener (the
// sender; false when it is no browser panel or shows no file), which the browser page installs.
using BROWSER_PANEL_PAGE_OPENER = bool (*)(WM_SCREEN_OBJECT* sender);
void set_browser_panel_page_opener(BROWSER_PANEL_PAGE_OPENER opener);
bool open_browser_panel_page(WM_SCREEN_OBJECT* sender);
void set_frame_dialog_opener(int32_t command, FRAME_DIALOG_OPENER opener);
// Runs the opener installed for the command (the auto-play to date dialog, -1025, is one); false when none is.
bool open_frame_dialog(int32_t command);

// The upper bar's day cell plays the user's game of the day (command 109, the game's id as argument) through
// this opener, which the live game screen installs. The opener answers whether the game screen was opened.
using LIVE_GAME_OPENER = bool (*)(int32_t game_id);
void set_live_game_opener(LIVE_GAME_OPENER opener);
// The live game screen on a scheduled game of today that is not played (the schedule page's "Manage" and "Watch
// Game"); false when none opened.
bool open_live_game(int32_t game_id);

// A saved replay chosen in the upper bar's "Watch Saved Replay": the game screen installs the opener that shows
// it (false, with its own message, when the file is missing or damaged). Without an opener: false.
using REPLAY_OPENER = bool (*)(const FOLDER& folder, const char* file_name);
void set_replay_opener(REPLAY_OPENER opener);
bool open_saved_replay(const FOLDER& folder, const char* file_name);

// The upper bar's "Select Human Manager..." (-1016, must_choose false) and the choice of the manager after a
// world with several managers was loaded (must_choose true: cancel frees the world) open the dialog through
// this opener, which the dialog installs.
using SELECT_MANAGER_OPENER = bool (*)(bool must_choose);
void set_select_manager_opener(SELECT_MANAGER_OPENER opener);
// Opens the dialog through the opener; false when there is none or no world is loaded.
bool open_select_manager(bool must_choose);

// Every command code the dispatcher has a case for (the tests send each).
const int32_t* frame_command_codes(int32_t& count);
