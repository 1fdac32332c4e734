// The hit-location codes of the field, their properties, the tables that place a batted ball and the
// tables that give it to a fielder.
//
// Codes 0..77 are zones of the field in the scoresheet hit-location scheme
// ("13", "34D", "78XD", ...); 78..85 are home plate and seven points on the
// outfield wall and 86 is a foul pop behind the plate, used for presentation.
#pragma once

#include <cstdint>

constexpr int32_t HIT_LOCATION_COUNT = 87;
constexpr int32_t FIELD_ZONE_COUNT = 78;  // codes 0..77
constexpr int32_t LAST_INFIELD_CODE = 43;
constexpr int32_t HIT_LOCATION_2F = 86;

// One code: its text, the fielder who takes a ball there by default (0 none),
// the direction sector (0 left line .. 6 right line), the depth (0 infield ..
// 4 very deep; -1 drawn as 3 or 4), the infield lane and depth, whether it is
// foul ground and whether a ground ball there is always soft.
struct HIT_LOCATION {
    const char* text;
    uint8_t fielder;
    uint8_t sector;
    int8_t depth;
    uint8_t lane;
    uint8_t infield_depth;
    uint8_t foul;
    uint8_t soft;
};

extern const HIT_LOCATION HIT_LOCATIONS[HIT_LOCATION_COUNT];

// --- Where a batted ball lands ---------------------------------------------------------

// One entry of a location table: the code is taken for a draw up to its
// bound and above the bound before it.
struct LOCATION_ENTRY {
    uint8_t code;
    int32_t bound;
};

struct LOCATION_TABLE {
    int32_t outcome;    // 4 ground-ball out .. 9 home run
    uint8_t left_side;  // the batter hits from the left side
    int32_t ball_type;  // BALL_TYPE
    const LOCATION_ENTRY* entries;
    int32_t count;
};

constexpr int32_t LOCATION_TABLE_COUNT = 36;
extern const LOCATION_TABLE LOCATION_TABLES[LOCATION_TABLE_COUNT];

// The table of an outcome (5 for every air out), batter side and ball kind; null when there is none.
const LOCATION_TABLE* find_location_table(int32_t outcome, bool left_side, int32_t ball_type);
// The code of a draw 1..100000 (100001 takes the last entry).
int32_t look_up_location(const LOCATION_TABLE& table, int32_t draw);

// --- Who takes the ball --------------------------------------------------------------------

// The variants of a fielder entry.
enum FIELDER_VARIANT : uint8_t {
    FIELDER_NORMAL = 0,
    FIELDER_BASES_LOADED = 1,
    FIELDER_INFIELD_IN = 2,
    FIELDER_INFIELD_IN_BASES_LOADED = 3,
};

struct FIELDER_SHARE {
    uint8_t position;
    uint16_t draws;  // of the entry's draw range
};

// One zone's split between fielders for a ball type and batter side: a draw
// of 1..range goes to the shares in order (range + 1 to the last).
struct FIELDER_ENTRY {
    uint8_t ball_type;
    uint8_t left_side;
    uint8_t code;
    uint8_t variant;
    uint16_t range;
    uint8_t count;
    FIELDER_SHARE shares[5];
};

// The entry of a ball type, side, code and variant; null when the zone has none.
const FIELDER_ENTRY* find_fielder_entry(int32_t ball_type, bool left_side, int32_t code, int32_t variant);
// The fielder of a draw 1..range + 1.
int32_t pick_fielder(const FIELDER_ENTRY& entry, int32_t draw);
