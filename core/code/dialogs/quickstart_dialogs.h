// The quick-start games: LOAD_QUICKSTART_DIALOG lists the ready-made worlds of "quickstart_games" and starts a
// new saved game from the chosen one (the user then sets his manager up); SAVE_QUICKSTART_DIALOG saves the
// loaded world and copies it into a new quick-start with a description.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "framework/dialog_base.h"
#include "zirk/folder.h"

class DATABASE;
class HYPER_TEXT;
class TEXT_BOX_BASE;
class WM_BUTTON;
class WM_GRID;

// The world before a new game copied from a ready-made one (the preset game, a quick-start), kept while its
// manager is set up; "Cancel" of that set-up gives the new game up and brings this one back.
struct PREVIOUS_WORLD {
    std::string folder_name;  // empty: none
    bool loaded = false;
};
PREVIOUS_WORLD previous_world_of(const DATABASE* database);
// Gives up the current world, a new game whose manager was not set up: freed without saving and its folder
// removed from the saved games. The previous world comes back: loaded again when it was loaded (true then),
// else only named, as "Continue" offers it.
bool abandon_new_game(const PREVIOUS_WORLD& previous);

// A world copied from a ready-made one starts without human managers: every club a human ran is the
// computer's again (no longer marked as a human's nor linked to one), the managers go, and the world counts as
// being set up (new messages raise no notice until its first day is played).
void release_copied_world_managers(DATABASE& database);

class LOAD_QUICKSTART_DIALOG : public DIALOG_BASE {
public:
    enum : int32_t {
        ID_CREATE = -1,
        ID_CANCEL = -2,
        ID_NAME_CHANGED = -3,
        ID_CLOSE_BOX = -5,
        ID_MANAGER_OK = 5,
        ID_MANAGER_CANCEL = 6,
    };

    // enter_world runs once the new game is loaded and its manager set up.
    explicit LOAD_QUICKSTART_DIALOG(void (*enter_world)());
    ~LOAD_QUICKSTART_DIALOG() override;
    int32_t monitor() override;

    void find_quickstart_games();
    bool setup();
    void update_create_button();
    // Copies the selected quick-start into a new saved game and loads it in place of the current world; true
    // when the new world is loaded (the manager set-up is then open).
    bool create_game();
    int32_t handle_code(int32_t code, WM_SCREEN_OBJECT* sender);
    static int32_t handle_callback(WM_SCREEN_OBJECT* widget, intptr_t dialog, intptr_t code);
    static int32_t box_callback(WM_SCREEN_OBJECT* widget, intptr_t code, intptr_t data);

    FOLDER root;
    std::vector<std::string> games;
    int32_t selected_index = -1;
    std::string game_name;
    std::string description;
    void (*enter_world)() = nullptr;
    bool rebuild_request = false;
    bool done = false;
    bool cancelled = false;   // the manager set-up was cancelled: the new game is given up at the next frame
    PREVIOUS_WORLD previous;  // the world before the new game

    WM_GRID* list_grid = nullptr;
    std::vector<WM_SCREEN_OBJECT*> labels;
    TEXT_BOX_BASE* name_field = nullptr;
    HYPER_TEXT* description_text = nullptr;
    WM_BUTTON* create_button = nullptr;
    WM_BUTTON* cancel_button = nullptr;
};

class SAVE_QUICKSTART_DIALOG : public DIALOG_BASE {
public:
    enum : int32_t {
        ID_SAVE = 1,
        ID_CANCEL = 2,
        ID_DESCRIPTION_CHANGED = 3,
        ID_NAME_CHANGED = 4,
        ID_CLOSE_BOX = -5,
    };

    SAVE_QUICKSTART_DIALOG();
    int32_t monitor() override;
    bool setup();
    void update_save_button();
    // Saves the loaded world and copies it into the new quick-start; true when the quick-start is complete
    // (a partial one is removed again and the failure said).
    bool save_quickstart();
    int32_t handle_code(int32_t code);
    static int32_t handle_callback(WM_SCREEN_OBJECT* widget, intptr_t dialog, intptr_t code);

    std::string name = "My Quickstart";
    std::string description = "Enter a description here!";
    bool rebuild_request = false;
    std::vector<WM_SCREEN_OBJECT*> labels;
    TEXT_BOX_BASE* name_field = nullptr;
    TEXT_BOX_BASE* description_field = nullptr;
    WM_BUTTON* save_button = nullptr;
    WM_BUTTON* cancel_button = nullptr;
};

// The lines of the quick-start's "description.txt", each followed by a line break (empty when missing).
std::string read_quickstart_description(const FOLDER& quickstart);

// Opens the load dialog in that screen area; enter_world runs when the new game has started.
LOAD_QUICKSTART_DIALOG* open_load_quickstart_dialog(int32_t area, void (*enter_world)());
// Opens the save dialog over the upper bar for the loaded world.
SAVE_QUICKSTART_DIALOG* open_save_quickstart_dialog();
