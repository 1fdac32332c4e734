// Tests of the application entry: single instance, its window, the close request, web pages, the stand-in page.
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
#include "framework/stand_in_page.h"
#include "wm_system.h"
#include "zirk/debug_stream.h"
#include "zirk/command_line.h"
#include "zirk/data_file.h"
#include "zirk/folder.h"
#include "zirk/image.h"
#include "zirk/input_state.h"
#include "zirk/main_window.h"
#include "zirk/web_front_end.h"

namespace {

using test_support::PLATFORM_HARNESS;

class AppEntryTest : public testing::Test {
protected:
    void SetUp() override { reset_stand_in_quit(); }
    void TearDown() override {
        application_shutdown();
        release_single_instance_lock();
        web_server_mode = 0;
        reset_stand_in_quit();
        set_data_file_pool_size(0);  // as the program entry does at its end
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
    EXPECT_EQ(wm_run_frame(), 10);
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

// The centre of the stand-in button and a point of the status label clear of its text.
constexpr int32_t BUTTON_X = (STAND_IN_BUTTON_LEFT + STAND_IN_BUTTON_RIGHT) / 2;
constexpr int32_t BUTTON_Y = (STAND_IN_BUTTON_TOP + STAND_IN_BUTTON_BOTTOM) / 2;
constexpr int32_t STATUS_X = STAND_IN_STATUS_LEFT + 6;
constexpr int32_t STATUS_Y = STAND_IN_STATUS_TOP + 6;

TEST_F(AppEntryTest, TheStandInPageShowsAndItsButtonCountsClicks) {
    ASSERT_EQ(run_entry({}), 0);
    EXPECT_EQ(wm_run_frame(), 10);  // the page registered at the start is switched to
    ASSERT_FALSE(harness.window().get_presented().empty());
    EXPECT_EQ(screen_image.row(5)[5], STAND_IN_BACKGROUND);
    EXPECT_EQ(screen_image.row(STATUS_Y)[STATUS_X], STAND_IN_STATUS_IDLE);

    // An idle frame presents nothing.
    const size_t presented = harness.window().get_presented().size();
    EXPECT_EQ(wm_run_frame(), 0);
    EXPECT_EQ(harness.window().get_presented().size(), presented);

    harness.window().click(BUTTON_X, BUTTON_Y);
    harness.pump();
    EXPECT_EQ(wm_run_frame(), 0);  // the press: the button reports clicks only
    harness.pump();
    EXPECT_EQ(wm_run_frame(), 1);  // the click: input consumed
    EXPECT_EQ(stand_in_page_clicks(), 1);
    EXPECT_EQ(screen_image.row(STATUS_Y)[STATUS_X], STAND_IN_STATUS_CLICKED);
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
    EXPECT_EQ(harness.window().get_presented().size(), presented);  // nothing under the click changed

    const std::string button = std::to_string(BUTTON_X) + "," + std::to_string(BUTTON_Y);
    const char* on_button[] = {button.c_str()};
    ASSERT_TRUE(web_index_page(on_button, values, 1, content.data(), WEB_CONTENT_BUFFER_SIZE, length));
    EXPECT_EQ(stand_in_page_clicks(), 1);
    EXPECT_EQ(screen_image.row(STATUS_Y)[STATUS_X], STAND_IN_STATUS_CLICKED);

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
    const uint32_t background = picture.row(10)[10];
    EXPECT_NEAR(static_cast<int>((background >> 16) & 0xFF), static_cast<int>((STAND_IN_BACKGROUND >> 16) & 0xFF), 8);
    EXPECT_NEAR(static_cast<int>((background >> 8) & 0xFF), static_cast<int>((STAND_IN_BACKGROUND >> 8) & 0xFF), 8);

    EXPECT_FALSE(web_screen_page(nullptr, nullptr, 0, content.data(), 100, length));
}

}  // namespace
