// Tests of TRADE: its stored form, the side operations and the cash and trading-deadline checks.
#include <gtest/gtest.h>

#include <string>

#include "database/database.h"
#include "memory_device.h"
#include "model/contracts/trade.h"
#include "model/league/league.h"
#include "model/team/team.h"
#include "model/world/world.h"
#include "test_support.h"
#include "zirk/folder.h"

namespace {

using test_support::MEMORY_DEVICE;

// A trade with every field away from its default.
void fill(TRADE& trade) {
    // The numbers differ from slot to slot, so a field written in the wrong place shows up in the
    // byte checks. Picks run 1 to 5 on side 0 and 11 to 15 on side 1; players run 101 to 110 and
    // 201 to 210.
    trade.trade_id = 17;
    trade.closed = 1;
    trade.sent = 1;
    trade.answered = 1;
    trade.accepted = 1;
    // The arguments are month, year, day, then hour, minute and second: 30 July 2031, 14:05:09.
    trade.date.set_date_time(7, 2031, 30, 14, 5, 9);
    trade.days_pending = 6;
    for (int32_t side = 0; side < TRADE_SIDES; ++side) {
        trade.team_ids[side] = 3 + side;
        trade.cash[side] = 1000000 * (side + 1);
        for (int32_t p = 0; p < TRADE_DRAFT_PICK_SLOTS; ++p)
            trade.draft_pick_rounds[side][p] = 10 * side + p + 1;
        for (int32_t p = 0; p < TRADE_PLAYER_SLOTS; ++p) trade.player_ids[side][p] = 100 * (side + 1) + p + 1;
    }
    trade.waiting_for_waivers = 1;
    trade.computer_made = 1;
}

// A failed write is reported without stopping the test, so the caller may get back a text that is
// too short and should check its size before reading offsets.
std::string write(TRADE& trade) {
    MEMORY_DEVICE device;
    EXPECT_TRUE(trade.put_to_data_device(device));
    return device.text();
}

// Puts four stored bytes together with the lowest first, so 11 00 00 00 gives 17. The cast to
// uint8_t keeps a char of 0x80 or more from spreading its sign into the higher bytes. The caller
// must make sure that offset + 3 lies inside the string.
int32_t int_at(const std::string& bytes, size_t offset) {
    uint32_t value = 0;
    for (int b = 3; b >= 0; --b) value = (value << 8) | static_cast<uint8_t>(bytes[offset + b]);
    return static_cast<int32_t>(value);
}

// The sizes add up as 19 bytes of head, 68 for each side (team 4, cash 4, picks 20, players 40),
// two flags and nine reserved bytes: 19 + 2 * 68 + 2 + 9 = 166. A change to any slot count moves
// every offset after it and breaks stored trades.
TEST(TradeStoredForm, EveryFieldRoundTripsIn166Bytes) {
    TRADE original;
    fill(original);
    const std::string first = write(original);
    ASSERT_EQ(first.size(), size_t{TRADE_STORED_SIZE});
    // trade id, the four flags, the date (30 Jul 2031 14:05:09), days pending.
    EXPECT_EQ(test_support::hex(first.substr(0, 19)),
              "11 00 00 00 01 01 01 01 1E 07 EF 07 0E 05 09 06 00 00 00");
    // Side 0 from byte 19: team, cash, five picks, ten players; side 1 from 87.
    EXPECT_EQ(int_at(first, 19), 3);
    // Within side 0 the cash is at 19 + 4, the picks start at 27, the players at 27 + 5 * 4 = 47,
    // and the tenth player is at 47 + 9 * 4 = 83. Side 1 repeats this 68 bytes later.
    EXPECT_EQ(int_at(first, 23), 1000000);
    EXPECT_EQ(int_at(first, 27), 1);
    EXPECT_EQ(int_at(first, 47), 101);
    EXPECT_EQ(int_at(first, 83), 110);
    EXPECT_EQ(int_at(first, 87), 4);
    EXPECT_EQ(int_at(first, 95), 11);
    EXPECT_EQ(int_at(first, 151), 210);
    EXPECT_EQ(test_support::hex(first.substr(155)), "01 01 00 00 00 00 00 00 00 00 00");

    TRADE copy;
    MEMORY_DEVICE device(first);
    ASSERT_TRUE(copy.get_from_data_device(device));
    EXPECT_EQ(device.position, TRADE_STORED_SIZE);
    // Writing the copy again compares all the stored fields at once. The two direct checks below
    // look at the members themselves, which a pair of matching mistakes in reading and writing
    // could otherwise hide.
    EXPECT_EQ(write(copy), first);
    EXPECT_EQ(copy.player_ids[1][9], 210);
    EXPECT_EQ(copy.date.minute, 5);
}

TEST(TradeStoredForm, ReservedBytesAreIgnoredAndShortInputFails) {
    TRADE original;
    fill(original);
    const std::string bytes = write(original);

    std::string dirty = bytes;
    // Bytes 157 to 165 are the reserved tail. They may hold anything on reading, and the copy
    // writes them as zeros again instead of carrying them along.
    for (size_t i = 157; i < bytes.size(); ++i) dirty[i] = '\x5A';
    TRADE copy;
    MEMORY_DEVICE device(dirty);
    ASSERT_TRUE(copy.get_from_data_device(device));
    EXPECT_EQ(write(copy), bytes);

    // Each prefix of 0 to 165 bytes has to fail, including those that lack only reserved bytes:
    // the reader must consume the tail even though it ignores the content.
    for (size_t length = 0; length < bytes.size(); ++length) {
        TRADE cut;
        MEMORY_DEVICE short_device(bytes.substr(0, length));
        EXPECT_FALSE(cut.get_from_data_device(short_device)) << length;
    }
    // The limits stop the write before the first field, inside side 0's team number (bytes 19 to
    // 22) and one byte short of the end, so a failure at the start, middle or tail must reach the
    // caller.
    for (size_t limit : {size_t{0}, size_t{20}, bytes.size() - 1}) {
        MEMORY_DEVICE full;
        full.write_limit = limit;
        EXPECT_FALSE(original.put_to_data_device(full)) << limit;
    }
}

// Callers may clear a trade and fill it again without setting its teams, number or date anew; the
// flags stay too, so they have to be reset separately.
TEST(Trade, ClearEmptiesBothSidesOnly) {
    TRADE trade;
    fill(trade);
    trade.clear();
    for (int32_t side = 0; side < TRADE_SIDES; ++side) {
        EXPECT_EQ(trade.cash[side], 0);
        for (int32_t id : trade.player_ids[side]) EXPECT_EQ(id, 0);
        for (int32_t round : trade.draft_pick_rounds[side]) EXPECT_EQ(round, 0);
        EXPECT_EQ(trade.team_ids[side], 3 + side);
    }
    EXPECT_EQ(trade.trade_id, 17);
    EXPECT_EQ(trade.date.day, 30);
    // Six flags of 1 add up to 6; a single one cleared by mistake would give 5.
    EXPECT_EQ(trade.closed + trade.sent + trade.answered + trade.accepted + trade.waiting_for_waivers +
                  trade.computer_made,
              6);
    EXPECT_EQ(trade.days_pending, 6);
}

TEST(Trade, PlayersFillTheFirstEmptySlotOfTheirSide) {
    TRADE trade;
    EXPECT_FALSE(trade.contains_player(5));
    for (int32_t id = 1; id <= TRADE_PLAYER_SLOTS; ++id) ASSERT_TRUE(trade.add_player_to_side(1, id));
    EXPECT_FALSE(trade.add_player_to_side(1, 99));  // ten slots used
    EXPECT_FALSE(trade.contains_player(99));
    EXPECT_TRUE(trade.add_player_to_side(0, 99));
    EXPECT_FALSE(trade.add_player_to_side(2, 50));  // no such side
    EXPECT_FALSE(trade.add_player_to_side(-1, 50));
    EXPECT_FALSE(trade.add_player_to_side(0, 0));  // no player
    EXPECT_TRUE(trade.contains_player(99));
    EXPECT_TRUE(trade.contains_player(10));
    EXPECT_FALSE(trade.contains_player(0));  // empty slots are no player
    // Opens a gap in the middle of a full side. The next player must land in slot 3, so code that
    // reads a side can't take the first zero as the end of its players.
    trade.player_ids[1][3] = 0;
    EXPECT_TRUE(trade.add_player_to_side(1, 77));
    EXPECT_EQ(trade.player_ids[1][3], 77);
    EXPECT_TRUE(trade.side_gives_players(0));
}

// --- With a database -------------------------------------------------------------------

using test_support::CUSTOM_DATA_ALIASES;

// Team 1 in league 1, team 2 in league 2, team 3 in league 3 (no such league).
class TradeInDatabase : public ::testing::Test {
protected:
    // The trade holds only team numbers, so the global pointer has to be set before a check can
    // find teams and leagues.
    void SetUp() override {
        gs_game_database = &database;
        database.world = new WORLD;
        for (int32_t id = 1; id <= 2; ++id) {
            LEAGUE* league = new LEAGUE;
            league->id = id;
            database.world->leagues.add(league);
        }
        for (int32_t id = 1; id <= 3; ++id) {
            TEAM* team = new TEAM;
            team->team_id = id;
            team->league_id = id;
            database.teams.add(team);
        }
        trade.team_ids[0] = 1;
        trade.team_ids[1] = 2;
    }
    // The global is cleared before the database member is destroyed, so that it does not outlive
    // what it points to.
    void TearDown() override {
        gs_game_database = nullptr;
        ptrarray_delete_all<TEAM>(database.teams);
    }
    LEAGUE& league(int32_t id) { return *database.get_league(id); }
    TEAM& team(int32_t id) { return *database.get_team(id); }

    // Members are built in this order and destroyed in reverse, so the aliases exist for the
    // database's whole life.
    CUSTOM_DATA_ALIASES aliases;
    DATABASE database{"trade_test.lg"};
    TRADE trade;
};

TEST_F(TradeInDatabase, CashCheck) {
    struct CASE {
        int32_t team_id;
        int32_t cash;
        uint8_t financials;
        int32_t cash_on_hand;
        bool passes;
        const char* what;
    };
    // The rows show which test comes first: zero cash passes before the team is looked up, a
    // missing team then fails, and a missing league or one without financial rules lets any sum
    // through. The limit itself is allowed, 1000 out of 1000.
    const CASE cases[] = {
        {1, 0, 1, -500, true, "no cash passes even with negative cash on hand"},
        {9, 0, 1, 0, true, "no cash passes without a team"},
        {9, 10, 1, 0, false, "cash from a team that does not exist"},
        {1, 1000, 1, 999, false, "more than the cash on hand"},
        {1, 1000, 1, 1000, true, "exactly the cash on hand"},
        {1, 1000, 0, 0, true, "no financial rules"},
        {3, 1000, 1, 0, true, "the team's league does not exist"},
    };
    for (const CASE& c : cases) {
        trade.team_ids[0] = c.team_id;
        trade.cash[0] = c.cash;
        league(1).rules_financials = c.financials;
        team(1).finances.cash = c.cash_on_hand;
        team(3).finances.cash = c.cash_on_hand;
        EXPECT_EQ(trade.check_cash(0), c.passes) << c.what;
    }
    EXPECT_FALSE(trade.check_cash(2));
}

TEST_F(TradeInDatabase, WaiversAndTheTradingDeadline) {
    struct CASE {
        uint8_t deadline_passed;
        int16_t waiver_days;
        bool players_side0;  // side 0 (league 1) gives a player
        bool players_side1;  // side 1 (league 2, never past its deadline) gives one
        uint8_t waiting;
        bool needs_waivers;
        bool blocked;
        const char* what;
    };
    const CASE cases[] = {
        {0, 7, true, true, 0, false, false, "before the deadline"},
        {1, 7, true, false, 0, true, false, "after the deadline with waivers"},
        {1, 0, true, false, 0, false, true, "after the deadline without waivers"},
        {1, 0, true, false, 1, false, false, "already waiting for waivers"},
        {1, 7, false, false, 0, false, false, "cash and picks only, with waivers"},
        {1, 0, false, true, 0, false, false, "cash and picks only from the league past its deadline"},
    };
    for (const CASE& c : cases) {
        // Clearing keeps the teams, so side 0 stays with league 1, but it also keeps
        // waiting_for_waivers, which is why each case sets that flag itself.
        trade.clear();
        trade.cash[0] = 100;
        trade.draft_pick_rounds[0][0] = 2;
        if (c.players_side0) trade.add_player_to_side(0, 11);
        if (c.players_side1) trade.add_player_to_side(1, 12);
        trade.waiting_for_waivers = c.waiting;
        league(1).trading_deadline = c.deadline_passed;
        league(1).rules_waiver_period_length = c.waiver_days;
        EXPECT_EQ(trade.needs_waivers(), c.needs_waivers) << c.what;
        EXPECT_EQ(trade.is_blocked_by_deadline(), c.blocked) << c.what;
    }
}

}  // namespace
