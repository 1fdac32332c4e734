// The random coach generator: a new coach for a job, invented or made from a former player, and the
// successor of an old owner.
#pragma once

#include <cstdint>
#include <memory>

class COACH;
class DATABASE;
class LEAGUE;
class PLAYER;

// Coach job codes (COACH::position).
enum COACH_JOB : int32_t {
    COACH_JOB_RANDOM = 0,
    COACH_JOB_MANAGER = 1,
    COACH_JOB_BENCH_COACH = 2,
    COACH_JOB_GENERAL_MANAGER = 3,
    COACH_JOB_PITCHING_COACH = 4,
    COACH_JOB_HITTING_COACH = 5,
    COACH_JOB_SCOUTING_DIRECTOR = 6,
    COACH_JOB_SCOUT = 7,
    COACH_JOB_TRAINER = 8,
    COACH_JOB_OWNER = 9,
};

// A new coach for the job (0 a random job 1..8; a scouting director becomes
// a scout), unattached. The person is the given player who turns coach, or,
// with use_retired, a former player of the world's coach candidates (a
// pitcher for a pitching coach, a hitter for a hitting coach, when 100 draws
// find one), else an invented person of the league's nation. Ratings by job,
// scaled by age for most invented coaches; strategy tendencies drawn one by
// one in field order; quick_left by the coach's own daily rule.
std::unique_ptr<COACH> create_random_coach(DATABASE& database, int32_t job, LEAGUE* league, bool use_retired,
                                           bool veteran, PLAYER* from_player);
// The successor of an old owner: a relative born 21 to 35 years after him,
// often his namesake with " Jr.".
std::unique_ptr<COACH> create_successor_owner(DATABASE& database, const COACH& old_owner);
// The world's former players who may turn coach (PLAYER*, not owned).
class PTRARRAY;
PTRARRAY& coach_candidates();
