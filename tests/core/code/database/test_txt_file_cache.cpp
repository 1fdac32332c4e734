// Tests of the text-log write cache: line format, grouping per file, capacity, discarding and failures.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "database/database.h"
#include "database/text_logs.h"
#include "database/txt_file_cache.h"
#include "mytools/file_utilities.h"
#include "mytools/log_file.h"
#include "mytools/ui_services.h"
#include "recording_ui.h"
#include "test_support.h"
#include "zirk/calendar_date.h"
#include "zirk/folder_listing.h"

// Lets a test make the cache's item arrays impossible to allocate.
namespace {
using test_support::RECORDING_UI;

// Read by the operator below. While it is true, each array allocation that uses std::nothrow
// fails, so it should be on only around the one call under test.
bool fail_array_allocations = false;
}  // namespace

// This replaces the operator for the whole test program, not just this file, so with the flag off
// it must behave like the standard one. It takes its memory from the ordinary array new, which
// keeps it matched with the ordinary array delete.
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    if (fail_array_allocations) return nullptr;
    // The function is noexcept, so an exception leaving it would end the program. Running out of
    // memory is turned into the null that nothrow callers expect.
    try {
        return ::operator new[](size);
    } catch (...) {
        return nullptr;
    }
}

namespace {

namespace fs = std::filesystem;

// Handed to set_savely_open_wait in SetUp. It returns at once, so a test whose file cannot be
// opened does not spend time waiting.
void no_wait(int32_t) {}

// Takes month, day, year, while set_date wants month, year, day. The swap happens here, so the
// tests can keep one order.
CALENDAR_DATE make_date(int32_t month, int32_t day, int32_t year) {
    CALENDAR_DATE date;
    date.set_date(month, year, day);
    return date;
}

// A loaded league's folder tree in a scratch home, the trace log on.
class TxtFileCache : public ::testing::Test {
protected:
    // The folder macros come before the database, which makes its folders through them. The log
    // streams are opened last, with the scratch home and the trace mode already in place, so
    // log_text can find the trace under the home.
    void SetUp() override {
        setenv("FENWOLD_HOME", home_.path().c_str(), 1);
        for (const char* alias : {"$SAVEDGAMES", "$MYCUSTDATA", "$MYAPPDATA"}) {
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
        set_savely_open_wait(no_wait);
        set_trace_mode(true);
        open_log_streams();
    }
    // A cache that is local to a test is destroyed before this runs, so its last flush still finds
    // the folders and the open trace log.
    void TearDown() override {
        close_log_streams();
        set_trace_mode(false);
        set_savely_open_wait(nullptr);
        install_ui_services(nullptr);
        // The size is a global setting that would carry over into the next test, so it goes back
        // to the default of 3000.
        set_max_txt_file_cache_size(3000);
        gs_game_database = nullptr;
        database_.reset();
        unsetenv("FENWOLD_HOME");
    }

    // Uses the name for year 0, the current log. The result of make_txt_file_name is not checked,
    // so pass only known kinds: an unknown one leaves the name empty and the path would be the
    // folder itself.
    std::string path_of(int32_t kind, int32_t id) const {
        ZIRK_STRING name;
        make_txt_file_name(kind, id, 0, name);
        return std::string(get_txt_file_folder(kind)->get_path()) + "/" + name.c_str();
    }
    std::string content(int32_t kind, int32_t id) const { return test_support::read_file(path_of(kind, id)); }
    // Searches the whole home for the trace by its file name. If there is none the text is empty,
    // and count then gives 0.
    std::string log_text() const {
        for (const auto& entry : fs::recursive_directory_iterator(home_.path())) {
            if (entry.path().filename() == "fenwold_trace.txt")
                return test_support::read_file(entry.path().string());
        }
        return "";
    }
    static size_t count(const std::string& text, const std::string& what) {
        size_t n = 0;
        // The search moves on by one character after each hit, so overlapping hits count too: "aa"
        // is found twice in "aaa".
        for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
        return n;
    }

    test_support::TEMP_FOLDER home_;
    std::unique_ptr<DATABASE> database_;
    RECORDING_UI ui_;
};

TEST_F(TxtFileCache, LinesOfOneFileAreAppendedTogetherInQueueOrder) {
    ASSERT_TRUE(test_support::write_file(path_of(TXT_LEAGUE_NEWS, 3), "20100101\tolder line\n"));
    TXT_FILE_CACHE cache;
    const CALENDAR_DATE april = make_date(4, 15, 2010);
    const CALENDAR_DATE may = make_date(5, 2, 2010);
    // The two lines for league 3 are queued with another file's line between them. They must still
    // come out in this order, after the line already on disk. A null date leaves just the tab in
    // front of the text.
    EXPECT_TRUE(cache.add_line_to_txt_file("first for A", TXT_LEAGUE_NEWS, 3, &april));
    EXPECT_TRUE(cache.add_line_to_txt_file("only for B", TXT_TEAM_NEWS, 5, nullptr));
    EXPECT_TRUE(cache.add_line_to_txt_file("second for A", TXT_LEAGUE_NEWS, 3, &may));
    EXPECT_TRUE(cache.add_line_to_txt_file("history", TXT_PLAYER_HISTORY, 12, &may));
    EXPECT_EQ(content(TXT_TEAM_NEWS, 5), "");  // nothing on disk before the flush

    cache.flush_txt_file_cache();
    EXPECT_EQ(cache.get_next_index(), -1);
    EXPECT_EQ(content(TXT_LEAGUE_NEWS, 3),
              "20100101\tolder line\n20100415\tfirst for A\n20100502\tsecond for A\n");
    EXPECT_EQ(content(TXT_TEAM_NEWS, 5), "\tonly for B\n");
    EXPECT_EQ(content(TXT_PLAYER_HISTORY, 12), "20100502\thistory\n");

    // A second flush writes nothing again.
    cache.flush_txt_file_cache();
    // Flushed lines must leave the queue, or this file would now hold its line twice.
    EXPECT_EQ(content(TXT_TEAM_NEWS, 5), "\tonly for B\n");
    EXPECT_TRUE(ui_.boxes.empty());
}

// The flush finds each log by the name it gives it: a new player's, club's or league's file is made, and
// one that exists is appended to, without any folder read whole (the players' folder holds a file for every
// player the world has known).
TEST_F(TxtFileCache, AFlushOfNewAndOldFilesReadsNoFolderListing) {
    // Only this one file exists beforehand. Player 1 therefore tests appending, and the other five
    // combinations of kind and id test making a new file.
    ASSERT_TRUE(test_support::write_file(path_of(TXT_PLAYER_HISTORY, 1), "20100101\tolder line\n"));
    TXT_FILE_CACHE cache;
    const uint64_t listings = get_folder_listings_read();
    for (const int32_t kind : {TXT_PLAYER_HISTORY, TXT_TEAM_NEWS, TXT_LEAGUE_TRANSACTIONS}) {
        cache.add_line_to_txt_file("new", kind, 2, nullptr);
        cache.add_line_to_txt_file("old", kind, 1, nullptr);
    }
    cache.flush_txt_file_cache();
    EXPECT_EQ(get_folder_listings_read(), listings);
    EXPECT_EQ(content(TXT_PLAYER_HISTORY, 1), "20100101\tolder line\n\told\n");
    for (const int32_t kind : {TXT_PLAYER_HISTORY, TXT_TEAM_NEWS, TXT_LEAGUE_TRANSACTIONS})
        EXPECT_EQ(content(kind, 2), "\tnew\n") << kind;
}

TEST_F(TxtFileCache, AFullCacheIsFlushedBeforeTheNextLine) {
    // Must come before the cache is built, which takes its capacity from this setting.
    set_max_txt_file_cache_size(3);
    TXT_FILE_CACHE cache;
    ASSERT_EQ(cache.get_capacity(), 3);
    for (const char* text : {"one", "two", "three"})
        cache.add_line_to_txt_file(text, TXT_TEAM_INJURIES, 1, nullptr);
    // Three lines fill the cache but do not flush it; that waits until a further line needs room.
    EXPECT_EQ(content(TXT_TEAM_INJURIES, 1), "");
    cache.add_line_to_txt_file("four", TXT_TEAM_INJURIES, 1, nullptr);
    EXPECT_EQ(content(TXT_TEAM_INJURIES, 1), "\tone\n\ttwo\n\tthree\n");
    // The fourth line was queued after the flush, so it is the only one waiting and is not yet on
    // disk.
    EXPECT_EQ(cache.get_next_index(), 1);
    cache.flush_txt_file_cache();
    EXPECT_EQ(content(TXT_TEAM_INJURIES, 1), "\tone\n\ttwo\n\tthree\n\tfour\n");
}

// The cases sit on both sides of the range: 1 and 10000 are taken as they are, while 0, -5 and
// 20000 fall back to 3000. A new cache is built for each case because the capacity is fixed when
// it is built.
TEST_F(TxtFileCache, CapacitySettingOutsideItsRangeGivesTheDefault) {
    const struct {
        int32_t setting;
        int32_t capacity;
    } cases[] = {{20000, 3000}, {0, 3000}, {-5, 3000}, {10000, 10000}, {1, 1}};
    for (const auto& c : cases) {
        set_max_txt_file_cache_size(c.setting);
        TXT_FILE_CACHE cache;
        EXPECT_EQ(cache.get_capacity(), c.capacity) << c.setting;
    }
}

TEST_F(TxtFileCache, ItemBuffersStartAt512AndGrowToTheLine) {
    TXT_FILE_CACHE_ITEM item;
    const CALENDAR_DATE date = make_date(4, 15, 2010);
    // Eight places for the date, a tab, 100 letters, a newline and the closing zero make 111
    // bytes, well within the first buffer of 512.
    item.init(TXT_TEAM_NEWS, 4, &date, std::string(100, 'a').c_str());
    EXPECT_EQ(item.buffer_size, 512);
    EXPECT_EQ(item.get_line(), "20100415\t" + std::string(100, 'a') + "\n");

    item.init(TXT_TEAM_NEWS, 4, &date, std::string(600, 'b').c_str());
    // 8 for the date, 1 for the tab, 600 letters, 1 for the newline and 1 for the closing zero
    // make 611.
    EXPECT_EQ(item.buffer_size, 611);
    EXPECT_EQ(item.get_line(), "20100415\t" + std::string(600, 'b') + "\n");

    item.init(TXT_TEAM_NEWS, 4, nullptr, "short");
    EXPECT_EQ(item.buffer_size, 611);  // never shrinks
    EXPECT_STREQ(item.get_line(), "\tshort\n");

    // A five-digit year is longer than the eight places a date takes.
    const CALENDAR_DATE far = make_date(12, 31, 32767);
    // The date takes nine places here, so the line needs 9 + 1 + 610 + 1 + 1 = 622 bytes. A size
    // reckoned with eight places would be one byte short, and the line would lose its end or run
    // past the buffer.
    item.init(TXT_TEAM_NEWS, 4, &far, std::string(610, 'c').c_str());
    EXPECT_EQ(item.get_line(), "327671231\t" + std::string(610, 'c') + "\n");

    // Each line's date as the formatter writes "%d%02d%02d", short years and odd dates included.
    for (const auto& [month, day, year] : {std::array<int32_t, 3>{1, 1, 0}, {1, 9, 7}, {10, 31, 999}, {2, 29, 2024},
                                           {12, 1, 10000}, {7, 4, 32767}}) {
        const CALENDAR_DATE when = make_date(month, day, year);
        char expected[32];
        // Only month and day are padded to two places: January 9 of year 7 gives "70109", and
        // January 1 of year 0 gives "00101".
        std::snprintf(expected, sizeof expected, "%d%02d%02d\tx\n", when.year, when.month, when.day);
        item.init(TXT_TEAM_NEWS, 4, &when, "x");
        EXPECT_STREQ(item.get_line(), expected) << year;
    }

    // An empty text leaves the item marked as empty and already done, even though the same item
    // held a line just before.
    item.init(TXT_TEAM_NEWS, 4, nullptr, "");
    EXPECT_EQ(item.file_kind, TXT_FILE_ITEM_EMPTY);
    EXPECT_EQ(item.done, 1);
}

TEST_F(TxtFileCache, DiscardedHistoryLinesNeverReachTheirFile) {
    TXT_FILE_CACHE cache;
    cache.add_line_to_txt_file("seven a", TXT_PLAYER_HISTORY, 7, nullptr);
    cache.add_line_to_txt_file("eight", TXT_PLAYER_HISTORY, 8, nullptr);
    // Team 7 shares its id with player 7, so discarding by id alone would lose this line as well.
    cache.add_line_to_txt_file("team seven", TXT_TEAM_NEWS, 7, nullptr);
    cache.add_line_to_txt_file("seven b", TXT_PLAYER_HISTORY, 7, nullptr);
    cache.discard_player_history_lines(7);
    cache.flush_txt_file_cache();
    // The file must not exist at all; discarded lines may not even leave an empty one behind.
    EXPECT_FALSE(fs::exists(path_of(TXT_PLAYER_HISTORY, 7)));
    EXPECT_EQ(content(TXT_PLAYER_HISTORY, 8), "\teight\n");
    EXPECT_EQ(content(TXT_TEAM_NEWS, 7), "\tteam seven\n");

    cache.add_line_to_txt_file("nine", TXT_PLAYER_HISTORY, 9, nullptr);
    cache.add_line_to_txt_file("ten", TXT_PLAYER_HISTORY, 10, nullptr);
    // An id of -1 drops the queued history lines of all players at once.
    cache.discard_player_history_lines(-1);
    cache.flush_txt_file_cache();
    EXPECT_FALSE(fs::exists(path_of(TXT_PLAYER_HISTORY, 9)));
    EXPECT_FALSE(fs::exists(path_of(TXT_PLAYER_HISTORY, 10)));
}

TEST_F(TxtFileCache, AFileThatCannotBeOpenedLosesOnlyItsOwnLines) {
    fs::create_directories(path_of(TXT_TEAM_NEWS, 5));  // a folder where the file should be
    TXT_FILE_CACHE cache;
    cache.add_line_to_txt_file("lost 1", TXT_TEAM_NEWS, 5, nullptr);
    cache.add_line_to_txt_file("kept", TXT_TEAM_NEWS, 6, nullptr);
    cache.add_line_to_txt_file("lost 2", TXT_TEAM_NEWS, 5, nullptr);
    cache.flush_txt_file_cache();

    EXPECT_EQ(content(TXT_TEAM_NEWS, 6), "\tkept\n");
    const std::string log = log_text();
    // Opening is tried once for the file, however many lines it has, and then each of its two
    // lines is reported as lost.
    EXPECT_EQ(count(log, "could not open target file for writing: team_5_news.txt"), 1u) << log;
    EXPECT_EQ(count(log, "target file has not been opened for writing: team_5_news.txt"), 2u) << log;
    EXPECT_TRUE(ui_.boxes.empty());
    // The lost lines leave the queue too, so a later flush does not try them again.
    EXPECT_EQ(cache.get_next_index(), -1);
}

TEST_F(TxtFileCache, EmptyTextsAreRefusedWithABox) {
    TXT_FILE_CACHE cache;
    EXPECT_FALSE(cache.add_line_to_txt_file("", TXT_TEAM_NEWS, 1, nullptr));
    EXPECT_FALSE(cache.add_line_to_txt_file(nullptr, TXT_TEAM_NEWS, 1, nullptr));
    // A refused text takes up no item, so the cache still counts as empty.
    EXPECT_EQ(cache.get_next_index(), -1);
    ASSERT_EQ(ui_.boxes.size(), 2u);
    EXPECT_EQ(ui_.box_lines()[0], "Error|TXT_FILE_CACHE::add_line_to_txt_file - empty text");
}

TEST_F(TxtFileCache, UnknownKindsAreDroppedAndTheCacheStaysInBounds) {
    set_max_txt_file_cache_size(2);
    TXT_FILE_CACHE cache;
    // Five refused lines against a capacity of 2: if they took up items, the cache would be full
    // before the first good line.
    for (const int32_t kind : {3, 15, 16, 99, -1}) {
        EXPECT_FALSE(cache.add_line_to_txt_file("bad kind", kind, 1, nullptr)) << kind;
    }
    EXPECT_EQ(cache.get_next_index(), -1);
    // The cache fills, flushes and refills as usual afterwards.
    cache.add_line_to_txt_file("a", TXT_LEAGUE_DRAFT_LOG, 2, nullptr);
    cache.add_line_to_txt_file("b", TXT_LEAGUE_DRAFT_LOG, 2, nullptr);
    EXPECT_FALSE(cache.add_line_to_txt_file("still bad", 42, 2, nullptr));
    // The items are taken by "a" and "b", so this line makes the cache flush. All three must
    // appear once and in order, with no trace of the refused line between them.
    cache.add_line_to_txt_file("c", TXT_LEAGUE_DRAFT_LOG, 2, nullptr);
    cache.flush_txt_file_cache();
    EXPECT_EQ(content(TXT_LEAGUE_DRAFT_LOG, 2), "\ta\n\tb\n\tc\n");
    // Five from the loop and one for kind 42.
    EXPECT_EQ(count(log_text(), "TXT_FILE_CACHE::add_line_to_txt_file - unknown txt file type"), 6u);
}

TEST_F(TxtFileCache, ACacheWithoutItemsDropsEveryLine) {
    // The flag is on only while the cache is built, so its item array fails and later allocations
    // work again.
    fail_array_allocations = true;
    TXT_FILE_CACHE cache;
    fail_array_allocations = false;
    EXPECT_EQ(cache.get_capacity(), 0);
    ASSERT_EQ(ui_.boxes.size(), 1u);
    EXPECT_EQ(ui_.box_lines()[0], "Error|TXT_FILE_CACHE::TXT_FILE_CACHE - could not create items array");

    // With a capacity of 0 a flush cannot make room, so each line is dropped and logged rather
    // than written outside the missing array.
    for (int i = 0; i < 3; ++i)
        EXPECT_FALSE(cache.add_line_to_txt_file("no room", TXT_TEAM_NEWS, 1, nullptr));
    cache.flush_txt_file_cache();
    EXPECT_FALSE(fs::exists(path_of(TXT_TEAM_NEWS, 1)));
    EXPECT_EQ(count(log_text(), "TXT_FILE_CACHE::add_line_to_txt_file - no free item for the line"), 3u);
}

TEST_F(TxtFileCache, DestroyingTheCacheWritesWhatIsQueued) {
    // Made with new so that the test can destroy it while the folders and the trace log are still
    // there to check.
    auto* cache = new TXT_FILE_CACHE();
    cache->add_line_to_txt_file("last words", TXT_LEAGUE_TRANSACTIONS, 1, nullptr);
    delete cache;
    EXPECT_EQ(content(TXT_LEAGUE_TRANSACTIONS, 1), "\tlast words\n");
    // The item count is 0 because the queue is flushed before this message is written. One line
    // was queued and the total is a single buffer of 512, so unused items hold no buffer.
    EXPECT_NE(log_text().find("Deleting text file cache. Number of items: 0. Total buffer size: 512. "
                              "Max buffer size: 512"),
              std::string::npos);
}

}  // namespace
