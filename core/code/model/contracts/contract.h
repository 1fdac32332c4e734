// PLAYER_CONTRACT: the terms of one player contract, its 82-byte stored form and the small contract sums.
//
// Every player embeds two contracts: the current one and the extension that
// starts when the current one ends. Salaries at index `years` and above are 0;
// the running season's salary is salary[current_year], the next season's
// salary[current_year + 1]; the last contract year is reached when
// years - current_year is 1. Money is whole base currency units.
#pragma once

#include <cstdint>

#include "zirk/data_device.h"

class DATA_IO;

// Longest contract, in years (and number of yearly salaries kept).
constexpr int32_t CONTRACT_MAX_YEARS = 10;
// Bytes of a contract's stored form.
constexpr int32_t PLAYER_CONTRACT_STORED_SIZE = 82;
// Contracts have no version-dependent fields; their DATA_IO version.
constexpr int32_t PLAYER_CONTRACT_RECORD_VERSION = 1;

// What contracts and offers need to know of a league: its id, its minimum
// salary, its season and its state (4 = off-season). The league record fills
// it; a league that does not exist gives none.
struct CONTRACT_LEAGUE_TERMS {
    int32_t league_id = 0;
    int32_t rules_minimum_salary = 0;
    int32_t season_year = 0;
    uint8_t state = 0;
};

class PLAYER_CONTRACT : public DATA_DEVICE_CLIENT {
public:
    // Every field 0 except is_major, which is 1.
    PLAYER_CONTRACT() = default;
    PLAYER_CONTRACT(const PLAYER_CONTRACT&) = default;
    PLAYER_CONTRACT& operator=(const PLAYER_CONTRACT&) = default;
    ~PLAYER_CONTRACT() override = default;

    // The stored form: the 26 fields in stored order (the player option before
    // the team option, season_year after current_year); false at the first
    // failing primitive.
    bool get_from_data_device(DATA_DEVICE& device) override;
    bool put_to_data_device(DATA_DEVICE& device) override;
    bool serialize(DATA_IO& io) override;

    // Sum of the salaries of the contract years (salary0 .. salary[years - 1]);
    // 0 for 0 years. A sum beyond the 32-bit range gives its nearest end.
    int32_t get_total_salary() const;
    // Total salary / years, rounded half away from zero; 0 for 0 years.
    int32_t get_average_salary() const;
    // The running season's salary of a major-league contract; 0 for a minor-league one or past its last year.
    int32_t current_major_salary() const {
        return is_major == 0 || current_year >= CONTRACT_MAX_YEARS ? 0 : salary[current_year];
    }
    // One year at the league's minimum salary in that league; without a league
    // (null) one year at salary 0 in no league.
    static PLAYER_CONTRACT make_minimum_contract(const CONTRACT_LEAGUE_TERMS* league);
    // The best contract the player could command in the governing league of
    // the league or (unless own_league_only, or while every demand is in its
    // own league) in any top league that would bid for him: the salary of
    // his tier in the league's ranking, its length by his age, tier and
    // standing, and a veteran's clauses (player_contract_demands.cpp). A
    // one-year contract without salary for an unknown player or league. The
    // player's scratch totals, values, position and role are his own again
    // afterwards.
    static PLAYER_CONTRACT make_contract_demand(int32_t player_id, int32_t league_id, bool own_league_only);
    // The discounted total: each year's salary less 3% per year ahead, and
    // (for a known player) three quarters of a last year that only the team
    // may take up (player_negotiation.cpp).
    int32_t get_present_value() const;
    // The present value as the player weighs it: less for a team option,
    // more for the bonuses he expects to earn (by his class, age and the
    // chance to reach the bar), capped near the present value; the present
    // value for an unknown player or team.
    int32_t get_negotiation_value() const;

    uint8_t is_major = 1;                 // 1 major-league contract, 0 minor-league
    uint8_t no_trade = 0;                 // carries a no-trade clause
    uint8_t last_year_team_option = 0;    // the last year is a team option
    uint8_t last_year_player_option = 0;  // the last year is a player option
    int32_t contract_team_id = 0;         // holding team (for an offer: the offering team); 0 none
    int32_t player_id = 0;
    int32_t contract_league_id = 0;           // league the contract was made in
    int32_t season_year = 0;                  // season of the first contract year
    int32_t salary[CONTRACT_MAX_YEARS] = {};  // salary0 .. salary9
    uint8_t years = 0;                        // 0..10; 0 = no contract
    uint8_t current_year = 0;                 // 0-based index of the running year
    int16_t minimum_pa = 0;                   // plate appearances for the bonus; 0 = none
    int32_t minimum_pa_bonus = 0;
    int16_t minimum_ip = 0;  // innings for the bonus; 0 = none
    int32_t minimum_ip_bonus = 0;
    int32_t mvp_bonus = 0;
    int32_t top_pitcher_award_bonus = 0;

private:
    // Contract years that carry a salary (years, at most 10).
    int32_t salaried_years() const;
};
