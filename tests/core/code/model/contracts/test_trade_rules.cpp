// Tests of TRADE's rules, the computer's grade of a side, and the execution with its texts.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "model/contracts/trade.h"
#include "model/league/league.h"
#include "model/player/player.h"
#include "model/team/team.h"
#include "model/world/text_log_services.h"
#include "trade_world.h"

namespace {

using trade_world::TRADE_WORLD;

// The even trade that the later fixtures start from: two shortstops of the same age and value, a
// from team 1 on side 0 and b from team 2 on side 1. Both teams play in league 1, while team 3
// plays in league 2. A test that changes a or b changes what every copy of the trade refers to,
// because a trade holds player numbers only.
class TradeRules : public TRADE_WORLD {
protected:
    void SetUp() override {
        // The base set-up has to come first, since add_player needs the world's teams.
        TRADE_WORLD::SetUp();
        a = &add_player(1, 6, 100, 25);
        b = &add_player(2, 6, 100, 25);
        trade.team_ids[0] = 1;
        trade.team_ids[1] = 2;
        trade.player_ids[0][0] = a->id;
        trade.player_ids[1][0] = b->id;
    }
    PLAYER* a = nullptr;
    PLAYER* b = nullptr;
    TRADE trade;
};

// The argument of is_legal turns on the strict tests. Each variation works on its own copy of the
// trade, while changes to the players or the league are set back before the next check, because
// all the copies see them.
TEST_F(TradeRules, LegalityOfASide) {
    EXPECT_TRUE(trade.is_legal(false));
    EXPECT_TRUE(trade.is_legal(true));

    TRADE no_team = trade;
    no_team.team_ids[1] = 0;
    EXPECT_FALSE(no_team.is_legal(false)) << "a side without a team";

    TRADE only_cash = trade;
    only_cash.player_ids[1][0] = 0;
    only_cash.cash[1] = 500000;
    EXPECT_TRUE(only_cash.is_legal(true)) << "a side may give only cash";
    // Team 2 belongs to league 1, so this switch governs the cash on side 1. The same 500,000 that
    // passed without financial rules is now held against the cash on hand.
    league(1).rules_financials = 1;
    EXPECT_FALSE(only_cash.is_legal(true)) << "more cash than the team has on hand";
    league(1).rules_financials = 0;
    TRADE only_pick = trade;
    only_pick.player_ids[1][0] = 0;
    // The pick sits in the third slot with the first two empty, so the whole row has to be
    // searched before a side counts as giving nothing.
    only_pick.draft_pick_rounds[1][2] = 3;
    EXPECT_TRUE(only_pick.is_legal(true)) << "a side may give only a pick";
    TRADE nothing = trade;
    nothing.player_ids[1][0] = 0;
    EXPECT_FALSE(nothing.is_legal(false)) << "a side that gives nothing";

    b->injury_is_injured = 1;
    EXPECT_FALSE(trade.is_legal(false)) << "an injured player";
    b->injury_is_injured = 0;
    b->injury_career_ending = 1;
    EXPECT_TRUE(trade.is_legal(false)) << "the user's trades skip the strict tests";
    EXPECT_FALSE(trade.is_legal(true)) << "a career-ending injury";
    b->injury_career_ending = 0;
    services.untradeable.insert(b->id);
    EXPECT_FALSE(trade.is_legal(true)) << "a player the database will not trade";
}

// The caller names no side: the player's organisation is matched against the two teams, so b lands
// on side 1. A player who is already in the trade, does not exist or belongs to a third club
// leaves the trade as it was.
TEST_F(TradeRules, AddPlayerJoinsTheSideOfHisOrganisation) {
    TRADE fresh;
    fresh.team_ids[0] = 1;
    fresh.team_ids[1] = 2;
    EXPECT_TRUE(fresh.add_player(b->id));
    EXPECT_EQ(fresh.player_ids[1][0], b->id);
    EXPECT_FALSE(fresh.add_player(b->id)) << "already in the trade";
    EXPECT_FALSE(fresh.add_player(999)) << "no such player";
    PLAYER& elsewhere = add_player(3, 4, 90, 28);
    EXPECT_FALSE(fresh.add_player(elsewhere.id)) << "an organisation of neither side";
    // Player a would otherwise fit side 0, so the refusal can come only from the database's word
    // on him.
    services.untradeable.insert(a->id);
    EXPECT_FALSE(fresh.add_player(a->id));
}

TEST_F(TradeRules, ARecentDrafteeWaitsAFullYear) {
    LEAGUE& l = league(1);
    l.rules_amateur_draft = 1;
    l.draft_date.set_date(6, 2009, 10);
    b->draft_year = 2009;
    struct CASE {
        int32_t month, day;
        uint8_t allowed;
        bool blocked;
    };
    const CASE cases[] = {
        {6, 9, 0, true},    // 364 days after the draft
        {6, 10, 0, false},  // 365 days
        {6, 9, 1, false},   // the league lets recent draftees be traded
    };
    // The wait is counted in days from the draft date, 10 June 2009. On 9 June 2010 it is 364 days
    // and b is still held; one day later it is 365 and he is free. The finder returns the number
    // of the player who blocks the trade, or 0 for none, and the trade is illegal even without the
    // strict tests.
    for (const CASE& c : cases) {
        records.calendar.current_date.set_date(c.month, 2010, c.day);
        l.allow_trading_recent_draftees = c.allowed;
        EXPECT_EQ(trade.find_recent_draftee(), c.blocked ? b->id : 0) << c.month << "/" << c.day;
        EXPECT_EQ(trade.is_legal(false), !c.blocked);
    }
    b->pro_service_years = 2;
    records.calendar.current_date.set_date(6, 2010, 9);
    EXPECT_EQ(trade.find_recent_draftee(), 0) << "a player with pro service is no draftee";
}

TEST_F(TradeRules, ProcessingPastTheDeadline) {
    league(1).trading_deadline = 1;
    league(1).rules_waiver_period_length = 3;
    // These two trades are kept in the services' list, unlike the fixture's own, so that
    // processing one can find the other. They share only b.
    TRADE& stored = services.add_trade(1, 2);
    stored.player_ids[0][0] = a->id;
    stored.player_ids[1][0] = b->id;
    TRADE& rival = services.add_trade(2, 3);
    rival.player_ids[0][0] = b->id;

    // False here means not carried out yet rather than refused: the trade stays open and marked as
    // waiting, and both players go on waivers for the league's 3 days.
    EXPECT_FALSE(stored.process()) << "with waivers the players go on waivers";
    EXPECT_EQ(stored.waiting_for_waivers, 1);
    EXPECT_EQ(stored.closed, 0);
    EXPECT_EQ(a->is_on_waivers, 1);
    EXPECT_EQ(a->days_on_waivers_left, 3);
    EXPECT_EQ(b->is_on_waivers, 1);
    EXPECT_EQ(a->organization_id, 1) << "nobody moved yet";
    EXPECT_EQ(rival.closed, 1) << "a trade sharing a player is closed";

    // Without waivers a trade with players is blocked; cash and picks are not.
    league(1).rules_waiver_period_length = 0;
    // Uses a copy of the fixture's trade because the stored one is now waiting for waivers, and a
    // waiting trade no longer counts as blocked.
    TRADE players = trade;
    EXPECT_TRUE(players.is_blocked_by_deadline());
    TRADE cash_and_picks;
    cash_and_picks.team_ids[0] = 1;
    cash_and_picks.team_ids[1] = 2;
    cash_and_picks.cash[0] = 100000;
    cash_and_picks.draft_pick_rounds[1][0] = 2;
    EXPECT_FALSE(cash_and_picks.is_blocked_by_deadline());
}

// --- The computer's grade ---------------------------------------------------------------

class TradeGrades : public TradeRules {};

// Grades are given from the view of the side named, and a negative one is a refusal. With a human
// on the other side the same even trade goes from -1 to -3 at difficulty 2 and to 2 at difficulty
// -2; at 0 the human makes no difference.
TEST_F(TradeGrades, RefusalsAndTheHumanFactor) {
    EXPECT_EQ(trade.evaluate_side(1), -1) << "an even trade: ratio 1";
    team(1).human_team = 1;  // side 0, the other side of side 1, is run by a human
    struct CASE {
        int32_t difficulty;
        int32_t grade;
    };
    for (const CASE& c : {CASE{2, -3}, CASE{-2, 2}, CASE{0, -1}}) {
        records.calendar.trading_difficulty = c.difficulty;
        EXPECT_EQ(trade.evaluate_side(1), c.grade) << "difficulty " << c.difficulty;
    }
    records.calendar.trading_difficulty = 0;
    team(1).human_team = 0;

    // Side 0 is graded because it is the one giving a away. Equal players give a ratio of 1, which
    // is below the 1.015 an untouchable requires.
    a->trade_status = 1;
    EXPECT_EQ(trade.evaluate_side(0), -7) << "an untouchable below ratio 1.015";
    a->trade_status = 0;

    // A limit of -1 admits no foreigners. Player a gets the league's nation and b another, so only
    // the player that side 0 receives breaks the rule; the limit is set back for the next check.
    league(1).rules_foreigner_limit = -1;
    league(1).nation_id = 1;
    a->nation_id = 1;
    b->nation_id = 2;
    EXPECT_EQ(trade.evaluate_side(0), -9) << "the league does not admit the player received";
    league(1).rules_foreigner_limit = 0;

    TRADE missing = trade;
    // No team has the number 40, so the grader must answer with a refusal instead of reading
    // through a missing team.
    missing.team_ids[0] = 40;
    EXPECT_EQ(missing.evaluate_side(0), -3);
}

// Side 0 gives nothing and receives only money, so there is no loss to divide the gain by and the
// grade comes from a rule of its own.
TEST_F(TradeGrades, CashWithoutLoss) {
    TRADE cash_only;
    cash_only.team_ids[0] = 1;
    cash_only.team_ids[1] = 2;
    cash_only.cash[1] = 2000000;  // above the second salary step
    EXPECT_EQ(cash_only.evaluate_side(0), 1);
}

TEST_F(TradeGrades, DivisionsByZero) {
    // Team 3 has nobody: nothing against nothing is even, a gain is great.
    TRADE empty;
    empty.team_ids[0] = 3;
    empty.team_ids[1] = 2;
    empty.cash[0] = 0;
    // Neither side gives anything, so gain and loss are both zero and the result is the neutral
    // grade 0. Once b is added on side 1 there is a gain against no loss, and the grade jumps to
    // 5.
    EXPECT_EQ(empty.evaluate_side(0), 0);
    empty.player_ids[1][0] = b->id;
    league(2).position_rating_levels[0][0] = 100;
    EXPECT_EQ(empty.evaluate_side(0), 5);

    // No fourth salary step: the cash term is left out.
    league(1).rules_player_salary[1] = 90000000;  // keep the cash-only rule out of the way
    TRADE with_cash = trade;
    with_cash.cash[1] = 5000000;
    // With a step of zero the 5,000,000 must not move the grade at all, so it is compared with the
    // same trade without cash.
    league(1).rules_player_salary[4] = 0;
    EXPECT_EQ(with_cash.evaluate_side(0), trade.evaluate_side(0));
}

// --- The organisation's figures kept through a round of gradings ------------------------

class KeptOrganizationFigures : public TradeRules {
protected:
    // Builds team 1 with a spread of cases for the valuation: a young player who has used three
    // options, a starting pitcher and a veteran of 33. The financial and option rules are on
    // because salaries and used-up options are among the changes tried below.
    void SetUp() override {
        TradeRules::SetUp();
        league(1).rules_financials = 1;
        league(1).rules_minor_league_options = 1;
        young = &add_player(1, 2, 120, 22);
        young->options_used = 3;
        pitcher = &add_player(1, 1, 110, 27, 11);
        veteran = &add_player(1, 8, 90, 33);
        add_player(2, 1, 100, 26, 12);
        team(1).active_roster[0] = a->id;
        team(1).active_roster[1] = pitcher->id;
    }
    // A failed ASSERT leaves a test early, possibly with a round still open; closing here keeps it
    // from reaching the next test. Closing when no round is open is allowed.
    void TearDown() override { close_grading_round(); }

    // What the valuation leaves on the player.
    struct MARKS {
        // The comparison is defaulted, so a field added here is compared without further work,
        // provided its type can be compared too.
        PLAYER_VALUES working;
        int32_t ai_value = 0;
        int32_t ai_position = 0;
        int32_t was_on_active = 0;
        bool operator==(const MARKS&) const = default;
    };
    // Returns copies, because the next valuation overwrites the marks on the player.
    static MARKS marks_of(const PLAYER& player) {
        return {player.live().working_values, player.live().ai_value, player.live().ai_position,
                player.was_on_active};
    }
    // The list is rebuilt on each call and the marks follow its order, so two results can be
    // compared only if they were taken with the roster in the same order.
    std::vector<MARKS> organization_marks(TEAM& owner) {
        owner.list_organization();
        std::vector<MARKS> all;
        for (int32_t i = 0; i < owner.player_list.get_count(); ++i)
            all.push_back(marks_of(*owner.player_list.get_as<PLAYER>(i)));
        return all;
    }

    PLAYER* young = nullptr;
    PLAYER* pitcher = nullptr;
    PLAYER* veteran = nullptr;
};

TEST_F(KeptOrganizationFigures, KeptFiguresFollowEachChangeTheyRead) {
    // Each change moves the figures of team 1 or the marks on its players; the figures and marks handed
    // back within the round after it are the ones a valuation afresh makes.
    struct CASE {
        const char* change;
        std::function<void()> make;
        std::function<void()> undo;
        // Runs before the round opens, for a case whose change matters only to a player already in
        // a certain state. The default does nothing.
        std::function<void()> before_round = [] {};  // what the round starts from, when not the fixture
    };
    // Shared by the change and its undo: the change stores the roster place it found, and the undo
    // goes back to that same place. It is captured by reference, so it has to be declared before
    // the table and live as long as it does.
    int32_t slot = 0;
    const CASE cases[] = {
        {"a value of the day", [&] { young->values.talent_value = 60; }, [&] { young->values.talent_value = 120; }},
        {"put on the block", [&] { young->trade_status = 2; }, [&] { young->trade_status = 0; }},
        {"a long injury", [&] { pitcher->injury_left = 45; }, [&] { pitcher->injury_left = 0; }},
        {"a day on the disabled list", [&] { pitcher->injury_dl_left = 40; }, [&] { pitcher->injury_dl_left = 0; }},
        {"a birthday", [&] { veteran->age = 36; }, [&] { veteran->age = 33; }},
        {"a pitcher moved to the field", [&] { pitcher->position = 6; }, [&] { pitcher->position = 1; }},
        {"the focus", [&] { team(1).team_focus = 2; }, [&] { team(1).team_focus = 0; }},
        {"a big salary", [&] { young->contract.salary[0] = 20000000; }, [&] { young->contract.salary[0] = 0; }},
        {"an extension", [&] { young->club().contract_extension.salary[0] = 5000000; },
         [&] { young->club().contract_extension.salary[0] = 0; }},
        {"a recent arrival",
         [&] {
             young->contract.salary[0] = 2000000;
             young->signing_cooldown_days = 80;
         },
         [&] {
             young->contract.salary[0] = 0;
             young->signing_cooldown_days = 0;
         }},
        {"a player joins",
         [&] {
             // Looks for the first empty place and has no upper bound, so the roster must have
             // one. Until the undo, b stands on the rosters of both teams.
             for (slot = 0; team(1).roster[slot] != 0; ++slot) {
             }
             team(1).roster[slot] = b->id;
         },
         [&] { team(1).roster[slot] = 0; }},
        {"a player leaves",
         [&] {
             // Stops at the place that holds the young player, and relies on his being on the
             // roster.
             for (slot = 0; team(1).roster[slot] != young->id; ++slot) {
             }
             team(1).roster[slot] = 0;
         },
         [&] { team(1).roster[slot] = young->id; }},
        {"the organisation in another order", [&] { std::swap(team(1).roster[0], team(1).roster[1]); },
         [&] { std::swap(team(1).roster[0], team(1).roster[1]); }},
        {"the active roster", [&] { team(1).active_roster[2] = young->id; }, [&] { team(1).active_roster[2] = 0; }},
        {"days of service", [&] { young->mlb_service_days = 40; }, [&] { young->mlb_service_days = 0; }},
        {"a recent draftee", [&] { young->draft_year = 2009; }, [&] { young->draft_year = 0; }},
        {"a recent arrival's minor-league contract",
         [&] {
             // The cooldown was already set before the round, so setting it again changes nothing
             // and the contract type is the only difference from the figures taken before.
             young->signing_cooldown_days = 80;
             young->contract.is_major = 0;
         },
         [&] {
             young->signing_cooldown_days = 0;
             young->contract.is_major = 1;
         },
         [&] { young->signing_cooldown_days = 80; }},
        {"out of options, put on waivers", [&] { young->is_on_waivers = 1; }, [&] { young->is_on_waivers = 0; }},
    };
    for (const CASE& c : cases) {
        // A round left open would hand back kept figures, so the starting values are taken with
        // none open.
        close_grading_round();
        c.before_round();
        const ORGANIZATION_FIGURES before = organization_figures(team(1));
        // Marks are read straight after the valuation that made them, since every later one writes
        // over them.
        const std::vector<MARKS> marks_before = organization_marks(team(1));
        open_grading_round();
        EXPECT_EQ(organization_figures(team(1)), before) << c.change << ": a round values as a valuation afresh";
        c.make();
        // Asked within the same round, so this is where outdated figures would come back if the
        // change went unnoticed. Closing the round and asking again gives the fresh valuation to
        // compare with.
        const ORGANIZATION_FIGURES kept = organization_figures(team(1));
        const std::vector<MARKS> kept_marks = organization_marks(team(1));
        close_grading_round();
        const ORGANIZATION_FIGURES fresh = organization_figures(team(1));
        EXPECT_EQ(kept, fresh) << c.change;
        EXPECT_TRUE(kept_marks == organization_marks(team(1))) << c.change;
        // Guards the test itself: if a change moved neither figures nor marks, kept and fresh
        // would agree even if nothing had been checked.
        EXPECT_TRUE(!(fresh == before) || !(organization_marks(team(1)) == marks_before))
            << c.change << ": the change should move the figures or the marks";
        // All the cases use the same players, so a change left in place would become part of the
        // next case's starting point.
        c.undo();
    }
}

TEST_F(KeptOrganizationFigures, HitGivesTheMarksBackAndANewRoundValuesAfresh) {
    // Team 2 rebuilds: it sees the young player a it would receive otherwise than team 1 does.
    a->age = 22;
    team(2).team_focus = 2;
    // Grading a side values the clubs from that side's view and leaves the marks on the players,
    // so the last grading decides what a carries: first team 2's view of him, then team 1's.
    trade.evaluate_side(1);
    const MARKS seen_by_receiver = marks_of(*a);
    trade.evaluate_side(0);
    const MARKS seen_by_own_club = marks_of(*a);
    ASSERT_FALSE(seen_by_receiver == seen_by_own_club) << "the fixture should tell the two views apart";

    open_grading_round();
    const int32_t grade = trade.evaluate_side(0);
    trade.evaluate_side(1);
    // Shows that side 1's grading has really replaced the marks. Without this, the check after the
    // next grading could pass although nothing had been put back.
    ASSERT_EQ(marks_of(*a), seen_by_receiver);
    EXPECT_EQ(trade.evaluate_side(0), grade);
    EXPECT_EQ(marks_of(*a), seen_by_own_club) << "the player given away keeps his own club's marks";

    // The ratings are not compared within a round; a new round reads them again.
    const ORGANIZATION_FIGURES kept = organization_figures(team(1));
    young->ratings.true_ratings.batting_ratings_overall.power = 250;
    young->ratings.true_ratings.batting_ratings_talent.power = 250;
    // Opening a round while one is still open starts afresh and drops the kept figures, which is
    // how the changed ratings come to be read.
    open_grading_round();
    const ORGANIZATION_FIGURES next_round = organization_figures(team(1));
    close_grading_round();
    EXPECT_EQ(next_round, organization_figures(team(1)));
    EXPECT_FALSE(next_round == kept) << "the fixture's ratings should move the figures";
}

// --- Execution --------------------------------------------------------------------------

class TradeExecution : public TradeRules {
protected:
    // Gives the newest line, or an empty string when the player has none, because back() on an
    // empty vector is undefined.
    std::string history_of(const PLAYER& player) {
        const std::vector<std::string> lines = records.lines_of(TXT_PLAYER_HISTORY, player.id);
        return lines.empty() ? std::string() : lines.back();
    }
};

// The line is written from the view of one player: he is not named himself, those leaving with him
// follow "along with", and the players coming back follow "in exchange for". Position 1 with role
// 11 is shown as SP. When others go along, the text has a comma and two spaces before "in
// exchange", and the comparison is exact.
TEST_F(TradeExecution, HistoryLines) {
    b->position = 1;
    b->role = 11;
    EXPECT_EQ(trade.make_history_line(a->id, 0),
              "Was traded by the " + team_link(1) + " to the " + team_link(2) + " in exchange for SP " +
                  b->get_html_link_text().c_str() + ".");
    PLAYER& catcher = add_player(1, 2, 80, 29);
    trade.player_ids[0][1] = catcher.id;
    EXPECT_EQ(trade.make_history_line(a->id, 0),
              "Was traded by the " + team_link(1) + " to the " + team_link(2) + ", along with C " +
                  catcher.get_html_link_text().c_str() + ",  in exchange for SP " +
                  b->get_html_link_text().c_str() + ".");
}

TEST_F(TradeExecution, PlayersAndCashChangeHands) {
    league(1).rules_financials = 1;
    team(1).finances.cash = 5000000;
    team(2).finances.cash = 3000000;
    trade.cash[0] = 1000000;
    trade.execute();

    EXPECT_EQ(trade.closed, 1);
    EXPECT_EQ(a->organization_id, 2);
    EXPECT_EQ(b->organization_id, 1);
    EXPECT_EQ(a->was_traded, 1);
    // Team 1 goes from 5,000,000 to 4,000,000 and team 2 from 3,000,000 to 4,000,000, so the total
    // stays at 8,000,000. The books hold the same sum with opposite signs.
    EXPECT_EQ(team(1).finances.cash, 4000000);
    EXPECT_EQ(team(1).finances.cash + team(2).finances.cash, 8000000) << "the cash only changes hands";
    // The season's books keep what the trades brought.
    EXPECT_EQ(team(1).finances.cash_from_trades, -1000000);
    EXPECT_EQ(team(2).finances.cash_from_trades, 1000000);
    const std::string side0 = std::string("25-year-old shortstop ") + a->build_html_link() + " and $1,000,000 in cash";
    const std::vector<std::string> lines = records.lines_of(TXT_TEAM_TRANSACTIONS, 1);
    ASSERT_FALSE(lines.empty());
    // The club's own log leaves out its name, while the league's log begins with it; the rest of
    // the sentence is the same in both.
    EXPECT_EQ(lines.back(), "Traded " + side0 + " to the " + team_link(2) + ", getting 25-year-old shortstop " +
                                b->build_html_link() + " in return.");
    EXPECT_EQ(records.lines_of(TXT_LEAGUE_TRANSACTIONS, 1).back(),
              "The " + team_link(1) + " traded " + side0 + " to the " + team_link(2) +
                  ", getting 25-year-old shortstop " + b->build_html_link() + " in return.");
    EXPECT_EQ(history_of(*a), trade.make_history_line(a->id, 0));
    EXPECT_EQ(services.calls("send_trade_news"), 1);
}

// A trade that waited on waivers is carried out after deals made meanwhile named its players: a club's
// proposal to a manager for one of them ends with it, a deal without them stays open.
TEST_F(TradeExecution, EndsTheOtherDealsThatNameItsPlayers) {
    PLAYER& other = add_player(1, 6, 100, 25);
    TRADE& proposal = services.add_trade(2, 3);
    proposal.player_ids[1][0] = b->id;
    proposal.make_computer_proposal(records.calendar.current_date);
    // This deal also involves team 1 but names a different player, so sharing a club is not enough
    // to close it.
    TRADE& unrelated = services.add_trade(1, 3);
    unrelated.player_ids[0][0] = other.id;
    trade.waiting_for_waivers = 1;
    trade.execute();
    EXPECT_EQ(b->organization_id, 1);
    EXPECT_EQ(proposal.closed, 1) << "the proposal names a player who has left";
    EXPECT_EQ(unrelated.closed, 0);
}

// A major-league contract traded off the giving club's 40-man roster needs a 40-man place with his new club;
// one off its reserves, or a minor-league contract, does not.
TEST_F(TradeExecution, AMajorContractOffTheFortyManRosterNeedsAFortyManPlace) {
    PLAYER& off_reserves = add_player(1, 6, 100, 25);
    PLAYER& minor = add_player(1, 6, 100, 25);
    trade.player_ids[0][1] = off_reserves.id;
    trade.player_ids[0][2] = minor.id;
    for (PLAYER* p : {a, &off_reserves}) p->contract.is_major = 1;
    minor.contract.is_major = 0;
    // Only a has both a major-league contract and a place on the 40-man roster; off_reserves lacks
    // the place and minor lacks the contract. That separates the two conditions behind
    // waiver_claim_flag, whereas secondary_spot_needed follows the contract alone.
    for (PLAYER* p : {a, &minor}) {
        for (int32_t& slot : team(1).secondary_roster)
            if (slot == 0) {
                slot = p->id;
                break;
            }
    }
    trade.execute();
    ASSERT_EQ(a->organization_id, 2);
    EXPECT_EQ(a->waiver_claim_flag, 1);
    EXPECT_EQ(off_reserves.waiver_claim_flag, 0);
    EXPECT_EQ(minor.waiver_claim_flag, 0);
    // Every major-league contract the trade brings is kept among the new club's 40-man candidates.
    EXPECT_EQ(a->secondary_spot_needed, 1);
    EXPECT_EQ(off_reserves.secondary_spot_needed, 1);
    EXPECT_EQ(minor.secondary_spot_needed, 0);
}

// Teams 1 and 3 play in different leagues, so the second-round pick is dropped while the player
// still moves. The pick was all that side 0 gave, and the log therefore says "Traded nothing".
// Between teams 1 and 2 the same pick is recorded with league 1's draft.
TEST_F(TradeExecution, PicksStayWithinOneLeague) {
    league(1).rules_amateur_draft = 1;
    league(2).rules_amateur_draft = 1;
    PLAYER& other = add_player(3, 4, 90, 30);
    TRADE across;
    across.team_ids[0] = 1;
    across.team_ids[1] = 3;
    across.player_ids[1][0] = other.id;
    across.draft_pick_rounds[0][0] = 2;
    across.execute();
    EXPECT_EQ(other.organization_id, 1);
    EXPECT_EQ(league(1).amateur_draft.traded_picks.get_count(), 0);
    EXPECT_EQ(records.lines_of(TXT_TEAM_TRANSACTIONS, 1).back(),
              "Traded nothing to the " + team_link(3) + ", getting 30-year-old second baseman " +
                  other.build_html_link() + " in return.");

    TRADE within = trade;
    within.draft_pick_rounds[0][0] = 2;
    within.execute();
    EXPECT_EQ(league(1).amateur_draft.traded_picks.get_count(), 1);
}

TEST_F(TradeExecution, AFullOrganisationTakesNobody) {
    int32_t filler = 1000;
    // Fills every free place with made-up numbers from 1000 up, leaving the places already taken
    // alone.
    for (int32_t& slot : team(2).roster)
        if (slot == 0) slot = filler++;
    // Player b would leave in the same trade, yet his place is not counted as free: the trade is
    // closed with neither player moved and no news sent.
    trade.execute();
    EXPECT_EQ(trade.closed, 1) << "the trade ends";
    EXPECT_EQ(a->organization_id, 1) << "nobody leaves for a full organisation";
    EXPECT_EQ(b->organization_id, 2);
    EXPECT_EQ(services.calls("send_trade_news"), 0);
}

}  // namespace
