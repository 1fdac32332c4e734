// The platform harness of the user-interface tests: the scripted window, the test clock and the isolated run.
#include "harness.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "zirk/folder.h"
#include "zirk/input_key_queue.h"
#include "zirk/main_window.h"
#include "zirk/window_cursor.h"

namespace test_support {

// --- TEST_CLOCK ----------------------------------------------------------------

uint32_t TEST_CLOCK::tick_count() {
    // The step comes before the read, so with a step of 10 and a count of 100 the first call
    // returns 110 and the next 120. A loop polling for a deadline therefore ends without real time
    // passing.
    if (auto_step_ > 0) advance(auto_step_);
    return ticks_;
}

// The division drops the fraction: 1999 milliseconds still read as 1 second.
int32_t TEST_CLOCK::time_seconds() { return static_cast<int32_t>(time_milliseconds_ / 1000); }

// Moves ticks and time of day together, so both clocks show the same elapsed time.
void TEST_CLOCK::advance(int32_t milliseconds) {
    ticks_ += static_cast<uint32_t>(milliseconds);
    time_milliseconds_ += milliseconds;
}

// Changes only the time of day; ticks stay put, so intervals measured in ticks are undisturbed.
// Widening before the multiplication matters because from 2,147,484 seconds on the product no
// longer fits 32 bits.
void TEST_CLOCK::set_time(int32_t seconds) { time_milliseconds_ = static_cast<int64_t>(seconds) * 1000; }

// --- SCRIPTED_WINDOW: the script -------------------------------------------------

void SCRIPTED_WINDOW::add(KIND kind, int32_t a, int32_t b) { script_.push_back(EVENT{kind, a, b}); }

void SCRIPTED_WINDOW::move(int32_t x, int32_t y) { add(KIND::move, x, y); }
void SCRIPTED_WINDOW::press(uint32_t button) { add(KIND::press, static_cast<int32_t>(button)); }
void SCRIPTED_WINDOW::release(uint32_t button) { add(KIND::release, static_cast<int32_t>(button)); }

// The frame ends between press and release, so the button is seen down for one frame. The release
// stays in an open frame, which whatever is scripted next joins.
void SCRIPTED_WINDOW::click(int32_t x, int32_t y, uint32_t button) {
    move(x, y);
    press(button);
    end_frame();
    release(button);
}

void SCRIPTED_WINDOW::wheel(int32_t delta) { add(KIND::wheel, delta); }
void SCRIPTED_WINDOW::key_down(int32_t virtual_key) { add(KIND::key_down, virtual_key); }
void SCRIPTED_WINDOW::key_up(int32_t virtual_key) { add(KIND::key_up, virtual_key); }

// Both events fall in one frame: the key-down handler runs, but is_key_down is false again once
// that frame is dispatched.
void SCRIPTED_WINDOW::tap_key(int32_t virtual_key) {
    key_down(virtual_key);
    key_up(virtual_key);
}

void SCRIPTED_WINDOW::type_text(const char* text) {
    // A null text adds nothing. Text is queued byte by byte, and the unsigned cast keeps high
    // bytes positive: 0xE9 arrives as 233.
    for (const char* p = text; p != nullptr && *p != '\0'; ++p)
        add(KIND::character, static_cast<uint8_t>(*p));
}

void SCRIPTED_WINDOW::type_control(char letter) {
    // Either case gives the same control code: 'C' becomes 'c', then 3. Only letters map to the
    // range 1 to 26.
    const char lower = (letter >= 'A' && letter <= 'Z') ? static_cast<char>(letter - 'A' + 'a') : letter;
    add(KIND::control_character, lower - 'a' + 1);
}

void SCRIPTED_WINDOW::leave() { add(KIND::leave); }
void SCRIPTED_WINDOW::request_close() { add(KIND::close); }
void SCRIPTED_WINDOW::end_frame() { add(KIND::frame_end); }

int32_t SCRIPTED_WINDOW::get_pending_frames() const {
    // This also covers an empty script, for which back() below would be undefined.
    if (next_event_ >= script_.size()) return 0;
    const auto ends = std::count_if(script_.begin() + static_cast<std::ptrdiff_t>(next_event_), script_.end(),
                                    [](const EVENT& event) { return event.kind == KIND::frame_end; });
    // Events after the last end marker count as one more frame. A lone click is move, press, end,
    // release, which makes two.
    const bool open_frame = script_.back().kind != KIND::frame_end;
    return static_cast<int32_t>(ends) + (open_frame ? 1 : 0);
}

// --- SCRIPTED_WINDOW: the window ---------------------------------------------------

void SCRIPTED_WINDOW::set_frame_metrics(int16_t border_width, int16_t border_height, int16_t caption) {
    border_width_ = border_width;
    border_height_ = border_height;
    caption_ = caption;
}

void SCRIPTED_WINDOW::get_available_area(bool full_screen, int32_t& width, int32_t& height) {
    width = full_screen ? desktop_width_ : work_width_;
    height = full_screen ? desktop_height_ : work_height_;
}

void SCRIPTED_WINDOW::get_frame_metrics(int16_t& border_width, int16_t& border_height, int16_t& caption) {
    border_width = border_width_;
    border_height = border_height_;
    caption = caption_;
}

bool SCRIPTED_WINDOW::show_window(const char* title, int32_t x, int32_t y, int32_t width, int32_t height,
                                  bool framed, bool full_screen) {
    // A failed creation leaves the recorded window and the show count as they were.
    if (fail_creation_) return false;
    shown_ = SHOWN_WINDOW{title != nullptr ? title : "", x, y, width, height, framed, full_screen};
    ++show_count_;
    window_shown_ = true;
    return true;
}

void SCRIPTED_WINDOW::destroy_window() {
    window_shown_ = false;
    // Keys still held must not appear pressed in the next window. The unplayed part of the script
    // is kept.
    keys_held_.clear();
}

void SCRIPTED_WINDOW::present(const IMAGE& image, const IMAGE_RECT& rect) {
    HEADLESS_WINDOW::present(image, rect);
    presented_.push_back(rect);
    // The rectangle is recorded even when no pictures are wanted.
    if (png_folder_.empty()) return;
    FOLDER folder;
    if (!folder.set_absolute_path(png_folder_.c_str())) return;
    char name[32];
    // The rectangle was added above, so numbering starts at frame_0001.png. The picture written is
    // the whole screen image, not just the presented part.
    std::snprintf(name, sizeof name, "frame_%04d.png", static_cast<int>(presented_.size()));
    screen_image.save_png(folder, name);
}

void SCRIPTED_WINDOW::dispatch_events() {
    // One call plays one frame: it stops after an end marker, or when the script runs out.
    while (next_event_ < script_.size()) {
        // The event is copied and the index advanced before its handler runs, so a handler may
        // extend the script or dispatch again without leaving a stale reference or replaying the
        // event.
        const EVENT event = script_[next_event_++];
        switch (event.kind) {
            case KIND::frame_end:
                return;
            case KIND::move:
                on_mouse_move(event.a, event.b);
                break;
            case KIND::press:
                on_mouse_button(static_cast<uint32_t>(event.a), true);
                break;
            case KIND::release:
                on_mouse_button(static_cast<uint32_t>(event.a), false);
                break;
            case KIND::wheel:
                on_mouse_wheel(event.a);
                break;
            case KIND::key_down:
                on_key_down(event.a);
                // A repeated key-down reaches the handler each time but is listed once, so a
                // single key-up clears it.
                if (std::find(keys_held_.begin(), keys_held_.end(), event.a) == keys_held_.end()) {
                    keys_held_.push_back(event.a);
                }
                break;
            case KIND::key_up:
                // Only the held list changes; no handler is called, and releasing a key that is
                // not held does nothing.
                std::erase(keys_held_, event.a);
                break;
            case KIND::character:
                on_typed_character(event.a, false, false);
                break;
            case KIND::control_character:
                on_typed_character(event.a, true, false);
                break;
            case KIND::leave:
                on_mouse_leave();
                break;
            case KIND::close:
                on_close_request();
                break;
        }
    }
}

// Returns at once and leaves the test clock alone; the request is only recorded.
void SCRIPTED_WINDOW::wait_for_input(int32_t milliseconds) {
    ++wait_count_;
    last_wait_ = milliseconds;
}

bool SCRIPTED_WINDOW::is_key_down(int32_t virtual_key) {
    return std::find(keys_held_.begin(), keys_held_.end(), virtual_key) != keys_held_.end();
}

void SCRIPTED_WINDOW::show_pointer(bool shown) {
    ++pointer_changes_;
    pointer_visible_ = shown;
}

// --- PLATFORM_HARNESS ----------------------------------------------------------------

namespace {

// Runs when a harness is built and again when it is destroyed, so hooks, queued keys and pointer
// state do not pass from one test to the next.
void reset_window_globals() {
    reset_input_state();
    KEY_QUEUE::clear();
    pump_wait_time = 50;
    close_request_hook = nullptr;
    close_quit_flag = 0;
    exit_hook = nullptr;
    pointer_shown = 1;
    current_cursor_type = 255;
}

}  // namespace

PLATFORM_HARNESS::PLATFORM_HARNESS() {
    const char* home = std::getenv("FENWOLD_HOME");
    had_home_ = home != nullptr;
    // Copied before setenv, which may invalidate the pointer from getenv. had_home_ keeps an unset
    // variable distinct from an empty one.
    if (had_home_) saved_home_ = home;
    setenv("FENWOLD_HOME", home_.path().c_str(), 1);

    set_platform_window(&window_);
    set_platform_clock(&clock_);
    reset_window_globals();
    // Every test starts from a screen image without pixels.
    screen_image.set_size_lock(false);
    screen_image.set_size(0, 0);
}

PLATFORM_HARNESS::~PLATFORM_HARNESS() {
    // Closing comes first, while window_ and clock_ are still installed.
    close_main_window();
    set_platform_window(nullptr);
    set_platform_clock(nullptr);
    reset_window_globals();
    if (had_home_) {
        setenv("FENWOLD_HOME", saved_home_.c_str(), 1);
    } else {
        unsetenv("FENWOLD_HOME");
    }
}

bool PLATFORM_HARNESS::open_window(int16_t width, int16_t height, const char* title) {
    WINDOW_SETTINGS settings;
    settings.title = title;
    settings.width = width;
    settings.height = height;
    return open_main_window(settings);
}

void PLATFORM_HARNESS::pump(int32_t count) {
    for (int32_t i = 0; i < count; ++i) {
        // Time moves before the messages are handled, so with a step of 16, pump(3) adds at least
        // 48 milliseconds; tick reads during handling add more.
        if (clock_.get_auto_step() > 0) clock_.advance(clock_.get_auto_step());
        pump_messages();
    }
}

}  // namespace test_support
