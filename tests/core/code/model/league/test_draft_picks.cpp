// Tests of a draft run pick by pick: who is in the pool, the pick order at
// random, by record and with traded and added picks, the numbering of picks
// in serpentine and supplemental rounds, their texts and logs, passes and
// skipped picks, and the end of a first-year player draft.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "model/league/division.h"
#include "model/league/league_codes.h"
#include "model/league/league_records.h"
#include "model/league/draft.h"
#include "model/league/league.h"
#include "model/league/sub_league.h"
#include "model/player/player.h"
#include "model/team/team.h"
#include "model/world/school.h"
#include "model/world/text_log_services.h"
#include "model/team/team_history.h"
#include "model/world/world.h"
#include "record_world.h"
#include "zirk/game_random.h"

namespace {

using record_world::RECORD_WORLD;

// A major league of a number of teams in one division, on its draft day,
// 1 June 2010, and its two drafts with one round by default.
class DraftRun : public ::testing::Test {
protected:
    void make_league(int32_t teams) {
        league = &world.add_league();
        league->league_level = 1;
        league->season_year = 2010;
        league->nation_id = 1;
        league->draft_date.set_date(6, 2010, 1);
        world.calendar.current_date.set_date(6, 2010, 1);
        auto* sub_league = new SUB_LEAGUE(1, "Only");
        division = new DIVISION(1, "Only");
        sub_league->divisions.add(division);
        league->sub_leagues.add(sub_league);
        for (int32_t i = 0; i < teams; ++i) ids.push_back(add_team(*league, *division).team_id);
        for (DRAFT* draft : {&league->draft, &league->amateur_draft}) {
            draft->league_id = league->league_id;
            draft->rounds = 1;
        }
        league->draft.draft_type = DRAFT_INAUGURAL;
        league->amateur_draft.draft_type = DRAFT_FIRST_YEAR_PLAYER;
    }
    TEAM& add_team(LEAGUE& owner, DIVISION& slots) {
        TEAM& added = world.add_team(owner.league_id);
        added.nation_id = 1;
        slots.add_team_id(added.team_id);
        return added;
    }
    TEAM& team(int32_t id) { return *world.team(id); }
    // A free prospect of this league's draft.
    PLAYER& prospect(int32_t age, int16_t talent = 100) {
        PLAYER& player = world.add_player();
        player.age = static_cast<int16_t>(age);
        player.nation_id = 1;
        player.position = 6;
        player.draft_eligible = 1;
        player.draft_league_id = league->league_id;
        player.values.talent_value = talent;
        player.values.career_value = talent;
        player.values.overall_value = talent;
        return player;
    }
    static bool in_pool(const DRAFT& draft, const PLAYER& player) {
        for (int32_t i = 0; i < draft.pool.get_count(); ++i)
            if (draft.pool.get(i) == &player) return true;
        return false;
    }
    // The teams of a round in pick order.
    static std::vector<int32_t> round_order(const DRAFT& draft, int32_t round) {
        std::vector<int32_t> order;
        for (int32_t pick = 1; const DRAFT_PICK* record = draft.find_pick(pick, round); ++pick)
            order.push_back(record->team_id);
        return order;
    }

    RECORD_WORLD world;
    LEAGUE* league = nullptr;
    DIVISION* division = nullptr;
    std::vector<int32_t> ids;
};

TEST_F(DraftRun, ThePoolTakesEligibleProspectsAndFeederPlayersByAge) {
    make_league(2);
    LEAGUE& colleges = world.add_league();
    colleges.league_level = 9;
    colleges.feeding_league_id = static_cast<int16_t>(league->league_id);
    const auto born = [](PLAYER& p, int32_t years_before_the_draft, int32_t league_id, int32_t last_league_id) {
        p.draft_eligible = 0;
        p.draft_league_id = 0;
        p.date_of_birth.set_date(5, 2010 - years_before_the_draft, 1);  // a birthday just before the draft
        p.league_id = league_id;
        p.last_league_id = last_league_id;
    };
    const int32_t college = colleges.league_id;
    const struct {
        const char* what;
        int32_t age;
        int32_t feeder_years;  // 0: a free prospect
        int32_t league_id, last_league_id;
        int32_t draft_league_id;
        int32_t team_id;
        uint8_t retired, hidden, negotiating;
        bool in_pool;
    } cases[] = {
        {"a free prospect", 20, 0, 0, 0, 1, 0, 0, 0, 0, true},
        {"a free prospect of no league's draft", 20, 0, 0, 0, 0, 0, 0, 0, 0, true},
        {"a prospect of another league's draft", 20, 0, 0, 0, 2, 0, 0, 0, 0, false},
        {"a prospect on a team", 20, 0, 0, 0, 1, 1, 0, 0, 0, false},
        {"a retired prospect", 20, 0, 0, 0, 1, 0, 1, 0, 0, false},
        {"a hidden prospect", 20, 0, 0, 0, 1, 0, 0, 1, 0, false},
        {"a pick in negotiations", 20, 0, 0, 0, 1, 0, 0, 0, 1, false},
        {"a prospect over the league's age limit", 31, 0, 0, 0, 1, 0, 0, 0, 0, false},
        {"a college player of 21", 21, 21, college, 0, 0, 0, 0, 0, 0, false},
        {"a college player of 22", 22, 22, college, 0, 0, 0, 0, 0, 0, true},
        {"a former college player of 22", 22, 22, 0, college, 0, 0, 0, 0, 0, true},
        {"a former college player of 23", 23, 23, 0, college, 0, 0, 0, 0, 0, false},
    };
    league->age_maximum = 30;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        PLAYER& p = prospect(c.age);
        if (c.feeder_years != 0) born(p, c.feeder_years, c.league_id, c.last_league_id);
        else p.draft_league_id = c.draft_league_id;
        p.team_id = c.team_id;
        p.retired = c.retired;
        p.hidden = c.hidden;
        p.unsigned_draft_pick = c.negotiating;
        league->amateur_draft.collect_draft_pool();
        EXPECT_EQ(in_pool(league->amateur_draft, p), c.in_pool);
        p.deleted = 1;  // out of the next case's pool
    }
}

TEST_F(DraftRun, AnExpansionPoolHoldsTheLeaguesUnprotectedOrganisationPlayers) {
    make_league(2);
    LEAGUE& other = world.add_league();
    TEAM& foreign_team = world.add_team(other.league_id);
    DRAFT& draft = league->draft;
    draft.draft_type = DRAFT_EXPANSION;
    // A new club of the expansion: its players (one just taken among them) are not offered.
    TEAM& new_club = add_team(*league, *division);
    new_club.expansion_team = 1;
    const struct {
        const char* what;
        int32_t organisation;
        uint8_t is_protected;
        bool in_pool;
    } cases[] = {
        {"a player of a league team", ids[0], 0, true},
        {"a protected player", ids[0], 1, false},
        {"a free agent", 0, 0, false},
        {"a player of another league's team", foreign_team.team_id, 0, false},
        {"a player of a new expansion club", new_club.team_id, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        PLAYER& p = prospect(25);
        p.draft_eligible = 0;
        p.organization_id = c.organisation;
        p.team_id = c.organisation;
        p.league_id = c.organisation != 0 ? world.team(c.organisation)->league_id : 0;
        p.draft_protected = c.is_protected;
        draft.collect_draft_pool();
        EXPECT_EQ(in_pool(draft, p), c.in_pool);
    }
}

TEST_F(DraftRun, TheOrderAtRandomByRecordAndWithTradedAndAddedPicks) {
    make_league(10);
    DRAFT& draft = league->amateur_draft;
    draft.rounds = 2;
    // Before any game and without an order the order by record is the random one.
    zirk_srand(7);
    draft.make_draft_order_by_record();
    const std::vector<int32_t> first = round_order(draft, 1);
    zirk_srand(7);
    draft.make_random_draft_order();
    EXPECT_EQ(round_order(draft, 1), first);
    EXPECT_EQ(round_order(draft, 2), first);
    EXPECT_EQ(std::set<int32_t>(first.begin(), first.end()), std::set<int32_t>(ids.begin(), ids.end()));
    EXPECT_NE(first, ids);  // drawn, not the league's order

    // By record, worst first; equal records keep the league's order.
    const double pcts[] = {0.600, 0.400, 0.500, 0.400, 0.700, 0.450, 0.550, 0.650, 0.350, 0.480};
    for (size_t i = 0; i < ids.size(); ++i) team(ids[i]).pct = pcts[i];
    draft.make_draft_order_by_record();
    EXPECT_EQ(round_order(draft, 1),
              (std::vector<int32_t>{ids[8], ids[1], ids[3], ids[5], ids[9], ids[2], ids[6], ids[0], ids[7], ids[4]}));

    // Two traded picks of one team in a round: the first moves its pick, the second finds none.
    const std::vector<int32_t> before = round_order(draft, 2);
    draft.add_traded_pick(before[2], before[5], 2, 1);
    draft.add_traded_pick(before[2], before[7], 2, 1);
    // An added pick (round 2, pick 3) makes round 2 run to pick 11.
    draft.add_added_pick(2, 3, before[0]);
    draft.apply_traded_picks(true);
    std::vector<int32_t> expected = before;
    expected[2] = before[5];
    expected.insert(expected.begin() + 2, before[0]);
    EXPECT_EQ(round_order(draft, 2), expected);
    EXPECT_EQ(draft.traded_picks.get_count(), 0);
    EXPECT_EQ(draft.added_picks.get_count(), 0);

    // A league without teams keeps its order.
    LEAGUE& empty = world.add_league();
    DRAFT& untouched = empty.amateur_draft;
    untouched.league_id = empty.league_id;
    untouched.rounds = 1;
    untouched.add_pick(1, 1, ids[0]);
    untouched.make_random_draft_order();
    untouched.make_draft_order_by_record();
    EXPECT_EQ(round_order(untouched, 1), std::vector<int32_t>{ids[0]});
}

// Once this year's first-year player draft is over the order built is next year's: the season being played
// ranks the clubs, not last season's record. An expansion draft orders the new clubs alone.
TEST_F(DraftRun, TheOrderAfterThisYearsDraftAndAnExpansionDraftsOrder) {
    make_league(3);
    DRAFT& draft = league->amateur_draft;
    const double last_season[] = {0.300, 0.500, 0.700};
    const double this_season[] = {0.600, 0.500, 0.400};
    for (size_t i = 0; i < ids.size(); ++i) {
        auto* history = new TEAM_HISTORY();
        history->pct = last_season[i];
        team(ids[i]).histories.add(history);
        team(ids[i]).pct = this_season[i];
    }
    const std::vector<int32_t> by_last_season = {ids[0], ids[1], ids[2]};
    draft.make_draft_order_by_record();
    EXPECT_EQ(round_order(draft, 1), by_last_season);
    world.calendar.add_league_event(world.calendar.current_date, EVENT_FIRST_YEAR_DRAFT, league->league_id, "Draft");
    draft.make_draft_order_by_record();
    EXPECT_EQ(round_order(draft, 1), by_last_season) << "the draft is not over yet";
    world.calendar.mark_league_event_over(league->league_id, EVENT_FIRST_YEAR_DRAFT);
    draft.make_draft_order_by_record();
    EXPECT_EQ(round_order(draft, 1), (std::vector<int32_t>{ids[2], ids[1], ids[0]}));

    TEAM& first_new = add_team(*league, *division);
    TEAM& second_new = add_team(*league, *division);
    first_new.expansion_team = second_new.expansion_team = 1;
    first_new.pct = 0.2;
    second_new.pct = 0.1;
    DRAFT& expansion = league->draft;
    expansion.draft_type = DRAFT_EXPANSION;
    expansion.make_draft_order_by_record();
    EXPECT_EQ(round_order(expansion, 1), (std::vector<int32_t>{second_new.team_id, first_new.team_id}));
}

TEST_F(DraftRun, TheFirstHalfOfRoundOneIsProtected) {
    make_league(31);
    DRAFT& draft = league->amateur_draft;
    league->next_draft_type = DRAFT_FIRST_YEAR_PLAYER;
    for (size_t i = 0; i < ids.size(); ++i) team(ids[i]).pct = 0.300 + 0.010 * static_cast<double>(i);
    // The order is rebuilt by record: team i picks (i + 1)th.
    EXPECT_FALSE(draft.can_give_up_pick(1, ids[0]));
    EXPECT_FALSE(draft.can_give_up_pick(1, ids[14]));
    EXPECT_TRUE(draft.can_give_up_pick(1, ids[15]));
    EXPECT_TRUE(draft.can_give_up_pick(1, ids[30]));
    EXPECT_FALSE(draft.can_give_up_pick(2, ids[30]));  // beyond the draft's one round
}

TEST_F(DraftRun, PicksAreNumberedThroughSerpentineAndSupplementalRounds) {
    make_league(10);
    // Serpentine inaugural draft: round 2 begins with the team that picked 10th, shown as pick 1.
    DRAFT& inaugural = league->draft;
    inaugural.draft_mode = DRAFT_SERPENTINE;
    inaugural.rounds = 2;
    zirk_srand(3);
    inaugural.make_random_draft_order();
    const std::vector<int32_t> order = round_order(inaugural, 1);
    // Every position from catcher to right field, so that no team's first
    // players exclude each other by position.
    for (int32_t i = 0; i < 40; ++i) prospect(22, static_cast<int16_t>(100 + i)).position = 2 + i % 8;
    inaugural.collect_draft_pool();
    for (int32_t i = 0; i < 10; ++i) inaugural.make_automatic_pick();
    EXPECT_EQ(inaugural.current_round, 2);
    EXPECT_EQ(inaugural.get_team_on_the_clock(), order[9]);
    EXPECT_EQ(inaugural.get_display_pick(), 1);
    EXPECT_EQ(inaugural.get_overall_pick(), 11);
    inaugural.make_automatic_pick();
    EXPECT_EQ(inaugural.get_team_on_the_clock(), order[8]);
    EXPECT_EQ(world.player(inaugural.last_pick_player_id)->draft_overall_pick, 11);

    // First-year draft with 3 supplemental picks: round 2, pick 1 is the 14th overall.
    DRAFT& amateur = league->amateur_draft;
    amateur.rounds = 2;
    amateur.make_random_draft_order();
    for (int32_t i = 0; i < 3; ++i) amateur.add_supplemental_pick(ids[static_cast<size_t>(i)], 10 - i);
    amateur.collect_draft_pool();
    for (int32_t i = 0; i < 13; ++i) amateur.make_automatic_pick();
    EXPECT_EQ(amateur.in_supplemental_round, 0);
    EXPECT_EQ(amateur.current_round, 2);
    EXPECT_EQ(amateur.get_overall_pick(), 14);
    int32_t supplemental_lines = 0;
    for (const std::string& line : world.lines_of(TXT_LEAGUE_DRAFT_LOG, league->league_id))
        supplemental_lines += line.find("Round 1 (Supplemental Round), Pick ") == 0;
    EXPECT_EQ(supplemental_lines, 3);
}

TEST_F(DraftRun, APickWritesItsTextsAndTheDraftEndsWithItsPoolSettled) {
    make_league(10);
    DRAFT& draft = league->amateur_draft;
    draft.make_random_draft_order();
    const std::vector<int32_t> order = round_order(draft, 1);
    auto* school = new SCHOOL;
    school->school_id = 1;
    school->name = "Lakeside College";
    world.calendar.schools.add(school);
    std::vector<PLAYER*> college;
    for (int32_t i = 0; i < 12; ++i) {
        PLAYER& p = prospect(22, static_cast<int16_t>(500 - i));
        p.college = 1;
        p.school_id = 1;
        college.push_back(&p);
    }
    draft.collect_draft_pool();
    for (int32_t i = 0; i < 4; ++i) draft.make_automatic_pick();
    const PLAYER& fifth = *college[4];
    draft.make_automatic_pick();
    ASSERT_EQ(draft.last_pick_player_id, fifth.id);
    const auto history = world.lines_of(TXT_PLAYER_HISTORY, fifth.id);
    ASSERT_FALSE(history.empty());
    const TEAM& drafter = team(order[4]);
    EXPECT_EQ(history.back(), "Drafted in the 2010 first-year player draft (Round 1, Pick 5, 5th overall pick) by the <" +
                                  std::string(drafter.name.c_str()) + " Owls:team#" + std::to_string(drafter.team_id) +
                                  ">, out of college (Lakeside College).");
    EXPECT_EQ(fifth.draft_round, 1);
    EXPECT_EQ(fifth.draft_pick, 5);
    EXPECT_EQ(fifth.draft_overall_pick, 5);
    EXPECT_EQ(fifth.draft_team_id, drafter.team_id);

    // The last pick ends the draft: the undrafted college players become free agents.
    while (draft.finished == 0) draft.make_automatic_pick();
    EXPECT_EQ(world.lines_of(TXT_LEAGUE_DRAFT_LOG, league->league_id).size(), 10u);
    for (PLAYER* p : {college[10], college[11]}) {
        EXPECT_EQ(p->draft_eligible, 0);
        EXPECT_EQ(p->free_agent, 1);
        EXPECT_EQ(world.lines_of(TXT_PLAYER_HISTORY, p->id).back(), "Went undrafted and became a free agent.");
    }
    EXPECT_EQ(draft.pool.get_count(), 0);
}

// A draft whose pool runs dry ends before its last round.
TEST_F(DraftRun, AnEmptyPoolEndsTheDraft) {
    make_league(2);
    DRAFT& draft = league->amateur_draft;
    draft.rounds = 3;
    draft.make_random_draft_order();
    PLAYER& first = prospect(22, 300);
    PLAYER& second = prospect(22, 200);
    second.position = 2;
    draft.collect_draft_pool();
    draft.make_automatic_pick();
    EXPECT_EQ(draft.finished, 0);
    draft.make_automatic_pick();
    EXPECT_EQ(draft.finished, 1);
    EXPECT_EQ(draft.current_round, 2);
    EXPECT_NE(first.draft_team_id, 0);
    EXPECT_NE(second.draft_team_id, 0);
    EXPECT_EQ(world.lines_of(TXT_LEAGUE_DRAFT_LOG, league->league_id).size(), 2u);
}

// A pick that names no team is skipped and the loop ends; a computer team
// without affiliates at its roster and reserve limit passes.
TEST_F(DraftRun, PicksWithoutATeamAreSkippedAndFullRostersPass) {
    make_league(2);
    league->rules_active_roster_limit = 1;
    league->rules_reserve_roster_limit = 1;
    DRAFT& draft = league->draft;
    draft.rounds = 2;
    draft.draft_mode = DRAFT_STRAIGHT;
    const int32_t gone = world.add_empty_team_slot();
    draft.add_pick(1, 1, gone);
    draft.add_pick(1, 2, ids[0]);
    draft.add_pick(2, 1, ids[1]);
    draft.current_round = 1;
    draft.current_pick = 1;
    // ids[1] already holds roster + reserve players.
    for (int32_t i = 0; i < 2; ++i) {
        PLAYER& p = prospect(25);
        p.draft_eligible = 0;
        p.position = 2;  // not the prospects' position
        team(ids[1]).roster[i] = p.id;
    }
    PLAYER& a = prospect(22, 300);
    PLAYER& b = prospect(22, 200);
    draft.run_to_end();
    EXPECT_EQ(draft.finished, 1);
    const auto log = world.lines_of(TXT_LEAGUE_DRAFT_LOG, league->league_id);
    ASSERT_EQ(log.size(), 3u);
    EXPECT_EQ(log[0], "Round 1, Pick 1 - no team: pick skipped");
    EXPECT_NE(log[1].find(" - <" + std::string(team(ids[0]).name.c_str())), std::string::npos);
    EXPECT_EQ(log[2].substr(log[2].size() - 30), "No Pick, roster limit reached!");
    EXPECT_EQ(a.draft_team_id, ids[0]);
    EXPECT_EQ(b.draft_team_id, 0);
}

// A first-year draft with bonus negotiations: a pick with a demand is
// negotiated at no less than the slot bonus and a signing deadline follows 60
// days later; a draft-list entry waits for its round; an undrafted
// high-school player joins a college team.
TEST_F(DraftRun, AFirstYearDraftWithNegotiationsListsAndFeederLeagues) {
    make_league(2);
    league->rules_financials = 1;
    league->advanced_draftee_signing = 1;
    league->slot_bonus_baseline = 1500000;
    league->money_round_step = 10000;
    DRAFT& draft = league->amateur_draft;
    draft.rounds = 2;
    draft.draft_mode = DRAFT_STRAIGHT;
    draft.add_pick(1, 1, ids[0]);
    draft.add_pick(1, 2, ids[1]);
    draft.add_pick(2, 1, ids[0]);
    draft.add_pick(2, 2, ids[1]);
    draft.current_round = 1;
    draft.current_pick = 1;
    // A college league and a high-school league feed this league's draft.
    LEAGUE& colleges = world.add_league();
    colleges.league_level = 9;
    colleges.feeding_league_id = static_cast<int16_t>(league->league_id);
    auto* college_sub_league = new SUB_LEAGUE(1, "Colleges");
    auto* college_division = new DIVISION(1, "Colleges");
    college_sub_league->divisions.add(college_division);
    colleges.sub_leagues.add(college_sub_league);
    TEAM& college = add_team(colleges, *college_division);
    LEAGUE& schools = world.add_league();
    schools.league_level = 10;
    schools.feeding_league_id = static_cast<int16_t>(league->league_id);
    TEAM& school = world.add_team(schools.league_id);

    std::vector<PLAYER*> best;
    for (int32_t i = 0; i < 3; ++i) {
        PLAYER& p = prospect(21, static_cast<int16_t>(900 - i));
        p.position = 2 + i;
        p.college = 1;
        p.bonus_demand = 1000;  // far below the slot: always affordable
        best.push_back(&p);
    }
    PLAYER& listed = prospect(21, 10);  // the weakest, on team 1's list for round 2
    listed.position = 7;
    auto* entry = new DRAFT_LIST;
    entry->player_id = listed.id;
    entry->list_number = 2;
    entry->rank = 1;
    team(ids[0]).draft_lists.add(entry);
    PLAYER& high_schooler = prospect(19, 1);
    high_schooler.position = 8;
    high_schooler.draft_eligible = 0;
    high_schooler.draft_league_id = 0;
    high_schooler.date_of_birth.set_date(5, 1991, 1);
    high_schooler.league_id = schools.league_id;
    high_schooler.team_id = school.team_id;
    high_schooler.organization_id = school.team_id;
    school.roster[0] = high_schooler.id;

    draft.collect_draft_pool();
    ASSERT_TRUE(in_pool(draft, high_schooler));
    draft.make_automatic_pick();
    draft.make_automatic_pick();
    EXPECT_EQ(best[0]->draft_team_id, ids[0]);  // the list waits for round 2
    EXPECT_EQ(best[1]->draft_team_id, ids[1]);
    draft.make_automatic_pick();
    EXPECT_EQ(listed.draft_team_id, ids[0]);
    EXPECT_EQ(listed.draft_round, 2);
    draft.make_automatic_pick();
    EXPECT_EQ(best[2]->draft_round, 2);
    EXPECT_EQ(best[2]->unsigned_draft_pick, 1);
    EXPECT_GE(best[2]->bonus_demand, league->get_draft_slot_bonus(2, 2));
    EXPECT_GT(best[2]->bonus_demand, 1000);
    const std::vector<int32_t>& unsigned_picks = team(ids[1]).unsigned_draft_picks;
    EXPECT_NE(std::find(unsigned_picks.begin(), unsigned_picks.end(), best[2]->id), unsigned_picks.end());

    ASSERT_EQ(draft.finished, 1);
    const LEAGUE_EVENT* deadline = world.calendar.find_league_event(league->league_id, 26);
    ASSERT_NE(deadline, nullptr);
    CALENDAR_DATE expected = world.calendar.current_date;
    expected.add_days(60);
    EXPECT_EQ(CALENDAR_DATE::get_days_difference(expected, deadline->start_date), 0);
    EXPECT_STREQ(deadline->name.c_str(), "Draft Pick Signing Deadline");
    EXPECT_EQ(league->draft_signing_deadline_pending, 1);
    // The undrafted high-school player has joined the college team.
    EXPECT_EQ(high_schooler.team_id, college.team_id);
    EXPECT_EQ(high_schooler.draft_eligible, 0);
    EXPECT_EQ(world.lines_of(TXT_PLAYER_HISTORY, high_schooler.id).back(),
              "Went undrafted and joined the " + std::string(college.name.c_str()) + ".");
}

// A listed player who is taken takes the entries linked behind him off the
// list with him; an entry whose player is gone loses its link.
TEST(DraftList, ATakenPlayerTakesHisLinkedEntriesOffTheList) {
    TEAM team;
    PLAYER first;
    PLAYER linked;
    PLAYER after;
    first.id = 11;
    linked.id = 12;
    after.id = 13;
    PTRARRAY pool{0, 0};
    pool.add(&first);
    pool.add(&linked);
    pool.add(&after);
    const struct {
        int32_t player_id;
        int32_t rank;
        uint8_t flag;
    } entries[] = {{99, 1, 1}, {11, 2, 1}, {12, 3, 0}, {13, 4, 0}};
    for (const auto& e : entries) {
        auto* entry = new DRAFT_LIST;
        entry->player_id = e.player_id;
        entry->list_number = 1;
        entry->rank = e.rank;
        entry->flag = e.flag;
        team.draft_lists.add(entry);
    }
    EXPECT_EQ(take_draft_list_player(team, 1, pool), &first);
    std::vector<int32_t> left;
    for (int32_t i = 0; i < team.draft_lists.get_count(); ++i)
        left.push_back(team.draft_lists.get_as<DRAFT_LIST>(i)->player_id);
    EXPECT_EQ(left, (std::vector<int32_t>{99, 11, 13}));
    EXPECT_EQ(team.draft_lists.get_as<DRAFT_LIST>(0)->flag, 0);
    EXPECT_EQ(take_draft_list_player(team, 2, pool), nullptr);
}

}  // namespace
