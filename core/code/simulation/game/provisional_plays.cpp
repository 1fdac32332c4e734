// The in-game decisions and events still worked out simply, until the substitutions, injuries, bunts,
// defence, weather and the post-game settlement replace this file:
//
// - no pinch hitter, pinch runner or defensive substitution (a removed
//   player stays in, and only a reliever counts as a substitute); no
//   injury; a bunt call is played as any other pitch; the weather stays as
//   the game was built; every question to the manager is answered yes.
#include "model/player/player.h"
#include "model/team/team.h"
#include "model/world/scheduled_game.h"
#include "simulation/game/game.h"
#include "simulation/game/game_presentation.h"
#include "simulation/game/game_services.h"

// --- Neutral decisions and events ------------------------------------------------------------

void GAME::decide_pinch_hitters(int32_t) {}
void GAME::decide_defensive_substitutions(int32_t) {}

bool GAME::resolve_foul_ball() {
    if (keep_game_log) presentation->game_log(*this, GAME_LOG_FOUL, 0, 0, 0);
    presentation->commentary(*this, GAME_LOG_FOUL, 0, 0);
    return false;
}

int32_t GAME::resolve_bunt() { return -1; }

bool GAME::apply_defense_influence() {
    outcome_before_defense = pa_outcome;
    zone_play = 0;
    return false;
}

void GAME::resolve_fielder_result() {}
void GAME::check_pitcher_injury() {}
bool GAME::play_weather_step() { return false; }
void GAME::bullpen_warmup_round() {}
bool GAME::check_in_game_injury(int16_t, int32_t) { return false; }
bool GAME::ask_manager_question(const char*) { return true; }
bool GAME::has_substitute(int32_t side, int32_t position) {
    GAME_SIDE& s = sides[side];
    if (position == GP_PITCHER) {
        if (s.reliever_available < 0) {
            s.reliever_available = 0;
            for (int16_t index : s.roster) {
                if (players[index].is_pitcher && is_available_in_game(players[index])) {
                    s.reliever_available = 1;
                    break;
                }
            }
        }
        return s.reliever_available != 0;
    }
    return false;
}
void GAME::replace_removed_player(int32_t, int16_t) {}
