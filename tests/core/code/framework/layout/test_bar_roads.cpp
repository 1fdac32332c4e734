// Roads over the bars as a user meets them on the small world: the lower bar's buttons with a club whose name
// runs the team's group far to the right (each control takes clicks only where it is drawn, the team's gear
// opens Team Options and plays no day, the one-day button plays one).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/page_links.h"
#include "layout_fixture.h"
#include "model/team/team.h"
#include "model/world/world.h"
#include "mytools/pending_notice.h"

namespace {

using layout_test::LAYOUT_TEST;

class UserRoadsLowerBar : public LAYOUT_TEST {
protected:
    TEAM& club() { return *database_->get_team(database_->current_human_manager->team_id); }
    // The bars made again, as every page that opens makes them.
    void rebuild_bars() {
        for (const int32_t bar : {WM_AREA_UPPER, WM_AREA_LOWER}) wm_area(bar)->refresh_requested = 1;
        frame(3);
    }
    // The overlaps of click areas the layout check finds on the screen now.
    std::string click_overlaps() {
        frame(2);
        layout_check::CHECK check;
        check.check_screen();
        std::vector<layout_check::FAULT> overlaps;
        for (const layout_check::FAULT& fault : check.faults)
            if (fault.kind == layout_check::FAULT_KIND::OVERLAP) overlaps.push_back(fault);
        return layout_check::report(overlaps, "lower bar");
    }
    // The team page's tab the main area shows, or -1 for another page.
    static int32_t team_page_tab_shown() {
        if (get_area_current_page_id(WM_AREA_MAIN) != 3) return -1;
        PAGE_LINK link;
        if (!get_current_page_link(link)) return -1;
        size_t cursor = 0;
        int32_t team = 0, tab = 0;
        if (!link.read_int(cursor, team) || !link.read_int(cursor, tab)) return -1;
        return tab;
    }
};

TEST_F(UserRoadsLowerBar, EachControlTakesClicksOnlyWhereItIsDrawnAndOnlyTheOneDayButtonPlaysADay) {
    // A club of a long name: its group's last buttons stand where the one-day button begins on a bar of
    // short names.
    club().name.assign("North Kingsford Harbour Bay Port");
    local_user().active_team_id = club().team_id;
    rebuild_bars();
    ASSERT_NE(lower_area_page, nullptr);
    const int32_t bar_width = wm_area(WM_AREA_LOWER)->width;
    ASSERT_NE(lower_area_page->team_options_button, nullptr);
    ASSERT_GE(lower_area_page->team_options_button->x + lower_area_page->team_options_button->width - 1,
              bar_width - 139)
        << "the team's group ends before the one-day button's usual place";

    EXPECT_EQ(click_overlaps(), "");
    // The one-day button is drawn over the whole of its place, after the team's group.
    WM_BUTTON* continue_button = lower_area_page->continue_button;
    ASSERT_NE(continue_button, nullptr);
    EXPECT_TRUE(continue_button->is_skinned());
    EXPECT_GT(continue_button->x,
              lower_area_page->team_options_button->x + lower_area_page->team_options_button->width - 1);

    // Each team button opens its tab of the team page, and the day stays.
    const CALENDAR_DATE today = database_->world->current_date;
    struct TEAM_BUTTON {
        WM_BUTTON* LOWER_AREA_PAGE::*button;
        int32_t tab;
    };
    const TEAM_BUTTON buttons[] = {
        {&LOWER_AREA_PAGE::team_home_button, 1},    {&LOWER_AREA_PAGE::pitching_button, 11},
        {&LOWER_AREA_PAGE::lineups_button, 16},     {&LOWER_AREA_PAGE::team_transactions_button, 5},
        {&LOWER_AREA_PAGE::personnel_button, 28},   {&LOWER_AREA_PAGE::front_office_button, 24},
        {&LOWER_AREA_PAGE::team_options_button, 3},
    };
    for (const TEAM_BUTTON& row : buttons) {
        SCOPED_TRACE(row.tab);
        WM_BUTTON* button = lower_area_page->*row.button;
        ASSERT_NE(button, nullptr);
        user_click(*button);
        EXPECT_EQ(team_page_tab_shown(), row.tab);
        EXPECT_TRUE(database_->world->current_date.is_same_day(today));
        if (is_notice_pending()) clear_pending_notice();
    }
    // The one-day button, clicked at its middle, plays one day.
    CALENDAR_DATE tomorrow = today;
    tomorrow.add_days(1);
    ASSERT_NE(lower_area_page->continue_button, nullptr);
    user_click(*lower_area_page->continue_button);
    EXPECT_TRUE(database_->world->current_date.is_same_day(tomorrow));
}

}  // namespace
