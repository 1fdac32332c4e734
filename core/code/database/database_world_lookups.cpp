// Lookups of the world's schedule, schools and a team's sub-league.
#include "database/database.h"
#include "database/world_lookups.h"
#include "model/league/division.h"
#include "model/league/league.h"
#include "model/league/sub_league.h"
#include "model/team/team.h"
#include "model/world/scheduled_game.h"
#include "model/world/school.h"
#include "model/world/world.h"

// Resolves ids of the loaded world to records or positions. The sub-league index comes from
// walking the team's league, sub-league by sub-league and division by division, until a division
// lists the team id. The result counts from 0, and 0 also stands for an unknown team, a missing
// league or a team in no division. Games and schools are read straight from the world's lists.
int32_t get_team_sub_league_index(DATABASE& database, int32_t team_id) {
    const TEAM* team = database.get_team(team_id);
    const LEAGUE* league = team != nullptr ? database.get_league(team->league_id) : nullptr;
    if (league == nullptr) return 0;
    for (int32_t s = 0; s < league->sub_leagues.get_count(); ++s) {
        const SUB_LEAGUE* sub_league = league->get_sub_league(s);
        for (int32_t d = 0; sub_league != nullptr && d < sub_league->divisions.get_count(); ++d) {
            const DIVISION* division = sub_league->get_division(d);
            if (division == nullptr) continue;
            for (const int32_t id : division->teams) {
                if (id == team_id) return s;
            }
        }
    }
    return 0;
}

SCHEDULED_GAME* get_scheduled_game(const DATABASE& database, int32_t game_id) {
    if (database.world == nullptr) return nullptr;
    // Game ids count from 1 and list slots from 0, so game 1 sits in slot 0.
    return database.world->scheduled_games.get_as<SCHEDULED_GAME>(game_id - 1);
}

SCHOOL* get_school(const DATABASE& database, int32_t school_id) {
    if (database.world == nullptr) return nullptr;
    return database.world->schools.get_as<SCHOOL>(school_id - 1);
}
