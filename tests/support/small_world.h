// Shared by the loading and saving tests: the user folders with the custom data a load needs, a small world
// built from the records and record-by-record fingerprints.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "database/database.h"
#include "database/load_save_options.h"
#include "database/names_database.h"
#include "league_folders.h"
#include "small_world_records.h"
#include "memory_device.h"
#include "model/league/league.h"
#include "model/player/player.h"
#include "model/staff/coach.h"
#include "model/staff/human_manager.h"
#include "model/team/team.h"
#include "model/world/nation.h"
#include "model/world/park.h"
#include "model/world/world.h"
#include "mytools/ui_services.h"
#include "news/text_engine.h"
#include "test_support.h"
#include "zirk/game_random.h"

namespace small_world {

namespace fs = std::filesystem;

using league_folders::BOX;
using league_folders::RECORDING_UI;

// The user folders with the nation flags and a sound injury catalogue in the
// custom data, the auto-save mode on.
class WORLD_FOLDERS : public league_folders::LEAGUE_FOLDERS {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(LEAGUE_FOLDERS::SetUp());
        fs::create_directories(temp.file("custom/database/nation_flags"));
        // A catalogue heading without injuries is a sound catalogue.
        ASSERT_TRUE(test_support::write_file(temp.file("custom/database/injuries.txt"), "heading\r\n"));
        gs_dat_file_mode = DAT_FILE_MODE_AUTO_SAVE;
        gs_upgrade_flag = 0;
        gs_current_league_id = 0;
        gs_current_team_id = 0;
        set_save_step_check(nullptr);
    }
    void TearDown() override {
        set_save_step_check(nullptr);
        gs_dat_file_mode = DAT_FILE_MODE_AUTO_SAVE;
        delete gs_text_engine;
        gs_text_engine = nullptr;
        LEAGUE_FOLDERS::TearDown();
    }
};

// A loaded world of two leagues (or one), four teams, 60 players (the last
// five retired), two coaches, a manager and a park; variant changes a value
// in every record kind, so that two variants differ in every file.
inline void build_world(DATABASE& db, int32_t variant, int32_t league_count = 2) {
    ASSERT_TRUE(fill_small_world(db, variant, league_count));
    // The generator stands where it stood after the last build: a world built twice draws alike from here on,
    // whatever was drawn in between.
    current_random_source().set_state(1);
}

// Every record of the database in its stored form, per collection (the
// retired players paged in first), the whole world record and the names.
inline std::map<std::string, std::vector<std::string>> fingerprint(DATABASE& db) {
    std::map<std::string, std::vector<std::string>> records;
    const auto add_all = [&records](const char* name, const PTRARRAY& list) {
        std::vector<std::string>& out = records[name];
        for (int32_t i = 0; i < list.get_count(); ++i) {
            auto* record = static_cast<DATA_DEVICE_CLIENT*>(list.get(i));
            test_support::TEXT_DEVICE device;
            if (record != nullptr) record->put_to_data_device(device);
            out.push_back(std::move(device.bytes));
        }
    };
    for (int32_t id = 1; id <= db.players.get_count(); ++id) db.get_player(id);
    add_all("players", db.players);
    add_all("teams", db.teams);
    add_all("coaches", db.coaches);
    add_all("parks", db.parks);
    add_all("weather", db.weather);
    add_all("human_managers", db.human_managers);
    add_all("contract_offers", db.contract_offers);
    add_all("trades", db.trades);
    add_all("messages", db.messages);
    add_all("message_recipients", db.message_recipients);
    add_all("scouting_sets", db.scouting_sets);
    if (db.world != nullptr) {
        std::vector<std::string>& world = records["world"];
        world.push_back(std::to_string(db.world->current_date.year));
        for (int32_t i = 0; i < db.world->leagues.get_count(); ++i) {
            world.push_back(db.world->leagues.get_as<LEAGUE>(i)->name.c_str());
        }
        // The whole record, leagues and ongoing stories included.
        PTRARRAY no_stories;
        db.world->ongoing_stories_link = &no_stories;
        test_support::TEXT_DEVICE device;
        db.world->put_to_data_device(device);
        db.world->ongoing_stories_link = nullptr;
        world.push_back(std::move(device.bytes));
    }
    add_all("names", db.names);
    add_all("ethnicities", db.ethnicities);
    return records;
}

// Where two fingerprints differ ("" when they are equal), for short failure
// messages.
inline std::string difference(const std::map<std::string, std::vector<std::string>>& a,
                              const std::map<std::string, std::vector<std::string>>& b) {
    for (const auto& [name, records] : a) {
        const auto other = b.find(name);
        if (other == b.end()) return name + " missing";
        if (records.size() != other->second.size()) {
            return name + ": " + std::to_string(records.size()) + " records against " +
                   std::to_string(other->second.size());
        }
        for (size_t i = 0; i < records.size(); ++i) {
            if (records[i] != other->second[i])
                return name + ": record " + std::to_string(i + 1) + " differs";
        }
    }
    return a.size() == b.size() ? "" : "collections differ";
}

}  // namespace small_world
