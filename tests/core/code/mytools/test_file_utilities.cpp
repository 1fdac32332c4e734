// Tests of data files opened with retries, folder copies and deletes with progress, saved-game search and
// file dates.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <string>
#include <vector>

#include "mytools/app_framework_services.h"
#include "mytools/file_utilities.h"
#include "mytools/ui_services.h"
#include "recording_ui.h"
#include "test_support.h"
#include "zirk/data_file.h"
#include "zirk/folder.h"

namespace {

using test_support::RECORDING_UI;

namespace fs = std::filesystem;
using test_support::read_file;
using test_support::TEMP_FOLDER;
using test_support::write_file;

using test_support::folder_at;

int wait_calls = 0;
void counting_wait(int32_t milliseconds) {
    EXPECT_EQ(milliseconds, 400);
    ++wait_calls;
}

class FileUtilities : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("FENWOLD_HOME", home_.path().c_str(), 1);
        install_ui_services(&ui_);
        set_savely_open_wait(counting_wait);
        wait_calls = 0;
    }
    void TearDown() override {
        set_savely_open_wait(nullptr);
        install_ui_services(nullptr);
    }

    TEMP_FOLDER home_;
    TEMP_FOLDER root_;
    RECORDING_UI ui_;
};

TEST_F(FileUtilities, MissingFileForReadingGivesNullAtOnceAndSilently) {
    const FOLDER folder = folder_at(root_.path());
    EXPECT_EQ(open_data_file_savely(folder, "missing.dat", SAVELY_READ, false), nullptr);
    EXPECT_EQ(wait_calls, 0);
    EXPECT_TRUE(ui_.boxes.empty());
}

TEST_F(FileUtilities, FileThatCannotBeOpenedIsTriedSixTimesThenReportedOnce) {
    // A folder of that name can never be opened as a file.
    fs::create_directory(root_.file("blocked.dat"));
    const FOLDER folder = folder_at(root_.path());
    const std::string expected = "Error|open_data_file_savely - could not open file '" +
                                 fs::path(root_.path()).filename().string() + "/blocked.dat'";
    for (const int32_t mode : {SAVELY_READ, SAVELY_WRITE, SAVELY_APPEND}) {
        SCOPED_TRACE(mode);
        wait_calls = 0;
        ui_.boxes.clear();
        EXPECT_EQ(open_data_file_savely(folder, "blocked.dat", mode, false), nullptr);
        EXPECT_EQ(wait_calls, SAVELY_OPEN_RETRIES);
        ASSERT_EQ(ui_.boxes.size(), 1u);
        EXPECT_EQ(ui_.box_lines()[0], expected);
    }
    // Quiet: only logged.
    ui_.boxes.clear();
    EXPECT_EQ(open_data_file_savely(folder, "blocked.dat", SAVELY_WRITE, true), nullptr);
    EXPECT_TRUE(ui_.boxes.empty());
    EXPECT_TRUE(fs::is_directory(root_.file("blocked.dat")));
}

TEST_F(FileUtilities, WritesAppendsAndReadsPlainFiles) {
    const FOLDER folder = folder_at(root_.path());
    for (const char* text : {"first ", "second"}) {
        DATA_FILE* file = open_data_file_savely(folder, "log.txt", SAVELY_APPEND, true);
        ASSERT_NE(file, nullptr);
        file->write(text, static_cast<int32_t>(std::string(text).size()));
        EXPECT_TRUE(close_data_file(&file));
    }
    // Appending creates the file and keeps what is there; no byte-order byte.
    const std::string written = read_file(root_.file("log.txt"));
    EXPECT_NE(written.find("first "), std::string::npos);
    EXPECT_NE(written.find("second"), std::string::npos);

    DATA_FILE* file = open_data_file_savely(folder, "log.txt", SAVELY_WRITE, true);
    ASSERT_NE(file, nullptr);
    file->write("new", 3);
    EXPECT_TRUE(close_data_file(&file));
    EXPECT_EQ(read_file(root_.file("log.txt")), "new");

    file = open_data_file_savely(folder, "log.txt", SAVELY_READ, true);
    ASSERT_NE(file, nullptr);
    char buffer[8] = {};
    EXPECT_EQ(file->read(buffer, 8), 3);
    EXPECT_STREQ(buffer, "new");
    close_data_file(&file);
    EXPECT_EQ(wait_calls, 0);
}

TEST_F(FileUtilities, CopyShowsProgressAtTheFirstFileAndEveryHundred) {
    fs::create_directories(root_.file("source/sub"));
    fs::create_directory(root_.file("target"));
    for (int i = 0; i < 250; ++i) write_file(root_.file("source/f" + std::to_string(1000 + i)), "x");
    write_file(root_.file("source/sub/inner.txt"), "inner");

    EXPECT_TRUE(copy_folder(folder_at(root_.file("source")), folder_at(root_.file("target")), false, true));
    const std::vector<std::string> expected = {
        "Copying folder 'source'...",
        "Copying folder 'source' (100 files done)...",
        "Copying folder 'source' (200 files done)...",
        "Copying folder 'sub' (250 files done)...",
    };
    EXPECT_EQ(ui_.progress, expected);
    EXPECT_EQ(read_file(root_.file("target/f1249")), "x");
    EXPECT_EQ(read_file(root_.file("target/sub/inner.txt")), "inner");

    // Quiet copies say nothing.
    ui_.progress.clear();
    EXPECT_TRUE(copy_folder(folder_at(root_.file("source")), folder_at(root_.file("target")), true, true));
    EXPECT_TRUE(ui_.progress.empty());
}

TEST_F(FileUtilities, CopyWithoutOverwriteKeepsTargetFilesAndMakesCopiesWritable) {
    fs::create_directories(root_.file("source/deep/er"));
    fs::create_directory(root_.file("target"));
    write_file(root_.file("source/keep.txt"), "new");
    write_file(root_.file("source/locked.txt"), "read only");
    write_file(root_.file("source/deep/er/leaf.txt"), "leaf");
    fs::permissions(root_.file("source/locked.txt"), fs::perms::owner_read | fs::perms::group_read);
    write_file(root_.file("target/keep.txt"), "old");

    EXPECT_TRUE(copy_folder(folder_at(root_.file("source")), folder_at(root_.file("target")), true, false));
    EXPECT_EQ(read_file(root_.file("target/keep.txt")), "old");
    EXPECT_EQ(read_file(root_.file("target/deep/er/leaf.txt")), "leaf");
    const fs::perms copied = fs::status(root_.file("target/locked.txt")).permissions();
    EXPECT_NE(copied & fs::perms::owner_write, fs::perms::none);

    EXPECT_TRUE(copy_folder(folder_at(root_.file("source")), folder_at(root_.file("target")), true, true));
    EXPECT_EQ(read_file(root_.file("target/keep.txt")), "new");
}

TEST_F(FileUtilities, CopyFailsWhenATargetCannotBeWrittenAndNeverFollowsLinkedFolders) {
    fs::create_directories(root_.file("source/sub"));
    fs::create_directory(root_.file("target"));
    write_file(root_.file("source/sub/a.txt"), "a");
    // A link back to the source would make the copy endless.
    fs::create_directory_symlink(root_.file("source"), root_.file("source/loop"));
    EXPECT_TRUE(copy_folder(folder_at(root_.file("source")), folder_at(root_.file("target")), true, true));
    EXPECT_FALSE(fs::exists(root_.file("target/loop")));
    EXPECT_EQ(read_file(root_.file("target/sub/a.txt")), "a");

    // A file in the target's place of a sub-folder: the sub-folder cannot be made.
    fs::create_directory(root_.file("target2"));
    write_file(root_.file("target2/sub"), "in the way");
    EXPECT_FALSE(copy_folder(folder_at(root_.file("source")), folder_at(root_.file("target2")), true, true));
}

// Makes a file undeletable for the test's lifetime (immutable flag); false
// when the file system or the user's rights do not allow it.
class IMMUTABLE_FILE {
public:
    explicit IMMUTABLE_FILE(const std::string& path) : path_(path) { locked_ = set_flag(true); }
    ~IMMUTABLE_FILE() {
        if (locked_) set_flag(false);
    }
    bool locked() const { return locked_; }

private:
    bool set_flag(bool on) {
        const int fd = open(path_.c_str(), O_RDONLY);
        if (fd < 0) return false;
        int flags = 0;
        bool ok = ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
        if (ok) {
            flags = on ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
            ok = ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
        }
        close(fd);
        return ok;
    }
    std::string path_;
    bool locked_ = false;
};

TEST_F(FileUtilities, DeleteReportsWhatWasLeft) {
    fs::create_directories(root_.file("league/sub/deeper"));
    write_file(root_.file("league/a.dat"), "a");
    write_file(root_.file("league/.hidden"), "h");
    write_file(root_.file("league/sub/b.dat"), "b");
    write_file(root_.file("league/sub/deeper/c.dat"), "c");
    const FOLDER parent = folder_at(root_.path());

    EXPECT_TRUE(delete_folder_with_report(parent, "league", false));
    EXPECT_FALSE(fs::exists(root_.file("league")));
    ASSERT_EQ(ui_.boxes.size(), 1u);
    EXPECT_EQ(ui_.box_lines()[0], "Success|Deleted 4 files.");
    ASSERT_FALSE(ui_.dialogs.empty());
    EXPECT_EQ(ui_.dialogs[0].rfind("Deleting|Please wait... deleting folder 'league'|", 0), 0u)
        << ui_.dialogs[0];
    EXPECT_EQ(ui_.progress.back(), "Please wait... deleting folder 'league'");

    // A folder that is not there: nothing happens.
    FOLDER_DELETE_COUNTS counts;
    delete_folder_tree(parent, "league", true, counts);
    EXPECT_EQ(counts.files_deleted + counts.files_left + counts.folders_left, 0);

    fs::create_directories(root_.file("locked/sub"));
    write_file(root_.file("locked/held.dat"), "held");
    write_file(root_.file("locked/sub/free.dat"), "free");
    IMMUTABLE_FILE held(root_.file("locked/held.dat"));
    if (!held.locked()) GTEST_SKIP() << "files cannot be made undeletable here";
    ui_.boxes.clear();
    EXPECT_FALSE(delete_folder_with_report(parent, "locked", false));
    ASSERT_EQ(ui_.boxes.size(), 1u);
    EXPECT_EQ(ui_.box_lines()[0],
              "Attention|Deleted 1 files. 1 files could not be deleted. 1 folders could not be deleted.");
    EXPECT_TRUE(fs::exists(root_.file("locked/held.dat")));
    EXPECT_FALSE(fs::exists(root_.file("locked/sub")));
}

TEST_F(FileUtilities, DeleteRemovesLinksButNeverWhatTheyPointTo) {
    fs::create_directories(root_.file("outside"));
    write_file(root_.file("outside/precious.txt"), "keep");
    fs::create_directories(root_.file("league"));
    fs::create_directory_symlink(root_.file("outside"), root_.file("league/linked_folder"));
    fs::create_symlink(root_.file("outside/precious.txt"), root_.file("league/linked_file"));

    FOLDER_DELETE_COUNTS counts;
    delete_folder_tree(folder_at(root_.path()), "league", true, counts);
    EXPECT_FALSE(fs::exists(root_.file("league")));
    EXPECT_EQ(read_file(root_.file("outside/precious.txt")), "keep");
    EXPECT_EQ(counts.files_deleted, 2);
    EXPECT_EQ(counts.files_left + counts.folders_left, 0);
}

TEST_F(FileUtilities, FindsSavedGamesByTheirWorldFile) {
    fs::create_directories(root_.file("saved/empty.lg"));
    write_file(root_.file("saved/world.dat"), "not in a league folder");
    define_folder_macro("$SAVEDGAMES", folder_at(root_.file("saved")));
    FOLDER folder;
    EXPECT_TRUE(set_folder_to_saved_games(folder));
    EXPECT_TRUE(folder.equals(folder_at(root_.file("saved"))));
    EXPECT_FALSE(any_saved_game_exists());

    fs::create_directories(root_.file("saved/real.lg"));
    write_file(root_.file("saved/real.lg/world.dat"), "w");
    EXPECT_TRUE(any_saved_game_exists());
}

TEST_F(FileUtilities, FileDatesAreTheLocalModificationTime) {
    write_file(root_.file("dated.txt"), "d");
    std::tm local{};
    local.tm_year = 2011 - 1900;
    local.tm_mon = 6;  // July
    local.tm_mday = 4;
    local.tm_hour = 13;
    local.tm_min = 45;
    local.tm_sec = 30;
    local.tm_isdst = -1;
    const std::time_t when = std::mktime(&local);
    const struct timespec times[2] = {{when, 0}, {when, 0}};
    ASSERT_EQ(utimensat(AT_FDCWD, root_.file("dated.txt").c_str(), times, 0), 0);
    const FOLDER folder = folder_at(root_.path());

    int64_t seconds = 0;
    EXPECT_TRUE(get_file_time("dated.txt", folder, seconds));
    EXPECT_EQ(seconds, static_cast<int64_t>(when));

    CALENDAR_DATE date;
    date.set_date(1, 1999, 1);
    EXPECT_TRUE(get_file_date("dated.txt", &date, folder));
    EXPECT_EQ(date.year, 2011);
    EXPECT_EQ(date.month, 7);
    EXPECT_EQ(date.day, 4);
    EXPECT_EQ(date.hour, 13);
    EXPECT_EQ(date.minute, 45);
    EXPECT_EQ(date.second, 30);

    const CALENDAR_DATE& shared = set_static_date_from_time(when);
    EXPECT_EQ(&shared, &get_static_file_date());
    EXPECT_TRUE(shared.is_same_day(date));

    for (const char* name : {static_cast<const char*>(nullptr), "", "missing.txt"}) {
        EXPECT_FALSE(get_file_time(name, folder, seconds));
        EXPECT_FALSE(get_file_date(name, &date, folder));
    }
}

class STARTUP_DIALOG : public WINDOWLESS_APP_SERVICES {
public:
    bool startup_dialog_showing() override { return true; }
    int32_t display_dialog_now() override { return 7; }
};

TEST_F(FileUtilities, InstallProgressShowsTheCountAndRedrawsTheStartupDialog) {
    EXPECT_EQ(install_progress_callback(nullptr, 12), 0);
    ASSERT_EQ(ui_.progress.size(), 1u);
    EXPECT_EQ(ui_.progress[0], "Installing game data. 12 files copied, please wait...");

    STARTUP_DIALOG dialog;
    install_app_framework_services(&dialog);
    EXPECT_EQ(install_progress_callback(nullptr, 13), 7);
    install_app_framework_services(nullptr);
}

}  // namespace
