// Tests of the quick-start dialogs and the world template dialog: the proposed game name, the description,
// the buttons that follow the typed texts, a quick-start saved and started again, the failures that leave no
// partial folder and keep the current world, and templates that load or fail.
#include <gtest/gtest.h>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "../framework/ui_test_fixture.h"
#include "creation/new_world.h"
#include "database/database.h"
#include "database/load_save_options.h"
#include "dialogs/add_manager_dialog.h"
#include "dialogs/quickstart_dialogs.h"
#include "dialogs/template_dialog.h"
#include "framework/dialog_base.h"
#include "framework/screen_frame.h"
#include "framework/text_box.h"
#include "model/staff/human_manager.h"
#include "model/team/team.h"
#include "model/world/world.h"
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
#include "zirk/input_keys.h"
#include "zirk/folder.h"

namespace {

namespace fs = std::filesystem;

// Fixture that swaps the process-wide state the dialogs read for values of its own: both database
// pointers, the folder macros, the UI services, the skin and the animation defaults. The macros
// point into a temporary folder, so each test builds its saved games and quick-starts as plain
// files there. Tests then drive the dialogs mostly through handle_code and create_game, and use
// frame to let the window side catch up.
class QuickstartDialogTest : public ui_test::UI_TEST {
protected:
    void SetUp() override {
        UI_TEST::SetUp();
        // The whole struct is kept for TearDown. With flags and durations at zero a dialog opens
        // and closes without an animation, so the few frames a test runs are enough.
        saved_animation_ = wm_dialog_default_animation;
        wm_dialog_default_animation.flags = 0;
        wm_dialog_default_animation.duration = 0;
        wm_dialog_default_animation.fade_duration = 0;
        // The pointers from before are parked and the globals set to null. TearDown deletes
        // whatever the globals hold, so it frees what a test left there and not these two.
        saved_database_ = gs_game_database;
        saved_setup_ = gs_setup_database;
        gs_game_database = nullptr;
        gs_setup_database = nullptr;
        skin_holder().skin->reset();
        add_dialog_constants();
        // Two of the macros share "custom"; creating that folder a second time is harmless. As a
        // result quick-starts live in custom/quickstart_games and saved games in saved/<name>.lg.
        for (const auto& [alias, name] : {std::pair{"$MYCUSTDATA", "custom"}, std::pair{"$MYAPPDATA", "custom"},
                                          std::pair{"$SAVEDGAMES", "saved"}, std::pair{"$MYUSERDATA", "user"}}) {
            fs::create_directories(temp_.file(name));
            FOLDER folder;
            ASSERT_TRUE(folder.set_absolute_path(temp_.file(name).c_str()));
            define_folder_macro(alias, folder);
        }
        fs::create_directories(temp_.file("custom/database/nation_flags"));
        ASSERT_TRUE(test_support::write_file(temp_.file("custom/database/injuries.txt"), "heading\r\n"));
        gs_dat_file_mode = DAT_FILE_MODE_AUTO_SAVE;
        install_ui_services(&ui_);
        create_starting_pages();
        frame(2);
        // The counter is static and would carry its value over from the test before.
        entered_ = 0;
    }
    void TearDown() override {
        // The dialogs go first, with two frames to finish closing, while the UI services and the
        // databases still exist.
        wm_close_all_dialogs();
        frame(2);
        // ui_ is a member and dies with the fixture, so the global pointer to it has to be cleared
        // here.
        install_ui_services(nullptr);
        wm_dialog_default_animation = saved_animation_;
        skin_holder().skin->reset();
        UI_TEST::TearDown();
        // Deleted after the base TearDown, so the worlds outlive the UI. A test must therefore
        // leave a heap database or null in these globals, never a local one.
        delete gs_game_database;
        delete gs_setup_database;
        gs_game_database = saved_database_;
        gs_setup_database = saved_setup_;
        delete gs_text_engine;
        // Set to null as well as deleted, so that the next test does not find a dangling pointer.
        gs_text_engine = nullptr;
        world_template_loaded = 0;
    }
    // A real world saved under that name; loaded as the current world with load.
    void save_world(const char* name, int32_t variant, bool load) {
        // On the heap because with load it becomes the current database, which a later game or
        // TearDown frees. The ASSERT macros return from this helper alone, so callers wrap the
        // call in ASSERT_NO_FATAL_FAILURE to stop too.
        auto* database = new DATABASE(name);
        ASSERT_NO_FATAL_FAILURE(small_world::build_world(*database, variant));
        DATABASE* previous = gs_game_database;
        // The save runs with the new database as the current one. Without load the earlier pointer
        // comes back afterwards and just the folder on disk stays.
        gs_game_database = database;
        ASSERT_TRUE(database->save_database(false));
        if (load) {
            delete previous;
            return;
        }
        gs_game_database = previous;
        delete database;
    }
    // A quick-start copied from a saved game's folder.
    void make_quickstart(const char* game, const char* quickstart, const char* description) {
        // The game must have been saved before. For example "Source.lg" and "Good.quick" copy the
        // contents of saved/Source.lg into custom/quickstart_games/Good.quick.
        const std::string target = temp_.file(std::string("custom/quickstart_games/") + quickstart);
        fs::create_directories(target);
        fs::copy(temp_.file(std::string("saved/") + game), target, fs::copy_options::recursive);
        // With null no description is written, and the folder keeps just what the saved game had.
        if (description != nullptr) {
            ASSERT_TRUE(test_support::write_file(target + "/description.txt", description));
        }
    }
    // A socket file, which no copy can read; its handle stays open until the test ends.
    bool place_socket(const std::string& path) {
        sockaddr_un address{};
        // A socket address holds its path in a fixed array, and the terminator must fit too. With
        // the 108 bytes of Linux a path of 107 characters passes and one of 108 is refused; the
        // caller then skips its test.
        if (path.size() >= sizeof address.sun_path) return false;
        // Kept in the member at once, so the destructor closes the handle even when bind fails.
        socket_ = ::socket(AF_UNIX, SOCK_STREAM, 0);
        address.sun_family = AF_UNIX;
        std::strncpy(address.sun_path, path.c_str(), sizeof address.sun_path - 1);
        // It is bind that creates the file at the path.
        return socket_ >= 0 && ::bind(socket_, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    }
    LOAD_QUICKSTART_DIALOG* open_load() {
        // The callback handed to the dialog counts how often a world is entered. It captures
        // nothing and can reach the counter because that is static.
        return open_load_quickstart_dialog(WM_AREA_UPPER, [] { ++entered_; });
    }
    // Sets the text and then hands the dialog the change code directly, so no key events are
    // needed. The cast picks the dialog type: the load dialog also takes the field, the save
    // dialog just the code.
    static void type_into(TEXT_BOX_BASE* field, const char* text, DIALOG_BASE& dialog, int32_t code) {
        field->set_text(text);
        if (auto* load = dynamic_cast<LOAD_QUICKSTART_DIALOG*>(&dialog)) load->handle_code(code, field);
        if (auto* save = dynamic_cast<SAVE_QUICKSTART_DIALOG*>(&dialog)) save->handle_code(code);
    }
    // A null button counts as disabled, so a true result also proves that the button exists.
    static bool enabled(const WM_BUTTON* button) { return button != nullptr && button->enabled != 0; }

    test_support::TEMP_FOLDER temp_;
    test_support::RECORDING_UI ui_;
    DATABASE* saved_database_ = nullptr;
    DATABASE* saved_setup_ = nullptr;
    WM_DIALOG_ANIMATION saved_animation_;
    // -1 means that no socket was opened.
    int socket_ = -1;
    static inline int32_t entered_ = 0;

public:
    ~QuickstartDialogTest() override {
        // Runs after TearDown but before the members are destroyed, so the handle is closed before
        // temp_ goes.
        if (socket_ >= 0) ::close(socket_);
    }
};

TEST_F(QuickstartDialogTest, TheLoadDialogProposesAFreeNameAndItsButtonFollowsTheChoice) {
    // The plain name and number 2 are both taken, so the proposal has to be "New Game 3"; the
    // numbering has no 1.
    fs::create_directories(temp_.file("saved/New Game.lg"));
    fs::create_directories(temp_.file("saved/New Game 2.lg"));
    fs::create_directories(temp_.file("custom/quickstart_games/Plain.quick"));
    // Lacks the ".quick" ending and must stay out of the list, which leaves Plain.quick at index 0
    // and Told.quick at 1.
    fs::create_directories(temp_.file("custom/quickstart_games/Other"));
    fs::create_directories(temp_.file("custom/quickstart_games/Told.quick"));
    ASSERT_TRUE(test_support::write_file(temp_.file("custom/quickstart_games/Told.quick/description.txt"),
                                         "First line\r\nSecond line"));
    LOAD_QUICKSTART_DIALOG* dialog = open_load();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->game_name, "New Game 3");
    EXPECT_EQ(dialog->games, (std::vector<std::string>{"Plain.quick", "Told.quick"}));
    // A name is already proposed, but no quick-start is chosen yet, and the button needs both.
    EXPECT_FALSE(enabled(dialog->create_button));

    // Small codes are list indexes, so 1 chooses Told.quick. Its "\r\n" arrives as "\n", and the
    // last line gets a "\n" although the file has none.
    dialog->handle_code(1, nullptr);
    EXPECT_EQ(dialog->description, "First line\nSecond line\n");
    EXPECT_TRUE(enabled(dialog->create_button));
    // No description file: an empty description, and the game can still be made.
    dialog->handle_code(0, nullptr);
    frame();
    EXPECT_EQ(dialog->description, "");
    EXPECT_TRUE(enabled(dialog->create_button));
    struct CASE {
        const char* name;
        bool enabled;
    };
    // An empty name, one with a slash and ".." each turn the button off. The valid names in
    // between show that it comes back on after a refusal.
    for (const CASE& c : {CASE{"", false}, CASE{"My Game", true}, CASE{"a/b", false}, CASE{"..", false},
                          CASE{"Fine", true}}) {
        type_into(dialog->name_field, c.name, *dialog, LOAD_QUICKSTART_DIALOG::ID_NAME_CHANGED);
        EXPECT_EQ(enabled(dialog->create_button), c.enabled) << c.name;
    }
    // Escape is its "Cancel": the dialog closes.
    frame();
    ASSERT_EQ(wm_newest_visible_top_level(), dialog);
    harness.window().tap_key(VK_ESCAPE);
    frame(2);
    EXPECT_EQ(wm_newest_visible_top_level(), nullptr);
}

TEST_F(QuickstartDialogTest, AQuickStartIsSavedAndAGameStartsFromIt) {
    ASSERT_NO_FATAL_FAILURE(save_world("Alpha.lg", 0, true));
    // Kept so that the date can be changed in memory later, after the quick-start has been made.
    DATABASE* alpha = gs_game_database;
    SAVE_QUICKSTART_DIALOG* save = open_save_quickstart_dialog();
    ASSERT_NE(save, nullptr);
    EXPECT_EQ(save->name, "My Quickstart");
    EXPECT_TRUE(enabled(save->save_button));
    // The proposed name and description are enough to save; emptying the description alone turns
    // the button off.
    type_into(save->description_field, "", *save, SAVE_QUICKSTART_DIALOG::ID_DESCRIPTION_CHANGED);
    EXPECT_FALSE(enabled(save->save_button));
    type_into(save->description_field, "A small league\nfor tests", *save, SAVE_QUICKSTART_DIALOG::ID_DESCRIPTION_CHANGED);
    type_into(save->name_field, "Small", *save, SAVE_QUICKSTART_DIALOG::ID_NAME_CHANGED);
    // The handler answers 4 when the quick-start was saved and 0 when it was refused, as in the
    // loop below. The typed "Small" becomes the folder "Small.quick".
    EXPECT_EQ(save->handle_code(SAVE_QUICKSTART_DIALOG::ID_SAVE), 4);
    EXPECT_TRUE(fs::exists(temp_.file("custom/quickstart_games/Small.quick/world.dat")));
    EXPECT_EQ(test_support::read_file(temp_.file("custom/quickstart_games/Small.quick/description.txt")),
              "A small league\nfor tests");
    // The same name again, twice: refused each time.
    for (int32_t attempt = 0; attempt < 2; ++attempt) {
        ui_.boxes.clear();
        EXPECT_EQ(save->handle_code(SAVE_QUICKSTART_DIALOG::ID_SAVE), 0);
        auto* box = dynamic_cast<MESSAGE_BOX*>(wm_newest_visible_top_level());
        ASSERT_NE(box, nullptr);
        EXPECT_STREQ(box->get_title_label()->get_text(), "Error!");
        // Removed in each pass, so that the box found in the second pass is a new one and the save
        // dialog is on top again.
        wm_area(WM_AREA_UPPER)->remove_top_level_object(box, true);
        frame();
    }
    wm_area(WM_AREA_UPPER)->remove_top_level_object(save, true);
    frame(2);

    // A game from the quick-start: the current world is saved and let go, the new one loaded without managers.
    alpha->world->current_date.add_days(2);
    LOAD_QUICKSTART_DIALOG* load = open_load();
    ASSERT_NE(load, nullptr);
    ASSERT_EQ(load->games, std::vector<std::string>{"Small.quick"});
    load->handle_code(0, nullptr);
    type_into(load->name_field, "Fresh", *load, LOAD_QUICKSTART_DIALOG::ID_NAME_CHANGED);
    // The current database is let go in here, so alpha must not be used from this point on. What
    // became of that world is read back from disk further down.
    ASSERT_TRUE(load->create_game());
    ASSERT_NE(gs_game_database, nullptr);
    EXPECT_STREQ(gs_game_database->get_game_name().c_str(), "Fresh");
    // Ids run from 1 up to and including the count, and an id may have no team. A human_id of 0
    // means that no manager runs the club.
    for (int32_t id = 1; id <= gs_game_database->teams.get_count(); ++id) {
        const TEAM* team = gs_game_database->get_team(id);
        EXPECT_TRUE(team == nullptr || team->human_id == 0) << id;
    }
    EXPECT_TRUE(fs::exists(temp_.file("saved/Fresh.lg/description.txt")));
    auto* managers = dynamic_cast<ADD_MANAGER_DIALOG*>(wm_newest_visible_top_level());
    ASSERT_NE(managers, nullptr);
    EXPECT_STREQ(managers->get_title_label()->get_text(), "Set Up Your Manager");
    // A second database under the same name reads the saved game back. It is a local object, so
    // the global has to point to the new game again before the test ends.
    DATABASE check("Alpha.lg");
    DATABASE* fresh = gs_game_database;
    gs_game_database = &check;
    ASSERT_TRUE(check.load_database(true));
    CALENDAR_DATE expected;
    expected.set_date_time(4, 2010, 1, 0, 0, 0);
    // The two days were added in memory after the quick-start was saved. The file can hold them
    // only if create_game saved the old world before letting it go.
    expected.add_days(2);
    EXPECT_TRUE(check.world->current_date.is_same_day(expected));
    gs_game_database = fresh;

    // Its "OK" ends the dialogs and enters the world.
    EXPECT_EQ(LOAD_QUICKSTART_DIALOG::box_callback(managers->button_of_kind(BUTTON_POSITIVE),
                                                   LOAD_QUICKSTART_DIALOG::ID_MANAGER_OK, 0),
              4);
    // The callback was called by hand, outside the dialog's own handling, so the test also has to
    // take the dialog down itself.
    wm_area(WM_AREA_UPPER)->remove_top_level_object(managers, true);
    harness.clock().set_auto_step(20);  // the switch to the game frame waits for the clock
    frame(3);
    EXPECT_EQ(entered_, 1);
    EXPECT_EQ(dynamic_cast<LOAD_QUICKSTART_DIALOG*>(wm_newest_visible_top_level()), nullptr);
}

TEST_F(QuickstartDialogTest, TheClubTheQuickStartsManagerRanIsOfferedInTheSetUp) {
    {
        DATABASE source("Source.lg");
        ASSERT_NO_FATAL_FAILURE(small_world::build_world(source, 1));
        // The saved file has to show team 1 as run by a manager, otherwise there would be no mark
        // to clear and no club to offer.
        small_world::run_team_one_by_the_manager(source);
        source.human_managers.get_as<HUMAN_MANAGER>(0)->team_id = 1;
        DATABASE* previous = gs_game_database;
        gs_game_database = &source;
        ASSERT_TRUE(source.save_database(false));
        // source is a local object, so the global must let go of it before the block ends.
        gs_game_database = previous;
        source.free_database();
    }
    ASSERT_NO_FATAL_FAILURE(make_quickstart("Source.lg", "Run.quick", "run"));
    LOAD_QUICKSTART_DIALOG* load = open_load();
    ASSERT_NE(load, nullptr);
    load->handle_code(0, nullptr);
    type_into(load->name_field, "Taken Over", *load, LOAD_QUICKSTART_DIALOG::ID_NAME_CHANGED);
    ASSERT_TRUE(load->create_game());
    const TEAM* club = gs_game_database->get_team(1);
    ASSERT_NE(club, nullptr);
    // The club is free again in the new game, yet its id still has to be among the offered ones
    // below. The new game therefore notes the club before it clears the marks.
    EXPECT_EQ(club->human_team, 0);
    EXPECT_EQ(club->human_id, 0);
    EXPECT_EQ(gs_game_database->world->notices_suppressed, 1);
    auto* managers = dynamic_cast<ADD_MANAGER_DIALOG*>(wm_newest_visible_top_level());
    ASSERT_NE(managers, nullptr);
    EXPECT_NE(std::find(managers->offered_team_ids.begin(), managers->offered_team_ids.end(), 1),
              managers->offered_team_ids.end());
}

// A game from a quick-start wears the user's custom report templates: "styles.css" and the pictures of
// "$MYCUSTDATA/templates" replace the ones the quick-start brought.
TEST_F(QuickstartDialogTest, AGameFromAQuickStartGetsTheUsersReportTemplates) {
    ASSERT_NO_FATAL_FAILURE(save_world("Source.lg", 1, false));
    // Written after the save, so it cannot overwrite them, and before the quick-start is made, so
    // that they are copied along. The different contents show afterwards which file won.
    ASSERT_TRUE(test_support::write_file(temp_.file("saved/Source.lg/news/html/styles.css"), "shipped"));
    ASSERT_TRUE(test_support::write_file(temp_.file("saved/Source.lg/news/html/images/logo.png"), "shipped"));
    ASSERT_NO_FATAL_FAILURE(make_quickstart("Source.lg", "Styled.quick", "styled"));
    fs::create_directories(temp_.file("custom/templates/images"));
    // The layouts differ: templates/styles.css ends up as news/html/styles.css, and
    // templates/images/logo.png as news/html/images/logo.png in the saved game.
    ASSERT_TRUE(test_support::write_file(temp_.file("custom/templates/styles.css"), "mine"));
    ASSERT_TRUE(test_support::write_file(temp_.file("custom/templates/images/logo.png"), "my logo"));
    LOAD_QUICKSTART_DIALOG* load = open_load();
    ASSERT_NE(load, nullptr);
    load->handle_code(0, nullptr);
    type_into(load->name_field, "Styled", *load, LOAD_QUICKSTART_DIALOG::ID_NAME_CHANGED);
    ASSERT_TRUE(load->create_game());
    EXPECT_EQ(test_support::read_file(temp_.file("saved/Styled.lg/news/html/styles.css")), "mine");
    EXPECT_EQ(test_support::read_file(temp_.file("saved/Styled.lg/news/html/images/logo.png")), "my logo");
}

TEST_F(QuickstartDialogTest, CancellingTheManagerSetUpGivesTheNewGameUpAndEntersThePreviousWorld) {
    ASSERT_NO_FATAL_FAILURE(save_world("Source.lg", 1, false));
    // Saved second and kept loaded, so there is a current world to go back to; Source serves just
    // as the origin of the quick-start.
    ASSERT_NO_FATAL_FAILURE(save_world("Alpha.lg", 0, true));
    ASSERT_NO_FATAL_FAILURE(make_quickstart("Source.lg", "Good.quick", "good"));
    LOAD_QUICKSTART_DIALOG* load = open_load();
    ASSERT_NE(load, nullptr);
    load->handle_code(0, nullptr);
    type_into(load->name_field, "Abandoned", *load, LOAD_QUICKSTART_DIALOG::ID_NAME_CHANGED);
    ASSERT_TRUE(load->create_game());
    // The game is on disk before any manager exists, so cancelling has a folder to remove.
    EXPECT_TRUE(fs::exists(temp_.file("saved/Abandoned.lg/world.dat")));
    auto* managers = dynamic_cast<ADD_MANAGER_DIALOG*>(wm_newest_visible_top_level());
    ASSERT_NE(managers, nullptr);
    // The set-up's "Cancel" is off, and Escape does not press it: the new game stays with its set-up open.
    EXPECT_EQ(managers->button_of_kind(BUTTON_NEGATIVE)->enabled, 0);
    frame();
    harness.window().tap_key(VK_ESCAPE);
    frame(3);
    EXPECT_EQ(wm_newest_visible_top_level(), managers);
    EXPECT_TRUE(fs::exists(temp_.file("saved/Abandoned.lg/world.dat")));
    // What the dialog's owner does with the cancel code it gave the dialog.
    EXPECT_EQ(LOAD_QUICKSTART_DIALOG::box_callback(managers->button_of_kind(BUTTON_NEGATIVE),
                                                   LOAD_QUICKSTART_DIALOG::ID_MANAGER_CANCEL, 0),
              4);
    wm_area(WM_AREA_UPPER)->remove_top_level_object(managers, true);
    harness.clock().set_auto_step(20);
    frame(3);
    // No stub of the new game is left; the world loaded before it is loaded and entered again.
    EXPECT_FALSE(fs::exists(temp_.file("saved/Abandoned.lg")));
    ASSERT_NE(gs_game_database, nullptr);
    EXPECT_STREQ(gs_game_database->get_league_folder_name().c_str(), "Alpha.lg");
    EXPECT_EQ(gs_game_database->loaded, 1);
    // The single entry is the one into Alpha; the abandoned game was never entered.
    EXPECT_EQ(entered_, 1);
}

TEST_F(QuickstartDialogTest, FailuresLeaveNoFolderAndKeepTheCurrentWorld) {
    ASSERT_NO_FATAL_FAILURE(save_world("Source.lg", 1, false));
    ASSERT_NO_FATAL_FAILURE(save_world("Alpha.lg", 0, true));
    ASSERT_NO_FATAL_FAILURE(make_quickstart("Source.lg", "Good.quick", "good"));
    fs::create_directories(temp_.file("custom/quickstart_games/Broken.quick"));
    // The right file name with contents that are no world: this folder copies without trouble and
    // fails at the load.
    ASSERT_TRUE(test_support::write_file(temp_.file("custom/quickstart_games/Broken.quick/world.dat"), "not a world"));
    ASSERT_NO_FATAL_FAILURE(make_quickstart("Source.lg", "Unreadable.quick", "x"));
    // The socket goes in after make_quickstart, whose own copy would otherwise meet it. Where none
    // can be made there is no failing copy to test, so the test is skipped.
    if (!place_socket(temp_.file("custom/quickstart_games/Unreadable.quick/s"))) GTEST_SKIP() << "no socket";
    LOAD_QUICKSTART_DIALOG* load = open_load();
    ASSERT_NE(load, nullptr);
    // The list is sorted, so the codes used below are 0 for Broken, 1 for Good and 2 for
    // Unreadable.
    ASSERT_EQ(load->games, (std::vector<std::string>{"Broken.quick", "Good.quick", "Unreadable.quick"}));

    // A copy that fails: no folder, the world untouched.
    DATABASE* alpha = gs_game_database;
    load->handle_code(2, nullptr);
    type_into(load->name_field, "Copied", *load, LOAD_QUICKSTART_DIALOG::ID_NAME_CHANGED);
    EXPECT_FALSE(load->create_game());
    EXPECT_FALSE(fs::exists(temp_.file("saved/Copied.lg")));
    // The same pointer, not just the same game: a failed copy must end before the current world is
    // let go.
    EXPECT_EQ(gs_game_database, alpha);
    EXPECT_NE(alpha->loaded, 0);
    EXPECT_TRUE(ui_.saw("Error", "Could not copy the quick-start game."));

    // A world that does not load: no folder, the previous world loaded again.
    load->handle_code(0, nullptr);
    type_into(load->name_field, "Loaded", *load, LOAD_QUICKSTART_DIALOG::ID_NAME_CHANGED);
    EXPECT_FALSE(load->create_game());
    EXPECT_FALSE(fs::exists(temp_.file("saved/Loaded.lg")));
    ASSERT_NE(gs_game_database, nullptr);
    // Compared by name and not with alpha, because the world was let go and loaded anew, so the
    // old pointer may no longer be valid.
    EXPECT_STREQ(gs_game_database->get_game_name().c_str(), "Alpha");
    EXPECT_NE(gs_game_database->loaded, 0);

    // A name in use.
    load->handle_code(1, nullptr);
    // saved/Alpha.lg exists. The chosen quick-start is the good one, so the name is the sole
    // reason left for a refusal.
    type_into(load->name_field, "Alpha", *load, LOAD_QUICKSTART_DIALOG::ID_NAME_CHANGED);
    EXPECT_FALSE(load->create_game());
    auto* box = dynamic_cast<MESSAGE_BOX*>(wm_newest_visible_top_level());
    ASSERT_NE(box, nullptr);
    EXPECT_STREQ(box->get_title_label()->get_text(), "Error!");
}

TEST_F(QuickstartDialogTest, ASaveWhoseCopyFailsLeavesNoPartialQuickStart) {
    ASSERT_NO_FATAL_FAILURE(save_world("Alpha.lg", 0, true));
    // Placed inside the saved game's own folder, which is what the save dialog copies into the
    // quick-start.
    if (!place_socket(temp_.file("saved/Alpha.lg/s"))) GTEST_SKIP() << "no socket";
    SAVE_QUICKSTART_DIALOG* save = open_save_quickstart_dialog();
    ASSERT_NE(save, nullptr);
    EXPECT_EQ(save->handle_code(SAVE_QUICKSTART_DIALOG::ID_SAVE), 0);
    // The proposed name was left as it was, so this is the folder that the failed save would have
    // filled.
    EXPECT_FALSE(fs::exists(temp_.file("custom/quickstart_games/My Quickstart.quick")));
    EXPECT_TRUE(ui_.saw("Error", "The quick-start game could not be saved.\n\nThe game's files could not be copied."));
}

TEST_F(QuickstartDialogTest, ATemplateLoadsIntoTheChosenWorldAndAFailedOneKeepsTheDialog) {
    // A template of a small world and a file that is none.
    DATABASE source("Source");
    ASSERT_NO_FATAL_FAILURE(small_world::build_world(source, 1));
    gs_game_database = &source;
    ASSERT_TRUE(source.save_world_template(ZIRK_STRING("Small")));
    // source is a local object that TearDown must not delete, and the template is on disk by now.
    gs_game_database = nullptr;
    // Has the right ending but is no template, so it is listed and fails on loading. notes.txt has
    // another ending and is not listed.
    ASSERT_TRUE(test_support::write_file(temp_.file("custom/world_templates/Bad.wtp"), "nothing"));
    ASSERT_TRUE(test_support::write_file(temp_.file("custom/world_templates/notes.txt"), "n"));

    // On the heap, because TearDown deletes whatever this global holds.
    gs_setup_database = new DATABASE("Setup");
    ASSERT_NO_FATAL_FAILURE(small_world::build_world(*gs_setup_database, 0));
    const int32_t teams = gs_setup_database->teams.get_count();
    LOAD_TEMPLATE_DIALOG* dialog = open_load_template_dialog(WM_AREA_UPPER, false);
    ASSERT_NE(dialog, nullptr);
    ASSERT_EQ(dialog->templates, (std::vector<std::string>{"Bad.wtp", "Small.wtp"}));
    EXPECT_FALSE(enabled(dialog->load_button));
    dialog->handle_code(0);
    frame();
    EXPECT_TRUE(enabled(dialog->load_button));
    EXPECT_EQ(dialog->handle_code(LOAD_TEMPLATE_DIALOG::ID_LOAD), 0);
    auto* box = dynamic_cast<MESSAGE_BOX*>(wm_newest_visible_top_level());
    ASSERT_NE(box, nullptr);
    EXPECT_STREQ(box->get_title_label()->get_text(), "Error!");
    // After the failure the choice is still 0, the loaded flag is still 0 and the set-up world has
    // as many teams as before, so another template can be tried in the same dialog.
    EXPECT_EQ(dialog->selected_index, 0);
    EXPECT_EQ(world_template_loaded, 0);
    EXPECT_EQ(gs_setup_database->teams.get_count(), teams);
    wm_area(WM_AREA_UPPER)->remove_top_level_object(box, true);
    frame();

    // Index 1 is Small.wtp. Here the handler answers 4, as with a successful quick-start save,
    // where the bad template gave 0.
    dialog->handle_code(1);
    frame();
    EXPECT_EQ(dialog->handle_code(LOAD_TEMPLATE_DIALOG::ID_LOAD), 4);
    EXPECT_EQ(world_template_loaded, 1);
    // The template comes from variant 1 and the set-up world was built as variant 0, so the higher
    // count shows that the template's teams have arrived.
    EXPECT_GT(gs_setup_database->teams.get_count(), teams);
}

}  // namespace
