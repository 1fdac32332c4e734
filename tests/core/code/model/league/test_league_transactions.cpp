// Tests of the league's daily transactions: the free-agent list, the waiver wire with its claims and waiver
// trades, and the daily trade update with its answers and expiry of offers.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/contracts/trade.h"
#include "model/league/league.h"
#include "model/player/player.h"
#include "model/staff/human_manager.h"
#include "model/team/team.h"
#include "model/team/team_identity.h"
#include "model/world/text_log_services.h"
#include "trade_world.h"

namespace {

using trade_world::TRADE_WORLD;

class LeagueTransactions : public TRADE_WORLD {
protected:
    // The base SetUp must run first, since it prepares the world these lines fill. Today becomes
    // 31 July 2010, as set_date takes month, year, day; the day counts in the tests start from it.
    // Player a belongs to team 1 and b to team 2.
    void SetUp() override {
        TRADE_WORLD::SetUp();
        records.calendar.current_date.set_date(7, 2010, 31);
        a = &add_player(1, 6, 100, 25);
        b = &add_player(2, 6, 100, 25);
    }
    // A sent offer from team 1 to team 2 of the two players, dated today.
    TRADE& offer() {
        TRADE& trade = services.add_trade(1, 2);
        trade.player_ids[0][0] = a->id;
        trade.player_ids[1][0] = b->id;
        trade.sent = 1;
        trade.date = records.calendar.current_date;
        return trade;
    }
    // The flag and the manager's id are set together, which lets the letter checks tell a user's
    // club from a computer club.
    void make_human(int32_t team_id) {
        HUMAN_MANAGER& manager = records.add_human_manager();
        team(team_id).human_team = 1;
        team(team_id).human_id = manager.id;
    }
    std::string tag(int32_t team_id) { return get_link_tag(team(team_id), false, false).c_str(); }

    PLAYER* a = nullptr;
    PLAYER* b = nullptr;
};

TEST_F(LeagueTransactions, FreeAgentsBestFirst) {
    PLAYER& low = add_player(1, 4, 50, 30);
    PLAYER& high = add_player(1, 5, 90, 30);
    PLAYER& tied = add_player(1, 7, 90, 30);
    PLAYER& retired = add_player(1, 8, 95, 30);
    for (PLAYER* p : {&low, &high, &tied, &retired}) {
        // A free agent here has neither a team nor an organisation, besides the flag itself.
        p->team_id = 0;
        p->organization_id = 0;
        p->free_agent = 1;
    }
    // The retired player has the highest value, 95, and the injured one ties for second at 90.
    // Both would come ahead of low if they weren't filtered out, so the list is left with two of
    // the four.
    retired.retired = 1;
    tied.injury_career_ending = 1;
    PTRARRAY list{0, 0};
    league(1).get_free_agents(list);
    ASSERT_EQ(list.get_count(), 2);
    EXPECT_EQ(list.get_as<PLAYER>(0), &high);
    EXPECT_EQ(list.get_as<PLAYER>(1), &low);
}

TEST_F(LeagueTransactions, FreeAgentsOrderOverTheWholeRangeOfValuesAndEqualValuesByTheLowerId) {
    // Listed in id order: values at both ends of their range, below zero and equal.
    const int32_t values[] = {0, -32768, 50, 32767, -1, 0};
    std::vector<PLAYER*> players;
    for (int32_t value : values) {
        PLAYER& p = add_player(1, 4, value, 30);
        p.team_id = 0;
        p.organization_id = 0;
        p.free_agent = 1;
        players.push_back(&p);
    }
    PTRARRAY list{0, 0};
    league(1).get_free_agents(list);
    // The expected values run 32767, 50, 0, 0, -1, -32768. Indexes 0 and 5 share the value 0 and
    // keep the order of their ids.
    const std::vector<PLAYER*> best_first{players[3], players[2], players[0], players[5], players[4], players[1]};
    ASSERT_EQ(list.get_count(), static_cast<int32_t>(best_first.size()));
    for (int32_t i = 0; i < list.get_count(); ++i)
        EXPECT_EQ(list.get_as<PLAYER>(i), best_first[static_cast<size_t>(i)]) << "place " << i;
}

TEST_F(LeagueTransactions, OffersAreAnsweredAndExpire) {
    league(1).trade_deadline_date.set_date(9, 2010, 30);  // 61 days away
    TRADE& waiting = offer();
    PLAYER& third = add_player(1, 4, 60, 26);
    waiting.player_ids[0][1] = third.id;  // three players: answered after a day
    // From 16 to 31 July is 15 days, one more than an offer may stay open, so it closes although
    // nobody ever sent it.
    TRADE& old = services.add_trade(1, 2);
    old.player_ids[0][0] = third.id;
    old.date.set_date(7, 2010, 16);  // 15 days ago, never sent

    league(1).daily_trade_update();
    EXPECT_EQ(league(1).days_until_deadline, 61);
    EXPECT_EQ(waiting.days_pending, 1);
    EXPECT_EQ(waiting.answered, 1) << "three players: answered once a day has passed";
    EXPECT_EQ(old.closed, 1) << "open more than 14 days";

    // Between two teams of another league: left alone.
    TEAM& fourth = add_team(2);
    TRADE& foreign = services.add_trade(3, fourth.team_id);
    foreign.sent = 1;
    foreign.date = records.calendar.current_date;
    // A second run of league 1 must still leave the foreign offer at zero pending days, even
    // though it is sent and dated today like the offer answered above.
    league(1).daily_trade_update();
    EXPECT_EQ(foreign.days_pending, 0);
    EXPECT_EQ(foreign.answered, 0);
    EXPECT_EQ(foreign.closed, 0);
}

TEST_F(LeagueTransactions, DeadlineDayAnswersWithoutTalks) {
    // The deadline is today, so zero days are left and the usual waiting time no longer holds back
    // the answer.
    league(1).trade_deadline_date = records.calendar.current_date;
    // The six players alternate between teams 1 and 2 and give both clubs something to trade, so
    // an unchanged number of trades isn't just for want of players.
    for (int32_t i = 0; i < 6; ++i) add_player(1 + i % 2, 2 + i, 90, 28);
    TRADE& trade = offer();
    PLAYER& c = add_player(1, 3, 70, 27);
    PLAYER& d = add_player(1, 4, 70, 27);
    trade.player_ids[0][1] = c.id;
    trade.player_ids[0][2] = d.id;  // four players: two days would be needed
    const int32_t trades_before = services.trades.get_count();
    league(1).daily_trade_update();
    EXPECT_EQ(league(1).days_until_deadline, 0);
    EXPECT_EQ(trade.answered, 1) << "offers are answered at the deadline";
    EXPECT_EQ(services.trades.get_count(), trades_before) << "no talks on the deadline day";
    for (int32_t count : services.computer_trades) EXPECT_EQ(count, 0);

    // Once this flag is set the count reads -1, even though the deadline date is still today.
    league(1).trading_deadline = 1;
    league(1).daily_trade_update();
    EXPECT_EQ(league(1).days_until_deadline, -1);
}

TEST_F(LeagueTransactions, AClaimMovesThePlayerWithItsTexts) {
    league(1).rules_waiver_period_length = 3;
    a->is_on_waivers = 1;
    // No days left together with a claim is what makes the waiver run move the player to the
    // claiming club.
    a->days_on_waivers_left = 0;
    a->claimed_team_id = 2;
    make_human(1);
    league(1).process_waivers();

    EXPECT_EQ(a->organization_id, 2);
    EXPECT_EQ(a->claimed_team_id, 0);
    ASSERT_EQ(a->contract.is_major, 1);
    EXPECT_EQ(a->secondary_spot_needed, 1) << "claimed on a major-league contract: he needs a 40-man place";
    const std::string who = std::string("SS ") + a->get_link_tag(false).c_str();
    // One claim is told from four sides: the club that lost him, the club that gained him, the
    // league and the player's own history. The wording differs in each, and the league's line
    // opens with the other form of the team's tag.
    EXPECT_EQ(records.lines_of(TXT_TEAM_TRANSACTIONS, 1).back(), who + " was claimed off waivers by " + tag(2) + ".");
    EXPECT_EQ(records.lines_of(TXT_TEAM_TRANSACTIONS, 2).back(), who + " was claimed off waivers from " + tag(1) + ".");
    EXPECT_EQ(records.lines_of(TXT_LEAGUE_ALL_TRANSACTIONS, 1).back(),
              std::string(get_link_tag(team(2), true, false).c_str()) + ": Claimed " + who + " off waivers from " +
                  tag(1) + ".");
    EXPECT_EQ(records.lines_of(TXT_PLAYER_HISTORY, a->id).back(),
              "Got claimed off waivers by " + tag(2) + " while with " + tag(1) + ".");
    EXPECT_EQ(services.calls("send_claim_executed_letter"), 1) << "the human organisation that lost him";
    // Team 2 is a computer club, so no approval letter is written for its successful claim.
    EXPECT_EQ(services.calls("send_claim_approved_letter"), 0);
}

TEST_F(LeagueTransactions, AFullOrganisationsClaimIsDropped) {
    league(1).rules_waiver_period_length = 3;
    a->is_on_waivers = 1;
    // Irrevocable: his own organisation cannot pull him back.
    a->irrevocable_waivers = 1;
    a->days_on_waivers_left = 0;
    a->claimed_team_id = 2;
    // Only empty slots are filled, with ids from 1000 up that stand for no player in the test, so
    // the real members stay and no place is left for the claimed player.
    int32_t filler = 1000;
    for (int32_t& slot : team(2).roster)
        if (slot == 0) slot = filler++;
    league(1).process_waivers();
    EXPECT_EQ(a->organization_id, 1) << "nobody moves";
    EXPECT_EQ(a->is_on_waivers, 1) << "he stays on waivers";
    EXPECT_EQ(a->claimed_team_id, 0) << "the claim is dropped";
}

TEST_F(LeagueTransactions, WaiverTrades) {
    league(1).rules_waiver_period_length = 3;
    make_human(1);
    TRADE& trade = offer();
    trade.waiting_for_waivers = 1;
    for (PLAYER* p : {a, b}) {
        p->is_on_waivers = 1;
        // One day is left and nobody has claimed either player, so the trade can be neither
        // executed nor cancelled yet.
        p->days_on_waivers_left = 1;
    }
    league(1).process_waiver_trades();
    EXPECT_EQ(trade.closed, 0) << "still waiting";

    // A claim on one of the two is enough to cancel. Both players then come off waivers and the
    // claim itself is wiped, so team 3 doesn't get him either.
    b->claimed_team_id = 3;
    league(1).process_waiver_trades();
    EXPECT_EQ(trade.closed, 1) << "a claimed player cancels the trade";
    EXPECT_EQ(services.calls("send_waiver_trade_letter"), 1) << "the human side hears of it";
    for (PLAYER* p : {a, b}) {
        EXPECT_EQ(p->is_on_waivers, 0);
        EXPECT_EQ(p->claimed_team_id, 0);
    }

    // The cancelled trade stays closed, so a new offer is needed, and the players must be put back
    // on waivers because the cancellation took them off. Zero days left without a claim means
    // cleared.
    TRADE& cleared = offer();
    cleared.waiting_for_waivers = 1;
    for (PLAYER* p : {a, b}) {
        p->is_on_waivers = 1;
        p->days_on_waivers_left = 0;
    }
    league(1).process_waiver_trades();
    EXPECT_EQ(cleared.closed, 1);
    EXPECT_EQ(a->organization_id, 2) << "every player cleared: the trade is executed";
}

// The trade proposals a user's club receives (CTest label club).
class ClubTradeProposals : public LeagueTransactions {};

// A computer club's proposal to the user's club is dated the day it is made, even when the engine filled an
// older open trade between the two clubs: the 14 days its letter gives run from the letter, not from that trade.
TEST_F(ClubTradeProposals, AProposalStaysOpenTheFourteenDaysItsLetterGives) {
    make_human(2);
    TRADE& proposal = services.add_trade(1, 2);
    // Counted from this date the proposal would already be 21 days old on 14 August and closed.
    // Only the new date set by make_computer_proposal keeps it open until then.
    proposal.date.set_date(7, 2010, 24);  // opened a week ago by a talk that came to nothing
    proposal.player_ids[0][0] = a->id;
    proposal.player_ids[1][0] = b->id;
    proposal.make_computer_proposal(records.calendar.current_date);
    EXPECT_EQ(proposal.accepted, 1);
    EXPECT_EQ(proposal.computer_made, 1);
    EXPECT_TRUE(proposal.date.is_same_day(records.calendar.current_date));
    struct DAY {
        int32_t month, day;
        uint8_t closed;
    };
    // The ages from 31 July are 7, 14 and 15 days: the fourteenth day is still open and the
    // fifteenth closes it. The update runs just three times, so the age must come from the dates
    // and not from the number of runs.
    for (const DAY& day : {DAY{8, 7, 0}, DAY{8, 14, 0}, DAY{8, 15, 1}}) {
        records.calendar.current_date.set_date(day.month, 2010, day.day);
        league(1).daily_trade_update();
        EXPECT_EQ(proposal.closed, day.closed) << day.month << "/" << day.day;
    }
}

}  // namespace
