// Two small pictures for grid cells: RATING_PANEL shows a player rating as a bar (one of the skin's
// 21 pictures "RATING_BAR_0" .. "RATING_BAR_20") with its number beside it, or as the coloured number
// alone when the user chose "Numbers Only" for the rating bars; STAR_PANEL shows 0.5 to 5 gold
// (ability) or silver (potential) stars.
//
// Both are built empty: the grid that holds them sizes them, and every
// resize to another size rebuilds the content. Neither takes input.
#pragma once

#include <cstdint>

#include "wm_screen_object.h"

class WM_SCRIPT;
class WM_STYLE_SET;

class RATING_PANEL : public WM_SCREEN_OBJECT {
public:
    // rating: the stored rating (0 = no value); scale: the display scale
    // code, 0 = show nothing; show_number: the number beside the bar;
    // bar_on_right: the bar at the right edge, mirrored, the number left of it.
    RATING_PANEL(int32_t rating, int32_t scale, uint8_t show_number, uint8_t bar_on_right);

    void resize(int32_t nw, int32_t nh, bool children = false) override;
    bool create_objects();
    // "GRID_ENTRY_VERY_LOW_VALUE" for rating 0, else the grid style of the
    // number's grade on the panel's scale ("GRID_ENTRY" without a grade).
    const WM_STYLE_SET& get_value_style() const;

    int32_t rating = 0;
    int32_t scale = 0;
    uint8_t show_number = 0;
    uint8_t bar_on_right = 0;
    int16_t content_left = 0;
    int16_t content_top = 0;
    int16_t content_right = 0;
    int16_t content_bottom = 0;
    WM_SCRIPT* background = nullptr;
    const WM_STYLE_SET* background_style = nullptr;
    // The bar picture shown (0..20), -1 while no bar is shown.
    int32_t shown_bar = -1;
};

class STAR_PANEL : public WM_SCREEN_OBJECT {
public:
    // style: the cell style of the grid that holds the panel.
    STAR_PANEL(uint8_t gold, const WM_STYLE_SET& style, uint8_t right_aligned, double stars);

    void resize(int32_t nw, int32_t nh, bool children = false) override;
    bool create_objects();

    double stars = 0.0;
    uint8_t gold = 0;
    uint8_t right_aligned = 0;
    int16_t content_left = 0;
    int16_t content_top = 0;
    int16_t content_right = 0;
    int16_t content_bottom = 0;
    WM_SCRIPT* background = nullptr;
    const WM_STYLE_SET* background_style = nullptr;
};
