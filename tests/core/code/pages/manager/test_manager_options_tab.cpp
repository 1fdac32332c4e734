// Tests of the manager options tab and the password events on a generated world: what the tab enables, the
// forcing of the minor league tasks, the password dialogs with right and wrong entries (the commissioner
// password in place of the manager's), commissioner mode, and the settings kept through a save and a load.
#include <algorithm>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "database/account_data_files.h"
#include "dialogs/bb_cards_dialog.h"
#include "database/database.h"
#include "dialogs/select_file_dialog.h"
#include "faces/face_generator.h"
#include "framework/dialog_base.h"
#include "framework/text_box.h"
#include "manager_home_fixture.h"
#include "model/person/face_parameters.h"
#include "model/person/face_random.h"
#include "model/person/face_styles.h"
#include "model/world/nation.h"
#include "framework/app_framework.h"
#include "pages/game_setup/game_setup_page.h"
#include "reports/cards/picture_builder.h"
#include "wm_menu.h"
#include "zirk/folder.h"
#include "zirk/image.h"

namespace manager_home_test {
namespace {

// The file chooser's shortcuts and recent folders read the program's, the preferences' and the saved games'
// folders.
void define_chooser_folders(const std::string& root) {
    // Each alias gets a directory of its own below the root: with root "/tmp/w", "$MYPREFDATA"
    // becomes "/tmp/w/prefs". The directory is created before the macro is defined, so an alias
    // defined here names a folder that exists.
    for (const auto& [alias, name] :
         {std::pair{"$MYAPP", "app"}, std::pair{"$MYPREFDATA", "prefs"}, std::pair{"$SAVEDGAMES", "saved"}}) {
        // An alias that is already defined keeps its folder, so calling this again, or after other
        // code has set the macro, changes nothing.
        if (is_folder_macro_defined(alias)) continue;
        std::filesystem::create_directories(root + "/" + name);
        define_folder_macro(alias, test_support::folder_at(root + "/" + name));
    }
}


// Each test starts with the options tab open. The helpers find a control by the event number it
// reports, not by its place on the page, and look it up afresh on every call, because the page may
// have been rebuilt since the last one. Their ASSERT checks leave only the helper when they fail;
// the test that called it goes on.
class ManagerOptionsTab : public MANAGER_HOME_TEST {
protected:
    void SetUp() override {
        MANAGER_HOME_TEST::SetUp();
        open_home(MANAGER_TAB_OPTIONS);
        // A fatal failure here keeps the test body from running, so the tests may use home() at
        // their start without checking it again.
        ASSERT_NE(home(), nullptr);
        ASSERT_EQ(home()->shown_tab(), MANAGER_TAB_OPTIONS);
    }
    // The control of the grids that reports the event, or null.
    template <typename T>
    T* control(int32_t event) {
        // The options grid is searched before the control grid, and the first control that has
        // both the wanted type and the event is returned. A grid the page did not build is
        // skipped.
        for (WM_GRID* grid : {home()->options_grid, home()->control_grid}) {
            if (grid == nullptr) continue;
            for (const WM_GRID_ROW* row : grid->rows)
                for (WM_SCREEN_OBJECT* cell : row->cells) {
                    auto* found = dynamic_cast<T*>(cell);
                    if (found == nullptr) continue;
                    // A list box reports a choice by its change_value, while the other controls
                    // report by their value. Comparing a list box by its value would miss it.
                    const intptr_t reported =
                        dynamic_cast<WM_LIST_BOX*>(cell) != nullptr ? static_cast<WM_LIST_BOX*>(cell)->change_value : cell->value;
                    if (reported == event) return found;
                }
        }
        return nullptr;
    }
    // The tick button toggles, so it is clicked only when the box is not yet in the wanted state.
    // Calling set_box(30, true) on a checked box clicks nothing and raises no event.
    void set_box(int32_t event, bool checked) {
        WM_CHECK_BOX* box = control<WM_CHECK_BOX>(event);
        ASSERT_NE(box, nullptr) << event;
        if (box->is_checked() != checked) click(*box->tick_button);
        frame(2);
    }
    // The event is the list's change_value, and the value is that of the entry, not its row. Thus
    // choose(17, 0) takes the entry with value 0 from the list that reports 17.
    void choose(int32_t event, int32_t value) {
        WM_LIST_BOX* list = control<WM_LIST_BOX>(event);
        ASSERT_NE(list, nullptr) << event;
        list->select_value(value, false);
        frame(3);
    }
    // Types the text into the newest password dialog and presses its positive button.
    void answer_password(const std::string& text) {
        // The password dialog must be the newest visible window, so a message box left open above
        // it makes this fail. Tests close the dialogs between two attempts for that reason.
        auto* dialog = dynamic_cast<ENTER_TEXT_DIALOG*>(wm_newest_visible_top_level());
        ASSERT_NE(dialog, nullptr);
        ASSERT_NE(dialog->get_field(), nullptr);
        EXPECT_NE(dialog->get_field()->flags & TEXT_BOX_PASSWORD, 0);
        dialog->get_field()->set_text(text.c_str());
        WM_BUTTON* ok = nullptr;
        // The button is found by its kind and not by its slot, so the order of the buttons in the
        // dialog does not matter. Slots of another kind are passed over.
        for (int32_t i = 0; i < 3; ++i)
            if (dialog->get_button(i).kind == BUTTON_POSITIVE) ok = dialog->get_button(i).button;
        ASSERT_NE(ok, nullptr);
        click(*ok);
    }
    // Gives an empty string when the newest window is no dialog or has no title, so a comparison
    // fails with a readable text and no null is followed.
    static std::string newest_title() {
        auto* dialog = dynamic_cast<WM_DIALOG*>(wm_newest_visible_top_level());
        return dialog != nullptr && dialog->get_title_label() != nullptr ? dialog->get_title_label()->get_text() : "";
    }
    // An empty result means that no message box is on top. A password dialog there also gives an
    // empty string, which tells a refusal shown in a box from a dialog that is merely still open.
    static std::string newest_message() {
        auto* box = dynamic_cast<MESSAGE_BOX*>(wm_newest_visible_top_level());
        return box != nullptr && box->get_text_box() != nullptr ? box->get_text_box()->get_text() : "";
    }
};

TEST_F(ManagerOptionsTab, NewsLevelZeroDisablesTheCategoriesButNotTheShortlist) {
    choose(17, 0);
    EXPECT_EQ(manager()->news_level, 0);
    frame(2);
    // The choice may have rebuilt the page, so it is fetched again before its boxes are looked up.
    ASSERT_NE(home(), nullptr);
    for (int32_t event = 70; event <= 78; ++event) {
        WM_CHECK_BOX* box = control<WM_CHECK_BOX>(event);
        ASSERT_NE(box, nullptr) << event;
        EXPECT_EQ(box->tick_button->enabled, 0) << event;
        // The nine boxes from 70 to 78 are disabled but stay checked: level 0 greys the categories
        // out and does not clear what was chosen in them.
        EXPECT_TRUE(box->is_checked()) << event;
    }
    ASSERT_NE(control<WM_CHECK_BOX>(18), nullptr);
    EXPECT_NE(control<WM_CHECK_BOX>(18)->tick_button->enabled, 0);
}

TEST_F(ManagerOptionsTab, RosterMovesToTheComputerForceBothMinorLeagueTasks) {
    choose(1, 1);
    frame(2);
    ASSERT_NE(home(), nullptr);
    // One choice writes three settings. The list that reports event 1 sets the roster moves to 1,
    // and the signings and promotions follow without their own lists being touched.
    EXPECT_EQ(manager()->control[CONTROL_ROSTER_MOVES], 1);
    EXPECT_EQ(manager()->control[CONTROL_MINOR_SIGNINGS], 1);
    EXPECT_EQ(manager()->control[CONTROL_MINOR_PROMOTIONS], 1);
    // The two dependent lists must show the forced value 1 as well as be disabled; a list that was
    // only disabled could still display the old choice.
    for (int32_t event : {3, 60}) {
        WM_LIST_BOX* list = control<WM_LIST_BOX>(event);
        ASSERT_NE(list, nullptr) << event;
        EXPECT_EQ(list->selected_value, 1) << event;
        EXPECT_EQ(list->enabled, 0) << event;
    }
}

TEST_F(ManagerOptionsTab, AffiliateManagerIsTheParentsGm) {
    TEAM* affiliate = nullptr;
    // Takes the first team whose parent is the manager's present team. This has to happen before
    // his team_id is changed below, since the search compares against it.
    for (int32_t i = 0; i < database().teams.get_count() && affiliate == nullptr; ++i) {
        auto* candidate = database().teams.get_as<TEAM>(i);
        if (candidate != nullptr && candidate->parent_team_id == manager()->team_id) affiliate = candidate;
    }
    ASSERT_NE(affiliate, nullptr);
    // Only the record is changed here, so the tab is opened again to build its rows for the
    // affiliate. A row's cells are joined with "|", which is why the expected text holds the task,
    // the bar and then "GM of" with the parent's name.
    manager()->team_id = affiliate->team_id;
    open_home(MANAGER_TAB_OPTIONS);
    const std::vector<std::string> rows = rows_of(home()->control_grid);
    const std::string gm = "GM of " + std::string(database().get_team(affiliate->parent_team_id)->name.c_str());
    EXPECT_TRUE(std::find(rows.begin(), rows.end(), "Roster Moves (Demotions, Promotions etc)|" + gm) != rows.end());
    EXPECT_TRUE(std::find(rows.begin(), rows.end(), "Initiate and react to trades|" + gm) != rows.end());
    for (const std::string& row : rows) EXPECT_EQ(row.find("Minor League"), std::string::npos) << row;
}

TEST_F(ManagerOptionsTab, PasswordsRightWrongAndTheCommissioners) {
    // A manager without a password is asked for the new one at once.
    set_box(19, true);
    EXPECT_EQ(newest_title(), "Enter new Password");
    answer_password("secret");
    EXPECT_TRUE(manager()->check_password("secret"));
    EXPECT_FALSE(manager()->check_password("other"));
    // The switch and the password are separate fields. Both are checked, here and after the wrong
    // entry below, because one could change without the other.
    EXPECT_EQ(manager()->use_password, 1);

    // Turning the box off with a wrong password keeps both.
    open_home(MANAGER_TAB_OPTIONS);
    set_box(19, false);
    EXPECT_EQ(newest_title(), "Enter old Password or Commish Password");
    answer_password("wrong");
    EXPECT_EQ(newest_message(), "Wrong Password entered!");
    EXPECT_EQ(manager()->use_password, 1);
    EXPECT_TRUE(manager()->password.is_set());
    // Closes the refusal and whatever dialog is still open, so that the next newest_title() or
    // answer_password() meets the dialog of the next step.
    wm_close_all_dialogs();

    // The commissioner password opens in place of the manager's old one.
    ASSERT_TRUE(world().password.set_password("commish"));
    // Marks the commissioner password as not given yet. The flag is set by hand because setting a
    // password and having entered it are two different states.
    world().password.password_given = 0;
    open_home(MANAGER_TAB_OPTIONS);
    // The event is handed straight to the page's handler instead of clicking a control. The result
    // 0 goes with an opened dialog; the page itself does not change.
    EXPECT_EQ(home()->handle_page(nullptr, 20, 0), 0);
    frame(2);
    answer_password("commish");
    // The accepted entry leads straight to the second dialog, so the next answer goes to the new
    // password's field. Were the first entry refused, this title check would fail before "fresh"
    // is typed.
    EXPECT_EQ(newest_title(), "Enter new Password");
    answer_password("fresh");
    EXPECT_TRUE(manager()->check_password("fresh"));
    EXPECT_FALSE(manager()->check_password("secret"));
}

TEST_F(ManagerOptionsTab, CommissionerModeAppliesTheStateAsked) {
    // Online league, two commissioners: the second may give his rights up and keeps his team.
    world().online_league_mode = 1;
    manager()->set_commissioner_rights(true);
    const int32_t own = manager()->team_id;
    // Marks the team as run by this manager on the team's side too, so that both records agree.
    // The check at the end that he keeps his team relies on this link; the test of a commissioner
    // without a team clears the same two fields.
    for (int32_t i = 0; i < database().teams.get_count(); ++i) {
        auto* team = database().teams.get_as<TEAM>(i);
        if (team != nullptr && team->team_id == own) {
            team->human_team = 1;
            team->human_id = manager()->id;
        }
    }
    // He is the only commissioner: the box cannot be turned off.
    open_home(MANAGER_TAB_OPTIONS);
    set_box(30, false);
    EXPECT_EQ(newest_message(), "You are the only commish in online league mode.");
    EXPECT_TRUE(manager()->is_commissioner());
    wm_close_all_dialogs();

    // A password not given yet is asked for; a wrong one changes nothing, the right one applies the box.
    auto* second = new HUMAN_MANAGER();
    second->set_commissioner_rights(true);
    database().add_human_manager(second);
    // A single space is a valid password here and must match as it is typed. If the entry were
    // trimmed, the right answer below would become empty and the rights would stay.
    ASSERT_TRUE(world().password.set_password(" "));
    world().password.password_given = 0;
    open_home(MANAGER_TAB_OPTIONS);
    set_box(30, false);
    EXPECT_EQ(newest_title(), "Enter Commish Password");
    answer_password("nope");
    EXPECT_EQ(newest_message(), "Wrong Commish Password entered!");
    // The wrong password leaves the rights as they were even though the box on the page has
    // already been clicked: the record changes only once the password is accepted.
    EXPECT_TRUE(manager()->is_commissioner());
    wm_close_all_dialogs();
    open_home(MANAGER_TAB_OPTIONS);
    set_box(30, false);
    answer_password(" ");
    EXPECT_FALSE(manager()->is_commissioner());
    EXPECT_EQ(manager()->team_id, own);
}

// Whether the upper bar's manager menu, as last built, offers the commissioner's "Act as... " sub-menu.
bool bar_offers_acting_as() { return upper_area_page != nullptr && upper_area_page->act_as_menu != nullptr; }

TEST_F(ManagerOptionsTab, CommissionerModeReadsTheAccountDataAgainAndRebuildsTheBars) {
    // The commissioner's account file holds an upload host; the world has another one by now.
    manager()->set_commissioner_rights(true);
    world().league_file_upload.host.assign("upload.example");
    // The file is written while the host is "upload.example"; the line after it changes only the
    // world in memory. When the box is turned on, finding "upload.example" again can therefore
    // only come from reading the file.
    ASSERT_TRUE(save_accounts_data(database(), true));
    world().league_file_upload.host.assign("changed");
    // The rights are taken away directly on the record, past the page's handler, so nothing has
    // told the bars. The refresh is requested by hand below, and the assertion after it makes sure
    // that the test starts from bars without the sub-menu.
    manager()->set_commissioner_rights(false);
    for (const int32_t bar : {WM_AREA_UPPER, WM_AREA_LOWER}) wm_area(bar)->refresh_requested = 1;
    open_home(MANAGER_TAB_OPTIONS);
    ASSERT_FALSE(bar_offers_acting_as());

    // Turned on: the commissioner's account data are his, and the bars offer his menus.
    set_box(30, true);
    ASSERT_TRUE(manager()->is_commissioner());
    EXPECT_STREQ(world().league_file_upload.host.c_str(), "upload.example");
    EXPECT_TRUE(bar_offers_acting_as());
    // Turned off: the bars take them away.
    set_box(30, false);
    ASSERT_FALSE(manager()->is_commissioner());
    EXPECT_FALSE(bar_offers_acting_as());

    // Behind the commissioner password: the right one switches the rights and the bars follow.
    ASSERT_TRUE(world().password.set_password("commish"));
    world().password.password_given = 0;
    open_home(MANAGER_TAB_OPTIONS);
    set_box(30, true);
    EXPECT_EQ(newest_title(), "Enter Commish Password");
    answer_password("commish");
    EXPECT_TRUE(manager()->is_commissioner());
    EXPECT_TRUE(bar_offers_acting_as());

    // The only commissioner of an online league keeps his rights, and the password dialog stays open.
    world().online_league_mode = 1;
    // The password was accepted a moment ago, which would let the next change through without a
    // dialog. Clearing the flag makes the page ask again.
    world().password.password_given = 0;
    open_home(MANAGER_TAB_OPTIONS);
    set_box(30, false);
    ASSERT_EQ(newest_title(), "Enter Commish Password");
    // The pointer is kept to recognise this very dialog afterwards, when the message box is the
    // newest window.
    auto* dialog = dynamic_cast<ENTER_TEXT_DIALOG*>(wm_newest_visible_top_level());
    answer_password("commish");
    EXPECT_EQ(newest_message(), "You are the only commish in online league mode.");
    EXPECT_TRUE(manager()->is_commissioner());
    bool still_open = false;
    // The list is searched for the kept address, and visible is read only from a window found in
    // the list. The old pointer itself is never followed, so the check holds even if the dialog
    // has been destroyed.
    for (WM_SCREEN_OBJECT* window : wm_top_level_list) still_open = still_open || (window == dialog && window->visible != 0);
    EXPECT_TRUE(still_open) << "the password dialog closed";
    world().online_league_mode = 0;
}

TEST_F(ManagerOptionsTab, GameSetupAsksForTheCommissionerPasswordOnce) {
    world().online_league_mode = 1;
    ASSERT_TRUE(world().password.set_password("setup"));
    world().password.password_given = 0;
    open_home(MANAGER_TAB_HOME);
    // While the password is missing, the link's event gives 0 and opens a dialog. Further down the
    // same event gives 10, and apply_pages() then puts the new page in place.
    EXPECT_EQ(home()->handle_page(nullptr, 226, 0), 0);
    frame(2);
    EXPECT_EQ(newest_title(), "Enter Commish Password");
    answer_password("wrong");
    EXPECT_EQ(newest_message(), "You have entered the wrong password.");
    // Its "Help" shows the help of the wrong password.
    if (auto* wrong = dynamic_cast<DIALOG_BASE*>(wm_newest_visible_top_level())) {
        bool help = false;
        for (int32_t i = 0; i < 3; ++i)
            if (wrong->get_button(i).kind == BUTTON_HELP) help = wrong->get_button(i).id == 20000009;
        EXPECT_TRUE(help);
    }
    // The refused password must leave the manager's page in place and not open the setup.
    ASSERT_NE(home(), nullptr);
    wm_close_all_dialogs();
    // The page opens on the manager's own league (here the world's last one).
    const LEAGUE* own = world().leagues.get_as<LEAGUE>(world().leagues.get_count() - 1);
    ASSERT_NE(own, nullptr);
    // The last league is used so that, in a world with several leagues, a page that simply opened
    // on the first one would not pass.
    manager()->league_id = own->league_id;
    EXPECT_EQ(home()->handle_page(nullptr, 226, 0), 0);
    frame(2);
    answer_password("setup");
    auto* setup = dynamic_cast<GAME_SETUP_PAGE*>(static_cast<WM_PAGE_BASE*>(get_area_current_page(WM_AREA_MAIN)));
    ASSERT_NE(setup, nullptr);
    EXPECT_EQ(setup->tab_item_id, 8);
    EXPECT_EQ(setup->league_id, own->league_id);
    // Given once, the link opens the page at once.
    open_home(MANAGER_TAB_HOME);
    EXPECT_EQ(home()->handle_page(nullptr, 226, 0), 10);
    apply_pages();
    EXPECT_EQ(get_area_current_page_id(WM_AREA_MAIN), 21);
    // Changing the commissioner password still asks for the old one.
    manager()->set_commissioner_rights(true);
    open_home(MANAGER_TAB_OPTIONS);
    // The commissioner password has been given by now, as the link above showed, yet changing it
    // starts with the old one. Having been let in once does not stand in for this check.
    EXPECT_EQ(home()->handle_page(nullptr, 29, 0), 0);
    frame(2);
    EXPECT_EQ(newest_title(), "Enter old Commish Password");
    answer_password("setup");
    EXPECT_EQ(newest_title(), "Enter new Commish Password");
    answer_password("changed");
    EXPECT_TRUE(world().password.check_password("changed"));
}

TEST_F(ManagerOptionsTab, ACommissionerWithoutATeamWhoGivesUpHisRightsKeepsNoLeague) {
    manager()->set_commissioner_rights(true);
    TEAM* own = team();
    ASSERT_NE(own, nullptr);
    // The link is cut on both sides, the team's human fields and the manager's team_id, so that he
    // holds no team from either view. Giving up the rights must then clear his organization and
    // league too, where a manager with a team keeps it.
    own->human_team = 0;
    own->human_id = 0;
    manager()->team_id = 0;
    open_home(MANAGER_TAB_OPTIONS);
    set_box(30, false);
    EXPECT_FALSE(manager()->is_commissioner());
    EXPECT_EQ(manager()->team_id, 0);
    EXPECT_EQ(manager()->organization_id, 0);
    EXPECT_EQ(manager()->league_id, 0);
}

// The texts of a menu's items, and the sub-menu of that caption.
std::vector<std::string> item_texts(const WM_MENU& menu) {
    // A menu without a popup gives an empty list, and a row without an item is left out, so a
    // position in the result need not be the row's number.
    std::vector<std::string> texts;
    for (int32_t row = 0; menu.popup != nullptr && row < menu.popup->get_row_count(); ++row)
        if (const WM_BUTTON* item = menu.popup->get_item(row)) texts.emplace_back(item->get_text());
    return texts;
}
// A sub-menu is itself a WM_MENU in the first cell of its row, so it is taken from the grid and
// not through get_item(). The caption must match exactly; without a match the result is null.
WM_MENU* submenu(const WM_MENU& menu, const std::string& caption) {
    for (int32_t row = 0; menu.popup != nullptr && row < menu.popup->get_row_count(); ++row)
        if (auto* sub = dynamic_cast<WM_MENU*>(menu.popup->item_grid->get_cell(row, 0));
            sub != nullptr && caption == sub->get_text())
            return sub;
    return nullptr;
}

TEST_F(ManagerOptionsTab, ThePictureMenuOffersFiveHairColoursAndPhotosOnlyWhereAllowed) {
    const auto has = [](const std::vector<std::string>& items, const char* text) {
        return std::find(items.begin(), items.end(), text) != items.end();
    };
    // Without face pictures only the photo items.
    ASSERT_NE(home()->picture_menu, nullptr);
    std::vector<std::string> items = item_texts(*home()->picture_menu);
    EXPECT_TRUE(has(items, "Import photo file"));
    EXPECT_FALSE(has(items, "New fictional picture"));
    EXPECT_EQ(submenu(*home()->picture_menu, "Change hair color"), nullptr);

    // With face pictures the face items and their sub-menus.
    struct STOPPED_AT_THE_END {
        // The destructor runs on every way out of the test, a failed ASSERT included, so the face
        // pictures do not stay on for the tests that follow.
        ~STOPPED_AT_THE_END() { stop_face_pictures(); }
    } stopped;
    std::string message;
    ASSERT_TRUE(start_face_pictures_from(test_support::folder_at(test_support::source_folder() + "/data/faces"),
                                         test_support::folder_at(test_support::source_folder() + "/data/jerseys"),
                                         FACE_SETTINGS{}, message))
        << message;
    // A fixed seed makes the faces drawn below the same on each run, so the comparisons of equal
    // and different parameters do not depend on chance.
    face_random_source().seed(5);
    open_home(MANAGER_TAB_OPTIONS);
    ASSERT_NE(home()->picture_menu, nullptr);
    items = item_texts(*home()->picture_menu);
    for (const char* text : {"Same picture", "New fictional picture", "Import photo file"}) EXPECT_TRUE(has(items, text)) << text;
    WM_MENU* hair = submenu(*home()->picture_menu, "Change hair color");
    ASSERT_NE(hair, nullptr);
    EXPECT_EQ(item_texts(*hair), (std::vector<std::string>{"Black", "Brown", "Red", "Blond", "Grey"}));
    ASSERT_NE(submenu(*home()->picture_menu, "Set facial type"), nullptr);
    EXPECT_EQ(item_texts(*submenu(*home()->picture_menu, "Set facial type")).size(), 5u);
    ASSERT_NE(submenu(*home()->picture_menu, "Change beard"), nullptr);
    // The beard sub-menu offers the generator's styles by their names.
    std::vector<std::string> beards = {"No beard"};
    // Styles without a name are not offered, so the expected list skips them. The comparison below
    // covers the order as well: "No beard" first, then the named styles as the generator holds
    // them.
    for (const FACE_BEARD& style : gs_face_styles.beards)
        if (!style.name.empty()) beards.push_back(style.name);
    ASSERT_GT(beards.size(), 1u);
    EXPECT_EQ(item_texts(*submenu(*home()->picture_menu, "Change beard")), beards);

    // The entries draw the manager's face; the sub-menus' items give their values to the handler.
    FOLDER& images = *database().get_images_folder();
    const std::string file = manager()->get_picture_file_name(true).c_str();
    EXPECT_EQ(home()->handle_page(nullptr, 41, 0), 5);
    ASSERT_NE(manager()->face, nullptr);
    EXPECT_TRUE(images.file_exists(file.c_str()));
    // A copy, not a reference: the handler changes the manager's face in the calls that follow,
    // and a reference would always compare equal to itself.
    const std::vector<uint8_t> face = manager()->face->parameters;
    EXPECT_EQ(home()->handle_page(nullptr, 40, 0), 5);
    EXPECT_EQ(manager()->face->parameters, face) << "the same face";
    // The third argument is the chosen item's value and is stored as it comes: event 46 with 3
    // sets hair_color to 3, event 45 with 2 sets beard to 2.
    EXPECT_EQ(home()->handle_page(nullptr, 46, 3), 5);
    EXPECT_EQ(manager()->face->hair_color, 3);
    EXPECT_EQ(home()->handle_page(nullptr, 45, 2), 5);
    EXPECT_EQ(manager()->face->beard, 2);
    EXPECT_EQ(home()->handle_page(nullptr, 54, 1), 5);
    EXPECT_EQ(manager()->facial_type, 1);
    EXPECT_NE(manager()->face->parameters, face) << "a new face of the type";
    frame(2);

    // Over an imported photo a new face asks first; "No" keeps the photo, "Yes" replaces it.
    manager()->stat_flags = 3;
    // Together with stat_flags 3 this is the state that importing a photo leaves behind, as the
    // import test below checks, set here without going through the file chooser.
    manager()->picture_state_known = 2;
    const std::vector<uint8_t> kept = manager()->face->parameters;
    EXPECT_EQ(home()->handle_page(nullptr, 41, 0), 0);
    frame(2);
    EXPECT_EQ(newest_message(), "Do you really want to overwrite the current picture?");
    // "No" gives 4 and leaves flags and face alone; "Yes" gives 4 as well, so the result does not
    // tell them apart. The difference is stat_flags, which stays 3 in one case and becomes 1 in
    // the other.
    EXPECT_EQ(home()->handle_page(nullptr, 51, 0), 4);
    EXPECT_EQ(manager()->stat_flags, 3);
    EXPECT_EQ(manager()->face->parameters, kept);
    EXPECT_EQ(home()->handle_page(nullptr, 50, 0), 4);
    EXPECT_EQ(manager()->stat_flags, 1);
    EXPECT_TRUE(images.file_exists(file.c_str()));
    wm_close_all_dialogs();

    // In an online league a manager who is not the commissioner imports no photo and draws no face.
    world().online_league_mode = 1;
    manager()->set_commissioner_rights(false);
    open_home(MANAGER_TAB_OPTIONS);
    ASSERT_NE(home()->picture_menu, nullptr);
    items = item_texts(*home()->picture_menu);
    EXPECT_FALSE(has(items, "Import photo file"));
    EXPECT_FALSE(has(items, "Auto-reload picture"));
    EXPECT_FALSE(has(items, "New fictional picture"));
}

// "Import photo file": the chooser's file becomes the manager's picture; one that does not decode changes
// nothing.
TEST_F(ManagerOptionsTab, ImportPhotoFileTakesTheChosenPicture) {
    FOLDER custom;
    ASSERT_TRUE(custom.set_path("$MYCUSTDATA"));
    {
        // The size of 24 by 36 serves as the photo's mark: the picture read back at the end must
        // have the same width and height.
        IMAGE photo;
        photo.set_size(24, 36);
        photo.clear(0xFF204080u, true);
        ASSERT_TRUE(photo.save_png(custom, "gm.png"));
    }
    // A text under a picture's name: the chooser can return the file, but it cannot be decoded.
    ASSERT_TRUE(test_support::write_file(custom.get_os_path("gm.jpg"), "no picture"));
    // The folders must be known before event 59 opens the chooser, which reads them.
    define_chooser_folders(temp_.path());
    FOLDER& images = *database().get_images_folder();
    const std::string file = manager()->get_picture_file_name(true).c_str();
    // The undecodable file goes first, so the import of the good one also shows that a failed
    // attempt does not block the next. Confirming gives 4 in both cases.
    for (const char* name : {"gm.jpg", "gm.png"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(home()->handle_page(nullptr, 59, 0), 0);
        frame(2);
        auto* chooser = dynamic_cast<SELECT_FILE_DIALOG*>(wm_newest_visible_top_level());
        ASSERT_NE(chooser, nullptr);
        EXPECT_STREQ(chooser->get_title_label()->get_text(), "Locate photo file");
        // Sets the choice directly instead of picking a row, then passes the chooser itself to the
        // handler, which takes the name from it.
        chooser->file_name = name;
        EXPECT_EQ(home()->handle_page(chooser, 64, 0), 4);
        wm_close_all_dialogs();
        frame(2);
    }
    EXPECT_EQ(manager()->stat_flags, 3);
    EXPECT_EQ(manager()->picture_state_known, 2);
    IMAGE written;
    ASSERT_TRUE(written.load_image_file(images, file.c_str()));
    EXPECT_EQ(written.get_width(), 24);
    EXPECT_EQ(written.get_height(), 36);
}

TEST_F(ManagerOptionsTab, BaseballCardsOpensTheManagersOwnCards) {
    ASSERT_NE(home()->picture_menu, nullptr);
    const std::vector<std::string> items = item_texts(*home()->picture_menu);
    EXPECT_NE(std::find(items.begin(), items.end(), "Baseball Cards"), items.end());
    EXPECT_EQ(home()->handle_page(nullptr, 43, 0), 0);
    frame(2);
    ASSERT_NE(open_bb_cards_dialog_instance(), nullptr);
    EXPECT_EQ(open_bb_cards_dialog_instance()->kind, 2);
    EXPECT_EQ(open_bb_cards_dialog_instance()->person_id, manager()->id);
    wm_close_all_dialogs();
}

// The profile shows the manager as the record holds him: his birth date with his age, his nationality with its
// link, both play mode switches in one row; the cards' item counts his cards and follows the world's switch.
TEST_F(ManagerOptionsTab, TheProfileShowsTheManagerAndTheCardsTheirCount) {
    // Joins the texts of a row's cells with "|" and leaves out cells without text, so an icon or a
    // spacer adds no separator. A check box counts with its caption, which is how both play mode
    // switches appear in one line.
    const auto row_texts = [](const WM_GRID& grid) {
        std::vector<std::string> rows;
        for (const WM_GRID_ROW* row : grid.rows) {
            std::string text;
            for (const WM_SCREEN_OBJECT* cell : row->cells) {
                std::string part;
                if (const auto* l = dynamic_cast<const WM_SCRIPT*>(cell)) part = l->get_text();
                if (const auto* b = dynamic_cast<const WM_BUTTON*>(cell)) part = b->get_text();
                if (const auto* c = dynamic_cast<const WM_CHECK_BOX*>(cell); c != nullptr && c->label_button != nullptr)
                    part = c->label_button->get_text();
                if (!part.empty()) text += (text.empty() ? "" : "|") + part;
            }
            rows.push_back(text);
        }
        return rows;
    };
    // The arguments are month, year and day, so this is shown as 03/15/1977. The age is a field of
    // its own and has to be set beside it.
    manager()->date_of_birth.set_date(3, 1977, 15);
    manager()->age = 32;
    ASSERT_GT(world().nations.get_count(), 0);
    manager()->nation_id = world().nations.get_as<NATION>(0)->nation_id;
    open_home(MANAGER_TAB_OPTIONS);
    ASSERT_NE(home()->options_grid, nullptr);
    const std::vector<std::string> rows = row_texts(*home()->options_grid);
    const auto has = [&](const std::string& text) { return std::find(rows.begin(), rows.end(), text) != rows.end(); };
    EXPECT_TRUE(has("Date of Birth|03/15/1977 (Age 32)"));
    // With an empty nationality the next check would compare against a bare "Nationality|" and
    // prove little, so the test stops here instead.
    ASSERT_FALSE(database().get_nation_nationality(manager()->nation_id).is_empty());
    EXPECT_TRUE(has("Nationality|" + std::string(database().get_nation_nationality(manager()->nation_id).c_str())));
    EXPECT_TRUE(has("Play Mode|Commissioner Mode|Cannot be fired"));
    bool nation_link = false;
    for (const WM_GRID_ROW* row : home()->options_grid->rows)
        for (const WM_SCREEN_OBJECT* cell : row->cells)
            if (const auto* b = dynamic_cast<const WM_BUTTON*>(cell); b != nullptr && b->user_data == GLOBAL_OPEN_NATION)
                nation_link = b->value == manager()->nation_id;
    EXPECT_TRUE(nation_link);

    set_bb_card_count(2, manager()->id, 3);
    // The caption keeps its count of 3 with the cards switched off; only the item's enabled state
    // follows the switch. The page is opened again in each round to build the menu anew.
    for (const uint8_t cards_on : {uint8_t{1}, uint8_t{0}}) {
        database().cards_enabled = cards_on;
        open_home(MANAGER_TAB_OPTIONS);
        ASSERT_NE(home()->picture_menu, nullptr);
        WM_BUTTON* cards = nullptr;
        for (int32_t row = 0; home()->picture_menu->popup != nullptr && row < home()->picture_menu->popup->get_row_count(); ++row)
            if (WM_BUTTON* item = home()->picture_menu->popup->get_item(row);
                item != nullptr && std::string(item->get_text()).rfind("Baseball Cards", 0) == 0)
                cards = item;
        ASSERT_NE(cards, nullptr);
        EXPECT_STREQ(cards->get_text(), "Baseball Cards (3)");
        EXPECT_EQ(cards->enabled != 0, cards_on != 0);
    }
    database().cards_enabled = 1;
    clear_bb_card_counts();
}

TEST_F(ManagerOptionsTab, SettingsSurviveSaveAndLoad) {
    // The boxes of the news categories start at event 70, so 74 belongs to news_categories[4]. Its
    // neighbour at index 3 is left alone and must come back as 1, which would expose values
    // shifted by one place.
    set_box(74, false);
    set_box(12, false);
    set_box(19, true);
    answer_password("kept");
    open_home(MANAGER_TAB_OPTIONS);
    set_box(30, true);
    EXPECT_TRUE(manager()->is_commissioner());
    // The id is taken before the databases are switched, since it is what finds the same manager
    // in the loaded one.
    const int32_t id = manager()->id;
    ASSERT_TRUE(database().save_database(false));

    DATABASE loaded("Home.lg");
    // The global pointer is turned to the second database before loading, so code that goes
    // through it works on the loaded data. It is put back at the end, after the second database
    // has been freed.
    DATABASE* saved = gs_game_database;
    gs_game_database = &loaded;
    ASSERT_TRUE(loaded.load_database(true));
    HUMAN_MANAGER* again = loaded.get_human_manager(id);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->news_categories[4], 0);
    EXPECT_EQ(again->news_categories[3], 1);
    EXPECT_EQ(again->exit_on_injury, 0);
    EXPECT_TRUE(again->is_commissioner());
    EXPECT_TRUE(again->check_password("kept"));
    EXPECT_FALSE(again->check_password("other"));
    loaded.loaded = 0;
    loaded.free_database();
    gs_game_database = saved;
}

}  // namespace
}  // namespace manager_home_test
