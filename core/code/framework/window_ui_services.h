// The user-interface services of a run with a window: the game model's message boxes, questions,
// progress dialog, cancel poll and notices reach the user through the framework's own windows.
#pragma once

#include <cstdint>
#include <string>

#include "mytools/ui_services.h"

class WINDOW_UI_SERVICES : public UI_SERVICES {
public:
    MSGBOX_RESULT message_box(const char* title, const char* text, MSGBOX_BUTTONS buttons,
                              int32_t auto_close_seconds) override;
    MSGBOX_RESULT message_box_with_help(const char* title, const char* text, const char* detail,
                                        MSGBOX_BUTTONS buttons, const char* help_topic) override;
    void error_box(const char* text, const char* detail) override;
    bool ask_question(const char* title, const char* text, bool default_answer) override;
    void show_progress_dialog(const char* title, const char* message, int32_t steps, bool flag) override;
    void set_progress_message(const char* text) override;
    void step_progress_dialog() override;
    void close_progress_dialog() override;
    bool progress_cancel_requested() override;
    bool progress_dialog_open() override;
    void run_under_progress(std::function<bool()> step) override;
    void post_attention_message(bool flag, const char* text, int32_t page_id, int32_t page_argument) override;
    // No notice waits for its box or its page, and no box or dialog is open.
    bool attention_free() override;
    int32_t skin_colour(const char* name) override;
    int32_t team_colour(int32_t number) override;
    // The skin's font of that name; until the skin ships the logo fonts
    // ("amaze", "ball", "gothic", "college", "bold", "vera"), those names
    // answer with engine fonts of a like style.
    int32_t skin_font(const char* name) override;
};

// The notice waiting for the current page ("Attention!"): its flag, text and
// the page it opens (0: none) with what that page shows (the model's pending
// notice's subject; 0: the page requests' notice subject).
struct ATTENTION_NOTICE {
    bool flag = false;
    std::string text;
    int32_t page_id = 0;
    int32_t page_argument = 0;
    int32_t subject = 0;
};
ATTENTION_NOTICE& attention_notice();

// The services the application installs when its window opens.
WINDOW_UI_SERVICES& window_ui_services();
