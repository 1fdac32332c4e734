// Tests of the record lookups: leagues, teams, persons, names, nations, cities, money, selection, assets.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>

#include "database/database.h"
#include "model/league/league.h"
#include "model/league/league_season_services.h"
#include "model/person/person.h"
#include "model/player/player_services.h"
#include "model/staff/human_manager.h"
#include "model/team/team.h"
#include "model/world/nation.h"
#include "model/world/record_lookups.h"
#include "model/world/world.h"
#include "mytools/text_fields.h"
#include "mytools/utility_functions.h"
#include "test_support.h"
#include "zirk/folder.h"
#include "zirk/game_random.h"
#include "zirk/image.h"

namespace {

namespace fs = std::filesystem;

using test_support::CUSTOM_DATA_ALIASES;

// Builds one league on the heap from just the fields the lookups read. The caller puts the raw
// pointer straight into world->leagues. A parent of 0 means the league stands at the top, as
// leagues 1, 199 and 200 do.
LEAGUE* make_league(int32_t id, const char* name, const char* abbr, uint8_t level, double rating,
                    int32_t parent, int32_t year) {
    LEAGUE* league = new LEAGUE;
    league->id = id;
    league->name.assign(name);
    league->abbr.assign(abbr);
    league->level = level;
    league->avg_rating_overall = rating;
    league->parent_league_id = parent;
    league->season_year = year;
    return league;
}

// The nationality is the name with "ish" added, so "Gaul" gives "Gaulish". NationsAndCities
// compares against these derived texts, so a changed suffix must be changed there too.
NATION* make_nation(int32_t id, const char* name, const char* abbr, int32_t continent, int32_t quality) {
    NATION* nation = new NATION;
    nation->nation_id = id;
    nation->name.assign(name);
    nation->abbreviation.assign(abbr);
    nation->name_nationality.assign((std::string(name) + "ish").c_str());
    nation->continent_id = continent;
    nation->baseball_quality = quality;
    return nation;
}

// The name setters get the database because they store the texts as entries in database.names.
// Each call here therefore adds to that list, and the order in which persons are made decides the
// name ids that NamesByIdAndText expects.
PERSON* make_person(DATABASE& database, const char* first, const char* last, uint8_t type) {
    PERSON* person = new PERSON;
    person->person_type = type;
    person->set_first_name(first, &database);
    person->set_last_name(last, &database);
    return person;
}

// A world of leagues 1, 2 (below 1), 3 (deleted, parent 9 missing), 199 and
// 200; teams 1..3; players 1..3, one coach, one manager; nations France (1),
// Japan (2), Gaul (also 1) and Spain (4).
class Lookups : public ::testing::Test {
protected:
    void SetUp() override {
        WORLD* world = new WORLD;
        database.world = world;
        // The year 2031 differs from every league's season year, so a test can tell when the
        // season year came from the world's date and not from a league.
        world->current_date.set_date(4, 2031, 1);
        world->leagues.add(make_league(1, "Major League", "ML", 1, 60.0, 0, 2024));
        world->leagues.add(make_league(2, "Minor League", "mL", 2, 40.0, 1, 2023));
        // The deleted league has level 1 and a rating of 90 against the 60 of league 1. It would
        // look like the better top league if the deleted flag were ignored, and the season year
        // fallback would then give 1999 instead of 2024.
        LEAGUE* deleted = make_league(3, "Old League", "OL", 1, 90.0, 9, 1999);
        deleted->deleted = 1;
        world->leagues.add(deleted);
        // Ids 199 and 200 sit at list positions 3 and 4, so a lookup that confused id with
        // position would fail. The cache test also reads slot 199 directly, while for 200 it
        // checks just the returned league.
        world->leagues.add(make_league(199, "Far League", "FL", 3, 10.0, 0, 2010));
        world->leagues.add(make_league(200, "Farther League", "FFL", 3, 10.0, 0, 2011));

        struct TEAM_ROW {
            const char* name;
            const char* nickname;
            const char* abbr;
            int32_t league;
        };
        // The rows cover the text cases: a team with everything, one with empty nickname and
        // abbreviation, and one whose nickname is a null pointer. Empty and null nicknames must
        // lead to the same results in TeamsAndTheirTexts.
        const TEAM_ROW rows[] = {
            {"Boston", "Red Sox", "BOS", 1}, {"Austin", "", "", 2}, {"Denver", nullptr, "DEN", 1}};
        for (const TEAM_ROW& row : rows) {
            TEAM* team = new TEAM;
            team->name.assign(row.name);
            team->nickname.assign(row.nickname);
            team->abbr.assign(row.abbr);
            team->league_id = row.league;
            database.teams.add(team);
            // The id is taken after the add, so it is the position plus one: the first team gets 1
            // and the third gets 3.
            team->id = database.teams.get_count();
        }

        // The persons get no id here. The tests reach them by their place in the list of their
        // kind, counted from 1, so Joe must stay first, Ada second and Bo third.
        database.players.add(make_person(database, "Joe", "Smith", PERSON_TYPE_PLAYER));
        database.players.add(make_person(database, "Ada", "Lee", PERSON_TYPE_PLAYER));
        database.players.add(make_person(database, "Bo", "Diaz", PERSON_TYPE_PLAYER));
        database.coaches.add(make_person(database, "Cy", "Young", PERSON_TYPE_COACH));
        database.human_managers.add(make_person(database, "Me", "Myself", PERSON_TYPE_MANAGER));
        // The nickname is set after all five persons are made. Their first and last names fill
        // entries 1 to 10, so "Ace" becomes entry 11.
        database.get_person(1, PERSON_TYPE_PLAYER)->set_nick_name("Ace", &database);

        NATION* france = make_nation(1, "France", "FRA", 2, 0);
        // "Paris" and "paris" differ in case alone, which lets the city test prove that the search
        // is exact: the first has id 1 and the second id 3.
        for (const char* city : {"Paris", "Lyon", "paris"}) {
            CITY* entry = new CITY;
            entry->name.assign(city);
            france->cities.add(entry);
            entry->city_id = france->cities.get_count();
        }
        // Index 1 counts from zero and is Lyon, whose city id is 2. Paris keeps an empty region,
        // so both forms of the birth city text can be tested.
        france->cities.get_as<CITY>(1)->region.assign("Rhone");
        world->nations.add(france);
        world->nations.add(make_nation(2, "Japan", "JPN", 3, 0));
        // Gaul repeats the id of France on purpose. Lookups that take the first match and lookups
        // that take the last match give different answers for id 1, and NationsAndCities pins down
        // which is which.
        world->nations.add(make_nation(1, "Gaul", "GAU", 2, 0));
        world->nations.add(make_nation(4, "Spain", "ESP", 2, 0));
    }
    // The globals are reset because they may point to this fixture's database, which is destroyed
    // right afterwards. GoogleTest also runs this when a failed ASSERT leaves a test early, so no
    // later test sees the old pointers. The lists are emptied here, while the database still
    // exists.
    void TearDown() override {
        gs_setup_database = nullptr;
        gs_game_database = nullptr;
        gs_current_league_id = 0;
        ptrarray_delete_all<TEAM>(database.teams);
        ptrarray_delete_all<PERSON>(database.players);
        ptrarray_delete_all<PERSON>(database.coaches);
        ptrarray_delete_all<PERSON>(database.human_managers);
        ptrarray_delete_all<PERSON_NAME>(database.names);
    }
    NATION* nation_at(int32_t index) { return database.world->nations.get_as<NATION>(index); }
    LEAGUE* league_at(int32_t index) { return database.world->leagues.get_as<LEAGUE>(index); }

    // Members are built in the order of declaration and destroyed in reverse, so the aliases exist
    // before the database is constructed and outlive it. Keep this order.
    CUSTOM_DATA_ALIASES aliases;
    DATABASE database{"lookups.lg"};
};

TEST_F(Lookups, LeaguesByIdWithTheCache) {
    struct CASE {
        int32_t id;
        int32_t index;  // -1: none
    };
    // League 3 is deleted but is still found by its id; the deleted flag matters for choosing the
    // top league, not here. Ids -1, 0, 4 and 201 cover the values below, between and above the
    // existing ones.
    for (const CASE& c : {CASE{-1, -1}, CASE{0, -1}, CASE{1, 0}, CASE{2, 1}, CASE{3, 2}, CASE{4, -1},
                          CASE{199, 3}, CASE{200, 4}, CASE{201, -1}}) {
        EXPECT_EQ(database.get_league(c.id), c.index < 0 ? nullptr : league_at(c.index)) << c.id;
    }
    // The lookups in the loop above have filled these slots. Slot 0 stays null because 0 is not
    // the id of a league.
    EXPECT_EQ(database.league_cache[199], league_at(3));
    EXPECT_EQ(database.league_cache[1], league_at(0));
    EXPECT_EQ(database.league_cache[0], nullptr);

    // The cache answers by id, not by position: with the first league gone
    // (and the cache emptied as the removal does), the others are still found.
    database.world->leagues.remove_at(0);
    database.clear_league_cache();
    EXPECT_EQ(database.get_league(2)->id, 2);
    EXPECT_EQ(database.get_league(200)->id, 200);
    EXPECT_EQ(database.get_league(1), nullptr);

    // The cached pointers came from this world's league list, so the cache is emptied together
    // with it. The lookup must then answer null without a world to search.
    delete database.world;
    database.world = nullptr;
    database.clear_league_cache();
    EXPECT_EQ(database.get_league(2), nullptr);
}

TEST_F(Lookups, ParentLeaguesLevelsAndSeasonYears) {
    EXPECT_EQ(database.get_parent_league(2), league_at(0));
    // League 1 has parent id 0 and is answered as its own parent, so a top league does not give
    // null. Null is left for an unknown league or a parent id that cannot be found.
    EXPECT_EQ(database.get_parent_league(1), league_at(0));
    EXPECT_EQ(database.get_parent_league(3), nullptr);  // its parent is missing
    EXPECT_EQ(database.get_parent_league(7), nullptr);
    EXPECT_EQ(database.get_league_level(2), 2);
    EXPECT_EQ(database.get_league_level(7), 0);

    // Own year; else the top league's (the deleted league does not count).
    EXPECT_EQ(database.get_league_season_year(2), 2023);
    EXPECT_EQ(database.get_league_season_year(7), 2024);
    // No leagues: the current league's (none either), then the world's year.
    database.world->leagues.clear();
    // Clearing the list directly leaves the cache as it was, so it has to be emptied by hand or
    // league 2 could still be answered from it.
    database.clear_league_cache();
    gs_current_league_id = 2;
    EXPECT_EQ(database.get_league_season_year(7), 2031);
    delete database.world;
    database.world = nullptr;
    EXPECT_EQ(database.get_league_season_year(7), 0);
}

TEST_F(Lookups, TeamsAndTheirTexts) {
    for (int32_t id : {-1, 0, 4}) EXPECT_EQ(database.get_team(id), nullptr) << id;
    EXPECT_EQ(database.get_team(1)->id, 1);
    EXPECT_EQ(database.get_team(3)->id, 3);
    EXPECT_EQ(database.get_team_league_id(2), 2);
    EXPECT_EQ(database.get_team_league_id(4), 0);

    struct CASE {
        int32_t id;
        const char* name;
        const char* with_nickname;
        const char* full;
        const char* nickname;
        const char* abbr;
    };
    // Team 2 shows the fallbacks: without a nickname the name stands in for it, and without an
    // abbreviation the text is "-". Team 4 does not exist and gives a single space for its names,
    // not an empty string, but the same "-" for the abbreviation.
    const CASE cases[] = {
        {1, "Boston", "Boston Red Sox", "Boston Red Sox", "Red Sox", "BOS"},
        {2, "Austin", "Austin", "Austin", "Austin", "-"},
        {3, "Denver", "Denver", "Denver", "Denver", "DEN"},
        {4, " ", " ", " ", " ", "-"},
    };
    for (const CASE& c : cases) {
        EXPECT_STREQ(database.get_team_name(c.id).c_str(), c.name) << c.id;
        EXPECT_STREQ(database.get_team_name(c.id, true).c_str(), c.with_nickname) << c.id;
        // This function is static and takes the team itself. For id 4 it receives the null pointer
        // from get_team and must still return a space.
        EXPECT_STREQ(DATABASE::get_team_full_name(database.get_team(c.id)).c_str(), c.full) << c.id;
        EXPECT_STREQ(database.get_team_nickname(c.id).c_str(), c.nickname) << c.id;
        EXPECT_STREQ(database.get_team_abbreviation(c.id).c_str(), c.abbr) << c.id;
        // The fixture records no earlier abbreviations, so asking for 1990 gives the present one.
        EXPECT_STREQ(database.get_team_abbreviation_in_year(c.id, 1990).c_str(), c.abbr) << c.id;
    }

    // Three results stay valid; the fourth call takes the first one's string.
    const ZIRK_STRING& first = database.get_team_name(1);
    const ZIRK_STRING& second = database.get_team_name(2);
    const ZIRK_STRING& third = database.get_team_name(3);
    EXPECT_STREQ(first.c_str(), "Boston");
    EXPECT_STREQ(second.c_str(), "Austin");
    EXPECT_STREQ(third.c_str(), "Denver");
    // The result is dropped because the call matters for its side effect: it writes the space for
    // the unknown team 4 into the string that "first" refers to. A caller that needs a name beyond
    // three further calls has to copy it.
    database.get_team_name(4);
    EXPECT_STREQ(first.c_str(), " ");

    EXPECT_STREQ(database.get_league_name(2).c_str(), "Minor League");
    EXPECT_STREQ(database.get_league_abbreviation(2).c_str(), "mL");
    EXPECT_STREQ(database.get_league_name(5).c_str(), " ");
    EXPECT_STREQ(database.get_league_abbreviation(5).c_str(), " ");
}

TEST_F(Lookups, PersonsByIdAndKind) {
    struct CASE {
        int32_t id;
        int32_t kind;
        const char* name;  // null: none
    };
    // Ids are counted separately for each kind: id 1 is Joe among the players (0), Cy among the
    // coaches (1) and Me among the managers (2). Kinds 3 and -1 have no list and give null.
    const CASE cases[] = {
        {0, 0, nullptr}, {1, 0, "Joe Smith"}, {3, 0, "Bo Diaz"}, {4, 0, nullptr},  {1, 1, "Cy Young"},
        {2, 1, nullptr}, {1, 2, "Me Myself"}, {1, 3, nullptr},   {1, -1, nullptr},
    };
    for (const CASE& c : cases) {
        const PERSON* person = database.get_person(c.id, c.kind);
        if (c.name == nullptr) {
            EXPECT_EQ(person, nullptr) << c.id << " " << c.kind;
        } else {
            // An ASSERT is needed here, since going on with a null person would crash in the next
            // line instead of reporting the failed case.
            ASSERT_NE(person, nullptr) << c.id << " " << c.kind;
            EXPECT_STREQ(person->get_full_name(false).c_str(), c.name);
        }
    }
    EXPECT_STREQ(database.get_player_name(1).c_str(), "Joe Smith");
    EXPECT_STREQ(database.get_player_name(1, true).c_str(), "Joe 'Ace' Smith");
    EXPECT_STREQ(database.get_player_name(4).c_str(), " ");
}

TEST_F(Lookups, NamesByIdAndText) {
    // Entries so far: Joe, Smith, Ada, Lee, Bo, Diaz, Cy, Young, Me, Myself, Ace.
    EXPECT_EQ(database.get_name(0), nullptr);
    EXPECT_STREQ(database.get_name(1)->name.c_str(), "Joe");
    EXPECT_STREQ(database.get_name(11)->name.c_str(), "Ace");
    EXPECT_EQ(database.get_name(12), nullptr);

    // This entry becomes number 12, right after the eleven from SetUp, which is why get_name(12)
    // has to be checked before it is added. It differs from entry 1, "Joe", in case and belongs to
    // group 5.
    PERSON_NAME* upper = new PERSON_NAME;
    upper->name.assign("JOE");
    upper->name_group = 5;
    database.names.add(upper);
    upper->id = database.names.get_count();

    struct CASE {
        const char* text;
        bool from_end;
        int32_t set_id;
        int32_t id;  // 0: none
    };
    // An entry without text is never found, not even by an empty text.
    PERSON_NAME* blank = new PERSON_NAME;
    // The entry without text takes id 13, so a search for "" that matched it would return 13 where
    // the cases expect 0.
    database.names.add(blank);
    blank->id = database.names.get_count();

    // The comparison is exact: another spelling of case is another name.
    const CASE cases[] = {
        {"Joe", false, -1, 1}, {"JOE", false, -1, 12}, {"jOe", false, -1, 0}, {"JOE", true, -1, 12},
        {"joe", false, 5, 0},  {"JOE", false, 5, 12},  {"Joe", false, 5, 0},  {"Joe", true, -1, 1},
        {"Jo", false, -1, 0},  {"", false, -1, 0},     {"", true, -1, 0},     {nullptr, false, -1, 0},
    };
    // A set_id of -1 accepts any group: "JOE" is found with -1 and with 5, while "Joe" is found
    // with -1 but not with 5. Searching from the end gives the same answers here, since no exact
    // text occurs twice.
    for (const CASE& c : cases) {
        const PERSON_NAME* found = database.find_name(c.text, c.from_end, c.set_id);
        // A missing entry is turned into 0, so one expected number covers both found and not
        // found.
        EXPECT_EQ(found != nullptr ? found->id : 0, c.id) << (c.text ? c.text : "null") << " " << c.from_end;
    }
}

TEST_F(Lookups, NationsAndCities) {
    EXPECT_EQ(database.find_nation(1), nation_at(0));
    EXPECT_EQ(database.find_nation(4), nation_at(3));
    EXPECT_EQ(database.find_nation(0), nullptr);
    EXPECT_EQ(database.find_nation(5), nullptr);

    struct CASE {
        int32_t id;
        const char* name;
        const char* last_name;
        const char* abbr;
        const char* nationality;
    };
    // For the shared id 1, get_nation_name answers the first nation, France, while
    // find_nation_name, the abbreviation and the nationality come from the last one, Gaul. Unknown
    // ids differ as well: get_nation_name gives a space and the other three an empty string.
    for (const CASE& c : {CASE{1, "France", "Gaul", "GAU", "Gaulish"},
                          CASE{2, "Japan", "Japan", "JPN", "Japanish"}, CASE{3, " ", "", "", ""}}) {
        EXPECT_STREQ(database.get_nation_name(c.id).c_str(), c.name) << c.id;
        EXPECT_STREQ(database.find_nation_name(c.id).c_str(), c.last_name) << c.id;
        EXPECT_STREQ(database.get_nation_abbreviation(c.id).c_str(), c.abbr) << c.id;
        EXPECT_STREQ(database.get_nation_nationality(c.id).c_str(), c.nationality) << c.id;
    }

    // By name: exactly, case counts.
    struct NAMED {
        const char* name;
        int32_t id;
    };
    for (const NAMED& c :
         {NAMED{"Japan", 2}, NAMED{"japan", 0}, NAMED{"Gaul", 1}, NAMED{"", 0}, NAMED{nullptr, 0}}) {
        EXPECT_EQ(database.get_nation_id(c.name), c.id) << (c.name ? c.name : "null");
    }
    // The nation id 1 leads to the cities of France, the first nation with that id; Gaul has none.
    // A city that is not found gives 0.
    for (const NAMED& c :
         {NAMED{"Lyon", 2}, NAMED{"paris", 3}, NAMED{"Paris", 1}, NAMED{"Nice", 0}, NAMED{"", 0}}) {
        EXPECT_EQ(database.get_city_id(c.name, 1), c.id) << c.name;
    }
    EXPECT_EQ(database.get_city_id("Lyon", 2), 0);
    EXPECT_EQ(database.get_city_id("Lyon", 5), 0);
    EXPECT_STREQ(database.find_city(2, 1)->name.c_str(), "Lyon");
    EXPECT_EQ(database.find_city(4, 1), nullptr);
    EXPECT_EQ(database.find_city(1, 5), nullptr);

    // The birth city of a person, through the game database.
    gs_game_database = &database;
    // The person holds ids alone and has no database of its own, so the city text depends on the
    // game database set above. City 2 of nation 1 is Lyon, shown with its region when the argument
    // is true.
    PERSON person;
    person.nation_id = 1;
    person.city_of_birth_id = 2;
    EXPECT_STREQ(person.get_birth_city_name(true).c_str(), "Lyon (Rhone)");
    EXPECT_STREQ(person.get_birth_city_name(false).c_str(), "Lyon");
    person.city_of_birth_id = 1;
    // Paris has no region, so no empty brackets may appear even though the region is asked for.
    EXPECT_STREQ(person.get_birth_city_name(true).c_str(), "Paris");
    person.city_of_birth_id = 9;
    EXPECT_STREQ(person.get_birth_city_name(true).c_str(), "Unknown");

    // Flags: an unknown id gives the first nation's.
    EXPECT_EQ(database.get_nation_flag(1), &nation_at(0)->flag);
    EXPECT_EQ(database.get_nation_flag(2), &nation_at(1)->flag);
    EXPECT_EQ(database.get_nation_flag(77), &nation_at(0)->flag);

    // The list starts with Japan in it to show that the call replaces the content. Continent 2
    // holds France, Gaul and Spain, so the count must be 3 and not 4, in the order of the world's
    // list. France and Gaul both appear although they share an id.
    PTRARRAY list;
    list.add(nation_at(1));
    database.list_nations_of_continent(list, 2);
    ASSERT_EQ(list.get_count(), 3);
    EXPECT_EQ(list.get(0), nation_at(0));
    EXPECT_EQ(list.get(1), nation_at(2));
    EXPECT_EQ(list.get(2), nation_at(3));
    database.list_nations_of_continent(list, 9);
    EXPECT_EQ(list.get_count(), 0);
}

TEST_F(Lookups, SetupNationsByBinarySearch) {
    EXPECT_EQ(DATABASE::find_setup_nation(1), nullptr);  // no setup database
    DATABASE setup("default.lg");
    setup.world = new WORLD;
    // The binary search needs the nations in ascending order of id. The gaps let the misses below
    // fall before the first id (0), between two ids (2, 4, 9) and after the last (14).
    for (int32_t id : {1, 3, 5, 8, 13}) setup.world->nations.add(make_nation(id, "N", "N", 1, 0));
    gs_setup_database = &setup;
    for (int32_t index = 0; index < 5; ++index) {
        NATION* nation = setup.world->nations.get_as<NATION>(index);
        EXPECT_EQ(DATABASE::find_setup_nation(nation->nation_id), nation);
    }
    for (int32_t id : {0, 2, 4, 9, 14}) EXPECT_EQ(DATABASE::find_setup_nation(id), nullptr) << id;
}

TEST_F(Lookups, RandomNationsByWeight) {
    // All weights 0: the first nation that is not excluded.
    EXPECT_EQ(database.pick_random_nation(0), 1);
    // The exclusion goes by id, so excluding 1 rules out both France and Gaul, and Japan is the
    // first nation left.
    EXPECT_EQ(database.pick_random_nation(1), 2);

    nation_at(1)->baseball_quality = 1;  // Japan: weight 1
    nation_at(3)->baseball_quality = 3;  // Spain: weight 90
    std::map<int32_t, int32_t> counts;
    zirk_srand(7);
    // With weights 1 and 90, Spain should come up in about 396 of the 400 draws and Japan in about
    // 4. The fixed seed keeps the result repeatable; with another seed there is roughly a 1
    // percent chance that Japan is not drawn at all and the size check fails.
    for (int32_t i = 0; i < 400; ++i) ++counts[database.pick_random_nation(0)];
    EXPECT_EQ(counts.size(), 2u);
    EXPECT_GT(counts[4], counts[2]);
    // With Spain excluded, Japan is the one nation left with a weight, so each draw must give 2.
    for (int32_t i = 0; i < 50; ++i) EXPECT_EQ(database.pick_random_nation(4), 2);

    // The same seed draws the same nations.
    std::string first;
    std::string second;
    zirk_srand(99);
    for (int32_t i = 0; i < 20; ++i) first += std::to_string(database.pick_random_nation(0));
    zirk_srand(99);
    for (int32_t i = 0; i < 20; ++i) second += std::to_string(database.pick_random_nation(0));
    EXPECT_EQ(first, second);

    // An empty list must give 0, the value for no nation, instead of an endless search or a read
    // past the end.
    database.world->nations.clear();
    EXPECT_EQ(database.pick_random_nation(0), 0);
}

TEST_F(Lookups, MoneyTexts) {
    struct CASE {
        double factor;
        int32_t amount;
        const char* text;
    };
    // The factor multiplies the amount before it is rounded to whole units, and halves go away
    // from zero: 1 at 2.5 is 2.5 and shows as "$3", while -1 shows as "$-3". The minus sign stands
    // after the "$". INT32_MIN is included because its positive value does not fit into an
    // int32_t.
    const CASE cases[] = {
        {1.0, -1234, "$-1,234"},
        {1.0, 999, "$999"},
        {1.0, 0, "$0"},
        {1.0, 1000, "$1,000"},
        {1.0, 1234567, "$1,234,567"},
        {1.0, INT32_MIN, "$-2,147,483,648"},
        {2.5, 1, "$3"},
        {2.5, -1, "$-3"},
        {0.5, 100000, "$50,000"},
    };
    for (const CASE& c : cases) {
        database.world->financial_coefficient = c.factor;
        EXPECT_STREQ(database.get_money_string(c.amount).c_str(), c.text) << c.amount;
    }
    struct CENTS {
        double amount;
        const char* text;
    };
    database.world->financial_coefficient = 1.0;
    // Rounding to cents has to come before the grouping: 999.999 turns into 1000.00 and gains a
    // comma. An amount as long as 1e120 gives "#ERROR" instead of a text.
    for (const CENTS& c : {CENTS{1234.5, "$1,234.50"}, CENTS{-0.5, "$-0.50"}, CENTS{999.999, "$1,000.00"},
                           CENTS{12.0, "$12.00"}, CENTS{1e120, "#ERROR"}}) {
        EXPECT_STREQ(database.get_money_string_cents(c.amount).c_str(), c.text) << c.amount;
    }
    // Typed money is read back with the loaded world's factor, so an amount shown and typed in again is the
    // amount it was.
    DATABASE* was_loaded = gs_game_database;
    // parse_money_text takes no database, so it finds the factor through the global pointer. It
    // must be the same world that wrote the text, or the amount would not come back.
    gs_game_database = &database;
    for (const double factor : {1.0, 2.0, 0.5}) {
        database.world->financial_coefficient = factor;
        // At factor 2.0 the 1000 is shown as "$2,000" and divided back to 1000; at 0.5 it is shown
        // as "$500" and comes back as 1000 too.
        const int32_t typed = parse_money_text(database.get_money_string(1000).c_str());
        EXPECT_EQ(typed, 1000) << factor;
        int32_t checked = 0;
        ASSERT_TRUE(parse_money_text_checked(database.get_money_string(250000).c_str(), checked));
        EXPECT_EQ(checked, 250000) << factor;
    }
    gs_game_database = was_loaded;
    database.world->financial_coefficient = 1.0;
    // Without a world the installed settings (by default 1.0) answer.
    delete database.world;
    database.world = nullptr;
    EXPECT_STREQ(database.get_money_string(-5000).c_str(), "$-5,000");
}

// A money entry field's text back into the base currency: "$" and the grouping commas go, a "." is the
// decimal point, either place of the minus sign reads, and what is no number reads as 0.
TEST_F(Lookups, TypedMoneyAmounts) {
    // The typed text is divided by the factor: "$900" at 2.0 is 450. A factor of 0 does not
    // divide, so "$1,250" stays 1250. Reading stops at the first character that does not fit, so
    // "12abc" gives 12, but a second "$" leaves no number and "$$5" gives 0.
    const struct {
        double factor;
        const char* text;
        double amount;
    } cases[] = {
        {1.0, "1,250.50", 1250.5}, {1.0, "-$500", -500.0},  {1.0, "$-500", -500.0},   {1.0, "$3,000,000", 3000000.0},
        {1.0, "abc", 0.0},         {1.0, "", 0.0},          {1.0, "$900", 900.0},     {2.0, "$900", 450.0},
        {2.0, "$1,234.50", 617.25}, {0.0, "$1,250", 1250.0}, {1.0, "12abc", 12.0},    {1.0, "$$5", 0.0},
    };
    for (const auto& c : cases) {
        database.world->financial_coefficient = c.factor;
        EXPECT_DOUBLE_EQ(parse_money_amount(c.text, database), c.amount) << c.text << " at " << c.factor;
    }
    EXPECT_DOUBLE_EQ(parse_money_amount(nullptr, database), 0.0);
    // What a field shows is read back as the amount it shows.
    for (const double factor : {1.0, 2.0, 0.5}) {
        database.world->financial_coefficient = factor;
        EXPECT_DOUBLE_EQ(std::round(parse_money_amount(database.get_money_string(-5000).c_str(), database)), -5000.0);
        // 12.5 is chosen because it survives two decimals at each factor: "$25.00" at 2.0 and
        // "$6.25" at 0.5. An amount such as 12.25 would become 6.125 at 0.5 and could not come
        // back exactly.
        EXPECT_DOUBLE_EQ(parse_money_amount(database.get_money_string_cents(12.5).c_str(), database), 12.5);
    }
    database.world->financial_coefficient = 1.0;
}

// Every page, report and list shows a rating on its scale as the loaded world's "Show Ratings > Max" says: cut
// off at the top (the default) or above it (a 1 to 20 scale once showed 21 to 26 whatever the option said).
TEST_F(Lookups, RatingsAreCutAtTheTopOfTheirScaleAsTheWorldSays) {
    struct CASE {
        uint8_t cut;
        int16_t rating;
        int32_t scale;
        const char* text;
    };
    // Rating 250 lies above the top of every scale here, so the flag decides between 20 and 26, 80
    // and 95, or 5 and 7. Rating 199 reaches 20 without going over it, and rating 0 shows a dash
    // instead of a number.
    const CASE cases[] = {
        {1, 250, RATING_SCALE_1_TO_20, "20"}, {0, 250, RATING_SCALE_1_TO_20, "26"},
        {1, 199, RATING_SCALE_1_TO_20, "20"}, {1, 250, RATING_SCALE_20_TO_80, "80"},
        {0, 250, RATING_SCALE_20_TO_80, "95"}, {1, 250, RATING_SCALE_1_TO_5, "5"},
        {0, 250, RATING_SCALE_1_TO_5, "7"},    {1, 0, RATING_SCALE_1_TO_20, "-"},
    };
    DATABASE* was_loaded = gs_game_database;
    gs_game_database = &database;
    for (const CASE& c : cases) {
        database.world->cut_ratings_at_max = c.cut;
        // The flag is widened to int32_t in the failure message because a uint8_t would be printed
        // as a character.
        EXPECT_STREQ(UTILITY_FUNCTIONS::get_rating_string(c.rating, c.scale), c.text)
            << "cut " << int32_t{c.cut} << ", rating " << c.rating << ", scale " << c.scale;
    }
    database.world->cut_ratings_at_max = 1;
    EXPECT_EQ(UTILITY_FUNCTIONS::get_rating_value(230, RATING_SCALE_1_TO_20), 20);
    // SetUp does not set the pointer, so restoring it leaves no loaded database, which the last
    // check relies on.
    gs_game_database = was_loaded;
    // Without a loaded world the ratings are not cut.
    EXPECT_STREQ(UTILITY_FUNCTIONS::get_rating_string(250, RATING_SCALE_1_TO_20), "26");
}

TEST_F(Lookups, PlayerServicesOfTheGameDatabase) {
    // Without a loaded game database the player services answer "none".
    gs_game_database = nullptr;
    EXPECT_EQ(player_services().get_top_league(), nullptr);
    EXPECT_EQ(player_services().get_contract_offers(), nullptr);
    // Without a database the amount is written plainly, with no grouping comma. The same service
    // groups the digits once the database is set below.
    EXPECT_STREQ(player_services().get_money_string(-1234).c_str(), "$-1234");

    gs_game_database = &database;
    EXPECT_EQ(player_services().get_top_league(), database.get_top_league());
    EXPECT_EQ(player_services().get_contract_offers(), &database.contract_offers);
    EXPECT_STREQ(player_services().get_money_string(1234567).c_str(), "$1,234,567");
    HUMAN_MANAGER manager;
    database.current_human_manager = &manager;
    EXPECT_EQ(player_services().get_current_human_manager(), &manager);
    // The manager lives on this test's stack, so the database must let go of it before the test
    // ends.
    database.current_human_manager = nullptr;
    // The text engine is not the database's: its categories read as missing.
    EXPECT_STREQ(player_services().get_category_text(386, nullptr, nullptr, -1).c_str(),
                 MISSING_CATEGORY_TEXT);
}

TEST_F(Lookups, SeasonServicesAndTheWorldUnderConstruction) {
    gs_game_database = &database;
    // The leagues' new teams join the loaded world.
    auto* team = new TEAM;
    // The fixture has three teams, so the new one gets id 4. It joins database.teams, and TearDown
    // deletes it along with the others.
    ASSERT_TRUE(league_season_services().add_team(team));
    EXPECT_EQ(team->team_id, 4);
    EXPECT_EQ(lookups().team(4), team);

    // A world being built answers its own teams.
    EXPECT_EQ(lookups().setup_lookups(), nullptr);
    DATABASE setup("setup.lg");
    setup.world = new WORLD;
    auto* built = new TEAM;
    setup.teams.add(built);
    // The new team takes id 1, the id Boston has in the loaded database. The division stores just
    // the id, so the same league must lead to a different team depending on which database is
    // asked.
    built->team_id = 1;
    LEAGUE league;
    auto* sub_league = new SUB_LEAGUE(1, "East");
    auto* division = new DIVISION(1, "North");
    division->add_team_id(1);
    sub_league->divisions.add(division);
    league.sub_leagues.add(sub_league);
    gs_setup_database = &setup;
    ASSERT_NE(lookups().setup_lookups(), nullptr);
    PTRARRAY teams;
    league.get_teams_in_setup_database(teams);
    ASSERT_EQ(teams.get_count(), 1);
    EXPECT_EQ(teams.get_as<TEAM>(0), built);
    // The same list is used again without clearing it. Boston has to be at index 0, so the call
    // must replace the earlier content and not add to it.
    league.get_teams(teams);
    EXPECT_EQ(teams.get_as<TEAM>(0), database.get_team(1));
    gs_setup_database = nullptr;
    // TearDown cleans up the fixture's database alone, so the teams of this local one are deleted
    // here, after the global pointer to it has been taken back.
    ptrarray_delete_all<TEAM>(setup.teams);
}

TEST_F(Lookups, SelectedPlayers) {
    PLAYER* a = static_cast<PLAYER*>(database.players.get(0));
    PLAYER* b = static_cast<PLAYER*>(database.players.get(1));
    PLAYER* c = static_cast<PLAYER*>(database.players.get(2));
    // Selecting a player twice, or a null pointer, must change nothing, so the selection holds a
    // single player before the list is added.
    database.select_player(a);
    database.select_player(a);
    database.select_player(nullptr);
    PTRARRAY list;
    list.add(b);
    list.add(a);
    list.add(c);
    list.add(b);
    database.select_players(list);
    // The list b, a, c, b adds just b and c, since a is already selected and the second b is a
    // repeat. The selection keeps the order of first choice: a, b, c.
    ASSERT_EQ(database.selected_players.get_count(), 3);
    EXPECT_EQ(database.selected_players.get(1), b);
    EXPECT_EQ(database.selected_players.get(2), c);
    database.deselect_player(b);
    EXPECT_FALSE(database.is_player_selected(b));
    EXPECT_TRUE(database.is_player_selected(c));
    EXPECT_EQ(database.selected_players.get_count(), 2);
    database.clear_selected_players();
    EXPECT_FALSE(database.is_player_selected(a));
}

TEST(ReportAssets, RefreshCopiesStylesAndImagesOverTheOldOnes) {
    test_support::TEMP_FOLDER temp;
    setenv("FENWOLD_HOME", temp.path().c_str(), 1);
    // create_directory makes one level at a time, so each parent folder has to come before its
    // children in this list.
    for (const char* name :
         {"custom", "saved", "custom/templates", "custom/templates/images", "custom/templates/images/sub"}) {
        fs::create_directory(temp.file(name));
    }
    for (const char* alias : {"$MYCUSTDATA", "$MYAPPDATA"}) {
        FOLDER folder;
        ASSERT_TRUE(folder.set_absolute_path(temp.file("custom").c_str()));
        // Both aliases lead to the same custom folder, so the template files written below are the
        // ones the refresh reads.
        define_folder_macro(alias, folder);
    }
    FOLDER saved;
    ASSERT_TRUE(saved.set_absolute_path(temp.file("saved").c_str()));
    define_folder_macro("$SAVEDGAMES", saved);

    DATABASE database("Assets.lg");
    database.refresh_report_assets();  // no folders yet: nothing happens
    EXPECT_FALSE(fs::exists(temp.file("saved/Assets.lg")));
    ASSERT_TRUE(database.create_league_folders());

    ASSERT_TRUE(test_support::write_file(temp.file("custom/templates/styles.css"), "new css"));
    ASSERT_TRUE(test_support::write_file(temp.file("custom/templates/images/own.png"), "new png"));
    ASSERT_TRUE(test_support::write_file(temp.file("custom/templates/images/sub/deep.png"), "deep"));
    // The files to be replaced exist already, with the same names and other contents. A copy that
    // skipped existing files would leave "old css" and "old png" behind and fail.
    ASSERT_TRUE(test_support::write_file(temp.file("saved/Assets.lg/news/html/styles.css"), "old css"));
    ASSERT_TRUE(test_support::write_file(temp.file("saved/Assets.lg/news/html/images/own.png"), "old png"));
    database.refresh_report_assets();
    EXPECT_EQ(test_support::read_file(temp.file("saved/Assets.lg/news/html/styles.css")), "new css");
    EXPECT_EQ(test_support::read_file(temp.file("saved/Assets.lg/news/html/images/own.png")), "new png");
    // Images are copied from the top of the images folder alone: the subfolder is not created, and
    // its file does not land one level up either.
    EXPECT_FALSE(fs::exists(temp.file("saved/Assets.lg/news/html/images/sub")));
    EXPECT_FALSE(fs::exists(temp.file("saved/Assets.lg/news/html/images/deep.png")));
    unsetenv("FENWOLD_HOME");
}

}  // namespace
