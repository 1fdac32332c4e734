// The dialog base with its standard buttons and shortcuts, the text-entry dialog and the non-modal
// message box.
#include "framework/dialog_base.h"

#include <algorithm>

#include "framework/text_box.h"
#include "wm_button.h"
#include "wm_script.h"
#include "wm_skin_access.h"
#include "wm_style_set.h"
#include "wm_system.h"
#include "zirk/image.h"
#include "zirk/input_key_queue.h"
#include "zirk/input_keys.h"
#include "zirk/input_state.h"

// Lays out and runs the skinned dialogs: a row of up to three standard buttons along the bottom
// and a content area above it, to which callers' children are routed. The constructors fill the
// button records and build_buttons turns them into placed buttons; the text-entry dialog and the
// message box then resize that frame around their text. A click or a shortcut key ends in
// standard_button_handler, which disables the action buttons and runs the record's call-back.
// monitor and animate share the press state that enables those buttons again. The pointer below
// names the dialog whose monitor ran last, and a dialog clears it when it is destroyed while still
// named there.
DIALOG_BASE* current_dialog_base = nullptr;

namespace {

constexpr int32_t DIALOG_BASE_DEFAULT_WIDTH = 400;
constexpr int32_t DIALOG_BASE_DEFAULT_HEIGHT = 200;

// Any negative size asks for the fallback, so -1 as a width gives 400; zero is kept as it is.
int32_t or_default(int32_t value, int32_t fallback) { return value < 0 ? fallback : value; }

// A cancel button borrows the negative style unless a real negative button stands beside it:
// "OK/Cancel" draws Cancel as the negative action, "Yes/No/Cancel" gives it the cancel style.
// Unknown kinds get the normal style.
const char* button_style_name(uint8_t kind, bool has_negative, bool one_button) {
    switch (kind) {
    case BUTTON_ACKNOWLEDGE: return "DIALOG_BUTTON_ACKNOWLEDGE";
    case BUTTON_CANCEL:
        return has_negative && !one_button ? "DIALOG_BUTTON_CANCEL" : "DIALOG_BUTTON_NEGATIVE_ACTION";
    case BUTTON_POSITIVE: return "DIALOG_BUTTON_POSITIVE_ACTION";
    case BUTTON_NEGATIVE: return "DIALOG_BUTTON_NEGATIVE_ACTION";
    case BUTTON_HELP: return "DIALOG_BUTTON_HELP";
    default: return "DIALOG_BUTTON_NORMAL";
    }
}

// These kinds start something that must not be started twice, so a press disables them;
// acknowledge, cancel and help buttons stay enabled.
bool is_action(uint8_t kind) {
    return kind == BUTTON_POSITIVE || kind == BUTTON_NEGATIVE || kind == BUTTON_OTHER;
}

// Drops typed characters nobody holds and the last key, so the key that
// opened a dialog does not answer it.
void discard_pending_keys() {
    { KEY_QUEUE user; }
    input_state.last_key = -1;
}

}  // namespace

// The form without standard buttons: the content area takes the whole client area. It is added
// through WM_DIALOG::add_child because this class's own add_child would put it into the content
// area itself.
DIALOG_BASE::DIALOG_BASE(int32_t w, int32_t h, const char* title)
    : WM_DIALOG(&get_style_set("DIALOG_BACKGROUND"), -1, -1, w, h, title, &get_style_set("DIALOG_TITLE"), nullptr,
                nullptr) {
    content_area = new WM_MANAGER();
    content_area->resize(client_area->width, client_height());
    WM_DIALOG::add_child(content_area, true);
}

DIALOG_BASE::DIALOG_BASE(SKIN_HOLDER& skin, int32_t px, int32_t py, int32_t w, int32_t h, const char* title,
                         int32_t id, int32_t data, uint8_t kind, WM_CALLBACK callback)
    : WM_DIALOG(&get_style_set(nullptr, "DIALOG_BACKGROUND", skin), px, py, or_default(w, DIALOG_BASE_DEFAULT_WIDTH),
                or_default(h, DIALOG_BASE_DEFAULT_HEIGHT), title, &get_style_set(nullptr, "DIALOG_TITLE", skin), nullptr,
                nullptr) {
    // The single button is labelled "OK" whatever its kind; set_positive_text can change that only
    // when the kind is positive.
    buttons[0] = {"OK", id, data, kind, callback, nullptr};
    form_ = 1;
    build_buttons(skin, 1);
}

DIALOG_BASE::DIALOG_BASE(SKIN_HOLDER& skin, int32_t px, int32_t py, int32_t w, int32_t h, const char* title,
                         const BUTTON_CHOICE& first, const BUTTON_CHOICE& second, WM_CALLBACK callback)
    : WM_DIALOG(&get_style_set(nullptr, "DIALOG_BACKGROUND", skin), px, py, or_default(w, DIALOG_BASE_DEFAULT_WIDTH),
                or_default(h, DIALOG_BASE_DEFAULT_HEIGHT), title, &get_style_set(nullptr, "DIALOG_TITLE", skin), nullptr,
                nullptr) {
    buttons[0] = {first.text, first.id, first.data, first.kind, callback, nullptr};
    buttons[1] = {second.text, second.id, second.data, second.kind, callback, nullptr};
    form_ = 2;
    build_buttons(skin, 2);
}

DIALOG_BASE::DIALOG_BASE(SKIN_HOLDER& skin, int32_t w, int32_t h, const char* title, const BUTTON_CHOICE& first,
                         const BUTTON_CHOICE& second, const BUTTON_CHOICE& third, WM_CALLBACK callback,
                         WM_CALLBACK second_callback, WM_CALLBACK third_callback)
    : WM_DIALOG(&get_style_set(nullptr, "DIALOG_BACKGROUND", skin), -1, -1, or_default(w, DIALOG_BASE_DEFAULT_WIDTH),
                or_default(h, DIALOG_BASE_DEFAULT_HEIGHT), title, &get_style_set(nullptr, "DIALOG_TITLE", skin), nullptr,
                nullptr) {
    buttons[0] = {first.text, first.id, first.data, first.kind, callback, nullptr};
    // The second and third buttons fall back to the first call-back when they have none of their
    // own, so one handler can tell the answers apart by id and data.
    buttons[1] = {second.text, second.id, second.data, second.kind,
                  second_callback != nullptr ? second_callback : callback, nullptr};
    buttons[2] = {third.text, third.id, third.data, third.kind,
                  third_callback != nullptr ? third_callback : callback, nullptr};
    form_ = 3;
    build_buttons(skin, 3);
}

// The buttons are not deleted here, as they were handed to WM_DIALOG as children; only the records
// are reset. Clearing the global pointer keeps it from naming a destroyed dialog.
DIALOG_BASE::~DIALOG_BASE() {
    if (current_dialog_base == this) current_dialog_base = nullptr;
    for (STANDARD_BUTTON& record : buttons) record = STANDARD_BUTTON{};
}

// Creates, places and focuses the buttons, then sizes the content area to what is left above them.
// Count is the form (1 to 3) and selects the placement, while n counts the records actually used:
// the first record of kind BUTTON_NONE ends the list, and those after it get no button.
void DIALOG_BASE::build_buttons(SKIN_HOLDER& skin, int32_t count) {
    int32_t n = 0;
    while (n < count && buttons[n].kind != BUTTON_NONE) ++n;
    // Positive actions stand left of cancel and negative actions.
    for (int32_t i = 0; i < n; ++i) {
        // The whole record is swapped, so text, id, data and call-back stay together: {Cancel,
        // Positive} becomes {Positive, Cancel}. This has to happen before the buttons exist and
        // get their places. After it, a slot number no longer tells which constructor argument it
        // came from.
        for (int32_t j = i + 1; j < n; ++j) {
            if ((buttons[i].kind == BUTTON_CANCEL || buttons[i].kind == BUTTON_NEGATIVE) &&
                buttons[j].kind == BUTTON_POSITIVE)
                std::swap(buttons[i], buttons[j]);
        }
    }
    // The styles depend on the complete set of kinds, so this is known before the first button is
    // made.
    bool has_negative = false;
    for (int32_t i = 0; i < n; ++i) has_negative = has_negative || buttons[i].kind == BUTTON_NEGATIVE;
    for (int32_t i = 0; i < n; ++i) {
        const WM_STYLE_SET& style =
            get_style_set(nullptr, button_style_name(buttons[i].kind, has_negative, count == 1), skin);
        // The dialog's address travels as the button's first call-back value;
        // standard_button_handler casts it back and finds the record by the button pointer.
        buttons[i].button = new WM_BUTTON(style, reinterpret_cast<intptr_t>(this), standard_button_handler, 0, 0,
                                          -1, -1, buttons[i].text != nullptr ? buttons[i].text : "", nullptr, 0,
                                          WM_BUTTON_CLICK);
    }
    const WM_STYLE_SET& b = background_style;
    // The width left inside the borders and cell gaps on both sides; the button places below are
    // counted from its left edge.
    const int32_t cw = width - b.cell_right_gap - b.cell_left_gap - b.border_right_gap - b.border_left_gap;
    const int32_t ch = client_height();
    const int32_t xs = std::max<int32_t>(b.x_spacing, 0);
    const int32_t ys = std::max<int32_t>(b.y_spacing, 0);
    const auto w = [this](int32_t i) { return buttons[i].button != nullptr ? buttons[i].button->width : 0; };
    int32_t place_x[3] = {0, 0, 0};
    // One button is centred; otherwise the row is packed from the right edge. With cw 380, spacing
    // 8 and buttons 80 wide, two buttons stand at 204 and 292, a gap of 8 between them and 8 to
    // the edge.
    if (count == 1) {
        place_x[0] = (cw - w(0)) / 2;
    } else if (count == 2) {
        // A help button in the first slot goes to the left edge, apart from the answer.
        if (buttons[0].kind == BUTTON_HELP) {
            place_x[0] = xs;
        } else {
            place_x[0] = cw - 2 * xs - w(1) - w(0);
        }
        place_x[1] = cw - xs - w(1);
    } else {
        // With three buttons the first always stands at the left edge, whatever its kind, and the
        // other two are packed to the right.
        place_x[0] = xs;
        place_x[1] = cw - 2 * xs - w(2) - w(1);
        place_x[2] = cw - xs - w(2);
    }
    for (int32_t i = 0; i < n; ++i) {
        WM_BUTTON* button = buttons[i].button;
        button->move_to(place_x[i], ch - button->height);
        // Added to the dialog itself: this class's add_child passes its objects on to the content
        // area.
        WM_DIALOG::add_child(button, true);
        button->accepts_focus = 1;
    }
    // The first button's height stands for the whole row; without buttons only the vertical
    // spacing is taken off.
    const int32_t first_height = n > 0 ? buttons[0].button->height : 0;
    content_area = new WM_MANAGER();
    content_area->resize(cw, ch - ys - first_height);
    WM_DIALOG::add_child(content_area, true);
    // The focus goes to the last positive button, else to the last button of the row. A one-button
    // dialog takes no focus here.
    if (count >= 2 && n > 0) {
        WM_BUTTON* focus = nullptr;
        for (int32_t i = 0; i < n; ++i)
            if (buttons[i].kind == BUTTON_POSITIVE) focus = buttons[i].button;
        if (focus == nullptr) focus = buttons[n - 1].button;
        focus->take_focus();
    }
}

// Common handler of clicks and shortcut keys. It returns the call-back's result, or 0 when there
// is no dialog, no matching record or no call-back.
int32_t DIALOG_BASE::standard_button_handler(WM_SCREEN_OBJECT* button, intptr_t dialog, intptr_t) {
    auto* self = reinterpret_cast<DIALOG_BASE*>(dialog);
    if (self == nullptr) return 0;
    for (STANDARD_BUTTON& record : self->buttons) {
        if (record.button == nullptr || record.button != button) continue;
        // Disabled before the call-back runs, so that a second click or key cannot repeat an
        // action already under way.
        if (is_action(record.kind)) {
            self->set_button_enabled(false, BUTTON_POSITIVE);
            self->set_button_enabled(false, BUTTON_NEGATIVE);
            self->set_button_enabled(false, BUTTON_OTHER);
        }
        // Marked before the call-back, which comes last: neither the dialog nor the record is read
        // after it. The value 1 means pressed in this frame; monitor turns it into 2 on its next
        // pass, and animate then enables the action buttons and sets it back to 0.
        self->button_pressed = 1;
        return record.callback != nullptr ? record.callback(button, record.id, record.data) : 0;
    }
    return 0;
}

// Buttons already in the wanted state are skipped. The changed one is drawn again only if it is
// visible, so enabling a hidden button does not reveal it.
void DIALOG_BASE::set_button_enabled(bool on, uint8_t kind) {
    for (STANDARD_BUTTON& record : buttons) {
        if (record.button == nullptr || record.kind != kind || (record.button->enabled != 0) == on) continue;
        record.button->set_enabled(on);
        if (record.button->visible != 0) record.button->show();
    }
}

// The first positive button decides; a dialog without one answers false.
bool DIALOG_BASE::is_positive_enabled() const {
    for (const STANDARD_BUTTON& record : buttons)
        if (record.button != nullptr && record.kind == BUTTON_POSITIVE) return record.button->enabled != 0;
    return false;
}

void DIALOG_BASE::set_positive_text(const char* text) {
    for (STANDARD_BUTTON& record : buttons)
        if (record.button != nullptr && record.kind == BUTTON_POSITIVE) record.button->set_text(text != nullptr ? text : "");
}

WM_BUTTON* DIALOG_BASE::button_of_kind(uint8_t kind) const {
    for (const STANDARD_BUTTON& record : buttons)
        if (record.button != nullptr && record.kind == kind) return record.button;
    return nullptr;
}

// Presses the first enabled button of the kind through its own call-back path; 0 when there is
// none, or when those of the kind are disabled.
int32_t DIALOG_BASE::press_button(uint8_t kind) {
    for (STANDARD_BUTTON& record : buttons) {
        if (record.button != nullptr && record.kind == kind && record.button->enabled != 0)
            return record.button->fire_callback();
    }
    return 0;
}

int32_t DIALOG_BASE::monitor() {
    KEY_QUEUE user;
    current_dialog_base = this;
    // A press is handled within its frame: from the next one on, the next animation step may enable the
    // action buttons again (a dialog that stays open after its action can still be left).
    if (button_pressed == 1) button_pressed = 2;
    // A shortcut presses only an enabled button: a disabled "OK" must not
    // submit an empty text nor repeat an action it has started. The key is
    // consumed either way.
    // Escape presses the cancel button, else the acknowledging one, else the negative one ("No", a
    // "Cancel" of the negative kind): a dialog is left by Escape as by its cancel. A dialog whose only way out
    // is a positive one ("OK", "Close") stays open. Return presses the positive button, or the acknowledging
    // one of a box that has no other answer.
    const int32_t key = input_state.last_key;
    // Other keys stay in last_key for the base class; the three shortcuts are taken out before
    // anything is pressed.
    if (key != VK_ESCAPE && key != VK_F1 && key != VK_RETURN) return WM_DIALOG::monitor();
    input_state.last_key = -1;
    // F1 keeps this kind; Escape and Return replace it below.
    uint8_t kind = BUTTON_HELP;
    WM_BUTTON* own = nullptr;
    if (key == VK_ESCAPE) {
        kind = BUTTON_NONE;
        // The last kind found wins, so the list runs from the weakest to the strongest: with both
        // "No" and "Cancel" present, Escape presses "Cancel". With none of the three the kind
        // stays BUTTON_NONE, which matches no button, and only escape_button can answer.
        for (uint8_t way_out : {BUTTON_NEGATIVE, BUTTON_ACKNOWLEDGE, BUTTON_CANCEL})
            if (button_of_kind(way_out) != nullptr) kind = way_out;
        own = escape_button;
    } else if (key == VK_RETURN) {
        kind = button_of_kind(BUTTON_POSITIVE) != nullptr ? BUTTON_POSITIVE : BUTTON_ACKNOWLEDGE;
        own = return_button;
    }
    // The first enabled button of the kind is pressed. If the kind exists but is disabled, the
    // dialog's own button is not tried either, and the base class runs with the key already
    // consumed.
    for (STANDARD_BUTTON& record : buttons) {
        if (record.button != nullptr && record.kind == kind && record.button->enabled != 0)
            return standard_button_handler(record.button, reinterpret_cast<intptr_t>(this), 0);
    }
    // A dialog with buttons of its own names the ones the keys press.
    if (button_of_kind(kind) == nullptr && own != nullptr && own->visible != 0 && own->enabled != 0)
        return own->fire_callback();
    return WM_DIALOG::monitor();
}

int32_t DIALOG_BASE::animate(bool top_level) {
    // The action buttons come back once the press is a frame old (2), or as soon as another dialog
    // has become the current one, for example one opened by the call-back.
    if (button_pressed != 0 && (current_dialog_base != this || button_pressed == 2)) {
        set_button_enabled(true, BUTTON_POSITIVE);
        set_button_enabled(true, BUTTON_NEGATIVE);
        set_button_enabled(true, BUTTON_OTHER);
        button_pressed = 0;
    }
    return WM_DIALOG::animate(top_level);
}

// Moves the buttons by the change in size instead of placing them anew, so positions set since
// construction are kept.
void DIALOG_BASE::resize(int32_t nw, int32_t nh, bool children) {
    // Taken before the base class resizes, which changes width and height.
    const int32_t dw = nw - width;
    const int32_t dh = nh - height;
    WM_DIALOG::resize(nw, nh, children);
    int32_t n = 0;
    for (const STANDARD_BUTTON& record : buttons)
        if (record.button != nullptr) ++n;
    for (int32_t i = 0; i < 3; ++i) {
        WM_BUTTON* button = buttons[i].button;
        if (button == nullptr) continue;
        // A button follows the right edge by default, and a lone one moves by half to stay
        // centred: 100 pixels wider moves a pair by 100 and a single button by 50. Help in the
        // first slot of a larger form keeps its x. All follow the bottom edge.
        int32_t move_x = dw;
        if (form_ == 1 || n == 1) move_x = dw / 2;
        if (i == 0 && form_ >= 2 && buttons[i].kind == BUTTON_HELP) move_x = 0;
        button->move_to(button->get_x() + move_x, button->get_y() + dh);
    }
    if (content_area != nullptr) content_area->resize(content_area->width + dw, content_area->height + dh, true);
}

// Callers' objects land in the content area, so their relative positions count from there and not
// from the dialog's frame.
void DIALOG_BASE::add_child(WM_SCREEN_OBJECT* object, bool relative) {
    if (content_area != nullptr) content_area->add_child(object, relative);
}

void DIALOG_BASE::remove_child(WM_SCREEN_OBJECT* object, bool destroy, bool relative) {
    if (content_area != nullptr) content_area->remove_child(object, destroy, relative);
}

// Uses the present size, so it has to be called again after each resize. The two axes are moved
// one after the other, with a visible dialog shown after each move.
void DIALOG_BASE::centre() {
    const IMAGE& screen = wm_target();
    move_to((screen.get_width() - width) / 2, y);
    if (visible != 0) show();
    move_to(x, (screen.get_height() - height) / 2);
    if (visible != 0) show();
}

// Enlarges only the box and adds the growth to grown_x and grown_y; the caller then resizes the
// dialog by these. Both directions need room for another step: with steps of 8 and rooms of 100
// and 20 it stops after two steps, at 16 and 16.
void DIALOG_BASE::grow_to_fit(TEXT_BOX_BASE& box, int32_t step_x, int32_t step_y, int32_t room_x, int32_t room_y,
                              int32_t& grown_x, int32_t& grown_y) {
    // A text taller than the screen never fits: the growth stops at the
    // screen's size and the box scrolls instead. A word wider than a line
    // (a long path) widens the box as far as the screen lets it.
    while ((box.get_lines_grid() == nullptr || box.needs_scrolling() || box.has_word_wider_than_line()) &&
           grown_x + step_x <= room_x &&
           grown_y + step_y <= room_y) {
        box.resize(box.width + step_x, box.height + step_y, false);
        grown_x += step_x;
        grown_y += step_y;
    }
    // Without room for a single step the loop may never have run, so a box still without its lines
    // is laid out here.
    if (box.get_lines_grid() == nullptr) {
        box.layout_text();
        box.layout_pending = 0;
    }
}

// --- The text-entry dialog ----------------------------------------------------------------------

ENTER_TEXT_DIALOG::ENTER_TEXT_DIALOG(SKIN_HOLDER& skin, const char* title, const char* prompt,
                                     const char* label_text, const char* initial_text, int32_t max_length,
                                     uint8_t entry_mode, const BUTTON_CHOICE& first, const BUTTON_CHOICE& second,
                                     WM_CALLBACK callback)
    : DIALOG_BASE(skin, -1, -1, -1, -1, title, first, second, callback) {
    const int32_t dialog_width = get_skin_constant("ENTER_TEXT_DIALOG_WIDTH", skin);
    const int32_t dialog_height = get_skin_constant("ENTER_TEXT_DIALOG_HEIGHT", skin);
    // The base was built with the default size; the skin's size replaces it before anything is
    // measured against the content area.
    DIALOG_BASE::resize(dialog_width, dialog_height, false);
    centre();
    // Bits of the mode: 0x1 adds auto-replace to the field, 0x2 allows an empty answer, 0x4 hands
    // the field the ten digits as its character list.
    mode = entry_mode;
    if (max_length < 0) max_length = 0;
    const int32_t control_width = get_skin_constant("DIALOG_DEFAULT_CONTROL_WIDTH", skin);
    const int32_t control_height = get_skin_constant("DIALOG_DEFAULT_CONTROL_HEIGHT", skin);
    const int32_t ys = std::max<int32_t>(background_style.y_spacing, 0);
    const WM_STYLE_SET& label_style = get_style_set(nullptr, "DIALOG_LABEL", skin);
    const char* label_shown = label_text != nullptr ? label_text : "";
    if (prompt != nullptr) {
        prompt_box = new TEXT_BOX_BASE(skin, 0, 0, content_area->width - 1,
                                       content_area->height - ys - control_height - 1, prompt, 0, nullptr,
                                       TEXT_BOX_MULTI_LINE, "DIALOG_MESSAGE", nullptr, 0, 0);
        const IMAGE& screen = wm_target();
        int32_t grown_x = 0, grown_y = 0;
        // The room in height is one control less than the screen leaves, because the dialog grows
        // by that extra line below.
        grow_to_fit(*prompt_box, 12, 8, screen.get_width() - width, screen.get_height() - height - control_height,
                    grown_x, grown_y);
        // The extra control height makes room for the entry line. With a content height of 120,
        // spacing 6, controls of 24 and 16 grown, the prompt ends at 106, the content is 160 high
        // and the label starts at 112, leaving the spacing between them.
        DIALOG_BASE::resize(width + grown_x, height + grown_y + control_height, false);
        centre();
        const int32_t ch = content_area->height;
        label = new WM_SCRIPT(label_style, 0, ch - 2 * control_height, -1, ch - control_height - 1, label_shown);
    } else {
        label = new WM_SCRIPT(label_style, 0, 0, -1, control_height - 1, label_shown);
    }
    // The field takes the content's width beside the label (so a long text keeps its caret in sight); without a
    // prompt the label and the field stand centred together.
    const int32_t field_width = std::max(control_width, content_area->width - label->width - 12);
    if (prompt_box == nullptr)
        label->move_to(std::max(0, (content_area->width - field_width - label->width) / 2),
                       (content_area->height - control_height) / 2);
    uint16_t flags = TEXT_BOX_SELECTABLE | TEXT_BOX_EDITABLE | TEXT_BOX_CONTEXT_MENU | TEXT_BOX_NOTIFY_CHANGES |
                     TEXT_BOX_ENTER_SUBMITS;
    if ((mode & 0x1) != 0) flags |= TEXT_BOX_AUTO_REPLACE;
    const int32_t field_x = label->x + label->width;
    // The field starts where the label ends, so the label must have its final place by now. The
    // right and bottom values are inclusive, hence the -1.
    field = new TEXT_BOX_BASE(skin, field_x, label->y, field_x + field_width - 1, label->y + control_height - 1,
                              initial_text, max_length, (mode & 0x4) != 0 ? "0123456789" : nullptr, flags,
                              "DIALOG_INPUT", field_handler, reinterpret_cast<intptr_t>(this), 0);
    if (prompt_box == nullptr && max_length > 0) {
        // What the field refuses once it is full is said under it.
        const std::string limit = "At most " + std::to_string(max_length) + " characters.";
        // Starts two pixels below the field and is one control high. It exists only without a
        // prompt and with a positive limit, so other code has to check it for null.
        limit_note = new WM_SCRIPT(label_style, field_x, label->y + control_height + 2, -1,
                                   label->y + 2 * control_height + 1, limit.c_str());
    }
    if (prompt_box != nullptr) add_child(prompt_box, true);
    add_child(label, true);
    add_child(field, true);
    if (limit_note != nullptr) {
        add_child(limit_note, true);
        // Hidden until update_positive finds the field full.
        limit_note->hide();
    }
    field->take_focus();
    // Sets the first state from the initial text: an empty one leaves the positive button disabled
    // unless the mode allows empty answers.
    update_positive();
    discard_pending_keys();
}

// Brings the positive button and the limit note in line with the field's text. With a limit of 10,
// the tenth character shows the note and deleting one hides it; the visibility checks avoid
// showing or hiding it again on every change.
void ENTER_TEXT_DIALOG::update_positive() {
    set_button_enabled((mode & 0x2) != 0 || (field != nullptr && !field->get_text().empty()), BUTTON_POSITIVE);
    if (limit_note != nullptr && field != nullptr) {
        const bool full = static_cast<int32_t>(field->get_text().size()) >= field->max_length;
        if (full && limit_note->visible == 0) limit_note->show();
        if (!full && limit_note->visible != 0) limit_note->hide();
    }
}

// The field's notification, with the dialog's address as its value. Calls from any other object
// are ignored, and the result is 0 in every case.
int32_t ENTER_TEXT_DIALOG::field_handler(WM_SCREEN_OBJECT* object, intptr_t dialog, intptr_t) {
    auto* self = reinterpret_cast<ENTER_TEXT_DIALOG*>(dialog);
    if (self != nullptr && object == self->field) self->update_positive();
    return 0;
}

// --- The non-modal message box --------------------------------------------------------------------

MESSAGE_BOX::MESSAGE_BOX(SKIN_HOLDER& skin, const char* title, const char* message, int32_t id, int32_t data,
                         uint8_t kind, WM_CALLBACK callback)
    : DIALOG_BASE(skin, -1, -1, -1, -1, title, id, data, kind, callback) {
    layout_message(skin, message);
}

MESSAGE_BOX::MESSAGE_BOX(SKIN_HOLDER& skin, const char* title, const char* message, const BUTTON_CHOICE& first,
                         const BUTTON_CHOICE& second, WM_CALLBACK callback)
    : DIALOG_BASE(skin, -1, -1, -1, -1, title, first, second, callback) {
    layout_message(skin, message);
}

MESSAGE_BOX::MESSAGE_BOX(const char* title, const char* message, const BUTTON_CHOICE& first,
                         const BUTTON_CHOICE& second, const BUTTON_CHOICE& third, WM_CALLBACK callback)
    : DIALOG_BASE(skin_holder(), -1, -1, title, first,
                  BUTTON_CHOICE{second.text, second.id, second.data, BUTTON_POSITIVE}, third, callback, nullptr,
                  nullptr) {
    layout_message(skin_holder(), message);
}

// Shared by the constructors, and run after the base has built the buttons because it measures the
// content area they leave.
void MESSAGE_BOX::layout_message(SKIN_HOLDER& skin, const char* message) {
    DIALOG_BASE::resize(get_skin_constant("MESSAGE_BOX_WIDTH", skin), get_skin_constant("MESSAGE_BOX_HEIGHT", skin),
                        false);
    centre();
    const int32_t control_height = get_skin_constant("DIALOG_DEFAULT_CONTROL_HEIGHT", skin);
    // At least 1 for each corner, so a skin size too small for the frame and buttons does not give
    // the box a negative extent.
    text_box = new TEXT_BOX_BASE(skin, 0, 0, std::max(1, content_area->width - 1),
                                 std::max(1, content_area->height - 1), message, 0, nullptr, TEXT_BOX_MULTI_LINE,
                                 "DIALOG_MESSAGE", nullptr, 0, 0);
    const IMAGE& screen = wm_target();
    int32_t grown_x = 0, grown_y = 0;
    grow_to_fit(*text_box, 8, 8, screen.get_width() - width, screen.get_height() - height - control_height,
                grown_x, grown_y);
    // The box grew by grown_y only, so the added control height stays free between the text and
    // the buttons.
    DIALOG_BASE::resize(width + grown_x, height + grown_y + control_height, false);
    centre();
    add_child(text_box, true);
    discard_pending_keys();
}

// Without an upper area the box is still shown, only not registered as a top-level object there.
void show_in_upper_area(WM_DIALOG* box) {
    if (WM_SCREEN_AREA* area = wm_area(WM_AREA_UPPER)) area->add_top_level_object(box, false);
    box->show();
}

// The position and the 10 by 10 corner are only starting values; the caller places the label and
// adds it to a dialog.
WM_SCRIPT* dialog_label(const std::string& text) {
    return new WM_SCRIPT(get_style_set("DIALOG_LABEL"), 0, 0, 10, 10, text.c_str());
}
