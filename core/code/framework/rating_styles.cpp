// Rating cell styles by level, graded on the world's rating display scales.
#include "framework/rating_styles.h"

#include "model/world/world.h"
#include "mytools/utility_functions.h"
#include "wm_skin_access.h"

namespace {

// Picks the cell style for a rating: the rating is graded on the world's scale for its kind, and
// the grade, taken as a level, selects a skin style by name. The four rating functions differ in
// the scale slot they pass. The rating is narrowed to 16 bits on the way, so it must fit that
// range.
const WM_STYLE_SET& style_on_scale(int32_t rating, RATING_SCALE_SLOT slot) {
    return get_rating_level_style_set(
        UTILITY_FUNCTIONS::get_rating_grade(static_cast<int16_t>(rating), rating_scales[slot]));
}

}  // namespace

const WM_STYLE_SET& get_rating_level_style_set(int32_t level) {
    static const char* const NAMES[5] = {"GRID_ENTRY_VERY_LOW_VALUE", "GRID_ENTRY_LOW_VALUE",
                                         "GRID_ENTRY_MEDIUM_VALUE", "GRID_ENTRY_HIGH_VALUE",
                                         "GRID_ENTRY_VERY_HIGH_VALUE"};
    // Level 1 takes the first name and level 5 the last; 0, 6 or any other level falls back to the
    // plain cell style.
    const char* name = level >= 1 && level <= 5 ? NAMES[level - 1] : "GRID_ENTRY";
    return get_style_set(nullptr, name, skin_holder(), nullptr);
}

const WM_STYLE_SET& get_actual_rating_style_set(int32_t rating) { return style_on_scale(rating, RATING_SCALE_ACTUAL); }
const WM_STYLE_SET& get_potential_rating_style_set(int32_t rating) {
    return style_on_scale(rating, RATING_SCALE_POTENTIAL);
}
const WM_STYLE_SET& get_other_rating_style_set(int32_t rating) { return style_on_scale(rating, RATING_SCALE_OTHER); }
const WM_STYLE_SET& get_coach_rating_style_set(int32_t rating) { return style_on_scale(rating, RATING_SCALE_COACH); }

const char* get_grade_style_name(int32_t grade) {
    // The limits belong to the lower band: 30 is very low and 31 low, 75 is high and 76 very high.
    // Zero and negative grades count as very low.
    if (grade <= 30) return "GRID_ENTRY_VERY_LOW_VALUE";
    if (grade <= 45) return "GRID_ENTRY_LOW_VALUE";
    if (grade <= 60) return "GRID_ENTRY_MEDIUM_VALUE";
    if (grade <= 75) return "GRID_ENTRY_HIGH_VALUE";
    return "GRID_ENTRY_VERY_HIGH_VALUE";
}

const char* get_other_rating_text(int32_t rating) {
    // Uses the same scale slot as get_other_rating_style_set.
    return UTILITY_FUNCTIONS::get_rating_string(static_cast<int16_t>(rating), rating_scales[RATING_SCALE_OTHER]);
}
