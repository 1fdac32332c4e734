// EXHIBITION_DIALOG ("Play Exhibition Game"): any two teams of the world, each from any league, play a one-off
// game at once on the live game screen; the game joins today's schedule at 19:00 as an exhibition.
#pragma once

#include <cstdint>

#include "framework/dialog_base.h"

class SCHEDULED_GAME;
class WM_BUTTON;
class WM_GRID;
class WM_LIST_BOX;

class EXHIBITION_DIALOG : public DIALOG_BASE {
public:
    enum : int32_t {
        ID_AWAY_LEAGUE = 0,
        ID_HOME_LEAGUE = 1,
        ID_AWAY_TEAM = 2,
        ID_HOME_TEAM = 3,
        ID_CANCEL = 4,
        ID_PLAY = 5,
    };

    EXHIBITION_DIALOG();
    int32_t monitor() override;

    // Builds (or rebuilds) the lists and the state of "Play".
    bool setup();
    // Runs a code with the sending list's value; 4 closes the dialog, 11 when the game screen took over.
    int32_t handle_code(int32_t code, int32_t value);
    static int32_t handle_callback(WM_SCREEN_OBJECT* widget, intptr_t dialog, intptr_t code);
    // Adds the game to today's schedule and starts it; on a failed start the game leaves the schedule again.
    int32_t play();

    // Starts the scheduled game on the live game screen (the screen's opener unless replaced).
    using GAME_STARTER = bool (*)(SCHEDULED_GAME& game);
    static GAME_STARTER start_game;

    int32_t away_league = 0;
    int32_t home_league = 0;
    int32_t away_team = 0;
    int32_t home_team = 0;
    bool refresh_pending = false;
    WM_BUTTON* play_button = nullptr;
    WM_BUTTON* cancel_button = nullptr;
    WM_GRID* grid = nullptr;
    WM_LIST_BOX* lists[4] = {};  // away league, home league, away team, home team
};

// Opens the dialog over the upper bar on the loaded world (the bar's "Play Exhibition Game", command 98).
EXHIBITION_DIALOG* open_exhibition_dialog();
// Makes open_exhibition_dialog the upper bar's command 98.
void install_exhibition_dialog();
