// Tests of the text logs: names, deleting and archiving by kind, and the player history.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "database/database.h"
#include "database/text_logs.h"
#include "database/txt_file_cache.h"
#include "model/world/text_log_services.h"
#include "model/world/world.h"
#include "mytools/ui_services.h"
#include "recording_ui.h"
#include "test_support.h"
#include "zirk/folder_listing.h"

namespace {

using test_support::RECORDING_UI;

namespace fs = std::filesystem;

// The year only shows in the names of some kinds. League news for 2011 gives
// league_3_news_2011.txt, while the player history is asked for with 2011 too and still gives
// player_7_history.txt.
TEST(TxtFileNames, EachKindHasItsFile) {
    const struct {
        int32_t kind;
        int32_t id;
        int32_t year;
        const char* name;
    } cases[] = {
        {TXT_LEAGUE_TRANSACTIONS, 3, 0, "league_3_transactions.txt"},
        {TXT_LEAGUE_ALL_TRANSACTIONS, 3, 0, "league_3_all_transactions.txt"},
        {TXT_LEAGUE_NEWS, 3, 2011, "league_3_news_2011.txt"},
        {TXT_LEAGUE_INJURIES, 1, 0, "league_1_injuries.txt"},
        {TXT_LEAGUE_DRAFT_LOG, 1, 0, "league_1_draft_log.txt"},
        {TXT_TEAM_TRANSACTIONS, 20, 0, "team_20_transactions.txt"},
        {TXT_TEAM_ALL_TRANSACTIONS, 20, 0, "team_20_all_transactions.txt"},
        {TXT_TEAM_NEWS, 20, 1999, "team_20_news_1999.txt"},
        {TXT_TEAM_INJURIES, 20, 0, "team_20_injuries.txt"},
        {TXT_TEAM_DEVELOPMENT, 20, 0, "team_20_development.txt"},
        {TXT_PLAYER_HISTORY, 7, 2011, "player_7_history.txt"},
    };
    for (const auto& c : cases) {
        ZIRK_STRING name;
        EXPECT_TRUE(make_txt_file_name(c.kind, c.id, c.year, name));
        EXPECT_STREQ(name.c_str(), c.name);
    }
    // The name starts as "old" so that the last check proves something: a refused kind must also
    // clear the string, and a caller that ignores the result is then left with an empty name
    // rather than a stale one.
    ZIRK_STRING name("old");
    EXPECT_FALSE(make_txt_file_name(3, 1, 0, name));
    EXPECT_FALSE(make_txt_file_name(15, 1, 0, name));
    EXPECT_STREQ(name.c_str(), "");
    EXPECT_EQ(get_txt_file_folder(TXT_LEAGUE_NEWS), nullptr);  // no league loaded
}

// A loaded league's folder tree in a scratch home.
class TextLogs : public ::testing::Test {
protected:
    // The order matters. The folder macros must point into the scratch home before the database
    // makes its league folders, and the global database pointer must be set before a test asks for
    // a log's folder, which is null while no league is loaded.
    void SetUp() override {
        setenv("FENWOLD_HOME", home_.path().c_str(), 1);
        for (const char* alias : {"$SAVEDGAMES", "$MYCUSTDATA", "$MYAPPDATA"}) {
            // Adding 1 to the alias skips its dollar sign, so "$SAVEDGAMES" maps to the folder
            // SAVEDGAMES inside the scratch home.
            const std::string path = home_.path() + "/" + (alias + 1);
            fs::create_directories(path);
            FOLDER folder;
            ASSERT_TRUE(folder.set_absolute_path(path.c_str()));
            define_folder_macro(alias, folder);
        }
        database_ = std::make_unique<DATABASE>("Test.lg");
        ASSERT_TRUE(database_->create_league_folders());
        gs_game_database = database_.get();
        install_ui_services(&ui_);
    }
    // The globals are cleared before what they point at goes away: the UI recorder is a member of
    // the fixture, and the database is freed two lines further down.
    void TearDown() override {
        install_ui_services(nullptr);
        gs_game_database = nullptr;
        database_.reset();
        unsetenv("FENWOLD_HOME");
    }

    // Needs a loaded league, because the folder pointer is used without a null check. The test
    // spells out the file name itself, so a wrong name built by the tested code shows up as a
    // missing file.
    std::string path_of(int32_t kind, const char* name) const {
        return std::string(get_txt_file_folder(kind)->get_path()) + "/" + name;
    }
    // A failed ASSERT in a helper leaves only the helper. The test goes on and then fails again at
    // its own checks.
    void write(int32_t kind, const char* name, const std::string& text) {
        ASSERT_TRUE(test_support::write_file(path_of(kind, name), text));
    }
    std::string read(int32_t kind, const char* name) const {
        return test_support::read_file(path_of(kind, name));
    }
    bool exists(int32_t kind, const char* name) const { return fs::exists(path_of(kind, name)); }

    // Members are destroyed in reverse order, so the scratch folder outlives the database and the
    // UI recorder.
    test_support::TEMP_FOLDER home_;
    std::unique_ptr<DATABASE> database_;
    RECORDING_UI ui_;
};

// The year picks the file: 2001 takes only that archive and leaves the current log, and 0 takes
// the current log.
TEST_F(TextLogs, DeletingTakesTheCurrentFileOrOneArchive) {
    write(TXT_LEAGUE_NEWS, "league_3_news.txt", "now\n");
    write(TXT_LEAGUE_NEWS, "league_3_news_2001.txt", "then\n");
    EXPECT_TRUE(delete_txt_file(TXT_LEAGUE_NEWS, 3, 2001));
    EXPECT_FALSE(exists(TXT_LEAGUE_NEWS, "league_3_news_2001.txt"));
    EXPECT_TRUE(exists(TXT_LEAGUE_NEWS, "league_3_news.txt"));
    EXPECT_TRUE(delete_txt_file(TXT_LEAGUE_NEWS, 3, 0));
    EXPECT_FALSE(exists(TXT_LEAGUE_NEWS, "league_3_news.txt"));
    EXPECT_TRUE(delete_txt_file(TXT_TEAM_DEVELOPMENT, 9, 0));  // no file: no error
    EXPECT_TRUE(ui_.boxes.empty());

    EXPECT_FALSE(delete_txt_file(99, 3, 0));
    // Exactly one box also shows that the successful calls above added none. ASSERT stops the test
    // here if there is no box, since the next line reads element 0.
    ASSERT_EQ(ui_.boxes.size(), 1u);
    EXPECT_EQ(ui_.box_lines()[0], "Error|add_line_to_txt_file - unknown txt file type");
}

TEST_F(TextLogs, ArchivingRenamesToTheSeasonReplacingAnOlderArchive) {
    write(TXT_LEAGUE_NEWS, "league_3_news.txt", "this season\n");
    // The target name is already taken, so the rename has to replace that file. Joining the two
    // texts or keeping the older one would both fail the read below.
    write(TXT_LEAGUE_NEWS, "league_3_news_2011.txt", "stale archive\n");
    EXPECT_TRUE(rename_txt_file(TXT_LEAGUE_NEWS, 3, 2011));
    EXPECT_FALSE(exists(TXT_LEAGUE_NEWS, "league_3_news.txt"));
    EXPECT_EQ(read(TXT_LEAGUE_NEWS, "league_3_news_2011.txt"), "this season\n");

    // Here the year does go into a player's file name, unlike in make_txt_file_name, which ignores
    // it for this kind: player_7_history.txt becomes player_7_history_2011.txt.
    write(TXT_PLAYER_HISTORY, "player_7_history.txt", "x\n");
    EXPECT_TRUE(rename_txt_file(TXT_PLAYER_HISTORY, 7, 2011));
    EXPECT_TRUE(exists(TXT_PLAYER_HISTORY, "player_7_history_2011.txt"));

    EXPECT_TRUE(rename_txt_file(TXT_TEAM_NEWS, 4, 2011));  // nothing to archive
    EXPECT_TRUE(ui_.boxes.empty());
    // A missing log counts as success, but a kind that names no log returns false and shows a box.
    EXPECT_FALSE(rename_txt_file(0, 4, 2011));
    ASSERT_EQ(ui_.boxes.size(), 1u);
    EXPECT_EQ(ui_.box_lines()[0], "Error|rename_txt_file - unknown txt file type");
}

// No world is loaded here, so the lines have no date and start with the bare tab that otherwise
// follows it. Both lines of team 4 must land in one file in the order they were added.
TEST_F(TextLogs, TheRecordsLinesReachTheirLogsThroughTheWriteCache) {
    text_logs().add_line("Signed a free agent.", TXT_TEAM_TRANSACTIONS, 4);
    text_logs().add_line("Released a reserve.", TXT_TEAM_TRANSACTIONS, 4);
    text_logs().add_line("Claimed a pitcher.", TXT_LEAGUE_TRANSACTIONS, 2);
    text_logs().flush();
    EXPECT_EQ(read(TXT_TEAM_TRANSACTIONS, "team_4_transactions.txt"), "\tSigned a free agent.\n\tReleased a reserve.\n");
    EXPECT_EQ(read(TXT_LEAGUE_TRANSACTIONS, "league_2_transactions.txt"), "\tClaimed a pitcher.\n");
    EXPECT_TRUE(ui_.boxes.empty());
}

// A loaded world's date heads each line of its logs, but the draft log is read by round: its picks carry no
// date, or the draft log page finds no pick in it ("No picks made yet!" after the draft).
TEST_F(TextLogs, TheDraftLogsPicksCarryNoDateWhereTheOtherLogsLinesDo) {
    database_->world = new WORLD;
    // The arguments are month, year, day, so this is June 15, 2010.
    database_->world->current_date.set_date(6, 2010, 15);
    text_logs().add_line("Round 1, Pick 1: a pitcher.", TXT_LEAGUE_DRAFT_LOG, 2);
    text_logs().add_line("Signed a free agent.", TXT_LEAGUE_TRANSACTIONS, 2);
    text_logs().flush();
    // Only the date is left out. The tab that separates it from the text is still written, so the
    // line has the same form as an undated line of another log.
    EXPECT_EQ(read(TXT_LEAGUE_DRAFT_LOG, "league_2_draft_log.txt"), "\tRound 1, Pick 1: a pitcher.\n");
    const std::string transactions = read(TXT_LEAGUE_TRANSACTIONS, "league_2_transactions.txt");
    EXPECT_EQ(transactions.substr(0, 4), "2010") << transactions;
    EXPECT_NE(transactions.find("\tSigned a free agent.\n"), std::string::npos) << transactions;
}

// A world freed with lines still queued writes them to its own logs: the next world of the program
// must not find them in its logs.
TEST_F(TextLogs, AWorldFreedWithQueuedLinesWritesThemToItsOwnLogs) {
    // The path is worked out first, while a league is still loaded, because the folder lookup
    // depends on it.
    const std::string path = path_of(TXT_LEAGUE_TRANSACTIONS, "league_2_transactions.txt");
    text_logs().add_line("Claimed a pitcher.", TXT_LEAGUE_TRANSACTIONS, 2);
    database_->free_database();
    // The cache itself outlives the world and is only emptied: an index of -1 means that no line
    // is queued.
    ASSERT_NE(gs_txt_file_cache, nullptr);
    EXPECT_EQ(gs_txt_file_cache->get_next_index(), -1);
    EXPECT_EQ(test_support::read_file(path), "\tClaimed a pitcher.\n");
}

// Every log is found by the name the program gives it: a season's archives made and dropped, a deleted
// player's history, a history read, written back or missing, all without a folder read whole.
TEST_F(TextLogs, ArchivesDeletesAndHistoriesReadNoFolderListing) {
    write(TXT_TEAM_NEWS, "team_4_news.txt", "this season\n");
    write(TXT_TEAM_NEWS, "team_4_news_2009.txt", "old\n");
    write(TXT_PLAYER_HISTORY, "player_8_history.txt", "20100415 Drafted\n");
    // The count is taken after the files are set up, and only its difference is checked, so
    // listings read earlier do not matter.
    const uint64_t listings = get_folder_listings_read();
    // Only the team news has files; the other two kinds run the same calls with nothing to find.
    // With two years kept, archiving 2011 renames the current log to 2011 and drops the 2009
    // archive, as the checks at the end show.
    for (const int32_t kind : {TXT_TEAM_NEWS, TXT_TEAM_INJURIES, TXT_LEAGUE_NEWS}) {
        archive_text_log(kind, 4, 2011, LOG_RETENTION_TWO_YEARS);
        text_logs().delete_archive(kind, 4, 2001);
    }
    // Player 8 has a history file and player 9 has none, so both the removal and the case with
    // nothing to remove are covered.
    text_logs().remove_player_history(8);
    text_logs().remove_player_history(9);
    EXPECT_STREQ(get_player_history_text(10).c_str(), "No history data found");
    EXPECT_TRUE(write_player_history_file(10, "20110101 Edited\n"));
    EXPECT_STREQ(read_player_history_file(10).c_str(), "20110101 Edited\n");
    EXPECT_EQ(get_folder_listings_read(), listings);

    EXPECT_EQ(read(TXT_TEAM_NEWS, "team_4_news_2011.txt"), "this season\n");
    EXPECT_FALSE(exists(TXT_TEAM_NEWS, "team_4_news.txt"));
    EXPECT_FALSE(exists(TXT_TEAM_NEWS, "team_4_news_2009.txt"));
    EXPECT_FALSE(exists(TXT_PLAYER_HISTORY, "player_8_history.txt"));
    EXPECT_TRUE(ui_.boxes.empty());
}

// A tab or a space may follow the date, and a carriage return is dropped. The first two lines
// share a date and become one entry joined by " ... ", with the team link shortened to its name
// and id. Lines that do not start with eight digits are skipped. Month 13 shows as 00 but keeps
// its day 15, and February 31 keeps its month and shows day 00.
TEST_F(TextLogs, HistoryJoinsEntriesOfOneDateAndShowsBadDatePartsAsZero) {
    write(TXT_PLAYER_HISTORY, "player_12_history.txt",
          "20100415\tSigned by <a href=\"../teams/team_3.html\">Reds</a>\r\n"
          "20100415 Hit his first home run\n"
          "2010041X-not a history line\n"
          "\n"
          "short\n"
          "20100502\tInjured\n"
          "20101315\tMonth thirteen\n"
          "20100231\tNo such day\n");
    EXPECT_STREQ(get_player_history_text(12).c_str(),
                 "04/15/2010: Signed by <Reds:team#3> ... Hit his first home run\n"
                 "05/02/2010: Injured\n"
                 "00/15/2010: Month thirteen\n"
                 "02/00/2010: No such day");
}

TEST_F(TextLogs, HistoryWithoutEntriesSaysSo) {
    EXPECT_STREQ(get_player_history_text(40).c_str(), "No history data found");
    // A file that exists but holds no dated line gives the same sentence as a missing file.
    write(TXT_PLAYER_HISTORY, "player_41_history.txt", "no date here\n\n");
    EXPECT_STREQ(get_player_history_text(41).c_str(), "No history data found");
}

TEST_F(TextLogs, RawHistoryReadsAndWritesBack) {
    // The raw text of a missing file is empty. The sentence about missing data belongs only to the
    // display text, so it cannot end up in an edited file.
    EXPECT_STREQ(read_player_history_file(5).c_str(), "");
    // Only the tab right after the date turns into a space; the second tab is part of the entry
    // and stays. The carriage return goes, so both lines end in a plain newline.
    write(TXT_PLAYER_HISTORY, "player_5_history.txt", "20100415\tDrafted\tfirst round\r\n20100502 Signed\n");
    const ZIRK_STRING raw = read_player_history_file(5);
    EXPECT_STREQ(raw.c_str(), "20100415 Drafted\tfirst round\n20100502 Signed\n");

    EXPECT_TRUE(write_player_history_file(5, "20110101 Edited by hand\n"));
    EXPECT_EQ(read(TXT_PLAYER_HISTORY, "player_5_history.txt"), "20110101 Edited by hand\n");
    // A null text counts as success and leaves the file as it was, rather than emptying it.
    EXPECT_TRUE(write_player_history_file(5, nullptr));
    EXPECT_EQ(read(TXT_PLAYER_HISTORY, "player_5_history.txt"), "20110101 Edited by hand\n");
    EXPECT_STREQ(get_player_history_text(5).c_str(), "01/01/2011: Edited by hand");
}

// The edited history replaces the file only once it is wholly written: a write that fails (here the file
// beside it cannot be made, as on a full disk) keeps the old history and says so in an error box.
TEST_F(TextLogs, FailedHistoryWriteKeepsTheOldFile) {
    write(TXT_PLAYER_HISTORY, "player_6_history.txt", "20100415 Drafted\n");
    // The new text is first written under the name with ".new" added. A folder of that name makes
    // this step fail before the real file is touched.
    fs::create_directories(path_of(TXT_PLAYER_HISTORY, "player_6_history.txt.new"));
    EXPECT_FALSE(write_player_history_file(6, "20110101 Lost\n"));
    EXPECT_EQ(read(TXT_PLAYER_HISTORY, "player_6_history.txt"), "20100415 Drafted\n");
    ASSERT_EQ(ui_.errors.size(), 1u);
    EXPECT_EQ(ui_.errors[0], "write_player_history_file - could not write the history file");

    // With the folder gone the same call succeeds, and the last check shows that the temporary
    // file does not stay behind.
    fs::remove(path_of(TXT_PLAYER_HISTORY, "player_6_history.txt.new"));
    EXPECT_TRUE(write_player_history_file(6, "20110101 Kept\n"));
    EXPECT_EQ(read(TXT_PLAYER_HISTORY, "player_6_history.txt"), "20110101 Kept\n");
    EXPECT_FALSE(exists(TXT_PLAYER_HISTORY, "player_6_history.txt.new"));
}

}  // namespace
