// The standard leagues built from the shipped table into a world under construction that holds the
// shipped nations and cities: fixed ids, parents and affiliates, rules, playoff fields, removal.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <tuple>

#include "creation/standard_leagues.h"
#include "creation/team_colours.h"
#include "creation/team_cities.h"
#include "database/world_text_database.h"
#include "database/database.h"
#include "model/league/league.h"
#include "model/league/sub_league.h"
#include "model/team/team.h"
#include "model/world/scheduled_game.h"
#include "model/world/world.h"
#include "mytools/ui_services.h"
#include "recording_ui.h"
#include "simulation/day/game_model_services.h"
#include "test_support.h"
#include "zirk/game_random.h"

namespace {

namespace fs = std::filesystem;

// Builds standard league groups into a bare database that holds nations and cities but no leagues,
// then checks the links, cities, rules, dates and playoff settings they receive. Each test starts
// from the same seed and the same start year, 2010. Messages raised during a build land in the
// recording UI, so an empty list of boxes means that the build had nothing to report. The helpers
// look leagues and clubs up again on each call, which lets a test remove a group, build it anew
// and read the new records.
class StandardLeagues : public ::testing::Test {
protected:
    void SetUp() override {
        install_game_model_services();
        // A fixed seed makes the random draws of a build repeat from run to run.
        zirk_srand(5);
        fs::copy(test_support::source_folder() + "/data/database", aliases.temp.file("database"),
                 fs::copy_options::recursive);
        database = std::make_unique<DATABASE>("default.lg");
        database->world = new WORLD;
        database->world->world_start_year = 2010;
        // The arguments are month, year and day.
        database->world->current_date.set_date(1, 2010, 1);
        ASSERT_TRUE(load_nations_txt(*database->world));
        ASSERT_TRUE(load_cities_txt(*database->world));
        saved_setup = gs_setup_database;
        gs_setup_database = database.get();
        // Installed after the nations and cities are loaded, so the recorded boxes belong to what
        // the test itself does.
        install_ui_services(&ui);
    }
    // The UI services are detached while the recorder still exists, and the global setup database
    // is put back before the one it points at is freed.
    void TearDown() override {
        install_ui_services(nullptr);
        gs_setup_database = saved_setup;
        database.reset();
    }
    LEAGUE* league(int32_t id) { return database->get_league(id); }
    // A missing league gives an empty list, so a loop over the result checks nothing in that case.
    // Tests that depend on the clubs being there compare the size as well.
    std::vector<TEAM*> teams_of(int32_t id) {
        LEAGUE* found = league(id);
        return found != nullptr ? league_teams(*database, *found) : std::vector<TEAM*>{};
    }
    // Matches the whole name exactly, so "Peoria (SEA)" and "Peoria (SD)" are different clubs.
    // Gives null when the league or the name is not found.
    TEAM* club(int32_t league_id, const char* name) {
        for (TEAM* team : teams_of(league_id)) {
            if (std::string(team->name.c_str()) == name) return team;
        }
        return nullptr;
    }
    int32_t nation(const char* name) { return database->get_nation_id(name); }

    test_support::CUSTOM_DATA_ALIASES aliases;
    test_support::RECORDING_UI ui;
    std::unique_ptr<DATABASE> database;
    DATABASE* saved_setup = nullptr;
};

TEST_F(StandardLeagues, TheMajorGroupLinksEveryMinorClubToItsParent) {
    ASSERT_TRUE(create_standard_league_group(*database, STANDARD_MAJOR, true));
    EXPECT_TRUE(ui.boxes.empty());
    // The order matters as well as the ids: the loop below compares each id with the league at the
    // same index of the world's list.
    const std::vector<int32_t> ids = {1, 10, 11, 20, 21, 22, 30, 31, 32, 33, 34, 40, 41, 50, 51, 52, 53};
    ASSERT_EQ(database->world->leagues.get_count(), 17);
    for (size_t i = 0; i < ids.size(); ++i)
        EXPECT_EQ(database->world->leagues.get_as<LEAGUE>(i)->league_id, ids[i]);
    EXPECT_EQ(teams_of(1).size(), 30u);
    int32_t minor_clubs = 0;
    for (const int32_t id : ids) {
        if (id == 1) continue;
        EXPECT_EQ(league(id)->parent_league_id, 1) << id;
        for (TEAM* team : teams_of(id)) {
            ++minor_clubs;
            SCOPED_TRACE(team->name.c_str());
            ASSERT_GT(team->parent_team_id, 0);
            const TEAM* parent = database->get_team(team->parent_team_id);
            ASSERT_NE(parent, nullptr);
            EXPECT_EQ(parent->league_id, 1);
            bool listed = false;
            // The link is kept on both sides, so it is checked on both: the minor club names its
            // parent, and the parent's affiliates must contain the club.
            for (const int32_t affiliate : parent->affiliates) listed = listed || affiliate == team->team_id;
            EXPECT_TRUE(listed);
        }
    }
    // 186 clubs over 30 parents make six each with six left over, so the number of affiliates
    // cannot be the same for all parents.
    EXPECT_EQ(minor_clubs, 186);
    const int32_t canada = nation("Canada");
    // Without this check an unknown nation, id 0, would equal the id of a club whose nation was
    // not found either, and the comparisons below would pass.
    ASSERT_NE(canada, 0);
    EXPECT_EQ(club(1, "Toronto")->nation_id, canada);
    EXPECT_NE(club(1, "Toronto")->city_id, 0);
    EXPECT_EQ(club(41, "Vancouver")->nation_id, canada);
    EXPECT_EQ(club(1, "Boston")->nation_id, nation("The United States"));
    // Two clubs of one abbreviation and one city text each, told apart by their ids.
    for (const auto& [league_id, first, second] : {std::tuple{51, "Peoria (SEA)", "Peoria (SD)"},
                                                   std::tuple{52, "Sarasota (CIN)", "Sarasota (BAL)"}}) {
        const TEAM* a = club(league_id, first);
        const TEAM* b = club(league_id, second);
        ASSERT_NE(a, nullptr);
        ASSERT_NE(b, nullptr);
        EXPECT_NE(a->team_id, b->team_id);
        EXPECT_STREQ(a->abbr.c_str(), b->abbr.c_str());
        EXPECT_EQ(a->city_id, b->city_id);
    }
    // Minor clubs share the city of a major club.
    EXPECT_EQ(club(33, "Lake County")->city_id, club(1, "Cleveland")->city_id);
    EXPECT_EQ(club(40, "Staten Island")->city_id, club(1, "New York (A)")->city_id);
    // Rules out that the Cleveland comparison above held just because neither club had found a
    // city.
    EXPECT_NE(club(1, "Cleveland")->city_id, 0);
    // Every major club wears the colours of the club it stands for; a minor club's are still to be chosen.
    for (const TEAM* team : teams_of(1)) {
        SCOPED_TRACE(team->nickname.c_str());
        // 1, 2 and 0 together are the colours of a club for which none have been chosen yet. A
        // single match is allowed, so the whole triple is tested.
        EXPECT_FALSE(team->background_color == 1 && team->secondary_color == 2 && team->text_color == 0);
    }
    const struct {
        const char* club;
        const char* background;
        const char* second;
        const char* text;
    } colours[] = {{"Baltimore", "ORANGE_1", "BLACK", "WHITE"},
                   {"Detroit", "BLUE_2", "WHITE", "ORANGE_1"},
                   {"San Diego", "BLUE_2", "BLACK", "GOLD_1"}};
    // Adds the common prefix, so "ORANGE_1" is looked up as "TEAM_COLOR_ORANGE_1".
    const auto named = [](const char* name) { return get_team_color((std::string("TEAM_COLOR_") + name).c_str()); };
    for (const auto& c : colours) {
        SCOPED_TRACE(c.club);
        EXPECT_EQ(club(1, c.club)->background_color, named(c.background));
        EXPECT_EQ(club(1, c.club)->secondary_color, named(c.second));
        EXPECT_EQ(club(1, c.club)->text_color, named(c.text));
    }
    EXPECT_EQ(club(10, "Buffalo")->background_color, 1);
}

TEST_F(StandardLeagues, EveryClubOfEveryGroupFindsItsCity) {
    for (const STANDARD_LEAGUE_GROUP group :
         {STANDARD_MAJOR, STANDARD_JAPAN, STANDARD_KOREA, STANDARD_TAIWAN, STANDARD_CUBA, STANDARD_MEXICO,
          STANDARD_DOMINICAN_WINTER, STANDARD_MEXICAN_WINTER, STANDARD_PUERTO_RICAN_WINTER,
          STANDARD_VENEZUELAN_WINTER, STANDARD_FALL}) {
        ASSERT_TRUE(create_standard_league_group(*database, group, true)) << group;
    }
    // The major group alone brings 30 + 186 = 216 clubs, so passing 300 needs clubs of the other
    // groups too. It also keeps the loop below from passing on an empty list.
    ASSERT_GT(database->teams.get_count(), 300);
    for (int32_t i = 0; i < database->teams.get_count(); ++i) {
        const TEAM* team = database->teams.get_as<TEAM>(i);
        EXPECT_NE(team->nation_id, 0) << team->name.c_str();
        EXPECT_NE(team->city_id, 0) << team->name.c_str() << " of league " << team->league_id;
    }
}

TEST_F(StandardLeagues, PlayoffFieldsFollowEachStructure) {
    // The cast relies on the group values running from 0 to STANDARD_GROUPS - 1 without a gap.
    for (int32_t group = 0; group < STANDARD_GROUPS; ++group)
        ASSERT_TRUE(create_standard_league_group(*database, static_cast<STANDARD_LEAGUE_GROUP>(group), true));
    struct CASE {
        int32_t league;
        int16_t mode, wild_cards, rounds;
        uint8_t split;
    };
    // Each row reads league, mode, wild cards, rounds, split season: {10, 1, 1, 2, 0} is league 10
    // in mode 1 with one wild card, two rounds and an undivided season.
    const CASE cases[] = {
        {1, 1, 1, 3, 0},  {10, 1, 1, 2, 0}, {11, 0, 0, 2, 0}, {20, 0, 0, 1, 0},
        {21, 0, 0, 1, 1}, {22, 0, 0, 1, 1}, {30, 0, 0, 1, 1}, {31, 0, 0, 1, 1},
        {32, 0, 0, 1, 1}, {33, 0, 0, 1, 1}, {34, 0, 0, 1, 1}, {40, 1, 1, 2, 0},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.league);
        const LEAGUE_PLAYOFFS& p = league(c.league)->league_playoffs;
        EXPECT_EQ(p.play_off_mode, c.mode);
        EXPECT_EQ(p.num_wild_cards, c.wild_cards);
        EXPECT_EQ(p.max_round, c.rounds);
        EXPECT_EQ(p.split_season, c.split);
    }
    // The mode alone of the rookie and single leagues.
    for (const auto& [id, mode] : std::map<int32_t, int16_t>{
             {51, 1}, {52, 1}, {41, 0}, {50, 0}, {53, 0}, {7, 1}, {6, 0}, {5, 1}, {4, 1}, {2, 0}}) {
        EXPECT_EQ(league(id)->league_playoffs.play_off_mode, mode) << id;
    }
    // League 53 has no row in the full table, so its split season is checked here by itself.
    EXPECT_EQ(league(53)->league_playoffs.split_season, 1);
}

TEST_F(StandardLeagues, TheLeaguesOfTheirOwnTakeTheirRulesWithoutAnyMessage) {
    for (const STANDARD_LEAGUE_GROUP group :
         {STANDARD_KOREA, STANDARD_TAIWAN, STANDARD_CUBA, STANDARD_MEXICO, STANDARD_DOMINICAN_WINTER,
          STANDARD_MEXICAN_WINTER, STANDARD_PUERTO_RICAN_WINTER, STANDARD_VENEZUELAN_WINTER}) {
        ASSERT_TRUE(create_standard_league_group(*database, group, true));
    }
    EXPECT_TRUE(ui.boxes.empty());
    for (const int32_t id : {4, 5, 6, 7, 61, 62, 63, 64}) {
        SCOPED_TRACE(id);
        EXPECT_EQ(league(id)->parent_league_id, 0);
        for (const TEAM* team : teams_of(id)) EXPECT_EQ(team->parent_team_id, 0);
    }
    EXPECT_EQ(league(5)->rules_amateur_draft_rounds, 6);
    // The number of rounds is held both as a league rule and in the draft object, and the two must
    // agree.
    EXPECT_EQ(league(5)->amateur_draft.rounds, 6);
    EXPECT_EQ(league(5)->draft_generated_rounds, 7);
    EXPECT_EQ(league(4)->draft_generated_rounds, 11);
    // The Cuban season runs into the next year.
    EXPECT_EQ(league(7)->trade_deadline_date.year, 2011);
    EXPECT_EQ(league(7)->trade_deadline_date.month, 1);
    EXPECT_EQ(league(7)->preferred_start_date.year, 2010);
    EXPECT_EQ(league(61)->trade_deadline_date.month, 12);
    EXPECT_EQ(teams_of(63).size(), 8u);
    EXPECT_EQ(teams_of(7).size(), 16u);
}

TEST_F(StandardLeagues, ANegativeStartYearDatesToYearZero) {
    // Just the start year is changed and the current date stays in 2010, so a year of 0 below
    // shows that the dates follow the start year and are raised to 0 when it is negative.
    database->world->world_start_year = -3;
    ASSERT_TRUE(create_standard_league_group(*database, STANDARD_CUBA, true));
    ASSERT_TRUE(create_standard_league_group(*database, STANDARD_MAJOR, true));
    for (const int32_t id : {7, 1, 10}) {
        SCOPED_TRACE(id);
        EXPECT_EQ(league(id)->preferred_start_date.year, 0);
    }
    // The next year of -3 is -2, still before year 0.
    EXPECT_EQ(league(7)->trade_deadline_date.year, 0);
    EXPECT_EQ(league(1)->draft_date.year, 0);
}

TEST_F(StandardLeagues, TheJapaneseFarmClubsFindTheirParentsOnlyAfterTheTopLeague) {
    ASSERT_TRUE(create_preset_league(*database, 12));
    // Building the farm league alone succeeds but raises twelve messages, and its clubs are left
    // without a parent.
    EXPECT_EQ(ui.boxes.size(), 12u);
    for (const TEAM* team : teams_of(12)) EXPECT_EQ(team->parent_team_id, 0);
    remove_standard_league_group(*database, STANDARD_JAPAN);
    // Cleared so that the check after the next build sees the messages of that build alone.
    ui.boxes.clear();

    ASSERT_TRUE(create_standard_league_group(*database, STANDARD_JAPAN, true));
    EXPECT_TRUE(ui.boxes.empty());
    const std::vector<TEAM*> top = teams_of(2);
    ASSERT_EQ(top.size(), 12u);
    for (const TEAM* team : top) {
        int32_t farm = 0;
        for (const int32_t affiliate : team->affiliates) {
            // An affiliate entry may be 0 when it is not in use, so just positive ids are looked
            // up.
            const TEAM* found = affiliate > 0 ? database->get_team(affiliate) : nullptr;
            if (found != nullptr && found->league_id == 12) ++farm;
        }
        // Twelve top clubs must have exactly one farm club each. Affiliates from leagues other
        // than 12 would not be counted.
        EXPECT_EQ(farm, 1) << team->name.c_str();
    }
    EXPECT_EQ(league(2)->get_sub_league(0)->designated_hitter, 1);
    EXPECT_EQ(league(2)->get_sub_league(1)->designated_hitter, 0);
    EXPECT_EQ(league(12)->parent_league_id, 2);
}

TEST_F(StandardLeagues, TheFallLeagueBuildsIntoTheGivenDatabaseWithoutParentClubs) {
    DATABASE other("other.lg");
    other.world = new WORLD;
    DATABASE* saved_game = gs_game_database;
    // The global game database is pointed at a second, empty world, so anything a build writes
    // through the global instead of its argument would show up there.
    gs_game_database = &other;
    ASSERT_TRUE(create_standard_league_group(*database, STANDARD_MAJOR, true));
    ASSERT_TRUE(create_standard_league_group(*database, STANDARD_FALL, true));
    gs_game_database = saved_game;
    EXPECT_EQ(other.world->leagues.get_count(), 0);
    EXPECT_EQ(other.teams.get_count(), 0);
    ASSERT_NE(league(60), nullptr);
    EXPECT_EQ(league(60)->parent_league_id, 1);
    EXPECT_EQ(league(60)->league_level, 8);
    EXPECT_EQ(league(60)->rules_average_attendance, 3000);
    EXPECT_EQ(teams_of(60).size(), 6u);
    // The league itself hangs under league 1, but its clubs have no parent club, and that must not
    // raise a message.
    for (const TEAM* team : teams_of(60)) EXPECT_EQ(team->parent_team_id, 0);
    EXPECT_TRUE(ui.boxes.empty());
}

TEST_F(StandardLeagues, RandomNicknamesComeAfterEveryParentIsLinked) {
    ASSERT_TRUE(create_standard_league_group(*database, STANDARD_MAJOR, true));
    std::map<int32_t, std::string> kept;
    for (int32_t i = 0; i < database->teams.get_count(); ++i) {
        const TEAM* team = database->teams.get_as<TEAM>(i);
        // The nicknames of the first build, by team id, to compare with those of the second.
        kept[team->team_id] = team->nickname.c_str();
    }
    remove_standard_league_group(*database, STANDARD_MAJOR);
    ASSERT_TRUE(create_standard_league_group(*database, STANDARD_MAJOR, false));
    EXPECT_TRUE(ui.boxes.empty());
    int32_t changed = 0;
    for (const int32_t id : standard_league_ids(STANDARD_MAJOR)) {
        for (const TEAM* team : teams_of(id)) {
            if (id != 1) {
                EXPECT_GT(team->parent_team_id, 0) << team->name.c_str();
            }
            // Removed clubs stay in the list, so the second build numbers its clubs after them in
            // the same order. With 216 clubs in the first build, the club that had id 5 comes back
            // as 221, and 221 - 216 leads to its old nickname.
            const int32_t old_id = team->team_id - static_cast<int32_t>(kept.size());
            changed += kept[old_id] != team->nickname.c_str() ? 1 : 0;
        }
    }
    // A random nickname may happen to equal the old one, so the test asks for more than 100
    // changes among the 216 clubs and not for all of them.
    EXPECT_GT(changed, 100);
}

TEST_F(StandardLeagues, ARemovedGroupLeavesNothingActiveAndBuildsAgain) {
    ASSERT_TRUE(create_standard_league_group(*database, STANDARD_MAJOR, true));
    ASSERT_TRUE(create_standard_league_group(*database, STANDARD_KOREA, true));
    EXPECT_TRUE(standard_league_group_exists(*database, STANDARD_MAJOR));
    // A group that exists is not built a second time.
    const int32_t team_count = database->teams.get_count();
    // The refusal must come before anything is added, which the unchanged team count and the 17 +
    // 1 = 18 leagues confirm.
    EXPECT_FALSE(create_standard_league_group(*database, STANDARD_KOREA, true));
    EXPECT_EQ(database->teams.get_count(), team_count);
    EXPECT_EQ(database->world->leagues.get_count(), 18);
    auto* game = new SCHEDULED_GAME;
    // The game belongs to a minor league, so its deletion shows that the removal reaches the games
    // of the whole group and not just those of league 1.
    game->league_id = 10;
    game->home_team = 31;
    game->away_team = 32;
    database->world->scheduled_games.add(game);
    remove_standard_league_group(*database, STANDARD_MAJOR);
    EXPECT_FALSE(standard_league_group_exists(*database, STANDARD_MAJOR));
    // Leagues leave the world's list on removal, while clubs stay in theirs and are marked
    // inactive.
    ASSERT_EQ(database->world->leagues.get_count(), 1);
    EXPECT_EQ(database->world->leagues.get_as<LEAGUE>(0)->league_id, 4);
    for (int32_t i = 0; i < database->teams.get_count(); ++i) {
        const TEAM* team = database->teams.get_as<TEAM>(i);
        EXPECT_EQ(team->inactive != 0, team->league_id != 4) << team->team_id;
    }
    // The game is marked as deleted but not freed, which is why the pointer can still be read
    // here.
    EXPECT_EQ(game->deleted, 1);
    ASSERT_TRUE(create_standard_league_group(*database, STANDARD_MAJOR, true));
    EXPECT_TRUE(standard_league_group_exists(*database, STANDARD_MAJOR));
    EXPECT_EQ(teams_of(1).size(), 30u);
    for (TEAM* team : teams_of(10)) {
        ASSERT_NE(database->get_team(team->parent_team_id), nullptr);
        // The removed clubs of the first build are still in the list, so the new minor clubs must
        // be linked to the new, active parents and not to those old records.
        EXPECT_EQ(database->get_team(team->parent_team_id)->inactive, 0);
    }
}

}  // namespace
