// The window manager's frame step (a stand-in): a test picture in the screen image and the clicks it sees.
//
// Each frame reads the input state once. The picture is drawn when the
// screen image is new or has another size: eight vertical colour bands
// (WM_TEST_PICTURE_BANDS, left to right) with a box of WM_TEST_PICTURE_BOX
// in the middle, a third of the image wide and high. Each left-button press
// puts a WM_TEST_PICTURE_MARK square of 9 x 9 pixels where the mouse is, and
// presses and releases are written to the "WM Input" debug stream as
// "left button down at x,y" and "left button up at x,y". Then the screen
// image is presented.
#pragma once

#include <cstdint>

class DEBUG_STREAM;

inline constexpr uint32_t WM_TEST_PICTURE_BANDS[8] = {
    0xFFFFFFFFu,  // white
    0xFFFFFF00u,  // yellow
    0xFF00FFFFu,  // cyan
    0xFF00FF00u,  // green
    0xFFFF00FFu,  // magenta
    0xFFFF0000u,  // red
    0xFF0000FFu,  // blue
    0xFF000000u,  // black
};
inline constexpr uint32_t WM_TEST_PICTURE_BOX = 0xFF204080u;
inline constexpr uint32_t WM_TEST_PICTURE_MARK = 0xFFFF8000u;

// One frame; -1 once a quit was requested, else 0.
int32_t wm_run_frame();

// The program is to end: the next frame answers -1.
void wm_request_quit();
bool wm_quit_requested();

// Forgets the picture (the next frame draws it again) and the quit request.
void wm_reset_frame_step();

// The stream the frame step writes the clicks to.
DEBUG_STREAM& wm_input_stream();
