// IMAGE shapes: rectangles, lines, outlines, rounded rectangles, circles and the target-image fills.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "zirk/engine_messages.h"
#include "zirk/image.h"

namespace {

// Draws filled and outlined shapes straight into an image's 32-bit pixels. The usual path checks
// that drawing is possible, cuts the shape to the clip rectangle, marks the area dirty and then
// replaces, blends or shades pixels row by row. Right and bottom edges belong to the shape.
// Gradients and rounded corners are worked out from the edges as they were before clipping, so a
// partly hidden shape looks like a piece of the whole one. The free functions for gradients,
// shading and rounded outlines draw into wm_target_image and do nothing when it is null.
constexpr int32_t ERROR_NO_PIXELS = 2;
constexpr int32_t ERROR_INVISIBLE_COLOUR = 3;
constexpr int32_t CIRCLE_MASK_BYTES = 3145728;

// Sub-pixel mask of draw_circle, reused by every call.
uint8_t circle_mask[CIRCLE_MASK_BYTES];

// False when nothing may be drawn; an image without pixels is a fatal error.
bool ready_to_draw(const IMAGE& image) {
    // This test comes first, so missing pixels are fatal only when something would really be
    // drawn.
    if (!image.is_drawing_enabled() || image.get_clip_rect().is_empty()) return false;
    if (!image.has_pixels()) fatal_engine_error(ERROR_NO_PIXELS);
    return true;
}

// The rectangle cut to the clip; false when nothing is left.
bool clip_to(const IMAGE& image, int32_t& left, int32_t& top, int32_t& right, int32_t& bottom) {
    // The caller's own variables are changed, so a caller that still needs the true edges must
    // copy them first. A span 10 to 20 against a clip 0 to 5 becomes 10 to 5, which is reported as
    // empty.
    const IMAGE_RECT& clip = image.get_clip_rect();
    left = std::max<int32_t>(left, clip.left);
    top = std::max<int32_t>(top, clip.top);
    right = std::min<int32_t>(right, clip.right);
    bottom = std::min<int32_t>(bottom, clip.bottom);
    return left <= right && top <= bottom;
}

inline bool inside_clip(const IMAGE_RECT& clip, int32_t x, int32_t y) {
    return x >= clip.left && x <= clip.right && y >= clip.top && y <= clip.bottom;
}

inline void put_pixel(uint32_t& target, uint32_t colour, bool blend) {
    if (blend) {
        blend_pixel(colour, target);
    } else {
        target = colour;
    }
}

// Fills one clipped row span with the colour, blending or replacing.
void fill_span(uint32_t* from, uint32_t* to, uint32_t colour, bool blend) {
    const uint32_t alpha = colour >> 24;
    // A replaced or nearly opaque span stores the colour word as it is, alpha byte included.
    // Without blend even a colour of alpha 0 is written. The end pointer is one past the last
    // pixel.
    if (!blend || alpha >= opaque_alpha_threshold) {
        std::fill(from, to, colour);
        return;
    }
    if (alpha == 0) return;
    // Red and blue are blended together in one word: each weighted sum is at most 255 x 255 =
    // 65025, which fits in 16 bits, so blue cannot spill into red. The shift divides by 256 and
    // rounds down: 200 over 100 at alpha 128 gives (25600 + 12700) >> 8 = 149. The parts that
    // depend only on the colour are computed once, before the loop.
    const uint32_t inverse = 255 - alpha;
    const uint32_t red_blue = (colour & 0xFF00FFu) * alpha;
    const uint32_t green = (colour & 0xFF00u) * alpha;
    for (; from != to; ++from) {
        // The target keeps its own alpha; only its three colour channels are mixed.
        const uint32_t t = *from;
        *from = (t & 0xFF000000u) | (((red_blue + (t & 0xFF00FFu) * inverse) >> 8) & 0xFF00FFu) |
                (((green + (t & 0xFF00u) * inverse) >> 8) & 0xFF00u);
    }
}

// One-pixel Bresenham line from (x1, y1) to (x2, y2) whose major coordinate
// increases; only pixels inside the clip are plotted.
void plot_line(IMAGE& image, int32_t x1, int32_t y1, int32_t x2, int32_t y2, uint32_t colour, bool blend,
               bool horizontal) {
    image.add_dirty_rect(x1, y1, x2, y2);
    const IMAGE_RECT& clip = image.get_clip_rect();
    // The caller must have ordered the ends so that this is not negative; otherwise the loop plots
    // nothing.
    const int32_t major = horizontal ? x2 - x1 : y2 - y1;
    const int32_t minor_delta = horizontal ? y2 - y1 : x2 - x1;
    const int32_t minor_extent = std::abs(minor_delta);
    const int32_t minor_step = minor_delta < 0 ? -1 : (minor_delta > 0 ? 1 : 0);
    int32_t error = 0;
    int32_t minor = horizontal ? y1 : x1;
    for (int32_t step = 0; step <= major; ++step) {
        // The error grows by the minor extent at every step, and the minor coordinate moves once
        // it reaches the major length. From (0, 0) to (4, 2) this plots (0, 0), (1, 0), (2, 1),
        // (3, 1) and (4, 2). For a single point both lengths are 0, the minor step is 0 too, and
        // one pixel is plotted.
        if (error >= major) {
            error -= major;
            minor += minor_step;
        }
        const int32_t x = horizontal ? x1 + step : minor;
        const int32_t y = horizontal ? minor : y1 + step;
        // The clip is tested for each pixel instead of shortening the line, so the visible part
        // has the same steps as the whole line and no row outside the clip is touched.
        if (inside_clip(clip, x, y)) put_pixel(image.row(y)[x], colour, blend);
        error += minor_extent;
    }
}

// A span of 0 gives the starting value and avoids a division by zero. From 10 to 20 at position 1
// of 4 the result is 12; from 20 to 10 it is 18, because the division cuts toward zero.
inline uint32_t interpolate_channel(uint32_t from, uint32_t to, int32_t shift, int32_t at, int32_t span) {
    const int32_t a = static_cast<int32_t>((from >> shift) & 0xFFu);
    const int32_t b = static_cast<int32_t>((to >> shift) & 0xFFu);
    return static_cast<uint32_t>(span == 0 ? a : a + (b - a) * at / span) << shift;
}

// Colour at position at of span: each channel from 'from' to 'to'.
inline uint32_t interpolate_colour(uint32_t from, uint32_t to, int32_t at, int32_t span, bool with_alpha) {
    uint32_t result = interpolate_channel(from, to, 0, at, span) |
                      interpolate_channel(from, to, 8, at, span) |
                      interpolate_channel(from, to, 16, at, span);
    // Without with_alpha the result is opaque, whatever alpha the two colours carry.
    result |= with_alpha ? interpolate_channel(from, to, 24, at, span) : 0xFF000000u;
    return result;
}

// The largest d with d x d + dy x dy below radius x radius.
int32_t corner_reach(int32_t radius, int32_t dy) {
    const int32_t limit = radius * radius - dy * dy;
    // The root is only a first guess, and the loops move it to the strict bound: radius 5 with dy
    // 0 gives limit 25 and guess 5, lowered to 4. With dy from 0 to radius - 1, as
    // fill_rounded_rect passes it, the limit is at least 1, so the root is defined.
    auto d = static_cast<int32_t>(std::sqrt(static_cast<double>(limit)));
    while (d > 0 && d * d >= limit) --d;
    while ((d + 1) * (d + 1) < limit) ++d;
    return d;
}

// Gradient fill of the current drawing target; vertical runs the colour down the rows.
void fill_gradient(int32_t left, int32_t top, int32_t right, int32_t bottom, uint32_t first, uint32_t last,
                   bool vertical) {
    IMAGE* image = wm_target_image;
    if (image == nullptr || !ready_to_draw(*image)) return;
    // Origin and span are taken before the clip changes the edges. With left 0, right 100 and a
    // clip starting at 50, the first visible column is coloured for position 50, not for position
    // 0.
    const int32_t origin = vertical ? top : left;
    const int32_t span = vertical ? bottom - top : right - left;
    if (!clip_to(*image, left, top, right, bottom)) return;
    image->add_dirty_rect(left, top, right, bottom);
    for (int32_t y = top; y <= bottom; ++y) {
        uint32_t* pixels = image->row(y);
        for (int32_t x = left; x <= right; ++x) {
            const int32_t at = (vertical ? y : x) - origin;
            blend_pixel(interpolate_colour(first, last, at, span, true), pixels[x]);
        }
    }
}

}  // namespace

// --- Rectangles and lines -------------------------------------------------------

void IMAGE::fill_rect(int32_t left, int32_t top, int32_t right, int32_t bottom, uint32_t colour, bool blend) {
    // The corners are not put in order here: a left beyond right, or a top beyond bottom, counts
    // as empty and draws nothing.
    if (!ready_to_draw(*this) || !clip_to(*this, left, top, right, bottom)) return;
    add_dirty_rect(left, top, right, bottom);
    for (int32_t y = top; y <= bottom; ++y) fill_span(row(y) + left, row(y) + right + 1, colour, blend);
}

void IMAGE::draw_line(int32_t x1, int32_t y1, int32_t x2, int32_t y2, uint32_t colour, int32_t line_width,
                      bool blend) {
    if (!is_drawing_enabled() || clip_.is_empty()) return;
    // A fully transparent colour is a fatal error here, but only once drawing is enabled and the
    // clip is not empty.
    if ((colour >> 24) == 0) fatal_engine_error(ERROR_INVISIBLE_COLOUR);
    if (!has_pixels()) fatal_engine_error(ERROR_NO_PIXELS);

    // The longer direction becomes the major axis, a tie counting as horizontal. Both ends are
    // swapped together so that plot_line can count upward: (5, 1) to (0, 3) is drawn as (0, 3) to
    // (5, 1).
    const bool horizontal = std::abs(x2 - x1) >= std::abs(y2 - y1);
    if (horizontal ? x1 > x2 : y1 > y2) {
        std::swap(x1, x2);
        std::swap(y1, y2);
    }
    if (line_width < 2) {
        plot_line(*this, x1, y1, x2, y2, colour, blend, horizontal);
        return;
    }
    // Parallel one-pixel lines across the major axis; each marks its own
    // pixels dirty, so the whole width is presented.
    const int32_t first = -(line_width / 2);
    // Width 3 gives offsets -1, 0 and 1; width 4 gives -2 to 1, so an even width has its extra
    // line on the upper or left side.
    for (int32_t offset = first; offset < first + line_width; ++offset) {
        if (horizontal) {
            plot_line(*this, x1, y1 + offset, x2, y2 + offset, colour, blend, true);
        } else {
            plot_line(*this, x1 + offset, y1, x2 + offset, y2, colour, blend, false);
        }
    }
}

// In edge_mask 1 is the left edge, 2 the right, 4 the top and 8 the bottom. The edges are blended,
// so a pixel visited twice would come out stronger than its neighbours.
void IMAGE::draw_rect(int32_t left, int32_t top, int32_t right, int32_t bottom, uint32_t colour,
                      int32_t line_width, int32_t edge_mask) {
    if (!is_drawing_enabled() || clip_.is_empty()) return;
    if ((colour >> 24) == 0) fatal_engine_error(ERROR_INVISIBLE_COLOUR);
    if (!has_pixels()) fatal_engine_error(ERROR_NO_PIXELS);
    if (left > right) std::swap(left, right);
    if (top > bottom) std::swap(top, bottom);

    if (line_width >= 2) {
        const int32_t first = -(line_width / 2);
        for (int32_t o = first; o < first + line_width; ++o) {
            // A thick outline is a nest of one-pixel outlines around the given edge: width 3 on 10
            // to 20 draws 9 to 21, 10 to 20 and 11 to 19. Each call clips and marks its own
            // rectangle.
            draw_rect(left + o, top + o, right - o, bottom - o, colour, 1, edge_mask);
        }
        return;
    }

    // The cuts below rely on the rectangle touching the clip. One lying wholly to the left would
    // have its left edge moved to the clip while its right edge stayed outside and was still
    // drawn.
    if (right < clip_.left || left > clip_.right || bottom < clip_.top || top > clip_.bottom) return;
    // Edges outside the clip are dropped. A row cut by the clip runs to the
    // clip edge itself; only a row ending at a real corner leaves the corner
    // pixel to the column.
    int32_t row_from = left + 1;
    // Rows leave out both corner pixels because the columns run the full height and cover them; a
    // translucent colour is thus blended once there.
    int32_t row_to = right - 1;
    if (left < clip_.left) {
        edge_mask &= ~1;
        left = row_from = clip_.left;
    }
    if (right > clip_.right) {
        edge_mask &= ~2;
        right = row_to = clip_.right;
    }
    if (top < clip_.top) {
        edge_mask &= ~4;
        top = clip_.top;
    }
    if (bottom > clip_.bottom) {
        edge_mask &= ~8;
        bottom = clip_.bottom;
    }
    add_dirty_rect(left, top, right, bottom);

    auto draw_row = [&](int32_t y) {
        uint32_t* pixels = row(y);
        for (int32_t x = row_from; x <= row_to; ++x) blend_pixel(colour, pixels[x]);
    };
    auto draw_column = [&](int32_t x) {
        for (int32_t y = top; y <= bottom; ++y) blend_pixel(colour, row(y)[x]);
    };
    if (edge_mask & 4) draw_row(top);
    if ((edge_mask & 8) && bottom != top) draw_row(bottom);
    if (edge_mask & 1) draw_column(left);
    if ((edge_mask & 2) && right != left) draw_column(right);
}

void IMAGE::draw_xor_rect(int32_t left, int32_t top, int32_t right, int32_t bottom, uint32_t colour) {
    if (!ready_to_draw(*this)) return;
    if (left > right) std::swap(left, right);
    if (top > bottom) std::swap(top, bottom);
    // The cut copies stand beside the true edges. An edge is drawn only where both agree, so the
    // clip border never shows up as a line of the rectangle.
    int32_t l = left, t = top, r = right, b = bottom;
    if (!clip_to(*this, l, t, r, b)) return;
    add_dirty_rect(l, t, r, b);

    // Drawing the same rectangle twice brings opaque pixels back: 0xFF102030 with colour
    // 0x00FFFFFF becomes 0xFFEFDFCF and then 0xFF102030 again. The alpha byte ends as 255 whatever
    // the colour holds.
    auto flip = [colour](uint32_t& pixel) { pixel = (pixel ^ colour) | 0xFF000000u; };
    if (top == t) {
        for (int32_t x = l; x <= r; ++x) flip(row(top)[x]);
    }
    // In a rectangle one row high, a second flip of the same row would undo the first.
    if (bottom == b && bottom != top) {
        for (int32_t x = l; x <= r; ++x) flip(row(bottom)[x]);
    }
    // Columns leave out the rows already done.
    const int32_t column_from = std::max(t, top + 1);
    const int32_t column_to = std::min(b, bottom - 1);
    if (left == l) {
        for (int32_t y = column_from; y <= column_to; ++y) flip(row(y)[left]);
    }
    if (right == r && right != left) {
        for (int32_t y = column_from; y <= column_to; ++y) flip(row(y)[right]);
    }
}

// --- Rounded rectangles and circles ---------------------------------------------

void IMAGE::fill_rounded_rect(int32_t left, int32_t top, int32_t right, int32_t bottom, int32_t radius,
                              int32_t corners, int32_t kind, uint32_t colour1, uint32_t colour2,
                              int32_t percent) {
    if (!ready_to_draw(*this)) return;
    if (left > right) std::swap(left, right);
    if (top > bottom) std::swap(top, bottom);
    // A radius of -1 asks for the default, a third of the shorter side; with a side under three
    // pixels that is 0 and nothing is drawn. Kind 0 blends colour1, 1 is a gradient from left to
    // right, 2 a gradient from top to bottom, and 3 shades what is already there by percent.
    if (radius == -1) radius = rounded_corner_radius(left, right, top, bottom);
    if (radius < 1 || kind < 0 || kind > 3) return;

    // Corner circles and gradients need the uncut edges, so these are saved before clip_to
    // overwrites the originals.
    const int32_t full_left = left, full_top = top, full_right = right, full_bottom = bottom;
    if (!clip_to(*this, left, top, right, bottom)) return;
    add_dirty_rect(left, top, right, bottom);

    for (int32_t y = top; y <= bottom; ++y) {
        // Corner circles: the centre is the square's inner corner pixel.
        int32_t from = left, to = right;
        const bool top_band = y < full_top + radius;
        const bool bottom_band = y > full_bottom - radius;
        if (top_band || bottom_band) {
            // The row's distance from the centre row of the corner circle, from 0 to radius - 1.
            // With radius 5 the topmost row has dy 4 and reach 2, so it starts 5 - 1 - 2 = 2
            // pixels in from the left edge; at dy 0 the reach is 4 and the row is full width.
            const int32_t dy = top_band ? full_top + radius - 1 - y : y - (full_bottom - radius + 1);
            const int32_t reach = corner_reach(radius, dy);
            const int32_t left_flag = top_band ? 1 : 4;
            const int32_t right_flag = top_band ? 2 : 8;
            // The corners bits are 1 top left, 2 top right, 4 bottom left and 8 bottom right; a
            // corner without its bit stays square. The larger start wins, because the clip may
            // already cut further in than the curve.
            if (corners & left_flag) from = std::max(from, full_left + radius - 1 - reach);
            if (corners & right_flag) to = std::min(to, full_right - radius + 1 + reach);
        }
        uint32_t* pixels = row(y);
        switch (kind) {
            case 0:
                // The curve and the clip together can leave a row empty. The fill needs a start
                // not beyond its end, as it runs until the two pointers meet.
                if (from <= to) fill_span(pixels + from, pixels + to + 1, colour1, true);
                break;
            case 1:
                for (int32_t x = from; x <= to; ++x) {
                    // Both gradient kinds replace the pixels with opaque colours and ignore the
                    // alpha of colour1 and colour2.
                    pixels[x] =
                        interpolate_colour(colour1, colour2, x - full_left, full_right - full_left, false);
                }
                break;
            case 2: {
                const uint32_t colour =
                    interpolate_colour(colour1, colour2, y - full_top, full_bottom - full_top, false);
                if (from <= to) std::fill(pixels + from, pixels + to + 1, colour);
                break;
            }
            default:
                for (int32_t x = from; x <= to; ++x) pixels[x] = shade_pixel(percent, pixels[x]);
                break;
        }
    }
}

void IMAGE::draw_circle(int32_t centre_x, int32_t centre_y, int32_t radius, int32_t line_width,
                        uint32_t colour, int32_t kind, bool anti_alias, int32_t percent) {
    if (!is_drawing_enabled() || clip_.is_empty() || radius < 1) return;
    if (!has_pixels()) fatal_engine_error(ERROR_NO_PIXELS);

    // The line is centred on the radius: radius 10 and width 4 reach out to 12. The filled kinds
    // grow by the same half width.
    const int32_t outer = radius + line_width / 2;
    if (outer < 1) return;
    // The mask has three sub-pixels per pixel each way, and the circle is 2 x outer + 1 pixels
    // wide. An outer radius of 295 gives side 1773 and 3143529 bytes, which fits; 296 does not,
    // and such a circle is left undrawn.
    const int64_t side = 6 * static_cast<int64_t>(outer) + 3;
    if (side * side > CIRCLE_MASK_BYTES) return;
    const auto n = static_cast<int32_t>(side);

    const int32_t x0 = centre_x - outer;
    const int32_t y0 = centre_y - outer;
    int32_t left = x0, top = y0, right = centre_x + outer, bottom = centre_y + outer;
    if (!clip_to(*this, left, top, right, bottom)) return;
    add_dirty_rect(left, top, right, bottom);

    // The circle at three times the pixel resolution, centred on the middle
    // sub-pixel of the centre pixel.
    std::memset(circle_mask, 0, static_cast<size_t>(n) * n);
    // The centre pixel covers sub-pixels 3 x outer to 3 x outer + 2, and this is the middle one.
    // Points lie at most 3 x outer away, so indexes stay within 1 to 6 x outer + 1, inside the
    // mask.
    const int32_t c = 3 * outer + 1;
    // Cells are set to 1 and not added to, so the overlapping mirror images of a point still count
    // once.
    auto set = [&](int32_t x, int32_t y) { circle_mask[y * n + x] = 1; };
    auto span = [&](int32_t y, int32_t x_from, int32_t x_to) {
        std::memset(circle_mask + y * n + x_from, 1, static_cast<size_t>(x_to - x_from + 1));
    };
    const int32_t run = 3 * std::max(line_width, 1);
    // One point of an eighth of the circle is mirrored into all eight. Kind 0 marks a run inward
    // from the edge, stopping at the centre, which makes a ring; the other kinds fill whole spans
    // between mirrored points.
    auto trace = [&](int32_t x, int32_t y) {
        if (kind == 0) {
            for (int32_t k = 0; k < run && x - k >= 0; ++k) {
                const int32_t in = x - k;
                set(c + in, c + y), set(c - in, c + y), set(c + in, c - y), set(c - in, c - y);
                set(c + y, c + in), set(c - y, c + in), set(c + y, c - in), set(c - y, c - in);
            }
        } else {
            span(c + y, c - x, c + x), span(c - y, c - x, c + x);
            span(c + x, c - y, c + y), span(c - x, c - y, c + y);
        }
    };
    // Midpoint circle steps: y grows every time, and x shrinks when the decision value is not
    // negative. An outer radius of 1 starts at x 3 with decision -2 and visits (3, 0), (3, 1) and
    // (2, 2) before x falls below y.
    int32_t x = 3 * outer, y = 0, decision = 1 - x;
    while (x >= y) {
        trace(x, y);
        ++y;
        if (decision < 0) {
            decision += 2 * y + 1;
        } else {
            --x;
            decision += 2 * (y - x) + 1;
        }
    }

    const uint32_t colour_alpha = colour >> 24;
    for (int32_t py = top; py <= bottom; ++py) {
        uint32_t* pixels = row(py);
        // The mask begins at the uncut corner x0, y0, so a clipped circle starts reading further
        // inside it.
        const uint8_t* block_row = circle_mask + (py - y0) * 3 * n;
        for (int32_t px = left; px <= right; ++px) {
            const uint8_t* block = block_row + (px - x0) * 3;
            // The number of covered sub-pixels in this pixel's 3 x 3 block, from 0 to 9.
            const int32_t k = block[0] + block[1] + block[2] + block[n] + block[n + 1] + block[n + 2] +
                              block[2 * n] + block[2 * n + 1] + block[2 * n + 2];
            if (k == 0) continue;
            uint32_t& pixel = pixels[px];
            if (!anti_alias) {
                // Without smoothing a pixel is drawn at the colour's own alpha once 4 of its 9
                // sub-pixels are covered.
                if (k >= 4) blend_pixel(colour, pixel);
            } else if (kind != 2) {
                // Coverage scales the alpha: 255 with 3 of 9 covered gives 85.
                blend_pixel_alpha(colour, pixel, k == 9 ? colour_alpha : colour_alpha * k / 9);
            } else if (k == 9) {
                pixel = shade_pixel(percent, pixel);
            } else {
                // An edge pixel is mixed from its old and shaded values by coverage: 200 and 100
                // with 3 of 9 covered give (200 x 6 + 100 x 3) / 9 = 166.
                const uint32_t dark = shade_pixel(percent, pixel);
                uint32_t result = 0xFF000000u;
                for (int32_t shift = 0; shift <= 16; shift += 8) {
                    const uint32_t a = (pixel >> shift) & 0xFFu;
                    const uint32_t b = (dark >> shift) & 0xFFu;
                    result |= ((a * (9 - k) + b * k) / 9) << shift;
                }
                pixel = result;
            }
        }
    }
}

// --- Drawing into the current drawing target ------------------------------------

void fill_horizontal_gradient(int32_t left, int32_t top, int32_t right, int32_t bottom, uint32_t left_colour,
                              uint32_t right_colour) {
    fill_gradient(left, top, right, bottom, left_colour, right_colour, false);
}

void fill_vertical_gradient(int32_t left, int32_t top, int32_t right, int32_t bottom, uint32_t top_colour,
                            uint32_t bottom_colour) {
    fill_gradient(left, top, right, bottom, top_colour, bottom_colour, true);
}

void shade_rect(int32_t left, int32_t top, int32_t right, int32_t bottom, int32_t percent) {
    IMAGE* image = wm_target_image;
    // A percent of 0 or less leaves the picture untouched, and one above 100 counts as 100.
    if (percent <= 0 || image == nullptr || !ready_to_draw(*image)) return;
    percent = std::min(percent, 100);
    if (!clip_to(*image, left, top, right, bottom)) return;
    image->add_dirty_rect(left, top, right, bottom);
    // A background is shaded a row at a time: each channel value's shade is looked up (shade_pixel's
    // figure), and a run of one colour is shaded once.
    uint8_t shaded[256];
    for (uint32_t value = 0; value < 256; ++value)
        shaded[value] = static_cast<uint8_t>(shade_pixel(percent, value) & 0xFFu);
    for (int32_t y = top; y <= bottom; ++y) {
        uint32_t* pixels = image->row(y);
        // The row's first pixel primes the pair of last colour and its shade, so the loop has a
        // valid pair from the start. The clip has ensured that this pixel exists.
        uint32_t before = pixels[left];
        uint32_t after = shade_pixel(percent, before);
        for (int32_t x = left; x <= right; ++x) {
            const uint32_t pixel = pixels[x];
            if (pixel != before) {
                before = pixel;
                // A new colour is put together from three table lookups and keeps its own alpha.
                after = (pixel & 0xFF000000u) | uint32_t{shaded[(pixel >> 16) & 0xFFu]} << 16 |
                        uint32_t{shaded[(pixel >> 8) & 0xFFu]} << 8 | shaded[pixel & 0xFFu];
            }
            pixels[x] = after;
        }
    }
}

int32_t rounded_corner_radius(int32_t left, int32_t right, int32_t top, int32_t bottom) {
    // The arguments come as left, right, top, bottom, unlike in the drawing functions. A 30 x 12
    // rectangle gives the smaller of 10 and 4, so 4; reversed edges can give a negative result.
    return std::min((right - left + 1) / 3, (bottom - top + 1) / 3);
}

void draw_rounded_rect(int32_t left, int32_t top, int32_t right, int32_t bottom, uint32_t colour) {
    IMAGE* image = wm_target_image;
    if (image == nullptr) return;
    // A negative radius becomes 0, and the four lines then form a plain rectangle.
    const int32_t r = std::max(rounded_corner_radius(left, right, top, bottom), 0);
    image->draw_line(left + r, top, right - r, top, colour, 1, true);
    image->draw_line(left + r, bottom, right - r, bottom, colour, 1, true);
    image->draw_line(left, top + r, left, bottom - r, colour, 1, true);
    image->draw_line(right, top + r, right, bottom - r, colour, 1, true);
    if (r == 0) return;

    // Quarter circles as chains of segments through (i, sqrt(r^2 - i^2)).
    struct CORNER {
        // The centre of the corner's circle, and the directions in which its arc runs outward from
        // there.
        int32_t cx, cy, sx, sy;
    };
    const CORNER corners[4] = {{left + r, top + r, -1, -1},
                               {right - r, top + r, 1, -1},
                               {left + r, bottom - r, -1, 1},
                               {right - r, bottom - r, 1, 1}};
    for (const CORNER& corner : corners) {
        // The arc starts where the horizontal edge ends and finishes at i = r with height 0, where
        // the vertical edge begins. With r 5, step 3 has height 4.
        int32_t px = corner.cx, py = corner.cy + corner.sy * r;
        for (int32_t i = 1; i <= r; ++i) {
            const auto h = static_cast<int32_t>(std::sqrt(static_cast<double>(r * r - i * i)));
            const int32_t nx = corner.cx + corner.sx * i;
            const int32_t ny = corner.cy + corner.sy * h;
            image->draw_line(px, py, nx, ny, colour, 1, true);
            px = nx;
            py = ny;
        }
    }
}

// Any value but 0 makes colour_to_grey use the plain mean of the channels in place of the weighted
// one.
uint8_t grey_plain_average = 0;

uint32_t colour_to_grey(uint32_t colour) {
    const uint32_t red = (colour >> 16) & 0xFFu;
    const uint32_t green = (colour >> 8) & 0xFFu;
    const uint32_t blue = colour & 0xFFu;
    // The weights add up to 100, so white stays 255. Red 200, green 100 and blue 50 give 124
    // weighted and 116 as a plain mean.
    const uint32_t grey =
        grey_plain_average != 0 ? (red + green + blue) / 3 : (red * 30 + green * 59 + blue * 11) / 100;
    return (colour & 0xFF000000u) | (grey << 16) | (grey << 8) | grey;
}

// The point x, y is the outer corner of the square that holds the arc, not the circle's centre.
// Corner 1 with radius 10 at (0, 0) runs from (0, 10) to (10, 0).
void draw_corner_arc(IMAGE& image, int32_t corner, int32_t radius, int32_t x, int32_t y, uint32_t colour) {
    if (radius <= 0) return;
    const bool left = corner == 1 || corner == 4;
    const bool top = corner == 1 || corner == 2;
    // Exactly one corner is drawn per call; a combination such as 3 draws nothing.
    if (corner != 1 && corner != 2 && corner != 4 && corner != 8) return;
    const int32_t first = left ? -radius : 0;
    const int32_t last = left ? 0 : radius;
    int32_t previous_x = 0, previous_y = 0;
    for (int32_t i = first; i <= last; ++i) {
        // The squares are formed as doubles, so a large radius does not overflow an integer.
        const int32_t h = static_cast<int32_t>(std::sqrt(static_cast<double>(radius) * radius -
                                                         static_cast<double>(i) * i));
        const int32_t px = left ? x + radius + i : x - radius + i;
        const int32_t py = top ? y + radius - h : y - radius + h;
        // The first point only opens the chain, since there is no earlier point to join it to.
        if (i != first) image.draw_line(previous_x, previous_y, px, py, colour, 1, true);
        previous_x = px;
        previous_y = py;
    }
}
