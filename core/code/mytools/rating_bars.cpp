// The rating bar picture of a display number.
#include "mytools/rating_bars.h"

#include <algorithm>

#include "mytools/utility_functions.h"

int32_t rating_to_bar_index(int32_t scale, int32_t value) {
    convert_rating_to_20_scale(scale, value);
    return value;
}

int32_t rating_to_bar_length(int32_t value, int32_t scale) {
    return std::clamp(rating_to_bar_index(scale, value), 0, 20);
}
