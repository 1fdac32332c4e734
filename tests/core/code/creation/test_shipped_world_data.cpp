// The world text database the program ships loads into a new world whole: nations, cities, flags, name
// sets and nicknames.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <set>
#include <string>

#include "creation/names_import.h"
#include "database/database.h"
#include "database/names_database.h"
#include "database/world_text_database.h"
#include "model/person/person.h"
#include "model/world/nation.h"
#include "model/world/weather.h"
#include "model/world/world.h"
#include "test_support.h"
#include "zirk/text_encoding.h"

namespace {

namespace fs = std::filesystem;

class ShippedWorldData : public ::testing::Test {
protected:
    void SetUp() override {
        fs::copy(fs::path(test_support::source_folder()) / "data" / "database", aliases.temp.file("database"),
                 fs::copy_options::recursive);
        database = std::make_unique<DATABASE>("shipped.lg");
        database->world = new WORLD;
    }
    void TearDown() override {
        free_names(*database);
        free_ethnicities(*database);
    }
    test_support::CUSTOM_DATA_ALIASES aliases;
    std::unique_ptr<DATABASE> database;
};

TEST_F(ShippedWorldData, LoadsIntoANewWorld) {
    WORLD& world = *database->world;
    ASSERT_TRUE(load_nations_txt(world));
    ASSERT_TRUE(load_cities_txt(world));
    ASSERT_TRUE(load_schools_txt(world));
    ASSERT_TRUE(load_weather_txt(*database));
    ASSERT_TRUE(import_names_text_files(*database));
    for (const char* name : {"The United States", "Canada", "Japan", "South Korea", "Taiwan", "Cuba", "Mexico",
                             "Dominican Republic", "Puerto Rico", "Venezuela", "Panama", "Australia", "Germany",
                             "Aruba", "England", "The Netherlands", "Italy", "Spain"}) {
        EXPECT_NE(database->get_nation_id(name), 0) << name;
    }
    std::set<int32_t> languages;
    for (int32_t i = 0; i < world.nations.get_count(); ++i) {
        const NATION& nation = *world.nations.get_as<NATION>(i);
        SCOPED_TRACE(nation.name.c_str());
        EXPECT_GT(nation.cities.get_count(), 0);
        EXPECT_GT(nation.flag.get_width(), 0);
        for (int32_t l = 0; l < 4; ++l)
            if (nation.language_ids_pct[l] > 0) {
                languages.insert(nation.language_ids[l]);
            }
        if (i > 0) {
            EXPECT_LT(world.nations.get_as<NATION>(i - 1)->nation_id, nation.nation_id);
        }
    }
    // Nations whose names no other region's set fits draw from a set of their own.
    for (const char* own : {"Taiwan", "South Africa", "Japan", "South Korea"}) {
        const NATION* nation = database->find_nation(database->get_nation_id(own));
        ASSERT_NE(nation, nullptr) << own;
        for (int32_t i = 0; i < world.nations.get_count(); ++i) {
            const NATION& other = *world.nations.get_as<NATION>(i);
            if (&other == nation) continue;
            for (int32_t l = 0; l < 4; ++l) {
                if (other.language_ids_pct[l] > 0) {
                    EXPECT_NE(other.language_ids[l], nation->language_ids[0])
                        << own << " shares with " << other.name.c_str();
                }
            }
        }
    }
    for (int32_t set : languages) {
        SCOPED_TRACE(set);
        EXPECT_GT(database->first_name_lists[set].get_count(), 0);
        EXPECT_GT(database->last_name_lists[set].get_count(), 0);
        EXPECT_LE(database->first_name_totals[set], 32767);
        EXPECT_LE(database->last_name_totals[set], 32767);
    }
    int32_t nicks = 0;
    for (int32_t i = 0; i < database->names.get_count(); ++i) {
        const PERSON_NAME& entry = *database->names.get_as<PERSON_NAME>(i);
        nicks += entry.is_nick_name;
        // Every text arrived in code page 1252: no escape group.
        EXPECT_EQ(std::string(entry.name.c_str()).find(WIDE_ESCAPE_MARK), std::string::npos);
    }
    EXPECT_GT(nicks, 10);
    EXPECT_GT(database->weather.get_count(), world.nations.get_count() - 1);
    EXPECT_GT(world.schools.get_count(), 100);

    const std::string teams = test_support::read_file(aliases.temp.file("database/team_nick_names.txt"));
    EXPECT_EQ(teams.find("\n\n"), std::string::npos);
    EXPECT_NE(teams.front(), '\n');
}

// A park's monthly rain value is the chance of rain during one game of that month (the game draws a rainy
// sky from it); the shipped climate gives rain in a few of a month's games, in every nation and region
// and every month, never in a third of them as the share of rainy days would.
TEST_F(ShippedWorldData, RainFallsInAFewOfAMonthsGames) {
    ASSERT_TRUE(load_nations_txt(*database->world));
    ASSERT_TRUE(load_weather_txt(*database));
    ASSERT_GT(database->weather.get_count(), 0);
    for (int32_t i = 0; i < database->weather.get_count(); ++i) {
        const WEATHER& weather = *database->weather.get_as<WEATHER>(i);
        for (int32_t month = 0; month < 12; ++month) {
            SCOPED_TRACE(testing::Message() << "nation " << weather.nation_id << " region "
                                            << weather.region.c_str() << " month " << month + 1);
            EXPECT_GE(weather.rain[month], 1);
            EXPECT_LE(weather.rain[month], 12);
        }
    }
    // A summer in the United States: rain in about one game of twelve or thirteen.
    const int32_t usa = database->get_nation_id("The United States");
    bool found = false;
    for (int32_t i = 0; i < database->weather.get_count(); ++i) {
        const WEATHER& weather = *database->weather.get_as<WEATHER>(i);
        if (weather.nation_id != usa || weather.region.c_str()[0] != '\0') continue;
        found = true;
        for (int32_t month : {5, 6, 7}) {
            EXPECT_GE(weather.rain[month], 5) << month + 1;
            EXPECT_LE(weather.rain[month], 10) << month + 1;
        }
    }
    EXPECT_TRUE(found);
}

}  // namespace
