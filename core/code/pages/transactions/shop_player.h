// "Shop a Player": the one-for-one offers the other clubs would make for one of the user's players.
#pragma once

#include <cstdint>
#include <vector>

class PLAYER;
class TEAM;

// The value the shop compares: the overall value, at an age under 27 the larger of it and the talent value.
int32_t shop_trade_value(const PLAYER& player);
// A candidate's value lies strictly inside 80 % and 130 % of the shopped player's (both rounded half away
// from zero): 100 admits 81 to 129.
bool in_shop_window(int32_t shopped_value, int32_t candidate_value);
// The clubs that may make an offer to the user's club, in the database's order: active, no parent club,
// not an All-Star team, not the user's, not run by a human, of the user's league or (when both leagues
// trade with other leagues) of another trading league.
std::vector<TEAM*> shop_candidate_teams(const TEAM& user_team);
// A club's organisation in the shop's order: career value from the highest, ties by descending id.
std::vector<PLAYER*> shop_organisation_order(TEAM& team);
// The players the candidate clubs would give for the shopped player one for one: each within 80 % and 130 %
// of his value (exclusive), with the user's own grade -1 or more and the club's 1 or more; at most five a
// club. One scratch trade serves the whole search.
std::vector<int32_t> compute_shop_offers(PLAYER& shopped, TEAM& user_team);
