// Push buttons and check boxes: construction, per-frame input, tooltips, dragging and drawing.
#include "wm_button.h"

#include <algorithm>

#include "wm_script.h"
#include "wm_shading.h"
#include "wm_style_set.h"
#include "wm_system.h"
#include "zirk/engine_messages.h"
#include "zirk/input_key_queue.h"
#include "zirk/input_keys.h"
#include "zirk/input_state.h"
#include "zirk/main_window.h"
#include "zirk/platform_clock.h"
#include "zirk/text_draw.h"
#include "zirk/window_cursor.h"

namespace {
// The text of an unskinned tick box, unticked and ticked.
const char* const TICK_MARKS[2] = {" ", "X"};

// Indexed by the WM_STATE_ numbers, as is the slot table below, so both must keep their order.
// load_state_images puts the suffix behind the base name: "ok" gives "ok_up", "ok_down" and so on.
const char* const STATE_SUFFIXES[WM_STATE_COUNT] = {
    "_up",          "_down",        "_disabled", "_over",    "_active_up", "_active_down", "_active_disabled",
    "_active_over", "_highlighted", "_flashing", "_dragging"};
// The style's picture slot of each state.
const int32_t STATE_STYLE_SLOTS[WM_STATE_COUNT] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 12};

uint32_t draw_flags_from_style(const WM_STYLE_SET& style) {
    const uint32_t d = style.drawing_flags;
    const uint32_t e = style.extended_flags;
    uint32_t flags = 0;
    if ((d & SSF_LEFT_JUSTIFY_TEXT) != 0) flags |= WM_BUTTON_LEFT;
    if ((d & SSF_RIGHT_JUSTIFY_TEXT) != 0) flags |= WM_BUTTON_RIGHT;
    if ((d & SSF_TOP_ALIGN_TEXT) != 0) flags |= WM_BUTTON_TOP;
    if ((d & SSF_BOTTOM_ALIGN_TEXT) != 0) flags |= WM_BUTTON_BOTTOM;
    if ((e & SSEF_LEFT_ARROW) != 0) flags |= WM_BUTTON_ARROW_LEFT;
    if ((e & SSEF_RIGHT_ARROW) != 0) flags |= WM_BUTTON_ARROW_RIGHT;
    if ((e & SSEF_UP_ARROW) != 0) flags |= WM_BUTTON_ARROW_UP;
    if ((e & SSEF_DOWN_ARROW) != 0) flags |= WM_BUTTON_ARROW_DOWN;
    if ((d & SSF_DARKENED_BACKGROUND) != 0) flags |= WM_BUTTON_DARKENED;
    // Set when the style draws a border and also names its direction. draw() then leaves
    // WM_SHADE_INVERTED alone instead of switching it with the pressed state.
    if ((d & SSF_DRAW_BORDER) != 0 && (d & (SSF_INDENT_BORDER | SSF_OUTSTANDING_BORDER)) != 0)
        flags |= WM_BUTTON_FIXED_BEVEL;
    if ((d & SSF_HFADING) != 0) flags |= WM_BUTTON_HFADING;
    if ((d & SSF_VFADING) != 0) flags |= WM_BUTTON_VFADING;
    if ((e & SSEF_INVERT_VFADING_ON_PRESS) != 0) flags |= WM_BUTTON_INVERT_VFADING;
    if ((d & SSF_USE_TEXT_COLOUR_FOR_OUTLINE) != 0) flags |= WM_BUTTON_TEXT_OUTLINE;
    if ((d & SSF_SHADOW_TEXT) != 0) flags |= WM_BUTTON_SHADOW;
    if ((d & SSF_INSET_TEXT) != 0) flags |= WM_BUTTON_INSET;
    if ((d & SSF_CHISELED_TEXT) != 0) flags |= WM_BUTTON_CHISELED;
    if ((d & SSF_ICON_LEFT) != 0) flags |= WM_BUTTON_ICON_LEFT;
    if ((d & SSF_ICON_RIGHT) != 0) flags |= WM_BUTTON_ICON_RIGHT;
    if ((d & SSF_ICON_TOP) != 0) flags |= WM_BUTTON_ICON_TOP;
    if ((d & SSF_ICON_BOTTOM) != 0) flags |= WM_BUTTON_ICON_BOTTOM;
    if ((d & SSF_ICON_ATTACH_TO_TEXT) != 0) flags |= WM_BUTTON_ICON_ATTACHED;
    if ((d & SSF_WRAP_TEXT) != 0) flags |= WM_BUTTON_WRAP;
    if ((d & SSF_DONT_RESIZE_IMAGE) != 0) flags |= WM_BUTTON_KEEP_PICTURE_SIZE;
    if ((e & SSEF_DONT_MASK_CLICK) != 0) flags |= WM_BUTTON_WHOLE_RECT_HITS;
    return flags;
}

// A style colour that is not set leaves the member's own default in place.
void set_if_coloured(uint32_t& field, uint32_t colour) {
    if (wm_has_colour(colour)) field = colour;
}

bool return_down() { return is_key_down(VK_RETURN); }

}  // namespace

// One style, created at the first call and shared by the tooltips that set_tooltip builds.
WM_STYLE_SET& wm_tooltip_style() {
    static WM_STYLE_SET style;
    return style;
}

// --- Construction -------------------------------------------------------------------------

WM_BUTTON::WM_BUTTON(const WM_STYLE_SET& style, intptr_t user, WM_CALLBACK call, int32_t x0, int32_t y0,
                     int32_t x1, int32_t y1, const char* text, const char* tip, intptr_t val, uint8_t mask)
    : WM_SCREEN_OBJECT(style.visible != 0, call, user, val), event_mask(mask) {
    caption = text != nullptr ? text : "";
    font_id = style.font_id;
    font_x_size = static_cast<uint16_t>(style.font_x_sz);
    font_y_size = static_cast<uint16_t>(style.font_y_sz);
    left_gap = style.border_left_gap;
    right_gap = style.border_right_gap;
    top_gap = style.border_top_gap;
    bottom_gap = style.border_bottom_gap;
    x_spacing = style.x_spacing;
    y_spacing = style.y_spacing;
    background_colour = style.bg_colour;
    active_colour = wm_has_colour(style.active_colour) ? style.active_colour : style.bg_colour;
    highlight_colour = style.highlight_colour;
    set_if_coloured(text_colour, style.fg_colour);
    set_if_coloured(highlight_text_colour, style.highlight_text_colour);
    set_if_coloured(fading_colour, style.fading_colour);
    set_if_coloured(colour, style.shading_colour);
    set_if_coloured(mouse_over_colour, style.mouse_over_colour);
    set_if_coloured(mouse_over_text_colour, style.mouse_over_text_colour);
    set_if_coloured(disabled_colour, style.disabled_colour);
    set_if_coloured(disabled_text_colour, style.disabled_text_colour);
    set_if_coloured(active_text_colour, style.active_text_colour);
    set_if_coloured(underline_colour, style.underline_colour);
    shading = style.shading_type;
    draw_flags = draw_flags_from_style(style);
    // Without a border the shading flags are cleared whole, including the corner bits that draw()
    // takes from them.
    if ((style.drawing_flags & SSF_DRAW_BORDER) == 0) {
        shading_flags = 0;
    } else {
        shading_flags = style.shading_flags;
        if ((style.drawing_flags & SSF_INDENT_BORDER) != 0) shading_flags |= WM_SHADE_INVERTED;
    }
    if ((style.drawing_flags & SSF_DISABLED) != 0) enabled = 0;
    if ((style.extended_flags & SSEF_INDENT_WHEN_ACTIVE) != 0) indent_when_active = 1;
    // kind decides how monitor() treats the pointer: 0 is pressed by the mouse button, 1 looks
    // pressed while the pointer is over it, and 2 is triggered by the pointer entering and
    // leaving. With both flags set, auto depress wins.
    if ((style.extended_flags & SSEF_AUTO_DEPRESS) != 0) {
        kind = 1;
    } else if ((style.extended_flags & SSEF_AUTO_ACTIVATE) != 0) {
        kind = 2;
    }
    // Gaps, spacings, font, shading and draw flags must be set by now, because the size is worked
    // out from them.
    finish_construction(x0, y0, x1, y1);
    if (tip != nullptr) set_tooltip(tip);
    if (style.get_image_filename() != nullptr) load_state_images(&style, style.get_image_filename());
}

WM_BUTTON::WM_BUTTON(int32_t x0, int32_t y0, int32_t x1, int32_t y1, uint32_t back, uint32_t text_col,
                     const char* text, int32_t button_kind, uint32_t flags, uint16_t shade_flags,
                     WM_CALLBACK call, intptr_t user, intptr_t val, bool shown, uint8_t mask, int32_t font,
                     int32_t fx, int32_t fy)
    : WM_SCREEN_OBJECT(shown, call, user, val), event_mask(mask) {
    caption = text != nullptr ? text : "";
    background_colour = active_colour = highlight_colour = back;
    text_colour = text_col;
    kind = button_kind;
    draw_flags = flags;
    shading_flags = shade_flags;
    // A font of -1 becomes 255 here and a font size of -1 becomes 65535, the values that
    // resolved_font(), font_width() and font_height() replace with the target's defaults.
    font_id = static_cast<uint8_t>(font);
    font_x_size = static_cast<uint16_t>(fx);
    font_y_size = static_cast<uint16_t>(fy);
    finish_construction(x0, y0, x1, y1);
}

void WM_BUTTON::finish_construction(int32_t x0, int32_t y0, int32_t x1, int32_t y1) {
    class_bits |= WM_CLASS_BUTTON;
    // A gap of -1 stands for the border width of the shading. Spacings of -1 copy the finished
    // gaps, so the gaps have to be settled first.
    const int16_t border = static_cast<int16_t>(get_shading_border_width(shading));
    if (left_gap == -1) left_gap = border;
    if (right_gap == -1) right_gap = border;
    if (top_gap == -1) top_gap = border;
    if (bottom_gap == -1) bottom_gap = border;
    if (x_spacing == -1) x_spacing = left_gap;
    if (y_spacing == -1) y_spacing = top_gap;
    x = static_cast<int16_t>(x0);
    y = static_cast<int16_t>(y0);
    // Both corners belong to the button. A right edge left of x0 asks for a width that fits the
    // caption and the gaps: x0 = 10 with x1 = 9 gives 0. The height works the same way with the
    // line height.
    int32_t w = x1 - x0 + 1;
    int32_t h = y1 - y0 + 1;
    if (w <= 0)
        w = get_text_width(wm_target(), false, resolved_font(), font_width(), font_height(),
                           caption.c_str()) +
            left_gap + right_gap;
    if (h <= 0) h = bottom_gap + top_gap + get_text_line_height(wm_target(), resolved_font(), font_width(), font_height());
    width = static_cast<int16_t>(w);
    height = static_cast<int16_t>(h);
    // Sized to its caption: the box of its arrow at its end comes on top.
    if (x1 - x0 + 1 <= 0) {
        // end_box_width() derives an arrow's box from the height, so it can be added only after
        // height is stored. The flag is kept for set_image().
        sized_to_caption = 1;
        width = static_cast<int16_t>(width + end_box_width());
    }
}

WM_BUTTON::~WM_BUTTON() {
    // Taken out of the top-level list before it is deleted, so that the list keeps no pointer to
    // freed memory.
    if (tooltip != nullptr) {
        auto it = std::find(wm_top_level_list.begin(), wm_top_level_list.end(), tooltip);
        if (it != wm_top_level_list.end()) wm_top_level_list.erase(it);
        delete tooltip;
        tooltip = nullptr;
    }
}

int32_t WM_BUTTON::resolved_font() const {
    return font_id == 255 ? wm_target().get_default_font_id() : font_id;
}
int32_t WM_BUTTON::font_width() const {
    return font_x_size == 0xFFFF ? wm_target().get_default_font_width() : font_x_size;
}
int32_t WM_BUTTON::font_height() const {
    return font_y_size == 0xFFFF ? wm_target().get_default_font_height() : font_y_size;
}

// --- Operations ----------------------------------------------------------------------------

bool WM_BUTTON::set_text(const char* text) {
    if (text == nullptr) return false;
    // show() is called only on a button that is visible already, so a new caption does not bring
    // up a hidden one. The setters below that call show() keep to the same rule.
    if (visible != 0) show();
    caption = text;
    return true;
}

void WM_BUTTON::set_text_fitted(const char* text) {
    if (text == nullptr) {
        set_text("");
        return;
    }
    std::string fitted = text;
    // Characters are dropped from the end until the text fits between the gaps, and with no room
    // at all the caption ends up empty. No dots mark the cut, unlike the shortening in draw().
    const int32_t room = width - left_gap - right_gap;
    while (!fitted.empty() && get_text_width(wm_target(), false, resolved_font(), font_width(), font_height(),
                                             fitted.c_str()) > room)
        fitted.pop_back();
    set_text(fitted.c_str());
}

void WM_BUTTON::set_tooltip(const char* text) {
    // hide_tooltip() takes the old tooltip off the top-level list, which has to happen before it
    // is deleted. A null or empty text just removes the tooltip.
    hide_tooltip();
    delete tooltip;
    tooltip = nullptr;
    if (text == nullptr || text[0] == '\0') return;
    tooltip = new WM_SCRIPT(wm_tooltip_style(), 0, 0, -1, -1, text);
    // A shown tooltip is the newest window: it passes the input on to its
    // button, which hides it again when the pointer leaves.
    tooltip->attached = this;
    // Starts hidden; run_tooltip() shows it when its condition is met.
    tooltip->visible = 0;
    tooltip->needs_redraw = 0;
    if (layer < 0) set_layer(0);
}

void WM_BUTTON::hide_tooltip() {
    if (tooltip == nullptr) return;
    auto it = std::find(wm_top_level_list.begin(), wm_top_level_list.end(), tooltip);
    if (it != wm_top_level_list.end()) {
        wm_top_level_list.erase(it);
        invalidate();
    }
    if (tooltip->visible != 0) tooltip->hide(false, false);
    // A layer below -1 is mapped back to zero or more: -2 gives 0 and -5 gives 3.
    tooltip->set_layer(layer < -1 ? static_cast<int16_t>(-2 - layer) : layer);
}

void WM_BUTTON::set_enabled(bool on) {
    // Setting the same state again does nothing. Disabling also clears pressed, because monitor()
    // leaves a disabled button before the code that would release it.
    if ((enabled != 0) == on) return;
    if (visible != 0) show();
    enabled = on ? 1 : 0;
    if (!on) pressed = 0;
}

void WM_BUTTON::set_image(const IMAGE& image) {
    if (visible != 0) show();
    // Measured before the picture is replaced, since the box depends on it. A button 100 wide
    // without picture or arrow that gets a picture 16 wide, with an x_spacing of 4, goes from a
    // box of 0 to 20 and so to a width of 120.
    const int32_t before = end_box_width();
    icon.copy_from(image);
    // A button sized to its caption makes room for the picture at its end.
    if (sized_to_caption != 0) resize(width - before + end_box_width(), height, false);
    if (visible != 0) show();
}

void WM_BUTTON::set_draw_flags(uint32_t flags) {
    if (flags == draw_flags) return;
    if (visible != 0) show();
    draw_flags = flags;
}

void WM_BUTTON::set_text_colour(uint32_t new_colour) {
    if (new_colour == text_colour) return;
    if (visible != 0) show();
    text_colour = new_colour;
}

void WM_BUTTON::reset_input_state() {
    // Forgets a half-finished press, so that a later release is not taken for its click. A running
    // drag is not touched.
    pressed = left_was_down = armed = mouse_over = repeating = 0;
    repeat_time = 0;
    if (visible != 0) show();
}

// mask selects the events that reach the callback: 1 when the button starts to move, 2 for a drop
// back at the starting point, 4 for a drop away from the button and 8 for a drop elsewhere on the
// button itself. Without a callback run_drag() does nothing.
void WM_BUTTON::set_drag_callback(WM_DRAG_CALLBACK call, intptr_t value1, intptr_t value2, uint8_t mask) {
    drag_callback = call;
    drag_value1 = value1;
    drag_value2 = value2;
    drag_mask = mask;
}

bool WM_BUTTON::load_state_images(const WM_STYLE_SET* style, const char* base_name) {
    // A style whose pictures are loaded shares them, and base_name is not looked at. The plain
    // picture in slot 0 fills in for an up or down state that has none.
    if (style != nullptr && style->images_loaded != 0) {
        for (int32_t i = 0; i < WM_STATE_COUNT; ++i) {
            const WM_IMAGE_SET* set = style->get_skin_image(STATE_STYLE_SLOTS[i]);
            if (set != nullptr) state_images[i].share_from(*set);
        }
        const WM_IMAGE_SET* plain = style->get_skin_image(0);
        if (plain != nullptr) {
            if (!state_images[WM_STATE_UP].has_centre()) state_images[WM_STATE_UP].share_from(*plain);
            if (!state_images[WM_STATE_DOWN].has_centre()) state_images[WM_STATE_DOWN].share_from(*plain);
        }
        return is_skinned();
    }
    if (base_name == nullptr) {
        for (WM_IMAGE_SET& set : state_images) set.release();
        return false;
    }
    const char* folder = style != nullptr ? style->image_path : "";
    for (int32_t i = 0; i < WM_STATE_COUNT; ++i) {
        const std::string name = std::string(base_name) + STATE_SUFFIXES[i];
        state_images[i].load(name.c_str(), folder, wm_skin_image_load_flags);
        // The bare base name serves the up and down states when their own names give no picture.
        // Other states stay without one, and draw() falls back from them to a more general state.
        if (!state_images[i].has_centre() && i <= WM_STATE_DOWN)
            state_images[i].load(base_name, folder, wm_skin_image_load_flags);
    }
    return is_skinned();
}

// --- Slots ------------------------------------------------------------------------------------

void WM_BUTTON::show() {
    // The drag picture lies away from the button, so its area is marked separately. It is computed
    // from the stored mouse position, which is why run_drag() must not replace that position
    // before the old area is marked.
    if (drag_moved != 0) {
        wm_invalidate_rect(this, drag_mouse_x + drag_offset_x, drag_mouse_y + drag_offset_y,
                           drag_mouse_x + drag_offset_x + width - 1,
                           drag_mouse_y + drag_offset_y + height - 1);
    }
    WM_SCREEN_OBJECT::show();
}

void WM_BUTTON::hide(bool top_level, bool hide_children) {
    hide_tooltip();
    WM_SCREEN_OBJECT::hide(top_level, hide_children);
}

bool WM_BUTTON::can_take_focus() { return enabled != 0 && accepts_focus != 0; }

bool WM_BUTTON::is_over(int32_t px, int32_t py) {
    if (visible == 0) return false;
    if (is_over_child(px, py)) return true;
    // The right and bottom edges lie outside: at 10 with a width of 5, the points 10 to 14 count.
    // A skinned button is then tested against its up picture whichever state is drawn, so the hit
    // area does not change with the look.
    if (px < x || py < y || px >= x + width || py >= y + height) return false;
    if (is_skinned() && (draw_flags & WM_BUTTON_WHOLE_RECT_HITS) == 0)
        return state_images[WM_STATE_UP].is_opaque_at(px - x, py - y, width, height);
    return true;
}

// --- Input -------------------------------------------------------------------------------------

void WM_BUTTON::run_tooltip(bool over, bool left) {
    if (tooltip == nullptr) return;
    const int32_t mx = input_state.mouse_x;
    const int32_t my = input_state.mouse_y;
    const IMAGE& screen = wm_target();
    auto place = [&](int32_t tx, int32_t ty) {
        // The far edges are limited first and the near ones last, so a tooltip larger than the
        // screen starts at 0 and loses its right or bottom part.
        tx = std::min(tx, screen.get_width() - tooltip->width);
        ty = std::min(ty, screen.get_height() - tooltip->height);
        tooltip->move_to(std::max(tx, 0), std::max(ty, 0));
    };
    // In this mode the tooltip stands above the button for as long as it is pressed. The focus is
    // saved before the tooltip joins the top-level list and put back when it goes.
    if (tooltip_while_pressed != 0) {
        if (enabled != 0 && pressed != 0) {
            if (tooltip->visible == 0) {
                saved_focus = wm_focus_object;
                place(x + (width - tooltip->width) / 2, y - tooltip->height);
                add_top_level_object(tooltip, false);
                tooltip->show();
            }
        } else if (tooltip->visible != 0) {
            hide_tooltip();
            wm_focus_object = saved_focus;
            tooltip_anchor_x = tooltip_anchor_y = -1;
        }
        return;
    }
    if (enabled != 0 && over) {
        const int32_t now = get_time_seconds();
        // An anchor of -1 means that no hover is being followed. Entering or pressing the button
        // starts the wait afresh; as the clock counts whole seconds, a hover that began at 10
        // shows the tooltip when the clock reads 12.
        if (tooltip_anchor_x == -1 || left) {
            hide_tooltip();
            tooltip_time = now;
            tooltip_anchor_x = static_cast<int16_t>(mx);
            tooltip_anchor_y = static_cast<int16_t>(my);
        } else if (tooltip->visible == 0 && now > tooltip_time + 1) {
            place(tooltip_anchor_x, tooltip_anchor_y - tooltip->height);
            add_top_level_object(tooltip, false);
            tooltip->show();
        } else if (mx != tooltip_anchor_x || my != tooltip_anchor_y) {
            // The tooltip moves by the same distance as the pointer, and place() keeps it on the
            // screen.
            const int32_t dx = mx - tooltip_anchor_x;
            const int32_t dy = my - tooltip_anchor_y;
            tooltip_anchor_x = static_cast<int16_t>(mx);
            tooltip_anchor_y = static_cast<int16_t>(my);
            place(tooltip->x + dx, tooltip->y + dy);
        }
    } else if (tooltip_anchor_x != -1) {
        if (tooltip->visible != 0) {
            hide_tooltip();
            WM_SCREEN_OBJECT* under = wm_object_at(mx, my);
            if (under != nullptr && under != this && (under->class_bits & WM_CLASS_BUTTON) != 0) {
                auto* neighbour = static_cast<WM_BUTTON*>(under);
                // Going straight on to another button shows its tooltip without a new wait: with
                // the time set 2 seconds back, now > tooltip_time + 1 holds at its next pass. The
                // anchor must be set too, or the neighbour would start the wait over.
                neighbour->tooltip_time = tooltip_time - 2;
                neighbour->tooltip_anchor_x = static_cast<int16_t>(mx);
                neighbour->tooltip_anchor_y = static_cast<int16_t>(my);
            }
        }
        tooltip_anchor_x = tooltip_anchor_y = -1;
    }
}

int32_t WM_BUTTON::run_drag(bool over, bool left, bool right) {
    if (drag_callback == nullptr) return 0;
    const int32_t mx = input_state.mouse_x;
    const int32_t my = input_state.mouse_y;
    // A drag_mouse_x of -1 means that no drag is running. press_edge compares with the button
    // states monitor() stored at its end, so moving onto the button with the mouse button already
    // held starts nothing.
    const bool started = drag_mouse_x != -1;
    const bool press_edge =
        (left && left_was_down == 0) || (right_drags != 0 && right && right_was_down == 0);
    if (!started && over && press_edge) {
        // The distance from the pointer to the button's corner stays fixed during the drag: a
        // corner at 100 grabbed at 130 gives -30, so with the pointer at 200 the picture starts at
        // 170.
        drag_offset_x = static_cast<int16_t>(x - mx);
        drag_offset_y = static_cast<int16_t>(y - my);
        drag_mouse_x = static_cast<int16_t>(mx);
        drag_mouse_y = static_cast<int16_t>(my);
        drag_moved = 0;
        show();
        return 0;
    }
    if (!started) return 0;
    int32_t result = 0;
    if (left || right) {
        if (mx != drag_mouse_x || my != drag_mouse_y) {
            wm_invalidate_rect(this, drag_mouse_x + drag_offset_x, drag_mouse_y + drag_offset_y,
                               drag_mouse_x + drag_offset_x + width - 1,
                               drag_mouse_y + drag_offset_y + height - 1);
            drag_mouse_x = static_cast<int16_t>(mx);
            drag_mouse_y = static_cast<int16_t>(my);
            // The first movement makes the button a top-level object until the drop and sends the
            // start event, once per drag. drag_moved must be set before show(), which marks the
            // picture's new place only then.
            if (drag_moved == 0) {
                drag_moved = 1;
                if (parent != nullptr) parent->add_top_level_object(this, false);
                if ((drag_mask & 1) != 0)
                    result = drag_callback(this, wm_object_at(mx, my), mx, my, 1, drag_value1, drag_value2);
            }
            show();
        }
        return result;
    }
    // drag_moved is still set here, so show() marks the last place of the picture for redrawing.
    // This has to come before the reset at the end.
    show();
    auto it = std::find(wm_top_level_list.begin(), wm_top_level_list.end(), this);
    if (it != wm_top_level_list.end()) wm_top_level_list.erase(it);
    // Back at the starting point (the button minus the offsets) is a drop without moving.
    if (mx == x - drag_offset_x && my == y - drag_offset_y) {
        if ((drag_mask & 2) != 0) result = drag_callback(this, this, mx, my, 2, drag_value1, drag_value2);
    } else {
        WM_SCREEN_OBJECT* under = wm_object_at(mx, my);
        if (under == this && (drag_mask & 8) != 0) {
            result = drag_callback(this, under, mx, my, 8, drag_value1, drag_value2);
        } else if (under != this && (drag_mask & 4) != 0) {
            result = drag_callback(this, under, mx, my, 4, drag_value1, drag_value2);
        }
        // A button that was dragged off does not click, because outside a menu monitor() takes a
        // release for a click only while armed is set. A drop at the starting point leaves armed
        // alone and can still become a click.
        armed = 0;
    }
    drag_mouse_x = drag_mouse_y = -1;
    drag_moved = 0;
    return result;
}

int32_t WM_BUTTON::monitor() {
    const KEY_QUEUE key_queue_user;
    // One pass of input handling, done on local copies that a key or the auto-activate mode may
    // replace below. The base class runs first, then the drag, the tooltip, the state query and
    // last the press logic. A non-zero result from the base class or the drag ends the pass.
    bool over = is_over(input_state.mouse_x, input_state.mouse_y);
    bool left = (input_state.mouse_buttons & MOUSE_BUTTON_LEFT) != 0;
    bool right = (input_state.mouse_buttons & MOUSE_BUTTON_RIGHT) != 0;
    // A menu item is armed by the pointer's place and the held button alone, so a press that began
    // on another item can be released on this one.
    if (menu_item_mode != 0) armed = over && left ? 1 : 0;

    const bool ret = return_down();
    const bool shortcut = shortcut_key >= 0 && is_key_down(shortcut_key);
    bool key_press = false, key_release = false;
    // Return belongs to the focused or the default button, a shortcut key to its button whatever
    // has the focus. Comparing with the pass before picks out the moment a key goes down or up, so
    // a held key counts once.
    if (wm_focus_object == this || is_default != 0) {
        if (ret && return_was_down == 0) key_press = true;
        if (!ret && return_was_down != 0) key_release = true;
    }
    if (!key_press && !key_release && shortcut_key >= 0) {
        if (shortcut && shortcut_was_down == 0) key_press = true;
        if (!shortcut && shortcut_was_down != 0) key_release = true;
    }
    bool auto_activate = kind == 2;
    // In the pass in which a key changes it stands in for the mouse: down counts as the left
    // button held over the button, up as let go, wherever the pointer is.
    if (key_press || key_release) {
        left = key_press;
        right = false;
        over = true;
        auto_activate = false;
    }
    // Stored here and not at the end, because several returns follow and the same key change would
    // otherwise be seen again in the next pass.
    return_was_down = ret ? 1 : 0;
    shortcut_was_down = shortcut ? 1 : 0;

    if (auto_activate) {
        if ((input_state.mouse_buttons & MOUSE_BUTTON_LEFT) != 0 && over) return 0;
        // Being over the button now plays the part of the held mouse button, so entering gives a
        // press and leaving a release in the logic further down.
        left = over;
        pressed = over ? 1 : 0;
    }

    int32_t result = WM_SCREEN_OBJECT::monitor();
    if (result != 0 || visible == 0) return result;

    result = run_drag(over, left, right);
    if (result != 0) return result;
    run_tooltip(over, left);

    if (state_query != nullptr) {
        // The look follows the owner's state without being told of changes; the tick of a check
        // box works this way.
        const uint8_t answer = state_query(this, state_query_argument) ? 1 : 0;
        if (answer != flashing) {
            flashing = answer;
            show();
        }
    }
    // A disabled button stops after the tooltip and the state query, so it still shows a change of
    // state but gives no press or click.
    if (enabled == 0) return 0;

    // Hovering is tracked only where it would change a colour or a picture, so other buttons are
    // not shown again for it.
    const bool shows_hover = mouse_over_icon.get_width() > 0 || wm_has_colour(mouse_over_colour) ||
                             wm_has_colour(mouse_over_text_colour) ||
                             state_images[WM_STATE_OVER].has_centre();
    if (shows_hover && (mouse_over != 0) != over) {
        mouse_over = over ? 1 : 0;
        show();
    }
    if ((kind == 1 || menu_item_mode != 0) && (pressed != 0) != over) {
        pressed = over ? 1 : 0;
        show();
    }

    int32_t event = 0;
    const uint32_t now = get_tick_count();
    if (over || auto_activate) {
        // Only a change of the left button since the last pass counts. A press arms the button and
        // a release clicks only if it is armed, so a press made elsewhere and released here does
        // nothing. After a repeat the release is no click any more. Menu items are exempt from
        // both rules.
        if (left != (left_was_down != 0)) {
            if (left) {
                repeat_time = now;
                armed = 1;
                event = WM_BUTTON_PRESS;
                repeating = 0;
                take_focus();
            } else if (armed != 0 || menu_item_mode != 0) {
                armed = 0;
                if (repeating == 0 || menu_item_mode != 0) event = WM_BUTTON_CLICK;
                repeating = 0;
                repeat_time = 0;
            }
        }
    }
    // armed is still set, so the press began here, and the button is now let go with the pointer
    // elsewhere.
    if ((event_mask & WM_BUTTON_RELEASE_OUTSIDE) != 0 && !over && left_was_down != 0 && !left && armed != 0) {
        armed = 0;
        event = WM_BUTTON_RELEASE_OUTSIDE;
    }
    if ((event_mask & WM_BUTTON_REPEAT) != 0 && (left || auto_activate) && over &&
        (armed != 0 || menu_item_mode != 0)) {
        // The first repeat needs more than 300 ticks and each further one more than 30: pressed at
        // 1000, it repeats at 1301 and 1332 at the earliest. The unsigned subtraction stays right
        // when the tick count wraps round to 0.
        const uint32_t wait = repeating != 0 ? 30u : 300u;
        if (now - repeat_time > wait) {
            repeating = 1;
            repeat_time = now;
            event = WM_BUTTON_REPEAT;
        }
    }

    result = 0;
    if (event != 0) {
        // The look follows the event even when the mask keeps it from the callback.
        if (kind == 0) pressed = left ? 1 : 0;
        if ((event_mask & event) != 0) {
            // Set just for the time of the callback, which can tell a release from a press by it.
            // Members are used again after the call, so the button must still exist when the
            // callback returns.
            release_event = (event == WM_BUTTON_CLICK || event == WM_BUTTON_RELEASE_OUTSIDE) ? 1 : 0;
            const bool in_menu = menu_item_mode != 0;
            result = fire_callback();
            release_event = 0;
            // Outside a menu a callback result of 0 becomes 1, so the caller can tell that an
            // event was delivered.
            if (result == 0 && !in_menu) result = 1;
        }
        // Asked again at once, as the callback may just have changed the state and the button is
        // about to be shown.
        if (state_query != nullptr) flashing = state_query(this, state_query_argument) ? 1 : 0;
        if (visible != 0) show();
    }
    // Brings the button back up when the mouse button is no longer down and no event above has
    // done so, as when the pointer left before the release.
    if (!left && kind == 0 && pressed != 0) {
        pressed = 0;
        armed = 0;
        show();
    }
    if (main_window_exists()) {
        // Cursor 4 goes with a moving drag, 2 with a held or pressed button, 3 with one that can
        // be dragged and 1 with any other.
        if (drag_moved != 0) {
            wm_request_cursor(4);
        } else if (over) {
            wm_request_cursor(left || right || pressed != 0 ? 2 : drag_callback != nullptr ? 3 : 1);
        }
    }
    // Stored last, because the drag and press logic above compare with the pass before.
    left_was_down = left ? 1 : 0;
    right_was_down = right ? 1 : 0;
    if (!left) armed = 0;
    return result;
}

// --- Drawing --------------------------------------------------------------------------------------

bool WM_BUTTON::icon_stands_at_end() const {
    // The picture takes the end box only beside a caption and when no flag gives it another place.
    const uint32_t placed = WM_BUTTON_ICON_LEFT | WM_BUTTON_ICON_RIGHT | WM_BUTTON_ICON_TOP | WM_BUTTON_ICON_BOTTOM;
    return !caption.empty() && icon.get_width() > 0 && (draw_flags & placed) == 0;
}

int32_t WM_BUTTON::end_box_width() const {
    if (caption.empty()) return 0;
    if (icon_stands_at_end()) return icon.get_width() + std::max<int32_t>(x_spacing, 2);
    const uint32_t arrows = WM_BUTTON_ARROW_LEFT | WM_BUTTON_ARROW_RIGHT | WM_BUTTON_ARROW_UP | WM_BUTTON_ARROW_DOWN;
    if ((draw_flags & arrows) == 0) return 0;
    // The height inside the border, kept from 6 to 14: with a border of 2, a height of 20 gives 16
    // and so 14, and a height of 8 gives 4 and so 6.
    return std::clamp(height - 2 * get_shading_border_width(shading), 6, 14);
}

int32_t WM_BUTTON::caption_bevel() const {
    // The margin that a caption spreading over the gaps still keeps at each side: the border's
    // width, or the smaller gap if that is narrower.
    return std::max<int32_t>(0, std::min<int32_t>(get_shading_border_width(shading), std::min(left_gap, right_gap)));
}

int32_t WM_BUTTON::caption_width() const {
    return get_text_width(wm_target(), false, resolved_font(), font_width(), font_height(), caption.c_str());
}

int32_t WM_BUTTON::caption_room() const { return width - end_box_width() - 2 * caption_bevel(); }

int32_t WM_BUTTON::caption_y() const {
    return text_y_in_band(wm_target(), resolved_font(), font_width(), font_height(), y + top_gap,
                          y + height - 1 - bottom_gap,
                          ((draw_flags & WM_BUTTON_TOP) != 0 ? TEXT_ALIGN_TOP : 0) |
                              ((draw_flags & WM_BUTTON_BOTTOM) != 0 ? TEXT_ALIGN_BOTTOM : 0));
}

TEXT_ROWS WM_BUTTON::caption_rows() const {
    return get_text_rows(wm_target(), resolved_font(), font_width(), font_height(), caption_y());
}

void WM_BUTTON::draw() {
    // Colours and look are worked out from the state first; then background, picture, caption,
    // tick and arrows are painted over one another in that order. The clip is narrowed to the
    // button and put back before the drag picture, which lies outside it.
    IMAGE& target = wm_target();
    const IMAGE_RECT saved = target.get_clip_rect();
    int32_t bx = x, by = y;
    if (drawing_ghost_) {
        bx = 0;
        by = 0;
    }
    target.intersect_clip_rect(bx, by, bx + width - 1, by + height - 1);
    const int32_t x2 = bx + width - 1;
    const int32_t y2 = by + height - 1;
    // The focused and the default button count as hovered, so they show the hover colours and
    // pictures without the pointer.
    const bool hovered = mouse_over != 0 || wm_focus_object == this || is_default != 0;
    const bool active = flashing != 0;
    const bool disabled = enabled == 0;

    // Later tests win: disabled over pressed, pressed over active, active over hovered. With a
    // tick glyph the glyph shows the active state and the background stays.
    uint32_t back = background_colour;
    if (hovered && wm_has_colour(mouse_over_colour)) back = mouse_over_colour;
    if (active && tick_glyph[0] == 0) back = active_colour;
    if (pressed != 0 && wm_has_colour(highlight_colour)) back = highlight_colour;
    if (disabled && wm_has_colour(disabled_colour)) back = disabled_colour;
    uint32_t dark = 0, light = 0;
    wm_pick_shading_colours(this, back, dark, light);

    // The order differs from the background's, as the hover colour wins over the pressed one here.
    // The disabled colour is taken even when it is not set; the disabled branch further down then
    // falls back to text_colour.
    uint32_t ink =
        active && tick_glyph[0] == 0 && wm_has_colour(active_text_colour) ? active_text_colour : text_colour;
    if (pressed != 0 && wm_has_colour(highlight_text_colour)) ink = highlight_text_colour;
    if (hovered && wm_has_colour(mouse_over_text_colour)) ink = mouse_over_text_colour;
    if (disabled) ink = disabled_text_colour;

    // Written back to the member, so the flag keeps the last drawn state. An inverted bevel also
    // selects the down picture and can shift caption and icon by one.
    if ((draw_flags & WM_BUTTON_FIXED_BEVEL) == 0) {
        if (pressed != 0 || (active && indent_when_active != 0)) {
            shading_flags |= WM_SHADE_INVERTED;
        } else {
            shading_flags &= static_cast<uint16_t>(~WM_SHADE_INVERTED);
        }
    }
    const bool indented = (shading_flags & WM_SHADE_INVERTED) != 0;
    // A button of 90 by 30 gives min(30, 10) / 2 = 5, and from 120 by 120 on the limit of 20
    // holds.
    const int32_t r = std::min(std::min(width / 3, height / 3) / 2, 20);

    const WM_IMAGE_SET* picture = nullptr;
    if (is_skinned()) {
        // Null for a state without a picture makes the tests below hand on to a more general
        // state. A pressed button with only up and down pictures finds no highlighted one and ends
        // at down while its bevel is inverted.
        auto pick = [this](int32_t state) -> const WM_IMAGE_SET* {
            return state_images[state].has_centre() ? &state_images[state] : nullptr;
        };
        if (pressed != 0) picture = pick(WM_STATE_HIGHLIGHTED);
        if (picture == nullptr && active) {
            if (disabled) picture = pick(WM_STATE_ACTIVE_DISABLED);
            if (picture == nullptr && indented) picture = pick(WM_STATE_ACTIVE_DOWN);
            if (picture == nullptr && hovered) picture = pick(WM_STATE_ACTIVE_OVER);
            if (picture == nullptr) picture = pick(WM_STATE_ACTIVE_UP);
        }
        if (picture == nullptr && disabled) picture = pick(WM_STATE_DISABLED);
        if (picture == nullptr && indented) picture = pick(WM_STATE_DOWN);
        if (picture == nullptr && hovered) picture = pick(WM_STATE_OVER);
        if (picture == nullptr) picture = pick(WM_STATE_UP);
    }
    // A skinned button can still come here without a picture for its state; it is then painted
    // like an unskinned one.
    if (picture != nullptr) {
        const_cast<WM_IMAGE_SET*>(picture)->draw(
            bx, by, x2, y2, (draw_flags & WM_BUTTON_KEEP_PICTURE_SIZE) == 0, &target, IMAGE_COPY_BLEND);
    } else {
        const int32_t corners = (shading_flags >> 4) & 0xF;
        if ((draw_flags & WM_BUTTON_DARKENED) != 0) {
            wm_fill_area(target, bx, by, x2, y2, WM_FILL_DARKEN, 0, 0, 50, corners, r);
        } else {
            // The highlight colour of a pressed button is painted flat and not mixed with the
            // fading colour.
            const bool gradient = (draw_flags & (WM_BUTTON_HFADING | WM_BUTTON_VFADING)) != 0 &&
                                  !(pressed != 0 && wm_has_colour(highlight_colour));
            const bool horizontal = (draw_flags & WM_BUTTON_HFADING) != 0;
            uint32_t first = back, second = fading_colour;
            if (gradient && !horizontal && indented && (draw_flags & WM_BUTTON_INVERT_VFADING) != 0 &&
                wm_has_colour(back))
                std::swap(first, second);
            const int32_t kind = !gradient    ? WM_FILL_SOLID
                                 : horizontal ? WM_FILL_HORIZONTAL
                                              : WM_FILL_VERTICAL;
            if (wm_has_colour(back)) wm_fill_area(target, bx, by, x2, y2, kind, first, second, 0, corners, r);
        }
        // The outline colour is a global, so it is changed for this one call and put back.
        const uint32_t saved_outline = wm_outline_colour;
        if ((draw_flags & WM_BUTTON_TEXT_OUTLINE) != 0) wm_outline_colour = text_colour;
        wm_draw_shading(this, bx, by, x2, y2, shading_flags, back, shading, r);
        wm_outline_colour = saved_outline;
    }

    int32_t style = 0;
    int32_t align = 0;
    if ((draw_flags & WM_BUTTON_LEFT) != 0) align |= TEXT_ALIGN_LEFT;
    if ((draw_flags & WM_BUTTON_RIGHT) != 0) align |= TEXT_ALIGN_RIGHT;
    if ((draw_flags & WM_BUTTON_TOP) != 0) align |= TEXT_ALIGN_TOP;
    if ((draw_flags & WM_BUTTON_BOTTOM) != 0) align |= TEXT_ALIGN_BOTTOM;
    if ((draw_flags & WM_BUTTON_SHADOW) != 0) style |= TEXT_STYLE_SHADOW;
    if ((draw_flags & WM_BUTTON_INSET) != 0) style |= TEXT_STYLE_CONTRAST_EDGE;
    if ((draw_flags & WM_BUTTON_CHISELED) != 0) style |= TEXT_STYLE_ENGRAVED;
    int32_t offset = indented ? 1 : 0;
    // With the low four bits of the shading flags clear, caption and icon stay in place when the
    // button is pressed.
    if ((shading_flags & 0xF) == 0) offset = 0;
    if (disabled) {
        // The disabled look replaces the text style gathered above instead of adding to it.
        offset = 0;
        style = wm_has_colour(disabled_text_colour) ? TEXT_STYLE_CONTRAST_EDGE : TEXT_STYLE_ENGRAVED;
        if (!wm_has_colour(ink)) ink = text_colour;
    }
    const int32_t font = resolved_font();
    const int32_t fw = font_width();
    const int32_t fh = font_height();
    // A button with a caption draws its arrow, or a picture it was given without a place, in a box at its end
    // (a left arrow at the left end), beside the caption and not over it.
    const int32_t arrow_inset = get_shading_border_width(shading);
    const IMAGE& shown_icon = hovered && mouse_over_icon.get_width() > 0 ? mouse_over_icon : icon;
    const bool icon_at_end = icon_stands_at_end();
    const int32_t arrow_side = end_box_width();
    const bool arrow_on_left = !icon_at_end && (draw_flags & WM_BUTTON_ARROW_LEFT) != 0;
    const int32_t text_left = bx + (arrow_on_left ? arrow_side : 0);
    const int32_t text_width = width - arrow_side;
    // A caption wider than the room between the side gaps is drawn over them where the room beside the
    // bevel holds it, so that a figure keeps all its digits; a wider one is shortened with "..." (a
    // right-aligned one is not).
    const char* shown_caption = caption.c_str();
    std::string shortened;
    bool over_gaps = false;
    const bool has_attached_icon = shown_icon.get_width() > 0 && !icon_at_end;
    const int32_t bevel = caption_bevel();
    if (!caption.empty() && (draw_flags & WM_BUTTON_WRAP) == 0 && !has_attached_icon) {
        // With a width of 60, gaps of 6, a bevel of 2 and no end box, room is 48 and
        // caption_room() is 56. A caption 52 wide is drawn over the gaps, and one 60 wide is
        // shortened to 48.
        const int32_t room = text_width - left_gap - right_gap;
        const int32_t needed = get_text_width(target, false, font, fw, fh, shown_caption);
        if (room > 0 && needed > room) {
            if (needed <= caption_room()) {
                over_gaps = true;
            } else if ((draw_flags & WM_BUTTON_RIGHT) == 0) {
                shortened = text_shortened_to(target, font, fw, fh, shown_caption, room);
                shown_caption = shortened.c_str();
            }
        }
    }
    const int32_t tw = caption.empty() ? 0 : get_text_width(target, false, font, fw, fh, shown_caption);
    int32_t tx = 0, ty = 0;
    if (over_gaps) {
        // In the middle of the room beside the bevel.
        tx = text_left + (text_width - tw) / 2;
    } else if ((draw_flags & WM_BUTTON_LEFT) != 0) {
        tx = text_left + left_gap + offset;
    } else if ((draw_flags & WM_BUTTON_RIGHT) != 0) {
        tx = text_left + text_width - 1 - right_gap - tw + offset;
    } else {
        // Centred between the gaps: with a width of 60, gaps of 6 and a caption of 20 the text
        // starts 6 + (60 - 6 - 6 - 20) / 2 = 20 from the left.
        tx = text_left + left_gap + (text_width - right_gap - left_gap - tw) / 2;
    }
    // caption_y() gives the button's real position. Taking y off and adding by moves it to the
    // ghost's coordinates and changes nothing in a normal drawing.
    ty = caption_y() - y + by;

    int32_t inner_left = text_left + (over_gaps ? bevel : left_gap);
    int32_t inner_right = text_left + text_width - 1 - (over_gaps ? bevel : right_gap);
    if (shown_icon.get_width() > 0) {
        const int32_t iw = shown_icon.get_width();
        const int32_t ih = shown_icon.get_height();
        // The picture starts with the area inside the gaps. A place flag moves it into the gap on
        // that side, where whatever is larger than the gap is clipped.
        int32_t left = bx + left_gap, right = x2 - right_gap, top = by + top_gap, bottom = y2 - bottom_gap;
        if (icon_at_end) {
            left = x2 - arrow_inset - arrow_side + 1;
            right = x2 - arrow_inset;
        } else if ((draw_flags & WM_BUTTON_ICON_ATTACHED) == 0) {
            if ((draw_flags & WM_BUTTON_ICON_LEFT) != 0) left = bx, right = bx + left_gap - 1;
            if ((draw_flags & WM_BUTTON_ICON_RIGHT) != 0) left = x2 - right_gap + 1, right = x2;
            if ((draw_flags & WM_BUTTON_ICON_TOP) != 0) top = by, bottom = by + top_gap - 1;
            if ((draw_flags & WM_BUTTON_ICON_BOTTOM) != 0) top = y2 - bottom_gap + 1, bottom = y2;
        } else {
            if ((draw_flags & WM_BUTTON_ICON_LEFT) != 0) {
                // A centred caption gives way by half, so that it stays centred together with the
                // picture: a picture of 16 with a spacing of 4 moves it 10 to the right. A
                // left-aligned one moves the full 20 and a right-aligned one stays.
                if ((draw_flags & WM_BUTTON_LEFT) != 0) {
                    tx += x_spacing + iw;
                } else if ((draw_flags & WM_BUTTON_RIGHT) == 0) {
                    tx += (x_spacing + iw) / 2;
                }
                right = tx - x_spacing;
                left = right - iw;
                inner_left = right + 1;
            } else if ((draw_flags & WM_BUTTON_ICON_RIGHT) != 0) {
                if ((draw_flags & WM_BUTTON_RIGHT) != 0) {
                    tx -= x_spacing + iw;
                } else if ((draw_flags & WM_BUTTON_LEFT) == 0) {
                    tx -= (x_spacing + iw) / 2;
                }
                left = tx + tw + x_spacing;
                right = left + iw;
                inner_right = left - 1;
            } else {
                left = tx;
                right = tx + tw - 1;
            }
            if ((draw_flags & WM_BUTTON_ICON_TOP) != 0) {
                ty += (y_spacing + ih) / 2;
                bottom = ty - y_spacing;
                top = bottom - ih;
            } else if ((draw_flags & WM_BUTTON_ICON_BOTTOM) != 0) {
                ty -= (y_spacing + ih) / 2;
                top = ty + fh + y_spacing;
                bottom = top + ih;
            }
        }
        const IMAGE_RECT before = target.get_clip_rect();
        target.intersect_clip_rect(left, top, right, bottom);
        const int32_t ix = left + (right - left + 1 - iw) / 2 + offset;
        const int32_t iy = top + (bottom - top + 1 - ih) / 2 + offset;
        if (disabled) {
            // Faded on a copy, since the icon itself is needed unchanged once the button is
            // enabled again.
            IMAGE faded;
            faded.copy_from(shown_icon);
            faded.apply_alpha(208, true);
            target.copy_rect_from(faded, ix, iy, 0, 0, iw, ih, IMAGE_COPY_BLEND);
        } else {
            target.copy_rect_from(shown_icon, ix, iy, 0, 0, iw, ih, IMAGE_COPY_BLEND);
        }
        target.restore_clip_rect(before);
    }

    if (!caption.empty() && wm_has_colour(ink)) {
        const IMAGE_RECT before = target.get_clip_rect();
        // A line's glyph box may reach into the gaps above and below, never beyond the button.
        const bool wrapped = (draw_flags & WM_BUTTON_WRAP) != 0;
        target.intersect_clip_rect(inner_left, wrapped ? by + top_gap : by, inner_right,
                                   wrapped ? y2 - bottom_gap : y2);
        // Wrapped text is laid out from the full caption within the gaps; a single line uses the
        // position and the shortened text worked out above.
        if (wrapped) {
            draw_text(target, inner_left + offset, by + top_gap + offset, inner_right + offset,
                      y2 - bottom_gap + offset, ink, COLOUR_INVISIBLE, underline_colour, font, fw, fh,
                      caption.c_str(), align | style);
        } else {
            draw_styled_text(target, tx + offset, ty + offset, ink, COLOUR_INVISIBLE, underline_colour, font,
                             fw, shown_caption, style, -1, false, fh);
        }
        target.restore_clip_rect(before);
    }

    if (active && tick_glyph[0] != 0 && wm_has_colour(ink)) {
        // The tick glyph is centred in the left gap, so that gap has to be wide enough for it.
        const int32_t gw = get_text_width(target, false, font, fw, fh, tick_glyph);
        const int32_t gx = bx + (left_gap - gw) / 2;
        const int32_t gy = by + (height - fh) / 2 - bottom_gap;
        if (disabled)
            draw_styled_text(target, gx + 1, gy + 1, light, COLOUR_INVISIBLE, 0, font, fw, tick_glyph, 0, -1,
                             false, fh);
        draw_styled_text(target, gx, gy, ink, COLOUR_INVISIBLE, 0, font, fw, tick_glyph, 0, -1, false, fh);
    }

    const uint32_t arrows[4] = {WM_BUTTON_ARROW_LEFT, WM_BUTTON_ARROW_RIGHT, WM_BUTTON_ARROW_UP,
                                WM_BUTTON_ARROW_DOWN};
    // Goes with the table above: each flag's arrow is drawn with the direction number at the same
    // index.
    const int32_t directions[4] = {2, 3, 0, 1};
    const int32_t inset = arrow_inset;
    // The arrow's box: the whole button, or the square at its end beside a caption.
    int32_t ax1 = bx + inset, ax2 = x2 - inset;
    const int32_t ay1 = by + inset, ay2 = y2 - inset;
    if (icon_at_end) {
        // The picture at the end stands for the arrow.
    } else if (arrow_side > 0) {
        // With the button at 0, a height of 20 and an inset of 2 the box is 14 wide: middle is (2
        // + 17) / 2 = 9, top 9 - 7 = 2 and bottom 2 + 14 - 1 = 15.
        const int32_t middle = (ay1 + ay2) / 2;
        if (arrow_on_left) {
            ax2 = ax1 + arrow_side - 1;
        } else {
            ax1 = ax2 - arrow_side + 1;
        }
        // A square as high as it is wide, in the middle of the button's height.
        const int32_t half = arrow_side / 2;
        const int32_t top = std::max(ay1, middle - half);
        const int32_t bottom = std::min(ay2, top + arrow_side - 1);
        for (int32_t i = 0; i < 4; ++i) {
            if ((draw_flags & arrows[i]) == 0) continue;
            const uint32_t arrow_colour = disabled ? dark : (wm_has_colour(ink) ? ink : text_colour);
            wm_draw_arrow(ax1 + offset, top + offset, ax2 + offset, bottom + offset, arrow_colour, directions[i], -1, -1);
        }
    } else {
        for (int32_t i = 0; i < 4; ++i) {
            if ((draw_flags & arrows[i]) == 0) continue;
            if (disabled) {
                wm_draw_arrow(ax1 + 1, ay1 + 1, ax2 + 1, ay2 + 1, light, directions[i], -1, -1);
                wm_draw_arrow(ax1, ay1, ax2, ay2, dark, directions[i], -1, -1);
            } else {
                const uint32_t arrow_colour = wm_has_colour(ink) ? ink : text_colour;
                wm_draw_arrow(ax1 + offset, ay1 + offset, ax2 + offset, ay2 + offset, arrow_colour, directions[i], -1,
                              -1);
            }
        }
    }
    target.restore_clip_rect(saved);

    // Left out while the ghost is painted, because draw_drag_picture() calls draw() for the ghost
    // and the two would call each other without end.
    if (drag_moved != 0 && !drawing_ghost_) draw_drag_picture();
}

void WM_BUTTON::draw_drag_picture() {
    IMAGE& target = wm_target();
    const int32_t gx = drag_mouse_x + drag_offset_x;
    const int32_t gy = drag_mouse_y + drag_offset_y;
    const IMAGE_RECT before = target.get_clip_rect();
    // The picture follows the pointer, so the clip of the area being redrawn must not cut it; it
    // is put back at the end.
    target.reset_clip_rect();
    if (drag_image.get_width() > 0) {
        target.copy_rect_from(drag_image, gx, gy, 0, 0, drag_image.get_width(), drag_image.get_height(),
                              IMAGE_COPY_BLEND);
    } else if (state_images[WM_STATE_DRAGGING].has_centre()) {
        state_images[WM_STATE_DRAGGING].draw(gx, gy, gx + width - 1, gy + height - 1, true, &target, 0);
    } else {
        IMAGE ghost;
        ghost.set_size(width, height);
        // The global target is switched for this one draw() and put back straight after it,
        // together with drawing_ghost_. The local target was taken before the switch, so the
        // finished ghost is copied to the real one.
        IMAGE* previous = wm_target_image;
        wm_target_image = &ghost;
        drawing_ghost_ = true;
        draw();
        drawing_ghost_ = false;
        wm_target_image = previous;
        ghost.apply_alpha(160, true);
        target.copy_rect_from(ghost, gx, gy, 0, 0, width, height, IMAGE_COPY_BLEND);
    }
    target.restore_clip_rect(before);
}

void WM_BUTTON::redraw() {
    WM_SCREEN_OBJECT::redraw();
    // The drag picture lies away from the button: a dirty rectangle over the picture that misses
    // the button (which would paint the picture with itself) paints the picture again, or the
    // background drawn there would cover it.
    if (drag_moved == 0 || visible == 0 || wm_redraw_index < 0 ||
        wm_redraw_index >= WM_MAX_DIRTY_RECTANGLES || wm_intersects_redraw_rect(this))
        return;
    const WM_DIRTY_RECT& r = wm_dirty_rectangles[wm_redraw_index];
    const int32_t gx = drag_mouse_x + drag_offset_x;
    const int32_t gy = drag_mouse_y + drag_offset_y;
    // A drag image may differ in size from the button, so the overlap test uses the size that is
    // really drawn.
    const int32_t gw = drag_image.get_width() > 0 ? drag_image.get_width() : width;
    const int32_t gh = drag_image.get_width() > 0 ? drag_image.get_height() : height;
    if (r.left == -1 || gx > r.right || gx + gw - 1 < r.left || gy > r.bottom || gy + gh - 1 < r.top) return;
    draw_drag_picture();
}

// --- Check boxes -----------------------------------------------------------------------------------

void WM_CHECK_BOX::resize(int32_t, int32_t nh, bool) {
    // The box can be made lower but not higher, and not lower than 10. The width asked for is
    // ignored.
    if (nh >= height || tick_button == nullptr || label_button == nullptr) return;
    const int32_t low = std::max<int32_t>(nh, 10);
    // Taken before anything moves, so that the distance between tick and label stays the same.
    const int32_t gap = label_button->x - (tick_button->x + tick_button->width);
    tick_button->resize(std::min<int32_t>(tick_button->width, low), low, false);
    tick_button->move_to(x, y);
    label_button->resize(label_button->width, std::min<int32_t>(label_button->height, low), false);
    label_button->move_to(tick_button->x + tick_button->width + gap, y);
    // Invalidated both before and after the size changes, so that the old area and the new one are
    // covered.
    if (visible != 0) invalidate();
    width = static_cast<int16_t>(label_button->visible != 0 ? label_button->x + label_button->width - x
                                                            : tick_button->width);
    height = static_cast<int16_t>(low);
    if (visible != 0) invalidate();
}

WM_CHECK_BOX::WM_CHECK_BOX(const WM_STYLE_SET& style, intptr_t owner, WM_CALLBACK call, int32_t px,
                           int32_t py, const char* label, intptr_t val)
    : WM_SCREEN_OBJECT(style.visible != 0, call, owner, val) {
    class_bits |= WM_CLASS_CHECK_BOX;
    const IMAGE& target = wm_target();
    const int32_t fx = style.font_x_sz == -1 ? target.get_default_font_width() : style.font_x_sz;
    const int32_t fy = style.font_y_sz == -1 ? target.get_default_font_height() : style.font_y_sz;
    const int32_t border = get_shading_border_width(style.shading_type);
    // Room for one character and the border on both sides, but at least 10: a font width of 8 with
    // a border of 2 gives 12, and the label then starts 8 / 2 = 4 further on, at px + 16.
    const int32_t tick_width = std::max(fx + 2 * border, 10);
    const int32_t tick_height = std::max(fy + 2 * border, 10);
    // Tick and label are two buttons with the same toggle callback and the check box as their user
    // value, so a click on either switches it.
    tick_button =
        new WM_BUTTON(px, py, px + tick_width - 1, py + tick_height - 1, style.bg_colour, style.fg_colour, "",
                      0, WM_BUTTON_FIXED_BEVEL, 0x800F, toggle, reinterpret_cast<intptr_t>(this), 0,
                      style.visible != 0, WM_BUTTON_CLICK, style.font_id, style.font_x_sz, style.font_y_sz);
    // The tick's monitor() asks query_checked and takes the answer as its active state, which
    // selects the active pictures of a skin.
    tick_button->state_query = query_checked;
    tick_button->state_query_argument = reinterpret_cast<intptr_t>(this);
    tick_button->accepts_focus = 1;
    tick_button->shading = style.shading_type;
    add_child(tick_button);
    const int32_t label_x = px + fx / 2 + tick_width;
    // The second corner lies one before the first, which gives a size of 0 and makes the button
    // fit itself to the label.
    label_button =
        new WM_BUTTON(label_x, py, label_x - 1, py - 1, WM_NO_COLOUR, style.fg_colour, label, 0,
                      WM_BUTTON_FIXED_BEVEL, 0, toggle, reinterpret_cast<intptr_t>(this), 0,
                      style.visible != 0, WM_BUTTON_CLICK, style.font_id, style.font_x_sz, style.font_y_sz);
    add_child(label_button);
    x = static_cast<int16_t>(px);
    y = static_cast<int16_t>(py);
    // A box without a label is its tick alone.
    const bool labelled = label != nullptr && label[0] != '\0';
    // A hidden label also takes no clicks, since is_over() refuses an invisible button.
    if (!labelled) label_button->visible = 0;
    width = static_cast<int16_t>(labelled ? tick_button->width + label_button->width + fx / 2 : tick_button->width);
    height = static_cast<int16_t>(labelled ? std::max(tick_button->height, label_button->height) : tick_button->height);
    if (style.get_image_filename() != nullptr) {
        tick_button->load_state_images(&style, style.get_image_filename());
        if ((style.drawing_flags & SSF_DONT_RESIZE_IMAGE) != 0)
            tick_button->draw_flags |= WM_BUTTON_KEEP_PICTURE_SIZE;
    }
    // The label was built from single values, so the style's further colours have to be copied
    // here.
    set_if_coloured(label_button->highlight_text_colour, style.highlight_text_colour);
    set_if_coloured(label_button->mouse_over_colour, style.mouse_over_colour);
    set_if_coloured(label_button->mouse_over_text_colour, style.mouse_over_text_colour);
    set_if_coloured(label_button->disabled_colour, style.disabled_colour);
    set_if_coloured(label_button->disabled_text_colour, style.disabled_text_colour);
    set_if_coloured(label_button->active_text_colour, style.active_text_colour);
    if (!tick_button->is_skinned()) tick_button->set_text(" ");
}

// Tick and label are hidden with the box whatever the caller passes.
void WM_CHECK_BOX::hide(bool top_level, bool) { WM_SCREEN_OBJECT::hide(top_level, true); }

bool WM_CHECK_BOX::can_take_focus() {
    return (tick_button->accepts_focus != 0 || label_button->accepts_focus != 0) &&
           (tick_button->enabled != 0 || label_button->enabled != 0);
}

void WM_CHECK_BOX::set_checked(bool on) {
    // Must be 0 or 1, since it indexes TICK_MARKS. The owner's callback is not called from here
    // but from toggle(), so code can set the state without setting it off.
    checked = on ? 1 : 0;
    if (!tick_button->is_skinned()) tick_button->set_text(TICK_MARKS[checked]);
    if (visible != 0) show();
}

void WM_CHECK_BOX::set_enabled(bool on) {
    tick_button->set_enabled(on);
    label_button->set_enabled(on);
}

int32_t WM_CHECK_BOX::toggle(WM_SCREEN_OBJECT*, intptr_t user, intptr_t) {
    auto* box = reinterpret_cast<WM_CHECK_BOX*>(user);
    // The state changes before the owner's callback runs, so the callback reads the new one. Its
    // result is not passed on.
    box->set_checked(box->checked == 0);
    if (box->callback != nullptr) box->callback(box, box->user_data, box->value);
    return 0;
}

bool WM_CHECK_BOX::query_checked(WM_BUTTON*, intptr_t box) {
    // The box arrives as a plain integer, as in toggle(), so the check box must exist for as long
    // as its two buttons use it.
    return reinterpret_cast<WM_CHECK_BOX*>(box)->checked != 0;
}
