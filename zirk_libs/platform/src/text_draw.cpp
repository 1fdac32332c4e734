// Text measuring, glyph runs and the styled passes (shadow, contrast edge, engraving).
#include "zirk/text_draw.h"

#include <algorithm>
#include <cstdarg>
#include <cstddef>
#include <cstdio>
#include <cstring>

#include "text_draw_run.h"
#include "zirk/colour.h"
#include "zirk/font.h"
#include "zirk/image.h"

namespace {

// Turns escaped text into glyph pixels on an image and answers how wide and tall that text is. The
// public functions swap default font values in through resolve_text_font, build a decoder and hand
// both to measure_run or draw_run. Styled drawing is the same run repeated by draw_styled_run with
// other offsets, colours or a lightness change. The glyph lookups depend on text_font_usable
// having passed first, because their result is dereferenced unchecked. The row functions repeat
// draw_run's baseline arithmetic, so a change to one has to be made in the other.
constexpr uint32_t SHADOW_COLOUR = 0x32000000u;      // black at alpha 50
constexpr uint32_t DARK_EDGE_COLOUR = 0x64000000u;   // black at alpha 100
constexpr uint32_t LIGHT_EDGE_COLOUR = 0x64FFFFFFu;  // white at alpha 100
constexpr double ENGRAVE_LIGHTER = 0.15;
constexpr double ENGRAVE_DARKER = -0.1;

bool image_accepts_drawing(const IMAGE& image) {
    return image.is_drawing_enabled() && !image.get_clip_rect().is_empty();
}

// The pixel with its lightness moved by change x coverage / 255, kept within 0..1.
uint32_t shift_lightness(uint32_t pixel, double change, uint32_t coverage) {
    // The two conversions order their arguments differently: alpha comes last here and first in
    // hsl_to_argb. All four are doubles, so a mix-up would still compile.
    double hue = 0, saturation = 0, lightness = 0, alpha = 0;
    argb_to_hsl(pixel, hue, saturation, lightness, alpha);
    // Full coverage takes the change as it is; partial coverage scales it, so 0.15 at coverage 51
    // adds 0.03.
    lightness += coverage == 255 ? change : change * coverage / 255.0;
    lightness = std::clamp(lightness, 0.0, 1.0);
    return hsl_to_argb(alpha, hue, saturation, lightness);
}

// The glyph's coverage bitmap with its top-left corner at (left, top), cut to the clip.
void draw_bitmap(IMAGE& image, const FONT_GLYPH& glyph, int32_t left, int32_t top, uint32_t colour,
                 double lightness_change) {
    const IMAGE_RECT& clip = image.get_clip_rect();
    // Both ends of the clip are inclusive, hence the - 1 on the far edges. A glyph without pixels,
    // such as one of width 0, gives x1 < x0 and returns before anything is marked dirty.
    const int32_t x0 = std::max<int32_t>(left, clip.left);
    const int32_t x1 = std::min<int32_t>(left + glyph.bitmap_width - 1, clip.right);
    const int32_t y0 = std::max<int32_t>(top, clip.top);
    const int32_t y1 = std::min<int32_t>(top + glyph.bitmap_rows - 1, clip.bottom);
    if (x0 > x1 || y0 > y1) return;
    image.add_dirty_rect(x0, y0, x1, y1);

    const uint32_t colour_alpha = colour >> 24;
    const bool opaque = colour_alpha >= opaque_alpha_threshold;
    for (int32_t y = y0; y <= y1; ++y) {
        // Rows and columns are counted from the unclipped corner, so a glyph cut at the left or
        // top still reads the right cells: with left = -3 and x = 0 the coverage comes from column
        // 3.
        const uint8_t* coverage = glyph.bitmap + static_cast<ptrdiff_t>(y - top) * glyph.bitmap_pitch;
        uint32_t* pixels = image.row(y);
        for (int32_t x = x0; x <= x1; ++x) {
            const uint32_t c = coverage[x - left];
            if (c == 0) continue;
            if (lightness_change != 0.0) {
                pixels[x] = shift_lightness(pixels[x], lightness_change, c);
            } else {
                // A translucent colour weakens the coverage by its own alpha: alpha 50 at coverage
                // 128 blends with 6400 / 255, about 25.
                blend_pixel_alpha(colour, pixels[x], opaque ? c : divide_by_255(c * colour_alpha));
            }
        }
    }
}

}  // namespace

// --- Shared steps ----------------------------------------------------------------

TEXT_FONT resolve_text_font(const IMAGE& image, int32_t font_id, int32_t font_width, int32_t font_height) {
    TEXT_FONT font;
    // Both -1 and 255 select the image's default font, while width and height know only -1. Other
    // values pass through unchecked, so a width of 0 is left for text_font_usable to reject.
    font.id = (font_id == -1 || font_id == 255) ? image.get_default_font_id() : font_id;
    font.width = font_width == -1 ? image.get_default_font_width() : font_width;
    font.height = font_height_or_default(font_height, image);
    return font;
}

// Sizes start at 1 because the glyph lookups are given width - 1 and height - 1.
bool text_font_usable(const TEXT_FONT& font) {
    return font.width >= 1 && font.height >= 1 && is_font_loaded(font.id);
}

// The caller owns holder and must keep it alive and unchanged while the decoder is in use. It is
// filled only for wide text, which gets the mark put in front; text must not be null.
ESCAPED_TEXT_DECODER make_text_decoder(const char* text, bool wide, std::string& holder) {
    if (!wide) return ESCAPED_TEXT_DECODER(text);
    holder.assign(1, WIDE_ESCAPE_MARK);
    holder += text;
    return ESCAPED_TEXT_DECODER(holder);
}

// The count is in decoded characters, not bytes, and a negative one runs to the end of the text.
// The decoder is taken by value, so the caller's position does not move. The font must already
// have passed text_font_usable.
int32_t measure_run(const TEXT_FONT& font, ESCAPED_TEXT_DECODER decoder, int32_t count) {
    int32_t width = 0;
    uint32_t code = 0;
    while (count != 0 && decoder.next(code)) {
        if (count > 0) --count;
        width += get_font_glyph(font.id, code, font.width - 1, font.height - 1)->advance;
    }
    return width;
}

void draw_run(IMAGE& image, int32_t x, int32_t y, uint32_t colour, uint32_t background, uint32_t underline,
              const TEXT_FONT& font, ESCAPED_TEXT_DECODER decoder, int32_t count, double lightness_change) {
    if (!image_accepts_drawing(image) || !text_font_usable(font)) return;
    const bool with_background = (background >> 24) != 0;
    const bool with_underline = (underline >> 24) != 0;
    // A lightness change draws the glyphs whatever the colour's alpha, since draw_bitmap then
    // ignores the colour.
    const bool with_glyphs = lightness_change != 0.0 || (colour >> 24) != 0;
    const int32_t image_width = image.get_width();
    bool first = true;
    int32_t baseline = 0;  // from the bottom of the line box; negative
    uint32_t code = 0;
    // Characters left of the image are still walked because their advances move x into view; once
    // x reaches the right edge nothing further can start inside.
    while (count != 0 && x < image_width && decoder.next(code)) {
        if (count > 0) --count;
        const FONT_GLYPH& glyph = *get_font_glyph(font.id, code, font.width - 1, font.height - 1);
        if (first) {
            // The first glyph sets the baseline for the whole run. With descender -4, line height
            // 20 and font height 16 it is -64 / 20, cut to -3, which puts the underline on row y +
            // 13.
            if (glyph.line_height != 0) baseline = glyph.descender * font.height / glyph.line_height;
            first = false;
        }
        const int32_t advance = glyph.advance;
        // The background covers the advance box once, so neighbouring
        // characters do not blend a shared column twice.
        if (with_background) image.fill_rect(x, y, x + advance - 1, y + font.height - 1, background, true);
        if (with_underline) {
            const int32_t row = y + baseline + font.height;
            image.fill_rect(x, row, x + advance - 1, row, underline, true);
        }
        if (with_glyphs) {
            draw_bitmap(image, glyph, x + glyph.left_bearing,
                        y + font.height + baseline - glyph.top_bearing - 1, colour, lightness_change);
        }
        // The line box is marked even for a glyph without pixels. draw_bitmap marks its own
        // rectangle as well, since bearings can carry a glyph outside this box.
        image.add_dirty_rect(x, y, x + advance, y + font.height);
        x += advance;
    }
}

// The styles exclude each other: with several bits set, shadow wins over contrast edge and
// contrast edge over engraving. Each draw_run gets its own copy of the decoder, so every pass
// starts at the same character.
void draw_styled_run(IMAGE& image, int32_t x, int32_t y, uint32_t colour, uint32_t background,
                     uint32_t underline, const TEXT_FONT& font, const ESCAPED_TEXT_DECODER& decoder,
                     int32_t count, int32_t style) {
    if (!image_accepts_drawing(image) || !text_font_usable(font)) return;
    if (style & TEXT_STYLE_SHADOW) {
        // Background and underline go down with the shadow, at its offset; a background filled in
        // the second pass would cover the shadow.
        draw_run(image, x + 2, y + 2, SHADOW_COLOUR, background, underline, font, decoder, count, 0.0);
        draw_run(image, x, y, colour, COLOUR_INVISIBLE, COLOUR_INVISIBLE, font, decoder, count, 0.0);
    } else if (style & TEXT_STYLE_CONTRAST_EDGE) {
        double hue = 0, saturation = 0, lightness = 0, alpha = 0;
        argb_to_hsl(colour, hue, saturation, lightness, alpha);
        // Light text gets a dark edge to the upper left, dark text a light one to the lower right.
        // A lightness of exactly 0.5 counts as dark.
        if (lightness > 0.5) {
            draw_run(image, x - 1, y - 1, DARK_EDGE_COLOUR, COLOUR_INVISIBLE, COLOUR_INVISIBLE, font, decoder,
                     count, 0.0);
        } else {
            draw_run(image, x + 1, y + 1, LIGHT_EDGE_COLOUR, COLOUR_INVISIBLE, COLOUR_INVISIBLE, font,
                     decoder, count, 0.0);
        }
        draw_run(image, x, y, colour, COLOUR_INVISIBLE, underline, font, decoder, count, 0.0);
    } else if (style & TEXT_STYLE_ENGRAVED) {
        // Engraving recolours what the image already holds, so the colour arguments have no
        // effect. From lightness 0.50 at full coverage, a pixel touched only by this pass becomes
        // about 0.65, one touched only by the next 0.40, and one touched by both 0.55.
        draw_run(image, x + 1, y + 1, COLOUR_INVISIBLE, COLOUR_INVISIBLE, COLOUR_INVISIBLE, font, decoder,
                 count, ENGRAVE_LIGHTER);
        draw_run(image, x, y, COLOUR_INVISIBLE, COLOUR_INVISIBLE, COLOUR_INVISIBLE, font, decoder, count,
                 ENGRAVE_DARKER);
    } else {
        draw_run(image, x, y, colour, background, underline, font, decoder, count, 0.0);
    }
}

// --- The operations --------------------------------------------------------------

int32_t font_height_or_default(int32_t font_height, const IMAGE& image) {
    // Only -1 means the default; 0 and other negative heights come back unchanged.
    return font_height == -1 ? image.get_default_font_height() : font_height;
}

namespace {

// The row of the baseline (the first row below it) for a text drawn at y, as draw_run places the glyphs.
int32_t baseline_row(const TEXT_FONT& font, int32_t y) {
    // A space stands in for the run's first glyph, so this agrees with draw_run as long as both
    // have the same descender and line height. The font must be usable.
    const FONT_GLYPH& space = *get_font_glyph(font.id, ' ', font.width - 1, font.height - 1);
    const int32_t offset = space.line_height != 0 ? space.descender * font.height / space.line_height : 0;
    return y + font.height + offset - 1;
}

}  // namespace

// Both rows are inclusive. With y = 0, a baseline row of 12, ascent 11 and descent 4, the text
// covers rows 1 to 15.
TEXT_ROWS get_text_rows(const IMAGE& image, int32_t font_id, int32_t font_width, int32_t font_height, int32_t y) {
    const TEXT_FONT font = resolve_text_font(image, font_id, font_width, font_height);
    TEXT_ROWS rows;
    int32_t ascent = 0, descent = 0;
    if (!text_font_usable(font) || !get_font_extent(font.id, font.width - 1, font.height - 1, ascent, descent)) {
        rows.top = y;
        // Without font measurements the line box itself is the answer, at least one row high even
        // for a height of 0 or less.
        rows.bottom = y + std::max(font.height, 1) - 1;
        return rows;
    }
    const int32_t baseline = baseline_row(font, y);
    rows.top = baseline - ascent;
    rows.bottom = baseline + descent - 1;
    return rows;
}

std::string text_shortened_to(const IMAGE& image, int32_t font_id, int32_t font_width, int32_t font_height,
                              const char* text, int32_t width) {
    if (text == nullptr) return "";
    // Text that fits comes back untouched, without dots.
    if (get_text_width(image, false, font_id, font_width, font_height, text) <= width) return text;
    const int32_t dots = get_text_width(image, false, font_id, font_width, font_height, "...");
    // Whole characters, an escape run counting as one: the longest start that leaves room for the dots.
    std::string kept;
    const size_t length = std::strlen(text);
    for (size_t end = 1; end <= length; ++end) {
        // An escape run (the byte 1, four hexadecimal digits and a closing byte 1) is taken whole.
        if (static_cast<unsigned char>(text[end - 1]) == 1) {
            // The search starts after the opening byte, otherwise it would find that byte again.
            // An unclosed run ends the loop with what was kept so far.
            const size_t close = std::string(text).find('\1', end);
            if (close == std::string::npos) break;
            end = close + 1;
        }
        const std::string candidate(text, end);
        // With 8-pixel characters, 9 pixels of dots and a width of 50, five characters stay: 40 +
        // 9 fits, 48 + 9 does not.
        if (get_text_width(image, false, font_id, font_width, font_height, candidate.c_str()) + dots > width) break;
        kept = candidate;
    }
    while (!kept.empty() && kept.back() == ' ') kept.pop_back();
    // The dots are added even when they alone are wider than width, so the result can exceed it.
    return kept + "...";
}

int32_t get_text_line_height(const IMAGE& image, int32_t font_id, int32_t font_width, int32_t font_height) {
    const TEXT_ROWS rows = get_text_rows(image, font_id, font_width, font_height, 0);
    // Glyphs may reach beyond the nominal height: rows -1 to 16 at height 16 give a line height of
    // 18.
    return std::max(font_height_or_default(font_height, image), rows.bottom - rows.top + 1);
}

// Answers the y to draw at, not the top visible row. For rows 1 to 15 centred in a band from 10 to
// 39, box_top is 10 + 15 / 2 = 17 and the result 16.
int32_t text_y_in_band(const IMAGE& image, int32_t font_id, int32_t font_width, int32_t font_height, int32_t top,
                       int32_t bottom, int32_t align) {
    const TEXT_ROWS rows = get_text_rows(image, font_id, font_width, font_height, 0);
    const int32_t box = rows.bottom - rows.top + 1;
    int32_t box_top = top + (bottom - top + 1 - box) / 2;
    // Alignment counts only when the text fits; taller text stays centred and spills over both
    // edges. If both bits are set, bottom wins because it is assigned last.
    if (box <= bottom - top + 1) {
        if (align & TEXT_ALIGN_TOP) box_top = top;
        if (align & TEXT_ALIGN_BOTTOM) box_top = bottom - box + 1;
    }
    return box_top - rows.top;
}

int32_t get_text_width(const IMAGE& image, bool wide, int32_t font_id, int32_t font_width,
                       int32_t font_height, const char* text, int32_t count) {
    if (text == nullptr) return 0;
    const TEXT_FONT font = resolve_text_font(image, font_id, font_width, font_height);
    if (!text_font_usable(font)) {
        // Without a usable font each byte counts as one unit, escape bytes included, limited by a
        // count of 0 or more.
        const auto length = static_cast<int32_t>(std::strlen(text));
        return count >= 0 ? std::min(count, length) : length;
    }
    std::string holder;
    return measure_run(font, make_text_decoder(text, wide, holder), count);
}

void draw_glyph_run(IMAGE& image, int32_t x, int32_t y, uint32_t colour, uint32_t background,
                    uint32_t underline, int32_t font_id, int32_t font_width, int32_t font_height,
                    const char* text, int32_t count, bool wide, double lightness_change) {
    if (text == nullptr) return;
    const TEXT_FONT font = resolve_text_font(image, font_id, font_width, font_height);
    // Declared outside the call so that the marked copy of wide text lasts for the whole run.
    std::string holder;
    draw_run(image, x, y, colour, background, underline, font, make_text_decoder(text, wide, holder), count,
             lightness_change);
}

void draw_styled_text(IMAGE& image, int32_t x, int32_t y, uint32_t colour, uint32_t background,
                      uint32_t underline, int32_t font_id, int32_t font_width, const char* text,
                      int32_t style, int32_t count, bool wide, int32_t font_height) {
    if (text == nullptr) return;
    const TEXT_FONT font = resolve_text_font(image, font_id, font_width, font_height);
    std::string holder;
    draw_styled_run(image, x, y, colour, background, underline, font, make_text_decoder(text, wide, holder),
                    count, style);
}

void draw_text_format(IMAGE& image, int32_t x, int32_t y, uint32_t colour, int32_t font_id,
                      int32_t font_width, int32_t font_height, const char* format, ...) {
    if (format == nullptr) return;
    char buffer[TEXT_FORMAT_BUFFER_SIZE];
    va_list arguments;
    va_start(arguments, format);
    // Output longer than the buffer is cut to TEXT_FORMAT_BUFFER_SIZE - 1 bytes and still
    // terminated. The result then goes through the decoder, so escape runs in the format or its
    // arguments take effect.
    std::vsnprintf(buffer, sizeof buffer, format, arguments);
    va_end(arguments);
    draw_styled_text(image, x, y, colour, COLOUR_INVISIBLE, COLOUR_INVISIBLE, font_id, font_width, buffer, 0,
                     -1, false, font_height);
}
