// The window's user-interface services.
#include "framework/window_ui_services.h"

#include <cstring>

#include "framework/message_box.h"
#include "framework/page_base.h"
#include "framework/progress_dialog.h"
#include "framework/wexo_style_sets.h"
#include "mytools/log_file.h"
#include "mytools/pending_notice.h"
#include "wm_skin_access.h"
#include "zirk/font.h"

// Routes the game model's user-interface calls to the framework's message boxes, progress dialog,
// skin lookups and attention notice. Box answers come back as modal codes and are translated to
// the caller's result type, with a default when no button code arrives. The notice is a single
// function-local static, built on first use and shared by posting, by the check for a free screen
// and by other callers of its accessor. Progress calls pass straight to the global functions and
// keep no state here.
ATTENTION_NOTICE& attention_notice() {
    static ATTENTION_NOTICE notice;
    return notice;
}

WINDOW_UI_SERVICES& window_ui_services() {
    static WINDOW_UI_SERVICES services;
    return services;
}

namespace {

// The buttons are needed only for the fallback: a code outside the four cases gives no hint of
// which answer suits the set shown.
MSGBOX_RESULT answer_of(int32_t answer, MSGBOX_BUTTONS buttons) {
    switch (answer) {
    case MODAL_OK: return MSGBOX_RESULT_OK;
    case MODAL_CANCEL: return MSGBOX_RESULT_CANCEL;
    case MODAL_YES: return MSGBOX_RESULT_YES;
    case MODAL_NO: return MSGBOX_RESULT_NO;
    default: {
        // No answer (no skin, invalid texts): the set's default stands in.
        const MSGBOX_RESULT fallback = default_msgbox_result(buttons);
        add_to_log_file("msgbox", "no answer; the default button was taken", true);
        return fallback;
    }
    }
}

}  // namespace

MSGBOX_RESULT WINDOW_UI_SERVICES::message_box_with_help(const char* title, const char* text, const char* detail,
                                                        MSGBOX_BUTTONS buttons, const char* help_topic) {
    // An empty detail is passed as null, so msgbox sees one form of "no detail".
    return answer_of(msgbox(title, text, static_cast<int32_t>(buttons), detail != nullptr && detail[0] != '\0' ? detail : nullptr,
                            help_topic, -1),
                     buttons);
}

MSGBOX_RESULT WINDOW_UI_SERVICES::message_box(const char* title, const char* text, MSGBOX_BUTTONS buttons,
                                              int32_t auto_close_seconds) {
    // Zero and negative times both become -1, the value the other boxes pass; 30 stays 30.
    return answer_of(msgbox(title, text, static_cast<int32_t>(buttons), nullptr, nullptr,
                            auto_close_seconds > 0 ? auto_close_seconds : -1),
                     buttons);
}

void WINDOW_UI_SERVICES::error_box(const char* text, const char* detail) {
    msgbox("Error", text, 0, detail != nullptr && detail[0] != '\0' ? detail : nullptr, nullptr, -1);
}

bool WINDOW_UI_SERVICES::ask_question(const char* title, const char* text, bool default_answer) {
    const int32_t answer = msgbox(title, text, 2, nullptr, nullptr, -1);
    if (answer == MODAL_YES) return true;
    if (answer == MODAL_NO) return false;
    // Any code other than yes or no, a cancel included, gives the caller's default.
    return default_answer;
}

// The leading :: is essential in these forwarders: without it the name would find the member
// itself and recurse without end.
void WINDOW_UI_SERVICES::show_progress_dialog(const char* title, const char* message, int32_t steps, bool flag) {
    ::show_progress_dialog(title, message, steps, flag);
}

void WINDOW_UI_SERVICES::set_progress_message(const char* text) { ::set_progress_message(text); }

void WINDOW_UI_SERVICES::step_progress_dialog() { ::step_progress_dialog(); }

void WINDOW_UI_SERVICES::close_progress_dialog() { ::close_progress_dialog(); }

bool WINDOW_UI_SERVICES::progress_cancel_requested() { return progress_dialog_cancel_requested(); }

bool WINDOW_UI_SERVICES::progress_dialog_open() { return current_progress_dialog != nullptr; }

void WINDOW_UI_SERVICES::run_under_progress(std::function<bool()> step) { set_progress_task(std::move(step)); }

// A notice changes only when its flag does: the same flag twice keeps the first text.
void WINDOW_UI_SERVICES::post_attention_message(bool flag, const char* text, int32_t page_id,
                                                int32_t page_argument) {
    ATTENTION_NOTICE& notice = attention_notice();
    if (flag == notice.flag) return;
    notice.flag = flag;
    notice.text = text != nullptr ? text : "";
    // Stored on clearing too, since attention_free() tests the page id even when the flag is down;
    // the argument keeps its last value then.
    notice.page_id = page_id;
    if (flag) notice.page_argument = page_argument;
    // The model's notice names what its page shows (the team, the message).
    const PENDING_NOTICE& pending = pending_notice();
    // Must follow the text assignment, because the match is made on the stored text. A raised
    // notice whose text differs from the pending one gets subject 0, as does a cleared one.
    notice.subject = flag && pending.pending && pending.text == notice.text ? pending.subject : 0;
}

bool WINDOW_UI_SERVICES::attention_free() {
    const ATTENTION_NOTICE& notice = attention_notice();
    return !notice.flag && !is_notice_page(notice.page_id) && wm_newest_visible_top_level() == nullptr;
}

int32_t WINDOW_UI_SERVICES::team_colour(int32_t number) {
    return static_cast<int32_t>(*get_team_colour(number));
}

int32_t WINDOW_UI_SERVICES::skin_colour(const char* name) {
    const uint32_t* colour = get_skin_colour(name);
    // An unknown name yields 0, which a caller can't tell from a colour whose value is 0.
    return colour != nullptr ? static_cast<int32_t>(*colour) : 0;
}

int32_t WINDOW_UI_SERVICES::skin_font(const char* name) {
    if (name == nullptr) return -1;
    const int32_t id = skin_font_id_by_name(name);
    // An id alone isn't enough: a font that is known but not loaded also falls through to the
    // engine fonts.
    if (id != FONT_LOAD_FAILED && is_font_loaded(id)) return id;
    // The logo fonts a skin does not have yet: engine fonts of a like style.
    return engine_logo_font(name);
}
