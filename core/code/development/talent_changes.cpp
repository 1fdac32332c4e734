// Talent raises and drops: the weekly roll, the raise (with a new pitch now and then and a burst of boosted
// growth), the drop (with pending losses of velocity and stamina), and the slot of a new pitch.
#include <algorithm>

#include "database/database.h"
#include "development/development_steps.h"
#include "development/player_development.h"
#include "model/league/league.h"
#include "model/player/pitch_repertoire.h"
#include "model/player/player.h"
#include "model/world/world.h"
#include "mytools/enum_codes.h"
#include "mytools/number_helpers.h"
#include "mytools/random_draws.h"

namespace {


// The league's reference player value of a position or role; 0 when the
// league is unknown, its values are not computed yet or the code lies
// outside 0..13 (the rules that measure against it then do not apply).
int32_t reference_value(const LEAGUE* league, int32_t code) {
    if (league == nullptr || code < 0 || code >= LEAGUE_RATING_LEVEL_GROUPS) return 0;
    return league->position_rating_levels[0][code];
}

// A raise's spread: q = round(1.1 x value) / ref, stretched above 1 and kept in 0.3..3.
double raise_spread(int32_t value, int32_t ref) {
    // The reference is a divisor, so callers skip this when it is 0. With a reference of 50, a
    // value of 40 gives 0.88, a value of 50 gives 1.1 stretched to 2.1, and a value of 60 gives
    // 4.52 cut to 3.
    double q = round_to_int(1.1 * value) / static_cast<double>(ref);
    if (q > 1) q += 10 * (q - 1);
    return std::clamp(q, 0.3, 3.0);
}

// The second number decides whether roll_talent_change skips most of a player's rolls, so a redraw
// can move him into or out of that group.
void redraw_a_and_b(PLAYER& player) {
    player.personal_number_a = random_1_to_n(PLAYER_PERSONAL_NUMBER_RANGE);
    player.personal_number_b = random_1_to_n(PLAYER_PERSONAL_NUMBER_RANGE);
}

// The league of the player's own league id feeds another league's draft.
bool in_amateur_league(const PLAYER_DEVELOPMENT_CONTEXT& context) {
    // Without a database, or with an unknown league, the player counts as outside an amateur
    // league and his changes are not thinned out.
    if (context.database == nullptr) return false;
    const LEAGUE* own = context.database->get_league(context.player->league_id);
    return own != nullptr && own->feeding_league_id != 0;
}

// factor x average / divisor x (R(6) / 10 + 0.7), rounded.
int32_t league_amount(double factor, int32_t average, double divisor) {
    // The last term runs from 0.8 to 1.3: factor 1, average 100 and divisor 5 give 16 to 26.
    return round_to_int(factor * average / divisor * (random_1_to_n(6) / 10.0 + 0.7));
}

bool pitching_side(const PLAYER_DEVELOPMENT_CONTEXT& context) {
    // With both focuses a coin picks the side; with neither, batting is taken. The draw happens
    // only when both are set.
    return context.pitching_focus && (!context.batting_focus || random_percent_chance(50));
}

// A target already above the cap comes down to it, so the cap holds whatever the start value.
template <typename T>
void add_capped(T& target, int32_t amount, int32_t cap) {
    target = static_cast<T>(std::min(cap, target + amount));
}

// The target loses the amount; 1 when less than 2 would remain.
template <typename T>
void take_from(T& target, int32_t amount) {
    const int32_t left = target - amount;
    target = static_cast<T>(left < 2 ? 1 : left);
}

// Raises the talent targets first, then may add a pitch, velocity and stamina, and last runs
// growth steps so that current ratings can follow the new targets. A big raise skips the damping
// of targets over 100; all drops the coin flips for movement and control.
void raise_pitching(const PLAYER_DEVELOPMENT_CONTEXT& context, bool big, bool all, double factor) {
    PLAYER& player = *context.player;
    const LEAGUE* league = context.league;
    RATING_SET& set = player.ratings.true_ratings;
    INITIAL_TALENT& targets = player.ratings.initial_talent;
    int32_t p, m, c;
    if (league == nullptr) {
        p = m = c = static_cast<int32_t>(20 * factor);
    } else {
        p = league_amount(factor, league->avg_rating_stuff, 9);
        m = league_amount(factor, league->avg_rating_movement, 5);
        c = league_amount(factor, league->avg_rating_control, 5);
    }
    for (const int32_t index : DEVELOPMENT_PITCH_ORDER) {
        const int32_t target = targets.pitches.get(index);
        if (target == 0 || !random_percent_chance(50)) continue;
        // p is shared by the whole loop: once cut to 10 it stays 10 for the pitches after this
        // one, so the pitch order matters. With p 30 and a target of 130 the sum is 160, and nine
        // times in ten the gain becomes 10.
        if (p + target > 150 && random_1_to_n(10) != 1) p = 10;
        if (target > 100 && random_1_to_n(3) != 1 && !big) p = 10;
        targets.pitches.set(index, static_cast<uint8_t>(std::min(255, target + p)));
    }

    bool new_pitch;
    if (big) {
        // The two draws together give a big raise a 13% chance of a new pitch, against one in
        // thirty for a small one.
        new_pitch = random_1_to_n(10) == 1 || random_1_to_n(30) == 1;
    } else {
        new_pitch = random_1_to_n(30) == 1;
    }
    const int32_t thrown = count_pitch_types(player.ratings, false);
    // From 26 on a pitcher must already throw three pitches to learn another, and nobody with five
    // or more gets one.
    if (new_pitch && thrown < 5 && (player.age < 26 || thrown > 2)) {
        const int32_t slot = pick_new_pitch_slot(player);
        if (slot >= 0) {
            int32_t t;
            if (big && random_coin_flip()) {
                t = get_average_pitch_rating(player.ratings, true);
            } else if (league != nullptr) {
                // Around the league's stuff, a big raise draws 1 to 60 above it and a small one
                // from 49 below to 10 above.
                t = big ? league->avg_rating_stuff + random_1_to_n(60)
                        : league->avg_rating_stuff + random_1_to_n(60) - 50;
            } else {
                t = get_average_pitch_rating(player.ratings, true) / 2;
            }
            t = std::clamp(t, 10, 200);
            // The current rating starts from no more than half the pitcher's own average, so a new
            // pitch does not begin level with his old ones.
            const int32_t rating = std::min(t, get_average_pitch_rating(player.ratings, false) / 2);
            targets.pitches.set(slot, static_cast<uint8_t>(t));
            PITCHING_RATINGS_MISC& misc = set.pitching_ratings_misc;
            if (slot == PITCH_INDEX_CURVEBALL)
                misc.ground_fly = static_cast<uint8_t>(misc.ground_fly + 2 + random_1_to_n(4));
            if (slot == PITCH_INDEX_SINKER) misc.ground_fly = static_cast<uint8_t>(misc.ground_fly + 10);
            if (slot == PITCH_INDEX_SCREWBALL) misc.ground_fly = static_cast<uint8_t>(misc.ground_fly + 3);
            // The target holds the full value while the talent rating starts at a third of it: a t
            // of 90 stores 90 and 30. Growth has to close the gap.
            set.pitching_ratings_pitches_talent.set(slot, static_cast<uint8_t>(t / 3));
            set.pitching_ratings_pitches.set(slot, static_cast<uint8_t>(rating / 3));
        }
    }

    PITCHING_RATINGS& target = targets.pitching;
    // Near the top the gain shrinks to 5: here in 99 of 100 cases, for movement past 140 without a
    // draw.
    if (c + target.control > 150 && random_1_to_n(100) != 1) c = 5;
    if (target.control > 100 && random_1_to_n(3) != 1 && !big) c = 5;
    if (m + target.movement > 140) m = 5;
    if (target.movement > 100 && random_1_to_n(3) != 1 && !big) m = 5;
    if (all) {
        if (target.movement < 190) add_capped(target.movement, m, 200);
        add_capped(target.control, c, 200);
    } else {
        if (random_percent_chance(50) && target.movement < 190) add_capped(target.movement, m, 200);
        if (random_percent_chance(50)) add_capped(target.control, c, 200);
    }

    int32_t n = random_1_to_n(3) + 3;
    PITCHING_RATINGS_MISC& misc = set.pitching_ratings_misc;
    bool velocity_up = false;
    // Below 13 a failed first draw gets the second as well, about 47% together; from 13 to 18 the
    // chance is one in five. A big raise below 19 adds a step for sure, but never more than one.
    if (misc.velocity < 13) velocity_up = random_1_to_n(3) == 1 || big;
    if (!velocity_up && misc.velocity < 19) velocity_up = random_1_to_n(5) == 1 || big;
    if (velocity_up) ++misc.velocity;
    // The limit of 190 keeps the sum at 214 or less, within a byte.
    if (misc.stamina < 190 && random_1_to_n(5) == 1 && player.age < 25)
        misc.stamina = static_cast<uint8_t>(misc.stamina + 25);
    // A player still short of the growth end age gets one growth step, an older one four to six.
    if (player.age < context.growth_end_age) n = 1;
    for (int32_t i = 0; i < n; ++i) develop_pitching_growth(context, true);
    // The split ratios are applied last, after the growth steps.
    player.apply_split_ratios();
}

// Works like the pitching raise, with targets first and growth steps after, but babip and
// strikeouts share one coin flip, so one of them rises and never both, even when all is set.
void raise_batting(const PLAYER_DEVELOPMENT_CONTEXT& context, bool big, bool all, double factor) {
    PLAYER& player = *context.player;
    const LEAGUE* league = context.league;
    BATTING_RATINGS& target = player.ratings.initial_talent.batting;
    int32_t u, v, o, e, k;
    if (league == nullptr) {
        u = k = static_cast<int32_t>(10 * factor);
        v = o = e = static_cast<int32_t>(20 * factor);
    } else {
        u = league_amount(factor, league->avg_rating_extra3, 12);
        v = league_amount(factor, league->avg_rating_gap, 5);
        o = league_amount(factor, league->avg_rating_power, 5);
        e = league_amount(factor, league->avg_rating_eye, 6);
        k = league_amount(factor, league->avg_rating_strikeouts, 5);
    }
    // A gain that would carry the target past its limit falls to 5 in 19 of 20 cases; strikeouts
    // get no such draw. The tests below also damp targets over 100 unless the raise is big.
    if (u + target.babip > 160 && random_1_to_n(20) != 1) u = 5;
    if (v + target.gap > 150 && random_1_to_n(20) != 1) v = 5;
    if (o + target.power > 200 && random_1_to_n(20) != 1) o = 5;
    if (target.eye + e > 170 && random_1_to_n(20) != 1) e = 5;
    if (k + target.strikeouts > 150) k = 5;
    if (target.babip > 100 && random_1_to_n(3) != 1 && !big) u = 5;
    if (target.gap > 100 && random_1_to_n(3) != 1 && !big) v = 5;
    if (target.power > 100 && random_1_to_n(2) != 1 && !big) o = 5;
    if (target.eye > 100 && random_1_to_n(4) != 1 && !big) e = 5;
    if (target.strikeouts > 100 && random_1_to_n(3) != 1 && !big) k = 5;
    // Comes after the limits, so a power gain already cut to 5 may be halved again.
    if (random_percent_chance(50)) o = round_to_int(o / 2.0);
    if (random_percent_chance(50)) {
        add_capped(target.babip, u, 200);
    } else {
        add_capped(target.strikeouts, k, 200);
    }
    if (all) {
        add_capped(target.gap, v, 255);
        add_capped(target.power, o, 220);
        add_capped(target.eye, e, 220);
    } else {
        if (random_percent_chance(50)) add_capped(target.gap, v, 255);
        if (random_percent_chance(50)) add_capped(target.power, o, 220);
        if (random_percent_chance(50)) add_capped(target.eye, e, 220);
    }
    int32_t n = random_1_to_n(3) + 3;
    if (player.age < context.growth_end_age) n = 1;
    for (int32_t i = 0; i < n; ++i) develop_batting_growth(context, true);
    player.apply_split_ratios();
}

// Lowers the talent targets and leaves the current ratings alone; velocity and stamina losses are
// written to the after-injury fields instead of being taken at once.
void lower_pitching(const PLAYER_DEVELOPMENT_CONTEXT& context, bool big, bool all, double factor) {
    PLAYER& player = *context.player;
    const LEAGUE* league = context.league;
    INITIAL_TALENT& targets = player.ratings.initial_talent;
    PITCHING_RATINGS& target = targets.pitching;
    int32_t p, m, c;
    if (league != nullptr) {
        p = league_amount(factor, league->avg_rating_stuff, 5);
        m = league_amount(factor, league->avg_rating_movement, 6);
        c = league_amount(factor, league->avg_rating_control, 6);
        // Movement is protected near the bottom: with a league average of 100 and a target of 80,
        // a loss of 17 would leave 63, under 70, so the loss becomes 5.
        if (target.movement - m < round_to_int(0.7 * league->avg_rating_movement)) m = 5;
    } else {
        p = m = c = static_cast<int32_t>(20 * factor);
    }
    if (!big) {
        // A small drop has factor 1, so pitches and control get half as much again; 20 becomes 30.
        // Movement is left out.
        p = round_to_int(1.5 * p);
        c = round_to_int(1.5 * c);
    }
    for (const int32_t index : DEVELOPMENT_PITCH_ORDER) {
        uint8_t pitch_target = targets.pitches.get(index);
        // A target of 0 has to be skipped, since take_from would turn it into 1.
        if (pitch_target == 0 || !random_percent_chance(50)) continue;
        // No pitch loses more than half, and p only shrinks: a target of 40 limits the loss to 20
        // for this pitch and all later ones.
        p = std::min(p, pitch_target / 2);
        take_from(pitch_target, p);
        targets.pitches.set(index, pitch_target);
    }
    c = std::min(c, target.control / 2);
    m = std::min(m, target.movement / 2);
    PITCHING_RATINGS_MISC& misc = player.ratings.true_ratings.pitching_ratings_misc;
    int32_t pending_velocity = misc.velocity;
    // Above 14 both tests apply, so a big drop takes 16 to 14 but 10 only to 9. The field is
    // written even without a loss, and then holds the present velocity.
    if (misc.velocity > 14 && (random_1_to_n(3) == 1 || big)) --pending_velocity;
    if (misc.velocity > 5 && (random_1_to_n(5) == 1 || big)) --pending_velocity;
    misc.velocity_after_injury = static_cast<uint8_t>(std::max(0, pending_velocity));
    if (all) {
        take_from(target.movement, m);
        take_from(target.control, c);
    } else {
        if (random_percent_chance(50)) take_from(target.movement, m);
        if (random_percent_chance(50)) take_from(target.control, c);
    }
    if (misc.stamina > 25) {
        if (big) {
            // A stamina of 100 leaves 70 pending after a big drop, or 85 half the time after a
            // small one.
            misc.stamina_after_injury = static_cast<uint8_t>(round_to_int(0.7 * misc.stamina));
        } else if (random_percent_chance(50)) {
            misc.stamina_after_injury = static_cast<uint8_t>(round_to_int(0.85 * misc.stamina));
        }
    }
}

// Takes no big flag: the size of the drop comes through the factor alone.
void lower_batting(const PLAYER_DEVELOPMENT_CONTEXT& context, bool all, double factor, bool injury) {
    PLAYER& player = *context.player;
    const LEAGUE* league = context.league;
    BATTING_RATINGS& target = player.ratings.initial_talent.batting;
    int32_t b, g, w, e, k;
    if (league != nullptr) {
        b = league_amount(factor, league->avg_rating_extra3, 5);
        g = league_amount(factor, league->avg_rating_gap, 5);
        w = league_amount(factor, league->avg_rating_power, 5);
        e = league_amount(factor, league->avg_rating_eye, 5);
        k = league_amount(factor, league->avg_rating_strikeouts, 15);
    } else {
        b = static_cast<int32_t>(15 * factor);
        k = static_cast<int32_t>(10 * factor);
        g = w = e = static_cast<int32_t>(20 * factor);
    }
    b = std::min(b, target.babip / 2);
    g = std::min(g, target.gap / 2);
    w = std::min(w, target.power / 2);
    e = std::min(e, target.eye / 2);
    k = std::min(k, target.strikeouts / 2);
    // An injury spares the eye; taking 0 leaves any target of 2 or more as it was.
    if (injury) e = 0;
    if (random_percent_chance(50)) {
        take_from(target.babip, b);
    } else {
        take_from(target.strikeouts, k);
    }
    if (all) {
        take_from(target.gap, g);
        take_from(target.power, w);
    } else {
        if (random_percent_chance(50)) take_from(target.gap, g);
        if (random_percent_chance(50)) take_from(target.power, w);
    }
    // Outside the all branch on purpose of the rule: eye loses its amount on each drop, with no
    // coin flip.
    take_from(target.eye, e);
}

}  // namespace

// Picks evenly among the free slots by counting to the drawn one in a fixed order. With fastball,
// slider and changeup thrown, a draw of 2 passes the curveball and returns the sinker. The player
// must throw fewer than eleven types, or the draw has no range; -1 means the count ran out first.
int32_t pick_new_pitch_slot(const PLAYER& player) {
    const PITCH_RATINGS& pitches = player.ratings.true_ratings.pitching_ratings_pitches;
    const int32_t a = random_1_to_n(11 - count_pitch_types(player.ratings, false));
    constexpr int32_t order[11] = {PITCH_INDEX_FASTBALL,      PITCH_INDEX_SLIDER,       PITCH_INDEX_CURVEBALL,
                                   PITCH_INDEX_CHANGEUP,      PITCH_INDEX_SINKER,       PITCH_INDEX_SPLITTER,
                                   PITCH_INDEX_FORKBALL,      PITCH_INDEX_CUTTER,       PITCH_INDEX_SCREWBALL,
                                   PITCH_INDEX_CIRCLE_CHANGE, PITCH_INDEX_KNUCKLE_CURVE};
    int32_t counted = 0;
    for (const int32_t index : order) {
        if (pitches.get(index) != 0) continue;
        if (++counted == a) return index;
    }
    return -1;
}

void raise_talent(const PLAYER_DEVELOPMENT_CONTEXT& context, bool big) {
    PLAYER& player = *context.player;
    // In a league that feeds another, three of four raises are dropped here. The draw comes first
    // and is used up in other leagues too.
    if (random_1_to_n(4) != 1 && in_amateur_league(context)) return;
    const bool pitching = pitching_side(context);
    const bool all = random_1_to_n(7) == 1;
    // A big change has a factor of 1.5 to 3.4.
    const double factor = big ? 3.5 - random_1_to_n(20) / 10.0 : 1.0;
    const int32_t ref = reference_value(context.league, player.get_position_or_role());
    // A player at twice his reference gets no raise: with a reference of 40 that starts at 80.
    // Without the zero test, an unknown reference would stop everyone at 0 or more.
    if (ref != 0 && player.values.overall_value >= round_to_int(2.0 * ref)) {
        player.apply_split_ratios();
        return;
    }
    if (pitching) {
        raise_pitching(context, big, all, factor);
    } else {
        raise_batting(context, big, all, factor);
    }
}

void lower_talent(const PLAYER_DEVELOPMENT_CONTEXT& context, bool big, bool injury) {
    PLAYER& player = *context.player;
    // The side is picked before the amateur test, the reverse of raise_talent; swapping them would
    // change the sequence of random draws.
    const bool pitching = pitching_side(context);
    if (random_1_to_n(4) != 1 && in_amateur_league(context)) return;
    const bool all = random_1_to_n(4) == 1;
    const double factor = big ? 3.5 - random_1_to_n(20) / 10.0 : 1.0;
    if (pitching) {
        lower_pitching(context, big, all, factor);
    } else {
        lower_batting(context, all, factor, injury);
    }
    player.apply_split_ratios();
}

void roll_talent_change(const PLAYER_DEVELOPMENT_CONTEXT& context) {
    PLAYER& player = *context.player;
    if (!context.in_season || player.injury_left >= 1 || player.injury_dl_left > 0) return;
    // A quarter of the remainders gets through only once in 25 calls, which keeps those players'
    // talent steadier.
    if (player.personal_number_b % 4 == 3 && random_1_to_n(25) != 1) return;
    const int32_t randomness = context.world != nullptr ? context.world->talent_change_randomness : 100;
    const int32_t age = player.age;
    const LEAGUE* league = context.league;
    // Falls from 88 for a newcomer to 28 at experience 3, then stays at 8, so veterans change far
    // less.
    auto experience_factor = [&]() { return player.experience < 4 ? 88 - 20 * player.experience : 8; };

    if (context.pitching_focus) {
        int32_t f = experience_factor();
        const int32_t r = random_1_to_n(1000);
        // 559 of 1000 draws go to a drop and the rest to a raise; each still has to pass its own
        // chance.
        if (r < 560) {
            int32_t base = age < 24 ? 1200 : 2000;
            if (age >= 30) base *= 2;
            // Gives 3600 under 24, 6000 up to 29 and 12000 from 30, then ten times that for a
            // player over 23 who stands more than 10% above his reference.
            int32_t v = 3 * base;
            const int32_t ref = reference_value(league, player.get_position_or_role());
            if (ref != 0 && age > 23 && player.values.overall_value > ref * 1.1) v *= 10;
            if (f >= 1 && random_chance_scaled(f, v, randomness)) {
                const bool big = random_1_to_n(5) == 1 && age < 27;
                // With both focuses set, lower_talent picks the side again, so a roll made for
                // pitching can lower batting.
                lower_talent(context, big, false);
                if (random_1_to_n(3) == 1) redraw_a_and_b(player);
            }
        } else {
            int32_t v = age >= 29 ? 6000 : 2000;
            const int32_t velocity = player.ratings.true_ratings.pitching_ratings_misc.velocity;
            // Hard throwers get a larger share: 8 more at velocity 13 and 12 more at 15.
            if (velocity >= 13) f += 2 * velocity - 18;
            const int32_t ref = reference_value(league, POSITION_PITCHER);
            // The spread moves v between 0.3 and 3 times its base, so 2000 becomes 600 to 6000 by
            // how his talent compares with the pitcher reference.
            if (ref != 0) v = round_to_int(raise_spread(player.values.pitching_value_talent, ref) * v);
            if (f >= 1 && random_chance_scaled(f, v, randomness)) {
                const bool big = random_1_to_n(3) == 1 && age < 27;
                raise_talent(context, big);
                if (random_1_to_n(3) == 1) redraw_a_and_b(player);
            }
        }
    }
    // A separate roll, not an alternative: a player with both focuses can change twice in one
    // call.
    if (context.batting_focus) {
        const int32_t f = experience_factor();
        const int32_t r = random_1_to_n(1000);
        if (r < 600) {
            int32_t base = age < 25 ? 1800 : 3000;
            if (age >= 30) {
                base *= 15;
            } else if (age >= 27) {
                base *= 5;
            }
            // Gives 3240 under 25, 5400 at 25 and 26, 27000 from 27 to 29 and 81000 from 30.
            int32_t v = round_to_int(1.8 * base);
            const int32_t ref = reference_value(league, player.get_position_or_role());
            if (ref != 0 && age > 23 && player.values.overall_value > ref * 1.1) v *= 10;
            if (f >= 1 && random_chance_scaled(f, v, randomness)) {
                const bool big = random_1_to_n(5) == 1 && age < 27;
                lower_talent(context, big, false);
                if (random_1_to_n(10) == 1) redraw_a_and_b(player);
            }
        } else {
            int32_t v = age >= 31 ? 9000 : 3000;
            // A designated hitter is measured against first basemen here, while the drop above
            // uses his own position code.
            const int32_t position = player.position == POSITION_DESIGNATED_HITTER
                                         ? static_cast<int32_t>(POSITION_FIRST_BASE)
                                         : player.position;
            const int32_t ref = reference_value(league, position);
            if (ref != 0) v = round_to_int(raise_spread(player.values.talent_value, ref) * v);
            // Raises get 1.4 times the experience share: 88 becomes 123 and 8 becomes 11.
            const int32_t boosted = round_to_int(1.4 * f);
            if (boosted >= 1 && random_chance_scaled(boosted, v, randomness)) {
                const bool big = random_1_to_n(3) == 1 && age < 27;
                raise_talent(context, big);
                if (random_1_to_n(10) == 1) redraw_a_and_b(player);
            }
        }
    }
}
