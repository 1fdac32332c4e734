// TEAM: the pitching staff chart.
#include "model/team/team.h"

namespace {

template <int32_t N>
bool holds(const int32_t (&slots)[N], int32_t player_id) {
    for (int32_t id : slots) {
        if (id == player_id) return true;
    }
    return false;
}

}  // namespace

int32_t TEAM::get_pitcher_staff_role(int32_t player_id) const {
    if (player_id <= 0) return 0;
    if (holds(rotation, player_id)) return 1;
    if (holds(mop_up_relievers, player_id)) return 3;
    if (holds(middle_relievers, player_id)) return 4;
    if (holds(setup_relievers, player_id)) return 5;
    if (holds(closers, player_id)) return 6;
    for (const SPOT_STARTER& spot : spot_starters) {
        if (spot.player_id == player_id) return 2;
    }
    return 0;
}
