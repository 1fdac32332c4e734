// The modal message box and its loop.
#include "framework/message_box.h"

#include <algorithm>
#include <new>

#include "framework/help_hooks.h"
#include "framework/text_box.h"
#include "wm_button.h"
#include "wm_script.h"
#include "wm_skin_access.h"
#include "wm_system.h"
#include "zirk/engine_messages.h"
#include "zirk/image.h"
#include "zirk/input_key_queue.h"
#include "zirk/input_keys.h"
#include "zirk/input_state.h"
#include "zirk/main_window.h"
#include "zirk/platform_clock.h"
#include "zirk/stop_signals.h"

namespace {

BLOCKING_BOX_OBSERVER box_observer = nullptr;

constexpr int32_t BOX_WIDTH = 460;
constexpr int32_t BOX_HEIGHT = 120;
constexpr int32_t BUTTON_GAP = 6;

struct SET_BUTTON {
    const char* caption;
    const char* style;
    int32_t code;
};

}  // namespace

void set_blocking_box_observer(BLOCKING_BOX_OBSERVER observer) { box_observer = observer; }

BLOCKING_MSG_BOX::BLOCKING_MSG_BOX(int32_t timeout, int32_t set, const char* title, const char* text,
                                   const char* extra)
    : WM_DIALOG(nullptr, 0, 0, BOX_WIDTH, BOX_HEIGHT, title, nullptr, nullptr, nullptr) {
    extra_text = extra;
    button_set = set;
    timeout_seconds = timeout;
    if (timeout_seconds >= 1) open_ticks = get_tick_count();
    const int32_t control_height = get_skin_constant("DIALOG_DEFAULT_CONTROL_HEIGHT");
    static const SET_BUTTON sets[4][3] = {
        {{"OK", "DIALOG_BUTTON_ACKNOWLEDGE", MODAL_OK}},
        {{"OK", "DIALOG_BUTTON_POSITIVE_ACTION", MODAL_OK}, {"Cancel", "DIALOG_BUTTON_CANCEL", MODAL_CANCEL}},
        {{"Yes", "DIALOG_BUTTON_POSITIVE_ACTION", MODAL_YES}, {"No", "DIALOG_BUTTON_NEGATIVE_ACTION", MODAL_NO}},
        {{"Yes", "DIALOG_BUTTON_POSITIVE_ACTION", MODAL_YES},
         {"No", "DIALOG_BUTTON_NEGATIVE_ACTION", MODAL_NO},
         {"Cancel", "DIALOG_BUTTON_CANCEL", MODAL_CANCEL}},
    };
    const intptr_t self = reinterpret_cast<intptr_t>(this);
    if (set == 3) {
        help_button = new WM_BUTTON(get_style_set("DIALOG_BUTTON_HELP"), self, button_handler, 0, 0,
                                    BUTTON_WIDTH - 1, -1, "Help", nullptr, 0, WM_BUTTON_CLICK);
    }
    int32_t answers = 0;
    if (set >= 0 && set <= 3) {
        for (const SET_BUTTON& button : sets[set]) {
            if (button.caption == nullptr) break;
            answer_buttons[answers] = new WM_BUTTON(get_style_set(button.style), self, button_handler, 0, 0,
                                                    BUTTON_WIDTH - 1, -1, button.caption, nullptr, 0, WM_BUTTON_CLICK);
            answer_codes[answers] = button.code;
            ++answers;
        }
    }
    std::string shown = text != nullptr ? text : "";
    if (extra_text != nullptr) {
        shown += "\n";
        shown += extra_text;
    }
    shown += "\n";
    text_box = new TEXT_BOX_BASE(skin_holder(), 0, 0, std::max(1, client_area->width - 1),
                                 std::max(1, client_height() - 1), shown.c_str(), 0, nullptr, TEXT_BOX_MULTI_LINE,
                                 "DIALOG_MESSAGE", nullptr, 0, 0);
    // Grow in steps of 8 while the lines do not fit, but never beyond the
    // screen: a text taller than the screen scrolls in the largest box.
    const IMAGE& screen = wm_target();
    const int32_t room_x = screen.get_width() - BOX_WIDTH;
    const int32_t room_y = screen.get_height() - BOX_HEIGHT - control_height - 12;
    int32_t grown_x = 0, grown_y = 0;
    while ((text_box->get_lines_grid() == nullptr || text_box->needs_scrolling()) && grown_x + 8 <= room_x &&
           grown_y + 8 <= room_y) {
        text_box->resize(text_box->width + 8, text_box->height + 8, false);
        grown_x += 8;
        grown_y += 8;
    }
    if (text_box->get_lines_grid() == nullptr) text_box->layout_text();
    text_box->layout_pending = 0;
    WM_DIALOG::resize(BOX_WIDTH + grown_x, BOX_HEIGHT + grown_y + control_height + 12, false);
    move_to((screen.get_width() - width) / 2, y);
    if (visible != 0) show();
    move_to(x, (screen.get_height() - height) / 2);
    if (visible != 0) show();
    add_child(text_box, true);

    const int32_t cw = client_area->width;
    const int32_t n = set == 0 ? 2 : (set == 1 || set == 2) ? 3 : 4;
    const int32_t bottom =
        client_height() - (answer_buttons[0] != nullptr ? answer_buttons[0]->height : 0);
    int32_t bx = cw + BUTTON_GAP * (2 - n) - BUTTON_WIDTH * (n - 1);
    for (WM_BUTTON* button : answer_buttons) {
        if (button == nullptr) continue;
        button->move_to(bx, bottom);
        add_child(button, true);
        bx += BUTTON_WIDTH + BUTTON_GAP;
    }
    if (help_button != nullptr) {
        help_button->move_to(0, bottom);
        add_child(help_button, true);
    }
    { KEY_QUEUE user; }
    input_state.last_key = -1;
}

int32_t BLOCKING_MSG_BOX::button_handler(WM_SCREEN_OBJECT* button, intptr_t box, intptr_t) {
    auto* self = reinterpret_cast<BLOCKING_MSG_BOX*>(box);
    if (self == nullptr) return 0;
    // "Help" shows the box's help page in the web browser (the box holds the screen until it is answered)
    // and leaves the box open.
    if (button == self->help_button) {
        if (help_hooks().open_named_outside != nullptr) help_hooks().open_named_outside(self->help_page.c_str());
        return 0;
    }
    for (int32_t i = 0; i < 3; ++i) {
        if (self->answer_buttons[i] != nullptr && self->answer_buttons[i] == button) self->result = self->answer_codes[i];
    }
    return 0;
}

int32_t BLOCKING_MSG_BOX::monitor() {
    // Escape answers as the box's cancel would (the last answer where it has no "Cancel"), Return as its
    // first answer.
    if (input_state.last_key == VK_ESCAPE || input_state.last_key == VK_RETURN) {
        const bool escape = input_state.last_key == VK_ESCAPE;
        input_state.last_key = -1;
        int32_t chosen = -1;
        for (int32_t i = 0; i < 3; ++i) {
            if (answer_buttons[i] == nullptr) continue;
            if (!escape) {
                chosen = i;
                break;
            }
            if (chosen < 0 || answer_codes[chosen] != MODAL_CANCEL) chosen = i;
        }
        if (chosen >= 0) {
            result = answer_codes[chosen];
            return 4;
        }
    }
    if (timeout_seconds > 0) {
        // 64-bit: a long time-out must not wrap round to a time already past.
        const uint64_t waited = static_cast<uint32_t>(get_tick_count() - open_ticks);
        if (waited >= static_cast<uint64_t>(timeout_seconds) * 1000u) {
            result = MODAL_OK;
            return 4;
        }
    }
    return WM_DIALOG::monitor();
}

int32_t BLOCKING_MSG_BOX::run() {
    visible = 1;
    drawn = 1;
    draggable = 0;
    // What changed under the box first (a progress box closed just before it, a menu left): the box is the
    // only one the screen shows.
    wm_redraw_dirty(wm_system());
    wm_repaint_object_now(this);
    present_screen();
    result = MODAL_NO_ANSWER;
    if (box_observer != nullptr) box_observer(*this);
    while (result == MODAL_NO_ANSWER) {
        pump_messages();
        if (stop_signal_pending()) {
            // The program is asked to stop and nobody may be there to answer: the last button answers (OK,
            // Cancel or No), as the least a box's question commits to.
            for (int32_t i = 2; i >= 0 && result == MODAL_NO_ANSWER; --i)
                if (answer_buttons[i] != nullptr) result = answer_codes[i];
            if (result == MODAL_NO_ANSWER) result = MODAL_OK;
            break;
        }
        // Only this box takes the input, also when it was opened from inside another window's handler or
        // while other windows are open.
        const WM_TOP_LEVEL_MONITOR_BLOCK only_this_box;
        animate(false);
        monitor();
        bool repaint = text_box != nullptr && text_box->needs_redraw != 0;
        for (WM_BUTTON* button : answer_buttons) repaint = repaint || (button != nullptr && button->needs_redraw != 0);
        if (help_button != nullptr && help_button->needs_redraw != 0) repaint = true;
        if (repaint) {
            wm_repaint_object_now(this);
            present_screen();
        }
    }
    close(false);
    return result;
}

int32_t msgbox(const char* title, const char* text, int32_t button_set, const char* extra_text,
               const char* help_page, int32_t timeout_seconds) {
    if (title == nullptr || title[0] == '\0' || text == nullptr || text[0] == '\0') {
        show_error_box("%s", "msgbox() called with invalid parameters!");
        return MODAL_NO_ANSWER;
    }
    if (skin_holder().loaded == 0) {
        show_error_box("%s", text);
        return MODAL_NO_ANSWER;
    }
    std::string box_title = title;
    if (timeout_seconds > 0) box_title += " (closes after " + std::to_string(timeout_seconds) + " sec.)";
    // Without memory for the box the text goes to the system's box once.
    auto* box = new (std::nothrow) BLOCKING_MSG_BOX(timeout_seconds, button_set, box_title.c_str(), text, extra_text);
    if (box == nullptr) {
        show_error_box("%s", text);
        return MODAL_NO_ANSWER;
    }
    box->help_page = help_page != nullptr && help_page[0] != '\0' ? help_page : text;
    const int32_t answer = box->run();
    delete box;
    return answer;
}
