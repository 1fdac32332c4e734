// Tests of the trace log, the storyline trace, the start-up text and the two error channels.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <regex>
#include <string>
#include <vector>

#include "mytools/error_reports.h"
#include "mytools/log_file.h"
#include "recorded_boxes.h"
#include "test_support.h"
#include "zirk/calendar_date.h"
#include "zirk/engine_messages.h"

namespace {

namespace fs = std::filesystem;

using test_support::boxes;
using test_support::record_box;

// Every test runs with the user folders in one scratch home and its own
// fresh log streams; boxes are recorded instead of shown.
class LogFile : public ::testing::Test {
protected:
    // The variable is set before a test opens a stream, so the log files land in the scratch home.
    // The folder is shared by the whole suite, which is why SetUp has to clear old files.
    static void SetUpTestSuite() {
        home_ = new test_support::TEMP_FOLDER();
        setenv("FENWOLD_HOME", home_->path().c_str(), 1);
    }
    // The variable goes before the folder does, so that it does not name a deleted path.
    static void TearDownTestSuite() {
        unsetenv("FENWOLD_HOME");
        delete home_;
        home_ = nullptr;
    }

    // Files of earlier tests survive in the shared home. Removing them lets an empty result of
    // find_file prove that the current test created no file.
    void SetUp() override {
        boxes.clear();
        set_message_box_handler(record_box);
        for (const char* name : {"fenwold_trace.txt", "storyline_trace.txt"}) {
            std::string path = find_file(name);
            if (!path.empty()) fs::remove(path);
        }
    }
    // Streams, modes, the start-up text and the box handler are global state, so each is put back
    // here. Freeing the start-up text matters in particular: while it is allocated, forced lines
    // are collected in it, and they would show up in a later test.
    void TearDown() override {
        close_log_streams();
        set_trace_mode(false);
        set_storyline_trace_mode(false);
        startup_log_text().free_text();
        set_message_box_handler(nullptr);
    }

    // The modes are set before the streams are opened, since they decide which file is written:
    // with trace off, fenwold_trace.txt does not appear at all.
    void open_streams(bool trace, bool storyline_trace) {
        set_trace_mode(trace);
        set_storyline_trace_mode(storyline_trace);
        open_log_streams();
    }

    // Where the stream put its file under the scratch home; "" when nowhere.
    static std::string find_file(const std::string& name) {
        // The search is recursive, so the tests do not depend on the subfolder the log code
        // chooses. The first match wins.
        for (const auto& entry : fs::recursive_directory_iterator(home_->path())) {
            if (entry.path().filename() == name) return entry.path().string();
        }
        return "";
    }
    static std::string log_text() { return read_log("fenwold_trace.txt"); }
    // The file's text with its line ends as "\n" (text files end lines with CR LF).
    static std::string read_log(const std::string& name) {
        std::string path = find_file(name);
        // A missing file and an empty one both read as "". Tests that need to know that no file
        // exists ask find_file instead.
        std::string text = path.empty() ? "" : test_support::read_file(path);
        std::erase(text, '\r');
        return text;
    }

    // Static because the suite-level functions and find_file, which have no test object, use it.
    static test_support::TEMP_FOLDER* home_;
};

test_support::TEMP_FOLDER* LogFile::home_ = nullptr;

// Pattern for the date, time and trailing space in front of a trace line, such as "2010/03/05
// 12:30:00 ". The clock differs from run to run, so the tests check the shape and not the value.
const std::string stamp = "\\d{4}/\\d{2}/\\d{2} \\d{2}:\\d{2}:\\d{2} ";

// With the stream open, the forced flag makes no difference: both lines are written.
TEST_F(LogFile, TraceModeWritesStampedLinesAndANewRunStartsAFreshFile) {
    open_streams(true, false);
    add_to_log_file("DATABASE::save_database", "saving world", false);
    add_to_log_file("PLAYER::retire", "done", true);
    EXPECT_TRUE(std::regex_match(log_text(), std::regex(stamp + "DATABASE::save_database: saving world\n" +
                                                        stamp + "PLAYER::retire: done\n")))
        << log_text();

    close_log_streams();
    open_streams(true, false);
    add_to_log_file("NEXT_RUN", "first", false);
    // regex_match has to cover the whole text, so a line left over from the first run would make
    // this fail. That is how truncation on reopening is checked.
    EXPECT_TRUE(std::regex_match(log_text(), std::regex(stamp + "NEXT_RUN: first\n"))) << log_text();
    EXPECT_TRUE(boxes.empty());
}

// Forcing a line does not override the mode, and silent_error_msg follows the same rule. The check
// is for a missing file, not merely an empty one.
TEST_F(LogFile, TraceModeOffWritesNothingForcedOrNot) {
    open_streams(false, false);
    add_to_log_file("A", "not forced", false);
    add_to_log_file("B", "forced", true);
    silent_error_msg("quiet", "data");
    EXPECT_EQ(find_file("fenwold_trace.txt"), "");
}

// Follows three states of a forced line: dropped while there is no stream and no start-up text,
// collected once that text is allocated, and written to the file once the stream is open. A line
// that is not forced is skipped in the collecting state.
TEST_F(LogFile, StartupTextCollectsForcedLinesUntilTheStreamExists) {
    close_log_streams();
    set_trace_mode(false);
    add_to_log_file("IGNORED", "no buffer yet", true);
    // Assigning an empty text allocates the buffer, and that is what turns collecting on. The
    // "IGNORED" line came earlier and is therefore missing from the text checked below.
    startup_log_text().assign("");
    add_to_log_file("APP::start", "early", true);
    add_to_log_file("APP::start", "not forced", false);
    EXPECT_TRUE(std::regex_match(startup_log_text().c_str(), std::regex(stamp + "APP::start: early\n")))
        << startup_log_text().c_str();

    // Opening the stream hands the collected lines to the file ahead of new ones and frees the
    // buffer, so "early" is neither lost nor written twice.
    open_streams(true, false);
    EXPECT_FALSE(startup_log_text().is_allocated());
    add_to_log_file("APP::start", "stream open", false);
    EXPECT_TRUE(std::regex_match(
        log_text(), std::regex(stamp + "APP::start: early\n" + stamp + "APP::start: stream open\n")))
        << log_text();
}

// A null name and a null message are refused alike, with one box per call and no partial line. For
// sl_trace the null message source is what counts, since a null date is accepted.
TEST_F(LogFile, MissingParametersShowBoxesAndWriteNothing) {
    open_streams(true, true);
    add_to_log_file("NAME", nullptr, true);
    add_to_log_file(nullptr, "message", true);
    sl_trace(nullptr, nullptr, "message");
    EXPECT_EQ(boxes, (std::vector<std::string>{"Error|add_to_log_file - missing parameter!",
                                               "Error|add_to_log_file - missing parameter!",
                                               "Error|sl_trace - missing parameter!"}));
    EXPECT_EQ(log_text(), "");
    EXPECT_EQ(read_log("storyline_trace.txt"), "");
}

// The arguments of set_date are month, year, day, so (3, 2010, 5) is written as 2010/03/05. A null
// date and an unset one both leave out the date together with its space. Storyline lines carry no
// clock stamp, so they can be compared exactly.
TEST_F(LogFile, StorylineTraceCarriesTheGameDate) {
    open_streams(false, true);
    CALENDAR_DATE game_date;
    game_date.set_date(3, 2010, 5);
    sl_trace(&game_date, "STORY::start", "begins");
    sl_trace(nullptr, "STORY::check", "no date");
    CALENDAR_DATE unset;
    sl_trace(&unset, "STORY::check", "unset date");
    EXPECT_EQ(read_log("storyline_trace.txt"),
              "2010/03/05 STORY::start - begins\nSTORY::check - no date\n"
              "STORY::check - unset date\n");
    EXPECT_EQ(find_file("fenwold_trace.txt"), "");

    // Reopening with the storyline trace off must neither append to its file nor empty it, so the
    // text of the first run is expected again.
    close_log_streams();
    open_streams(true, false);
    sl_trace(&game_date, "STORY::start", "switched off");
    EXPECT_EQ(read_log("storyline_trace.txt"),
              "2010/03/05 STORY::start - begins\nSTORY::check - no date\n"
              "STORY::check - unset date\n");
}

// Text and data become two separately stamped lines. Empty data drops the "Data:" line, and no box
// is shown either way.
TEST_F(LogFile, SilentErrorLogsTextAndData) {
    open_streams(true, false);
    silent_error_msg("TEAM::load - bad record", "id 12");
    silent_error_msg("TEAM::load - no data", "");
    EXPECT_TRUE(
        std::regex_match(log_text(), std::regex(stamp + "ERROR: TEAM::load - bad record\n" + stamp +
                                                "Data: id 12\n" + stamp + "ERROR: TEAM::load - no data\n")))
        << log_text();
    EXPECT_TRUE(boxes.empty());

    // Null parameters do not end the call early: after its own complaint the function still
    // reaches add_to_log_file, which adds a second box. The order of the two is part of the check.
    silent_error_msg(nullptr, nullptr);
    EXPECT_EQ(boxes, (std::vector<std::string>{"Error|Error, silent_error_msg called with invalid parameter",
                                               "Error|add_to_log_file - missing parameter!"}));
}

TEST_F(LogFile, VisibleErrorLogsAroundTheBox) {
    open_streams(true, false);
    visible_error_msg("DATABASE::load - file missing");
    // The box itself goes through the quiet services, which log it.
    EXPECT_TRUE(
        std::regex_match(log_text(), std::regex(stamp + "ERROR: DATABASE::load - file missing\n" + stamp +
                                                "msgbox: Error: DATABASE::load - file missing\n" + stamp +
                                                "error_msgbox: DATABASE::load - file missing\n")))
        << log_text();

    // An empty text is still logged, as "ERROR: " with nothing behind it, but the box refuses it.
    // The log also holds the lines of the first call, hence a search anchored at the end instead
    // of a full match.
    visible_error_msg("");
    EXPECT_EQ(boxes, (std::vector<std::string>{"Error|error_msgbox() called with invalid parameters!"}));
    EXPECT_TRUE(std::regex_search(log_text(), std::regex("ERROR: \n$"))) << log_text();

    // The recorded boxes are cleared first because the list grows across calls. With null, the
    // function itself, the log and the error box complain in turn.
    boxes.clear();
    visible_error_msg(nullptr);
    EXPECT_EQ(boxes, (std::vector<std::string>{"Error|Error, visible_error_msg called with invalid parameter",
                                               "Error|add_to_log_file - missing parameter!",
                                               "Error|error_msgbox() called with invalid parameters!"}));
}

}  // namespace
