// DIALOG_BASE: the game dialogs' window with a content area and up to three standard buttons whose kinds
// choose their look, place and keyboard shortcut; the text-entry dialog and the non-modal message box.
#pragma once

#include <cstdint>
#include <string>

#include "wm_dialog.h"

class TEXT_BOX_BASE;
class WM_BUTTON;
class WM_SCRIPT;
struct SKIN_HOLDER;

// The message of a saved game or database that could not be loaded.
constexpr const char* LOAD_FAILED_TEXT =
    "The loading of the database failed. It is either corrupt or a save-game from an old version.";

// Shows the dialog on top of the upper screen area.
void show_in_upper_area(WM_DIALOG* box);
// A label in the dialogs' DIALOG_LABEL style.
WM_SCRIPT* dialog_label(const std::string& text);
// The nearest dialog of type D among the object and its parents; null when there is none.
template <typename D>
D* enclosing_dialog(WM_SCREEN_OBJECT* object) {
    for (; object != nullptr; object = object->get_parent())
        if (auto* dialog = dynamic_cast<D*>(object)) return dialog;
    return nullptr;
}

// Kinds of standard button.
enum STANDARD_BUTTON_KIND : uint8_t {
    BUTTON_NONE = 0,
    BUTTON_ACKNOWLEDGE = 1,  // Escape when there is no cancel button
    BUTTON_CANCEL = 2,       // Escape
    BUTTON_POSITIVE = 3,     // Enter
    BUTTON_NEGATIVE = 4,
    BUTTON_OTHER = 5,
    BUTTON_HELP = 6,         // F1
};

// A standard button as a caller describes it.
struct BUTTON_CHOICE {
    const char* text = nullptr;
    int32_t id = 0;
    int32_t data = 0;
    uint8_t kind = BUTTON_NONE;
};

struct STANDARD_BUTTON {
    const char* text = nullptr;
    int32_t id = 0;
    int32_t data = 0;
    uint8_t kind = BUTTON_NONE;
    WM_CALLBACK callback = nullptr;
    WM_BUTTON* button = nullptr;
};

class DIALOG_BASE : public WM_DIALOG {
public:
    // Without buttons: centred, the content area fills the client area.
    DIALOG_BASE(int32_t width, int32_t height, const char* title);
    // One "OK" button.
    DIALOG_BASE(SKIN_HOLDER& skin, int32_t x, int32_t y, int32_t width, int32_t height, const char* title,
                int32_t id, int32_t data, uint8_t kind, WM_CALLBACK callback);
    // Two buttons sharing the call-back.
    DIALOG_BASE(SKIN_HOLDER& skin, int32_t x, int32_t y, int32_t width, int32_t height, const char* title,
                const BUTTON_CHOICE& first, const BUTTON_CHOICE& second, WM_CALLBACK callback);
    // Three buttons, centred; a missing second or third call-back is the first.
    DIALOG_BASE(SKIN_HOLDER& skin, int32_t width, int32_t height, const char* title, const BUTTON_CHOICE& first,
                const BUTTON_CHOICE& second, const BUTTON_CHOICE& third, WM_CALLBACK callback,
                WM_CALLBACK second_callback, WM_CALLBACK third_callback);
    ~DIALOG_BASE() override;

    int32_t monitor() override;
    int32_t animate(bool top_level = false) override;
    void resize(int32_t nw, int32_t nh, bool children = false) override;
    void add_child(WM_SCREEN_OBJECT* object, bool relative = false) override;
    void remove_child(WM_SCREEN_OBJECT* object, bool destroy, bool relative = false) override;

    void set_button_enabled(bool enabled, uint8_t kind);
    bool is_positive_enabled() const;
    void set_positive_text(const char* text);
    // Presses the first enabled button of the kind; its call-back's result, 0 without one.
    int32_t press_button(uint8_t kind);
    const STANDARD_BUTTON& get_button(int32_t index) const { return buttons[index]; }
    WM_MANAGER* get_content_area() const { return content_area; }
    // The first standard button of the kind, or null.
    WM_BUTTON* button_of_kind(uint8_t kind) const;

    // A dialog without standard buttons names its own buttons that Escape and Return press (when they are
    // shown and enabled).
    void set_key_buttons(WM_BUTTON* on_return, WM_BUTTON* on_escape) {
        return_button = on_return;
        escape_button = on_escape;
    }

    STANDARD_BUTTON buttons[3];
    WM_MANAGER* content_area = nullptr;
    uint8_t button_pressed = 0;  // 1 a press of an action button is being handled, 2 it has been
    WM_BUTTON* return_button = nullptr;
    WM_BUTTON* escape_button = nullptr;

protected:
    // Grows the text box by the steps while its lines do not fit, but never
    // beyond the screen: a taller text then scrolls. Adds the growth.
    static void grow_to_fit(TEXT_BOX_BASE& box, int32_t step_x, int32_t step_y, int32_t room_x, int32_t room_y,
                            int32_t& grown_x, int32_t& grown_y);
    void centre();

private:
    void build_buttons(SKIN_HOLDER& skin, int32_t count);
    static int32_t standard_button_handler(WM_SCREEN_OBJECT* button, intptr_t dialog, intptr_t value);
    int32_t form_ = 0;
};

// The dialog whose monitor ran last (null when it is gone).
extern DIALOG_BASE* current_dialog_base;

// Asks for one line of text. Mode: 0x1 text replacements while typing, 0x2
// the positive button stays enabled for an empty text, 0x4 digits only.
class ENTER_TEXT_DIALOG : public DIALOG_BASE {
public:
    ENTER_TEXT_DIALOG(SKIN_HOLDER& skin, const char* title, const char* prompt, const char* label,
                      const char* initial_text, int32_t max_length, uint8_t mode, const BUTTON_CHOICE& first,
                      const BUTTON_CHOICE& second, WM_CALLBACK callback);
    TEXT_BOX_BASE* get_field() const { return field; }
    TEXT_BOX_BASE* get_prompt_box() const { return prompt_box; }

    uint8_t mode = 0;
    TEXT_BOX_BASE* field = nullptr;
    TEXT_BOX_BASE* prompt_box = nullptr;
    WM_SCRIPT* label = nullptr;
    // Without a prompt: "At most N characters.", shown under the field while it is full.
    WM_SCRIPT* limit_note = nullptr;

private:
    void update_positive();
    static int32_t field_handler(WM_SCREEN_OBJECT* object, intptr_t dialog, intptr_t value);
};

// A message with one to three buttons, not waiting for the answer.
class MESSAGE_BOX : public DIALOG_BASE {
public:
    MESSAGE_BOX(SKIN_HOLDER& skin, const char* title, const char* message, int32_t id, int32_t data, uint8_t kind,
                WM_CALLBACK callback);
    MESSAGE_BOX(SKIN_HOLDER& skin, const char* title, const char* message, const BUTTON_CHOICE& first,
                const BUTTON_CHOICE& second, WM_CALLBACK callback);
    // The second button is always the positive action.
    MESSAGE_BOX(const char* title, const char* message, const BUTTON_CHOICE& first, const BUTTON_CHOICE& second,
                const BUTTON_CHOICE& third, WM_CALLBACK callback);
    TEXT_BOX_BASE* get_text_box() const { return text_box; }

    TEXT_BOX_BASE* text_box = nullptr;

private:
    void layout_message(SKIN_HOLDER& skin, const char* message);
};
