// The player status block of team files: a club's roster, waiver, strategy, contract-option and signing-offer
// state of one player.
//
// A team file carries one club of an online league between the commissioner
// and that club's manager; after each player's stored record it holds this
// 192-byte block (little-endian unless the device swaps; dates in their
// 7-byte stored form). PLAYER::write_team_file_status writes the player's
// state; PLAYER::read_team_file_status reads a whole block first and only
// then applies it, and only to a player of the club that sent the file, and
// only the fields the club's general manager may set, each inside its range.
// Links to teams and leagues, service time, waiver counters, contracts,
// morale and the answers to signing offers stay the receiving world's.
#pragma once

#include <cstdint>

#include "zirk/calendar_date.h"

class DATA_IO;
class PLAYER;

// Bytes of the block.
constexpr int32_t TEAM_FILE_STATUS_SIZE = 192;
// The block has one layout; DATA_IO carries this version.
constexpr int32_t TEAM_FILE_STATUS_VERSION = 1;

struct TEAM_FILE_BONUS_OFFER {
    int32_t signing_bonus = 0;
    CALENDAR_DATE offer_date;
    uint8_t include_major_contract = 0;
    uint8_t offer_answered = 0;
    uint8_t offer_result = 0;
    int32_t annual_salary = 0;
    uint8_t contract_years = 0;
    uint8_t offer_pending = 0;
};

// The block's fields, named as the player's.
struct TEAM_FILE_STATUS {
    int32_t team_id = 0;
    int32_t last_team_id = 0;
    int32_t organization_id = 0;
    int32_t last_organization_id = 0;
    int32_t league_id = 0;
    int32_t last_league_id = 0;
    uint8_t free_agent = 0;
    uint8_t position = 0;
    uint8_t role = 0;
    uint8_t injury_dl_left = 0;
    uint8_t roster_uniform_number = 0;
    uint8_t playing_level = 0;
    uint8_t is_active = 0;
    uint8_t is_on_secondary = 0;
    uint8_t is_on_dl = 0;
    uint8_t is_on_dl60 = 0;
    uint8_t just_signed = 0;
    uint8_t must_be_active = 0;
    uint8_t designated_for_assignment = 0;
    uint8_t mlb_service_years = 0;
    uint8_t secondary_service_years = 0;
    uint8_t pro_service_years = 0;
    int16_t mlb_service_days = 0;
    int16_t secondary_service_days = 0;
    int16_t pro_service_days = 0;
    int16_t mlb_service_days_this_year = 0;
    int16_t secondary_service_days_this_year = 0;
    int16_t pro_service_days_this_year = 0;
    int16_t dl_days_this_year = 0;
    uint8_t is_on_waivers = 0;
    uint8_t irrevocable_waivers = 0;
    uint8_t days_on_waivers = 0;
    uint8_t days_on_waivers_left = 0;
    uint8_t days_on_dfa_left = 0;
    int32_t claimed_team_id = 0;
    int16_t last_day_on_waivers = 0;
    int16_t options_used = 0;
    uint8_t option_used_this_year = 0;
    int16_t years_protected_from_rule_5 = 0;
    uint8_t has_received_arbitration = 0;
    uint8_t was_traded = 0;
    uint8_t strategy_override_team = 0;
    int32_t strategy_stealing = 0;
    int32_t strategy_running = 0;
    int32_t strategy_hit_run = 0;
    int32_t strategy_bunt_for_hit = 0;
    int32_t strategy_sac_bunt = 0;
    int32_t strategy_hook_start = 0;
    int32_t strategy_hook_relief = 0;
    int32_t strategy_pitch_count = 0;
    uint8_t strategy_only_allow_single_inning_saves = 0;
    int32_t strategy_pitch_around = 0;
    uint8_t strategy_sticky_lineup = 0;
    uint8_t strategy_sticky_position = 0;
    uint8_t strategy_no_pinch_if_rested = 0;
    uint8_t strategy_never_pinch_hit = 0;
    uint8_t strategy_defensive_sub = 0;
    uint8_t strategy_never_defensive_sub_for = 0;
    int16_t morale_team_transactions = 0;
    uint8_t trade_status = 0;
    uint8_t uniform_number = 0;
    uint8_t waiver_recall = 0;
    uint8_t draft_protected = 0;
    uint8_t contract_last_year_team_option = 0;
    uint8_t contract_last_year_player_option = 0;
    uint8_t contract_years = 0;
    uint8_t force_start_position = 0;
    uint8_t arbitration_offered = 0;
    int32_t arbitration_offer = 0;
    uint8_t team_changed = 0;
    int16_t bonus_offer_rounds = 0;
    TEAM_FILE_BONUS_OFFER bonus_offers[2];

    // Both directions, in the block's order; the 18 reserved bytes are
    // written as 0 and dropped on reading.
    bool serialize(DATA_IO& io);
    // The player's state.
    void take_from(const PLAYER& player);
    // The player belongs to the club (his team or organisation is it).
    static bool is_player_of_team(const PLAYER& player, int32_t team_id);
    // Sets the fields a general manager may set, each only when inside its
    // range: position and role, uniform numbers, roster and waiver
    // requests, trade status, strategy overrides, the forced start position,
    // draft protection, the arbitration offer and the current signing offer
    // (not its answer).
    void apply_to(PLAYER& player) const;
};
