// Tests of the record book: keeping the 25 best values, record and tie flags, news thresholds, game kinds and
// the stored form.
#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

#include "database/database.h"
#include "memory_device.h"
#include "model/league/league.h"
#include "model/player/player.h"
#include "model/stats/record_book.h"
#include "model/world/stored_forms.h"
#include "model/world/world.h"
#include "mytools/block_pool.h"
#include "stored_bytes.h"
#include "test_support.h"
#include "zirk/data_io.h"
#include "zirk/folder.h"

namespace {

using test_support::MEMORY_DEVICE;
using test_support::written;

CALENDAR_DATE when(int32_t day, int32_t hour = 19) {
    CALENDAR_DATE date;
    date.set_date_time(7, 2030, day, hour, 5, 0);
    return date;
}

RECORD_GAME game(int32_t game_id, int32_t game_type = 0, int32_t innings = 9) {
    RECORD_GAME g;
    g.game_id = game_id;
    g.game_type = game_type;
    g.innings = innings;
    return g;
}

// Submits and answers whether it made news; the flags go to the out values.
bool offer(RECORD_BOOK& book, int32_t player, int32_t category, int32_t value, const RECORD_GAME& g,
           const CALENDAR_DATE& date, bool* record = nullptr, bool* tie = nullptr) {
    bool is_record = false;
    bool is_tie = false;
    const bool news = book.submit_value(player, player + 1000, category, value, g, date, is_record, is_tie);
    if (record != nullptr) *record = is_record;
    if (tie != nullptr) *tie = is_tie;
    return news;
}

std::vector<int32_t> players_in(const RECORD_BOOK& book, int32_t category, int32_t kind) {
    std::vector<int32_t> players;
    for (int32_t i = 0; i < book.get_entry_count(category, kind); ++i) {
        players.push_back(book.get_entry(category, kind, i)->player_id);
    }
    return players;
}

// --- Keeping the best values --------------------------------------------------------------

// A full list: players 1..22 with values 30..9, then players 23, 24, 25 with 5.
void fill_list(RECORD_BOOK& book, bool same_date) {
    for (int32_t p = 1; p <= 25; ++p) {
        const int32_t value = p <= 22 ? 31 - p : 5;
        offer(book, p, RECORD_HITS, value, game(p), same_date ? when(1) : when(p));
    }
}

TEST(RecordBookSubmit, EqualValueDisplacesTheOldestEntryOfThatValue) {
    for (const bool same_date : {false, true}) {
        SCOPED_TRACE(same_date ? "all on one date" : "dates increase");
        RECORD_BOOK book;
        fill_list(book, same_date);
        ASSERT_EQ(book.get_entry_count(RECORD_HITS, 0), 25);

        bool record = true;
        bool tie = true;
        EXPECT_FALSE(
            offer(book, 99, RECORD_HITS, 5, game(500), same_date ? when(1) : when(28), &record, &tie));
        EXPECT_FALSE(record);
        EXPECT_FALSE(tie);
        const std::vector<int32_t> players = players_in(book, RECORD_HITS, 0);
        ASSERT_EQ(players.size(), 25u);
        // The newest of the equal values comes first, the oldest dropped out.
        EXPECT_EQ(players[22], 99);
        EXPECT_EQ(players[23], 25);
        EXPECT_EQ(players[24], 24);

        // A value below the last one records nothing and leaves the flags.
        record = true;
        tie = true;
        bool is_record = true;
        bool is_tie = true;
        EXPECT_FALSE(book.submit_value(98, 1, RECORD_HITS, 4, game(501), when(29), is_record, is_tie));
        EXPECT_TRUE(is_record);
        EXPECT_TRUE(is_tie);
        EXPECT_EQ(players_in(book, RECORD_HITS, 0), players);
    }
}

// Among equal values the later day ranks first, whichever part of the date makes it later: each date of
// the table is later than the one before by one part, all parts after it at their highest before. The hour,
// minute and second do not count: among the entries of one day the newest offer ranks first. A full list
// then places an equal value of that day ahead of that day's entries and drops the oldest, and refuses one
// older than all.
TEST(RecordBookSubmit, AmongEqualValuesTheLaterDayRanksFirst) {
    const auto at = [](int32_t month, int32_t year, int32_t day, int32_t hour, int32_t minute,
                       int32_t second) {
        CALENDAR_DATE date;
        date.set_date_time(month, year, day, hour, minute, second);
        return date;
    };
    // Oldest first; player i + 1 offers dates[i].
    const std::vector<CALENDAR_DATE> dates = {
        at(12, 2029, 31, 23, 59, 59),  // the year before
        at(6, 2030, 30, 23, 59, 59),   // a month before
        at(7, 2030, 9, 23, 59, 59),    // a day before
        at(7, 2030, 10, 18, 59, 59),   // an hour before
        at(7, 2030, 10, 19, 4, 59),    // a minute before
        at(7, 2030, 10, 19, 5, 0),     // a second before
        at(7, 2030, 10, 19, 5, 1),
    };
    RECORD_BOOK book;
    // Higher values fill the head of the list, so the equal values come last in a full list.
    for (int32_t p = 101; p <= 118; ++p) offer(book, p, RECORD_HITS, 10, game(p), when(1));
    for (const size_t i : {3u, 0u, 6u, 2u, 5u, 1u, 4u}) {
        const int32_t player = static_cast<int32_t>(i) + 1;
        offer(book, player, RECORD_HITS, 3, game(player), dates[i]);
    }
    std::vector<int32_t> players = players_in(book, RECORD_HITS, 0);
    ASSERT_EQ(players.size(), 25u);
    // Players 4 to 7 set theirs on one day, in the order 4, 7, 6, 5.
    EXPECT_EQ(std::vector<int32_t>(players.begin() + 18, players.end()),
              (std::vector<int32_t>{5, 6, 7, 4, 3, 2, 1}));

    // Earlier on that day than all of them, but the newest offer of the day: first, and the oldest drops out.
    offer(book, 50, RECORD_HITS, 3, game(50), at(7, 2030, 10, 0, 0, 0));
    players = players_in(book, RECORD_HITS, 0);
    ASSERT_EQ(players.size(), 25u);
    EXPECT_EQ(std::vector<int32_t>(players.begin() + 18, players.end()),
              (std::vector<int32_t>{50, 5, 6, 7, 4, 3, 2}));

    // Older than every equal value in the full list: it does not make the list.
    offer(book, 51, RECORD_HITS, 3, game(51), at(1, 2029, 1, 0, 0, 0));
    EXPECT_EQ(players_in(book, RECORD_HITS, 0), players);
}

TEST(RecordBookSubmit, ResubmittedPlayerAndGameMovesHisEntry) {
    RECORD_BOOK book;
    offer(book, 7, RECORD_RUNS, 1, game(100), when(1));
    offer(book, 8, RECORD_RUNS, 3, game(100), when(1));
    offer(book, 9, RECORD_RUNS, 2, game(101), when(2));
    ASSERT_EQ(players_in(book, RECORD_RUNS, 0), (std::vector<int32_t>{8, 9, 7}));

    bool record = false;
    bool tie = true;
    // The same player in the same game, later with a higher value.
    RECORD_GAME same = game(100);
    bool is_record = false;
    bool is_tie = true;
    EXPECT_TRUE(book.submit_value(7, 55, RECORD_RUNS, 4, same, when(3, 22), is_record, is_tie));
    EXPECT_TRUE(is_record);
    EXPECT_FALSE(is_tie);
    ASSERT_EQ(players_in(book, RECORD_RUNS, 0), (std::vector<int32_t>{7, 8, 9}));
    const RECORD_ENTRY* moved = book.get_entry(RECORD_RUNS, 0, 0);
    EXPECT_EQ(moved->value, 4);
    EXPECT_EQ(moved->team_id, 55);
    EXPECT_TRUE(moved->date.is_same_day(when(3)));
    EXPECT_EQ(moved->date.hour, 22);

    // The same player in another game has an entry of his own.
    offer(book, 7, RECORD_RUNS, 1, game(102), when(4), &record, &tie);
    EXPECT_EQ(players_in(book, RECORD_RUNS, 0), (std::vector<int32_t>{7, 8, 9, 7}));

    // A lower value of the first game (its count's low byte starts again) moves his entry down, ahead of
    // the older entry of the same value.
    EXPECT_FALSE(offer(book, 7, RECORD_RUNS, 2, game(100), when(5), &record, &tie));
    EXPECT_FALSE(record);
    EXPECT_EQ(players_in(book, RECORD_RUNS, 0), (std::vector<int32_t>{8, 7, 9, 7}));
    EXPECT_EQ(book.get_entry(RECORD_RUNS, 0, 1)->value, 2);
    EXPECT_EQ(book.get_entry(RECORD_RUNS, 0, 1)->game_id, 100);
}

// A long run of offers from a few players in a few games (several games on one date, counts that rise,
// tie and fall again) against the rule itself: the list holds the best 25 values, the latest day first among
// equal values (on one day the newest offer first); a player's entry of a game takes his new count and its new place; a full list takes no
// value below its last one. With many players in many games most offers come from a player with no entry
// of that game while entries keep leaving the list.
TEST(RecordBookSubmit, ARunOfOffersKeepsTheBestValuesInTheirOrder) {
    struct KEPT {
        int32_t player;
        int32_t game;
        int32_t value;
        CALENDAR_DATE date;
    };
    // Among equal values the later day first; the hour does not count.
    const auto ranks_ahead = [](const KEPT& entry, int32_t value, const CALENDAR_DATE& date) {
        if (entry.value != value) return entry.value > value;
        return !entry.date.is_same_day(date) && entry.date.is_later_than(date);
    };
    struct SHAPE {
        uint32_t players;
        uint32_t games;
    };
    for (const SHAPE shape : {SHAPE{12, 8}, SHAPE{60, 40}, SHAPE{300, 200}}) {
        SCOPED_TRACE(testing::Message() << shape.players << " players, " << shape.games << " games");
        std::vector<KEPT> expected;
        RECORD_BOOK book;
        uint32_t state = 12345;
        const auto draw = [&state](uint32_t n) {
            state = state * 1103515245u + 12345u;
            return (state >> 16) % n;
        };
        for (int32_t step = 0; step < 4000; ++step) {
            const int32_t player = 1 + static_cast<int32_t>(draw(shape.players));
            const int32_t g = 1 + static_cast<int32_t>(draw(shape.games));
            // Two games a date at different hours (the dates of many games start again after 20 days); an
            // offer now and then a day later.
            CALENDAR_DATE date = when(1 + (g - 1) / 2 % 20 + (draw(10) == 0 ? 1 : 0), 13 + g % 2 * 6);
            const int32_t value = static_cast<int32_t>(draw(9));
            SCOPED_TRACE(testing::Message()
                         << "step " << step << " player " << player << " game " << g << " value " << value);

            if (expected.size() < RECORD_BOOK_LIST_SIZE || value >= expected.back().value) {
                for (size_t i = 0; i < expected.size(); ++i) {
                    if (expected[i].player == player && expected[i].game == g) {
                        expected.erase(expected.begin() + static_cast<std::ptrdiff_t>(i));
                        break;
                    }
                }
                size_t place = 0;
                while (place < expected.size() && ranks_ahead(expected[place], value, date)) ++place;
                expected.insert(expected.begin() + static_cast<std::ptrdiff_t>(place),
                                {player, g, value, date});
                if (expected.size() > RECORD_BOOK_LIST_SIZE) expected.pop_back();
            }
            offer(book, player, RECORD_HITS, value, game(g), date);

            ASSERT_EQ(book.get_entry_count(RECORD_HITS, 0), static_cast<int32_t>(expected.size()));
            for (size_t i = 0; i < expected.size(); ++i) {
                const RECORD_ENTRY* entry = book.get_entry(RECORD_HITS, 0, static_cast<int32_t>(i));
                ASSERT_NE(entry, nullptr);
                ASSERT_EQ(entry->player_id, expected[i].player) << "entry " << i;
                ASSERT_EQ(entry->game_id, expected[i].game) << "entry " << i;
                ASSERT_EQ(entry->value, expected[i].value) << "entry " << i;
                ASSERT_EQ(entry->team_id, expected[i].player + 1000) << "entry " << i;
                ASSERT_TRUE(entry->date.is_same_day(expected[i].date)) << "entry " << i;
                ASSERT_EQ(entry->date.hour, expected[i].date.hour) << "entry " << i;
            }
        }
    }
}

// Entries come from their class's pool, which the leak checker cannot see into: every entry a book drops
// or replaces must go back, so the blocks in use are the entries the books hold.
TEST(RecordBookSubmit, TheBlocksInUseAreTheEntriesHeld) {
    const auto in_use = [] { return static_cast<int64_t>(block_pool_of<RECORD_ENTRY>().blocks_in_use()); };
    const int64_t before = in_use();
    {
        RECORD_BOOK book;
        const auto held = [&book] {
            int64_t entries = 0;
            for (const PTRARRAY& list : book.lists) entries += list.get_count();
            return entries;
        };
        fill_list(book, false);
        ASSERT_EQ(in_use() - before, 25);
        // New entries that push the last out, players whose entry of a game moves, offers refused, in two
        // categories.
        for (int32_t step = 0; step < 120; ++step) {
            const int32_t category = step % 3 == 0 ? RECORD_RUNS : RECORD_HITS;
            offer(book, 1 + step % 30, category, 3 + (step * 7) % 29, game(1 + step % 40), when(1 + step / 4));
            ASSERT_EQ(in_use() - before, held()) << "step " << step;
        }
        // A list longer than the book keeps (as a file may hold): a player's entry in it that no longer
        // makes the list is deleted, and a new entry pushes the last one out.
        PTRARRAY& list = *book.get_list(RECORD_DOUBLES, 0);
        for (int32_t p = 1; p <= 27; ++p) {
            auto* entry = new RECORD_ENTRY();
            entry->player_id = p;
            entry->game_id = p;
            entry->value = static_cast<uint16_t>(40 - p);
            entry->date = when(1);
            ASSERT_TRUE(list.add(entry));
        }
        offer(book, 27, RECORD_DOUBLES, 13, game(27), when(1));
        EXPECT_EQ(in_use() - before, held());
        EXPECT_EQ(list.get_count(), 26);
        // His entry there moves up, and the last one drops out.
        offer(book, 26, RECORD_DOUBLES, 35, game(26), when(2));
        EXPECT_EQ(in_use() - before, held());
        EXPECT_EQ(list.get_count(), 25);
        offer(book, 99, RECORD_DOUBLES, 30, game(99), when(2));
        EXPECT_EQ(in_use() - before, held());
        book.clear();
        EXPECT_EQ(in_use(), before);
        fill_list(book, true);
    }
    // The book's destructor returns them too.
    EXPECT_EQ(in_use(), before);
}

TEST(RecordBookSubmit, EmptySlotsAreClosedUpBeforeAnOffer) {
    // Empty slots ahead of and behind the player's entry of the game: they go, and his entry moves up.
    RECORD_BOOK book;
    offer(book, 7, RECORD_RUNS, 1, game(100), when(1));
    offer(book, 8, RECORD_RUNS, 3, game(100), when(1));
    PTRARRAY& list = *book.get_list(RECORD_RUNS, 0);
    ASSERT_TRUE(list.add(nullptr));
    ASSERT_TRUE(list.add(nullptr));
    list.set_at(3, list.get(1));  // 8, null, null, 7
    list.set_at(1, nullptr);
    bool record = false;
    bool tie = true;
    EXPECT_TRUE(offer(book, 7, RECORD_RUNS, 4, game(100), when(2), &record, &tie));
    EXPECT_TRUE(record);
    EXPECT_FALSE(tie);
    EXPECT_EQ(players_in(book, RECORD_RUNS, 0), (std::vector<int32_t>{7, 8}));
    EXPECT_EQ(book.get_entry(RECORD_RUNS, 0, 0)->value, 4);
}

// An entry that came into a list other than by an offer (read from a file, written from outside, or
// there before the book was cleared and filled again) is found by the next offer of its player in its
// game, which moves it: the list never holds two entries of one player in one game.
TEST(RecordBookSubmit, AnEntryThatCameFromOutsideIsFoundByTheNextOffer) {
    RECORD_BOOK stored;
    offer(stored, 5, RECORD_HITS, 3, game(50), when(3));
    const std::string bytes = written(stored);
    const auto add_by_hand = [](RECORD_BOOK& book) {
        auto* entry = new RECORD_ENTRY();
        entry->player_id = 5;
        entry->team_id = 1005;
        entry->game_id = 50;
        entry->value = 3;
        entry->date = when(3);
        ASSERT_TRUE(book.get_list(RECORD_HITS, 0)->add(entry));
    };
    struct CASE {
        const char* how;
        void (*bring)(RECORD_BOOK& book, const std::string& bytes, void (*by_hand)(RECORD_BOOK&));
    };
    const CASE cases[] = {
        {"read from a file",
         [](RECORD_BOOK& book, const std::string& bytes, void (*)(RECORD_BOOK&)) {
             MEMORY_DEVICE device(bytes);
             ASSERT_TRUE(book.get_from_data_device(device));
         }},
        {"written through the list",
         [](RECORD_BOOK& book, const std::string&, void (*by_hand)(RECORD_BOOK&)) {
             PTRARRAY& list = *book.get_list(RECORD_HITS, 0);
             delete list.get_as<RECORD_ENTRY>(0);
             list.remove_at(0);
             by_hand(book);
         }},
        {"cleared, then written through the list",
         [](RECORD_BOOK& book, const std::string&, void (*by_hand)(RECORD_BOOK&)) {
             book.clear();
             by_hand(book);
         }},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.how);
        RECORD_BOOK book;
        // The book has taken offers of its own in that list before.
        offer(book, 6, RECORD_HITS, 2, game(51), when(3));
        offer(book, 6, RECORD_HITS, 3, game(51), when(3));
        ASSERT_EQ(players_in(book, RECORD_HITS, 0), (std::vector<int32_t>{6}));
        c.bring(book, bytes, add_by_hand);
        ASSERT_EQ(players_in(book, RECORD_HITS, 0), (std::vector<int32_t>{5}));

        offer(book, 5, RECORD_HITS, 4, game(50), when(4));
        offer(book, 6, RECORD_HITS, 1, game(52), when(4));
        EXPECT_EQ(players_in(book, RECORD_HITS, 0), (std::vector<int32_t>{5, 6}));
        EXPECT_EQ(book.get_entry(RECORD_HITS, 0, 0)->value, 4);
    }
}

TEST(RecordBookSubmit, RecordAndTieFlags) {
    RECORD_BOOK book;
    struct STEP {
        int32_t player;
        int32_t value;
        int32_t day;
        bool record;
        bool tie;
        int32_t first_player;
    };
    const STEP steps[] = {
        {1, 3, 1, true, false, 1},   // the first entry of a value ties nobody
        {2, 3, 2, true, true, 2},    // the same value later: first, and shared
        {3, 2, 3, false, false, 2},  // below the record
        {4, 3, 3, true, true, 4},    // another tie
        {5, 4, 4, true, false, 5},   // a new record
    };
    for (const STEP& step : steps) {
        SCOPED_TRACE(step.player);
        bool record = false;
        bool tie = false;
        offer(book, step.player, RECORD_DOUBLES, step.value, game(step.player), when(step.day), &record,
              &tie);
        EXPECT_EQ(record, step.record);
        EXPECT_EQ(tie, step.tie);
        EXPECT_EQ(book.get_entry(RECORD_DOUBLES, 0, 0)->player_id, step.first_player);
    }
}

TEST(RecordBookSubmit, NewsThresholds) {
    struct CASE {
        int32_t category;
        int32_t value;
        bool tied;  // a first entry of the same value exists already
        bool news;
    };
    const CASE cases[] = {
        {RECORD_AT_BATS, 8, false, true},
        {RECORD_AT_BATS, 7, false, false},
        {RECORD_AT_BATS, 9, true, false},
        {RECORD_HITS, 5, false, true},
        {RECORD_HITS, 4, false, false},
        {RECORD_HITS, 5, true, true},
        {RECORD_RUNS, 4, false, true},
        {RECORD_DOUBLES, 3, false, true},
        {RECORD_TRIPLES, 2, false, true},
        {RECORD_TRIPLES, 1, false, false},
        {RECORD_HOME_RUNS, 3, false, true},
        {RECORD_RBI, 7, false, true},
        {RECORD_RBI, 6, false, false},
        {RECORD_STOLEN_BASES, 9, false, false},
        {RECORD_BASES_ON_BALLS, 4, false, true},
        {RECORD_STRIKEOUTS, 5, false, true},
        {RECORD_WALKS_ALLOWED, 8, false, true},
        {RECORD_WALKS_ALLOWED, 7, false, false},
        {RECORD_PITCHER_STRIKEOUTS, 12, false, true},
        {RECORD_PITCHER_STRIKEOUTS, 11, false, false},
        {12, 200, false, false},
        {33, 200, false, false},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(testing::Message() << "category " << c.category << " value " << c.value);
        RECORD_BOOK book;
        if (c.tied) offer(book, 1, c.category, c.value, game(1), when(1));
        bool record = false;
        EXPECT_EQ(offer(book, 2, c.category, c.value, game(2), when(2), &record), c.news);
        EXPECT_TRUE(record);
    }
}

TEST(RecordBookSubmit, GameKindsAndGamesThatRecordNothing) {
    struct CASE {
        int32_t game_type;
        int32_t innings;
        int32_t kind;  // -1: nothing recorded
    };
    const CASE cases[] = {{0, 9, 0},  {0, 10, 1}, {3, 9, 2},  {3, 14, 3}, {0, 0, 0},
                          {1, 9, -1}, {2, 9, -1}, {4, 9, -1}, {4, 12, -1}};
    for (const CASE& c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << c.game_type << " innings " << c.innings);
        RECORD_BOOK book;
        bool record = true;
        bool tie = true;
        const bool news = book.submit_value(1, 2, RECORD_HOME_RUNS, 4, game(1, c.game_type, c.innings),
                                            when(1), record, tie);
        int32_t filled = 0;
        for (int32_t kind = 0; kind < RECORD_BOOK_GAME_KINDS; ++kind) {
            filled += book.get_entry_count(RECORD_HOME_RUNS, kind);
        }
        if (c.kind < 0) {
            EXPECT_FALSE(news);
            EXPECT_EQ(filled, 0);
            EXPECT_TRUE(record);  // untouched
            EXPECT_TRUE(tie);
        } else {
            EXPECT_TRUE(news);
            EXPECT_EQ(filled, 1);
            EXPECT_EQ(book.get_entry_count(RECORD_HOME_RUNS, c.kind), 1);
        }
    }
}

TEST(RecordBookSubmit, OutOfRangeOffersRecordNothing) {
    RECORD_BOOK book;
    bool record = true;
    bool tie = true;
    EXPECT_FALSE(book.submit_value(1, 2, -1, 5, game(1), when(1), record, tie));
    EXPECT_FALSE(book.submit_value(1, 2, RECORD_BOOK_CATEGORIES, 5, game(1), when(1), record, tie));
    EXPECT_FALSE(book.submit_value(1, 2, RECORD_HITS, -1, game(1), when(1), record, tie));
    EXPECT_FALSE(book.submit_value(1, 2, RECORD_HITS, 65536, game(1), when(1), record, tie));
    EXPECT_TRUE(record);
    EXPECT_TRUE(tie);
    for (const PTRARRAY& list : book.lists) EXPECT_EQ(list.get_count(), 0);
    PLAYER player;
    EXPECT_FALSE(RECORD_BOOK::submit(nullptr, player, RECORD_HITS, 5, game(1), record, tie));
}

using test_support::CUSTOM_DATA_ALIASES;

TEST(RecordBookSubmit, PlayerOfferTakesHisTeamAndTheWorldsDate) {
    CUSTOM_DATA_ALIASES aliases;
    DATABASE database("record_book_test.lg");
    database.world = new WORLD;
    database.world->current_date = when(12, 21);
    gs_game_database = &database;
    PLAYER player;
    player.id = 41;
    player.team_id = 6;
    RECORD_BOOK book;
    bool record = false;
    bool tie = true;
    EXPECT_TRUE(
        RECORD_BOOK::submit(&book, player, RECORD_PITCHER_STRIKEOUTS, 15, game(9, 3, 11), record, tie));
    gs_game_database = nullptr;
    EXPECT_TRUE(record);
    EXPECT_FALSE(tie);
    const RECORD_ENTRY* entry = book.get_entry(RECORD_PITCHER_STRIKEOUTS, RECORD_PLAYOFFS_EXTRA_INNINGS, 0);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->player_id, 41);
    EXPECT_EQ(entry->team_id, 6);
    EXPECT_EQ(entry->game_id, 9);
    EXPECT_EQ(entry->value, 15);
    EXPECT_TRUE(entry->date.is_same_day(when(12)));
    EXPECT_EQ(entry->date.hour, 21);
}

// --- Stored form ---------------------------------------------------------------------

void fill_book(RECORD_BOOK& book) {
    book.owner_id = 77;
    offer(book, 3, RECORD_HITS, 6, game(0x0A0B), when(4));
    offer(book, 4, RECORD_HITS, 300, game(12), when(5));
    offer(book, 5, RECORD_PITCHER_STRIKEOUTS, 14, game(13, 3, 12), when(6));
    // A list the game never fills is stored like any other.
    RECORD_ENTRY* extra = new RECORD_ENTRY();
    extra->player_id = 9;
    extra->value = 65535;
    extra->date = when(7);
    book.get_list(33, 5)->add(extra);
}

TEST(RecordBookStoredForm, RoundTripIsByteIdenticalInTheStoredLayout) {
    RECORD_BOOK book;
    fill_book(book);
    const std::string bytes = written(book);
    ASSERT_EQ(bytes.size(), 4u + RECORD_BOOK_LISTS * 4u + 4u * RECORD_ENTRY::STORED_SIZE);

    // Owner, then list 6 (hits, kind 0) after the counts of lists 0..5: two
    // entries, the higher value first: date, player, team, game, value.
    EXPECT_EQ(test_support::hex(bytes.substr(0, 4)), "4D 00 00 00");
    const size_t list6 = 4 + 6 * 4;
    EXPECT_EQ(test_support::hex(bytes.substr(list6, 4 + 21)),
              "02 00 00 00 05 07 EE 07 13 05 00 04 00 00 00 EC 03 00 00 0C 00 00 00 2C 01");
    EXPECT_EQ(test_support::hex(bytes.substr(list6 + 4 + 21, 21)),
              "04 07 EE 07 13 05 00 03 00 00 00 EB 03 00 00 0B 0A 00 00 06 00");

    RECORD_BOOK back;
    MEMORY_DEVICE device(bytes);
    ASSERT_TRUE(back.get_from_data_device(device));
    EXPECT_EQ(back.owner_id, 77);
    EXPECT_EQ(back.get_entry_count(RECORD_PITCHER_STRIKEOUTS, RECORD_PLAYOFFS_EXTRA_INNINGS), 1);
    EXPECT_EQ(back.get_entry(33, 5, 0)->value, 65535);
    EXPECT_EQ(written(back), bytes);

    // Reading replaces what the book held; clearing keeps the owner.
    MEMORY_DEVICE again(bytes);
    ASSERT_TRUE(back.get_from_data_device(again));
    EXPECT_EQ(written(back), bytes);
    back.clear();
    EXPECT_EQ(back.owner_id, 77);
    EXPECT_EQ(back.get_entry_count(RECORD_HITS, 0), 0);
}

TEST(RecordBookStoredForm, WorldsBeforeVersion30HoldTheOwnerOnly) {
    RECORD_BOOK book;
    fill_book(book);
    const std::string bytes = written(book);
    for (const int32_t version : {1, 29, 30, 37}) {
        SCOPED_TRACE(version);
        RECORD_BOOK back;
        MEMORY_DEVICE device(bytes);
        DATA_IO io(device, DATA_IO::READING, version);
        ASSERT_TRUE(back.serialize(io));
        EXPECT_EQ(back.owner_id, 77);
        if (version < 30) {
            EXPECT_EQ(device.position, 4);
            for (const PTRARRAY& list : back.lists) EXPECT_EQ(list.get_count(), 0);
        } else {
            EXPECT_EQ(device.position, static_cast<int32_t>(bytes.size()));
        }
    }
    // The league version of the stream's stored forms is the reader's.
    RECORD_BOOK back;
    int32_t consumed = 0;
    EXPECT_TRUE(test_support::read_under(back, bytes, stored_forms_with(RECORD_KIND_LEAGUE, 29), &consumed));
    EXPECT_EQ(consumed, 4);
}

TEST(RecordBookStoredForm, DamagedCountsAndShortDataFail) {
    RECORD_BOOK book;
    fill_book(book);
    const std::string bytes = written(book);

    // A count that the rest of the data cannot hold fails before anything is
    // made; so does a negative one.
    for (const int32_t count : {0x7FFFFFFF, 1000, -1}) {
        SCOPED_TRACE(count);
        std::string damaged = bytes;
        for (int i = 0; i < 4; ++i) damaged[4 + i] = static_cast<char>(count >> (8 * i));
        RECORD_BOOK back;
        MEMORY_DEVICE device(damaged);
        EXPECT_FALSE(back.get_from_data_device(device));
        EXPECT_EQ(back.get_entry_count(0, 0), 0);
    }

    // Cut inside the second entry of list 6: the count check refuses it
    // where the device can tell its size; where it cannot, the first entry
    // is read and stays.
    const size_t cut = 4 + 6 * 4 + 4 + 21 + 10;
    for (const bool can_tell : {true, false}) {
        RECORD_BOOK back;
        MEMORY_DEVICE device(bytes.substr(0, cut));
        device.can_tell = can_tell;
        EXPECT_FALSE(back.get_from_data_device(device));
        EXPECT_EQ(back.get_entry_count(RECORD_HITS, 0), can_tell ? 0 : 1);
    }

    // A device that cannot tell its size still reads a sound book.
    MEMORY_DEVICE blind(bytes);
    blind.can_tell = false;
    RECORD_BOOK sound;
    EXPECT_TRUE(sound.get_from_data_device(blind));
    EXPECT_EQ(written(sound), bytes);
}

}  // namespace
