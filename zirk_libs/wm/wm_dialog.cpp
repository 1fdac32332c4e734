// Windows: construction, the opening and closing animation, dragging, the effects behind and translucent
// painting.
#include "wm_dialog.h"

#include <algorithm>
#include <new>

#include "wm_script.h"
#include "wm_settings.h"
#include "wm_shading.h"
#include "wm_system.h"
#include "zirk/engine_messages.h"
#include "zirk/input_state.h"

// Builds a window from a title label and a client area, then runs two interpolations on one clock:
// position from start to target, and opacity from start_alpha to target_alpha. The constructor,
// fade_to, start_slide and close set those ends; animate moves the window between them and hides
// it once a closing run arrives. monitor turns the mouse into dragging and passes other input to
// the children, while redraw composes a half-transparent window through two off-screen images.
// get_x and get_y report the resting place even during a slide, so moving or hiding the window has
// to keep the resting end and the current place in step.
WM_DIALOG_ANIMATION& wm_dialog_default_animation = wm_dialog_animation_defaults;

namespace {

constexpr int32_t ERROR_TITLE_LABEL = 99;

bool defaults_adjusted = false;

// The window's close when wm_close_all_dialogs reaches it: with its animation, deleted at the end.
void close_window(WM_SCREEN_OBJECT* object) {
    // The tag has to be tested first, because static_cast checks nothing and other screen objects
    // can be passed in.
    if ((object->class_bits & WM_CLASS_DIALOG) == 0) return;
    auto* window = static_cast<WM_DIALOG*>(object);
    // With this flag left set, close would drop the opacity to zero at once and start_slide would
    // return before setting up a slide.
    window->instant_close = 0;
    window->close(true);
}

struct INSTALL_CLOSE_HOOK {
    // Runs during static initialisation, so the hook is in place without a call from elsewhere.
    INSTALL_CLOSE_HOOK() { wm_dialog_close_hook = close_window; }
} install_close_hook;

}  // namespace

// A function-local static is built on first use, so the style is ready even for a caller that runs
// during another file's static initialisation.
WM_STYLE_SET& wm_dialog_default_background_style() {
    static WM_STYLE_SET style;
    return style;
}
WM_STYLE_SET& wm_dialog_default_title_style() {
    static WM_STYLE_SET style;
    return style;
}
WM_STYLE_SET& wm_dialog_default_client_style() {
    static WM_STYLE_SET style;
    return style;
}

void wm_dialog_init_default_styles() {
    // The gaps below grow by 5 on each run, so a second pass would widen them again. The first
    // window triggers this if nothing did earlier, and it overwrites the fields set here; defaults
    // of one's own belong after the first call.
    if (defaults_adjusted) return;
    defaults_adjusted = true;
    WM_STYLE_SET& background = wm_dialog_default_background_style();
    background.shading_type = 4;
    background.fg_colour = 0xFF0000FFu;
    background.bg_colour = 0xFFC0C0C0u;
    // draw reads bits 4 to 7 of shading_flags as its corner mask, so clearing them gives 0 for the
    // window frame, while the client style below sets them and gets 15.
    background.shading_flags &= static_cast<uint16_t>(~0x00F0u);
    WM_STYLE_SET& title = wm_dialog_default_title_style();
    title.shading_type = 4;
    title.fg_colour = 0xFF000000u;
    title.bg_colour = 0xFFFF0000u;
    WM_STYLE_SET& client = wm_dialog_default_client_style();
    client.shading_type = 4;
    client.fg_colour = 0xFF000000u;
    client.bg_colour = 0xFFC0C0C0u;
    client.highlight_colour = 0xFFFF0000u;
    client.highlight_text_colour = 0xFF000000u;
    client.drawing_flags = 1;
    client.shading_flags |= 0x00F0u;
    client.border_left_gap = static_cast<int16_t>(client.border_left_gap + 5);
    client.border_right_gap = static_cast<int16_t>(client.border_right_gap + 5);
    client.border_top_gap = static_cast<int16_t>(client.border_top_gap + 5);
    client.border_bottom_gap = static_cast<int16_t>(client.border_bottom_gap + 5);
}

// --- Construction ---------------------------------------------------------------------------

WM_DIALOG::WM_DIALOG(const WM_STYLE_SET* background, int32_t px, int32_t py, int32_t w, int32_t h,
                     const char* title, const WM_STYLE_SET* title_look, const WM_STYLE_SET* client_look,
                     const WM_DIALOG_ANIMATION* settings)
    : WM_SCREEN_OBJECT(
          (background != nullptr ? background : &wm_dialog_default_background_style())->visible != 0, nullptr,
          0, 0) {
    // Has to run before the three copies, or the first window would be built from unadjusted
    // defaults.
    wm_dialog_init_default_styles();
    background_style.copy_from(background != nullptr ? *background : wm_dialog_default_background_style());
    title_style.copy_from(title_look != nullptr ? *title_look : wm_dialog_default_title_style());
    client_style.copy_from(client_look != nullptr ? *client_look : wm_dialog_default_client_style());
    const IMAGE& screen = wm_target();
    // -1 asks for centring on that axis and so cannot be used as a real coordinate. On a target
    // 800 wide, a window of 300 lands at (800 - 300) / 2 = 250.
    if (px == -1) px = (screen.get_width() - w) / 2;
    if (py == -1) py = (screen.get_height() - h) / 2;
    x = static_cast<int16_t>(px);
    y = static_cast<int16_t>(py);
    width = static_cast<int16_t>(std::max(0, w));
    height = static_cast<int16_t>(std::max(0, h));
    const int16_t border = static_cast<int16_t>(get_shading_border_width(background_style.shading_type));
    // The title and client positions below are computed from these gaps, so the gaps must be
    // settled before either child is made.
    background_style.fill_unset_gaps(border, border);
    if (title != nullptr) {
        title_label = new (std::nothrow)
            WM_SCRIPT(title_style, background_style.border_left_gap, background_style.border_top_gap,
                      width - background_style.border_right_gap, -1, title);
        if (title_label == nullptr) fatal_engine_error(ERROR_TITLE_LABEL);
        // The base version is named on purpose: WM_DIALOG::add_child forwards to the client area,
        // which does not exist yet, and would drop the label.
        WM_SCREEN_OBJECT::add_child(title_label, true);
    }
    client_area = new WM_MANAGER();
    client_area->move_to(background_style.cell_left_gap + background_style.border_left_gap, client_top());
    client_area->resize(width - background_style.cell_right_gap - background_style.border_right_gap -
                            background_style.cell_left_gap - background_style.border_left_gap,
                        client_height());
    WM_SCREEN_OBJECT::add_child(client_area, true);
    animation = settings != nullptr ? *settings : wm_dialog_default_animation;
    duration = animation.duration;
    start_ticks = 0;
    started = 0;
    close_deletes = 0;
    instant_close = 0;
    opening = 1;
    may_step = 1;
    // Equal start and target values keep start_slide from treating this as an interrupted slide;
    // unequal ones would make it move the window to target before reading x and y.
    start_x = start_y = target_x = target_y = -1;
    start_alpha = 0;
    target_alpha = 255;
    // Without a fade-in the window starts fully opaque and equal to target_alpha, so animate has
    // just the slide left to do.
    alpha = (animation.flags & WM_ANIMATE_FADE_IN) != 0 ? 0 : 255;
    if (visible != 0) show();
    start_slide(true);
    class_bits |= WM_CLASS_DIALOG;
    if (wm_has_colour(background_style.shading_colour)) colour = background_style.shading_colour;
    if (background_style.get_image_filename() != nullptr)
        load_background_images(background_style, background_style.get_image_filename(),
                               background_style.image_path);
}

WM_DIALOG::~WM_DIALOG() {
    // Inside a destructor the call resolves to this class's own hide, so an override in a derived
    // class does not run here.
    hide(false, false);
    background_images.release();
}

// A style whose images are already loaded lends its first skin image set; otherwise the file is
// loaded, and a null name empties the set. The result is the same centre test by which draw
// chooses between images and a plain fill.
bool WM_DIALOG::load_background_images(const WM_STYLE_SET& style, const char* image_name,
                                       const char* folder) {
    if (style.images_loaded != 0) {
        if (style.skin_images[0] != nullptr) background_images.share_from(*style.skin_images[0]);
    } else if (image_name != nullptr) {
        background_images.load(image_name, folder, wm_skin_image_load_flags);
    } else {
        background_images.release();
    }
    return background_images.has_centre();
}

// With a top border of 5, a title 20 high and a cell gap of 2, the client area starts at 5 + 20 +
// 2 = 27. Without a title the cell gap is left out as well.
int32_t WM_DIALOG::client_top() const {
    int32_t top = background_style.border_top_gap;
    if (title_label != nullptr) top += title_label->height + background_style.cell_top_gap;
    return top;
}

// Must mirror client_top: whatever is added there is subtracted here. Height 100 with the same 27
// on top, a bottom border of 5 and a bottom cell gap of 2 leaves 66, and 27 + 66 + 7 is 100 again.
int32_t WM_DIALOG::client_height() const {
    int32_t h = height - background_style.border_top_gap - background_style.border_bottom_gap -
                background_style.cell_bottom_gap;
    if (title_label != nullptr) h -= title_label->height + background_style.cell_top_gap;
    return h;
}

// --- Titles and drag points --------------------------------------------------------------

bool WM_DIALOG::is_over_title(int32_t px, int32_t py) {
    return title_label != nullptr && title_label->is_over(px, py);
}

void WM_DIALOG::set_title(const char* text) {
    if (title_label != nullptr) title_label->set_text(text, false);
}

const char* WM_DIALOG::get_title() { return title_label != nullptr ? title_label->get_text() : ""; }

// Besides the title, empty client space also drags the window; a point over a child of the client
// area does not, so that child keeps its clicks.
bool WM_DIALOG::is_drag_point(int32_t px, int32_t py) {
    if (is_over_title(px, py)) return true;
    if (!contains_point(px, py)) return false;
    return client_area == nullptr || !client_area->is_over_child(px, py);
}

// --- Animation ---------------------------------------------------------------------------

void WM_DIALOG::start_slide(bool open) {
    // An unfinished or finished earlier slide is first settled at its target, since x and y are
    // taken as the resting place just below.
    if (start_x != target_x || start_y != target_y) place(target_x, target_y);
    start_x = target_x = x;
    start_y = target_y = y;
    // Both ends now equal the current place, so leaving here or at the next test means no movement
    // at all.
    if (instant_close != 0) return;
    if ((animation.flags & (open ? WM_ANIMATE_SLIDE_IN : WM_ANIMATE_SLIDE_OUT)) == 0) return;
    duration = animation.duration;
    start_ticks = 0;
    started = 0;
    opening = open ? 1 : 0;
    const IMAGE& screen = wm_target();
    const bool on_screen = get_tile() == 0;
    const int32_t screen_w = on_screen ? screen.get_width() : 0;
    const int32_t screen_h = on_screen ? screen.get_height() : 0;
    int32_t area_x = 0, area_y = 0, area_right = 0, area_bottom = 0;
    wm_current_area_bounds(area_x, area_y, area_right, area_bottom);
    const int32_t area_w = area_right - area_x + 1;
    const int32_t area_h = area_bottom - area_y + 1;
    int32_t far_x = x, far_y = y;
    const uint16_t flags = animation.flags;
    // For a window 200 wide at x 100 in an area starting at 50, the far x is -200 with EDGE, 50 -
    // 200 = -150 with AREA and 100 - 200 = -100 with neither. Left wins over right, and top over
    // bottom, when both are set.
    if ((flags & WM_ANIMATE_FROM_LEFT) != 0) {
        far_x = (flags & WM_ANIMATE_EDGE) != 0   ? -width
                : (flags & WM_ANIMATE_AREA) != 0 ? area_x - width
                                                 : x - width;
    } else if ((flags & WM_ANIMATE_FROM_RIGHT) != 0) {
        far_x = (flags & WM_ANIMATE_EDGE) != 0   ? screen_w
                : (flags & WM_ANIMATE_AREA) != 0 ? area_x + area_w
                                                 : x + width;
    }
    if ((flags & WM_ANIMATE_FROM_TOP) != 0) {
        far_y = (flags & WM_ANIMATE_EDGE) != 0   ? -height
                : (flags & WM_ANIMATE_AREA) != 0 ? area_y - height
                                                 : y - height;
    } else if ((flags & WM_ANIMATE_FROM_BOTTOM) != 0) {
        far_y = (flags & WM_ANIMATE_EDGE) != 0   ? screen_h
                : (flags & WM_ANIMATE_AREA) != 0 ? area_y + area_h
                                                 : y + height;
    }
    if (open) {
        start_x = static_cast<int16_t>(far_x);
        start_y = static_cast<int16_t>(far_y);
    } else {
        target_x = static_cast<int16_t>(far_x);
        target_y = static_cast<int16_t>(far_y);
        // close has already set the opacity to 0 when there is no fade-out. Restoring 255 at both
        // ends keeps the window visible while it slides away; animate then recognises the end by
        // the finished closing slide instead of by zero opacity.
        if (alpha == 0 && target_alpha == 0) alpha = target_alpha = 255;
    }
    place(start_x, start_y);
    if (visible != 0) show();
}

void WM_DIALOG::fade_to(uint8_t value) {
    start_alpha = alpha;
    target_alpha = value;
    start_ticks = 0;
    started = 0;
    // Appearing and vanishing use the opening and closing time; a change between two visible
    // levels, as at the start and end of a drag, uses fade_duration.
    duration = value == 0 || alpha == 0 ? animation.duration : animation.fade_duration;
    // Each kind of change has its own flag, and without it the opacity jumps straight to the new
    // value. Going from 192 to 255 needs FADE_UP, while going from 0 to 255 needs FADE_IN.
    if (value > alpha) {
        if ((alpha == 0 && (animation.flags & WM_ANIMATE_FADE_IN) == 0) ||
            (alpha != 0 && (animation.flags & WM_ANIMATE_FADE_UP) == 0))
            alpha = value;
    }
    if (value < alpha) {
        if ((value == 0 && (animation.flags & WM_ANIMATE_FADE_OUT) == 0) ||
            (value != 0 && (animation.flags & WM_ANIMATE_FADE_DOWN) == 0))
            alpha = value;
    }
    if (instant_close != 0) alpha = value;
    if (visible != 0) show();
}

// Sets up the closing run and returns; animate does the hiding later. The opacity must be set
// before start_slide, which may restore it for a slide without a fade, and instant_close is
// cleared last because start_slide still reads it.
void WM_DIALOG::close(bool delete_when_closed) {
    close_deletes = delete_when_closed ? 1 : 0;
    start_alpha = alpha;
    target_alpha = 0;
    start_ticks = 0;
    started = 0;
    duration = animation.duration;
    if ((alpha > 0 && (animation.flags & WM_ANIMATE_FADE_OUT) == 0) || instant_close != 0) alpha = 0;
    if (visible != 0) show();
    start_slide(false);
    instant_close = 0;
}

int32_t WM_DIALOG::animate(bool top_level) {
    if (visible == 0 && dragging == 0) return 0;
    int32_t result = WM_SCREEN_OBJECT::animate(top_level);
    if (result != 0) return result;
    const bool changing = alpha != target_alpha || !at_target();
    if (may_step != 0 && changing) {
        // The clock starts at the first step, not at the call that requested the change, so a
        // delay before the first frame does not eat into the animation.
        if (started == 0) {
            started = 1;
            start_ticks = wm_frame_ticks;
        }
        const uint32_t now = wm_frame_ticks;
        // The subtraction is done in 32-bit unsigned arithmetic, so the elapsed time stays right
        // when the tick counter wraps past its maximum.
        const int64_t elapsed = static_cast<int64_t>(now - start_ticks);
        if (duration > 0 && elapsed < duration) {
            // Closing from 255 to 0 over 300 ticks gives 255 - 255 * 100 / 300 = 170 after 100
            // ticks. Opening makes the difference negative, so the same formula rises from 0 to
            // 85.
            if (alpha != target_alpha)
                alpha = static_cast<uint8_t>(start_alpha - (start_alpha - target_alpha) * elapsed / duration);
            const int32_t nx =
                x != target_x ? static_cast<int32_t>(start_x + (target_x - start_x) * elapsed / duration) : x;
            const int32_t ny =
                y != target_y ? static_cast<int32_t>(start_y + (target_y - start_y) * elapsed / duration) : y;
            place(nx, ny);
        } else {
            // Reached when the time is up or the duration is not positive; setting the exact ends
            // removes any rounding left by the integer division.
            alpha = target_alpha;
            if (!at_target()) place(target_x, target_y);
        }
        wm_focus_seen = 1;
        show();
        result = 1;
    }
    // A run counts as a close when it ends at zero opacity, or when a slide has arrived and
    // opening is 0. An opening slide that arrives opaque matches neither and stays on screen.
    if (alpha == target_alpha && at_target() &&
        ((alpha == 0 && start_alpha == 0) || (alpha == 0 && target_alpha == 0) ||
         ((start_x != target_x || start_y != target_y) && opening == 0))) {
        // The window goes back to its resting place before it is hidden, so that it can be shown
        // again from there. Equal ends also keep hide from taking its mid-slide path.
        place(start_x, start_y);
        target_x = start_x;
        target_y = start_y;
        hide(false, false);
        if (close_deletes != 0) result = 4;
    }
    // A step that returned 1 blocks the next one, so the following call passes without moving
    // anything and re-enables stepping.
    may_step = result != 1 ? 1 : 0;
    return result;
}

// --- Input -------------------------------------------------------------------------------

int32_t WM_DIALOG::monitor() {
    const int32_t px = input_state.mouse_x;
    const int32_t py = input_state.mouse_y;
    const bool left = (input_state.mouse_buttons & MOUSE_BUTTON_LEFT) != 0;
    if (visible == 0 && dragging == 0) return 0;
    // Focus counts as seen when the focused object sits directly in one of this window's children,
    // such as the client area, or one level deeper.
    if ((class_bits & WM_CLASS_FLOATING_MENU) != 0 && wm_focus_object != nullptr && client_area != nullptr &&
        wm_focus_object->get_parent() != nullptr) {
        for (const WM_SCREEN_OBJECT* child : get_children()) {
            if (wm_focus_object->get_parent() == child ||
                wm_focus_object->get_parent()->get_parent() == child)
                wm_focus_seen = 1;
        }
    }
    if (left) {
        if (dragging != 0) {
            move_to(px + drag_offset_x, py + drag_offset_y);
        } else if (button_was_down == 0 && draggable != 0 && is_drag_point(px, py)) {
            // button_was_down restricts a drag to a fresh press, so moving onto the title with the
            // button already held does not grab the window. Window x 100 and mouse 130 store -30;
            // with the mouse at 150 the window moves to 120.
            drag_offset_x = static_cast<int16_t>(x - px);
            drag_offset_y = static_cast<int16_t>(y - py);
            dragging = 1;
            fade_to(animation.alpha);
        }
    } else if (dragging != 0) {
        dragging = 0;
        fade_to(255);
    }
    if (dragging != 0 || alpha != target_alpha || !at_target()) wm_focus_seen = 1;
    button_was_down = left ? 1 : 0;
    // A window being dragged or fading to zero passes no input to its children, so a control
    // cannot be operated during the close.
    if (dragging == 0 && visible != 0 && target_alpha != 0) {
        const int32_t result = WM_SCREEN_OBJECT::monitor();
        // A result of 2 from the children closes the window without deletion and is not passed on
        // to the caller.
        if (result == 2) {
            close(false);
            return 0;
        }
        if (visible == 0 && dragging == 0) close(false);
        if (result != 0) return result;
    }
    return 0;
}

// --- Geometry ----------------------------------------------------------------------------

void WM_DIALOG::hide(bool top_level, bool hide_children) {
    // Hiding in mid-slide cancels the run: the window jumps to its resting place with both ends
    // equal and its opacity at the target, so no half-finished animation is left behind.
    if (!at_target()) {
        const int32_t home_x = get_x();
        const int32_t home_y = get_y();
        place(home_x, home_y);
        start_x = target_x = static_cast<int16_t>(home_x);
        start_y = target_y = static_cast<int16_t>(home_y);
        alpha = target_alpha;
        instant_close = 0;
    }
    // The greying or darkening reaches beyond the window's own rectangle, so the screen is
    // invalidated as a whole. The test has to come before the base call, while visible still tells
    // whether the window was showing.
    if (visible != 0 && (wm_grey_behind_dialogs != 0 || wm_darken_behind_dialogs != 0) &&
        (class_bits & WM_CLASS_FLOATING_MENU) == 0)
        wm_invalidate_screen(this);
    WM_SCREEN_OBJECT::hide(top_level, hide_children);
}

void WM_DIALOG::move_to(int32_t nx, int32_t ny) {
    if (nx == get_x() && ny == get_y() && at_target()) return;
    // With no slide recorded, both ends follow the window, so animate sees nothing to do.
    if (at_target() && start_x == target_x && start_y == target_y) {
        place(nx, ny);
        start_x = target_x = static_cast<int16_t>(nx);
        start_y = target_y = static_cast<int16_t>(ny);
        return;
    }
    // With EDGE or AREA the far end belongs to the screen or the area and stays put; otherwise it
    // is relative to the window and moves along.
    const bool fixed_far_end = (animation.flags & (WM_ANIMATE_EDGE | WM_ANIMATE_AREA)) != 0;
    if (opening != 0) {
        const int32_t dx = nx - target_x;
        const int32_t dy = ny - target_y;
        // The slide continues from a shifted place. Opening from -200 towards 100 and now at -50,
        // a move to 130 gives dx 30: the window goes to -20, the target to 130, and with EDGE the
        // start stays at -200.
        place(x + dx, y + dy);
        if (!fixed_far_end) {
            start_x = static_cast<int16_t>(start_x + dx);
            start_y = static_cast<int16_t>(start_y + dy);
        }
        target_x = static_cast<int16_t>(nx);
        target_y = static_cast<int16_t>(ny);
    } else {
        const int32_t dx = nx - start_x;
        const int32_t dy = ny - start_y;
        place(x + dx, y + dy);
        if (!fixed_far_end) {
            target_x = static_cast<int16_t>(target_x + dx);
            target_y = static_cast<int16_t>(target_y + dy);
        }
        start_x = static_cast<int16_t>(nx);
        start_y = static_cast<int16_t>(ny);
    }
}

void WM_DIALOG::resize(int32_t nw, int32_t nh, bool) {
    if (nw == width && nh == height) return;
    if (!at_target()) {
        const uint16_t flags = animation.flags;
        const IMAGE& screen = wm_target();
        const int32_t screen_w = get_tile() == 0 ? screen.get_width() : 0;
        const int32_t screen_h = get_tile() == 0 ? screen.get_height() : 0;
        int32_t area_x = 0, area_y = 0, area_right = 0, area_bottom = 0;
        wm_current_area_bounds(area_x, area_y, area_right, area_bottom);
        if ((flags & WM_ANIMATE_FROM_LEFT) != 0) {
            start_x = static_cast<int16_t>((flags & WM_ANIMATE_EDGE) != 0   ? -nw
                                           : (flags & WM_ANIMATE_AREA) != 0 ? area_x - nw
                                                                            : start_x + width - nw);
        } else if ((flags & WM_ANIMATE_FROM_RIGHT) != 0) {
            start_x = static_cast<int16_t>((flags & WM_ANIMATE_EDGE) != 0   ? nw + screen_w
                                           : (flags & WM_ANIMATE_AREA) != 0 ? area_right + 1 + nw
                                                                            : start_x + nw - width);
        }
        if ((flags & WM_ANIMATE_FROM_TOP) != 0) {
            start_y = static_cast<int16_t>((flags & WM_ANIMATE_EDGE) != 0   ? -nh
                                           : (flags & WM_ANIMATE_AREA) != 0 ? area_y - nh
                                                                            : start_y + height - nh);
        } else if ((flags & WM_ANIMATE_FROM_BOTTOM) != 0) {
            start_y = static_cast<int16_t>((flags & WM_ANIMATE_EDGE) != 0   ? nh + screen_h
                                           : (flags & WM_ANIMATE_AREA) != 0 ? area_bottom + 1 + nh
                                                                            : start_y + nh - height);
        }
    }
    // The base resize comes after the slide correction, which still needs the old width and
    // height, and before the layout, which needs the new ones. It gets false for the children
    // because layout_children sizes them.
    WM_SCREEN_OBJECT::resize(nw, nh, false);
    layout_children();
}

// The title goes first because client_top and client_height read its height.
void WM_DIALOG::layout_children() {
    if (title_label != nullptr) {
        title_label->move_to(x + background_style.border_left_gap, y + background_style.border_top_gap);
        title_label->resize(width - background_style.border_right_gap - background_style.border_left_gap,
                            title_label->height);
    }
    if (client_area != nullptr) {
        client_area->resize(width - background_style.cell_right_gap - background_style.border_right_gap -
                                background_style.cell_left_gap - background_style.border_left_gap,
                            client_height());
        client_area->move_to(x + background_style.cell_left_gap + background_style.border_left_gap,
                             y + client_top());
    }
}

// Callers' objects become children of the client area, so the window's own child list keeps the
// frame parts apart from them.
void WM_DIALOG::add_child(WM_SCREEN_OBJECT* object, bool relative) {
    if (client_area != nullptr) client_area->add_child(object, relative);
}

void WM_DIALOG::remove_child(WM_SCREEN_OBJECT* object, bool destroy, bool relative) {
    if (client_area != nullptr) client_area->remove_child(object, destroy, relative);
}

// --- Painting ----------------------------------------------------------------------------

void WM_DIALOG::redraw() {
    IMAGE& target = wm_target();
    const IMAGE_RECT saved_clip = target.get_clip_rect();
    if (visible != 0 && (wm_grey_behind_dialogs != 0 || wm_darken_behind_dialogs != 0) &&
        (class_bits & WM_CLASS_FLOATING_MENU) == 0 && wm_is_top_level_object(this)) {
        // On the first paint the clip is lifted so that the effect covers the whole target; later
        // paints apply it within the current clip.
        if (drawn == 0) target.reset_clip_rect();
        if (wm_grey_behind_dialogs != 0) {
            target.make_greyscale();
        } else {
            wm_fill_area(target, 0, 0, target.get_width() - 1, target.get_height() - 1, WM_FILL_DARKEN, 0, 0,
                         50);
        }
        target.restore_clip_rect(saved_clip);
    }
    // AREA clips to the area, so the window emerges at its border. A resting or EDGE window clips
    // to where it is now. Otherwise the clip is the resting rectangle, and the window appears to
    // slide out of its own place.
    if ((animation.flags & WM_ANIMATE_AREA) != 0) {
        int32_t left = 0, top = 0, right = 0, bottom = 0;
        wm_current_area_bounds(left, top, right, bottom);
        target.intersect_clip_rect(left, top, right, bottom);
    } else if (at_target() || (animation.flags & WM_ANIMATE_EDGE) != 0) {
        target.intersect_clip_rect(x, y, x + width - 1, y + height - 1);
    } else {
        target.intersect_clip_rect(get_x(), get_y(), get_x() + width - 1, get_y() + height - 1);
    }
    // The first paint that touches the redraw rectangle restarts the opening. start_slide follows
    // fade_to, so when the window slides its duration governs both movement and fade.
    if (drawn == 0 && wm_intersects_redraw_rect(this)) {
        fade_to(255);
        start_slide(true);
        instant_close = 0;
    }
    IMAGE_RECT saved_dirty;
    const bool translucent = alpha > 0 && alpha < 255;
    if (translucent) {
        // Marking the target clean lets is_dirty tell below whether this window painted anything;
        // the earlier dirty rectangle is kept aside and added back at the end.
        saved_dirty = target.get_dirty_rect();
        target.mark_clean();
    }
    // The background has to be captured before the window paints over it, as it is needed to undo
    // that painting during the blend.
    if (alpha < 255) {
        if (behind_image_.get_width() != width || behind_image_.get_height() != height)
            behind_image_.set_size(width, height);
        behind_image_.reset_clip_rect();
        behind_image_.copy_rect_from(target, 0, 0, x, y, width, height, IMAGE_COPY_REPLACE);
    }
    if (alpha != 0) {
        WM_SCREEN_OBJECT::redraw();
    } else {
        // A fully transparent window paints nothing but is still marked as drawn, otherwise the
        // next redraw would restart the opening animation.
        drawn = 1;
        needs_redraw = 0;
    }
    // The window was painted opaque straight onto the target. It is copied off, the saved
    // background is put back, and the copy is blended over it with the window's opacity, so frame
    // and children fade as one picture.
    if (translucent && target.is_dirty()) {
        if (composite_image.get_width() != width || composite_image.get_height() != height)
            composite_image.set_size(width, height);
        composite_image.reset_clip_rect();
        composite_image.copy_rect_from(target, 0, 0, x, y, width, height, IMAGE_COPY_REPLACE);
        target.copy_rect_from(behind_image_, x, y, 0, 0, width, height, IMAGE_COPY_REPLACE);
        composite_image.apply_alpha(alpha, false);
        target.copy_rect_from(composite_image, x, y, 0, 0, width, height, IMAGE_COPY_BLEND);
    }
    if (translucent && !saved_dirty.is_empty())
        target.add_dirty_rect(saved_dirty.left, saved_dirty.top, saved_dirty.right, saved_dirty.bottom);
    target.restore_clip_rect(saved_clip);
}

void WM_DIALOG::draw() {
    if (alpha == 0) return;
    IMAGE& target = wm_target();
    const int32_t x2 = x + width - 1;
    const int32_t y2 = y + height - 1;
    if (background_images.has_centre()) {
        background_images.draw(x, y, x2, y2, true, &target, IMAGE_COPY_BLEND);
    } else {
        const WM_STYLE_SET& style = background_style;
        const int32_t corners = (style.shading_flags >> 4) & 0xF;
        // Darkening takes precedence over the colour fills, and a horizontal fade over a vertical
        // one when both flags are set.
        if ((style.drawing_flags & SSF_DARKENED_BACKGROUND) != 0) {
            wm_fill_area(target, x, y, x2, y2, WM_FILL_DARKEN, 0, 0, 50, corners, -1);
        } else {
            const int32_t kind = (style.drawing_flags & SSF_HFADING) != 0   ? WM_FILL_HORIZONTAL
                                 : (style.drawing_flags & SSF_VFADING) != 0 ? WM_FILL_VERTICAL
                                                                            : WM_FILL_SOLID;
            wm_fill_area(target, x, y, x2, y2, kind, style.bg_colour, style.fading_colour, 0, corners, -1);
        }
        // The outline colour is a global shared with other drawing code, so it is put back after
        // the frame is drawn.
        const uint32_t saved_outline = wm_outline_colour;
        if ((style.drawing_flags & SSF_USE_TEXT_COLOUR_FOR_OUTLINE) != 0) wm_outline_colour = style.fg_colour;
        // Bit 0x8000 of the shading flags selects the direction: set for an indented frame,
        // cleared for an outstanding one. With neither flag no frame is drawn.
        if ((style.drawing_flags & SSF_INDENT_BORDER) != 0) {
            wm_draw_shading(this, x, y, x2, y2, style.shading_flags | 0x8000u, style.bg_colour,
                            style.shading_type, -1);
        } else if ((style.drawing_flags & SSF_OUTSTANDING_BORDER) != 0) {
            wm_draw_shading(this, x, y, x2, y2, style.shading_flags & 0x7FFFu, style.bg_colour,
                            style.shading_type, -1);
        }
        wm_outline_colour = saved_outline;
    }
    // Repeating the layout on each visible draw picks up changes to the title's height or the
    // style's gaps made since the last resize.
    layout_children();
}
