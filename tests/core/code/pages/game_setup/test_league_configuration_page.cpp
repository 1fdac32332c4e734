// The league configuration page: the editor only in the preseason and the offseason, the structure edits
// its buttons make (with their bounds and questions), the names on ENTER and per keystroke, the custom
// playoffs the edits discard or keep, and the schedule it makes anew.
#include <functional>
#include <vector>

#include "creation/historical/historical_importer.h"
#include "browser/help_engine.h"
#include "dialogs/playoff_dialog.h"
#include "dialogs/select_file_dialog.h"
#include "game_setup_fixture.h"
#include "model/league/division.h"
#include "model/league/sub_league.h"
#include "model/league/league_structure_edits.h"
#include "pages/game_setup/expansion_dialog.h"
#include "pages/game_setup/league_configuration_page.h"
#include "pages/new_game/import_historical_dialog.h"
#include "zirk/input_keys.h"

namespace game_setup_test {
namespace {

// Drives the configuration page through its own controls and through events sent straight to
// handle_page, then checks the league, the database and the newest dialog for the result. A test
// sets league_state first and then calls open_config, because the page decides by that state
// whether it has an editor grid. The helpers look the page up again at every call, so they keep
// working after an edit has rebuilt it.
class LeagueConfiguration : public GAME_SETUP_TEST {
protected:
    LEAGUE_CONFIGURATION_PAGE* open_config(LEAGUE& league) {
        EXPECT_TRUE(open_page(LEAGUE_CONFIGURATION_PAGE_ID, league.league_id, 0));
        apply_pages();
        return shown();
    }
    // The dynamic_cast gives null when the main area shows a page of another class, so a test can
    // tell that the configuration page is gone instead of reading a wrong object.
    static LEAGUE_CONFIGURATION_PAGE* shown() {
        return dynamic_cast<LEAGUE_CONFIGURATION_PAGE*>(static_cast<WM_PAGE_BASE*>(get_area_current_page(WM_AREA_MAIN)));
    }
    // Reaches commands without needing their button, which lets a test ask for an edit past its
    // bound. The page must be open, since shown() is dereferenced unchecked. The handler's result
    // is kept before the two frames run.
    int32_t send(int32_t event, int32_t value) {
        WM_SCRIPT sender(get_style_set("DEFAULT"), 0, 0, 9, 9, "");
        const int32_t result = shown()->handle_page(&sender, event, value);
        frame(2);
        return result;
    }
    // The editor's control of the event and value, or null.
    template <typename T>
    static T* control(int32_t event, intptr_t value) {
        // A page without a grid gives the same null as a missing control, so a null answer proves
        // a button's absence only once the editor is known to be there.
        if (shown() == nullptr || shown()->grid == nullptr) return nullptr;
        // Event and value must both match, because one event serves several rows:
        // CONFIG_DELETE_SUB_LEAGUE has value 0 for the first sub-league and 1 for the second.
        for (const WM_GRID_ROW* row : shown()->grid->rows)
            for (WM_SCREEN_OBJECT* cell : row->cells)
                if (auto* found = dynamic_cast<T*>(cell); found != nullptr && cell->user_data == event && cell->value == value)
                    return found;
        return nullptr;
    }
    // Answers the newest visible dialog by clicking its positive button, found by kind and not by
    // caption, so it serves questions and option dialogs alike. A failed ASSERT leaves this helper
    // but does not stop the calling test.
    void ok() {
        auto* dialog = dynamic_cast<DIALOG_BASE*>(wm_newest_visible_top_level());
        ASSERT_NE(dialog, nullptr);
        WM_BUTTON* positive = nullptr;
        for (int32_t i = 0; i < 3; ++i)
            if (dialog->get_button(i).kind == BUTTON_POSITIVE) positive = dialog->get_button(i).button;
        ASSERT_NE(positive, nullptr);
        click(*positive);
        frame(2);
    }
    void set_custom_playoffs(LEAGUE& league) { league.league_playoffs.use_custom_playoffs = 1; }
    // "Import Hist. Team": its folder chooser opens; the user goes to the record's folder, picks "Master.csv"
    // and confirms, which makes that folder the database's historical data folder.
    void import_hist_team(const std::string& folder) {
        click(*control<WM_BUTTON>(CONFIG_IMPORT_TEAM, 0));
        frame(2);
        auto* chooser = dynamic_cast<SELECT_FILE_DIALOG*>(wm_newest_visible_top_level());
        ASSERT_NE(chooser, nullptr);
        EXPECT_STREQ(chooser->get_title_label()->get_text(),
                     "Select Master.csv or historical_database.odb file from database folder...");
        // The folder is set directly on the chooser, so the list has to be refreshed afterwards;
        // the check of the positive button depends on the files of the new folder being listed.
        ASSERT_TRUE(chooser->current_folder.set_absolute_path(folder.c_str()));
        chooser->refresh_list();
        frame(2);
        ASSERT_TRUE(chooser->is_positive_enabled());  // "Master.csv" is chosen where it is
        click(*chooser->button_of_kind(BUTTON_POSITIVE));
        frame(2);
        // The comparison is made on text, so a caller must spell the folder exactly as
        // get_os_path() returns it.
        EXPECT_EQ(database().import_settings.folder.get_os_path(), folder);
    }
};

TEST_F(LeagueConfiguration, TheEditorOnlyInTheQuietSeasons) {
    // In these states the page still opens with its frame and league menu, and the grid alone is
    // missing. The state is set before each opening, as the page is built from it.
    for (const uint8_t state : {1, 2, 3}) {
        major().league_state = state;
        LEAGUE_CONFIGURATION_PAGE* page = open_config(major());
        ASSERT_NE(page, nullptr);
        EXPECT_NE(page->frame, nullptr);
        EXPECT_NE(page->league_menu, nullptr);
        // The cast makes a failure print the state as a number; a uint8_t would be streamed as a
        // character.
        EXPECT_EQ(page->grid, nullptr) << int(state);
    }
    for (const uint8_t state : {0, 4}) {
        major().league_state = state;
        EXPECT_NE(open_config(major())->grid, nullptr) << int(state);
    }
    EXPECT_EQ(shown()->main_title, std::string(major().name.c_str()) + " Configuration");
}

// The steps build on one another: one sub-league is left, a second is added, then a division, a
// team, a move and a removal. Changing an early step shifts the indexes and counts the later ones
// expect.
TEST_F(LeagueConfiguration, SubLeaguesDivisionsAndTeams) {
    LEAGUE& league = major();
    league.league_state = 0;
    open_config(league);
    // Down to one sub-league: deleting the first of two leaves the second as sub-league 0.
    if (league.sub_leagues.get_count() == 2) {
        // The name is copied before the click because the deletion changes which sub-league stands
        // at each index.
        const std::string second = league.get_sub_league(1)->name.c_str();
        click(*control<WM_BUTTON>(CONFIG_DELETE_SUB_LEAGUE, 0));
        frame(2);
        EXPECT_EQ(newest_message(),
                  "ARE YOU SURE? This will remove the subleague and  its divisions, deleting its teams from the league.");
        ok();
        ASSERT_EQ(league.sub_leagues.get_count(), 1);
        EXPECT_EQ(std::string(league.get_sub_league(0)->name.c_str()), second);
        // The id has to follow the index: the survivor was at 1 and must now carry id 0, or
        // lookups by id and by position would disagree.
        EXPECT_EQ(league.get_sub_league(0)->id, 0);
    }
    // One sub-league offers "Add Subleague": "Sub League 2" with one division; it discards custom playoffs.
    set_custom_playoffs(league);
    ASSERT_NE(control<WM_BUTTON>(CONFIG_ADD_SUB_LEAGUE, 0), nullptr);
    click(*control<WM_BUTTON>(CONFIG_ADD_SUB_LEAGUE, 0));
    frame(2);
    ASSERT_EQ(league.sub_leagues.get_count(), 2);
    EXPECT_EQ(std::string(league.get_sub_league(1)->name.c_str()), "Sub League 2");
    EXPECT_EQ(league.get_sub_league(1)->divisions.get_count(), 1);
    EXPECT_EQ(league.league_playoffs.use_custom_playoffs, 0);
    // With two sub-leagues the add button is gone, while the new one at index 1 has its own delete
    // button.
    EXPECT_EQ(control<WM_BUTTON>(CONFIG_ADD_SUB_LEAGUE, 0), nullptr);
    EXPECT_NE(control<WM_BUTTON>(CONFIG_DELETE_SUB_LEAGUE, 1), nullptr);

    // A division added to the new sub-league is "Division 2"; a team added keeps custom playoffs.
    click(*control<WM_BUTTON>(CONFIG_ADD_DIVISION, 1));
    frame(2);
    ASSERT_EQ(league.get_sub_league(1)->divisions.get_count(), 2);
    EXPECT_EQ(std::string(league.get_sub_league(1)->get_division(1)->name.c_str()), "Division 2");
    set_custom_playoffs(league);
    // For a new team the event carries the sub-league and the value the division: CONFIG_ADD_TEAM
    // + 1 with value 0 means sub-league 1, division 0. Adding a division differs, as there the
    // value is the sub-league.
    click(*control<WM_BUTTON>(CONFIG_ADD_TEAM + 1, 0));
    frame(2);
    EXPECT_EQ(league.get_sub_league(1)->get_division(0)->get_team_count(), 1);
    EXPECT_EQ(league.league_playoffs.use_custom_playoffs, 1);

    // A team moved keeps them; a team removed (after its question) discards them.
    const int32_t moved = league.get_sub_league(1)->get_division(0)->get_team_id(0);
    // The team's id is added to the event, and the value packs the destination as league * 10000 +
    // sub-league * 1000 + division. For a league with id 3, sub-league 1 and division 1 give
    // 31001.
    send(CONFIG_MOVE_TEAM + moved, league.league_id * 10000 + 1 * 1000 + 1);
    EXPECT_EQ(league.get_sub_league(1)->get_division(1)->get_team_count(), 1);
    EXPECT_EQ(league.league_playoffs.use_custom_playoffs, 1);
    // Here the id travels in the value instead of the event. Nothing is checked in the division
    // until ok() has answered the question, because the removal waits for that answer.
    send(CONFIG_REMOVE_TEAM, moved);
    EXPECT_EQ(newest_title(), "Question");
    ok();
    EXPECT_EQ(league.get_sub_league(1)->get_division(1)->get_team_count(), 0);
    EXPECT_EQ(league.league_playoffs.use_custom_playoffs, 0);
}

TEST_F(LeagueConfiguration, AHistoricalClubChosenFromTheSeasonsListJoinsTheDivision) {
    const std::string folder = temp_.file("stats");
    fs::create_directories(folder);
    // The record is copied to a temporary folder, so the import works on the copy and not on the
    // data in the source tree. copy_file takes plain files, so the source folder must hold no
    // subfolders.
    for (const auto& entry : fs::directory_iterator(test_support::source_folder() + "/tests/data/historical/databank"))
        fs::copy_file(entry.path(), fs::path(folder) / entry.path().filename());
    LEAGUE& league = major();
    league.league_state = 0;
    // Runs one whole import, from opening the page to firing "Import Team", and leaves the
    // resulting message on screen for the caller. Its ASSERTs leave just the lambda, which is why
    // each call is wrapped in ASSERT_NO_FATAL_FAILURE.
    const auto import_club = [&](const char* code) {
        open_config(league);
        ASSERT_NO_FATAL_FAILURE(import_hist_team(folder));
        auto* dialog = dynamic_cast<IMPORT_HISTORICAL_DIALOG*>(wm_newest_visible_top_level());
        ASSERT_NE(dialog, nullptr);
        EXPECT_STREQ(dialog->get_title(), "Historical Team Import Options");
        // A copy of the codes, not a reference, so that the list before the year was typed can be
        // compared with the one after it.
        const std::vector<std::string> read_first = dialog->team_codes;
        dialog->year_field->set_text("1927");
        dialog->year_field->fire_callback();
        frame(2);
        // The year alone reads no clubs; "Refresh Teams List" reads those of the year entered.
        EXPECT_EQ(dialog->team_codes, read_first);
        WM_BUTTON* refresh = nullptr;
        // The button is searched by its caption in the first two columns. Both loop conditions
        // test refresh, so the search ends at the first match.
        for (int32_t row = 0; row < dialog->grid->get_row_count() && refresh == nullptr; ++row)
            for (int32_t column = 0; column < 2 && refresh == nullptr; ++column) {
                auto* button = dynamic_cast<WM_BUTTON*>(dialog->grid->get_cell(row, column));
                if (button != nullptr && std::string(button->get_text()) == "Refresh Teams List") refresh = button;
            }
        ASSERT_NE(refresh, nullptr);
        refresh->fire_callback();
        frame(2);
        ASSERT_NE(dialog->team_list, nullptr);
        EXPECT_EQ(dialog->team_codes.size(), 16u);  // the clubs of 1927
        ASSERT_EQ(dialog->team_texts.size(), 16u);
        // rfind with position 0 tests for a prefix: it returns 0 when the text starts with "1927 "
        // and npos otherwise.
        EXPECT_EQ(dialog->team_texts[0].rfind("1927 ", 0), 0u) << dialog->team_texts[0];
        const auto at = std::find(dialog->team_codes.begin(), dialog->team_codes.end(), code);
        ASSERT_NE(at, dialog->team_codes.end());
        // The list's values are positions in team_codes, so a code found at index 3 is chosen with
        // value 3. The codes and the list items must therefore stay in the same order.
        choose(*dialog->team_list, static_cast<int32_t>(at - dialog->team_codes.begin()));
        // "Import Team": every screen area is rebuilt afterwards.
        for (int32_t index : {WM_AREA_UPPER, WM_AREA_LOWER}) wm_area(index)->refresh_requested = 0;
        WM_BUTTON* import = nullptr;
        for (int32_t i = 0; i < 3; ++i)
            if (dialog->get_button(i).kind == BUTTON_POSITIVE) import = dialog->get_button(i).button;
        ASSERT_NE(import, nullptr);
        import->fire_callback();
        // Both flags were zeroed just before the callback, so a nonzero one was set by this
        // import. They are read before frame(2), which gives the areas a chance to act on the
        // requests.
        for (int32_t index : {WM_AREA_UPPER, WM_AREA_LOWER}) EXPECT_NE(wm_area(index)->refresh_requested, 0) << index;
        frame(2);
    };
    const int32_t teams_before = database().teams.get_count();
    const int32_t in_division = league.get_division(0, 0)->get_team_count();
    // A club of the season whose players the record lacks adds nothing.
    ASSERT_NO_FATAL_FAILURE(import_club("BOS"));
    EXPECT_EQ(newest_title(), "Error!");
    EXPECT_EQ(newest_message(), "The historical team import failed!");
    EXPECT_EQ(database().teams.get_count(), teams_before);
    EXPECT_EQ(league.get_division(0, 0)->get_team_count(), in_division);
    wm_close_all_dialogs();

    ASSERT_NO_FATAL_FAILURE(import_club("NYA"));
    EXPECT_EQ(newest_title(), "Information");
    EXPECT_EQ(newest_message(), "The historical team import succeeded!");
    ASSERT_EQ(league.get_division(0, 0)->get_team_count(), in_division + 1);
    // The new club is appended, so the old count is its index: with 8 teams before, it stands at
    // index 8.
    const TEAM* club = database().get_team(league.get_division(0, 0)->get_team_id(in_division));
    ASSERT_NE(club, nullptr);
    EXPECT_STREQ(club->nickname.c_str(), "Yankees 1927");
    wm_close_all_dialogs();

    // The list's first item takes the choice back: no club is imported and the options close.
    open_config(league);
    ASSERT_NO_FATAL_FAILURE(import_hist_team(folder));
    auto* dialog = dynamic_cast<IMPORT_HISTORICAL_DIALOG*>(wm_newest_visible_top_level());
    ASSERT_NE(dialog, nullptr);
    ASSERT_NE(dialog->team_list, nullptr);
    ASSERT_FALSE(items(*dialog->team_list).empty());
    EXPECT_EQ(items(*dialog->team_list)[0], "Please select team");
    // A club is chosen first so that -1, the value of "Please select team", has a choice to take
    // back; on an untouched list the step would prove nothing.
    choose(*dialog->team_list, 0);
    choose(*dialog->team_list, -1);
    const int32_t teams_now = database().teams.get_count();
    ok();
    EXPECT_EQ(newest_title(), "Error!");
    EXPECT_EQ(newest_message(), "Select a team please!");
    EXPECT_EQ(database().teams.get_count(), teams_now);
    EXPECT_EQ(dynamic_cast<IMPORT_HISTORICAL_DIALOG*>(wm_newest_visible_top_level()), nullptr);
    wm_close_all_dialogs();
}

// The team import's options as typed: a season before 1871 becomes 1871 (a short entry on its way keeps its
// text), a later one stays; a negative threshold is stored as 0.
TEST_F(LeagueConfiguration, TheTeamImportOptionsTakeTheSeasonAndThresholds) {
    LEAGUE& league = major();
    league.league_state = 0;
    open_config(league);
    const std::string folder = temp_.file("record");
    fs::create_directories(folder);
    // A header line alone is enough for the chooser to accept the folder, and this test needs no
    // clubs, just the options dialog.
    ASSERT_TRUE(test_support::write_file(folder + "/Master.csv", "playerID\n"));
    ASSERT_NO_FATAL_FAILURE(import_hist_team(folder));
    auto* dialog = dynamic_cast<IMPORT_HISTORICAL_DIALOG*>(wm_newest_visible_top_level());
    ASSERT_NE(dialog, nullptr);
    ASSERT_NE(dialog->year_field, nullptr);
    struct YEAR {
        const char* typed;
        int32_t stored;
        const char* shown;
    };
    // The order matters: "18" comes after 1927 was stored, so the 1871 found then cannot be left
    // over from the first case.
    for (const YEAR& c : {YEAR{"1850", 1871, "1871"}, YEAR{"1927", 1927, "1927"}, YEAR{"18", 1871, "18"}}) {
        SCOPED_TRACE(c.typed);
        dialog->year_field->set_text(c.typed);
        dialog->year_field->fire_callback();
        frame(2);
        // The options are constructed anew from the database at each check, which proves that the
        // typed value was stored there and not merely kept in the dialog.
        EXPECT_EQ(HISTORICAL_IMPORT_OPTIONS(database()).import_year, c.stored);
        EXPECT_STREQ(dialog->year_field->get_text(), c.shown);
    }
    // The field of a threshold, found by its code.
    std::function<WM_TEXT_EDIT*(WM_SCREEN_OBJECT*, int32_t)> field_of = [&](WM_SCREEN_OBJECT* parent, int32_t code) {
        // The children are copied into a local vector because a grid's cells, reached through its
        // rows, are added to the same search. Cells may be null and are skipped below.
        std::vector<WM_SCREEN_OBJECT*> under(parent->get_children().begin(), parent->get_children().end());
        if (const auto* grid = dynamic_cast<const WM_GRID*>(parent))
            for (const WM_GRID_ROW* row : grid->rows)
                for (WM_SCREEN_OBJECT* cell : row->cells) under.push_back(cell);
        for (WM_SCREEN_OBJECT* child : under) {
            if (child == nullptr) continue;
            if (auto* field = dynamic_cast<WM_TEXT_EDIT*>(child); field != nullptr && field->value == code) return field;
            if (WM_TEXT_EDIT* found = field_of(child, code)) return found;
        }
        // The cast keeps the lambda's deduced return type the same in every return; a bare nullptr
        // would have a type of its own and not compile.
        return static_cast<WM_TEXT_EDIT*>(nullptr);
    };
    WM_TEXT_EDIT* hitters = field_of(dialog, IMPORT_HISTORICAL_DIALOG::CODE_ADJUST_HITTERS);
    ASSERT_NE(hitters, nullptr);
    hitters->set_text("-40");
    hitters->fire_callback();
    frame(2);
    EXPECT_EQ(HISTORICAL_IMPORT_OPTIONS(database()).adjust_hitters_ab, 0);
    hitters->set_text("120");
    hitters->fire_callback();
    frame(2);
    // A positive number after the negative one shows that the field passes on what is typed, so
    // the earlier 0 was not simply an untouched default.
    EXPECT_EQ(HISTORICAL_IMPORT_OPTIONS(database()).adjust_hitters_ab, 120);
    wm_close_all_dialogs();
}

TEST_F(LeagueConfiguration, NamesAndBounds) {
    LEAGUE& league = major();
    league.league_state = 4;
    open_config(league);
    // A division's name changes with every keystroke.
    WM_TEXT_EDIT* division_name = control<WM_TEXT_EDIT>(CONFIG_DIVISION_NAME, 0);
    ASSERT_NE(division_name, nullptr);
    type_into(*division_name, "East");
    EXPECT_EQ(std::string(league.get_sub_league(0)->get_division(0)->name.c_str()), "East");
    // A team's name waits for ENTER.
    const int32_t team_id = league.get_sub_league(0)->get_division(0)->get_team_id(0);
    TEAM* team = database().get_team(team_id);
    const std::string before = team->name.c_str();
    WM_TEXT_EDIT* team_name = control<WM_TEXT_EDIT>(CONFIG_TEAM_NAME, team_id);
    ASSERT_NE(team_name, nullptr);
    type_into(*team_name, "Harbor");
    EXPECT_EQ(std::string(team->name.c_str()), before);
    // The key goes to the window and not to the field, so the name field must still have the focus
    // it got while being typed into.
    harness.window().tap_key(VK_RETURN);
    frame(3);
    EXPECT_EQ(std::string(team->name.c_str()), "Harbor");

    // At most 50 divisions in a sub-league and 50 teams in a division.
    SUB_LEAGUE& sub = *league.get_sub_league(0);
    while (sub.divisions.get_count() < LEAGUE_MAX_DIVISIONS) add_division(league, 0);
    // The divisions were added to the model behind the page's back, so the page is asked to
    // rebuild before the next command is sent.
    shown()->request_refresh();
    frame(2);
    send(CONFIG_ADD_DIVISION, 0);
    EXPECT_EQ(newest_title(), "Error!");
    EXPECT_EQ(sub.divisions.get_count(), LEAGUE_MAX_DIVISIONS);
    wm_close_all_dialogs();
    DIVISION& full = *sub.get_division(0);
    // Bare ids fill the division up to its limit, without going through the page's add command.
    // With 8 teams at the start, 42 ids from 90000 to 90041 are added.
    for (int32_t id = 90000; full.get_team_count() < LEAGUE_MAX_DIVISION_TEAMS; ++id) full.add_team_id(id);
    const int32_t teams_before = database().teams.get_count();
    send(CONFIG_ADD_TEAM, 0);
    EXPECT_EQ(newest_message(), "A division holds at most 50 teams.");
    // The refusal has to come before the team is made; otherwise the database would gain a team
    // that belongs to no division.
    EXPECT_EQ(database().teams.get_count(), teams_before);
}

TEST_F(LeagueConfiguration, TheScheduleIsMadeAnewAndTheLeagueMenuSwitches) {
    major().league_state = 0;
    open_config(major());
    EXPECT_EQ(send(CONFIG_GENERATE_SCHEDULE, 0), 5);
    EXPECT_EQ(newest_message(), "Schedule generated!");
    wm_close_all_dialogs();
    // The value is the league's id, and the page must then work on that league: both league_id and
    // the title are checked. shown() is asked again because the switch may replace the page
    // object.
    send(CONFIG_SELECT_LEAGUE, minor().league_id);
    frame(2);
    ASSERT_NE(shown(), nullptr);
    EXPECT_EQ(shown()->league_id, minor().league_id);
    EXPECT_EQ(shown()->main_title, std::string(minor().name.c_str()) + " Configuration");
}

}  // namespace
}  // namespace game_setup_test

namespace game_setup_test {
namespace {

// Works on the expansion wizard through the global open_expansion_dialog, which is null once the
// wizard has closed. open_wizard sets the offseason state before opening the setup page and then
// sends the page the wizard's command. Controls are found by the number they report, so tests look
// them up again after each step that may rebuild the grid.
class ExpansionWizard : public GAME_SETUP_TEST {
protected:
    // The wizard opened by the Functions tab's command for the major league in its offseason.
    EXPANSION_DIALOG* open_wizard() {
        major().league_state = 4;
        open(major().league_id, SETUP_TAB_LEAGUE);
        WM_SCRIPT sender(get_style_set("DEFAULT"), 0, 0, 9, 9, "");
        page()->handle_page(&sender, 5039, 5039);
        frame(2);
        return open_expansion_dialog;
    }
    // The wizard's control reporting the value, or null.
    template <typename T>
    static T* wizard_control(int32_t value) {
        if (open_expansion_dialog == nullptr || open_expansion_dialog->grid == nullptr) return nullptr;
        for (const WM_GRID_ROW* row : open_expansion_dialog->grid->rows)
            for (WM_SCREEN_OBJECT* cell : row->cells) {
                auto* found = dynamic_cast<T*>(cell);
                if (found == nullptr) continue;
                // List boxes carry their number in change_value, other controls in value.
                // Comparing value for both kinds would miss the target and protected players
                // lists.
                const intptr_t reported = dynamic_cast<WM_LIST_BOX*>(cell) != nullptr
                                              ? static_cast<WM_LIST_BOX*>(cell)->change_value
                                              : cell->value;
                if (reported == value) return found;
            }
        return nullptr;
    }
    // Makes the sub-leagues' team counts odd (15 and 15 in a league of 16 and 16).
    void one_team_less_in_each_sub_league() {
        // Takes the first team of each sub-league's first division, which must not be empty.
        // Adding one team to each sub-league afterwards gives even counts again.
        for (int32_t s = 0; s < major().sub_leagues.get_count(); ++s)
            remove_team_from_league(major(), major().get_sub_league(s)->get_division(0)->get_team_id(0));
    }
};

TEST_F(ExpansionWizard, TheAlignmentIsChecked) {
    ASSERT_EQ(major().sub_leagues.get_count(), 2);
    one_team_less_in_each_sub_league();
    ASSERT_NE(open_wizard(), nullptr);
    EXPANSION_DIALOG& wizard = *open_expansion_dialog;
    ASSERT_EQ(major().get_team_count(0) % 2, 1);
    ASSERT_EQ(major().get_team_count(1) % 2, 1);
    const struct {
        int32_t count;
        // A target is sub-league * 100 + division: 0 and 1 both lie in sub-league 0, 100 is the
        // first division of sub-league 1, and -1 means nothing chosen.
        std::vector<int32_t> targets;
        // From 15 and 15, targets 0 and 100 give 16 and 16, which is valid; 0 and 1 give 17 and
        // 15, which is odd. The last two cases reach 18 and 17, but the missing target is reported
        // ahead of the odd count.
        int32_t result;
    } cases[] = {
        {2, {0, 100}, EXPANSION_VALID},                         // one new team in each sub-league
        {2, {0, 1}, EXPANSION_ODD},                             // both in the first
        {6, {0, 100, 0, -1, 0, 100}, EXPANSION_NO_TARGET},      // the fourth without a division
        {6, {0, 0, 0, -1, 100, 100}, EXPANSION_NO_TARGET},      // odd as well, still the missing target
    };
    for (const auto& each : cases) {
        wizard.team_count = each.count;
        // Only the first count entries are written; later ones keep what an earlier case left in
        // them.
        for (int32_t i = 0; i < each.count; ++i) wizard.teams[i].selection = each.targets[static_cast<size_t>(i)];
        EXPECT_EQ(wizard.validate(), each.result) << each.count;
    }
    // "Expand League" with a missing target tells it and keeps the wizard open.
    wizard.team_count = 2;
    // teams[1] still holds target 0 from the last case, so the first team alone lacks a division.
    wizard.teams[0].selection = -1;
    const int32_t teams_before = database().teams.get_count();
    click(*wizard.expand_button);
    frame(2);
    EXPECT_EQ(newest_message(), "You have not selected a target division for one of the expansion teams!");
    // Comparing addresses shows that the same wizard stayed open with its entries, not that
    // another was opened in its place.
    EXPECT_EQ(open_expansion_dialog, &wizard);
    EXPECT_EQ(database().teams.get_count(), teams_before);
    // The box offers its help beside "OK".
    auto* box = dynamic_cast<MESSAGE_BOX*>(wm_newest_visible_top_level());
    ASSERT_NE(box, nullptr);
    bool help = false;
    for (int32_t i = 0; i < 3; ++i)
        if (box->get_button(i).kind == BUTTON_HELP) help = box->get_button(i).id == 20000019;
    EXPECT_TRUE(help);
    ASSERT_NE(box->button_of_kind(BUTTON_POSITIVE), nullptr);
    click(*box->button_of_kind(BUTTON_POSITIVE));
    frame(2);
    EXPECT_EQ(wm_newest_visible_top_level(), &wizard);
}

TEST_F(ExpansionWizard, TheLeagueGrowsWithOrWithoutADraft) {
    one_team_less_in_each_sub_league();
    const int32_t before[2] = {major().get_team_count(0), major().get_team_count(1)};
    ASSERT_NE(open_wizard(), nullptr);
    // The protected players list follows the draft box; the number goes to the league at once.
    ASSERT_NE(wizard_control<WM_LIST_BOX>(EXPANSION_PROTECTED), nullptr);
    EXPECT_EQ(wizard_control<WM_LIST_BOX>(EXPANSION_PROTECTED)->enabled, 0);
    choose(*wizard_control<WM_LIST_BOX>(EXPANSION_TARGET + 0), 0);
    choose(*wizard_control<WM_LIST_BOX>(EXPANSION_TARGET + 1), 100);
    type_into(*wizard_control<WM_TEXT_EDIT>(EXPANSION_NAME + 0), "Harbor");
    EXPECT_EQ(std::string(open_expansion_dialog->teams[0].name.c_str()), "Harbor");
    click(*open_expansion_dialog->expand_button);
    frame(2);
    EXPECT_EQ(open_expansion_dialog, nullptr);
    EXPECT_EQ(major().get_team_count(0), before[0] + 1);
    EXPECT_EQ(major().get_team_count(1), before[1] + 1);
    // Without an expansion draft the new teams lose their mark at once.
    for (int32_t i = 0; i < database().teams.get_count(); ++i) {
        // Slots of the team list may be null, so each is tested before its league is read.
        const TEAM* team = database().teams.get_as<TEAM>(i);
        if (team != nullptr && team->league_id == major().league_id) {
            EXPECT_EQ(team->expansion_team, 0);
        }
    }
    // This absence is the counterpart to the check after the second run, where the same event must
    // exist because the draft box was ticked.
    EXPECT_EQ(world().find_league_event(major().league_id, 7), nullptr);

    // With the draft: the protected players chosen, the protection lists and the draft on the calendar.
    ASSERT_NE(open_wizard(), nullptr);
    tick(*wizard_control<WM_CHECK_BOX>(EXPANSION_DRAFT), true);
    frame(2);
    ASSERT_NE(wizard_control<WM_LIST_BOX>(EXPANSION_PROTECTED), nullptr);
    EXPECT_NE(wizard_control<WM_LIST_BOX>(EXPANSION_PROTECTED)->enabled, 0);
    choose(*wizard_control<WM_LIST_BOX>(EXPANSION_PROTECTED), 15);
    // Checked before the expand button is clicked: the choice is written to the league straight
    // away and does not wait for the expansion.
    EXPECT_EQ(major().expansion_protected_players, 15);
    choose(*wizard_control<WM_LIST_BOX>(EXPANSION_TARGET + 0), 0);
    // Both teams go to the first sub-league this time. The counts are now 16 and 16, so this gives
    // 18 and 16, while one team in each would give 17 and 17 and be refused as odd.
    choose(*wizard_control<WM_LIST_BOX>(EXPANSION_TARGET + 1), 1);
    click(*open_expansion_dialog->expand_button);
    frame(2);
    EXPECT_NE(world().find_league_event(major().league_id, 7), nullptr);
    EXPECT_NE(world().find_league_event(major().league_id, 6), nullptr);
}

}  // namespace
}  // namespace game_setup_test

namespace game_setup_test {
namespace {

// F1 over the expansion wizard and over the playoffs' dialog shows the help of the game setup page's tab they
// stand over.
TEST_F(ExpansionWizard, F1OverTheWizardsOfThePageShowsThePagesHelp) {
    const std::string folder = temp_.file("help");
    fs::create_directories(folder);
    // The help is built in a temporary folder from the templates, and the hooks are installed
    // before F1 is tapped, so the key has something to open.
    make_help_engine(folder, test_support::source_folder() + "/data/help/templates");
    install_help_hooks();
    ASSERT_NE(open_wizard(), nullptr);
    harness.window().tap_key(VK_F1);
    frame(2);
    EXPECT_TRUE(help_window_open());
    EXPECT_NE(open_expansion_dialog, nullptr);
    // Closes the wizard along with the help, so the second half begins without dialogs and its own
    // F1 has to bring the help up.
    wm_close_all_dialogs();
    frame(2);

    // These fields are set before the options tab is opened, because the customize button is then
    // looked up on the page built from them.
    major().playoffs_disabled = 0;
    major().league_playoffs.split_season = 0;
    major().league_playoffs.use_custom_playoffs = 1;
    open(major().league_id, SETUP_TAB_OPTIONS);
    WM_BUTTON* customize = control<WM_BUTTON>(SETUP_EVENT_CUSTOMIZE_PLAYOFFS);
    ASSERT_NE(customize, nullptr);
    customize->fire_callback();
    frame(2);
    ASSERT_NE(dynamic_cast<PLAYOFF_DIALOG*>(wm_newest_visible_top_level()), nullptr);
    harness.window().tap_key(VK_F1);
    frame(2);
    EXPECT_TRUE(help_window_open());
    wm_close_all_dialogs();
    frame(2);
    // The engine goes last, after the dialogs are closed and two frames have run, so that no help
    // window outlives it.
    delete_help_engine();
}

}  // namespace
}  // namespace game_setup_test
