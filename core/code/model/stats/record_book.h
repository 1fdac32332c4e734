// RECORD_BOOK: the 25 best single-game values of players per statistic category and game kind, with their
// stored form.
//
// A league keeps one book per sub-league and every team keeps one. The game
// simulation offers a batter's or pitcher's value of one category to the
// book of his league and sub-league and to the book of his team while the
// game runs; the answer says whether a record was set or tied and whether
// that is worth a news item.
#pragma once

#include <cstdint>

#include "mytools/block_pool.h"
#include "zirk/calendar_date.h"
#include "zirk/data_device.h"
#include "zirk/ptrarray.h"

class DATA_IO;
class PLAYER;

// Categories (first index of a list), kept by the game simulation in 0..11.
enum RECORD_CATEGORY : int32_t {
    RECORD_AT_BATS = 0,
    RECORD_HITS = 1,
    RECORD_RUNS = 2,
    RECORD_DOUBLES = 3,
    RECORD_TRIPLES = 4,
    RECORD_HOME_RUNS = 5,
    RECORD_RBI = 6,
    RECORD_STOLEN_BASES = 7,
    RECORD_BASES_ON_BALLS = 8,
    RECORD_STRIKEOUTS = 9,
    RECORD_WALKS_ALLOWED = 10,       // pitcher
    RECORD_PITCHER_STRIKEOUTS = 11,  // pitcher
};

// Game kinds (second index of a list); kinds 4 and 5 are never filled.
enum RECORD_GAME_KIND : int32_t {
    RECORD_REGULAR_SEASON = 0,
    RECORD_REGULAR_SEASON_EXTRA_INNINGS = 1,
    RECORD_PLAYOFFS = 2,
    RECORD_PLAYOFFS_EXTRA_INNINGS = 3,
};

constexpr int32_t RECORD_BOOK_CATEGORIES = 34;
constexpr int32_t RECORD_BOOK_GAME_KINDS = 6;
constexpr int32_t RECORD_BOOK_LISTS = RECORD_BOOK_CATEGORIES * RECORD_BOOK_GAME_KINDS;
// Entries a list holds between submissions.
constexpr int32_t RECORD_BOOK_LIST_SIZE = 25;

// One value in a list, owned by its list. Entries come from a block pool of their class: the books of a
// world hold tens of thousands, made while its games are played.
class RECORD_ENTRY {
public:
    BLOCK_POOLED(RECORD_ENTRY)

    // Stored size: date, three ids and the value.
    static constexpr int32_t STORED_SIZE = 7 + 4 + 4 + 4 + 2;

    bool serialize(DATA_IO& io);

    // (The date first and the value last: the entry then holds no padding, 32 bytes instead of 40.)
    CALENDAR_DATE date;   // the world's date and time when last written
    int32_t player_id = 0;
    int32_t team_id = 0;  // the player's team when the value was set
    int32_t game_id = 0;  // the scheduled game it was set in
    uint16_t value = 0;   // the statistic's count in that game
};
static_assert(sizeof(RECORD_ENTRY) <= 32, "a record-book entry is kept in 32 bytes");

// The orders of a book's lists: by value (the flag set puts the smallest first, clear the largest), equal values
// by compare_record_book_entries_by_date with the same flag; by date alone (day, month and year: the flag set
// puts the earliest first, clear the latest; entries of one day compare equal). A list is kept in the order
// of compare_record_book_entries with the flag clear.
int16_t compare_record_book_entries(const RECORD_ENTRY* a, const RECORD_ENTRY* b, int32_t flag);
int16_t compare_record_book_entries_by_date(const RECORD_ENTRY* a, const RECORD_ENTRY* b, int32_t flag);

// What the book needs to know of the game being played: its id, its type
// (0 regular season, 2 spring training, 3 playoffs, 4 All-Star game) and its
// innings so far.
struct RECORD_GAME {
    int32_t game_id = 0;
    int32_t game_type = 0;
    int32_t innings = 0;
};

class RECORD_BOOK : public DATA_DEVICE_CLIENT {
public:
    // The league data version this program writes; the lists are stored
    // from version 30 on (a book of an older world holds its owner id only).
    static constexpr int32_t NEWEST_VERSION = 41;
    static constexpr int32_t FIRST_VERSION_WITH_LISTS = 30;

    RECORD_BOOK() = default;
    // Deletes the entries too, so a book never leaks them.
    ~RECORD_BOOK() override;
    RECORD_BOOK(const RECORD_BOOK&) = delete;
    RECORD_BOOK& operator=(const RECORD_BOOK&) = delete;

    // Both directions in the newest layout.
    bool get_from_data_device(DATA_DEVICE& device) override;
    bool put_to_data_device(DATA_DEVICE& device) override;
    // At the league version of the DATA_IO's stored forms. Reading replaces the lists;
    // entries read before a failure stay in their lists.
    bool serialize(DATA_IO& io) override;

    // Deletes every entry of every list; owner_id stays.
    void clear();

    // The list of a category (0..33) and game kind (0..5); null outside. A list is changed from outside
    // the book only through the list this gives: the book reads its entries again at its next offer.
    PTRARRAY* get_list(int32_t category, int32_t kind);
    const PTRARRAY* get_list(int32_t category, int32_t kind) const;
    // The entry at index of that list; null outside.
    const RECORD_ENTRY* get_entry(int32_t category, int32_t kind, int32_t index) const;
    int32_t get_entry_count(int32_t category, int32_t kind) const;

    // Offers one player's value of one category in the game being played,
    // dated with the game database's current date and time and credited to
    // the player's current team. The answer is true when a record was set or
    // tied that deserves a news item. A null book, a category outside 0..33,
    // or a value outside 0..65535 records nothing.
    static bool submit(RECORD_BOOK* book, const PLAYER& player, int32_t category, int32_t value,
                       const RECORD_GAME& game, bool& is_record, bool& is_tie);
    // The same with the player's ids and the date given.
    bool submit_value(int32_t player_id, int32_t team_id, int32_t category, int32_t value,
                      const RECORD_GAME& game, const CALENDAR_DATE& now, bool& is_record, bool& is_tie);

    // Whether an offer of the value can change the list of the category (0..33) and game kind (0..5): a
    // full list takes no value below its last. An offer it refuses changes nothing.
    bool may_take(int32_t category, int32_t kind, int32_t value) const {
        const PTRARRAY& list = lists[category * RECORD_BOOK_GAME_KINDS + kind];
        const int32_t count = list.get_count();
        if (count < RECORD_BOOK_LIST_SIZE) return true;
        const auto* last = list.get_as<RECORD_ENTRY>(count - 1);
        return last == nullptr || value >= last->value;
    }

    // The least value of a new or tied record that makes news in the
    // category; 0 for a category without a threshold.
    static int32_t get_news_threshold(int32_t category);
    // The game kind of a game: 0..3, or -1 for a game that records nothing. Inline: the game asks at every
    // offer.
    static int32_t get_game_kind(const RECORD_GAME& game) {
        const int32_t extra = game.innings > 9 ? 1 : 0;
        if (game.game_type == 0) return RECORD_REGULAR_SEASON + extra;
        if (game.game_type == 3) return RECORD_PLAYOFFS + extra;
        return -1;
    }

    int32_t owner_id = 0;  // the league or team that holds the book
    // Category-major: list c * 6 + k holds category c and game kind k
    // (RECORD_ENTRY*, owned).
    PTRARRAY lists[RECORD_BOOK_LISTS];

private:
    // What an offer may know of a list without reading its entries: one bit of 128 for each game and player
    // that holds an entry there, so a player whose bit is clear has no entry of that game and the offer need
    // not look for it. Bits of entries that left stay set until the bits are worked out again from the
    // entries. Trusted only while the book alone has changed the list since it last read the entries: the
    // list holds no empty slot then, and every entry's bit is set.
    struct LIST_MARKS {
        uint64_t bits[2] = {0, 0};
        bool trusted = false;
        uint8_t gone = 0;  // entries that left since the bits were worked out
    };
    LIST_MARKS marks[RECORD_BOOK_LISTS];
};
