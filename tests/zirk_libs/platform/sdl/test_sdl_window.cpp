// Tests of the SDL main window on the "dummy" video driver: start-up, presenting, events, clipboard.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "harness.h"
#include "sdl_platform.h"
#include "zirk/clipboard.h"
#include "zirk/image.h"
#include "zirk/input_key_queue.h"
#include "zirk/input_state.h"
#include "zirk/main_window.h"
#include "zirk/platform_clipboard.h"
#include "zirk/window_backend.h"
#include "zirk/zirk_string.h"

namespace {

// An SDL window on the dummy driver, with the clock and folders of the harness.
class SdlWindowTest : public testing::Test {
protected:
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        ASSERT_TRUE(start_sdl_platform(true)) << SDL_GetError();
        pump_wait_time = 0;
    }
    void TearDown() override {
        stop_sdl_platform();
        reset_input_state();
    }

    bool open(int16_t width, int16_t height, const char* title = "Test") {
        WINDOW_SETTINGS settings;
        settings.title = title;
        settings.width = width;
        settings.height = height;
        return open_main_window(settings);
    }

    // The window's pixels as 0xAARRGGBB (alpha forced to 255).
    static std::vector<uint32_t> window_pixels(int32_t width, int32_t height) {
        std::vector<uint32_t> pixels(static_cast<size_t>(width) * static_cast<size_t>(height));
        EXPECT_EQ(SDL_RenderReadPixels(get_sdl_main_renderer(), nullptr, SDL_PIXELFORMAT_ARGB8888,
                                       pixels.data(), width * 4),
                  0)
            << SDL_GetError();
        for (uint32_t& pixel : pixels) pixel |= 0xFF000000u;
        return pixels;
    }

    static void push(SDL_Event event) { ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError(); }

    test_support::TEMP_FOLDER home;
};

TEST(SdlPlatform, WithoutADisplayTheHeadlessWindowStays) {
    struct CASE {
        const char* driver;
        const char* display;
    } cases[] = {{"dummy", ":0"}, {"offscreen", ":0"}, {nullptr, nullptr}};
    const char* display = std::getenv("DISPLAY");
    const std::string saved = display != nullptr ? display : "";
    for (const CASE& c : cases) {
        c.driver != nullptr ? setenv("SDL_VIDEODRIVER", c.driver, 1) : unsetenv("SDL_VIDEODRIVER");
        c.display != nullptr ? setenv("DISPLAY", c.display, 1) : unsetenv("DISPLAY");
        unsetenv("WAYLAND_DISPLAY");
        EXPECT_FALSE(start_sdl_platform());
        EXPECT_FALSE(sdl_platform_running());
        EXPECT_TRUE(platform_window_is_headless());
    }
    display != nullptr ? setenv("DISPLAY", saved.c_str(), 1) : unsetenv("DISPLAY");
}

TEST_F(SdlWindowTest, PresentsTheScreenImageAndReshapesTheWindow) {
    EXPECT_FALSE(platform_window_is_headless());
    ASSERT_TRUE(open(160, 120, "Caf\xE9"));
    SDL_Window* window = get_sdl_main_window();
    ASSERT_NE(window, nullptr);
    EXPECT_STREQ(SDL_GetWindowTitle(window), "Caf\xC3\xA9");

    screen_image.fill_rect(0, 0, 159, 119, 0xFF102030u, false);
    screen_image.fill_rect(10, 20, 19, 29, 0xFFFF0000u, false);
    present_screen(0);
    std::vector<uint32_t> pixels = window_pixels(160, 120);
    EXPECT_EQ(pixels[0], 0xFF102030u);
    EXPECT_EQ(pixels[25 * 160 + 15], 0xFFFF0000u);
    EXPECT_EQ(pixels[119 * 160 + 159], 0xFF102030u);

    // Only the dirty rectangle is uploaded, and the rest stays as it was.
    screen_image.fill_rect(100, 10, 109, 19, 0xFF00FF00u, false);
    present_screen(0);
    pixels = window_pixels(160, 120);
    EXPECT_EQ(pixels[15 * 160 + 105], 0xFF00FF00u);
    EXPECT_EQ(pixels[25 * 160 + 15], 0xFFFF0000u);

    // The system lost the picture: an exposure shows it again.
    SDL_SetRenderDrawColor(get_sdl_main_renderer(), 255, 255, 255, 255);
    SDL_RenderClear(get_sdl_main_renderer());
    SDL_RenderPresent(get_sdl_main_renderer());
    SDL_Event expose{};
    expose.type = SDL_WINDOWEVENT;
    expose.window.event = SDL_WINDOWEVENT_EXPOSED;
    expose.window.windowID = SDL_GetWindowID(window);
    push(expose);
    pump_messages();
    pixels = window_pixels(160, 120);
    EXPECT_EQ(pixels[25 * 160 + 15], 0xFFFF0000u);

    ASSERT_TRUE(open(200, 100, "Again"));
    int width = 0, height = 0;
    SDL_GetWindowSize(get_sdl_main_window(), &width, &height);
    EXPECT_EQ(width, 200);
    EXPECT_EQ(height, 100);
    EXPECT_STREQ(SDL_GetWindowTitle(get_sdl_main_window()), "Again");
    present_screen(0);
    EXPECT_EQ(window_pixels(200, 100)[50 * 200 + 100], 0xFF000000u);

    close_main_window();
    EXPECT_EQ(get_sdl_main_window(), nullptr);
}

int32_t close_requests = 0;

bool count_close(int32_t) {
    ++close_requests;
    return false;
}

TEST_F(SdlWindowTest, EventsBecomeTheInputStateAndTypedCharacters) {
    ASSERT_TRUE(open(320, 240));
    KEY_QUEUE keys;
    close_request_hook = count_close;
    close_requests = 0;
    pump_messages();  // the window's own events

    SDL_Event event{};
    event.type = SDL_MOUSEMOTION;
    event.motion.x = 10;
    event.motion.y = 20;
    push(event);
    pump_messages();
    EXPECT_EQ(input_state.mouse_x, 10);
    EXPECT_EQ(input_state.mouse_y, 20);

    event = SDL_Event{};
    event.type = SDL_MOUSEBUTTONDOWN;
    event.button.button = SDL_BUTTON_LEFT;
    event.button.x = 30;
    event.button.y = 40;
    push(event);
    event.button.button = SDL_BUTTON_X1;
    push(event);
    pump_messages();
    EXPECT_EQ(input_state.mouse_x, 30);
    EXPECT_EQ(input_state.mouse_y, 40);
    EXPECT_EQ(input_state.mouse_buttons, MOUSE_BUTTON_LEFT | MOUSE_BUTTON_EXTRA1);
    event.type = SDL_MOUSEBUTTONUP;
    event.button.button = SDL_BUTTON_LEFT;
    push(event);
    pump_messages();
    EXPECT_EQ(input_state.mouse_buttons, MOUSE_BUTTON_EXTRA1);

    event = SDL_Event{};
    event.type = SDL_MOUSEWHEEL;
    event.wheel.y = -1;
    event.wheel.preciseY = -1.0f;
    push(event);
    event.wheel.y = 0;
    event.wheel.preciseY = 0.5f;  // half a notch, twice
    push(event);
    push(event);
    pump_messages();
    EXPECT_EQ(input_state.wheel_clicks, 0);
    event.wheel.preciseY = 3.0f;
    push(event);
    pump_messages();
    EXPECT_EQ(input_state.wheel_clicks, 3);

    event = SDL_Event{};
    event.type = SDL_KEYDOWN;
    event.key.keysym.sym = SDLK_F5;
    event.key.keysym.scancode = SDL_SCANCODE_F5;
    push(event);
    pump_messages();
    EXPECT_EQ(input_state.last_key, 116);

    event.key.keysym.sym = SDLK_RETURN;
    event.key.keysym.scancode = SDL_SCANCODE_RETURN;
    push(event);
    event.key.keysym.sym = SDLK_c;
    event.key.keysym.scancode = SDL_SCANCODE_C;
    event.key.keysym.mod = KMOD_LCTRL;
    push(event);
    SDL_Event text{};
    text.type = SDL_TEXTINPUT;
    std::strcpy(text.text.text,
                "\xC3\xA9\xE2\x82\xAC"
                "x\xD0\x96");  // é, €, x and a character beyond 8 bits
    push(text);
    pump_messages();
    std::string typed;
    while (!KEY_QUEUE::is_empty()) typed += KEY_QUEUE::pop_char();
    EXPECT_EQ(typed, "\nc\xE9\x80x?");
    EXPECT_EQ(input_state.last_key, 'C');

    SDL_SetModState(KMOD_LCTRL);  // Control+key types no text
    push(text);
    pump_messages();
    EXPECT_TRUE(KEY_QUEUE::is_empty());
    SDL_SetModState(KMOD_NONE);

    event = SDL_Event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = SDL_WINDOWEVENT_LEAVE;
    push(event);
    event = SDL_Event{};
    event.type = SDL_QUIT;
    push(event);
    pump_messages();
    EXPECT_EQ(input_state.mouse_x, -1);
    EXPECT_EQ(input_state.mouse_buttons, 0u);
    EXPECT_EQ(close_requests, 1);
    EXPECT_EQ(close_quit_flag, 0);
    EXPECT_TRUE(main_window_exists());
    close_request_hook = nullptr;
}

// A click whose press and release arrive between two frames, as a quick click or a click sent by a tool does:
// each frame sees one step of it, the button down and then up again, however many clicks are waiting (CTest
// label user-roads).
using UserRoadsSdlClicks = SdlWindowTest;

TEST_F(UserRoadsSdlClicks, AQuickClickIsSeenDownByOneFrameAndUpByTheNext) {
    ASSERT_TRUE(open(320, 240));
    pump_messages();  // the window's own events
    SDL_Event event{};
    event.button.button = SDL_BUTTON_LEFT;
    event.button.x = 50;
    event.button.y = 60;
    for (int32_t click = 0; click < 2; ++click) {
        event.type = SDL_MOUSEBUTTONDOWN;
        push(event);
        event.type = SDL_MOUSEBUTTONUP;
        push(event);
    }
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.sym = SDLK_F5;
    key.key.keysym.scancode = SDL_SCANCODE_F5;
    push(key);
    const uint32_t frames[] = {MOUSE_BUTTON_LEFT, 0, MOUSE_BUTTON_LEFT, 0};
    for (size_t frame = 0; frame < std::size(frames); ++frame) {
        pump_messages();
        EXPECT_EQ(input_state.mouse_buttons, frames[frame]) << "frame " << frame;
        EXPECT_EQ(input_state.mouse_x, 50);
        // The key pressed after the clicks arrives after them.
        EXPECT_EQ(input_state.last_key, frame + 1 < std::size(frames) ? -1 : 116) << "frame " << frame;
    }
    // A held button's release is not held back.
    event.type = SDL_MOUSEBUTTONDOWN;
    push(event);
    pump_messages();
    event.type = SDL_MOUSEBUTTONUP;
    push(event);
    pump_messages();
    EXPECT_EQ(input_state.mouse_buttons, 0u);
}

// Control and a letter pressed as one chord: the letter arrives once, with Control, however the window system
// also hands it in as text after Control is up again; a letter typed alone is text as always (CTest label
// user-roads).
using UserRoadsSdlKeys = SdlWindowTest;

TEST_F(UserRoadsSdlKeys, ControlAndALetterAsOneChordTypeTheLetterOnceWithControl) {
    ASSERT_TRUE(open(320, 240));
    KEY_QUEUE keys;
    pump_messages();  // the window's own events
    const auto typed = [] {
        std::string keys;
        TYPED_KEY next;
        while (KEY_QUEUE::pop(next)) keys += std::string(next.control ? "^" : "") + next.character;
        return keys;
    };
    SDL_Event down{};
    down.type = SDL_KEYDOWN;
    down.key.keysym.sym = SDLK_a;
    down.key.keysym.scancode = SDL_SCANCODE_A;
    down.key.keysym.mod = KMOD_LCTRL;
    SDL_Event text{};
    text.type = SDL_TEXTINPUT;
    std::strcpy(text.text.text, "a");
    SDL_SetModState(KMOD_NONE);  // the chord is over when its events are read
    push(down);
    push(text);
    pump_messages();
    EXPECT_EQ(typed(), "^a");
    // The letter typed alone afterwards is text.
    down.key.keysym.mod = KMOD_NONE;
    push(down);
    push(text);
    pump_messages();
    EXPECT_EQ(typed(), "a");
    // Another text after a Control letter (an input method's) is kept.
    down.key.keysym.mod = KMOD_LCTRL;
    std::strcpy(text.text.text, "b");
    push(down);
    push(text);
    pump_messages();
    EXPECT_EQ(typed(), "^ab");
}

TEST_F(SdlWindowTest, TheClipboardCarriesEightBitTextsAsUtf8) {
    ZIRK_STRING text;
    set_clipboard_text("Caf\xE9 \x80");
    char* system_text = SDL_GetClipboardText();
    ASSERT_NE(system_text, nullptr);
    EXPECT_STREQ(system_text, "Caf\xC3\xA9 \xE2\x82\xAC");
    SDL_free(system_text);

    SDL_SetClipboardText("\xD0\x96!");
    ASSERT_TRUE(get_clipboard_text(text));
    EXPECT_STREQ(text.c_str(), "\x01,0416\x01!");

    stop_sdl_platform();  // no window layer: no clipboard
    EXPECT_FALSE(get_clipboard_text(text));
}

}  // namespace
