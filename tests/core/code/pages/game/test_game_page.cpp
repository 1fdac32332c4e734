// The live game screen on a small generated world with a human manager whose club plays today: opened from
// the upper bar's day cell, cancelled, checked before the first pitch, stepped and paced frame by frame under
// the test clock, given orders by keys, quick-played to its end and left with its result stored.
#include <gtest/gtest.h>

#include <array>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "browser/browser.h"
#include "browser/browser_panel.h"
#include "browser/help_engine.h"
#include "../../../../support/farm_world.h"
#include "../../../../support/recording_ui.h"
#include "database/database.h"
#include "default_skin.h"
#include "dialogs/widget_dialog.h"
#include "framework/app_framework.h"
#include "framework/dialog_base.h"
#include "framework/global_commands.h"
#include "framework/local_user.h"
#include "framework/page_factory.h"
#include "framework/page_history.h"
#include "framework/page_links.h"
#include "framework/panel_frame.h"
#include "framework/screen_frame.h"
#include "framework/table.h"
#include "framework/text_box.h"
#include "framework/wexo_style_sets.h"
#include "harness.h"
#include "../../framework/layout/layout_check.h"
#include "model/league/league.h"
#include "model/team/team_identity.h"
#include "model/league/league_playoffs.h"
#include "model/news/mail_message.h"
#include "model/player/player.h"
#include "model/stats/statistics_lines.h"
#include "model/stats/statistics_totals.h"
#include "mytools/enum_codes.h"
#include "mytools/enum_person_texts.h"
#include "mytools/enum_position_texts.h"
#include "model/staff/coach.h"
#include "model/staff/human_manager.h"
#include "model/team/team.h"
#include "model/world/park.h"
#include "model/world/schedule_store.h"
#include "model/world/scheduled_game.h"
#include "model/world/world.h"
#include "mytools/number_texts.h"
#include "mytools/pending_notice.h"
#include "mytools/ui_services.h"
#include "mytools/utility_functions.h"
#include "pages/game/ball_flight.h"
#include "pages/game/game_page.h"
#include "park_picture_files.h"
#include "pages/game/game_screen_rules.h"
#include "pages/game/game_view_rules.h"
#include "pages/game/game_views.h"
#include "pages/game/replay_page.h"
#include "pages/lists/player_list_panel.h"
#include "pages/lists/small_player_list.h"
#include "pages/page_makers.h"
#include "simulation/day/game_runner.h"
#include "simulation/game/game_codes.h"
#include "simulation/presentation/commentary_presentation.h"
#include "simulation/presentation/game_replay.h"
#include "simulation/presentation/game_sound.h"
#include "wm_button.h"
#include "wm_dialog.h"
#include "wm_grid.h"
#include "wm_menu.h"
#include "wm_script.h"
#include "wm_skin.h"
#include "wm_skin_access.h"
#include "wm_system.h"
#include "zirk/folder.h"
#include "zirk/input_key_queue.h"
#include "zirk/input_keys.h"
#include "zirk/input_state.h"
#include "zirk/text_draw.h"

namespace {

farm_world::FARM_WORLD*& game_world() {
    static farm_world::FARM_WORLD* world = nullptr;
    return world;
}

class GAME_WORLD_ENVIRONMENT : public testing::Environment {
public:
    void TearDown() override {
        delete game_world();
        game_world() = nullptr;
    }
};
testing::Environment* const game_world_environment = testing::AddGlobalTestEnvironment(new GAME_WORLD_ENVIRONMENT);

class GAME_PAGE_TEST : public testing::Test {
protected:
    static void SetUpTestSuite() {
        if (game_world() != nullptr) return;
        farm_world::FARM_SETTINGS settings;
        settings.name = "Live Game";
        settings.seed = 70;
        settings.teams = 8;
        settings.games = 60;  // a season long enough for every test's game of the day
        settings.affiliate_levels.clear();
        settings.human_manager = true;
        game_world() = new farm_world::FARM_WORLD(settings);
        farm_world::FARM_WORLD& w = *game_world();
        if (!w.ready()) return;
        // The tests' manager keeps his club through all the days their games take.
        if (gs_game_database != nullptr && gs_game_database->current_human_manager != nullptr)
            gs_game_database->current_human_manager->cannot_be_fired = 1;
        for (int32_t day = 0; day < 400 && w.top->league_state < 2; ++day) w.next_day();
        const std::filesystem::path folder = game_world()->folder();
        test_support::lay_out_default_skin(folder / "custom", folder / "skin_cache");
    }

    void SetUp() override {
        ASSERT_NE(game_world(), nullptr);
        ASSERT_TRUE(game_world()->ready());
        to_a_game_day();
        ASSERT_TRUE(harness.open_window(1024, 768));
        wm_system_build();
        wm_system().transition_time = 0;
        ASSERT_TRUE(skin_cache.name(std::filesystem::path(game_world()->folder()) / "skin_cache"));
        ASSERT_TRUE(test_support::load_default_skin());
        load_wexo_style_sets();
        reset_globals();
        local_user().active_league_id = game_world()->top->league_id;
        install_page_makers();
        apply_screen_area_layout();
        new UPPER_AREA_PAGE();
        new LOWER_AREA_PAGE();
        frame(2);
    }
    void TearDown() override {
        wm_close_all_dialogs();
        wm_system_destroy();
        skin_holder().skin->reset();
        reset_globals();
        while (is_notice_pending()) clear_pending_notice();
    }
    static void reset_globals() {
        local_user() = LOCAL_USER{};
        reset_player_list_state();
        page_links() = PAGE_LINK_LISTS{};
        page_history() = PAGE_HISTORY{};
        page_requests() = PAGE_REQUESTS{};
        input_state.last_key = -1;
    }

    static WORLD& world() { return game_world()->world(); }
    static TEAM& user_team() {
        return *gs_game_database->get_team(gs_game_database->current_human_manager->team_id);
    }
    // The user's club's game today, unplayed; null when it has none.
    static SCHEDULED_GAME* todays_game() {
        PTRARRAY list;
        get_games_on_date(world().scheduled_games, list, 0, world().current_date);
        SCHEDULED_GAME* found = nullptr;
        const int32_t own = user_team().team_id;
        for (int32_t i = 0; i < list.get_count() && found == nullptr; ++i) {
            auto* game = list.get_as<SCHEDULED_GAME>(i);
            if (game != nullptr && game->played == 0 && (game->home_team == own || game->away_team == own))
                found = game;
        }
        list.remove_all();
        return found;
    }
    static void to_a_game_day() {
        for (int32_t i = 0; i < 10 && todays_game() == nullptr; ++i) game_world()->next_day();
        heal_the_users_club();
    }
    // The tests share the world, and an earlier test's game may have hurt a player of the user's lineup, who
    // keeps "Start Game" from starting until the user changes the lineup: each test starts with the club fit.
    static void heal_the_users_club() {
        const int32_t own = user_team().team_id;
        for (int32_t i = 0; i < gs_game_database->players.get_count(); ++i) {
            auto* player = gs_game_database->players.get_as<PLAYER>(i);
            if (player == nullptr || player->team_id != own || !injured_out_of_game(*player)) continue;
            player->injury_is_injured = 0;
            player->injury_dtd_injury = 0;
            player->injury_left = 0;
            player->dtd_injury_effect = 0;
        }
    }

    int32_t frame(int32_t count = 1) {
        int32_t result = 0;
        for (int32_t i = 0; i < count; ++i) {
            harness.pump();
            result = wm_run_frame();
        }
        return result;
    }
    void click(WM_SCREEN_OBJECT& object) {
        const int32_t x = object.x + object.width / 2;
        const int32_t y = object.y + object.height / 2;
        harness.window().move(x, y);
        frame();
        harness.window().click(x, y);
        frame(2);
    }
    static void walk(WM_SCREEN_OBJECT* root, std::vector<WM_SCREEN_OBJECT*>& all) {
        if (root == nullptr) return;
        all.push_back(root);
        for (WM_SCREEN_OBJECT* child : root->get_children()) walk(child, all);
        if (auto* grid = dynamic_cast<WM_GRID*>(root))
            for (int32_t r = 0; r < grid->get_row_count(); ++r)
                for (int32_t c = 0; c < 32; ++c) walk(grid->get_cell(r, c), all);
    }
    static std::vector<WM_SCREEN_OBJECT*> objects_of(int32_t area_index) {
        std::vector<WM_SCREEN_OBJECT*> all;
        if (WM_SCREEN_AREA* area = wm_area(area_index))
            for (WM_SCREEN_OBJECT* child : area->get_children()) walk(child, all);
        return all;
    }
    static WM_BUTTON* game_button(const std::string& caption) {
        for (WM_SCREEN_OBJECT* object : objects_of(WM_AREA_GAME))
            if (auto* button = dynamic_cast<WM_BUTTON*>(object))
                if (caption == button->get_text() && button->visible) return button;
        return nullptr;
    }
    static bool game_shows(const std::string& text) {
        for (WM_SCREEN_OBJECT* object : objects_of(WM_AREA_GAME))
            if (auto* script = dynamic_cast<WM_SCRIPT*>(object))
                if (script->get_text() != nullptr && text == script->get_text()) return true;
        return false;
    }
    static GAME_PAGE* page() { return live_game_page(); }
    // What the window manager does with a result of the page's handler: a new page is built, 5 rebuilds.
    int32_t act(int32_t result) {
        if (result >= WM_RESULT_SWITCH) {
            wm_apply_area_page(wm_system(), WM_AREA_GAME);
        } else if (result == WM_RESULT_RECREATE_AREA) {
            wm_area(WM_AREA_GAME)->refresh_requested = 1;
        }
        frame(2);
        return result;
    }

    // Opens today's game from the day cell's menu of the upper bar, as the user does.
    GAME_PAGE* open_from_day_cell() {
        WM_MENU* menu = nullptr;
        WM_BUTTON* item = nullptr;
        for (WM_SCREEN_OBJECT* object : objects_of(WM_AREA_UPPER)) {
            auto* candidate = dynamic_cast<WM_MENU*>(object);
            if (candidate == nullptr || candidate->get_popup() == nullptr) continue;
            std::vector<WM_SCREEN_OBJECT*> items;
            walk(candidate->get_popup(), items);
            for (WM_SCREEN_OBJECT* entry : items)
                if (auto* button = dynamic_cast<WM_BUTTON*>(entry))
                    if (std::string(button->get_text()).rfind("Play Game against ", 0) == 0) menu = candidate, item = button;
        }
        EXPECT_NE(item, nullptr) << "no \"Play Game against ...\" in the day cell";
        if (item == nullptr) return nullptr;
        EXPECT_EQ(item->user_data, 109);
        click(*menu);
        click(*item);
        frame(2);
        return page();
    }
    // "Start Game" clicked; the broadcast page after it.
    GAME_PAGE* start() {
        WM_BUTTON* start_button = game_button("Start Game");
        EXPECT_NE(start_button, nullptr);
        if (start_button == nullptr) return nullptr;
        click(*start_button);
        frame(2);
        return page();
    }
    // "GAME" clicked until it takes: the button stands at the game's stops (a play told for the user's side is
    // continued first with a key), and a click that lands while a play's lines are shown is ignored. A side of
    // the user's that loses a man on the way (hurt or thrown out) holds the game on its view; the test that
    // only plays the game out then hands that side's substitutions to the computer, as the options allow.
    void quick_play_whole_game() {
        local_user().pbp_speed = PBP_SPEED_INSTANT;
        for (int32_t attempt = 0; attempt < 200 && page()->game != nullptr && !page()->game->game_over; ++attempt) {
            const int32_t mode = page()->screen_mode;
            if ((mode == GAME_MODE_VISITORS || mode == GAME_MODE_HOME) && page()->lineup_note != nullptr) {
                page()->set_side_control(mode - GAME_MODE_VISITORS, GS_SUBSTITUTIONS_CONTROL, false);
                frame(2);
            }
            WM_BUTTON* whole = game_button("GAME");
            if (whole != nullptr && whole->visible != 0) {
                click(*whole);
                continue;
            }
            if (page()->state.waiting_for_continue) harness.window().tap_key(VK_SPACE);
            harness.clock().advance(1000);
            frame();
        }
        frame(3);
    }
    // The rest of the game quick-played and the game left, so that the next test meets a day's game afresh: from
    // the broadcast view's button or, on the other views, the quick-play bar's.
    void play_out_and_leave() {
        quick_play_whole_game();
        WM_BUTTON* leave = game_button("LEAVE GAME");
        if (leave == nullptr) leave = game_button("LEAVE GAME ");
        ASSERT_NE(leave, nullptr);
        click(*leave);
        frame(3);
    }
    // Every area of both sides handed to the computer.
    void computer_runs_both_sides() {
        for (int32_t side = 0; side < GAME_SIDES; ++side)
            for (const int32_t area : {GS_OFFENSE_CONTROL, GS_BASERUNNING_CONTROL, GS_PITCHING_CONTROL,
                                       GS_DEFENSE_CONTROL, GS_SUBSTITUTIONS_CONTROL})
                page()->set_side_control(side, area, false);
        act(WM_RESULT_RECREATE_AREA);
    }
    static bool bars_shown() {
        return wm_area(WM_AREA_UPPER)->visible != 0 && wm_area(WM_AREA_MAIN)->visible != 0 &&
               wm_area(WM_AREA_GAME)->visible == 0;
    }

    test_support::PLATFORM_HARNESS harness;
    test_support::SKIN_CACHE_FOLDER skin_cache;
};

TEST_F(GAME_PAGE_TEST, TheDayCellOpensThePreGameTabsAndCancelStoresNothing) {
    SCHEDULED_GAME* scheduled = todays_game();
    ASSERT_NE(scheduled, nullptr);
    const int32_t wins_before = user_team().get_last_win_pct_x1000();
    GAME_PAGE* shown = open_from_day_cell();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->screen_mode, GAME_MODE_OPTIONS);
    EXPECT_NE(wm_area(WM_AREA_GAME)->visible, 0);
    EXPECT_EQ(wm_area(WM_AREA_UPPER)->visible, 0);
    EXPECT_EQ(wm_area(WM_AREA_MAIN)->visible, 0);
    ASSERT_NE(shown->frame, nullptr);
    std::vector<std::string> tabs;
    for (int32_t i = 0; i < shown->frame->tab_count; ++i) tabs.push_back(shown->frame->tabs[i].caption);
    const std::string away = gs_game_database->get_team(scheduled->away_team)->name.c_str();
    const std::string home = gs_game_database->get_team(scheduled->home_team)->name.c_str();
    EXPECT_EQ(tabs, (std::vector<std::string>{"Options & Preview", "Team Stats", away + " Lineup & Starting Pitcher",
                                              home + " Lineup & Starting Pitcher"}));
    ASSERT_NE(game_button("Start Game"), nullptr);
    // A tab click builds the next page, which takes the game over.
    click(*shown->frame->tab_buttons[2]);
    frame(2);
    ASSERT_NE(page(), nullptr);
    EXPECT_EQ(page()->screen_mode, GAME_MODE_VISITORS);
    EXPECT_NE(page()->game, nullptr);
    click(*game_button("Cancel Game"));
    frame(2);
    EXPECT_TRUE(bars_shown());
    EXPECT_EQ(page() != nullptr ? page()->game.get() : nullptr, nullptr);
    EXPECT_EQ(scheduled->played, 0);
    EXPECT_EQ(user_team().get_last_win_pct_x1000(), wins_before);
    EXPECT_EQ(todays_game(), scheduled);
}

// The Team Stats tab's "Starters' ERA" and "Bullpen ERA" of each side are 9 x ER / IP of the club's starters'
// and relievers' own game lines of the season (a starter's line is that of a game he started).
TEST_F(GAME_PAGE_TEST, TheTeamStatsTabTellsTheStartersAndBullpenEraOfTheirOwnLines) {
    // A week of the season played first, so that both clubs' starters and bullpens have lines.
    for (int32_t day = 0; day < 7; ++day) game_world()->next_day();
    to_a_game_day();
    wm_refresh_all_areas();
    frame(2);
    SCHEDULED_GAME* scheduled = todays_game();
    ASSERT_NE(scheduled, nullptr);
    std::set<int32_t> counted_games;
    for (int32_t i = 0; i < world().scheduled_games.get_count(); ++i) {
        const auto* game = world().scheduled_games.get_as<SCHEDULED_GAME>(i);
        if (game != nullptr && (game->game_type == GT_REGULAR || game->game_type == GT_PLAYOFF))
            counted_games.insert(game->game_id);
    }
    // What each side's figures should read, starters first.
    std::vector<std::string> expected;
    for (const int32_t team_id : {scheduled->away_team, scheduled->home_team}) {
        int32_t er[2] = {};
        int32_t outs[2] = {};
        for (int32_t i = 0; i < gs_game_database->players.get_count(); ++i) {
            const auto* player = gs_game_database->players.get_as<PLAYER>(i);
            for (int32_t g = 0; player != nullptr && g < player->lists().game_pitching_lines.get_count();
                 ++g) {
                const auto* line = player->lists().game_pitching_lines.get_as<BASIC_PITCHING_STATS>(g);
                if (line->team_id != team_id || line->year != game_world()->top->season_year || counted_games.count(line->game_id) == 0)
                    continue;
                const int32_t part = line->gs > 0 ? 0 : 1;
                er[part] += line->er;
                outs[part] += line->ip * 3 + line->ipf;
            }
        }
        ASSERT_GT(outs[0], 0) << "team " << team_id << " has pitched no game";
        ASSERT_GT(outs[1], 0) << "team " << team_id << "'s bullpen has pitched no out";
        for (int32_t part = 0; part < 2; ++part) {
            char figure[16];
            std::snprintf(figure, sizeof figure, "%.2f", 27.0 * er[part] / outs[part]);
            expected.push_back(figure);
        }
    }
    EXPECT_NE(expected, std::vector<std::string>(4, "0.00"));
    GAME_PAGE* shown = open_from_day_cell();
    ASSERT_NE(shown, nullptr);
    click(*shown->frame->tab_buttons[1]);
    frame(2);
    ASSERT_NE(page(), nullptr);
    ASSERT_EQ(page()->screen_mode, GAME_MODE_TEAM_STATS);
    // Each caption's value is the label after it, the away side's panel first.
    std::vector<std::string> read;
    std::vector<WM_SCRIPT*> labels;
    for (WM_SCREEN_OBJECT* object : objects_of(WM_AREA_GAME))
        if (auto* script = dynamic_cast<WM_SCRIPT*>(object); script != nullptr && script->get_text() != nullptr)
            labels.push_back(script);
    for (size_t i = 0; i + 1 < labels.size(); ++i) {
        const std::string caption = labels[i]->get_text();
        if (caption != "Starters' ERA" && caption != "Bullpen ERA") continue;
        const std::string value = labels[i + 1]->get_text();
        read.push_back(value.substr(0, value.find(" - ")));
    }
    EXPECT_EQ(read, expected);
    if (WM_BUTTON* cancel = game_button("Cancel Game")) click(*cancel);
    frame(2);
    EXPECT_EQ(scheduled->played, 0);
}

// A ranking of the Team Stats tab is bold where its club ranks above the other club in the same ranking: the
// batting block's "Strikeouts" and "Bases-On-Balls" are weighed against the other's batting, not his pitchers'.
TEST_F(GAME_PAGE_TEST, TheTeamStatsBoldTheBetterRankOfTheSameBlock) {
    GAME_PAGE* shown = open_from_day_cell();
    ASSERT_NE(shown, nullptr);
    TEAM& away = *shown->game->sides[0].team;
    TEAM& home = *shown->game->sides[1].team;
    // The visitors strike out least and walk most at bat, their pitchers strike out least and walk most; the home
    // side the other way round.
    away.batting_stats.k = 0;
    away.batting_stats.bb = 1000000;
    home.batting_stats.k = 1000000;
    home.batting_stats.bb = 0;
    away.pitching_stats.k = 0;
    away.pitching_stats.bb = 1000000;
    home.pitching_stats.k = 1000000;
    home.pitching_stats.bb = 0;
    click(*shown->frame->tab_buttons[1]);
    frame(2);
    ASSERT_NE(page(), nullptr);
    ASSERT_EQ(page()->screen_mode, GAME_MODE_TEAM_STATS);
    const uint8_t bold = get_style_set("VERDANA_BLACK_BOLD").font_id;
    // The test run's cached skin names no fonts (every style draws in the default font): bold cannot be told there.
    if (bold == get_style_set("VERDANA_BLACK").font_id) GTEST_SKIP() << "the skin's styles have no fonts of their own";
    std::vector<WM_SCRIPT*> labels;
    for (WM_SCREEN_OBJECT* object : objects_of(WM_AREA_GAME))
        if (auto* script = dynamic_cast<WM_SCRIPT*>(object); script != nullptr && script->get_text() != nullptr)
            labels.push_back(script);
    // Each panel's walks and strikeouts, batting then pitching, the visitors' panel first.
    std::vector<std::pair<std::string, bool>> read;
    for (size_t i = 0; i + 1 < labels.size(); ++i) {
        const std::string caption = labels[i]->get_text();
        if (caption != "Strikeouts" && caption != "Bases-On-Balls") continue;
        read.emplace_back(caption, labels[i + 1]->font_id == bold);
    }
    EXPECT_EQ(read, (std::vector<std::pair<std::string, bool>>{{"Bases-On-Balls", true},
                                                               {"Strikeouts", true},
                                                               {"Bases-On-Balls", false},
                                                               {"Strikeouts", false},
                                                               {"Bases-On-Balls", false},
                                                               {"Strikeouts", false},
                                                               {"Bases-On-Balls", true},
                                                               {"Strikeouts", true}}));
    if (WM_BUTTON* cancel = game_button("Cancel Game")) click(*cancel);
    frame(2);
}

TEST_F(GAME_PAGE_TEST, StartGameReportsTheFirstLineupFaultOfTheUsersSide) {
    ASSERT_NE(open_from_day_cell(), nullptr);
    GAME& game = *page()->game;
    const int32_t side = game.sides[0].human_substitutions ? 0 : 1;
    GAME_SIDE& own = game.sides[side];
    // What the cases change and the refused start reads back (a side holds its own copy of a team's strategy
    // and is not copied whole).
    struct SAVED {
        int16_t starter;
        GAME_ORDER_SLOT order[GAME_LINEUP_SLOTS];
        GAME_ORDER_SLOT checked_order[GAME_LINEUP_SLOTS];
        uint8_t order_checked;
    };
    SAVED saved{own.starter, {}, {}, own.order_checked};
    std::copy(std::begin(own.order), std::end(own.order), saved.order);
    std::copy(std::begin(own.checked_order), std::end(own.checked_order), saved.checked_order);
    const auto restore = [&] {
        own.starter = saved.starter;
        std::copy(std::begin(saved.order), std::end(saved.order), own.order);
        std::copy(std::begin(saved.checked_order), std::end(saved.checked_order), own.checked_order);
        own.order_checked = saved.order_checked;
    };
    const std::string team = own.team->name.c_str();
    PLAYER& first = *game.player_of(own.order[0].player);
    struct CASE {
        const char* fault;
        std::function<void()> make;
        std::string message;
    };
    const std::vector<CASE> cases = {
        {"no starter, and a player twice", [&] { own.starter = NO_GAME_PLAYER; own.order[1].player = own.order[0].player; },
         team + " has no starting pitcher selected or one that is injured. Please select a starting pitcher who is "
                "eligible to play!"},
        {"an injured player, and a player twice",
         [&] {
             first.injury_is_injured = 1;
             first.injury_dtd_injury = 0;
             own.order[1].player = own.order[0].player;
         },
         team + " has an in jured player in the lineup: " + first.get_full_name(false).c_str()},
        {"a player twice", [&] { own.order[1].player = own.order[0].player; },
         team + " has a player in the lineup listed twice!"},
        {"a position missing", [&] { own.order[1].position = own.order[0].position; },
         team + " has a position missing in its lineup: "},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.fault);
        restore();
        first.injury_is_injured = 0;
        c.make();
        page()->last_message.clear();
        EXPECT_EQ(page()->handle(nullptr, GS_START_GAME, 0), 0);
        EXPECT_EQ(page()->last_message.rfind(c.message, 0), 0u) << page()->last_message;
        EXPECT_NE(page()->game->not_started, 0);
        WM_SCREEN_OBJECT* box = wm_newest_visible_top_level();
        ASSERT_NE(box, nullptr);
        wm_area(WM_AREA_GAME)->remove_top_level_object(box, true);
        EXPECT_EQ(wm_newest_visible_top_level(), nullptr);
    }
    restore();
    first.injury_is_injured = 0;
    // A computer side with an empty slot starts anyway.
    game.sides[1 - side].order[3].player = NO_GAME_PLAYER;
    game.sides[1 - side].human_substitutions = 0;
    page()->last_message.clear();
    local_user().simulate_world_in_background = 1;
    EXPECT_EQ(act(page()->handle(nullptr, GS_START_GAME, 0)), WM_RESULT_SWITCH);
    ASSERT_NE(page(), nullptr);
    EXPECT_EQ(page()->screen_mode, GAME_MODE_BROADCAST);
    EXPECT_EQ(page()->game->not_started, 0);
    EXPECT_TRUE(page()->last_message.empty());
    // The day's other games run beside it.
    EXPECT_FALSE(page()->game->side_games.empty());
    play_out_and_leave();
}

TEST_F(GAME_PAGE_TEST, AGamePlayedToItsEndIsStoredWhenLeft) {
    SCHEDULED_GAME* scheduled = todays_game();
    ASSERT_NE(scheduled, nullptr);
    ASSERT_NE(open_from_day_cell(), nullptr);
    local_user().pbp_speed = PBP_SPEED_INSTANT;
    ASSERT_NE(start(), nullptr);
    EXPECT_EQ(page()->screen_mode, GAME_MODE_BROADCAST);
    // Before the 9th inning the quick-play bar offers the innings ahead; "LP" stays empty without a pitch.
    EXPECT_NE(game_button("9th"), nullptr);
    EXPECT_EQ(last_pitch_text(*page()->game), "");
    const int32_t game_id = scheduled->game_id;
    quick_play_whole_game();
    ASSERT_NE(page(), nullptr);
    EXPECT_NE(page()->game->game_over, 0);
    // The end of the game switched to the box score once.
    EXPECT_EQ(page()->screen_mode, GAME_MODE_BOX_SCORE);
    // The box score and the game log are their pages in browser panels.
    ASSERT_NE(page()->report_panel, nullptr);
    ASSERT_NE(page()->report_panel->browser, nullptr);
    EXPECT_EQ(page()->report_panel->browser->name, "game_box_" + std::to_string(game_id) + ".html");
    page()->frame->selected_id = GAME_MODE_GAME_LOG;
    EXPECT_EQ(act(page()->handle(page()->frame, 0, 0)), WM_RESULT_SWITCH);
    ASSERT_NE(page()->report_panel, nullptr);
    ASSERT_NE(page()->report_panel->browser, nullptr);
    EXPECT_EQ(page()->report_panel->browser->name, "log_" + std::to_string(game_id) + ".html");
    page()->frame->selected_id = GAME_MODE_BROADCAST;
    EXPECT_EQ(act(page()->handle(page()->frame, 0, 0)), WM_RESULT_SWITCH);
    EXPECT_EQ(page()->screen_mode, GAME_MODE_BROADCAST);
    frame(3);
    EXPECT_EQ(page()->screen_mode, GAME_MODE_BROADCAST);
    // "Save Replay as..." with "test" writes "test.rpl" in the replays folder and says where; the same name
    // again asks before replacing, and "No" keeps the file.
    const FOLDER* replays = gs_game_database->get_folder(LEAGUE_FOLDER_REPLAYS);
    ASSERT_NE(replays, nullptr);
    replays->delete_file("test.rpl");
    WM_BUTTON* save = game_button("Save Replay as...");
    ASSERT_NE(save, nullptr);
    click(*save);
    ASSERT_NE(page()->save_dialog, nullptr);
    // The boxes the user would close with their buttons.
    const auto close_boxes = [] {
        while (WM_SCREEN_OBJECT* box = wm_newest_visible_top_level()) wm_area(WM_AREA_GAME)->remove_top_level_object(box, true);
    };
    const auto save_as = [&](const char* typed) {
        if (page()->save_dialog == nullptr) act(page()->handle(nullptr, RS_SAVE, 0));
        ASSERT_NE(page()->save_dialog, nullptr);
        page()->save_dialog->get_field()->set_text(typed);
        act(page()->handle(nullptr, RS_SAVE_OK, 0));
    };
    save_as("test");
    ASSERT_TRUE(replays->file_exists("test.rpl")) << page()->last_message;
    EXPECT_EQ(page()->last_message, std::string("File saved as:\n") + replays->get_file_path("test.rpl"));
    close_boxes();
    save_as("test");
    EXPECT_EQ(page()->last_message, "A replay of this name exists already. Do you want to replace it?");
    act(page()->handle(nullptr, RS_REPLACE_NO, 0));
    close_boxes();
    EXPECT_TRUE(replays->file_exists("test.rpl"));
    save_as("test");
    act(page()->handle(nullptr, RS_REPLACE_YES, 0));
    EXPECT_EQ(page()->last_message.rfind("File saved as:\n", 0), 0u) << page()->last_message;
    close_boxes();
    // Back to the box score, a recap written and sent with the result.
    page()->frame->selected_id = GAME_MODE_BOX_SCORE;
    EXPECT_EQ(act(page()->handle(page()->frame, 0, 0)), WM_RESULT_SWITCH);
    click(*game_button("Write Recap"));
    frame(2);
    ASSERT_NE(page()->recap_headline, nullptr);
    // Both fields take what the user types into them (a character a frame).
    const auto type = [&](const std::string& text) {
        for (const char c : text) {
            harness.window().type_text(std::string(1, c).c_str());
            frame();
        }
        frame();
    };
    click(*page()->recap_headline);
    type("A day at the park");
    EXPECT_EQ(std::string(page()->recap_headline->get_text().c_str()), "A day at the park");
    const GAME& played = *page()->game;
    const PLAYER& named = *played.player_of(played.sides[0].order[0].player);
    const std::string story = std::string(named.get_full_name(false).c_str()) + " led " +
                              played.sides[1].team->name.c_str() + " in a game of nine innings.";
    click(*page()->recap_text);
    type(story);
    EXPECT_EQ(std::string(page()->recap_text->get_text().c_str()), story);
    EXPECT_EQ(std::string(page()->game->recap_headline.c_str()), "A day at the park");
    EXPECT_EQ(std::string(page()->game->recap_body.c_str()), story);
    const int32_t messages_before = gs_game_database->messages.get_count();
    click(*game_button("LEAVE GAME"));
    frame(3);
    EXPECT_TRUE(bars_shown());
    EXPECT_EQ(scheduled->played, 1);
    EXPECT_EQ(scheduled->game_id, game_id);
    // One news message holds the recap, with the player and the team it names as links.
    std::vector<const MAIL_MESSAGE*> recaps;
    for (int32_t i = messages_before; i < gs_game_database->messages.get_count(); ++i) {
        const auto* message = static_cast<const MAIL_MESSAGE*>(gs_game_database->messages.get(i));
        if (message != nullptr && std::string(message->subject.c_str()) == "A day at the park") recaps.push_back(message);
    }
    ASSERT_EQ(recaps.size(), 1u);
    const std::string body = recaps[0]->body.c_str();
    EXPECT_NE(body.find(":player#" + std::to_string(named.id) + ">"), std::string::npos) << body;
    EXPECT_NE(body.find(":team#"), std::string::npos) << body;
    // Saved and loaded again, the result is still there.
    const uint8_t runs_away = scheduled->runs0;
    const uint8_t runs_home = scheduled->runs1;
    ASSERT_TRUE(gs_game_database->save_database(false));
    {
        DATABASE loaded((std::string(gs_game_database->get_game_name().c_str()) + ".lg").c_str());
        DATABASE* saved = gs_game_database;
        gs_game_database = &loaded;
        const bool read = loaded.load_database(true);
        const SCHEDULED_GAME* again =
            read ? loaded.world->scheduled_games.get_as<SCHEDULED_GAME>(game_id - 1) : nullptr;
        const bool kept = again != nullptr && again->game_id == game_id && again->played == 1 &&
                          again->runs0 == runs_away && again->runs1 == runs_home;
        loaded.loaded = 0;
        loaded.free_database();
        gs_game_database = saved;
        EXPECT_TRUE(read);
        EXPECT_TRUE(kept);
    }
    // The next day does not play it again.
    const int32_t runs = scheduled->runs0 + scheduled->runs1;
    game_world()->next_day();
    EXPECT_EQ(scheduled->runs0 + scheduled->runs1, runs);
    EXPECT_EQ(scheduled->played, 1);
}

TEST_F(GAME_PAGE_TEST, InstantShowsAPlayInOneFrameAndThePauseWaitsForAKey) {
    ASSERT_NE(open_from_day_cell(), nullptr);
    // The computer runs both sides.
    computer_runs_both_sides();
    local_user().pbp_speed = PBP_SPEED_INSTANT;
    local_user().live_game_pauses = 1;
    ASSERT_NE(start(), nullptr);
    // Step until a play is being shown: with "Instant" its lines all came in the frame that began it.
    for (int32_t i = 0; i < 200 && !page()->state.waiting_for_continue; ++i) {
        // Watched with the pause, each pitch waits for "1 - Continue".
        if (page()->state.step_phase == 5 && page()->strategy_buttons[0]->visible) {
            EXPECT_EQ(std::string(page()->strategy_buttons[0]->get_text()), "1 - Continue");
            harness.window().type_text("1");
        }
        frame();
        if (page()->state.play_in_progress && page()->state.play_lines.empty()) {
            // The next frame shows every line of the play.
            frame();
            const GAME_WATCH* watch = commentary_presentation().watch(*page()->game);
            ASSERT_NE(watch, nullptr);
            EXPECT_EQ(page()->state.pbp_shown, watch->commentary.size());
            EXPECT_FALSE(page()->state.play_lines.empty());
        }
    }
    ASSERT_TRUE(page()->state.waiting_for_continue);
    EXPECT_FALSE(page()->state.play_lines.empty());
    // After a pitch the "LP" cell holds its speed.
    EXPECT_NE(last_pitch_text(*page()->game).find(" mph"), std::string::npos);
    // With the pause it waits, whatever the time, until a key.
    harness.clock().advance(5000);
    frame(3);
    EXPECT_TRUE(page()->state.waiting_for_continue);
    // A click on the play-by-play box's scroll bar (its rightmost 30 pixels) does not continue.
    ASSERT_NE(page()->pbp_box, nullptr);
    const int32_t bar_x = page()->pbp_box->x + page()->pbp_box->width - 10;
    const int32_t bar_y = page()->pbp_box->y + 60;
    harness.window().move(bar_x, bar_y);
    frame();
    harness.window().click(bar_x, bar_y);
    frame(2);
    EXPECT_TRUE(page()->state.waiting_for_continue);
    harness.window().tap_key(VK_SPACE);
    frame(2);
    EXPECT_FALSE(page()->state.waiting_for_continue);
    // A click elsewhere in the box continues too.
    for (int32_t i = 0; i < 200 && !page()->state.waiting_for_continue; ++i) {
        if (page()->state.step_phase == 5 && page()->strategy_buttons[0]->visible) harness.window().type_text("1");
        frame();
    }
    ASSERT_TRUE(page()->state.waiting_for_continue);
    click(*page()->pbp_box);
    EXPECT_FALSE(page()->state.waiting_for_continue);
    // Without the pause a play's last line stays 700 ms.
    local_user().live_game_pauses = 0;
    for (int32_t i = 0; i < 200 && !page()->state.waiting_for_continue; ++i) frame();
    ASSERT_TRUE(page()->state.waiting_for_continue);
    harness.clock().advance(699);
    frame();
    EXPECT_TRUE(page()->state.waiting_for_continue);
    harness.clock().advance(1);
    frame();
    EXPECT_FALSE(page()->state.waiting_for_continue);
    play_out_and_leave();
}

// Watched with the pause in one-pitch mode, "1 - Continue" runs the plate appearance to its end: the next stop is
// before the next batter's first pitch, unless a bunt was missed (a missed bunt ends the step and stops there).
TEST_F(GAME_PAGE_TEST, ContinueRunsTheWatchedPlateAppearanceInOnePitchMode) {
    ASSERT_NE(open_from_day_cell(), nullptr);
    computer_runs_both_sides();
    local_user().pbp_speed = PBP_SPEED_INSTANT;
    local_user().live_game_pauses = 1;
    ASSERT_NE(start(), nullptr);
    page()->game->keep_play_calls = 1;
    for (int32_t pa = 0; pa < 5 && !page()->game->game_over; ++pa) {
        SCOPED_TRACE(pa);
        const auto at_the_stop = [&] {
            return page()->state.step_phase == 5 && !page()->state.play_in_progress &&
                   !page()->state.waiting_for_continue && page()->strategy_buttons[0]->visible;
        };
        for (int32_t i = 0; i < 300 && !at_the_stop(); ++i) {
            if (page()->state.waiting_for_continue) harness.window().tap_key(VK_SPACE);
            frame();
        }
        ASSERT_TRUE(at_the_stop());
        // Every stop comes before the first pitch of a plate appearance or right after a missed bunt (its step
        // ends with the pitch).
        const GAME& game = *page()->game;
        const auto& told = commentary_presentation().watch(game)->commentary;
        const std::string last = told.empty() ? std::string() : told.back().text;
        const bool after_missed_bunt = game.pa_pitches.size() >= 1 && game.pa_pitches.back().result != PITCH_IN_PLAY &&
                                       last.find("bunt") != std::string::npos;
        EXPECT_TRUE(game.pa_pitches.empty() || after_missed_bunt) << game.pa_pitches.size() << " pitches: " << last;
        harness.window().type_text("1");
        frame(2);
    }
    play_out_and_leave();
}

// A tab clicked while a play's lines are told changes the view at once: a view of the field tells the rest of the
// play, any other view takes the play as told (its lines kept for "Replay last PbP") and the game goes on there.
TEST_F(GAME_PAGE_TEST, ATabChosenWhileAPlayIsToldChangesTheViewAtOnce) {
    ASSERT_NE(open_from_day_cell(), nullptr);
    computer_runs_both_sides();
    local_user().pbp_speed = 2;
    local_user().pbp_delay_mode = 0;
    local_user().live_game_pauses = 0;
    ASSERT_NE(start(), nullptr);
    const auto told = [&] { return commentary_presentation().watch(*page()->game)->commentary.size(); };
    // Frames until a play is being told with lines still to come.
    const auto mid_play = [&] {
        for (int32_t i = 0; i < 3000; ++i) {
            if (page()->state.play_in_progress && !page()->state.play_lines.empty() && page()->state.pbp_shown < told())
                return true;
            harness.clock().advance(100);
            frame();
        }
        return false;
    };
    ASSERT_TRUE(mid_play());
    click(*page()->frame->tab_buttons[1]);
    ASSERT_EQ(page()->screen_mode, GAME_MODE_WEBCAST);
    EXPECT_TRUE(page()->state.play_in_progress);
    for (int32_t i = 0; i < 200 && !page()->state.waiting_for_continue; ++i) {
        harness.clock().advance(1000);
        frame();
    }
    EXPECT_TRUE(page()->state.waiting_for_continue);
    EXPECT_EQ(page()->state.pbp_shown, told());
    ASSERT_TRUE(mid_play());
    const size_t lines = told();
    const std::string last = commentary_presentation().watch(*page()->game)->commentary[lines - 1].text;
    click(*page()->frame->tab_buttons[6]);
    ASSERT_EQ(page()->screen_mode, GAME_MODE_OPTIONS);
    EXPECT_FALSE(page()->state.play_in_progress);
    EXPECT_FALSE(page()->state.waiting_for_continue);
    EXPECT_EQ(page()->state.pbp_shown, lines);
    ASSERT_FALSE(page()->state.last_play_lines.empty());
    EXPECT_EQ(page()->state.last_play_lines.back(), last);
    // Back on the field the game goes on.
    click(*page()->frame->tab_buttons[0]);
    ASSERT_EQ(page()->screen_mode, GAME_MODE_BROADCAST);
    for (int32_t i = 0; i < 3000 && told() == lines; ++i) {
        harness.clock().advance(100);
        frame();
    }
    EXPECT_GT(told(), lines);
    play_out_and_leave();
}

// A ball put in play flies over the broadcast's field from home plate to where it lands, its mark telling the kind
// of ball; "Instant" puts it there at once, and with "Ball Animation" off no ball is shown.
TEST_F(GAME_PAGE_TEST, TheBallFliesFromHomePlateToWhereThePlayLands) {
    ASSERT_NE(open_from_day_cell(), nullptr);
    computer_runs_both_sides();
    local_user().pbp_speed = 2;
    local_user().pbp_delay_mode = 0;
    local_user().live_game_pauses = 0;
    ASSERT_NE(start(), nullptr);
    const auto on_screen = [&](int16_t x, int16_t y) {
        const FIELD_CARDS& cards = page()->field_cards;
        return std::pair<int32_t, int32_t>{cards.box->x + field_to_screen(x, cards.width / 640.0),
                                           cards.box->y + field_to_screen(y, cards.height / 480.0)};
    };
    const auto ball_at = [&] {
        const WM_SCRIPT* ball = page()->field_cards.ball;
        return ball != nullptr ? std::pair<int32_t, int32_t>{ball->x, ball->y} : std::pair<int32_t, int32_t>{-1, -1};
    };
    const auto ball_shown = [&] {
        return page()->field_cards.ball != nullptr && page()->field_cards.ball->visible != 0;
    };
    // Frames, the clock 20 ms on each, until a ball is put in play.
    const auto until_a_ball = [&] {
        for (int32_t i = 0; i < 20000 && !ball_shown(); ++i) {
            harness.clock().advance(20);
            frame();
        }
        return ball_shown();
    };
    ASSERT_TRUE(until_a_ball());
    // While it flies the players show their short names and the wall distances.
    for (WM_SCREEN_OBJECT* card : page()->field_cards.full) EXPECT_EQ(card->visible, 0);
    for (WM_SCREEN_OBJECT* tag : page()->field_cards.compact) EXPECT_NE(tag->visible, 0);
    const GAME& game = *page()->game;
    const std::string mark = page()->field_cards.ball->get_text();
    EXPECT_TRUE(mark == "    FOUL" || mark == "    G" || mark == "    L" || mark == "    F") << mark;
    const auto target = on_screen(game.ball_land_x, game.ball_land_y);
    // Home plate of the park's points, less half the ball's 12 pixels.
    const PARK_COORDINATES& points = game.night_game ? game.park->night : game.park->day;
    const int16_t home_x = static_cast<int16_t>(points.ball_locations_x[78] - 6);
    const int16_t home_y = static_cast<int16_t>(points.ball_locations_y[78] - 6);
    EXPECT_EQ(ball_at(), on_screen(home_x, home_y));
    if (target != on_screen(home_x, home_y)) {
        for (int32_t i = 0; i < 2000 && ball_at() != target && ball_shown(); ++i) {
            harness.clock().advance(20);
            frame();
        }
        EXPECT_EQ(ball_at(), target);
    }
    // Instant: the ball lies where the play lands in the frame that tells it.
    while (ball_shown()) {
        harness.clock().advance(1000);
        frame();
    }
    local_user().pbp_speed = PBP_SPEED_INSTANT;
    for (int32_t i = 0; i < 20000 && !ball_shown(); ++i) {
        harness.clock().advance(200);
        frame();
    }
    ASSERT_TRUE(ball_shown());
    EXPECT_EQ(ball_at(), on_screen(page()->game->ball_land_x, page()->game->ball_land_y));
    // Without the animation the field shows no ball.
    while (ball_shown()) {
        harness.clock().advance(1000);
        frame();
    }
    local_user().ball_animation = 0;
    int32_t plays = 0;
    for (int32_t i = 0; i < 2000 && plays < 20 && !page()->game->game_over; ++i) {
        EXPECT_FALSE(ball_shown());
        // The full cards stay through the play.
        if (page()->state.play_in_progress && !page()->field_cards.full.empty())
            EXPECT_NE(page()->field_cards.full.front()->visible, 0);
        plays += page()->state.waiting_for_continue ? 1 : 0;
        harness.clock().advance(1000);
        frame();
    }
    play_out_and_leave();
}

// The title bar of the views with the board and of the options: "Ratings Scouted by: " with the association and
// the manager's scouting director, whose choice the views then show; "Pause after each play" only while the
// computer makes the orders of both sides.
TEST_F(GAME_PAGE_TEST, TheTitleBarChoosesTheScoutAndThePauseWhileTheComputerPlaysBothSides) {
    const auto title_menu = [&]() -> WM_MENU* {
        for (WM_SCREEN_OBJECT* object : page()->frame->title_objects)
            if (auto* menu = dynamic_cast<WM_MENU*>(object)) return menu;
        return nullptr;
    };
    const auto pause_box = [&]() -> WM_CHECK_BOX* {
        for (WM_SCREEN_OBJECT* object : page()->frame->title_objects)
            if (auto* box = dynamic_cast<WM_CHECK_BOX*>(object)) return box;
        return nullptr;
    };
    TEAM& own = user_team();
    const int32_t director = own.get_scouting_director();
    const COACH* scout = director > 0 ? gs_game_database->get_coach(director) : nullptr;
    ASSERT_NE(scout, nullptr) << "the user's club has no scouting director";
    const std::string scout_name = scout->get_full_name(false).c_str();
    ASSERT_NE(open_from_day_cell(), nullptr);
    const GAME& game = *page()->game;
    const bool user_calls = game.sides[game.batting_side].human_offense_calls != 0 ||
                            game.sides[game.fielding_side].human_defense_calls != 0;
    // The options before the game: the menu; the box only where the computer makes the orders.
    ASSERT_NE(title_menu(), nullptr);
    EXPECT_EQ(pause_box() != nullptr, !user_calls);
    ASSERT_NE(start(), nullptr);
    // The director after a separator.
    const auto item = [&](int32_t row) { return title_menu()->get_popup()->get_item(row); };
    ASSERT_NE(title_menu(), nullptr);
    ASSERT_NE(item(0), nullptr);
    ASSERT_NE(item(2), nullptr);
    EXPECT_EQ(std::string(item(0)->get_text()), "ZSB");
    EXPECT_EQ(std::string(item(2)->get_text()), scout_name);
    // The director's ratings, then the association's.
    click(*title_menu());
    click(*item(2));
    frame(2);
    EXPECT_EQ(DATABASE::current_scout_id, director);
    ASSERT_NE(title_menu(), nullptr);
    EXPECT_EQ(std::string(title_menu()->get_text()), "Ratings Scouted by: " + scout_name);
    click(*title_menu());
    click(*item(0));
    frame(2);
    EXPECT_EQ(DATABASE::current_scout_id, -1);
    EXPECT_EQ(std::string(title_menu()->get_text()), "Ratings Scouted by: ZSB");
    // The box comes with the computer making both sides' orders and sets the pause.
    computer_runs_both_sides();
    for (const int32_t tab : {0, 1, 2}) {
        click(*page()->frame->tab_buttons[static_cast<size_t>(tab)]);
        frame(2);
        ASSERT_NE(title_menu(), nullptr) << tab;
        WM_CHECK_BOX* box = pause_box();
        ASSERT_NE(box, nullptr) << tab;
        EXPECT_EQ(box->is_checked(), local_user().live_game_pauses != 0);
        // The title's text ends before the controls begin.
        const WM_SCRIPT& title = *page()->frame->title_label;
        const int32_t text_width = get_text_width(wm_target(), false, title.font_id, title.font_x_sz, title.font_y_sz,
                                                  title.get_text());
        const bool left = (title.label_flags & WM_LABEL_LEFT) != 0;
        const int32_t text_end = left ? title.x + title.gap_left + text_width : title.x + (title.width + text_width) / 2;
        EXPECT_LT(text_end, page()->frame->title_objects.back()->x) << tab;
    }
    local_user().live_game_pauses = 1;
    act(WM_RESULT_RECREATE_AREA);
    ASSERT_NE(pause_box(), nullptr);
    EXPECT_TRUE(pause_box()->is_checked());
    // Its tick off and on again.
    for (const uint8_t pauses : {0, 1}) {
        click(*pause_box()->tick_button);
        frame(2);
        EXPECT_EQ(local_user().live_game_pauses, pauses);
    }
    play_out_and_leave();
}

// A card's name dragged over the broadcast's field moves that point of the park (a fielder's by his position, the
// batter's by his side of the plate), and the cards stand at the new points; a drop off the field moves nothing.
TEST_F(GAME_PAGE_TEST, DraggingACardOnTheFieldMovesThatPointOfThePark) {
    ASSERT_NE(open_from_day_cell(), nullptr);
    ASSERT_NE(start(), nullptr);
    ASSERT_EQ(page()->screen_mode, GAME_MODE_BROADCAST);
    PARK* park = page()->game->setup.park;
    ASSERT_NE(park, nullptr);
    // The points of the picture shown (the game's day or night set).
    PARK_COORDINATES& points = game_park_points(*page()->game, *park);
    const PARK_COORDINATES saved = points;  // put back for the tests after this one
    const auto name_of = [&](int32_t code) -> WM_BUTTON* {
        std::vector<WM_SCREEN_OBJECT*> all;
        walk(page()->field_cards.box, all);
        for (WM_SCREEN_OBJECT* object : all)
            if (auto* name = dynamic_cast<WM_BUTTON*>(object); name != nullptr && name->drag_callback != nullptr &&
                                                               name->drag_value1 == code)
                return name;
        return nullptr;
    };
    const auto drag = [&](WM_BUTTON& name, int32_t dx, int32_t dy) {
        const int32_t sx = name.x + 10;
        const int32_t sy = name.y + 5;
        harness.window().move(sx, sy);
        frame();
        harness.window().press();
        frame();
        harness.window().move(sx + dx / 2, sy + dy / 2);
        frame();
        harness.window().move(sx + dx, sy + dy);
        frame();
        harness.window().release();
        frame(3);
    };
    const bool left = page()->game->batter_left_side != 0;
    struct CASE {
        int32_t code;
        int16_t* x;
        int16_t* y;
    } const cases[] = {{GP_SHORTSTOP, &points.positions_x[GP_SHORTSTOP], &points.positions_y[GP_SHORTSTOP]},
                       {left ? 10 : 11, left ? &points.batter_left_x : &points.batter_right_x,
                        left ? &points.batter_left_y : &points.batter_right_y}};
    for (const CASE& moved : cases) {
        WM_BUTTON* name = name_of(moved.code);
        ASSERT_NE(name, nullptr) << moved.code;
        const PARK_COORDINATES before = points;
        const int16_t x = *moved.x;
        const int16_t y = *moved.y;
        const int32_t shown_x = name->x;
        drag(*name, 40, 30);
        EXPECT_EQ(*moved.x, x + std::lround(40 * 640.0 / page()->field_cards.width)) << moved.code;
        EXPECT_EQ(*moved.y, y + std::lround(30 * 480.0 / page()->field_cards.height)) << moved.code;
        EXPECT_EQ(points.positions_x[GP_CATCHER], before.positions_x[GP_CATCHER]) << "the other points stay";
        // The page is built again: the name stands at the new point.
        ASSERT_NE(name_of(moved.code), nullptr);
        EXPECT_NE(name_of(moved.code)->x, shown_x) << moved.code;
    }
    // Off the field: the point stays.
    WM_BUTTON* shortstop = name_of(GP_SHORTSTOP);
    ASSERT_NE(shortstop, nullptr);
    const int16_t kept = points.positions_x[GP_SHORTSTOP];
    drag(*shortstop, page()->field_cards.box->x - shortstop->x - 40, 0);
    EXPECT_EQ(points.positions_x[GP_SHORTSTOP], kept);
    points = saved;
    play_out_and_leave();
}

// A night game shows the park's night picture and flies its balls by the night points: its cards stand at the
// night points too, and a dragged card moves the night point, not the day one.
TEST_F(GAME_PAGE_TEST, ANightGamesCardsStandAtTheParksNightPoints) {
    ASSERT_NE(open_from_day_cell(), nullptr);
    ASSERT_NE(start(), nullptr);
    ASSERT_EQ(page()->screen_mode, GAME_MODE_BROADCAST);
    PARK* park = page()->game->setup.park;
    ASSERT_NE(park, nullptr);
    const auto shortstop_name = [&]() -> WM_BUTTON* {
        std::vector<WM_SCREEN_OBJECT*> all;
        walk(page()->field_cards.box, all);
        for (WM_SCREEN_OBJECT* object : all)
            if (auto* name = dynamic_cast<WM_BUTTON*>(object); name != nullptr && name->drag_callback != nullptr &&
                                                               name->drag_value1 == GP_SHORTSTOP)
                return name;
        return nullptr;
    };
    const auto rebuild = [&] {
        if (WM_SCREEN_AREA* area = wm_area(WM_AREA_GAME)) area->refresh_requested = 1;
        frame(3);
    };
    // The park's points and the game's time of day are put back for the tests after this one.
    const PARK_COORDINATES saved_night = park->night;
    const int32_t night_game = page()->game->night_game;
    park->night = park->day;
    park->night.positions_x[GP_SHORTSTOP] = static_cast<int16_t>(park->day.positions_x[GP_SHORTSTOP] + 160);
    page()->game->night_game = 0;
    rebuild();
    ASSERT_NE(shortstop_name(), nullptr);
    const int32_t day_x = shortstop_name()->x;
    page()->game->night_game = 1;
    rebuild();
    ASSERT_NE(shortstop_name(), nullptr);
    EXPECT_EQ(shortstop_name()->x - day_x, std::lround(160.0 * page()->field_cards.width / 640));

    const PARK_COORDINATES day = park->day;
    const int16_t night_y = park->night.positions_y[GP_SHORTSTOP];
    WM_BUTTON& name = *shortstop_name();
    const int32_t sx = name.x + 10;
    const int32_t sy = name.y + 5;
    harness.window().move(sx, sy);
    frame();
    harness.window().press();
    frame();
    harness.window().move(sx, sy + 15);
    frame();
    harness.window().move(sx, sy + 30);
    frame();
    harness.window().release();
    frame(3);
    EXPECT_EQ(park->night.positions_y[GP_SHORTSTOP], night_y + std::lround(30 * 480.0 / page()->field_cards.height));
    EXPECT_EQ(park->day.positions_y[GP_SHORTSTOP], day.positions_y[GP_SHORTSTOP]);
    park->night = saved_night;
    page()->game->night_game = night_game;
    rebuild();
    play_out_and_leave();
}

// F1 on the live game screen opens the help of the tab shown, and a message's "Help" the help of its code.
TEST_F(GAME_PAGE_TEST, F1AndTheMessagesHelpOpenTheGameScreensHelp) {
    const std::filesystem::path folder = std::filesystem::path(game_world()->folder()) / "help";
    std::filesystem::create_directories(folder);
    make_help_engine(folder.string(), test_support::source_folder() + "/data/help/templates");
    install_help_hooks();
    const auto help_page = [&] {
        const BROWSER_PANEL* panel = current_browser_panel();
        return help_window_open() && panel != nullptr ? panel->file_name : std::string();
    };
    // The "OK" of the newest window: the help window, then a message box.
    const auto press_ok = [&] {
        WM_BUTTON* ok = nullptr;
        for (WM_SCREEN_OBJECT* top : std::vector<WM_SCREEN_OBJECT*>(wm_top_level_list)) {
            if (top->visible == 0) continue;
            std::vector<WM_SCREEN_OBJECT*> all;
            walk(top, all);
            for (WM_SCREEN_OBJECT* object : all)
                if (auto* button = dynamic_cast<WM_BUTTON*>(object); button != nullptr && button->get_text() != nullptr &&
                                                                    std::string(button->get_text()) == "OK")
                    ok = button;
        }
        ASSERT_NE(ok, nullptr);
        click(*ok);
        harness.clock().advance(2000);
        frame(3);
    };
    const auto close_help = [&] {
        press_ok();
        ASSERT_FALSE(help_window_open());
    };
    ASSERT_NE(open_from_day_cell(), nullptr);
    harness.window().tap_key(VK_F1);
    frame(2);
    EXPECT_EQ(help_page(), "help_game_page.options.html");
    close_help();
    computer_runs_both_sides();
    ASSERT_NE(start(), nullptr);
    harness.window().tap_key(VK_F1);
    frame(2);
    EXPECT_EQ(help_page(), "help_game_page.broadcast.html");
    close_help();
    // "Visit Mound" answers with the pitcher's comment, whose "Help" is the help of pitcher comments.
    page()->message("Pitcher Comment", pitcher_comment(0), 30000035);
    frame();
    EXPECT_EQ(page()->handle(nullptr, 30000035, 0), 0);
    frame(2);
    EXPECT_NE(help_page().find("pitcher_comment"), std::string::npos) << help_page();
    close_help();
    press_ok();
    delete_help_engine();
    play_out_and_leave();
}

// The board follows the narration: while a plate appearance's lines are told at the user's pace, the count,
// the outs and the runs stay as they stood before it; once its last line is shown they are the game's; a long
// line is broken into the rows' width.
TEST_F(GAME_PAGE_TEST, TheBoardKeepsItsFiguresUntilThePlaysLinesAreToldAndLongLinesWrap) {
    ASSERT_NE(open_from_day_cell(), nullptr);
    computer_runs_both_sides();
    local_user().pbp_speed = 0;  // "Very Fast": a line at a time
    local_user().pbp_delay_mode = 0;
    local_user().live_game_pauses = 1;
    ASSERT_NE(start(), nullptr);
    // A plate appearance that changes the count or the outs (one that leaves them as they stood is told and
    // continued).
    std::string before[3];
    bool changed = false;
    for (int32_t pa = 0; pa < 12 && !changed; ++pa) {
        for (int32_t i = 0; i < 100 && (page()->state.step_phase < 3 || page()->state.waiting_for_continue); ++i) {
            if (page()->state.waiting_for_continue) harness.window().tap_key(VK_SPACE);
            frame();
        }
        ASSERT_NE(page()->balls_label, nullptr);
        before[0] = page()->balls_label->get_text();
        before[1] = page()->strikes_label->get_text();
        before[2] = page()->outs_label->get_text();
        act(page()->handle(page()->at_bat_button, GS_AT_BAT, 0));
        ASSERT_TRUE(page()->state.play_in_progress);
        const GAME& now = *page()->game;
        changed = before[0] != std::to_string(now.balls) || before[1] != std::to_string(now.strikes) ||
                  before[2] != std::to_string(now.outs);
        if (changed) break;
        for (int32_t i = 0; i < 400 && page()->state.play_in_progress; ++i) {
            harness.clock().advance(250);
            frame();
        }
    }
    ASSERT_TRUE(changed) << "no plate appearance changed the board";
    EXPECT_EQ(page()->balls_label->get_text(), before[0]);
    EXPECT_EQ(page()->strikes_label->get_text(), before[1]);
    EXPECT_EQ(page()->outs_label->get_text(), before[2]);
    // A page built again meanwhile keeps them too.
    act(WM_RESULT_RECREATE_AREA);
    EXPECT_EQ(page()->outs_label->get_text(), before[2]);
    for (int32_t i = 0; i < 400 && page()->state.play_in_progress; ++i) {
        harness.clock().advance(250);
        frame();
    }
    ASSERT_TRUE(page()->state.waiting_for_continue);
    EXPECT_EQ(page()->balls_label->get_text(), std::to_string(page()->game->balls));
    EXPECT_EQ(page()->outs_label->get_text(), std::to_string(page()->game->outs));
    // A line wider than the play-by-play's rows: every word shown, on as many rows as it needs, none cut; the
    // grid scrolls back to the first of them, the last in view.
    WM_GRID* grid = page()->pbp_grid;
    ASSERT_NE(grid, nullptr);
    std::string line = "Word";
    for (int32_t word = 0; word < 60; ++word) line += " w" + std::to_string(word);
    page()->state.play_lines.assign(1, line);
    page()->show_play_lines();
    std::string joined;
    const WM_STYLE_SET& letters = get_style_set("PBP_TEXT");
    ASSERT_GT(get_text_width(wm_target(), false, letters.resolved_font_id(wm_target()), letters.font_x_sz,
                             letters.font_y_sz, line.c_str()),
              grid->width);
    ASSERT_GT(grid->get_row_count(), 1);
    for (int32_t r = 0; r < grid->get_row_count(); ++r) {
        const auto* shown = dynamic_cast<const WM_SCRIPT*>(grid->get_cell(r, 0));
        ASSERT_NE(shown, nullptr);
        const std::string text = shown->get_text();
        EXPECT_LE(get_text_width(wm_target(), false, shown->font_id, shown->font_x_sz, shown->font_y_sz, text.c_str()),
                  shown->width) << text;
        joined += (joined.empty() ? "" : " ") + text;
    }
    EXPECT_EQ(joined, line);
    EXPECT_EQ(grid->get_last_visible_row(), grid->get_row_count() - 1);
    play_out_and_leave();
}

// The widget desktop's controls set the defence as the broadcast's do: "Defense:" and its two lists at the
// pitching stop, the alignment in words at the batting stop; "Replay last PbP" over the mode switch.
TEST_F(GAME_PAGE_TEST, TheWidgetDesktopsControlsSetTheDefence) {
    local_user().one_pitch_mode_default = 0;
    ASSERT_NE(open_from_day_cell(), nullptr);
    local_user().pbp_speed = PBP_SPEED_INSTANT;
    ASSERT_NE(start(), nullptr);
    click(*page()->frame->tab_buttons[2]);
    ASSERT_EQ(page()->screen_mode, GAME_MODE_WIDGETS);
    const auto stop = [&](int32_t phase, bool user_side_fields) {
        for (int32_t i = 0; i < 3000; ++i) {
            const GAME& game = *page()->game;
            const bool fields = game.sides[game.fielding_side].human_defense_calls != 0;
            if (page()->state.step_phase == phase && !page()->state.play_in_progress &&
                !page()->state.waiting_for_continue && fields == user_side_fields)
                return true;
            // The play's continue, and the first order at the stops not asked for.
            if (page()->state.waiting_for_continue)
                harness.window().tap_key(VK_SPACE);
            else if (page()->state.step_phase == 3 || page()->state.step_phase == 4)
                harness.window().type_text("1");
            frame();
        }
        return false;
    };
    ASSERT_TRUE(stop(3, true));
    ASSERT_NE(page()->defense_label, nullptr);
    ASSERT_NE(page()->infield_list, nullptr);
    ASSERT_NE(page()->outfield_list, nullptr);
    EXPECT_NE(page()->defense_label->visible, 0);
    EXPECT_EQ(std::string(page()->defense_label->get_text()), "Defense:");
    EXPECT_NE(page()->infield_list->visible, 0);
    static_cast<WM_LIST_BOX*>(page()->infield_list)->select_value(INFIELD_GUARD_LINES, false);
    frame();
    EXPECT_EQ(page()->game->infield_alignment, INFIELD_GUARD_LINES);
    ASSERT_NE(page()->mode_button, nullptr);
    EXPECT_EQ(std::string(page()->mode_button->get_text()), "Switch to one-pitch mode");
    ASSERT_NE(page()->replay_button, nullptr);
    EXPECT_EQ(page()->replay_button->y, page()->mode_button->y - 26);
    // The ten order buttons put their captions at the right.
    ASSERT_EQ(page()->strategy_buttons.size(), 10u);
    for (const WM_BUTTON* order : page()->strategy_buttons)
        EXPECT_EQ(order->draw_flags & (WM_BUTTON_LEFT | WM_BUTTON_RIGHT), uint32_t{WM_BUTTON_RIGHT}) << order->get_text();
    ASSERT_TRUE(stop(4, false));
    EXPECT_NE(page()->defense_label->visible, 0);
    EXPECT_EQ(std::string(page()->defense_label->get_text()),
              defense_alignment_text(page()->game->infield_alignment, page()->game->outfield_alignment));
    EXPECT_EQ(page()->infield_list->visible, 0);
    play_out_and_leave();
}

// At a pitching stop whose alignment the computer sets, "Defense:" and the two lists show with the computer's
// alignment chosen in them. The quick-play buttons stand at the stops and go from the order on, while the pitch
// is played and its play told, until the next stop.
TEST_F(GAME_PAGE_TEST, TheControlsShowTheComputersAlignmentAndTheQuickPlayButtonsGoWhileAPitchIsPlayed) {
    local_user().one_pitch_mode_default = 0;
    ASSERT_NE(open_from_day_cell(), nullptr);
    local_user().pbp_speed = 1;
    local_user().pbp_delay_mode = 0;
    ASSERT_NE(start(), nullptr);
    const auto at_pitching_stop = [&] {
        const GAME& game = *page()->game;
        return page()->state.step_phase == 3 && !page()->state.play_in_progress &&
               !page()->state.waiting_for_continue && game.sides[game.fielding_side].human_defense_calls != 0;
    };
    for (int32_t i = 0; i < 3000 && !at_pitching_stop(); ++i) {
        if (page()->state.waiting_for_continue) harness.window().tap_key(VK_SPACE);
        if (page()->state.step_phase == 4 && !page()->state.play_in_progress) harness.window().tap_key(VK_SPACE);
        harness.clock().advance(700);
        frame();
    }
    ASSERT_TRUE(at_pitching_stop());
    const auto all_shown = [&](bool shown) {
        if (page()->quick_play_buttons.empty()) return false;
        for (const WM_BUTTON* quick : page()->quick_play_buttons)
            if ((quick->visible != 0) != shown) return false;
        return true;
    };
    EXPECT_TRUE(all_shown(true));
    GAME& game = *page()->game;
    game.sides[game.fielding_side].human_alignment = 0;
    game.infield_alignment = INFIELD_SHIFT_LEFT;
    game.outfield_alignment = OUTFIELD_DEEP;
    page()->update_strategy_panel();
    ASSERT_NE(page()->defense_label, nullptr);
    EXPECT_NE(page()->defense_label->visible, 0);
    EXPECT_STREQ(page()->defense_label->get_text(), "Defense:");
    ASSERT_NE(page()->infield_list, nullptr);
    EXPECT_NE(page()->infield_list->visible, 0);
    EXPECT_NE(page()->outfield_list->visible, 0);
    EXPECT_EQ(static_cast<WM_LIST_BOX*>(page()->infield_list)->selected_value, INFIELD_SHIFT_LEFT);
    EXPECT_EQ(static_cast<WM_LIST_BOX*>(page()->outfield_list)->selected_value, OUTFIELD_DEEP);
    // "1 - Pitch": the buttons go until the play is told and the next stop comes.
    harness.window().type_text("1");
    frame();
    bool told_hidden = true;
    bool stopped_again = false;
    for (int32_t i = 0; i < 3000 && !stopped_again; ++i) {
        const int32_t phase = page()->state.step_phase;
        if (page()->state.play_in_progress || page()->state.waiting_for_continue || phase == 5)
            told_hidden = told_hidden && all_shown(false);
        if (page()->state.waiting_for_continue) harness.window().tap_key(VK_SPACE);
        harness.clock().advance(100);
        frame();
        stopped_again = (page()->state.step_phase == 3 || page()->state.step_phase == 4) &&
                        !page()->state.play_in_progress && !page()->state.waiting_for_continue &&
                        (at_pitching_stop() || page()->game->sides[page()->game->batting_side].human_offense_calls != 0);
    }
    EXPECT_TRUE(told_hidden);
    ASSERT_TRUE(stopped_again);
    EXPECT_TRUE(all_shown(true));
    play_out_and_leave();
}

TEST_F(GAME_PAGE_TEST, KeysGiveTheOfferedOrdersAndAPitchingOrderReachesTheGame) {
    // Pitch-by-pitch mode: each order is for the next pitch.
    local_user().one_pitch_mode_default = 0;
    ASSERT_NE(open_from_day_cell(), nullptr);
    local_user().pbp_speed = PBP_SPEED_INSTANT;
    ASSERT_NE(start(), nullptr);
    ASSERT_EQ(page()->game->keep_play_calls, 0);
    // Step until the user's side is in the field and the pitching order is due.
    for (int32_t i = 0; i < 3000; ++i) {
        if (page()->state.waiting_for_continue) harness.window().tap_key(VK_SPACE);
        if (page()->state.step_phase == 4 && !page()->state.play_in_progress) harness.window().tap_key(VK_SPACE);
        frame();
        if (page()->state.step_phase == 3 && !page()->state.play_in_progress && !page()->state.waiting_for_continue &&
            page()->game->sides[page()->game->fielding_side].human_defense_calls)
            break;
    }
    ASSERT_EQ(page()->state.step_phase, 3);
    ASSERT_NE(page()->strategy_buttons[1]->user_data, 0);
    EXPECT_EQ(std::string(page()->strategy_buttons[1]->get_text()), "2 - Pitch Around");
    // A key with no order behind it does nothing; "2" gives "Pitch Around" as the next pitch's call.
    harness.window().type_text("0");
    frame();
    EXPECT_EQ(page()->state.step_phase, 3);
    // The alignment lists show at the pitching stop and set the game's alignment.
    ASSERT_NE(page()->infield_list, nullptr);
    EXPECT_NE(page()->infield_list->visible, 0);
    static_cast<WM_LIST_BOX*>(page()->infield_list)->select_value(INFIELD_IN, false);
    static_cast<WM_LIST_BOX*>(page()->outfield_list)->select_value(OUTFIELD_DEEP, false);
    frame();
    EXPECT_EQ(page()->game->infield_alignment, INFIELD_IN);
    EXPECT_EQ(page()->game->outfield_alignment, OUTFIELD_DEEP);
    // "Visit Mound" is the last order: the pitcher answers by his tiredness, and the order goes.
    std::vector<std::string> offered;
    for (WM_BUTTON* order : page()->strategy_buttons)
        if (order->visible) offered.push_back(order->get_text());
    ASSERT_FALSE(offered.empty());
    ASSERT_NE(offered.back().find("Visit Mound"), std::string::npos);
    const std::string key = offered.back().substr(0, offered.back().find(' '));
    const int32_t level = page()->game->get_pitcher_tiredness();
    harness.window().type_text(key == "10" ? "0" : key.c_str());
    frame();
    EXPECT_EQ(page()->last_message, pitcher_comment(level));
    EXPECT_NE(page()->game->sides[page()->game->fielding_side].mound_visit_made, 0);
    if (WM_SCREEN_OBJECT* box = wm_newest_visible_top_level()) wm_area(WM_AREA_GAME)->remove_top_level_object(box, true);
    for (WM_BUTTON* order : page()->strategy_buttons) {
        if (order->visible) {
            EXPECT_EQ(std::string(order->get_text()).find("Visit Mound"), std::string::npos);
        }
    }
    // The mode switch holds orders for the whole at-bat from now on, in this game and the next.
    ASSERT_NE(page()->mode_button, nullptr);
    EXPECT_EQ(std::string(page()->mode_button->get_text()), "Switch to one-pitch mode");
    click(*page()->mode_button);
    frame(2);
    EXPECT_EQ(page()->game->keep_play_calls, 1);
    EXPECT_EQ(local_user().one_pitch_mode_default, 1);
    EXPECT_EQ(std::string(page()->mode_button->get_text()), "Switch to pitch-by-pitch mode");
    click(*page()->mode_button);
    frame(2);
    EXPECT_EQ(page()->game->keep_play_calls, 0);
    // While a play's lines are shown, orders wait; the settings still work (a tab changes the view at once,
    // ATabChosenWhileAPlayIsToldChangesTheViewAtOnce).
    page()->state.play_in_progress = true;
    EXPECT_EQ(page()->handle(page()->strategy_buttons[1], 12, 0), 0);
    EXPECT_EQ(page()->state.step_phase, 3);
    EXPECT_EQ(page()->handle(nullptr, GS_SPEED, 1), WM_RESULT_RECREATE_AREA);
    EXPECT_EQ(local_user().pbp_speed, 1);
    local_user().pbp_speed = PBP_SPEED_INSTANT;
    page()->state.play_in_progress = false;
    harness.window().type_text("22");
    frame();
    EXPECT_EQ(page()->game->defense_call, DEFENSE_PITCH_AROUND);
    EXPECT_EQ(page()->state.step_phase, 4);

    play_out_and_leave();
}

}  // namespace

namespace {

TEST_F(GAME_PAGE_TEST, TheOptionsEnableTheirRowsAndTheDesignatedHitterPreparesTheGameAgain) {
    ASSERT_NE(open_from_day_cell(), nullptr);
    struct CASE {
        int32_t speed;
        bool typed;
    };
    for (const CASE& c : {CASE{2, false}, CASE{PBP_SPEED_CUSTOM, true}, CASE{PBP_SPEED_INSTANT, false}}) {
        SCOPED_TRACE(pbp_speed_name(c.speed));
        act(page()->handle(nullptr, GS_SPEED, c.speed));
        // "Delay Millisec." is a row of the list only with "Custom".
        EXPECT_EQ(page()->typed_delay != nullptr, c.typed);
    }
    local_user().pbp_custom_delay = 7;
    act(page()->handle(nullptr, GS_SPEED, PBP_SPEED_CUSTOM));
    ASSERT_NE(page()->typed_delay, nullptr);
    // The field takes what is typed into it.
    click(*page()->typed_delay);
    harness.window().type_text("5");
    frame(2);
    EXPECT_EQ(local_user().pbp_custom_delay, 75) << page()->typed_delay->get_text();
    // A typed delay that is not a number is no delay.
    page()->typed_delay->set_text("x5");
    page()->handle(page()->typed_delay, GS_TYPED_DELAY, 0);
    EXPECT_EQ(local_user().pbp_custom_delay, 0);
    // "Big" switches the ball animation off.
    local_user().ball_animation = 1;
    act(page()->handle(nullptr, GS_BIG_BOX, 1));
    EXPECT_EQ(local_user().pbp_box, 1);
    EXPECT_EQ(local_user().ball_animation, 0);
    // The designated hitter: a regular-season game lets only the commissioner change it before the first pitch;
    // the change prepares the game again, so that both lineups cover the positions of the rule.
    HUMAN_MANAGER& manager = *gs_game_database->current_human_manager;
    const auto rights = manager.rights;
    for (const bool commissioner : {false, true}) {
        SCOPED_TRACE(commissioner ? "commissioner" : "manager");
        manager.set_commissioner_rights(commissioner);
        act(page()->handle(nullptr, GS_SPEED, local_user().pbp_speed));
        ASSERT_NE(page()->designated_hitter_menu, nullptr);
        EXPECT_EQ(page()->designated_hitter_menu->enabled != 0, commissioner);
        const uint8_t before = page()->game->use_dh;
        act(page()->handle(nullptr, GS_DESIGNATED_HITTER, before ? 0 : 1));
        EXPECT_EQ(page()->game->use_dh != before, commissioner);
        for (int32_t side = 0; side < GAME_SIDES; ++side) {
            bool has_dh = false;
            for (const GAME_ORDER_SLOT& slot : page()->game->sides[side].order) has_dh = has_dh || slot.position == 10;
            EXPECT_EQ(has_dh, page()->game->use_dh != 0) << side;
        }
    }
    manager.rights = rights;
    EXPECT_TRUE(designated_hitter_option_enabled(false, true, false));
    EXPECT_FALSE(designated_hitter_option_enabled(true, true, true));
    click(*game_button("Cancel Game"));
    frame(2);
    EXPECT_TRUE(bars_shown());
}

// The game summary: its title by the kind of game and the clubs' sub-leagues, the start time of another game not
// begun, the home runs with the hitter's count and season total only above the league's low statistics detail,
// the decisions once the game is over and the playoff series.
TEST_F(GAME_PAGE_TEST, TheGameSummaryNamesItsGameAndTellsItsHomeRunsDecisionsAndSeries) {
    ASSERT_NE(open_from_day_cell(), nullptr);
    local_user().pbp_speed = PBP_SPEED_INSTANT;
    ASSERT_NE(start(), nullptr);
    GAME& game = *page()->game;
    SCHEDULED_GAME& scheduled = *game.scheduled_game;
    LEAGUE& league = *game.league;
    TEAM& away = *game.sides[0].team;
    TEAM& home = *game.sides[1].team;
    const int16_t type = scheduled.game_type;
    const int32_t sub_leagues[2] = {away.sub_league_id, home.sub_league_id};
    const int32_t detail = league.stats_detail;
    ASSERT_NE(league.get_sub_league(0), nullptr);
    auto* fixture = new PLAYOFF_FIXTURE();
    fixture->team_id0 = home.team_id;
    fixture->team_id1 = away.team_id;
    fixture->round = 1;
    league.playoff_fixtures.add(fixture);
    const std::string round = league.league_playoffs.round_names[1].c_str();
    struct TITLE {
        const char* what;
        int16_t type;
        int32_t away_sub_league, home_sub_league;
        std::string title;
    } const titles[] = {
        {"both clubs of one sub-league", GT_REGULAR, 0, 0, std::string(league.get_sub_league(0)->name.c_str()) + " Game"},
        {"clubs of two sub-leagues", GT_REGULAR, 0, 1, "Interleague Game"},
        {"spring training", GT_SPRING, 0, 1, "Spring Training Game"},
        {"the playoffs", GT_PLAYOFF, 0, 1, round + " Game"},
    };
    for (const TITLE& t : titles) {
        scheduled.game_type = t.type;
        away.sub_league_id = t.away_sub_league;
        home.sub_league_id = t.home_sub_league;
        EXPECT_EQ(summary_title(game), t.title) << t.what;
    }
    // Before the first pitch another game of the day shows its start time; the page's own game its inning.
    scheduled.time = 1905;
    ASSERT_TRUE(game_not_begun(game));
    EXPECT_EQ(summary_state_text(game, false), "7:05 pm");
    EXPECT_EQ(summary_state_text(game, true), "Top 1");
    // The series in the playoffs, with the leading club's link.
    fixture->result0 = 2;  // the home club's wins
    fixture->result1 = 1;
    const std::string text = summary_text(game, true);
    EXPECT_NE(text.find("\n" + std::string(get_link_tag(home, true, false).c_str()) + " leads series, 2 to 1."), std::string::npos)
        << text;
    EXPECT_EQ(series_line(1, 1, away, home), "Series is tied at 1.");
    // A two-homer game: the count before the season total; with the low detail, "None".
    scheduled.game_type = GT_REGULAR;
    GAME_PLAYER* hitter = nullptr;
    for (GAME_PLAYER& block : game.players)
        if (hitter == nullptr && block.player != nullptr && block.side == 0 && !block.is_pitcher) hitter = &block;
    ASSERT_NE(hitter, nullptr);
    hitter->batting.hr = 2;
    league.stats_detail = 1;
    hitter->player->sum_batting_stats_to_date(scheduled.game_id, league.league_id);
    const std::string entry = std::string(away.abbr.c_str()) + ": " + hitter->player->get_link_tag(false).c_str() + " 2 (" +
                              std::to_string(hitter->player->batting_stats().hr) + ")";
    EXPECT_NE(summary_text(game, true).find("HR - " + entry), std::string::npos) << summary_text(game, true);
    league.stats_detail = 0;
    EXPECT_NE(summary_text(game, true).find("HR - None"), std::string::npos) << summary_text(game, true);
    // Over: the decisions, their records only above the low detail.
    const uint8_t over = game.game_over;
    const int32_t decided[3] = {scheduled.winning_pitcher, scheduled.losing_pitcher, scheduled.save_pitcher};
    const PLAYER& winner = *game.player_of(game.sides[1].starter);
    const PLAYER& loser = *game.player_of(game.sides[0].starter);
    game.game_over = 1;
    scheduled.winning_pitcher = winner.id;
    scheduled.losing_pitcher = loser.id;
    scheduled.save_pitcher = 0;
    EXPECT_EQ(summary_text(game, true).rfind(std::string("W: ") + winner.get_link_tag(false).c_str() + " L: " +
                                                 loser.get_link_tag(false).c_str() + "\nHR - None",
                                             0),
              0u)
        << summary_text(game, true);
    league.stats_detail = 1;
    EXPECT_NE(summary_text(game, true).find(std::string("W: ") + winner.get_link_tag(false).c_str() + " ("), std::string::npos);
    game.game_over = over;
    scheduled.winning_pitcher = decided[0];
    scheduled.losing_pitcher = decided[1];
    scheduled.save_pitcher = decided[2];
    hitter->batting.hr = 0;
    league.stats_detail = detail;
    scheduled.game_type = type;
    away.sub_league_id = sub_leagues[0];
    home.sub_league_id = sub_leagues[1];
    // (The league's list owns its series.)
    for (int32_t i = league.playoff_fixtures.get_count() - 1; i >= 0; --i)
        if (league.playoff_fixtures.get(i) == fixture) league.playoff_fixtures.remove_at(i);
    play_out_and_leave();
}

// The broadcast's pitcher and batter panels: each name over his photo and his club's logo, the figures of the
// season's phase and of today, the ratings overall and against the hand he faces, the pitcher's stamina, hold
// and condition with his pitch count, the batter's bunting; filled again as the game goes on.
TEST_F(GAME_PAGE_TEST, TheBroadcastPanelsShowThePitcherAndTheBatterWithTheirFiguresRatingsAndCondition) {
    ASSERT_NE(open_from_day_cell(), nullptr);
    computer_runs_both_sides();
    local_user().pbp_speed = PBP_SPEED_INSTANT;
    local_user().live_game_pauses = 0;
    ASSERT_NE(start(), nullptr);
    // A few plays in, the pitcher has thrown and the batter up has a line of the game.
    for (int32_t i = 0; i < 3000 && page()->game->players[static_cast<size_t>(page()->game->pitcher)].pitches_thrown < 5; ++i) {
        harness.clock().advance(700);
        frame();
    }
    // The panels are filled at the start of a pitch (the lines of the play before it told).
    for (int32_t i = 0; i < 300 && page()->state.step_phase != 2; ++i) {
        harness.clock().advance(700);
        frame();
    }
    ASSERT_EQ(page()->state.step_phase, 2);
    const GAME& game = *page()->game;
    const PLAYER& pitcher = *game.player_of(game.pitcher);
    const PLAYER& batter = *game.player_of(game.batter);
    const GAME_PLAYER& pitching = game.players[static_cast<size_t>(game.pitcher)];
    ASSERT_GE(pitching.pitches_thrown, 5);
    ASSERT_NE(page()->info_panel, nullptr);
    const auto shows = [&](const std::string& text) {
        std::vector<WM_SCREEN_OBJECT*> all;
        walk(page()->info_panel, all);
        for (WM_SCREEN_OBJECT* object : all) {
            if (auto* label = dynamic_cast<WM_SCRIPT*>(object); label != nullptr && text == label->get_text()) return true;
            if (auto* button = dynamic_cast<WM_BUTTON*>(object); button != nullptr && text == button->get_text()) return true;
        }
        return false;
    };
    EXPECT_TRUE(shows(std::string("Pitching: ") + pitcher_hand_text(pitcher.throws) + " " + pitcher.get_full_name(false).c_str()));
    const int32_t position = game.players[static_cast<size_t>(game.batter)].game_position;
    EXPECT_TRUE(shows(std::string("At Bat: ") + (game.batter_left_side ? "LHB" : "RHB") + " " + batter.get_full_name(false).c_str() +
                      ", " + (position > GP_DESIGNATED_HITTER ? "PH" : get_lineup_position_code(position).c_str())));
    for (const char* caption : {"Stats", "W-L", "ERA", "OPS", "Ratings", "STU", "VELO", "CON", "STE", "Overall", "Today",
                                "Stamina:", "Hold:", "Status:", "Bunt for Hit:", "Sacrifice Bunt:"})
        EXPECT_TRUE(shows(caption)) << caption;
    EXPECT_TRUE(shows(phase_word(game)));
    EXPECT_TRUE(shows(pitcher_condition(pitching.pitches_thrown, pitching.pitch_budget)));
    EXPECT_TRUE(shows(game.batter_left_side ? "Vs LHB" : "Vs RHB"));
    EXPECT_TRUE(shows(pitcher.throws == 2 ? "Vs LHP" : "Vs RHP"));
    EXPECT_FALSE(shows(game.batter_left_side ? "Vs RHB" : "Vs LHB"));
    // Both photos, 80 x 120, and both logos cut to 150 x 120.
    int32_t photos = 0;
    int32_t logos = 0;
    for (WM_SCREEN_OBJECT* child : page()->info_panel->get_children()) {
        if (dynamic_cast<WM_IMAGE*>(child) == nullptr) continue;
        photos += child->width == 80 && child->height == 120 ? 1 : 0;
        logos += child->width == 150 && child->height == 120 ? 1 : 0;
    }
    EXPECT_EQ(photos, 2);
    EXPECT_EQ(logos, static_cast<int32_t>(game.sides[0].team->logo.has_pixels()) +
                         static_cast<int32_t>(game.sides[1].team->logo.has_pixels()));
    // Both fit: no switch.
    EXPECT_EQ(page()->info_switch, nullptr);
    // At the next pitch the pitcher's count on the panel follows.
    const int32_t thrown = pitching.pitches_thrown;
    for (int32_t i = 0; i < 3000 && (pitching.pitches_thrown == thrown || page()->state.step_phase != 2); ++i) {
        harness.clock().advance(700);
        frame();
    }
    if (!page()->game->game_over && page()->game->pitcher != NO_GAME_PLAYER) {
        const GAME_PLAYER& now = page()->game->players[static_cast<size_t>(page()->game->pitcher)];
        EXPECT_TRUE(shows(pitcher_condition(now.pitches_thrown, now.pitch_budget)));
    }
    // The scoreboard's abbreviations keep their letters in their cells: a wide one takes a smaller font.
    TEAM& home = *page()->game->sides[1].team;
    const std::string kept = home.abbr.c_str();
    home.abbr = "MWM";
    page()->update_scoreboard();
    const WM_SCRIPT& abbreviation = *page()->team_labels[1];
    EXPECT_STREQ(abbreviation.get_text(), "MWM");
    EXPECT_LE(get_text_width(wm_target(), false, abbreviation.font_id, abbreviation.font_x_sz, abbreviation.font_y_sz, "MWM"),
              abbreviation.width);
    home.abbr = kept.c_str();
    page()->update_scoreboard();
    // The side at bat keeps its abbreviation in the bright yellow, the final out made too.
    const uint32_t bright = get_style_set("BRIGHT_YELLOW_DIGIT_BIG").fg_colour;
    const uint32_t normal = get_style_set("YELLOW_DIGIT_BIG").fg_colour;
    const int16_t at_bat = page()->game->batting_side;
    const uint8_t over = page()->game->game_over;
    for (const uint8_t ended : {uint8_t{0}, uint8_t{1}}) {
        page()->game->game_over = ended;
        page()->update_scoreboard();
        EXPECT_EQ(page()->team_labels[at_bat]->text_colour, bright) << "game over " << int{ended};
        EXPECT_EQ(page()->team_labels[1 - at_bat]->text_colour, normal) << "game over " << int{ended};
    }
    page()->game->game_over = over;
    page()->update_scoreboard();
    play_out_and_leave();
}

TEST_F(GAME_PAGE_TEST, TheLineScoreShowsTheLastNineInningsAnXAndNothingBeyondItsRecord) {
    ASSERT_NE(open_from_day_cell(), nullptr);
    GAME& game = *page()->game;
    SCHEDULED_GAME& scheduled = *game.scheduled_game;
    const uint8_t innings = scheduled.innings;
    const int16_t batting = game.batting_side;
    const uint8_t over = game.game_over;
    struct CASE {
        const char* situation;
        int32_t innings, batting_side;
        bool over;
        int32_t side, inning;
        const char* cell;
    };
    scheduled.line_score[0][8] = 2;
    scheduled.line_score[1][8] = 0;
    // The home team leads 3-2.
    const uint8_t runs[2] = {scheduled.runs0, scheduled.runs1};
    scheduled.runs0 = 2;
    scheduled.runs1 = 3;
    const CASE cases[] = {
        {"the visitors' 9th", 9, 0, false, 0, 9, "2"},
        {"the home half not begun", 9, 0, false, 1, 9, ""},
        {"the home team never batted in the 9th", 9, 0, true, 1, 9, "X"},
        {"the home team batting in the 9th, no run yet", 9, 1, false, 1, 9, ""},
        {"the visitors' 9th while the home team bats", 9, 1, false, 0, 9, "2"},
        {"the visitors' finished 8th, no run", 9, 1, false, 0, 8, "0"},
        {"an inning to come", 9, 0, false, 0, 10, ""},
        {"beyond the record's 40 innings", 45, 1, false, 0, 41, ""},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.situation);
        scheduled.innings = static_cast<uint8_t>(c.innings);
        game.batting_side = static_cast<int16_t>(c.batting_side);
        game.game_over = c.over;
        EXPECT_EQ(inning_cell(game, c.side, c.inning), c.cell);
    }
    EXPECT_EQ(first_inning_column(9), 1);
    EXPECT_EQ(first_inning_column(12), 4);
    scheduled.innings = innings;
    game.batting_side = batting;
    game.game_over = over;
    scheduled.line_score[0][8] = scheduled.line_score[1][8] = 0;
    scheduled.runs0 = runs[0];
    scheduled.runs1 = runs[1];
    click(*game_button("Cancel Game"));
    frame(2);
}

TEST_F(GAME_PAGE_TEST, SpokenCommentaryReadsTheShownLinesAndIsSilentWithoutTheSpeechProgram) {
    gs_spoken_commentary = 1;
    // Without the speech program on the path the screen opens without a voice, and without an error.
    const std::string path = std::getenv("PATH") != nullptr ? std::getenv("PATH") : "";
    setenv("PATH", "/nonexistent", 1);
    const size_t errors = game_world()->ui.errors.size();
    GAME_PAGE* silent = open_from_day_cell();
    setenv("PATH", path.c_str(), 1);
    ASSERT_NE(silent, nullptr);
    EXPECT_EQ(silent->speech.voice, nullptr);
    EXPECT_EQ(game_world()->ui.errors.size(), errors);
    local_user().pbp_speed = PBP_SPEED_INSTANT;
    ASSERT_NE(start(), nullptr);
    if (page()->speech.voice == nullptr) {
        gs_spoken_commentary = 0;
        play_out_and_leave();
        GTEST_SKIP() << "espeak-ng is not installed";
    }
    const std::string wave = harness.home().file("spoken.wav");
    set_speech_wave_file(page()->speech, wave.c_str());
    for (int32_t i = 0; i < 300 && !page()->state.waiting_for_continue; ++i) {
        if (page()->state.step_phase == 4 || page()->state.step_phase == 3) harness.window().tap_key(VK_SPACE);
        frame();
    }
    ASSERT_TRUE(page()->state.waiting_for_continue);
    wait_for_speech(page()->speech);
    EXPECT_TRUE(std::filesystem::exists(wave));
    EXPECT_GT(std::filesystem::exists(wave) ? std::filesystem::file_size(wave) : 0, 44u);
    gs_spoken_commentary = 0;
    play_out_and_leave();
}

}  // namespace

namespace {

TEST(GameScreenLineupRules, TheWarmUpCounterReadsColdWarmingUpAndReady) {
    const std::pair<int32_t, const char*> cases[] = {{0, "Cold"}, {4, "Cold"}, {5, "Warming up"},
                                                     {14, "Warming up"}, {15, "Ready"}, {20, "Ready"}};
    for (const auto& [counter, status] : cases) EXPECT_STREQ(warmup_status(counter), status) << counter;
}

class GAME_LINEUP_TEST : public GAME_PAGE_TEST {
protected:
    // The game's index of the player a name of the lineup view's list stands for (its drag value is his id).
    static int16_t index_of(const WM_BUTTON* name) {
        const GAME& game = *page()->game;
        for (size_t index = 0; name != nullptr && index < game.players.size(); ++index)
            if (game.players[index].player != nullptr && game.players[index].player->id == name->drag_value1)
                return static_cast<int16_t>(index);
        return NO_GAME_PLAYER;
    }
    // The names of the lineup view's player list of the side's players who have not played in the game (the
    // bench and the bullpen), as the list shows them.
    static std::vector<WM_BUTTON*> bench_names() {
        std::vector<WM_BUTTON*> names;
        const GAME& game = *page()->game;
        const GAME_SIDE& s = game.sides[page()->lineup_team];
        for (WM_SCREEN_OBJECT* object : objects_of(WM_AREA_GAME)) {
            auto* name = dynamic_cast<WM_BUTTON*>(object);
            if (name == nullptr || name->drag_callback == nullptr || name->drag_callback != small_list_drop_handler())
                continue;
            const int16_t index = index_of(name);
            if (index == NO_GAME_PLAYER || std::find(s.roster.begin(), s.roster.end(), index) == s.roster.end()) continue;
            const GAME_PLAYER& block = game.players[static_cast<size_t>(index)];
            bool playing = index == s.starter || index == s.fielders[GP_PITCHER];
            for (const GAME_ORDER_SLOT& entry : s.order) playing = playing || entry.player == index;
            for (const int16_t used : s.pitchers_used) playing = playing || used == index;
            if (playing || (!game.not_started && block.used_in_game)) continue;
            names.push_back(name);
        }
        return names;
    }
    // The first bench name of a pitcher (or of a position player) fit to play: whichever players the world's
    // days have injured or suspended, the tests' moves are made with players the game lets in.
    // A name the list shows where the user can take it: one of the rows in view. When none is, the list is
    // filtered to the pitchers (or the batters), as the user does with its "Position" menu.
    WM_BUTTON* bench(bool pitcher, int16_t other_than = NO_GAME_PLAYER) {
        for (int32_t attempt = 0; attempt < 2; ++attempt) {
            const WM_SCREEN_OBJECT* list = page()->lineup_list;
            for (WM_BUTTON* name : bench_names()) {
                const int16_t index = index_of(name);
                const bool is_pitcher = page()->game->players[static_cast<size_t>(index)].is_pitcher != 0;
                const PLAYER* player = page()->game->player_of(index);
                const bool suspended = player != nullptr && player->suspended != 0 && player->suspension_games_left > 0;
                const bool in_view = list != nullptr && name->visible && name->y >= list->y &&
                                     name->y + name->height <= list->y + list->height - 20;
                if (in_view && is_pitcher == pitcher && index != other_than && player != nullptr &&
                    !injured_out_of_game(*player) && !suspended)
                    return name;
            }
            player_list_state().position_filter = pitcher ? 1 : 14;
            act(WM_RESULT_RECREATE_AREA);
        }
        return nullptr;
    }
    void drag(WM_SCREEN_OBJECT& from, WM_SCREEN_OBJECT& onto) {
        const int32_t x = from.x + from.width / 2;
        const int32_t y = from.y + from.height / 2;
        const int32_t tx = onto.x + onto.width / 2;
        const int32_t ty = onto.y + onto.height / 2;
        harness.window().move(x, y);
        frame();
        harness.window().press();
        frame();
        harness.window().move((x + tx) / 2, (y + ty) / 2);
        frame();
        harness.window().move(tx, ty);
        frame();
        harness.window().release();
        frame(3);
    }
    void choose_position(int32_t slot, int32_t position) {
        auto* box = dynamic_cast<WM_LIST_BOX*>(page()->position_boxes[slot]);
        ASSERT_NE(box, nullptr);
        ASSERT_NE(box->enabled, 0);
        box->select_value(position, false);
        frame(3);
    }
    void show_tab(int32_t mode) {
        page()->frame->selected_id = mode;
        act(page()->handle(page()->frame, 0, 0));
        ASSERT_EQ(page()->screen_mode, mode);
    }
    // Steps the broadcast view until the user's side is in the field and its pitching order is due.
    void to_the_users_pitching_stop() {
        for (int32_t i = 0; i < 3000; ++i) {
            if (page()->state.waiting_for_continue) harness.window().tap_key(VK_SPACE);
            if (page()->state.step_phase == 4 && !page()->state.play_in_progress) harness.window().tap_key(VK_SPACE);
            frame();
            if (page()->state.step_phase == 3 && !page()->state.play_in_progress &&
                !page()->state.waiting_for_continue &&
                page()->game->sides[page()->game->fielding_side].human_defense_calls)
                return;
        }
    }
};

// The lineup view of a side, before the game and in it: the side's players in the list (those of the lineup and
// the pitcher marked), the batting order with each batter's bats and season with the club ("G" .. "SB"), the
// pitcher's throws and season ("GS", "W", "L", "ERA"), with the warm-up rule in the game the bullpen, and the
// game's summary.
TEST_F(GAME_LINEUP_TEST, TheLineupViewListsThePlayersWithTheOrdersAndThePitchersSeasonAndTheGamesSummary) {
    ASSERT_NE(open_from_day_cell(), nullptr);
    local_user().pbp_speed = PBP_SPEED_INSTANT;
    const auto cell_text = [](WM_GRID& grid, int32_t row, int32_t column) -> std::string {
        WM_SCREEN_OBJECT* cell = grid.get_cell(row, column);
        if (auto* button = dynamic_cast<WM_BUTTON*>(cell)) return button->get_text() != nullptr ? button->get_text() : "";
        if (auto* label = dynamic_cast<WM_SCRIPT*>(cell)) return label->get_text() != nullptr ? label->get_text() : "";
        return "";
    };
    const auto rate = [](double value) {
        std::string made = double_to_string(value, 3).c_str();
        return made.rfind("0.", 0) == 0 ? made.substr(1) : made;
    };
    for (const bool started : {false, true}) {
        SCOPED_TRACE(started ? "in the game" : "before the game");
        if (started) {
            act(page()->handle(nullptr, GS_WARMUP_RULE, 1));
            ASSERT_NE(start(), nullptr);
        }
        const int32_t side = 1;
        show_tab(GAME_MODE_VISITORS + side);
        const GAME& game = *page()->game;
        const GAME_SIDE& s = game.sides[side];
        TEAM& team = *s.team;
        ASSERT_NE(page()->lineup_list, nullptr);
        EXPECT_EQ(player_list_state().panel_players.get_count(), team.player_list.get_count());
        ASSERT_NE(page()->lineup_grid, nullptr);
        WM_GRID& order = *page()->lineup_grid;
        const std::vector<std::string> heads = {"#", "B", started ? "Lineup" : "Starting Lineup", "Pos", "G", "AB", "H",
                                                "HR", "RBI", "R", "AVG", "OBP", "SLG", "OPS", "SB"};
        for (size_t c = 0; c < heads.size(); ++c) EXPECT_EQ(cell_text(order, 0, static_cast<int32_t>(c)), heads[c]) << c;
        for (int32_t slot = 0; slot < GAME_LINEUP_SLOTS; ++slot) {
            const int16_t index =
                s.order[slot].player == NO_GAME_PLAYER && slot == s.pitcher_slot ? s.starter : s.order[slot].player;
            PLAYER* player = game.player_of(index);
            ASSERT_NE(player, nullptr) << slot;
            EXPECT_NE(player->lineup_mark, 0) << slot;
            player->sum_season_batting_stats(0, 0, team.team_id, STATS_SPLIT_OVERALL, -1);
            const BATTING_STATS t = player->batting_stats();
            static const char* const bats[] = {"", "R", "L", "S"};
            const std::vector<std::string> row = {lineup_number_cell(game, side, slot), bats[player->bats],
                                                  player->get_full_name(false).c_str(),
                                                  get_lineup_position_code(s.order[slot].position).c_str(),
                                                  std::to_string(t.g), std::to_string(t.ab), std::to_string(t.h),
                                                  std::to_string(t.hr), std::to_string(t.rbi), std::to_string(t.r),
                                                  rate(t.avg), rate(t.obp), rate(t.slg), rate(t.ops), std::to_string(t.sb)};
            for (size_t c = 0; c < row.size(); ++c) {
                if (c == 3) continue;  // the position box
                EXPECT_EQ(cell_text(order, slot + 1, static_cast<int32_t>(c)), row[c]) << slot << " " << c;
            }
            EXPECT_EQ(page()->lineup_name_buttons[slot], order.get_cell(slot + 1, 2));
            EXPECT_EQ(page()->position_boxes[slot], order.get_cell(slot + 1, 3));
        }
        ASSERT_NE(page()->pitcher_grid, nullptr);
        WM_GRID& arms = *page()->pitcher_grid;
        const std::vector<std::string> pitching_heads = {started ? "Current Pitcher" : "Starting Pitcher", "Throws", "GS",
                                                         "W", "L", "ERA"};
        for (size_t c = 0; c < pitching_heads.size(); ++c) {
            EXPECT_EQ(cell_text(arms, 0, static_cast<int32_t>(c)), pitching_heads[c]) << c;
            // Each heading is shown whole in its narrow column.
            const auto* head = dynamic_cast<const WM_SCRIPT*>(arms.get_cell(0, static_cast<int32_t>(c)));
            ASSERT_NE(head, nullptr) << c;
            EXPECT_LE(get_text_width(wm_target(), false, head->font_id, head->font_x_sz, head->font_y_sz, head->get_text()) +
                          std::max<int32_t>(head->gap_left, 0) + std::max<int32_t>(head->gap_right, 0),
                      head->width)
                << pitching_heads[c];
        }
        PLAYER* pitcher = game.player_of(started ? s.fielders[GP_PITCHER] : s.starter);
        ASSERT_NE(pitcher, nullptr);
        pitcher->sum_season_pitching_stats(0, 0, team.team_id, STATS_SPLIT_OVERALL, -1);
        const PITCHING_STATS p = pitcher->pitching_stats();
        const std::vector<std::string> pitching_row = {pitcher->get_full_name(false).c_str(),
                                                       get_handedness_string(pitcher->throws, true).c_str(),
                                                       std::to_string(p.gs), std::to_string(p.w), std::to_string(p.l),
                                                       era_text(p.er, p.ip, p.ipf)};
        for (size_t c = 0; c < pitching_row.size(); ++c)
            EXPECT_EQ(cell_text(arms, 1, static_cast<int32_t>(c)), pitching_row[c]) << c;
        EXPECT_NE(pitcher->lineup_mark, 0);
        // The bullpen's rows with the warm-up rule during the game, none before it.
        EXPECT_EQ(cell_text(arms, 2, 1), started ? "Bullpen" : "");
        EXPECT_EQ(page()->bullpen_slots[0] != nullptr || page()->pitcher_blank_cells[1] != nullptr, started);
        // Without the bullpen the pitcher's row is twice the heading's height and fills the frame's room for three.
        ASSERT_NE(arms.get_row(0), nullptr);
        ASSERT_NE(arms.get_row(1), nullptr);
        const int32_t spacing = arms.cell_style.y_spacing;
        if (!started) {
            EXPECT_EQ(arms.get_row_count(), 2);
            EXPECT_EQ(arms.get_row(1)->height + spacing, 2 * (arms.get_row(0)->height + spacing));
        } else {
            EXPECT_EQ(arms.get_row(1)->height, arms.get_row(0)->height);
        }
        EXPECT_FALSE(arms.needs_scrolling());
        // The game's summary under the pitchers.
        EXPECT_TRUE(game_shows(summary_title(game)));
    }
    show_tab(GAME_MODE_BROADCAST);
    play_out_and_leave();
}

// The list over the lineup keeps a view per role in the game: before the first pitch it opens as the team's
// lists do; during the game the side at bat's list comes back with the view last shown on a batting side's list
// and the side in the field's with that of a fielding side's list, whichever club is which.
TEST_F(GAME_LINEUP_TEST, TheLineupViewsListKeepsOneViewForTheSideAtBatAndOneForTheSideInTheField) {
    for (std::string& name : player_list_state().remembered_views) name.clear();
    ASSERT_NE(open_from_day_cell(), nullptr);
    local_user().pbp_speed = PBP_SPEED_INSTANT;
    const auto list_view = [&](int32_t side) -> std::string {
        show_tab(GAME_MODE_VISITORS + side);
        const PLAYER_LIST_PANEL* list = page()->lineup_list;
        return list != nullptr && list->table != nullptr ? list->table->current_view.name : "(no list)";
    };
    const auto choose = [&](const char* view) {
        ASSERT_NE(page()->lineup_list, nullptr);
        ASSERT_NE(page()->lineup_list->table, nullptr);
        page()->lineup_list->table->select_saved_view(view);
        ASSERT_EQ(std::string(page()->lineup_list->table->current_view.name), view);
    };
    // Before the game a view chosen on one side's list is no view of a role.
    list_view(0);
    choose("Fielding Stats");
    list_view(1);
    EXPECT_EQ(player_list_state().remembered_views[2], "");
    EXPECT_EQ(player_list_state().remembered_views[3], "");
    ASSERT_NE(start(), nullptr);
    const int32_t at_bat = page()->game->batting_side;
    const int32_t in_field = 1 - at_bat;
    list_view(at_bat);
    choose("Batting Stats 1");
    list_view(in_field);
    choose("Pitching Stats 1");
    EXPECT_EQ(list_view(at_bat), "Batting Stats 1");
    EXPECT_EQ(list_view(in_field), "Pitching Stats 1");
    EXPECT_EQ(list_view(at_bat), "Batting Stats 1");
    show_tab(GAME_MODE_BROADCAST);
    play_out_and_leave();
}

// The game's summary under a side's substitutions names the bases whole, whichever are taken: two bases on a
// second line under "Runner on".
TEST_F(GAME_LINEUP_TEST, TheSubstitutionsViewsSummaryNamesTheBasesWhole) {
    ASSERT_NE(open_from_day_cell(), nullptr);
    local_user().pbp_speed = PBP_SPEED_INSTANT;
    ASSERT_NE(start(), nullptr);
    const int32_t own = page()->game->sides[0].human_substitutions ? 0 : 1;
    show_tab(GAME_MODE_VISITORS + own);
    const GAME_SIDE& batting = page()->game->sides[page()->game->batting_side];
    const int16_t kept[3] = {page()->game->runners[0], page()->game->runners[1], page()->game->runners[2]};
    struct CASE {
        bool first, second, third;
        std::vector<std::string> lines;
    } cases[] = {{true, true, false, {"Runner on", "1st & 2nd"}},
                 {true, false, true, {"Runner on", "1st & 3rd"}},
                 {false, true, true, {"Runner on", "2nd & 3rd"}},
                 {false, false, true, {"Runner on 3rd"}},
                 {true, true, true, {"Bases loaded"}},
                 {false, false, false, {"Bases empty"}}};
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.lines.back());
        const bool on[3] = {c.first, c.second, c.third};
        for (int32_t base = 0; base < 3; ++base)
            page()->game->runners[base] = on[base] ? batting.order[6 + base].player : NO_GAME_PLAYER;
        act(WM_RESULT_RECREATE_AREA);
        // The label that begins the bases' name, and the one under it.
        std::vector<std::string> shown;
        const WM_SCRIPT* top = nullptr;
        for (WM_SCREEN_OBJECT* object : objects_of(WM_AREA_GAME))
            if (auto* label = dynamic_cast<WM_SCRIPT*>(object); label != nullptr && label->get_text() != nullptr) {
                const std::string text = label->get_text();
                if (text.rfind("Runner on", 0) == 0 || text.rfind("Bases ", 0) == 0) top = label;
            }
        ASSERT_NE(top, nullptr);
        for (WM_SCREEN_OBJECT* object : objects_of(WM_AREA_GAME))
            if (auto* label = dynamic_cast<WM_SCRIPT*>(object);
                label != nullptr && label->get_text() != nullptr && label->get_parent() == top->get_parent() && label->x == top->x &&
                (label == top || (label->y > top->y && label->y <= top->y + top->height))) {
                shown.emplace_back(label->get_text());
                const int32_t needed = get_text_width(wm_target(), false, label->font_id, label->font_x_sz,
                                                      label->font_y_sz, label->get_text());
                EXPECT_LE(needed, label->width) << "\"" << label->get_text() << "\" is cut";
            }
        EXPECT_EQ(shown, c.lines);
    }
    for (int32_t base = 0; base < 3; ++base) page()->game->runners[base] = kept[base];
    show_tab(GAME_MODE_BROADCAST);
    play_out_and_leave();
}

// Before the first pitch the user's drops edit his club's lineup of the game, which the card shows: a bench
// hitter into a spot, a batter of the card to another spot or off the card, a pitcher to the mound.
TEST_F(GAME_LINEUP_TEST, BeforeTheFirstPitchTheDropsEditTheClubsLineupOfTheGame) {
    ASSERT_NE(open_from_day_cell(), nullptr);
    const int32_t own = page()->game->sides[0].human_substitutions ? 0 : 1;
    show_tab(GAME_MODE_VISITORS + own);
    ASSERT_NE(page()->game->not_started, 0);
    TEAM& team = *page()->game->sides[own].team;
    const auto card_id = [&](int32_t slot) {
        const PLAYER* p = page()->game->player_of(page()->game->sides[own].order[slot].player);
        return p != nullptr ? p->id : 0;
    };
    // The game's order is the club's lineup of the game.
    for (int32_t slot = 0; slot < GAME_LINEUP_SLOTS; ++slot)
        EXPECT_EQ(team.game_lineup[slot].player_id, card_id(slot)) << slot;
    int32_t first = -1;
    int32_t second = -1;
    for (int32_t slot = 0; slot < GAME_LINEUP_SLOTS; ++slot) {
        if (card_id(slot) == 0) continue;
        if (first < 0) first = slot;
        else if (second < 0) second = slot;
    }
    ASSERT_GE(second, 0);

    // A bench hitter dropped on the first spot takes it.
    WM_BUTTON* hitter = bench(false);
    ASSERT_NE(hitter, nullptr);
    const PLAYER& hitter_player = *page()->game->player_of(index_of(hitter));
    const int32_t hitter_id = hitter_player.id;
    drag(*hitter, *page()->lineup_name_buttons[first]);  // the view is built again: its buttons are new
    EXPECT_EQ(team.game_lineup[first].player_id, hitter_id);
    EXPECT_EQ(card_id(first), hitter_id);
    EXPECT_NE(std::string(page()->lineup_name_buttons[first]->get_text()).find(hitter_player.get_last_name().c_str()),
              std::string::npos);

    // The batter of the second spot dragged onto the first: the two change places.
    const int32_t second_id = card_id(second);
    drag(*page()->lineup_name_buttons[second], *page()->lineup_name_buttons[first]);
    EXPECT_EQ(card_id(first), second_id);
    EXPECT_EQ(card_id(second), hitter_id);
    EXPECT_EQ(team.game_lineup[first].player_id, second_id);

    // Dropped anywhere else, a batter of the card leaves it.
    ASSERT_NE(page()->lineup_list, nullptr);
    drag(*page()->lineup_name_buttons[second], *page()->lineup_list);
    EXPECT_FALSE(team.is_in_game_lineup(hitter_id));
    EXPECT_EQ(card_id(second), 0);

    // A position box gives its batter the position and takes it from the spot that had it.
    const int32_t taken = page()->game->sides[own].order[first].position;
    int32_t other_slot = -1;
    for (int32_t slot = 0; slot < GAME_LINEUP_SLOTS && other_slot < 0; ++slot)
        if (slot != first && card_id(slot) != 0 && page()->game->sides[own].order[slot].position >= GP_CATCHER &&
            page()->game->sides[own].order[slot].position != taken)
            other_slot = slot;
    ASSERT_GE(other_slot, 0);
    const int32_t given = page()->game->sides[own].order[other_slot].position;
    choose_position(first, given);
    EXPECT_EQ(page()->game->sides[own].order[first].position, given);
    EXPECT_EQ(team.game_lineup[first].position, given);
    EXPECT_EQ(page()->game->sides[own].order[other_slot].position, 0);

    // A bench hitter dropped on the mound starts the game as its pitcher, designated hitter or not; then a bench
    // pitcher takes the mound from him.
    WM_BUTTON* starting_hitter = bench(false);
    ASSERT_NE(starting_hitter, nullptr);
    const int16_t starting_hitter_index = index_of(starting_hitter);
    page()->last_message.clear();
    drag(*starting_hitter, *page()->pitcher_button);
    EXPECT_EQ(page()->game->sides[own].starter, starting_hitter_index);
    EXPECT_EQ(page()->last_message, "");
    WM_BUTTON* pitcher = bench(true);
    ASSERT_NE(pitcher, nullptr);
    const int16_t pitcher_index = index_of(pitcher);
    drag(*pitcher, *page()->pitcher_button);
    EXPECT_EQ(page()->game->sides[own].starter, pitcher_index);

    // The other side's card refuses a drop by name and changes nothing.
    show_tab(GAME_MODE_VISITORS + (1 - own));
    const GAME_SIDE& theirs = page()->game->sides[1 - own];
    ASSERT_EQ(theirs.human_substitutions, 0);
    const int16_t their_first = theirs.order[0].player;
    WM_BUTTON* their_hitter = bench(false);
    ASSERT_NE(their_hitter, nullptr);
    ASSERT_NE(page()->lineup_name_buttons[0], nullptr);
    drag(*their_hitter, *page()->lineup_name_buttons[0]);
    EXPECT_EQ(page()->game->sides[1 - own].order[0].player, their_first);
    EXPECT_EQ(page()->last_message, "You are not allowed to control this team.");
    auto* refusal = dynamic_cast<WM_DIALOG*>(wm_newest_visible_top_level());
    ASSERT_NE(refusal, nullptr);
    EXPECT_STREQ(refusal->get_title(), "Information");
    wm_area(WM_AREA_GAME)->remove_top_level_object(refusal, true);
}

TEST_F(GAME_LINEUP_TEST, PositionBoxesAndDropsChangeTheGamesLineupAndPitcher) {
    ASSERT_NE(open_from_day_cell(), nullptr);
    local_user().pbp_speed = PBP_SPEED_INSTANT;
    ASSERT_NE(start(), nullptr);
    to_the_users_pitching_stop();
    ASSERT_EQ(page()->state.step_phase, 3);
    GAME& game = *page()->game;
    const int32_t own = game.fielding_side;
    const int32_t other = 1 - own;
    // The "#" column: a runner on second reads "2nd" unless his slot is up.
    GAME_SIDE& batting = game.sides[other];
    const int16_t runners_before[3] = {game.runners[0], game.runners[1], game.runners[2]};
    const int16_t slot_up = batting.batting_slot;
    const int32_t runner_slot = (slot_up + 3) % GAME_LINEUP_SLOTS;
    game.runners[1] = batting.order[runner_slot].player;
    EXPECT_EQ(lineup_number_cell(game, other, runner_slot), "2nd");
    batting.batting_slot = static_cast<int16_t>(runner_slot);
    EXPECT_EQ(lineup_number_cell(game, other, runner_slot), std::to_string(runner_slot + 1));
    batting.batting_slot = slot_up;
    for (int32_t base = 0; base < 3; ++base) game.runners[base] = runners_before[base];
    // The side the user does not run: every position box disabled.
    show_tab(GAME_MODE_VISITORS + other);
    for (WM_BUTTON* position : page()->position_boxes) {
        ASSERT_NE(position, nullptr);
        EXPECT_EQ(position->enabled, 0);
    }
    // His own side: a position box moves the player in the game's defence.
    show_tab(GAME_MODE_VISITORS + own);
    GAME_SIDE& fielding = page()->game->sides[own];
    int32_t slot = 0;
    while (slot < GAME_LINEUP_SLOTS && (fielding.order[slot].position < GP_CATCHER || fielding.order[slot].position > GP_RIGHT_FIELD))
        ++slot;
    ASSERT_LT(slot, GAME_LINEUP_SLOTS);
    const int16_t moved = fielding.order[slot].player;
    const int32_t from = fielding.order[slot].position;
    const int32_t to = from == GP_LEFT_FIELD ? GP_RIGHT_FIELD : GP_LEFT_FIELD;
    auto* box = dynamic_cast<WM_LIST_BOX*>(page()->position_boxes[slot]);
    ASSERT_NE(box, nullptr);
    EXPECT_NE(box->enabled, 0);
    box->select_value(to, false);
    frame(3);
    EXPECT_EQ(page()->game->sides[own].fielders[to], moved);
    EXPECT_EQ(page()->game->sides[own].order[slot].position, to);
    // The man who played there has no position now: the game waits on this view until he takes the other's.
    int32_t unplaced = -1;
    for (int32_t other_slot = 0; other_slot < GAME_LINEUP_SLOTS; ++other_slot)
        if (page()->game->sides[own].order[other_slot].position == 0) unplaced = other_slot;
    ASSERT_GE(unplaced, 0);
    EXPECT_NE(fielding_lineup_fault(*page()->game, own).find("has no fielding position"), std::string::npos);
    page()->frame->selected_id = GAME_MODE_BROADCAST;
    act(page()->handle(page()->frame, 0, 0));
    EXPECT_EQ(page()->screen_mode, GAME_MODE_VISITORS + own);
    choose_position(unplaced, from);
    EXPECT_EQ(fielding_lineup_fault(*page()->game, own), "");
    // A position player dropped on the pitcher's row without the designated hitter is refused with a hint.
    WM_BUTTON* bench_hitter = bench(false);
    WM_BUTTON* reliever = bench(true);
    ASSERT_NE(reliever, nullptr);
    if (bench_hitter != nullptr && !page()->game->use_dh) {
        drag(*bench_hitter, *page()->pitcher_button);
        EXPECT_EQ(page()->last_message, "Please drag & drop the pinch hitter to the lineup instead!");
        auto* shown_box = dynamic_cast<WM_DIALOG*>(wm_newest_visible_top_level());
        ASSERT_NE(shown_box, nullptr);
        EXPECT_STREQ(shown_box->get_title(), "Error!");
        wm_area(WM_AREA_GAME)->remove_top_level_object(shown_box, true);
    }
    // An injured reliever is refused without a word; a fit one dropped on the pitcher's row makes the pitching
    // change.
    const int16_t reliever_index = index_of(reliever);
    PLAYER& relief = *page()->game->player_of(reliever_index);
    const uint8_t was_injured = relief.injury_is_injured;
    relief.injury_is_injured = 1;
    relief.injury_dtd_injury = 0;
    page()->last_message.clear();
    drag(*reliever, *page()->pitcher_button);
    EXPECT_NE(page()->game->sides[own].fielders[GP_PITCHER], reliever_index);
    EXPECT_EQ(page()->last_message, "");
    relief.injury_is_injured = was_injured;
    const auto bench_name = [&](int16_t index) -> WM_BUTTON* {
        for (WM_BUTTON* name : bench_names())
            if (index_of(name) == index) return name;
        return nullptr;
    };
    const auto close_message = [&] {
        if (WM_SCREEN_OBJECT* shown_box = wm_newest_visible_top_level())
            wm_area(WM_AREA_GAME)->remove_top_level_object(shown_box, true);
    };
    ASSERT_NE(bench_name(reliever_index), nullptr);
    // The starter pitches to a batter before he can be replaced, on the pitcher's row as in the position box.
    const int16_t starter = page()->game->sides[own].fielders[GP_PITCHER];
    ASSERT_EQ(page()->game->players[static_cast<size_t>(starter)].pitching.bf, 0);
    drag(*bench_name(reliever_index), *page()->pitcher_button);
    EXPECT_EQ(page()->game->sides[own].fielders[GP_PITCHER], starter);
    EXPECT_NE(page()->last_message.find("has to pitch to a batter before he can be replaced"), std::string::npos)
        << page()->last_message;
    close_message();
    const int32_t starter_slot = page()->game->players[static_cast<size_t>(starter)].order_slot;
    if (starter_slot >= 0) {
        page()->last_message.clear();
        choose_position(starter_slot, GP_LEFT_FIELD);
        EXPECT_EQ(page()->game->sides[own].fielders[GP_PITCHER], starter);
        EXPECT_NE(page()->last_message.find("has to pitch to a batter"), std::string::npos);
        close_message();
    }
    // Once he has faced one, the warm-up rule keeps the cold reliever in the bullpen.
    ASSERT_NE(page()->game->options.bullpen_warmup, 0);
    show_tab(GAME_MODE_BROADCAST);
    for (int32_t i = 0; i < 3000 && page()->game->players[static_cast<size_t>(starter)].pitching.bf == 0; ++i) {
        if (page()->state.waiting_for_continue) harness.window().tap_key(VK_SPACE);
        if (page()->state.step_phase == 3 && !page()->state.play_in_progress && !page()->state.waiting_for_continue)
            harness.window().type_text("1");
        frame();
    }
    ASSERT_GT(page()->game->players[static_cast<size_t>(starter)].pitching.bf, 0);
    to_the_users_pitching_stop();
    show_tab(GAME_MODE_VISITORS + own);
    ASSERT_NE(bench_name(reliever_index), nullptr);
    drag(*bench_name(reliever_index), *page()->pitcher_button);
    EXPECT_EQ(page()->game->sides[own].fielders[GP_PITCHER], starter);
    EXPECT_NE(page()->last_message.find("is not warmed up yet"), std::string::npos) << page()->last_message;
    close_message();
    // Warmed up in the bullpen until he is ready, he comes in.
    ASSERT_NE(page()->pitcher_blank_cells[1], nullptr);
    drag(*bench_name(reliever_index), *page()->pitcher_blank_cells[1]);
    for (int32_t round = 0; round < WARMUP_READY_LEVEL; ++round) page()->game->bullpen_warmup_round();
    act(WM_RESULT_RECREATE_AREA);
    EXPECT_STREQ(warmup_status(page()->game->players[static_cast<size_t>(reliever_index)].warmup_level), "Ready");
    ASSERT_NE(bench_name(reliever_index), nullptr);
    const GAME_WATCH* watch = commentary_presentation().watch(*page()->game);
    ASSERT_NE(watch, nullptr);
    const size_t lines_before = watch->commentary.size();
    drag(*bench_name(reliever_index), *page()->pitcher_button);
    EXPECT_EQ(page()->game->sides[own].fielders[GP_PITCHER], reliever_index);
    // Back on the broadcast view the next play's lines announce him: "SUBSTITUTION...", "Now pitching for ".
    show_tab(GAME_MODE_BROADCAST);
    for (int32_t i = 0; i < 200 && !page()->state.waiting_for_continue; ++i) {
        if (page()->state.step_phase == 3 && !page()->state.play_in_progress) harness.window().type_text("1");
        frame();
    }
    std::string shown;
    for (size_t i = lines_before; i < watch->commentary.size(); ++i) shown += watch->commentary[i].text + "\n";
    // (Before the first pitch the introductions come first.)
    EXPECT_NE(shown.find("SUBSTITUTION...\nNow pitching for "), std::string::npos) << shown;
    play_out_and_leave();
}

}  // namespace

namespace {

// The live game as a user plays it: his orders and substitutions under the rules of the game, and the replay it
// leaves from its first pitch on.
class LiveGameRoad : public GAME_LINEUP_TEST {
protected:
    // Steps the broadcast view, a plate appearance for each Space, until the test holds at a stop of the game.
    template <typename TEST>
    bool step_until(TEST test, int32_t frames = 6000) {
        for (int32_t i = 0; i < frames; ++i) {
            if (page() == nullptr || page()->game == nullptr || page()->game->game_over) {
                ADD_FAILURE() << "the game ended first";
                return false;
            }
            if (page()->screen_mode != GAME_MODE_BROADCAST) {
                if (!test())
                    ADD_FAILURE() << "left the broadcast for mode " << page()->screen_mode << ": "
                                  << (page()->lineup_note != nullptr ? page()->lineup_note->get_text() : "");
                return test();
            }
            const bool at_stop = !page()->state.play_in_progress && !page()->state.waiting_for_continue &&
                                 (page()->state.step_phase == 3 || page()->state.step_phase == 4);
            if (at_stop && test()) return true;
            if (page()->state.waiting_for_continue || at_stop) harness.window().tap_key(VK_SPACE);
            frame();
        }
        return false;
    }
    static std::vector<std::string> list_items(WM_BUTTON* list) {
        std::vector<std::string> items;
        auto* box = dynamic_cast<WM_LIST_BOX*>(list);
        if (box == nullptr || box->get_popup() == nullptr) return items;
        std::vector<WM_SCREEN_OBJECT*> all;
        walk(box->get_popup(), all);
        for (WM_SCREEN_OBJECT* object : all)
            if (auto* item = dynamic_cast<WM_BUTTON*>(object); item != nullptr && item->get_text() != nullptr)
                items.push_back(item->get_text());
        return items;
    }
};

// A pitcher of the user's lost during a plate appearance (hurt on the mound) leaves his side without one: no
// pitch is thrown, whatever his order or key, until he brings another in, and the game goes on with him.
TEST_F(LiveGameRoad, APitcherLostDuringThePlayHoldsTheGameUntilTheUserBringsInAnother) {
    ASSERT_NE(open_from_day_cell(), nullptr);
    local_user().pbp_speed = PBP_SPEED_INSTANT;
    ASSERT_NE(start(), nullptr);
    to_the_users_pitching_stop();
    ASSERT_EQ(page()->state.step_phase, 3);
    const int32_t own = page()->game->fielding_side;
    const auto pitches = [&] {
        int32_t total = 0;
        for (const GAME_PLAYER& block : page()->game->players) total += block.pitches_thrown;
        return total;
    };
    const int32_t before = pitches();
    page()->game->replace_pitcher(own);
    ASSERT_EQ(page()->game->sides[own].fielders[GP_PITCHER], NO_GAME_PLAYER);
    // His pitching order, then Space on the broadcast: each time his side's view says what is missing.
    harness.window().type_text("1");
    frame(3);
    EXPECT_EQ(page()->screen_mode, GAME_MODE_VISITORS + own);
    ASSERT_NE(page()->lineup_note, nullptr);
    EXPECT_NE(std::string(page()->lineup_note->get_text()).find("has no pitcher on the mound"), std::string::npos);
    page()->frame->selected_id = GAME_MODE_BROADCAST;
    act(page()->handle(page()->frame, 0, 0));
    harness.window().tap_key(VK_SPACE);
    frame(5);
    EXPECT_EQ(page()->screen_mode, GAME_MODE_VISITORS + own);
    EXPECT_EQ(pitches(), before);
    // A reliever dropped on the pitcher's empty row pitches on.
    WM_BUTTON* reliever = bench(true);
    ASSERT_NE(reliever, nullptr);
    const auto index = index_of(reliever);
    EXPECT_EQ(page()->pitcher_button, nullptr);
    ASSERT_NE(page()->pitcher_blank_cells[0], nullptr);
    drag(*reliever, *page()->pitcher_blank_cells[0]);
    ASSERT_EQ(page()->game->sides[own].fielders[GP_PITCHER], index);
    show_tab(GAME_MODE_BROADCAST);
    ASSERT_TRUE(step_until([&] { return page()->game->players[static_cast<size_t>(index)].pitches_thrown > 0; }));
    EXPECT_EQ(page()->game->pitcher, index);
    play_out_and_leave();
}

// Substitutions that leave the user's men out of place, a pinch hitter for a fielder, a pinch runner for the
// catcher and a pinch hitter for the pitcher, and the half inning quick-played: the next half inning stops on
// the side's view, whatever tab is clicked, until every man has a place; the pitcher batted for gives way to a
// reliever brought in cold under the warm-up rule; the box score credits the starter with his start only.
TEST_F(LiveGameRoad, MenLeftOutOfPlaceHoldTheNextHalfInningUntilTheUserPlacesThemAndTheStarterKeepsHisStart) {
    ASSERT_NE(open_from_day_cell(), nullptr);
    local_user().pbp_speed = PBP_SPEED_INSTANT;
    HUMAN_MANAGER& manager = *gs_game_database->current_human_manager;
    const auto rights = manager.rights;
    manager.set_commissioner_rights(true);
    if (page()->game->use_dh) act(page()->handle(nullptr, GS_DESIGNATED_HITTER, 0));
    manager.rights = rights;
    act(page()->handle(nullptr, GS_WARMUP_RULE, 1));
    ASSERT_EQ(page()->game->use_dh, 0);
    ASSERT_NE(start(), nullptr);
    page()->game->setup.injuries_enabled = 0;
    const int32_t own = page()->game->sides[0].human_substitutions ? 0 : 1;
    ASSERT_NE(page()->game->sides[own].human_substitutions, 0);
    const int16_t starter = page()->game->sides[own].starter;
    // The user's side at bat with the bases empty and its pitcher (who has faced a batter, so that he may be
    // batted for), its catcher and a third fielder out of the batter's spot.
    ASSERT_TRUE(step_until([&] {
        const GAME& game = *page()->game;
        const GAME_SIDE& s = game.sides[own];
        if (game.batting_side != own || !game.bases_empty() || game.outs > 1) return false;
        if (s.fielders[GP_PITCHER] == NO_GAME_PLAYER || game.players[static_cast<size_t>(s.fielders[GP_PITCHER])].pitching.bf == 0)
            return false;
        return s.batting_slot != s.pitcher_slot && s.order[s.batting_slot].position != GP_CATCHER;
    }));
    GAME* game = page()->game.get();
    GAME_SIDE& side = game->sides[own];
    int32_t catcher_slot = -1;
    int32_t fielder_slot = -1;
    for (int32_t slot = 0; slot < GAME_LINEUP_SLOTS; ++slot) {
        const int32_t position = side.order[slot].position;
        if (position == GP_CATCHER) catcher_slot = slot;
        if (slot != side.batting_slot && position >= GP_FIRST_BASE && position <= GP_RIGHT_FIELD) fielder_slot = slot;
    }
    ASSERT_GE(catcher_slot, 0);
    ASSERT_GE(fielder_slot, 0);
    const int32_t pitcher_slot = side.pitcher_slot;
    // The catcher stands on first (as after his single).
    game->runners[0] = side.order[catcher_slot].player;
    show_tab(GAME_MODE_VISITORS + own);
    for (const int32_t slot : {fielder_slot, catcher_slot, pitcher_slot}) {
        WM_BUTTON* hitter = bench(false);
        ASSERT_NE(hitter, nullptr);
        drag(*hitter, *page()->lineup_name_buttons[slot]);
    }
    game = page()->game.get();
    EXPECT_EQ(game->sides[own].order[fielder_slot].position, GP_PINCH_HITTER);
    EXPECT_EQ(game->sides[own].order[catcher_slot].position, GP_PINCH_RUNNER);
    EXPECT_EQ(game->runners[0], game->sides[own].order[catcher_slot].player);
    EXPECT_NE(game->sides[own].pitcher_batted_for, 0);

    // The half inning played on at once: the next one holds before its first pitch.
    const auto pitches = [&] {
        int32_t total = 0;
        for (const GAME_PLAYER& block : page()->game->players) total += block.pitches_thrown;
        return total;
    };
    show_tab(GAME_MODE_BROADCAST);
    act(page()->handle(nullptr, GS_HALF_INNING, 0));
    frame(3);
    ASSERT_EQ(page()->game->fielding_side, own) << "the half inning ended";
    ASSERT_EQ(page()->screen_mode, GAME_MODE_VISITORS + own);
    const int32_t pitched = pitches();
    const auto held = [&](const char* fault) {
        ASSERT_NE(page()->lineup_note, nullptr);
        EXPECT_NE(std::string(page()->lineup_note->get_text()).find(fault), std::string::npos)
            << page()->lineup_note->get_text();
        for (const int32_t mode : {GAME_MODE_BROADCAST, GAME_MODE_WIDGETS, GAME_MODE_WEBCAST}) {
            page()->frame->selected_id = mode;
            act(page()->handle(page()->frame, 0, 0));
            frame(3);
            EXPECT_EQ(page()->screen_mode, GAME_MODE_VISITORS + own) << "tab " << mode;
        }
        EXPECT_EQ(pitches(), pitched) << "no pitch before the side is mended";
    };
    held("needs a new pitcher");
    // The reliever comes in cold: the side has no pitcher who could go on.
    WM_BUTTON* reliever = bench(true);
    ASSERT_NE(reliever, nullptr);
    const auto relief = index_of(reliever);
    ASSERT_LT(page()->game->players[static_cast<size_t>(relief)].warmup_level, WARMUP_READY_LEVEL);
    drag(*reliever, *page()->pitcher_button);
    ASSERT_EQ(page()->game->sides[own].fielders[GP_PITCHER], relief);
    EXPECT_EQ(page()->game->players[static_cast<size_t>(relief)].warmed_up, 0);
    // Each man without a place holds the game until he has one.
    for (int32_t mend = 0; mend < GAME_LINEUP_SLOTS; ++mend) {
        const std::string fault = fielding_lineup_fault(*page()->game, own);
        if (fault.empty()) break;
        held(fault.find("no fielding position") != std::string::npos ? "has no fielding position for"
                                                                       : "has a position missing");
        const GAME_SIDE& s = page()->game->sides[own];
        int32_t unplaced = -1;
        for (int32_t slot = 0; slot < GAME_LINEUP_SLOTS && unplaced < 0; ++slot)
            if (s.order[slot].position == 0 || s.order[slot].position > GP_DESIGNATED_HITTER) unplaced = slot;
        ASSERT_GE(unplaced, 0) << fault;
        choose_position(unplaced, page()->game->find_missing_position(own));
    }
    ASSERT_EQ(fielding_lineup_fault(*page()->game, own), "");
    EXPECT_EQ(page()->lineup_note, nullptr);
    show_tab(GAME_MODE_BROADCAST);
    ASSERT_TRUE(step_until([&] { return page()->game->players[static_cast<size_t>(relief)].pitches_thrown > 0; }));

    // The starter is credited with his start and the batters he faced; the reliever with a game, no start.
    quick_play_whole_game();
    game = page()->game.get();
    ASSERT_NE(game->game_over, 0);
    const BASIC_PITCHING_STATS& started = game->players[static_cast<size_t>(starter)].pitching;
    EXPECT_EQ(started.gs, 1);
    EXPECT_GT(started.bf, 0);
    const BASIC_PITCHING_STATS& relieved = game->players[static_cast<size_t>(relief)].pitching;
    EXPECT_EQ(relieved.gs, 0);
    EXPECT_EQ(relieved.g, 1);
    EXPECT_GT(relieved.bf, 0);
    WM_BUTTON* leave = game_button("LEAVE GAME");
    ASSERT_NE(leave, nullptr);
    click(*leave);
    frame(3);
}

// A reliever sent to the user's bullpen stays there through the half innings that follow, played a plate
// appearance at a time or quick-played, warming up all the while, until the user brings him in or sends him away.
TEST_F(LiveGameRoad, TheBullpenKeepsItsRelieverWarmingThroughTheHalfInnings) {
    ASSERT_NE(open_from_day_cell(), nullptr);
    local_user().pbp_speed = PBP_SPEED_INSTANT;
    act(page()->handle(nullptr, GS_WARMUP_RULE, 1));
    ASSERT_NE(start(), nullptr);
    page()->game->setup.injuries_enabled = 0;
    const int32_t own = page()->game->sides[0].human_substitutions ? 0 : 1;
    show_tab(GAME_MODE_VISITORS + own);
    WM_BUTTON* warming = bench(true);
    ASSERT_NE(warming, nullptr);
    const auto index = index_of(warming);
    ASSERT_NE(page()->pitcher_blank_cells[1], nullptr);
    drag(*warming, *page()->pitcher_blank_cells[1]);
    ASSERT_EQ(page()->game->bullpen_pitcher(own, 0), index);
    show_tab(GAME_MODE_BROADCAST);
    const auto half_innings = [&] { return 2 * page()->game->inning() + page()->game->batting_side; };
    // Two changes of side a plate appearance at a time, then a half inning quick-played.
    const int32_t first = half_innings();
    ASSERT_TRUE(step_until([&] { return half_innings() >= first + 2; }));
    EXPECT_EQ(page()->game->bullpen_pitcher(own, 0), index);
    EXPECT_NE(page()->game->players[static_cast<size_t>(index)].warming_up, 0);
    const int32_t level = page()->game->players[static_cast<size_t>(index)].warmup_level;
    EXPECT_GT(level, 0);
    act(page()->handle(nullptr, GS_HALF_INNING, 0));
    frame(3);
    ASSERT_EQ(page()->game->game_over, 0);
    EXPECT_EQ(page()->game->bullpen_pitcher(own, 0), index);
    EXPECT_NE(page()->game->players[static_cast<size_t>(index)].warming_up, 0);
    EXPECT_GE(page()->game->players[static_cast<size_t>(index)].warmup_level, level);
    // His side's view still shows him in the bullpen's first slot.
    show_tab(GAME_MODE_VISITORS + own);
    ASSERT_NE(page()->bullpen_slots[0], nullptr);
    EXPECT_EQ(page()->bullpen_slots[0]->value, page()->game->player_of(index)->id);
    show_tab(GAME_MODE_BROADCAST);
    play_out_and_leave();
}

// A pinch runner for the catcher and the half inning quick-played: the game holds on the user's lineup view that
// says who has no place; every quick play pressed there ("Inning", "GAME", "Quick-Play to... 9th", "At Bat",
// "Half Inning") holds too and throws no pitch, until he has a place; then "GAME" plays the game out.
TEST_F(LiveGameRoad, EveryQuickPlayHoldsWhileAPinchRunnerHasNoPlace) {
    ASSERT_NE(open_from_day_cell(), nullptr);
    local_user().pbp_speed = PBP_SPEED_INSTANT;
    ASSERT_NE(start(), nullptr);
    page()->game->setup.injuries_enabled = 0;
    const int32_t own = page()->game->sides[0].human_substitutions ? 0 : 1;
    ASSERT_TRUE(step_until([&] {
        const GAME& game = *page()->game;
        const GAME_SIDE& s = game.sides[own];
        return game.batting_side == own && game.bases_empty() && game.inning() < 8 &&
               s.order[s.batting_slot].position != GP_CATCHER;
    }));
    GAME_SIDE& side = page()->game->sides[own];
    int32_t catcher_slot = -1;
    for (int32_t slot = 0; slot < GAME_LINEUP_SLOTS; ++slot)
        if (side.order[slot].position == GP_CATCHER) catcher_slot = slot;
    ASSERT_GE(catcher_slot, 0);
    page()->game->runners[0] = side.order[catcher_slot].player;
    show_tab(GAME_MODE_VISITORS + own);
    WM_BUTTON* runner = bench(false);
    ASSERT_NE(runner, nullptr);
    drag(*runner, *page()->lineup_name_buttons[catcher_slot]);
    ASSERT_EQ(page()->game->sides[own].order[catcher_slot].position, GP_PINCH_RUNNER);
    show_tab(GAME_MODE_BROADCAST);
    act(page()->handle(nullptr, GS_HALF_INNING, 0));
    frame(3);
    const auto pitches = [&] {
        int32_t total = 0;
        for (const GAME_PLAYER& block : page()->game->players) total += block.pitches_thrown;
        return total;
    };
    const int32_t pitched = pitches();
    for (const int32_t quick : {static_cast<int32_t>(GS_INNING), static_cast<int32_t>(GS_WHOLE_GAME), GS_QUICK_PLAY_TO + 9,
                                static_cast<int32_t>(GS_AT_BAT), static_cast<int32_t>(GS_HALF_INNING)}) {
        SCOPED_TRACE(quick);
        ASSERT_EQ(page()->screen_mode, GAME_MODE_VISITORS + own);
        ASSERT_NE(page()->lineup_note, nullptr);
        EXPECT_NE(std::string(page()->lineup_note->get_text()).find("has no fielding position for"), std::string::npos)
            << page()->lineup_note->get_text();
        act(page()->handle(nullptr, quick, 0));
        frame(3);
        EXPECT_EQ(page()->game->game_over, 0);
        EXPECT_EQ(page()->game->fielding_side, own);
        EXPECT_EQ(pitches(), pitched) << "no pitch while he has no place";
        EXPECT_EQ(page()->screen_mode, GAME_MODE_VISITORS + own);
    }
    // Placed, he plays on.
    choose_position(catcher_slot, page()->game->find_missing_position(own));
    ASSERT_EQ(fielding_lineup_fault(*page()->game, own), "");
    show_tab(GAME_MODE_BROADCAST);
    play_out_and_leave();
}

TEST_F(LiveGameRoad, APinchHitterForThePitcherADoubleSwitchAndAColdRelieverFollowTheRulesAndTheReplayShowsEveryPitch) {
    SCHEDULED_GAME* scheduled = todays_game();
    ASSERT_NE(scheduled, nullptr);
    ASSERT_NE(open_from_day_cell(), nullptr);
    local_user().pbp_speed = PBP_SPEED_INSTANT;
    // Without the designated hitter (the commissioner's choice) and with the warm-up rule; the replay is kept.
    HUMAN_MANAGER& manager = *gs_game_database->current_human_manager;
    const auto rights = manager.rights;
    manager.set_commissioner_rights(true);
    if (page()->game->use_dh) act(page()->handle(nullptr, GS_DESIGNATED_HITTER, 0));
    manager.rights = rights;
    act(page()->handle(nullptr, GS_WARMUP_RULE, 1));
    ASSERT_EQ(page()->game->use_dh, 0);
    ASSERT_EQ(page()->game->options.bullpen_warmup, 1);
    page()->game->setup.replay_setting = 0;
    ASSERT_NE(start(), nullptr);
    // The road's moves are the user's own: a fielder hurt on the way would hold the game for a mend of its own.
    page()->game->setup.injuries_enabled = 0;
    const int32_t own = page()->game->sides[0].human_substitutions ? 0 : 1;
    ASSERT_NE(page()->game->sides[own].human_substitutions, 0);
    // The broadcast's lineup box: every cell in the board's yellow, the batter up in the bright one; the
    // pitcher's panel counts his pitches.
    frame(3);
    {
        const uint32_t bright = get_style_set("BRIGHT_YELLOW_DIGIT").fg_colour;
        const uint32_t normal = get_style_set("YELLOW_DIGIT").fg_colour;
        ASSERT_NE(bright, normal);
        for (int32_t slot = 0; slot < GAME_LINEUP_SLOTS; ++slot) {
            const bool up = slot == page()->game->sides[page()->game->batting_side].batting_slot;
            for (WM_SCRIPT* cell : page()->lineup_cells[slot]) {
                ASSERT_NE(cell, nullptr);
                EXPECT_EQ(cell->text_colour, up ? bright : normal) << "slot " << slot + 1;
            }
        }
        const GAME_PLAYER& pitching = page()->game->players[static_cast<size_t>(page()->game->pitcher)];
        EXPECT_TRUE(game_shows(pitcher_condition(pitching.pitches_thrown, pitching.pitch_budget)));
    }

    // The user's pitcher is due up from the 2nd inning on: a bench hitter dragged onto his row pinch-hits.
    ASSERT_TRUE(step_until([&] {
        const GAME& game = *page()->game;
        const GAME_SIDE& s = game.sides[own];
        return game.batting_side == own && game.inning() >= 2 && s.batting_slot == s.pitcher_slot;
    }));
    GAME* game = page()->game.get();
    const int32_t pitcher_slot = game->sides[own].pitcher_slot;
    const int16_t replaced_pitcher = game->sides[own].order[pitcher_slot].player;
    show_tab(GAME_MODE_VISITORS + own);
    WM_BUTTON* hitter = bench(false);
    ASSERT_NE(hitter, nullptr);
    const auto pinch_hitter = index_of(hitter);
    drag(*hitter, *page()->lineup_name_buttons[pitcher_slot]);
    game = page()->game.get();
    EXPECT_EQ(game->sides[own].order[pitcher_slot].player, pinch_hitter);
    EXPECT_EQ(game->sides[own].order[pitcher_slot].position, GP_PINCH_HITTER);
    EXPECT_NE(game->sides[own].pitcher_batted_for, 0);
    // The position list names him "PH" and offers "PR"; the pitcher he followed is off the bench for good.
    const std::vector<std::string> items = list_items(page()->position_boxes[pitcher_slot]);
    EXPECT_NE(std::find(items.begin(), items.end(), "PH"), items.end());
    EXPECT_NE(std::find(items.begin(), items.end(), "PR"), items.end());
    for (WM_BUTTON* name : bench_names()) EXPECT_NE(index_of(name), replaced_pitcher);
    page()->drop_player(replaced_pitcher, page()->lineup_name_buttons[(pitcher_slot + 1) % GAME_LINEUP_SLOTS]);
    EXPECT_NE(game->sides[own].order[(pitcher_slot + 1) % GAME_LINEUP_SLOTS].player, replaced_pitcher);

    // He bats, with a bunt order on his first pitch; the half inning is played on.
    show_tab(GAME_MODE_BROADCAST);
    for (WM_BUTTON* order : page()->strategy_buttons)
        if (order->visible && order->user_data == 53) {
            click(*order);
            break;
        }
    // When the side takes the field the pitcher who was batted for may not pitch: the game waits on the side's
    // substitutions view, which says why.
    ASSERT_TRUE(step_until([&] { return page()->screen_mode == GAME_MODE_VISITORS + own; }));
    game = page()->game.get();
    EXPECT_EQ(game->fielding_side, own);
    ASSERT_NE(page()->lineup_note, nullptr);
    EXPECT_NE(std::string(page()->lineup_note->get_text()).find("needs a new pitcher"), std::string::npos);
    const int32_t pitches_before = game->players[static_cast<size_t>(replaced_pitcher)].pitches_thrown;
    page()->frame->selected_id = GAME_MODE_BROADCAST;
    act(page()->handle(page()->frame, 0, 0));
    frame(5);
    EXPECT_EQ(page()->screen_mode, GAME_MODE_VISITORS + own) << "no pitch before the side is mended";
    game = page()->game.get();
    EXPECT_EQ(game->players[static_cast<size_t>(replaced_pitcher)].pitches_thrown, pitches_before);

    // A reliever sent to the bullpen warms up.
    WM_BUTTON* warming = bench(true);
    ASSERT_NE(warming, nullptr);
    const auto warming_index = index_of(warming);
    ASSERT_NE(page()->pitcher_blank_cells[1], nullptr);
    drag(*warming, *page()->pitcher_blank_cells[1]);
    game = page()->game.get();
    EXPECT_EQ(game->bullpen_pitcher(own, 0), warming_index);
    EXPECT_NE(game->players[static_cast<size_t>(warming_index)].warming_up, 0);

    // The double switch: the pinch hitter takes a fielder's position, a cold reliever comes into the fielder's
    // batting slot and pitches from there.
    int32_t fielder_slot = -1;
    for (int32_t slot = 0; slot < GAME_LINEUP_SLOTS && fielder_slot < 0; ++slot) {
        const int32_t position = game->sides[own].order[slot].position;
        if (slot != pitcher_slot && position >= GP_LEFT_FIELD && position <= GP_RIGHT_FIELD) fielder_slot = slot;
    }
    ASSERT_GE(fielder_slot, 0);
    const int32_t field_position = game->sides[own].order[fielder_slot].position;
    const int16_t fielder = game->sides[own].order[fielder_slot].player;
    choose_position(pitcher_slot, field_position);
    WM_BUTTON* cold = bench(true, warming_index);
    ASSERT_NE(cold, nullptr);
    const auto reliever = index_of(cold);
    drag(*cold, *page()->lineup_name_buttons[fielder_slot]);
    choose_position(fielder_slot, GP_PITCHER);
    game = page()->game.get();
    EXPECT_EQ(game->sides[own].order[fielder_slot].player, reliever);
    EXPECT_EQ(game->sides[own].order[pitcher_slot].position, field_position);
    EXPECT_EQ(game->sides[own].fielders[GP_PITCHER], reliever);
    EXPECT_EQ(game->sides[own].fielders[field_position], pinch_hitter);
    EXPECT_EQ(game->sides[own].pitcher_batted_for, 0);
    EXPECT_EQ(fielding_lineup_fault(*game, own), "");
    EXPECT_EQ(page()->lineup_note, nullptr);
    // The fielder and the pitcher he followed have left for good.
    for (WM_BUTTON* name : bench_names()) {
        EXPECT_NE(index_of(name), fielder);
        EXPECT_NE(index_of(name), replaced_pitcher);
    }
    // The cold reliever pitches as he is, under the rule (he was not warmed up).
    EXPECT_EQ(game->players[static_cast<size_t>(reliever)].warmed_up, 0);
    show_tab(GAME_MODE_BROADCAST);
    ASSERT_TRUE(step_until([&] { return page()->game->players[static_cast<size_t>(reliever)].pitches_thrown > 0; }));
    game = page()->game.get();
    EXPECT_EQ(game->pitcher, reliever);

    // So far every pitch is an entry of the replay; the rest is quick-played, and its innings are kept too.
    const GAME_WATCH* watch = commentary_presentation().watch(*game);
    ASSERT_NE(watch, nullptr);
    ASSERT_NE(watch->replay, nullptr);
    int32_t pitches = 0;
    for (const GAME_PLAYER& block : game->players) pitches += block.pitches_thrown;
    // (A pickoff throw is an entry of its own as well.)
    EXPECT_GE(static_cast<int32_t>(watch->replay->entries.size()), pitches);
    quick_play_whole_game();
    game = page()->game.get();
    ASSERT_NE(game->game_over, 0);
    const int32_t innings = game->scheduled_game->innings;
    const int32_t game_id = scheduled->game_id;
    WM_BUTTON* leave = game_button("LEAVE GAME");
    ASSERT_NE(leave, nullptr);
    click(*leave);
    frame(3);
    ASSERT_TRUE(bars_shown());
    const FOLDER* replays = gs_game_database->get_folder(LEAGUE_FOLDER_REPLAYS);
    ASSERT_NE(replays, nullptr);
    std::unique_ptr<GAME_REPLAY> replay = load_replay(*replays, replay_file_name(game_id).c_str());
    ASSERT_NE(replay, nullptr);
    ASSERT_GE(static_cast<int32_t>(replay->entries.size()), pitches);
    const GAME_REPLAY_ENTRY& first = *replay->entries.front();
    EXPECT_EQ(first.inning, 1);
    EXPECT_EQ(first.batting_side, 0);
    EXPECT_EQ(first.balls + first.strikes + first.outs, 0);
    ASSERT_FALSE(first.lines.empty());
    std::set<int32_t> innings_recorded;
    size_t most_lines = 0;
    for (const auto& entry : replay->entries) {
        innings_recorded.insert(entry->inning);
        if (entry.get() != &first) most_lines = std::max(most_lines, entry->lines.size());
        for (const ZIRK_STRING& name : entry->lineup_names) EXPECT_FALSE(name.is_empty());
    }
    EXPECT_EQ(static_cast<int32_t>(innings_recorded.size()), innings);
    EXPECT_LT(most_lines, 40u) << "no entry holds the whole game's lines";

    // The schedule's "Watch Replay " opens it at the first pitch; Space plays a pitch and steps on, "1st" goes back.
    ASSERT_TRUE(open_page(16, game_world()->top->league_id, 0));
    wm_apply_area_page(wm_system(), WM_AREA_MAIN);
    frame(2);
    WM_BUTTON* watch_replay = nullptr;
    for (WM_SCREEN_OBJECT* object : objects_of(WM_AREA_MAIN))
        if (auto* button = dynamic_cast<WM_BUTTON*>(object))
            if (button->user_data == 1400000 + game_id) watch_replay = button;
    ASSERT_NE(watch_replay, nullptr);
    EXPECT_EQ(std::string(watch_replay->get_text()), "Watch Replay ");
    click(*watch_replay);
    frame(2);
    REPLAY_PAGE* shown = shown_replay_page();
    ASSERT_NE(shown, nullptr);
    ASSERT_NE(shown->replay, nullptr);
    EXPECT_EQ(shown->entry_index, 0u);
    harness.window().tap_key(VK_SPACE);
    for (int32_t i = 0; i < 50 && !shown_replay_page()->waiting_for_continue; ++i) frame();
    EXPECT_EQ(shown_replay_page()->shown_lines.size(), shown_replay_page()->replay->entries[0]->lines.size());
    harness.window().tap_key(VK_SPACE);
    frame(3);
    EXPECT_EQ(shown_replay_page()->entry_index, 1u);
    WM_BUTTON* jump = game_button("1st");
    ASSERT_NE(jump, nullptr);
    click(*jump);
    frame(2);
    EXPECT_EQ(shown_replay_page()->entry_index, 0u);
    WM_BUTTON* leave_replay = game_button("LEAVE REPLAY");
    ASSERT_NE(leave_replay, nullptr);
    click(*leave_replay);
    frame(2);
    EXPECT_TRUE(bars_shown());
}

// The roads of a user who sends in a pinch hitter or a pinch runner and then presses "GAME": the quick play
// stops where his side takes the field with a man who has no fielding position, and all the way the computer
// changes nothing of the lineup the user makes.
class UserRoadsLiveGame : public LiveGameRoad {
protected:
    using ORDER = std::array<GAME_ORDER_SLOT, GAME_LINEUP_SLOTS>;
    static ORDER order_of(int32_t side) {
        ORDER order;
        std::copy(std::begin(page()->game->sides[side].order), std::end(page()->game->sides[side].order), order.begin());
        return order;
    }
    static std::string order_text(const ORDER& order) {
        std::string text;
        for (const GAME_ORDER_SLOT& slot : order)
            text += std::to_string(slot.player) + "@" + std::to_string(slot.position) + " ";
        return text;
    }
    // The user's side at bat, the man of the slot the substitute is for (the batter up, or the runner on first)
    // a fielder; the bench man dropped on that slot's name, "GAME" pressed on the broadcast.
    void substitute_then_game(bool runner) {
        ASSERT_NE(open_from_day_cell(), nullptr);
        local_user().pbp_speed = PBP_SPEED_INSTANT;
        if (runner && page()->game->use_dh == 0) {
            // The pinch runner's road is the one with the designated hitter (the commissioner's choice).
            HUMAN_MANAGER& manager = *gs_game_database->current_human_manager;
            const auto rights = manager.rights;
            manager.set_commissioner_rights(true);
            act(page()->handle(nullptr, GS_DESIGNATED_HITTER, 1));
            manager.rights = rights;
        }
        ASSERT_NE(start(), nullptr);
        page()->game->setup.injuries_enabled = 0;
        own = page()->game->sides[0].human_substitutions ? 0 : 1;
        const auto slot_of = [&](int16_t player) {
            for (int32_t s = 0; s < GAME_LINEUP_SLOTS; ++s)
                if (page()->game->sides[own].order[s].player == player) return s;
            return -1;
        };
        ASSERT_TRUE(step_until([&] {
            const GAME& game = *page()->game;
            if (game.batting_side != own || game.inning() > 6) return false;
            const int16_t replaced = runner ? game.runners[0] : game.batter;
            if (replaced == NO_GAME_PLAYER || (runner && (game.runners[1] != NO_GAME_PLAYER || game.batter == replaced)))
                return false;
            const int32_t s = slot_of(replaced);
            return s >= 0 && game.sides[own].order[s].position >= GP_CATCHER &&
                   game.sides[own].order[s].position <= GP_RIGHT_FIELD;
        }));
        slot = slot_of(runner ? page()->game->runners[0] : page()->game->batter);
        ASSERT_GE(slot, 0);
        const ORDER before = order_of(own);
        show_tab(GAME_MODE_VISITORS + own);
        WM_BUTTON* name = bench(false);
        ASSERT_NE(name, nullptr);
        substitute = index_of(name);
        drag(*name, *page()->lineup_name_buttons[slot]);
        ASSERT_EQ(page()->game->sides[own].order[slot].player, substitute);
        ASSERT_EQ(page()->game->sides[own].order[slot].position, runner ? GP_PINCH_RUNNER : GP_PINCH_HITTER);
        show_tab(GAME_MODE_BROADCAST);
        WM_BUTTON* whole = game_button("GAME");
        ASSERT_NE(whole, nullptr);
        click(*whole);
        frame(3);

        // Held on his lineup view as the side takes the field, the man without a place named.
        const GAME& game = *page()->game;
        ASSERT_EQ(game.game_over, 0) << "the game was played out with the user's side run by the computer";
        EXPECT_EQ(game.fielding_side, own);
        EXPECT_EQ(page()->screen_mode, GAME_MODE_VISITORS + own);
        ASSERT_NE(page()->lineup_note, nullptr);
        const std::string expected = std::string(game.sides[own].team->name.c_str()) + " has no fielding position for " +
                                     game.player_of(substitute)->get_full_name(false).c_str() +
                                     ". Please choose his position in the lineup!";
        EXPECT_EQ(std::string(page()->lineup_note->get_text()), expected);
        // Every other man where the user left him; the substitute in his slot, still without a place in the field.
        ORDER held = before;
        held[static_cast<size_t>(slot)].player = substitute;
        held[static_cast<size_t>(slot)].position = runner ? GP_PINCH_RUNNER : GP_PINCH_HITTER;
        EXPECT_EQ(order_text(order_of(own)), order_text(held));
        replaced_position = before[static_cast<size_t>(slot)].position;
    }
    // The substitute given the place of the man he replaced, "GAME" plays the game out from the lineup as the
    // user mended it (the computer then manages both sides, as "GAME" does).
    void place_then_play_out() {
        choose_position(slot, replaced_position);
        ASSERT_EQ(fielding_lineup_fault(*page()->game, own), "");
        show_tab(GAME_MODE_BROADCAST);
        quick_play_whole_game();
        ASSERT_NE(page()->game->game_over, 0) << page()->screen_mode;
        play_out_and_leave();
    }

    int32_t own = 0;
    int32_t slot = -1;
    int16_t substitute = NO_GAME_PLAYER;
    int32_t replaced_position = 0;
};

TEST_F(UserRoadsLiveGame, APinchHitterThenGameHoldsWhereHisSideTakesTheField) {
    substitute_then_game(false);
    if (HasFatalFailure()) return;
    place_then_play_out();
}

TEST_F(UserRoadsLiveGame, APinchRunnerThenGameHoldsWhereHisSideTakesTheFieldWithTheDesignatedHitterKept) {
    substitute_then_game(true);
    if (HasFatalFailure()) return;
    ASSERT_NE(page()->game->use_dh, 0);
    place_then_play_out();
}

// "At Bat" pressed on a view that tells no plays (a side's substitutions, the box score): the plate appearance is
// told on the broadcast, which goes on to the next one; nothing is left waiting on a view that cannot show it.
TEST_F(GAME_LINEUP_TEST, AtBatOnAViewWithoutThePlayByPlayTellsThePlayOnTheBroadcast) {
    ASSERT_NE(open_from_day_cell(), nullptr);
    local_user().pbp_speed = PBP_SPEED_INSTANT;
    ASSERT_NE(start(), nullptr);
    const int32_t own = page()->game->sides[0].human_substitutions ? 0 : 1;
    for (const int32_t mode : {GAME_MODE_VISITORS + own, static_cast<int32_t>(GAME_MODE_BOX_SCORE)}) {
        SCOPED_TRACE(mode);
        for (int32_t i = 0; i < 200 && (page()->state.play_in_progress || page()->state.waiting_for_continue); ++i) {
            harness.window().tap_key(VK_SPACE);
            frame();
        }
        show_tab(mode);
        const int32_t pitches = page()->game->pitch_count;
        WM_BUTTON* at_bat = game_button("At Bat (SPACE or Enter)");
        ASSERT_NE(at_bat, nullptr);
        click(*at_bat);
        frame(3);
        EXPECT_GT(page()->game->pitch_count, pitches);
        EXPECT_EQ(page()->screen_mode, GAME_MODE_BROADCAST);
        // The play is told and the page waits for the continue, then takes a tab again.
        for (int32_t i = 0; i < 50 && page()->state.play_in_progress; ++i) frame();
        EXPECT_FALSE(page()->state.play_in_progress);
        harness.window().tap_key(VK_SPACE);
        frame(3);
        show_tab(GAME_MODE_WEBCAST);
        show_tab(GAME_MODE_BROADCAST);
    }
    play_out_and_leave();
}

}  // namespace

namespace {

TEST_F(GAME_PAGE_TEST, EveryViewFindsItsSkinNames) {
    ASSERT_NE(open_from_day_cell(), nullptr);
    clear_skin_misses();
    const auto visit = [&](int32_t mode) {
        page()->frame->selected_id = mode;
        act(page()->handle(page()->frame, 0, 0));
        EXPECT_EQ(page()->screen_mode, mode);
    };
    visit(GAME_MODE_TEAM_STATS);
    EXPECT_TRUE(game_shows("Team Batting Stats & Rankings"));
    EXPECT_TRUE(game_shows("Batting Average"));
    // The record lines of both teams: the overall record with its games behind, the place and the splits.
    for (const char* caption : {"Overall record", "Position in Division", "At home", "On the road",
                                "Extra-inning games", "One-run games", "Versus left-handed SP",
                                "Versus right-handed SP", "Last 10 games"})
        EXPECT_TRUE(game_shows(caption)) << caption;
    for (int32_t side = 0; side < GAME_SIDES; ++side) {
        const TEAM& team = *page()->game->sides[side].team;
        const std::string record = std::to_string(team.w) + "-" + std::to_string(team.l) + ", ";
        bool found = false;
        for (WM_SCREEN_OBJECT* object : objects_of(WM_AREA_GAME))
            if (auto* script = dynamic_cast<WM_SCRIPT*>(object))
                if (script->get_text() != nullptr) {
                    const std::string text = script->get_text();
                    found = found || (text.rfind(record, 0) == 0 && text.size() > 3 &&
                                      text.compare(text.size() - 3, 3, " GB") == 0);
                }
        EXPECT_TRUE(found) << record;
    }
    for (const int32_t mode : {GAME_MODE_VISITORS, GAME_MODE_HOME, GAME_MODE_OPTIONS}) visit(mode);
    local_user().pbp_speed = PBP_SPEED_INSTANT;
    ASSERT_NE(start(), nullptr);
    for (const int32_t mode : {GAME_MODE_WEBCAST, GAME_MODE_WIDGETS, GAME_MODE_NETWORK, GAME_MODE_VISITORS, GAME_MODE_HOME,
                               GAME_MODE_OPTIONS, GAME_MODE_BOX_SCORE, GAME_MODE_GAME_LOG, GAME_MODE_BROADCAST})
        visit(mode);
    quick_play_whole_game();
    ASSERT_EQ(page()->screen_mode, GAME_MODE_BOX_SCORE);
    click(*game_button("Write Recap"));
    frame(2);
    ASSERT_NE(page()->recap_text, nullptr);
    std::vector<std::string> misses;
    for (int32_t i = 0; i < get_skin_miss_count(); ++i) misses.push_back(get_skin_miss(i));
    EXPECT_TRUE(misses.empty()) << ::testing::PrintToString(misses);
    WM_BUTTON* leave = game_button("LEAVE GAME");
    ASSERT_NE(leave, nullptr);
    click(*leave);
    frame(3);
}

}  // namespace

namespace {

// The broadcast's field: a card for the batter, each runner and each fielder, the pitcher's with his arm before
// his short name and his line of the day; with photos off every card is the plain one; a card's name opens that
// player's views and "RETURN TO GAME" brings the broadcast back.
TEST_F(GAME_PAGE_TEST, TheBroadcastFieldShowsThePlayersCardsAndTheirNamesOpenTheirViews) {
    int32_t width = 0;
    int32_t height = 0;
    broadcast_field_size(1024, 768, width, height);
    EXPECT_EQ(width, 666);
    EXPECT_EQ(height, 500);
    local_user().show_player_photos = 0;
    ASSERT_NE(open_from_day_cell(), nullptr);
    // The clubs' colours: the visitors' green, the home side's blue.
    page()->game->sides[0].team->background_color = 0x0000B000;
    page()->game->sides[1].team->background_color = 0x000000B0;
    local_user().pbp_speed = PBP_SPEED_INSTANT;
    ASSERT_NE(start(), nullptr);
    for (int32_t i = 0; i < 40 && (page()->game->batter == NO_GAME_PLAYER || page()->state.step_phase < 2); ++i)
        frame();
    ASSERT_NE(page()->game->batter, NO_GAME_PLAYER);
    GAME& game = *page()->game;
    const FIELD_CARDS& cards = page()->field_cards;
    ASSERT_NE(cards.box, nullptr);
    size_t runners = 0;
    for (const int16_t runner : game.runners) runners += runner != NO_GAME_PLAYER ? 1 : 0;
    EXPECT_EQ(cards.full.size(), 1 + runners + 9);
    EXPECT_EQ(cards.pictures_without_photo.size(), cards.full.size());
    // Without photos each card is the plain card with its name plate over it in its club's colour: the batter's
    // and the runners' in the side at bat's, the fielders' in the fielding side's.
    for (size_t i = 0; i < cards.full.size(); ++i) {
        SCOPED_TRACE(i);
        const bool fielder = i >= cards.full.size() - 9;
        std::vector<const WM_IMAGE*> pictures;
        for (WM_SCREEN_OBJECT* child : cards.full[i]->get_children())
            if (const auto* shown = dynamic_cast<const WM_IMAGE*>(child)) pictures.push_back(shown);
        ASSERT_EQ(pictures.size(), 2u);
        EXPECT_EQ(pictures[0], cards.pictures_without_photo[i]);
        // The card's frame is clear: its pictures show on the field.
        const auto* frame_of_card = dynamic_cast<const WM_SCRIPT*>(cards.full[i]);
        ASSERT_NE(frame_of_card, nullptr);
        EXPECT_FALSE(wm_has_colour(frame_of_card->background_colour));
        const IMAGE& plate = pictures[1]->image;
        ASSERT_TRUE(plate.has_pixels());
        // The middle of the name's strip.
        const uint32_t pixel = plate.row(fielder ? 10 : 26)[fielder ? 69 : 108];
        const uint32_t green = (pixel >> 8) & 0xff;
        const uint32_t blue = pixel & 0xff;
        const uint32_t red = (pixel >> 16) & 0xff;
        const bool visitors = (game.batting_side == 0) != fielder;
        EXPECT_GT(visitors ? green : blue, 100u) << std::hex << pixel;
        EXPECT_LT(visitors ? blue : green, 20u) << std::hex << pixel;
        EXPECT_LT(red, 20u) << std::hex << pixel;
        // The name on it in the club's text colour.
        const TEAM& club = *game.sides[visitors ? 0 : 1].team;
        const WM_BUTTON* name = nullptr;
        for (WM_SCREEN_OBJECT* child : cards.full[i]->get_children())
            if (const auto* found = dynamic_cast<const WM_BUTTON*>(child)) name = found;
        ASSERT_NE(name, nullptr);
        EXPECT_EQ(name->text_colour, 0xFF000000u | static_cast<uint32_t>(get_text_color(club))) << name->get_text();
    }
    // A fielder's rating line stands under his name, within (8, 17) to (130, 32) of his card.
    int32_t lines = 0;
    for (size_t i = cards.full.size() - 8; i < cards.full.size(); ++i) {
        const WM_SCREEN_OBJECT& card = *cards.full[i];
        for (WM_SCREEN_OBJECT* child : card.get_children()) {
            const auto* cell = dynamic_cast<const WM_SCRIPT*>(child);
            if (cell == nullptr || dynamic_cast<const WM_BUTTON*>(child) != nullptr || cell->get_text() == nullptr ||
                std::string(cell->get_text()).empty())
                continue;
            EXPECT_GE(cell->x - card.x, 8) << cell->get_text();
            EXPECT_LE(cell->x + cell->width - 1 - card.x, 130) << cell->get_text();
            EXPECT_GE(cell->y - card.y, 17) << cell->get_text();
            EXPECT_LE(cell->y + cell->height - 1 - card.y, 32) << cell->get_text();
            ++lines;
        }
    }
    EXPECT_GE(lines, 8 * 2) << "a caption and a rating on each card but the pitcher's";
    EXPECT_TRUE(game_shows("Catcher Arm: "));
    EXPECT_EQ(cards.compact.size(), cards.full.size() + 7);  // the short names and the seven wall distances
    for (WM_SCREEN_OBJECT* card : cards.full) EXPECT_NE(card->visible, 0);
    for (WM_SCREEN_OBJECT* tag : cards.compact) EXPECT_EQ(tag->visible, 0);
    // The header names both clubs with their records, "(45-38, .542)".
    for (const GAME_SIDE& side : game.sides) {
        const TEAM& club = *side.team;
        EXPECT_EQ(field_header_record(club), "(" + std::to_string(club.w) + "-" + std::to_string(club.l) + ", " +
                                                 average_text(club.pct) + ")");
        EXPECT_TRUE(game_shows(field_header_record(club))) << club.name.c_str();
    }
    PLAYER* pitcher = game.player_of(game.get_lineup_player(GP_PITCHER));
    ASSERT_NE(pitcher, nullptr);
    const std::string short_name = pitcher->get_short_name(true).c_str();
    WM_BUTTON* card_name = game_button(std::string(pitcher_hand_text(pitcher->throws)) + " " + short_name);
    ASSERT_NE(card_name, nullptr);
    EXPECT_EQ(pitcher_card_line(game).rfind("IP 0.0  BB ", 0), 0u) << pitcher_card_line(game);
    EXPECT_TRUE(game_shows(pitcher_card_line(game)));
    const uint8_t throws = pitcher->throws;
    pitcher->throws = 2;
    EXPECT_EQ(fielder_card_caption(game, GP_PITCHER), "LHP " + short_name);
    pitcher->throws = 1;
    EXPECT_EQ(fielder_card_caption(game, GP_PITCHER), "RHP " + short_name);
    pitcher->throws = throws;
    EXPECT_EQ(fielder_card_caption(game, GP_CATCHER),
              game.player_of(game.get_lineup_player(GP_CATCHER))->get_full_name(false).c_str());
    // A play shows the short names and the distances in place of the cards.
    show_compact_cards(page()->field_cards, true);
    for (WM_SCREEN_OBJECT* card : cards.full) EXPECT_EQ(card->visible, 0);
    for (WM_SCREEN_OBJECT* tag : cards.compact) EXPECT_NE(tag->visible, 0);
    show_compact_cards(page()->field_cards, false);
    // The name on the card opens the pitcher's views.
    const int32_t pitcher_id = pitcher->id;
    act(page()->handle(card_name, card_name->user_data, card_name->value));
    ASSERT_EQ(page()->screen_mode, GAME_MODE_PLAYER);
    EXPECT_EQ(page()->shown_player_id, pitcher_id);
    WM_BUTTON* back = game_button("RETURN TO GAME");
    ASSERT_NE(back, nullptr);
    click(*back);
    frame(2);
    EXPECT_EQ(page()->screen_mode, GAME_MODE_BROADCAST);
    ASSERT_NE(page()->field_cards.box, nullptr);
    // The broadcast's batting order names open the players' views too.
    ASSERT_NE(page()->lineup_buttons[0], nullptr);
    EXPECT_EQ(page()->lineup_buttons[0]->user_data, GLOBAL_OPEN_PLAYER);
    EXPECT_GT(page()->lineup_buttons[0]->value, 0);
    play_out_and_leave();
}

// Runners on every base beside the fielders near them and the batter: every name, rating and photo of a runner's
// card and of a fielder's or the batter's stays in view, neither drawn over by the other (the runner's card stands
// clear of the cards above it, where the field allows).
TEST_F(GAME_PAGE_TEST, TheRunnersAndTheFieldersCardsLeaveEachOthersNamesAndRatingsInView) {
    ASSERT_NE(open_from_day_cell(), nullptr);
    local_user().pbp_speed = PBP_SPEED_INSTANT;
    ASSERT_NE(start(), nullptr);
    for (int32_t i = 0; i < 40 && (page()->game->batter == NO_GAME_PLAYER || page()->state.step_phase < 2); ++i)
        frame();
    GAME& game = *page()->game;
    ASSERT_NE(game.batter, NO_GAME_PLAYER);
    const GAME_SIDE& batting = game.sides[game.batting_side];
    std::vector<int16_t> on_base;
    for (const GAME_ORDER_SLOT& slot : batting.order)
        if (slot.player != game.batter && on_base.size() < 3) on_base.push_back(slot.player);
    ASSERT_EQ(on_base.size(), 3u);
    const int16_t kept[3] = {game.runners[0], game.runners[1], game.runners[2]};
    for (int32_t base = 0; base < 3; ++base) game.runners[base] = on_base[static_cast<size_t>(base)];
    refresh_field_cards(game, page()->field_cards);
    frame(2);
    const FIELD_CARDS& cards = page()->field_cards;
    ASSERT_EQ(cards.full.size(), 13u) << "the batter, three runners and nine fielders";
    // The runners' cards (after the batter's) and the batter's and fielders' cards: none drawn over another of the
    // two kinds.
    const std::vector<WM_SCREEN_OBJECT*> runners(cards.full.begin() + 1, cards.full.begin() + 4);
    std::vector<WM_SCREEN_OBJECT*> fielders(cards.full.begin() + 4, cards.full.end());
    fielders.push_back(cards.full.front());
    const auto among = [](const std::vector<WM_SCREEN_OBJECT*>& list, const WM_SCREEN_OBJECT* object) {
        for (const WM_SCREEN_OBJECT* card : list)
            if (layout_check::is_ancestor(card, object)) return true;
        return false;
    };
    int32_t looked_at = 0;
    for (WM_SCREEN_OBJECT* card : cards.full) {
        const bool runner = among(runners, card);
        if (!runner && !among(fielders, card)) continue;
        std::vector<const WM_SCREEN_OBJECT*> content;
        std::function<void(const WM_SCREEN_OBJECT*)> gather = [&](const WM_SCREEN_OBJECT* object) {
            for (const WM_SCREEN_OBJECT* child : object->get_children()) {
                const auto* label = dynamic_cast<const WM_SCRIPT*>(child);
                if (dynamic_cast<const WM_BUTTON*>(child) != nullptr ||
                    (label != nullptr && label->get_text() != nullptr && label->get_text()[0] != '\0'))
                    content.push_back(child);
                gather(child);
            }
        };
        gather(card);
        for (const WM_SCREEN_OBJECT* part : content) {
            const int32_t x1 = part->x + 2, y1 = part->y + 2, x2 = part->x + part->width - 3, y2 = part->y + part->height - 3;
            for (const auto& [px, py] : {std::pair{x1, y1}, std::pair{x2, y1}, std::pair{x1, y2}, std::pair{x2, y2},
                                         std::pair{(x1 + x2) / 2, (y1 + y2) / 2}}) {
                const WM_SCREEN_OBJECT* top = layout_check::drawn_on_top(*cards.box, px, py);
                EXPECT_TRUE(top == nullptr || layout_check::is_ancestor(card, top) || !among(runner ? fielders : runners, top))
                    << layout_check::describe(*part) << " at (" << px << ", " << py << ") is drawn over by "
                    << layout_check::describe(*top);
                ++looked_at;
            }
        }
    }
    EXPECT_GT(looked_at, 12 * 10);
    for (int32_t base = 0; base < 3; ++base) game.runners[base] = kept[base];
    refresh_field_cards(game, page()->field_cards);
    play_out_and_leave();
}

TEST_F(GAME_PAGE_TEST, TheFieldShowsTheParksDayOrNightPictureByTheStartTime) {
    constexpr uint32_t DAY = 0xffd02020;
    constexpr uint32_t NIGHT = 0xff2020d0;
    park_pictures::write_picture("test_day.jpg", DAY);
    park_pictures::write_picture("test_night.jpg", NIGHT);
    SCHEDULED_GAME* scheduled = todays_game();
    ASSERT_NE(scheduled, nullptr);
    const uint16_t kept_time = scheduled->time;
    scheduled->time = 1859;
    PARK* park = gs_game_database->get_park(gs_game_database->get_team(scheduled->home_team)->park_id);
    ASSERT_NE(park, nullptr);
    const PARK_PICTURE kept_image = park->image;
    const std::string kept_day = park->picture.c_str();
    const std::string kept_night = park->picture_night.c_str();
    park->image = PARK_PICTURE();
    park->picture.assign("test_day.jpg");
    park->picture_night.assign("test_night.jpg");
    local_user().show_player_photos = 0;
    ASSERT_NE(open_from_day_cell(), nullptr);
    local_user().pbp_speed = PBP_SPEED_INSTANT;
    ASSERT_NE(start(), nullptr);
    ASSERT_EQ(page()->screen_mode, GAME_MODE_BROADCAST);
    ASSERT_EQ(page()->game->setup.park, park);
    // The field's picture is the widget's copy of the park's, scaled to the field.
    const auto field_picture = [&]() -> const WM_IMAGE* {
        const FIELD_CARDS& cards = page()->field_cards;
        // The box's first child is the white band under the header, the picture comes over it.
        if (cards.box == nullptr || cards.box->get_children().size() < 2) return nullptr;
        return dynamic_cast<const WM_IMAGE*>(cards.box->get_children()[1]);
    };
    const auto field_colour = [&]() -> uint32_t {
        const WM_IMAGE* shown = field_picture();
        if (shown == nullptr) return 0u;
        EXPECT_EQ(shown->image.get_width(), page()->field_cards.width);
        return park_pictures::centre_of(shown->image);
    };
    EXPECT_TRUE(park_pictures::near(field_colour(), DAY)) << std::hex << field_colour();
    // The ballpark chosen for a game that starts at 19:00 or later brings the night picture.
    struct CASE {
        uint16_t time;
        const char* night_file;
        uint32_t expected;
    };
    const CASE cases[] = {
        {1900, "test_night.jpg", NIGHT},
        {1200, "test_night.jpg", DAY},
        // A missing file leaves the picture last loaded.
        {2005, "missing_night.jpg", DAY},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.time);
        page()->game->scheduled_game->time = c.time;
        park->picture_night.assign(c.night_file);
        EXPECT_EQ(page()->handle(nullptr, GS_BALLPARK, park->park_id), 0);
        EXPECT_EQ(page()->game->options.park_id, park->park_id);
        act(WM_RESULT_RECREATE_AREA);
        EXPECT_TRUE(park_pictures::near(field_colour(), c.expected)) << std::hex << field_colour();
    }
    // A park with no picture loaded shows the plain field.
    park->image = PARK_PICTURE();
    act(WM_RESULT_RECREATE_AREA);
    EXPECT_EQ(field_picture(), nullptr);
    park->image = kept_image;
    park->picture.assign(kept_day.c_str());
    park->picture_night.assign(kept_night.c_str());
    scheduled->time = kept_time;
    play_out_and_leave();
}

// The user's question boxes: each question is kept with the runners as they stood when it was asked, and
// answered "No".
class QUESTION_UI : public test_support::RECORDING_UI {
public:
    bool ask_question(const char* title, const char* text, bool) override {
        titles.emplace_back(title);
        questions.emplace_back(text);
        if (on_ask) on_ask(questions.back());
        return false;
    }
    std::vector<std::string> titles;
    std::vector<std::string> questions;
    std::function<void(const std::string&)> on_ask;
};

// A base-running question during a play of the user's side: the play's lines so far are shown first, the box
// is titled "Question" with the runner's and the fielder's names and the words filled in, and "No" keeps the
// runner on his base. The play is a fly ball to the centre fielder with a runner on third, so slow and so
// weakly thrown against that he tries.
TEST_F(GAME_PAGE_TEST, AQuestionDuringAPlayShowsItsLinesAndNoKeepsTheRunner) {
    QUESTION_UI ui;
    UI_SERVICES& previous = ui_services();
    ASSERT_NE(open_from_day_cell(), nullptr);
    local_user().pbp_speed = PBP_SPEED_INSTANT;
    ASSERT_NE(start(), nullptr);
    for (int32_t i = 0; i < 40 && (page()->game->batter == NO_GAME_PLAYER || page()->state.step_phase < 2); ++i)
        frame();
    GAME& game = *page()->game;
    GAME_SIDE& batting = game.sides[game.batting_side];
    const uint8_t human = batting.human_baserunning;
    batting.human_baserunning = 1;
    const int16_t runner = batting.order[3].player;
    PLAYER& runner_player = *game.player_of(runner);
    PLAYER& fielder = *game.player_of(game.get_lineup_player(GP_CENTER_FIELD));
    const RATING_SET runner_ratings = runner_player.ratings.true_ratings;
    const RATING_SET fielder_ratings = fielder.ratings.true_ratings;
    runner_player.ratings.true_ratings.running_ratings.speed = 120;
    fielder.ratings.true_ratings.fielding_ratings.outfield_arm = 1;
    install_ui_services(&ui);
    for (int32_t attempt = 0; attempt < 40 && ui.questions.empty(); ++attempt) {
        game.runners[2] = runner;
        game.outs = 0;
        game.pa_outcome = PA_FLY_OUT;
        game.ball_fielder = GP_CENTER_FIELD;
        game.ball_depth = 2;
        game.fielding_difficulty = 1;
        game.advance_base_close(2);
    }
    install_ui_services(&previous);
    runner_player.ratings.true_ratings = runner_ratings;
    fielder.ratings.true_ratings = fielder_ratings;
    batting.human_baserunning = human;
    ASSERT_FALSE(ui.questions.empty()) << "the runner never tried";
    EXPECT_EQ(ui.titles[0], "Question");
    EXPECT_EQ(ui.questions[0], std::string("Do you want to signal ") + runner_player.get_full_name(false).c_str() +
                                   " to tag up from third base and try to score? The ball is in average outfield "
                                   "depth and " + fielder.get_full_name(false).c_str() + " has a pathetic arm.");
    // "No": the runner stays on third; every line of the play so far was shown before the box.
    EXPECT_EQ(game.runners[2], runner);
    EXPECT_EQ(page()->state.pbp_shown, commentary_presentation().watch(game)->commentary.size());
    game.runners[2] = NO_GAME_PLAYER;
    play_out_and_leave();
}

// The lines of the play before a question are told at the pace chosen, one line a "Fast" 600 ms after the other,
// the screen drawn between them, and the box comes when the last is shown; the page does not start waiting for a
// continue (the play goes on after the answer).
TEST_F(GAME_PAGE_TEST, TheLinesBeforeAQuestionAreToldAtTheChosenPace) {
    QUESTION_UI ui;
    UI_SERVICES& previous = ui_services();
    ASSERT_NE(open_from_day_cell(), nullptr);
    computer_runs_both_sides();
    local_user().pbp_speed = PBP_SPEED_INSTANT;
    local_user().live_game_pauses = 0;
    ASSERT_NE(start(), nullptr);
    const auto told = [&] { return commentary_presentation().watch(*page()->game)->commentary.size(); };
    for (int32_t i = 0; i < 3000 && !(page()->state.waiting_for_continue && told() >= 2); ++i) {
        harness.clock().advance(100);
        frame();
    }
    GAME& game = *page()->game;
    const size_t lines = told();
    ASSERT_GE(lines, 2u);
    // A play whose last two lines are still to be told, the first of them at once.
    local_user().pbp_speed = 1;
    local_user().pbp_delay_mode = 0;
    page()->state.waiting_for_continue = false;
    page()->state.play_in_progress = true;
    page()->state.pbp_shown = lines - 2;
    page()->state.pbp_line_time = 0;
    page()->state.play_lines.clear();
    harness.clock().set_auto_step(10);
    const uint32_t asked_from = get_tick_count();
    uint32_t asked_at = 0;
    size_t shown_when_asked = 0;
    ui.on_ask = [&](const std::string&) {
        asked_at = get_tick_count();
        shown_when_asked = page()->state.pbp_shown;
    };
    install_ui_services(&ui);
    const bool answer = commentary_presentation().ask_manager(game, "Shall we?");
    install_ui_services(&previous);
    harness.clock().set_auto_step(0);
    EXPECT_FALSE(answer);
    ASSERT_EQ(ui.questions.size(), 1u);
    EXPECT_EQ(shown_when_asked, lines);
    EXPECT_GE(asked_at - asked_from, 600u);
    EXPECT_LT(asked_at - asked_from, 1200u);
    EXPECT_EQ(page()->state.play_lines.size(), 2u);
    EXPECT_FALSE(page()->state.waiting_for_continue);
    play_out_and_leave();
}

TEST_F(GAME_PAGE_TEST, PlayBallOnTheManagerHomeOpensTheGameAndCancelReturnsThere) {
    ASSERT_TRUE(open_page(5, 1, 0));
    wm_apply_area_page(wm_system(), WM_AREA_MAIN);
    frame(2);
    WM_BUTTON* play_ball = nullptr;
    for (WM_SCREEN_OBJECT* object : objects_of(WM_AREA_MAIN))
        if (auto* button = dynamic_cast<WM_BUTTON*>(object))
            if (std::string(button->get_text()) == "PLAY BALL!") play_ball = button;
    ASSERT_NE(play_ball, nullptr);
    WM_PAGE_BASE* home = static_cast<WM_PAGE_BASE*>(get_area_current_page(WM_AREA_MAIN));
    click(*play_ball);
    frame(2);
    ASSERT_NE(page(), nullptr);
    ASSERT_NE(page()->game, nullptr);
    EXPECT_EQ(page()->game->scheduled_game, todays_game());
    EXPECT_EQ(wm_area(WM_AREA_MAIN)->visible, 0);
    click(*game_button("Cancel Game"));
    frame(2);
    EXPECT_TRUE(bars_shown());
    EXPECT_EQ(static_cast<WM_PAGE_BASE*>(get_area_current_page(WM_AREA_MAIN)), home);
}

}  // namespace

namespace {

// The buttons of a widget's frame by their event.
WM_BUTTON* frame_button(WM_SCREEN_OBJECT* frame, int32_t event) {
    if (frame == nullptr) return nullptr;
    for (WM_SCREEN_OBJECT* child : frame->get_children())
        if (auto* made = dynamic_cast<WM_BUTTON*>(child); made != nullptr && made->user_data == event) return made;
    return nullptr;
}

TEST_F(GAME_PAGE_TEST, TheWidgetDesktopPlacesResizesAndMovesItsWidgetsAndRebuildsOnlyThePitchesAfterAPlay) {
    LOCAL_USER& user = local_user();
    user.widget_positions[6].x = 2000;  // the batter's information, saved on a wider screen
    user.widget_positions[3].x = -300;  // the offence's lineup, dragged off the left edge
    user.widget_states[10] = 0;         // the pitch information
    user.live_game_pauses = 0;
    ASSERT_NE(open_from_day_cell(), nullptr);
    computer_runs_both_sides();
    user.pbp_speed = PBP_SPEED_INSTANT;
    ASSERT_NE(start(), nullptr);
    page()->frame->selected_id = GAME_MODE_WIDGETS;
    act(page()->handle(page()->frame, 0, 0));
    ASSERT_EQ(page()->screen_mode, GAME_MODE_WIDGETS);
    GAME_VIEW_WIDGETS& views = page()->views;
    for (int32_t widget : {1, 2, 3, 4, 6, 7, 11}) EXPECT_NE(views.widget_frames[widget], nullptr) << widget;
    for (int32_t widget : {5, 8, 9, 10, 12}) EXPECT_EQ(views.widget_frames[widget], nullptr) << widget;
    // The scoreboard's "VIZ" picture (37 by 14 at (8, 7)) stands over its title bar, not under it.
    {
        WM_SCREEN_OBJECT* board = views.widget_frames[WIDGET_SCOREBOARD];
        ASSERT_NE(board, nullptr);
        int32_t bar_at = -1;
        int32_t viz_at = -1;
        const std::vector<WM_SCREEN_OBJECT*>& children = board->get_children();
        for (size_t i = 0; i < children.size(); ++i) {
            const WM_SCREEN_OBJECT& child = *children[i];
            if (dynamic_cast<const WM_BUTTON*>(&child) != nullptr && child.y == board->y + 5 && bar_at < 0)
                bar_at = static_cast<int32_t>(i);
            if (dynamic_cast<const WM_SCRIPT*>(&child) != nullptr && child.x == board->x + 8 &&
                child.y == board->y + 7 && child.width == 37 && child.height == 14)
                viz_at = static_cast<int32_t>(i);
        }
        EXPECT_GE(bar_at, 0);
        EXPECT_GT(viz_at, bar_at);
    }
    // The controls of the normal size (652 by 166): the ten order buttons in two columns of five inside the
    // frame; the widget frames hold their background and title bar, no further panel; the prompt to go on is the
    // play-by-play frame's yellow line at (0, 8) to its width less 12.
    {
        const WM_SCREEN_OBJECT* controls = views.widget_frames[WIDGET_CONTROLS];
        ASSERT_NE(controls, nullptr);
        ASSERT_EQ(page()->strategy_buttons.size(), 10u);
        for (size_t i = 0; i < 10; ++i) {
            const WM_BUTTON& order = *page()->strategy_buttons[i];
            EXPECT_EQ(order.x - controls->x, 8 + 168 * static_cast<int32_t>(i / 5)) << i;
            EXPECT_EQ(order.y - controls->y, 42 + 23 * static_cast<int32_t>(i % 5)) << i;
            EXPECT_LE(order.x + order.width, controls->x + controls->width) << i;
        }
        for (int32_t widget : {WIDGET_CONTROLS, WIDGET_SCOREBOARD})
            for (const WM_SCREEN_OBJECT* child : views.widget_frames[widget]->get_children())
                if (const auto* panel = dynamic_cast<const WM_SCRIPT*>(child))
                    EXPECT_FALSE(panel->x == views.widget_frames[widget]->x + 4 && panel->y == views.widget_frames[widget]->y + 26)
                        << widget << ": a panel under the widget's own";
        ASSERT_NE(page()->continue_hint, nullptr);
        ASSERT_NE(page()->pbp_box, nullptr);
        EXPECT_EQ(page()->continue_hint->x, page()->pbp_box->x);
        EXPECT_EQ(page()->continue_hint->y - page()->pbp_box->y, 8);
        EXPECT_EQ(page()->continue_hint->width, page()->pbp_box->width - 12 + 1);
        EXPECT_EQ(page()->continue_hint->text_colour, get_style_set("VERDANA_YELLOW").fg_colour);
    }
    // The offence's lineup shows the batter's row in yellow, the others in white.
    const auto batter_row_in_yellow = [&] {
        const GAME& shown = *page()->game;
        const int32_t up = shown.sides[shown.batting_side].batting_slot;
        for (int32_t slot = 0; slot < GAME_LINEUP_SLOTS; ++slot) {
            ASSERT_NE(page()->lineup_buttons[slot], nullptr);
            EXPECT_EQ(page()->lineup_buttons[slot]->text_colour,
                      get_style_set(slot == up ? "BRIGHT_YELLOW_DIGIT" : "YELLOW_DIGIT").fg_colour)
                << "slot " << slot << ", batter in slot " << up;
        }
    };
    EXPECT_NE(get_style_set("BRIGHT_YELLOW_DIGIT").fg_colour, get_style_set("YELLOW_DIGIT").fg_colour);
    batter_row_in_yellow();
    // Each build makes a new frame: its holder is looked up afresh.
    const auto holder_x = [&] { return static_cast<int32_t>(page()->frame->centre_holder->x); };
    const int32_t cw = page()->frame->get_centre_width();
    EXPECT_EQ(views.widget_frames[7]->x - holder_x(), cw + 16 * 7 - 160);
    EXPECT_EQ(views.widget_frames[4]->x, holder_x());
    // The field widget holds the broadcast's cards: the batter's and the nine fielders' at least.
    EXPECT_EQ(views.field, page()->field_cards.box);
    EXPECT_GE(page()->field_cards.full.size(), 10u);
    // The field and the controls cannot be hidden; the field is at its smallest picture.
    for (int32_t widget : {1, 2}) {
        ASSERT_NE(frame_button(views.widget_frames[widget], 253), nullptr);
        EXPECT_EQ(frame_button(views.widget_frames[widget], 253)->enabled, 0) << widget;
    }
    EXPECT_EQ(frame_button(views.widget_frames[1], 251)->enabled, 0);
    EXPECT_EQ(frame_button(views.widget_frames[1], 252)->enabled, 1);
    // "Bigger" on the pitcher's information expands it once, then stops.
    act(page()->handle(frame_button(views.widget_frames[6], 252), 252, 6));
    EXPECT_EQ(user.widget_states[5], 1);
    EXPECT_EQ(frame_button(page()->views.widget_frames[6], 252)->enabled, 0);
    EXPECT_EQ(page()->handle(nullptr, 252, 6), 0);
    EXPECT_EQ(user.widget_states[5], 1);
    // The hide button of the offence's lineup closes it.
    click(*frame_button(page()->views.widget_frames[4], 253));
    frame(2);
    EXPECT_EQ(user.widget_states[3], -1);
    EXPECT_EQ(page()->views.widget_frames[4], nullptr);
    // A drag of the scoreboard's title bar moves it by the mouse's movement, and the place is the user's.
    WM_SCREEN_OBJECT* bar = nullptr;
    for (WM_SCREEN_OBJECT* child : page()->views.widget_frames[3]->get_children())
        if (auto* made = dynamic_cast<WM_BUTTON*>(child); made != nullptr && made->drag_callback != nullptr) bar = made;
    ASSERT_NE(bar, nullptr);
    const int16_t before_x = user.widget_positions[2].x;
    const int16_t before_y = user.widget_positions[2].y;
    const int32_t sx = bar->x + 20;
    const int32_t sy = bar->y + 8;
    harness.window().move(sx, sy);
    frame();
    harness.window().press();
    frame();
    harness.window().move(sx + 30, sy + 40);
    frame();
    harness.window().move(sx + 100, sy + 60);
    frame();
    harness.window().release();
    frame(3);
    EXPECT_EQ(user.widget_positions[2].x, before_x + 100);
    EXPECT_EQ(user.widget_positions[2].y, before_y + 60);
    EXPECT_EQ(page()->views.widget_frames[3]->x - holder_x(), before_x + 100);
    // With "Pause after each play" off the continue hint is empty.
    ASSERT_NE(page()->continue_hint, nullptr);
    EXPECT_STREQ(page()->continue_hint->get_text(), "");
    // After a play only the pitch information is built again.
    WM_SCRIPT* scoreboard = page()->views.widget_frames[3];
    const int32_t builds = page()->views.pitch_info_builds;
    for (int32_t i = 0; i < 300 && !page()->state.waiting_for_continue; ++i) frame();
    ASSERT_TRUE(page()->state.waiting_for_continue);
    EXPECT_EQ(page()->views.pitch_info_builds, builds + 1);
    EXPECT_EQ(page()->views.widget_frames[3], scoreboard);
    // Shown again, the lineup's yellow row follows the batter from play to play without a new build.
    user.widget_states[3] = 0;
    page()->frame->selected_id = GAME_MODE_WIDGETS;
    act(page()->handle(page()->frame, 0, 0));
    batter_row_in_yellow();
    WM_SCRIPT* const lineup_frame = page()->views.widget_frames[4];
    ASSERT_NE(lineup_frame, nullptr);
    {
        // Each heading of the lineup stands over its column: it starts where the column's cells start ("B", centred
        // over its narrow column, a pixel further in).
        const char* const headings[6] = {"Pos", "B", "AVG", "HR", "RBI", "SB"};
        ASSERT_NE(page()->lineup_cells[0][0], nullptr);
        for (int32_t c = 0; c < 6; ++c) {
            const WM_SCREEN_OBJECT* column = page()->lineup_cells[0][c]->get_parent();
            const WM_SCREEN_OBJECT* heading = nullptr;
            for (WM_SCREEN_OBJECT* object : objects_of(WM_AREA_GAME)) {
                auto* label = dynamic_cast<WM_SCRIPT*>(object);
                if (label != nullptr && label->get_text() != nullptr && std::string(label->get_text()) == headings[c] &&
                    label->y > lineup_frame->y && label->y < column->y && label->x >= lineup_frame->x &&
                    label->x < lineup_frame->x + lineup_frame->width)
                    heading = label;
            }
            ASSERT_NE(heading, nullptr) << headings[c];
            EXPECT_LE(std::abs(heading->x - column->x), 1) << headings[c];
        }
    }
    const GAME& played = *page()->game;
    const int32_t built_for = played.sides[played.batting_side].batting_slot;
    // A plate appearance of many pitches (fouls with two strikes) can take a dozen plays.
    for (int32_t play = 0; play < 20 && played.sides[played.batting_side].batting_slot == built_for; ++play) {
        harness.clock().advance(700);
        frame();
        for (int32_t i = 0; i < 300 && !page()->state.waiting_for_continue; ++i) frame();
        ASSERT_TRUE(page()->state.waiting_for_continue);
    }
    EXPECT_NE(played.sides[played.batting_side].batting_slot, built_for);
    EXPECT_EQ(page()->views.widget_frames[4], lineup_frame);
    batter_row_in_yellow();
    play_out_and_leave();
    // The next game's desktop keeps the places.
    EXPECT_EQ(local_user().widget_positions[2].x, before_x + 100);
}

TEST_F(GAME_PAGE_TEST, TheWebcastAndNetworkShowTheDayAndTheOutOfTownScoresTurn) {
    LOCAL_USER& user = local_user();
    user.widget_states[11] = 0;  // the out-of-town scores
    user.simulate_world_in_background = 1;
    ASSERT_NE(open_from_day_cell(), nullptr);
    computer_runs_both_sides();
    user.pbp_speed = PBP_SPEED_INSTANT;
    ASSERT_NE(start(), nullptr);
    const GAME& game = *page()->game;
    const size_t others = out_of_town_games(game).size();
    const auto visit = [&](int32_t mode) {
        page()->frame->selected_id = mode;
        act(page()->handle(page()->frame, 0, 0));
        ASSERT_EQ(page()->screen_mode, mode);
    };
    // The home club has a logo, the visitors none: only the home quick box shows one behind its panel.
    TEAM& home_club = *game.sides[1].team;
    TEAM& visiting_club = *game.sides[0].team;
    IMAGE kept_logos[GAME_SIDES];
    kept_logos[0].copy_from(visiting_club.logo);
    kept_logos[1].copy_from(home_club.logo);
    visiting_club.logo.set_size(0, 0);
    home_club.logo.set_size(40, 40);
    home_club.logo.clear(0xFF2040C0u, true);
    visit(GAME_MODE_WEBCAST);
    {
        // The quick box scores' logos, in the left column (the game controls show both clubs' logos too).
        std::vector<WM_SCREEN_OBJECT*> logos;
        const int32_t column_end = page()->frame->centre_holder->x + 355;
        for (WM_SCREEN_OBJECT* object : objects_of(WM_AREA_GAME))
            if (dynamic_cast<WM_IMAGE*>(object) != nullptr && object->width == 150 && object->height == 150 &&
                object->x < column_end)
                logos.push_back(object);
        ASSERT_EQ(logos.size(), 1u);
        const WM_SCREEN_OBJECT& box = *logos[0]->get_parent();
        EXPECT_EQ(logos[0]->x - box.x, box.width / 2 - 75);
        EXPECT_EQ(logos[0]->y - box.y, box.height / 2 - 75);
        bool home_title = false;
        bool panel_after_logo = false;
        bool logo_seen = false;
        for (WM_SCREEN_OBJECT* child : box.get_children()) {
            if (child == logos[0]) logo_seen = true;
            auto* script = dynamic_cast<WM_SCRIPT*>(child);
            if (script == nullptr || script->get_text() == nullptr) continue;
            const std::string text = script->get_text();
            if (text.find(home_club.name.c_str()) != std::string::npos && text.find("Quick Box-Scores") != std::string::npos)
                home_title = true;
            if (logo_seen && text.empty() && child->width > 150) panel_after_logo = true;
        }
        EXPECT_TRUE(home_title) << "the logo stands in the home club's box";
        EXPECT_TRUE(panel_after_logo) << "the light panel is drawn over the logo";
    }
    visiting_club.logo.copy_from(kept_logos[0]);
    home_club.logo.copy_from(kept_logos[1]);
    EXPECT_TRUE(game_shows(weather_text(game.roof_closed != 0, game.sky, game.temperature, game.wind_speed,
                                        game.wind_direction)));
    EXPECT_TRUE(game_shows("Pitch Sequence"));
    // The quick box scores carry each batter's season average and OPS in the game's league, and the team
    // information the clubs' season figures.
    for (const char* heading : {"AVG", "OPS", "HR", "BB", "K", "Batting AVG", "Team ERA", "Bullpen ERA", "Team Range"})
        EXPECT_TRUE(game_shows(heading)) << heading;
    {
        PLAYER* leadoff = game.player_of(game.sides[0].order[0].player);
        ASSERT_NE(leadoff, nullptr);
        leadoff->sum_season_batting_stats(game.league->league_id, 0, 0, 1, -1);
        std::string ops = double_to_string(leadoff->batting_stats().ops, 3).c_str();
        if (ops.rfind("0.", 0) == 0) ops.erase(0, 1);
        EXPECT_TRUE(game_shows(ops)) << ops;
        EXPECT_TRUE(game_shows(double_to_string(game.sides[1].team->pitching_stats.era, 2).c_str()));
    }
    // The defence shows the pitcher's and the batter's photos in the size the field's height gives.
    {
        int32_t photo_w = 0;
        int32_t photo_h = 0;
        defence_photo_size(page()->views.field_height, photo_w, photo_h);
        int32_t photos = 0;
        for (WM_SCREEN_OBJECT* object : objects_of(WM_AREA_GAME))
            if (dynamic_cast<WM_IMAGE*>(object) != nullptr && object->width == photo_w && object->height == photo_h)
                ++photos;
        int32_t expected = 0;
        for (const int16_t index : {game.pitcher, game.batter})
            if (const PLAYER* shown = game.player_of(index)) expected += game_player_photo(game, *shown) != nullptr ? 1 : 0;
        EXPECT_EQ(photos, expected);
    }
    // The pitcher's and batter's panels: the span rows of a regular game and the count from each side.
    const SPAN_LABELS spans = span_row_labels(game.scheduled_game->game_type);
    for (const char* label : {spans.career, spans.current, spans.previous, "Today", "Opp. Batting", "ERA", "SLG"})
        EXPECT_TRUE(game_shows(label)) << label;
    EXPECT_TRUE(game_shows(game.fielding_side == 1 ? "Home" : "Away"));
    EXPECT_TRUE(game_shows(count_situation(game.balls, game.strikes, false).label));
    EXPECT_TRUE(game_shows(count_situation(game.balls, game.strikes, true).label));
    {
        // Each figure in its own cell: the pitcher's innings of today, the batter's line against him; each name
        // a link to the player.
        const PLAYER& pitcher = *game.player_of(game.pitcher);
        const PLAYER& batter = *game.player_of(game.batter);
        const BASIC_PITCHING_STATS& today = game.players[static_cast<size_t>(game.pitcher)].pitching;
        EXPECT_TRUE(game_shows(innings_text(today.ip, today.ipf)));
        EXPECT_TRUE(game_shows(std::string("Vs. ") + pitcher.get_last_name().c_str()));
        int32_t links = 0;
        for (WM_SCREEN_OBJECT* object : objects_of(WM_AREA_GAME)) {
            auto* button = dynamic_cast<WM_BUTTON*>(object);
            if (button == nullptr || button->get_text() == nullptr) continue;
            const std::string caption = button->get_text();
            if (caption.rfind("Pitching: ", 0) == 0 && caption.find(pitcher.get_full_name(true).c_str()) != std::string::npos)
                links += button->value == pitcher.id ? 1 : 0;
            if (caption.rfind("Batting: ", 0) == 0 && caption.find(batter.get_full_name(true).c_str()) != std::string::npos)
                links += button->value == batter.id ? 1 : 0;
        }
        EXPECT_EQ(links, 2);
    }
    ASSERT_NE(page()->views.pitch_info, nullptr);
    // Its dark panel from (2, 21) to the frame's width and height less 2.
    {
        const WM_SCRIPT& view = *page()->views.pitch_info;
        const WM_SCREEN_OBJECT* inner = nullptr;
        for (WM_SCREEN_OBJECT* child : view.get_children())
            if (child->x == view.x + 2 && child->y == view.y + 21) inner = child;
        ASSERT_NE(inner, nullptr);
        EXPECT_EQ(inner->x + inner->width - 1, view.x + view.width - 2);
        EXPECT_EQ(inner->y + inner->height - 1, view.y + view.height - 2);
    }
    // A pitch left of and above the zone is drawn outside the zone's frame, numbered; the batter's picture and
    // the pitcher's side follow where the batter stands.
    GAME& played = *page()->game;
    const std::vector<PITCH> kept = played.pa_pitches;
    const uint8_t stood = played.batter_left_side;
    PITCH wide;
    wide.result = PITCH_BALL;
    wide.loc_x = -12;
    wide.loc_y = -8;
    wide.speed = 88;
    played.pa_pitches.assign(1, wide);
    for (const uint8_t left : {uint8_t{1}, uint8_t{0}}) {
        played.batter_left_side = left;
        rebuild_pitch_info(*page());
        WM_SCREEN_OBJECT* zone = nullptr;
        WM_SCREEN_OBJECT* ball = nullptr;
        WM_SCREEN_OBJECT* batter_picture = nullptr;
        // By their shapes: the zone 40 x 60, the ball 16 x 16 without text, the batter 67 x 200.
        std::vector<WM_SCREEN_OBJECT*> shown;
        walk(page()->views.pitch_info, shown);
        for (WM_SCREEN_OBJECT* child : shown) {
            auto* script = dynamic_cast<WM_SCRIPT*>(child);
            if (script == nullptr) continue;
            const std::string text = script->get_text() != nullptr ? script->get_text() : "";
            if (std::abs(child->width - 41) <= 1 && std::abs(child->height - 61) <= 1) zone = child;
            if (std::abs(child->width - 16) <= 1 && std::abs(child->height - 16) <= 1 && text.empty()) ball = child;
            if (std::abs(child->width - 67) <= 1 && std::abs(child->height - 200) <= 1) batter_picture = child;
        }
        ASSERT_NE(batter_picture, nullptr);
        EXPECT_EQ(batter_picture->x - batter_picture->get_parent()->x, left ? 4 : 100);
        ASSERT_NE(zone, nullptr);
        ASSERT_NE(ball, nullptr);
        EXPECT_EQ(ball->x, zone->x - 12);
        EXPECT_EQ(ball->y, zone->y - 8);
        for (const char* cell : {"Pitch Sequence", "1)", "0-0", "Ball", "88 Mph"}) EXPECT_TRUE(game_shows(cell)) << cell;
        // The ratings of the pairing, each with its value on the world's scale: the batter's against the
        // pitcher's arm, the pitcher's against the side the batter stands in.
        const PLAYER* on_mound = played.player_of(played.pitcher);
        const PLAYER* at_bat = played.player_of(played.batter);
        ASSERT_NE(on_mound, nullptr);
        ASSERT_NE(at_bat, nullptr);
        static const char* const arms[] = {"R", "R", "L", "S"};
        EXPECT_TRUE(game_shows(std::string(arms[std::clamp<int32_t>(on_mound->throws, 0, 3)]) + "HP " +
                               on_mound->get_short_name(true).c_str()));
        const auto value_of = [&](const std::string& caption) -> std::string {
            for (WM_SCREEN_OBJECT* object : shown)
                if (auto* grid = dynamic_cast<WM_GRID*>(object))
                    for (const WM_GRID_ROW* row : grid->rows)
                        if (row->cells.size() == 2 && dynamic_cast<WM_SCRIPT*>(row->cells[0]) != nullptr &&
                            caption == static_cast<WM_SCRIPT*>(row->cells[0])->get_text())
                            return static_cast<WM_SCRIPT*>(row->cells[1])->get_text();
            return "(no row)";
        };
        const RATING_SET& hitting = at_bat->ratings.shown_ratings;
        const RATING_SET& throwing = on_mound->ratings.shown_ratings;
        const bool arm_left = on_mound->throws == 2;
        const auto shown_rating = [](int32_t rating, int32_t kind) {
            return std::string(UTILITY_FUNCTIONS::get_rating_string(static_cast<int16_t>(rating), rating_scales[kind]));
        };
        EXPECT_EQ(value_of(arm_left ? "Contact vsL" : "Contact vsR"),
                  shown_rating((arm_left ? hitting.batting_ratings_vsl : hitting.batting_ratings_vsr).contact, RATING_SCALE_ACTUAL));
        EXPECT_EQ(value_of(left ? "Stuff vsL" : "Stuff vsR"),
                  shown_rating((left ? throwing.pitching_ratings_vsl : throwing.pitching_ratings_vsr).stuff, RATING_SCALE_ACTUAL))
            << "batter on the " << (left ? "left" : "right");
        EXPECT_EQ(value_of("Stamina"), shown_rating(throwing.pitching_ratings_misc.stamina, RATING_SCALE_OTHER));
        EXPECT_EQ(value_of(left ? "Stuff vsR" : "Stuff vsL"), "(no row)");
    }
    played.pa_pitches = kept;
    played.batter_left_side = stood;
    rebuild_pitch_info(*page());
    visit(GAME_MODE_NETWORK);
    ASSERT_NE(game.league, nullptr);
    const std::string own = std::string(others > 0 ? "Games from the " : "No games scheduled in the ") +
                            game.league->name.c_str();
    EXPECT_TRUE(game_shows(own));
    // One grid over the area: the own league's block first (a spacer, its title, a spacer), its games three
    // boxes a row 140 pixels high, every other league's block after it, each closed by a spacer.
    {
        const WM_GRID* grid = page()->views.network;
        ASSERT_NE(grid, nullptr);
        EXPECT_EQ(grid->width, page()->frame->get_centre_width());
        ASSERT_GE(grid->get_row_count(), 3);
        const auto height = [&](int32_t r) { return grid->get_row(r)->height + get_style_set("BLANK").y_spacing; };
        EXPECT_EQ(height(0), 8);
        EXPECT_EQ(height(1), 20);
        EXPECT_EQ(height(2), 8);
        EXPECT_EQ(std::string(static_cast<const WM_SCRIPT*>(grid->get_cell(1, 0))->get_text()), own);
        const size_t game_rows = (others + 2) / 3;
        for (size_t r = 0; r < game_rows; ++r) {
            const WM_GRID_ROW& games = *grid->get_row(3 + static_cast<int32_t>(r));
            EXPECT_EQ(games.column_count, 5);
            EXPECT_EQ(games.height + get_style_set("BLANK").y_spacing, 140);
        }
        int32_t titles = 0;
        for (int32_t r = 0; r < grid->get_row_count(); ++r)
            if (const auto* title = dynamic_cast<const WM_SCRIPT*>(grid->get_cell(r, 0));
                title != nullptr && grid->get_row(r)->column_count == 1 && title->get_text() != nullptr &&
                title->get_text()[0] != '\0')
                ++titles;
        int32_t leagues = 0;
        const WORLD& world = *gs_game_database->world;
        for (int32_t i = 0; i < world.leagues.get_count(); ++i)
            if (const LEAGUE* league = world.leagues.get_as<LEAGUE>(i); league != nullptr && league->deleted == 0) ++leagues;
        EXPECT_EQ(titles, leagues);
    }
    visit(GAME_MODE_WIDGETS);
    ASSERT_NE(page()->views.out_of_town, nullptr);
    if (others == 0) {
        EXPECT_TRUE(game_shows("No other games scheduled."));
    } else {
        // The game's summary box from (8, 28) to the frame's width less 11, 168.
        const WM_SCRIPT* scores_frame = page()->views.out_of_town;
        const WM_SCREEN_OBJECT* summary = nullptr;
        for (WM_SCREEN_OBJECT* child : scores_frame->get_children())
            if (child->x == scores_frame->x + 8 && child->y == scores_frame->y + 28 && child->height == 141) summary = child;
        ASSERT_NE(summary, nullptr);
        EXPECT_EQ(summary->x + summary->width - 1, scores_frame->x + scores_frame->width - 11);
        OUT_OF_TOWN_SCORES& scores = out_of_town_scores();
        scores = OUT_OF_TOWN_SCORES{};
        ASSERT_NE(game_button("Next >>"), nullptr);
        // The captions stand left, centred and right on their buttons.
        EXPECT_EQ(game_button("<< Previous")->draw_flags & (WM_BUTTON_LEFT | WM_BUTTON_RIGHT), uint32_t{WM_BUTTON_LEFT});
        EXPECT_EQ(game_button("Pause")->draw_flags & (WM_BUTTON_LEFT | WM_BUTTON_RIGHT), 0u);
        EXPECT_EQ(game_button("Next >>")->draw_flags & (WM_BUTTON_LEFT | WM_BUTTON_RIGHT), uint32_t{WM_BUTTON_RIGHT});
        click(*game_button("Next >>"));
        EXPECT_EQ(scores.index, others > 1 ? 1 : 0);
        click(*game_button("Pause"));
        EXPECT_TRUE(scores.paused);
        const int32_t index = scores.index;
        harness.clock().advance(10000);
        frame(3);
        EXPECT_EQ(scores.index, index) << "paused, the cycle stands still";
        click(*game_button("Play"));
        EXPECT_FALSE(scores.paused);
        harness.clock().advance(static_cast<int32_t>(OUT_OF_TOWN_CYCLE_MS) + 1);
        frame(3);
        EXPECT_EQ(scores.index, others > 1 ? (index + 1) % static_cast<int32_t>(others) : 0);
    }
    // "Configure Screen" opens the widgets' layout dialog over the game.
    EXPECT_EQ(page()->handle(nullptr, GV_CONFIGURE_SCREEN, 0), 0);
    frame(2);
    auto* dialog = dynamic_cast<WIDGET_DIALOG*>(wm_newest_visible_top_level());
    ASSERT_NE(dialog, nullptr);
    wm_area(WM_AREA_GAME)->remove_top_level_object(dialog, true);
    EXPECT_EQ(wm_newest_visible_top_level(), nullptr);
    play_out_and_leave();
}


TEST_F(GAME_PAGE_TEST, TheExpandedPitcherAndBatterWidgetsShowTheSituationOnTheField) {
    LOCAL_USER& user = local_user();
    user.widget_states[5] = 1;  // the pitcher's information, expanded
    user.widget_states[6] = 1;  // the batter's
    user.widget_positions[6] = {646, 380};
    user.widget_states[9] = 1;  // the team information, expanded
    user.widget_positions[9] = {0, 300};
    ASSERT_NE(open_from_day_cell(), nullptr);
    computer_runs_both_sides();
    user.pbp_speed = PBP_SPEED_INSTANT;
    ASSERT_NE(start(), nullptr);
    // A few plays in, so that the count and the bases have moved.
    for (int32_t i = 0; i < 60; ++i) frame();
    page()->frame->selected_id = GAME_MODE_WIDGETS;
    act(page()->handle(page()->frame, 0, 0));
    const GAME& game = *page()->game;
    const PLAYER* pitcher = game.player_of(game.pitcher);
    ASSERT_NE(pitcher, nullptr);
    const bool first = game.runners[0] != NO_GAME_PLAYER;
    const bool second = game.runners[1] != NO_GAME_PLAYER;
    const bool third = game.runners[2] != NO_GAME_PLAYER;
    EXPECT_TRUE(game_shows(bases_situation(first, second, third).label));
    EXPECT_TRUE(game_shows(inning_situation(game.inning()).label));
    EXPECT_TRUE(game_shows(count_situation(game.balls, game.strikes, false).label));
    EXPECT_TRUE(game_shows(count_situation(game.balls, game.strikes, true).label));
    EXPECT_TRUE(game_shows(pitcher_condition(game.players[game.pitcher].pitches_thrown, game.players[game.pitcher].pitch_budget)));
    EXPECT_TRUE(game_shows(std::string("Vs. ") + pitcher->get_last_name().c_str()));
    EXPECT_TRUE(game_shows("Opp. Batting"));
    EXPECT_TRUE(game_shows("Rested Relievers:"));
    play_out_and_leave();
}

// The webcast's defence box: the fielders of the side in the field on the small diamond, each a link with his
// line of ratings (the pitcher's pitches and strikes, the catcher's arm and ability, a fielder's rating at his
// position and an outfielder's arm), a runner in red with his speed, stealing and baserunning, the pitcher and
// the batter named at its top, and a marker for each ball, strike and out.
TEST_F(GAME_PAGE_TEST, TheWebcastsDefenceShowsTheFieldersRunnersAndCountAsLinksAndMarkers) {
    ASSERT_NE(open_from_day_cell(), nullptr);
    computer_runs_both_sides();
    local_user().pbp_speed = PBP_SPEED_INSTANT;
    ASSERT_NE(start(), nullptr);
    for (int32_t i = 0; i < 200 && page()->game->pitch_count < 3; ++i) frame();
    GAME& game = *page()->game;
    // A runner on second for the view (the batting side's leadoff man, who is not at bat).
    const GAME_SIDE& batting = game.sides[game.batting_side];
    const int16_t kept_runner = game.runners[1];
    int16_t runner = NO_GAME_PLAYER;
    for (const GAME_ORDER_SLOT& slot : batting.order)
        if (runner == NO_GAME_PLAYER && slot.player != NO_GAME_PLAYER && slot.player != game.batter &&
            slot.player != game.runners[0] && slot.player != game.runners[2])
            runner = slot.player;
    ASSERT_NE(runner, NO_GAME_PLAYER);
    game.runners[1] = runner;
    page()->frame->selected_id = GAME_MODE_WEBCAST;
    act(page()->handle(page()->frame, 0, 0));
    // The box's light inside: under the title " Defense".
    WM_SCREEN_OBJECT* inside = nullptr;
    for (WM_SCREEN_OBJECT* object : objects_of(WM_AREA_GAME)) {
        auto* title = dynamic_cast<WM_SCRIPT*>(object);
        if (title == nullptr || title->get_text() == nullptr || std::string(title->get_text()).size() < 8 ||
            std::string(title->get_text()).rfind(" Defense") != std::string(title->get_text()).size() - 8)
            continue;
        for (WM_SCREEN_OBJECT* sibling : title->get_parent()->get_children())
            if (sibling != title && sibling->width > 200 && sibling->height > 200) inside = sibling;
    }
    ASSERT_NE(inside, nullptr);
    std::vector<WM_SCREEN_OBJECT*> shown;
    walk(inside, shown);
    const auto has_text = [&](const std::string& text) {
        for (WM_SCREEN_OBJECT* object : shown) {
            const auto* label = dynamic_cast<WM_SCRIPT*>(object);
            const auto* button = dynamic_cast<WM_BUTTON*>(object);
            const char* made = label != nullptr ? label->get_text() : button != nullptr ? button->get_text() : nullptr;
            if (made != nullptr && text == made) return true;
        }
        return false;
    };
    const auto link_to = [&](const PLAYER& player) {
        for (WM_SCREEN_OBJECT* object : shown)
            if (auto* button = dynamic_cast<WM_BUTTON*>(object);
                button != nullptr && button->user_data == GLOBAL_OPEN_PLAYER && button->value == player.id &&
                std::string(button->get_text()) == player.get_short_name(true).c_str())
                return true;
        return false;
    };
    const auto rating = [](int32_t value) {
        return std::string(UTILITY_FUNCTIONS::get_rating_string(static_cast<int16_t>(value), rating_scales[RATING_SCALE_OTHER]));
    };
    EXPECT_TRUE(has_text(std::string("Pitching: ") + game.player_of(game.pitcher)->get_short_name(true).c_str()));
    EXPECT_TRUE(has_text(std::string("Batting: ") + game.player_of(game.batter)->get_short_name(true).c_str()));
    for (int32_t position = GP_PITCHER; position <= GP_RIGHT_FIELD; ++position) {
        SCOPED_TRACE(position);
        const int16_t index = game.get_lineup_player(position);
        PLAYER* fielder = game.player_of(index);
        ASSERT_NE(fielder, nullptr);
        EXPECT_TRUE(link_to(*fielder));
        const FIELDING_RATINGS& f = fielder->ratings.shown_ratings.fielding_ratings;
        const std::string line =
            position == GP_PITCHER
                ? std::to_string(fielder->fatigue_pitches[PLAYER_FATIGUE_DAYS - 1]) + " Pi, " +
                      std::to_string(game.players[static_cast<size_t>(index)].strikes_thrown) + " St"
            : position == GP_CATCHER ? rating(f.catcher_arm) + " Arm, " + rating(f.catcher_ability) + " Ability"
                                     : rating(fielder->get_position_rating_current(position, true)) + " at " +
                                           get_position_string(position, false, false).c_str() +
                                           (position >= GP_LEFT_FIELD ? ", " + rating(f.outfield_arm) + " Arm" : "");
        EXPECT_TRUE(has_text(line)) << line;
    }
    const PLAYER& on_second = *game.player_of(runner);
    const RUNNING_RATINGS& r = on_second.ratings.shown_ratings.running_ratings;
    EXPECT_TRUE(link_to(on_second));
    EXPECT_TRUE(has_text(rating(r.speed) + " SP, " + rating(r.stealing) + " ST, " + rating(r.baserunning) + " BR"));
    for (const char* caption : {"Balls", "Strikes", "Outs"}) EXPECT_TRUE(has_text(caption)) << caption;
    int32_t markers = 0;
    for (WM_SCREEN_OBJECT* child : inside->get_children())
        if (auto* label = dynamic_cast<WM_SCRIPT*>(child);
            label != nullptr && label->width == 16 && label->height == 16 && label->get_text() != nullptr &&
            label->get_text()[0] == '\0')
            ++markers;
    EXPECT_EQ(markers, game.balls + game.strikes + game.outs);
    game.runners[1] = kept_runner;
    page()->frame->selected_id = GAME_MODE_BROADCAST;
    act(page()->handle(page()->frame, 0, 0));
    play_out_and_leave();
}

// The webcast's pitcher table follows the game: the row of the inning's situation counts the plate appearances he
// faced today as they come (a later build shows the at-bats added since), and the list its situation rows sum
// holds every plate appearance he faced in the game, up to the seventh inning.
TEST_F(GAME_PAGE_TEST, TheWebcastsPitcherRowsCountTheGamesPlateAppearancesAsTheyCome) {
    ASSERT_NE(open_from_day_cell(), nullptr);
    computer_runs_both_sides();
    local_user().pbp_speed = PBP_SPEED_INSTANT;
    ASSERT_NE(start(), nullptr);
    page()->game->setup.injuries_enabled = 0;
    ASSERT_GT(page()->game->stats_level, 1) << "the league keeps every plate appearance";
    page()->frame->selected_id = GAME_MODE_WEBCAST;
    act(page()->handle(page()->frame, 0, 0));
    // The pitcher's table (its "Opp. Batting" heading) and the AB of its row of that label.
    const auto pitcher_row_at_bats = [&](const std::string& label) -> int32_t {
        for (WM_SCREEN_OBJECT* object : objects_of(WM_AREA_GAME)) {
            auto* grid = dynamic_cast<WM_GRID*>(object);
            if (grid == nullptr) continue;
            bool pitcher_table = false;
            int32_t found = -1;
            for (int32_t r = 0; r < grid->get_row_count(); ++r) {
                auto* first = dynamic_cast<WM_SCRIPT*>(grid->get_cell(r, 0));
                if (first == nullptr || first->get_text() == nullptr) continue;
                pitcher_table = pitcher_table || std::string(first->get_text()) == "Opp. Batting";
                auto* at_bats = dynamic_cast<WM_SCRIPT*>(grid->get_cell(r, 1));
                if (pitcher_table && label == first->get_text() && at_bats != nullptr) found = std::atoi(at_bats->get_text());
            }
            if (found >= 0) return found;
        }
        return -1;
    };
    // The fourth inning, then on into the fifth: the starter's "Inning 4-6" row grows by his at-bats between.
    act(page()->handle(nullptr, GS_QUICK_PLAY_TO + 4, 0));
    frame(3);
    ASSERT_EQ(page()->game->inning(), 4);
    const int16_t pitcher = page()->game->pitcher;
    const int32_t shown_before = pitcher_row_at_bats("Inning 4-6");
    ASSERT_GE(shown_before, 0);
    const int32_t faced_before = page()->game->players[static_cast<size_t>(pitcher)].pitching.ab;
    act(page()->handle(nullptr, GS_QUICK_PLAY_TO + 5, 0));
    frame(3);
    ASSERT_EQ(page()->game->inning(), 5);
    ASSERT_EQ(page()->game->pitcher, pitcher) << "the same pitcher on the mound";
    const int32_t faced_after = page()->game->players[static_cast<size_t>(pitcher)].pitching.ab;
    ASSERT_GT(faced_after, faced_before);
    EXPECT_EQ(pitcher_row_at_bats("Inning 4-6"), shown_before + faced_after - faced_before);
    // After the sixth: every plate appearance of the game's pitchers is in the list their rows sum.
    act(page()->handle(nullptr, GS_QUICK_PLAY_TO + 7, 0));
    frame(3);
    GAME& game = *page()->game;
    for (const GAME_SIDE& side : game.sides)
        for (const int16_t used : side.pitchers_used) {
            const PLAYER* arm = game.player_of(used);
            ASSERT_NE(arm, nullptr);
            PTRARRAY faced(64, 64);
            gather_faced_at_bats(*arm, faced);
            int32_t today = 0;
            for (int32_t i = 0; i < faced.get_count(); ++i)
                today += faced.get_as<SHORT_BATTING_STATS>(i)->game_id == game.scheduled_game->game_id ? 1 : 0;
            faced.remove_all();
            EXPECT_EQ(today, game.players[static_cast<size_t>(used)].pitching.bf) << arm->get_full_name(false).c_str();
        }
    play_out_and_leave();
}

}  // namespace

namespace {

// A row of the options list as shown: its caption (a list across the row counts with the caption above it), and
// its list's items, choice and state.
struct OPTION_ROW {
    std::string caption;
    std::vector<std::pair<std::string, intptr_t>> items;
    intptr_t chosen = -1;
    bool enabled = false;
    bool has_control = false;
};

// The captions of a side's control rows, top to bottom.
const char* const AREAS[] = {"Offense Strategy", "Baserunning", "Pitching Strategy", "Defense Strategy",
                             "Substitutions"};

class GAME_OPTIONS_TEST : public GAME_LINEUP_TEST {
protected:
    static std::vector<OPTION_ROW> option_rows() {
        std::vector<OPTION_ROW> rows;
        WM_GRID* grid = page()->options_grid;
        if (grid == nullptr) return rows;
        for (int32_t r = 0; r < grid->get_row_count(); ++r) {
            OPTION_ROW row;
            WM_LIST_BOX* list = nullptr;
            for (int32_t c = 0; c < 2; ++c) {
                WM_SCREEN_OBJECT* cell = grid->get_cell(r, c);
                if (auto* script = dynamic_cast<WM_SCRIPT*>(cell); script != nullptr && script->get_text() != nullptr)
                    row.caption = script->get_text();
                if (auto* found = dynamic_cast<WM_LIST_BOX*>(cell)) list = found;
                if (dynamic_cast<TEXT_BOX_BASE*>(cell) != nullptr) row.has_control = true;
            }
            if (row.caption == " ") row.caption.clear();
            if (list != nullptr) {
                row.has_control = true;
                for (int32_t i = 0; i < list->item_count; ++i)
                    row.items.emplace_back(list->get_popup()->get_item(i)->get_text(), list->get_popup()->get_item(i)->value);
                row.chosen = list->selected_value;
                row.enabled = list->enabled != 0;
            }
            // A list across the row belongs to the caption above it.
            if (list != nullptr && row.caption.empty() && !rows.empty() && !rows.back().has_control) {
                row.caption = rows.back().caption;
                rows.back() = row;
            } else {
                rows.push_back(row);
            }
        }
        return rows;
    }
    // The rows of a caption, top to bottom (each side has its control rows).
    static std::vector<OPTION_ROW> rows_of(const std::string& caption) {
        std::vector<OPTION_ROW> found;
        for (const OPTION_ROW& row : option_rows())
            if (row.caption == caption) found.push_back(row);
        return found;
    }
    static WM_LIST_BOX* option_list(int32_t event, intptr_t side, int32_t* row_index) {
        WM_GRID* grid = page()->options_grid;
        if (grid == nullptr) return nullptr;
        for (int32_t r = 0; r < grid->get_row_count(); ++r)
            for (int32_t c = 0; c < 2; ++c)
                if (auto* list = dynamic_cast<WM_LIST_BOX*>(grid->get_cell(r, c)))
                    if (list->change_user_data == event && list->change_value == side) {
                        *row_index = r;
                        return list;
                    }
        return nullptr;
    }
    // Opens the list of the row and clicks the item of the value, as the user does.
    void choose(int32_t event, intptr_t side, intptr_t value) {
        int32_t row = 0;
        WM_LIST_BOX* list = option_list(event, side, &row);
        ASSERT_NE(list, nullptr) << event;
        page()->options_grid->scroll_to_row(row);
        frame(2);
        ASSERT_TRUE(page()->options_grid->is_row_fully_visible(row)) << event;
        click(*list);
        WM_BUTTON* item = nullptr;
        for (int32_t i = 0; i < list->item_count; ++i)
            if (list->get_popup()->get_item(i)->value == value) item = list->get_popup()->get_item(i);
        ASSERT_NE(item, nullptr) << event << " " << value;
        ASSERT_NE(item->visible, 0) << "the list did not open";
        click(*item);
        frame(2);
    }
    static int32_t users_side() { return page()->game->sides[0].team == &user_team() ? 0 : 1; }
    static std::string full_name(const TEAM& team) {
        return std::string(team.name.c_str()) + " " + team.nickname.c_str();
    }
};

TEST_F(GAME_OPTIONS_TEST, TheListShowsEveryRowWithItsItemsAndEnablesItByTheGameAndTheUser) {
    ASSERT_NE(open_from_day_cell(), nullptr);
    GAME& game = *page()->game;
    const int32_t own = users_side();
    std::vector<std::string> captions;
    for (const OPTION_ROW& row : option_rows()) captions.push_back(row.caption);
    std::vector<std::string> expected;
    for (int32_t side = 0; side < GAME_SIDES; ++side) {
        expected.push_back(full_name(*game.sides[side].team) + " Controls");
        for (const char* area : AREAS) expected.emplace_back(area);
        expected.emplace_back("");
    }
    for (const char* caption : {"General Game Options", "Designated Hitter", "Pitcher Warmup Rule", "Ballpark",
                                "Show Player Photos", "Show Field Header", "", "Play by Play Options", "Game Sound",
                                "Ball Animation", "PbP Box", "PbP Detail", "PbP Speed", "Delay Mode", "",
                                "Simulate World in Background"})
        expected.emplace_back(caption);
    EXPECT_EQ(captions, expected);
    // Every caption shows whole in its part of the row ("Pitching Strategy" in smaller letters rather than cut).
    ASSERT_NE(page()->options_grid, nullptr);
    for (int32_t r = 0; r < page()->options_grid->get_row_count(); ++r) {
        auto* caption = dynamic_cast<WM_SCRIPT*>(page()->options_grid->get_cell(r, 0));
        if (caption == nullptr || caption->get_text() == nullptr) continue;
        EXPECT_LE(get_text_width(wm_target(), false, caption->font_id, caption->font_x_sz, caption->font_y_sz,
                                 caption->get_text()),
                  caption->width)
            << caption->get_text();
    }
    // The control rows: the user's name for his side (value 1), the club's manager or "Computer AI" for the
    // computer (value 0); a manager changes only his own club's rows, the commissioner every one.
    const std::string human = gs_game_database->current_human_manager->get_short_name(true).c_str();
    HUMAN_MANAGER& manager = *gs_game_database->current_human_manager;
    const auto rights = manager.rights;
    for (const bool commissioner : {false, true}) {
        SCOPED_TRACE(commissioner ? "commissioner" : "manager");
        manager.set_commissioner_rights(commissioner);
        act(WM_RESULT_RECREATE_AREA);
        for (const char* area : AREAS) {
            const std::vector<OPTION_ROW> rows = rows_of(area);
            ASSERT_EQ(rows.size(), 2u) << area;
            for (int32_t side = 0; side < GAME_SIDES; ++side) {
                SCOPED_TRACE(std::string(area) + " of side " + std::to_string(side));
                const TEAM& team = *game.sides[side].team;
                const COACH* coach = gs_game_database->get_coach(team.staff[TEAM_STAFF_MANAGER]);
                const std::string computer = coach != nullptr ? coach->get_short_name(true).c_str() : "Computer AI";
                ASSERT_EQ(rows[side].items.size(), 2u);
                EXPECT_EQ(rows[side].items[0], (std::pair<std::string, intptr_t>{human, 1}));
                EXPECT_EQ(rows[side].items[1], (std::pair<std::string, intptr_t>{computer, 0}));
                EXPECT_EQ(rows[side].chosen, side == own ? 1 : 0);
                EXPECT_EQ(rows[side].enabled, side == own || commissioner);
            }
        }
        // The ballpark: every park of the database, the game's chosen; the commissioner's or an exhibition's.
        const OPTION_ROW park = rows_of("Ballpark").at(0);
        int32_t parks = 0;
        for (int32_t i = 0; i < gs_game_database->parks.get_count(); ++i)
            parks += static_cast<const PARK*>(gs_game_database->parks.get(i))->deleted == 0 ? 1 : 0;
        EXPECT_EQ(static_cast<int32_t>(park.items.size()), parks);
        EXPECT_EQ(park.chosen, game.options.park_id);
        const auto named = std::find_if(park.items.begin(), park.items.end(),
                                        [&](const auto& item) { return item.second == game.options.park_id; });
        ASSERT_NE(named, park.items.end());
        EXPECT_EQ(named->first, gs_game_database->get_park(game.options.park_id)->name.c_str());
        EXPECT_EQ(park.enabled, commissioner);
    }
    manager.rights = rights;
    act(WM_RESULT_RECREATE_AREA);
    // The settings in force before the first pitch.
    struct SHOWN {
        const char* caption;
        std::vector<std::pair<std::string, intptr_t>> items;
        intptr_t chosen;
        bool enabled;
    };
    const std::vector<SHOWN> shown = {
        {"Pitcher Warmup Rule", {{"No warmup required", 0}, {"Yes, use warmup rule", 1}}, 1, true},
        {"Show Player Photos", {{"No, just info ", 0}, {"Yes, photos on the field", 1}}, 1, true},
        {"Show Field Header", {{"No header", 0}, {"Yes, show header", 1}}, 1, true},
        {"Game Sound", {{"Disabled", 0}, {"Enabled", 1}}, 1, true},
        {"PbP Detail", {{"Full Detail", 0}, {"Short PbP", 1}}, 0, true},
        {"PbP Speed",
         {{"Instant", 6}, {"Very Fast", 0}, {"Fast", 1}, {"Normal", 2}, {"Slow", 3}, {"Very Slow", 4}, {"Custom", 5}},
         2,
         true},
        {"Simulate World in Background",
         {{"No (disables the out-of-town scores)", 0}, {"Yes (enables the out-of-town scores)", 1}},
         1,
         true},
    };
    for (const SHOWN& s : shown) {
        SCOPED_TRACE(s.caption);
        const std::vector<OPTION_ROW> rows = rows_of(s.caption);
        ASSERT_EQ(rows.size(), 1u);
        EXPECT_EQ(rows[0].items, s.items);
        EXPECT_EQ(rows[0].chosen, s.chosen);
        EXPECT_EQ(rows[0].enabled, s.enabled);
    }
    // Started, the game has the warm-up rule: the bullpen shows its warm-up status. The rules of the match and the
    // background games are no longer offered; who manages the user's side still is.
    local_user().pbp_speed = PBP_SPEED_INSTANT;
    ASSERT_NE(start(), nullptr);
    EXPECT_EQ(page()->game->options.bullpen_warmup, 1);
    show_tab(GAME_MODE_VISITORS + own);
    // Its two slots are empty: three empty cells each, the name cell taking a reliever dropped on it.
    ASSERT_NE(page()->pitcher_grid, nullptr);
    for (int32_t slot = 0; slot < 2; ++slot) {
        EXPECT_EQ(page()->bullpen_slots[slot], nullptr) << slot;
        ASSERT_NE(page()->pitcher_blank_cells[1 + slot], nullptr) << slot;
        EXPECT_EQ(page()->pitcher_grid->get_cell(3 + slot, 1), page()->pitcher_blank_cells[1 + slot]) << slot;
        for (int32_t column = 0; column < 3; ++column) {
            const auto* cell = dynamic_cast<const WM_SCRIPT*>(page()->pitcher_grid->get_cell(3 + slot, column));
            ASSERT_NE(cell, nullptr) << slot << " " << column;
            EXPECT_STREQ(cell->get_text() != nullptr ? cell->get_text() : "", "") << slot << " " << column;
        }
    }
    show_tab(GAME_MODE_OPTIONS);
    for (const char* caption : {"Pitcher Warmup Rule", "Designated Hitter", "Simulate World in Background"})
        EXPECT_FALSE(rows_of(caption).at(0).enabled) << caption;
    EXPECT_TRUE(rows_of("Substitutions").at(static_cast<size_t>(own)).enabled);
    show_tab(GAME_MODE_BROADCAST);
    play_out_and_leave();
}

TEST_F(GAME_OPTIONS_TEST, AClickedItemChangesItsSettingAndTheSettingsGoIntoTheGame) {
    ASSERT_NE(open_from_day_cell(), nullptr);
    const int32_t own = users_side();
    LOCAL_USER& user = local_user();
    struct CASE {
        const char* caption;
        int32_t event;
        intptr_t side;
        intptr_t value;
        std::function<bool()> changed;
    };
    const auto game = [] { return page()->game.get(); };
    const std::vector<CASE> cases = {
        {"Offense Strategy", GS_OFFENSE_CONTROL, own, 0,
         [&] { return game()->sides[own].human_offense_calls == 0 && game()->options.human_offense_calls[own] == 0; }},
        {"Baserunning", GS_BASERUNNING_CONTROL, own, 0,
         [&] { return game()->sides[own].human_baserunning == 0 && game()->options.human_baserunning[own] == 0; }},
        {"Pitching Strategy", GS_PITCHING_CONTROL, own, 0,
         [&] { return game()->sides[own].human_defense_calls == 0 && game()->options.human_defense_calls[own] == 0; }},
        {"Defense Strategy", GS_DEFENSE_CONTROL, own, 0,
         [&] { return game()->sides[own].human_alignment == 0 && game()->options.human_alignment[own] == 0; }},
        {"Pitcher Warmup Rule", GS_WARMUP_RULE, 0, 0,
         [&] { return user.warmup_rule == 0 && game()->options.bullpen_warmup == 0; }},
        {"Show Player Photos", GS_SHOW_PHOTOS, 0, 0, [&] { return user.show_player_photos == 0; }},
        {"Show Field Header", GS_FIELD_HEADER, 0, 0, [&] { return user.show_field_header == 0; }},
        {"Game Sound", GS_GAME_SOUND, 0, 0, [&] { return user.in_game_sound == 0 && gs_game_sound_on == 0; }},
        {"PbP Detail", GS_PBP_DETAIL, 0, 1, [&] { return user.pbp_detail == 1 && gs_pbp_detail == PBP_SHORT; }},
        {"PbP Speed", GS_SPEED, 0, PBP_SPEED_INSTANT, [&] { return user.pbp_speed == PBP_SPEED_INSTANT; }},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.caption);
        EXPECT_FALSE(c.changed());
        choose(c.event, c.side, c.value);
        EXPECT_TRUE(c.changed());
        // The rebuilt list shows the choice.
        const std::vector<OPTION_ROW> rows = rows_of(c.caption);
        ASSERT_FALSE(rows.empty());
        EXPECT_EQ(rows[std::min<size_t>(static_cast<size_t>(c.side), rows.size() - 1)].chosen, c.value);
    }
    // The game starts with them: computer orders for the user's side, no warm-up rule, the short play text.
    ASSERT_NE(start(), nullptr);
    GAME& started = *page()->game;
    EXPECT_EQ(started.sides[own].human_offense_calls, 0);
    EXPECT_EQ(started.sides[own].human_defense_calls, 0);
    EXPECT_EQ(started.options.bullpen_warmup, 0);
    EXPECT_EQ(gs_pbp_detail, PBP_SHORT);
    // Without the rule the bullpen has no warm-up rows; the user still makes the side's substitutions.
    show_tab(GAME_MODE_VISITORS + own);
    EXPECT_TRUE(page()->bullpen_status.empty());
    ASSERT_NE(page()->position_boxes[0], nullptr);
    EXPECT_NE(page()->position_boxes[0]->enabled, 0);
    // Substitutions handed to the computer during the game: the side's position boxes are the computer's.
    show_tab(GAME_MODE_OPTIONS);
    choose(GS_SUBSTITUTIONS_CONTROL, own, 0);
    EXPECT_EQ(page()->game->sides[own].human_substitutions, 0);
    EXPECT_EQ(page()->game->options.human_substitutions[own], 0);
    show_tab(GAME_MODE_VISITORS + own);
    ASSERT_NE(page()->position_boxes[0], nullptr);
    EXPECT_EQ(page()->position_boxes[0]->enabled, 0);
    gs_pbp_detail = PBP_FULL_DETAIL;
    gs_game_sound_on = 1;
    show_tab(GAME_MODE_BROADCAST);
    play_out_and_leave();
}

// Each side's table beside the options: a caption row, the nine batters, a caption row and the starter, each with
// the figures of the season, the rating, the split of the game and the record against the other side.
TEST_F(GAME_OPTIONS_TEST, EachSidesTableShowsItsBattersAndItsStarterWithTheirFigures) {
    ASSERT_NE(open_from_day_cell(), nullptr);
    GAME& game = *page()->game;
    ASSERT_NE(game.scheduled_game, nullptr);
    ASSERT_EQ(game.scheduled_game->game_type, GT_REGULAR);
    WORLD& world = *gs_game_database->world;
    const auto display = world.overall_rating_display;
    const auto scouted = world.scouting_system_enabled;
    world.overall_rating_display = 1;
    world.scouting_system_enabled = 0;
    const int32_t league = game.league->league_id;
    const int32_t year = game.league->season_year;
    const GAME_SIDE& home = game.sides[1];
    PLAYER* batter = game.player_of(home.order[0].player);
    PLAYER* starter = game.player_of(home.starter);
    PLAYER* facing = game.player_of(game.sides[0].starter);
    ASSERT_NE(batter, nullptr);
    ASSERT_NE(starter, nullptr);
    ASSERT_NE(facing, nullptr);
    // The lead-off man has gone 3 for 7 with a home run against the visitors' starter (what earlier games gave him
    // set aside).
    PTRARRAY faced_before;
    for (int32_t i = 0; i < batter->lists().individual_batting_lines.get_count(); ++i)
        faced_before.add(batter->lists().individual_batting_lines.get(i));
    batter->lists_part().individual_batting_lines.remove_all();
    auto* record = new INDIVIDUAL_BATTING_STATS;
    record->opponent_id = facing->id;
    record->ab = 7;
    record->h = 3;
    record->hr = 1;
    batter->lists_part().individual_batting_lines.add(record);
    // And his season so far (earlier games' lines set aside too): 30 hits, 5 doubles and 4 home runs in 100
    // at-bats, 10 walks, 12 runs batted in.
    PTRARRAY earlier;
    for (int32_t i = 0; i < batter->lists().season_batting_lines.get_count(); ++i)
        earlier.add(batter->lists().season_batting_lines.get(i));
    batter->lists_part().season_batting_lines.remove_all();
    auto* line = new BASIC_BATTING_STATS;
    line->year = static_cast<int16_t>(game.league->season_year);
    line->level_id = 1;
    line->league_id = game.league->league_id;
    line->team_id = batter->team_id;
    line->split_id = STATS_SPLIT_OVERALL;
    line->ab = 100;
    line->h = 30;
    line->d = 5;
    line->hr = 4;
    line->rbi = 12;
    line->bb = 10;
    line->pa = 110;
    batter->lists_part().season_batting_lines.add(line);
    act(WM_RESULT_RECREATE_AREA);

    WM_GRID* grid = page()->lineup_grids[1];
    ASSERT_NE(grid, nullptr);
    ASSERT_EQ(grid->get_row_count(), 12);
    const auto cells = [&](int32_t row) {
        std::vector<std::string> texts;
        for (int32_t c = 0; c < 12; ++c) {
            WM_SCREEN_OBJECT* cell = grid->get_cell(row, c);
            if (auto* link = dynamic_cast<WM_BUTTON*>(cell)) {
                texts.push_back(link->get_text());
            } else if (auto* text = dynamic_cast<WM_SCRIPT*>(cell); text != nullptr && text->get_text() != nullptr) {
                texts.push_back(text->get_text());
            } else {
                texts.emplace_back();
            }
        }
        return texts;
    };
    const auto rate = [](double value) {
        std::string made = double_to_string(value, 3).c_str();
        return made.rfind("0.", 0) == 0 ? made.substr(1) : made;
    };
    const auto fixed = [](double value, int32_t decimals) { return std::string(double_to_string(value, decimals).c_str()); };
    EXPECT_EQ(cells(0), (std::vector<std::string>{"#", "Player", "Pos", "B", "AVG", "HR", "RBI", "OPS", "Age",
                                                  "Overall", "Home",
                                                  std::string("Vs. ") + facing->get_full_name(false).c_str()}));
    batter->get_batting_stats_for_span(STATS_SPLIT_HOME, league, 0, 0, 0);
    const BATTING_STATS split = batter->batting_stats();
    static const char* const hands[] = {"", "R", "L", "S"};
    EXPECT_EQ(cells(1), (std::vector<std::string>{
                            "1", batter->get_full_name(false).c_str(), get_lineup_position_code(home.order[0].position).c_str(),
                            hands[batter->bats], ".300", "4", "12", ".834", std::to_string(batter->get_age_in_season(year)),
                            std::to_string(batter->get_scouting_grade(league, true)),
                            rate(split.avg) + "/" + rate(split.obp) + "/" + rate(split.slg), "3 for 7, .429, 1 HR"}));
    auto* link = dynamic_cast<WM_BUTTON*>(grid->get_cell(1, 1));
    ASSERT_NE(link, nullptr);
    EXPECT_EQ(link->user_data, GLOBAL_OPEN_PLAYER);
    EXPECT_EQ(link->value, batter->id);
    // The rest of the order, a pitcher's slot still empty showing the starter; who has never faced the visitors'
    // starter shows no record against him.
    for (int32_t slot = 1; slot < GAME_LINEUP_SLOTS; ++slot) {
        const PLAYER* shown = game.player_of(home.order[slot].player != NO_GAME_PLAYER ? home.order[slot].player
                                                                                       : home.starter);
        ASSERT_NE(shown, nullptr) << slot;
        EXPECT_EQ(cells(slot + 1)[1], shown->get_full_name(false).c_str()) << slot;
        bool faced = false;
        for (int32_t i = 0; i < shown->lists().individual_batting_lines.get_count(); ++i)
            faced = faced || static_cast<const INDIVIDUAL_BATTING_STATS*>(
                                 shown->lists().individual_batting_lines.get(i))
                                     ->opponent_id == facing->id;
        if (!faced) {
            EXPECT_EQ(cells(slot + 1)[11], "0 for 0, .000, 0 HR") << slot;
        }
    }
    EXPECT_EQ(cells(10), (std::vector<std::string>{"", "Pitcher", "Pos", "T", "ERA", "WHIP", "K9", "BB9", "Age",
                                                   "Overall", "Home",
                                                   std::string("Vs. ") + game.sides[0].team->name.c_str()}));
    starter->sum_season_pitching_stats(league, 0, 0, STATS_SPLIT_OVERALL, -1);
    const PITCHING_STATS pitching = starter->pitching_stats();
    starter->get_pitching_stats_for_span(STATS_SPLIT_HOME, league, 0, 0, 0);
    const PITCHING_STATS at_home = starter->pitching_stats();
    starter->get_pitching_stats_for_span(STATS_SPLIT_OVERALL, league, game.sides[0].team->team_id, 0, 0);
    const PITCHING_STATS against = starter->pitching_stats();
    EXPECT_EQ(cells(11), (std::vector<std::string>{
                             " ", starter->get_full_name(false).c_str(), "P", hands[starter->throws],
                             era_text(pitching.er, pitching.ip, pitching.ipf), fixed(pitching.whip, 2),
                             format_double_1(pitching.k9), format_double_1(pitching.bb9),
                             std::to_string(starter->get_age_in_season(year)),
                             std::to_string(starter->get_scouting_grade(league, true)),
                             std::to_string(at_home.w) + "-" + std::to_string(at_home.l) + ", " +
                                 era_text(at_home.er, at_home.ip, at_home.ipf),
                             std::to_string(against.w) + "-" + std::to_string(against.l) + ", " +
                                 era_text(against.er, against.ip, against.ipf)}));
    // Rates per nine innings keep their leading zero (a BB9 under one reads 0.x, never .x).
    EXPECT_NE(cells(11)[6].front(), '.');
    EXPECT_NE(cells(11)[7].front(), '.');
    // Each heading fits its column, the letters made smaller where its text is longer ("Vs. " and a name).
    for (const int32_t heading_row : {0, 10})
        for (int32_t c = 0; c < 12; ++c) {
            auto* heading = dynamic_cast<WM_SCRIPT*>(grid->get_cell(heading_row, c));
            if (heading == nullptr || heading->get_text() == nullptr || heading->get_text()[0] == '\0') continue;
            int32_t x1 = 0, y1 = 0, x2 = 0, y2 = 0;
            ASSERT_TRUE(grid->get_cell_position(c, heading_row, x1, y1, x2, y2));
            EXPECT_LE(get_text_width(wm_target(), false, heading->font_id, heading->font_x_sz, heading->font_y_sz,
                                     heading->get_text()),
                      x2 - x1 + 1)
                << heading->get_text();
        }
    // The visitors' table is the same with the road split.
    ASSERT_NE(page()->lineup_grids[0], nullptr);
    EXPECT_EQ(dynamic_cast<WM_SCRIPT*>(page()->lineup_grids[0]->get_cell(0, 10))->get_text(), std::string("Away"));
    // The scouting association's view of a scouted world hides the rating.
    world.scouting_system_enabled = 1;
    const int32_t scout = DATABASE::current_scout_id;
    DATABASE::current_scout_id = -1;
    act(WM_RESULT_RECREATE_AREA);
    grid = page()->lineup_grids[1];
    EXPECT_EQ(cells(1)[9], "-");
    EXPECT_EQ(cells(11)[9], "-");
    DATABASE::current_scout_id = scout;
    world.overall_rating_display = display;
    world.scouting_system_enabled = scouted;
    batter->lists_part().individual_batting_lines.remove_all();
    delete record;
    for (int32_t i = 0; i < faced_before.get_count(); ++i)
        batter->lists_part().individual_batting_lines.add(faced_before.get(i));
    faced_before.remove_all();
    batter->lists_part().season_batting_lines.remove_all();
    delete line;
    for (int32_t i = 0; i < earlier.get_count(); ++i)
        batter->lists_part().season_batting_lines.add(earlier.get(i));
    earlier.remove_all();
    click(*game_button("Cancel Game"));
    frame(2);
}

}  // namespace
