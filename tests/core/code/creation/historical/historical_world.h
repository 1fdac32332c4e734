// A small world for the historical importer's tests: a database with the two nations the importer
// looks up, its historical data folder, and "$MYCUSTDATA/database" for "era_stats.txt".
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "creation/historical/historical_importer.h"
#include "database/database.h"
#include "model/league/league.h"
#include "model/world/nation.h"
#include "model/world/world.h"
#include "recording_ui.h"
#include "simulation/day/game_model_services.h"
#include "test_support.h"
#include "zirk/game_random.h"

namespace historical_test {

namespace fs = std::filesystem;

inline std::string fixture_folder(const char* layout) {
    return test_support::source_folder() + "/tests/data/historical/" + layout;
}

// Fixture order matters: SetUp() installs the services and the seed before it builds the database,
// and a test then picks a data folder and changes options before it constructs its importer on
// *database. Members start anew for each test, so imports made inside one test share one world.
class HISTORICAL_WORLD : public ::testing::Test {
protected:
    void SetUp() override {
        install_game_model_services();
        install_ui_services(&ui);
        zirk_srand(7);
        fs::create_directories(aliases.temp.file("database"));
        database = std::make_unique<DATABASE>("historical.lg");
        database->world = new WORLD;
        database->world->world_start_year = 2010;
        database->world->current_date.set_date(1, 2010, 1);
        add_nation(1, "The United States", {"New York", "Boston"});
        add_nation(2, "Canada", {"Toronto", "Montreal"});
        add_nation(3, "Dominican Republic", {"Santo Domingo"});
        add_nation(4, "Japan", {"Tokyo"}, 2);
        database->import_settings.set_defaults();
        // The default season of the tests; those of another season set options().import_year.
        database->import_settings.start_year = 1927;
    }
    void TearDown() override {
        // The database goes first, while the UI services it was built under are still installed.
        database.reset();
        install_ui_services(nullptr);
    }
    void add_nation(int32_t id, const char* name, std::initializer_list<const char*> cities, int32_t continent = 4) {
        auto* nation = new NATION;
        nation->nation_id = id;
        nation->name = name;
        nation->continent_id = continent;
        int32_t n = 0;
        for (const char* city_name : cities) {
            auto* city = new CITY;
            // City ids are derived from the nation: nation 1 gets 101 for New York and 102 for
            // Boston, and tests compare against these numbers.
            city->city_id = 100 * id + ++n;
            city->name = city_name;
            nation->cities.add(city);
        }
        database->world->nations.add(nation);
    }
    // The historical data folder.
    void use_folder(const std::string& path) { database->import_settings.folder = test_support::folder_at(path); }
    // Lets a test remove or rewrite tables without touching the source fixture. The copy is flat,
    // and copying twice into one folder replaces the earlier files.
    void copy_fixture(const char* layout, const std::string& to) {
        fs::create_directories(to);
        for (const auto& entry : fs::directory_iterator(fixture_folder(layout)))
            fs::copy_file(entry.path(), fs::path(to) / entry.path().filename(), fs::copy_options::overwrite_existing);
    }
    void write_era_stats(const std::string& text) {
        ASSERT_TRUE(test_support::write_file(aliases.temp.file("database/era_stats.txt"), text));
    }
    // Returned by value, yet an assignment such as options().import_players = 0 reaches the
    // importers built from the database afterwards.
    HISTORICAL_IMPORT_OPTIONS options() { return HISTORICAL_IMPORT_OPTIONS(*database); }
    LEAGUE* league(int32_t id) { return database->get_league(id); }

    test_support::CUSTOM_DATA_ALIASES aliases;
    test_support::RECORDING_UI ui;
    std::unique_ptr<DATABASE> database;
};

}  // namespace historical_test
