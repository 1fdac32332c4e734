// The tuning weights and their file: a missing "engine.cfg" is written with its comments and every default
// in the file's order, a missing key reads as its default, and the defence-influence divisor.
#include <gtest/gtest.h>

#include <string>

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
    EXPECT_EQ(engine.pickoff_success, -40);  // values have no range limit
    EXPECT_EQ(engine.tagup_third_success, 100);
    EXPECT_EQ(engine.groundball_flyball_factor, 100);
    EXPECT_EQ(engine.historical_sp_stamina_cgp_weight, 50);
    // An existing file is read, not rewritten.
    EXPECT_EQ(test_support::read_file(temp.file("engine.cfg")).substr(0, 7), "# tuned");
}

TEST(EngineValues, DefenseInfluenceScale) {
    EXPECT_EQ(defense_influence_scale(100), 1000);
    EXPECT_EQ(defense_influence_scale(300), 1);
    EXPECT_EQ(defense_influence_scale(400), 1);
    EXPECT_EQ(defense_influence_scale(0), 2000);
}

}  // namespace
