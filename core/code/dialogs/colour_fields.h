// What the team and league colour dialogs share: the colour rows (a hexadecimal field and three channel fields
// per colour, cleaned in place before their values are used), the logo's picture and its import.
#pragma once

#include <cstdint>

class FOLDER;
class IMAGE;
class WM_DIALOG;
class WM_IMAGE;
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
// The logo drawn into the square picture of that side, centred: its longer side becomes the square's (a small
// picture is enlarged), the other in proportion.
void show_fitted_logo(WM_IMAGE& picture, const IMAGE& logo, int32_t side);
// The picture file copied into the images folder as the target; the two colours its name may carry replace
// the first two of the colours (0xRRGGBB). False when the file was not imported.
bool import_logo_with_colours(const FOLDER& folder, const char* name, FOLDER& images, const char* target,
                              int32_t colours[2]);
// The dialog shown over the upper bar, above everything else.
void show_colour_dialog_on_top(WM_DIALOG* dialog);
// The page of the current screen area is built again on the next frame, so that it shows a changed picture.
void refresh_page_behind();
