// TEST-ONLY STAND-IN, to be deleted when the human managers dialog and the game's creation are merged:
// minimal definitions of ADD_MANAGER_DIALOG (dialogs/add_manager_dialog.h) and create_game
// (pages/new_game/new_game_creation.h) so that the new game page's tests link before those arrive. The
// dialog only passes its two buttons to its owner; create_game counts its calls and answers as told.
#include "dialogs/add_manager_dialog.h"
#include "pages/new_game/new_game_creation.h"
#include "wm_skin_access.h"

namespace new_game_stand_in {
int32_t create_calls = 0;
bool create_result = true;
int32_t commits = 0;
WM_CALLBACK owner_callback = nullptr;
intptr_t owner_value = 0;
ADD_MANAGER_DIALOG* open_dialog = nullptr;

int32_t press(WM_SCREEN_OBJECT*, intptr_t id, intptr_t) {
    return owner_callback != nullptr ? owner_callback(open_dialog, owner_value, id) : 0;
}
}  // namespace new_game_stand_in

ADD_MANAGER_DIALOG::ADD_MANAGER_DIALOG(SKIN_HOLDER& skin_holder_ref, bool setup, DATABASE& world_database,
                                       const char* title, const char* confirm_text, int32_t confirm_id,
                                       int32_t cancel_id, WM_CALLBACK callback, intptr_t owner)
    : DIALOG_BASE(skin_holder_ref, 0, 0, 840, 480, title, BUTTON_CHOICE{confirm_text, confirm_id, 0, BUTTON_POSITIVE},
                  BUTTON_CHOICE{"Cancel", cancel_id, 0, BUTTON_NEGATIVE}, new_game_stand_in::press),
      database(&world_database), skin(&skin_holder_ref), setup_mode(setup) {
    new_game_stand_in::owner_callback = callback;
    new_game_stand_in::owner_value = owner;
    new_game_stand_in::open_dialog = this;
}

ADD_MANAGER_DIALOG::~ADD_MANAGER_DIALOG() {
    if (new_game_stand_in::open_dialog == this) new_game_stand_in::open_dialog = nullptr;
}

int32_t ADD_MANAGER_DIALOG::monitor() { return DIALOG_BASE::monitor(); }

int32_t ADD_MANAGER_DIALOG::handle_callback(WM_SCREEN_OBJECT*, intptr_t, intptr_t) { return 0; }

void ADD_MANAGER_DIALOG::commit_new_managers() { ++new_game_stand_in::commits; }

bool create_game() {
    ++new_game_stand_in::create_calls;
    return new_game_stand_in::create_result;
}

void begin_first_day() {}
