// Expected batting and pitching lines from rating blocks and back, the velocity and ground-ball curves, and
// the park adjustments.
#include "model/player/expected_stats.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

#include "model/player/pitch_repertoire.h"
#include "model/stats/statistics_lines.h"
#include "model/world/park.h"
#include "mytools/enum_codes.h"
#include "mytools/number_helpers.h"

namespace {

// x / divisor, or x itself when the divisor is not positive.
double divide_if_positive(double x, double divisor) { return divisor > 0.0 ? x / divisor : x; }

// The half of a park factor: half its distance from neutral.
double half_factor(double f) { return (f + 1.0) * 0.5; }

// The gentler factor of the season-line neutralisation.
double neutral_factor(double f) { return (f + (8.0 - f) / 7.0) * 0.5; }

// babip rating from a babip figure.
int32_t babip_rating(double babip) {
    // The two branches meet at 0.300, which gives 100. Below it a point of babip is worth half as
    // much as above: 0.250 gives 75, 0.350 gives 150.
    const int32_t rating =
        babip <= 0.3 ? round_to_int((babip - 0.1) * 500) : round_to_int((babip - 0.3) * 1000) + 100;
    // The floor of 1 matters beyond the scale: compute_expected_batting_stats takes a babip rating
    // of 0 as not yet set, so a computed rating must never be 0.
    return std::clamp(rating, 1, 250);
}

// avg, slg and obp of a batting line from its counts, where the divisors allow.
void recompute_batting_rates(batting_line& line) {
    // Without at bats avg and slg keep the values they had, and obp likewise without plate
    // appearances.
    if (line.at_bats > 0) {
        line.avg = line.hits / line.at_bats;
        // Hits already count each extra-base hit as one base, so a double adds one more, a triple
        // two and a home run three.
        line.slg = (line.hits + line.doubles + 2 * line.triples + 3 * line.home_runs) / line.at_bats;
    }
    if (line.plate_appearances > 0) {
        line.obp = (line.hits + line.walks + line.hit_by_pitch) / line.plate_appearances;
    }
}

// Innings and `era` of a pitching line from batters faced and hits, the
// quick formula of the park adjustments; `era` 0 without batters or innings.
void recompute_park_innings_and_era(pitching_line& line) {
    const double hits = line.hits;
    const double hr = line.home_runs;
    // The innings are estimated from the batters who did not reach base, so home runs and hits
    // must be final before the call. With 600 faced, 5 hit, 50 walks and 135 hits: (600 - 5 - 50 -
    // 135 + 10) / 3 = 140.
    line.innings = round_to_int((line.batters_faced - line.hit_batsmen - line.walks - hits + 10) / 3);
    // Both values are divisors below, so either being 0 ends here with an era of 0.
    if (line.batters_faced == 0 || line.innings == 0) {
        line.era = 0.0;
        return;
    }
    line.era = (((hits - hr) * 1.255 + 4 * hr) * 0.89 + (line.hit_batsmen + line.walks) * 0.475) *
                   (hits + line.walks + line.hit_batsmen) / line.batters_faced * 9 / line.innings -
               0.56;
}

// A pitch rated 0 counts as not thrown. The test reads the true ratings, whatever block the caller
// is converting.
bool is_knuckleballer_without_fastball(const PLAYER_RATINGS& ratings) {
    const PITCH_RATINGS& pitches = ratings.true_ratings.pitching_ratings_pitches;
    return pitches.knuckleball != 0 && pitches.fastball == 0;
}

// The limits come from the field's own type, so a count that grows when divided by a factor below
// 1 stops at the field's maximum (255 for uint8_t) instead of wrapping.
template <typename T>
T rounded_count(double value) {
    return static_cast<T>(
        round_and_clamp(value, std::numeric_limits<T>::min(), std::numeric_limits<T>::max()));
}

}  // namespace

// --- Batting ------------------------------------------------------------------

void compute_expected_batting_stats(BATTING_RATINGS& block, const PLAYER_RATINGS& ratings, int32_t at_bats,
                                    bool ignore_speed, batting_line& line) {
    const double contact = block.contact;
    // Contact gives an average only to derive a missing babip rating further down. Both branches
    // give 0.265 at 100; contact 150 gives 0.315.
    const double provisional_avg = contact > 100 ? (contact - 100) / 1000 + 0.265 : contact / 500 + 0.065;

    // Gap sets doubles and triples together: gap 105 gives 30. The way back multiplies their sum
    // by 3.5, so the split between them does not affect the rating.
    const double extra_base_hits = block.gap / 3.5;
    double triples;
    if (ignore_speed) {
        triples = extra_base_hits / 10;
    } else {
        const int32_t speed = ratings.true_ratings.running_ratings.speed;
        // Faster runners turn a larger share into triples. Speed 80 takes a fifteenth; speed 100
        // rounds to 2 and takes an eighth; speed 200 takes a sixth.
        triples = speed < 90 ? extra_base_hits / 15 : extra_base_hits / (10 - round_to_int(speed / 50.0));
    }
    // Doubles are what the triples leave over, so more speed moves hits from one to the other
    // without changing their total.
    double doubles = extra_base_hits - triples;

    const double power = block.power;
    // Power 100 gives 16 home runs on either branch. Each point above adds 0.34, so 150 gives 33,
    // and each point below takes away 0.16.
    double home_runs = power > 100 ? (power - 100) * 34 / 100 + 16 : power * 16 / 100;

    const double eye = block.eye;
    double walks = eye > 100 ? eye - 50 : eye * 0.5;

    // A higher rating means fewer strikeouts, in three slopes that meet at 20 (200 strikeouts) and
    // 100 (100 strikeouts). Rating 10 gives 300, 60 gives 150 and 200 gives 20.
    const int32_t k = block.strikeouts;
    double strikeouts;
    if (k <= 20) {
        strikeouts = round_to_int((20 - k) / 0.1) + 200;
    } else if (k > 100) {
        strikeouts = (200 - k) * 0.8 + 20;
    } else {
        strikeouts = round_to_int((100 - k) / 0.8) + 100;
    }
    // The top slope would fall below 10 from a rating of 213 and turn negative further up, so the
    // count stops at 10.
    strikeouts = std::max(strikeouts, 10.0);

    // This writes into the caller's block, so a later call with the same block uses the stored
    // babip and no longer looks at contact. Contact 100 with 16 home runs and 100 strikeouts:
    // (145.75 - 16) / 434 = 0.299, which is stored as 99.
    if (block.babip == 0) {
        const double hits = provisional_avg * 550;
        const double divisor = 550 - strikeouts - home_runs;
        const double babip = divisor != 0 ? (hits - home_runs) / divisor : 0.0;
        block.babip = static_cast<uint8_t>(babip_rating(babip));
    }
    const double b = block.babip;
    const double babip = b > 100 ? (b - 100) / 1000 + 0.3 : b / 500 + 0.1;
    // The average is taken from the counts per 550 at bats, so it has to come before the scaling
    // below. It rests on the rounded babip rating, not on the provisional average.
    const double avg = (home_runs + (550 - strikeouts - home_runs) * babip) / 550;

    double hit_by_pitch = block.hp;
    // Only counts are scaled; avg and babip hold for any number of at bats. For 275 at bats each
    // count is halved.
    if (at_bats != 550) {
        const double scale = at_bats / 550.0;
        doubles *= scale;
        triples *= scale;
        home_runs *= scale;
        walks *= scale;
        hit_by_pitch *= scale;
        strikeouts *= scale;
    }

    // At least one at bat keeps the slg and obp divisions below defined when the caller passes 0.
    line.at_bats = std::max(at_bats, 1);
    line.doubles = doubles;
    line.triples = triples;
    line.home_runs = home_runs;
    line.walks = walks;
    line.strikeouts = strikeouts;
    line.hit_by_pitch = hit_by_pitch;
    line.babip = babip;
    line.avg = avg;
    line.plate_appearances = line.at_bats + hit_by_pitch + walks;
    // Hits follow from the average, so hits / at_bats gives avg again and slg and obp agree with
    // it.
    line.hits = line.at_bats * avg;
    line.slg = (line.hits + doubles + 2 * triples + 3 * home_runs) / line.at_bats;
    line.obp = (line.hits + walks + hit_by_pitch) / line.plate_appearances;
}

void recompute_line_babip(batting_line& line) {
    // The 550 is stored in the line, so the caller sees it afterwards too.
    if (line.at_bats == 0) line.at_bats = 550;
    const double divisor = line.at_bats - line.strikeouts - line.home_runs;
    line.babip = divisor != 0 ? (line.hits - line.home_runs) / divisor : 0.0;
}

void compute_batting_ratings_from_stats(batting_line& line, BATTING_RATINGS& block) {
    recompute_line_babip(line);
    // The rating is at least 1, so compute_expected_batting_stats will use it as it stands and not
    // replace it with one derived from contact.
    block.babip = static_cast<uint8_t>(babip_rating(line.babip));

    const double avg = line.avg;
    // The inverse of the contact curve in compute_expected_batting_stats: an average of 0.265
    // gives 100 and 0.315 gives 150. The counts below are read as they are, so a line for other
    // than 550 at bats must be scaled by the caller first.
    const int32_t contact =
        avg <= 0.265 ? round_to_int((avg - 0.065) * 500) : round_to_int((avg - 0.265) * 1000) + 100;
    block.contact = static_cast<uint8_t>(std::clamp(contact, 1, 250));

    block.gap = static_cast<uint8_t>(round_and_clamp((line.doubles + line.triples) * 3.5, 1, 250));

    const double hr = line.home_runs;
    // Inverts the power curve: 16 home runs give 100 and 33 give 150. Power may reach 350, more
    // than a byte holds, hence the wider cast.
    const int32_t power = hr <= 16 ? round_to_int(hr * 6.25) : round_to_int((hr - 16) / 34 * 100) + 100;
    block.power = static_cast<int16_t>(std::clamp(power, 1, 350));

    const double walks = line.walks;
    const int32_t eye = walks <= 50 ? round_to_int(walks * 2) : round_to_int(walks - 50) + 100;
    block.eye = static_cast<uint8_t>(std::clamp(eye, 1, 250));

    const double k = line.strikeouts;
    int32_t strikeouts;
    // The three strikeout slopes inverted: 20 strikeouts give 200, 100 give 100, 150 give 60, 200
    // give 20 and 300 give 10. A change to a slope or a joint must be made in both directions.
    if (k <= 100) {
        strikeouts = round_to_int(100 - (k - 20) / 0.8) + 100;
    } else if (k <= 200) {
        strikeouts = 100 - round_to_int((k - 100) * 0.8);
    } else {
        strikeouts = 20 - round_to_int((k - 200) * 0.1);
    }
    block.strikeouts = static_cast<uint8_t>(std::clamp(strikeouts, 1, 250));

    // Not clamped to the rating scale; kept inside the byte.
    block.hp = static_cast<uint8_t>(round_and_clamp(line.hit_by_pitch, 0, 255));
}

// --- Pitching -----------------------------------------------------------------

void compute_expected_pitching_stats(const PITCHING_RATINGS& block, const PLAYER_RATINGS& ratings,
                                     const PLAYER_PROFILE& profile, int32_t at_bats, bool skip_personal_babip,
                                     bool home_runs_from_movement, double league_babip, pitching_line& line) {
    const double control = block.control;
    const double movement = block.movement;
    const double ground_fly = ratings.true_ratings.pitching_ratings_misc.ground_fly;
    const bool knuckler = is_knuckleballer_without_fastball(ratings);
    const bool left_handed = profile.throws == HANDEDNESS_LEFT;

    // Control 100 gives 50 walks on either branch. Poorer control adds a walk per point, better
    // control saves 0.4 per point: 50 gives 100 walks, 150 gives 30. The count never falls below
    // 5.
    double walks = control > 100 ? std::max((200 - control) / 2.5 + 10, 5.0) : 150 - control;
    // From movement alone, 100 gives 20 home runs and 200 or more gives none. Otherwise ground_fly
    // counts too, and a higher value lowers the total: ground_fly 54 with movement 100 gives (18 +
    // 16.67) / 2 = 17.3.
    double home_runs = home_runs_from_movement ? (200 - std::min(movement, 200.0)) / 5
                                               : ((54 - ground_fly) * 0.6 + 18 + (200 - movement) / 6) * 0.5;
    // Stuff is read directly as strikeouts per 550 at bats. Above 200 it brings no more
    // strikeouts.
    double strikeouts = std::clamp(static_cast<int32_t>(block.stuff), 1, 200);

    // Control and movement move the average on balls in play only a little, and
    // as little below the average pitcher as above him: a steeper slope below
    // made the poorer half of a staff far worse on balls in play than real
    // pitchers are, and the league's level, moved back to its average, left the
    // best starters with earned run averages under 1.50.
    const int32_t q = (block.control + block.movement) / 2;
    // Each point of q moves babip by 0.0001, so control and movement averaging 150 lower it by
    // 0.005.
    double babip = league_babip - (q - 100) / 10000.0;
    // These shifts are small and add up: a height of 193 lowers babip by 0.002, a ground_fly of 64
    // raises it by 0.005.
    if (!skip_personal_babip) {
        if (knuckler) babip -= 0.01;
        babip += (183 - profile.height) * 0.0002;
        babip -= (54 - ground_fly) * 0.0005;
        if (left_handed) babip += 0.002;
    }

    double balks = block.balk;
    double hit_batsmen = block.hp;
    double wild_pitches = block.wild_pitch;
    const double ab = at_bats;
    // The curves above are per 550 at bats, so every count is scaled here, before batters faced
    // and hits are built from them. The babip is a rate and stays.
    if (at_bats != 550) {
        const double scale = ab / 550.0;
        balks *= scale;
        hit_batsmen *= scale;
        wild_pitches *= scale;
        strikeouts *= scale;
        walks *= scale;
        home_runs *= scale;
    }

    line.at_bats = ab;
    line.balks = balks;
    line.hit_batsmen = hit_batsmen;
    line.wild_pitches = wild_pitches;
    line.strikeouts = strikeouts;
    line.walks = walks;
    line.home_runs = home_runs;
    line.babip = babip;
    line.batters_faced = ab + walks + hit_batsmen;
    line.hits = home_runs + (ab - strikeouts - home_runs) * babip;
    line.avg = ab != 0 ? line.hits / ab : 0.0;

    // A second hits estimate for innings and era.
    const double in_play = ab - strikeouts - home_runs;
    // This estimate uses fixed bases in place of line.babip, so league_babip moves hits and avg
    // but neither innings nor era. The two guards keep the rates at 0 when there is nothing to
    // divide by.
    const double k_rate = ab != 0 ? strikeouts / ab : 0.0;
    const double hr_rate = ab - strikeouts != 0 ? home_runs / (ab - strikeouts) : 0.0;
    double base = knuckler ? 0.294396 : 0.304396;
    if (left_handed) base += 0.002;
    const double hits2 = home_runs + in_play * (base - 0.04782 * k_rate - 0.08095 * hr_rate);

    // Outs are the strikeouts plus slightly more than one for each at bat that ended in neither a
    // hit nor a strikeout; three make an inning.
    const double innings = (strikeouts + (ab - strikeouts - hits2) * 1.048) / 3;
    line.innings = round_to_int(innings);
    const double runs = 0.49674 * (hits2 - home_runs) + 1.294375 * home_runs + 0.3325 * walks -
                        0.084691 * strikeouts + 0.3077 * hit_batsmen - 0.082927 * (ab - strikeouts - hits2);
    // The era divides by the unrounded innings, while the line stores them rounded, so it cannot
    // be recovered exactly from the stored figure. With 0 at bats the innings are 0 and the era is
    // too.
    line.era = innings != 0 ? runs * 9 / innings : 0.0;
}

void compute_pitching_ratings_from_stats(const pitching_line& line, PITCH_RATINGS& pitches,
                                         PLAYER_RATINGS& ratings, const PLAYER_PROFILE& profile,
                                         PITCHING_RATINGS& block) {
    const double walks = line.walks;
    // Inverts the walks curve: 100 walks give 50, 50 give 100, 30 give 150 and 10 give 200.
    const int32_t control =
        walks >= 50 ? 100 - round_to_int(walks - 50) : round_to_int(100 - (walks - 10) * 2.5) + 100;
    block.control = static_cast<uint8_t>(std::clamp(control, 1, 250));

    const double ground_fly = ratings.true_ratings.pitching_ratings_misc.ground_fly;
    // Solves the home-run formula with ground_fly for movement, so it matches lines made with
    // home_runs_from_movement off. With ground_fly 54, 19 home runs give 108 + 200 - 228 = 80.
    block.movement = round_to_rating(((54 - ground_fly) * 0.6 + 18) * 6 + 200 - line.home_runs * 12);

    // The repertoire has to be re-rated first, because stuff is then read from the same pitches
    // array.
    choose_pitch_repertoire(ratings, profile, pitches, false, 0, false, line.strikeouts);
    block.stuff = static_cast<uint8_t>(compute_stuff_from_pitches(ratings, pitches, false));

    // Not clamped to the rating scale; kept inside the byte.
    block.balk = static_cast<uint8_t>(round_and_clamp(line.balks, 0, 255));
    block.hp = static_cast<uint8_t>(round_and_clamp(line.hit_batsmen, 0, 255));
    block.wild_pitch = static_cast<uint8_t>(round_and_clamp(line.wild_pitches, 0, 255));
}

int32_t compute_groundball_tendency(const PLAYER_PROFILE& profile, double x, double y) {
    int32_t t = 54;
    if (x > 0 && y > 0) {
        // The larger x is against y, the lower the value; a larger y raises it. x twice y gives
        // 44, y twice x gives 64.
        t = x > y ? 54 + round_to_int((1 - x / y) * 10) : 54 - round_to_int((1 - y / x) * 10);
    }
    t = std::clamp(t, 35, 75);
    // The personal shift comes after the clamp, so the result can reach 32 or 78.
    return t + profile.personal_number_c % 7 - 3;
}

int32_t compute_velocity_rating(const PLAYER_PROFILE& profile, double strikeouts) {
    const int32_t a = profile.personal_number_a;
    const int32_t b = profile.personal_number_b;
    const int32_t c = profile.personal_number_c;

    // The steps below change v in turn and some test its current value, so their order matters.
    // The personal numbers take the place of random draws: the same player and figure always give
    // the same grade.
    int32_t v = strikeouts == 0 ? 0 : round_to_int(strikeouts / 9);
    if (strikeouts != 0 && v >= 16) {
        const int32_t r = a % 1000;
        // A base grade of 16 or more is replaced by a spread from a % 1000: 15 values in 1000 give
        // 20, the next 55 give 19, 130 give 18, 200 give 17 and the rest 16.
        v = r <= 14 ? 20 : r < 70 ? 19 : r < 200 ? 18 : r < 400 ? 17 : 16;
    }
    // Left-handers lose one or two grades, except where a is a multiple of 8.
    if (profile.throws == HANDEDNESS_LEFT && a % 8 != 0) v -= 1 + b % 2;
    v += c % 3 - 1;
    if (b % 51 < 38) v -= 1;
    if (v > 7) v -= b % 2;
    // Most pitchers who end below 8 are lifted to 8 or 9; 4 of the 67 remainders of c leave the
    // low grade standing.
    if (profile.position == POSITION_PITCHER && v < 8 && c % 67 < 63) v = 9 - a % 2;
    return std::clamp(v, 2, 20);
}

// --- Parks --------------------------------------------------------------------

void apply_park_to_batting_counts(batting_line& line, const PARK_FACTORS& park, bool left_handed_batter) {
    line.hits *= left_handed_batter ? park.avg_l : park.avg_r;
    line.home_runs *= left_handed_batter ? park.hr_l : park.hr_r;
    line.doubles *= park.d;
    line.triples *= park.t;
}

void apply_park_to_pitching_home_runs(pitching_line& line, const PARK_FACTORS& park, bool left_handed_batter) {
    // Only half the park's distance from neutral counts: a factor of 1.2 multiplies by 1.1.
    line.home_runs *= half_factor(left_handed_batter ? park.hr_l : park.hr_r);
}

void apply_park_to_batting_line(batting_line& line, const PARK_FACTORS& park, bool left_handed_batter) {
    // The counts must be scaled before the rates are taken from them. At bats and plate
    // appearances do not change.
    apply_park_to_batting_counts(line, park, left_handed_batter);
    recompute_batting_rates(line);
}

void apply_park_to_pitching_line(pitching_line& line, bool left_handed_batter, double babip,
                                 const PARK_FACTORS& park) {
    // Home runs come first because the hits are rebuilt from them. The park's hit factors play no
    // part here: hits change through the home runs and the given babip.
    apply_park_to_pitching_home_runs(line, park, left_handed_batter);
    line.hits = line.home_runs + (line.at_bats - line.strikeouts - line.home_runs) * babip;
    if (line.at_bats != 0) line.avg = line.hits / line.at_bats;
    recompute_park_innings_and_era(line);
}

void neutralize_batting_line(batting_line& line, const PARK_FACTORS& park, const PLAYER_PROFILE& profile) {
    // Switch hitters are weighted two parts right-handed factor to one part left-handed, then half
    // the effect is removed. The other batters below go through neutral_factor, which keeps 3/7 of
    // the distance: 1.14 becomes 1.06.
    if (profile.bats == HANDEDNESS_SWITCH) {
        line.hits = divide_if_positive(line.hits, half_factor((2 * park.avg_r + park.avg_l) / 3));
        line.home_runs = divide_if_positive(line.home_runs, half_factor((2 * park.hr_r + park.hr_l) / 3));
    } else {
        const bool left = profile.bats == HANDEDNESS_LEFT;
        line.hits = divide_if_positive(line.hits, neutral_factor(left ? park.avg_l : park.avg_r));
        line.home_runs = divide_if_positive(line.home_runs, neutral_factor(left ? park.hr_l : park.hr_r));
    }
    line.doubles = divide_if_positive(line.doubles, neutral_factor(park.d));
    line.triples = divide_if_positive(line.triples, neutral_factor(park.t));
    recompute_batting_rates(line);
}

void neutralize_pitching_line(pitching_line& line, const PARK_FACTORS& park, const PLAYER_PROFILE& profile) {
    double hr_factor;
    double hits_factor;
    // A left-handed pitcher's factors weigh right-handed batters four to one; for a right-hander
    // both sides count equally.
    if (profile.throws == HANDEDNESS_LEFT) {
        hr_factor = half_factor((4 * park.hr_r + park.hr_l) / 5);
        hits_factor = half_factor((4 * park.avg_r + park.avg_l) / 5);
    } else {
        hr_factor = half_factor((park.hr_l + park.hr_r) / 2);
        hits_factor = half_factor((park.avg_l + park.avg_r) / 2);
    }
    line.home_runs = divide_if_positive(line.home_runs, hr_factor);
    line.hits = divide_if_positive(line.hits, hits_factor);
    // Average, innings and era all read the new hits, so they follow both divisions.
    if (line.at_bats != 0) line.avg = line.hits / line.at_bats;
    recompute_park_innings_and_era(line);
}

void neutralize_batting_season(BASIC_BATTING_STATS& season, const PARK_FACTORS& park,
                               const PLAYER_PROFILE& profile) {
    double hits_factor;
    double hr_factor;
    // Unlike neutralize_batting_line, this uses half_factor for every batter and every count.
    if (profile.bats == HANDEDNESS_LEFT) {
        hits_factor = park.avg_l;
        hr_factor = park.hr_l;
    } else if (profile.bats == HANDEDNESS_SWITCH) {
        hits_factor = (2 * park.avg_r + park.avg_l) / 3;
        hr_factor = (2 * park.hr_r + park.hr_l) / 3;
    } else {
        hits_factor = park.avg_r;
        hr_factor = park.hr_r;
    }
    // Each count is rounded on its own, and at bats stay as they are. With a factor of 1.1, 150
    // hits become 150 / 1.05 = 142.9, stored as 143.
    season.h = rounded_count<int16_t>(divide_if_positive(season.h, half_factor(hits_factor)));
    season.hr = rounded_count<uint8_t>(divide_if_positive(season.hr, half_factor(hr_factor)));
    season.d = rounded_count<uint8_t>(divide_if_positive(season.d, half_factor(park.d)));
    season.t = rounded_count<uint8_t>(divide_if_positive(season.t, half_factor(park.t)));
}

void neutralize_pitching_season(BASIC_PITCHING_STATS& season, const PARK_FACTORS& park,
                                const PLAYER_PROFILE& profile) {
    if (profile.throws == HANDEDNESS_LEFT) {
        const double hits_factor = half_factor((4 * park.avg_r + park.avg_l) / 5);
        season.hra = rounded_count<uint8_t>(
            divide_if_positive(season.hra, half_factor((park.hr_l + 4 * park.hr_r) / 5)));
        season.ha = rounded_count<int16_t>(divide_if_positive(season.ha, hits_factor));
        season.k = rounded_count<int16_t>(season.k * hits_factor);
    } else {
        const double hits_factor = half_factor((park.avg_r + park.avg_l) / 2);
        season.hra =
            rounded_count<uint8_t>(divide_if_positive(season.hra, half_factor((park.hr_l + park.hr_r) / 2)));
        season.ha = rounded_count<int16_t>(divide_if_positive(season.ha, hits_factor));
        season.k = rounded_count<int16_t>(divide_if_positive(season.k, hits_factor));
    }
}

PARK_FACTORS park_factors_of(const PARK& park) {
    PARK_FACTORS f;
    f.avg_l = park.avg_l;
    f.avg_r = park.avg_r;
    f.d = park.d;
    f.t = park.t;
    f.hr_l = park.hr_l;
    f.hr_r = park.hr_r;
    return f;
}
