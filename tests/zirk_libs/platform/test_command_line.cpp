// Tests of the argument list and of the engine's own command-line options.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "zirk/command_line.h"
#include "zirk/debug_stream.h"

namespace {

const std::string USAGE =
    "usage: prog [--zirk | --zirk-listdebug | --zirk-showdebug=x]\n\n"
    "  --zirk             - show usage and exit\n"
    "  --zirk-listdebug   - list debug channels\n"
    "  --zirk-showdebug=x - show debug channel x (where x is channel number or \"all\")\n\n";

struct FILTER_RESULT {
    ENGINE_OPTIONS_OUTCOME outcome;
    std::vector<std::string> remaining;
    std::string console;
};

FILTER_RESULT filter(std::vector<std::string> arguments) {
    std::vector<char*> list;
    for (std::string& argument : arguments) list.push_back(argument.data());
    list.push_back(nullptr);
    int32_t count = -1;
    char** out = nullptr;
    testing::internal::CaptureStdout();
    FILTER_RESULT result;
    result.outcome = filter_engine_options(static_cast<int32_t>(arguments.size()), list.data(), &count, &out);
    result.console = testing::internal::GetCapturedStdout();
    for (int32_t i = 0; i < count; ++i) result.remaining.emplace_back(out[i]);
    EXPECT_EQ(out[count], nullptr);
    free_engine_options();
    return result;
}

class CommandLineTest : public ::testing::Test {
protected:
    // Every channel back to silence, so one test's switches do not leak.
    void TearDown() override {
        for (int32_t channel = 0; channel < get_debug_stream_count(); ++channel) {
            get_debug_stream(channel)->set_flags(0);
        }
    }
};

TEST_F(CommandLineTest, TakesOutTheEngineOptions) {
    const struct {
        const char* what;
        std::vector<std::string> arguments;
        ENGINE_OPTIONS_OUTCOME outcome;
        std::vector<std::string> remaining;
        std::string console;
    } cases[] = {
        {"no engine option",
         {"prog", "nosound", "world.lg"},
         ENGINE_OPTIONS_CONTINUE,
         {"prog", "nosound", "world.lg"},
         ""},
        {"channel switched on",
         {"prog", "--zirk-showdebug=3", "tracemode"},
         ENGINE_OPTIONS_CONTINUE,
         {"prog", "tracemode"},
         "Enabling debug channel 3\n"},
        {"missing channel",
         {"prog", "--zirk-showdebug=99", "tracemode"},
         ENGINE_OPTIONS_EXIT_FAILURE,
         {"prog"},
         "Enabling debug channel 99\nERROR: Stream 99 was not found\n\n"},
        {"usage", {"prog", "--zirk"}, ENGINE_OPTIONS_EXIT_SUCCESS, {"prog"}, USAGE},
        {"unknown option",
         {"prog", "a", "--zirk-verbose"},
         ENGINE_OPTIONS_EXIT_FAILURE,
         {"prog", "a"},
         "ERROR: Command line option \"--zirk-verbose\" is not known\n\n" + USAGE},
        {"unknown option in capitals, shown as UTF-8",
         {"prog", "--ZIRK-caf\xE9"},
         ENGINE_OPTIONS_EXIT_FAILURE,
         {"prog"},
         "ERROR: Command line option \"--ZIRK-caf\xC3\xA9\" is not known\n\n" + USAGE},
        {"a look-alike without the prefix passes",
         {"prog", "-zirk", "x--zirk"},
         ENGINE_OPTIONS_CONTINUE,
         {"prog", "-zirk", "x--zirk"},
         ""},
    };
    for (const auto& c : cases) {
        FILTER_RESULT result = filter(c.arguments);
        EXPECT_EQ(result.outcome, c.outcome) << c.what;
        EXPECT_EQ(result.remaining, c.remaining) << c.what;
        EXPECT_EQ(result.console, c.console) << c.what;
    }
    EXPECT_EQ(engine_options_exit_code(ENGINE_OPTIONS_EXIT_SUCCESS), 0);
    EXPECT_NE(engine_options_exit_code(ENGINE_OPTIONS_EXIT_FAILURE), 0);
}

TEST_F(CommandLineTest, ShowDebugSwitchesOnTheConsoleOfChannels) {
    DEBUG_STREAM extra("Extra Channel");
    int32_t count = get_debug_stream_count();

    FILTER_RESULT result = filter({"prog", "--zirk-showdebug=1"});
    EXPECT_EQ(get_debug_stream(1)->get_flags(), DEBUG_STREAM::WRITE_TO_CONSOLE);
    EXPECT_EQ(get_debug_stream(0)->get_flags(), 0);

    result = filter({"prog", "--zirk-showdebug=ALL", "continue_current_league"});
    EXPECT_EQ(result.outcome, ENGINE_OPTIONS_CONTINUE);
    EXPECT_EQ(result.remaining, (std::vector<std::string>{"prog", "continue_current_league"}));
    EXPECT_EQ(result.console, "Enabling all " + std::to_string(count) + " debug channels\n");
    for (int32_t channel = 0; channel < count; ++channel) {
        EXPECT_EQ(get_debug_stream(channel)->get_flags(), DEBUG_STREAM::WRITE_TO_CONSOLE) << channel;
    }
    testing::internal::CaptureStdout();
    extra.print("%s", "now visible");
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "now visible");
}

TEST_F(CommandLineTest, ListsTheDebugChannels) {
    DEBUG_STREAM extra("Extra Channel");
    ASSERT_EQ(get_debug_stream_count(), 6);
    const std::string table =
        "ID   Name\n--------------------\n\n"
        " 0   Default Path Trace\n"
        " 1   WAV file loading debug\n"
        " 2   Sound Manager Debug\n"
        " 3   ZIRK Platform\n"
        " 4   ZIRK Modules\n"
        " 5   Extra Channel\n"
        "\n";
    for (const char* option : {"--zirk-listdebug", "--ZIRK-LISTDEBUG"}) {
        FILTER_RESULT result = filter({"prog", option, "after"});
        EXPECT_EQ(result.outcome, ENGINE_OPTIONS_EXIT_SUCCESS);
        EXPECT_EQ(result.console, table);
    }
}

TEST_F(CommandLineTest, BuildsTheArgumentListFromTheSystems) {
    std::string program = "fenwold";
    std::string name = "caf\xC3\xA9.lg";
    std::string blank = "two words";
    char* argv[] = {program.data(), name.data(), blank.data(), nullptr};
    int32_t count = 0;
    char** list = split_command_line(3, argv, &count);
    ASSERT_EQ(count, 3);
    std::string path = list[0];
    EXPECT_EQ(path.front(), '/');
    EXPECT_NE(path.find("tests_zirk_libs_platform"), std::string::npos) << path;
    EXPECT_STREQ(list[1], "caf\xE9.lg");
    EXPECT_STREQ(list[2], "two words");
    EXPECT_EQ(list[3], nullptr);
    free_command_line();
}

}  // namespace
