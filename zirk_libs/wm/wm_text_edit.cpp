// Text fields: construction, editing by keys, characters and the mouse, and drawing with caret and selection.
#include "wm_text_edit.h"

#include <algorithm>
#include <cstring>

#include "wm_shading.h"
#include "wm_style_set.h"
#include "wm_system.h"
#include "zirk/clipboard.h"
#include "zirk/colour.h"
#include "zirk/input_key_queue.h"
#include "zirk/input_keys.h"
#include "zirk/input_state.h"
#include "zirk/main_window.h"
#include "zirk/platform_clipboard.h"
#include "zirk/text_draw.h"
#include "zirk/zirk_string.h"

namespace {

// Keys that monitor takes from input_state.last_key, not from the character queue. The constructor
// uses the test to drop one still pending, so a key pressed before the field existed cannot act on
// it.
bool is_navigation(int32_t key) {
    return key == VK_RETURN || key == VK_END || key == VK_HOME || key == VK_LEFT || key == VK_RIGHT ||
           key == VK_DELETE;
}

}  // namespace

// Fits WM_CHAR_FILTER, so it can serve as a field's char_filter, which judges typed and pasted
// characters one by one.
bool wm_is_file_name_char(char character) {
    const unsigned char c = static_cast<unsigned char>(character);
    if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) return true;
    // strchr also finds the string's terminator, so without the zero test a 0 byte would pass.
    // Bytes above 127 are not in the list and are refused.
    return c != 0 && std::strchr(" @!#$%()+-.:;=[]_{}~", c) != nullptr;
}

WM_TEXT_EDIT::WM_TEXT_EDIT(const WM_STYLE_SET& style, intptr_t user, WM_CALLBACK call, int32_t px, int32_t py,
                           int32_t w, int32_t length, const char* initial, intptr_t val)
    : WM_SCREEN_OBJECT(style.visible != 0, call, user, val) {
    accepts_focus = 1;
    shading = style.shading_type;
    const uint32_t d = style.drawing_flags;
    // Indent and outstanding count only together with SSF_DRAW_BORDER. With both set, both edit
    // flags are set and draw lets the sunken look win.
    if ((d & SSF_DRAW_BORDER) != 0 && (d & SSF_INDENT_BORDER) != 0) edit_flags |= WM_EDIT_SUNKEN;
    if ((d & SSF_DRAW_BORDER) != 0 && (d & SSF_OUTSTANDING_BORDER) != 0) edit_flags |= WM_EDIT_RAISED;
    if ((style.extended_flags & SSEF_TE_PASSWORD) != 0) edit_flags |= WM_EDIT_PASSWORD;
    if ((d & SSF_ICON_LEFT) != 0) edit_flags |= WM_EDIT_ICON_LEFT;
    if ((d & SSF_ICON_RIGHT) != 0) edit_flags |= WM_EDIT_ICON_RIGHT;
    if ((d & SSF_ICON_TOP) != 0) edit_flags |= WM_EDIT_ICON_TOP;
    if ((d & SSF_ICON_BOTTOM) != 0) edit_flags |= WM_EDIT_ICON_BOTTOM;
    if ((d & SSF_DONT_RESIZE_IMAGE) != 0) edit_flags |= WM_EDIT_KEEP_PICTURE_SIZE;
    if ((d & SSF_DARKENED_BACKGROUND) != 0) edit_flags |= WM_EDIT_DARKENED;
    const IMAGE& target = wm_target();
    // 255 for the font id and -1 for a size mean "take the target's default". They are resolved
    // once, here, so a later change of the defaults does not reach this field.
    font_id = style.font_id == 255 ? static_cast<uint8_t>(target.get_default_font_id()) : style.font_id;
    font_x_sz = style.font_x_sz == -1 ? target.get_default_font_width() : style.font_x_sz;
    font_y_sz = style.font_y_sz == -1 ? target.get_default_font_height() : style.font_y_sz;
    const int16_t border = static_cast<int16_t>(get_shading_border_width(shading));
    // A gap of -1 takes the width of the shading's border, while 0 is a real gap and stays 0.
    gap_left = style.border_left_gap == -1 ? border : style.border_left_gap;
    gap_right = style.border_right_gap == -1 ? border : style.border_right_gap;
    gap_top = style.border_top_gap == -1 ? border : style.border_top_gap;
    gap_bottom = style.border_bottom_gap == -1 ? border : style.border_bottom_gap;
    x = static_cast<int16_t>(px);
    y = static_cast<int16_t>(py);
    width = static_cast<int16_t>(std::max(0, w));
    // The height follows from font and gaps, not from the caller: a 16 pixel font with gaps of 3
    // gives 3 + 16 + 3 = 22.
    height = static_cast<int16_t>(gap_top + font_y_sz + gap_bottom);
    // Must be set before set_text runs below, which cuts the text to this length. A negative
    // length becomes 0, a field that holds nothing.
    max_length = static_cast<int16_t>(std::max(0, length));
    caret = selection_anchor = selection_end = drag_x = -1;
    // Moves the caret from -1 to the end of the text and records the text as reported, so the
    // initial value does not count as an edit the owner must learn.
    set_text(initial);
    text_colour = style.fg_colour;
    background_colour = style.bg_colour;
    caret_colour = style.fg_colour;
    // Adds the three 8-bit channels to tell light text from dark: white gives 765 and so a black
    // selection, black gives 0 and so a white one. The alpha byte is left out.
    const uint32_t sum = ((text_colour >> 16) & 0xFF) + ((text_colour >> 8) & 0xFF) + (text_colour & 0xFF);
    selection_colour = sum >= 384 ? 0xFF000000u : 0xFFFFFFFFu;
    if (wm_has_colour(background_colour)) ensure_colour_contrast(selection_colour, background_colour);
    class_bits |= WM_CLASS_TEXT_EDIT;
    if (is_navigation(input_state.last_key)) input_state.last_key = -1;
    if (style.get_image_filename() != nullptr)
        set_skin_picture(&style, style.get_image_filename(), style.image_path);
    // Colours the style names itself come last and replace the derived ones. A highlight_colour is
    // therefore used as given, with no contrast step after it.
    if (wm_has_colour(style.shading_colour)) colour = style.shading_colour;
    if (wm_has_colour(style.active_text_colour)) caret_colour = style.active_text_colour;
    if (wm_has_colour(style.highlight_colour)) selection_colour = style.highlight_colour;
}

// --- Operations -----------------------------------------------------------------------------------

void WM_TEXT_EDIT::set_text(const char* new_text) {
    text = new_text != nullptr ? new_text : "";
    // Cuts by bytes, keeping the start of the text. The caret is set afterwards, so it lies within
    // what remains.
    if (static_cast<int32_t>(text.size()) > max_length) text.resize(static_cast<size_t>(max_length));
    caret = static_cast<int16_t>(text.size());
    // Text set by the program is known to its owner, so monitor does not report it when the focus
    // leaves. Undo goes through here too and has to put the old value back.
    reported_text = text;
    if (visible != 0) show();
}

void WM_TEXT_EDIT::select_all() {
    const int16_t length = static_cast<int16_t>(text.size());
    // The marks may stand in either order, since a selection can be made backwards, hence min and
    // max. An empty text or one already wholly selected needs no redraw.
    if (text.empty() || (std::min(selection_anchor, selection_end) == 0 &&
                         std::max(selection_anchor, selection_end) == length))
        return;
    selection_end = length;
    // The caret stays where it is; only the marks move.
    selection_anchor = 0;
    if (visible != 0) show();
}

void WM_TEXT_EDIT::clear_selection_marks() {
    const bool was_set = selection_anchor != -1 || selection_end != -1;
    selection_anchor = selection_end = -1;
    if (was_set && visible != 0) show();
}

void WM_TEXT_EDIT::set_enabled(bool on) {
    enabled = on ? 1 : 0;
    if (visible != 0) show();
}

bool WM_TEXT_EDIT::set_skin_picture(const WM_STYLE_SET* style, const char* base_name, const char* folder) {
    // Images already loaded by the style are shared first, and the file name is only the second
    // choice. With neither, the old picture is released and draw falls back to the plain
    // background.
    if (style != nullptr && style->images_loaded != 0 && style->get_skin_image(0) != nullptr) {
        skin_picture.share_from(*style->get_skin_image(0));
    } else if (base_name != nullptr) {
        skin_picture.load(base_name, folder, 0);
    } else {
        skin_picture.release();
    }
    return skin_picture.has_centre();
}

void WM_TEXT_EDIT::take_focus() {
    // Taken before the base call so that only a real gain of focus selects the text and renews
    // undo_text. Taking the focus again must not overwrite the state Ctrl+Z returns to.
    const bool had = wm_focus_object == this;
    WM_SCREEN_OBJECT::take_focus();
    if (!had && wm_focus_object == this) {
        select_all();
        undo_text = text;
    }
}

int32_t WM_TEXT_EDIT::text_width(int32_t first, int32_t count) const {
    // Zero for an empty or negative count is relied on by draw: a selection that starts left of
    // the first visible character gets width 0 and so begins at the field's left edge.
    if (count <= 0 || first < 0 || first >= static_cast<int32_t>(text.size())) return 0;
    return get_text_width(wm_target(), false, font_id, font_x_sz, font_y_sz, text.c_str() + first, count);
}

int32_t WM_TEXT_EDIT::first_visible(int32_t avail) const {
    int32_t w_width = get_text_width(wm_target(), false, font_id, font_x_sz, font_y_sz, "W");
    // Without a loaded font the width of "W" may be 0: count it as one pixel.
    if (w_width <= 0) w_width = 1;
    // The number of "W" that fit, a cautious guess at how many characters do. A caret at or before
    // it needs no scrolling.
    const int32_t n = avail / w_width;
    int32_t s = 0;
    // Drops characters from the left until the rest fits or the caret comes close enough. With
    // avail 100, "W" 10 wide, 30 characters of 5 pixels and the caret at 30, it stops at s = 10,
    // where the last 20 take exactly 100.
    if (n < caret) {
        const int32_t length = static_cast<int32_t>(text.size());
        while (s < length && text_width(s, length - s) > avail && n + s + 1 < caret) ++s;
    }
    return s;
}

int32_t WM_TEXT_EDIT::index_at_x(int32_t px) const {
    const int32_t length = static_cast<int32_t>(text.size());
    // Left of the text means index 0 and right of it the full length, not the first or last
    // visible character, so dragging past an edge scrolls there at once.
    if (px < x + gap_left) return 0;
    if (px > x + width - gap_right - 1) return length;
    // The same width draw passes to first_visible. If the two differed, a click would land on
    // another character than the one shown under the pointer.
    const int32_t avail = width - gap_left - gap_right - 1;
    const int32_t s = first_visible(avail);
    int32_t j = 0, w = 0, previous = 0;
    // Measures ever longer runs until one reaches the pointer; previous keeps the width before the
    // last character. Whole runs are measured, not summed single characters.
    while (s + j < length && w < px - (x + gap_left)) {
        previous = w;
        ++j;
        w = text_width(s, j);
    }
    if (j == 0) return s;
    const int32_t result = s + j;
    // Picks the nearer edge of the character under the pointer. With 8 pixel glyphs and the
    // pointer 11 pixels in, previous is 8 and w is 16: 3 < 5 gives index 1. At 13 pixels, 5 < 3
    // fails and gives 2; a tie goes right.
    return px - x - gap_left - previous < x + gap_left + w - px ? result - 1 : result;
}

void WM_TEXT_EDIT::remove_selection() {
    if (!has_selection()) return;
    const int16_t start = std::min(selection_anchor, selection_end);
    const int16_t end = std::max(selection_anchor, selection_end);
    // Keeps the caret on the same character where it survives. In "abcdef" with 1 to 4 selected, a
    // caret at 6 goes to 3, one at 3 goes to 1 and one at 0 stays. Redrawing and notifying are
    // left to the caller.
    if (caret >= end) {
        caret = static_cast<int16_t>(caret - (end - start));
    } else if (caret > start) {
        caret = start;
    }
    text.erase(static_cast<size_t>(start), static_cast<size_t>(end - start));
    selection_anchor = selection_end = -1;
}

// A non-zero answer from the owner becomes monitor's result and ends the typing loop; 0 means
// carry on.
int32_t WM_TEXT_EDIT::notify() { return notify_changes != 0 ? fire_callback() : 0; }

// --- Input ------------------------------------------------------------------------------------------

int32_t WM_TEXT_EDIT::monitor() {
    // Marks do not outlast the focus, and a password field loses them at its next step.
    if ((selection_anchor != -1 || selection_end != -1) &&
        ((edit_flags & WM_EDIT_PASSWORD) != 0 || wm_focus_object != this)) {
        selection_anchor = selection_end = -1;
        show();
    }
    if (enabled == 0 || visible == 0) {
        drag_x = -1;
        return 0;
    }
    // The focus went elsewhere with an edit the owner has not learnt: it learns it as from Enter.
    const bool focused = wm_focus_object == this;
    // With notify_changes set the owner has heard of each edit already, so this late report is
    // only for fields without it.
    if (had_focus != 0 && !focused && notify_changes == 0 && text != reported_text) {
        had_focus = 0;
        // Both records are updated before the call, so the same text is not reported twice even
        // though a non-zero answer returns early. The field is written again after the call, so it
        // must still exist when the call-back returns.
        reported_text = text;
        firing = 1;
        const int32_t answer = fire_callback();
        firing = 0;
        if (answer != 0) return answer;
    }
    had_focus = focused ? 1 : 0;
    int32_t result = WM_SCREEN_OBJECT::monitor();
    if (result != 0) return result;
    const int32_t px = input_state.mouse_x;
    const int32_t py = input_state.mouse_y;
    const bool left = (input_state.mouse_buttons & MOUSE_BUTTON_LEFT) != 0;
    const bool over = is_over(px, py);
    // Acts only on the frame the button changes. mouse_down follows the button wherever the
    // pointer is, so a press begun elsewhere and moved onto the field does not take the focus.
    if (left != (mouse_down != 0)) {
        mouse_down = left ? 1 : 0;
        if (left && over) {
            const bool had = wm_focus_object == this;
            take_focus();
            // The click that brings the focus leaves the whole text selected by take_focus; only a
            // click in a field that already had it places the caret.
            if (had) {
                selection_anchor = selection_end = -1;
                caret = static_cast<int16_t>(index_at_x(px));
                show();
            }
            // Characters queued before the click were not meant for this field and would replace
            // the text just selected.
            KEY_QUEUE::clear();
        } else if (!left) {
            drag_x = -1;
        }
    }
    if (wm_focus_object != this) {
        if (over) wm_request_cursor(5);
        return 0;
    }
    if (left && over) {
        // The first frame only notes where the press was, and a selection starts once the pointer
        // leaves that x. drag_x then stays at the starting point.
        if (drag_x == -1) {
            drag_x = static_cast<int16_t>(px);
        } else if (px != drag_x) {
            // Must come before the caret moves on the next line: index_at_x scrolls by the caret,
            // and the starting point has to be read against the text as it was shown.
            if (selection_anchor == -1) selection_anchor = static_cast<int16_t>(index_at_x(drag_x));
            selection_end = caret = static_cast<int16_t>(index_at_x(px));
            if (selection_anchor == selection_end) selection_anchor = selection_end = -1;
            show();
        }
    }

    const int32_t key = input_state.last_key;
    const int16_t length = static_cast<int16_t>(text.size());
    const bool password = (edit_flags & WM_EDIT_PASSWORD) != 0;
    if (key == VK_RETURN) {
        // While Enter is held, last_key is left in place and the test repeats each frame. Clearing
        // it on release makes one press fire once.
        if (!is_key_down(VK_RETURN)) {
            input_state.last_key = -1;
            reported_text = text;
            firing = 1;
            result = fire_callback();
            firing = 0;
            show();
        }
    } else if (key == VK_HOME || key == VK_END || key == VK_LEFT || key == VK_RIGHT) {
        // The key is consumed even in a password field, where the caret does not move.
        input_state.last_key = -1;
        if (!password) {
            const bool shift = shift_key_down();
            const bool control = control_key_down();
            // The anchor is the caret before it moves. A selection already there keeps its anchor,
            // so repeated Shift moves extend it.
            if (shift && !has_selection()) selection_anchor = caret;
            if (key == VK_HOME) caret = 0;
            if (key == VK_END) caret = length;
            if (key == VK_LEFT) {
                if (caret > 0) --caret;
                // The single step above gets the caret off a blank it already stands at. In "ab
                // cd" Ctrl+Left from 5 stops at 2, before the blank, and again from 2 goes to 0.
                if (control)
                    while (caret > 0 && text[static_cast<size_t>(caret)] != ' ') --caret;
            }
            if (key == VK_RIGHT) {
                if (caret < length) ++caret;
                if (control)
                    while (caret < length && text[static_cast<size_t>(caret)] != ' ') ++caret;
            }
            if (shift) {
                selection_end = caret;
                // An anchor equal to the end is no selection; clearing both lets the next Shift
                // move or drag set a fresh anchor.
                if (selection_anchor == selection_end) selection_anchor = selection_end = -1;
            } else {
                selection_anchor = selection_end = -1;
            }
            show();
        }
    } else if (key == VK_DELETE) {
        input_state.last_key = -1;
        if (has_selection()) {
            remove_selection();
        } else if (caret >= 0 && caret < length) {
            text.erase(static_cast<size_t>(caret), 1);
        }
        const int32_t answer = notify();
        if (answer != 0) result = answer;
        show();
    }

    // Every character typed since the last frame, in order: none waits for a later frame.
    TYPED_KEY next;
    while (KEY_QUEUE::pop(next)) {
        const char typed = next.character;
        const bool control = next.control;
        // As a plain char, bytes from 128 up may be negative and would fail the "below 32" test
        // further down.
        const unsigned char code = static_cast<unsigned char>(typed);
        if (code == 8) {
            if (has_selection()) {
                remove_selection();
            } else if (caret > 0) {
                text.erase(static_cast<size_t>(caret - 1), 1);
                --caret;
            } else {
                // Nothing to erase at the start of the text, so the owner is not notified.
                continue;
            }
            const int32_t answer = notify();
            if (answer != 0) result = answer;
            show();
        } else if (control && typed == 'c') {
            if (has_selection()) {
                const int16_t start = std::min(selection_anchor, selection_end);
                const int16_t end = std::max(selection_anchor, selection_end);
                set_clipboard_text(
                    text.substr(static_cast<size_t>(start), static_cast<size_t>(end - start)).c_str());
            }
        } else if (control && typed == 'x') {
            if (has_selection()) {
                const int16_t start = std::min(selection_anchor, selection_end);
                const int16_t end = std::max(selection_anchor, selection_end);
                set_clipboard_text(
                    text.substr(static_cast<size_t>(start), static_cast<size_t>(end - start)).c_str());
                // Only after the copy, since this erases the text and resets the marks it was read
                // from.
                remove_selection();
                const int32_t answer = notify();
                if (answer != 0) result = answer;
                show();
            }
        } else if (control && typed == 'v') {
            // Goes first so that the freed characters count as room and the caret stands where the
            // paste belongs.
            remove_selection();
            ZIRK_STRING clipboard;
            if (get_clipboard_text(clipboard) && clipboard.c_str() != nullptr) {
                std::string pasted(clipboard.c_str());
                if (pasted.size() > 1023) pasted.resize(1023);
                // Filtering comes before the cut to the free room, so refused characters do not
                // use up places.
                if (char_filter != nullptr) std::erase_if(pasted, [this](char c) { return !char_filter(c); });
                const size_t room =
                    static_cast<size_t>(std::max(0, max_length - static_cast<int32_t>(text.size())));
                // Keeps the start of the paste: with max_length 10 and 8 characters present,
                // "abcd" adds only "ab".
                if (pasted.size() > room) pasted.resize(room);
                text.insert(static_cast<size_t>(caret), pasted);
                caret = static_cast<int16_t>(caret + pasted.size());
            }
            const int32_t answer = notify();
            if (answer != 0) result = answer;
            show();
        } else if (control && typed == 'a') {
            select_all();
            show();
        } else if (control && typed == 'z') {
            const std::string reported = reported_text;
            set_text(undo_text.c_str());
            // set_text marks its text as reported, but an undo is the user's edit. The old record
            // returns so that leaving the field still tells the owner. undo_text is unchanged, so
            // a second Ctrl+Z gives the same text.
            reported_text = reported;
            select_all();
            const int32_t answer = notify();
            if (answer != 0) result = answer;
        } else if (code < 32 || code == 127 || (control && std::strchr("cxvaz", typed) != nullptr)) {
            // Control characters are not text.
        } else if (char_filter == nullptr || char_filter(typed)) {
            // Reached only after the filter has accepted the character, so a refused one leaves
            // the selection alone. Removing comes before the length test, so a full field can
            // still have its selection overtyped.
            if (has_selection()) {
                remove_selection();
                show();
            }
            if (static_cast<int32_t>(text.size()) < max_length) {
                text.insert(static_cast<size_t>(caret), 1, typed);
                ++caret;
                const int32_t answer = notify();
                if (answer != 0) result = answer;
                show();
            }
        }
        // An owner that answered a change (a page or dialog going) takes no more characters this frame.
        if (result != 0) break;
    }
    if (over) wm_request_cursor(5);
    return result;
}

// --- Drawing ----------------------------------------------------------------------------------------

void WM_TEXT_EDIT::draw() {
    IMAGE& target = wm_target();
    const int32_t x2 = x + width - 1;
    const int32_t y2 = y + height - 1;
    // A skin picture replaces the fill and the border shading alike.
    if (skin_picture.has_centre()) {
        skin_picture.draw(x, y, x2, y2, (edit_flags & WM_EDIT_KEEP_PICTURE_SIZE) == 0, &target,
                          IMAGE_COPY_BLEND);
    } else {
        if ((edit_flags & WM_EDIT_DARKENED) != 0) {
            wm_fill_area(target, x, y, x2, y2, WM_FILL_DARKEN, 0, 0, 50);
        } else {
            wm_fill_area(target, x, y, x2, y2, WM_FILL_SOLID, background_colour, 0, 0);
        }
        if ((edit_flags & WM_EDIT_SUNKEN) != 0) {
            wm_draw_shading(this, x, y, x2, y2, 0x800F, background_colour, 1, -1);
        } else if ((edit_flags & WM_EDIT_RAISED) != 0) {
            wm_draw_shading(this, x, y, x2, y2, 0xF, background_colour, 1, -1);
        }
    }
    if (icon.get_width() > 0) {
        // Starts as the whole field; each icon flag pulls in the opposite side, so the icon is
        // centred within that gap and clipped to it. For left 10, right 40 and an icon 20 wide it
        // starts at 10 + (40 - 20 - 10) / 2 = 15.
        int32_t left = x, right = x2, top = y, bottom = y2;
        if ((edit_flags & WM_EDIT_ICON_LEFT) != 0) right = x + gap_left;
        if ((edit_flags & WM_EDIT_ICON_RIGHT) != 0) left = x + width - gap_right - 1;
        if ((edit_flags & WM_EDIT_ICON_TOP) != 0) bottom = y + gap_top;
        if ((edit_flags & WM_EDIT_ICON_BOTTOM) != 0) top = y + height - gap_bottom - 1;
        const IMAGE_RECT before = target.get_clip_rect();
        target.intersect_clip_rect(left, top, right, bottom);
        target.copy_rect_from(icon, left + (right - icon.get_width() - left) / 2,
                              top + (bottom - icon.get_height() - top) / 2, 0, 0, icon.get_width(),
                              icon.get_height(), IMAGE_COPY_BLEND);
        target.restore_clip_rect(before);
    }
    const IMAGE_RECT saved = target.get_clip_rect();
    // The line's whole glyph box stands inside the field, centred between the gaps where they leave room.
    target.intersect_clip_rect(x + gap_left, y, x2 - gap_right, y2);
    const int32_t style = enabled != 0 ? 0 : TEXT_STYLE_ENGRAVED;
    const int32_t tx = x + gap_left;
    const int32_t ty = line_y();
    const TEXT_ROWS rows = get_text_rows(target, font_id, font_x_sz, font_y_sz, ty);
    int32_t caret_x = tx;
    const int32_t avail = width - gap_left - gap_right - 1;
    if ((edit_flags & WM_EDIT_PASSWORD) != 0) {
        // At least 1, because it divides the width just below and may be 0 without a loaded font.
        const int32_t star = std::max(1, get_text_width(target, false, font_id, font_x_sz, font_y_sz, "*"));
        const int32_t shown = std::min<int32_t>(static_cast<int32_t>(text.size()), avail / star);
        int32_t px = tx;
        for (int32_t i = 0; i < shown; ++i) {
            draw_styled_text(target, px, ty, text_colour, COLOUR_INVISIBLE, COLOUR_INVISIBLE, font_id,
                             font_x_sz, "*", style, 1, false, font_y_sz);
            if (i < caret) px += star;
        }
        caret_x = px + 1;
    } else if (!text.empty()) {
        const int32_t s = first_visible(avail);
        if (has_selection()) {
            const int32_t start = std::min(selection_anchor, selection_end);
            const int32_t end = std::max(selection_anchor, selection_end);
            // Offsets count from s, the first character shown, so the highlight lines up with the
            // scrolled text drawn over it.
            const int32_t from = tx - 1 + text_width(s, start - s);
            const int32_t to = tx - 1 + text_width(s, end - s);
            target.fill_rect(from, rows.top, to, rows.bottom, selection_colour, true);
        }
        draw_styled_text(target, tx, ty, text_colour, COLOUR_INVISIBLE, COLOUR_INVISIBLE, font_id, font_x_sz,
                         text.c_str() + s, style, -1, false, font_y_sz);
        caret_x = tx + text_width(s, caret - s);
    } else if (!hint.empty()) {
        // Shown only while the text is empty and the field is not a password field, focused or
        // not; the caret then stays at the left edge.
        draw_styled_text(target, tx, ty, text_colour, COLOUR_INVISIBLE, COLOUR_INVISIBLE, font_id, font_x_sz,
                         hint.c_str(), TEXT_STYLE_ENGRAVED, -1, false, font_y_sz);
    }
    if (wm_focus_object == this && wm_has_colour(caret_colour))
        target.draw_line(caret_x, rows.top, caret_x, rows.bottom, caret_colour, 1, true);
    target.restore_clip_rect(saved);
}

int32_t WM_TEXT_EDIT::line_y() const {
    // The band's last row is inclusive, hence the - 1: y 100, height 22 and gaps of 3 give rows
    // 103 to 118, which are 16.
    return text_y_in_band(wm_target(), font_id, font_x_sz, font_y_sz, y + gap_top, y + height - 1 - gap_bottom, 0);
}
