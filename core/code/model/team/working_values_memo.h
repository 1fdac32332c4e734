// The working values a team's evaluator gives its players, kept over one pass of a team's general manager
// (its claims on the waiver wire): a player valued again while nothing his values are made of has changed
// gets the same values back without their computation.
#pragma once

#include <cstdint>
#include <vector>

#include "model/player/player.h"

class WORKING_VALUES_MEMO {
public:
    // The player's working values as TEAM::compute_player_working_values makes them for the coach:
    // copied from the memo while the player's ratings, his kept statistical parts and the coach are
    // those they were made from, else computed and kept. The league's scales and the coach's own
    // leanings are taken as fixed for the memo's life, which is one pass.
    void compute(int32_t coach_id, PLAYER& player);

private:
    struct ENTRY {
        const PLAYER* player = nullptr;
        int32_t coach_id = 0;
        PLAYER_RATINGS ratings;
        PLAYER_PROFILE profile;
        int16_t age = 0;
        PLAYER_VALUES kept_in;  // the working values' kept parts before the computation
        PLAYER_VALUES own;      // the player's own values, whose statistical part the computation reads
        uint8_t stats_value_done = 0;
        uint8_t stats_value_pitching_done = 0;
        PLAYER_VALUES made;
    };
    static void fill_key(ENTRY& entry, int32_t coach_id, const PLAYER& player);
    static bool same_key(const ENTRY& a, const ENTRY& b);
    std::vector<ENTRY> entries_;
};
