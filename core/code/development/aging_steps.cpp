// The weekly aging of veterans (batting, pitching, fielding and running), and the talent drift and minor
// ratings that every player's step ends with.
#include <algorithm>

#include "development/development_steps.h"
#include "development/player_development.h"
#include "model/league/league.h"
#include "model/player/pitch_repertoire.h"
#include "model/player/player.h"
#include "model/stats/statistics_lines.h"
#include "model/world/world.h"
#include "mytools/enum_codes.h"
#include "mytools/number_helpers.h"
#include "mytools/random_draws.h"

namespace {

// The usual step adjustment: below 2 it becomes 2, else kept, or one
// larger or smaller on a coin.
int32_t usual_adjustment(int32_t s) {
    // The floor comes back at once and is not shaken, while a larger step moves by one half of the
    // time. A step of 2 can therefore end as 1, 2 or 3, but a step of 0 or 1 becomes exactly 2.
    if (s < 2) return 2;
    if (random_percent_chance(50)) return random_coin_flip() ? s + 1 : s - 1;
    return s;
}

// Years are counted from the decline age in the context, so a player at or before it passes zero
// or a negative number and aged_step hands s back unchanged.
int32_t age_factor(const PLAYER_DEVELOPMENT_CONTEXT& context, int32_t s, int32_t k) {
    return aged_step(s, context.player->age - context.decline_age, k);
}

// The common range term.
int32_t range_term(const PLAYER_DEVELOPMENT_CONTEXT& context, bool with_doctor) {
    // Callers multiply this by 5 and add a base to get the size of a die that must roll under a
    // threshold, so a larger sum means a rarer loss. Coaching, performance and the doctor protect
    // the player; an aging rate of 10 takes 600 off here and 3000 off the die.
    return context.coaching + 10 * context.performance + (with_doctor ? 2 * context.doctor : 0) -
           60 * context.aging_rate;
}

// Lowers both splits by the same step and leaves the overall rating alone, which is why callers
// collect the constant true result in a flag and call apply_split_ratios afterwards.
template <typename T>
bool lose(T& vsl, T& vsr, int32_t s) {
    // The subtraction is done in int, so 3 - 5 gives -2 and is lifted to 1 before the cast; cast
    // first, it would wrap round in a small unsigned type.
    vsl = static_cast<T>(std::max(1, vsl - s));
    vsr = static_cast<T>(std::max(1, vsr - s));
    return true;
}

void lose_fielding(uint8_t& rating, int32_t s) { rating = static_cast<uint8_t>(std::max(1, rating - s)); }

void decline_fielding(const PLAYER_DEVELOPMENT_CONTEXT& context) {
    // The chance is (999 - coaching) in 5000: fielding coaching of 100 lets rolls of 1 to 899
    // through, about 18 percent, and coaching of 999 or more stops the decline altogether.
    if (random_1_to_n(5000) >= 1000 - context.fielding_coaching) return;
    PLAYER& player = *context.player;
    FIELDING_RATINGS& f = player.ratings.true_ratings.fielding_ratings;
    const int32_t position = player.position;
    if (position == POSITION_CATCHER) {
        // One roll serves both catcher ratings, so they fall together; the infield and outfield
        // ratings below each roll their own loss of 1 to 5.
        const int32_t s = random_1_to_n(5);
        lose_fielding(f.catcher_arm, s);
        lose_fielding(f.catcher_ability, s);
    } else if (position >= POSITION_FIRST_BASE && position <= POSITION_SHORTSTOP) {
        lose_fielding(f.infield_arm, random_1_to_n(5));
        lose_fielding(f.infield_range, random_1_to_n(5));
        lose_fielding(f.infield_error, random_1_to_n(5));
        lose_fielding(f.turn_doubleplay, random_1_to_n(5));
    } else if (position >= POSITION_LEFT_FIELD) {
        lose_fielding(f.outfield_arm, random_1_to_n(5));
        lose_fielding(f.outfield_range, random_1_to_n(5));
        lose_fielding(f.outfield_error, random_1_to_n(5));
    }
}

// One talent point toward the target; work ethic speeds the way.
template <typename T>
void drift_toward(T& talent, T target, int32_t work_ethic) {
    // Work ethic slows a fall and hastens a rise. At 100 a talent above its target drops with 350
    // chances in 400 and one below it climbs with 250 in 400. A step down cannot pass the target,
    // so the second test cannot undo the first, and a talent on its target makes no roll.
    if (talent > target && random_1_to_n(400) <= 400 - work_ethic / 2) --talent;
    if (talent < target && random_1_to_n(400) <= 200 + work_ethic / 2) ++talent;
}

void drift_once(const PLAYER_DEVELOPMENT_CONTEXT& context) {
    PLAYER& player = *context.player;
    RATING_SET& set = player.ratings.true_ratings;
    PITCHING_RATINGS_MISC& misc = set.pitching_ratings_misc;
    // A nonzero after-injury value is a rating held back until the player is healthy. It replaces
    // the current one and is then cleared, so the restore happens once and later aging is not
    // overwritten.
    if (player.injury_is_injured == 0) {
        if (misc.stamina_after_injury != 0) {
            misc.stamina = misc.stamina_after_injury;
            misc.stamina_after_injury = 0;
        }
        if (misc.velocity_after_injury != 0) {
            misc.velocity = misc.velocity_after_injury;
            misc.velocity_after_injury = 0;
        }
    }
    const int32_t w = player.personality_work_ethic;
    const INITIAL_TALENT& targets = player.ratings.initial_talent;
    for (const int32_t index : DRIFT_PITCH_ORDER) {
        // Pitches are reached by index through get and set, so the talent is copied out, drifted
        // and written back; drifting the copy alone would change nothing.
        uint8_t talent = set.pitching_ratings_pitches_talent.get(index);
        drift_toward(talent, targets.pitches.get(index), w);
        set.pitching_ratings_pitches_talent.set(index, talent);
    }
    // Of the pitching talents only control and movement drift directly; stuff is left to the blend
    // that ends the weekly step.
    drift_toward(set.pitching_ratings_talent.control, targets.pitching.control, w);
    drift_toward(set.pitching_ratings_talent.movement, targets.pitching.movement, w);
    BATTING_RATINGS& talent = set.batting_ratings_talent;
    drift_toward(talent.babip, targets.batting.babip, w);
    drift_toward(talent.gap, targets.batting.gap, w);
    drift_toward(talent.power, targets.batting.power, w);
    drift_toward(talent.eye, targets.batting.eye, w);
    drift_toward(talent.strikeouts, targets.batting.strikeouts, w);
}

// A reliever past 27 gives up a weak extra pitch he never needs.
void drop_weak_extra_pitch(const PLAYER_DEVELOPMENT_CONTEXT& context) {
    PLAYER& player = *context.player;
    // The one-in-a-hundred roll stands last, so it is made only for a player over 27 with a top
    // league and more than two pitch types. The type count keeps a reliever from being cut below
    // two.
    if (player.age <= 27 || context.top_league == nullptr || count_pitch_types(player.ratings, false) <= 2 ||
        random_1_to_n(100) != 1) {
        return;
    }
    constexpr int32_t search_order[8] = {
        PITCH_INDEX_CHANGEUP,      PITCH_INDEX_SCREWBALL, PITCH_INDEX_FORKBALL,  PITCH_INDEX_CIRCLE_CHANGE,
        PITCH_INDEX_KNUCKLE_CURVE, PITCH_INDEX_SLIDER,    PITCH_INDEX_CURVEBALL, PITCH_INDEX_SPLITTER};
    // The bar is a seventh of the league's average stuff: an average of 105 makes ratings under 15
    // weak. With no league the bar is 0 and nothing falls under it.
    const int32_t weak = context.league != nullptr ? context.league->avg_rating_stuff / 7 : 0;
    RATING_SET& set = player.ratings.true_ratings;
    int32_t found = -1;
    // The first pitch in the search order that is under the bar is taken, even if a later one is
    // rated lower.
    for (const int32_t index : search_order) {
        if (set.pitching_ratings_pitches.get(index) < weak) {
            found = index;
            break;
        }
    }
    if (found < 0 || player.role == PITCHER_ROLE_STARTER) return;
    PITCHING_STATS& total = player.pitching_stats();
    // The totals behind pitching_stats() are cleared and rebuilt from the season lines, so
    // whatever they held before is lost even when no pitch is dropped in the end.
    total = PITCHING_STATS();
    const int32_t year = context.world != nullptr ? context.world->current_date.year : 0;
    for (int32_t i = 0; i < player.lists().season_pitching_lines.get_count(); ++i) {
        const auto* line = player.lists().season_pitching_lines.get_as<BASIC_PITCHING_STATS>(i);
        // Lines with a split id above the overall one are passed over, since adding them to the
        // overall line would count the same games twice. A year of 0, used when there is no world,
        // lets lines of every year in.
        if (line == nullptr || (year != 0 && line->year != year) || line->split_id > STATS_SPLIT_OVERALL)
            continue;
        PLAYER::accumulate_basic_pitching(*line, total);
    }
    // Only a pure reliever qualifies: at least 11 games and not a single start in the lines just
    // added up.
    if (total.g > 10 && total.gs == 0) {
        set.pitching_ratings_pitches.set(found, 0);
        set.pitching_ratings_pitches_talent.set(found, 0);
        // The drift target has to go to 0 along with the talent, or drift_toward would bring the
        // dropped pitch's talent back point by point.
        player.ratings.initial_talent.pitches.set(found, 0);
    }
}

template <typename T>
void wander(T& rating, int32_t delta, int32_t range, int32_t limit) {
    // The roll succeeds with (limit - 1) chances in range, so a limit of 500 on a range of 5000 is
    // just under 10 percent. The clamp works on the int sum, so 255 + 1 stays 255 and a rating
    // cannot wrap to 0.
    if (random_1_to_n(range) < limit) rating = static_cast<T>(std::clamp(rating + delta, 1, 255));
}

// One of the four rare tweaks: the overall element one step, the splits follow.
void tweak(uint8_t& overall, uint8_t& vsl, uint8_t& vsr, int32_t low, int32_t high) {
    // The direction is chosen before the bounds are checked, so a rating at its bound simply stays
    // put half of the time.
    if (random_percent_chance(50)) {
        if (overall > low) --overall;
    } else if (overall < high) {
        ++overall;
    }
    // The splits are overwritten even when the overall element did not move, which wipes out any
    // difference they had.
    vsl = overall;
    vsr = overall;
}

}  // namespace

int32_t aged_step(int32_t s, int32_t years_past_decline, int32_t k) {
    // A k of 0 switches age scaling off and also keeps the division below from dividing by zero.
    if (k <= 0 || years_past_decline <= 0) return s;
    // k is the number of years past decline that doubles the step. With k = 10 a step of 4 grows
    // to 6 after five years and to 8 after ten.
    return round_to_int((static_cast<double>(years_past_decline) / k + 1) * s);
}

// --- Aging ----------------------------------------------------------------------------------------

void age_batting(const PLAYER_DEVELOPMENT_CONTEXT& context) {
    PLAYER& player = *context.player;
    // The threshold that the dice below must roll under: a speed of 1 gives 800, so a die of 35000
    // succeeds with 799 chances, about 2.3 percent.
    const int32_t t = round_to_int(world_speed(context, &WORLD::batter_aging_speed) * 800);
    const int32_t age = player.age;
    // The sum changes only with age as long as the personal numbers stay fixed, so about one year
    // of age in 17 passes with no batting loss. The return also skips the fielding decline at the
    // end.
    if ((player.personal_number_d + player.personal_number_c + age) % 17 == 1) return;
    RATING_SET& set = player.ratings.true_ratings;
    const BATTING_RATINGS& overall = set.batting_ratings_overall;
    BATTING_RATINGS& vsl = set.batting_ratings_vsl;
    BATTING_RATINGS& vsr = set.batting_ratings_vsr;
    const int32_t q = range_term(context, true);
    const bool in_season = context.in_season;
    bool changed = false;

    // Sizes the step from the overall rating and takes it from the splits. A power of 100 gives
    // 100 / 20 = 5, doubled to 10 at ten years past decline with k = 10, then 9 to 11 after the
    // adjustment. The adjustment makes its rolls even when the loss itself fails.
    auto age_rating = [&](auto& left, auto& right, int32_t cur, int32_t base_in, int32_t base_out,
                          int32_t divisor, int32_t k) {
        if (cur <= 2) return;
        const int32_t x = 5 * q + (in_season ? base_in : base_out);
        const int32_t s =
            usual_adjustment(age_factor(context, round_to_int(static_cast<double>(cur) / divisor), k));
        if (random_1_to_n(x) < t) changed |= lose(left, right, s);
    };
    // The smaller in-season base makes a loss likelier during the season. Gap passes k = 0, so its
    // step does not grow with age, and babip with a divisor of 40 falls in steps half as large as
    // the others.
    age_rating(vsl.babip, vsr.babip, overall.babip, 35000, 40000, 40, 20);
    age_rating(vsl.gap, vsr.gap, overall.gap, 16000, 21000, 20, 0);
    age_rating(vsl.power, vsr.power, overall.power, 9000, 16500, 20, 10);
    {
        const int32_t cur = overall.eye;
        const int32_t intelligence = player.personality_intelligence;
        // The personal number fixes a bar of 0 to 199 for each player: below it the eye declines,
        // otherwise it can still grow with age. An intelligence of 200 or more clears every bar.
        if (intelligence < player.personal_number_d % 200) {
            if (cur > 20) {
                const int32_t x = 5 * range_term(context, false) + (in_season ? 12000 : 19500);
                const int32_t s = std::max(2, age_factor(context, round_to_int(cur / 20.0), 10));
                if (random_1_to_n(x) < t) changed |= lose(vsl.eye, vsr.eye, s);
            }
        } else if (cur < 200 && in_season) {
            // Intelligence makes a gain likelier and a high eye makes it rarer. Intelligence 100
            // gives a die of 18000, which becomes 36000 above an eye of 130 and 72000 above 160.
            int32_t h = 20000 - 20 * intelligence;
            if (cur > 130) h *= 2;
            if (cur > 160) h *= 2;
            // Half of the time the change is 2. Otherwise it is 3 or 1, except for players whose
            // number leaves 1 when divided by 3: they get 1 or -1, so this branch can also cost a
            // point.
            int32_t g = 2;
            if (random_coin_flip()) {
                const bool higher = random_coin_flip();
                if (player.personal_number_d % 3 == 1) {
                    g = higher ? 1 : -1;
                } else {
                    g = higher ? 3 : 1;
                }
            }
            if (random_1_to_n(h) < t) {
                vsl.eye = static_cast<uint8_t>(std::clamp(vsl.eye + g, 1, 200));
                vsr.eye = static_cast<uint8_t>(std::clamp(vsr.eye + g, 1, 200));
                changed = true;
            }
        }
    }
    age_rating(vsl.strikeouts, vsr.strikeouts, overall.strikeouts, 9000, 14000, 20, 10);
    // The ratings above were all read from the overall set before this call, so one loss does not
    // affect the size of another in the same step.
    if (changed) player.apply_split_ratios();
    decline_fielding(context);
}

void age_pitching(const PLAYER_DEVELOPMENT_CONTEXT& context) {
    PLAYER& player = *context.player;
    const int32_t t = round_to_int(world_speed(context, &WORLD::pitcher_aging_speed) * 1000);
    const int32_t age = player.age;
    // The same yearly pause as in batting but with 19, so a player's batting and pitching pauses
    // generally fall in different years.
    if ((player.personal_number_d + age + player.personal_number_c) % 19 == 1) return;
    RATING_SET& set = player.ratings.true_ratings;
    PITCHING_RATINGS_MISC& misc = set.pitching_ratings_misc;
    const int32_t q = range_term(context, true);
    const bool in_season = context.in_season;
    const LEAGUE* league = context.league;
    bool changed = false;

    PITCH_RATINGS& pitches = set.pitching_ratings_pitches;
    // A pitcher already under a third of the league's average stuff has his pitch loss set to 0,
    // which stops a collapse. The roll is still made, so his stamina can go on falling.
    const bool weak_stuff =
        league != nullptr && set.pitching_ratings_overall.stuff < league->avg_rating_stuff / 3;
    for (const int32_t index : DEVELOPMENT_PITCH_ORDER) {
        const int32_t rating = pitches.get(index);
        // Pitches rated 0 to 2 are left alone; without this the floor of 1 below would turn a
        // pitch rated 0 into one rated 1.
        if (rating < 3) continue;
        const int32_t x = 5 * q + (in_season ? 9000 : 14000);
        int32_t s = usual_adjustment(round_to_int(rating / 22.0));
        if (weak_stuff) s = 0;
        if (random_1_to_n(x) < t) {
            // Stamina is tested again for each pitch that declines, so it can drop several times
            // in one step. Work ethic 100 and stamina 60 give 59 chances in 1500, and as it must
            // be above 30 it cannot go below 29.
            if (random_1_to_n(10 * player.personality_work_ethic + 500) < misc.stamina && misc.stamina > 30)
                misc.stamina = static_cast<uint8_t>(misc.stamina - 2);
            pitches.set(index, static_cast<uint8_t>(std::max(1, rating - s)));
            changed = true;
        }
    }

    // This roll ignores the aging speed. Velocity 15 at three years past decline must roll under
    // 13, a 12 percent chance, and each further year lowers that by one point.
    if (random_1_to_n(100) < misc.velocity - (age - context.decline_age) + 1 && misc.velocity > 5)
        --misc.velocity;

    PITCHING_RATINGS& vsl = set.pitching_ratings_vsl;
    PITCHING_RATINGS& vsr = set.pitching_ratings_vsr;
    {
        PITCHING_RATINGS& talent = set.pitching_ratings_talent;
        const int32_t tc = talent.control;
        const int32_t cur = set.pitching_ratings_overall.control;
        // Decline applies to four in ten values of the personal number's last digit, and to anyone
        // within 5 points of his control talent. The rest are well short of their talent and may
        // still improve.
        if (player.personal_number_d % 10 >= 6 || cur > tc - 5) {
            if (cur > 2) {
                // The base of 5000 can be reached only through the personal number, since the
                // other way in needs control near the talent. It makes these pitchers lose control
                // most readily.
                const int32_t base = cur < tc - 10 ? 5000 : (in_season ? 10000 : 20000);
                const int32_t x = 5 * range_term(context, false) + base;
                const int32_t s = usual_adjustment(round_to_int(cur / 20.0));
                if (random_1_to_n(x) < t) changed |= lose(vsl.control, vsr.control, s);
            }
        } else if (cur > 2 && random_1_to_n(5 * context.coaching + (in_season ? 35000 : 85000)) < t) {
            vsl.control = static_cast<uint8_t>(std::min(vsl.control + 2, 180));
            vsr.control = static_cast<uint8_t>(std::min(vsr.control + 2, 180));
            // Talent rises with the splits so the pitcher keeps his room to grow, although
            // drift_once pulls it back toward its initial target over the following weeks.
            talent.control = static_cast<uint8_t>(std::min(talent.control + 2, 180));
            changed = true;
        }
    }
    {
        const int32_t cur = set.pitching_ratings_overall.movement;
        if (cur > 2) {
            const int32_t x = 5 * q + (in_season ? 9000 : 14000);
            int32_t s = round_to_int(cur / 20.0);
            if (random_percent_chance(50)) s /= 2;
            if (s < 2) {
                s = 2;
            } else if (random_percent_chance(50)) {
                s += random_percent_chance(50) ? 1 : -1;
            }
            // This comes after the floor of 2 and divides as integers, so for a pitcher with very
            // poor movement a step of 2 becomes 0 and a step of 6 becomes 2.
            if (league != nullptr && cur < league->avg_rating_movement / 2 && random_1_to_n(3) != 1) s /= 3;
            if (random_1_to_n(x) < t) changed |= lose(vsl.movement, vsr.movement, s);
        }
    }
    if (random_1_to_n(15) == 1) {
        // When an upward move fails its limit or its one-in-five veto, control falls through to
        // the downward branch, so the value leans downward. Steps of 2 can pass the limits by one,
        // to 76 or 34.
        if (random_percent_chance(50) && misc.ground_fly < 75 && random_1_to_n(5) != 1) {
            misc.ground_fly = static_cast<uint8_t>(misc.ground_fly + random_1_to_n(2));
        } else if (misc.ground_fly > 35) {
            misc.ground_fly = static_cast<uint8_t>(misc.ground_fly - random_1_to_n(2));
        }
    }
    if (changed) player.apply_split_ratios();
}

void age_running(const PLAYER_DEVELOPMENT_CONTEXT& context, bool boost) {
    PLAYER& player = *context.player;
    RATING_SET& set = player.ratings.true_ratings;
    uint8_t& speed = set.running_ratings.speed;
    const int32_t t = round_to_int(world_speed(context, &WORLD::batter_aging_speed) * 600);
    if (speed <= 2) return;
    // One group of players has a fixed die of 25000 whatever their speed. For the others speed
    // itself is a risk: with an aging rate of 0, speed 100 gives 13000 and speed 40 gives 16000.
    const int32_t x =
        player.personal_number_e % 8 == 1 ? 25000 : 18000 - 200 * context.aging_rate - 50 * speed;
    int32_t s = round_to_int(speed / 40.0);
    if (s < 1) {
        s = 1;
    } else if (random_percent_chance(50)) {
        s += random_coin_flip() ? 1 : -1;
    }
    // The boost is a second chance: its coin is tossed only when the normal roll has failed, and
    // it raises the chance of a loss to just over one half.
    if (!(random_1_to_n(x) < t || (boost && random_coin_flip()))) return;
    speed = static_cast<uint8_t>(std::max(1, speed - s));
    const int32_t m = s + (random_percent_chance(50) ? 1 : 0);
    // Lost speed also costs range from five years before the decline age, in the outfield and the
    // infield alike, whatever position he plays.
    if (player.age >= context.decline_age - 5) {
        FIELDING_RATINGS& f = set.fielding_ratings;
        lose_fielding(f.outfield_range, m);
        lose_fielding(f.infield_range, m);
    }
}

// --- Talent drift and minor ratings ------------------------------------------------------------------

void drift_talent_and_minor_ratings(const PLAYER_DEVELOPMENT_CONTEXT& context) {
    PLAYER& player = *context.player;
    const int32_t out_of_season = context.in_season ? 0 : 1;
    for (int32_t passes = 0;; ++passes) {
        // The limit is drawn afresh on each test. In season it is 1 or 2, giving one pass or, half
        // of the time, two; out of season it is 0 or 1, giving one pass or none.
        if (passes >= random_1_to_n(2) - out_of_season) break;
        drift_once(context);
    }
    drop_weak_extra_pitch(context);

    RATING_SET& set = player.ratings.true_ratings;
    const int32_t age = player.age;
    RUNNING_RATINGS& running = set.running_ratings;
    BATTING_RATINGS_MISC& bunting = set.batting_ratings_misc;
    {
        const int32_t delta = random_1_to_n(3) - 2;
        // From 35 on speed no longer wanders in either direction and is left to age_running, while
        // bunting for a hit can still get worse but not better.
        if (delta != 0 && age < 35) wander(running.speed, delta, 5000, 500);
    }
    for (uint8_t* rating : {&running.stealing, &running.baserunning, &bunting.bunt}) {
        const int32_t delta = random_1_to_n(3) - 2;
        if (delta != 0) wander(*rating, delta, 5000, 500);
    }
    {
        const int32_t delta = random_1_to_n(3) - 2;
        if (delta != 0 && (age < 35 || delta < 0)) wander(bunting.bunt_for_hit, delta, 5000, 500);
    }

    PITCHING_RATINGS_MISC& misc = set.pitching_ratings_misc;
    if (context.pitching_focus) {
        const int32_t stamina_delta = random_1_to_n(5) - 3;
        // Stamina from 91 to 109 is shielded from downward moves here, though it can still rise
        // out of that band.
        if (stamina_delta != 0 && !(misc.stamina >= 91 && misc.stamina <= 109 && stamina_delta < 0))
            wander(misc.stamina, stamina_delta, 4000, 500);
        const int32_t hold_delta = random_1_to_n(3) - 2;
        if (hold_delta != 0) wander(misc.hold, hold_delta, 5000, 500);
        if (misc.ground_fly > 35 && misc.ground_fly < 65 && random_1_to_n(100) == 1)
            misc.ground_fly = static_cast<uint8_t>(misc.ground_fly + random_1_to_n(3) - 2);
    }
    BATTING_RATINGS& bat = set.batting_ratings_overall;
    PITCHING_RATINGS& pitch = set.pitching_ratings_overall;
    // The roll comes before the focus test, so it is made for every player, whether or not the
    // tweak can apply.
    if (random_1_to_n(500) == 1 && context.pitching_focus)
        tweak(bat.hp, set.batting_ratings_vsl.hp, set.batting_ratings_vsr.hp, 2, 10);
    if (random_1_to_n(500) == 1 && context.pitching_focus)
        tweak(pitch.hp, set.pitching_ratings_vsl.hp, set.pitching_ratings_vsr.hp, 2, 10);
    if (random_1_to_n(500) == 1 && context.pitching_focus)
        tweak(pitch.balk, set.pitching_ratings_vsl.balk, set.pitching_ratings_vsr.balk, 1, 6);
    if (random_1_to_n(500) == 1 && context.pitching_focus)
        tweak(pitch.wild_pitch, set.pitching_ratings_vsl.wild_pitch, set.pitching_ratings_vsr.wild_pitch, 2,
              6);
    if (random_1_to_n(400) == 1 && context.pitching_focus) {
        if (random_percent_chance(50)) {
            if (misc.ground_fly > 35) --misc.ground_fly;
        } else if (misc.ground_fly < 75) {
            ++misc.ground_fly;
        }
    }
    // The drifted potentials and pitches give the overall ratings and stuff a load of his record gives.
    player.blend_overall_ratings();
}
