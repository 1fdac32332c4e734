// Tests of the draft records: stored forms of DRAFT and RULE5_DRAFT at every layout, damaged data, and the
// pick queries.
#include <gtest/gtest.h>

#include <string>

#include "database/database.h"
#include "memory_device.h"
#include "model/league/draft.h"
#include "model/league/league.h"
#include "model/team/team.h"
#include "model/world/stored_forms.h"
#include "model/world/world.h"
#include "stored_bytes.h"
#include "test_support.h"
#include "zirk/data_io.h"
#include "zirk/folder.h"

namespace {

using test_support::MEMORY_DEVICE;
using test_support::written;

// Size of the reserved table in a file: 200 rows of 300 four-byte numbers, 240,000 bytes. The
// 60,000 elements assigned in fill_draft are this same table counted in numbers.
constexpr size_t TABLE_BYTES = 200 * 300 * 4;

// Writes the draft as a league file of the given version would hold it, so that an older layout
// can be compared byte for byte with the current one.
std::string written_at(DRAFT& draft, int32_t version) {
    MEMORY_DEVICE device;
    DATA_IO io(device, DATA_IO::WRITING, version);
    // EXPECT rather than ASSERT: gtest's fatal assertions return without a value, which does not
    // compile in a function that returns a string.
    EXPECT_TRUE(draft.serialize(io));
    return device.text();
}

// Every stored field away from its default, and the fields that are not
// stored set too.
void fill_draft(DRAFT& draft) {
    draft.reserved_text.assign("kept");
    draft.current_round = 2;
    draft.rounds = 5;
    // Two different bytes show the byte order in the file: 0x0102 must come out as 02 01. The -2
    // beside it must come out as FE FF.
    draft.reserved_short[0] = 0x0102;
    draft.reserved_short[1] = -2;
    draft.current_pick = 7;
    draft.started = 1;
    draft.finished = 1;
    // Not stored, like last_pick_player_id and the pool below. The values set here must be gone
    // after a read, which proves that they did not travel through the file.
    draft.scratch = 1;
    // Type and mode have different numbers, so a reader or writer that swapped the two would
    // change the expected bytes.
    draft.draft_type = DRAFT_EXPANSION;
    draft.draft_mode = DRAFT_SERPENTINE;
    draft.in_supplemental_round = 1;
    draft.supplemental_pick = 3;
    draft.league_id = 9;
    draft.last_pick_player_id = 55;
    draft.pool.add(&draft);  // any pointer: the pool is not stored
    // Full size, with values only in the first and last element. A table cut short, shifted or
    // read without its sign would lose the 11 or the -12.
    draft.reserved.table.assign(60000, 0);
    draft.reserved.table[0] = 11;
    draft.reserved.table[59999] = -12;
    // 200 rows of ten numbers. Row 199 covers the indexes 1980 to 1989 and row 200 covers 1990 to
    // 1999, so the two values below lie on either side of the storage limit.
    draft.reserved.rows.assign(2000, 0);
    draft.reserved.rows[5] = 13;
    draft.reserved.rows[1989] = 14;  // last value of row 199
    draft.reserved.rows[1990] = 15;  // row 200 is not stored
    draft.add_pick(1, 1, 4);
    draft.add_pick(1, 2, 3);
    draft.add_pick(2, 1, 3);
    draft.add_supplemental_pick(6, 1450);
    draft.add_supplemental_pick(2, 980);
    draft.add_traded_pick(3, 4, 2, 1);
    // Every byte of the first team number differs, which makes a wrong byte order or width visible
    // in the dump.
    draft.add_traded_pick(0x11223344, 1, 3, 0);
    // add_traded_pick takes no value for this field, so it is set directly. Index 1 is the second
    // traded pick, as the getters count from 0.
    draft.get_traded_pick(1)->reserved = 0xAB;
    draft.add_added_pick(2, 2, 7);
    // Three different values, because the file order differs from the argument order: the third
    // argument is written first, giving 0C, 0A, 0B.
    draft.add_added_pick(0x0A, 0x0B, 0x0C);
}

size_t draft_size(bool with_added_picks) {
    // The terms follow the file order. With the text "kept" the part up to and including the pick
    // order count is 36 bytes, and three picks of 12 bytes bring it to 72. The whole is 248,116
    // bytes, or 248,144 with the added picks. Changing the text or the number of records in
    // fill_draft changes this sum and the fixed offsets used in the tests.
    return 4 + 4 + 5 * 2 + 2 + 3 * 4 + 4 + 3 * 12 + TABLE_BYTES + 199 * 40 + 4 + 2 * 8 + 31 + 1 + 4 + 4 +
           2 * 12 + (with_added_picks ? 4 + 2 * 12 : 0);
}

// --- DRAFT stored form -----------------------------------------------------------------

TEST(DraftStoredForm, RoundTripWithEveryFieldSetIsByteIdentical) {
    DRAFT draft;
    fill_draft(draft);
    const std::string bytes = written(draft);
    ASSERT_EQ(bytes.size(), draft_size(true));

    // Text, round, rounds, the two reserved numbers, pick, started, finished,
    // mode before type, the league id, then the pick order.
    EXPECT_EQ(
        test_support::hex(bytes.substr(0, 36)),
        "04 00 00 00 6B 65 70 74 02 00 05 00 02 01 FE FF 07 00 01 01 01 00 00 00 02 00 00 00 09 00 00 00 "
        "03 00 00 00");
    // The first pick record holds round, pick and team as three four-byte numbers, in the order of
    // add_pick's arguments.
    EXPECT_EQ(test_support::hex(bytes.substr(36, 12)), "01 00 00 00 01 00 00 00 04 00 00 00");
    // After the table and 199 reserved rows: the supplemental picks, seven
    // zero numbers and three zero bytes, the supplemental state, the traded
    // picks and the added picks (team first).
    const size_t after_rows = 36 + 36 + TABLE_BYTES + 199 * 40;
    // Count 2, then team and amount for each pick: 1450 is 0x05AA and 980 is 0x03D4.
    EXPECT_EQ(test_support::hex(bytes.substr(after_rows, 20)),
              "02 00 00 00 06 00 00 00 AA 05 00 00 02 00 00 00 D4 03 00 00");
    EXPECT_EQ(bytes.substr(after_rows + 20, 31), std::string(31, '\0'));
    // The supplemental flag takes one byte and the supplemental pick, 3, takes four. 20 bytes of
    // picks and 31 zero bytes put them at offset 51.
    EXPECT_EQ(test_support::hex(bytes.substr(after_rows + 51, 5)), "01 03 00 00 00");
    // The traded picks' count is at 56 and their first record at 60, so 56 + 4 + 12 reaches the
    // second one. Its last byte is the reserved value.
    EXPECT_EQ(test_support::hex(bytes.substr(after_rows + 56 + 16, 12)),
              "44 33 22 11 01 00 00 00 03 00 00 AB");
    EXPECT_EQ(test_support::hex(bytes.substr(bytes.size() - 12)), "0C 00 00 00 0A 00 00 00 0B 00 00 00");

    DRAFT back;
    MEMORY_DEVICE device(bytes);
    ASSERT_TRUE(back.get_from_data_device(device));
    // The reader must use up the file exactly. Stopping early would leave data that belongs to
    // whatever is stored next in a larger stream.
    EXPECT_EQ(device.position, static_cast<int32_t>(bytes.size()));
    EXPECT_EQ(back.scratch, 0);
    EXPECT_EQ(back.last_pick_player_id, 0);
    EXPECT_EQ(back.pool.get_count(), 0);
    ASSERT_EQ(back.reserved.table.size(), 60000u);
    EXPECT_EQ(back.reserved.table[59999], -12);
    // The rows come back at their full 2000 numbers although only 1990 are in the file. Row 200 is
    // filled with zero, so the 15 set in fill_draft is lost.
    ASSERT_EQ(back.reserved.rows.size(), 2000u);
    EXPECT_EQ(back.reserved.rows[1989], 14);
    EXPECT_EQ(back.reserved.rows[1990], 0);
    EXPECT_EQ(back.get_added_pick(1)->team_id, 0x0C);
    EXPECT_EQ(back.get_traded_pick(1)->reserved, 0xAB);
    // Writing the copy again also covers the fields not compared one by one above.
    EXPECT_EQ(written(back), bytes);
    draft.pool.clear();

    // A draft whose reserved areas are zero keeps no copy of them.
    DRAFT plain;
    plain.add_pick(1, 1, 2);
    const std::string plain_bytes = written(plain);
    DRAFT plain_back;
    MEMORY_DEVICE plain_device(plain_bytes);
    ASSERT_TRUE(plain_back.get_from_data_device(plain_device));
    EXPECT_TRUE(plain_back.reserved.table.empty());
    EXPECT_TRUE(plain_back.reserved.rows.empty());
    EXPECT_EQ(written(plain_back), plain_bytes);
}

// The added picks are the last part of the record, so the version 26 form must be an exact prefix
// of the newest one. That lets one reader serve both layouts by stopping sooner.
TEST(DraftStoredForm, LeagueFilesBeforeVersion27HaveNoAddedPicks) {
    DRAFT draft;
    fill_draft(draft);
    const std::string newest = written(draft);
    const std::string older = written_at(draft, 26);
    ASSERT_EQ(older.size(), draft_size(false));
    EXPECT_EQ(newest.substr(0, older.size()), older);

    struct CASE {
        const std::string* bytes;
        int32_t version;
        size_t consumed;
        int32_t added_picks;
    };
    // The second case reads newest bytes as version 26: the reader must go by the version it is
    // given and leave the last 28 bytes, a count and two records of 12, untouched. The third reads
    // the same bytes in full.
    const CASE cases[] = {
        {&older, 26, older.size(), 0},
        {&newest, 26, older.size(), 0},
        {&newest, 27, newest.size(), 2},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.version);
        DRAFT back;
        MEMORY_DEVICE device(*c.bytes);
        DATA_IO io(device, DATA_IO::READING, c.version);
        ASSERT_TRUE(back.serialize(io));
        EXPECT_EQ(static_cast<size_t>(device.position), c.consumed);
        EXPECT_EQ(back.added_picks.get_count(), c.added_picks);
        EXPECT_EQ(back.traded_picks.get_count(), 2);
    }

    // The league version of the stream's stored forms is the reader's; an
    // older file read as the newest layout runs out of data.
    DRAFT back;
    EXPECT_TRUE(test_support::read_under(back, older, stored_forms_with(RECORD_KIND_LEAGUE, 26)));
    MEMORY_DEVICE short_device(older);
    // At the newest layout the reader expects a count after the traded picks, but the older file
    // ends there.
    EXPECT_FALSE(back.get_from_data_device(short_device));
}

TEST(DraftStoredForm, DamagedCountsFailBeforeAnythingIsMade) {
    DRAFT draft;
    fill_draft(draft);
    const std::string bytes = written(draft);
    draft.pool.clear();
    const size_t after_rows = 72 + TABLE_BYTES + 199 * 40;
    // Offsets of the four record counts: pick order, supplemental, traded and added picks. The
    // last lies 28 bytes after the traded count, past that count and its two records of 12 bytes.
    const size_t count_offsets[] = {32, after_rows, after_rows + 56, after_rows + 56 + 28};
    for (const size_t offset : count_offsets) {
        // The largest count, one whose size in bytes no longer fits a signed 32-bit number
        // (0x10000000 * 12 is 3,221,225,472), and a negative one.
        for (const int32_t count : {0x7FFFFFFF, 0x10000000, -5}) {
            SCOPED_TRACE(testing::Message() << "offset " << offset << " count " << count);
            std::string damaged = bytes;
            // Overwrites the count with its lowest byte first, as the file stores it: -5 becomes
            // FB FF FF FF.
            for (int i = 0; i < 4; ++i) damaged[offset + i] = static_cast<char>(count >> (8 * i));
            DRAFT back;
            MEMORY_DEVICE device(damaged);
            EXPECT_FALSE(back.get_from_data_device(device));
        }
    }
    // A file that ends inside the reserved table is refused at the table.
    DRAFT back;
    // Leaves only 1000 of the table's 240,000 bytes.
    MEMORY_DEVICE device(bytes.substr(0, 72 + 1000));
    EXPECT_FALSE(back.get_from_data_device(device));
    // The position stays at the start of the table, so nothing of it was consumed. The picks read
    // before it remain in the draft: a failed read does not restore the object, and a caller
    // cannot take it for empty.
    EXPECT_EQ(device.position, 72);
    EXPECT_EQ(back.pick_order.get_count(), 3);
}

// --- DRAFT queries ----------------------------------------------------------------------

TEST(DraftQueries, TeamOnTheClock) {
    DRAFT draft;
    draft.add_pick(1, 1, 4);
    draft.add_pick(1, 2, 3);
    draft.add_pick(2, 1, 5);
    draft.add_supplemental_pick(8, 2000);
    draft.add_supplemental_pick(9, 1000);
    struct CASE {
        uint8_t supplemental;
        int16_t round;
        int16_t pick;
        int32_t supplemental_pick;
        int32_t team;
    };
    // In a normal round the round and pick decide, and the supplemental pick is ignored. In the
    // supplemental round only supplemental_pick counts, starting at 1: 2 gives team 9, while 0 and
    // 3 lie outside the two picks. Team 0 means that nobody is on the clock.
    const CASE cases[] = {
        {0, 1, 2, 0, 3}, {0, 2, 1, 0, 5}, {0, 2, 2, 0, 0}, {0, 0, 0, 0, 0},
        {1, 1, 1, 2, 9}, {1, 1, 1, 1, 8}, {1, 1, 1, 3, 0}, {1, 1, 1, 0, 0},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << int(c.supplemental) << " " << c.round << "/" << c.pick << " " << c.supplemental_pick);
        draft.in_supplemental_round = c.supplemental;
        draft.current_round = c.round;
        draft.current_pick = c.pick;
        draft.supplemental_pick = c.supplemental_pick;
        EXPECT_EQ(draft.get_team_on_the_clock(), c.team);
    }
    // find_pick takes the pick first and the round second, the reverse of add_pick: this is pick 1
    // of round 2, team 5, and not pick 2 of round 1, which is team 3's.
    EXPECT_EQ(draft.find_pick(1, 2)->team_id, 5);
    EXPECT_EQ(draft.find_pick(2, 2), nullptr);
}

TEST(DraftQueries, PicksPerDisplayRoundAndPerTeam) {
    DRAFT draft;
    draft.rounds = 3;
    for (int32_t round = 1; round <= 3; ++round) {
        // The bound 4 - round + 1 gives 4, 3 and 2 picks, so each round can be told from the
        // others by its count.
        for (int32_t pick = 1; pick <= 4 - round + 1; ++pick) draft.add_pick(round, pick, pick);
    }
    // Rounds hold 4, 3 and 2 picks; display rounds follow them until there
    // are supplemental picks, which become display round 2.
    EXPECT_EQ(draft.count_picks_in_round(1), 4);
    EXPECT_EQ(draft.count_picks_in_round(2), 3);
    EXPECT_EQ(draft.count_picks_in_round(3), 2);
    draft.add_supplemental_pick(1, 0);
    EXPECT_EQ(draft.count_picks_in_round(1), 4);
    // The single supplemental pick. The real rounds 2 and 3 move to display rounds 3 and 4, and 5
    // is past the end.
    EXPECT_EQ(draft.count_picks_in_round(2), 1);
    EXPECT_EQ(draft.count_picks_in_round(3), 3);
    EXPECT_EQ(draft.count_picks_in_round(4), 2);
    EXPECT_EQ(draft.count_picks_in_round(5), 0);

    draft.add_traded_pick(1, 2, 3, 1);  // team 1 traded its round-3 pick away
    draft.add_traded_pick(4, 1, 3, 1);  // and received team 4's
    draft.add_traded_pick(2, 3, 1, 0);
    draft.add_traded_pick(4, 3, 1, 1);
    struct CASE {
        int32_t team;
        int32_t round;
        int32_t picks;
    };
    // A team starts with one pick in each round from 1 to rounds, loses those traded away and
    // gains those received. Team 3 in round 1 has 1 + 2 = 3, and team 1 in round 3 has 1 - 1 + 1 =
    // 1. The last argument of add_traded_pick makes no difference here. Team 5 has no entry in the
    // pick order and still counts one, while rounds 4 and 0 are outside the draft and give 0.
    const CASE cases[] = {{1, 3, 1}, {2, 3, 2}, {4, 3, 0}, {3, 1, 3},
                          {2, 1, 0}, {5, 2, 1}, {1, 4, 0}, {1, 0, 0}};
    for (const CASE& c : cases) {
        SCOPED_TRACE(testing::Message() << "team " << c.team << " round " << c.round);
        EXPECT_EQ(draft.count_team_picks_in_round(c.team, c.round), c.picks);
    }

    draft.clear_traded_picks();
    draft.clear_supplemental_picks();
    draft.clear_added_picks();
    draft.clear_pick_order();
    // With every list empty the team still has its own pick, since this count rests on the number
    // of rounds. The count below comes from the pick order and drops to 0.
    EXPECT_EQ(draft.count_team_picks_in_round(1, 3), 1);
    EXPECT_EQ(draft.count_picks_in_round(1), 0);
}

using test_support::CUSTOM_DATA_ALIASES;

TEST(DraftQueries, CurrentTeamComesFromTheGameDatabase) {
    CUSTOM_DATA_ALIASES aliases;
    DATABASE database("draft_test.lg");
    for (int32_t id = 1; id <= 2; ++id) {
        TEAM* team = new TEAM;
        team->id = id;
        database.teams.add(team);
    }
    // get_current_team finds the number of the team on the clock in the pick order and then looks
    // it up through this global pointer, so it must be set before the calls below.
    gs_game_database = &database;
    DRAFT draft;
    draft.add_pick(1, 1, 2);
    draft.add_pick(1, 2, 7);
    draft.current_round = 1;
    draft.current_pick = 1;
    RULE5_DRAFT rule5;
    rule5.add_pick(1, 1, 1);
    rule5.current_round = 1;
    rule5.current_pick = 1;
    EXPECT_EQ(draft.get_current_team(), database.get_team(2));
    EXPECT_EQ(rule5.get_current_team(), database.get_team(1));
    draft.current_pick = 2;  // team 7 does not exist
    EXPECT_EQ(draft.get_current_team(), nullptr);
    // Rule 5 still has team 1 on the clock, so the null result comes from the missing database
    // alone. Resetting the pointer also keeps it from outliving the local database.
    gs_game_database = nullptr;
    EXPECT_EQ(rule5.get_current_team(), nullptr);
    // The teams were made with new in this test and are deleted here.
    ptrarray_delete_all<TEAM>(database.teams);
}

// --- RULE5_DRAFT -----------------------------------------------------------------------

TEST(Rule5DraftStoredForm, RoundTripWithEveryFieldSetStoresAllReservedRows) {
    RULE5_DRAFT fresh;
    EXPECT_EQ(fresh.rounds, 10);
    EXPECT_EQ(fresh.current_round, 0);
    EXPECT_EQ(fresh.pick_order.get_count(), 0);

    RULE5_DRAFT draft;
    draft.reserved_text.assign("r5");
    draft.current_round = 3;
    draft.rounds = 4;
    draft.reserved_short[0] = 0xFFFE;
    draft.reserved_short[1] = 9;
    draft.picked_this_round = 1;
    // Two different bytes again, 03 02 in the file, so that the one-byte picked_this_round before
    // it cannot be mistaken for part of the number.
    draft.current_pick = 0x0203;
    draft.started = 1;
    draft.finished = 1;
    draft.scratch = 1;
    draft.league_id = 0x01020304;
    draft.last_pick_player_id = -1;
    draft.reserved.rows.assign(2000, 0);
    draft.reserved.rows[1999] = 77;  // row 200 is stored here
    draft.add_pick(1, 1, 6);
    draft.add_pick(1, 2, 8);
    const std::string bytes = written(draft);
    // Shorter than a DRAFT: no type or mode, and no supplemental, traded or added picks. The
    // reserved table is written as zeros at full size although it was never filled here.
    ASSERT_EQ(bytes.size(), 4u + 2 + 8 + 1 + 2 + 2 + 4 + 4 + 2 * 12 + TABLE_BYTES + 200 * 40);
    // picked_this_round comes before current_pick.
    EXPECT_EQ(test_support::hex(bytes.substr(0, 27)),
              "02 00 00 00 72 35 03 00 04 00 FE FF 09 00 01 03 02 01 01 04 03 02 01 02 00 00 00");
    // The file ends with the last reserved row, so its final number is the 77 set above.
    EXPECT_EQ(test_support::hex(bytes.substr(bytes.size() - 4)), "4D 00 00 00");

    RULE5_DRAFT back;
    MEMORY_DEVICE device(bytes);
    ASSERT_TRUE(back.get_from_data_device(device));
    EXPECT_EQ(back.scratch, 0);
    EXPECT_EQ(back.last_pick_player_id, 0);
    // The two reserved areas are judged separately: the zero table is dropped while the rows,
    // which hold a value, are kept.
    EXPECT_TRUE(back.reserved.table.empty());
    EXPECT_EQ(back.reserved.rows[1999], 77);
    EXPECT_EQ(written(back), bytes);
    EXPECT_EQ(back.get_team_on_the_clock(), 0);  // round 3 has no picks
    back.current_round = 1;
    back.current_pick = 2;
    EXPECT_EQ(back.get_team_on_the_clock(), 8);
    EXPECT_EQ(back.find_pick(1, 1)->team_id, 6);

    // A damaged order count, or data that end early, fail.
    std::string damaged = bytes;
    // Highest byte of the order count, which takes bytes 23 to 26: the count 2 becomes 0x7F000002.
    damaged[26] = 0x7F;
    RULE5_DRAFT bad;
    MEMORY_DEVICE bad_device(damaged);
    EXPECT_FALSE(bad.get_from_data_device(bad_device));
    // One byte short, so the data end inside the very last reserved number.
    MEMORY_DEVICE short_device(bytes.substr(0, bytes.size() - 1));
    EXPECT_FALSE(bad.get_from_data_device(short_device));
}

}  // namespace
