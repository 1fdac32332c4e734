// Tests of the load game dialog: the lists and buttons it shows for the saved-games folder, the current game it
// protects, renaming and deleting (only of plain league folders of the saved-games folder), favourites, the
// backup age, the double click and the load that replaces the current world.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "../framework/ui_test_fixture.h"
#include "database/database.h"
#include "database/load_save_options.h"
#include "database/saved_games_list.h"
#include "dialogs/load_game_dialog.h"
#include "dialogs/restore_dialog.h"
#include "framework/dialog_base.h"
#include "framework/global_commands.h"
#include "framework/screen_frame.h"
#include "framework/local_user.h"
#include "framework/text_box.h"
#include "mytools/file_utilities.h"
#include "mytools/ui_services.h"
#include "news/text_engine.h"
#include "recording_ui.h"
#include "small_world.h"
#include "test_support.h"
#include "wm_button.h"
#include "wm_dialog.h"
#include "wm_grid.h"
#include "wm_script.h"
#include "wm_skin.h"
#include "wm_skin_access.h"
#include "wm_system.h"
#include "zirk/folder.h"

namespace {

namespace fs = std::filesystem;

// Raised by count_entry and read by the double-click test. It lives outside the fixture because a
// free function has to reach it, so it outlasts a test and SetUp puts it back to 0.
int load_dialog_entries = 0;

// Fixture that points the folder macros into a temporary folder, so the dialog lists, renames and
// deletes only what a test has put there. Message boxes and progress dialogs that go through the
// UI services are collected in ui_. Tests send button codes to handle_code and then run frames,
// because several effects, such as rebuilt grids or a load, are checked only after the following
// frames.
class LoadGameDialogTest : public ui_test::UI_TEST {
protected:
    void SetUp() override {
        UI_TEST::SetUp();
        // The default animation is a global of the window library. It is copied here before it is
        // set to zero, and TearDown writes the copy back for the tests that follow.
        saved_animation_ = wm_dialog_default_animation;
        wm_dialog_default_animation.flags = 0;
        wm_dialog_default_animation.duration = 0;
        wm_dialog_default_animation.fade_duration = 0;
        // The global database is parked and cleared, so a test starts with no current game. A test
        // that wants one puts an object made with new there, and TearDown deletes it.
        saved_database_ = gs_game_database;
        gs_game_database = nullptr;
        skin_holder().skin->reset();
        add_dialog_constants();
        for (const auto& [alias, name] : {std::pair{"$MYCUSTDATA", "custom"}, std::pair{"$MYAPPDATA", "custom"},
                                          std::pair{"$SAVEDGAMES", "saved"}, std::pair{"$MYUSERDATA", "user"}}) {
            // The folder is created before the macro is defined on it. With "$SAVEDGAMES" mapped
            // to "saved", a game "Only.lg" lies in saved/Only.lg below the temporary folder, which
            // is where add_game_folder writes and where the checks on the disk look.
            fs::create_directories(temp_.file(name));
            FOLDER folder;
            ASSERT_TRUE(folder.set_absolute_path(temp_.file(name).c_str()));
            define_folder_macro(alias, folder);
        }
        fs::create_directories(temp_.file("custom/database/nation_flags"));
        ASSERT_TRUE(test_support::write_file(temp_.file("custom/database/injuries.txt"), "heading\r\n"));
        gs_dat_file_mode = DAT_FILE_MODE_AUTO_SAVE;
        install_ui_services(&ui_);
        install_load_game_dialogs();
        create_starting_pages();
        frame(2);
        load_dialog_entries = 0;
    }
    void TearDown() override {
        // The dialogs are closed and two frames run while ui_ is still installed, so whatever
        // closing reports still has a receiver. Only then are the services taken out, since ui_ is
        // a member and dies with the fixture.
        wm_close_all_dialogs();
        frame(2);
        install_ui_services(nullptr);
        // 41 is the command open_by_command sends. Its opener is cleared so that it does not
        // outlast this fixture.
        set_frame_dialog_opener(41, nullptr);
        wm_dialog_default_animation = saved_animation_;
        skin_holder().skin->reset();
        UI_TEST::TearDown();
        // Deletes the database a test left in the global; null does no harm. This has to come
        // before the parked pointer is put back, or the parked database would be deleted instead.
        // It also means that the global must hold an object made with new, or null, when a test
        // ends.
        delete gs_game_database;
        gs_game_database = saved_database_;
        delete gs_text_engine;
        gs_text_engine = nullptr;
    }

    // A league folder the dialog lists (its world is no real one).
    void add_game_folder(const std::string& name) {
        // The one-byte world.dat is enough for the dialog to list the folder, but such a game
        // cannot be loaded; use save_world for that. An ASSERT in a helper leaves only the helper,
        // which is why callers wrap this in ASSERT_NO_FATAL_FAILURE.
        fs::create_directories(temp_.file("saved/" + name));
        ASSERT_TRUE(test_support::write_file(temp_.file("saved/" + name + "/world.dat"), "w"));
    }
    // A real world saved under that name, not left loaded.
    void save_world(const char* name, int32_t variant) {
        DATABASE database(name);
        ASSERT_NO_FATAL_FAILURE(small_world::build_world(database, variant));
        DATABASE* previous = gs_game_database;
        gs_game_database = &database;
        ASSERT_TRUE(database.save_database(false));
        gs_game_database = previous;
    }
    // The stored list, for editing and writing back.
    void edit_list(void (*edit)(SAVED_GAMES_LIST& list)) {
        // Reads the list, lets the caller change it and writes it to the same folder. The result
        // of the load is not asserted, so a list that is not there yet does not stop the helper.
        // The edit is a plain function pointer, so only a lambda without captures can be passed.
        SAVED_GAMES_LIST list;
        FOLDER saved;
        ASSERT_TRUE(set_folder_to_saved_games(saved));
        load_saved_games_list(saved, list);
        edit(list);
        ASSERT_TRUE(save_saved_games_list(list, saved));
    }
    // Opens the dialog the way the upper bar does, by dispatching command 41 with a throwaway
    // sender. The cast gives null when the newest visible window is not a load game dialog, so
    // callers check the result before using it.
    LOAD_GAME_DIALOG* open_by_command() {
        WM_SCRIPT sender("", 0, 0, 9, 9, 255, -1, -1, 0xFFFFFFFFu, 0, true, 0);
        dispatch_frame_command(&sender, 41, 0);
        return dynamic_cast<LOAD_GAME_DIALOG*>(wm_newest_visible_top_level());
    }
    // Reads the captions of the first column from top to bottom, so comparisons also check the
    // sort order. No grid gives an empty list, and a row whose first cell is not a button is left
    // out.
    static std::vector<std::string> names_in(const WM_GRID* grid) {
        std::vector<std::string> names;
        if (grid == nullptr) return names;
        for (int32_t row = 0; row < grid->get_row_count(); ++row)
            if (const auto* cell = dynamic_cast<const WM_BUTTON*>(grid->get_cell(row, 0))) names.emplace_back(cell->get_text());
        return names;
    }
    // Gives the list_index of a game, which is also the code handle_code takes for a click on that
    // game. A name that is not listed gives -1, the value selected_index has when nothing is
    // selected.
    static int32_t index_of(const LOAD_GAME_DIALOG& dialog, const char* name) {
        const SAVED_GAME_FILE* record = find_saved_game_by_name(dialog.list, name);
        return record != nullptr ? record->list_index : -1;
    }
    // A button that does not exist counts as disabled, so callers need no null check of their own.
    static bool enabled(const WM_BUTTON* button) { return button != nullptr && button->enabled != 0; }

    test_support::TEMP_FOLDER temp_;
    test_support::RECORDING_UI ui_;
    DATABASE* saved_database_ = nullptr;
    WM_DIALOG_ANIMATION saved_animation_;
};

TEST_F(LoadGameDialogTest, AnEmptyFolderLeavesOnlyTheRestoreAndSaysSoOnTheFirstFrame) {
    // The upper bar's command does not open the dialog on an empty folder; the start screen's "Load" does.
    LOAD_GAME_DIALOG* dialog = open_load_game_dialog_on_start_screen([] {});
    ASSERT_NE(dialog, nullptr);
    EXPECT_STREQ(dialog->get_title_label()->get_text(), "Load Game");
    EXPECT_EQ(dialog->width, 800);
    // In whole numbers 768 / 3 is 256, twice that is 512, and 20 more makes a height of 532.
    EXPECT_EQ(dialog->height, 768 / 3 * 2 + 20);
    // Without games there are no grids at all, not grids without rows, so code that reads them has
    // to expect null.
    EXPECT_EQ(dialog->favorites_grid, nullptr);
    EXPECT_EQ(dialog->games_grid, nullptr);
    EXPECT_FALSE(dialog->is_positive_enabled());
    for (const WM_BUTTON* button : {dialog->delete_button, dialog->rename_button, dialog->favorite_button,
                                    dialog->open_folder_button})
        EXPECT_FALSE(enabled(button)) << button->get_text();
    EXPECT_TRUE(enabled(dialog->restore_button));
    // Checked before and after one frame: opening the dialog must not raise the message itself,
    // the first frame does.
    EXPECT_FALSE(ui_.saw("Attention", "There are no league folders"));
    frame();
    EXPECT_TRUE(ui_.saw("Attention", "There are no league folders in your Saved Games folder."));

    // "Restore from backup" closes the dialog and opens the restore dialog.
    dialog->handle_code(LOAD_GAME_DIALOG::ID_RESTORE);
    // The old dialog has to go and the new one has to come up before the newest window can be
    // checked, so a few frames are run.
    frame(3);
    EXPECT_NE(dynamic_cast<RESTORE_DIALOG*>(wm_newest_visible_top_level()), nullptr);
}

TEST_F(LoadGameDialogTest, ASingleGameIsSelectedAtOnceAndTheListsFollowTheFavourites) {
    ASSERT_NO_FATAL_FAILURE(add_game_folder("Only.lg"));
    LOAD_GAME_DIALOG* dialog = open_by_command();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(names_in(dialog->games_grid), std::vector<std::string>{"Only"});
    EXPECT_STREQ(dialog->games_label->get_text(), "Saved Games");
    // No click was sent. With one game in the folder and no current game, the dialog selects it by
    // itself, and this is what enables OK and "Delete".
    ASSERT_NE(dialog->selected_record(), nullptr);
    EXPECT_TRUE(dialog->is_positive_enabled());
    EXPECT_TRUE(enabled(dialog->delete_button));
    EXPECT_NE(dialog->info.find("There is NO BACKUP for this league!"), std::string::npos);
    // The list ends above the row of buttons, which stays clickable.
    EXPECT_LE(dialog->games_grid->y + dialog->games_grid->height, dialog->delete_button->y);

    // A second game, then the first marked and unmarked as the favourite.
    ASSERT_NO_FATAL_FAILURE(add_game_folder("another.lg"));
    // The folder was added while the dialog was open, so the list is refreshed first and the
    // dialog is then set up again from it before the grid is read.
    dialog->refresh_saved_games_list(true);
    dialog->setup();
    // The order ignores case: by character codes "Only" would come first, because capital letters
    // sort before small ones.
    EXPECT_EQ(names_in(dialog->games_grid), (std::vector<std::string>{"another", "Only"}));
    // "Only" is still the selected game, so the code acts on it. The same code marks a game and,
    // sent again below, unmarks it.
    dialog->handle_code(LOAD_GAME_DIALOG::ID_FAVORITES);
    frame();
    EXPECT_EQ(names_in(dialog->favorites_grid), std::vector<std::string>{"Only"});
    EXPECT_LE(dialog->games_grid->y + dialog->games_grid->height, dialog->delete_button->y);
    EXPECT_STREQ(dialog->favorites_label->get_text(), "Favorite Saved Games");
    EXPECT_STREQ(dialog->games_label->get_text(), "Other Saved Games");
    // The selection follows the game into the favourites grid.
    EXPECT_EQ(dialog->selection_list, 1);
    dialog->handle_code(LOAD_GAME_DIALOG::ID_FAVORITES);
    frame();
    // The last favourite takes its grid and label with it, so both are null again. The grids are
    // read through the dialog after each change and not through pointers kept from before.
    EXPECT_EQ(dialog->favorites_grid, nullptr);
    EXPECT_EQ(dialog->favorites_label, nullptr);
    EXPECT_STREQ(dialog->games_label->get_text(), "Saved Games");
    EXPECT_EQ(names_in(dialog->games_grid), (std::vector<std::string>{"another", "Only"}));
}

// The age is the distance from the game date in the backup (world_date_a) to the game date of the
// save. For 45 days the backup's date is set 45 days before the record's and the text must say 45.
// The day the backup was made (world_date_b) shows only in the text for an age of 0.
TEST_F(LoadGameDialogTest, TheBackupStatusSaysHowOldTheBackupIs) {
    struct CASE {
        int32_t days;  // -1: no backup
        std::string text;
    };
    // The cases sit on the borders of the wording: 0 days reads as up-to-date, 9 still ends with a
    // full stop, 10 brings the first exclamation mark, and larger ages add more.
    const CASE cases[] = {
        {-1, "There is NO BACKUP for this league! Click on 'Help' to learn how to make backups of your saved games."},
        {0, "The backup, made on 03/07/2011, is up-to-date."},
        {9, "The backup is 9 game days old."},
        {10, "The backup is 10 game days old!"},
        {45, "The backup is 45 game days old!!"},
        {250, "The backup is 250 game days old!!!!!!!!!!"},
    };
    for (const CASE& c : cases) {
        SAVED_GAME_FILE record;
        record.game_date.set_date(6, 2011, 1);
        // For -1 both backup dates keep their default values, which is how a record without a
        // backup looks.
        if (c.days >= 0) {
            record.world_date_a = record.game_date;
            record.world_date_a.subtract_days(c.days);
            record.world_date_b.set_date_time(3, 2011, 7, 10, 0, 0);
        }
        EXPECT_EQ(saved_game_backup_text(record), c.text) << c.days;
    }
}

TEST_F(LoadGameDialogTest, TheCurrentGameIsKeptAndOkOnItChangesNothing) {
    // Alpha has to be a real world because it is loaded below. Beta is only listed and selected,
    // so a bare folder will do.
    ASSERT_NO_FATAL_FAILURE(save_world("Alpha.lg", 0));
    ASSERT_NO_FATAL_FAILURE(add_game_folder("Beta.lg"));
    gs_game_database = new DATABASE("Alpha.lg");
    ASSERT_TRUE(gs_game_database->load_database(true));
    // Kept to show later that OK on the current game leaves the very same object in place and does
    // not load it anew.
    DATABASE* current = gs_game_database;
    LOAD_GAME_DIALOG* dialog = open_by_command();
    ASSERT_NE(dialog, nullptr);
    // The current game is selected and can be neither deleted nor renamed.
    ASSERT_EQ(dialog->selected_index, index_of(*dialog, "Alpha"));
    EXPECT_EQ(dialog->current_index, dialog->selected_index);
    EXPECT_FALSE(enabled(dialog->delete_button));
    EXPECT_FALSE(enabled(dialog->rename_button));
    EXPECT_TRUE(enabled(dialog->favorite_button));
    // The codes are sent although the button is disabled, so this checks that the handler itself
    // protects the current game. The confirmation returns 4 all the same, so the world file still
    // on the disk is the proof, not the result.
    dialog->handle_code(LOAD_GAME_DIALOG::ID_DELETE);
    EXPECT_EQ(dialog->handle_code(LOAD_GAME_DIALOG::ID_DELETE_YES), 4);
    EXPECT_TRUE(fs::exists(temp_.file("saved/Alpha.lg/world.dat")));
    EXPECT_EQ(dialog->selected_index, -1);
    // The confirmed deletion has cleared the selection, so it is set by hand before OK is tried.
    dialog->selected_index = index_of(*dialog, "Alpha");
    // The counts are taken just before the load. If neither grows, no box was shown and no
    // progress dialog ran, so nothing was saved.
    const size_t boxes = ui_.boxes.size();
    const size_t progress = ui_.dialogs.size();
    EXPECT_TRUE(dialog->load_selected_game());
    EXPECT_EQ(gs_game_database, current);
    EXPECT_EQ(ui_.dialogs.size(), progress) << "nothing saved";
    EXPECT_EQ(ui_.boxes.size(), boxes);

    // Another game: it is selectable, deletable and renamable.
    dialog->handle_code(index_of(*dialog, "Beta"));
    EXPECT_TRUE(enabled(dialog->delete_button));
    EXPECT_TRUE(enabled(dialog->rename_button));
}

TEST_F(LoadGameDialogTest, RenamingDropsTheEndingAndRefusesNamesThatAreNoFolderName) {
    ASSERT_NO_FATAL_FAILURE(add_game_folder("Old.lg"));
    ASSERT_NO_FATAL_FAILURE(add_game_folder("Keep.lg"));
    LOAD_GAME_DIALOG* dialog = open_by_command();
    ASSERT_NE(dialog, nullptr);
    // One attempt at a new name, and the folder expected to hold the game afterwards, whether the
    // name was taken or refused.
    struct CASE {
        const char* typed;
        const char* folder;  // the folder the game is in afterwards
    };
    // The cases build on each other, because each starts with the name the previous one left.
    // "Name.LG" loses its ending and gives "Name.lg". The next five are refused and keep that
    // folder: an empty name, two with a slash, one already in use and one with a colon. "Fine
    // Name" shows that a good name still works after the refusals.
    const CASE cases[] = {{"Name.LG", "Name.lg"}, {"", "Name.lg"},        {"../out", "Name.lg"},
                          {"a/b", "Name.lg"},     {"Keep", "Name.lg"},    {"New: one", "Name.lg"},
                          {"Fine Name", "Fine Name.lg"}};
    std::string name = "Old";
    for (const CASE& c : cases) {
        // After a refused name the next round clicks the same game again. Without the step on the
        // clock, the two clicks would count as a double click and start a load.
        harness.clock().advance(1000);  // no double click
        dialog->handle_code(index_of(*dialog, name.c_str()));
        dialog->handle_code(LOAD_GAME_DIALOG::ID_RENAME);
        auto* box = dynamic_cast<ENTER_TEXT_DIALOG*>(wm_newest_visible_top_level());
        ASSERT_NE(box, nullptr) << c.typed;
        EXPECT_EQ(box->get_field()->get_text(), name);
        box->get_field()->set_text(c.typed);
        // The callback is called directly with the box's positive button. It answers 4 for refused
        // names too, so the folder on the disk decides the case. The box is then removed by hand.
        EXPECT_EQ(LOAD_GAME_DIALOG::box_callback(box->button_of_kind(BUTTON_POSITIVE), LOAD_GAME_DIALOG::ID_RENAME_OK, 0),
                  4);
        wm_area(WM_AREA_UPPER)->remove_top_level_object(box, true);
        frame(2);
        EXPECT_TRUE(fs::exists(temp_.file(std::string("saved/") + c.folder + "/world.dat"))) << c.typed;
        // Cuts the three characters of ".lg" to get the name for the next round: "Name.lg" has 7
        // characters and leaves "Name".
        name = std::string(c.folder).substr(0, std::string(c.folder).size() - 3);
        ASSERT_NE(find_saved_game_by_name(dialog->list, name.c_str()), nullptr) << c.typed;
    }
    frame(3);
    EXPECT_TRUE(fs::exists(temp_.file("saved/Keep.lg/world.dat")));
    // "../out" taken as a path from the saved games would have ended here, one level above
    // "saved".
    EXPECT_FALSE(fs::exists(temp_.file("out.lg")));
    EXPECT_EQ(names_in(dialog->games_grid), (std::vector<std::string>{"Fine Name", "Keep"}));
}

TEST_F(LoadGameDialogTest, TheGameContinueOffersFollowsItsRename) {
    ASSERT_NO_FATAL_FAILURE(add_game_folder("Old.lg"));
    // The start screen's "Continue" world, named but not loaded, and the local user's last world.
    gs_game_database = new DATABASE("Old.lg");
    // Set by hand to the same folder, so that the test can see the rename reach the database and
    // the local user alike.
    local_user().last_world_name.assign("Old.lg");
    // The database carries only the name, as load_database was not called. The rename goes through
    // here, unlike the loaded Alpha game, which cannot be renamed.
    LOAD_GAME_DIALOG* dialog = open_by_command();
    ASSERT_NE(dialog, nullptr);
    dialog->handle_code(index_of(*dialog, "Old"));
    dialog->handle_code(LOAD_GAME_DIALOG::ID_RENAME);
    auto* box = dynamic_cast<ENTER_TEXT_DIALOG*>(wm_newest_visible_top_level());
    ASSERT_NE(box, nullptr);
    box->get_field()->set_text("New");
    EXPECT_EQ(LOAD_GAME_DIALOG::box_callback(box->button_of_kind(BUTTON_POSITIVE), LOAD_GAME_DIALOG::ID_RENAME_OK, 0), 4);
    ASSERT_NE(gs_game_database, nullptr);
    // The folder name keeps its ending while the game name goes without it; both have to change
    // together.
    EXPECT_STREQ(gs_game_database->get_league_folder_name().c_str(), "New.lg");
    EXPECT_STREQ(gs_game_database->get_game_name().c_str(), "New");
    EXPECT_STREQ(local_user().last_world_name.c_str(), "New.lg");
    EXPECT_FALSE(fs::exists(temp_.file("saved/Old.lg")));
    // The local user is not part of the fixture and TearDown does not reset this name, so the test
    // empties it.
    local_user().last_world_name.assign("");
}

TEST_F(LoadGameDialogTest, DeletingRemovesTheFolderAndAGameGoneOutsideLeavesTheStoredList) {
    ASSERT_NO_FATAL_FAILURE(add_game_folder("Gone.lg"));
    ASSERT_NO_FATAL_FAILURE(add_game_folder("Doomed.lg"));
    ASSERT_NO_FATAL_FAILURE(add_game_folder("Stays.lg"));
    {
        // The block ends the life of this pointer together with the dialog, which is removed at
        // its end. Closing is what writes the list that is read next.
        LOAD_GAME_DIALOG* dialog = open_by_command();
        ASSERT_NE(dialog, nullptr);
        dialog->handle_code(index_of(*dialog, "Doomed"));
        dialog->handle_code(LOAD_GAME_DIALOG::ID_DELETE);
        auto* question = dynamic_cast<MESSAGE_BOX*>(wm_newest_visible_top_level());
        ASSERT_NE(question, nullptr);
        EXPECT_STREQ(question->get_title_label()->get_text(), "Question");
        EXPECT_EQ(LOAD_GAME_DIALOG::box_callback(question->button_of_kind(BUTTON_POSITIVE),
                                                 LOAD_GAME_DIALOG::ID_DELETE_YES, 0),
                  4);
        wm_area(WM_AREA_UPPER)->remove_top_level_object(question, true);
        frame(2);
        EXPECT_FALSE(fs::exists(temp_.file("saved/Doomed.lg")));
        EXPECT_EQ(names_in(dialog->games_grid), (std::vector<std::string>{"Gone", "Stays"}));
        wm_area(WM_AREA_UPPER)->remove_top_level_object(dialog, true);
        frame(2);
    }
    // Written when the dialog closed: two records.
    SAVED_GAMES_LIST stored;
    FOLDER saved;
    ASSERT_TRUE(set_folder_to_saved_games(saved));
    ASSERT_TRUE(load_saved_games_list(saved, stored));
    EXPECT_EQ(stored.get_count(), 2);

    // Removed outside: hidden at the first refresh, dropped from the file at the second.
    fs::remove_all(temp_.file("saved/Gone.lg"));
    LOAD_GAME_DIALOG* dialog = open_by_command();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(names_in(dialog->games_grid), std::vector<std::string>{"Stays"});
    dialog->refresh_saved_games_list(true);
    dialog->refresh_saved_games_list(true);
    // The list still holds the two records of the first load. A count of 1 therefore shows both
    // that "Gone" was dropped from the file and that loading replaces the old records.
    ASSERT_TRUE(load_saved_games_list(saved, stored));
    ASSERT_EQ(stored.get_count(), 1);
    EXPECT_STREQ(stored.entry(0)->game_name.c_str(), "Stays");
}

TEST_F(LoadGameDialogTest, AListNamingAFolderOutsideTheSavedGamesIsNeverActedOn) {
    ASSERT_NO_FATAL_FAILURE(add_game_folder("Real.lg"));
    // A folder beside the saved games that a damaged list names.
    fs::create_directories(temp_.file("x.lg"));
    ASSERT_TRUE(test_support::write_file(temp_.file("x.lg/world.dat"), "w"));
    edit_list([](SAVED_GAMES_LIST& list) {
        // Both names lead to the same x.lg beside "saved". The first goes up at once; the second
        // enters Real.lg, goes up twice and only then names x.lg, so a look at the beginning of
        // the name would not find it.
        for (const char* folder : {"../x.lg", "Real.lg/../../x.lg"}) {
            auto* record = new SAVED_GAME_FILE;
            record->game_name = folder;
            record->game_folder_name = folder;
            list.add(record);
        }
    });
    LOAD_GAME_DIALOG* dialog = open_by_command();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(names_in(dialog->games_grid), std::vector<std::string>{"Real"});
    // Even selected by force, the records are left alone (a deletion rereads the list, so each is looked up
    // again).
    const auto force_select = [dialog](const char* folder) {
        // Undoes what keeps the record out of the dialog: it clears the deleted mark and gives it
        // an index of its own. The first record gets 90, the next 91, far above the index of the
        // one real game. It returns false when the list no longer holds the folder.
        for (int32_t i = 0; i < dialog->list.get_count(); ++i) {
            SAVED_GAME_FILE* record = dialog->list.entry(i);
            if (!(record->game_folder_name == ZIRK_STRING(folder))) continue;
            record->deleted = 0;
            record->list_index = 90 + i;
            dialog->selected_index = record->list_index;
            return true;
        }
        return false;
    };
    for (const char* folder : {"../x.lg", "Real.lg/../../x.lg"}) {
        ASSERT_TRUE(force_select(folder)) << folder;
        EXPECT_FALSE(dialog->load_selected_game()) << folder;
    }
    // Here a record that is no longer in the list is accepted, because the first deletion has the
    // list reread and may drop the other one. The loads above run first, while both records must
    // still be found.
    for (const char* folder : {"../x.lg", "Real.lg/../../x.lg"}) {
        if (force_select(folder)) dialog->handle_code(LOAD_GAME_DIALOG::ID_DELETE_YES);
    }
    EXPECT_TRUE(fs::exists(temp_.file("x.lg/world.dat")));
    EXPECT_TRUE(ui_.saw("Error", "LOAD_GAME_DIALOG - Unable to open database folder or world.dat not found"));
}

// Given to the owner as enter_world, so the count tells how often a load went on into the world.
void count_entry() { ++load_dialog_entries; }

TEST_F(LoadGameDialogTest, TwoClicksCloseTogetherLoadTheGameAndItIsSelectedNextTime) {
    ASSERT_NO_FATAL_FAILURE(save_world("Alpha.lg", 0));
    ASSERT_NO_FATAL_FAILURE(save_world("Beta.lg", 1));
    gs_game_database = new DATABASE("Alpha.lg");
    ASSERT_TRUE(gs_game_database->load_database(true));
    // This change exists only in memory. Finding it in Alpha's files later proves that the world
    // was saved before Beta replaced it.
    gs_game_database->world->current_date.add_days(3);
    LOAD_GAME_OWNER owner;
    owner.title = "Load Game";
    owner.area = WM_AREA_UPPER;
    owner.enter_world = count_entry;
    owner.failure_text = "failed";
    LOAD_GAME_DIALOG* dialog = open_load_game_dialog(owner);
    ASSERT_NE(dialog, nullptr);
    const int32_t beta = index_of(*dialog, "Beta");
    dialog->handle_code(beta);
    frame();
    // 600 between two clicks is too long for a double click, 599 is short enough. The third click
    // is measured from the second and not from the first, which lies 1199 back, so a late click
    // starts a new pair.
    harness.clock().advance(600);
    dialog->handle_code(beta);
    frame(2);
    EXPECT_EQ(load_dialog_entries, 0);
    EXPECT_STREQ(gs_game_database->get_game_name().c_str(), "Alpha");
    harness.clock().advance(599);
    dialog->handle_code(beta);
    frame(3);
    EXPECT_EQ(load_dialog_entries, 1);
    ASSERT_NE(gs_game_database, nullptr);
    EXPECT_STREQ(gs_game_database->get_game_name().c_str(), "Beta");
    EXPECT_NE(gs_game_database->loaded, 0);
    EXPECT_EQ(dynamic_cast<LOAD_GAME_DIALOG*>(wm_newest_visible_top_level()), nullptr);

    // The world left was saved first; the list remembers the game loaded last and selects it.
    DATABASE alpha("Alpha.lg");
    // Keeps hold of the loaded Beta while the global points at Alpha for the load, so that it can
    // be put back before the dialog is opened again.
    DATABASE* beta_world = gs_game_database;
    gs_game_database = &alpha;
    ASSERT_TRUE(alpha.load_database(true));
    CALENDAR_DATE expected;
    // The built world's date plus the 3 days that were added only in memory.
    expected.set_date_time(4, 2010, 1, 0, 0, 0);
    expected.add_days(3);
    EXPECT_TRUE(alpha.world->current_date.is_same_day(expected));
    gs_game_database = beta_world;
    dialog = open_by_command();
    ASSERT_NE(dialog, nullptr);
    // Beta is now both the loaded game and the one selected without a click.
    EXPECT_EQ(dialog->selected_index, index_of(*dialog, "Beta"));
    EXPECT_EQ(dialog->current_index, dialog->selected_index);
}

}  // namespace
