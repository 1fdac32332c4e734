// Tests of the application entry: single instance, its window and screen frame, the close request and the
// quit question, the web pages and a quit played from the browser, and a setting it reads from app.cfg.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <ctime>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "creation/standard_leagues.h"
#include "database/database.h"
#include "database/world_text_database.h"
#include "default_skin.h"
#include "faces/face_generator.h"
#include "faces/person_pictures.h"
#include "framework/app_entry.h"
#include "simulation/presentation/game_sound.h"
#include "framework/app_settings.h"
#include "framework/app_startup.h"
#include "framework/dialog_base.h"
#include "framework/global_commands.h"
#include "framework/game_installation.h"
#include "framework/help_hooks.h"
#include "framework/local_user.h"
#include "framework/placeholder_page.h"
#include "stand_in_pages.h"
#include "framework/screen_frame.h"
#include "framework/single_instance.h"
#include "framework/web_pages.h"
#include "framework/wexo_style_sets.h"
#include "harness.h"
#include "model/league/league.h"
#include "model/player/player.h"
#include "model/team/team.h"
#include "model/world/world.h"
#include "simulation/day/game_model_services.h"
#include "test_support.h"
#include "wm_button.h"
#include "wm_dialog.h"
#include "wm_settings.h"
#include "wm_skin.h"
#include "wm_skin_access.h"
#include "wm_menu.h"
#include "wm_script.h"
#include "wm_system.h"
#include "zirk/debug_stream.h"
#include "zirk/command_line.h"
#include "zirk/config_file.h"
#include "zirk/data_file.h"
#include "zirk/engine_messages.h"
#include "zirk/sound_buffer_errors.h"
#include "zirk/sound_mixer.h"
#include "zirk/folder.h"
#include "zirk/game_random.h"
#include "zirk/image.h"
#include "zirk/input_state.h"
#include "zirk/main_window.h"
#include "zirk/web_front_end.h"

namespace {

using test_support::PLATFORM_HARNESS;

// A start that ends on a fatal problem ends the process with a non-zero status.
bool ended_with_failure(int status) { return WIFEXITED(status) && WEXITSTATUS(status) != 0; }

// Fills a folder as the program's data folder: the default skin, the fonts folder and the start-up
// pictures (what the start-up requires of it).
void prepare_program_data(const std::filesystem::path& folder) {
    namespace fs = std::filesystem;
    const fs::path source = fs::path(test_support::source_folder()) / "data";
    fs::create_directories(folder / "skins" / "fenwold default");
    fs::copy(source / "skins" / "fenwold default", folder / "skins" / "fenwold default",
             fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    fs::create_directories(folder / "fonts");
    for (const char* picture : {"background.png", "loading.png"})
        fs::copy_file(source / picture, folder / picture, fs::copy_options::overwrite_existing);
    // A small "default_data" beside the program: the tips and an empty schedules folder to install.
    fs::create_directories(folder / "default_data" / "misc");
    fs::create_directories(folder / "default_data" / "schedules");
    fs::copy_file(source / "misc" / "hints.txt", folder / "default_data" / "misc" / "hints.txt",
                  fs::copy_options::overwrite_existing);
}

class AppEntryTest : public testing::Test {
protected:
    void SetUp() override {
        prepare_program_data(aliases_.temp.path());
        // The scratch folder stands for the program's folder too, so its "default_data" is the one installed.
        define_folder_macro("$APP", aliases_.folder);
        // Each test is a new start of the program: no skin is loaded yet (another test's start loaded one).
        skin_holder().loaded = 0;
        lock_path();
    }
    void TearDown() override {
        application_shutdown();
        release_single_instance_lock();
        web_server_mode = 0;
        wm_grey_behind_dialogs = 0;  // the toolkit's own start value, for the tests that follow
        set_data_file_pool_size(0);  // as the program entry does at its end
        local_user() = LOCAL_USER{};  // what a start read from "user.dat" stays with that start
    }

    int run_entry(std::initializer_list<const char*> words) {
        arguments_.assign({"fenwold"});
        arguments_.insert(arguments_.end(), words.begin(), words.end());
        // This small data folder has no face content: the starts here draw no faces (the face pictures'
        // own tests start them).
        if (no_face_pictures_) arguments_.emplace_back("nofacegen");
        lay_out_run_skin(words);
        pointers_.clear();
        for (std::string& word : arguments_) pointers_.push_back(word.data());
        pointers_.push_back(nullptr);
        // The start-up logo lasts into the next clock second: the clock moves on as the start pumps, and
        // stands still again afterwards.
        harness.clock().set_auto_step(50);
        const int result = application_entry(static_cast<int>(pointers_.size()) - 1, pointers_.data());
        harness.clock().set_auto_step(0);
        return result;
    }

    // A start that does not concern the skin finds it as every start after the program's first does: the
    // committed skin beside the program's data (the test run's copy of it) and its cache in the user's cache
    // folder (default_skin.h), read instead of the skin's files. A start with its own data folder, one that
    // builds the skin, one whose skins were changed (another skin beside it, the skin gone) or whose user
    // already has a cache of it reads the skin's files as before; so does every start without the run's skin.
    void lay_out_run_skin(std::initializer_list<const char*> words) {
        namespace fs = std::filesystem;
        for (const char* word : words)
            for (const char* option : {"path_app_data=", "build_skin="})
                if (std::string(word).rfind(option, 0) == 0) return;
        if (test_support::test_run_skin().empty()) return;
        const fs::path skins = fs::path(aliases_.temp.path()) / "skins";
        std::error_code error;
        if (fs::is_symlink(skins / test_support::DEFAULT_SKIN_NAME, error)) return;  // laid out by a start before
        int32_t count = 0;
        for (const auto& entry : fs::directory_iterator(skins, error)) {
            ++count;
            if (entry.path().filename() != test_support::DEFAULT_SKIN_NAME) return;
        }
        if (count != 1) return;
        FOLDER user_data;
        if (!user_data.set_path("$USERDATA", true, nullptr, true)) return;
        const fs::path cache_root = fs::path(user_data.get_os_path()) / "cache" / "skins";
        if (fs::exists(cache_root / test_support::DEFAULT_SKIN_NAME / "skin.bin", error)) return;
        fs::remove_all(skins / test_support::DEFAULT_SKIN_NAME, error);
        test_support::lay_out_default_skin(aliases_.temp.path(), cache_root);
    }

    // The lock file in the user's settings folder, which the harness put under its own home (found before
    // the start, which puts the user data folder in the settings folder's place).
    std::string lock_path() {
        if (lock_path_.empty()) {
            FOLDER settings;
            EXPECT_TRUE(settings.set_path("$USERPREFS", false, nullptr, true));
            lock_path_ = settings.get_os_path("instance.lock");
        }
        return lock_path_;
    }

    PLATFORM_HARNESS harness;
    test_support::CUSTOM_DATA_ALIASES aliases_;
    bool no_face_pictures_ = true;
    std::vector<std::string> arguments_;
    std::vector<char*> pointers_;
    std::string lock_path_;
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

    // The close button asks the quit question; its "Yes" ends the loop. (The logo's last frame of the start
    // switched to the starting pages already.)
    EXPECT_EQ(wm_run_frame(), 0);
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

// The start seeds the game's generator from the time of day, whatever it stood at, and has scaled pictures
// filtered: the generator then stands a number of draws after a seed of one of the start's seconds.
TEST_F(AppEntryTest, TheStartSeedsTheGeneratorFromTheTimeAndFiltersScaledPictures) {
    fast_image_scaling = 1;
    zirk_srand(1);
    const auto first = static_cast<uint32_t>(std::time(nullptr));
    EXPECT_EQ(run_entry({}), 0);
    const auto last = static_cast<uint32_t>(std::time(nullptr));
    EXPECT_EQ(fast_image_scaling, 0);
    const uint32_t state = current_random_source().get_state();
    bool reached = false;
    for (uint32_t second = first; second <= last && !reached; ++second) {
        GAME_RANDOM seeded(second);
        for (int32_t draw = 0; draw < 1000000 && !reached; ++draw) {
            reached = seeded.get_state() == state;
            seeded.next();
        }
    }
    EXPECT_TRUE(reached) << "the generator does not stand on a sequence of the start's time";
}

TEST_F(AppEntryTest, AScreenTooSmallEndsTheStart) {
    EXPECT_EXIT(
        {
            harness.window().set_work_area(1024, 600);
            run_entry({});
        },
        ended_with_failure, "Unable to open graphics");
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
    // The user's customisable data holds the world text database, as after the first start.
    FOLDER user_data;
    ASSERT_TRUE(user_data.set_path("$USERDATA", true, nullptr, true));
    std::filesystem::copy(test_support::source_folder() + "/data/database", std::string(user_data.get_path()) + "/database",
                          std::filesystem::copy_options::recursive);
    CONFIG_FILE settings(FOLDER(), "app.cfg", true);
    ASSERT_TRUE(settings.set_path("$USERDATA", true, nullptr, true));
    ASSERT_TRUE(settings.enter_folder("config", true));
    ASSERT_TRUE(write_default_app_config(settings));
    ASSERT_TRUE(settings.set_byte_value("keep_it", 0));
    ASSERT_EQ(run_entry({}), 0);
    EXPECT_EQ(wm_run_frame(), 0);  // the logo's end switched to the pages registered at the start
    EXPECT_EQ(application_settings().keep_it, 0);

    install_game_model_services();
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
// The queued steps of the browser's input, each followed by a frame, as the main loop plays them (one step a
// pump); true when a frame ended the program.
bool play_queued_web_input() {
    bool quit = false;
    for (;;) {
        const bool delivered = deliver_web_input();
        quit = wm_run_frame() == -1 || quit;
        if (!delivered) return quit;
    }
}

// A click on the served picture at "x,y"; true when a frame it ran ended the program.
bool web_click(const std::string& point) {
    std::vector<char> content(WEB_CONTENT_BUFFER_SIZE);
    int32_t length = 0;
    const char* names[] = {point.c_str()};
    const char* values[] = {nullptr};
    EXPECT_TRUE(web_index_page(names, values, 1, content.data(), WEB_CONTENT_BUFFER_SIZE, length));
    return play_queued_web_input();
}

WM_BUTTON* item_captioned(WM_MENU& menu, const char* caption) {
    WM_FLOATING_MENU* popup = menu.get_popup();
    for (int32_t row = 0; popup != nullptr && row < popup->get_row_count(); ++row) {
        WM_BUTTON* item = popup->get_item(row);
        if (item != nullptr && std::string(item->get_text()) == caption) return item;
    }
    return nullptr;
}

TEST_F(AppEntryTest, TheStartMakesTheGameSoundAndTheShutdownEndsIt) {
    ASSERT_EQ(run_entry({}), 0);
    wm_run_frame();  // the pages registered at the start are switched to
    ASSERT_NE(gs_game_sound, nullptr);
    EXPECT_TRUE(gs_game_sound->has_buffers());
    application_shutdown();
    EXPECT_EQ(gs_game_sound, nullptr);
}

TEST_F(AppEntryTest, NosoundLeavesTheGameSoundWithoutBuffersOrGroups) {
    ASSERT_EQ(run_entry({"nosound"}), 0);
    wm_run_frame();
    ASSERT_NE(gs_game_sound, nullptr);
    EXPECT_FALSE(gs_game_sound->has_buffers());
    for (int32_t group = 0; group < GAME_SOUND_GROUPS; ++group) EXPECT_TRUE(gs_game_sound->group(group).empty());
    gs_game_sound->play_crowd_sound(1, 80, true);
    EXPECT_FALSE(gs_game_sound->is_playing(1));
}

// Sound asked for on a machine without an audio device goes on silent with no box (the sound layer's one plain
// line says it); an output that fails to open is said by the sound layer's warning alone; "nosound" and an
// output that opens say nothing. The start's own box is for game sounds that could not be made.
TEST_F(AppEntryTest, SoundWithoutAnAudioOutputIsSaidOnceAtTheStart) {
    static std::string boxes;
    struct CASE {
        const char* option;
        uint32_t (*output)();  // null: no audio device
        const char* told;      // the box shown, "" none
    };
    for (const CASE c : {CASE{nullptr, nullptr, ""}, CASE{"nosound", nullptr, ""},
                         CASE{nullptr, [] { return SOUND_OK; }, ""},
                         CASE{nullptr, [] { return SOUND_ERROR_ALLOCATED; }, "Warning"}}) {
        SCOPED_TRACE(std::string(c.option != nullptr ? c.option : "sound") + (c.output != nullptr ? " with an output" : ""));
        boxes.clear();
        set_message_box_handler([](const char* title, const char*) { boxes += std::string(title) + ";"; });
        if (c.output != nullptr) set_sound_output(c.output, [] {});
        ASSERT_EQ(c.option != nullptr ? run_entry({c.option}) : run_entry({}), 0);
        wm_run_frame();
        set_message_box_handler(nullptr);
        EXPECT_EQ(boxes, c.told[0] != '\0' ? std::string(c.told) + ";" : std::string()) << boxes;
        ASSERT_NE(gs_game_sound, nullptr);
        application_shutdown();
        release_single_instance_lock();
        set_sound_output(nullptr, nullptr);
    }
}

// With the face content in the customisable data a start makes the face generator; "nofacegen" leaves it
// out, so that nothing draws a face, and says nothing about it.
TEST_F(AppEntryTest, NofacegenStartsWithoutFacePicturesAndWithoutABox) {
    namespace fs = std::filesystem;
    const fs::path source = fs::path(test_support::source_folder()) / "data";
    test_support::TEMP_FOLDER custom;
    for (const char* folder : {"faces", "jerseys"})
        fs::copy(source / folder, fs::path(custom.path()) / folder, fs::copy_options::recursive);
    const std::string custom_data = "path_cust_data=" + custom.path();
    struct CASE {
        bool nofacegen;
        bool generator;
    };
    for (const CASE c : {CASE{true, false}, CASE{false, true}}) {
        SCOPED_TRACE(c.nofacegen);
        no_face_pictures_ = c.nofacegen;
        ASSERT_EQ(run_entry({custom_data.c_str()}), 0);
        wm_run_frame();
        EXPECT_EQ(myfacegen != nullptr, c.generator);
        EXPECT_EQ(dynamic_cast<MESSAGE_BOX*>(wm_newest_visible_top_level()), nullptr) << "no box";
        if (c.nofacegen) {
            // A person of no world and of none drawn: no picture file is named, none is made.
            PLAYER player;
            EXPECT_EQ(make_photo(player, 4, 0, -1, -1, nullptr, nullptr, 90, 135, true), "");
            EXPECT_EQ(get_photo_file_name(player), "default_player_photo.jpg");
        }
        application_shutdown();
        release_single_instance_lock();
    }
}

TEST_F(AppEntryTest, TheStartShowsBothBarsOverTheManagerHomePlaceholder) {
    ASSERT_EQ(run_entry({}), 0);
    EXPECT_EQ(wm_run_frame(), 0);  // the logo's end switched to the pages registered at the start
    ASSERT_NE(upper_area_page, nullptr);
    ASSERT_NE(lower_area_page, nullptr);
    EXPECT_EQ(get_area_current_page(WM_AREA_UPPER), static_cast<WM_PAGE_BASE*>(upper_area_page));
    EXPECT_EQ(get_area_current_page(WM_AREA_LOWER), static_cast<WM_PAGE_BASE*>(lower_area_page));
    ASSERT_NE(shown_stand_in_page(), nullptr);
    EXPECT_EQ(shown_stand_in_page()->page_id, 5);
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

TEST_F(AppEntryTest, AWindowWithoutStylesOfItsOwnWearsTheSkinsDialogStyles) {
    ASSERT_EQ(run_entry({}), 0);
    wm_run_frame();
    const WM_STYLE_SET& title = get_style_set("DIALOG_TITLE");
    const WM_STYLE_SET& background = get_style_set("DIALOG_BACKGROUND");
    ASSERT_NE(title.bg_colour, 0xFFFF0000u);  // the skin's title is not the toolkit's own red one
    // The first such window of the run: the toolkit's own defaults do not come back over the skin's.
    WM_DIALOG box(nullptr, -1, -1, 300, 120, "Attention", nullptr, nullptr, nullptr);
    for (const auto& [worn, skin] : {std::pair{&box.title_style, &title}, std::pair{&box.background_style, &background}}) {
        EXPECT_EQ(worn->shading_type, skin->shading_type);
        EXPECT_EQ(worn->fg_colour, skin->fg_colour);
        EXPECT_EQ(worn->bg_colour, skin->bg_colour);
        EXPECT_EQ(worn->fading_colour, skin->fading_colour);
    }
}

// The start sets the toolkit's look: a window the program opens turns the screen behind it grey.
TEST_F(AppEntryTest, AnOpenWindowTurnsTheScreenBehindItGrey) {
    ASSERT_EQ(run_entry({}), 0);
    wm_run_frame();
    EXPECT_EQ(wm_darken_behind_dialogs, 0);
    // The coloured pixels of the screen outside a rectangle.
    const auto coloured_outside = [](int32_t left, int32_t top, int32_t right, int32_t bottom) {
        const uint32_t* pixels = screen_image.get_pixels();
        int32_t count = 0;
        for (int32_t y = 0; y < screen_image.get_height(); ++y) {
            for (int32_t x = 0; x < screen_image.get_width(); ++x) {
                if (x >= left && x <= right && y >= top && y <= bottom) continue;
                const uint32_t p = pixels[static_cast<size_t>(y) * static_cast<size_t>(screen_image.get_width()) + x];
                const uint32_t r = (p >> 16) & 0xFF, g = (p >> 8) & 0xFF, b = p & 0xFF;
                count += r != g || g != b ? 1 : 0;
            }
        }
        return count;
    };
    ASSERT_GT(coloured_outside(0, 0, -1, -1), 0);
    auto* box = new WM_DIALOG(nullptr, 20, 20, 200, 100, "Attention", nullptr, nullptr, nullptr);
    wm_area(WM_AREA_MAIN)->add_top_level_object(box, false);
    box->show();
    wm_run_frame();
    EXPECT_EQ(coloured_outside(box->x, box->y, box->x + box->width - 1, box->y + box->height - 1), 0);
    wm_area(WM_AREA_MAIN)->remove_top_level_object(box, true);
    wm_run_frame();
}

// The upper bar's Reload Skin rebuilds the skin from its folder and lays the screen out again; the program's
// global style sets keep what the start copied into them.
TEST_F(AppEntryTest, ReloadSkinLeavesTheGlobalStyleSetsAsTheStartFilledThem) {
    ASSERT_EQ(run_entry({}), 0);
    wm_run_frame();
    ASSERT_TRUE(is_skin_folder_complete(skin_holder().skin_name));
    const uint32_t marker = 0xFF123456u;
    ss_default.fg_colour = marker;
    WM_SCRIPT sender("", 0, 0, 9, 9, 255, -1, -1, 0xFFFFFFFFu, 0, true, 0);
    EXPECT_EQ(dispatch_frame_command(&sender, 59, 0), 6);
    EXPECT_EQ(ss_default.fg_colour, marker);
    EXPECT_NE(get_style_set("DEFAULT").fg_colour, marker);
    load_wexo_style_sets();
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
    const std::filesystem::path skin = std::filesystem::path(aliases_.temp.path()) / "skins" / "fenwold default";
    std::filesystem::create_directories(skin);
    std::filesystem::copy(std::filesystem::path(test_support::source_folder()) / "data" / "skins" / "fenwold default",
                          skin, std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
    std::filesystem::remove(skin / "skin.bin");
    test_support::copy_program_fonts((skin / "fonts").string());
    // The clicks the front-end plays, without opening its port; windows open at once as in its mode.
    ASSERT_EQ(run_entry({}), 0);
    const WM_DIALOG_ANIMATION saved_animation = wm_dialog_default_animation;
    wm_dialog_default_animation.duration = 0;
    wm_run_frame();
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
    // The frame that sees the release of "Yes" ends the main loop.
    EXPECT_TRUE(web_click(std::to_string(yes.x + yes.width / 2) + "," + std::to_string(yes.y + yes.height / 2)));
    wm_dialog_default_animation = saved_animation;
}

TEST_F(AppEntryTest, TheIndexPageQueuesAClickThatThePumpsPlay) {
    ASSERT_EQ(run_entry({}), 0);
    const int32_t started = get_time_seconds();
    wm_run_frame();
    std::vector<char> content(WEB_CONTENT_BUFFER_SIZE);
    int32_t length = 0;

    ASSERT_TRUE(web_index_page(nullptr, nullptr, 0, content.data(), WEB_CONTENT_BUFFER_SIZE, length));
    const std::string page(content.data(), static_cast<size_t>(length));
    EXPECT_NE(page.find("<TITLE>Fenwold Baseball</TITLE>"), std::string::npos);
    EXPECT_NE(page.find("BGCOLOR=#000000"), std::string::npos);
    EXPECT_NE(page.find("<A HREF=\"/index.html\"><CENTER><IMG SRC=\"/screen.jpg\" ISMap></A>"),
              std::string::npos);
    EXPECT_FALSE(web_input_waiting());

    const char* names[] = {"100,200"};
    const char* values[] = {nullptr};
    ASSERT_TRUE(web_index_page(names, values, 1, content.data(), WEB_CONTENT_BUFFER_SIZE, length));
    EXPECT_EQ(std::string(content.data(), static_cast<size_t>(length)), page);
    EXPECT_TRUE(web_input_waiting());  // the page is answered first; the pumps play the click
    pump_messages(false);
    EXPECT_EQ(input_state.mouse_x, 100);
    EXPECT_EQ(input_state.mouse_y, 200);
    EXPECT_EQ(input_state.mouse_buttons, 0u);
    wm_run_frame();
    pump_messages(false);
    EXPECT_EQ(input_state.mouse_buttons, MOUSE_BUTTON_LEFT);
    EXPECT_EQ(input_state.left_down_time, started);
    wm_run_frame();
    pump_messages(false);
    EXPECT_EQ(input_state.mouse_buttons, 0u);
    EXPECT_EQ(input_state.left_up_time, started);
    EXPECT_FALSE(web_input_waiting());

    const char* not_a_click[] = {"page=2"};
    ASSERT_TRUE(web_index_page(not_a_click, values, 1, content.data(), WEB_CONTENT_BUFFER_SIZE, length));
    EXPECT_FALSE(web_input_waiting());
    EXPECT_FALSE(web_index_page(nullptr, nullptr, 0, content.data(), 100, length));  // does not fit
}

// The browser's other input: a right click, a drag in three steps and keys, each as a query of its own.
TEST_F(AppEntryTest, TheIndexPagePassesTheRightButtonADragAndKeys) {
    ASSERT_EQ(run_entry({}), 0);
    wm_run_frame();
    std::vector<char> content(WEB_CONTENT_BUFFER_SIZE);
    int32_t length = 0;
    auto send = [&](const char* name, const char* value) {
        const char* names[] = {name};
        const char* values[] = {value};
        const bool answered = web_index_page(names, values, 1, content.data(), WEB_CONTENT_BUFFER_SIZE, length);
        play_queued_web_input();
        return answered;
    };
    ASSERT_TRUE(send("press", "300,200"));
    EXPECT_EQ(input_state.mouse_buttons, MOUSE_BUTTON_LEFT);
    ASSERT_TRUE(send("move", "340,260"));
    EXPECT_EQ(input_state.mouse_x, 340);
    EXPECT_EQ(input_state.mouse_y, 260);
    EXPECT_EQ(input_state.mouse_buttons, MOUSE_BUTTON_LEFT);  // still held: a drag
    ASSERT_TRUE(send("release", "350,270"));
    EXPECT_EQ(input_state.mouse_buttons, 0u);
    EXPECT_EQ(input_state.mouse_x, 350);
    ASSERT_TRUE(send("right", "20,30"));
    EXPECT_EQ(input_state.mouse_x, 20);
    EXPECT_EQ(input_state.mouse_buttons, 0u);
    input_state.last_key = -1;
    ASSERT_TRUE(send("key", "27"));
    EXPECT_TRUE(input_state.last_key == 27 || input_state.last_key == -1);  // taken by the frame or still there
    // Malformed queries serve the page and play nothing.
    const int32_t x = input_state.mouse_x;
    for (const auto& [name, value] : std::vector<std::pair<const char*, const char*>>{
             {"press", "1"}, {"move", "a,b"}, {"key", "0"}, {"drag", "1,2"}, {"right", "1,2,3"}}) {
        ASSERT_TRUE(send(name, value));
        EXPECT_EQ(input_state.mouse_x, x) << name << "=" << value;
    }
    WEB_INPUT input;
    const char* names[] = {"right"};
    const char* values[] = {"-5,7"};
    ASSERT_TRUE(read_web_input(names, values, 1, input));
    EXPECT_EQ(input.kind, WEB_INPUT_RIGHT_CLICK);
    EXPECT_EQ(input.x, -5);
    EXPECT_EQ(input.y, 7);
    const std::string page(content.data(), static_cast<size_t>(length));
    EXPECT_NE(page.find("send('release='"), std::string::npos);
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


// ---- The start-up: folders, settings files, crash recovery, window size, skin, shutdown ----

// The user's settings folder of the run ("config" of the user's data folder).
std::filesystem::path user_config_folder() {
    FOLDER folder;
    EXPECT_TRUE(folder.set_path("$USERDATA", true, nullptr, true));
    EXPECT_TRUE(folder.enter_folder("config", true));
    return folder.get_os_path();
}

std::filesystem::path user_skin_cache(const char* skin) {
    return user_config_folder().parent_path() / "cache" / "skins" / skin / "skin.bin";
}

std::string app_setting(const char* key) {
    CONFIG_FILE file(test_support::folder_at(user_config_folder().string()), "app.cfg", false);
    char value[CONFIG_VALUE_SIZE] = {};
    return file.get_value(key, value) ? value : "(missing)";
}

// An app.cfg of the defaults with some entries changed, in the user's settings folder.
void write_app_settings(std::initializer_list<std::pair<const char*, const char*>> changes) {
    FOLDER folder = test_support::folder_at(user_config_folder().string());
    ASSERT_TRUE(write_default_app_config(folder));
    CONFIG_FILE file(folder, "app.cfg", true);
    for (const auto& [key, value] : changes) ASSERT_TRUE(file.set_value(key, value));
}

std::string alias_path(const char* alias) {
    FOLDER folder;
    return folder.set_path(alias) ? folder.get_os_path() : std::string("(none)");
}

TEST_F(AppEntryTest, ACleanFirstStartWritesTheDefaultsAndTakesTheUsersFolderForItsData) {
    // The program's data in a folder of its own, without the customisable data.
    test_support::TEMP_FOLDER program_data;
    prepare_program_data(program_data.path());
    ASSERT_EQ(run_entry({("path_app_data=" + program_data.path()).c_str()}), 0);
    wm_run_frame();
    EXPECT_EQ(alias_path("$MYAPPDATA"), program_data.path());
    EXPECT_EQ(alias_path("$APPDATA"), program_data.path());

    const std::string written = test_support::read_file((user_config_folder() / "app.cfg").string());
    std::string defaults;
    for (int32_t i = 0; i < APP_SETTING_DEFAULT_COUNT; ++i)
        defaults += std::string(app_setting_defaults()[i].key) + "\r\n\t" + app_setting_defaults()[i].value + "\r\n";
    EXPECT_EQ(written.substr(0, defaults.size()), defaults);
    EXPECT_EQ(written.rfind("CURRENT_SKIN\r\n\tfenwold default\r\n", 0), 0u);
    EXPECT_EQ(app_setting("crashed_on_startup"), "0");  // the start-up finished
    const std::string engine = test_support::read_file((user_config_folder() / "engine.cfg").string());
    EXPECT_NE(engine.find("HISTORICAL_SP_STAMINA_CALCULATION_CGP_WEIGHT"), std::string::npos);

    // The user's data folder holds the customisable data, the saved games and the data folders.
    FOLDER user_data;
    ASSERT_TRUE(user_data.set_path("$USERDATA"));
    EXPECT_EQ(alias_path("$MYCUSTDATA"), user_data.get_os_path());
    EXPECT_EQ(alias_path("$SAVEDGAMES"), user_data.get_os_path("saved_games"));
    for (const char* name : {"saved_games", "tables", "misc", "debug"})
        EXPECT_TRUE(std::filesystem::is_directory(user_data.get_os_path(name))) << name;
    EXPECT_FALSE(request_install_basic_user_data);  // the installation took the request

    // The deferred start-up runs once, however often its hook is called.
    DATABASE* const database = gs_game_database;
    ASSERT_NE(database, nullptr);
    ASSERT_TRUE(std::filesystem::remove(user_config_folder() / "app.cfg"));
    run_deferred_startup();
    EXPECT_EQ(gs_game_database, database);
    EXPECT_FALSE(std::filesystem::exists(user_config_folder() / "app.cfg"));  // nothing written again
}

// A first start that cannot put the tips into the customisable data ends with its message.
TEST_F(AppEntryTest, AFirstStartWithoutItsTipsEndsWithTheirMessage) {
    namespace fs = std::filesystem;
    struct CASE {
        const char* removed;
        const char* message;
    };
    const CASE cases[] = {
        {"default_data/misc/hints.txt",
         "Could not copy file hints\\.txt to user data folder\\. Please reinstall Fenwold Baseball\\."},
        {"default_data/misc", "Could not open user default folder misc\\. Please reinstall Fenwold Baseball\\."},
        {"default_data", "Could not open folder /default_data\\. Please reinstall Fenwold Baseball\\."},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.removed);
        // The program's folder loses it; its data folder has no default data of its own.
        prepare_program_data(aliases_.temp.path());
        fs::remove_all(fs::path(aliases_.temp.path()) / c.removed);
        test_support::TEMP_FOLDER program_data;
        prepare_program_data(program_data.path());
        fs::remove_all(fs::path(program_data.path()) / "default_data");
        const std::string option = "path_app_data=" + program_data.path();
        EXPECT_EXIT(run_entry({option.c_str()}), ended_with_failure, c.message);
    }
}

// Settings a user adds to the program's app.cfg with an editor that ends its lines with LF alone (the file
// itself has CR LF ends) are read and kept through a start, which rewrites the file.
class BadInputAppEntryTest : public AppEntryTest {};

TEST_F(BadInputAppEntryTest, AnAppCfgWithMixedLineEndsKeepsEverySettingThroughAStart) {
    write_app_settings({});
    const std::string path = (user_config_folder() / "app.cfg").string();
    std::string text = test_support::read_file(path);
    ASSERT_NE(text.find("\r\n"), std::string::npos);
    text += "news_post_url\n\thttp://example.org/post\nnews_post_key\n\tk 1\r\nnews_post_user\r\tnobody\n";
    ASSERT_TRUE(test_support::write_file(path, text));
    ASSERT_EQ(run_entry({}), 0);
    wm_run_frame();
    EXPECT_EQ(app_setting("news_post_url"), "http://example.org/post");
    EXPECT_EQ(app_setting("news_post_key"), "k 1");
    EXPECT_EQ(app_setting("news_post_user"), "nobody");
    EXPECT_EQ(app_setting("CURRENT_SKIN"), "fenwold default");
    EXPECT_EQ(app_setting("crashed_on_startup"), "0");
}

// Every file below a folder with its size and time, to show that a run wrote nothing there.
std::map<std::string, std::pair<uintmax_t, std::filesystem::file_time_type>> folder_state(const std::string& root) {
    std::map<std::string, std::pair<uintmax_t, std::filesystem::file_time_type>> state;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
        const std::string name = entry.path().lexically_relative(root).string();
        state[name] = {entry.is_regular_file() ? entry.file_size() : 0, entry.last_write_time()};
    }
    return state;
}

// The program's own data folder, even one that holds the world text database (a source tree's data/), is only
// read: the user's folder becomes the customisable data and receives the default data, and the saved games live
// there too.
TEST_F(AppEntryTest, TheProgramsDataIsNeverTheCustomisableDataAndAQuotedPathLosesItsQuotes) {
    std::filesystem::create_directories(aliases_.temp.file("database"));
    ASSERT_TRUE(test_support::write_file(aliases_.temp.file("database/names.txt"), "Smith\n"));
    std::filesystem::create_directories(aliases_.temp.file("saved_games"));
    // The start finds the test run's skin laid out in "skins" (run_entry); the rest is the program's data.
    auto without_skins = [](auto state) {
        std::erase_if(state, [](const auto& entry) { return entry.first.rfind("skins", 0) == 0; });
        return state;
    };
    const auto before = without_skins(folder_state(aliases_.temp.path()));
    ASSERT_EQ(run_entry({}), 0);
    wm_run_frame();
    wm_run_frame();
    FOLDER user_data;
    ASSERT_TRUE(user_data.set_path("$USERDATA", false, nullptr, true));
    EXPECT_EQ(alias_path("$MYCUSTDATA"), user_data.get_path());
    EXPECT_NE(alias_path("$SAVEDGAMES").rfind(user_data.get_path(), 0), std::string::npos);
    EXPECT_TRUE(user_data.file_exists("misc/hints.txt"));  // the default data installed
    application_shutdown();
    release_single_instance_lock();
    EXPECT_TRUE(without_skins(folder_state(aliases_.temp.path())) == before);

    test_support::TEMP_FOLDER custom;
    ASSERT_EQ(run_entry({("path_cust_data=\"" + custom.path() + "\"").c_str()}), 0);
    wm_run_frame();
    EXPECT_EQ(alias_path("$MYCUSTDATA"), custom.path());
}

TEST_F(AppEntryTest, AStartThatCrashedResetsTheDisplaySettings) {
    write_app_settings({{"crashed_on_startup", "1"}, {"WINDOW_SIZE", "5"}, {"FULL_SCREEN", "1"}, {"CURRENT_SKIN", "gone"}});
    static std::string box;
    box.clear();
    set_message_box_handler([](const char*, const char* text) { box += text; });
    ASSERT_EQ(run_entry({}), 0);
    wm_run_frame();
    set_message_box_handler(nullptr);
    EXPECT_NE(box.find("Fenwold Baseball found that the crashed_on_startup flag is set."), std::string::npos);
    EXPECT_EQ(app_setting("WINDOW_SIZE"), "0");
    EXPECT_EQ(app_setting("FULL_SCREEN"), "0");
    EXPECT_EQ(app_setting("CURRENT_SKIN"), "fenwold default");
    EXPECT_EQ(app_setting("crashed_on_startup"), "0");
    EXPECT_EQ(harness.window().get_shown().width, 1024);
    EXPECT_FALSE(harness.window().get_shown().full_screen);
}

TEST_F(AppEntryTest, AStartLeavesTheProgramsDataFolderAsItWasAndKeepsTheSkinCacheCurrent) {
    namespace fs = std::filesystem;
    // The program's data as a source tree or an installation holds it, the customisable data elsewhere.
    test_support::TEMP_FOLDER program_data;
    prepare_program_data(program_data.path());
    fs::remove(fs::path(program_data.path()) / "skins" / "fenwold default" / "skin.bin");
    const auto before = folder_state(program_data.path());
    ASSERT_EQ(run_entry({("path_app_data=" + program_data.path()).c_str()}), 0);
    wm_run_frame();
    const fs::path cache = user_skin_cache("fenwold default");
    ASSERT_TRUE(fs::exists(cache)) << "the skin's cache is the user's";
    application_shutdown();
    release_single_instance_lock();
    EXPECT_EQ(folder_state(program_data.path()), before);

    // A later start reads the cache; a skin file edited after it makes the next start read the files again.
    const auto written = fs::last_write_time(cache);
    skin_holder().loaded = 0;
    ASSERT_EQ(run_entry({("path_app_data=" + program_data.path()).c_str()}), 0);
    wm_run_frame();
    EXPECT_EQ(fs::last_write_time(cache), written);
    application_shutdown();
    release_single_instance_lock();
    const fs::path style = fs::path(program_data.path()) / "skins" / "fenwold default" / "style_sets" / "default.ss";
    fs::last_write_time(style, written + std::chrono::seconds(10));
    skin_holder().loaded = 0;
    ASSERT_EQ(run_entry({("path_app_data=" + program_data.path()).c_str()}), 0);
    wm_run_frame();
    EXPECT_GT(fs::last_write_time(cache), written) << "a skin newer than its cache is read from its files again";
}

TEST_F(AppEntryTest, AStartThatDiesBehindTheWindowLeavesTheCrashFlagForTheNextStart) {
    std::filesystem::remove_all(std::filesystem::path(aliases_.temp.path()) / "skins" / "fenwold default");
    EXPECT_EXIT(run_entry({}), testing::ExitedWithCode(3), "APP_FRAMEWORK::startup - no skins found in folder /skins!");
    EXPECT_EQ(app_setting("crashed_on_startup"), "1");
}

TEST_F(AppEntryTest, TheWindowSizeComesFromItsIndex) {
    struct CASE {
        int32_t index, udf_width, udf_height;
        bool full_screen;
        int16_t width, height;
    };
    const CASE cases[] = {{0, 0, 0, false, 1024, 768},     {100, 0, 0, false, 1024, 768}, {-1, 0, 0, false, 1024, 768},
                          {13, 0, 0, false, 1920, 1080},   {98, 999, 700, false, 1024, 700},
                          {98, 1200, 679, false, 1200, 768}, {99, 0, 0, false, -1, -1},    {2, 0, 0, true, -1, -1}};
    for (const CASE& c : cases) {
        int16_t width = 0;
        int16_t height = 0;
        window_size_of(c.index, c.udf_width, c.udf_height, c.full_screen, width, height);
        EXPECT_EQ(width, c.width) << c.index;
        EXPECT_EQ(height, c.height) << c.index;
    }
    // Through the settings file: 98 with a width out of range opens 1024 wide.
    write_app_settings({{"WINDOW_SIZE", "98"}, {"WINDOW_SIZE_UDF_WIDTH", "999"}, {"WINDOW_SIZE_UDF_HEIGHT", "700"}});
    ASSERT_EQ(run_entry({}), 0);
    wm_run_frame();
    EXPECT_EQ(harness.window().get_shown().width, 1024);
    EXPECT_EQ(harness.window().get_shown().height, 700);
}

TEST_F(AppEntryTest, TheCommandLineTakesItsOptionsByTheirRules) {
    std::vector<std::string> words = {"fenwold", "TraceMode", "xnosound", "path_user_data=\"/tmp/a b\"", "xtracemode",
                                      "C:\\games\\My League.wexolg", "testmode3", "testmode7", "facegenmode2", "bogus"};
    std::vector<char*> list;
    for (std::string& word : words) list.push_back(word.data());
    const APP_COMMAND_LINE options = parse_app_command_line(static_cast<int>(list.size()), list.data());
    EXPECT_EQ(options.trace_mode, 1);
    EXPECT_EQ(options.no_sound, 1);
    EXPECT_EQ(options.path_user_data, "/tmp/a b");
    EXPECT_EQ(options.world_file, "C:\\games\\My League.wexolg");
    EXPECT_EQ(options.test_mode, 7);
    EXPECT_EQ(options.facegen_mode, 3);
    EXPECT_EQ(options.unknown_words, (std::vector<std::string>{"xtracemode", "bogus"}));

    std::vector<std::string> only_x = {"fenwold", "xtracemode"};
    std::vector<char*> x_list = {only_x[0].data(), only_x[1].data()};
    EXPECT_EQ(parse_app_command_line(2, x_list.data()).trace_mode, 0);
}

TEST_F(AppEntryTest, HelpListsTheOptionsAndAnUnknownWordIsNamed) {
    testing::internal::CaptureStdout();
    EXPECT_EQ(run_entry({"--help"}), 0);
    const std::string help = testing::internal::GetCapturedStdout();
    for (const char* option : {"path_app_data=", "path_cust_data=", "build_skin=", "tracemode", "web_server_mode", "nosound"})
        EXPECT_NE(help.find(option), std::string::npos) << option;
    EXPECT_FALSE(main_window_exists());

    testing::internal::CaptureStderr();
    EXPECT_EQ(run_entry({"frobnicate"}), 0);
    wm_run_frame();
    EXPECT_NE(testing::internal::GetCapturedStderr().find("\"frobnicate\" is no option"), std::string::npos);
    EXPECT_TRUE(main_window_exists());  // the program still starts
}

// The start-up's log lines come first, the message they led to below them.
TEST_F(AppEntryTest, AMissingBackgroundEndsTheStartWithTheStartupLogAboveItsMessage) {
    std::filesystem::remove(aliases_.temp.file("background.png"));
    EXPECT_EXIT(run_entry({}), ended_with_failure,
                "Error: (.|\n)*Initial \\$USERAPP(.|\n)*\n\nAPP_FRAMEWORK::startup - Failed to load "
                "background image\\. "
                "Please reinstall Fenwold Baseball\\.\n");
}

TEST_F(AppEntryTest, AMissingLoadingAnimationEndsTheStartBeforeTheSkinLoads) {
    std::filesystem::remove(aliases_.temp.file("loading.png"));
    EXPECT_EXIT(
        {
            run_entry({});
            for (int32_t i = 0; i < 10; ++i) wm_run_frame();
        },
        ended_with_failure,
        "APP_FRAMEWORK::logo_displaying - Failed to load loading animation image\\. Please reinstall Fenwold Baseball\\.");
}

TEST_F(AppEntryTest, ASkinThatIsGoneGivesWayToTheFirstSkinThatLoads) {
    namespace fs = std::filesystem;
    const fs::path skins = fs::path(aliases_.temp.path()) / "skins";
    fs::create_directories(skins / "a broken");  // first in byte order, but it does not load
    fs::rename(skins / "fenwold default", skins / "b plain");
    write_app_settings({{"CURRENT_SKIN", "removed"}});
    ASSERT_EQ(run_entry({}), 0);
    wm_run_frame();
    EXPECT_EQ(app_setting("CURRENT_SKIN"), "b plain");
    EXPECT_STREQ(skin_holder().skin_name, "b plain");
}

TEST_F(AppEntryTest, BuildSkinRebuildsTheSkinAndEndsWithoutTheStartScreen) {
    namespace fs = std::filesystem;
    const fs::path skin = fs::path(aliases_.temp.path()) / "skins" / "fenwold default";
    const fs::path cache = user_skin_cache("fenwold default");
    fs::create_directories(cache.parent_path());
    ASSERT_TRUE(test_support::write_file(cache.string(), "stale"));
    ASSERT_EQ(run_entry({"build_skin=fenwold default"}), 0);
    wm_run_frame();
    EXPECT_EQ(skin_rebuilt, 1);
    EXPECT_EQ(application_quit_flag, 1);
    EXPECT_EQ(upper_area_page, nullptr);
    EXPECT_GT(fs::file_size(cache), 5u);
    EXPECT_FALSE(fs::exists(skin / "skin.bin")) << "the skin's own folder is only read";
    EXPECT_EQ(app_setting("CURRENT_SKIN"), "fenwold default");
    EXPECT_EQ(app_setting("fenwold default"), "1") << "the rebuilt skin is noted in app.cfg";

    fs::remove(skin / "style_sets" / "game_screen" / "main.ss");
    application_shutdown();
    release_single_instance_lock();
    skin_holder().loaded = 0;  // a new start
    EXPECT_EXIT(run_entry({"build_skin=fenwold default"}), testing::ExitedWithCode(3),
                "build_skin parameter provided, but the skin files are missing\\.\\.\\.");
}

TEST_F(AppEntryTest, TheLastWorldIsOfferedAtTheNextStartAndAWorldThatReplacedTheFirstIsTheOneFreed) {
    ASSERT_EQ(run_entry({}), 0);
    wm_run_frame();
    ASSERT_NE(gs_game_database, nullptr);
    EXPECT_TRUE(gs_game_database->get_game_name().is_empty());
    // A new game or a load lets the run's first database go and makes its own current.
    delete gs_game_database;
    gs_game_database = new DATABASE("Later.lg");
    local_user().last_world_name.assign("Later.lg");
    application_shutdown();
    EXPECT_EQ(gs_game_database, nullptr);
    release_single_instance_lock();

    local_user() = LOCAL_USER{};  // the next start reads it from "user.dat"
    ASSERT_EQ(run_entry({}), 0);
    wm_run_frame();
    ASSERT_NE(gs_game_database, nullptr);
    EXPECT_STREQ(gs_game_database->get_game_name().c_str(), "Later");
    EXPECT_STREQ(gs_game_database->get_league_folder_name().c_str(), "Later.lg");
}

// Signing in is the user's own, kept in "user.dat": a profile saved signed out starts the next run with
// the program, recent-page and bookmark menus disabled; the start signs nobody in.
TEST_F(AppEntryTest, AProfileSavedSignedOutStartsTheNextRunSignedOut) {
    ASSERT_EQ(run_entry({}), 0);
    wm_run_frame();
    ASSERT_NE(upper_area_page, nullptr);
    EXPECT_EQ(upper_area_page->program_menu->enabled, 1);
    EXPECT_EQ(upper_area_page->bookmark_menu->enabled, 1);
    local_user().view_mode = -1;
    application_shutdown();
    release_single_instance_lock();

    local_user() = LOCAL_USER{};  // the next start reads it from "user.dat"
    ASSERT_EQ(run_entry({}), 0);
    wm_run_frame();
    EXPECT_EQ(local_user().view_mode, -1);
    ASSERT_NE(upper_area_page, nullptr);
    EXPECT_EQ(upper_area_page->program_menu->enabled, 0);
    EXPECT_EQ(upper_area_page->recent_menu->enabled, 0);
    EXPECT_EQ(upper_area_page->bookmark_menu->enabled, 0);
}

TEST_F(AppEntryTest, InTraceModeTheShutdownTraceEndsWithItsLastStep) {
    // A help set that makes nothing stands for the help.
    const HELP_HOOKS saved_hooks = help_hooks();
    help_hooks().start = [] {};
    help_hooks().start_history = [] { return true; };
    ASSERT_EQ(run_entry({"tracemode"}), 0);
    wm_run_frame();
    help_hooks() = saved_hooks;
    // The preference files, the trace streams' among them, go with the user data once the start found it.
    const std::string user_data = alias_path("$MYUSERDATA");
    EXPECT_EQ(alias_path("$USERPREFS"), user_data);
    application_shutdown();
    // The settings folder is the system's again after the run.
    EXPECT_FALSE(is_folder_macro_defined("$USERPREFS"));
    std::string trace = test_support::read_file(user_data + "/debug/fenwold_trace.txt");
    ASSERT_FALSE(trace.empty());
    // The start brings the face pictures up before the help.
    const size_t faces = trace.find("startup: facegen has");
    const size_t help = trace.find("startup: Help engine loaded");
    ASSERT_NE(faces, std::string::npos);
    ASSERT_NE(help, std::string::npos);
    EXPECT_LT(faces, help);
    // The active database comes after the help, then the text file cache, the scratch player and the page
    // history the rest of the run uses.
    const size_t database = trace.find("startup: db object created");
    ASSERT_NE(database, std::string::npos);
    EXPECT_GT(database, help);
    size_t made = database;
    for (const char* object :
         {"text file cache created", "temporary player object created", "browser history object created"}) {
        const size_t found = trace.find(std::string("startup: ") + object, made);
        EXPECT_NE(found, std::string::npos) << object;
        if (found != std::string::npos) made = found;
    }
    // The steps of the objects this run made, in their order.
    size_t at = 0;
    for (const char* step :
         {"Saving local user data", "Clearing templates", "Deleting temp player", "Deleting text file cache",
          "Deleting db object", "Deleting db_new object", "Running fg_opengl_shutdown()", "Delete hints list",
          "Delete game sounds cache", "Delete global_string_buffer", "Calling clear_favorites_list()"}) {
        const size_t found = trace.find(std::string("shutdown: ") + step, at);
        EXPECT_NE(found, std::string::npos) << step;
        if (found != std::string::npos) at = found;
    }
    std::string last = trace.substr(0, trace.find_last_not_of("\r\n") + 1);
    last = last.substr(last.find_last_of('\n') + 1);
    EXPECT_NE(last.find("shutdown: shutdown() completed"), std::string::npos) << last;
    EXPECT_STREQ(get_version_string(), "11.2.28");
    // The first installation made the saved games' folder in the user's data, where the start then found it.
    EXPECT_NE(trace.find("Successfully tried to open " + user_data + "/saved_games, using " + user_data +
                         " as DMPT_USER_DATA now"),
              std::string::npos);

    DEBUG_STREAM stream("test_switch");
    EXPECT_TRUE(set_trace_stream_output(&stream, true));
    EXPECT_EQ(stream.get_flags(), DEBUG_STREAM::WRITE_TO_FILE | DEBUG_STREAM::TRUNCATE_FILE_ON_FIRST_WRITE);
    EXPECT_TRUE(set_trace_stream_output(&stream, false));
    EXPECT_EQ(stream.get_flags(), 0);
    EXPECT_FALSE(set_trace_stream_output(nullptr, true));
}

}  // namespace
