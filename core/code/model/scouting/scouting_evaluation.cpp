// The scouted-rating fill: seeds, scouting ability, multiplicative and additive errors, potential projection
// and grades.
#include "model/scouting/scouting_evaluation.h"

#include <algorithm>
#include <climits>
#include <cstdlib>

#include "model/league/value_ranking.h"
#include "model/player/player.h"
#include "model/scouting/scouting_report.h"
#include "model/world/record_lookups.h"
#include "mytools/enum_codes.h"
#include "mytools/number_helpers.h"

namespace {

// Columns of the age table.
enum AGE_COLUMN : int32_t {
    // The order must match the columns of AGE_TABLE and AGE_SQUARED. A new column goes before the
    // closing count and needs a value in every row of the one and a flag in the other.
    AGE_EYE = 0,
    AGE_STRIKEOUTS,
    AGE_POWER,
    AGE_CONTACT_DIVISOR,
    AGE_GAP,
    AGE_CONTROL,
    AGE_PITCHES,
    AGE_MOVEMENT,
    AGE_COLUMN_COUNT
};

constexpr int32_t AGE_ROWS = 15;
// Row r is age 16 + r (row 0 age 16 or less, row 14 age 30 or more).
constexpr int32_t AGE_FIRST = 16;

// Two ages share a source line, so the first line holds ages 16 and 17 and the last one age 30
// alone.
constexpr double AGE_TABLE[AGE_ROWS][AGE_COLUMN_COUNT] = {
    {0.48, 1.52, 0.4, 0.82, 0.75, 1.488, 0.722, 1.5},   {0.52, 1.48, 0.5, 0.86, 0.8, 1.455, 0.766, 1.4},
    {0.56, 1.44, 0.55, 0.9, 0.84, 1.433, 0.811, 1.3},   {0.6, 1.4, 0.608, 0.94, 0.88, 1.399, 0.855, 1.2},
    {0.64, 1.36, 0.644, 0.98, 0.91, 1.355, 0.887, 1.1}, {0.66, 1.32, 0.68, 1.0, 0.93, 1.322, 0.956, 1.0},
    {0.7, 1.24, 0.78, 0.98, 0.94, 1.3, 0.993, 1.019},   {0.76, 1.14, 0.88, 0.99, 0.97, 1.299, 0.997, 1.06},
    {0.8, 1.08, 0.91, 0.98, 0.98, 1.297, 0.992, 1.078}, {0.83, 1.05, 0.95, 0.97, 1.0, 1.287, 1.0, 1.1},
    {0.86, 1.03, 0.98, 0.96, 1.0, 1.263, 0.998, 1.1},   {0.88, 1.01, 1.0, 0.95, 1.0, 1.265, 0.978, 1.112},
    {0.9, 1.0, 0.99, 0.93, 1.0, 1.264, 0.96, 1.086},    {0.92, 1.0, 0.98, 0.91, 0.99, 1.229, 0.941, 1.069},
    {0.94, 1.01, 0.96, 0.89, 0.98, 1.233, 0.912, 1.05},
};
// The columns used squared.
constexpr bool AGE_SQUARED[AGE_COLUMN_COUNT] = {true, true, true, true, false, true, true, false};

// League share of the average scouting budget, by SCOUTING_TARGET.
constexpr double LEAGUE_BUDGET_SHARE[SCOUTING_TARGET_COUNT] = {0.3, 0.4, 0.2, 0.1};

constexpr int32_t MAX_ABILITY = 200;
// Equals what the budget curve reaches at five times the average, 100 + 20 x 4, so the curve meets
// its cap without a jump.
constexpr int32_t MAX_BUDGET_FACTOR = 180;
constexpr int32_t ASSOCIATION_TIMES_SCOUTED = -15;
// Used with two meanings that meet at exactly 30: scouted_talent still projects at this age, and
// evaluate already holds the potential grade down to the current one.
constexpr int32_t OLDEST_PROJECTED_AGE = 30;

// The floor of 1 turns a rating of 0 into 1, which is why a pitch that is not thrown has to be
// skipped before it is scaled.
int32_t clamp_rating(int32_t value) { return std::clamp(value, 1, 255); }
int32_t clamp_rating(double value) { return clamp_rating(round_to_int(value)); }

// Everything one evaluation derives from the scout and the player.
struct LOOK {
    // Index 0 stays unused so that the numbers match s1..s8. The same seed may serve a group, an
    // additive rating and a jitter, so those errors are linked.
    int64_t seed[9] = {};  // s1..s8 at 1..8
    // Chooses the direction of every group factor of this look: odd looks see the groups low, the
    // others see them high.
    bool odd = false;
    int32_t ability = 0;         // C
    // Out of 200, the share of the scaled talent against the projection from the current rating;
    // 160 means 80 percent. The association keeps this default, and a scout's preference replaces
    // it.
    int32_t tools_weight = 160;  // W
    double bias = 0.0;           // e
    int32_t times_scouted = 0;
    int32_t experience = 0;
    int32_t age = 0;
    bool pitcher = false;
    bool quick = false;
    int16_t accuracy = 0;
};

// A multiplicative group's projection of potential.
enum PROJECTION : uint8_t { PROJECT_INVERSE, PROJECT_TWO_MINUS_INVERSE };

int32_t age_row(int32_t age) { return std::clamp(age - AGE_FIRST, 0, AGE_ROWS - 1); }

// Example: eye at age 16 is 0.48 squared, 0.2304, while gap at that age is used as it stands,
// 0.75.
double age_value(int32_t age, AGE_COLUMN column) {
    const double value = AGE_TABLE[age_row(age)][column];
    return AGE_SQUARED[column] ? value * value : value;
}

// Both rules give 1 at c = 1 and more than 1 on the side they are used for: the inverse for
// columns at or below 1, the other for values at or above 1. Power at 16 has c = 0.16 and g =
// 6.25.
double projection_factor(double c, PROJECTION rule) {
    return rule == PROJECT_INVERSE ? 1.0 / c : 2.0 - 1.0 / c;
}

// One multiplicative group: its seed, bases, zero-ability term and projection.
struct GROUP {
    int32_t seed_index;
    int32_t lower_base;
    int32_t higher_base;
    bool light_zero_term;  // 50 - experience instead of 80 - 3 x experience
    double projection;     // g: the potential is projected as g x current
    bool batting;          // not projected for pitchers
};

// Nothing random is drawn: the same seeds, ability, experience, accuracy, bias and count give the
// same factor again. The lower base applies to ability out of 400 seed remainders, so a better
// scout gets the narrower spread more often, at ability 200 in half of them.
double factor_of_group(const LOOK& look, const GROUP& group) {
    const int64_t seed = look.seed[group.seed_index];
    const int32_t base = seed % 400 < look.ability ? group.lower_base : group.higher_base;
    const int32_t zero_term = group.light_zero_term ? 50 - look.experience : 80 - 3 * look.experience;
    const int32_t spread = get_group_spread(base, zero_term, look.ability, look.experience, look.accuracy);
    return get_group_factor(static_cast<int32_t>(seed % spread), spread, look.bias, look.times_scouted,
                            look.odd);
}

// The talent after the factor: scaled, and for a player of 30 or less
// projected from his new current value by age; never below the current value.
int32_t scouted_talent(int32_t talent, int32_t current, double factor, const LOOK& look, const GROUP& group) {
    // Example for gap at age 20, true talent 150, scouted current 100, factor 1.1 and weight 0.8:
    // scaled is 165, the projection from current 110 and the blend 154. With r = 4 the result is 8
    // + 0.92 x 154 = 149.68, so 150.
    const int32_t scaled = clamp_rating(talent * factor);
    int32_t projected = scaled;
    if (look.age <= OLDEST_PROJECTED_AGE && !(group.batting && look.pitcher)) {
        const int32_t r = age_row(look.age);
        const int32_t from_current = round_to_int(group.projection * current);
        const double weight = look.tools_weight / 200.0;
        const double blended = scaled * weight + (1.0 - weight) * from_current;
        // The current rating gains weight with the square of the row: nothing at 16, 98 percent at
        // 30, where r is 14. A young player's potential thus rests on the blend and an older one's
        // on what he already is.
        projected = round_to_int(r * r * current / 200.0 + (1.0 - 0.005 * r * r) * blended);
        // The bias enters a second time here, with its sign kept, whereas the group factor may
        // have been mirrored to the other side of 1.
        projected = clamp_rating(projected + round_to_int(projected * look.bias / 1.2));
    }
    return std::max(projected, current);
}

// One factor serves the overall, both splits and the talent, so the splits keep their proportions
// apart from rounding and clamping. The member pointer lets the same code handle fields of
// different types.
template <typename BLOCK, typename FIELD>
void scout_split_group(BLOCK (&blocks)[SCOUTED_SPLIT_COUNT], FIELD BLOCK::*member, const LOOK& look,
                       const GROUP& group) {
    const double factor = factor_of_group(look, group);
    for (int32_t split : {SCOUTED_SPLIT_OVERALL, SCOUTED_SPLIT_VS_RIGHT, SCOUTED_SPLIT_VS_LEFT}) {
        blocks[split].*member = static_cast<FIELD>(clamp_rating(blocks[split].*member * factor));
    }
    // Read after the loop on purpose: the talent is projected from, and kept at or above, the
    // scouted overall rating, not the true one.
    const int32_t current = blocks[SCOUTED_SPLIT_OVERALL].*member;
    FIELD& talent = blocks[SCOUTED_SPLIT_TALENT].*member;
    talent = static_cast<FIELD>(scouted_talent(talent, current, factor, look, group));
}

void scout_pitches(SCOUTED_RATINGS& ratings, const LOOK& look, const GROUP& group) {
    const double factor = factor_of_group(look, group);
    for (int32_t i = 0; i < SCOUTED_PITCH_COUNT; ++i) {
        // A 0 means the pitch is not thrown; scaling it would give 1 and add a pitch to his
        // repertoire. Its talent keeps the true value as well.
        if (ratings.pitches[i] == 0) continue;
        ratings.pitches[i] = static_cast<uint8_t>(clamp_rating(ratings.pitches[i] * factor));
        ratings.pitch_talents[i] = static_cast<uint8_t>(
            scouted_talent(ratings.pitch_talents[i], ratings.pitches[i], factor, look, group));
    }
}

// Stuff and its splits from the scouted pitches.
void derive_stuff(SCOUTED_RATINGS& ratings, int32_t player_id, const SCOUTING_PLAYER_FACTS& player,
                  SCOUTING_SERVICES& services) {
    SCOUTED_PITCHING* pitching = ratings.pitching;
    const int32_t stuff = clamp_rating(services.compute_stuff(player_id, ratings.pitches));
    pitching[SCOUTED_SPLIT_OVERALL].stuff = static_cast<uint8_t>(stuff);
    pitching[SCOUTED_SPLIT_TALENT].stuff =
        static_cast<uint8_t>(clamp_rating(services.compute_stuff(player_id, ratings.pitch_talents)));
    const double k = player.stuff_split;
    // Solves the overall stuff for its vsL part, with vsR being k times vsL. Example for a
    // right-hander with k = 1.2: the divisor is 0.45 + 0.66 = 1.11, so stuff 111 gives 100 against
    // left and 120 against right.
    const double divisor = player.throws == HANDEDNESS_RIGHT ? 0.45 + 0.55 * k : 0.25 + 0.75 * k;
    const int32_t vs_left = clamp_rating(stuff / divisor);
    pitching[SCOUTED_SPLIT_VS_LEFT].stuff = static_cast<uint8_t>(vs_left);
    pitching[SCOUTED_SPLIT_VS_RIGHT].stuff = static_cast<uint8_t>(clamp_rating(vs_left * k));
}

// One additive rating: value + 200 (E - 1) with E drawn from the seed within
// the spread, widened for raw players and jittered for quick or wide looks.
void scout_additive(uint8_t& value, int64_t seed, int64_t jitter_seed, int32_t spread, bool running,
                    const LOOK& look) {
    // With a spread of 20 the remainder 0..19 gives E from 0.90 to 1.09, which moves the rating by
    // -20 to +18 points.
    double e = static_cast<double>(seed % spread - spread / 2 + 100) / 100.0;
    const int32_t raw_divisor = 20 * look.experience + 100;
    // Makes the deviation half as large again, 0.90 becoming 0.85. It strikes a third of the seed
    // remainders once the spread passes 45, and players with experience below 5 more rarely as the
    // divisor grows by 20 a year.
    if ((spread > 45 && seed % 3 == 1) ||
        (look.experience < 5 && raw_divisor > 0 && seed % raw_divisor < spread)) {
        e += 0.5 * (e - 1.0);
    }
    // The jitter adds up to 0.07 either way for running and bunting, 14 points, and up to 0.05 for
    // fielding, 10 points.
    if (look.quick || spread >= 50) {
        e += running ? static_cast<double>(jitter_seed % 15 - 7) / 100.0
                     : static_cast<double>(jitter_seed % 11 - 5) / 100.0;
    }
    value = static_cast<uint8_t>(clamp_rating(value + 200.0 * (e - 1.0)));
}

void scout_additive_ratings(SCOUTED_RATINGS& ratings, const LOOK& look) {
    const int32_t shift = round_to_int((20.0 * look.ability - 1000.0) / 150.0);
    // Example: ability 50 gives shift 0, so the spread is 20 without experience, 10 at experience
    // 9 and 0 at 18. Ability 200 gives shift 20 and a spread of 0 at once; the floor of 5 below
    // takes over then.
    int32_t spread = 20 - shift - round_to_int((20.0 - shift) * look.experience / 18.0);

    int32_t running = spread;
    // A quick look widens only the running and bunting spread; fielding keeps the normal one and
    // gets just the jitter. From 40 up the result is held at 55, one above the 54 that 39 gives.
    if (look.quick) running = running >= 40 ? 55 : running + 15;
    running = scale_by_scouting_accuracy(std::max(running, 5), look.accuracy);
    const int32_t fielding = scale_by_scouting_accuracy(std::max(spread, 5), look.accuracy);

    const int64_t* s = look.seed;
    scout_additive(ratings.stealing, s[6], s[8], running, true, look);
    scout_additive(ratings.baserunning, s[7], s[7], running, true, look);
    scout_additive(ratings.bunt, s[1], s[6], running, true, look);
    scout_additive(ratings.bunt_for_hit, s[2], s[5], running, true, look);

    // The fielding ratings draw their errors from different seeds but share s[1] for the jitter,
    // so a quick look shifts them all in the same direction.
    scout_additive(ratings.infield_range, s[1], s[1], fielding, false, look);
    scout_additive(ratings.infield_error, s[2], s[1], fielding, false, look);
    scout_additive(ratings.turn_doubleplay, s[3], s[1], fielding, false, look);
    scout_additive(ratings.outfield_range, s[4], s[1], fielding, false, look);
    scout_additive(ratings.outfield_error, s[5], s[1], fielding, false, look);
    scout_additive(ratings.catcher_arm, s[6], s[1], fielding, false, look);
    scout_additive(ratings.catcher_ability, s[7], s[1], fielding, false, look);
}

// The misjudgement bias of a raw player (experience below 2).
double misjudgement_bias(const LOOK& look) {
    if (look.experience >= 2) return 0.0;
    // Eleven remainders, 0 to 10, lead to a misjudgement, so a longer period makes it rarer: 11 in
    // 18 at ability 0, 11 in 39 at 100 and 11 in 103 at 200.
    int32_t period = look.ability == 0 ? 18 : look.ability / 7 + 25;
    if (look.ability > 175) period += 2 * look.ability - 350;
    const int64_t* s = look.seed;
    if ((s[4] + s[8] + s[3] + s[1]) % period > 10) return 0.0;
    const double a = look.accuracy;
    // At accuracy 0 the four outcomes are +0.3, +0.15, -0.1 and -0.2; a higher accuracy setting
    // pulls each of them towards 0 first.
    switch (s[6] % 4) {
        case 1:
            return 0.3 - 0.1 * a;
        case 2:
            return 0.15 - 0.025 * a;
        case 3:
            return 0.025 * a - 0.1;
        default:
            return 0.025 * a - 0.2;
    }
}

// The scouted ratings with the complete scouting system: every group's error.
void fill_scouted_ratings(SCOUTED_RATINGS& ratings, int32_t player_id, const SCOUTING_PLAYER_FACTS& player,
                          LOOK& look, SCOUTING_SERVICES& services) {
    // Has to be set before any group runs, since the group factors and the talent projection both
    // read it from the look.
    look.bias = misjudgement_bias(look);
    const int32_t age = look.age;
    // Contact has no column of its own: the squared strikeouts value is divided by the squared
    // divisor. At age 21 that is 1.7424 / 1, and the projection factor is 2 - 1 / 1.7424, about
    // 1.43.
    const double contact_c = age_value(age, AGE_STRIKEOUTS) / age_value(age, AGE_CONTACT_DIVISOR);
    const auto rule = [age](AGE_COLUMN column, PROJECTION projection) {
        return projection_factor(age_value(age, column), projection);
    };
    // Each group takes a different seed from 1 to 8. Control alone uses the lighter zero-ability
    // term, and the last five are marked as batting, so a pitcher's batting talents are scaled but
    // not projected.
    const GROUP pitches{1, 30, 40, false, rule(AGE_PITCHES, PROJECT_INVERSE), false};
    const GROUP control{2, 40, 50, true, rule(AGE_CONTROL, PROJECT_TWO_MINUS_INVERSE), false};
    const GROUP movement{3, 70, 80, false, rule(AGE_MOVEMENT, PROJECT_TWO_MINUS_INVERSE), false};
    const GROUP contact{4, 40, 50, false, projection_factor(contact_c, PROJECT_TWO_MINUS_INVERSE), true};
    const GROUP gap{5, 70, 80, false, rule(AGE_GAP, PROJECT_INVERSE), true};
    const GROUP power{6, 70, 80, false, rule(AGE_POWER, PROJECT_INVERSE), true};
    const GROUP eye{7, 70, 80, false, rule(AGE_EYE, PROJECT_INVERSE), true};
    const GROUP strikeouts{8, 70, 80, false, rule(AGE_STRIKEOUTS, PROJECT_TWO_MINUS_INVERSE), true};

    // The pitches come first because stuff gets no error of its own; derive_stuff computes it from
    // the pitch ratings just scouted.
    scout_pitches(ratings, look, pitches);
    derive_stuff(ratings, player_id, player, services);
    scout_split_group(ratings.pitching, &SCOUTED_PITCHING::control, look, control);
    scout_split_group(ratings.pitching, &SCOUTED_PITCHING::movement, look, movement);
    // An even step from -20 to +18 that depends on the seed alone: neither ability, experience nor
    // accuracy narrows it.
    ratings.stamina = clamp_rating(ratings.stamina + 2 * static_cast<int32_t>(look.seed[4] % 20 - 10));
    scout_split_group(ratings.batting, &SCOUTED_BATTING::contact, look, contact);
    scout_split_group(ratings.batting, &SCOUTED_BATTING::gap, look, gap);
    scout_split_group(ratings.batting, &SCOUTED_BATTING::power, look, power);
    scout_split_group(ratings.batting, &SCOUTED_BATTING::eye, look, eye);
    scout_split_group(ratings.batting, &SCOUTED_BATTING::strikeouts, look, strikeouts);
    scout_additive_ratings(ratings, look);
}

// Without the complete scouting system: the true ratings with the listed
// talents raised to their current values.
void raise_talents(SCOUTED_RATINGS& ratings) {
    // No seed, ability or accuracy enters here, so two scouts looking at the same true ratings
    // report the same. The vsL and vsR blocks stay as they are.
    const SCOUTED_BATTING& bat = ratings.batting[SCOUTED_SPLIT_OVERALL];
    SCOUTED_BATTING& bat_talent = ratings.batting[SCOUTED_SPLIT_TALENT];
    raise_to(bat_talent.contact, bat.contact);
    raise_to(bat_talent.gap, bat.gap);
    raise_to(bat_talent.power, bat.power);
    raise_to(bat_talent.eye, bat.eye);
    raise_to(bat_talent.strikeouts, bat.strikeouts);
    const SCOUTED_PITCHING& pitch = ratings.pitching[SCOUTED_SPLIT_OVERALL];
    SCOUTED_PITCHING& pitch_talent = ratings.pitching[SCOUTED_SPLIT_TALENT];
    raise_to(pitch_talent.stuff, pitch.stuff);
    raise_to(pitch_talent.control, pitch.control);
    raise_to(pitch_talent.movement, pitch.movement);
    for (int32_t i = 0; i < SCOUTED_PITCH_COUNT; ++i) raise_to(ratings.pitch_talents[i], ratings.pitches[i]);
}

// The seeds of a scout: sums and differences of his and the player's numbers.
void seed_scout(LOOK& look, const SCOUTING_SCOUT_FACTS& scout, const SCOUTING_PLAYER_FACTS& player) {
    // The numbers are widened to 64 bits before they are added, so a sum beyond the 32-bit range
    // does not overflow.
    const int64_t a = scout.personal_random_1;
    const int64_t b = scout.personal_random_2;
    const int64_t p = player.personal_random_1;
    const int64_t q = player.personal_random_2;
    int64_t* s = look.seed;
    s[1] = a + p;
    s[2] = a + q;
    s[3] = b + p;
    s[4] = b + q;
    // A negative seed would give negative remainders and push the draws out of their ranges, so
    // the differences are taken as absolute values.
    s[5] = std::llabs(q - b);
    s[6] = std::llabs(q - a);
    s[7] = std::llabs(p - a);
    s[8] = std::llabs(p - b);
    look.odd = s[1] % 2 != 0;
}

// The seeds of the association: the player's numbers with his birth date.
void seed_association(LOOK& look, const SCOUTING_PLAYER_FACTS& player) {
    const int64_t y = player.birth_date.year;
    const int64_t d = player.birth_date.get_day_of_week();
    const int64_t m = player.birth_date.month;
    const int64_t p = player.personal_random_1;
    const int64_t q = player.personal_random_2;
    int64_t* s = look.seed;
    s[1] = y + p;
    s[2] = y + q;
    s[3] = p + 111 * d;
    s[4] = q + 61 * d;
    s[5] = p + 76 * m;
    // Being doubled, s[6] leaves only 0 or 2 when divided by 4, so the association can meet just
    // two of the four misjudgement outcomes.
    s[6] = 2 * p;
    s[7] = 2 * q;
    s[8] = 3 * p;
    // Taken from p itself, not from s[1] as for a scout.
    look.odd = p % 2 != 0;
}

}  // namespace

// A spread of 40 stays 40 at accuracy 0, becomes 22 at 1 and 4 at 2. The floor of 1 matters
// because seeds are taken modulo the result.
int32_t scale_by_scouting_accuracy(int32_t spread, int16_t accuracy) {
    return std::max(1, round_to_int((1.0 - 0.45 * accuracy) * spread));
}

SCOUTING_TARGET get_scouting_target(const SCOUTING_PLAYER_FACTS& player) {
    // Tested first, so a visible player without experience counts as an amateur even when he is on
    // a team.
    if (player.experience == 0 && player.hidden == 0) return SCOUTING_TARGET_AMATEUR;
    if ((player.on_team != 0 && player.team_has_parent == 0) ||
        (player.free_agent != 0 && player.has_played_top_level != 0)) {
        return SCOUTING_TARGET_MAJOR;
    }
    if (player.on_team != 0) return SCOUTING_TARGET_MINOR;
    return SCOUTING_TARGET_INTERNATIONAL;
}

int32_t get_scouting_budget_factor(const SCOUTING_SCOUT_FACTS& scout, SCOUTING_TARGET target) {
    // Without the financial rules the scout's own rating stands in for the budget. For major
    // league targets the factor is 0, so a rating of 100 yields ability 38 there and 100
    // elsewhere.
    if (scout.rules_financials == 0) return target == SCOUTING_TARGET_MAJOR ? 0 : scout.ratings[target];
    const int32_t share = scout.budget_shares[target];
    if (scout.scouting_budget == 0 || share == 0) return 0;
    // The product is formed in 64 bits because budget times share can pass the 32-bit range before
    // the division by 100.
    const int64_t spent = static_cast<int64_t>(scout.scouting_budget) * share / 100;
    const int32_t average = round_to_int(scout.league_average_scouting_budget * LEAGUE_BUDGET_SHARE[target]);
    // A league average that rounds to nothing: any money is far above it.
    if (average == 0) return spent > 0 ? MAX_BUDGET_FACTOR : 0;
    const double ratio = static_cast<double>(spent) / average;
    if (ratio <= 1.0) return round_to_int(100.0 * ratio);
    // Beyond the average, money counts a fifth as much: spending the average gives 100, twice the
    // average 120 and five times 180.
    if (ratio <= 5.0) return round_to_int(100.0 + 20.0 * (ratio - 1.0));
    return MAX_BUDGET_FACTOR;
}

int32_t get_scouting_ability(int32_t budget_factor, int32_t rating) {
    const int32_t ability = round_to_int((2.5 * budget_factor + 1.5 * rating) / 4.0);
    return std::clamp(ability, 0, MAX_ABILITY);
}

int32_t get_group_spread(int32_t base, int32_t zero_ability_term, int32_t ability, int32_t experience,
                         int16_t accuracy) {
    // Example: base 40, ability 40 and experience 3 give 40 - 10 - 15 = 15, and the surcharge for
    // an ability below 50 adds 27, so the spread is 42 before the accuracy scaling.
    int32_t spread = base - round_to_int(ability / 4.0) - 5 * experience;
    if (experience < 2) spread += 15;
    if (ability == 0) {
        spread += zero_ability_term;
    } else if (ability < 50) {
        spread += 30 - experience;
    } else if (ability < 100) {
        spread += 20 - experience;
    }
    if (spread < 10 && ability != 0) {
        spread = 10;
    } else if (spread < 20) {
        spread = 20;
    }
    return scale_by_scouting_accuracy(spread, accuracy);
}

double get_group_factor(int32_t seed, int32_t spread, double bias, int32_t times_scouted, bool odd) {
    spread = std::max(spread, 1);
    // Centres the draw near 1: with a spread of 40 and no bias the factor runs from 0.9 to 1.095,
    // and a seed remainder of 30 gives 1.05.
    double factor = 1.0 - spread / 400.0 + (seed % spread) / 200.0 + bias;
    const double nudge = 0.005 * times_scouted;
    // Repeated looks move the factor 0.005 each towards 1 and stop there, so ten looks bring 1.05
    // to 1.0 and never past it.
    if (factor < 1.0) {
        factor = std::min(1.0, factor + nudge);
    } else if (factor > 1.0) {
        factor = std::max(1.0, factor - nudge);
    }
    // Mirrors the factor at 1 so that an odd look never exceeds 1 and any other never falls below
    // it: 1.06 becomes 0.94 for an odd one. One scout therefore errs in the same direction on
    // every group of a player.
    if (odd ? factor > 1.0 : factor < 1.0) factor = 2.0 - factor;
    return factor;
}

int32_t get_scouting_grade(int32_t value_class, int32_t step) {
    // Example: class 4 and step 5 give 40 + 2 = 42, times 0.85 is 35.7, so the grade is 36 + 20 =
    // 56. Class 7 with step 2 already reaches 80.
    return std::clamp(round_to_int((10 * value_class + step / 2) * 0.85) + 20, 20, 80);
}

// Returns -1 when a lookup fails and 0 otherwise. The report is kept between looks: times_scouted
// counts up in it, so calling this again for the same pair narrows the errors and is not a plain
// refresh.
int32_t SCOUTING_REPORT::evaluate(int32_t player, int32_t scout, bool quick, SCOUTING_SERVICES& services) {
    // Both the player and the scout must exist before the report changes.
    SCOUTING_PLAYER_FACTS subject;
    if (!services.find_player(player, subject)) return -1;
    const bool association = scout == SCOUTING_ASSOCIATION_ID;
    SCOUTING_SCOUT_FACTS coach;
    if (!association && !services.find_scout(scout, coach)) return -1;

    const SCOUTING_OPTIONS options = services.get_options();
    player_id = player;
    scout_id = scout;
    date = options.current_date;

    LOOK look;
    look.experience = subject.experience;
    look.age = subject.age;
    look.pitcher = subject.position == POSITION_PITCHER;
    look.quick = quick;
    look.accuracy = options.scouting_accuracy;
    if (association) {
        seed_association(look, subject);
        times_scouted = ASSOCIATION_TIMES_SCOUTED;
        // These arguments round to ability 0 (1.5 / 4), which gives the association the widest
        // spreads and the most frequent misjudgements.
        look.ability = get_scouting_ability(0, 1);
    } else {
        team_id = coach.team_id;
        if (quick) services.use_quick_look(scout);
        // Stops at the largest value because going past it would be signed overflow.
        if (times_scouted < INT32_MAX) ++times_scouted;
        look.tools_weight = 120 + 20 * coach.scout_amateur_preference;
        seed_scout(look, coach, subject);
        const SCOUTING_TARGET target = get_scouting_target(subject);
        look.ability = get_scouting_ability(get_scouting_budget_factor(coach, target), coach.ratings[target]);
    }
    look.times_scouted = times_scouted;

    // Every look starts again from the true ratings, so errors do not pile up from one look to the
    // next.
    ratings = subject.true_ratings;
    if (options.complete_scouting_system != 0) {
        fill_scouted_ratings(ratings, player, subject, look, services);
    } else {
        raise_talents(ratings);
    }

    // Finish: where he was scouted, the displayed ratings and the grades.
    quick_scouted = quick ? 1 : 0;
    league_id = subject.league_id != 0        ? subject.league_id
                : subject.last_league_id != 0 ? subject.last_league_id
                                              : subject.draft_league_id;
    // Comes before compute_values, which receives only the player's id and not the scouted
    // ratings.
    services.show_scouted_ratings(player, ratings);
    const SCOUTING_VALUES values = services.compute_values(player);
    const bool by_overall = options.overall_rating_from_ai_evaluation != 0;
    const bool all_players = options.overall_rating_from_all_players != 0;
    int32_t current_value = by_overall ? values.overall_value : values.ratings_value;
    int32_t potential_value = values.talent_value;

    int32_t code = look.pitcher ? subject.role : subject.position;
    // A pitcher whose starter grade is high enough is ranked among the starters whatever his
    // present role.
    if (look.pitcher && services.get_starter_grade(player, false) >= STARTER_GRADE_TO_START) {
        code = PITCHER_ROLE_STARTER;
    }
    // Ranks against everyone instead of one position: the codes collapse to one for hitters and
    // one for pitchers, and pitchers switch to their pitching values.
    if (all_players) {
        if (code < PITCHER_ROLE_STARTER) {
            code = POSITION_DESIGNATED_HITTER;
        } else {
            code = POSITION_PITCHER;
            current_value = by_overall ? values.pitching_value : values.pitching_ratings_value;
            potential_value = values.pitching_value_talent;
        }
    }
    // Stored before the code may change for the potential, so it names the group the current grade
    // was measured in.
    graded_position = code;

    const int32_t grading_league = association ? services.get_top_league_id() : coach.league_id;
    int32_t value_class = 0;
    int32_t step = 0;
    if (grading_league > 0 &&
        services.rank_in_league(grading_league, current_value, code, by_overall, value_class, step)) {
        current_grade = get_scouting_grade(value_class, step);
        // The potential can belong to another role: a reliever with a starter's potential is
        // ranked among starters, and a starter without it among relievers.
        if (look.pitcher && !all_players) {
            if (services.get_starter_grade(player, true) >= STARTER_GRADE_TO_START) {
                code = PITCHER_ROLE_STARTER;
            } else if (code == PITCHER_ROLE_STARTER) {
                code = PITCHER_ROLE_RELIEVER;
            }
        }
        potential_grade =
            services.rank_in_league(grading_league, potential_value, code, false, value_class, step)
                ? get_scouting_grade(value_class, step)
                : 0;
        if (subject.age >= OLDEST_PROJECTED_AGE) potential_grade = std::min(potential_grade, current_grade);
        const int32_t shortfall = current_grade - potential_grade;
        // Small shortfalls are levelled: current 55 with potential 52 becomes 55, while 48 stays
        // 48 unless the ratings value is graded, where the next line lifts it too.
        if (shortfall >= 1 && shortfall <= 5) potential_grade = current_grade;
        if (!by_overall) potential_grade = std::max(potential_grade, current_grade);
    } else {
        current_grade = 0;
        potential_grade = 0;
    }
    if (league_id > 0 &&
        services.rank_in_league(league_id, current_value, code, by_overall, value_class, step)) {
        current_grade_own_league = get_scouting_grade(value_class, step);
    }
    return 0;
}

bool SCOUTING_SERVICES::rank_in_league(int32_t league_id, int32_t value, int32_t code, bool by_overall_value,
                                       int32_t& value_class, int32_t& step) {
    // An unknown league leaves value_class and step untouched, so callers may read them only after
    // a true result.
    if (lookups().league(league_id) == nullptr) return false;
    const VALUE_RANK rank = by_overall_value ? rank_value_in_league_position(league_id, value, code)
                                             : rank_ratings_value_in_league_position(league_id, value, code);
    value_class = rank.value_class;
    step = rank.step;
    return true;
}
