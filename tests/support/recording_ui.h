// Shared by the tests: user-interface services that keep every box, notice and progress step the user
// would have seen, and answer message boxes from a script.
#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <string>
#include <vector>

#include "mytools/ui_services.h"

namespace test_support {

// One box as the user would have seen it (an error box is titled "Error").
struct BOX {
    std::string title;
    std::string text;
    MSGBOX_BUTTONS buttons = MSGBOX_OK;
    std::string help_topic;  // the help topic a box named (empty: none)
};

// Quiet services (which also log) that record what was shown. A message box
// takes its answer from the front of answers, or its default button when
// answers is empty.
class RECORDING_UI : public QUIET_UI_SERVICES {
public:
    MSGBOX_RESULT message_box(const char* title, const char* text, MSGBOX_BUTTONS buttons,
                              int32_t auto_close_seconds) override {
        QUIET_UI_SERVICES::message_box(title, text, buttons, auto_close_seconds);
        boxes.push_back({title != nullptr ? title : "", text != nullptr ? text : "", buttons, ""});
        if (answers.empty()) return default_msgbox_result(buttons);
        const MSGBOX_RESULT answer = answers.front();
        answers.pop_front();
        return answer;
    }
    // The box with a help topic: its detail follows the text after an empty line, as the quiet services
    // show it, and the topic is kept.
    MSGBOX_RESULT message_box_with_help(const char* title, const char* text, const char* detail, MSGBOX_BUTTONS buttons,
                                        const char* help_topic) override {
        const MSGBOX_RESULT answer = UI_SERVICES::message_box_with_help(title, text, detail, buttons, help_topic);
        boxes.back().help_topic = help_topic != nullptr ? help_topic : "";
        return answer;
    }
    // A question is kept as a box titled by it; its answer comes from the front of questions_answered, or is
    // the default answer when that is empty.
    bool ask_question(const char* title, const char* text, bool default_answer) override {
        QUIET_UI_SERVICES::ask_question(title, text, default_answer);
        boxes.push_back({title != nullptr ? title : "", text != nullptr ? text : "", MSGBOX_YES_NO, ""});
        questions.emplace_back(text != nullptr ? text : "");
        if (questions_answered.empty()) return default_answer;
        const bool answer = questions_answered.front();
        questions_answered.pop_front();
        return answer;
    }
    void error_box(const char* text, const char* detail) override {
        QUIET_UI_SERVICES::error_box(text, detail);
        errors.emplace_back(text != nullptr ? text : "");
        std::string shown = errors.back();
        if (detail != nullptr && detail[0] != '\0') shown += std::string("\n\n") + detail;
        boxes.push_back({"Error", shown, MSGBOX_OK, ""});
    }
    void post_attention_message(bool flag, const char* text, int32_t page_id,
                                int32_t page_argument) override {
        QUIET_UI_SERVICES::post_attention_message(flag, text, page_id, page_argument);
        notices.emplace_back(text != nullptr ? text : "");
        pages.push_back(page_id);
    }
    void show_progress_dialog(const char* title, const char* message, int32_t steps, bool flag) override {
        QUIET_UI_SERVICES::show_progress_dialog(title, message, steps, flag);
        dialogs.push_back(std::string(title != nullptr ? title : "") + "|" +
                          (message != nullptr ? message : "") + "|" + std::to_string(steps));
        dialog_open = true;
    }
    void set_progress_message(const char* text) override {
        QUIET_UI_SERVICES::set_progress_message(text);
        progress.emplace_back(text != nullptr ? text : "");
    }
    void step_progress_dialog() override {
        QUIET_UI_SERVICES::step_progress_dialog();
        ++steps;
        ++steps_under[progress.empty() ? std::string() : progress.back()];
    }
    void close_progress_dialog() override {
        QUIET_UI_SERVICES::close_progress_dialog();
        ++closed;
        dialog_open = false;
    }
    bool progress_dialog_open() override { return dialog_open; }

    // True when a box has the title and its text begins with the start.
    bool saw(const std::string& title, const std::string& start) const {
        for (const BOX& box : boxes) {
            if (box.title == title && box.text.rfind(start, 0) == 0) return true;
        }
        return false;
    }
    // The first box with the title whose text begins with the start; null when there is none.
    const BOX* find(const std::string& title, const std::string& start) const {
        for (const BOX& box : boxes) {
            if (box.title == title && box.text.rfind(start, 0) == 0) return &box;
        }
        return nullptr;
    }
    // Every box as "title|text".
    std::vector<std::string> box_lines() const {
        std::vector<std::string> lines;
        for (const BOX& box : boxes) lines.push_back(box.title + "|" + box.text);
        return lines;
    }

    std::vector<BOX> boxes;                      // message and error boxes, in order
    std::deque<MSGBOX_RESULT> answers;           // the script of message-box answers
    std::vector<std::string> questions;          // the texts of the questions asked
    std::deque<bool> questions_answered;         // the script of their answers
    std::vector<std::string> errors;             // the texts of the error boxes
    std::vector<std::string> notices;            // attention messages
    std::vector<int32_t> pages;                  // their page ids
    std::vector<std::string> dialogs;            // progress dialogs as "title|message|steps"
    std::vector<std::string> progress;           // progress messages
    std::map<std::string, int32_t> steps_under;  // progress steps by the message they followed
    int32_t steps = 0;
    int32_t closed = 0;
    bool dialog_open = false;                    // shown and not closed since
};

}  // namespace test_support
