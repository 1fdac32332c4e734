// Tests of the settings file "app.cfg": the entries of a new file, the rule each key is read by, the
// values a missing or out-of-range key takes, the records the settings reach and the setters.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <optional>
#include <string>

#include "database/database.h"
#include "database/txt_file_cache.h"
#include "framework/app_settings.h"
#include "framework/local_user.h"
#include "mytools/app_framework_services.h"
#include "mytools/display_units.h"
#include "news/text_engine.h"
#include "test_support.h"
#include "wm_settings.h"
#include "zirk/config_file.h"

namespace {

// A settings file in a scratch folder, written from the defaults with one key changed or left out.
class AppSettingsFileTest : public testing::Test {
protected:
    // A null key leaves the defaults unchanged and a nullopt value drops the key's entry, so one
    // helper covers the plain, the changed and the missing case.
    void write_with(const char* key, std::optional<std::string> value) {
        std::string text;
        bool found = false;
        for (int32_t i = 0; i < APP_SETTING_DEFAULT_COUNT; ++i) {
            const APP_SETTING_DEFAULT& entry = app_setting_defaults()[i];
            if (key != nullptr && std::strcmp(entry.key, key) == 0) {
                // The changed entry keeps its place in the order, and the continue skips the
                // default line so that the key is not written twice.
                found = true;
                if (value) text += std::string(entry.key) + "\n\t" + *value + "\n";
                continue;
            }
            text += std::string(entry.key) + "\n\t" + entry.value + "\n";
        }
        // A key that the defaults table does not hold is appended at the end, so a rule without a
        // default entry can be given a value too.
        if (key != nullptr && !found && value) text += std::string(key) + "\n\t" + *value + "\n";
        // A failed ASSERT returns from this helper only; the calling test goes on and would read
        // whatever file is there.
        ASSERT_TRUE(test_support::write_file(temp.file("app.cfg"), text));
    }

    // Each call starts from a new file object and a new record, so nothing read for an earlier
    // case carries over. Both stages fill the same record, and the caller need not know which one
    // reads its key.
    APP_SETTINGS read_all() {
        CONFIG_FILE file(folder, "app.cfg", true);
        APP_SETTINGS settings;
        read_app_settings(file, SETTING_AT_STARTUP, settings);
        read_app_settings(file, SETTING_DEFERRED, settings);
        return settings;
    }

    // The read value of a key as text, through its rule's field.
    static std::string value_of(const APP_SETTINGS& settings, const char* key) {
        int32_t count = 0;
        const APP_SETTING_READ_RULE* rules = app_setting_rules(&count);
        for (int32_t i = 0; i < count; ++i) {
            const APP_SETTING_READ_RULE& rule = rules[i];
            if (std::strcmp(rule.key, key) != 0) continue;
            // A rule points at its field through one of three member pointers. Number is the
            // fall-through and is used unchecked, so a rule with neither text nor real must have
            // it set.
            if (rule.text != nullptr) return settings.*rule.text;
            // std::to_string writes six decimals (0.8 becomes "0.800000"), so an expected real has
            // to be built the same way.
            if (rule.real != nullptr) return std::to_string(settings.*rule.real);
            return std::to_string(settings.*rule.number);
        }
        // The empty string returned below can equal an expected value, as for my_browser_exe, so
        // this failure is what exposes a mistyped key.
        ADD_FAILURE() << "no rule for " << key;
        return {};
    }

    // Must stay declared before folder: members are initialised in this order, and folder is built
    // from temp's path.
    test_support::TEMP_FOLDER temp;
    FOLDER folder = test_support::folder_at(temp.path());
};

TEST_F(AppSettingsFileTest, ANewFileHoldsTheDefaultsInOrderAndReadsThemBack) {
    ASSERT_TRUE(write_default_app_config(folder));
    std::string expected;
    for (int32_t i = 0; i < APP_SETTING_DEFAULT_COUNT; ++i)
        expected += std::string(app_setting_defaults()[i].key) + "\r\n\t" + app_setting_defaults()[i].value + "\r\n";
    const std::string written = test_support::read_file(temp.file("app.cfg"));
    EXPECT_EQ(written, expected);
    // rfind with position 0 can match only at the start, so this checks which entry comes first.
    EXPECT_EQ(written.rfind("CURRENT_SKIN\r\n\tfenwold default\r\n", 0), 0u);
    EXPECT_NE(written.find("dat_file_mode\r\n\t2\r\n"), std::string::npos);
    // The distance from the key to the end of the text equals the entry's own 19 characters, so
    // the entry is the last one.
    EXPECT_EQ(written.size() - written.find("dat_file_mode"), std::strlen("dat_file_mode\r\n\t2\r\n"));

    // Every entry that has a rule reads back as written.
    const APP_SETTINGS settings = read_all();
    for (int32_t i = 0; i < APP_SETTING_DEFAULT_COUNT; ++i) {
        const APP_SETTING_DEFAULT& entry = app_setting_defaults()[i];
        int32_t count = 0;
        const APP_SETTING_READ_RULE* rules = app_setting_rules(&count);
        // Entries without a rule are passed over here, because value_of reports a failure for
        // them.
        for (int32_t r = 0; r < count; ++r) {
            if (std::strcmp(rules[r].key, entry.key) == 0) {
                EXPECT_EQ(value_of(settings, entry.key), entry.value) << entry.key;
            }
        }
    }
    // Literal values, independent of the table the loop compares with. The 12000 and the 1 of
    // sqldump_drop_table also differ from what a missing key gives (30000 and 0), so they must
    // have come from the file.
    EXPECT_EQ(settings.picture_search_mode, 1);
    EXPECT_EQ(settings.weight_unit, 2);
    EXPECT_EQ(settings.online_mode, 2);
    EXPECT_EQ(settings.http_timeout_milliseconds, 12000);
    EXPECT_EQ(settings.sqldump_drop_table, 1);
}

TEST_F(AppSettingsFileTest, EachKeyTakesItsRule) {
    struct CASE {
        const char* key;
        std::optional<std::string> value;  // nullopt: the key is left out
        std::string expected;
    };
    // The rows show that rules treat a bad value differently. A timeout of 500 is raised to the
    // lower bound 1000, though a missing one gives 30000; a cache size of 20000 goes to 3000 and
    // not to the upper bound 10000. Values at the edge, such as 10000 or a WINDOW_SIZE of 98, are
    // kept. A gl_scale of 80 is read as a percentage, 0.8, and 0 gives 0.55.
    const CASE cases[] = {
        {"http_timeout_milliseconds", std::nullopt, "30000"},  // the new file says 12000
        {"http_timeout_milliseconds", "500", "1000"},
        {"ftp_timeout_milliseconds", "999", "1000"},
        {"sqldump_drop_table", std::nullopt, "0"},  // the new file says 1
        {"max_txt_file_cache_size", "0", "3000"},
        {"max_txt_file_cache_size", "20000", "3000"},
        {"max_txt_file_cache_size", "10000", "10000"},
        {"max_txt_file_cache_size", "-5", "3000"},
        {"sqldump_csv_delimiter", " ; ", ";"},
        {"sqldump_csv_delimiter", ",,", ","},
        {"sqldump_csv_delimiter", "", ","},
        {"facegen_zoom", "5", "1"},
        {"facegen_zoom", "0", "0"},
        {"facegen_angle", "5", "0"},
        {"facegen_angle", "3", "3"},
        {"facegen_mode", "0", "1"},
        {"facegen_detail_level", "4", "3"},
        {"facegen_sepia_r", "0", "206"},
        {"HEIGHT_UNIT", "7", "0"},
        {"HEIGHT_UNIT", "3", "3"},
        {"WEIGHT_UNIT", "3", "2"},
        {"WEIGHT_UNIT", std::nullopt, "2"},
        {"MENU_MODE", "-1", "1"},
        {"TABLE_SUB_SORT_KEY", "999", "160"},
        {"TABLE_SUB_SORT_KEY", std::nullopt, "160"},
        {"TABLE_SUB_SORT_KEY", "17", "17"},
        {"WINDOW_SIZE", "100", "0"},
        {"WINDOW_SIZE", "-1", "0"},
        {"WINDOW_SIZE", "98", "98"},
        {"WINDOW_SIZE_UDF_WIDTH", "999", "1024"},
        {"WINDOW_SIZE_UDF_HEIGHT", "679", "768"},
        {"FULL_SCREEN", "256", "0"},  // the low byte counts
        {"picture_search_mode", "7", "1"},
        {"picture_search_mode", "0", "0"},
        {"use_player_involvement_caches", "0", "0"},
        {"compress_html", "2", "0"},
        {"compress_html", std::nullopt, "1"},
        {"keep_it", "0", "0"},
        {"keep_it", std::nullopt, "1"},
        {"dat_file_mode", "3", "2"},
        {"dat_file_mode", "1", "1"},
        {"online_mode", "9", "2"},
        {"help_dialog_mode", "2", "0"},
        {"gl_scale", "80", std::to_string(0.8)},
        {"gl_scale", "0", std::to_string(0.55)},
        {"my_browser_exe", "", ""},
        {"my_browser_exe", "firefox", "firefox"},
        {"CURRENT_SKIN", std::nullopt, ""},
        {"trace_mode", "2", "0"},  // neither 1 nor 0: the command line's state (off here)
        {"crashed_on_startup", "1", "1"},
        {"crashed_on_startup", std::nullopt, "0"},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " = " + (c.value ? *c.value : "(missing)"));
        // The whole file is written again for each case, so the key changed by the case before is
        // back at its default.
        write_with(c.key, c.value);
        EXPECT_EQ(value_of(read_all(), c.key), c.expected);
    }
}

TEST_F(AppSettingsFileTest, TraceAndFlagKeysKeepTheCommandLinesState) {
    write_with("trace_mode", "7");
    CONFIG_FILE file(folder, "app.cfg", true);
    APP_SETTINGS settings;
    // Set before reading, because the reader falls back on what the record already holds: 7 is
    // neither 0 nor 1, so the 1 stays.
    settings.trace_mode = 1;                       // "tracemode" on the command line
    settings.enable_developer_tools = 1;           // "enable_developer_tools" on the command line
    read_app_settings(file, SETTING_AT_STARTUP, settings);
    read_app_settings(file, SETTING_DEFERRED, settings);
    EXPECT_EQ(settings.trace_mode, 1);
    EXPECT_EQ(settings.enable_developer_tools, 1);
    write_with("trace_mode", "0");
    CONFIG_FILE again(folder, "app.cfg", true);
    // The record still holds 1 here, so the 0 shows that a valid entry in the file wins over the
    // command line. The startup stage alone is enough for this key.
    read_app_settings(again, SETTING_AT_STARTUP, settings);
    EXPECT_EQ(settings.trace_mode, 0);
}

TEST_F(AppSettingsFileTest, TheSettingsReachTheRecordsBelow) {
    APP_SETTINGS settings;
    // The height unit 3 and, below, the file mode 1 differ from the 0 and 2 that a default record
    // gives at the end, so an apply that changed nothing would be noticed.
    settings.height_unit = 3;
    settings.weight_unit = 0;
    settings.menu_mode = 2;
    settings.max_txt_file_cache_size = 10000;
    settings.use_player_involvement_caches = 0;
    settings.add_debug_info_to_in_game_commentary = 1;
    settings.dat_file_mode = 1;
    settings.keep_it = 0;
    settings.my_browser_exe = "firefox";
    apply_app_settings(settings);
    EXPECT_EQ(get_height_unit(), 3);
    EXPECT_EQ(get_weight_unit(), 0);
    EXPECT_EQ(wm_menu_mode, 2);
    EXPECT_EQ(get_max_txt_file_cache_size(), 10000);
    EXPECT_EQ(app_framework_settings().use_player_involvement_caches, 0);
    EXPECT_STREQ(app_framework_settings().my_browser_exe, "firefox");
    EXPECT_EQ(gs_add_debug_info_to_in_game_commentary, 1);
    EXPECT_EQ(gs_dat_file_mode, 1);
    EXPECT_EQ(application_settings().keep_it, 0);
    // The targets are shared by the whole test program, so the defaults are applied again to keep
    // these values out of later tests.
    apply_app_settings(APP_SETTINGS{});
    application_settings() = APPLICATION_SETTINGS{};
    EXPECT_EQ(get_height_unit(), 0);
    EXPECT_EQ(gs_dat_file_mode, 2);
}

TEST_F(AppSettingsFileTest, ASetterGivenTheCurrentValueWritesNothing) {
    // The setters write through this shared file object, so it has to point at the scratch folder
    // before the first of them is called.
    app_config_file().set_absolute_path(temp.path().c_str());
    app_config_file().set_file("app.cfg", true);
    // Fixes the current values the next calls repeat: height 0, weight 2, menu 1 and a comma.
    current_app_settings() = APP_SETTINGS{};
    const std::string path = temp.file("app.cfg");

    EXPECT_TRUE(set_app_height_unit(0));
    EXPECT_TRUE(set_app_weight_unit(2));
    EXPECT_TRUE(set_app_menu_mode(1));
    EXPECT_TRUE(set_app_field_delimiter(","));
    // The setters answer true although nothing was written; the file has not existed so far in
    // this test, so its absence is the proof.
    EXPECT_FALSE(std::filesystem::exists(path));

    EXPECT_TRUE(set_app_height_unit(2));
    EXPECT_TRUE(set_app_field_delimiter(";"));
    EXPECT_EQ(get_height_unit(), 2);
    // A fresh record has height 0 and a comma, so the 2 and the semicolon can come only from the
    // file.
    APP_SETTINGS read;
    CONFIG_FILE file(folder, "app.cfg", true);
    read_app_settings(file, SETTING_AT_STARTUP, read);
    read_app_settings(file, SETTING_DEFERRED, read);
    EXPECT_EQ(read.height_unit, 2);
    EXPECT_EQ(read.sqldump_csv_delimiter, ";");
    // With the file gone, repeating 2 would bring it back if the setter wrote. It does not, so the
    // earlier call also updated the current value that the setter compares with.
    std::filesystem::remove(path);
    EXPECT_TRUE(set_app_height_unit(2));
    EXPECT_FALSE(std::filesystem::exists(path));

    current_app_settings() = APP_SETTINGS{};
    // The live height unit is put back as well as the record, since the setter changed both.
    set_height_unit(0);
    // Otherwise the shared file object would stay set to this test's scratch folder for later
    // tests.
    app_config_file().set_path("$USERPREFS");
}

}  // namespace
