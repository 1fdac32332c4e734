// The in-game decisions and events still worked out simply, until the computer manager, the runner
// events, injuries, weather and the post-game settlement replace this file:
//
// - play calls stay 1, alignments Normal; no pitching change, substitution,
//   runner event or injury; the weather stays as the game was built; every
//   question to the manager is answered yes. Starters pitch whole games, and
//   no side has a substitute (so a removed player stays in).
#include "model/player/player.h"
#include "model/team/team.h"
#include "model/world/scheduled_game.h"
#include "simulation/game/game.h"
#include "simulation/game/game_presentation.h"
#include "simulation/game/game_services.h"

// --- After the game ------------------------------------------------------------------------

void GAME::finish_game_statistics() {
    if (scheduled_game == nullptr) return;
    scheduled_game->winning_pitcher = player_id_of(winning_pitcher_now);
    scheduled_game->losing_pitcher = player_id_of(losing_pitcher_now);
    scheduled_game->save_pitcher = 0;
    if (winning_pitcher_now != NO_GAME_PLAYER) {
        BASIC_PITCHING_STATS win;
        win.w = 1;
        add_pitching(winning_pitcher_now, win);
    }
    if (losing_pitcher_now != NO_GAME_PLAYER) {
        BASIC_PITCHING_STATS loss;
        loss.l = 1;
        add_pitching(losing_pitcher_now, loss);
    }
}

// --- Neutral decisions and events ------------------------------------------------------------

void GAME::decide_pitching_change(int32_t) {}
void GAME::decide_pinch_hitters(int32_t) {}
void GAME::decide_defensive_alignment(int32_t) {}
void GAME::decide_defense_call(int32_t) {}
void GAME::decide_offense_call(int32_t) {}
void GAME::decide_defensive_substitutions(int32_t) {}
bool GAME::resolve_balk_or_pickoff() { return false; }
bool GAME::resolve_stolen_base() { return false; }
bool GAME::resolve_wild_pitch_or_passed_ball() { return false; }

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
bool GAME::has_substitute(int32_t, int32_t) { return false; }
void GAME::replace_removed_player(int32_t, int16_t) {}
void GAME::replace_pitcher(int32_t) {}
