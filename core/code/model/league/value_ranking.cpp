// Where a value stands among the values of one valuation code in a league, against the league's
// distribution or against the fixed scale around its base value.
#include "model/league/value_ranking.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <iterator>
#include <unordered_map>
#include <vector>

#include "model/league/league.h"
#include "model/league/league_records.h"
#include "model/world/record_lookups.h"
#include "mytools/number_helpers.h"

namespace {

// A code with this many players or fewer is ranked on the fixed scale.
constexpr size_t SMALL_DISTRIBUTION = 5;
constexpr double CLASS_WIDTH = 100.0 / 7.0;
constexpr double SCALE_LIMITS[] = {0.0, 0.7, 0.8, 0.9, 0.96, 1.07, 1.2, 1.32, 1.4};
constexpr int32_t DEFAULT_SCALE_BASE = 1200;

// A league's two value lists, each split by code and sorted. A list is split again when the league marks its
// lists changed or the list's length differs (an entry added by hand); otherwise the sorted copies stand for
// it, which spares every ranking a walk over the whole league and a sort.
struct SORTED_LISTS {
    uint64_t stamp = 0;
    int32_t counts[2] = {-1, -1};
    std::array<std::vector<int32_t>, 256> by_code[2];
};

const std::vector<int32_t>& sorted_values(const LEAGUE& league, bool by_potential, int32_t code) {
    static const std::vector<int32_t> none;
    if (code < 0 || code > 255) return none;
    static std::unordered_map<const LEAGUE*, SORTED_LISTS> sorted;
    SORTED_LISTS& lists = sorted[&league];
    if (lists.stamp != league.value_lists_stamp) {
        lists.stamp = league.value_lists_stamp;
        lists.counts[0] = lists.counts[1] = -1;
    }
    const int32_t kind = by_potential ? 1 : 0;
    const PTRARRAY& distribution = by_potential ? league.potential_values : league.rating_values;
    if (lists.counts[kind] != distribution.get_count()) {
        for (std::vector<int32_t>& values : lists.by_code[kind]) values.clear();
        for (int32_t i = 0; i < distribution.get_count(); ++i) {
            const LEAGUE_VALUE* entry = distribution.get_as<LEAGUE_VALUE>(i);
            if (entry != nullptr) lists.by_code[kind][entry->key].push_back(entry->value);
        }
        for (std::vector<int32_t>& values : lists.by_code[kind]) std::sort(values.begin(), values.end());
        lists.counts[kind] = distribution.get_count();
    }
    return lists.by_code[kind][static_cast<size_t>(code)];
}

VALUE_RANK rank(int32_t league_id, int32_t value, int32_t code, bool by_potential) {
    const LEAGUE* league = lookups().league(league_id);
    if (league == nullptr) return {4, 10};
    const int32_t row = by_potential ? BASE_TALENT_ROW : BASE_VALUE_ROW;
    const std::vector<int32_t>& values = sorted_values(*league, by_potential, code);
    if (values.size() <= SMALL_DISTRIBUTION)
        return scale_value_against_base(value, league->position_level(row, code));

    const double a = std::max(0, value);
    const double n = static_cast<double>(values.size());
    double p = 0.0;
    int32_t i = static_cast<int32_t>(values.size()) - 1;
    while (i >= 0 && values[static_cast<size_t>(i)] > a) --i;
    if (i >= 0) {
        const double v = values[static_cast<size_t>(i)];
        const double d = i + 1 < static_cast<int32_t>(values.size()) ? values[static_cast<size_t>(i) + 1]
                                                                     : round_to_int(1.1 * v);
        // Equal neighbours, or a highest value too small to grow by a tenth,
        // leave no room to interpolate in.
        const double fraction = d > v ? (a - v) / (d - v) : 0.0;
        p = 100.0 * (i + 1 + fraction) / n;
    } else {
        const double lowest = values.front();
        p = lowest > 0 ? 100.0 * (a / lowest) / n : 0.0;
    }

    if (p >= 100.0) {
        if (code <= 11) {
            const int32_t b = league->position_level(row, code <= 10 ? 10 : 11);
            if (b > 0 && a / b > 1.4) p += (a / b - 1.4) * 50.0;
        }
    } else {
        p -= 7.0;
    }
    VALUE_RANK result;
    result.value_class = round_to_int(p / CLASS_WIDTH);
    result.step = round_to_int(20.0 * (p + 7.0 - result.value_class * CLASS_WIDTH) / CLASS_WIDTH);
    if (result.value_class > 7) {
        result.step += 20;
        result.value_class = 7;
    }
    return result;
}

}  // namespace

VALUE_RANK rank_value_in_league_position(int32_t league_id, int32_t value, int32_t code) {
    return rank(league_id, value, code, false);
}

VALUE_RANK rank_ratings_value_in_league_position(int32_t league_id, int32_t value, int32_t code) {
    return rank(league_id, value, code, true);
}

VALUE_RANK scale_value_against_base(int32_t value, int32_t base) {
    if (base == 0) base = DEFAULT_SCALE_BASE;
    const int32_t a = std::max(0, value);
    int32_t limits[std::size(SCALE_LIMITS)];
    for (size_t k = 0; k < std::size(SCALE_LIMITS); ++k) limits[k] = round_to_int(base * SCALE_LIMITS[k]);
    for (int32_t i = 0; i < 8; ++i) {
        const int32_t lo = limits[i];
        const int32_t hi = limits[i + 1];
        if (a < lo || a > hi) continue;
        // Limits that a small base rounds together leave the class no width.
        const int32_t step = hi > lo ? round_to_int((a - lo) / ((hi - lo) / 20.0)) : 0;
        return {i, step};
    }
    return {7, std::max(0, (a - limits[7]) / 200)};
}
