// WM_SCROLLBAR: a horizontal or vertical bar with a slider and optional end buttons that moves a shared
// PARAMETER.
//
// The owner keeps the PARAMETER; the bar changes it through clicks on the
// track and the buttons (with auto-repeat: 500 ms, then every 60 ms),
// dragging the slider, the mouse wheel and keys, and fires its call-back on
// each change. A vertical bar has its maximum at the top. Divisions by the
// travel and by the value range are guarded, and a bar too short for its
// slider and buttons shrinks them into itself (noted once in the "WM Skin"
// stream) instead of ending the program.
#pragma once

#include <cstdint>

#include "wm_image_set.h"
#include "wm_screen_object.h"

class PARAMETER;
class WM_STYLE_SET;

enum WM_SCROLLBAR_TYPE : int32_t {
    WM_SCROLLBAR_HORIZONTAL = 0,
    WM_SCROLLBAR_HORIZONTAL_BUTTONS = 1,
    WM_SCROLLBAR_VERTICAL = 2,
    WM_SCROLLBAR_VERTICAL_BUTTONS = 3,
};

// The parts a press can hold: the "more" and "less" buttons (a line step)
// and the track on either side of the slider (a page step).
enum WM_SCROLLBAR_PART : int32_t {
    WM_PART_NONE = 0,
    WM_PART_MORE = 1,
    WM_PART_LESS = 2,
    WM_PART_PAGE_MORE = 3,
    WM_PART_PAGE_LESS = 4,
};

class WM_SCROLLBAR;
using WM_STEP_CALLBACK = int32_t (*)(WM_SCROLLBAR* scrollbar, int32_t kind);

// The scrollbar that receives the mouse wheel.
extern WM_SCROLLBAR* wm_wheel_target;
void wm_make_wheel_target(WM_SCROLLBAR* scrollbar);

class WM_SCROLLBAR : public WM_SCREEN_OBJECT {
public:
    WM_SCROLLBAR(WM_CALLBACK callback, const WM_STYLE_SET& style, int32_t x1, int32_t y1, int32_t x2,
                 int32_t y2, PARAMETER* value, intptr_t user_data);
    ~WM_SCROLLBAR() override;

    int32_t monitor() override;
    void move_to(int32_t nx, int32_t ny) override;
    void resize(int32_t nw, int32_t nh, bool children = false) override;
    bool can_take_focus() override { return enabled != 0 && accepts_focus != 0; }
    void draw() override;

    void init(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t slider, int32_t button, uint32_t track,
              uint32_t slider_colour_value, uint32_t button_colour_value, uint32_t arrow, int32_t type,
              uint8_t flags, PARAMETER* parameter);
    void update_layout();
    int32_t get_track_length() const;
    int32_t get_step(int32_t kind);
    bool load_images(const WM_STYLE_SET& style, const char* base_name, const char* folder);
    bool has_skin_images() const;
    void release_images();
    // The slider's reference position for a value (see the layout).
    int32_t slider_position(int32_t for_value) const;
    bool is_vertical() const { return scrollbar_type >= WM_SCROLLBAR_VERTICAL; }
    bool has_buttons() const { return scrollbar_type == 1 || scrollbar_type == 3; }
    void set_enabled(bool on);

    int32_t scrollbar_type = WM_SCROLLBAR_VERTICAL;
    PARAMETER* parameter = nullptr;
    int32_t last_value = 0;
    int16_t travel = 0;
    int16_t grab_offset = 0;
    int16_t track_origin = 0;
    int16_t slider_length = 4;
    int16_t button_length = 0;
    uint32_t track_colour = 0;
    uint32_t slider_colour = 0;
    uint32_t button_colour = 0;
    uint32_t arrow_colour = 0;
    uint8_t dragging = 0;
    uint8_t button_was_down = 0;
    uint8_t draw_flags = 0;
    int32_t page_step = 1;
    int32_t line_step = 1;
    uint8_t enabled = 1;
    uint32_t repeat_time = 0;
    int32_t pressed_part = WM_PART_NONE;
    uint8_t repeat_started = 0;
    WM_STEP_CALLBACK step_callback = nullptr;
    int16_t wheel_step = 1;
    uint8_t hover_track = 0;
    uint8_t hover_slider = 0;
    uint8_t hover_less = 0;
    uint8_t hover_more = 0;
    WM_IMAGE_SET pictures[15];

private:
    void apply_step(int32_t part);
    void set_value(int64_t number);
    void fit_into_bar();
    bool shrink_noted_ = false;
};
