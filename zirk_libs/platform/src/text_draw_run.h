// The shared steps of text measuring and drawing: resolving the font, decoding the text, one run of glyphs.
#pragma once

#include <cstdint>
#include <string>

#include "zirk/text_encoding.h"

class IMAGE;

// A font id with its width and height, the image's defaults filled in.
struct TEXT_FONT {
    int32_t id = -1;
    int32_t width = 0;
    int32_t height = 0;
};

TEXT_FONT resolve_text_font(const IMAGE& image, int32_t font_id, int32_t font_width, int32_t font_height);
// The font is loaded and both sizes are at least 1.
bool text_font_usable(const TEXT_FONT& font);

// A decoder over the text, inside an escape run from the start when wide;
// holder keeps the text it then reads (it must outlive the decoder).
ESCAPED_TEXT_DECODER make_text_decoder(const char* text, bool wide, std::string& holder);

// Sum of the advances of up to count characters (-1: all); the font usable.
int32_t measure_run(const TEXT_FONT& font, ESCAPED_TEXT_DECODER decoder, int32_t count);

// draw_glyph_run over a decoder.
void draw_run(IMAGE& image, int32_t x, int32_t y, uint32_t colour, uint32_t background, uint32_t underline,
              const TEXT_FONT& font, ESCAPED_TEXT_DECODER decoder, int32_t count, double lightness_change);

// draw_styled_text over a decoder.
void draw_styled_run(IMAGE& image, int32_t x, int32_t y, uint32_t colour, uint32_t background,
                     uint32_t underline, const TEXT_FONT& font, const ESCAPED_TEXT_DECODER& decoder,
                     int32_t count, int32_t style);
