// Tests of TEAM_HISTORY (construction, stored form) and of a team's queries over its season records.
#include <gtest/gtest.h>

#include <string>

#include "database/database.h"
#include "memory_device.h"
#include "model/league/division.h"
#include "model/league/league.h"
#include "model/league/league_records.h"
#include "model/league/sub_league.h"
#include "model/team/team.h"
#include "model/team/team_history.h"
#include "model/team/team_identity.h"
#include "model/world/world.h"
#include "test_support.h"
#include "zirk/data_io.h"
#include "zirk/folder.h"

namespace {

using test_support::MEMORY_DEVICE;

// The stored offsets of the fields around the statistics records.
constexpr size_t OFFSET_AFTER_STATS = 4 + 1 + 4 + 188 + 380 + 130;  // g
// By the sums this is 707 + 64 = 771. The first 8 of those 64 bytes are g, w, l and pos at two
// bytes each. The ids follow the four-byte count directly, so id n stands at this offset + 4 + 4 *
// n. A stored field added or resized before the roster moves both constants, and the tests that
// index the raw bytes then look in the wrong place.
constexpr size_t OFFSET_ROSTER_COUNT = OFFSET_AFTER_STATS + 8 + 16 + 4 + 16 + 4 + 16;

// A record with every field away from its default.
void fill(TEAM_HISTORY& h) {
    h.team_id = 12;
    h.fired = 1;
    h.year = 2031;
    h.batting.ab = 5400;
    h.batting.h = 1450;
    h.batting.hr = 180;
    h.batting.pa = 6050;
    // Called after the counts are set, because the derived figures come from them. Pitching below
    // follows the same order.
    h.batting.compute_derived_values();
    h.pitching.bf = 6100;
    h.pitching.ha = 1390;
    h.pitching.k = 1200;
    h.pitching.compute_derived_values();
    h.fielding.po = 4300;
    h.fielding.a = 1700;
    h.fielding.e = 95;
    h.g = 162;
    h.w = 95;
    h.l = 67;
    h.pos = 2;
    h.pct = 95.0 / 162.0;
    h.gb = 3.5;
    // Negative on purpose, like fan_modifier and revenue_sharing below, so that a reader which
    // loses the sign is noticed.
    h.streak = -4;
    h.magic_number = 7;
    h.gate_revenue = 51000000;
    h.playoff_revenue = 3000000;
    h.media_revenue = 40000000;
    h.merchandising_revenue = 9000000;
    h.season_score = 83;
    h.human_manager = 1;
    h.manager_of_the_year = 1;
    h.revenue_sharing = -2500000;
    h.cash = 12000000;
    h.player_expenses = 90000000;
    h.staff_expenses = 4000000;
    // Three ids add 3 * 4 = 12 bytes to the stored record. The tests look for 301 as the first id
    // and 777 as the third, so order counts as well as number.
    for (int32_t id : {301, 302, 777}) h.add_final_roster_id(id);
    h.fan_interest = 71;
    h.fan_loyalty = 6;
    h.fan_modifier = -3;
    h.media_contract = 35000000;
    h.media_contract_expires = 2033;
    h.market = 4;
    h.budget = 110000000;
    h.attendance = 2900000;
    h.best_hitter_id = 401;
    h.best_pitcher_id = 402;
    h.best_rookie_id = 403;
    h.manager_id = 9;
    h.made_playoffs = 1;
    h.won_playoffs = 1;
    h.position_in_division = 1;
    // Each series gets its own opponent, so a shifted or swapped entry shows: entry 9 holds
    // opponent 29 and round 10. Wins and losses add up to 4 in each one, for example 2 and 2 for s
    // = 7.
    for (int32_t s = 0; s < TEAM_HISTORY_PLAYOFF_SERIES; ++s) {
        h.playoff_series[s].opponent_id = 20 + s;
        h.playoff_series[s].round = static_cast<int16_t>(s + 1);
        h.playoff_series[s].wins = static_cast<uint8_t>(s % 5);
        h.playoff_series[s].losses = static_cast<uint8_t>(4 - s % 5);
    }
    h.league_id = 3;
    h.sub_league_id = 1;
    h.division_id = 2;
    // The lengths of these three texts, 8, 9 and 3 bytes, are part of the size worked out in the
    // round-trip test. Changing a text means changing that sum, and the check of the last seven
    // bytes if it is the abbreviation.
    h.name.assign("St. Anne");
    h.nickname.assign("Red Hawks");
    h.abbr.assign("STA");
}

// Returns the stored form of a record as raw bytes. A failed write is recorded as a test failure
// but does not stop the caller, which then works on whatever reached the device.
std::string write(TEAM_HISTORY& h) {
    MEMORY_DEVICE device;
    EXPECT_TRUE(h.put_to_data_device(device));
    return device.text();
}

// Reads four bytes, lowest first, by starting at the highest and shifting: EF 07 00 00 becomes
// 0x7EF = 2031. The cast to uint8_t keeps a byte of 0x80 or above from being sign-extended into
// the bits already gathered. There is no range check, so the caller must know that offset + 3 lies
// inside the text.
int32_t int_at(const std::string& bytes, size_t offset) {
    uint32_t value = 0;
    for (int b = 3; b >= 0; --b) value = (value << 8) | static_cast<uint8_t>(bytes[offset + b]);
    return static_cast<int32_t>(value);
}

TEST(TeamHistoryStoredForm, EveryFieldRoundTripsByteIdentical) {
    TEAM_HISTORY original;
    fill(original);
    const std::string first = write(original);
    // A filled record is longer than the smallest one only by its variable parts: 12 bytes of
    // roster ids and 8 + 9 + 3 bytes of text, 32 in all. This is an ASSERT because the checks
    // below index into the bytes by fixed offsets.
    ASSERT_EQ(first.size(), size_t{TEAM_HISTORY_MIN_STORED_SIZE} + 3 * 4 + 8 + 9 + 3);

    // The fields around the statistics records stand where the layout puts them.
    EXPECT_EQ(int_at(first, 0), 12);
    EXPECT_EQ(static_cast<uint8_t>(first[4]), 1);
    // The year starts at byte 5, directly after the four-byte team id and the single byte of
    // fired: the stored form has no padding for alignment.
    EXPECT_EQ(int_at(first, 5), 2031);
    // Four two-byte numbers, low byte first: 0xA2 = 162 games, 0x5F = 95 wins, 0x43 = 67 losses,
    // position 2. Finding them here also shows that the three statistics records before them take
    // exactly the bytes the offset assumes.
    EXPECT_EQ(test_support::hex(first.substr(OFFSET_AFTER_STATS, 8)), "A2 00 5F 00 43 00 02 00");
    EXPECT_EQ(int_at(first, OFFSET_ROSTER_COUNT), 3);
    // Twelve bytes on from the count: 4 for the count itself and 8 for the first two ids, which
    // leads to the third.
    EXPECT_EQ(int_at(first, OFFSET_ROSTER_COUNT + 12), 777);
    // The abbreviation ends the record as a four-byte length and its letters, with no terminator.
    // The explicit 7 is needed because the text holds zero bytes, at the first of which a plain C
    // string would end.
    EXPECT_EQ(first.substr(first.size() - 7), std::string("\3\0\0\0STA", 7));

    MEMORY_DEVICE device(first);
    TEAM_HISTORY copy;
    ASSERT_TRUE(copy.get_from_data_device(device));
    // The reader must use up the record exactly. Stopping early or late would put whatever is read
    // next from the same device out of step.
    EXPECT_EQ(device.position, static_cast<int32_t>(first.size()));
    // Writing the copy again and comparing bytes covers every stored field at once, without a
    // check for each. It can't tell anything about fields the stored form leaves out; the next
    // test looks at those.
    EXPECT_EQ(write(copy), first);
    EXPECT_EQ(copy.get_final_roster_count(), 3);
    EXPECT_EQ(copy.get_final_roster_id(2), 777);
    EXPECT_EQ(copy.playoff_series[9].opponent_id, 29);
    EXPECT_STREQ(copy.nickname.c_str(), "Red Hawks");
}

TEST(TeamHistoryStoredForm, FiguresNotStoredReadAsZeroAndTheRosterIsReplaced) {
    TEAM_HISTORY original;
    fill(original);
    // These three are set in the source but have no place in the stored bytes, so the copy must
    // not receive them.
    original.ticket_price = 12.5;
    original.previous_balance = 500;
    original.scouting_budget = 900;
    const std::string bytes = write(original);

    TEAM_HISTORY copy;
    // The target starts with values other than zero in the fields that are not stored. With a
    // fresh record, a reader that merely left them alone would pass as well.
    copy.other_revenue = 1;
    copy.stadium_expenses = 2;
    copy.ticket_price = 3.0;
    copy.previous_balance = 4;
    copy.owner_expectation = 5;
    copy.scouting_budget = 6;
    copy.scouting_amateur = 7;
    copy.scouting_major = 8;
    copy.scouting_minor = 9;
    copy.scouting_international = 10;
    // An id from before the read. If the reader appended instead of replacing, the count would be
    // 4 and the first id 55.
    copy.add_final_roster_id(55);
    MEMORY_DEVICE device(bytes);
    ASSERT_TRUE(copy.get_from_data_device(device));
    EXPECT_EQ(copy.other_revenue, 0);
    EXPECT_EQ(copy.stadium_expenses, 0);
    EXPECT_EQ(copy.ticket_price, 0.0);
    EXPECT_EQ(copy.previous_balance, 0);
    EXPECT_EQ(copy.owner_expectation, 0);
    // One sum is enough here: the values set above are all positive, so fields left untouched
    // could not cancel out (all five would give 6 + 7 + 8 + 9 + 10 = 40).
    EXPECT_EQ(copy.scouting_budget + copy.scouting_amateur + copy.scouting_major + copy.scouting_minor +
                  copy.scouting_international,
              0);
    EXPECT_EQ(copy.get_final_roster_count(), 3);
    EXPECT_EQ(copy.get_final_roster_id(0), 301);
}

TEST(TeamHistoryStoredForm, AnEmptyRecordStoresTheRosterAsACountAlone) {
    TEAM_HISTORY empty;
    const std::string bytes = write(empty);
    // The smallest stored size is exactly that of a record with no roster ids and no texts. Every
    // fixed field is written even when it holds its default.
    ASSERT_EQ(bytes.size(), size_t{TEAM_HISTORY_MIN_STORED_SIZE});
    EXPECT_EQ(int_at(bytes, OFFSET_ROSTER_COUNT), 0);
    // Unset texts are stored with length 0.
    EXPECT_EQ(bytes.substr(bytes.size() - 12), std::string(12, '\0'));
    TEAM_HISTORY copy;
    MEMORY_DEVICE device(bytes);
    ASSERT_TRUE(copy.get_from_data_device(device));
    EXPECT_EQ(copy.get_final_roster_count(), 0);
}

TEST(TeamHistoryStoredForm, DamagedInputFailsWithoutAllocating) {
    TEAM_HISTORY original;
    fill(original);
    const std::string bytes = write(original);

    // Every cut short of the full record fails.
    for (size_t length = 0; length < bytes.size(); ++length) {
        // A new target for each length, so nothing read in an earlier round can hide a failure.
        // Length 0, an empty device, is among them, and the cuts also fall inside the roster and
        // the texts because the source record is filled.
        TEAM_HISTORY copy;
        MEMORY_DEVICE device(bytes.substr(0, length));
        EXPECT_FALSE(copy.get_from_data_device(device)) << length;
    }

    struct CASE {
        int32_t count;
        const char* what;
    };
    // Each count must be refused by comparing it with the bytes left. The largest is the case for
    // care with arithmetic: 0x7FFFFFFF * 4 does not fit in 32 bits and would wrap to -4, which
    // looks smaller than whatever is left.
    const CASE cases[] = {
        {-1, "negative count"},
        {1000000, "more ids than bytes left"},
        {0x7FFFFFFF, "largest count"},
    };
    for (const CASE& c : cases) {
        std::string damaged = bytes;
        // Overwrites only the count, low byte first as int_at reads it, and leaves the length of
        // the text alone. The cast to unsigned makes the shifts well defined for -1, which becomes
        // FF FF FF FF.
        for (int b = 0; b < 4; ++b) {
            damaged[OFFSET_ROSTER_COUNT + b] =
                static_cast<char>((static_cast<uint32_t>(c.count) >> (8 * b)) & 0xFF);
        }
        TEAM_HISTORY copy;
        MEMORY_DEVICE device(damaged);
        EXPECT_FALSE(copy.get_from_data_device(device)) << c.what;
        // A refused count must leave the roster empty, not sized for ids that were never read.
        EXPECT_EQ(copy.get_final_roster_count(), 0) << c.what;
    }
}

TEST(TeamHistoryStoredForm, AFailingWriteReportsFalse) {
    TEAM_HISTORY original;
    fill(original);
    const size_t full = write(original).size();
    // The limits stop the write at different depths: before anything, after the team id, two bytes
    // into the first roster id (4 for the count + 2), and one byte short of the end. The last one
    // catches a writer that ignores the result of its final write.
    for (size_t limit : {size_t{0}, size_t{4}, OFFSET_ROSTER_COUNT + 6, full - 1}) {
        MEMORY_DEVICE device;
        device.write_limit = limit;
        EXPECT_FALSE(original.put_to_data_device(device)) << limit;
    }
}

TEST(TeamHistory, FinancesCopyBothWays) {
    FINANCIAL_BLOCK block;
    // Different values in each field, so that two fields copied crosswise are noticed. Some are
    // checked on the history and others only after the way back, which needs both directions to
    // carry them.
    block.gate_revenue = 1;
    block.other_revenue = 2;
    block.stadium_expenses = 3;
    block.ticket_price = 4.5;
    block.owner_expectation = 5;
    block.scouting_international = 6;
    block.market = 7;
    TEAM_HISTORY history;
    history.set_finances(block);
    EXPECT_EQ(history.gate_revenue, 1);
    EXPECT_EQ(history.other_revenue, 2);
    EXPECT_EQ(history.ticket_price, 4.5);
    EXPECT_EQ(history.scouting_international, 6);
    FINANCIAL_BLOCK back;
    history.get_finances(back);
    EXPECT_EQ(back.stadium_expenses, 3);
    EXPECT_EQ(back.owner_expectation, 5);
    EXPECT_EQ(back.market, 7);
}

// --- With a database -------------------------------------------------------------------

using test_support::CUSTOM_DATA_ALIASES;

// League 1 (season 2031) with two sub-leagues: sub-league 1 has divisions
// holding teams {4} and {2, 3}; league 2 (season 2030) has a league history
// starting in 1990. Teams 1..4; team 1 is in no division.
class TeamHistoryInDatabase : public ::testing::Test {
protected:
    void SetUp() override {
        // The queries take a team but no database, and the TEAM_HISTORY constructor takes only an
        // id; both reach leagues and teams through this global. It has to be set before a test
        // calls them.
        gs_game_database = &database;
        database.world = new WORLD;
        LEAGUE* first = new LEAGUE;
        first->id = 1;
        first->season_year = 2031;
        for (int32_t s = 0; s < 2; ++s) first->sub_leagues.add(new SUB_LEAGUE(s));
        // Sub-leagues and divisions are addressed by index from 0, so index 1 is the second. Teams
        // 2 and 3 are put in its division 1 because a division of 0 could not be told from the
        // default.
        SUB_LEAGUE* second_sub_league = first->sub_leagues.get_as<SUB_LEAGUE>(1);
        for (int32_t d = 0; d < 2; ++d) second_sub_league->divisions.add(new DIVISION(d));
        second_sub_league->get_division(0)->add_team_id(4);
        second_sub_league->get_division(1)->add_team_id(2);
        second_sub_league->get_division(1)->add_team_id(3);
        database.world->leagues.add(first);
        LEAGUE* second = new LEAGUE;
        second->id = 2;
        second->season_year = 2030;
        LEAGUE_HISTORY* oldest = new LEAGUE_HISTORY;
        oldest->year = 1990;
        second->histories.add(oldest);
        database.world->leagues.add(second);
        for (int32_t t = 1; t <= 4; ++t) {
            TEAM* team = new TEAM;
            team->team_id = t;
            team->league_id = 1;
            // Team 1 alone has sub-league 0. The others have 1, the value the tests expect when a
            // query falls back on the team's own sub-league.
            team->sub_league_id = t == 1 ? 0 : 1;
            database.teams.add(team);
        }
    }
    void TearDown() override {
        // Cleared first, so the global no longer points at the fixture's database while the teams
        // are deleted and the database itself goes away.
        gs_game_database = nullptr;
        ptrarray_delete_all<TEAM>(database.teams);
    }
    // For teams 1 to 4 only: the result of the lookup is dereferenced without a check.
    TEAM& team(int32_t id) { return *database.get_team(id); }
    TEAM_HISTORY& add_history(TEAM& owner, int32_t year, int32_t league_id, const char* name,
                              const char* nickname) {
        // The record belongs to the team's list once added; the reference returned lets a test set
        // further fields. Records are appended, not sorted, so callers add them in order of year.
        // Asking for histories() also brings seasons that were put away back into memory, so a
        // test that wants them to stay away must use the team's own add_history.
        TEAM_HISTORY* history = new TEAM_HISTORY;
        history->year = year;
        history->league_id = league_id;
        history->name.assign(name);
        history->nickname.assign(nickname);
        owner.histories().add(history);
        return *history;
    }

    // Declared before the database on purpose: members are built in this order and destroyed in
    // reverse, so the aliases are there for the database's whole life.
    CUSTOM_DATA_ALIASES aliases;
    DATABASE database{"history_test.lg"};
};

TEST_F(TeamHistoryInDatabase, ConstructionTakesTheTeamsLeagueAndDivision) {
    struct CASE {
        int32_t team_id;
        int32_t league_id, sub_league_id, division_id;
    };
    const CASE cases[] = {
        {3, 1, 1, 1},                // second division of the second sub-league
        {4, 1, 1, 0}, {1, 1, 0, 0},  // in no division
        {9, 0, 0, 0},                // no such team
        {0, 0, 0, 0},
    };
    for (const CASE& c : cases) {
        // The id is kept even when no such team exists, while league, sub-league and division stay
        // 0. A division of 0 is therefore ambiguous: team 4 is in the first division, team 1 in
        // none. The year is not taken from the league; whoever makes the record has to set it.
        TEAM_HISTORY history(c.team_id);
        EXPECT_EQ(history.team_id, c.team_id);
        EXPECT_EQ(history.league_id, c.league_id) << c.team_id;
        EXPECT_EQ(history.sub_league_id, c.sub_league_id) << c.team_id;
        EXPECT_EQ(history.division_id, c.division_id) << c.team_id;
        EXPECT_EQ(history.year, 0);
    }
}

TEST_F(TeamHistoryInDatabase, FormerNamesFoldOnlyRepeatsInARow) {
    TEAM& t = team(2);
    t.name.assign("Carver");
    t.nickname.assign("Cats");
    add_history(t, 2026, 1, "Avon", "Aces");
    add_history(t, 2027, 1, "Avon", "Aces");
    add_history(t, 2028, 2, "Zed", "Zeros");  // another league: not listed
    add_history(t, 2029, 1, "Bury", "Bees");
    add_history(t, 2030, 1, "Carver", "Cats");  // the current name
    add_history(t, 2031, 1, "Avon", "Aces");
    // Starts with text in it to show that the list replaces what the string held. A team without
    // records must empty it too, as the second call checks with the names of the first still
    // inside.
    ZIRK_STRING names("old text");
    get_former_names(t, names);
    // Avon Aces of 2026 and 2027 fold into one entry, Zed and the current name drop out, and Avon
    // Aces of 2031 is listed again because Bury Bees came between.
    EXPECT_STREQ(names.c_str(), "Avon Aces, Bury Bees, Avon Aces");

    TEAM& fresh = team(3);
    get_former_names(fresh, names);
    EXPECT_STREQ(names.c_str(), "");
}

TEST_F(TeamHistoryInDatabase, FirstAndLastSeasons) {
    TEAM& none = team(1);
    // League 0 stands for no particular league. Without records the answer comes from a league:
    // the first year of its history if it has one, otherwise its current season.
    EXPECT_EQ(get_first_season(none, 0), 2031);  // own league, no league history
    EXPECT_EQ(get_first_season(none, 2), 1990);  // the league's first history year
    EXPECT_EQ(get_first_season(none, 7), 0);     // no such league
    EXPECT_EQ(get_last_season(none, 0, false), 2031);
    EXPECT_EQ(get_last_season(none, 2, false), 2030);

    TEAM& moved = team(2);
    add_history(moved, 2020, 2, "A", "B");
    add_history(moved, 2025, 1, "A", "B");
    EXPECT_EQ(get_first_season(moved, 0), 2020);
    EXPECT_EQ(get_first_season(moved, 2), 2020);
    // Only the team's first record is looked at. It is of league 2, so for league 1 the record of
    // 2025 does not count and the answer is the one a team without records gets: league 1 has no
    // history, hence its season 2031.
    EXPECT_EQ(get_first_season(moved, 1), 2031);  // first record of another league
    EXPECT_EQ(get_last_season(moved, 0, false), 2025);
    EXPECT_EQ(get_last_season(moved, 1, false), 2025);
    EXPECT_EQ(get_last_season(moved, 2, false), 2030);  // newest record of another league
    // With true the records are passed over and the league's current season is the answer: 2031
    // for the team's own league, 2030 for league 2.
    EXPECT_EQ(get_last_season(moved, 0, true), 2031);
    EXPECT_EQ(get_last_season(moved, 2, true), 2030);
}

TEST_F(TeamHistoryInDatabase, ChampionshipsSubLeaguesAndLeaguesPlayed) {
    TEAM& t = team(2);
    add_history(t, 2028, 2, "A", "B").won_playoffs = 1;
    add_history(t, 2029, 1, "A", "B").sub_league_id = 5;
    add_history(t, 2029, 1, "A", "B").sub_league_id = 6;
    add_history(t, 2030, 1, "A", "B").won_playoffs = 1;
    // Titles count in whichever league they were won: 2028 in league 2 and 2030 in league 1.
    EXPECT_EQ(count_championships(t), 2);
    EXPECT_EQ(count_championships(team(3)), 0);
    EXPECT_EQ(get_historical_sub_league(t, 2029), 5);  // the first record of the year
    EXPECT_EQ(get_historical_sub_league(t, 2031), 1);  // the team's own

    EXPECT_TRUE(has_played_in_league(t, 1));
    EXPECT_TRUE(has_played_in_league(t, 2));
    EXPECT_FALSE(has_played_in_league(t, 3));
    TEAM& gone = team(3);
    // Team 3 has no records, so only its own league_id could answer for league 1, and being
    // inactive sets that aside.
    gone.inactive = 1;
    EXPECT_FALSE(has_played_in_league(gone, 1));
}

// The franchise record of a league: its seasons there, with the running one while the team plays in the
// league and no record of the current season stands; appearances and titles in the streak and magic number
// slots.
TEST_F(TeamHistoryInDatabase, FranchiseRecordOfALeague) {
    TEAM& t = team(2);
    TEAM_HISTORY& first = add_history(t, 2028, 1, "A", "B");
    first.w = 90;
    first.l = 72;
    first.made_playoffs = 1;
    first.won_playoffs = 1;
    TEAM_HISTORY& elsewhere = add_history(t, 2029, 2, "A", "B");
    elsewhere.w = 50;
    elsewhere.l = 50;
    elsewhere.made_playoffs = 1;
    TEAM_HISTORY& second = add_history(t, 2030, 1, "A", "B");
    second.w = 70;
    second.l = 92;
    second.made_playoffs = 1;
    t.w = 10;
    t.l = 30;
    // Reused for every call below without being cleared. Each call has to start from zero, or the
    // 50 wins in league 2 would come out as 220.
    TEAM_SEASON_TOTALS record;
    sum_franchise_record(t, 1, record);
    EXPECT_EQ(record.w, 90 + 70 + 10);
    EXPECT_EQ(record.l, 72 + 92 + 30);
    // 170 wins in 364 games, about .467. The percentage is worked out from the sums, not averaged
    // over the seasons.
    EXPECT_DOUBLE_EQ(record.pct, 170.0 / (170 + 194));
    EXPECT_EQ(record.streak, 2);
    EXPECT_EQ(record.magic_number, 1);
    // Another league: its record alone, the running season not counted.
    sum_franchise_record(t, 2, record);
    EXPECT_EQ(record.w, 50);
    EXPECT_EQ(record.l, 50);
    EXPECT_EQ(record.streak, 1);
    EXPECT_EQ(record.magic_number, 0);
    // Right after the season's review the current season's record stands: it is not counted twice.
    add_history(t, 2031, 1, "A", "B").w = 10;
    // Index 3 is the record just added, the fourth in the list. Its 10 wins and 30 losses equal
    // the running season's, so the totals must stay at 170 and 194; counting both would give 180
    // and 224.
    t.histories().get_as<TEAM_HISTORY>(3)->l = 30;
    sum_franchise_record(t, 1, record);
    EXPECT_EQ(record.w, 170);
    EXPECT_EQ(record.l, 194);
    // A team of a deleted league, and a league with no games: nothing running, no percentage.
    t.inactive = 1;
    sum_franchise_record(t, 3, record);
    EXPECT_EQ(record.w + record.l, 0);
    // With no games the quotient would be 0 / 0, which is not a number, so the percentage has to
    // be set to 0 without dividing.
    EXPECT_EQ(record.pct, 0.0);
}

TEST_F(TeamHistoryInDatabase, ASeasonsTotalsAddUpTheRecordsOfItsYearOrTakeTheRunningSeason) {
    TEAM& t = team(2);
    // Two records of 2029: the team changed leagues during the season.
    TEAM_HISTORY& before_move = add_history(t, 2029, 2, "A", "B");
    before_move.batting.ab = 200;
    before_move.batting.h = 50;
    before_move.pitching.bf = 300;
    before_move.fielding.po = 40;
    before_move.w = 10;
    before_move.l = 12;
    TEAM_HISTORY& after_move = add_history(t, 2029, 1, "A", "B");
    after_move.batting.ab = 100;
    after_move.batting.h = 30;
    after_move.pitching.bf = 150;
    after_move.fielding.po = 25;
    after_move.w = 30;
    after_move.l = 28;
    after_move.pos = 2;
    TEAM_SEASON_TOTALS totals;
    // Statistics are added over both records (200 + 100 at-bats, 50 + 30 hits), but the standing
    // is taken from the last one: 30 wins, not 10 + 30 = 40.
    load_season_totals(t, 2029, totals);
    EXPECT_TRUE(totals.found);
    EXPECT_EQ(totals.batting.ab, 300);
    EXPECT_EQ(totals.batting.h, 80);
    EXPECT_EQ(totals.pitching.bf, 450);
    EXPECT_EQ(totals.fielding.po, 65);
    EXPECT_EQ(totals.w, 30) << "the last record's record";
    EXPECT_EQ(totals.pos, 2);
    // The league's current season (2031): the running season.
    t.batting_stats.ab = 77;
    t.w = 5;
    load_season_totals(t, 2031, totals);
    EXPECT_TRUE(totals.found);
    EXPECT_EQ(totals.batting.ab, 77);
    EXPECT_EQ(totals.w, 5);
    // A year the team did not play.
    load_season_totals(t, 2030, totals);
    EXPECT_FALSE(totals.found);
    // The totals still held the running season's 77 at-bats from the call before. A year that is
    // not found must clear them as well as report false.
    EXPECT_EQ(totals.batting.ab, 0);
}

// Everything the team's queries answer from its season records, and its stored bytes.
std::string answers_of(TEAM& t) {
    std::string out;
    ZIRK_STRING names;
    get_former_names(t, names);
    out += std::string(names.c_str()) + "|" + std::to_string(get_first_season(t, 0)) + "|" +
           std::to_string(get_last_season(t, 0, false)) + "|" + std::to_string(has_played_in_league(t, 2)) + "|" +
           std::to_string(count_championships(t)) + "|" + std::to_string(t.history_count()) + "|";
    // Goes beyond the recorded years at both ends, so the answers for years without a record are
    // compared too.
    for (int32_t year = 2025; year <= 2032; ++year) {
        TEAM_SEASON_TOTALS totals;
        load_season_totals(t, year, totals);
        const TEAM_HISTORY* found = find_team_history(t, year);
        out += std::to_string(year) + ":" + std::to_string(get_historical_sub_league(t, year)) + "," +
               get_historical_name(t, year, true).c_str() + "," + get_historical_abbr(t, year).c_str() + "," +
               std::to_string(totals.found) + "," + std::to_string(totals.w) + "," +
               std::to_string(totals.batting.h) + "," + std::to_string(totals.pitching.k) + "," +
               std::to_string(found != nullptr ? found->w : -1) + ";";
    }
    // histories() takes back any seasons put away, so after this call the team has its whole list
    // in memory. Checks on the put-away state must come before it.
    for (int32_t i = 0; i < t.histories().get_count(); ++i) {
        const auto* h = t.histories().get_as<TEAM_HISTORY>(i);
        // The ticket price and other revenue are not part of the stored record and read back as 0
        // from it. Putting seasons away must keep them all the same, which is why they are
        // compared here apart from the bytes.
        out += std::to_string(h->ticket_price) + "," + std::to_string(h->other_revenue) + "," +
               std::to_string(h->batting.ops_plus) + "," + std::to_string(h->pitching.era_plus) + "," +
               std::to_string(h->get_final_roster_id(2)) + ";";
    }
    MEMORY_DEVICE device;
    EXPECT_TRUE(t.put_to_data_device(device));
    return out + device.text();
}

TEST_F(TeamHistoryInDatabase, PastSeasonsPutAwayAnswerEveryQueryAsInMemoryAndAreWrittenAlike) {
    TEAM& t = team(2);
    t.name.assign("Carver");
    t.nickname.assign("Cats");
    t.abbr.assign("CAR");
    add_history(t, 2026, 1, "Avon", "Aces");
    TEAM_HISTORY& full = add_history(t, 2027, 1, "Avon", "Aces");
    fill(full);  // every field set
    // fill sets year 2031 and league 3; both are set back so the record stays in its place between
    // 2026 and 2028.
    full.year = 2027;
    full.league_id = 1;
    add_history(t, 2028, 2, "Zed", "Zeros").won_playoffs = 1;
    add_history(t, 2029, 1, "Bury", "Bees").w = 70;  // two records of 2029: a move during the season
    add_history(t, 2029, 2, "Bury", "Bees").w = 12;
    for (int32_t i = 0; i < t.histories().get_count(); ++i) {
        auto* h = t.histories().get_as<TEAM_HISTORY>(i);
        // Values differ from record to record, so one restored into the wrong place shows. They
        // are halves and quarters, exact in binary. The two records of 2029, at i = 3 and 4, get
        // sub-leagues 1 and 0, so taking the wrong one of them changes the answer.
        h->ticket_price = 9.5 + i;
        h->other_revenue = 100 * i;
        h->batting.ops_plus = 90.5 + i;
        h->pitching.era_plus = 110.25 - i;
        h->sub_league_id = i % 2;
    }

    // Put away once, then again after a season more: each time the same answers as with all in memory.
    for (const bool season_more : {false, true}) {
        SCOPED_TRACE(season_more ? "a season more" : "first");
        if (season_more) {
            auto* newest = new TEAM_HISTORY;
            newest->year = 2030;
            newest->league_id = 1;
            newest->name.assign("Carver");
            ASSERT_TRUE(t.add_history(newest));
        }
        // Must be gathered before the put-away, as the answer to compare with. In the second round
        // the list is whole again because the queries of the first round took it back.
        const std::string in_memory = answers_of(t);
        const int32_t count = t.history_count();
        ASSERT_TRUE(t.put_away_histories());
        EXPECT_TRUE(t.has_put_away_histories());
        // The newest record stays in memory; history_count still covers those put away, 5 in the
        // first round and 6 in the second.
        EXPECT_EQ(t.histories_in_memory().get_count(), 1);
        EXPECT_EQ(t.history_count(), count);
        EXPECT_EQ(t.newest_history()->year, season_more ? 2030 : 2029);
        // A year none of the seasons put away is of is answered without taking them back.
        EXPECT_EQ(get_historical_sub_league(t, 2032), t.sub_league_id);
        EXPECT_EQ(find_team_history(t, 2024), nullptr);
        EXPECT_TRUE(t.has_put_away_histories());
        // A save writes the same bytes and leaves them put away.
        MEMORY_DEVICE device;
        ASSERT_TRUE(t.put_to_data_device(device));
        EXPECT_TRUE(t.has_put_away_histories());
        EXPECT_EQ(answers_of(t), in_memory);
        EXPECT_FALSE(t.has_put_away_histories());  // the queries took them back
        EXPECT_EQ(t.histories_in_memory().get_count(), count);
    }
    // With the newest alone in memory there is nothing to put away.
    TEAM& fresh = team(3);
    add_history(fresh, 2030, 1, "Dale", "Dogs");
    // False here means that nothing was put away, and the team is left as it was.
    EXPECT_FALSE(fresh.put_away_histories());
    EXPECT_FALSE(fresh.has_put_away_histories());
}

TEST_F(TeamHistoryInDatabase, SeasonsPutAwayDayAfterDayStayOneListAndTellTheirSubLeaguesWhereTheyLie) {
    TEAM& t = team(2);
    // Adds through the team, not through the fixture's helper, whose call of histories() would
    // take the seasons back and leave nothing to join. The roster id, 100 + wins, ties each roster
    // to its record: 60 wins go with id 160.
    const auto season = [&t](int32_t year, int32_t sub_league_id, int32_t wins) {
        auto* record = new TEAM_HISTORY;
        record->year = year;
        record->league_id = 1;
        record->sub_league_id = sub_league_id;
        record->w = wins;
        record->name.assign("Avon");
        record->add_final_roster_id(100 + wins);
        return t.add_history(record);
    };
    // Three put-aways, each joining the seasons before it: 2026-2027 (two records of 2027), then 2028, then 2029.
    ASSERT_TRUE(season(2026, 0, 60) && season(2027, 2, 70) && season(2027, 3, 71) && season(2028, 4, 80));
    // Puts away the first three records and keeps 2028, the newest. Each later round adds one
    // season and puts away the one that was newest before it.
    ASSERT_TRUE(t.put_away_histories());
    ASSERT_TRUE(season(2029, 5, 90));
    ASSERT_TRUE(t.put_away_histories());
    ASSERT_TRUE(season(2030, 6, 95));
    ASSERT_TRUE(t.put_away_histories());
    EXPECT_EQ(t.histories_in_memory().get_count(), 1);
    EXPECT_EQ(t.history_count(), 6);

    struct CASE {
        int32_t year, sub_league_id;
    };
    // The first record of the year, put away or in memory; the team's own for a year it has none of.
    const CASE cases[] = {{2025, 1}, {2026, 0}, {2027, 2}, {2028, 4}, {2029, 5}, {2030, 6}, {2031, 1}};
    for (const CASE& c : cases) EXPECT_EQ(get_historical_sub_league(t, c.year), c.sub_league_id) << c.year;
    EXPECT_TRUE(t.has_put_away_histories()) << "asking for a sub-league took the seasons back";

    // Written put away, the list is the one written with every record in memory.
    MEMORY_DEVICE put_away;
    // This write has to come before the first call of histories(), which takes the seasons back.
    // Only then do the two texts compared below come from the two different states.
    ASSERT_TRUE(t.put_to_data_device(put_away));
    ASSERT_EQ(t.histories().get_count(), 6);
    EXPECT_FALSE(t.has_put_away_histories());
    std::string seasons;
    for (int32_t i = 0; i < t.histories().get_count(); ++i) {
        const auto* h = t.histories().get_as<TEAM_HISTORY>(i);
        seasons += std::to_string(h->year) + ":" + std::to_string(h->w) + ":" + std::to_string(h->get_final_roster_id(0)) + ";";
    }
    // Order, wins and rosters after three joined put-aways: oldest first, with the two records of
    // 2027 still in the order they were added.
    EXPECT_EQ(seasons, "2026:60:160;2027:70:170;2027:71:171;2028:80:180;2029:90:190;2030:95:195;");
    MEMORY_DEVICE in_memory;
    ASSERT_TRUE(t.put_to_data_device(in_memory));
    EXPECT_EQ(put_away.text(), in_memory.text());
    for (const CASE& c : cases) EXPECT_EQ(get_historical_sub_league(t, c.year), c.sub_league_id) << c.year;

    // A record changed while taken back: put away again, its sub-league is the new one, not the one kept before.
    t.histories().get_as<TEAM_HISTORY>(1)->sub_league_id = 9;
    ASSERT_TRUE(t.put_away_histories());
    // Index 1 was the first record of 2027, which had sub-league 2. An answer of 2 would mean that
    // what was kept from the earlier put-away was used again.
    EXPECT_EQ(get_historical_sub_league(t, 2027), 9);
    EXPECT_EQ(get_historical_sub_league(t, 2029), 5);
    EXPECT_TRUE(t.has_put_away_histories());
    // Let go of, the team keeps nothing of them.
    t.clear_histories();
    // The seasons were put away when the list was cleared, so this also shows that the sub-leagues
    // kept for them are gone: 2027 now gets the team's own.
    EXPECT_EQ(get_historical_sub_league(t, 2027), t.sub_league_id);
    EXPECT_EQ(t.history_count(), 0);
}

TEST(TeamHistoryQueries, ResetSeasonStatsEmptiesTotalsAndRecord) {
    TEAM team;
    team.batting_stats.ab = 10;
    team.pitching_stats.bf = 11;
    team.bullpen_pitching_stats.bf = 12;
    team.starting_pitching_stats.bf = 13;
    team.fielding_stats.po = 14;
    team.g = 5;
    team.w = 3;
    team.l = 2;
    team.pos = 1;
    team.pct = 0.6;
    team.gb = 1.5;
    team.streak = 2;
    team.magic_number = 9;
    // Money is not a season statistic: the reset must leave the finances alone, so the 77 has to
    // be there afterwards.
    team.finances.cash = 77;
    reset_season_stats(team);
    EXPECT_EQ(team.batting_stats.ab, 0);
    // Summing is enough because the values set above are all positive and can't cancel out. The
    // same holds for the record below.
    EXPECT_EQ(team.pitching_stats.bf + team.bullpen_pitching_stats.bf + team.starting_pitching_stats.bf, 0);
    EXPECT_EQ(team.fielding_stats.po, 0);
    EXPECT_EQ(team.g + team.w + team.l + team.pos + team.streak + team.magic_number, 0);
    EXPECT_EQ(team.pct, 0.0);
    EXPECT_EQ(team.gb, 0.0);
    EXPECT_EQ(team.finances.cash, 77);
}

}  // namespace
