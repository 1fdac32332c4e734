// Tests of the fictional league generator and the team cities and nicknames it gives.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <set>
#include <string>

#include "creation/creation_player_services.h"
#include "creation/fictional_league.h"
#include "creation/random_team.h"
#include "creation/team_cities.h"
#include "database/database.h"
#include "model/league/division.h"
#include "model/league/league_history_note.h"
#include "model/league/league.h"
#include "model/league/sub_league.h"
#include "model/team/team.h"
#include "model/world/nation.h"
#include "model/world/park.h"
#include "model/world/world.h"
#include "simulation/day/game_model_services.h"
#include "test_support.h"
#include "zirk/game_random.h"

namespace {

namespace fs = std::filesystem;

// Gives each test a fresh database with an empty world that starts on 1 January 2010. The database
// also stands in as the global one while the test runs. No nation is added here, so a test that
// needs cities must call add_nation before it creates a league.
class FictionalLeague : public ::testing::Test {
protected:
    void SetUp() override {
        install_game_model_services();
        // A fixed seed makes the cities, nicknames and colours drawn by a test the same on every
        // run.
        zirk_srand(11);
        // The nickname tests write database/team_nick_names.txt below this folder, so it has to
        // exist before they start.
        fs::create_directories(aliases.temp.file("database"));
        database = std::make_unique<DATABASE>("fictional.lg");
        database->world = new WORLD;
        database->world->world_start_year = 2010;
        database->world->current_date.set_date(1, 2010, 1);
        saved = gs_game_database;
        gs_game_database = database.get();
    }
    void TearDown() override {
        // The earlier global goes back before the database is destroyed, so the global pointer
        // does not refer to a deleted object.
        gs_game_database = saved;
        database.reset();
    }
    // Dereferences the lookup unchecked: the id must belong to a league that exists, such as one
    // just returned by the generator.
    LEAGUE& league(int32_t id) { return *database->get_league(id); }
    // The tests rely on the order of this list: sub-league by sub-league, division by division,
    // then by slot within the division.
    std::vector<TEAM*> teams(int32_t id) { return league_teams(*database, league(id)); }
    // City ids are 1000 times the nation id plus a number from 1, so city 3 of nation 2 is 2003
    // and is named "City 3". Tests get the number in the name back with city_id % 1000, which
    // works for fewer than 1000 cities. A single city takes the bare prefix as its name, without a
    // number.
    NATION& add_nation(int32_t id, int32_t cities, const char* prefix = "City") {
        auto* nation = new NATION;
        nation->nation_id = id;
        nation->name = id == 1 ? "The United States" : "Other";
        for (int32_t c = 0; c < cities; ++c) {
            auto* city = new CITY;
            city->city_id = 1000 * id + c + 1;
            city->name = cities == 1 ? prefix : (std::string(prefix) + " " + std::to_string(c + 1)).c_str();
            city->population = 100000 - c;
            nation->cities.add(city);
        }
        database->world->nations.add(nation);
        return *nation;
    }
    // Walks the whole list instead of looking the id up, so that two leagues sharing one id are
    // both counted.
    int32_t count_leagues_with_id(int32_t id) {
        int32_t n = 0;
        for (int32_t i = 0; i < database->world->leagues.get_count(); ++i)
            n += database->world->leagues.get_as<LEAGUE>(i)->league_id == id ? 1 : 0;
        return n;
    }

    test_support::CUSTOM_DATA_ALIASES aliases;
    std::unique_ptr<DATABASE> database;
    DATABASE* saved = nullptr;
};

// Two sub-leagues of two divisions of four teams, 2 x 2 x 4 = 16 teams.
const LEAGUE_STRUCTURE DEFAULT = LEAGUE_STRUCTURE::uniform(2, 2, 4);

// The world has no nation here, so the teams keep their numbered names. The arguments after the
// structure are the parent league's id (0 for a top league), the level (1 for the top), the nation
// and the league to rebuild, null for a new one.
TEST_F(FictionalLeague, TheDefaultStructureNamesEverything) {
    const int32_t id = create_fictional_league(*database, DEFAULT, 0, 1, 0, nullptr);
    EXPECT_EQ(id, 100);
    LEAGUE& fbl = league(id);
    EXPECT_STREQ(fbl.name.c_str(), "Fictional Baseball League");
    EXPECT_STREQ(fbl.abbr.c_str(), "FBL");
    ASSERT_EQ(fbl.sub_leagues.get_count(), 2);
    for (int32_t s = 0; s < 2; ++s) {
        const auto& sub = *fbl.sub_leagues.get_as<SUB_LEAGUE>(s);
        EXPECT_STREQ(sub.name.c_str(), s == 0 ? "Sub League 1" : "Sub League 2");
        EXPECT_STREQ(sub.abbr.c_str(), s == 0 ? "SL1" : "SL2");
        EXPECT_EQ(sub.designated_hitter, 0);
        ASSERT_EQ(sub.divisions.get_count(), 2);
        EXPECT_STREQ(sub.get_division(0)->name.c_str(), "Division 1");
        EXPECT_STREQ(sub.get_division(1)->name.c_str(), "Division 2");
    }
    const std::vector<TEAM*> list = teams(id);
    ASSERT_EQ(list.size(), 16u);
    // Teams are numbered through the whole league, not within a division: the first team of the
    // second division is "Team 5" and the last of the league "Team 16".
    for (size_t i = 0; i < list.size(); ++i) {
        EXPECT_EQ(list[i]->name, ("Team " + std::to_string(i + 1)).c_str());
        EXPECT_EQ(list[i]->abbr, ("T" + std::to_string(i + 1)).c_str());
        EXPECT_EQ(list[i]->league_id, 100);
        EXPECT_EQ(list[i]->background_color, 1);
    }
    EXPECT_EQ(fbl.draft.league_id, 100);
    EXPECT_EQ(fbl.amateur_draft.rounds, 5);
    // Ids count up from 100, so a second league beside the first takes 101.
    EXPECT_EQ(create_fictional_league(*database, DEFAULT, 0, 1, 0, nullptr), 101);
}

// The one sub-league of a league has no name of its own; two are numbered, in a minor league too, and the
// divisions are numbered within their sub-league.
TEST_F(FictionalLeague, SubLeaguesAndDivisionsAreNumbered) {
    LEAGUE_STRUCTURE one = LEAGUE_STRUCTURE::uniform(1, 3, 2);
    LEAGUE& single = league(create_fictional_league(*database, one, 0, 1, 0, nullptr));
    ASSERT_EQ(single.sub_leagues.get_count(), 1);
    EXPECT_TRUE(single.get_sub_league(0)->name.is_empty());
    EXPECT_TRUE(single.get_sub_league(0)->abbr.is_empty());
    for (int32_t d = 0; d < 3; ++d)
        EXPECT_EQ(single.get_sub_league(0)->get_division(d)->name, ("Division " + std::to_string(d + 1)).c_str());
    const int32_t top = create_fictional_league(*database, DEFAULT, 0, 1, 0, nullptr);
    LEAGUE& aaa = league(create_fictional_league(*database, LEAGUE_STRUCTURE::uniform(2, 4, 2), top, 2, 0, nullptr));
    EXPECT_STREQ(aaa.get_sub_league(0)->name.c_str(), "Sub League 1");
    EXPECT_STREQ(aaa.get_sub_league(1)->abbr.c_str(), "SL2");
    // Checked in the second sub-league, where numbering that ran on through the league would give
    // "Division 5" to "Division 8".
    for (int32_t d = 0; d < 4; ++d)
        EXPECT_EQ(aaa.get_sub_league(1)->get_division(d)->name, ("Division " + std::to_string(d + 1)).c_str());
}

TEST_F(FictionalLeague, AffiliatesTakeTheirParentsAndTheDraftGrows) {
    const int32_t id = create_fictional_league(*database, DEFAULT, 0, 1, 0, nullptr);
    // 2 x 2 x 5 = 20 places for the 16 clubs of the parent league, so four affiliates are left
    // without a parent and keep a plain "Team" name.
    LEAGUE_STRUCTURE twenty = LEAGUE_STRUCTURE::uniform(2, 2, 5);
    const int32_t aaa = create_fictional_league(*database, twenty, id, 2, 0, nullptr);
    EXPECT_STREQ(league(aaa).name.c_str(), "FBL Triple A");
    EXPECT_STREQ(league(aaa).abbr.c_str(), "FBLAAA");
    EXPECT_EQ(league(aaa).rules_schedule_games_per_team, 144);
    std::set<int32_t> parents;
    int32_t plain = 0;
    for (TEAM* team : teams(aaa)) {
        if (team->parent_team_id == 0) {
            ++plain;
            EXPECT_EQ(std::string(team->name.c_str()).rfind("Team ", 0), 0u);
            continue;
        }
        const TEAM* parent = database->get_team(team->parent_team_id);
        EXPECT_EQ(team->name, (std::string(parent->name.c_str()) + " AAA").c_str());
        EXPECT_EQ(team->abbr, parent->abbr);
        // The link runs both ways: the affiliate names its parent, and the parent holds this level
        // 2 club in its first affiliate slot.
        EXPECT_EQ(parent->affiliates[0], team->team_id);
        parents.insert(team->parent_team_id);
    }
    // Sixteen different parents among sixteen affiliated teams mean that no parent was given two
    // clubs and none was passed over.
    EXPECT_EQ(parents.size(), 16u);
    EXPECT_EQ(plain, 4);
    // With levels 2 to 6 all present, the top league's draft has grown from the 5 rounds of a
    // league without affiliates to 20. The rule and the draft object must agree on that number,
    // and the generated rounds are one more.
    for (int32_t level = 3; level <= 6; ++level) create_fictional_league(*database, DEFAULT, id, level, 0, nullptr);
    EXPECT_EQ(league(id).rules_amateur_draft_rounds, 20);
    EXPECT_EQ(league(id).amateur_draft.rounds, 20);
    EXPECT_EQ(league(id).draft_generated_rounds, 21);
}

TEST_F(FictionalLeague, GamesAndFeederLeaguesByLevel) {
    const int32_t id = create_fictional_league(*database, DEFAULT, 0, 1, 0, nullptr);
    // Level 9 is the college level. Such a league points to the league it feeds, while the feeding
    // mode of that league stays 0.
    const int32_t college = create_fictional_league(*database, DEFAULT, id, 9, 0, nullptr);
    EXPECT_STREQ(league(college).name.c_str(), "FBL College");
    EXPECT_EQ(league(college).rules_schedule_games_per_team, 50);
    EXPECT_EQ(league(college).age_minimum, 18);
    EXPECT_EQ(league(college).age_maximum, 21);
    EXPECT_EQ(league(college).feeding_league_id, id);
    EXPECT_EQ(league(id).draft_feeding_mode, 0);
    // The parent's schedule is changed before the affiliate is created, because the affiliate's
    // games are settled at creation. The level 5 league gets 76 games, below its parent's 140. A
    // level 2 league, which gets 144 under an unchanged parent, gets 120 once the parent plays
    // 120.
    league(id).rules_schedule_games_per_team = 140;
    EXPECT_EQ(league(create_fictional_league(*database, DEFAULT, id, 5, 0, nullptr)).rules_schedule_games_per_team, 76);
    league(id).rules_schedule_games_per_team = 120;
    EXPECT_EQ(league(create_fictional_league(*database, DEFAULT, id, 2, 0, nullptr)).rules_schedule_games_per_team,
              120);
}

TEST_F(FictionalLeague, ARebuildKeepsItsIdAndTeams) {
    const int32_t id = create_fictional_league(*database, DEFAULT, 0, 1, 0, nullptr);
    const std::vector<TEAM*> before = teams(id);
    // Passing the existing league rebuilds it in place: the same id comes back and the world still
    // holds one league with it.
    EXPECT_EQ(create_fictional_league(*database, LEAGUE_STRUCTURE::uniform(2, 2, 5), 0, 1, 0, &league(id)), id);
    EXPECT_EQ(count_leagues_with_id(id), 1);
    const std::vector<TEAM*> after = teams(id);
    ASSERT_EQ(after.size(), 20u);
    for (int32_t slot = 0; slot < 20; ++slot) {
        // Divisions grow from four to five teams, so the fifth place of each is new and the other
        // places hold the same TEAM objects as before, compared by pointer. The old index is the
        // slot less one for each full division ahead of it: slot 7 is the third place of the
        // second division, and 7 - 7 / 5 = 6 was that place before.
        if (slot % 5 == 4) {
            EXPECT_EQ(after[slot]->name, ("Team " + std::to_string(slot + 1)).c_str());
        } else {
            EXPECT_EQ(after[slot], before[slot - slot / 5]);
        }
    }
    // Shrinking: the teams without a slot leave the league.
    create_fictional_league(*database, LEAGUE_STRUCTURE::uniform(1, 1, 2), 0, 1, 0, &league(id));
    EXPECT_EQ(teams(id).size(), 2u);
    // Slot 10 lies beyond the two places left. The team object outlives the shrinking, so its
    // league can still be read through the old pointer.
    EXPECT_NE(after[10]->league_id, id);
}

// A refused structure returns 0, which is no league's id, and must leave nothing behind: the
// world's league list is still empty after both attempts.
TEST_F(FictionalLeague, ABadStructureIsRefused) {
    LEAGUE_STRUCTURE bad = DEFAULT;
    bad.values[0] = 3;
    EXPECT_EQ(create_fictional_league(*database, bad, 0, 1, 0, nullptr), 0);
    bad = DEFAULT;
    bad.values[3] = -1;
    EXPECT_EQ(create_fictional_league(*database, bad, 0, 1, 0, nullptr), 0);
    EXPECT_EQ(database->world->leagues.get_count(), 0);
}

TEST_F(FictionalLeague, CitiesRepeatOnlyWhenTooFew) {
    add_nation(1, 10);
    // Twelve teams share ten cities, so repeats are unavoidable. What matters is that a team still
    // gets a city when they run out, instead of being left with id 0.
    const int32_t few = create_fictional_league(*database, LEAGUE_STRUCTURE::uniform(2, 2, 3), 0, 1, 0, nullptr);
    std::set<int32_t> cities;
    for (TEAM* team : teams(few)) {
        EXPECT_NE(team->city_id, 0);
        cities.insert(team->city_id);
    }
    EXPECT_LT(cities.size(), 12u);

    database->world->nations.remove_all();
    add_nation(1, 30);
    // With thirty cities for twelve teams there is no need to repeat, and all twelve must differ.
    const int32_t many = create_fictional_league(*database, LEAGUE_STRUCTURE::uniform(2, 2, 3), 0, 1, 0, nullptr);
    cities.clear();
    for (TEAM* team : teams(many)) cities.insert(team->city_id);
    EXPECT_EQ(cities.size(), 12u);
}

// A club whose city lies beyond reach of the rest of its division draws another city; a division that no draw
// could hold within reach keeps its first draw, and the generator goes on as if nothing had been drawn again.
TEST_F(FictionalLeague, ACityOutOfReachOfItsDivisionIsDrawnAgainWhereAnotherDrawCanHoldIt) {
    // Two cities close together and one an ocean away; four cities in a row, each within reach of the next
    // only, for a division of three clubs.
    NATION& near = add_nation(1, 3);
    NATION& row = add_nation(2, 4);
    const double near_places[3][2] = {{40.0, -100.0}, {41.0, -101.0}, {21.3, -157.9}};
    for (int32_t c = 0; c < 3; ++c) {
        near.cities.get_as<CITY>(c)->latitude = near_places[c][0];
        near.cities.get_as<CITY>(c)->longitude = near_places[c][1];
    }
    for (int32_t c = 0; c < 4; ++c) {
        row.cities.get_as<CITY>(c)->latitude = 10.0;
        // The longitudes are -150, -125, -100 and -75. Any three of these four cities include a
        // pair at least 50 degrees apart, two steps of the row, so no draw can bring a division of
        // three within reach.
        row.cities.get_as<CITY>(c)->longitude = -150.0 + 25.0 * c;
    }
    LEAGUE& mended = league(create_fictional_league(*database, LEAGUE_STRUCTURE::uniform(1, 1, 2), 0, 1, 1, nullptr));
    LEAGUE& kept = league(create_fictional_league(*database, LEAGUE_STRUCTURE::uniform(1, 1, 3), 0, 1, 2, nullptr));
    // A multiset keeps a city that two clubs share visible as two entries. Each call also checks
    // that a club's name matches its city, so a redraw that changed one without the other would
    // fail.
    auto cities_of = [this](const LEAGUE& of) {
        std::multiset<int32_t> cities;
        for (const TEAM* team : teams(of.league_id)) {
            cities.insert(team->city_id);
            EXPECT_EQ(std::string(team->name.c_str()), "City " + std::to_string(team->city_id % 1000));
        }
        return cities;
    };
    int32_t far_draws = 0;
    for (uint32_t seed = 1; seed <= 30; ++seed) {
        SCOPED_TRACE(seed);
        zirk_srand(seed);
        assign_random_team_cities(mended.league_id, *database);
        // Counts how often the plain draw picks the far city 1003. If that never happened, the
        // check after the mending would prove nothing, hence the final expectation that the count
        // is above zero.
        far_draws += static_cast<int32_t>(cities_of(mended).count(1003));
        // Seeding again repeats the very draw just counted, this time followed by the reach check.
        // Cities 1001 and 1002 are the one pair within reach, so both must be there for every
        // seed.
        zirk_srand(seed);
        assign_random_team_cities(mended.league_id, *database);
        place_divisions_within_reach(*database, mended);
        EXPECT_EQ(cities_of(mended), (std::multiset<int32_t>{1001, 1002}));

        zirk_srand(seed);
        assign_random_team_cities(kept.league_id, *database);
        const std::multiset<int32_t> first = cities_of(kept);
        // Notes the random number that follows the plain draw. The same seed, draw and a vain
        // search for a better one must then give the same number, which shows that the search left
        // the random sequence where it was.
        const int32_t next = zirk_rand();
        zirk_srand(seed);
        assign_random_team_cities(kept.league_id, *database);
        place_divisions_within_reach(*database, kept);
        EXPECT_EQ(cities_of(kept), first);
        EXPECT_EQ(zirk_rand(), next);
        EXPECT_EQ(kept.sub_leagues.get_as<SUB_LEAGUE>(0)->get_division(0)->get_team_count(), 3);
    }
    EXPECT_GT(far_draws, 0) << "the seeds draw the far city now and then";
}

TEST_F(FictionalLeague, NamesAbbreviationsAndNicknames) {
    struct CASE {
        const char* name;
        const char* abbreviation;
    } cases[] = {{"New York", "NY"}, {"Boston", "BOS"}, {"Ur", "UR"}, {"Boston College", "BC"}};
    // Several words give their initials, a single word its first three letters in capitals, and a
    // shorter word all it has: "Ur" becomes "UR".
    for (const CASE& c : cases) EXPECT_EQ(abbreviation_of_name(c.name), c.abbreviation) << c.name;

    add_nation(1, 1, "Boston");
    // The file must be written before the league is created. It holds one nickname for four teams,
    // so the first team takes it and the other three stay without one, as a nickname is not given
    // twice in the league.
    ASSERT_TRUE(test_support::write_file(aliases.temp.file("database/team_nick_names.txt"), "Owls\n"));
    const int32_t id = create_fictional_league(*database, LEAGUE_STRUCTURE::uniform(1, 1, 4), 0, 1, 0, nullptr);
    const std::vector<TEAM*> list = teams(id);
    EXPECT_STREQ(list[0]->nickname.c_str(), "Owls");
    for (size_t i = 1; i < list.size(); ++i) EXPECT_TRUE(list[i]->nickname.is_empty());

    const int32_t college = create_fictional_league(*database, LEAGUE_STRUCTURE::uniform(1, 1, 2), id, 9, 0, nullptr);
    EXPECT_STREQ(teams(college)[0]->name.c_str(), "Boston College");
    EXPECT_STREQ(teams(college)[0]->abbr.c_str(), "BC");
}

TEST_F(FictionalLeague, ARelocatedClubTakesAFreeCityANicknameAndNewColoursAndTheLeagueHearsOfIt) {
    add_nation(1, 12);
    ASSERT_TRUE(test_support::write_file(aliases.temp.file("database/team_nick_names.txt"), "Owls\nHawks\n"));
    const int32_t id = create_fictional_league(*database, LEAGUE_STRUCTURE::uniform(1, 1, 4), 0, 1, 0, nullptr);
    const std::vector<TEAM*> list = teams(id);
    TEAM& mover = *list[1];
    // A marker colour, so that the later comparison shows the move gave the club a new one.
    mover.background_color = 0x11223344;
    std::set<int32_t> taken;
    // Collected before the move and including the mover's own city, so staying put would fail the
    // check as much as taking another club's city.
    for (const TEAM* team : list) taken.insert(team->city_id);
    const int32_t notes = league(id).history_notes.get_count();

    ASSERT_TRUE(creation_player_services().relocate_team_to_new_city(league(id), mover));
    EXPECT_EQ(taken.count(mover.city_id), 0u);
    const std::string city = "City " + std::to_string(mover.city_id % 1000);
    EXPECT_STREQ(mover.name.c_str(), city.c_str());
    EXPECT_EQ(abbreviation_of_name(city.c_str()), mover.abbr.c_str());
    EXPECT_TRUE(mover.nickname == "Owls" || mover.nickname == "Hawks") << mover.nickname.c_str();
    EXPECT_NE(mover.background_color, 0x11223344);
    ASSERT_EQ(league(id).history_notes.get_count(), notes + 1);
    // The count from before the move is also the index of the note that the move added.
    EXPECT_EQ(league(id).history_notes.get_as<LEAGUE_HISTORY_NOTE>(notes)->flag1, 1);

    // Every city of the nation has a club of the league: nobody moves.
    database->world->nations.remove_all();
    add_nation(1, 2);
    // The nation now has two cities, and both are given to other clubs of the league, so no free
    // one is left for the last club. The call must report false and leave the name alone.
    list[0]->city_id = 1001;
    list[2]->city_id = 1002;
    TEAM& stuck = *list[3];
    const std::string before = stuck.name.c_str();
    EXPECT_FALSE(creation_player_services().relocate_team_to_new_city(league(id), stuck));
    EXPECT_EQ(before, stuck.name.c_str());
}

// A new team of a league is completed at random: a city of the league's
// nation with its abbreviation and a nickname, colours, a park of its own;
// in a nation without cities nothing is drawn and the team stays as it was.
TEST_F(FictionalLeague, ARandomNewTeamGetsItsIdentityColoursAndPark) {
    add_nation(1, 0);
    add_nation(2, 5, "Harbour");
    ASSERT_TRUE(test_support::write_file(aliases.temp.file("database/team_nick_names.txt"), "Owls\n"));
    // These leagues are built by hand, with the league id equal to the nation id: league 1 lies in
    // the nation without cities, league 2 in the one with five.
    for (int32_t nation : {1, 2}) {
        auto* league = new LEAGUE;
        league->league_id = nation;
        league->nation_id = nation;
        database->world->leagues.add(league);
    }
    auto* team = new TEAM(ZIRK_STRING("Keep"), ZIRK_STRING("KP"), ZIRK_STRING("Same"));
    database->add_team(team);
    const int32_t background = team->background_color;
    // The failure has to come before any field is touched: name, abbreviation, nickname, park and
    // colour are all compared with what the team had.
    EXPECT_FALSE(create_random_team(*database, 1, *team));
    EXPECT_STREQ(team->name.c_str(), "Keep");
    EXPECT_STREQ(team->abbr.c_str(), "KP");
    EXPECT_STREQ(team->nickname.c_str(), "Same");
    EXPECT_EQ(team->park_id, 0);
    EXPECT_EQ(team->background_color, background);
    EXPECT_FALSE(create_random_team(*database, 99, *team));  // no such league

    team->league_id = 2;
    ASSERT_TRUE(create_random_team(*database, 2, *team));
    const std::string name = team->name.c_str();
    EXPECT_EQ(name.rfind("Harbour ", 0), 0u) << name;
    // "Harbour " is eight characters long, so the rest of the name is the city's number: "Harbour
    // 3" must go with city id 2003.
    EXPECT_EQ(team->city_id, 2000 + std::stoi(name.substr(8)));
    EXPECT_EQ(team->nation_id, 2);
    EXPECT_EQ(std::string(team->abbr.c_str()), abbreviation_of_name(name.c_str()));
    EXPECT_STREQ(team->nickname.c_str(), "Owls");
    EXPECT_NE(team->background_color, background);
    // A park id of 0 means no park, as the failed attempt above left it. The new id must also lead
    // to a park that the database holds.
    ASSERT_NE(team->park_id, 0);
    const PARK* park = database->get_park(team->park_id);
    ASSERT_NE(park, nullptr);
    EXPECT_STRNE(park->name.c_str(), "");  // named for its team
}

}  // namespace
