// LEAGUE: whether a sub-league plays with the designated hitter.
#include "model/league/league.h"

bool LEAGUE::sub_league_uses_dh(int32_t sub_league_id) const {
    for (int32_t i = 0; i < sub_leagues.get_count(); ++i) {
        const SUB_LEAGUE* sub_league = get_sub_league(i);
        if (sub_league != nullptr && sub_league->id == sub_league_id)
            return sub_league->designated_hitter != 0;
    }
    return false;
}
