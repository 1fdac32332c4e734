// The rating steps that follow the rating blocks: pitcher workload, the pitcher and batter splits, the
// potential floor and the age scaling of a draft prospect's current ratings.
#include <algorithm>

#include "development/player_generator.h"
#include "model/league/league.h"
#include "model/player/pitch_repertoire.h"
#include "model/player/player.h"
#include "mytools/enum_codes.h"
#include "mytools/number_helpers.h"
#include "mytools/random_draws.h"
#include "zirk/calendar_date.h"
#include "zirk/game_random.h"

namespace {

// Goes into the starter's stamina draw; relievers and closers share the second table. The drawn
// score is still subject to the knuckleball floor and the league's stamina modifier.
constexpr double STARTER_STAMINA[20] = {0,  0,  0,  0,  20, 30, 30, 30, 30, 30,
                                        30, 38, 20, 30, 40, 30, 30, 20, 10, 10};
constexpr double RELIEVER_STAMINA[20] = {10, 20, 20, 20, 20, 20, 20, 20, 20, 20,
                                         10, 10, 10, 10, 10, 10, 5,  5,  5,  5};

// Movement splits follow the pitcher's hand only from this year on.
constexpr int32_t FIRST_MOVEMENT_SPLIT_YEAR = 1920;

// Stuff and control take the factor m, while movement has its own so that it can stay even when
// the others split. The clamps apply at a factor of 1.0 too: an overall control of 220 is stored
// as 200 in the split.
void split_pitching_block(const PITCHING_RATINGS& overall, PITCHING_RATINGS& split, double m,
                          double movement_m) {
    split.stuff = static_cast<uint8_t>(round_and_clamp(m * overall.stuff, 1, 250));
    split.control = static_cast<uint8_t>(round_and_clamp(m * overall.control, 1, 200));
    split.movement = static_cast<uint8_t>(round_and_clamp(movement_m * overall.movement, 1, 255));
    split.balk = overall.balk;
    split.hp = overall.hp;
    split.wild_pitch = overall.wild_pitch;
}

// Rounded half up and clamped to 1..250.
uint8_t split_rating(double value) { return static_cast<uint8_t>(round_and_clamp(value, 1, 250)); }

void split_batting_block(const BATTING_RATINGS& overall, BATTING_RATINGS& split, double f) {
    split.babip = split_rating(overall.babip * (f + 1) / 2);
    split.gap = split_rating(overall.gap * f);
    split.power = split_rating(overall.power * f);
    split.eye = split_rating(overall.eye * f);
    split.strikeouts = split_rating(overall.strikeouts * (f + 1) / 2);
    split.hp = overall.hp;
}

uint8_t scaled_rating(uint8_t rating, double fraction) {
    return static_cast<uint8_t>(std::clamp(round_to_int(rating * fraction), 0, 255));
}

}  // namespace

// --- Pitcher workload ------------------------------------------------------------------

void generate_pitcher_role_values(PLAYER& player, const CREATION_MODIFIERS& modifiers, bool draw_stamina,
                                  const GENERATOR_STATE& state) {
    RATING_SET& set = player.ratings.true_ratings;
    PITCHING_RATINGS_MISC& misc = set.pitching_ratings_misc;
    // A pure position player gets fixed minimums and returns before any random draw. With
    // draw_stamina off this shortcut is skipped, and the code below leaves stamina alone and draws
    // just the hold.
    if (state.two_way == 0 && player.position != POSITION_PITCHER && draw_stamina) {
        misc.stamina = 1;
        misc.hold = 1;
        return;
    }
    // Reads the pitch ratings, so the repertoire has to be set before this runs.
    const bool knuckleballer = set.pitching_ratings_pitches.knuckleball != 0;
    if (draw_stamina && player.role == PITCHER_ROLE_STARTER) {
        int32_t s = random_from_weighted_bands(STARTER_STAMINA);
        // Lifts a knuckleballer to 151..170. The next line then cannot apply to him, since it asks
        // for a score below 100.
        if (knuckleballer && s < 150) s = 150 + random_1_to_n(20);
        // The coin is flipped only when both earlier tests hold, so reordering them would change
        // the sequence of random draws.
        if (s < 100 && state.in_high_band() && random_coin_flip()) s = 100 + random_1_to_n(20);
        // The modifier comes after the floors, so a league with a low stamina factor can still
        // bring a knuckleballer under 150.
        misc.stamina = static_cast<uint8_t>(round_and_clamp(s * modifiers.stamina, 1, 255));
    } else if (draw_stamina && (player.role == PITCHER_ROLE_RELIEVER || player.role == PITCHER_ROLE_CLOSER)) {
        int32_t s = random_from_weighted_bands(RELIEVER_STAMINA);
        if (knuckleballer && s < 150) s = 150 + random_1_to_n(20);
        misc.stamina = static_cast<uint8_t>(round_and_clamp(s * modifiers.stamina, 5, 200));
    }
    const bool closer = player.role == PITCHER_ROLE_CLOSER;
    int32_t hold;
    // Left-handers hold runners better: 101..200, or 51..150 for a closer. Others draw 1..150, or
    // 1..50 for a closer, and half of them add up to 50 more.
    if (player.throws == HANDEDNESS_LEFT) {
        hold = closer ? 50 + random_1_to_n(100) : 100 + random_1_to_n(100);
    } else {
        hold = closer ? random_1_to_n(50) : random_1_to_n(150);
        if (random_percent_chance(50)) hold += random_1_to_n(50);
    }
    misc.hold = static_cast<uint8_t>(std::min(hold, 255));
    // Adds to the value already there, so ground_fly must be set beforehand and a second call adds
    // another five.
    if (set.pitching_ratings_pitches.sinker != 0) misc.ground_fly = static_cast<uint8_t>(misc.ground_fly + 5);
}

// --- Splits -------------------------------------------------------------------------------

void generate_pitcher_split_ratings(PLAYER& player, bool randomize, bool lift_potential, int32_t world_year) {
    // a belongs to right-handed batters and b to left-handed ones; 100 means no split.
    double a = 100.0;
    double b = 100.0;
    if (randomize) {
        // The pitcher is usually a little better against his own side and pays for it on the
        // other. For a right-hander a lies in 99..104, and 104 brings b down to 90.
        if (player.throws != HANDEDNESS_LEFT) {
            int32_t x = 100 + random_1_to_n(4);
            if (random_percent_chance(50)) x -= random_1_to_n(2);
            a = x;
            b = 100 - (a - 100) * 2.5;
        } else {
            // For a left-hander b lies in 98..106, and 106 brings a down to 96.4.
            int32_t x = 100 + random_1_to_n(6);
            if (random_percent_chance(50)) x -= random_1_to_n(3);
            b = x;
            a = 100 - (b - 100) * 0.6;
        }
    }
    // Passes on a third of the distance from 100: a = 104 gives 1.013 and b = 90 gives 0.967.
    const double m_r = (a + 200) / 300;
    const double m_l = (b + 200) / 300;
    // Before that year movement gets a factor of 1.0 on both sides, while stuff and control still
    // split.
    const bool even_movement = world_year < FIRST_MOVEMENT_SPLIT_YEAR;
    RATING_SET& set = player.ratings.true_ratings;
    split_pitching_block(set.pitching_ratings_overall, set.pitching_ratings_vsr, m_r,
                         even_movement ? 1.0 : m_r);
    split_pitching_block(set.pitching_ratings_overall, set.pitching_ratings_vsl, m_l,
                         even_movement ? 1.0 : m_l);
    // When 90 percent of current stuff already reaches the potential, the whole potential block is
    // replaced, control and movement included. A current stuff of 100 does this to a potential of
    // 90 or less.
    if (lift_potential &&
        round_to_int(0.9 * set.pitching_ratings_overall.stuff) >= set.pitching_ratings_talent.stuff) {
        set.pitching_ratings_talent = set.pitching_ratings_overall;
    }
}

// Scales the overall batting block into the two split blocks, so that block must be final first.
// With draw_factors off both factors stay at 1.0, leaving just the clamp to 1..250.
void generate_batter_split_ratings(PLAYER& player, bool draw_factors, bool check_potential) {
    double f_l = 1.0;
    double f_r = 1.0;
    if (draw_factors) {
        // A switch hitter is treated as right- or left-handed by a coin flip, which other batters
        // do not use up.
        const bool right_side =
            player.bats == HANDEDNESS_RIGHT || (player.bats == HANDEDNESS_SWITCH && random_coin_flip());
        if (right_side) {
            // y ends up in 98..112 and favours facing left-handers: 110 gives 1.10 against them
            // and 0.88 against right-handers.
            const int32_t e = 100 + random_1_to_n(12);
            int32_t y = e;
            // The min covers the top random value: 32767 / 32767.0 * 3 + 1 would be 4, one more
            // than the intended range.
            if (random_percent_chance(50))
                y = e - std::min(1 + static_cast<int32_t>(zirk_rand() / 32767.0 * 3), 3);
            f_l = y / 100.0;
            f_r = (94 - (y - 100) * 0.6) / 100.0;
        } else {
            // The mirror case for the left side: y lies in 105..116, and 110 gives 1.10 against
            // right-handers and 0.88 against left-handers.
            const int32_t e = 106 + random_1_to_n(10);
            int32_t y = e;
            if (random_percent_chance(50))
                y = e - std::min(1 + static_cast<int32_t>(zirk_rand() / 32767.0 * 2), 2);
            f_r = y / 100.0;
            f_l = (100 - (y - 100) * 1.2) / 100.0;
        }
    }
    RATING_SET& set = player.ratings.true_ratings;
    split_batting_block(set.batting_ratings_overall, set.batting_ratings_vsr, f_r);
    split_batting_block(set.batting_ratings_overall, set.batting_ratings_vsl, f_l);
    // The test looks at babip alone, but it replaces the entire potential block.
    if (check_potential &&
        round_to_int(set.batting_ratings_overall.babip * 0.9) >= set.batting_ratings_talent.babip) {
        set.batting_ratings_talent = set.batting_ratings_overall;
    }
}

// --- The potential floor --------------------------------------------------------------------------

void raise_potential_to_current(PLAYER& player) {
    RATING_SET& set = player.ratings.true_ratings;
    BATTING_RATINGS& bat = set.batting_ratings_talent;
    const BATTING_RATINGS& bat_now = set.batting_ratings_overall;
    // babip is not among the ratings lifted here.
    raise_to(bat.contact, bat_now.contact);
    raise_to(bat.gap, bat_now.gap);
    raise_to(bat.power, bat_now.power);
    raise_to(bat.eye, bat_now.eye);
    raise_to(bat.strikeouts, bat_now.strikeouts);
    PITCHING_RATINGS& pitch = set.pitching_ratings_talent;
    const PITCHING_RATINGS& pitch_now = set.pitching_ratings_overall;
    raise_to(pitch.stuff, pitch_now.stuff);
    raise_to(pitch.control, pitch_now.control);
    raise_to(pitch.movement, pitch_now.movement);
    // Each pitch kind is compared by itself, so a pitch the player throws now but has no potential
    // for receives one.
    for (int32_t i = 0; i < PITCH_KIND_COUNT; ++i) {
        if (set.pitching_ratings_pitches_talent.get(i) < set.pitching_ratings_pitches.get(i))
            set.pitching_ratings_pitches_talent.set(i, set.pitching_ratings_pitches.get(i));
    }
    // Copied last, so the stored initial talent includes the lifts above.
    INITIAL_TALENT& targets = player.ratings.initial_talent;
    targets.batting = set.batting_ratings_talent;
    targets.pitching = set.pitching_ratings_talent;
    targets.pitches = set.pitching_ratings_pitches_talent;
}

// --- A prospect's age -------------------------------------------------------------------------------

double draw_age_development_fraction(double age, double base, double step) {
    // The noise is spread around zero and grows with the step: 0.03 draws 1..30, which becomes
    // -0.014..0.015. A step that rounds to zero makes no draw.
    const int32_t f = round_to_int(1000 * step);
    const int32_t h = f > 0 ? random_1_to_n(f) : 0;
    const double noise = (h - 500 * step) / 1000;
    // base is the fraction at age 23, and each year younger costs one step. At 21, with base 0.8
    // and step 0.03, it is 0.74 before noise.
    double x = base - step * (23 - age) + noise;
    // Teenagers lose extra steps on top. At 17.5 the same base and step give 0.8 - 0.165 - 0.09 =
    // 0.545.
    if (age < 18) {
        x -= 3 * step;
    } else if (age < 19) {
        x -= 2 * step;
    } else if (age < 20) {
        x -= step;
    }
    // The upper limit keeps the scaled rating from exceeding the one it starts from; the lower one
    // keeps a tenth of it.
    return std::clamp(x, 0.1, 1.0);
}

// Expects the overall stuff and the split blocks to hold full-grown values on entry and scales
// them down in place, so a second call would shrink them again. Movement, control and batting
// change in the splits, not in the overall blocks.
void derive_current_ratings_from_potential(PLAYER& player, const LEAGUE* league, const CALENDAR_DATE& today) {
    const int32_t days = CALENDAR_DATE::get_days_difference(today, player.date_of_birth);
    // The whole years cancel out, leaving days / 365.0: 7300 days give an age of 20.0.
    const double age = (days - 365.0 * player.age) / 365.0 + player.age;
    RATING_SET& set = player.ratings.true_ratings;

    const int32_t overall_stuff = set.pitching_ratings_overall.stuff;
    double base = 0.8;
    if (overall_stuff > 125 && random_percent_chance(50)) base = 0.7;
    int32_t stuff = round_to_int(draw_age_development_fraction(age, base, 0.03) * overall_stuff);
    // Three out of four prospects far above the league are pulled back: with a league average of
    // 100, anything over 110 becomes 105..109.
    if (league != nullptr && stuff > league->avg_rating_stuff + 10 && !random_one_in(4)) {
        stuff = league->avg_rating_stuff + 10 - random_1_to_n(5);
    }
    // The profile is a local copy, so treating the player as a pitcher here does not change his
    // position.
    PLAYER_PROFILE profile = player.get_rating_profile();
    profile.position = POSITION_PITCHER;
    // The drawn stuff is just the goal for choosing pitches; the stored rating is computed from
    // the chosen pitches below.
    choose_pitch_repertoire(player.ratings, profile, set.pitching_ratings_pitches, false, 0, false, stuff);
    PITCH_RATINGS& pitches = set.pitching_ratings_pitches;
    // The minimum of 1 keeps the pitch in the repertoire, as 1 / 2 would give 0, which stands for
    // a pitch he does not throw.
    if (pitches.changeup != 0 && !random_one_in(4))
        pitches.changeup = static_cast<uint8_t>(std::max(1, pitches.changeup / 2));
    if (pitches.circlechange != 0 && !random_one_in(4))
        pitches.circlechange = static_cast<uint8_t>(std::max(1, pitches.circlechange / 2));
    // Has to follow the halving of both changeups, or the stuff would count them at full strength.
    set.pitching_ratings_overall.stuff =
        static_cast<uint8_t>(compute_stuff_from_pitches(player.ratings, set.pitching_ratings_pitches, false));
    set.pitching_ratings_talent.stuff = static_cast<uint8_t>(
        compute_stuff_from_pitches(player.ratings, set.pitching_ratings_pitches_talent, false));

    struct PAIR {
        double base;
        double step;
    };
    // One fraction serves both sides, so the ratio between the splits survives apart from
    // rounding.
    auto scale_pair = [&](uint8_t& vsl, uint8_t& vsr, PAIR pair) {
        const double fraction = draw_age_development_fraction(age, pair.base, pair.step);
        vsl = scaled_rating(vsl, fraction);
        vsr = scaled_rating(vsr, fraction);
    };
    PITCHING_RATINGS& p_l = set.pitching_ratings_vsl;
    PITCHING_RATINGS& p_r = set.pitching_ratings_vsr;
    BATTING_RATINGS& b_l = set.batting_ratings_vsl;
    BATTING_RATINGS& b_r = set.batting_ratings_vsr;
    // Each call draws its own noise. A larger step holds young players back more: at age 20,
    // before noise, babip keeps 0.875 and strikeouts 0.52.
    scale_pair(p_l.movement, p_r.movement, {0.7, 0.04});
    scale_pair(p_l.control, p_r.control, {0.6, 0.05});
    scale_pair(b_l.contact, b_r.contact, {0.7, 0.05});
    scale_pair(b_l.babip, b_r.babip, {0.95, 0.025});
    scale_pair(b_l.strikeouts, b_r.strikeouts, {0.7, 0.06});
    scale_pair(b_l.gap, b_r.gap, {0.8, 0.04});
    // Power is written as a 16-bit value and so bypasses scale_pair, which takes uint8_t
    // references. It still shares one fraction between the two sides.
    const double power = draw_age_development_fraction(age, 0.6, 0.07);
    b_l.power = static_cast<int16_t>(round_to_int(b_l.power * power));
    b_r.power = static_cast<int16_t>(round_to_int(b_r.power * power));
    scale_pair(b_l.eye, b_r.eye, {0.65, 0.05});
}
