// What a whole simulated season must keep: a league of generated teams driven day by day through its
// regular season and playoffs to a champion and on to the next opening day, checked against its own books.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <vector>

#include "day_world.h"
#include "model/league/league_playoffs.h"
#include "model/player/awards.h"
#include "model/league/league_records.h"
#include "model/stats/statistics_lines.h"
#include "model/world/scheduled_game.h"
#include "mytools/date_texts.h"
#include "mytools/enum_codes.h"
#include "mytools/pending_notice.h"
#include "simulation/day/world_day.h"

namespace {

using day_world::date;
using day_world::DAY_WORLD;

// Both the overall split and a stored 0 count as the whole-season line. Lines of other splits are
// left out of the sums.
bool is_regular_overall(uint8_t split) { return split == STATS_SPLIT_OVERALL || split == 0; }

// A team's runs, hits and games from its players' regular-season lines.
struct TEAM_BOOKS {
    int64_t runs = 0;
    int64_t runs_allowed = 0;
    int64_t hits = 0;
    int64_t at_bats = 0;
    int64_t home_runs = 0;
};

// wins and losses hold one entry per team in database order, so two runs of the same world can be
// compared element by element.
struct SEASON_BOOKS {
    std::vector<int32_t> wins;
    std::vector<int32_t> losses;
    int32_t champion = 0;
    int64_t league_ab = 0;
    int64_t league_h = 0;
    int64_t league_hr = 0;
    int64_t league_r = 0;
    bool reached_next_opening_day = false;
    int32_t awards_recorded = 0;  // awards of the ended season its record named before the next preseason
};

// Checks the season's books at the end of its regular season; the figures a repeat must give again.
SEASON_BOOKS check_regular_season(DAY_WORLD& w) {
    SEASON_BOOKS books;
    DATABASE& db = *w.database;
    const WORLD& world = w.world();
    const LEAGUE& league = *w.league;
    // Filled from the schedule alone, so it can be held against the wins and losses the teams keep
    // themselves.
    std::map<int32_t, int32_t> scheduled;  // regular-season games of each team
    for (int32_t i = 0; i < world.scheduled_games.get_count(); ++i) {
        const auto* game = world.scheduled_games.get_as<SCHEDULED_GAME>(i);
        // Deleted games and those of other types or leagues are skipped; counting them would raise
        // the number of decisions expected of a team.
        if (game == nullptr || game->deleted != 0 || game->game_type != GT_REGULAR ||
            game->league_id != league.league_id)
            continue;
        ++scheduled[game->home_team];
        ++scheduled[game->away_team];
        EXPECT_NE(game->played, 0) << "regular-season game " << game->game_id << " left unplayed";
        // The line score adds up to the runs of each side.
        for (int32_t side = 0; side < 2; ++side) {
            int32_t runs = 0;
            // The second bound keeps the index inside the line score array, however many innings
            // the game records.
            for (int32_t inning = 0; inning < game->innings && inning < SCHEDULED_GAME::MAX_INNINGS; ++inning)
                runs += game->line_score[side][inning];
            // Side 0 is the away team and side 1 the home team, the same order the box score check
            // below uses.
            EXPECT_EQ(runs, side == 0 ? game->runs0 : game->runs1) << "game " << game->game_id;
        }
    }

    // Entries appear on first use with all sums at zero, so a team without any lines compares as 0
    // instead of failing a lookup.
    std::map<int32_t, TEAM_BOOKS> from_players;
    std::map<int32_t, std::map<int32_t, int32_t>> box_runs;  // game id -> team -> runs of its batters
    for (int32_t i = 0; i < db.players.get_count(); ++i) {
        const auto* player = db.players.get_as<PLAYER>(i);
        if (player == nullptr) continue;
        for (int32_t j = 0; j < player->lists().season_batting_lines.get_count(); ++j) {
            const auto* line = player->lists().season_batting_lines.get_as<BASIC_BATTING_STATS>(j);
            // A player may hold lines of other leagues, years or splits; only this season's
            // overall lines may enter the sums.
            if (line->league_id != league.league_id || line->year != league.season_year ||
                !is_regular_overall(line->split_id))
                continue;
            TEAM_BOOKS& team = from_players[line->team_id];
            team.runs += line->r;
            team.hits += line->h;
            team.at_bats += line->ab;
            team.home_runs += line->hr;
        }
        for (int32_t j = 0; j < player->lists().season_pitching_lines.get_count(); ++j) {
            const auto* line = player->lists().season_pitching_lines.get_as<BASIC_PITCHING_STATS>(j);
            if (line->league_id != league.league_id || line->year != league.season_year ||
                !is_regular_overall(line->split_id))
                continue;
            // Runs charged to a team's pitchers are its runs allowed, which are later compared
            // with the team's own game results.
            from_players[line->team_id].runs_allowed += line->r;
        }
        for (int32_t j = 0; j < player->lists().game_batting_lines.get_count(); ++j) {
            const auto* line = player->lists().game_batting_lines.get_as<BASIC_BATTING_STATS>(j);
            // Lines of every game are gathered here, whatever its type; the regular-season filter
            // comes later, when the game itself is looked up.
            box_runs[line->game_id][line->team_id] += line->r;
        }
    }

    int64_t wins = 0;
    int64_t losses = 0;
    int64_t scored = 0;
    int64_t allowed = 0;
    for (int32_t i = 0; i < db.teams.get_count(); ++i) {
        const auto* team = db.teams.get_as<TEAM>(i);
        if (team == nullptr || team->allstar_team != 0 || team->league_id != league.league_id) continue;
        books.wins.push_back(team->w);
        books.losses.push_back(team->l);
        wins += team->w;
        losses += team->l;
        // Every scheduled game must end in a win or a loss: a team with 40 games and a 22-17
        // record would fail.
        EXPECT_EQ(team->w + team->l, scheduled[team->team_id]) << team->name.c_str();
        int64_t team_scored = 0;
        int64_t team_allowed = 0;
        for (int32_t g = 0; g < team->game_results.get_count(); ++g) {
            const auto* result = team->game_results.get_as<GAME_RESULT>(g);
            team_scored += result->runs_scored;
            team_allowed += result->runs_allowed;
        }
        scored += team_scored;
        // The league sums come from the teams' game results, not the players' lines, so they test
        // a separate set of books.
        allowed += team_allowed;
        // The players' season lines add up to the team's games.
        EXPECT_EQ(from_players[team->team_id].runs, team_scored) << team->name.c_str();
        EXPECT_EQ(from_players[team->team_id].runs_allowed, team_allowed) << team->name.c_str();
        books.league_ab += from_players[team->team_id].at_bats;
        books.league_h += from_players[team->team_id].hits;
        books.league_hr += from_players[team->team_id].home_runs;
        books.league_r += from_players[team->team_id].runs;
    }
    // Each game gives one win and one loss, and a run scored by one team is allowed by another, so
    // both pairs must balance over the league.
    EXPECT_EQ(wins, losses);
    EXPECT_EQ(scored, allowed);
    // Without this, a season in which nothing was played would pass the balance checks as 0
    // against 0.
    EXPECT_GT(wins, 0);
    // The teams' lines add up to the league's season totals.
    EXPECT_EQ(books.league_ab, league.season_batting_totals[0].ab);
    EXPECT_EQ(books.league_h, league.season_batting_totals[0].h);
    EXPECT_EQ(books.league_hr, league.season_batting_totals[0].hr);
    EXPECT_EQ(books.league_r, league.season_batting_totals[0].r);

    // Every game's box score adds up to its line score.
    for (const auto& entry : box_runs) {
        const auto game_id = entry.first;
        const auto& teams = entry.second;
        // The lookup relies on game ids running from 1 in list order, so game 1 sits at index 0.
        // If the schedule were reordered or ids skipped, box scores would be compared with the
        // wrong games.
        const auto* game = world.scheduled_games.get_as<SCHEDULED_GAME>(game_id - 1);
        if (game == nullptr || game->game_type != GT_REGULAR) continue;
        // A team with no batting lines in the game counts as 0 runs, so missing lines fail the
        // check if the team scored.
        const auto runs_of = [&teams](int32_t team_id) {
            const auto found = teams.find(team_id);
            return found == teams.end() ? 0 : found->second;
        };
        EXPECT_EQ(runs_of(game->away_team), game->runs0) << "box score of game " << game_id;
        EXPECT_EQ(runs_of(game->home_team), game->runs1) << "box score of game " << game_id;
    }
    return books;
}

// Every team's active roster within its limit and able to field a side.
void expect_rosters_legal(DAY_WORLD& w) {
    for (int32_t i = 0; i < w.database->teams.get_count(); ++i) {
        const auto* team = w.database->teams.get_as<TEAM>(i);
        if (team == nullptr || team->allstar_team != 0 || team->league_id != w.league->league_id) continue;
        EXPECT_FALSE(team->is_active_roster_over_limit()) << team->name.c_str();
        // Fourteen is a floor for this test, checked on opening day along with the upper limit.
        EXPECT_GE(team->get_active_roster_count(), 14) << team->name.c_str();
    }
}

// In the off-season the season's record names the award winners as soon as they are named: the hitter award
// of each sub-league and the All-Stars. The number of awards checked.
int32_t expect_awards_in_the_season_record(DAY_WORLD& w) {
    const LEAGUE& league = *w.league;
    // The record may be null. That alone is no failure here, but it becomes one as soon as a
    // player holds an award of this season.
    const LEAGUE_HISTORY* record = w.league->find_league_history(league.season_year);
    int32_t checked = 0;
    for (int32_t i = 0; i < w.database->players.get_count(); ++i) {
        const auto* player = w.database->players.get_as<PLAYER>(i);
        for (int32_t a = 0; player != nullptr && a < player->lists().awards.get_count(); ++a) {
            const auto* award = player->lists().awards.get_as<PLAYER_AWARD>(a);
            // Players keep the awards of earlier seasons, so only those of the current season are
            // held against the record.
            if (award->league_id != league.league_id || award->season != league.season_year) continue;
            const int32_t s = award->sub_league_id;
            // The sub-league indexes the record's arrays below, so a value outside them is skipped
            // first.
            if (s < 0 || s >= LEAGUE_HISTORY_SUB_LEAGUES) continue;
            if (award->award_id == AWARD_HITTER_OF_THE_YEAR) {
                EXPECT_TRUE(record != nullptr && record->best_hitter_id[s] == player->id) << "hitter award";
                ++checked;
            } else if (award->award_id == AWARD_ALL_STAR) {
                // The All-Stars have no fixed slot, so the sub-league's whole list is searched for
                // the player's id.
                const bool listed =
                    record != nullptr && std::find(std::begin(record->all_star[s]), std::end(record->all_star[s]),
                                                   player->id) != std::end(record->all_star[s]);
                EXPECT_TRUE(listed) << "All-Star " << player->id;
                ++checked;
            }
        }
    }
    return checked;
}

// Drives one world through a season and on to the next opening day. Each step compares the state
// before the day with the state after it, so state must be updated last, once all the transitions
// have been read.
SEASON_BOOKS play_booked_season(uint32_t seed) {
    DAY_WORLD w(14, seed);
    WORLD& world = w.world();
    EXPECT_TRUE(w.schedule_2030_season());
    WORLD_DAY day(*w.database);
    SEASON_BOOKS books;
    int32_t state = w.league->league_state;
    int32_t openings = 0;
    bool measured = false;
    for (int32_t i = 0; i < 800; ++i) {
        EXPECT_TRUE(day.simulate_day(false)) << date_to_string(world.current_date, 2).c_str();
        while (is_notice_pending()) clear_pending_notice();
        const int32_t now = w.league->league_state;
        if (now != state && now == LEAGUE_STATE_REGULAR_SEASON) {
            ++openings;
            expect_rosters_legal(w);
            // The second opening ends the run at once, before the later steps could touch the
            // books again.
            if (openings == 2) {
                books.reached_next_opening_day = true;
                break;
            }
        }
        // The books are checked once, on the day the league leaves the regular season, when its
        // games should all be played.
        if (!measured && state == LEAGUE_STATE_REGULAR_SEASON && now != state) {
            // The check returns a fresh set of books with champion 0, so the value held so far is
            // carried across the assignment.
            const int32_t champion = books.champion;
            books = check_regular_season(w);
            books.champion = champion;
            measured = true;
        }
        // The winner is read on the change from playoffs to off-season; without that change
        // champion stays 0 and the test fails.
        if (state == LEAGUE_STATE_PLAYOFFS && now == LEAGUE_STATE_OFFSEASON)
            books.champion = w.league->league_playoffs.winner;
        // Runs on every off-season day, so the record must agree with the awards throughout. The
        // count is overwritten each time, leaving that of the last off-season day.
        if (now == LEAGUE_STATE_OFFSEASON) books.awards_recorded = expect_awards_in_the_season_record(w);
        state = now;
    }
    return books;
}

TEST(SeasonInvariants, AWholeSeasonKeepsItsBooksAndTheSameSeedRepeatsIt) {
    // The first run is tested for substance before the repeat, since two seasons that both ended
    // early could still be equal.
    const SEASON_BOOKS first = play_booked_season(5);
    EXPECT_NE(first.champion, 0);
    EXPECT_TRUE(first.reached_next_opening_day);
    EXPECT_GT(first.awards_recorded, 0) << "no award winner named in the off-season";
    const SEASON_BOOKS again = play_booked_season(5);
    EXPECT_EQ(first.wins, again.wins);
    EXPECT_EQ(first.losses, again.losses);
    EXPECT_EQ(first.champion, again.champion);
    EXPECT_EQ(first.league_ab, again.league_ab);
    EXPECT_EQ(first.league_h, again.league_h);
    EXPECT_EQ(first.league_r, again.league_r);
}

}  // namespace
