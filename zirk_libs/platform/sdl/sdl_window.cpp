// The SDL main window: creating and reshaping it, presenting the screen image, events, keys and cursors.
#include "sdl_window.h"

#include <algorithm>
#include <string>

#include "sdl_events.h"
#include "sdl_keys.h"
#include "zirk/image.h"
#include "zirk/text_encoding.h"

namespace {

// Indexed by the cursor type, 0 to 6, that load_cursor and set_cursor accept. Types that share a
// shape, such as 1 and 2, still get a cursor object each.
constexpr SDL_SystemCursor SYSTEM_CURSORS[7] = {
    SDL_SYSTEM_CURSOR_ARROW,   SDL_SYSTEM_CURSOR_HAND,  SDL_SYSTEM_CURSOR_HAND, SDL_SYSTEM_CURSOR_SIZEALL,
    SDL_SYSTEM_CURSOR_SIZEALL, SDL_SYSTEM_CURSOR_IBEAM, SDL_SYSTEM_CURSOR_WAIT,
};

// The area in desktop coordinates: the whole display for full screen, otherwise the part that task
// bars and docks leave free. When SDL gives no usable rectangle, the desktop mode's size at origin
// 0, 0 stands in; if that fails too, the size may stay zero.
SDL_Rect display_area(int32_t display, bool full_screen) {
    SDL_Rect area{0, 0, 0, 0};
    const int result =
        full_screen ? SDL_GetDisplayBounds(display, &area) : SDL_GetDisplayUsableBounds(display, &area);
    if (result != 0 || area.w <= 0 || area.h <= 0) {
        SDL_DisplayMode mode;
        if (SDL_GetDesktopDisplayMode(display, &mode) == 0) {
            area.x = 0;
            area.y = 0;
            area.w = mode.w;
            area.h = mode.h;
        }
    }
    return area;
}

}  // namespace

// Needs SDL's video still running, so stop_sdl_platform deletes the window before it quits the
// subsystem. All cursors go here, type 0 included, which release_cursors keeps.
SDL_PLATFORM_WINDOW::~SDL_PLATFORM_WINDOW() {
    destroy_window();
    for (SDL_Cursor*& cursor : cursors_) {
        if (cursor != nullptr) SDL_FreeCursor(cursor);
        cursor = nullptr;
    }
}

// Display 0 serves both before a window exists and when SDL cannot tell the display.
int32_t SDL_PLATFORM_WINDOW::display_index() const {
    const int32_t index = window_ != nullptr ? SDL_GetWindowDisplayIndex(window_) : 0;
    return index < 0 ? 0 : index;
}

void SDL_PLATFORM_WINDOW::get_available_area(bool full_screen, int32_t& width, int32_t& height) {
    const SDL_Rect area = display_area(display_index(), full_screen);
    width = area.w;
    height = area.h;
}

// The outputs are zeroed first, so a missing window or a failed query reads as a window without a
// frame. The caption is the whole top border, and the left border stands for both sides.
void SDL_PLATFORM_WINDOW::get_frame_metrics(int16_t& border_width, int16_t& border_height, int16_t& caption) {
    border_width = 0;
    border_height = 0;
    caption = 0;
    int top = 0, left = 0, bottom = 0, right = 0;
    if (window_ == nullptr || SDL_GetWindowBordersSize(window_, &top, &left, &bottom, &right) != 0) return;
    border_width = static_cast<int16_t>(left);
    border_height = static_cast<int16_t>(bottom);
    caption = static_cast<int16_t>(top);
}

// Keeps the texture when the size is unchanged. On failure texture_ is null, so the old size left
// in the fields cannot match on a later call.
bool SDL_PLATFORM_WINDOW::make_texture(int32_t width, int32_t height) {
    if (texture_ != nullptr && texture_width_ == width && texture_height_ == height) return true;
    if (texture_ != nullptr) SDL_DestroyTexture(texture_);
    // Full screen scales the picture: smooth it.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    // SDL reads the scale hint when a texture is created, so it has to be set before this call.
    texture_ =
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, width, height);
    if (texture_ == nullptr) return false;
    SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_NONE);
    texture_width_ = width;
    texture_height_ = height;
    return true;
}

// Creates the window on the first call and reshapes the same one afterwards. Any failure, even
// while reshaping, destroys everything and returns false, so the next call starts from nothing.
bool SDL_PLATFORM_WINDOW::show_window(const char* title, int32_t x, int32_t y, int32_t width, int32_t height,
                                      bool framed, bool full_screen) {
    const std::string utf8_title = cp1252_to_utf8(title != nullptr ? title : "");
    int16_t border_width = 0, border_height = 0, caption = 0;
    if (framed) get_frame_metrics(border_width, border_height, caption);
    const SDL_Rect area = display_area(display_index(), full_screen);
    // x and y place the outer frame within the display area, but SDL positions the client area, so
    // the frame is added: area.x 0, x 100 and a border of 4 give 104. On the first call there is
    // no window to measure and the frame counts as 0.
    const int client_x = area.x + x + border_width;
    const int client_y = area.y + y + caption;

    if (window_ == nullptr) {
        // Created hidden, so that it appears only once the renderer and texture exist.
        Uint32 flags = SDL_WINDOW_HIDDEN;
        if (!framed) flags |= SDL_WINDOW_BORDERLESS;
        if (full_screen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
        window_ = SDL_CreateWindow(utf8_title.c_str(), client_x, client_y, width, height, flags);
        if (window_ == nullptr) return false;
        renderer_ = SDL_CreateRenderer(window_, -1, 0);
        // The first attempt lets SDL choose any renderer; software drawing is the fallback when
        // that fails.
        if (renderer_ == nullptr) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
        if (renderer_ == nullptr) {
            destroy_window();
            return false;
        }
    } else {
        SDL_HideWindow(window_);
        // Full screen is left before the border, size and position are set, since these describe
        // the windowed state, and is entered again at the end if wanted.
        SDL_SetWindowFullscreen(window_, 0);
        SDL_SetWindowBordered(window_, framed ? SDL_TRUE : SDL_FALSE);
        SDL_SetWindowSize(window_, width, height);
        SDL_SetWindowPosition(window_, client_x, client_y);
        SDL_SetWindowTitle(window_, utf8_title.c_str());
        if (full_screen) SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN_DESKTOP);
    }
    if (!make_texture(width, height)) {
        destroy_window();
        return false;
    }
    // The picture keeps its own size and SDL scales it to the window with the proportions kept:
    // 640x480 on a 1920x1080 desktop is drawn 1440x1080 with bars of 240 at each side. SDL
    // converts mouse event positions back to picture pixels by the same rule.
    SDL_RenderSetLogicalSize(renderer_, width, height);
    SDL_ShowWindow(window_);
    SDL_StartTextInput();
    return true;
}

// The texture belongs to the renderer and the renderer to the window, so they are destroyed in
// that order. Clearing the pointers makes a second call harmless and stops present from drawing.
void SDL_PLATFORM_WINDOW::destroy_window() {
    if (texture_ != nullptr) SDL_DestroyTexture(texture_);
    if (renderer_ != nullptr) SDL_DestroyRenderer(renderer_);
    if (window_ != nullptr) {
        SDL_HideWindow(window_);
        SDL_DestroyWindow(window_);
    }
    texture_ = nullptr;
    renderer_ = nullptr;
    window_ = nullptr;
    texture_width_ = 0;
    texture_height_ = 0;
}

void SDL_PLATFORM_WINDOW::present(const IMAGE& image, const IMAGE_RECT& rect) {
    if (renderer_ == nullptr || texture_ == nullptr || !image.has_pixels() || rect.is_empty()) return;
    // The rectangle's right and bottom are inclusive, hence the - 1 here and the + 1 in the area:
    // left 10 and right 19 cover 10 columns. Clamping to both image and texture matters when their
    // sizes differ.
    const int32_t right = std::min<int32_t>({rect.right, image.get_width() - 1, texture_width_ - 1});
    const int32_t bottom = std::min<int32_t>({rect.bottom, image.get_height() - 1, texture_height_ - 1});
    if (right < rect.left || bottom < rect.top) return;
    const SDL_Rect area{rect.left, rect.top, right - rect.left + 1, bottom - rect.top + 1};
    // The stride counts pixels while SDL wants bytes per row, so it is multiplied by the 4 bytes
    // of a pixel.
    SDL_UpdateTexture(texture_, &area, image.row(rect.top) + rect.left, image.get_stride() * 4);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    // Only the changed part is uploaded, but the whole frame is redrawn, because the back buffer's
    // content is undefined after a present. The clear also blackens the bars around a scaled
    // picture.
    SDL_RenderClear(renderer_);
    SDL_RenderCopy(renderer_, texture_, nullptr, nullptr);
    SDL_RenderPresent(renderer_);
}

void SDL_PLATFORM_WINDOW::dispatch_events() {
    // The toolkit reads the buttons held once a frame, so a button that goes down and up again between two
    // frames (a quick click) would never be seen down. A button changes once in a frame: its next press or
    // release waits in the queue for the next frame, and what came after it waits behind it.
    uint32_t changed = 0;
    SDL_Event event;
    // SDL_PeepEvents does not gather new events itself, so they are pumped once before the loop.
    SDL_PumpEvents();
    while (SDL_PeepEvents(&event, 1, SDL_PEEKEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) == 1) {
        const bool button = event.type == SDL_MOUSEBUTTONDOWN || event.type == SDL_MOUSEBUTTONUP;
        const uint32_t bit = button ? sdl_mouse_button_bit(event.button.button) : 0;
        // Events other than known buttons have bit 0 and never stop the loop. With left down,
        // right down, left up in the queue, the first two are handled and the third ends this
        // frame's dispatch.
        if ((changed & bit) != 0) break;
        if (SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) != 1) break;
        changed |= bit;
        handle_sdl_event(event);
    }
}

void SDL_PLATFORM_WINDOW::wait_for_input(int32_t milliseconds) {
    // Leaves the event in the queue for the next dispatch.
    SDL_WaitEventTimeout(nullptr, milliseconds);
}

bool SDL_PLATFORM_WINDOW::has_keyboard_focus() {
    // The null test is needed because SDL_GetKeyboardFocus also returns null when no window has
    // the focus, which would equal a missing window.
    return window_ != nullptr && SDL_GetKeyboardFocus() == window_;
}

bool SDL_PLATFORM_WINDOW::is_key_down(int32_t virtual_key) {
    int count = 0;
    // The array belongs to SDL and must not be freed. It changes as events are pumped, so it can
    // be ahead of the key events still waiting in the queue.
    const Uint8* state = SDL_GetKeyboardState(&count);
    return sdl_virtual_key_is_down(virtual_key, state, count);
}

bool SDL_PLATFORM_WINDOW::load_cursor(int32_t type) {
    if (type < 0 || type > 6) return false;
    // Each cursor is created once and kept. set_cursor does not load, so a type must have been
    // loaded before it can be shown.
    if (cursors_[type] == nullptr) cursors_[type] = SDL_CreateSystemCursor(SYSTEM_CURSORS[type]);
    return cursors_[type] != nullptr;
}

void SDL_PLATFORM_WINDOW::set_cursor(int32_t type) {
    if (type < 0 || type > 6 || cursors_[type] == nullptr) return;
    // Only the first change since the last release remembers the cursor; later ones would
    // otherwise record one of our own as the one to restore.
    if (!cursor_remembered_) {
        previous_cursor_ = SDL_GetCursor();
        cursor_remembered_ = true;
    }
    SDL_SetCursor(cursors_[type]);
}

bool SDL_PLATFORM_WINDOW::restore_cursor() {
    if (!cursor_remembered_) return false;
    SDL_SetCursor(previous_cursor_);
    return true;
}

void SDL_PLATFORM_WINDOW::release_cursors() {
    // Starts at 1, so the arrow of type 0 stays loaded until the destructor. If a freed cursor is
    // in use, SDL goes back to its default one.
    for (int32_t type = 1; type <= 6; ++type) {
        if (cursors_[type] != nullptr) SDL_FreeCursor(cursors_[type]);
        cursors_[type] = nullptr;
    }
    previous_cursor_ = nullptr;
    cursor_remembered_ = false;
}

void SDL_PLATFORM_WINDOW::show_pointer(bool shown) { SDL_ShowCursor(shown ? SDL_ENABLE : SDL_DISABLE); }
