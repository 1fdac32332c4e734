// The user-interface services through which the game model reaches the user.
//
// The model never talks to the window layer itself: it calls the services
// installed here. The application installs the real ones at start-up; until
// then (and in every run without a display) the quiet services answer: they
// write each text to the log file and give the default answer at once.
#pragma once

#include <cstdint>
#include <functional>

// Button sets of a message box.
enum MSGBOX_BUTTONS : int32_t {
    MSGBOX_OK = 0,
    MSGBOX_OK_CANCEL = 1,
    MSGBOX_YES_NO = 2,
    MSGBOX_YES_NO_CANCEL = 3,
};

// The button chosen in a message box.
enum MSGBOX_RESULT : int32_t {
    MSGBOX_RESULT_OK = 1,
    MSGBOX_RESULT_CANCEL = 2,
    MSGBOX_RESULT_YES = 6,
    MSGBOX_RESULT_NO = 7,
};

// The default button of a set: its first one (OK or Yes).
MSGBOX_RESULT default_msgbox_result(MSGBOX_BUTTONS buttons);

class UI_SERVICES {
public:
    virtual ~UI_SERVICES() = default;

    // Modal message box; an auto-close time above 0 closes it after that many
    // seconds with the default button. Returns the chosen button.
    virtual MSGBOX_RESULT message_box(const char* title, const char* text, MSGBOX_BUTTONS buttons,
                                      int32_t auto_close_seconds) = 0;
    // The same box with a detail text on lines of its own below the text and the help topic the box names
    // (its "Help" button and the help of the box); either may be null. By default the detail follows the
    // text after an empty line and the topic is not shown.
    virtual MSGBOX_RESULT message_box_with_help(const char* title, const char* text, const char* detail,
                                                MSGBOX_BUTTONS buttons, const char* help_topic);
    // Box titled "Error" with the OK button, showing the text and its detail
    // (either may be empty). error_msgbox logs both itself, so the services
    // only show them.
    virtual void error_box(const char* text, const char* detail) = 0;
    // Yes/no question before a destructive action ("ARE YOU SURE?"); true for yes.
    virtual bool ask_question(const char* title, const char* text, bool default_answer) = 0;

    // Progress of a long operation: a dialog with a title, a message and a
    // number of steps; each step moves it on by one (capped at the number).
    virtual void show_progress_dialog(const char* title, const char* message, int32_t steps, bool flag) = 0;
    virtual void set_progress_message(const char* text) = 0;
    virtual void step_progress_dialog() = 0;
    virtual void close_progress_dialog() = 0;
    // The cancel poll of long tasks: true when the user asked the progress
    // dialog to stop (once per request); false without one.
    virtual bool progress_cancel_requested() { return false; }
    // Whether a progress dialog is open: a task that opens its own only when
    // none is, leaves an open one to its owner. False without a window.
    virtual bool progress_dialog_open() { return false; }
    // Work a dialog starts under the progress dialog it opened: the windows beneath get no input meanwhile,
    // so the progress dialog's own frame step calls the step once per frame until it answers false (the
    // step may close the progress dialog). Without a window there are no frames: the step runs to its end
    // at once.
    virtual void run_under_progress(std::function<bool()> step) {
        while (step && step()) {
        }
    }

    // A notice for the user ("Attention!") that the current page shows and
    // that opens the page given (0: none); the same flag twice keeps the first.
    virtual void post_attention_message(bool flag, const char* text, int32_t page_id,
                                        int32_t page_argument) = 0;
    // The interface is free for the next notice: the last one's box was seen and its page is open. Without
    // a window a notice is seen as soon as it is posted.
    virtual bool attention_free() { return true; }

    // The value (0xAARRGGBB) of a named colour of the skin ("TEAM_COLOR_RED_1",
    // ...); 0 when the skin has no such colour, and without a skin.
    virtual int32_t skin_colour(const char* name) {
        (void)name;
        return 0;
    }
    // The value (0xAARRGGBB) of the skin's team colour of that number (0 black ... 18 silver; any other
    // number the title background colour); 0 when the skin has no such colour, and without a skin.
    virtual int32_t team_colour(int32_t number) {
        (void)number;
        return 0;
    }
    // The engine font id of a named font of the skin ("vera", "bold", ...);
    // -1 when the skin has no usable font of that name, and without a skin.
    virtual int32_t skin_font(const char* name) {
        (void)name;
        return -1;
    }
};

// Services for runs without a display: every text goes to the log file
// (forced), every question gets its default answer, nothing blocks. The
// error box adds nothing to what error_msgbox has logged.
class QUIET_UI_SERVICES : public UI_SERVICES {
public:
    MSGBOX_RESULT message_box(const char* title, const char* text, MSGBOX_BUTTONS buttons,
                              int32_t auto_close_seconds) override;
    void error_box(const char* text, const char* detail) override;
    bool ask_question(const char* title, const char* text, bool default_answer) override;
    void show_progress_dialog(const char* title, const char* message, int32_t steps, bool flag) override;
    void set_progress_message(const char* text) override;
    void step_progress_dialog() override;
    void close_progress_dialog() override;
    bool progress_cancel_requested() override;
    void post_attention_message(bool flag, const char* text, int32_t page_id, int32_t page_argument) override;
    // Without a skin the logo fonts are the engine's fonts of a like style
    // (engine_logo_font), so a world made without a window still gets
    // lettered logos once the font system has started.
    int32_t skin_font(const char* name) override;
};

// The engine's built-in font that stands in for one of the logo fonts a skin
// names ("amaze", "ball", "gothic", "college", "bold", "vera"): its id when
// the font system has loaded it, else -1 (also for any other name).
int32_t engine_logo_font(const char* name);

// Makes the given services current (null: back to the quiet ones). The
// caller keeps ownership and keeps them alive while installed.
void install_ui_services(UI_SERVICES* services);
// The installed services; the quiet ones when none was installed.
UI_SERVICES& ui_services();

// Message box through the installed services; returns the chosen button.
MSGBOX_RESULT msgbox(const char* title, const char* text, MSGBOX_BUTTONS buttons = MSGBOX_OK,
                     int32_t auto_close_seconds = 0);
// Message box with its detail text and help topic through the installed services.
MSGBOX_RESULT msgbox_with_help(const char* title, const char* text, MSGBOX_BUTTONS buttons, const char* help_topic,
                               const char* detail = nullptr);
// Error box through the installed services; the text (and a non-empty
// detail) is also logged under "error_msgbox".
void error_msgbox(const char* text, const char* detail = nullptr);

// The cancel poll through the installed services (false for the quiet ones).
bool progress_cancel_requested();

// A named colour of the installed skin (0xAARRGGBB) through the installed
// services; 0 when it has none.
int32_t get_skin_colour_value(const char* name);
// A named font of the installed skin (its engine font id) through the
// installed services; -1 when it has none.
int32_t get_skin_font_id(const char* name);
