// Starting and stopping SDL's video as the program's window, with SDL's message boxes and clipboard.
#include "sdl_platform.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "sdl_window.h"
#include "zirk/engine_messages.h"
#include "zirk/main_window.h"
#include "zirk/platform_clipboard.h"
#include "zirk/text_encoding.h"
#include "zirk/window_backend.h"

namespace {

SDL_PLATFORM_WINDOW* sdl_window = nullptr;

bool is_offscreen_driver(const char* driver) {
    return driver != nullptr &&
           (SDL_strcasecmp(driver, "dummy") == 0 || SDL_strcasecmp(driver, "offscreen") == 0);
}

bool has_display() {
    const char* x11 = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return (x11 != nullptr && x11[0] != '\0') || (wayland != nullptr && wayland[0] != '\0');
}

void show_box(Uint32 kind, const char* title, const char* text) {
    const std::string utf8_title = cp1252_to_utf8(title != nullptr ? title : "");
    const std::string utf8_text = cp1252_to_utf8(text != nullptr ? text : "");
    // The text also goes to standard error, so it is in the run's log.
    std::fprintf(stderr, "%s: %s\n", utf8_title.c_str(), utf8_text.c_str());
    std::fflush(stderr);
    SDL_ShowSimpleMessageBox(kind, utf8_title.c_str(), utf8_text.c_str(), get_sdl_main_window());
}

void message_box(const char* title, const char* text) { show_box(SDL_MESSAGEBOX_INFORMATION, title, text); }

void fatal_box(const char* title, const char* text) {
    show_box(SDL_MESSAGEBOX_ERROR, title, text);
    close_main_window();
}

bool read_clipboard(std::string& utf8_text) {
    if (SDL_HasClipboardText() != SDL_TRUE) return false;
    char* text = SDL_GetClipboardText();
    if (text == nullptr) return false;
    utf8_text = text;
    SDL_free(text);
    return true;
}

void write_clipboard(const char* utf8_text) { SDL_SetClipboardText(utf8_text); }

}  // namespace

// The system's message bus library keeps a buffer that SDL's video start-up
// makes it allocate and never frees; the leak checker of the test build is
// told that it is not ours.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so\n"; }

bool start_sdl_platform(bool allow_offscreen_drivers) {
    if (sdl_window != nullptr) return true;
    if (!allow_offscreen_drivers && (is_offscreen_driver(std::getenv("SDL_VIDEODRIVER")) || !has_display())) {
        return false;
    }
    // A kill signal ends the program as usual instead of becoming a close request.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
    const bool offscreen = is_offscreen_driver(SDL_GetCurrentVideoDriver());
    if (offscreen && !allow_offscreen_drivers) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return false;
    }
    sdl_window = new SDL_PLATFORM_WINDOW();
    set_platform_window(sdl_window);
    set_clipboard_functions(read_clipboard, write_clipboard);
    if (!offscreen) {
        set_message_box_handler(message_box);
        set_fatal_error_handler(fatal_box);
    }
    return true;
}

void stop_sdl_platform() {
    if (sdl_window == nullptr) return;
    set_platform_window(nullptr);
    set_clipboard_functions(nullptr, nullptr);
    set_message_box_handler(nullptr);
    set_fatal_error_handler(nullptr);
    delete sdl_window;
    sdl_window = nullptr;
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    // The last user of SDL also frees what SDL shares between its parts.
    if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0) SDL_Quit();
}

bool sdl_platform_running() { return sdl_window != nullptr; }

SDL_Window* get_sdl_main_window() { return sdl_window != nullptr ? sdl_window->get_window() : nullptr; }

SDL_Renderer* get_sdl_main_renderer() { return sdl_window != nullptr ? sdl_window->get_renderer() : nullptr; }
