// The user's units for showing heights and weights (the app.cfg settings HEIGHT_UNIT and WEIGHT_UNIT).
//
// The application framework reads app.cfg at start-up and sets the units
// here (its set_height_unit and set_weight_unit); the game model's texts read
// them. Until then the defaults answer: feet and inches, pounds.
#pragma once

#include <cstdint>

enum HEIGHT_UNIT : uint8_t {
    HEIGHT_UNIT_FEET_INCHES = 0,
    HEIGHT_UNIT_INCHES = 1,
    HEIGHT_UNIT_METRES = 2,
    HEIGHT_UNIT_CENTIMETRES = 3,
};

enum WEIGHT_UNIT : uint8_t {
    WEIGHT_UNIT_KILOGRAMS = 0,
    WEIGHT_UNIT_STONES_POUNDS = 1,
    WEIGHT_UNIT_POUNDS = 2,
};

// The units as set; a value outside the lists is kept, and the texts that
// read it report it.
uint8_t get_height_unit();
uint8_t get_weight_unit();
void set_height_unit(uint8_t unit);
void set_weight_unit(uint8_t unit);
