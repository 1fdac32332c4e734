// The league's playoff block (LEAGUE_PLAYOFFS), one playoff series (PLAYOFF_FIXTURE) and the custom pairing
// entries.
//
// A league holds one playoff block and every season record of the league
// keeps a copy of its season's part. The block has no stored form of its own: the league
// and the season record each store its fields in their own order.
#pragma once

#include <cstdint>

#include "zirk/data_device.h"
#include "zirk/ptrarray.h"
#include "zirk/zirk_string.h"

class DATA_IO;

constexpr int32_t PLAYOFF_ROUND_COUNT = 50;
// The custom qualifier grid: sub-league blocks, rows (divisions, then the
// wild-card row) and places.
constexpr int32_t CUSTOM_GRID_BLOCKS = 2;
constexpr int32_t CUSTOM_GRID_ROWS = 51;
constexpr int32_t CUSTOM_GRID_PLACES = 50;
// The custom pairing table: groups, slots per group, entries per slot.
constexpr int32_t CUSTOM_PAIRING_GROUPS = 512;
constexpr int32_t CUSTOM_PAIRING_SLOTS = 10;
constexpr int32_t CUSTOM_PAIRING_ENTRIES = 2;

// One playoff series; team_id1 has the home field.
class PLAYOFF_FIXTURE : public DATA_DEVICE_CLIENT {
public:
    // Stored size: six bytes, then three int32.
    static constexpr int64_t STORED_SIZE = 18;

    // Stored form: best_of, finished, played, result0, result1, round
    // (bytes), then team_id0, team_id1, winner.
    bool get_from_data_device(DATA_DEVICE& device) override;
    bool put_to_data_device(DATA_DEVICE& device) override;
    bool serialize(DATA_IO& io) override;

    int32_t team_id0 = 0;
    int32_t team_id1 = 0;
    int32_t winner = 0;
    uint8_t finished = 0;
    uint8_t best_of = 0;
    uint8_t played = 0;
    uint8_t round = 0;
    uint8_t result0 = 0;
    uint8_t result1 = 0;
};

// A counted list of playoff series (PLAYOFF_FIXTURE*, owned) in their stored
// form; reading appends.
bool io_playoff_fixture_list(DATA_IO& io, PTRARRAY& fixtures);

// One entry of the custom pairing table: a seed number and the slot code of
// the team it stands for.
struct PLAYOFF_PAIRING_ENTRY {
    int16_t seed = 0;
    uint8_t sub_league = 0;      // sub-league index
    uint8_t division = 0;        // division index
    uint8_t place = 0;           // place in the division, 1-based
    uint8_t wild_card_rank = 0;  // 1-based; 0 for a division place
};

// The orders of the playoff customisation's qualifier entries. With the flag set the smaller comes first; the
// flag clear turns every step round.
// By sub-league, ties by place (compare_playoff_qualifiers_by_place).
int16_t compare_playoff_qualifiers(const PLAYOFF_PAIRING_ENTRY* a, const PLAYOFF_PAIRING_ENTRY* b, int32_t flag);
// Division qualifiers before wild cards; two wild cards by their wild-card place, two division qualifiers by
// their place in the division (equal places are equal, whatever the division).
int16_t compare_playoff_qualifiers_by_place(const PLAYOFF_PAIRING_ENTRY* a, const PLAYOFF_PAIRING_ENTRY* b,
                                            int32_t flag);
// By sub-league, then by running number (seed).
int16_t compare_playoff_qualifiers_by_order(const PLAYOFF_PAIRING_ENTRY* a, const PLAYOFF_PAIRING_ENTRY* b,
                                            int32_t flag);

// What a finished season keeps of the playoff block (every season record of the league holds one): the
// rounds with their series lengths and names, the qualifiers' mode and the champion. Construction leaves
// every number 0 and every round name empty.
struct PLAYOFF_SEASON_BLOCK {
    int16_t play_off_mode = 0;                  // 0 division winners, 1 division winners plus wild cards
    int16_t round = 0;                          // current playoff round
    int16_t max_round = 0;                      // number of playoff rounds
    int16_t num_wild_cards = 0;                 // wild-card teams per sub-league
    int16_t best_of[PLAYOFF_ROUND_COUNT] = {};  // games of each round's series
    ZIRK_STRING round_names[PLAYOFF_ROUND_COUNT];
    uint8_t split_season = 0;
    uint8_t allstar_winner_homefield = 0;  // the All-Star winner has home field in the final
    int32_t allstar_winner = 0;
    int32_t winner = 0;  // team id of the champion
};

// The league's playoff block: the season's part and the rules of the pairings, among them the custom
// qualifier grid and pairing table (some 65 KB, which the season records do not copy). Construction leaves
// every number 0 and every round name empty; a new league fills in its default rounds.
struct LEAGUE_PLAYOFFS : PLAYOFF_SEASON_BLOCK {
    int16_t round_home_pattern[PLAYOFF_ROUND_COUNT] = {};  // home and away pattern of each round
    int16_t round_matchup_mode[PLAYOFF_ROUND_COUNT] = {};  // 0 by position, 1 by seeding
    uint8_t use_custom_playoffs = 0;
    uint8_t custom_qualifier_grid[CUSTOM_GRID_BLOCKS][CUSTOM_GRID_ROWS][CUSTOM_GRID_PLACES] = {};
    PLAYOFF_PAIRING_ENTRY custom_pairing_table[CUSTOM_PAIRING_GROUPS][CUSTOM_PAIRING_SLOTS]
                                              [CUSTOM_PAIRING_ENTRIES] = {};
};
