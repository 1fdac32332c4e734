// The in-game strategy settings that a team keeps per inning group and score
// situation and that a coach brings as his tendencies, with their stored form.
#pragma once

#include <cstdint>

class DATA_IO;

struct STRATEGY_SETTINGS {
    int32_t stealing = 0;
    int32_t running = 0;
    int32_t pinchrun = 0;
    int32_t pinchhit_pos = 0;
    int32_t pinchhit_pitch = 0;
    int32_t hook_start = 0;
    int32_t hook_relief = 0;
    int32_t closer = 0;
    int32_t lr_matchup = 0;
    int32_t bunt_hit = 0;
    int32_t bunt = 0;
    int32_t hit_run = 0;
    int32_t run_hit = 0;
    int32_t squeeze = 0;
    int32_t pitch_around = 0;
    int32_t intentional_walk = 0;
    int32_t hold_runner = 0;
    int32_t guard_lines = 0;
    int32_t infield_in = 0;
    int32_t outfield_in = 0;
    int32_t corners_in = 0;
    int32_t shift_if = 0;
    int32_t shift_of = 0;

    // The 23 settings as int32 in their stored order (not the declared one).
    bool serialize(DATA_IO& io);
};
