// The installed user-interface services, the quiet ones and the message box calls.
#include "mytools/ui_services.h"

#include <cstring>
#include <string>

#include "mytools/log_file.h"
#include "zirk/engine_messages.h"
#include "zirk/font.h"

namespace {

// Routes the program's messages, questions, progress calls and skin lookups to whichever services
// are installed. The free functions fetch the current object through ui_services() on each call,
// so a newly installed one takes effect with the next call. With nothing installed the quiet
// object answers, logging texts and returning at once. error_msgbox is the exception to plain
// forwarding: it does the logging itself, whichever services are installed.
QUIET_UI_SERVICES quiet_services;
// Null means that the quiet services answer; the object is borrowed, so it must be uninstalled
// before it is destroyed.
UI_SERVICES* installed_services = nullptr;

const char* or_empty(const char* text) { return text ? text : ""; }

// "title: text", or the text alone without a title.
std::string titled(const char* title, const char* text) {
    // With the title "Trade" and the text "Done" the line is "Trade: Done"; a null text after a
    // title leaves "Trade: ".
    std::string line;
    if (title != nullptr && title[0] != '\0') {
        line = title;
        line += ": ";
    }
    line += or_empty(text);
    return line;
}

}  // namespace

// An unknown button set falls to OK, and Cancel or No is never the default.
MSGBOX_RESULT default_msgbox_result(MSGBOX_BUTTONS buttons) {
    switch (buttons) {
        case MSGBOX_YES_NO:
        case MSGBOX_YES_NO_CANCEL:
            return MSGBOX_RESULT_YES;
        case MSGBOX_OK:
        case MSGBOX_OK_CANCEL:
        default:
            return MSGBOX_RESULT_OK;
    }
}

MSGBOX_RESULT QUIET_UI_SERVICES::message_box(const char* title, const char* text, MSGBOX_BUTTONS buttons,
                                             int32_t) {
    add_to_log_file("msgbox", titled(title, text).c_str(), true);
    return default_msgbox_result(buttons);
}

// Stays empty because error_msgbox logs the text and detail after this call; logging here would
// write them twice.
void QUIET_UI_SERVICES::error_box(const char*, const char*) {}

bool QUIET_UI_SERVICES::ask_question(const char* title, const char* text, bool default_answer) {
    std::string line = titled(title, text);
    // The answer goes into the log line because nobody saw the question, so the log shows which
    // way the program went on.
    line += default_answer ? " (answered yes)" : " (answered no)";
    add_to_log_file("ask_question", line.c_str(), true);
    return default_answer;
}

void QUIET_UI_SERVICES::show_progress_dialog(const char* title, const char* message, int32_t, bool) {
    add_to_log_file("show_progress_dialog", titled(title, message).c_str(), true);
}

void QUIET_UI_SERVICES::set_progress_message(const char* text) {
    add_to_log_file("set_progress_message", or_empty(text), true);
}

void QUIET_UI_SERVICES::step_progress_dialog() {}

void QUIET_UI_SERVICES::close_progress_dialog() {}

bool QUIET_UI_SERVICES::progress_cancel_requested() { return false; }

int32_t QUIET_UI_SERVICES::skin_font(const char* name) { return engine_logo_font(name); }

// Works in two steps: the name selects a font file, then the built-in fonts are searched for a
// loaded one with that file. The name must match exactly, including its case.
int32_t engine_logo_font(const char* name) {
    if (name == nullptr) return -1;
    static const struct {
        const char* name;
        const char* file;
    } STAND_INS[] = {
        {"amaze", "DejaVuSerif-BoldItalic.ttf"}, {"ball", "LiberationSans-BoldItalic.ttf"},
        {"gothic", "DejaVuSerif-Bold.ttf"},      {"college", "LiberationSans-Bold.ttf"},
        {"bold", "DejaVuSans-Bold.ttf"},         {"vera", "DejaVuSans.ttf"},
    };
    for (const auto& stand_in : STAND_INS) {
        if (std::strcmp(stand_in.name, name) != 0) continue;
        for (int32_t font = 0; font < BUILTIN_FONT_COUNT; ++font) {
            const BUILTIN_FONT* builtin = get_builtin_font(font);
            if (builtin != nullptr && std::strcmp(builtin->file, stand_in.file) == 0 && is_font_loaded(font))
                return font;
        }
        return -1;
    }
    return -1;
}

void QUIET_UI_SERVICES::post_attention_message(bool, const char* text, int32_t, int32_t) {
    add_to_log_file("post_attention_message", or_empty(text), true);
}

void install_ui_services(UI_SERVICES* services) { installed_services = services; }

UI_SERVICES& ui_services() { return installed_services ? *installed_services : quiet_services; }

MSGBOX_RESULT msgbox(const char* title, const char* text, MSGBOX_BUTTONS buttons,
                     int32_t auto_close_seconds) {
    return ui_services().message_box(or_empty(title), or_empty(text), buttons, auto_close_seconds);
}

// Folds the detail into the text and calls the virtual message_box, so services that override just
// that one still show the detail. The 0 means no auto-close.
MSGBOX_RESULT UI_SERVICES::message_box_with_help(const char* title, const char* text, const char* detail,
                                                MSGBOX_BUTTONS buttons, const char*) {
    std::string shown = or_empty(text);
    if (detail != nullptr && detail[0] != '\0') shown += std::string("\n\n") + detail;
    return message_box(title, shown.c_str(), buttons, 0);
}

MSGBOX_RESULT msgbox_with_help(const char* title, const char* text, MSGBOX_BUTTONS buttons, const char* help_topic,
                               const char* detail) {
    // Detail and topic are passed on as they are, so an override of message_box_with_help must
    // accept null for both.
    return ui_services().message_box_with_help(or_empty(title), or_empty(text), detail, buttons, help_topic);
}

void error_msgbox(const char* text, const char* detail) {
    if (text == nullptr || text[0] == '\0') {
        // A call without a text is itself reported as an error; the detail is then neither shown
        // nor logged.
        show_error_box("%s", "error_msgbox() called with invalid parameters!");
        return;
    }
    // The box comes before the log entries, so with a box that blocks they are written after it
    // closes.
    ui_services().error_box(text, or_empty(detail));
    add_to_log_file("error_msgbox", or_empty(text), true);
    if (detail != nullptr && detail[0] != '\0') add_to_log_file("error_msgbox", detail, true);
}

bool progress_cancel_requested() { return ui_services().progress_cancel_requested(); }

int32_t get_skin_colour_value(const char* name) { return ui_services().skin_colour(name); }

int32_t get_skin_font_id(const char* name) { return ui_services().skin_font(name); }
