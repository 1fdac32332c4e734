// Shaded borders (bevels of one to four rings in two shades of one colour) and the arrow glyph.
#pragma once

#include <cstdint>

class IMAGE;
class WM_SCREEN_OBJECT;

// Shading flags: the sides, the rounded corners and the inverted (sunken) look.
enum WM_SHADING_FLAG : uint32_t {
    WM_SHADE_TOP = 0x1,
    WM_SHADE_BOTTOM = 0x2,
    WM_SHADE_LEFT = 0x4,
    WM_SHADE_RIGHT = 0x8,
    WM_SHADE_ROUND_TOP_LEFT = 0x10,
    WM_SHADE_ROUND_TOP_RIGHT = 0x20,
    WM_SHADE_ROUND_BOTTOM_LEFT = 0x40,
    WM_SHADE_ROUND_BOTTOM_RIGHT = 0x80,
    WM_SHADE_INVERTED = 0x8000,
};

// The outer ring of shading types 3, 5, 7 and 9 (opaque yellow at start). A
// widget may store its own colour here while it draws and put the old back.
extern uint32_t wm_outline_colour;

// The two shades of a frame from the object's colour, else the given one:
// 70 % and 130 % of it; 0xFF808080 and 0xFFFFFFFF without a colour.
void wm_pick_shading_colours(const WM_SCREEN_OBJECT* object, uint32_t colour, uint32_t& darker,
                             uint32_t& lighter);
// The border of the inclusive rectangle in the target image. Type 1 is the
// object's own shading type (an object's 1 counts as 6); radius -1 is a
// third of the smaller side. A ring without colour (an outline of alpha 0)
// is left out.
void wm_draw_shading(const WM_SCREEN_OBJECT* object, int32_t x1, int32_t y1, int32_t x2, int32_t y2,
                     uint32_t flags, uint32_t colour, int32_t type, int32_t radius);
// How wm_fill_area paints.
enum WM_FILL_KIND : int32_t {
    WM_FILL_SOLID = 0,       // the colour, blended
    WM_FILL_HORIZONTAL = 1,  // a gradient from the colour at the left to the second at the right
    WM_FILL_VERTICAL = 2,    // from the colour at the top to the second at the bottom
    WM_FILL_DARKEN = 3,      // the pixels darkened by the percent
};
// Fills the rectangle of the image by the kind, rounded to the radius at the
// corners whose bits are set (1 top-left, 2 top-right, 4 bottom-left, 8
// bottom-right); a solid or gradient fill whose colour has no alpha paints nothing.
void wm_fill_area(IMAGE& image, int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t kind, uint32_t colour,
                  uint32_t second, int32_t percent, int32_t corners = 0, int32_t radius = -1);

// A filled arrow inside the rectangle: direction 0 up, 1 down, 2 left, 3 right;
// a margin of -1 is a third of that side.
void wm_draw_arrow(int32_t x1, int32_t y1, int32_t x2, int32_t y2, uint32_t colour, int32_t direction,
                   int32_t margin_x, int32_t margin_y);
