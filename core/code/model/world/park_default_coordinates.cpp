// The default coordinates of a park on the default grass and turf pictures (data/ballparks). The ball
// locations are measured on the pictures by tools/park_pictures/draw_park_pictures.cpp, which draws them.
#include "model/world/park.h"

namespace {

// Ball locations 0-86 on the default grass picture (x, y).
const int16_t GRASS_BALL_LOCATIONS[PARK_DEFAULT_BALL_LOCATIONS][2] = {
    {357, 310}, {339, 326}, {276, 313}, {286, 335}, {347, 373}, {379, 385},
    {285, 373}, {253, 385}, {311, 382}, {248, 412}, {321, 382}, {349, 416},
    {481, 305}, {442, 285}, {473, 258}, {408, 308}, {521, 287}, {558, 306},
    {520, 327}, {495, 314}, {428, 331}, {456, 352}, {393, 257}, {409, 239},
    {343, 256}, {347, 238}, {338, 282}, {380, 281}, {151, 305}, {190, 285},
    {159, 258}, {224, 308}, {111, 287}, {74, 306}, {112, 327}, {137, 314},
    {204, 331}, {176, 352}, {239, 257}, {223, 239}, {289, 256}, {285, 238},
    {294, 282}, {252, 281}, {166, 175}, {183, 200}, {204, 231}, {155, 159},
    {63, 199}, {2, 218}, {2, 275}, {27, 241}, {22, 284}, {79, 269},
    {45, 294}, {95, 224}, {132, 253}, {463, 179}, {446, 204}, {425, 235},
    {474, 163}, {262, 166}, {268, 191}, {275, 223}, {259, 150}, {369, 167},
    {364, 193}, {356, 224}, {373, 151}, {564, 203}, {637, 220}, {637, 272},
    {602, 243}, {617, 281}, {550, 271}, {584, 296}, {533, 227}, {496, 256},
    {316, 398}, {2, 178}, {31, 174}, {168, 148}, {316, 138}, {461, 152},
    {596, 177}, {637, 183}, {316, 426},
};

// Ball locations 0-86 on the default artificial-turf picture (x, y).
const int16_t TURF_BALL_LOCATIONS[PARK_DEFAULT_BALL_LOCATIONS][2] = {
    {356, 342}, {344, 359}, {283, 343}, {290, 353}, {350, 389}, {382, 401},
    {288, 389}, {256, 401}, {314, 397}, {251, 425}, {324, 397}, {352, 429},
    {483, 326}, {444, 308}, {474, 283}, {410, 329}, {522, 310}, {558, 328},
    {520, 348}, {497, 334}, {430, 350}, {458, 371}, {395, 283}, {411, 267},
    {346, 282}, {349, 265}, {341, 305}, {382, 304}, {155, 326}, {194, 308},
    {164, 283}, {228, 329}, {116, 310}, {80, 328}, {118, 348}, {141, 334},
    {208, 350}, {180, 371}, {243, 283}, {227, 267}, {292, 282}, {289, 265},
    {297, 305}, {256, 304}, {172, 208}, {188, 231}, {209, 259}, {162, 194},
    {72, 230}, {2, 247}, {2, 297}, {34, 268}, {23, 306}, {85, 294},
    {51, 318}, {102, 252}, {138, 279}, {463, 212}, {447, 235}, {427, 263},
    {473, 198}, {267, 201}, {272, 223}, {279, 252}, {263, 187}, {371, 202},
    {365, 224}, {358, 253}, {375, 188}, {562, 233}, {637, 249}, {637, 297},
    {600, 270}, {616, 305}, {550, 295}, {584, 319}, {532, 255}, {496, 282},
    {319, 412}, {2, 214}, {41, 208}, {175, 184}, {319, 176}, {460, 188},
    {593, 211}, {637, 217}, {332, 448},
};

// Fielders by position number 1 pitcher .. 9 right field (x, y).
const int16_t DEFAULT_POSITIONS[9][2] = {
    {266, 317}, {266, 411}, {420, 278}, {333, 226}, {47, 268}, {150, 217}, {67, 167}, {264, 153}, {440, 191},
};

// First, second and third base (x, y).
const int16_t DEFAULT_BASES[3][2] = {{443, 315}, {224, 254}, {86, 303}};

}  // namespace

// Reads turf to choose the table, so the surface must be set before the call. The dimensions
// position and index 0 of the fielders are not touched.
void PARK::set_default_coordinates(bool ball_locations_only) {
    if (!ball_locations_only) {
        day.batter_left_x = 337;
        day.batter_left_y = 355;
        day.batter_right_x = 140;
        day.batter_right_y = 355;
        for (int32_t base = 0; base < 3; ++base) {
            day.bases_x[base] = DEFAULT_BASES[base][0];
            day.bases_y[base] = DEFAULT_BASES[base][1];
        }
        // Positions count from 1 but the table rows from 0, hence the minus one: position 1, the
        // pitcher, takes row 0 with 266, 317, and position 9 takes row 8 with 440, 191.
        for (int32_t position = 1; position <= 9; ++position) {
            day.positions_x[position] = DEFAULT_POSITIONS[position - 1][0];
            day.positions_y[position] = DEFAULT_POSITIONS[position - 1][1];
        }
    }
    // A pointer to rows of two numbers, so neither table is copied. Any turf value other than 1
    // gets the grass table. Location 86, for example, becomes 332, 448 on turf and 316, 426 on
    // grass.
    const int16_t(*table)[2] = turf == 1 ? TURF_BALL_LOCATIONS : GRASS_BALL_LOCATIONS;
    // Stops after location 86; locations 87 to 99 have no defaults and keep what the day
    // coordinates held.
    for (int32_t i = 0; i < PARK_DEFAULT_BALL_LOCATIONS; ++i) {
        day.ball_locations_x[i] = table[i][0];
        day.ball_locations_y[i] = table[i][1];
    }
    // The whole night block is replaced, including batters, bases and fielders, even when only
    // ball locations were asked for. Night positions that should last must therefore be set after
    // this call. PARK::serialize keeps to that order: it calls this for old records before it
    // deals with the night coordinates.
    night = day;
}
