// The modal message box: msgbox shows a title, a message and a set of buttons, optionally closes itself
// after a time-out, and returns only when it is answered. It runs its own loop of message pumping,
// animation, input and repainting of its one window; the pages are frozen meanwhile.
#pragma once

#include <cstdint>
#include <string>

#include "wm_dialog.h"

class TEXT_BOX_BASE;
class WM_BUTTON;

// Answers of the modal box.
enum MODAL_ANSWER : int32_t {
    MODAL_OK = 0,  // also the time-out
    MODAL_CANCEL = 1,
    MODAL_YES = 2,
    MODAL_NO = 3,
    MODAL_NO_ANSWER = 5,  // invalid arguments, no skin, or no box could be made
};

// Button sets: 0 OK; 1 OK, Cancel; 2 Yes, No; 3 Help, Yes, No, Cancel.
class BLOCKING_MSG_BOX : public WM_DIALOG {
public:
    static constexpr int32_t BUTTON_WIDTH = 90;

    BLOCKING_MSG_BOX(int32_t timeout_seconds, int32_t button_set, const char* title, const char* text,
                     const char* extra_text);
    int32_t monitor() override;
    int32_t run();

    std::string help_page;
    WM_BUTTON* help_button = nullptr;
    WM_BUTTON* answer_buttons[3] = {};
    const char* extra_text = nullptr;
    int32_t result = MODAL_NO_ANSWER;
    int32_t answer_codes[3] = {MODAL_NO_ANSWER, MODAL_NO_ANSWER, MODAL_NO_ANSWER};
    int32_t button_set = 0;
    TEXT_BOX_BASE* text_box = nullptr;
    int16_t button_width = BUTTON_WIDTH;
    uint32_t open_ticks = 0;
    int32_t timeout_seconds = 0;

private:
    static int32_t button_handler(WM_SCREEN_OBJECT* button, intptr_t box, intptr_t value);
};

// The full form of the program's message box: the extra text stands on a line
// of its own, the help page is what "Help" opens (the text when none), and a
// time-out of 0 or less never closes the box. Returns a MODAL_ANSWER.
int32_t msgbox(const char* title, const char* text, int32_t button_set, const char* extra_text,
               const char* help_page, int32_t timeout_seconds);

// Called with every modal box once it is built, before it waits (tests answer it from there).
using BLOCKING_BOX_OBSERVER = void (*)(BLOCKING_MSG_BOX& box);
void set_blocking_box_observer(BLOCKING_BOX_OBSERVER observer);
