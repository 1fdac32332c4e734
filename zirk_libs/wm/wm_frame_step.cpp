// The stand-in frame step of the window manager: the test picture, the left clicks and the presentation.
#include "wm_frame_step.h"

#include "zirk/debug_stream.h"
#include "zirk/image.h"
#include "zirk/input_state.h"
#include "zirk/main_window.h"

namespace {

// Registered before the command line is read, so "--zirk-showdebug" finds it.
DEBUG_STREAM input_stream("WM Input");

// No image has a width or height of -1, so the first frame with pixels draws the picture.
int32_t drawn_width = -1;
int32_t drawn_height = -1;
uint32_t previous_buttons = 0;
bool quit_requested = false;

// Each band starts where the previous one ends, so rounding leaves no gap: at width 10, band 3
// covers 3 to 4 and band 4 starts at 5. Below a width of 8 some bands come out empty and are
// skipped.
void draw_test_picture(IMAGE& image) {
    const int32_t width = image.get_width();
    const int32_t height = image.get_height();
    for (int32_t band = 0; band < 8; ++band) {
        const int32_t left = width * band / 8;
        const int32_t right = width * (band + 1) / 8 - 1;
        if (right >= left) image.fill_rect(left, 0, right, height - 1, WM_TEST_PICTURE_BANDS[band], false);
    }
    const int32_t box_width = width / 3;
    const int32_t box_height = height / 3;
    const int32_t left = (width - box_width) / 2;
    const int32_t top = (height - box_height) / 2;
    if (box_width > 0 && box_height > 0) {
        image.fill_rect(left, top, left + box_width - 1, top + box_height - 1, WM_TEST_PICTURE_BOX, false);
    }
}

}  // namespace

int32_t wm_run_frame() {
    IMAGE& image = screen_image;
    // The marks of earlier clicks stay in the image until its size changes, because the picture is
    // not redrawn before that.
    if (image.has_pixels() && (image.get_width() != drawn_width || image.get_height() != drawn_height)) {
        draw_test_picture(image);
        drawn_width = image.get_width();
        drawn_height = image.get_height();
    }

    const uint32_t buttons = input_state.mouse_buttons;
    // The exclusive or leaves the left bit set just when it differs from the last frame, so a held
    // button is reported once.
    const uint32_t changed = (buttons ^ previous_buttons) & MOUSE_BUTTON_LEFT;
    if (changed != 0) {
        const int32_t x = input_state.mouse_x;
        const int32_t y = input_state.mouse_y;
        const bool down = (buttons & MOUSE_BUTTON_LEFT) != 0;
        input_stream.print("left button %s at %d,%d\n", down ? "down" : "up", x, y);
        if (down && image.has_pixels())
            image.fill_rect(x - 4, y - 4, x + 4, y + 4, WM_TEST_PICTURE_MARK, false);
    }
    previous_buttons = buttons;

    present_screen(0);
    // The frame that answers -1 has still handled its clicks and presented the screen.
    return quit_requested ? -1 : 0;
}

void wm_request_quit() { quit_requested = true; }

bool wm_quit_requested() { return quit_requested; }

void wm_reset_frame_step() {
    drawn_width = -1;
    drawn_height = -1;
    previous_buttons = 0;
    quit_requested = false;
}

DEBUG_STREAM& wm_input_stream() { return input_stream; }
