// The projected season line of a player against a league's average opponent, by the odds-ratio rule.
#include "model/player/projected_stats.h"

#include <algorithm>
#include <cmath>

#include "model/league/league.h"
#include "model/player/player.h"
#include "model/player/player_values.h"
#include "model/world/record_lookups.h"
#include "mytools/enum_codes.h"
#include "mytools/number_helpers.h"

namespace {

// Projects a season over a fixed 550 at bats by setting a player's expected line against an
// average opponent. build_projection_league turns league totals and average ratings into rates and
// two opponent lines, and project_season reads that bundle without changing it. Walks and hit
// batsmen are combined per plate appearance, strikeouts and home runs per at bat; the at bats left
// over then give the hits in play, so home runs and strikeouts must be known before hits, and hits
// before doubles and triples. Display rounding comes last, because the earlier steps feed on the
// exact counts.
constexpr int32_t PROJECTED_AT_BATS = 550;

// A league total divided by its modifier when the modifier is above 0.
double adjusted_total(int32_t total, double modifier) {
    // A total of 1000 with modifier 0.95 becomes 1053. A modifier of 0 or less leaves the total as
    // it is, which also keeps the division away from zero.
    return modifier > 0 ? round_to_int(total / modifier) : total;
}

}  // namespace

// With a = b = 0.3 and c = 0.25, x is 0.36 and the other term 0.49 / 0.75 = 0.6533, so the result
// is 0.36 / 1.0133, or 35526. When b equals c the two cancel and the result is a itself; the
// doubles and triples below rely on that.
int32_t log5_probability(double a, double b, double c) {
    // Both c and 1 - c are divisors, so the two ends are excluded. The negated test also turns
    // away a NaN rate, which would pass a plain c <= 0 || c >= 1.
    if (!(c > 0 && c < 1)) return 0;
    const double x = a * b / c;
    const double denominator = x + (1 - a) * (1 - b) / (1 - c);
    // The denominator is 0 when one side's rate is 0 and the other's is 1, for example a = 1 and b
    // = 0.
    if (!(denominator > 0) || !std::isfinite(denominator)) return 0;
    return round_to_int(x / denominator * 100000);
}

// A probability of 35526 over 550 opportunities gives 195.39, so 195 events.
int32_t log5_events(double a, double b, double c, double opportunities) {
    return round_to_int(log5_probability(a, b, c) / 100000.0 * opportunities);
}

// 47 becomes 45 with step 5 (9.4 rounds to 9) and 50 with step 10. The step must not be 0.
int32_t round_to_multiple(int32_t value, int32_t step) {
    return round_to_int(static_cast<double>(value) / step) * step;
}

// The cap comes after the rounding: 63 rounds to 65 and is then held at 60.
int32_t round_projected_home_runs(int32_t home_runs) { return std::min(round_to_multiple(home_runs, 5), 60); }

// The tenth is taken off before rounding to fives: 40 doubles give 7.2, then 7, so 35.
int32_t round_projected_doubles(int32_t doubles) { return round_to_int(doubles / 5.0 * 0.9) * 5; }

double round_to_decimals(double value, int32_t decimals) {
    const double scale = std::pow(10.0, decimals);
    return round_to_int(value * scale) / scale;
}

// Hits, extra-base hits, walks, hit batsmen and strikeouts are freed of their modifiers, while at
// bats and plate appearances are taken as recorded. The default-constructed ratings and profile
// stand in for the person behind the two average opponents.
PROJECTION_LEAGUE build_projection_league(const LEAGUE& league) {
    PROJECTION_LEAGUE result;
    result.valid = true;
    result.mod_h = league.league_totals_mod_h;
    result.mod_d = league.league_totals_mod_d;
    result.mod_t = league.league_totals_mod_t;
    result.mod_hr = league.league_totals_mod_hr;
    result.babip = league.league_totals_babip;
    result.historical_league = league.historical_league != 0;

    const double hits = adjusted_total(league.league_totals_h, league.league_totals_mod_h);
    const double doubles = adjusted_total(league.league_totals_d, league.league_totals_mod_d);
    const double triples = adjusted_total(league.league_totals_t, league.league_totals_mod_t);
    const double home_runs = adjusted_total(league.league_totals_hr, league.league_totals_mod_hr);
    const double walks = adjusted_total(league.league_totals_bb, league.league_totals_mod_bb);
    const double hit_by_pitch = adjusted_total(league.league_totals_hp, league.league_totals_mod_hp);
    const double strikeouts = adjusted_total(league.league_totals_k, league.league_totals_mod_k);
    const double at_bats = league.league_totals_ab;
    const double plate_appearances = league.league_totals_pa;
    result.home_run_rate = ratio_of(home_runs, at_bats);
    result.walk_rate = ratio_of(walks, plate_appearances);
    result.hit_by_pitch_rate = ratio_of(hit_by_pitch, plate_appearances);
    result.strikeout_rate = ratio_of(strikeouts, at_bats);
    result.double_rate = ratio_of(doubles, hits);
    result.triple_rate = ratio_of(triples, hits);

    // Balls in play are at bats less home runs and strikeouts, here from the unadjusted totals.
    // With 160000 at bats, 40000 hits, 5000 home runs and 35000 strikeouts the raw value is 35000
    // / 120000 = 0.2917; a league babip of 0.300 then gives a ratio of 1.029. Without at bats or a
    // positive raw value the ratio stays 1, so it changes nothing.
    const double raw_in_play = league.league_totals_ab - league.league_totals_hr - league.league_totals_k;
    const double raw_babip = ratio_of(league.league_totals_h - league.league_totals_hr, raw_in_play);
    result.babip_ratio =
        league.league_totals_ab != 0 && raw_babip > 0 ? league.league_totals_babip / raw_babip : 1.0;

    // The average pitcher: no personal adjustments, home runs from movement.
    const PLAYER_RATINGS neutral;
    const PLAYER_PROFILE profile;
    PITCHING_RATINGS pitcher;
    // The clamp has to come before the cast, since a value above 255 would wrap around in a
    // uint8_t.
    pitcher.stuff = static_cast<uint8_t>(std::clamp(round_to_int(0.95 * league.avg_rating_stuff), 0, 255));
    pitcher.control = static_cast<uint8_t>(std::clamp(league.avg_rating_control, 0, 255));
    pitcher.movement =
        static_cast<uint8_t>(std::clamp(round_to_int(0.9 * league.avg_rating_movement), 0, 255));
    pitcher.balk = 0;
    pitcher.hp = 4;
    pitcher.wild_pitch = 3;
    compute_expected_pitching_stats(pitcher, neutral, profile, PROJECTED_AT_BATS, true, true, result.babip,
                                    result.average_pitcher);

    // The average batter, speed left out.
    BATTING_RATINGS batter;
    batter.contact = static_cast<uint8_t>(std::clamp(league.avg_rating_contact, 0, 255));
    batter.gap = static_cast<uint8_t>(std::clamp(league.avg_rating_gap, 0, 255));
    // Power is held in an int16_t, so its range reaches 350 where the byte ratings stop at 255.
    batter.power = static_cast<int16_t>(std::clamp(league.avg_rating_power, 0, 350));
    batter.eye = static_cast<uint8_t>(std::clamp(league.avg_rating_eye, 0, 255));
    batter.strikeouts = static_cast<uint8_t>(std::clamp(league.avg_rating_strikeouts, 0, 255));
    batter.babip = league.avg_rating_extra3;  // the batters' average babip rating
    batter.hp = 4;
    compute_expected_batting_stats(batter, neutral, PROJECTED_AT_BATS, true, result.average_batter);
    // The same limit of 150 that project_season puts on the strikeouts of a batter who is not a
    // pitcher.
    result.average_batter.strikeouts = std::min(result.average_batter.strikeouts, 150.0);
    return result;
}

// Changes the line in place and shrinks it by 2 % on each call, so a line should pass through
// once. project_season therefore caps a copy of the league's average pitcher, and does it per
// player because the bounds depend on historical_player.
void cap_pitcher_home_runs(pitching_line& line, const PROJECTION_LEAGUE& league, bool historical_player) {
    const double league_per_550 = PROJECTED_AT_BATS * league.home_run_rate;
    double home_runs = std::clamp(line.home_runs, 3.0, 22.0);
    if (league.historical_league && historical_player) {
        // At a league rate of 0.03 the league figure is 16.5, so the home runs are held within 3.3
        // and 21.45.
        home_runs = std::clamp(home_runs, 0.2 * league_per_550, 1.3 * league_per_550);
    } else {
        // The modifier moves the threshold alone; a line above it is set to plain twice the league
        // figure. At a rate of 0.008 and modifier 1, 12 home runs exceed 8.8 and become 8.8, then
        // 8.624 after the final factor.
        const double bound = 2 * league_per_550 * (league.no_totals_modifiers ? 1.0 : league.mod_hr);
        if (home_runs > bound) home_runs = 2 * league_per_550;
    }
    line.home_runs = home_runs * 0.98;
    line.strikeouts *= 0.98;
}

// League 0 means the top league here. When no league is found both stat blocks are still reset, so
// an earlier projection does not linger.
void PLAYER::project_season(int32_t league_id, bool potential) {
    LEAGUE* league = league_id == 0 ? lookups().top_league() : lookups().league(league_id);
    if (league == nullptr) {
        batting_stats() = BATTING_STATS();
        pitching_stats() = PITCHING_STATS();
        return;
    }
    project_season(build_projection_league(*league), potential);
}

// Overwrites the player's batting_stats and pitching_stats, whatever they held; an invalid league
// leaves them freshly reset. Both halves are filled whatever the player's position.
void PLAYER::project_season(const PROJECTION_LEAGUE& league, bool potential) {
    batting_stats() = BATTING_STATS();
    pitching_stats() = PITCHING_STATS();
    if (!league.valid) return;
    const RATING_SET& shown = ratings.shown_ratings;
    const bool historical_player = historical_id.get_length() > 0;
    const double at_bats = PROJECTED_AT_BATS;

    // --- Batting against the league's average pitcher ---------------------------------------
    {
        pitching_line opponent = league.average_pitcher;
        cap_pitcher_home_runs(opponent, league, historical_player);
        BATTING_RATINGS block = potential ? shown.batting_ratings_talent : shown.batting_ratings_overall;
        batting_line line;
        compute_expected_batting_stats(block, ratings, PROJECTED_AT_BATS, false, line);
        // A pitcher at bat keeps his full strikeouts; other batters are held at 150.
        if (position != POSITION_PITCHER) line.strikeouts = std::min(line.strikeouts, 150.0);
        line.doubles = std::min(line.doubles, 48.0);

        BATTING_STATS& b = batting_stats();
        b.bb = log5_events(ratio_of(line.walks, line.plate_appearances),
                           ratio_of(opponent.walks, opponent.batters_faced), league.walk_rate,
                           line.plate_appearances);
        b.hp = log5_events(ratio_of(line.hit_by_pitch, line.plate_appearances),
                           ratio_of(opponent.hit_batsmen, opponent.batters_faced), league.hit_by_pitch_rate,
                           line.plate_appearances);
        b.pa = PROJECTED_AT_BATS + b.bb + b.hp;
        b.ab = PROJECTED_AT_BATS;
        b.k = log5_events(ratio_of(line.strikeouts, line.at_bats), ratio_of(opponent.strikeouts, opponent.at_bats),
                          league.strikeout_rate, at_bats);
        b.hr = log5_events(ratio_of(line.home_runs, line.at_bats), ratio_of(opponent.home_runs, opponent.at_bats),
                           league.home_run_rate, at_bats);
        // With 20 home runs and 110 strikeouts, 420 at bats end in play; at 0.300 that is 126
        // hits, or 146 with the home runs. babip_ratio brings the opponent's babip onto the scale
        // of the league's.
        const int32_t in_play_hits =
            log5_events(league.mod_h * line.babip, opponent.babip * league.babip_ratio, league.babip,
                        at_bats - b.hr - b.k);
        b.h = b.hr + in_play_hits;
        // The league's rate stands in for the opponent's as well, so the rule returns the batter's
        // own share of doubles per hit, scaled by mod_d. A league without doubles gives 0.
        b.d = log5_events(ratio_of(line.doubles * league.mod_d, line.hits), league.double_rate,
                          league.double_rate, b.h);
        b.t = log5_events(ratio_of(line.triples * league.mod_t, line.hits), league.triple_rate,
                          league.triple_rate, b.h);
        b.compute_derived_values();

        b.hr = round_projected_home_runs(b.hr);
        b.d = round_projected_doubles(b.d);
        b.bb = round_to_multiple(b.bb, 10);
        b.k = round_to_multiple(b.k, 10);
        b.h = round_to_multiple(b.h, 10);
        // Worked out again so that the averages follow from the rounded counts: with hits in tens
        // over 550 at bats they move in steps of 10 / 550.
        b.compute_derived_values();
        // Whole-number divisions drop the fractions: 25 home runs, 150 hits and 30 doubles give 25
        // + 12 + 50 + 6 = 93, shown as 90 runs batted in.
        const int32_t q = b.hr + b.hr / 2 + b.h / 3 + b.d / 5;
        b.rbi = round_to_multiple(q, 10);
        b.avg = round_to_decimals(b.avg, 2);
        b.obp = round_to_decimals(b.obp, 2);
        b.slg = round_to_decimals(b.slg, 2);
        // Summed from the rounded parts, so the displayed figures add up.
        b.ops = b.obp + b.slg;

        // Steals come from the true running ratings, whichever of current or potential was asked
        // for.
        const RUNNING_RATINGS& running = ratings.true_ratings.running_ratings;
        const STEAL_ESTIMATE steals = estimate_steals(running.speed, running.stealing);
        // Up to 5 steals stand as they are, since rounding to fives would turn 2 into 0. Above
        // that 8 becomes 10.
        b.sb = steals.steals > 5 ? round_to_multiple(steals.steals, 5) : steals.steals;
        b.cs = steals.caught;
    }

    // --- Pitching against the league's average batter ----------------------------------------
    {
        batting_line opponent = league.average_batter;
        opponent.doubles = std::min(opponent.doubles, 48.0);
        const PITCHING_RATINGS& block =
            potential ? shown.pitching_ratings_talent : shown.pitching_ratings_overall;
        pitching_line line;
        compute_expected_pitching_stats(block, ratings, get_rating_profile(), PROJECTED_AT_BATS, false, true,
                                        league.babip, line);
        cap_pitcher_home_runs(line, league, historical_player);

        PITCHING_STATS& p = pitching_stats();
        // The batter's rate still goes in first and the pitcher's second, but here the batter is
        // the league's average one and the player is the pitcher.
        p.bb =
            log5_events(ratio_of(opponent.walks, opponent.plate_appearances),
                        ratio_of(line.walks, line.batters_faced), league.walk_rate, opponent.plate_appearances);
        p.hp = log5_events(ratio_of(opponent.hit_by_pitch, opponent.plate_appearances),
                           ratio_of(line.hit_batsmen, line.batters_faced), league.hit_by_pitch_rate,
                           opponent.plate_appearances);
        p.ab = PROJECTED_AT_BATS;
        p.k = log5_events(ratio_of(opponent.strikeouts, opponent.at_bats), ratio_of(line.strikeouts, line.at_bats),
                          league.strikeout_rate, at_bats);
        p.hra = log5_events(ratio_of(opponent.home_runs, opponent.at_bats), ratio_of(line.home_runs, line.at_bats),
                            league.home_run_rate, at_bats);
        const int32_t in_play_hits =
            log5_events(opponent.babip * league.mod_h, line.babip * league.babip_ratio, league.babip,
                        at_bats - p.hra - p.k);
        p.ha = p.hra + in_play_hits;
        // No figure of the pitcher enters the share of doubles or triples per hit; he affects them
        // through ha alone.
        p.da =
            log5_events(ratio_of(opponent.doubles, opponent.hits), league.double_rate, league.double_rate, p.ha);
        p.ta =
            log5_events(ratio_of(opponent.triples, opponent.hits), league.triple_rate, league.triple_rate, p.ha);
        p.bf = PROJECTED_AT_BATS + p.bb + p.hp;
        // Outs are taken as 560 less the hits allowed: 140 hits leave 420 outs, or 140 innings.
        p.ip = round_to_int((560 - p.ha) / 3.0);
        if (p.ip > 0 && p.bf > 0) {
            // The component ERA formula, an estimate of runs per nine innings from the men
            // reaching base. With 140 hits, 15 of them home runs, 50 walks, 5 hit batsmen, 605
            // batters faced and 140 innings it gives about 3.98, so 62 runs. The leading factor is
            // a double, which keeps the divisions from truncating.
            const double e = (((p.ha - p.hra) * 1.255 + 4 * p.hra) * 0.89 + (p.bb + p.hp) * 0.475) *
                                 (p.bb + p.hp + p.ha) / p.bf * 9 / p.ip -
                             0.56;
            // With very few men on base the -0.56 makes the estimate negative, hence the floor of
            // 0. Earned runs and runs are set equal.
            p.r = p.er = std::max(0, round_to_int(p.ip * e / 9));
        }
        // Unlike the batting half, the averages here are taken from the exact counts; the rounding
        // of the counts below does not feed back into them.
        p.compute_derived_values();
        p.era = round_to_decimals(p.era, 1);
        p.kbb = round_to_decimals(p.kbb, 1);
        p.hra = round_to_multiple(p.hra, 5);
        p.da = round_to_multiple(p.da, 5);
        p.bb = round_to_multiple(p.bb, 10);
        p.k = round_to_multiple(p.k, 10);
        p.ha = round_to_multiple(p.ha, 10);
        p.avg = round_to_decimals(p.avg, 2);
        p.obp = round_to_decimals(p.obp, 2);
        p.slg = round_to_decimals(p.slg, 2);
        p.ops = p.obp + p.slg;
    }
}
