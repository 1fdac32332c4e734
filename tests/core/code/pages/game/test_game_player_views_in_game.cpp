// The player views inside a running live game on a small generated world with a season under way: a name
// clicked on the substitutions tab shows the player in place of the game, the tabs and menus change the view,
// and "RETURN TO GAME" brings the game back where it stood.
#include <gtest/gtest.h>

#include <map>

#include "zirk/text_draw.h"
#include "wm_system.h"

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <filesystem>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "../../../../support/farm_world.h"
#include "browser/browser_panel.h"
#include "database/database.h"
#include "default_skin.h"
#include "framework/app_framework.h"
#include "framework/local_user.h"
#include "framework/page_factory.h"
#include "framework/page_history.h"
#include "framework/page_links.h"
#include "framework/panel_frame.h"
#include "framework/screen_frame.h"
#include "framework/wexo_style_sets.h"
#include "harness.h"
#include "memory_device.h"
#include "model/league/league.h"
#include "model/player/player.h"
#include "model/player/player_services.h"
#include "model/scouting/scouting_record_services.h"
#include "model/scouting/scouting_report.h"
#include "model/staff/coach.h"
#include "model/staff/human_manager.h"
#include "model/team/team.h"
#include "model/world/schedule_store.h"
#include "model/world/scheduled_game.h"
#include "model/world/world.h"
#include "mytools/pending_notice.h"
#include "pages/game/game_page.h"
#include "pages/game/game_player_view.h"
#include "pages/game/game_screen_rules.h"
#include "pages/lists/rating_panels.h"
#include "pages/page_makers.h"
#include "pages/player/player_page.h"
#include "pages/player/player_stats_view.h"
#include "wm_dialog.h"
#include "wm_button.h"
#include "wm_grid.h"
#include "wm_menu.h"
#include "wm_script.h"
#include "wm_skin.h"
#include "wm_skin_access.h"
#include "wm_system.h"
#include "zirk/input_keys.h"
#include "zirk/input_state.h"

namespace {

farm_world::FARM_WORLD*& views_world() {
    static farm_world::FARM_WORLD* world = nullptr;
    return world;
}

class VIEWS_WORLD_ENVIRONMENT : public testing::Environment {
public:
    void TearDown() override {
        delete views_world();
        views_world() = nullptr;
    }
};
testing::Environment* const views_world_environment = testing::AddGlobalTestEnvironment(new VIEWS_WORLD_ENVIRONMENT);

class LiveGamePlayerViewTest : public testing::Test {
protected:
    static void SetUpTestSuite() {
        if (views_world() != nullptr) return;
        farm_world::FARM_SETTINGS settings;
        settings.name = "Player Views";
        settings.seed = 83;
        settings.teams = 8;
        settings.games = 40;
        settings.affiliate_levels.clear();
        settings.human_manager = true;
        views_world() = new farm_world::FARM_WORLD(settings);
        farm_world::FARM_WORLD& w = *views_world();
        if (!w.ready()) return;
        for (int32_t day = 0; day < 400 && w.top->league_state < 2; ++day) w.next_day();
        // A few days of the season, so that the views have lines to show.
        for (int32_t day = 0; day < 5; ++day) w.next_day();
        const std::filesystem::path folder = views_world()->folder();
        test_support::lay_out_default_skin(folder / "custom", folder / "skin_cache");
    }

    void SetUp() override {
        ASSERT_NE(views_world(), nullptr);
        ASSERT_TRUE(views_world()->ready());
        for (int32_t i = 0; i < 10 && todays_game() == nullptr; ++i) views_world()->next_day();
        ASSERT_TRUE(harness.open_window(1024, 768));
        wm_system_build();
        wm_system().transition_time = 0;
        ASSERT_TRUE(skin_cache.name(std::filesystem::path(views_world()->folder()) / "skin_cache"));
        ASSERT_TRUE(test_support::load_default_skin());
        load_wexo_style_sets();
        reset_globals();
        local_user().active_league_id = views_world()->top->league_id;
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
        reset_player_stats_choices();
        while (is_notice_pending()) clear_pending_notice();
    }
    static void reset_globals() {
        local_user() = LOCAL_USER{};
        page_links() = PAGE_LINK_LISTS{};
        page_history() = PAGE_HISTORY{};
        page_requests() = PAGE_REQUESTS{};
        input_state.last_key = -1;
    }
    static WORLD& world() { return views_world()->world(); }
    static SCHEDULED_GAME* todays_game() {
        PTRARRAY list;
        get_games_on_date(world().scheduled_games, list, 0, world().current_date);
        SCHEDULED_GAME* found = nullptr;
        const int32_t own = gs_game_database->get_team(gs_game_database->current_human_manager->team_id)->team_id;
        for (int32_t i = 0; i < list.get_count() && found == nullptr; ++i) {
            auto* game = list.get_as<SCHEDULED_GAME>(i);
            if (game != nullptr && game->played == 0 && (game->home_team == own || game->away_team == own)) found = game;
        }
        list.remove_all();
        return found;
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
    static GAME_PAGE* page() { return live_game_page(); }
    int32_t act(int32_t result) {
        if (result >= WM_RESULT_SWITCH) {
            wm_apply_area_page(wm_system(), WM_AREA_GAME);
        } else if (result == WM_RESULT_RECREATE_AREA) {
            wm_area(WM_AREA_GAME)->refresh_requested = 1;
        }
        frame(2);
        return result;
    }
    // A tab of the shown frame chosen, as the frame reports it.
    int32_t choose_tab(int32_t id) {
        page()->frame->selected_id = id;
        return act(page()->handle(page()->frame, 0, 0));
    }
    static WM_BUTTON* game_button(const std::string& caption) {
        std::vector<WM_SCREEN_OBJECT*> all;
        std::function<void(WM_SCREEN_OBJECT*)> walk = [&](WM_SCREEN_OBJECT* root) {
            if (root == nullptr) return;
            all.push_back(root);
            for (WM_SCREEN_OBJECT* child : root->get_children()) walk(child);
        };
        if (WM_SCREEN_AREA* area = wm_area(WM_AREA_GAME))
            for (WM_SCREEN_OBJECT* child : area->get_children()) walk(child);
        for (WM_SCREEN_OBJECT* object : all)
            if (auto* button = dynamic_cast<WM_BUTTON*>(object))
                if (caption == button->get_text() && button->visible) return button;
        return nullptr;
    }
    // Opens today's game through the live game screen's opener and starts it, the computer running both sides.
    void start_game() {
        SCHEDULED_GAME* scheduled = todays_game();
        ASSERT_NE(scheduled, nullptr);
        ASSERT_TRUE(open_live_game_screen(*scheduled));
        wm_apply_area_page(wm_system(), WM_AREA_GAME);
        frame(2);
        ASSERT_NE(page(), nullptr);
        for (int32_t side = 0; side < GAME_SIDES; ++side)
            for (const int32_t area : {GS_OFFENSE_CONTROL, GS_BASERUNNING_CONTROL, GS_PITCHING_CONTROL,
                                       GS_DEFENSE_CONTROL, GS_SUBSTITUTIONS_CONTROL})
                page()->set_side_control(side, area, false);
        act(WM_RESULT_RECREATE_AREA);
        local_user().pbp_speed = PBP_SPEED_INSTANT;
        // Each play waits for a key, so the game stands still between the steps of the test.
        local_user().live_game_pauses = 1;
        ASSERT_EQ(act(page()->handle(nullptr, GS_START_GAME, 0)), WM_RESULT_SWITCH);
        ASSERT_EQ(page()->screen_mode, GAME_MODE_BROADCAST);
        for (int32_t play = 0; play < 3; ++play) next_play();
        ASSERT_TRUE(page()->state.waiting_for_continue);
        ASSERT_FALSE(page()->state.play_in_progress);
    }
    // The next play stepped and shown; the page then waits for a key (and takes tabs again).
    void next_play() {
        if (page()->state.waiting_for_continue) {
            harness.window().tap_key(VK_SPACE);
            frame(2);
        }
        for (int32_t i = 0; i < 400 && !(page()->state.waiting_for_continue && !page()->state.play_in_progress); ++i) {
            // Watched with the pause, each pitch waits for "1 - Continue".
            if (page()->state.step_phase == 5 && !page()->strategy_buttons.empty() &&
                page()->strategy_buttons[0]->visible)
                harness.window().type_text("1");
            harness.clock().advance(100);
            frame();
        }
    }
    void leave_game() {
        local_user().live_game_pauses = 0;
        for (int32_t attempt = 0; attempt < 20 && page()->game != nullptr && !page()->game->game_over; ++attempt) {
            act(page()->handle(nullptr, GS_WHOLE_GAME, 0));
            frame(3);
        }
        frame(3);
        if (WM_BUTTON* leave = game_button("LEAVE GAME")) click(*leave);
        frame(3);
    }
    // What the visit of a view must leave as it was: the count, the bases' runners, the batter, the pitcher,
    // the pitches thrown, the score and the stepping state.
    static auto game_state() {
        const GAME& g = *page()->game;
        return std::make_tuple(g.outs, g.balls, g.strikes, g.batting_side, g.batter, g.pitcher, g.pitch_count,
                               g.runners[0], g.runners[1], g.runners[2], g.runs_of(0), g.runs_of(1), g.inning(),
                               page()->state.step_phase, page()->state.pbp_shown, page()->state.play_in_progress);
    }

    // Every player's stored record.
    static std::vector<std::string> player_records() {
        std::vector<std::string> records;
        for (int32_t i = 0; i < gs_game_database->players.get_count(); ++i) {
            auto* player = static_cast<PLAYER*>(gs_game_database->players.get(i));
            if (player == nullptr) continue;
            test_support::MEMORY_DEVICE device;
            EXPECT_TRUE(player->put_to_data_device(device));
            records.push_back(device.text());
        }
        return records;
    }

    test_support::PLATFORM_HARNESS harness;
    test_support::SKIN_CACHE_FOLDER skin_cache;
};

TEST_F(LiveGamePlayerViewTest, ANameOpensTheViewsTabsAndMenusChangeThemAndReturnBringsTheGameBack) {
    start_game();
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    // The visitors' substitutions tab; a name of the batting order clicked.
    ASSERT_EQ(choose_tab(GAME_MODE_VISITORS), WM_RESULT_SWITCH);
    ASSERT_EQ(page()->screen_mode, GAME_MODE_VISITORS);
    const auto before = game_state();
    WM_BUTTON* name = page()->lineup_name_buttons[0];
    ASSERT_NE(name, nullptr);
    const GAME_SIDE& visitors = page()->game->sides[0];
    const int16_t first = visitors.order[0].player == NO_GAME_PLAYER && visitors.pitcher_slot == 0 ? visitors.starter
                                                                                                  : visitors.order[0].player;
    ASSERT_NE(page()->game->player_of(first), nullptr);
    const int32_t player_id = page()->game->player_of(first)->id;
    click(*name);
    frame(2);
    ASSERT_NE(page(), nullptr);
    ASSERT_EQ(page()->screen_mode, GAME_MODE_PLAYER);
    EXPECT_EQ(page()->shown_player_id, player_id);
    EXPECT_EQ(page()->player_view_id, GAME_VIEW_PROFILE);
    ASSERT_NE(page()->player_view, nullptr);
    ASSERT_NE(page()->player_view->status_grid, nullptr);
    ASSERT_NE(game_button("RETURN TO GAME"), nullptr);
    const PLAYER& shown = *gs_game_database->get_player(player_id);
    const bool real_life =
        shown.lists().real_batting_lines.get_count() > 0 || shown.lists().real_fielding_lines.get_count() > 0;
    EXPECT_EQ(page()->frame->tab_count, real_life ? 27 : 23);

    // His game log's row of this game has no result yet.
    EXPECT_EQ(choose_tab(GAME_VIEW_BATTING_GAME_LOG), WM_RESULT_SWITCH);
    {
        WM_GRID* log = page()->player_view->stats_grid;
        ASSERT_NE(log, nullptr);
        const SCHEDULED_GAME& today = *page()->game->scheduled_game;
        const std::string date =
            std::to_string(today.month) + "/" + std::to_string(today.day) + "/" + std::to_string(today.year);
        int32_t rows_of_today = 0;
        for (int32_t row = 1; row < log->get_row_count(); ++row) {
            const auto* cell = dynamic_cast<const WM_SCRIPT*>(log->get_cell(row, 0));
            if (cell == nullptr || cell->get_text() == nullptr || date != cell->get_text()) continue;
            ++rows_of_today;
            const auto* result = dynamic_cast<const WM_SCRIPT*>(log->get_cell(row, 2));
            ASSERT_NE(result, nullptr);
            EXPECT_STREQ(result->get_text(), "");
        }
        EXPECT_EQ(rows_of_today, 1);
        // The opponents and the results are texts here, no links that would open pages behind the game.
        int32_t opponents = 0;
        for (int32_t row = 1; row < log->get_row_count(); ++row) {
            EXPECT_EQ(dynamic_cast<WM_BUTTON*>(log->get_cell(row, 1)), nullptr) << row;
            EXPECT_EQ(dynamic_cast<WM_BUTTON*>(log->get_cell(row, 2)), nullptr) << row;
            const auto* opponent = dynamic_cast<const WM_SCRIPT*>(log->get_cell(row, 1));
            if (opponent != nullptr && opponent->get_text() != nullptr && opponent->get_text()[0] != '\0') ++opponents;
        }
        EXPECT_GT(opponents, 0);
    }

    // The tabs: the main fielding tab opens view 15, its career sub-tab view 16.
    EXPECT_EQ(choose_tab(GAME_VIEW_FIELDING), WM_RESULT_SWITCH);
    EXPECT_EQ(page()->player_view_id, GAME_VIEW_FIELDING);
    EXPECT_EQ(page()->frame->selected_id, GAME_VIEW_FIELDING);
    EXPECT_EQ(choose_tab(GAME_VIEW_CAREER_FIELDING), WM_RESULT_SWITCH);
    EXPECT_EQ(page()->player_view_id, GAME_VIEW_CAREER_FIELDING);
    EXPECT_EQ(page()->shown_player_id, player_id);

    // A split view's team choice is rebuilt in place and forgotten on the next tab.
    choose_tab(GAME_VIEW_BATTING_SPLITS);
    PLAYER_STATS_VIEW& choice = player_stats_view();
    GAME_PAGE* before_choice = page();
    EXPECT_EQ(act(page()->handle(nullptr, PLAYER_EVENT_STATS_CHOICE, 10012)), WM_RESULT_RECREATE_AREA);
    EXPECT_EQ(page(), before_choice);
    EXPECT_EQ(choice.versus_team, 12);
    EXPECT_EQ(act(page()->handle(nullptr, PLAYER_EVENT_STATS_CHOICE, 2003)), WM_RESULT_RECREATE_AREA);
    EXPECT_EQ(choice.versus_team, 0);
    EXPECT_EQ(choice.level, 3);
    act(page()->handle(nullptr, PLAYER_EVENT_STATS_CHOICE, 10012));
    EXPECT_EQ(choice.level, 0);
    choose_tab(GAME_VIEW_PITCHING_SPLITS);
    choose_tab(GAME_VIEW_BATTING_SPLITS);
    EXPECT_EQ(choice.versus_team, 0);
    EXPECT_EQ(choice.double_split, 1);

    // Every view is built over the running game; the game stands where it stood and, with the complete
    // scouting system on (no report archived), every player's record reads the same.
    const uint8_t scouting = world().scouting_system_enabled;
    world().scouting_system_enabled = 1;
    const std::vector<std::string> records = player_records();
    for (int32_t id : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 23, 25}) {
        choose_tab(id);
        ASSERT_EQ(page()->screen_mode, GAME_MODE_PLAYER);
        EXPECT_EQ(page()->player_view_id, id);
    }
    EXPECT_TRUE(player_records() == records);
    world().scouting_system_enabled = scouting;
    // The last one, "VIZ Player Page", shows his report page in a browser panel.
    ASSERT_NE(page()->player_view->report_panel, nullptr);
    EXPECT_EQ(page()->player_view->report_panel->file_name, "player_" + std::to_string(player_id) + ".html");
    frame(10);
    EXPECT_EQ(game_state(), before);

    // "RETURN TO GAME" gives the game back in the mode it was left in, and the game goes on from there.
    click(*game_button("RETURN TO GAME"));
    frame(2);
    ASSERT_NE(page(), nullptr);
    EXPECT_EQ(page()->screen_mode, GAME_MODE_VISITORS);
    EXPECT_EQ(page()->shown_player_id, 0);
    EXPECT_EQ(game_state(), before);
    const int32_t pitches = page()->game->pitch_count;
    ASSERT_EQ(choose_tab(GAME_MODE_BROADCAST), WM_RESULT_SWITCH);
    // A shown play may come without a pitch (a change, a throw to a base): a pitch comes within a few.
    for (int32_t play = 0; play < 5 && page()->game->pitch_count == pitches; ++play) next_play();
    EXPECT_GT(page()->game->pitch_count, pitches);
    leave_game();
}

TEST_F(LiveGamePlayerViewTest, TheRatingsViewShowsTheRatingsHisScoutKnowsLikeHisPage) {
    start_game();
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    // A hitter of a club not in the game (a link of the views opens him): the game shows its own players as the
    // chosen scout knows them, not him.
    const TEAM* visitors = page()->game->sides[0].team;
    const TEAM* home = page()->game->sides[1].team;
    ASSERT_NE(visitors, nullptr);
    ASSERT_NE(home, nullptr);
    PLAYER* batter = nullptr;
    for (int32_t i = 0; i < gs_game_database->players.get_count() && batter == nullptr; ++i) {
        auto* player = static_cast<PLAYER*>(gs_game_database->players.get(i));
        if (player != nullptr && player->team_id > 0 && player->team_id != home->team_id &&
            player->team_id != visitors->team_id && player->position != 1)
            batter = player;
    }
    ASSERT_NE(batter, nullptr);
    // The complete scouting system on and the association's report on him, no scout chosen yet; what his page
    // shows, then his shown ratings left as a scout without a report on him leaves them.
    const uint8_t scouting = world().scouting_system_enabled;
    world().scouting_system_enabled = 1;
    auto made = std::make_unique<SCOUTING_REPORT>();
    made->player_id = batter->id;
    made->scout_id = SCOUTING_ASSOCIATION_ID;
    SCOUTING_REPORT* report = player_services().add_scouting_report(std::move(made));
    ASSERT_NE(report, nullptr);
    report->evaluate(batter->id, SCOUTING_ASSOCIATION_ID, true, record_scouting_services());
    DATABASE::current_scout_id = 0;
    show_best_known_ratings(*batter);
    const RATING_SET known = batter->ratings.shown_ratings;
    ASSERT_GT(known.batting_ratings_overall.contact, 0);
    batter->ratings.shown_ratings = RATING_SET{};
    act(page()->handle(nullptr, GLOBAL_OPEN_PLAYER, batter->id));
    ASSERT_EQ(page()->screen_mode, GAME_MODE_PLAYER);
    choose_tab(GAME_VIEW_RATINGS);
    ASSERT_EQ(page()->player_view_id, GAME_VIEW_RATINGS);
    std::vector<int32_t> shown;
    std::function<void(WM_SCREEN_OBJECT*)> walk = [&](WM_SCREEN_OBJECT* object) {
        if (auto* panel = dynamic_cast<RATING_PANEL*>(object)) shown.push_back(panel->rating);
        for (WM_SCREEN_OBJECT* child : object->get_children()) walk(child);
        if (auto* grid = dynamic_cast<WM_GRID*>(object))
            for (int32_t row = 0; row < grid->get_row_count(); ++row)
                for (int32_t column = 0; column < 8; ++column)
                    if (WM_SCREEN_OBJECT* cell = grid->get_cell(row, column)) walk(cell);
    };
    walk(page()->frame);
    ASSERT_FALSE(shown.empty());
    EXPECT_GT(std::count_if(shown.begin(), shown.end(), [](int32_t rating) { return rating > 0; }),
              static_cast<std::ptrdiff_t>(shown.size() / 2))
        << "the ratings read \"-\": " << testing::PrintToString(shown);
    EXPECT_NE(std::find(shown.begin(), shown.end(), known.batting_ratings_overall.contact), shown.end());
    // The view's own layout, not the player page's tab: the ratings' full names, no projected role, and the
    // other ratings in three columns (label, bar, room), as the pitch rows below them.
    std::map<std::string, int32_t> labels;  // a label's text and the columns of its row
    std::function<void(WM_SCREEN_OBJECT*)> read = [&](WM_SCREEN_OBJECT* object) {
        for (WM_SCREEN_OBJECT* child : object->get_children()) read(child);
        auto* grid = dynamic_cast<WM_GRID*>(object);
        for (int32_t row = 0; grid != nullptr && row < grid->get_row_count(); ++row)
            if (auto* label = dynamic_cast<WM_SCRIPT*>(grid->get_cell(row, 0)); label != nullptr && label->get_text() != nullptr) {
                labels[label->get_text()] = grid->get_row(row)->column_count;
                // Written out, each name is whole in its column.
                EXPECT_LE(get_text_width(wm_target(), false, label->font_id, label->font_x_sz, label->font_y_sz,
                                         label->get_text()),
                          label->width)
                    << "\"" << label->get_text() << "\" is cut";
            }
    };
    read(page()->frame);
    for (const char* full : {"Catcher Ability", "Infield Range", "Infield Error", "Outfield Range", "Outfield Error"})
        EXPECT_EQ(labels.count(full), 1u) << full;
    for (const char* cut : {"Catcher Abil.", "Infield Rng", "Outfield Err.", "Projected Role in"})
        EXPECT_EQ(labels.count(cut), 0u) << cut;
    for (const char* other : {"Running Speed", "Stealing Bases", "Baserunning", "Sacrifice Bunt", "Bunt for Hit",
                              "Hitter Type", "Stamina", "Hold Runners", "Groundball %", "Velocity"})
        EXPECT_EQ(labels[other], 3) << other;
    world().scouting_system_enabled = scouting;
    click(*game_button("RETURN TO GAME"));
    frame(2);
    leave_game();
}

// An opponent's player shown in place of the game: the top bar names the world, the manager and his club; the
// frame's foot shortlists him ("Shortlist", then "Unshortlist" takes him off), sends a scout of the organisation
// to scout him (a second time: " is already being scouted by ") and has a scout report on him now, his ratings
// then shown by that scout (a second time the same day: " was already scouted today by "); the game stands still.
TEST_F(LiveGamePlayerViewTest, APlayersViewShortlistsHimAndSendsTheScouts) {
    start_game();
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    DATABASE& db = *gs_game_database;
    HUMAN_MANAGER& manager = *db.current_human_manager;
    TEAM& own = *db.get_team(manager.team_id);
    // The club's scouting director (a coach of its staff takes the post when it is empty).
    const int32_t kept_director = own.staff[TEAM_STAFF_HEAD_SCOUT];
    if (own.staff[TEAM_STAFF_HEAD_SCOUT] == 0)
        for (const int32_t coach : own.staff)
            if (coach > 0 && own.staff[TEAM_STAFF_HEAD_SCOUT] == 0) own.staff[TEAM_STAFF_HEAD_SCOUT] = coach;
    ASSERT_GT(own.staff[TEAM_STAFF_HEAD_SCOUT], 0);
    COACH& scout = *db.get_coach(own.staff[TEAM_STAFF_HEAD_SCOUT]);
    const int32_t own_side = page()->game->sides[0].team == &own ? 0 : 1;
    const PLAYER* player = page()->game->player_of(page()->game->sides[1 - own_side].order[0].player);
    ASSERT_NE(player, nullptr);
    manager.remove_from_shortlist(player->id);
    const auto before = game_state();
    act(page()->handle(nullptr, GLOBAL_OPEN_PLAYER, player->id));
    ASSERT_EQ(page()->screen_mode, GAME_MODE_PLAYER);
    // The top bar: the world at the right, the player at the left.
    bool world_named = false;
    bool player_named = false;
    for (WM_SCREEN_OBJECT* child : wm_area(WM_AREA_GAME)->get_children())
        if (auto* label = dynamic_cast<WM_SCRIPT*>(child); label != nullptr && label->get_text() != nullptr && label->y < 32) {
            world_named = world_named || label->get_text() == game_view_world_text();
            player_named = player_named || label->get_text() == std::string(player->get_full_name(false).c_str());
        }
    EXPECT_TRUE(world_named);
    EXPECT_TRUE(player_named);
    EXPECT_NE(game_view_world_text().find(std::string(" - ") + manager.get_full_name(false).c_str() + " (" +
                                         own.name.c_str() + ")"),
              std::string::npos)
        << game_view_world_text();

    // Shortlisted and taken off again.
    ASSERT_NE(game_button("Shortlist"), nullptr);
    click(*game_button("Shortlist"));
    frame(2);
    EXPECT_TRUE(manager.is_shortlisted(player->id));
    ASSERT_NE(game_button("Unshortlist"), nullptr);
    click(*game_button("Unshortlist"));
    frame(2);
    EXPECT_FALSE(manager.is_shortlisted(player->id));
    EXPECT_NE(game_button("Shortlist"), nullptr);

    // The scout sent for the days it takes him; sent again, he is already on it.
    GAME_PLAYER_VIEW* view = page()->player_view.get();
    ASSERT_NE(view, nullptr);
    ASSERT_NE(view->scout_menu, nullptr);
    const auto item = [&](const std::string& caption) -> WM_BUTTON* {
        std::vector<WM_SCREEN_OBJECT*> all;
        std::function<void(WM_SCREEN_OBJECT*)> walk = [&](WM_SCREEN_OBJECT* root) {
            if (root == nullptr) return;
            all.push_back(root);
            for (WM_SCREEN_OBJECT* child : root->get_children()) walk(child);
            if (auto* grid = dynamic_cast<WM_GRID*>(root))
                for (int32_t r = 0; r < grid->get_row_count(); ++r)
                    for (int32_t c = 0; c < 4; ++c) walk(grid->get_cell(r, c));
        };
        walk(page()->player_view->scout_menu->get_popup());
        for (WM_SCREEN_OBJECT* object : all)
            if (auto* button = dynamic_cast<WM_BUTTON*>(object); button != nullptr && caption == button->get_text())
                return button;
        return nullptr;
    };
    const std::string scout_name = scout.get_full_name(false).c_str();
    const std::string player_name = player->get_full_name(false).c_str();
    WM_BUTTON* assign = item("Send " + scout_name + " to scout " + player->get_last_name().c_str());
    ASSERT_NE(assign, nullptr);
    EXPECT_EQ(assign->user_data, GAME_EVENT_SCOUT_ASSIGNMENT + scout.id);
    scout.current_task = COACH_TASK{};
    act(page()->handle(assign, assign->user_data, 0));
    EXPECT_EQ(scout.current_task.type, SCOUTING_TASK_PLAYER);
    EXPECT_EQ(scout.current_task.data, player->id);
    EXPECT_NE(scout.current_task.busy, 0);
    EXPECT_EQ(scout.current_task.days_left, COACH::compute_scouting_days(scout.id, SCOUTING_TASK_PLAYER, player->id));
    act(page()->handle(assign, assign->user_data, 0));
    EXPECT_EQ(page()->last_message, player_name + " is already being scouted by " + scout_name + "!");
    wm_close_all_dialogs();
    frame(2);

    // A report now, dated today, and his ratings by that scout; asked again the same day, it is told.
    WM_BUTTON* now = item(scout_name + ": scout now");
    ASSERT_NE(now, nullptr);
    EXPECT_EQ(now->user_data, GAME_EVENT_SCOUT_NOW + scout.id);
    page()->last_message.clear();
    EXPECT_EQ(act(page()->handle(now, now->user_data, 0)), WM_RESULT_RECREATE_AREA);
    const SCOUTING_REPORT* report = db.find_scouting_report(scout.id, player->id);
    ASSERT_NE(report, nullptr);
    EXPECT_TRUE(report->date.is_same_day(world().current_date));
    EXPECT_EQ(DATABASE::current_scout_id, scout.id);
    EXPECT_EQ(page()->last_message, "");
    act(page()->handle(now, GAME_EVENT_SCOUT_NOW + scout.id, 0));
    EXPECT_EQ(page()->last_message, player_name + " was already scouted today by " + scout_name + "!");
    wm_close_all_dialogs();
    frame(2);

    click(*game_button("RETURN TO GAME"));
    frame(2);
    EXPECT_EQ(game_state(), before);
    own.staff[TEAM_STAFF_HEAD_SCOUT] = kept_director;
    scout.current_task = COACH_TASK{};
    leave_game();
}

TEST_F(LiveGamePlayerViewTest, ThePitcherOnTheMoundHasNoRestStatusButHisPitchCounts) {
    start_game();
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    const int32_t side = page()->game->fielding_side;
    ASSERT_EQ(choose_tab(GAME_MODE_VISITORS + side), WM_RESULT_SWITCH);
    ASSERT_NE(page()->pitcher_button, nullptr);
    const PLAYER* pitcher = page()->game->player_of(page()->game->pitcher);
    ASSERT_NE(pitcher, nullptr);
    EXPECT_NE(pitcher->game_position, 0);
    click(*page()->pitcher_button);
    frame(2);
    ASSERT_EQ(page()->screen_mode, GAME_MODE_PLAYER);
    EXPECT_EQ(page()->shown_player_id, pitcher->id);
    EXPECT_EQ(page()->return_mode, GAME_MODE_VISITORS + side);
    std::vector<std::string> labels;
    WM_GRID* grid = page()->player_view->status_grid;
    ASSERT_NE(grid, nullptr);
    for (int32_t row = 0; row < grid->get_row_count(); ++row)
        if (const auto* label = dynamic_cast<const WM_SCRIPT*>(grid->get_cell(row, 0)))
            if (label->get_text() != nullptr && label->get_text()[0] != '\0') labels.emplace_back(label->get_text());
    EXPECT_EQ(std::count(labels.begin(), labels.end(), "Rest Status"), 0) << testing::PrintToString(labels);
    EXPECT_EQ(std::count(labels.begin(), labels.end(), "Pitches Today"), 1);
    EXPECT_EQ(std::count(labels.begin(), labels.end(), "Pitches 5 Days ago"), 1);
    click(*game_button("RETURN TO GAME"));
    frame(2);
    EXPECT_EQ(page()->screen_mode, GAME_MODE_VISITORS + side);
    leave_game();
}

}  // namespace
