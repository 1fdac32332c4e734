// Scrollbars: layout, input (buttons, track, slider, wheel, keys) and the picture and drawn looks.
#include "wm_scrollbar.h"

#include <algorithm>

#include "wm_parameter.h"
#include "wm_shading.h"
#include "wm_skin_access.h"
#include "wm_style_set.h"
#include "zirk/debug_stream.h"
#include "zirk/engine_messages.h"
#include "zirk/input_keys.h"
#include "zirk/input_state.h"
#include "zirk/main_window.h"
#include "zirk/text_draw.h"

// Lays out, polls and draws scrollbars that edit a number held in a PARAMETER. The constructor
// turns style bits into a type and drawing flags, init stores them, and update_layout derives the
// slider's travel and origin that both input and drawing rely on. Wheel, keys, buttons, track and
// dragging change the parameter through set_value, and the end of monitor compares it with
// last_value to redraw and fire the callback once per pass. The pointer here names the one
// scrollbar that receives wheel clicks; it moves to a bar when it is created or when the mouse is
// over it while enabled.
WM_SCROLLBAR* wm_wheel_target = nullptr;

namespace {

// Engine error 112 (a minimum not below the maximum) is no longer raised: see WM_SCROLLBAR::init.
constexpr int32_t ERROR_NO_VALUE = 114;
constexpr int32_t ERROR_WRONG_TYPE = 115;
constexpr int32_t ERROR_BAD_TYPE = 116;
constexpr int32_t WARNING_DIMENSIONS = 32;
constexpr int32_t WARNING_SLIDER = 33;
// Holding a button or the track steps at once, again after more than 500 ticks, and then each time
// more than 60 have passed.
constexpr uint32_t FIRST_REPEAT_MS = 500;
constexpr uint32_t NEXT_REPEAT_MS = 60;
constexpr uint32_t BLACK = 0xFF000000u;

// The order is shared with the suffix table and the slot table below, which are indexed by these
// values. The button pictures must stay last, from LESS_UP on, because load_images skips that
// whole tail for a bar without buttons.
enum PICTURE : int32_t {
    BAR,
    BAR_DISABLED,
    BAR_OVER,
    SLIDER_UP,
    SLIDER_DOWN,
    SLIDER_DISABLED,
    SLIDER_OVER,
    LESS_UP,
    LESS_DOWN,
    LESS_DISABLED,
    LESS_OVER,
    MORE_UP,
    MORE_DOWN,
    MORE_DISABLED,
    MORE_OVER
};
const char* const PICTURE_SUFFIXES[15] = {"_bar",         "_bar_disabled",    "_bar_over",    "_slider_up",
                                          "_slider_down", "_slider_disabled", "_slider_over", "_less_up",
                                          "_less_down",   "_less_disabled",   "_less_over",   "_more_up",
                                          "_more_down",   "_more_disabled",   "_more_over"};
// The style's picture slot of each scrollbar picture.
const int32_t STYLE_SLOTS[15] = {16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30};

}  // namespace

// Pending clicks are dropped, so wheel movement meant for the former target doesn't scroll the new
// one.
void wm_make_wheel_target(WM_SCROLLBAR* scrollbar) {
    wm_wheel_target = scrollbar;
    input_state.wheel_clicks = 0;
}

WM_SCROLLBAR::WM_SCROLLBAR(WM_CALLBACK call, const WM_STYLE_SET& style, int32_t x1, int32_t y1, int32_t x2,
                           int32_t y2, PARAMETER* value_parameter, intptr_t user)
    : WM_SCREEN_OBJECT(style.visible != 0, call, user, 0) {
    class_bits |= WM_CLASS_SCROLLBAR;
    shading = style.shading_type;
    if (wm_has_colour(style.shading_colour)) colour = style.shading_colour;
    int32_t type =
        (style.extended_flags & SSEF_SB_HORIZONTAL) != 0 ? WM_SCROLLBAR_HORIZONTAL : WM_SCROLLBAR_VERTICAL;
    // The variant with buttons directly follows the plain one: 0 and 1 are horizontal, 2 and 3
    // vertical.
    if ((style.extended_flags & SSEF_SB_WITH_BUTTONS) != 0) ++type;
    uint8_t flags = 0;
    // A shading value with any bit above the lowest four selects the rounded look. The other bits
    // set here are 0x02 and 0x04 for vertical and horizontal fading and 0x10 for pictures that
    // keep their size.
    if (style.shading_flags > 15) flags |= 0x01;
    if ((style.drawing_flags & SSF_VFADING) != 0) flags |= 0x02;
    if ((style.drawing_flags & SSF_HFADING) != 0) flags |= 0x04;
    if ((style.drawing_flags & SSF_DONT_RESIZE_IMAGE) != 0) flags |= 0x10;
    init(x1, y1, x2, y2, style.scrollbar_slider_width, style.scrollbar_button_width, style.bg_colour,
         style.active_colour, style.active_colour, style.fg_colour, type, flags, value_parameter);
    // Disabling has to follow init, which sets enabled to 1. The pictures also come after it,
    // because load_images needs the type to know whether there are buttons.
    if ((style.drawing_flags & SSF_DISABLED) != 0) set_enabled(false);
    if (style.get_image_filename() != nullptr)
        load_images(style, style.get_image_filename(), style.image_path);
}

WM_SCROLLBAR::~WM_SCROLLBAR() {
    release_images();
    // Without this, the global would keep pointing at a destroyed scrollbar.
    if (wm_wheel_target == this) wm_wheel_target = nullptr;
}

// Checks and repairs the arguments, stores them and computes the layout. The parameter is kept by
// pointer and read on each pass, so it must outlive the scrollbar.
void WM_SCROLLBAR::init(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t slider, int32_t button,
                        uint32_t track, uint32_t slider_colour_value, uint32_t button_colour_value,
                        uint32_t arrow, int32_t type, uint8_t flags, PARAMETER* value_parameter) {
    if (value_parameter == nullptr) fatal_engine_error(ERROR_NO_VALUE);
    if (value_parameter->get_type() == PARAMETER::RAW) fatal_engine_error(ERROR_WRONG_TYPE);
    // A value whose bounds meet (nothing to scroll yet) is allowed: the
    // slider rests at the start and the divisions by the range are guarded.
    if (slider < 4) {
        engine_warning(WARNING_SLIDER, nullptr);
        slider = 4;
    }
    // The corners may come in either order. Each side is then at least 4 pixels long: x1 = 10 and
    // x2 = 11 becomes 10 to 13.
    if (x2 < x1) std::swap(x1, x2);
    if (y2 < y1) std::swap(y1, y2);
    if (x2 - x1 < 3 || y2 - y1 < 3) {
        engine_warning(WARNING_DIMENSIONS, nullptr);
        if (x2 - x1 < 3) x2 = x1 + 3;
        if (y2 - y1 < 3) y2 = y1 + 3;
    }
    x = static_cast<int16_t>(x1);
    y = static_cast<int16_t>(y1);
    width = static_cast<int16_t>(x2 - x1 + 1);
    height = static_cast<int16_t>(y2 - y1 + 1);
    slider_length = static_cast<int16_t>(slider);
    button_length = static_cast<int16_t>(std::max(0, button));
    track_colour = track;
    slider_colour = slider_colour_value;
    button_colour = button_colour_value;
    arrow_colour = arrow;
    if (type < 0 || type > 3) fatal_engine_error(ERROR_BAD_TYPE);
    scrollbar_type = type;
    draw_flags = flags;
    enabled = 1;
    parameter = value_parameter;
    // Starting from the present value keeps the first monitor pass from reporting a change that
    // nobody made.
    last_value = parameter->to_int();
    page_step = line_step = 1;
    wheel_step = 1;
    step_callback = nullptr;
    update_layout();
    // A new scrollbar takes the wheel straight away and keeps it until the mouse is over another
    // enabled one or another is created.
    wm_make_wheel_target(this);
}

// Runs before the layout so that the travel doesn't become negative. A bar of 30 with a slider of
// 20 and buttons of 16 needs 52, so the buttons become (30 - 4) / 2 = 13 and the slider 30 - 26 =
// 4. The note is written once per scrollbar, though the shrinking may happen again after a resize.
void WM_SCROLLBAR::fit_into_bar() {
    // A bar shorter than its slider and buttons: they shrink into it.
    const int32_t length = is_vertical() ? height : width;
    const int32_t buttons = has_buttons() ? 2 * button_length : 0;
    if (length >= slider_length + buttons) return;
    if (!shrink_noted_) {
        shrink_noted_ = true;
        wm_skin_stream().print(
            "WM_SCROLLBAR::update_layout - a bar of %d pixels is shorter than its slider (%d) "
            "and buttons (%d); they were shrunk\n",
            length, slider_length, buttons);
    }
    if (has_buttons()) button_length = static_cast<int16_t>(std::max(0, (length - 4) / 2));
    slider_length = static_cast<int16_t>(std::max(1, length - (has_buttons() ? 2 * button_length : 0)));
}

// Computes the two numbers behind slider_position: how far the slider can move, and its position
// at the start of the track. A horizontal position is the pixel just after the slider's right
// edge, while a vertical one is its top edge; that is why slider_length is added to the origin in
// the horizontal cases alone. A bar at x = 0, 100 wide with a slider of 20, gets a travel of 80
// and positions from 20 to 100.
void WM_SCROLLBAR::update_layout() {
    fit_into_bar();
    switch (scrollbar_type) {
        case 0:
            travel = static_cast<int16_t>(width - slider_length);
            track_origin = static_cast<int16_t>(x + slider_length);
            break;
        case 1:
            travel = static_cast<int16_t>(width - 2 * button_length - slider_length);
            track_origin = static_cast<int16_t>(x + button_length + slider_length);
            break;
        case 2:
            travel = static_cast<int16_t>(height - slider_length);
            track_origin = y;
            break;
        case 3:
            travel = static_cast<int16_t>(height - 2 * button_length - slider_length);
            track_origin = static_cast<int16_t>(y + button_length);
            break;
        default:
            fatal_engine_error(ERROR_BAD_TYPE);
    }
}

int32_t WM_SCROLLBAR::get_track_length() const {
    switch (scrollbar_type) {
        case 0:
            return width;
        case 1:
            return width - 2 * button_length;
        case 2:
            return height;
        default:
            return height - 2 * button_length;
    }
}

// A step callback, when set, decides the step for each kind. Otherwise 1 and 2 move by a line and
// 3 and 4 by a page. The result is a distance; the caller adds or subtracts it.
int32_t WM_SCROLLBAR::get_step(int32_t kind) {
    if (step_callback != nullptr) return step_callback(this, kind);
    if (kind == 1 || kind == 2) return line_step;
    if (kind == 3 || kind == 4) return page_step;
    return 0;
}

// Maps a value to a pixel position. A horizontal bar grows to the right: range 0 to 200, origin 20
// and travel 80 put 50 at 20 + 50 * 80 / 200 = 40. A vertical bar has its maximum at the top, so
// with origin 0 the same value lies at 80 * 150 / 200 = 60. The 64-bit arithmetic keeps the range
// and the products from overflowing with extreme bounds.
int32_t WM_SCROLLBAR::slider_position(int32_t for_value) const {
    const int64_t minimum = parameter->to_int(PARAMETER::MINIMUM);
    const int64_t maximum = parameter->to_int(PARAMETER::MAXIMUM);
    const int64_t range = maximum - minimum;
    if (!is_vertical()) {
        if (range <= 0) return track_origin;
        return static_cast<int32_t>(track_origin + (for_value - minimum) * travel / range);
    }
    // With no range the slider rests at the top (the value is at its maximum).
    if (range <= 0) return track_origin;
    return static_cast<int32_t>(track_origin + travel * (maximum - for_value) / range);
}

// Takes 64 bits so that callers can add a step to a value near the 32-bit limit; the sum is
// limited before it is narrowed. No callback fires here, since monitor notices the change at the
// end of its pass.
void WM_SCROLLBAR::set_value(int64_t number) {
    number = std::clamp<int64_t>(number, INT32_MIN, INT32_MAX);
    parameter->set_from_int(PARAMETER::CURRENT, static_cast<int32_t>(number));
}

// The part number doubles as the step kind. Both "more" parts add and both "less" parts subtract,
// for either direction of the bar; any other part leaves the value alone.
void WM_SCROLLBAR::apply_step(int32_t part) {
    const int32_t step = get_step(part);
    const int64_t current = parameter->to_int();
    if (part == WM_PART_MORE || part == WM_PART_PAGE_MORE) {
        set_value(current + step);
    } else if (part == WM_PART_LESS || part == WM_PART_PAGE_LESS) {
        set_value(current - step);
    }
}

void WM_SCROLLBAR::set_enabled(bool on) {
    enabled = on ? 1 : 0;
    if (visible != 0) show();
}

void WM_SCROLLBAR::move_to(int32_t nx, int32_t ny) {
    if (nx == x && ny == y) return;
    WM_SCREEN_OBJECT::move_to(nx, ny);
    // The origin is an absolute screen position, so it is stale after a move until the layout is
    // computed again.
    update_layout();
}

void WM_SCROLLBAR::resize(int32_t nw, int32_t nh, bool children) {
    if (nw == width && nh == height) return;
    WM_SCREEN_OBJECT::resize(nw, nh, children);
    update_layout();
}

// --- Pictures -------------------------------------------------------------------------------

bool WM_SCROLLBAR::load_images(const WM_STYLE_SET& style, const char* base_name, const char* folder) {
    release_images();
    if (base_name == nullptr) return false;
    for (int32_t i = 0; i < 15; ++i) {
        if (i >= LESS_UP && !has_buttons()) continue;
        if (style.images_loaded != 0) {
            const WM_IMAGE_SET* set = style.get_skin_image(STYLE_SLOTS[i]);
            if (set != nullptr) pictures[i].share_from(*set);
        } else {
            pictures[i].load((std::string(base_name) + PICTURE_SUFFIXES[i]).c_str(), folder,
                             wm_skin_image_load_flags);
        }
    }
    return has_skin_images();
}

// Names the pictures the skinned look can't do without. The disabled and hover ones are left out
// because draw falls back to the plain picture for them, while the pressed ones are used there
// without a further test.
bool WM_SCROLLBAR::has_skin_images() const {
    if (!pictures[BAR].has_centre() || !pictures[SLIDER_UP].has_centre() ||
        !pictures[SLIDER_DOWN].has_centre())
        return false;
    if (!has_buttons()) return true;
    return pictures[LESS_UP].has_centre() && pictures[LESS_DOWN].has_centre() &&
           pictures[MORE_UP].has_centre() && pictures[MORE_DOWN].has_centre();
}

void WM_SCROLLBAR::release_images() {
    for (WM_IMAGE_SET& set : pictures) set.release();
}

// --- Input ----------------------------------------------------------------------------------

int32_t WM_SCROLLBAR::monitor() {
    int32_t result = WM_SCREEN_OBJECT::monitor();
    if (result != 0 || visible == 0) return result;
    bool changed_look = false;
    const int32_t px = input_state.mouse_x;
    const int32_t py = input_state.mouse_y;
    const bool left = (input_state.mouse_buttons & MOUSE_BUTTON_LEFT) != 0;
    const bool over = contains_point(px, py);
    if (enabled != 0) {
        // This position is from before the pass changes anything, and the press and grab tests
        // below use it.
        const int32_t pos = slider_position(parameter->to_int());
        // From here on p runs along the bar and "across" over its thickness, so most tests serve
        // both directions.
        const int32_t p = is_vertical() ? py : px;
        // The drawn look has a two-pixel edge around its buttons that doesn't count as hovering;
        // pictures fill their whole area.
        const int32_t inset = has_skin_images() ? 0 : 2;
        const int32_t start = is_vertical() ? y : x;
        const int32_t length = is_vertical() ? height : width;
        const int32_t thickness_start = is_vertical() ? x : y;
        const int32_t thickness = is_vertical() ? width : height;
        const int32_t across = is_vertical() ? px : py;
        const bool across_inside =
            across > thickness_start + inset - 1 && across < thickness_start + thickness - inset;
        const int32_t slider_start = is_vertical() ? pos : pos - slider_length;
        const uint8_t slider_hover = over && p > slider_start && p < slider_start + slider_length - 1 ? 1 : 0;
        uint8_t low_end = 0, high_end = 0;
        if (has_buttons() && across_inside) {
            low_end = p > start + inset - 1 && p < start + button_length - inset ? 1 : 0;
            high_end = p > start + length - button_length + inset - 1 && p < start + length - inset ? 1 : 0;
        }
        // The "less" button is at the left or bottom end, "more" at the right or top.
        const uint8_t less_hover = is_vertical() ? high_end : low_end;
        const uint8_t more_hover = is_vertical() ? low_end : high_end;
        // The track also counts as hovered while the mouse is on the slider.
        const uint8_t track_hover = over && less_hover == 0 && more_hover == 0 ? 1 : 0;
        if (slider_hover != hover_slider || less_hover != hover_less || more_hover != hover_more ||
            track_hover != hover_track) {
            hover_slider = slider_hover;
            hover_less = less_hover;
            hover_more = more_hover;
            hover_track = track_hover;
            changed_look = true;
        }

        // This comes before the wheel is read, so clicks gathered before the mouse reached the bar
        // are discarded instead of scrolling it.
        if (over && wm_wheel_target != this) wm_make_wheel_target(this);
        if (wm_wheel_target == this && input_state.wheel_clicks != 0) {
            set_value(static_cast<int64_t>(parameter->to_int()) +
                      static_cast<int64_t>(wheel_step) * input_state.wheel_clicks);
            input_state.wheel_clicks = 0;
        }
        // Leaving the bar with the button held stops the repeating. Coming back with it still held
        // counts as a fresh press on whatever part is under the mouse.
        if (left && !over) pressed_part = WM_PART_NONE;

        if (wm_focus_object == this && input_state.last_key != -1) {
            const int32_t key = input_state.last_key;
            // The key is marked as consumed even if it has no meaning here, so it won't be handled
            // a second time.
            input_state.last_key = -1;
            const bool control = control_key_down();
            const int64_t current = parameter->to_int();
            if (is_vertical()) {
                // Up and Page Up raise the value because the maximum is at the top. Home and End
                // need Control on a vertical bar but work alone on a horizontal one, and Control
                // turns the arrow keys into page steps.
                if (key == VK_PRIOR) set_value(current + get_step(3));
                if (key == VK_NEXT) set_value(current - get_step(4));
                if (key == VK_END && control) set_value(parameter->to_int(PARAMETER::MINIMUM));
                if (key == VK_HOME && control) set_value(parameter->to_int(PARAMETER::MAXIMUM));
                if (key == VK_UP) set_value(current + get_step(control ? 3 : 1));
                if (key == VK_DOWN) set_value(current - get_step(control ? 4 : 2));
            } else {
                if (key == VK_END) set_value(parameter->to_int(PARAMETER::MAXIMUM));
                if (key == VK_HOME) set_value(parameter->to_int(PARAMETER::MINIMUM));
                if (key == VK_RIGHT) set_value(current + get_step(control ? 3 : 1));
                if (key == VK_LEFT) set_value(current - get_step(control ? 4 : 2));
            }
        }

        if (left && over) {
            take_focus();
            if (pressed_part != WM_PART_NONE) {
                const uint32_t wait = repeat_started != 0 ? NEXT_REPEAT_MS : FIRST_REPEAT_MS;
                // A part already held waits for the long delay first and the short one afterwards;
                // repeat_started tells which applies.
                if (wm_frame_ticks - repeat_time > wait) {
                    repeat_started = 1;
                    repeat_time = wm_frame_ticks;
                    apply_step(pressed_part);
                    changed_look = true;
                }
            } else if (dragging == 0) {
                int32_t part = WM_PART_NONE;
                if (!is_vertical()) {
                    // Subtracting the slider gives the end of the left button, because a
                    // horizontal origin includes the slider's length. With x = 0, buttons of 16
                    // and a slider of 20 the origin is 36, so points below 16 hit the button.
                    // Points from there to the slider page down, and those on the slider leave the
                    // part at none so that a drag can begin.
                    if (has_buttons() && p < track_origin - slider_length) {
                        part = WM_PART_LESS;
                    } else if (p < pos - slider_length) {
                        part = WM_PART_PAGE_LESS;
                    } else if (has_buttons() && p > track_origin + travel) {
                        part = WM_PART_MORE;
                    } else if (p > pos) {
                        part = WM_PART_PAGE_MORE;
                    }
                } else {
                    if (has_buttons() && p < track_origin) {
                        part = WM_PART_MORE;
                    } else if (p < pos) {
                        part = WM_PART_PAGE_MORE;
                    } else if (has_buttons() && p > track_origin + travel + slider_length) {
                        part = WM_PART_LESS;
                    } else if (p > pos + slider_length) {
                        part = WM_PART_PAGE_LESS;
                    }
                }
                if (part != WM_PART_NONE) {
                    pressed_part = part;
                    apply_step(part);
                    repeat_time = wm_frame_ticks;
                    repeat_started = 0;
                    changed_look = true;
                }
            }
        }
        // A drag needs a press that is new on this pass and hit neither a button nor the free
        // track. Sliding onto the bar with the button already down therefore doesn't grab the
        // slider.
        if (left && pressed_part == WM_PART_NONE && button_was_down == 0 && dragging == 0) {
            bool starts = false;
            if (is_vertical()) {
                starts = px >= x && px < x + width && py >= track_origin &&
                         py <= track_origin + slider_length + travel;
            } else {
                starts = py >= y && py < y + height && px >= track_origin - slider_length &&
                         px <= track_origin + travel;
            }
            if (starts) {
                dragging = 1;
                const int32_t slider_begin = is_vertical() ? pos : pos - slider_length;
                // Remembers where the slider was grabbed, so that it doesn't jump to the pointer.
                // With pos at 40 and the pointer at 30 the offset is 11, and moving the pointer to
                // 35 gives a position of 46.
                grab_offset = static_cast<int16_t>(
                    p > slider_begin && p < slider_begin + slider_length - 1 ? pos - p + 1 : 0);
                if (!is_vertical() && grab_offset == 0) grab_offset = 0;
            }
        }
        // There is no test for the mouse being over the bar, so a drag continues outside it until
        // the button is released.
        if (dragging != 0 && left) {
            int32_t q = p + grab_offset;
            // Positions less than two pixels from an end snap to it, which makes the exact minimum
            // and maximum easy to reach. With origin 20 and travel 80, 21 becomes 20 and 99
            // becomes 100.
            if (q < track_origin + 2) q = track_origin;
            if (q > track_origin + travel - 2) q = track_origin + travel;
            const int64_t minimum = parameter->to_int(PARAMETER::MINIMUM);
            const int64_t maximum = parameter->to_int(PARAMETER::MAXIMUM);
            const int64_t range = maximum - minimum;
            // The travel is 0 when the slider fills its track, and the division below would fail.
            // This is the inverse of slider_position: for a range of 0 to 200, position 60 gives
            // 40 * 200 / 80 = 100.
            if (travel > 0) {
                if (is_vertical()) {
                    set_value(maximum - static_cast<int64_t>(q - track_origin) * range / travel);
                } else {
                    set_value(minimum + static_cast<int64_t>(q - track_origin) * range / travel);
                }
            }
        }
        if (!left) {
            if (dragging != 0 || pressed_part != WM_PART_NONE) changed_look = true;
            dragging = 0;
            pressed_part = WM_PART_NONE;
        }
        // Stored last, because the drag test above needs the state of the previous pass.
        button_was_down = left ? 1 : 0;
    }
    const int32_t now_value = parameter->to_int();
    // Comparing with the last reported value catches changes from input and from other code alike.
    // The new value is stored before the callback runs, so if the callback changes the parameter
    // again, the next pass sees that as a change of its own.
    if (now_value != last_value) {
        if (visible != 0) show();
        value = now_value;
        last_value = now_value;
        result = fire_callback();
    } else if (changed_look && visible != 0) {
        show();
    }
    return result;
}

// --- Drawing --------------------------------------------------------------------------------

void WM_SCROLLBAR::draw() {
    IMAGE& target = wm_target();
    const IMAGE_RECT saved = target.get_clip_rect();
    target.intersect_clip_rect(x, y, x + width - 1, y + height - 1);
    const int32_t x2 = x + width - 1;
    const int32_t y2 = y + height - 1;
    // Uses the value monitor last recorded, so a change made elsewhere appears once monitor has
    // seen it.
    const int32_t pos = slider_position(last_value);
    const bool focused = wm_focus_object == this;
    const bool stretch = (draw_flags & 0x10) == 0;
    int32_t sx1 = x, sy1 = y, sx2 = x2, sy2 = y2;
    // Both ends are inclusive. A horizontal position of 40 with a slider of 20 covers 20 to 39.
    if (is_vertical()) {
        sy1 = pos;
        sy2 = pos + slider_length - 1;
    } else {
        sx1 = pos - slider_length;
        sx2 = pos - 1;
    }
    int32_t tx1 = x, ty1 = y, tx2 = x2, ty2 = y2;
    if (has_buttons()) {
        if (is_vertical()) {
            ty1 = y + button_length;
            ty2 = y2 - button_length;
        } else {
            tx1 = x + button_length;
            tx2 = x2 - button_length;
        }
    }
    if (has_skin_images()) {
        // Chooses by priority: disabled, pressed, hovered, then the plain picture. A missing
        // disabled or hover picture falls through to the next choice, and -1 for "down" marks the
        // track, which has no pressed look.
        auto pick = [this](int32_t disabled, int32_t down, bool is_down, int32_t over, bool hovered,
                           int32_t up) {
            if (enabled == 0 && pictures[disabled].has_centre()) return &pictures[disabled];
            if (is_down && down >= 0) return &pictures[down];
            if (hovered && pictures[over].has_centre()) return &pictures[over];
            return &pictures[up];
        };
        if (has_buttons()) {
            WM_IMAGE_SET* less = pick(LESS_DISABLED, LESS_DOWN, pressed_part == WM_PART_LESS, LESS_OVER,
                                      focused || hover_less != 0, LESS_UP);
            WM_IMAGE_SET* more = pick(MORE_DISABLED, MORE_DOWN, pressed_part == WM_PART_MORE, MORE_OVER,
                                      focused || hover_more != 0, MORE_UP);
            if (is_vertical()) {
                more->draw(x, y, x2, y + button_length - 1, stretch, &target, IMAGE_COPY_BLEND);
                less->draw(x, y2 - button_length + 1, x2, y2, stretch, &target, IMAGE_COPY_BLEND);
            } else {
                less->draw(x, y, x + button_length - 1, y2, stretch, &target, IMAGE_COPY_BLEND);
                more->draw(x2 - button_length + 1, y, x2, y2, stretch, &target, IMAGE_COPY_BLEND);
            }
        }
        // The track goes before the slider, which lies on top of it. Keyboard focus shows the
        // hover pictures for the parts that aren't pressed.
        pick(BAR_DISABLED, -1, false, BAR_OVER, focused || hover_track != 0, BAR)
            ->draw(tx1, ty1, tx2, ty2, stretch, &target, IMAGE_COPY_BLEND);
        pick(SLIDER_DISABLED, SLIDER_DOWN, dragging != 0, SLIDER_OVER, focused || hover_slider != 0,
             SLIDER_UP)
            ->draw(sx1, sy1, sx2, sy2, stretch, &target, IMAGE_COPY_BLEND);
        target.restore_clip_rect(saved);
        return;
    }
    const bool rounded = (draw_flags & 0x01) != 0;
    wm_fill_area(target, x, y, x2, y2, WM_FILL_SOLID, track_colour, 0, 0, rounded ? 0xF : 0, -1);
    // Fills the slider or a button, and skips a piece that a very small bar has turned inside out.
    // With fading on, the colour runs to black, and a pressed button swaps the two ends; a solid
    // fill keeps its colour either way. Horizontal fading wins if both flags are set.
    auto fill_piece = [&](int32_t a1, int32_t b1, int32_t a2, int32_t b2, uint32_t fill, bool reversed) {
        if (!wm_has_colour(fill) || a2 < a1 || b2 < b1) return;
        const int32_t kind = (draw_flags & 0x04) != 0   ? WM_FILL_HORIZONTAL
                             : (draw_flags & 0x02) != 0 ? WM_FILL_VERTICAL
                                                        : WM_FILL_SOLID;
        const uint32_t first = kind != WM_FILL_SOLID && reversed ? BLACK : fill;
        const uint32_t second = reversed ? fill : BLACK;
        wm_fill_area(target, a1, b1, a2, b2, kind, first, second, 0, rounded ? 0xF : 0, -1);
    };
    if (is_vertical()) {
        fill_piece(x + 2, sy1 + 1, x2 - 2, sy2 - 1, slider_colour, false);
        wm_draw_shading(this, x + 2, sy1 + 1, x2 - 2, sy2 - 1, rounded ? 0xFF : 0xF, slider_colour,
                        rounded ? 1 : 4, -1);
        target.draw_line(x + 2, sy1, x2 - 2, sy1, BLACK, 1, true);
        target.draw_line(x + 2, sy2, x2 - 2, sy2, BLACK, 1, true);
    } else {
        fill_piece(sx1 + 1, y + 2, sx2 - 1, y2 - 2, slider_colour, false);
        wm_draw_shading(this, sx1 + 1, y + 2, sx2 - 1, y2 - 2, rounded ? 0xFF : 0xF, slider_colour,
                        rounded ? 1 : 4, -1);
        target.draw_line(sx1, y + 2, sx1, y2 - 2, BLACK, 1, true);
        target.draw_line(sx2, y + 2, sx2, y2 - 2, BLACK, 1, true);
    }
    // Buttons may have been shrunk to nothing by fit_into_bar, and then neither they nor their
    // dividing lines are drawn.
    if (has_buttons() && button_length > 0) {
        auto button = [&](int32_t a1, int32_t b1, int32_t a2, int32_t b2, bool pressed, int32_t direction,
                          int32_t ax1, int32_t ay1, int32_t ax2, int32_t ay2) {
            fill_piece(a1 + 2, b1 + 2, a2 - 2, b2 - 2, button_colour, pressed);
            // Bit 15 turns the raised border into a sunken one for a pressed button.
            wm_draw_shading(this, a1 + 2, b1 + 2, a2 - 2, b2 - 2, pressed ? 0x800F : 0xF, button_colour, 4,
                            -1);
            if (wm_has_colour(arrow_colour)) {
                if (is_vertical()) {
                    wm_draw_arrow(ax1, ay1, ax2, ay2, arrow_colour, direction, 1, 3);
                } else {
                    wm_draw_arrow(ax1, ay1, ax2, ay2, arrow_colour, direction, 3, 1);
                }
            }
        };
        if (is_vertical()) {
            // On a vertical bar the top button raises the value and the bottom one lowers it,
            // matching the press tests in monitor.
            button(x, y, x2, y + button_length - 1, pressed_part == WM_PART_MORE, 0, x + 3, y + 3, x2 - 3,
                   y + button_length - 1);
            target.draw_line(x, y + button_length, x2, y + button_length, BLACK, 1, true);
            button(x, y2 - button_length + 1, x2, y2, pressed_part == WM_PART_LESS, 1, x + 3,
                   y2 - button_length + 1, x2 - 3, y2 - 3);
            target.draw_line(x, y2 - button_length, x2, y2 - button_length, BLACK, 1, true);
        } else {
            button(x, y, x + button_length - 1, y2, pressed_part == WM_PART_LESS, 2, x + 3, y + 3,
                   x + button_length - 1, y2 - 3);
            target.draw_line(x + button_length, y, x + button_length, y2, BLACK, 1, true);
            button(x2 - button_length + 1, y, x2, y2, pressed_part == WM_PART_MORE, 3, x2 - button_length + 1,
                   y + 3, x2 - 3, y2 - 3);
            target.draw_line(x2 - button_length, y, x2 - button_length, y2, BLACK, 1, true);
        }
    }
    // The frame and the outer sunken border come last so that the track, slider and buttons don't
    // paint over them.
    target.draw_rect(x + 1, y + 1, x2 - 1, y2 - 1, BLACK, 1);
    wm_draw_shading(this, x, y, x2, y2, rounded ? 0x80FF : 0x800F, track_colour, rounded ? 1 : 4, -1);
    target.restore_clip_rect(saved);
}
