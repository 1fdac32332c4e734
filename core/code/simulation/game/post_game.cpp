// After the last out: the pitching decisions (win, loss, save) and the other pitcher credits (complete
// game, shutout, game finished, save opportunity, hold, quality start), rust, the player of the game, the
// teams' season totals and the All-Star game's result.
#include <algorithm>
#include <cmath>

#include "model/league/league.h"
#include "model/player/player.h"
#include "model/stats/statistics_totals.h"
#include "model/team/team.h"
#include "model/team/team_history.h"
#include "model/world/park.h"
#include "model/world/record_lookups.h"
#include "model/world/scheduled_game.h"
#include "mytools/number_helpers.h"
#include "simulation/game/game.h"
#include "simulation/game/game_services.h"

namespace {

int16_t last_pitcher(const GAME_SIDE& side) {
    return side.pitchers_used.empty() ? NO_GAME_PLAYER : side.pitchers_used.back();
}

int16_t first_pitcher(const GAME_SIDE& side) {
    return side.pitchers_used.empty() ? NO_GAME_PLAYER : side.pitchers_used.front();
}

void lower_rust(PLAYER& player, int32_t by) {
    if (player.rust <= 0) return;
    player.rust = static_cast<int16_t>(std::max(0, player.rust - by));
}

// The average, on-base and slugging rates of batting counts, as a batting total's derived figures give them
// (a rate without a positive divisor is 0).
struct LEAGUE_RATES {
    double avg = 0.0, obp = 0.0, slg = 0.0;
};

struct BATTING_COUNTS {
    int32_t ab = 0, h = 0, d = 0, t = 0, hr = 0, bb = 0, hp = 0, sf = 0;
};

LEAGUE_RATES rates_of(const BATTING_COUNTS& c) {
    LEAGUE_RATES rates;
    if (c.ab > 0) {
        rates.avg = static_cast<double>(c.h) / c.ab;
        rates.slg = static_cast<double>(c.h + c.d + 2 * c.t + 3 * c.hr) / c.ab;
    }
    const int32_t on_base = c.ab + c.bb + c.hp + c.sf;
    if (on_base > 0) rates.obp = static_cast<double>(c.h + c.bb + c.hp) / on_base;
    return rates;
}

LEAGUE_RATES rates_of(const BATTING_STATS& total) {
    return rates_of(BATTING_COUNTS{total.ab, total.h, total.d, total.t, total.hr, total.bb, total.hp, total.sf});
}

// The ERA of earned runs over whole innings and outs as a pitching total's derived figures give it (an out
// counts STATS_INNINGS_PER_OUT of an inning); `without_innings` when there are none.
double era_of(int32_t er, int32_t ip, int32_t ipf, double without_innings) {
    const double innings = ip + ipf * STATS_INNINGS_PER_OUT;
    return innings > 0.0 ? er * 9.0 / innings : without_innings;
}

// A count divided by (f + 1) / 2 of its park factor, rounded; a factor of 0 or less leaves it.
int32_t neutral_count(int32_t count, double factor) {
    const double divisor = (factor + 1.0) / 2.0;
    return divisor > 0.0 ? round_to_int(count / divisor) : count;
}

// The league's side of the expected-runs model of a lineup of eight league hitters of a position's rates
// and one batter: the terms that depend on the league alone, and the runs of the replacement batter
// (the league's rates less .035 each), the same for every batter of the position in a game.
struct POSITION_TERMS {
    LEAGUE_RATES league;
    double a = 0.0, c = 0.0, x = 0.0;
    double replacement = 0.0;
    bool known = false;
};

// Runs a batter with these rates adds per plate appearance of a lineup slot over a league of the
// position's rates.
double lineup_runs(const POSITION_TERMS& t, double obp, double slg, double avg) {
    return ((8.0 * t.league.obp + obp) * 0.1111111111111111 / (t.a - obp)) * ((1.0 - obp) * slg / (1.0 - avg) + t.x) -
           t.c;
}

POSITION_TERMS position_terms(const BATTING_STATS& total) {
    POSITION_TERMS t;
    t.league = rates_of(total);
    t.a = 9.0 - 8.0 * t.league.obp;
    t.c = t.league.obp * t.league.slg / (1.0 - t.league.avg);
    t.x = 8.0 * t.league.slg * (1.0 - t.league.obp) / (1.0 - t.league.avg);
    t.replacement = lineup_runs(t, t.league.obp - 0.035, t.league.slg - 0.035, t.league.avg - 0.035);
    t.known = true;
    return t;
}

// The position whose league rates a batter's value is measured against: the first he played in the game,
// else his own; 0 (the whole league) when it has no total.
int32_t value_position(const PLAYER& player, const GAME_PLAYER& block) {
    int32_t position = player.position;
    for (uint8_t played : block.positions_played) {
        if (played >= 1 && played <= 10) {
            position = played;
            break;
        }
    }
    if (position < 0 || position >= LEAGUE_SEASON_BATTING_TOTALS) position = 0;
    return position;
}

// A batter's value over a replacement with the position's terms.
double batting_value(const BASIC_BATTING_STATS& line, const PARK* team_park, double slot_pa,
                     const POSITION_TERMS& terms) {
    // Only the rates of the neutral counts are read.
    BATTING_COUNTS counts{line.ab, line.h, line.d, line.t, line.hr, line.bb, line.hp, line.sf};
    if (team_park != nullptr) {
        counts.h = neutral_count(counts.h, team_park->avg);
        counts.d = neutral_count(counts.d, team_park->d);
        counts.t = neutral_count(counts.t, team_park->t);
        counts.hr = neutral_count(counts.hr, team_park->hr);
    }
    const LEAGUE_RATES rates = rates_of(counts);
    if (rates.avg >= 1.0 || slot_pa <= 0.0) return 0.0;
    const double p = lineup_runs(terms, rates.obp, rates.slg, rates.avg);
    const int32_t pa = line.pa;
    const int32_t steals = line.sb - 2 * line.cs;
    const double value = (4131.0 * p - 4131.0 * terms.replacement) * pa / slot_pa + 0.3 * steals;
    return std::isfinite(value) ? value : 0.0;
}

double player_of_game_score(const GAME_PLAYER& block, bool winner) {
    if (block.has_pitching_line) {
        const BASIC_PITCHING_STATS& p = block.pitching;
        return p.ip - 1.2 * p.r - 0.2 * p.ha + 0.1 * p.k + (winner ? 1.0 : 0.0);
    }
    if (block.has_batting_line) {
        const BASIC_BATTING_STATS& b = block.batting;
        return 0.5 * b.r + b.h + b.rbi + 0.7 * b.hr;
    }
    return 0.0;
}

}  // namespace

void GAME::finish_game_statistics() {
    if (scheduled_game == nullptr) return;
    const int32_t winner = scheduled_game->runs0 > scheduled_game->runs1 ? 0 : 1;
    const int32_t loser = 1 - winner;
    const int32_t type = scheduled_game->game_type;
    const bool season_kind = type == GT_REGULAR || type == GT_PLAYOFF;

    // The pitchers of record. A missing one is an error the user is told of; the game still books its
    // statistics (its won-lost result is already in the standings, and its totals would otherwise fall a game
    // behind them), with the winning side's last pitcher and the losing side's starter standing in.
    int16_t win = winning_pitcher_now;
    int16_t loss = losing_pitcher_now;
    if (win == NO_GAME_PLAYER || loss == NO_GAME_PLAYER) {
        report_error("No winning or losing pitcher!");
        if (win == NO_GAME_PLAYER) win = last_pitcher(sides[winner]);
        if (loss == NO_GAME_PLAYER) loss = first_pitcher(sides[loser]);
        decision_fallback = 1;
    }
    if (win != NO_GAME_PLAYER && players[win].side != winner) win = last_pitcher(sides[winner]);
    if (loss != NO_GAME_PLAYER && players[loss].side != loser) loss = first_pitcher(sides[loser]);

    // The starter needs five full innings for the win.
    if (win != NO_GAME_PLAYER && players[win].started_game && players[win].pitching.ip < 5 && type != GT_SPRING) {
        const GAME_SIDE& s = sides[winner];
        win = s.pitchers_used.size() > 1 ? s.pitchers_used[1] : NO_GAME_PLAYER;
    }
    winning_pitcher_now = win;
    losing_pitcher_now = loss;

    if (win != NO_GAME_PLAYER && players[win].has_pitching_line) {
        GAME_PLAYER& block = players[win];
        BASIC_PITCHING_STATS credit;
        credit.w = 1;
        if (sides[winner].pitchers_used.size() == 1) {
            credit.cg = 1;
            if (block.pitching.r == 0) credit.sho = 1;
        }
        add_pitching(win, credit);
        block.player->morale_player_performance = static_cast<int16_t>(block.player->morale_player_performance + 20);
    }
    if (loss != NO_GAME_PLAYER && players[loss].has_pitching_line) {
        GAME_PLAYER& block = players[loss];
        BASIC_PITCHING_STATS credit;
        credit.l = 1;
        add_pitching(loss, credit);
        if (sides[loser].pitchers_used.size() == 1) {
            // The complete game of a loser reaches his season line only in the season's games.
            if (season_kind) {
                BASIC_PITCHING_STATS complete;
                complete.cg = 1;
                add_pitching(loss, complete);
            } else {
                ++block.pitching.cg;
            }
        }
        block.player->morale_player_performance = static_cast<int16_t>(block.player->morale_player_performance - 20);
    }

    player_of_the_game = NO_GAME_PLAYER;
    double best = 0.0;
    scheduled_game->save_pitcher = 0;
    for (int32_t side = 0; side < GAME_SIDES; ++side) {
        GAME_SIDE& s = sides[side];
        if (s.pitchers_used.size() >= 2) {
            const int16_t finisher = s.pitchers_used.back();
            GAME_PLAYER& f = players[finisher];
            if (f.has_pitching_line) {
                BASIC_PITCHING_STATS finished;
                finished.gf = 1;
                add_pitching(finisher, finished);
                if (side == winner) {
                    if (f.save_situation) {
                        save_pitcher_now = finisher;
                    } else if (f.pitching.ip >= 3) {
                        save_pitcher_now = finisher;
                        if (f.pitching.svo == 0) {
                            BASIC_PITCHING_STATS opportunity;
                            opportunity.svo = 1;
                            add_pitching(finisher, opportunity);
                        }
                    }
                    if (save_pitcher_now == finisher && finisher != win) {
                        BASIC_PITCHING_STATS save;
                        save.s = 1;
                        add_pitching(finisher, save);
                        scheduled_game->save_pitcher = f.player->id;
                    }
                }
            }
        }
        for (size_t i = 0; i < s.pitchers_used.size(); ++i) {
            const int16_t index = s.pitchers_used[i];
            GAME_PLAYER& block = players[index];
            if (i == 0 && block.has_pitching_line && block.pitching.ip >= 6 && block.pitching.er <= 3) {
                BASIC_PITCHING_STATS quality;
                quality.qs = 1;
                add_pitching(index, quality);
            }
            if (!block.has_pitching_line) {
                lower_rust(*block.player, 5);
            } else {
                lower_rust(*block.player, i == 0 ? block.pitching.bf / 3 : block.pitching.bf);
            }
            if (block.hold_situation && block.has_pitching_line && index != save_pitcher_now &&
                (block.pitches_thrown > 0 || block.pitching.ip + block.pitching.ipf > 0)) {
                BASIC_PITCHING_STATS hold;
                hold.hld = 1;
                add_pitching(index, hold);
            }
            if (type == GT_REGULAR || (type == GT_PLAYOFF && block.has_pitching_line)) {
                if (s.team != nullptr) {
                    PITCHING_STATS& totals = i == 0 ? s.team->starting_pitching_stats : s.team->bullpen_pitching_stats;
                    totals.accumulate_basic_pitching(block.pitching);
                }
            }
        }
        for (int16_t index : s.roster) {
            GAME_PLAYER& block = players[index];
            // Every plate appearance wears rust off, a pitcher's who batted too.
            if (block.has_batting_line) lower_rust(*block.player, block.batting.pa);
            if (!block.has_batting_line && !block.has_pitching_line) continue;
            const double score = player_of_game_score(block, index == win);
            if (player_of_the_game == NO_GAME_PLAYER || score > best) {
                player_of_the_game = index;
                best = score;
            }
        }
    }
    scheduled_game->winning_pitcher = player_id_of(win);
    scheduled_game->losing_pitcher = player_id_of(loss);

    if (type == GT_REGULAR) {
        compute_value_over_replacement();
        add_team_totals();
    }
    if (type == GT_ALLSTAR && league != nullptr && sides[winner].team != nullptr) {
        services->record_allstar_result(*league, sides[winner].team->team_id);
    }
}

void GAME::add_team_totals() {
    for (int32_t side = 0; side < GAME_SIDES; ++side) {
        TEAM* team = sides[side].team;
        if (team == nullptr) continue;
        TEAM_HISTORY* histories[2] = {};
        const int32_t count = league != nullptr ? services->find_manager_histories(*team, *league, histories) : 0;
        const int32_t shutouts = team->pitching_stats.sho;
        // The team's lines first, then each manager's record.
        SIDE_TOTALS totals[3] = {{&team->batting_stats, &team->pitching_stats, &team->fielding_stats}};
        for (int32_t i = 0; i < count; ++i)
            totals[i + 1] = {&histories[i]->batting, &histories[i]->pitching, &histories[i]->fielding};
        add_side_lines(side, totals, count + 1);
        // The team's shutouts are its own; its managers' records keep the sum of the lines.
        team->pitching_stats.sho = shutouts + (runs_of(1 - side) == 0 ? 1 : 0);
    }
}

void GAME::add_side_lines(int32_t side, const SIDE_TOTALS* totals, int32_t count) {
    // Games, double and triple plays are the side's own, not the sums of the lines.
    int32_t games[3] = {};
    int32_t double_plays[3] = {};
    int32_t triple_plays[3] = {};
    for (int32_t t = 0; t < count; ++t) {
        games[t] = totals[t].batting->g;
        double_plays[t] = totals[t].fielding->dp;
        triple_plays[t] = totals[t].fielding->tp;
    }
    // The rates are computed once, from the sums of all the lines (with the summed games, as adding the
    // lines one by one would leave them). A fielding line's zone rating is computed once for all the totals
    // it goes to.
    bool batted = false;
    bool pitched = false;
    bool fielded = false;
    for (int16_t index : sides[side].roster) {
        const GAME_PLAYER& block = players[index];
        if (block.has_batting_line) {
            for (int32_t t = 0; t < count; ++t) totals[t].batting->add_basic_batting_counts(block.batting);
            batted = true;
        }
        if (block.has_pitching_line) {
            for (int32_t t = 0; t < count; ++t) totals[t].pitching->add_basic_pitching_counts(block.pitching);
            pitched = true;
        }
        if (block.has_fielding_line) {
            const FIELDING_STATS rated = FIELDING_STATS::rated_line(block.fielding);
            for (int32_t t = 0; t < count; ++t) totals[t].fielding->add_rated_line_counters(rated);
            fielded = true;
        }
    }
    for (int32_t t = 0; t < count; ++t) {
        const SIDE_TOTALS& total = totals[t];
        if (batted) total.batting->compute_derived_values();
        if (pitched) total.pitching->compute_derived_values();
        if (fielded) total.fielding->compute_derived_values();
        total.batting->g = games[t] + 1;
        total.pitching->g = total.batting->g;
        total.fielding->g = total.batting->g;
        total.fielding->dp = double_plays[t] + sides[side].double_plays;
        total.fielding->tp = triple_plays[t] + sides[side].triple_plays;
    }
}

void GAME::compute_value_over_replacement() {
    if (league == nullptr) return;
    BATTING_STATS& whole = league->season_batting_totals[0];
    ++whole.g;
    // Plate appearances of one lineup slot over a season; 0 before the league has any.
    const double slot_pa = whole.g > 0 ? whole.pa * 0.5 / whole.g * 162 * 0.111 : 0.0;
    // The league's ERA from its counts as they stand (its rates may wait for the end of the game).
    const PITCHING_STATS& league_pitching = league->season_pitching_totals;
    const double league_era =
        era_of(league_pitching.er, league_pitching.ip, league_pitching.ipf, league_pitching.era);
    // The league's terms of each position, worked out at its first batter (the totals do not change here).
    POSITION_TERMS positions[LEAGUE_SEASON_BATTING_TOTALS];
    // The players' game lines are looked up for every roster player of both sides, most of them no longer
    // in the cache: asked for all at once first, they come in together.
    for (const GAME_SIDE& side : sides) {
        for (int16_t index : side.roster) {
            const PLAYER* player = players[index].player;
            __builtin_prefetch(&player->live().game_lines.batting);
            __builtin_prefetch(&player->live().game_lines.pitching);
        }
    }
    for (int32_t side = 0; side < GAME_SIDES; ++side) {
        const TEAM* team = sides[side].team;
        if (team == nullptr) continue;
        const PARK* team_park = lookups().park(team->park_id);
        if (team_park == nullptr) team_park = park;
        for (int16_t index : sides[side].roster) {
            GAME_PLAYER& block = players[index];
            PLAYER& player = *block.player;
            if (setup.morale_enabled && block.used_in_game) {
                const int32_t v = static_cast<int32_t>(player.get_current_season_performance());
                int32_t change = 0;
                if (v > 10) {
                    change = 10;
                } else if (v >= 1) {
                    change = 5;
                } else if (v < -10) {
                    change = -10;
                } else if (v < 0) {
                    change = -5;
                }
                player.morale_player_performance = static_cast<int16_t>(
                    std::clamp<int32_t>(player.morale_player_performance + change, INT16_MIN, INT16_MAX));
            }
            if (BASIC_BATTING_STATS* line = player.live_part().game_lines.batting) {
                const int32_t position = value_position(player, block);
                POSITION_TERMS& terms = positions[position];
                if (!terms.known) terms = position_terms(league->season_batting_totals[position]);
                line->vorp = batting_value(*line, team_park, slot_pa, terms);
            }
            if (BASIC_PITCHING_STATS* line = player.live_part().game_lines.pitching) {
                // The line's whole innings and outs with every full three outs carried, as its total has them.
                const int32_t ip = line->ip + line->ipf / STATS_OUTS_PER_INNING;
                const int32_t ipf = line->ipf % STATS_OUTS_PER_INNING;
                const double era = era_of(line->er, ip, ipf, 0.0);
                const double park_factor = team_park != nullptr ? (team_park->avg + team_park->hr) * 0.5 : 0.0;
                line->vorp = park_factor > 0.0 ? (league_era + 1.0 - era / park_factor) *
                                                     (ip + STATS_INNINGS_PER_OUT * ipf) / 9.0
                                               : 0.0;
            }
        }
    }
}

double GAME::batting_value_over_replacement(const PLAYER& player, const GAME_PLAYER& block,
                                            const BASIC_BATTING_STATS& line, const PARK* team_park,
                                            double slot_pa) const {
    const int32_t position = value_position(player, block);
    return batting_value(line, team_park, slot_pa, position_terms(league->season_batting_totals[position]));
}
