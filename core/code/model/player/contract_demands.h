// The rules of a player's contract demand that the demand, the contract pages and the tests share.
#pragma once

#include <cstdint>

class LEAGUE;
class PLAYER;

// While set, every demand is computed in its own league only (league
// creation sets it while it makes the first contracts, the money test of an
// offer while it measures the offer against the demand).
extern bool gs_contract_demands_own_league_only;

// Sets the switch for its lifetime and gives back the earlier setting.
class OWN_LEAGUE_DEMANDS {
public:
    OWN_LEAGUE_DEMANDS() : earlier_(gs_contract_demands_own_league_only) {
        gs_contract_demands_own_league_only = true;
    }
    ~OWN_LEAGUE_DEMANDS() { gs_contract_demands_own_league_only = earlier_; }
    OWN_LEAGUE_DEMANDS(const OWN_LEAGUE_DEMANDS&) = delete;
    OWN_LEAGUE_DEMANDS& operator=(const OWN_LEAGUE_DEMANDS&) = delete;

private:
    bool earlier_;
};

// While one lives (a day's free-agent signings, where every club asks every free agent), a free agent's
// refusal to negotiate reads the teams his statistics lines name once for all the clubs that ask; outside
// one every question reads his lines. Nesting is allowed.
class FREE_AGENT_MARKET_WALKS {
public:
    FREE_AGENT_MARKET_WALKS();
    ~FREE_AGENT_MARKET_WALKS();
    FREE_AGENT_MARKET_WALKS(const FREE_AGENT_MARKET_WALKS&) = delete;
    FREE_AGENT_MARKET_WALKS& operator=(const FREE_AGENT_MARKET_WALKS&) = delete;
};

// The value a demand rests on: a young player (under 27) whose talent value
// exceeds his value asks on (talent + 5 x value) / 6.
int32_t demand_value(int32_t value, int32_t talent, int32_t age);

// The yearly salary of a tier and step of the league's salary scale, before
// the pitcher's share, the personal spread and the market: the tier's salary
// and step twentieths of the way to the next tier (1.1 x the top tier above
// it); above 10,000,000 only 90% of the excess counts.
int64_t demand_tier_salary(const LEAGUE& league, int32_t tier, int32_t step);

// A pitcher's share of a position player's salary: 0.85, then a middle
// reliever 0.4 and a closer 0.65 of that (each step rounded); others keep all.
int64_t demand_pitcher_share(int64_t salary, int32_t code);

// The age discount: 70% from 40, 80% at 38 and 39, 90% from 35 to 37.
int64_t demand_age_discount(int64_t salary, int32_t age);

// The demand's length in years from the player's tier 0..7 in the league's
// ranking, his age, service, loyalty and fixed numbers, and his valuation
// code: long deals for loyal stars in their prime, short ones for aging
// players, relievers and players of the lower tiers, within the league's age
// limit; a one-year demand becomes two in the off-season before the renewals.
int32_t demand_years(const PLAYER& player, const LEAGUE& league, int32_t tier, int32_t code);

// Preference steps from a difference of preference points: a fifteenth of it
// (truncated), one step more away from 0, limited to -5..5.
int32_t preference_steps(int32_t difference);
