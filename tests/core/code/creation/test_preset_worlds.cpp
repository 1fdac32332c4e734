// The shape of the preset world the build makes ("New 2010 Major League Game") and of new fictional
// leagues: two sub-leagues in the 2010 sizes with the designated hitter in one, 162 games with inter-league
// play, the 2010 clubs' cities in the divisions their longitudes give; a new fictional league's divisions
// filled by geography and its clubs drawn afresh for every new world.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "creation/fictional_league.h"
#include "creation/new_world.h"
#include "creation/team_cities.h"
#include "database/database.h"
#include "database/names_database.h"
#include "league_folders.h"
#include "model/league/division.h"
#include "model/league/league.h"
#include "model/league/sub_league.h"
#include "model/player/player.h"
#include "model/team/team.h"
#include "model/world/nation.h"
#include "model/world/scheduled_game.h"
#include "model/world/world.h"
#include "test_support.h"
#include "zirk/game_random.h"

namespace {

namespace fs = std::filesystem;

const CITY* city_of(const DATABASE& database, const TEAM& team) {
    const NATION* nation = database.find_nation(team.nation_id);
    for (int32_t i = 0; nation != nullptr && i < nation->cities.get_count(); ++i) {
        const CITY* city = nation->cities.get_as<CITY>(i);
        if (city != nullptr && city->city_id == team.city_id) return city;
    }
    return nullptr;
}

// The cities of a division's clubs, sorted.
std::vector<std::string> division_cities(const DATABASE& database, const DIVISION& division) {
    std::vector<std::string> cities;
    for (int32_t t = 0; t < division.get_team_count(); ++t) {
        const TEAM* team = database.get_team(division.get_team_id(t));
        const CITY* city = team != nullptr ? city_of(database, *team) : nullptr;
        cities.emplace_back(city != nullptr ? city->name.c_str() : "?");
    }
    std::sort(cities.begin(), cities.end());
    return cities;
}

// Scratch user folders whose customisable data holds the shipped world data, as an installed program's does.
class PresetFolders : public league_folders::LEAGUE_FOLDERS {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(LEAGUE_FOLDERS::SetUp());
        fs::copy(test_support::source_folder() + "/data/database", temp.file("custom/database"),
                 fs::copy_options::recursive);
    }
};

using PresetWorld = PresetFolders;

TEST_F(PresetWorld, HasTheShapeAndTheCitiesOf2010WithInterLeaguePlay) {
    ASSERT_TRUE(fs::exists(FENWOLD_PRESET_GAME "/world.dat")) << "the build makes the preset world";
    fs::copy(FENWOLD_PRESET_GAME, temp.file("saved/Majors.lg"), fs::copy_options::recursive);
    DATABASE database("Majors.lg");
    ASSERT_TRUE(database.load_database(true)) << testing::PrintToString(ui.box_lines());
    const WORLD& world = *database.world;
    const LEAGUE* top = nullptr;
    for (int32_t i = 0; i < world.leagues.get_count(); ++i) {
        const auto* league = world.leagues.get_as<LEAGUE>(i);
        if (league != nullptr && league->parent_league_id == 0) top = league;
    }
    ASSERT_NE(top, nullptr);
    ASSERT_EQ(top->sub_leagues.get_count(), 2);

    // Each division's clubs by the longitude of their cities: east to west within each sub-league.
    const std::vector<std::string> expected[2][3] = {
        {{"Baltimore", "Boston", "Cleveland", "New York", "Toronto"},
         {"Chicago", "Detroit", "Kansas City", "Minneapolis", "Tampa"},
         {"Anaheim", "Arlington", "Oakland", "Seattle"}},
        {{"Miami", "New York", "Philadelphia", "Pittsburgh", "Washington"},
         {"Atlanta", "Chicago", "Cincinnati", "Houston", "Milwaukee", "St. Louis"},
         {"Denver", "Los Angeles", "Phoenix", "San Diego", "San Francisco"}}};
    const char* const division_names[] = {"Division 1", "Division 2", "Division 3"};
    int32_t with_dh = 0;
    std::map<int32_t, int32_t> sub_league_of;
    for (int32_t s = 0; s < 2; ++s) {
        const auto* sub_league = top->sub_leagues.get_as<SUB_LEAGUE>(s);
        with_dh += sub_league->designated_hitter != 0 ? 1 : 0;
        ASSERT_EQ(sub_league->divisions.get_count(), 3);
        for (int32_t d = 0; d < 3; ++d) {
            const DIVISION* division = sub_league->get_division(d);
            EXPECT_STREQ(division->name.c_str(), division_names[d]);
            EXPECT_EQ(division_cities(database, *division), expected[s][d]) << s << " " << division_names[d];
            for (int32_t t = 0; t < division->get_team_count(); ++t) sub_league_of[division->get_team_id(t)] = s;
        }
    }
    EXPECT_EQ(with_dh, 1);
    EXPECT_NE(top->sub_leagues.get_as<SUB_LEAGUE>(0)->designated_hitter, 0) << "the sub-league of 14 clubs";
    ASSERT_EQ(sub_league_of.size(), 30u);

    std::set<std::string> abbreviations;
    for (const auto& [id, s] : sub_league_of) abbreviations.insert(database.get_team(id)->abbr.c_str());
    EXPECT_EQ(abbreviations.size(), 30u) << "the two clubs of a city are told apart";

    std::map<int32_t, int32_t> games;
    int32_t inter_league = 0;
    for (int32_t i = 0; i < world.scheduled_games.get_count(); ++i) {
        const auto* game = world.scheduled_games.get_as<SCHEDULED_GAME>(i);
        if (game == nullptr || game->deleted != 0 || game->game_type != GT_REGULAR ||
            game->league_id != top->league_id)
            continue;
        ++games[game->home_team];
        ++games[game->away_team];
        if (sub_league_of.at(game->home_team) != sub_league_of.at(game->away_team)) ++inter_league;
    }
    ASSERT_EQ(games.size(), 30u);
    for (const auto& [id, count] : games) EXPECT_EQ(count, 162) << database.get_team(id)->name.c_str();
    EXPECT_GT(inter_league, 100);
    EXPECT_EQ(top->rules_schedule_inter_league, 1);
}

// Every player the preset world shows has the scouting association's report, as a new game's start gives it:
// the report pages and "Ratings Scouted by: ZSB" show his ratings, not "-".
TEST_F(PresetWorld, EveryShownPlayerHasTheAssociationsReport) {
    ASSERT_TRUE(fs::exists(FENWOLD_PRESET_GAME "/world.dat")) << "the build makes the preset world";
    fs::copy(FENWOLD_PRESET_GAME, temp.file("saved/Majors.lg"), fs::copy_options::recursive);
    DATABASE database("Majors.lg");
    ASSERT_TRUE(database.load_database(true)) << testing::PrintToString(ui.box_lines());
    ASSERT_NE(database.world->scouting_system_enabled, 0) << "the ratings come from scouting reports";
    gs_game_database = &database;
    int32_t shown = 0, unscouted = 0, unrated = 0;
    for (int32_t i = 0; i < database.players.get_count(); ++i) {
        PLAYER* player = database.players.get_as<PLAYER>(i);
        if (player == nullptr || player->deleted != 0 || player->retired != 0 || player->hidden != 0) continue;
        ++shown;
        if (database.find_scouting_report(-1, player->id) == nullptr) ++unscouted;
        player->show_ratings_for_team(-1);
        const RATING_SET& ratings = player->ratings.shown_ratings;
        const int32_t main_rating = player->position == 1 ? ratings.pitching_ratings_overall.stuff
                                                          : ratings.batting_ratings_overall.contact;
        if (main_rating == 0) ++unrated;
    }
    gs_game_database = nullptr;
    EXPECT_GT(shown, 4000);
    EXPECT_EQ(unscouted, 0);
    EXPECT_EQ(unrated, 0);
}

// The cities of the league's clubs; each division's clubs within 2,000 miles of each other and the first
// division east of the last in every sub-league (a failure names the draw).
std::multiset<std::string> check_map(const DATABASE& database, const LEAGUE& league, const std::string& draw) {
    std::multiset<std::string> cities;
    for (int32_t s = 0; s < league.sub_leagues.get_count(); ++s) {
        const auto* sub_league = league.sub_leagues.get_as<SUB_LEAGUE>(s);
        std::map<std::string, std::vector<const CITY*>> by_division;
        for (int32_t d = 0; d < sub_league->divisions.get_count(); ++d) {
            const DIVISION* division = sub_league->get_division(d);
            for (int32_t t = 0; t < division->get_team_count(); ++t) {
                const CITY* city = city_of(database, *database.get_team(division->get_team_id(t)));
                EXPECT_NE(city, nullptr) << draw;
                if (city == nullptr) continue;
                cities.insert(city->name.c_str());
                by_division[division->name.c_str()].push_back(city);
            }
        }
        for (const auto& [name, members] : by_division) {
            for (const CITY* a : members)
                for (const CITY* b : members)
                    EXPECT_LE(CITY::get_distance(a, *b), 2000)
                        << draw << " " << name << ": " << a->name.c_str() << " and " << b->name.c_str();
        }
        // The divisions lie from east to west in their order: the first east of the last.
        const std::string east = sub_league->get_division(0)->name.c_str();
        const std::string west = sub_league->get_division(sub_league->divisions.get_count() - 1)->name.c_str();
        double east_westmost = 180.0;
        double west_eastmost = -180.0;
        for (const CITY* city : by_division[east]) east_westmost = std::min(east_westmost, city->longitude);
        for (const CITY* city : by_division[west]) west_eastmost = std::max(west_eastmost, city->longitude);
        EXPECT_FALSE(by_division[east].empty()) << draw;
        EXPECT_GT(east_westmost, west_eastmost) << draw << ": " << east << " lies east of " << west;
    }
    return cities;
}

// New fictional leagues of 30 clubs on a fresh setup database, as the new game page makes them.
class PresetFictionalLeague : public PresetFolders {
protected:
    // The cities of the clubs of a new league made in a new world (seeded when a seed is given), checked
    // for the geography of its divisions.
    std::multiset<std::string> make_league(const LEAGUE_STRUCTURE& structure, std::optional<uint32_t> seed) {
        DATABASE* database = create_new_game_database(seed);
        std::multiset<std::string> cities;
        const int32_t id = create_fictional_league(*database, structure, 0, 1, 0, nullptr);
        const LEAGUE* league = database->get_league(id);
        EXPECT_NE(league, nullptr);
        if (league != nullptr) cities = check_map(*database, *league, seed ? std::to_string(*seed) : "fresh");
        gs_setup_database = nullptr;
        free_names(*database);
        delete database;
        return cities;
    }
};

TEST_F(PresetFictionalLeague, DivisionsFollowTheMapAndEveryNewWorldDrawsItsOwnClubs) {
    const struct {
        LEAGUE_STRUCTURE structure;
        std::optional<uint32_t> first, second;
        bool same;
    } cases[] = {
        {LEAGUE_STRUCTURE::uniform(2, 3, 5), 7u, 8u, false},
        {LEAGUE_STRUCTURE::uniform(1, 3, 10), 7u, 8u, false},
        {LEAGUE_STRUCTURE::uniform(1, 3, 10), std::nullopt, std::nullopt, false},
        {LEAGUE_STRUCTURE::uniform(2, 3, 5), 11u, 11u, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.structure.values[0] << " sub-leagues, seeds "
                                        << (c.first ? std::to_string(*c.first) : "fresh"));
        const std::multiset<std::string> first = make_league(c.structure, c.first);
        const std::multiset<std::string> second = make_league(c.structure, c.second);
        EXPECT_EQ(first.size(), 30u);
        EXPECT_EQ(first == second, c.same);
    }
}

// Many draws of one new league, each from its own seed, as fresh worlds draw: a city far from every other
// drawn city (Honolulu) is drawn now and then and never stays in a division beyond reach of its clubs.
TEST_F(PresetFictionalLeague, EveryDrawKeepsItsDivisionsWithinReach) {
    for (const LEAGUE_STRUCTURE& structure : {LEAGUE_STRUCTURE::uniform(2, 3, 5), LEAGUE_STRUCTURE::uniform(1, 3, 10)}) {
        DATABASE* database = create_new_game_database(1u);
        LEAGUE* league = database->get_league(create_fictional_league(*database, structure, 0, 1, 0, nullptr));
        ASSERT_NE(league, nullptr);
        std::set<std::multiset<std::string>> draws;
        for (uint32_t seed = 1; seed <= 200 && !HasFailure(); ++seed) {
            zirk_srand(seed);
            assign_random_team_cities(league->league_id, *database);
            place_divisions_within_reach(*database, *league);
            draws.insert(check_map(*database, *league,
                                   std::to_string(structure.values[0]) + " sub-leagues, seed " + std::to_string(seed)));
        }
        if (!HasFailure()) {
            EXPECT_GT(draws.size(), 190u) << "each seed draws its own clubs";
        }
        gs_setup_database = nullptr;
        free_names(*database);
        delete database;
    }
}

}  // namespace
