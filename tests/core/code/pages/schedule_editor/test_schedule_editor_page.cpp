// Tests of the schedule editor: the day's games, their times, deleting and adding games, the add form's
// team lists, the menus and the whole-schedule commands outside pre-season.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "../info/info_pages_fixture.h"
#include "dialogs/select_file_dialog.h"
#include "mytools/app_framework_services.h"
#include "model/league/division.h"
#include "model/league/league.h"
#include "model/league/sub_league.h"
#include "model/world/schedule_editing.h"
#include "model/world/schedule_store.h"
#include "model/world/scheduled_game.h"
#include "model/world/world.h"
#include "pages/schedule_editor/schedule_editor_page.h"
#include "reports/report_makers.h"
#include "reports/templates_engine.h"
#include "recording_ui.h"
#include "stand_in_pages.h"
#include "wm_text_edit.h"

namespace {

using info_pages_test::INFO_PAGES_TEST;

// Takes day, month, year, while set_date wants month, year, day: schedule_day(30, 4, 2010) calls
// set_date(4, 2010, 30). Swapped arguments would compile without a word, since all three are plain
// integers.
CALENDAR_DATE schedule_day(int32_t day, int32_t month, int32_t year) {
    CALENDAR_DATE date;
    date.set_date(month, year, day);
    return date;
}

// Puts the schedule editor over a small world whose league 1 has four teams. Tests put games into
// the world directly or through the page's own controls, then compare the page's grid with the
// games the world holds. The page is opened again after a change made behind its back.
class ScheduleEditorTest : public INFO_PAGES_TEST {
protected:
    void SetUp() override {
        // A failed assertion in the base set-up returns only from that function; the wrapper stops
        // this one too, before it uses a world that was not made.
        ASSERT_NO_FATAL_FAILURE(INFO_PAGES_TEST::SetUp());
        install_schedule_editor_page();
        ASSERT_NO_FATAL_FAILURE(use_small_world(1));
        // Looked up only after use_small_world has run, because the league belongs to the world
        // set up there.
        league = world->get_league(1);
        ASSERT_NE(league, nullptr);
        // The editor opens on this day, so games added on it are the ones in the grid. Being the
        // last of April, it also makes a series of several days run into the next month.
        league->start_date = schedule_day(30, 4, 2010);
        // One sub-league of one division holds the four teams.
        auto* sub_league = new SUB_LEAGUE(1, "North");
        auto* division = new DIVISION(1, "East");
        // The division holds team ids and not teams; 1 to 4 are the ids the tests use for away and
        // home sides.
        for (int32_t id = 1; id <= 4; ++id) division->add_team_id(id);
        sub_league->divisions.add(division);
        league->sub_leagues.add(sub_league);
    }
    // The report pages written from the program's templates; the leagues folder they go to.
    std::string use_report_templates() {
        // Copies into the test's own folder, replacing files of the same name, so the program's
        // templates are only read.
        std::filesystem::copy(test_support::source_folder() + "/data/templates", temp.file("custom") + "/templates",
                              std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
        install_report_services();
        // Comes after the copy, so that the reports are made from the templates just put in place.
        clear_templates();
        return world->get_folder(LEAGUE_FOLDER_HTML_LEAGUES)->get_os_path();
    }
    EDIT_SCHEDULE_PAGE* open_editor() {
        // EXPECT and not ASSERT, because a function that returns a value cannot use ASSERT. The
        // result may therefore be null, and the tests check it before use.
        EXPECT_TRUE(open_page(38, 1, 0));
        switch_to_opened_page();
        return shown<EDIT_SCHEDULE_PAGE>();
    }
    // A game of the league on that day, added to the world; its id.
    int32_t add_game(const CALENDAR_DATE& date, int32_t away, int32_t home, uint16_t time) {
        // Goes straight into the world's list and past the page, so an editor that is already open
        // has to be opened again to show the game.
        auto* game = new SCHEDULED_GAME;
        game->league_id = 1;
        game->away_team = away;
        game->home_team = home;
        game->day = date.day;
        game->month = date.month;
        game->year = static_cast<uint16_t>(date.year);
        game->time = time;
        world->world->scheduled_games.add(game);
        // The id is the count after adding, so the first game gets 1 and the second 2.
        game->game_id = world->world->scheduled_games.get_count();
        return game->game_id;
    }
    std::vector<const SCHEDULED_GAME*> live_games() const {
        // Empty slots and games marked as deleted are left out. The pointers lead to the world's
        // own games, so a test that keeps one sees later changes to it.
        std::vector<const SCHEDULED_GAME*> games;
        const PTRARRAY& list = world->world->scheduled_games;
        for (int32_t i = 0; i < list.get_count(); ++i)
            if (const auto* game = list.get_as<SCHEDULED_GAME>(i); game != nullptr && game->deleted == 0) games.push_back(game);
        return games;
    }
    void choose_value(WM_LIST_BOX* list, int32_t value) {
        ASSERT_NE(list, nullptr);
        // Selects by the entry's value and not by its row: value 2 in a team list is team 2,
        // wherever the sorting puts it. The frames after it let the page react, and the tests then
        // fetch the page again before going on with it.
        list->select_value(value, false);
        frame(3);
    }
    static std::vector<std::string> list_texts(WM_LIST_BOX* list) {
        std::vector<std::string> texts;
        // The texts come from the list's popup in row order. A missing list or popup gives no
        // texts, and a row without a button is passed over.
        WM_FLOATING_MENU* popup = list != nullptr ? list->get_popup() : nullptr;
        for (int32_t row = 0; popup != nullptr && row < popup->get_row_count(); ++row)
            if (WM_BUTTON* item = popup->get_item(row)) texts.emplace_back(item->get_text());
        return texts;
    }
    void type_time(WM_TEXT_EDIT& field, const std::string& text) {
        // The field is emptied before the click, so that the typed characters are its whole text.
        // An empty text types nothing and sends only the Return key, which is how the emptied
        // field is tested.
        field.set_text("");
        click(field);
        for (const char c : text) {
            harness.window().type_text(std::string(1, c).c_str());
            frame();
        }
        // Return finishes the entry; the frames after it let the page take the time over or refuse
        // it.
        harness.window().tap_key(VK_RETURN);
        frame(2);
    }

    // Set anew for each test in SetUp; tests change the league's rules and state through it.
    LEAGUE* league = nullptr;
};

// The reader is tried on its own first, then through the field in the games list, where a refused
// text must leave the stored time alone.
TEST_F(ScheduleEditorTest, TypedTimesAreReadInTwelveHourFormAndBadOnesKeepTheOldTime) {
    // Times are hours times 100 plus minutes: "7:05 pm" is 1905, and "12:05 am" is 5. Without am
    // or pm, 7:05 counts as evening and 12:30 as just after noon. Hour 0 is refused because the
    // twelve-hour form has none, and so are 60 minutes.
    const struct {
        const char* text;
        bool read;
        uint16_t time;
    } cases[] = {{"7:05", true, 1905},   {"7:05 pm", true, 1905}, {"7:05 am", true, 705},  {"11:30 am", true, 1130},
                 {"12:05 pm", true, 1205}, {"12:05 am", true, 5},  {"12:30", true, 1230}, {"", false, 0},
                 {"25:99", false, 0},    {"7:60", false, 0},     {"0:30", false, 0},     {"late", false, 0}};
    for (const auto& c : cases) {
        // 4242 is no time of day, so finding it afterwards proves that a refused text did not
        // touch the caller's variable.
        uint16_t time = 4242;
        EXPECT_EQ(parse_schedule_time(c.text, time), c.read) << c.text;
        EXPECT_EQ(time, c.read ? c.time : 4242) << c.text;
    }

    // Through the games list: a typed time is stored, an emptied field and "25:99" keep it.
    const int32_t id = add_game(league->start_date, 1, 2, 1905);
    EDIT_SCHEDULE_PAGE* page = open_editor();
    ASSERT_NE(page, nullptr);
    // Two heading rows come before the games, so a single game makes three rows and stands in row
    // 2. Column 0 holds its id, column 5 its time and column 6 its delete button.
    ASSERT_EQ(page->games_grid->get_row_count(), 3);
    auto* field = dynamic_cast<WM_TEXT_EDIT*>(page->games_grid->get_cell(2, 5));
    ASSERT_NE(field, nullptr);
    EXPECT_STREQ(field->get_text(), "7:05 pm");
    EXPECT_EQ(cell_text(*page->games_grid, 2, 0), std::to_string(id));
    type_time(*field, "12:05 am");
    // This is the world's own game, so each check below reads what the page has stored without
    // looking the game up again.
    const SCHEDULED_GAME* game = live_games().front();
    EXPECT_EQ(game->time, 5);
    type_time(*field, "");
    EXPECT_EQ(game->time, 5);
    type_time(*field, "25:99");
    EXPECT_EQ(game->time, 5);
}

TEST_F(ScheduleEditorTest, ADayWithoutGamesShowsTheHeadingsAndAGameIsDeletedFromItsRow) {
    EDIT_SCHEDULE_PAGE* page = open_editor();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(upper_area_page->title_text, "League 1-0 Schedule Editor");
    ASSERT_NE(page->games_grid, nullptr);
    // Just the two heading rows.
    EXPECT_EQ(page->games_grid->get_row_count(), 2);
    EXPECT_EQ(cell_text(*page->games_grid, 1, 1), "Visiting Team");
    EXPECT_EQ(cell_text(*page->games_grid, 1, 5), "Time");

    add_game(league->start_date, 1, 2, 1905);
    // A game on the next day stays out of the grid and must survive the deletion; its home team,
    // 4, identifies it below.
    add_game(schedule_day(1, 5, 2010), 3, 4, 1905);
    // The two games were added behind the page, so it is opened again to list them.
    page = open_editor();
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(page->games_grid->get_row_count(), 3);
    auto* remove = dynamic_cast<WM_BUTTON*>(page->games_grid->get_cell(2, 6));
    ASSERT_NE(remove, nullptr);
    click(*remove);
    frame(2);
    ASSERT_EQ(live_games().size(), 1u);
    EXPECT_EQ(live_games().front()->home_team, 4);
    // The page is fetched again, since the pointer from before the click may no longer be the page
    // on screen.
    page = shown<EDIT_SCHEDULE_PAGE>();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->games_grid->get_row_count(), 2);
}

// Three tries on one form: one side missing, the same team twice, then a proper pairing. Both
// refusals must leave the world without a game, which the ids at the end confirm.
TEST_F(ScheduleEditorTest, ASeriesIsAddedOnConsecutiveDaysOnlyBetweenTwoDifferentTeams) {
    EDIT_SCHEDULE_PAGE* page = open_editor();
    ASSERT_NE(page, nullptr);
    // The team lists run Z to A after "No Team Selected".
    EXPECT_EQ(list_texts(page->team_lists[0]), (std::vector<std::string>{"No Team Selected", "Town 4-0 Owls", "Town 3-0 Owls",
                                                                          "Town 2-0 Owls", "Town 1-0 Owls"}));
    EXPECT_EQ(list_texts(page->type_list), (std::vector<std::string>{"Regular Season Game", "Spring Training Game",
                                                                       "Exhibition Game", "Playoff Game"}));

    // One side left at "No Team Selected" adds nothing and says why.
    choose_value(page->team_lists[0], 2);
    page = shown<EDIT_SCHEDULE_PAGE>();
    ASSERT_NE(page, nullptr);
    // Only the first list has a team; the second still stands at its opening entry.
    click(*page->add_button);
    EXPECT_TRUE(live_games().empty());
    EXPECT_EQ(newest_window_title(), "Schedule Series / Game");
    // The message has to be gone before the next try, which checks that no window is open.
    wm_close_all_dialogs();
    frame(3);

    page = shown<EDIT_SCHEDULE_PAGE>();
    choose_value(page->team_lists[1], 2);
    page = shown<EDIT_SCHEDULE_PAGE>();
    click(*page->add_button);
    EXPECT_TRUE(live_games().empty()) << "the same team on both sides";
    EXPECT_EQ(wm_count_visible_top_level_objects(), 0) << "the same team on both sides says nothing";
    frame(3);

    page = shown<EDIT_SCHEDULE_PAGE>();
    // The first list still holds team 2 from the first try, so this alone makes the pairing 2 at
    // 3: the first list is the away side, the second the home side.
    choose_value(page->team_lists[1], 3);
    page = shown<EDIT_SCHEDULE_PAGE>();
    // Three games from the editor's day, 30 April, fall on 30 April, 1 May and 2 May, so the date
    // must carry over the end of the month.
    choose_value(page->count_list, 3);
    choose_value(page->type_list, 0);
    page = shown<EDIT_SCHEDULE_PAGE>();
    click(*page->add_button);
    const std::vector<const SCHEDULED_GAME*> games = live_games();
    ASSERT_EQ(games.size(), 3u);
    const int32_t days[3][2] = {{30, 4}, {1, 5}, {2, 5}};
    for (size_t i = 0; i < games.size(); ++i) {
        EXPECT_EQ(games[i]->day, days[i][0]);
        EXPECT_EQ(games[i]->month, days[i][1]);
        EXPECT_EQ(games[i]->away_team, 2);
        EXPECT_EQ(games[i]->home_team, 3);
        EXPECT_EQ(games[i]->league_id, 1);
        EXPECT_EQ(games[i]->game_type, 0);
        // Ids start at 1, so the two refused tries used none.
        EXPECT_EQ(games[i]->game_id, static_cast<int32_t>(i) + 1);
    }
    frame(2);
    page = shown<EDIT_SCHEDULE_PAGE>();
    ASSERT_NE(page, nullptr);
    // The series has three games, but the grid shows one day: two heading rows and the game of 30
    // April.
    EXPECT_EQ(page->games_grid->get_row_count(), 3);
    EXPECT_EQ(cell_text(*page->games_grid, 2, 3), "Regular Season");
}

TEST_F(ScheduleEditorTest, TheSubLeagueImportsNeedTwoSubLeagues) {
    const std::vector<std::string> without = {"Clear Schedule",   "Rebuild Schedule", "Export to file",
                                              "Import from file", "Report: Grid",     "Report: Evaluation"};
    EDIT_SCHEDULE_PAGE* page = open_editor();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(menu_captions(page->schedule_menu), without);
    // The menu is compared again only after the editor is reopened. The second sub-league adds two
    // import entries between "Import from file" and the reports, and the other entries keep their
    // order.
    league->sub_leagues.add(new SUB_LEAGUE(2, "South"));
    page = open_editor();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(menu_captions(page->schedule_menu),
              (std::vector<std::string>{"Clear Schedule", "Rebuild Schedule", "Export to file", "Import from file",
                                        "Import for 1st sub league", "Import for 2nd sub league", "Report: Grid",
                                        "Report: Evaluation"}));
}

// The first half clears during pre-season, where a question comes first. The second half moves the
// league on and tries generating, clearing and importing, each of which must answer with its own
// message.
TEST_F(ScheduleEditorTest, ClearingAsksAndWholeScheduleChangesWaitForPreseason) {
    add_game(league->start_date, 1, 2, 1905);
    add_game(league->start_date, 3, 4, 1905);
    EDIT_SCHEDULE_PAGE* page = open_editor();
    ASSERT_NE(page, nullptr);
    ASSERT_NO_FATAL_FAILURE(choose(page->schedule_menu, "Clear Schedule"));
    EXPECT_EQ(newest_window_title(), "Question");
    // Nothing may be gone while the question is still open.
    EXPECT_EQ(live_games().size(), 2u);
    ASSERT_NO_FATAL_FAILURE(press_newest(BUTTON_POSITIVE));
    EXPECT_TRUE(live_games().empty());

    // After opening day.
    league->league_state = 3;
    // Gives the refused commands something to destroy: the count of 1 at the end shows that
    // neither the clearing nor the import touched it.
    add_game(league->start_date, 1, 2, 1905);
    page = open_editor();
    ASSERT_NE(page, nullptr);
    click(*page->generate_button);
    EXPECT_EQ(newest_window_title(), "Schedule generator");
    EXPECT_EQ(newest_window_text(), "Schedules can only be generated during pre-season.");
    wm_close_all_dialogs();
    frame(2);
    // The page is fetched anew for each command, because closing the windows and running frames
    // may have replaced it.
    ASSERT_NO_FATAL_FAILURE(choose(shown<EDIT_SCHEDULE_PAGE>()->schedule_menu, "Clear Schedule"));
    EXPECT_EQ(newest_window_text(), "Schedules can only be cleared during pre-season.");
    wm_close_all_dialogs();
    frame(2);
    ASSERT_NO_FATAL_FAILURE(choose(shown<EDIT_SCHEDULE_PAGE>()->schedule_menu, "Import from file"));
    EXPECT_EQ(newest_window_text(), "Schedules can only be imported during pre-season.");
    EXPECT_EQ(live_games().size(), 1u);
}

// "Rebuild Schedule" makes a new regular season from the league's rules in place of the old games; once a
// game of the league was played it refuses and changes nothing.
TEST_F(ScheduleEditorTest, RebuildingMakesANewSeasonUntilAGameWasPlayed) {
    // Each game counts for two teams, so 4 teams with 12 games each need 4 * 12 / 2 = 24 games.
    league->rules_schedule_games_per_team = 12;
    league->rules_schedule_typical_series = 3;
    // Lies before the league's start on 30 April, so if it survived the rebuild, the date check
    // below would catch it as well as the count.
    add_game(schedule_day(1, 3, 2010), 1, 2, 1905);
    EDIT_SCHEDULE_PAGE* page = open_editor();
    ASSERT_NE(page, nullptr);
    ASSERT_NO_FATAL_FAILURE(choose(page->schedule_menu, "Rebuild Schedule"));
    // Four teams of 12 games each: 24 games of the regular season from its start, the old game gone.
    const std::vector<const SCHEDULED_GAME*> games = live_games();
    ASSERT_EQ(games.size(), 24u);
    for (const SCHEDULED_GAME* game : games) {
        EXPECT_EQ(game->game_type, GT_REGULAR);
        EXPECT_FALSE(game->get_date().is_earlier_than(league->start_date));
    }

    // live_games hands out const games, so the cast is needed to mark one as played.
    const_cast<SCHEDULED_GAME*>(games.front())->played = 1;
    // The refusal goes through the interface services, so a recorder stands in for them during
    // this one command. It lives only as long as the test and is taken out again right after the
    // command.
    test_support::RECORDING_UI ui;
    install_ui_services(&ui);
    ASSERT_NO_FATAL_FAILURE(choose(shown<EDIT_SCHEDULE_PAGE>()->schedule_menu, "Rebuild Schedule"));
    install_ui_services(nullptr);
    EXPECT_EQ(ui.errors, (std::vector<std::string>{"Could not rebuild schedule because games have already been played"}));
    // Compares the pointers in order, so the very same games must still be there; a new season of
    // equal games would fail.
    EXPECT_EQ(live_games(), games);
}

// The Schedule menu's reports write the league's grid and evaluation pages and show them in the web browser.
TEST_F(ScheduleEditorTest, TheReportsAreWrittenAndShownInTheWebBrowser) {
    add_game(schedule_day(30, 4, 2010), 1, 2, 1905);
    const std::string leagues = use_report_templates();
    // The "browser" writes the address it is given into a file.
    const std::string address_file = temp.file("shown_address.txt");
    APP_FRAMEWORK_SETTINGS& settings = app_framework_settings();
    std::strcpy(settings.my_browser_exe, "/bin/sh");
    // The doubled percent sign leaves a plain %s for the shell's printf. In "sh -c command sh
    // address" the word after the command becomes $0, and the address that follows becomes $1,
    // which is what gets written to the file.
    std::snprintf(settings.my_browser_cmd, sizeof settings.my_browser_cmd, "-c \"printf %%s $1 > %s\" sh",
                  address_file.c_str());
    for (const auto& [event, name] : {std::pair{SCHEDULE_EVENT_REPORT_GRID, "league_1_schedule_grid.html"},
                                      std::pair{SCHEDULE_EVENT_REPORT_EVALUATION, "league_1_schedule_evaluation.html"}}) {
        SCOPED_TRACE(name);
        // Without this the second round could read the address left by the first and never wait
        // for its own.
        std::remove(address_file.c_str());
        EDIT_SCHEDULE_PAGE* page = open_editor();
        ASSERT_NE(page, nullptr);
        // The event goes straight to the page, as the menu entry would send it.
        EXPECT_EQ(page->handle_page(nullptr, event, 0), 0);
        EXPECT_TRUE(std::filesystem::exists(leagues + "/" + name));
        std::string address;
        // The browser command runs as a process of its own, so the file may appear late. It is
        // read up to 500 times, 10 milliseconds apart, which is about five seconds before the
        // comparison fails.
        for (int i = 0; i < 500 && address.empty(); ++i) {
            address = test_support::read_file(address_file);
            if (address.empty()) std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        EXPECT_EQ(address, "file://" + leagues + "/" + name);
        // The editor stays on screen.
        frame(2);
        // The report belongs in the browser, so no other page of the program may have opened in
        // the editor's place.
        EXPECT_EQ(shown_stand_in_page(), nullptr);
        EXPECT_NE(shown<EDIT_SCHEDULE_PAGE>(), nullptr);
    }
    // The settings are global; left as they are, a later test would start this shell command as
    // its browser.
    settings.my_browser_exe[0] = '\0';
    settings.my_browser_cmd[0] = '\0';
    clear_templates();
}

// An evaluation page that cannot be written (the leagues folder is a file) is reported, and no page is opened.
TEST_F(ScheduleEditorTest, AnEvaluationThatCannotBeWrittenIsReported) {
    add_game(schedule_day(30, 4, 2010), 1, 2, 1905);
    const std::string leagues = use_report_templates();
    // A plain file takes the folder's place under the same name, so no page can be created beneath
    // it.
    std::filesystem::remove_all(leagues);
    test_support::write_file(leagues, "not a folder");
    EDIT_SCHEDULE_PAGE* page = open_editor();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->handle_page(nullptr, SCHEDULE_EVENT_REPORT_EVALUATION, 0), 0);
    EXPECT_EQ(newest_window_title(), "Error");
    EXPECT_EQ(newest_window_text(), "The report could not be written.");
    wm_close_all_dialogs();
    // The file must go before a folder of that name can be made again.
    std::filesystem::remove(leagues);
    std::filesystem::create_directories(leagues);
    clear_templates();
}

TEST_F(ScheduleEditorTest, AnExportThatFailsIsReported) {
    EDIT_SCHEDULE_PAGE* page = open_editor();
    ASSERT_NE(page, nullptr);
    FOLDER missing = test_support::folder_at(temp.file("custom"));
    // The folder is entered first and removed from disk afterwards, so the FOLDER still names a
    // place that no longer exists and the export has nowhere to write.
    ASSERT_TRUE(missing.enter_folder("gone", true));
    std::filesystem::remove_all(temp.file("custom/gone"));
    EXPECT_FALSE(page->export_to_file(missing, "schedule_L1"));
    EXPECT_EQ(newest_window_title(), "Export Schedule");
    EXPECT_EQ(newest_window_text(), "The schedule could not be written to the file schedule_L1.lsdl.");
    wm_close_all_dialogs();
    frame(2);
    // The same page and name with a folder that exists, so the first failure is due to the folder
    // alone. The ending is added by the export: "schedule_L1" becomes schedule_L1.lsdl.
    FOLDER target = test_support::folder_at(temp.file("custom"));
    EXPECT_TRUE(page->export_to_file(target, "schedule_L1"));
    EXPECT_EQ(newest_window_text(), "Schedule has been written to file.");
    EXPECT_TRUE(std::filesystem::exists(temp.file("custom/schedule_L1.lsdl")));
}

TEST_F(ScheduleEditorTest, TheMenusExportAndImportAScheduleFileThroughTheChooser) {
    add_game(schedule_day(30, 4, 2010), 1, 2, 1905);
    add_game(schedule_day(1, 5, 2010), 3, 4, 1305);
    // Agrees with the two games above: teams 1 to 4 play once each.
    league->rules_schedule_games_per_team = 1;
    EDIT_SCHEDULE_PAGE* page = open_editor();
    ASSERT_NE(page, nullptr);
    const FOLDER custom = test_support::folder_at(temp.file("custom"));
    // The choosers start in the user's customisable data folder.
    if (!is_folder_macro_defined("$MYCUSTDATA")) define_folder_macro("$MYCUSTDATA", custom);
    // The chooser's named places.
    for (const auto& [alias, name] : {std::pair{"$MYAPP", "app"}, std::pair{"$MYPREFDATA", "prefs"}}) {
        // A place that is already defined is left as it is; only a missing one gets a folder in
        // the test's own directory.
        if (is_folder_macro_defined(alias)) continue;
        std::filesystem::create_directories(temp.file(name));
        define_folder_macro(alias, test_support::folder_at(temp.file(name)));
    }
    // "Export to file": the save chooser proposes the league's file; "Save" writes it.
    ASSERT_NO_FATAL_FAILURE(choose(page->schedule_menu, "Export to file"));
    // The cast also checks that the window on top is the file chooser and not a message refusing
    // the command.
    auto* chooser = dynamic_cast<SELECT_FILE_DIALOG*>(wm_newest_visible_top_level());
    ASSERT_NE(chooser, nullptr);
    EXPECT_EQ(newest_window_title(), "Select target file for schedule export...");
    EXPECT_EQ(chooser->file_name, std::string("schedule_") + league->abbr.c_str() + ".lsdl");
    EXPECT_EQ(chooser->start_folder.get_os_path(), custom.get_os_path());
    // Folder and name are set in the chooser directly, and its event is then sent to the page by
    // hand, in place of clicking through the folders.
    chooser->current_folder = custom;
    // Typed without an ending; the file written is mine.lsdl.
    chooser->file_name = "mine";
    EXPECT_EQ(page->handle_page(chooser, SCHEDULE_EVENT_EXPORT_SAVE, 0), 4);
    EXPECT_EQ(newest_window_text(), "Schedule has been written to file.");
    EXPECT_TRUE(std::filesystem::exists(temp.file("custom/mine.lsdl")));
    ASSERT_NO_FATAL_FAILURE(press_newest(BUTTON_ACKNOWLEDGE));
    wm_close_all_dialogs();
    frame(2);

    // "Import from file": a file that does not read says why and keeps the games.
    {
        // The inner block closes the stream at its end, so the text is on disk before the import
        // reads it.
        std::ofstream damaged(temp.file("custom/damaged.lsdl"));
        damaged << "not a schedule\n";
    }
    ASSERT_NO_FATAL_FAILURE(choose(shown<EDIT_SCHEDULE_PAGE>()->schedule_menu, "Import from file"));
    chooser = dynamic_cast<SELECT_FILE_DIALOG*>(wm_newest_visible_top_level());
    ASSERT_NE(chooser, nullptr) << newest_window_title() << " " << newest_window_text();
    EXPECT_EQ(newest_window_title(), "Select schedule file for import...");
    chooser->current_folder = custom;
    chooser->file_name = "damaged.lsdl";
    EXPECT_EQ(page->handle_page(chooser, SCHEDULE_EVENT_IMPORT_LOAD, 0), 4);
    EXPECT_EQ(newest_window_title(), "Import Schedule");
    // rfind from position 0 tests only the beginning, since the reason that follows depends on the
    // file.
    EXPECT_EQ(newest_window_text().rfind("Could not import schedule. ", 0), 0u) << newest_window_text();
    // A failed import must not have cleared the old games first.
    EXPECT_EQ(live_games().size(), 2u);
    ASSERT_NO_FATAL_FAILURE(press_newest(BUTTON_ACKNOWLEDGE));
    wm_close_all_dialogs();
    frame(2);

    // The exported file brings the games back after the schedule was cleared, and the league keeps its name.
    delete_league_games(world->world->scheduled_games, 1, false);
    // With no games left, the two found at the end can only have come from the file.
    ASSERT_TRUE(live_games().empty());
    // Given a name here so that the check below can see the import empty it: the whole schedule
    // now comes from the one file.
    league->schedule_file_2 = "other.lsdl";
    ASSERT_NO_FATAL_FAILURE(choose(shown<EDIT_SCHEDULE_PAGE>()->schedule_menu, "Import from file"));
    chooser = dynamic_cast<SELECT_FILE_DIALOG*>(wm_newest_visible_top_level());
    ASSERT_NE(chooser, nullptr);
    chooser->current_folder = custom;
    chooser->file_name = "mine.lsdl";
    EXPECT_EQ(page->handle_page(chooser, SCHEDULE_EVENT_IMPORT_LOAD, 0), 4);
    EXPECT_EQ(newest_window_text(), "Schedule successfully imported.");
    EXPECT_STREQ(league->schedule_file_1.c_str(), "mine.lsdl");
    EXPECT_STREQ(league->schedule_file_2.c_str(), "");
    ASSERT_EQ(live_games().size(), 2u);
    // The games return in the order they were added: 1 at 2 first, then 3 at 4.
    EXPECT_EQ(live_games()[0]->home_team, 2);
    EXPECT_EQ(live_games()[1]->away_team, 3);
}

}  // namespace
