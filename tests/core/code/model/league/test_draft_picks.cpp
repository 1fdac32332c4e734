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
#include "model/player/player_services.h"
#include "model/team/team.h"
#include "model/team/team_identity.h"
#include "model/world/school.h"
#include "model/world/text_log_services.h"
#include "model/team/team_history.h"
#include "model/world/world.h"
#include "record_world.h"
#include "recording_ui.h"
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
    // The league's first-year player draft of the rounds given, picked straight, with financial rules and
    // bonus talks.
    DRAFT& negotiating_draft(int32_t rounds) {
        league->rules_financials = 1;
        league->advanced_draftee_signing = 1;
        league->slot_bonus_baseline = 1500000;
        league->money_round_step = 10000;
        DRAFT& draft = league->amateur_draft;
        draft.rounds = rounds;
        draft.draft_mode = DRAFT_STRAIGHT;
        return draft;
    }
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

// Every pick collects the pool again, from the database's active list when it keeps one. During the day that
// list may hold the day's additions out of id order, a player twice, and players retired or deleted that day:
// the pool is the walk of every player's all the same, in id order, each prospect once.
TEST_F(DraftRun, ThePoolFromTheActiveListIsThatOfTheWalkOfEveryPlayerInIdOrder) {
    make_league(2);
    const struct {
        const char* what;
        std::vector<size_t> listed;  // prospects by place, in the active list's order
        size_t retired;              // retired today but still listed (9: none)
        size_t deleted;              // deleted today but still listed (9: none)
    } cases[] = {
        {"in id order", {0, 1, 2, 3, 4}, 9, 9},
        {"a reused low slot appended last", {1, 2, 3, 4, 0}, 9, 9},
        {"the day's additions before the others", {3, 4, 0, 1, 2}, 9, 9},
        {"a prospect listed twice", {0, 3, 1, 2, 3, 4, 0}, 9, 9},
        {"one retired and one deleted today", {4, 0, 2, 1, 3}, 2, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        for (int32_t id = 1; PLAYER* old = world.player(id); ++id) old->deleted = 1;
        std::vector<PLAYER*> prospects;
        for (int32_t i = 0; i < 5; ++i) prospects.push_back(&prospect(20, static_cast<int16_t>(100 + i)));
        if (c.retired != 9) prospects[c.retired]->retired = 1;
        if (c.deleted != 9) prospects[c.deleted]->deleted = 1;
        std::vector<const void*> pools[2];
        for (const bool through_list : {false, true}) {
            PTRARRAY active{0, 0};
            for (const size_t place : c.listed) active.add(prospects[place]);
            if (through_list) world.active_list = &active;
            league->amateur_draft.collect_draft_pool();
            world.active_list = nullptr;
            for (int32_t i = 0; i < league->amateur_draft.pool.get_count(); ++i)
                pools[through_list ? 1 : 0].push_back(league->amateur_draft.pool.get(i));
        }
        EXPECT_EQ(pools[1], pools[0]);
        EXPECT_EQ(pools[0].size(), 5u - (c.retired != 9) - (c.deleted != 9));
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
        team(ids[i]).histories().add(history);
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
    DRAFT& draft = negotiating_draft(2);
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

// Whether a first-year pick goes to bonus talks: with financials and draftee signing, a pick who asks a bonus
// in the first five rounds, and a later one only when he would sign for his slot; a pick placed in the first
// five rounds is charged to his club's player expenses.
TEST_F(DraftRun, FirstYearPicksNegotiateByRoundAndAreChargedToTheClub) {
    make_league(1);
    league->rules_financials = 1;
    league->slot_bonus_baseline = 1500000;
    league->money_round_step = 10000;
    DRAFT& draft = league->amateur_draft;
    draft.rounds = 7;
    draft.draft_mode = DRAFT_STRAIGHT;
    for (int32_t round = 1; round <= 7; ++round) draft.add_pick(round, 1, ids[0]);
    TEAM& club = team(ids[0]);
    const struct {
        const char* what;
        uint8_t signing;           // advanced draftee signing
        int32_t round;
        int32_t projected_round;   // 1: signs for his slot; 3: hard to sign
        int32_t demand;
        bool negotiated;
        int32_t charged;           // added to the club's player expenses
    } cases[] = {
        {"round 2, hard to sign", 1, 2, 3, 1000, true, 0},
        {"round 6, hard to sign", 1, 6, 3, 1000, false, 0},
        {"round 6, signs for his slot", 1, 6, 1, 1000, true, 0},
        {"round 3 without bonus talks", 0, 3, 3, 5000, false, 5000},
        {"round 6 without bonus talks", 0, 6, 3, 7000, false, 0},
        {"round 2 without a demand", 1, 2, 3, 0, false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        league->advanced_draftee_signing = c.signing;
        draft.current_round = c.round;
        draft.current_pick = 1;
        PLAYER& p = prospect(21);
        p.college = 1;
        p.projected_draft_round = static_cast<uint8_t>(c.projected_round);
        p.bonus_demand = c.demand;
        p.draft_round = static_cast<uint8_t>(c.round);  // no first-round contract demand
        const int32_t expenses = club.finances.player_expenses;
        draft.collect_draft_pool();
        draft.make_pick(p);
        EXPECT_EQ(p.unsigned_draft_pick != 0, c.negotiated);
        EXPECT_EQ(p.team_id != 0, !c.negotiated);
        EXPECT_EQ(club.finances.player_expenses - expenses, c.charged);
        draft.finished = 0;
        p.deleted = 1;
    }
}

// A pick of the supplemental round carries its mark: the texts name the supplemental round, the league
// remembers that its draft had one after the picks are gone (the slots of the later rounds lie a round on),
// and a pick who went unsigned is a "supplemental 1st" round pick.
TEST_F(DraftRun, ASupplementalPickIsMarkedToItsSigningDeadline) {
    make_league(2);
    DRAFT& draft = negotiating_draft(2);
    for (int32_t round = 1; round <= 2; ++round)
        for (int32_t pick = 1; pick <= 2; ++pick) draft.add_pick(round, pick, ids[static_cast<size_t>(pick - 1)]);
    draft.add_supplemental_pick(ids[1], 10);
    draft.current_round = 1;
    draft.current_pick = 1;
    for (int32_t i = 0; i < 5; ++i) {
        PLAYER& p = prospect(21, static_cast<int16_t>(900 - i));
        p.position = 2 + i;
        p.college = 1;
        p.projected_draft_round = 3;
        p.bonus_demand = 1000;
    }
    draft.collect_draft_pool();
    for (int32_t i = 0; i < 2; ++i) draft.make_automatic_pick();
    ASSERT_EQ(draft.in_supplemental_round, 1);
    draft.make_automatic_pick();
    PLAYER& supplemental = *world.player(draft.last_pick_player_id);
    EXPECT_EQ(supplemental.draft_supplemental, 1);
    EXPECT_EQ(supplemental.draft_round, 1);
    EXPECT_EQ(world.lines_of(TXT_LEAGUE_DRAFT_LOG, league->league_id).back().rfind("Round 1 (Supplemental Round), Pick 1 - ", 0),
              0u);
    EXPECT_NE(world.lines_of(TXT_PLAYER_HISTORY, supplemental.id).back().find("(Supplemental Round 1, Pick 1, 3rd overall pick)"),
              std::string::npos);
    draft.make_automatic_pick();
    PLAYER& second_round = *world.player(draft.last_pick_player_id);
    EXPECT_EQ(second_round.draft_supplemental, 0);
    while (draft.finished == 0) draft.make_automatic_pick();

    EXPECT_EQ(draft.supplemental_picks.get_count(), 0);
    EXPECT_EQ(league->draft_had_supplemental_round, 1);
    EXPECT_EQ(second_round.get_draft_slot_bonus(), league->get_draft_slot_bonus(3, second_round.draft_pick));
    league->process_unsigned_draft_picks();
    bool named = false;
    for (const std::string& line : world.lines_of(TXT_TEAM_TRANSACTIONS, ids[1]))
        named = named || line.find("Failed to sign supplemental 1st round draft pick") != std::string::npos;
    EXPECT_TRUE(named);
}

// Where an inaugural or expansion pick goes: a club with room keeps him; a full club sends him to its first
// affiliate with room, else to the last one; a major leaguer of standing stays with a full club; a full
// computer club of an expansion draft whose affiliates are full passes, a human-run one fills its affiliate.
TEST_F(DraftRun, InauguralAndExpansionPicksArePlacedInTheOrganisation) {
    make_league(1);
    league->rules_active_roster_limit = 1;
    TEAM& club = team(ids[0]);
    LEAGUE& minors = world.add_league();
    minors.parent_league_id = league->league_id;
    TEAM& first = world.add_team(minors.league_id);
    TEAM& second = world.add_team(minors.league_id);
    for (TEAM* affiliate : {&first, &second}) {
        affiliate->parent_team_id = club.team_id;
        add_affiliate(club, affiliate->team_id, false);
    }
    const auto fill = [&](TEAM& t) {
        PLAYER& p = prospect(25);
        p.draft_eligible = 0;
        t.roster[0] = p.id;
    };
    const auto empty = [](TEAM& t) { std::fill(std::begin(t.roster), std::end(t.roster), 0); };
    const struct {
        const char* what;
        int32_t draft_type;
        uint8_t human;
        bool club_full, first_full, second_full;
        int32_t mlb_years;
        int32_t lands;  // 0 club, 1 first affiliate, 2 second affiliate, -1 passed
    } cases[] = {
        {"inaugural, room on the club", DRAFT_INAUGURAL, 0, false, false, false, 0, 0},
        {"inaugural, club full", DRAFT_INAUGURAL, 0, true, false, false, 0, 1},
        {"inaugural, club and first affiliate full", DRAFT_INAUGURAL, 0, true, true, false, 0, 2},
        {"inaugural, all full", DRAFT_INAUGURAL, 0, true, true, true, 0, 2},
        {"inaugural, a major leaguer of standing", DRAFT_INAUGURAL, 0, true, false, false, 5, 0},
        {"expansion, computer club, all full", DRAFT_EXPANSION, 0, true, true, true, 0, -1},
        {"expansion, human club, all full", DRAFT_EXPANSION, 1, true, true, true, 0, 2},
        {"expansion, club full", DRAFT_EXPANSION, 0, true, false, false, 0, 1},
    };
    const TEAM* places[] = {&club, &first, &second};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        for (TEAM* t : {&club, &first, &second}) empty(*t);
        if (c.club_full) fill(club);
        if (c.first_full) fill(first);
        if (c.second_full) fill(second);
        club.human_team = c.human;
        DRAFT& draft = league->draft;
        draft.draft_type = c.draft_type;
        draft.clear_pick_order();
        draft.rounds = 30;
        draft.add_pick(1, 1, club.team_id);
        draft.current_round = 1;
        draft.current_pick = 1;
        draft.finished = 0;
        PLAYER& p = prospect(25);
        p.mlb_service_years = static_cast<uint8_t>(c.mlb_years);
        p.values.overall_value = 1300;
        const size_t log_lines = world.lines_of(TXT_LEAGUE_DRAFT_LOG, league->league_id).size();
        draft.make_pick(p);
        if (c.lands < 0) {
            EXPECT_EQ(p.team_id, 0);
            EXPECT_EQ(draft.last_pick_player_id, 0);
            const auto log = world.lines_of(TXT_LEAGUE_DRAFT_LOG, league->league_id);
            ASSERT_EQ(log.size(), log_lines + 1);
            EXPECT_EQ(log.back().substr(log.back().size() - 8), "No Pick!");
        } else {
            EXPECT_EQ(p.team_id, places[c.lands]->team_id);
        }
        p.deleted = 1;
    }
}

// A computer club filling a later roster of an inaugural draft looks at that roster: its affiliate of that
// number, or without affiliates its reserve. Each setup lacks only a catcher there.
TEST_F(DraftRun, ALaterRosterIsCountedWhereItIsFilled) {
    make_league(1);
    league->rules_active_roster_limit = 10;
    league->ai_rotation_size = 1;
    league->ai_use_of_relievers = -2;
    TEAM& club = team(ids[0]);
    DRAFT& draft = league->draft;
    draft.add_pick(1, 1, club.team_id);
    draft.current_round = 1;
    draft.current_pick = 1;
    const auto player_at = [&](int32_t position, int32_t role) {
        PLAYER& p = prospect(25);
        p.draft_eligible = 0;
        p.position = static_cast<uint8_t>(position);
        p.role = static_cast<uint8_t>(role);
        return p.id;
    };
    // Every position but the catcher: 3 .. 9, a starter and two relievers.
    const auto without_catcher = [&](int32_t* roster, int32_t from) {
        int32_t slot = from;
        for (int32_t position = 3; position <= 9; ++position) roster[slot++] = player_at(position, 0);
        roster[slot++] = player_at(1, 11);
        roster[slot++] = player_at(1, 12);
        roster[slot++] = player_at(1, 12);
        return slot;
    };
    const auto catchers = [&](int32_t* roster, int32_t from, int32_t count, bool active, int32_t* active_roster) {
        for (int32_t i = 0; i < count; ++i) {
            roster[from + i] = player_at(2, 0);
            if (active) active_roster[i] = roster[from + i];
        }
    };
    // Without affiliates: ten active catchers, then the reserve (20 players: the third roster, round 22).
    catchers(club.roster, 0, 10, true, club.active_roster);
    without_catcher(club.roster, 10);
    for (uint32_t seed = 1; seed <= 12; ++seed) {
        zirk_srand(seed);
        EXPECT_EQ(draft.choose_needed_position(22), 2) << "reserve, seed " << seed;
    }
    // With two affiliates: five players of the club, the first affiliate's ten, a catcher on the second
    // (16 players: the second roster, round 12, is the first affiliate's).
    std::fill(std::begin(club.roster), std::end(club.roster), 0);
    std::fill(std::begin(club.active_roster), std::end(club.active_roster), 0);
    LEAGUE& minors = world.add_league();
    minors.parent_league_id = league->league_id;
    TEAM& first = world.add_team(minors.league_id);
    TEAM& second = world.add_team(minors.league_id);
    for (TEAM* affiliate : {&first, &second}) {
        affiliate->parent_team_id = club.team_id;
        add_affiliate(club, affiliate->team_id, false);
    }
    for (int32_t i = 0; i < 5; ++i) club.roster[i] = player_at(6, 0);
    without_catcher(first.roster, 0);
    int32_t unused[TEAM_ROSTER_SLOTS] = {};
    catchers(second.roster, 0, 1, false, unused);
    for (uint32_t seed = 1; seed <= 12; ++seed) {
        zirk_srand(seed);
        EXPECT_EQ(draft.choose_needed_position(12), 2) << "affiliate, seed " << seed;
    }
}

// The end of each kind of draft: a first-year draft gives every club of its feeder leagues a new player and
// lets the computer set the rosters; an inaugural draft hands the leagues below to the first-year draft and draws the pictures; an expansion draft takes the new clubs'
// players off waivers, ends their expansion and every protection.
TEST_F(DraftRun, EachDraftEndsWithItsCleanUp) {
    make_league(2);
    PLAYER_SERVICES& services = player_services();
    const auto calls = [&services](const char* name) { return services.stand_in_calls[name]; };
    LEAGUE& colleges = world.add_league();
    colleges.league_level = 9;
    colleges.feeding_league_id = static_cast<int16_t>(league->league_id);
    auto* college_sub_league = new SUB_LEAGUE(1, "Colleges");
    auto* college_division = new DIVISION(1, "Colleges");
    college_sub_league->divisions.add(college_division);
    colleges.sub_leagues.add(college_sub_league);
    add_team(colleges, *college_division);
    add_team(colleges, *college_division);
    LEAGUE& minors = world.add_league();
    minors.parent_league_id = league->league_id;
    minors.next_draft_type = DRAFT_INAUGURAL;

    const int32_t generated = calls("add_generated_player");
    const int32_t rosters = calls("run_roster_management_for_all_teams");
    league->amateur_draft.end_draft();
    EXPECT_EQ(calls("add_generated_player") - generated, 2);
    EXPECT_EQ(calls("run_roster_management_for_all_teams") - rosters, 1);

    league->start_fantasy_draft = 1;
    league->next_draft_type = DRAFT_INAUGURAL;
    const int32_t pictures = calls("generate_fictional_pictures");
    league->draft.draft_type = DRAFT_INAUGURAL;
    league->draft.end_draft();
    EXPECT_EQ(minors.next_draft_type, DRAFT_FIRST_YEAR_PLAYER);
    EXPECT_EQ(league->next_draft_type, DRAFT_FIRST_YEAR_PLAYER);
    EXPECT_EQ(league->start_fantasy_draft, 0);
    EXPECT_EQ(calls("generate_fictional_pictures") - pictures, 1);
    EXPECT_EQ(calls("run_roster_management_for_all_teams") - rosters, 3);

    TEAM& expansion_club = team(ids[1]);
    expansion_club.expansion_team = 1;
    PLAYER& waived = prospect(25);
    waived.draft_eligible = 0;
    waived.team_id = waived.organization_id = expansion_club.team_id;
    waived.league_id = league->league_id;
    waived.is_on_waivers = 1;
    waived.days_on_waivers_left = 3;
    PLAYER& kept = prospect(25);
    kept.draft_eligible = 0;
    kept.team_id = kept.organization_id = ids[0];
    kept.league_id = league->league_id;
    kept.draft_protected = 1;
    minors.next_draft_type = DRAFT_EXPANSION;
    league->next_draft_type = DRAFT_EXPANSION;
    league->draft.draft_type = DRAFT_EXPANSION;
    league->draft.end_draft();
    EXPECT_EQ(waived.is_on_waivers, 0);
    EXPECT_EQ(waived.days_on_waivers_left, 0);
    EXPECT_EQ(kept.draft_protected, 0);
    EXPECT_EQ(expansion_club.expansion_team, 0);
    EXPECT_EQ(minors.next_draft_type, DRAFT_FIRST_YEAR_PLAYER);
    EXPECT_EQ(league->next_draft_type, DRAFT_FIRST_YEAR_PLAYER);
}

// Passes the lines on to the world and, at each line of the draft log (a pick's last step before the next
// one), notes the pool the pick chose from and the pool a fresh collection gives once the pick is made.
class POOL_AT_EVERY_PICK final : public TEXT_LOG_SERVICES {
public:
    POOL_AT_EVERY_PICK(RECORD_WORLD& world, const DRAFT& draft) : world_(world), draft_(draft) {
        install_text_log_services(this);
    }
    ~POOL_AT_EVERY_PICK() override { install_text_log_services(&world_); }
    POOL_AT_EVERY_PICK(const POOL_AT_EVERY_PICK&) = delete;
    POOL_AT_EVERY_PICK& operator=(const POOL_AT_EVERY_PICK&) = delete;

    bool logs_suspended() const override { return world_.logs_suspended(); }
    void add_line(const char* text, int32_t kind, int32_t entity_id) const override {
        world_.add_line(text, kind, entity_id);
        if (kind != TXT_LEAGUE_DRAFT_LOG) return;
        chosen_from.push_back(ids_of(draft_.pool));
        collected_after.push_back(fresh_pool(draft_));
    }
    // The pool a collection gives now, for a draft of that league and type.
    static std::vector<int32_t> fresh_pool(const DRAFT& draft) {
        DRAFT fresh;
        fresh.league_id = draft.league_id;
        fresh.draft_type = draft.draft_type;
        fresh.collect_draft_pool();
        return ids_of(fresh.pool);
    }
    static std::vector<int32_t> ids_of(const PTRARRAY& pool) {
        std::vector<int32_t> ids;
        for (int32_t i = 0; i < pool.get_count(); ++i) ids.push_back(pool.get_as<PLAYER>(i)->id);
        return ids;
    }

    mutable std::vector<std::vector<int32_t>> chosen_from;
    mutable std::vector<std::vector<int32_t>> collected_after;

private:
    RECORD_WORLD& world_;
    const DRAFT& draft_;
};

// A run of automatic picks keeps its pool and tests it again after each pick: every pick chooses from
// exactly the pool, in its order, that a collection after the pick before gives. A first-year draft whose
// picks go to bonus talks (off offer while unsigned), with a feeder league's player, a prospect of no
// league's draft and players never on offer; an expansion draft taking players out of the league's clubs.
TEST_F(DraftRun, EveryPickOfARunChoosesFromThePoolACollectionGives) {
    make_league(3);
    LEAGUE& colleges = world.add_league();
    colleges.league_level = 9;
    colleges.feeding_league_id = static_cast<int16_t>(league->league_id);
    TEAM& college = world.add_team(colleges.league_id);
    for (int32_t i = 0; i < 12; ++i) {
        PLAYER& p = prospect(21, static_cast<int16_t>(100 + 37 * ((i * 5) % 12)));
        p.position = 2 + i % 8;
        p.bonus_demand = i % 3 == 0 ? 900000 : 0;
        if (i == 4) p.draft_league_id = 0;
        if (i == 7) p.hidden = 1;
        if (i == 9) p.nation_id = 2;
    }
    PLAYER& feeder = prospect(22, 700);
    feeder.draft_eligible = 0;
    feeder.draft_league_id = 0;
    feeder.date_of_birth.set_date(5, 1988, 1);
    feeder.league_id = colleges.league_id;
    feeder.team_id = feeder.organization_id = college.team_id;
    college.roster[0] = feeder.id;
    league->rules_foreigner_limit = -1;

    DRAFT& first_year = negotiating_draft(3);
    DRAFT& expansion = league->draft;
    expansion.draft_type = DRAFT_EXPANSION;
    expansion.draft_mode = DRAFT_STRAIGHT;
    expansion.rounds = 4;
    TEAM& new_club = add_team(*league, *division);
    new_club.expansion_team = 1;
    for (int32_t i = 0; i < 6; ++i) {
        PLAYER& p = prospect(27, static_cast<int16_t>(300 + 50 * i));
        p.draft_eligible = 0;
        p.team_id = p.organization_id = ids[i % 3];
        p.league_id = league->league_id;
        p.draft_protected = i == 2 ? 1 : 0;
        team(ids[i % 3]).roster[i / 3] = p.id;
    }
    const struct {
        const char* what;
        DRAFT* draft;
        std::vector<int32_t> picking;
    } cases[] = {
        {"first-year draft", &first_year, {ids[0], ids[1], ids[2]}},
        {"expansion draft", &expansion, {new_club.team_id}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        DRAFT& draft = *c.draft;
        for (int32_t round = 1; round <= draft.rounds; ++round)
            for (size_t k = 0; k < c.picking.size(); ++k)
                draft.add_pick(round, static_cast<int32_t>(k) + 1, c.picking[k]);
        draft.current_round = 1;
        draft.current_pick = 1;
        const std::vector<int32_t> at_start = POOL_AT_EVERY_PICK::fresh_pool(draft);
        ASSERT_GE(at_start.size(), 4u);
        POOL_AT_EVERY_PICK seen(world, draft);
        draft.run_to_end();
        EXPECT_EQ(draft.finished, 1);
        ASSERT_EQ(seen.chosen_from.size(), static_cast<size_t>(draft.rounds) * c.picking.size());
        EXPECT_EQ(seen.chosen_from[0], at_start);
        for (size_t k = 1; k < seen.chosen_from.size(); ++k) {
            SCOPED_TRACE("pick " + std::to_string(k + 1));
            EXPECT_EQ(seen.chosen_from[k], seen.collected_after[k - 1]);
            EXPECT_LT(seen.chosen_from[k].size(), seen.chosen_from[k - 1].size());
        }
    }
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

// The draft room's loops under their progress window: to the user's pick and to the end of the round
// "Drafting" with one step, to the end of the draft the league's name with a step a remaining round.
TEST_F(DraftRun, TheDraftLoopsShowTheirProgressWindows) {
    make_league(2);
    league->name = "Test League";
    DRAFT& draft = league->draft;
    draft.rounds = 3;
    draft.draft_mode = DRAFT_STRAIGHT;
    draft.add_pick(1, 1, ids[0]);
    draft.add_pick(1, 2, ids[1]);
    for (int32_t round = 2; round <= 3; ++round) {
        draft.add_pick(round, 1, ids[0]);
        draft.add_pick(round, 2, ids[1]);
    }
    draft.current_round = 1;
    draft.current_pick = 1;
    for (int32_t i = 0; i < 6; ++i) prospect(22, static_cast<int16_t>(100 + i));
    test_support::RECORDING_UI ui;
    install_ui_services(&ui);
    draft.draft_until_user_pick(ids[1]);
    EXPECT_EQ(draft.get_team_on_the_clock(), ids[1]);
    draft.complete_round();
    EXPECT_EQ(draft.current_round, 2);
    draft.run_to_end();
    install_ui_services(nullptr);
    EXPECT_EQ(draft.finished, 1);
    const std::vector<std::string> shown = {"Please wait...|Drafting|1", "Please wait...|Drafting|1",
                                            "Please wait...|Test League Drafting|1"};
    EXPECT_EQ(ui.dialogs, shown);
    EXPECT_EQ(ui.closed, 3);
}

}  // namespace
