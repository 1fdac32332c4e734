// Tests of the scheduled game and the world's schedule list: stored form, deleted-on-read, dates, clearing a
// result, start times, slot reuse and the list queries.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "memory_device.h"
#include "model/world/schedule_store.h"
#include "model/world/scheduled_game.h"
#include "stored_bytes.h"
#include "zirk/calendar_date.h"
#include "zirk/data_io.h"
#include "zirk/game_random.h"

namespace {

using test_support::MEMORY_DEVICE;
using test_support::written;

// Checks the scheduled game record alone, then in the list that holds it. A filled game is turned
// into its stored bytes, and small helpers pick values out of them; a memory device plays the
// bytes, whole, cut short or altered, back into a new record. The list tests build a SCHEDULE,
// whose add() goes through add_scheduled_game, and run the deleting, querying and reading
// functions on its games. Adding gives a game the id of its index plus one.
uint8_t byte_at(const std::string& bytes, size_t offset) { return static_cast<uint8_t>(bytes.at(offset)); }

// Puts four bytes together with the lowest first: 12 A1 00 00 is 0x12 + 0xA1 * 256 = 41234. The
// value is built unsigned, so that shifting a byte into the top bit is well defined, and at() in
// byte_at throws if the string is too short.
int32_t int_at(const std::string& bytes, size_t offset) {
    uint32_t value = 0;
    for (size_t i = 0; i < 4; ++i) value |= static_cast<uint32_t>(byte_at(bytes, offset + i)) << (8 * i);
    return static_cast<int32_t>(value);
}

// A played game with every field away from its default.
void fill(SCHEDULED_GAME& game) {
    // Fields of the same kind get different numbers, such as 501 to 503 for the pitchers, so that
    // a swap shows in the bytes. The deleted flag is not set and stays 0.
    game.game_id = 7;
    game.attendance = 41234;
    game.league_id = 3;
    game.away_team = 11;
    game.home_team = 12;
    game.day = 2;
    game.month = 7;
    game.year = 2030;
    game.time = 1905;
    game.winning_pitcher = 501;
    game.losing_pitcher = 502;
    game.save_pitcher = 503;
    game.game_type = GT_PLAYOFF;
    game.innings = 11;
    game.result_byte_a = 1;
    game.result_byte_b = 1;
    game.played = 1;
    game.dh = 1;
    game.added_by_league = 1;
    game.starter0 = 601;
    game.starter1 = 602;
    game.runs0 = 4;
    game.runs1 = 5;
    game.hits0 = 9;
    game.hits1 = 10;
    game.errors0 = 1;
    game.errors1 = 2;
    game.side_byte_a[0] = 3;
    game.side_byte_a[1] = 4;
    game.side_byte_b[0] = 5;
    game.side_byte_b[1] = 6;
    // The two sides run from 1 to 40 and from 100 to 139, so a byte tells both its side and its
    // inning.
    for (int32_t i = 0; i < SCHEDULED_GAME::MAX_INNINGS; ++i) {
        game.line_score[0][i] = static_cast<uint8_t>(i + 1);
        game.line_score[1][i] = static_cast<uint8_t>(100 + i);
    }
    game.detailed_game = 1;
    game.recap_headline.assign("Walk-off in the 11th");
}

TEST(ScheduledGame, NewRecordIsAnUnplayedRegularGameOf155Bytes) {
    SCHEDULED_GAME game;
    const std::string bytes = written(game);
    ASSERT_EQ(bytes.size(), 155u);
    // All zero bytes also means that GT_REGULAR is stored as 0 and that an empty headline is just
    // a length of 0.
    EXPECT_EQ(bytes, std::string(155, '\0'));
    EXPECT_EQ(game.game_type, GT_REGULAR);
    EXPECT_STREQ(SCHEDULED_GAME::game_type_text(GT_REGULAR), "Regular Season");
    EXPECT_STREQ(SCHEDULED_GAME::game_type_text(GT_ALLSTAR), "All-Star Game");
    // A value without a text gives an empty string; a null pointer would fail this check.
    EXPECT_STREQ(SCHEDULED_GAME::game_type_text(5), "");
}

TEST(ScheduledGame, StoredFormPutsEveryFieldAtItsPlaceAndRoundTripsByteIdentical) {
    SCHEDULED_GAME game;
    fill(game);
    const std::string bytes = written(game);
    ASSERT_EQ(bytes.size(), 155u + 20u);
    // Header: id, attendance, league, then visiting before home team.
    EXPECT_EQ(int_at(bytes, 0), 7);
    EXPECT_EQ(int_at(bytes, 4), 41234);
    EXPECT_EQ(int_at(bytes, 8), 3);
    EXPECT_EQ(int_at(bytes, 12), 11);
    EXPECT_EQ(int_at(bytes, 16), 12);
    // Day, month, then year and time as two bytes each with the low one first: 2030 is 0x07EE,
    // 1905 is 0x0771.
    EXPECT_EQ(test_support::hex(bytes.substr(20, 6)), "02 07 EE 07 71 07");
    EXPECT_EQ(int_at(bytes, 26), 501);
    EXPECT_EQ(int_at(bytes, 30), 502);
    EXPECT_EQ(int_at(bytes, 34), 503);
    // game type, innings, result bytes, played, dh, deleted, added by league.
    EXPECT_EQ(test_support::hex(bytes.substr(38, 9)), "03 00 0B 01 01 01 01 00 01");
    // Side groups: starter, runs, hits, errors, side bytes, 40 innings.
    EXPECT_EQ(int_at(bytes, 47), 601);
    // Runs 4, hits 9, errors 1, side bytes 3 and 5, then the first inning. A side takes 49 bytes,
    // 4 for the starter, 5 single bytes and 40 innings, and the first side is complete before the
    // second begins.
    EXPECT_EQ(test_support::hex(bytes.substr(51, 6)), "04 09 01 03 05 01");
    EXPECT_EQ(byte_at(bytes, 95), 40);
    EXPECT_EQ(int_at(bytes, 96), 602);
    EXPECT_EQ(test_support::hex(bytes.substr(100, 6)), "05 0A 02 04 06 64");
    EXPECT_EQ(byte_at(bytes, 144), 139);
    // The headline is stored as a four-byte length and its characters, without a closing zero.
    EXPECT_EQ(int_at(bytes, 145), 20);
    EXPECT_EQ(bytes.substr(149, 20), "Walk-off in the 11th");
    EXPECT_EQ(test_support::hex(bytes.substr(169)), "01 00 00 00 00 00");

    MEMORY_DEVICE device(bytes);
    SCHEDULED_GAME copy;
    ASSERT_TRUE(copy.get_from_data_device(device));
    // The read has to end exactly at the record's last byte, because in a list the next record
    // starts there.
    EXPECT_EQ(device.position, static_cast<int32_t>(bytes.size()));
    EXPECT_EQ(copy.deleted, 0);
    EXPECT_EQ(copy.recap_headline.c_str(), std::string("Walk-off in the 11th"));
    EXPECT_EQ(written(copy), bytes);
}

TEST(ScheduledGame, ReadingStopsWithFalseOnEveryShortRecord) {
    SCHEDULED_GAME game;
    fill(game);
    const std::string bytes = written(game);
    // The cuts leave nothing at all, end inside the id, one byte short of the 47-byte header,
    // before the last inning of each side, one character into the headline, right after it, and
    // one byte short of the full 175.
    for (size_t cut : {0u, 3u, 46u, 95u, 144u, 150u, 169u, 174u}) {
        MEMORY_DEVICE device(bytes.substr(0, cut));
        SCHEDULED_GAME copy;
        EXPECT_FALSE(copy.get_from_data_device(device)) << cut;
    }
}

TEST(ScheduledGame, RecordWithoutHomeOrVisitingTeamReadsBackDeleted) {
    struct CASE {
        int32_t home;
        int32_t away;
        uint8_t deleted;
    } cases[] = {{12, 11, 0}, {0, 11, 1}, {12, 0, 1}, {0, 0, 1}};
    for (const CASE& c : cases) {
        SCHEDULED_GAME game;
        fill(game);
        game.home_team = c.home;
        game.away_team = c.away;
        // The bytes carry a deleted flag of 0, so a 1 in the copy comes from the read itself. A
        // team id of 0 stands for no team.
        MEMORY_DEVICE device(written(game));
        SCHEDULED_GAME copy;
        ASSERT_TRUE(copy.get_from_data_device(device));
        EXPECT_EQ(copy.deleted, c.deleted) << c.home << " " << c.away;
        EXPECT_EQ(copy.home_team, c.home);
    }
}

TEST(ScheduledGame, DateIsEmptyWhenAPartIsZeroAndValidatedOtherwise) {
    struct CASE {
        uint8_t day, month;
        uint16_t year;
        int32_t want_day, want_month, want_year;
    } cases[] = {
        {2, 7, 2030, 2, 7, 2030}, {0, 7, 2030, 0, 0, 0},     {2, 0, 2030, 0, 0, 0},
        {2, 7, 0, 0, 0, 0},       {2, 13, 2030, 2, 0, 2030}, {31, 6, 2030, 0, 6, 2030},
    };
    for (const CASE& c : cases) {
        SCHEDULED_GAME game;
        game.day = c.day;
        game.month = c.month;
        game.year = c.year;
        // A zero in one part empties the whole date, while an out-of-range part is zeroed alone:
        // month 13 gives 2/0/2030 and 31 June gives 0/6/2030.
        const CALENDAR_DATE date = game.get_date();
        EXPECT_EQ(date.day, c.want_day) << int(c.day) << "/" << int(c.month);
        EXPECT_EQ(date.month, c.want_month) << int(c.day) << "/" << int(c.month);
        EXPECT_EQ(date.year, c.want_year) << int(c.day) << "/" << int(c.month);
    }
}

TEST(ScheduledGame, ClearResultKeepsTeamsDateTypeAndFlags) {
    SCHEDULED_GAME game;
    fill(game);
    game.clear_result();
    // Built from a new record with just the fields that survive, so a field not set here must be
    // back at its default. Attendance and headline are among the survivors; pitchers, score,
    // innings and the played flag are not.
    SCHEDULED_GAME expected;
    expected.game_id = 7;
    expected.attendance = 41234;
    expected.league_id = 3;
    expected.away_team = 11;
    expected.home_team = 12;
    expected.day = 2;
    expected.month = 7;
    expected.year = 2030;
    expected.time = 1905;
    expected.game_type = GT_PLAYOFF;
    expected.dh = 1;
    expected.added_by_league = 1;
    expected.detailed_game = 1;
    expected.recap_headline.assign("Walk-off in the 11th");
    EXPECT_EQ(test_support::hex(written(game)), test_support::hex(written(expected)));
}

TEST(ScheduledGame, RandomStartTimesFollowTheWeekday) {
    struct CASE {
        uint8_t day;  // July 2030: 2 Tuesday, 6 Saturday, 7 Sunday
        // time -> least share in 1/1000. Saturday: 13:05 three times in four, else half the rest
        // 14:05 to 16:05, the other half as any day (19:05 six times in seven).
        std::map<int32_t, int32_t> allowed_share_min;
        int32_t most_1905;  // most share of 19:05 in 1/1000
    } cases[] = {
        {2, {{1905, 820}, {1305, 50}, {1405, 50}}, 890},
        {6, {{1305, 720}, {1405, 25}, {1505, 25}, {1605, 25}, {1905, 80}}, 130},
        {7, {{1305, 180}, {1405, 180}, {1505, 140}, {1905, 400}}, 460},
    };
    zirk_srand(20301);
    for (const CASE& c : cases) {
        std::map<int32_t, int32_t> seen;
        constexpr int32_t draws = 20000;
        for (int32_t i = 0; i < draws; ++i) {
            SCHEDULED_GAME game;
            game.day = c.day;
            game.month = 7;
            game.year = 2030;
            game.assign_random_time();
            ++seen[game.time];
        }
        // A time outside the table fails here; the next loop catches the opposite, a listed time
        // drawn too seldom or never, which seen[time] counts as 0.
        for (const auto& [time, count] : seen) {
            ASSERT_TRUE(c.allowed_share_min.count(time)) << int(c.day) << ": time " << time;
        }
        for (const auto& [time, least] : c.allowed_share_min) {
            // Shares are whole thousandths. On Tuesday six in seven of 20000 draws are about
            // 17143, and 17143 * 1000 / 20000 = 857, between 820 and 890. On Saturday 19:05 gets
            // six sevenths of an eighth, about 107, between 80 and 130.
            EXPECT_GE(seen[time] * 1000 / draws, least) << int(c.day) << ": time " << time;
        }
        EXPECT_LE(seen[1905] * 1000 / draws, c.most_1905) << int(c.day);
    }
}

// A list that owns its games, as the world's list does.
struct SCHEDULE {
    PTRARRAY games;
    SCHEDULE() {
        // The list stores void pointers, so the cast back is needed to run the game's own
        // destructor.
        games.set_element_destructor([](void* game) { delete static_cast<SCHEDULED_GAME*>(game); });
    }
    ~SCHEDULE() { games.clear(); }
    SCHEDULED_GAME* add(int32_t league, int32_t home, int32_t away, uint8_t day, int16_t type = GT_REGULAR) {
        SCHEDULED_GAME* game = new SCHEDULED_GAME;
        game->league_id = league;
        game->home_team = home;
        game->away_team = away;
        game->day = day;
        game->month = 7;
        game->year = 2030;
        game->game_type = type;
        // A fatal ASSERT can only stand in a function that returns void, and this one returns the
        // game.
        EXPECT_TRUE(add_scheduled_game(games, game));
        return game;
    }
    SCHEDULED_GAME* at(int32_t index) { return games.get_as<SCHEDULED_GAME>(index); }
};

CALENDAR_DATE july(int32_t day) {
    CALENDAR_DATE date;
    // The arguments are month, year, day.
    date.set_date(7, 2030, day);
    return date;
}

TEST(ScheduleStore, AddedGameTakesTheLowestDeletedSlotOrIsAppended) {
    SCHEDULE schedule;
    for (int32_t i = 0; i < 4; ++i) EXPECT_EQ(schedule.add(1, 1, 2, 2)->game_id, i + 1);
    schedule.at(2)->deleted = 1;
    schedule.at(3)->deleted = 1;
    SCHEDULED_GAME* first_free = schedule.add(1, 3, 4, 3);
    EXPECT_EQ(first_free->game_id, 3);
    // The new object itself stands in the slot; the deleted game is not refilled.
    EXPECT_EQ(schedule.at(2), first_free);
    SCHEDULED_GAME* second_free = schedule.add(1, 5, 6, 3);
    EXPECT_EQ(second_free->game_id, 4);
    EXPECT_EQ(schedule.at(3), second_free);
    SCHEDULED_GAME* appended = schedule.add(1, 7, 8, 3);
    EXPECT_EQ(appended->game_id, 5);
    EXPECT_EQ(schedule.games.get_count(), 5);
    // Reuse and appending both keep the rule that a game's id is its index plus one.
    for (int32_t i = 0; i < 5; ++i) EXPECT_EQ(schedule.at(i)->game_id, i + 1);
    EXPECT_FALSE(add_scheduled_game(schedule.games, nullptr));
    EXPECT_EQ(schedule.games.get_count(), 5);
}

TEST(ScheduleStore, DeletingLeagueGamesKeepsRegularGamesOnRequest) {
    struct CASE {
        int16_t type;
        uint8_t added_by_league;
        uint8_t deleted_keeping_regular;
    } cases[] = {{GT_REGULAR, 0, 0}, {GT_ALLSTAR, 0, 0}, {GT_EXHIBITION, 0, 0},
                 {GT_SPRING, 0, 1},  {GT_PLAYOFF, 0, 1}, {GT_REGULAR, 1, 1}};
    for (bool keep_regular : {true, false}) {
        SCHEDULE schedule;
        for (const CASE& c : cases) schedule.add(1, 1, 2, 2, c.type)->added_by_league = c.added_by_league;
        SCHEDULED_GAME* other_league = schedule.add(2, 1, 2, 2, GT_SPRING);
        delete_league_games(schedule.games, 1, keep_regular);
        for (size_t i = 0; i < std::size(cases); ++i) {
            // Keeping regular games also spares All-Star and exhibition games, but not a regular
            // game that the league added. Without the request all of the league's games go.
            const uint8_t want = keep_regular ? cases[i].deleted_keeping_regular : 1;
            EXPECT_EQ(schedule.at(static_cast<int32_t>(i))->deleted, want) << i << " keep " << keep_regular;
        }
        EXPECT_EQ(other_league->deleted, 0);
        EXPECT_EQ(league_has_games(schedule.games, 1), keep_regular);
        EXPECT_TRUE(league_has_games(schedule.games, 2));
    }
}

TEST(ScheduleStore, DateAndTeamQueriesSkipDeletedGames) {
    SCHEDULE schedule;
    SCHEDULED_GAME* a = schedule.add(1, 1, 2, 2);
    schedule.add(1, 3, 4, 2)->deleted = 1;
    SCHEDULED_GAME* b = schedule.add(2, 5, 6, 2);
    schedule.add(1, 1, 3, 3);
    SCHEDULED_GAME* c = schedule.add(1, 7, 8, 2, GT_ALLSTAR);
    schedule.add(3, 1, 2, 2, GT_ALLSTAR)->deleted = 1;

    // This list has no element destructor, so it only borrows games that the schedule owns.
    PTRARRAY found;
    found.add(schedule.at(3));  // emptied first, not destroyed
    // League 0 stands for all leagues, and the matches keep the order of the schedule.
    get_games_on_date(schedule.games, found, 0, july(2));
    ASSERT_EQ(found.get_count(), 3);
    EXPECT_EQ(found.get(0), a);
    EXPECT_EQ(found.get(1), b);
    EXPECT_EQ(found.get(2), c);
    get_games_on_date(schedule.games, found, 2, july(2));
    ASSERT_EQ(found.get_count(), 1);
    EXPECT_EQ(found.get(0), b);
    found.remove_all();

    // Five games are dated 2 July and two of them are deleted, which leaves 3. The date comes
    // before the league here, the reverse of get_games_on_date.
    EXPECT_EQ(count_games_on_date(schedule.games, july(2), 0), 3);
    EXPECT_EQ(count_games_on_date(schedule.games, july(2), 1), 2);
    EXPECT_EQ(count_games_on_date(schedule.games, july(4), 0), 0);
    // A team plays whether at home or away: team 2 is the visitor in its game.
    EXPECT_TRUE(team_plays_on_date(schedule.games, july(2), 2));
    EXPECT_TRUE(team_plays_on_date(schedule.games, july(3), 3));
    EXPECT_FALSE(team_plays_on_date(schedule.games, july(2), 3));  // only its deleted game
    EXPECT_EQ(find_allstar_game(schedule.games, 1), c);
    EXPECT_EQ(find_allstar_game(schedule.games, 3), nullptr);
    EXPECT_FALSE(league_has_games(schedule.games, 3));
}

TEST(ScheduleStore, ListRoundTripsAndChecksItsCount) {
    SCHEDULE schedule;
    fill(*schedule.add(1, 1, 2, 2));
    schedule.add(1, 0, 2, 3);  // no home team: reads back deleted
    MEMORY_DEVICE device;
    {
        DATA_IO io(device, DATA_IO::WRITING, 0);
        ASSERT_TRUE(io_scheduled_games(io, schedule.games));
    }
    const std::string bytes = device.text();
    ASSERT_EQ(bytes.size(), 4u + 175u + 155u);
    EXPECT_EQ(int_at(bytes, 0), 2);

    MEMORY_DEVICE in(bytes);
    SCHEDULE copy;
    DATA_IO reader(in, DATA_IO::READING, 0);
    ASSERT_TRUE(io_scheduled_games(reader, copy.games));
    ASSERT_EQ(copy.games.get_count(), 2);
    EXPECT_EQ(copy.at(0)->deleted, 0);
    // A game that reads back deleted keeps its place in the list, so the count stays 2.
    EXPECT_EQ(copy.at(1)->deleted, 1);
    EXPECT_EQ(written(*copy.at(0)), written(*schedule.at(0)));

    // A count the rest of the file cannot hold, or a negative one, fails before any game is made.
    for (int32_t count : {3, 1000000, -1}) {
        // After the count there are 330 bytes. Three records of at least 155 bytes would need 465,
        // so even a count just one too high can be refused before reading.
        std::string damaged = bytes;
        for (size_t i = 0; i < 4; ++i)
            damaged[i] = static_cast<char>((static_cast<uint32_t>(count) >> (8 * i)) & 0xFF);
        MEMORY_DEVICE bad(damaged);
        SCHEDULE none;
        DATA_IO bad_reader(bad, DATA_IO::READING, 0);
        EXPECT_FALSE(io_scheduled_games(bad_reader, none.games)) << count;
        EXPECT_EQ(none.games.get_count(), 0) << count;
    }
}

}  // namespace
