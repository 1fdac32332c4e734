// CREATE_PLAYER_DIALOG ("Create Fictional Player(s)"): the commissioner makes new random players of a chosen
// position, type and destination league, opened from the league transactions page.
#pragma once

#include <cstdint>
#include <string>

#include "creation/created_players.h"
#include "framework/dialog_base.h"

class WM_GRID;
class WM_TEXT_EDIT;

class CREATE_PLAYER_DIALOG : public DIALOG_BASE {
public:
    enum : int32_t {
        ID_CREATE = 1,
        ID_CANCEL = 2,
        ID_TYPE = 3,
        ID_NUMBER = 4,
        ID_POSITION = 5,
        ID_DRAFT = 6,
        ID_LEAGUE = 7,
    };

    CREATE_PLAYER_DIALOG();
    int32_t monitor() override;
    // Runs a widget's code; 4 closes the dialog, 8 keeps it after creating.
    int32_t handle_code(int32_t code, WM_SCREEN_OBJECT* widget);
    static int32_t handle_callback(WM_SCREEN_OBJECT* widget, intptr_t dialog, intptr_t code);
    static int32_t button_callback(WM_SCREEN_OBJECT* widget, intptr_t code, intptr_t data);
    bool setup();

    WM_GRID* grid = nullptr;
    WM_TEXT_EDIT* number_field = nullptr;
    bool refresh_pending = false;
    CREATED_PLAYERS_REQUEST request;
    std::string number_text = "1";  // the number as typed
    std::string last_error;         // the message shown for a refused number
};
