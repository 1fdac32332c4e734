// The colour rows' fields (see colour_fields.h).
#include "dialogs/colour_fields.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <string>

#include "wm_text_edit.h"
#include "zirk/colour.h"

bool read_html_colour_field(WM_TEXT_EDIT& field, int32_t& colour) {
    std::string text = field.get_text();
    for (char& c : text)
        if (!std::isxdigit(static_cast<unsigned char>(c))) c = 'F';
    if (text != field.get_text()) field.set_text(text.c_str());
    if (text.size() != 6) return false;
    uint32_t parsed = 0;
    parse_colour(("#" + text).c_str(), parsed);
    colour = static_cast<int32_t>(parsed & 0xFFFFFFu);
    return true;
}

void read_channel_colour_field(WM_TEXT_EDIT& field, int32_t channel, int32_t& colour) {
    const std::string text = field.get_text();
    int32_t value = 0;
    if (text.size() >= 4) {
        value = 255;
    } else if (!text.empty()) {
        short read = 0;
        std::sscanf(text.c_str(), "%hd", &read);
        value = std::clamp<int32_t>(read, 0, 255);
    }
    const std::string cleaned = std::to_string(value);
    if (cleaned != text) field.set_text(cleaned.c_str());
    const int32_t shift = 16 - 8 * channel;
    colour = (colour & ~(0xFF << shift)) | (value << shift);
}

void show_colour_fields(int32_t colour, WM_TEXT_EDIT* html, WM_TEXT_EDIT* const channels[3], int32_t skip) {
    const uint32_t rgb = static_cast<uint32_t>(colour) & 0xFFFFFFu;
    if (skip != 1 && html != nullptr) {
        char text[16];
        std::snprintf(text, sizeof(text), "%06X", rgb);
        html->set_text(text);
    }
    for (int32_t c = 0; c < 3; ++c)
        if (skip != 2 + c && channels[c] != nullptr)
            channels[c]->set_text(std::to_string((rgb >> (16 - 8 * c)) & 0xFFu).c_str());
}
