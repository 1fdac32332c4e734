// Tests of the database information page: the status and count rows, the league folder's sentences, the
// "Tools" menu in an online league with its password gate, the default modifiers tool and the other developer
// tools.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "day_world.h"
#include "browser/browser_panel.h"
#include "browser/help_engine.h"
#include "dialogs/select_file_dialog.h"
#include "framework/help_hooks.h"
#include "framework/app_startup.h"
#include "info_pages_fixture.h"
#include "model/league/league.h"
#include "model/player/player.h"
#include "model/staff/human_manager.h"
#include "model/team/team.h"
#include "model/world/world.h"
#include "mytools/developer_tools.h"
#include "mytools/pending_notice.h"
#include "news/storyline_engine.h"
#include "news/text_engine.h"
#include "zirk/config_file.h"
#include "pages/lists/profile_panel.h"
#include "recording_ui.h"
#include "reports/dump/db_dump_engine.h"
#include "mytools/ui_services.h"

namespace {

namespace fs = std::filesystem;
using info_pages_test::INFO_PAGES_TEST;

// Adds to the fixture what the database page needs: opening it, reading its details box back as
// pairs of label and value, and turning the small world into an online league. Developer tools can
// be switched on in two ways, by the command line or by the setting, and the tests use both.
class DatabaseInfoPageTest : public INFO_PAGES_TEST {
protected:
    // Both developer switches are global to the program, so they are cleared here and not in the
    // tests; a test that stops at a failed ASSERT then still leaves them off for the next one.
    void TearDown() override {
        app_command_line().enable_developer_tools = 0;
        set_developer_tools_enabled(false);
        INFO_PAGES_TEST::TearDown();
    }
    // Builds the page anew at each call, which is how the tests make a changed world or switch
    // visible. Use the returned pointer from then on. EXPECT stands here because ASSERT needs a
    // void function; the caller checks for nullptr, which also comes back when another page is
    // shown.
    DATABASE_INFO_PAGE* open_info_page() {
        EXPECT_TRUE(open_page(1, 0, 0));
        switch_to_opened_page();
        return shown<DATABASE_INFO_PAGE>();
    }
    // The label and the value of each line of the details box, from row 1 on.
    static std::vector<std::pair<std::string, std::string>> detail_lines(const DATABASE_INFO_PAGE& page) {
        std::vector<std::pair<std::string, std::string>> lines;
        // A page without a details box gives an empty list, so callers check the size before they
        // index.
        if (page.details == nullptr) return lines;
        for (int32_t row = 1; row < page.details->row_count; ++row) {
            // A row is one script in column 0 that holds the value, and its first child is the
            // label. The first row without a script ends the list, so an index into the result is
            // the row number less 1.
            auto* value = dynamic_cast<WM_SCRIPT*>(page.details->grid->get_cell(row, 0));
            if (value == nullptr) break;
            std::string label;
            // A value without children gives an empty label. The long sentences of the page are
            // the opposite case: the text is the label and the value is empty.
            if (!value->get_children().empty())
                if (auto* text = dynamic_cast<WM_SCRIPT*>(value->get_children().front())) label = text->get_text();
            lines.emplace_back(label, value->get_text());
        }
        return lines;
    }
    // Keeps the order and the blank rows of detail_lines, so an index means the same row in both
    // lists.
    static std::vector<std::string> labels_of(const DATABASE_INFO_PAGE& page) {
        std::vector<std::string> labels;
        for (const auto& [label, value] : detail_lines(page)) labels.push_back(label);
        return labels;
    }
    // Makes the world's manager the current one, with or without commissioner rights, in online mode.
    void go_online(bool commissioner) {
        // Needs a game with a world and at least one human manager, so call use_small_world first.
        // A failed ASSERT leaves only this function, which is why callers wrap it in
        // ASSERT_NO_FATAL_FAILURE.
        DATABASE& database = *gs_game_database;
        database.world->online_league_mode = 1;
        auto* manager = database.human_managers.get_as<HUMAN_MANAGER>(0);
        ASSERT_NE(manager, nullptr);
        manager->set_commissioner_rights(commissioner);
        database.current_human_manager = manager;
    }
};

TEST_F(DatabaseInfoPageTest, TheSmallWorldShowsItsCountsAndTheLeagueFolderSentences) {
    ASSERT_NO_FATAL_FAILURE(use_small_world(2));
    const std::string folder = world->get_league_folder()->get_path();
    // The page prints the folder without a trailing slash, so "/a/b/" must become "/a/b" before it
    // is put into the expected sentences.
    const std::string path = folder.back() == '/' ? folder.substr(0, folder.size() - 1) : folder;
    ASSERT_TRUE(test_support::write_file(path + "/injuries.txt", "heading\r\n"));
    fs::create_directories(path + "/templates");
    gs_text_engine = new TEXT_ENGINE;
    // The sentence about english.xml follows this flag and the version string: the test writes no
    // such file, and further down it changes the sentence by clearing the flag alone.
    gs_text_engine->custom_file_loaded = 1;
    gs_text_engine->file_version = "7.1";

    DATABASE_INFO_PAGE* page = open_info_page();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(upper_area_page->title_text, "Database Info");
    EXPECT_STREQ(page->panel_frame->title_label->get_text(), "Small");
    // The 16 fixed lines in their order: eight counts at 0 to 7, a blank at 8, name and path at 9
    // and 10, the four sentences about files at 11 to 14, and a blank at 15. The checks below use
    // these indexes.
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"Database Status", "LOADED"},
        {"Number of Leagues", "2"},
        {"Number of Teams", "4"},
        {"Number of Ballparks", "1"},
        {"Number of Players", "60"},
        {"Number of Coaches", "2"},
        {"Number of Human Managers", "1"},
        {"Number of Scheduled Games", "0"},
        {"", ""},
        {"Database name: Small", ""},
        {"Path to database folder: " + path, ""},
        {"The database folder contains a file injuries.txt which will be used instead of the global injuries.txt file.", ""},
        {"A file " + path + "/text/english.xml exists and has been loaded.", ""},
        {"The version string of the currently loaded text file english.xml is 7.1", ""},
        {"A folder " + path + "/templates exists and the report template files will be loaded from there.", ""},
        {"", ""},
    };
    std::vector<std::pair<std::string, std::string>> lines = detail_lines(*page);
    ASSERT_GE(lines.size(), expected.size());
    // More lines may follow the fixed ones, so the list is cut to 16 before the comparison;
    // vectors of different length are unequal.
    lines.resize(expected.size());
    EXPECT_EQ(lines, expected);

    // Without the files the sentences say so.
    fs::remove(path + "/injuries.txt");
    fs::remove_all(path + "/templates");
    gs_text_engine->custom_file_loaded = 0;
    // The rows are made when the page is built, so the page is opened again after the files and
    // the flag have changed.
    page = open_info_page();
    ASSERT_NE(page, nullptr);
    lines = detail_lines(*page);
    // 14 is the highest index read below, hence at least 15 lines.
    ASSERT_GE(lines.size(), 15u);
    EXPECT_EQ(lines[11].first,
              "The database folder does not contain a file injuries.txt, so the global injuries.txt file will be used.");
    EXPECT_EQ(lines[12].first, "There is no league specific text file " + path +
                                   "/text/english.xml, so this league uses the global text file.");
    EXPECT_EQ(lines[14].first, "There is no league specific folder " + path +
                                   "/templates, so this league will use the global report template files.");
    EXPECT_TRUE(ui.errors.empty());

    // The counts are bare: an All-Star team is no team, a retired player is a player.
    DATABASE& database = *gs_game_database;
    // Of the 4 teams one is now an All-Star team and 3 are counted, while the retired player stays
    // among the 60.
    database.teams.get_as<TEAM>(0)->allstar_team = 1;
    database.players.get_as<PLAYER>(0)->retired = 1;
    page = open_info_page();
    ASSERT_NE(page, nullptr);
    lines = detail_lines(*page);
    ASSERT_GE(lines.size(), 5u);
    EXPECT_EQ(lines[2], (std::pair<std::string, std::string>{"Number of Teams", "3"}));
    EXPECT_EQ(lines[4], (std::pair<std::string, std::string>{"Number of Players", "60"}));
    // The flags go back so that the next count starts from the plain 60 players again.
    database.teams.get_as<TEAM>(0)->allstar_team = 0;
    database.players.get_as<PLAYER>(0)->retired = 0;

    // Hidden players are not counted as players but are player records: with developer tools (asked for in
    // app.cfg alone) the face rows count them with the rest.
    database.players.get_as<PLAYER>(1)->hidden = 1;
    // Only the setting is switched on here; the command line switch stays 0, which proves that
    // either one is enough for the tools.
    set_developer_tools_enabled(true);
    page = open_info_page();
    ASSERT_NE(page, nullptr);
    lines = detail_lines(*page);
    // The two face rows come on top of the 16 fixed lines.
    ASSERT_GE(lines.size(), 18u);
    EXPECT_EQ(lines[4], (std::pair<std::string, std::string>{"Number of Players", "59"}));
    // The number stands at the end of the label, after the prefix, and not in the value. Only the
    // sum is checked, so it does not matter how the players split over the two rows: 59 counted
    // players and 1 hidden one make 60 records.
    int32_t records = 0;
    for (const auto& [label, value] : lines) {
        for (const char* row : {"Player records with FaceGen data: ", "Player records without FaceGen data: "})
            if (label.rfind(row, 0) == 0) records += std::stoi(label.substr(std::string(row).size()));
    }
    EXPECT_EQ(records, 60);
    EXPECT_NE(page->tools_menu, nullptr) << "app.cfg's developer tools give the tools";
    database.players.get_as<PLAYER>(1)->hidden = 0;
}

// Runs on the fixture's empty game, which has no world and is not loaded.
TEST_F(DatabaseInfoPageTest, WithoutAWorldTheScheduledGamesRowAndTheToolsAreAbsent) {
    DATABASE_INFO_PAGE* page = open_info_page();
    ASSERT_NE(page, nullptr);
    const std::vector<std::string> labels = labels_of(*page);
    ASSERT_GE(labels.size(), 8u);
    EXPECT_EQ(labels[0], "Database Status");
    EXPECT_EQ(detail_lines(*page)[0].second, "NOT Loaded");
    EXPECT_EQ(labels[6], "Number of Human Managers");
    // With no row for scheduled games the blank line moves up from index 8 to 7.
    EXPECT_EQ(labels[7], "");
    EXPECT_EQ(std::count(labels.begin(), labels.end(), "Number of Scheduled Games"), 0);
    EXPECT_EQ(page->tools_menu, nullptr);
}

TEST_F(DatabaseInfoPageTest, InAnOnlineLeagueOnlyTheCommissionerHasTheToolsAndNoPasswordIsAskedWithoutOne) {
    ASSERT_NO_FATAL_FAILURE(use_small_world(1));
    // A manager without commissioner rights still sees the details, but gets neither the menu nor
    // the button.
    ASSERT_NO_FATAL_FAILURE(go_online(false));
    DATABASE_INFO_PAGE* page = open_info_page();
    ASSERT_NE(page, nullptr);
    EXPECT_NE(page->details, nullptr);
    EXPECT_EQ(page->tools_menu, nullptr);
    EXPECT_EQ(page->create_ltm_button, nullptr);

    // The same manager is given the rights; the page shown was built without them, so it is opened
    // again.
    ASSERT_NO_FATAL_FAILURE(go_online(true));
    page = open_info_page();
    ASSERT_NE(page, nullptr);
    ASSERT_NE(page->tools_menu, nullptr);
    // Without developer tools only the database's own items.
    EXPECT_EQ(menu_captions(page->tools_menu),
              (std::vector<std::string>{"Create SQL dump for MS Access", "Create SQL dump for MySQL",
                                        "Export data to CSV files", "Configure SQL dump for MS Access",
                                        "Configure SQL dump for MySQL", "Configure data export to CSV files",
                                        "Open import/export folder", "Import storylines from XML file"}));
    // "Create SQL dump for MySQL" writes the 61 tables as MySQL scripts into "import_export/database_dump".
    const fs::path dumps = fs::path(gs_game_database->get_folder(LEAGUE_FOLDER_IMPORT_EXPORT)->get_path()) / "database_dump";
    // No password is set in this world, so the choice goes straight to the dump without a question
    // in between.
    ASSERT_NO_FATAL_FAILURE(choose(page->tools_menu, "Create SQL dump for MySQL"));
    // Counts by the double ending ".mysql.sql", because the scripts for MS Access in the same
    // folder end in ".access.sql".
    int32_t scripts = 0;
    for (const auto& entry : fs::directory_iterator(dumps))
        if (entry.path().filename().string().ends_with(".mysql.sql")) ++scripts;
    EXPECT_EQ(scripts, 61);
    EXPECT_TRUE(fs::exists(dumps / "players.mysql.sql"));
    // "Configure SQL dump for MySQL" first writes its profile with the 64 default entries.
    const fs::path profile = fs::path(gs_game_database->get_folder(LEAGUE_FOLDER_SETTINGS)->get_path()) /
                             "db_dump_standard_mysql.cfg";
    // Removed first, so that the file read below can only have been written by the menu item
    // chosen next.
    fs::remove(profile);
    // The window the dump left open is closed and the shown page fetched again before the menu is
    // clicked.
    wm_close_all_dialogs();
    frame(2);
    page = shown<DATABASE_INFO_PAGE>();
    ASSERT_NE(page, nullptr);
    ASSERT_NO_FATAL_FAILURE(choose(page->tools_menu, "Configure SQL dump for MySQL"));
    std::ifstream lines(profile);
    // The profile holds one entry a line, so the number of lines is the number of entries.
    int32_t entries = 0;
    for (std::string line; std::getline(lines, line);) ++entries;
    EXPECT_EQ(entries, 64);
}

// Runs through three choices for each password: a wrong entry, the right one, and one more that
// asks nothing. The single blank shows that only an empty password counts as none; a check that
// trims the text would let it pass unasked.
TEST_F(DatabaseInfoPageTest, ASetPasswordIsAskedForUntilItWasGivenOnceEvenAOneBlankPassword) {
    for (const char* password : {"secret", " "}) {
        SCOPED_TRACE(std::string("password \"") + password + "\"");
        // Each round gets a world of its own, because an accepted password is remembered in the
        // world.
        ASSERT_NO_FATAL_FAILURE(use_small_world(1));
        ASSERT_NO_FATAL_FAILURE(go_online(true));
        WORLD_PASSWORD& lock = world->world->password;
        ASSERT_TRUE(lock.set_password(password));
        // The state before anyone has entered the password, whatever setting it has done to the
        // flag.
        lock.password_given = 0;
        DATABASE_INFO_PAGE* page = open_info_page();
        ASSERT_NE(page, nullptr);

        ASSERT_NO_FATAL_FAILURE(choose(page->tools_menu, "Export data to CSV files"));
        ASSERT_EQ(newest_window_title(), "Enter Commish Password");
        // The wrong word gives the error box and leaves password_given at 0, so the next choice
        // has to ask again.
        type_text("nope");
        ASSERT_NO_FATAL_FAILURE(press_newest(BUTTON_POSITIVE));
        EXPECT_EQ(newest_window_title(), "Error!");
        EXPECT_EQ(newest_window_text(), "Wrong Commish Password entered!");
        EXPECT_EQ(lock.password_given, 0);
        wm_close_all_dialogs();
        frame(3);

        page = shown<DATABASE_INFO_PAGE>();
        ASSERT_NE(page, nullptr);
        // A different item from the first, so that the window after the password shows which
        // choice was carried on with.
        ASSERT_NO_FATAL_FAILURE(choose(page->tools_menu, "Configure data export to CSV files"));
        ASSERT_EQ(newest_window_title(), "Enter Commish Password");
        type_text(password);
        ASSERT_NO_FATAL_FAILURE(press_newest(BUTTON_POSITIVE));
        // After the right password the chosen item runs at once, without a second click: its
        // profile editor is now the newest window.
        EXPECT_EQ(newest_window_title(), std::string("Edit Profile '") + standard_dump_profile(SQLDB_MODE_CSV) + "'");
        EXPECT_EQ(lock.password_given, 1);
        wm_close_all_dialogs();
        frame(3);

        // Given once, it is not asked again.
        page = shown<DATABASE_INFO_PAGE>();
        ASSERT_NE(page, nullptr);
        // No question comes up this time; the written file proves that the item ran directly.
        ASSERT_NO_FATAL_FAILURE(choose(page->tools_menu, "Create SQL dump for MS Access"));
        EXPECT_TRUE(fs::exists(fs::path(gs_game_database->get_folder(LEAGUE_FOLDER_IMPORT_EXPORT)->get_path()) /
                               "database_dump" / "players.access.sql"));
        wm_close_all_dialogs();
        frame(2);
        // The global pointer leaves the world before the world is destroyed, and loaded is cleared
        // first, the same order as in the fixture's TearDown. The reference lock ends with the
        // world.
        gs_game_database = empty_game.get();
        world->loaded = 0;
        world.reset();
    }
}

// The tool plays the world's days until the regular season starts, switches off the systems that
// would disturb the figures, and writes two files of modifiers. The test starts it from the menu
// and then reads the world it leaves behind.
TEST_F(DatabaseInfoPageTest, DefaultModifiersPlayIntoTheRegularSeasonAndWriteBothFiles) {
    // Set before the page is opened, since the menu and its button are made together with the
    // page.
    app_command_line().enable_developer_tools = 1;
    day_world::DAY_WORLD season(14, 5);
    ASSERT_TRUE(season.schedule_2030_season(20));
    // A new world in its pre-season.
    season.league->league_state = 0;
    season.database->loaded = 1;
    WORLD& world = season.world();
    // A global that the tool moves on by one year; kept here and put back at the end so that other
    // tests find the old value.
    const int32_t import_year = gs_import_start_year;

    DATABASE_INFO_PAGE* page = open_info_page();
    ASSERT_NE(page, nullptr);
    EXPECT_NE(page->create_ltm_button, nullptr);
    ASSERT_NO_FATAL_FAILURE(choose(page->tools_menu, "Create default modifiers"));
    // The league was put at state 0 above, so the 3 shows that the days really were played.
    EXPECT_EQ(season.league->league_state, 3);
    EXPECT_EQ(world.current_date.month, 4) << "opening day is 1 April";
    EXPECT_EQ(world.scouting_system_enabled, 0);
    EXPECT_EQ(world.coaching_system_enabled, 0);
    EXPECT_EQ(world.injuries_enabled, 0);
    EXPECT_EQ(world.morale_system_enabled, 0);
    // The sense is turned round here: 1 in this field means development is off, where the fields
    // above are off at 0.
    EXPECT_EQ(world.player_development_disabled, 1);
    EXPECT_EQ(world.save_box_scores_from, 5);
    EXPECT_EQ(world.save_game_logs_from, 5);
    EXPECT_EQ(season.league->rules_trading, 0);
    EXPECT_EQ(season.league->rules_amateur_draft, 0);
    // The files belong to the season's own temporary folder and not to the one of the fixture.
    const std::string folder = season.aliases.temp.file("database");
    EXPECT_TRUE(fs::exists(folder + "/total_modifiers.txt"));
    EXPECT_TRUE(fs::exists(folder + "/total_modifiers_neutralized.txt"));
    EXPECT_EQ(gs_import_start_year, import_year + 1);
    gs_import_start_year = import_year;
    // A pending notice would stop the simulation, as the next test shows, so none may be carried
    // over.
    clear_pending_notice();
    // The season is a local and goes away at the end of this body, before TearDown runs, so the
    // game must point at the fixture's empty database by then.
    season.database->loaded = 0;
    gs_game_database = empty_game.get();
}

// Calls the tool directly and not through the menu, because the failure text is handed back by
// reference and can be read without a window.
TEST_F(DatabaseInfoPageTest, DefaultModifiersStopWhileANoticeIsPending) {
    day_world::DAY_WORLD season(14, 5);
    ASSERT_TRUE(season.schedule_2030_season(20));
    season.league->league_state = 0;
    // The date before the call. A difference of 0 days afterwards proves that the notice is looked
    // at before the first day is played, not after it.
    const CALENDAR_DATE start = season.world().current_date;
    ASSERT_TRUE(post_pending_notice("A human must act first.", 0, 0));
    std::string failure;
    EXPECT_FALSE(create_default_modifiers(*season.database, failure));
    EXPECT_EQ(failure, "The days could not be simulated into the regular season.");
    EXPECT_EQ(CALENDAR_DATE::get_days_difference(season.world().current_date, start), 0);
    EXPECT_EQ(season.league->league_state, 0);
    clear_pending_notice();
    gs_game_database = empty_game.get();
}

TEST_F(DatabaseInfoPageTest, DefaultModifiersInAWorldWithoutLeaguesDoNothing) {
    app_command_line().enable_developer_tools = 1;
    // The smallest database that offers the tools: loaded, with a world, but with no league in it.
    empty_game->world = new WORLD;
    empty_game->loaded = 1;
    DATABASE_INFO_PAGE* page = open_info_page();
    ASSERT_NE(page, nullptr);
    ASSERT_NO_FATAL_FAILURE(choose(page->tools_menu, "Create default modifiers"));
    EXPECT_EQ(newest_window_title(), "Attention");
    EXPECT_EQ(newest_window_text(), "This world has no league: no default modifiers were made.");
    // The tool sets this to 0 when it runs, so the 1 proves that it stopped before it touched the
    // settings.
    EXPECT_EQ(empty_game->world->scouting_system_enabled, 1);
    empty_game->loaded = 0;
}

}  // namespace

namespace {

TEST_F(DatabaseInfoPageTest, TheStorylineImportChoosesAnXmlFileAndMergesItsStorylines) {
    // The chooser's recent folders stay in the test's folder.
    const CONFIG_FILE saved_recent = recent_paths_config_file();
    FOLDER custom;
    ASSERT_TRUE(custom.set_absolute_path(temp.file("custom").c_str()));
    // From here on the remembered folders are written below the test's folder; the copy taken
    // above puts the user's own path back at the end.
    recent_paths_config_file().copy_path_from(custom);
    // The chooser looks for its storylines folder under this name, so the file is copied to where
    // it will open.
    define("$MYAPP", "custom");
    // One file is enough, and it keeps the row picked below certain: the first row is this file.
    fs::create_directories(temp.file("custom/storylines"));
    fs::copy_file(fs::path(test_support::source_folder()) / "data" / "storylines" / "league_events.xml",
                  temp.file("custom/storylines/league_events.xml"));
    ASSERT_NO_FATAL_FAILURE(use_small_world());
    world->loaded = 1;
    ASSERT_NE(world->storyline_engine, nullptr);
    // Taken before the import, since the world may hold storylines of its own. Only growth is
    // checked, so the number of storylines in the shipped file can change without touching this
    // test.
    const int32_t before = world->storyline_engine->storylines.get_count();

    DATABASE_INFO_PAGE* page = open_info_page();
    ASSERT_NE(page, nullptr);
    ASSERT_NO_FATAL_FAILURE(choose(page->tools_menu, "Import storylines from XML file"));
    auto* chooser = dynamic_cast<SELECT_FILE_DIALOG*>(wm_newest_visible_top_level());
    ASSERT_NE(chooser, nullptr);
    EXPECT_STREQ(chooser->get_title_label()->get_text(), "Select a storylines XML file to import into this database");
    EXPECT_EQ(chooser->get_folder().get_os_path(), temp.file("custom/storylines"));
    // OK stays disabled until a file is picked, so the dialog cannot hand back an empty choice.
    EXPECT_FALSE(chooser->is_positive_enabled());
    // Sends the code of the first row to the dialog, which stands for a click on it; the frames
    // after it let the button change.
    chooser->handle_code(SELECT_FILE_DIALOG::ID_ROW_FIRST);  // league_events.xml
    frame(2);
    ASSERT_TRUE(chooser->is_positive_enabled());
    click(*chooser->button_of_kind(BUTTON_POSITIVE));
    EXPECT_EQ(dynamic_cast<SELECT_FILE_DIALOG*>(wm_newest_visible_top_level()), nullptr);
    EXPECT_GT(world->storyline_engine->storylines.get_count(), before);
    char remembered[CONFIG_VALUE_SIZE] = {};
    // Checks that the folder was remembered under this key; the value itself is not compared.
    EXPECT_TRUE(recent_paths_config_file().get_value("STORYLINES_IMPORT_FOLDER_RECENT_PATH_0", remembered));

    // The chooser's "Help" opens this page's help.
    fs::create_directories(temp.file("help"));
    // The engine and the hooks are global and the fixture does not set them up, so they are made
    // here and taken away at the end of the test.
    make_help_engine(temp.file("help"), test_support::source_folder() + "/data/help/templates");
    install_help_hooks();
    ASSERT_NO_FATAL_FAILURE(choose(page->tools_menu, "Import storylines from XML file"));
    chooser = dynamic_cast<SELECT_FILE_DIALOG*>(wm_newest_visible_top_level());
    ASSERT_NE(chooser, nullptr);
    click(*chooser->button_of_kind(BUTTON_HELP));
    frame(2);
    ASSERT_TRUE(help_window_open());
    ASSERT_NE(current_browser_panel(), nullptr);
    EXPECT_EQ(current_browser_panel()->file_name, "help_database_info_page.html");
    // The help window is closed before the engine behind it is deleted; then the hooks are emptied
    // and the recent file gets its old path.
    wm_close_all_dialogs();
    frame(2);
    delete_help_engine();
    help_hooks() = HELP_HOOKS{};
    recent_paths_config_file().copy_path_from(saved_recent);
    world->loaded = 0;
}

}  // namespace

namespace {

// The roster editor's export and import and the model-league script, offered with the developer tools only.
TEST_F(DatabaseInfoPageTest, TheRosterEditorFilesAndTheModelScriptAreWrittenAndTheImportAsksFirst) {
    ASSERT_NO_FATAL_FAILURE(use_small_world(1));
    DATABASE_INFO_PAGE* page = open_info_page();
    ASSERT_NE(page, nullptr);
    // menu_item gives nullptr for a missing menu too, so this holds whether the page has no menu
    // or one without these items.
    for (const char* item : {"Export DB for roster editor", "Import DB from roster editor",
                             "Export SQL code to create model league data"})
        EXPECT_EQ(menu_item(page->tools_menu, item), nullptr) << item;

    // The open page keeps the menu it was built with, so the switch shows only after the page is
    // opened again.
    app_command_line().enable_developer_tools = 1;
    page = open_info_page();
    ASSERT_NE(page, nullptr);
    const fs::path import_export = gs_game_database->get_folder(LEAGUE_FOLDER_IMPORT_EXPORT)->get_path();
    // Clears the result box and opens a new page between two choices. It captures page by
    // reference and so renews the variable the test uses; its ASSERT leaves only the lambda, hence
    // the wrapped calls.
    const auto next = [&] {
        wm_close_all_dialogs();
        frame(3);
        page = open_info_page();
        ASSERT_NE(page, nullptr);
    };
    ASSERT_NO_FATAL_FAILURE(choose(page->tools_menu, "Export DB for roster editor"));
    EXPECT_EQ(newest_window_title(), "Done!");
    EXPECT_EQ(newest_window_text(), "Export complete. The csv files have been saved in the import_export folder of your league.");
    EXPECT_TRUE(fs::exists(import_export / "players.csv"));
    EXPECT_TRUE(fs::exists(import_export / "player_fielding_stats.txt"));
    ASSERT_NO_FATAL_FAILURE(next());

    ASSERT_NO_FATAL_FAILURE(choose(page->tools_menu, "Export SQL code to create model league data"));
    EXPECT_EQ(newest_window_title(), "Done!");
    EXPECT_EQ(newest_window_text(), "Export complete. The sql script has been saved in the import_export folder of your league.");
    EXPECT_TRUE(fs::exists(import_export / "add_model_league_data.sql"));
    ASSERT_NO_FATAL_FAILURE(next());

    // The question first; OK applies the file (player 1 deleted by his line), Cancel changes nothing.
    const auto deleted = [] {
        // One character a player in list order, "1" for deleted. Comparing two such strings shows
        // a change in any player, where a bare count would miss one player deleted and another
        // restored.
        std::string flags;
        for (int32_t i = 0; i < gs_game_database->players.get_count(); ++i)
            flags += gs_game_database->players.get_as<PLAYER>(i)->deleted != 0 ? '1' : '0';
        return flags;
    };
    {
        // Player 1's row says he is deleted (a file names each player once).
        std::string players = test_support::read_file((import_export / "players.csv").string());
        // The line break before the number ties the search to the start of a row: "\n1," finds
        // player 1 but not player 11 or a 1 further along a row.
        const size_t row = players.find("\n1,");
        ASSERT_NE(row, std::string::npos);
        // Replaces the row without its line breaks. With the break before it at 100 and the next
        // one at 150, 49 characters from 101 on are replaced, which are 101 to 149.
        players.replace(row + 1, players.find('\n', row + 1) - row - 1, "1,1,0,eol");
        ASSERT_TRUE(test_support::write_file((import_export / "players.csv").string(), players));
    }
    ASSERT_NO_FATAL_FAILURE(choose(page->tools_menu, "Import DB from roster editor"));
    EXPECT_EQ(newest_window_title(), "Question");
    EXPECT_EQ(newest_window_text(), "Are you sure? This will only work if the database was exported properly and the "
                                    "CSV files have been edited correctly.");
    {
        // The import names what it will delete and asks again.
        test_support::RECORDING_UI asked;
        // The first question is a real window and is clicked; the second goes to the recorder,
        // which answers yes. So the recorder is installed only after the first one is open, and
        // taken out before it leaves its scope.
        asked.questions_answered = {true};
        UI_SERVICES& shown = ui_services();
        install_ui_services(&asked);
        ASSERT_NO_FATAL_FAILURE(press_newest(BUTTON_POSITIVE));
        install_ui_services(&shown);
        EXPECT_EQ(asked.questions, std::vector<std::string>{"1 row deletes its player. Import?"});
    }
    EXPECT_EQ(newest_window_title(), "Done!");
    EXPECT_EQ(newest_window_text(), "Import complete.");
    // Number 1 in the file is index 0 in the list of players.
    EXPECT_EQ(gs_game_database->players.get_as<PLAYER>(0)->deleted, 1);
    ASSERT_NO_FATAL_FAILURE(next());

    std::ofstream(import_export / "players.csv", std::ios::app) << "2,1,0,eol\n";
    // Player 1 is already deleted here, so the string starts with "1" and the new line marks
    // player 2; after Cancel it must be the same, character by character.
    const std::string before = deleted();
    ASSERT_NO_FATAL_FAILURE(choose(page->tools_menu, "Import DB from roster editor"));
    EXPECT_EQ(newest_window_title(), "Question");
    ASSERT_NO_FATAL_FAILURE(press_newest(BUTTON_CANCEL));
    EXPECT_EQ(deleted(), before);
}

// The storyline engine's tools tell what they found: storylines switched off, no storyline to start, no story
// going on.
TEST_F(DatabaseInfoPageTest, TheStorylineToolsTellWhatTheyFound) {
    ASSERT_NO_FATAL_FAILURE(use_small_world(1));
    app_command_line().enable_developer_tools = 1;
    test_support::RECORDING_UI recording;
    UI_SERVICES& shown_ui = ui_services();
    // The tools' boxes go to the recorder for the whole test and are read from its list; no window
    // has to be closed between two tools.
    install_ui_services(&recording);
    // Returns the text of the last box, or "" when the page or the box is missing, which then
    // fails the comparison at the caller. The list is not emptied between calls, but the four
    // expected texts differ, so a tool that shows nothing cannot pass with the text before it.
    const auto attention_after = [&](const char* item) {
        DATABASE_INFO_PAGE* page = open_info_page();
        EXPECT_NE(page, nullptr);
        if (page == nullptr) return std::string();
        choose(page->tools_menu, item);
        frame(2);
        if (recording.boxes.empty()) return std::string();
        EXPECT_EQ(recording.boxes.back().title, "Attention");
        return recording.boxes.back().text;
    };
    // The switch belongs to the database, not to the world. It is tried with the same tool off and
    // then on, so the change of text comes from the switch alone.
    gs_game_database->storylines_enabled = 0;
    EXPECT_EQ(attention_after("Storyline engine: list ongoing"),
              "Storylines are not enabled for this database. Set storylines_enabled to 1 in settings/db.cfg");
    gs_game_database->storylines_enabled = 1;
    EXPECT_EQ(attention_after("Storyline engine: list ongoing"),
              "The list_ongoing_stories() function did not find any ongoing stories.");
    EXPECT_EQ(attention_after("Storyline engine: proceed"),
              "The proceed_all_to_end() function did not find any ongoing storylines.");
    EXPECT_EQ(attention_after("Storyline engine: start"),
              "No valid storylines found. The test_storylines() function did not start any storyline.");
    // Put back before the recorder is destroyed at the end of this body.
    install_ui_services(&shown_ui);
}

TEST_F(DatabaseInfoPageTest, TheDeveloperToolConvertsTheHistoricalFolderAndTellsWhatItWrote) {
    app_command_line().enable_developer_tools = 1;
    day_world::DAY_WORLD season(14, 5);
    season.database->loaded = 1;
    const std::string folder = season.aliases.temp.file("stats");
    fs::create_directories(folder);
    // The sample files are copied because the converter writes its result beside what it reads;
    // run in place it would leave a file in the source tree.
    for (const auto& entry : fs::directory_iterator(test_support::source_folder() + "/tests/data/historical/databank"))
        fs::copy_file(entry.path(), fs::path(folder) / entry.path().filename());
    season.database->import_settings.folder = test_support::folder_at(folder);

    DATABASE_INFO_PAGE* page = open_info_page();
    ASSERT_NE(page, nullptr);
    ASSERT_NO_FATAL_FAILURE(choose(page->tools_menu, "Create historical_database.odb"));
    EXPECT_EQ(newest_window_title(), "convert_db()");
    // Only the start is compared: the count after it depends on the sample files.
    EXPECT_EQ(newest_window_text().rfind("convert_db finished!\ncount = ", 0), 0u) << newest_window_text();
    EXPECT_TRUE(fs::exists(folder + "/historical_database.odb"));
    season.database->loaded = 0;
    gs_game_database = empty_game.get();
}

// The manual builder joins the help templates of the data folder into manual/tools/pdf above it, only with
// the developer tools, and says so when a folder of the two is missing.
TEST_F(DatabaseInfoPageTest, TheManualIsBuiltBesideItsTableOfContentsOnlyWithTheDeveloperTools) {
    // Both folders hang side by side under the temporary folder, since the builder looks for
    // manual next to the data folder and not inside it.
    fs::create_directories(temp.file("custom/help/templates"));
    fs::create_directories(temp.file("manual/tools/pdf"));
    ASSERT_TRUE(test_support::write_file(temp.file("custom/help/templates/p.tpl"), "<h1>P</h1>Body"));
    // The fields are split by tabs; the second names the template without its ending, the third is
    // the title the manual will show.
    ASSERT_TRUE(test_support::write_file(temp.file("manual/tools/pdf/toc.csv"), "1\tp\tThe Page\t-\t0\n"));
    const std::string manual = temp.file("manual/tools/pdf/manual.html");
    DATABASE_INFO_PAGE* page = open_info_page();
    ASSERT_NE(page, nullptr);
    // The code is sent to the page directly, because without developer tools no menu offers it.
    // The result is 0 in each case here, so only the file tells whether anything was built.
    EXPECT_EQ(page->handle_page(nullptr, 14, 0), 0);
    EXPECT_FALSE(fs::exists(manual));

    app_command_line().enable_developer_tools = 1;
    // Same page, not opened again: for this code the switch is read when the code arrives, unlike
    // the menu, which is fixed when the page is built.
    EXPECT_EQ(page->handle_page(nullptr, 14, 0), 0);
    const std::string text = test_support::read_file(manual);
    // The title from the table of contents takes the place of the template's own heading "P",
    // inside an anchor named after the template; the body follows without the old heading.
    EXPECT_NE(text.find("<a name=\"p\"><h1>The Page</h1></a>"), std::string::npos) << text;
    EXPECT_NE(text.find("-->\r\nBody\r\n<!--"), std::string::npos) << text;

    // The developer reaches it from the Tools menu of a loaded world.
    fs::remove(manual);
    ASSERT_NO_FATAL_FAILURE(use_small_world(1));
    world->loaded = 1;
    page = open_info_page();
    ASSERT_NE(page, nullptr);
    ASSERT_NO_FATAL_FAILURE(choose(page->tools_menu, "Create manual.html"));
    EXPECT_TRUE(fs::exists(manual));
    world->loaded = 0;
    // Back to the empty game, so that the failure below is tried without a world.
    gs_game_database = empty_game.get();
    page = open_info_page();
    ASSERT_NE(page, nullptr);

    fs::remove_all(temp.file("custom/help"));
    EXPECT_EQ(page->handle_page(nullptr, 14, 0), 0);
    frame(2);
    EXPECT_EQ(newest_window_title(), "Attention");
    EXPECT_EQ(newest_window_text(), "The manual could not be built: its table of contents or folder is missing.");
    // The failed build must not create the folder it missed.
    EXPECT_FALSE(fs::exists(temp.file("custom/help")));
}

// The two tools over the historical record and the projection files: each tells its outcome in a box.
TEST_F(DatabaseInfoPageTest, TheProjectionsImportAndTheHistoricalModelScriptTellTheirOutcome) {
    ASSERT_NO_FATAL_FAILURE(use_small_world(1));
    app_command_line().enable_developer_tools = 1;
    DATABASE_INFO_PAGE* page = open_info_page();
    ASSERT_NE(page, nullptr);
    // Closes the outcome box and renews page through the captured reference, so the next choice
    // starts on a fresh page.
    const auto reopen = [&] {
        wm_close_all_dialogs();
        frame(3);
        page = open_info_page();
        ASSERT_NE(page, nullptr);
    };
    // Without the projection files: nothing changes, and the box names the first file missing.
    const std::string stats = FOLDER("$MYCUSTDATA").get_os_path() + "/stats";
    fs::create_directories(stats);
    // Starts from a folder with none of the four files, so the first one looked for is the one
    // named in the error.
    for (const char* name : {"pitching2010.csv", "pitching2010chone.csv", "batting2010.csv", "batting2010chone.csv"})
        fs::remove(stats + "/" + name);
    ASSERT_NO_FATAL_FAILURE(choose(page->tools_menu, "Import 2010 projections"));
    EXPECT_EQ(newest_window_title(), "Error");
    EXPECT_EQ(newest_window_text().rfind("Could not import database.\nThe file pitching2010.csv cannot be read", 0), 0u)
        << newest_window_text();
    ASSERT_NO_FATAL_FAILURE(reopen());
    // A batting line naming the first player by his name gives him his projection id.
    PLAYER& player = *gs_game_database->players.get_as<PLAYER>(0);
    // Makes a row of 57 columns: last and first name at 0 and 1, then 2 to 56, with 500 in columns
    // 15 and 16, 77 in column 56 and 0 in the others.
    std::string line = std::string(player.get_last_name().c_str()) + "," + player.get_first_name().c_str();
    for (int32_t column = 2; column <= 56; ++column)
        line += column == 15 || column == 16 ? ",500" : column == 56 ? ",77" : ",0";
    // All four files must be there or the import stops as above, so the other three get a single
    // line that names no player.
    for (const char* name : {"pitching2010.csv", "pitching2010chone.csv", "batting2010chone.csv"})
        ASSERT_TRUE(test_support::write_file(stats + "/" + name, "/ none\n"));
    ASSERT_TRUE(test_support::write_file(stats + "/batting2010.csv", line + "\n"));
    ASSERT_NO_FATAL_FAILURE(choose(page->tools_menu, "Import 2010 projections"));
    EXPECT_EQ(newest_window_title(), "Done!");
    EXPECT_EQ(newest_window_text(), "Import complete.");
    // The 77 of column 56 has reached the player who was matched by name.
    EXPECT_EQ(player.projection_id, 77);
    ASSERT_NO_FATAL_FAILURE(reopen());

    // The model of every season the record holds; the others named.
    gs_game_database->import_settings.folder =
        test_support::folder_at(test_support::source_folder() + "/tests/data/historical/databank");
    ASSERT_NO_FATAL_FAILURE(choose(page->tools_menu, "Export SQL code to create model of all historical league data"));
    EXPECT_EQ(newest_window_title(), "Done!");
    // The gaps in this list are the seasons the sample data holds: 1899, 1901, 1927, 1969, 1993
    // and 1994. A run of missing years is joined by a dash and a lone one, 1900, stands by itself,
    // so adding a season to the sample data changes this text.
    EXPECT_EQ(newest_window_text(),
              "Export complete. The sql script has been saved in the import_export folder of your league.\n\nThe "
              "historical database holds no league of 1871-1898, 1900, 1902-1926, 1928-1968, 1970-1992, 1995-2008: "
              "those seasons have no model.");
    EXPECT_TRUE(fs::exists(fs::path(gs_game_database->get_folder(LEAGUE_FOLDER_IMPORT_EXPORT)->get_path()) /
                           "add_model_league_data.sql"));
}

}  // namespace
