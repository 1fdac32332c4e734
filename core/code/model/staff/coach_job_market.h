// A coach's contract demand and the score by which his offers are ranked.
//
// The coach's own judgements (his interest in a job, whether he talks, his
// demand, his best offer and the daily answering of offers) are members of
// COACH, written in coach_job_market.cpp.
#pragma once

#include <cstdint>
#include <vector>

class COACH;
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

// The scores of one coach's offers while he answers them on one day. Nothing a score reads (the offer's
// terms, the clubs' seasons and leagues, his own leanings) changes while he answers, and his offers keep
// their places in his list, so each offer is scored once however often he asks which is his best. For one
// coach and one day's answering only.
class OFFER_SCORE_MEMO {
public:
    // COACH::get_best_offer's answer, each offer's score set, an offer scored at its first question.
    COACH_CONTRACT* best_offer(const COACH& coach, bool include_waiting, COACH_SERVICES& services);

private:
    // By the offer's place in his list.
    std::vector<int32_t> scores_;
    std::vector<uint8_t> scored_;
};
