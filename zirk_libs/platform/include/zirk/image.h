// IMAGE: the engine's 32-bit ARGB pixel buffer with clipping, dirty tracking, copies and drawing.
//
// A pixel is 0xAARRGGBB (in memory: blue, green, red, alpha). Alpha 0 is
// fully transparent, 255 opaque; when blending, an alpha at or above
// opaque_alpha_threshold counts as opaque and the source pixel is copied.
// Every drawing operation is clipped to the image's clip rectangle and
// recorded in its dirty rectangle (inclusive edges, all -1 = empty/clean).
// Images are made with origin 0, 0; scaling and files are in image_scale.cpp
// and the image_*.cpp file readers and writers.
#pragma once

#include <cstdint>

#include "zirk/data_device.h"

class FOLDER;
class IMAGE_CACHE_ENTRY;

// --- Pixels --------------------------------------------------------------

// An alpha at or above this counts as opaque when blending (250).
extern uint8_t opaque_alpha_threshold;

constexpr uint32_t pack_color_argb(uint32_t alpha, uint32_t red, uint32_t green, uint32_t blue) {
    return ((alpha & 0xFFu) << 24) | ((red & 0xFFu) << 16) | ((green & 0xFFu) << 8) | (blue & 0xFFu);
}

// The opaque colour (alpha 255).
constexpr uint32_t make_colour(uint32_t red, uint32_t green, uint32_t blue) {
    return pack_color_argb(255, red, green, blue);
}

// Source over target with weight a (0..255): each colour channel
// (source x a + target x (255 - a)) >> 8, red and blue in one multiply;
// the result keeps the target's alpha.
inline uint32_t mix_pixel(uint32_t source, uint32_t target, uint32_t a) {
    const uint32_t inverse = 255u - a;
    const uint32_t red_blue = (((source & 0xFF00FFu) * a + (target & 0xFF00FFu) * inverse) >> 8) & 0xFF00FFu;
    const uint32_t green = (((source & 0xFF00u) * a + (target & 0xFF00u) * inverse) >> 8) & 0xFF00u;
    return (target & 0xFF000000u) | red_blue | green;
}

// Blends source over target with the given alpha: 0 leaves the target, at or
// above the opaque threshold the target becomes the source pixel (its alpha
// included), otherwise mix_pixel.
inline void blend_pixel_alpha(uint32_t source, uint32_t& target, uint32_t alpha) {
    if (alpha == 0) return;
    if (alpha >= opaque_alpha_threshold) {
        target = source;
        return;
    }
    target = mix_pixel(source, target, alpha);
}

// blend_pixel_alpha with the source's own alpha.
inline void blend_pixel(uint32_t source, uint32_t& target) {
    blend_pixel_alpha(source, target, source >> 24);
}

// x / 255 truncated, for x from 0 to 255 x 255, by multiplication.
constexpr uint32_t divide_by_255(uint32_t x) { return (x * 0x8081u) >> 23; }

// Red, green and blue times (100 - percent) / 100, clamped to 0..255; alpha
// kept; a percent outside -100..100 leaves the pixel unchanged.
uint32_t shade_pixel(int32_t percent, uint32_t pixel);
// Moves the pixel's brightness toward the colour (see image.cpp); alpha kept.
uint32_t tint_pixel(uint32_t pixel, uint32_t colour);
// Template recolouring: the pixel's red, green and blue intensities say
// where colours 1, 2 and 3 go.
uint32_t recolour_pixel(uint32_t pixel, uint32_t colour1, uint32_t colour2, uint32_t colour3);

// The colour's luminance (30 % red, 59 % green, 11 % blue) in its red, green
// and blue channels, or their plain average when grey_plain_average is set;
// alpha kept.
uint32_t colour_to_grey(uint32_t colour);
extern uint8_t grey_plain_average;

// --- Rectangles ----------------------------------------------------------

// Inclusive pixel rectangle; all four -1 means empty.
struct IMAGE_RECT {
    int16_t left = -1;
    int16_t right = -1;
    int16_t top = -1;
    int16_t bottom = -1;

    bool is_empty() const { return left < 0 || right < 0 || top < 0 || bottom < 0; }
    void make_empty() { left = right = top = bottom = -1; }
};

// --- The image -----------------------------------------------------------

// Copy modes of copy_rect_from, draw_to and draw_part_to.
enum IMAGE_COPY_MODE : int32_t {
    IMAGE_COPY_BLEND = 0,       // blend_pixel of the source over the target
    IMAGE_COPY_REPLACE = 1,     // the source pixel replaces the target pixel
    IMAGE_COPY_ALPHA_MASK = 2,  // target alpha 255 where the source alpha is non-zero, else 0
    IMAGE_COPY_ALPHA_SCALE = 3  // target alpha x source alpha / 255
};

// The largest width and height a picture file may give: every reader refuses a larger picture from its
// header, before anything is decoded or allocated.
constexpr int32_t IMAGE_LARGEST_PICTURE = 2048;

class IMAGE : public DATA_DEVICE_CLIENT {
public:
    // Every field at its default, then sized -1 by -1 (no pixels).
    IMAGE();
    // Frees the pixels and forgets the cache entry.
    ~IMAGE() override;
    IMAGE(const IMAGE&) = delete;
    IMAGE& operator=(const IMAGE&) = delete;

    // The stored raw form: "zirkrawimg", version 1, 16-bit width and height,
    // then the pixels row by row as 32-bit values.
    bool get_from_data_device(DATA_DEVICE& device) override;
    bool put_to_data_device(DATA_DEVICE& device) override;

    // --- Size and fields -------------------------------------------------
    // Nothing while the size lock is set. The same size keeps the pixels (the
    // whole image becomes dirty); another size gets new transparent black
    // pixels; 0 or less gives an image without pixels. The clip becomes the
    // whole image, drawing is enabled and the maximum scale size is cleared.
    void set_size(int32_t width, int32_t height);
    // Takes the other's size and a copy of all its pixels.
    void copy_from(const IMAGE& other);

    int32_t get_width() const { return width_; }
    int32_t get_height() const { return height_; }
    // Pixels per buffer row (at least the width).
    int32_t get_stride() const { return stride_; }
    bool has_pixels() const { return pixels_ != nullptr; }
    uint32_t* get_pixels() { return pixels_; }
    const uint32_t* get_pixels() const { return pixels_; }
    // First pixel of row y (no checks).
    uint32_t* row(int32_t y) { return pixels_ + static_cast<intptr_t>(y) * stride_; }
    const uint32_t* row(int32_t y) const { return pixels_ + static_cast<intptr_t>(y) * stride_; }

    // Rows are rounded up to a multiple of this many pixels when it is 2 or
    // more; takes effect at the next new buffer.
    void set_row_alignment(uint8_t alignment) { row_alignment_ = alignment; }
    uint8_t get_row_alignment() const { return row_alignment_; }

    void set_size_lock(bool locked) { size_lock_ = locked ? 1 : 0; }
    bool is_size_locked() const { return size_lock_ != 0; }
    void set_keep_aspect(bool keep) { keep_aspect_ = keep ? 1 : 0; }
    bool get_keep_aspect() const { return keep_aspect_ != 0; }
    void set_drawing_enabled(bool enabled) { drawing_enabled_ = enabled ? 1 : 0; }
    bool is_drawing_enabled() const { return drawing_enabled_ != 0; }

    // Largest size scale may produce; 0 = no limit.
    void set_max_scale_size(int32_t width, int32_t height);
    int32_t get_max_scale_width() const { return max_scale_width_; }
    int32_t get_max_scale_height() const { return max_scale_height_; }

    // Font used by text drawing when the caller passes -1.
    void set_default_font(int16_t font_id, int16_t width, int16_t height);
    int16_t get_default_font_id() const { return default_font_id_; }
    int16_t get_default_font_width() const { return default_font_width_; }
    int16_t get_default_font_height() const { return default_font_height_; }

    // The window manager's image-cache entry this image came from (not owned).
    void set_cache_entry(IMAGE_CACHE_ENTRY* entry) { cache_entry_ = entry; }
    IMAGE_CACHE_ENTRY* get_cache_entry() const { return cache_entry_; }

    // --- Clipping and dirty tracking -------------------------------------
    // Corners in any order; each edge clamped into the image.
    void set_clip_rect(int32_t left, int32_t top, int32_t right, int32_t bottom);
    void reset_clip_rect();
    // The clamped rectangle intersected with the clip; no overlap empties it.
    void intersect_clip_rect(int32_t left, int32_t top, int32_t right, int32_t bottom);
    const IMAGE_RECT& get_clip_rect() const { return clip_; }
    // Puts back a clip saved with get_clip_rect (an empty one stays empty).
    void restore_clip_rect(const IMAGE_RECT& saved);

    // Corners in any order, clamped into the image, united with the dirty rectangle.
    void add_dirty_rect(int32_t left, int32_t top, int32_t right, int32_t bottom);
    const IMAGE_RECT& get_dirty_rect() const { return dirty_; }
    bool is_dirty() const { return !dirty_.is_empty(); }
    // The presenter calls this after showing the dirty rectangle.
    void mark_clean() { dirty_.make_empty(); }

    // --- Copies ----------------------------------------------------------
    // Copies w by h pixels from source (sx, sy) to this image at (dx, dy),
    // clipped, combined by the mode (IMAGE_COPY_MODE); nothing when the
    // source is this image.
    void copy_rect_from(const IMAGE& source, int32_t dx, int32_t dy, int32_t sx, int32_t sy, int32_t w,
                        int32_t h, int32_t mode);
    // The whole image into target (null: the screen image) at (x, y).
    void draw_to(IMAGE* target, int32_t mode, int32_t x, int32_t y) const;
    // The part from source column sx, row 0, of width by height.
    void draw_part_to(IMAGE* target, int32_t mode, int32_t dx, int32_t dy, int32_t sx, int32_t width,
                      int32_t height) const;

    // --- Whole-image pixel operations (inside the clip rectangle) --------
    // Fills with the colour, no blending; whole: the entire image regardless
    // of the clip and drawing flag (both restored afterwards).
    void clear(uint32_t colour, bool whole = false);
    void recolour_channels(uint32_t colour1, uint32_t colour2, uint32_t colour3, bool keep_alpha);
    // Alpha = value, or with scale alpha x value / 255.
    void apply_alpha(uint8_t value, bool scale);
    void make_greyscale();
    void tint(uint32_t colour);
    // Every row reversed left to right (the whole image).
    void mirror();

    // --- Shapes (image_shapes.cpp) ---------------------------------------
    // The rectangle from (left, top) to (right, bottom), blended or replaced.
    void fill_rect(int32_t left, int32_t top, int32_t right, int32_t bottom, uint32_t colour, bool blend);
    void draw_line(int32_t x1, int32_t y1, int32_t x2, int32_t y2, uint32_t colour, int32_t line_width,
                   bool blend);
    // Edge mask: 1 left, 2 right, 4 top, 8 bottom; always blended.
    void draw_rect(int32_t left, int32_t top, int32_t right, int32_t bottom, uint32_t colour,
                   int32_t line_width, int32_t edge_mask = 15);
    void draw_xor_rect(int32_t left, int32_t top, int32_t right, int32_t bottom, uint32_t colour);
    // Corner flags: 1 top left, 2 top right, 4 bottom left, 8 bottom right.
    // Kinds: 0 colour 1 blended; 1 horizontal and 2 vertical gradient from
    // colour 1 to colour 2 (opaque); 3 darkened by percent. Radius -1: automatic.
    void fill_rounded_rect(int32_t left, int32_t top, int32_t right, int32_t bottom, int32_t radius,
                           int32_t corners, int32_t kind, uint32_t colour1, uint32_t colour2,
                           int32_t percent);
    // Kinds: 0 ring, 1 disc, 2 darkened disc (by percent).
    void draw_circle(int32_t centre_x, int32_t centre_y, int32_t radius, int32_t line_width, uint32_t colour,
                     int32_t kind, bool anti_alias, int32_t percent);

    // --- Scaling (image_scale.cpp) ---------------------------------------
    // -1 keeps that side; filter: bilinear, else nearest neighbour.
    void scale(int32_t width, int32_t height, bool filter);
    // scale, filtered exactly when fast_image_scaling is 0.
    void scale_to_size(int32_t width, int32_t height);

    // --- Files (image_files.cpp, image_png.cpp, image_jpeg.cpp, image_pcx.cpp)
    // By name: the extension's loader first, then the name with ".png",
    // ".jpg", ".pcx" and ".raw" added, then the name itself with each loader;
    // then scale_to_size (-1 keeps a side). False when nothing loaded.
    bool load_image_file(const FOLDER& folder, const char* name, int32_t width = -1, int32_t height = -1);
    bool read_png(DATA_DEVICE& file);
    bool write_png(DATA_DEVICE& file);
    bool save_png(const FOLDER& folder, const char* name);
    // Width or height of 0 or less: the JPEG's own.
    bool read_jpeg(DATA_DEVICE& file, int32_t width = -1, int32_t height = -1);
    bool load_jpeg_file(const FOLDER& folder, const char* name, int32_t width = -1, int32_t height = -1,
                        bool skip_existence_check = false);
    bool read_jpeg_memory(const uint8_t* data, int32_t size);
    // Quality 0-100 (above 100 fails).
    bool write_jpeg(DATA_DEVICE& file, int32_t quality, bool progressive);
    bool save_jpeg(const FOLDER& folder, const char* name, int32_t quality, bool progressive);
    bool read_pcx(DATA_DEVICE& file);
    bool load_pcx_file(const FOLDER& folder, const char* name);
    // Byte 0 skipped, big-endian 16-bit width and height, then little-endian pixels.
    bool read_pixel_dump(const uint8_t* data);

private:
    void set_defaults();
    void free_pixels();
    // Takes ownership of a buffer of stride x height pixels.
    void adopt_pixels(uint32_t* pixels, int32_t width, int32_t height, int32_t stride);
    // The stride a new buffer of this width gets.
    int32_t stride_for(int32_t width) const;
    // The clip intersected with the image; false when nothing may be drawn.
    bool drawable() const;
    // False when the image cannot hold width x height after set_size (a
    // locked image of another size) or either side is beyond
    // IMAGE_LARGEST_PICTURE; readers fail then.
    bool resize_for_reading(int32_t width, int32_t height);

    int16_t origin_x_ = 0;
    int16_t origin_y_ = 0;
    int16_t height_ = 0;
    int16_t width_ = 0;
    int16_t stride_ = 0;
    uint8_t row_alignment_ = 0;
    uint32_t* pixels_ = nullptr;
    uint8_t size_lock_ = 0;
    IMAGE_RECT clip_;
    uint8_t drawing_enabled_ = 0;
    uint8_t keep_aspect_ = 0;
    int16_t default_font_id_ = 10;
    int16_t default_font_width_ = 22;
    int16_t default_font_height_ = 22;
    IMAGE_RECT dirty_;
    int16_t max_scale_width_ = 0;
    int16_t max_scale_height_ = 0;
    IMAGE_CACHE_ENTRY* cache_entry_ = nullptr;
};

// --- Globals ---------------------------------------------------------------

// The one image the window shows; the default target of copies.
extern IMAGE screen_image;
// The window manager's current drawing target (null until it sets one); the
// gradient fills, shade_rect and draw_rounded_rect draw into it.
extern IMAGE* wm_target_image;
// 1 before start-up; callers that do not choose a filter scale with the
// bilinear filter when it is 0.
extern uint8_t fast_image_scaling;

// --- Drawing into the current drawing target (image_shapes.cpp) -----------

// Each column's colour interpolated per channel (alpha too), blended.
void fill_horizontal_gradient(int32_t left, int32_t top, int32_t right, int32_t bottom, uint32_t left_colour,
                              uint32_t right_colour);
// Each row's colour interpolated, blended.
void fill_vertical_gradient(int32_t left, int32_t top, int32_t right, int32_t bottom, uint32_t top_colour,
                            uint32_t bottom_colour);
// Darkens by the percent (capped at 100; nothing for 0 or less).
void shade_rect(int32_t left, int32_t top, int32_t right, int32_t bottom, int32_t percent);
// A quarter circle of the radius for the corner point (x, y) - corner 1
// top-left, 2 top-right, 4 bottom-left, 8 bottom-right, others nothing - as
// connected one-pixel blended lines, clipped; a radius of 0 or less draws nothing.
void draw_corner_arc(IMAGE& image, int32_t corner, int32_t radius, int32_t x, int32_t y, uint32_t colour);
// Outline with round corners of rounded_corner_radius.
void draw_rounded_rect(int32_t left, int32_t top, int32_t right, int32_t bottom, uint32_t colour);
// The smaller of (right - left + 1) / 3 and (bottom - top + 1) / 3.
int32_t rounded_corner_radius(int32_t left, int32_t right, int32_t top, int32_t bottom);
