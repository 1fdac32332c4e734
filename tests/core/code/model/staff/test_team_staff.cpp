// Staff jobs: which a team may fill, hiring and firing with their texts, and the computer's offers.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "coach_test_support.h"
#include "model/person/person.h"
#include "model/scouting/scouting_report.h"
#include "model/staff/coach_job_market.h"
#include "model/player/player_services.h"
#include "model/team/team.h"
#include "mytools/enum_codes.h"
#include "model/world/text_log_services.h"

namespace {

using coach_test::CoachWorld;

// A parent team and its affiliate, with a pool of coaches who are all free agents and differ in
// their value. The tests change the world's options, the teams and the coaches directly before
// calling the team's staff methods.
class STAFF_JOBS : public CoachWorld {
protected:
    void SetUp() override {
        CoachWorld::SetUp();
        parent = team(1);
        affiliate = team(3);
        // The link is set in both directions: the affiliate names its parent, and the parent lists
        // the affiliate.
        affiliate->parent_team_id = parent->team_id;
        parent->affiliates[0] = affiliate->team_id;
        for (int32_t i = 0; i < 4; ++i) {
            COACH* extra = new COACH;
            // The id is one more than the count and must be read before the coach is added. Ids
            // then follow the list, so the count is also the last coach's id and count + 1 names
            // nobody; tests below rely on both.
            extra->id = database->coaches.get_count() + 1;
            database->coaches.add(extra);
        }
        // The coaches made by the base class are reset too, so that none of them starts with a
        // job.
        for (int32_t i = 0; i < database->coaches.get_count(); ++i) {
            COACH* c = database->coaches.get_as<COACH>(i);
            c->free_agent = 1;
            c->position = 1;
            c->experience = 2;
            // The value rises with the id, which makes the last coach the best candidate for
            // manager: id 5 gets 105, for example.
            c->manager_value = static_cast<uint8_t>(100 + c->id);
        }
    }
    TEAM* parent = nullptr;
    TEAM* affiliate = nullptr;
};

TEST_F(STAFF_JOBS, JobsAvailableByWorldOptionsAndTeamKind) {
    // The three arrays run in parallel, so a job added here needs its answer at the same place in
    // both of the others. An affiliate fills only the manager, the pitching coach and the hitting
    // coach; the scout and the owner are open on neither team.
    const int32_t jobs[] = {STAFF_SLOT_GENERAL_MANAGER, STAFF_SLOT_MANAGER,        STAFF_SLOT_BENCH_COACH,
                            STAFF_SLOT_PITCHING_COACH,  STAFF_SLOT_HITTING_COACH,  STAFF_SLOT_SCOUTING_DIRECTOR,
                            STAFF_SLOT_TEAM_TRAINER,          STAFF_SLOT_FIRST_SCOUT,    STAFF_SLOT_OWNER};
    const bool parent_has[] = {true, true, true, true, true, true, true, false, false};
    const bool affiliate_has[] = {false, true, false, true, true, false, false, false, false};
    for (size_t i = 0; i < std::size(jobs); ++i) {
        EXPECT_EQ(parent->is_job_available(jobs[i]), parent_has[i]) << jobs[i];
        EXPECT_EQ(affiliate->is_job_available(jobs[i]), affiliate_has[i]) << jobs[i];
    }
    // A human running the team closes the general manager's job but not the manager's.
    parent->human_team = 1;
    EXPECT_FALSE(parent->is_job_available(STAFF_SLOT_GENERAL_MANAGER));
    EXPECT_TRUE(parent->is_job_available(STAFF_SLOT_MANAGER));
    // The two systems are switched off one after the other to show that they are independent:
    // without coaching the scouting director can still be hired, and only the second switch closes
    // his job.
    database->world->coaching_system_enabled = 0;
    EXPECT_FALSE(parent->is_job_available(STAFF_SLOT_MANAGER));
    EXPECT_TRUE(parent->is_job_available(STAFF_SLOT_SCOUTING_DIRECTOR));
    database->world->scouting_system_enabled = 0;
    EXPECT_FALSE(parent->is_job_available(STAFF_SLOT_SCOUTING_DIRECTOR));
}

TEST_F(STAFF_JOBS, HireIntoATakenSlotEndsTheCoachsOffersAndAHireWritesItsText) {
    // With the financial rules off, the signing text names neither salary nor years, unlike the
    // manager's signing further down.
    league(coach_test::MAJOR_LEAGUE)->rules_financials = 0;
    COACH& first = *coach(1);
    COACH& second = *coach(2);
    // The offer is there to be lost: the failed hire below has to empty the list.
    second.contract_offers.add(new COACH_CONTRACT);
    ASSERT_TRUE(parent->hire_coach(first, STAFF_SLOT_PITCHING_COACH, 50000, 2));
    // Hiring takes a STAFF_SLOT job code, while the staff array is indexed by the TEAM_STAFF
    // constants. The two sets must not be mixed.
    EXPECT_EQ(parent->staff[TEAM_STAFF_PITCHING_COACH], first.id);
    EXPECT_EQ(first.free_agent, 0);
    EXPECT_EQ(first.team_id, parent->team_id);
    EXPECT_EQ(first.occupation, STAFF_SLOT_PITCHING_COACH);
    // A taken slot makes the hire fail without replacing its holder. The second coach stays
    // without a team, but his open offers are gone all the same.
    EXPECT_FALSE(parent->hire_coach(second, STAFF_SLOT_PITCHING_COACH, 50000, 2));
    EXPECT_EQ(second.contract_offers.get_count(), 0);
    EXPECT_EQ(second.team_id, 0);
    EXPECT_EQ(parent->get_staff_job(first.id), STAFF_SLOT_PITCHING_COACH);

    const std::string text = std::string("Signed pitching coach ") + first.get_html_link_text().c_str() + ".";
    // The whole text is compared, so the failed hire must not have added a line of its own.
    EXPECT_STREQ(parent->transaction_texts[0].c_str(), (text + "\n").c_str());
}

TEST_F(STAFF_JOBS, NewScoutingDirectorHalvesTimesScoutedAndAnOwnerWritesNothing) {
    auto* report = new SCOUTING_REPORT;
    report->times_scouted = 7;
    parent->scouting_reports.add(report);
    ASSERT_TRUE(parent->hire_coach(*coach(1), STAFF_SLOT_SCOUTING_DIRECTOR, 1000, 1));
    // Integer division rounds down, so 7 becomes 3.
    EXPECT_EQ(report->times_scouted, 3);
    EXPECT_EQ(parent->get_scouting_director(), 1);
    // The affiliate has no director of its own and answers with the parent's.
    EXPECT_EQ(affiliate->get_scouting_director(), 1);
    // The director's signing left its text here; resetting it lets the check below see the owner's
    // hire alone.
    parent->transaction_texts[0].assign("");
    ASSERT_TRUE(parent->hire_coach(*coach(2), STAFF_SLOT_OWNER, 0, 0));
    EXPECT_EQ(parent->staff[TEAM_STAFF_OWNER], 2);
    EXPECT_STREQ(parent->transaction_texts[0].c_str(), "");
}

TEST_F(STAFF_JOBS, FiredManagerLeavesStrategiesZeroAndIsUnemployed) {
    COACH& manager = *coach(1);
    manager.strategy.stealing = 3;
    ASSERT_TRUE(parent->hire_coach(manager, STAFF_SLOT_MANAGER, 1000, 1));
    // The new manager's strategy is copied into the team's table of situations; this cell stands
    // for the rest.
    EXPECT_EQ(parent->strategy[2][4].stealing, 3);
    // The second argument announces the firing. Without it the firing still empties the slot,
    // clears the strategies and frees the coach, but writes no text.
    parent->fire_coach(manager.id, false);
    for (const auto& group : parent->strategy)
        for (const STRATEGY_SETTINGS& settings : group) EXPECT_EQ(settings.stealing, 0);
    EXPECT_EQ(parent->staff[TEAM_STAFF_MANAGER], 0);
    EXPECT_EQ(parent->new_manager_wanted, 1);
    EXPECT_EQ(manager.free_agent, 1);
    EXPECT_EQ(manager.team_id, 0);
    EXPECT_EQ(manager.occupation, 0);
    // The financial rules are left as they were here, so the signing names the length and the
    // yearly pay. The exact match also shows that the silent firing added nothing after it.
    EXPECT_STREQ(parent->transaction_texts[0].c_str(), (std::string("Signed manager ") + manager.get_html_link_text().c_str() + " to a 1-year, " + player_services().get_money_string(1000).c_str() + " per year contract.\n").c_str());

    COACH& pitching = *coach(2);
    ASSERT_TRUE(parent->hire_coach(pitching, STAFF_SLOT_PITCHING_COACH, 1000, 1));
    parent->transaction_texts[0].assign("");
    parent->fire_coach(pitching.id, true);
    // The job is capitalised in the firing text, while the signing text has it in lower case.
    EXPECT_STREQ(parent->transaction_texts[0].c_str(),
                 (std::string("Fired Pitching coach ") + pitching.get_html_link_text().c_str() + ".\n").c_str());
    EXPECT_EQ(pitching.free_agent, 1);
}

// Each firing of a coach, announced or not, adds to the season's count of the parent teams' or the
// affiliates' firings; an id naming no coach adds nothing.
TEST_F(STAFF_JOBS, EveryFiringIsCountedForParentTeamsOrAffiliates) {
    ASSERT_TRUE(parent->hire_coach(*coach(1), STAFF_SLOT_PITCHING_COACH, 1000, 1));
    ASSERT_TRUE(affiliate->hire_coach(*coach(2), STAFF_SLOT_MANAGER, 1000, 1));
    ASSERT_TRUE(affiliate->hire_coach(*coach(3), STAFF_SLOT_HITTING_COACH, 1000, 1));
    parent->fire_coach(1, false);
    affiliate->fire_coach(2, true);
    affiliate->fire_coach(3, false);
    // This id is one past the last coach, so the parent's count must stay at 1.
    parent->fire_coach(database->coaches.get_count() + 1, true);
    // Index 0 counts the firings of parent teams and index 1 those of affiliates, whether they
    // were announced or not.
    EXPECT_EQ(database->staff_firing_counts[0], 1);
    EXPECT_EQ(database->staff_firing_counts[1], 2);
    player_services().reset_staff_firings();
    EXPECT_EQ(player_services().staff_firings(false) + player_services().staff_firings(true), 0);
}

// An announced firing pays the rest of the coach's contract, the season's remaining share and the later
// years with the extension's; an affiliate's firing is paid by the parent; a firing without announcement
// (a coach moved aside) costs nothing. Either way the coach leaves without a contract.
TEST_F(STAFF_JOBS, AnAnnouncedFiringPaysTheRestOfTheContract) {
    league(coach_test::MAJOR_LEAGUE)->rules_schedule_games_per_team = 160;
    // 40 of 160 games played leave 120/160 of the year's 1000, which is 750; with 2000 and 500
    // that makes 3250. The affiliate gets a different number of games on purpose: its case expects
    // the same charge, so the remaining share follows the parent's games.
    parent->g = 40;
    affiliate->g = 100;
    struct CASE {
        bool from_affiliate;
        bool announce;
        int32_t charged;  // to the parent
    };
    // 1000 a year for 3 years, 500 a year for a 2-year extension: 120/160 of 1000, 2 x 1000 and 1 x 500.
    for (const CASE& c : {CASE{false, true, 3250}, CASE{true, true, 3250}, CASE{false, false, 0}}) {
        TEAM& team = c.from_affiliate ? *affiliate : *parent;
        // The same coach is hired again in each case, which works only because each firing leaves
        // him free and the slot empty.
        COACH& hitting = *coach(3);
        ASSERT_TRUE(team.hire_coach(hitting, STAFF_SLOT_HITTING_COACH, 1000, 3));
        // hire_coach takes no extension, so it is set by hand once he is under contract.
        hitting.contract_extension_salary = 500;
        hitting.contract_extension_years = 2;
        // Both teams' expenses start from zero in each case, otherwise the charges would add up
        // from one case to the next.
        parent->finances.staff_expenses = 0;
        affiliate->finances.staff_expenses = 0;
        team.fire_coach(hitting.id, c.announce);
        EXPECT_EQ(parent->finances.staff_expenses, c.charged) << c.from_affiliate << c.announce;
        EXPECT_EQ(affiliate->finances.staff_expenses, 0) << c.from_affiliate << c.announce;
        EXPECT_EQ(team.staff[TEAM_STAFF_HITTING_COACH], 0);
        EXPECT_EQ(hitting.free_agent, 1);
        EXPECT_EQ(hitting.contract_salary, 0);
        EXPECT_EQ(hitting.contract_years, 0);
        EXPECT_EQ(hitting.contract_extension_years, 0);
    }
}

TEST_F(STAFF_JOBS, ComputerOffersOpenJobsButNotToACoachWhoFavoursUsAlready) {
    // The best candidate already holds our offer as his best answered one.
    COACH& best = *coach(database->coaches.get_count());
    auto* ours = new COACH_CONTRACT;
    ours->organization_id = parent->team_id;
    ours->team_id = parent->team_id;
    ours->coach_id = best.id;
    ours->job = STAFF_SLOT_BENCH_COACH;
    ours->salary = 5000000;
    ours->years = 3;
    // The offer has to be marked as answered to count as one he favours.
    ours->answered = 1;
    best.contract_offers.add(ours);
    // Offers need not come on the first day, so the team gets forty tries on successive dates.
    for (int32_t day = 0; day < 40; ++day) {
        parent->offer_staff_jobs(*services);
        database->world->current_date.add_days(1);
    }
    // The count is still 1: the team made no second offer to the coach it would otherwise rank
    // first.
    EXPECT_EQ(best.contract_offers.get_count(), 1);
    int32_t offered = 0;
    for (int32_t i = 0; i < database->coaches.get_count(); ++i) {
        const COACH* c = database->coaches.get_as<COACH>(i);
        for (int32_t k = 0; k < c->contract_offers.get_count(); ++k) {
            const auto* offer = c->contract_offers.get_as<COACH_CONTRACT>(k);
            EXPECT_NE(offer->job, STAFF_SLOT_GENERAL_MANAGER);  // nobody is a general manager by career
            if (offer != ours) ++offered;
        }
    }
    // Other coaches did receive offers, so the best coach was passed over and the market was not
    // simply idle.
    EXPECT_GT(offered, 0);

    // Without the coaching system no coaching job is offered.
    for (int32_t i = 0; i < database->coaches.get_count(); ++i) database->coaches.get_as<COACH>(i)->clear_contract_offers();
    database->world->coaching_system_enabled = 0;
    database->world->scouting_system_enabled = 0;
    for (int32_t day = 0; day < 40; ++day) parent->offer_staff_jobs(*services);
    for (int32_t i = 0; i < database->coaches.get_count(); ++i)
        EXPECT_EQ(database->coaches.get_as<COACH>(i)->contract_offers.get_count(), 0);
}

// An open job is offered to the candidate it ranks first: the higher value, then by last and first name (case
// ignored), then the higher id, whatever order the coaches stand in.
TEST_F(STAFF_JOBS, AnOpenJobGoesToTheCandidateRankedFirst) {
    // Only the manager's job is open.
    for (int32_t slot = 0; slot < TEAM_STAFF_SLOTS; ++slot)
        if (slot != TEAM_STAFF_MANAGER) parent->staff[slot] = 999;
    // The coaches hold plain pointers to these names, so this list owns them for the length of the
    // test. Each name is allocated on its own, so its address stays valid when the vector grows.
    std::vector<std::unique_ptr<PERSON_NAME>> names;
    const auto name = [&names](const char* text) {
        names.push_back(std::make_unique<PERSON_NAME>());
        names.back()->name = text;
        return names.back().get();
    };
    const int32_t n = database->coaches.get_count();
    struct CANDIDATE {
        uint8_t value;
        const char* first;
        const char* last;
    };
    struct CASE {
        const char* what;
        CANDIDATE top[3];  // the coaches of ids n, n - 1 and n - 2
        int32_t winner;    // 0, 1 or 2: id n - winner
    };
    // Each row ties on one more point than those that decide it. In the third, Moss falls behind
    // on the last name and Al Adams then beats Bo Adams, so id n - 2 wins. In the last, a plain
    // byte comparison would put the capital of Moss first; ignoring case, adams wins with id n -
    // 1. The values of 249 and 250 keep the other coaches out of the contest.
    const CASE cases[] = {
        {"the higher value", {{250, "Al", "Young"}, {249, "Bo", "Adams"}, {249, "Al", "Adams"}}, 0},
        {"then the last name", {{250, "Al", "Young"}, {250, "Bo", "Adams"}, {250, "Cy", "Moss"}}, 1},
        {"then the first name", {{250, "Bo", "Adams"}, {250, "Al", "Moss"}, {250, "Al", "Adams"}}, 2},
        {"then the higher id", {{250, "Al", "Adams"}, {250, "Al", "Adams"}, {250, "Al", "Adams"}}, 0},
        {"namesakes behind a better name",
         {{250, "Al", "Baker"}, {250, "Al", "Baker"}, {250, "Al", "Adams"}},
         2},
        {"names whatever their case", {{250, "Al", "baker"}, {250, "Al", "adams"}, {250, "Al", "Moss"}}, 1},
    };
    for (const CASE& c : cases) {
        // Offers from the previous case would otherwise be taken for this one's result.
        for (int32_t i = 0; i < n; ++i) database->coaches.get_as<COACH>(i)->clear_contract_offers();
        for (int32_t k = 0; k < 3; ++k) {
            COACH& candidate = *coach(n - k);
            candidate.manager_value = c.top[k].value;
            candidate.first_name = name(c.top[k].first);
            candidate.last_name = name(c.top[k].last);
        }
        // No coach has id 0, so it means that no offer was made yet. If 400 days pass without one,
        // the check below fails.
        int32_t offered_to = 0;
        // The search stops on the first day that brings an offer, because later offers could go to
        // other candidates.
        for (int32_t day = 0; day < 400 && offered_to == 0; ++day) {
            parent->offer_staff_jobs(*services);
            for (int32_t i = 0; i < n; ++i) {
                const COACH* candidate = database->coaches.get_as<COACH>(i);
                if (candidate->contract_offers.get_count() > 0) offered_to = candidate->id;
            }
            database->world->current_date.add_days(1);
        }
        EXPECT_EQ(offered_to, n - c.winner) << c.what;
    }
    // The coaches belong to the database and outlive the local names, so their pointers are
    // cleared before the names are destroyed.
    for (int32_t k = 0; k < 3; ++k) coach(n - k)->first_name = coach(n - k)->last_name = nullptr;
}

}  // namespace
