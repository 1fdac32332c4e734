// Shared by the database tests: scratch user folders with their aliases, recording message boxes and
// notices, and the stored bytes of a collection file without its write time.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "database/database.h"
#include "mytools/ui_services.h"
#include "recording_ui.h"
#include "test_support.h"
#include "zirk/folder.h"

namespace league_folders {

using test_support::BOX;
using test_support::RECORDING_UI;

// The user folders in one scratch folder: "custom" (custom data and
// application data) and "saved" (saved games) under FENWOLD_HOME, the
// recording services installed; the game database is given back as it was when the test ends.
class LEAGUE_FOLDERS : public ::testing::Test {
protected:
    void SetUp() override {
        saved_game_database = gs_game_database;
        setenv("FENWOLD_HOME", temp.path().c_str(), 1);
        for (const char* name : {"custom", "saved"}) std::filesystem::create_directories(temp.file(name));
        ASSERT_NO_FATAL_FAILURE(define("$MYCUSTDATA", "custom"));
        ASSERT_NO_FATAL_FAILURE(define("$MYAPPDATA", "custom"));
        ASSERT_NO_FATAL_FAILURE(define("$SAVEDGAMES", "saved"));
        install_ui_services(&ui);
    }
    void TearDown() override {
        install_ui_services(nullptr);
        gs_game_database = saved_game_database;
        unsetenv("FENWOLD_HOME");
    }

    // Points the alias at a folder of the scratch folder.
    void define(const char* alias, const char* name) {
        FOLDER folder;
        ASSERT_TRUE(folder.set_absolute_path(temp.file(name).c_str()));
        define_folder_macro(alias, folder);
    }
    // A database of that league name with its league folders made.
    static std::unique_ptr<DATABASE> make_database(const char* name) {
        auto database = std::make_unique<DATABASE>(name);
        EXPECT_TRUE(database->create_league_folders()) << name;
        return database;
    }
    // Path of a league folder (or of a file in it).
    std::string league(const std::string& name, const std::string& file = "") const {
        return temp.file("saved/" + name) + (file.empty() ? "" : "/" + file);
    }
    // The trace log written under the scratch folder ("" when none).
    std::string log_text() const {
        for (const auto& entry : std::filesystem::recursive_directory_iterator(temp.path()))
            if (entry.path().filename() == "fenwold_trace.txt")
                return test_support::read_file(entry.path().string());
        return "";
    }

    test_support::TEMP_FOLDER temp;
    RECORDING_UI ui;
    DATABASE* saved_game_database = nullptr;
};

// Where the header's write time lies in a collection file (behind the
// byte-order byte, the initials, five numbers, the name and the game date).
constexpr size_t WRITE_TIME_OFFSET = test_support::DAT_WRITE_TIME_OFFSET;
constexpr size_t WRITE_TIME_LENGTH = test_support::DAT_WRITE_TIME_LENGTH;

// The file's bytes with the header's write time blanked.
inline std::string without_write_time(const std::string& path) {
    return test_support::without_dat_write_time(test_support::read_file(path));
}

}  // namespace league_folders
