// The layout check over every dialog and box the program can open: one case per window class of the program
// (the source tree is searched for them, so a new window class without its case fails), each opened on the
// small world as the program opens it, checked, and then sent Escape, which must close it or answer it with a
// box of its own. The start screen with its windows is checked here too.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "browser/help_engine.h"
#include "dialogs/add_manager_dialog.h"
#include "dialogs/addons_dialog.h"
#include "dialogs/attribute_filter_dialogs.h"
#include "dialogs/backup_dialog.h"
#include "dialogs/bb_cards_dialog.h"
#include "dialogs/bookmarks_dialog.h"
#include "dialogs/coach_action_menu.h"
#include "dialogs/coach_contract_dialog.h"
#include "dialogs/create_player_dialog.h"
#include "dialogs/edit_recap_dialog.h"
#include "dialogs/exhibition_dialog.h"
#include "dialogs/filter_dialogs.h"
#include "dialogs/league_color_dialog.h"
#include "dialogs/load_game_dialog.h"
#include "dialogs/online_ftp_info_dialog.h"
#include "dialogs/online_league_upload_dialog.h"
#include "dialogs/online_report_upload_dialog.h"
#include "dialogs/online_team_files_dialog.h"
#include "dialogs/player_action_menu.h"
#include "dialogs/playoff_dialog.h"
#include "dialogs/preferences_dialog.h"
#include "dialogs/quickstart_dialogs.h"
#include "dialogs/restore_dialog.h"
#include "dialogs/select_colour_dialog.h"
#include "dialogs/select_file_dialog.h"
#include "dialogs/select_manager_dialog.h"
#include "dialogs/sim_dialog.h"
#include "dialogs/small_setting_dialogs.h"
#include "dialogs/storylines_list_dialog.h"
#include "dialogs/table_dialogs.h"
#include "dialogs/team_color_dialog.h"
#include "dialogs/template_dialog.h"
#include "dialogs/widget_dialog.h"
#include "framework/text_box.h"
#include "framework/message_box.h"
#include "framework/progress_dialog.h"
#include "framework/table.h"
#include "layout_fixture.h"
#include "model/league/league.h"
#include "model/player/player.h"
#include "model/staff/coach.h"
#include "model/staff/human_manager.h"
#include "model/team/team.h"
#include "model/world/scheduled_game.h"
#include "pages/entry_page.h"
#include "pages/game_setup/expansion_dialog.h"
#include "pages/new_game/import_historical_dialog.h"
#include "pages/new_game/league_wizard.h"
#include "pages/new_game/new_game_page.h"
#include "pages/team/team_page.h"
#include "wm_debug_dialog.h"

namespace {

using layout_test::LAYOUT_TEST;

// The call-back for windows that the cases construct themselves. It ignores its arguments and
// gives the same answer for whichever button was pressed, so a press here runs none of the work an
// owner of the window would do.
int32_t close_on_any(WM_SCREEN_OBJECT*, intptr_t, intptr_t) { return 4; }

// Named ahead of its definition because the two types need each other: a case's opener takes the
// fixture, and the fixture's check_case takes a case.
class LayoutDialogsTest;

// How a window class is opened. A window that only passes on its look (a base class) names the classes its
// cases check instead; a menu closes by a click beside it and needs no button of its own; a progress window
// stands only while its work runs.
enum class OPENING { WINDOW, MENU, PROGRESS, BASE };

// One row of the table of windows. class_name has two uses: check_case compares it with the class
// of the window that opened, and it becomes the last part of the test's name, so it must be the
// exact class name and stand in one row only. open is null in the BASE rows, which the test skips
// before anything calls it.
struct DIALOG_CASE {
    const char* class_name;
    OPENING opening;
    std::function<void(LayoutDialogsTest&)> open;
};

// The fixture the openers work with. They are lambdas outside the class and reach only its public
// members, so the inherited helpers they call are named again in the public part. The small
// getters look their object up afresh at each call, so they follow the world of the running test.
class LayoutDialogsTest : public LAYOUT_TEST {
public:
    using LAYOUT_TEST::apply_pages;
    using LAYOUT_TEST::frame;
    using LAYOUT_TEST::user_click;
    DATABASE& world() { return *database_; }
    // Needs a current manager who has a team: both lookups are dereferenced at once, and
    // club_player() and league() build on this.
    TEAM& club() { return *database_->get_team(database_->current_human_manager->team_id); }
    // Takes the first player of the manager's club who is not deleted. With none there it falls
    // back to the first player of the list, whichever club he is with, so the list must not be
    // empty.
    PLAYER& club_player() {
        for (int32_t i = 0; i < database_->players.get_count(); ++i) {
            auto* player = database_->players.get_as<PLAYER>(i);
            if (player != nullptr && player->team_id == club().team_id && player->deleted == 0) return *player;
        }
        return *database_->players.get_as<PLAYER>(0);
    }
    // The first coach not marked deleted, of whichever club, or else the first of the list, which
    // must therefore hold one.
    COACH& a_coach() {
        for (int32_t i = 0; i < database_->coaches.get_count(); ++i) {
            auto* coach = database_->coaches.get_as<COACH>(i);
            if (coach != nullptr && coach->deleted == 0) return *coach;
        }
        return *database_->coaches.get_as<COACH>(0);
    }
    LEAGUE& league() { return *database_->get_league(club().league_id); }
    // An ASSERT that fails leaves only the function it stands in. If the page does not open, the
    // opener that called this still goes on, which is why the openers that need a table test it
    // for null themselves.
    void show_page(int32_t page_id, int32_t first, int32_t second) {
        ASSERT_TRUE(open_page(page_id, first, second));
        apply_pages();
    }
    // For the cases that call a window's constructor instead of one of the program's open
    // functions: the window joins the area's top-level objects first and is shown after that. It
    // stays up when the opener returns, so check_case can find it.
    static void add_window(WM_DIALOG* window, int32_t area = WM_AREA_MAIN) {
        wm_area(area)->add_top_level_object(window, false);
        window->show();
    }
    // The list table the shown page holds, or null.
    static TABLE* shown_table() {
        TABLE* found = nullptr;
        // Searches depth first, trying a child before the child's own children, so the first table
        // in drawing-tree order wins. The shared variable stops the search: once it is set,
        // neither test in the loop passes at any depth. The lambda calls itself by name, which is
        // why it is held in a std::function.
        std::function<void(WM_SCREEN_OBJECT*)> find = [&](WM_SCREEN_OBJECT* object) {
            for (WM_SCREEN_OBJECT* child : object->get_children()) {
                if (found == nullptr) found = dynamic_cast<TABLE*>(child);
                if (found == nullptr) find(child);
            }
        };
        find(wm_area(WM_AREA_MAIN));
        return found;
    }
    // Opens the menu by a click and chooses its item of that caption while its pop-up is open.
    void choose_from_menu(WM_MENU* menu, const std::string& caption) {
        ASSERT_NE(menu, nullptr);
        user_click(*menu);
        ASSERT_NE(menu->popup, nullptr);
        for (int32_t row = 0; row < menu->popup->get_row_count(); ++row) {
            WM_BUTTON* item = menu->popup->get_item(row);
            // A row may give no item. The caption is a std::string, so the characters are compared
            // and not the pointers, and the whole caption must match: "Edit Views" would not find
            // the item "Edit Views...".
            if (item != nullptr && caption == item->get_text()) {
                // As the pop-up's own monitor hands its item's press on.
                wm_system().set_current_area(WM_AREA_MAIN);
                WM_FLOATING_MENU* const open_popup = wm_current_popup;
                // The menu's pop-up is the current one for just the length of the call-back, and
                // the one noted before is put back afterwards. The pop-up is hidden only then,
                // because the call-back is handed an item that belongs to it.
                wm_current_popup = menu->popup;
                item->callback(item, item->user_data, item->value);
                wm_current_popup = open_popup;
                menu->popup->hide(false, false);
                frame(2);
                return;
            }
        }
        // Reached only when no row matched, as a match returns from inside the loop. The failure
        // does not stop the test: check_case goes on and also reports that the window did not
        // open.
        ADD_FAILURE() << "no item \"" << caption << "\"";
    }
    // Gives one line of text or more for each fault and the empty string when there is none, so
    // the test compares it with "" and a failure prints the whole list.
    std::string check_case(const DIALOG_CASE& c);
};

// The classes of the program that derive from WM_DIALOG, found in the sources.
std::set<std::string> window_classes_of_the_sources() {
    namespace fs = std::filesystem;
    // Maps each class name to the name of its first base. The key is the bare name, so of two
    // classes with the same name the one read last counts.
    std::map<std::string, std::string> base_of;
    // Finds a class only when it is written in this form: a name of capitals, digits and
    // underscores, a blank before the colon, and a public base first. "class A_BOX final : public
    // B_BOX" gives A_BOX and B_BOX. Blanks may be line breaks, so a declaration over two lines is
    // found too. Test classes with small letters in their names do not match.
    const std::regex declaration(R"(class\s+([A-Z][A-Z0-9_]*)\s+(?:final\s+)?:\s*public\s+([A-Z][A-Z0-9_]*))");
    for (const char* root : {"core/code", "zirk_libs"}) {
        // The iterator throws when a root folder does not exist, so a wrong source folder makes
        // the test fail instead of leaving it an empty list of classes that would pass.
        for (const fs::directory_entry& entry :
             fs::recursive_directory_iterator(fs::path(test_support::source_folder()) / root)) {
            const std::string extension = entry.path().extension().string();
            if (!entry.is_regular_file() || (extension != ".h" && extension != ".cpp")) continue;
            std::ifstream file(entry.path());
            std::stringstream text;
            text << file.rdbuf();
            // Kept in a named string because the regex matches point into it: iterating over a
            // temporary would leave them pointing at freed text.
            const std::string source = text.str();
            for (std::sregex_iterator it(source.begin(), source.end(), declaration), end; it != end; ++it)
                base_of[(*it)[1].str()] = (*it)[2].str();
        }
    }
    std::set<std::string> windows;
    for (const auto& [name, base] : base_of) {
        // Follows the bases upward by name. With A_BOX on B_BOX and B_BOX on WM_DIALOG, the walk
        // for A_BOX goes B_BOX, then WM_DIALOG, and A_BOX is listed. A base the sources do not
        // declare, such as a library's class, gives the empty string and ends the walk. WM_DIALOG
        // itself is not listed, since the walk starts at a class's base.
        for (std::string up = base; !up.empty();) {
            if (up == "WM_DIALOG") {
                windows.insert(name);
                break;
            }
            auto next = base_of.find(up);
            up = next != base_of.end() ? next->second : std::string();
        }
    }
    return windows;
}

// The loop counter of the BLOCKING_MSG_BOX case, kept at file level so that check_blocking_box can
// name the set of buttons in its report: the observer that calls it captures nothing.
int32_t answer_set = 0;
// Gathers the faults of all the boxes of one case. It outlives a test, so check_case empties it
// before the opener runs and reads it afterwards.
std::string blocking_box_faults;

// The modal box checked where it stands, then answered by Escape.
void check_blocking_box(BLOCKING_MSG_BOX& box) {
    // This has to run while msgbox is still waiting: when the opener returns, the box has been
    // answered and check_case finds no window to look at.
    layout_check::CHECK check;
    check.check_window(box);
    blocking_box_faults += layout_check::report(check.faults, "BLOCKING_MSG_BOX set " + std::to_string(answer_set));
}

// The table is made at the first call and the same vector is returned from then on, so an index
// used as a test's parameter keeps meaning the same row. Making it opens nothing: the openers run
// later, one in each test, against that test's world.
const std::vector<DIALOG_CASE>& dialog_cases() {
    static const std::vector<DIALOG_CASE> cases = {
        {"ADDONS_DIALOG", OPENING::WINDOW, [](LayoutDialogsTest&) { open_addons_dialog(); }},
        {"ADD_MANAGER_DIALOG", OPENING::WINDOW,
         [](LayoutDialogsTest& t) {
             LayoutDialogsTest::add_window(new ADD_MANAGER_DIALOG(skin_holder(), false, t.world(), "Add Human Manager to Game",
                                                                  "Start Game", 1, 2, close_on_any, 0));
         }},
        {"ATTRIBUTE_FILTER_DIALOG", OPENING::BASE, nullptr},
        {"ATTRIBUTE_PLAYER_FILTER_DIALOG", OPENING::WINDOW,
         [](LayoutDialogsTest&) {
             // The window is still up when this opener has returned. A static filter is still
             // there by then, where a local one would be gone before the check.
             static TABLE_FILTER filter;
             LayoutDialogsTest::add_window(new ATTRIBUTE_PLAYER_FILTER_DIALOG(filter, close_on_any, 1, 2));
         }},
        {"ATTRIBUTE_COACH_FILTER_DIALOG", OPENING::WINDOW,
         [](LayoutDialogsTest&) {
             static TABLE_FILTER filter;
             LayoutDialogsTest::add_window(new ATTRIBUTE_COACH_FILTER_DIALOG(filter, close_on_any, 1, 2));
         }},
        {"BACKUP_DIALOG", OPENING::WINDOW, [](LayoutDialogsTest&) { open_backup_dialog(); }},
        {"BB_CARDS_DIALOG", OPENING::WINDOW, [](LayoutDialogsTest& t) { open_bb_cards_dialog(0, t.club_player().id); }},
        {"BLOCKING_MSG_BOX", OPENING::WINDOW,
         [](LayoutDialogsTest&) {
             // Each set of buttons, the long message growing the box; Escape answers each.
             set_blocking_box_observer([](BLOCKING_MSG_BOX& box) {
                 check_blocking_box(box);
                 // The key goes straight into the input state because msgbox does not return
                 // before the box is answered, so a key sent after the call would come too late.
                 // The check comes first, while the box still stands.
                 input_state.last_key = VK_ESCAPE;
             });
             for (answer_set = 0; answer_set < 4; ++answer_set) {
                 std::string text = "A question about the season to come.";
                 // Only the last set gets the long message: the first line and twelve more, 13
                 // lines in all. The other three sets are checked with a box of one line.
                 if (answer_set == 3)
                     for (int32_t i = 0; i < 12; ++i) text += "\nA further line of the message.";
                 msgbox("Question", text.c_str(), answer_set, nullptr, nullptr, -1);
             }
             // Taken away again because the observer is not tied to this test: left in place, it
             // would check and answer the modal boxes of later tests as well.
             set_blocking_box_observer(nullptr);
         }},
        {"BOOKMARKS_DIALOG", OPENING::WINDOW, [](LayoutDialogsTest&) { open_bookmarks_dialog(); }},
        {"COACH_ACTION_MENU", OPENING::MENU, [](LayoutDialogsTest& t) { open_coach_action_menu(t.a_coach().id); }},
        {"COACH_CONTRACT_DIALOG", OPENING::WINDOW,
         [](LayoutDialogsTest& t) { LayoutDialogsTest::add_window(new COACH_CONTRACT_DIALOG(t.a_coach(), false)); }},
        {"FILTER_DIALOG", OPENING::BASE, nullptr},
        {"COACH_FILTER_DIALOG", OPENING::WINDOW,
         [](LayoutDialogsTest& t) {
             t.show_page(9, -1, 1);
             TABLE* table = LayoutDialogsTest::shown_table();
             // The filter dialog is built on a table, so a page that holds one is opened first. If
             // there is none, this leaves the opener only, and check_case then reports the window
             // as not opened.
             ASSERT_NE(table, nullptr);
             LayoutDialogsTest::add_window(new COACH_FILTER_DIALOG(*table, 0, close_on_any, 1, 2));
         }},
        {"PLAYER_FILTER_DIALOG", OPENING::WINDOW,
         [](LayoutDialogsTest& t) {
             t.show_page(8, -1, 1);
             TABLE* table = LayoutDialogsTest::shown_table();
             ASSERT_NE(table, nullptr);
             LayoutDialogsTest::add_window(new PLAYER_FILTER_DIALOG(*table, 0, close_on_any, 1, 2));
         }},
        {"CREATE_BB_CARD_DIALOG", OPENING::WINDOW,
         [](LayoutDialogsTest&) { LayoutDialogsTest::add_window(new CREATE_BB_CARD_DIALOG(close_on_any)); }},
        {"CREATE_PLAYER_DIALOG", OPENING::WINDOW,
         [](LayoutDialogsTest&) { LayoutDialogsTest::add_window(new CREATE_PLAYER_DIALOG()); }},
        {"DIALOG_BASE", OPENING::BASE, nullptr},
        {"DOWNLOAD_LEAGUE_FILES", OPENING::WINDOW,
         [](LayoutDialogsTest& t) {
             // The transfer settings go into the world before the dialog is opened. The host is
             // the loopback address, so a connection would not leave this computer.
             WORLD& world = *t.world().world;
             world.online_league_mode = 1;
             world.team_file_transfer.host = "127.0.0.1";
             world.team_file_transfer.user = "league";
             world.team_file_transfer.port = 21;
             open_team_files_download_dialog();
         }},
        {"EDIT_PROFILE_DIALOG", OPENING::WINDOW,
         [](LayoutDialogsTest&) { open_profile_editor("db_yearly_dump_csv", WM_AREA_UPPER); }},
        {"EDIT_RECAP_DIALOG", OPENING::WINDOW,
         [](LayoutDialogsTest& t) {
             const auto* game = t.world().world->scheduled_games.get_as<SCHEDULED_GAME>(0);
             ASSERT_NE(game, nullptr);
             open_edit_recap_dialog(game->game_id);
         }},
        {"ENTER_TEXT_DIALOG", OPENING::WINDOW,
         [](LayoutDialogsTest&) {
             LayoutDialogsTest::add_window(new ENTER_TEXT_DIALOG(
                 skin_holder(), "Save View", "Name the view you have set up, so that you can choose it again.",
                 "Enter Name", "", 20, 0, BUTTON_CHOICE{"Cancel", 1, 0, BUTTON_CANCEL},
                 BUTTON_CHOICE{"Save", 2, 0, BUTTON_POSITIVE}, close_on_any));
         }},
        {"EXHIBITION_DIALOG", OPENING::WINDOW, [](LayoutDialogsTest&) { open_exhibition_dialog(); }},
        {"EXPANSION_DIALOG", OPENING::WINDOW,
         [](LayoutDialogsTest& t) { LayoutDialogsTest::add_window(new EXPANSION_DIALOG(t.league().league_id)); }},
        {"FTP_INFO_DIALOG", OPENING::WINDOW, [](LayoutDialogsTest&) { open_ftp_info_dialog(); }},
        {"FTP_UPLOAD_DIALOG", OPENING::WINDOW, [](LayoutDialogsTest&) { open_report_upload_settings_dialog(); }},
        {"GAME_NAME_DIALOG", OPENING::WINDOW,
         [](LayoutDialogsTest& t) {
             // The start screen's "New 2010 Major League Game" asks for the game's name.
             open_entry_page();
             t.frame(3);
             // The start screen may come with a window over it, such as "Getting Started", which
             // would stand between the click and the button.
             wm_close_all_dialogs();
             t.frame();
             ASSERT_NE(entry_page, nullptr);
             // The button is found by its place in the list, so a change in the order of the start
             // screen's buttons has to be followed here and in the test of the long game name.
             t.user_click(*entry_page->main_buttons[2]);
         }},
        {"HELP_DIALOG", OPENING::WINDOW,
         [](LayoutDialogsTest&) {
             // The program's help pages, as the start-up makes them.
             make_help_engine(std::string(getenv("FENWOLD_HOME")) + "/layout_help",
                              test_support::source_folder() + "/data/help/templates");
             // Comes after the help engine is made, since the help page is asked of it. The
             // engine's folder is built from FENWOLD_HOME, which must be set: getenv gives null
             // for a missing variable, and a std::string cannot be made from that.
             open_help_for(nullptr, 1017);
         }},
        {"IMPORT_HISTORICAL_DIALOG", OPENING::WINDOW,
         [](LayoutDialogsTest& t) {
             open_new_game_page_from_bar();
             t.apply_pages();
             // The cast gives null when the main area shows no page or one of another kind, and
             // the next line stops the opener before the page is dereferenced.
             auto* page = dynamic_cast<PAGE_BASE*>(static_cast<WM_PAGE_BASE*>(get_area_current_page(WM_AREA_MAIN)));
             ASSERT_NE(page, nullptr);
             // The setup database is dereferenced here, so the new game page is opened before it,
             // as in the wizard's case below.
             open_historical_league_dialog(*page, *gs_setup_database);
         }},
        {"LEAGUE_COLOR_DIALOG", OPENING::WINDOW, [](LayoutDialogsTest& t) { open_league_color_dialog(t.league().league_id); }},
        {"LEAGUE_FILES_UPLOAD_DIALOG", OPENING::WINDOW, [](LayoutDialogsTest&) { open_league_upload_settings_dialog(); }},
        {"LOAD_GAME_DIALOG", OPENING::WINDOW,
         [](LayoutDialogsTest&) { open_load_game_dialog_on_start_screen([] {}); }},
        {"LOAD_QUICKSTART_DIALOG", OPENING::WINDOW,
         [](LayoutDialogsTest&) { open_load_quickstart_dialog(WM_AREA_UPPER, [] {}); }},
        {"LOAD_TEMPLATE_DIALOG", OPENING::WINDOW, [](LayoutDialogsTest&) { open_load_template_dialog(WM_AREA_UPPER, true); }},
        {"MESSAGE_BOX", OPENING::WINDOW,
         [](LayoutDialogsTest&) {
             // The page's forms: two buttons, and three with a long text.
             auto* page = dynamic_cast<PAGE_BASE*>(static_cast<WM_PAGE_BASE*>(get_area_current_page(WM_AREA_MAIN)));
             ASSERT_NE(page, nullptr);
             std::string text = "Are you sure you want to release this player? His contract is paid to its end.";
             // With the first line this makes a question of eleven lines, so the box is checked
             // with far more text than an ordinary question has.
             for (int32_t i = 0; i < 10; ++i) text += "\nA further line of the question.";
             page->open_question_box(20000004, PAGE_EVENT_NO, PAGE_EVENT_OK, "Question", text.c_str());
         }},
        {"PLAYER_ACTION_MENU", OPENING::MENU, [](LayoutDialogsTest& t) { open_player_action_menu(t.club_player().id); }},
        {"PLAYOFF_DIALOG", OPENING::WINDOW, [](LayoutDialogsTest& t) { open_playoff_dialog(t.league(), &t.world()); }},
        {"PREFERENCES_DIALOG", OPENING::WINDOW, [](LayoutDialogsTest&) { open_preferences_dialog(WM_AREA_UPPER); }},
        {"WM_PROGRESS_BAR_DIALOG", OPENING::BASE, nullptr},
        {"PROGRESS_BAR_DIALOG", OPENING::PROGRESS,
         [](LayoutDialogsTest&) { LayoutDialogsTest::add_window(new PROGRESS_BAR_DIALOG()); }},
        {"RESTORE_DIALOG", OPENING::WINDOW, [](LayoutDialogsTest&) { open_restore_dialog(WM_AREA_UPPER, 0); }},
        {"SAVE_QUICKSTART_DIALOG", OPENING::WINDOW, [](LayoutDialogsTest&) { open_save_quickstart_dialog(); }},
        {"SELECT_COLOUR", OPENING::WINDOW,
         [](LayoutDialogsTest&) {
             LayoutDialogsTest::add_window(new SELECT_COLOUR(BUTTON_CHOICE{"Help", 1, 0, BUTTON_HELP},
                                                             BUTTON_CHOICE{"OK", 2, 0, BUTTON_POSITIVE},
                                                             BUTTON_CHOICE{"Cancel", 3, 0, BUTTON_NEGATIVE}, close_on_any));
         }},
        {"SELECT_DATE_DIALOG", OPENING::WINDOW,
         [](LayoutDialogsTest& t) {
             LayoutDialogsTest::add_window(new SELECT_DATE_DIALOG(t.world().world->current_date,
                                                                  BUTTON_CHOICE{"OK", 1, 0, BUTTON_POSITIVE},
                                                                  BUTTON_CHOICE{"Cancel", 2, 0, BUTTON_CANCEL}, close_on_any));
         }},
        {"SELECT_FILE_DIALOG", OPENING::WINDOW,
         [](LayoutDialogsTest&) {
             FOLDER start;
             ASSERT_TRUE(start.set_path("$MYCUSTDATA"));
             LayoutDialogsTest::add_window(
                 new SELECT_FILE_DIALOG("Open a Team File", "Open", 1, 2, start, ".tea", "layout_check", close_on_any));
         }},
        {"SELECT_MANAGER_DIALOG", OPENING::WINDOW, [](LayoutDialogsTest&) { open_select_manager_dialog(false); }},
        {"SIM_DIALOG", OPENING::WINDOW, [](LayoutDialogsTest&) { open_sim_dialog(); }},
        {"START_DIALOG", OPENING::WINDOW, [](LayoutDialogsTest&) { open_start_dialog(WM_AREA_UPPER); }},
        {"STORYLINES_LIST_DIALOG", OPENING::WINDOW, [](LayoutDialogsTest&) { open_storylines_list_dialog(); }},
        {"TABLE_FILTERS_DIALOG", OPENING::WINDOW,
         [](LayoutDialogsTest& t) {
             t.show_page(8, -1, 1);
             TABLE* table = LayoutDialogsTest::shown_table();
             ASSERT_NE(table, nullptr);
             // Goes through the table's own menu as a user does, so the dialog is made by the
             // menu's call-back with whatever that hands it, and the test needs no constructor
             // call of its own.
             t.choose_from_menu(table->filter_menu, "Edit Filters...");
         }},
        {"TABLE_VIEWS_DIALOG", OPENING::WINDOW,
         [](LayoutDialogsTest& t) {
             t.show_page(8, -1, 1);
             TABLE* table = LayoutDialogsTest::shown_table();
             ASSERT_NE(table, nullptr);
             t.choose_from_menu(table->views_menu, "Edit Views...");
         }},
        {"TABLE_VIEW_COLUMNS_DIALOG", OPENING::WINDOW,
         [](LayoutDialogsTest& t) {
             t.show_page(8, -1, 1);
             TABLE* table = LayoutDialogsTest::shown_table();
             ASSERT_NE(table, nullptr);
             t.choose_from_menu(table->views_menu, "Customize...");
         }},
        {"TEAM_COLOR_DIALOG", OPENING::WINDOW, [](LayoutDialogsTest& t) { open_team_color_dialog(t.club().team_id); }},
        {"WEXO_PROGRESS_BAR_DIALOG", OPENING::PROGRESS,
         [](LayoutDialogsTest&) { show_progress_dialog("Please wait...", "Saving the game", 20, true); }},
        {"WIDGET_DIALOG", OPENING::WINDOW, [](LayoutDialogsTest&) { open_widget_dialog(); }},
        {"WIZARD_DIALOG", OPENING::WINDOW,
         [](LayoutDialogsTest& t) {
             open_new_game_page_from_bar();
             t.apply_pages();
             // Closes whatever the new game page has put up, so that the wizard is the newest
             // window when check_case looks for it.
             wm_close_all_dialogs();
             open_league_wizard(*gs_setup_database, false);
         }},
        {"WM_DEBUG_TOOLS_DIALOG", OPENING::WINDOW,
         [](LayoutDialogsTest&) { LayoutDialogsTest::add_window(new WM_DEBUG_TOOLS_DIALOG(), WM_AREA_UPPER); }},
        {"WM_FLOATING_MENU", OPENING::BASE, nullptr},
    };
    return cases;
}

// Opens the case's window over the manager's home page, checks the screen, then sends Escape: the window
// must close, or answer with a newer window over it.
std::string LayoutDialogsTest::check_case(const DIALOG_CASE& c) {
    // Each case starts from the same page with no window left open. Otherwise a window of the page
    // before could be taken for the one under test, or be checked along with it.
    show_page(5, 1, 0);
    wm_close_all_dialogs();
    frame();
    blocking_box_faults.clear();
    c.open(*this);
    frame(2);
    std::string faults = blocking_box_faults;
    WM_SCREEN_OBJECT* window = wm_newest_visible_top_level();
    // The modal boxes have been checked and answered inside the opener, so here no window is
    // expected and their faults are already in the list. The name is compared as a std::string
    // because two char pointers would be compared by address.
    if (c.class_name != std::string("BLOCKING_MSG_BOX")) {
        if (window == nullptr || layout_check::class_name(*window) != c.class_name)
            return faults + c.class_name + ": not opened (the newest window is " +
                   (window != nullptr ? layout_check::describe(*window) : std::string("none")) + ")\n";
    }
    // The windows alone: the page behind is the page cases' affair.
    layout_check::CHECK check;
    // Looks at every visible window and not just the newest, so a dialog that opens with another
    // over it is checked too. Pop-up menus are passed over except in the cases that are about a
    // menu.
    for (WM_SCREEN_OBJECT* shown : wm_top_level_list)
        if (shown->visible != 0 && (dynamic_cast<WM_FLOATING_MENU*>(shown) == nullptr || c.opening == OPENING::MENU))
            check.check_window(*shown);
    for (const layout_check::FAULT& fault : check.faults) {
        // A menu closes by a click beside it, a progress window with its work.
        if (fault.kind == layout_check::FAULT_KIND::NO_WAY_OUT && c.opening != OPENING::WINDOW) continue;
        faults += std::string(c.class_name) + ": " + layout_check::kind_name(fault.kind) + ": " + fault.text + "\n";
    }
    // F1 on a window with a help button opens its help page, written from its own text. Not here: a message
    // box (its text is its help), and the windows opened here with a stand-in call-back in place of their
    // owner's, which serves their help button.
    const std::set<std::string> help_elsewhere{"HELP_DIALOG", "MESSAGE_BOX", "SELECT_COLOUR", "CREATE_BB_CARD_DIALOG"};
    // The cast gives null for a window that is not a DIALOG_BASE, and also for no window at all,
    // as after the modal boxes. Both skip the F1 step.
    if (const auto* helped = dynamic_cast<const DIALOG_BASE*>(window);
        c.opening == OPENING::WINDOW && helped != nullptr && helped->button_of_kind(BUTTON_HELP) != nullptr &&
        help_elsewhere.count(c.class_name) == 0) {
        faults += help_faults_after_f1(c.class_name, "");
        // The order of the two tests matters: closing may have destroyed the window, so its
        // visible field is read only if the pointer is still in the list of top-level objects. The
        // test after Escape keeps to the same order.
        if (!wm_is_top_level_object(window) || window->visible == 0) {
            // With the window gone there is nothing left to send Escape to, so the case tidies up
            // and ends here with the faults found so far.
            faults += std::string(c.class_name) + ": F1 closed it\n";
            close_progress_dialog();
            wm_close_all_dialogs();
            frame();
            return faults;
        }
    }
    // Escape is the cancel of a dialog that has one (a standard button of the cancel, acknowledging or
    // negative kind, or its own cancel button); a window that closes only by its "OK" keeps it.
    const auto* dialog = dynamic_cast<const DIALOG_BASE*>(window);
    // A window that is not a DIALOG_BASE has no buttons to ask about and is expected to leave on
    // Escape. A dialog whose one button is an "OK" of the positive kind, without an escape_button,
    // gives false, and no Escape is sent to it.
    const bool cancels = dialog == nullptr || dialog->escape_button != nullptr ||
                         dialog->button_of_kind(BUTTON_CANCEL) != nullptr ||
                         dialog->button_of_kind(BUTTON_ACKNOWLEDGE) != nullptr ||
                         dialog->button_of_kind(BUTTON_NEGATIVE) != nullptr;
    if (c.opening == OPENING::WINDOW && window != nullptr && cancels && c.class_name != std::string("BLOCKING_MSG_BOX")) {
        harness.window().tap_key(VK_ESCAPE);
        frame(3);
        WM_SCREEN_OBJECT* newest = wm_newest_visible_top_level();
        const bool closed = !wm_is_top_level_object(window) || window->visible == 0;
        // It is a fault only if the window still stands and is also the newest. A dialog that
        // answers Escape with a question of its own stays open beneath it, but the newest window
        // is then the question, and that passes.
        if (!closed && newest == window) faults += std::string(c.class_name) + ": Escape left it open\n";
    }
    // Clears up whatever the case has left, a question over its dialog included, so that nothing
    // stands over the next page. The progress window has a close function of its own and is closed
    // by it first.
    close_progress_dialog();
    wm_close_all_dialogs();
    frame();
    return faults;
}

TEST_F(LayoutDialogsTest, EveryWindowClassOfTheProgramHasItsCase) {
    std::set<std::string> listed;
    for (const DIALOG_CASE& c : dialog_cases()) listed.insert(c.class_name);
    // Compares in one direction: each class found in the sources needs a row, and a BASE row
    // counts as one. A row whose class is no longer in the sources is not noticed here.
    for (const std::string& name : window_classes_of_the_sources())
        EXPECT_TRUE(listed.count(name) != 0) << name << " derives from WM_DIALOG but has no case here";
}

// The parameter is the index of a row in dialog_cases(), which makes each window a test of its
// own: one that fails does not keep the others from being checked.
class LayoutEachDialogTest : public LayoutDialogsTest, public testing::WithParamInterface<size_t> {};

TEST_P(LayoutEachDialogTest, TheWindowIsDrawnWholeAndEscapeLeavesIt) {
    const DIALOG_CASE& c = dialog_cases()[GetParam()];
    // Must come before check_case: the BASE rows have no opener, and calling an empty
    // std::function throws.
    if (c.opening == OPENING::BASE) GTEST_SKIP() << c.class_name << " is checked through the classes built on it";
    EXPECT_EQ(check_case(c), "");
}

// The range leaves out its end, so the indexes run from 0 to size() - 1 and a new row gets its
// test without a change here.
INSTANTIATE_TEST_SUITE_P(EveryWindow, LayoutEachDialogTest, testing::Range<size_t>(0, dialog_cases().size()),
                         [](const testing::TestParamInfo<size_t>& info) {
                             // GoogleTest wants names that are unique and made of letters, digits
                             // and underscores, which class names are. The case of SIM_DIALOG ends
                             // in "TheWindowIsDrawnWholeAndEscapeLeavesIt/SIM_DIALOG" and can be
                             // run alone by that name.
                             return std::string(dialog_cases()[info.param].class_name);
                         });

// A modal box opened just after a progress box closed (a connection test's result after its "Please wait...")
// stands alone: where the progress box stood, the screen beside the box shows what was there before it.
TEST_F(LayoutDialogsTest, AModalBoxAfterAProgressBoxShowsTheScreenWithoutIt) {
    frame(2);
    const auto pixel = [](int32_t x, int32_t y) { return screen_image.row(y)[x]; };
    // The screen row by row, so the pixel at x, y is found at y * width + x: on a screen 800 wide,
    // x 5 of row 2 is entry 1605. The observer below reads it by the same rule.
    std::vector<uint32_t> before;
    for (int32_t y = 0; y < screen_image.get_height(); ++y)
        for (int32_t x = 0; x < screen_image.get_width(); ++x) before.push_back(pixel(x, y));
    show_progress_dialog("Please wait...", "Testing the connection", 5, false);
    ASSERT_NE(current_progress_dialog, nullptr);
    struct AREA {
        int32_t x, y, width, height;
    };
    // The observer captures nothing, so what it needs is held in statics. They are set in
    // statements of their own, because a static's initializer runs only once and a repeated run of
    // the test would keep the old values.
    static AREA progress;
    // Copied now, since the progress box may no longer be read once it has been closed.
    progress = {current_progress_dialog->x, current_progress_dialog->y, current_progress_dialog->width,
                current_progress_dialog->height};
    // No frame is run between this and the message box. A frame here could redraw the screen and
    // wipe away the very remains the test looks for.
    close_progress_dialog();
    static const std::vector<uint32_t>* shown_before;
    static int32_t beside;
    static int32_t changed;
    // Points at a local vector, which is valid because the observer runs only inside the msgbox
    // call below, before this test returns.
    shown_before = &before;
    beside = 0;
    changed = 0;
    set_blocking_box_observer([](BLOCKING_MSG_BOX& box) {
        // The progress box's rectangle, cut to the screen so that no pixel outside the image is
        // read: a box at x -5 and 100 wide is compared from 0 to 94.
        for (int32_t y = std::max(progress.y, 0); y < std::min(progress.y + progress.height, screen_image.get_height()); ++y)
            for (int32_t x = std::max(progress.x, 0); x < std::min(progress.x + progress.width, screen_image.get_width()); ++x) {
                // Pixels under the new box are bound to differ and are left out, so only those
                // beside it are counted and compared.
                if (x >= box.x && x < box.x + box.width && y >= box.y && y < box.y + box.height) continue;
                ++beside;
                if (screen_image.row(y)[x] != (*shown_before)[static_cast<size_t>(y) * screen_image.get_width() + x]) ++changed;
            }
        // Answers the box once the pixels are counted. Without it msgbox would go on waiting and
        // the test would not end.
        input_state.last_key = VK_ESCAPE;
    });
    msgbox("Test", "Success: the connection works.", 0, nullptr, nullptr, -1);
    set_blocking_box_observer(nullptr);
    EXPECT_GT(beside, 0) << "the box covers the whole progress box: the case shows nothing";
    EXPECT_EQ(changed, 0) << "of " << beside << " pixels beside the box";
}

// The start screen, as a first start shows it with "Getting Started" over it, and without it.
TEST_F(LayoutDialogsTest, TheStartScreenIsDrawnWhole) {
    open_entry_page();
    wm_switch_pages(wm_system(), WM_AREA_ENTRY);
    frame(4);
    EXPECT_EQ(faults_now("start screen"), "");
    // The second check reaches what the windows covered in the first one.
    wm_close_all_dialogs();
    EXPECT_EQ(faults_now("start screen"), "");
}

// The preset game's name as the user types it, past its 32 characters: the field keeps the first 32 and says
// so under it, and every character it holds stands inside it, the caret in sight (CTest label user-roads).
using UserRoadsGameName = LayoutDialogsTest;

// The alias gives the test a suite name of its own on the same fixture. 29 letters and then 10
// make 39 typed, of which the field keeps 32 and drops 7. One backspace leaves 31, and the note
// goes again.
TEST_F(UserRoadsGameName, ALongNameShowsWholeAndTheFieldSaysItIsFull) {
    open_entry_page();
    frame(3);
    wm_close_all_dialogs();
    frame();
    ASSERT_NE(entry_page, nullptr);
    user_click(*entry_page->main_buttons[2]);
    auto* dialog = dynamic_cast<ENTER_TEXT_DIALOG*>(wm_newest_visible_top_level());
    ASSERT_NE(dialog, nullptr);
    // Makes sure that the click opened the question for the game's name and not another text
    // dialog, before anything is typed into it.
    ASSERT_STREQ(dialog->get_title(), "Enter a name for the game...");
    ASSERT_NE(dialog->limit_note, nullptr);
    TEXT_BOX_BASE& field = *dialog->get_field();
    const auto all_inside = [&] {
        for (int32_t r = 0; r < field.line_run_count(0); ++r) {
            const TEXT_BOX_WORD* run = field.run_at(0, r);
            if (run != nullptr && run->x + run->width > field.x + field.width) return false;
        }
        return true;
    };
    harness.window().type_text("MMMMMMMMMMMMMMMMMMMMMMMMMMMMM");
    frame(2);
    EXPECT_EQ(dialog->limit_note->visible, 0) << "29 characters leave room";
    harness.window().type_text("MMMMMMMMMM");
    frame(2);
    EXPECT_EQ(field.get_text(), std::string(32, 'M'));
    ASSERT_NE(field.run_at(0, 0), nullptr);
    // 32 * 5 is 160 pixels, more than five for each letter. Without this, runs measured with no
    // width would satisfy the test that all of them stand inside the field.
    EXPECT_GT(field.run_at(0, 0)->width, 32 * 5) << "the letters have their widths";
    EXPECT_TRUE(all_inside());
    EXPECT_NE(dialog->limit_note->visible, 0);
    EXPECT_STREQ(dialog->limit_note->get_text(), "At most 32 characters.");
    // Both right edges are tested, the note's against the dialog and the dialog's against the
    // drawing target, because the note could fit a dialog that itself runs off the screen.
    EXPECT_LE(dialog->limit_note->x + dialog->limit_note->width, dialog->x + dialog->width);
    EXPECT_LE(dialog->x + dialog->width, wm_target().get_width());
    // A character less and the note goes.
    harness.window().type_text("\b");
    frame(2);
    EXPECT_EQ(field.get_text().size(), 31u);
    EXPECT_EQ(dialog->limit_note->visible, 0);
}

// The box that tells where a replay was saved: the whole path stands inside it, however deep the saved games
// folder lies (CTest label user-roads).
using UserRoadsSavedReplay = LayoutDialogsTest;

TEST_F(UserRoadsSavedReplay, TheSavedFilesWholePathShowsInTheBox) {
    open_entry_page();
    frame(3);
    wm_close_all_dialogs();
    frame();
    // The path has a long stretch without a blank, so breaking lines at blanks alone may not be
    // enough to fit it. The file's name stands at the very end, where text that is cut off would
    // be lost first.
    const std::string path = "/home/a_user_with_a_long_name/.local/share/fenwold/saved_games/"
                             "A World With A Long Name Too.lg/replays/the_game_of_the_year.rpl";
    show_in_upper_area(new MESSAGE_BOX(skin_holder(), "Information", ("File saved as:\n" + path).c_str(),
                                       BUTTON_CHOICE{"OK", 0, 0, BUTTON_POSITIVE}, BUTTON_CHOICE{}, nullptr));
    frame(3);
    auto* box = dynamic_cast<MESSAGE_BOX*>(wm_newest_visible_top_level());
    ASSERT_NE(box, nullptr);
    TEXT_BOX_BASE& text = *box->get_text_box();
    std::string shown;
    for (int32_t line = 0; line < text.line_count(); ++line)
        for (int32_t r = 0; r < text.line_run_count(line); ++r) {
            const TEXT_BOX_WORD* run = text.run_at(line, r);
            // A blank at a line's end shows nothing.
            if (run == nullptr || run->get_text().find_first_not_of(' ') == std::string::npos) continue;
            // The right edge shows a run cut at the side, and the bottom edge on the next line
            // shows one that has fallen below the text box. Both are expectations that let the
            // loop go on, so each run outside is reported with its text.
            EXPECT_LE(run->x + run->width, text.x + text.width) << run->get_text();
            EXPECT_LE(run->y + run->height, text.y + text.height) << run->get_text();
            shown += run->get_text();
        }
    // The file's name may be broken over two lines, as "the_game_of_" and "the_year.rpl". The runs
    // are joined without their blanks before the search, so a break does not hide it, and the name
    // has no blank of its own to lose.
    std::string without_blanks;
    for (const char c : shown)
        if (c != ' ') without_blanks += c;
    EXPECT_NE(without_blanks.find("the_game_of_the_year.rpl"), std::string::npos) << shown;
    // The box must not make room for the path by growing wider than the screen.
    EXPECT_LE(box->x + box->width, wm_target().get_width());
}

}  // namespace
