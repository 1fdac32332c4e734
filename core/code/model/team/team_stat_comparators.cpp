// Orders of teams by their season statistics.
#include "model/team/team_stat_comparators.h"

#include "model/team/team.h"
#include "model/team/team_comparators.h"

namespace {

// Shared body of the comparators below. A result of -1 puts a first and 1 puts b first; a zero
// flag ranks the larger figure first, a nonzero flag the smaller. With figures 200 for a and 180
// for b, flag 0 gives -1 and flag 1 gives 1. Both figures must have the same type, since T is
// deduced from the two of them.
template <typename T>
int16_t by_figure(T va, T vb, const TEAM* a, const TEAM* b, int32_t flag) {
    // The test is exact, with no rounding or tolerance, so figures that look alike once rounded
    // for display may still differ here and never reach the name order.
    if (va != vb) {
        // Strict comparison is enough, as equal figures are already excluded; swapping a and b
        // therefore flips the sign, which a sort relies on.
        const bool a_first = flag != 0 ? va < vb : va > vb;
        return a_first ? -1 : 1;
    }
    // Ties go to the name order with the same flag, so teams level on a figure are not left in
    // arbitrary order. A result of 0 can come only from here.
    return compare_teams_by_name(a, b, flag);
}

}  // namespace

// Like the others, it reads both teams without a null check, so a and b must point to live teams.
// The signature is shared by the whole set, because get_team_stat_comparator hands them out
// through one pointer type.
int16_t compare_teams_by_batting_g(const TEAM* a, const TEAM* b, int32_t flag) {
    return by_figure(a->batting_stats.g, b->batting_stats.g, a, b, flag);
}

int16_t compare_teams_by_batting_gs(const TEAM* a, const TEAM* b, int32_t flag) {
    return by_figure(a->batting_stats.gs, b->batting_stats.gs, a, b, flag);
}

int16_t compare_teams_by_batting_pa(const TEAM* a, const TEAM* b, int32_t flag) {
    return by_figure(a->batting_stats.pa, b->batting_stats.pa, a, b, flag);
}

int16_t compare_teams_by_batting_ab(const TEAM* a, const TEAM* b, int32_t flag) {
    return by_figure(a->batting_stats.ab, b->batting_stats.ab, a, b, flag);
}

// The matching pitching comparator reads `ha`, not `h`, so a field name cannot be carried over
// from one record to the other unchecked.
int16_t compare_teams_by_batting_h(const TEAM* a, const TEAM* b, int32_t flag) {
    return by_figure(a->batting_stats.h, b->batting_stats.h, a, b, flag);
}

int16_t compare_teams_by_batting_k(const TEAM* a, const TEAM* b, int32_t flag) {
    return by_figure(a->batting_stats.k, b->batting_stats.k, a, b, flag);
}

int16_t compare_teams_by_batting_tb(const TEAM* a, const TEAM* b, int32_t flag) {
    return by_figure(a->batting_stats.tb, b->batting_stats.tb, a, b, flag);
}

// Batting keeps this in `s`. The pitching record also has an `s`, but there it backs
// compare_teams_by_pitching_sv, while its 1b comparator reads `sa`.
int16_t compare_teams_by_batting_1b(const TEAM* a, const TEAM* b, int32_t flag) {
    return by_figure(a->batting_stats.s, b->batting_stats.s, a, b, flag);
}

// The one-letter members s, d and t serve the 1b, 2b and 3b orders here, where pitching uses sa,
// da and ta.
int16_t compare_teams_by_batting_2b(const TEAM* a, const TEAM* b, int32_t flag) {
    return by_figure(a->batting_stats.d, b->batting_stats.d, a, b, flag);
}

int16_t compare_teams_by_batting_3b(const TEAM* a, const TEAM* b, int32_t flag) {
    return by_figure(a->batting_stats.t, b->batting_stats.t, a, b, flag);
}

// With flag 0, teams at 210, 195 and 210 come out as both 210s first, in name order between
// themselves, then the 195.
int16_t compare_teams_by_batting_hr(const TEAM* a, const TEAM* b, int32_t flag) {
    return by_figure(a->batting_stats.hr, b->batting_stats.hr, a, b, flag);
}

// batting_stats.sb and pitching_stats.sb are separate members; selector codes 512 and 667 choose
// between them.
int16_t compare_teams_by_batting_sb(const TEAM* a, const TEAM* b, int32_t flag) {
    return by_figure(a->batting_stats.sb, b->batting_stats.sb, a, b, flag);
}

int16_t compare_teams_by_batting_cs(const TEAM* a, const TEAM* b, int32_t flag) {
    return by_figure(a->batting_stats.cs, b->batting_stats.cs, a, b, flag);
}

int16_t compare_teams_by_batting_rbi(const TEAM* a, const TEAM* b, int32_t flag) {
    return by_figure(a->batting_stats.rbi, b->batting_stats.rbi, a, b, flag);
}

int16_t compare_teams_by_batting_r(const TEAM* a, const TEAM* b, int32_t flag) {
    return by_figure(a->batting_stats.r, b->batting_stats.r, a, b, flag);
}

int16_t compare_teams_by_batting_bb(const TEAM* a, const TEAM* b, int32_t flag) {
    return by_figure(a->batting_stats.bb, b->batting_stats.bb, a, b, flag);
}

// The pitching side's ibb comparator reads a member called `iw`; only the batting record is read
// through `ibb`.
int16_t compare_teams_by_batting_ibb(const TEAM* a, const TEAM* b, int32_t flag) {
    return by_figure(a->batting_stats.ibb, b->batting_stats.ibb, a, b, flag);
}

int16_t compare_teams_by_batting_hp(const TEAM* a, const TEAM* b, int32_t flag) {
    return by_figure(a->batting_stats.hp, b->batting_stats.hp, a, b, flag);
}

int16_t compare_teams_by_batting_sh(const TEAM* a, const TEAM* b, int32_t flag) {
    return by_figure(a->batting_stats.sh, b->batting_stats.sh, a, b, flag);
}

int16_t compare_teams_by_batting_sf(const TEAM* a, const TEAM* b, int32_t flag) {
    return by_figure(a->batting_stats.sf, b->batting_stats.sf, a, b, flag);
}

int16_t compare_teams_by_batting_ci(const TEAM* a, const TEAM* b, int32_t flag) {
    return by_figure(a->batting_stats.ci, b->batting_stats.ci, a, b, flag);
}

int16_t compare_teams_by_batting_gdp(const TEAM* a, const TEAM* b, int32_t flag) {
    return by_figure(a->batting_stats.gdp, b->batting_stats.gdp, a, b, flag);
}

int16_t compare_teams_by_batting_ebh(const TEAM* a, const TEAM* b, int32_t flag) {
    return by_figure(a->batting_stats.ebh, b->batting_stats.ebh, a, b, flag);
}

// Batting spells the member out, while the pitching comparator for pitches thrown reads `pi`.
int16_t compare_teams_by_batting_pitches_seen(const TEAM* a, const TEAM* b, int32_t flag) {
    return by_figure(a->batting_stats.pitches_seen, b->batting_stats.pitches_seen, a, b, flag);
}

// The average is compared as stored, not divided out of hits and at-bats here, so a team whose
// counts have changed sorts by the old value until its average is refreshed. The same holds for
// the other rates below.
int16_t compare_teams_by_batting_avg(const TEAM* a, const TEAM* b, int32_t flag) {
    return by_figure(a->batting_stats.avg, b->batting_stats.avg, a, b, flag);
}

// No minimum of playing time applies: a team with very few plate appearances is ranked on the
// stored figure like any other.
int16_t compare_teams_by_batting_obp(const TEAM* a, const TEAM* b, int32_t flag) {
    return by_figure(a->batting_stats.obp, b->batting_stats.obp, a, b, flag);
}

int16_t compare_teams_by_batting_slg(const TEAM* a, const TEAM* b, int32_t flag) {
    return by_figure(a->batting_stats.slg, b->batting_stats.slg, a, b, flag);
}

int16_t compare_teams_by_batting_rc(const TEAM* a, const TEAM* b, int32_t flag) {
    return by_figure(a->batting_stats.rc, b->batting_stats.rc, a, b, flag);
}

// Separate from the order above: a team can lead one and trail in the other, as each member is
// compared on its own.
int16_t compare_teams_by_batting_rc27(const TEAM* a, const TEAM* b, int32_t flag) {
    return by_figure(a->batting_stats.rc27, b->batting_stats.rc27, a, b, flag);
}

int16_t compare_teams_by_batting_iso(const TEAM* a, const TEAM* b, int32_t flag) {
    return by_figure(a->batting_stats.iso, b->batting_stats.iso, a, b, flag);
}

int16_t compare_teams_by_batting_woba(const TEAM* a, const TEAM* b, int32_t flag) {
    return by_figure(a->batting_stats.woba, b->batting_stats.woba, a, b, flag);
}

// ops is a member of its own; this does not add obp and slg, so the three have to be kept in step
// by whoever fills the record.
int16_t compare_teams_by_batting_ops(const TEAM* a, const TEAM* b, int32_t flag) {
    return by_figure(a->batting_stats.ops, b->batting_stats.ops, a, b, flag);
}

// The member behind the _pct name is `sbp`. The percentage orders in pitching follow the same
// pattern with winp, svp, bsvp, gfp, qsp and cgp, and fielding has rtop.
int16_t compare_teams_by_batting_sb_pct(const TEAM* a, const TEAM* b, int32_t flag) {
    return by_figure(a->batting_stats.sbp, b->batting_stats.sbp, a, b, flag);
}

// Named after its selector code, 535; it reads `ws`, the same member name that
// compare_teams_by_pitching_stat_650 reads from the pitching record.
int16_t compare_teams_by_batting_stat_535(const TEAM* a, const TEAM* b, int32_t flag) {
    return by_figure(a->batting_stats.ws, b->batting_stats.ws, a, b, flag);
}

// From here on pitching_stats is read instead of batting_stats. Many member names occur in both,
// so a line copied across can compile and still sort by the wrong side's figure.
int16_t compare_teams_by_pitching_g(const TEAM* a, const TEAM* b, int32_t flag) {
    return by_figure(a->pitching_stats.g, b->pitching_stats.g, a, b, flag);
}

int16_t compare_teams_by_pitching_gs(const TEAM* a, const TEAM* b, int32_t flag) {
    return by_figure(a->pitching_stats.gs, b->pitching_stats.gs, a, b, flag);
}

int16_t compare_teams_by_pitching_w(const TEAM* a, const TEAM* b, int32_t flag) {
    return by_figure(a->pitching_stats.w, b->pitching_stats.w, a, b, flag);
}

int16_t compare_teams_by_pitching_l(const TEAM* a, const TEAM* b, int32_t flag) {
    return by_figure(a->pitching_stats.l, b->pitching_stats.l, a, b, flag);
}

// The stored winp decides, not the w and l members, so two teams that differ in those but have
// equal winp count as tied and fall to the name order.
int16_t compare_teams_by_pitching_win_pct(const TEAM* a, const TEAM* b, int32_t flag) {
    return by_figure(a->pitching_stats.winp, b->pitching_stats.winp, a, b, flag);
}

int16_t compare_teams_by_pitching_svo(const TEAM* a, const TEAM* b, int32_t flag) {
    return by_figure(a->pitching_stats.svo, b->pitching_stats.svo, a, b, flag);
}

int16_t compare_teams_by_pitching_sv(const TEAM* a, const TEAM* b, int32_t flag) {
    return by_figure(a->pitching_stats.s, b->pitching_stats.s, a, b, flag);
}

int16_t compare_teams_by_pitching_sv_pct(const TEAM* a, const TEAM* b, int32_t flag) {
    return by_figure(a->pitching_stats.svp, b->pitching_stats.svp, a, b, flag);
}

int16_t compare_teams_by_pitching_bs(const TEAM* a, const TEAM* b, int32_t flag) {
    return by_figure(a->pitching_stats.bs, b->pitching_stats.bs, a, b, flag);
}

// The leading b in `bsvp` is easy to miss: `svp` also exists in this record and would compile here
// too.
int16_t compare_teams_by_pitching_bs_pct(const TEAM* a, const TEAM* b, int32_t flag) {
    return by_figure(a->pitching_stats.bsvp, b->pitching_stats.bsvp, a, b, flag);
}

int16_t compare_teams_by_pitching_hld(const TEAM* a, const TEAM* b, int32_t flag) {
    return by_figure(a->pitching_stats.hld, b->pitching_stats.hld, a, b, flag);
}

int16_t compare_teams_by_pitching_ip(const TEAM* a, const TEAM* b, int32_t flag) {
    return by_figure(a->pitching_stats.ip, b->pitching_stats.ip, a, b, flag);
}

int16_t compare_teams_by_pitching_bf(const TEAM* a, const TEAM* b, int32_t flag) {
    return by_figure(a->pitching_stats.bf, b->pitching_stats.bf, a, b, flag);
}

int16_t compare_teams_by_pitching_ab(const TEAM* a, const TEAM* b, int32_t flag) {
    return by_figure(a->pitching_stats.ab, b->pitching_stats.ab, a, b, flag);
}

// The trailing a recurs in sa, da, ta and hra below, but not in tb, r or bb, so check each member
// name rather than assume the suffix.
int16_t compare_teams_by_pitching_ha(const TEAM* a, const TEAM* b, int32_t flag) {
    return by_figure(a->pitching_stats.ha, b->pitching_stats.ha, a, b, flag);
}

int16_t compare_teams_by_pitching_1b(const TEAM* a, const TEAM* b, int32_t flag) {
    return by_figure(a->pitching_stats.sa, b->pitching_stats.sa, a, b, flag);
}

int16_t compare_teams_by_pitching_2b(const TEAM* a, const TEAM* b, int32_t flag) {
    return by_figure(a->pitching_stats.da, b->pitching_stats.da, a, b, flag);
}

int16_t compare_teams_by_pitching_3b(const TEAM* a, const TEAM* b, int32_t flag) {
    return by_figure(a->pitching_stats.ta, b->pitching_stats.ta, a, b, flag);
}

// `hra` here, against `hr` in batting_stats; the hr9 further down is a member of its own.
int16_t compare_teams_by_pitching_hr(const TEAM* a, const TEAM* b, int32_t flag) {
    return by_figure(a->pitching_stats.hra, b->pitching_stats.hra, a, b, flag);
}

int16_t compare_teams_by_pitching_tb(const TEAM* a, const TEAM* b, int32_t flag) {
    return by_figure(a->pitching_stats.tb, b->pitching_stats.tb, a, b, flag);
}

// Reads `r`. The member `ra` also exists but backs compare_teams_by_pitching_relief_appearances,
// so swapping the two would silently change this order.
int16_t compare_teams_by_pitching_r(const TEAM* a, const TEAM* b, int32_t flag) {
    return by_figure(a->pitching_stats.r, b->pitching_stats.r, a, b, flag);
}

int16_t compare_teams_by_pitching_er(const TEAM* a, const TEAM* b, int32_t flag) {
    return by_figure(a->pitching_stats.er, b->pitching_stats.er, a, b, flag);
}

int16_t compare_teams_by_pitching_bb(const TEAM* a, const TEAM* b, int32_t flag) {
    return by_figure(a->pitching_stats.bb, b->pitching_stats.bb, a, b, flag);
}

int16_t compare_teams_by_pitching_k(const TEAM* a, const TEAM* b, int32_t flag) {
    return by_figure(a->pitching_stats.k, b->pitching_stats.k, a, b, flag);
}

int16_t compare_teams_by_pitching_ibb(const TEAM* a, const TEAM* b, int32_t flag) {
    return by_figure(a->pitching_stats.iw, b->pitching_stats.iw, a, b, flag);
}

int16_t compare_teams_by_pitching_hp(const TEAM* a, const TEAM* b, int32_t flag) {
    return by_figure(a->pitching_stats.hp, b->pitching_stats.hp, a, b, flag);
}

int16_t compare_teams_by_pitching_sh(const TEAM* a, const TEAM* b, int32_t flag) {
    return by_figure(a->pitching_stats.sh, b->pitching_stats.sh, a, b, flag);
}

int16_t compare_teams_by_pitching_sf(const TEAM* a, const TEAM* b, int32_t flag) {
    return by_figure(a->pitching_stats.sf, b->pitching_stats.sf, a, b, flag);
}

int16_t compare_teams_by_pitching_wp(const TEAM* a, const TEAM* b, int32_t flag) {
    return by_figure(a->pitching_stats.wp, b->pitching_stats.wp, a, b, flag);
}

int16_t compare_teams_by_pitching_bk(const TEAM* a, const TEAM* b, int32_t flag) {
    return by_figure(a->pitching_stats.bk, b->pitching_stats.bk, a, b, flag);
}

int16_t compare_teams_by_pitching_ci(const TEAM* a, const TEAM* b, int32_t flag) {
    return by_figure(a->pitching_stats.ci, b->pitching_stats.ci, a, b, flag);
}

// Pitching and fielding each have a `dp`; this one goes with code 633, the fielding one with 707.
int16_t compare_teams_by_pitching_dp(const TEAM* a, const TEAM* b, int32_t flag) {
    return by_figure(a->pitching_stats.dp, b->pitching_stats.dp, a, b, flag);
}

// The comparator does not know that a low figure is the good one. With flag 0 a 4.50 era comes
// before a 3.20 era; to list the best staff first the caller passes a nonzero flag.
int16_t compare_teams_by_pitching_era(const TEAM* a, const TEAM* b, int32_t flag) {
    return by_figure(a->pitching_stats.era, b->pitching_stats.era, a, b, flag);
}

// Takes era from a separate bullpen record, so a change to pitching_stats alone does not move this
// order.
int16_t compare_teams_by_pitching_bullpen_era(const TEAM* a, const TEAM* b, int32_t flag) {
    return by_figure(a->bullpen_pitching_stats.era, b->bullpen_pitching_stats.era, a, b, flag);
}

// A third record, for the starters. The three era orders differ only in the record they read, as
// the member is `era` in each.
int16_t compare_teams_by_pitching_starters_era(const TEAM* a, const TEAM* b, int32_t flag) {
    return by_figure(a->starting_pitching_stats.era, b->starting_pitching_stats.era, a, b, flag);
}

// avg, obp, slg and ops exist in the batting record too. Here they belong to the pitching side, so
// a nonzero flag, smallest first, puts the strongest staff on top.
int16_t compare_teams_by_pitching_avg(const TEAM* a, const TEAM* b, int32_t flag) {
    return by_figure(a->pitching_stats.avg, b->pitching_stats.avg, a, b, flag);
}

int16_t compare_teams_by_pitching_obp(const TEAM* a, const TEAM* b, int32_t flag) {
    return by_figure(a->pitching_stats.obp, b->pitching_stats.obp, a, b, flag);
}

int16_t compare_teams_by_pitching_slg(const TEAM* a, const TEAM* b, int32_t flag) {
    return by_figure(a->pitching_stats.slg, b->pitching_stats.slg, a, b, flag);
}

int16_t compare_teams_by_pitching_ops(const TEAM* a, const TEAM* b, int32_t flag) {
    return by_figure(a->pitching_stats.ops, b->pitching_stats.ops, a, b, flag);
}

int16_t compare_teams_by_pitching_babip(const TEAM* a, const TEAM* b, int32_t flag) {
    return by_figure(a->pitching_stats.babip, b->pitching_stats.babip, a, b, flag);
}

// As with era, flag 0 puts the highest whip, hence the weakest staff, at the top.
int16_t compare_teams_by_pitching_whip(const TEAM* a, const TEAM* b, int32_t flag) {
    return by_figure(a->pitching_stats.whip, b->pitching_stats.whip, a, b, flag);
}

// Here the larger figure is the better one, unlike whip, so flag 0 lists the best first. What a
// team with no walks shows depends on how `kbb` was filled; no division is done here.
int16_t compare_teams_by_pitching_k_per_bb(const TEAM* a, const TEAM* b, int32_t flag) {
    return by_figure(a->pitching_stats.kbb, b->pitching_stats.kbb, a, b, flag);
}

// Reads `r9`, while the hr, h, bb and k versions below read members spelled like the end of their
// function names.
int16_t compare_teams_by_pitching_ra9(const TEAM* a, const TEAM* b, int32_t flag) {
    return by_figure(a->pitching_stats.r9, b->pitching_stats.r9, a, b, flag);
}

int16_t compare_teams_by_pitching_hr9(const TEAM* a, const TEAM* b, int32_t flag) {
    return by_figure(a->pitching_stats.hr9, b->pitching_stats.hr9, a, b, flag);
}

int16_t compare_teams_by_pitching_h9(const TEAM* a, const TEAM* b, int32_t flag) {
    return by_figure(a->pitching_stats.h9, b->pitching_stats.h9, a, b, flag);
}

int16_t compare_teams_by_pitching_bb9(const TEAM* a, const TEAM* b, int32_t flag) {
    return by_figure(a->pitching_stats.bb9, b->pitching_stats.bb9, a, b, flag);
}

int16_t compare_teams_by_pitching_k9(const TEAM* a, const TEAM* b, int32_t flag) {
    return by_figure(a->pitching_stats.k9, b->pitching_stats.k9, a, b, flag);
}

// Another figure where smaller is better, so a best-first list needs a nonzero flag.
int16_t compare_teams_by_pitching_fip(const TEAM* a, const TEAM* b, int32_t flag) {
    return by_figure(a->pitching_stats.fip, b->pitching_stats.fip, a, b, flag);
}

// Named by its selector code, like the batting order for 535, and reading the pitching record's
// own `ws`.
int16_t compare_teams_by_pitching_stat_650(const TEAM* a, const TEAM* b, int32_t flag) {
    return by_figure(a->pitching_stats.ws, b->pitching_stats.ws, a, b, flag);
}

int16_t compare_teams_by_pitching_relief_appearances(const TEAM* a, const TEAM* b, int32_t flag) {
    return by_figure(a->pitching_stats.ra, b->pitching_stats.ra, a, b, flag);
}

int16_t compare_teams_by_pitching_gf(const TEAM* a, const TEAM* b, int32_t flag) {
    return by_figure(a->pitching_stats.gf, b->pitching_stats.gf, a, b, flag);
}

int16_t compare_teams_by_pitching_gf_pct(const TEAM* a, const TEAM* b, int32_t flag) {
    return by_figure(a->pitching_stats.gfp, b->pitching_stats.gfp, a, b, flag);
}

int16_t compare_teams_by_pitching_qs(const TEAM* a, const TEAM* b, int32_t flag) {
    return by_figure(a->pitching_stats.qs, b->pitching_stats.qs, a, b, flag);
}

int16_t compare_teams_by_pitching_qs_pct(const TEAM* a, const TEAM* b, int32_t flag) {
    return by_figure(a->pitching_stats.qsp, b->pitching_stats.qsp, a, b, flag);
}

int16_t compare_teams_by_pitching_cg(const TEAM* a, const TEAM* b, int32_t flag) {
    return by_figure(a->pitching_stats.cg, b->pitching_stats.cg, a, b, flag);
}

// Ranks by `cgp` alone: `cg` is not consulted even to break a tie, which goes to the name order.
int16_t compare_teams_by_pitching_cg_pct(const TEAM* a, const TEAM* b, int32_t flag) {
    return by_figure(a->pitching_stats.cgp, b->pitching_stats.cgp, a, b, flag);
}

int16_t compare_teams_by_pitching_sho(const TEAM* a, const TEAM* b, int32_t flag) {
    return by_figure(a->pitching_stats.sho, b->pitching_stats.sho, a, b, flag);
}

// Reads `pig`, one letter away from the `pi` that backs the pitches_thrown order; a mix-up between
// them is easy to overlook.
int16_t compare_teams_by_pitching_pitches_per_game(const TEAM* a, const TEAM* b, int32_t flag) {
    return by_figure(a->pitching_stats.pig, b->pitching_stats.pig, a, b, flag);
}

int16_t compare_teams_by_pitching_run_support(const TEAM* a, const TEAM* b, int32_t flag) {
    return by_figure(a->pitching_stats.rs, b->pitching_stats.rs, a, b, flag);
}

// `rsg` is stored apart from `rs`; a team first in one order need not be first in the other.
int16_t compare_teams_by_pitching_run_support_per_start(const TEAM* a, const TEAM* b, int32_t flag) {
    return by_figure(a->pitching_stats.rsg, b->pitching_stats.rsg, a, b, flag);
}

int16_t compare_teams_by_pitching_pitches_thrown(const TEAM* a, const TEAM* b, int32_t flag) {
    return by_figure(a->pitching_stats.pi, b->pitching_stats.pi, a, b, flag);
}

int16_t compare_teams_by_pitching_groundballs(const TEAM* a, const TEAM* b, int32_t flag) {
    return by_figure(a->pitching_stats.gb, b->pitching_stats.gb, a, b, flag);
}

int16_t compare_teams_by_pitching_flyballs(const TEAM* a, const TEAM* b, int32_t flag) {
    return by_figure(a->pitching_stats.fb, b->pitching_stats.fb, a, b, flag);
}

// The ratio is taken ready-made from `gbfbp`, not divided out of gb and fb here, so no zero
// divisor can arise in this comparison.
int16_t compare_teams_by_pitching_gb_fb_ratio(const TEAM* a, const TEAM* b, int32_t flag) {
    return by_figure(a->pitching_stats.gbfbp, b->pitching_stats.gbfbp, a, b, flag);
}

int16_t compare_teams_by_pitching_sb(const TEAM* a, const TEAM* b, int32_t flag) {
    return by_figure(a->pitching_stats.sb, b->pitching_stats.sb, a, b, flag);
}

int16_t compare_teams_by_pitching_cs(const TEAM* a, const TEAM* b, int32_t flag) {
    return by_figure(a->pitching_stats.cs, b->pitching_stats.cs, a, b, flag);
}

// fielding_stats is read from here to the last comparator. It shares the names dp, ip and er with
// the pitching record, and the two sides again have separate selector codes.
int16_t compare_teams_by_fielding_tc(const TEAM* a, const TEAM* b, int32_t flag) {
    return by_figure(a->fielding_stats.tc, b->fielding_stats.tc, a, b, flag);
}

int16_t compare_teams_by_fielding_a(const TEAM* a, const TEAM* b, int32_t flag) {
    return by_figure(a->fielding_stats.a, b->fielding_stats.a, a, b, flag);
}

int16_t compare_teams_by_fielding_po(const TEAM* a, const TEAM* b, int32_t flag) {
    return by_figure(a->fielding_stats.po, b->fielding_stats.po, a, b, flag);
}

int16_t compare_teams_by_fielding_e(const TEAM* a, const TEAM* b, int32_t flag) {
    return by_figure(a->fielding_stats.e, b->fielding_stats.e, a, b, flag);
}

int16_t compare_teams_by_fielding_dp(const TEAM* a, const TEAM* b, int32_t flag) {
    return by_figure(a->fielding_stats.dp, b->fielding_stats.dp, a, b, flag);
}

int16_t compare_teams_by_fielding_tp(const TEAM* a, const TEAM* b, int32_t flag) {
    return by_figure(a->fielding_stats.tp, b->fielding_stats.tp, a, b, flag);
}

int16_t compare_teams_by_fielding_pct(const TEAM* a, const TEAM* b, int32_t flag) {
    return by_figure(a->fielding_stats.pct, b->fielding_stats.pct, a, b, flag);
}

// The member is spelled out as `range`, although the function name shortens it to rng.
int16_t compare_teams_by_fielding_rng(const TEAM* a, const TEAM* b, int32_t flag) {
    return by_figure(a->fielding_stats.range, b->fielding_stats.range, a, b, flag);
}

int16_t compare_teams_by_fielding_sba(const TEAM* a, const TEAM* b, int32_t flag) {
    return by_figure(a->fielding_stats.sba, b->fielding_stats.sba, a, b, flag);
}

int16_t compare_teams_by_fielding_rto(const TEAM* a, const TEAM* b, int32_t flag) {
    return by_figure(a->fielding_stats.rto, b->fielding_stats.rto, a, b, flag);
}

// Ranks on `rtop` and ignores sba and rto, so however small those are, the stored rate alone
// decides.
int16_t compare_teams_by_fielding_rto_pct(const TEAM* a, const TEAM* b, int32_t flag) {
    return by_figure(a->fielding_stats.rtop, b->fielding_stats.rtop, a, b, flag);
}

int16_t compare_teams_by_fielding_ip(const TEAM* a, const TEAM* b, int32_t flag) {
    return by_figure(a->fielding_stats.ip, b->fielding_stats.ip, a, b, flag);
}

int16_t compare_teams_by_fielding_pb(const TEAM* a, const TEAM* b, int32_t flag) {
    return by_figure(a->fielding_stats.pb, b->fielding_stats.pb, a, b, flag);
}

int16_t compare_teams_by_fielding_er(const TEAM* a, const TEAM* b, int32_t flag) {
    return by_figure(a->fielding_stats.er, b->fielding_stats.er, a, b, flag);
}

// Unlike the three era orders, this reads a member of its own, `cera`, in the fielding record;
// flag 0 again puts the largest first.
int16_t compare_teams_by_fielding_cera(const TEAM* a, const TEAM* b, int32_t flag) {
    return by_figure(a->fielding_stats.cera, b->fielding_stats.cera, a, b, flag);
}

// Turns a statistic's code into its comparator. Codes 501 to 535 give batting orders, 601 to 668
// pitching and 703 to 717 fielding, with a few gaps that give nullptr. The direction is not part
// of the code: the caller passes it as flag when calling the result. Code 634 with a nonzero flag,
// for example, sorts teams from the lowest era up.
TEAM_STAT_COMPARATOR get_team_stat_comparator(int32_t code) {
    switch (code) {
        // Case numbers are written out, not derived from position, so adding a comparator does not
        // shift the others.
        case 501: return compare_teams_by_batting_g;
        case 502: return compare_teams_by_batting_gs;
        case 503: return compare_teams_by_batting_pa;
        case 504: return compare_teams_by_batting_ab;
        case 505: return compare_teams_by_batting_h;
        case 506: return compare_teams_by_batting_k;
        case 507: return compare_teams_by_batting_tb;
        case 508: return compare_teams_by_batting_1b;
        case 509: return compare_teams_by_batting_2b;
        case 510: return compare_teams_by_batting_3b;
        case 511: return compare_teams_by_batting_hr;
        case 512: return compare_teams_by_batting_sb;
        case 513: return compare_teams_by_batting_cs;
        case 514: return compare_teams_by_batting_rbi;
        case 515: return compare_teams_by_batting_r;
        case 516: return compare_teams_by_batting_bb;
        case 517: return compare_teams_by_batting_ibb;
        case 518: return compare_teams_by_batting_hp;
        case 519: return compare_teams_by_batting_sh;
        case 520: return compare_teams_by_batting_sf;
        case 521: return compare_teams_by_batting_ci;
        case 522: return compare_teams_by_batting_gdp;
        // 523 is not handled and yields nullptr; 522 is followed directly by 524.
        case 524: return compare_teams_by_batting_ebh;
        case 525: return compare_teams_by_batting_pitches_seen;
        case 526: return compare_teams_by_batting_avg;
        case 527: return compare_teams_by_batting_obp;
        case 528: return compare_teams_by_batting_slg;
        case 529: return compare_teams_by_batting_rc;
        case 530: return compare_teams_by_batting_rc27;
        case 531: return compare_teams_by_batting_iso;
        case 532: return compare_teams_by_batting_woba;
        case 533: return compare_teams_by_batting_ops;
        case 534: return compare_teams_by_batting_sb_pct;
        case 535: return compare_teams_by_batting_stat_535;
        case 601: return compare_teams_by_pitching_g;
        case 602: return compare_teams_by_pitching_gs;
        case 603: return compare_teams_by_pitching_w;
        case 604: return compare_teams_by_pitching_l;
        case 605: return compare_teams_by_pitching_win_pct;
        case 606: return compare_teams_by_pitching_svo;
        case 607: return compare_teams_by_pitching_sv;
        case 608: return compare_teams_by_pitching_sv_pct;
        case 609: return compare_teams_by_pitching_bs;
        case 610: return compare_teams_by_pitching_bs_pct;
        case 611: return compare_teams_by_pitching_hld;
        case 612: return compare_teams_by_pitching_ip;
        case 613: return compare_teams_by_pitching_bf;
        case 614: return compare_teams_by_pitching_ab;
        case 615: return compare_teams_by_pitching_ha;
        case 616: return compare_teams_by_pitching_1b;
        case 617: return compare_teams_by_pitching_2b;
        case 618: return compare_teams_by_pitching_3b;
        case 619: return compare_teams_by_pitching_hr;
        case 620: return compare_teams_by_pitching_tb;
        // 621 is another gap. The entries do not follow batting's order, so no fixed offset of 100
        // links the two: hr is 511 there but 619 here.
        case 622: return compare_teams_by_pitching_r;
        case 623: return compare_teams_by_pitching_er;
        case 624: return compare_teams_by_pitching_bb;
        case 625: return compare_teams_by_pitching_k;
        case 626: return compare_teams_by_pitching_ibb;
        case 627: return compare_teams_by_pitching_hp;
        case 628: return compare_teams_by_pitching_sh;
        case 629: return compare_teams_by_pitching_sf;
        case 630: return compare_teams_by_pitching_wp;
        case 631: return compare_teams_by_pitching_bk;
        case 632: return compare_teams_by_pitching_ci;
        case 633: return compare_teams_by_pitching_dp;
        case 634: return compare_teams_by_pitching_era;
        case 635: return compare_teams_by_pitching_bullpen_era;
        case 636: return compare_teams_by_pitching_starters_era;
        case 637: return compare_teams_by_pitching_avg;
        case 638: return compare_teams_by_pitching_obp;
        case 639: return compare_teams_by_pitching_slg;
        case 640: return compare_teams_by_pitching_ops;
        case 641: return compare_teams_by_pitching_babip;
        case 642: return compare_teams_by_pitching_whip;
        case 643: return compare_teams_by_pitching_k_per_bb;
        case 644: return compare_teams_by_pitching_ra9;
        case 645: return compare_teams_by_pitching_hr9;
        case 646: return compare_teams_by_pitching_h9;
        case 647: return compare_teams_by_pitching_bb9;
        case 648: return compare_teams_by_pitching_k9;
        case 649: return compare_teams_by_pitching_fip;
        case 650: return compare_teams_by_pitching_stat_650;
        // 651 is absent as well, so a loop over 601 to 668 has to allow for nullptr in the middle,
        // not just at the end.
        case 652: return compare_teams_by_pitching_relief_appearances;
        case 653: return compare_teams_by_pitching_gf;
        case 654: return compare_teams_by_pitching_gf_pct;
        case 655: return compare_teams_by_pitching_qs;
        case 656: return compare_teams_by_pitching_qs_pct;
        case 657: return compare_teams_by_pitching_cg;
        case 658: return compare_teams_by_pitching_cg_pct;
        case 659: return compare_teams_by_pitching_sho;
        case 660: return compare_teams_by_pitching_pitches_per_game;
        case 661: return compare_teams_by_pitching_run_support;
        case 662: return compare_teams_by_pitching_run_support_per_start;
        case 663: return compare_teams_by_pitching_pitches_thrown;
        case 664: return compare_teams_by_pitching_groundballs;
        case 665: return compare_teams_by_pitching_flyballs;
        case 666: return compare_teams_by_pitching_gb_fb_ratio;
        case 667: return compare_teams_by_pitching_sb;
        case 668: return compare_teams_by_pitching_cs;
        // Fielding begins at 703; 701 and 702 yield nullptr, although 501, 502, 601 and 602 are
        // the g and gs orders.
        case 703: return compare_teams_by_fielding_tc;
        case 704: return compare_teams_by_fielding_a;
        case 705: return compare_teams_by_fielding_po;
        case 706: return compare_teams_by_fielding_e;
        case 707: return compare_teams_by_fielding_dp;
        case 708: return compare_teams_by_fielding_tp;
        case 709: return compare_teams_by_fielding_pct;
        case 710: return compare_teams_by_fielding_rng;
        case 711: return compare_teams_by_fielding_sba;
        case 712: return compare_teams_by_fielding_rto;
        case 713: return compare_teams_by_fielding_rto_pct;
        case 714: return compare_teams_by_fielding_ip;
        case 715: return compare_teams_by_fielding_pb;
        case 716: return compare_teams_by_fielding_er;
        case 717: return compare_teams_by_fielding_cera;
        // An unlisted code, zero and negatives included, ends here. The caller must test the
        // result before calling it, since calling through a null function pointer is undefined
        // behaviour.
        default: return nullptr;
    }
}
