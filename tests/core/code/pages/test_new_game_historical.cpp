// The new game page's historical major league: "Add Historical Major League" opens the folder chooser on the
// historical data folder, its "Confirm" the import options on the chosen folder, and "Import League" adds the
// league of the season and moves the world into it.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "browser/help_engine.h"
#include "browser/help_ids.h"
#include "dialogs/select_file_dialog.h"
#include "model/league/league_records.h"
#include "model/world/scheduled_game.h"
#include "new_game_page_fixture.h"
#include "pages/new_game/import_historical_dialog.h"
#include "zirk/input_keys.h"

namespace {

using new_game_test::NEW_GAME_PAGE_TEST;
namespace fs = std::filesystem;

// Drives the historical import from the page's button to the finished league, through the same
// dialogs a user meets. The state shared by all steps is setup().import_settings: data_folder sets
// its folder, the chooser opens on that folder and its confirm may change it, and the options
// dialog writes the year and the switches into it. A test must therefore call data_folder before
// open_chooser or open_options, and import last. Results are read from the setup's world, its
// teams and the page's selected league.
class NewGameHistoricalTest : public NEW_GAME_PAGE_TEST {
protected:
    // The historical data folder: a copy of a fixture folder, or an empty folder.
    std::string data_folder(const char* fixture) {
        // A null fixture leaves the folder empty for the test to fill. With a fixture, copy_file
        // throws if a file of that name is already there, so the folder must not hold those files
        // yet.
        const std::string folder = temp_.file("stats");
        fs::create_directories(folder);
        if (fixture != nullptr) {
            for (const auto& entry :
                 fs::directory_iterator(test_support::source_folder() + "/tests/data/historical/" + fixture))
                fs::copy_file(entry.path(), fs::path(folder) / entry.path().filename());
        }
        // This has to be set before the button is clicked, because open_chooser compares the
        // chooser's folder with it.
        setup().import_settings.folder = test_support::folder_at(folder);
        return folder;
    }
    // The folder chooser "Add Historical Major League" opens, on the historical data folder.
    SELECT_FILE_DIALOG* open_chooser() {
        WM_BUTTON* add = button(*page()->setup_panel, "Add Historical Major League");
        // EXPECT with an early return stands in for ASSERT here, since the ASSERT macros cannot be
        // used in a function that returns a value.
        EXPECT_NE(add, nullptr);
        if (add == nullptr) return nullptr;
        click(*add);
        // The cast gives null both when no window is open and when another kind of window is on
        // top, so one check covers both.
        auto* chooser = dynamic_cast<SELECT_FILE_DIALOG*>(wm_newest_visible_top_level());
        EXPECT_NE(chooser, nullptr);
        if (chooser == nullptr) return nullptr;
        EXPECT_STREQ(chooser->get_title_label()->get_text(),
                     "Select Master.csv or historical_database.odb file from database folder...");
        EXPECT_EQ(chooser->get_folder().get_os_path(), setup().import_settings.folder.get_os_path());
        return chooser;
    }
    // A click on the row of that name in the chooser (twice: a double click, which enters a folder).
    void click_entry(SELECT_FILE_DIALOG& chooser, const std::string& name, int32_t clicks = 1) {
        // A row's command code is ID_ROW_FIRST plus its index in entries, so the entry at index 3
        // answers to ID_ROW_FIRST + 3. The codes go straight to handle_code without the mouse. The
        // function returns after the first match and does not read entries again, as a double
        // click can change the list.
        for (size_t i = 0; i < chooser.entries.size(); ++i) {
            if (chooser.entries[i].name != name) continue;
            for (int32_t k = 0; k < clicks; ++k) chooser.handle_code(SELECT_FILE_DIALOG::ID_ROW_FIRST + static_cast<int32_t>(i));
            frame(2);
            return;
        }
        // This records a failure but does not stop the test; the caller goes on with nothing
        // picked.
        ADD_FAILURE() << "no row " << name;
    }
    // The chooser, then its "Confirm" on the file the user picks in the folder shown.
    IMPORT_HISTORICAL_DIALOG* open_options(const char* picked = "Master.csv") {
        SELECT_FILE_DIALOG* chooser = open_chooser();
        if (chooser == nullptr) return nullptr;
        click_entry(*chooser, picked);
        // The confirm button depends on the pick, so this fails with the file's name when the
        // chooser does not accept it. The result below is null if the options dialog did not open,
        // which callers must check.
        EXPECT_TRUE(chooser->is_positive_enabled()) << picked;
        click(*chooser->button_of_kind(BUTTON_POSITIVE));
        return dynamic_cast<IMPORT_HISTORICAL_DIALOG*>(wm_newest_visible_top_level());
    }
    // A failing ASSERT in here leaves only this helper, not the test. Do not read the dialog after
    // the call, because accepting it may close it.
    void import(IMPORT_HISTORICAL_DIALOG& dialog) {
        WM_BUTTON* accept = dialog.button_of_kind(BUTTON_POSITIVE);
        ASSERT_NE(accept, nullptr);
        EXPECT_STREQ(accept->get_text(), "Import League");
        click(*accept);
        frame(2);
    }
    // Returns the captions of all buttons that sit in grid cells anywhere under the setup panel,
    // not of leagues alone. Callers should therefore search the list for a name instead of
    // comparing the whole of it.
    std::vector<std::string> league_buttons() {
        std::vector<std::string> captions;
        // The lambda calls itself through this std::function, which it captures by reference; a
        // plain auto lambda could not name itself.
        std::function<void(const WM_SCREEN_OBJECT&)> collect = [&](const WM_SCREEN_OBJECT& parent) {
            for (const WM_SCREEN_OBJECT* child : parent.get_children()) {
                if (const auto* grid = dynamic_cast<const WM_GRID*>(child)) {
                    for (const WM_GRID_ROW* row : grid->rows)
                        for (const WM_SCREEN_OBJECT* cell : row->cells)
                            if (const auto* b = dynamic_cast<const WM_BUTTON*>(cell)) captions.emplace_back(b->get_text());
                }
                collect(*child);
            }
        };
        collect(*page()->setup_panel);
        return captions;
    }
};

TEST_F(NewGameHistoricalTest, ImportLeagueAddsTheSeasonsLeagueAndItsClubs) {
    const std::string folder = data_folder("databank");
    IMPORT_HISTORICAL_DIALOG* dialog = open_options();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(newest_title(), "Historical League Import Options");
    EXPECT_TRUE(has_row(dialog->grid, std::string("Historical data folder: ") + setup().import_settings.folder.get_path()));
    ASSERT_NE(dialog->year_field, nullptr);
    // A year that is too early is raised to the first one the field takes: 1850 reads back as
    // 1871.
    type_into(*dialog->year_field, "1850");
    EXPECT_STREQ(dialog->year_field->get_text(), "1871");
    type_into(*dialog->year_field, "1927");
    // The typed year is in the settings before the import starts, and the import works from there.
    EXPECT_EQ(setup().import_settings.start_year, 1927);
    import(*dialog);

    // The page is asked for anew after the import, and its selected league must be the one just
    // made.
    LEAGUE* made = league(page()->league_id);
    ASSERT_NE(made, nullptr);
    EXPECT_STREQ(made->name.c_str(), "Major League 1927");
    EXPECT_EQ(setup().world->world_start_year, 1927);
    EXPECT_EQ(setup().world->current_date.year, 1927);
    int32_t clubs = 0;
    for (int32_t i = 0; i < setup().teams.get_count(); ++i)
        if (setup().teams.get_as<TEAM>(i)->league_id == made->league_id) ++clubs;
    // The 1927 season of the fixture has 16 clubs, counted by the league id that each team
    // carries.
    EXPECT_EQ(clubs, 16);
    const std::vector<std::string> captions = league_buttons();
    EXPECT_NE(std::find(captions.begin(), captions.end(), "Major League 1927"), captions.end());
}

// The folder the user goes to in the chooser is the one the options show and the import reads.
TEST_F(NewGameHistoricalTest, TheChosenFolderBecomesTheHistoricalDataFolder) {
    // The tables go into a subfolder only, so the import can succeed only if the chooser's move
    // into that subfolder reaches the settings.
    const std::string folder = data_folder(nullptr);
    fs::create_directories(folder + "/record");
    for (const auto& entry : fs::directory_iterator(test_support::source_folder() + "/tests/data/historical/databank"))
        fs::copy_file(entry.path(), fs::path(folder) / "record" / entry.path().filename());
    SELECT_FILE_DIALOG* chooser = open_chooser();
    ASSERT_NE(chooser, nullptr);
    EXPECT_FALSE(chooser->is_positive_enabled());  // nothing to pick in the empty folder
    click_entry(*chooser, "record", 2);
    // Comparing as fs::path goes element by element, so a doubled separator in either string makes
    // no difference.
    EXPECT_EQ(fs::path(chooser->get_folder().get_os_path()), fs::path(folder) / "record");
    click_entry(*chooser, "Master.csv");
    click(*chooser->button_of_kind(BUTTON_POSITIVE));
    auto* dialog = dynamic_cast<IMPORT_HISTORICAL_DIALOG*>(wm_newest_visible_top_level());
    ASSERT_NE(dialog, nullptr);
    // The setting now names the subfolder, no longer the folder on which the chooser opened.
    EXPECT_EQ(fs::path(setup().import_settings.folder.get_os_path()), fs::path(folder) / "record");
    EXPECT_TRUE(has_row(dialog->grid, std::string("Historical data folder: ") + setup().import_settings.folder.get_path()));
    type_into(*dialog->year_field, "1927");
    import(*dialog);
    ASSERT_NE(league(page()->league_id), nullptr);
    EXPECT_STREQ(league(page()->league_id)->name.c_str(), "Major League 1927");
}

TEST_F(NewGameHistoricalTest, AFolderWithoutTheClubsTableFailsAndLeavesTheWorldsYear) {
    // The folder holds the players' table alone.
    ASSERT_TRUE(test_support::write_file(data_folder(nullptr) + "/Master.csv", "playerID\n"));
    // The year and the league count are noted before the import, to show that a failing one
    // changes neither.
    WORLD& world = *setup().world;
    const int32_t year = world.world_start_year;
    const int32_t leagues = world.leagues.get_count();
    IMPORT_HISTORICAL_DIALOG* dialog = open_options();
    ASSERT_NE(dialog, nullptr);
    type_into(*dialog->year_field, "1927");
    import(*dialog);
    // The box names the folder and the tables it lacks.
    EXPECT_EQ(newest_title(), "Error!");
    const std::string read_folder = setup().import_settings.folder.get_os_path();
    // rfind with position 0 matches only at the very start, so this is a test for a prefix; the
    // list of tables that follows is left open.
    EXPECT_EQ(newest_message().rfind("The historical data folder " + read_folder + " lacks the tables ", 0), 0u)
        << newest_message();
    EXPECT_NE(newest_message().find("Teams.csv"), std::string::npos);
    EXPECT_EQ(world.world_start_year, year);
    EXPECT_EQ(world.current_date.year, year);
    EXPECT_EQ(world.leagues.get_count(), leagues);
}

TEST_F(NewGameHistoricalTest, TheSeasonsStatisticsKeptStartTheWorldInTheNextYear) {
    const std::string folder = data_folder(nullptr);
    std::string teams;
    // Writes two rows without a header line, one club for AL and one for NL, so both leagues of
    // the season have a club.
    for (const char* club : {"NYA", "BOS"}) {
        std::vector<std::string> fields(48);
        // Field 0 is the season, field 1 the league, fields 2 and 3 the club's code and field 40
        // its name. The others stay empty, but their commas are still written: 48 fields give 47
        // commas.
        fields[0] = "1950";
        fields[1] = std::string(club) == "NYA" ? "AL" : "NL";
        fields[2] = fields[3] = club;
        fields[40] = std::string(club) == "NYA" ? "New York Yankees" : "Boston Braves";
        for (size_t i = 0; i < fields.size(); ++i) teams += (i > 0 ? "," : "") + fields[i];
        teams += "\n";
    }
    ASSERT_TRUE(test_support::write_file(folder + "/Teams.csv", teams));
    setup().import_settings.options[4] = 0;  // clubs only: the folder holds no player tables
    WORLD& world = *setup().world;
    // The year arithmetic at the end of the test rests on this starting year.
    ASSERT_EQ(world.world_start_year, 2010);
    world.add_league_event(CALENDAR_DATE(), 0, 0, nullptr);
    // A new event goes to the end of the list. The pointer is used again after the import, so the
    // event has to be moved in place, not replaced.
    auto* event = world.league_events.get_as<LEAGUE_EVENT>(world.league_events.get_count() - 1);
    // The arguments are month, year and day: 2 October 2010.
    event->start_date.set_date(10, 2010, 2);
    event->name.assign("2010 Playoffs");

    IMPORT_HISTORICAL_DIALOG* dialog = open_options("Teams.csv");
    ASSERT_NE(dialog, nullptr);
    type_into(*dialog->year_field, "1950");
    // The box is found by its command code, not by its caption, so a changed label does not break
    // the search.
    WM_CHECK_BOX* keep = nullptr;
    for (const WM_GRID_ROW* row : dialog->grid->rows)
        for (WM_SCREEN_OBJECT* cell : row->cells)
            if (auto* box = dynamic_cast<WM_CHECK_BOX*>(cell); box != nullptr && box->value == IMPORT_HISTORICAL_DIALOG::CODE_KEEP_SEASON)
                keep = box;
    ASSERT_NE(keep, nullptr);
    set_box(*keep, true);
    EXPECT_EQ(setup().import_settings.options[1], 1);
    import(*dialog);

    ASSERT_NE(league(page()->league_id), nullptr);
    // Keeping the statistics of 1950 means that season is over, so the world starts in 1951.
    EXPECT_EQ(world.world_start_year, 1951);
    // The event moves by as many years as the world does: from 2010 to 1951 is 59 years back. The
    // year that opens its name follows.
    EXPECT_EQ(event->start_date.year, 2010 - 59);
    EXPECT_STREQ(event->name.c_str(), "1951 Playoffs");
}

// F1 over the import options shows the help of the screen they stand over, the new game page, and the
// dialog stays.
TEST_F(NewGameHistoricalTest, F1OverTheImportOptionsShowsTheHelpOfTheNewGamePage) {
    data_folder("databank");
    const std::string help = temp_.file("help");
    fs::create_directories(help);
    // The engine writes its pages into the temporary folder, which lets the checks below look for
    // files by name.
    make_help_engine(help, test_support::source_folder() + "/data/help/templates");
    install_help_hooks();
    IMPORT_HISTORICAL_DIALOG* dialog = open_options();
    ASSERT_NE(dialog, nullptr);
    harness.window().tap_key(VK_F1);
    frame(2);
    EXPECT_TRUE(help_window_open());
    // Builds the file name expected for a page and tab; when convert_help_name leaves the name
    // empty, the number is used, as in help_1026.html.
    const auto page_file = [](int32_t id, int32_t tab) {
        std::string name;
        convert_help_name(name, id, tab);
        return "help_" + (name.empty() ? std::to_string(id) : name) + ".html";
    };
    EXPECT_TRUE(fs::exists(fs::path(help) / page_file(page()->page_id, page()->help_tab())));
    EXPECT_FALSE(fs::exists(fs::path(help) / page_file(1026, 0)));
    EXPECT_NE(dynamic_cast<IMPORT_HISTORICAL_DIALOG*>(dialog), nullptr);
    // The windows are closed and a frame is run before the engine goes, so no help window is left
    // open without it.
    wm_close_all_dialogs();
    frame(2);
    delete_help_engine();
}

}  // namespace
