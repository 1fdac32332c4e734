// The ball's flight over the field picture: it moves one unit of the 640 by 480 field along its major axis per
// step toward its landing point, the minor axis following the straight line. The live game screen and the
// replay viewer both fly their ball label with it.
#pragma once

#include <cstdint>

struct PARK_COORDINATES;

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

// The ball's mark while it flies: "    FOUL" for a foul, else by the batted ball "    G" (a ground ball), "    L"
// (a line drive) or "    F" (a fly ball); the blanks leave room for the ball's picture.
const char* ball_mark(bool foul, int32_t batted_ball_type);
// Milliseconds per step of the ball's flight by its speed (0 soft, 1 medium, 2 hard) and the batted ball: 12 and
// one or two more for a soft ball, 8 and one or two more for a medium one, 5 and one or two more for a hard ball
// or a line drive. The one or two is drawn from the screens' own generator, never the game's.
int32_t ball_step_ms(int32_t speed, int32_t batted_ball_type);
// Where the ball starts: home plate of the park's field points, 6 less each way (the ball's picture is 12 wide);
// (314, 400) without field points.
void ball_start_point(const PARK_COORDINATES* points, int16_t& x, int16_t& y);
