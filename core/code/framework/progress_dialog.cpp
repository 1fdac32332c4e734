// The progress window and the progress functions.
#include "framework/progress_dialog.h"

#include <algorithm>
#include <vector>

#include "framework/game_installation.h"
#include "framework/text_box.h"
#include "mytools/ui_services.h"
#include "wm_button.h"
#include "wm_progress_bar.h"
#include "wm_script.h"
#include "wm_skin_access.h"
#include "wm_style_set.h"
#include "wm_system.h"
#include "zirk/folder.h"
#include "zirk/image.h"
#include "zirk/input_key_queue.h"
#include "zirk/input_keys.h"
#include "zirk/input_state.h"
#include "zirk/main_window.h"
#include "zirk/mersenne_twister.h"
#include "zirk/platform_clock.h"
#include "zirk/stop_signals.h"
#include "zirk/text_file.h"
#include "zirk/text_draw.h"

// Shows the progress of long tasks in windows that paint and present themselves directly. The
// general window is held in current_progress_dialog; the free functions create it, put a due hint
// into it before a change and pass title, message and bar changes on. The hints come from a shared
// list that load_hints fills and next_progress_hint walks by index and time. A task given to
// set_progress_task is stepped from the window's monitor, or run straight through when no window
// is open.
WEXO_PROGRESS_BAR_DIALOG* current_progress_dialog = nullptr;

namespace {

constexpr int32_t CANCEL_EXTRA_HEIGHT = 40;
// A hint stays at least this long per character before the next one is taken.
constexpr uint32_t HINT_MILLISECONDS_PER_CHARACTER = 80;
constexpr int32_t HINT_LINE_SIZE = 1024;

// The hint shown now, the list the hints rotate through, where the rotation stands and when the shown
// hint last changed.
std::string progress_hint;
std::vector<std::string> hint_list;
// Index of the hint to take next, not of the one shown. Once it reaches the list's size the round
// is used up, and the next change shuffles and starts at 0.
size_t next_hint_index = 0;
uint32_t last_hint_change = 0;
// The work the open window steps each frame (set_progress_task).
std::function<bool()> progress_task;

// Fisher-Yates on the engine's generator: the user interface never draws from the game's generator, so a
// seeded world does not depend on how often a progress window opened.
void shuffle_hints() {
    // Walks down from the last slot, swapping it with a random slot at or below it. With three
    // hints, i = 3 swaps slot 2 with one of 0 to 2, then i = 2 swaps slot 1 with 0 or 1. An empty
    // list or a single hint draws no random number.
    for (size_t i = hint_list.size(); i > 1; --i) {
        const size_t j = static_cast<size_t>(random_below(static_cast<int32_t>(i)));
        std::swap(hint_list[i - 1], hint_list[j]);
    }
}

// Translates the text draw bits of a style into the flags a label takes, since the two use
// different bit values. Draw flags 0x21 become 0x400 | 0x4 = 0x404; bits missing from the table
// are dropped. Wrapping is kept in the style's drawing_flags and so is tested apart from the
// table.
uint32_t label_flags_of(const WM_STYLE_SET& client) {
    const int32_t text = client.get_text_draw_flags();
    uint32_t flags = 0;
    const std::pair<int32_t, uint32_t> map[] = {{0x1, 0x400}, {0x2, 0x800}, {0x4, 0x1000}, {0x20, 0x4},
                                                {0x40, 0x8},  {0x8, 0x10},  {0x10, 0x20}};
    for (const auto& [bit, label] : map)
        if ((text & bit) != 0) flags |= label;
    if ((client.drawing_flags & SSF_WRAP_TEXT) != 0) flags |= WM_LABEL_WRAP;
    return flags;
}

// Height of one text line with its borders. A gap of -1 stands for the shading's border width and
// a font height of -1 for the target's default font. With a border of 2, both gaps -1 and a font
// height of 12 the result is 2 + 2 + 12 = 16.
int32_t style_line_height(const WM_STYLE_SET& style) {
    const int32_t border = get_shading_border_width(style.shading_type);
    const int32_t top = style.border_top_gap == -1 ? border : style.border_top_gap;
    const int32_t bottom = style.border_bottom_gap == -1 ? border : style.border_bottom_gap;
    const int32_t font = style.font_y_sz == -1 ? wm_target().get_default_font_height() : style.font_y_sz;
    return top + bottom + font;
}

}  // namespace

// --- The skin loader's window ---------------------------------------------------------------------

namespace {

// Opens and closes at once, at full opacity.
WM_DIALOG_ANIMATION no_animation() {
    WM_DIALOG_ANIMATION animation;
    animation.flags = 0;
    animation.duration = 0;
    animation.fade_duration = 0;
    animation.alpha = 255;
    return animation;
}

}  // namespace

WM_PROGRESS_BAR_DIALOG::WM_PROGRESS_BAR_DIALOG(int32_t w, int32_t h, const WM_STYLE_SET& bar_style,
                                               const WM_STYLE_SET& background, const WM_STYLE_SET& title_look)
    : WM_DIALOG(&background, -1, -1, w, h, "Please wait", &title_look, nullptr, []() {
          // Static because the base class is handed a pointer: the animation has to outlive this
          // lambda, and the windows of this class can share it.
          static const WM_DIALOG_ANIMATION animation = no_animation();
          return &animation;
      }()) {
    immediate = 1;
    const IMAGE& target = wm_target();
    const int32_t x0 = target.get_default_font_width() / 2;
    const int32_t bw = get_shading_border_width(shading);
    const int32_t cw = client_area->width;
    const int32_t fh = client_style.font_y_sz == -1 ? target.get_default_font_height() : client_style.font_y_sz;
    // The message line takes two thirds of the height left after two lines of text, on top of its
    // own line height. With a client height of 90, a font of 15 and a line height of 19 that is 19
    // + 2 * ((90 - 30) / 3) = 59, which is also where the bar begins.
    const int32_t line_h = style_line_height(client_style) + 2 * ((client_height() - 2 * fh) / 3);
    message_label = new WM_SCRIPT("Loading Skin...", x0, 0, cw - x0, line_h, client_style.font_id,
                                  client_style.font_x_sz, client_style.font_y_sz, background_style.fg_colour,
                                  background_style.bg_colour, true, label_flags_of(client_style));
    add_child(message_label, true);
    const int32_t bar_height = style_line_height(bar_style) + (bar_style.y_spacing > 0 ? 2 * bar_style.y_spacing : 0);
    bar = new WM_PROGRESS_BAR(bar_style, bw, line_h, cw - 2 * bw, bar_height, 20);
    add_child(bar, true);
    class_bits |= WM_CLASS_PROGRESS_BAR_DIALOG;
    // The window is painted from its own constructor, without a call of show(), so the two flags
    // are set by hand first.
    drawn = 1;
    visible = 1;
    wm_repaint_object_now(this);
    present_screen(static_cast<int16_t>(get_tile()));
}

WM_PROGRESS_BAR_DIALOG::~WM_PROGRESS_BAR_DIALOG() {
    if (immediate != 0) {
        visible = 1;
        present_screen(static_cast<int16_t>(get_tile()));
    }
}

void WM_PROGRESS_BAR_DIALOG::set_title(const char* text) {
    if (text == nullptr) return;
    if (title_label != nullptr) title_label->set_text(text, false);
    if (immediate != 0) {
        drawn = 1;
        visible = 1;
        wm_repaint_object_now(this);
        present_screen(static_cast<int16_t>(get_tile()));
    } else if (visible != 0) {
        show();
    }
}

PROGRESS_BAR_DIALOG::PROGRESS_BAR_DIALOG()
    : WM_PROGRESS_BAR_DIALOG(get_skin_constant("PROGRESS_BAR_DIALOG_WIDTH"), get_skin_constant("PROGRESS_BAR_DIALOG_HEIGHT"),
                             get_style_set("DIALOG_PROGRESS_BAR"), get_style_set("DIALOG_BACKGROUND"),
                             get_style_set("DIALOG_TITLE")) {}

// --- The general progress window ---------------------------------------------------------------------

WEXO_PROGRESS_BAR_DIALOG::WEXO_PROGRESS_BAR_DIALOG(const char* title, const WM_STYLE_SET& title_look, int32_t w,
                                                   int32_t h, const char* message, const char* hint, int32_t steps,
                                                   const WM_STYLE_SET& bar_style, const WM_STYLE_SET& background,
                                                   bool cancel)
    : WM_DIALOG(&background, -1, -1, w, cancel ? h + CANCEL_EXTRA_HEIGHT : h, title, &title_look, nullptr,
                nullptr) {
    // build() reads the hint text and the cancel flag, so both must be set before it runs.
    hint_text = hint != nullptr ? hint : "";
    cancel_allowed = cancel ? 1 : 0;
    build(message, steps, bar_style);
}

WEXO_PROGRESS_BAR_DIALOG::~WEXO_PROGRESS_BAR_DIALOG() {
    // Keeps the global pointer from dangling when the window is deleted by other means than
    // close_progress_dialog, which clears it beforehand.
    if (current_progress_dialog == this) current_progress_dialog = nullptr;
    if (immediate != 0) {
        visible = 1;
        present_screen();
    }
}

void WEXO_PROGRESS_BAR_DIALOG::build(const char* message, int32_t steps, const WM_STYLE_SET& bar_style) {
    const WM_STYLE_SET& button_style = get_style_set("DIALOG_BUTTON");
    immediate = 1;
    const IMAGE& target = wm_target();
    const int32_t x0 = target.get_default_font_width() / 2;
    const int32_t bw = get_shading_border_width(shading);
    const int32_t cw = client_area->width;
    const int32_t ch = client_height();
    // Without a message the bar starts 8 pixels down. With one, the label takes the line height
    // plus 16 and the bar follows: a line height of 16 puts it at 32.
    int32_t bar_top = 8;
    if (message != nullptr) {
        bar_top = style_line_height(client_style) + 16;
        message_label = new WM_SCRIPT(message, x0, 0, cw - x0, bar_top, client_style.font_id, client_style.font_x_sz,
                                      client_style.font_y_sz, background_style.fg_colour, background_style.bg_colour,
                                      true, label_flags_of(client_style));
        add_child(message_label, true);
    }
    // With fewer than one step no bar is made and the pointer stays null, which is why the
    // progress functions test it before use.
    if (steps >= 1) {
        const int32_t bar_height =
            style_line_height(bar_style) + (bar_style.y_spacing > 0 ? 2 * bar_style.y_spacing : 0);
        bar = new WM_PROGRESS_BAR(bar_style, bw, bar_top, cw - 2 * bw, bar_height, steps);
        add_child(bar, true);
    }
    // The hint box hangs from the bottom edge and moves up to leave room for the cancel button. In
    // a client area 300 high with cancelling allowed it runs from 300 - 120 - 40 = 140 to 259, and
    // the button starts at 270; without cancelling it runs from 180 to 299.
    const int32_t lift = cancel_allowed != 0 ? CANCEL_EXTRA_HEIGHT : 0;
    hint_box = new TEXT_BOX_BASE(skin_holder(), x0, ch - 120 - lift, cw - x0, ch - 1 - lift, nullptr, -1, nullptr,
                                 TEXT_BOX_MULTI_LINE, "HINT_MESSAGE", nullptr, 0, 0);
    hint_box->set_text(hint_text.c_str());
    add_child(hint_box, true);
    cancel_pressed = 0;
    if (cancel_allowed != 0) {
        // The window's address travels as the callback's value, and handle_callback casts it back
        // to set cancel_pressed.
        cancel_button = new WM_BUTTON(button_style, reinterpret_cast<intptr_t>(this), handle_callback, 0, 0, -1, -1,
                                      "Hit ESC to Cancel", nullptr, 1, WM_BUTTON_CLICK);
        // The button is moved after it is built because centring needs its finished width.
        cancel_button->move_to((cw - cancel_button->width) / 2, ch - 30);
        add_child(cancel_button, true);
    }
    class_bits |= WM_CLASS_PROGRESS_BAR_DIALOG;
    repaint_now();
}

// build() paints without pumping, as the constructor is still running and current_progress_dialog
// does not yet point here. Later title and message changes ask for the pump.
void WEXO_PROGRESS_BAR_DIALOG::repaint_now(bool pump) {
    drawn = 1;
    visible = 1;
    wm_repaint_object_now(this);
    present_screen();
    // An update in a long task: the window keeps answering, at one pump a second.
    if (pump) wm_pump_messages_each_second();
}

void WEXO_PROGRESS_BAR_DIALOG::set_title(const char* text) {
    // Null keeps the present title, so a reused window can be given a new message alone.
    if (text == nullptr) return;
    if (title_label != nullptr) title_label->set_text(text, false);
    if (immediate != 0) {
        repaint_now(true);
    } else if (visible != 0) {
        show();
    }
}

void WEXO_PROGRESS_BAR_DIALOG::set_message(const char* text) {
    // A window built without a message has no label, and later messages to it are dropped.
    if (message_label == nullptr || text == nullptr) return;
    message_label->set_text(text, false);
    if (immediate != 0) {
        repaint_now(true);
    } else if (visible != 0) {
        show();
    }
    // Names the base class to bypass this class's own monitor(): changing the message must not
    // step the progress task.
    if (visible != 0) WM_DIALOG::monitor();
}

int32_t WEXO_PROGRESS_BAR_DIALOG::monitor() {
    const int32_t result = WM_DIALOG::monitor();
    // A non-zero result from the base class goes straight back, and the task is not stepped in
    // that frame.
    if (result != 0 || !progress_task) return result;
    // The task is moved to a local before it runs because it may close the window or set another
    // task, and both reset progress_task; the function being executed must not be destroyed under
    // itself. A step that installs a successor has to return false, or it would be put back over
    // the successor.
    std::function<bool()> task = std::move(progress_task);
    progress_task = nullptr;
    const WEXO_PROGRESS_BAR_DIALOG* self = this;
    const bool more = task();
    // The task may have closed (deleted) this window: only the pointer's value is compared.
    if (more && current_progress_dialog == self) progress_task = std::move(task);
    return 0;
}

int32_t WEXO_PROGRESS_BAR_DIALOG::handle_callback(WM_SCREEN_OBJECT* object, intptr_t dialog, intptr_t value) {
    if (object == nullptr) {
        error_msgbox("WEXO_PROGRESS_BAR_DIALOG::handle_callback - invalid object");
        return 0;
    }
    auto* self = reinterpret_cast<WEXO_PROGRESS_BAR_DIALOG*>(dialog);
    // The click is only recorded here. The running task learns of it at its next
    // progress_dialog_cancel_requested().
    if (value == 1 && self != nullptr) self->cancel_pressed = 1;
    return 0;
}

// --- The progress functions -------------------------------------------------------------------------

void set_progress_hint(const char* hint) { progress_hint = hint != nullptr ? hint : ""; }

void next_progress_hint() {
    const uint32_t now = get_tick_count();
    // A hint of 50 characters stays for 4000 ms and gives way once more than that has passed. The
    // unsigned subtraction stays right when the tick count wraps round to zero.
    if (!progress_hint.empty() &&
        now - last_hint_change <= HINT_MILLISECONDS_PER_CHARACTER * static_cast<uint32_t>(progress_hint.size()))
        return;
    if (next_hint_index >= hint_list.size()) {
        next_hint_index = 0;
        shuffle_hints();
    }
    // With an empty list the hint becomes empty and the index stays at 0.
    progress_hint = next_hint_index < hint_list.size() ? hint_list[next_hint_index++] : std::string();
    last_hint_change = now;
}

const std::string& current_progress_hint() { return progress_hint; }

const std::vector<std::string>& progress_hints() { return hint_list; }

// The index goes back with the list; the hint being shown is kept in its own string and stays.
void clear_hints() {
    hint_list.clear();
    next_hint_index = 0;
}

void load_hints() {
    hint_list.clear();
    next_hint_index = 0;
    const bool first_start = request_install_basic_user_data;
    if (first_start)
        hint_list.emplace_back(
            "Welcome to Fenwold Baseball 11! Please wait while the program installs the customizable data files "
            "to your personal Fenwold Baseball folder.");
    FOLDER misc;
    TEXT_FILE* file = nullptr;
    // Without the known folder, the misc folder or the file, the list holds just the welcome hint,
    // or nothing when this is not a first start.
    if (is_known_folder_path("$MYCUSTDATA") && misc.set_path("$MYCUSTDATA/misc"))
        file = open_text_file(misc, "hints.txt", TEXT_FILE::MODE_READ);
    if (file != nullptr) {
        char line[HINT_LINE_SIZE];
        while (file->read_line(line, HINT_LINE_SIZE))
            if (line[0] != 0) hint_list.emplace_back(line);
        close_text_file(&file);
        // Left out on a first start, as shuffling could move the welcome hint away from the front.
        // It loses that place when the first round ends and the list is shuffled.
        if (!first_start) shuffle_hints();
    }
    // The first hint shows at once.
    progress_hint.clear();
    // Works at once because the hint was just emptied; a leftover one would still be held back by
    // its display time.
    next_progress_hint();
}

namespace {

// The rotation's hint goes into the open window before each change.
void show_next_hint() {
    next_progress_hint();
    if (current_progress_dialog == nullptr || progress_hint.empty()) return;
    // Long tasks come through here at every step, so the box's text is set again only when the
    // hint has changed.
    if (current_progress_dialog->hint_text == progress_hint) return;
    current_progress_dialog->hint_text = progress_hint;
    if (current_progress_dialog->hint_box != nullptr) current_progress_dialog->hint_box->set_text(progress_hint.c_str());
}

void make_visible(WEXO_PROGRESS_BAR_DIALOG& dialog) {
    if (dialog.immediate != 0 && dialog.visible == 0) {
        dialog.drawn = 1;
        dialog.visible = 1;
    }
}

}  // namespace

void show_progress_dialog(const char* title, const char* message, int32_t steps, bool cancel_allowed) {
    // A call while the window is open reuses it with the new title, message and step count, and
    // sets the bar back to 0. Size, cancel button and the presence of a bar or message line stay
    // as the first call made them.
    if (current_progress_dialog != nullptr) {
        show_next_hint();
        current_progress_dialog->set_title(title);
        current_progress_dialog->set_message(message);
        make_visible(*current_progress_dialog);
        if (current_progress_dialog->bar != nullptr) {
            current_progress_dialog->bar->set_range(current_progress_dialog->immediate != 0, steps);
            current_progress_dialog->bar->set_position(current_progress_dialog->immediate != 0, 0);
        }
        return;
    }
    // Runs before the window is built, since the constructor takes the hint and paints it.
    next_progress_hint();
    const int32_t w = get_skin_constant("PROGRESS_BAR_DIALOG_WIDTH") + 100;
    const int32_t h = get_skin_constant("PROGRESS_BAR_DIALOG_HEIGHT") + 100;
    current_progress_dialog = new WEXO_PROGRESS_BAR_DIALOG(
        title, get_style_set("DIALOG_TITLE"), w, h, message, progress_hint.c_str(), steps,
        get_style_set("DIALOG_PROGRESS_BAR"), get_style_set("DIALOG_BACKGROUND"), cancel_allowed);
    // Set for as long as the window is open; close_progress_dialog takes it back before removing
    // the window.
    current_progress_dialog->keep = 1;
    WM_SCREEN_AREA* area = wm_area(WM_AREA_MAIN);
    if (area != nullptr) area->add_top_level_object(current_progress_dialog, false);
}

void set_progress_message(const char* message) {
    if (current_progress_dialog == nullptr) return;
    show_next_hint();
    current_progress_dialog->set_message(message);
}

void set_progress_position(int32_t position) {
    if (current_progress_dialog == nullptr) return;
    show_next_hint();
    make_visible(*current_progress_dialog);
    if (current_progress_dialog->bar != nullptr)
        current_progress_dialog->bar->set_position(current_progress_dialog->immediate != 0, position);
}

void step_progress_dialog() {
    if (current_progress_dialog == nullptr) return;
    show_next_hint();
    make_visible(*current_progress_dialog);
    if (current_progress_dialog->bar != nullptr) current_progress_dialog->bar->step(current_progress_dialog->immediate != 0);
}

void set_progress_task(std::function<bool()> step) {
    progress_task = nullptr;
    if (current_progress_dialog == nullptr) {
        // An empty function ends the loop at once; calling it would throw.
        while (step && step()) {
        }
        return;
    }
    progress_task = std::move(step);
}

void close_progress_dialog() {
    // Dropping the task here is possible even from within the task itself, as monitor() runs it
    // from a local copy.
    progress_task = nullptr;
    WEXO_PROGRESS_BAR_DIALOG* dialog = current_progress_dialog;
    if (dialog == nullptr) return;
    // Cleared before the removal and the delete, so a progress function called meanwhile finds no
    // window instead of one half destroyed.
    current_progress_dialog = nullptr;
    WM_SCREEN_AREA* area = wm_area(WM_AREA_MAIN);
    dialog->keep = 0;
    // The window may not be on the main area, for instance when there was none as it opened; then
    // it is just deleted.
    if (area != nullptr && wm_is_top_level_object(dialog)) {
        area->remove_top_level_object(dialog, false);
        area->invalidate();
    }
    delete dialog;
}

bool progress_dialog_cancel_requested() {
    // Polled by long tasks: without the window nothing can have asked to stop.
    WEXO_PROGRESS_BAR_DIALOG* dialog = current_progress_dialog;
    if (dialog == nullptr) return false;
    if (dialog->cancel_pressed != 0) {
        // Taking the click back makes one press count once.
        dialog->cancel_pressed = 0;
        return true;
    }
    KEY_QUEUE user;
    if (dialog->cancel_allowed != 0) {
        // Lets key presses and clicks arrive while the task holds the thread. A click handled in
        // this pump is reported by the next poll, because the flag was tested above; Escape is
        // seen right below.
        pump_messages();
        // A stop signal cancels what may be cancelled, so the program can quit.
        if (stop_signal_pending()) return true;
        if (input_state.last_key == VK_ESCAPE) {
            // Uses up the key, so one Escape does not cancel the next task as well.
            input_state.last_key = -1;
            return true;
        }
    }
    return false;
}
