// Tests of the application entry: single instance, its window and screen frame, the close request and the
// quit question, the web pages and a quit played from the browser, and a setting it reads from app.cfg.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "creation/standard_leagues.h"
#include "database/database.h"
#include "database/world_text_database.h"
#include "framework/app_entry.h"
#include "framework/dialog_base.h"
#include "framework/local_user.h"
#include "framework/placeholder_page.h"
#include "framework/screen_frame.h"
#include "framework/single_instance.h"
#include "framework/web_pages.h"
#include "harness.h"
#include "model/league/league.h"
#include "model/team/team.h"
#include "model/world/world.h"
#include "simulation/day/game_model_services.h"
#include "test_support.h"
#include "wm_button.h"
#include "wm_dialog.h"
#include "wm_skin.h"
#include "wm_menu.h"
#include "wm_script.h"
#include "wm_system.h"
#include "zirk/debug_stream.h"
#include "zirk/command_line.h"
#include "zirk/config_file.h"
#include "zirk/data_file.h"
#include "zirk/folder.h"
#include "zirk/game_random.h"
#include "zirk/image.h"
#include "zirk/input_state.h"
#include "zirk/main_window.h"
#include "zirk/web_front_end.h"

namespace {

using test_support::PLATFORM_HARNESS;

class AppEntryTest : public testing::Test {
protected:
    void TearDown() override {
        application_shutdown();
        release_single_instance_lock();
        web_server_mode = 0;
        set_data_file_pool_size(0);  // as the program entry does at its end
    }

    int run_entry(std::initializer_list<const char*> words) {
        arguments_.assign({"fenwold"});
        arguments_.insert(arguments_.end(), words.begin(), words.end());
        pointers_.clear();
        for (std::string& word : arguments_) pointers_.push_back(word.data());
        pointers_.push_back(nullptr);
        return application_entry(static_cast<int>(pointers_.size()) - 1, pointers_.data());
    }

    // The lock file in the user's settings folder, which the harness put under its own home.
    static std::string lock_path() {
        FOLDER settings;
        EXPECT_TRUE(settings.set_path("$USERPREFS", false, nullptr, true));
        return settings.get_os_path("instance.lock");
    }

    PLATFORM_HARNESS harness;
    test_support::CUSTOM_DATA_ALIASES aliases_;
    std::vector<std::string> arguments_;
    std::vector<char*> pointers_;
};

TEST_F(AppEntryTest, OpensTheMainWindowAndLeavesTheLoopToTheProgramEntry) {
    EXPECT_EQ(run_entry({}), 0);
    ASSERT_TRUE(main_window_exists());
    const test_support::SHOWN_WINDOW& shown = harness.window().get_shown();
    EXPECT_EQ(shown.title, "Fenwold Baseball 11");
    EXPECT_EQ(shown.width, 1024);
    EXPECT_EQ(shown.height, 768);
    EXPECT_TRUE(shown.framed);
    EXPECT_EQ(pump_wait_time, 20);
    EXPECT_EQ(web_server_mode, 0);
    EXPECT_FALSE(web_front_end_is_running());
    EXPECT_EQ(lock_path().rfind(harness.home().path(), 0), 0u);
    EXPECT_TRUE(std::filesystem::exists(lock_path()));

    // The close button asks the quit question; its "Yes" ends the loop.
    EXPECT_EQ(wm_run_frame(), 10);
    harness.window().request_close();
    harness.pump();
    EXPECT_EQ(close_quit_flag, 0);
    EXPECT_EQ(wm_run_frame(), 0);
    auto* box = dynamic_cast<MESSAGE_BOX*>(wm_newest_visible_top_level());
    ASSERT_NE(box, nullptr);
    EXPECT_STREQ(box->get_title_label()->get_text(), "Quit Program");
    for (int32_t i = 0; i < 40 && box->button_of_kind(BUTTON_POSITIVE)->visible == 0; ++i) wm_run_frame();
    const WM_BUTTON& yes = *box->button_of_kind(BUTTON_POSITIVE);
    harness.window().move(yes.x + 2, yes.y + 2);
    harness.pump();
    wm_run_frame();
    harness.window().click(yes.x + 2, yes.y + 2);
    int32_t result = 0;
    for (int32_t i = 0; i < 3 && result != -1; ++i) {
        harness.pump();
        result = wm_run_frame();
    }
    EXPECT_EQ(result, -1);
}

TEST_F(AppEntryTest, AScreenTooSmallEndsTheStart) {
    EXPECT_EXIT(
        {
            harness.window().set_work_area(1024, 600);
            run_entry({});
        },
        testing::ExitedWithCode(3), "Unable to open graphics");
}

TEST_F(AppEntryTest, ASecondCopyEndsWithItsMessage) {
    // Another process holds the lock: here, another open of the lock file.
    const int other = ::open(lock_path().c_str(), O_RDWR | O_CREAT, 0644);
    ASSERT_GE(other, 0);
    ASSERT_EQ(::flock(other, LOCK_EX | LOCK_NB), 0);
    EXPECT_EQ(take_single_instance_lock(), SINGLE_INSTANCE_RUNNING);
    EXPECT_EXIT(run_entry({}), testing::ExitedWithCode(3), "Fenwold Baseball is already running\\.\\.\\.");
    EXPECT_FALSE(main_window_exists());

    ::close(other);  // the other copy ended
    EXPECT_EQ(take_single_instance_lock(), SINGLE_INSTANCE_TAKEN);
    EXPECT_EQ(take_single_instance_lock(), SINGLE_INSTANCE_TAKEN);  // held already
    release_single_instance_lock();
}

// "keep_it" 0 in the settings: the standard league groups the pages build draw their clubs' nicknames.
TEST_F(AppEntryTest, TheSettingsKeepItDecidesWhetherStandardClubsKeepTheirNicknames) {
    CONFIG_FILE settings(FOLDER(), "app.cfg", true);
    ASSERT_TRUE(settings.set_path("$USERPREFS", true, nullptr, true));
    ASSERT_TRUE(settings.set_byte_value("keep_it", 0));
    ASSERT_EQ(run_entry({}), 0);
    EXPECT_EQ(wm_run_frame(), 10);  // the pages registered at the start are switched to
    EXPECT_EQ(application_settings().keep_it, 0);

    install_game_model_services();
    std::filesystem::copy(test_support::source_folder() + "/data/database", aliases_.temp.file("database"),
                          std::filesystem::copy_options::recursive);
    auto nicknames = [](DATABASE& database) {
        std::vector<std::string> names;
        for (int32_t i = 0; i < database.teams.get_count(); ++i)
            names.push_back(database.teams.get_as<TEAM>(i)->nickname.c_str());
        return names;
    };
    auto world_database = [](const char* name) {
        auto database = std::make_unique<DATABASE>(name);
        database->world = new WORLD;
        database->world->world_start_year = 2010;
        database->world->current_date.set_date(1, 2010, 1);
        EXPECT_TRUE(load_nations_txt(*database->world));
        EXPECT_TRUE(load_cities_txt(*database->world));
        return database;
    };
    zirk_srand(3);
    auto kept = world_database("kept.lg");
    ASSERT_TRUE(create_standard_league_group(*kept, STANDARD_KOREA, true));
    auto drawn = world_database("drawn.lg");
    ASSERT_TRUE(build_standard_league_group(*drawn, STANDARD_KOREA));
    const std::vector<std::string> table = nicknames(*kept);
    const std::vector<std::string> random = nicknames(*drawn);
    ASSERT_EQ(random.size(), table.size());
    int32_t changed = 0;
    for (size_t i = 0; i < table.size(); ++i) changed += table[i] != random[i] ? 1 : 0;
    EXPECT_GT(changed, static_cast<int32_t>(table.size()) / 2);

    application_settings().keep_it = 1;
    auto again = world_database("again.lg");
    ASSERT_TRUE(build_standard_league_group(*again, STANDARD_KOREA));
    EXPECT_EQ(nicknames(*again), table);
    application_settings() = APPLICATION_SETTINGS{};
}

// Plays a click of the web front-end at that point, as the browser's picture map sends it.
void web_click(const std::string& point) {
    std::vector<char> content(WEB_CONTENT_BUFFER_SIZE);
    int32_t length = 0;
    const char* names[] = {point.c_str()};
    const char* values[] = {nullptr};
    ASSERT_TRUE(web_index_page(names, values, 1, content.data(), WEB_CONTENT_BUFFER_SIZE, length));
}

WM_BUTTON* item_captioned(WM_MENU& menu, const char* caption) {
    WM_FLOATING_MENU* popup = menu.get_popup();
    for (int32_t row = 0; popup != nullptr && row < popup->get_row_count(); ++row) {
        WM_BUTTON* item = popup->get_item(row);
        if (item != nullptr && std::string(item->get_text()) == caption) return item;
    }
    return nullptr;
}

TEST_F(AppEntryTest, TheStartShowsBothBarsOverTheManagerHomePlaceholder) {
    ASSERT_EQ(run_entry({}), 0);
    EXPECT_EQ(wm_run_frame(), 10);  // the pages registered at the start are switched to
    ASSERT_NE(upper_area_page, nullptr);
    ASSERT_NE(lower_area_page, nullptr);
    EXPECT_EQ(get_area_current_page(WM_AREA_UPPER), static_cast<WM_PAGE_BASE*>(upper_area_page));
    EXPECT_EQ(get_area_current_page(WM_AREA_LOWER), static_cast<WM_PAGE_BASE*>(lower_area_page));
    ASSERT_NE(shown_placeholder_page(), nullptr);
    EXPECT_EQ(shown_placeholder_page()->page_id, 5);
    EXPECT_EQ(upper_area_page->title_text, "Manager Home");
    // Signed in over an empty database: the program menu is there and enabled, the game's menus are not.
    ASSERT_NE(upper_area_page->program_menu, nullptr);
    EXPECT_EQ(upper_area_page->program_menu->enabled, 1);
    EXPECT_NE(item_captioned(*upper_area_page->program_menu, "Quit"), nullptr);
    EXPECT_EQ(item_captioned(*upper_area_page->program_menu, "Save Game as Quickstart..."), nullptr);
    EXPECT_EQ(upper_area_page->manager_menu->enabled, 0);
    EXPECT_EQ(std::string(upper_area_page->manager_menu->get_text()), "Manager");
    ASSERT_FALSE(harness.window().get_presented().empty());
}

// Points the browser test (tests/e2e/test_browser_click.sh) clicks on the default skin's screen. (Its
// third point, "Yes", sits where the buttons sized to their captions in the program's fonts put it.)
constexpr int32_t PROGRAM_MENU_POINT[2] = {181, 95};
constexpr int32_t QUIT_ITEM_POINT[2] = {200, 366};

bool lies_in(const WM_SCREEN_OBJECT& object, const int32_t (&point)[2]) {
    return point[0] >= object.x && point[0] < object.x + object.width && point[1] >= object.y &&
           point[1] < object.y + object.height;
}

std::string text_of(const int32_t (&point)[2]) { return std::to_string(point[0]) + "," + std::to_string(point[1]); }

TEST_F(AppEntryTest, TheProgramMenuQuitsFromTheBrowser) {
    // The committed default skin, as the program finds it beside its data.
    const std::filesystem::path skin = std::filesystem::path(aliases_.temp.path()) / "skins" / "wexo default";
    std::filesystem::create_directories(skin);
    std::filesystem::copy(std::filesystem::path(test_support::source_folder()) / "data" / "skins" / "wexo default",
                          skin, std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
    std::filesystem::remove(skin / "skin.bin");
    // The clicks the front-end plays, without opening its port; windows open at once as in its mode.
    ASSERT_EQ(run_entry({}), 0);
    const WM_DIALOG_ANIMATION saved_animation = wm_dialog_default_animation;
    wm_dialog_default_animation.duration = 0;
    wm_run_frame();
    set_web_click_function(play_web_click);
    ASSERT_NE(upper_area_page, nullptr);
    WM_MENU& program = *upper_area_page->program_menu;
    EXPECT_TRUE(lies_in(program, PROGRAM_MENU_POINT)) << program.x << "," << program.y;
    web_click(text_of(PROGRAM_MENU_POINT));
    wm_run_frame();
    ASSERT_NE(program.get_popup(), nullptr);
    ASSERT_EQ(program.get_popup()->visible, 1);
    WM_BUTTON* quit = item_captioned(program, "Quit");
    ASSERT_NE(quit, nullptr);
    EXPECT_TRUE(lies_in(*quit, QUIT_ITEM_POINT)) << quit->x << "," << quit->y << " " << quit->width << "x" << quit->height;
    web_click(text_of(QUIT_ITEM_POINT));
    for (int32_t i = 0; i < 3; ++i) wm_run_frame();
    auto* box = dynamic_cast<MESSAGE_BOX*>(wm_newest_visible_top_level());
    ASSERT_NE(box, nullptr);
    ASSERT_NE(box->get_title_label(), nullptr);
    EXPECT_STREQ(box->get_title_label()->get_text(), "Quit Program");
    const WM_BUTTON& yes = *box->button_of_kind(BUTTON_POSITIVE);
    EXPECT_EQ(application_quit_flag, 0);
    web_click(std::to_string(yes.x + yes.width / 2) + "," + std::to_string(yes.y + yes.height / 2));
    EXPECT_EQ(application_quit_flag, 1);  // the main loop stops before its next frame
    set_web_click_function(nullptr);
    wm_dialog_default_animation = saved_animation;
}

TEST_F(AppEntryTest, TheIndexPagePlaysAClickAcrossTwoFrames) {
    ASSERT_EQ(run_entry({}), 0);
    wm_run_frame();
    std::vector<char> content(WEB_CONTENT_BUFFER_SIZE);
    int32_t length = 0;

    ASSERT_TRUE(web_index_page(nullptr, nullptr, 0, content.data(), WEB_CONTENT_BUFFER_SIZE, length));
    const std::string page(content.data(), static_cast<size_t>(length));
    EXPECT_NE(page.find("<TITLE>Fenwold Baseball</TITLE>"), std::string::npos);
    EXPECT_NE(page.find("BGCOLOR=#000000"), std::string::npos);
    EXPECT_NE(page.find("<A HREF=\"/index.html\"><CENTER><IMG SRC=\"/screen.jpg\" ISMap></A>"),
              std::string::npos);

    set_web_click_function(play_web_click);
    const char* names[] = {"100,200"};
    const char* values[] = {nullptr};
    ASSERT_TRUE(web_index_page(names, values, 1, content.data(), WEB_CONTENT_BUFFER_SIZE, length));
    EXPECT_EQ(std::string(content.data(), static_cast<size_t>(length)), page);
    EXPECT_EQ(input_state.mouse_x, 100);
    EXPECT_EQ(input_state.mouse_y, 200);
    EXPECT_EQ(input_state.mouse_buttons, 0u);
    EXPECT_EQ(input_state.left_down_time, test_support::TEST_CLOCK::START_TIME);
    EXPECT_EQ(input_state.left_up_time, test_support::TEST_CLOCK::START_TIME);

    const char* not_a_click[] = {"page=2"};
    ASSERT_TRUE(web_index_page(not_a_click, values, 1, content.data(), WEB_CONTENT_BUFFER_SIZE, length));
    EXPECT_FALSE(web_index_page(nullptr, nullptr, 0, content.data(), 100, length));  // does not fit
    set_web_click_function(nullptr);
}

TEST_F(AppEntryTest, TheScreenPictureIsAJpegOfTheScreen) {
    ASSERT_EQ(run_entry({}), 0);
    wm_run_frame();
    std::vector<char> content(WEB_CONTENT_BUFFER_SIZE);
    int32_t length = 0;
    ASSERT_TRUE(web_screen_page(nullptr, nullptr, 0, content.data(), WEB_CONTENT_BUFFER_SIZE, length));
    EXPECT_GT(length, 0);
    EXPECT_LT(length, WEB_CONTENT_BUFFER_SIZE);
    IMAGE picture;
    ASSERT_TRUE(picture.read_jpeg_memory(reinterpret_cast<const uint8_t*>(content.data()), length));
    EXPECT_EQ(picture.get_width(), 1024);
    EXPECT_EQ(picture.get_height(), 768);

    EXPECT_FALSE(web_screen_page(nullptr, nullptr, 0, content.data(), 100, length));
}

}  // namespace
