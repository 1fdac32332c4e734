// Shaded borders and arrows, drawn with the target image's line primitive.
#include "wm_shading.h"

#include <algorithm>

#include "wm_screen_object.h"
#include "zirk/image.h"

// Borders are built as nested one-pixel rings, with one colour for the top and left sides and
// another for the bottom and right. wm_draw_shading picks a dark and a light tone, has rings_of
// turn the border type into rings, and draws ring k moved k pixels inwards, with arcs at rounded
// corners. Arrows are fans of lines that meet in one point. Borders and arrows go to the image
// from wm_target(), while wm_fill_area is given its image and points the shared wm_target_image at
// it for the fills that need that.
uint32_t wm_outline_colour = 0xFFFFFF00u;

namespace {

constexpr uint32_t BLACK = 0xFF000000u;

struct RING {
    uint32_t top_left = 0;
    uint32_t bottom_right = 0;
};

// The rings of a type, outermost first; the count of rings.
int32_t rings_of(int32_t type, bool inverted, uint32_t light, uint32_t dark, bool rounded, RING rings[4]) {
    // A raised edge is light at the top left and dark at the bottom right; inverting swaps the
    // two, so the area looks pressed in.
    const RING raised{light, dark};
    const RING sunken{dark, light};
    const RING bevel = inverted ? sunken : raised;
    // Read on each call, so a change to wm_outline_colour shows at the next draw.
    const RING outline{wm_outline_colour, wm_outline_colour};
    switch (type) {
        case 2:
            // The inverted flag reaches only the innermost ring of this type. With rounded corners
            // the outer ring is dark all round.
            rings[0] = rounded ? RING{dark, dark} : sunken;
            rings[1] = RING{BLACK, BLACK};
            rings[2] = bevel;
            return 3;
        case 3:
            rings[0] = outline;
            return 1;
        case 4:
            rings[0] = bevel;
            return 1;
        case 5:
            rings[0] = outline, rings[1] = bevel;
            return 2;
        case 6:
            rings[0] = bevel, rings[1] = bevel;
            return 2;
        case 7:
            rings[0] = outline, rings[1] = bevel, rings[2] = bevel;
            return 3;
        case 8:
            rings[0] = bevel, rings[1] = bevel, rings[2] = bevel;
            return 3;
        case 9:
            rings[0] = outline, rings[1] = bevel, rings[2] = bevel, rings[3] = bevel;
            return 4;
        // Type 0 and unknown types have no rings, and the caller then draws nothing.
        default:
            return 0;
    }
}

void line(IMAGE& image, int32_t x1, int32_t y1, int32_t x2, int32_t y2, uint32_t colour) {
    // A ring without a colour is skipped here, while the other rings are still drawn.
    if (!wm_has_colour(colour)) return;
    image.draw_line(x1, y1, x2, y2, colour, 1, true);
}

void arc(IMAGE& image, int32_t corner, int32_t r, int32_t x, int32_t y, uint32_t colour) {
    if (!wm_has_colour(colour)) return;
    draw_corner_arc(image, corner, r, x, y, colour);
}

}  // namespace

void wm_pick_shading_colours(const WM_SCREEN_OBJECT* object, uint32_t colour, uint32_t& darker,
                             uint32_t& lighter) {
    uint32_t base = WM_NO_COLOUR;
    // The object's own colour wins over the argument, which counts only when the object is null or
    // has no colour.
    if (object != nullptr && wm_has_colour(object->colour)) {
        base = object->colour;
    } else if (wm_has_colour(colour)) {
        base = colour;
    }
    if (!wm_has_colour(base)) {
        darker = 0xFF808080u;
        lighter = 0xFFFFFFFFu;
        return;
    }
    darker = shade_pixel(30, base);
    lighter = shade_pixel(-30, base);
}

void wm_draw_shading(const WM_SCREEN_OBJECT* object, int32_t x1, int32_t y1, int32_t x2, int32_t y2,
                     uint32_t flags, uint32_t colour, int32_t type, int32_t radius) {
    // Type 1 takes the object's own setting. That setting can itself be 1, so the second test ends
    // the chain at type 6, two bevel rings.
    if (type == 1) type = object != nullptr ? object->shading : 6;
    if (type == 1) type = 6;
    uint32_t dark = 0, light = 0;
    wm_pick_shading_colours(object, colour, dark, light);
    // One set bit in 0xF0 is enough for the rounded path, and it also changes the outer ring of
    // type 2.
    const bool rounded = (flags & 0xF0u) != 0;
    RING rings[4];
    const int32_t count = rings_of(type, (flags & WM_SHADE_INVERTED) != 0, light, dark, rounded, rings);
    if (count == 0) return;
    IMAGE& image = wm_target();
    if (!image.has_pixels()) return;
    const bool top = (flags & WM_SHADE_TOP) != 0;
    const bool bottom = (flags & WM_SHADE_BOTTOM) != 0;
    const bool left = (flags & WM_SHADE_LEFT) != 0;
    const bool right = (flags & WM_SHADE_RIGHT) != 0;

    // Neighbouring sides meet at the same corner points, so the order matters: bottom and right
    // come last and go over the top and left colours there. With x1 = 10 and x2 = 50, ring 2 runs
    // from 12 to 48.
    if (!rounded) {
        if (top)
            for (int32_t k = 0; k < count; ++k)
                line(image, x1 + k, y1 + k, x2 - k, y1 + k, rings[k].top_left);
        if (left)
            for (int32_t k = 0; k < count; ++k)
                line(image, x1 + k, y1 + k, x1 + k, y2 - k, rings[k].top_left);
        if (bottom)
            for (int32_t k = 0; k < count; ++k)
                line(image, x1 + k, y2 - k, x2 - k, y2 - k, rings[k].bottom_right);
        if (right)
            for (int32_t k = 0; k < count; ++k)
                line(image, x2 - k, y1 + k, x2 - k, y2 - k, rings[k].bottom_right);
        return;
    }

    // Radius -1 means a third of the shorter side. An area 30 wide and 12 high gives min(10, 4) =
    // 4.
    const int32_t r = radius == -1 ? std::min((x2 - x1 + 1) / 3, (y2 - y1 + 1) / 3) : radius;
    // A corner that is not rounded keeps 0, so its sides run right up to it.
    const int32_t tl = (flags & WM_SHADE_ROUND_TOP_LEFT) != 0 ? r : 0;
    const int32_t tr = (flags & WM_SHADE_ROUND_TOP_RIGHT) != 0 ? r : 0;
    const int32_t bl = (flags & WM_SHADE_ROUND_BOTTOM_LEFT) != 0 ? r : 0;
    const int32_t br = (flags & WM_SHADE_ROUND_BOTTOM_RIGHT) != 0 ? r : 0;
    if (top)
        for (int32_t k = 0; k < count; ++k)
            line(image, x1 + k + tl, y1 + k, x2 - k - tr, y1 + k, rings[k].top_left);
    if (left)
        for (int32_t k = 0; k < count; ++k)
            line(image, x1 + k, y2 - k - bl, x1 + k, y1 + k + tl, rings[k].top_left);
    // Arcs depend on the corner flags alone, not on the side flags. Each ring uses the same
    // radius, only moved inwards.
    if (tl != 0)
        for (int32_t k = 0; k < count; ++k) arc(image, 1, r, x1 + k, y1 + k, rings[k].top_left);
    if (tr != 0)
        for (int32_t k = 0; k < count; ++k) arc(image, 2, r, x2 - k, y1 + k, rings[k].top_left);
    if (right)
        for (int32_t k = 0; k < count; ++k)
            line(image, x2 - k, y1 + k + tr, x2 - k, y2 - k - br, rings[k].bottom_right);
    if (bottom)
        for (int32_t k = 0; k < count; ++k)
            line(image, x2 - k - br, y2 - k, x1 + k + bl, y2 - k, rings[k].bottom_right);
    if (bl != 0)
        for (int32_t k = 0; k < count; ++k) arc(image, 4, r, x1 + k, y2 - k, rings[k].bottom_right);
    if (br != 0)
        for (int32_t k = 0; k < count; ++k) arc(image, 8, r, x2 - k, y2 - k, rings[k].bottom_right);
}

void wm_draw_arrow(int32_t x1, int32_t y1, int32_t x2, int32_t y2, uint32_t colour, int32_t direction,
                   int32_t margin_x, int32_t margin_y) {
    if (direction < 0 || direction > 3 || !wm_has_colour(colour)) return;
    IMAGE& image = wm_target();
    if (!image.has_pixels()) return;
    // A margin of -1 leaves a third free at each end. For x from 0 to 29 the margin is 10, the
    // base covers 10 to 19 and the tip is at 15.
    if (margin_x == -1) margin_x = (x2 - x1 + 1) / 3;
    if (margin_y == -1) margin_y = (y2 - y1 + 1) / 3;
    const int32_t xc = x1 + (x2 - x1 + 1) / 2;
    const int32_t yc = y1 + (y2 - y1 + 1) / 2;
    switch (direction) {
        // Points up: each point of the lower edge is joined to the tip at the top, which fills the
        // triangle. The other directions turn the same fan. Margins that overlap leave the loop
        // empty.
        case 0:
            for (int32_t x = x1 + margin_x; x <= x2 - margin_x; ++x)
                image.draw_line(x, y2 - margin_y, xc, y1 + margin_y, colour, 1, true);
            break;
        case 1:
            for (int32_t x = x1 + margin_x; x <= x2 - margin_x; ++x)
                image.draw_line(xc, y2 - margin_y, x, y1 + margin_y, colour, 1, true);
            break;
        case 2:
            for (int32_t y = y1 + margin_y; y <= y2 - margin_y; ++y)
                image.draw_line(x1 + margin_x, yc, x2 - margin_x, y, colour, 1, true);
            break;
        default:
            for (int32_t y = y1 + margin_y; y <= y2 - margin_y; ++y)
                image.draw_line(x1 + margin_x, y, x2 - margin_x, yc, colour, 1, true);
            break;
    }
}

void wm_fill_area(IMAGE& image, int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t kind, uint32_t colour,
                  uint32_t second, int32_t percent, int32_t corners, int32_t radius) {
    // Darkening works from the percentage alone, so it needs no colour.
    if (kind != WM_FILL_DARKEN && !wm_has_colour(colour)) return;
    // Rounded areas of every kind go to the image directly, so the target is not swapped for them.
    if (corners != 0) {
        image.fill_rounded_rect(x1, y1, x2, y2, radius, corners, kind, colour, second, percent);
        return;
    }
    if (kind == WM_FILL_SOLID) {
        image.fill_rect(x1, y1, x2, y2, colour, true);
        return;
    }
    // The gradient and darkening fills paint into the toolkit's drawing target.
    IMAGE* previous = wm_target_image;
    wm_target_image = &image;
    if (kind == WM_FILL_HORIZONTAL) {
        fill_horizontal_gradient(x1, y1, x2, y2, colour, second);
    } else if (kind == WM_FILL_VERTICAL) {
        fill_vertical_gradient(x1, y1, x2, y2, colour, second);
    } else {
        shade_rect(x1, y1, x2, y2, percent);
    }
    // Must be reached after each swap, or later drawing would still go to this image.
    wm_target_image = previous;
}
