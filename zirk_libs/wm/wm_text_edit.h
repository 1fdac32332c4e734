// WM_TEXT_EDIT: the one-line text field - caret, selection, word jumps, clipboard, undo, password and hint.
//
// The field edits its text with the characters the window queues (one per
// frame) and the navigation keys of the frame. Its call-back fires when
// Enter is released, and after every change when notify_changes is set; a
// field that loses the focus (Tab, a click elsewhere) with a text its owner
// has not been told of fires it too, so that leaving a field keeps its value.
#pragma once

#include <cstdint>
#include <string>

#include "wm_image_set.h"
#include "wm_screen_object.h"
#include "zirk/image.h"

class WM_STYLE_SET;

enum WM_EDIT_FLAG : uint16_t {
    WM_EDIT_SUNKEN = 0x1,
    WM_EDIT_RAISED = 0x2,
    WM_EDIT_PASSWORD = 0x4,
    WM_EDIT_ICON_LEFT = 0x8,
    WM_EDIT_ICON_RIGHT = 0x10,
    WM_EDIT_ICON_TOP = 0x20,
    WM_EDIT_ICON_BOTTOM = 0x40,
    WM_EDIT_KEEP_PICTURE_SIZE = 0x80,
    WM_EDIT_DARKENED = 0x100,
};

using WM_CHAR_FILTER = bool (*)(char character);

// Letters, digits, the blank and ! # $ % ( ) + - . : ; = @ [ ] _ { } ~.
bool wm_is_file_name_char(char character);

class WM_TEXT_EDIT : public WM_SCREEN_OBJECT {
public:
    WM_TEXT_EDIT(const WM_STYLE_SET& style, intptr_t user_data, WM_CALLBACK callback, int32_t x, int32_t y,
                 int32_t width, int32_t max_length, const char* text, intptr_t value);

    int32_t monitor() override;
    bool can_take_focus() override { return enabled != 0 && accepts_focus != 0; }
    void take_focus() override;
    void draw() override;

    void set_text(const char* new_text);
    const char* get_text() const { return text.c_str(); }
    // The y at which the field's line is drawn: its font's glyph box centred between the gaps.
    int32_t line_y() const;
    void set_hint(const char* new_hint) { hint = new_hint != nullptr ? new_hint : ""; }
    void select_all();
    void clear_selection_marks();
    void set_enabled(bool on);
    bool set_skin_picture(const WM_STYLE_SET* style, const char* base_name, const char* folder);
    int32_t index_at_x(int32_t px) const;
    bool has_selection() const {
        return selection_anchor >= 0 && selection_end >= 0 && selection_anchor != selection_end;
    }

    std::string text;
    std::string hint;
    std::string undo_text;
    int16_t max_length = 0;
    int16_t caret = 0;
    uint8_t firing = 0;
    WM_CHAR_FILTER char_filter = nullptr;
    uint8_t enabled = 1;
    uint32_t text_colour = 0xFF000000u;
    uint32_t background_colour = 0xFFFFFFFFu;
    uint32_t caret_colour = 0xFF000000u;
    uint32_t selection_colour = 0xFF000000u;
    uint8_t mouse_down = 0;
    uint8_t notify_changes = 0;
    // The field held the focus in its last monitor step; the text its owner last learnt (set by the program,
    // or reported through the call-back).
    uint8_t had_focus = 0;
    std::string reported_text;
    uint8_t font_id = 255;
    int16_t font_x_sz = -1;
    int16_t font_y_sz = -1;
    int16_t gap_left = -1;
    int16_t gap_right = -1;
    int16_t gap_top = -1;
    int16_t gap_bottom = -1;
    int16_t selection_anchor = -1;
    int16_t selection_end = -1;
    int16_t drag_x = -1;
    uint16_t edit_flags = 0;
    IMAGE icon;
    WM_IMAGE_SET skin_picture;

private:
    int32_t text_width(int32_t first, int32_t count) const;
    int32_t first_visible(int32_t avail) const;
    void remove_selection();
    int32_t notify();
};
