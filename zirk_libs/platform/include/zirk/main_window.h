// The main window: opening and reshaping it, presenting the screen image, the pump, the close request.
//
// The screen image (screen_image, image.h) follows the window's client size
// and is locked at that size from the first open_main_window on. Its dirty
// rectangle tells present_screen what to show. pump_messages is the program's
// only pacing: it handles the waiting input and, when nothing was presented
// and no socket was served since the previous pump, waits up to
// pump_wait_time for input.
#pragma once

#include <cstdint>

// How open_main_window shapes the window.
struct WINDOW_SETTINGS {
    // Null: an empty title. An 8-bit text.
    const char* title = nullptr;
    // -1: the available width or height.
    int16_t width = -1;
    int16_t height = -1;
    uint8_t full_screen = 0;
    // -1: no limit.
    int16_t min_width = -1;
    int16_t max_width = -1;
    int16_t min_height = -1;
    int16_t max_height = -1;
    // A window without caption and border (full screen implies it).
    uint8_t no_frame = 0;
};

// --- The window's state ------------------------------------------------------

// The pump's idle wait in milliseconds (50 at start; the application sets 20).
extern int32_t pump_wait_time;
// Asked with 0 when the user asks to close the window; its answer becomes
// close_quit_flag. Null: the request is ignored.
extern bool (*close_request_hook)(int32_t);
// Set from the close hook's answer; the main loop stops on it.
extern uint8_t close_quit_flag;
// Run first at shutdown (installed by the window manager).
extern void (*exit_hook)();
// The program shows the mouse pointer (see show_mouse_pointer).
extern uint8_t pointer_shown;

// The available area of the last open_main_window (desktop in full screen,
// work area otherwise) and the frame sizes used for the outer window.
struct MAIN_WINDOW_METRICS {
    int16_t available_width = 0;
    int16_t available_height = 0;
    int16_t border_width = 0;
    int16_t border_height = 0;
    int16_t caption = 0;
    // The outer window's position in the available area.
    int32_t x = 0;
    int32_t y = 0;
    uint8_t full_screen = 0;
};
const MAIN_WINDOW_METRICS& get_main_window_metrics();

// --- Operations ----------------------------------------------------------------

// Opens the window, or reshapes the open one (see main_window.cpp for the
// sizing rules), and gives the screen image the client size: an image of
// another size is resized and cleared to opaque black, one of the same size
// keeps its pixels. False, with nothing changed, when the size cannot meet
// the limits. A window the system cannot create is fatal engine error 0.
bool open_main_window(const WINDOW_SETTINGS& settings);
// Destroys the window. The screen image keeps its size and pixels.
void close_main_window();
bool main_window_exists();

// Shows the screen image's dirty rectangle (the whole image when it reaches
// the last row) and marks the image clean. Screen 0 or -1 is the screen
// image; any other number, no window or a clean image: nothing.
void present_screen(int16_t screen = 0);
// The whole screen image again (after the system lost the window's picture).
void refresh_main_window();
// Something reached the user (a frame, a pointer change, socket traffic):
// the next pump does not wait.
void note_frame_presented();

// Sweeps the deferred deletions, hands the next step of the browser's input
// to the input state and serves the web front-end (a poll that is already
// running is not entered again; see web_front_end.h), handles the waiting
// input, waits up to pump_wait_time when idle (never when may_wait is false: a
// caller busy with work of its own; nor while browser input waits), and clears
// the frame-presented flag.
void pump_messages(bool may_wait = true);
// Handles the window's waiting events alone: no browser input, no web front-end, no wait (what a cursor
// change inside a frame needs, which must not hand the frame the next step of the browser's input).
void dispatch_window_events();

// What the window does when the user asks to close it.
void on_close_request();

// The screen image's width or height for screen 0; 0 for any other screen.
int16_t get_screen_width(int16_t screen = 0);
int16_t get_screen_height(int16_t screen = 0);
// 0 when x or y is negative; else x / 4096 + 8 x (y / 4096), each quotient modulo 8.
int16_t screen_of_point(int32_t x, int32_t y);

// True only while the main window has the keyboard focus and the key is down.
bool is_key_down(int32_t virtual_key);
// Either shift key or either control key is down (the left, the right or the generic key).
bool shift_key_down();
bool control_key_down();

// Hides or shows the mouse pointer and records it in pointer_shown (widgets
// hide it around their drawing); the next pump does not wait.
void show_mouse_pointer(bool shown);
