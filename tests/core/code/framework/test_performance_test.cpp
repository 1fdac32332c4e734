// The program menu's performance test: eleven timed lines in the log and the closing message, with and
// without a loaded game.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "database/database.h"
#include "framework/dialog_base.h"
#include "framework/global_commands.h"
#include "framework/page_base.h"
#include "framework/page_links.h"
#include "framework/screen_frame.h"
#include "model/world/world.h"
#include "mytools/ui_services.h"
#include "mytools/log_file.h"
#include "recording_ui.h"
#include "test_support.h"
#include "ui_test_fixture.h"
#include "wm_dialog.h"
#include "wm_script.h"
#include "zirk/folder.h"
#include "zirk/game_random.h"

namespace {

using ui_test::UI_TEST;

// Each test runs with no game unless it sets one itself, and the global database pointer is put
// back afterwards. The recorder of message boxes is installed last, so that boxes shown while the
// pages are built are not counted with those of the run.
class PerformanceTestRun : public UI_TEST {
protected:
    void SetUp() override {
        UI_TEST::SetUp();
        saved_database_ = gs_game_database;
        gs_game_database = nullptr;
        page_requests() = PAGE_REQUESTS{};
        create_starting_pages();
        frame(2);
        install_ui_services(&ui_);
    }
    void TearDown() override {
        // The recorder is a member of the fixture, so it must be uninstalled before the fixture is
        // destroyed.
        install_ui_services(nullptr);
        wm_close_all_dialogs();
        gs_game_database = saved_database_;
        startup_log_text() = ZIRK_STRING();
        UI_TEST::TearDown();
    }

    // The text after "Performance Test: " of each line the run wrote.
    std::vector<std::string> run() {
        // Lines logged while the pages were built must not be counted with the run's own.
        startup_log_text() = "";
        WM_SCRIPT sender("", 0, 0, 9, 9, 255, -1, -1, 0xFFFFFFFFu, 0, true, 0);
        // An EXPECT and not an ASSERT, because an ASSERT returns without a value and cannot stand
        // in a function that returns the lines.
        EXPECT_EQ(dispatch_frame_command(&sender, 69, 0), 0);
        frame();
        std::vector<std::string> lines;
        // An empty log text may have a null pointer, from which no string can be made.
        std::istringstream log(startup_log_text().c_str() != nullptr ? startup_log_text().c_str() : "");
        const std::string source = "Performance Test: ";
        for (std::string line; std::getline(log, line);) {
            const size_t at = line.find(source);
            if (at != std::string::npos) lines.push_back(line.substr(at + source.size()));
        }
        return lines;
    }

    // The run ends with a modal box, answered before the command returns.
    void expect_closing_box() const {
        // Stops here if there is no box, since the next lines read the first one.
        ASSERT_EQ(ui_.boxes.size(), 1u);
        EXPECT_EQ(ui_.boxes[0].title, "Performance test");
        EXPECT_EQ(ui_.boxes[0].text, "Performance test complete!");
        EXPECT_EQ(ui_.boxes[0].buttons, MSGBOX_OK);
    }

    DATABASE* saved_database_ = nullptr;
    test_support::RECORDING_UI ui_;
};

// The size is compared first: the subtraction is unsigned and would wrap for a text shorter than
// the ending.
bool ends_with(const std::string& text, const std::string& end) {
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

TEST_F(PerformanceTestRun, ElevenTimedLinesWithAGameOfNoPlayers) {
    test_support::TEMP_FOLDER saved;
    FOLDER games;
    ASSERT_TRUE(games.set_absolute_path(saved.path().c_str()));
    define_folder_macro("$SAVEDGAMES", games);
    define_folder_macro("$MYCUSTDATA", games);
    define_folder_macro("$MYAPPDATA", games);
    DATABASE database("performance");
    ASSERT_TRUE(database.create_league_folders());
    // A world without players, marked as loaded, is enough for the lines that need a game to be
    // timed instead of skipped.
    database.world = new WORLD;
    database.loaded = 1;
    gs_game_database = &database;

    const std::vector<std::string> lines = run();
    ASSERT_EQ(lines.size(), 11u);
    for (size_t i = 0; i < lines.size(); ++i) {
        SCOPED_TRACE(lines[i]);
        // Searching backwards from position 0 can only match at the start, so this tests the
        // prefix: "#1 - " for the first line, "#11 - " for the last.
        EXPECT_EQ(lines[i].rfind("#" + std::to_string(i + 1) + " - ", 0), 0u);
        EXPECT_TRUE(ends_with(lines[i], " msec."));
    }
    expect_closing_box();
    // The database is local to the test, so the global pointer must let go of it before it is
    // destroyed.
    gs_game_database = nullptr;
}

// The random workloads draw from the program's own generator (0..32767): without a game, 10,000,000 draws of
// the first, 100,000 each for the integers and the strings and 1,000,000 of the eighth.
TEST_F(PerformanceTestRun, TheWorkloadsDrawFromTheProgramsGenerator) {
    // Installed only after SetUp has built the pages, so their building cannot draw from it.
    GAME_RANDOM source(77);
    install_random_source(&source);
    run();
    install_random_source(nullptr);
    GAME_RANDOM expected(77);
    // A second generator with the same seed is moved on by 11,200,000 draws. Equal states then
    // mean equal counts: one draw more or less in a workload would show.
    for (int32_t i = 0; i < 10000000 + 100000 + 100000 + 1000000; ++i) expected.next();
    EXPECT_EQ(source.get_state(), expected.get_state());
}

TEST_F(PerformanceTestRun, WithoutAGameItsFilesAndPlayersAreSkipped) {
    const std::vector<std::string> lines = run();
    ASSERT_EQ(lines.size(), 11u);
    for (size_t i = 0; i < lines.size(); ++i) {
        SCOPED_TRACE(lines[i]);
        EXPECT_EQ(lines[i].rfind("#" + std::to_string(i + 1) + " - ", 0), 0u);
        const bool skipped = i + 1 == 6 || i + 1 >= 9;
        EXPECT_EQ(ends_with(lines[i], " msec."), !skipped);
        EXPECT_EQ(lines[i].find("skipped") != std::string::npos, skipped);
    }
    expect_closing_box();
}

}  // namespace
