// Tests of the backups of a saved world: incremental and full copies with their counts and the world's
// backup fields, the time threshold, the backup root from "paths.cfg" or the user data folder, the folders
// left out, symbolic links, failures, the automator's self-closing box and a restore into the loaded
// world's own folder.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utime.h>

#include <cctype>
#include <filesystem>
#include <memory>
#include <string>

#include "database/database.h"
#include "database/database_backup.h"
#include "database/saved_game_entry.h"
#include "database/saved_games_list.h"
#include "model/world/world.h"
#include "mytools/ui_services.h"
#include "small_world.h"
#include "test_support.h"
#include "zirk/config_file.h"
#include "zirk/folder.h"

namespace {

namespace fs = std::filesystem;

// Recording services that also keep each message box's auto-close time.
class BACKUP_RECORDING_UI : public test_support::RECORDING_UI {
public:
    MSGBOX_RESULT message_box(const char* title, const char* text, MSGBOX_BUTTONS buttons,
                              int32_t auto_close_seconds) override {
        auto_close.push_back(auto_close_seconds);
        return RECORDING_UI::message_box(title, text, buttons, auto_close_seconds);
    }
    std::vector<int32_t> auto_close;
};

class DatabaseBackup : public small_world::WORLD_FOLDERS {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(WORLD_FOLDERS::SetUp());
        fs::create_directories(temp.file("user"));
        ASSERT_NO_FATAL_FAILURE(define("$MYUSERDATA", "user"));
        // The preferences folder stays the platform's (the log lives there); only its "paths.cfg" is ours.
        ASSERT_TRUE(preferences_.set_path("$USERPREFS", true, nullptr, true));
        owns_preferences_ = std::string(preferences_.get_os_path()).rfind(temp.path(), 0) == 0;
        if (owns_preferences_) preferences_.delete_file("paths.cfg");
        database_ = std::make_unique<DATABASE>("Backed Up");
        ASSERT_NO_FATAL_FAILURE(small_world::build_world(*database_, 0));
        gs_game_database = database_.get();
        world_ = database_->get_league_folder()->get_os_path();
        // A small world folder: files at the top, in a sub-folder, box scores and the report folders.
        write("world.extra", "w");
        write("notes/a.txt", "a");
        write("notes/deeper/b.txt", "b");
        write("news/html/box_scores/game_1.html", "box");
        for (const char* report : {"players", "teams", "coaches", "leagues", "reports", "temp", "history"})
            write(std::string("news/html/") + report + "/page.html", "report");
        write("news/html/Temp/other_case.html", "report");
        write("news/txt/leagues/league_log.txt", "a text log, not a report");
        install_ui_services(&ui_);
    }
    void TearDown() override {
        install_ui_services(nullptr);
        if (owns_preferences_) preferences_.delete_file("paths.cfg");
        WORLD_FOLDERS::TearDown();
    }
    void write(const std::string& relative, const std::string& text) {
        const fs::path path = fs::path(world_) / relative;
        fs::create_directories(path.parent_path());
        ASSERT_TRUE(test_support::write_file(path.string(), text));
    }
    // The files under a folder, relative, that are regular files.
    static int32_t count_files(const fs::path& root) {
        int32_t count = 0;
        for (const auto& entry : fs::recursive_directory_iterator(root))
            if (entry.is_regular_file()) ++count;
        return count;
    }
    std::string backup_path() const { return temp.file("user/backups/Backed Up"); }
    std::string last_box_text() const { return ui_.boxes.empty() ? "" : ui_.boxes.back().text; }
    static void set_time(const std::string& path, time_t when) {
        struct utimbuf times {when, when};
        ASSERT_EQ(utime(path.c_str(), &times), 0);
    }

    std::unique_ptr<DATABASE> database_;
    std::string world_;
    BACKUP_RECORDING_UI ui_;
    FOLDER preferences_;
    bool owns_preferences_ = false;  // the preferences folder lies in the scratch folder
};

TEST_F(DatabaseBackup, IncrementalBackupsCopyOnlyWhatChangedAndFullOnesCopyAll) {
    // Every file but those of the report folders of "news/html" (any letter case).
    int32_t files = 0;
    for (const auto& entry : fs::recursive_directory_iterator(world_)) {
        if (!entry.is_regular_file()) continue;
        std::string relative = fs::relative(entry.path(), world_).generic_string();
        for (char& c : relative) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        bool report = false;
        for (const char* name : {"players", "teams", "coaches", "leagues", "reports", "temp", "history"})
            report = report || relative.rfind(std::string("news/html/") + name + "/", 0) == 0;
        if (!report) ++files;
    }
    ASSERT_TRUE(make_backup_of_database(false, -1));
    EXPECT_EQ(ui_.boxes.back().title, "Information");
    const std::string counts = "Total number of files: " + std::to_string(files);
    EXPECT_NE(last_box_text().find(counts), std::string::npos) << last_box_text();
    EXPECT_NE(last_box_text().find("Number of changed or new files: " + std::to_string(files)), std::string::npos);
    EXPECT_EQ(count_files(backup_path()), files);
    WORLD& world = *database_->world;
    EXPECT_GT(world.reserved_option_a, 0);
    EXPECT_TRUE(world.reserved_date_a.is_same_day(world.current_date));
    EXPECT_TRUE(world.reserved_date_b.is_set());

    // Nothing changed: nothing copied, the same total.
    ASSERT_TRUE(make_backup_of_database(false, -1));
    EXPECT_NE(last_box_text().find(counts), std::string::npos);
    EXPECT_NE(last_box_text().find("Number of changed or new files: 0"), std::string::npos) << last_box_text();

    // A full backup copies every file again and moves the fields forward.
    world.reserved_option_a = 1;
    world.reserved_date_a.set_date_time(1, 1990, 1, 0, 0, 0);
    ASSERT_TRUE(make_backup_of_database(true, -1));
    EXPECT_NE(last_box_text().find("Number of changed or new files: " + std::to_string(files)), std::string::npos);
    EXPECT_GT(world.reserved_option_a, 1);
    EXPECT_TRUE(world.reserved_date_a.is_same_day(world.current_date));
    // Report folders are left out, box scores and text logs kept.
    EXPECT_TRUE(fs::exists(backup_path() + "/news/html/box_scores/game_1.html"));
    EXPECT_TRUE(fs::exists(backup_path() + "/news/txt/leagues/league_log.txt"));
    EXPECT_FALSE(fs::exists(backup_path() + "/news/html/Temp"));
    for (const char* report : {"players", "teams", "coaches", "leagues", "reports", "temp", "history"})
        EXPECT_FALSE(fs::exists(backup_path() + "/news/html/" + report)) << report;
    EXPECT_EQ(ui_.auto_close, (std::vector<int32_t>{-1, -1, -1}));
}

TEST_F(DatabaseBackup, ANewBackupFolderTakesEveryFileAndASetIsNamedAfterItsLeagueFolder) {
    ASSERT_TRUE(make_backup_of_database(false, -1));
    const int32_t files = count_files(backup_path());
    // The world's backup folder is gone (a new backup root, or removed by hand): the next incremental backup
    // copies every file, not only those changed since the last backup.
    fs::remove_all(backup_path());
    ASSERT_TRUE(make_backup_of_database(false, -1));
    EXPECT_EQ(count_files(backup_path()), files);
    EXPECT_NE(last_box_text().find("Number of changed or new files: " + std::to_string(files)), std::string::npos);

    // A saved game's folder ends in ".lg": its backup set carries that name, by which the restore lists it.
    auto named = std::make_unique<DATABASE>("Named.lg");
    ASSERT_NO_FATAL_FAILURE(small_world::build_world(*named, 0));
    gs_game_database = named.get();
    ASSERT_TRUE(make_backup_of_database(false, -1));
    EXPECT_TRUE(fs::is_directory(temp.file("user/backups/Named.lg")));
    EXPECT_FALSE(fs::exists(temp.file("user/backups/Named")));
    gs_game_database = database_.get();
    named->free_database();
}

TEST_F(DatabaseBackup, AFileAtTheThresholdIsNotCopiedOneSecondLaterIs) {
    ASSERT_TRUE(make_backup_of_database(false, -1));
    const time_t threshold = 2000000000;
    for (const auto& entry : fs::recursive_directory_iterator(world_))
        if (entry.is_regular_file()) set_time(entry.path().string(), threshold - 10);
    database_->world->reserved_option_a = static_cast<int32_t>(threshold);
    const std::string file = world_ + "/notes/a.txt";
    set_time(file, threshold);
    ASSERT_TRUE(make_backup_of_database(false, 5));
    EXPECT_NE(last_box_text().find("Number of changed or new files: 0"), std::string::npos) << last_box_text();
    set_time(file, threshold + 1);
    ASSERT_TRUE(make_backup_of_database(false, 5));
    EXPECT_NE(last_box_text().find("Number of changed or new files: 1"), std::string::npos) << last_box_text();
    EXPECT_EQ(database_->world->reserved_option_a, static_cast<int32_t>(threshold + 1));
    // The automator's box closes itself after five seconds.
    EXPECT_EQ(ui_.auto_close.back(), 5);
}

TEST_F(DatabaseBackup, AnImpossibleConfiguredRootIsReportedOnceAndTheUserFolderTakesTheBackup) {
    if (!owns_preferences_) GTEST_SKIP() << "the preferences folder is not the scratch folder's";
    ASSERT_TRUE(test_support::write_file(temp.file("a_file"), "x"));
    CONFIG_FILE paths(preferences_, "paths.cfg", false);
    ASSERT_TRUE(paths.set_value("path_backups", (temp.file("a_file") + "/backups").c_str()));
    ASSERT_TRUE(make_backup_of_database(false, -1));
    EXPECT_EQ(ui_.errors, (std::vector<std::string>{
                              "BACKUP_DIALOG::setup - could not open backup path defined in config file paths.cfg"}));
    EXPECT_TRUE(fs::exists(backup_path() + "/world.extra"));
    // A usable setting is the root.
    ASSERT_TRUE(paths.set_value("path_backups", temp.file("elsewhere").c_str()));
    ASSERT_TRUE(make_backup_of_database(true, -1));
    EXPECT_TRUE(fs::exists(temp.file("elsewhere/Backed Up/world.extra")));
}

TEST_F(DatabaseBackup, SymbolicLinksAreNotFollowedAndAFailedCopyAnswersFalse) {
    ASSERT_EQ(symlink("..", (world_ + "/notes/up").c_str()), 0);
    ASSERT_EQ(symlink("a.txt", (world_ + "/notes/a_link.txt").c_str()), 0);
    ASSERT_TRUE(make_backup_of_database(false, -1));
    EXPECT_FALSE(fs::exists(fs::symlink_status(backup_path() + "/notes/up")));
    EXPECT_FALSE(fs::exists(fs::symlink_status(backup_path() + "/notes/a_link.txt")));
    EXPECT_TRUE(fs::exists(backup_path() + "/notes/deeper/b.txt"));
    const int32_t before = database_->world->reserved_option_a;

    // A folder where a changed file has to go: the copy fails, is reported and answers false.
    write("notes/c.txt", "c");
    set_time(world_ + "/notes/c.txt", before + 100);
    fs::create_directories(backup_path() + "/notes/c.txt");
    ui_.errors.clear();
    EXPECT_FALSE(make_backup_of_database(false, -1));
    EXPECT_EQ(ui_.errors,
              (std::vector<std::string>{"Error during backup function. The backup could not be updated!"}));
    // The fields stay, so the next backup copies again what this one missed.
    EXPECT_EQ(database_->world->reserved_option_a, before);
    // Without a world there is nothing to back up.
    gs_game_database = nullptr;
    EXPECT_FALSE(make_backup_of_database(false, -1));
}

TEST_F(DatabaseBackup, ARestoreIntoTheLoadedWorldsFolderFreesItSoQuittingCannotOverwriteIt) {
    ASSERT_TRUE(make_backup_of_database(false, -1));
    write("world.extra", "changed after the backup");
    const FOLDER set = test_support::folder_at(backup_path());
    const FOLDER target = *database_->get_league_folder();
    ASSERT_TRUE(restore_database_backup(set, target, "Backed Up", "Backed Up"));
    EXPECT_EQ(ui_.boxes.back().title, "Database Backup");
    EXPECT_EQ(last_box_text().rfind("Successfully restored the backup set 'Backed Up' to 'Backed Up'.", 0), 0u);
    EXPECT_EQ(test_support::read_file(world_ + "/world.extra"), "w");
    // The world is gone without a save, so the shutdown's save of a loaded world does nothing.
    EXPECT_EQ(database_->world, nullptr);
    if (database_->world != nullptr) database_->save_database(true);
    EXPECT_EQ(test_support::read_file(world_ + "/world.extra"), "w");

    // A failed restore answers false.
    fs::create_directories(temp.file("broken_target/world.extra"));
    ui_.errors.clear();
    EXPECT_FALSE(restore_database_backup(set, test_support::folder_at(temp.file("broken_target")), "a", "b"));
    EXPECT_EQ(ui_.errors,
              (std::vector<std::string>{"Error during backup function. The backup could not be updated!"}));
}

class OutputsBackup : public DatabaseBackup {};

TEST_F(OutputsBackup, TheSavedGamesListTellsOfABackupAtOnce) {
    ASSERT_TRUE(save_saved_game_file(*database_));
    FOLDER saved;
    ASSERT_TRUE(saved.set_path("$SAVEDGAMES"));
    // The entry's backup dates, which the Load Game dialog's "NO BACKUP" line reads.
    const auto backup_dates = [&] {
        auto list = std::make_unique<SAVED_GAMES_LIST>();
        EXPECT_TRUE(load_saved_games_list(saved, *list));
        const SAVED_GAME_FILE* entry = find_saved_game_by_name(*list, database_->get_game_name().c_str());
        return entry != nullptr ? std::pair{entry->world_date_b, entry->world_date_a} : std::pair{CALENDAR_DATE(), CALENDAR_DATE()};
    };
    EXPECT_FALSE(backup_dates().first.is_set());
    const ZIRK_STRING description = [&] {
        auto list = std::make_unique<SAVED_GAMES_LIST>();
        load_saved_games_list(saved, *list);
        return find_saved_game_by_name(*list, database_->get_game_name().c_str())->description;
    }();
    ASSERT_TRUE(make_backup_of_database(false, -1));
    const auto [made, game_date] = backup_dates();
    EXPECT_TRUE(made.is_set());
    EXPECT_EQ(CALENDAR_DATE::get_days_difference(game_date, database_->world->current_date), 0);
    EXPECT_TRUE(game_date.is_set());
    // Nothing else of the entry changes.
    auto list = std::make_unique<SAVED_GAMES_LIST>();
    ASSERT_TRUE(load_saved_games_list(saved, *list));
    EXPECT_STREQ(find_saved_game_by_name(*list, database_->get_game_name().c_str())->description.c_str(), description.c_str());
}

}  // namespace
