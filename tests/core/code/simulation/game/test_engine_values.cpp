// The tuning weights and their file: a missing "engine.cfg" is written with its comments and every default
// in the file's order, a missing key reads as its default, and the defence-influence divisor.
#include <gtest/gtest.h>

#include <string>

#include "mytools/log_file.h"
#include "simulation/game/engine_values.h"
#include "test_support.h"
#include "zirk/folder.h"

namespace {

TEST(EngineValues, AMissingFileIsWrittenWithItsCommentsAndEveryDefaultInFileOrder) {
    test_support::TEMP_FOLDER temp;
    FOLDER folder;
    folder.set_absolute_path(temp.path().c_str());
    ENGINE engine;
    engine.balk_frequency = 7;
    ASSERT_TRUE(load_engine_config(folder, engine));
    EXPECT_EQ(engine.balk_frequency, 100);
    EXPECT_EQ(engine.historical_sp_stamina_cgp_weight, 50);

    const std::string text = test_support::read_file(temp.file("engine.cfg"));
    const size_t header = text.find("#\tGame Engine configuration file");
    EXPECT_EQ(header, 0u);
    EXPECT_NE(text.find("#\tDefault is 100."), std::string::npos);
    EXPECT_NE(text.find("enter 120 instead of 100 under GAME_DOUBLE_PLAY_FREQUENCY"), std::string::npos);
    // The comment block ends with an empty line, then the 28 keys in the file's order.
    size_t at = text.find("\r\n\r\n");
    ASSERT_NE(at, std::string::npos);
    for (const ENGINE_KEY& key : ENGINE_FILE_KEYS) {
        const std::string entry =
            std::string(key.name) + "\r\n\t" + std::to_string(key.default_value) + "\r\n";
        const size_t found = text.find(entry, at);
        ASSERT_NE(found, std::string::npos) << key.name;
        EXPECT_GT(found, at) << key.name;
        at = found;
    }
    // The file's order differs from the record's in two places.
    EXPECT_LT(text.find("GAME_TRIPLE_PLAY_FREQUENCY"), text.find("GAME_LINE_DOUBLE_PLAY_FREQUENCY"));
    EXPECT_LT(text.find("GAME_EXTRA_BASE_FROM_THIRD_SUCCESS"), text.find("GAME_STEALING_SUCCESS"));
}

TEST(EngineValues, KeysAreReadByNameAndAMissingKeyTakesItsDefault) {
    test_support::TEMP_FOLDER temp;
    FOLDER folder;
    folder.set_absolute_path(temp.path().c_str());
    ASSERT_TRUE(test_support::write_file(temp.file("engine.cfg"),
                                         "# tuned\r\n\r\nGAME_BALK_FREQUENCY\r\n\t0\r\n"
                                         "GAME_DOUBLE_PLAY_FREQUENCY\r\n\t120\r\n"
                                         "GAME_PICKOFF_SUCCESS\r\n\t-40\r\n"
                                         "GAME_TAGUP_THIRD_SUCCESS\r\n\tplenty\r\n"));
    ENGINE engine;
    ASSERT_TRUE(load_engine_config(folder, engine));
    EXPECT_EQ(engine.balk_frequency, 0);
    EXPECT_EQ(engine.double_play_frequency, 120);
    EXPECT_EQ(engine.pickoff_success, ENGINE_VALUE_MIN);  // held to the range
    EXPECT_EQ(engine.tagup_third_success, 100);
    EXPECT_EQ(engine.groundball_flyball_factor, 100);
    EXPECT_EQ(engine.historical_sp_stamina_cgp_weight, 50);
    // An existing file is read, not rewritten.
    EXPECT_EQ(test_support::read_file(temp.file("engine.cfg")).substr(0, 7), "# tuned");
}

// Values no weight can hold: each takes its bound or its default, and the
// file's problems are one log line naming the file and the first problem's line.
TEST(EngineValues, ValuesOutOfRangeTakeTheirBoundOrDefaultWithOneNote) {
    struct CASE {
        const char* what;
        const char* value;  // the last key's value, the file's last line (null: the line is cut off)
        int32_t expected;
    };
    const CASE cases[] = {
        {"the largest number", "2147483647", ENGINE_VALUE_MAX},
        {"the smallest number", "-2147483648", ENGINE_VALUE_MIN},
        {"beyond 64 bits", "99999999999999999999999", ENGINE_VALUE_MAX},
        {"text in a number field", "many", 50},
        {"a cut last line", nullptr, 50},
    };
    for (const CASE& c : cases) {
        test_support::TEMP_FOLDER temp;
        FOLDER folder;
        folder.set_absolute_path(temp.path().c_str());
        // Every key; the balk weight's value out of range too, so that the
        // last key's problem is the second.
        std::string file = "# tuned\r\n\r\n";
        int32_t line = 3;
        int32_t balk_line = 0;
        for (const ENGINE_KEY& key : ENGINE_FILE_KEYS) {
            const std::string name = key.name;
            file += name;
            if (&key == &ENGINE_FILE_KEYS[ENGINE_VALUE_COUNT - 1]) {
                if (c.value != nullptr) file += std::string("\r\n\t") + c.value;
                break;
            }
            if (name == "GAME_BALK_FREQUENCY") balk_line = line + 1;
            file += "\r\n\t" + std::string(name == "GAME_BALK_FREQUENCY" ? "-2147483648" : "120") + "\r\n";
            line += 2;
        }
        ASSERT_GT(balk_line, 0);
        ASSERT_TRUE(test_support::write_file(temp.file("engine.cfg"), file));
        startup_log_text().assign("");
        ENGINE engine;
        ASSERT_TRUE(load_engine_config(folder, engine)) << c.what;
        const std::string log = startup_log_text().c_str();
        startup_log_text().free_text();
        EXPECT_EQ(engine.historical_sp_stamina_cgp_weight, c.expected) << c.what;
        EXPECT_EQ(engine.balk_frequency, ENGINE_VALUE_MIN) << c.what;
        EXPECT_EQ(engine.double_play_frequency, 120) << c.what;
        const std::string first = "engine.cfg, line " + std::to_string(balk_line) +
                                  ": GAME_BALK_FREQUENCY is out of its range; the nearest bound is used (2 problems in all)";
        EXPECT_NE(log.find(first), std::string::npos) << c.what << ": " << log;
        EXPECT_EQ(log.find("engine.cfg", log.find("engine.cfg") + 1), std::string::npos) << "one line: " << log;
    }
}

TEST(EngineValues, DefenseInfluenceScale) {
    EXPECT_EQ(defense_influence_scale(100), 1000);
    EXPECT_EQ(defense_influence_scale(300), 1);
    EXPECT_EQ(defense_influence_scale(400), 1);
    EXPECT_EQ(defense_influence_scale(0), 2000);
}

}  // namespace
