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
    ASSERT_TRUE(db.create_league_folders());
    db.world = new WORLD;
    db.world->current_date.set_date_time(4, 2010 + variant, 1, 0, 0, 0);
    auto* nation = new NATION;
    nation->nation_id = 1;
    nation->name = "Fenwold";
    nation->short_name = "Fenwold";
    nation->abbreviation = "FEN";
    db.world->nations.add(nation);
    for (int32_t l = 1; l <= league_count; ++l) {
        auto* league = new LEAGUE;
        league->league_id = l;
        league->league_level = static_cast<uint8_t>(l);
        league->name = ("League " + std::to_string(l) + "-" + std::to_string(variant)).c_str();
        league->abbr = ("L" + std::to_string(l)).c_str();
        db.world->leagues.add(league);
    }
    for (int32_t t = 1; t <= 4; ++t) {
        auto* team =
            new TEAM(ZIRK_STRING(("Town " + std::to_string(t) + "-" + std::to_string(variant)).c_str()),
                     ZIRK_STRING(("T" + std::to_string(t)).c_str()), ZIRK_STRING("Owls"));
        team->league_id = t <= 2 || league_count == 1 ? 1 : 2;
        db.add_team(team);
    }
    for (int32_t p = 1; p <= 60; ++p) {
        auto* player = new PLAYER;
        player->first_name = add_first_name(db, ("First" + std::to_string(p)).c_str());
        player->first_name_id = player->first_name->id;
        player->last_name =
            add_last_name(db, ("Last" + std::to_string(p) + "v" + std::to_string(variant)).c_str());
        player->last_name_id = player->last_name->id;
        player->nation_id = 1;
        player->height = static_cast<int16_t>(170 + p % 20);
        player->weight = static_cast<int16_t>(160 + variant);
        // Ratings the overall blend keeps as they are.
        for (RATING_SET* set : {&player->ratings.true_ratings, &player->ratings.shown_ratings}) {
            for (BATTING_RATINGS* block : {&set->batting_ratings_overall, &set->batting_ratings_vsr,
                                           &set->batting_ratings_vsl, &set->batting_ratings_talent}) {
                block->contact = block->gap = block->eye = block->strikeouts = block->babip = 100;
                block->power = 100;
            }
            for (PITCHING_RATINGS* block : {&set->pitching_ratings_overall, &set->pitching_ratings_vsr,
                                            &set->pitching_ratings_vsl, &set->pitching_ratings_talent}) {
                block->control = block->movement = 100;
            }
        }
        player->blend_overall_ratings();
        player->retired = p > 55 ? 1 : 0;
        player->team_id = player->retired ? 0 : 1 + p % 4;
        player->league_id = player->retired ? 0 : (player->team_id <= 2 || league_count == 1 ? 1 : 2);
        db.add_player(player);
    }
    for (int32_t c = 1; c <= 2; ++c) {
        auto* coach = new COACH;
        coach->nation_id = 1;
        coach->height = static_cast<int16_t>(180 + variant);
        db.add_coach(coach);
    }
    auto* manager = new HUMAN_MANAGER;
    manager->random_a = 7;  // drawn by the constructor
    manager->random_b = 9;
    db.add_human_manager(manager);
    auto* park = new PARK;
    park->name = ("Park " + std::to_string(variant)).c_str();
    // A park with a climate keeps it (one without gets a random one on loading).
    for (int16_t& temperature : park->temperature) temperature = static_cast<int16_t>(60 + variant);
    park->wind_direction = 3;
    db.add_park(park);
    db.loaded = 1;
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
