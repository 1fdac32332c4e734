// Labels (WM_SCRIPT, FIXED_SIZE_WM_SCRIPT), clickable pictures (WM_IMAGE) and frame-strip animations
// (WM_ANIMATION).
#pragma once

#include <cstdint>

#include "wm_image_set.h"
#include "wm_parameter.h"
#include "wm_screen_object.h"
#include "zirk/image.h"

// Declares the state and the interface of labels, clickable pictures and animations, which all
// derive from WM_SCREEN_OBJECT and override its polling and drawing methods. Fields are public, so
// other code can change a look directly, but a direct write doesn't call show as the setters do.
// Label fields holding 255 or -1 are markers that set_up_look resolves during construction.
// Pictures and animations keep the last pressed state between passes so that monitor can detect a
// change.
class FOLDER;
class WM_STYLE_SET;

// Label flags.
enum WM_LABEL_FLAG : uint32_t {
    WM_LABEL_SUNKEN = 0x1,
    WM_LABEL_RAISED = 0x2,
    // With neither LEFT nor RIGHT the text is centred across, and with neither TOP nor BOTTOM it
    // is centred down. Where both of a pair are set, LEFT wins in the placing of a single line.
    WM_LABEL_LEFT = 0x4,
    WM_LABEL_RIGHT = 0x8,
    WM_LABEL_TOP = 0x10,
    WM_LABEL_BOTTOM = 0x20,
    WM_LABEL_DARKENED = 0x40,
    WM_LABEL_HFADING = 0x80,
    WM_LABEL_VFADING = 0x100,
    WM_LABEL_TEXT_OUTLINE = 0x200,
    WM_LABEL_SHADOW = 0x400,
    WM_LABEL_INSET = 0x800,
    WM_LABEL_CHISELED = 0x1000,
    WM_LABEL_ICON_LEFT = 0x2000,
    WM_LABEL_ICON_RIGHT = 0x4000,
    WM_LABEL_ICON_TOP = 0x8000,
    WM_LABEL_ICON_BOTTOM = 0x10000,
    // Decides whether the icon moves with the text or sits in the gap at its side of the label.
    WM_LABEL_ICON_ATTACHED = 0x20000,
    WM_LABEL_WRAP = 0x40000,
    WM_LABEL_KEEP_PICTURE_SIZE = 0x80000,
    // Makes the whole rectangle count as a hit even where the skin picture is transparent.
    WM_LABEL_WHOLE_RECT_HITS = 0x1000000,
};

class WM_SCRIPT : public WM_SCREEN_OBJECT {
public:
    WM_SCRIPT(const WM_STYLE_SET& style, int32_t x1, int32_t y1, int32_t x2, int32_t y2, const char* text);
    WM_SCRIPT(const char* text, int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t font_id,
              int32_t font_x_sz, int32_t font_y_sz, uint32_t text_colour, uint32_t background_colour,
              bool visible, uint32_t label_flags);

    int32_t monitor() override;
    int32_t animate(bool top_level = false) override;
    bool is_over(int32_t px, int32_t py) override;
    // Labels and animations decline focus, while a WM_IMAGE doesn't override this and can react to
    // Enter when it is focused.
    bool can_take_focus() override { return false; }
    void draw() override;
    virtual void set_text(const char* new_text, bool widen = false);

    const char* get_text() const { return text.get_text(); }
    // The y at which a line of the label's text is drawn: its font's glyph box inside the band within the
    // gaps (centred, or at its top or bottom edge as the flags say).
    int32_t line_y() const;
    void set_alternate_text(const char* alternate);
    void set_text_colour(uint32_t new_colour);
    void set_background_colour(uint32_t new_colour);
    void set_image(const IMAGE& image);
    void clear_image();
    bool set_skin_pictures(const WM_STYLE_SET* style, const char* base_name, const char* folder);

    PARAMETER text{""};
    PARAMETER alternate_text{""};
    // Holds 1 while the alternate look is showing; animate switches it and draw reads it.
    uint8_t alternate = 0;
    uint32_t text_colour = 0xFFFFFFFFu;
    uint32_t effect_colour = WM_NO_COLOUR;
    uint32_t background_colour = 0xFF000000u;
    uint32_t fading_colour = 0xFF000000u;
    uint32_t alternate_background_colour = WM_NO_COLOUR;
    uint32_t alternate_text_colour = WM_NO_COLOUR;
    uint8_t fill_background = 1;
    uint8_t font_id = 255;
    int16_t font_x_sz = -1;
    int16_t font_y_sz = -1;
    int16_t gap_left = -1;
    int16_t gap_right = -1;
    int16_t gap_top = -1;
    int16_t gap_bottom = -1;
    int16_t icon_gap_x = -1;
    int16_t icon_gap_y = -1;
    uint32_t label_flags = 0;
    // Bits 4 to 7 choose the rounded corners of the fill, and bit 15 marks a sunken border.
    uint16_t shading_flags = 0xF;
    uint8_t enabled = 1;
    // Selects the bit of wm_blink_phase that drives the flashing; a lower bit flashes faster.
    uint8_t blink_mask = 0x20;
    // Polled before the label itself. The class doesn't delete it, so its owner must clear this
    // pointer before destroying the object.
    WM_SCREEN_OBJECT* attached = nullptr;
    IMAGE icon;
    WM_IMAGE_SET skin_picture;
    WM_IMAGE_SET flashing_picture;

protected:
    void set_up_look(int32_t x1, int32_t y1, int32_t x2, int32_t y2);
};

class FIXED_SIZE_WM_SCRIPT : public WM_SCRIPT {
public:
    FIXED_SIZE_WM_SCRIPT(const WM_STYLE_SET& style, const char* text);
    // Ignoring the call keeps the size from construction, even when set_text is asked to widen.
    void resize(int32_t, int32_t, bool = false) override {}
    int16_t user_values[4] = {};
    uint8_t user_byte = 0;
};

class WM_IMAGE : public WM_SCREEN_OBJECT {
public:
    WM_IMAGE(intptr_t user_data, WM_CALLBACK callback, int32_t height, int32_t x, int32_t y, int32_t width,
             intptr_t value, int32_t click_mode);
    int32_t monitor() override;
    void resize(int32_t nw, int32_t nh, bool children = false) override;
    void draw() override;

    IMAGE image;
    uint8_t pressed = 0;
    uint8_t repeat = 0;
    // Relative to the picture's corner while the callback runs, and -1 outside it.
    int16_t click_x = -1;
    int16_t click_y = -1;
    uint16_t shading_flags = 0;
    uint8_t click_mode = 0;
    uint8_t hover = 0;
    uint32_t hover_colour = WM_NO_COLOUR;
    uint8_t enter_down = 0;
    uint8_t hand_cursor = 1;
};

// The frames of an animation: all side by side in one row of the source.
struct WM_FRAME_STRIP {
    // Borrowed from wm_animation_strip and not freed here, so the image has to outlive the
    // animation.
    const IMAGE* source = nullptr;
    // Counts from 1 to frame_count.
    int16_t frame = 1;
    int16_t frame_count = 30;
    int16_t frame_height = 0;
    int16_t frame_width = 0;
    int16_t x = 0;
    int16_t y = 0;
};

// The strip every animation plays (the start-up loads it from the image "loading").
extern IMAGE* wm_animation_strip;

class WM_ANIMATION : public WM_SCREEN_OBJECT {
public:
    explicit WM_ANIMATION(int32_t x);
    int32_t monitor() override;
    int32_t animate(bool top_level = false) override;
    bool can_take_focus() override { return false; }
    void draw() override;

    WM_FRAME_STRIP strip;
    uint8_t pressed = 0;
    uint8_t running = 1;
    uint8_t one_shot = 0;
    uint8_t repeat = 0;
    int16_t click_x = -1;
    int16_t click_y = -1;
    // Measured in the units of wm_frame_ticks.
    int16_t frame_interval = 50;
    uint32_t last_frame_time = 0;
    uint16_t shading_flags = 0;
    int32_t click_mode = 2;
};
