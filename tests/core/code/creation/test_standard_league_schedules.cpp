// The shipped schedule files of the standard leagues (data/schedules, written by
// tools/schedules/make_standard_schedules.py): a new world of the major league group takes them, so that
// its seasons have the inter-league games and the division-heavy schedules that the generator cannot give.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <utility>

#include "creation/new_world.h"
#include "creation/standard_leagues.h"
#include "database/database.h"
#include "league_folders.h"
#include "model/league/division.h"
#include "model/league/league.h"
#include "model/league/sub_league.h"
#include "model/world/scheduled_game.h"
#include "model/world/world.h"
#include "model/team/team.h"
#include "mytools/pending_notice.h"
#include "simulation/day/game_model_services.h"
#include "simulation/day/world_day.h"
#include "test_support.h"
#include "zirk/game_random.h"

namespace {

namespace fs = std::filesystem;

// Builds a new world of the major league group on copies of the database and schedules folders,
// then checks the season's schedule and plays into it. The fixture owns the database, while the
// test fills it: the league group is created first, then the world is started, which gives the
// scheduled games that the rest reads. A map from team id to sub-league and division sorts those
// games into inter-league, division and other pairings. The same list of games is read again after
// the simulated days to count those played.
class StandardLeagueSchedules : public league_folders::LEAGUE_FOLDERS {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(LEAGUE_FOLDERS::SetUp());
        install_game_model_services();
        for (const char* folder : {"database", "schedules"})
            fs::copy(test_support::source_folder() + "/data/" + folder,
                     temp.file(std::string("custom/") + folder), fs::copy_options::recursive);
    }
    void TearDown() override {
        // The globals are cleared before the delete, and only where they point at this database,
        // so that no later code follows a pointer to freed memory.
        if (gs_game_database == database) gs_game_database = nullptr;
        if (gs_setup_database == database) gs_setup_database = nullptr;
        if (database != nullptr) database->loaded = 0;
        delete database;
        LEAGUE_FOLDERS::TearDown();
    }
    // Owned by the fixture. It stays null when the test stops before the database is created,
    // which TearDown allows for.
    DATABASE* database = nullptr;
};

// Where each team of the league plays: (sub-league index, division index).
std::map<int32_t, std::pair<int32_t, int32_t>> divisions_of(const LEAGUE& league) {
    std::map<int32_t, std::pair<int32_t, int32_t>> places;
    for (int32_t s = 0; s < league.sub_leagues.get_count(); ++s) {
        const auto* sub_league = league.sub_leagues.get_as<SUB_LEAGUE>(s);
        for (int32_t d = 0; d < sub_league->divisions.get_count(); ++d) {
            const DIVISION* division = sub_league->get_division(d);
            // A team listed in two divisions would keep just its last place, so the map would come
            // out smaller than the sum of the divisions. The test's check for 30 entries relies on
            // this.
            for (int32_t t = 0; t < division->get_team_count(); ++t)
                places[division->get_team_id(t)] = {s, d};
        }
    }
    return places;
}

TEST_F(StandardLeagueSchedules, AMajorGroupWorldPlaysTheShippedSchedules) {
    database = create_new_game_database(11);
    ASSERT_NE(database, nullptr);
    ASSERT_TRUE(create_standard_league_group(*database, STANDARD_MAJOR, true));
    ASSERT_TRUE(start_new_world(*database, false));
    for (const std::string& error : ui.errors) ADD_FAILURE() << error;

    // Every league whose rules the generator cannot follow took a shipped file; the others were generated.
    std::set<std::string> files;
    // The names come from the source folder, not from the copy under custom, so the set holds just
    // what is shipped.
    for (const auto& entry : fs::directory_iterator(test_support::source_folder() + "/data/schedules"))
        files.insert(entry.path().filename().string());
    for (const int32_t id : standard_league_ids(STANDARD_MAJOR)) {
        const LEAGUE* league = database->get_league(id);
        ASSERT_NE(league, nullptr) << id;
        const bool needs_file =
            league->rules_schedule_inter_league != 0 || league->rules_schedule_balanced == 0;
        // The check works in both directions: a league with inter-league games or an unbalanced
        // schedule must name a shipped file, and a league with neither must not name one.
        EXPECT_EQ(files.count(league->schedule_file_1.c_str()), needs_file ? 1u : 0u)
            << id << " " << league->schedule_file_1.c_str();
    }

    const LEAGUE& major = *database->get_league(1);
    const auto places = divisions_of(major);
    ASSERT_EQ(places.size(), 30u);
    std::map<int32_t, int32_t> games_of_team;
    std::map<std::pair<int32_t, int32_t>, int32_t> games_of_pair;
    int32_t inter_league = 0;
    // This reference stays in use after the days are simulated, so the last loop over it sees the
    // played flags that the simulation has set.
    const PTRARRAY& games = database->world->scheduled_games;
    for (int32_t i = 0; i < games.get_count(); ++i) {
        const auto* game = games.get_as<SCHEDULED_GAME>(i);
        if (game == nullptr || game->deleted != 0 || game->league_id != 1 || game->game_type != GT_REGULAR)
            continue;
        // Both clubs must be in the map before the at() calls below, which throw on an unknown id.
        ASSERT_EQ(places.count(game->home_team), 1u);
        ASSERT_EQ(places.count(game->away_team), 1u);
        ++games_of_team[game->home_team];
        ++games_of_team[game->away_team];
        // The smaller id goes first, so both venues share one entry: team 7 at home to team 3 and
        // team 3 at home to team 7 both count under {3, 7}.
        ++games_of_pair[{std::min(game->home_team, game->away_team),
                         std::max(game->home_team, game->away_team)}];
        if (places.at(game->home_team).first != places.at(game->away_team).first) ++inter_league;
    }
    for (const auto& [team, place] : places) EXPECT_EQ(games_of_team[team], 162) << team;
    EXPECT_GT(inter_league, 0);
    // Unbalanced: a division's rivals meet more often than two other clubs of one sub-league.
    int32_t rival_pairs = 0, rival_games = 0, league_pairs = 0, league_games = 0;
    for (const auto& [a, place_a] : places) {
        for (const auto& [b, place_b] : places) {
            // Taking just a < b leaves out a club paired with itself and counts each pair once.
            if (a >= b || place_a.first != place_b.first) continue;
            const auto found = games_of_pair.find({a, b});
            // A pair that does not meet still counts as a pair with 0 games, so the averages cover
            // all pairs and not just those on the schedule.
            const int32_t count = found != games_of_pair.end() ? found->second : 0;
            if (place_a.second == place_b.second) {
                ++rival_pairs;
                rival_games += count;
            } else {
                ++league_pairs;
                league_games += count;
            }
        }
    }
    ASSERT_GT(rival_pairs, 0);
    ASSERT_GT(league_pairs, 0);
    // Compares averages without a division: rivals must meet more than twice as often. With 150
    // games over 10 rival pairs and 140 over 20 other pairs, 150 * 20 = 3000 exceeds 2 * 140 * 10
    // = 2800, as 15 exceeds twice 7.
    EXPECT_GT(rival_games * league_pairs, 2 * league_games * rival_pairs);

    // The first month of the season is played, and every club of the major league keeps a legal roster.
    int32_t first_day = 0;
    for (int32_t i = 0; i < games.get_count(); ++i) {
        const auto* game = games.get_as<SCHEDULED_GAME>(i);
        if (game == nullptr || game->deleted != 0 || game->league_id != 1 || game->game_type != GT_REGULAR) continue;
        // The key orders dates but does not count days. 31 December gives 12 * 32 + 31 = 415
        // within its year, and the next 1 January gives 400 + 33 = 433, so the order holds across
        // the year's end. Adding 32 means the same day of the next month.
        const int32_t day = game->year * 400 + game->month * 32 + game->day;
        if (first_day == 0 || day < first_day) first_day = day;
    }
    ASSERT_GT(first_day, 0);
    const auto today = [&] {
        const CALENDAR_DATE& date = database->world->current_date;
        return date.year * 400 + date.month * 32 + date.day;
    };
    WORLD_DAY day(*database);
    // The cap of 200 steps ends the loop if the date stops moving. A day that stops for a notice
    // uses up a step too, and a stop without a pending notice fails the test.
    for (int32_t step = 0; step < 200 && today() < first_day + 32; ++step) {
        if (!day.simulate_day(false)) {
            ASSERT_TRUE(is_notice_pending()) << "the day driver stopped on day " << step;
            while (is_notice_pending()) clear_pending_notice();
        }
    }
    // Tells a month that was really reached from a loop that ran out of steps.
    ASSERT_GE(today(), first_day + 32);
    int32_t played = 0;
    for (int32_t i = 0; i < games.get_count(); ++i) {
        const auto* game = games.get_as<SCHEDULED_GAME>(i);
        if (game != nullptr && game->deleted == 0 && game->league_id == 1 && game->game_type == GT_REGULAR &&
            game->played != 0)
            ++played;
    }
    // Fifteen games a day on twenty days at least.
    EXPECT_GE(played, 15 * 20);
    for (const auto& [team_id, place] : places) {
        const TEAM* team = database->get_team(team_id);
        ASSERT_NE(team, nullptr);
        EXPECT_GE(team->get_active_roster_count(), 9 + 5) << team->name.c_str();
        EXPECT_FALSE(team->is_active_roster_over_limit()) << team->name.c_str();
    }
}

}  // namespace
