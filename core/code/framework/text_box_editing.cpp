// Text box editing: mouse placement and selection, the editing keys and shortcuts, typed characters,
// the clipboard, snapshot undo and redo, and the context menu.
#include <strings.h>

#include <algorithm>
#include <cstring>

#include "framework/text_box.h"
#include "wm_grid.h"
#include "wm_menu.h"
#include "wm_script.h"
#include "wm_skin_access.h"
#include "wm_system.h"
#include "zirk/clipboard.h"
#include "zirk/input_key_queue.h"
#include "zirk/input_keys.h"
#include "zirk/input_state.h"
#include "zirk/main_window.h"
#include "zirk/platform_clipboard.h"
#include "zirk/zirk_string.h"

namespace {

// The shortcuts need the left Ctrl key: the right one with a letter types the letter. A letter queued with
// Control is a shortcut too unless the right Ctrl key alone is held: keys pressed as one chord (or sent by the
// browser front-end) may be up again by the time the letter is read.
bool left_control_down() { return is_key_down(VK_LCONTROL); }
bool is_shortcut(const TYPED_KEY& typed) {
    if (left_control_down()) return true;
    return typed.control && !is_key_down(VK_RCONTROL);
}

bool clipboard_has_text() {
    ZIRK_STRING clip;
    return get_clipboard_text(clip) && clip.c_str() != nullptr && clip.c_str()[0] != '\0';
}

// Position of the "<" of the next complete tag's ">" from a "<" at `from`; npos when incomplete.
size_t complete_tag_end(const std::string& text, size_t from) {
    const size_t colon = text.find(':', from + 1);
    if (colon == std::string::npos) return std::string::npos;
    const size_t hash = text.find('#', colon + 1);
    if (hash == std::string::npos) return std::string::npos;
    return text.find('>', hash + 1);
}

}  // namespace

bool TEXT_BOX_BASE::in_text_area(int32_t px, int32_t py) const {
    if (lines_grid == nullptr) return false;
    return lines_grid->is_over(px, py) && px < lines_grid->x + line_width;
}

// --- Per frame ------------------------------------------------------------------------------------

int32_t TEXT_BOX_BASE::monitor() {
    if (layout_pending != 0) {
        layout_text();
        layout_pending = 0;
        caret_to_end();
    }
    const int32_t px = input_state.mouse_x;
    const int32_t py = input_state.mouse_y;
    const bool left = (input_state.mouse_buttons & MOUSE_BUTTON_LEFT) != 0;
    const bool right = (input_state.mouse_buttons & MOUSE_BUTTON_RIGHT) != 0;
    const bool over_text = in_text_area(px, py);
    if (left && left_held == 0) left_pressed_outside = over_text ? 0 : 1;
    if (!left && left_held == 0) left_pressed_outside = 0;
    if (right && right_held == 0) right_pressed_outside = over_text ? 0 : 1;
    if (!right && right_held == 0) right_pressed_outside = 0;

    const bool focused_before = had_focus != 0;
    if (wm_focus_object != this && focused_before) {
        hide_caret();
        unpaint_selection();
    }
    int32_t result = 0;
    if (enabled != 0 && visible != 0) {
        result = WM_SCREEN_OBJECT::monitor();
        if (result != 0) return result;
        const bool fresh_press = (left && left_held == 0 && left_pressed_outside == 0) ||
                                 (right && right_held == 0 && right_pressed_outside == 0);
        if (wm_focus_object != this && fresh_press && can_take_focus()) take_focus();
        if (wm_focus_object == this) {
            if (left && left_pressed_outside == 0) {
                if (shift_key_down() && is(TEXT_BOX_SELECTABLE)) {
                    const TEXT_BOX_POSITION point = position_at_point(px, py);
                    if (point.is_set()) {
                        unpaint_selection();
                        extend_selection(point, true);
                        if (has_selection()) paint_selection();
                    }
                } else if (left_held == 0) {
                    unpaint_selection();
                    clear_selection();
                    const TEXT_BOX_POSITION point = position_at_point(px, py);
                    if (point.is_set()) {
                        hide_caret();
                        set_caret(point);
                        if (is(TEXT_BOX_EDITABLE)) show_caret();
                    }
                } else if ((px != last_mouse_x || py != last_mouse_y) && is(TEXT_BOX_SELECTABLE)) {
                    const TEXT_BOX_POSITION point = position_at_point(px, py);
                    if (point.is_set()) {
                        unpaint_selection();
                        extend_selection(point, false);
                        if (has_selection()) {
                            paint_selection();
                            hide_caret();
                        }
                    }
                }
            } else if (!right && right_held != 0 && right_pressed_outside == 0 && over_text &&
                       is(TEXT_BOX_CONTEXT_MENU)) {
                result = open_context_menu();
            } else if (!left && !right) {
                const int32_t key = input_state.last_key;
                if (key != -1) {
                    const int32_t answer = handle_key(key);
                    if (answer != 0) result = answer;
                }
                // Every character typed since the last frame, in order.
                TYPED_KEY typed;
                while (result == 0 && KEY_QUEUE::pop(typed)) {
                    // The left Ctrl key makes the editing keys (the right one, AltGr's half, types).
                    const int32_t answer = type_character(typed.character, is_shortcut(typed));
                    if (answer != 0) result = answer;
                }
                input_state.last_key = -1;
            }
        }
    }
    if (over_text && is_over(px, py) && can_take_focus()) wm_request_cursor(5);
    last_mouse_x = static_cast<int16_t>(px);
    last_mouse_y = static_cast<int16_t>(py);
    left_held = left ? 1 : 0;
    right_held = right ? 1 : 0;
    had_focus = wm_focus_object == this ? 1 : 0;
    return result;
}

void TEXT_BOX_BASE::move_caret_to(const TEXT_BOX_POSITION& p) {
    hide_caret();
    set_caret(p);
    if (is(TEXT_BOX_EDITABLE)) show_caret();
}

void TEXT_BOX_BASE::drop_selection_to(const TEXT_BOX_POSITION& p) {
    hide_caret();
    set_caret(p);
    if (is(TEXT_BOX_EDITABLE)) show_caret();
    unpaint_selection();
    clear_selection();
}

int32_t TEXT_BOX_BASE::handle_key(int32_t key) {
    using MOVE = bool (TEXT_BOX_BASE::*)(TEXT_BOX_POSITION&) const;
    const bool control = control_key_down();
    MOVE move = nullptr;
    bool to_start = true;
    switch (key) {
    case VK_LEFT: move = control ? &TEXT_BOX_BASE::move_word_left : &TEXT_BOX_BASE::move_char_left; break;
    case VK_RIGHT:
        move = control ? &TEXT_BOX_BASE::move_word_right : &TEXT_BOX_BASE::move_char_right;
        to_start = false;
        break;
    case VK_UP: move = &TEXT_BOX_BASE::move_line_up; break;
    case VK_DOWN:
        move = &TEXT_BOX_BASE::move_line_down;
        to_start = false;
        break;
    case VK_HOME: move = control ? &TEXT_BOX_BASE::move_text_start : &TEXT_BOX_BASE::move_line_start; break;
    case VK_END:
        move = control ? &TEXT_BOX_BASE::move_text_end : &TEXT_BOX_BASE::move_line_end;
        to_start = false;
        break;
    case VK_DELETE: return delete_char(true);
    default: return 0;
    }
    if (shift_key_down() && is(TEXT_BOX_SELECTABLE)) {
        TEXT_BOX_POSITION moving = has_selection() ? (active_end_is_start != 0 ? selection_start : selection_end)
                                                   : caret;
        if (!moving.is_set() || !(this->*move)(moving)) return 0;
        unpaint_selection();
        extend_selection(moving, false);
        show_selection_or_caret();
        return 0;
    }
    if (has_selection()) {
        drop_selection_to(to_start ? selection_start : selection_end);
        return 0;
    }
    TEXT_BOX_POSITION p = caret;
    if (p.is_set() && (this->*move)(p)) move_caret_to(p);
    return 0;
}

// --- Changes --------------------------------------------------------------------------------------

bool TEXT_BOX_BASE::selection_offsets(int32_t& from, int32_t& to) const {
    if (!has_selection()) return false;
    from = offset_of_position(selection_start);
    to = offset_of_position(selection_end);
    if (from > to) std::swap(from, to);
    return to > from;
}

void TEXT_BOX_BASE::record_undo() {
    if (history_index >= 0) {
        history.resize(static_cast<size_t>(history_index));
        history_index = -1;
    }
    history.push_back(text);
    // A long session of edits keeps only the newest snapshots.
    if (history.size() > static_cast<size_t>(TEXT_BOX_HISTORY_LIMIT))
        history.erase(history.begin(), history.end() - TEXT_BOX_HISTORY_LIMIT);
}

void TEXT_BOX_BASE::replace_range(int32_t from, int32_t to, const std::string& with) {
    const size_t length = text.size();
    const size_t a = static_cast<size_t>(std::clamp<int32_t>(from, 0, static_cast<int32_t>(length)));
    const size_t b = static_cast<size_t>(std::clamp<int32_t>(to, static_cast<int32_t>(a), static_cast<int32_t>(length)));
    text.replace(a, b - a, with);
}

int32_t TEXT_BOX_BASE::delete_char(bool forward) {
    if (!is(TEXT_BOX_EDITABLE)) return 0;
    int32_t from = 0, to = 0;
    if (!selection_offsets(from, to)) {
        TEXT_BOX_POSITION other = caret;
        if (!caret.is_set() || !(forward ? move_char_right(other) : move_char_left(other))) return 0;
        from = offset_of_position(forward ? caret : other);
        to = offset_of_position(forward ? other : caret);
        if (to <= from) return 0;
    }
    record_undo();
    replace_range(from, to, "");
    return changed(from);
}

int32_t TEXT_BOX_BASE::changed(int32_t caret_offset) {
    layout_text();
    set_caret(position_of_offset(caret_offset));
    if (is(TEXT_BOX_EDITABLE)) show_caret();
    if (is(TEXT_BOX_NOTIFY_CHANGES)) return fire_callback();
    return 0;
}

int32_t TEXT_BOX_BASE::type_character(char typed, bool control) {
    const unsigned char c = static_cast<unsigned char>(typed);
    if (control) {
        switch (c | 0x20) {
        case 'a': return select_all();
        case 'c': return copy();
        case 'v': return paste();
        case 'x': return cut();
        case 'z': return shift_key_down() ? redo() : undo();
        default: break;
        }
    }
    if (c == 8) return delete_char(false);
    if (!(c == '\n' || c == '\r' || c >= 32)) return 0;
    if (!is(TEXT_BOX_EDITABLE)) return 0;
    if (c == '\n' || c == '\r') {
        if (is(TEXT_BOX_ENTER_SUBMITS)) {
            submitting = 1;
            const int32_t answer = fire_callback();
            submitting = 0;
            history.clear();
            history_index = -1;
            return answer;
        }
        if (!is(TEXT_BOX_MULTI_LINE)) return 0;
        typed = '\n';
    }
    if (!is(TEXT_BOX_PLAIN_TAGS) && (c == '<' || c == '>')) return 0;
    if (has_allowed && allowed.find(typed) == std::string::npos) return 0;
    int32_t from = 0, to = 0;
    if (!selection_offsets(from, to)) from = to = caret.is_set() ? offset_of_position(caret) : static_cast<int32_t>(text.size());
    if (static_cast<int32_t>(text.size()) - (to - from) >= max_length) return 0;
    record_undo();
    replace_range(from, to, std::string(1, typed));
    int32_t after = from + 1;
    if (is(TEXT_BOX_AUTO_REPLACE)) {
        for (const TEXT_BOX_REPLACEMENT& pair : text_box_replacements()) {
            const int32_t short_length = static_cast<int32_t>(pair.short_text.size());
            if (short_length == 0 || short_length > after) continue;
            if (text.compare(static_cast<size_t>(after - short_length), static_cast<size_t>(short_length),
                             pair.short_text) != 0)
                continue;
            const int32_t grown = static_cast<int32_t>(text.size()) - short_length +
                                  static_cast<int32_t>(pair.replacement.size());
            if (grown > max_length) continue;
            replace_range(after - short_length, after, pair.replacement);
            after = after - short_length + static_cast<int32_t>(pair.replacement.size());
            break;
        }
    }
    return changed(after);
}

// --- Commands -------------------------------------------------------------------------------------

int32_t TEXT_BOX_BASE::undo() {
    if (!is(TEXT_BOX_EDITABLE) || history.empty() || history_index == 0) return 0;
    if (history_index == -1) {
        history.push_back(text);
        history_index = static_cast<int32_t>(history.size()) - 2;
    } else {
        --history_index;
    }
    set_text(history[static_cast<size_t>(history_index)].c_str());
    return is(TEXT_BOX_NOTIFY_CHANGES) ? fire_callback() : 0;
}

int32_t TEXT_BOX_BASE::redo() {
    if (!is(TEXT_BOX_EDITABLE) || history.empty() || history_index == -1) return 0;
    ++history_index;
    if (history_index >= static_cast<int32_t>(history.size())) {
        history_index = -1;
        return 0;
    }
    const std::string snapshot = history[static_cast<size_t>(history_index)];
    if (history_index == static_cast<int32_t>(history.size()) - 1) {
        history.pop_back();
        history_index = -1;
    }
    set_text(snapshot.c_str());
    return is(TEXT_BOX_NOTIFY_CHANGES) ? fire_callback() : 0;
}

int32_t TEXT_BOX_BASE::copy() {
    int32_t from = 0, to = 0;
    if (!selection_offsets(from, to)) return 0;
    std::string clip = text.substr(static_cast<size_t>(from), static_cast<size_t>(to - from));
    filter_clipboard_text(clip);
    set_clipboard_text(clip.c_str());
    return 0;
}

int32_t TEXT_BOX_BASE::cut() {
    int32_t from = 0, to = 0;
    if (!is(TEXT_BOX_EDITABLE) || !selection_offsets(from, to)) return 0;
    copy();
    record_undo();
    replace_range(from, to, "");
    return changed(from);
}

int32_t TEXT_BOX_BASE::paste() {
    if (!is(TEXT_BOX_EDITABLE)) return 0;
    ZIRK_STRING clip_text;
    if (!get_clipboard_text(clip_text) || clip_text.c_str() == nullptr || clip_text.c_str()[0] == '\0') return 0;
    int32_t from = 0, to = 0;
    if (!selection_offsets(from, to)) from = to = caret.is_set() ? offset_of_position(caret) : static_cast<int32_t>(text.size());
    const int32_t room = max_length - (static_cast<int32_t>(text.size()) - (to - from));
    if (room <= 0) return 0;
    std::string clip = clip_text.c_str();
    filter_clipboard_text(clip);
    if (clip.size() > static_cast<size_t>(room)) clip.resize(static_cast<size_t>(room));
    if (has_allowed) {
        for (char& c : clip)
            if (allowed.find(c) == std::string::npos) c = '?';
    }
    record_undo();
    replace_range(from, to, clip);
    return changed(from + static_cast<int32_t>(clip.size()));
}

int32_t TEXT_BOX_BASE::select_all() {
    if (!is(TEXT_BOX_SELECTABLE)) return 0;
    hide_caret();
    set_caret(last_line_end());
    unpaint_selection();
    select_all_text();
    show_selection_or_caret();
    return 0;
}

int32_t TEXT_BOX_BASE::menu_callback(WM_SCREEN_OBJECT*, intptr_t owner, intptr_t value) {
    auto* box = reinterpret_cast<TEXT_BOX_BASE*>(owner);
    if (box == nullptr) return 0;
    switch (value) {
    case 1: return box->undo();
    case 2: return box->redo();
    case 3: return box->cut();
    case 4: return box->copy();
    case 5: return box->paste();
    case 6: return box->select_all();
    default: return 0;
    }
}

// Carriage returns: a carriage return and line feed pair is one line break,
// a lone carriage return another; every other control character but the
// line feed goes. Unless tags are plain text, colour tags go whole, other
// complete tags stay and an incomplete tag cuts the text at its "<".
void TEXT_BOX_BASE::filter_clipboard_text(std::string& clip) const {
    std::string cleaned;
    cleaned.reserve(clip.size());
    for (size_t i = 0; i < clip.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(clip[i]);
        if (c == '\r') {
            cleaned += '\n';
            if (i + 1 < clip.size() && clip[i + 1] == '\n') ++i;
        } else if (c >= 32 || c == '\n') {
            cleaned += static_cast<char>(c);
        }
    }
    if (!is(TEXT_BOX_PLAIN_TAGS)) {
        std::string kept;
        kept.reserve(cleaned.size());
        for (size_t i = 0; i < cleaned.size(); ++i) {
            if (cleaned[i] != '<') {
                kept += cleaned[i];
                continue;
            }
            const size_t close = complete_tag_end(cleaned, i);
            if (close == std::string::npos) break;
            const size_t colon = cleaned.find(':', i + 1);
            const size_t hash = cleaned.find('#', colon + 1);
            const std::string kind = cleaned.substr(colon + 1, hash - colon - 1);
            if (strcasecmp(kind.c_str(), "colour") != 0) kept.append(cleaned, i, close - i + 1);
            i = close;
        }
        cleaned.swap(kept);
    }
    clip.swap(cleaned);
}

// --- Context menu -------------------------------------------------------------------------------------

int32_t TEXT_BOX_BASE::open_context_menu() {
    auto* menu = new WM_FLOATING_MENU(&get_style_set("FLOATING_MENU_TITLE"), nullptr, input_state.mouse_x,
                                      input_state.mouse_y, &get_style_set("FLOATING_MENU_POPUP"),
                                      &get_style_set("FLOATING_MENU_ITEM"),
                                      &get_style_set("FLOATING_MENU_ITEM_ALTERNATE"), false, false,
                                      &get_style_set("FLOATING_MENU_SEPARATOR"), nullptr, nullptr, nullptr);
    const bool editable = is(TEXT_BOX_EDITABLE);
    const bool selected = has_selection();
    const TEXT_BOX_POSITION end = last_line_end();
    const bool all_selected = selected && selection_start.line == 0 && selection_start.run == 0 &&
                              selection_start.character == 0 && selection_end.line == end.line &&
                              selection_end.run == end.run;
    struct ITEM {
        const char* text;
        intptr_t value;
        bool separator;
        bool enabled;
    };
    const ITEM items[] = {
        {"Undo", 1, false, editable && !history.empty() && history_index != 0},
        {"Redo", 2, false, editable && !history.empty() && history_index >= 0},
        {"Cut", 3, true, editable && selected},
        {"Copy", 4, false, selected},
        {"Paste", 5, false, editable && clipboard_has_text()},
        {"Select All", 6, true, is(TEXT_BOX_SELECTABLE) && !all_selected},
    };
    for (const ITEM& item : items) {
        WM_BUTTON* button =
            menu->add_item(menu_callback, reinterpret_cast<intptr_t>(this), item.value, item.separator, item.text);
        if (button != nullptr && !item.enabled) button->set_enabled(false);
    }
    menu->fit_to_items();
    add_top_level_object(menu);
    menu->show();
    return 1;
}
