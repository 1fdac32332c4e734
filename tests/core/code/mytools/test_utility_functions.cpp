// Tests of UTILITY_FUNCTIONS: person texts, ordinals, the keyed scrambler, rating texts and grades, key
// strings.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "mytools/display_units.h"
#include "mytools/ui_services.h"
#include "mytools/utility_functions.h"
#include "mytools/world_settings.h"
#include "recording_ui.h"

namespace {

using test_support::RECORDING_UI;

// Checks the helpers that turn ids, sizes, ratings and keys into display texts, by comparing them
// with tables of expected results. The fixture installs a recorder for error boxes, so a test can
// check which errors were shown, or that none were. Units and world settings are shared by the
// whole program: tests change them freely and TearDown sets them back. Most of the functions
// return a pointer to a text that they keep themselves, and the last test checks how long such a
// pointer stays good.
class UtilityFunctions : public ::testing::Test {
protected:
    void SetUp() override { install_ui_services(&ui_); }
    void TearDown() override {
        install_ui_services(nullptr);
        // The settings object is a member of the fixture, so it is uninstalled before the fixture
        // is destroyed.
        install_world_settings(nullptr);
        set_height_unit(HEIGHT_UNIT_FEET_INCHES);
        set_weight_unit(WEIGHT_UNIT_POUNDS);
    }
    void cap_ratings(bool on) {
        settings_.cap_ratings = on ? 1 : 0;
        // Installing the settings here means that a test which never calls this runs without any
        // from the fixture.
        install_world_settings(&settings_);
    }

    RECORDING_UI ui_;
    WORLD_SETTINGS settings_;
};

TEST_F(UtilityFunctions, EthnicityHeightAndWeight) {
    const char* const ethnicities[] = {"(Not set)",   "African",   "Asian",
                                       "East Indian", "Caucasian", "Hispanic"};
    for (int32_t id = 0; id <= 5; ++id)
        EXPECT_STREQ(UTILITY_FUNCTIONS::get_ethnicity_string(id), ethnicities[id]);

    // The place in the table is the unit's number. 183 cm is 72.05 inches, shown as 72 inches or
    // 6' 0".
    const char* const heights[] = {"6' 0\"", "72 inches", "1.83 m", "183 cm"};
    for (uint8_t unit = 0; unit <= 3; ++unit) {
        set_height_unit(unit);
        EXPECT_STREQ(UTILITY_FUNCTIONS::get_player_height_string(183), heights[unit]);
    }
    set_height_unit(HEIGHT_UNIT_FEET_INCHES);
    // The fraction is cut, not rounded: 68.9 counts as 68 inches, which is 5' 8", while rounding
    // would give 5' 9".
    EXPECT_STREQ(UTILITY_FUNCTIONS::get_player_height_string(175), "5' 8\"");  // 68.9 inches

    // The weight is given in pounds: 190 is 13 stone of 14 pounds (182) and 8 more, or 86.2 kg
    // shown as 86.
    const char* const weights[] = {"86 kg", "13 st 8 lbs", "190 lbs"};
    for (uint8_t unit = 0; unit <= 2; ++unit) {
        set_weight_unit(unit);
        EXPECT_STREQ(UTILITY_FUNCTIONS::get_player_weight_string(190), weights[unit]);
    }
    EXPECT_TRUE(ui_.errors.empty());
}

TEST_F(UtilityFunctions, InvalidInputsShowAnErrorAndGiveAnEmptyText) {
    EXPECT_STREQ(UTILITY_FUNCTIONS::get_ethnicity_string(6), "");
    EXPECT_STREQ(UTILITY_FUNCTIONS::get_ethnicity_string(-1), "");
    set_height_unit(4);
    EXPECT_STREQ(UTILITY_FUNCTIONS::get_player_height_string(183), "");
    set_weight_unit(3);
    EXPECT_STREQ(UTILITY_FUNCTIONS::get_player_weight_string(190), "");
    EXPECT_STREQ(UTILITY_FUNCTIONS::get_order_string(0), "");
    // With both arguments null just the source is reported, so the source is checked before the
    // key and the first error ends the call.
    EXPECT_STREQ(UTILITY_FUNCTIONS::get_encrypted_string(nullptr, nullptr), "");
    EXPECT_STREQ(UTILITY_FUNCTIONS::get_encrypted_string("secret", nullptr), "");

    const std::vector<std::string> expected = {
        "UTILITY_FUNCTIONS::get_ethnicity_string - invalid ethnicity ID",
        "UTILITY_FUNCTIONS::get_ethnicity_string - invalid ethnicity ID",
        "UTILITY_FUNCTIONS::get_player_height_string - invalid height unit",
        "UTILITY_FUNCTIONS::get_player_weight_string - invalid weight unit",
        "UTILITY_FUNCTIONS::get_order_string - invalid order",
        "UTILITY_FUNCTIONS::get_encrypted_string - invalid source string",
        "UTILITY_FUNCTIONS::get_encrypted_string - invalid key string"};
    // The recorder keeps the errors in the order of the calls, so this checks their order and
    // number as well as their words.
    EXPECT_EQ(ui_.errors, expected);

    // Unscrambling without text or key is silent.
    EXPECT_STREQ(UTILITY_FUNCTIONS::get_decrypted_string(nullptr, "key"), "");
    EXPECT_STREQ(UTILITY_FUNCTIONS::get_decrypted_string("41 ", nullptr), "");
    EXPECT_EQ(ui_.errors.size(), expected.size());
}

TEST_F(UtilityFunctions, OrderString) {
    const struct {
        int32_t value;
        const char* text;
    } cases[] = {{1, "1st"},     {2, "2nd"},     {3, "3rd"},     {4, "4th"},   {11, "11th"},
                 {12, "12th"},   {13, "13th"},   {21, "21st"},   {22, "22nd"}, {23, "23rd"},
                 {111, "111th"}, {112, "112th"}, {101, "101st"}, {-1, "-1th"}, {-22, "-22th"}};
    // Numbers ending in 11, 12 or 13 take "th" although 1, 2 and 3 don't, also above 100 (111th
    // but 101st). Negative numbers take "th" whatever their last digit.
    for (const auto& c : cases) EXPECT_STREQ(UTILITY_FUNCTIONS::get_order_string(c.value), c.text);
}

TEST_F(UtilityFunctions, ScramblerRoundTrips) {
    // "A" and chr(191) sum to 256: the key adds nothing.
    const char zero_key[] = {'A', static_cast<char>(191), '\0'};
    // Every character becomes two upper-case hex digits and a blank; with a key that changes
    // nothing these are the plain codes, H being 48.
    EXPECT_STREQ(UTILITY_FUNCTIONS::get_encrypted_string("Hi!", zero_key), "48 69 21 ");
    EXPECT_STREQ(UTILITY_FUNCTIONS::get_decrypted_string("48 69 21 ", zero_key), "Hi!");

    // Key sum 1 flips the lowest bit; characters above 127 survive.
    const char source[] = {'p', 'w', static_cast<char>(233), '9', '\0'};
    const std::string scrambled = UTILITY_FUNCTIONS::get_encrypted_string(source, "\x01");
    // Worked through: p is 70 and becomes 71, w is 77 and becomes 76, character 233 is E9 and
    // becomes E8, and 9 is 39 and becomes 38.
    EXPECT_EQ(scrambled, "71 76 E8 38 ");
    EXPECT_STREQ(UTILITY_FUNCTIONS::get_decrypted_string(scrambled.c_str(), "\x01"), source);

    // A scrambled text without its last blank, and lower-case digits, read the same.
    EXPECT_STREQ(UTILITY_FUNCTIONS::get_decrypted_string("71 76 e8 38", "\x01"), source);

    // Only the first 85 characters are kept.
    const std::string long_source(86, 'a');
    const std::string long_scrambled = UTILITY_FUNCTIONS::get_encrypted_string(long_source.c_str(), "key");
    // 85 characters at three places each fill exactly 255.
    EXPECT_EQ(long_scrambled.size(), 255u);
    EXPECT_EQ(std::string(UTILITY_FUNCTIONS::get_decrypted_string(long_scrambled.c_str(), "key")),
              long_source.substr(0, 85));

    // A scrambled text too long for the result stops at 255 characters.
    std::string oversized;
    for (int32_t i = 0; i < 300; ++i) oversized += "61 ";
    EXPECT_EQ(std::string(UTILITY_FUNCTIONS::get_decrypted_string(oversized.c_str(), zero_key)),
              std::string(255, 'a'));
}

TEST_F(UtilityFunctions, RatingTextsAndNumbers) {
    const struct {
        int16_t rating;
        int32_t scale;
        const char* text;  // without the cap option
        // Text and number can differ on scale 5: a rating of 58 is shown as 35 but counts as 40.
        int16_t value;     // without the cap option
        const char* capped_text;
    } cases[] = {{250, 1, "7", 7, "5"},    {1, 1, "1", 1, "1"},         {250, 2, "13", 13, "10"},
                 {250, 3, "10", 10, "8"},  {62, 3, "4", 4, "4"},        {250, 4, "26", 26, "20"},
                 {250, 5, "95", 95, "80"}, {58, 5, "35", 40, "35"},     {190, 5, "75", 80, "75"},
                 {1, 5, "20", 20, "20"},   {250, 6, "126", 126, "100"}, {-300, 4, "1", 1, "1"},
                 {0, 4, "-", 0, "-"},      {100, 0, "-", 0, "-"},       {100, 7, "-", 0, "-"}};
    for (const auto& c : cases) {
        cap_ratings(false);
        EXPECT_STREQ(UTILITY_FUNCTIONS::get_rating_string(c.rating, c.scale), c.text)
            << c.rating << "/" << c.scale;
        EXPECT_EQ(UTILITY_FUNCTIONS::get_rating_value(c.rating, c.scale), c.value)
            << c.rating << "/" << c.scale;
        cap_ratings(true);
        EXPECT_STREQ(UTILITY_FUNCTIONS::get_rating_string(c.rating, c.scale), c.capped_text)
            << c.rating << "/" << c.scale;
    }
    // The cap option is still on from the last case, so this covers the dash for a rating of 0
    // with the cap.
    for (int32_t scale = 1; scale <= 6; ++scale)
        EXPECT_STREQ(UTILITY_FUNCTIONS::get_rating_string(0, scale), "-");
}

TEST_F(UtilityFunctions, RatingGrade) {
    // Values at each scale's bounds of grades 1 to 4 and just above.
    const struct {
        int32_t scale;
        // The bounds belong to the lower grade: on scale 5 a 45 is still grade 2 and a 46 is grade
        // 3. One above the fourth bound is grade 5.
        int16_t bounds[4];
    } scales[] = {{1, {1, 2, 3, 4}},   {2, {2, 4, 6, 8}},     {3, {2, 4, 5, 7}},
                  {4, {4, 7, 12, 16}}, {5, {30, 45, 60, 75}}, {6, {20, 40, 60, 80}}};
    for (const auto& s : scales) {
        EXPECT_EQ(UTILITY_FUNCTIONS::get_rating_grade(0, s.scale), 0);
        for (int16_t grade = 1; grade <= 4; ++grade) {
            int16_t bound = s.bounds[grade - 1];
            EXPECT_EQ(UTILITY_FUNCTIONS::get_rating_grade(bound, s.scale), grade) << s.scale << ":" << bound;
            EXPECT_EQ(UTILITY_FUNCTIONS::get_rating_grade(bound + 1, s.scale), grade + 1)
                << s.scale << ":" << bound;
        }
    }
    // An unknown scale still gives a grade, and 0 stays grade 0 there too.
    EXPECT_EQ(UTILITY_FUNCTIONS::get_rating_grade(50, 9), 3);
    EXPECT_EQ(UTILITY_FUNCTIONS::get_rating_grade(0, 9), 0);
}

TEST_F(UtilityFunctions, ConvertRatingTo20Scale) {
    const struct {
        int32_t scale;
        int32_t value;
        // On scale 5 the results equal (value - 20) / 3, rounded: 55 gives 11.67, so 12, and 10
        // gives -3. Scale 4 and unknown scales keep a positive value, even above 20. The last case
        // would overflow 32 bits if it were multiplied by 4 before being limited.
        int32_t converted;
    } cases[] = {{1, 5, 20},  {1, 3, 12},  {2, 7, 14},  {2, 11, 20}, {3, 1, 0},          {3, 8, 20},
                 {5, 80, 20}, {5, 55, 12}, {5, 10, -3}, {6, 99, 19}, {6, 100, 20},       {4, 17, 17},
                 {4, 25, 25}, {9, 33, 33}, {1, 0, 0},   {4, -4, 0},  {1, 2000000000, 20}};
    for (const auto& c : cases) {
        // The function changes its argument in place, so it gets a copy and the table keeps the
        // input for the failure message.
        int32_t value = c.value;
        convert_rating_to_20_scale(c.scale, value);
        EXPECT_EQ(value, c.converted) << c.scale << ":" << c.value;
    }
}

TEST_F(UtilityFunctions, RandomKeyString) {
    // The keys are random, so many are drawn to give a wrong length or character a chance to show
    // up.
    for (int32_t i = 0; i < 200; ++i) {
        ZIRK_STRING key = make_random_key_string();
        ASSERT_GE(key.get_length(), 21);
        ASSERT_LE(key.get_length(), 30);
        for (int32_t c = 0; c < key.get_length(); ++c) {
            ASSERT_GE(*key.at(c), 'B');
            ASSERT_LE(*key.at(c), 'x');
        }
    }
}

TEST_F(UtilityFunctions, ThirtyTwoTextsStayValid) {
    // The pointer is kept, not the text. The loop asks for 31 more texts, so this one must survive
    // until 32 have been made.
    const char* first = UTILITY_FUNCTIONS::get_order_string(1);
    for (int32_t i = 2; i <= 32; ++i) UTILITY_FUNCTIONS::get_order_string(i);
    EXPECT_STREQ(first, "1st");
}

}  // namespace
