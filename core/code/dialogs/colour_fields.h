// The colour rows the team and league colour dialogs share: a hexadecimal field and three channel fields per
// colour, cleaned in place before their values are used.
#pragma once

#include <cstdint>

class WM_TEXT_EDIT;

// Every character of the field that is not a hexadecimal digit becomes "F"; with exactly six digits the
// colour (0xRRGGBB) is taken from it: true. Otherwise the colour stays: false.
bool read_html_colour_field(WM_TEXT_EDIT& field, int32_t& colour);
// An empty field becomes "0", one of four or more characters "255", any other its value within 0 and 255;
// that value replaces the channel (0 red, 1 green, 2 blue) of the colour.
void read_channel_colour_field(WM_TEXT_EDIT& field, int32_t channel, int32_t& colour);
// The fields showing the colour: "RRGGBB" and the three channels; skip (1 HTML, 2 to 4 a channel) is the
// field being typed in, left as it is.
void show_colour_fields(int32_t colour, WM_TEXT_EDIT* html, WM_TEXT_EDIT* const channels[3], int32_t skip);
