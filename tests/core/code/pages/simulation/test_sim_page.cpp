// The simulation page on a generated world two weeks into its season: how its runs end, a day's steps
// and their titles, ESC and notices in the middle of a day, and where it leaves to.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "database/database.h"
#include "framework/app_framework.h"
#include "framework/message_box.h"
#include "framework/text_box.h"
#include "framework/window_ui_services.h"
#include "framework/page_factory.h"
#include "framework/screen_frame.h"
#include "model/world/schedule_store.h"
#include "model/world/scheduled_game.h"
#include "mytools/date_texts.h"
#include "mytools/number_texts.h"
#include "pages/simulation/league_schedule_page.h"
#include "pages/simulation/sim_page.h"
#include "pages/standings/league_standings_page.h"
#include "season_page_fixture.h"
#include "wm_button.h"
#include "wm_script.h"
#include "wm_system.h"
#include "zirk/input_keys.h"

namespace season_pages_test {
namespace {

class SIM_PAGE_TEST : public SEASON_PAGE_TEST {
protected:
    // Opens a run as the dispatch does (the bars off first) and lets the frame build the page.
    SIM_PAGE* start(int32_t command, int32_t argument = 0) {
        enable_menu_strip_buttons(upper_area_page, false);
        enable_info_bar_buttons(lower_area_page, false);
        EXPECT_TRUE(open_sim_page(command, argument));
        wm_apply_area_page(wm_system(), WM_AREA_MAIN);
        for (int32_t i = 0; i < 3; ++i) {
            auto* page = dynamic_cast<SIM_PAGE*>(shown_page());
            if (page != nullptr && page->frame != nullptr) return page;
            frame();
        }
        return nullptr;
    }
    // Steps the page until its run ends (monitor 10); the steps taken, or -1 past the limit.
    static int32_t run_to_end(SIM_PAGE& page, int32_t limit) {
        for (int32_t step = 1; step <= limit; ++step)
            if (page.monitor() == 10) return step;
        return -1;
    }
    static std::vector<SCHEDULED_GAME*> unplayed_today() {
        PTRARRAY list;
        get_games_on_date(world().scheduled_games, list, 0, world().current_date);
        std::vector<SCHEDULED_GAME*> games;
        for (int32_t i = 0; i < list.get_count(); ++i) {
            auto* game = list.get_as<SCHEDULED_GAME>(i);
            if (game != nullptr && game->played == 0) games.push_back(game);
        }
        list.remove_all();
        return games;
    }
    // The program's own services for a test of the boxes a notice shows (the fixture's recording ones only
    // record); the fixture's come back when the test ends.
    struct WINDOW_NOTICES {
        UI_SERVICES* before = &ui_services();
        WINDOW_NOTICES() { install_ui_services(&window_ui_services()); }
        ~WINDOW_NOTICES() {
            window_ui_services().post_attention_message(false, "", 0, 0);
            install_ui_services(before);
        }
        WINDOW_NOTICES(const WINDOW_NOTICES&) = delete;
        WINDOW_NOTICES& operator=(const WINDOW_NOTICES&) = delete;
    };
    // Moves the world to a day with games still to play.
    static void to_a_day_with_games() {
        for (int32_t i = 0; i < 10 && unplayed_today().size() < 2; ++i) w().next_day();
    }
};

TEST_F(SIM_PAGE_TEST, RunToTodayEndsAtOnceWithTheBarsBack) {
    const CALENDAR_DATE today = world().current_date;
    SIM_PAGE* page = start(AUTO_PLAY_TO_DATE, 0);
    ASSERT_NE(page, nullptr);
    EXPECT_FALSE(bars_enabled());
    frame(4);
    EXPECT_EQ(dynamic_cast<SIM_PAGE*>(shown_page()), nullptr);
    EXPECT_TRUE(world().current_date.is_same_day(today));
    EXPECT_TRUE(bars_enabled());
    // Without a page to go back to, the run ends on the schedule page.
    EXPECT_NE(dynamic_cast<LEAGUE_SCHEDULE_PAGE*>(shown_page()), nullptr);
}

TEST_F(SIM_PAGE_TEST, ARunToADateTurnsTheBarsOffUntilItEnds) {
    // The manager home page opens the run to a game's date with the bars still on.
    enable_menu_strip_buttons(upper_area_page, true);
    enable_info_bar_buttons(lower_area_page, true);
    CALENDAR_DATE target = world().current_date;
    target.add_days(1);
    ASSERT_TRUE(open_sim_page_to_date(target));
    EXPECT_FALSE(bars_enabled());
    wm_apply_area_page(wm_system(), WM_AREA_MAIN);
    auto* page = dynamic_cast<SIM_PAGE*>(shown_page());
    for (int32_t i = 0; i < 3 && (page == nullptr || page->frame == nullptr); ++i) {
        frame();
        page = dynamic_cast<SIM_PAGE*>(shown_page());
    }
    ASSERT_NE(page, nullptr);
    EXPECT_FALSE(bars_enabled());
    for (int32_t i = 0; i < 200 && dynamic_cast<SIM_PAGE*>(shown_page()) != nullptr; ++i) frame();
    EXPECT_EQ(dynamic_cast<SIM_PAGE*>(shown_page()), nullptr);
    EXPECT_TRUE(world().current_date.is_same_day(target));
    EXPECT_TRUE(bars_enabled());
}

TEST_F(SIM_PAGE_TEST, NaturalEndReturnsToThePageItStartedFrom) {
    ASSERT_TRUE(open_page(LEAGUE_STANDINGS_PAGE_ID, 0, 0));
    act(10);
    auto* standings = dynamic_cast<LEAGUE_STANDINGS_PAGE*>(shown_page());
    ASSERT_NE(standings, nullptr);
    ASSERT_NE(start(AUTO_PLAY_TO_DATE, 0), nullptr);
    // The page the run started from waits in the pages area's history behind the run.
    const WM_SCREEN_AREA& pages = *wm_area(WM_AREA_MAIN);
    EXPECT_EQ(pages.slot_count, 2);
    frame(4);
    EXPECT_EQ(shown_page(), standings);
    EXPECT_TRUE(auto_play_state().returned);
    auto_play_state().returned = false;
    EXPECT_EQ(pages.slot_count, 1);
    EXPECT_EQ(pages.slots[0].keep_in_history, 0);
}

TEST_F(SIM_PAGE_TEST, StopButtonOpensTheSchedulePage) {
    ASSERT_TRUE(open_page(LEAGUE_STANDINGS_PAGE_ID, 0, 0));
    act(10);
    SIM_PAGE* page = start(AUTO_PLAY_MONTH);
    ASSERT_NE(page, nullptr);
    ASSERT_NE(page->stop_button, nullptr);
    EXPECT_EQ(page->handle(page->stop_button, 0, 0), 10);
    act(10);
    EXPECT_NE(dynamic_cast<LEAGUE_SCHEDULE_PAGE*>(shown_page()), nullptr);
    EXPECT_TRUE(bars_enabled());
    // The page the run started from is let go with the run.
    EXPECT_EQ(wm_area(WM_AREA_MAIN)->slot_count, 1);
}

TEST_F(SIM_PAGE_TEST, ARunLeftForAnotherPageGivesTheBarsBack) {
    SIM_PAGE* page = start(AUTO_PLAY_MONTH);
    ASSERT_NE(page, nullptr);
    EXPECT_FALSE(bars_enabled());
    // A link of the panel (a club of the playoff bracket) opens another page in the run's place.
    ASSERT_TRUE(open_page(LEAGUE_STANDINGS_PAGE_ID, 0, 0));
    act(10);
    EXPECT_EQ(dynamic_cast<SIM_PAGE*>(shown_page()), nullptr);
    EXPECT_TRUE(bars_enabled());
}

TEST_F(SIM_PAGE_TEST, DayOfGamesTakesAStepPerGameAndOneToCloseIt) {
    to_a_day_with_games();
    const CALENDAR_DATE day = world().current_date;
    const std::vector<SCHEDULED_GAME*> games = unplayed_today();
    const int32_t n = static_cast<int32_t>(games.size());
    ASSERT_GE(n, 2);
    SIM_PAGE* page = start(AUTO_PLAY_YEAR);
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(page->day_games.empty());
    ASSERT_EQ(page->monitor(), 0);  // collects the day's games
    EXPECT_EQ(page->games_of_day, n);
    const int32_t builds = page->panel_builds;
    for (int32_t k = 1; k <= n; ++k) {
        ASSERT_EQ(page->monitor(), 0);
        const SCHEDULED_GAME& game = *games[static_cast<size_t>(k - 1)];
        EXPECT_NE(game.played, 0);
        const std::string expected = std::string("SIMULATING... ") + date_to_string(day, 8).c_str() + " (" +
                                     double_to_string(k * 100.0 / n, 1).c_str() + "%) - " +
                                     w().database->get_league_name(game.league_id).c_str() + ": " +
                                     w().database->get_team_name(game.away_team, true).c_str() + " @ " +
                                     w().database->get_team_name(game.home_team, true).c_str() + "...";
        EXPECT_EQ(page->progress_text, expected);
        EXPECT_TRUE(world().current_date.is_same_day(day));
        EXPECT_EQ(page->panel_builds, builds);  // a game changes only the title
    }
    ASSERT_EQ(page->monitor(), 0);  // closes the day
    EXPECT_FALSE(world().current_date.is_same_day(day));
    EXPECT_EQ(page->panel_builds, builds + 1);
    EXPECT_EQ(page->days_closed, 1);
    // The upper bar's calendar strip shows the new day, its cells closed to clicks while the run goes on.
    ASSERT_NE(upper_area_page, nullptr);
    EXPECT_TRUE(upper_area_page->strip_date.is_same_day(world().current_date));
    int32_t cell_buttons = 0;
    for (WM_SCRIPT* cell : upper_area_page->day_cells) {
        if (cell == nullptr) continue;
        for (WM_SCREEN_OBJECT* child : cell->get_children())
            if (auto* button = dynamic_cast<WM_BUTTON*>(child)) {
                ++cell_buttons;
                EXPECT_EQ(button->enabled, 0) << button->get_text();
            }
    }
    EXPECT_GT(cell_buttons, 0);
    act(page->handle(page->stop_button, 0, 0));
}

TEST_F(SIM_PAGE_TEST, EscapeFinishesTheDaysGamesAndLeavesTheDayOpen) {
    to_a_day_with_games();
    const CALENDAR_DATE day = world().current_date;
    const std::vector<SCHEDULED_GAME*> games = unplayed_today();
    ASSERT_GE(games.size(), 2u);
    SIM_PAGE* page = start(AUTO_PLAY_YEAR);
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(page->monitor(), 0);
    ASSERT_EQ(page->monitor(), 0);
    input_state.last_key = VK_ESCAPE;
    EXPECT_EQ(run_to_end(*page, 200), static_cast<int32_t>(games.size()) - 1);
    for (const SCHEDULED_GAME* game : games) EXPECT_NE(game->played, 0);
    EXPECT_TRUE(world().current_date.is_same_day(day));
    act(10);
    // The next run closes that day without playing its games again.
    std::vector<std::pair<int32_t, int32_t>> results;
    for (const SCHEDULED_GAME* game : games) results.emplace_back(game->runs0, game->runs1);
    SIM_PAGE* next = start(AUTO_PLAY_YEAR);
    ASSERT_NE(next, nullptr);
    ASSERT_EQ(next->monitor(), 0);
    EXPECT_EQ(next->games_of_day, 0);
    EXPECT_FALSE(world().current_date.is_same_day(day));
    for (size_t i = 0; i < games.size(); ++i)
        EXPECT_EQ(std::make_pair(int32_t{games[i]->runs0}, int32_t{games[i]->runs1}), results[i]);
    act(next->handle(next->stop_button, 0, 0));
}

TEST_F(SIM_PAGE_TEST, AStopRequestEndsTheRunAsEscapeDoes) {
    to_a_day_with_games();
    const CALENDAR_DATE day = world().current_date;
    const std::vector<SCHEDULED_GAME*> games = unplayed_today();
    ASSERT_GE(games.size(), 2u);
    SIM_PAGE* page = start(AUTO_PLAY_YEAR);
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(page->monitor(), 0);
    EXPECT_TRUE(auto_play_state().running);
    auto_play_state().stop_requested = true;
    EXPECT_EQ(run_to_end(*page, 200), static_cast<int32_t>(games.size()));
    for (const SCHEDULED_GAME* game : games) EXPECT_NE(game->played, 0);
    EXPECT_TRUE(world().current_date.is_same_day(day));
    EXPECT_FALSE(auto_play_state().stop_requested);
    EXPECT_FALSE(auto_play_state().running);
    act(10);
    EXPECT_TRUE(bars_enabled());
}

TEST_F(SIM_PAGE_TEST, ANoticeEndsTheRunAfterTheGameThatPostedIt) {
    to_a_day_with_games();
    const std::vector<SCHEDULED_GAME*> games = unplayed_today();
    ASSERT_GE(games.size(), 3u);
    SIM_PAGE* page = start(AUTO_PLAY_YEAR);
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(page->monitor(), 0);
    ASSERT_EQ(page->monitor(), 0);
    ASSERT_TRUE(post_pending_notice("A player wants to talk", 3, 1));
    EXPECT_EQ(page->monitor(), 10);
    clear_pending_notice();
    act(10);
    EXPECT_NE(games[0]->played, 0);
    EXPECT_NE(games[1]->played, 0);
    EXPECT_EQ(games[2]->played, 0);
    frame(3);
    EXPECT_TRUE(bars_enabled());
}

// The run that a notice ended leaves the notice to the page it returns to: its box shows it and answers it, and
// the next run plays on (a notice that stayed pending once made every later run end at once).
TEST_F(SIM_PAGE_TEST, ANoticeIsAnsweredByItsBoxAndTheNextRunPlaysOn) {
    const WINDOW_NOTICES boxes;
    to_a_day_with_games();
    SIM_PAGE* page = start(AUTO_PLAY_WEEK);
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(page->monitor(), 0);
    ASSERT_TRUE(post_pending_notice("A player wants to talk", 0, 0));
    EXPECT_EQ(page->monitor(), 10);
    act(10);
    frame(3);
    auto* box = dynamic_cast<MESSAGE_BOX*>(wm_newest_visible_top_level());
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(std::string(box->get_title_label()->get_text()), "Attention!");
    EXPECT_FALSE(is_notice_pending());
    wm_close_all_dialogs();
    frame(3);
    const CALENDAR_DATE before = world().current_date;
    SIM_PAGE* again = start(AUTO_PLAY_WEEK);
    ASSERT_NE(again, nullptr);
    ASSERT_GT(run_to_end(*again, 4000), 0);
    EXPECT_TRUE(world().current_date.is_later_than(before));
    act(10);
}

// A stop request raised the same day as the notice that ended the run (the owner fires the manager after his
// letter stopped the play) is not lost: its box comes once the first box was answered.
TEST_F(SIM_PAGE_TEST, AStopRequestBehindTheRunsNoticeGetsItsBoxNext) {
    const WINDOW_NOTICES boxes;
    to_a_day_with_games();
    SIM_PAGE* page = start(AUTO_PLAY_WEEK);
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(page->monitor(), 0);
    ASSERT_TRUE(post_pending_notice("You have received a personal message!", 0, 0));
    ASSERT_TRUE(request_simulation_stop(STOP_REASON_MANAGER_FIRED,
                                        "The Owls have just announced the firing of Ada Gray."));
    EXPECT_EQ(page->monitor(), 10);
    act(10);
    frame(3);
    const auto shown_text = [] {
        auto* box = dynamic_cast<MESSAGE_BOX*>(wm_newest_visible_top_level());
        return box != nullptr && box->get_text_box() != nullptr ? box->get_text_box()->get_text()
                                                                : std::string();
    };
    EXPECT_EQ(shown_text(), "You have received a personal message!");
    // Answered: once it has gone, the firing's box comes.
    const auto answer = [this] {
        auto* box = dynamic_cast<MESSAGE_BOX*>(wm_newest_visible_top_level());
        ASSERT_NE(box, nullptr);
        WM_BUTTON* ok = box->button_of_kind(BUTTON_ACKNOWLEDGE);
        ASSERT_NE(ok, nullptr);
        harness.window().move(ok->x + ok->width / 2, ok->y + ok->height / 2);
        frame();
        harness.window().click(ok->x + ok->width / 2, ok->y + ok->height / 2);
        for (int32_t i = 0; i < 100 && wm_newest_visible_top_level() == box; ++i) frame();
        frame(3);
    };
    answer();
    EXPECT_EQ(shown_text(), "The Owls have just announced the firing of Ada Gray.");
    answer();
    EXPECT_EQ(wm_newest_visible_top_level(), nullptr);
    EXPECT_FALSE(is_notice_pending());
    EXPECT_EQ(queued_notices(), 0);
}

// A game of the day that cannot be played ends the run with the notice that says so, instead of being tried
// again for ever (the page once sat at its last game); the day stays open.
TEST_F(SIM_PAGE_TEST, AGameThatCannotBePlayedEndsTheRunWithItsNotice) {
    const WINDOW_NOTICES boxes;
    to_a_day_with_games();
    const CALENDAR_DATE today = world().current_date;
    SCHEDULED_GAME* game = unplayed_today().front();
    const int32_t home = game->home_team;
    game->home_team = 99999;  // a club the world does not have
    SIM_PAGE* page = start(AUTO_PLAY_WEEK);
    ASSERT_NE(page, nullptr);
    const int32_t steps = run_to_end(*page, 200);
    game->home_team = home;
    ASSERT_GT(steps, 0) << "the run never ended";
    EXPECT_EQ(game->played, 0);
    EXPECT_TRUE(world().current_date.is_same_day(today));
    ASSERT_TRUE(is_notice_pending());
    EXPECT_NE(pending_notice().text.find("cannot be played"), std::string::npos) << pending_notice().text;
    act(10);
    frame(3);
    auto* box = dynamic_cast<MESSAGE_BOX*>(wm_newest_visible_top_level());
    ASSERT_NE(box, nullptr);
    EXPECT_NE(std::string(box->get_text_box()->get_text()).find("cannot be played"), std::string::npos);
    wm_close_all_dialogs();
    frame(2);
}

TEST_F(SIM_PAGE_TEST, WeekFromAMondayEndsOnTheNextMonday) {
    for (int32_t i = 0; i < 7 && world().current_date.get_day_of_week() != 2; ++i) w().next_day();
    ASSERT_EQ(world().current_date.get_day_of_week(), 2);
    CALENDAR_DATE next_monday = world().current_date;
    next_monday.add_days(7);
    SIM_PAGE* page = start(AUTO_PLAY_WEEK);
    ASSERT_NE(page, nullptr);
    ASSERT_GT(run_to_end(*page, 2000), 0);
    EXPECT_TRUE(world().current_date.is_same_day(next_monday));
    EXPECT_EQ(page->days_closed, 7);
    act(10);
    EXPECT_TRUE(bars_enabled());
}

TEST_F(SIM_PAGE_TEST, ProgressPanelLeadersEqualTheLeaderLists) {
    SIM_PAGE* page = start(AUTO_PLAY_YEAR);
    ASSERT_NE(page, nullptr);
    ASSERT_NE(page->panel_holder, nullptr);
    const std::vector<WM_GRID*> grids = leader_grids_under(page->panel_holder);
    ASSERT_EQ(grids.size(), 2u);
    expect_leader_grids_equal_lists(grids);
    // The panel's leader and standings names are plain: a click does not leave the run.
    size_t names = 0;
    walk(page->panel_holder, [&](WM_SCREEN_OBJECT* object) {
        auto* grid = dynamic_cast<WM_GRID*>(object);
        if (grid == nullptr || grid->get_row_count() == 0) return;
        const std::string first = cell_text(*grid, 0, 0);
        if (first != "#" && first != "Batting AVG") return;
        walk(grid, [&](WM_SCREEN_OBJECT* inner) {
            if (auto* name = dynamic_cast<WM_BUTTON*>(inner)) {
                ++names;
                EXPECT_EQ(name->callback, nullptr) << name->get_text();
            }
        });
    });
    EXPECT_GT(names, 20u);
    act(page->handle(page->stop_button, 0, 0));
}

TEST_F(SIM_PAGE_TEST, WithoutTheDisplayAMonthRunsInlineUntilTheNextMonthOrNotAtAllWithANotice) {
    local_user().auto_play_display = 0;
    const CALENDAR_DATE today = world().current_date;
    ASSERT_TRUE(post_pending_notice("A player wants to talk", 3, 1));
    EXPECT_EQ(global_handle_callback(nullptr, AUTO_PLAY_MONTH, 0), 6);
    EXPECT_TRUE(world().current_date.is_same_day(today));
    clear_pending_notice();

    EXPECT_EQ(global_handle_callback(nullptr, AUTO_PLAY_MONTH, 0), 6);
    frame(2);
    EXPECT_EQ(dynamic_cast<SIM_PAGE*>(shown_page()), nullptr);
    EXPECT_EQ(world().current_date.day, 1);
    EXPECT_EQ(world().current_date.month, today.month % 12 + 1);
    CALENDAR_DATE day_before = world().current_date;
    day_before.subtract_days(1);
    EXPECT_EQ(day_before.month, today.month);
    EXPECT_TRUE(bars_enabled());
}

}  // namespace
}  // namespace season_pages_test
