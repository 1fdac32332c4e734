// Tests of every collection file of the database through one table: each kind survives a round trip byte
// for byte, names its version and count in its header, and refuses missing, empty and damaged files.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "database/data_file_header.h"
#include "database/database.h"
#include "filled_collections.h"
#include "league_folders.h"
#include "model/contracts/contract_offer.h"
#include "model/contracts/offers_file.h"
#include "model/contracts/trade.h"
#include "model/news/mail_message.h"
#include "model/news/message_recipient.h"
#include "model/player/player.h"
#include "model/scouting/scouting_report.h"
#include "model/scouting/scouting_set.h"
#include "model/staff/coach.h"
#include "model/staff/human_manager.h"
#include "model/team/team.h"
#include "model/world/park.h"
#include "model/world/weather.h"
#include "model/world/world.h"
#include "test_support.h"
#include "zirk/data_file.h"
#include "zirk/folder.h"

namespace {

namespace fs = std::filesystem;
using namespace filled_collections;
using test_support::write_file;

// A game database with a league folder and a world dated 15 June 2026.
class Collections : public league_folders::LEAGUE_FOLDERS {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(LEAGUE_FOLDERS::SetUp());
        fs::create_directories(temp.file("custom/database"));
        db = make_database("Test.lg");
        db->world = new WORLD();
        db->world->current_date.set_date(6, 2026, 15);
        gs_game_database = db.get();
    }
    void TearDown() override {
        install_ui_services(nullptr);
        db->free_messages();
        db->free_contract_offers();
        db->free_trades();
        db->free_human_managers();
        db->free_coaches();
        db->free_teams();
        db->free_parks();
        db->free_weather();
        db->free_scouting_sets();
        ptrarray_delete_all<PLAYER>(db->players);
        gs_game_database = saved_game_database;
        db.reset();
        LEAGUE_FOLDERS::TearDown();
    }

    std::string league_file(const char* name) const { return db->get_league_folder()->get_os_path(name); }

    std::unique_ptr<DATABASE> db;
};

// One collection file as the tests drive it.
struct COLLECTION_CASE {
    const char* file;
    bool (*load)(DATABASE& db);
    bool (*save)(DATABASE& db);
    PTRARRAY& (*list)(DATABASE& db);
    void (*fill)(DATABASE& db);
    bool result_when_missing;
    int32_t count_when_missing;
    int32_t version;                 // the format version the header names
    int32_t record_size;             // the stored size of every record; 0 where records vary
    bool fills_empty_slots = false;  // an empty slot is saved as an empty record
};

void fill_parks(DATABASE& db) {
    for (int16_t capacity : {0, 31000}) {
        auto* park = new PARK();
        park->set_default_values();
        for (int16_t& value : park->temperature) value = 70;
        park->capacity = capacity;
        db.add_park(park);
    }
}
void fill_weather(DATABASE& db) {
    for (int32_t nation = 7; nation <= 8; ++nation) {
        auto* record = new WEATHER();
        record->nation_id = nation;
        for (int16_t month = 0; month < 12; ++month)
            record->temperature[month] = static_cast<int16_t>(40 + month);
        db.add_weather(record);
    }
}
// Two reports of the scouting association and one of scout 0, whose set is
// deleted (deleted sets are written too).
void fill_scouting(DATABASE& db) {
    for (const auto& [scout, player] :
         {std::pair{SCOUTING_ASSOCIATION_ID, 4}, {SCOUTING_ASSOCIATION_ID, 5}, {0, 6}}) {
        auto* report = new SCOUTING_REPORT();
        report->scout_id = scout;
        report->player_id = player;
        db.add_scouting_report(report);
    }
    db.scouting_sets.get_as<SCOUTING_SET>(1)->deleted = 1;
}
// Two news items for everybody, read by the managers filled before.
void fill_messages(DATABASE&) {
    for (int32_t i = 0; i < 2; ++i) {
        auto* message = new MAIL_MESSAGE();
        message->subject = "Subject";
        message->subject.append_int(i);
        message->date.set_date(5, 2026, i + 1);
        DATABASE::add_message(message, false);
    }
}

template <bool (DATABASE::*METHOD)()>
bool call(DATABASE& db) {
    return (db.*METHOD)();
}
template <DATABASE_COLLECTION DATABASE::*LIST>
PTRARRAY& list_of(DATABASE& db) {
    return db.*LIST;
}

const COLLECTION_CASE COLLECTIONS[] = {
    {"teams.dat", call<&DATABASE::load_teams>, call<&DATABASE::save_teams>, list_of<&DATABASE::teams>,
     fill_teams, false, 0, TEAMS_FILE_VERSION, 0},
    {"coaches.dat", call<&DATABASE::load_coaches>, call<&DATABASE::save_coaches>, list_of<&DATABASE::coaches>,
     fill_coaches, false, 0, COACHES_FILE_VERSION, 0},
    {"human_managers.dat", call<&DATABASE::load_human_managers>, call<&DATABASE::save_human_managers>,
     list_of<&DATABASE::human_managers>, fill_managers, true, 1, HUMAN_MANAGERS_FILE_VERSION, 0},
    {OFFERS_FILE_NAME, call<&DATABASE::load_contract_offers>, call<&DATABASE::save_contract_offers>,
     list_of<&DATABASE::contract_offers>, fill_offers, true, 0, 2, CONTRACT_OFFER_STORED_SIZE},
    {"trades.dat", call<&DATABASE::load_trades>, call<&DATABASE::save_trades>, list_of<&DATABASE::trades>,
     fill_trades, true, 0, 2, TRADE_STORED_SIZE},
    {"parks.dat", call<&DATABASE::load_parks>, call<&DATABASE::save_parks>, list_of<&DATABASE::parks>,
     fill_parks, false, 0, PARKS_FILE_VERSION, 0},
    {"weather.dat", call<&DATABASE::load_weather>, call<&DATABASE::save_weather>, list_of<&DATABASE::weather>,
     fill_weather, true, 0, 2, 0},
    {"scouting.dat", call<&DATABASE::load_scouting_sets>, call<&DATABASE::save_scouting_sets>,
     list_of<&DATABASE::scouting_sets>, fill_scouting, true, 0, SCOUTING_REPORT_FORMAT_VERSION, 0},
    {"messages.dat", DATABASE::load_messages, DATABASE::save_messages, list_of<&DATABASE::messages>,
     fill_messages, true, 0, MESSAGES_FILE_VERSION, 0, true},
};

// The header's format version and record count of a league file.
void read_header(DATABASE& db, const char* name, int32_t& version, int32_t& count) {
    DATA_FILE* data = db.get_league_folder()->open_data_file(name, DATA_FILE_READ, DATA_FILE_ORDER_BYTE);
    ASSERT_NE(data, nullptr) << name;
    int16_t byte_order = 0;
    EXPECT_TRUE(read_dat_file_header(data, name, version, count, byte_order)) << name;
    close_data_file(&data);
}

TEST_F(Collections, EveryCollectionSurvivesARoundTripByteForByte) {
    for (const COLLECTION_CASE& c : COLLECTIONS) {
        c.fill(*db);
        const int32_t count = c.list(*db).get_count();
        ASSERT_GT(count, 0) << c.file;
        // (The first save of a message also writes its text file, which a
        // flag of the record notes.)
        ASSERT_TRUE(c.save(*db)) << c.file;
        ASSERT_TRUE(c.save(*db)) << c.file;
        const std::string first = league_folders::without_write_time(league_file(c.file));
        ASSERT_GT(first.size(), 1u + DAT_FILE_HEADER_SIZE) << c.file;
        int32_t version = -1;
        int32_t stored_count = -1;
        ASSERT_NO_FATAL_FAILURE(read_header(*db, c.file, version, stored_count));
        EXPECT_EQ(version, c.version) << c.file;
        EXPECT_EQ(stored_count, count) << c.file;
        if (c.record_size > 0) {
            EXPECT_EQ(first.size(), 1u + DAT_FILE_HEADER_SIZE + static_cast<size_t>(count * c.record_size))
                << c.file;
        }

        // A record loaded writes what it read, once its unset dates have come back with day 1 (the first
        // load of records made in memory settles them).
        ASSERT_TRUE(c.load(*db)) << c.file;
        EXPECT_EQ(c.list(*db).get_count(), count) << c.file;
        ASSERT_TRUE(c.save(*db)) << c.file;
        const std::string settled = league_folders::without_write_time(league_file(c.file));
        EXPECT_EQ(settled.size(), first.size()) << c.file;
        ASSERT_TRUE(c.load(*db)) << c.file;
        EXPECT_EQ(c.list(*db).get_count(), count) << c.file;
        ASSERT_TRUE(c.save(*db)) << c.file;
        EXPECT_EQ(league_folders::without_write_time(league_file(c.file)), settled) << c.file;
    }
    // Loaded managers without a current-manager id in the world: the first is current.
    EXPECT_EQ(db->current_human_manager, db->get_human_manager(1));
    EXPECT_EQ(db->get_human_manager(2)->injury_limit_days, 14);
    EXPECT_EQ(db->get_trade(1)->player_ids[0][0], 17);
    EXPECT_EQ(db->get_coach(2)->id, 2);
    EXPECT_EQ(db->get_park(2)->capacity, 31000);
    const SCOUTING_SET* association = db->scouting_sets.get_as<SCOUTING_SET>(0);
    EXPECT_EQ(association->scout_id, SCOUTING_ASSOCIATION_ID);
    ASSERT_EQ(association->reports.get_count(), 2);
    EXPECT_EQ(association->reports.get_as<SCOUTING_REPORT>(1)->slot_index, 2);
    EXPECT_EQ(db->scouting_sets.get_as<SCOUTING_SET>(1)->deleted, 1);
    EXPECT_STREQ(db->get_message(2)->subject.c_str(), "Subject1");
}

TEST_F(Collections, MissingEmptyAndDamagedFiles) {
    // The header's record count follows the write time and the format version.
    constexpr size_t COUNT_OFFSET = league_folders::WRITE_TIME_OFFSET + league_folders::WRITE_TIME_LENGTH + 4;
    for (const COLLECTION_CASE& c : COLLECTIONS) {
        c.fill(*db);
        PTRARRAY& list = c.list(*db);
        if (!c.fills_empty_slots) {
            list.add(nullptr);
            EXPECT_FALSE(c.save(*db)) << "an empty slot in " << c.file;
            list.remove_at(list.get_count() - 1);
        }
        ASSERT_TRUE(c.save(*db)) << c.file;
        const std::string good = test_support::read_file(league_file(c.file));
        fs::remove(league_file(c.file));

        EXPECT_EQ(c.load(*db), c.result_when_missing) << "missing " << c.file;
        EXPECT_EQ(list.get_count(), c.count_when_missing) << "missing " << c.file;

        std::string huge_count = good;
        huge_count[COUNT_OFFSET + 3] = 0x10;  // count 0x10000000 and up
        struct DAMAGE {
            const char* what;
            std::string bytes;
        };
        const DAMAGE damages[] = {
            {"empty", ""},
            {"cut inside the last record", good.substr(0, good.size() - 1)},
            {"a count the file cannot hold", huge_count},
        };
        for (const DAMAGE& d : damages) {
            ASSERT_TRUE(write_file(league_file(c.file), d.bytes));
            EXPECT_FALSE(c.load(*db)) << d.what << ", " << c.file;
        }
        fs::remove(league_file(c.file));
    }
}

}  // namespace
