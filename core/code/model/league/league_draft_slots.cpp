// The signing-bonus value of a pick of the first-year player draft.
#include <cstdint>

#include "model/league/league.h"
#include "mytools/number_helpers.h"

namespace {

// The first, middle and last pick values of a round.
struct SLOT_ANCHORS {
    int64_t first = 0;
    int64_t middle = 0;
    int64_t last = 0;
};

// Rounded half away from zero, then cut down to a multiple of the money step.
int64_t cut_to_step(double amount, int32_t step) {
    const int64_t value = round_to_int(amount);
    return step > 0 ? value / step * step : value;
}

}  // namespace

int32_t LEAGUE::get_draft_slot_bonus(int32_t round, int32_t pick) const {
    const double b = slot_bonus_baseline;
    const int32_t s = money_round_step;
    SLOT_ANCHORS a;
    switch (round) {
        case 1:
            a = {3 * static_cast<int64_t>(slot_bonus_baseline), slot_bonus_baseline,
                 cut_to_step(b / 1.25, s)};
            break;
        case 2:
            a = {cut_to_step(b / 1.25, s), cut_to_step(b / 1.5, s), cut_to_step(b * 0.5, s)};
            break;
        case 3:
            a = {cut_to_step(b * 0.5, s), cut_to_step(b / 3, s), cut_to_step(b * 0.25, s)};
            break;
        case 4:
            a = {cut_to_step(b * 0.25, s), cut_to_step(b / 5, s), cut_to_step(b / 6, s)};
            break;
        case 5:
            a = {cut_to_step(b / 6, s), cut_to_step(b / 7, s), cut_to_step(b * 0.125, s)};
            break;
        case 6:
            return draftees_awaiting_signing != 0 ? static_cast<int32_t>(cut_to_step(b / 10, s)) : 0;
        default:
            return 0;
    }
    if (pick <= 1) return clamp_to_int32(a.first);

    const int32_t n = amateur_draft.count_picks_in_round(round);
    const int32_t m = n / 2 + 1;
    int64_t value = 0;
    if (pick < m) {
        if (round == 1 && pick <= 4) {
            value = cut_to_step((1.0 - 0.5 / m * pick) * static_cast<double>(a.first), s);
        } else {
            // Whole-number products and divisions, taken in 64 bits so that a
            // large baseline cannot overflow.
            value = cut_to_step(static_cast<double>((m - pick) * (a.first - a.middle) / m + a.middle), s);
        }
    } else if (pick == m) {
        value = a.middle;
    } else if (n - m <= 0) {
        value = a.last;
    } else {
        value = cut_to_step(static_cast<double>((n - pick) * (a.middle - a.last) / (n - m) + a.last), s);
    }
    return clamp_to_int32(value);
}
