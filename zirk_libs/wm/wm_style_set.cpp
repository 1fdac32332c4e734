// WM_STYLE_SET: defaults, deep copy, text sizes, skin pictures and the stored form.
#include "wm_style_set.h"

#include <cstring>
#include <initializer_list>
#include <new>

#include "wm_image_set.h"
#include "wm_parameter.h"
#include "zirk/data_io.h"
#include "zirk/folder.h"
#include "zirk/image.h"
#include "zirk/text_draw.h"
#include "zirk/zirk_string.h"

namespace {

constexpr int32_t STYLE_SET_VERSION = 9;

const char* const IMAGE_SUFFIXES[WM_STYLE_IMAGE_SLOTS] = {"",
                                                          "_up",
                                                          "_down",
                                                          "_disabled",
                                                          "_over",
                                                          "_active_up",
                                                          "_active_down",
                                                          "_active_disabled",
                                                          "_active_over",
                                                          "_highlighted",
                                                          "_alternate",
                                                          "_flashing",
                                                          "_dragging",
                                                          "_bg",
                                                          "_empty",
                                                          "_full",
                                                          "_bar",
                                                          "_bar_disabled",
                                                          "_bar_over",
                                                          "_slider_up",
                                                          "_slider_down",
                                                          "_slider_disabled",
                                                          "_slider_over",
                                                          "_less_up",
                                                          "_less_down",
                                                          "_less_disabled",
                                                          "_less_over",
                                                          "_more_up",
                                                          "_more_down",
                                                          "_more_disabled",
                                                          "_more_over"};

char* copy_or_null(const char* text) {
    if (text == nullptr || text[0] == '\0') return nullptr;
    const size_t length = std::strlen(text);
    char* copy = new (std::nothrow) char[length + 1];
    if (copy != nullptr) std::memcpy(copy, text, length + 1);
    return copy;
}

int16_t gap_or_border(int16_t gap, int32_t shading_type) {
    return gap == -1 ? static_cast<int16_t>(get_shading_border_width(shading_type)) : gap;
}

}  // namespace

WM_STYLE_SET::WM_STYLE_SET() { set_defaults(); }

WM_STYLE_SET::~WM_STYLE_SET() {
    delete[] image_filename;
    delete[] name;
    free_skin_images();
}

void WM_STYLE_SET::set_defaults() {
    std::memset(image_path, 0, sizeof image_path);
    shading_type = 1;
    fg_colour = 0xFFFFFFFFu;
    bg_colour = 0xFF000000u;
    fading_colour = highlight_colour = highlight_text_colour = active_colour = active_text_colour =
        WM_NO_COLOUR;
    shading_colour = mouse_over_colour = mouse_over_text_colour = flashing_colour = WM_NO_COLOUR;
    flashing_text_colour = disabled_colour = disabled_text_colour = underline_colour = WM_NO_COLOUR;
    visible = 1;
    drawing_flags = 5;
    extended_flags = 0;
    size_flags = 238;
    shading_flags = 255;
    font_id = 255;
    font_x_sz = font_y_sz = -1;
    border_left_gap = border_right_gap = border_top_gap = border_bottom_gap = -1;
    cell_left_gap = cell_right_gap = cell_top_gap = cell_bottom_gap = -1;
    x_spacing = y_spacing = 1;
    scrollbar_button_width = 15;
    scrollbar_slider_width = 10;
    grid_scrollbar_width = 15;
    grid_two_tone_value = 20;
    free_skin_images();
}

void WM_STYLE_SET::set_image_filename(const char* text) {
    delete[] image_filename;
    image_filename = copy_or_null(text);
}

void WM_STYLE_SET::set_name(const char* text) {
    delete[] name;
    name = copy_or_null(text);
}

void WM_STYLE_SET::free_skin_images() {
    for (WM_IMAGE_SET*& set : skin_images) {
        if (set != nullptr) set->release();
        delete set;
        set = nullptr;
    }
    images_loaded = 0;
}

const char* WM_STYLE_SET::get_image_suffix(int32_t slot) {
    return slot >= 0 && slot < WM_STYLE_IMAGE_SLOTS ? IMAGE_SUFFIXES[slot] : "";
}

WM_IMAGE_SET* WM_STYLE_SET::get_skin_image(int32_t slot) const {
    return slot >= 0 && slot < WM_STYLE_IMAGE_SLOTS ? skin_images[slot] : nullptr;
}

void WM_STYLE_SET::load_skin_images() {
    if (image_filename == nullptr) return;
    free_skin_images();
    for (int32_t slot = 0; slot < WM_STYLE_IMAGE_SLOTS; ++slot) {
        auto* set = new (std::nothrow) WM_IMAGE_SET();
        if (set == nullptr) break;
        const std::string base = std::string(image_filename) + IMAGE_SUFFIXES[slot];
        set->load(base.c_str(), image_path, wm_skin_image_load_flags);
        // "_alternate" is also found by its short name "_alt".
        if (!set->has_centre() && slot == 10)
            set->load((std::string(image_filename) + "_alt").c_str(), image_path, wm_skin_image_load_flags);
        if (set->has_centre()) {
            skin_images[slot] = set;
        } else {
            delete set;
        }
    }
    images_loaded = 1;
}

void WM_STYLE_SET::copy_from(const WM_STYLE_SET& source) {
    if (&source == this) return;
    std::memcpy(image_path, source.image_path, sizeof image_path);
    shading_type = source.shading_type;
    fg_colour = source.fg_colour;
    bg_colour = source.bg_colour;
    fading_colour = source.fading_colour;
    highlight_colour = source.highlight_colour;
    highlight_text_colour = source.highlight_text_colour;
    active_colour = source.active_colour;
    active_text_colour = source.active_text_colour;
    shading_colour = source.shading_colour;
    mouse_over_colour = source.mouse_over_colour;
    mouse_over_text_colour = source.mouse_over_text_colour;
    flashing_colour = source.flashing_colour;
    flashing_text_colour = source.flashing_text_colour;
    disabled_colour = source.disabled_colour;
    disabled_text_colour = source.disabled_text_colour;
    underline_colour = source.underline_colour;
    visible = source.visible;
    drawing_flags = source.drawing_flags;
    extended_flags = source.extended_flags;
    size_flags = source.size_flags;
    shading_flags = source.shading_flags;
    font_id = source.font_id;
    font_x_sz = source.font_x_sz;
    font_y_sz = source.font_y_sz;
    border_left_gap = source.border_left_gap;
    border_right_gap = source.border_right_gap;
    border_top_gap = source.border_top_gap;
    border_bottom_gap = source.border_bottom_gap;
    cell_left_gap = source.cell_left_gap;
    cell_right_gap = source.cell_right_gap;
    cell_top_gap = source.cell_top_gap;
    cell_bottom_gap = source.cell_bottom_gap;
    x_spacing = source.x_spacing;
    y_spacing = source.y_spacing;
    scrollbar_button_width = source.scrollbar_button_width;
    scrollbar_slider_width = source.scrollbar_slider_width;
    grid_scrollbar_width = source.grid_scrollbar_width;
    grid_two_tone_value = source.grid_two_tone_value;
    set_image_filename(source.image_filename);
    set_name(source.name);
    free_skin_images();
    for (int32_t slot = 0; slot < WM_STYLE_IMAGE_SLOTS; ++slot) {
        if (source.skin_images[slot] == nullptr) continue;
        skin_images[slot] = new WM_IMAGE_SET();
        skin_images[slot]->share_from(*source.skin_images[slot]);
    }
    images_loaded = source.images_loaded;
}

// --- Text sizes ------------------------------------------------------------------------

int32_t WM_STYLE_SET::resolved_font_id(const IMAGE& image) const {
    return font_id == 255 ? image.get_default_font_id() : font_id;
}
int32_t WM_STYLE_SET::resolved_font_width(const IMAGE& image) const {
    return font_x_sz == -1 ? image.get_default_font_width() : font_x_sz;
}
int32_t WM_STYLE_SET::resolved_font_height(const IMAGE& image) const {
    return font_y_sz == -1 ? image.get_default_font_height() : font_y_sz;
}

int32_t WM_STYLE_SET::get_text_draw_flags() const {
    int32_t flags = 0;
    if ((drawing_flags & SSF_LEFT_JUSTIFY_TEXT) != 0) flags |= TEXT_ALIGN_LEFT;
    if ((drawing_flags & SSF_RIGHT_JUSTIFY_TEXT) != 0) flags |= TEXT_ALIGN_RIGHT;
    if ((drawing_flags & SSF_TOP_ALIGN_TEXT) != 0) flags |= TEXT_ALIGN_TOP;
    if ((drawing_flags & SSF_BOTTOM_ALIGN_TEXT) != 0) flags |= TEXT_ALIGN_BOTTOM;
    if ((drawing_flags & SSF_SHADOW_TEXT) != 0) flags |= TEXT_STYLE_SHADOW;
    if ((drawing_flags & SSF_INSET_TEXT) != 0) flags |= TEXT_STYLE_CONTRAST_EDGE;
    if ((drawing_flags & SSF_CHISELED_TEXT) != 0) flags |= TEXT_STYLE_ENGRAVED;
    return flags;
}

int16_t WM_STYLE_SET::get_line_height() const {
    const int32_t height = gap_or_border(border_top_gap, shading_type) +
                           gap_or_border(border_bottom_gap, shading_type) +
                           resolved_font_height(screen_image);
    return static_cast<int16_t>(height);
}

void WM_STYLE_SET::fill_unset_gaps(int16_t border, int16_t cell_top) {
    for (int16_t* gap : {&border_left_gap, &border_right_gap, &border_top_gap, &border_bottom_gap})
        if (*gap == -1) *gap = border;
    if (cell_top_gap == -1) cell_top_gap = cell_top;
    for (int16_t* gap : {&cell_left_gap, &cell_right_gap, &cell_bottom_gap})
        if (*gap == -1) *gap = 0;
}

int16_t WM_STYLE_SET::get_horizontal_border_gaps() const {
    const int32_t unset =
        (drawing_flags & SSF_DRAW_BORDER) != 0 ? get_shading_border_width(shading_type) + 1 : 1;
    return static_cast<int16_t>((border_left_gap == -1 ? unset : border_left_gap) +
                                (border_right_gap == -1 ? unset : border_right_gap));
}

int16_t WM_STYLE_SET::get_vertical_border_gaps() const {
    const int32_t unset =
        (drawing_flags & SSF_DRAW_BORDER) != 0 ? get_shading_border_width(shading_type) + 1 : 1;
    return static_cast<int16_t>((border_top_gap == -1 ? unset : border_top_gap) +
                                (border_bottom_gap == -1 ? unset : border_bottom_gap));
}

int16_t WM_STYLE_SET::get_horizontal_gaps() const {
    const int32_t font_width = resolved_font_width(wm_target());
    if (border_left_gap == -1 && border_right_gap == -1) return static_cast<int16_t>(font_width);
    if (border_left_gap == -1) return static_cast<int16_t>(font_width / 2 + border_right_gap);
    if (border_right_gap == -1) return static_cast<int16_t>(font_width / 2 + border_left_gap);
    return static_cast<int16_t>(border_left_gap + border_right_gap);
}

int16_t WM_STYLE_SET::get_vertical_gaps() const {
    const int32_t border = get_shading_border_width(shading_type);
    if (border_top_gap == -1 && border_bottom_gap == -1) return static_cast<int16_t>(2 * border);
    if (border_top_gap == -1) return static_cast<int16_t>(border + border_bottom_gap);
    if (border_bottom_gap == -1) return static_cast<int16_t>(border + border_top_gap);
    return static_cast<int16_t>(border_top_gap + border_bottom_gap);
}

void WM_STYLE_SET::get_text_box_size(const char* text, int32_t& box_width, int32_t& box_height) const {
    box_width = get_horizontal_gaps() + get_style_text_width(*this, text, wm_target()) + 1;
    box_height = get_vertical_gaps() + resolved_font_height(wm_target()) + 1;
}

int32_t get_style_text_width(const WM_STYLE_SET& style, const char* text, const IMAGE& default_image) {
    if (text == nullptr) return 0;
    return get_text_width(default_image, false, style.resolved_font_id(default_image),
                          style.resolved_font_width(default_image), style.resolved_font_height(default_image),
                          text);
}

int32_t get_style_text_box_width(const WM_STYLE_SET& style, const char* text, int32_t) {
    return get_style_text_width(style, text, screen_image) +
           gap_or_border(style.border_left_gap, style.shading_type) +
           gap_or_border(style.border_right_gap, style.shading_type);
}

// --- The stored form -------------------------------------------------------------------

bool WM_STYLE_SET::serialize(DATA_IO& io) {
    int32_t version = io.writing() ? STYLE_SET_VERSION : 0;
    if (!io(version)) return false;
    stored_version = version;
    char* file_text = io.writing() ? image_filename : nullptr;
    char* name_text = io.writing() ? name : nullptr;
    if (io.writing()) {
        write_stored_text(io, file_text);
        write_stored_text(io, name_text);
    } else {
        delete[] image_filename;
        delete[] name;
        image_filename = nullptr;
        name = nullptr;
        if (!read_stored_text(io, image_filename) || !read_stored_text(io, name)) return false;
    }
    if (version < 6) {
        // Older sets keep the image folder as a folder record.
        FOLDER folder;
        if (!io(folder)) return false;
        if (io.reading()) {
            ZIRK_STRING path;
            folder.get_alias_path(path);
            std::memset(image_path, 0, sizeof image_path);
            std::strncpy(image_path, path.c_str(), sizeof image_path - 1);
        }
    } else {
        // The path text zero-filled behind its end, so nothing of memory is written.
        if (io.writing()) {
            const size_t length = strnlen(image_path, sizeof image_path - 1);
            std::memset(image_path + length, 0, sizeof image_path - length);
        }
        if (!io.io_bytes(image_path, WM_STYLE_PATH_SIZE)) return false;
        image_path[WM_STYLE_PATH_SIZE - 1] = '\0';
    }
    io(shading_type);
    io(fg_colour);
    io(bg_colour);
    io(fading_colour);
    io(highlight_colour);
    io(highlight_text_colour);
    io(active_colour);
    if (version >= 5) {
        io(active_text_colour);
    } else {
        active_text_colour = WM_NO_COLOUR;
    }
    io(shading_colour);
    if (version >= 2) {
        io(mouse_over_colour);
        io(mouse_over_text_colour);
    } else {
        mouse_over_colour = mouse_over_text_colour = WM_NO_COLOUR;
    }
    if (version >= 4)
        io(flashing_colour);
    else
        flashing_colour = WM_NO_COLOUR;
    if (version >= 3)
        io(flashing_text_colour);
    else
        flashing_text_colour = WM_NO_COLOUR;
    if (version >= 9) {
        io(disabled_colour);
        io(disabled_text_colour);
    } else {
        disabled_colour = disabled_text_colour = WM_NO_COLOUR;
    }
    if (version >= 8)
        io(underline_colour);
    else
        underline_colour = WM_NO_COLOUR;
    io(visible);
    io(drawing_flags);
    io(extended_flags);
    if (version >= 7)
        io(size_flags);
    else
        size_flags = 238;
    io(shading_flags);
    io(font_id);
    int16_t* shorts[16] = {&font_x_sz,
                           &font_y_sz,
                           &border_left_gap,
                           &border_right_gap,
                           &border_top_gap,
                           &border_bottom_gap,
                           &cell_left_gap,
                           &cell_right_gap,
                           &cell_top_gap,
                           &cell_bottom_gap,
                           &x_spacing,
                           &y_spacing,
                           &scrollbar_button_width,
                           &scrollbar_slider_width,
                           &grid_scrollbar_width,
                           &grid_two_tone_value};
    for (int16_t* value : shorts) io(*value);
    if (!io.ok()) return false;
    if (io.reading()) load_skin_images();
    return true;
}

bool WM_STYLE_SET::get_from_data_device(DATA_DEVICE& device) {
    DATA_IO io(device, DATA_IO::READING, STYLE_SET_VERSION);
    return serialize(io);
}

bool WM_STYLE_SET::put_to_data_device(DATA_DEVICE& device) {
    DATA_IO io(device, DATA_IO::WRITING, STYLE_SET_VERSION);
    return serialize(io);
}
