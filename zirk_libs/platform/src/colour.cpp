// Colour models and colour texts: HSL and CMYK conversions, colour parsing and the contrast adjustment.
#include "zirk/colour.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <cstring>

namespace {

// A model value 0..1 as a byte: x 255, truncated. The tiny allowance keeps a
// value that is a whole number in exact arithmetic (such as 0.6 x 255) from
// truncating one below through rounding of the sums before it.
uint32_t to_byte(double value) {
    const double scaled = value * 255.0 + 1e-9;
    if (!(scaled > 0.0)) return 0;
    if (scaled >= 255.0) return 255;
    return static_cast<uint32_t>(scaled);
}

uint32_t clamp_byte(int32_t value) { return static_cast<uint32_t>(std::clamp(value, 0, 255)); }

double limit_unit(double value) {
    if (!(value > 0.0)) return 0.0;
    return value > 1.0 ? 1.0 : value;
}

uint32_t pack(uint32_t alpha, uint32_t red, uint32_t green, uint32_t blue) {
    return (alpha << 24) | (red << 16) | (green << 8) | blue;
}

const char* skip_blanks(const char* text) {
    while (*text == ' ' || *text == '\t') ++text;
    return text;
}

// Reads up to count comma-separated numbers the way a scanf format of
// "%hd,%hd,..." (or "%lf,...") would: each may follow white space, the comma
// must come right after the number; reading stops at the first mismatch and
// the remaining values stay 0.
void scan_numbers(const char* text, double* values, int32_t count, bool whole_numbers) {
    for (int32_t i = 0; i < count; ++i) values[i] = 0.0;
    for (int32_t i = 0; i < count; ++i) {
        char* end = nullptr;
        if (whole_numbers) {
            const long number = std::strtol(text, &end, 10);
            if (end == text) return;
            values[i] = static_cast<int16_t>(number);  // a short, as "%hd" stores it
        } else {
            const double number = std::strtod(text, &end);
            if (end == text) return;
            values[i] = number;
        }
        text = end;
        if (*text != ',') return;
        ++text;
    }
}

int32_t hex_digit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// count two-digit hexadecimal pairs, each / 255; a pair stops at the first
// non-digit and the values after a missing pair stay 0.
void scan_hex_pairs(const char* text, double* values, int32_t count) {
    for (int32_t i = 0; i < count; ++i) values[i] = 0.0;
    for (int32_t i = 0; i < count; ++i) {
        const int32_t high = hex_digit(text[0]);
        if (high < 0) return;
        const int32_t low = hex_digit(text[1]);
        if (low < 0) {
            values[i] = high / 255.0;
            return;
        }
        values[i] = (high * 16 + low) / 255.0;
        text += 2;
    }
}

bool starts_with_keyword(const char* text, const char* keyword) {
    for (; *keyword != '\0'; ++text, ++keyword) {
        if (std::toupper(static_cast<unsigned char>(*text)) != *keyword) return false;
    }
    return true;
}

}  // namespace

void argb_to_hsl(uint32_t colour, double& hue, double& saturation, double& lightness, double& alpha) {
    const double red = ((colour >> 16) & 0xFFu) / 255.0;
    const double green = ((colour >> 8) & 0xFFu) / 255.0;
    const double blue = (colour & 0xFFu) / 255.0;
    const double maximum = std::max({red, green, blue});
    const double minimum = std::min({red, green, blue});
    const double difference = maximum - minimum;

    alpha = ((colour >> 24) & 0xFFu) / 255.0;
    lightness = (maximum + minimum) / 2.0;
    if (lightness <= 0.0 || lightness >= 1.0 || difference == 0.0) {
        saturation = 0.0;
    } else if (lightness < 0.5) {
        saturation = difference / (2.0 * lightness);
    } else {
        saturation = difference / (2.0 - 2.0 * lightness);
    }

    if (difference == 0.0) {
        hue = 0.0;
        return;
    }
    if (maximum == red) {
        hue = (green - blue) / difference;
    } else if (maximum == green) {
        hue = (blue - red) / difference + 2.0;
    } else {
        hue = (red - green) / difference + 4.0;
    }
    hue /= 6.0;
    if (hue < 0.0) hue += 1.0;
    if (hue > 1.0) hue -= 1.0;
}

uint32_t hsl_to_argb(double alpha, double hue, double saturation, double lightness) {
    hue = limit_unit(hue);
    saturation = limit_unit(saturation);
    lightness = limit_unit(lightness);

    // Sextant weights of red, green and blue, each at most 1.
    const double degrees = hue * 360.0;
    double weight[3];
    if (degrees < 120.0) {
        weight[0] = (120.0 - degrees) / 60.0;
        weight[1] = degrees / 60.0;
        weight[2] = 0.0;
    } else if (degrees < 240.0) {
        weight[0] = 0.0;
        weight[1] = (240.0 - degrees) / 60.0;
        weight[2] = (degrees - 120.0) / 60.0;
    } else {
        weight[0] = (degrees - 240.0) / 60.0;
        weight[1] = 0.0;
        weight[2] = (360.0 - degrees) / 60.0;
    }

    uint32_t channels[3];
    for (int32_t i = 0; i < 3; ++i) {
        const double t = 1.0 - saturation + std::min(weight[i], 1.0) * 2.0 * saturation;
        const double value = lightness < 0.5 ? lightness * t : 2.0 * lightness + t * (1.0 - lightness) - 1.0;
        channels[i] = to_byte(value);
    }
    return pack(to_byte(alpha), channels[0], channels[1], channels[2]);
}

uint32_t cmyk_to_argb(double alpha, double cyan, double magenta, double yellow, double black) {
    const double keep = 1.0 - black;
    return pack(to_byte(alpha), to_byte((1.0 - cyan) * keep), to_byte((1.0 - magenta) * keep),
                to_byte((1.0 - yellow) * keep));
}

void parse_colour(const char* text, uint32_t& colour) {
    if (text == nullptr) return;
    const char form = text[0];
    if (form != '#' && form != '%' && form != '@' && form != '&') return;

    const char* rest = text + 1;
    int32_t model = 0;  // 0 plain, 1 AHSL, 2 ACMYK
    if (starts_with_keyword(rest, "AHSL")) {
        model = 1;
        rest += 4;
    } else if (starts_with_keyword(rest, "ACMYK")) {
        model = 2;
        rest += 5;
    }
    rest = skip_blanks(rest);

    const int32_t count = model == 2 ? 5 : 4;
    double v[5] = {0.0, 0.0, 0.0, 0.0, 0.0};

    if (form == '#' && model == 0) {
        uint32_t value = 0;
        int32_t digits = 0;
        for (const char* p = rest; hex_digit(*p) >= 0; ++p, ++digits) {
            value = (value << 4) | static_cast<uint32_t>(hex_digit(*p));
        }
        if (digits < 7) value |= 0xFF000000u;
        colour = value;
        return;
    }

    // Model values 0..1 for the AHSL and ACMYK forms; channel values for the
    // plain forms.
    double scale = 1.0;
    switch (form) {
        case '#':
            scan_hex_pairs(rest, v, count);
            break;
        case '%':
            scan_numbers(rest, v, count, true);
            scale = model == 0 ? 255.0 / 100.0 : 1.0 / 100.0;
            break;
        case '@':
            scan_numbers(rest, v, count, false);
            scale = model == 0 ? 255.0 : 1.0;
            break;
        default:  // '&'
            scan_numbers(rest, v, count, true);
            scale = model == 0 ? 1.0 : 1.0 / 255.0;
            break;
    }

    if (model == 1) {
        colour = hsl_to_argb(v[0] * scale, v[1] * scale, v[2] * scale, v[3] * scale);
    } else if (model == 2) {
        colour = cmyk_to_argb(v[0] * scale, v[1] * scale, v[2] * scale, v[3] * scale, v[4] * scale);
    } else if (form == '%') {
        // Percent x 255 / 100 in whole numbers, truncated.
        uint32_t c[4];
        for (int32_t i = 0; i < 4; ++i) c[i] = clamp_byte(static_cast<int32_t>(v[i]) * 255 / 100);
        colour = pack(c[0], c[1], c[2], c[3]);
    } else if (form == '@') {
        colour = pack(to_byte(v[0]), to_byte(v[1]), to_byte(v[2]), to_byte(v[3]));
    } else {
        uint32_t c[4];
        for (int32_t i = 0; i < 4; ++i) c[i] = clamp_byte(static_cast<int32_t>(v[i]));
        colour = pack(c[0], c[1], c[2], c[3]);
    }
}

bool ensure_colour_contrast(uint32_t& colour, uint32_t reference) {
    double hue, saturation, lightness, alpha;
    double other_hue, other_saturation, other_lightness, other_alpha;
    argb_to_hsl(colour, hue, saturation, lightness, alpha);
    argb_to_hsl(reference, other_hue, other_saturation, other_lightness, other_alpha);
    if (std::fabs(hue - other_hue) >= 0.2 || std::fabs(saturation - other_saturation) >= 0.2 ||
        std::fabs(lightness - other_lightness) >= 0.2) {
        return false;
    }
    lightness += lightness > 0.5 ? -0.2 : 0.2;
    colour = hsl_to_argb(alpha, hue, saturation, lightness);
    return true;
}
