// Orders of players for PTRARRAY::sort: a negative answer puts a first, a positive one after b.
//
// The flag follows the kind of the value: numbers and dates with the flag set
// the smallest or earliest first, else the largest or latest first; names
// A..Z with the flag clear, Z..A with it set. Ties of the rating, statistic
// and contract members go to compare_players_by_name with the same flag, so
// one flag reverses the whole order; the members that say "no tie-break"
// leave equal players where the (stable) sort found them.
#pragma once

#include <cstdint>

class PERSON;
class PLAYER;
class PTRARRAY;

// --- Names and ids ------------------------------------------------------------------------
// Last name, then first name (accents folded, case ignored), then the higher
// id first whatever the flag; a missing name record compares equal there.
int16_t compare_players_by_name(const PLAYER* a, const PLAYER* b, int32_t flag);
// First name, then last name, then id, the same way.
int16_t compare_players_by_first_name(const PLAYER* a, const PLAYER* b, int32_t flag);
// The nickname, "zzzzz" for a player without one; no tie-break.
int16_t compare_players_by_nickname(const PLAYER* a, const PLAYER* b, int32_t flag);
// The same as compare_players_by_name over any person.
int16_t compare_persons_by_name(const PERSON* a, const PERSON* b, int32_t flag);
// Numbers: flag 0 the higher id first; no tie-break.
int16_t compare_persons_by_id(const PERSON* a, const PERSON* b, int32_t flag);
int16_t compare_players_by_id(const PLAYER* a, const PLAYER* b, int32_t flag);
int16_t compare_players_by_team_id(const PLAYER* a, const PLAYER* b, int32_t flag);
int16_t compare_players_by_organization_id(const PLAYER* a, const PLAYER* b, int32_t flag);
// The league of his team (looked up by its id; 0 without a team or when it is not found); no tie-break.
int16_t compare_players_by_team_league(const PLAYER* a, const PLAYER* b, int32_t flag);

// --- Personal data (ties by compare_persons_by_name) ------------------------------------
// Date of birth: flag 0 the latest first.
int16_t compare_persons_by_date_of_birth(const PERSON* a, const PERSON* b, int32_t flag);
int16_t compare_persons_by_age(const PERSON* a, const PERSON* b, int32_t flag);
// By the ids of the birth city and the nation, not their names.
int16_t compare_persons_by_city_of_birth(const PERSON* a, const PERSON* b, int32_t flag);
int16_t compare_persons_by_nation(const PERSON* a, const PERSON* b, int32_t flag);
int16_t compare_persons_by_height(const PERSON* a, const PERSON* b, int32_t flag);
int16_t compare_persons_by_weight(const PERSON* a, const PERSON* b, int32_t flag);
int16_t compare_persons_by_bats(const PERSON* a, const PERSON* b, int32_t flag);
int16_t compare_persons_by_throws(const PERSON* a, const PERSON* b, int32_t flag);
int16_t compare_persons_by_experience(const PERSON* a, const PERSON* b, int32_t flag);
int16_t compare_persons_by_leader(const PERSON* a, const PERSON* b, int32_t flag);
int16_t compare_persons_by_loyalty(const PERSON* a, const PERSON* b, int32_t flag);
int16_t compare_persons_by_play_for_winner(const PERSON* a, const PERSON* b, int32_t flag);
int16_t compare_persons_by_greed(const PERSON* a, const PERSON* b, int32_t flag);
int16_t compare_persons_by_work_ethic(const PERSON* a, const PERSON* b, int32_t flag);
int16_t compare_persons_by_intelligence(const PERSON* a, const PERSON* b, int32_t flag);
// The level of the league of the person's own team, 0 without team or
// league; no tie-break.
int16_t compare_persons_by_league_level(const PERSON* a, const PERSON* b, int32_t flag);
// The level the person's team belongs to, as compare_persons_by_league_level reads it.
int32_t get_person_team_league_level(const PERSON& person);

// --- The player's club and standing --------------------------------------------------------
// Position code; ties by compare_players_by_role with the same flag.
int16_t compare_players_by_position(const PLAYER* a, const PLAYER* b, int32_t flag);
// Role and uniform number: 0 before every other value whatever the flag;
// equal values by name A..Z in both directions.
int16_t compare_players_by_role(const PLAYER* a, const PLAYER* b, int32_t flag);
int16_t compare_players_by_uniform_number(const PLAYER* a, const PLAYER* b, int32_t flag);
// The name and abbreviation of his team and of his league, byte by byte:
// A..Z with the flag clear; an empty text on either side compares equal;
// players of one club always stand by name A..Z.
int16_t compare_players_by_team_name(const PLAYER* a, const PLAYER* b, int32_t flag);
int16_t compare_players_by_team_abbreviation(const PLAYER* a, const PLAYER* b, int32_t flag);
int16_t compare_players_by_league_name(const PLAYER* a, const PLAYER* b, int32_t flag);
int16_t compare_players_by_league_abbreviation(const PLAYER* a, const PLAYER* b, int32_t flag);
// The texts those four compare ("" when the team or league is unknown).
const char* get_player_team_name_text(const PLAYER& player);
const char* get_player_team_abbreviation_text(const PLAYER& player);
const char* get_player_league_name_text(const PLAYER& player);
const char* get_player_league_abbreviation_text(const PLAYER& player);
// No tie-break: the status code, the morale (computed afresh) and the
// popularities (7, a failed drug test, counting below 0).
int16_t compare_players_by_status(const PLAYER* a, const PLAYER* b, int32_t flag);
int16_t compare_players_by_morale(const PLAYER* a, const PLAYER* b, int32_t flag);
int16_t compare_players_by_national_popularity(const PLAYER* a, const PLAYER* b, int32_t flag);
int16_t compare_players_by_local_popularity(const PLAYER* a, const PLAYER* b, int32_t flag);
// Ties by player id: the scouted grades the list stores in the player, the
// competition level and the injury proneness.
int16_t compare_players_by_overall_rating(const PLAYER* a, const PLAYER* b, int32_t flag);
int16_t compare_players_by_potential_rating(const PLAYER* a, const PLAYER* b, int32_t flag);
int16_t compare_players_by_competition(const PLAYER* a, const PLAYER* b, int32_t flag);
int16_t compare_players_by_injury_history(const PLAYER* a, const PLAYER* b, int32_t flag);

// --- Ratings as shown (ties by name; the pitches by velocity, then name) -----------------
int16_t compare_players_by_contact(const PLAYER* a, const PLAYER* b, int32_t flag);
int16_t compare_players_by_gap(const PLAYER* a, const PLAYER* b, int32_t flag);
int16_t compare_players_by_power(const PLAYER* a, const PLAYER* b, int32_t flag);
int16_t compare_players_by_eye(const PLAYER* a, const PLAYER* b, int32_t flag);
int16_t compare_players_by_avoid_k(const PLAYER* a, const PLAYER* b, int32_t flag);
int16_t compare_players_by_contact_vs_lhp(const PLAYER* a, const PLAYER* b, int32_t flag);
int16_t compare_players_by_gap_vs_lhp(const PLAYER* a, const PLAYER* b, int32_t flag);
int16_t compare_players_by_power_vs_lhp(const PLAYER* a, const PLAYER* b, int32_t flag);
int16_t compare_players_by_eye_vs_lhp(const PLAYER* a, const PLAYER* b, int32_t flag);
int16_t compare_players_by_avoid_k_vs_lhp(const PLAYER* a, const PLAYER* b, int32_t flag);
int16_t compare_players_by_contact_vs_rhp(const PLAYER* a, const PLAYER* b, int32_t flag);
int16_t compare_players_by_gap_vs_rhp(const PLAYER* a, const PLAYER* b, int32_t flag);
int16_t compare_players_by_power_vs_rhp(const PLAYER* a, const PLAYER* b, int32_t flag);
int16_t compare_players_by_eye_vs_rhp(const PLAYER* a, const PLAYER* b, int32_t flag);
int16_t compare_players_by_avoid_k_vs_rhp(const PLAYER* a, const PLAYER* b, int32_t flag);
int16_t compare_players_by_contact_potential(const PLAYER* a, const PLAYER* b, int32_t flag);
int16_t compare_players_by_gap_potential(const PLAYER* a, const PLAYER* b, int32_t flag);
int16_t compare_players_by_power_potential(const PLAYER* a, const PLAYER* b, int32_t flag);
int16_t compare_players_by_eye_potential(const PLAYER* a, const PLAYER* b, int32_t flag);
int16_t compare_players_by_avoid_k_potential(const PLAYER* a, const PLAYER* b, int32_t flag);
int16_t compare_players_by_stuff(const PLAYER* a, const PLAYER* b, int32_t flag);
int16_t compare_players_by_movement(const PLAYER* a, const PLAYER* b, int32_t flag);
int16_t compare_players_by_control(const PLAYER* a, const PLAYER* b, int32_t flag);
int16_t compare_players_by_stuff_vs_lhb(const PLAYER* a, const PLAYER* b, int32_t flag);
int16_t compare_players_by_movement_vs_lhb(const PLAYER* a, const PLAYER* b, int32_t flag);
int16_t compare_players_by_control_vs_lhb(const PLAYER* a, const PLAYER* b, int32_t flag);
int16_t compare_players_by_stuff_vs_rhb(const PLAYER* a, const PLAYER* b, int32_t flag);
int16_t compare_players_by_movement_vs_rhb(const PLAYER* a, const PLAYER* b, int32_t flag);
int16_t compare_players_by_control_vs_rhb(const PLAYER* a, const PLAYER* b, int32_t flag);
int16_t compare_players_by_stuff_potential(const PLAYER* a, const PLAYER* b, int32_t flag);
int16_t compare_players_by_movement_potential(const PLAYER* a, const PLAYER* b, int32_t flag);
int16_t compare_players_by_control_potential(const PLAYER* a, const PLAYER* b, int32_t flag);
int16_t compare_players_by_velocity(const PLAYER* a, const PLAYER* b, int32_t flag);
int16_t compare_players_by_stamina(const PLAYER* a, const PLAYER* b, int32_t flag);
int16_t compare_players_by_ground_fly(const PLAYER* a, const PLAYER* b, int32_t flag);
int16_t compare_players_by_hold(const PLAYER* a, const PLAYER* b, int32_t flag);
int16_t compare_players_by_fastball(const PLAYER* a, const PLAYER* b, int32_t flag);
int16_t compare_players_by_slider(const PLAYER* a, const PLAYER* b, int32_t flag);
int16_t compare_players_by_curveball(const PLAYER* a, const PLAYER* b, int32_t flag);
int16_t compare_players_by_screwball(const PLAYER* a, const PLAYER* b, int32_t flag);
int16_t compare_players_by_forkball(const PLAYER* a, const PLAYER* b, int32_t flag);
int16_t compare_players_by_changeup(const PLAYER* a, const PLAYER* b, int32_t flag);
int16_t compare_players_by_sinker(const PLAYER* a, const PLAYER* b, int32_t flag);
int16_t compare_players_by_splitter(const PLAYER* a, const PLAYER* b, int32_t flag);
int16_t compare_players_by_knuckleball(const PLAYER* a, const PLAYER* b, int32_t flag);
int16_t compare_players_by_cutter(const PLAYER* a, const PLAYER* b, int32_t flag);
int16_t compare_players_by_circle_change(const PLAYER* a, const PLAYER* b, int32_t flag);
int16_t compare_players_by_knuckle_curve(const PLAYER* a, const PLAYER* b, int32_t flag);
int16_t compare_players_by_fastball_potential(const PLAYER* a, const PLAYER* b, int32_t flag);
int16_t compare_players_by_slider_potential(const PLAYER* a, const PLAYER* b, int32_t flag);
int16_t compare_players_by_curveball_potential(const PLAYER* a, const PLAYER* b, int32_t flag);
int16_t compare_players_by_screwball_potential(const PLAYER* a, const PLAYER* b, int32_t flag);
int16_t compare_players_by_forkball_potential(const PLAYER* a, const PLAYER* b, int32_t flag);
int16_t compare_players_by_changeup_potential(const PLAYER* a, const PLAYER* b, int32_t flag);
int16_t compare_players_by_sinker_potential(const PLAYER* a, const PLAYER* b, int32_t flag);
int16_t compare_players_by_splitter_potential(const PLAYER* a, const PLAYER* b, int32_t flag);
int16_t compare_players_by_knuckleball_potential(const PLAYER* a, const PLAYER* b, int32_t flag);
int16_t compare_players_by_cutter_potential(const PLAYER* a, const PLAYER* b, int32_t flag);
int16_t compare_players_by_circle_change_potential(const PLAYER* a, const PLAYER* b, int32_t flag);
int16_t compare_players_by_knuckle_curve_potential(const PLAYER* a, const PLAYER* b, int32_t flag);

// --- Fielding ratings, the rating at positions 1..9 (computed) and running -----------------
int16_t compare_players_by_infield_range(const PLAYER* a, const PLAYER* b, int32_t flag);
int16_t compare_players_by_infield_arm(const PLAYER* a, const PLAYER* b, int32_t flag);
int16_t compare_players_by_turn_dp(const PLAYER* a, const PLAYER* b, int32_t flag);
int16_t compare_players_by_infield_error(const PLAYER* a, const PLAYER* b, int32_t flag);
int16_t compare_players_by_outfield_range(const PLAYER* a, const PLAYER* b, int32_t flag);
int16_t compare_players_by_outfield_arm(const PLAYER* a, const PLAYER* b, int32_t flag);
int16_t compare_players_by_outfield_error(const PLAYER* a, const PLAYER* b, int32_t flag);
int16_t compare_players_by_catcher_arm(const PLAYER* a, const PLAYER* b, int32_t flag);
int16_t compare_players_by_catcher_ability(const PLAYER* a, const PLAYER* b, int32_t flag);
int16_t compare_players_by_speed(const PLAYER* a, const PLAYER* b, int32_t flag);
int16_t compare_players_by_stealing(const PLAYER* a, const PLAYER* b, int32_t flag);
int16_t compare_players_by_baserunning(const PLAYER* a, const PLAYER* b, int32_t flag);
int16_t compare_players_by_rating_at_p(const PLAYER* a, const PLAYER* b, int32_t flag);
int16_t compare_players_by_rating_at_c(const PLAYER* a, const PLAYER* b, int32_t flag);
int16_t compare_players_by_rating_at_1b(const PLAYER* a, const PLAYER* b, int32_t flag);
int16_t compare_players_by_rating_at_2b(const PLAYER* a, const PLAYER* b, int32_t flag);
int16_t compare_players_by_rating_at_3b(const PLAYER* a, const PLAYER* b, int32_t flag);
int16_t compare_players_by_rating_at_ss(const PLAYER* a, const PLAYER* b, int32_t flag);
int16_t compare_players_by_rating_at_lf(const PLAYER* a, const PLAYER* b, int32_t flag);
int16_t compare_players_by_rating_at_cf(const PLAYER* a, const PLAYER* b, int32_t flag);
int16_t compare_players_by_rating_at_rf(const PLAYER* a, const PLAYER* b, int32_t flag);
// The rating at the position that compare_players_by_rating_at_* read.
int32_t get_player_rating_at(const PLAYER& player, int32_t position);

// --- Statistics of the scratch totals the caller fills (ties by name) ----------------------
int16_t compare_players_by_batting_g(const PLAYER* a, const PLAYER* b, int32_t flag);
int16_t compare_players_by_batting_gs(const PLAYER* a, const PLAYER* b, int32_t flag);
int16_t compare_players_by_batting_pa(const PLAYER* a, const PLAYER* b, int32_t flag);
int16_t compare_players_by_batting_ab(const PLAYER* a, const PLAYER* b, int32_t flag);
int16_t compare_players_by_batting_h(const PLAYER* a, const PLAYER* b, int32_t flag);
int16_t compare_players_by_batting_k(const PLAYER* a, const PLAYER* b, int32_t flag);
int16_t compare_players_by_batting_tb(const PLAYER* a, const PLAYER* b, int32_t flag);
int16_t compare_players_by_batting_1b(const PLAYER* a, const PLAYER* b, int32_t flag);
int16_t compare_players_by_batting_2b(const PLAYER* a, const PLAYER* b, int32_t flag);
int16_t compare_players_by_batting_3b(const PLAYER* a, const PLAYER* b, int32_t flag);
int16_t compare_players_by_batting_hr(const PLAYER* a, const PLAYER* b, int32_t flag);
int16_t compare_players_by_batting_sb(const PLAYER* a, const PLAYER* b, int32_t flag);
int16_t compare_players_by_batting_cs(const PLAYER* a, const PLAYER* b, int32_t flag);
int16_t compare_players_by_batting_rbi(const PLAYER* a, const PLAYER* b, int32_t flag);
int16_t compare_players_by_batting_r(const PLAYER* a, const PLAYER* b, int32_t flag);
int16_t compare_players_by_batting_bb(const PLAYER* a, const PLAYER* b, int32_t flag);
int16_t compare_players_by_batting_ibb(const PLAYER* a, const PLAYER* b, int32_t flag);
int16_t compare_players_by_batting_hp(const PLAYER* a, const PLAYER* b, int32_t flag);
int16_t compare_players_by_batting_sh(const PLAYER* a, const PLAYER* b, int32_t flag);
int16_t compare_players_by_batting_sf(const PLAYER* a, const PLAYER* b, int32_t flag);
int16_t compare_players_by_batting_ci(const PLAYER* a, const PLAYER* b, int32_t flag);
int16_t compare_players_by_batting_gdp(const PLAYER* a, const PLAYER* b, int32_t flag);
int16_t compare_players_by_batting_ebh(const PLAYER* a, const PLAYER* b, int32_t flag);
int16_t compare_players_by_batting_pitches_seen(const PLAYER* a, const PLAYER* b, int32_t flag);
int16_t compare_players_by_batting_avg(const PLAYER* a, const PLAYER* b, int32_t flag);
int16_t compare_players_by_batting_obp(const PLAYER* a, const PLAYER* b, int32_t flag);
int16_t compare_players_by_batting_slg(const PLAYER* a, const PLAYER* b, int32_t flag);
int16_t compare_players_by_batting_rc(const PLAYER* a, const PLAYER* b, int32_t flag);
int16_t compare_players_by_batting_rc27(const PLAYER* a, const PLAYER* b, int32_t flag);
int16_t compare_players_by_batting_iso(const PLAYER* a, const PLAYER* b, int32_t flag);
int16_t compare_players_by_batting_woba(const PLAYER* a, const PLAYER* b, int32_t flag);
int16_t compare_players_by_batting_ops(const PLAYER* a, const PLAYER* b, int32_t flag);
int16_t compare_players_by_batting_sb_pct(const PLAYER* a, const PLAYER* b, int32_t flag);
int16_t compare_players_by_batting_stat_535(const PLAYER* a, const PLAYER* b, int32_t flag);
int16_t compare_players_by_batting_vorp(const PLAYER* a, const PLAYER* b, int32_t flag);
int16_t compare_players_by_batting_ops_plus(const PLAYER* a, const PLAYER* b, int32_t flag);
int16_t compare_players_by_pitching_g(const PLAYER* a, const PLAYER* b, int32_t flag);
int16_t compare_players_by_pitching_gs(const PLAYER* a, const PLAYER* b, int32_t flag);
int16_t compare_players_by_pitching_w(const PLAYER* a, const PLAYER* b, int32_t flag);
int16_t compare_players_by_pitching_l(const PLAYER* a, const PLAYER* b, int32_t flag);
int16_t compare_players_by_pitching_win_pct(const PLAYER* a, const PLAYER* b, int32_t flag);
int16_t compare_players_by_pitching_svo(const PLAYER* a, const PLAYER* b, int32_t flag);
int16_t compare_players_by_pitching_sv(const PLAYER* a, const PLAYER* b, int32_t flag);
int16_t compare_players_by_pitching_sv_pct(const PLAYER* a, const PLAYER* b, int32_t flag);
int16_t compare_players_by_pitching_bs(const PLAYER* a, const PLAYER* b, int32_t flag);
int16_t compare_players_by_pitching_bs_pct(const PLAYER* a, const PLAYER* b, int32_t flag);
int16_t compare_players_by_pitching_hld(const PLAYER* a, const PLAYER* b, int32_t flag);
int16_t compare_players_by_pitching_bf(const PLAYER* a, const PLAYER* b, int32_t flag);
int16_t compare_players_by_pitching_ab(const PLAYER* a, const PLAYER* b, int32_t flag);
int16_t compare_players_by_pitching_ha(const PLAYER* a, const PLAYER* b, int32_t flag);
int16_t compare_players_by_pitching_1b(const PLAYER* a, const PLAYER* b, int32_t flag);
int16_t compare_players_by_pitching_2b(const PLAYER* a, const PLAYER* b, int32_t flag);
int16_t compare_players_by_pitching_3b(const PLAYER* a, const PLAYER* b, int32_t flag);
int16_t compare_players_by_pitching_hr(const PLAYER* a, const PLAYER* b, int32_t flag);
int16_t compare_players_by_pitching_tb(const PLAYER* a, const PLAYER* b, int32_t flag);
int16_t compare_players_by_pitching_r(const PLAYER* a, const PLAYER* b, int32_t flag);
int16_t compare_players_by_pitching_er(const PLAYER* a, const PLAYER* b, int32_t flag);
int16_t compare_players_by_pitching_bb(const PLAYER* a, const PLAYER* b, int32_t flag);
int16_t compare_players_by_pitching_k(const PLAYER* a, const PLAYER* b, int32_t flag);
int16_t compare_players_by_pitching_ibb(const PLAYER* a, const PLAYER* b, int32_t flag);
int16_t compare_players_by_pitching_hp(const PLAYER* a, const PLAYER* b, int32_t flag);
int16_t compare_players_by_pitching_sh(const PLAYER* a, const PLAYER* b, int32_t flag);
int16_t compare_players_by_pitching_sf(const PLAYER* a, const PLAYER* b, int32_t flag);
int16_t compare_players_by_pitching_wp(const PLAYER* a, const PLAYER* b, int32_t flag);
int16_t compare_players_by_pitching_bk(const PLAYER* a, const PLAYER* b, int32_t flag);
int16_t compare_players_by_pitching_ci(const PLAYER* a, const PLAYER* b, int32_t flag);
int16_t compare_players_by_pitching_dp(const PLAYER* a, const PLAYER* b, int32_t flag);
int16_t compare_players_by_pitching_era(const PLAYER* a, const PLAYER* b, int32_t flag);
int16_t compare_players_by_pitching_avg(const PLAYER* a, const PLAYER* b, int32_t flag);
int16_t compare_players_by_pitching_obp(const PLAYER* a, const PLAYER* b, int32_t flag);
int16_t compare_players_by_pitching_slg(const PLAYER* a, const PLAYER* b, int32_t flag);
int16_t compare_players_by_pitching_ops(const PLAYER* a, const PLAYER* b, int32_t flag);
int16_t compare_players_by_pitching_babip(const PLAYER* a, const PLAYER* b, int32_t flag);
int16_t compare_players_by_pitching_whip(const PLAYER* a, const PLAYER* b, int32_t flag);
int16_t compare_players_by_pitching_k_per_bb(const PLAYER* a, const PLAYER* b, int32_t flag);
int16_t compare_players_by_pitching_ra9(const PLAYER* a, const PLAYER* b, int32_t flag);
int16_t compare_players_by_pitching_hr9(const PLAYER* a, const PLAYER* b, int32_t flag);
int16_t compare_players_by_pitching_h9(const PLAYER* a, const PLAYER* b, int32_t flag);
int16_t compare_players_by_pitching_bb9(const PLAYER* a, const PLAYER* b, int32_t flag);
int16_t compare_players_by_pitching_k9(const PLAYER* a, const PLAYER* b, int32_t flag);
int16_t compare_players_by_pitching_fip(const PLAYER* a, const PLAYER* b, int32_t flag);
int16_t compare_players_by_pitching_stat_650(const PLAYER* a, const PLAYER* b, int32_t flag);
int16_t compare_players_by_pitching_vorp(const PLAYER* a, const PLAYER* b, int32_t flag);
int16_t compare_players_by_pitching_relief_appearances(const PLAYER* a, const PLAYER* b, int32_t flag);
int16_t compare_players_by_pitching_gf(const PLAYER* a, const PLAYER* b, int32_t flag);
int16_t compare_players_by_pitching_gf_pct(const PLAYER* a, const PLAYER* b, int32_t flag);
int16_t compare_players_by_pitching_qs(const PLAYER* a, const PLAYER* b, int32_t flag);
int16_t compare_players_by_pitching_qs_pct(const PLAYER* a, const PLAYER* b, int32_t flag);
int16_t compare_players_by_pitching_cg(const PLAYER* a, const PLAYER* b, int32_t flag);
int16_t compare_players_by_pitching_cg_pct(const PLAYER* a, const PLAYER* b, int32_t flag);
int16_t compare_players_by_pitching_sho(const PLAYER* a, const PLAYER* b, int32_t flag);
int16_t compare_players_by_pitching_pitches_per_game(const PLAYER* a, const PLAYER* b, int32_t flag);
int16_t compare_players_by_pitching_run_support(const PLAYER* a, const PLAYER* b, int32_t flag);
int16_t compare_players_by_pitching_run_support_per_start(const PLAYER* a, const PLAYER* b, int32_t flag);
int16_t compare_players_by_pitching_pitches_thrown(const PLAYER* a, const PLAYER* b, int32_t flag);
int16_t compare_players_by_pitching_groundballs(const PLAYER* a, const PLAYER* b, int32_t flag);
int16_t compare_players_by_pitching_flyballs(const PLAYER* a, const PLAYER* b, int32_t flag);
int16_t compare_players_by_pitching_gb_fb_ratio(const PLAYER* a, const PLAYER* b, int32_t flag);
int16_t compare_players_by_pitching_sb(const PLAYER* a, const PLAYER* b, int32_t flag);
int16_t compare_players_by_pitching_cs(const PLAYER* a, const PLAYER* b, int32_t flag);
int16_t compare_players_by_pitching_era_plus(const PLAYER* a, const PLAYER* b, int32_t flag);
// Whole innings, then the extra outs in the same direction, then name.
int16_t compare_players_by_pitching_ip(const PLAYER* a, const PLAYER* b, int32_t flag);
int16_t compare_players_by_pitching_outs(const PLAYER* a, const PLAYER* b, int32_t flag);
int16_t compare_players_by_fielding_g(const PLAYER* a, const PLAYER* b, int32_t flag);
int16_t compare_players_by_fielding_gs(const PLAYER* a, const PLAYER* b, int32_t flag);
int16_t compare_players_by_fielding_tc(const PLAYER* a, const PLAYER* b, int32_t flag);
int16_t compare_players_by_fielding_a(const PLAYER* a, const PLAYER* b, int32_t flag);
int16_t compare_players_by_fielding_po(const PLAYER* a, const PLAYER* b, int32_t flag);
int16_t compare_players_by_fielding_e(const PLAYER* a, const PLAYER* b, int32_t flag);
int16_t compare_players_by_fielding_dp(const PLAYER* a, const PLAYER* b, int32_t flag);
int16_t compare_players_by_fielding_tp(const PLAYER* a, const PLAYER* b, int32_t flag);
int16_t compare_players_by_fielding_pct(const PLAYER* a, const PLAYER* b, int32_t flag);
int16_t compare_players_by_fielding_rng(const PLAYER* a, const PLAYER* b, int32_t flag);
int16_t compare_players_by_fielding_sba(const PLAYER* a, const PLAYER* b, int32_t flag);
int16_t compare_players_by_fielding_rto(const PLAYER* a, const PLAYER* b, int32_t flag);
int16_t compare_players_by_fielding_rto_pct(const PLAYER* a, const PLAYER* b, int32_t flag);
int16_t compare_players_by_fielding_pb(const PLAYER* a, const PLAYER* b, int32_t flag);
int16_t compare_players_by_fielding_er(const PLAYER* a, const PLAYER* b, int32_t flag);
int16_t compare_players_by_fielding_cera(const PLAYER* a, const PLAYER* b, int32_t flag);
int16_t compare_players_by_fielding_eff(const PLAYER* a, const PLAYER* b, int32_t flag);
int16_t compare_players_by_fielding_zr(const PLAYER* a, const PLAYER* b, int32_t flag);
int16_t compare_players_by_fielding_ip(const PLAYER* a, const PLAYER* b, int32_t flag);
int16_t compare_players_by_fielding_outs(const PLAYER* a, const PLAYER* b, int32_t flag);

// --- Contracts (ties by name) -------------------------------------------------------------
// This year's major-league salary (get_current_salary); two players without
// one by their arbitration salary figure.
int16_t compare_players_by_salary(const PLAYER* a, const PLAYER* b, int32_t flag);
int16_t compare_players_by_salary_figure(const PLAYER* a, const PLAYER* b, int32_t flag);
// Contract years left; ties by compare_players_by_arbitration_status.
int16_t compare_players_by_years_left(const PLAYER* a, const PLAYER* b, int32_t flag);
// Flag clear: arbitration-eligible players first, pre-arbitration players
// last, the rest (and two of one kind) by name.
int16_t compare_players_by_arbitration_status(const PLAYER* a, const PLAYER* b, int32_t flag);
// The salary totals of the contract and of the extension (computed).
int16_t compare_players_by_contract_value(const PLAYER* a, const PLAYER* b, int32_t flag);
int16_t compare_players_by_contract_years(const PLAYER* a, const PLAYER* b, int32_t flag);
int16_t compare_players_by_extension_value(const PLAYER* a, const PLAYER* b, int32_t flag);
int16_t compare_players_by_extension_years(const PLAYER* a, const PLAYER* b, int32_t flag);
int16_t compare_players_by_ml_years(const PLAYER* a, const PLAYER* b, int32_t flag);
int16_t compare_players_by_ml_days(const PLAYER* a, const PLAYER* b, int32_t flag);
int16_t compare_players_by_secondary_days(const PLAYER* a, const PLAYER* b, int32_t flag);
int16_t compare_players_by_secondary_years(const PLAYER* a, const PLAYER* b, int32_t flag);
int16_t compare_players_by_pro_years(const PLAYER* a, const PLAYER* b, int32_t flag);
int16_t compare_players_by_options_used(const PLAYER* a, const PLAYER* b, int32_t flag);
// The draft bonus demand; 0 for a prospect of a slot draft who is hard to
// sign for the human manager's team (the list shows "Slot").
int16_t compare_players_by_demand(const PLAYER* a, const PLAYER* b, int32_t flag);
int32_t get_player_listed_demand(const PLAYER& player);
// A declared prospect of a draft that is not an inaugural one who is hard to sign for the human manager's
// team: he signs for the slot of his pick, whatever his demand.
bool player_demand_is_slot(const PLAYER& player);
// The free agent lists' "Demand": the average yearly salary the list's builder worked out that he would ask
// of the user's club (contract_scratch); numeric, ties by name.
int16_t compare_players_by_free_agent_demand(const PLAYER* a, const PLAYER* b, int32_t flag);

// --- Values and working keys ---------------------------------------------------------------
// By the stored overall value, ties by player id.
int16_t compare_players_by_overall_value(const PLAYER* a, const PLAYER* b, int32_t ascending);
// The overall value alone: equal values stay where the sort found them.
int16_t compare_players_by_overall_value_only(const PLAYER* a, const PLAYER* b, int32_t ascending);
// By one value of the stored value block, ties by player id.
int16_t compare_players_by_overall_value_vsl(const PLAYER* a, const PLAYER* b, int32_t ascending);
int16_t compare_players_by_overall_value_vsr(const PLAYER* a, const PLAYER* b, int32_t ascending);
int16_t compare_players_by_talent_value(const PLAYER* a, const PLAYER* b, int32_t ascending);
int16_t compare_players_by_career_value(const PLAYER* a, const PLAYER* b, int32_t ascending);
int16_t compare_players_by_offensive_value(const PLAYER* a, const PLAYER* b, int32_t ascending);
int16_t compare_players_by_offensive_value_vsl(const PLAYER* a, const PLAYER* b, int32_t ascending);
int16_t compare_players_by_offensive_value_vsr(const PLAYER* a, const PLAYER* b, int32_t ascending);
int16_t compare_players_by_pitching_value(const PLAYER* a, const PLAYER* b, int32_t ascending);
int16_t compare_players_by_pitching_value_talent(const PLAYER* a, const PLAYER* b, int32_t ascending);
int16_t compare_players_by_pitching_value_vsl(const PLAYER* a, const PLAYER* b, int32_t ascending);
int16_t compare_players_by_pitching_value_vsr(const PLAYER* a, const PLAYER* b, int32_t ascending);
int16_t compare_players_by_running_value(const PLAYER* a, const PLAYER* b, int32_t ascending);
int16_t compare_players_by_stealing_value(const PLAYER* a, const PLAYER* b, int32_t ascending);
// By the stored offensive talent, ties by player id.
int16_t compare_players_by_offensive_value_talent(const PLAYER* a, const PLAYER* b, int32_t ascending);

// By sort_key_a, then compare_players_by_second_sort_key (the caller fills the keys).
int16_t compare_players_by_sort_keys(const PLAYER* a, const PLAYER* b, int32_t ascending);
// By sort_key_b, then compare_players_by_talent_value.
int16_t compare_players_by_second_sort_key(const PLAYER* a, const PLAYER* b, int32_t ascending);
// The prospect ranking alone.
int16_t compare_players_by_prospect_rank(const PLAYER* a, const PLAYER* b, int32_t ascending);
// Draft round, then pick, then name.
int16_t compare_players_by_draft_pick(const PLAYER* a, const PLAYER* b, int32_t ascending);
// The draft value the historical import gave him (career_extra_f), then compare_players_by_talent_value.
int16_t compare_players_by_historical_draft_value(const PLAYER* a, const PLAYER* b, int32_t ascending);

// By one field of working_values (the computer's own judgement), ties by player id: a offensive value,
// e and f offensive value versus left- and right-handed pitchers, b pitching value, g pitching talent, h
// pitching value versus left-handed batters, c overall value, i and j overall value versus left- and
// right-handed pitchers, d talent, k career value, l relief value, m relief talent.
int16_t compare_players_by_ai_work_value_a(const PLAYER* a, const PLAYER* b, int32_t ascending);
int16_t compare_players_by_ai_work_value_e(const PLAYER* a, const PLAYER* b, int32_t ascending);
int16_t compare_players_by_ai_work_value_f(const PLAYER* a, const PLAYER* b, int32_t ascending);
int16_t compare_players_by_ai_work_value_b(const PLAYER* a, const PLAYER* b, int32_t ascending);
int16_t compare_players_by_ai_work_value_g(const PLAYER* a, const PLAYER* b, int32_t ascending);
int16_t compare_players_by_ai_work_value_h(const PLAYER* a, const PLAYER* b, int32_t ascending);
int16_t compare_players_by_ai_work_value_c(const PLAYER* a, const PLAYER* b, int32_t ascending);
int16_t compare_players_by_ai_work_value_i(const PLAYER* a, const PLAYER* b, int32_t ascending);
int16_t compare_players_by_ai_work_value_j(const PLAYER* a, const PLAYER* b, int32_t ascending);
int16_t compare_players_by_ai_work_value_d(const PLAYER* a, const PLAYER* b, int32_t ascending);
int16_t compare_players_by_ai_work_value_k(const PLAYER* a, const PLAYER* b, int32_t ascending);
int16_t compare_players_by_ai_work_value_l(const PLAYER* a, const PLAYER* b, int32_t ascending);
int16_t compare_players_by_ai_work_value_m(const PLAYER* a, const PLAYER* b, int32_t ascending);

// The older list orders, kept for their callers. By name with direction 0 from A to Z: first name,
// then last name; or last name, then first name, then the lower player id.
int16_t compare_players_by_first_and_last_name(const PLAYER* a, const PLAYER* b, int32_t direction);
int16_t compare_players_by_last_and_first_name(const PLAYER* a, const PLAYER* b, int32_t direction);

// --- The player list's order by column ---------------------------------------------------
using PLAYER_COMPARATOR = int16_t (*)(const PLAYER* a, const PLAYER* b, int32_t flag);
// The member behind a column of the player lists (1..813); null for a column
// without one (39 the tag boxes, 215, 310, 523, 621, 635, 636, 718, the gaps).
PLAYER_COMPARATOR get_player_column_comparator(int32_t column_id);
// Sorts the players (PLAYER*) by the column: the flag is the direction
// (set: smallest, earliest, Z..A for the team and league texts) except for
// the name columns 1 to 5, whose order runs A..Z with the direction set.
// A column without member leaves the order. The members that compute their
// value (morale, position ratings, contract totals, the draft demand, league level, team and
// league texts) compute it once per player for the sort, in the order the
// member gives.
// The persons' names are compared once, before the sort: the places of their entries among the list's names
// (rank_list_names) are what the members compare then. ranking: that of a list holding these players, kept
// by the caller from an earlier sort while it is still the latest; else the players are ranked anew. The
// ranking the sort used.
uint32_t sort_players_by_column(PTRARRAY& players, int32_t column_id, int32_t direction, uint32_t ranking = 0);

// Gives every player (PLAYER*; null entries passed over) the places of his last and first name among the names
// of the list, in the order of compare_text_folded (equal texts, equal places). The ranking's number; 0 when
// a player lacks a first or last name entry.
uint32_t rank_list_names(const PTRARRAY& players);
// Whether that ranking is the latest, so that its places are all of one scale.
bool list_names_ranked(uint32_t ranking);

// While one lives, the name orders of persons (compare_players_by_name, by_first_name, compare_persons_by_name)
// compare the places of their names that the ranking gave, which every person compared must have been given.
class LIST_NAME_RANKS_SCOPE {
public:
    // Inactive unless the ranking is the latest (the orders then read the names).
    explicit LIST_NAME_RANKS_SCOPE(uint32_t ranking);
    ~LIST_NAME_RANKS_SCOPE();
    LIST_NAME_RANKS_SCOPE(const LIST_NAME_RANKS_SCOPE&) = delete;
    LIST_NAME_RANKS_SCOPE& operator=(const LIST_NAME_RANKS_SCOPE&) = delete;
    bool active() const { return active_; }

private:
    bool active_ = false;
    bool outer_ = false;
};
