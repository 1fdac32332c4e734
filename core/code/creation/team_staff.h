// The staff and players a new fictional team is given: hired coaches and generated players added to its
// roster (its owner: development/team_owners.h).
#pragma once

#include <cstdint>

class COACH;
class DATABASE;
class LEAGUE;
class PLAYER;
class TEAM;

// A new coach of the job (coach job code) for the team's league, added to
// the database and hired into the staff place (STAFF_SLOT) at the salary and
// years he asks of the team. The coach, or null.
COACH* hire_new_coach(DATABASE& database, TEAM& team, int32_t job, int32_t staff_slot, bool veteran);
// A new player of the position request for the team's league, added to the
// database and to the team's roster (the active roster with room).
PLAYER* add_generated_player(DATABASE& database, TEAM& team, int32_t position_request);
// The initial staff of a new team in a running world: manager, bench coach,
// pitching and hitting coaches, trainer and head scout.
void create_initial_staff(DATABASE& database, TEAM& team);
