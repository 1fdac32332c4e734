// Tests of the human managers dialog: the first manager of a new world, the team menus, the commissioner
// password before adding, the names committed only on a new selection, and the birth years offered.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "../framework/ui_test_fixture.h"
#include "browser/help_engine.h"
#include "creation/fictional_league.h"
#include "creation/new_world.h"
#include "database/database.h"
#include "dialogs/add_manager_dialog.h"
#include "framework/dialog_base.h"
#include "framework/local_user.h"
#include "framework/screen_frame.h"
#include "framework/text_box.h"
#include "model/league/league.h"
#include "model/staff/human_manager.h"
#include "model/team/team.h"
#include "model/world/nation.h"
#include "model/world/world.h"
#include "mytools/ui_services.h"
#include "recording_ui.h"
#include "simulation/day/game_model_services.h"
#include "test_support.h"
#include "wm_button.h"
#include "wm_date_selector.h"
#include "wm_dialog.h"
#include "wm_grid.h"
#include "wm_menu.h"
#include "wm_script.h"
#include "wm_skin.h"
#include "wm_skin_access.h"
#include "zirk/folder.h"
#include "zirk/image.h"
#include "wm_skin.h"
#include "wm_skin_access.h"
#include "wm_system.h"
#include "zirk/folder.h"
#include "zirk/game_random.h"
#include "zirk/input_keys.h"

namespace {

namespace fs = std::filesystem;

// Gives each test a world still being set up, with one fictional league, and helpers that open the
// dialog on it and send it commands. The fixture owns the world. The dialog only holds a reference
// to it, so every dialog has to be gone before TearDown deletes the world.
class ManagersDialogTest : public ui_test::UI_TEST {
protected:
    void SetUp() override {
        UI_TEST::SetUp();
        // With transitions and the default dialog animation at zero length, the one or two frames
        // that a test runs are enough for a dialog to reach its final state.
        wm_system().transition_time = 0;
        saved_animation_ = wm_dialog_default_animation;
        wm_dialog_default_animation.flags = 0;
        wm_dialog_default_animation.duration = 0;
        wm_dialog_default_animation.fade_duration = 0;
        // The global game pointer is put aside and cleared, because a world being set up is not
        // the current game. TearDown puts the old pointer back.
        saved_database_ = gs_game_database;
        gs_game_database = nullptr;
        skin_holder().skin->reset();
        add_dialog_constants();
        apply_screen_area_layout();
        // The folder has to exist before the copy below: a recursive copy creates custom/database
        // itself but not its missing parent.
        fs::create_directories(temp_.file("custom"));
        fs::create_directories(temp_.file("saved"));
        fs::copy(test_support::source_folder() + "/data/database", temp_.file("custom/database"),
                 fs::copy_options::recursive);
        // Two of the macros share the custom folder, so whatever the code reads or writes through
        // any of the three stays inside this test's temporary folder.
        for (const auto& [alias, name] : {std::pair{"$MYCUSTDATA", "custom"}, std::pair{"$MYAPPDATA", "custom"},
                                          std::pair{"$SAVEDGAMES", "saved"}}) {
            FOLDER folder;
            // A failure here leaves SetUp at once. GoogleTest then skips the test body but still
            // runs TearDown, which copes with a setup_ that is still null.
            ASSERT_TRUE(folder.set_absolute_path(temp_.file(name).c_str()));
            define_folder_macro(alias, folder);
        }
        install_ui_services(&ui_);
        install_game_model_services();
        local_user() = LOCAL_USER{};
        // These values come back in the first test: a world without managers gets one named Pat,
        // born in 1970. The year is the middle argument of set_date.
        local_user().manager_first_name = "Pat";
        local_user().manager_last_name = "Doe";
        local_user().manager_birth_date.set_date(5, 1970, 12);
        setup_ = create_new_game_database(3);
        setup_->world->current_date.set_date(3, 2012, 1);
        // The uniform structure 2, 2, 4 makes 2 x 2 x 4 = 16 teams, the number that the first test
        // expects on offer.
        create_fictional_league(*setup_, LEAGUE_STRUCTURE::uniform(2, 2, 4), 0, 1, 0, nullptr);
    }
    void TearDown() override {
        // The frame after the call lets the dialogs really close while the world they refer to
        // still exists.
        wm_close_all_dialogs();
        frame();
        // A test may have left the world in either global, depending on whether it called
        // make_it_the_game, so both are cleared before the delete to leave no dangling pointer.
        if (gs_game_database == setup_) gs_game_database = nullptr;
        if (gs_setup_database == setup_) gs_setup_database = nullptr;
        delete setup_;
        gs_game_database = saved_database_;
        // The installed services point at the member ui_, which dies with the fixture, so they are
        // removed here.
        install_ui_services(nullptr);
        local_user() = LOCAL_USER{};
        wm_dialog_default_animation = saved_animation_;
        skin_holder().skin->reset();
        UI_TEST::TearDown();
    }
    // Puts the dialog in the main area and runs one frame so that its widgets are ready to
    // inspect. The fixture does not delete it, so the pointer must not be used once the dialogs
    // are closed. The setup_mode flag decides whether a manager is selected on opening.
    ADD_MANAGER_DIALOG* open(bool setup_mode) {
        auto* dialog = new ADD_MANAGER_DIALOG(skin_holder(), setup_mode, *setup_, "Set Up Your Manager", "Start Game",
                                              1, 2, nullptr, 0);
        wm_area(WM_AREA_MAIN)->add_top_level_object(dialog, false);
        dialog->show();
        frame();
        return dialog;
    }
    // The world as a loaded game: no longer the one being set up.
    void make_it_the_game() {
        gs_setup_database = nullptr;
        gs_game_database = setup_;
        setup_->loaded = 1;
    }
    // Takes a position in the world's list, whereas the dialog's commands use the manager's own
    // id, hence sums such as ID_FIRST_MANAGER + manager(1)->id in the tests.
    HUMAN_MANAGER* manager(int32_t index) const { return setup_->human_managers.get_as<HUMAN_MANAGER>(index); }
    // Adds a named manager without a team, straight to the world and not through the dialog, so
    // call it before open. The world takes the object over, and the pointer returned is only for
    // looking at it.
    HUMAN_MANAGER* add_manager(const char* first, const char* last) {
        auto* added = new HUMAN_MANAGER;
        added->set_first_name(first, setup_);
        added->set_last_name(last, setup_);
        setup_->add_human_manager(added);
        return added;
    }
    // Calls the dialog's handler directly with a command id, without a click. When no widget is
    // given, a temporary script object plays the sender and exists only during the call. Changes
    // to the widgets may need the frames that callers run afterwards.
    static int32_t act(ADD_MANAGER_DIALOG& dialog, int32_t id, WM_SCREEN_OBJECT* widget = nullptr) {
        WM_SCRIPT sender(get_style_set("DEFAULT"), 0, 0, 9, 9, "");
        const int32_t result = ADD_MANAGER_DIALOG::handle_callback(widget != nullptr ? widget : &sender,
                                                                   reinterpret_cast<intptr_t>(&dialog), id);
        return result;
    }
    // Gives an empty text when the newest top-level object is no dialog or has no title, so a
    // comparison fails with a readable message and nothing null is followed.
    static std::string newest_title() {
        auto* box = dynamic_cast<WM_DIALOG*>(wm_newest_visible_top_level());
        return box != nullptr && box->get_title_label() != nullptr ? box->get_title_label()->get_text() : "";
    }
    // Clicks the dialog's standard button of that kind; the frames that follow close what it closes.
    void press(DIALOG_BASE& box, uint8_t kind) {
        // The assertion below leaves only this helper, not the calling test. After a press the box
        // may be closed, so callers fetch the newest one again before going on.
        WM_BUTTON* button = box.button_of_kind(kind);
        ASSERT_NE(button, nullptr);
        // The pointer first moves to the middle of the button and a frame passes, so the button
        // has seen the pointer over it before the click arrives.
        harness.window().move(button->x + button->width / 2, button->y + button->height / 2);
        frame();
        harness.window().click(button->x + button->width / 2, button->y + button->height / 2);
        frame(4);
    }
    static std::vector<std::string> list_texts(const ADD_MANAGER_DIALOG& dialog) {
        std::vector<std::string> texts;
        for (const WM_BUTTON* button : dialog.manager_buttons) texts.emplace_back(button->get_text());
        return texts;
    }

    test_support::TEMP_FOLDER temp_;
    test_support::RECORDING_UI ui_;
    // Owned by the fixture, and also reachable through a global, as the setup database or as the
    // game.
    DATABASE* setup_ = nullptr;
    DATABASE* saved_database_ = nullptr;
    WM_DIALOG_ANIMATION saved_animation_;
};

// Walks one set-up from start to commit: the manager made on opening, a team choice, a second
// manager, a deletion and the password. The steps build on each other, so their order matters.
TEST_F(ManagersDialogTest, ANewWorldGetsItsFirstManagerAndTheTeamMenusShareNoTeam) {
    // The skin's sub-menu arrow, which the league entries of the team menu show.
    IMAGE arrow;
    // The width of 8 is what the menu entries' icons are compared with further down.
    arrow.set_size(8, 8);
    arrow.clear(0xFF204060u, true);
    FOLDER pictures;
    ASSERT_TRUE(pictures.set_absolute_path(temp_.file("custom").c_str()));
    ASSERT_TRUE(arrow.save_png(pictures, "arrow_right.png"));
    // The picture goes into the folder that $MYCUSTDATA names, and its skin record is loaded
    // before the dialog opens, so it is there when the team menu is built.
    WM_PTM_IMAGE_INFO* record = skin_holder().skin->add_image();
    record->name.set("MENU_ARROW_RIGHT");
    std::snprintf(record->folder, sizeof(record->folder), "%s", "$MYCUSTDATA");
    record->file_name.set("arrow_right.png");
    record->load();
    ASSERT_TRUE(get_skin_image("MENU_ARROW_RIGHT").has_pixels());

    ADD_MANAGER_DIALOG& dialog = *open(true);
    // Nobody was added by the test: opening in set-up mode on a world without managers creates one
    // from the local user.
    ASSERT_EQ(setup_->human_managers.get_count(), 1);
    HUMAN_MANAGER* first = manager(0);
    EXPECT_EQ(dialog.selected_manager, first);
    EXPECT_EQ(first->new_in_dialog, 1);
    EXPECT_STREQ(first->get_first_name().c_str(), "Pat");
    EXPECT_EQ(dialog.first_name, "Pat");
    EXPECT_EQ(first->date_of_birth.year, 1970);
    // The set-up cannot be left without a manager.
    EXPECT_FALSE(dialog.button_of_kind(BUTTON_NEGATIVE)->enabled);
    EXPECT_TRUE(dialog.is_positive_enabled());
    // The years of a world starting in 2010 whose date is 2012.
    ASSERT_NE(dialog.birth_date_selector, nullptr);
    EXPECT_EQ(dialog.birth_date_selector->first_year, 1920);
    EXPECT_EQ(dialog.birth_date_selector->last_year, 2012);

    // Each league's teams open from an entry marked with the sub-menu arrow.
    ASSERT_NE(dialog.team_menu, nullptr);
    ASSERT_NE(dialog.team_menu->popup, nullptr);
    int32_t leagues = 0;
    for (int32_t row = 0; row < dialog.team_menu->popup->get_row_count(); ++row)
        if (const auto* sub = dynamic_cast<const WM_MENU*>(dialog.team_menu->popup->get_grid()->get_cell(row, 0))) {
            EXPECT_EQ(sub->icon.get_width(), 8) << sub->get_text();
            ++leagues;
        }
    EXPECT_GT(leagues, 0);

    // The teams of the league by name, ties by id.
    ASSERT_EQ(dialog.offered_team_ids.size(), 16u);
    for (size_t i = 1; i < dialog.offered_team_ids.size(); ++i) {
        const TEAM* a = setup_->get_team(dialog.offered_team_ids[i - 1]);
        const TEAM* b = setup_->get_team(dialog.offered_team_ids[i]);
        // Each neighbour must come strictly before the next, so a team listed twice fails too:
        // equal names with equal ids satisfy neither half of the condition.
        const int order = std::strcmp(a->name.c_str(), b->name.c_str());
        EXPECT_TRUE(order < 0 || (order == 0 && a->team_id < b->team_id)) << a->name.c_str();
    }
    const int32_t chosen = dialog.offered_team_ids[3];
    // The menu sends the team's id plus 20, so team 7 would arrive as 27.
    act(dialog, chosen + 20);
    frame(2);
    EXPECT_EQ(first->team_id, chosen);
    EXPECT_EQ(first->league_id, 0);  // a world being set up: only the team id changes
    act(dialog, ADD_MANAGER_DIALOG::ID_ADD);
    frame(2);
    ASSERT_EQ(setup_->human_managers.get_count(), 2);
    EXPECT_EQ(dialog.selected_manager, manager(1));
    // One fewer than the 16 before, since the first manager now holds the chosen team.
    EXPECT_EQ(dialog.offered_team_ids.size(), 15u);
    for (int32_t id : dialog.offered_team_ids) EXPECT_NE(id, chosen);
    // A team run by a human is never offered, nor an All-Star team (it has no front office to run).
    const int32_t run = dialog.offered_team_ids[0];
    const int32_t all_stars = dialog.offered_team_ids[1];
    // The flags are set behind the dialog's back, so the second manager is selected again below to
    // have the offer rebuilt: 15 less these two gives 13.
    setup_->get_team(run)->human_team = 1;
    setup_->get_team(all_stars)->allstar_team = 1;
    act(dialog, ADD_MANAGER_DIALOG::ID_FIRST_MANAGER + manager(1)->id);
    frame(2);
    EXPECT_EQ(dialog.offered_team_ids.size(), 13u);
    for (int32_t id : dialog.offered_team_ids) {
        EXPECT_NE(id, run);
        EXPECT_NE(id, all_stars);
    }

    // The current manager (the one added last in a world being set up) cannot be deleted; the first can.
    EXPECT_EQ(setup_->current_human_manager, manager(1));
    EXPECT_EQ(dialog.delete_button->enabled, 0);
    act(dialog, ADD_MANAGER_DIALOG::ID_FIRST_MANAGER + first->id);
    frame(2);
    EXPECT_EQ(dialog.delete_button->enabled, 1);
    EXPECT_EQ(dialog.delete_button->value, ADD_MANAGER_DIALOG::ID_DELETE_AT_ONCE);
    // Sends the command that the button itself carries, so the test follows what a click would do.
    act(dialog, static_cast<int32_t>(dialog.delete_button->value));
    frame(2);
    // Deleting only marks the manager. The record keeps its place in the world, so manager(1) is
    // still the second one, while the dialog's list drops to one line.
    EXPECT_EQ(first->deleted, 1);
    EXPECT_EQ(dialog.selected_manager, manager(1));
    EXPECT_EQ(list_texts(dialog).size(), 1u);

    // The typed password waits with the manager and is stored only as its hash on the commit.
    HUMAN_MANAGER* second = manager(1);
    second->use_password = 1;
    second->pending_password = "Secret";
    second->pending_confirmation = "Secret";
    dialog.commit_new_managers();
    EXPECT_TRUE(second->pending_password.is_empty());
    EXPECT_TRUE(second->pending_confirmation.is_empty());
    EXPECT_EQ(second->new_in_dialog, 0);
    EXPECT_TRUE(second->check_password("Secret"));
    EXPECT_FALSE(second->check_password("Other"));
}

// Covers a loaded game: one try with the wrong password, which must add nobody, then one with the
// right password, which adds a manager and stops further asking.
TEST_F(ManagersDialogTest, FromTheBarsNobodyIsSelectedAndAddingAsksForTheWorldPassword) {
    HUMAN_MANAGER* first = add_manager("Ann", "Lee");
    add_manager("Bob", "Kay");
    make_it_the_game();
    ASSERT_TRUE(setup_->world->password.set_password("commish"));
    // As after a load: the password is set but not given yet.
    setup_->world->password.password_given = 0;
    ADD_MANAGER_DIALOG& dialog = *open(false);
    // Two managers exist, yet none is selected; in set-up mode the first one would be.
    EXPECT_EQ(dialog.selected_manager, nullptr);
    EXPECT_EQ(dialog.hint_lines, (std::vector<std::string>{"Select a manager to edit from the list on the right,",
                                                            "or click the button below to add a new one."}));
    EXPECT_EQ(dialog.delete_button->enabled, 0);
    EXPECT_EQ(dialog.add_button->value, ADD_MANAGER_DIALOG::ID_ADD_ASKING);

    act(dialog, ADD_MANAGER_DIALOG::ID_ADD_ASKING);
    frame();
    ASSERT_EQ(newest_title(), "Enter Commish Password");
    auto* box = dynamic_cast<ENTER_TEXT_DIALOG*>(wm_newest_visible_top_level());
    ASSERT_NE(box, nullptr);
    box->get_field()->set_text("wrong");
    // The text is set from code and not typed, so the test enables the button itself before
    // clicking it.
    box->set_button_enabled(true, BUTTON_POSITIVE);
    press(*box, BUTTON_POSITIVE);
    EXPECT_EQ(newest_title(), "Error!");
    auto* error = dynamic_cast<MESSAGE_BOX*>(wm_newest_visible_top_level());
    ASSERT_NE(error, nullptr);
    EXPECT_EQ(error->get_text_box()->get_text(), "You have entered the wrong password.");
    EXPECT_EQ(setup_->human_managers.get_count(), 2);
    // The error box has to go first, or it could still be the newest top-level object when the
    // next password box is looked up.
    press(*error, BUTTON_ACKNOWLEDGE);

    act(dialog, ADD_MANAGER_DIALOG::ID_ADD_ASKING);
    frame();
    box = dynamic_cast<ENTER_TEXT_DIALOG*>(wm_newest_visible_top_level());
    ASSERT_NE(box, nullptr);
    box->get_field()->set_text("commish");
    box->set_button_enabled(true, BUTTON_POSITIVE);
    press(*box, BUTTON_POSITIVE);
    EXPECT_EQ(setup_->human_managers.get_count(), 3);
    // The new manager joins at the end of the list, at index 2, and is selected at once.
    EXPECT_EQ(dialog.selected_manager, manager(2));
    EXPECT_EQ(manager(2)->new_in_dialog, 1);
    // Once given, adding asks no more.
    EXPECT_EQ(dialog.add_button->value, ADD_MANAGER_DIALOG::ID_ADD);
    (void)first;

    // A world password of one blank guards the managers like any other.
    wm_close_all_dialogs();
    // From this frame on the first dialog is gone and its reference must not be used.
    frame();
    ASSERT_TRUE(setup_->world->password.set_password(" "));
    setup_->world->password.password_given = 0;
    ADD_MANAGER_DIALOG& again = *open(false);
    EXPECT_EQ(again.add_button->value, ADD_MANAGER_DIALOG::ID_ADD_ASKING);
}

// Opens the help in three ways, each in its own round with a fresh dialog. The text of a round
// picks the F1 path, and password_given chooses between the two message boxes.
TEST_F(ManagersDialogTest, F1AndTheHelpOfTheWrongPasswordAndTheDeleteQuestionOpenTheHelp) {
    add_manager("Ann", "Lee");
    HUMAN_MANAGER* second = add_manager("Bob", "Kay");
    make_it_the_game();
    fs::create_directories(temp_.file("help"));
    make_help_engine(temp_.file("help"), test_support::source_folder() + "/data/help/templates");
    struct CASE {
        const char* what;
        bool password_given;
    };
    for (const CASE c : {CASE{"F1", true}, CASE{"the wrong password", false}, CASE{"the delete question", true}}) {
        SCOPED_TRACE(c.what);
        wm_close_all_dialogs();
        frame();
        ASSERT_TRUE(setup_->world->password.set_password("commish"));
        // Written after set_password, so that the round's own value is the one that counts.
        setup_->world->password.password_given = c.password_given ? 1 : 0;
        ADD_MANAGER_DIALOG& dialog = *open(false);
        if (std::string(c.what) == "F1") {
            harness.window().tap_key(VK_F1);
            frame(2);
        } else {
            if (c.password_given) {
                // Outside set-up mode nobody is selected on opening, so the manager to delete is
                // chosen first.
                act(dialog, ADD_MANAGER_DIALOG::ID_FIRST_MANAGER + second->id);
                frame(2);
                act(dialog, ADD_MANAGER_DIALOG::ID_DELETE_ASKS);
            } else {
                act(dialog, ADD_MANAGER_DIALOG::ID_ADD_ASKING);
                frame();
                auto* box = dynamic_cast<ENTER_TEXT_DIALOG*>(wm_newest_visible_top_level());
                ASSERT_NE(box, nullptr);
                box->get_field()->set_text("wrong");
                box->set_button_enabled(true, BUTTON_POSITIVE);
                press(*box, BUTTON_POSITIVE);
            }
            frame();
            auto* asked = dynamic_cast<MESSAGE_BOX*>(wm_newest_visible_top_level());
            ASSERT_NE(asked, nullptr);
            // The first button's id differs between the two boxes, which proves that the expected
            // one is open before its help button is pressed.
            EXPECT_EQ(asked->get_button(0).id, c.password_given ? 20000015 : 20000009);
            press(*asked, BUTTON_HELP);
        }
        EXPECT_TRUE(help_window_open());
    }
    wm_close_all_dialogs();
    frame();
    // The engine goes last, after the frame that closes the remaining dialogs.
    delete_help_engine();
}

// The dialog keeps typed names in its own fields. The manager and the list line change only when
// another manager is selected.
TEST_F(ManagersDialogTest, TypedNamesReachTheListOnlyOnANewSelection) {
    HUMAN_MANAGER* first = add_manager("Ann", "Lee");
    add_manager("Bob", "Kay");
    ADD_MANAGER_DIALOG& dialog = *open(true);
    EXPECT_EQ(dialog.selected_manager, first);
    ASSERT_NE(dialog.first_name_field, nullptr);
    auto* field = dynamic_cast<TEXT_BOX_BASE*>(dialog.first_name_field);
    ASSERT_NE(field, nullptr);
    field->set_text("Anna");
    act(dialog, ADD_MANAGER_DIALOG::ID_FIRST_NAME, field);
    frame(2);
    EXPECT_EQ(dialog.first_name, "Anna");
    EXPECT_STREQ(first->get_first_name().c_str(), "Ann");
    EXPECT_EQ(list_texts(dialog)[0], "Ann Lee (no team)");
    act(dialog, ADD_MANAGER_DIALOG::ID_FIRST_MANAGER + manager(1)->id);
    frame(2);
    EXPECT_STREQ(first->get_first_name().c_str(), "Anna");
    EXPECT_EQ(list_texts(dialog)[0], "Anna Lee (no team)");
    EXPECT_EQ(dialog.first_name, "Bob");
}

// The nationality list shows every nation's flag beside its name, the chosen nation's in the closed list too.
TEST_F(ManagersDialogTest, TheNationalityListShowsTheFlags) {
    ADD_MANAGER_DIALOG& dialog = *open(true);
    WM_LIST_BOX* nations = nullptr;
    // Searches the dialog's widget tree with a stack of objects still to visit, and stops at the
    // first list box whose change command is ID_NATION.
    std::vector<WM_SCREEN_OBJECT*> open_objects{&dialog};
    while (!open_objects.empty() && nations == nullptr) {
        WM_SCREEN_OBJECT* object = open_objects.back();
        open_objects.pop_back();
        auto* list = dynamic_cast<WM_LIST_BOX*>(object);
        if (list != nullptr && list->change_value == ADD_MANAGER_DIALOG::ID_NATION) nations = list;
        for (WM_SCREEN_OBJECT* child : object->get_children()) open_objects.push_back(child);
    }
    ASSERT_NE(nations, nullptr);
    const WORLD& world = *setup_->world;
    // With equal counts, the same index can be used below for the list item and the nation.
    ASSERT_EQ(nations->item_count, world.nations.get_count());
    int32_t flags = 0;
    for (int32_t r = 0; r < nations->item_count; ++r) {
        const WM_BUTTON* item = nations->get_popup()->get_item(r);
        ASSERT_NE(item, nullptr);
        const auto* nation = world.nations.get_as<NATION>(r);
        // Works both ways: a nation with a flag needs an icon, and one without a flag must show
        // none.
        EXPECT_EQ(item->icon.get_width() > 0, nation->flag.has_pixels()) << item->get_text();
        flags += nation->flag.has_pixels() ? 1 : 0;
    }
    // Without any loaded flag, each comparison above would be false against false and pass, so at
    // least one is required.
    EXPECT_GT(flags, 0) << "the shipped flags were not loaded";
    const NATION* chosen = nullptr;
    // The manager stores a nation id, not a position in the list, so the nation has to be searched
    // for.
    for (int32_t i = 0; i < world.nations.get_count(); ++i)
        if (world.nations.get_as<NATION>(i)->nation_id == manager(0)->nation_id) chosen = world.nations.get_as<NATION>(i);
    ASSERT_NE(chosen, nullptr);
    EXPECT_EQ(nations->icon.get_width() > 0, chosen->flag.has_pixels()) << chosen->name.c_str();
}

}  // namespace
