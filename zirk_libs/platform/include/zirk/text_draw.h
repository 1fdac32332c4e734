// Text measuring and drawing into an IMAGE: glyph runs, the styled passes and text laid out in a rectangle.
//
// Texts are 8-bit (code page 1252) with the wide-character escape of
// text_encoding.h; a character in an escape run counts as one character
// wherever a count is given. The wide flag says that the text starts inside
// an escape run. A font id of -1 (or 255, the same signed byte) and a font
// width or height of -1 take the image's default font and sizes. Glyphs are
// rendered at font width - 1 by font height - 1 pixels and cached by the
// font table (font.h).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

class IMAGE;

// The colour passed where no background or underline is wanted.
constexpr uint32_t COLOUR_INVISIBLE = 0;

// Style flags. Of the first three only the lowest set bit counts.
constexpr int32_t TEXT_STYLE_SHADOW = 1;
constexpr int32_t TEXT_STYLE_CONTRAST_EDGE = 2;
constexpr int32_t TEXT_STYLE_ENGRAVED = 4;
constexpr int32_t TEXT_ALIGN_TOP = 8;  // neither top nor bottom: centred vertically
constexpr int32_t TEXT_ALIGN_BOTTOM = 16;
constexpr int32_t TEXT_ALIGN_LEFT = 32;  // neither left nor right: centred horizontally
constexpr int32_t TEXT_ALIGN_RIGHT = 64;

// Room of draw_text_format's buffer, terminator included.
constexpr int32_t TEXT_FORMAT_BUFFER_SIZE = 5120;

// The image's default font height for -1, else the value.
int32_t font_height_or_default(int32_t font_height, const IMAGE& image);

// The rows that a line of text in the font covers when it is drawn at y: from the top of the font's glyph
// box (its ascent above the baseline, font.h) to the bottom of it (its descent below), both inclusive. With
// a font that is not loaded, the font height from y.
struct TEXT_ROWS {
    int32_t top = 0;
    int32_t bottom = -1;
};
TEXT_ROWS get_text_rows(const IMAGE& image, int32_t font_id, int32_t font_width, int32_t font_height, int32_t y);
// The text as it fits a line of that width: whole when it fits, else as many of its first characters as
// fit with "..." after them (at least "..."). Escaped wide characters count as whole characters.
std::string text_shortened_to(const IMAGE& image, int32_t font_id, int32_t font_width, int32_t font_height,
                              const char* text, int32_t width);
// The height a line of text in the font needs: the font height, or its glyph box where that is taller.
int32_t get_text_line_height(const IMAGE& image, int32_t font_id, int32_t font_width, int32_t font_height);
// The y at which a line of text stands with its glyph box in the band of rows from top to bottom: centred,
// or at the band's top or bottom edge (TEXT_ALIGN_TOP, TEXT_ALIGN_BOTTOM). A box taller than the band is
// centred on it.
int32_t text_y_in_band(const IMAGE& image, int32_t font_id, int32_t font_width, int32_t font_height, int32_t top,
                       int32_t bottom, int32_t align);

// Width in pixels of the first count characters (-1: all): the sum of their
// advances. With a font that is not loaded (or a size below 1), the number of
// bytes measured instead, so callers never divide by zero.
int32_t get_text_width(const IMAGE& image, bool wide, int32_t font_id, int32_t font_width,
                       int32_t font_height, const char* text, int32_t count = -1);

// Draws up to count characters (-1: all) with the top-left corner of the
// first at (x, y), stopping at the image's right edge. Each character gets
// the background (when its alpha is not 0) over its advance box and the
// underline (when its alpha is not 0) one pixel below the baseline. With a
// lightness change of 0 the glyphs are blended in the colour; otherwise the
// covered pixels' lightness is moved by the change (weighted by coverage)
// and the colour is not used. Clipped to the clip rectangle; the drawn boxes
// are marked dirty.
void draw_glyph_run(IMAGE& image, int32_t x, int32_t y, uint32_t colour, uint32_t background,
                    uint32_t underline, int32_t font_id, int32_t font_width, int32_t font_height,
                    const char* text, int32_t count, bool wide, double lightness_change);

// One line of text in a style (TEXT_STYLE_*): shadow (a pass in black at
// alpha 50 two pixels down-right, which carries the background and
// underline, then the text); contrast edge (a pass in black at alpha 100 one
// pixel up-left for a light colour, in white at alpha 100 one pixel
// down-right for a dark one, then the text without background); engraved (a
// lighter pass one pixel down-right, then a darker pass, no colour); none
// (the text with its colours).
void draw_styled_text(IMAGE& image, int32_t x, int32_t y, uint32_t colour, uint32_t background,
                      uint32_t underline, int32_t font_id, int32_t font_width, const char* text,
                      int32_t style, int32_t count = -1, bool wide = false, int32_t font_height = -1);

// Lays the text out in the inclusive rectangle - lines broken at line feeds,
// blanks and hyphens, words too long for a line broken with a "-", text
// beyond the last line cut with "..." - and draws each line with
// draw_styled_text, aligned by the TEXT_ALIGN_* flags. The whole rectangle
// is marked dirty.
void draw_text(IMAGE& image, int32_t left, int32_t top, int32_t right, int32_t bottom, uint32_t colour,
               uint32_t background, uint32_t underline, int32_t font_id, int32_t font_width,
               int32_t font_height, const char* text, int32_t style);

// printf-style into a buffer of TEXT_FORMAT_BUFFER_SIZE characters, drawn
// with draw_styled_text without background, underline or style.
void draw_text_format(IMAGE& image, int32_t x, int32_t y, uint32_t colour, int32_t font_id,
                      int32_t font_width, int32_t font_height, const char* format, ...)
    __attribute__((format(printf, 8, 9)));

// --- Layout --------------------------------------------------------------

// Flags of a laid-out line.
constexpr uint8_t TEXT_LINE_HYPHEN = 2;    // a "-" is drawn after the line
constexpr uint8_t TEXT_LINE_ELLIPSIS = 4;  // "..." is drawn after the line

// One laid-out line: its characters (indexes count characters, an escaped
// character as one) and its width in pixels.
struct TEXT_LINE {
    int32_t start = 0;
    int32_t count = 0;
    int32_t width = 0;
    uint8_t flags = 0;
};

// The layout draw_text uses, for a box of that width holding at most
// max_lines lines (1 to 256); the font must be loaded and the sizes
// resolved. Fills lines and answers their number.
int32_t layout_text_lines(std::vector<TEXT_LINE>& lines, const char* text, int32_t font_id,
                          int32_t font_width, int32_t font_height, int32_t box_width, int32_t max_lines);
