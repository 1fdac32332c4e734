// Staff appointments within an organisation: which jobs an appointment may fill, a coach of an
// organisation team moved up into the organisation's job, and a coach sent to a job of another team of the
// organisation. The job's previous holder takes the coach's old job; the coach who has to go somewhere he
// does not want to (COACH::accepts_job_talks) refuses, unless the commissioner moves him.
#pragma once

#include <cstdint>

class COACH;
class COACH_SERVICES;
class TEAM;

// The job exists for the team under the world's coaching and scouting options and is one an appointment
// may fill: manager, bench coach, pitching and hitting coach, scouting director, trainer (never a scout's
// job nor the general manager's).
bool is_staff_job_in_use(const TEAM& team, int32_t job);

// The coach leaves his job at the organisation team `from` for the job of the organisation; the job's
// holder goes to the coach's old job at `from`. False, with nothing changed, when the holder refuses to go
// down (never for the commissioner).
bool promote_staff_to_organisation(TEAM& organisation, TEAM& from, COACH& coach, int32_t job, bool commissioner,
                                   COACH_SERVICES& services);

// The coach leaves his job at `from` for the job of `target`; the target job's holder goes to the coach's
// old job. False, with nothing changed, when the coach refuses to go (never for the commissioner).
bool move_staff_to_team(TEAM& from, COACH& coach, int32_t job, TEAM& target, bool commissioner,
                        COACH_SERVICES& services);
