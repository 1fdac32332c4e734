// Tests of the screen frame: what the upper and lower bars build without a game, for a signed-in user and
// on the fixture world (menus, team caption, bookmarks, calendar texts and day cells, mail count), the
// layout of the screen areas, enabling both bars, the page history and the page link files.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "browser/browser_frame_pictures.h"
#include "browser/html_layout.h"
#include "database/database.h"
#include "framework/wexo_style_sets.h"
#include "default_skin.h"
#include "framework/app_framework.h"
#include "framework/dialog_base.h"
#include "framework/global_commands.h"
#include "framework/local_user.h"
#include "framework/page_base.h"
#include "framework/page_history.h"
#include "framework/page_links.h"
#include "framework/placeholder_page.h"
#include "framework/screen_frame.h"
#include "framework/text_box.h"
#include "model/league/league.h"
#include "model/league/league_records.h"
#include "model/news/mail_message.h"
#include "model/news/message_recipient.h"
#include "model/world/scheduled_game.h"
#include "pages/world_page_services.h"
#include "recording_ui.h"
#include "reports/templates_engine.h"
#include "small_world.h"
#include "stand_in_pages.h"
#include "test_support.h"
#include "ui_test_fixture.h"
#include "wm_button.h"
#include "wm_dialog.h"
#include "wm_menu.h"
#include "wm_script.h"
#include "wm_skin.h"
#include "wm_skin_access.h"
#include "wm_style_set.h"
#include "wm_text_edit.h"
#include "zirk/colour.h"
#include "zirk/folder.h"
#include "zirk/image.h"
#include "zirk/input_keys.h"
#include "zirk/input_state.h"

namespace {

using ui_test::UI_TEST;

// The menu's rows: item captions, "-" for a separator row.
std::vector<std::string> rows_of(WM_MENU* menu) {
    std::vector<std::string> rows;
    WM_FLOATING_MENU* popup = menu != nullptr ? menu->get_popup() : nullptr;
    for (int32_t row = 0; popup != nullptr && row < popup->get_row_count(); ++row) {
        WM_BUTTON* item = popup->get_item(row);
        rows.emplace_back(item != nullptr ? item->get_text() : "-");
    }
    return rows;
}

// The texts of a cell's labels and buttons, in their order.
std::vector<std::string> texts_in(const WM_SCREEN_OBJECT& parent) {
    std::vector<std::string> texts;
    for (const WM_SCREEN_OBJECT* child : parent.get_children()) {
        if (const auto* label = dynamic_cast<const WM_SCRIPT*>(child)) {
            if (label->get_text()[0] != '\0') texts.emplace_back(label->get_text());
        } else if (const auto* button = dynamic_cast<const WM_BUTTON*>(child)) {
            if (button->get_text()[0] != '\0') texts.emplace_back(button->get_text());
        }
    }
    return texts;
}

class ScreenFrameTest : public UI_TEST {
protected:
    void SetUp() override {
        UI_TEST::SetUp();
        saved_database_ = gs_game_database;
        gs_game_database = nullptr;
        local_user() = LOCAL_USER{};
        application_settings() = APPLICATION_SETTINGS{};
        page_links() = PAGE_LINK_LISTS{};
        page_requests() = PAGE_REQUESTS{};
        history_clear();
        reset_recorded_history_title();
    }
    void TearDown() override {
        wm_close_all_dialogs();
        UI_TEST::TearDown();
        gs_game_database = saved_database_;
        local_user() = LOCAL_USER{};
        application_settings() = APPLICATION_SETTINGS{};
        page_links() = PAGE_LINK_LISTS{};
        history_clear();
    }
    // Builds the frame over the database (or none) and switches to it.
    void start(DATABASE* database, bool signed_in) {
        gs_game_database = database;
        local_user().view_mode = signed_in ? 0 : -1;
        create_starting_pages();
        frame(2);
        ASSERT_NE(upper_area_page, nullptr);
        ASSERT_NE(lower_area_page, nullptr);
    }
    void rebuild() {
        upper_area_page->create(&wm_system());
        lower_area_page->create(&wm_system());
    }
    test_support::CUSTOM_DATA_ALIASES aliases_;
    DATABASE* saved_database_ = nullptr;
};

TEST_F(ScreenFrameTest, WithoutADatabaseNeitherBarBuildsAWidget) {
    start(nullptr, true);
    EXPECT_EQ(upper_area_page->widgets, 0);
    EXPECT_EQ(upper_area_page->program_menu, nullptr);
    EXPECT_EQ(lower_area_page->widgets, 0);
    EXPECT_EQ(upper_area_page->title_text, "Fenwold Baseball 11");  // kept for the next build
}

TEST_F(ScreenFrameTest, NotSignedInTheProgramRecentAndBookmarkMenusAreDisabledAndEmpty) {
    DATABASE database(nullptr);
    start(&database, false);
    for (WM_MENU* menu : {upper_area_page->program_menu, upper_area_page->recent_menu, upper_area_page->bookmark_menu,
                          lower_area_page->bookmark_menu}) {
        ASSERT_NE(menu, nullptr);
        EXPECT_EQ(menu->enabled, 0);
        EXPECT_TRUE(rows_of(menu).empty());
    }
    // Without a game the manager, league and team menus keep their captions, disabled.
    EXPECT_STREQ(upper_area_page->manager_menu->get_text(), "Manager");
    EXPECT_STREQ(upper_area_page->league_menu->get_text(), "League");
    EXPECT_STREQ(upper_area_page->team_menu->get_text(), "Select Team");
    for (WM_MENU* menu : {upper_area_page->manager_menu, upper_area_page->league_menu, upper_area_page->team_menu,
                          upper_area_page->team_selector, upper_area_page->league_selector})
        EXPECT_EQ(menu->enabled, 0);
    EXPECT_EQ(upper_area_page->schedule_button->enabled, 0);
    EXPECT_EQ(upper_area_page->play_menu->enabled, 0);
    // Without a game every quick button of the lower bar is off.
    for (WM_BUTTON* button : lower_area_page->group_buttons) EXPECT_EQ(button->enabled, 0);
    gs_game_database = nullptr;
}

TEST_F(ScreenFrameTest, TheProgramMenuListsItsItemsInOrder) {
    const std::vector<std::string> always = {"Create New Game", "Load Saved Game...", "Load Quickstart Game...", "-",
                                             "Save Game", "Backup Game...", "Restore Game from Backup...", "-",
                                             "Add-Ons Central...", "Fenwold Baseball Preferences...", "Fenwold Baseball Main Screen",
                                             "Fenwold Baseball Credits"};
    struct CASE {
        uint8_t performance_tests;
        uint8_t rebuild_skin;
        std::vector<std::string> tail;
    };
    const CASE cases[] = {
        {0, 0, {"-", "Quit"}},
        {1, 0, {"Run Performance Tests", "-", "Quit"}},
        {0, 1, {"-", "Quit", "*Reload Skin"}},
        {2, 2, {"-", "Quit"}},  // only 1 switches them on
    };
    DATABASE database(nullptr);
    start(&database, true);
    for (const CASE& c : cases) {
        application_settings().enable_performance_tests = c.performance_tests;
        application_settings().show_rebuild_skin = c.rebuild_skin;
        rebuild();
        std::vector<std::string> expected = always;
        expected.insert(expected.end(), c.tail.begin(), c.tail.end());
        EXPECT_EQ(rows_of(upper_area_page->program_menu), expected);
        EXPECT_EQ(upper_area_page->program_menu->enabled, 1);
    }
    // The pages of a web site the program does not have are not offered.
    const std::vector<std::string> help = {"HELP (F1)", "-", "Help Index", "Manual"};
    EXPECT_EQ(rows_of(upper_area_page->help_menu), help);
    gs_game_database = nullptr;
}

TEST_F(ScreenFrameTest, TheTitleShowsItsTextsColoursAndPictures) {
    DATABASE database(nullptr);
    start(&database, true);
    UPPER_AREA_PAGE& bar = *upper_area_page;
    IMAGE large, small;
    large.set_size(60, 60);
    small.set_size(20, 20);
    struct CASE {
        const char* sub;
        uint32_t background;
        const IMAGE* left;
        const IMAGE* right;
        uint32_t shown_background;
        uint8_t left_visible, right_visible;
    };
    const CASE cases[] = {
        {nullptr, 0, nullptr, nullptr, 0xFFFFFFFFu, 0, 0},         // no colour: opaque white, no pictures
        {"Roster", 0x00336699u, &large, &large, 0xFF336699u, 1, 0},  // alpha 0 drawn opaque; one picture twice
        {"Roster", 0xFF102030u, &large, &small, 0xFF102030u, 1, 1},
    };
    for (const CASE& c : cases) {
        ASSERT_TRUE(bar.set_title("Team", c.sub, 0, c.background, nullptr, c.left, c.right));
        EXPECT_EQ(bar.centre_label->background_colour, c.shown_background);
        EXPECT_EQ(bar.left_picture_widget->visible, c.left_visible);
        EXPECT_EQ(bar.right_picture_widget->visible, c.right_visible);
        // A sub-title moves the title onto the two title labels.
        EXPECT_STREQ(bar.centre_label->get_text(), c.sub == nullptr ? "Team" : "");
        EXPECT_STREQ(bar.main_title_label->get_text(), c.sub == nullptr ? "" : "Team");
        EXPECT_STREQ(bar.sub_title_label->get_text(), c.sub == nullptr ? "" : c.sub);
    }
    EXPECT_FALSE(bar.set_title(nullptr, "x", 0, 0));
    EXPECT_EQ(bar.title_text, "Team");  // a failed call changes nothing
    gs_game_database = nullptr;
}

TEST_F(ScreenFrameTest, TheAreasAreLaidOutFromTheSkinConstants) {
    const std::pair<const char*, int32_t> constants[] = {{"UPPER_AREA_HEIGHT", 112},
                                                         {"LOWER_AREA_HEIGHT", 36},
                                                         {"MIDDLE_AREA_BORDER_LEFT_GAP", 6},
                                                         {"MIDDLE_AREA_BORDER_RIGHT_GAP", 8},
                                                         {"MIDDLE_AREA_BORDER_TOP_GAP", 4},
                                                         {"MIDDLE_AREA_BORDER_BOTTOM_GAP", 2}};
    skin_holder().skin->reset();
    for (const auto& [name, value] : constants) {
        WM_PTM_CONSTANT_INFO* constant = skin_holder().skin->add_constant();
        constant->name.set(name);
        constant->value.set_from_int(PARAMETER::CURRENT, value);
    }
    skin_holder().skin->sort_lists();
    struct CASE {
        int16_t icon_bar;
        int32_t main_height;
        uint8_t lower_visible;
    };
    for (const CASE& c : {CASE{0, 768 - 112 - 4 - 2 - 36, 1}, CASE{2, 768 - 112 - 4 - 2, 0}}) {
        local_user().icon_bar = c.icon_bar;
        apply_screen_area_layout();
        const WM_SCREEN_AREA& upper = *wm_area(WM_AREA_UPPER);
        const WM_SCREEN_AREA& lower = *wm_area(WM_AREA_LOWER);
        const WM_SCREEN_AREA& main = *wm_area(WM_AREA_MAIN);
        EXPECT_EQ(upper.y, 0);
        EXPECT_EQ(upper.height, 112);
        EXPECT_EQ(lower.y, 768 - 36);
        EXPECT_EQ(lower.visible, c.lower_visible);
        EXPECT_EQ(main.x, 6);
        EXPECT_EQ(main.y, 116);
        EXPECT_EQ(main.width, 1024 - 14);
        EXPECT_EQ(main.height, c.main_height) << c.icon_bar;
    }
    skin_holder().skin->reset();
}

TEST_F(ScreenFrameTest, CalendarTextsAndDayCells) {
    struct GB {
        double behind;
        const char* text;
    };
    for (const GB& c : {GB{0.0, "-"}, GB{3.0, "3"}, GB{0.5, "\xBD"}, GB{2.5, "2\xBD"}, GB{12.0, "12"}})
        EXPECT_EQ(games_behind_text(c.behind), c.text) << c.behind;

    struct PLAYED {
        bool home;
        int32_t own, other, innings;
        const char* text;
    };
    for (const PLAYED& c : {PLAYED{true, 3, 2, 9, "Win vs Town, 3-2"}, PLAYED{false, 2, 3, 11, "Loss at Town, 2-3 (11)"},
                            PLAYED{true, 4, 4, 9, "Loss vs Town, 4-4"}, PLAYED{false, 5, 1, 10, "Win at Town, 5-1 (10)"}})
        EXPECT_EQ(played_game_text(c.home, c.own, c.other, "Town", c.innings), c.text);

    struct CELLS {
        int32_t width_left, count, width;
    };
    for (const CELLS& c : {CELLS{500, 3, 167}, CELLS{159, 0, 0}, CELLS{320, 2, 160}, CELLS{-20, 0, 0}}) {
        int32_t width = -1;
        EXPECT_EQ(day_cell_count(c.width_left, width), c.count) << c.width_left;
        EXPECT_EQ(width, c.width) << c.width_left;
    }
}

// The fixture world of the persistence tests, loaded, with its manager signed in.
class BarsOnAWorldTest : public ScreenFrameTest {
protected:
    void SetUp() override {
        ScreenFrameTest::SetUp();
        ASSERT_TRUE(saved_.set_absolute_path(aliases_.temp.path().c_str()));
        define_folder_macro("$SAVEDGAMES", saved_);
        database_ = std::make_unique<DATABASE>("bars");
        ASSERT_NO_FATAL_FAILURE(small_world::build_world(*database_, 0));
        manager_ = database_->human_managers.get_as<HUMAN_MANAGER>(0);
        ASSERT_NE(manager_, nullptr);
        database_->current_human_manager = manager_;
        manager_->league_id = 1;
        local_user().active_league_id = 1;
    }
    void TearDown() override {
        ScreenFrameTest::TearDown();
        gs_game_database = nullptr;
    }
    // The manager takes over team 1.
    TEAM* give_team() {
        TEAM* team = database_->get_team(1);
        manager_->team_id = team->team_id;
        team->human_id = manager_->id;
        local_user().active_team_id = team->team_id;
        return team;
    }
    SCHEDULED_GAME* add_game(const CALENDAR_DATE& date, int32_t home, int32_t away) {
        auto* game = new SCHEDULED_GAME;
        game->league_id = 1;
        game->home_team = home;
        game->away_team = away;
        game->day = static_cast<uint8_t>(date.day);
        game->month = static_cast<uint8_t>(date.month);
        game->year = static_cast<uint16_t>(date.year);
        database_->world->scheduled_games.add(game);
        game->game_id = database_->world->scheduled_games.get_count();
        return game;
    }
    FOLDER saved_;
    std::unique_ptr<DATABASE> database_;
    HUMAN_MANAGER* manager_ = nullptr;
};

TEST_F(BarsOnAWorldTest, TheManagerMenuFollowsTheManagersTeam) {
    start(database_.get(), true);
    std::vector<std::string> rows = rows_of(upper_area_page->manager_menu);
    const std::vector<std::string> jobless = {"Manager Home", "Manager Options", "News & Mail", "Notes & Reminders",
                                              "-", "Available Jobs", "Your History", "-", "Player Search",
                                              "Player Shortlist", "Player Comparison", "Staff Search & Shortlist",
                                              "Explore World"};
    EXPECT_EQ(rows, jobless);
    EXPECT_EQ(upper_area_page->manager_menu->enabled, 1);

    const TEAM* team = give_team();
    rebuild();
    rows = rows_of(upper_area_page->manager_menu);
    const std::string home = std::string(database_->get_team_name(team->team_id, true).c_str()) + " Home";
    const std::vector<std::string> hired = {"Manager Home", "Manager Options", "News & Mail", "Notes & Reminders",
                                            "-", home, "Available Jobs", "Resign from Team...", "Your History", "-",
                                            "Player Search", "Player Shortlist", "Player Comparison",
                                            "Staff Search & Shortlist", "Explore World"};
    EXPECT_EQ(rows, hired);
    // The league selector lists both leagues, a separator where the level changes.
    EXPECT_EQ(rows_of(upper_area_page->league_selector).size(), 3u);
    // The team selector lists the active league's teams by name.
    const std::vector<std::string> teams = {"Town 1-0 Owls", "Town 2-0 Owls"};
    EXPECT_EQ(rows_of(upper_area_page->team_selector), teams);
}

TEST_F(BarsOnAWorldTest, ALongTeamNameBecomesTheShortNameOnTheTeamMenu) {
    TEAM* team = give_team();
    struct CASE {
        const char* name;
        const char* nickname;
        const char* caption;
    };
    // Seven pixels a character against the menu's width less 56: 40 characters never fit a menu under 336.
    const CASE cases[] = {{"Town 1-0", "Owls", "Town 1-0 Owls"},
                          {"Northfield Upon Severn", "Night Herons 12345", "Northfield Upon Severn"}};
    start(database_.get(), true);
    for (const CASE& c : cases) {
        team->name = c.name;
        team->nickname = c.nickname;
        rebuild();
        EXPECT_LT(upper_area_page->team_menu->width, 336);
        EXPECT_STREQ(upper_area_page->team_menu->get_text(), c.caption);
    }
}

TEST_F(BarsOnAWorldTest, OnlyTheFirstNineBookmarksGetTheirKeys) {
    start(database_.get(), true);
    for (int32_t i = 0; i < 10; ++i) {
        PAGE_LINK link;
        link.page_id = 13;
        link.write_int(i);
        link.title = "Mark " + std::to_string(i);
        add_bookmark_page_link(link);
    }
    ASSERT_TRUE(upper_area_page->refresh_bookmark_menu());
    const std::vector<std::string> rows = rows_of(upper_area_page->bookmark_menu);
    ASSERT_EQ(rows.size(), 5u + 2u + 10u);  // five items, two separators, the bookmarks
    EXPECT_EQ(rows[6], "-");
    EXPECT_EQ(rows[7], "Mark 0 (F2)");
    EXPECT_EQ(rows[15], "Mark 8 (F10)");
    EXPECT_EQ(rows[16], "Mark 9");
    // The lower bar lists them without keys, the starting page once, its items nearest the button last.
    lower_area_page->create(&wm_system());
    const std::vector<std::string> lower = rows_of(lower_area_page->bookmark_menu);
    ASSERT_GE(lower.size(), 10u);
    EXPECT_EQ(lower.front(), "Mark 0");
    EXPECT_EQ(lower.back(), "Bookmark Current Screen...");
}

TEST_F(BarsOnAWorldTest, DayCellsShowResultsComingGamesAndTheirMenus) {
    give_team();
    const CALENDAR_DATE today = database_->world->current_date;
    CALENDAR_DATE yesterday = today;
    yesterday.subtract_days(1);
    SCHEDULED_GAME* won = add_game(yesterday, 1, 2);
    won->played = 1;
    won->runs1 = 3;  // side 1 is the home team
    won->runs0 = 2;
    SCHEDULED_GAME* lost = add_game(yesterday, 2, 1);
    lost->played = 1;
    lost->runs0 = 2;
    lost->runs1 = 3;
    lost->innings = 11;
    add_game(today, 1, 2);
    start(database_.get(), true);
    ASSERT_EQ(upper_area_page->day_cells.size(), 3u);  // 1024 wide: three cells of 160

    const std::vector<std::string> first = texts_in(*upper_area_page->day_cells[0]);
    ASSERT_EQ(first.size(), 3u);
    EXPECT_EQ(first[1], "Win vs Town 2-0, 3-2");
    EXPECT_EQ(first[2], "Loss at Town 2-0, 2-3 (11)");
    const std::vector<std::string> second = texts_in(*upper_area_page->day_cells[1]);
    ASSERT_EQ(second.size(), 2u);
    EXPECT_EQ(second[1], "vs Town 2-0");
    auto* play = dynamic_cast<WM_MENU*>(upper_area_page->day_cells[1]->get_children().back());
    ASSERT_NE(play, nullptr);
    EXPECT_EQ(rows_of(play), std::vector<std::string>{"Play Game against Town 2-0 Owls"});
    auto* later = dynamic_cast<WM_MENU*>(upper_area_page->day_cells[2]->get_children().back());
    ASSERT_NE(later, nullptr);
    ASSERT_EQ(rows_of(later).size(), 1u);
    EXPECT_EQ(rows_of(later)[0].rfind("Auto-Play until ", 0), 0u);

    // Hidden scores: the played games go, the coming one stays.
    local_user().hide_scores = 1;
    upper_area_page->refresh_quick_schedule();
    EXPECT_EQ(texts_in(*upper_area_page->day_cells[0]).size(), 1u);
    EXPECT_EQ(texts_in(*upper_area_page->day_cells[1])[1], "vs Town 2-0");

    // The day buttons move the strip and back to today.
    WM_SCRIPT sender("", 0, 0, 9, 9, 255, -1, -1, 0xFFFFFFFFu, 0, true, 0);
    EXPECT_EQ(upper_area_page->handle(&sender, 108, 0), 0);
    EXPECT_TRUE(upper_area_page->strip_date.is_same_day(yesterday));
    EXPECT_EQ(upper_area_page->handle(&sender, 107, 0), 0);
    EXPECT_TRUE(upper_area_page->strip_date.is_same_day(today));
}

// A day with a league event holds the day at the top, the event's name under it and the club's game below; a
// long opponent's name stands whole in its line.
TEST_F(BarsOnAWorldTest, AnEventsDayCellKeepsItsLinesAndTheOpponentsWholeName) {
    give_team();
    TEAM* opponent = database_->get_team(2);
    opponent->name = "Llanfairpwllgwyngyll Upon Tweed";
    const CALENDAR_DATE today = database_->world->current_date;
    CALENDAR_DATE tomorrow = today;
    tomorrow.add_days(1);
    add_game(today, 1, 2);
    add_game(tomorrow, 1, 2);
    database_->world->add_league_event(tomorrow, 13, 1, "All-Star Game");
    start(database_.get(), true);
    ASSERT_EQ(upper_area_page->day_cells.size(), 3u);
    const auto where = [](const WM_SCREEN_OBJECT& cell, const std::string& text) {
        for (const WM_SCREEN_OBJECT* child : cell.get_children()) {
            const auto* label = dynamic_cast<const WM_SCRIPT*>(child);
            const auto* button = dynamic_cast<const WM_BUTTON*>(child);
            const char* shown = label != nullptr ? label->get_text() : button != nullptr ? button->get_text() : "";
            if (text == shown) return std::pair<int32_t, int32_t>{child->x - cell.x, child->y - cell.y};
        }
        return std::pair<int32_t, int32_t>{-1, -1};
    };
    const WM_SCREEN_OBJECT& event_day = *upper_area_page->day_cells[2];
    const std::vector<std::string> texts = texts_in(event_day);
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_EQ(texts[0], "All-Star Game");
    EXPECT_EQ(where(event_day, texts[0]), (std::pair<int32_t, int32_t>{4, 16}));
    EXPECT_EQ(where(event_day, texts[1]), (std::pair<int32_t, int32_t>{4, 4}));  // the day
    EXPECT_EQ(texts[2], "vs Llanfairpwllgwyngyll Upon Tweed");
    EXPECT_EQ(where(event_day, texts[2]), (std::pair<int32_t, int32_t>{4, 26}));
    // Without an event and with one game the line stands at 22, the name whole there too.
    const WM_SCREEN_OBJECT& game_day = *upper_area_page->day_cells[1];
    ASSERT_EQ(texts_in(game_day).size(), 2u);
    EXPECT_EQ(texts_in(game_day)[1], "vs Llanfairpwllgwyngyll Upon Tweed");
    EXPECT_EQ(where(game_day, texts_in(game_day)[0]), (std::pair<int32_t, int32_t>{4, 4}));
    EXPECT_EQ(where(game_day, texts_in(game_day)[1]), (std::pair<int32_t, int32_t>{4, 22}));
}

TEST_F(BarsOnAWorldTest, TheWheelOverTheDayCellsBrowsesTheDays) {
    start(database_.get(), true);
    const CALENDAR_DATE today = database_->world->current_date;
    const int32_t x = (upper_area_page->strip_left + upper_area_page->strip_right) / 2;
    const int32_t y = (upper_area_page->strip_top + upper_area_page->strip_bottom) / 2;
    harness.window().move(x, y);
    frame();  // the first frame inside arms the wheel
    struct TURN {
        int32_t notches;
        int32_t days_from_today;
    };
    // Away from the user (positive) goes back; towards the user forward.
    for (const TURN& turn : {TURN{2, -2}, TURN{-3, 1}}) {
        input_state.wheel_clicks = turn.notches;
        frame();
        CALENDAR_DATE expected = today;
        if (turn.days_from_today < 0) expected.subtract_days(-turn.days_from_today);
        else expected.add_days(turn.days_from_today);
        EXPECT_TRUE(upper_area_page->strip_date.is_same_day(expected)) << turn.notches;
        EXPECT_EQ(input_state.wheel_clicks, 0);
    }
    // Outside the cells the wheel is left to others.
    harness.window().move(x, upper_area_page->strip_bottom + 200);
    frame();
    input_state.wheel_clicks = 1;
    frame();
    EXPECT_EQ(input_state.wheel_clicks, 1);
    input_state.wheel_clicks = 0;
}

TEST_F(BarsOnAWorldTest, SelectorsAndRequestsReachTheBars) {
    start(database_.get(), true);
    WM_SCRIPT sender("", 0, 0, 9, 9, 255, -1, -1, 0xFFFFFFFFu, 0, true, 0);
    // The league selector makes a league active, the team selector a team, whose page opens at its tab.
    EXPECT_EQ(dispatch_frame_command(&sender, 100002, 0), 6);
    EXPECT_EQ(local_user().active_league_id, 2);
    EXPECT_EQ(dispatch_frame_command(&sender, 110003, 0), 10);
    EXPECT_EQ(local_user().active_team_id, 3);
    wm_switch_pages(wm_system(), WM_AREA_MAIN);
    ASSERT_NE(shown_stand_in_page(), nullptr);
    EXPECT_EQ(shown_stand_in_page()->arguments[0], 3);
    EXPECT_EQ(dispatch_frame_command(&sender, 104, 11), 10);
    EXPECT_EQ(local_user().team_page_tab, 11);
    EXPECT_EQ(local_user().opened_from_team_page, 1);
    EXPECT_EQ(dispatch_frame_command(&sender, 105, 47), 10);
    EXPECT_EQ(local_user().team_page_tab, 35);
    EXPECT_EQ(local_user().team_report, 47);
    wm_switch_pages(wm_system(), WM_AREA_MAIN);

    // Clearing the recent screens refills the recent menu at the next frame.
    add_recent_page_link(PAGE_LINK{13, "League Home", "x"});
    frame(2);
    EXPECT_EQ(dispatch_frame_command(&sender, 67, 0), 0);
    EXPECT_TRUE(recent_menu_refresh_request);
    frame(2);
    EXPECT_FALSE(recent_menu_refresh_request);
    const std::vector<std::string> cleared = {"-", "Clear Recent Screens"};
    EXPECT_EQ(rows_of(upper_area_page->recent_menu), cleared);
    EXPECT_EQ(upper_area_page->recent_menu->get_popup()->get_item(1)->enabled, 0);

    // The credits request opens the credits page with a transition.
    credits_request = true;
    EXPECT_EQ(upper_area_page->monitor(), 11);
    EXPECT_FALSE(credits_request);
    wm_switch_pages(wm_system(), WM_AREA_MAIN);
    EXPECT_EQ(get_area_current_page_id(WM_AREA_MAIN), 40);
}

TEST_F(BarsOnAWorldTest, FunctionKeysOpenTheFirstNineBookmarks) {
    start(database_.get(), true);
    for (int32_t i = 0; i < 10; ++i) {
        PAGE_LINK link;
        link.page_id = i < 9 ? 13 : 15;
        link.write_int(i);
        link.title = "Mark " + std::to_string(i);
        add_bookmark_page_link(link);
    }
    struct KEY {
        int32_t key;
        int32_t page_id;
    };
    // F2 opens the first bookmark, F10 the ninth; F11 is no bookmark key.
    for (const KEY& k : {KEY{VK_F1 + 1, 13}, KEY{VK_F1 + 9, 13}, KEY{VK_F1 + 10, 0}}) {
        harness.window().key_down(k.key);
        harness.pump();
        harness.window().key_up(k.key);  // released while the bar waits for it
        const int32_t result = upper_area_page->monitor();
        EXPECT_EQ(result, k.page_id != 0 ? 10 : 0) << k.key;
        if (result == 10) {
            wm_switch_pages(wm_system(), WM_AREA_MAIN);
            EXPECT_EQ(get_area_current_page_id(WM_AREA_MAIN), k.page_id);
        }
    }
    // Not signed in, the keys open nothing.
    local_user().view_mode = -1;
    harness.window().key_down(VK_F1 + 1);
    harness.pump();
    harness.window().key_up(VK_F1 + 1);
    EXPECT_EQ(lower_area_page->monitor(), 0);
    harness.pump();
}

TEST_F(BarsOnAWorldTest, TheLeagueMenuFollowsTheLeaguesRulesAndEvents) {
    LEAGUE* league = database_->get_league(1);
    league->rules_trading = 0;
    league->rules_waiver_period_length = 0;
    league->show_draft_pool = 0;
    give_team();
    const auto add_event = [](WORLD& world, int32_t type, const CALENDAR_DATE& date) {
        auto* event = new LEAGUE_EVENT;
        event->league_id = 1;
        event->type = type;
        event->start_date = date;
        world.league_events.add(event);
    };
    start(database_.get(), true);
    const auto has = [](const char* caption) {
        const std::vector<std::string> rows = rows_of(upper_area_page->league_menu);
        return std::find(rows.begin(), rows.end(), caption) != rows.end();
    };
    for (const char* caption : {"Trade", "Waiver Wire", "Salary Arbitration", "Rule 5 Draft", "Draft Pool"})
        EXPECT_FALSE(has(caption)) << caption;
    EXPECT_TRUE(has("League Options & Rules"));
    league->rules_trading = 1;
    league->rules_waiver_period_length = 3;
    league->league_state = 4;
    league->show_draft_pool = 1;
    CALENDAR_DATE later = database_->world->current_date;
    later.add_days(5);
    add_event(*database_->world, 8, later);
    rebuild();
    for (const char* caption : {"Trade", "Waiver Wire", "Salary Arbitration", "Draft Pool"})
        EXPECT_TRUE(has(caption)) << caption;
    // A Rule 5 draft today replaces the draft pool by its own items; the play menu lists the coming event.
    add_event(*database_->world, 4, database_->world->current_date);
    rebuild();
    EXPECT_TRUE(has("Rule 5 Draft"));
    EXPECT_TRUE(has("Rule 5 Draft Pool"));
    EXPECT_FALSE(has("Draft Pool"));
    const std::vector<std::string> play = rows_of(upper_area_page->play_menu);
    ASSERT_FALSE(play.empty());
    EXPECT_NE(play.back().find(": "), std::string::npos);
}

// The staff items show while the world runs the complete coaching or scouting system; the league menu
// carries the active league's logo at 20 x 20 and the selector every league's at 16 x 16.
TEST_F(BarsOnAWorldTest, StaffItemsAndLeagueLogosFollowTheWorld) {
    WORLD& world = *database_->world;
    for (int32_t i = 0; i < world.leagues.get_count(); ++i) {
        LEAGUE* league = world.leagues.get_as<LEAGUE>(i);
        league->logo_image.set_size(40, 40);
        league->logo_image.clear(make_colour(0, 0, 200), true);
    }
    start(database_.get(), true);
    const auto has = [](WM_MENU* menu, const char* caption) {
        const std::vector<std::string> rows = rows_of(menu);
        return std::find(rows.begin(), rows.end(), caption) != rows.end();
    };
    const struct {
        uint8_t coaching;
        uint8_t scouting;
    } options[] = {{0, 0}, {1, 0}, {0, 1}, {1, 1}};
    for (const auto& o : options) {
        SCOPED_TRACE(std::to_string(o.coaching) + " " + std::to_string(o.scouting));
        world.coaching_system_enabled = o.coaching;
        world.scouting_system_enabled = o.scouting;
        rebuild();
        const bool shown = o.coaching != 0 || o.scouting != 0;
        EXPECT_EQ(has(upper_area_page->manager_menu, "Staff Search & Shortlist"), shown);
        EXPECT_EQ(has(upper_area_page->league_menu, "Available Personnel"), shown);
    }
    EXPECT_EQ(upper_area_page->league_menu->icon.get_width(), 20);
    EXPECT_EQ(upper_area_page->league_menu->icon.get_height(), 20);
    WM_FLOATING_MENU* popup = upper_area_page->league_selector->get_popup();
    ASSERT_NE(popup, nullptr);
    int32_t icons = 0;
    for (int32_t row = 0; row < popup->get_row_count(); ++row) {
        WM_BUTTON* item = popup->get_item(row);
        if (item == nullptr) continue;
        EXPECT_EQ(item->icon.get_width(), 16);
        EXPECT_EQ(item->icon.get_height(), 16);
        ++icons;
    }
    EXPECT_EQ(icons, world.leagues.get_count());
}

// An online league with a web address offers it just before "Quit"; "Load Saved Game..." with no saved game
// sends the user to make one first, in a box whose "OK" rebuilds the screen.
TEST_F(BarsOnAWorldTest, OnlineLeaguesOfferTheirSiteAndLoadingWithoutASavedGameSaysSo) {
    start(database_.get(), true);
    WORLD& world = *database_->world;
    const auto site_row = [&]() {
        const std::vector<std::string> rows = rows_of(upper_area_page->program_menu);
        const auto at = std::find(rows.begin(), rows.end(), "Open League Website");
        return at == rows.end() ? std::string() : *(at + 1) + "|" + *(at + 2);
    };
    struct CASE {
        uint8_t online;
        const char* address;
        const char* after;  // the rows after the item; empty: no item
    };
    for (const CASE& c : {CASE{0, "http://league.example", ""}, CASE{1, "", ""}, CASE{1, "http://league.example", "-|Quit"}}) {
        SCOPED_TRACE(std::to_string(c.online) + " " + c.address);
        world.online_league_mode = c.online;
        world.league_url.assign(c.address);
        rebuild();
        EXPECT_EQ(site_row(), c.after);
    }
    world.online_league_mode = 0;

    // The load dialog is the dialogs' own to open (the message comes only where it is there): a stand-in here.
    set_frame_dialog_opener(41, [] {});
    WM_SCRIPT sender("", 0, 0, 9, 9, 255, -1, -1, 0xFFFFFFFFu, 0, true, 0);
    EXPECT_EQ(dispatch_frame_command(&sender, 41, 0), 0);
    set_frame_dialog_opener(41, nullptr);
    auto* box = dynamic_cast<MESSAGE_BOX*>(wm_newest_visible_top_level());
    ASSERT_NE(box, nullptr);
    EXPECT_STREQ(box->get_title_label()->get_text(), "Attention");
    ASSERT_NE(box->get_text_box(), nullptr);
    EXPECT_EQ(box->get_text_box()->get_text(), "No saved games found. Create a new game first.");
    EXPECT_EQ(dispatch_frame_command(&sender, 85, 0), 8);
}

// "Select Human Manager..." of the program menu goes to the bar's dispatcher, which opens the manager
// selection (as a choice the user may leave).
std::vector<bool> manager_choices;
bool record_manager_choice(bool must_choose) {
    manager_choices.push_back(must_choose);
    return true;
}

TEST_F(BarsOnAWorldTest, SelectHumanManagerOpensTheManagerSelection) {
    start(database_.get(), true);
    WM_FLOATING_MENU* popup = upper_area_page->program_menu->get_popup();
    ASSERT_NE(popup, nullptr);
    WM_BUTTON* item = nullptr;
    for (int32_t row = 0; row < popup->get_row_count(); ++row)
        if (WM_BUTTON* candidate = popup->get_item(row);
            candidate != nullptr && std::string(candidate->get_text()) == "Select Human Manager...")
            item = candidate;
    ASSERT_NE(item, nullptr);
    manager_choices.clear();
    set_select_manager_opener(record_manager_choice);
    wm_system().set_current_area(WM_AREA_UPPER);
    EXPECT_EQ(item->fire_callback(), 0);
    set_select_manager_opener(nullptr);
    EXPECT_EQ(manager_choices, std::vector<bool>{false});
}

TEST_F(BarsOnAWorldTest, TheSimulateButtonPlaysOneDay) {
    start(database_.get(), true);
    CALENDAR_DATE tomorrow = database_->world->current_date;
    tomorrow.add_days(1);
    EXPECT_EQ(lower_area_page->handle(lower_area_page->continue_button, -1008, 0), 6);
    EXPECT_TRUE(database_->world->current_date.is_same_day(tomorrow));
    tomorrow.add_days(1);
    EXPECT_EQ(global_handle_callback(upper_area_page->play_menu, -1017, 0), 6);
    EXPECT_TRUE(database_->world->current_date.is_same_day(tomorrow));
    // Without a loaded world the button does nothing.
    database_->loaded = 0;
    EXPECT_EQ(lower_area_page->handle(lower_area_page->continue_button, -1008, 0), 0);
    EXPECT_TRUE(database_->world->current_date.is_same_day(tomorrow));
    database_->loaded = 1;
}

TEST_F(BarsOnAWorldTest, ActingAsAManagerTakesTheTeamForAWhile) {
    start(database_.get(), true);
    WM_SCRIPT sender("", 0, 0, 9, 9, 255, -1, -1, 0xFFFFFFFFu, 0, true, 0);
    // The first time per world a notice says what acting as means.
    EXPECT_EQ(lower_area_page->handle(&sender, -1024, 3), 0);
    EXPECT_EQ(manager_->team_id, 3);
    EXPECT_EQ(manager_->league_id, database_->get_team(3)->league_id);
    EXPECT_EQ(local_user().active_team_id, 3);
    auto* notice = dynamic_cast<MESSAGE_BOX*>(wm_newest_visible_top_level());
    ASSERT_NE(notice, nullptr);
    EXPECT_STREQ(notice->get_title_label()->get_text(), "Attention!");
    EXPECT_EQ(database_->world->acting_as_notice_shown, 1);
    wm_close_all_dialogs();
    frame(2);
    EXPECT_EQ(upper_area_page->handle(&sender, -1024, 0), 0);
    EXPECT_EQ(manager_->team_id, 0);
    EXPECT_EQ(manager_->league_id, 0);
    // No second notice (the first may still be closing).
    WM_SCREEN_OBJECT* newest = wm_newest_visible_top_level();
    EXPECT_TRUE(newest == nullptr || newest == notice);
}

TEST_F(BarsOnAWorldTest, UnreadMailFlashesTheMailButtonWithItsCount) {
    give_team();
    for (int32_t i = 0; i < 12; ++i) {
        auto* message = new MAIL_MESSAGE;
        message->date = database_->world->current_date;
        ASSERT_TRUE(database_->store_message(message));
        auto* recipient = new MESSAGE_RECIPIENT;
        recipient->message_id = message->id;
        recipient->manager_id = manager_->id;
        ASSERT_TRUE(database_->add_message_recipient(recipient));
    }
    start(database_.get(), true);
    WM_SCRIPT* label = lower_area_page->news_count_label;
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(lower_area_page->mail_button->flashing, 1);
    EXPECT_EQ(label->visible, 1);
    EXPECT_STREQ(label->get_text(), "12");
    EXPECT_EQ(label->width, get_style_text_box_width(get_style_set("INFO_BAR_NEWS_COUNT"), "12", label->height));
    EXPECT_STREQ(upper_area_page->mail_count_label->get_text(), "12");

    for (int32_t i = 0; i < database_->message_recipients.get_count(); ++i)
        database_->message_recipients.get_as<MESSAGE_RECIPIENT>(i)->read = 1;
    lower_area_page->refresh_news_button();
    EXPECT_EQ(lower_area_page->mail_button->flashing, 0);
    EXPECT_EQ(label->visible, 0);
}

TEST_F(BarsOnAWorldTest, BothBarsDisableAndEnableTogether) {
    start(database_.get(), true);
    enable_menu_strip_buttons(upper_area_page, false);
    enable_info_bar_buttons(lower_area_page, false);
    for (WM_BUTTON* button : {static_cast<WM_BUTTON*>(upper_area_page->program_menu), upper_area_page->back_button,
                              static_cast<WM_BUTTON*>(upper_area_page->team_menu), upper_area_page->simulate_button,
                              lower_area_page->continue_button, static_cast<WM_BUTTON*>(lower_area_page->bookmark_menu)})
        EXPECT_EQ(button->enabled, 0);
    EXPECT_EQ(upper_area_page->global_find_edit->enabled, 0);
    for (WM_BUTTON* button : lower_area_page->group_buttons) EXPECT_EQ(button->enabled, 0);

    local_user().active_team_id = 0;
    enable_menu_strip_buttons(upper_area_page, true);
    enable_info_bar_buttons(lower_area_page, true);
    for (WM_BUTTON* button : {static_cast<WM_BUTTON*>(upper_area_page->program_menu), upper_area_page->back_button,
                              static_cast<WM_BUTTON*>(upper_area_page->team_menu), upper_area_page->simulate_button,
                              lower_area_page->continue_button, lower_area_page->league_options_button})
        EXPECT_EQ(button->enabled, 1);
    // Without an active team the team buttons stay off while the others come back.
    EXPECT_EQ(lower_area_page->team_home_button->enabled, 0);
    EXPECT_EQ(lower_area_page->manager_home_button->enabled, 1);

    // Nothing loaded: enabling brings back the program menu alone.
    database_->loaded = 0;
    enable_menu_strip_buttons(upper_area_page, false);
    enable_menu_strip_buttons(upper_area_page, true);
    EXPECT_EQ(upper_area_page->program_menu->enabled, 1);
    EXPECT_EQ(upper_area_page->back_button->enabled, 0);
    database_->loaded = 1;
}

// --- The page history --------------------------------------------------------------------------------------

class PageHistoryTest : public ScreenFrameTest {
protected:
    void SetUp() override {
        ScreenFrameTest::SetUp();
        database_ = std::make_unique<DATABASE>(nullptr);
        start(database_.get(), true);
    }
    // Opens the placeholder of that page and shows it.
    void show(int32_t page_id, int32_t argument) {
        ASSERT_TRUE(open_stand_in_page(page_id, argument, 0));
        switch_pages();
    }
    void switch_pages() {
        wm_switch_pages(wm_system(), WM_AREA_MAIN);
        frame(2);
    }
    int32_t shown_id() const { return get_area_current_page_id(WM_AREA_MAIN); }
    std::unique_ptr<DATABASE> database_;
};

TEST_F(PageHistoryTest, BackAndForwardReopenThePagesWithoutRecordingThem) {
    show(13, 0);
    show(4, 7);   // a player
    show(27, 8);  // a coach
    show(3, 2);
    const size_t recorded = page_history().entries.size();  // the start page and these four
    EXPECT_EQ(recorded, 5u);
    struct STEP {
        int32_t code;
        int32_t result;
        int32_t page_id;
    };
    const STEP steps[] = {{-1001, 10, 27}, {-1001, 10, 4}, {-1001, 10, 13}, {-1002, 10, 4}, {-1002, 10, 27},
                          {-1002, 10, 3}, {-1002, 0, 3}};
    for (const STEP& step : steps) {
        EXPECT_EQ(global_handle_callback(nullptr, step.code, 0), step.result);
        switch_pages();
        EXPECT_EQ(shown_id(), step.page_id);
    }
    EXPECT_EQ(page_history().entries.size(), recorded);
    ASSERT_NE(shown_stand_in_page(), nullptr);
    EXPECT_EQ(shown_stand_in_page()->arguments[0], 2);  // rebuilt from its link

    // Going back past the person pages lands on the league page; a new page drops what lay ahead.
    EXPECT_EQ(navigate_page_history(true, true), 10);
    switch_pages();
    EXPECT_EQ(shown_id(), 13);
    show(15, 0);
    EXPECT_EQ(page_history().entries.size(), 3u);
    EXPECT_EQ(navigate_page_history(false, false), 0);
    while (navigate_page_history(true, false) == 10) switch_pages();
    EXPECT_EQ(page_history().current, 0);
}

// A screen chosen from the recent screens is listed first by that menu once it is open.
TEST_F(PageHistoryTest, ARecentScreenChosenIsListedFirstOnceOpen) {
    show(13, 0);
    show(15, 0);
    ASSERT_GE(page_links().recent.size(), 2u);
    const std::string league_home = page_links().recent[1].title;
    WM_SCRIPT sender("", 0, 0, 9, 9, 255, -1, -1, 0xFFFFFFFFu, 0, true, 0);
    EXPECT_EQ(dispatch_frame_command(&sender, 66, 1), 10);
    switch_pages();
    EXPECT_EQ(shown_id(), 13);
    const std::vector<std::string> rows = rows_of(upper_area_page->recent_menu);
    ASSERT_FALSE(rows.empty());
    EXPECT_EQ(rows.front(), league_home);
}

TEST_F(PageHistoryTest, BackspaceGoesBackUnlessATextFieldHasTheKeyboard) {
    show(13, 0);
    show(15, 0);
    // A switch gives the focus to the first widget that takes it (the bar's find field): none here.
    wm_focus_object = nullptr;
    harness.window().key_down(VK_BACK);
    frame();
    harness.window().key_up(VK_BACK);
    frame(3);
    EXPECT_EQ(shown_id(), 13);

    show(15, 0);
    WM_TEXT_EDIT* find = upper_area_page->global_find_edit;
    ASSERT_NE(find, nullptr);
    find->take_focus();
    harness.window().key_down(VK_BACK);
    frame();
    harness.window().key_up(VK_BACK);
    frame(3);
    EXPECT_EQ(shown_id(), 15);
}

TEST_F(PageHistoryTest, BookmarkingAsksForTheNameStartingFromTheTitle) {
    show(13, 0);
    WM_SCRIPT sender("", 0, 0, 9, 9, 255, -1, -1, 0xFFFFFFFFu, 0, true, 0);
    EXPECT_EQ(dispatch_frame_command(&sender, 80, 0), 0);
    auto* dialog = dynamic_cast<ENTER_TEXT_DIALOG*>(wm_newest_visible_top_level());
    ASSERT_NE(dialog, nullptr);
    ASSERT_NE(dialog->get_field(), nullptr);
    EXPECT_EQ(dialog->get_field()->get_text(), "League Home");
    dialog->get_field()->set_text("My league");
    WM_BUTTON* add = dialog->button_of_kind(BUTTON_POSITIVE);
    ASSERT_NE(add, nullptr);
    EXPECT_EQ(dispatch_frame_command(add, 82, 0), 8);
    ASSERT_EQ(page_links().bookmarks.size(), 1u);
    EXPECT_EQ(page_links().bookmarks[0].title, "My league");
    EXPECT_EQ(page_links().bookmarks[0].page_id, 13);
}

TEST_F(PageHistoryTest, TheHistoryKeepsAHundredEntriesAndNoRepeats) {
    for (int32_t i = 0; i < 120; ++i) {
        PAGE_LINK link;
        link.page_id = 13;
        link.write_int(i);
        add_page_history_entry(link, nullptr);
        add_page_history_entry(link, nullptr);  // the same page again is not repeated
    }
    EXPECT_EQ(page_history().entries.size(), 100u);
    PAGE_LINK newest;
    ASSERT_TRUE(history_get_page_link(newest));
    size_t cursor = 0;
    int32_t value = 0;
    ASSERT_TRUE(newest.read_int(cursor, value));
    EXPECT_EQ(value, 119);
}

// --- The page link files -----------------------------------------------------------------------------------

PAGE_LINK link_of(int32_t page_id, int32_t value, const std::string& title) {
    PAGE_LINK link;
    link.page_id = page_id;
    link.write_int(value);
    link.title = title;
    return link;
}

TEST_F(BarsOnAWorldTest, RecentAndBookmarkListsKeepTheirRules) {
    gs_game_database = database_.get();
    for (int32_t i = 0; i < 16; ++i) add_recent_page_link(link_of(13, i, "Page " + std::to_string(i)));
    ASSERT_EQ(page_links().recent.size(), 15u);
    EXPECT_EQ(page_links().recent.front().title, "Page 15");
    EXPECT_EQ(page_links().recent.back().title, "Page 1");
    // A listed page moves to the top with its old title; the new-game page is never listed.
    EXPECT_TRUE(add_recent_page_link(link_of(13, 5, "Renamed")));
    EXPECT_EQ(page_links().recent.front().title, "Page 5");
    EXPECT_EQ(page_links().recent.size(), 15u);
    EXPECT_FALSE(add_recent_page_link(link_of(22, 0, "New Game")));
    // Bookmarking a page twice keeps one bookmark with the newer title.
    add_bookmark_page_link(link_of(3, 1, "Team"));
    add_bookmark_page_link(link_of(3, 1, "Team again"));
    ASSERT_EQ(page_links().bookmarks.size(), 1u);
    EXPECT_EQ(page_links().bookmarks[0].title, "Team again");
    // A bookmark asked for beyond the list is none, and says so.
    {
        test_support::RECORDING_UI ui;
        install_ui_services(&ui);
        PAGE_LINK link;
        EXPECT_TRUE(get_bookmark_page_link(0, link));
        for (int32_t index : {-1, 1}) EXPECT_FALSE(get_bookmark_page_link(index, link)) << index;
        install_ui_services(nullptr);
        EXPECT_EQ(ui.errors, std::vector<std::string>(2, "APP_FRAMEWORK::get_bookmark_page_link - invalid index"));
    }
    // The new-game page can be the default page but never the starting page.
    set_current_page_link(link_of(22, 0, "New Game"));
    EXPECT_EQ(page_links().starting.page_id, 0);
    EXPECT_EQ(page_links().first_of_run.page_id, 22);
    set_current_page_link(link_of(5, 0, "Home"));
    EXPECT_EQ(page_links().starting.page_id, 5);
}

TEST_F(BarsOnAWorldTest, PageLinksAreSavedWithTheWorldAndReadBack) {
    gs_game_database = database_.get();
    // Nothing saved yet: loading finds no folder and changes nothing.
    add_recent_page_link(link_of(14, 1, "Kept"));
    EXPECT_FALSE(load_recent_page_links());
    EXPECT_FALSE(load_bookmark_page_links());
    EXPECT_EQ(page_links().recent.size(), 1u);

    add_recent_page_link(link_of(15, 2, std::string(300, 'x')));  // titles read back cut to 255
    add_bookmark_page_link(link_of(3, 4, "Team"));
    set_current_page_link(link_of(5, 0, "Home"));
    const PAGE_LINK_LISTS written = page_links();
    save_page_links();
    page_links() = PAGE_LINK_LISTS{};
    ASSERT_TRUE(load_recent_page_links());
    ASSERT_TRUE(load_bookmark_page_links());
    const PAGE_LINK_LISTS& read = page_links();
    ASSERT_EQ(read.recent.size(), 2u);
    EXPECT_TRUE(read.recent[0] == written.recent[0]);
    EXPECT_EQ(read.recent[0].title, std::string(255, 'x'));
    EXPECT_EQ(read.recent[1].title, "Kept");
    ASSERT_EQ(read.bookmarks.size(), 1u);
    EXPECT_EQ(read.bookmarks[0].title, "Team");
    EXPECT_TRUE(read.starting == written.starting);
    EXPECT_TRUE(read.first_of_run == written.first_of_run);

    // A bookmark file that ends after the bookmarks keeps them and reports the missing starting link.
    const std::string file = std::string(database_->get_league_folder()->get_os_path("page_links")) +
                             "/bookmark_page_links";
    std::string bytes = test_support::read_file(file);
    const std::string starting = page_link_stored_bytes(written.starting);
    const std::string first = page_link_stored_bytes(written.first_of_run);
    ASSERT_GT(bytes.size(), starting.size() + first.size());
    bytes.resize(bytes.size() - starting.size() - first.size());
    ASSERT_TRUE(test_support::write_file(file, bytes));
    test_support::RECORDING_UI ui;
    install_ui_services(&ui);
    page_links() = PAGE_LINK_LISTS{};
    EXPECT_FALSE(load_bookmark_page_links());
    install_ui_services(nullptr);
    EXPECT_EQ(page_links().bookmarks.size(), 1u);
    ASSERT_FALSE(ui.errors.empty());
    EXPECT_NE(ui.errors.back().find("unable to read starting page link"), std::string::npos);
}

// The page links go with their world: saved with it, forgotten when it is let go, read back when it is
// loaded again, and never kept for or saved into another world; its load empties the templates cached
// before it and reads its report pictures for the browser.
TEST_F(BarsOnAWorldTest, EachWorldKeepsItsOwnPageLinksThroughSavesAndLoads) {
    // What a load reads besides the world's files: the flags' folder, a catalogue of injuries and the texts.
    std::filesystem::create_directories(aliases_.temp.file("database/nation_flags"));
    ASSERT_TRUE(test_support::write_file(aliases_.temp.file("database/injuries.txt"), "heading\r\n"));
    std::filesystem::create_directories(aliases_.temp.file("text"));
    std::filesystem::copy_file(test_support::source_folder() + "/data/english.xml",
                               aliases_.temp.file("text/english.xml"));
    install_world_page_services();
    gs_game_database = database_.get();
    add_recent_page_link(link_of(14, 1, "Bars news"));
    add_bookmark_page_link(link_of(3, 1, "Bars team"));
    set_current_page_link(link_of(5, 0, "Bars home"));
    ASSERT_TRUE(database_->save_database(false));
    // The world's own shadow picture, which its load reads for the browser in place of the skin's.
    IMAGE shadow;
    shadow.set_size(3, 7);
    ASSERT_TRUE(shadow.save_png(*database_->get_images_folder(), "shadow_right.png"));
    gs_game_database = nullptr;
    database_.reset();
    EXPECT_TRUE(page_links().recent.empty());
    EXPECT_TRUE(page_links().bookmarks.empty());

    // Another world: none of the first world's pages, and its own saved with it.
    auto other = std::make_unique<DATABASE>("other");
    ASSERT_NO_FATAL_FAILURE(small_world::build_world(*other, 1));
    gs_game_database = other.get();
    ASSERT_TRUE(other->save_database(false));
    other.reset();
    other = std::make_unique<DATABASE>("other");
    gs_game_database = other.get();
    ASSERT_TRUE(other->load_database(true));
    EXPECT_TRUE(page_links().recent.empty());
    EXPECT_TRUE(page_links().bookmarks.empty());
    EXPECT_EQ(page_links().starting.page_id, 0);
    add_recent_page_link(link_of(13, 2, "Other league"));
    ASSERT_TRUE(other->save_database(false));
    gs_game_database = nullptr;
    other.reset();

    // The first world again: its pages come back, and no template read for the world before stays cached.
    TEMPLATES_ENGINE::get_template("bars_team.tpl");
    ASSERT_GT(cached_template_count(), 0);
    database_ = std::make_unique<DATABASE>("bars");
    gs_game_database = database_.get();
    ASSERT_TRUE(database_->load_database(true));
    ASSERT_EQ(page_links().recent.size(), 1u);
    EXPECT_EQ(page_links().recent[0].title, "Bars news");
    ASSERT_EQ(page_links().bookmarks.size(), 1u);
    EXPECT_EQ(page_links().bookmarks[0].title, "Bars team");
    EXPECT_EQ(page_links().starting.title, "Bars home");
    EXPECT_EQ(cached_template_count(), 0);
    EXPECT_EQ(browser_frame_picture(HTML_SHADOW_RIGHT).get_width(), 3);
    clear_browser_frame_pictures();
    uninstall_world_page_services();
}

}  // namespace

namespace {

// The lower bar's quick buttons as a user meets them: the pointer resting on a button shows its tooltip, a click
// through the frame step opens the page it names (CTest label keys).
class KeysLowerBar : public BarsOnAWorldTest {
protected:
    // The bar in the default skin, with its buttons' pictures.
    void SetUp() override {
        BarsOnAWorldTest::SetUp();
        test_support::lay_out_default_skin(aliases_.temp.path(), harness.home().file("skin_cache"));
        ASSERT_TRUE(skin_cache_.name(harness.home().file("skin_cache")));
        ASSERT_TRUE(test_support::load_default_skin());
        load_wexo_style_sets();
    }
    void TearDown() override {
        BarsOnAWorldTest::TearDown();
        skin_holder().skin->reset();
    }
    test_support::SKIN_CACHE_FOLDER skin_cache_;
};

TEST_F(KeysLowerBar, EveryIconShowsItsTooltipAndOpensWhatItNames) {
    give_team();
    start(database_.get(), true);
    const int32_t team = local_user().active_team_id;
    struct ICON {
        WM_BUTTON* LOWER_AREA_PAGE::*button;
        const char* tooltip;
        int32_t page_id;
        int32_t first;   // the page's first number: the team, the manager (-1 the current one)
        int32_t second;  // its second: the team page's, the manager home page's and the search page's tab
    };
    const ICON icons[] = {
        {&LOWER_AREA_PAGE::manager_home_button, "Manager Home Page", 5, -1, 1},
        {&LOWER_AREA_PAGE::mail_button, "Manager News & Messages", 6, 1, 0},
        {&LOWER_AREA_PAGE::player_search_button, "Search Player & Shortlist", 8, -1, 1},
        {&LOWER_AREA_PAGE::manager_options_button, "Manager Options", 5, -1, 2},
        {&LOWER_AREA_PAGE::league_home_button, "League Home Page", 13, 0, 0},
        {&LOWER_AREA_PAGE::league_news_button, "League News", 14, 1, 0},
        {&LOWER_AREA_PAGE::league_stats_button, "League Leaders & Statistics", 17, 1, 0},
        {&LOWER_AREA_PAGE::league_schedule_button, "Play games from the league schedule", 16, 0, 0},
        {&LOWER_AREA_PAGE::league_transactions_button, "League Transaction, i.e. trades, free agents etc.", 18, 1, 0},
        {&LOWER_AREA_PAGE::league_options_button, "League Options", 21, 1, 6},
        {&LOWER_AREA_PAGE::team_home_button, "Team Home Page", 3, team, 1},
        {&LOWER_AREA_PAGE::pitching_button, "Edit Pitching Staff", 3, team, 11},
        {&LOWER_AREA_PAGE::lineups_button, "Edit Lineups", 3, team, 16},
        {&LOWER_AREA_PAGE::team_transactions_button, "Transactions, i.e. calling players up & down", 3, team, 5},
        {&LOWER_AREA_PAGE::personnel_button, "Team Personnel & Scouting", 3, team, 28},
        {&LOWER_AREA_PAGE::front_office_button, "Team Front Office", 3, team, 24},
        {&LOWER_AREA_PAGE::team_options_button, "Team Options", 3, team, 3},
    };
    // The pointer rests on the button for two seconds: its tooltip shows; then it is clicked.
    const auto rest_and_click = [&](WM_BUTTON& button, const char* tooltip) {
        const int32_t x = button.x + button.width / 2;
        const int32_t y = button.y + button.height / 2;
        harness.window().move(x, y);
        frame(2);
        harness.clock().advance(2500);
        frame(2);
        ASSERT_NE(button.get_tooltip(), nullptr);
        EXPECT_EQ(std::string(button.get_tooltip()->get_text()), tooltip);
        EXPECT_NE(button.get_tooltip()->visible, 0);
        harness.window().click(x, y);
    };
    for (const ICON& icon : icons) {
        WM_BUTTON* button = lower_area_page->*icon.button;
        ASSERT_NE(button, nullptr) << icon.tooltip;
        SCOPED_TRACE(icon.tooltip);
        rest_and_click(*button, icon.tooltip);
        frame(4);
        const STAND_IN_PAGE* page = shown_stand_in_page();
        ASSERT_NE(page, nullptr) << "no page opened";
        EXPECT_EQ(page->page_id, icon.page_id);
        EXPECT_EQ(page->arguments[0], icon.first);
        EXPECT_EQ(page->arguments[1], icon.second);
        // The bar comes back with every page; its buttons are made anew.
        frame(2);
    }
    // At its ends: the bookmark menu opens its list upwards, the simulation button plays one day.
    ASSERT_NE(lower_area_page->bookmark_menu, nullptr);
    rest_and_click(*lower_area_page->bookmark_menu, "Bookmarks");
    frame(2);
    ASSERT_NE(lower_area_page->bookmark_menu->get_popup(), nullptr);
    EXPECT_NE(lower_area_page->bookmark_menu->get_popup()->visible, 0);
    // A click beside the list closes it.
    harness.window().move(500, 300);
    frame();
    harness.window().click(500, 300);
    // Its fade plays out.
    for (int32_t step = 0; step < 20; ++step) {
        harness.clock().advance(100);
        frame();
    }
    EXPECT_EQ(lower_area_page->bookmark_menu->get_popup()->visible, 0);
    CALENDAR_DATE tomorrow = database_->world->current_date;
    tomorrow.add_days(1);
    ASSERT_NE(lower_area_page->continue_button, nullptr);
    rest_and_click(*lower_area_page->continue_button, "Auto-play until tomorrow.");
    frame(4);
    EXPECT_TRUE(database_->world->current_date.is_same_day(tomorrow));
}

// The commissioner of an online league finds the act-as menu at the bar's right end, with its upward arrow
// beside the caption and no one-day button.
TEST_F(KeysLowerBar, TheCommissionersActAsMenuShowsItsArrow) {
    const TEAM* team = give_team();
    database_->world->online_league_mode = 1;
    manager_->set_commissioner_rights(true);
    ASSERT_TRUE(manager_->is_commissioner());
    start(database_.get(), true);
    EXPECT_EQ(lower_area_page->continue_button, nullptr);
    WM_MENU* menu = lower_area_page->act_as_menu;
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(std::string(menu->get_text()),
              "Act as " + std::string(team->name.c_str()) + " " + team->nickname.c_str());
    const IMAGE& arrow = get_skin_image("MENU_ARROW_UP");
    ASSERT_TRUE(arrow.has_pixels());
    EXPECT_EQ(menu->icon.get_width(), arrow.get_width());
    EXPECT_EQ(menu->icon.get_height(), arrow.get_height());

    // Acting for another club, both bars name that club; acting for none, no club.
    WM_SCRIPT sender("", 0, 0, 9, 9, 255, -1, -1, 0xFFFFFFFFu, 0, true, 0);
    const TEAM* other = database_->get_team(3);
    ASSERT_NE(other, nullptr);
    const std::string other_name = std::string(other->name.c_str()) + " " + other->nickname.c_str();
    EXPECT_EQ(lower_area_page->handle(&sender, -1024, other->team_id), 0);
    wm_close_all_dialogs();
    frame(2);
    ASSERT_NE(lower_area_page->act_as_menu, nullptr);
    EXPECT_EQ(std::string(lower_area_page->act_as_menu->get_text()), "Act as " + other_name);
    EXPECT_EQ(std::string(upper_area_page->team_menu->get_text()), other_name);
    ASSERT_NE(upper_area_page->act_as_menu, nullptr);
    EXPECT_EQ(std::string(upper_area_page->act_as_menu->get_text()),
              std::string("Act as...  (Currently: ") + other->abbr.c_str() + ")");
    EXPECT_EQ(lower_area_page->handle(&sender, -1024, 0), 0);
    frame(2);
    ASSERT_NE(lower_area_page->act_as_menu, nullptr);
    EXPECT_EQ(std::string(lower_area_page->act_as_menu->get_text()), "Act as ");
    EXPECT_STREQ(upper_area_page->team_menu->get_text(), "Select Team");
    database_->world->online_league_mode = 0;
}

}  // namespace
