// The layout check over the live game screen during a game of the small world's club: the broadcast with the
// pitcher's and the batter's panels both shown (1024 x 768) and one at a time with its switch (1024 x 650, the
// least screen height the program starts on), each widget of the widget desktop in each of its sizes, and the
// webcast.
#include <gtest/gtest.h>

#include <string>

#include "framework/local_user.h"
#include "layout_fixture.h"
#include "model/team/team.h"
#include "model/world/schedule_store.h"
#include "model/world/scheduled_game.h"
#include "model/world/world.h"
#include "pages/game/game_page.h"
#include "pages/game/game_panels.h"
#include "pages/game/game_screen_rules.h"
#include "pages/game/game_view_rules.h"
#include "zirk/ptrarray.h"

namespace {

using layout_test::LAYOUT_TEST;

class LayoutLiveGameTest : public LAYOUT_TEST {
protected:
    void show_mode(int32_t mode) {
        GAME_PAGE* page = live_game_page();
        ASSERT_NE(page, nullptr);
        page->frame->selected_id = mode;
        act(page->handle(page->frame, 0, 0));
        ASSERT_EQ(live_game_page()->screen_mode, mode);
    }
    // The screen's size as the program's window gives it, the game's page built again for it.
    void resize_screen(int16_t width, int16_t height) {
        ASSERT_TRUE(harness.open_window(width, height));
        apply_screen_area_layout();
        act(WM_RESULT_RECREATE_AREA);
    }
};

TEST_F(LayoutLiveGameTest, TheLineupViewsTheBroadcastInBothPanelModesEachWidgetInEachSizeAndTheWebcastAreDrawnWhole) {
    SCHEDULED_GAME* scheduled = club_game_of_the_day();
    ASSERT_NE(scheduled, nullptr);
    ASSERT_TRUE(open_live_game_screen(*scheduled));
    wm_switch_pages(wm_system(), WM_AREA_GAME);
    frame(3);
    // Before the game both sides' lineups and starting pitchers.
    std::string faults;
    const int32_t preview = live_game_page()->screen_mode;
    show_mode(GAME_MODE_VISITORS);
    faults += faults_now("visitors' lineup before the game");
    show_mode(GAME_MODE_HOME);
    faults += faults_now("home lineup before the game");
    show_mode(preview);
    local_user().pbp_speed = PBP_SPEED_INSTANT;
    act(live_game_page()->handle(nullptr, GS_START_GAME, 0));
    // Into the game: a few half innings quick-played, so that the figures, the line score and today's lines
    // have values.
    for (int32_t half = 0; half < 3; ++half) act(live_game_page()->handle(nullptr, GS_HALF_INNING, 0));
    ASSERT_NE(live_game_page(), nullptr);
    ASSERT_EQ(live_game_page()->game->game_over, 0);
    show_mode(GAME_MODE_VISITORS);
    faults += faults_now("visitors' substitutions");
    show_mode(GAME_MODE_BROADCAST);
    ASSERT_NE(live_game_page()->info_box, nullptr);
    EXPECT_TRUE(both_info_panels_fit(live_game_page()->info_box->height));
    EXPECT_EQ(live_game_page()->info_switch, nullptr);
    faults += faults_now("broadcast, both panels");

    // Each widget alone beside the field and the controls, in each of its sizes.
    LOCAL_USER& user = local_user();
    for (int32_t widget = WIDGET_SCOREBOARD; widget <= WIDGET_OUT_OF_TOWN; ++widget) {
        for (int32_t size = 0; size <= widget_max_size(widget); ++size) {
            for (int32_t other = WIDGET_SCOREBOARD; other <= WIDGET_OUT_OF_TOWN; ++other) user.widget_states[other - 1] = -1;
            user.widget_states[widget - 1] = static_cast<int16_t>(size);
            // At the right end of the area, beside the field.
            const int32_t cw = live_game_page()->frame->get_centre_width();
            user.widget_positions[widget - 1] = {static_cast<int16_t>(cw - 382), 0};
            show_mode(GAME_MODE_WIDGETS);
            faults += faults_now("widget " + std::to_string(widget) + " size " + std::to_string(size));
        }
    }
    show_mode(GAME_MODE_WEBCAST);
    faults += faults_now("webcast");

    // The shortest screen: one panel, its switch to the other.
    resize_screen(1024, 650);
    show_mode(GAME_MODE_BROADCAST);
    GAME_PAGE* page = live_game_page();
    ASSERT_NE(page->info_box, nullptr);
    EXPECT_FALSE(both_info_panels_fit(page->info_box->height));
    ASSERT_NE(page->info_switch, nullptr);
    const bool pitcher_first = user.show_pitcher_info != 0;
    EXPECT_STREQ(page->info_switch->get_text(), pitcher_first ? "Show Batter" : "Show Pitcher");
    faults += faults_now("broadcast at 1024 x 650, one panel");
    act(page->handle(page->info_switch, GS_SWITCH_INFO_PANEL, 0));
    EXPECT_NE(user.show_pitcher_info != 0, pitcher_first);
    ASSERT_NE(live_game_page()->info_switch, nullptr);
    EXPECT_STREQ(live_game_page()->info_switch->get_text(), pitcher_first ? "Show Pitcher" : "Show Batter");
    faults += faults_now("broadcast at 1024 x 650, the other panel");
    EXPECT_EQ(faults, "");
    resize_screen(1024, 768);
}

}  // namespace
