// The end of a game: the result for the teams and players (morale, fatigue, records, streaks, the playoff
// series) and finishing the game (rotations, the players' in-game state, suspensions, the played mark).
#include <algorithm>

#include "model/league/league.h"
#include "model/league/league_playoffs.h"
#include "model/player/player.h"
#include "model/player/player_morale_codes.h"
#include "model/stats/streak_updates.h"
#include "model/team/roster_slot_walk.h"
#include "model/team/team.h"
#include "model/world/scheduled_game.h"
#include "mytools/number_helpers.h"
#include "simulation/game/game.h"
#include "simulation/game/game_presentation.h"
#include "simulation/game/game_services.h"
#include "simulation/game/roster_line_asking.h"

namespace {

// A fielder's share of the fatigue weight by the position he ends at.
double position_fatigue_factor(int32_t position) {
    switch (position) {
        case GP_CATCHER:
            return 2.0;
        case GP_FIRST_BASE:
            return 0.66;
        case GP_DESIGNATED_HITTER:
            return 0.4;
        default:
            return 1.0;
    }
}

void book_standing(TEAM& team, bool won) {
    ++team.g;
    if (won) {
        ++team.w;
        team.streak = static_cast<int16_t>(team.streak > 0 ? team.streak + 1 : 1);
    } else {
        ++team.l;
        team.streak = static_cast<int16_t>(team.streak < 0 ? team.streak - 1 : -1);
    }
    team.pct = team.g > 0 ? static_cast<double>(team.w) / team.g : 0.0;
}

// Asks for the two lines of each of the team's roster players that the suspensions' pass at the game's end
// reads (his retired mark, which the lookup reads, and his suspension): most of a roster sat the game out,
// and the pass would otherwise wait on each of those cold players in turn.
void ask_for_suspension_lines(const TEAM& team) {
    ask_for_roster_players_lines(team.roster, &PLAYER::retired, &PLAYER::suspended);
}

}  // namespace

void GAME::record_game_result() {
    // From here on the league totals are read (values, morale, news) and take each credit at once.
    settle_league_rates();
    defer_league_rates = 0;
    if (scheduled_game == nullptr) return;
    const int16_t game_type = scheduled_game->game_type;
    const int32_t winner = scheduled_game->runs0 > scheduled_game->runs1 ? 0 : 1;
    const int32_t weight = setup.position_player_fatigue;
    for (int32_t side = 0; side < GAME_SIDES; ++side) {
        const bool won = side == winner;
        const TEAM* team = sides[side].team;
        const int32_t streak = team != nullptr ? team->streak : 0;
        for (int16_t index : sides[side].roster) {
            GAME_PLAYER& block = players[index];
            PLAYER& player = *block.player;
            if (game_type == GT_REGULAR) {
                const int32_t event = won ? MORALE_TEAM_WON_GAME : MORALE_TEAM_LOST_GAME;
                services->apply_morale_event(player, event);
                if ((won && streak > 6) || (!won && streak < -4)) services->apply_morale_event(player, event);
            } else if (game_type == GT_PLAYOFF) {
                services->apply_morale_event(
                    player, won ? MORALE_TEAM_WON_PLAYOFF_GAME : MORALE_TEAM_LOST_PLAYOFF_GAME);
            }
            const int32_t position = block.game_position;
            if (position >= GP_CATCHER && position <= GP_DESIGNATED_HITTER) {
                int32_t points = 0;
                if (block.has_fielding_line) {
                    const double innings = block.fielding.ip + 0.333 * block.fielding.ipf;
                    points = round_to_int(weight * position_fatigue_factor(position) * innings);
                } else if (block.has_batting_line && block.batting.pa >= 2) {
                    points = round_to_int(4.0 * weight);
                }
                player.fatigue_points = static_cast<int16_t>(std::min(player.fatigue_points + points, 32767));
                player.fatigue_played_today = 1;
            }
        }
    }
    for (int32_t side = 0; side < GAME_SIDES && game_type != GT_PLAYOFF; ++side) {
        TEAM* team = sides[side].team;
        const TEAM* opponent = sides[1 - side].team;
        if (team == nullptr) continue;
        auto* result = new GAME_RESULT();
        result->day = static_cast<uint8_t>(setup.today.day);
        result->month = static_cast<uint8_t>(setup.today.month);
        result->opponent_team_id = opponent != nullptr ? opponent->team_id : 0;
        result->runs_scored = static_cast<uint8_t>(runs_of(side));
        result->runs_allowed = static_cast<uint8_t>(runs_of(1 - side));
        result->home = side == 1 ? 1 : 0;
        team->game_results.add(result);
    }
    if (game_type == GT_REGULAR) {
        for (int32_t side = 0; side < GAME_SIDES; ++side) {
            TEAM* team = sides[side].team;
            if (team == nullptr) continue;
            book_standing(*team, side == winner);
            if (league != nullptr) services->add_manager_result(*team, *league, side == winner);
        }
    }
    if (game_type == GT_PLAYOFF && league != nullptr && sides[0].team != nullptr &&
        sides[1].team != nullptr) {
        const int32_t winner_id = sides[winner].team->team_id;
        const int32_t loser_id = sides[1 - winner].team->team_id;
        PLAYOFF_FIXTURE* series = services->find_playoff_series(*league, winner_id, loser_id);
        if (series == nullptr) return;
        const bool winner_is_a = series->team_id0 == winner_id;
        const uint8_t loser_wins = winner_is_a ? series->result1 : series->result0;
        const bool was_open = series->finished == 0;
        if (!services->record_playoff_result(*league, winner_id, loser_id)) return;
        series_loser_winless = loser_wins == 0 ? 1 : 0;
        scheduled_game->played = 1;
        const LEAGUE_PLAYOFFS& playoffs = league->league_playoffs;
        if (was_open && series->finished && playoffs.round == playoffs.max_round - 1 &&
            league->parent_league_id <= 0) {
            services->crown_champion(*league, *scheduled_game, series->winner, this);
        }
    }
}

// Once a game: kept out of the step function, whose room for inlining belongs to the per-pitch calls.
[[gnu::noinline]] void GAME::report_finished_game() {
    const bool regular = scheduled_game != nullptr && scheduled_game->game_type == GT_REGULAR && league != nullptr;
    if (regular) {
        // The streaks of every player who played are read below (and the open hitting streak by the feats),
        // one record each, long cold: all of them are asked for at once so that they come in together
        // rather than one after another, the players' own lines holding the lists first. Only a hint to
        // the cache: nothing is read but the lists.
        for (const GAME_PLAYER& block : players) {
            __builtin_prefetch(&block.player->fill_in);
            __builtin_prefetch(&block.player->lists().streaks);
        }
        for (const GAME_PLAYER& block : players) {
            if (!block.has_batting_line && !block.has_pitching_line) continue;
            const PTRARRAY& streaks = block.player->lists().streaks;
            for (int32_t i = 0; i < streaks.get_count(); ++i) __builtin_prefetch(streaks.get(i));
        }
    }
    services->report_game_feats(*this, true);
    if (regular) {
        const int32_t league_id = league->league_id;
        for (size_t index = 0; index < players.size(); ++index) {
            const GAME_PLAYER& block = players[index];
            PLAYER& player = *block.player;
            if (player.fill_in != 0) continue;
            STREAK_UPDATE updates[STREAK_KINDS];
            int32_t count = 0;
            auto update = [&](int32_t streak_id, bool continues) {
                updates[count++] = STREAK_UPDATE{static_cast<uint8_t>(streak_id), continues};
            };
            if (block.has_batting_line && block.batting.pa >= 1) {
                const BASIC_BATTING_STATS& b = block.batting;
                if (b.ab >= 1) update(STREAK_HITTING, b.h >= 1);
                update(STREAK_HOME_RUN, b.hr >= 1);
                update(STREAK_RBI, b.rbi >= 1);
                update(STREAK_SCORING, b.r >= 1);
            }
            if (block.has_pitching_line && block.pitching.bf >= 1) {
                const bool won = static_cast<int16_t>(index) == winning_pitcher_now;
                const bool lost = static_cast<int16_t>(index) == losing_pitcher_now;
                update(STREAK_WINNING, won);
                update(STREAK_LOSING, lost);
                if (block.pitching.gs >= 1) update(STREAK_UNDEFEATED, !lost);
                // The credited save (a winning pitcher in line for the save gets none).
                if (block.pitching.s >= 1 && player.id == scheduled_game->save_pitcher) {
                    update(STREAK_SAVES, true);
                } else if (block.pitching.bs >= 1) {
                    update(STREAK_SAVES, false);
                }
            }
            if (count > 0) update_streaks(player, league_id, updates, count);
        }
    }
    services->report_game_feats(*this, false);
}

void GAME::finish_game() {
    const int16_t game_type =
        scheduled_game != nullptr ? scheduled_game->game_type : static_cast<int16_t>(GT_REGULAR);
    if (!abandoned && game_type != GT_EXHIBITION && game_type != GT_SPRING) {
        for (const GAME_SIDE& side : sides)
            if (side.team != nullptr) ask_for_suspension_lines(*side.team);
    }
    settle_league_rates();
    defer_league_rates = 0;
    clear_pa_pitches();
    for (GAME* side_game : side_games) {
        while (!side_game->game_over && !side_game->abandoned) side_game->play_next_step(0);
        side_game->finish_game();
        delete side_game;
    }
    side_games.clear();
    presentation->game_finished(*this);
    write_box_score_page();

    for (int32_t side = 0; side < GAME_SIDES; ++side) {
        TEAM* team = sides[side].team;
        if (team != nullptr && !abandoned) {
            ++team->next_starter;
            if (team->next_starter > team->get_rotation_size_in_force()) team->next_starter = 1;
        }
    }
    for (GAME_PLAYER& block : players) {
        PLAYER& player = *block.player;
        services->leave_game(player);
        if (stats_level < 2) {
            for (int32_t i = 0; i < player.live_part().game_work_list.get_count(); ++i) {
                delete player.live_part().game_work_list.get_as<SHORT_BATTING_STATS>(i);
            }
        }
        // Emptied, its room kept for his next game (most players made no plate appearance).
        if (player.live_part().game_work_list.get_count() > 0) player.live_part().game_work_list.remove_all();
        player.game_position = 0;
        player.game_state = 0;
        block.at_bat_record = nullptr;
    }
    if (!abandoned && game_type != GT_EXHIBITION && game_type != GT_SPRING) {
        for (int32_t side = 0; side < GAME_SIDES; ++side) {
            TEAM* team = sides[side].team;
            if (team == nullptr) continue;
            for_each_filled_roster_slot(team->roster, [this](int32_t id) {
                PLAYER* player = services->find_player(id);
                if (player == nullptr || !player->suspended) return;
                if (player->suspension_games_left <= 0) {
                    player->suspended = 0;
                } else {
                    --player->suspension_games_left;
                }
            });
        }
    }
    if (scheduled_game != nullptr) {
        if (abandoned) {
            // An abandoned game stays unplayed; its partial score is not kept.
            scheduled_game->clear_result();
        } else {
            scheduled_game->played = 1;
            if (recap_headline.get_length() > 0) scheduled_game->recap_headline = recap_headline;
            scheduled_game->detailed_game = detailed_game;
        }
    }
    for (GAME_SIDE& side : sides)
        if (side.team != nullptr) services->release_replacement_players(*side.team);
}
