// Colour models and colour texts: ARGB to and from hue-saturation-lightness, CMYK, and colour parsing.
//
// Colours are the engine's 0xAARRGGBB values (image.h). Model values are
// doubles from 0 to 1: alpha, hue (a fraction of the full circle),
// saturation and lightness; alpha, cyan, magenta, yellow and black.
#pragma once

#include <cstdint>

// Hue, saturation, lightness and alpha of a colour, each 0 to 1.
void argb_to_hsl(uint32_t colour, double& hue, double& saturation, double& lightness, double& alpha);

// The colour of the model values (each limited to 0..1), channels truncated.
uint32_t hsl_to_argb(double alpha, double hue, double saturation, double lightness);

// Red, green, blue = 255 x (1 - component) x (1 - black); alpha = 255 x alpha.
uint32_t cmyk_to_argb(double alpha, double cyan, double magenta, double yellow, double black);

// Parses a colour text into colour. The first character picks the numbers:
// "#" hexadecimal, "%" percent, "@" fractions 0 to 1, "&" bytes; directly
// after it "AHSL" or "ACMYK" (any case) picks that model with alpha first,
// else the numbers are alpha, red, green, blue ("#" takes one hexadecimal
// number, opaque when it has fewer than 7 digits). Missing numbers count as
// 0. Any other first character, or a null text, leaves colour unchanged.
void parse_colour(const char* text, uint32_t& colour);

// When hue, saturation and lightness of colour and reference each differ by
// less than 0.2, moves colour's lightness 0.2 away from the middle (down when
// above 0.5, else up) and answers true.
bool ensure_colour_contrast(uint32_t& colour, uint32_t reference);
