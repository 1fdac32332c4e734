// The owner's reviews of the staff: firings during the season and the season-end decisions on contracts; the
// human manager's career: fired by the owner, promoted within the organisation, taking over a team.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "model/contracts/contract_offer.h"
#include "model/contracts/offer_list.h"
#include "model/league/league.h"
#include "model/player/player.h"
#include "model/scouting/scouting_report.h"
#include "model/staff/coach.h"
#include "model/staff/human_manager.h"
#include "model/team/team.h"
#include "model/team/team_history.h"
#include "model/world/text_log_services.h"
#include "mytools/pending_notice.h"
#include "record_world.h"
#include "zirk/game_random.h"

namespace {

using record_world::RECORD_WORLD;

// Base fixture: one team in a first-level league in the middle of the 2010 season. The tests reach
// the club through the team pointer, and so do hire, losing_run and last_season, so a test that
// points team elsewhere moves the helpers with it.
class OWNER : public ::testing::Test {
protected:
    void SetUp() override {
        league = &world.add_league();
        league->league_level = 1;
        league->season_year = 2010;
        league->league_state = 2;
        league->rules_schedule_games_per_team = 162;
        team = &world.add_team(league->league_id);
        // The owner's decisions are partly chance; a fixed seed makes the counts of firings below
        // repeat from run to run.
        zirk_srand(9);
    }
    // Sets both ends of the link, the coach's team_id and the club's staff slot. Whoever held the
    // slot before is simply overwritten, so the loops below put the slot back to 0 before they
    // hire again.
    COACH& hire(int32_t slot, int32_t years) {
        COACH& coach = world.add_coach();
        coach.team_id = team->team_id;
        coach.contract_years = static_cast<uint8_t>(years);
        coach.contract_salary = 100000;
        team->staff[slot] = coach.id;
        return coach;
    }
    // A losing run: the record, the streak and the last ten games lost.
    void losing_run(bool won_last) {
        // The totals are written directly and have to agree among themselves: 25 wins in 100 games
        // is 0.25. They are not derived from the results added below, so a winning last game
        // leaves the record and the streak as they are.
        team->g = 100;
        team->w = 25;
        team->l = 75;
        team->pct = 0.25;
        team->streak = -8;
        for (int32_t i = 0; i < 10; ++i) {
            auto* result = new GAME_RESULT;
            result->runs_scored = 1;
            result->runs_allowed = 5;
            team->game_results.add(result);
        }
        // The win is added after the ten losses because the newest result stands at the end of the
        // list. A 6-2 game there is the sole difference between the two kinds of run.
        if (won_last) {
            auto* result = new GAME_RESULT;
            result->runs_scored = 6;
            result->runs_allowed = 2;
            team->game_results.add(result);
        }
    }
    // Appends one season and keeps those already there. A test that simulates several seasons
    // empties the list first, so that the new entry is the one being judged.
    void last_season(bool made_playoffs, double era, double ops) {
        auto* history = new TEAM_HISTORY;
        history->made_playoffs = made_playoffs ? 1 : 0;
        history->pitching.era = era;
        history->batting.ops = ops;
        team->histories().add(history);
    }

    RECORD_WORLD world;
    LEAGUE* league = nullptr;
    TEAM* team = nullptr;
};

// The same losing record goes through three phases: last game won, off-season, then a loss in the
// regular season. The final phase shows that the first two were held back by their condition and
// not by a contented owner.
TEST_F(OWNER, NobodyIsFiredAfterAWinOrOutsideTheRegularSeason) {
    COACH& manager = hire(TEAM_STAFF_MANAGER, 3);
    losing_run(true);
    // One day without a firing would prove nothing, since the decision is drawn by chance; 2000
    // quiet days make the rule visible.
    for (int32_t day = 0; day < 2000; ++day) team->owner_daily_review();
    EXPECT_EQ(team->staff[TEAM_STAFF_MANAGER], manager.id) << "the last game was won";

    const int32_t last = team->game_results.get_count() - 1;
    // The result has to be deleted while the list still holds its pointer; after remove_at there
    // would be nothing left to reach it by. With the win gone, a 1-5 loss is the last game again.
    delete team->game_results.get_as<GAME_RESULT>(last);
    team->game_results.remove_at(last);
    league->league_state = 4;
    for (int32_t day = 0; day < 2000; ++day) team->owner_daily_review();
    EXPECT_EQ(team->staff[TEAM_STAFF_MANAGER], manager.id) << "off-season";

    // In the regular season after a loss an unhappy owner fires him sooner or later.
    league->league_state = 2;
    // Checks the precondition first: if the owner were satisfied, the loop below would run out its
    // 5000 days and fail for a misleading reason.
    ASSERT_LT(team->get_owner_satisfaction(), 30);
    for (int32_t day = 0; day < 5000 && team->staff[TEAM_STAFF_MANAGER] != 0; ++day) team->owner_daily_review();
    EXPECT_EQ(team->staff[TEAM_STAFF_MANAGER], 0);
    // Firing the manager also marks the post as vacant, in addition to emptying the slot.
    EXPECT_EQ(team->new_manager_wanted, 1);
}

// The review takes one year off a contract. The scout with 1 year left reaches the end, loses his
// slot and becomes a free agent; the one with 2 years stays with 1.
TEST_F(OWNER, ScoutsAlwaysLeaveWhenTheirContractsRunOut) {
    COACH& scout = hire(TEAM_STAFF_SCOUT_0, 1);
    COACH& kept = hire(TEAM_STAFF_SCOUT_0 + 1, 2);
    team->end_of_season_staff_review();
    EXPECT_EQ(team->staff[TEAM_STAFF_SCOUT_0], 0);
    EXPECT_EQ(scout.free_agent, 1);
    EXPECT_EQ(team->staff[TEAM_STAFF_SCOUT_0 + 1], kept.id);
    EXPECT_EQ(kept.contract_years, 1);
}

TEST_F(OWNER, APlayoffTeamsCoachesAreNotFiredAndNoTotalsJudgeNobody) {
    // Last season's ERA twice the league's: E = 90, a dismissal nine times in ten, unless the team made the
    // playoffs or the league has no totals.
    struct CASE {
        bool playoffs;
        double league_era;
        bool may_fire;
    };
    // The pitching is equally poor in the three cases, 8.0. The first is excused by the playoffs,
    // the second has a league ERA of 0 and so nothing to compare with, and the third is the
    // control that must lead to firings.
    const CASE cases[] = {{true, 4.0, false}, {false, 0.0, false}, {false, 4.0, true}};
    for (const CASE& c : cases) {
        int32_t fired = 0;
        for (int32_t season = 0; season < 40; ++season) {
            ptrarray_delete_all<TEAM_HISTORY>(team->histories());
            last_season(c.playoffs, 8.0, 0.7);
            league->season_pitching_totals.era = c.league_era;
            // With three years on the contract he still has two after the review, so a departure
            // counted here is a dismissal and not an expired contract.
            COACH& coach = hire(TEAM_STAFF_PITCHING_COACH, 3);
            team->end_of_season_staff_review();
            if (team->staff[TEAM_STAFF_PITCHING_COACH] != coach.id) ++fired;
            team->staff[TEAM_STAFF_PITCHING_COACH] = 0;
        }
        // At nine in ten, about 36 of 40 coaches should go; asking for more than 25 leaves ample
        // room for chance. The excused cases allow no firing whatever.
        if (c.may_fire)
            EXPECT_GT(fired, 25) << c.playoffs << " " << c.league_era;
        else
            EXPECT_EQ(fired, 0) << c.playoffs << " " << c.league_era;
    }
}

TEST_F(OWNER, AnAffiliatesManagerIsJudgedOnlyInHisLastYear) {
    // The parent has to be bound before team is pointed at the affiliate on the next line; from
    // then on hire fills the affiliate's slots.
    TEAM& parent = *team;
    team = &world.add_team(league->league_id);
    // The relation is stored on both sides: the affiliate names its parent, and the parent lists
    // the affiliate.
    team->parent_team_id = parent.team_id;
    parent.affiliates[0] = team->team_id;
    int32_t fired = 0;
    for (int32_t season = 0; season < 60; ++season) {
        COACH& manager = hire(TEAM_STAFF_MANAGER, 3);
        team->end_of_season_staff_review();
        if (team->staff[TEAM_STAFF_MANAGER] != manager.id) ++fired;
        // The year is still taken off, 3 to 2, although the manager is not judged; the two steps
        // are independent.
        EXPECT_EQ(manager.contract_years, 2);
        team->staff[TEAM_STAFF_MANAGER] = 0;
    }
    EXPECT_EQ(fired, 0);
}

// The messages of a manager's career, by name; the new reports the scouting director files.
class CAREER_SERVICES final : public record_world::RECORDED_PLAYER_SERVICES {
public:
    // The overrides append to one list in the order they are called, so comparing the whole list
    // checks the sequence of messages as well as their content.
    void send_human_manager_fired_news(TEAM& team, HUMAN_MANAGER&) override {
        calls.push_back("fired news " + std::to_string(team.team_id));
    }
    // Sent while he is still the club's: his letter reaches him before he leaves.
    void send_firing_message(TEAM& team, HUMAN_MANAGER& manager) override {
        // Records the manager's club at the moment of the call. If he had been removed first, the
        // entry would end in "to 0".
        calls.push_back("firing letter " + std::to_string(team.team_id) + " to " +
                        std::to_string(manager.team_id));
    }
    void send_manager_hired_news(TEAM& team, HUMAN_MANAGER&) override {
        calls.push_back("hired news " + std::to_string(team.team_id));
    }
    void send_promotion_letter(HUMAN_MANAGER& manager) override {
        calls.push_back("promotion letter " + std::to_string(manager.team_id));
    }
    // The report is handed over with its ownership and destroyed on return; just the scout's id is
    // kept, and there is no stored report to return.
    SCOUTING_REPORT* add_scouting_report(std::unique_ptr<SCOUTING_REPORT> report) override {
        calls.push_back("report by " + std::to_string(report->scout_id));
        return nullptr;
    }
};

// Puts the human manager Pat Lane in charge of the base fixture's team and records the messages
// about him. The fixture also holds the two name objects, because the manager merely points to
// them.
class CAREER : public OWNER {
protected:
    void SetUp() override {
        // The base has to run first: it creates the world's league and the team that run hands to
        // the manager below.
        OWNER::SetUp();
        // The pending notice lives outside the fixture, so one left by an earlier test would
        // otherwise still be standing here.
        clear_pending_notice();
        first.name = "Pat";
        last.name = "Lane";
        manager = &world.add_human_manager();
        manager->first_name = &first;
        manager->last_name = &last;
        run(*team);
    }
    // Clearing one notice can bring up the next one waiting, as the firing test shows, so the end
    // of a test discards them together.
    void TearDown() override { discard_pending_notices(); }
    // Links club and manager from both sides. The club he had before is not touched; a test that
    // moves him has to reset that club's human_team and human_id itself if it matters.
    void run(TEAM& club) {
        club.human_team = 1;
        club.human_id = manager->id;
        // The third argument is the organisation: the parent's id for an affiliate, the club's own
        // id for a team without a parent.
        manager->join_team(club.team_id, club.league_id, club.parent_team_id != 0 ? club.parent_team_id : club.team_id);
    }
    // Creates a separate minor league for the club, so level 2 gives a league called "Minor 2",
    // the name that later appears in the promotion notice. The slot is the index in the parent's
    // list of affiliates and must differ between affiliates of one parent.
    TEAM& affiliate_of(TEAM& parent, int32_t level, int32_t slot) {
        LEAGUE& minor = world.add_league();
        minor.league_level = level;
        minor.parent_league_id = league->league_id;
        minor.season_year = league->season_year;
        minor.name = ("Minor " + std::to_string(level)).c_str();
        TEAM& club = world.add_team(minor.league_id);
        club.level = level;
        club.parent_team_id = parent.team_id;
        parent.affiliates[slot] = club.team_id;
        return club;
    }
    std::vector<std::string> transactions(const TEAM& club) const {
        return world.lines_of(TXT_TEAM_ALL_TRANSACTIONS, club.team_id);
    }

    CAREER_SERVICES services;
    PERSON_NAME first;
    PERSON_NAME last;
    HUMAN_MANAGER* manager = nullptr;
};

TEST_F(CAREER, TheOwnerFiresTheHumanManager) {
    TEAM& affiliate = affiliate_of(*team, 2, 0);
    struct CASE {
        bool online;
        bool at_affiliate;
        bool notice_pending;
    };
    for (const CASE c : {CASE{true, false, false}, CASE{false, false, false}, CASE{false, true, false},
                         CASE{false, false, true}}) {
        SCOPED_TRACE(std::to_string(c.online) + std::to_string(c.at_affiliate) + std::to_string(c.notice_pending));
        TEAM& club = c.at_affiliate ? affiliate : *team;
        // The cases share one manager, and a firing leaves him retired and without a club, so he
        // is reinstated before each case.
        run(club);
        manager->retired = 0;
        world.calendar.online_league_mode = c.online ? 1 : 0;
        // Log and messages are emptied because the checks below compare them whole; entries from
        // the previous case would break the comparison.
        world.lines.clear();
        services.calls.clear();
        clear_pending_notice();
        if (c.notice_pending) post_pending_notice("An earlier notice", 0, 0);
        club.new_manager_wanted = club.new_general_manager_wanted = 0;
        // Arbitrary nonzero marks: after a firing both must read 0, while in an online league the
        // 11 must survive.
        club.num_pitchers = 11;
        club.strategy[0][0].stealing = 7;
        // Fetched before the firing, while club and season are at hand, because the same record
        // must afterwards carry the fired mark. Two cases use the same club and year, hence the
        // reset of the mark below.
        TEAM_HISTORY* season = manager->get_team_history(club.team_id, league->season_year, true);
        ASSERT_NE(season, nullptr);
        season->fired = 0;

        club.fire_human_manager();
        // In an online league the call changes nothing: he keeps the club, and neither a notice
        // nor a transaction appears.
        if (c.online) {
            EXPECT_EQ(club.human_team, 1);
            EXPECT_EQ(club.human_id, manager->id);
            EXPECT_EQ(manager->team_id, club.team_id);
            EXPECT_EQ(club.num_pitchers, 11);
            EXPECT_FALSE(is_notice_pending());
            EXPECT_TRUE(transactions(club).empty());
            continue;
        }
        EXPECT_EQ(transactions(club), std::vector<std::string>{"Fired General Manager Pat Lane."});
        EXPECT_EQ(services.calls, (std::vector<std::string>{"fired news " + std::to_string(club.team_id),
                                                            "firing letter " + std::to_string(club.team_id) +
                                                                " to " + std::to_string(club.team_id)}));
        EXPECT_EQ(club.human_team, 0);
        EXPECT_EQ(club.human_id, 0);
        EXPECT_EQ(club.num_pitchers, 0);
        EXPECT_EQ(club.strategy[0][0].stealing, 0);
        // The vacancy depends on the club: an affiliate now looks for a field manager, a team
        // without a parent for a general manager. The log line says "General Manager" in both
        // cases.
        EXPECT_EQ(c.at_affiliate ? club.new_manager_wanted : club.new_general_manager_wanted, 1);
        EXPECT_EQ(c.at_affiliate ? club.new_general_manager_wanted : club.new_manager_wanted, 0);
        EXPECT_EQ(manager->team_id, 0);
        EXPECT_EQ(manager->last_team_id, club.team_id);
        EXPECT_EQ(manager->retired, 1);
        EXPECT_EQ(season->fired, 1);
        // The simulation stops with the announcement; when it is stopping already, the announcement comes
        // once the earlier notice was seen.
        ASSERT_TRUE(is_notice_pending());
        if (c.notice_pending) {
            EXPECT_EQ(pending_notice().text, "An earlier notice");
            clear_pending_notice();
            ASSERT_TRUE(is_notice_pending());
        }
        EXPECT_EQ(pending_notice().reason, STOP_REASON_MANAGER_FIRED);
        EXPECT_EQ(pending_notice().text,
                  std::string(club.name.c_str()) + " Owls has just announced the firing of Pat Lane.");
    }
}

TEST_F(CAREER, ATakeoverQuietlyFiresTheComputersStaffAndScoutsEveryone) {
    TEAM& affiliate = affiliate_of(*team, 2, 0);
    // Undoes the appointment made in SetUp, so that he begins the takeover without a club.
    team->human_team = 0;
    team->human_id = 0;
    manager->make_free_agent();
    const auto hire_at = [&](TEAM& club, int32_t slot) {
        COACH& coach = hire(slot, 2);
        // hire puts the coach into the slot of *team, so he is moved from there. The slot is
        // cleared before the new one is set; in the other order the scouting director, whose club
        // is *team itself, would be wiped out again.
        team->staff[slot] = 0;
        coach.team_id = club.team_id;
        club.staff[slot] = coach.id;
        return &coach;
    };
    COACH* general_manager = hire_at(affiliate, TEAM_STAFF_GENERAL_MANAGER);
    COACH* field_manager = hire_at(affiliate, TEAM_STAFF_MANAGER);
    // The director works for the parent, not for the affiliate being taken over, so the reports
    // must come from the organisation's staff.
    COACH* director = hire_at(*team, TEAM_STAFF_HEAD_SCOUT);
    // A coach with offers from the affiliate and from another club.
    COACH& wanted = world.add_coach();
    TEAM& stranger = world.add_team(league->league_id);
    for (const int32_t from : {affiliate.team_id, stranger.team_id}) {
        auto* offer = new COACH_CONTRACT;
        offer->team_id = from;
        offer->organization_id = from == affiliate.team_id ? team->team_id : from;
        wanted.contract_offers.add(offer);
    }
    world.add_player();
    // Two of the three players are not deleted, which is why exactly two reports are expected at
    // the end.
    world.add_player().deleted = 1;
    PLAYER& free_agent = world.add_player();
    // A free agent the computer made an offer for the club he takes over, not answered yet, one it made
    // before that he answered, and one of another club.
    std::vector<std::unique_ptr<CONTRACT_OFFER>> offers;
    const auto offer_from = [&](int32_t team_id, bool answered) {
        // The vector owns the offers and the player's list just points to them. That lets the test
        // read a withdrawn offer after it has left the list.
        offers.push_back(std::make_unique<CONTRACT_OFFER>());
        CONTRACT_OFFER* offer = offers.back().get();
        // Ids start at 1, since a best_contract_offer_id of 0 stands for no offer.
        offer->offer_id = static_cast<int32_t>(offers.size());
        offer->contract_team_id = team_id;
        offer->is_submitted = 1;
        offer->is_answered = answered ? 1 : 0;
        free_agent.club().contract_offers.offers.add(offer);
        return offer;
    };
    CONTRACT_OFFER* open_offer = offer_from(affiliate.team_id, false);
    CONTRACT_OFFER* answered_offer = offer_from(affiliate.team_id, true);
    CONTRACT_OFFER* other_offer = offer_from(stranger.team_id, false);
    free_agent.club().contract_offers.best_contract_offer_id = open_offer->offer_id;

    manager->take_over_team(affiliate);
    // The open offer is taken back, the player unhurt (no broken-off talks); the others stay.
    const PTRARRAY& held = free_agent.club().contract_offers.offers;
    ASSERT_EQ(held.get_count(), 2);
    EXPECT_EQ(held.get_as<CONTRACT_OFFER>(0), answered_offer);
    EXPECT_EQ(held.get_as<CONTRACT_OFFER>(1), other_offer);
    EXPECT_EQ(open_offer->is_void, 1);
    EXPECT_EQ(open_offer->answer_code, 0);
    EXPECT_EQ(free_agent.club().contract_offers.best_contract_offer_id, 0);
    EXPECT_EQ(other_offer->is_void, 0);
    // The list has to let go of the offers before the local vector destroys them, or the player
    // would be left with dangling pointers.
    free_agent.club().contract_offers.offers.remove_all();
    for (const COACH* coach : {general_manager, field_manager}) {
        EXPECT_EQ(coach->free_agent, 1) << coach->id;
        EXPECT_EQ(coach->team_id, 0) << coach->id;
    }
    EXPECT_EQ(affiliate.staff[TEAM_STAFF_GENERAL_MANAGER], 0);
    EXPECT_EQ(affiliate.staff[TEAM_STAFF_MANAGER], 0);
    EXPECT_TRUE(transactions(affiliate).empty());
    EXPECT_EQ(affiliate.human_team, 1);
    EXPECT_EQ(affiliate.human_id, manager->id);
    EXPECT_EQ(manager->team_id, affiliate.team_id);
    EXPECT_EQ(manager->organization_id, team->team_id);
    EXPECT_EQ(manager->league_id, affiliate.league_id);
    EXPECT_EQ(manager->free_agent, 0);
    // This mark is one of the protections against dismissal tried in the next test.
    EXPECT_EQ(manager->joined_team_today, 1);
    ASSERT_EQ(wanted.contract_offers.get_count(), 1);
    EXPECT_EQ(wanted.contract_offers.get_as<COACH_CONTRACT>(0)->team_id, stranger.team_id);
    // The arrival news, then the organisation's scouting director files a report on every player.
    const std::string report = "report by " + std::to_string(director->id);
    // The list holds no firing news or letter for the two coaches who were dismissed.
    EXPECT_EQ(services.calls,
              (std::vector<std::string>{"hired news " + std::to_string(affiliate.team_id), report, report}));
}

TEST_F(CAREER, ALosingRunCostsTheHumanManagerHisJobUnlessHeIsProtected) {
    losing_run(false);
    ASSERT_LT(team->get_owner_satisfaction(), 30);
    enum BLOCK { NONE, CANNOT_BE_FIRED, JOINED_TODAY, ON_VACATION, ONLINE };
    // NONE comes last because it ends with him out of the job; the four protected cases before it
    // need him still in place.
    for (const BLOCK block : {CANNOT_BE_FIRED, JOINED_TODAY, ON_VACATION, ONLINE, NONE}) {
        SCOPED_TRACE(block);
        // Each flag is written for every case, so the protection of the previous case is lifted
        // and a single one is in force at a time.
        manager->cannot_be_fired = block == CANNOT_BE_FIRED ? 1 : 0;
        manager->joined_team_today = block == JOINED_TODAY ? 1 : 0;
        manager->on_vacation = block == ON_VACATION ? 1 : 0;
        world.calendar.online_league_mode = block == ONLINE ? 1 : 0;
        for (int32_t day = 0; day < 3000 && team->human_team != 0; ++day) team->owner_daily_review();
        EXPECT_EQ(team->human_team, block == NONE ? 0 : 1);
    }
    EXPECT_EQ(pending_notice().reason, STOP_REASON_MANAGER_FIRED);
}

TEST_F(CAREER, AtTheSeasonsEndPoorGoodwillMayCostTheJob) {
    losing_run(false);
    for (const bool protected_manager : {true, false}) {
        int32_t fired = 0;
        for (int32_t season = 0; season < 40; ++season) {
            // A firing in the previous season leaves the club without a human manager, so he is
            // put back before the next review.
            run(*team);
            manager->owner_goodwill = -20;
            manager->cannot_be_fired = protected_manager ? 1 : 0;
            clear_pending_notice();
            team->end_of_season_staff_review();
            if (team->human_team == 0) ++fired;
        }
        // The poor goodwill is the same in both rounds. Protected, he survives 40 reviews;
        // unprotected, he must lose the job in more than half of them.
        if (protected_manager)
            EXPECT_EQ(fired, 0);
        else
            EXPECT_GT(fired, 20);
    }
}

TEST_F(CAREER, AHumanAffiliateManagerMovesUpWhenTheNextTeamIsFree) {
    TEAM& triple_a = affiliate_of(*team, 2, 0);
    TEAM& double_a = affiliate_of(*team, 3, 1);
    // SetUp placed him at the parent; that club is released so that he runs just the affiliate.
    team->human_team = 0;
    team->human_id = 0;
    // Rules out a dismissal at the review, so that a case without promotion ends with him still at
    // the lower club.
    manager->cannot_be_fired = 1;
    struct CASE {
        bool won_title;
        bool next_team_human;
        bool online;
        bool promoted;
    };
    // The first three cases each lack one condition: the next team is taken, the league is online,
    // or there was no title. The promotion stands last because it moves him to the higher club.
    for (const CASE c : {CASE{true, true, false, false}, CASE{true, false, true, false}, CASE{false, false, false, false},
                         CASE{true, false, false, true}}) {
        SCOPED_TRACE(std::to_string(c.won_title) + std::to_string(c.next_team_human) + std::to_string(c.online));
        run(double_a);
        triple_a.human_team = c.next_team_human ? 1 : 0;
        world.calendar.online_league_mode = c.online ? 1 : 0;
        ptrarray_delete_all<TEAM_HISTORY>(double_a.histories());
        auto* history = new TEAM_HISTORY;
        history->made_playoffs = history->won_playoffs = c.won_title ? 1 : 0;
        double_a.histories().add(history);
        double_a.finances.owner_expectation = 4;
        services.calls.clear();
        clear_pending_notice();
        double_a.end_of_season_staff_review();
        EXPECT_EQ(manager->team_id, c.promoted ? triple_a.team_id : double_a.team_id);
        EXPECT_EQ(double_a.human_team, c.promoted ? 0 : 1);
        if (!c.promoted) continue;
        EXPECT_EQ(triple_a.human_id, manager->id);
        EXPECT_EQ(pending_notice().text, "Congratulations!\nYou have been promoted, you now manage the " +
                                             std::string(triple_a.name.c_str()) + " Owls in the Minor 2!");
        // The letter records the new club's id, so he has already moved when it is sent, the
        // reverse of the firing letter, which goes out before he leaves.
        EXPECT_EQ(services.calls.back(), "promotion letter " + std::to_string(triple_a.team_id));
    }
}

}  // namespace
