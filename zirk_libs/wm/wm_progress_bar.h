// WM_PROGRESS_BAR: a track, a filled part proportional to position / maximum, and a percentage text.
//
// Drawn from colours or from four skin picture sets. The update operations
// can repaint the bar at once and pump the window's messages (at most once
// per wall-clock second) for long tasks that run outside the frame step.
// Positions are computed in 64 bits; a bar placed partly off the screen is
// moved into it (noted in the "WM Skin" stream) instead of ending the program.
#pragma once

#include <cstdint>

#include "wm_image_set.h"
#include "wm_screen_object.h"

class WM_STYLE_SET;

// Pumps the window's messages once when the wall-clock second has changed since the last pump of an
// immediate update: the immediate updates of the bars and of the progress windows share that second, so a
// long task that updates them in a tight loop keeps the window answering at one pump a second.
void wm_pump_messages_each_second();

enum WM_PROGRESS_FLAG : uint8_t {
    WM_PROGRESS_NO_FRAME = 0x1,
    WM_PROGRESS_KEEP_PICTURE_SIZE = 0x2,
    WM_PROGRESS_ONLY_BAR = 0x4,
    WM_PROGRESS_VERTICAL = 0x8,
    WM_PROGRESS_NO_SHADING = 0x10,
    WM_PROGRESS_TEXT_ON_BAR = 0x20,
    WM_PROGRESS_ALT_PERCENTAGE = 0x40,
};

class WM_PROGRESS_BAR : public WM_SCREEN_OBJECT {
public:
    WM_PROGRESS_BAR(const WM_STYLE_SET& style, int32_t x, int32_t y, int32_t width, int32_t height,
                    int32_t maximum);
    ~WM_PROGRESS_BAR() override;
    bool can_take_focus() override { return false; }
    void draw() override;

    void init(int32_t x, int32_t y, int32_t width, int32_t height, int32_t maximum, uint32_t background,
              uint32_t text, uint32_t fill, uint8_t flags, int32_t font, int32_t font_x, int32_t font_y,
              int32_t left, int32_t right, int32_t top, int32_t bottom);
    bool load_images(const WM_STYLE_SET& style, const char* image_name, const char* folder);
    void set_position(bool immediate, int32_t new_position);
    void step(bool immediate);
    void set_range(bool immediate, int32_t new_maximum);
    bool is_skinned() const { return empty_images.has_centre() && full_images.has_centre(); }
    // The texts of the current position ("25%"), the second the part still to go.
    void get_texts(char* percentage, char* remaining, int32_t size) const;

    int32_t maximum = 0;
    int32_t position = 0;
    uint32_t background_colour = 0;
    uint32_t fill_colour = 0;
    uint32_t text_colour = 0;
    uint32_t alt_text_colour = 0;
    uint8_t font_id = 255;
    int16_t font_x_sz = -1;
    int16_t font_y_sz = -1;
    int16_t gap_left = -1;
    int16_t gap_right = -1;
    int16_t gap_top = -1;
    int16_t gap_bottom = -1;
    uint8_t bar_flags = 0;
    int32_t shading_type = 6;
    WM_IMAGE_SET background_images;
    WM_IMAGE_SET empty_images;
    WM_IMAGE_SET full_images;
    WM_IMAGE_SET alt_images;

private:
    void update(bool immediate);
};
