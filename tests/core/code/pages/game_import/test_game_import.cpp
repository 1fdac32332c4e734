// Tests of the previous-version game import: the name checks before anything is copied, the copied and
// converted world, and the way back to the previous world when the copy does not load.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "../info/info_pages_fixture.h"
#include "model/league/league.h"
#include "model/player/player.h"
#include "model/scouting/scouting_report.h"
#include "model/team/team.h"
#include "model/world/world.h"
#include "pages/entry_page.h"
#include "pages/game_import/game_import.h"
#include "simulation/day/game_model_services.h"

namespace {

namespace fs = std::filesystem;
using info_pages_test::INFO_PAGES_TEST;

class GameImportTest : public INFO_PAGES_TEST {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(INFO_PAGES_TEST::SetUp());
        install_game_model_services();
    }
    void TearDown() override {
        if (gs_game_database != empty_game.get() && gs_game_database != world.get() && gs_game_database != nullptr) {
            gs_game_database->loaded = 0;
            delete gs_game_database;
        }
        gs_game_database = nullptr;
        INFO_PAGES_TEST::TearDown();
    }
    // Saves a small world into the saved games as that folder; historical leagues as asked.
    // With staffed, the first club is run by a human and has the second coach as its head scout, and the
    // second club has the first coach as its owner; no other club has an owner.
    void save_old_world(const char* folder, bool historical, bool staffed = false) {
        DATABASE db(folder);
        ASSERT_NO_FATAL_FAILURE(small_world::build_world(db, 0, 2));
        if (staffed) {
            db.teams.get_as<TEAM>(0)->human_team = 1;
            db.teams.get_as<TEAM>(0)->staff[TEAM_STAFF_HEAD_SCOUT] = 2;
            db.teams.get_as<TEAM>(1)->staff[TEAM_STAFF_OWNER] = 1;
        }
        if (historical) {
            for (int32_t i = 0; i < db.world->leagues.get_count(); ++i) db.world->leagues.get_as<LEAGUE>(i)->historical_league = 1;
            db.world->leagues.get_as<LEAGUE>(1)->historical_import_path = "/kept/path";
        }
        ASSERT_TRUE(db.save_database(false));
        db.free_database();
    }
    void use_source(const char* folder) {
        game_import_source_folder() = test_support::folder_at(league(folder));
    }
    // The previous game, saved and loaded as the current world.
    void load_previous_world() {
        save_old_world("Previous.lg", false);
        auto* previous = new DATABASE("Previous.lg");
        ASSERT_TRUE(previous->load_database(true));
        gs_game_database = previous;
    }
};

TEST_F(GameImportTest, NamesThatExistOrMakeNoSafeFolderAreRefusedBeforeAnythingIsCopied) {
    save_old_world("Old.lg", false);
    use_source("Old.lg");
    fs::create_directories(league("Old League.lg"));
    EXPECT_EQ(import_previous_version_game("  Old League  "), 0);
    EXPECT_EQ(newest_window_text(), "This game name already exists!");
    EXPECT_TRUE(fs::is_empty(league("Old League.lg")));
    EXPECT_STREQ(game_import_source_folder().get_path(), test_support::folder_at(league("Old.lg")).get_path());
    wm_close_all_dialogs();

    for (const char* name : {"a/b", "..", "../up", ".hidden", "tab\there", "   "}) {
        EXPECT_EQ(import_previous_version_game(name), 0) << name;
        wm_close_all_dialogs();
    }
    std::vector<std::string> folders;
    for (const auto& entry : fs::directory_iterator(temp.file("saved")))
        if (entry.path().extension() == ".lg") folders.push_back(entry.path().filename().string());
    std::sort(folders.begin(), folders.end());
    EXPECT_EQ(folders, (std::vector<std::string>{"Old League.lg", "Old.lg"}));
    EXPECT_FALSE(fs::exists(temp.file("up.lg")));
}

TEST_F(GameImportTest, ASavedWorldIsCopiedWithoutItsPageLinksLoadedAndConverted) {
    save_old_world("Old.lg", true, true);
    fs::create_directories(league("Old.lg", "page_links"));
    ASSERT_TRUE(test_support::write_file(league("Old.lg", "page_links/recent_page_links"), "old"));
    use_source("Old.lg");
    ASSERT_NO_FATAL_FAILURE(load_previous_world());
    // The user's report style sheet and pictures, and the old version's sheet in the copied world.
    fs::create_directories(temp.file("custom/templates/images"));
    ASSERT_TRUE(test_support::write_file(temp.file("custom/templates/styles.css"), "user sheet"));
    ASSERT_TRUE(test_support::write_file(temp.file("custom/templates/images/banner.png"), "picture"));
    ASSERT_TRUE(test_support::write_file(league("Old.lg", "news/html/styles.css"), "old sheet"));

    EXPECT_EQ(import_previous_version_game("  Old League  "), 11);
    EXPECT_EQ(test_support::read_file(league("Old League.lg", "news/html/styles.css")), "user sheet");
    EXPECT_TRUE(fs::exists(league("Old League.lg", "news/html/images/banner.png")));
    ASSERT_TRUE(fs::exists(league("Old League.lg", "world.dat")));
    EXPECT_FALSE(fs::exists(league("Old League.lg", "page_links")));
    EXPECT_TRUE(fs::exists(league("Old.lg", "page_links")));
    ASSERT_NE(gs_game_database, nullptr);
    EXPECT_EQ(std::string(gs_game_database->get_league_folder_name().c_str()), "Old League.lg");
    WORLD* imported = gs_game_database->world;
    ASSERT_NE(imported, nullptr);
    EXPECT_EQ(imported->leagues.get_count(), 2);
    EXPECT_EQ(imported->other_ratings_scale, 2);
    EXPECT_EQ(imported->first_day, 1);  // the world counts as newly started
    EXPECT_EQ(imported->secondary_date.day, imported->current_date.day);
    // A historical league without an import path takes the statistics folder; one with a path keeps it.
    EXPECT_STREQ(imported->leagues.get_as<LEAGUE>(0)->historical_import_path.c_str(),
                 gs_game_database->statistics_folder.get_path());
    EXPECT_STREQ(imported->leagues.get_as<LEAGUE>(1)->historical_import_path.c_str(), "/kept/path");
    // The previous world was saved and let go.
    EXPECT_TRUE(fs::exists(league("Previous.lg", "world.dat")));

    // Every player is scouted anew by the association, and by the head scout of the club a human runs.
    DATABASE& db = *gs_game_database;
    int32_t players = 0;
    for (int32_t i = 0; i < db.players.get_count(); ++i) {
        const PLAYER* player = db.players.get_as<PLAYER>(i);
        if (player == nullptr || player->deleted != 0) continue;
        ++players;
        EXPECT_NE(db.coach_world_find_scouting_report(SCOUTING_ASSOCIATION_ID, player->id), nullptr) << player->id;
        EXPECT_NE(db.coach_world_find_scouting_report(2, player->id), nullptr) << player->id;
        EXPECT_EQ(db.coach_world_find_scouting_report(1, player->id), nullptr) << player->id;
    }
    EXPECT_EQ(players, 60);
    // The club with an owner keeps him; each other club gets a new one of its own. (The All-Star teams the
    // load makes for the leagues have none.)
    std::vector<int32_t> owners;
    for (int32_t i = 0; i < db.teams.get_count(); ++i) {
        const TEAM* team = db.teams.get_as<TEAM>(i);
        ASSERT_NE(team, nullptr);
        if (team->allstar_team != 0) continue;
        const int32_t owner = team->staff[TEAM_STAFF_OWNER];
        EXPECT_NE(db.get_coach(owner), nullptr) << i;
        owners.push_back(owner);
    }
    ASSERT_EQ(owners.size(), 4u);
    EXPECT_EQ(owners[1], 1);
    for (size_t i : {0u, 2u, 3u}) EXPECT_GT(owners[i], 2) << i;
    EXPECT_EQ(std::set<int32_t>(owners.begin(), owners.end()).size(), 4u);
}

// The draft money this version adds: a top league takes its third salary tier as its base amount, five
// times that more media money and negotiated draftee signings; a top club with a budget gets five times its
// league's amount more budget and media money. A league with a parent, a club with a parent and a club
// without a budget keep theirs.
TEST_F(GameImportTest, TopLeaguesAndTheirClubsGetTheDraftMoneyOfThisVersion) {
    {
        DATABASE db("Money.lg");
        ASSERT_NO_FATAL_FAILURE(small_world::build_world(db, 0, 2));
        LEAGUE* top = db.world->leagues.get_as<LEAGUE>(0);
        LEAGUE* farm = db.world->leagues.get_as<LEAGUE>(1);
        farm->parent_league_id = top->league_id;
        for (LEAGUE* l : {top, farm}) {
            l->rules_player_salary[2] = 1000000;
            l->rules_average_media_contract = 20000000;
            l->slot_bonus_baseline = 7;
            l->advanced_draftee_signing = 0;
        }
        for (int32_t i = 0; i < db.teams.get_count(); ++i) {
            TEAM* team = db.teams.get_as<TEAM>(i);
            team->finances.budget = 50000000;
            team->finances.media_contract = 30000000;
        }
        ASSERT_GE(db.teams.get_count(), 3);
        db.teams.get_as<TEAM>(1)->finances.budget = 0;
        db.teams.get_as<TEAM>(2)->parent_team_id = db.teams.get_as<TEAM>(0)->team_id;
        ASSERT_TRUE(db.save_database(false));
        db.free_database();
    }
    use_source("Money.lg");
    ASSERT_NO_FATAL_FAILURE(load_previous_world());
    ASSERT_EQ(import_previous_version_game("Money Now"), 11);
    DATABASE& db = *gs_game_database;
    const LEAGUE* top = db.world->leagues.get_as<LEAGUE>(0);
    const LEAGUE* farm = db.world->leagues.get_as<LEAGUE>(1);
    EXPECT_EQ(top->slot_bonus_baseline, 1000000);
    EXPECT_EQ(top->rules_average_media_contract, 25000000);
    EXPECT_EQ(top->advanced_draftee_signing, 1);
    EXPECT_EQ(farm->slot_bonus_baseline, 7);
    EXPECT_EQ(farm->rules_average_media_contract, 20000000);
    EXPECT_EQ(farm->advanced_draftee_signing, 0);
    struct CASE {
        int32_t index;
        int32_t budget;
        int32_t media;
        const char* what;
    };
    const TEAM* first = db.teams.get_as<TEAM>(0);
    const int32_t raise = 5 * (first->league_id == top->league_id ? 1000000 : 7);
    const CASE cases[] = {
        {0, 50000000 + raise, 30000000 + raise, "a top club with a budget"},
        {1, 0, 30000000, "a club without a budget"},
        {2, 50000000, 30000000, "an affiliate"},
    };
    for (const CASE& c : cases) {
        const TEAM* team = db.teams.get_as<TEAM>(c.index);
        EXPECT_EQ(team->finances.budget, c.budget) << c.what;
        EXPECT_EQ(team->finances.media_contract, c.media) << c.what;
    }
    // The world saved again holds the converted money.
    ASSERT_TRUE(db.save_database(false));
    ASSERT_TRUE(db.load_database(true));
    EXPECT_EQ(db.world->leagues.get_as<LEAGUE>(0)->slot_bonus_baseline, 1000000);
    EXPECT_EQ(db.teams.get_as<TEAM>(0)->finances.budget, 50000000 + raise);
}

TEST_F(GameImportTest, ASourceThatDoesNotLoadLeavesThePreviousWorldAndNoNewFolder) {
    fs::create_directories(league("Broken.lg"));
    ASSERT_TRUE(test_support::write_file(league("Broken.lg", "world.dat"), "not a world"));
    use_source("Broken.lg");
    ASSERT_NO_FATAL_FAILURE(load_previous_world());

    EXPECT_EQ(import_previous_version_game("New"), 0);
    EXPECT_FALSE(fs::exists(league("New.lg")));
    ASSERT_NE(gs_game_database, nullptr);
    EXPECT_EQ(std::string(gs_game_database->get_league_folder_name().c_str()), "Previous.lg");
    EXPECT_NE(gs_game_database->loaded, 0);
    EXPECT_EQ(newest_window_text(),
              "The loading of the database failed. It is either corrupt or a save-game from an old version.");

    // A source without a world file is not even loaded.
    fs::create_directories(league("Empty.lg"));
    use_source("Empty.lg");
    EXPECT_EQ(import_previous_version_game("Other"), 0);
    EXPECT_FALSE(fs::exists(league("Other.lg")));
    EXPECT_EQ(std::string(gs_game_database->get_league_folder_name().c_str()), "Previous.lg");
}

TEST_F(GameImportTest, TheNameDialogOfTheStartScreenImportsAndOpensTheStartingPage) {
    save_old_world("Old.lg", false);
    ASSERT_NO_FATAL_FAILURE(load_previous_world());
    open_entry_page();
    frame(3);
    ASSERT_NE(entry_page, nullptr);

    choose_game_import_source(test_support::folder_at(league("Old.lg")));
    frame(2);
    ASSERT_EQ(newest_window_title(), "Destination Game Name");
    auto* dialog = dynamic_cast<ENTER_TEXT_DIALOG*>(wm_newest_visible_top_level());
    ASSERT_NE(dialog, nullptr);
    click(*dialog->get_field());
    type_text(" Imported ");
    ASSERT_NO_FATAL_FAILURE(press_newest(BUTTON_POSITIVE));
    wm_switch_pages(wm_system(), WM_AREA_MAIN);
    frame(3);
    ASSERT_NE(gs_game_database, nullptr);
    EXPECT_EQ(std::string(gs_game_database->get_league_folder_name().c_str()), "Imported.lg");
    // Without a kept starting page the manager's home page opens.
    EXPECT_EQ(get_area_current_page_id(WM_AREA_MAIN), 5);
    EXPECT_EQ(wm_newest_visible_top_level(), nullptr) << newest_window_title() << ": " << newest_window_text();
}

}  // namespace
