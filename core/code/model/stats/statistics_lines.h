// The statistics lines: a plate appearance, a batter against a pitcher, batting, pitching and fielding lines.
//
// A line holds counters only (and `vorp`); totals (model/statistics_totals.h)
// sum lines and carry the derived figures. Every record is stored field by
// field through DATA_IO in the order listed in its serialize; construction
// zeroes every field and none of them owns anything. The lines are made by the
// hundred thousand and their lists always know their class: none has a virtual
// table, each is no larger than its fields.
#pragma once

#include <cstdint>

#include "mytools/block_pool.h"
#include "mytools/enum_codes.h"
#include "zirk/data_device.h"

class DATA_IO;

// The statistics records have no version-dependent fields; their readers and
// writers use this version for DATA_IO.
constexpr int32_t STATISTICS_RECORD_VERSION = 1;

// Innings are whole innings plus the outs of the unfinished inning (0..2);
// reaching 3 outs carries one inning.
constexpr int32_t STATS_OUTS_PER_INNING = 3;

// Outcome of a plate appearance (SHORT_BATTING_STATS::result).
enum AT_BAT_RESULT : uint8_t {
    AT_BAT_RESULT_STRIKEOUT = 1,
    AT_BAT_RESULT_WALK = 2,
    AT_BAT_RESULT_OTHER_OUT = 3,
    AT_BAT_RESULT_GROUND_OUT = 4,  // a sacrifice hit when `sac` is set
    AT_BAT_RESULT_FLY_OUT = 5,     // a sacrifice fly when `sac` is set
    AT_BAT_RESULT_SINGLE = 6,
    AT_BAT_RESULT_DOUBLE = 7,
    AT_BAT_RESULT_TRIPLE = 8,
    AT_BAT_RESULT_HOME_RUN = 9,
    AT_BAT_RESULT_HIT_BY_PITCH = 10,
    AT_BAT_RESULT_CATCHER_INTERFERENCE = 11,
};

// One plate appearance of a batter (26 bytes stored).
class SHORT_BATTING_STATS {
public:
    // Made once per plate appearance: taken from the class's block pool.
    BLOCK_POOLED(SHORT_BATTING_STATS)

    bool get_from_data_device(DATA_DEVICE& device);
    bool put_to_data_device(DATA_DEVICE& device);
    bool serialize(DATA_IO& io);

    int32_t game_id = 0;
    int32_t opponent_player_id = 0;  // the opposing pitcher
    uint16_t team_id = 0;            // the batter's team
    uint8_t sac = 0;                 // nonzero: a sacrifice attempt
    uint8_t spot = 0;                // batting-order spot 1..9
    uint8_t balls = 0;               // the count when the plate appearance ended
    uint8_t strikes = 0;
    uint8_t result = 0;  // AT_BAT_RESULT
    uint8_t base1 = 0;   // nonzero: the base was occupied
    uint8_t base2 = 0;
    uint8_t base3 = 0;
    uint8_t close = 0;  // nonzero in a close game
    uint8_t pinch = 0;  // nonzero when pinch hitting
    uint8_t inning = 0;
    uint8_t outs = 0;  // outs before the plate appearance
    uint8_t sb = 0;    // bases stolen after reaching
    uint8_t cs = 0;
    uint8_t rbi = 0;
    uint8_t r = 0;  // 1 when the batter scored
    // Not stored: the batter's player id, filled when the plate appearances a
    // pitcher faced are collected from all batters.
    int32_t batter_id = 0;
};

// A batter's career record against one pitcher (7 bytes stored).
class INDIVIDUAL_BATTING_STATS {
public:
    // Made at a batter's first plate appearance against a pitcher: taken from the class's block pool.
    BLOCK_POOLED(INDIVIDUAL_BATTING_STATS)

    bool get_from_data_device(DATA_DEVICE& device);
    bool put_to_data_device(DATA_DEVICE& device);
    bool serialize(DATA_IO& io);

    int32_t opponent_id = 0;  // the pitcher
    uint8_t ab = 0;
    uint8_t h = 0;
    uint8_t hr = 0;
};

// A batting line of one game or of one season, team, league, level and split
// (57 bytes stored).
class BASIC_BATTING_STATS {
public:
    // Made by the thousand (a game's line of each batter where the league keeps game lines, a season's
    // lines of each split): taken from the class's block pool.
    BLOCK_POOLED(BASIC_BATTING_STATS)

    // A line read with `pa` 0 gets pa = ab + bb + sh + sf + hp + ci.
    bool get_from_data_device(DATA_DEVICE& device);
    bool put_to_data_device(DATA_DEVICE& device);
    bool serialize(DATA_IO& io);
    // Adds every counter (and `vorp`) of another line; the header stays.
    BASIC_BATTING_STATS& add(const BASIC_BATTING_STATS& other);

    int16_t year = 0;
    int32_t team_id = 0;
    int32_t game_id = 0;  // 0 in season lines
    int32_t league_id = 0;
    uint8_t level_id = 0;  // LEAGUE_LEVEL
    uint8_t split_id = 0;  // STATS_SPLIT; 0 counts as overall
    uint8_t position = 0;  // POSITION 1..10
    int16_t ab = 0;
    int16_t h = 0;
    int16_t k = 0;
    int16_t pa = 0;
    int16_t pitches_seen = 0;
    int16_t r = 0;
    int16_t rbi = 0;
    int16_t bb = 0;
    int16_t sb = 0;
    int16_t g = 0;
    int16_t gs = 0;
    uint8_t d = 0;  // doubles
    uint8_t t = 0;  // triples
    uint8_t hr = 0;
    uint8_t cs = 0;
    uint8_t ibb = 0;
    uint8_t gdp = 0;
    uint8_t sh = 0;
    uint8_t sf = 0;
    uint8_t hp = 0;
    uint8_t ci = 0;
    double vorp = 0.0;
};

// A pitching line of one game or one season (78 bytes stored).
class BASIC_PITCHING_STATS {
public:
    // Made by the thousand (a game's line of each pitcher where the league keeps game lines, a season's
    // lines of each split): taken from the class's block pool.
    BLOCK_POOLED(BASIC_PITCHING_STATS)

    bool get_from_data_device(DATA_DEVICE& device);
    bool put_to_data_device(DATA_DEVICE& device);
    bool serialize(DATA_IO& io);
    // Adds every counter (and `vorp`) of another line, outs carrying into
    // innings; the header stays.
    BASIC_PITCHING_STATS& add(const BASIC_PITCHING_STATS& other);
    // The same as adding a line that holds one out (ipf 1) and nothing else.
    void add_out() {
        ++ipf;
        vorp += 0.0;  // as the add: a value of -0.0 becomes 0.0
        while (ipf >= STATS_OUTS_PER_INNING) {
            ++ip;
            ipf -= STATS_OUTS_PER_INNING;
        }
    }

    // (The year after the ids: the line packs into 80 bytes.)
    int32_t team_id = 0;
    int32_t game_id = 0;
    int32_t league_id = 0;
    int16_t year = 0;
    uint8_t level_id = 0;
    uint8_t split_id = 0;
    int16_t ip = 0;  // whole innings
    int16_t ab = 0;  // at bats against
    int16_t tb = 0;  // total bases against
    int16_t ha = 0;  // hits against
    int16_t k = 0;
    int16_t bf = 0;  // batters faced
    int16_t rs = 0;  // run support
    int16_t bb = 0;
    int16_t r = 0;
    int16_t er = 0;
    int16_t gb = 0;   // ground balls
    int16_t fb = 0;   // fly balls
    int16_t pi = 0;   // pitches
    uint8_t ipf = 0;  // outs of the unfinished inning, 0..2
    uint8_t g = 0;
    uint8_t gs = 0;
    uint8_t w = 0;
    uint8_t l = 0;
    uint8_t s = 0;   // saves
    uint8_t sa = 0;  // singles against
    uint8_t da = 0;  // doubles against
    uint8_t sh = 0;
    uint8_t sf = 0;
    uint8_t ta = 0;   // triples against
    uint8_t hra = 0;  // home runs against
    uint8_t bk = 0;
    uint8_t ci = 0;
    uint8_t iw = 0;  // intentional walks
    uint8_t wp = 0;
    uint8_t hp = 0;
    uint8_t gf = 0;   // games finished
    uint8_t dp = 0;   // double plays induced
    uint8_t qs = 0;   // quality starts
    uint8_t svo = 0;  // save opportunities
    uint8_t bs = 0;   // blown saves
    uint8_t ra = 0;   // relief appearances
    uint8_t cg = 0;
    uint8_t sho = 0;
    uint8_t sb = 0;   // stolen bases against
    uint8_t cs = 0;   // runners caught stealing
    uint8_t hld = 0;  // holds
    double vorp = 0.0;
};

// A fielding line of one season, team, league, level, split and position
// (48 bytes stored).
class BASIC_FIELDING_STATS {
public:
    // Made for each season, team and position a fielder plays: taken from the class's block pool.
    BLOCK_POOLED(BASIC_FIELDING_STATS)

    bool get_from_data_device(DATA_DEVICE& device);
    bool put_to_data_device(DATA_DEVICE& device);
    bool serialize(DATA_IO& io);

    int16_t year = 0;
    int32_t team_id = 0;
    int32_t league_id = 0;
    uint8_t level_id = 0;
    uint8_t split_id = 0;
    int16_t position = 0;
    int16_t tc = 0;  // total chances
    int16_t a = 0;
    int16_t po = 0;
    int16_t er = 0;  // earned runs while catching
    int16_t ip = 0;  // innings in the field
    int16_t g = 0;
    int16_t gs = 0;
    int16_t e = 0;
    int16_t dp = 0;
    int16_t tp = 0;
    int16_t pb = 0;
    int16_t sba = 0;         // stolen-base attempts against
    int16_t rto = 0;         // runners thrown out
    int16_t ipf = 0;         // outs of the unfinished inning
    int16_t plays = 0;       // plays made in the fielder's zone
    int16_t plays_base = 0;  // balls hit into the zone
    int16_t roe = 0;         // zone plays on which the batter reached on an error
};

static_assert(sizeof(SHORT_BATTING_STATS) == 32 && sizeof(INDIVIDUAL_BATTING_STATS) == 8 &&
                  sizeof(BASIC_BATTING_STATS) == 64 && sizeof(BASIC_PITCHING_STATS) == 80 &&
                  sizeof(BASIC_FIELDING_STATS) == 52,
              "the statistics lines hold their fields and no more");
