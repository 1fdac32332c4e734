// A whole season of a 28-team league driven day by day: a generated schedule, seeded results, the standings
// after every day, the All-Star game, tie-breakers, the playoffs to one champion and the off-season calendar.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <tuple>
#include <vector>

#include "model/league/league.h"
#include "model/league/league_records.h"
#include "model/team/team.h"
#include "model/world/scheduled_game.h"
#include "mytools/random_draws.h"
#include "season_world.h"
#include "test_support.h"
#include "zirk/folder.h"
#include "zirk/game_random.h"

namespace {

using season_test::date;
using season_test::SEASON_RECORDS;

// What one run of a season leaves to compare.
struct SEASON_OUTCOME {
    // Filled right after the schedule is generated and before any day is played, so games added
    // later for tie-breakers or playoffs are not part of it.
    std::vector<std::tuple<int32_t, int32_t, int32_t, int32_t>> schedule;  // day, home, away, type
    std::vector<std::tuple<int32_t, int32_t, int32_t>> records;            // team, wins, losses
    int32_t champion = 0;
    // Member by member and in order: the same games listed in another sequence already count as a
    // different season.
    bool operator==(const SEASON_OUTCOME&) const = default;
};

// The date as one number, 15 July 2030 becoming 20300715, so that a day can be compared as an
// integer.
int32_t day_key(const SCHEDULED_GAME& g) { return g.year * 10000 + g.month * 100 + g.day; }

// The day driver's part that this test plays: a game's result as the game's
// result recording would book it.
void book_result(LEAGUE& league, SEASON_RECORDS& records, SCHEDULED_GAME& game) {
    // The day loop and the completeness check both go by this mark; a game left unmarked would
    // keep the regular season open.
    game.played = 1;
    // Each side scores 0 to 9 runs. Index 1 is the home team and index 0 the away team, here and
    // in the standings check.
    game.runs1 = static_cast<uint8_t>(random_1_to_n(10) - 1);
    game.runs0 = static_cast<uint8_t>(random_1_to_n(10) - 1);
    // A game may not end level, since the comparison below would hand each tie to the away team. A
    // coin flip adds the deciding run: 4-4 becomes 5-4 or 4-5.
    if (game.runs0 == game.runs1) ++(random_coin_flip() ? game.runs0 : game.runs1);
    const bool home_won = game.runs1 > game.runs0;
    const int32_t winner = home_won ? game.home_team : game.away_team;
    const int32_t loser = home_won ? game.away_team : game.home_team;
    // Only regular games touch the teams' records. A playoff result goes to the league's series
    // and an All-Star result to the league itself, so neither disturbs the 162-game count.
    if (game.game_type == GT_REGULAR) {
        for (int32_t id : {winner, loser}) {
            TEAM& team = *records.team(id);
            ++team.g;
            if (id == winner) {
                ++team.w;
            } else {
                ++team.l;
            }
            // The cast avoids an integer division that would cut the result to 0 or 1. The game
            // was counted just above, so the divisor is at least 1.
            team.pct = static_cast<double>(team.w) / team.g;
        }
    } else if (game.game_type == GT_PLAYOFF) {
        EXPECT_TRUE(league.record_playoff_result(winner, loser));
    } else if (game.game_type == GT_ALLSTAR) {
        league.record_allstar_result(winner);
    }
}

// Tie-breakers are regular games too, so adding one makes the season incomplete again until it is
// played. A league without regular games counts as complete.
bool regular_season_complete(const SEASON_RECORDS& records, int32_t league_id) {
    for (SCHEDULED_GAME* g : records.games_of(league_id, GT_REGULAR)) {
        if (g->played == 0) return false;
    }
    return true;
}

// The standings checked against a count of the played games: wins, losses
// and, within each division, games behind the best win-loss difference.
void check_standings(const LEAGUE& league, const SEASON_RECORDS& records) {
    // Looking up a missing team inserts 0-0, so a team that has not played yet is compared with
    // zero wins and losses.
    std::map<int32_t, std::pair<int32_t, int32_t>> counted;
    for (SCHEDULED_GAME* g : records.games_of(league.league_id, GT_REGULAR)) {
        if (g->played == 0) continue;
        const bool home_won = g->runs1 > g->runs0;
        ++(home_won ? counted[g->home_team].first : counted[g->away_team].first);
        ++(home_won ? counted[g->away_team].second : counted[g->home_team].second);
    }
    for (int32_t s = 0; s < league.sub_leagues.get_count(); ++s) {
        for (int32_t d = 0; d < league.get_sub_league(s)->divisions.get_count(); ++d) {
            PTRARRAY teams;
            league.get_division_teams(teams, s, d);
            // Lower than any win-loss difference a season of this length can give, so the first
            // team of the division replaces it.
            int32_t best = -1000;
            for (int32_t i = 0; i < teams.get_count(); ++i) {
                const TEAM& t = *teams.get_as<TEAM>(i);
                // A failed ASSERT leaves only this helper, not the season run that called it; the
                // test itself looks for failures after the first run.
                ASSERT_EQ(t.w, counted[t.team_id].first) << "team " << t.team_id;
                ASSERT_EQ(t.l, counted[t.team_id].second) << "team " << t.team_id;
                best = std::max(best, t.w - t.l);
            }
            // A second pass is needed because games behind are measured from the division's best
            // difference, known only once all its teams have been read.
            for (int32_t i = 0; i < teams.get_count(); ++i) {
                const TEAM& t = *teams.get_as<TEAM>(i);
                if (t.g == 0) continue;
                // Example: the leader at 86-76 has a difference of 10, a team at 80-82 has -2, so
                // it is (10 + 2) / 2 = 6 games behind. Dividing by 2.0 keeps the half games.
                ASSERT_DOUBLE_EQ(t.gb, (best - (t.w - t.l)) / 2.0) << "team " << t.team_id;
            }
        }
    }
}

// Builds its own world, folder and random sequence on each call, so two calls with one seed can be
// compared. Its EXPECT checks record failures without stopping the run.
SEASON_OUTCOME run_season(uint32_t seed) {
    // An empty schedule folder: the generator makes the season.
    test_support::TEMP_FOLDER custom_data;
    FOLDER custom;
    custom.set_absolute_path(custom_data.path().c_str());
    define_folder_macro("$MYCUSTDATA", custom);
    // Seeded before the league is built and scheduled, so that schedule and results both draw from
    // the same starting point.
    zirk_srand(seed);
    SEASON_RECORDS records;
    WORLD& world = records.w();
    world.current_date = date(1, 1, 2030);
    LEAGUE& league = records.add_league("Fenwold League");
    // Two sub-leagues of 5 + 5 + 4 teams make the 28 teams, whose ids 1 to 28 the collection of
    // the records at the end relies on.
    records.build_structure(league, {{5, 5, 4}, {5, 5, 4}});
    league.league_playoffs.play_off_mode = 1;
    league.setup_playoff_structure();
    // Three division winners and one wild card in each sub-league give the 8 qualifiers expected
    // after the playoffs.
    EXPECT_EQ(league.league_playoffs.num_wild_cards, 1);
    league.allstar_game = 1;
    league.stats_detail = 1;
    league.rules_spring_training = 0;
    league.allstar_date = date(15, 7, 2030);
    const int32_t id = league.league_id;
    EXPECT_TRUE(world.create_league_schedule(id, 162, league.start_date, 3, true, false, GT_REGULAR, false));

    SEASON_OUTCOME outcome;
    for (SCHEDULED_GAME* g : records.games_of(id)) {
        outcome.schedule.emplace_back(day_key(*g), g->home_team, g->away_team, g->game_type);
    }
    std::set<int32_t> qualifiers;
    bool offseason_planned = false;
    // The bound of 400 days, from 1 January 2030 into the next year, ends a run whose playoffs
    // never finish; the check for a champion after the loop then fails.
    for (int32_t day = 0; day < 400 && league.league_playoffs.winner == 0; ++day) {
        // The day's games, then the standings.
        for (SCHEDULED_GAME* g : records.games_of(id)) {
            // The list is fetched anew each day, so games the league adds during the season or the
            // playoffs are played when their date comes.
            if (g->played == 0 && g->get_date().is_same_day(world.current_date))
                book_result(league, records, *g);
        }
        // Updated once after all games of the day, because one result can change the games behind
        // of a whole division.
        league.update_standings();
        check_standings(league, records);
        // The next day: its events, then the playoff steps and the clinch marks.
        world.current_date.add_days(1);
        for (int32_t i = 0; i < world.league_events.get_count(); ++i) {
            auto* e = world.league_events.get_as<LEAGUE_EVENT>(i);
            // An event is handled on its own day and then marked over, so it is not handled twice.
            if (e->deleted != 0 || e->event_over != 0 || !e->start_date.is_same_day(world.current_date))
                continue;
            if (e->type == 12) league.league_state = 2;
            if (e->type == 14) {
                league.select_allstars(true);
                // The date moves on by a year after the selection, from 15 July 2030 to 15 July
                // 2031, and must still be set at the end.
                league.allstar_date.set_year(league.allstar_date.year + 1);
            }
            e->event_over = 1;
        }
        if (league.league_state == 0) league.league_state = 2;
        // The order matters: the playoffs are tried only when no regular game is open. If the
        // setup returns false, the league stays in state 2 and the question is asked again the
        // next day.
        if (league.league_state == 2 && regular_season_complete(records, id) && league.setup_playoffs()) {
            world.add_league_event(world.current_date, 15, id, "2030 PLAYOFFS BEGIN");
            league.league_state = 3;
            for (int32_t i = 0; i < league.playoff_fixtures.get_count(); ++i) {
                const PLAYOFF_FIXTURE* f = league.playoff_fixtures.get_as<PLAYOFF_FIXTURE>(i);
                qualifiers.insert(f->team_id0);
                qualifiers.insert(f->team_id1);
            }
        } else if (league.league_state == 3) {
            // Being the other branch, this is not reached on the day the playoffs are set up; the
            // first advance comes a day later.
            league.advance_playoffs();
        }
        if (league.league_state == 2) league.update_clinch_marks();
    }
    EXPECT_NE(league.league_playoffs.winner, 0);
    // The set drops repeated ids, so a size of 8 means eight different teams were paired.
    EXPECT_EQ(qualifiers.size(), 8u);
    EXPECT_EQ(qualifiers.count(league.league_playoffs.winner), 1u);

    // Every team played 162 regular-season games besides its tie-breakers.
    std::map<int32_t, int32_t> games;
    for (SCHEDULED_GAME* g : records.games_of(id, GT_REGULAR)) {
        // Games the league added itself are left out, since a tie-breaker would lift its two teams
        // to 163.
        if (g->added_by_league != 0) continue;
        ++games[g->home_team];
        ++games[g->away_team];
    }
    EXPECT_EQ(games.size(), 28u);
    for (const auto& [team, count] : games) EXPECT_EQ(count, 162) << "team " << team;

    // The off-season follows, with next year's start.
    for (int32_t i = 0; i < world.league_events.get_count(); ++i) {
        auto* e = world.league_events.get_as<LEAGUE_EVENT>(i);
        if (e->deleted == 0 && e->type == 16) offseason_planned = true;
        // Next year's event of type 12 must fall on the start date the league itself has moved on
        // to; the two are stored separately.
        if (e->deleted == 0 && e->type == 12 && e->start_date.year == 2031) {
            EXPECT_TRUE(e->start_date.is_same_day(league.start_date));
        }
    }
    EXPECT_TRUE(offseason_planned);
    EXPECT_EQ(league.start_date.year, 2031);
    EXPECT_TRUE(league.allstar_date.is_set());

    for (int32_t t = 1; t <= 28; ++t) {
        const TEAM& team = *records.team(t);
        outcome.records.emplace_back(t, team.w, team.l);
    }
    outcome.champion = league.league_playoffs.winner;
    return outcome;
}

TEST(SeasonRun, A28TeamLeagueFromScheduleToChampion) {
    const SEASON_OUTCOME first = run_season(2030);
    // With a failure in the first run a second season would only repeat the messages, so the
    // comparison is skipped.
    if (::testing::Test::HasFailure()) return;
    // The same seed gives the same season.
    EXPECT_EQ(run_season(2030), first);
}

}  // namespace
