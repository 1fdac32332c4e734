// The user's units for showing heights and weights (the app.cfg settings HEIGHT_UNIT and WEIGHT_UNIT).
#include "mytools/display_units.h"

namespace {

uint8_t height_unit = HEIGHT_UNIT_FEET_INCHES;
uint8_t weight_unit = WEIGHT_UNIT_POUNDS;

}  // namespace

uint8_t get_height_unit() { return height_unit; }
uint8_t get_weight_unit() { return weight_unit; }
void set_height_unit(uint8_t unit) { height_unit = unit; }
void set_weight_unit(uint8_t unit) { weight_unit = unit; }
