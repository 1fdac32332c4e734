// Tests of FOLDER: alias expansion, navigation, alias and relative forms, stored form, listing and file
// operations.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "test_support.h"
#include "zirk/data_file.h"
#include "zirk/engine_messages.h"
#include "zirk/folder.h"
#include "zirk/folder_listing.h"
#include "zirk/zirk_string.h"
// The clock the kept listings judge a folder settled by.
#include "../../../zirk_libs/platform/src/folder_fs.h"

namespace {

bool is_dir(const std::string& path) {
    struct stat st {};
    return stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool exists(const std::string& path) {
    struct stat st {};
    return lstat(path.c_str(), &st) == 0;
}

std::vector<std::string> names_of(const std::vector<FOLDER_ENTRY>& entries) {
    std::vector<std::string> names;
    for (const FOLDER_ENTRY& e : entries) names.emplace_back(e.name);
    return names;
}

}  // namespace

// Every test runs with its own user home (FENWOLD_HOME) and its own program
// folder ($APP, through the base path), both inside a scratch folder.
class FolderTest : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("FENWOLD_HOME", (temp.path() + "/home").c_str(), 1);
        mkdir((temp.path() + "/home").c_str(), 0777);
        mkdir(app_path().c_str(), 0777);
        FOLDER app;
        ASSERT_TRUE(app.set_absolute_path(app_path().c_str()));
        set_base_path(app, "fenwold");
    }
    std::string app_path() const { return temp.path() + "/app"; }
    std::string prefs_path() const { return temp.path() + "/home/config/fenwold"; }
    FOLDER at(const std::string& path) {
        FOLDER folder;
        EXPECT_TRUE(folder.set_absolute_path(path.c_str())) << path;
        return folder;
    }
    void make(const std::string& relative) { mkdir((temp.path() + "/" + relative).c_str(), 0777); }
    void put(const std::string& relative, const std::string& bytes) {
        ASSERT_TRUE(test_support::write_file(temp.path() + "/" + relative, bytes));
    }
    test_support::TEMP_FOLDER temp;
};

TEST_F(FolderTest, AliasesResolveToTheUserFoldersAndFallBack) {
    FOLDER folder;
    EXPECT_STREQ(folder.get_path(), app_path().c_str());
    EXPECT_STREQ(get_program_name(), "fenwold");

    // "$USERPREFS/debug": the user folder (created with create_base), then debug.
    EXPECT_TRUE(folder.set_path("$USERPREFS/debug", true, nullptr, true));
    EXPECT_EQ(std::string(folder.get_path()), prefs_path() + "/debug");
    EXPECT_TRUE(is_dir(prefs_path() + "/debug"));

    // Without its platform folder, $USERDATA falls back to "data" from $APP
    // upwards; strictly it fails.
    make("app/data");
    EXPECT_FALSE(folder.set("$USERDATA", false, nullptr, true));
    EXPECT_TRUE(folder.set("$USERDATA"));
    EXPECT_EQ(std::string(folder.get_path()), app_path() + "/data");
    EXPECT_TRUE(folder.set("$USERDATA", true));  // created now
    EXPECT_EQ(std::string(folder.get_path()), temp.path() + "/home/data/fenwold");

    struct CASE {
        const char* path;
        bool answer;
        std::string expected;
    };
    make("app/x");
    const CASE cases[] = {
        {"$APP", true, app_path()},
        {"$app/data", true, app_path() + "/data"},   // built-ins ignore case
        {"$APP//data", true, app_path() + "/data"},  // runs of "/" count as one
        {"$APP/data/../x", true, app_path() + "/x"},
        {"$APPDATA", true, app_path() + "/data"},
        {"$USERAPP", true, temp.path() + "/home/data/fenwold"},
        {"$TEMP", true, prefs_path() + "/temp"},
        {"$ROOT0", true, "/"},
        {"$ROOT7", false, app_path()},        // no such drive
        {"$APP/missing", false, app_path()},  // stops where the walk stopped
        {"plain/text", false, app_path()},
        {"/absolute", false, app_path()},
    };
    for (const CASE& c : cases) {
        FOLDER f;
        f.set_path("$ROOT0");
        EXPECT_EQ(f.set_path(c.path), c.answer) << c.path;
        EXPECT_EQ(std::string(f.get_path()), c.expected) << c.path;
    }
    EXPECT_STREQ(get_run_temp_root(), prefs_path().c_str());

    // ".." walks from the current folder; "$HERE" is the given folder.
    FOLDER here = at(app_path() + "/data");
    EXPECT_TRUE(here.set_path("../x"));
    EXPECT_EQ(std::string(here.get_path()), app_path() + "/x");
    FOLDER base = at(app_path() + "/data");
    EXPECT_TRUE(folder.set_path("$HERE/../x", false, &base));
    EXPECT_EQ(std::string(folder.get_path()), app_path() + "/x");
}

TEST_F(FolderTest, ApplicationAliasesComeFirstAndUnknownAliasesEndTheProgram) {
    make("custom");
    make("custom/sub");
    define_folder_macro("$MYCUSTDATA", at(temp.path()));
    define_folder_macro("$MYCUSTDATA", at(temp.path() + "/custom"));  // replaces
    FOLDER folder;
    EXPECT_TRUE(folder.set_path("$MYCUSTDATA/sub"));
    EXPECT_EQ(std::string(folder.get_path()), temp.path() + "/custom/sub");
    // A table entry replaces a built-in alias, by its exact name only.
    define_folder_macro("$APPDATA", at(temp.path() + "/custom"));
    EXPECT_TRUE(folder.set("$APPDATA"));
    EXPECT_EQ(std::string(folder.get_path()), temp.path() + "/custom");
    make("app/data");
    EXPECT_TRUE(folder.set("$appdata"));
    EXPECT_EQ(std::string(folder.get_path()), app_path() + "/data");
    // Removing the entry gives the built-in alias back; a name without an entry is no error.
    EXPECT_TRUE(remove_folder_macro("$APPDATA"));
    EXPECT_FALSE(is_folder_macro_defined("$APPDATA"));
    EXPECT_TRUE(folder.set("$APPDATA"));
    EXPECT_EQ(std::string(folder.get_path()), app_path() + "/data");
    EXPECT_FALSE(remove_folder_macro("$APPDATA"));
    EXPECT_FALSE(remove_folder_macro(nullptr));
    EXPECT_TRUE(folder.set_path("$MYCUSTDATA/sub"));  // the other entries stay

    // A path read from a file is checked first: the table, the built-ins (any case), "$ROOTn" and "..".
    EXPECT_TRUE(is_known_folder_path("$MYCUSTDATA/sub"));
    EXPECT_TRUE(is_known_folder_path("$UserData/fonts"));
    EXPECT_TRUE(is_known_folder_path("$ROOT2"));
    EXPECT_TRUE(is_known_folder_path("../images"));
    EXPECT_FALSE(is_known_folder_path("$NOSUCHALIAS/x"));
    EXPECT_FALSE(is_known_folder_path("$mycustdata/sub"));  // table names are exact
    EXPECT_FALSE(is_known_folder_path("images"));
    EXPECT_FALSE(is_known_folder_path(""));
    EXPECT_FALSE(is_known_folder_path(nullptr));

    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(folder.set_path("$NOSUCHALIAS/x"), ::testing::ExitedWithCode(FATAL_EXIT_CODE), "");
}

TEST_F(FolderTest, NavigationAndNames) {
    FOLDER folder = at("/tmp");
    EXPECT_TRUE(folder.go_up());
    EXPECT_STREQ(folder.get_path(), "/");
    EXPECT_FALSE(folder.go_up());
    EXPECT_STREQ(folder.get_file_path("etc"), "/etc");

    folder = at(app_path());
    EXPECT_FALSE(folder.enter_folder("a/b"));
    EXPECT_STREQ(folder.get_path(), app_path().c_str());  // unchanged
    EXPECT_TRUE(folder.enter_folder("a/b", true));
    EXPECT_STREQ(folder.get_folder_name(), "b");
    EXPECT_EQ(std::string(folder.get_file_path("f.txt")), app_path() + "/a/b/f.txt");
    EXPECT_EQ(std::string(folder.get_file_path(nullptr)), app_path() + "/a/b");

    // Names given in another case find the existing entries.
    make("app/Data");
    put("app/Data/Settings.CFG", "x");
    folder = at(app_path());
    EXPECT_TRUE(folder.enter_folder("data"));
    EXPECT_EQ(std::string(folder.get_path()), app_path() + "/Data");
    EXPECT_TRUE(folder.file_exists("settings.cfg"));
    FILE* file = folder.open_file("SETTINGS.cfg", "rb");
    ASSERT_NE(file, nullptr);
    fclose(file);
    EXPECT_TRUE(at(app_path() + "/Data").equals(at(app_path() + "/Data")));

    // Internal names are code page 1252; on disk they are UTF-8.
    folder = at(app_path());
    file = folder.open_file("caf\xE9.txt", "wb");
    ASSERT_NE(file, nullptr);
    fclose(file);
    EXPECT_TRUE(exists(app_path() + "/caf\xC3\xA9.txt"));
    std::vector<FOLDER_ENTRY> entries;
    folder.list_entries(entries, ".txt", MATCH_ENDS_WITH, false, false);
    EXPECT_EQ(names_of(entries), std::vector<std::string>{"caf\xE9.txt"});
}

TEST_F(FolderTest, AliasAndRelativeFormsReadBack) {
    make("app/a");
    make("app/a/b");
    make("app/c");
    FOLDER ab = at(app_path() + "/a/b");
    ZIRK_STRING text;
    ab.get_alias_path(text);
    EXPECT_STREQ(text.c_str(), "$APP/a/b");
    at(temp.path()).get_alias_path(text);
    EXPECT_EQ(std::string(text.c_str()), "$ROOT0" + temp.path());
    FOLDER back;
    EXPECT_TRUE(back.set_path(text.c_str()));
    EXPECT_EQ(std::string(back.get_path()), temp.path());

    FOLDER c = at(app_path() + "/c");
    ab.get_relative_path(&c, text);
    EXPECT_STREQ(text.c_str(), "$HERE/../a/b");
    EXPECT_TRUE(back.set_path(text.c_str(), false, &c));
    EXPECT_TRUE(back.equals(ab));
    ab.get_relative_path(&ab, text);
    EXPECT_STREQ(text.c_str(), "$HERE");
    ab.get_relative_path(nullptr, text);
    EXPECT_STREQ(text.c_str(), "$APP/a/b");
}

TEST_F(FolderTest, StoredFormKeepsTheAliasPathAndFallsBackToApp) {
    make("app/a");
    FOLDER stored_dir = at(temp.path());
    DATA_FILE* file = stored_dir.open_data_file("f.dat", DATA_FILE_WRITE, 0);
    ASSERT_NE(file, nullptr);
    FOLDER a = at(app_path() + "/a");
    EXPECT_TRUE(file->write_object(a));
    EXPECT_TRUE(close_data_file(&file));
    const std::string bytes = test_support::read_file(temp.path() + "/f.dat");
    ASSERT_EQ(bytes.size(), 2049u);
    EXPECT_EQ(static_cast<unsigned char>(bytes[0]), 255);
    EXPECT_EQ(bytes.substr(1, 8), std::string("$APP/a\0\0", 8));
    EXPECT_EQ(bytes.find_first_not_of('\0', 7), std::string::npos);

    struct CASE {
        unsigned char kind;
        std::string field;
        std::string expected;
    };
    const CASE cases[] = {
        {255, "$APP/a", app_path() + "/a"},
        {255, "$APP/gone", app_path()},              // no longer exists
        {255, "$UNKNOWN/a", app_path()},             // a damaged file does not end the program
        {33, app_path() + "/a", app_path() + "/a"},  // older absolute form
        {33, "C:\\Games\\x", app_path()},
        {7, app_path() + "/a", app_path()},
    };
    for (const CASE& c : cases) {
        std::string record(2049, '\0');
        record[0] = static_cast<char>(c.kind);
        record.replace(1, c.field.size(), c.field);
        test_support::write_file(temp.path() + "/g.dat", record);
        FOLDER read = at("/");
        file = stored_dir.open_data_file("g.dat", DATA_FILE_READ, 0);
        ASSERT_NE(file, nullptr);
        EXPECT_TRUE(file->read_object(read)) << c.field;
        EXPECT_EQ(std::string(read.get_path()), c.expected) << c.field;
        close_data_file(&file);
    }
    // A cut record fails.
    test_support::write_file(temp.path() + "/g.dat", std::string("\xFF$APP", 5));
    file = stored_dir.open_data_file("g.dat", DATA_FILE_READ, 0);
    FOLDER read;
    EXPECT_FALSE(file->read_object(read));
    close_data_file(&file);
}

TEST_F(FolderTest, ListingFiltersByPatternModeHiddenAndKind) {
    make("list");
    make("list/sub.cfg");
    make("list/.hiddendir");
    put("list/settings.cfg", "1");
    put("list/Other.CFG", "22");
    put("list/.hidden.cfg", "");
    put("list/readme.txt", "");
    FOLDER folder = at(temp.path() + "/list");

    struct CASE {
        const char* pattern;
        int32_t mode;
        bool hidden;
        bool folders;
        std::vector<std::string> names;
    };
    const CASE cases[] = {
        {".CFG", MATCH_ENDS_WITH_IGNORE_CASE, false, false, {"Other.CFG", "settings.cfg"}},
        {".CFG", MATCH_ENDS_WITH, false, false, {"Other.CFG"}},
        {".CFG", 42, false, false, {"Other.CFG"}},  // unknown modes end-match exactly
        {"set", MATCH_BEGINS_WITH, false, false, {"settings.cfg"}},
        {"SET", MATCH_BEGINS_WITH_IGNORE_CASE, false, false, {"settings.cfg"}},
        {"ther", MATCH_CONTAINS, false, false, {"Other.CFG"}},
        {"EAD", MATCH_CONTAINS_IGNORE_CASE, false, false, {"readme.txt"}},
        {"readme.txt", MATCH_EQUALS, false, false, {"readme.txt"}},
        {"README.TXT", MATCH_EQUALS_IGNORE_CASE, false, false, {"readme.txt"}},
        {".cfg", MATCH_ENDS_WITH, true, false, {".hidden.cfg", "settings.cfg"}},
        {"", MATCH_ENDS_WITH, false, false, {"Other.CFG", "readme.txt", "settings.cfg"}},
        {"", MATCH_ENDS_WITH, false, true, {"sub.cfg"}},
        {"", MATCH_ENDS_WITH, true, true, {".hiddendir", "sub.cfg"}},
    };
    for (const CASE& c : cases) {
        std::vector<FOLDER_ENTRY> entries;
        EXPECT_EQ(folder.list_entries(entries, c.pattern, c.mode, c.hidden, c.folders),
                  static_cast<int32_t>(c.names.size()));
        EXPECT_EQ(names_of(entries), c.names) << c.pattern << " mode " << c.mode;
    }
    // Appending keeps what was there.
    std::vector<FOLDER_ENTRY> entries;
    folder.list_entries(entries, ".txt", MATCH_ENDS_WITH, false, false);
    EXPECT_EQ(folder.list_entries(entries, "", MATCH_ENDS_WITH, false, true, true), 2);
    EXPECT_EQ(entries[0].size, 0);
    EXPECT_EQ(entries[1].is_folder, 1);

    // Searches: folders skip the pattern unless match_folders is set.
    FOLDER_SEARCH* search = folder.open_search(".txt", false, MATCH_ENDS_WITH, false);
    ASSERT_NE(search, nullptr);
    std::vector<std::string> found;
    FOLDER_SEARCH_RESULT result;
    while (FOLDER::search_next(search, result)) found.emplace_back(result.name);
    FOLDER::close_search(search);
    EXPECT_EQ(found, (std::vector<std::string>{"readme.txt", "sub.cfg"}));
    search = at(temp.path()).open_search("", false, 0, false);
    EXPECT_NE(search, nullptr);
    FOLDER::close_search(search);
    FOLDER gone = at(temp.path() + "/list");
    EXPECT_TRUE(gone.delete_folder_contents());
    EXPECT_TRUE(folder.go_up());
    EXPECT_TRUE(folder.remove_folder("list", false));
    EXPECT_EQ(gone.open_search("", false, 0, false), nullptr);

    EXPECT_TRUE(folder.get_file_info("app", result));
    EXPECT_EQ(result.is_folder, 1);
    EXPECT_FALSE(folder.get_file_info("nothing", result));
}

// Searches that match folders too pass only the names that match; names sort ignoring case in their
// code page 1252 form; a name given in another case finds its entry whether it is plain ASCII or not.
TEST_F(FolderTest, SearchesMatchFoldersByNameAndLookupsIgnoreCaseOfAnyName) {
    make("pics");
    make("pics/team_logos");
    make("pics/other");
    put("pics/Team_b.png", "");
    put("pics/team_a.png", "");
    put("pics/TEAM_\xC3\x89t\xC3\xA9.png", "");  // "TEAM_Été.png" on disk
    put("pics/tea.png", "");
    put("pics/.team_hidden.png", "");
    FOLDER folder = at(temp.path() + "/pics");

    FOLDER_SEARCH* search = folder.open_search("team_", false, MATCH_BEGINS_WITH_IGNORE_CASE, true);
    ASSERT_NE(search, nullptr);
    std::vector<std::string> found;
    FOLDER_SEARCH_RESULT result;
    while (FOLDER::search_next(search, result)) found.emplace_back(result.name);
    EXPECT_EQ(found, (std::vector<std::string>{"team_a.png", "Team_b.png", "team_logos", "TEAM_\xC9t\xE9.png"}));
    // Started again under another pattern, the search walks the listing it read from the first entry: a
    // file made since is not in it.
    put("pics/Tea_new.png", "");
    FOLDER::restart_search(search, "TEA", MATCH_BEGINS_WITH_IGNORE_CASE);
    found.clear();
    while (FOLDER::search_next(search, result)) found.emplace_back(result.name);
    FOLDER::close_search(search);
    EXPECT_EQ(found, (std::vector<std::string>{"tea.png", "team_a.png", "Team_b.png", "team_logos",
                                               "TEAM_\xC9t\xE9.png"}));

    struct LOOKUP {
        const char* asked;
        const char* on_disk;  // "" when nothing answers
    };
    const LOOKUP lookups[] = {
        {"TEAM_A.PNG", "team_a.png"},
        {"team_\xE9t\xE9.png", "TEAM_\xC3\x89t\xC3\xA9.png"},
        {"TEAM_\xC9T\xC9.PNG", "TEAM_\xC3\x89t\xC3\xA9.png"},
        {"team_ete.png", ""},
        {"Team_Logos", "team_logos"},
    };
    for (const LOOKUP& l : lookups) {
        EXPECT_EQ(folder.file_exists(l.asked), *l.on_disk != '\0') << l.asked;
        if (*l.on_disk != '\0') {
            EXPECT_EQ(folder.get_os_path(l.asked), temp.path() + "/pics/" + l.on_disk) << l.asked;
        }
    }
    // As a file opened for writing takes it: the name as spelt (in UTF-8), not the file of another case.
    EXPECT_EQ(folder.get_os_path_as_spelt("TEAM_A.PNG"), temp.path() + "/pics/TEAM_A.PNG");
    EXPECT_EQ(folder.get_os_path_as_spelt("team_\xE9t\xE9.png"), temp.path() + "/pics/team_\xC3\xA9t\xC3\xA9.png");
}

// Inside a listing scope a folder is read once for the lookups that ignore case: what it held, the files
// and folders made through FOLDER since, never what was renamed or deleted; afterwards it is read anew.
TEST_F(FolderTest, AListingScopeAnswersLookupsWithTheFolderAsTheProgramChangedIt) {
    make("logs");
    put("logs/Player_1_History.txt", "a");
    const std::string logs = temp.path() + "/logs/";
    FOLDER folder = at(logs);
    {
        FOLDER_LISTING_SCOPE scope;
        FOLDER_LISTING_SCOPE nested;
        EXPECT_TRUE(folder.file_exists("player_1_history.txt"));
        EXPECT_FALSE(folder.file_exists("player_2_history.txt"));

        FILE* file = folder.open_file("Player_2_History.txt", "r+b");  // made
        ASSERT_NE(file, nullptr);
        fclose(file);
        EXPECT_TRUE(folder.file_exists("PLAYER_2_HISTORY.TXT"));
        EXPECT_EQ(folder.get_os_path("player_2_history.txt"), logs + "Player_2_History.txt");
        file = folder.open_file("player_2_history.txt", "r+b");  // the same file, not a second one
        ASSERT_NE(file, nullptr);
        fputs("b", file);
        fclose(file);
        EXPECT_EQ(test_support::read_file(logs + "Player_2_History.txt"), "b");
        EXPECT_FALSE(exists(logs + "player_2_history.txt"));

        EXPECT_TRUE(folder.rename_file("player_1_history.txt", folder, "Old_1.txt"));
        EXPECT_FALSE(folder.file_exists("player_1_history.txt"));
        EXPECT_TRUE(folder.file_exists("OLD_1.TXT"));
        EXPECT_TRUE(folder.delete_file("old_1.txt"));
        EXPECT_FALSE(folder.file_exists("OLD_1.TXT"));

        FOLDER sub = folder;
        EXPECT_TRUE(sub.enter_folder("Sub", true));
        EXPECT_TRUE(folder.file_exists("SUB"));
    }
    put("logs/Other.txt", "");  // written by another program
    EXPECT_TRUE(folder.file_exists("other.TXT"));
}

// A file renamed or deleted through FOLDER inside a scope is followed in the listing read for it, so that a run
// of archives reads its folder once: the renamed file answers by its new name only, the deleted by none, and a
// file another program put there meanwhile stays unseen. Deleting one of two names of a fold (a case-sensitive
// file system) is not followed: the folder is read anew and the other name answers.
TEST_F(FolderTest, AListingScopeFollowsTheProgramsRenamesAndDeletesWithoutReadingAgain) {
    make("logs");
    for (const char* name : {"Team_1_News.txt", "Keep.txt", "a.txt", "A.TXT"}) put(std::string("logs/") + name, "");
    const std::string logs = temp.path() + "/logs/";
    FOLDER folder = at(logs);
    FOLDER_LISTING_SCOPE scope;
    EXPECT_FALSE(folder.file_exists("team_1_news_2026.txt"));  // the listing is read
    put("logs/Late.txt", "");                                   // by another program

    ASSERT_TRUE(folder.rename_file("Team_1_News.txt", folder, "team_1_news_2026.txt"));
    EXPECT_TRUE(folder.file_exists("TEAM_1_NEWS_2026.TXT"));
    EXPECT_EQ(folder.get_os_path("TEAM_1_NEWS_2026.TXT"), logs + "team_1_news_2026.txt");
    EXPECT_FALSE(folder.file_exists("team_1_news.TXT"));
    ASSERT_TRUE(folder.delete_file("keep.txt"));
    EXPECT_FALSE(exists(logs + "Keep.txt"));
    EXPECT_FALSE(folder.file_exists("KEEP.txt"));
    EXPECT_FALSE(folder.file_exists("LATE.TXT"));  // still the one reading

    ASSERT_TRUE(folder.delete_file("A.TXT"));
    EXPECT_TRUE(folder.file_exists("A.txt"));
    EXPECT_EQ(folder.get_os_path("A.txt"), logs + "a.txt");
    EXPECT_TRUE(folder.file_exists("LATE.TXT"));  // read anew
}

// Outside a scope a folder's listing is kept between lookups, and a change of the folder, by this program or
// another, is seen by the next lookup: a file made, renamed or deleted there, and the folder itself made anew.
// The listings' clock runs an hour ahead, so that every folder counts as long settled and its listing is kept;
// each change waits until the file system's clock has passed the folder's last change time, as any later change
// of a real folder has.
TEST_F(FolderTest, AKeptListingSeesEveryChangeOfItsFolderAtOnce) {
    struct CLOCK_AHEAD {
        folder_fs::LISTING_CLOCK before = folder_fs::set_listing_clock([] {
            timespec now{};
            clock_gettime(CLOCK_REALTIME_COARSE, &now);
            now.tv_sec += 3600;
            return now;
        });
        ~CLOCK_AHEAD() { folder_fs::set_listing_clock(before); }
    } clock_ahead;

    make("kept");
    put("kept/Alpha.txt", "");
    const std::string kept = temp.path() + "/kept/";
    FOLDER folder = at(kept);
    auto after_last_change = [&kept] {
        struct stat st {};
        ASSERT_EQ(stat(kept.c_str(), &st), 0);
        const int64_t changed = int64_t{st.st_ctim.tv_sec} * 1000000000 + st.st_ctim.tv_nsec;
        for (int i = 0; i < 1000000; ++i) {
            timespec now{};
            clock_gettime(CLOCK_REALTIME_COARSE, &now);
            if (int64_t{now.tv_sec} * 1000000000 + now.tv_nsec > changed) return;
        }
        FAIL() << "the clock never passed the folder's change time";
    };

    struct STEP {
        const char* change;
        std::function<void()> make_change;
        std::vector<std::pair<const char*, const char*>> lookups;  // asked, on disk ("" for none)
    };
    const STEP steps[] = {
        {"first reading", [] {}, {{"ALPHA.TXT", "Alpha.txt"}, {"beta.txt", ""}}},
        {"made by another program", [&] { put("kept/BETA.txt", ""); },
         {{"beta.txt", "BETA.txt"}, {"alpha.TXT", "Alpha.txt"}}},
        {"renamed by another program",
         [&] { ASSERT_EQ(std::rename((kept + "Alpha.txt").c_str(), (kept + "Gamma.txt").c_str()), 0); },
         {{"alpha.txt", ""}, {"GAMMA.txt", "Gamma.txt"}}},
        {"deleted by another program", [&] { ASSERT_EQ(std::remove((kept + "BETA.txt").c_str()), 0); },
         {{"beta.txt", ""}, {"gamma.TXT", "Gamma.txt"}}},
        {"made through FOLDER",
         [&] {
             FILE* file = folder.open_file("Delta.txt", "r+b");
             ASSERT_NE(file, nullptr);
             fclose(file);
         },
         {{"DELTA.TXT", "Delta.txt"}}},
        {"deleted through FOLDER", [&] { ASSERT_TRUE(folder.delete_file("delta.txt")); }, {{"Delta.txt", ""}}},
        {"the folder made anew",
         [&] {
             ASSERT_EQ(std::rename((temp.path() + "/kept").c_str(), (temp.path() + "/old").c_str()), 0);
             make("kept");
             put("kept/Epsilon.txt", "");
         },
         {{"gamma.txt", ""}, {"EPSILON.TXT", "Epsilon.txt"}}},
    };
    for (const STEP& step : steps) {
        after_last_change();
        step.make_change();
        for (const auto& [asked, on_disk] : step.lookups) {
            EXPECT_EQ(folder.file_exists(asked), *on_disk != '\0') << step.change << ": " << asked;
            if (*on_disk != '\0') {
                EXPECT_EQ(folder.get_os_path(asked), kept + on_disk) << step.change << ": " << asked;
            }
        }
    }
}

// The listings of one scope are gone when the next scope begins, whatever folders the next one reads
// and in which order; inside a scope the files the program makes keep every name of the folder findable,
// whichever way they sort among the others, and of names that differ only in case the smallest answers.
TEST_F(FolderTest, EachListingScopeReadsItsFoldersAnewAndFindsEveryNameItMade) {
    make("a");
    make("b");
    put("a/Mm.txt", "");
    put("a/mM.txt", "");
    put("a/Zebra.txt", "");
    put("b/Only_B.txt", "");
    const std::string a = temp.path() + "/a/";
    const std::string b = temp.path() + "/b/";
    FOLDER folder_a = at(a);
    FOLDER folder_b = at(b);

    struct LOOKUP {
        const FOLDER* folder;
        const char* asked;
        std::string on_disk;  // "" when nothing answers
    };
    auto check = [](const std::vector<LOOKUP>& lookups, const char* when) {
        for (const LOOKUP& l : lookups) {
            EXPECT_EQ(l.folder->file_exists(l.asked), !l.on_disk.empty()) << when << ": " << l.asked;
            if (!l.on_disk.empty()) {
                EXPECT_EQ(l.folder->get_os_path(l.asked), l.on_disk) << when << ": " << l.asked;
            }
        }
    };

    {
        FOLDER_LISTING_SCOPE scope;
        // Made before, between and after the names already listed.
        for (const char* made : {"Aardvark.txt", "Nn.txt", "Zz_Last.txt"}) {
            FILE* file = folder_a.open_file(made, "r+b");
            ASSERT_NE(file, nullptr) << made;
            fclose(file);
        }
        check({{&folder_a, "MM.TXT", a + "Mm.txt"},
               {&folder_a, "aardvark.TXT", a + "Aardvark.txt"},
               {&folder_a, "NN.txt", a + "Nn.txt"},
               {&folder_a, "zz_last.txt", a + "Zz_Last.txt"},
               {&folder_a, "zebra.TXT", a + "Zebra.txt"},
               {&folder_a, "only_b.txt", ""},
               {&folder_b, "ONLY_B.TXT", b + "Only_B.txt"},
               {&folder_b, "zebra.txt", ""}},
              "first scope");
    }
    // Changed by another program between the scopes.
    ASSERT_EQ(std::remove((a + "Zebra.txt").c_str()), 0);
    ASSERT_EQ(std::remove((b + "Only_B.txt").c_str()), 0);
    put("a/Yak.txt", "");
    put("b/Second_B.txt", "");
    for (int round = 0; round < 2; ++round) {
        FOLDER_LISTING_SCOPE scope;
        // The other folder first this time, so that it is read where the first one was kept.
        check({{&folder_b, "second_b.TXT", b + "Second_B.txt"},
               {&folder_b, "only_b.txt", ""},
               {&folder_a, "zebra.txt", ""},
               {&folder_a, "YAK.txt", a + "Yak.txt"},
               {&folder_a, "mm.txt", a + "Mm.txt"},
               {&folder_a, "nn.TXT", a + "Nn.txt"},
               {&folder_b, "aardvark.txt", ""}},
              round == 0 ? "second scope" : "third scope");
    }
}

// A file the program names itself is asked for by its name as spelt: tested, opened, renamed and deleted,
// missing or new, without its folder read whole, and a file of another case on disk is none of it. The
// same names asked for as from outside still find that file ignoring case, which reads the folder.
TEST_F(FolderTest, NamesTakenAsSpeltReadNoListingAndLeaveAFileOfAnotherCaseAlone) {
    make("players");
    put("players/Player_1_History.txt", "by hand");
    const std::string players = temp.path() + "/players/";
    FOLDER folder = at(players);
    auto opens = [&folder](const char* name, const char* mode) {
        FILE* file = folder.open_file(name, mode, NAME_AS_SPELT);
        if (file != nullptr) fclose(file);
        return file != nullptr;
    };

    const uint64_t listings = get_folder_listings_read();
    struct STEP {
        const char* what;
        std::function<bool()> act;
        bool answer;
    };
    const STEP steps[] = {
        {"a missing file tested", [&] { return folder.file_exists("player_2_history.txt", NAME_AS_SPELT); },
         false},
        {"a file of another case tested",
         [&] { return folder.file_exists("player_1_history.txt", NAME_AS_SPELT); }, false},
        {"a missing file opened to read", [&] { return opens("player_2_history.txt", "rb"); }, false},
        {"a new file opened for update", [&] { return opens("player_2_history.txt", "r+b"); }, true},
        {"the new file tested", [&] { return folder.file_exists("player_2_history.txt", NAME_AS_SPELT); },
         true},
        {"a file of another case renamed",
         [&] { return folder.rename_file("player_1_history.txt", folder, "old_1.txt", NAME_AS_SPELT); },
         false},
        {"the new file renamed",
         [&] {
             return folder.rename_file("player_2_history.txt", folder, "player_2_history_2030.txt",
                                       NAME_AS_SPELT);
         },
         true},
        {"a file of another case deleted",
         [&] { return folder.delete_file("player_1_history.txt", NAME_AS_SPELT); }, false},
        {"the renamed file deleted",
         [&] { return folder.delete_file("player_2_history_2030.txt", NAME_AS_SPELT); }, true},
        {"a file of another case opened for update: one of its own",
         [&] { return opens("player_1_history.txt", "r+b"); }, true},
        {"a new file opened to append", [&] { return opens("player_3_history.txt", "ab"); }, true},
        {"the appended file tested", [&] { return folder.file_exists("player_3_history.txt", NAME_AS_SPELT); },
         true},
        {"the appended file deleted", [&] { return folder.delete_file("player_3_history.txt", NAME_AS_SPELT); },
         true},
    };
    for (const STEP& step : steps) EXPECT_EQ(step.act(), step.answer) << step.what;
    EXPECT_EQ(get_folder_listings_read(), listings);
    EXPECT_EQ(test_support::read_file(players + "Player_1_History.txt"), "by hand");
    EXPECT_TRUE(exists(players + "player_1_history.txt"));
    EXPECT_FALSE(exists(players + "player_2_history.txt"));
    EXPECT_FALSE(exists(players + "player_2_history_2030.txt"));

    ASSERT_TRUE(folder.delete_file("player_1_history.txt", NAME_AS_SPELT));
    EXPECT_TRUE(folder.file_exists("PLAYER_1_HISTORY.TXT"));
    EXPECT_GT(get_folder_listings_read(), listings);
}

// A folder where a file is named opens as no file, whatever the mode and the lookup, and stays a folder.
TEST_F(FolderTest, AFolderOpensAsNoFileInAnyMode) {
    make("logs");
    make("logs/team_5_news.txt");
    put("logs/team_5_news.txt/inside.txt", "kept");
    FOLDER folder = at(temp.path() + "/logs");
    for (const FOLDER_NAME_LOOKUP lookup : {NAME_IGNORING_CASE, NAME_AS_SPELT}) {
        for (const char* mode : {"rb", "r", "r+b", "wb", "w+b", "ab", "a+b"}) {
            FILE* file = folder.open_file("team_5_news.txt", mode, lookup);
            EXPECT_EQ(file, nullptr) << mode << " " << static_cast<int>(lookup);
            if (file != nullptr) fclose(file);
        }
    }
    EXPECT_TRUE(std::filesystem::is_directory(temp.path() + "/logs/team_5_news.txt"));
    EXPECT_EQ(test_support::read_file(temp.path() + "/logs/team_5_news.txt/inside.txt"), "kept");
}

TEST_F(FolderTest, CopyRenameAndDelete) {
    make("src");
    make("dst");
    put("src/a.txt", "alpha");
    put("dst/b.txt", "old");
    FOLDER src = at(temp.path() + "/src");
    FOLDER dst = at(temp.path() + "/dst");

    // Copying overwrites the target; never onto itself; a missing source fails.
    EXPECT_TRUE(src.copy_file_to("a.txt", dst, "b.txt"));
    EXPECT_EQ(test_support::read_file(temp.path() + "/dst/b.txt"), "alpha");
    EXPECT_FALSE(src.copy_file_to("a.txt", src, "A.TXT"));
    EXPECT_EQ(test_support::read_file(temp.path() + "/src/a.txt"), "alpha");
    EXPECT_FALSE(src.copy_file_to("none.txt", dst, "c.txt"));
    EXPECT_FALSE(exists(temp.path() + "/dst/c.txt"));

    // Renaming refuses an existing target, moves between folders, changes case.
    EXPECT_FALSE(src.rename_file("a.txt", dst, "B.TXT"));
    EXPECT_TRUE(src.rename_file("a.txt", dst, "moved.txt"));
    EXPECT_FALSE(src.file_exists("a.txt"));
    EXPECT_TRUE(dst.rename_file("moved.txt", dst, "Moved.txt"));
    EXPECT_TRUE(exists(temp.path() + "/dst/Moved.txt"));
    EXPECT_FALSE(exists(temp.path() + "/dst/moved.txt"));
    EXPECT_FALSE(src.rename_file("none.txt", dst, "x.txt"));
    EXPECT_TRUE(dst.rename_file("Moved.txt", src, "sub_renamed"));

    // Deleting files, read-only files made writable, folders.
    EXPECT_TRUE(dst.delete_file("b.txt"));
    EXPECT_FALSE(dst.delete_file("b.txt"));
    chmod((temp.path() + "/src/sub_renamed").c_str(), 0444);
    FOLDER_SEARCH_RESULT info;
    EXPECT_TRUE(src.get_file_info("sub_renamed", info));
    EXPECT_EQ(info.size, 5);
    EXPECT_TRUE(src.make_file_writable("sub_renamed"));
    EXPECT_TRUE(access((temp.path() + "/src/sub_renamed").c_str(), W_OK) == 0 || getuid() == 0);

    // Recursive removal deletes nested content but never follows a link.
    make("keep");
    put("keep/precious.txt", "p");
    make("src/deep");
    make("src/deep/deeper");
    put("src/deep/deeper/x.txt", "x");
    ASSERT_EQ(symlink((temp.path() + "/keep").c_str(), (temp.path() + "/src/deep/link").c_str()), 0);
    EXPECT_FALSE(src.remove_folder("deep", false));  // not empty
    EXPECT_TRUE(src.remove_folder("deep", true));
    EXPECT_FALSE(exists(temp.path() + "/src/deep"));
    EXPECT_TRUE(exists(temp.path() + "/keep/precious.txt"));
    EXPECT_FALSE(src.delete_folder_contents("deep"));
    EXPECT_TRUE(at(temp.path()).delete_folder_contents("src"));
    EXPECT_TRUE(is_dir(temp.path() + "/src"));
    EXPECT_FALSE(exists(temp.path() + "/src/sub_renamed"));
}

TEST(FolderSizes, FormatFileSize) {
    struct CASE {
        int64_t size;
        const char* text;
    };
    const CASE cases[] = {
        {0, "0.0 b"},          {1024, "1024.0 b"},     {1536, "1.5 k"},
        {1048576, "1024.0 k"}, {1048577 * 3, "3.0 M"}, {3221225472LL, "3.0 G"},
    };
    for (const CASE& c : cases) EXPECT_STREQ(format_file_size(c.size), c.text) << c.size;
    EXPECT_EQ(get_drive_count(), 1);
    EXPECT_STREQ(get_drive_root(0), "/");
    EXPECT_EQ(get_drive_root(1), nullptr);
}
