// The plays of a game in their simple form, until the full play resolvers replace this file: each outcome
// carried out plainly, and the computer managers' in-game decisions, runner events, errors, injuries and
// weather left neutral, so that a game still reaches its final score.
//
// - strikeout: an out and the catcher's putout; walk, hit by pitch and
//   catcher's interference: the forced runners move up one base and the
//   batter takes first;
// - single to home run: runners and batter move that many bases; ground and
//   fly outs: an out, the putout to the fielder of the ball, runners hold;
// - play calls stay 1, alignments Normal; no pitching change, substitution,
//   runner event, error or injury; the weather stays as the game was built;
//   every question to the manager is answered yes. Starters pitch whole
//   games.
#include "model/player/player.h"
#include "model/team/team.h"
#include "model/world/scheduled_game.h"
#include "simulation/game/game.h"
#include "simulation/game/game_presentation.h"
#include "simulation/game/game_services.h"

namespace {

constexpr uint8_t MAX_LINE_SCORE_HITS = 250;

}  // namespace

// --- The plate appearance ----------------------------------------------------------------

void GAME::commit_plate_appearance(const BASIC_BATTING_STATS& batting, const BASIC_PITCHING_STATS& pitching,
                                   bool versus_record) {
    if (batter == NO_GAME_PLAYER) return;
    GAME_PLAYER& b = players[batter];
    at_bat_record = SHORT_BATTING_STATS();
    at_bat_record.game_id = scheduled_game != nullptr ? scheduled_game->game_id : 0;
    at_bat_record.opponent_player_id = player_id_of(pitcher);
    at_bat_record.team_id =
        static_cast<uint16_t>(sides[batting_side].team != nullptr ? sides[batting_side].team->team_id : 0);
    at_bat_record.spot = static_cast<uint8_t>(sides[batting_side].batting_slot + 1);
    at_bat_record.balls = static_cast<uint8_t>(balls);
    at_bat_record.strikes = static_cast<uint8_t>(strikes);
    at_bat_record.result = static_cast<uint8_t>(pa_outcome);
    at_bat_record.base1 = runners_before[0] != NO_GAME_PLAYER;
    at_bat_record.base2 = runners_before[1] != NO_GAME_PLAYER;
    at_bat_record.base3 = runners_before[2] != NO_GAME_PLAYER;
    at_bat_record.close = is_close_game(1) ? 1 : 0;
    at_bat_record.inning = static_cast<uint8_t>(inning());
    at_bat_record.outs = static_cast<uint8_t>(outs_before);
    at_bat_record.batter_id = b.player->id;
    if (stats_level > 1) b.at_bat_record = b.player->add_plate_appearance(at_bat_record, true);

    add_batting(batter, batting);
    if (versus_record && stats_level >= 3 && is_regular_season()) {
        services->add_batter_vs_pitcher(*b.player, player_id_of(pitcher), pa_outcome, false);
    }
    add_pitching(pitcher, pitching);
}

namespace {

void book(GAME& game, int32_t outcome) {
    BASIC_BATTING_STATS batting;
    BASIC_PITCHING_STATS pitching;
    batting.pa = 1;
    pitching.bf = 1;
    bool at_bat = true;
    switch (outcome) {
        case PA_STRIKEOUT:
            batting.k = 1;
            pitching.k = 1;
            break;
        case PA_WALK:
            batting.bb = 1;
            pitching.bb = 1;
            at_bat = false;
            break;
        case PA_HIT_BY_PITCH:
            batting.hp = 1;
            pitching.hp = 1;
            at_bat = false;
            break;
        case PA_CATCHER_INTERFERENCE:
            batting.ci = 1;
            pitching.ci = 1;
            at_bat = false;
            break;
        case PA_GROUND_OUT:
            pitching.gb = 1;
            break;
        case PA_FLY_OUT:
            pitching.fb = 1;
            break;
        case PA_SINGLE:
        case PA_DOUBLE:
        case PA_TRIPLE:
        case PA_HOME_RUN:
            batting.h = 1;
            pitching.ha = 1;
            if (outcome == PA_SINGLE) pitching.sa = 1;
            if (outcome == PA_DOUBLE) batting.d = pitching.da = 1;
            if (outcome == PA_TRIPLE) batting.t = pitching.ta = 1;
            if (outcome == PA_HOME_RUN) batting.hr = pitching.hra = 1;
            break;
        default:
            break;
    }
    if (at_bat) {
        batting.ab = 1;
        pitching.ab = 1;
    }
    game.commit_plate_appearance(batting, pitching, true);
}

// The forced runners move up one base and the batter takes first.
void award_first_base(GAME& game) {
    if (game.runners[0] != NO_GAME_PLAYER) {
        if (game.runners[1] != NO_GAME_PLAYER) {
            if (game.runners[2] != NO_GAME_PLAYER) game.advance_runner(2, 1, false);
            game.advance_runner(1, 1, false);
        }
        game.advance_runner(0, 1, false);
    }
    if (game.runners[0] == NO_GAME_PLAYER) game.runners[0] = game.batter;
}

}  // namespace

void GAME::resolve_outcome(int32_t outcome) {
    if (batter == NO_GAME_PLAYER) return;
    switch (outcome) {
        case PA_STRIKEOUT:
            book(*this, outcome);
            record_out();
            credit_putout(GP_CATCHER);
            break;
        case PA_WALK:
        case PA_HIT_BY_PITCH:
        case PA_CATCHER_INTERFERENCE:
            book(*this, outcome);
            award_first_base(*this);
            break;
        case PA_SINGLE:
        case PA_DOUBLE:
        case PA_TRIPLE:
        case PA_HOME_RUN: {
            book(*this, outcome);
            ++half_inning_hits;
            uint8_t& hits = batting_side == 0 ? scheduled_game->hits0 : scheduled_game->hits1;
            if (hits < MAX_LINE_SCORE_HITS) ++hits;
            const int32_t bases = outcome - PA_SINGLE + 1;
            // A home run brings every runner home, even past the winning run.
            const bool silent = outcome == PA_HOME_RUN;
            for (int32_t base = 2; base >= 0; --base) advance_runner(base, bases, silent);
            if (bases >= 4) {
                scorers.push_back(batter);
            } else {
                runners[bases - 1] = batter;
            }
            break;
        }
        case PA_OUT_IN_PLAY:
        case PA_GROUND_OUT:
        case PA_FLY_OUT:
            book(*this, outcome == PA_OUT_IN_PLAY ? PA_GROUND_OUT : outcome);
            record_out();
            credit_putout(ball_fielder);
            break;
        default:
            break;
    }
}

void GAME::resolve_intentional_walk() {
    BASIC_BATTING_STATS batting;
    BASIC_PITCHING_STATS pitching;
    batting.pa = 1;
    batting.bb = 1;
    batting.ibb = 1;
    pitching.bf = 1;
    pitching.bb = 1;
    pitching.iw = 1;
    pa_outcome = PA_WALK;
    commit_plate_appearance(batting, pitching, true);
    award_first_base(*this);
}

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
bool GAME::check_outfield_throw_error(int32_t, int32_t) { return false; }
bool GAME::check_rare_play(int32_t) { return false; }
bool GAME::check_in_game_injury(int16_t, int32_t) { return false; }
bool GAME::ask_manager_question(const char*) { return true; }
void GAME::append_double_play_fielders(int32_t, int32_t, int32_t) {}
