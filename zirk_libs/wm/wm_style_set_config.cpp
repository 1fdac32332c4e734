// Style files: reading a style set from its ".ss" file and writing it back.
#include <cstdio>
#include <cstring>

#include "wm_skin.h"
#include "wm_style_set.h"
#include "zirk/colour.h"
#include "zirk/config_file.h"
#include "zirk/zirk_string.h"

namespace {

struct FLAG_KEY {
    const char* key;
    uint32_t bit;
};

// The drawing flags in the order the reader takes them.
const FLAG_KEY DRAWING_KEYS[] = {
    {"ssf_draw_border", SSF_DRAW_BORDER},
    {"ssf_indent_border", SSF_INDENT_BORDER},
    {"ssf_outstanding_border", SSF_OUTSTANDING_BORDER},
    {"ssf_hfading", SSF_HFADING},
    {"ssf_vfading", SSF_VFADING},
    {"ssf_darkened_background", SSF_DARKENED_BACKGROUND},
    {"ssf_left_justify_text", SSF_LEFT_JUSTIFY_TEXT},
    {"ssf_right_justify_text", SSF_RIGHT_JUSTIFY_TEXT},
    {"ssf_top_align_text", SSF_TOP_ALIGN_TEXT},
    {"ssf_bottom_align_text", SSF_BOTTOM_ALIGN_TEXT},
    {"ssf_use_text_colour_for_outline", SSF_USE_TEXT_COLOUR_FOR_OUTLINE},
    {"ssf_shadow_text", SSF_SHADOW_TEXT},
    {"ssf_inset_text", SSF_INSET_TEXT},
    {"ssf_chiseled_text", SSF_CHISELED_TEXT},
    {"ssf_disabled", SSF_DISABLED},
    {"ssf_icon_left", SSF_ICON_LEFT},
    {"ssf_icon_right", SSF_ICON_RIGHT},
    {"ssf_icon_top", SSF_ICON_TOP},
    {"ssf_icon_bottom", SSF_ICON_BOTTOM},
    {"ssf_icon_attach_to_text", SSF_ICON_ATTACH_TO_TEXT},
    {"ssf_wrap_text", SSF_WRAP_TEXT},
    {"ssf_dont_resize_image", SSF_DONT_RESIZE_IMAGE},
};

// The extended flags in bit order; the older "ssf_" names where one exists.
struct EXTENDED_KEY {
    const char* key;
    const char* older_key;
    uint32_t bit;
};
const EXTENDED_KEY EXTENDED_KEYS[] = {
    {"ssef_invert_vfading_on_press", "ssf_invert_vfading_on_press", SSEF_INVERT_VFADING_ON_PRESS},
    {"ssef_indent_when_active", "ssf_indent_when_active", SSEF_INDENT_WHEN_ACTIVE},
    {"ssef_left_arrow", "ssf_left_arrow", SSEF_LEFT_ARROW},
    {"ssef_right_arrow", "ssf_right_arrow", SSEF_RIGHT_ARROW},
    {"ssef_up_arrow", "ssf_up_arrow", SSEF_UP_ARROW},
    {"ssef_down_arrow", "ssf_down_arrow", SSEF_DOWN_ARROW},
    {"ssef_auto_depress", "ssf_auto_depress", SSEF_AUTO_DEPRESS},
    {"ssef_auto_actiavte", "ssf_auto_actiavte", SSEF_AUTO_ACTIVATE},
    {"ssef_dont_mask_click", nullptr, SSEF_DONT_MASK_CLICK},
    {"ssef_sb_horizontal", "ssf_sb_horizontal", SSEF_SB_HORIZONTAL},
    {"ssef_sb_with_buttons", "ssf_sb_with_buttons", SSEF_SB_WITH_BUTTONS},
    {"ssef_te_password", "ssf_te_password", SSEF_TE_PASSWORD},
    {"ssef_grid_fix_top_row", "ssf_grid_fix_top_row", SSEF_GRID_FIX_TOP_ROW},
    {"ssef_grid_two_tone", "ssf_grid_two_tone", SSEF_GRID_TWO_TONE},
    {"ssef_grid_type_lines", "ssf_grid_type_lines", SSEF_GRID_TYPE_LINES},
    {"ssef_grid_type_cells", "ssf_grid_type_cells", SSEF_GRID_TYPE_CELLS},
    {"ssef_grid_scroll_by_line", nullptr, SSEF_GRID_SCROLL_BY_LINE},
    {"ssef_grid_no_scrollbar", nullptr, SSEF_GRID_NO_SCROLLBAR},
    {"ssef_grid_only_draw_used_lines", nullptr, SSEF_GRID_ONLY_DRAW_USED_LINES},
    {"ssef_pb_only_draw_bar", nullptr, SSEF_PB_ONLY_DRAW_BAR},
    {"ssef_pb_vertical", nullptr, SSEF_PB_VERTICAL},
    {"ssef_pb_no_shading", nullptr, SSEF_PB_NO_SHADING},
    {"ssef_pb_position_text_on_bar", nullptr, SSEF_PB_POSITION_TEXT_ON_BAR},
    {"ssef_pb_draw_alt_percentage", nullptr, SSEF_PB_DRAW_ALT_PERCENTAGE},
    {"ssef_fm_hide_scrolling_arrows", nullptr, SSEF_FM_HIDE_SCROLLING_ARROWS},
    {"ssef_grid_dont_shorten_scrollbar", nullptr, SSEF_GRID_DONT_SHORTEN_SCROLLBAR},
};

const char* const SIZE_KEYS[8] = {
    "sssf_retain_width",  "sssf_retain_left_border", "sssf_retain_right_border",  "sssf_retain_x_font_size",
    "sssf_retain_height", "sssf_retain_top_border",  "sssf_retain_bottom_border", "sssf_retain_y_font_size"};

const char* const INTEGER_KEYS[14] = {"border_left_gap",
                                      "border_right_gap",
                                      "border_top_gap",
                                      "border_bottom_gap",
                                      "cell_left_gap",
                                      "cell_right_gap",
                                      "cell_top_gap",
                                      "cell_bottom_gap",
                                      "x_spacing",
                                      "y_spacing",
                                      "scrollbar_button_width",
                                      "scrollbar_slider_width",
                                      "grid_scrollbar_width",
                                      "grid_two_tone_value"};

int16_t* integer_fields(WM_STYLE_SET& style, int32_t index) {
    int16_t* fields[14] = {&style.border_left_gap,
                           &style.border_right_gap,
                           &style.border_top_gap,
                           &style.border_bottom_gap,
                           &style.cell_left_gap,
                           &style.cell_right_gap,
                           &style.cell_top_gap,
                           &style.cell_bottom_gap,
                           &style.x_spacing,
                           &style.y_spacing,
                           &style.scrollbar_button_width,
                           &style.scrollbar_slider_width,
                           &style.grid_scrollbar_width,
                           &style.grid_two_tone_value};
    return fields[index];
}

struct COLOUR_KEY {
    const char* key;
    bool required;
    uint32_t WM_STYLE_SET::*field;
};
const COLOUR_KEY COLOUR_KEYS[14] = {
    {"fg_colour", true, &WM_STYLE_SET::fg_colour},
    {"bg_colour", true, &WM_STYLE_SET::bg_colour},
    {"fading_colour", true, &WM_STYLE_SET::fading_colour},
    {"highlight_colour", true, &WM_STYLE_SET::highlight_colour},
    {"highlight_text_colour", true, &WM_STYLE_SET::highlight_text_colour},
    {"active_colour", true, &WM_STYLE_SET::active_colour},
    {"active_text_colour", false, &WM_STYLE_SET::active_text_colour},
    {"mouse_over_colour", false, &WM_STYLE_SET::mouse_over_colour},
    {"mouse_over_text_colour", false, &WM_STYLE_SET::mouse_over_text_colour},
    {"flashing_colour", false, &WM_STYLE_SET::flashing_colour},
    {"flashing_text_colour", false, &WM_STYLE_SET::flashing_text_colour},
    {"disabled_colour", false, &WM_STYLE_SET::disabled_colour},
    {"disabled_text_colour", false, &WM_STYLE_SET::disabled_text_colour},
    {"underline_colour", false, &WM_STYLE_SET::underline_colour},
};

class STYLE_FILE {
public:
    STYLE_FILE(const FOLDER* folder, CONFIG_FILE& file) : folder_(folder), file_(file) {}
    bool get(const char* key, char* value) {
        value[0] = '\0';
        return folder_ != nullptr ? file_.get_value(*folder_, key, value) : file_.get_value(key, value);
    }
    bool get_int(const char* key, int32_t& number) {
        char value[CONFIG_VALUE_SIZE];
        if (!get(key, value)) return false;
        int scanned = 0;
        if (std::sscanf(value, "%d", &scanned) == 1) number = scanned;
        return true;
    }
    bool set(const char* key, const char* value) {
        return folder_ != nullptr ? file_.set_value(*folder_, key, value) : file_.set_value(key, value);
    }
    bool set_int(const char* key, int64_t number) {
        char value[32];
        std::snprintf(value, sizeof value, "%lld", static_cast<long long>(number));
        return set(key, value);
    }

private:
    const FOLDER* folder_;
    CONFIG_FILE& file_;
};

void set_bit(uint32_t& flags, uint32_t bit, bool on) { flags = on ? (flags | bit) : (flags & ~bit); }

}  // namespace

bool WM_STYLE_SET::read_config(const FOLDER* folder, CONFIG_FILE& file, WM_PTM_APP_INFO* skin) {
    STYLE_FILE style_file(folder, file);
    char value[CONFIG_VALUE_SIZE];
    drawing_flags = 0;
    extended_flags = 0;
    size_flags = 238;

    if (style_file.get("name", value)) set_name(value);
    if (!style_file.get("image_filename", value)) return false;
    set_image_filename(value);
    if (!style_file.get("image_path", value)) return false;
    std::memset(image_path, 0, sizeof image_path);
    if (std::strncmp(value, "$HERE", 5) == 0) {
        if (folder != nullptr) {
            FOLDER resolved;
            resolved.set_path(value, false, folder);
            ZIRK_STRING path;
            resolved.get_alias_path(path);
            std::strncpy(image_path, path.c_str(), sizeof image_path - 1);
        } else {
            // Without the file's folder "$HERE" means the application's configuration folder.
            std::strncpy(image_path, "$APPDATA/config", sizeof image_path - 1);
        }
    } else {
        std::strncpy(image_path, value, sizeof image_path - 1);
    }
    load_skin_images();

    int32_t number = 0;
    if (!style_file.get_int("shading_type", number)) return false;
    shading_type = number;
    for (const COLOUR_KEY& colour : COLOUR_KEYS) {
        if (style_file.get(colour.key, value)) {
            uint32_t parsed = WM_NO_COLOUR;
            parse_colour(value, parsed);
            this->*colour.field = parsed;
        } else if (colour.required) {
            return false;
        } else {
            this->*colour.field = WM_NO_COLOUR;
        }
    }
    number = visible;
    if (!style_file.get_int("visible", number)) return false;
    visible = static_cast<uint8_t>(number);
    number = shading_flags;
    if (!style_file.get_int("shading_flags", number)) return false;
    shading_flags = static_cast<uint16_t>(number);
    number = 0;
    if (style_file.get_int("drawing_flags", number)) {
        drawing_flags = static_cast<uint32_t>(number);
        extended_flags = drawing_flags >> 16;
        drawing_flags &= 0xFFFFu;
    }
    number = font_id;
    if (!style_file.get_int("font_id", number)) return false;
    font_id = static_cast<uint8_t>(number);
    number = font_x_sz;
    if (!style_file.get_int("font_x_sz", number)) return false;
    font_x_sz = static_cast<int16_t>(number);
    number = font_y_sz;
    if (!style_file.get_int("font_y_sz", number)) return false;
    font_y_sz = static_cast<int16_t>(number);
    if (style_file.get("font_name", value) && value[0] != '\0') {
        const int32_t id = skin != nullptr ? skin->font_id_by_name(value) : -1;
        font_id = id < 0 ? 255 : static_cast<uint8_t>(id);
    }
    for (int32_t i = 0; i < 14; ++i) {
        int16_t* field = integer_fields(*this, i);
        number = *field;
        if (!style_file.get_int(INTEGER_KEYS[i], number)) return false;
        *field = static_cast<int16_t>(number);
    }
    auto read_flag = [&style_file](const char* key, uint32_t& flags, uint32_t bit) {
        int32_t flag = 0;
        if (key != nullptr && style_file.get_int(key, flag)) set_bit(flags, bit, (flag & 0xFF) != 0);
    };
    for (const FLAG_KEY& key : DRAWING_KEYS) read_flag(key.key, drawing_flags, key.bit);
    for (const EXTENDED_KEY& key : EXTENDED_KEYS) read_flag(key.older_key, extended_flags, key.bit);
    for (const EXTENDED_KEY& key : EXTENDED_KEYS) read_flag(key.key, extended_flags, key.bit);
    uint32_t sizes = size_flags;
    for (int32_t i = 0; i < 8; ++i) read_flag(SIZE_KEYS[i], sizes, 1u << i);
    size_flags = static_cast<uint8_t>(sizes);
    return true;
}

bool WM_STYLE_SET::write_config(CONFIG_FILE& file, const FOLDER* folder, const WM_PTM_APP_INFO* skin) const {
    STYLE_FILE style_file(folder, file);
    if (!style_file.set("name", name != nullptr ? name : "")) return false;
    if (!style_file.set("image_filename", image_filename != nullptr ? image_filename : "")) return false;
    std::string path = image_path;
    if (folder != nullptr && !path.empty()) {
        FOLDER images;
        if (is_known_folder_path(image_path) && images.set_path(image_path)) {
            ZIRK_STRING relative;
            images.get_relative_path(folder, relative);
            path = relative.c_str();
        }
    }
    if (!style_file.set("image_path", path.c_str())) return false;
    if (!style_file.set_int("shading_type", shading_type)) return false;
    for (const COLOUR_KEY& colour : COLOUR_KEYS) {
        char text[16];
        std::snprintf(text, sizeof text, "#%08X", this->*colour.field);
        if (!style_file.set(colour.key, text)) return false;
    }
    if (!style_file.set_int("visible", visible != 0 ? 1 : 0)) return false;
    if (!style_file.set_int("shading_flags", shading_flags)) return false;
    if (!style_file.set_int("font_id", static_cast<int8_t>(font_id))) return false;
    if (!style_file.set_int("font_x_sz", font_x_sz)) return false;
    if (!style_file.set_int("font_y_sz", font_y_sz)) return false;
    const char* font_name = skin != nullptr ? skin->font_name_by_id(font_id) : nullptr;
    if (!style_file.set("font_name", font_name != nullptr ? font_name : "")) return false;
    for (int32_t i = 0; i < 14; ++i) {
        if (!style_file.set_int(INTEGER_KEYS[i], *integer_fields(const_cast<WM_STYLE_SET&>(*this), i)))
            return false;
    }
    for (const FLAG_KEY& key : DRAWING_KEYS) {
        if (!style_file.set_int(key.key, (drawing_flags & key.bit) != 0 ? 1 : 0)) return false;
    }
    for (const EXTENDED_KEY& key : EXTENDED_KEYS) {
        if (key.bit == SSEF_GRID_DONT_SHORTEN_SCROLLBAR) continue;
        if (!style_file.set_int(key.key, (extended_flags & key.bit) != 0 ? 1 : 0)) return false;
        if (key.bit == SSEF_GRID_ONLY_DRAW_USED_LINES &&
            !style_file.set_int("ssef_grid_dont_shorten_scrollbar",
                                (extended_flags & SSEF_GRID_DONT_SHORTEN_SCROLLBAR) != 0 ? 1 : 0))
            return false;
    }
    for (int32_t i = 0; i < 8; ++i) {
        if (!style_file.set_int(SIZE_KEYS[i], (size_flags & (1u << i)) != 0 ? 1 : 0)) return false;
    }
    return true;
}
