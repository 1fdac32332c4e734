// Tests of the colour models and colour texts: HSL, CMYK, parse_colour and the contrast adjustment.
#include <gtest/gtest.h>

#include <cmath>

#include "zirk/colour.h"

TEST(Colour, ParsesEveryTextForm) {
    struct CASE {
        const char* text;
        uint32_t expected;
    };
    const CASE cases[] = {
        {"#FF0000", 0xFFFF0000u},
        {"#80FF0000", 0x80FF0000u},
        {"#123", 0xFF000123u},
        {"%100,100,0,0", 0xFFFF0000u},
        {"%50,0,0,100", 0x7F0000FFu},
        {"&255,0,0,255", 0xFF0000FFu},
        {"&255,1,2", 0xFF010200u},  // missing numbers count as 0
        {"@1,0,0.5,1", 0xFF007FFFu},
        {"@AHSL 1,0,1,0.5", 0xFFFF0000u},
        {"@ahsl1,0.5,1,0.5", 0xFF00FFFFu},
        {"%AHSL 100,0,0,50", 0xFF7F7F7Fu},
        {"#AHSL FF00FF80", 0xFFFF0101u},
        {"&AHSL 255,0,255,255", 0xFFFFFFFFu},
        {"@ACMYK 1,0,0,0,1", 0xFF000000u},
        {"%ACMYK 100,100,0,0,0", 0xFF00FFFFu},
        {"#ACMYK FF00FF0000", 0xFFFF00FFu},
        {"&ACMYK 255,0,0,255,0", 0xFFFFFF00u},
    };
    for (const CASE& c : cases) {
        uint32_t colour = 0x12345678u;
        parse_colour(c.text, colour);
        EXPECT_EQ(colour, c.expected) << c.text;
    }

    for (const char* unknown : {"red", "", "FF0000"}) {
        uint32_t colour = 0x12345678u;
        parse_colour(unknown, colour);
        EXPECT_EQ(colour, 0x12345678u) << unknown;
    }
    uint32_t colour = 7;
    parse_colour(nullptr, colour);
    EXPECT_EQ(colour, 7u);
}

TEST(Colour, HslConversionsAgree) {
    struct CASE {
        uint32_t colour;
        double hue, saturation, lightness;
    };
    const CASE cases[] = {
        {0xFFFF0000u, 0.0, 1.0, 0.5},         {0xFF00FF00u, 1.0 / 3, 1.0, 0.5},
        {0xFF0000FFu, 2.0 / 3, 1.0, 0.5},     {0xFFFF00FFu, 5.0 / 6, 1.0, 0.5},
        {0xFF808080u, 0.0, 0.0, 128 / 255.0}, {0x80000000u, 0.0, 0.0, 0.0},
        {0xFFFFFFFFu, 0.0, 0.0, 1.0},
    };
    for (const CASE& c : cases) {
        double h, s, l, a;
        argb_to_hsl(c.colour, h, s, l, a);
        EXPECT_NEAR(h, c.hue, 1e-9) << std::hex << c.colour;
        EXPECT_NEAR(s, c.saturation, 1e-9) << std::hex << c.colour;
        EXPECT_NEAR(l, c.lightness, 1e-9) << std::hex << c.colour;
        EXPECT_NEAR(a, (c.colour >> 24) / 255.0, 1e-9);
        EXPECT_EQ(hsl_to_argb(a, h, s, l), c.colour) << std::hex << c.colour;
    }

    // Any colour survives the round trip within one step per channel.
    for (uint32_t colour : {0xFF123456u, 0xFFC0FFEEu, 0xFF7F3F1Fu, 0xFFEEDDCCu, 0xFF010203u}) {
        double h, s, l, a;
        argb_to_hsl(colour, h, s, l, a);
        const uint32_t back = hsl_to_argb(a, h, s, l);
        for (int32_t shift = 0; shift <= 16; shift += 8) {
            const int32_t x = static_cast<int32_t>((colour >> shift) & 0xFF);
            const int32_t y = static_cast<int32_t>((back >> shift) & 0xFF);
            EXPECT_LE(std::abs(x - y), 1) << std::hex << colour;
        }
    }

    // Grey: every channel 255 x lightness; values beyond 0..1 are limited.
    for (int32_t i = 0; i <= 20; ++i) {
        const double l = i / 20.0;
        const auto expected = static_cast<uint32_t>(std::floor(255 * l + 1e-9));
        EXPECT_EQ(hsl_to_argb(1.0, 0.3, 0.0, l), 0xFF000000u | expected << 16 | expected << 8 | expected)
            << l;
    }
    EXPECT_EQ(hsl_to_argb(2.0, -1.0, 5.0, 0.5), 0xFFFF0000u);
}

TEST(Colour, CmykAndContrast) {
    for (double c : {0.0, 0.4, 1.0}) EXPECT_EQ(cmyk_to_argb(1.0, c, 1.0 - c, 0.5, 1.0), 0xFF000000u);
    EXPECT_EQ(cmyk_to_argb(0.5, 0.0, 0.0, 0.0, 0.0), 0x7FFFFFFFu);
    EXPECT_EQ(cmyk_to_argb(1.0, 0.5, 0.0, 1.0, 0.0), 0xFF7FFF00u);

    // Two close greys: the light one moves down by 0.2 lightness, the dark one up.
    uint32_t light = 0xFFB0B0B0u;
    EXPECT_TRUE(ensure_colour_contrast(light, 0xFFA0A0A0u));
    EXPECT_EQ(light, 0xFF7D7D7Du);
    uint32_t dark = 0xFF202020u;
    EXPECT_TRUE(ensure_colour_contrast(dark, 0xFF303030u));
    EXPECT_EQ(dark, 0xFF535353u);

    uint32_t red = 0xFFFF0000u;
    EXPECT_FALSE(ensure_colour_contrast(red, 0xFF0000FFu));  // hues far apart
    EXPECT_EQ(red, 0xFFFF0000u);
}
