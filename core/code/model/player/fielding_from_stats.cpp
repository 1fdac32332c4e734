// Fielding ratings from a player's fielding lines and factors.
#include "model/player/fielding_from_stats.h"

#include <algorithm>
#include <cstdlib>
#include <functional>

#include "model/player/fielding_grades.h"
#include "model/player/player.h"
#include "model/player/player_sub_records.h"
#include "model/stats/statistics_lines.h"
#include "model/stats/statistics_totals.h"
#include "mytools/number_helpers.h"

namespace {

// Each base is the value compress starts from and k its slope. The up and down pairs are the
// slopes line_of uses above and below a factor of 1.0.
struct POSITION_PARAMETERS {
    int32_t range_base, arm_base, double_play_base, error_base;
    double k;
    double range_up, range_down, error_up, error_down;
};
// By position 1..9 (the catcher's row is not used).
constexpr POSITION_PARAMETERS PARAMETERS[10] = {
    {0, 0, 0, 0, 0, 0, 0, 0, 0},
    {10, 0, 0, 0, 0.4, 400, 300, 500, 350},
    {0, 0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0.55, 1500, 1000, 1000, 800},
    {40, 10, 60, 50, 0.8, 650, 400, 800, 600},
    {40, 60, 20, 40, 0.8, 550, 350, 666, 350},
    {70, 60, 60, 50, 0.9, 750, 500, 666, 450},
    {30, 30, 0, 30, 0.7, 400, 300, 1000, 650},
    {90, 40, 0, 40, 0.9, 450, 300, 1000, 650},
    {40, 40, 0, 40, 0.75, 400, 300, 1000, 650},
};
// Stands in for a league percentage of 0, by position.
constexpr double DEFAULT_PERCENTAGES[10] = {0, .955, .990, .992, .980, .955, .972, .985, .985, .985};

// A factor of 1.0 gives 100, with separate slopes on each side. With the shortstop row's 750 and
// 500, 1.1 gives 175 and 0.9 gives 50. The result is truncated and has no limits, so callers clamp
// it.
int32_t line_of(double v, double up, double down) {
    return static_cast<int32_t>(v >= 1.0 ? 100.0 + (v - 1.0) * up : 100.0 - (1.0 - v) * down);
}

// Lifts t onto the part of the scale above base: t 0 gives base itself. With t 100, base 70 and k
// 0.9 it is 70 + 58.5 rounded to 59 = 129.
int32_t compress(int32_t t, int32_t base, double k) { return base + round_to_int(t * k * (200 - base) / 200.0); }

uint8_t rating(int32_t value, int32_t low, int32_t high) { return static_cast<uint8_t>(std::clamp(value, low, high)); }

}  // namespace

void compute_fielding_ratings_from_stats(PLAYER& player, int32_t year, int32_t span, bool neutralized,
                                         FIELDING_STATS* league_percentages) {
    const PTRARRAY& lines =
        neutralized ? player.lists().neutralized_fielding_lines : player.lists().real_fielding_lines;
    // Span 0 takes the one year, 2 takes every year, and 1 the year with its neighbours on both
    // sides.
    auto in_span = [&](int32_t line_year) {
        return span == 2 || (span == 0 ? line_year == year : std::abs(line_year - year) <= 1);
    };
    int32_t games[11] = {};
    int32_t innings[11] = {};
    int32_t total_games = 0;
    // Clears its totals first, so it can run a second time over all years. A line with a position
    // outside 0..10 still counts in total_games but in no position's games or innings.
    auto sum = [&](bool all) {
        std::fill(games, games + 11, 0);
        std::fill(innings, innings + 11, 0);
        total_games = 0;
        for (int32_t i = 0; i < lines.get_count(); ++i) {
            const auto* line = lines.get_as<BASIC_FIELDING_STATS>(i);
            if (!all && !in_span(line->year)) continue;
            total_games += line->g;
            if (line->position < 0 || line->position > 10) continue;
            games[line->position] += line->g;
            innings[line->position] += line->ip;
        }
    };
    sum(false);
    if (total_games == 0) {
        const PTRARRAY& own =
            player.position == 1 ? player.lists().real_pitching_lines : player.lists().real_batting_lines;
        int32_t last_year = 0;
        if (own.get_count() > 0) {
            // The last line of the list is taken as his latest season.
            last_year = player.position == 1 ? own.get_as<BASIC_PITCHING_STATS>(own.get_count() - 1)->year
                                             : own.get_as<BASIC_BATTING_STATS>(own.get_count() - 1)->year;
        }
        // Without games in the span, all fielding years are used if the asked year lies before his
        // latest season. If there are still none, the function leaves before anything in the
        // player has changed.
        if (year < last_year) sum(true);
        if (total_games == 0) return;
    }
    // The defaults are written into the caller's array, which must reach index 9, and stay there
    // after the call.
    for (int32_t p = 1; p <= 9; ++p)
        if (league_percentages[p].pct == 0.0) league_percentages[p].pct = DEFAULT_PERCENTAGES[p];
    FIELDING_RATINGS& f = player.ratings.true_ratings.fielding_ratings;
    // The reset matters for the loop below: a range of 0 there means that no infield or outfield
    // position has been rated yet.
    f = FIELDING_RATINGS();
    uint8_t* experience = player.ratings.fielding_experience;

    // The primary position: the most games at 2..9, centre field also taking a tie.
    if (player.position != 1) {
        int32_t best = 0;
        for (int32_t p = 2; p <= 9; ++p) {
            if (games[p] <= 0) continue;
            // On a tie the lower position number stays, except that 8 takes it: 40 games each at 7
            // and 8 give 8, at 2 and 3 give 2. Without games at 2..9 the old position stands.
            if (best == 0 || games[p] > games[best] || (p == 8 && games[p] == games[best])) best = p;
        }
        if (best != 0) player.position = static_cast<uint8_t>(best);
    }
    const int32_t primary = player.position;
    if (primary >= 1 && primary <= 9) experience[primary] = 200;

    // The factors of the records, averaged by their outs and regressed towards a neutral value.
    const double full = 1400.0 * (span + 1);
    auto factor = [&](const std::function<bool(const REAL_FIELDING_RATINGS&)>& chosen,
                      const std::function<double(const REAL_FIELDING_RATINGS&)>& value, double neutral) {
        double sum_values = 0.0;
        double weights = 0.0;
        for (int32_t i = 0; i < player.club().real_fielding_ratings.get_count(); ++i) {
            const auto* record = player.club().real_fielding_ratings.get_as<REAL_FIELDING_RATINGS>(i);
            if (!chosen(*record)) continue;
            sum_values += value(*record) * record->games;
            weights += record->games;
        }
        double m = weights != 0.0 ? sum_values / weights : 1.0;
        // Too little weight is filled up with the neutral value. In span 0, a mean of 1.2 on a
        // weight of 700 with neutral 1.0 gives 1.1; without records the result is the neutral
        // value.
        if (weights < full) m = ((full - weights) * neutral + m * weights) / full;
        return m;
    };
    // span 1 takes the previous season's records, its range the season's three-year range.
    auto of_year = [&](int32_t position, bool for_range) {
        return [=](const REAL_FIELDING_RATINGS& r) {
            if (r.position != position) return false;
            if (span == 2) return true;
            if (span == 0) return r.year == year;
            return for_range ? r.year == year : r.year == year - 1;
        };
    };
    auto range_value = [&](const REAL_FIELDING_RATINGS& r) { return span == 1 ? r.factor_2 : r.factor_1; };

    int32_t all_innings = 0;
    for (int32_t p = 2; p <= 9; ++p) all_innings += innings[p];
    static const int32_t order[9] = {1, 6, 8, 2, 4, 5, 9, 7, 3};
    // The primary position goes first and sets the ratings that all infield or all outfield
    // positions share. The second pass takes the others in the listed order, so an earlier one
    // there sets a group the primary left unset.
    for (int32_t pass = 0; pass < 2; ++pass) {
        for (int32_t p : order) {
            // A second position needs more than a tenth of the innings at 2..9: with 1000 in all,
            // 100 are not enough.
            if (pass == 0 ? p != primary : (p == primary || innings[p] <= all_innings / 10)) continue;
            const POSITION_PARAMETERS& q = PARAMETERS[p];
            if (p == 2) {
                // The ability slope is steep upwards: a factor of 1.02 gives 130. Catching leaves
                // the infield ratings at 0, so a later infield position still sets them.
                f.catcher_ability = rating(line_of(factor(of_year(2, false), [](const REAL_FIELDING_RATINGS& r) { return r.factor_5; }, 1.0), 1500, 500), 15, 220);
                f.catcher_arm = rating(line_of(factor(of_year(2, false), [](const REAL_FIELDING_RATINGS& r) { return r.factor_4; }, 1.0), 90, 100), 15, 220);
                experience[2] = 200;
                continue;
            }
            const double league = league_percentages[p].pct;
            // Ten times the gap to the league percentage is put on the factor scale. Without
            // records the neutral value lies 0.005 below the league, which gives 0.95 and, with a
            // down slope of 450, a rating of 77.
            auto error_rating = [&](double up, double down) {
                const double e = factor(of_year(p, false), [](const REAL_FIELDING_RATINGS& r) { return r.factor_6; },
                                        league - 0.005);
                return rating(line_of((e - league) * 10.0 + 1.0, up, down), 1, 220);
            };
            // The shared ratings may make him better here than his own target t, so experience is
            // cut in proportion: t 80 against a position rating of 100 gives 160. It is set to 200
            // before that rating is read, and stays there if the rating does not exceed t.
            auto lower_experience = [&](int32_t t) {
                experience[p] = 200;
                const int32_t r = player.get_position_rating(false, true, p);
                if (r > t) experience[p] = static_cast<uint8_t>(t * 200 / r);
            };
            if (p <= 6) {
                const int32_t t = std::clamp(line_of(factor(of_year(p, true), range_value, 1.0), q.range_up, q.range_down), 1, 220);
                // The first infield position rated sets all four ratings. Their minimum of 1 makes
                // this test fail for the later ones.
                if (f.infield_range == 0) {
                    f.infield_range = rating(compress(t, q.range_base, q.k), 1, 220);
                    f.infield_arm = rating(compress(t, q.arm_base, q.k), 1, 220);
                    f.turn_doubleplay = rating(compress(t, q.double_play_base, q.k), 1, 220);
                    f.infield_error = rating(compress(error_rating(q.error_up, q.error_down), q.error_base, q.k), 1, 220);
                    experience[p] = 200;
                } else {
                    // Later infield positions only raise a shared rating that is not above their
                    // base: a double-play rating of 45 becomes 61 at a position with base 60.
                    // Higher values stay, and experience takes up the difference.
                    for (auto [value, base] : {std::pair<uint8_t*, int32_t>{&f.infield_arm, q.arm_base},
                                               {&f.infield_range, q.range_base},
                                               {&f.infield_error, q.error_base},
                                               {&f.turn_doubleplay, q.double_play_base}})
                        if (*value <= base) *value = static_cast<uint8_t>(base + 1);
                    lower_experience(t);
                }
            } else {
                // All outfield positions share a down slope of 300.
                const int32_t t = std::clamp(line_of(factor(of_year(p, true), range_value, 1.0), q.range_up, 300), 1, 220);
                if (f.outfield_range == 0) {
                    f.outfield_range = rating(compress(t, q.range_base, q.k), 1, 200);
                    // The arm draws on the records of all three outfield positions, not just p. In
                    // span 1 it takes the previous year's.
                    auto outfield = [&](const REAL_FIELDING_RATINGS& r) {
                        if (r.position < 7 || r.position > 9) return false;
                        if (span == 2) return true;
                        return span == 0 ? r.year == year : r.year == year - 1;
                    };
                    const double u = factor(outfield, [](const REAL_FIELDING_RATINGS& r) { return r.factor_3; }, 1.0);
                    // The arm base acts as a floor here instead of going through compress, so in
                    // centre field the arm is at least 40.
                    f.outfield_arm = rating(std::max(line_of(u, 100, 80), q.arm_base), 0, 220);
                    f.outfield_error = rating(compress(error_rating(1000, 650), q.error_base, q.k), 1, 220);
                    experience[p] = 200;
                } else {
                    for (auto [value, base] : {std::pair<uint8_t*, int32_t>{&f.outfield_arm, q.arm_base},
                                               {&f.outfield_range, q.range_base},
                                               {&f.outfield_error, q.error_base}})
                        if (*value <= base) *value = static_cast<uint8_t>(base + 1);
                    lower_experience(t);
                }
            }
        }
    }
    // Comes last, when position, ratings and experience have their final values from both passes.
    set_fielding_ratings_for_position(1.0, 10, player);
}
