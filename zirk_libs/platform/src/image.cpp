// IMAGE: construction, sizing, clipping, dirty tracking, copies and whole-image pixel operations.
#include "zirk/image.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "zirk/engine_messages.h"

// Holds images as 32-bit pixels with alpha in the top byte, and copies, fills and recolours them.
// set_size allocates a buffer and passes it to adopt_pixels, which opens the clip rectangle to the
// whole image. Apart from mirror, the drawing methods then ask drawable(), keep within the clip
// rectangle and widen the dirty rectangle by the area they touch; both rectangles include their
// right and bottom edges. Copies between images meet in copy_rect_from, where source and target
// are cut to fit. Drawing without a target goes to the shared screen_image.
uint8_t opaque_alpha_threshold = 250;
IMAGE screen_image;
IMAGE* wm_target_image = nullptr;
uint8_t fast_image_scaling = 1;

namespace {

constexpr int32_t ERROR_NO_PIXELS_FOR_IMAGE = 32;
// Sides and stride are stored as int16_t, and this is its largest value.
constexpr int32_t LARGEST_SIDE = 32767;

inline int32_t clamp_to(int32_t value, int32_t low, int32_t high) {
    return value < low ? low : (value > high ? high : value);
}

inline uint32_t channel(uint32_t pixel, int32_t shift) { return (pixel >> shift) & 0xFFu; }

// Blends a row of source pixels over the target row. Pictures are mostly
// runs of fully transparent or fully opaque pixels, so four pixels at a time
// are first tested for those two cases.
void blend_row(const uint32_t* from, uint32_t* to, int32_t count, uint32_t threshold) {
    auto blend_one = [threshold](uint32_t pixel, uint32_t& target) {
        const uint32_t alpha = pixel >> 24;
        // Alpha at or above the threshold counts as opaque: at 250, a pixel of alpha 252 is copied
        // unmixed, together with its own alpha.
        if (alpha >= threshold) {
            target = pixel;
        } else if (alpha != 0) {
            target = mix_pixel(pixel, target, alpha);
        }
    };
    int32_t i = 0;
    for (; i + 4 <= count; i += 4) {
        // The top byte of the AND is 255 only if all four alphas are, and that of the OR is 0 only
        // if all four are. Alphas 255, 255, 0, 255 pass neither test and go pixel by pixel.
        const uint32_t all = from[i] & from[i + 1] & from[i + 2] & from[i + 3];
        const uint32_t any = from[i] | from[i + 1] | from[i + 2] | from[i + 3];
        if ((any >> 24) == 0) continue;
        if ((all >> 24) == 0xFFu) {
            std::memcpy(to + i, from + i, 4 * sizeof(uint32_t));
            continue;
        }
        for (int32_t k = i; k < i + 4; ++k) blend_one(from[k], to[k]);
    }
    // The last 0 to 3 pixels, too few for a group.
    for (; i < count; ++i) blend_one(from[i], to[i]);
}

}  // namespace

// --- Pixel operations --------------------------------------------------------

uint32_t shade_pixel(int32_t percent, uint32_t pixel) {
    // Positive percentages darken and negative ones lighten; outside -100 to 100 the pixel comes
    // back unchanged.
    if (percent < -100 || percent > 100) return pixel;
    const int32_t factor = 100 - percent;
    uint32_t result = pixel & 0xFF000000u;
    for (int32_t shift = 0; shift <= 16; shift += 8) {
        // At 25 percent a channel of 200 becomes 200 * 75 / 100 = 150; at -50 it would be 300 and
        // is held at 255.
        const int32_t value = clamp_to(static_cast<int32_t>(channel(pixel, shift)) * factor / 100, 0, 255);
        result |= static_cast<uint32_t>(value) << shift;
    }
    return result;
}

// Gives the pixel the tint's hue while following its own brightness: at equal brightness the
// result is the colour itself, brighter pixels move towards white and darker ones towards black.
// The pixel's alpha is kept.
uint32_t tint_pixel(uint32_t pixel, uint32_t colour) {
    const uint32_t pixel_brightness = (channel(pixel, 16) + channel(pixel, 8) + channel(pixel, 0)) / 3;
    const uint32_t colour_brightness = (channel(colour, 16) + channel(colour, 8) + channel(colour, 0)) / 3;
    uint32_t result = pixel & 0xFF000000u;
    for (int32_t shift = 0; shift <= 16; shift += 8) {
        const uint32_t c = channel(colour, shift);
        uint32_t value;
        if (pixel_brightness > colour_brightness) {
            // The divisor is at least 1, as the colour is darker than some pixel here. With colour
            // brightness 100 and pixel brightness 178, a channel of 150 gains 105 * 78 / 155 = 52
            // and becomes 202.
            value = c + (255 - c) * (pixel_brightness - colour_brightness) / (255 - colour_brightness);
        } else {
            // With colour brightness 100 and pixel brightness 50, a channel of 150 becomes 75. A
            // black colour would divide by zero, hence the test.
            value = colour_brightness == 0 ? 0 : c * pixel_brightness / colour_brightness;
        }
        result |= std::min(value, 255u) << shift;
    }
    return result;
}

namespace {

// The weight of a colour at an intensity: colour alpha x intensity / 255.
inline uint32_t recolour_weight(uint32_t colour, uint32_t intensity) {
    return divide_by_255((colour >> 24) * intensity);
}

// Lays a further template colour over the pixel with its weight.
inline void recolour_layer(uint32_t& pixel, uint32_t colour, uint32_t intensity) {
    const uint32_t weight = recolour_weight(colour, intensity);
    if (weight == 0) return;
    // A weight that counts as opaque replaces the pixel outright. The alpha left here does not
    // matter, because recolour_pixel sets it at the end.
    if (weight >= opaque_alpha_threshold) {
        pixel = colour;
    } else {
        pixel = mix_pixel(colour, pixel, weight);
    }
}

inline uint32_t with_alpha(uint32_t pixel, uint32_t alpha) {
    return (pixel & 0x00FFFFFFu) | (std::min(alpha, 255u) << 24);
}

}  // namespace

// Reads the pixel as a template: red, green and blue are the intensities of colour1, colour2 and
// colour3. The first colour with both a non-zero channel and a non-zero alpha is the base, and
// later ones are laid over it. The pixel's own alpha is ignored; a caller that wants it must apply
// it afterwards.
uint32_t recolour_pixel(uint32_t pixel, uint32_t colour1, uint32_t colour2, uint32_t colour3) {
    const uint32_t red = channel(pixel, 16);
    const uint32_t green = channel(pixel, 8);
    const uint32_t blue = channel(pixel, 0);
    const bool has1 = (colour1 >> 24) != 0;
    const bool has2 = (colour2 >> 24) != 0;
    const bool has3 = (colour3 >> 24) != 0;

    if (red != 0 && has1) {
        uint32_t result = colour1;
        // The base adds its weight to the final alpha and further layers add their plain
        // intensity. With opaque colours, red 128 and green 64 give alpha 192; red 200 and green
        // 100 give 300, which with_alpha holds at 255.
        uint32_t sum = recolour_weight(colour1, red);
        if (has2) {
            recolour_layer(result, colour2, green);
            sum += green;
        }
        if (has3) {
            recolour_layer(result, colour3, blue);
            sum += blue;
        }
        return with_alpha(result, sum);
    }
    if (green != 0 && has2) {
        uint32_t result = colour2;
        uint32_t sum = recolour_weight(colour2, green);
        if (has3) {
            recolour_layer(result, colour3, blue);
            sum += blue;
        }
        return with_alpha(result, sum);
    }
    if (blue != 0 && has3) return with_alpha(colour3, recolour_weight(colour3, blue));
    // No channel has a usable colour, so the result is fully transparent.
    return 0;
}

// --- Construction and size ---------------------------------------------------

IMAGE::IMAGE() {
    // Has to precede set_size, which reads the size lock and the pixel pointer.
    set_defaults();
    set_size(-1, -1);
}

IMAGE::~IMAGE() {
    free_pixels();
    cache_entry_ = nullptr;
}

void IMAGE::set_defaults() {
    origin_x_ = 0;
    origin_y_ = 0;
    height_ = 0;
    width_ = 0;
    stride_ = 0;
    row_alignment_ = 0;
    // Set without freeing, so this method suits only an image that holds no buffer.
    pixels_ = nullptr;
    size_lock_ = 0;
    clip_.make_empty();
    drawing_enabled_ = 0;
    keep_aspect_ = 0;
    default_font_id_ = 10;
    default_font_width_ = 22;
    default_font_height_ = 22;
    dirty_.make_empty();
    max_scale_width_ = 0;
    max_scale_height_ = 0;
    cache_entry_ = nullptr;
}

void IMAGE::free_pixels() {
    std::free(pixels_);
    pixels_ = nullptr;
}

int32_t IMAGE::stride_for(int32_t width) const {
    if (row_alignment_ < 2) return width;
    // Rounds up to a multiple of the alignment, in pixels: width 10 with alignment 4 gives 13 / 4
    // * 4 = 12.
    return (width + row_alignment_ - 1) / row_alignment_ * row_alignment_;
}

void IMAGE::set_size(int32_t width, int32_t height) {
    // A locked image ignores the request without a sign to the caller, so code that depends on the
    // new size must check it, as resize_for_reading does.
    if (size_lock_) return;
    max_scale_width_ = 0;
    max_scale_height_ = 0;

    // At an unchanged size the buffer and its contents stay; they are not cleared. The clip
    // rectangle is still opened and drawing switched back on.
    if (pixels_ != nullptr && width == width_ && height == height_) {
        add_dirty_rect(0, 0, width_ - 1, height_ - 1);
        reset_clip_rect();
        drawing_enabled_ = 1;
        return;
    }

    // Zero or negative sides make the image empty: no buffer, and drawable() is false although
    // drawing is enabled.
    if (width <= 0 || height <= 0) {
        free_pixels();
        width_ = height_ = stride_ = 0;
        clip_.make_empty();
        dirty_.make_empty();
        drawing_enabled_ = 1;
        return;
    }

    // Must run while the old buffer and size are still there, as add_dirty_rect does nothing
    // without pixels. adopt_pixels then trims the area to the new size.
    if (pixels_ != nullptr) add_dirty_rect(0, 0, width_ - 1, height_ - 1);
    free_pixels();
    const int32_t stride = stride_for(width);
    if (width > LARGEST_SIDE || height > LARGEST_SIDE || stride > LARGEST_SIDE) {
        fatal_engine_error(ERROR_NO_PIXELS_FOR_IMAGE);
    }
    // calloc: a large buffer comes zeroed from the system without a pass
    // over it, so its pages are touched only when drawn on.
    auto* buffer =
        static_cast<uint32_t*>(std::calloc(static_cast<size_t>(stride) * height, sizeof(uint32_t)));
    if (buffer == nullptr) fatal_engine_error(ERROR_NO_PIXELS_FOR_IMAGE);
    adopt_pixels(buffer, width, height, stride);
}

// Takes ownership of the buffer, which must come from malloc or calloc because free_pixels
// releases it with free. The previous buffer must already be freed, and the sides and stride must
// fit int16_t.
void IMAGE::adopt_pixels(uint32_t* pixels, int32_t width, int32_t height, int32_t stride) {
    pixels_ = pixels;
    width_ = static_cast<int16_t>(width);
    height_ = static_cast<int16_t>(height);
    stride_ = static_cast<int16_t>(stride);
    // The dirty area of the old size must not reach past the new one.
    if (!dirty_.is_empty()) {
        // Going from 100 to 50 columns, a dirty right edge of 99 becomes 49; an area lying wholly
        // beyond the new edge is dropped.
        dirty_.right = static_cast<int16_t>(std::min<int32_t>(dirty_.right, width - 1));
        dirty_.bottom = static_cast<int16_t>(std::min<int32_t>(dirty_.bottom, height - 1));
        if (dirty_.left > dirty_.right || dirty_.top > dirty_.bottom) dirty_.make_empty();
    }
    reset_clip_rect();
    drawing_enabled_ = 1;
}

bool IMAGE::resize_for_reading(int32_t width, int32_t height) {
    // Refused before anything changes, so an oversized picture leaves the image as it was.
    if (width > IMAGE_LARGEST_PICTURE || height > IMAGE_LARGEST_PICTURE) return false;
    set_size(width, height);
    if (width <= 0 || height <= 0) return pixels_ == nullptr;
    // False when the size lock kept another size, so a reader does not write rows that do not fit.
    return pixels_ != nullptr && width_ == width && height_ == height;
}

void IMAGE::copy_from(const IMAGE& other) {
    if (&other == this) return;
    // Also opens the clip rectangle, so the copy below covers the whole image. With a locked size
    // the old size and clip stay, and the copy is cut to them.
    set_size(other.width_, other.height_);
    copy_rect_from(other, 0, 0, 0, 0, other.width_, other.height_, IMAGE_COPY_REPLACE);
}

void IMAGE::set_max_scale_size(int32_t width, int32_t height) {
    max_scale_width_ = static_cast<int16_t>(clamp_to(width, 0, LARGEST_SIDE));
    max_scale_height_ = static_cast<int16_t>(clamp_to(height, 0, LARGEST_SIDE));
}

void IMAGE::set_default_font(int16_t font_id, int16_t width, int16_t height) {
    default_font_id_ = font_id;
    default_font_width_ = width;
    default_font_height_ = height;
}

// --- Clipping and dirty tracking ----------------------------------------------

void IMAGE::set_clip_rect(int32_t left, int32_t top, int32_t right, int32_t bottom) {
    if (left > right) std::swap(left, right);
    if (top > bottom) std::swap(top, bottom);
    // A rectangle wholly outside the image allows nothing (clamping it would
    // open an edge row or column of the image instead).
    if (pixels_ == nullptr || right < 0 || bottom < 0 || left >= width_ || top >= height_) {
        clip_.make_empty();
        return;
    }
    clip_.left = static_cast<int16_t>(clamp_to(left, 0, width_ - 1));
    clip_.right = static_cast<int16_t>(clamp_to(right, 0, width_ - 1));
    clip_.top = static_cast<int16_t>(clamp_to(top, 0, height_ - 1));
    clip_.bottom = static_cast<int16_t>(clamp_to(bottom, 0, height_ - 1));
}

void IMAGE::reset_clip_rect() {
    if (pixels_ == nullptr) {
        clip_.make_empty();
        return;
    }
    clip_.left = 0;
    clip_.top = 0;
    clip_.right = static_cast<int16_t>(width_ - 1);
    clip_.bottom = static_cast<int16_t>(height_ - 1);
}

// Can only narrow the allowed area, so an empty clip rectangle stays empty.
void IMAGE::intersect_clip_rect(int32_t left, int32_t top, int32_t right, int32_t bottom) {
    if (clip_.is_empty()) return;
    // Saved first because set_clip_rect overwrites the clip. From columns 10 to 50, asking for 40
    // to 90 leaves 40 to 50.
    const IMAGE_RECT current = clip_;
    set_clip_rect(left, top, right, bottom);
    if (clip_.is_empty()) return;
    clip_.left = std::max(clip_.left, current.left);
    clip_.top = std::max(clip_.top, current.top);
    clip_.right = std::min(clip_.right, current.right);
    clip_.bottom = std::min(clip_.bottom, current.bottom);
    if (clip_.left > clip_.right || clip_.top > clip_.bottom) clip_.make_empty();
}

void IMAGE::restore_clip_rect(const IMAGE_RECT& saved) {
    if (saved.is_empty()) {
        clip_.make_empty();
        return;
    }
    // Goes through set_clip_rect, so a rectangle saved before a resize is fitted to the present
    // size.
    set_clip_rect(saved.left, saved.top, saved.right, saved.bottom);
}

// Keeps one bounding box, not a list: after columns 0 to 9 and 90 to 99 are marked, 0 to 99 is
// dirty.
void IMAGE::add_dirty_rect(int32_t left, int32_t top, int32_t right, int32_t bottom) {
    if (pixels_ == nullptr) return;
    if (left > right) std::swap(left, right);
    if (top > bottom) std::swap(top, bottom);
    const auto l = static_cast<int16_t>(clamp_to(left, 0, width_ - 1));
    const auto r = static_cast<int16_t>(clamp_to(right, 0, width_ - 1));
    const auto t = static_cast<int16_t>(clamp_to(top, 0, height_ - 1));
    const auto b = static_cast<int16_t>(clamp_to(bottom, 0, height_ - 1));
    // An edge of -1 means nothing is marked yet. Clamped coordinates are at least 0, so they
    // cannot be mistaken for it.
    dirty_.left = dirty_.left == -1 ? l : std::min(dirty_.left, l);
    dirty_.right = dirty_.right == -1 ? r : std::max(dirty_.right, r);
    dirty_.top = dirty_.top == -1 ? t : std::min(dirty_.top, t);
    dirty_.bottom = dirty_.bottom == -1 ? b : std::max(dirty_.bottom, b);
}

bool IMAGE::drawable() const { return drawing_enabled_ != 0 && pixels_ != nullptr && !clip_.is_empty(); }

// --- Copies --------------------------------------------------------------------

void IMAGE::copy_rect_from(const IMAGE& source, int32_t dx, int32_t dy, int32_t sx, int32_t sy, int32_t w,
                           int32_t h, int32_t mode) {
    // Copying an image onto itself is refused; the row copies below rely on source and target not
    // overlapping.
    if (&source == this || !drawable() || source.pixels_ == nullptr || w <= 0 || h <= 0) return;

    // Left and top edges of the clip rectangle.
    if (dx < clip_.left) {
        // The source start moves along with the target: clip left 10, dx 4, sx 0 and w 20 become
        // dx 10, sx 6 and w 14. A width that drops to zero or below is caught further down.
        sx += clip_.left - dx;
        w -= clip_.left - dx;
        dx = clip_.left;
    }
    if (dy < clip_.top) {
        sy += clip_.top - dy;
        h -= clip_.top - dy;
        dy = clip_.top;
    }
    if (dx >= width_ || dy >= height_) return;
    // A start before the source's edge skips the missing columns: sx -5 makes w 5 smaller and dx 5
    // larger. This only moves dx right, so the left clip cut above still holds.
    if (sx < 0) {
        w += sx;
        dx -= sx;
        sx = 0;
    }
    if (sy < 0) {
        h += sy;
        dy -= sy;
        sy = 0;
    }
    if (sx >= source.width_ || sy >= source.height_) return;

    // Done after the shifts above, because the room left in source and clip depends on the final
    // sx and dx. The + 1 is there because clip_.right is itself drawable.
    w = std::min({w, source.width_ - sx, clip_.right - dx + 1});
    h = std::min({h, source.height_ - sy, clip_.bottom - dy + 1});
    if (w <= 0 || h <= 0) return;

    add_dirty_rect(dx, dy, dx + w - 1, dy + h - 1);

    const uint32_t threshold = opaque_alpha_threshold;
    for (int32_t j = 0; j < h; ++j) {
        const uint32_t* from = source.row(sy + j) + sx;
        uint32_t* to = row(dy + j) + dx;
        switch (mode) {
            case IMAGE_COPY_BLEND:
                blend_row(from, to, w, threshold);
                break;
            case IMAGE_COPY_REPLACE:
                std::memcpy(to, from, static_cast<size_t>(w) * sizeof(uint32_t));
                break;
            case IMAGE_COPY_ALPHA_MASK:
                for (int32_t i = 0; i < w; ++i) {
                    // The target keeps its colours and takes only a yes or no from the source:
                    // alpha 255 where the source has any alpha, otherwise 0.
                    to[i] = (to[i] & 0x00FFFFFFu) | ((from[i] >> 24) != 0 ? 0xFF000000u : 0u);
                }
                break;
            case IMAGE_COPY_ALPHA_SCALE:
                for (int32_t i = 0; i < w; ++i) {
                    // Multiplies the two alphas as fractions of 255: 128 and 128 give 64.
                    const uint32_t alpha = divide_by_255((to[i] >> 24) * (from[i] >> 24));
                    to[i] = (to[i] & 0x00FFFFFFu) | (alpha << 24);
                }
                break;
            default:
                // An unknown mode writes no pixel, though the area has been marked dirty by then.
                return;
        }
    }
}

void IMAGE::draw_to(IMAGE* target, int32_t mode, int32_t x, int32_t y) const {
    // A null target means the screen image.
    IMAGE* into = target != nullptr ? target : &screen_image;
    if (into == this) return;
    into->copy_rect_from(*this, x, y, 0, 0, width_, height_, mode);
}

void IMAGE::draw_part_to(IMAGE* target, int32_t mode, int32_t dx, int32_t dy, int32_t sx, int32_t width,
                         int32_t height) const {
    IMAGE* into = target != nullptr ? target : &screen_image;
    if (into == this) return;
    // The part is always taken from the top row of this image; only its column can be chosen.
    into->copy_rect_from(*this, dx, dy, sx, 0, width, height, mode);
}

// --- Whole-image pixel operations ------------------------------------------------

namespace {

// Runs op on every pixel of the image's clip rectangle and marks it dirty.
template <typename OP>
void for_each_clipped_pixel(IMAGE& image, const IMAGE_RECT& clip, OP op) {
    // Callers check drawable() first: the inner loop stops on an exact match with end, so it needs
    // a clip rectangle that is not empty.
    image.add_dirty_rect(clip.left, clip.top, clip.right, clip.bottom);
    for (int32_t y = clip.top; y <= clip.bottom; ++y) {
        uint32_t* pixel = image.row(y) + clip.left;
        uint32_t* const end = image.row(y) + clip.right + 1;
        for (; pixel != end; ++pixel) *pixel = op(*pixel);
    }
}

}  // namespace

void IMAGE::clear(uint32_t colour, bool whole) {
    if (pixels_ == nullptr) return;
    const IMAGE_RECT saved_clip = clip_;
    const uint8_t saved_drawing = drawing_enabled_;
    // Clearing the whole image lifts the clip rectangle and the drawing switch for the fill; both
    // are put back below, so the caller's settings survive.
    if (whole) {
        reset_clip_rect();
        drawing_enabled_ = 1;
    }
    if (drawable()) {
        add_dirty_rect(clip_.left, clip_.top, clip_.right, clip_.bottom);
        for (int32_t y = clip_.top; y <= clip_.bottom; ++y) {
            // Overwrites without blending, so a transparent colour really empties the area.
            std::fill(row(y) + clip_.left, row(y) + clip_.right + 1, colour);
        }
    }
    clip_ = saved_clip;
    drawing_enabled_ = saved_drawing;
}

void IMAGE::recolour_channels(uint32_t colour1, uint32_t colour2, uint32_t colour3, bool keep_alpha) {
    if (!drawable()) return;
    for_each_clipped_pixel(*this, clip_, [=](uint32_t pixel) {
        const uint32_t result = recolour_pixel(pixel, colour1, colour2, colour3);
        if (!keep_alpha) return result;
        // recolour_pixel ignores the pixel's own alpha, so it is multiplied in here and soft edges
        // of the template stay soft.
        return (result & 0x00FFFFFFu) | (divide_by_255((result >> 24) * (pixel >> 24)) << 24);
    });
}

void IMAGE::apply_alpha(uint8_t value, bool scale) {
    if (!drawable()) return;
    // Scaling keeps the differences between pixels, so transparent ones stay transparent;
    // otherwise every clipped pixel gets the same alpha, transparent ones included.
    if (scale) {
        for_each_clipped_pixel(*this, clip_, [value](uint32_t pixel) {
            return (pixel & 0x00FFFFFFu) | (divide_by_255((pixel >> 24) * value) << 24);
        });
    } else {
        const uint32_t alpha = static_cast<uint32_t>(value) << 24;
        for_each_clipped_pixel(*this, clip_,
                               [alpha](uint32_t pixel) { return (pixel & 0x00FFFFFFu) | alpha; });
    }
}

void IMAGE::make_greyscale() {
    if (!drawable()) return;
    for_each_clipped_pixel(*this, clip_, [](uint32_t pixel) {
        const uint32_t grey =
            (channel(pixel, 0) * 11 + channel(pixel, 8) * 59 + channel(pixel, 16) * 30) / 100;
        return (pixel & 0xFF000000u) | (grey << 16) | (grey << 8) | grey;
    });
}

void IMAGE::tint(uint32_t colour) {
    if (!drawable()) return;
    for_each_clipped_pixel(*this, clip_, [colour](uint32_t pixel) { return tint_pixel(pixel, colour); });
}

void IMAGE::mirror() {
    if (pixels_ == nullptr) return;
    // Swaps left and right over the full width, regardless of the clip rectangle and the drawing
    // switch. Padding beyond width_ in a row is left alone.
    for (int32_t y = 0; y < height_; ++y) std::reverse(row(y), row(y) + width_);
    add_dirty_rect(0, 0, width_ - 1, height_ - 1);
}
