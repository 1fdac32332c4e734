// The general progress window of long tasks: a title, an optional message line, an optional bar, a
// rotating hint and optionally a "Hit ESC to Cancel" button. The program has at most one,
// current_progress_dialog, which the progress functions below create, drive and delete; it repaints and
// presents itself at once whenever it changes, since the tasks run outside the frame step.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "wm_dialog.h"

class TEXT_BOX_BASE;
class WM_BUTTON;
class WM_PROGRESS_BAR;
class WM_SCRIPT;

// A window titled "Please wait" with the line "Loading Skin..." and a bar of
// 20 steps, opened and closed without animation (the skin loader's progress).
class WM_PROGRESS_BAR_DIALOG : public WM_DIALOG {
public:
    WM_PROGRESS_BAR_DIALOG(int32_t width, int32_t height, const WM_STYLE_SET& bar_style,
                           const WM_STYLE_SET& background_style, const WM_STYLE_SET& title_style);
    ~WM_PROGRESS_BAR_DIALOG() override;
    void set_title(const char* text) override;

    WM_SCRIPT* message_label = nullptr;
    WM_PROGRESS_BAR* bar = nullptr;
    uint8_t immediate = 1;
};

// The same window sized and styled by the skin ("PROGRESS_BAR_DIALOG_WIDTH", "..._HEIGHT").
class PROGRESS_BAR_DIALOG : public WM_PROGRESS_BAR_DIALOG {
public:
    PROGRESS_BAR_DIALOG();
};

class WEXO_PROGRESS_BAR_DIALOG : public WM_DIALOG {
public:
    WEXO_PROGRESS_BAR_DIALOG(const char* title, const WM_STYLE_SET& title_style, int32_t width, int32_t height,
                             const char* message, const char* hint, int32_t steps, const WM_STYLE_SET& bar_style,
                             const WM_STYLE_SET& background_style, bool cancel_allowed);
    ~WEXO_PROGRESS_BAR_DIALOG() override;

    void set_title(const char* text) override;
    int32_t monitor() override;
    void set_message(const char* text);
    static int32_t handle_callback(WM_SCREEN_OBJECT* object, intptr_t dialog, intptr_t value);

    WM_SCRIPT* message_label = nullptr;
    TEXT_BOX_BASE* hint_box = nullptr;
    WM_PROGRESS_BAR* bar = nullptr;
    uint8_t immediate = 1;
    std::string hint_text;
    WM_BUTTON* cancel_button = nullptr;
    uint8_t cancel_allowed = 0;
    uint8_t cancel_pressed = 0;

private:
    void build(const char* message, int32_t steps, const WM_STYLE_SET& bar_style);
    // Draws and presents the window at once; an update (pump) also pumps the messages once a second.
    void repaint_now(bool pump = false);
};

extern WEXO_PROGRESS_BAR_DIALOG* current_progress_dialog;

// The progress functions: each does nothing without the open dialog (but show).
void show_progress_dialog(const char* title, const char* message, int32_t steps, bool cancel_allowed);
void set_progress_message(const char* message);
void set_progress_position(int32_t position);
void step_progress_dialog();
void close_progress_dialog();
// The work going on under the open progress window: the window's frame step calls it once per frame,
// after its own input, until it answers false; it may close the window. Without the window it runs to its
// end at once; closing the window drops it.
void set_progress_task(std::function<bool()> step);
// The cancel poll of long tasks: true once per click of the cancel button,
// or for Escape while cancelling is allowed; false without the dialog.
bool progress_dialog_cancel_requested();
// The rotating hint the progress window shows (empty: none).
void set_progress_hint(const char* hint);
// Fills the hint list the progress window rotates from "hints.txt" of the customisable data and shows
// the first hint. On a first start a welcome hint comes first and the list keeps the file's order;
// otherwise it is shuffled.
void load_hints();
// Empties the hint list (at shutdown).
void clear_hints();
// Takes the next hint of the list once the shown one has stood 80 ms per character (an empty one is
// replaced at once); after the last hint the list is shuffled and starts again.
void next_progress_hint();
const std::string& current_progress_hint();
const std::vector<std::string>& progress_hints();
