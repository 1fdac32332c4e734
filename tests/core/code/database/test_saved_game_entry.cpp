// Tests of the saved-games list and of registering a saved world in it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "database/data_file_header.h"
#include "database/database.h"
#include "database/saved_game_entry.h"
#include "database/saved_games_list.h"
#include "model/league/league.h"
#include "model/world/world.h"
#include "test_support.h"
#include "zirk/data_file.h"
#include "zirk/data_io.h"
#include "zirk/folder.h"

namespace {

namespace fs = std::filesystem;
using test_support::read_file;
using test_support::TEMP_FOLDER;
using test_support::write_file;

// Runs the saving and reading of the saved-games list against real files in a temporary folder.
// SetUp points the home variable and the folder macros at that folder, so that a DATABASE built by
// make_database keeps its files there. The tests then call save_saved_game_file, which finds or
// adds the game's entry in the list file, and load reads that file back for comparison. Other
// tests prepare a list in memory or write a file by hand first, to see how existing, deleted,
// older or unreadable entries are treated. The folder macros have to be defined before the first
// database is made.
class SavedGameEntry : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("FENWOLD_HOME", temp.path().c_str(), 1);
        // The directories exist on disk before the FOLDER objects are set to them and the macros
        // are defined from those.
        for (const char* name : {"custom", "saved"}) fs::create_directory(temp.file(name));
        FOLDER custom;
        ASSERT_TRUE(custom.set_absolute_path(temp.file("custom").c_str()));
        define_folder_macro("$MYCUSTDATA", custom);
        define_folder_macro("$MYAPPDATA", custom);
        ASSERT_TRUE(saved.set_absolute_path(temp.file("saved").c_str()));
        define_folder_macro("$SAVEDGAMES", saved);
    }
    void TearDown() override { unsetenv("FENWOLD_HOME"); }

    // A database with its folders, a world of the given date and, unless
    // the name is null, one top league.
    std::unique_ptr<DATABASE> make_database(const char* name, int32_t month, int32_t day, int32_t year,
                                            const char* league_name) {
        auto database = std::make_unique<DATABASE>(name);
        // EXPECT rather than ASSERT, because a fatal assertion returns without a value and this
        // helper returns a pointer.
        EXPECT_TRUE(database->create_league_folders());
        database->world = new WORLD();
        // set_date takes month, year, day, while this helper takes month, day, year: (4, 1, 2010)
        // becomes set_date(4, 2010, 1), described later as 04/01/2010.
        database->world->current_date.set_date(month, year, day);
        // The two reserved dates have fixed parts, day 15 and hour 10, by which the first test
        // recognises them in the entry as world_date_a and world_date_b.
        database->world->reserved_date_a.set_date(3, year, 15);
        database->world->reserved_date_b.set_date_time(3, 2024, 16, 10, 20, 30);
        if (league_name != nullptr) {
            LEAGUE* league = new LEAGUE();
            league->id = 1;
            league->name = league_name;
            league->logo_file_name = "major.png";
            league->avg_rating_overall = 60;
            database->world->leagues.add(league);
        }
        return database;
    }

    // Reads the list file into the given list, whose earlier contents are replaced, so a test can
    // reuse one variable. Pass false for expect_sound where the file is damaged and the loader
    // must return false; readable entries may still arrive.
    void load(SAVED_GAMES_LIST& list, bool expect_sound = true) {
        EXPECT_EQ(load_saved_games_list(saved, list), expect_sound);
    }

    TEMP_FOLDER temp;
    FOLDER saved;
};

TEST_F(SavedGameEntry, FirstSaveAppendsLaterSavesUpdateInPlace) {
    auto alpha = make_database("Alpha.lg", 4, 1, 2010, "Major League");
    ASSERT_TRUE(save_saved_game_file(*alpha));
    // Moving the date between the saves shows which one the entry reflects: it must read
    // 05/02/2010 while the count stays at 1.
    alpha->world->current_date.set_date(5, 2010, 2);
    ASSERT_TRUE(save_saved_game_file(*alpha));

    SAVED_GAMES_LIST list;
    load(list);
    ASSERT_EQ(list.get_count(), 1);
    // The reference belongs to the list as loaded here, so it is used only before the next load
    // replaces the entries.
    const SAVED_GAME_FILE& entry = *list.entry(0);
    EXPECT_STREQ(entry.game_name.c_str(), "Alpha");
    EXPECT_STREQ(entry.game_folder_name.c_str(), "Alpha.lg");
    // Compared as paths, element by element, so doubled separators make no difference.
    EXPECT_EQ(fs::path(entry.game_folder_path.c_str()), fs::path(temp.file("saved/Alpha.lg")));
    EXPECT_STREQ(entry.description.c_str(), "Major League, 05/02/2010");
    EXPECT_EQ(entry.game_date.month, 5);
    EXPECT_EQ(entry.world_date_a.day, 15) << "game date of the last backup";
    EXPECT_EQ(entry.world_date_b.hour, 10) << "clock time of the last backup";
    EXPECT_STREQ(entry.league_name.c_str(), "Major League");
    EXPECT_STREQ(entry.league_logo_file.c_str(), "major.png");
    EXPECT_EQ(fs::path(entry.logo_folder_path.c_str()),
              fs::path(temp.file("saved/Alpha.lg/news/html/images")));
    EXPECT_TRUE(fs::exists(temp.file("saved/shortcuts/Alpha.wexolg")));
    // The working file must be gone once the save has succeeded.
    EXPECT_FALSE(fs::exists(temp.file("saved/saved_games.tmp")));

    // Names that differ in letter case are different games.
    auto lower = make_database("alpha.lg", 4, 1, 2010, "Major League");
    ASSERT_TRUE(save_saved_game_file(*lower));
    load(list);
    EXPECT_EQ(list.get_count(), 2);
    EXPECT_NE(find_saved_game_by_name(list, "alpha"), find_saved_game_by_name(list, "Alpha"));
}

TEST_F(SavedGameEntry, DescriptionAndTopLeagueFields) {
    // A previous entry whose top league fields must survive a save without one.
    SAVED_GAMES_LIST list;
    SAVED_GAME_FILE* old = new SAVED_GAME_FILE();
    old->game_name = "Beta";
    old->league_name = "Old League";
    list.add(old);
    // save_saved_game_file works from the list on disk, so the prepared entry has to be written
    // there to be found.
    ASSERT_TRUE(save_saved_games_list(list, saved));

    auto beta = make_database("Beta.lg", 4, 1, 2010, nullptr);
    ZIRK_STRING description;
    beta->make_saved_game_description(description);
    // The separator stays when the league name is empty, hence the leading comma.
    EXPECT_STREQ(description.c_str(), ", 04/01/2010");
    ASSERT_TRUE(save_saved_game_file(*beta));
    load(list);
    ASSERT_EQ(list.get_count(), 1);
    EXPECT_STREQ(list.entry(0)->description.c_str(), ", 04/01/2010");
    // Count 1 and the old league name together show that the entry was updated: the description is
    // new, the league field was left as it was.
    EXPECT_STREQ(list.entry(0)->league_name.c_str(), "Old League");

    delete beta->world;
    // Cleared at once, since the description is built again below and must find a null world, not
    // a deleted one.
    beta->world = nullptr;
    beta->make_saved_game_description(description);
    EXPECT_STREQ(description.c_str(), "") << "no world, no top league";
}

TEST_F(SavedGameEntry, DeletedEntryIsReplacedByANewOne) {
    SAVED_GAMES_LIST list;
    SAVED_GAME_FILE* gone = new SAVED_GAME_FILE();
    gone->game_name = "Gamma";
    gone->deleted = 1;
    gone->favorite = 1;
    SAVED_GAME_FILE* live = new SAVED_GAME_FILE();
    live->game_name = "Gamma";
    live->favorite = 1;
    // The deleted entry comes first, so a search that ignored the mark would return it instead of
    // the live one.
    list.add(gone);
    list.add(live);
    EXPECT_EQ(find_saved_game_by_name(list, "Gamma"), live) << "the deleted entry is passed over";
    EXPECT_EQ(find_saved_game_by_name(list, "gamma"), nullptr);
    EXPECT_EQ(find_saved_game_by_name(list, nullptr), nullptr);
    // Takes out the live entry, so the file holds just the deleted Gamma when the game is saved.
    list.remove_at(1);
    ASSERT_TRUE(save_saved_games_list(list, saved));

    auto gamma = make_database("Gamma.lg", 4, 1, 2010, "Major League");
    ASSERT_TRUE(save_saved_game_file(*gamma));
    load(list);
    ASSERT_EQ(list.get_count(), 1);
    EXPECT_EQ(list.entry(0)->deleted, 0);
    // Both prepared entries were favourites, so a 0 here can come only from a fresh entry.
    EXPECT_EQ(list.entry(0)->favorite, 0) << "a new entry, not the deleted one";
}

// A list that cannot be read is kept as a backup before it is replaced.
TEST_F(SavedGameEntry, UnreadableListIsKeptAsBackup) {
    // One good entry, then the header promises two more that are not there.
    SAVED_GAMES_LIST list;
    SAVED_GAME_FILE* first = new SAVED_GAME_FILE();
    first->game_name = "Kept";
    list.add(first);
    ASSERT_TRUE(save_saved_games_list(list, saved));
    std::string cut = read_file(temp.file("saved/saved_games.dat"));
    // Raises the count from 1 to 3. The reader gets the first entry, then looks for the second in
    // the ten bytes appended below and must fail there.
    cut[1 + 114] = 3;  // record count
    cut += std::string(10, '\x7F');

    struct CASE {
        const char* what;
        std::string content;
        int32_t entries_after;  // the readable entries plus this game
    };
    // Garbage and an empty file yield no entry, so 0 + 1 = 1 after the save; the cut file yields
    // Kept, so 1 + 1 = 2.
    const CASE cases[] = {
        {"garbage", "not a list at all", 1},
        {"empty", "", 1},
        {"entries cut short", cut, 2},
    };
    for (const CASE& c : cases) {
        ASSERT_TRUE(write_file(temp.file("saved/saved_games.dat"), c.content));
        // Removes the backup of the previous round, so the comparison below can match only a copy
        // made in this one. Removing a file that does not exist is no error.
        fs::remove(temp.file("saved/saved_games.dat.bak"));
        load(list, false);

        auto delta = make_database("Delta.lg", 4, 1, 2010, "Major League");
        ASSERT_TRUE(save_saved_game_file(*delta)) << c.what;
        EXPECT_EQ(read_file(temp.file("saved/saved_games.dat.bak")), c.content) << c.what;
        // After the save the list must read as sound again, although the same file failed just
        // before.
        load(list);
        EXPECT_EQ(list.get_count(), c.entries_after) << c.what;
        EXPECT_NE(find_saved_game_by_name(list, "Delta"), nullptr) << c.what;
        EXPECT_FALSE(fs::exists(temp.file("saved/saved_games.tmp"))) << c.what;
    }
}

TEST_F(SavedGameEntry, OlderListVersionReadsWithDefaults) {
    // Version 1: name, folder path, game date and the three league texts.
    DATA_FILE* file = saved.open_data_file("saved_games.dat", DATA_FILE_WRITE, DATA_FILE_ORDER_BYTE);
    ASSERT_TRUE(write_dat_file_header(file, "saved_games.dat", 1, 1, nullptr));
    ZIRK_STRING texts[5] = {"Old Game", "/games/Old Game.lg", "Old League", "old.png", "/games/images"};
    CALENDAR_DATE date;
    date.set_date(7, 1999, 4);
    DATA_IO io(*file, DATA_IO::WRITING, 1);
    // The order of these calls is the record layout; the reader takes the values back in the same
    // order.
    io(texts[0]);
    io(texts[1]);
    io(date);
    io(texts[2]);
    io(texts[3]);
    io(texts[4]);
    // One check after the last value covers all six writes.
    ASSERT_TRUE(io.ok());
    ASSERT_TRUE(close_data_file(&file));

    SAVED_GAMES_LIST list;
    load(list);
    ASSERT_EQ(list.get_count(), 1);
    const SAVED_GAME_FILE& entry = *list.entry(0);
    EXPECT_STREQ(entry.game_name.c_str(), "Old Game");
    EXPECT_STREQ(entry.logo_folder_path.c_str(), "/games/images");
    EXPECT_EQ(entry.game_date.year, 1999);
    EXPECT_TRUE(entry.description.is_empty());
    EXPECT_TRUE(entry.game_folder_name.is_empty());
    EXPECT_FALSE(entry.world_date_a.is_set());
    // Fields that version 1 lacks keep the values of a new entry, such as -1 for a number not yet
    // given.
    EXPECT_EQ(entry.list_index, -1);
}

TEST_F(SavedGameEntry, CountsAndFindsByNumberOnlyLiveEntries) {
    // A deleted entry keeps its old number and favourite mark; the dialog's numbers of the live ones.
    struct ROW {
        const char* name;
        uint8_t deleted;
        uint8_t favorite;
        int32_t list_index;
    };
    // Gone and First share number 0, so looking up 0 must skip the deleted row. New is live but
    // has no number yet.
    const ROW rows[] = {{"Gone", 1, 1, 0}, {"First", 0, 0, 0}, {"Second", 0, 1, 1}, {"New", 0, 0, -1}};
    SAVED_GAMES_LIST list;
    for (const ROW& row : rows) {
        auto* entry = new SAVED_GAME_FILE();
        entry->game_name = row.name;
        entry->deleted = row.deleted;
        entry->favorite = row.favorite;
        entry->list_index = row.list_index;
        ASSERT_TRUE(list.add(entry));
    }
    EXPECT_EQ(count_saved_games(list), 3);
    // Gone and Second are both marked, but only Second is live.
    EXPECT_EQ(count_favorite_saved_games(list), 1);
    ASSERT_NE(find_saved_game_by_index(list, 0), nullptr);
    EXPECT_STREQ(find_saved_game_by_index(list, 0)->game_name.c_str(), "First");
    EXPECT_STREQ(find_saved_game_by_index(list, 1)->game_name.c_str(), "Second");
    // Three entries are live, yet only 0 and 1 are given out, because New still has -1.
    EXPECT_EQ(find_saved_game_by_index(list, 2), nullptr);

    SAVED_GAMES_LIST empty;
    EXPECT_EQ(count_saved_games(empty), 0);
    EXPECT_EQ(count_favorite_saved_games(empty), 0);
    EXPECT_EQ(find_saved_game_by_index(empty, 0), nullptr);
}

}  // namespace
