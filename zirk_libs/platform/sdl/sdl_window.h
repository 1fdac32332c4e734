// The main window on SDL: a window whose renderer shows the screen image, with cursors and key state.
#pragma once

#include <SDL.h>

#include "zirk/window_backend.h"

class SDL_PLATFORM_WINDOW : public PLATFORM_WINDOW {
public:
    SDL_PLATFORM_WINDOW() = default;
    // Destroys the window and frees the cursors.
    ~SDL_PLATFORM_WINDOW() override;
    SDL_PLATFORM_WINDOW(const SDL_PLATFORM_WINDOW&) = delete;
    SDL_PLATFORM_WINDOW& operator=(const SDL_PLATFORM_WINDOW&) = delete;

    const char* get_name() const override { return "sdl"; }
    // The display's bounds in full screen, its usable bounds otherwise.
    void get_available_area(bool full_screen, int32_t& width, int32_t& height) override;
    // The decorations of the open window; all 0 before a window exists.
    void get_frame_metrics(int16_t& border_width, int16_t& border_height, int16_t& caption) override;
    // Full screen is desktop full screen: the window covers the display and
    // the picture is scaled to it, keeping its proportions.
    bool show_window(const char* title, int32_t x, int32_t y, int32_t width, int32_t height, bool framed,
                     bool full_screen) override;
    void destroy_window() override;
    // Uploads the rectangle into the window's texture and shows the texture.
    void present(const IMAGE& image, const IMAGE_RECT& rect) override;
    void dispatch_events() override;
    void wait_for_input(int32_t milliseconds) override;
    bool has_keyboard_focus() override;
    bool is_key_down(int32_t virtual_key) override;
    bool load_cursor(int32_t type) override;
    void set_cursor(int32_t type) override;
    bool restore_cursor() override;
    void release_cursors() override;
    void show_pointer(bool shown) override;

    SDL_Window* get_window() const { return window_; }
    SDL_Renderer* get_renderer() const { return renderer_; }

private:
    int32_t display_index() const;
    bool make_texture(int32_t width, int32_t height);

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* texture_ = nullptr;
    int32_t texture_width_ = 0;
    int32_t texture_height_ = 0;
    SDL_Cursor* cursors_[7] = {};
    SDL_Cursor* previous_cursor_ = nullptr;
    bool cursor_remembered_ = false;
};
