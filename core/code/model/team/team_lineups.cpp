// TEAM: the lineups.
#include "model/team/team.h"

int32_t TEAM::get_batting_order_spot(int32_t lineup, int32_t player_id) const {
    if (lineup < 0 || lineup >= TEAM_LINEUPS || player_id <= 0) return 0;
    for (int32_t spot = 0; spot < TEAM_LINEUP_SLOTS; ++spot) {
        if (lineups[lineup][spot].player_id == player_id) return spot + 1;
    }
    return 0;
}
