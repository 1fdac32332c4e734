// The stored form of the strategy settings.
#include "model/team/strategy_settings.h"

#include "zirk/data_io.h"

// Hands the DATA_IO each setting by address, so a single list serves both reading and writing;
// moving an entry would change which stored number lands in which setting.
bool STRATEGY_SETTINGS::serialize(DATA_IO& io) {
    for (int32_t* value : {&bunt, &bunt_hit, &closer, &corners_in, &guard_lines, &hit_run, &run_hit, &hold_runner,
                           &hook_relief, &hook_start, &infield_in, &intentional_walk, &lr_matchup, &outfield_in,
                           &pinchhit_pitch, &pinchhit_pos, &pinchrun, &pitch_around, &running, &shift_if,
                           &shift_of, &squeeze, &stealing}) {
        io(*value);
    }
    return io.ok();
}
