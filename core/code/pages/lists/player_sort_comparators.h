// Two player orders of the league pages: by club name then name, and by the sort value a page has scored.
// Both follow the comparators' rule (negative: a first) and keep equal players together for a stable sort.
// And the keys of the player list panel's order by column.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "zirk/ptrarray.h"

class PLAYER;

// The name of the player's club byte by byte (" " for an id naming no club), then the players' names; an
// empty club name compares equal to any.
int16_t compare_players_by_team(const PLAYER* a, const PLAYER* b, int32_t flag);
// The higher sort value first (flag 0), the lower first otherwise; equal values compare equal.
int16_t compare_players_by_sort_value(const PLAYER* a, const PLAYER* b, int32_t flag);

// PLAYER_LIST_ORDER: the sort keys of a player list's rows, so that the list sorts by a column without
// reading a player inside the sort. The rows' names are ranked once, when the rows are taken: the places of
// their last and first names in the folded order of the names, and from them each row's place in the list's
// name orders. A sort then reads the column's value of each listed player once, packs it with the tie-break
// place of the row into one key, and sorts the keys.
//
// The order is the one the player comparators give (sort_players_by_column), ties included: the members
// without a tie-break leave equal players in the list's order. Where a member's answer cannot be put as a key
// (a player without a name entry, a club or league text that is empty, a contract order for a player without
// a league, a statistic that is not a number) sort() answers false and the caller sorts by the member.
class PLAYER_LIST_ORDER {
public:
    PLAYER_LIST_ORDER();
    ~PLAYER_LIST_ORDER();
    PLAYER_LIST_ORDER(const PLAYER_LIST_ORDER&) = delete;
    PLAYER_LIST_ORDER& operator=(const PLAYER_LIST_ORDER&) = delete;

    // Forgets the rows; room for the rows to come.
    void clear(int32_t rows = 0);
    // Takes one more row (a null player is a row no list shows); reads the player's name entries and id. The
    // texts of the entries are read a few rows later, while the caller works on the players taken since.
    void add_row(const PLAYER* player);
    // Ranks the rows' names (once after the rows are taken; sort() ranks them when they are not yet).
    void rank_names();
    int32_t row_count() const { return static_cast<int32_t>(rows_.size()); }

    // Orders the players, who must be rows of this order in the order of the rows (a filtered list), by the
    // column and the table's direction as sort_players_by_column does. A column without an order leaves the
    // list. False (the list unchanged) when the players are not rows in that order or the column's order
    // cannot be keyed.
    bool sort(PTRARRAY& players, int32_t column_id, int32_t direction);
    // The free agents' demand (the salary their list's builder worked out), the higher first unless ascending.
    bool sort_by_free_agent_demand(PTRARRAY& players, int32_t ascending);
    // The players' values may have changed (statistics gathered again, other scouting reports, a list made
    // anew): the values read for the last sorts are read again.
    void forget_values();

private:
    struct ROW {
        const PLAYER* player = nullptr;
        uint32_t last_name = 0;  // the name entries' numbers among those of the rows
        uint32_t first_name = 0;
        int32_t id = 0;
    };
    // The name entries of the rows, each once, and their texts' keys.
    struct NAMES_READ;
    // One key: the column's value, then the tie-break place and the place in the list.
    struct KEY {
        uint64_t value;
        uint64_t tie;  // place << 32 | position in the list
    };
    // The values of one column for the rows listed, in one direction, and what decides their ties.
    struct COLUMN_VALUES {
        int32_t column = -1;
        int32_t flag = 0;
        uint8_t tie = 0;
        std::vector<uint32_t> rows;
        std::vector<uint64_t> values;
    };
    bool find_rows(const PTRARRAY& players);
    bool make_values(int32_t column_id, int32_t flag, COLUMN_VALUES& made);
    bool sort_keyed(PTRARRAY& players, int32_t column_id, int32_t flag);
    void rank_first_names();

    std::vector<ROW> rows_;
    std::unique_ptr<NAMES_READ> names_read_;
    bool ranked_ = false;
    bool nameless_ = false;  // a row without a name entry: names are not keyed
    // Per row, its place among the rows by last name, first name, then the higher id first: with the names
    // A..Z, the names Z..A, and the names A..Z with the lower id first.
    std::vector<uint32_t> by_name_;
    std::vector<uint32_t> by_name_reversed_;
    std::vector<uint32_t> by_name_lower_id_;
    // The same by first name, then last name (made when first asked for).
    std::vector<uint32_t> by_first_name_;
    std::vector<uint32_t> by_first_name_reversed_;
    std::vector<uint32_t> last_rank_;
    std::vector<uint32_t> first_rank_;
    // Scratch of a sort: the rows of the players listed, the keys.
    std::vector<uint32_t> listed_;
    std::vector<KEY> keys_;
    std::vector<KEY> sorted_keys_;
    // The values of the last sorts (a column both ways) while the players' values stay.
    static constexpr int32_t MADE_KEPT = 2;
    COLUMN_VALUES made_[MADE_KEPT];
    uint8_t next_made_ = 0;
};
