// The weekly growth of young players toward their talent targets, and the prime years in which the ratings
// wander around the talent.
#include <algorithm>

#include "development/development_steps.h"
#include "development/player_development.h"
#include "model/player/player.h"
#include "model/world/world.h"
#include "mytools/enum_codes.h"
#include "mytools/number_helpers.h"
#include "mytools/random_draws.h"

namespace {

// The range of a growth draw before the rating's own multipliers: the base
// by season state and age, the development rate, the floor, coaching and
// performance.
int32_t growth_range(const PLAYER_DEVELOPMENT_CONTEXT& context, int32_t base) {
    const int32_t rate = context.development_rate;
    int32_t x = base - 300 * rate;
    if (rate > 7) x -= 200 * (rate - 7);
    x = std::max(x, 2000);
    return x - 3 * context.coaching - 50 * context.performance;
}

int32_t season_base(const PLAYER_DEVELOPMENT_CONTEXT& context, int32_t in_season, int32_t grown,
                    int32_t young) {
    if (context.in_season) return in_season;
    return context.player->age >= 20 ? grown : young;
}

// The step of a growth: round(cap / 20), then kept, or one larger or
// smaller on a coin. eye_doubling lets the eye step double first.
int32_t growth_step(int32_t cap, bool eye_doubling) {
    int32_t s = round_to_int(cap / 20.0);
    if (eye_doubling && random_1_to_n(3) == 1) s *= 2;
    if (s < 1) return 1;
    if (random_percent_chance(50)) return random_coin_flip() ? s + 1 : s - 1;
    return s;
}

// The most a split may grow to: its share of the cap on the overall scale. The overall value blends the
// two splits, so a split that stands above the overall one (a left-handed hitter's side against
// right-handers) may pass the cap and one below it stops short of it, and the overall value reaches the
// cap whichever side is the stronger.
int32_t split_cap(int32_t split, int32_t cur, int32_t cap, int32_t maximum) {
    if (cur <= 0 || split <= 0) return cap;
    return std::min(maximum, round_to_int(static_cast<double>(cap) * split / cur));
}

// One growth or shrink of a split pair; true when it changed.
template <typename T>
bool grow_pair(T& vsl, T& vsr, int32_t cur, int32_t target, int32_t maximum, int32_t range, int32_t threshold,
               bool boost, int32_t boost_limit, int32_t shrink_limit, int32_t performance, bool eye_rule,
               int32_t age) {
    const int32_t cap = std::min(maximum, target + 5);
    if (cur < cap) {
        const int32_t s = growth_step(cap, eye_rule && age > 23 && cur + 2 * round_to_int(cap / 20.0) < cap);
        const int32_t d = random_1_to_n(range);
        const bool grows = d < threshold || (boost && cur < boost_limit && random_coin_flip());
        if (!grows) return false;
        vsl = static_cast<T>(std::min(split_cap(vsl, cur, cap, maximum), vsl + s));
        vsr = static_cast<T>(std::min(split_cap(vsr, cur, cap, maximum), vsr + s));
        return true;
    }
    if (cur > cap + 5 && performance < 1 && random_1_to_n(20000) < shrink_limit) {
        vsl = static_cast<T>(std::max(1, vsl - 2));
        vsr = static_cast<T>(std::max(1, vsr - 2));
        return true;
    }
    return false;
}

constexpr int32_t NO_BOOST_LIMIT = 100000;
constexpr int32_t BATTING_SHRINK_LIMIT = 4200;
constexpr int32_t PITCHING_SHRINK_LIMIT = 4000;

// The fielding gain g: R(2), replaced by 10 and by 50 on rare draws (both always made).
int32_t fielding_gain() {
    int32_t g = random_1_to_n(2);
    if (random_1_to_n(100) == 1) g = 10;
    if (random_1_to_n(1000) == 1) g = 50;
    return g;
}

void add_capped(uint8_t& rating, int32_t gain) {
    rating = static_cast<uint8_t>(std::min(255, rating + gain));
}

void grow_fielding(const PLAYER_DEVELOPMENT_CONTEXT& context) {
    if (random_1_to_n(10000) >= context.fielding_coaching + 100) return;
    PLAYER& player = *context.player;
    FIELDING_RATINGS& f = player.ratings.true_ratings.fielding_ratings;
    const int32_t position = player.position;
    if (position == POSITION_CATCHER) {
        int32_t i = random_1_to_n(2);
        add_capped(f.catcher_arm, i);
        if (random_1_to_n(100) == 1) i = 10;
        if (random_1_to_n(1000) == 1) i = 50;
        add_capped(f.catcher_ability, i);
    } else if (position >= POSITION_FIRST_BASE && position <= POSITION_SHORTSTOP) {
        add_capped(f.infield_arm, random_1_to_n(2));
        add_capped(f.infield_range, fielding_gain());
        add_capped(f.infield_error, fielding_gain());
        add_capped(f.turn_doubleplay, fielding_gain());
    } else if (position >= POSITION_LEFT_FIELD) {
        add_capped(f.outfield_arm, random_1_to_n(2));
        add_capped(f.outfield_range, fielding_gain());
        add_capped(f.outfield_error, fielding_gain());
    }
}

// The prime change of one rating as a delta (see fluctuate_*).
struct PRIME_RULE {
    int32_t lag_offset;  // the lag line lies this far below the reference
    int32_t erosion_range;
    int32_t erosion_focus;
    int32_t erosion_other;
};

bool lagging(const PLAYER_DEVELOPMENT_CONTEXT& context, int32_t cur, int32_t lag_line) {
    const int32_t age = context.player->age;
    return cur < lag_line && age > context.growth_end_age && age < context.decline_age && !context.amateur;
}

// The prime change of one rating: pulled down when above the reference,
// the rating's catch-up when it lags, otherwise its normal wander.
template <typename CATCH_UP, typename NORMAL>
int32_t prime_delta(const PLAYER_DEVELOPMENT_CONTEXT& context, int32_t cur, int32_t ref, int32_t lag_line,
                    CATCH_UP catch_up, NORMAL normal) {
    if (cur > ref + 5) return -1 - random_1_to_n(2);
    if (lagging(context, cur, lag_line)) return catch_up();
    return normal();
}

template <typename T>
bool apply_delta(T& vsl, T& vsr, int32_t delta) {
    if (delta == 0 || random_1_to_n(5000) >= 2000) return false;
    vsl = static_cast<T>(std::clamp(vsl + delta, 1, 255));
    vsr = static_cast<T>(std::clamp(vsr + delta, 1, 255));
    return true;
}

// The target loses e with R(n) below 4000 (not below 1).
template <typename T>
void erode(T& target, int32_t range, int32_t amount) {
    if (random_1_to_n(range) < 4000) target = static_cast<T>(std::max(1, target - amount));
}

void change_weight(PLAYER& player) {
    if (random_1_to_n(50) != 1) return;
    player.weight = static_cast<int16_t>(player.weight + (random_percent_chance(50) ? 2 : -2));
}

}  // namespace

int32_t batting_growth_threshold(double speed, int32_t age) {
    const int32_t t = round_to_int(speed * 570);
    return age <= 22 ? round_to_int(t * 1.5) : t;
}

int32_t strikeout_growth_threshold(int32_t t, int32_t age) {
    return age <= 22 ? round_to_int(t / 1.2) : round_to_int(t * 1.15);
}

// --- Growth ------------------------------------------------------------------------------------------

void develop_batting_growth(const PLAYER_DEVELOPMENT_CONTEXT& context, bool boost) {
    if (context.amateur && random_1_to_n(5) != 1) return;
    PLAYER& player = *context.player;
    const int32_t age = player.age;
    const int32_t t = batting_growth_threshold(world_speed(context, &WORLD::batter_development_speed), age);
    RATING_SET& set = player.ratings.true_ratings;
    BATTING_RATINGS& overall = set.batting_ratings_overall;
    BATTING_RATINGS& vsl = set.batting_ratings_vsl;
    BATTING_RATINGS& vsr = set.batting_ratings_vsr;
    const BATTING_RATINGS& target = player.ratings.initial_talent.batting;
    const int32_t perf = context.performance;
    bool changed = false;

    {
        const int32_t cur = overall.babip;
        int32_t x = growth_range(context, season_base(context, 9500, 29500, 44500));
        if (cur > 160) x *= 2;
        if (cur > 175) x *= 2;
        changed |= grow_pair(vsl.babip, vsr.babip, cur, target.babip, 255, x, t, boost, 180,
                             BATTING_SHRINK_LIMIT, perf, false, age);
    }
    {
        const int32_t cur = overall.gap;
        int32_t x = growth_range(context, season_base(context, 11000, 31000, 51000));
        if (cur > 150) x *= 2;
        if (cur > 175) x *= 3;
        changed |= grow_pair(vsl.gap, vsr.gap, cur, target.gap, 255, x, t, boost, 170, BATTING_SHRINK_LIMIT,
                             perf, false, age);
    }
    {
        const int32_t cur = overall.power;
        int32_t base = season_base(context, 10000, 30000, 50000);
        if (age <= 23 && player.personal_number_c % 11 != 1) base += 2500 * (24 - age);
        if (cur > 160) base *= 2;
        if (cur > 180) base *= 2;
        const int32_t x = growth_range(context, base);
        changed |= grow_pair(vsl.power, vsr.power, cur, target.power, 255, x, t, boost, 180,
                             BATTING_SHRINK_LIMIT, perf, false, age);
    }
    {
        const int32_t cur = overall.eye;
        const int32_t x = growth_range(context, season_base(context, 15000, 35000, 55000));
        changed |= grow_pair(vsl.eye, vsr.eye, cur, target.eye, 255, x, t, boost, NO_BOOST_LIMIT,
                             BATTING_SHRINK_LIMIT, perf, true, age);
    }
    {
        const int32_t cur = overall.strikeouts;
        const int32_t x = growth_range(context, season_base(context, 14000, 34000, 54000));
        const int32_t t_k = strikeout_growth_threshold(t, age);
        changed |= grow_pair(vsl.strikeouts, vsr.strikeouts, cur, target.strikeouts, 255, x, t_k, boost,
                             NO_BOOST_LIMIT, BATTING_SHRINK_LIMIT, perf, false, age);
    }
    if (changed) player.apply_split_ratios();
    grow_fielding(context);
}

void develop_pitching_growth(const PLAYER_DEVELOPMENT_CONTEXT& context, bool boost) {
    PLAYER& player = *context.player;
    const int32_t age = player.age;
    int32_t t = round_to_int(world_speed(context, &WORLD::pitcher_development_speed) * 550);
    if (context.amateur && random_1_to_n(5) != 1) return;
    if (age <= 22) t = round_to_int(t * 1.3);
    RATING_SET& set = player.ratings.true_ratings;
    PITCHING_RATINGS_MISC& misc = set.pitching_ratings_misc;
    const int32_t perf = context.performance;
    bool changed = false;

    if (age <= 20 && context.pitching_focus) {
        const int32_t m = random_1_to_n(500);
        if (m <= 25 - misc.velocity && misc.velocity < 19) {
            ++misc.velocity;
            player.weight = static_cast<int16_t>(player.weight + 5);
        }
    }

    const int32_t a = player.personal_number_a;
    const int32_t d_number = player.personal_number_d;
    PITCH_RATINGS& pitches = set.pitching_ratings_pitches;
    const PITCH_RATINGS& targets = player.ratings.initial_talent.pitches;
    for (const int32_t index : DEVELOPMENT_PITCH_ORDER) {
        uint8_t rating = pitches.get(index);
        if (rating == 0) continue;
        const bool change_pitch = is_change_pitch(index);
        int32_t base = season_base(context, 12000, 32000, 37000);
        if (change_pitch) {
            if (a % 4 == 1) {
                base += 10000;
            } else if (a % 5 == 1) {
                base += 25000;
            }
        }
        if (misc.ground_fly >= 66) base -= 1000;
        if (misc.velocity >= 18) base -= 1000;
        const int32_t x = growth_range(context, base);
        const int32_t threshold = change_pitch && d_number % 3 != 2 ? 2 * t : t;
        uint8_t unused = rating;
        if (grow_pair(rating, unused, rating, targets.get(index), 255, x, threshold, boost, NO_BOOST_LIMIT,
                      PITCHING_SHRINK_LIMIT, perf, false, age)) {
            pitches.set(index, rating);
            changed = true;
        }
    }

    PITCHING_RATINGS& overall = set.pitching_ratings_overall;
    PITCHING_RATINGS& vsl = set.pitching_ratings_vsl;
    PITCHING_RATINGS& vsr = set.pitching_ratings_vsr;
    const PITCHING_RATINGS& target = player.ratings.initial_talent.pitching;
    {
        const int32_t cur = overall.control;
        int32_t x = growth_range(context, season_base(context, 20000, 40000, 50000));
        if (cur > 150) x *= 2;
        if (cur > 175) x *= 2;
        changed |= grow_pair(vsl.control, vsr.control, cur, target.control, 200, x, t, boost, 180,
                             PITCHING_SHRINK_LIMIT, perf, false, age);
    }
    {
        const int32_t cur = overall.movement;
        int32_t x = growth_range(context, season_base(context, 10000, 30000, 50000));
        if (cur > 150) x += 20000;
        if (cur > 175) x += 20000;
        changed |= grow_pair(vsl.movement, vsr.movement, cur, target.movement, 250, x, t, boost, 170,
                             PITCHING_SHRINK_LIMIT, perf, false, age);
    }
    if (random_1_to_n(100) == 1 && misc.hold < 200)
        misc.hold = static_cast<uint8_t>(misc.hold + random_1_to_n(10));
    if (random_1_to_n(20) == 1) {
        if (random_percent_chance(50) && misc.ground_fly < 75) {
            misc.ground_fly = static_cast<uint8_t>(misc.ground_fly + random_1_to_n(2));
        } else if (misc.ground_fly > 35) {
            misc.ground_fly = static_cast<uint8_t>(misc.ground_fly - random_1_to_n(2));
        }
    }
    if (changed) player.apply_split_ratios();
}

// --- Prime years ----------------------------------------------------------------------------------------

void fluctuate_batting_prime(const PLAYER_DEVELOPMENT_CONTEXT& context) {
    PLAYER& player = *context.player;
    change_weight(player);
    const int32_t age = player.age;
    RATING_SET& set = player.ratings.true_ratings;
    const BATTING_RATINGS& overall = set.batting_ratings_overall;
    BATTING_RATINGS& vsl = set.batting_ratings_vsl;
    BATTING_RATINGS& vsr = set.batting_ratings_vsr;
    const BATTING_RATINGS& talent = set.batting_ratings_talent;
    BATTING_RATINGS& target = player.ratings.initial_talent.batting;
    const bool focus = context.batting_focus;
    const bool past_growth = age > context.growth_end_age;
    const bool poor_season = context.performance < 1;
    const int32_t a = player.personal_number_a, b = player.personal_number_b;
    const int32_t c = player.personal_number_c, d_number = player.personal_number_d;
    bool changed = false;

    auto catch_up = [&](int32_t one_in, int32_t amount) {
        const int32_t delta = random_1_to_n(one_in) == 1 ? amount : 0;
        return focus ? delta : 0;
    };
    auto erosion = [&](auto& target_rating, int32_t ref, int32_t cur, int32_t range, int32_t e_focus,
                       int32_t e_other) {
        if (ref > cur + 5 && past_growth && poor_season)
            erode(target_rating, range, focus ? e_focus : e_other);
    };

    {  // babip
        const int32_t cur = overall.babip, ref = talent.babip;
        const int32_t delta = prime_delta(
            context, cur, ref, ref - 10, [&] { return catch_up(20, 2); },
            [&] {
                int32_t d = random_1_to_n(5) - 3;
                if (random_1_to_n(30) == 1 && (age > 28 || c % 4 == 3)) --d;
                return d;
            });
        changed |= apply_delta(vsl.babip, vsr.babip, delta);
        erosion(target.babip, ref, cur, 30000, 1, 3);
    }
    {  // gap
        const int32_t cur = overall.gap, ref = talent.gap;
        const int32_t delta = prime_delta(
            context, cur, ref, ref - 10, [&] { return catch_up(20, 2); },
            [&] {
                int32_t d = random_1_to_n(3) - 2;
                if (age > 30 && a % 8 != 1 && cur > 150 - 10 * (c % 3) && random_1_to_n(20) <= age - 30) --d;
                return d;
            });
        changed |= apply_delta(vsl.gap, vsr.gap, delta);
        erosion(target.gap, ref, cur, 20000, 1, 3);
    }
    {  // power
        const int32_t cur = overall.power, ref = talent.power;
        const int32_t delta = prime_delta(
            context, cur, ref, ref - 10, [&] { return 0; },
            [&] {
                int32_t d = random_percent_chance(50) ? random_1_to_n(3) - 2 : 0;
                if (age > 32 && b % 8 != 1 && cur > 160 - 10 * (d_number % 3) && random_1_to_n(15) < age - 30)
                    --d;
                return d;
            });
        changed |= apply_delta(vsl.power, vsr.power, delta);
        erosion(target.power, ref, cur, 30000, 2, 4);
    }
    {  // eye
        const int32_t cur = overall.eye, ref = talent.eye;
        const int32_t delta = prime_delta(
            context, cur, ref, ref - 10, [&] { return catch_up(15, 1); },
            [&] {
                int32_t d = random_1_to_n(5) - 3;
                if (random_1_to_n(5) == 1) {
                    d = 1;
                } else if (d == 2 && random_percent_chance(50)) {
                    d = 1;
                }
                return d;
            });
        changed |= apply_delta(vsl.eye, vsr.eye, delta);
        erosion(target.eye, ref, cur, 40000, 2, 4);
        if (past_growth && random_1_to_n(70000) < 2000 && target.eye + 2 < 200) target.eye += 2;
    }
    {  // strikeouts
        const int32_t cur = overall.strikeouts, ref = talent.strikeouts;
        const int32_t delta = prime_delta(
            context, cur, ref, ref - 10, [&] { return catch_up(20, 2); },
            [&] { return random_1_to_n(3) - 2; });
        changed |= apply_delta(vsl.strikeouts, vsr.strikeouts, delta);
        erosion(target.strikeouts, ref, cur, 40000, 2, 4);
    }
    if (changed) player.apply_split_ratios();
}

void fluctuate_pitching_prime(const PLAYER_DEVELOPMENT_CONTEXT& context) {
    PLAYER& player = *context.player;
    change_weight(player);
    const int32_t age = player.age;
    RATING_SET& set = player.ratings.true_ratings;
    PITCHING_RATINGS_MISC& misc = set.pitching_ratings_misc;
    const bool focus = context.pitching_focus;
    const bool past_growth = age > context.growth_end_age;
    const bool poor_season = context.performance < 1;
    const int32_t a = player.personal_number_a, d = player.personal_number_d;
    bool changed = false;

    PITCH_RATINGS& pitches = set.pitching_ratings_pitches;
    PITCH_RATINGS& targets = player.ratings.initial_talent.pitches;
    for (const int32_t index : DEVELOPMENT_PITCH_ORDER) {
        uint8_t rating = pitches.get(index);
        if (rating == 0) continue;
        const int32_t ref = targets.get(index);
        const int32_t delta = prime_delta(
            context, rating, ref, ref - 15,
            [&] {
                int32_t d = random_1_to_n(20) == 1 ? 2 : 0;
                if (d != 0 && is_change_pitch(index)) {
                    if (a % 4 == 1) {
                        d = 2 - random_1_to_n(2);
                    } else if (a % 5 == 1) {
                        d = 0;
                    }
                }
                return focus ? d : 0;
            },
            [&] {
                const int32_t d = random_1_to_n(3) - 2;
                return random_1_to_n(30) == 1 ? -1 : d;
            });
        uint8_t unused = rating;
        if (apply_delta(rating, unused, delta)) {
            pitches.set(index, rating);
            changed = true;
        }
        if (ref > rating + 5 && past_growth && poor_season) {
            uint8_t eroded = static_cast<uint8_t>(ref);
            erode(eroded, 20000, focus ? 1 : 3);
            targets.set(index, eroded);
        }
    }

    if (misc.velocity > 12 && age > 34 && random_1_to_n(150) < misc.velocity - 10) --misc.velocity;

    const PITCHING_RATINGS& overall = set.pitching_ratings_overall;
    PITCHING_RATINGS& vsl = set.pitching_ratings_vsl;
    PITCHING_RATINGS& vsr = set.pitching_ratings_vsr;
    const PITCHING_RATINGS& talent = set.pitching_ratings_talent;
    PITCHING_RATINGS& target = player.ratings.initial_talent.pitching;
    {  // control
        const int32_t cur = overall.control, ref = talent.control;
        const int32_t delta = prime_delta(
            context, cur, ref, ref, [&] { return random_1_to_n(15) == 1 && focus ? 2 : 0; },
            [&] {
                const int32_t d = random_1_to_n(5) - 3;
                return random_1_to_n(10) == 1 ? 1 : d;
            });
        changed |= apply_delta(vsl.control, vsr.control, delta);
        if (ref > cur + 5 && past_growth) {
            erode(target.control, 5000, focus ? 2 : 4);
        } else if (random_1_to_n(5000) < 200 && d % 10 < 6 && target.control < 180) {
            ++target.control;
            if (vsl.control < 180) ++vsl.control;
            if (vsr.control < 180) ++vsr.control;
        }
    }
    {  // movement
        const int32_t cur = overall.movement, ref = talent.movement;
        const int32_t delta = prime_delta(
            context, cur, ref, ref - 15, [&] { return random_1_to_n(20) == 1 && focus ? 2 : 0; },
            [&] {
                const int32_t d = random_percent_chance(50) ? random_1_to_n(3) - 2 : 0;
                return random_1_to_n(20) == 1 ? -1 : d;
            });
        changed |= apply_delta(vsl.movement, vsr.movement, delta);
        if (ref > cur + 5 && past_growth && poor_season) erode(target.movement, 15000, focus ? 1 : 3);
    }
    if (focus) {
        if (random_1_to_n(20) == 1) {
            if (random_percent_chance(50)) {
                if (misc.ground_fly < 75)
                    misc.ground_fly = static_cast<uint8_t>(misc.ground_fly + random_1_to_n(2));
            } else if (misc.ground_fly > 35) {
                misc.ground_fly = static_cast<uint8_t>(misc.ground_fly - random_1_to_n(2));
            }
        }
        if (random_1_to_n(20) == 1) {
            if (random_percent_chance(50)) {
                if (misc.stamina < 198) misc.stamina = static_cast<uint8_t>(misc.stamina + random_1_to_n(2));
            } else if (misc.stamina > 2) {
                misc.stamina = static_cast<uint8_t>(misc.stamina - random_1_to_n(2));
            }
        }
    }
    if (changed) player.apply_split_ratios();
}

double world_speed(const PLAYER_DEVELOPMENT_CONTEXT& context, double WORLD::*speed) {
    return context.world != nullptr ? context.world->*speed : 1.0;
}
