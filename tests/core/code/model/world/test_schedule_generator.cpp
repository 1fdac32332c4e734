// Tests of the schedule generator and of a league's schedule creation and rebuild.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>
#include <tuple>
#include <vector>

#include "model/league/league.h"
#include "model/league/league_records.h"
#include "model/team/team.h"
#include "model/team/team_identity.h"
#include "model/world/schedule_generator.h"
#include "model/world/schedule_store.h"
#include "model/world/scheduled_game.h"
#include "season_world.h"
#include "test_support.h"
#include "zirk/folder.h"
#include "zirk/game_random.h"

namespace {

using season_test::date;
using season_test::SEASON_RECORDS;

// Runs the generator on small leagues in a test world and checks the games it leaves in the
// records. The fixture fixes the random seed, points the custom-data macro at a temporary folder
// and sets today's date. A generator test then shapes a league as a list of sub-leagues, each a
// list of division sizes, runs generate() and reads the games back. Later tests go through the
// world's schedule creation and schedule_rebuild, and the last two check slot reuse and the
// affiliate count without the fixture.
class Generator : public ::testing::Test {
protected:
    void SetUp() override {
        // The generator draws from the shared random source, so a fixed seed makes its schedules
        // repeatable.
        zirk_srand(1234);
        FOLDER custom;
        custom.set_absolute_path(temp.path().c_str());
        define_folder_macro("$MYCUSTDATA", custom);
        // Today lies before the start dates used below, so a start is not moved forward unless a
        // test changes the current date.
        records.w().current_date = date(1, 1, 2030);
    }
    LEAGUE& make_league(const std::vector<std::vector<int32_t>>& shape) {
        LEAGUE& league = records.add_league();
        league.allstar_game = 0;
        records.build_structure(league, shape);
        return league;
    }
    // Games and home games of every team of the league's games of a type.
    std::map<int32_t, std::pair<int32_t, int32_t>> counts(const LEAGUE& league, int16_t type = GT_REGULAR) {
        // Keyed by team id: first counts all games, second the home games. A team without games
        // has no entry, so a loop over the map passes it by.
        std::map<int32_t, std::pair<int32_t, int32_t>> out;
        for (SCHEDULED_GAME* g : records.games_of(league.league_id, type)) {
            ++out[g->home_team].first;
            ++out[g->home_team].second;
            ++out[g->away_team].first;
        }
        return out;
    }
    // Lengths of the runs of consecutive games between the same two teams,
    // as the home team of the first game of the run sees them.
    std::multiset<int32_t> series_lengths(const LEAGUE& league, int32_t team_id) {
        std::vector<std::pair<int32_t, int32_t>> days;  // date key, opponent
        for (SCHEDULED_GAME* g : records.games_of(league.league_id, GT_REGULAR)) {
            if (g->home_team == team_id)
                days.emplace_back(g->year * 10000 + g->month * 100 + g->day, g->away_team);
            if (g->away_team == team_id)
                days.emplace_back(g->year * 10000 + g->month * 100 + g->day, g->home_team);
        }
        // The date key leads each pair, so this sorts by date, as the runs below need: 2 April
        // 2030 becomes 20300402.
        std::sort(days.begin(), days.end());
        std::multiset<int32_t> lengths;
        int32_t run = 0;
        for (size_t i = 0; i < days.size(); ++i) {
            ++run;
            // The last game closes its run, and testing for it first keeps days[i + 1] in range.
            // Only the opponent is compared, so a change of home field or an off day does not end
            // a run: opponents 2 2 2 3 3 give lengths 3 and 2.
            if (i + 1 == days.size() || days[i + 1].second != days[i].second) {
                lengths.insert(run);
                run = 0;
            }
        }
        return lengths;
    }
    test_support::TEMP_FOLDER temp;
    SEASON_RECORDS records;
};

TEST_F(Generator, EvenTeamCountsGiveEveryTeamItsGamesHalfAtHome) {
    LEAGUE& league = make_league({{5, 5, 4}});
    SCHEDULE_GENERATOR2 generator(league.league_id, 161, league.start_date, 3, GT_REGULAR);
    // The odd 161 is raised to 162, so that each team can play 81 home and 81 away games.
    EXPECT_EQ(generator.get_games_per_team(), 162);
    ASSERT_TRUE(generator.generate());
    EXPECT_TRUE(generator.shortfall().empty());
    EXPECT_EQ(generator.get_invalid_index_count(), 0);
    for (const auto& [team, games] : counts(league)) {
        EXPECT_EQ(games.first, 162) << "team " << team;
        EXPECT_EQ(games.second, 81) << "team " << team;
    }
    // 54 series of three games (a series may run on into the next one
    // against the same team only across turns, which the circle avoids).
    const auto lengths = series_lengths(league, 1);
    EXPECT_EQ(lengths.count(3), 54u);
}

TEST_F(Generator, RemaindersBecomeShorterOrLongerSeries) {
    LEAGUE& league = make_league({{4}});
    // 160 games do not divide into series of three: 52 of three and 2 of two make 156 + 4 = 160.
    SCHEDULE_GENERATOR2 generator(league.league_id, 160, league.start_date, 3, GT_REGULAR);
    ASSERT_TRUE(generator.generate());
    for (int32_t team = 1; team <= 4; ++team) {
        EXPECT_EQ(counts(league)[team].first, 160);
    }
    const auto lengths = series_lengths(league, 1);
    EXPECT_EQ(lengths.count(2), 2u);
    EXPECT_EQ(lengths.count(3), 52u);
    // Every team plays every game day.
    std::map<int32_t, int32_t> per_day;
    for (SCHEDULED_GAME* g : records.games_of(league.league_id))
        ++per_day[g->year * 10000 + g->month * 100 + g->day];
    for (const auto& [day, games] : per_day) EXPECT_EQ(games, 2) << day;
}

TEST_F(Generator, OddTeamCountsReportTheirShortfall) {
    LEAGUE& league = make_league({{5, 5, 5}});
    SCHEDULE_GENERATOR2 generator(league.league_id, 162, league.start_date, 3, GT_REGULAR);
    // A shortfall is reported but is no failure: generate() still returns true.
    ASSERT_TRUE(generator.generate());
    ASSERT_EQ(generator.shortfall().size(), 15u);
    std::set<int32_t> totals;
    for (const SCHEDULE_SHORT_TEAM& team : generator.shortfall()) {
        EXPECT_LT(team.games, 162);
        EXPECT_EQ(team.games, counts(league)[team.team_id].first);
        totals.insert(team.games);
    }
    // With 15 teams one rests in each turn. 162 games are 54 turns of three, and 54 / 15 = 3.6
    // rests a team, so 3 or 4 rests leave 153 or 150 games.
    EXPECT_GE(*totals.begin(), 150);
    EXPECT_LE(*totals.rbegin(), 153);
}

TEST_F(Generator, SpringTrainingAddsOneGameTurnsWithoutABreak) {
    LEAGUE& league = make_league({{4}});
    league.allstar_game = 1;
    records.add_game(league.league_id, 1, 2, date(1, 5, 2030));  // a regular game stays
    // Copied beforehand, because a spring schedule must leave the league's All-Star date as it was
    // even with the All-Star game switched on.
    const CALENDAR_DATE allstar = league.allstar_date;
    SCHEDULE_GENERATOR2 generator(league.league_id, 24, date(1, 3, 2030), 1, GT_SPRING);
    ASSERT_TRUE(generator.generate());
    EXPECT_EQ(records.games_of(league.league_id, GT_REGULAR).size(), 1u);
    // 4 teams with 24 games each share 24 * 4 / 2 = 48 games.
    EXPECT_EQ(records.games_of(league.league_id, GT_SPRING).size(), 48u);
    EXPECT_TRUE(league.allstar_date.is_same_day(allstar));
    std::set<int32_t> days;
    for (SCHEDULED_GAME* g : records.games_of(league.league_id, GT_SPRING))
        days.insert(g->month * 100 + g->day);
    // 24 one-game turns with an off day after each twelve.
    EXPECT_EQ(days.size(), 24u);
    EXPECT_EQ(*days.begin(), 301);
}

TEST_F(Generator, AllStarBreakAndStartNotBeforeToday) {
    LEAGUE& league = make_league({{4}});
    league.allstar_game = 1;
    // Today is later than the requested 1 April, so the schedule has to start today.
    records.w().current_date = date(3, 4, 2030);
    SCHEDULE_GENERATOR2 generator(league.league_id, 24, date(1, 4, 2030), 3, GT_REGULAR);
    ASSERT_TRUE(generator.generate());
    std::set<int32_t> days;
    for (SCHEDULED_GAME* g : records.games_of(league.league_id)) days.insert(g->month * 100 + g->day);
    EXPECT_EQ(*days.begin(), 403);
    // Start 3 April; after 4 turns of 3 games the running day is 15 April
    // (past the target of 3 + 11 = 14 April): All-Star game on the 16th,
    // games again from the 18th.
    EXPECT_TRUE(league.allstar_date.is_same_day(date(16, 4, 2030)));
    EXPECT_EQ(days.count(415), 0u);
    EXPECT_EQ(days.count(416), 0u);
    EXPECT_EQ(days.count(417), 0u);
    EXPECT_EQ(days.count(418), 1u);
}

TEST_F(Generator, SameSeedSameSchedule) {
    LEAGUE& league = make_league({{3, 3}, {4}});
    auto run = [&]() {
        // Seeding inside the lambda puts both runs at the same random state.
        zirk_srand(99);
        SCHEDULE_GENERATOR2 generator(league.league_id, 40, league.start_date, 3, GT_REGULAR);
        generator.generate();
        std::vector<std::tuple<int32_t, int32_t, int32_t, int32_t>> out;
        for (SCHEDULED_GAME* g : records.games_of(league.league_id)) {
            out.emplace_back(g->month * 100 + g->day, g->home_team, g->away_team, g->time);
        }
        std::sort(out.begin(), out.end());
        return out;
    };
    const auto first = run();
    // This also shows that the second run replaces the first one's games: if they stayed, the list
    // would be twice as long.
    EXPECT_EQ(run(), first);
    // Teams meet only teams of their own sub-league.
    for (const auto& [day, home, away, time] : first) EXPECT_EQ(home <= 6, away <= 6);
}

TEST_F(Generator, EmptyLeaguesGenerateNothing) {
    LEAGUE& league = make_league({{2}, {}});
    SCHEDULE_GENERATOR2 generator(league.league_id, 10, league.start_date, 2, GT_REGULAR);
    // With an empty second sub-league no games are made, not even for the two teams of the first,
    // and that counts as success. An unknown league id, as below, gives false.
    EXPECT_TRUE(generator.generate());
    EXPECT_TRUE(records.games_of(league.league_id).empty());
    SCHEDULE_GENERATOR2 missing(77, 10, league.start_date, 2, GT_REGULAR);
    EXPECT_FALSE(missing.generate());
}

TEST_F(Generator, CreationAndRebuild) {
    LEAGUE& league = make_league({{4}});
    league.allstar_game = 0;
    league.rules_schedule_games_per_team = 12;
    const int32_t id = league.league_id;
    records.add_game(id, 1, 2, date(10, 4, 2030));
    records.add_game(id, 3, 4, date(1, 10, 2030), GT_PLAYOFF);

    // A matching file that does not import: the generator makes the
    // schedule and the dates stay.
    std::filesystem::create_directories(temp.file("schedules"));
    // The file name starts with the league's own schedule key so that it matches, while the lone
    // opening tag holds no games to import.
    ASSERT_TRUE(test_support::write_file(
        temp.file("schedules/" + std::string(league.get_schedule_key(-1).c_str()) + "x.lsdl"), "<SCHEDULE>"));
    league.preferred_start_date = date(5, 4, 2030);
    WORLD& world = records.w();
    ASSERT_TRUE(world.create_league_schedule(id, 12, league.start_date, 3, true, false, GT_REGULAR, false));
    EXPECT_TRUE(league.start_date.is_same_day(date(1, 4, 2030)));
    EXPECT_TRUE(league.preferred_start_date.is_same_day(date(5, 4, 2030)));
    EXPECT_EQ(records.games_of(id, GT_PLAYOFF).size(), 0u);
    // 12 games for each of 4 teams make 12 * 4 / 2 = 24. The regular game added above would be a
    // 25th, so creation has cleared it.
    EXPECT_EQ(records.games_of(id, GT_REGULAR).size(), 24u);
    // The season's calendar was planned.
    bool opening_day = false;
    for (int32_t i = 0; i < world.league_events.get_count(); ++i) {
        auto* e = world.league_events.get_as<LEAGUE_EVENT>(i);
        opening_day = opening_day || (e->type == 12 && e->deleted == 0);
    }
    EXPECT_TRUE(opening_day);

    // The schedule editor's refusal keeps the games.
    const auto before = records.games_of(id);
    EXPECT_FALSE(world.create_league_schedule(id, 12, league.start_date, 3, true, true, GT_REGULAR, true));
    // The lists hold pointers, so equality means the very same records in the same order, not just
    // equal games.
    EXPECT_EQ(records.games_of(id), before);

    // A rebuild is refused once a game was played, of any kind.
    records.add_game(id, 1, 2, date(1, 3, 2030), GT_EXHIBITION).played = 1;
    schedule_rebuild(id);
    // The earlier list was taken over all game types, but only regular games existed then, so it
    // can be compared with the regular games alone.
    EXPECT_EQ(records.games_of(id, GT_REGULAR), before);
}

TEST(ScheduleSlots, ARunOfAdditionsTakesTheSlotsSingleAdditionsTake) {
    PTRARRAY single;
    PTRARRAY run;
    for (PTRARRAY* list : {&single, &run}) {
        list->set_element_destructor([](void* g) { delete static_cast<SCHEDULED_GAME*>(g); });
        for (int32_t i = 0; i < 8; ++i) {
            auto* game = new SCHEDULED_GAME;
            game->deleted = i % 3 == 1 ? 1 : 0;  // slots 1, 4 and 7 are free
            list->add(game);
        }
    }
    int32_t search_from = 0;
    for (int32_t i = 0; i < 5; ++i) {
        auto* a = new SCHEDULED_GAME;
        auto* b = new SCHEDULED_GAME;
        ASSERT_TRUE(add_scheduled_game(single, a));
        ASSERT_TRUE(add_scheduled_game(run, b, search_from));
        // Both lists hand out ids 2, 5 and 8 for the free slots, then 9 and 10 for games appended
        // at the end.
        EXPECT_EQ(a->game_id, b->game_id);
    }
    EXPECT_EQ(run.get_count(), 10);
}

TEST(TeamAffiliates, CountsTheFilledSlots) {
    TEAM team;
    team.affiliates[0] = 12;
    // Slot 1 stays empty between the two filled ones, so a count that stopped at the first gap
    // would give 1.
    team.affiliates[2] = 7;
    EXPECT_EQ(count_affiliates(team), 2);
}

}  // namespace
