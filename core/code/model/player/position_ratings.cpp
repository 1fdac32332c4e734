// Defensive position ratings, the best position, the double-play skill and the starter grade of a player.
#include "model/player/position_ratings.h"

#include <cstring>

#include "model/league/league.h"
#include "model/player/player.h"
#include "model/player/rating_sets.h"
#include "model/player/starter_grade.h"
#include "model/world/record_lookups.h"
#include "mytools/enum_codes.h"
#include "mytools/number_helpers.h"

namespace {

// (200 r - offset) / divisor: a rating moved onto the position's own scale.
double scaled(int32_t rating, double offset, double divisor) { return (200.0 * rating - offset) / divisor; }

// The raw value f of a position (before the experience scale); the gate is
// checked by the caller.
double raw_position_value(const FIELDING_RATINGS& fr, bool play, int32_t position) {
    const int32_t r = fr.infield_range, a = fr.infield_arm, d = fr.turn_doubleplay;
    const int32_t o_r = fr.outfield_range, o_a = fr.outfield_arm;
    const int32_t ca = fr.catcher_arm, cb = fr.catcher_ability;
    const int32_t ie = fr.infield_error, oe = fr.outfield_error;
    // In each case the weights of either variant add up to 1, and scaled() maps 200 to 200, so the
    // final divisor sets the ceiling: 200 / 0.9 = 222 at shortstop, 500 for a pitcher. scaled()
    // reaches 0 at offset / 200, which is the minimum passes_gate asks of that rating; a change to
    // one should be matched in the other.
    switch (position) {
        case POSITION_PITCHER:
            // With play weights, a range of 105 scales to 100; together with an arm of 100 that
            // makes (80 + 20) / 0.4 = 250.
            return (scaled(r, 2000, 190) * (play ? 0.8 : 0.6) + ie * (play ? 0.0 : 0.25) +
                    a * (play ? 0.2 : 0.1) + d * (play ? 0.0 : 0.05)) /
                   0.4;
        case POSITION_CATCHER:
            return (scaled(cb, 2000, 190) * 0.3 + ie * (play ? 0.0 : 0.05) +
                    scaled(ca, 2000, 190) * (play ? 0.7 : 0.65)) /
                   0.8;
        case POSITION_FIRST_BASE:
            return (ie * (play ? 0.0 : 0.3) + r * (play ? 0.95 : 0.6) + a * 0.05 + d * (play ? 0.0 : 0.05)) /
                   0.55;
        case POSITION_SECOND_BASE:
            return (scaled(ie, 10000, 150) * (play ? 0.0 : 0.2) + scaled(r, 8000, 160) * (play ? 0.9 : 0.55) +
                    scaled(a, 2000, 190) * (play ? 0.1 : 0.05) + scaled(d, 12000, 140) * (play ? 0.0 : 0.2)) /
                   0.8;
        case POSITION_THIRD_BASE:
            return (scaled(ie, 8000, 160) * (play ? 0.0 : 0.2) + scaled(r, 8000, 160) * (play ? 0.7 : 0.55) +
                    scaled(a, 12000, 140) * (play ? 0.3 : 0.15) + scaled(d, 4000, 180) * (play ? 0.0 : 0.1)) /
                   0.8;
        case POSITION_SHORTSTOP:
            return (scaled(ie, 10000, 150) * (play ? 0.0 : 0.2) +
                    scaled(r, 14000, 130) * (play ? 0.8 : 0.55) +
                    scaled(a, 12000, 140) * (play ? 0.2 : 0.05) +
                    scaled(d, 12000, 140) * (play ? 0.0 : 0.2)) /
                   0.9;
        case POSITION_LEFT_FIELD:
            return (scaled(oe, 6000, 170) * (play ? 0.0 : 0.15) +
                    scaled(o_r, 6000, 170) * (play ? 1.0 : 0.75) +
                    scaled(o_a, 6000, 170) * (play ? 0.0 : 0.1)) /
                   0.7;
        case POSITION_CENTER_FIELD:
            return (scaled(oe, 8000, 160) * (play ? 0.0 : 0.1) +
                    scaled(o_r, 18000, 110) * (play ? 1.0 : 0.85) +
                    scaled(o_a, 8000, 160) * (play ? 0.0 : 0.05)) /
                   0.9;
        case POSITION_RIGHT_FIELD:
            return (scaled(oe, 8000, 160) * (play ? 0.0 : 0.15) +
                    scaled(o_r, 8000, 160) * (play ? 1.0 : 0.7) +
                    scaled(o_a, 8000, 160) * (play ? 0.0 : 0.15)) /
                   0.75;
        default:
            return 0.0;
    }
}

// The position's gate: false rates the player 0 there.
bool passes_gate(const FIELDING_RATINGS& fr, int32_t experience, bool use_experience, bool shown_gate,
                 int32_t position) {
    const int32_t r = fr.infield_range, a = fr.infield_arm, d = fr.turn_doubleplay, ie = fr.infield_error;
    const int32_t o_r = fr.outfield_range, o_a = fr.outfield_arm, oe = fr.outfield_error;
    switch (position) {
        case POSITION_PITCHER:
            // Experience of 100 stands in for the minimum range. The scaled range can then be
            // negative, which rate_fielding_position handles after rounding.
            return experience >= 100 || r >= 10;
        case POSITION_CATCHER: {
            // The shown gate asks for 50 experience even when the rating itself ignores
            // experience; the other gate asks for it only when experience is used.
            const bool enough_experience =
                shown_gate ? experience >= 50 : !(use_experience && experience < 50);
            return enough_experience &&
                   (experience >= 100 || (fr.catcher_ability >= 10 && fr.catcher_arm >= 10));
        }
        case POSITION_FIRST_BASE:
            return true;
        case POSITION_SECOND_BASE:
            // Second, third, shortstop and center field have no way round through experience: a
            // single rating below its minimum means 0 there, however long he has played the
            // position.
            return r >= 40 && a >= 10 && ie >= 50 && d >= 60;
        case POSITION_THIRD_BASE:
            return r >= 40 && a >= 60 && ie >= 40 && d >= 20;
        case POSITION_SHORTSTOP:
            return r >= 70 && a >= 60 && ie >= 50 && d >= 60;
        case POSITION_LEFT_FIELD:
            // Ten points of experience are enough to waive the left field minimums, against 50 in
            // right field.
            return experience >= 10 || (o_r >= 30 && o_a >= 30 && oe >= 30);
        case POSITION_CENTER_FIELD:
            return o_r >= 90 && o_a >= 40 && oe >= 40;
        case POSITION_RIGHT_FIELD:
            return experience >= 50 || (o_r >= 40 && o_a >= 40 && oe >= 40);
        default:
            return false;
    }
}

// The defensive spectrum, most demanding first; a position outside it has index 8.
constexpr int32_t SPECTRUM[] = {POSITION_CATCHER,      POSITION_SHORTSTOP,  POSITION_SECOND_BASE,
                                POSITION_CENTER_FIELD, POSITION_THIRD_BASE, POSITION_RIGHT_FIELD,
                                POSITION_LEFT_FIELD,   POSITION_FIRST_BASE};
constexpr int32_t SPECTRUM_SIZE = 8;

int32_t spectrum_index(int32_t position) {
    for (int32_t i = 0; i < SPECTRUM_SIZE; ++i) {
        if (SPECTRUM[i] == position) return i;
    }
    // An unlisted position gets the index just past the table, so the spectrum bonus in
    // get_best_position becomes 20 * (8 - 8) = 0.
    return SPECTRUM_SIZE;
}

// The effective value of one pitch (kind index 0..11) for the starter grade.
double effective_pitch_value(int32_t kind_index, int32_t rating, int32_t velocity) {
    const double p = rating, v = velocity;
    // The index is zero-based and the cases are one-based. Velocity enters as if multiplied by 10
    // and weighted against the rating: a fastball of 80 at velocity 12 gives 72 + 32 = 104, while
    // the changeups and the knuckleball ignore velocity.
    switch (kind_index + 1) {
        case 1:  // fastball
            return 6.0 * v + 0.4 * p;
        case 2:  // slider
            return 3.0 * v + 0.7 * p;
        case 8:  // splitter
            return 4.0 * v + 0.6 * p;
        case 10:  // cutter
            return 5.0 * v + 0.5 * p;
        case 6:   // changeup
        case 11:  // circle change
            return p;
        case 9:  // knuckleball
            return 2.0 * p;
        default:
            return 2.0 * v + 0.8 * p;
    }
}

// Zero-based, so this is the same pitch as case 9 of effective_pitch_value.
constexpr int32_t KNUCKLEBALL_INDEX = 8;

}  // namespace

int32_t rate_fielding_position(const FIELDING_RATINGS& ratings, const uint8_t (&experience)[10],
                               bool play_weights, bool use_experience, bool shown_gate, int32_t position) {
    // The range test comes first because position indexes the experience array on the next line.
    if (position < POSITION_PITCHER || position > POSITION_RIGHT_FIELD) return 0;
    const int32_t exp = experience[position];
    if (!passes_gate(ratings, exp, use_experience, shown_gate, position)) return 0;
    // 200 is full experience: a raw value of 150 with 100 experience rates 75.
    const double scale = use_experience ? exp / 200.0 : 1.0;
    int32_t rating = round_to_int(scale * raw_position_value(ratings, play_weights, position));
    // 0 is what a failed gate returns, so a player with 100 experience who passed it is lifted to
    // 1 to keep him distinct. With less experience a result of 0 or below is returned as it is.
    if (rating <= 0 && exp >= 100) rating = 1;
    return rating;
}

// Gives in one pass what rate_fielding_position returns with play weights and the normal gate,
// with and without experience. Any change to a weight, scale or gate there must be repeated here.
// Entry 0 of both outputs is not written.
void rate_game_positions(const FIELDING_RATINGS& ratings, const uint8_t (&experience)[10],
                         int16_t (&with_experience)[10], int16_t (&without_experience)[10]) {
    // The play weights' values and gates of raw_position_value / passes_gate written out position by
    // position: the terms the play weights multiply by 0 add nothing (x * 0.0 is a zero, and a zero added
    // leaves a sum as it is), so the values are those of the general forms to the last bit. The gates
    // differ between the two ratings at the catcher only (experience asked when it is used).
    const FIELDING_RATINGS& fr = ratings;
    const int32_t r = fr.infield_range, a = fr.infield_arm, d = fr.turn_doubleplay, ie = fr.infield_error;
    const int32_t o_r = fr.outfield_range, o_a = fr.outfield_arm, oe = fr.outfield_error;
    const int32_t ca = fr.catcher_arm, cb = fr.catcher_ability;
    const auto exp = [&](int32_t position) { return static_cast<int32_t>(experience[position]); };

    struct POSITION_VALUE {
        bool gate;  // without the experience scale
        double value;
    };
    const bool catcher_gate = exp(POSITION_CATCHER) >= 100 || (cb >= 10 && ca >= 10);
    // The rows are indexed by position code, so their order matters; row 0 is a filler the loop
    // below skips. The values are worked out even where the gate is false, and rate() then drops
    // them.
    const POSITION_VALUE values[10] = {
        {false, 0.0},
        {exp(POSITION_PITCHER) >= 100 || r >= 10, (scaled(r, 2000, 190) * 0.8 + a * 0.2) / 0.4},
        {catcher_gate, (scaled(cb, 2000, 190) * 0.3 + scaled(ca, 2000, 190) * 0.7) / 0.8},
        {true, (r * 0.95 + a * 0.05) / 0.55},
        {r >= 40 && a >= 10 && ie >= 50 && d >= 60,
         (scaled(r, 8000, 160) * 0.9 + scaled(a, 2000, 190) * 0.1) / 0.8},
        {r >= 40 && a >= 60 && ie >= 40 && d >= 20,
         (scaled(r, 8000, 160) * 0.7 + scaled(a, 12000, 140) * 0.3) / 0.8},
        {r >= 70 && a >= 60 && ie >= 50 && d >= 60,
         (scaled(r, 14000, 130) * 0.8 + scaled(a, 12000, 140) * 0.2) / 0.9},
        {exp(POSITION_LEFT_FIELD) >= 10 || (o_r >= 30 && o_a >= 30 && oe >= 30),
         scaled(o_r, 6000, 170) / 0.7},
        {o_r >= 90 && o_a >= 40 && oe >= 40, scaled(o_r, 18000, 110) / 0.9},
        {exp(POSITION_RIGHT_FIELD) >= 50 || (o_r >= 40 && o_a >= 40 && oe >= 40),
         scaled(o_r, 8000, 160) / 0.75},
    };
    for (int32_t position = POSITION_PITCHER; position <= POSITION_RIGHT_FIELD; ++position) {
        const int32_t e = exp(position);
        const POSITION_VALUE& v = values[position];
        // The catcher's extra demand of 50 experience applies to the with_experience rating alone;
        // a catcher with 30 can still be rated in the other array.
        const bool with_gate = v.gate && (position != POSITION_CATCHER || e >= 50);
        const auto rate = [&](bool gate, double value) {
            if (!gate) return 0;
            int32_t rating = round_to_int(value);
            // The lift to 1 follows the real experience in both ratings, also in the one that does
            // not scale by it.
            if (rating <= 0 && e >= 100) rating = 1;
            return rating;
        };
        with_experience[position] = static_cast<int16_t>(rate(with_gate, e / 200.0 * v.value));
        without_experience[position] = static_cast<int16_t>(rate(v.gate, v.value));
    }
}

int32_t PLAYER::get_position_rating(bool play_weights, bool use_experience, int32_t position) const {
    return rate_fielding_position(ratings.true_ratings.fielding_ratings, ratings.fielding_experience,
                                  play_weights, use_experience, false, position);
}

int32_t PLAYER::get_position_rating_current(int32_t position, bool use_experience) const {
    // Reads the shown ratings with the general weights and the shown gate. A catcher with 30
    // experience therefore rates 0 here even with use_experience off, where get_position_rating
    // could still rate him.
    return rate_fielding_position(ratings.shown_ratings.fielding_ratings, ratings.fielding_experience, false,
                                  use_experience, true, position);
}

int32_t PLAYER::get_best_position() {
    if (position == POSITION_PITCHER) return POSITION_PITCHER;
    // While this cache is above 0 nothing is compared, so after a change of ratings, experience or
    // position it has to be set back to 0 before a new answer can appear. The basis then decides
    // whether the full search is needed.
    if (best_position_cache > 0) return best_position_cache;
    // The answer rests on the true fielding ratings, the experience and the listed position alone.
    BEST_POSITION_BASIS& basis = best_position_basis;
    const FIELDING_RATINGS& fielding = ratings.true_ratings.fielding_ratings;
    // An answer of 0 marks a basis that was not filled yet. The listed position belongs to the key
    // because it is both the fallback answer and a contender in the scoring.
    if (basis.answer != 0 && basis.position == position && basis.fielding == fielding &&
        std::memcmp(basis.experience, ratings.fielding_experience, sizeof(basis.experience)) == 0) {
        best_position_cache = basis.answer;
        return best_position_cache;
    }
    // This changes the player's record, not a local copy. It has to happen before the scoring and
    // before the basis is stored, as both use the listed position.
    if (position == 0) position = POSITION_FIRST_BASE;

    int32_t rating[POSITION_RIGHT_FIELD + 1] = {};
    int32_t best = 0;
    for (int32_t p = POSITION_CATCHER; p <= POSITION_RIGHT_FIELD; ++p) {
        rating[p] = get_position_rating(false, true, p);
        // The strict comparison keeps the lower position code on a tie.
        if (rating[p] > 0 && (best == 0 || rating[p] > rating[best])) best = p;
    }

    int32_t answer = position;
    if (best != 0) {
        int32_t candidate = 0;
        // The candidate is the most demanding position rated above 50, not the highest rated one.
        // If there is none, the listed position stays, even when best was found.
        for (int32_t p : SPECTRUM) {
            if (rating[p] > 50) {
                candidate = p;
                break;
            }
        }
        if (candidate != 0) {
            // Each step up the spectrum is worth 20 points. Shortstop at 60 scores 60 + 140 = 200
            // and beats left field at 90 with 90 + 40 = 130. First base loses its 20 points when
            // it stands as the best position.
            const auto score = [&](int32_t p, bool as_best) {
                int32_t index = spectrum_index(p);
                if (as_best && index == 7) index = 8;
                // The listed position may lie outside catcher to right field; it then counts as 0
                // instead of reading beyond the array.
                const int32_t r = p >= POSITION_CATCHER && p <= POSITION_RIGHT_FIELD ? rating[p] : 0;
                return r + 20 * (8 - index);
            };
            if (score(candidate, false) > score(best, true)) {
                // The listed position is weighed only when the candidate does not win outright. If
                // best and candidate are both second base at 60, scoring 180, a listed shortstop
                // at 50 scores 190 and is kept.
                answer = candidate;
            } else if (score(best, true) > score(position, false)) {
                answer = best;
            }
        }
    }
    best_position_cache = answer;
    basis.fielding = fielding;
    std::memcpy(basis.experience, ratings.fielding_experience, sizeof(basis.experience));
    basis.position = position;
    basis.answer = static_cast<uint8_t>(answer);
    return answer;
}

int32_t PLAYER::get_turn_doubleplay_rating() const {
    // Experience at the position he is playing scales the skill: 80 with 150 experience gives 60.
    // Outside pitcher to right field the factor is 1, which also keeps the array index in range.
    const double factor = game_position >= POSITION_PITCHER && game_position <= POSITION_RIGHT_FIELD
                              ? ratings.fielding_experience[game_position] / 200.0
                              : 1.0;
    return round_to_int(ratings.true_ratings.fielding_ratings.turn_doubleplay * factor);
}

STARTER_GRADE_SCALE starter_grade_scale(int32_t league_id, bool use_potential) {
    STARTER_GRADE_SCALE scale;
    const LEAGUE* top = find_top_league(lookups().world());
    const LEAGUE* reference = nullptr;
    // Potential is measured against the top league whatever league_id says. Current ability is
    // measured against the given league, with the top league as fallback when the lookup finds
    // none.
    if (use_potential) {
        reference = top;
    } else if (lookups().world() != nullptr) {
        reference = lookups().league(league_id);
        if (reference == nullptr) reference = top;
    }
    if (reference == nullptr) return scale;
    if (top == nullptr) top = reference;

    // A top league average of 100 gives a bar of 65. When the average yields 0, the creation
    // modifier supplies the bar instead, 50 for a modifier of 1.
    int32_t c = round_to_int(0.65 * top->avg_rating_stuff);
    if (c == 0) c = round_to_int(50.0 * top->player_creation_modifier_stuff);
    if (reference != top) c = round_to_int(c * reference->ml_equivalencies_k);
    const int32_t level = reference->league_level;
    // The cuts build on each other and round at every step: 80 becomes 72 below the majors, then
    // 54 in single A or 29 in short season A. A bar of 1 lets practically any pitch with a
    // positive value count as good.
    if (level > LEAGUE_LEVEL_MAJOR) {
        c = round_to_int(0.9 * c);
        if (level == LEAGUE_LEVEL_SINGLE_A) c = round_to_int(0.75 * c);
        if (level == LEAGUE_LEVEL_SHORT_SEASON_A) c = round_to_int(0.4 * c);
        if (level == LEAGUE_LEVEL_ROOKIE || level >= LEAGUE_LEVEL_COLLEGE) c = 1;
    }
    scale.top = top;
    scale.reference = reference;
    scale.bar = c;
    return scale;
}

int32_t PLAYER::get_starter_grade(int32_t league_id, bool use_potential) const {
    const int32_t stamina = ratings.true_ratings.pitching_ratings_misc.stamina;
    // These limits repeat those of starter_grade, so a low stamina is answered before any league
    // is looked up.
    if (stamina < 25) return 0;
    if (stamina < 50) return 1;
    const int32_t measured_in = league_id != 0 ? league_id : this->league_id;
    return starter_grade(*this, starter_grade_scale(measured_in, use_potential), use_potential);
}

STARTER_GRADE_MEASURE starter_grade_measure(const STARTER_GRADE_SCALE& scale) {
    STARTER_GRADE_MEASURE measure;
    // Without a league the measure stays as constructed, and starter_grade answers 1 for anyone
    // with a stamina of at least 50.
    if (scale.reference == nullptr || scale.top == nullptr) return measure;
    measure.measured = true;
    measure.bar = scale.bar;
    measure.level = scale.reference->league_level;
    measure.avg_control = scale.reference->avg_rating_control;
    measure.avg_movement = scale.reference->avg_rating_movement;
    measure.top_avg_stuff = scale.top->avg_rating_stuff;
    return measure;
}

int32_t starter_grade(const PLAYER& player, const STARTER_GRADE_SCALE& scale, bool use_potential) {
    return starter_grade(player, starter_grade_measure(scale), use_potential);
}

int32_t starter_grade(const PLAYER& player, const STARTER_GRADE_MEASURE& measure, bool use_potential) {
    const RATING_SET& set = player.ratings.true_ratings;
    const int32_t stamina = set.pitching_ratings_misc.stamina;
    if (stamina < 25) return 0;
    if (stamina < 50) return 1;
    if (!measure.measured) return 1;
    int32_t c = measure.bar;
    const int32_t level = measure.level;

    const PITCHING_RATINGS& pitching =
        use_potential ? set.pitching_ratings_talent : set.pitching_ratings_overall;
    const PITCH_RATINGS& pitches =
        use_potential ? set.pitching_ratings_pitches_talent : set.pitching_ratings_pitches;
    int32_t pitch_count = 0;
    for (int32_t i = 0; i < PITCH_KIND_COUNT; ++i) {
        if (pitches.get(i) != 0) ++pitch_count;
    }
    // The knuckleball is looked up in the talent pitches even when current ability is graded, and
    // it makes up for having two pitches or fewer.
    const bool varied = pitch_count > 2 || set.pitching_ratings_pitches_talent.knuckleball > 0;
    const double e = pitching.control + pitching.movement;
    const double l = measure.avg_control + measure.avg_movement;
    // A pitcher with stuff below average can earn a lower bar through control and movement: 240
    // against a league sum of 200 takes 65 down to 54. As e must exceed l the bar cannot rise
    // here, and l > 50 rules out a division by zero.
    if (varied && pitching.stuff < measure.top_avg_stuff && e > l && l > 50) c = round_to_int(c / (e / l));

    const int32_t velocity = set.pitching_ratings_misc.velocity;
    // Integer division: a bar of 65 gives half = 32 and reach = 26.
    const int32_t half = c / 2;
    const int32_t reach = round_to_int(0.8 * half);
    int32_t good = 0, fair = 0, fringe = 0, sum = 0;
    for (int32_t i = 0; i < PITCH_KIND_COUNT; ++i) {
        const int32_t rating = pitches.get(i);
        if (rating == 0) continue;
        const double v = effective_pitch_value(i, rating, velocity);
        const int32_t weight = i == KNUCKLEBALL_INDEX ? 2 : 1;
        // The three counts are nested, so a good pitch is also fair and fringe, but sum collects
        // the good ones alone. A knuckleball counts double in the counts and in the sum.
        if (v >= c) {
            good += weight;
            sum += weight * round_to_int(v);
        }
        if (v >= half) fair += weight;
        if (v >= reach) fringe += weight;
    }

    // Two good pitches are the minimum, which a single good knuckleball meets by its weight. After
    // the next line good is exactly 2, and the rest of the grading turns on the third pitch and on
    // sum.
    if (good <= 1) return 0;
    if (level > LEAGUE_LEVEL_DOUBLE_A || good > 2) return 4;
    // With a third pitch at half the bar or more, a bar of 60 asks for a sum of 210 for grade 3
    // and 300 for grade 4; good pitches of 100 and 90 make 190 and grade 2.
    if (fair > 2) {
        if (2 * c > sum) return 1;
        if (sum < round_to_int(3.5 * c)) return 2;
        if (5 * c > sum) return 3;
        return 4;
    }
    // A third pitch that reaches only the lower limit allows grade 3 at most, from the same 3.5
    // times the bar.
    if (fringe > 2) {
        if (2 * c > sum) return 1;
        if (sum >= round_to_int(3.5 * c)) return 3;
        return 2;
    }
    // Without a usable third pitch the two good ones must carry him: at a bar of 60 they need a
    // sum of 330 for grade 2.
    return 5.5 * c > sum ? 1 : 2;
}
