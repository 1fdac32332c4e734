// What the computer clubs remember of their trade proposals to a club whose manager answers himself: one
// proposal waits for his answer at a time, a club does not come back within the wait after he refused or let
// one lapse, unless he has since offered a player of his on the trading block that it did not ask for, and
// after the wait the club may propose again (CTest label user-roads).
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "model/contracts/trade.h"
#include "model/contracts/trade_proposal_memory.h"
#include "model/player/player.h"
#include "model/team/team.h"
#include "zirk/ptrarray.h"

namespace {

constexpr uint8_t ON_TRADING_BLOCK = 2;

TEST(UserRoadsTradeProposals, AClubWaitsForTheAnswerAndAfterARefusalOrLapseUnlessSomethingChanged) {
    TEAM user(ZIRK_STRING("Avon"), ZIRK_STRING("AVO"), ZIRK_STRING("Owls"));
    user.team_id = 1;
    TEAM houston(ZIRK_STRING("Houston"), ZIRK_STRING("HOU"), ZIRK_STRING("Hawks"));
    houston.team_id = 2;
    TEAM detroit(ZIRK_STRING("Detroit"), ZIRK_STRING("DET"), ZIRK_STRING("Dogs"));
    detroit.team_id = 3;
    PLAYER catcher;
    catcher.id = 11;
    PLAYER shortstop;
    shortstop.id = 12;
    CALENDAR_DATE today;
    today.set_date(6, 2010, 1);

    struct CASE {
        const char* name;
        int32_t from_team_id;    // the earlier proposal's club (0: none)
        int32_t days_ago;        // its date
        bool closed;             // refused or lapsed
        int32_t asked_id;        // whom it asked for
        uint8_t shortstop_block; // the shortstop's trade status now
        bool catcher_again;      // Houston may ask for the catcher today
        bool shortstop_now;      // Houston may ask for the shortstop today
    };
    const CASE cases[] = {
        {"no proposal yet", 0, 0, false, 0, 0, true, true},
        {"Houston's proposal waits for the answer", 2, 3, false, 11, 0, false, false},
        {"Detroit's proposal waits for the answer", 3, 3, false, 11, 0, false, false},
        {"refused a week ago", 2, 7, true, 11, 0, false, false},
        {"lapsed, the wait not over", 2, TRADE_OFFER_OPEN_DAYS + TRADE_PROPOSAL_WAIT_DAYS - 1, true, 11, 0, false,
         false},
        {"lapsed, the wait over", 2, TRADE_OFFER_OPEN_DAYS + TRADE_PROPOSAL_WAIT_DAYS, true, 11, 0, true, true},
        {"refused, then the shortstop put on the block", 2, 7, true, 11, ON_TRADING_BLOCK, false, true},
        {"refused for the shortstop, on the block then", 2, 7, true, 12, ON_TRADING_BLOCK, false, false},
        {"Detroit refused a week ago", 3, 7, true, 11, 0, true, true},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::unique_ptr<TRADE>> owned;
        PTRARRAY trades{0, 0};
        if (c.from_team_id != 0) {
            auto trade = std::make_unique<TRADE>();
            trade->team_ids[0] = c.from_team_id;
            trade->team_ids[1] = user.team_id;
            trade->player_ids[1][0] = c.asked_id;
            trade->make_computer_proposal(today);
            trade->date.subtract_days(c.days_ago);
            trade->closed = c.closed ? 1 : 0;
            trades.add(static_cast<DATA_DEVICE_CLIENT*>(trade.get()));
            owned.push_back(std::move(trade));
        }
        shortstop.trade_status = c.shortstop_block;
        EXPECT_EQ(may_propose_for_player(trades, houston, user, catcher, today), c.catcher_again);
        EXPECT_EQ(may_propose_for_player(trades, houston, user, shortstop, today), c.shortstop_now);
        trades.remove_all();
    }
}

}  // namespace
