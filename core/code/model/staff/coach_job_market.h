// A coach's contract demand and the score by which his offers are ranked.
//
// The coach's own judgements (his interest in a job, whether he talks, his
// demand, his best offer and the daily answering of offers) are members of
// COACH, written in coach_job_market.cpp.
#pragma once

#include <cstdint>

class COACH_CONTRACT;
class COACH_SERVICES;

// What a coach asks of a team: salary 0 and years 0 when the team does not
// exist or its league has no financial rules.
struct COACH_CONTRACT_DEMAND {
    int32_t salary = 0;
    uint8_t years = 0;
};

// The weight of a job (STAFF_SLOT 1..12) in an offer's score:
// 4 4 3 3 3 3 2 4 3 3 3 2.
int32_t get_offer_job_weight(int32_t job);

// The offer's worth to its coach: salary, a tenth of it per year offered,
// and a bonus for his interest in the organization, times the job's weight.
// The coach is looked up by the offer's coach_id (no interest when unknown).
int32_t get_offer_score(const COACH_CONTRACT& offer, COACH_SERVICES& services);
