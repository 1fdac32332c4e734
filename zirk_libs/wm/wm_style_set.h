// WM_STYLE_SET: the named look every widget is built from - font, colours, gaps, flags and skin pictures.
#pragma once

#include <cstdint>

#include "wm_screen_object.h"
#include "zirk/data_device.h"

class CONFIG_FILE;
class FOLDER;
class IMAGE;
class WM_IMAGE_SET;
class WM_PTM_APP_INFO;

// Drawing flags ("ssf_" keys of style files).
enum WM_STYLE_FLAG : uint32_t {
    SSF_DRAW_BORDER = 0x1,
    SSF_INDENT_BORDER = 0x2,
    SSF_OUTSTANDING_BORDER = 0x4,
    SSF_HFADING = 0x8,
    SSF_VFADING = 0x10,
    SSF_DARKENED_BACKGROUND = 0x20,
    SSF_LEFT_JUSTIFY_TEXT = 0x40,
    SSF_RIGHT_JUSTIFY_TEXT = 0x80,
    SSF_USE_TEXT_COLOUR_FOR_OUTLINE = 0x100,
    SSF_SHADOW_TEXT = 0x200,
    SSF_INSET_TEXT = 0x400,
    SSF_CHISELED_TEXT = 0x800,
    SSF_DISABLED = 0x1000,
    SSF_ICON_LEFT = 0x2000,
    SSF_ICON_RIGHT = 0x4000,
    SSF_ICON_TOP = 0x8000,
    SSF_ICON_BOTTOM = 0x10000,
    SSF_ICON_ATTACH_TO_TEXT = 0x20000,
    SSF_WRAP_TEXT = 0x40000,
    SSF_DONT_RESIZE_IMAGE = 0x80000,
    SSF_TOP_ALIGN_TEXT = 0x100000,
    SSF_BOTTOM_ALIGN_TEXT = 0x200000,
};

// Extended flags ("ssef_" keys).
enum WM_STYLE_EXTENDED_FLAG : uint32_t {
    SSEF_INVERT_VFADING_ON_PRESS = 0x1,
    SSEF_INDENT_WHEN_ACTIVE = 0x2,
    SSEF_LEFT_ARROW = 0x4,
    SSEF_RIGHT_ARROW = 0x8,
    SSEF_UP_ARROW = 0x10,
    SSEF_DOWN_ARROW = 0x20,
    SSEF_AUTO_DEPRESS = 0x40,
    SSEF_AUTO_ACTIVATE = 0x80,
    SSEF_DONT_MASK_CLICK = 0x100,
    SSEF_SB_HORIZONTAL = 0x200,
    SSEF_SB_WITH_BUTTONS = 0x400,
    SSEF_TE_PASSWORD = 0x800,
    SSEF_GRID_FIX_TOP_ROW = 0x1000,
    SSEF_GRID_TWO_TONE = 0x2000,
    SSEF_GRID_TYPE_LINES = 0x4000,
    SSEF_GRID_TYPE_CELLS = 0x8000,
    SSEF_GRID_SCROLL_BY_LINE = 0x10000,
    SSEF_GRID_NO_SCROLLBAR = 0x20000,
    SSEF_GRID_ONLY_DRAW_USED_LINES = 0x40000,
    SSEF_PB_ONLY_DRAW_BAR = 0x80000,
    SSEF_PB_VERTICAL = 0x100000,
    SSEF_PB_NO_SHADING = 0x200000,
    SSEF_PB_POSITION_TEXT_ON_BAR = 0x400000,
    SSEF_PB_DRAW_ALT_PERCENTAGE = 0x800000,
    SSEF_FM_HIDE_SCROLLING_ARROWS = 0x1000000,
    SSEF_GRID_DONT_SHORTEN_SCROLLBAR = 0x2000000,
};

constexpr int32_t WM_STYLE_PATH_SIZE = 2048;
constexpr int32_t WM_STYLE_IMAGE_SLOTS = 31;

class WM_STYLE_SET : public DATA_DEVICE_CLIENT {
public:
    WM_STYLE_SET();
    ~WM_STYLE_SET() override;
    WM_STYLE_SET(const WM_STYLE_SET&) = delete;
    WM_STYLE_SET& operator=(const WM_STYLE_SET&) = delete;

    void set_defaults();
    void set_image_filename(const char* text);
    void set_name(const char* text);
    const char* get_image_filename() const { return image_filename; }
    const char* get_name() const { return name; }
    void free_skin_images();
    // Loads the 31 state pictures from image_path and image_filename.
    void load_skin_images();
    void copy_from(const WM_STYLE_SET& source);
    // The skin picture of a slot (0 the plain one, 1 "_up", ...), or null.
    WM_IMAGE_SET* get_skin_image(int32_t slot) const;
    static const char* get_image_suffix(int32_t slot);

    int32_t get_text_draw_flags() const;
    int16_t get_line_height() const;
    int16_t get_horizontal_border_gaps() const;
    int16_t get_vertical_border_gaps() const;
    int16_t get_horizontal_gaps() const;
    int16_t get_vertical_gaps() const;
    // Gives each unset (-1) gap its value: the four border gaps `border`, the
    // top cell gap `cell_top` and the other cell gaps 0.
    void fill_unset_gaps(int16_t border, int16_t cell_top);
    // Width and height of a box that holds the text in the style.
    void get_text_box_size(const char* text, int32_t& box_width, int32_t& box_height) const;

    // The font, with unset values taken from the image's defaults.
    int32_t resolved_font_id(const IMAGE& image) const;
    int32_t resolved_font_width(const IMAGE& image) const;
    int32_t resolved_font_height(const IMAGE& image) const;

    // Fills the style from its style file (folder: where the file lies);
    // false at the first missing required key. Font names are looked up in
    // the skin.
    bool read_config(const FOLDER* folder, CONFIG_FILE& file, WM_PTM_APP_INFO* skin);
    // Writes every key of the style into the file.
    bool write_config(CONFIG_FILE& file, const FOLDER* folder, const WM_PTM_APP_INFO* skin) const;

    // The stored form (version 9 written; every older version read).
    bool serialize(class DATA_IO& io) override;
    bool get_from_data_device(DATA_DEVICE& device) override;
    bool put_to_data_device(DATA_DEVICE& device) override;

    char image_path[WM_STYLE_PATH_SIZE] = {};
    int32_t shading_type = 1;
    uint32_t fg_colour = 0xFFFFFFFFu;
    uint32_t bg_colour = 0xFF000000u;
    uint32_t fading_colour = WM_NO_COLOUR;
    uint32_t highlight_colour = WM_NO_COLOUR;
    uint32_t highlight_text_colour = WM_NO_COLOUR;
    uint32_t active_colour = WM_NO_COLOUR;
    uint32_t active_text_colour = WM_NO_COLOUR;
    uint32_t shading_colour = WM_NO_COLOUR;
    uint32_t mouse_over_colour = WM_NO_COLOUR;
    uint32_t mouse_over_text_colour = WM_NO_COLOUR;
    uint32_t flashing_colour = WM_NO_COLOUR;
    uint32_t flashing_text_colour = WM_NO_COLOUR;
    uint32_t disabled_colour = WM_NO_COLOUR;
    uint32_t disabled_text_colour = WM_NO_COLOUR;
    uint32_t underline_colour = WM_NO_COLOUR;
    uint8_t visible = 1;
    uint32_t drawing_flags = 5;
    uint32_t extended_flags = 0;
    uint8_t size_flags = 238;
    uint16_t shading_flags = 255;
    uint8_t font_id = 255;
    int16_t font_x_sz = -1;
    int16_t font_y_sz = -1;
    int16_t border_left_gap = -1;
    int16_t border_right_gap = -1;
    int16_t border_top_gap = -1;
    int16_t border_bottom_gap = -1;
    int16_t cell_left_gap = -1;
    int16_t cell_right_gap = -1;
    int16_t cell_top_gap = -1;
    int16_t cell_bottom_gap = -1;
    int16_t x_spacing = 1;
    int16_t y_spacing = 1;
    int16_t scrollbar_button_width = 15;
    int16_t scrollbar_slider_width = 10;
    int16_t grid_scrollbar_width = 15;
    int16_t grid_two_tone_value = 20;
    WM_IMAGE_SET* skin_images[WM_STYLE_IMAGE_SLOTS] = {};
    int32_t images_loaded = 0;
    // The version of the stored form being read or written.
    int32_t stored_version = 9;

private:
    char* image_filename = nullptr;
    char* name = nullptr;
};

int32_t get_style_text_width(const WM_STYLE_SET& style, const char* text, const IMAGE& default_image);
int32_t get_style_text_box_width(const WM_STYLE_SET& style, const char* text, int32_t height);
