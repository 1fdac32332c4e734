// Push buttons (WM_BUTTON) and check boxes (WM_CHECK_BOX).
//
// A button reads the mouse and keys itself each frame: hover, press,
// release over it (a click) or outside it, auto-repeat while held, Return on
// the focused or default button, a shortcut key and a tooltip. Its call-back
// is fired for the events of its event mask: 1 press, 2 click, 4 repeat, 8
// release outside.
#pragma once

#include <cstdint>
#include <string>

#include "wm_image_set.h"
#include "wm_screen_object.h"
#include "zirk/text_draw.h"
#include "zirk/image.h"

class WM_SCRIPT;
class WM_STYLE_SET;

enum WM_BUTTON_EVENT : uint8_t {
    WM_BUTTON_PRESS = 1,
    WM_BUTTON_CLICK = 2,
    WM_BUTTON_REPEAT = 4,
    WM_BUTTON_RELEASE_OUTSIDE = 8,
};

enum WM_BUTTON_DRAW_FLAG : uint32_t {
    WM_BUTTON_LEFT = 0x1,
    WM_BUTTON_RIGHT = 0x2,
    WM_BUTTON_TOP = 0x4,
    WM_BUTTON_BOTTOM = 0x8,
    WM_BUTTON_ARROW_LEFT = 0x10,
    WM_BUTTON_ARROW_RIGHT = 0x20,
    WM_BUTTON_ARROW_UP = 0x40,
    WM_BUTTON_ARROW_DOWN = 0x80,
    WM_BUTTON_DARKENED = 0x100,
    WM_BUTTON_FIXED_BEVEL = 0x200,
    WM_BUTTON_HFADING = 0x400,
    WM_BUTTON_VFADING = 0x800,
    WM_BUTTON_INVERT_VFADING = 0x1000,
    WM_BUTTON_TEXT_OUTLINE = 0x2000,
    WM_BUTTON_SHADOW = 0x4000,
    WM_BUTTON_INSET = 0x8000,
    WM_BUTTON_CHISELED = 0x10000,
    WM_BUTTON_ICON_LEFT = 0x20000,
    WM_BUTTON_ICON_RIGHT = 0x40000,
    WM_BUTTON_ICON_TOP = 0x80000,
    WM_BUTTON_ICON_BOTTOM = 0x100000,
    WM_BUTTON_ICON_ATTACHED = 0x200000,
    WM_BUTTON_WRAP = 0x400000,
    WM_BUTTON_KEEP_PICTURE_SIZE = 0x800000,
    WM_BUTTON_WHOLE_RECT_HITS = 0x1000000,
};

// The state pictures, in order.
enum WM_BUTTON_STATE_IMAGE : int32_t {
    WM_STATE_UP,
    WM_STATE_DOWN,
    WM_STATE_DISABLED,
    WM_STATE_OVER,
    WM_STATE_ACTIVE_UP,
    WM_STATE_ACTIVE_DOWN,
    WM_STATE_ACTIVE_DISABLED,
    WM_STATE_ACTIVE_OVER,
    WM_STATE_HIGHLIGHTED,
    WM_STATE_FLASHING,
    WM_STATE_DRAGGING,
    WM_STATE_COUNT
};

using WM_STATE_QUERY = bool (*)(class WM_BUTTON* button, intptr_t argument);
using WM_DRAG_CALLBACK = int32_t (*)(class WM_BUTTON* button, WM_SCREEN_OBJECT* under, int32_t x, int32_t y,
                                     int32_t event, intptr_t value1, intptr_t value2);

// The style every tooltip label is built from (the skin's "HINT").
WM_STYLE_SET& wm_tooltip_style();

class WM_BUTTON : public WM_SCREEN_OBJECT {
public:
    WM_BUTTON(const WM_STYLE_SET& style, intptr_t user_data, WM_CALLBACK callback, int32_t x0, int32_t y0,
              int32_t x1, int32_t y1, const char* caption, const char* tooltip, intptr_t value,
              uint8_t event_mask);
    WM_BUTTON(int32_t x0, int32_t y0, int32_t x1, int32_t y1, uint32_t colour, uint32_t text_colour,
              const char* caption, int32_t kind, uint32_t draw_flags, uint16_t shading_flags,
              WM_CALLBACK callback, intptr_t user_data, intptr_t value, bool visible, uint8_t event_mask,
              int32_t font_id = 255, int32_t font_x_size = -1, int32_t font_y_size = -1);
    ~WM_BUTTON() override;

    void show() override;
    void hide(bool top_level = false, bool children = false) override;
    int32_t monitor() override;
    bool is_over(int32_t px, int32_t py) override;
    bool can_take_focus() override;
    void draw() override;
    void redraw() override;
    virtual void set_shortcut_key(int32_t key) { shortcut_key = key; }

    bool set_text(const char* text);
    void set_text_fitted(const char* text);
    const char* get_text() const { return caption.c_str(); }
    // The y at which the caption's line is drawn (its font's glyph box inside the band within the gaps) and
    // the rows that line covers.
    int32_t caption_y() const;
    TEXT_ROWS caption_rows() const;
    // The box at the button's end that holds its arrow, or the picture it was given without a place, beside
    // its caption (0 without a caption).
    int32_t end_box_width() const;
    // The widest caption line drawn whole: the room beside the end box within the bevel (a line wider than
    // the room between the gaps is drawn over them), and the bevel's width.
    int32_t caption_room() const;
    int32_t caption_bevel() const;
    // The caption's width in the button's font, on one line.
    int32_t caption_width() const;
    bool icon_stands_at_end() const;
    void set_tooltip(const char* text);
    void set_enabled(bool on);
    void set_image(const IMAGE& image);
    void set_draw_flags(uint32_t flags);
    void set_text_colour(uint32_t colour);
    void reset_input_state();
    void set_drag_callback(WM_DRAG_CALLBACK callback, intptr_t value1, intptr_t value2, uint8_t mask);
    bool load_state_images(const WM_STYLE_SET* style, const char* base_name);
    bool is_skinned() const {
        return state_images[WM_STATE_UP].has_centre() && state_images[WM_STATE_DOWN].has_centre();
    }
    WM_SCRIPT* get_tooltip() const { return tooltip; }

    uint8_t indent_when_active = 0;
    uint16_t shading_flags = 15;
    char tick_glyph[2] = {0, 0};
    std::string caption;
    uint32_t background_colour = WM_NO_COLOUR;
    uint32_t active_colour = WM_NO_COLOUR;
    uint32_t active_text_colour = WM_NO_COLOUR;
    uint32_t highlight_colour = WM_NO_COLOUR;
    uint32_t text_colour = 0xFF000000u;
    uint32_t highlight_text_colour = WM_NO_COLOUR;
    uint32_t fading_colour = 0xFF000000u;
    uint32_t mouse_over_colour = WM_NO_COLOUR;
    uint32_t mouse_over_text_colour = WM_NO_COLOUR;
    uint32_t disabled_colour = WM_NO_COLOUR;
    uint32_t disabled_text_colour = WM_NO_COLOUR;
    uint32_t underline_colour = WM_NO_COLOUR;
    uint8_t pressed = 0;
    uint8_t left_was_down = 0;
    uint8_t right_was_down = 0;
    uint8_t armed = 0;
    uint8_t menu_item_mode = 0;
    uint8_t enabled = 1;
    uint8_t mouse_over = 0;
    WM_STATE_QUERY state_query = nullptr;
    intptr_t state_query_argument = 0;
    int32_t kind = 0;
    uint32_t draw_flags = 0;
    uint8_t font_id = 255;
    uint16_t font_x_size = 0xFFFF;
    uint16_t font_y_size = 0xFFFF;
    int32_t tooltip_time = 0;
    int16_t tooltip_anchor_x = -1;
    int16_t tooltip_anchor_y = -1;
    uint8_t tooltip_while_pressed = 0;
    WM_SCREEN_OBJECT* saved_focus = nullptr;
    int16_t left_gap = -1;
    int16_t right_gap = -1;
    int16_t top_gap = -1;
    int16_t bottom_gap = -1;
    int16_t x_spacing = -1;
    int16_t y_spacing = -1;
    uint8_t event_mask = WM_BUTTON_CLICK;
    uint8_t release_event = 0;
    uint8_t return_was_down = 0;
    int32_t shortcut_key = -1;
    uint8_t shortcut_was_down = 0;
    uint8_t is_default = 0;
    uint8_t sized_to_caption = 0;
    uint32_t repeat_time = 0;
    uint8_t repeating = 0;
    uint8_t right_drags = 1;
    uint8_t drag_moved = 0;
    int16_t drag_mouse_x = -1;
    int16_t drag_mouse_y = -1;
    int16_t drag_offset_x = 0;
    int16_t drag_offset_y = 0;
    WM_DRAG_CALLBACK drag_callback = nullptr;
    intptr_t drag_value1 = 0;
    intptr_t drag_value2 = 0;
    uint8_t drag_mask = 0;
    IMAGE icon;
    IMAGE mouse_over_icon;
    IMAGE drag_image;
    WM_IMAGE_SET state_images[WM_STATE_COUNT];

private:
    void finish_construction(int32_t x0, int32_t y0, int32_t x1, int32_t y1);
    void hide_tooltip();
    void run_tooltip(bool over, bool left);
    int32_t run_drag(bool over, bool left, bool right);
    // The drag image, dragging picture or ghost at the mouse plus the offsets, over the whole screen.
    void draw_drag_picture();
    int32_t font_width() const;
    int32_t font_height() const;
    int32_t resolved_font() const;

    WM_SCRIPT* tooltip = nullptr;
    bool drawing_ghost_ = false;
};

class WM_CHECK_BOX : public WM_SCREEN_OBJECT {
public:
    WM_CHECK_BOX(const WM_STYLE_SET& style, intptr_t owner, WM_CALLBACK callback, int32_t x, int32_t y,
                 const char* label, intptr_t value);
    void hide(bool top_level = false, bool children = false) override;
    // The box keeps its size, except that a height below its own (a low grid row) makes its tick and its
    // label as low, so that it stands inside the row.
    void resize(int32_t nw, int32_t nh, bool children = false) override;
    bool can_take_focus() override;
    void set_checked(bool on);
    void set_enabled(bool on);
    bool is_checked() const { return checked != 0; }

    uint8_t checked = 0;
    WM_BUTTON* tick_button = nullptr;
    WM_BUTTON* label_button = nullptr;

private:
    static int32_t toggle(WM_SCREEN_OBJECT* object, intptr_t user_data, intptr_t value);
    static bool query_checked(WM_BUTTON* button, intptr_t check_box);
};
