// Tests of starting programs without a shell and of showing pages in the user's browser.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <thread>

#include "mytools/app_framework_services.h"
#include "mytools/program_launch.h"
#include "test_support.h"
#include "zirk/folder.h"

namespace {

namespace fs = std::filesystem;
using test_support::TEMP_FOLDER;
using test_support::read_file;
using test_support::write_file;

class ProgramLaunch : public ::testing::Test {
protected:
    void SetUp() override { setenv("FENWOLD_HOME", home_.path().c_str(), 1); }
    void TearDown() override { app_framework_settings() = APP_FRAMEWORK_SETTINGS(); }

    TEMP_FOLDER home_;
    TEMP_FOLDER root_;
};

TEST_F(ProgramLaunch, RunsAndWaitsOrReportsWhyNot) {
    EXPECT_EQ(run_program_and_wait("true", {}), 0);
    // The exit status is not the caller's concern: the program ran.
    EXPECT_EQ(run_program_and_wait("false", {}), 0);
    EXPECT_EQ(run_program_and_wait("", {}), 1);
    EXPECT_EQ(run_program_and_wait(nullptr, {}), 1);
    // A program that cannot be started is a failure, never success.
    EXPECT_EQ(run_program_and_wait("/nonexistent/compressor", {}), PROGRAM_NOT_STARTED);
    EXPECT_EQ(run_program_and_wait("no-such-program-anywhere", {"x"}), PROGRAM_NOT_STARTED);
    EXPECT_FALSE(start_program("/nonexistent/browser", {}));
}

TEST_F(ProgramLaunch, ArgumentsReachTheProgramWordForWord) {
    // Shell characters, blanks and quotes are plain characters of the name;
    // the internal "\xE9" arrives as UTF-8.
    const std::string odd = "a b; echo \"x\" $(id) `id` > y * caf\xE9";
    const std::string path = root_.path() + "/" + odd;
    ASSERT_EQ(run_program_and_wait("touch", {path}), 0);
    EXPECT_TRUE(fs::exists(root_.path() + "/a b; echo \"x\" $(id) `id` > y * caf\xC3\xA9"));
    int entries = 0;
    for (const auto& entry : fs::directory_iterator(root_.path())) {
        (void)entry;
        ++entries;
    }
    EXPECT_EQ(entries, 1);
}

TEST_F(ProgramLaunch, SplitsSettingArgumentsAtBlanksKeepingQuotedParts) {
    const struct {
        const char* text;
        PROGRAM_ARGUMENTS expected;
    } cases[] = {
        {nullptr, {}},
        {"", {}},
        {"  \t ", {}},
        {"-new-tab", {"-new-tab"}},
        {" --a  --b\t-c ", {"--a", "--b", "-c"}},
        {"--profile \"My Profile\" -x", {"--profile", "My Profile", "-x"}},
        {"\"\"", {""}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text ? c.text : "(null)");
        EXPECT_EQ(split_program_arguments(c.text), c.expected);
    }
}

// The file's content once a program started without waiting has written
// it (waiting up to a generous bound).
std::string wait_for_content(const std::string& path, const std::string& expected) {
    for (int i = 0; i < 1000 && read_file(path) != expected; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return read_file(path);
}

TEST_F(ProgramLaunch, BrowserSettingStartsThatProgramWithItsArgumentsAndThePath) {
    // The "browser" copies the file its setting names to the page's path.
    write_file(root_.file("page source.html"), "<html>");
    APP_FRAMEWORK_SETTINGS& settings = app_framework_settings();
    std::strcpy(settings.my_browser_exe, "cp");
    std::snprintf(settings.my_browser_cmd, sizeof settings.my_browser_cmd, "\"%s\"",
                  root_.file("page source.html").c_str());
    EXPECT_TRUE(open_in_browser(ZIRK_STRING(root_.file("shown page.html").c_str())));
    EXPECT_EQ(wait_for_content(root_.file("shown page.html"), "<html>"), "<html>");

    EXPECT_FALSE(open_in_browser(ZIRK_STRING("")));
    std::strcpy(settings.my_browser_exe, "/nonexistent/browser");
    EXPECT_FALSE(open_in_browser(ZIRK_STRING("https://example.org/")));
}

TEST_F(ProgramLaunch, DesktopIsAskedOnlyWhileTheMainWindowExists) {
    // No main window in the tests: neither the folder nor a page is opened.
    FOLDER folder;
    ASSERT_TRUE(folder.set_absolute_path(root_.path().c_str()));
    EXPECT_FALSE(open_folder_with_shell(folder));
    EXPECT_FALSE(open_in_browser(ZIRK_STRING("https://example.org/")));
    EXPECT_FALSE(open_with_shell(root_.file("card.png").c_str()));
    EXPECT_FALSE(open_with_shell(folder, "card.png"));
    // A file goes to the program the desktop associates with it, never to the browser setting.
    write_file(root_.file("trace.txt"), "log");
    APP_FRAMEWORK_SETTINGS& settings = app_framework_settings();
    std::strcpy(settings.my_browser_exe, "cp");
    EXPECT_FALSE(open_with_shell(folder, "trace.txt"));
    EXPECT_FALSE(open_with_shell(folder, "missing.txt"));
    settings.my_browser_exe[0] = '\0';
}

}  // namespace
