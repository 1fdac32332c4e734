// Tests of the local user's profile file "user.dat": defaults, the stored layout, a full round trip, a
// short file, a longer one and a profile an earlier release saved.
#include <gtest/gtest.h>

#include <string>

#include "database/import_settings.h"
#include "framework/local_user.h"
#include "test_support.h"
#include "zirk/folder.h"

using test_support::folder_at;
using test_support::read_file;
using test_support::TEMP_FOLDER;
using test_support::write_file;

namespace {

// A preferences folder ("$MYPREFDATA") of the test's own, and the profile back at its defaults, with no
// historical import made in the run.
class LocalUserFile : public ::testing::Test {
protected:
    void SetUp() override {
        define_folder_macro("$MYPREFDATA", folder_at(temp.path()));
        local_user().set_defaults();
        gs_import_start_year = 0;
    }
    void TearDown() override {
        local_user().set_defaults();
        gs_import_start_year = import_year_before;
    }
    std::string user_file() const { return temp.file("user.dat"); }

    TEMP_FOLDER temp;
    const int32_t import_year_before = gs_import_start_year;
};

// Every stored item away from its default: texts over 50 characters, negative widget states.
void local_user_test_fill(LOCAL_USER& user) {
    const std::string long_text(70, 'w');
    user.view_mode = -3;
    user.spare_texts[0] = "first spare";
    user.spare_texts[2] = long_text.c_str();
    user.spare_flag_2 = 7;
    user.spare_short = -12;
    user.spare_int = 123456;
    user.active_league_id = 42;
    user.last_world_name = "My League";
    user.auto_play_display = 0;
    user.pbp_speed = 5;
    user.pbp_custom_delay = 250;
    user.always_open_wizard = 0;
    user.team_scouting[0] = {3, 1, -2};
    user.team_scouting[99] = {9, 2, 300};
    user.shop_scouting = {1, 1, 1};
    user.pbp_detail = 1;
    user.manager_birth_date.set_date_time(7, 1990, 4, 13, 14, 15);
    user.manager_nation_id = 12;
    user.manager_last_name = (long_text + " Last").c_str();
    user.manager_first_name = "Ann";
    user.player_list_texts[3] = "remembered";
    user.in_game_sound = 0;
    user.hide_scores = 1;
    user.widget_positions[11] = {-5, 700};
    user.widget_states[0] = -1;
    user.widget_states[4] = -7;
    user.widget_alignment = 3;
    user.icon_bar = 2;
    user.standings_view = 3;
    user.database_base_year = 2010;
}

}  // namespace

// Without "user.dat" the record keeps the defaults of the table.
TEST_F(LocalUserFile, MissingFileKeepsTheDefaults) {
    EXPECT_FALSE(read_local_user_file());
    const LOCAL_USER& user = local_user();
    EXPECT_EQ(user.active_league_id, 1);
    EXPECT_EQ(user.auto_play_display, 1);
    EXPECT_STREQ(user.manager_first_name.c_str(), "Jim");
    EXPECT_STREQ(user.manager_last_name.c_str(), "Smith");
    EXPECT_EQ(user.manager_birth_date.day, 15);
    EXPECT_EQ(user.manager_birth_date.month, 3);
    EXPECT_EQ(user.manager_birth_date.year, 1977);
    EXPECT_EQ(user.manager_nation_id, 206);
    EXPECT_EQ(user.widget_positions[1].x, 0);
    EXPECT_EQ(user.widget_positions[1].y, 505);
    EXPECT_EQ(user.widget_states[1], 0);
    EXPECT_EQ(user.widget_positions[4].x, 180) << "widget 5 sits at 36 x 5";
    EXPECT_EQ(user.widget_states[4], -1);
    EXPECT_EQ(user.database_base_year, 1977);
}

// The stored layout of the defaults: byte-order byte, then the 61 items (780 bytes in all); the file has
// no version number.
TEST_F(LocalUserFile, DefaultRecordLayout) {
    ASSERT_TRUE(write_local_user_file());
    const std::string bytes = read_file(user_file());
    ASSERT_EQ(bytes.size(), 780u);
    EXPECT_EQ(bytes.substr(0, 5), std::string("\0\1\0\0\0", 5)) << "order byte, view mode 1";
    EXPECT_EQ(bytes.substr(1 + 25, 4), std::string("\1\0\0\0", 4)) << "item 10, the league";
    // Item 39, the last name, after the date (7 bytes) and the nation.
    const size_t last_name = 1 + 641 + 2 + 7 + 4;
    EXPECT_EQ(bytes.substr(last_name, 9), std::string("\5\0\0\0Smith", 9));
    EXPECT_EQ(bytes.substr(bytes.size() - 4), std::string("\xB9\x07\0\0", 4)) << "1977 last";
}

// A written record reads back every field, and writing it again gives the same bytes.
TEST_F(LocalUserFile, RecordRoundTrips) {
    local_user_test_fill(local_user());
    ASSERT_TRUE(write_local_user_file());
    const std::string written = read_file(user_file());
    local_user().set_defaults();
    ASSERT_TRUE(read_local_user_file());
    LOCAL_USER expected;
    local_user_test_fill(expected);
    const LOCAL_USER& user = local_user();
    EXPECT_EQ(user.view_mode, -3);
    EXPECT_STREQ(user.spare_texts[2].c_str(), std::string(70, 'w').c_str());
    EXPECT_STREQ(user.manager_last_name.c_str(), expected.manager_last_name.c_str());
    EXPECT_EQ(user.team_scouting[99].option, 300);
    EXPECT_EQ(user.manager_birth_date.second, 15);
    EXPECT_EQ(user.widget_states[4], -7);
    EXPECT_EQ(user.widget_positions[11].x, -5);
    EXPECT_EQ(user.database_base_year, 2010);
    ASSERT_TRUE(write_local_user_file());
    EXPECT_EQ(read_file(user_file()), written);
}

// The season of the last historical import outlives the run: written with the profile, it is where the next
// run's import starts; a run that imported nothing keeps the stored season.
TEST_F(LocalUserFile, LastHistoricalImportSeasonOutlivesTheRun) {
    gs_import_start_year = 1950;  // set by the league-structure step of an import
    ASSERT_TRUE(write_local_user_file());
    gs_import_start_year = 0;  // the next run
    local_user().set_defaults();
    ASSERT_TRUE(read_local_user_file());
    EXPECT_EQ(gs_import_start_year, 1950);
    EXPECT_EQ(local_user().database_base_year, 1950);
    gs_import_start_year = 0;
    local_user().database_base_year = 1962;
    ASSERT_TRUE(write_local_user_file());
    ASSERT_TRUE(read_local_user_file());
    EXPECT_EQ(gs_import_start_year, 1962);
}

// A file cut after item 10 gives items 1 to 10 from the file and the defaults from item 11 on; a file with
// more than the record (written by another field list) gives every item of the record, read field by field.
TEST_F(LocalUserFile, FilesOfAnotherFieldListAreReadAsFarAsTheyGo) {
    local_user_test_fill(local_user());
    ASSERT_TRUE(write_local_user_file());
    const std::string written = read_file(user_file());
    // Items 1 to 10 take 29 bytes with empty texts; two of the spare texts are filled.
    const size_t after_item_10 = 1 + 29 + std::string("first spare").size() + 70;
    ASSERT_TRUE(write_file(user_file(), written.substr(0, after_item_10)));
    local_user().set_defaults();
    EXPECT_FALSE(read_local_user_file());
    EXPECT_EQ(local_user().view_mode, -3);
    EXPECT_EQ(local_user().spare_int, 123456);
    EXPECT_EQ(local_user().active_league_id, 42);
    EXPECT_STREQ(local_user().last_world_name.c_str(), "");
    EXPECT_EQ(local_user().auto_play_display, 1);
    EXPECT_STREQ(local_user().manager_first_name.c_str(), "Jim");
    EXPECT_EQ(local_user().database_base_year, 1977);

    ASSERT_TRUE(write_file(user_file(), written + std::string("\7\0\0\0", 4)));
    local_user().set_defaults();
    EXPECT_TRUE(read_local_user_file());
    EXPECT_EQ(local_user().view_mode, -3);
    EXPECT_STREQ(local_user().manager_first_name.c_str(), "Ann");
    EXPECT_EQ(local_user().database_base_year, 2010);
}

// A profile an earlier release saved, with a version byte 1 after the byte-order byte, keeps every item.
TEST_F(LocalUserFile, AProfileOfAnEarlierReleaseKeepsItsItems) {
    local_user_test_fill(local_user());
    ASSERT_TRUE(write_local_user_file());
    const std::string written = read_file(user_file());
    ASSERT_TRUE(write_file(user_file(), written.substr(0, 1) + std::string("\1", 1) + written.substr(1)));
    local_user().set_defaults();
    ASSERT_TRUE(read_local_user_file());
    EXPECT_EQ(local_user().view_mode, -3);
    EXPECT_EQ(local_user().active_league_id, 42);
    EXPECT_STREQ(local_user().manager_first_name.c_str(), "Ann");
    EXPECT_EQ(local_user().widget_states[4], -7);
    EXPECT_EQ(local_user().database_base_year, 2010);
    // Written again, it takes the form without the version byte.
    ASSERT_TRUE(write_local_user_file());
    EXPECT_EQ(read_file(user_file()), written);
}
