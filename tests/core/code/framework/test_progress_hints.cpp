// Tests of the progress window's hint list: loading "hints.txt", the rotation's time rule and the
// shuffle after each round.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <set>
#include <string>
#include <vector>

#include "framework/game_installation.h"
#include "framework/progress_dialog.h"
#include "harness.h"
#include "test_support.h"
#include "zirk/folder.h"
#include "zirk/game_random.h"
#include "zirk/mersenne_twister.h"
#include "zirk/platform_clock.h"

using test_support::folder_at;
using test_support::TEMP_FOLDER;
using test_support::TEST_CLOCK;

namespace {

// "$MYCUSTDATA" with a "misc/hints.txt" of the given lines, and a test clock.
class ProgressHints : public ::testing::Test {
protected:
    void SetUp() override {
        define_folder_macro("$MYCUSTDATA", folder_at(temp.path()));
        mkdir(temp.file("misc").c_str(), 0777);
        set_platform_clock(&clock);
        clock.advance(100000);
    }
    void TearDown() override {
        set_platform_clock(nullptr);
        request_install_basic_user_data = false;
    }
    void write_hints(const std::vector<std::string>& lines) {
        std::string text;
        for (const std::string& line : lines) text += line + "\r\n";
        ASSERT_TRUE(test_support::write_file(temp.file("misc/hints.txt"), text));
    }

    TEMP_FOLDER temp;
    TEST_CLOCK clock;
};

std::vector<std::string> progress_hints_numbered(int count, size_t length) {
    std::vector<std::string> lines;
    for (int i = 0; i < count; ++i) {
        std::string line = "hint " + std::to_string(i) + " ";
        line.resize(length, '.');
        lines.push_back(line);
    }
    return lines;
}

}  // namespace

// Non-empty lines become hints; on a first start the welcome hint comes first and the file's order stays.
TEST_F(ProgressHints, FirstStartKeepsTheOrderAfterTheWelcome) {
    write_hints({"one", "", "two", "three"});
    request_install_basic_user_data = true;
    load_hints();
    ASSERT_EQ(progress_hints().size(), 4u);
    EXPECT_NE(progress_hints()[0].find("Welcome to Fenwold Baseball"), std::string::npos);
    EXPECT_EQ(progress_hints()[1], "one");
    EXPECT_EQ(progress_hints()[3], "three");
    EXPECT_EQ(current_progress_hint(), progress_hints()[0]) << "the first hint shows at once";
}

// A hint stands 80 ms per character: one of 50 characters at least 4 seconds.
TEST_F(ProgressHints, HintStandsEightyMillisecondsPerCharacter) {
    write_hints(progress_hints_numbered(3, 50));
    load_hints();
    const std::string first = current_progress_hint();
    ASSERT_EQ(first.size(), 50u);
    clock.advance(4000);
    next_progress_hint();
    EXPECT_EQ(current_progress_hint(), first);
    clock.advance(1);
    next_progress_hint();
    EXPECT_NE(current_progress_hint(), first);
}

// Every round shows each hint once; the list is shuffled by the engine's generator, never by the game's,
// and the same engine seed gives the same order.
TEST_F(ProgressHints, RoundsAreShuffledPermutationsOnTheEngineGenerator) {
    const std::vector<std::string> lines = progress_hints_numbered(20, 10);
    write_hints(lines);
    const GAME_RANDOM game_before = current_random_source();
    engine_generator().seed(12345u << 10);
    load_hints();
    const std::vector<std::string> first_order = progress_hints();
    EXPECT_EQ(std::set<std::string>(first_order.begin(), first_order.end()),
              std::set<std::string>(lines.begin(), lines.end()));
    EXPECT_NE(first_order, lines) << "twenty lines keep their order once in 20! shuffles";
    std::vector<std::string> shown{current_progress_hint()};
    for (int i = 0; i < 39; ++i) {
        clock.advance(10 * 80 + 1);
        next_progress_hint();
        shown.push_back(current_progress_hint());
    }
    const std::vector<std::string> round1(shown.begin(), shown.begin() + 20);
    const std::vector<std::string> round2(shown.begin() + 20, shown.end());
    EXPECT_EQ(round1, first_order);
    EXPECT_EQ(std::set<std::string>(round2.begin(), round2.end()), std::set<std::string>(lines.begin(), lines.end()));
    EXPECT_NE(round2, round1) << "the second round is shuffled again";
    GAME_RANDOM expected_game = game_before;
    GAME_RANDOM actual_game = current_random_source();
    EXPECT_EQ(actual_game.next(), expected_game.next()) << "the game's generator was not drawn from";

    engine_generator().seed(12345u << 10);
    load_hints();
    EXPECT_EQ(progress_hints(), first_order);
}

// Without "hints.txt" there is no hint, and the rotation copes with the empty list.
TEST_F(ProgressHints, MissingFileGivesNoHint) {
    load_hints();
    EXPECT_TRUE(progress_hints().empty());
    clock.advance(1000);
    next_progress_hint();
    EXPECT_EQ(current_progress_hint(), "");
}
