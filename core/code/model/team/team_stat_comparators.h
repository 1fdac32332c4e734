// Orders of teams by one figure of their season totals, one member per statistic code: batting 501-522 and
// 524-535, pitching 601-620, 622-650 (635 and 636 the earned run averages of the bullpen's and of the
// starters' totals) and 652-668, fielding 703-717. Each compares its figure in the
// family's sense (the flag set puts the smallest first) and passes ties to compare_teams_by_name with the
// same flag, so one flag reverses the whole order. The innings members (612, 714) compare the whole innings
// alone. Defensive efficiency (718) and total zone rating (720) have no member: a ranking leaves them in the
// sort value and sorts with compare_teams_by_sort_value.
#pragma once

#include <cstdint>

// Declares the functions that order two teams when a ranking sorts by a statistic. They share one
// signature, so get_team_stat_comparator can hand them out as a TEAM_STAT_COMPARATOR. A caller
// turns its statistic code into a pointer, tests it for null, then calls it on pairs of teams with
// the flag unchanged for the whole sort; changing the flag midway would mix two opposite orders.
// TEAM is only named here because pointers need no complete type, so a file that includes this
// header does not pull in the definition of TEAM. A new statistic needs both a function of this
// signature and an entry in the lookup.
class TEAM;

using TEAM_STAT_COMPARATOR = int16_t (*)(const TEAM* a, const TEAM* b, int32_t flag);

// The member of a statistic code; null for a code without one.
TEAM_STAT_COMPARATOR get_team_stat_comparator(int32_t code);

// The batting functions stand in the order of their codes, starting at 501. The position gives the
// code up to batting_gdp: batting_hr is the eleventh, so 511.
int16_t compare_teams_by_batting_g(const TEAM* a, const TEAM* b, int32_t flag);
int16_t compare_teams_by_batting_gs(const TEAM* a, const TEAM* b, int32_t flag);
int16_t compare_teams_by_batting_pa(const TEAM* a, const TEAM* b, int32_t flag);
int16_t compare_teams_by_batting_ab(const TEAM* a, const TEAM* b, int32_t flag);
int16_t compare_teams_by_batting_h(const TEAM* a, const TEAM* b, int32_t flag);
int16_t compare_teams_by_batting_k(const TEAM* a, const TEAM* b, int32_t flag);
int16_t compare_teams_by_batting_tb(const TEAM* a, const TEAM* b, int32_t flag);
int16_t compare_teams_by_batting_1b(const TEAM* a, const TEAM* b, int32_t flag);
int16_t compare_teams_by_batting_2b(const TEAM* a, const TEAM* b, int32_t flag);
int16_t compare_teams_by_batting_3b(const TEAM* a, const TEAM* b, int32_t flag);
int16_t compare_teams_by_batting_hr(const TEAM* a, const TEAM* b, int32_t flag);
int16_t compare_teams_by_batting_sb(const TEAM* a, const TEAM* b, int32_t flag);
int16_t compare_teams_by_batting_cs(const TEAM* a, const TEAM* b, int32_t flag);
int16_t compare_teams_by_batting_rbi(const TEAM* a, const TEAM* b, int32_t flag);
int16_t compare_teams_by_batting_r(const TEAM* a, const TEAM* b, int32_t flag);
int16_t compare_teams_by_batting_bb(const TEAM* a, const TEAM* b, int32_t flag);
int16_t compare_teams_by_batting_ibb(const TEAM* a, const TEAM* b, int32_t flag);
int16_t compare_teams_by_batting_hp(const TEAM* a, const TEAM* b, int32_t flag);
int16_t compare_teams_by_batting_sh(const TEAM* a, const TEAM* b, int32_t flag);
int16_t compare_teams_by_batting_sf(const TEAM* a, const TEAM* b, int32_t flag);
int16_t compare_teams_by_batting_ci(const TEAM* a, const TEAM* b, int32_t flag);
int16_t compare_teams_by_batting_gdp(const TEAM* a, const TEAM* b, int32_t flag);
// Code 523 has no function, so this one is 524 and the numbering skips a step. Counting from zero
// it is function 22, while 524 - 501 is 23; a table indexed by code minus 501 needs an empty entry
// here or each later batting code picks its neighbour.
int16_t compare_teams_by_batting_ebh(const TEAM* a, const TEAM* b, int32_t flag);
int16_t compare_teams_by_batting_pitches_seen(const TEAM* a, const TEAM* b, int32_t flag);
// The result is a whole number, so the order of two rates has to come from comparing them and not
// from returning their difference: .271 less .265 is .006, which becomes 0 as an int16_t and would
// read as a tie.
int16_t compare_teams_by_batting_avg(const TEAM* a, const TEAM* b, int32_t flag);
int16_t compare_teams_by_batting_obp(const TEAM* a, const TEAM* b, int32_t flag);
int16_t compare_teams_by_batting_slg(const TEAM* a, const TEAM* b, int32_t flag);
int16_t compare_teams_by_batting_rc(const TEAM* a, const TEAM* b, int32_t flag);
int16_t compare_teams_by_batting_rc27(const TEAM* a, const TEAM* b, int32_t flag);
int16_t compare_teams_by_batting_iso(const TEAM* a, const TEAM* b, int32_t flag);
int16_t compare_teams_by_batting_woba(const TEAM* a, const TEAM* b, int32_t flag);
int16_t compare_teams_by_batting_ops(const TEAM* a, const TEAM* b, int32_t flag);
int16_t compare_teams_by_batting_sb_pct(const TEAM* a, const TEAM* b, int32_t flag);
// Carries its code in place of a statistic name. It also confirms the count: 22 functions for 501
// to 522 and 12 for 524 to 535 end exactly here.
int16_t compare_teams_by_batting_stat_535(const TEAM* a, const TEAM* b, int32_t flag);
// The pitching functions start at 601 and again follow code order. Several suffixes recur from
// batting with a different code, such as hr with 511 there and 619 here, so the family prefix must
// be kept when choosing one.
int16_t compare_teams_by_pitching_g(const TEAM* a, const TEAM* b, int32_t flag);
int16_t compare_teams_by_pitching_gs(const TEAM* a, const TEAM* b, int32_t flag);
int16_t compare_teams_by_pitching_w(const TEAM* a, const TEAM* b, int32_t flag);
int16_t compare_teams_by_pitching_l(const TEAM* a, const TEAM* b, int32_t flag);
int16_t compare_teams_by_pitching_win_pct(const TEAM* a, const TEAM* b, int32_t flag);
int16_t compare_teams_by_pitching_svo(const TEAM* a, const TEAM* b, int32_t flag);
int16_t compare_teams_by_pitching_sv(const TEAM* a, const TEAM* b, int32_t flag);
int16_t compare_teams_by_pitching_sv_pct(const TEAM* a, const TEAM* b, int32_t flag);
int16_t compare_teams_by_pitching_bs(const TEAM* a, const TEAM* b, int32_t flag);
int16_t compare_teams_by_pitching_bs_pct(const TEAM* a, const TEAM* b, int32_t flag);
int16_t compare_teams_by_pitching_hld(const TEAM* a, const TEAM* b, int32_t flag);
// Two teams at 1450 1/3 and 1450 2/3 innings tie here, since both have 1450 whole innings, and
// their names decide the order.
int16_t compare_teams_by_pitching_ip(const TEAM* a, const TEAM* b, int32_t flag);
int16_t compare_teams_by_pitching_bf(const TEAM* a, const TEAM* b, int32_t flag);
int16_t compare_teams_by_pitching_ab(const TEAM* a, const TEAM* b, int32_t flag);
int16_t compare_teams_by_pitching_ha(const TEAM* a, const TEAM* b, int32_t flag);
int16_t compare_teams_by_pitching_1b(const TEAM* a, const TEAM* b, int32_t flag);
int16_t compare_teams_by_pitching_2b(const TEAM* a, const TEAM* b, int32_t flag);
int16_t compare_teams_by_pitching_3b(const TEAM* a, const TEAM* b, int32_t flag);
int16_t compare_teams_by_pitching_hr(const TEAM* a, const TEAM* b, int32_t flag);
int16_t compare_teams_by_pitching_tb(const TEAM* a, const TEAM* b, int32_t flag);
// Code 621 has no function, so this one is 622 although pitching_tb just before it is 620.
int16_t compare_teams_by_pitching_r(const TEAM* a, const TEAM* b, int32_t flag);
int16_t compare_teams_by_pitching_er(const TEAM* a, const TEAM* b, int32_t flag);
int16_t compare_teams_by_pitching_bb(const TEAM* a, const TEAM* b, int32_t flag);
int16_t compare_teams_by_pitching_k(const TEAM* a, const TEAM* b, int32_t flag);
int16_t compare_teams_by_pitching_ibb(const TEAM* a, const TEAM* b, int32_t flag);
int16_t compare_teams_by_pitching_hp(const TEAM* a, const TEAM* b, int32_t flag);
int16_t compare_teams_by_pitching_sh(const TEAM* a, const TEAM* b, int32_t flag);
int16_t compare_teams_by_pitching_sf(const TEAM* a, const TEAM* b, int32_t flag);
int16_t compare_teams_by_pitching_wp(const TEAM* a, const TEAM* b, int32_t flag);
int16_t compare_teams_by_pitching_bk(const TEAM* a, const TEAM* b, int32_t flag);
int16_t compare_teams_by_pitching_ci(const TEAM* a, const TEAM* b, int32_t flag);
int16_t compare_teams_by_pitching_dp(const TEAM* a, const TEAM* b, int32_t flag);
// The flag is not adjusted for statistics where less is better. With 3.20 against 4.10, the flag
// set puts 3.20 first and the flag clear puts 4.10 first, so a ranking that wants the lowest
// average on top must set it.
int16_t compare_teams_by_pitching_era(const TEAM* a, const TEAM* b, int32_t flag);
// TEAM stores separate totals for the bullpen and for the starters beside the whole staff's, so
// this order and the next can differ from the one by pitching_era.
int16_t compare_teams_by_pitching_bullpen_era(const TEAM* a, const TEAM* b, int32_t flag);
int16_t compare_teams_by_pitching_starters_era(const TEAM* a, const TEAM* b, int32_t flag);
int16_t compare_teams_by_pitching_avg(const TEAM* a, const TEAM* b, int32_t flag);
int16_t compare_teams_by_pitching_obp(const TEAM* a, const TEAM* b, int32_t flag);
int16_t compare_teams_by_pitching_slg(const TEAM* a, const TEAM* b, int32_t flag);
int16_t compare_teams_by_pitching_ops(const TEAM* a, const TEAM* b, int32_t flag);
int16_t compare_teams_by_pitching_babip(const TEAM* a, const TEAM* b, int32_t flag);
int16_t compare_teams_by_pitching_whip(const TEAM* a, const TEAM* b, int32_t flag);
int16_t compare_teams_by_pitching_k_per_bb(const TEAM* a, const TEAM* b, int32_t flag);
int16_t compare_teams_by_pitching_ra9(const TEAM* a, const TEAM* b, int32_t flag);
int16_t compare_teams_by_pitching_hr9(const TEAM* a, const TEAM* b, int32_t flag);
int16_t compare_teams_by_pitching_h9(const TEAM* a, const TEAM* b, int32_t flag);
int16_t compare_teams_by_pitching_bb9(const TEAM* a, const TEAM* b, int32_t flag);
int16_t compare_teams_by_pitching_k9(const TEAM* a, const TEAM* b, int32_t flag);
int16_t compare_teams_by_pitching_fip(const TEAM* a, const TEAM* b, int32_t flag);
// Named by its code, 650, and the last function before the second gap in the pitching codes.
int16_t compare_teams_by_pitching_stat_650(const TEAM* a, const TEAM* b, int32_t flag);
// Code 651 has no function, so this one is 652. With 621 also absent, its zero-based place among
// the pitching functions is 49, while 652 - 601 is 51.
int16_t compare_teams_by_pitching_relief_appearances(const TEAM* a, const TEAM* b, int32_t flag);
int16_t compare_teams_by_pitching_gf(const TEAM* a, const TEAM* b, int32_t flag);
int16_t compare_teams_by_pitching_gf_pct(const TEAM* a, const TEAM* b, int32_t flag);
int16_t compare_teams_by_pitching_qs(const TEAM* a, const TEAM* b, int32_t flag);
int16_t compare_teams_by_pitching_qs_pct(const TEAM* a, const TEAM* b, int32_t flag);
int16_t compare_teams_by_pitching_cg(const TEAM* a, const TEAM* b, int32_t flag);
int16_t compare_teams_by_pitching_cg_pct(const TEAM* a, const TEAM* b, int32_t flag);
int16_t compare_teams_by_pitching_sho(const TEAM* a, const TEAM* b, int32_t flag);
int16_t compare_teams_by_pitching_pitches_per_game(const TEAM* a, const TEAM* b, int32_t flag);
int16_t compare_teams_by_pitching_run_support(const TEAM* a, const TEAM* b, int32_t flag);
// Separate from the total because the two can disagree when teams have different numbers of
// starts: 700 in 162 is about 4.32, while 690 in 158 is about 4.37.
int16_t compare_teams_by_pitching_run_support_per_start(const TEAM* a, const TEAM* b, int32_t flag);
int16_t compare_teams_by_pitching_pitches_thrown(const TEAM* a, const TEAM* b, int32_t flag);
int16_t compare_teams_by_pitching_groundballs(const TEAM* a, const TEAM* b, int32_t flag);
int16_t compare_teams_by_pitching_flyballs(const TEAM* a, const TEAM* b, int32_t flag);
int16_t compare_teams_by_pitching_gb_fb_ratio(const TEAM* a, const TEAM* b, int32_t flag);
int16_t compare_teams_by_pitching_sb(const TEAM* a, const TEAM* b, int32_t flag);
int16_t compare_teams_by_pitching_cs(const TEAM* a, const TEAM* b, int32_t flag);
// The fielding functions start at 703, not 701, and run to 717 without a gap, so code minus 703 is
// the zero-based place.
int16_t compare_teams_by_fielding_tc(const TEAM* a, const TEAM* b, int32_t flag);
int16_t compare_teams_by_fielding_a(const TEAM* a, const TEAM* b, int32_t flag);
int16_t compare_teams_by_fielding_po(const TEAM* a, const TEAM* b, int32_t flag);
int16_t compare_teams_by_fielding_e(const TEAM* a, const TEAM* b, int32_t flag);
int16_t compare_teams_by_fielding_dp(const TEAM* a, const TEAM* b, int32_t flag);
int16_t compare_teams_by_fielding_tp(const TEAM* a, const TEAM* b, int32_t flag);
int16_t compare_teams_by_fielding_pct(const TEAM* a, const TEAM* b, int32_t flag);
int16_t compare_teams_by_fielding_rng(const TEAM* a, const TEAM* b, int32_t flag);
int16_t compare_teams_by_fielding_sba(const TEAM* a, const TEAM* b, int32_t flag);
int16_t compare_teams_by_fielding_rto(const TEAM* a, const TEAM* b, int32_t flag);
int16_t compare_teams_by_fielding_rto_pct(const TEAM* a, const TEAM* b, int32_t flag);
// As with pitching_ip, thirds of an inning do not separate teams: 900 and 900 2/3 go to the name
// order.
int16_t compare_teams_by_fielding_ip(const TEAM* a, const TEAM* b, int32_t flag);
int16_t compare_teams_by_fielding_pb(const TEAM* a, const TEAM* b, int32_t flag);
int16_t compare_teams_by_fielding_er(const TEAM* a, const TEAM* b, int32_t flag);
// The last code with a function, 717. For 718 and 720 the lookup gives null, so a caller must
// choose the sort value route before calling through the pointer.
int16_t compare_teams_by_fielding_cera(const TEAM* a, const TEAM* b, int32_t flag);
