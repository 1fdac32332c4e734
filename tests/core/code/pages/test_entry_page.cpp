// Tests of the start screen: its buttons and their places, the quit question and F1, the world files of
// the command line, the roads into a world (continue, the preset major-league game with its name checks
// and its failures), the data folder write check, and its look in the default skin.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "browser/browser_panel.h"
#include "browser/help_engine.h"
#include "database/database.h"
#include "database/load_save_options.h"
#include "database/txt_file_cache.h"
#include "default_skin.h"
#include "dialogs/add_manager_dialog.h"
#include "dialogs/preferences_dialog.h"
#include "dialogs/select_file_dialog.h"
#include "dialogs/small_setting_dialogs.h"
#include "framework/dialog_base.h"
#include "framework/game_installation.h"
#include "framework/global_commands.h"
#include "framework/help_hooks.h"
#include "framework/local_user.h"
#include "framework/page_base.h"
#include "framework/page_links.h"
#include "framework/placeholder_page.h"
#include "dialogs/select_manager_dialog.h"
#include "framework/screen_frame.h"
#include "framework/text_box.h"
#include "model/staff/human_manager.h"
#include "model/team/team.h"
#include "model/team/team_identity.h"
#include "model/world/world.h"
#include "news/text_engine.h"
#include "pages/entry_page.h"
#include "pages/game_import/game_import.h"
#include "recording_ui.h"
#include "reports/templates_engine.h"
#include "simulation/presentation/commentary_presentation.h"
#include "small_world.h"
#include "test_support.h"
#include "../framework/ui_test_fixture.h"
#include "wm_button.h"
#include "wm_dialog.h"
#include "wm_script.h"
#include "wm_skin.h"
#include "wm_skin_access.h"
#include "wm_system.h"
#include "zirk/folder.h"
#include "zirk/image.h"
#include "zirk/input_keys.h"
#include "zirk/input_state.h"

namespace {

namespace fs = std::filesystem;
using ui_test::UI_TEST;

constexpr const char* LOAD_FAILED =
    "The loading of the database failed. It is either corrupt or a save-game from an old version.";

// Every caption of buttons and labels under the object.
void collect_entry_texts(const WM_SCREEN_OBJECT& parent, std::vector<std::string>& texts) {
    for (const WM_SCREEN_OBJECT* child : parent.get_children()) {
        if (const auto* button = dynamic_cast<const WM_BUTTON*>(child)) texts.emplace_back(button->get_text());
        if (const auto* label = dynamic_cast<const WM_SCRIPT*>(child)) texts.emplace_back(label->get_text());
        collect_entry_texts(*child, texts);
    }
}

bool area_shown(int32_t index) { return wm_area(index)->visible != 0; }

class EntryPageTest : public UI_TEST {
protected:
    void SetUp() override {
        UI_TEST::SetUp();
        // The roads into a world switch the screens with a cross-fade: none in the tests' clock.
        wm_system().transition_time = 0;
        saved_animation_ = wm_dialog_default_animation;
        wm_dialog_default_animation.flags = 0;
        wm_dialog_default_animation.duration = 0;
        wm_dialog_default_animation.fade_duration = 0;
        saved_database_ = gs_game_database;
        gs_game_database = nullptr;
        reset_globals();
        skin_holder().skin->reset();
        add_dialog_constants();
        for (const char* name : {"custom/database/nation_flags", "saved", "user", "prefs"})
            fs::create_directories(temp_.file(name));
        // A catalogue heading without injuries is a sound catalogue.
        ASSERT_TRUE(test_support::write_file(temp_.file("custom/database/injuries.txt"), "heading\r\n"));
        define("$MYCUSTDATA", "custom");
        define("$MYAPPDATA", "custom");
        define("$SAVEDGAMES", "saved");
        define("$MYUSERDATA", "user");
        define("$MYPREFDATA", "prefs");
        gs_dat_file_mode = DAT_FILE_MODE_AUTO_SAVE;
        install_ui_services(&ui_);
    }
    void TearDown() override {
        wm_close_all_dialogs();
        UI_TEST::TearDown();
        if (gs_game_database != saved_database_) delete gs_game_database;
        gs_game_database = saved_database_;
        install_ui_services(nullptr);
        delete gs_text_engine;
        gs_text_engine = nullptr;
        wm_dialog_default_animation = saved_animation_;
        skin_holder().skin->reset();
        reset_globals();
    }
    static void reset_globals() {
        local_user() = LOCAL_USER{};
        getting_started_offered = false;
        application_settings() = APPLICATION_SETTINGS{};
        page_links() = PAGE_LINK_LISTS{};
        page_requests() = PAGE_REQUESTS{};
        start_screen_requests() = START_SCREEN_REQUESTS{};
        g_patch_report.clear();
        reset_recorded_history_title();
    }
    void define(const char* alias, const char* name) {
        FOLDER folder;
        ASSERT_TRUE(folder.set_absolute_path(temp_.file(name).c_str())) << name;
        define_folder_macro(alias, folder);
    }
    // The fixture world saved as that league folder of the saved games.
    static void save_fixture_world(const char* folder_name) {
        DATABASE database(folder_name);
        ASSERT_NO_FATAL_FAILURE(small_world::build_world(database, 0));
        ASSERT_TRUE(database.save_database(false));
        database.free_database();
    }
    // The bars and the start screen, as the start-up makes them, and the first frames (the write check).
    // `greet` keeps the local user's "Getting Started" on; the other tests look at the start screen alone.
    void start(bool greet = false) {
        local_user().show_start_dialog = greet ? 1 : 0;
        apply_screen_area_layout();
        new UPPER_AREA_PAGE();
        open_entry_page();
        new LOWER_AREA_PAGE();
        frame(2);
        ASSERT_NE(entry_page, nullptr);
    }
    // The start screen again, as the upper bar's command makes it.
    void back_to_start_screen() {
        WM_SCRIPT sender(get_style_set("DEFAULT"), 0, 0, 9, 9, "");
        ASSERT_EQ(dispatch_frame_command(&sender, 63, 0), 10);
        wm_switch_pages(wm_system(), WM_AREA_ENTRY);
        frame(2);
    }
    // Clicks the object; the frame results of the click.
    std::vector<int32_t> click(WM_SCREEN_OBJECT& object) {
        const int32_t x = object.x + object.width / 2;
        const int32_t y = object.y + object.height / 2;
        harness.window().move(x, y);
        std::vector<int32_t> results{frame()};
        harness.window().click(x, y);
        results.push_back(frame());
        results.push_back(frame());
        // What the click asked for shows on the next frame.
        results.push_back(frame());
        return results;
    }
    static std::string newest_title() {
        auto* dialog = dynamic_cast<WM_DIALOG*>(wm_newest_visible_top_level());
        return dialog != nullptr && dialog->get_title_label() != nullptr ? dialog->get_title_label()->get_text() : "";
    }
    static std::string newest_message() {
        auto* box = dynamic_cast<MESSAGE_BOX*>(wm_newest_visible_top_level());
        return box != nullptr && box->get_text_box() != nullptr ? box->get_text_box()->get_text() : "";
    }
    std::string path(const std::string& name) const { return temp_.file(name); }

    test_support::TEMP_FOLDER temp_;
    test_support::RECORDING_UI ui_;
    DATABASE* saved_database_ = nullptr;
    WM_DIALOG_ANIMATION saved_animation_;
};

TEST_F(EntryPageTest, TheStartScreenShowsAloneWithItsButtonsInPlace) {
    start();
    EXPECT_TRUE(area_shown(WM_AREA_ENTRY));
    for (int32_t index : {WM_AREA_UPPER, WM_AREA_LOWER, WM_AREA_MAIN}) EXPECT_FALSE(area_shown(index)) << index;

    std::vector<std::string> captions;
    for (WM_BUTTON* button : entry_page->main_buttons) captions.emplace_back(button->get_text());
    EXPECT_EQ(captions, (std::vector<std::string>{"Continue", "Load Game", "New 2010 Major League Game",
                                                  "New Historical Game", "New Custom Game", "Quick-Start Game",
                                                  "Import Fenwold Baseball 10 Game", "Game Preferences"}));
    // Without a world there is nothing to continue.
    EXPECT_EQ(entry_page->main_buttons[0]->enabled, 0);
    // A page of 768 pixels: the first button spans 216 to 262, the eighth 552 to 598.
    const WM_BUTTON& first = *entry_page->main_buttons[0];
    const WM_BUTTON& last = *entry_page->main_buttons[7];
    EXPECT_EQ(first.y, 216);
    EXPECT_EQ(first.y + first.height - 1, 262);
    EXPECT_EQ(last.y, 552);
    EXPECT_EQ(last.y + last.height - 1, 598);
    EXPECT_EQ(first.x, 16);

    std::vector<std::string> texts;
    collect_entry_texts(*wm_area(WM_AREA_ENTRY), texts);
    auto shows = [&](const std::string& text) { return std::find(texts.begin(), texts.end(), text) != texts.end(); };
    EXPECT_TRUE(shows("Open the Manual"));
    EXPECT_TRUE(shows("View Game Credits"));
    EXPECT_TRUE(shows("Exit Game"));
    EXPECT_TRUE(shows("Version 11.2.28"));
    // The program has no web site and no forum.
    EXPECT_FALSE(shows("Visit the Official Website"));
    EXPECT_FALSE(shows("Visit the Forums"));

    // An idle start screen keeps the same widgets frame after frame.
    const size_t children = wm_area(WM_AREA_ENTRY)->get_children().size();
    frame(5);
    EXPECT_EQ(wm_area(WM_AREA_ENTRY)->get_children().size(), children);
    EXPECT_TRUE(ui_.boxes.empty());
}

// Every setting that slows the game is named on a line of its own, in a box shown once at the first frames.
TEST_F(EntryPageTest, TheSlowSettingsAreNamedOnceInTheirOrder) {
    report_settings().cache_templates = 0;
    report_settings().debug_templates = 1;
    const int32_t cache_size = get_max_txt_file_cache_size();
    set_max_txt_file_cache_size(0);
    start_screen_requests().test_mode = 3;
    gs_dump_in_game_commentary = 1;
    application_settings().enable_performance_tests = 1;
    start();
    EXPECT_EQ(entry_page->startup_notes,
              "Templates cache is disabled\nTemplates debug feature activated\nText file cache is disabled\n"
              "Test mode is 3\nCommentary will be dumped to file\nPerformance test data will be written to log file\n");
    frame(3);
    ASSERT_EQ(ui_.boxes.size(), 1u);
    EXPECT_EQ(ui_.boxes[0].title, "Your game will be slow!");
    report_settings().cache_templates = 1;
    report_settings().debug_templates = 0;
    set_max_txt_file_cache_size(cache_size);
    gs_dump_in_game_commentary = 0;
}

// Leaving the start screen for a world keeps its picture as the background behind the game frame.
TEST_F(EntryPageTest, TheStartScreenStaysBehindTheGameFrame) {
    ASSERT_NO_FATAL_FAILURE(save_fixture_world("Kept.lg"));
    gs_game_database = new DATABASE("Kept.lg");
    start();
    frame(2);
    IMAGE& screen = wm_target();
    ASSERT_GT(screen.get_width(), 20);
    const uint32_t shown = screen.row(screen.get_height() / 2)[screen.get_width() - 40];
    screen.fill_rect(0, 0, 9, 9, 0xFF102030u, true);
    WM_SCRIPT sender(get_style_set("DEFAULT"), 0, 0, 9, 9, "");
    ASSERT_EQ(entry_page->handle(&sender, ENTRY_CONTINUE, 0), 11);
    const IMAGE& background = wm_system().background_images[0];
    ASSERT_EQ(background.get_width(), screen.get_width());
    EXPECT_EQ(background.row(5)[5], 0xFF102030u);
    EXPECT_EQ(background.row(screen.get_height() / 2)[screen.get_width() - 40], shown);
    frame(2);
    EXPECT_EQ(get_area_current_page_id(WM_AREA_MAIN), 5);
}

// In a face test mode without a world the credits say a league is needed first and open all the same.
TEST_F(EntryPageTest, TheFaceTestsNeedALeagueAndTheCreditsOpenWithoutOne) {
    start_screen_requests().test_mode = 1;
    start();
    WM_SCRIPT sender(get_style_set("DEFAULT"), 0, 0, 9, 9, "");
    EXPECT_EQ(entry_page->handle(&sender, ENTRY_CREDITS, 0), 11);
    EXPECT_EQ(ui_.errors, (std::vector<std::string>{"You need to load a league first!"}));
    frame(2);
    EXPECT_EQ(get_area_current_page_id(WM_AREA_MAIN), 40);
}

TEST_F(EntryPageTest, GettingStartedGreetsOnceARunWhileTheUserKeepsItOn) {
    start(true);
    frame(2);
    ASSERT_EQ(newest_title(), "Getting Started");
    auto* dialog = dynamic_cast<START_DIALOG*>(wm_newest_visible_top_level());
    ASSERT_NE(dialog, nullptr);
    ASSERT_NE(dialog->show_box, nullptr);
    EXPECT_TRUE(dialog->show_box->is_checked());
    // Unticking (the tick at the box's left end) takes effect at once; "Continue" closes the window and the
    // start screen stays.
    harness.window().click(dialog->show_box->x + 4, dialog->show_box->y + 4);
    harness.window().end_frame();
    frame(3);
    EXPECT_EQ(local_user().show_start_dialog, 0);
    click(*dialog->continue_button);
    EXPECT_EQ(wm_newest_visible_top_level(), nullptr);
    EXPECT_TRUE(area_shown(WM_AREA_ENTRY));
    // Once a run: ticked again, it waits for the next start, also when the start screen is built anew.
    local_user().show_start_dialog = 1;
    frame(5);
    EXPECT_EQ(wm_newest_visible_top_level(), nullptr);
    back_to_start_screen();
    frame(3);
    EXPECT_EQ(wm_newest_visible_top_level(), nullptr);
    EXPECT_TRUE(ui_.boxes.empty());
}

TEST_F(EntryPageTest, GettingStartedStaysAwayWhenTheUserTurnedItOff) {
    start();
    frame(5);
    EXPECT_EQ(wm_newest_visible_top_level(), nullptr);
}

TEST_F(EntryPageTest, GamePreferencesOpensThePreferencesOverTheStartScreen) {
    define("$MYAPP", "custom");
    start();
    click(*entry_page->main_buttons[7]);
    ASSERT_EQ(newest_title(), "Preferences");
    auto* dialog = dynamic_cast<PREFERENCES_DIALOG*>(wm_newest_visible_top_level());
    ASSERT_NE(dialog, nullptr);
    click(*dialog->button_of_kind(BUTTON_NEGATIVE));
    EXPECT_EQ(open_preferences(), nullptr);
    EXPECT_TRUE(area_shown(WM_AREA_ENTRY));
    EXPECT_TRUE(ui_.boxes.empty());
}

TEST_F(EntryPageTest, ExitAsksTheQuitQuestionAndF1WaitsForTheBox) {
    start();
    // F1 alone, without the help's folder: an error box says the help window cannot be set up.
    harness.window().tap_key(VK_F1);
    frame(2);
    EXPECT_EQ(newest_title(), "Error");
    wm_close_all_dialogs();
    frame();

    click(*entry_page->exit_button);
    ASSERT_EQ(newest_title(), "Quit Program");
    auto* box = dynamic_cast<MESSAGE_BOX*>(wm_newest_visible_top_level());
    ASSERT_NE(box, nullptr);
    std::vector<std::string> captions;
    for (const STANDARD_BUTTON& button : box->buttons) captions.emplace_back(button.text);
    EXPECT_EQ(captions, (std::vector<std::string>{"Help", "Yes", "No"}));
    // F1 with the box open does nothing: the box stays the newest window.
    harness.window().tap_key(VK_F1);
    frame(2);
    EXPECT_EQ(wm_newest_visible_top_level(), box);
    // A help request waiting for the box holds up none of the frame's later steps: a world file named
    // meanwhile is opened.
    page_requests().help = true;
    open_world_file_from_command_line("Nowhere.wexolg");
    frame();
    EXPECT_TRUE(start_screen_requests().world_file.empty());
    EXPECT_TRUE(ui_.saw("Error", "Could not find league folder."));
    EXPECT_EQ(wm_newest_visible_top_level(), box);
    EXPECT_TRUE(page_requests().help);
    page_requests().help = false;

    const int32_t saves = page_links().saves;
    const std::vector<int32_t> results = click(*box->button_of_kind(BUTTON_POSITIVE));
    EXPECT_NE(std::find(results.begin(), results.end(), -1), results.end());
    EXPECT_EQ(page_links().saves, saves + 1);
}

TEST_F(EntryPageTest, F1TheManualAndTheBoxesHelpButtonsOpenTheProgramsHelp) {
    start();
    fs::create_directories(path("help"));
    make_help_engine(path("help"), test_support::source_folder() + "/data/help/templates");
    install_help_hooks();
    harness.window().tap_key(VK_F1);
    frame(2);
    ASSERT_TRUE(help_window_open());
    ASSERT_NE(current_browser_panel(), nullptr);
    EXPECT_EQ(current_browser_panel()->file_name, "help_entry_page.html");
    wm_close_all_dialogs();
    frame();

    click(*entry_page->link_buttons[0]);
    frame(2);
    ASSERT_TRUE(help_window_open()) << "the manual is the program's own";
    EXPECT_EQ(current_browser_panel()->file_name, "toc.html");
    wm_close_all_dialogs();
    frame();

    click(*entry_page->exit_button);
    auto* box = dynamic_cast<MESSAGE_BOX*>(wm_newest_visible_top_level());
    ASSERT_NE(box, nullptr);
    click(*box->button_of_kind(BUTTON_HELP));
    frame(2);
    EXPECT_TRUE(help_window_open()) << "the quit question's help";
    wm_close_all_dialogs();
    frame();
    delete_help_engine();
    help_hooks() = HELP_HOOKS{};
}

TEST_F(EntryPageTest, WorldFilesOfTheCommandLine) {
    start();
    // "continue_current_league" without a world falls through to the world file in the same frame.
    START_SCREEN_REQUESTS& requests = start_screen_requests();
    requests.continue_current_league = true;
    open_world_file_from_command_line("C:\\games\\My League.wexolg");
    frame();
    EXPECT_FALSE(requests.continue_current_league);
    EXPECT_TRUE(requests.world_file.empty());
    ASSERT_EQ(ui_.errors.size(), 1u);
    EXPECT_TRUE(ui_.saw("Error", "Could not find league folder.\n\nRequested database name is My League.lg"));

    // A league folder whose world does not load: the half-loaded database is freed.
    fs::create_directories(path("saved/Broken.lg"));
    open_world_file_from_command_line("/home/user/Broken.wexolg");
    frame();
    EXPECT_TRUE(ui_.saw("Error", LOAD_FAILED));
    ASSERT_NE(gs_game_database, nullptr);
    EXPECT_EQ(gs_game_database->loaded, 0);
    EXPECT_EQ(gs_game_database->world, nullptr);
    EXPECT_TRUE(area_shown(WM_AREA_ENTRY));

    // A saved world opens with the game frame.
    save_fixture_world("My League.lg");
    open_world_file_from_command_line("C:\\games\\My League.wexolg");
    int32_t result = 0;
    for (int32_t i = 0; i < 3 && result == 0; ++i) result = frame();
    EXPECT_EQ(result, 11);
    frame(2);
    ASSERT_NE(gs_game_database, nullptr);
    EXPECT_EQ(gs_game_database->loaded, 1);
    EXPECT_STREQ(gs_game_database->get_game_name().c_str(), "My League");
    EXPECT_FALSE(area_shown(WM_AREA_ENTRY));
    EXPECT_TRUE(area_shown(WM_AREA_MAIN));
    EXPECT_EQ(get_area_current_page_id(WM_AREA_MAIN), 5);
}

TEST_F(EntryPageTest, ContinueLoadsTheWorldOnceAndShowsTheGameFrame) {
    save_fixture_world("Town.lg");
    gs_game_database = new DATABASE("Town.lg");
    start();
    WM_BUTTON& continue_button = *entry_page->main_buttons[0];
    EXPECT_STREQ(continue_button.get_text(), "Continue (Town)");
    EXPECT_EQ(continue_button.enabled, 1);
    std::vector<int32_t> results = click(continue_button);
    EXPECT_NE(std::find(results.begin(), results.end(), 11), results.end());
    frame(2);
    ASSERT_EQ(gs_game_database->loaded, 1);
    EXPECT_FALSE(area_shown(WM_AREA_ENTRY));
    for (int32_t index : {WM_AREA_UPPER, WM_AREA_LOWER, WM_AREA_MAIN}) EXPECT_TRUE(area_shown(index)) << index;
    EXPECT_EQ(get_area_current_page_id(WM_AREA_MAIN), 5);
    ASSERT_NE(upper_area_page, nullptr);
    EXPECT_GT(upper_area_page->widgets, 0);

    // Back on the start screen, "Continue" opens the loaded world without loading it again; with the
    // lower bar set to stay hidden it does.
    const WORLD* world = gs_game_database->world;
    ASSERT_NO_FATAL_FAILURE(back_to_start_screen());
    EXPECT_TRUE(area_shown(WM_AREA_ENTRY));
    EXPECT_FALSE(area_shown(WM_AREA_UPPER));
    local_user().icon_bar = 2;
    results = click(*entry_page->main_buttons[0]);
    EXPECT_NE(std::find(results.begin(), results.end(), 11), results.end());
    frame(2);
    EXPECT_EQ(gs_game_database->world, world);
    EXPECT_TRUE(area_shown(WM_AREA_UPPER));
    EXPECT_TRUE(area_shown(WM_AREA_MAIN));
    EXPECT_FALSE(area_shown(WM_AREA_LOWER));
    EXPECT_TRUE(ui_.errors.empty());
}

// A world of several managers has its manager chosen on every road in: "Continue", the continue option and a
// world file of the command line. Only a world loaded for the choice is freed by its "Cancel".
TEST_F(EntryPageTest, EveryRoadIntoAWorldOfSeveralManagersAsksWhichOfThemPlays) {
    {
        DATABASE database("Pair.lg");
        ASSERT_NO_FATAL_FAILURE(small_world::build_world(database, 0));
        database.add_human_manager(new HUMAN_MANAGER);
        ASSERT_TRUE(database.save_database(false));
        database.free_database();
    }
    install_select_manager_dialog();
    const auto chooser = [] { return dynamic_cast<SELECT_MANAGER_DIALOG*>(wm_newest_visible_top_level()); };
    const auto entered = [&](const char* road, bool frees_world) {
        SCOPED_TRACE(road);
        frame(3);
        SELECT_MANAGER_DIALOG* dialog = chooser();
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->must_choose, frees_world);
        wm_close_all_dialogs();
        frame();
    };
    gs_game_database = new DATABASE("Pair.lg");
    start();
    click(*entry_page->main_buttons[0]);
    entered("Continue, loading the world", true);
    ASSERT_NO_FATAL_FAILURE(back_to_start_screen());
    click(*entry_page->main_buttons[0]);
    entered("Continue of the open world", false);

    ASSERT_NO_FATAL_FAILURE(back_to_start_screen());
    gs_game_database->free_database();
    start_screen_requests().continue_current_league = true;
    frame();
    entered("the continue option", true);

    ASSERT_NO_FATAL_FAILURE(back_to_start_screen());
    open_world_file_from_command_line("/home/user/Pair.wexolg");
    frame();
    entered("a world file", true);
    set_select_manager_opener(nullptr);
}

// A saved game the load dialog cannot load: the dialog closes and the start screen's error box says so, with
// its "Help" and "OK".
TEST_F(EntryPageTest, ALoadThatFailsClosesTheDialogAndShowsTheErrorBox) {
    fs::create_directories(path("saved/Broken.lg"));
    ASSERT_TRUE(test_support::write_file(path("saved/Broken.lg/world.dat"), "w"));
    start();
    click(*entry_page->main_buttons[1]);
    auto* dialog = dynamic_cast<DIALOG_BASE*>(wm_newest_visible_top_level());
    ASSERT_NE(dialog, nullptr);
    ASSERT_EQ(newest_title(), "Load Game");
    ASSERT_TRUE(dialog->is_positive_enabled());
    click(*dialog->button_of_kind(BUTTON_POSITIVE));
    frame(2);
    EXPECT_EQ(newest_title(), "Error!");
    EXPECT_EQ(newest_message(), LOAD_FAILED);
    auto* box = dynamic_cast<MESSAGE_BOX*>(wm_newest_visible_top_level());
    ASSERT_NE(box, nullptr);
    std::vector<std::string> captions;
    for (const STANDARD_BUTTON& button : box->buttons)
        if (button.text != nullptr) captions.emplace_back(button.text);
    EXPECT_EQ(captions, (std::vector<std::string>{"Help", "OK"}));
    EXPECT_EQ(wm_count_visible_top_level_objects(), 1);
    EXPECT_TRUE(area_shown(WM_AREA_ENTRY));
}

TEST_F(EntryPageTest, ContinueOnAGoneFolderSaysSoAndMakesNoFolder) {
    // The world "Continue" names was renamed or removed outside the program.
    gs_game_database = new DATABASE("Gone.lg");
    start();
    click(*entry_page->main_buttons[0]);
    frame(2);
    EXPECT_EQ(newest_message(), "The saved game \"Gone\" is no longer in the saved games folder.");
    EXPECT_FALSE(fs::exists(path("saved/Gone.lg")));
    EXPECT_TRUE(area_shown(WM_AREA_ENTRY));
}

TEST_F(EntryPageTest, ImportChoosesTheWorldFileOfAnOldLeagueFolderThenAsksForTheName) {
    fs::create_directories(path("old/Empty"));
    save_fixture_world("Old.lg");
    start();
    click(*entry_page->main_buttons[6]);
    frame(2);
    auto* chooser = dynamic_cast<SELECT_FILE_DIALOG*>(wm_newest_visible_top_level());
    ASSERT_NE(chooser, nullptr);
    EXPECT_EQ(chooser->base_title, "Select WORLD.DAT file from a Fenwold Baseball 10 league folder...");
    // A folder without "world.dat" is refused with a box.
    chooser->current_folder = test_support::folder_at(path("old/Empty"));
    EXPECT_EQ(entry_page->handle(chooser->button_of_kind(BUTTON_POSITIVE), GAME_IMPORT_SOURCE_CHOSEN, 0), 0);
    frame(2);
    EXPECT_NE(newest_message().find("holds no world.dat"), std::string::npos) << newest_message();
    wm_close_all_dialogs();
    frame();
    // A league folder: remembered, and the name is asked for.
    click(*entry_page->main_buttons[6]);
    frame(2);
    chooser = dynamic_cast<SELECT_FILE_DIALOG*>(wm_newest_visible_top_level());
    ASSERT_NE(chooser, nullptr);
    chooser->current_folder = test_support::folder_at(path("saved/Old.lg"));
    EXPECT_EQ(entry_page->handle(chooser->button_of_kind(BUTTON_POSITIVE), GAME_IMPORT_SOURCE_CHOSEN, 0), 0);
    frame(2);
    EXPECT_EQ(newest_title(), "Destination Game Name");
    EXPECT_STREQ(game_import_source_folder().get_path(), test_support::folder_at(path("saved/Old.lg")).get_path());
}

TEST_F(EntryPageTest, ThePresetGameCopiesTheQuickStartWorld) {
    // The quick-start world, whose first club its manager runs, and the world the user had.
    {
        DATABASE majors("Majors.lg");
        ASSERT_NO_FATAL_FAILURE(small_world::build_world(majors, 0));
        small_world::run_team_one_by_the_manager(majors);
        majors.human_managers.get_as<HUMAN_MANAGER>(0)->team_id = 1;
        ASSERT_TRUE(majors.save_database(false));
        majors.free_database();
    }
    const fs::path quick = path("custom/quickstart_games/Majors.quick");
    fs::create_directories(quick.parent_path());
    fs::copy(path("saved/Majors.lg"), quick, fs::copy_options::recursive);
    fs::remove_all(path("saved/Majors.lg"));
    save_fixture_world("Old.lg");
    gs_game_database = new DATABASE("Old.lg");
    ASSERT_TRUE(gs_game_database->load_database(true));
    ASSERT_GT(gs_game_database->human_managers.get_count(), 0);
    // The user keeps a picture of the first club among his logos.
    const TEAM* first_team = gs_game_database->teams.get_as<TEAM>(0);
    ASSERT_NE(first_team, nullptr);
    const std::string team_name = get_logo_file_name(*first_team, false).c_str();
    fs::create_directories(path("custom/logos"));
    {
        IMAGE picture;
        picture.set_size(60, 60);
        picture.fill_rect(0, 0, 59, 59, 0xFF2040A0u, false);
        ASSERT_TRUE(picture.save_png(test_support::folder_at(path("custom/logos")), (team_name + ".png").c_str()));
    }
    // The user keeps that club's cap and jersey logos, their colours in the names; the quick-start world keeps
    // its own cap logo of the second club, which the user's of that club does not replace.
    const TEAM* second_team = gs_game_database->teams.get_as<TEAM>(1);
    ASSERT_NE(second_team, nullptr);
    const std::string first_cap = get_cap_logo_file_name(*first_team, false).c_str();
    const std::string first_jersey = get_jersey_logo_file_name(*first_team, false).c_str();
    const std::string second_cap = get_cap_logo_file_name(*second_team, false).c_str();
    for (const char* folder : {"custom/ballcaps", "custom/jerseys", "custom/quickstart_games/Majors.quick/ballcaps"})
        fs::create_directories(path(folder));
    for (const auto& [folder, file] : std::vector<std::pair<std::string, std::string>>{
             {"custom/ballcaps", first_cap + "_255000000_00ff00.png"},
             {"custom/jerseys", first_jersey + "_0000ff_ffffff_ff0000.png"},
             {"custom/ballcaps", second_cap + "_ff0000.png"},
             {"custom/quickstart_games/Majors.quick/ballcaps", second_cap + "_00ff00.png"}}) {
        IMAGE picture;
        picture.set_size(8, 6);
        picture.fill_rect(0, 0, 7, 5, 0xFF102030u, false);
        ASSERT_TRUE(picture.save_png(test_support::folder_at(path(folder)), file.c_str())) << file;
    }
    // The user's report style sheet and pictures, and the preset game's own sheet.
    fs::create_directories(path("custom/templates/images"));
    fs::create_directories(quick / "news/html");
    ASSERT_TRUE(test_support::write_file(path("custom/templates/styles.css"), "user sheet"));
    ASSERT_TRUE(test_support::write_file(path("custom/templates/images/banner.png"), "picture"));
    ASSERT_TRUE(test_support::write_file((quick / "news/html/styles.css").string(), "preset sheet"));
    start();

    click(*entry_page->main_buttons[2]);
    ASSERT_EQ(newest_title(), "Enter a name for the game...");
    auto* dialog = dynamic_cast<ENTER_TEXT_DIALOG*>(wm_newest_visible_top_level());
    ASSERT_NE(dialog, nullptr);
    // Names that would leave the saved games or hide there keep "OK" disabled.
    struct NAME_CASE {
        const char* name;
        bool accepted;
    };
    for (const NAME_CASE& c : {NAME_CASE{"a/b", false}, NAME_CASE{"a\\b", false}, NAME_CASE{"..", false},
                               NAME_CASE{".hidden", false}, NAME_CASE{"up..here", false}, NAME_CASE{"tab\there", false},
                               NAME_CASE{"   ", false}, NAME_CASE{"  My Game  ", true}}) {
        dialog->get_field()->set_text(c.name);
        frame();
        EXPECT_EQ(dialog->is_positive_enabled(), c.accepted) << c.name;
    }
    click(*dialog->button_of_kind(BUTTON_POSITIVE));
    frame();
    EXPECT_TRUE(fs::exists(path("saved/My Game.lg/world.dat")));
    EXPECT_TRUE(fs::exists(path("saved/Old.lg/world.dat")));
    EXPECT_EQ(test_support::read_file(path("saved/My Game.lg/news/html/styles.css")), "user sheet");
    EXPECT_TRUE(fs::exists(path("saved/My Game.lg/news/html/images/banner.png")));
    ASSERT_NE(gs_game_database, nullptr);
    EXPECT_STREQ(gs_game_database->get_game_name().c_str(), "My Game");
    EXPECT_EQ(gs_game_database->loaded, 1);
    ASSERT_NE(gs_game_database->world, nullptr);
    EXPECT_EQ(gs_game_database->world->first_day, 1);
    const TEAM* logo_team = gs_game_database->teams.get_as<TEAM>(0);
    ASSERT_NE(logo_team, nullptr);
    EXPECT_FALSE(std::string(logo_team->logo_file.c_str()).empty()) << "the club took the user's picture";
    ASSERT_NE(gs_game_database->get_images_folder(), nullptr);
    EXPECT_TRUE(gs_game_database->get_images_folder()->file_exists(logo_team->logo_file.c_str()));
    // The cap and jersey logos lie in the new world under the clubs' plain names, and the clubs wear their
    // colours.
    const FOLDER* new_caps = gs_game_database->get_folder(LEAGUE_FOLDER_BALLCAPS);
    const FOLDER* new_jerseys = gs_game_database->get_folder(LEAGUE_FOLDER_JERSEYS);
    ASSERT_NE(new_caps, nullptr);
    ASSERT_NE(new_jerseys, nullptr);
    EXPECT_TRUE(fs::exists(path("saved/My Game.lg/ballcaps/" + first_cap + ".png")));
    EXPECT_TRUE(new_caps->file_exists((first_cap + ".png").c_str()));
    EXPECT_TRUE(new_jerseys->file_exists((first_jersey + ".png").c_str()));
    EXPECT_TRUE(new_caps->file_exists((second_cap + ".png").c_str()));
    EXPECT_EQ(static_cast<uint32_t>(logo_team->ballcaps_main_color), 0xFFFF0000u);
    EXPECT_EQ(static_cast<uint32_t>(logo_team->ballcaps_visor_color), 0xFF00FF00u);
    EXPECT_EQ(static_cast<uint32_t>(logo_team->jersey_main_color), 0xFF0000FFu);
    EXPECT_EQ(static_cast<uint32_t>(logo_team->jersey_secondary_color), 0xFFFFFFFFu);
    EXPECT_EQ(static_cast<uint32_t>(logo_team->jersey_pin_stripes_color), 0xFFFF0000u);
    const TEAM* kept_team = gs_game_database->teams.get_as<TEAM>(1);
    ASSERT_NE(kept_team, nullptr);
    EXPECT_EQ(static_cast<uint32_t>(kept_team->ballcaps_main_color), 0xFF00FF00u) << "the world's own cap logo";
    ASSERT_EQ(newest_title(), "Set Up Your Manager");
    auto* set_up = dynamic_cast<ADD_MANAGER_DIALOG*>(wm_newest_visible_top_level());
    ASSERT_NE(set_up, nullptr);
    // The copied world's managers are gone; the dialog made the user's own.
    ASSERT_EQ(gs_game_database->human_managers.get_count(), 1);
    HUMAN_MANAGER* manager = gs_game_database->human_managers.get_as<HUMAN_MANAGER>(0);
    EXPECT_EQ(set_up->selected_manager, manager);
    EXPECT_EQ(manager->new_in_dialog, 1);
    // The club the copied world's manager ran is the computer's again, and offered.
    EXPECT_EQ(gs_game_database->get_team(1)->human_team, 0);
    EXPECT_EQ(gs_game_database->get_team(1)->human_id, 0);
    EXPECT_NE(std::find(set_up->offered_team_ids.begin(), set_up->offered_team_ids.end(), 1),
              set_up->offered_team_ids.end());
    EXPECT_EQ(gs_game_database->world->notices_suppressed, 1);
    ASSERT_FALSE(set_up->offered_team_ids.empty());
    const int32_t team_id = set_up->offered_team_ids.front();
    // The game's own set-up is not left without a manager: "Cancel" is off.
    ASSERT_NE(set_up->button_of_kind(BUTTON_NEGATIVE), nullptr);
    EXPECT_EQ(set_up->button_of_kind(BUTTON_NEGATIVE)->enabled, 0);
    ADD_MANAGER_DIALOG::handle_callback(set_up->add_button, reinterpret_cast<intptr_t>(set_up), team_id + 20);
    frame(2);
    EXPECT_EQ(manager->team_id, team_id);
    EXPECT_EQ(manager->league_id, 0);
    const std::vector<int32_t> results = click(*set_up->button_of_kind(BUTTON_POSITIVE));
    EXPECT_NE(std::find(results.begin(), results.end(), 11), results.end());
    frame(2);
    EXPECT_FALSE(area_shown(WM_AREA_ENTRY));
    EXPECT_EQ(get_area_current_page_id(WM_AREA_MAIN), 5);
    // "OK": the new manager runs the chosen team.
    EXPECT_EQ(manager->team_id, team_id);
    EXPECT_NE(manager->league_id, 0);
    EXPECT_EQ(manager->new_in_dialog, 0);
    ASSERT_NE(gs_game_database->get_team(team_id), nullptr);
    EXPECT_EQ(gs_game_database->get_team(team_id)->human_id, manager->id);

    // The same name again.
    ASSERT_NO_FATAL_FAILURE(back_to_start_screen());
    click(*entry_page->main_buttons[2]);
    dialog = dynamic_cast<ENTER_TEXT_DIALOG*>(wm_newest_visible_top_level());
    ASSERT_NE(dialog, nullptr);
    dialog->get_field()->set_text("My Game");
    frame();
    click(*dialog->button_of_kind(BUTTON_POSITIVE));
    EXPECT_EQ(newest_message(), "This game name already exists!");
    wm_close_all_dialogs();
    frame();

    // A copy that fails leaves the loaded world as it was and no new folder.
    fs::create_symlink(path("nowhere/world.dat"), quick / "lost.dat");
    click(*entry_page->main_buttons[2]);
    dialog = dynamic_cast<ENTER_TEXT_DIALOG*>(wm_newest_visible_top_level());
    ASSERT_NE(dialog, nullptr);
    dialog->get_field()->set_text("Second");
    frame();
    click(*dialog->button_of_kind(BUTTON_POSITIVE));
    EXPECT_FALSE(fs::exists(path("saved/Second.lg")));
    EXPECT_STREQ(gs_game_database->get_game_name().c_str(), "My Game");
    EXPECT_EQ(gs_game_database->loaded, 1);
    EXPECT_FALSE(ui_.errors.empty());
    fs::remove(quick / "lost.dat");
    wm_close_all_dialogs();
    frame();

    // "Cancel" of the manager set-up (its code; the button is off) takes back the teams chosen and keeps the
    // new game, which "Continue" now names.
    click(*entry_page->main_buttons[2]);
    dialog = dynamic_cast<ENTER_TEXT_DIALOG*>(wm_newest_visible_top_level());
    ASSERT_NE(dialog, nullptr);
    dialog->get_field()->set_text("Kept");
    frame();
    click(*dialog->button_of_kind(BUTTON_POSITIVE));
    frame();
    EXPECT_TRUE(fs::exists(path("saved/Kept.lg/world.dat")));
    set_up = dynamic_cast<ADD_MANAGER_DIALOG*>(wm_newest_visible_top_level());
    ASSERT_NE(set_up, nullptr);
    HUMAN_MANAGER* chooser = set_up->selected_manager;
    ASSERT_NE(chooser, nullptr);
    ADD_MANAGER_DIALOG::handle_callback(set_up->add_button, reinterpret_cast<intptr_t>(set_up),
                                        set_up->offered_team_ids.front() + 20);
    EXPECT_GT(chooser->team_id, 0);
    EXPECT_EQ(entry_page->handle(set_up, ENTRY_MANAGER_CANCEL, 0), 4);
    wm_close_all_dialogs();
    frame(3);
    EXPECT_EQ(chooser->team_id, 0);
    EXPECT_TRUE(fs::exists(path("saved/Kept.lg/world.dat")));
    ASSERT_NE(gs_game_database, nullptr);
    EXPECT_STREQ(gs_game_database->get_game_name().c_str(), "Kept");
    EXPECT_STREQ(entry_page->main_buttons[0]->get_text(), "Continue (Kept)");
    EXPECT_TRUE(area_shown(WM_AREA_ENTRY));

    // A copy whose world does not load is removed, and the previous world is loaded again.
    fs::remove(quick / "world.dat");
    click(*entry_page->main_buttons[2]);
    dialog = dynamic_cast<ENTER_TEXT_DIALOG*>(wm_newest_visible_top_level());
    ASSERT_NE(dialog, nullptr);
    dialog->get_field()->set_text("Third");
    frame();
    click(*dialog->button_of_kind(BUTTON_POSITIVE));
    EXPECT_FALSE(fs::exists(path("saved/Third.lg")));
    ASSERT_NE(gs_game_database, nullptr);
    EXPECT_STREQ(gs_game_database->get_game_name().c_str(), "Kept");
    EXPECT_EQ(gs_game_database->loaded, 1);
    EXPECT_EQ(newest_message(), LOAD_FAILED);
}

TEST_F(EntryPageTest, TheWriteCheckProvesTheDataFolderOrCopiesIt) {
    ASSERT_TRUE(test_support::write_file(path("custom/database/names.txt"), "names"));
    // The customisable data lies apart from the program's own data.
    fs::create_directories(path("program"));
    define("$MYAPPDATA", "program");
    const std::string probe = path("custom/help/temp/check.txt");
    ENTRY_PAGE* page = nullptr;
    {
        // A writable data folder gets its probe silently.
        start();
        page = entry_page;
        EXPECT_EQ(test_support::read_file(probe), "Successfully written to file");
        EXPECT_TRUE(ui_.boxes.empty());
        // An existing probe counts as proof.
        EXPECT_FALSE(page->check_write_permissions());
        EXPECT_TRUE(ui_.boxes.empty());
    }
    // A data folder that cannot be written: "temp" cannot be made.
    fs::remove_all(path("custom/help"));
    fs::create_directories(path("custom/help"));
    ASSERT_TRUE(test_support::write_file(path("custom/help/temp"), ""));

    ui_.answers = {MSGBOX_RESULT_NO};
    EXPECT_FALSE(page->check_write_permissions());
    ASSERT_EQ(ui_.boxes.size(), 1u);
    EXPECT_EQ(ui_.boxes[0].title, "Problem");
    EXPECT_NE(ui_.boxes[0].text.find("Current data folder: " + path("custom")), std::string::npos);
    EXPECT_FALSE(fs::exists(path("user/database")));
    EXPECT_FALSE(fs::exists(path("prefs/paths.cfg")));

    // The user data folder is the data folder up to letter case.
    fs::create_directories(path("CUSTOM"));
    define("$MYUSERDATA", "CUSTOM");
    ui_.answers = {MSGBOX_RESULT_YES};
    EXPECT_FALSE(page->check_write_permissions());
    EXPECT_TRUE(ui_.saw("Error", "ENTRY_PAGE::check_write_permissions - target folder and source folder are identical"));
    EXPECT_FALSE(fs::exists(path("prefs/paths.cfg")));

    // Yes: the data is copied, both paths point at the user folder and the program ends on the next start.
    define("$MYUSERDATA", "user");
    ui_.answers = {MSGBOX_RESULT_YES};
    ui_.boxes.clear();
    auto* fresh = new ENTRY_PAGE();
    wm_switch_pages(wm_system(), WM_AREA_ENTRY);
    int32_t result = 0;
    for (int32_t i = 0; i < 3 && result == 0; ++i) result = frame();
    EXPECT_EQ(result, -1);
    EXPECT_FALSE(fresh->check_write_pending);
    EXPECT_EQ(test_support::read_file(path("user/database/names.txt")), "names");
    const std::string paths = test_support::read_file(path("prefs/paths.cfg"));
    FOLDER user;
    ASSERT_TRUE(user.set_absolute_path(path("user").c_str()));
    for (const char* key : {"path_user_data", "path_cust_data"})
        EXPECT_NE(paths.find(std::string(key) + "\r\n\t" + user.get_path()), std::string::npos) << key;
    EXPECT_TRUE(ui_.saw("Success", "Please restart the game to load the data from the new folder."));
}

TEST_F(EntryPageTest, TheWriteCheckWritesNothingIntoTheProgramsOwnDataFolder) {
    // The program's data is the customisable data (a source tree's "data" with its names): it is only read.
    ASSERT_TRUE(test_support::write_file(path("custom/database/names.txt"), "names"));
    start();
    ASSERT_NE(entry_page, nullptr);
    EXPECT_FALSE(entry_page->check_write_permissions());
    EXPECT_TRUE(ui_.boxes.empty());
    EXPECT_FALSE(fs::exists(path("custom/help")));
    // An existing probe still counts as proof.
    fs::create_directories(path("custom/help/temp"));
    ASSERT_TRUE(test_support::write_file(path("custom/help/temp/check.txt"), "Successfully written to file"));
    EXPECT_FALSE(entry_page->check_write_permissions());
    EXPECT_TRUE(ui_.boxes.empty());
    if (geteuid() == 0) return;  // the system lets its administrator write anywhere
    // A folder the user may not write asks the question.
    fs::remove_all(path("custom/help"));
    fs::permissions(path("custom"), fs::perms::owner_write, fs::perm_options::remove);
    ui_.answers = {MSGBOX_RESULT_NO};
    EXPECT_FALSE(entry_page->check_write_permissions());
    fs::permissions(path("custom"), fs::perms::owner_write, fs::perm_options::add);
    ASSERT_EQ(ui_.boxes.size(), 1u);
    EXPECT_EQ(ui_.boxes[0].title, "Problem");
}

TEST_F(EntryPageTest, TheDefaultSkinHasEveryNameTheStartScreenLooksUp) {
    test_support::lay_out_default_skin(path("custom"), path("skin_cache"));
    test_support::SKIN_CACHE_FOLDER skin_cache;
    ASSERT_TRUE(skin_cache.name(path("skin_cache")));
    ASSERT_TRUE(test_support::load_default_skin());
    add_dialog_constants();
    clear_skin_misses();
    start();
    for (int32_t i = 0; i < get_skin_miss_count(); ++i) ADD_FAILURE() << get_skin_miss(i);
    EXPECT_EQ(get_skin_image("BG_STARTSCREEN").get_width(), 1024);
    EXPECT_TRUE(get_skin_image("BIG_LOGO").has_pixels());
}

}  // namespace
