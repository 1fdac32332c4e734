// The rating bar picture of a display number.
#include "mytools/rating_bars.h"

#include <algorithm>

#include "mytools/number_helpers.h"

int32_t rating_to_bar_index(int32_t scale, int32_t value) {
    if (value <= 0) return 0;
    int32_t index = 0;
    switch (scale) {
    case 1: index = 4 * value; break;
    case 2: index = 2 * value; break;
    case 3: index = round_to_int((value - 1) * 3.0); break;
    case 5: index = round_to_int((value - 20) / 3.0); break;
    case 6: index = value / 5; break;
    default: return value;
    }
    return std::clamp(index, 0, 20);
}

int32_t rating_to_bar_length(int32_t value, int32_t scale) {
    return std::clamp(rating_to_bar_index(scale, value), 0, 20);
}
