// The stuff rule, the repertoire generator, pitch counts and averages, and the repertoire text.
#include "model/player/pitch_repertoire.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "mytools/enum_codes.h"
#include "mytools/number_helpers.h"

namespace {

// Builds a pitcher's repertoire and measures it as one stuff number. choose_pitch_repertoire picks
// pitches from the player's personal numbers, or keeps those he has, gives them shares and raises
// a common level until the stuff measured by compute_stuff_from_pitches is high enough. That
// measure sorts the pitches, boosts high ratings, mixes in velocity and weights them by place, and
// keeps recent results in a table per thread. Nothing here is random: the same player and
// arguments give the same repertoire. While pitches are being chosen, a rating of 1 is only a
// mark, which rate_pitches replaces.
constexpr int32_t LIST_SIZE = PITCH_KIND_COUNT;

// The order in which pitches enter the working list (kind codes).
constexpr int32_t list_order[LIST_SIZE] = {
    PITCH_TYPE_FASTBALL,  PITCH_TYPE_SLIDER,        PITCH_TYPE_CURVEBALL,     PITCH_TYPE_CHANGEUP,
    PITCH_TYPE_SINKER,    PITCH_TYPE_SPLITTER,      PITCH_TYPE_FORKBALL,      PITCH_TYPE_CUTTER,
    PITCH_TYPE_SCREWBALL, PITCH_TYPE_CIRCLE_CHANGE, PITCH_TYPE_KNUCKLE_CURVE, PITCH_TYPE_KNUCKLEBALL,
};

// The names of the repertoire text, in pitch order.
constexpr const char* repertoire_names[PITCH_KIND_COUNT] = {
    "fastball", "slider",   "curveball",   "screwball", "forkball",      "change up",
    "sinker",   "splitter", "knuckleball", "cutter",    "circle change", "knucklecurve",
};

// Kind codes start at 1 and the array at 0, hence the step of one here and in the set calls.
uint8_t pitch_of(const PITCH_RATINGS& pitches, int32_t kind) { return pitches.get(kind - 1); }

// The non-zero pitches of the array in list order; answers how many.
int32_t list_pitches(const PITCH_RATINGS& pitches, pitch_entry (&list)[LIST_SIZE]) {
    int32_t count = 0;
    // Resets the whole list, so no old share is left: assign_shares takes a share above 0 as
    // already given.
    for (pitch_entry& entry : list) entry = pitch_entry();
    for (int32_t kind : list_order) {
        const uint8_t rating = pitch_of(pitches, kind);
        if (rating == 0) continue;
        list[count].kind = kind;
        list[count].rating = rating;
        ++count;
    }
    return count;
}

// The first count entries by rating, the highest first, equal ratings as listed: the stable sort's order.
// An insertion sort, for the dozen entries at most that the player values sort many times a day, needs no
// buffer from the heap as the library's stable sort does.
void sort_by_rating(pitch_entry (&list)[LIST_SIZE], int32_t count) {
    for (int32_t i = 1; i < count; ++i) {
        const pitch_entry entry = list[i];
        int32_t at = i;
        // With flag 0 a negative answer means the first entry rates higher. Equal ratings give 0
        // and stop the shift, which keeps them in listed order; at > 0 is tested first, so
        // list[-1] is not read.
        for (; at > 0 && compare_value_entries(&entry, &list[at - 1], 0) < 0; --at) list[at] = list[at - 1];
        list[at] = entry;
    }
}

// A high rating counts for more: steps above 160, 180 and 200.
double boost_rating(double r) {
    // The pieces meet at their limits, so no rating step makes a jump: 180 gives 200 and 200 gives
    // 250 from either side. 210 becomes 210 + 25 + 50 = 285.
    if (r > 200) return r + (r - 200) * 2.5 + 50;
    if (r > 180) return r + (r - 180) * 1.5 + 20;
    if (r > 160) return r + (r - 160);
    return r;
}

// The boosted rating with the velocity G mixed in by pitch kind.
double mix_velocity(int32_t kind, double boosted, double g) {
    // The two parts add up to 1, so the result stays on the rating scale. A fastball boosted to
    // 100 with g 150 gives 40 + 90 = 130; a changeup ignores g.
    switch (kind) {
        case PITCH_TYPE_FASTBALL:
            return 0.4 * boosted + 0.6 * g;
        case PITCH_TYPE_SLIDER:
            return 0.7 * boosted + 0.3 * g;
        case PITCH_TYPE_SINKER:
        case PITCH_TYPE_CUTTER:
            return 0.5 * boosted + 0.5 * g;
        case PITCH_TYPE_SPLITTER:
            return 0.6 * boosted + 0.4 * g;
        case PITCH_TYPE_CHANGEUP:
        case PITCH_TYPE_KNUCKLEBALL:
        case PITCH_TYPE_CIRCLE_CHANGE:
            return boosted;
        default:
            return 0.8 * boosted + 0.2 * g;  // curveball, screwball, forkball, knucklecurve
    }
}

// Weights by place after sorting, the best pitch first. stuff_of_pitches guards the index: a
// starter's later pitches weigh 0.1, a reliever's are left out.
constexpr double starter_position_weights[] = {1.0, 0.8, 0.4, 0.2, 0.15};
constexpr double reliever_position_weights[] = {1.0, 0.9, 0.1, 0.1};

// The repertoire generator's working numbers, from the personal numbers.
struct GENERATOR_NUMBERS {
    // Filled in choose_pitch_repertoire: a, b and c are the personal numbers, h is the distance of
    // c from the birth year, m is b + c and gf the ground-fly rating.
    int64_t a, b, c, h, m;
    bool knuckleballer;
    int64_t gf;
};

// The first pitch picker (x reduced mod 166): a kind code, possibly one
// already chosen.
int32_t first_picker(int64_t x, const GENERATOR_NUMBERS& n, const PITCH_RATINGS& chosen) {
    x %= 166;
    auto is_free = [&](int32_t kind) { return pitch_of(chosen, kind) == 0; };
    // Above 65 gf alone decides; below that it opens a small window, so gf 62 takes x 0 to 3. A
    // pitch already taken falls through to the next test: x 40 with the slider chosen gives a
    // curveball.
    if ((x < n.gf - 58 || n.gf > 65) && is_free(PITCH_TYPE_SINKER)) return PITCH_TYPE_SINKER;
    if (x < 85 && is_free(PITCH_TYPE_SLIDER)) return PITCH_TYPE_SLIDER;
    if (x < 150 && is_free(PITCH_TYPE_CURVEBALL)) return PITCH_TYPE_CURVEBALL;
    if (x < 162 && is_free(PITCH_TYPE_SPLITTER)) return PITCH_TYPE_SPLITTER;
    // The screwball is returned without a test for being free. If it is chosen already, marking it
    // again changes nothing and the player ends with one pitch fewer than counted.
    if (x >= 164) return PITCH_TYPE_SCREWBALL;
    if (is_free(PITCH_TYPE_KNUCKLE_CURVE)) return PITCH_TYPE_KNUCKLE_CURVE;
    return PITCH_TYPE_SCREWBALL;
}

// The second pitch picker (x reduced mod 156).
int32_t second_picker(int64_t x, const GENERATOR_NUMBERS& n, const PITCH_RATINGS& chosen) {
    x %= 156;
    auto is_free = [&](int32_t kind) { return pitch_of(chosen, kind) == 0; };
    if (x < 20 && n.gf > 50 && is_free(PITCH_TYPE_SPLITTER)) return PITCH_TYPE_SPLITTER;
    // A chosen changeup passes x on: 100 then gives a forkball, or a circle change if the forkball
    // is taken as well. The circle change is not tested, so it can repeat.
    if (x < 150 && is_free(PITCH_TYPE_CHANGEUP)) return PITCH_TYPE_CHANGEUP;
    if (x >= 153) return PITCH_TYPE_CIRCLE_CHANGE;
    if (is_free(PITCH_TYPE_FORKBALL)) return PITCH_TYPE_FORKBALL;
    return PITCH_TYPE_CIRCLE_CHANGE;
}

void mark(PITCH_RATINGS& chosen, int32_t kind) { chosen.set(kind - 1, 1); }

// Decides which pitches the player throws; marks them 1 in chosen.
void choose_pitches(const GENERATOR_NUMBERS& n, int32_t velocity, int32_t role, bool short_relief,
                    PITCH_RATINGS& chosen) {
    const int64_t a = n.a, b = n.b, c = n.c, h = n.h, m = n.m;
    chosen.clear();

    // How many pitches.
    const int64_t v = c % 100;
    int32_t count;
    // For a starter v 0 to 29 gives three pitches, 30 to 84 four, 85 to 94 five and 95 to 99 six;
    // a knuckleballer has three whatever v is.
    if (role == PITCHER_ROLE_STARTER) {
        if (v > 29 && !n.knuckleballer) {
            count = 4;
            if (v >= 85 && v <= 94) count = 5;
            if (v >= 95) count = 6;
        } else {
            count = 3;
        }
    } else if (short_relief) {
        count = 2;
    } else {
        count = v < 30 ? 3 : 2;
    }

    // The primary pitch.
    if (n.knuckleballer) {
        mark(chosen, PITCH_TYPE_KNUCKLEBALL);
    } else if (h % 13 < n.gf - 57 && velocity < 17) {
        // The chance grows with gf: at 60 the remainders 0 to 2 of 13 qualify, from 70 on all of
        // them do.
        mark(chosen, PITCH_TYPE_SINKER);
    } else if (m % 5 != 1 || velocity >= 17 || n.gf < 50) {
        mark(chosen, PITCH_TYPE_FASTBALL);
    } else {
        mark(chosen, PITCH_TYPE_CUTTER);
    }

    if (count == 2) {
        const int64_t t = c + a;
        const bool plain_primary = chosen.cutter == 0 && chosen.sinker == 0;
        // A fastball or knuckleball as primary pitch can go straight to a slider or splitter, more
        // often with a high gf and without fail from 70. A cutter or sinker goes to the table
        // below.
        if (plain_primary && (t % 81 < 10 || (n.gf >= 60 && t % 3 == 0) || n.gf >= 70)) {
            mark(chosen, m % 3 == 2 ? PITCH_TYPE_SLIDER : PITCH_TYPE_SPLITTER);
        } else {
            const int64_t u = t % 81;
            // The remainder splits into 0 to 39 curveball, 40 to 42 a rare pitch, 43 to 54 a
            // changeup kind and 55 to 80 slider. A t of 200 leaves 38, a curveball.
            if (u <= 39) {
                mark(chosen, PITCH_TYPE_CURVEBALL);
            } else if (u >= 55) {
                mark(chosen, PITCH_TYPE_SLIDER);
            } else if (u >= 43) {
                mark(chosen, m % 6 == 0 ? PITCH_TYPE_CIRCLE_CHANGE : PITCH_TYPE_CHANGEUP);
            } else {
                const int64_t r = m % 3;
                mark(chosen, r == 0   ? PITCH_TYPE_SCREWBALL
                             : r == 1 ? PITCH_TYPE_KNUCKLE_CURVE
                                      : PITCH_TYPE_FORKBALL);
            }
        }
        return;
    }

    // count >= 3: count - 1 more pitches.
    if (chosen.fastball != 0 && std::llabs(a - h) % 11 < 2) {
        mark(chosen, PITCH_TYPE_CUTTER);
    } else {
        mark(chosen, first_picker(c + a, n, chosen));
    }
    // Each pick sees the marks of those before it, so changing the order of these calls changes
    // the repertoires.
    mark(chosen, second_picker(m, n, chosen));
    const bool c_odd = c % 2 != 0;
    // An odd c takes the fourth pitch from the first picker and the fifth from the second, an even
    // c the other way round, so a fifth pitch comes from the other group.
    if (count >= 4) {
        mark(chosen, c_odd ? first_picker(h, n, chosen) : second_picker(h, n, chosen));
    }
    if (count >= 5) {
        const int64_t x = std::llabs(a + c - b);
        mark(chosen, c_odd ? second_picker(x, n, chosen) : first_picker(x, n, chosen));
    }
    if (count == 6) {
        const int64_t x = std::llabs(b + c - a);
        mark(chosen, (c + a) % 2 != 0 ? first_picker(x, n, chosen) : second_picker(x, n, chosen));
    }
}

// Gives every listed pitch its share of the ratings.
void assign_shares(const GENERATOR_NUMBERS& n, int32_t velocity, int32_t role, bool short_relief,
                   pitch_entry (&list)[LIST_SIZE], int32_t listed) {
    const int64_t a = n.a, b = n.b, c = n.c, h = n.h;
    // One number per place in the list, not per kind: the same pitch can get another share when a
    // pitch listed before it is added or dropped.
    const int64_t numbers[LIST_SIZE] = {
        c,
        c + a,
        b + c,
        h,
        std::llabs(a + c - b),
        std::llabs(b + c - a),
        b,
        a,
        std::llabs(b - a),
        b + h,
        std::llabs(a - h),
        std::llabs(b - h),
    };

    double bias;
    bool lead_at_position = false;
    // A positive bias lifts the lead pitch and lowers most others, a negative one evens them out
    // or turns them round. At velocity 14 the remainders 0 to 7 of 22 take this branch, from 21 on
    // all do.
    if ((velocity >= 10 && c % 22 < 2 * velocity - 20) || n.knuckleballer) {
        bias = ((c + a) % 15) * 0.01 + 0.1;
    } else if (c % 76 > 34 || velocity < 8) {
        if (c % 76 > 54) {
            bias = ((c + a) % 15) * 0.01 + 0.1;
            // The lead then goes to a place worked out from the personal numbers, so a pitch other
            // than the fastball can be the best.
            lead_at_position = true;
        } else {
            bias = -0.05 - ((c + a) % 10) * 0.01;
        }
    } else {
        bias = ((c + a) % 10) * 0.01 - 0.05;
    }
    const int64_t w = listed;
    const double lead_base = bias + 1.0;
    // Spreads the lead by -0.1 to 0.099: bias 0.15 and a number of 350 give 0.15 - 0.1 + 1.15 =
    // 1.2.
    auto lead_share = [&](int32_t pos) { return (numbers[pos] % 200) * 0.001 - 0.1 + lead_base; };

    if (lead_at_position) {
        // Divides by the number listed, so the list must not be empty; the caller checks that.
        const int32_t pos = static_cast<int32_t>(std::llabs(b + c - a) % w);
        list[pos].share = lead_share(pos);
    } else {
        for (int32_t pos = 0; pos < listed; ++pos) {
            const int32_t kind = list[pos].kind;
            if (kind == PITCH_TYPE_FASTBALL || kind == PITCH_TYPE_KNUCKLEBALL || kind == PITCH_TYPE_CUTTER) {
                list[pos].share = lead_share(pos);
            }
        }
    }

    const bool reliever = role == PITCHER_ROLE_RELIEVER || role == PITCHER_ROLE_CLOSER;
    for (int32_t pos = listed - 1; pos >= 0; --pos) {
        // Lead shares are at least 1 - 0.14 - 0.1 = 0.76, so a share above 0 marks a pitch already
        // served.
        if (list[pos].share > 0.0) continue;
        const int64_t number = numbers[pos];
        const int64_t mixer = a + pos;
        double base;
        // Picks out weak pitches, with a base of 0.1 to 0.249. With four listed and a = 7 the
        // mixer runs 7 to 10, and only 9, at place 2, divides by 3. At least three pitches are
        // needed, which also keeps w - 1 from being 0.
        if (w >= 3 && (reliever || (b % (10 * w) < 25 && (!short_relief || w != 3))) &&
            mixer % (w - 1) == 0) {
            base = (number % 150) * 0.001 + 0.1;
        } else if (number % 19 == 1) {
            base = lead_base;
        } else {
            base = number % 19 == 9 ? 0.8 - bias : 1.0 - bias;
        }
        double share = base + (number % 200) * 0.001 - 0.1;
        // A number of 600 on a weak pitch gives 0.1 + 0 - 0.1 = 0; such a pitch would stay at
        // nothing however far the level rises.
        if (!(share > 0.0)) share = 0.05;
        list[pos].share = share;
    }
}

// Raises the level in steps of 0.5 until the starter-weighted stuff of the
// rated pitches reaches the wanted stuff or 255, or no pitch can rise any
// more; the last rated array becomes the result.
void rate_pitches(int32_t velocity, pitch_entry (&list)[LIST_SIZE], int32_t listed, double wanted_stuff,
                  PITCH_RATINGS& result) {
    double level = 0.0;
    for (;;) {
        // Shares fix the proportions and the level the height: shares 1.2 and 0.8 at level 100
        // give 120 and 80.
        level += 0.5;
        PITCH_RATINGS fresh;
        bool all_capped = true;
        for (int32_t pos = 0; pos < listed; ++pos) {
            pitch_entry& entry = list[pos];
            const double value = entry.share * level;
            entry.level = level;
            entry.rating = round_to_rating(value);
            fresh.set(entry.kind - 1, static_cast<uint8_t>(entry.rating));
            // A pitch whose share cannot grow counts as capped, so the steps end.
            if (entry.share > 0.0 && round_to_int(value) <= 255) all_capped = false;
        }
        // Measured with starter weights whatever the role, so a reliever's own stuff can differ
        // from the one wanted.
        const int32_t stuff = compute_stuff_from_pitches(velocity, fresh, false);
        // With an empty list all_capped stays true, so the first step ends the loop and the result
        // holds no rated pitch.
        if (stuff >= wanted_stuff || stuff >= 255 || all_capped) {
            result = fresh;
            return;
        }
    }
}

}  // namespace

int32_t count_pitch_types(const PLAYER_RATINGS& ratings, bool talents) {
    const PITCH_RATINGS& pitches = talents ? ratings.true_ratings.pitching_ratings_pitches_talent
                                           : ratings.true_ratings.pitching_ratings_pitches;
    int32_t count = 0;
    for (int32_t i = 0; i < PITCH_KIND_COUNT; ++i) {
        if (pitches.get(i) != 0) ++count;
    }
    return count;
}

int32_t get_average_pitch_rating(const PLAYER_RATINGS& ratings, bool initial) {
    const PITCH_RATINGS& pitches =
        initial ? ratings.initial_talent.pitches : ratings.true_ratings.pitching_ratings_pitches;
    int32_t count = 0;
    int32_t sum = 0;
    for (int32_t i = 0; i < PITCH_KIND_COUNT; ++i) {
        // A 0 means the pitch is not thrown and stays out of the average: 120 and 80 with ten
        // zeros average 100, not 17.
        if (pitches.get(i) == 0) continue;
        sum += pitches.get(i);
        ++count;
    }
    if (count == 0) return 0;
    return round_to_int(static_cast<double>(sum) / count);
}

namespace {

// The sum of weighted pitches is scaled, then multiplied by a factor for variety and velocity. A
// starter with velocity 10 and only a fastball of 100 has 100 x 0.38 x 0.7 = 26.6, so 27.
int32_t stuff_of_pitches(int32_t velocity_grade, const PITCH_RATINGS& pitches, bool reliever) {
    pitch_entry list[LIST_SIZE];
    const int32_t listed = list_pitches(pitches, list);
    sort_by_rating(list, listed);

    // A reliever counts as one velocity grade faster, in the mix and in the limits below.
    const int32_t velocity = velocity_grade + (reliever ? 1 : 0);
    const double g = 10.0 * velocity;
    double sum = 0.0;
    int32_t counted = 0;
    bool knuckleball_counted = false;
    for (int32_t pos = 0; pos < listed; ++pos) {
        double weight;
        if (reliever) {
            if (pos >= 4) {
                counted = 5;  // a fifth pitch counts toward the number, not the sum
                break;
            }
            weight = reliever_position_weights[pos];
        } else {
            weight = pos < 5 ? starter_position_weights[pos] : 0.1;
        }
        const int32_t kind = list[pos].kind;
        sum += mix_velocity(kind, boost_rating(list[pos].rating), g) * weight;
        if (kind == PITCH_TYPE_KNUCKLEBALL) knuckleball_counted = true;
        ++counted;
    }
    // Brings the two weightings to one scale: five starter weights add up to 2.55 and the four of
    // a reliever to 2.1, both near 0.97 after this.
    sum *= reliever ? 0.46 : 0.38;

    double factor;
    if (counted == 0) {
        factor = 0.0;
    } else if (counted == 1) {
        // A single pitch costs 30 percent, unless it is the knuckleball.
        factor = knuckleball_counted ? 1.0 : 0.7;
    } else if (counted == 2 || reliever) {
        factor = 1.0;
    } else if (counted == 3) {
        factor = 1.02;
    } else if (counted == 4) {
        factor = 1.04;
    } else if (counted == 5) {
        factor = 1.05;
    } else {
        factor = 1.06;
    }
    // Velocity counts here a second time, beyond its part in the mix: grade 3 takes off 0.3, grade
    // 18 adds 0.15. A counted knuckleball spares a slow pitcher the loss.
    if (velocity <= 5 && !knuckleball_counted) factor -= (6 - velocity) * 0.1;
    if (velocity >= 16) factor += (velocity - 15) * 0.05;

    return round_and_clamp(sum * factor, 1, 255);
}

// The stuff of the repertoires asked for lately, by their pitches, velocity and role: the day's values
// ask it of the same pitchers again and again. A table of one entry a place, the place by the key's hash;
// a new key takes its place's entry.
struct STUFF_ENTRY {
    PITCH_RATINGS pitches;
    uint8_t reliever = 0;
    // Tells a filled place from a fresh one, whose zeros could otherwise pass for an empty
    // repertoire at velocity 0.
    uint8_t used = 0;
    int32_t velocity = 0;
    int32_t stuff = 0;
};
constexpr size_t STUFF_PLACES = 4096;

}  // namespace

int32_t compute_stuff_from_pitches(int32_t velocity_grade, const PITCH_RATINGS& pitches, bool reliever) {
    // One table per thread, so no lock is needed. Entries do not go stale, because the stuff
    // depends on nothing but the three parts of the key.
    thread_local std::vector<STUFF_ENTRY> table(STUFF_PLACES);
    // The two copies below take 8 and 4 bytes; a PITCH_RATINGS of another size would leave pitches
    // out of the key or read past its end.
    static_assert(sizeof(PITCH_RATINGS) == 12);
    uint64_t low = 0;
    uint32_t high = 0;
    std::memcpy(&low, &pitches, 8);
    std::memcpy(&high, reinterpret_cast<const unsigned char*>(&pitches) + 8, 4);
    const uint64_t key = (low ^ (uint64_t{high} << 20) ^ (static_cast<uint64_t>(velocity_grade) << 44) ^
                          (reliever ? 0x9E3779B97F4A7C15ull : 0)) *
                         0xFF51AFD7ED558CCDull;
    STUFF_ENTRY& entry = table[(key >> 40) % STUFF_PLACES];
    // Different repertoires can share a place, so the hash only finds the entry and the full
    // comparison decides.
    if (entry.used != 0 && entry.velocity == velocity_grade && entry.reliever == (reliever ? 1 : 0) &&
        entry.pitches == pitches)
        return entry.stuff;
    entry.pitches = pitches;
    entry.velocity = velocity_grade;
    entry.reliever = reliever ? 1 : 0;
    entry.used = 1;
    entry.stuff = stuff_of_pitches(velocity_grade, pitches, reliever);
    return entry.stuff;
}

int32_t compute_stuff_from_pitches(const PLAYER_RATINGS& ratings, const PITCH_RATINGS& pitches,
                                   bool reliever) {
    // The velocity is the player's true one, whichever set of pitches is passed in.
    return compute_stuff_from_pitches(ratings.true_ratings.pitching_ratings_misc.velocity, pitches, reliever);
}

void choose_pitch_repertoire(PLAYER_RATINGS& ratings, const PLAYER_PROFILE& profile, PITCH_RATINGS& pitches,
                             bool choose, int32_t role, bool short_relief, double wanted_stuff) {
    PITCHING_RATINGS_MISC& misc = ratings.true_ratings.pitching_ratings_misc;
    // Someone with little experience as a pitcher and little stamina gets a token fastball of 1;
    // the wanted stuff is not looked at. Either one above its limit leads on to a full repertoire.
    if (ratings.fielding_experience[POSITION_PITCHER] <= 50 && misc.stamina <= 10) {
        pitches.clear();
        pitches.fastball = 1;
        return;
    }
    if (role == 0) role = profile.role;

    pitch_entry list[LIST_SIZE];
    int32_t listed;
    if (choose) {
        GENERATOR_NUMBERS n;
        n.a = profile.personal_number_a;
        n.b = profile.personal_number_b;
        n.c = profile.personal_number_c;
        n.h = std::llabs(n.c - profile.birth_year);
        n.m = n.b + n.c;
        n.knuckleballer = n.m % 321 == 1;
        n.gf = misc.ground_fly;
        // Overwrites the player's own velocity with 2 to 4, so ratings comes back changed. It must
        // come before the choice, the shares and the rating, which all read it.
        if (n.knuckleballer) misc.velocity = static_cast<uint8_t>(n.b % 3 + 2);

        choose_pitches(n, misc.velocity, role, short_relief, pitches);
        listed = list_pitches(pitches, list);
        if (listed > 0) assign_shares(n, misc.velocity, role, short_relief, list, listed);
    } else {
        listed = list_pitches(pitches, list);
        double sum = 0.0;
        for (int32_t pos = 0; pos < listed; ++pos) sum += list[pos].rating <= 0 ? 1.0 : list[pos].rating;
        for (int32_t pos = 0; pos < listed; ++pos) {
            // Keeps the present proportions, the shares adding up to 2: ratings 120 and 80 get 1.2
            // and 0.8. With no pitches neither loop runs, so nothing is divided by 0.
            list[pos].share = 2.0 * (list[pos].rating <= 0 ? 1.0 : list[pos].rating) / sum;
        }
    }
    rate_pitches(misc.velocity, list, listed, wanted_stuff, pitches);
}

int16_t compare_value_entries(const pitch_entry* a, const pitch_entry* b, int32_t flag) {
    if (a->rating == b->rating) return 0;
    // Flag 0 puts the higher rating first, any other value the lower: 70 against 50 gives -1 with
    // flag 0 and 1 with flag 1.
    return static_cast<int16_t>((a->rating < b->rating) == (flag != 0) ? -1 : 1);
}

ZIRK_STRING get_repertoire_text(const PLAYER_RATINGS& ratings, bool best_only) {
    const PITCH_RATINGS& pitches = ratings.true_ratings.pitching_ratings_pitches;
    int32_t order[PITCH_KIND_COUNT];
    int32_t count = 0;
    for (int32_t i = 0; i < PITCH_KIND_COUNT; ++i) {
        if (pitches.get(i) != 0) order[count++] = i;
    }
    // Stable, so that pitches of equal rating keep the order of the names and the text does not
    // vary.
    std::stable_sort(order, order + count,
                     [&](int32_t x, int32_t y) { return pitches.get(x) > pitches.get(y); });

    ZIRK_STRING text("");
    if (best_only && count > 1) count = 1;
    for (int32_t i = 0; i < count; ++i) {
        if (i > 0) text.append(i == count - 1 ? " and " : " ");
        text.append(repertoire_names[order[i]]);
    }
    return text;
}
