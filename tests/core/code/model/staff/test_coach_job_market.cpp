// Tests of a coach's job interest, talks, contract demand, offer scores and the daily answering of offers.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "coach_test_support.h"
#include "model/staff/coach_job_market.h"
#include "model/staff/human_manager.h"
#include "mytools/enum_codes.h"

namespace {

using coach_test::CoachWorld;

// A coach employed by team 1 (major league), loyalty 80, play-for-winner
// 150; team 3 (minor league) played 10 games at .550 and has no records.
class CoachJobs : public CoachWorld {
protected:
    void SetUp() override {
        CoachWorld::SetUp();
        COACH& c = *coach(1);
        c.team_id = 1;
        c.league_id = coach_test::MAJOR_LEAGUE;
        c.personality_loyalty = 80;
        c.personality_play_for_winner = 150;
        c.trait_a = 100;
        c.position = COACH_OCCUPATION_SCOUT;
        c.scout_value = 100;
        c.age = 40;
        c.personal_number_a = 0;
        c.personal_number_b = 1;
        for (int32_t id : {2, 3}) {
            team(id)->g = 10;
            team(id)->pct = 0.55;
        }
    }
    COACH_CONTRACT* add_offer(COACH& c, int32_t team_id, int32_t salary, uint8_t years,
                              int16_t days_waiting = 5) {
        auto* offer = new COACH_CONTRACT;
        offer->coach_id = c.id;
        offer->team_id = team_id;
        offer->organization_id = team_id;
        offer->salary = salary;
        offer->years = years;
        offer->job = STAFF_SLOT_FIRST_SCOUT;
        offer->days_waiting = days_waiting;
        offer->date.set_date(6, 2030, 1);
        c.contract_offers.add(offer);
        return offer;
    }
};

TEST_F(CoachJobs, JobInterestFromTheFormulaAndTheLevelRule) {
    // Team 3: home o 100 (no cities), league quality v 50 (45 against 60),
    // success f 50 (.550 against .500 .. .600), loyalty 40: (100 + 100 + 50 + 40) / 5 = 58.
    const struct {
        const char* name;
        uint8_t free_agent;
        int32_t team_id;
        int32_t last_team_id;
        int32_t last_organization_id;
        uint8_t experience;
        int32_t offered;
        int32_t interest;
    } cases[] = {
        {"employed", 0, 1, 0, 0, 5, 3, 58},
        {"ten seasons at the top, minor job", 0, 1, 0, 0, 10, 3, 19},
        {"from a minor club to the majors", 0, 4, 0, 0, 10, 2, 100},
        {"free agent, his last team", 1, 0, 3, 0, 5, 3, 0},
        {"free agent, last top club", 1, 0, 1, 0, 12, 3, 19},
        {"his former organization", 0, 1, 0, 3, 5, 3, 19},
        {"no reference club", 1, 0, 0, 0, 12, 3, 58},
        {"unknown team", 0, 1, 0, 0, 5, 99, 0},
    };
    for (const auto& test : cases) {
        COACH& c = *coach(1);
        c.free_agent = test.free_agent;
        c.team_id = test.team_id;
        c.last_team_id = test.last_team_id;
        c.last_organization_id = test.last_organization_id;
        c.experience = test.experience;
        EXPECT_EQ(c.get_job_interest(test.offered, *services), test.interest) << test.name;
    }
}

TEST_F(CoachJobs, TeamSuccessCountsSeasonsAndPlayoffs) {
    COACH& c = *coach(1);
    // 30 games at .550 now and .550 last season: the sum 1.1 is above .6.
    team(3)->g = 30;
    EXPECT_EQ(c.get_job_interest(3, *services), 68);
    // No games worth counting and no record: f 50 whatever the percentage.
    team(3)->g = 0;
    team(3)->pct = 0.0;
    EXPECT_EQ(c.get_job_interest(3, *services), 58);
    // The latest record decides: .450 alone is below .500 (f 0); made
    // playoffs add 50, won playoffs give 100.
    auto* season = new TEAM_HISTORY;
    season->pct = 0.45;
    team(3)->histories().add(season);
    EXPECT_EQ(c.get_job_interest(3, *services), 48);
    season->made_playoffs = 1;
    EXPECT_EQ(c.get_job_interest(3, *services), 58);
    season->won_playoffs = 1;
    EXPECT_EQ(c.get_job_interest(3, *services), 68);
}

TEST_F(CoachJobs, TalksAreRepeatableAndClosedToTheLastTeam) {
    const struct {
        const char* name;
        uint8_t experience;
        int32_t number_a;
        int32_t number_b;
        bool talks;
    } cases[] = {
        {"young coach", 3, 50, 0, true},
        {"low interest, number b closes", 10, 0, 0, false},
        {"low interest, number b opens, a below", 10, 0, 2, true},
        {"low interest, number b opens, a above", 10, 50, 2, false},
    };
    for (const auto& test : cases) {
        COACH& c = *coach(1);
        c.experience = test.experience;
        c.personal_number_a = test.number_a;
        c.personal_number_b = test.number_b;
        for (int32_t ask = 0; ask < 3; ++ask)
            EXPECT_EQ(c.accepts_job_talks(3, *services), test.talks) << test.name;
    }
    COACH& c = *coach(1);
    c.free_agent = 1;
    c.team_id = 0;
    c.last_team_id = 3;
    c.experience = 0;
    EXPECT_FALSE(c.accepts_job_talks(3, *services));
}

TEST_F(CoachJobs, ContractDemands) {
    const struct {
        const char* name;
        uint8_t position;
        uint8_t value;  // the job value of his position
        int32_t offered;
        int32_t salary;
    } cases[] = {
        {"scout", COACH_OCCUPATION_SCOUT, 100, 2, 50000},
        {"manager", COACH_OCCUPATION_MANAGER, 160, 2, 300000},
        {"manager at level 3", COACH_OCCUPATION_MANAGER, 160, 3, 195000},
        {"bench coach", COACH_OCCUPATION_BENCH_COACH, 250, 2, 150000},
        {"trainer below 100", COACH_OCCUPATION_TEAM_TRAINER, 90, 2, 150000},
        {"general manager, 10 seasons", COACH_OCCUPATION_GENERAL_MANAGER, 0, 2, 250000},
        {"pitching coach at level 3, to the step", COACH_OCCUPATION_PITCHING_COACH, 30, 3, 32000},
        {"hitting coach, factor floor", COACH_OCCUPATION_HITTING_COACH, 0, 3, 20000},
    };
    for (const auto& test : cases) {
        COACH& c = *coach(1);
        c.position = test.position;
        c.experience = 10;
        c.manager_value = c.pitching_coach_value = c.hitting_coach_value = c.doctor_value = c.scout_value =
            test.value;
        const COACH_CONTRACT_DEMAND demand = c.compute_contract_demand(test.offered, false, *services);
        EXPECT_EQ(demand.salary, test.salary) << test.name;
        EXPECT_GE(demand.years, 1) << test.name;
        EXPECT_LE(demand.years, 5) << test.name;
    }

    COACH& c = *coach(1);
    c.position = COACH_OCCUPATION_SCOUT;
    c.scout_value = 100;
    // Factor 0.5: years (40 + 0 + 2) % 2 + 1 = 1, plus (40 + 1 + 2) % 2 = 1.
    COACH_CONTRACT_DEMAND demand = c.compute_contract_demand(2, false, *services);
    EXPECT_EQ(demand.salary, 50000);
    EXPECT_EQ(demand.years, 2);
    c.contract_salary = 400000;
    EXPECT_EQ(c.compute_contract_demand(2, true, *services).salary, 400000);
    EXPECT_EQ(c.compute_contract_demand(2, false, *services).salary, 50000);

    demand = c.compute_contract_demand(99, false, *services);
    EXPECT_EQ(demand.salary, 0);
    EXPECT_EQ(demand.years, 0);
    league(coach_test::MAJOR_LEAGUE)->rules_financials = 0;  // also the rules of the minor league
    demand = c.compute_contract_demand(3, false, *services);
    EXPECT_EQ(demand.salary, 0);
    EXPECT_EQ(demand.years, 0);
}

TEST_F(CoachJobs, OfferAtTheDemandIsAcceptedAndAYearLessCostsTenPercent) {
    // The demand of team 2 is 50,000 for 2 years.
    const struct {
        const char* name;
        uint8_t years;
        int32_t salary;
        bool accepted;
    } cases[] = {
        {"the demand", 2, 50000, true},
        {"a little less", 2, 49999, false},
        {"a year fewer, 10 % more", 1, 55000, true},
        {"a year fewer, less than 10 % more", 1, 54999, false},
        {"a year more, 10 % less", 3, 45000, true},
    };
    for (const auto& test : cases) {
        COACH& c = *coach(1);
        c.team_id = 1;
        c.free_agent = 0;
        c.clear_contract_offers();
        services->replies.clear();
        const COACH_CONTRACT* offer = add_offer(c, 2, test.salary, test.years);
        c.process_contract_offers(*services);
        if (test.accepted) {
            // Preferred, then signed at once (the club's league is in season): the club hears both, each in
            // a letter of its own.
            EXPECT_EQ(services->replies, (std::vector<std::pair<int32_t, int32_t>>{
                                             {2, COACH_REPLY_CURRENTLY_PREFERRED}, {2, COACH_REPLY_ACCEPTED}}))
                << test.name;
            EXPECT_EQ(c.team_id, 2) << test.name;
            EXPECT_EQ(c.contract_salary, test.salary) << test.name;
            EXPECT_EQ(c.contract_offers.get_count(), 0) << test.name;
        } else {
            EXPECT_EQ(services->replies,
                      (std::vector<std::pair<int32_t, int32_t>>{{2, COACH_REPLY_SALARY_TOO_LOW}}))
                << test.name;
            EXPECT_EQ(offer->status, -1) << test.name;
            EXPECT_EQ(offer->answered, 1) << test.name;
            EXPECT_EQ(offer->answers, 1) << test.name;
            EXPECT_EQ(c.team_id, 1) << test.name;
        }
    }
}

TEST_F(CoachJobs, AnOfferThatWaitedFiveDaysIsAnswered) {
    // After the season waiting offers are not signed before they are answered.
    league(coach_test::MAJOR_LEAGUE)->league_state = 3;
    int32_t waited = 0;
    for (uint32_t i = 1; i <= 40; ++i) {
        const uint32_t seed = i * 2654435761u;  // spread over the generator's states
        random.seed(seed);
        COACH& c = *coach(1);
        c.team_id = 1;
        c.clear_contract_offers();
        COACH_CONTRACT* patient = add_offer(c, 2, 1, 2, 5);
        COACH_CONTRACT* fresh = add_offer(c, 3, 1, 2, 4);
        c.process_contract_offers(*services);
        EXPECT_EQ(patient->answered, 1) << seed;
        EXPECT_EQ(patient->days_waiting, 0) << seed;
        if (fresh->answered == 0) {
            EXPECT_EQ(fresh->days_waiting, 5) << seed;
            ++waited;
        }
    }
    EXPECT_GT(waited, 0);
}

TEST_F(CoachJobs, ExtensionSignedWithItsTransaction) {
    COACH& c = *coach(1);
    c.set_first_name("Cy", database.get());
    c.set_last_name("Young", database.get());
    c.contract_salary = 60000;
    team(1)->staff[TEAM_STAFF_SCOUT_0] = c.id;
    COACH_CONTRACT* offer = add_offer(c, 1, 59999, 2);
    offer->is_extension = 1;
    c.process_contract_offers(*services);  // below his current salary
    EXPECT_EQ(offer->status, -1);

    c.clear_contract_offers();
    services->replies.clear();
    offer = add_offer(c, 1, 60000, 2);
    offer->is_extension = 1;
    c.process_contract_offers(*services);
    EXPECT_EQ(services->replies, (std::vector<std::pair<int32_t, int32_t>>{{1, COACH_REPLY_ACCEPTED}}));
    EXPECT_EQ(c.contract_extension_salary, 60000);
    EXPECT_EQ(c.contract_extension_years, 2);
    EXPECT_EQ(c.contract_offers.get_count(), 0);
    EXPECT_EQ(c.team_id, 1);
    EXPECT_STREQ(
        team(1)->transaction_texts[0].c_str(),
        "Signed Scout <a href=\"../coaches/coach_1.html\">Cy Young</a> to a 2-year contract extension.\n");
}

TEST_F(CoachJobs, RepliesToHumanRunClubsFollowTheManagersControl) {
    auto* manager = new HUMAN_MANAGER;
    manager->id = 1;
    database->human_managers.add(manager);
    const struct {
        const char* name;
        std::function<void(TEAM&, HUMAN_MANAGER&)> setup;
        bool replies;
    } cases[] = {
        {"computer club", [](TEAM& t, HUMAN_MANAGER&) { t.human_team = 0; }, true},
        {"manager signs himself", [](TEAM&, HUMAN_MANAGER&) {}, true},
        {"computer handles signings", [](TEAM&, HUMAN_MANAGER& m) { m.control[CONTROL_MINOR_SIGNINGS] = 1; },
         false},
        {"on vacation, computer handles",
         [](TEAM&, HUMAN_MANAGER& m) {
             m.on_vacation = 1;
             m.vacation_control[CONTROL_MINOR_SIGNINGS] = 2;
         },
         false},
        {"affiliate", [](TEAM& t, HUMAN_MANAGER&) { t.parent_team_id = 5; }, false},
        {"no such manager", [](TEAM& t, HUMAN_MANAGER&) { t.human_id = 7; }, false},
        {"moves prevented",
         [](TEAM& t, HUMAN_MANAGER& m) {
             t.prevent_any_moves = 1;
             m.control[CONTROL_MINOR_SIGNINGS] = 1;
         },
         true},
    };
    for (const auto& test : cases) {
        TEAM& club = *team(2);
        club.human_team = 1;
        club.human_id = 1;
        club.parent_team_id = 0;
        club.prevent_any_moves = 0;
        std::fill(std::begin(manager->control), std::end(manager->control), 0);
        std::fill(std::begin(manager->vacation_control), std::end(manager->vacation_control), 0);
        manager->on_vacation = 0;
        test.setup(club, *manager);

        COACH& c = *coach(1);
        c.team_id = 1;
        c.clear_contract_offers();
        services->replies.clear();
        add_offer(c, 3, 1, 2);  // too low: always answered
        COACH_CONTRACT* offer = add_offer(c, 3, 1000000, 2);
        offer->organization_id = 2;  // a job with the club's affiliate
        c.process_contract_offers(*services);
        // Every answer of the day is a letter: club 3 hears that its offer was too low and then that he
        // signed elsewhere; club 2 (when its answers go) that its offer is preferred and then the signing.
        std::vector<std::pair<int32_t, int32_t>> expected{{3, COACH_REPLY_SALARY_TOO_LOW}};
        if (test.replies) {
            expected.emplace_back(2, COACH_REPLY_CURRENTLY_PREFERRED);
            expected.emplace_back(2, COACH_REPLY_ACCEPTED);
        }
        expected.emplace_back(3, COACH_REPLY_SIGNED_ELSEWHERE);
        EXPECT_EQ(services->replies, expected) << test.name;
        EXPECT_EQ(c.team_id, 3) << test.name;  // signed either way
    }
}

TEST_F(CoachJobs, OfferScoresAndTheBestOffer) {
    const int32_t weights[] = {4, 4, 3, 3, 3, 3, 2, 4, 3, 3, 3, 2};
    for (int32_t job = 1; job <= 12; ++job) EXPECT_EQ(get_offer_job_weight(job), weights[job - 1]) << job;

    COACH_CONTRACT unknown;
    unknown.coach_id = 99;
    unknown.salary = 100000;
    unknown.years = 2;
    unknown.job = STAFF_SLOT_GENERAL_MANAGER;
    EXPECT_EQ(get_offer_score(unknown, *services), 480000);  // (100,000 + 20,000) x 4

    COACH& c = *coach(1);
    COACH_CONTRACT* from_2 = add_offer(c, 2, 100000, 2);
    // Interest 58 in team 3: bonus round(58 x 0.002 x 120,000) = 13,920.
    COACH_CONTRACT* from_3 = add_offer(c, 3, 100000, 2);
    EXPECT_EQ(get_offer_score(*from_3, *services), (120000 + 13920) * 2);
    EXPECT_EQ(c.get_best_offer(false, *services), nullptr);  // none answered yet
    EXPECT_NE(c.get_best_offer(true, *services), nullptr);
    from_2->answered = from_3->answered = 1;
    from_2->salary = 120000;
    EXPECT_EQ(c.get_best_offer(false, *services), from_2);
    EXPECT_EQ(from_2->score, get_offer_score(*from_2, *services));
    from_2->status = -1;
    EXPECT_EQ(c.get_best_offer(false, *services), from_3);
    EXPECT_EQ(c.find_offer_from_team(3), from_3);
    EXPECT_EQ(c.find_offer_from_team(4), nullptr);
}

// The day's answering asks for his best offer again as offers are answered, turned down or let through; the
// scores kept for the day give the answer a full rescoring gives, and the same scores, after every change.
TEST_F(CoachJobs, TheDaysKeptOfferScoresAnswerAsAFullRescoring) {
    COACH& c = *coach(1);
    // Four offers of teams 2 and 3 whose scores differ: the best moves as they are answered.
    COACH_CONTRACT* offers[] = {add_offer(c, 2, 130000, 2), add_offer(c, 3, 100000, 2),
                                add_offer(c, 2, 90000, 3), add_offer(c, 3, 100000, 1)};
    struct STEP {
        int32_t offer;  // the offer changed, -1 none
        uint8_t answered;
        int8_t status;
        bool include_waiting;
        int32_t best;  // the best offer after the change, -1 none
    };
    const STEP steps[] = {
        {-1, 0, 0, false, -1},  // none answered
        {-1, 0, 0, true, 0},    // every one waiting counts
        {1, 1, 0, false, 1},    // the first answered
        {0, 1, 0, false, 0},    // a better one answered
        {0, 1, -1, false, 1},   // the better one turned down
        {1, 1, -1, false, -1},  // both turned down
        {1, 1, -1, true, 2},    // the waiting ones still count with them
        {3, 1, 0, true, 2},     // an answered one worse than a waiting one
        {2, 1, -1, true, 3},    // the waiting one turned down
    };
    OFFER_SCORE_MEMO memo;
    for (size_t i = 0; i < std::size(steps); ++i) {
        const STEP& step = steps[i];
        if (step.offer >= 0) {
            offers[step.offer]->answered = step.answered;
            offers[step.offer]->status = step.status;
        }
        for (COACH_CONTRACT* offer : offers) offer->score = -1;
        const COACH_CONTRACT* kept = memo.best_offer(c, step.include_waiting, *services);
        int32_t kept_scores[std::size(offers)];
        for (size_t k = 0; k < std::size(offers); ++k) kept_scores[k] = offers[k]->score;
        for (COACH_CONTRACT* offer : offers) offer->score = -1;
        const COACH_CONTRACT* rescored = c.get_best_offer(step.include_waiting, *services);
        EXPECT_EQ(kept, rescored) << "step " << i;
        EXPECT_EQ(rescored, step.best >= 0 ? offers[step.best] : nullptr) << "step " << i;
        for (size_t k = 0; k < std::size(offers); ++k)
            EXPECT_EQ(kept_scores[k], offers[k]->score) << "step " << i << ", offer " << k;
    }
}

}  // namespace
