// SELECT_COLOUR ("Select color..."): one colour picked from 16 swatches, a hue/saturation field and a level
// bar, or typed as red, green and blue or hue, saturation and level (0 to 255 each). The colour is kept as
// alpha, red, green and blue; hue, saturation and level are derived from it after every change, so every
// control shows the same colour. The caller's call-back gets the Help, OK and Cancel codes and reads the
// colour on OK.
#pragma once

#include <cstdint>

#include "framework/dialog_base.h"

class WM_IMAGE;
class WM_TEXT_EDIT;

class SELECT_COLOUR : public DIALOG_BASE {
public:
    enum : int32_t {
        CODE_FIELD = 3,
        CODE_LEVEL = 4,
        CODE_RED = 5,
        CODE_HUE = 6,
        CODE_GREEN = 7,
        CODE_SATURATION = 8,
        CODE_BLUE = 9,
        CODE_LEVEL_TEXT = 10,
        CODE_SWATCH = 100,  // + the swatch's index
    };
    static const uint32_t SWATCHES[16];

    SELECT_COLOUR(const BUTTON_CHOICE& help, const BUTTON_CHOICE& ok, const BUTTON_CHOICE& cancel,
                  WM_CALLBACK callback);
    void set_colour(uint32_t colour);
    uint32_t get_colour() const;
    // What a widget of the picker reports: a swatch, a click in the field or bar, an edited number.
    void handle_code(int32_t code);
    static int32_t handle_callback(WM_SCREEN_OBJECT* widget, intptr_t dialog, intptr_t code);

    uint8_t alpha = 255;
    uint8_t red = 0;
    uint8_t green = 0;
    uint8_t blue = 0;
    double hue = 0.0;
    double saturation = 0.0;
    double level = 0.0;
    WM_IMAGE* field = nullptr;
    WM_IMAGE* level_bar = nullptr;
    WM_IMAGE* preview = nullptr;
    // Red, green, blue, hue, saturation, level.
    WM_TEXT_EDIT* fields[6] = {};

private:
    void setup();
    void update_from_rgb();
    void update_from_hsl();
    // Draws the colour into the field, the level bar, the preview and the number fields.
    void show_colour();
};
