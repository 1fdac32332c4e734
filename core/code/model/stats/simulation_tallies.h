// The database's tallies of what the games simulated: one counter per kind of runner event, the sums of the
// plate appearances' hit draws and the statistics counters of rare plays. The games raise them as the events
// happen (a counter each, nothing else); a historical import adds the real intentional walks, wild pitches,
// balks and passed balls of its season to theirs. They are not stored.
#pragma once

#include <cstdint>

enum SIMULATION_TALLY : uint8_t {
    // Steal attempts by the base stolen and their outcome.
    TALLY_STEAL_SECOND_SAFE,
    TALLY_STEAL_SECOND_CAUGHT,
    TALLY_STEAL_THIRD_SAFE,
    TALLY_STEAL_THIRD_CAUGHT,
    TALLY_STEAL_HOME_SAFE,
    TALLY_STEAL_HOME_CAUGHT,
    TALLY_BALK,
    // Pickoff throws by the base thrown to (first, second, third) and their outcome.
    TALLY_PICKOFF_ERROR_FIRST,
    TALLY_PICKOFF_ERROR_SECOND,
    TALLY_PICKOFF_ERROR_THIRD,
    TALLY_PICKOFF_OUT_FIRST,
    TALLY_PICKOFF_OUT_SECOND,
    TALLY_PICKOFF_OUT_THIRD,
    TALLY_PICKOFF_SAFE_FIRST,
    TALLY_PICKOFF_SAFE_SECOND,
    TALLY_PICKOFF_SAFE_THIRD,
    TALLY_WILD_PITCH,
    TALLY_PASSED_BALL,
    // The catcher's throw behind a runner on first: the runner picked off, or back in time.
    TALLY_CATCHER_THROW_OUT,
    TALLY_CATCHER_THROW_SAFE,
    TALLY_PITCH_OUT,
    // A strikeout completed into a double play by a runner caught stealing: the double plays and the
    // strikeout double plays.
    TALLY_DOUBLE_PLAY,
    TALLY_STRIKEOUT_DOUBLE_PLAY,
    TALLY_INTENTIONAL_WALK,
    SIMULATION_TALLY_KINDS
};

struct SIMULATION_TALLIES {
    uint32_t events[SIMULATION_TALLY_KINDS] = {};
    // The hit draws of the plate appearances: how many, the sum of their chances of a hit (0..1), the sums of
    // the batter's and the pitcher's average on balls in play times 1000, and how many gave a hit.
    uint32_t hit_draws = 0;
    double hit_chance_sum = 0.0;
    int64_t batter_babip_sum = 0;
    int64_t pitcher_babip_sum = 0;
    uint32_t hit_draw_hits = 0;
    // Statistics counters: strikeouts the batter reached on a wild pitch or a passed ball, strikeouts the
    // catcher completed with a throw to first, pinch runners put in.
    uint32_t strikeout_wild_pitches = 0;
    uint32_t strikeout_passed_balls = 0;
    uint32_t strikeout_catcher_throws = 0;
    uint32_t pinch_runners = 0;
};
