// The computer clubs' memory of their trade proposals to a club whose manager answers for himself.
#include "model/contracts/trade_proposal_memory.h"

#include "model/contracts/trade.h"
#include "model/player/player.h"
#include "model/team/team.h"
#include "zirk/ptrarray.h"

namespace {

constexpr uint8_t TRADE_STATUS_ON_BLOCK = 2;

// Copies only month, year and day, so nothing else a date may carry enters the day count.
CALENDAR_DATE day_of(const CALENDAR_DATE& date) {
    CALENDAR_DATE day;
    day.set_date(date.month, date.year, date.day);
    return day;
}

bool asks_for(const TRADE& trade, int32_t player_id) {
    for (int32_t id : trade.player_ids[1])
        if (id == player_id) return true;
    return false;
}

}  // namespace

bool is_remembered_proposal(const TRADE& trade, const CALENDAR_DATE& today) {
    if (trade.computer_made == 0) return false;
    // An open proposal counts whatever its age; a closed one without a date cannot be aged, so it
    // counts too.
    if (trade.closed == 0 || !trade.date.is_set()) return true;
    // The limit is 14 + 30 = 44 days from the proposal: a difference of 43 is still remembered, 44
    // is not.
    return CALENDAR_DATE::get_days_difference(day_of(today), day_of(trade.date)) <
           TRADE_OFFER_OPEN_DAYS + TRADE_PROPOSAL_WAIT_DAYS;
}

bool may_propose_for_player(const PTRARRAY& trades, const TEAM& from, const TEAM& to, const PLAYER& asked,
                            const CALENDAR_DATE& today) {
    const bool newly_offered = asked.trade_status == TRADE_STATUS_ON_BLOCK;
    for (int32_t i = 0; i < trades.get_count(); ++i) {
        const TRADE* trade = trade_in_list(trades, i);
        if (trade == nullptr || trade->computer_made == 0 || trade->team_ids[1] != to.team_id) continue;
        // One proposal at a time waits for the manager's answer.
        if (trade->closed == 0) return false;
        // Tested only after the open check, because an open proposal from any computer club
        // blocks, while a closed one blocks just its own club.
        if (trade->team_ids[0] != from.team_id) continue;
        // Side 1 lists the players asked of the receiving club, so a block listing lifts the wait
        // only for a player that proposal left out.
        if (is_remembered_proposal(*trade, today) && !(newly_offered && !asks_for(*trade, asked.id))) return false;
    }
    return true;
}
