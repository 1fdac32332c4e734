// The ball's flight over the field picture: it moves one unit of the 640 by 480 field along its major axis per
// step toward its landing point, the minor axis following the straight line. The live game screen and the
// replay viewer both fly their ball label with it.
#pragma once

#include <cstdint>

struct BALL_FLIGHT {
    int16_t x = 0;
    int16_t y = 0;
    int16_t target_x = 0;
    int16_t target_y = 0;
    int32_t step_ms = 10;       // milliseconds per step
    uint32_t step_time = 0;     // tick of the last step; 0 before the first
    int32_t direction = 0;      // octant 1..8 of the path; 0 to be chosen
    double slope = 0.0;
    double running = 0.0;       // the minor coordinate before rounding

    // A new flight from the point to the target.
    void start(int16_t from_x, int16_t from_y, int16_t to_x, int16_t to_y, int32_t milliseconds_per_step);
    bool landed() const { return x == target_x && y == target_y; }
    // Moves the ball by the steps whose time has come (one in the first call); true when it moved.
    bool step(uint32_t now);
};

// A field point on the screen: the point scaled by the picture's size over 640 by 480, halves away from zero.
int32_t field_to_screen(int32_t point, double scale);
