// Tests of the application entry: single instance, its window, the close request, web pages, test picture.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "framework/app_entry.h"
#include "framework/single_instance.h"
#include "framework/web_pages.h"
#include "harness.h"
#include "wm_frame_step.h"
#include "zirk/command_line.h"
#include "zirk/folder.h"
#include "zirk/image.h"
#include "zirk/input_state.h"
#include "zirk/main_window.h"
#include "zirk/web_front_end.h"

namespace {

using test_support::PLATFORM_HARNESS;

class AppEntryTest : public testing::Test {
protected:
    void SetUp() override { wm_reset_frame_step(); }
    void TearDown() override {
        application_shutdown();
        release_single_instance_lock();
        web_server_mode = 0;
        wm_reset_frame_step();
    }

    int run_entry(std::initializer_list<const char*> words) {
        arguments_.assign({"fenwold"});
        arguments_.insert(arguments_.end(), words.begin(), words.end());
        pointers_.clear();
        for (std::string& word : arguments_) pointers_.push_back(word.data());
        pointers_.push_back(nullptr);
        return application_entry(static_cast<int>(pointers_.size()) - 1, pointers_.data());
    }

    // The lock file in the user's settings folder, which the harness put under its own home.
    static std::string lock_path() {
        FOLDER settings;
        EXPECT_TRUE(settings.set_path("$USERPREFS", false, nullptr, true));
        return settings.get_os_path("instance.lock");
    }

    PLATFORM_HARNESS harness;
    std::vector<std::string> arguments_;
    std::vector<char*> pointers_;
};

TEST_F(AppEntryTest, OpensTheMainWindowAndLeavesTheLoopToTheProgramEntry) {
    EXPECT_EQ(run_entry({}), 0);
    ASSERT_TRUE(main_window_exists());
    const test_support::SHOWN_WINDOW& shown = harness.window().get_shown();
    EXPECT_EQ(shown.title, "Fenwold Baseball 11");
    EXPECT_EQ(shown.width, 1024);
    EXPECT_EQ(shown.height, 768);
    EXPECT_TRUE(shown.framed);
    EXPECT_EQ(pump_wait_time, 20);
    EXPECT_EQ(web_server_mode, 0);
    EXPECT_FALSE(web_front_end_is_running());
    EXPECT_EQ(lock_path().rfind(harness.home().path(), 0), 0u);
    EXPECT_TRUE(std::filesystem::exists(lock_path()));

    // The close button records a quit request; the window manager ends the loop.
    EXPECT_EQ(wm_run_frame(), 0);
    harness.window().request_close();
    harness.pump();
    EXPECT_EQ(close_quit_flag, 0);
    EXPECT_EQ(wm_run_frame(), -1);
}

TEST_F(AppEntryTest, AScreenTooSmallEndsTheStart) {
    EXPECT_EXIT(
        {
            harness.window().set_work_area(1024, 600);
            run_entry({});
        },
        testing::ExitedWithCode(3), "Unable to open graphics");
}

TEST_F(AppEntryTest, ASecondCopyEndsWithItsMessage) {
    // Another process holds the lock: here, another open of the lock file.
    const int other = ::open(lock_path().c_str(), O_RDWR | O_CREAT, 0644);
    ASSERT_GE(other, 0);
    ASSERT_EQ(::flock(other, LOCK_EX | LOCK_NB), 0);
    EXPECT_EQ(take_single_instance_lock(), SINGLE_INSTANCE_RUNNING);
    EXPECT_EXIT(run_entry({}), testing::ExitedWithCode(3), "Fenwold Baseball is already running\\.\\.\\.");
    EXPECT_FALSE(main_window_exists());

    ::close(other);  // the other copy ended
    EXPECT_EQ(take_single_instance_lock(), SINGLE_INSTANCE_TAKEN);
    EXPECT_EQ(take_single_instance_lock(), SINGLE_INSTANCE_TAKEN);  // held already
    release_single_instance_lock();
}

TEST_F(AppEntryTest, TheFrameStepDrawsTheTestPictureAndMarksLeftClicks) {
    ASSERT_EQ(run_entry({}), 0);
    EXPECT_EQ(wm_run_frame(), 0);
    ASSERT_FALSE(harness.window().get_presented().empty());
    for (int32_t band = 0; band < 8; ++band) {
        EXPECT_EQ(screen_image.row(10)[band * 128 + 64], WM_TEST_PICTURE_BANDS[band]) << band;
    }
    EXPECT_EQ(screen_image.row(384)[512], WM_TEST_PICTURE_BOX);
    EXPECT_EQ(screen_image.row(767)[1023], WM_TEST_PICTURE_BANDS[7]);

    harness.window().click(100, 200);
    harness.pump();
    wm_run_frame();
    EXPECT_EQ(screen_image.row(200)[100], WM_TEST_PICTURE_MARK);
    EXPECT_EQ(screen_image.row(200)[110], WM_TEST_PICTURE_BANDS[0]);
}

TEST_F(AppEntryTest, TheIndexPagePlaysAClickAcrossTwoFrames) {
    ASSERT_EQ(run_entry({}), 0);
    wm_run_frame();
    const size_t presented = harness.window().get_presented().size();
    std::vector<char> content(WEB_CONTENT_BUFFER_SIZE);
    int32_t length = 0;

    ASSERT_TRUE(web_index_page(nullptr, nullptr, 0, content.data(), WEB_CONTENT_BUFFER_SIZE, length));
    const std::string page(content.data(), static_cast<size_t>(length));
    EXPECT_NE(page.find("<TITLE>Fenwold Baseball</TITLE>"), std::string::npos);
    EXPECT_NE(page.find("BGCOLOR=#000000"), std::string::npos);
    EXPECT_NE(page.find("<A HREF=\"/index.html\"><CENTER><IMG SRC=\"/screen.jpg\" ISMap></A>"),
              std::string::npos);
    EXPECT_EQ(harness.window().get_presented().size(), presented);  // no click without a query

    set_web_click_function(play_web_click);
    const char* names[] = {"100,200"};
    const char* values[] = {nullptr};
    ASSERT_TRUE(web_index_page(names, values, 1, content.data(), WEB_CONTENT_BUFFER_SIZE, length));
    EXPECT_EQ(std::string(content.data(), static_cast<size_t>(length)), page);
    EXPECT_EQ(input_state.mouse_x, 100);
    EXPECT_EQ(input_state.mouse_y, 200);
    EXPECT_EQ(input_state.mouse_buttons, 0u);
    EXPECT_EQ(input_state.left_down_time, test_support::TEST_CLOCK::START_TIME);
    EXPECT_EQ(input_state.left_up_time, test_support::TEST_CLOCK::START_TIME);
    EXPECT_EQ(screen_image.row(200)[100], WM_TEST_PICTURE_MARK);  // the press reached a frame
    EXPECT_EQ(harness.window().get_presented().size(), presented + 1);

    const char* not_a_click[] = {"page=2"};
    ASSERT_TRUE(web_index_page(not_a_click, values, 1, content.data(), WEB_CONTENT_BUFFER_SIZE, length));
    EXPECT_FALSE(web_index_page(nullptr, nullptr, 0, content.data(), 100, length));  // does not fit
    set_web_click_function(nullptr);
}

TEST_F(AppEntryTest, TheScreenPictureIsAJpegOfTheScreen) {
    ASSERT_EQ(run_entry({}), 0);
    wm_run_frame();
    std::vector<char> content(WEB_CONTENT_BUFFER_SIZE);
    int32_t length = 0;
    ASSERT_TRUE(web_screen_page(nullptr, nullptr, 0, content.data(), WEB_CONTENT_BUFFER_SIZE, length));
    EXPECT_GT(length, 0);
    EXPECT_LT(length, WEB_CONTENT_BUFFER_SIZE);
    IMAGE picture;
    ASSERT_TRUE(picture.read_jpeg_memory(reinterpret_cast<const uint8_t*>(content.data()), length));
    EXPECT_EQ(picture.get_width(), 1024);
    EXPECT_EQ(picture.get_height(), 768);
    const uint32_t red = picture.row(10)[5 * 128 + 64];
    EXPECT_GT((red >> 16) & 0xFF, 200u);
    EXPECT_LT((red >> 8) & 0xFF, 60u);

    EXPECT_FALSE(web_screen_page(nullptr, nullptr, 0, content.data(), 100, length));
}

}  // namespace
