// Tests of the parks, weather, injury catalogue, off-field incidents and scouting sets of the database.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <iterator>
#include <string>
#include <vector>

#include "database/database.h"
#include "league_folders.h"
#include "model/player/injury.h"
#include "model/player/player.h"
#include "model/scouting/scouting_report.h"
#include "model/scouting/scouting_set.h"
#include "model/staff/coach.h"
#include "model/team/team.h"
#include "model/world/park.h"
#include "model/world/weather.h"
#include "model/world/world.h"
#include "test_support.h"

namespace {

namespace fs = std::filesystem;
using test_support::write_file;

// The weather text database's stand-in: one nation-wide record for nation 7.
int32_t g_text_loads = 0;
bool load_nation_seven_weather(DATABASE& database) {
    ++g_text_loads;
    auto* record = new WEATHER();
    record->nation_id = 7;
    for (int16_t month = 0; month < 12; ++month)
        record->temperature[month] = static_cast<int16_t>(40 + month);
    database.add_weather(record);
    return true;
}

// A game database with a league folder and a world dated 15 June 2000.
class PlacesCollections : public league_folders::LEAGUE_FOLDERS {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(LEAGUE_FOLDERS::SetUp());
        fs::create_directories(temp.file("custom/database"));
        db = make_database("Test.lg");
        db->world = new WORLD();
        db->world->current_date.set_date(6, 2000, 15);
        gs_game_database = db.get();
        g_text_loads = 0;
    }
    void TearDown() override {
        DATABASE::weather_text_loader = nullptr;
        db->free_parks();
        db->free_weather();
        db->free_injuries();
        db->free_off_field_injuries();
        db->free_scouting_sets();
        db->free_coaches();
        db->free_teams();
        db->free_players();
        gs_game_database = saved_game_database;
        db.reset();
        LEAGUE_FOLDERS::TearDown();
    }

    std::string league_file(const char* name) const { return db->get_league_folder()->get_os_path(name); }
    // The file's bytes with the header's write time blanked.
    std::string file_without_write_time(const char* name) const {
        return league_folders::without_write_time(league_file(name));
    }
    // The shipped injury tables, installed where the program looks for them.
    void install_shipped_tables() {
        for (const char* name : {"injuries.txt", "off_field_injuries.txt"}) {
            const std::string source = test_support::source_folder() + "/data/database/" + name;
            ASSERT_TRUE(fs::exists(source)) << source;
            fs::copy_file(source, temp.file(std::string("custom/database/") + name));
        }
    }
    PARK* add_park(int16_t august) {
        auto* park = new PARK();
        park->set_default_values();
        for (int16_t& value : park->temperature) value = 70;
        park->temperature[7] = august;
        db->add_park(park);
        return park;
    }
    TEAM* add_team(int32_t park_id) {
        auto* team = new TEAM(ZIRK_STRING("Town"), ZIRK_STRING("TWN"), ZIRK_STRING("Team"));
        team->park_id = park_id;
        team->nation_id = 7;
        db->add_team(team);
        return team;
    }
    SCOUTING_REPORT* report(int32_t scout_id, int32_t player_id) {
        auto* made = new SCOUTING_REPORT();
        made->scout_id = scout_id;
        made->player_id = player_id;
        made->date.set_date(3, 2030, 14);  // an evaluated report (an unset date would read back with day 1)
        return made;
    }
    // A free-agent player at the next id, in the players list only.
    PLAYER* add_player(uint8_t retired) {
        auto* player = new PLAYER();
        db->players.add(player);
        player->id = db->players.get_count();
        player->free_agent = 1;
        player->retired = retired;
        return player;
    }
    SCOUTING_SET* association_set() const { return db->scouting_sets.get_as<SCOUTING_SET>(0); }

    std::unique_ptr<DATABASE> db;
};

TEST_F(PlacesCollections, AMissingWeatherFileTakesTheTextDatabase) {
    PARK* park = add_park(80);
    add_team(1);
    DATABASE::weather_text_loader = load_nation_seven_weather;
    ASSERT_TRUE(db->load_weather());
    EXPECT_EQ(g_text_loads, 1);
    ASSERT_EQ(db->weather.get_count(), 1);
    EXPECT_EQ(db->weather.get_as<WEATHER>(0)->weather_id, 1);
    for (int32_t month = 0; month < 12; ++month) EXPECT_EQ(park->temperature[month], 40 + month) << month;

    // With weather.dat the text database is not read.
    ASSERT_TRUE(db->save_weather());
    ASSERT_TRUE(db->load_weather());
    EXPECT_EQ(g_text_loads, 1);
    EXPECT_EQ(db->weather.get_count(), 1);
}

TEST_F(PlacesCollections, ParksAreRepairedWhileLoading) {
    load_nation_seven_weather(*db);
    add_park(80);
    add_park(0);
    add_park(65);
    TEAM* beyond = add_team(4);
    TEAM* last = add_team(3);
    add_team(2);
    ASSERT_TRUE(db->save_parks());
    ASSERT_TRUE(db->load_parks());
    EXPECT_EQ(beyond->park_id, 1);
    EXPECT_EQ(last->park_id, 3);
    EXPECT_EQ(db->get_park(1)->temperature[0], 70) << "a stored climate stays";
    EXPECT_EQ(db->get_park(3)->temperature[7], 65);
    EXPECT_EQ(db->get_park(2)->temperature[7], 47) << "no August temperature: weather assigned";
}

TEST_F(PlacesCollections, SlotReuseOfParksAndWeather) {
    add_park(80);
    PARK* second = add_park(80);
    add_park(80)->deleted = 1;
    second->deleted = 1;
    PARK* park = add_park(80);
    EXPECT_EQ(park->park_id, 2);
    EXPECT_EQ(db->get_park(2), park);
    EXPECT_EQ(db->parks.get_count(), 3);
    EXPECT_EQ(db->get_park(4), nullptr);

    load_nation_seven_weather(*db);
    load_nation_seven_weather(*db);
    db->weather.get_as<WEATHER>(0)->deleted = 1;
    load_nation_seven_weather(*db);
    EXPECT_EQ(db->weather.get_count(), 2);
    EXPECT_EQ(db->weather.get_as<WEATHER>(0)->weather_id, 1);
    EXPECT_EQ(db->weather.get_as<WEATHER>(0)->deleted, 0);
}

TEST_F(PlacesCollections, InjuryFileLinesAndDraws) {
    // The league folder's table wins over the installed one.
    ASSERT_TRUE(
        write_file(temp.file("custom/database/injuries.txt"), "heading\n1,99,0,0,1,1,1,1,1,0,other,x,1\n"));
    ASSERT_TRUE(write_file(league_file("injuries.txt"),
                           "1,30,5,0,0,0,1,0,0,0,first line,x,9\n"
                           "/ a comment,1,1,0,0,0,1,0,0,0,comment,x,1\n"
                           ",1,30,0,0,0,1,0,0,0,empty first field,x,1\n"
                           "\t12,25,3,0,0,0,1,0,0,2,tab twelve,left knee,0\n"
                           "\t,1,30,0,0,0,1,0,0,0,tab alone,x,1\n"
                           "1,2,3,0,1,1\n"
                           "15,25,0,0,0,0,1,0,0,0,\"category zero\",x,50\n"
                           "500,500,0,1,0,0,1,0,0,1,career ending,x,abc\n"));
    ASSERT_TRUE(db->load_injuries());
    ASSERT_EQ(db->injuries.get_count(), 3);
    const INJURY* twelve = db->get_injury(1);
    EXPECT_STREQ(twelve->name.c_str(), "tab twelve");
    EXPECT_EQ(twelve->shortest_length, 12);
    EXPECT_EQ(twelve->longest_length, 25);
    EXPECT_EQ(twelve->dtd_base, 3);
    EXPECT_EQ(twelve->category, 2);
    EXPECT_STREQ(twelve->second_text.c_str(), "left knee");
    EXPECT_EQ(twelve->type3, 1);
    EXPECT_EQ(twelve->type1, 0);
    EXPECT_EQ(twelve->injury_id, 1);
    const INJURY* zero = db->get_injury(2);
    EXPECT_STREQ(zero->name.c_str(), "category zero");
    EXPECT_EQ(zero->category, 4);
    EXPECT_EQ(zero->weight, 50);
    EXPECT_EQ(db->get_injury(3)->weight, 0);
    EXPECT_EQ(db->get_injury(3)->special, 1);
    EXPECT_EQ(db->find_injury_by_name("category zero"), zero);
    EXPECT_EQ(db->find_injury_by_name("Category zero"), nullptr);
    EXPECT_EQ(db->find_injury_by_name(""), nullptr);

    struct CASE {
        int32_t type;
        int32_t length;
        bool special;
        int32_t expected_id;  // 0: none
    };
    const CASE cases[] = {
        {3, 13, false, 1},  // the only one covering 13 days, weight 0
        {3, 20, false, 2},  // only the second has weight
        {3, 0, true, 3},   {3, 600, false, 0}, {2, 20, false, 0}, {6, 20, false, 0}, {0, 20, false, 0},
    };
    for (const CASE& c : cases) {
        for (int32_t draw = 0; draw < 20; ++draw) {
            const INJURY* picked = db->pick_random_injury(c.type, c.length, c.special);
            EXPECT_EQ(picked != nullptr ? picked->injury_id : 0, c.expected_id) << c.type << " " << c.length;
        }
    }
    db->get_injury(2)->weight = 0;
    EXPECT_EQ(db->pick_random_injury(3, 20, false), db->get_injury(1))
        << "all weights 0: the first candidate";
}

TEST_F(PlacesCollections, TheShippedInjuryTables) {
    install_shipped_tables();
    ASSERT_TRUE(db->load_injuries());
    EXPECT_GE(db->injuries.get_count(), 140);
    ASSERT_NE(db->find_injury_by_name(UNDISCLOSED_INJURY_NAME), nullptr);
    // The lengths the in-game injuries draw are all covered, per type.
    const int32_t longest[] = {0, 420, 300, 300, 180, 60};
    for (int32_t type = 1; type <= INJURY_TYPES; ++type) {
        for (int32_t length = 1; length <= longest[type]; ++length) {
            const INJURY* injury = db->pick_random_injury(type, length, false);
            ASSERT_NE(injury, nullptr) << "type " << type << " length " << length;
            EXPECT_TRUE(injury->has_type(type));
            EXPECT_TRUE(injury->shortest_length <= length && length <= injury->longest_length);
        }
    }
    // Every length a player's daily draws give: an illness of 1 to 14 days,
    // an off-field injury of 2 to 360 days of each type the incidents name.
    for (int32_t length = 1; length <= 14; ++length) {
        EXPECT_NE(db->pick_random_injury(5, length, false), nullptr) << "illness of " << length;
    }
    const std::string incidents =
        test_support::read_file(std::string(FENWOLD_SOURCE_DIR) + "/data/database/off_field_injuries.txt");
    for (int32_t type = 1; type <= INJURY_TYPES; ++type) {
        if (incidents.find("\n" + std::to_string(type) + ",") == std::string::npos) continue;
        for (int32_t length = 2; length <= 360; ++length) {
            EXPECT_NE(db->pick_random_injury(type, length, false), nullptr)
                << "type " << type << " length " << length;
        }
    }
    const INJURY* career = db->pick_random_injury(3, 500, true);
    ASSERT_NE(career, nullptr);
    EXPECT_EQ(career->special, 1);

    ASSERT_TRUE(db->load_off_field_injuries());
    const int32_t entries = db->off_field_injuries.get_count();
    EXPECT_GE(entries, 30);
    EXPECT_LE(entries, 60);
    for (int32_t draw = 0; draw < 300; ++draw) {
        const OFF_FIELD_INJURY* entry = db->pick_random_off_field_injury(false);
        ASSERT_NE(entry, nullptr);
        EXPECT_EQ(entry->restricted, 0);
        EXPECT_LE(entry->first_year, 2000);
        EXPECT_TRUE(entry->injury_type >= 1 && entry->injury_type <= OFF_FIELD_UNDISCLOSED_TYPE);
        EXPECT_FALSE(entry->description.is_empty());
    }
    // The list is not emptied by a second load.
    ASSERT_TRUE(db->load_off_field_injuries());
    EXPECT_EQ(db->off_field_injuries.get_count(), 2 * entries);
}

TEST_F(PlacesCollections, MissingInjuryTables) {
    EXPECT_FALSE(db->load_injuries());
    EXPECT_TRUE(db->load_off_field_injuries()) << "a missing incident file adds nothing";
    EXPECT_EQ(db->off_field_injuries.get_count(), 0);
    fs::remove_all(temp.file("custom/database"));
    EXPECT_FALSE(db->load_off_field_injuries());
}

TEST_F(PlacesCollections, OffFieldDrawsHonourRestrictionAndSeason) {
    ASSERT_TRUE(write_file(temp.file("custom/database/off_field_injuries.txt"),
                           "2,1,0,restricted\n"
                           "3,0,2010,from 2010\n"
                           "/,0,0,comment\n"
                           "1,0,0\n"
                           "6,0,1999,allowed\n"));
    ASSERT_TRUE(db->load_off_field_injuries());
    ASSERT_EQ(db->off_field_injuries.get_count(), 3);
    for (int32_t draw = 0; draw < 50; ++draw) {
        EXPECT_STREQ(db->pick_random_off_field_injury(false)->description.c_str(), "allowed");
        EXPECT_STRNE(db->pick_random_off_field_injury(true)->description.c_str(), "from 2010");
    }
    db->world->current_date.set_date(6, 2010, 15);
    bool later_seen = false;
    for (int32_t draw = 0; draw < 200; ++draw) {
        later_seen = later_seen || db->pick_random_off_field_injury(false)->first_year == 2010;
    }
    EXPECT_TRUE(later_seen);
}

// While the yearly passes index the association's reports, a person's report is the one the walk over the
// sets finds (the first non-deleted one of the first set holding one), one filed meanwhile is found, and a
// person without one has none; after the index goes, the walk answers the same.
TEST_F(PlacesCollections, TheAssociationsIndexFindsWhatTheWalkFinds) {
    SCOUTING_REPORT* deleted = report(SCOUTING_ASSOCIATION_ID, 4);
    db->add_scouting_report(deleted);
    SCOUTING_REPORT* first = report(SCOUTING_ASSOCIATION_ID, 4);
    db->add_scouting_report(first);
    deleted->deleted = 1;
    SCOUTING_REPORT* other = report(SCOUTING_ASSOCIATION_ID, 5);
    db->add_scouting_report(other);
    // A second set of the association, made while the first was deleted, holds a later report on 4.
    auto* association = db->scouting_sets.get_as<SCOUTING_SET>(0);
    auto* second_set = new SCOUTING_SET();
    second_set->scout_id = SCOUTING_ASSOCIATION_ID;
    second_set->reports.add(report(SCOUTING_ASSOCIATION_ID, 4));
    db->scouting_sets.add(second_set);
    ASSERT_EQ(db->find_scouting_report(SCOUTING_ASSOCIATION_ID, 4), first);
    SCOUTING_REPORT* filed = nullptr;
    {
        const ASSOCIATION_REPORTS_INDEXED indexed(*db);
        EXPECT_EQ(db->find_scouting_report(SCOUTING_ASSOCIATION_ID, 4), first);
        EXPECT_EQ(db->find_scouting_report(SCOUTING_ASSOCIATION_ID, 5), other);
        EXPECT_EQ(db->find_scouting_report(SCOUTING_ASSOCIATION_ID, 6), nullptr);
        // Filed into the first set, and found at once.
        filed = report(SCOUTING_ASSOCIATION_ID, 6);
        db->add_scouting_report(filed);
        bool in_first_set = false;
        for (int32_t i = 0; i < association->reports.get_count(); ++i)
            in_first_set = in_first_set || association->reports.get(i) == static_cast<DATA_DEVICE_CLIENT*>(filed);
        EXPECT_TRUE(in_first_set);
        EXPECT_EQ(db->find_scouting_report(SCOUTING_ASSOCIATION_ID, 6), filed);
    }
    EXPECT_EQ(db->association_reports_index, nullptr);
    EXPECT_EQ(db->find_scouting_report(SCOUTING_ASSOCIATION_ID, 4), first);
    EXPECT_EQ(db->find_scouting_report(SCOUTING_ASSOCIATION_ID, 6), filed);
}

TEST_F(PlacesCollections, ScoutingReportsAreFiledAndFound) {
    // The association and a scout without a team (id 0) get sets of their own.
    db->add_scouting_report(report(SCOUTING_ASSOCIATION_ID, 4));
    db->add_scouting_report(report(0, 4));
    SCOUTING_REPORT* second = report(SCOUTING_ASSOCIATION_ID, 5);
    db->add_scouting_report(second);
    ASSERT_EQ(db->scouting_sets.get_count(), 2);
    auto* association = db->scouting_sets.get_as<SCOUTING_SET>(0);
    auto* own = db->scouting_sets.get_as<SCOUTING_SET>(1);
    EXPECT_EQ(association->scout_id, SCOUTING_ASSOCIATION_ID);
    EXPECT_EQ(own->scout_id, 0);
    EXPECT_EQ(second->slot_index, 2);
    EXPECT_EQ(db->find_scouting_report(SCOUTING_ASSOCIATION_ID, 5), second);
    EXPECT_EQ(db->find_scouting_report(0, 4), nullptr);

    // A deleted set is recycled in place by the next scout without a team.
    own->deleted = 1;
    db->add_scouting_report(report(9, 6));
    EXPECT_EQ(db->scouting_sets.get_count(), 2);
    EXPECT_EQ(own->scout_id, 9);
    EXPECT_EQ(own->deleted, 0);
    ASSERT_EQ(own->reports.get_count(), 1);
    EXPECT_EQ(own->reports.get_as<SCOUTING_REPORT>(0)->player_id, 6);
    EXPECT_EQ(db->find_scouting_report(9, 6), nullptr) << "a scout without a team is not searched";

    // A scout of an affiliate files into the parent's list, reusing deleted slots.
    TEAM* parent = add_team(0);
    TEAM* affiliate = add_team(0);
    affiliate->parent_team_id = parent->team_id;
    for (int32_t i = 0; i < 5; ++i) db->add_coach(new COACH());
    db->get_coach(5)->team_id = affiliate->team_id;
    SCOUTING_REPORT* first = report(5, 11);
    db->add_scouting_report(first);
    db->add_scouting_report(report(5, 12));
    EXPECT_EQ(affiliate->scouting_reports.get_count(), 0);
    ASSERT_EQ(parent->scouting_reports.get_count(), 2);
    EXPECT_EQ(db->find_scouting_report(5, 11), first);
    first->deleted = 1;
    EXPECT_EQ(db->find_scouting_report(5, 11), nullptr);
    SCOUTING_REPORT* replacement = report(5, 13);
    db->add_scouting_report(replacement);
    EXPECT_EQ(parent->scouting_reports.get_count(), 2);
    EXPECT_EQ(replacement->slot_index, 1);
    EXPECT_EQ(db->find_scouting_report(5, 13), replacement);
    EXPECT_EQ(db->find_scouting_report(-2, 4), nullptr);
}

// The day's end puts away the association's reports of retired players (and only the one a find gives of
// each), a save writes scouting.dat as it was, and a find takes a report back as it was until the next day's
// end puts it away again.
TEST_F(PlacesCollections, TheDaysEndPutsAwayTheAssociationsReportsOfRetiredPlayersAndTheFileStaysTheSame) {
    struct CASE {
        const char* name;
        uint8_t retired;     // when the world is read
        bool retires_later;  // retires after the first day's end
        bool second_report;  // a second report of his in a later place
    };
    const CASE cases[] = {
        {"a retired player", 1, false, false},
        {"an active player", 0, false, false},
        {"a player who retires after the world was read", 0, true, false},
        {"a retired player with a second report", 1, false, true},
        {"an active player with a second report", 0, false, true},
    };
    std::vector<SCOUTING_REPORT*> firsts;
    for (const CASE& c : cases) {
        const PLAYER* player = add_player(c.retired);
        SCOUTING_REPORT* first = report(SCOUTING_ASSOCIATION_ID, player->id);
        first->current_grade = 40 + player->id;
        first->ratings.batting[SCOUTED_SPLIT_OVERALL].babip = static_cast<uint8_t>(60 + player->id);  // not stored
        db->add_scouting_report(first);
        firsts.push_back(first);
        db->add_scouting_report(report(0, player->id));  // a scout without a team: his reports stay
    }
    for (size_t i = 0; i < std::size(cases); ++i)
        if (cases[i].second_report)
            association_set()->reports.add(report(SCOUTING_ASSOCIATION_ID, static_cast<int32_t>(i) + 1));
    ASSERT_TRUE(db->save_scouting_sets());
    const std::string all_in_memory = file_without_write_time("scouting.dat");
    // What each report showed, by place.
    std::vector<std::string> shown;
    for (int32_t place = 0; place < association_set()->reports.get_count(); ++place) {
        auto* r = association_set()->reports.get_as<SCOUTING_REPORT>(place);
        shown.push_back(std::to_string(r->player_id) + " " + std::to_string(r->current_grade) + " " +
                        std::to_string(r->ratings.batting[SCOUTED_SPLIT_OVERALL].babip));
    }
    const auto shows = [&](int32_t place) {
        auto* r = association_set()->reports.get_as<SCOUTING_REPORT>(place);
        return r == nullptr ? std::string("away")
                            : std::to_string(r->player_id) + " " + std::to_string(r->current_grade) + " " +
                                  std::to_string(r->ratings.batting[SCOUTED_SPLIT_OVERALL].babip);
    };
    const auto check = [&](const char* when, bool later_retired) {
        SCOPED_TRACE(when);
        int32_t away = 0;
        for (size_t i = 0; i < std::size(cases); ++i) {
            SCOPED_TRACE(cases[i].name);
            const int32_t id = static_cast<int32_t>(i) + 1;
            const bool retired = cases[i].retired != 0 || (cases[i].retires_later && later_retired);
            EXPECT_EQ(association_set()->reports.get(static_cast<int32_t>(i)) == nullptr, retired);
            EXPECT_EQ(association_set()->put_away_place_of(id), retired ? static_cast<int32_t>(i) : -1);
            away += retired ? 1 : 0;
        }
        EXPECT_EQ(association_set()->put_away_count(), away);
        for (int32_t place = static_cast<int32_t>(std::size(cases)); place < association_set()->reports.get_count();
             ++place)
            EXPECT_EQ(shows(place), shown[static_cast<size_t>(place)]) << "later reports stay, place " << place;
        EXPECT_EQ(db->scouting_sets.get_as<SCOUTING_SET>(1)->put_away_count(), 0);
        ASSERT_TRUE(db->save_scouting_sets());
        EXPECT_EQ(file_without_write_time("scouting.dat"), all_in_memory);
    };

    db->settle_day_end();
    check("the first day's end", false);
    EXPECT_EQ(db->find_scouting_report(SCOUTING_ASSOCIATION_ID, 2), firsts[1]) << "an active player's stays";
    for (size_t i = 0; i < std::size(cases); ++i) {
        PLAYER* player = db->players.get_as<PLAYER>(static_cast<int32_t>(i));
        if (cases[i].retires_later) player->retired = 1;
    }
    db->settle_day_end();
    check("the day of a retirement", true);

    // A find takes a report back as it was, at its place; the next day's end puts it away again.
    for (const int32_t id : {1, 4}) {
        SCOUTING_REPORT* back = db->find_scouting_report(SCOUTING_ASSOCIATION_ID, id);
        ASSERT_NE(back, nullptr) << id;
        EXPECT_EQ(association_set()->reports.get(id - 1), static_cast<DATA_DEVICE_CLIENT*>(back));
        EXPECT_EQ(shows(id - 1), shown[static_cast<size_t>(id - 1)]);
        EXPECT_EQ(db->find_scouting_report(SCOUTING_ASSOCIATION_ID, id), back);
    }
    ASSERT_TRUE(db->save_scouting_sets());
    EXPECT_EQ(file_without_write_time("scouting.dat"), all_in_memory);
    db->settle_day_end();
    check("after a find", true);
    {
        // While the yearly passes index the reports, one taken back joins the index.
        const ASSOCIATION_REPORTS_INDEXED indexed(*db);
        SCOUTING_REPORT* back = db->find_scouting_report(SCOUTING_ASSOCIATION_ID, 3);
        ASSERT_NE(back, nullptr);
        EXPECT_EQ(db->find_scouting_report(SCOUTING_ASSOCIATION_ID, 3), back);
        EXPECT_EQ(db->find_scouting_report(SCOUTING_ASSOCIATION_ID, 2), firsts[1]);
    }
    db->settle_day_end();
    check("after a find through the index", true);

    // Read in again, every report is in memory until the next day's end.
    ASSERT_TRUE(db->load_scouting_sets());
    EXPECT_EQ(association_set()->put_away_count(), 0);
    db->settle_day_end();
    check("read in again", true);
}

}  // namespace
