// Tests of the installation of the customisable game data: the basic installation of a first start, the
// patch archives and their dates, the archive order and the fatal start-up error.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <utime.h>

#include <string>
#include <vector>

#include "framework/game_installation.h"
#include "test_support.h"
#include "ui_test_fixture.h"
#include "zirk/config_file.h"
#include "zirk/engine_messages.h"
#include "zirk/folder.h"
#include "zirk/tar_file.h"

using test_support::folder_at;
using test_support::read_file;
using test_support::TEMP_FOLDER;
using test_support::write_file;

namespace {

struct INSTALLATION_TEST_MEMBER {
    std::string prefix;
    std::string name;
    std::string content;
};

// Program folder ("$MYAPP" with "default_data"), customisable data, application data and preferences
// folders of the test's own, over the framework's window fixture (the installation shows its progress).
class GameInstallation : public ui_test::UI_TEST {
protected:
    void SetUp() override {
        UI_TEST::SetUp();
        for (const char* folder : {"app", "app/default_data", "app/default_data/schedules", "app/default_data/misc",
                                   "app/default_data/patches", "cust", "appdata", "prefs", "staging"})
            mkdir(temp.file(folder).c_str(), 0777);
        define_folder_macro("$MYAPP", folder_at(temp.file("app")));
        define_folder_macro("$MYCUSTDATA", folder_at(temp.file("cust")));
        define_folder_macro("$MYAPPDATA", folder_at(temp.file("appdata")));
        define_folder_macro("$MYPREFDATA", folder_at(temp.file("prefs")));
        set_installation_config(nullptr);
        g_patch_report.clear();
        request_install_basic_user_data = false;
    }
    void TearDown() override {
        request_install_basic_user_data = false;
        g_patch_report.clear();
        UI_TEST::TearDown();
    }

    // An archive in a folder below the temp folder, made by the program's own writer.
    void make_archive(const std::string& folder, const std::string& name,
                      const std::vector<INSTALLATION_TEST_MEMBER>& members) {
        const FOLDER staging = folder_at(temp.file("staging"));
        TAR_FILE tar;
        ASSERT_TRUE(tar.open_for_writing(name.c_str(), folder_at(temp.file(folder))));
        for (const INSTALLATION_TEST_MEMBER& member : members) {
            ASSERT_TRUE(write_file(temp.file("staging/" + member.name), member.content));
            ASSERT_TRUE(tar.add_file(member.prefix.c_str(), member.name.c_str(), staging));
        }
        ASSERT_TRUE(tar.write_end());
        ASSERT_TRUE(tar.close());
    }
    int32_t setting(const char* key) {
        CONFIG_FILE config(folder_at(temp.file("prefs")), "app.cfg", false);
        int32_t value = -1;
        return config.get_int(key, value) ? value : -1;
    }
    void set_setting(const char* key, int32_t value) {
        CONFIG_FILE config(folder_at(temp.file("prefs")), "app.cfg", false);
        ASSERT_TRUE(config.set_int_value(key, value));
    }
    // Gives the file a modification time of its own.
    void set_file_time(const std::string& relative, int64_t seconds) {
        utimbuf times{static_cast<time_t>(seconds), static_cast<time_t>(seconds)};
        ASSERT_EQ(utime(temp.file(relative).c_str(), &times), 0);
    }

    TEMP_FOLDER temp;
};

}  // namespace

// A first start: the schedules and every archive of "default_data" land in the customisable data folder,
// the patch date goes back to 0 and a present "cust_data.tar" is installed after it; a later start
// installs nothing until the patch changes.
TEST_F(GameInstallation, FirstStartInstallsTheDataAndThenThePatchOnce) {
    ASSERT_TRUE(write_file(temp.file("app/default_data/schedules/league.lsdl"), "schedule"));
    make_archive("app/default_data", "database.tar", {{"database", "names.txt", "original names"}});
    make_archive("app/default_data", "misc.tar", {{"misc", "hints.txt", "a hint"}});
    make_archive("app/default_data/patches", "cust_data.tar", {{"database", "names.txt", "patched names"}});
    set_file_time("app/default_data/patches/cust_data.tar", 1700000000);
    set_setting("cust_data_patch_file_date", 1700000000);

    request_install_basic_user_data = true;
    install_basic_user_data();
    EXPECT_FALSE(request_install_basic_user_data);
    EXPECT_EQ(read_file(temp.file("cust/schedules/league.lsdl")), "schedule");
    EXPECT_EQ(read_file(temp.file("cust/database/names.txt")), "original names");
    EXPECT_EQ(read_file(temp.file("cust/misc/hints.txt")), "a hint");
    EXPECT_EQ(setting("cust_data_patch_file_date"), 0);
    EXPECT_EQ(setting("default_ini_date"), 0);
    EXPECT_EQ(g_patch_report, "");

    EXPECT_TRUE(install_patch_archive("cust_data"));
    EXPECT_EQ(read_file(temp.file("cust/database/names.txt")), "patched names");
    EXPECT_EQ(setting("cust_data_patch_file_date"), 1700000000);

    // The next start: nothing to do.
    ASSERT_TRUE(write_file(temp.file("cust/database/names.txt"), "edited by the user"));
    install_basic_user_data();
    EXPECT_FALSE(install_patch_archive("cust_data"));
    EXPECT_EQ(read_file(temp.file("cust/database/names.txt")), "edited by the user");

    // A touched patch is installed once more.
    set_file_time("app/default_data/patches/cust_data.tar", 1700000100);
    EXPECT_TRUE(install_patch_archive("cust_data"));
    EXPECT_EQ(read_file(temp.file("cust/database/names.txt")), "patched names");
    EXPECT_EQ(setting("cust_data_patch_file_date"), 1700000100);
    EXPECT_FALSE(install_patch_archive("cust_data"));
    EXPECT_FALSE(install_patch_archive("other_data"));
}

// A changed folders file of the installation asks for the basic user data again; with both files missing, or
// their times those the last installation kept, nothing is asked for.
TEST_F(GameInstallation, ChangedFoldersFilesAskForTheBasicUserDataAgain) {
    CONFIG_FILE app(folder_at(temp.file("prefs")), "app.cfg", false);
    std::string why;
    EXPECT_FALSE(folders_files_request_installation(app, why));
    EXPECT_EQ(why, "Set request_install_basic_user_data NOT set because both ini files are missing");
    ASSERT_TRUE(write_file(temp.file("appdata/default_folders.ini"), "[folders]\n"));
    set_file_time("appdata/default_folders.ini", 1700000000);
    EXPECT_TRUE(folders_files_request_installation(app, why));
    EXPECT_EQ(why, "Set request_install_basic_user_data to TRUE because ini file dates not identical with dates in app.cfg");
    // The installation keeps the times it was made at: the next start asks nothing.
    request_install_basic_user_data = true;
    install_basic_user_data();
    EXPECT_EQ(setting("default_ini_date"), 1700000000);
    EXPECT_FALSE(folders_files_request_installation(app, why));
    EXPECT_EQ(why, "");
    ASSERT_TRUE(write_file(temp.file("appdata/custom_folders.ini"), "[folders]\n"));
    EXPECT_TRUE(folders_files_request_installation(app, why));
}

// The program-data patch goes to the application data folder, and only that archive of "patches".
TEST_F(GameInstallation, AppDataPatchInstallsOnlyItsOwnArchive) {
    make_archive("app/default_data/patches", "app_data.tar", {{"", "logo.png", "picture"}});
    make_archive("app/default_data/patches", "cust_data.tar", {{"", "custom.txt", "custom"}});
    EXPECT_TRUE(install_patch_archive("app_data"));
    EXPECT_EQ(read_file(temp.file("appdata/logo.png")), "picture");
    struct stat st {};
    EXPECT_NE(stat(temp.file("appdata/custom.txt").c_str(), &st), 0);
    EXPECT_GT(setting("app_data_patch_file_date"), 0);
    EXPECT_EQ(setting("cust_data_patch_file_date"), -1);
}

// A patch that fails to unpack is reported and not recorded as installed, so the next start tries it
// again; once it is whole it installs.
TEST_F(GameInstallation, FailedPatchIsNotRecordedAndIsTriedAgain) {
    make_archive("app/default_data/patches", "cust_data.tar", {{"misc", "hints.txt", std::string(3000, 'h')}});
    const std::string whole = read_file(temp.file("app/default_data/patches/cust_data.tar"));
    ASSERT_TRUE(write_file(temp.file("app/default_data/patches/cust_data.tar"), whole.substr(0, 512 + 1024)));
    set_file_time("app/default_data/patches/cust_data.tar", 1700000000);
    EXPECT_FALSE(install_patch_archive("cust_data"));
    EXPECT_NE(g_patch_report.find("\nPatch installation failed: Could not unpack archive "), std::string::npos)
        << g_patch_report;
    EXPECT_NE(setting("cust_data_patch_file_date"), 1700000000);
    const size_t report_length = g_patch_report.size();
    EXPECT_FALSE(install_patch_archive("cust_data")) << "tried again";
    EXPECT_GT(g_patch_report.size(), report_length);

    ASSERT_TRUE(write_file(temp.file("app/default_data/patches/cust_data.tar"), whole));
    set_file_time("app/default_data/patches/cust_data.tar", 1700000000);
    EXPECT_TRUE(install_patch_archive("cust_data"));
    EXPECT_EQ(read_file(temp.file("cust/misc/hints.txt")), std::string(3000, 'h'));
    EXPECT_EQ(setting("cust_data_patch_file_date"), 1700000000);
}

// install_game_files takes the archives in byte order of their names (so a later one wins), skips
// folders named like archives and reports one it cannot read without stopping the others.
TEST_F(GameInstallation, ArchivesInstallInByteOrder) {
    make_archive("staging", "B.tar", {{"", "same.txt", "from B"}});
    make_archive("staging", "a.tar", {{"", "same.txt", "from a"}});
    mkdir(temp.file("staging/folder.tar").c_str(), 0777);
    ASSERT_TRUE(write_file(temp.file("staging/zz_broken.tar"), std::string(512, 'x')));
    FOLDER source = folder_at(temp.file("staging"));
    FOLDER target = folder_at(temp.file("cust"));
    EXPECT_TRUE(install_game_files(source, target, false));
    EXPECT_EQ(read_file(temp.file("cust/same.txt")), "from a") << "\"B\" sorts before \"a\"";
    EXPECT_NE(g_patch_report.find("Could not unpack archive " + temp.file("staging/zz_broken.tar")), std::string::npos)
        << g_patch_report;
    FOLDER empty = folder_at(temp.file("prefs"));
    EXPECT_TRUE(install_game_files(empty, target, true));
}

TEST_F(GameInstallation, ArchiveProgressTitles) {
    const std::pair<const char*, const char*> cases[] = {
        {"league_files_update.tar", "League files update"},
        {"cust_data.tar", "Updating customizable game data files"},
        {"app_data.tar", "Updating game data files"},
        {"schedules.tar", "Schedules"},
    };
    for (const auto& [name, title] : cases) EXPECT_EQ(archive_progress_title(name), title) << name;
}

// A fatal start-up error ends the program with the start-up log first and the message it led to below it;
// a log too long for the box gives up its oldest lines, never the message.
TEST(GameInstallationDeathTest, FatalStartupErrorEndsWithTheLogAndThenTheMessage) {
    EXPECT_EXIT(fatal_startup_error("start-up log line\n", "Could not open folder /default_data."),
                testing::ExitedWithCode(FATAL_EXIT_CODE),
                "Error: start-up log line\n\nCould not open folder /default_data\\.\n");
    std::string long_log;
    for (int32_t line = 0; line < 400; ++line)
        long_log += "an old start-up line number " + std::to_string(line) + "\n";
    EXPECT_EXIT(fatal_startup_error(long_log.c_str(), "Could not open folder /default_data."),
                testing::ExitedWithCode(FATAL_EXIT_CODE),
                "number 399\n\nCould not open folder /default_data\\.\n");
}

namespace {

std::vector<std::string>& installation_boxes() {
    static std::vector<std::string> boxes;
    return boxes;
}

}  // namespace

// A patch whose date cannot be written says so in one box, with the same text for both kinds of patch.
TEST_F(GameInstallation, AnUnwritablePatchDateIsToldInTheSameBoxForBothKinds) {
    make_archive("app/default_data/patches", "app_data.tar", {{"", "logo.png", "picture"}});
    make_archive("app/default_data/patches", "cust_data.tar", {{"", "custom.txt", "custom"}});
    // "app.cfg" is a folder: no entry can be written into it.
    mkdir(temp.file("prefs/app.cfg").c_str(), 0777);
    installation_boxes().clear();
    set_message_box_handler([](const char* title, const char* text) {
        installation_boxes().push_back(std::string(title) + ": " + text);
    });
    for (const char* kind : {"app_data", "cust_data"}) {
        installation_boxes().clear();
        EXPECT_TRUE(install_patch_archive(kind)) << kind;
        EXPECT_EQ(installation_boxes(),
                  std::vector<std::string>{"Error: Error, could not write app_data_patch_file_date to config file!"})
            << kind;
    }
    set_message_box_handler(nullptr);
    EXPECT_EQ(read_file(temp.file("cust/custom.txt")), "custom");
}
