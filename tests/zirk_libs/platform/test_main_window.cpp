// Tests of the main window: sizing, screen image, presenting, the pump's pacing, close, keys, cursors.
#include <gtest/gtest.h>
#include <signal.h>

#include <filesystem>

#include "harness.h"
#include "zirk/deferred_delete.h"
#include "zirk/folder.h"
#include "zirk/image.h"
#include "zirk/input_key_queue.h"
#include "zirk/input_keys.h"
#include "zirk/main_window.h"
#include "zirk/socket.h"
#include "zirk/stop_signals.h"
#include "zirk/web_front_end.h"
#include "zirk/window_cursor.h"

namespace {

using test_support::PLATFORM_HARNESS;

// A work area of 1920 x 1040 and a desktop of 1920 x 1080, with frames of
// 4-pixel borders and a 30-pixel caption.
struct SIZING_CASE {
    // Names the row in failure messages.
    const char* what;
    WINDOW_SETTINGS settings;
    // False means the settings cannot be met; the expected values after it are then not compared.
    bool opens;
    // The size is that of the picture inside the frame, while the position is that of the outer
    // window with its borders and caption.
    int32_t width, height, x, y;
    bool framed;
};

// A size of -1 asks for all that is available. Fields not set here keep their defaults.
WINDOW_SETTINGS sized(int16_t width, int16_t height) {
    WINDOW_SETTINGS settings;
    settings.title = "Sized";
    settings.width = width;
    settings.height = height;
    return settings;
}

// Works on its own copy, so a table row can change one field inline. The change is a plain
// function pointer, so its lambda cannot capture anything.
WINDOW_SETTINGS with(WINDOW_SETTINGS settings, void (*change)(WINDOW_SETTINGS&)) {
    change(settings);
    return settings;
}

TEST(MainWindow, SizesAndPlacesTheWindowWithinTheAvailableArea) {
    // For the centred row the outer window is 1024 + 2 * 4 = 1032 wide and 768 + 30 + 4 = 802
    // high, so x = (1920 - 1032) / 2 = 444 and y = (1040 - 802) / 2 = 119. The largest framed
    // picture is 1912 x 1006. Larger requests are cut to that, but a minimum above it, or above
    // the maximum, refuses the window.
    const SIZING_CASE cases[] = {
        {"centred", sized(1024, 768), true, 1024, 768, 444, 119, true},
        {"available width", sized(-1, 768), true, 1912, 768, 0, 119, true},
        {"too wide is cut", sized(3000, 2000), true, 1912, 1006, 0, 0, true},
        {"maximum width cuts", with(sized(-1, 600), [](WINDOW_SETTINGS& s) { s.max_width = 800; }), true, 800,
         600, 556, 203, true},
        {"minimum height raises", with(sized(640, 300), [](WINDOW_SETTINGS& s) { s.min_height = 480; }), true,
         640, 480, 636, 263, true},
        {"minimum width cannot fit", with(sized(-1, 768), [](WINDOW_SETTINGS& s) { s.min_width = 2000; }),
         false, 0, 0, 0, 0, true},
        {"maximum height below minimum",
         with(sized(640, 480), [](WINDOW_SETTINGS& s) { s.min_height = 500, s.max_height = 400; }), false, 0,
         0, 0, 0, true},
        {"without frame", with(sized(1024, 768), [](WINDOW_SETTINGS& s) { s.no_frame = 1; }), true, 1024, 768,
         448, 136, false},
        {"full screen of the desktop", with(sized(-1, -1), [](WINDOW_SETTINGS& s) { s.full_screen = 1; }),
         true, 1920, 1080, 0, 0, false},
        {"full screen of a size", with(sized(1024, 768), [](WINDOW_SETTINGS& s) { s.full_screen = 1; }), true,
         1024, 768, 0, 0, false},
    };
    for (const SIZING_CASE& c : cases) {
        // A new harness for each row keeps one row's window and screen image from showing up in
        // the next, which the refused rows depend on.
        PLATFORM_HARNESS harness;
        // The frame sizes enter the calculation, so they must be set before the window opens.
        harness.window().set_frame_metrics(4, 4, 30);
        ASSERT_EQ(open_main_window(c.settings), c.opens) << c.what;
        if (!c.opens) {
            EXPECT_FALSE(main_window_exists()) << c.what;
            EXPECT_EQ(harness.window().get_show_count(), 0) << c.what;
            EXPECT_FALSE(screen_image.has_pixels()) << c.what;
            continue;
        }
        const test_support::SHOWN_WINDOW& shown = harness.window().get_shown();
        EXPECT_EQ(shown.title, "Sized");
        EXPECT_EQ(shown.width, c.width) << c.what;
        EXPECT_EQ(shown.height, c.height) << c.what;
        EXPECT_EQ(shown.x, c.x) << c.what;
        EXPECT_EQ(shown.y, c.y) << c.what;
        EXPECT_EQ(shown.framed, c.framed) << c.what;
        EXPECT_EQ(get_screen_width(0), c.width) << c.what;
        EXPECT_EQ(get_screen_height(0), c.height) << c.what;
        // The main window is screen 0; another number has no size.
        EXPECT_EQ(get_screen_width(1), 0);
    }
}

TEST(MainWindow, TheAvailableWidthGivesAnOuterWindowAsWideAsTheWorkArea) {
    PLATFORM_HARNESS harness;
    harness.window().set_frame_metrics(4, 4, 30);
    ASSERT_TRUE(open_main_window(sized(-1, -1)));
    const MAIN_WINDOW_METRICS& metrics = get_main_window_metrics();
    EXPECT_EQ(get_screen_width() + 2 * metrics.border_width, 1920);
    // The border counts once in height, below the picture, since the caption takes the top: 1006 +
    // 30 + 4 = 1040.
    EXPECT_EQ(get_screen_height() + metrics.caption + metrics.border_height, 1040);
}

TEST(MainWindow, ReopeningKeepsTheScreenImageOnlyAtTheSameSize) {
    PLATFORM_HARNESS harness;
    ASSERT_TRUE(harness.open_window(200, 100));
    EXPECT_EQ(screen_image.row(50)[50], 0xFF000000u);  // a new image is opaque black
    EXPECT_TRUE(screen_image.is_size_locked());
    // The size lock makes this call do nothing, so the picture and the window cannot drift apart
    // in size.
    screen_image.set_size(10, 10);  // nobody else may resize it
    EXPECT_EQ(screen_image.get_width(), 200);

    // The corners are inclusive, so 199 and 99 reach the last pixel, which is checked after
    // reopening.
    screen_image.fill_rect(0, 0, 199, 99, 0xFF123456u, false);
    close_main_window();
    EXPECT_FALSE(main_window_exists());
    EXPECT_EQ(screen_image.row(0)[0], 0xFF123456u);  // closing keeps the picture
    ASSERT_TRUE(harness.open_window(200, 100));
    EXPECT_EQ(screen_image.row(99)[199], 0xFF123456u);
    EXPECT_EQ(harness.window().get_show_count(), 2);

    ASSERT_TRUE(harness.open_window(300, 100));
    EXPECT_EQ(screen_image.get_width(), 300);
    // This pixel exists in both sizes and was coloured before, so black proves that the new size
    // started a new picture.
    EXPECT_EQ(screen_image.row(99)[199], 0xFF000000u);
    EXPECT_TRUE(screen_image.is_size_locked());
}

TEST(MainWindowDeathTest, AWindowTheSystemCannotCreateIsFatal) {
    // The statement runs in a child process that is expected to end with code 3 and this message.
    // The harness is built inside it, so the simulated failure does not touch the other tests.
    EXPECT_EXIT(
        {
            PLATFORM_HARNESS harness;
            harness.window().fail_window_creation(true);
            harness.open_window(640, 480);
        },
        testing::ExitedWithCode(3), "Main window pointer invalid");
}

TEST(MainWindow, PresentsTheDirtyRectangleOrTheWholeImageFromTheLastRow) {
    PLATFORM_HARNESS harness;
    present_screen(0);  // no window: nothing
    ASSERT_TRUE(harness.open_window(100, 80));
    // A reference, so the later checks see each new entry without fetching the list again.
    const auto& presented = harness.window().get_presented();
    present_screen(0);  // the new black image is dirty as a whole
    ASSERT_EQ(presented.size(), 1u);
    EXPECT_FALSE(screen_image.is_dirty());
    present_screen(0);  // clean: nothing
    EXPECT_EQ(presented.size(), 1u);

    screen_image.fill_rect(10, 20, 30, 40, 0xFFFF0000u, false);
    // The wrong screen number must leave the dirty area alone, because the next call still has to
    // present it. Both 0 and -1 stand for the screen image.
    present_screen(1);  // not the screen image
    EXPECT_EQ(presented.size(), 1u);
    present_screen(-1);
    ASSERT_EQ(presented.size(), 2u);
    EXPECT_EQ(presented[1].left, 10);
    EXPECT_EQ(presented[1].top, 20);
    EXPECT_EQ(presented[1].right, 30);
    EXPECT_EQ(presented[1].bottom, 40);

    screen_image.fill_rect(50, 70, 60, 79, 0xFFFF0000u, false);  // reaches the last row
    present_screen(0);
    ASSERT_EQ(presented.size(), 3u);
    // The bottom edge 79 is the last of 80 rows, and touching it widens the small rectangle to the
    // whole image, 0,0 to 99,79.
    EXPECT_EQ(presented[2].left, 0);
    EXPECT_EQ(presented[2].top, 0);
    EXPECT_EQ(presented[2].right, 99);
    EXPECT_EQ(presented[2].bottom, 79);

    // Presents although the image is clean, because the loss is on the window's side and no
    // drawing marked it.
    refresh_main_window();  // the system lost the picture: all of it again
    ASSERT_EQ(presented.size(), 4u);
    EXPECT_EQ(presented[3].right, 99);
}

TEST(MainWindow, SavesEachPresentedFrameAsAPictureWhenAsked) {
    PLATFORM_HARNESS harness;
    test_support::TEMP_FOLDER frames;
    // Must come before the first present for the numbering to match. Opening the window presents
    // nothing, so the green picture is number 1.
    harness.window().save_presented_frames(frames.path());
    ASSERT_TRUE(harness.open_window(64, 48));
    screen_image.fill_rect(0, 0, 63, 47, 0xFF00FF00u, false);
    present_screen(0);
    screen_image.fill_rect(5, 5, 6, 6, 0xFF0000FFu, false);
    present_screen(0);

    FOLDER folder;
    ASSERT_TRUE(folder.set_absolute_path(frames.path().c_str()));
    IMAGE first, second;
    ASSERT_TRUE(first.load_image_file(folder, "frame_0001.png"));
    ASSERT_TRUE(second.load_image_file(folder, "frame_0002.png"));
    EXPECT_EQ(first.get_width(), 64);
    // The first file still has green where the second drawing put blue, so each picture was
    // written at its own present, not at the end.
    EXPECT_EQ(first.row(5)[5], 0xFF00FF00u);
    EXPECT_EQ(second.row(5)[5], 0xFF0000FFu);
}

struct COUNTED : DEFERRED_DELETABLE {
    // Counted in a static because the object itself is gone when the test looks.
    static inline int32_t deleted = 0;
    ~COUNTED() override { ++deleted; }
};

TEST(Pump, WaitsOnlyWhenNothingReachedTheUser) {
    PLATFORM_HARNESS harness;
    ASSERT_TRUE(harness.open_window(100, 80));
    SCOPED_TRACE("pump");
    auto& window = harness.window();

    present_screen(0);
    // The note of a presented frame lasts for one pump; the next one, with nothing new, waits the
    // default 50.
    pump_messages();  // a frame was presented: no wait
    EXPECT_EQ(window.get_wait_count(), 0);
    pump_messages();  // idle
    EXPECT_EQ(window.get_wait_count(), 1);
    EXPECT_EQ(window.get_last_wait(), 50);

    note_frame_presented();
    pump_messages();
    EXPECT_EQ(window.get_wait_count(), 1);
    note_socket_activity();  // a browser is being served
    pump_messages();
    EXPECT_EQ(window.get_wait_count(), 1);
    // A hidden pointer counts as activity for as long as it stays hidden, so it is shown again
    // before the idle checks go on.
    show_mouse_pointer(false);  // the toolkit hid the pointer
    pump_messages();
    EXPECT_EQ(window.get_wait_count(), 1);
    EXPECT_EQ(pointer_shown, 0);
    show_mouse_pointer(true);

    // A wait time of zero turns waiting off, even for an idle pump.
    pump_wait_time = 0;
    pump_messages();
    pump_messages();
    EXPECT_EQ(window.get_wait_count(), 1);
    pump_wait_time = 20;
    pump_messages();
    EXPECT_EQ(window.get_last_wait(), 20);

    // The browser's input waiting to be played, a step just played, a stop signal: the program has work.
    WEB_INPUT click;
    // One click is played as three steps, one for each pump. The pump that plays the release finds
    // the queue empty afterwards and still does not wait; the fourth one does.
    click.kind = WEB_INPUT_CLICK;
    queue_web_input(click);
    pump_messages();  // the move
    pump_messages();  // the press
    pump_messages();  // the release
    EXPECT_EQ(window.get_wait_count(), 2);
    pump_messages();
    EXPECT_EQ(window.get_wait_count(), 3);
    // The handler has to be in place before the signal is raised, or SIGINT would end the test
    // program.
    install_stop_signals();
    raise(SIGINT);
    pump_messages();
    EXPECT_EQ(window.get_wait_count(), 3);
    remove_stop_signals();

    COUNTED::deleted = 0;
    // The queue owns the object from here on, and the pump's sweep frees it.
    defer_deletion(new COUNTED(), true);
    pump_messages();
    EXPECT_EQ(COUNTED::deleted, 1);
}

TEST(Pump, HandsOverOneScriptedFrameAtATime) {
    PLATFORM_HARNESS harness;
    ASSERT_TRUE(harness.open_window(640, 480));
    // Its existence switches the key queue on; without it the typed text would be lost.
    KEY_QUEUE keys;
    auto& script = harness.window();
    script.click(100, 200);
    script.type_text("ok\r");
    script.type_control('C');
    script.wheel(240);
    // A click ends a frame after the press, so the release opens the second frame and shares it
    // with the text and the wheel. The program thus sees the button held for one whole frame.
    EXPECT_EQ(script.get_pending_frames(), 2);

    harness.pump();
    EXPECT_EQ(input_state.mouse_x, 100);
    EXPECT_EQ(input_state.mouse_y, 200);
    EXPECT_EQ(input_state.mouse_buttons, MOUSE_BUTTON_LEFT);
    EXPECT_TRUE(KEY_QUEUE::is_empty());

    harness.pump();
    EXPECT_EQ(input_state.mouse_buttons, 0u);
    // 240 units are two notches of 120.
    EXPECT_EQ(input_state.wheel_clicks, 2);
    std::string typed;
    while (!KEY_QUEUE::is_empty()) typed += KEY_QUEUE::pop_char();
    // The script's characters pass through the usual translation: Enter arrives as a line feed and
    // Control+C as a plain 'c'.
    EXPECT_EQ(typed, "ok\nc");
    EXPECT_EQ(script.get_pending_frames(), 0);
}

int32_t close_calls = 0;
int32_t close_reason = -1;
bool close_answer = false;

// The answer decides whether the quit flag is set; the test changes it between requests.
bool record_close(int32_t reason) {
    ++close_calls;
    close_reason = reason;
    return close_answer;
}

TEST(Pump, TheCloseRequestGoesToTheHookOnly) {
    PLATFORM_HARNESS harness;
    ASSERT_TRUE(harness.open_window(640, 480));
    harness.window().request_close();
    harness.pump();  // no hook: nothing happens
    EXPECT_EQ(close_quit_flag, 0);
    EXPECT_TRUE(main_window_exists());

    close_request_hook = record_close;
    close_calls = 0;
    close_answer = false;
    harness.window().request_close();
    harness.pump();
    EXPECT_EQ(close_calls, 1);
    EXPECT_EQ(close_reason, 0);
    // A refused request leaves no trace, so the program simply runs on.
    EXPECT_EQ(close_quit_flag, 0);

    close_answer = true;
    harness.window().request_close();
    harness.pump();
    EXPECT_EQ(close_quit_flag, 1);
    EXPECT_TRUE(main_window_exists());  // the window is not destroyed by the request
}

TEST(MainWindow, KeysAreDownOnlyWhileTheWindowHasTheFocus) {
    PLATFORM_HARNESS harness;
    EXPECT_FALSE(is_key_down(VK_SHIFT));
    ASSERT_TRUE(harness.open_window(640, 480));
    harness.window().key_down(VK_SHIFT);
    // Press and release fall into the same frame: afterwards the key is up, but last_key still
    // tells that it was hit.
    harness.window().tap_key('A');
    harness.pump();
    EXPECT_TRUE(is_key_down(VK_SHIFT));
    EXPECT_FALSE(is_key_down('A'));
    EXPECT_EQ(input_state.last_key, 'A');
    close_main_window();
    // Shift was never released, yet without a window no key counts as down.
    EXPECT_FALSE(is_key_down(VK_SHIFT));
}

TEST(MainWindow, ScreenOfPointNumbersTheScreensOfTheVirtualDesktop) {
    struct CASE {
        int32_t x, y;
        int16_t screen;
    } cases[] = {
        {0, 0, 0},
        {-1, 5, 0},
        {5, -1, 0},
        {4095, 4095, 0},
        {4096, 0, 1},
        {0, 4096, 8},
        {4096 * 3, 4096 * 2, 19},
        {4096 * 8, 0, 0},
        {4096 * 9, 4096 * 9, 9},
    };
    // Screens are 4096 wide and high, eight to a row: column 3 in row 2 gives 3 + 2 * 8 = 19.
    // Columns and rows wrap after eight, so 9,9 becomes 1,1 and gives 1 + 8 = 9. A negative
    // coordinate gives screen 0.
    for (const CASE& c : cases) EXPECT_EQ(screen_of_point(c.x, c.y), c.screen) << c.x << "," << c.y;
}

TEST(Cursor, ChangesHideThePointerAndTheReleasePutsTheOldCursorBack) {
    PLATFORM_HARNESS harness;
    auto& window = harness.window();
    EXPECT_FALSE(set_mouse_cursor(1));  // no window yet
    // Putting the old cursor back succeeds even without a window, so a clean-up may call it at any
    // time.
    EXPECT_TRUE(set_mouse_cursor(-1));
    ASSERT_TRUE(harness.open_window(640, 480));

    // Numbers outside the known cursors, above or below, are refused and change nothing.
    EXPECT_FALSE(set_mouse_cursor(7));
    EXPECT_FALSE(set_mouse_cursor(-2));
    EXPECT_TRUE(set_mouse_cursor(5, true));  // loaded only
    EXPECT_EQ(window.get_cursor(), -1);
    EXPECT_EQ(window.get_pointer_changes(), 0);

    // The change handles the window's events, without waiting and without handing over the browser's next
    // step: a cursor changes inside a frame, which must see that step only after it.
    const int32_t waits = window.get_wait_count();
    WEB_INPUT click;
    click.kind = WEB_INPUT_CLICK;
    queue_web_input(click);
    EXPECT_TRUE(set_mouse_cursor(5));
    EXPECT_EQ(window.get_cursor(), 5);
    EXPECT_EQ(window.get_pointer_changes(), 2);  // hidden, then shown
    EXPECT_TRUE(window.is_pointer_visible());
    EXPECT_EQ(window.get_wait_count(), waits);
    EXPECT_TRUE(web_input_waiting());
    // Plays the click's remaining steps, so that none is left for a later test.
    while (deliver_web_input()) {
    }

    pointer_shown = 0;  // the toolkit hides the pointer itself
    EXPECT_TRUE(set_mouse_cursor(6));
    // With the pointer already hidden, the change skips hiding and showing; showing it here would
    // undo the toolkit's choice.
    EXPECT_EQ(window.get_pointer_changes(), 2);
    pointer_shown = 1;

    EXPECT_TRUE(set_mouse_cursor(-1));
    EXPECT_EQ(window.get_cursor(), -1);  // the cursor from before the program's first change
    // Two more than before: putting the old cursor back also hides and shows the pointer.
    EXPECT_EQ(window.get_pointer_changes(), 4);
}

}  // namespace
