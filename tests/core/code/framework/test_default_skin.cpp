// Tests of the default skin: it is what its script writes, it loads and passes the completeness check, and
// no name that the widgets and the screen frame look up is missing from it; its upper bar draws a page's main
// title and sub-title on two lines, and its bar buttons show their marks greyed when disabled.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "framework/rating_styles.h"
#include "framework/local_user.h"
#include "framework/screen_frame.h"
#include "framework/wexo_style_sets.h"
#include "database/database.h"
#include "framework/window_ui_services.h"
#include "model/world/world.h"
#include "harness.h"
#include "test_support.h"
#include "wm_button.h"
#include "wm_date_selector.h"
#include "wm_debug_dialog.h"
#include "wm_dialog.h"
#include "wm_grid.h"
#include "wm_image_set.h"
#include "wm_menu.h"
#include "wm_progress_bar.h"
#include "wm_script.h"
#include "wm_scrollbar.h"
#include "wm_skin.h"
#include "wm_skin_access.h"
#include "wm_system.h"
#include "wm_text_edit.h"
#include "zirk/font.h"
#include "zirk/image.h"

namespace {

namespace fs = std::filesystem;

const char* const SKIN = "fenwold default";

fs::path committed_skin() { return fs::path(test_support::source_folder()) / "data" / "skins" / SKIN; }

// Copies the committed skin (without a cache file) into the scratch data folder.
void install_skin(const test_support::CUSTOM_DATA_ALIASES& aliases) {
    const fs::path target = fs::path(aliases.temp.path()) / "skins" / SKIN;
    fs::create_directories(target);
    fs::copy(committed_skin(), target, fs::copy_options::recursive);
    fs::remove(target / "skin.bin");
    test_support::copy_program_fonts((target / "fonts").string());
}

TEST(DefaultSkin, TheCommittedFilesAreWhatTheScriptWrites) {
    test_support::TEMP_FOLDER scratch;
    const std::string script = test_support::source_folder() + "/scripts/make_default_skin.py";
    ASSERT_EQ(std::system(("python3 '" + script + "' '" + scratch.path() + "' > /dev/null").c_str()), 0);
    const fs::path written = fs::path(scratch.path()) / "skins" / SKIN;
    int32_t files = 0;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(written)) {
        if (!entry.is_regular_file()) continue;
        const fs::path relative = fs::relative(entry.path(), written);
        EXPECT_EQ(test_support::read_file(entry.path().string()),
                  test_support::read_file((committed_skin() / relative).string()))
            << relative;
        ++files;
    }
    EXPECT_GT(files, 360);
}

TEST(DefaultSkin, ItLoadsAndNoNameTheWidgetsLookUpIsMissing) {
    test_support::PLATFORM_HARNESS harness;
    ASSERT_TRUE(harness.open_window(1024, 768));
    test_support::CUSTOM_DATA_ALIASES aliases;
    install_skin(aliases);
    wm_system_build();
    ASSERT_TRUE(is_skin_folder_complete(SKIN));
    ASSERT_TRUE(load_skin(SKIN, true));
    EXPECT_TRUE(fs::exists(fs::path(aliases.temp.path()) / "skins" / SKIN / "skin.bin"));
    ASSERT_TRUE(load_skin(SKIN, false));
    clear_skin_misses();

    WM_SCREEN_AREA& area = *wm_area(WM_AREA_MAIN);
    wm_tooltip_style().copy_from(get_style_set("HINT"));
    area.add_child(new WM_SCRIPT(get_style_set("DIALOG_LABEL"), 10, 10, 200, 30, "label"));
    auto* button = new WM_BUTTON(get_style_set("DIALOG_BUTTON"), 0, nullptr, 10, 40, 120, 70, "button", "tip", 0,
                                 WM_BUTTON_CLICK);
    area.add_child(button);
    area.add_child(new WM_CHECK_BOX(get_style_set("DIALOG_CHECK_BOX"), 0, nullptr, 10, 80, "check", 0));
    PARAMETER value(100, 50, 0);
    area.add_child(new WM_SCROLLBAR(nullptr, get_style_set("DIALOG_LIST_SCROLLBAR"), 300, 10, 314, 200, &value, 0));
    auto* grid = new WM_GRID(get_style_set("DIALOG_LIST_GRID"), 400, 10, 600, 200, 2, nullptr, 8,
                             get_style_set("DIALOG_LIST_SCROLLBAR"));
    grid->set_cell(0, 0, new WM_SCRIPT(get_style_set("GRID_ENTRY"), 0, 0, 9, 9, "cell"));
    grid->set_cell(1, 0, new WM_SCRIPT(get_rating_grid_style(50), 0, 0, 9, 9, "50"));
    area.add_child(grid);
    auto* menu = new WM_MENU(10, 300, 150, 320, get_style_set("DIALOG_BUTTON_NORMAL_MENU"), "menu", WM_PLACE_BELOW,
                             get_style_set("DIALOG_MENU_POPUP"), &get_style_set("DIALOG_MENU_ITEM"),
                             &get_style_set("DIALOG_MENU_ITEM_ALTERNATE"), &get_style_set("DIALOG_MENU_SEPARATOR"),
                             &get_style_set("DIALOG_MENU_SCROLL_UP"), &get_style_set("DIALOG_MENU_SCROLL_DOWN"),
                             nullptr);
    menu->add_item("one", 1, nullptr, 0, false);
    menu->add_item("two", 2, nullptr, 0, true);
    area.add_child(menu);
    // A menu's separator is an etched line across the menu's own ground, not a filled row that reads as an
    // empty highlighted item.
    for (const char* separator : {"DIALOG_MENU_SEPARATOR", "FLOATING_MENU_SEPARATOR", "MENU_BAR_MENU_SEPARATOR",
                                  "PANEL_MENU_SEPARATOR", "USER_STATUS_MENU_SEPARATOR"}) {
        const WM_STYLE_SET& style = get_style_set(separator);
        EXPECT_EQ(style.bg_colour >> 24, 0u) << separator;
        const WM_IMAGE_SET* line = style.get_skin_image(0);
        ASSERT_NE(line, nullptr) << separator;
        ASSERT_NE(line->mid_mid, nullptr) << separator;
        const IMAGE& picture = *line->mid_mid;
        EXPECT_EQ(picture.row(0)[0] >> 24, 0u) << separator;
        EXPECT_EQ(picture.row(picture.get_height() / 2)[0] >> 24, 0xFFu) << separator;
    }
    area.add_child(new WM_TEXT_EDIT(get_style_set("DIALOG_TEXT_EDIT"), 0, nullptr, 10, 400, 200, 20, "text", 0));
    area.add_child(new WM_PROGRESS_BAR(get_style_set("DIALOG_PROGRESS_BAR"), 10, 450, 300, 24, 10));
    CALENDAR_DATE date;
    area.add_child(new DATE_SELECTOR(0, nullptr, 299, 24, date, 1990, 2030, "DIALOG", 0), false);
    auto* window = new WM_DIALOG(&get_style_set("DIALOG_BACKGROUND"), -1, -1, 300, 200, "Window",
                                 &get_style_set("DIALOG_TITLE"), &get_style_set("DIALOG_LABEL"), nullptr);
    area.add_top_level_object(window);
    area.add_top_level_object(new WM_DEBUG_TOOLS_DIALOG());
    for (const char* name : {"MESSAGE_BOX_WIDTH", "PROGRESS_BAR_DIALOG_HEIGHT", "UPPER_AREA_HEIGHT",
                             "DIALOG_DEFAULT_CONTROL_HEIGHT", "PANEL_FRAME_MAIN_TAB_X_GAP"}) {
        EXPECT_GT(get_skin_constant(name), 0) << name;
    }
    EXPECT_NE(*get_skin_colour("TEAM_COLOR_GOLD_1"), 0u);
    EXPECT_NE(*get_skin_colour("DEFAULT_TITLE_BACKGROUND_COLOUR"), 0u);
    for (const char* picture : {"MENU_ARROW_RIGHT_BLACK", "MENU_ARROW_UP", "MENU_ARROW_DOWN", "GLOBAL_FIND"}) {
        EXPECT_TRUE(get_skin_image(picture).has_pixels()) << picture;
    }
    // Rating cells by level, and graded on the world's scale (6: 1 to 100).
    EXPECT_STREQ(get_rating_level_style_set(1).get_name(), "GRID_ENTRY_VERY_LOW_VALUE");
    EXPECT_STREQ(get_rating_level_style_set(5).get_name(), "GRID_ENTRY_VERY_HIGH_VALUE");
    EXPECT_STREQ(get_rating_level_style_set(9).get_name(), "GRID_ENTRY");
    const uint8_t saved_scale = rating_scales[RATING_SCALE_ACTUAL];
    rating_scales[RATING_SCALE_ACTUAL] = 6;
    EXPECT_STREQ(get_actual_rating_style_set(95).get_name(), "GRID_ENTRY_VERY_HIGH_VALUE");
    rating_scales[RATING_SCALE_ACTUAL] = saved_scale;
    // The screen frame of a signed-in user over an empty database, with the global style sets.
    DATABASE database(nullptr);
    gs_game_database = &database;
    local_user() = LOCAL_USER{};
    load_wexo_style_sets();
    create_starting_pages();
    for (int32_t i = 0; i < 3; ++i) {
        harness.pump();
        wm_run_frame();
    }
    for (int32_t i = 0; i < get_skin_miss_count(); ++i) ADD_FAILURE() << get_skin_miss(i);
    // The skin's background picture lies under the pages, scaled to the screen.
    const IMAGE& background = wm_system().background_images[0];
    ASSERT_TRUE(background.has_pixels());
    EXPECT_EQ(background.get_width(), 1024);
    EXPECT_EQ(background.row(700)[1000], 0xFF1F4A2Cu);
    wm_system_destroy();
    gs_game_database = nullptr;
    local_user() = LOCAL_USER{};
    skin_holder().skin->reset();
}

// The rows (from the top) in which two pictures of the screen's upper lines differ.
std::vector<int32_t> changed_rows(const std::vector<uint32_t>& before, const std::vector<uint32_t>& after,
                                  int32_t width) {
    std::vector<int32_t> rows;
    for (size_t y = 0; y * static_cast<size_t>(width) < before.size(); ++y) {
        for (int32_t x = 0; x < width; ++x) {
            if (before[y * width + x] != after[y * width + x]) {
                rows.push_back(static_cast<int32_t>(y));
                break;
            }
        }
    }
    return rows;
}

// Contrast of two colours as the eye weighs their light (1 for the same colour, 21 for black on white).
double contrast(uint32_t a, uint32_t b) {
    const auto light = [](uint32_t colour) {
        double sum = 0.0;
        const double weights[3] = {0.2126, 0.7152, 0.0722};
        for (int32_t channel = 0; channel < 3; ++channel) {
            const double v = ((colour >> (16 - 8 * channel)) & 0xFFu) / 255.0;
            sum += weights[channel] * (v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4));
        }
        return sum;
    };
    const double x = light(a), y = light(b);
    return (std::max(x, y) + 0.05) / (std::min(x, y) + 0.05);
}

// The colour pairs a world takes from the skin read: a league made without colours writes its name in red on
// blue on every page header, the two All-Star clubs write black on red and white on blue.
TEST(DefaultSkin, TheColourPairsOfLeaguesAndAllStarClubsRead) {
    test_support::PLATFORM_HARNESS harness;
    ASSERT_TRUE(harness.open_window(1024, 768));
    test_support::CUSTOM_DATA_ALIASES aliases;
    install_skin(aliases);
    wm_system_build();
    ASSERT_TRUE(load_skin(SKIN, false));
    const struct {
        const char* ground;
        const char* text;
    } pairs[] = {{"TEAM_COLOR_BLUE_1", "TEAM_COLOR_RED_1"}, {"TEAM_COLOR_RED_1", "TEAM_COLOR_BLACK"},
                 {"TEAM_COLOR_BLUE_1", "TEAM_COLOR_WHITE"}};
    for (const auto& pair : pairs) {
        const uint32_t* ground = get_skin_colour(pair.ground);
        const uint32_t* text = get_skin_colour(pair.text);
        ASSERT_TRUE(ground != nullptr && text != nullptr) << pair.ground << " " << pair.text;
        EXPECT_GE(contrast(*ground, *text), 3.0) << pair.text << " on " << pair.ground;
    }
    wm_system_destroy();
    skin_holder().skin->reset();
}

// A page with a main title and a sub-title: the upper bar draws the main title on the upper line of the
// title strip (between the calendar row and the menu row) and the sub-title on the line below, not one
// over the other.
TEST(DefaultSkin, TheUpperBarDrawsTheSubTitleOnTheLineBelowTheMainTitle) {
    test_support::PLATFORM_HARNESS harness;
    ASSERT_TRUE(harness.open_window(1024, 768));
    const bool fonts_started = is_font_system_started();
    start_font_system();
    test_support::CUSTOM_DATA_ALIASES aliases;
    install_skin(aliases);
    wm_system_build();
    ASSERT_TRUE(load_skin(SKIN, true));
    DATABASE database(nullptr);
    gs_game_database = &database;
    local_user() = LOCAL_USER{};
    local_user().view_mode = 0;
    load_wexo_style_sets();
    create_starting_pages();
    for (int32_t i = 0; i < 3; ++i) {
        harness.pump();
        wm_run_frame();
    }
    ASSERT_NE(upper_area_page, nullptr);
    UPPER_AREA_PAGE& bar = *upper_area_page;
    ASSERT_NE(bar.main_title_label, nullptr);
    // White texts on a dark title colour, as a team page sets them.
    ASSERT_TRUE(bar.set_title("VIZ - Home Page", "Home Page", 0xFFFFFFu, 0x1C3561u));
    const int32_t bar_height = get_skin_constant("UPPER_AREA_HEIGHT");
    IMAGE& screen = wm_target();
    // The bar's rows as the two title labels draw them with the given texts, on a cleared bar (the
    // pages over the bar before a game is loaded would hide it in a whole frame).
    auto drawn = [&](const char* main_text, const char* sub_text) {
        bar.main_title_label->set_text(main_text);
        bar.sub_title_label->set_text(sub_text);
        screen.reset_clip_rect();
        screen.fill_rect(0, 0, screen.get_width() - 1, bar_height - 1, 0xFF1C3561u, false);
        bar.main_title_label->draw();
        bar.sub_title_label->draw();
        std::vector<uint32_t> pixels;
        for (int32_t y = 0; y < bar_height; ++y) {
            const uint32_t* row = screen.row(y);
            pixels.insert(pixels.end(), row, row + screen.get_width());
        }
        return pixels;
    };
    const std::vector<uint32_t> empty = drawn("", "");
    const std::vector<int32_t> main_rows =
        changed_rows(empty, drawn("VIZ - Home Page", ""), screen.get_width());
    const std::vector<int32_t> sub_rows =
        changed_rows(empty, drawn("", "Home Page"), screen.get_width());
    ASSERT_FALSE(main_rows.empty());
    ASSERT_FALSE(sub_rows.empty());
    EXPECT_LT(main_rows.back(), sub_rows.front()) << "main " << main_rows.front() << "-" << main_rows.back()
                                                  << ", sub " << sub_rows.front() << "-" << sub_rows.back();
    // Both lie in the title strip: below the calendar row (y 0 to 40), above the menu row's buttons.
    const int32_t menu_row = get_skin_constant("UPPER_AREA_MENU_BAR_HEIGHT") -
                             get_skin_constant("UPPER_AREA_MENU_BAR_BUTTON_HEIGHT") - 8;
    EXPECT_GT(main_rows.front(), 40);
    EXPECT_LT(sub_rows.back(), menu_row);
    wm_system_destroy();
    gs_game_database = nullptr;
    local_user() = LOCAL_USER{};
    skin_holder().skin->reset();
    if (!fonts_started) stop_font_system();
}

// Every bar button shows its mark when it is disabled, greyed: drawn over the bar's colour it differs from the
// bare bar and from the same button enabled (a mark blended over the button's clear ground kept the clear
// alpha, and a disabled button was drawn blank).
TEST(DefaultSkin, EveryBarButtonShowsItsMarkGreyedWhenDisabled) {
    test_support::PLATFORM_HARNESS harness;
    ASSERT_TRUE(harness.open_window(1024, 768));
    test_support::CUSTOM_DATA_ALIASES aliases;
    install_skin(aliases);
    wm_system_build();
    ASSERT_TRUE(load_skin(SKIN, true));
    IMAGE& screen = wm_target();
    const auto drawn = [&](WM_BUTTON* button) {
        screen.reset_clip_rect();
        screen.fill_rect(0, 0, 31, 31, 0xFF1C3561u, false);
        if (button != nullptr) button->draw();
        std::vector<uint32_t> pixels;
        for (int32_t y = 0; y < 32; ++y) pixels.insert(pixels.end(), screen.row(y), screen.row(y) + 32);
        return pixels;
    };
    const std::vector<uint32_t> bare = drawn(nullptr);
    const std::string prefix = "bar_", suffix = "_disabled_colay.png";
    int32_t styles = 0;
    for (const fs::directory_entry& entry : fs::directory_iterator(committed_skin() / "images")) {
        const std::string file = entry.path().filename().string();
        if (file.rfind(prefix, 0) != 0 || file.size() <= prefix.size() + suffix.size() ||
            file.compare(file.size() - suffix.size(), suffix.size(), suffix) != 0)
            continue;
        std::string name = file.substr(prefix.size(), file.size() - prefix.size() - suffix.size());
        for (char& c : name) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        SCOPED_TRACE(name);
        WM_BUTTON button(get_style_set(name.c_str()), 0, nullptr, 0, 0, 31, 31, "", nullptr, 0, WM_BUTTON_CLICK);
        ASSERT_TRUE(button.is_skinned());
        const std::vector<uint32_t> enabled = drawn(&button);
        button.set_enabled(false);
        const std::vector<uint32_t> disabled = drawn(&button);
        EXPECT_NE(disabled, bare) << "the disabled button shows no mark";
        EXPECT_NE(disabled, enabled) << "the disabled mark is not greyed";
        ++styles;
    }
    EXPECT_GE(styles, 20);
    wm_system_destroy();
    skin_holder().skin->reset();
}

// Until the skin has the fonts a composed logo is drawn in, the window's
// services answer them with engine fonts; other names without a skin font
// have none.
TEST(DefaultSkin, TheLogoFontsAnswerWithEngineFontsUntilTheSkinHasThem) {
    const bool started = is_font_system_started();
    start_font_system();
    WINDOW_UI_SERVICES& services = window_ui_services();
    const int32_t vera = services.skin_font("vera");
    ASSERT_GE(vera, 0);
    EXPECT_STREQ(get_builtin_font(vera)->file, "DejaVuSans.ttf");
    for (const char* name : {"amaze", "ball", "gothic", "college", "bold"}) {
        const int32_t font = services.skin_font(name);
        EXPECT_TRUE(font == -1 || is_font_loaded(font)) << name;
    }
    EXPECT_EQ(services.skin_font("no such font"), -1);
    EXPECT_EQ(services.skin_font(nullptr), -1);
    if (!started) stop_font_system();
}

}  // namespace
