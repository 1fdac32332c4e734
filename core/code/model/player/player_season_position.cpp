// A player's position or role after a season: what he did in the league's season decides it.
#include "model/league/league.h"
#include "model/player/player.h"
#include "model/world/record_lookups.h"
#include "mytools/enum_codes.h"

namespace {

// Both conditions must hold: the save count alone would make a closer of a pitcher with 5 saves in
// 60 games.
constexpr int32_t CLOSER_SAVES = 5;
constexpr double CLOSER_SAVE_SHARE = 0.3;

}  // namespace

void PLAYER::update_season_position(int32_t season_league_id) {
    const LEAGUE* league = lookups().league(season_league_id);
    if (league == nullptr) return;
    const int32_t year = league->season_year;
    if (position == POSITION_PITCHER) {
        sum_pitching_stats(year, season_league_id, 0, -1, 0);
        const PITCHING_STATS& p = pitching_stats();
        if (p.g <= 0) return;
        // Starts are tested first, whatever the saves: 10 starts in 20 games make a starter, 9 do
        // not. Otherwise 5 saves in 16 games (0.3125) make a closer, 5 in 17 (0.294) a reliever.
        if (p.gs * 2 >= p.g) {
            role = PITCHER_ROLE_STARTER;
        } else if (p.s >= CLOSER_SAVES && static_cast<double>(p.s) / p.g > CLOSER_SAVE_SHARE) {
            role = PITCHER_ROLE_CLOSER;
        } else {
            role = PITCHER_ROLE_RELIEVER;
        }
        team_changed = 1;
        return;
    }
    int32_t best = 0;
    int32_t most = 0;
    for (int32_t field = POSITION_CATCHER; field <= POSITION_RIGHT_FIELD; ++field) {
        sum_fielding_stats(year, season_league_id, 0, field, -1);
        // The strict comparison lets the field tried first keep a tie.
        if (fielding_stats().g > most) {
            most = fielding_stats().g;
            best = field;
        }
    }
    // Without a fielding game the old position stays and team_changed is not set.
    if (best == 0) return;
    position = static_cast<uint8_t>(best);
    team_changed = 1;
}
