// The grid cell styles of ratings: the rating's level (1 very low .. 5 very high) on the world's display scales.
#pragma once

#include <cstdint>

class WM_STYLE_SET;

// "GRID_ENTRY_VERY_LOW_VALUE" .. "GRID_ENTRY_VERY_HIGH_VALUE" for levels 1 to
// 5, "GRID_ENTRY" for any other.
const WM_STYLE_SET& get_rating_level_style_set(int32_t level);
// A rating already on the display scale, graded on the world's scale for
// player actual, player potential, other player or coach ratings.
const WM_STYLE_SET& get_actual_rating_style_set(int32_t rating);
const WM_STYLE_SET& get_potential_rating_style_set(int32_t rating);
const WM_STYLE_SET& get_other_rating_style_set(int32_t rating);
const WM_STYLE_SET& get_coach_rating_style_set(int32_t rating);
// The style name of a 20..80 scouting grade: "GRID_ENTRY_VERY_LOW_VALUE" up to 30, low up to 45, medium up
// to 60, high up to 75, very high above.
const char* get_grade_style_name(int32_t grade);
// The rating's text on the other player ratings scale.
const char* get_other_rating_text(int32_t rating);
