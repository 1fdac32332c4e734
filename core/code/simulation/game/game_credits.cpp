// The statistics credits of the plays, booked one by one as they happen (outs, assists, putouts, errors,
// double and triple plays, zone plays, steal attempts), and the pitcher's tiredness.
#include "model/league/league.h"
#include "model/player/player.h"
#include "model/world/scheduled_game.h"
#include "simulation/game/game.h"
#include "simulation/game/game_services.h"

namespace {

constexpr int32_t MAX_LINE_SCORE_ERRORS = 250;

// ipf + outs, whole innings carried.
template <typename COUNTER>
void add_outs(COUNTER& ip, COUNTER& ipf, int32_t outs) {
    ipf = static_cast<COUNTER>(ipf + outs);
    while (ipf >= STATS_OUTS_PER_INNING) {
        ip = static_cast<COUNTER>(ip + 1);
        ipf = static_cast<COUNTER>(ipf - STATS_OUTS_PER_INNING);
    }
}

// The counters a credit raises.
enum CREDIT : int32_t { CREDIT_ASSIST, CREDIT_PUTOUT, CREDIT_DOUBLE_PLAY, CREDIT_TRIPLE_PLAY };

void raise(BASIC_FIELDING_STATS& line, int32_t credit) {
    switch (credit) {
        case CREDIT_ASSIST:
            ++line.a;
            ++line.tc;
            break;
        case CREDIT_PUTOUT:
            ++line.po;
            ++line.tc;
            break;
        case CREDIT_DOUBLE_PLAY:
            ++line.dp;
            break;
        default:
            ++line.tp;
            break;
    }
}

void raise(FIELDING_STATS& total, int32_t credit) {
    switch (credit) {
        case CREDIT_ASSIST:
            ++total.a;
            ++total.tc;
            break;
        case CREDIT_PUTOUT:
            ++total.po;
            ++total.tc;
            break;
        case CREDIT_DOUBLE_PLAY:
            ++total.dp;
            break;
        default:
            ++total.tp;
            break;
    }
}

}  // namespace

int32_t pitcher_tiredness_level(int32_t pitches, int32_t budget) {
    if (budget == 0) return 0;
    const double b = budget;
    if (pitches < budget) return pitches / b >= 0.85 ? 1 : 0;
    const int32_t d = pitches - budget;
    if (d / b < 0.1 || d <= 5) return 2;
    if (d / b < 0.15 || d <= 10) return 3;
    if (d / b < 0.2) return 4;
    if (d / b < 0.35) return 5;
    return 6;
}

int32_t GAME::get_pitcher_tiredness() const {
    if (pitcher == NO_GAME_PLAYER) return 0;
    return pitcher_tiredness_level(players[pitcher].pitches_thrown, players[pitcher].pitch_budget);
}

void GAME::record_out() {
    ++outs;
    BASIC_PITCHING_STATS out;
    out.ipf = 1;
    add_pitching(pitcher, out);
    BASIC_FIELDING_STATS inning;
    inning.ipf = 1;
    const GAME_SIDE& fielding = sides[fielding_side];
    for (int32_t position = GP_PITCHER; position <= GP_RIGHT_FIELD; ++position) {
        const int16_t fielder = fielding.fielders[position];
        if (fielder == NO_GAME_PLAYER) break;
        GAME_PLAYER& block = players[fielder];
        add_outs(block.fielding.ip, block.fielding.ipf, 1);
        if (scheduled_game != nullptr) services->add_fielding_to_lines(*block.player, inning);
        if (league != nullptr) {
            FIELDING_STATS& total = league->season_fielding_totals[position];
            add_outs(total.ip, total.ipf, 1);
        }
    }
}

namespace {

void credit_fielder(GAME& game, int32_t position, int32_t credit) {
    if (position < GP_PITCHER || position > GP_RIGHT_FIELD) return;
    const int16_t fielder = game.sides[game.fielding_side].fielders[position];
    if (fielder == NO_GAME_PLAYER) return;
    GAME_PLAYER& block = game.players[fielder];
    raise(block.fielding, credit);
    if (game.scheduled_game != nullptr) {
        BASIC_FIELDING_STATS increments;
        raise(increments, credit);
        game.services->add_fielding_to_lines(*block.player, increments);
    }
    if (game.is_regular_season() && game.league != nullptr) {
        raise(game.league->season_fielding_totals[position], credit);
    }
}

}  // namespace

void GAME::credit_assist(int32_t position) { credit_fielder(*this, position, CREDIT_ASSIST); }

void GAME::credit_putout(int32_t position) { credit_fielder(*this, position, CREDIT_PUTOUT); }

void GAME::credit_double_play(int32_t position) { credit_fielder(*this, position, CREDIT_DOUBLE_PLAY); }

void GAME::credit_triple_play(int32_t position) { credit_fielder(*this, position, CREDIT_TRIPLE_PLAY); }

void GAME::charge_error(int32_t position, bool reached) {
    if (position < GP_PITCHER || position > GP_RIGHT_FIELD) return;
    const int16_t fielder = sides[fielding_side].fielders[position];
    if (fielder == NO_GAME_PLAYER) return;
    GAME_PLAYER& block = players[fielder];
    BASIC_FIELDING_STATS increments;
    increments.e = 1;
    increments.tc = 1;
    increments.roe = reached ? 1 : 0;
    ++block.fielding.e;
    ++block.fielding.tc;
    block.fielding.roe = static_cast<int16_t>(block.fielding.roe + increments.roe);
    if (scheduled_game != nullptr) services->add_fielding_to_lines(*block.player, increments);
    if (is_regular_season() && league != nullptr) {
        FIELDING_STATS& total = league->season_fielding_totals[position];
        ++total.e;
        ++total.tc;
        total.roe += increments.roe;
    }
    if (scheduled_game != nullptr) {
        uint8_t& errors = fielding_side == 0 ? scheduled_game->errors0 : scheduled_game->errors1;
        if (errors < MAX_LINE_SCORE_ERRORS) ++errors;
    }
}

void GAME::credit_zone_play(int32_t mode) {
    if (ball_fielder < GP_PITCHER || ball_fielder > GP_RIGHT_FIELD) return;
    const int16_t fielder = sides[fielding_side].fielders[ball_fielder];
    if (fielder == NO_GAME_PLAYER) return;
    BASIC_FIELDING_STATS increments;
    increments.plays_base = mode == 0 || mode == 1 ? 1 : 0;
    increments.plays = mode != 0 ? 1 : 0;
    GAME_PLAYER& block = players[fielder];
    block.fielding.plays_base = static_cast<int16_t>(block.fielding.plays_base + increments.plays_base);
    block.fielding.plays = static_cast<int16_t>(block.fielding.plays + increments.plays);
    if (scheduled_game != nullptr) services->add_fielding_to_lines(*block.player, increments);
    if (is_regular_season() && league != nullptr) {
        FIELDING_STATS& total = league->season_fielding_totals[ball_fielder];
        total.plays_base += increments.plays_base;
        total.plays += increments.plays;
    }
}

void GAME::credit_zone_play_for_ball(bool changed) {
    if (!changed) {
        credit_zone_play(1);
    } else {
        credit_zone_play(outcome_is_hit(pa_outcome) ? 0 : 2);
    }
}

void GAME::record_stolen_base_attempt(int16_t runner, bool caught) {
    const int16_t catcher = sides[fielding_side].fielders[GP_CATCHER];
    if (catcher != NO_GAME_PLAYER) {
        BASIC_FIELDING_STATS attempt;
        attempt.sba = 1;
        attempt.rto = caught ? 1 : 0;
        GAME_PLAYER& block = players[catcher];
        ++block.fielding.sba;
        block.fielding.rto = static_cast<int16_t>(block.fielding.rto + attempt.rto);
        if (scheduled_game != nullptr) services->add_fielding_to_lines(*block.player, attempt);
        if (is_regular_season() && league != nullptr) {
            FIELDING_STATS& total = league->season_fielding_totals[GP_CATCHER];
            ++total.sba;
            total.rto += attempt.rto;
        }
    }
    if (pitcher != NO_GAME_PLAYER) {
        BASIC_PITCHING_STATS against;
        against.cs = caught ? 1 : 0;
        against.sb = caught ? 0 : 1;
        players[pitcher].pitching.add(against);
        if (scheduled_game != nullptr) {
            services->add_pitching_to_lines(*players[pitcher].player, against, stats_context,
                                            batter_left_side != 0);
        }
    }
    if (runner == NO_GAME_PLAYER) return;
    GAME_PLAYER& block = players[runner];
    if (block.at_bat_record != nullptr) {
        if (caught) {
            ++block.at_bat_record->cs;
        } else {
            ++block.at_bat_record->sb;
        }
    }
    BASIC_BATTING_STATS steal;
    steal.cs = caught ? 1 : 0;
    steal.sb = caught ? 0 : 1;
    block.batting.add(steal);
    if (scheduled_game != nullptr) {
        services->add_batting_to_lines(*block.player, steal, stats_context, player_of(pitcher));
    }
    if (is_regular_season() && league != nullptr) {
        league->season_batting_totals[0].sb += steal.sb;
        league->season_batting_totals[0].cs += steal.cs;
    }
}
