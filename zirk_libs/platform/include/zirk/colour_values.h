// Colour values 0xAARRGGBB: their "#RRGGBB" text, darkening and grey.
//
// The opaque colour of red, green and blue is make_colour in image.h.
#pragma once

#include <cstdint>

// Room for colour_to_text's output, terminator included.
constexpr int32_t COLOUR_TEXT_SIZE = 8;

// "#%06X" of the low 24 bits (red, green, blue) into output (at least
// COLOUR_TEXT_SIZE bytes); alpha is not written.
void colour_to_text(uint32_t colour, char* output);

// Each of red, green and blue becomes channel * (100 - percent) / 100,
// clamped to 0..255; alpha kept; a negative percent brightens. A percent
// outside -100..100 leaves the colour, sets engine error 4096 and answers
// false; a successful call clears the engine error state.
bool darken_colour(int32_t percent, uint32_t& colour);

// Red, green and blue all become (30 * red + 59 * green + 11 * blue) / 100;
// alpha kept.
void make_grey(uint32_t& colour);
