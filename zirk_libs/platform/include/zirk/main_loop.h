// The main loop: web front-end poll, the window manager's frame and the pump until a quit condition.
#pragma once

#include <cstdint>

// What the loop asks the layers above the engine.
struct MAIN_LOOP_HOOKS {
    // True while the application serves the web front-end (polled each round).
    bool (*web_server_mode)() = nullptr;
    // The application's quit flag.
    bool (*quit_requested)() = nullptr;
    // The window manager's frame step; -1 ends the loop.
    int32_t (*frame_step)() = nullptr;
};

// Why the loop ended.
enum MAIN_LOOP_END : int32_t {
    MAIN_LOOP_QUIT_FLAG = 1,
    MAIN_LOOP_FRAME_STEP = 2,
    MAIN_LOOP_CLOSE_REQUEST = 3,
};

// First makes the arrow the current cursor when another type is current;
// then, each round: poll the web front-end in web server mode; stop when the
// quit flag is set; run the frame step and stop when it answers -1; stop when
// close_quit_flag is set; pump_messages.
MAIN_LOOP_END run_main_loop(const MAIN_LOOP_HOOKS& hooks);

// At the end of a run: when a cursor type is current, forget it (255) and
// release the cursors.
void release_mouse_cursors();
// Last of a run: removes the "temp" folder under get_run_temp_root with
// everything in it, then that root itself when nothing else lives in it.
void remove_run_temp_folder();
