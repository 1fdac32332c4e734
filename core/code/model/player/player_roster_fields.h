// The stored field runs of a player's roster standing and of his strategy overrides, declared once for the
// player's own record and the status block of team files, which store them alike.
#pragma once

#include "zirk/data_io.h"

namespace player_roster_fields {

// From the uniform number to the years protected from the rule 5 draft.
template <class RECORD>
void roster_standing(DATA_IO& io, RECORD& r) {
    io(r.roster_uniform_number);
    io(r.playing_level);
    io(r.is_active);
    io(r.is_on_secondary);
    io(r.is_on_dl);
    io(r.is_on_dl60);
    io(r.just_signed);
    io(r.must_be_active);
    io(r.designated_for_assignment);
    io(r.mlb_service_years);
    io(r.secondary_service_years);
    io(r.pro_service_years);
    io(r.mlb_service_days);
    io(r.secondary_service_days);
    io(r.pro_service_days);
    io(r.mlb_service_days_this_year);
    io(r.secondary_service_days_this_year);
    io(r.pro_service_days_this_year);
    io(r.dl_days_this_year);
    io(r.is_on_waivers);
    io(r.irrevocable_waivers);
    io(r.days_on_waivers);
    io(r.days_on_waivers_left);
    io(r.days_on_dfa_left);
    io(r.claimed_team_id);
    io(r.last_day_on_waivers);
    io(r.options_used);
    io(r.option_used_this_year);
    io(r.years_protected_from_rule_5);
}

// The team's strategy overridden for this player: the override switch, then
// the tendencies and the pitcher's and hitter's rules.
template <class RECORD>
void strategy_overrides(DATA_IO& io, RECORD& r) {
    io(r.strategy_override_team);
    io(r.strategy_stealing);
    io(r.strategy_running);
    io(r.strategy_hit_run);
    io(r.strategy_bunt_for_hit);
    io(r.strategy_sac_bunt);
    io(r.strategy_hook_start);
    io(r.strategy_hook_relief);
    io(r.strategy_pitch_count);
    io(r.strategy_only_allow_single_inning_saves);
    io(r.strategy_pitch_around);
    io(r.strategy_sticky_lineup);
    io(r.strategy_sticky_position);
    io(r.strategy_no_pinch_if_rested);
    io(r.strategy_never_pinch_hit);
    io(r.strategy_defensive_sub);
    io(r.strategy_never_defensive_sub_for);
}

}  // namespace player_roster_fields
