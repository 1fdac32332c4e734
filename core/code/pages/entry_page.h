// The start screen: the program's first page, alone in its screen area, with the roads into a world
// (continue, load, the preset major-league game, the new-game pages, a world file named on the command
// line), the preferences, the credits and the exit; and the screen switch that leaves it for the game frame.
#pragma once

#include <cstdint>
#include <string>

#include "framework/page_base.h"
#include "zirk/input_key_queue.h"

class DATABASE;
class WM_BUTTON;
class WM_SCRIPT;

// The codes the start screen's buttons and dialogs raise.
enum ENTRY_CODE : int32_t {
    ENTRY_CONTINUE = 1,
    ENTRY_LOAD_GAME = 2,
    ENTRY_NEW_CUSTOM_GAME = 3,
    ENTRY_PREFERENCES = 4,
    ENTRY_FORUMS = 5,
    ENTRY_CREDITS = 6,
    ENTRY_EXIT = 7,
    ENTRY_QUICK_START = 10,
    ENTRY_IMPORT = 11,
    ENTRY_CLOSE_BOX = 14,
    ENTRY_NEW_HISTORICAL_GAME_DIRECT = 16,
    ENTRY_NEW_HISTORICAL_GAME = 17,
    ENTRY_PRESET_GAME = 18,
    ENTRY_PRESET_CANCEL = 19,
    ENTRY_PRESET_OK = 20,
    ENTRY_MANAGER_OK = 26,
    ENTRY_MANAGER_CANCEL = 27,
    ENTRY_MANUAL = 28,
    ENTRY_WEBSITE = 29,
    ENTRY_ERROR_OK = -10,
    ENTRY_LOAD_SELECTED = -11,
};


class ENTRY_PAGE : public WM_PAGE_BASE {
public:
    ENTRY_PAGE();
    ~ENTRY_PAGE() override;
    void create(WM_SYSTEM* system) override;
    int32_t handle(WM_SCREEN_OBJECT* object, intptr_t event, intptr_t value) override;
    int32_t monitor() override;

    // Proves that the customisable data folder can be written (a probe file; the program's own data folder,
    // which a run only reads, is asked of the system instead); when it cannot, offers to
    // copy the data folders into the user data folder and points both paths there. True only when that
    // copy was made: the program must then end and be started again.
    bool check_write_permissions();

    // Lines naming the debug and test settings that slow the program; shown once when not empty.
    std::string startup_notes;
    bool startup_notice = false;
    bool check_write_pending = true;

    // Widgets of the last build.
    WM_BUTTON* main_buttons[8] = {};
    WM_BUTTON* link_buttons[2] = {};  // "Open the Online Manual", "View Game Credits"
    WM_BUTTON* exit_button = nullptr;
    WM_SCRIPT* version_label = nullptr;

private:
    int32_t open_world_file();
    int32_t preset_game_named(const std::string& name);
    KEY_QUEUE key_queue_;
};

// The start screen of the entry area, or null.
extern ENTRY_PAGE* entry_page;
// "Getting Started" has been offered in this run (once a run, when the local user keeps it on).
extern bool getting_started_offered;

// Builds a new start screen and shows it alone (the bars and the other pages hidden).
void open_entry_page();
// Makes open_entry_page the frame's start screen opener (open_start_screen, framework/placeholder_page.h).
void install_entry_page();
// A world file (".wexolg") named on the command line: the start screen opens its saved game on a coming
// frame (the same as setting start_screen_requests().world_file).
void open_world_file_from_command_line(const char* path);

// The game frame instead of the start screen: the upper bar, the page area and (unless the local user
// hides it) the lower bar.
void show_game_frame();
// The game frame with the starting page (the manager's home page when none is kept), after a load.
// world_was_open: the world was loaded before this road into it (the choice of its manager, when the world
// asks for one, then only closes on "Cancel").
void show_starting_page(bool world_was_open = false);
void show_starting_page_after_load();
// Repaints the background for a page opened from the start screen; for the new-game roads also disables
// both bars and makes a fresh setup database.
void leave_start_screen(bool new_game);

// A game name the preset road accepts as a folder name: not empty, no path separator or drive colon,
// no "..", no leading dot and no control character.
bool is_acceptable_game_name(const std::string& name);
// The text trimmed of blanks, tabs and line ends at both ends.
std::string trimmed_game_name(const std::string& text);
