// Starting and stopping the SDL side of the platform: the main window, its message boxes and the clipboard.
#pragma once

#include <SDL.h>

// Makes an SDL window the program's main window, installs SDL's message
// boxes (the fatal box closes the main window) and the clipboard. False, and
// the headless window stays, when there is no display: neither DISPLAY nor
// WAYLAND_DISPLAY is set, SDL's video cannot start, or its video driver is
// "dummy" or "offscreen". With allow_offscreen_drivers those two drivers are
// taken (tests); the message boxes are then left to standard error.
bool start_sdl_platform(bool allow_offscreen_drivers = false);
// Closes the main window, removes the hooks and stops SDL's video.
void stop_sdl_platform();
bool sdl_platform_running();

// The SDL window and renderer of the main window; null while none is open.
SDL_Window* get_sdl_main_window();
SDL_Renderer* get_sdl_main_renderer();
