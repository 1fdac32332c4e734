// The styles of rating cells in the player and coach tables: the rating is graded 1 (very low) .. 5
// (very high) on the display scale the user chose for its kind, and the grade picks one of the
// "TABLE_CELL_..._VALUE" styles, or its "TABLE_CELL_HIGHLIGHTED_..._VALUE" form in the sorted column.
//
// Every function answers a style set of the current skin; a style the skin
// lacks is the skin's empty default, never null.
#pragma once

#include <cstdint>

class WM_STYLE_SET;

// A display number graded on the actual-ratings scale, or with use_coach_scale
// on the coach-ratings scale. 0 is the no-value style; an unknown scale
// grades every other number medium.
const WM_STYLE_SET& get_rating_cell_style(int16_t value, uint8_t highlighted, uint8_t use_coach_scale);
// A display number graded on the potential-ratings scale.
const WM_STYLE_SET& get_potential_cell_style(int16_t value, uint8_t highlighted);
// A display number graded on the scale of the other player ratings (stamina,
// hold, fielding, running, positions).
const WM_STYLE_SET& get_other_rating_cell_style(int16_t value, uint8_t highlighted);
// A grade 1..5 the caller worked out; anything else is the no-value style.
const WM_STYLE_SET& get_grade_cell_style(int16_t grade, uint8_t highlighted);
// A 20..80 scouting grade: at most 30 very low, 45 low, 60 medium, 75 high,
// above very high. 0 and below are very low (a grade always has a value).
const WM_STYLE_SET& get_scouting_grade_cell_style(int16_t value, uint8_t highlighted);
