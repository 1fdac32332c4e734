// Rating cell styles of the tables, by grade.
#include "pages/lists/table_cell_styles.h"

#include "model/world/world.h"
#include "mytools/utility_functions.h"
#include "wm_skin_access.h"

namespace {

// Turns a rating into a grade from 1 to 5 and the grade into a cell style of the skin. The
// functions for display numbers pass their value and one slot of rating_scales through
// style_on_scale, while the scouting variant grades by fixed limits. All of them end in
// style_of_grade, whose static hints are kept between calls.
const WM_STYLE_SET& style_of_grade(int32_t grade, uint8_t highlighted) {
    // Index 0 is the no-value style, 1..5 very low .. very high.
    static const char* const NAMES[2][6] = {
        {"TABLE_CELL_NO_VALUE", "TABLE_CELL_VERY_LOW_VALUE", "TABLE_CELL_LOW_VALUE", "TABLE_CELL_MEDIUM_VALUE",
         "TABLE_CELL_HIGH_VALUE", "TABLE_CELL_VERY_HIGH_VALUE"},
        {"TABLE_CELL_HIGHLIGHTED_NO_VALUE", "TABLE_CELL_HIGHLIGHTED_VERY_LOW_VALUE",
         "TABLE_CELL_HIGHLIGHTED_LOW_VALUE", "TABLE_CELL_HIGHLIGHTED_MEDIUM_VALUE",
         "TABLE_CELL_HIGHLIGHTED_HIGH_VALUE", "TABLE_CELL_HIGHLIGHTED_VERY_HIGH_VALUE"}};
    // Each style name has its own hint, so name and hint must be picked with the same row and
    // index.
    static int32_t hints[2][6] = {{-1, -1, -1, -1, -1, -1}, {-1, -1, -1, -1, -1, -1}};
    const int32_t row = highlighted != 0 ? 1 : 0;
    // Folds grades outside the table onto index 0, which also keeps the array access in bounds: 6
    // and -1 both give the no-value style.
    const int32_t index = grade >= 1 && grade <= 5 ? grade : 0;
    return get_style_set(NAMES[row][index], &hints[row][index]);
}

const WM_STYLE_SET& style_on_scale(int16_t value, uint8_t highlighted, RATING_SCALE_SLOT slot) {
    return style_of_grade(UTILITY_FUNCTIONS::get_rating_grade(value, rating_scales[slot]), highlighted);
}

}  // namespace

const WM_STYLE_SET& get_rating_cell_style(int16_t value, uint8_t highlighted, uint8_t use_coach_scale) {
    return style_on_scale(value, highlighted, use_coach_scale != 0 ? RATING_SCALE_COACH : RATING_SCALE_ACTUAL);
}

const WM_STYLE_SET& get_potential_cell_style(int16_t value, uint8_t highlighted) {
    return style_on_scale(value, highlighted, RATING_SCALE_POTENTIAL);
}

const WM_STYLE_SET& get_other_rating_cell_style(int16_t value, uint8_t highlighted) {
    return style_on_scale(value, highlighted, RATING_SCALE_OTHER);
}

const WM_STYLE_SET& get_grade_cell_style(int16_t grade, uint8_t highlighted) {
    return style_of_grade(grade, highlighted);
}

const WM_STYLE_SET& get_scouting_grade_cell_style(int16_t value, uint8_t highlighted) {
    // The limits must be tested in ascending order, as the first match wins: 45 fails 30 and stops
    // at grade 2, while 76 passes them all and keeps 5.
    int32_t grade = 5;
    if (value <= 30) grade = 1;
    else if (value <= 45) grade = 2;
    else if (value <= 60) grade = 3;
    else if (value <= 75) grade = 4;
    return style_of_grade(grade, highlighted);
}
