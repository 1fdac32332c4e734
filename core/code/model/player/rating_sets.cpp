// The pitch array's index access, the rating rounding and the split operations (platoon factor, split ratios,
// overall blend).
#include "model/player/rating_sets.h"

#include "model/player/expected_stats.h"
#include "model/player/pitch_repertoire.h"
#include "model/player/split_ratio_edits.h"
#include "mytools/number_helpers.h"

namespace {

// Keeps a player's vsR, vsL and overall ratings consistent with his pitch mix and stored split
// ratios. store_split_ratios reads ratios out of the splits, apply_split_ratios rebuilds vsR from
// vsL and the ratios, and derive_split_ratings works back from the overall values to both sides.
// Rebuilding ends in blend_overall_ratings, which reworks stuff from the pitches and blends the
// rest. The pitch index used by get and set follows the order of this table, and platoon_weights
// must keep the same order.
constexpr uint8_t PITCH_RATINGS::*pitch_members[PITCH_KIND_COUNT] = {
    &PITCH_RATINGS::fastball,  &PITCH_RATINGS::slider,       &PITCH_RATINGS::curveball,
    &PITCH_RATINGS::screwball, &PITCH_RATINGS::forkball,     &PITCH_RATINGS::changeup,
    &PITCH_RATINGS::sinker,    &PITCH_RATINGS::splitter,     &PITCH_RATINGS::knuckleball,
    &PITCH_RATINGS::cutter,    &PITCH_RATINGS::circlechange, &PITCH_RATINGS::knucklecurve,
};

// How strongly each pitch kind separates the platoon sides, in pitch order.
constexpr double platoon_weights[PITCH_KIND_COUNT] = {
    1.075,  // fastball
    1.4,    // slider
    1.1,    // curveball
    0.7,    // screwball
    1.0,    // forkball
    0.95,   // changeup
    1.3,    // sinker
    1.0,    // splitter
    0.98,   // knuckleball
    0.85,   // cutter
    0.9,    // circlechange
    1.2,    // knucklecurve
};

// The weight of the vsR side in a pitcher's overall blend.
double pitching_blend_weight(const PLAYER_PROFILE& profile) { return profile.throws == 1 ? 0.55 : 0.75; }

// A batting block moved onto the grid of the two stats conversions: the
// ratings of the line it is expected to produce over 550 at bats.
void normalise_batting_block(BATTING_RATINGS& block, const PLAYER_RATINGS& ratings) {
    // A round trip from ratings to an expected line and back, written over the block itself; the
    // values can shift even when nobody edited them.
    batting_line line;
    compute_expected_batting_stats(block, ratings, 550, false, line);
    compute_batting_ratings_from_stats(line, block);
}

// vsR = ratio x vsL (ratio 0: unchanged).
void apply_ratio(uint8_t& vsr, uint8_t vsl, double ratio) {
    // 60 against vsL with ratio 1.1 gives 66 against vsR. A ratio of 0 counts as not set and
    // leaves vsR alone.
    if (ratio != 0.0) vsr = round_to_rating(ratio * vsl);
}

// ratio = vsR / vsL / divisor, kept when vsL is 0.
void store_ratio(double& ratio, int32_t vsr, int32_t vsl, double divisor) {
    // The inverse of apply_ratio: vsR 60, vsL 50 and divisor 1.2 store 1.0, and 1.2 x 1.0 x 50
    // gives the 60 back. The divisor must match the factor used when applying.
    if (vsl != 0) ratio = vsr / static_cast<double>(vsl) / divisor;
}

uint8_t blend(uint8_t vsr, uint8_t vsl, double weight) {
    // vsR 60 and vsL 40 at weight 0.75 give 55. Unlike round_to_rating, a blend may be 0.
    return static_cast<uint8_t>(round_and_clamp(weight * vsr + (1.0 - weight) * vsl, 0, 255));
}

}  // namespace

// An index outside the table reads as a rating of 0, and set ignores it, so neither reaches past
// the member table.
uint8_t PITCH_RATINGS::get(int32_t index) const {
    if (index < 0 || index >= PITCH_KIND_COUNT) return 0;
    return this->*pitch_members[index];
}

void PITCH_RATINGS::set(int32_t index, uint8_t rating) {
    if (index < 0 || index >= PITCH_KIND_COUNT) return;
    this->*pitch_members[index] = rating;
}

int32_t round_and_clamp(double value, int32_t low, int32_t high) {
    const int32_t rounded = round_to_int(value);
    if (rounded < low) return low;
    if (rounded > high) return high;
    return rounded;
}

// The lower bound of 1 keeps a computed split from becoming 0, a value for which store_ratio would
// no longer update the ratio.
uint8_t round_to_rating(double value) { return static_cast<uint8_t>(round_and_clamp(value, 1, 255)); }

// The mean of the platoon weights, weighted by the true pitch ratings. Fastball 60 and slider 40
// give (64.5 + 56) / 100 = 1.205; with throws 2 the sides swap and it becomes 0.83. No rated pitch
// means no effect, 1.0.
double get_platoon_factor(const PLAYER_RATINGS& ratings, const PLAYER_PROFILE& profile) {
    const PITCH_RATINGS& pitches = ratings.true_ratings.pitching_ratings_pitches;
    double sum = 0.0;
    double weighted = 0.0;
    for (int32_t i = 0; i < PITCH_KIND_COUNT; ++i) {
        sum += pitches.get(i);
        weighted += pitches.get(i) * platoon_weights[i];
    }
    if (sum == 0.0) return 1.0;
    const double mean = weighted / sum;
    return profile.throws == 2 ? 1.0 / mean : mean;
}

// The pitch mix is divided out, so that a pitcher's ratio holds what his pitches do not explain.
// With ignore_pitch_mix the ratios are the plain vsR / vsL quotients.
void store_split_ratios(PLAYER_RATINGS& ratings, const PLAYER_PROFILE& profile, bool ignore_pitch_mix) {
    const double platoon = ignore_pitch_mix ? 1.0 : get_platoon_factor(ratings, profile);
    SPLIT_RATIOS& ratios = ratings.split_ratios;
    const RATING_SET& set = ratings.true_ratings;

    const PITCHING_RATINGS& pitch_r = set.pitching_ratings_vsr;
    const PITCHING_RATINGS& pitch_l = set.pitching_ratings_vsl;
    store_ratio(ratios.stuff, pitch_r.stuff, pitch_l.stuff, platoon);
    store_ratio(ratios.movement, pitch_r.movement, pitch_l.movement, platoon);
    // Control feels a third of the platoon effect: a factor of 1.2 counts as 3.2 / 3 = 1.067. The
    // same term has to appear wherever control is split or rebuilt.
    store_ratio(ratios.control, pitch_r.control, pitch_l.control, (platoon + 2.0) / 3.0);

    const BATTING_RATINGS& bat_r = set.batting_ratings_vsr;
    const BATTING_RATINGS& bat_l = set.batting_ratings_vsl;
    store_ratio(ratios.contact, bat_r.contact, bat_l.contact, 1.0);
    store_ratio(ratios.babip, bat_r.babip, bat_l.babip, 1.0);
    store_ratio(ratios.strikeouts, bat_r.strikeouts, bat_l.strikeouts, 1.0);
    store_ratio(ratios.gap, bat_r.gap, bat_l.gap, 1.0);
    store_ratio(ratios.eye, bat_r.eye, bat_l.eye, 1.0);
    store_ratio(ratios.power, bat_r.power, bat_l.power, 1.0);
}

void keep_unedited_split_ratios(SPLIT_RATIOS& ratios, const SPLIT_RATIOS& before, bool batting_edited,
                                bool pitching_edited) {
    // Stuff goes back even when pitching was edited. Its two splits are themselves derived from
    // the pitches and this ratio in compute_stuff_ratings.
    ratios.stuff = before.stuff;
    if (!pitching_edited) {
        ratios.movement = before.movement;
        ratios.control = before.control;
    }
    if (!batting_edited) {
        ratios.contact = before.contact;
        ratios.power = before.power;
        ratios.babip = before.babip;
        ratios.strikeouts = before.strikeouts;
        ratios.gap = before.gap;
        ratios.eye = before.eye;
    }
}

// Takes vsL as the base and overwrites vsR, so vsL must be right before the call. The closing
// blend then refreshes the overall values and works out both stuff splits afresh from the pitches.
void apply_split_ratios(PLAYER_RATINGS& ratings, const PLAYER_PROFILE& profile) {
    const double platoon = get_platoon_factor(ratings, profile);
    const SPLIT_RATIOS& ratios = ratings.split_ratios;
    RATING_SET& set = ratings.true_ratings;

    PITCHING_RATINGS& pitch_r = set.pitching_ratings_vsr;
    const PITCHING_RATINGS& pitch_l = set.pitching_ratings_vsl;
    apply_ratio(pitch_r.stuff, pitch_l.stuff, platoon * ratios.stuff);
    apply_ratio(pitch_r.movement, pitch_l.movement, platoon * ratios.movement);
    if (ratios.control != 0.0)
        pitch_r.control = round_to_rating(ratios.control * pitch_l.control * (platoon + 2.0) / 3.0);

    BATTING_RATINGS& bat_r = set.batting_ratings_vsr;
    const BATTING_RATINGS& bat_l = set.batting_ratings_vsl;
    apply_ratio(bat_r.contact, bat_l.contact, ratios.contact);
    apply_ratio(bat_r.babip, bat_l.babip, ratios.babip);
    apply_ratio(bat_r.strikeouts, bat_l.strikeouts, ratios.strikeouts);
    apply_ratio(bat_r.gap, bat_l.gap, ratios.gap);
    apply_ratio(bat_r.eye, bat_l.eye, ratios.eye);
    // Written out because apply_ratio takes a uint8_t reference and power is an int16_t; the
    // result is still held to 1..255.
    if (ratios.power != 0.0) bat_r.power = round_to_rating(ratios.power * bat_l.power);

    blend_overall_ratings(ratings, profile);
}

// Works from the pitches outward: overall, talent and initial talent stuff first, then the two
// splits from the new overall value. Whatever stuff the splits held before is replaced.
void compute_stuff_ratings(PLAYER_RATINGS& ratings, const PLAYER_PROFILE& profile) {
    RATING_SET& set = ratings.true_ratings;
    const double platoon = get_platoon_factor(ratings, profile);
    const double weight = pitching_blend_weight(profile);

    // Stuff from the pitches, starter weighting.
    set.pitching_ratings_overall.stuff =
        static_cast<uint8_t>(compute_stuff_from_pitches(ratings, set.pitching_ratings_pitches, false));
    set.pitching_ratings_talent.stuff =
        static_cast<uint8_t>(compute_stuff_from_pitches(ratings, set.pitching_ratings_pitches_talent, false));
    ratings.initial_talent.pitching.stuff =
        static_cast<uint8_t>(compute_stuff_from_pitches(ratings, ratings.initial_talent.pitches, false));

    // The splits of stuff follow the overall value.
    const double stuff_ratio = ratings.split_ratios.stuff;
    // Solves overall = weight x vsR + (1 - weight) x vsL for vsL, with vsR = platoon x ratio x
    // vsL. Overall 100, platoon 1.2, ratio 1 and weight 0.55 give 100 / 1.11, so 90; vsR is then
    // 108, and the two blend back to 99.9.
    set.pitching_ratings_vsl.stuff = round_to_rating(set.pitching_ratings_overall.stuff /
                                                     (platoon * stuff_ratio * weight + (1.0 - weight)));
    set.pitching_ratings_vsr.stuff = round_to_rating(platoon * set.pitching_ratings_vsl.stuff * stuff_ratio);
}

// Rebuilds the overall ratings from the splits, except stuff, which runs the other way. It also
// rewrites the batting splits and the batting talent block, so it is more than a read of the two
// sides.
void blend_overall_ratings(PLAYER_RATINGS& ratings, const PLAYER_PROFILE& profile) {
    RATING_SET& set = ratings.true_ratings;
    const double weight = pitching_blend_weight(profile);
    compute_stuff_ratings(ratings, profile);

    // Movement and control blend from the splits; balk, hp and wild_pitch do not.
    PITCHING_RATINGS& pitching = set.pitching_ratings_overall;
    pitching.movement = blend(set.pitching_ratings_vsr.movement, set.pitching_ratings_vsl.movement, weight);
    pitching.control = blend(set.pitching_ratings_vsr.control, set.pitching_ratings_vsl.control, weight);

    // Has to precede the blend below, which would otherwise mix split values that the normalising
    // then changes.
    normalise_batting_block(set.batting_ratings_vsl, ratings);
    normalise_batting_block(set.batting_ratings_vsr, ratings);
    normalise_batting_block(set.batting_ratings_talent, ratings);

    // Batting overall: three parts vsR, one part vsL; hp is not blended.
    BATTING_RATINGS& batting = set.batting_ratings_overall;
    const BATTING_RATINGS& bat_r = set.batting_ratings_vsr;
    const BATTING_RATINGS& bat_l = set.batting_ratings_vsl;
    batting.contact = blend(bat_r.contact, bat_l.contact, 0.75);
    batting.gap = blend(bat_r.gap, bat_l.gap, 0.75);
    batting.eye = blend(bat_r.eye, bat_l.eye, 0.75);
    batting.strikeouts = blend(bat_r.strikeouts, bat_l.strikeouts, 0.75);
    batting.babip = blend(bat_r.babip, bat_l.babip, 0.75);
    // Power may exceed 255, so it bypasses blend and is clamped to the int16_t range instead.
    batting.power =
        static_cast<int16_t>(round_and_clamp(0.75 * bat_r.power + 0.25 * bat_l.power, -32768, 32767));
}

// Starts from the overall ratings and finds the vsL that, with the stored ratio, blends back to
// them. Contact 100 at ratio 1.2 gives 100 / 1.15, so 87; vsR becomes 104 and the blend 99.75,
// before the batting blocks are normalised.
void derive_split_ratings(PLAYER_RATINGS& ratings, const PLAYER_PROFILE& profile) {
    RATING_SET& set = ratings.true_ratings;
    const SPLIT_RATIOS& ratios = ratings.split_ratios;

    const BATTING_RATINGS& batting = set.batting_ratings_overall;
    BATTING_RATINGS& bat_l = set.batting_ratings_vsl;
    bat_l.contact = round_to_rating(batting.contact / (0.75 * ratios.contact + 0.25));
    bat_l.babip = round_to_rating(batting.babip / (0.75 * ratios.babip + 0.25));
    bat_l.strikeouts = round_to_rating(batting.strikeouts / (0.75 * ratios.strikeouts + 0.25));
    bat_l.gap = round_to_rating(batting.gap / (0.75 * ratios.gap + 0.25));
    bat_l.power = round_to_rating(batting.power / (0.75 * ratios.power + 0.25));
    bat_l.eye = round_to_rating(batting.eye / (0.75 * ratios.eye + 0.25));

    const double platoon = get_platoon_factor(ratings, profile);
    // Has to agree with pitching_blend_weight, 0.55 for throws 1 and 0.75 for throws 2; with
    // another weight the later blend would not return the overall values this started from.
    const double weight = profile.throws == 2 ? 0.75 : 0.55;
    const PITCHING_RATINGS& pitching = set.pitching_ratings_overall;
    PITCHING_RATINGS& pitch_l = set.pitching_ratings_vsl;
    pitch_l.stuff = round_to_rating(pitching.stuff / (platoon * ratios.stuff * weight + (1.0 - weight)));
    pitch_l.movement =
        round_to_rating(pitching.movement / (platoon * ratios.movement * weight + (1.0 - weight)));
    pitch_l.control = round_to_rating(pitching.control /
                                      ((platoon + 2.0) / 3.0 * ratios.control * weight + (1.0 - weight)));

    // Comes after the vsL values are set, since it multiplies them by the ratios to get vsR.
    apply_split_ratios(ratings, profile);
    blend_overall_ratings(ratings, profile);
}
