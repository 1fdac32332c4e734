// Every command of the screen frame and of the global call-back, with and without a loaded world and with
// a null object: none crashes, each answers a frame result its table allows, pages open their placeholder.
// The performance test's command has its own test (test_performance_test.cpp).
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>

#include "database/database.h"
#include "framework/app_framework.h"
#include "framework/global_commands.h"
#include "framework/help_hooks.h"
#include "framework/local_user.h"
#include "framework/page_base.h"
#include "framework/page_links.h"
#include "framework/placeholder_page.h"
#include "stand_in_pages.h"
#include "framework/screen_frame.h"
#include "test_support.h"
#include "zirk/folder.h"
#include "model/world/world.h"
#include "mytools/ui_services.h"
#include "ui_test_fixture.h"
#include "wm_script.h"
#include "wm_skin_access.h"

namespace {

using ui_test::UI_TEST;

class CommandTest : public UI_TEST {
protected:
    void SetUp() override {
        UI_TEST::SetUp();
        saved_database_ = gs_game_database;
        gs_game_database = nullptr;
        page_requests() = PAGE_REQUESTS{};
        page_links() = PAGE_LINK_LISTS{};
        create_starting_pages();
        frame(2);
    }
    void TearDown() override {
        wm_close_all_dialogs();
        gs_game_database = saved_database_;
        page_requests() = PAGE_REQUESTS{};
        UI_TEST::TearDown();
    }
    DATABASE* saved_database_ = nullptr;
};

// The performance test runs its workloads at their full, fixed sizes, minutes under the sanitisers; its own
// test sends it.
constexpr int32_t PERFORMANCE_TEST_COMMAND = 69;

// Sends every code once (but the performance test) and checks what it answered; the frame runs after each.
void send_every_command(UI_TEST& test, WM_SCREEN_OBJECT* object, bool loaded, int32_t& pages_opened) {
    const std::set<int32_t> allowed = {0, 2, 4, 6, 8, 9, 10, 11};
    int32_t count = 0;
    const int32_t* codes = frame_command_codes(count);
    for (int32_t i = 0; i < count; ++i) {
        if (codes[i] == PERFORMANCE_TEST_COMMAND) continue;
        const int32_t result = dispatch_frame_command(object, codes[i], 1);
        EXPECT_TRUE(allowed.count(result) == 1) << "command " << codes[i] << " gave " << result;
        if (!loaded && object != nullptr) {
            // Commands that act on a world do nothing without one.
            EXPECT_NE(result, 6) << codes[i];
        }
        if (result == 10 || result == 11) ++pages_opened;
        wm_switch_pages(wm_system(), WM_AREA_MAIN);
        wm_close_all_dialogs();
        (void)test;
    }
    // The lower bar's own codes and those it hands to the upper bar.
    for (int32_t code = 15; code <= 32; ++code) {
        const int32_t result = lower_area_page->handle(object, code, 0);
        EXPECT_TRUE(result == 0 || result == 10) << "lower bar " << code << " gave " << result;
        if (!loaded || object == nullptr) {
            EXPECT_EQ(result, 0) << "lower bar " << code;
        }
        if (result == 10) ++pages_opened;
        wm_switch_pages(wm_system(), WM_AREA_MAIN);
        wm_close_all_dialogs();
    }
    for (int32_t code : {-1024, -1008, 71, 74, 77, 80, 83, 84}) {
        const int32_t result = lower_area_page->handle(object, code, 0);
        EXPECT_TRUE(allowed.count(result) == 1) << "lower bar " << code << " gave " << result;
        wm_switch_pages(wm_system(), WM_AREA_MAIN);
        wm_close_all_dialogs();
    }
    for (int32_t code : {-1001, -1002, -1004, -1005, -1006, -1010, -1011, -1015, -1016, -1017, -1018, -1019, -1020,
                         -1021, -1022, -1025, -1026, -1028, -1029}) {
        const int32_t result = global_handle_callback(object, code, code == -1026 || code == -1029 ? 0 : 3);
        EXPECT_TRUE(allowed.count(result) == 1) << "code " << code << " gave " << result;
        wm_switch_pages(wm_system(), WM_AREA_MAIN);
        wm_close_all_dialogs();
    }
}

TEST_F(CommandTest, EveryCommandAnswersWithoutAWorld) {
    WM_SCRIPT sender("", 0, 0, 9, 9, 255, -1, -1, 0xFFFFFFFFu, 0, true, 0);
    int32_t pages = 0;
    send_every_command(*this, &sender, false, pages);
    // Only the pages outside a world open without one (database information, credits).
    EXPECT_EQ(pages, 2);
    EXPECT_FALSE(page_requests().resign);
    EXPECT_EQ(dispatch_frame_command(&sender, 70, 0), 0);
    EXPECT_TRUE(page_requests().quit);
}

// The backup and restore dialogs' help buttons (44, 47) open their help pages by name; the help menu (89) the
// index.
TEST_F(CommandTest, TheBackupAndRestoreHelpButtonsOpenTheirNamedHelpPages) {
    static std::vector<std::string> named;
    static int32_t indexes = 0;
    named.clear();
    indexes = 0;
    const HELP_HOOKS kept = help_hooks();
    help_hooks().open_named = [](const char* name) { named.push_back(name); };
    help_hooks().open_index = [] { ++indexes; };
    help_hooks().available = [] { return true; };
    WM_SCRIPT sender("", 0, 0, 9, 9, 255, -1, -1, 0xFFFFFFFFu, 0, true, 0);
    EXPECT_EQ(dispatch_frame_command(&sender, 44, 0), 0);
    EXPECT_EQ(dispatch_frame_command(&sender, 47, 0), 0);
    EXPECT_EQ(dispatch_frame_command(&sender, 89, 0), 0);
    help_hooks() = kept;
    EXPECT_EQ(named, (std::vector<std::string>{"backup_options", "restore-game-from-backup"}));
    EXPECT_EQ(indexes, 1);
    EXPECT_FALSE(page_requests().help) << "not the page's own help";
}

TEST_F(CommandTest, ANullObjectDoesNothing) {
    int32_t pages = 0;
    send_every_command(*this, nullptr, false, pages);
    EXPECT_EQ(pages, 0);  // the dispatcher refuses a null object with an error box
}

TEST_F(CommandTest, WithAWorldPagesOpenTheirPlaceholders) {
    test_support::TEMP_FOLDER saved;
    FOLDER games;
    ASSERT_TRUE(games.set_absolute_path(saved.path().c_str()));
    define_folder_macro("$SAVEDGAMES", games);
    define_folder_macro("$MYCUSTDATA", games);
    define_folder_macro("$MYAPPDATA", games);
    DATABASE database("commands");
    database.world = new WORLD;
    database.loaded = 1;
    gs_game_database = &database;
    WM_SCRIPT sender("", 0, 0, 9, 9, 255, -1, -1, 0xFFFFFFFFu, 0, true, 0);
    int32_t pages = 0;
    send_every_command(*this, &sender, true, pages);
    EXPECT_GT(pages, 40);
    EXPECT_EQ(dispatch_frame_command(&sender, 110007, 0), 10);
    wm_switch_pages(wm_system(), WM_AREA_MAIN);
    STAND_IN_PAGE* team = shown_stand_in_page();
    ASSERT_NE(team, nullptr);
    EXPECT_EQ(team->page_id, 3);
    EXPECT_EQ(team->arguments[0], 7);
    // Game setup and league options and rules: the setup page on the active league, its global or rules tab.
    local_user().active_league_id = 5;
    for (const auto& [command, tab] : {std::pair{37, 8}, std::pair{30, 6}}) {
        EXPECT_EQ(dispatch_frame_command(&sender, command, 0), 10) << command;
        wm_switch_pages(wm_system(), WM_AREA_MAIN);
        STAND_IN_PAGE* setup = shown_stand_in_page();
        ASSERT_NE(setup, nullptr) << command;
        EXPECT_EQ(setup->page_id, 21) << command;
        EXPECT_EQ(setup->arguments[0], 5) << command;
        EXPECT_EQ(setup->arguments[1], tab) << command;
    }
    local_user().active_league_id = 0;
    EXPECT_EQ(dispatch_frame_command(&sender, 10, 0), 0);
    EXPECT_TRUE(page_requests().resign);
    gs_game_database = nullptr;
}

}  // namespace
