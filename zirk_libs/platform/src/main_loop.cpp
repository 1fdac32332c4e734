// The main loop and the end of a run's window resources.
#include "zirk/main_loop.h"

#include <cstring>

#include "zirk/folder.h"
#include "zirk/main_window.h"
#include "zirk/web_front_end.h"
#include "zirk/window_cursor.h"

MAIN_LOOP_END run_main_loop(const MAIN_LOOP_HOOKS& hooks) {
    if (current_cursor_type != 0) {
        current_cursor_type = 0;
        if (main_window_exists()) set_mouse_cursor(0, false);
    }
    for (;;) {
        if (hooks.web_server_mode != nullptr && hooks.web_server_mode()) poll_web_front_end();
        if (hooks.quit_requested != nullptr && hooks.quit_requested()) return MAIN_LOOP_QUIT_FLAG;
        if (hooks.frame_step != nullptr && hooks.frame_step() == -1) return MAIN_LOOP_FRAME_STEP;
        if (close_quit_flag != 0) return MAIN_LOOP_CLOSE_REQUEST;
        pump_messages();
    }
}

void release_mouse_cursors() {
    if (current_cursor_type == 255) return;
    current_cursor_type = 255;
    set_mouse_cursor(-1, false);
}

void remove_run_temp_folder() {
    const char* root = get_run_temp_root();
    if (root == nullptr || root[0] == '\0') return;
    FOLDER folder;
    if (!folder.set_absolute_path(root)) return;
    folder.delete_folder_contents("temp");
    folder.remove_folder("temp", false);
    // The root goes too when nothing else lives in it.
    char name[FOLDER_NAME_SIZE];
    std::strncpy(name, folder.get_folder_name(), sizeof name - 1);
    name[sizeof name - 1] = '\0';
    if (name[0] != '\0' && folder.go_up()) folder.remove_folder(name, false);
}
