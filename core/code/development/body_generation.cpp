// A new player's hands, height and weight, and the service time his experience implies.
#include <algorithm>

#include "development/generator_steps.h"
#include "model/league/league.h"
#include "model/player/player.h"
#include "model/stats/statistics_lines.h"
#include "mytools/enum_codes.h"
#include "mytools/number_helpers.h"
#include "mytools/random_draws.h"
#include "zirk/game_random.h"

namespace {

// Hands and build follow the second position of a two-way player, the same choice the batting
// draws make.
int32_t body_position(const PLAYER& player, const GENERATOR_STATE& state) {
    return state.two_way != 0 ? state.second_position : player.position;
}

// Heights in inches by the draw e: each entry applies below its bound; the
// last takes the rest.
struct HEIGHT_ROW {
    // A value of 0 is no bound but marks the closing entry that takes every remaining draw, so it
    // has to stand last.
    int32_t below;
    int32_t inches;
};

// The gap between bounds is the share out of 1000: 74 inches covers draws 450..649, a fifth of the
// pitchers. The closing 83 inches needs a draw of 1000 or more, which the bonus for power makes
// easier to reach.
constexpr HEIGHT_ROW PITCHER_HEIGHTS[] = {{30, 69},  {80, 70},  {150, 71}, {250, 72},  {450, 73},
                                          {650, 74}, {750, 75}, {850, 76}, {900, 77},  {940, 78},
                                          {995, 79}, {997, 80}, {999, 81}, {1000, 82}, {0, 83}};
constexpr HEIGHT_ROW CATCHER_HEIGHTS[] = {{30, 69},  {80, 70},  {150, 71}, {450, 72}, {650, 73},
                                          {750, 74}, {850, 75}, {950, 76}, {999, 77}, {0, 78}};
// This table also serves as the default in height_in_inches. Its widest step is 74 inches, from
// 250 to 649.
constexpr HEIGHT_ROW FIRST_BASE_HEIGHTS[] = {{20, 71},  {150, 72}, {250, 73}, {650, 74}, {750, 75},
                                             {850, 76}, {930, 77}, {970, 78}, {995, 79}, {0, 80}};
constexpr HEIGHT_ROW SECOND_BASE_HEIGHTS[] = {{50, 69},  {150, 70}, {250, 71}, {550, 72},
                                              {750, 73}, {900, 74}, {980, 75}, {0, 76}};
// Third basemen, shortstops and center fielders share this table.
constexpr HEIGHT_ROW INFIELD_CENTER_HEIGHTS[] = {{30, 69},  {80, 70},  {120, 71}, {350, 72},
                                                 {650, 73}, {850, 74}, {950, 75}, {0, 76}};
constexpr HEIGHT_ROW CORNER_OUTFIELD_HEIGHTS[] = {{80, 70},  {130, 71}, {200, 72}, {450, 73}, {650, 74},
                                                  {750, 75}, {900, 76}, {980, 77}, {0, 78}};

// The array is taken by reference so that its length is deduced, which lets the tables differ in
// length without a separate count.
template <size_t N>
int32_t height_from(const HEIGHT_ROW (&rows)[N], int32_t e) {
    for (const HEIGHT_ROW& row : rows) {
        if (row.below == 0 || e < row.below) return row.inches;
    }
    // The tables above all close with a 0 entry, so the loop finds a row in them; this return
    // gives a table without one its last height.
    return rows[N - 1].inches;
}

// The games a player of the historical year stands for in service days.
int32_t historical_service_figure(const PLAYER& player, const LEAGUE& league) {
    int32_t games = 0;
    int32_t starts = 0;
    const bool pitcher = player.position == POSITION_PITCHER;
    // The list chosen here must agree with the line type read in the loop, since both hang on the
    // same pitcher test.
    const PTRARRAY& lines =
        pitcher ? player.lists().season_pitching_lines : player.lists().season_batting_lines;
    for (int32_t i = 0; i < lines.get_count(); ++i) {
        if (pitcher) {
            const auto* line = lines.get_as<BASIC_PITCHING_STATS>(i);
            // Lines of another year or league are left out, and so are those with a split_id above
            // 1; an empty entry is skipped before its fields are read.
            if (line == nullptr || line->year != league.historical_year ||
                line->league_id != league.league_id || line->split_id > 1)
                continue;
            games += line->g;
            starts += line->gs;
        } else {
            const auto* line = lines.get_as<BASIC_BATTING_STATS>(i);
            if (line == nullptr || line->year != league.historical_year ||
                line->league_id != league.league_id || line->split_id > 1)
                continue;
            games += line->g;
        }
    }
    // A batter's game counts 1.2 days, so 150 games make 180.
    if (!pitcher) return round_to_int(1.2 * games);
    // A start counts 5 days and a relief game 2.5: 32 games with 30 starts give 5 + 150 = 155.
    return round_to_int(2.5 * (games - starts)) + 5 * starts;
}

}  // namespace

// Draws above 1000 are valid and fall into the tables' tall end, and a draw below the first bound
// gives the shortest height.
int32_t height_in_inches(int32_t position, int32_t e) {
    switch (position) {
        case POSITION_PITCHER:
            return height_from(PITCHER_HEIGHTS, e);
        case POSITION_CATCHER:
            return height_from(CATCHER_HEIGHTS, e);
        case POSITION_SECOND_BASE:
            return height_from(SECOND_BASE_HEIGHTS, e);
        case POSITION_THIRD_BASE:
        case POSITION_SHORTSTOP:
        case POSITION_CENTER_FIELD:
            return height_from(INFIELD_CENTER_HEIGHTS, e);
        case POSITION_LEFT_FIELD:
        case POSITION_RIGHT_FIELD:
            return height_from(CORNER_OUTFIELD_HEIGHTS, e);
        default:
            return height_from(FIRST_BASE_HEIGHTS, e);  // first base and designated hitter
    }
}

void generate_player_handedness(PLAYER& player, const GENERATOR_STATE& state) {
    const int32_t p = body_position(player, state);
    // Positions without numbers of their own keep n at 0, which the test below reads as no chance
    // of throwing left.
    int32_t n = 0;
    int32_t threshold = 0;
    // The share of left-handers is roughly (n - threshold + 1) / n: for first base 381 of 1032,
    // about 37 percent, and for catchers 4 of 1351.
    switch (p) {
        case POSITION_PITCHER:
            // The pitching role splits the numbers further, with about 14 percent left-handers
            // among closers, 32 among relievers and 27 among the rest. The role must therefore be
            // set before this call.
            if (player.role == PITCHER_ROLE_CLOSER) {
                n = 452, threshold = 388;
            } else if (player.role == PITCHER_ROLE_RELIEVER) {
                n = 4043, threshold = 2732;
            } else {
                n = 3003, threshold = 2192;
            }
            break;
        case POSITION_CATCHER:
            n = 1351, threshold = 1348;
            break;
        case POSITION_FIRST_BASE:
            n = 1032, threshold = 652;
            break;
        case POSITION_LEFT_FIELD:
            n = 1215, threshold = 899;
            break;
        case POSITION_CENTER_FIELD:
            n = 866, threshold = 627;
            break;
        case POSITION_RIGHT_FIELD:
            n = 1043, threshold = 233;
            break;
        default:
            break;  // 2B, 3B, SS, DH: always right
    }
    player.throws = HANDEDNESS_RIGHT;
    // The test for n > 0 is needed because the threshold is 0 as well in that case, and any
    // positive draw would pass it.
    if (n > 0 && random_uncapped_1_to_n(n) >= threshold) player.throws = HANDEDNESS_LEFT;
    // The batting side depends on the throwing hand, so it is drawn second. Right-handed throwers
    // bat right about 76 percent of the time, with the rest split evenly between left and switch.
    // generate_player_batting_ratings reads bats, so the hands must be settled before it runs.
    if (player.throws == HANDEDNESS_RIGHT) {
        const int32_t r = random_uncapped_1_to_n(12500);
        player.bats = r < 9500 ? HANDEDNESS_RIGHT : r < 11000 ? HANDEDNESS_LEFT : HANDEDNESS_SWITCH;
    } else {
        const int32_t r = random_uncapped_1_to_n(3400);
        player.bats = r < 500 ? HANDEDNESS_RIGHT : r < 3250 ? HANDEDNESS_LEFT : HANDEDNESS_SWITCH;
    }
}

void generate_player_height_weight(PLAYER& player, const GENERATOR_STATE& state) {
    const int32_t p = body_position(player, state);
    const RATING_SET& set = player.ratings.true_ratings;
    // Power and speed are read from the true ratings, so those must be filled in before the body
    // is drawn.
    const int32_t power = set.batting_ratings_overall.power;
    const int32_t speed = set.running_ratings.speed;
    int32_t e = random_1_to_n(1000);
    // Strong hitters move 100 places up the height table: a pitcher's draw of 580 becomes 680, and
    // 74 inches becomes 75.
    if (power >= 130) e += 100;
    const int32_t height = height_in_inches(p, e);
    const int32_t feet = height / 12;
    int32_t inches = height % 12;
    // Up to two inches may be taken off, but only within the same foot: a height of 6 feet 0 stays
    // there, because the inches stop at 0 and feet is not recomputed.
    if (random_percent_chance(50)) inches = std::max(0, inches - 1);
    if (random_one_in(10)) inches = std::max(0, inches - 1);

    int32_t weight;
    if (feet < 6) {
        // Weight is in pounds: at 5 feet 10 the start is 181..210.
        weight = 4 * inches + 140 + random_1_to_n(30);
        if (speed > 130 && weight >= 185) weight -= 15 + random_1_to_n(10);
        // This test comes after the cut for speed, so a player who is both fast and strong can
        // lose weight first and then gain 25 back.
        if (power >= 130 && weight <= 170) weight += 25;
    } else {
        // From six feet up the base is higher: 6 feet 2 starts at 189..228.
        weight = 4 * inches + 180 + random_1_to_n(40);
        if (p == POSITION_PITCHER && random_percent_chance(50)) weight -= random_1_to_n(15);
        if (p == POSITION_FIRST_BASE && speed < 130 && random_percent_chance(50)) weight += random_1_to_n(30);
        // Fast players of 210 or more always lose 31..50 pounds, those of 191..209 half the time.
        if (speed > 130 && weight > 190 && (random_coin_flip() || weight >= 210))
            weight -= 30 + random_1_to_n(20);
        if (weight > 220 && inches > 4) weight -= 10 + random_1_to_n(15);
    }
    // The weight goes to the nearest multiple of 5: 187 becomes 185 and 188 becomes 190.
    const int32_t rest = weight % 5;
    weight += rest <= 2 ? -rest : 5 - rest;
    player.weight = static_cast<int16_t>(weight);
    // Height is stored in centimetres with a shift of -1..+3: 6 feet 1 is 185.42 and ends at
    // 184..188.
    player.height = static_cast<int16_t>(round_to_int((12 * feet + inches) * 2.54 + random_1_to_n(5) - 2));
}

void generate_service_time(PLAYER& player, const LEAGUE* league) {
    // Without a league, or in one with a feeding_league_id, the player's service fields stay
    // exactly as they were.
    if (league == nullptr || league->feeding_league_id != 0) return;
    if (player.experience < 0) player.experience = 0;
    // One service year is the league's own minimum of days, or 172 when that is 0, so the
    // divisions below never meet a zero.
    const int32_t a = league->rules_min_service_days != 0 ? league->rules_min_service_days : 172;
    const int32_t e = player.experience;
    const int32_t age = player.age;
    int32_t mlb_days = 0;
    int32_t secondary_days = 0;
    int32_t pro_years = 0;
    if (e > 0) {
        if (league->historical_league != 0) {
            // The last season counts the days its games stand for, up to one full year. With three
            // years of experience, 172 days and a figure of 155 the total is 344 + 155 = 499,
            // which makes two full service years.
            mlb_days = a * (e - 1) + std::min(a, historical_service_figure(player, *league));
        } else {
            mlb_days = e * a + random_1_to_n(50);
        }
        const int32_t d = age < 20 ? 0 : age <= 22 ? 100 : 350;
        // One player in four has the same secondary and major league days; for the others the
        // secondary total is drawn anew, with an extra that grows with age.
        secondary_days = random_uncapped_1_to_n(4) == 1 ? mlb_days : e * a + random_1_to_n(d);
        pro_years = secondary_days / a + random_1_to_n(2);
    } else if (age < 19 || (age <= 22 && random_coin_flip())) {
        // Half of those aged 19..22 stop here with no professional years, so the steps for these
        // ages below serve the other half.
        pro_years = 0;
    } else if (age == 19) {
        pro_years = random_1_to_n(2) - 1;
    } else if (age == 20) {
        pro_years = random_1_to_n(2);
    } else if (age == 21) {
        pro_years = random_1_to_n(3);
    } else if (age == 22) {
        // From here to age 24 the parity of stored player values takes the place of a coin flip,
        // so the choice of branch is fixed by the player's own data. An odd number gives 2 or 3
        // years at 22, an even one none.
        pro_years = player.personal_number_c % 2 != 0 ? random_1_to_n(2) + 1 : 0;
    } else if (age == 23) {
        pro_years = player.personal_number_d % 2 != 0 ? random_1_to_n(2) + 2 : 1;
    } else if (age == 24) {
        pro_years = (player.date_of_birth.day + player.personal_number_c) % 2 != 0 ? random_1_to_n(2) + 3 : 2;
    } else {
        pro_years = random_1_to_n(2) + 4;
    }
    // Past 24 the years may not fall below age - 24, whether or not the player has experience. At
    // 30 with 5 years drawn, the result is 6 or 7.
    if (age > 24 && pro_years < age - 24) pro_years = age + random_1_to_n(2) - 25;

    const int32_t secondary_years = secondary_days / a;
    // Options stand for the years of secondary service beyond the major league days: a surplus of
    // 300 days at 172 a year rounds to 2.
    int32_t options = round_to_int(static_cast<double>(secondary_days - mlb_days) / a);
    if (secondary_days > mlb_days && random_coin_flip() && age > 23) ++options;
    // Two coin flips make this extra option a one in four chance, and it can add to the one above;
    // the limit of 3 below holds the sum.
    if (secondary_years > 3 && random_coin_flip() && random_coin_flip() && age > 23) ++options;
    options = std::min(options, 3);

    // Clamping comes before the narrowing casts, since a value too large for the field would
    // otherwise wrap: 300 in an eight-bit field would become 44.
    player.mlb_service_days = static_cast<int16_t>(std::clamp(mlb_days, 0, 32767));
    player.secondary_service_days = static_cast<int16_t>(std::clamp(secondary_days, 0, 32767));
    player.pro_service_years = static_cast<uint8_t>(std::clamp(pro_years, 0, 255));
    player.secondary_service_years = static_cast<uint8_t>(std::clamp(secondary_years, 0, 255));
    // The years come from the full day count, not from the clamped field, and drop a partial year.
    player.mlb_service_years = static_cast<uint8_t>(std::clamp(mlb_days / a, 0, 255));
    player.options_used = static_cast<int16_t>(options);
    player.years_protected_from_rule_5 = 4;
}
