// The debug streams window: the stream list, the twelve flag boxes and their call-back.
#include "wm_debug_dialog.h"

#include "wm_button.h"
#include "wm_grid.h"
#include "wm_script.h"
#include "zirk/debug_stream.h"
#include "zirk/input_keys.h"
#include "zirk/input_state.h"
#include "zirk/text_draw.h"

namespace {

struct FLAG_BOX {
    int32_t column;
    int32_t row;
    const char* label;
    uint16_t bit;
};

const FLAG_BOX FLAG_BOXES[12] = {
    {0, 0, "Write to console", 0x1},       {0, 1, "Write to popup", 0x2},
    {0, 2, "Write to file", 0x4},          {0, 3, "Truncate file on first write", 0x8},
    {0, 4, "Keep file open", 0x10},        {0, 5, "Write file header", 0x20},
    {1, 0, "Write stream name", 0x40},     {1, 1, "Write code location", 0x80},
    {1, 2, "Trigger a breakpoint", 0x100}, {1, 3, "Rolling backup for files", 0x200},
    {1, 4, "Write timestamp", 0x800},      {1, 5, "Save config on close", 0x400},
};

constexpr intptr_t CLOSE = 1;
constexpr intptr_t STREAM_ROW = 2;
constexpr intptr_t FLAG = 3;

}  // namespace

WM_DEBUG_TOOLS_DIALOG::WM_DEBUG_TOOLS_DIALOG()
    : WM_DIALOG(nullptr, -1, -1, 500, 400, "Debug Streams", nullptr, nullptr, nullptr) {
    WM_STYLE_SET list_style;
    list_style.copy_from(client_style);
    list_style.drawing_flags |= SSF_DRAW_BORDER | SSF_INDENT_BORDER;
    list_style.shading_flags &= static_cast<uint16_t>(~0x00F0u);
    list_style.shading_type = 4;
    WM_STYLE_SET scroll_style;
    scroll_style.copy_from(client_style);
    WM_STYLE_SET box_style;
    box_style.copy_from(client_style);
    selected_stream = -1;
    const auto self = reinterpret_cast<intptr_t>(this);
    WM_MANAGER* client = get_client_area();
    const int32_t client_width = client->get_width();
    const int32_t client_height = client->get_height();

    close_button =
        new WM_BUTTON(client_style, CLOSE, handle_callback, 0, 0, -1, -1, "Close", "", 0, WM_BUTTON_CLICK);
    close_button->right_click_user_data = self;
    const int32_t bw = close_button->width;
    const int32_t bh = close_button->height;
    close_button->move_to(client->x + (client_width - bw) / 2, client->y + client_height - 3 * bh / 2);
    close_button->accepts_focus = 1;
    add_child(close_button, false);

    const IMAGE& target = wm_target();
    auto* heading = new WM_SCRIPT("Debug Streams Found:", 0, 0, -1, -1, target.get_default_font_id(),
                                  target.get_default_font_width(), target.get_default_font_height(),
                                  background_style.fg_colour, WM_NO_COLOUR, true, 0);
    heading->gap_left = heading->gap_right = heading->gap_top = heading->gap_bottom = 0;
    heading->resize(
        get_text_width(target, false, target.get_default_font_id(), target.get_default_font_width(),
                       target.get_default_font_height(), "Debug Streams Found:"),
        get_text_line_height(target, target.get_default_font_id(), target.get_default_font_width(),
                             target.get_default_font_height()));
    add_child(heading, true);
    const int32_t lh = heading->height;
    normal_text_colour = list_style.fg_colour;
    selected_text_colour = list_style.highlight_text_colour;
    stream_list = new WM_GRID(list_style, 0, lh + bh / 2, client_width - 1, 5 * client_height / 12, 1,
                              nullptr, 5, scroll_style);
    add_child(stream_list, true);
    int32_t row_height = bh;
    const int32_t count = get_debug_stream_count();
    for (int32_t i = 0; i < count; ++i) {
        DEBUG_STREAM* stream = get_debug_stream(i);
        streams.push_back(stream);
        WM_SCREEN_OBJECT* row = stream_list->add_colour_button(
            0, i, stream != nullptr ? stream->get_name() : "", WM_NO_COLOUR, normal_text_colour,
            handle_callback, STREAM_ROW, i, WM_BUTTON_CLICK);
        if (row != nullptr) {
            row->right_click_user_data = self;
            row_height = row->height;
        }
    }
    options_grid = new WM_GRID(list_style, 0, 5 * client_height / 12 + bh / 2, client_width - 1,
                               client_height - 2 * row_height, 2, nullptr, 6, scroll_style);
    add_child(options_grid, true);
    options_grid->hide(false, false);
    for (const FLAG_BOX& box : FLAG_BOXES) {
        auto* check = new WM_CHECK_BOX(box_style, FLAG, handle_callback, 0, 0, box.label, box.bit);
        check->right_click_user_data = self;
        if (options_grid->set_cell(box.column, box.row, check) == nullptr) delete check;
    }
}

DEBUG_STREAM* WM_DEBUG_TOOLS_DIALOG::live_stream(int32_t row) const {
    if (row < 0 || row >= static_cast<int32_t>(streams.size())) return nullptr;
    DEBUG_STREAM* stream = streams[static_cast<size_t>(row)];
    for (int32_t i = 0; i < get_debug_stream_count(); ++i) {
        if (get_debug_stream(i) == stream) return stream;
    }
    return nullptr;
}

void WM_DEBUG_TOOLS_DIALOG::show_flags(uint16_t flags) {
    for (const FLAG_BOX& box : FLAG_BOXES) {
        WM_SCREEN_OBJECT* cell = options_grid->get_cell(box.row, box.column);
        if (cell == nullptr || (cell->class_bits & WM_CLASS_CHECK_BOX) == 0) continue;
        static_cast<WM_CHECK_BOX*>(cell)->set_checked((flags & box.bit) != 0);
    }
}

int32_t WM_DEBUG_TOOLS_DIALOG::monitor() {
    if (input_state.last_key == VK_ESCAPE && close_button != nullptr) {
        input_state.last_key = -1;
        return close_button->fire_callback();
    }
    return WM_DIALOG::monitor();
}

int32_t WM_DEBUG_TOOLS_DIALOG::handle_callback(WM_SCREEN_OBJECT* object, intptr_t user, intptr_t value) {
    auto* window = reinterpret_cast<WM_DEBUG_TOOLS_DIALOG*>(object->right_click_user_data);
    if (window == nullptr) return 0;
    if (user == CLOSE) {
        window->close(true);
        return 0;
    }
    if (user == STREAM_ROW) {
        if (window->selected_stream >= 0) {
            window->stream_list->set_row_highlighted(window->selected_stream, false);
            WM_SCREEN_OBJECT* cell = window->stream_list->get_cell(window->selected_stream, 0);
            if (cell != nullptr && (cell->class_bits & WM_CLASS_BUTTON) != 0)
                static_cast<WM_BUTTON*>(cell)->set_text_colour(window->normal_text_colour);
        }
        uint16_t flags = 0;
        if (value == window->selected_stream) {
            window->selected_stream = -1;
            window->options_grid->hide(false, false);
        } else {
            DEBUG_STREAM* stream = window->live_stream(static_cast<int32_t>(value));
            if (stream == nullptr) return 0;  // the stream has gone
            window->stream_list->set_row_highlighted(static_cast<int32_t>(value), true);
            WM_SCREEN_OBJECT* cell = window->stream_list->get_cell(static_cast<int32_t>(value), 0);
            if (cell != nullptr && (cell->class_bits & WM_CLASS_BUTTON) != 0)
                static_cast<WM_BUTTON*>(cell)->set_text_colour(window->selected_text_colour);
            window->selected_stream = static_cast<int16_t>(value);
            flags = stream->get_flags();
            if (window->options_grid->visible == 0) window->options_grid->show();
        }
        window->show_flags(flags);
        return 0;
    }
    if (user == FLAG) {
        if (window->selected_stream < 0) return 0;
        DEBUG_STREAM* stream = window->live_stream(window->selected_stream);
        if (stream == nullptr) return 0;
        const uint16_t flags = static_cast<uint16_t>(stream->get_flags() ^ static_cast<uint16_t>(value));
        stream->set_flags(flags);
        window->show_flags(stream->get_flags());
    }
    return 0;
}
