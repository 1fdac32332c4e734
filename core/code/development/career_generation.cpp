// A new player's position and role, birth date and age by creation mode, the level caps and experience of
// free agents and professionals, and the two-way decision.
#include <algorithm>

#include "development/generator_steps.h"
#include "model/league/league.h"
#include "model/player/player.h"
#include "mytools/enum_codes.h"
#include "mytools/random_draws.h"
#include "zirk/game_random.h"

namespace {

// Professional ages 18..42 and their weights (total 1,127).
constexpr int32_t PROFESSIONAL_AGE_WEIGHTS[25] = {1,  2,  5,  10, 25, 41, 70, 100, 110, 100, 100, 90, 95,
                                                  75, 70, 45, 45, 38, 35, 20, 18,  15,  10,  5,   2};
// Index 0 of the weight table stands for this age, so entry i weighs age 18 + i. Moving it shifts
// the whole curve, and the 25 entries and the total of 1127 used in generate_birth_date must stay
// in step with the table.
constexpr int32_t FIRST_PROFESSIONAL_AGE = 18;

// The floor of 0 keeps an early world year from giving a negative birth year. The day is settled
// afterwards by draw_birth_day.
void set_month_and_year(CALENDAR_DATE& date, int32_t month, int32_t year) {
    date.set_month_year(month, std::max(year, 0));
}

// Age is stored, not derived on reading, so this has to run again after a change of birth date or
// the later age checks work on a stale value.
void compute_age(PLAYER& player, const CALENDAR_DATE& today) {
    player.age = static_cast<int16_t>(CALENDAR_DATE::get_years_between(player.date_of_birth, today));
}

// A day of the birth month (31 when it is unset), never 29 February.
void draw_birth_day(CALENDAR_DATE& date) {
    // Month and year must be set first, as both decide the length of the month.
    const int32_t days = date.month != 0 ? get_days_in_month(date.year, date.month) : 31;
    date.set_date(date.month, date.year, random_1_to_n(days));
    // Without this, move_birth_year could later carry 29 February into a year that has no such
    // day.
    if (date.month == 2 && date.day == 29) date.day = 27;
}

// Shifts the year and refreshes the age in one step, so callers can test player.age straight
// afterwards.
void move_birth_year(PLAYER& player, int32_t year, const CALENDAR_DATE& today) {
    player.date_of_birth.set_year(std::max(year, 0));
    compute_age(player, today);
}

// lo and hi of the league's created ages (18 and 36 when either is 0).
void created_age_range(const LEAGUE& league, int32_t& lo, int32_t& hi) {
    // Taking min and max lets the league hold its two limits in either order.
    lo = std::min(league.created_age_min, league.created_age_max);
    hi = std::max(league.created_age_min, league.created_age_max);
    // One unset limit discards both: 0 and 25 give 18..36, not 0..25.
    if (league.created_age_min == 0 || league.created_age_max == 0) {
        lo = 18;
        hi = 36;
    }
}

}  // namespace

// --- Position and role --------------------------------------------------------------------

uint8_t draw_pitcher_role() {
    // Of 120 values, 54 make a starter and 59 a reliever. The last return has no upper bound, so a
    // draw at the very top still gets a role.
    const int32_t m = random_uncapped_1_to_n(120);
    if (m < 55) return PITCHER_ROLE_STARTER;
    if (m < 114) return PITCHER_ROLE_RELIEVER;
    return PITCHER_ROLE_CLOSER;
}

// The request is 0 for a free draw, a position code, or a pitcher role code that implies the
// position. The role is cleared first, so a position player leaves here with role 0.
void draw_position_and_role(int32_t request, PLAYER& player) {
    player.role = 0;
    if (request == 0) {
        const int32_t n = random_uncapped_1_to_n(1100);
        // Cumulative bounds for eight consecutive position codes starting at catcher. A draw of
        // 200 passes 105 and 165 and stops at 257, index 2, giving POSITION_CATCHER + 2. Draws
        // above 600 match nothing and keep the pitcher set beforehand, about 45 percent.
        constexpr int32_t bounds[8] = {105, 165, 257, 325, 393, 457, 533, 600};
        player.position = POSITION_PITCHER;
        for (int32_t i = 0; i < 8; ++i) {
            if (n <= bounds[i]) {
                player.position = static_cast<uint8_t>(POSITION_CATCHER + i);
                break;
            }
        }
        if (player.position == POSITION_PITCHER) player.role = draw_pitcher_role();
    } else if (request == POSITION_PITCHER) {
        player.position = POSITION_PITCHER;
        player.role = draw_pitcher_role();
    } else if (request >= PITCHER_ROLE_STARTER && request <= PITCHER_ROLE_CLOSER) {
        player.position = POSITION_PITCHER;
        player.role = static_cast<uint8_t>(request);
    } else {
        player.position = static_cast<uint8_t>(request);
    }
}

// --- Birth date and age ----------------------------------------------------------------------

void generate_birth_date(GENERATOR_CALL& call) {
    PLAYER& player = call.player;
    CALENDAR_DATE& birth = player.date_of_birth;
    const LEAGUE* league = call.league;
    const int32_t y = call.today.year;
    const int32_t mode = call.mode;

    // This test comes before the mode tests, so such a league's age range applies to all modes,
    // and its prospects skip the college and draft_eligible settings made further down.
    if (league != nullptr && league->feeding_league_id != 0) {
        int32_t lo, hi;
        created_age_range(*league, lo, hi);
        if (mode == CREATION_DRAFT_PROSPECT) {
            // The month is drawn in its own statement because C++ leaves the order of argument
            // evaluation open. Two draws inside one call could swap and change the player a given
            // random sequence produces.
            const int32_t month = random_1_to_n(12);
            set_month_and_year(birth, month, y - lo);
        } else {
            const int32_t month = random_1_to_n(12);
            // With a range of 18..36 in year 2000 the birth year runs from 1963 to 1981, a gap of
            // 19 to 37 years. The gap may exceed the upper limit by one, which the closing check
            // corrects.
            set_month_and_year(birth, month, y - hi - 2 + random_1_to_n(hi - lo + 1));
        }
        draw_birth_day(birth);
        compute_age(player, call.today);
        // A prospect whose birthday is still ahead this year is one year short: a gap of 18 years
        // gives age 17 until then. One year back brings him to 18.
        if (player.age < league->created_age_min) move_birth_year(player, birth.year - 1, call.today);
    } else if (mode == CREATION_DRAFT_PROSPECT) {
        player.college = random_percent_chance(50) ? 1 : 0;
        player.experience = 0;
        if (league != nullptr && league->created_age_min >= 1 && league->created_age_max >= 1) {
            const int32_t month = random_1_to_n(12);
            set_month_and_year(birth, month, y - std::min(league->created_age_min, league->created_age_max));
        } else if (player.college != 0) {
            // The two ranges favour the younger end: k is 1 or 2 with 5 chances in 12 each and 3
            // with 1 in 6, for a gap of 22 to 24 years.
            const int32_t k = random_percent_chance(50) ? random_1_to_n(3) : random_1_to_n(2);
            set_month_and_year(birth, random_1_to_n(12), y - k - 21);
        } else {
            // Three in four get a gap of 19 years, the rest 20.
            const int32_t year = random_coin_flip() ? y - random_1_to_n(2) - 18 : y - 19;
            set_month_and_year(birth, random_1_to_n(12), year);
        }
        player.draft_eligible = 1;
    } else if (league != nullptr && league->created_age_min >= 1 && league->created_age_max >= 1) {
        int32_t lo, hi;
        created_age_range(*league, lo, hi);
        const int32_t month = random_1_to_n(12);
        set_month_and_year(birth, month, y - hi - 2 + random_1_to_n(hi - lo + 1));
        compute_age(player, call.today);
    } else if (mode == CREATION_FREE_AGENT) {
        const int32_t month = random_1_to_n(12);
        // A gap of 21 to 26 years. Half the players then move back 1 to 3 more with a new month,
        // so the oldest gap is 29.
        set_month_and_year(birth, month, y - random_1_to_n(6) - 20);
        if (random_percent_chance(50)) {
            const int32_t year = birth.year - random_1_to_n(3);
            set_month_and_year(birth, random_1_to_n(12), year);
        }
    } else if (mode == CREATION_PROFESSIONAL) {
        const int32_t total = 1127;
        // A top draw of 32767 would give 1128, one past the table's total, so it is capped to keep
        // x within 1..1127.
        const int32_t x = std::min(total, static_cast<int32_t>(zirk_rand() / 32767.0 * total) + 1);
        int32_t age = FIRST_PROFESSIONAL_AGE;
        int32_t sum = 0;
        // Walks the running sum until it reaches x. For x = 9 the sums 1, 3 and 8 fall short and
        // 18 reaches it at i = 3, giving age 21.
        for (int32_t i = 0; i < 25; ++i) {
            sum += PROFESSIONAL_AGE_WEIGHTS[i];
            if (sum >= x) {
                age = FIRST_PROFESSIONAL_AGE + i;
                break;
            }
        }
        set_month_and_year(birth, random_1_to_n(12), y - age);
        // Two in three of those under 37 become 1 or 2 years older, and half of all professionals
        // one more after that. The weights therefore describe the starting age, not the final
        // spread.
        if (!random_one_in(3) && age < 37) {
            const int32_t year = birth.year - random_1_to_n(2);
            set_month_and_year(birth, random_1_to_n(12), year);
        }
        if (random_percent_chance(50)) set_month_and_year(birth, random_1_to_n(12), birth.year - 1);
    } else if (mode == CREATION_INTERNATIONAL_AMATEUR) {
        player.experience = 0;
        const int32_t month = random_1_to_n(12);
        // A gap of 17 to 21 years.
        set_month_and_year(birth, month, y - random_1_to_n(5) - 16);
    }

    // The branches meet here with month and year final. The day can still tip the age by one, so
    // the age is computed after it and checked against the league last.
    draw_birth_day(birth);
    compute_age(player, call.today);
    if (league != nullptr) {
        // A single year is enough for a birthday on the wrong side of today: a gap of 37 with the
        // birthday past gives 37, and one year later gives 36. A maximum of 0 means no upper
        // limit.
        if (player.age < league->created_age_min) {
            move_birth_year(player, birth.year - 1, call.today);
        } else if (league->created_age_max != 0 && player.age > league->created_age_max) {
            move_birth_year(player, birth.year + 1, call.today);
        }
    }
}

void apply_age_caps_and_experience(GENERATOR_CALL& call) {
    PLAYER& player = call.player;
    const LEAGUE* league = call.league;
    const int32_t y = call.today.year;
    if (league != nullptr && league->parent_league_id >= 0 && league->league_level > LEAGUE_LEVEL_MAJOR) {
        // Stays -1 when the player is within his level's limit, which leaves his birth date alone.
        int32_t year = -1;
        switch (league->league_level) {
            case LEAGUE_LEVEL_TRIPLE_A:
                // A player over the limit is redrawn well below it rather than set to it: here to
                // a gap of 27 to 30 years, which avoids a cluster at 34. The other levels work
                // alike with lower numbers.
                if (player.age > 34) year = y - random_1_to_n(4) - 26;
                break;
            case LEAGUE_LEVEL_DOUBLE_A:
                if (player.age > 30) year = y - random_1_to_n(4) - 24;
                break;
            case LEAGUE_LEVEL_SINGLE_A:
                if (player.age > 26) year = y - random_1_to_n(5) - 21;
                break;
            case LEAGUE_LEVEL_SHORT_SEASON_A:
                if (player.age > 25) year = y - random_1_to_n(4) - 19;
                break;
            case LEAGUE_LEVEL_ROOKIE:
                if (player.age > 22) year = y - random_1_to_n(3) - 18;
                break;
            default:
                break;
        }
        if (year >= 0) move_birth_year(player, year, call.today);
    } else if (call.mode == CREATION_PROFESSIONAL) {
        // Needs the talent band to be drawn already. Three in four of these players become 2 to 4
        // years older.
        if (player.age < 35 && call.state.in_high_band() && !random_one_in(4)) {
            move_birth_year(player, player.date_of_birth.year - (random_1_to_n(3) + 1), call.today);
        }
    }

    // Read after the moves above, so experience matches the final age.
    const int32_t age = player.age;
    // Years since an assumed start: a 28-year-old gets 2 to 5 here, 3 to 6 in the good band and 5
    // to 7 in the star and top bands. A better band draws afresh and replaces the first result.
    int32_t e = age - random_1_to_n(4) - 22;
    if (call.state.band == TALENT_BAND_GOOD) e = age - random_1_to_n(4) - 21;
    if (call.state.band == TALENT_BAND_STAR || call.state.band == TALENT_BAND_TOP)
        e = age - random_1_to_n(3) - 20;
    if (league != nullptr && league->parent_league_id > 0) {
        // From 27 on the result is 1 to 3. At 23 to 26 half the players get that, and younger ones
        // get 0.
        e = age >= 27 || (!random_percent_chance(50) && age >= 23) ? random_1_to_n(3) : 0;
    } else {
        // At 30 the plain formula gives 4 to 7, and this lifts 4 to 7 and 5 to 8. The very young
        // come out negative and are set to 0.
        if (age >= 30 && e < 6) e += 3;
        if (e < 0) e = 0;
    }
    player.experience = static_cast<int16_t>(e);
}

// --- Two-way players ----------------------------------------------------------------------------

void decide_two_way(GENERATOR_CALL& call) {
    PLAYER& player = call.player;
    bool two_way;
    if (call.mode == CREATION_DRAFT_PROSPECT) {
        // A draft of 20 rounds sets low_band for 16 in 20 prospects, one of 6 rounds for 2 in 6.
        // Shorter drafts skip the draw.
        if (call.league != nullptr && call.league->rules_amateur_draft_rounds >= 6) {
            const int32_t rounds = call.league->rules_amateur_draft_rounds;
            if (random_1_to_n(rounds) <= rounds - 4) call.low_band = true;
        }
        two_way = random_one_in(20);
    } else {
        // About one in a hundred under 25. The age must be final before this call.
        two_way = random_one_in(5) && player.age < 25 && random_one_in(20);
    }
    GENERATOR_STATE& state = call.state;
    if (!two_way) {
        state.two_way = 0;
        return;
    }
    state.two_way = 1;
    if (player.position == POSITION_PITCHER) {
        // Cumulative bounds again: shortstop and centre field take 30 and 31 of the 100 values,
        // catcher 9, third base 10 and the other four 5 each.
        const int32_t r = random_1_to_n(100);
        if (r < 10) {
            state.second_position = POSITION_CATCHER;
        } else if (r < 15) {
            state.second_position = POSITION_FIRST_BASE;
        } else if (r < 25) {
            state.second_position = POSITION_THIRD_BASE;
        } else if (r < 30) {
            state.second_position = POSITION_SECOND_BASE;
        } else if (r < 35) {
            state.second_position = POSITION_LEFT_FIELD;
        } else if (r < 40) {
            state.second_position = POSITION_RIGHT_FIELD;
        } else if (r < 70) {
            state.second_position = POSITION_SHORTSTOP;
        } else {
            state.second_position = POSITION_CENTER_FIELD;
        }
    } else {
        // A position player keeps his position and gains a pitching role, so a non-zero role does
        // not by itself mean that position is pitcher.
        state.second_position = player.position;
        player.role = draw_pitcher_role();
    }
}
