// Tests of the league creation wizard over the new game page's setup database: its frame (titles, buttons,
// "Cancel" with the removal of the league being made), each step driven through the toolkit's input, and a
// new world made from the wizard's default fictional road.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "dialogs/select_file_dialog.h"
#include "pages/new_game/import_historical_dialog.h"
#include "browser/help_engine.h"
#include "creation/fictional_league.h"
#include "creation/historical/historical_importer.h"
#include "framework/hyper_text.h"
#include "framework/placeholder_page.h"
#include "model/league/division.h"
#include "model/league/league_playoffs.h"
#include "model/league/sub_league.h"
#include "model/player/player.h"
#include "model/team/team.h"
#include "model/league/league_records.h"
#include "model/world/scheduled_game.h"
#include "new_game_page_fixture.h"
#include "dialogs/template_dialog.h"
#include "pages/new_game/league_wizard.h"
#include "wm_date_selector.h"

namespace {

using new_game_test::NEW_GAME_PAGE_TEST;
namespace fs = std::filesystem;

// Fixture for the wizard tests that also need a second world: it drives the open wizard through
// clicks, list choices and typing, and owns the database that running_world() makes. Most helpers
// look the wizard up anew on each call, so they follow whichever wizard is open at that moment and
// need one to be open.
class LeagueWizardTest : public NEW_GAME_PAGE_TEST {
protected:
    // The order matters: dialogs close first and get two frames to finish, because a wizard may
    // still be open over running_. The second world's names are released while it exists, then the
    // world goes, and the base fixture tears down its own part last.
    void TearDown() override {
        wm_close_all_dialogs();
        frame(2);
        if (running_ != nullptr) {
            free_names(*running_);
            delete running_;
            running_ = nullptr;
        }
        NEW_GAME_PAGE_TEST::TearDown();
    }

    static WIZARD_DIALOG* wizard() { return open_league_wizard_dialog(); }
    // Opens a wizard over the given database and hands back a reference to the dialog itself. The
    // reference is good until that wizard closes; tests that close it open another and use the new
    // reference.
    WIZARD_DIALOG& open(DATABASE& database, bool historical = false) {
        open_league_wizard(database, historical);
        frame(2);
        return *wizard();
    }
    // A second world standing for the running game: the wizard adds to it what it adds to a game.
    DATABASE& running_world() {
        // The setup database global is emptied while the second world is made and put back
        // afterwards, so the page's own database is the current one again when this returns. Call
        // it once per test: the pointer is overwritten, and TearDown frees a single world.
        DATABASE* setup_database = gs_setup_database;
        gs_setup_database = nullptr;
        running_ = create_new_game_database();
        gs_setup_database = setup_database;
        return *running_;
    }
    // An empty string stands for no wizard or no title label, so a comparison with a title then
    // fails with a readable message instead of a null dereference.
    static std::string title() {
        return wizard() != nullptr && wizard()->get_title_label() != nullptr ? wizard()->get_title_label()->get_text() : "";
    }
    // The two frames after the click let the wizard handle it and build the next page before a
    // test looks for controls on it.
    void next() { click(*wizard()->next_button); frame(2); }
    void previous() { click(*wizard()->previous_button); frame(2); }
    // Scrolls the grid to the widget's row, then clicks it.
    void press(WM_SCREEN_OBJECT& widget) {
        // A widget counts as in a row when it is the cell itself or the child of a cell. The
        // second case is needed for check boxes, whose clickable tick_button sits inside the box
        // that fills the cell. A widget found in no row is clicked where it is, without scrolling.
        WM_GRID* grid = wizard()->content_grid;
        for (int32_t row = 0; grid != nullptr && row < grid->get_row_count(); ++row)
            for (WM_SCREEN_OBJECT* cell : grid->get_row(row)->cells)
                if (cell == &widget || (cell != nullptr && widget.get_parent() == cell)) {
                    grid->scroll_to_row(row);
                    frame(1);
                }
        click(widget);
        frame(2);
    }
    // Sets the box to a state instead of toggling it: the box is pressed when its state differs,
    // so asking for the state it already has sends no click and runs no handler. A missing control
    // ends this helper with a failure, but the calling test carries on.
    void tick(int32_t code, bool checked) {
        auto* box = control<WM_CHECK_BOX>(wizard()->content_grid, code);
        ASSERT_NE(box, nullptr) << code;
        if (box->is_checked() != checked) press(*box->tick_button);
    }
    // The value is the item's own value, not its position: picking 1927 from a list that begins
    // with 1921 passes 1927. The frames afterwards let the page rebuild, so controls fetched
    // before the pick should be fetched again.
    void pick(int32_t code, int32_t value) {
        auto* list = control<WM_LIST_BOX>(wizard()->content_grid, code);
        ASSERT_NE(list, nullptr) << code;
        choose(*list, value);
        frame(2);
    }
    // Types into a text field the way a user would, so the tests can check what the page stored in
    // the league, world or options. The field is itself a grid cell, so its row is found without
    // the parent check that press() needs.
    void enter(int32_t code, const std::string& text) {
        auto* field = control<WM_TEXT_EDIT>(wizard()->content_grid, code);
        ASSERT_NE(field, nullptr) << code;
        WM_GRID* grid = wizard()->content_grid;
        for (int32_t row = 0; row < grid->get_row_count(); ++row)
            for (WM_SCREEN_OBJECT* cell : grid->get_row(row)->cells)
                if (cell == field) grid->scroll_to_row(row);
        frame(1);
        type_into(*field, text, true);
        frame(2);
    }
    // Despite the name it searches whatever page is shown for a button with exactly this caption;
    // the historical step's "Show Summary" is found the same way. A missing caption is recorded as
    // a failure that names it.
    static WM_BUTTON* welcome_button(const char* caption) {
        WM_GRID* grid = wizard() != nullptr ? wizard()->content_grid : nullptr;
        for (int32_t row = 0; grid != nullptr && row < grid->get_row_count(); ++row)
            for (WM_SCREEN_OBJECT* cell : grid->get_row(row)->cells)
                if (auto* found = dynamic_cast<WM_BUTTON*>(cell); found != nullptr && std::string(found->get_text()) == caption)
                    return found;
        ADD_FAILURE() << "no button " << caption;
        return nullptr;
    }
    // Starts the fictional road: the league of structure 9 exists from here on.
    LEAGUE& start_fictional() {
        // Looks the league up in setup(), so this serves a wizard opened over the setup database.
        // Tests over the running world click the button themselves and read league_id.
        click(*welcome_button("Create Fictional League"));
        frame(2);
        LEAGUE* made = setup().get_league(wizard()->league_id);
        // A non-fatal check is used because gtest's ASSERT macros need a function that returns
        // void, and this one returns a reference.
        EXPECT_NE(made, nullptr);
        return *made;
    }
    // Flattens the structure to one number per division, sub-league by sub-league. Two sub-leagues
    // with divisions of 4, 5, 5 and 5, 6, 5 teams give {4, 5, 5, 5, 6, 5}, so one comparison
    // checks the division counts and their sizes, though not where one sub-league ends.
    static std::vector<int32_t> team_counts(const LEAGUE& league) {
        std::vector<int32_t> counts;
        for (int32_t s = 0; s < league.sub_leagues.get_count(); ++s)
            for (int32_t d = 0; d < league.get_sub_league(s)->divisions.get_count(); ++d)
                counts.push_back(league.get_sub_league(s)->get_division(d)->get_team_count());
        return counts;
    }
    // The active teams of the league, by id.
    static std::vector<TEAM*> teams_in(DATABASE& database, int32_t league_id) {
        // The order is that of the database, so front() and back() name the same club as long as
        // the teams do not change. In a finished league the all-star teams also carry its id, and
        // tests that count clubs skip them by id.
        std::vector<TEAM*> teams;
        for (int32_t i = 0; i < database.teams.get_count(); ++i) {
            auto* team = database.teams.get_as<TEAM>(i);
            if (team != nullptr && team->league_id == league_id && team->inactive == 0) teams.push_back(team);
        }
        return teams;
    }
    // Leagues flagged deleted are included. The cancel test depends on this: in a running world
    // the affiliates stay in the list and their flag is what it checks.
    static std::vector<const LEAGUE*> affiliates(DATABASE& database, int32_t parent) {
        std::vector<const LEAGUE*> found;
        for (int32_t i = 0; i < database.world->leagues.get_count(); ++i) {
            const auto* league = database.world->leagues.get_as<LEAGUE>(i);
            if (league != nullptr && league->parent_league_id == parent) found.push_back(league);
        }
        return found;
    }

    // Owned by the fixture and null until running_world() is called; TearDown uses the null to
    // know there is nothing to free.
    DATABASE* running_ = nullptr;
};

// --- The frame --------------------------------------------------------------------------------------------

TEST_F(LeagueWizardTest, TitlesButtonsAndCaptionsFollowTheRoadAndTheDatabase) {
    // One page of the wizard and what its frame should show. Judging by the titles, path 0 is the
    // welcome page, 1 the fictional road, 2 the standard, 3 the historical and 4 the page after a
    // template.
    struct CASE {
        bool new_game;
        int32_t path;
        int32_t step;
        const char* title;
        bool previous_shown;
        const char* next_caption;  // "" hidden
        bool advanced;
    };
    // The table holds three rules. "Previous" is missing on a road's first step and on the step
    // after the league or its minor leagues were built (fictional 4, standard 2, historical 4).
    // The last step's button reads differently for a new game and a running world. Advanced mode
    // is off for each running-world row and on the historical road's first step.
    const CASE cases[] = {
        {true, 0, 0, "League Creation Wizard", false, "", true},
        {true, 1, 1, "Fictional League Creation Wizard - Step 1 out of 7", false, "Next Step", true},
        {true, 1, 2, "Fictional League Creation Wizard - Step 2 out of 7", true, "Next Step", true},
        {true, 1, 4, "Fictional League Creation Wizard - Step 4 out of 7", false, "Next Step", true},
        {true, 1, 7, "Fictional League Creation Wizard - Step 7 out of 7", true, "START GAME", true},
        {false, 1, 7, "Fictional League Creation Wizard - Step 7 out of 7", true, "ADD LEAGUE", false},
        {true, 2, 1, "Standard League Creation Wizard - Step 1 out of 5", false, "", true},
        {true, 2, 2, "Standard League Creation Wizard - Step 2 out of 5", false, "Next Step", true},
        {true, 2, 3, "Standard League Creation Wizard - Step 3 out of 5", true, "Next Step", true},
        {true, 2, 5, "Standard League Creation Wizard - Step 5 out of 5", true, "START GAME", true},
        {false, 2, 5, "Standard League Creation Wizard - Step 5 out of 5", true, "ADD LEAGUE", false},
        {true, 3, 1, "Historical League Creation Wizard - Step 1 out of 6", false, "Next Step", false},
        {true, 3, 4, "Historical League Creation Wizard - Step 4 out of 6", false, "Next Step", true},
        {false, 3, 6, "Historical League Creation Wizard - Step 6 out of 6", true, "ADD LEAGUE", false},
        {true, 4, 1, "League Creation Wizard - Step 2 out of 2", false, "START GAME", true},
        {false, 4, 1, "League Creation Wizard - Step 2 out of 2", false, "Finish", false},
    };
    DATABASE& running = running_world();
    for (const CASE& c : cases) {
        WIZARD_DIALOG& w = open(c.new_game ? setup() : running);
        // The page is reached by setting path and step by hand, so no league is created and each
        // row tests the frame alone. Nothing is redrawn until setup() runs, so it has to come
        // after both assignments.
        w.path = c.path;
        w.step = c.step;
        w.setup();
        frame(1);
        const std::string where = std::string(c.title) + (c.new_game ? " (new game)" : " (running)");
        EXPECT_EQ(title(), c.title) << where;
        EXPECT_EQ(w.previous_button->visible != 0, c.previous_shown) << where;
        // An empty caption in the table means that the button must be hidden; its text is then not
        // compared.
        EXPECT_EQ(w.next_button->visible != 0, *c.next_caption != '\0') << where;
        if (*c.next_caption != '\0') {
            EXPECT_STREQ(w.next_button->get_text(), c.next_caption) << where;
        }
        EXPECT_EQ(w.advanced_mode_button->enabled != 0, c.advanced) << where;
        // "Cancel" is disabled only on the template's last page.
        EXPECT_EQ(w.cancel_button->enabled != 0, c.path != 4) << where;
        // Each row gets a fresh wizard, so the path and step forced on one page cannot carry over
        // to the next. The reference w is dead after this line.
        wm_close_all_dialogs();
        frame(2);
    }
}

TEST_F(LeagueWizardTest, CancelAsksOnlyAfterTheWelcomePageAndYesRemovesTheLeagueWithItsAffiliates) {
    // The welcome page closes at once.
    open(setup());
    click(*wizard()->cancel_button);
    frame(2);
    EXPECT_EQ(wizard(), nullptr);

    // Three rounds run: a new game answering no, a new game answering yes, and a running world
    // answering yes. The two yes rounds differ in the outcome, since one world erases the league
    // and the other flags it.
    struct CASE {
        bool new_game;
        bool answer_yes;
    };
    for (const CASE c : {CASE{true, false}, CASE{true, true}, CASE{false, true}}) {
        // The second world is made on first need and reused after that, because running_world()
        // may run once per test.
        DATABASE& database = c.new_game ? setup() : (running_ != nullptr ? *running_ : running_world());
        // Taken anew in each round and before the wizard opens, so a league left behind by the
        // round that answers no is part of the baseline and does not upset the comparison.
        const int32_t leagues_before = database.world->leagues.get_count();
        open(database);
        click(*welcome_button("Create Fictional League"));
        frame(2);
        // Kept in a local because the wizard is gone by the time the league is looked up after a
        // yes.
        const int32_t id = wizard()->league_id;
        ASSERT_GT(id, 0);
        next();  // names
        next();  // minor leagues
        next();  // all five levels made
        // Levels 2 to 6 start ticked on the fictional road, so three steps without touching a box
        // produce five affiliates. The cancel below must then remove six leagues, not one.
        ASSERT_EQ(affiliates(database, id).size(), 5u);
        // A player of the league being made (as a historical import brings them): he goes with it, never into
        // the free agents of the world.
        PLAYER* made_player = nullptr;
        if (!c.new_game) {
            made_player = new PLAYER();
            made_player->id = 900001;
            database.players.add(made_player);
            const std::vector<TEAM*> clubs = teams_in(database, id);
            ASSERT_FALSE(clubs.empty());
            // League, team and a cleared free agent flag together make him a signed player of the
            // new league's first club, which is the state the deletion has to deal with.
            made_player->league_id = id;
            made_player->team_id = clubs.front()->team_id;
            made_player->free_agent = 0;
        }
        click(*wizard()->cancel_button);
        frame(2);
        EXPECT_EQ(newest_message(), "Are you sure? This will delete the league you are currently creating.");
        // The question lies over the wizard as the newest top-level dialog. The cast fails when
        // something else is on top, so the test cannot press a button of the wrong dialog.
        auto* question = dynamic_cast<MESSAGE_BOX*>(wm_newest_visible_top_level());
        ASSERT_NE(question, nullptr);
        click(*question->button_of_kind(c.answer_yes ? BUTTON_POSITIVE : BUTTON_CANCEL));
        frame(3);
        if (!c.answer_yes) {
            // Answering no must leave everything as it was: the wizard is still open and the
            // league is still in the database.
            ASSERT_NE(wizard(), nullptr);
            EXPECT_NE(database.get_league(id), nullptr);
            wm_close_all_dialogs();
            frame(2);
            continue;
        }
        EXPECT_EQ(wizard(), nullptr);
        if (c.new_game) {
            // Gone from the setup database: the league, its five affiliates, and only those.
            EXPECT_EQ(database.get_league(id), nullptr);
            EXPECT_TRUE(affiliates(database, id).empty());
            EXPECT_EQ(database.world->leagues.get_count(), leagues_before);
        } else {
            // A running world keeps them, flagged deleted.
            ASSERT_NE(database.get_league(id), nullptr);
            // get_league() still finds a league that is flagged deleted, so the flag has to be
            // read; a null check as in the new game round would not show the removal.
            EXPECT_NE(database.get_league(id)->deleted, 0);
            for (const LEAGUE* minor : affiliates(database, id)) EXPECT_NE(minor->deleted, 0) << minor->league_id;
            EXPECT_EQ(made_player->deleted, 1);
        }
    }
}

TEST_F(LeagueWizardTest, TheHistoricalFlagOpensItsFirstStepAndAFailedImportLeavesNoLeague) {
    // The count before any import, compared at the very end to show that neither failed attempt
    // left a league behind.
    const int32_t leagues = setup().world->leagues.get_count();
    WIZARD_DIALOG& w = open(setup(), true);
    EXPECT_EQ(title(), "Historical League Creation Wizard - Step 1 out of 6");
    EXPECT_FALSE(w.advanced_mode_button->enabled != 0);
    // The historical data folder does not exist, then holds part of the record: the box names the folder and
    // every table it lacks, its Help opens the help page of the problem, the wizard stays on step 1 and the
    // world is unchanged.
    const std::string folder = temp_.file("partial_stats");
    // The folder has to exist while the settings are pointed at it and is then removed, so the
    // settings end up naming a folder that is no longer there.
    fs::create_directories(folder);
    setup().import_settings.folder = test_support::folder_at(folder);
    fs::remove(folder);
    next();
    // rfind with position 0 succeeds when the message begins with this text, so the message may go
    // on with further advice without breaking the test.
    EXPECT_EQ(newest_message().rfind("The historical data folder " + folder + " does not exist.", 0), 0u)
        << newest_message();
    // Its "OK" closes the wizard, which is opened again on the folder with part of the record.
    wm_close_all_dialogs();
    frame(2);
    fs::create_directories(folder);
    // Three tables are supplied, and the message must list the other six by name in the order
    // expected below.
    for (const char* table : {"Master.csv", "Pitching.csv", "Teams.csv"})
        fs::copy_file(test_support::source_folder() + "/tests/data/historical/databank/" + table, fs::path(folder) / table);
    WIZARD_DIALOG& again = open(setup(), true);
    next();
    EXPECT_EQ(newest_message().rfind("The historical data folder " + folder +
                                         " lacks the tables HallOfFame.csv, AllstarFull.csv, AwardsPlayers.csv, "
                                         "Batting.csv, FieldingOF.csv and Fielding.csv.",
                                     0),
              0u)
        << newest_message();
    auto* box = dynamic_cast<MESSAGE_BOX*>(wm_newest_visible_top_level());
    ASSERT_NE(box, nullptr);
    fs::create_directories(temp_.file("help"));
    // The help engine has to exist before the box's Help button is clicked, since that click opens
    // a help window. It is given a scratch folder and the templates from the source tree, and is
    // deleted again once the window has been seen.
    make_help_engine(temp_.file("help"), test_support::source_folder() + "/data/help/templates");
    click(*box->button_of_kind(BUTTON_HELP));
    frame(2);
    EXPECT_TRUE(help_window_open());
    delete_help_engine();
    // A refused import must not advance the wizard, so the user can correct the folder and try
    // again from the same page.
    EXPECT_EQ(again.step, 1);
    (void)w;
    wm_close_all_dialogs();
    frame(2);
    EXPECT_EQ(setup().world->leagues.get_count(), leagues);
}

TEST_F(LeagueWizardTest, TheHistoricalNextStepImportsTheSeasonAndMovesOnToTheNames) {
    const std::string folder = temp_.file("stats");
    fs::create_directories(folder);
    // The whole record is copied this time, so the import started by the first "Next Step" finds
    // its tables.
    for (const auto& entry : fs::directory_iterator(test_support::source_folder() + "/tests/data/historical/databank"))
        fs::copy_file(entry.path(), fs::path(folder) / entry.path().filename());
    setup().import_settings.folder = test_support::folder_at(folder);
    WIZARD_DIALOG& w = open(setup(), true);
    // The era has to be picked before the season: it resets the start year to its own first season
    // and fills the season list. Era 2 runs from 1921 to 1945, so 1927 is on offer only after this
    // pick.
    pick(WIZARD_DIALOG::WIZARD_CODE_HISTORICAL_ERA, 2);
    pick(WIZARD_DIALOG::WIZARD_CODE_HISTORICAL_SEASON, 1927);
    EXPECT_EQ(setup().import_settings.start_year, 1927);
    // This one click runs the import and then moves the page. The league exists only afterwards,
    // which is why w.league() is read below and not earlier.
    next();
    EXPECT_EQ(w.step, 2);
    EXPECT_EQ(title(), "Historical League Creation Wizard - Step 2 out of 6");
    const LEAGUE* made = w.league();
    ASSERT_NE(made, nullptr);
    // The name and the world's start year both come from the chosen season, which shows that 1927
    // reached the import and not just the list.
    EXPECT_STREQ(made->name.c_str(), "Major League 1927");
    EXPECT_EQ(made->ratings_recalc_base, 1);
    EXPECT_EQ(setup().world->world_start_year, 1927);
    EXPECT_EQ(setup().import_settings.options[1], 0);  // the season's statistics are not kept
}

TEST_F(LeagueWizardTest, TheHistoricalStartOffersTheErasTheirSeasonsAndTheSeasonsRecap) {
    fs::create_directories(temp_.file("custom/misc"));
    // One season per line: the year, a comma and the text. The doubled backslash puts a literal
    // backslash and n into the file, and the reader must turn that pair into a real line break, as
    // the 1927 check at the end of the test shows.
    ASSERT_TRUE(test_support::write_file(temp_.file("custom/misc/historical_recaps.txt"),
                                         "1926,Another season.\n1927,A season of sluggers.\\nAnd of pitchers.\n"));
    // Set before the wizard opens, because the page chooses its era from the stored start year
    // when it is built.
    setup().import_settings.start_year = 1977;
    open(setup(), true);
    // Reads the page afresh on each call, so the same lambda sees the recap heading change after a
    // season is picked.
    const auto texts = [&] {
        std::string all;
        for (const std::string& row : row_texts(wizard()->content_grid)) all += row + "\n";
        return all;
    };
    auto* eras = control<WM_LIST_BOX>(wizard()->content_grid, WIZARD_DIALOG::WIZARD_CODE_HISTORICAL_ERA);
    ASSERT_NE(eras, nullptr);
    EXPECT_EQ(eras->selected_value, 4);  // 1977: "Baseball Boom (1961 - 1979)"
    EXPECT_EQ(items(*eras).size(), 8u);
    EXPECT_NE(texts().find("1977 Season Recap:"), std::string::npos);
    // The file has no line for 1977, so the fallback sentence is returned instead of an empty
    // text.
    EXPECT_EQ(historical_season_recap(1977), "No season recap found for this year.");
    // An era starts the league in its first season and lists its seasons.
    pick(WIZARD_DIALOG::WIZARD_CODE_HISTORICAL_ERA, 2);
    EXPECT_EQ(setup().import_settings.start_year, 1921);
    // Fetched after the era was picked, since the season list belongs to the page as it is then.
    auto* seasons = control<WM_LIST_BOX>(wizard()->content_grid, WIZARD_DIALOG::WIZARD_CODE_HISTORICAL_SEASON);
    ASSERT_NE(seasons, nullptr);
    const std::vector<std::string> listed = items(*seasons);
    // 1921 to 1945 with both ends counted is 1945 - 1921 + 1 = 25 seasons.
    ASSERT_EQ(listed.size(), 25u);
    EXPECT_EQ(listed.front(), "1921");
    EXPECT_EQ(listed.back(), "1945");
    pick(WIZARD_DIALOG::WIZARD_CODE_HISTORICAL_SEASON, 1927);
    EXPECT_NE(texts().find("1927 Season Recap:"), std::string::npos);
    EXPECT_EQ(historical_season_recap(1927), "A season of sluggers.\nAnd of pitchers.");
    EXPECT_EQ(historical_season_recap(1926), "Another season.");
    wm_close_all_dialogs();
}

TEST_F(LeagueWizardTest, TheHistoricalStartsAdvancedFormEditsEveryRatingOptionAndTheDatabaseFolder) {
    setup().import_settings.start_year = 1927;
    WIZARD_DIALOG& w = open(setup(), true);
    // Every label, button and text block of the page.
    const auto texts = [&] {
        std::string all;
        for (const WM_GRID_ROW* row : wizard()->content_grid->rows)
            for (const WM_SCREEN_OBJECT* cell : row->cells) {
                if (const auto* label = dynamic_cast<const WM_SCRIPT*>(cell)) all += std::string(label->get_text()) + "\n";
                if (const auto* button = dynamic_cast<const WM_BUTTON*>(cell)) all += std::string(button->get_text()) + "\n";
                if (const auto* block = dynamic_cast<const HYPER_TEXT*>(cell)) all += block->get_text() + "\n";
            }
        return all;
    };
    // Created once and read throughout the test, after the page has changed things: it gives
    // access to the settings held for the database and is not a copy of them.
    HISTORICAL_IMPORT_OPTIONS options(setup());
    // The summary's "Optimize Player Ratings for...": a replay rates fielding and stamina from the season, a
    // career from three years, without a rebuild of the page.
    local_user().single_season_replay = 0;
    auto* optimize = control<WM_LIST_BOX>(w.content_grid, WIZARD_DIALOG::WIZARD_CODE_HISTORICAL_OPTIMIZE);
    ASSERT_NE(optimize, nullptr);
    EXPECT_EQ(items(*optimize), (std::vector<std::string>{"Single-Season Replay", "Career Play"}));
    EXPECT_EQ(optimize->selected_value, 0);
    // The pick is by value. Value 1 stores the replay flag as 1 and sets both bases to 0, which
    // the advanced form shows as "Imported Season".
    pick(WIZARD_DIALOG::WIZARD_CODE_HISTORICAL_OPTIMIZE, 1);
    EXPECT_EQ(local_user().single_season_replay, 1);
    EXPECT_EQ(options.fielding_basis, 0);
    EXPECT_EQ(options.stamina_basis, 0);
    // The same pointer as before the pick means that the list was not recreated, so the page was
    // updated without a rebuild. The next check shows that the rating lists of the advanced form
    // are absent from the summary.
    EXPECT_EQ(control<WM_LIST_BOX>(w.content_grid, WIZARD_DIALOG::WIZARD_CODE_HISTORICAL_OPTIMIZE), optimize);
    EXPECT_EQ(control<WM_LIST_BOX>(w.content_grid, WIZARD_DIALOG::WIZARD_CODE_HISTORICAL_CURRENT), nullptr);

    press(*welcome_button("Show Advanced Options"));
    EXPECT_NE(texts().find("Show Summary"), std::string::npos);
    // The advanced form replaces the summary: the recap disappears and the explanatory text now
    // names the chosen start year.
    EXPECT_EQ(texts().find("Season Recap:"), std::string::npos);
    EXPECT_NE(texts().find("uses the stats from 1927 to the end of the player's career"), std::string::npos);
    EXPECT_NE(texts().find("Adjust Pitchers Options (Starters get the quadruple number of IP applied)"), std::string::npos);
    EXPECT_EQ(control<WM_LIST_BOX>(w.content_grid, WIZARD_DIALOG::WIZARD_CODE_HISTORICAL_FIELDING)->selected_value, 0)
        << "the replay's bases shown";
    // One row per rating list: its control code, the captions in order, the value to pick and a
    // reader for the stored option. The readers are lambdas because the options are read after the
    // pick; the braces widen the narrower fields to int32_t.
    const struct {
        int32_t code;
        std::vector<std::string> items;
        int32_t chosen;
        std::function<int32_t()> stored;
    } lists[] = {
        {WIZARD_DIALOG::WIZARD_CODE_HISTORICAL_CURRENT, {"Real Stats", "Neutralized Stats"}, 1,
         [&] { return int32_t{options.neutralized_stats}; }},
        {WIZARD_DIALOG::WIZARD_CODE_HISTORICAL_POTENTIAL,
         {"Career Totals", "Remaining Years of Career", "Peak Seasons of Career", "Remaining Peak Seasons"}, 3,
         [&] { return options.potential_basis; }},
        {WIZARD_DIALOG::WIZARD_CODE_HISTORICAL_FIELDING, {"Imported Season", "3-Year Period", "Entire Career"}, 2,
         [&] { return int32_t{options.fielding_basis}; }},
        {WIZARD_DIALOG::WIZARD_CODE_HISTORICAL_STAMINA, {"Imported Season", "3-Year Period", "Entire Career"}, 1,
         [&] { return int32_t{options.stamina_basis}; }},
    };
    for (const auto& list : lists) {
        // Looked up on each pass, since the previous pass's pick may have rebuilt the page.
        auto* shown = control<WM_LIST_BOX>(w.content_grid, list.code);
        ASSERT_NE(shown, nullptr) << list.code;
        EXPECT_EQ(items(*shown), list.items);
        pick(list.code, list.chosen);
        EXPECT_EQ(list.stored(), list.chosen) << list.code;
    }
    // Set to 1 directly, behind the page, so the 0 expected next can come only from the box's
    // handler. Were the box already clear, tick() would send no click and the 1 would remain and
    // fail the test.
    options.random_lr_splits = 1;
    tick(WIZARD_DIALOG::WIZARD_CODE_HISTORICAL_SPLITS, false);
    EXPECT_EQ(options.random_lr_splits, 0);
    // The playing-time limits: a number is stored, anything below 1 or no number stores 0.
    const std::pair<int32_t, int32_t*> limits[] = {
        {WIZARD_DIALOG::WIZARD_CODE_HISTORICAL_ADJUST_HITTERS, &options.adjust_hitters_ab},
        {WIZARD_DIALOG::WIZARD_CODE_HISTORICAL_WEAKEN_HITTERS, &options.weaken_hitters_ab},
        {WIZARD_DIALOG::WIZARD_CODE_HISTORICAL_ADJUST_PITCHERS, &options.adjust_pitchers_ip},
        {WIZARD_DIALOG::WIZARD_CODE_HISTORICAL_WEAKEN_PITCHERS, &options.weaken_pitchers_ip},
    };
    for (const auto& [code, stored] : limits) {
        // The order gives the cases their force: 120 is stored first, so "abc" has to overwrite a
        // real value with 0, and "-5" must then store 0 and not a negative limit.
        for (const auto& [text, value] : {std::pair{"120", 120}, std::pair{"abc", 0}, std::pair{"-5", 0}}) {
            enter(code, text);
            EXPECT_EQ(*stored, value) << code << " " << text;
        }
    }

    // "Select Path to Database": the chooser; a folder without the record is refused, naming what it lacks.
    const std::string before = setup().import_settings.folder.get_path();
    press(*welcome_button("Select Path to Database"));
    auto* chooser = dynamic_cast<SELECT_FILE_DIALOG*>(wm_newest_visible_top_level());
    ASSERT_NE(chooser, nullptr);
    EXPECT_STREQ(chooser->get_title_label()->get_text(), "Select Master.csv or historical_database.odb file from database folder...");
    const std::string partial = temp_.file("partial");
    fs::create_directories(partial);
    fs::copy_file(test_support::source_folder() + "/tests/data/historical/databank/Master.csv", fs::path(partial) / "Master.csv");
    // The chooser's folder is assigned directly in place of browsing to it, and confirming then
    // judges that folder.
    chooser->current_folder = test_support::folder_at(partial);
    WM_BUTTON* confirm = chooser->button_of_kind(BUTTON_POSITIVE);
    ASSERT_NE(confirm, nullptr);
    EXPECT_STREQ(confirm->get_text(), "Confirm");
    // The chooser's button is passed straight to the wizard's handler so that its return value can
    // be read: 0 keeps the chooser open after a refusal, and the accepted folder below returns 4.
    EXPECT_EQ(w.handle_code(confirm, WIZARD_DIALOG::WIZARD_CODE_HISTORICAL_PATH_CONFIRM), 0) << "the chooser stays";
    frame(2);
    EXPECT_EQ(newest_message().rfind("The historical data folder " + partial + " lacks the tables ", 0), 0u) << newest_message();
    EXPECT_NE(newest_message().find("Teams.csv"), std::string::npos);
    EXPECT_EQ(setup().import_settings.folder.get_path(), before);
    // A folder with the whole record is taken, the chooser closed, and the folder shown beside the button.
    const std::string whole = temp_.file("whole");
    // std::filesystem::copy creates the target folder and copies the files directly inside the
    // source, so the folder needs no separate step here.
    fs::copy(test_support::source_folder() + "/tests/data/historical/databank", whole);
    chooser->current_folder = test_support::folder_at(whole);
    EXPECT_EQ(w.handle_code(confirm, WIZARD_DIALOG::WIZARD_CODE_HISTORICAL_PATH_CONFIRM), 4);
    EXPECT_EQ(fs::path(setup().import_settings.folder.get_os_path()), fs::path(whole));
    wm_close_all_dialogs();
    frame(2);
    // A new wizard is opened to show that the folder was kept in the settings and is read from
    // there, not from the page that accepted it.
    open(setup(), true);
    press(*welcome_button("Show Advanced Options"));
    EXPECT_NE(texts().find(setup().import_settings.folder.get_path()), std::string::npos) << texts();

    press(*welcome_button("Show Summary"));
    EXPECT_NE(texts().find("1927 Season Recap:"), std::string::npos);
    EXPECT_NE(texts().find("Show Advanced Options"), std::string::npos);
    wm_close_all_dialogs();
}

TEST_F(LeagueWizardTest, AHistoricalLeaguesMinorLeaguesAndSeasonOptionsAreStoredInTheLeagueAndTheWorld) {
    const std::string folder = temp_.file("stats");
    fs::copy(test_support::source_folder() + "/tests/data/historical/databank", folder);
    setup().import_settings.folder = test_support::folder_at(folder);
    setup().import_settings.start_year = 1927;
    // The replay flag has to be set before "Next Step", because the import applies the replay's
    // rules to the league and the world as it creates them.
    local_user().single_season_replay = 1;
    WIZARD_DIALOG& w = open(setup(), true);
    next();
    ASSERT_EQ(w.step, 2);
    LEAGUE& made = *w.league();
    // A replay: no development, no scouting, little trading, ratings of the season alone, no spring training.
    WORLD& world = *setup().world;
    EXPECT_EQ(world.player_development_disabled, 1);
    EXPECT_EQ(world.scouting_system_enabled, 0);
    EXPECT_EQ(world.ai_trading_frequency, -2);
    EXPECT_EQ(made.ratings_recalc_base, 0);
    EXPECT_EQ(made.rules_spring_training, 0);
    // Cleared once the import has done its work. The later steps show what is stored in the league
    // and the world, as the disabled development expected further down confirms.
    local_user().single_season_replay = 0;

    // Set before the minor league step is built. The full rosters box shows the opposite of this
    // field, so 0 makes it appear ticked.
    made.allow_ghost_players = 0;
    next();
    ASSERT_EQ(WIZARD_DIALOG::page_of(w.path, w.step), WIZARD_PAGE_MINORS);
    // Each level's box has the code 70000 plus the level, so 70002 to 70006 are checked here. On
    // the fictional road the same boxes start ticked.
    for (int32_t level = 2; level <= 6; ++level)
        EXPECT_FALSE(control<WM_CHECK_BOX>(w.content_grid, 70000 + level)->is_checked()) << "the import ticks no level";
    EXPECT_TRUE(control<WM_CHECK_BOX>(w.content_grid, WIZARD_DIALOG::WIZARD_CODE_FULL_MINOR_ROSTERS)->is_checked());
    // Ticked first, so that the switch to ghost players has a stored 1 to clear.
    tick(WIZARD_DIALOG::WIZARD_CODE_BLOCK_FICTIONAL, true);
    EXPECT_EQ(made.block_fictional_players, 1);
    // Ghost players instead of full rosters: nothing to block, the box cleared and disabled.
    tick(WIZARD_DIALOG::WIZARD_CODE_FULL_MINOR_ROSTERS, false);
    EXPECT_EQ(made.allow_ghost_players, 1);
    EXPECT_EQ(made.block_fictional_players, 0);
    auto* block = control<WM_CHECK_BOX>(w.content_grid, WIZARD_DIALOG::WIZARD_CODE_BLOCK_FICTIONAL);
    ASSERT_NE(block, nullptr);
    EXPECT_FALSE(block->is_checked());
    EXPECT_EQ(block->tick_button->enabled, 0);
    // Going back to full rosters clears the ghost players and makes the blocking box usable again.
    // Whether it is ticked at that point is not part of the check.
    tick(WIZARD_DIALOG::WIZARD_CODE_FULL_MINOR_ROSTERS, true);
    EXPECT_EQ(made.allow_ghost_players, 0);
    EXPECT_NE(control<WM_CHECK_BOX>(w.content_grid, WIZARD_DIALOG::WIZARD_CODE_BLOCK_FICTIONAL)->tick_button->enabled, 0);

    next();
    ASSERT_EQ(WIZARD_DIALOG::page_of(w.path, w.step), WIZARD_PAGE_HISTORICAL_OPTIONS);
    auto* development = control<WM_LIST_BOX>(w.content_grid, WIZARD_DIALOG::WIZARD_CODE_DEVELOPMENT);
    ASSERT_NE(development, nullptr);
    EXPECT_EQ(development->selected_value, 2) << "the replay's development is disabled";
    // The development choice: recalculation, roles from real statistics and the world's switch.
    const struct {
        int32_t chosen;
        uint8_t recalc, disabled;
    } choices[] = {{0, 0, 0}, {2, 1, 1}, {1, 1, 0}};
    for (const auto& c : choices) {
        pick(WIZARD_DIALOG::WIZARD_CODE_DEVELOPMENT, c.chosen);
        EXPECT_EQ(made.recalc_ratings_from_stats, c.recalc) << c.chosen;
        EXPECT_EQ(made.roles_base_real_stats, c.recalc) << c.chosen;
        EXPECT_EQ(world.player_development_disabled, c.disabled) << c.chosen;
        // The list is fetched again to show that the page derives the same choice back from the
        // stored fields, not just that it wrote them.
        EXPECT_EQ(control<WM_LIST_BOX>(w.content_grid, WIZARD_DIALOG::WIZARD_CODE_DEVELOPMENT)->selected_value, c.chosen);
    }
    tick(WIZARD_DIALOG::WIZARD_CODE_PREVENT_POTENTIAL, true);
    EXPECT_EQ(made.prevent_potential_recalc, 1);
    // The expansion draft only with the expansion.
    tick(WIZARD_DIALOG::WIZARD_CODE_EXPAND, true);
    tick(WIZARD_DIALOG::WIZARD_CODE_EXPANSION_DRAFT, true);
    EXPECT_EQ(made.auto_expand_league, 1);
    EXPECT_EQ(made.expansion_draft_mode, 1);
    // Clearing the expansion must also clear the dependent draft and disable its box, so no draft
    // remains stored without an expansion.
    tick(WIZARD_DIALOG::WIZARD_CODE_EXPAND, false);
    EXPECT_EQ(made.expansion_draft_mode, 0);
    EXPECT_EQ(control<WM_CHECK_BOX>(w.content_grid, WIZARD_DIALOG::WIZARD_CODE_EXPANSION_DRAFT)->tick_button->enabled, 0);
    // Both states are visited, so at least one pass presses the box. A pass in which the box
    // already has the state checks that page and league agree.
    for (const bool financials : {false, true}) {
        tick(WIZARD_DIALOG::WIZARD_CODE_IMPORT_FINANCIALS, financials);
        EXPECT_EQ(made.import_adjusted_financials, financials ? 1 : 0);
    }
    wm_close_all_dialogs();
}

TEST_F(LeagueWizardTest, AdvancedModeClosesTheWizardAndAlwaysOpenIsStored) {
    // Set before opening so that the box starts ticked; the single press below then has to store
    // 0.
    local_user().always_open_wizard = 1;
    open(setup());
    auto* box = control<WM_CHECK_BOX>(wizard()->content_grid, WIZARD_DIALOG::ID_ALWAYS_OPEN);
    ASSERT_NE(box, nullptr);
    press(*box->tick_button);
    EXPECT_EQ(local_user().always_open_wizard, 0);
    // Advanced mode closes the wizard alone: the new game page behind it must still be there.
    click(*wizard()->advanced_mode_button);
    frame(2);
    EXPECT_EQ(wizard(), nullptr);
    EXPECT_NE(page(), nullptr);
}

// --- Structure --------------------------------------------------------------------------------------------

TEST_F(LeagueWizardTest, TheStructureStepRebuildsTheLeagueFromTheBuffer) {
    open(setup());
    LEAGUE& made = start_fictional();
    const int32_t id = made.league_id;
    // Structure 9, the default, gives two sub-leagues of two divisions with four teams each, which
    // is 16 teams.
    EXPECT_EQ(team_counts(made), (std::vector<int32_t>{4, 4, 4, 4}));
    EXPECT_EQ(wizard()->predefined_structure, 9);

    // Structure 11: 30 teams, 4, 5, 5 and 5, 6, 5.
    pick(6042, 11);
    ASSERT_NE(setup().get_league(id), nullptr);
    EXPECT_EQ(team_counts(*setup().get_league(id)), (std::vector<int32_t>{4, 5, 5, 5, 6, 5}));
    EXPECT_EQ(wizard()->league_id, id);

    // The lists offer 1 to 50 divisions and 2 to 50 teams.
    auto* divisions = control<WM_LIST_BOX>(wizard()->content_grid, 28);
    auto* teams = control<WM_LIST_BOX>(wizard()->content_grid, 50);
    ASSERT_NE(divisions, nullptr);
    ASSERT_NE(teams, nullptr);
    EXPECT_EQ(item_values(*divisions).front(), 1);
    EXPECT_EQ(item_values(*divisions).back(), 50);
    EXPECT_EQ(item_values(*teams).front(), 2);
    EXPECT_EQ(item_values(*teams).back(), 50);

    // One sub-league, then two again: the second copies the first. A hand change clears the pre-defined list.
    pick(27, 1);
    EXPECT_EQ(wizard()->predefined_structure, -1);
    EXPECT_EQ(team_counts(*setup().get_league(id)), (std::vector<int32_t>{4, 5, 5}));
    // The first division is changed while there is one sub-league. Bringing the second back must
    // then give 7, 5, 5 twice, and not the 5, 6, 5 it had under structure 11.
    pick(50, 7);
    pick(27, 2);
    EXPECT_EQ(team_counts(*setup().get_league(id)), (std::vector<int32_t>{7, 5, 5, 7, 5, 5}));

    // Fewer divisions and more again: the buffer still holds the earlier counts.
    pick(28, 1);
    EXPECT_EQ(team_counts(*setup().get_league(id)), (std::vector<int32_t>{7, 7, 5, 5}));
    pick(28, 3);
    EXPECT_EQ(team_counts(*setup().get_league(id)), (std::vector<int32_t>{7, 5, 5, 7, 5, 5}));
    // The preview lists every team of the league.
    int32_t team_lines = 0;
    for (const std::string& text : row_texts(wizard()->content_grid))
        for (int32_t i = 1; i <= setup().teams.get_count(); ++i)
            if (const TEAM* team = setup().get_team(i); team != nullptr && team->league_id == id && team->inactive == 0 &&
                                                        text.find(std::string(team->name.c_str()) + " " + team->nickname.c_str()) != std::string::npos)
                ++team_lines;
    EXPECT_GE(team_lines, 34);
}

// --- Names ------------------------------------------------------------------------------------------------

TEST_F(LeagueWizardTest, TheNamesStepWritesAtOnceAndTheNationMovesEveryTeam) {
    open(setup());
    start_fictional();
    // Reaches 30 teams by way of the copy rule: the first sub-league's divisions are raised to 5,
    // the second sub-league is dropped and then made again as a copy, so 3 x 5 becomes 2 x 3 x 5.
    pick(6042, 12);  // 2 x 3 x 4
    pick(50, 5);
    pick(51, 5);
    pick(52, 5);
    pick(27, 1);
    pick(27, 2);  // 2 x 3 x 5
    const int32_t id = wizard()->league_id;
    next();
    EXPECT_EQ(title(), "Fictional League Creation Wizard - Step 2 out of 7");
    // 30 team rows, each with its own nation list.
    int32_t nation_lists = 0;
    // The per-team nation lists are told apart by their codes from 50000 upward; the league's own
    // nation list has code 26 and is not counted.
    for (int32_t row = 0; row < wizard()->content_grid->get_row_count(); ++row)
        for (WM_SCREEN_OBJECT* cell : wizard()->content_grid->get_row(row)->cells)
            if (auto* list = dynamic_cast<WM_LIST_BOX*>(cell); list != nullptr && list->change_value >= 50000) ++nation_lists;
    EXPECT_EQ(nation_lists, 30);

    // A new league nation: every team moves there and gets a city of it.
    const int32_t nation = setup().get_nation_id("Japan");
    ASSERT_GT(nation, 0);
    // Changing the league's nation goes through the page, and each team's nation and city are then
    // read from the database. The city count must reach 30, so no team may be left without one.
    pick(26, nation);
    LEAGUE& made = *setup().get_league(id);
    EXPECT_EQ(made.nation_id, nation);
    int32_t moved = 0;
    for (const TEAM* team : teams_in(setup(), id)) {
        EXPECT_EQ(team->nation_id, nation) << team->name.c_str();
        moved += team->city_id > 0 ? 1 : 0;
    }
    EXPECT_EQ(moved, 30);

    // A team named after a city of its nation is linked to it; another name links none.
    TEAM* first = teams_in(setup(), id).front();
    // The city is looked up by name within the nation, so the expected id is the one in Japan. A
    // positive result is needed here, or the link test below would prove nothing.
    const int32_t city = setup().get_city_id("Tokyo", nation);
    ASSERT_GT(city, 0);
    // A team's name field has the code 10000 plus the team id. The link to a city follows from the
    // typed text, and a name that matches no city stores 0 in place of the earlier id.
    enter(10000 + first->team_id, "Tokyo");
    EXPECT_STREQ(first->name.c_str(), "Tokyo");
    EXPECT_EQ(first->city_id, city);
    enter(10000 + first->team_id, "Nowhere Town");
    EXPECT_EQ(first->city_id, 0);
    enter(200, "Coast League");
    EXPECT_STREQ(setup().get_league(id)->name.c_str(), "Coast League");
}

// --- Minor leagues ----------------------------------------------------------------------------------------

TEST_F(LeagueWizardTest, TheMinorLeaguesStepBuildsTheTickedLevelsAndSetsTheRosterRules) {
    // Which boxes are cleared, which levels must then exist, and the roster rules that go with
    // them. One remaining affiliate level is enough for the full set of rules; with none, the
    // listed rules are 0.
    struct CASE {
        std::vector<int32_t> unticked;
        std::vector<int32_t> levels;
        int16_t forty_man, waivers, designation, fa_years;
        uint8_t rule_5;
    };
    const CASE cases[] = {
        {{}, {2, 3, 4, 5, 6}, 40, 3, 10, 6, 1},
        {{2, 3, 4, 5, 6}, {}, 0, 0, 0, 0, 0},
        {{3, 5}, {2, 4, 6}, 40, 3, 10, 6, 1},
    };
    for (const CASE& c : cases) {
        open(setup());
        LEAGUE& made = start_fictional();
        const int32_t id = made.league_id;
        // A marker value: without affiliates it must still be 28 afterwards, which shows that the
        // step left the limit alone, and with affiliates it becomes 40.
        made.rules_expanded_roster_limit = 28;
        next();
        next();
        EXPECT_EQ(control<WM_CHECK_BOX>(wizard()->content_grid, WIZARD_DIALOG::WIZARD_CODE_FULL_MINOR_ROSTERS), nullptr)
            << "the rosters' question is a historical league's";
        for (const int32_t level : c.unticked) tick(70000 + level, false);
        next();
        EXPECT_EQ(title(), "Fictional League Creation Wizard - Step 4 out of 7");
        std::vector<int32_t> levels;
        for (const LEAGUE* minor : affiliates(setup(), id)) {
            levels.push_back(minor->league_level);
            // Each affiliate must have the parent's layout, division by division, so each club has
            // a place at each level.
            EXPECT_EQ(team_counts(*minor), team_counts(made));
        }
        // Compared in the order in which the leagues stand in the world, so the levels must be
        // created from 2 upward. Matching by parent id keeps the leagues of earlier rounds out of
        // the list.
        EXPECT_EQ(levels, c.levels);
        EXPECT_EQ(made.rules_secondary_roster_limit, c.forty_man);
        EXPECT_EQ(made.rules_expanded_roster_limit, c.levels.empty() ? 28 : 40);
        EXPECT_EQ(made.rules_waiver_period_length, c.waivers);
        EXPECT_EQ(made.rules_dfa_period_length, c.designation);
        EXPECT_EQ(made.rules_minor_league_fa_minimum_years, c.fa_years);
        EXPECT_EQ(made.rules_rule_5, c.rule_5);
        // Minor league options are expected to be on and off together with the Rule 5 draft, so
        // both are compared with the same column.
        EXPECT_EQ(made.rules_minor_league_options, c.rule_5);
        // The minor leagues cannot be made twice: no way back from here.
        EXPECT_EQ(wizard()->previous_button->visible, 0);
        wm_close_all_dialogs();
        frame(2);
    }
}

// --- Season standard and drafts ---------------------------------------------------------------------------

TEST_F(LeagueWizardTest, TheSeasonStepStoresTheStandardTheDraftsAndRefusesBadForeignerShares) {
    open(setup());
    LEAGUE& made = start_fictional();
    // Cleared so that the 2009 found later must have been set by the season step and not when the
    // league was created.
    made.historical_year = 0;
    next();
    next();
    for (int32_t level = 2; level <= 6; ++level) tick(70000 + level, false);
    next();
    // A new league takes 2009 as its standard.
    auto* seasons = control<WM_LIST_BOX>(wizard()->content_grid, 6049);
    ASSERT_NE(seasons, nullptr);
    EXPECT_EQ(seasons->selected_value, 2009);
    EXPECT_EQ(made.historical_year, 2009);
    // The standards run from the newest to the oldest, 2010 down to 1871, so the default 2009 is
    // not the first entry.
    EXPECT_EQ(items(*seasons).front(), "2010 Settings");
    EXPECT_EQ(items(*seasons).back(), "1871 Settings");

    // Code 6030 is the inaugural draft. It is switched off and on again, so both directions of
    // next_draft_type are seen, 0 without the draft and 1 with it.
    tick(6030, false);
    EXPECT_EQ(made.next_draft_type, 0);
    tick(6030, true);
    EXPECT_EQ(made.start_fantasy_draft, 1);
    EXPECT_EQ(made.next_draft_type, 1);
    // The list with the number of rounds is on the page only while the amateur draft is ticked, so
    // it can be looked up only after this.
    tick(1009, true);
    ASSERT_NE(control<WM_LIST_BOX>(wizard()->content_grid, 1011), nullptr);
    pick(1011, 20);
    EXPECT_EQ(made.rules_amateur_draft_rounds, 20);
    // One choice feeds three fields: the league's rule and the draft itself hold the 20 chosen,
    // while the generated rounds are one more, 21.
    EXPECT_EQ(made.draft_generated_rounds, 21);
    EXPECT_EQ(made.amateur_draft.rounds, 20);

    // A draft in February moves to March, with the message.
    DATE_SELECTOR* selector = wizard()->date_selector;
    ASSERT_NE(selector, nullptr);
    // The day is chosen before the month, so choosing February is what triggers the correction. It
    // must change the month alone: 15 February becomes 15 March.
    choose(*selector->get_day_list(), 15);
    choose(*selector->get_month_list(), 2);
    frame(2);
    EXPECT_EQ(made.draft_date.month, 3);
    EXPECT_EQ(made.draft_date.day, 15);
    EXPECT_EQ(newest_message(), "The draft is only possible in March or later!");
    auto* information = dynamic_cast<MESSAGE_BOX*>(wm_newest_visible_top_level());
    ASSERT_NE(information, nullptr);
    // The message has to be dismissed. The share cases below decide whether an input was refused
    // by looking for a message box on top, and this one would be mistaken for a refusal.
    click(*information->button_of_kind(BUTTON_ACKNOWLEDGE));
    frame(2);

    // Unticking the amateur draft takes its rows away.
    tick(1009, false);
    EXPECT_EQ(control<WM_LIST_BOX>(wizard()->content_grid, 1011), nullptr);

    // Shares outside 0 to 100, or no number, are refused and the stored share stays.
    struct CASE {
        const char* text;
        int16_t stored;
        bool refused;
    };
    // The cases build on one another: 25 is accepted, the three refusals must each leave that 25,
    // and 100 is taken last to show that the upper bound is included.
    const CASE cases[] = {{"25", 25, false}, {"150", 25, true}, {"abc", 25, true}, {"-1", 25, true}, {"100", 100, false}};
    for (const CASE& c : cases) {
        enter(6031, c.text);
        EXPECT_EQ(made.foreigner_percentage, c.stored) << c.text;
        // The cast doubles as the test for a refusal: if no message came up, the newest top-level
        // dialog is not a MESSAGE_BOX and the result is null.
        auto* box = dynamic_cast<MESSAGE_BOX*>(wm_newest_visible_top_level());
        EXPECT_EQ(box != nullptr, c.refused) << c.text;
        if (box != nullptr) {
            click(*box->button_of_kind(BUTTON_ACKNOWLEDGE));
            frame(2);
        }
    }
}

// --- Schedule and playoffs --------------------------------------------------------------------------------

TEST_F(LeagueWizardTest, TheScheduleStepOffersThePlayoffRowsTheStructureAllows) {
    open(setup());
    LEAGUE& made = start_fictional();
    const int32_t id = made.league_id;
    next();
    next();
    for (int32_t level = 2; level <= 6; ++level) tick(70000 + level, false);
    next();
    next();
    EXPECT_EQ(title(), "Fictional League Creation Wizard - Step 5 out of 7");
    // The number of divisions per sub-league and what the step must then offer: a playoff mode
    // without wild cards, and the split season.
    struct CASE {
        int32_t divisions;
        bool without_wild_cards;
        bool split;
    };
    // Of the four sizes tried, only 4 allows playoffs without wild cards, so the mode list has the
    // values 0 and 1 there and 1 alone elsewhere. The split season is offered with 4 and 5
    // divisions, but not with 3 or 6.
    for (const CASE& c : {CASE{3, false, false}, CASE{4, true, true}, CASE{5, false, true}, CASE{6, false, false}}) {
        LEAGUE& league = *setup().get_league(id);
        // Swaps the structure while staying on this step. The existing league is passed in to be
        // rebuilt, so its id keeps working, and the wizard gets the same structure so that both
        // agree.
        wizard()->structure = LEAGUE_STRUCTURE::uniform(2, c.divisions, 2);
        create_fictional_league(setup(), wizard()->structure, 0, 1, league.nation_id, &league);
        // The league was changed without any input to the wizard, so the page has to be rebuilt
        // explicitly before its rows are read.
        wizard()->setup();
        frame(1);
        const std::string where = std::to_string(c.divisions) + " divisions";
        EXPECT_EQ(has_row(wizard()->content_grid, "Split Season Format"), c.split) << where;
        auto* mode = control<WM_LIST_BOX>(wizard()->content_grid, 2014);
        ASSERT_NE(mode, nullptr) << where;
        const std::vector<intptr_t> expected = c.without_wild_cards ? std::vector<intptr_t>{0, 1} : std::vector<intptr_t>{1};
        EXPECT_EQ(item_values(*mode), expected) << where;
    }
    LEAGUE& league = *setup().get_league(id);
    EXPECT_TRUE(has_row(wizard()->content_grid, "Interleague Play"));
    // Code 2012 works in reverse to the date row: clearing it shows the all-star date and ticking
    // it removes the row.
    tick(2011, true);
    tick(2012, false);
    EXPECT_TRUE(has_row(wizard()->content_grid, "All-Star Game Date"));
    tick(2012, true);
    EXPECT_FALSE(has_row(wizard()->content_grid, "All-Star Game Date"));
    EXPECT_TRUE(has_row(wizard()->content_grid, "Number of Playoff Rounds"));
    // This box switches the playoffs off, so ticking it stores 1 and takes the rows that depend on
    // playoffs away, including the mode list checked above.
    tick(2313, true);
    EXPECT_EQ(league.playoffs_disabled, 1);
    EXPECT_FALSE(has_row(wizard()->content_grid, "Number of Playoff Rounds"));
    EXPECT_EQ(control<WM_LIST_BOX>(wizard()->content_grid, 2014), nullptr);

    // Games per team: a number is stored, a text that is no number is refused and changes nothing.
    enter(2003, "60");
    EXPECT_EQ(league.rules_schedule_games_per_team, 60);
    // Tried after a valid number, so that the 60 shows that the refusal kept the old value and did
    // not store 0.
    enter(2003, "lots");
    EXPECT_EQ(league.rules_schedule_games_per_team, 60);
    EXPECT_EQ(newest_title(), "Error!");
}

// --- Manager and universe ---------------------------------------------------------------------------------

TEST_F(LeagueWizardTest, TheManagerPageMakesTheManagerTakesHisTeamAndMovesTheStartYear) {
    open(setup());
    LEAGUE& made = start_fictional();
    const int32_t id = made.league_id;
    // Six clicks lead from step 1 to step 7 with the defaults of each page left as they are.
    for (int32_t i = 0; i < 6; ++i) next();
    EXPECT_EQ(title(), "Fictional League Creation Wizard - Step 7 out of 7");
    ASSERT_NE(wizard()->manager, nullptr);
    HUMAN_MANAGER& manager = *wizard()->manager;
    // The page opens on the manager's first name: typing goes into it.
    ASSERT_NE(control<WM_TEXT_EDIT>(wizard()->content_grid, 6007), nullptr);
    // Focus is compared by object, which proves that the page set it without a click from the
    // test.
    EXPECT_EQ(wm_focus_object, control<WM_TEXT_EDIT>(wizard()->content_grid, 6007));
    EXPECT_EQ(wizard()->first_name, "Jim");
    EXPECT_EQ(wizard()->last_name, "Smith");
    EXPECT_EQ(manager.date_of_birth.year, 1977);
    ASSERT_NE(wizard()->team_menu, nullptr);
    EXPECT_STREQ(wizard()->team_menu->get_text(), "Start Unemployed");

    // A team of the league from the menu captions it.
    const TEAM* team = teams_in(setup(), id).front();
    // The menu's callback is called directly, with the wizard passed as an integer and the choice
    // coded as 80000 plus the team id.
    WIZARD_DIALOG::handle_callback(wizard()->team_menu, reinterpret_cast<intptr_t>(wizard()), 80000 + team->team_id);
    frame(2);
    EXPECT_EQ(manager.team_id, team->team_id);
    EXPECT_STREQ(wizard()->team_menu->get_text(), team->name.c_str());

    // Start years: clamped to 1800..3000, and every accepted year moves the dates and the events.
    LEAGUE_EVENT* event = nullptr;
    // Takes the first league event of the world, or adds one if there is none. Either way its date
    // and name are overwritten below, so the test does not depend on what the world already holds.
    for (int32_t i = 0; i < setup().world->league_events.get_count() && event == nullptr; ++i)
        event = setup().world->league_events.get_as<LEAGUE_EVENT>(i);
    if (event == nullptr) {
        event = new LEAGUE_EVENT;
        setup().world->league_events.add(event);
    }
    const int32_t start = setup().world->world_start_year;
    // set_date takes the month, then the year, then the day, so this is 1 April of the start year
    // and the draft below is on 15 June.
    event->start_date.set_date(4, start, 1);
    // The name begins with the year on purpose: a change of start year has to rewrite that text as
    // well as the date.
    event->name.assign((std::to_string(start) + " Opening Day").c_str());
    made.draft_date.set_date(6, start, 15);
    struct CASE {
        const char* text;
        int32_t year;
    };
    // Out-of-range years are moved to the nearest bound, so "1750" gives 1800 and "3500" gives
    // 3000, while 3000 itself is accepted. The shifts add up over the loop, so each case starts
    // from the year the case before it left.
    for (const CASE& c : {CASE{"1980", 1980}, CASE{"1750", 1800}, CASE{"3000", 3000}, CASE{"3500", 3000}, CASE{"2010", 2010}}) {
        enter(6016, c.text);
        EXPECT_EQ(setup().world->world_start_year, c.year) << c.text;
        EXPECT_EQ(setup().world->current_date.year, c.year) << c.text;
        EXPECT_EQ(setup().get_league(id)->draft_date.year, c.year) << c.text;
        EXPECT_EQ(event->start_date.year, c.year) << c.text;
        EXPECT_EQ(std::string(event->name.c_str()), std::to_string(c.year) + " Opening Day") << c.text;
    }
    enter(6007, "Ada");
    enter(6006, "Gray");
    // "START GAME" gives him the names and asks the page to make the game.
    new_game_create_requested() = false;
    // The handler is called directly and no frame runs before the flag is cleared again below, so
    // the page has no chance to act on the request and make the game.
    wizard()->handle_code(wizard()->next_button, WIZARD_DIALOG::ID_NEXT);
    EXPECT_TRUE(new_game_create_requested());
    new_game_create_requested() = false;
    EXPECT_STREQ(manager.get_first_name().c_str(), "Ada");
    EXPECT_STREQ(manager.get_last_name().c_str(), "Gray");
    // The first name is also stored with the local user, not just in the manager.
    EXPECT_STREQ(local_user().manager_first_name.c_str(), "Ada");
}

TEST_F(LeagueWizardTest, AddLeagueGivesTheNewLeagueOfARunningWorldItsPlayersParksScheduleAndOwners) {
    DATABASE& running = running_world();
    // The second world also takes the place of the current game for the whole test, since "ADD
    // LEAGUE" works on a running game. The earlier pointer is put back at the end.
    DATABASE* kept = gs_game_database;
    gs_game_database = &running;
    open(running);
    // start_fictional() is not used here because it looks the league up in the setup database,
    // while this one is made in the running world.
    click(*welcome_button("Create Fictional League"));
    frame(2);
    const int32_t id = wizard()->league_id;
    ASSERT_GT(id, 0);
    next();
    next();
    for (int32_t level = 2; level <= 6; ++level) tick(70000 + level, false);
    next();
    // Without an inaugural draft the clubs are filled with players at once, which the roster check
    // below depends on.
    tick(6030, false);
    next();
    next();
    next();
    EXPECT_STREQ(wizard()->next_button->get_text(), "ADD LEAGUE");
    // No manager page when a league is added: the closing text instead.
    EXPECT_FALSE(has_row(wizard()->content_grid, "First Name"));
    click(*wizard()->next_button);
    frame(3);
    EXPECT_EQ(wizard(), nullptr);
    // The stand-in world was never started, so it has no league folder for the new clubs' logo files.
    for (const std::string& error : ui_.errors)
        if (error.rfind("DATABASE::create_random_team_logo", 0) != 0) ADD_FAILURE() << error;
    const LEAGUE* made = running.get_league(id);
    ASSERT_NE(made, nullptr);
    int32_t teams = 0;
    for (const TEAM* team : teams_in(running, id)) {
        // All-star teams carry the league's id as well but are not clubs, so they are left out of
        // the count and of the checks for park, owner and roster.
        if (team->team_id == made->allstar_team_id0 || team->team_id == made->allstar_team_id1) continue;
        ++teams;
        EXPECT_GT(team->park_id, 0) << team->name.c_str();
        EXPECT_NE(team->staff[TEAM_STAFF_OWNER], 0) << team->name.c_str();
        int32_t players = 0;
        for (int32_t p = 0; p < running.players.get_count(); ++p) {
            const auto* player = running.players.get_as<PLAYER>(p);
            players += player != nullptr && player->team_id == team->team_id ? 1 : 0;
        }
        // A club must be able to field its full active roster, so the rule's limit is the lower
        // bound; more players are allowed.
        EXPECT_GE(players, made->rules_active_roster_limit) << team->name.c_str();
    }
    // The default structure once more: 2 sub-leagues x 2 divisions x 4 teams.
    EXPECT_EQ(teams, 16);
    int32_t games = 0;
    for (int32_t i = 0; i < running.world->scheduled_games.get_count(); ++i)
        if (const auto* game = running.world->scheduled_games.get_as<SCHEDULED_GAME>(i); game != nullptr && game->league_id == id)
            ++games;
    EXPECT_GT(games, 0);
    gs_game_database = kept;
}

// --- A whole new world ------------------------------------------------------------------------------------

TEST_F(LeagueWizardTest, TheDefaultFictionalRoadMakesAPlayableWorldThatLoadsBackUnchanged) {
    open(setup());
    LEAGUE& made = start_fictional();
    const int32_t id = made.league_id;
    // The minor league boxes are left ticked, so the third click builds the five affiliates along
    // with the parent league's structure.
    next();
    next();
    next();
    // The clubs get their players at once, without an inaugural draft.
    tick(6030, false);
    for (int32_t i = 0; i < 3; ++i) next();
    ASSERT_NE(wizard()->manager, nullptr);
    const TEAM* chosen = teams_in(setup(), id).back();
    // The id is copied because the team belongs to the setup database, while the checks after the
    // game is made look in other databases.
    const int32_t team_id = chosen->team_id;
    WIZARD_DIALOG::handle_callback(wizard()->team_menu, reinterpret_cast<intptr_t>(wizard()), 80000 + team_id);
    frame(2);
    // This field names the world, and the name comes back below as the folder that is loaded,
    // "Wizard World.lg".
    enter(6017, "Wizard World");
    click(*wizard()->next_button);
    frame(4);
    // Unlike the test that adds a league to a running world, no recorded error is tolerated here.
    for (const std::string& error : ui_.errors) ADD_FAILURE() << error;
    ASSERT_NE(gs_game_database, nullptr) << newest_message();
    DATABASE& game = *gs_game_database;
    // The league itself and its affiliates at levels 2 to 6.
    EXPECT_EQ(game.world->leagues.get_count(), 6);
    int32_t teams = 0;
    for (int32_t i = 0; i < game.world->leagues.get_count(); ++i) {
        const auto* league = game.world->leagues.get_as<LEAGUE>(i);
        for (const TEAM* team : teams_in(game, league->league_id)) {
            if (team->team_id == league->allstar_team_id0 || team->team_id == league->allstar_team_id1) continue;
            ++teams;
            EXPECT_GT(team->park_id, 0) << team->name.c_str();
            int32_t players = 0;
            for (int32_t p = 0; p < game.players.get_count(); ++p) {
                const auto* player = game.players.get_as<PLAYER>(p);
                players += player != nullptr && player->team_id == team->team_id ? 1 : 0;
            }
            EXPECT_GE(players, league->rules_active_roster_limit) << team->name.c_str();
        }
    }
    // Each of the six leagues repeats the 16 clubs of the parent's structure, so 96 clubs are
    // checked for a park and a roster.
    EXPECT_EQ(teams, 6 * 16);
    EXPECT_GT(game.world->scheduled_games.get_count(), 0);
    const auto* manager = game.human_managers.get_as<HUMAN_MANAGER>(0);
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(manager->team_id, team_id);

    // Loaded back from its files: the same leagues, teams, players and manager.
    DATABASE loaded("Wizard World.lg");
    DATABASE* kept = gs_game_database;
    // The loaded copy stands in for the current game while its files are read, and game still
    // refers to the first world, so the two can be compared side by side.
    gs_game_database = &loaded;
    ASSERT_TRUE(loaded.load_database(true));
    EXPECT_EQ(loaded.world->leagues.get_count(), game.world->leagues.get_count());
    EXPECT_EQ(loaded.teams.get_count(), game.teams.get_count());
    EXPECT_EQ(loaded.players.get_count(), game.players.get_count());
    EXPECT_EQ(loaded.world->scheduled_games.get_count(), game.world->scheduled_games.get_count());
    ASSERT_NE(loaded.get_team(team_id), nullptr);
    // The team chosen in the wizard must still be marked as run by a human after the round trip
    // through the files.
    EXPECT_EQ(loaded.get_team(team_id)->human_team, 1);
    // Emptied while it is still the current game; only then does the global go back to the first
    // world, so it does not point at this local object once the test ends.
    loaded.free_database();
    gs_game_database = kept;
}

}  // namespace

namespace {

using new_game_test::NEW_GAME_PAGE_TEST;

// A smaller fixture for the standard and template roads. These tests work on the setup database
// alone, so there is no second world to own and no teardown beyond that of the base class.
class LeagueWizardRoadsTest : public NEW_GAME_PAGE_TEST {
protected:
    static WIZARD_DIALOG* wizard() { return open_league_wizard_dialog(); }
    static std::string title() {
        return wizard() != nullptr && wizard()->get_title_label() != nullptr ? wizard()->get_title_label()->get_text() : "";
    }
    // Returns null for a missing caption without recording a failure, so the tests assert the
    // result themselves where it matters.
    static WM_BUTTON* grid_button(const char* caption) {
        WM_GRID* grid = wizard() != nullptr ? wizard()->content_grid : nullptr;
        for (int32_t row = 0; grid != nullptr && row < grid->get_row_count(); ++row)
            for (WM_SCREEN_OBJECT* cell : grid->get_row(row)->cells)
                if (auto* found = dynamic_cast<WM_BUTTON*>(cell); found != nullptr && std::string(found->get_text()) == caption)
                    return found;
        return nullptr;
    }
};

TEST_F(LeagueWizardRoadsTest, AStandardLeagueIsBuiltOnceAndItsNamesStepCannotGoBackToTheList) {
    open_league_wizard(setup(), false);
    frame(2);
    click(*grid_button("Create Standard League"));
    frame(2);
    EXPECT_EQ(title(), "Standard League Creation Wizard - Step 1 out of 5");
    const char* korea = "Korea Premier Baseball League (1 subleague, 8 teams)";
    WM_BUTTON* button = grid_button(korea);
    ASSERT_NE(button, nullptr);
    EXPECT_NE(button->enabled, 0);
    // Clicking a league in the list both builds it and moves on to step 2, so this step needs no
    // "Next Step".
    click(*button);
    frame(2);
    ASSERT_NE(setup().get_league(4), nullptr);
    EXPECT_EQ(wizard()->league_id, 4);
    EXPECT_EQ(title(), "Standard League Creation Wizard - Step 2 out of 5");
    // Going back to the list would allow a second league to be built, so the way back is closed
    // here. Between steps 3 and 2 it is open, as the clicks below show.
    EXPECT_EQ(wizard()->previous_button->visible, 0);
    click(*wizard()->next_button);
    frame(2);
    EXPECT_EQ(title(), "Standard League Creation Wizard - Step 3 out of 5");
    click(*wizard()->previous_button);
    frame(2);
    EXPECT_EQ(title(), "Standard League Creation Wizard - Step 2 out of 5");

    // A second wizard offers the league no more while it is in the world.
    wm_close_all_dialogs();
    frame(2);
    open_league_wizard(setup(), false);
    frame(2);
    click(*grid_button("Create Standard League"));
    frame(2);
    ASSERT_NE(grid_button(korea), nullptr);
    // The league stays in the list but its button is disabled, so the test first makes sure that
    // the button is found and then reads its state.
    EXPECT_EQ(grid_button(korea)->enabled, 0);
}

TEST_F(LeagueWizardRoadsTest, ALoadedTemplateShowsTheTemplatesLastPage) {
    open_league_wizard(setup(), false);
    frame(2);
    click(*grid_button("Create League from Template"));
    frame(2);
    EXPECT_EQ(newest_title(), "Load a World Template");
    // The template dialog is hidden unused, and raising the flag by hand below stands for a
    // successful load, so no template file is needed.
    wm_newest_visible_top_level()->hide();
    // The template dialog raises the flag when it has loaded one; the wizard's next frame shows its last page.
    world_template_loaded = 1;
    frame(3);
    // The wizard must clear the flag once it has reacted, so the same load is not handled again on
    // a later frame.
    EXPECT_EQ(world_template_loaded, 0);
    EXPECT_EQ(title(), "League Creation Wizard - Step 2 out of 2");
    EXPECT_STREQ(wizard()->next_button->get_text(), "START GAME");
    EXPECT_EQ(wizard()->cancel_button->enabled, 0);
}

}  // namespace
