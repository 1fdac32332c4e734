// Tests of DEBUG_STREAM: the registry, the configuration files in "$USERPREFS/debug" and the outputs.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <regex>
#include <string>
#include <utility>
#include <vector>

#include "recorded_boxes.h"
#include "test_support.h"
#include "zirk/debug_stream.h"
#include "zirk/engine_messages.h"
#include "zirk/folder.h"

namespace {

using test_support::read_file;
using test_support::TEMP_FOLDER;
using test_support::write_file;

using SETTINGS = std::vector<std::pair<std::string, std::string>>;

// A user folder of its own for every test: "$USERPREFS/debug" lies in it.
class DebugStreamTest : public ::testing::Test {
protected:
    // The environment variable and the folder have to be in place before start_debug_streams()
    // runs, so that the streams look into this test's own home.
    void SetUp() override {
        setenv("FENWOLD_HOME", home.path().c_str(), 1);
        std::string path = home.path();
        for (std::string part :
             {std::string("config"), std::string(get_program_name()), std::string("debug")}) {
            // mkdir makes one level at a time, so the path grows by one part per round.
            path += "/" + part;
            mkdir(path.c_str(), 0755);
        }
        debug_folder = path;
        start_debug_streams();
    }
    // The variable would otherwise go on naming a home that belongs to a finished test.
    void TearDown() override { unsetenv("FENWOLD_HOME"); }

    // Writes "<stream>_release.cfg" in the form of the configuration files.
    void configure(const std::string& stream, const SETTINGS& settings) {
        // Each setting becomes a key line and an indented value line: {"write_to_file", "1"} gives
        // "write_to_file", then a tab and "1". A failed ASSERT here leaves this helper but not the
        // test that called it.
        std::string text = "# debug settings\n\n";
        for (const auto& [key, value] : settings) text += key + "\n\t" + value + "\n";
        ASSERT_TRUE(write_file(debug_folder + "/" + stream + "_release.cfg", text));
    }
    // Reads any file of the debug folder, saved configurations included. A missing file reads as
    // an empty text, which the tests of unwritten logs rely on.
    std::string log(const std::string& name) { return read_file(debug_folder + "/" + name); }

    TEMP_FOLDER home;
    std::string debug_folder;
};

TEST_F(DebugStreamTest, WritesNothingUnlessConfigured) {
    // "disabled" outweighs the two outputs switched on beside it: the stream ends up with no flags
    // at all.
    configure("Disabled Channel", {{"write_to_file", "1"}, {"disabled", "1"}, {"write_to_console", "1"}});
    DEBUG_STREAM unconfigured("Quiet Channel");
    DEBUG_STREAM disabled("Disabled Channel");
    EXPECT_EQ(unconfigured.get_flags(), 0);
    EXPECT_EQ(disabled.get_flags(), 0);

    testing::internal::CaptureStdout();
    // The arguments are source file, source line, text and whether a line end follows; a null
    // source stands for none.
    unconfigured.write_entry(nullptr, 0, "lost", true);
    disabled.print("lost %d", 2);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    EXPECT_EQ(log("Quiet Channel.txt"), "");
    EXPECT_EQ(log("Disabled Channel.txt"), "");
}

// The configuration is read as every settings file is: blank spacer lines and comments between the entries
// of a hand-edited file, and values without indentation, do not shift the keys against their values.
TEST_F(DebugStreamTest, ReadsItsConfigurationAsASettingsFile) {
    ASSERT_TRUE(write_file(debug_folder + "/Edited_release.cfg",
                           "# edited by hand\n"
                           "write_to_file\n\t1\n"
                           "\t\n"
                           "filename\nedited.log\n"
                           "  \n"
                           "# the name first\n"
                           "write_stream_name\n   1\n"));
    // The configuration is read while the stream is constructed, so its file has to be written
    // first.
    DEBUG_STREAM stream("Edited");
    EXPECT_EQ(stream.get_flags(), DEBUG_STREAM::WRITE_TO_FILE | DEBUG_STREAM::WRITE_STREAM_NAME);
    EXPECT_EQ(stream.get_file_name(), std::string("edited.log"));
    stream.write_entry(nullptr, 0, "entry", true);
    // Log files end their lines with "\r\n", whereas the console gets a plain "\n".
    EXPECT_EQ(log("edited.log"), "<Edited>: entry\r\n");
}

TEST_F(DebugStreamTest, RollsTheLogOverAtItsLimit) {
    configure("Rolling", {{"filename", "roll.log"},
                          {"write_to_file", "1"},
                          {"file_rolling_backup", "1"},
                          {"file_rolling_limit", "2"}});
    DEBUG_STREAM stream("Rolling");
    EXPECT_EQ(stream.get_rolling_limit(), 2);
    const char* entries[] = {"e1", "e2", "e3", "e4", "e5"};
    // With a limit of 2 entries, e3 finds the log full: e1 and e2 move to the backup and e3 opens
    // a new log.
    for (int i = 0; i < 3; ++i) stream.write_entry(nullptr, 0, entries[i], true);
    EXPECT_EQ(log("roll.log.bak"), "e1\r\ne2\r\n");
    EXPECT_EQ(log("roll.log"), "e3\r\n");
    // e4 fills the log again, and e5 moves e3 and e4 over the old backup, so e1 and e2 are gone.
    for (int i = 3; i < 5; ++i) stream.write_entry(nullptr, 0, entries[i], true);
    EXPECT_EQ(log("roll.log.bak"), "e3\r\ne4\r\n");
    EXPECT_EQ(log("roll.log"), "e5\r\n");
}

// "Save config on close" writes the stream's configuration when it goes, making the folder when missing; the
// next stream of the name reads every option back but the breakpoint, the time stamp and the saving itself. A
// stream without the option writes nothing.
TEST_F(DebugStreamTest, SavesItsConfigurationOnCloseWhenAsked) {
    // With the folder gone, its return shows that a stream has saved something.
    std::filesystem::remove_all(debug_folder);
    {
        // The inner block ends the stream's life, and closing is the moment at which a
        // configuration would be saved.
        DEBUG_STREAM quiet("Unsaved");
        quiet.set_flags(DEBUG_STREAM::WRITE_TO_FILE);
    }
    EXPECT_FALSE(std::filesystem::exists(debug_folder));
    {
        DEBUG_STREAM stream("Saved Channel");
        // No entry is written while TRIGGER_BREAKPOINT is set; the stream is only configured and
        // closed.
        stream.set_flags(DEBUG_STREAM::WRITE_TO_CONSOLE | DEBUG_STREAM::WRITE_TO_FILE |
                         DEBUG_STREAM::WRITE_STREAM_NAME | DEBUG_STREAM::FILE_ROLLING_BACKUP |
                         DEBUG_STREAM::TRIGGER_BREAKPOINT | DEBUG_STREAM::WRITE_TIMESTAMP |
                         DEBUG_STREAM::SAVE_CONFIGURATION_ON_CLOSE);
    }
    const std::string saved = log("Saved Channel_release.cfg");
    for (const char* key :
         {"filename", "disabled", "write_to_console", "write_to_popup_dialog", "write_to_file",
          "truncate_file_on_first_write", "keep_file_open", "write_file_header", "write_stream_name",
          "write_code_location", "trigger_breakpoint", "file_rolling_backup", "file_rolling_limit"})
        EXPECT_NE(saved.find(key), std::string::npos) << key;
    DEBUG_STREAM again("Saved Channel");
    // The key trigger_breakpoint is in the saved file, yet its flag is not among those that come
    // back.
    EXPECT_EQ(again.get_flags(), DEBUG_STREAM::WRITE_TO_CONSOLE | DEBUG_STREAM::WRITE_TO_FILE |
                                     DEBUG_STREAM::WRITE_STREAM_NAME | DEBUG_STREAM::FILE_ROLLING_BACKUP);
    // Without a configured name the log is called after the stream, with ".txt" added.
    EXPECT_EQ(again.get_file_name(), std::string("Saved Channel.txt"));
    EXPECT_EQ(again.get_rolling_limit(), DEBUG_STREAM::DEFAULT_ROLLING_LIMIT);
}

using test_support::boxes;
using test_support::record_box;

TEST_F(DebugStreamTest, PrefixesTheEntryWithNameAndSource) {
    configure("Prefixed", {{"write_to_file", "1"},
                           {"write_stream_name", "1"},
                           {"write_code_location", "1"},
                           {"write_to_popup_dialog", "1"}});
    DEBUG_STREAM stream("Prefixed");
    // The list of recorded boxes is shared between tests, so it starts empty here.
    boxes.clear();
    set_message_box_handler(record_box);
    stream.write_entry("game.cpp", 42, "caf\xE9", true);
    stream.print("%d items", 3);  // no source, no newline
    set_message_box_handler(nullptr);

    // The byte E9 is stored in the log as the UTF-8 pair C3 A9, while the box gets it unchanged.
    EXPECT_EQ(log("Prefixed.txt"), "<Prefixed>: (game.cpp,42) caf\xC3\xA9\r\n<Prefixed>: 3 items");
    // The box carries the stream name as its title, so its text has the source but no "<Prefixed>:
    // ".
    EXPECT_EQ(boxes, (std::vector<std::string>{"Prefixed|(game.cpp,42) caf\xE9", "Prefixed|3 items"}));
}

TEST_F(DebugStreamTest, StartsTheRunWithAHeaderInAFreshFile) {
    ASSERT_TRUE(write_file(debug_folder + "/Headed.txt", "old run\r\n"));
    configure("Headed", {{"write_to_file", "1"},
                         {"truncate_file_on_first_write", "1"},
                         {"write_file_header", "1"},
                         {"keep_file_open", "1"}});
    {
        // With keep_file_open the stream may hold its file until it is destroyed, so the log is
        // read after the block.
        DEBUG_STREAM stream("Headed");
        stream.write_entry(nullptr, 0, "first", true);
        // The second entry brings no second header: that belongs to the first write of a stream.
        stream.write_entry(nullptr, 0, "second", true);
    }
    std::regex expected(
        "======================================\r\n"
        "> Debug stream: Headed\r\n"
        "> Written: (Sun|Mon|Tue|Wed|Thu|Fri|Sat), \\d\\d [A-Z][a-z]{2} \\d{4} \\d\\d:\\d\\d:\\d\\d GMT\r\n"
        "\r\nfirst\r\nsecond\r\n");
    std::string text = log("Headed.txt");
    EXPECT_TRUE(std::regex_match(text, expected)) << text;

    // Without truncation a new run appends to what is there.
    configure("Headed", {{"write_to_file", "1"}});
    DEBUG_STREAM again("Headed");
    // Without a line end the log grows by exactly the five characters of "third".
    again.write_entry(nullptr, 0, "third", false);
    EXPECT_EQ(log("Headed.txt"), text + "third");
}

TEST_F(DebugStreamTest, WritesToTheConsole) {
    configure("Console", {{"write_to_console", "1"}, {"write_stream_name", "1"}});
    DEBUG_STREAM stream("Console");
    testing::internal::CaptureStdout();
    // The source is passed but does not appear, since write_code_location is not configured.
    stream.write_entry("ignored.cpp", 1, "line", true);
    stream.print("%s=%d", "n", 5);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "<Console>: line\n<Console>: n=5");
}

TEST_F(DebugStreamTest, ChannelsFollowTheOrderOfCreation) {
    const char* engine[] = {"Default Path Trace", "WAV file loading debug", "Sound Manager Debug",
                            "ZIRK Platform", "ZIRK Modules"};
    // The engine's own streams hold the first five channels, in this fixed order.
    for (int32_t channel = 0; channel < 5; ++channel) {
        ASSERT_NE(get_debug_stream(channel), nullptr);
        EXPECT_STREQ(get_debug_stream(channel)->get_name(), engine[channel]);
    }
    EXPECT_EQ(&zirk_platform_stream(), get_debug_stream(3));

    // The count is also the channel that the next stream will get.
    int32_t count = get_debug_stream_count();
    // Made with new so that it can go while the later stream still lives.
    auto* first = new DEBUG_STREAM("First");
    // A stream without a name gets one made from a hexadecimal address, and its log file is named
    // after that.
    DEBUG_STREAM second(nullptr);
    EXPECT_EQ(get_debug_stream(count), first);
    EXPECT_EQ(get_debug_stream(count + 1), &second);
    EXPECT_TRUE(std::regex_match(second.get_name(), std::regex("Debug Stream 0x[0-9a-f]+")));
    EXPECT_EQ(second.get_file_name(), std::string(second.get_name()) + ".txt");
    delete first;
    // Removing a stream moves the later ones down by one channel, so a channel number kept across
    // a removal can name another stream.
    EXPECT_EQ(get_debug_stream(count), &second);
    // Channels past the end and negative ones answer null.
    EXPECT_EQ(get_debug_stream(count + 1), nullptr);
    EXPECT_EQ(get_debug_stream(-1), nullptr);
}

}  // namespace
