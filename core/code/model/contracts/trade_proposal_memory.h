// What the computer clubs remember of the trades they proposed to a club whose manager answers for himself.
//
// A proposal stays open for its days; one the manager refused or let lapse is
// remembered for a while after that: the proposing club does not come back to
// his club within the wait, unless something changed since (he has put a
// player on his trading block that the proposal did not ask for, and the club
// asks for him). While a proposal waits for his answer no club makes him
// another: he has one at a time to answer. The memory is the trades list
// itself: a remembered proposal keeps its computer-offer mark (and with it its
// slot) until the wait is over.
#pragma once

#include <cstdint>

#include "zirk/calendar_date.h"

class PLAYER;
class PTRARRAY;
class TEAM;
class TRADE;

// Days an unanswered trade offer stays open.
constexpr int32_t TRADE_OFFER_OPEN_DAYS = 14;
// Days after its open days that a refused or lapsed proposal keeps its club from proposing again.
constexpr int32_t TRADE_PROPOSAL_WAIT_DAYS = 30;

// The computer club's proposal to another club stays in memory today (open, or within the wait after its open
// days; dated by the day it was proposed).
bool is_remembered_proposal(const TRADE& trade, const CALENDAR_DATE& today);

// The computer club `from` may propose a trade that asks the club `to`, whose manager answers himself, for the
// player today: no computer club's proposal to `to` is open, and none of `from`'s is remembered unless the
// player is now on `to`'s trading block and that proposal did not ask for him.
bool may_propose_for_player(const PTRARRAY& trades, const TEAM& from, const TEAM& to, const PLAYER& asked,
                            const CALENDAR_DATE& today);
