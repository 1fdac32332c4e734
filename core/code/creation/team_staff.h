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
// A new coach of the job for the team's league, added to the database without
// a team. The coach, or null.
COACH* make_unhired_coach(DATABASE& database, TEAM& team, int32_t job, bool veteran);
// Hires the coach into the staff place at the salary and years he asks of the team.
void hire_coach_at_demand(DATABASE& database, TEAM& team, COACH& coach, int32_t staff_slot);
// A new player of the position request for the team's league, added to the
// database and to the team's roster (the active roster with room).
PLAYER* add_generated_player(DATABASE& database, TEAM& team, int32_t position_request);
// The first staff of a new team, every coach newly generated and hired at his
// demand: a top team's manager, bench coach, general manager, doctor and head
// scout, every team's hitting and pitching coach. The general manager of a top
// team and the manager of an affiliate are left to chance: one time in four
// the job stays open, otherwise it is filled only with allow_chance_jobs; a
// coach not hired stays in the database without a team.
void create_initial_staff(DATABASE& database, TEAM& team, bool allow_chance_jobs);
