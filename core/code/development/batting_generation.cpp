// A new player's talent band and true batting ratings: an expected season line over 550 plate appearances
// drawn from percentile tables by position and band, turned into ratings at two levels.
#include <algorithm>
#include <cmath>

#include "development/generator_steps.h"
#include "model/player/player.h"
#include "mytools/enum_codes.h"
#include "mytools/number_helpers.h"
#include "mytools/random_draws.h"
#include "zirk/game_random.h"

namespace {

// Row bounds of the position tables, by position 2..9 (C .. RF); each row
// applies below its bound, the row after the last bound takes the rest.
constexpr int32_t AVERAGE_BOUNDS[8][15] = {
    {856, 1556, 2551, 3531, 4822, 6035, 7186, 8088, 8881, 9254, 9612, 9736, 9860, 9938, 10000},
    {301, 569, 884, 1499, 2272, 3345, 4575, 5916, 6910, 7856, 8724, 9181, 9607, 9875, 10000},
    {337, 875, 1329, 1984, 3194, 4438, 5665, 6976, 8001, 8707, 9278, 9631, 9849, 9967, 10000},
    {487, 889, 1542, 2195, 3435, 4641, 5897, 7103, 8091, 8912, 9431, 9649, 9850, 9951, 10000},
    {515, 1157, 1818, 2515, 3965, 5415, 6809, 7763, 8552, 9158, 9543, 9708, 9873, 9928, 10000},
    {358, 777, 1196, 1957, 3091, 4069, 5094, 6352, 7299, 8339, 9146, 9534, 9751, 9906, 9999},
    {333, 665, 1067, 1626, 2762, 4178, 5454, 6608, 7657, 8619, 9248, 9615, 9877, 9912, 9999},
    {420, 653, 979, 1599, 2638, 3801, 5088, 6266, 7243, 8096, 8918, 9445, 9693, 9786, 10000},
};

// Bounds are cumulative shares of 10000, one list per position, and must rise from left to right
// because row_of stops at the first bound above the percentile. A row stands for three
// neighbouring counts of doubles: row 1 is 10..12, row 16 is 55..57.
constexpr int32_t DOUBLES_BOUNDS[8][15] = {
    {94, 281, 701, 1152, 2163, 3578, 5024, 6408, 7761, 8585, 9145, 9565, 9829, 9907, 10000},
    {96, 159, 285, 585, 1247, 2241, 3424, 4828, 6169, 7557, 8693, 9214, 9593, 9767, 10000},
    {51, 253, 371, 774, 1598, 2774, 4135, 5513, 6975, 7983, 8739, 9344, 9697, 9848, 9999},
    {18, 102, 370, 839, 1425, 2531, 3905, 5630, 7121, 8294, 9115, 9417, 9719, 9836, 10000},
    {129, 257, 587, 1064, 1981, 3174, 4550, 6110, 7468, 8477, 9211, 9670, 9762, 9890, 10000},
    {63, 125, 296, 871, 1554, 2470, 3836, 5156, 6414, 7656, 8541, 9116, 9535, 9737, 10000},
    {36, 88, 298, 735, 1364, 2326, 3987, 5246, 6819, 8008, 8882, 9511, 9721, 9826, 10000},
    {17, 110, 265, 699, 1211, 2281, 3413, 4979, 6204, 7661, 8591, 9227, 9522, 9879, 10000},
};

// Second base lists 13 bounds (its rows 14 and 15 do not exist); 0 ends a list.
constexpr int32_t HOME_RUN_BOUNDS[8][15] = {
    {390, 1354, 2489, 3904, 5210, 6454, 7512, 8119, 8632, 9067, 9394, 9627, 9783, 9892, 10000},
    {48, 253, 758, 1468, 2336, 3377, 4592, 5822, 6690, 7337, 8047, 8631, 9136, 9420, 10000},
    {976, 3094, 5077, 6539, 7665, 8539, 9110, 9429, 9664, 9748, 9866, 9984, 10000, 0, 0},
    {152, 1090, 1928, 3050, 4038, 5160, 6232, 7354, 8058, 8778, 9214, 9532, 9817, 9851, 10000},
    {1267, 3432, 5120, 6606, 7689, 8625, 9047, 9377, 9579, 9689, 9762, 9872, 9909, 9927, 10000},
    {312, 1182, 1958, 2905, 3945, 5079, 5949, 7005, 7657, 8309, 8635, 8977, 9272, 9520, 10000},
    {753, 2117, 3376, 4495, 5701, 6575, 7606, 8165, 8602, 9022, 9354, 9564, 9686, 9791, 10000},
    {156, 745, 1396, 2109, 2853, 3752, 4977, 5969, 7163, 7892, 8466, 9040, 9381, 9521, 10000},
};

// Walks use one list for all positions. Row r stands for 10r..10r+9 walks, so a percentile of 5000
// falls below 5391, takes row 5 and gives 50..59.
constexpr int32_t WALK_BOUNDS[14] = {85,   633,  1925, 3631, 5391, 6851, 7954,
                                     8791, 9318, 9607, 9779, 9867, 9929, 10000};
// One list for all positions again, but shifted by ten against the walks: row r stands for
// 10r+10..10r+19 strikeouts, so row 1 begins at 20.
constexpr int32_t STRIKEOUT_BOUNDS[13] = {32,   137,  416,  871,  1620, 2537, 3712,
                                          5016, 6160, 7157, 8006, 8607, 10000};
// Here the row number is itself the count of hit batsmen, so the 14 bounds give results of 1..15.
constexpr int32_t HIT_BY_PITCH_BOUNDS[14] = {1109, 2260, 4566, 5585, 6411, 7215, 7832,
                                             8269, 8648, 8931, 9165, 9317, 9459, 10000};

// The 1-based row: the first whose bound lies above the percentile; after
// the last of count bounds, count + 1.
int32_t row_of(const int32_t* bounds, int32_t count, int32_t percentile) {
    // The comparison is strict, so a percentile equal to a bound belongs to the next row: for
    // catchers' averages 855 is row 1 and 856 is row 2. A zero or negative percentile lands in row
    // 1, which the walk and strikeout draws rely on because their percentiles are not clamped
    // below.
    for (int32_t k = 0; k < count; ++k) {
        if (percentile < bounds[k]) return k + 1;
    }
    // Most lists end in 10000, so their extra row needs a percentile of at least 10000; a list
    // ending in 9999 reaches it one step earlier.
    return count + 1;
}

// Index 0..7 of the position tables; the designated hitter (and anything
// else outside C..RF) takes the first-base tables.
int32_t table_index(int32_t position) {
    // The subtraction needs the position codes from catcher to right field to be consecutive and
    // in the order of the table rows.
    if (position >= POSITION_CATCHER && position <= POSITION_RIGHT_FIELD) return position - POSITION_CATCHER;
    return POSITION_FIRST_BASE - POSITION_CATCHER;
}

// The batting band: position players draw from 1..1001.
void draw_batting_band(const PLAYER& player, int32_t effective_position, GENERATOR_STATE& state,
                       bool low_band) {
    // The forced low band looks at the player's listed position, not the effective one. A two-way
    // player listed as a pitcher therefore still draws a batting band here, and draw_pitching_band
    // applies the forced low band to his pitching.
    if (player.position != POSITION_PITCHER && low_band) {
        state.band = TALENT_BAND_LOW;
        state.nick_name = 0;
        return;
    }
    // A batter who counts as a pitcher leaves the state's band untouched; draw_batting_line later
    // takes the pitcher's line for him and reads no band.
    if (effective_position == POSITION_PITCHER) return;
    state.band = TALENT_BAND_NORMAL;
    // The limits are cumulative, so the order of the tests matters: 6 in 1000 are stars, the next
    // 39 good, the next 25 speed, the next 200 low, and the rest stay normal. Catchers and first
    // basemen fail the speed test, so their draws of 46..70 fall through to the low band.
    const int32_t r = random_uncapped_1_to_n(1000);
    if (r <= 6) {
        state.band = TALENT_BAND_STAR;
    } else if (r <= 45) {
        state.band = TALENT_BAND_GOOD;
    } else if (r <= 70 && player.position > POSITION_FIRST_BASE) {
        state.band = TALENT_BAND_SPEED;
    } else if (r <= 270) {
        state.band = TALENT_BAND_LOW;
    }
    state.nick_name = state.band == TALENT_BAND_STAR ? 1 : 0;
}

// The pitching band of pitchers and two-way players.
void draw_pitching_band(const PLAYER& player, GENERATOR_STATE& state, bool low_band) {
    if (player.position == POSITION_PITCHER && low_band) {
        state.band = TALENT_BAND_LOW;
        state.nick_name = 0;
        return;
    }
    // A position player who is not two-way keeps the band and nick_name of the batting draw.
    if (player.position != POSITION_PITCHER && state.two_way == 0) return;
    // For a two-way player this draw overwrites the band that the batting draw left in the state.
    // Cumulative limits give 2 in 1000 the top band, 18 star, 80 good, 250 low and the remaining
    // 650 normal.
    const int32_t r = random_1_to_n(1000);
    if (r <= 2) {
        state.band = TALENT_BAND_TOP;
    } else if (r <= 20) {
        state.band = TALENT_BAND_STAR;
    } else if (r <= 100) {
        state.band = TALENT_BAND_GOOD;
    } else if (r <= 350) {
        state.band = TALENT_BAND_LOW;
    } else {
        state.band = TALENT_BAND_NORMAL;
    }
    if (state.band == TALENT_BAND_TOP || state.band == TALENT_BAND_STAR) {
        state.nick_name = 1;
    } else if (state.band == TALENT_BAND_GOOD) {
        // A good pitcher gets the mark one time in five, whereas a good batter in
        // draw_batting_band does not get it at all.
        state.nick_name = random_one_in(5) ? 1 : 0;
    } else {
        state.nick_name = 0;
    }
}

// The pitcher's batting line (effective position 1).
DRAWN_BATTING_LINE draw_pitcher_batting_line() {
    DRAWN_BATTING_LINE line;
    // Averages are held in thousandths: one pitcher in ten starts at 26..100, the others at
    // 101..180.
    line.avg = random_one_in(10) ? 25 + random_1_to_n(75) : 100 + random_1_to_n(80);
    // The boosts exclude one another: a third of the pitchers gain 31..80 points, a tenth of the
    // others gain the same, and half of those still left gain a flat 50.
    if (random_one_in(3)) {
        line.avg += 30 + random_1_to_n(50);
    } else if (random_one_in(10)) {
        line.avg += 30 + random_1_to_n(50);
    } else if (random_coin_flip()) {
        line.avg += 50;
    }
    if (line.avg > 260 && !random_one_in(4)) line.avg = 180 + random_1_to_n(80);
    line.doubles = 12 + random_1_to_n(10);
    // The base is 0..2 home runs, and one pitcher in five adds 1..5, so the most is 7.
    line.home_runs = random_1_to_n(3) - 1;
    if (random_one_in(5)) line.home_runs += random_1_to_n(5);
    line.walks = 10 + random_1_to_n(10);
    if (random_one_in(5)) line.walks += random_1_to_n(30);
    line.strikeouts = 90 + random_1_to_n(70);
    line.hit_by_pitch = random_1_to_n(3);
    return line;
}

// The spread of a table of rows 1..rows, each row's share of 10000 and its values (uniform over width from
// its lowest), measured as counts out of trials (thousandths of one when per_mille).
template <typename SHARE, typename LOWEST>
TABLE_SPREAD measure_table(int32_t rows, SHARE share, LOWEST lowest, int32_t width, double trials, bool per_mille) {
    double sum = 0.0, squares = 0.0, total = 0.0;
    // This is the variance of a whole number drawn evenly from width values: 8.25 for a width of
    // 10 and 2/3 for a width of 3. Adding it to each row's squared midpoint counts the spread
    // inside the rows as well as between them.
    const double within = (static_cast<double>(width) * width - 1.0) / 12.0;
    for (int32_t row = 1; row <= rows; ++row) {
        const double weight = share(row);
        if (weight <= 0.0) continue;
        // The value is the row's midpoint: an average row starting at 200 with width 10 counts as
        // 204.5.
        const double value = lowest(row) + (width - 1) / 2.0;
        total += weight;
        sum += weight * value;
        squares += weight * (value * value + within);
    }
    TABLE_SPREAD spread;
    // With no weight at all there is no mean to divide out, so the spread goes back with its
    // default values.
    if (total <= 0.0) return spread;
    spread.mean = sum / total;
    const double variance = squares / total - spread.mean * spread.mean;
    const double scale = per_mille ? 1000.0 : trials;
    const double rate = std::clamp(spread.mean / scale, 0.0, 1.0);
    // This is the binomial variance that luck alone gives over the trials, brought to the unit of
    // the values. An average of 260 per thousand over 550 trials gives 0.26 x 0.74 / 550 x
    // 1000000, about 350, or nearly 19 points of standard deviation.
    const double chance = rate * (1.0 - rate) / trials * scale * scale;
    // What luck does not explain is taken as talent, and the square root turns the ratio of
    // variances into one of standard deviations. With a variance of 1000 and chance of 350 the
    // share is about 0.81. The floor at 0 keeps the root defined when luck exceeds the whole
    // variance.
    if (variance > 0.0) spread.talent_share = std::sqrt(std::max(0.0, 1.0 - chance / variance));
    return spread;
}

// A row's share of 10000 from a list of count bounds (the row after the last runs to 10000).
double row_share(const int32_t* bounds, int32_t count, int32_t row) {
    // A row's share is the gap between its bound and the one before it: row 2 of the catchers'
    // averages has 1556 - 856 = 700. The row after a last bound of 10000 gets 0, and measure_table
    // skips it.
    const int32_t low = row == 1 ? 0 : bounds[row - 2];
    const int32_t high = row <= count ? bounds[row - 1] : 10000;
    return std::max(0, high - low);
}

// Counting stops at the padding zeros, so row_share and the last-row rule work from the real last
// bound: 13 for second base, 15 for the other positions.
int32_t bounds_count(const int32_t* bounds, int32_t size) {
    int32_t count = 0;
    while (count < size && bounds[count] != 0) ++count;
    return count;
}

// The arrays are indexed by table_index, while walks and strikeouts have one spread each because
// their tables ignore position. Hit by pitch has none, since its drawn count is not passed through
// a spread.
struct BATTING_SPREADS {
    TABLE_SPREAD avg[8], doubles[8], home_runs[8], walks, strikeouts;
};

const BATTING_SPREADS& batting_spreads() {
    // A function-local static is built once, on the first call, and the language makes that
    // initialisation thread-safe. Later calls read the finished object.
    static const BATTING_SPREADS spreads = [] {
        BATTING_SPREADS s;
        for (int32_t t = 0; t < 8; ++t) {
            const int32_t* avg = AVERAGE_BOUNDS[t];
            // The lowest value and width given here must match what average_from_table returns,
            // 190 + 10 x row and ten values. If one changes without the other, the mean and talent
            // share no longer describe the drawn numbers; the same bond ties the tables below to
            // their draw functions.
            s.avg[t] = measure_table(
                16, [avg](int32_t row) { return row_share(avg, 15, row); },
                [](int32_t row) { return 190.0 + 10 * row; }, 10, 550, true);
            const int32_t* doubles = DOUBLES_BOUNDS[t];
            s.doubles[t] = measure_table(
                16, [doubles](int32_t row) { return row_share(doubles, 15, row); },
                [](int32_t row) { return 7.0 + 3 * row; }, 3, 550, false);
            const int32_t* hr = HOME_RUN_BOUNDS[t];
            const int32_t count = bounds_count(hr, 15);
            // Second base's row after its last bound is row 16.
            s.home_runs[t] = measure_table(
                16,
                [hr, count](int32_t row) {
                    // For second base, rows 14 and 15 weigh nothing and row 16 takes the share
                    // beyond bound 13, as in home_runs_from_table. For the others count + 1 is
                    // already 16.
                    if (row <= count) return row_share(hr, count, row);
                    return row == 16 ? row_share(hr, count, count + 1) : 0.0;
                },
                [](int32_t row) { return row == 1 ? 0.0 : 3.0 * row - 3; }, 3, 550, false);
        }
        // Fourteen bounds make fifteen rows; the strikeout list has one bound less and so fourteen
        // rows.
        s.walks = measure_table(
            15, [](int32_t row) { return row_share(WALK_BOUNDS, 14, row); },
            [](int32_t row) { return 10.0 * row; }, 10, 550, false);
        s.strikeouts = measure_table(
            14, [](int32_t row) { return row_share(STRIKEOUT_BOUNDS, 13, row); },
            [](int32_t row) { return 10.0 * row + 10; }, 10, 550, false);
        return s;
    }();
    return spreads;
}

}  // namespace

// --- Tables -----------------------------------------------------------------------------------

int32_t average_row(int32_t position, int32_t percentile) {
    return row_of(AVERAGE_BOUNDS[table_index(position)], 15, percentile);
}

int32_t doubles_row(int32_t position, int32_t percentile) {
    return row_of(DOUBLES_BOUNDS[table_index(position)], 15, percentile);
}

int32_t hit_by_pitch_row(int32_t percentile) { return row_of(HIT_BY_PITCH_BOUNDS, 14, percentile); }

// The row fixes a span of ten points and a second draw picks within it. A catcher at percentile
// 5000 is in row 6 and bats 250..259; over all rows the range is 200..359.
int32_t average_from_table(int32_t position, int32_t percentile) {
    return 189 + 10 * average_row(position, percentile) + random_1_to_n(10);
}

// A shortstop at percentile 5000 falls in row 8, giving 31..33 doubles.
int32_t doubles_from_table(int32_t position, int32_t percentile) {
    return 6 + 3 * doubles_row(position, percentile) + random_1_to_n(3);
}

int32_t home_runs_from_table(int32_t position, int32_t percentile) {
    const int32_t* bounds = HOME_RUN_BOUNDS[table_index(position)];
    int32_t count = 0;
    while (count < 15 && bounds[count] != 0) ++count;
    int32_t row = row_of(bounds, count, percentile);
    // Second base has no rows 14 and 15: past its last bound it is row 16.
    if (row == count + 1) row = 16;
    if (row == 1) return random_1_to_n(3) - 1;
    // Row 2 gives 3..5 and row 16 gives 45..47.
    return 3 * row - 4 + random_1_to_n(3);
}

int32_t walks_from_table(int32_t percentile) {
    int32_t row = row_of(WALK_BOUNDS, 14, percentile);
    // Callers may pass more than 10000, as jitter is added to the walk percentile. Such values
    // take row 14, 140..149 walks; row 15 comes at exactly 10000.
    if (percentile > 10000) row = 14;
    return 10 * row - 1 + random_1_to_n(10);
}

int32_t strikeouts_from_table(int32_t percentile) {
    int32_t row = row_of(STRIKEOUT_BOUNDS, 13, percentile);
    // As with walks, an overshoot is held to the last bounded row, here row 13 with 140..149
    // strikeouts.
    if (percentile > 10000) row = 13;
    return 10 * row + 9 + random_1_to_n(10);
}

int32_t hit_by_pitch_from_table(int32_t percentile) { return hit_by_pitch_row(percentile); }

// Counts below 130 rise by a tenth, so 100 becomes 110; counts from 130 up pass unchanged.
int32_t lift_low_strikeouts(int32_t strikeouts) {
    return strikeouts < 130 ? round_to_int(strikeouts * 1.1) : strikeouts;
}

// --- The band -----------------------------------------------------------------------------------

void draw_talent_band(const PLAYER& player, GENERATOR_STATE& state, bool low_band) {
    // A two-way player bats under his second position, so that position decides whether a batting
    // band is drawn.
    const int32_t effective = state.two_way != 0 ? state.second_position : player.position;
    draw_batting_band(player, effective, state, low_band);
    // The batting band must be saved between the two draws, because the pitching draw may replace
    // state.band. Without the copy a two-way player would bat by his pitching band.
    state.batting_band = state.band;
    draw_pitching_band(player, state, low_band);
}

// --- The line -----------------------------------------------------------------------------------

DRAWN_BATTING_LINE draw_batting_line(const PLAYER& player, const GENERATOR_STATE& state) {
    const int32_t position = state.two_way != 0 ? state.second_position : player.position;
    if (position == POSITION_PITCHER) return draw_pitcher_batting_line();

    DRAWN_BATTING_LINE line;
    // Read batting_band here, not band, which may already hold the pitching result.
    const TALENT_BAND band = state.batting_band;
    int32_t avg_pct;
    // The band picks the slice of the average table: star and speed draw from 9501..10000, good
    // from 7001..10000 and low from 1..3000. Normal, like a band not named here, draws from the
    // whole range.
    switch (band) {
        case TALENT_BAND_STAR:
        case TALENT_BAND_SPEED:
            avg_pct = 9500 + random_1_to_n(500);
            break;
        case TALENT_BAND_GOOD:
            avg_pct = 7000 + random_1_to_n(3000);
            break;
        case TALENT_BAND_LOW:
            avg_pct = random_1_to_n(3000);
            break;
        default:
            avg_pct = random_1_to_n(10000);
            break;
    }
    line.avg_percentile = avg_pct;
    line.avg = average_from_table(position, avg_pct);

    int32_t doubles_pct;
    // Stars share the wider 7001..10000 slice with good and speed here, so a star's doubles are
    // less sure to be outstanding than his average.
    if (band == TALENT_BAND_STAR || band == TALENT_BAND_GOOD || band == TALENT_BAND_SPEED) {
        doubles_pct = 7000 + random_1_to_n(3000);
    } else if (band == TALENT_BAND_LOW) {
        doubles_pct = random_1_to_n(3000);
    } else {
        doubles_pct = random_1_to_n(10000);
    }
    line.doubles = doubles_from_table(position, doubles_pct);

    int32_t hr_pct;
    // The speed band parts from the star band at this point: its home runs come from the lower
    // half of the table.
    switch (band) {
        case TALENT_BAND_STAR:
            hr_pct = 9500 + random_1_to_n(500);
            break;
        case TALENT_BAND_GOOD:
            hr_pct = 7000 + random_1_to_n(3000);
            break;
        case TALENT_BAND_SPEED:
            hr_pct = random_1_to_n(5000);
            break;
        case TALENT_BAND_LOW:
            hr_pct = random_1_to_n(3000);
            break;
        default:
            // Normal batters cannot reach the top five percent of the home run table, and those
            // who drew an average below 240 are held to its lowest 30 percent.
            hr_pct = line.avg < 240 ? random_1_to_n(3000) : random_1_to_n(9500);
            break;
    }
    line.home_runs = home_runs_from_table(position, hr_pct);

    int32_t walk_pct;
    if (band == TALENT_BAND_SPEED) {
        // Speed batters' walks follow the average alone, so their low home run percentile does not
        // pull them down. The shift runs from -1000 to +999.
        walk_pct = avg_pct - random_1_to_n(2000) + 1000;
    } else {
        // Walks follow the mean of the power and average percentiles: a mean of 6000 gives a
        // percentile of 5000..6999. From 8000 up, half the batters draw a fresh percentile
        // instead, so strong hitters can also walk rarely.
        const int32_t m = (hr_pct + avg_pct) / 2;
        if (m < 8000 || random_coin_flip()) {
            walk_pct = m - random_1_to_n(2000) + 1000;
        } else {
            walk_pct = random_1_to_n(10000);
        }
    }
    line.walks = walks_from_table(walk_pct);

    // A batter below 8000 gets his own percentile shifted by -2500..+2499, so 6000 becomes
    // 3500..8499. From 8000 up the draw is 8000..10999 whatever the exact percentile.
    int32_t x = avg_pct < 8000 ? avg_pct - random_1_to_n(5000) + 2500 : 11000 - random_1_to_n(3000);
    if (x < 1) x = 1;
    if (x > 10000) x = 9999;
    // The scale is turned round so that a high average tends to mean few strikeouts: x = 8000
    // gives percentile 2000.
    int32_t k_pct = 10000 - x;
    const int32_t h = line.home_runs;
    // Half the time power changes the strikeouts by 180 percentile points per home run above or
    // below 18, so 28 home runs add 1800. At exactly 18 the short circuit draws no coin.
    if (h != 18 && random_coin_flip()) k_pct += (h - 18) * 180;
    // Two even chances must both succeed, so about a quarter of batters get this step. Patience
    // lowers strikeouts: 35 walks add 800 percentile points and 75 take 800 away.
    if (random_percent_chance(50)) {
        const int32_t w = line.walks;
        if (w != 55 && random_coin_flip()) k_pct += (55 - w) * 40;
    }
    // The two steps can push the percentile below 1 or above 10000, and no clamp is made here
    // because strikeouts_from_table gives both cases a row.
    line.strikeouts = lift_low_strikeouts(strikeouts_from_table(k_pct));

    // Hit by pitch depends on neither band nor position.
    line.hit_by_pitch = hit_by_pitch_from_table(random_uncapped_1_to_n(10000));
    return line;
}

// --- Line and block operations -------------------------------------------------------------------

void apply_equivalencies_to_expected_batting(batting_line& line, const EQUIVALENCIES& e) {
    // Average, hits and babip take the same factor, so average and hits stay in step. At bats and
    // plate appearances are left alone, so the changed counts still refer to the same playing
    // time.
    line.avg *= e.avg;
    line.hits *= e.avg;
    line.babip *= e.avg;
    line.doubles *= e.eb;
    line.triples *= e.eb;
    line.home_runs *= e.hr;
    line.walks *= e.bb;
    // Strikeouts are divided, so a factor below 1 raises them: 100 at 0.8 becomes 125. A factor of
    // 0 leaves the count as it is instead of dividing by zero.
    if (e.k != 0.0) line.strikeouts /= e.k;
    line.hit_by_pitch *= e.hp;
}

void scale_batting_ratings_block(BATTING_RATINGS& block, const CREATION_MODIFIERS& m) {
    block.contact = round_to_rating(block.contact * m.contact);
    block.babip = round_to_rating(block.babip * m.contact);
    block.gap = round_to_rating(block.gap * m.gap);
    // Power is clamped to 1..255 here, while the other ratings leave rounding and limits to
    // round_to_rating.
    block.power = static_cast<int16_t>(round_and_clamp(block.power * m.power, 1, 255));
    block.eye = round_to_rating(block.eye * m.eye);
    block.strikeouts = round_to_rating(block.strikeouts * m.strikeouts);
}

namespace {

// Lowers the rating to round(target x factor) when it lies above; a target
// of 255 is no target.
template <typename T>
void cap_rating(T& rating, int32_t target, double factor) {
    if (target >= 255) return;
    // A target of 200 with factor 0.9 gives a ceiling of 180: a rating of 190 drops to 180 and one
    // of 170 stays. Ratings are never raised to the target.
    const int32_t ceiling = round_to_int(target * factor);
    if (rating > ceiling) rating = static_cast<T>(std::max(ceiling, 0));
}

}  // namespace

void cap_batting_ratings_block(const EQUIVALENCIES& e, BATTING_RATINGS& block,
                               const BATTING_RATINGS& targets) {
    cap_rating(block.contact, targets.contact, e.avg);
    cap_rating(block.babip, targets.babip, e.avg);
    cap_rating(block.gap, targets.gap, e.eb);
    cap_rating(block.power, targets.power, e.hr);
    cap_rating(block.eye, targets.eye, e.bb);
    // The ceiling is multiplied by e.k although the strikeout count is divided by it: at 0.8 the
    // count goes up and the allowed rating goes down.
    cap_rating(block.strikeouts, targets.strikeouts, e.k);
}

// --- The ratings ----------------------------------------------------------------------------------

void generate_player_batting_ratings(PLAYER& player, const RATING_INPUTS& inputs,
                                     const GENERATOR_STATE& state) {
    const DRAWN_BATTING_LINE drawn = draw_batting_line(player, state);

    double avg = drawn.avg;
    double doubles = drawn.doubles;
    double home_runs = drawn.home_runs;
    double walks = drawn.walks;
    double strikeouts = drawn.strikeouts;
    double hit_by_pitch = drawn.hit_by_pitch;
    const int32_t position = state.two_way != 0 ? state.second_position : player.position;
    // The spreads were measured on the position players' tables, so a pitcher's line, which comes
    // from plain draws, keeps its raw numbers. The table index must come from the same position
    // that draw_batting_line used.
    if (position != POSITION_PITCHER) {
        const BATTING_SPREADS& spreads = batting_spreads();
        const int32_t t = table_index(position);
        avg = spreads.avg[t].talent(avg);
        doubles = spreads.doubles[t].talent(doubles);
        home_runs = spreads.home_runs[t].talent(home_runs);
        walks = spreads.walks.talent(walks);
        strikeouts = spreads.strikeouts.talent(strikeouts);
    }
    // The home runs are noted after the talent step and before the adjustments below, so that the
    // hits can later follow the change in home runs.
    const double h0 = home_runs;

    // The two penalties for switch hitters are drawn separately, so a quarter of them get both, a
    // quarter neither.
    if (player.bats == HANDEDNESS_SWITCH) {
        if (random_percent_chance(50)) avg -= 22;
        if (random_percent_chance(50)) home_runs *= 0.9;
    }
    if (player.bats == HANDEDNESS_LEFT && random_percent_chance(50)) avg += 5;
    // The average is still in thousandths: above 320 it loses 5 or 10 points, otherwise 5, which
    // cancels a left-handed batter's bonus.
    if (avg > 320) {
        avg -= random_percent_chance(50) ? 10 : 5;
    } else {
        avg -= 5;
    }
    if (strikeouts < 120 && !random_one_in(3)) strikeouts *= 1.15;
    doubles *= 1.1;
    if (!random_one_in(5)) walks *= 0.85;
    // The test reads the value before the general cut: 30 home runs become 33 for two batters in
    // three and then 31.68 after the 0.96 that applies to all.
    if (home_runs < 35 && !random_one_in(3)) home_runs *= 1.1;
    home_runs *= 0.96;
    hit_by_pitch *= 0.85;
    walks *= 0.95;
    // Three in four batters under 23 lose five percent of their walks per missing year, so a
    // 20-year-old keeps 85 percent.
    if (player.age < 23 && !random_one_in(4)) walks *= 1 - (23 - player.age) * 0.05;

    batting_line line;
    line.avg = avg / 1000.0;
    // Home runs gained or lost in the adjustments count as hits too: at .270 with home runs raised
    // from 20 to 22, hits are 148.5 + 2 = 150.5. The average field itself is not recomputed.
    line.hits = line.avg * 550 + home_runs - h0;
    line.doubles = doubles;
    line.triples = 0;
    line.home_runs = home_runs;
    line.walks = walks;
    line.hit_by_pitch = hit_by_pitch;
    // At bats and plate appearances are both 550, the base on which the tables were measured, so
    // walks do not reduce the at bats.
    line.at_bats = 550;
    line.plate_appearances = 550;
    // Half the batters have their strikeouts drawn towards the range 100..110 and then raised by a
    // tenth: 150 becomes 143, 105 becomes 115.5 and 80 becomes 99.
    if (random_percent_chance(50)) {
        if (strikeouts > 110) {
            strikeouts = (strikeouts + 110) / 2 * 1.1;
        } else if (strikeouts >= 100) {
            strikeouts *= 1.1;
        } else {
            strikeouts = (strikeouts + 100) / 2 * 1.1;
        }
    }
    line.strikeouts = strikeouts;

    RATING_SET& set = player.ratings.true_ratings;
    BATTING_RATINGS overall;
    // The ratings are computed from a copy so that line stays as drawn for the second pass further
    // down.
    batting_line drawn_line = line;
    compute_batting_ratings_from_stats(drawn_line, overall);
    scale_batting_ratings_block(overall, inputs.modifiers);

    // The talent ratings take a round trip: the modified ratings are turned back into an expected
    // line over 550, that line is moved by the reference equivalencies, and the result is rated
    // again. The modifiers are already inside that line, so they are not applied a second time.
    batting_line second;
    BATTING_RATINGS copy = overall;
    compute_expected_batting_stats(copy, player.ratings, 550, false, second);
    apply_equivalencies_to_expected_batting(second, inputs.reference);
    compute_batting_ratings_from_stats(second, set.batting_ratings_talent);

    // This changes line in place, so it must come after the talent pass, which starts from the
    // unscaled line.
    apply_equivalencies_to_expected_batting(line, inputs.own);
    compute_batting_ratings_from_stats(line, overall);
    scale_batting_ratings_block(overall, inputs.modifiers);
    // The cap comes after the modifiers; in the other order a modifier above 1 could lift a rating
    // past its ceiling again.
    cap_batting_ratings_block(inputs.own, overall, inputs.batting_targets);
    set.batting_ratings_overall = overall;
}
