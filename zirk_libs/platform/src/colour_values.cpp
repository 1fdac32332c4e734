// Colour values 0xAARRGGBB: their "#RRGGBB" text, darkening and grey.
#include "zirk/colour_values.h"

#include <algorithm>
#include <cstdio>

#include "zirk/config_file.h"

namespace {

uint32_t red_of(uint32_t colour) { return (colour >> 16) & 0xFFu; }
uint32_t green_of(uint32_t colour) { return (colour >> 8) & 0xFFu; }
uint32_t blue_of(uint32_t colour) { return colour & 0xFFu; }

uint32_t with_channels(uint32_t colour, uint32_t red, uint32_t green, uint32_t blue) {
    return (colour & 0xFF000000u) | (red << 16) | (green << 8) | blue;
}

uint32_t darken_channel(uint32_t channel, int32_t percent) {
    int32_t value = static_cast<int32_t>(channel) * (100 - percent) / 100;
    return static_cast<uint32_t>(std::clamp(value, 0, 255));
}

}  // namespace

void colour_to_text(uint32_t colour, char* output) {
    if (output == nullptr) return;
    std::snprintf(output, COLOUR_TEXT_SIZE, "#%06X", static_cast<unsigned>(colour & 0xFFFFFFu));
}

bool darken_colour(int32_t percent, uint32_t& colour) {
    if (percent < -100 || percent > 100) {
        set_engine_error(nullptr, ENGINE_ERROR_COLOUR_PERCENTAGE);
        return false;
    }
    colour = with_channels(colour, darken_channel(red_of(colour), percent),
                           darken_channel(green_of(colour), percent),
                           darken_channel(blue_of(colour), percent));
    set_engine_error(nullptr, ENGINE_ERROR_NONE);
    return true;
}

void make_grey(uint32_t& colour) {
    uint32_t grey = (30 * red_of(colour) + 59 * green_of(colour) + 11 * blue_of(colour)) / 100;
    colour = with_channels(colour, grey, grey, grey);
}
