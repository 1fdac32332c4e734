// Tests of the engine's numbered warnings and error messages, the error box and the fatal exit.
#include <gtest/gtest.h>

#include <cstdio>
#include <regex>
#include <string>

#include "zirk/engine_messages.h"

namespace {

TEST(EngineMessages, BoxTextsOfErrorCodes) {
    // The code appears as four hexadecimal digits, so the decimal 32 shows as 0020. Only some
    // messages end with the question, and codes without a message, negative ones included, share
    // one text.
    const struct {
        int32_t code;
        const char* text;
    } cases[] = {
        {0x22, "ERROR: 0022:\nUnable to load font from disk \n\nDo you require more information?"},
        {0x01, "ERROR: 0001:\nUnable to open screen mode "},
        {32,
         "ERROR: 0020:\nUnable to allocate dynamic memory for image \n\nDo you require more information?"},
        {0x1023, "ERROR: 1023:\nInvalid race entry found in  "},
        {0x0C, "ERROR: 000C:\nPath type constant passed to function FOLDER::set() was invalid "},
        {0x16, "ERROR: Undefined error encountered"},
        {-1, "ERROR: Undefined error encountered"},
    };
    for (const auto& c : cases) EXPECT_EQ(engine_error_text(c.code), c.text) << c.code;
    // The details follow the message on a line of their own, before the question.
    EXPECT_EQ(engine_error_text(0x51, "Unable to open the listen sockets to allow incoming TCP/IP connections"),
              "ERROR: 0051:\nUnable to open sockets \nUnable to open the listen sockets to allow incoming TCP/IP "
              "connections\n\nDo you require more information?");
}

// Keeps the last box as "title|text". It outlives a single test, so the tests clear it when they
// are done with it.
std::string box_seen;
void remember_box(const char* title, const char* text) { box_seen = std::string(title) + "|" + text; }

TEST(EngineMessages, WarningBoxesAndTheirDetail) {
    const struct {
        int32_t code;
        const char* detail;
        const char* text;
    } cases[] = {
        {3, "DirectSound ERROR: Bad format",
         "WARNING: 0003:\nSound layer was unable to start DirectSound ERROR: Bad format"},
        {3, nullptr, "WARNING: 0003:\nSound layer was unable to start "},
        {0, "x=5", "WARNING: 0000:\nDEBUG MESSAGE: x=5"},
        // These take no detail; 0010 asks for more information.
        {32, "ignored", "WARNING: 0020:\nScrollbar dimentions are invalid "},
        {0x10, "ignored",
         "WARNING: 0010:\nToo many colour for a 256 Palette \n\nDo you require more information?"},
        {0x21, nullptr, "WARNING: 0021:\nSlider bar width is invalid "},
        {4, "detail", "WARNING: Undefined warning encountered"},
        {-1, nullptr, "WARNING: Undefined warning encountered"},
    };
    // A null detail adds nothing, so the message ends with its own trailing space.
    for (const auto& c : cases) EXPECT_EQ(engine_warning_text(c.code, c.detail), c.text) << c.code;

    // The warning is shown in a box titled "Warning" and the program goes on.
    set_message_box_handler(remember_box);
    engine_warning(3, "Unknown sound error");
    EXPECT_EQ(box_seen, "Warning|WARNING: 0003:\nSound layer was unable to start Unknown sound error");
    // The handler is global; left in place, it would catch the boxes of later tests.
    set_message_box_handler(nullptr);
    box_seen.clear();
}

TEST(EngineMessages, ErrorBoxGoesToTheInstalledHandler) {
    set_message_box_handler(remember_box);
    // The text is a printf-style format with its arguments.
    show_error_box("%s - %d", "CLASS::method", 7);
    EXPECT_EQ(box_seen, "Error|CLASS::method - 7");
    box_seen.clear();
    // A null format shows no box. The text was cleared just before, and a call of the handler
    // would have left at least the "|" in it.
    show_error_box(nullptr);
    EXPECT_EQ(box_seen, "");
    set_message_box_handler(nullptr);

    testing::internal::CaptureStderr();
    // Without a handler the box becomes a line on the standard error stream, with E9 turned into
    // the UTF-8 pair C3 A9.
    show_error_box("caf\xE9");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "Error: caf\xC3\xA9\n");
}

// Prints instead of remembering: a death test runs its statement in a child process, whose
// variables the test cannot see, and compares what that process wrote to standard error.
void announce_box(const char* title, const char* text) { std::fprintf(stderr, "BOX[%s]{%s}\n", title, text); }

TEST(EngineMessagesDeathTest, FatalErrorShowsTheBoxAndEnds) {
    // The "." after the code stands for the line break.
    EXPECT_EXIT(fatal_engine_error(0x22), testing::ExitedWithCode(FATAL_EXIT_CODE),
                "ERROR: 0022:.Unable to load font from disk .*Application was unable to continue");
    // The handler is installed inside the statement, so it exists only in the child process and
    // needs no reset.
    EXPECT_EXIT(
        {
            set_fatal_error_handler(announce_box);
            fatal_engine_error(0x7777);
        },
        testing::ExitedWithCode(FATAL_EXIT_CODE), "BOX\\[Error\\]\\{ERROR: Undefined error encountered\\}");
    EXPECT_EXIT(fatal_error_exit("lost %s", "everything"), testing::ExitedWithCode(FATAL_EXIT_CODE),
                "Error: lost everything");
}

TEST(EngineMessages, FatalExitWithoutFormatReturns) {
    // Getting past this call is the test: with a format it would end the program.
    fatal_error_exit(nullptr);
    SUCCEED();
}

TEST(EngineMessages, BuildBannerNamesTheBuild) {
    std::string banner = get_build_banner("Fenwold Baseball");
    // The day may be padded with a space, as in "Jan  5", hence the [ 0-9]. The "." of this regex
    // matches no line break, so everything after the blank line has to be a single line that
    // contains "ZIRK".
    std::regex form(
        "Fenwold Baseball\nBuilt on [A-Z][a-z]{2} [ 0-9][0-9] [0-9]{4} at "
        "[0-9]{2}:[0-9]{2}:[0-9]{2}\n\n.*ZIRK.*");
    EXPECT_TRUE(std::regex_match(banner, form)) << banner;
}

}  // namespace
