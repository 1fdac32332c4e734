// The rating bar picture of a rating shown on the user's display scale.
#pragma once

#include <cstdint>

// The rating bar picture (0 empty .. 20 full) of a number on the display
// scale: the number on the 1-20 scale (convert_rating_to_20_scale). 0 for 0
// and below; 1-5 four steps a point, 1-10 two, 2-8 round((v - 1) x 3), 20-80
// round((v - 20) / 3), 1-100 v / 5, each capped at 20 (a number below 20 on
// the 20-80 scale gives a negative index, which the callers take as 0); the
// 1-20 scale and unknown scales give the number itself.
int32_t rating_to_bar_index(int32_t scale, int32_t value);
// The same picture number held to 0..20 on every scale (the 1-20 scale and
// unknown scales too), so that it always names one of the 21 bar pictures.
int32_t rating_to_bar_length(int32_t value, int32_t scale);
