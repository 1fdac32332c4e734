// After the last out: the pitching decisions (win, loss, save) and the other pitcher credits (complete
// game, shutout, game finished, save opportunity, hold, quality start), rust, the player of the game, the
// teams' season totals and the All-Star game's result.
#include <algorithm>

#include "model/league/league.h"
#include "model/player/player.h"
#include "model/stats/statistics_totals.h"
#include "model/team/team.h"
#include "model/world/scheduled_game.h"
#include "mytools/log_file.h"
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

    // The pitchers of record; a game always books its statistics, so a
    // missing one falls back to the winning side's last pitcher and the
    // losing side's pitcher charged with the go-ahead run, else its starter.
    int16_t win = winning_pitcher_now;
    int16_t loss = losing_pitcher_now;
    if (win == NO_GAME_PLAYER || loss == NO_GAME_PLAYER) {
        if (win == NO_GAME_PLAYER) win = last_pitcher(sides[winner]);
        if (loss == NO_GAME_PLAYER) loss = first_pitcher(sides[loser]);
        add_to_log_file("GAME::finish_game_statistics", "No winning or losing pitcher; the fallback credits them.",
                        false);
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
            if (block.has_batting_line && !block.has_pitching_line) lower_rust(*block.player, block.batting.pa);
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

    if (type == GT_REGULAR) add_team_totals();
    if (type == GT_ALLSTAR && league != nullptr && sides[winner].team != nullptr) {
        services->record_allstar_result(*league, sides[winner].team->team_id);
    }
}

void GAME::add_team_totals() {
    for (int32_t side = 0; side < GAME_SIDES; ++side) {
        TEAM* team = sides[side].team;
        if (team == nullptr) continue;
        const int32_t games = team->batting_stats.g;
        const int32_t shutouts = team->pitching_stats.sho;
        const int32_t double_plays = team->fielding_stats.dp;
        const int32_t triple_plays = team->fielding_stats.tp;
        for (int16_t index : sides[side].roster) {
            const GAME_PLAYER& block = players[index];
            if (block.has_batting_line) team->batting_stats.accumulate_basic_batting(block.batting);
            if (block.has_pitching_line) team->pitching_stats.accumulate_basic_pitching(block.pitching);
            if (block.has_fielding_line) team->fielding_stats.add_basic_fielding_stats(block.fielding);
        }
        // Games, shutouts, double and triple plays are the team's own, not the sums of the lines.
        team->batting_stats.g = games + 1;
        team->pitching_stats.g = team->batting_stats.g;
        team->fielding_stats.g = team->batting_stats.g;
        team->pitching_stats.sho = shutouts + (runs_of(1 - side) == 0 ? 1 : 0);
        team->fielding_stats.dp = double_plays + sides[side].double_plays;
        team->fielding_stats.tp = triple_plays + sides[side].triple_plays;
    }
}
