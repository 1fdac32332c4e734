// WM_DIALOG: the toolkit's window - a framed rectangle with a title and a client area, above the pages.
//
// A window is shown by adding it to a screen area's top-level list; the frame
// step gives it input before the pages, animates it and paints it above
// them. It can be dragged (fading to its drag opacity), grey or darken the
// screen behind it, and open and close with a slide from an edge and a fade
// over a set time. close() is asynchronous: the window leaves the screen at
// the end of its closing animation.
#pragma once

#include <cstdint>

#include "wm_image_set.h"
#include "wm_screen_object.h"
#include "wm_skin.h"
#include "wm_style_set.h"
#include "zirk/image.h"

class WM_SCRIPT;

// Animation flags.
enum WM_DIALOG_ANIMATION_FLAG : uint16_t {
    WM_ANIMATE_FADE_IN = 0x1,
    WM_ANIMATE_FADE_OUT = 0x2,
    WM_ANIMATE_FADE_DOWN = 0x4,
    WM_ANIMATE_FADE_UP = 0x8,
    WM_ANIMATE_SLIDE_IN = 0x10,
    WM_ANIMATE_SLIDE_OUT = 0x20,
    WM_ANIMATE_FROM_TOP = 0x40,
    WM_ANIMATE_FROM_LEFT = 0x80,
    WM_ANIMATE_FROM_BOTTOM = 0x100,
    WM_ANIMATE_FROM_RIGHT = 0x200,
    WM_ANIMATE_EDGE = 0x400,
    WM_ANIMATE_AREA = 0x800,
};

// The animation of windows built without their own (the built-in 0x47C, 300,
// 1000, 192 until the application sets its own).
extern WM_DIALOG_ANIMATION& wm_dialog_default_animation;
WM_STYLE_SET& wm_dialog_default_background_style();
WM_STYLE_SET& wm_dialog_default_title_style();
WM_STYLE_SET& wm_dialog_default_client_style();
void wm_dialog_init_default_styles();

class WM_DIALOG : public WM_SCREEN_OBJECT {
public:
    WM_DIALOG(const WM_STYLE_SET* background_style, int32_t x, int32_t y, int32_t width, int32_t height,
              const char* title, const WM_STYLE_SET* title_style, const WM_STYLE_SET* client_style,
              const WM_DIALOG_ANIMATION* animation);
    ~WM_DIALOG() override;

    void hide(bool top_level = false, bool children = false) override;
    int32_t monitor() override;
    int32_t animate(bool top_level = false) override;
    void move_to(int32_t nx, int32_t ny) override;
    void resize(int32_t nw, int32_t nh, bool children = false) override;
    void add_child(WM_SCREEN_OBJECT* object, bool relative = false) override;
    void remove_child(WM_SCREEN_OBJECT* object, bool destroy, bool relative = false) override;
    bool can_take_focus() override { return false; }
    int32_t get_x() override { return opening != 0 ? target_x : start_x; }
    int32_t get_y() override { return opening != 0 ? target_y : start_y; }
    void redraw() override;
    void draw() override;
    virtual bool is_over_title(int32_t px, int32_t py);
    virtual void set_title(const char* text);
    virtual const char* get_title();

    void close(bool delete_when_closed);
    void fade_to(uint8_t value);
    void start_slide(bool open);
    int32_t client_height() const;
    int32_t client_top() const;
    bool is_drag_point(int32_t px, int32_t py);
    bool load_background_images(const WM_STYLE_SET& style, const char* image_name, const char* folder);
    WM_MANAGER* get_client_area() const { return client_area; }
    WM_SCRIPT* get_title_label() const { return title_label; }

    uint8_t dragging = 0;
    WM_STYLE_SET background_style;
    WM_STYLE_SET title_style;
    WM_STYLE_SET client_style;
    int16_t drag_offset_x = 0;
    int16_t drag_offset_y = 0;
    uint8_t draggable = 1;
    uint8_t button_was_down = 0;
    uint8_t may_step = 1;
    WM_IMAGE_SET background_images;
    WM_DIALOG_ANIMATION animation;
    int32_t duration = 0;
    uint32_t start_ticks = 0;
    // "Not begun" is its own flag: tick 0 is a valid time of the clock.
    uint8_t started = 0;
    uint8_t close_deletes = 0;
    uint8_t instant_close = 0;
    uint8_t alpha = 255;
    uint8_t start_alpha = 0;
    uint8_t target_alpha = 255;
    IMAGE composite_image;
    int16_t start_x = -1;
    int16_t start_y = -1;
    int16_t target_x = -1;
    int16_t target_y = -1;
    uint8_t opening = 1;

protected:
    WM_SCRIPT* title_label = nullptr;
    WM_MANAGER* client_area = nullptr;

private:
    void place(int32_t nx, int32_t ny) { WM_SCREEN_OBJECT::move_to(nx, ny); }
    bool at_target() const { return x == target_x && y == target_y; }
    void layout_children();
    IMAGE behind_image_;
};
