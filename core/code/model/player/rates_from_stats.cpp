// A player's summed statistics as rates per 550 at-bats.
#include "model/player/rates_from_stats.h"

#include "model/stats/statistics_totals.h"
#include "mytools/number_helpers.h"
#include "mytools/random_draws.h"

namespace {

// Turns summed statistics into rates per 550 at bats, filling up small samples from the league's
// batting line. The two fill functions choose a mode and a target from the sample size, and the
// two compute functions take both: they scale the league line to the missing at bats, add the
// player's own counts and rescale the sum to 550. adjust_batting_rates_for_ratings is a later step
// on a finished batting line.
int32_t round_count(double x) { return round_to_int(x); }

}  // namespace

void compute_batting_rates(int32_t target, const BATTING_STATS& player_line, int32_t mode, bool pitcher,
                           BATTING_STATS league_line, batting_line& out) {
    // The missing at bats as a share of a 550 at-bat league line: target 300 with 80 at bats gives
    // 0.4. If that league has 140 hits, a weakened fill adds 220 at bats and 42 hits; a player
    // with 24 hits then has 66 in 300, or 121 per 550.
    double c = (target - player_line.ab) / 550.0;
    // A sample at or over the target still gets half a league line when a fill mode is set.
    if (c <= 0.0) c = 0.5;
    const double f = pitcher ? 0.6 : 1.0;
    BATTING_STATS& l = league_line;
    if (mode == RATES_FILL_WEAKEN) {
        l.ab = round_count(l.ab * c);
        l.h = round_count(l.h * 0.75 * f * c);
        l.d = round_count(l.d * 0.7 * f * c);
        l.t = round_count(l.t * 0.5 * f * c);
        l.hr = round_count(l.hr * 0.5 * f * c);
        // Replaces the scaled home runs and uses up a draw, so this call affects the random
        // numbers that follow it.
        if (pitcher) l.hr = random_draw_capped(2) - 1;
        l.bb = round_count(l.bb * 0.5 * f * c);
        l.k = round_count(l.k * 1.6 * f * c);
        l.hp = round_count(l.hp * c);
    } else if (mode == RATES_FILL_ADJUST) {
        l.ab = round_count(l.ab * c);
        l.h = round_count(l.h * 0.95 * f * c);
        l.d = round_count(l.d * 0.9 * f * c);
        l.t = round_count(l.t * 0.7 * f * c);
        l.hr = round_count(l.hr * 0.7 * f * c);
        if (pitcher) l.hr /= 2;
        l.bb = round_count(l.bb * 0.7 * f * c);
        l.k = round_count(l.k * 1.1 * f * c);
        l.hp = round_count(l.hp * c);
    } else {
        // Without a fill the league line is emptied, and the sum below is the player's own line.
        l = BATTING_STATS();
    }
    l.pa = l.ab + l.bb + l.hp;
    l.accumulate_batting(player_line);

    // No at bats gives a scale of 0 and so zero counts, while at_bats stays 550 and the averages
    // divide by a nonzero number.
    const double s = l.ab > 0 ? 550.0 / l.ab : 0.0;
    out.hits = round_count(l.h * s);
    out.doubles = round_count(l.d * s);
    out.triples = round_count(l.t * s);
    out.home_runs = round_count(l.hr * s);
    out.walks = round_count(l.bb * s);
    out.strikeouts = round_count(l.k * s);
    out.hit_by_pitch = round_count(l.hp * s);
    out.at_bats = 550.0;
    out.plate_appearances = 550.0 + out.walks + out.hit_by_pitch;
    out.avg = out.hits / 550.0;
    out.obp = (out.hits + out.walks + out.hit_by_pitch) / out.plate_appearances;
    // A hit already counts as one base, so doubles add one more, triples two and home runs three.
    out.slg = (out.hits + out.doubles + 2.0 * out.triples + 3.0 * out.home_runs) / 550.0;
}

void compute_pitching_rates(const PITCHING_STATS& player_line, BATTING_STATS league_line, pitching_line& out,
                            bool non_pitcher, int32_t target, int32_t mode) {
    double c = (target - player_line.ab) / 550.0;
    if (c <= 0.0) c = 0.5;
    const double g = non_pitcher ? 2.0 : 1.0;
    // A position player without a single out pitched gets fixed home run and strikeout fills,
    // which are not scaled by c.
    const bool never_pitched = non_pitcher && player_line.ip == 0 && player_line.ipf == 0;
    int32_t ab = 0;
    int32_t hr = 0;
    int32_t k = 0;
    int32_t bb = 0;
    int32_t hp = 0;
    const BATTING_STATS& l = league_line;
    if (mode == RATES_FILL_WEAKEN) {
        ab = round_count(l.ab * c);
        hr = never_pitched ? 60 : round_count(l.hr / 0.6 * g * c);
        // The halving applies to the scaled count and not to the fixed 10. With 110 league
        // strikeouts, c = 0.5 and a pitcher, 34.4 rounds to 34 and becomes 17.
        k = never_pitched ? 10 : round_count(l.k / 1.6 / g * c) / 2;
        bb = round_count(l.bb * 2.0 * g * c);
        hp = round_count(l.hp * c);
    } else if (mode == RATES_FILL_ADJUST) {
        ab = round_count(l.ab * c);
        hr = round_count(l.hr / 0.7 * g * c);
        k = round_count(l.k / 1.1 / g * c);
        bb = round_count(l.bb / 0.85 * g * c);
        hp = round_count(l.hp * c);
    }
    ab += player_line.ab;
    k += player_line.k;
    hr += player_line.hra;
    bb += player_line.bb;
    hp += player_line.hp;
    const double s = ab > 0 ? 550.0 / ab : 0.0;
    out.home_runs = round_count(hr * s);
    out.strikeouts = round_count(k * s);
    // The floor holds for an empty sample too.
    if (out.strikeouts < 10.0) out.strikeouts = 10.0;
    out.walks = round_count(bb * s);
    out.hit_batsmen = round_count(hp * s);
    out.at_bats = 550.0;
    out.batters_faced = 550.0 + out.walks + out.hit_batsmen;
}

// Thresholds are halved for a pitcher, targets are not. With weaken_ab 100 and adjust_ab 300, 40
// at bats weaken towards 300 and 200 adjust towards 300; a pitcher with 200 is past his 150 and
// gets no fill.
RATES_FILL_CHOICE batting_rates_fill(int32_t at_bats, int32_t adjust_ab, int32_t weaken_ab, bool halve_for_pitcher) {
    const int32_t weaken = halve_for_pitcher ? weaken_ab / 2 : weaken_ab;
    const int32_t adjust = halve_for_pitcher ? adjust_ab / 2 : adjust_ab;
    if (at_bats < weaken) return {RATES_FILL_WEAKEN, 3 * weaken_ab};
    if (at_bats < adjust) return {RATES_FILL_ADJUST, adjust_ab};
    return {};
}

// Thresholds are in innings but targets in at bats against, 8 or 5 per threshold inning. With
// weaken_ip 10 and adjust_ip 30, a starter with 35 innings weakens towards 320, while another
// pitcher with 35 needs no fill.
RATES_FILL_CHOICE pitching_rates_fill(int32_t innings, int32_t adjust_ip, int32_t weaken_ip, bool starter) {
    const int32_t factor = starter ? 4 : 1;
    if (innings < factor * weaken_ip) return {RATES_FILL_WEAKEN, (starter ? 32 : 8) * weaken_ip};
    if (innings < factor * adjust_ip) return {RATES_FILL_ADJUST, (starter ? 20 : 5) * adjust_ip};
    return {};
}

// Scales in place, so a second call would shrink the line again. With 150 hits, 20 home runs and
// 100 strikeouts, 147 hits and 18 home runs remain; 432 balls are in play and babip is 129 / 432 =
// 0.299.
void adjust_batting_rates_for_ratings(batting_line& line) {
    line.home_runs *= 0.9;
    line.doubles *= 0.9;
    line.hits *= 0.98;
    line.avg = line.hits / 550.0;
    if (line.at_bats == 0.0) line.at_bats = 550.0;
    const double in_play = line.at_bats - line.strikeouts - line.home_runs;
    line.babip = in_play != 0.0 ? (line.hits - line.home_runs) / in_play : 0.0;
}
