// Dropping the deleted teams and leagues at the ends of their lists.
#include "database/trailing_records.h"

#include "database/database.h"
#include "model/league/league.h"
#include "model/team/team.h"
#include "model/world/world.h"

// Both lists are cut only from the end, so the entries that stay keep their positions. With five
// teams of which 1, 3 and 4 are inactive, keep falls from 5 to 3 and team 1 remains. An empty slot
// counts as deleted. The teams are trimmed even when there is no world.
void drop_trailing_deleted_teams_and_leagues(DATABASE& database) {
    int32_t keep = database.teams.get_count();
    while (keep > 0) {
        const auto* team = database.teams.get_as<TEAM>(keep - 1);
        if (team != nullptr && team->inactive == 0) break;
        --keep;
    }
    while (database.teams.get_count() > keep) {
        const int32_t last = database.teams.get_count() - 1;
        delete database.teams.get_as<TEAM>(last);
        database.teams.remove_at(last);
    }

    if (database.world == nullptr) return;
    PTRARRAY& leagues = database.world->leagues;
    int32_t kept_leagues = leagues.get_count();
    while (kept_leagues > 0) {
        const auto* league = leagues.get_as<LEAGUE>(kept_leagues - 1);
        if (league != nullptr && league->deleted == 0) break;
        --kept_leagues;
    }
    if (kept_leagues == leagues.get_count()) return;
    while (leagues.get_count() > kept_leagues) leagues.remove_at(leagues.get_count() - 1);
    // Reached only when at least one league was removed.
    database.clear_league_cache();
}
