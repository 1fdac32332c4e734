// LEAGUE: whether a team takes part in the league's playoff series.
#include "model/league/league.h"
#include "model/league/league_playoffs.h"

bool LEAGUE::is_playoff_team(int32_t team_id) const {
    for (int32_t i = 0; i < playoff_fixtures.get_count(); ++i) {
        const PLAYOFF_FIXTURE* fixture = playoff_fixtures.get_as<PLAYOFF_FIXTURE>(i);
        if (fixture != nullptr && (fixture->team_id0 == team_id || fixture->team_id1 == team_id)) return true;
    }
    return false;
}
