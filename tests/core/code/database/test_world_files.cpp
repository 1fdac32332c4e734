// Tests of world.dat and nations2.dat: the header, the oldest layout, failures, the ethnic shares and free
// league ids.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>

#include "database/data_file_header.h"
#include "database/database.h"
#include "league_folders.h"
#include "model/league/league.h"
#include "model/world/nation.h"
#include "model/world/stored_forms.h"
#include "model/world/world.h"
#include "news/storyline_engine.h"
#include "test_support.h"
#include "zirk/data_file.h"

namespace {

namespace fs = std::filesystem;
using test_support::read_file;
using test_support::write_file;

// Builds the value from the highest byte down, so the lowest address holds the lowest byte: D2 04
// 00 00 gives 0x04D2, which is 1234. The cast to uint8_t keeps bytes of 0x80 and above from being
// sign-extended into the higher bits. The caller makes sure that four bytes exist at the offset.
int32_t int_at(const std::string& bytes, size_t offset) {
    uint32_t value = 0;
    for (int32_t i = 3; i >= 0; --i) value = (value << 8) | static_cast<uint8_t>(bytes[offset + i]);
    return static_cast<int32_t>(value);
}

NATION* make_nation(int32_t id, const char* name, const char* abbreviation) {
    auto* nation = new NATION();
    nation->nation_id = id;
    nation->name.assign(name);
    nation->short_name.assign(name);
    nation->abbreviation.assign(abbreviation);
    nation->name_nationality.assign(name);
    return nation;
}

// Gives each test a fresh league database with two nations and one league. Tests save it and load
// the files into a second database of the same name, so both work on the same league folder.
class WorldFiles : public league_folders::LEAGUE_FOLDERS {
protected:
    void SetUp() override {
        // A fatal failure in the base SetUp only leaves that function; the macro stops this one
        // too, before it builds on folders that are not there.
        ASSERT_NO_FATAL_FAILURE(LEAGUE_FOLDERS::SetUp());
        database = make_database("World.lg");
        WORLD& world = *database->world;
        // The arguments are month, year, day: 14 July 2011.
        world.current_date.set_date(7, 2011, 14);
        world.injury_frequency = 3;
        world.nations.add(make_nation(1, "Fenland", "FEN"));
        world.nations.add(make_nation(2, "Norland", "NOR"));
        auto* league = new LEAGUE();
        league->league_id = 1;
        league->name.assign("Fen League");
        world.leagues.add(league);
    }
    void TearDown() override {
        database.reset();
        LEAGUE_FOLDERS::TearDown();
    }

    // A league database with an empty world.
    static std::unique_ptr<DATABASE> make_database(const char* name) {
        // The qualified name is needed, because the plain one would find this function again and
        // recurse without end.
        auto db = LEAGUE_FOLDERS::make_database(name);
        db->world = new WORLD();
        return db;
    }
    std::string league_file(const char* name) const { return league("World.lg", name); }

    std::unique_ptr<DATABASE> database;
};

TEST_F(WorldFiles, WorldFileRoundTripWithHeader) {
    ASSERT_TRUE(database->storyline_engine);
    database->storyline_engine->ongoing_stories.add(new ONGOING_STORY());
    // An arbitrary old number, so the check after the save shows that saving itself sets the
    // current version.
    database->format_version = 7;
    ASSERT_TRUE(database->save_world());
    EXPECT_EQ(database->format_version, WORLD_RECORD_VERSION);

    const std::string bytes = read_file(league_file("world.dat"));
    // The fixed offsets below are read without further range checks, so the size has to be settled
    // first. Each is written as 1 plus an offset in the header, since the header follows the
    // byte-order byte.
    ASSERT_GT(bytes.size(), 1u + DAT_FILE_HEADER_SIZE);
    EXPECT_EQ(bytes[0], 0);                 // the byte-order byte
    EXPECT_EQ(bytes.substr(1, 4), "WEXO");  // the initials
    EXPECT_STREQ(bytes.c_str() + 1 + 24, "world.dat");
    EXPECT_EQ(int_at(bytes, 1 + 110), WORLD_RECORD_VERSION);  // format version
    EXPECT_EQ(int_at(bytes, 1 + 114), 1);                     // record count
    EXPECT_EQ(int_at(bytes, 1 + 168), 1234);                  // trailer

    auto copy = make_database("World.lg");
    // Differs from what the file holds, so the copy can only reach 32 or more by taking the
    // version from the loaded header.
    copy->format_version = 7;
    ASSERT_TRUE(copy->load_world());
    EXPECT_GE(copy->format_version, 32);
    const WORLD& world = *copy->world;
    EXPECT_TRUE(world.current_date.is_same_day(database->world->current_date));
    EXPECT_EQ(world.injury_frequency, 3);
    ASSERT_EQ(world.nations.get_count(), 2);
    EXPECT_STREQ(world.nations.get_as<NATION>(1)->name.c_str(), "Norland");
    ASSERT_EQ(world.leagues.get_count(), 1);
    EXPECT_STREQ(world.leagues.get_as<LEAGUE>(0)->name.c_str(), "Fen League");
    // The ongoing stories travel inside the world record.
    EXPECT_EQ(copy->storyline_engine->ongoing_stories.get_count(), 1);
    // Online-league file names default to the league's name.
    EXPECT_STREQ(world.league_file_upload.file_name.c_str(), "World");
    EXPECT_STREQ(world.league_file_download.file_name.c_str(), "World");
}

TEST_F(WorldFiles, WorldFileWithoutHeaderIsReadFromTheStart) {
    ASSERT_TRUE(database->save_world());
    // The same record without the header: the oldest layout.
    const std::string bytes = read_file(league_file("world.dat"));
    // Keeps the byte-order byte and drops only the header, so the world record starts at byte 1.
    const std::string bare = bytes.substr(0, 1) + bytes.substr(1 + DAT_FILE_HEADER_SIZE);
    ASSERT_TRUE(write_file(league_file("world.dat"), bare));
    auto copy = make_database("World.lg");
    ASSERT_TRUE(copy->load_world());
    EXPECT_TRUE(copy->world->current_date.is_same_day(database->world->current_date));
    EXPECT_EQ(copy->world->nations.get_count(), 2);
}

TEST_F(WorldFiles, DamagedOrMissingWorldFilesFail) {
    ASSERT_TRUE(database->save_world());
    const std::string good = read_file(league_file("world.dat"));
    std::string other_name = good;
    other_name[1 + 24] = 'W';  // "World.dat"
    std::string bad_trailer = good;
    // Clears the lowest byte of the trailer: 1234 is 0x04D2, so it now reads 0x0400, or 1024.
    bad_trailer[1 + 168] = 0;

    // Pointer and length go together because the contents hold zero bytes, the very first one
    // included; a plain C string would end there. The pointers borrow from the strings above,
    // which outlive the table.
    struct CASE {
        const char* what;
        const char* bytes;  // null: no file
        size_t length;
    };
    const CASE cases[] = {
        {"no file", nullptr, 0},
        {"empty file", "", 0},
        {"header naming another file", other_name.data(), other_name.size()},
        {"header without its trailer", bad_trailer.data(), bad_trailer.size()},
        {"record cut short", good.data(), good.size() - 20},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.what);
        // Removes the file of the previous case, and for the first case the good file just saved,
        // so that "no file" really finds none.
        fs::remove(league_file("world.dat"));
        if (c.bytes != nullptr) {
            ASSERT_TRUE(write_file(league_file("world.dat"), std::string(c.bytes, c.length)));
        }
        // A new database for each case keeps a partly read world from influencing the next one.
        auto copy = make_database("World.lg");
        EXPECT_FALSE(copy->load_world());
    }
    // Without a league folder nothing is read or written.
    DATABASE no_folder("World.lg");
    EXPECT_FALSE(no_folder.load_world());
    EXPECT_FALSE(no_folder.save_world());
}

TEST_F(WorldFiles, NationsFileSharesAndCounts) {
    // The first row adds up to 700 and the second to 1000, so only the first needs completing on
    // load.
    const int32_t shares[2][5] = {{100, 200, 0, 300, 100}, {500, 200, 100, 100, 100}};
    for (int32_t n = 0; n < 2; ++n) {
        NATION* nation = database->world->nations.get_as<NATION>(n);
        std::memcpy(nation->ethnicity_pct, shares[n], sizeof shares[n]);
    }
    ASSERT_TRUE(database->save_nations2());
    const std::string bytes = read_file(league_file("nations2.dat"));
    // A record takes 24 bytes: the nation id and five shares, four bytes each.
    ASSERT_EQ(bytes.size(), 1u + DAT_FILE_HEADER_SIZE + 2 * 24);
    EXPECT_EQ(int_at(bytes, 1 + 114), 2);

    auto copy = make_database("World.lg");
    // The ids start as 0, so the ids 1 and 2 checked below must come from the file. Records go to
    // the nations by position.
    copy->world->nations.add(make_nation(0, "A", "A"));
    copy->world->nations.add(make_nation(0, "B", "B"));
    ASSERT_TRUE(copy->load_nations2());
    // Shares adding up to less than 1000: the third takes what is missing.
    const int32_t expected[2][5] = {{100, 200, 300, 300, 100}, {500, 200, 100, 100, 100}};
    for (int32_t n = 0; n < 2; ++n) {
        const NATION* nation = copy->world->nations.get_as<NATION>(n);
        EXPECT_EQ(nation->nation_id, n + 1);
        for (int32_t k = 0; k < 5; ++k) EXPECT_EQ(nation->ethnicity_pct[k], expected[n][k]) << n << "/" << k;
    }

    // More records than the world has nations.
    auto smaller = make_database("World.lg");
    smaller->world->nations.add(make_nation(0, "A", "A"));
    EXPECT_FALSE(smaller->load_nations2());
    // A count beyond the file's records, an empty file.
    std::string short_file = bytes.substr(0, bytes.size() - 24);
    // The header still announces two records while only one is left. The copy has two nations, so
    // it is the file that falls short here.
    ASSERT_TRUE(write_file(league_file("nations2.dat"), short_file));
    EXPECT_FALSE(copy->load_nations2());
    ASSERT_TRUE(write_file(league_file("nations2.dat"), ""));
    EXPECT_FALSE(copy->load_nations2());
}

TEST_F(WorldFiles, FreeLeagueIdsStartAt100) {
    WORLD world;
    EXPECT_EQ(DATABASE::get_free_league_id(world), 100);
    // Added out of order and with a gap: 100 and 101 are taken, so the answer is 102, not the 104
    // that follows the highest id.
    for (int32_t id : {101, 100, 103}) {
        auto* league = new LEAGUE();
        league->league_id = id;
        world.leagues.add(league);
    }
    EXPECT_EQ(DATABASE::get_free_league_id(world), 102);
}

}  // namespace
