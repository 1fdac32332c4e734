// Tests of the database object: its names, the league folder tree with its report assets, and the top league.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "database/database.h"
#include "league_folders.h"
#include "model/league/league.h"
#include "model/world/world.h"
#include "test_support.h"

namespace {

namespace fs = std::filesystem;
using test_support::read_file;
using test_support::write_file;

// The user folders, the custom data and the saved games in one scratch folder.
class Database : public league_folders::LEAGUE_FOLDERS {
protected:
    // Makes the parent folders first, since writing a file does not create them. The ASSERT ends
    // only this helper on failure, not the test that called it.
    void put(const std::string& relative, const std::string& content) {
        fs::create_directories(fs::path(temp.file(relative)).parent_path());
        ASSERT_TRUE(write_file(temp.file(relative), content));
    }
};

TEST_F(Database, LeagueNameAndFolderName) {
    struct CASE {
        const char* given;
        const char* league_name;
        const char* folder_name;
    };
    // The ending is dropped from the league name in either letter case, except where nothing would
    // remain, as with ".lg". The folder name keeps the ending but loses a leading dot and slashes:
    // in "../Escape.lg" the first dot and the slash become underscores and the second dot stays,
    // giving "_._Escape.lg".
    const CASE cases[] = {
        {"Test.LG", "Test", "Test.LG"}, {"abc", "abc", "abc"}, {"x.lg", "x", "x.lg"},
        {".lg", ".lg", "_lg"},          {nullptr, "", ""},     {"../Escape.lg", "../Escape", "_._Escape.lg"},
    };
    for (const CASE& c : cases) {
        DATABASE database(c.given);
        EXPECT_STREQ(database.league_name.c_str(), c.league_name) << (c.given ? c.given : "null");
        ZIRK_STRING folder_name;
        database.copy_league_folder_name(folder_name);
        EXPECT_STREQ(folder_name.c_str(), c.folder_name) << (c.given ? c.given : "null");
    }
}

TEST_F(Database, ConstructionAndDestructionLeaveTheDiskAlone) {
    {
        DATABASE database("default.lg");
        EXPECT_EQ(database.world, nullptr);
        EXPECT_EQ(database.get_league_folder(), nullptr);
        EXPECT_EQ(database.logo_sizes, (std::vector<int32_t>{110, 90, 60, 50, 40, 25}));
        EXPECT_EQ(database.import_settings.counts[0], 350);
        EXPECT_EQ(database.import_settings.options[7], 1);
    }
    // Checked after the inner block has closed, so the destructor has run as well and must not
    // have written anything either.
    EXPECT_TRUE(fs::is_empty(temp.file("saved")));
    EXPECT_TRUE(fs::is_empty(temp.file("custom")));
}

TEST_F(Database, CreatesTheWholeFolderTree) {
    DATABASE database("Test.LG");
    ASSERT_TRUE(database.create_league_folders());
    const std::string league = temp.file("saved/Test.LG");
    const char* const tree[] = {
        "import_export",
        "temp",
        "ballcaps",
        "jerseys",
        "settings",
        "news/html",
        "news/html/players",
        "news/html/teams",
        "news/html/coaches",
        "news/html/leagues",
        "news/html/box_scores",
        "replays",
        "news/html/game_logs",
        "news/html/reports",
        "news/html/temp",
        "news/html/history",
        "news/txt/leagues",
        "news/txt/teams",
        "news/txt/players",
        "messages",
        "news/html/images",
        "news/html/images/hof",
        "news/html/images/bb_cards",
        "news/html/scripts",
    };
    for (const char* sub : tree) EXPECT_TRUE(fs::is_directory(league + "/" + sub)) << sub;
    // These folders lie in the custom data folder, outside the league's own tree, yet the same
    // call creates them.
    for (const char* sub : {"photos", "templates", "pictures", "logo_templates"}) {
        EXPECT_TRUE(fs::is_directory(temp.file("custom/") + sub)) << sub;
    }
    // Every value below LEAGUE_FOLDER_COUNT needs a folder object, so a new enum value without one
    // fails here.
    for (int32_t which = 0; which < LEAGUE_FOLDER_COUNT; ++which) {
        EXPECT_NE(database.get_folder(static_cast<LEAGUE_FOLDER>(which)), nullptr) << which;
    }
    EXPECT_EQ(fs::path(database.get_images_folder()->get_path()), fs::path(league + "/news/html/images"));

    // Creating the folders also points the "$HTML" macro at this league's report folder. It is
    // resolved through a separate FOLDER to show that the macro itself works.
    FOLDER html;
    ASSERT_TRUE(html.set_path("$HTML"));
    EXPECT_EQ(fs::path(html.get_path()), fs::path(league + "/news/html"));
}

TEST_F(Database, ReportAssetsAreCopiedWhenMissingOrRefreshed) {
    // Every source starts with "new ", which is how the loop below recognises a copied file
    // whatever the rest of its text.
    put("custom/templates/styles.css", "new css");
    put("custom/templates/images/menu.jpg", "new menu");
    put("custom/templates/scripts/sorttable.js", "new script");
    put("custom/pictures/default_player_photo.jpg", "new photo");
    put("custom/ballcaps/readme.txt", "new readme");

    DATABASE database("Assets.lg");
    ASSERT_TRUE(database.create_league_folders());
    const std::string html = temp.file("saved/Assets.lg/news/html");
    struct ASSET {
        std::string path;
        bool refreshed;  // copied again while the assets refresh flag is set
    };
    // Sources and copies are laid out differently: the style sheet goes to the top of the html
    // folder, the default photo into its images, and the cap readme into the league's own ballcaps
    // folder.
    const ASSET assets[] = {
        {html + "/styles.css", true},
        {html + "/images/menu.jpg", true},
        {html + "/scripts/sorttable.js", true},
        {html + "/images/default_player_photo.jpg", true},
        {temp.file("saved/Assets.lg/ballcaps/readme.txt"), false},
    };
    for (const ASSET& asset : assets) {
        EXPECT_EQ(read_file(asset.path).substr(0, 4), "new ") << asset.path;
        // Overwriting each copy makes a later copy visible: "edited" survives only where the file
        // was left alone.
        ASSERT_TRUE(write_file(asset.path, "edited"));
    }

    ASSERT_TRUE(database.create_league_folders());
    for (const ASSET& asset : assets) EXPECT_EQ(read_file(asset.path), "edited") << asset.path;

    database.assets_refresh = 1;
    ASSERT_TRUE(database.create_league_folders());
    for (const ASSET& asset : assets) {
        // The two sides must agree: a refreshed asset no longer reads "edited" (false and false),
        // while the readme still does (true and true).
        EXPECT_EQ(read_file(asset.path) == "edited", !asset.refreshed) << asset.path;
    }
}

TEST_F(Database, FolderTreeNeedsAPlaceOfItsOwn) {
    // A null name gives an empty folder name, which would make the saved-games folder itself the
    // league folder. The call has to refuse and create nothing there.
    DATABASE unnamed(nullptr);
    EXPECT_FALSE(unnamed.create_league_folders());
    EXPECT_TRUE(fs::is_empty(temp.file("saved")));

    // A name that would climb out of the saved-games folder stays inside it.
    DATABASE climbing("../../Outside.lg");
    ASSERT_TRUE(climbing.create_league_folders());
    ZIRK_STRING folder_name;
    climbing.copy_league_folder_name(folder_name);
    EXPECT_TRUE(fs::is_directory(temp.file("saved/") + folder_name.c_str()));
    // From the saved folder one step up is the scratch folder and two steps up its parent. Both
    // are checked, so a name that was only partly cleaned is caught too.
    EXPECT_FALSE(fs::exists(temp.file("Outside.lg")));
    EXPECT_FALSE(fs::exists(fs::path(temp.path()).parent_path() / "Outside.lg"));

    // A league folder that cannot be created gives no folder objects.
    put("saved/Blocked.lg", "a file where the folder belongs");
    DATABASE blocked("Blocked.lg");
    EXPECT_FALSE(blocked.create_league_folders());
    EXPECT_EQ(blocked.get_league_folder(), nullptr);
}

TEST_F(Database, TopLeague) {
    struct LEAGUE_SETUP {
        uint8_t level;
        double rating;
        uint8_t deleted;
    };
    struct CASE {
        const char* what;
        std::vector<LEAGUE_SETUP> leagues;
        int32_t expected;  // index of the top league, -1 none
    };
    // Level 1 leagues come first: with 50, 70 and 60 the 70 at index 2 wins, although a level 2
    // league has 90. Other levels count only when no level 1 league is left, so the deleted 99
    // gives way to the 60 at index 1. On equal ratings the later league replaces the earlier, and
    // a rating of -5 never beats the starting point, which leaves no league.
    const CASE cases[] = {
        {"no leagues", {}, -1},
        {"best major league", {{1, 50, 0}, {2, 90, 0}, {1, 70, 0}, {1, 60, 0}}, 2},
        {"a later league wins a tie", {{1, 70, 0}, {1, 70, 0}}, 1},
        {"deleted leagues never count", {{1, 80, 1}, {1, 40, 0}}, 1},
        {"no major league: any level", {{3, 40, 0}, {2, 60, 0}, {1, 99, 1}}, 1},
        {"a negative rating is never taken", {{1, -5, 0}}, -1},
    };
    for (const CASE& c : cases) {
        DATABASE database("Top.lg");
        database.world = new WORLD();
        for (size_t i = 0; i < c.leagues.size(); ++i) {
            LEAGUE* league = new LEAGUE();
            // Ids start at 1, so the id less one gives back the index in the table; no league at
            // all is compared as -1.
            league->id = static_cast<int32_t>(i + 1);
            league->level = c.leagues[i].level;
            league->avg_rating_overall = c.leagues[i].rating;
            league->deleted = c.leagues[i].deleted;
            database.world->leagues.add(league);
        }
        const LEAGUE* top = database.get_top_league();
        EXPECT_EQ(top == nullptr ? -1 : top->id - 1, c.expected) << c.what;
    }
}

}  // namespace
