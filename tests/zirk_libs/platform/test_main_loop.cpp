// Tests of the main loop's order and stops, and of the end of a run's cursors and temporary folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "harness.h"
#include "zirk/folder.h"
#include "zirk/main_loop.h"
#include "zirk/main_window.h"
#include "zirk/window_cursor.h"

namespace {

using test_support::PLATFORM_HARNESS;

// What the loop did, one letter per call: W web mode asked, Q quit flag
// asked, F frame step, then the pump shows as the scripted frames consumed.
std::string trace;
int32_t frames_until_quit = -1;
int32_t frames_until_end = -1;
bool web_mode = false;

bool ask_web_mode() {
    trace += 'W';
    return web_mode;
}

bool ask_quit() {
    trace += 'Q';
    return frames_until_quit == 0;
}

int32_t frame_step() {
    trace += 'F';
    if (frames_until_quit > 0) --frames_until_quit;
    if (frames_until_end > 0 && --frames_until_end == 0) return -1;
    return 0;
}

MAIN_LOOP_HOOKS hooks() {
    MAIN_LOOP_HOOKS result;
    result.web_server_mode = ask_web_mode;
    result.quit_requested = ask_quit;
    result.frame_step = frame_step;
    return result;
}

void reset_trace(int32_t until_quit, int32_t until_end) {
    trace.clear();
    frames_until_quit = until_quit;
    frames_until_end = until_end;
}

TEST(MainLoop, StopsOnTheQuitFlagBeforeTheNextFrame) {
    PLATFORM_HARNESS harness;
    ASSERT_TRUE(harness.open_window(320, 200));
    reset_trace(2, -1);
    EXPECT_EQ(run_main_loop(hooks()), MAIN_LOOP_QUIT_FLAG);
    EXPECT_EQ(trace, "WQFWQFWQ");
}

TEST(MainLoop, StopsWhenTheFrameStepAnswersMinusOne) {
    PLATFORM_HARNESS harness;
    ASSERT_TRUE(harness.open_window(320, 200));
    reset_trace(-1, 3);
    EXPECT_EQ(run_main_loop(hooks()), MAIN_LOOP_FRAME_STEP);
    EXPECT_EQ(trace, "WQFWQFWQF");
}

bool agree_to_close(int32_t) { return true; }

TEST(MainLoop, PumpsBetweenFramesAndStopsAfterAnAcceptedCloseRequest) {
    PLATFORM_HARNESS harness;
    ASSERT_TRUE(harness.open_window(320, 200));
    close_request_hook = agree_to_close;
    // Frame 1 moves the mouse; frame 2 asks to close.
    harness.window().move(5, 6);
    harness.window().end_frame();
    harness.window().request_close();
    current_cursor_type = 0;  // no cursor change (and its pump) before the loop
    reset_trace(-1, -1);
    EXPECT_EQ(run_main_loop(hooks()), MAIN_LOOP_CLOSE_REQUEST);
    EXPECT_EQ(trace, "WQFWQFWQF");  // the close request stops the loop after the frame that follows it
    EXPECT_EQ(input_state.mouse_x, 5);
    EXPECT_EQ(harness.window().get_pending_frames(), 0);
}

TEST(MainLoop, BeginsWithTheArrowCursorAndTheEndReleasesIt) {
    PLATFORM_HARNESS harness;
    ASSERT_TRUE(harness.open_window(320, 200));
    reset_trace(0, -1);
    run_main_loop(hooks());
    EXPECT_EQ(current_cursor_type, 0);
    EXPECT_EQ(harness.window().get_cursor(), 0);

    release_mouse_cursors();
    EXPECT_EQ(current_cursor_type, 255);
    EXPECT_EQ(harness.window().get_cursor(), -1);

    // With the arrow already current the loop leaves the cursor alone.
    current_cursor_type = 0;
    reset_trace(0, -1);
    run_main_loop(hooks());
    EXPECT_EQ(harness.window().get_cursor(), -1);
}

TEST(MainLoop, TheEndOfARunRemovesItsTemporaryFolder) {
    PLATFORM_HARNESS harness;
    FOLDER temp;
    ASSERT_TRUE(temp.set_path("$TEMP", true));
    ASSERT_TRUE(temp.enter_folder("inner", true));
    const std::string root = get_run_temp_root();
    ASSERT_FALSE(root.empty());
    ASSERT_TRUE(std::filesystem::is_directory(root + "/temp/inner"));
    const std::string keep = root + "/keep.cfg";
    ASSERT_TRUE(test_support::write_file(keep, "x"));

    remove_run_temp_folder();
    EXPECT_FALSE(std::filesystem::exists(root + "/temp"));
    EXPECT_TRUE(std::filesystem::exists(keep));  // a root with other files stays

    std::filesystem::remove(keep);
    ASSERT_TRUE(temp.set_path("$TEMP", true));
    remove_run_temp_folder();
    EXPECT_FALSE(std::filesystem::exists(root));
}

}  // namespace
