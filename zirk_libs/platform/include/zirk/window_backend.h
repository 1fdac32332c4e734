// The interface to the system that shows the main window, and the headless window without a display.
//
// main_window.cpp does the sizing, the dirty-rectangle bookkeeping and the
// pump's pacing; a PLATFORM_WINDOW only does what the system must do. The
// SDL window (zirk_libs/platform/sdl) is one; the HEADLESS_WINDOW below runs
// on the screen image alone: nothing is shown, no input arrives and nothing
// blocks, so the program runs without a display and in tests.
#pragma once

#include <cstdint>

class IMAGE;
struct IMAGE_RECT;

class PLATFORM_WINDOW {
public:
    virtual ~PLATFORM_WINDOW() = default;

    // A short name for diagnostics ("headless", "sdl").
    virtual const char* get_name() const = 0;

    // The area a window may take: the whole desktop for full screen, the
    // work area otherwise.
    virtual void get_available_area(bool full_screen, int32_t& width, int32_t& height) = 0;
    // Frame sizes of a window with a frame: border width, border height and
    // the caption height including the top border.
    virtual void get_frame_metrics(int16_t& border_width, int16_t& border_height, int16_t& caption) = 0;

    // Creates the window, or reshapes the existing one, and shows it. (x, y)
    // is the outer window's position in the available area; width and height
    // are the client size. A full-screen window covers the desktop and scales
    // the picture; it never switches the display mode. False when the window
    // could not be created.
    virtual bool show_window(const char* title, int32_t x, int32_t y, int32_t width, int32_t height,
                             bool framed, bool full_screen) = 0;
    // Hides and destroys the window (nothing when there is none).
    virtual void destroy_window() = 0;

    // Shows the rectangle of the image (inclusive edges, inside the image).
    virtual void present(const IMAGE& image, const IMAGE_RECT& rect) = 0;
    // Handles every waiting system event, turning input into the input
    // state's on_* calls, close requests into on_close_request and exposures
    // into refresh_main_window.
    virtual void dispatch_events() = 0;
    // Waits at most that long for input; returns early when input arrives.
    virtual void wait_for_input(int32_t milliseconds) = 0;

    virtual bool has_keyboard_focus() = 0;
    // The key (input_keys.h) is held down now.
    virtual bool is_key_down(int32_t virtual_key) = 0;

    // Loads the cursor of a type 0-6 when not loaded yet; false when it cannot.
    virtual bool load_cursor(int32_t type) = 0;
    // Makes the loaded cursor of the type current; the first call remembers
    // the cursor that was current before.
    virtual void set_cursor(int32_t type) = 0;
    // Puts back the cursor remembered by the first set_cursor; false when
    // none was remembered.
    virtual bool restore_cursor() = 0;
    // Frees the loaded cursors of types 1-6 and forgets the remembered one.
    virtual void release_cursors() = 0;
    // Shows or hides the mouse pointer.
    virtual void show_pointer(bool shown) = 0;
};

// The window without a display. Its available area is a desktop of
// 1920 x 1080 pixels without frames; presenting counts the frames.
class HEADLESS_WINDOW : public PLATFORM_WINDOW {
public:
    static constexpr int32_t DESKTOP_WIDTH = 1920;
    static constexpr int32_t DESKTOP_HEIGHT = 1080;

    const char* get_name() const override { return "headless"; }
    void get_available_area(bool full_screen, int32_t& width, int32_t& height) override;
    void get_frame_metrics(int16_t& border_width, int16_t& border_height, int16_t& caption) override;
    bool show_window(const char* title, int32_t x, int32_t y, int32_t width, int32_t height, bool framed,
                     bool full_screen) override;
    void destroy_window() override;
    void present(const IMAGE& image, const IMAGE_RECT& rect) override;
    void dispatch_events() override {}
    // Sleeps (there is no input to end the wait early).
    void wait_for_input(int32_t milliseconds) override;
    bool has_keyboard_focus() override { return false; }
    bool is_key_down(int32_t) override { return false; }
    bool load_cursor(int32_t type) override { return type >= 0 && type <= 6; }
    void set_cursor(int32_t type) override;
    bool restore_cursor() override;
    void release_cursors() override;
    void show_pointer(bool) override {}

    int32_t get_present_count() const { return present_count_; }
    int32_t get_cursor() const { return cursor_; }

protected:
    int32_t present_count_ = 0;
    int32_t cursor_ = -1;  // the current type; -1: the cursor before the program's first change
    bool cursor_remembered_ = false;
};

// The window in use (not owned; it must outlive its use). Null puts the
// program's headless window back. Switching closes an open main window first.
void set_platform_window(PLATFORM_WINDOW* window);
PLATFORM_WINDOW& get_platform_window();
// True when the window in use is the built-in headless one.
bool platform_window_is_headless();
