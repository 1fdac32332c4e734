// Roads over the bars as a user meets them on the small world: the lower bar's buttons with a club whose name
// runs the team's group far to the right (each control takes clicks only where it is drawn, the team's gear
// opens Team Options and plays no day, the one-day button plays one), and a manager fired by his owner on a
// day whose letter already stopped the play (his own letter in the inbox, the firing shown after the letter's
// stop, the top bar's club button no longer his old club's), and the same manager taking a new job from the
// available jobs screen: both bars name and open no club while he has none and his new club once he has it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/page_links.h"
#include "layout_fixture.h"
#include "model/league/league.h"
#include "model/league/league_codes.h"
#include "model/news/mail_message.h"
#include "model/staff/human_manager.h"
#include "model/team/team.h"
#include "model/team/team_history.h"
#include "model/team/team_identity.h"
#include "model/world/world.h"
#include "mytools/pending_notice.h"
#include "pages/manager/available_jobs_page.h"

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
        while (is_notice_pending()) clear_pending_notice();
    }
    // The one-day button, clicked at its middle, plays one day.
    CALENDAR_DATE tomorrow = today;
    tomorrow.add_days(1);
    ASSERT_NE(lower_area_page->continue_button, nullptr);
    user_click(*lower_area_page->continue_button);
    EXPECT_TRUE(database_->world->current_date.is_same_day(tomorrow));
}

class UserRoadsFiredManager : public UserRoadsLowerBar {
protected:
    // A season gone wrong: ten games lost in a row past the season's first quarter, the owners' goodwill used
    // up; the owner's next daily review lets the manager go.
    void lose_the_owners_patience(TEAM& team) {
        HUMAN_MANAGER& manager = *database_->current_human_manager;
        LEAGUE& league = *database_->get_league(team.league_id);
        league.league_state = LEAGUE_STATE_REGULAR_SEASON;
        team.g = static_cast<int16_t>(league.rules_schedule_games_per_team / 4 + 6);
        team.pct = 0.1;
        team.streak = -10;
        team.clear_game_results();
        for (int32_t i = 0; i < 10; ++i) {
            auto* result = new GAME_RESULT;
            result->runs_allowed = 5;
            team.game_results.add(result);
        }
        manager.owner_goodwill = -100;
        manager.joined_team_today = 0;
        manager.cannot_be_fired = 0;
        ASSERT_LT(team.get_owner_satisfaction(), 30);
    }
    // The team whose page the main area shows, or 0 for another page.
    static int32_t team_shown() {
        if (get_area_current_page_id(WM_AREA_MAIN) != 3) return 0;
        PAGE_LINK link;
        size_t cursor = 0;
        int32_t team = 0;
        if (!get_current_page_link(link) || !link.read_int(cursor, team)) return 0;
        return team;
    }
    // The upper bar's club button beside the game date (a club's home page), or null.
    static WM_BUTTON* calendar_club_button() {
        if (upper_area_page->calendar_display == nullptr) return nullptr;
        for (WM_SCREEN_OBJECT* child : upper_area_page->calendar_display->get_children())
            if (auto* found = dynamic_cast<WM_BUTTON*>(child); found != nullptr && found->user_data == -1004) return found;
        return nullptr;
    }
    // The headline of the lower bar's team buttons.
    static std::string team_headline() {
        const WM_BUTTON* first = lower_area_page->team_home_button;
        if (first == nullptr || lower_area_page->frame_label == nullptr) return "";
        for (WM_SCREEN_OBJECT* child : lower_area_page->frame_label->get_children())
            if (auto* label = dynamic_cast<WM_SCRIPT*>(child); label != nullptr && label->x + label->width == first->x)
                return label->get_text();
        return "";
    }
    static std::vector<WM_BUTTON*> team_buttons() {
        return {lower_area_page->team_home_button,         lower_area_page->pitching_button,
                lower_area_page->lineups_button,           lower_area_page->team_transactions_button,
                lower_area_page->personnel_button,         lower_area_page->front_office_button,
                lower_area_page->team_options_button};
    }
    // Opens the menu by a click and clicks its item of that caption.
    void choose(WM_MENU* menu, const std::string& caption) {
        ASSERT_NE(menu, nullptr);
        user_click(*menu);
        WM_FLOATING_MENU* popup = menu->get_popup();
        ASSERT_NE(popup, nullptr);
        for (int32_t row = 0; row < popup->get_row_count(); ++row) {
            WM_BUTTON* item = popup->get_item(row);
            if (item != nullptr && caption == item->get_text()) {
                user_click(*item);
                return;
            }
        }
        ADD_FAILURE() << "no item \"" << caption << "\" in " << menu->get_text();
    }
};

TEST_F(UserRoadsFiredManager, HeGetsHisLetterTheFiringIsShownAfterTheDaysFirstStopAndTheClubLeavesTheBar) {
    HUMAN_MANAGER& manager = *database_->current_human_manager;
    TEAM& team = club();
    const std::string club_name = get_full_name(team, true).c_str();
    rebuild_bars();
    ASSERT_NE(upper_area_page->team_menu, nullptr);
    ASSERT_NE(std::string(upper_area_page->team_menu->get_text()).find(team.name.c_str()), std::string::npos);

    ASSERT_NO_FATAL_FAILURE(lose_the_owners_patience(team));

    // The day's first stop: the owner's letter of the morning.
    auto* letter = new MAIL_MESSAGE();
    letter->scope = MESSAGE_SCOPE_PERSONAL;
    letter->recipient_manager_id = manager.id;
    letter->sender_kind = MESSAGE_SENDER_TEAM;
    letter->sender_id = team.team_id;
    letter->subject.assign("New Budget");
    letter->body.assign("Here is the budget of the coming months.");
    ASSERT_TRUE(DATABASE::add_message(letter, false));
    ASSERT_TRUE(is_notice_pending());
    ASSERT_EQ(pending_notice().text, "You have received a personal message!");

    // The owner's review of the day lets him go.
    team.owner_daily_review();
    ASSERT_EQ(manager.team_id, 0) << "the owner did not fire the manager";
    EXPECT_EQ(team.human_id, 0);

    // His own letter: in his inbox, from the club, about the club.
    const MAIL_MESSAGE* firing = nullptr;
    for (int32_t i = 0; i < database_->messages.get_count(); ++i) {
        const auto* message = database_->messages.get_as<MAIL_MESSAGE>(i);
        if (message != nullptr && message->id != letter->id && message->scope == MESSAGE_SCOPE_PERSONAL &&
            message->recipient_manager_id == manager.id && message->sender_id == team.team_id)
            firing = message;
    }
    ASSERT_NE(firing, nullptr) << "no firing letter";
    EXPECT_NE(database_->find_message_recipient(firing->id, manager.id), nullptr);
    EXPECT_NE(std::string(firing->subject.c_str()).find("Fire"), std::string::npos)
        << firing->subject.c_str();

    // The morning letter's stop is shown first, then his firing letter's; once both are seen, the firing is.
    EXPECT_EQ(pending_notice().text, "You have received a personal message!");
    EXPECT_EQ(pending_notice().subject, letter->id);
    clear_pending_notice();
    ASSERT_TRUE(is_notice_pending());
    EXPECT_EQ(pending_notice().text, "You have received a personal message!");
    EXPECT_EQ(pending_notice().subject, firing->id);
    clear_pending_notice();
    ASSERT_TRUE(is_notice_pending()) << "the firing was not shown";
    EXPECT_EQ(pending_notice().text, club_name + " has just announced the firing of Ada Gray.");
    EXPECT_EQ(pending_notice().reason, STOP_REASON_MANAGER_FIRED);
    ASSERT_FALSE(ui_.notices.empty());
    EXPECT_EQ(ui_.notices.back(), club_name + " has just announced the firing of Ada Gray.");
    clear_pending_notice();
    EXPECT_FALSE(is_notice_pending());

    // The bars, made again after the stop: the club button shows another club than the one he lost.
    rebuild_bars();
    ASSERT_NE(upper_area_page->team_menu, nullptr);
    EXPECT_NE(local_user().active_team_id, team.team_id);
    EXPECT_EQ(std::string(upper_area_page->team_menu->get_text()).find(team.name.c_str()), std::string::npos)
        << upper_area_page->team_menu->get_text();
}

TEST_F(UserRoadsFiredManager, AfterAFiringAndANewJobTheBarsNameAndOpenOnlyTheClubHeRuns) {
    HUMAN_MANAGER& manager = *database_->current_human_manager;
    TEAM& old_club = club();
    rebuild_bars();
    ASSERT_NO_FATAL_FAILURE(lose_the_owners_patience(old_club));
    old_club.owner_daily_review();
    ASSERT_EQ(manager.team_id, 0) << "the owner did not fire the manager";
    while (is_notice_pending()) clear_pending_notice();

    // While he has no club, neither bar names or opens one.
    rebuild_bars();
    EXPECT_STREQ(upper_area_page->team_menu->get_text(), "Select Team");
    EXPECT_TRUE(upper_area_page->team_menu->get_popup() == nullptr ||
                upper_area_page->team_menu->get_popup()->get_row_count() == 0)
        << "the club menu offers a club's pages";
    EXPECT_EQ(calendar_club_button(), nullptr);
    EXPECT_EQ(team_headline(), "Team");
    for (WM_BUTTON* button : team_buttons()) {
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->enabled, 0);
    }

    // A manager of standing (three winning seasons behind him) and a club whose general manager's post is
    // open: he takes the job from the available jobs screen (the manager menu's item, "Apply as", "OK").
    for (int32_t year = 1; year <= 3; ++year) {
        TEAM_HISTORY* season = manager.get_team_history(old_club.team_id, database_->world->current_date.year - year, true);
        ASSERT_NE(season, nullptr);
        season->g = 100;
        season->w = 65;
        season->l = 35;
        season->pct = 0.65;
        season->won_playoffs = 1;
    }
    TEAM* hiring = nullptr;
    for (int32_t i = 0; i < database_->teams.get_count() && hiring == nullptr; ++i) {
        auto* team = database_->teams.get_as<TEAM>(i);
        if (team != nullptr && team->team_id != old_club.team_id && team->parent_team_id == 0 && team->inactive == 0)
            hiring = team;
    }
    ASSERT_NE(hiring, nullptr);
    hiring->staff[TEAM_STAFF_GENERAL_MANAGER] = 0;
    ASSERT_NO_FATAL_FAILURE(choose(upper_area_page->manager_menu, "Available Jobs"));
    auto* jobs = dynamic_cast<MANAGER_AVAILABLE_JOBS_PAGE*>(static_cast<WM_PAGE_BASE*>(get_area_current_page(WM_AREA_MAIN)));
    ASSERT_NE(jobs, nullptr);
    ASSERT_NE(jobs->grid, nullptr);
    WM_BUTTON* apply = nullptr;
    for (const WM_GRID_ROW* row : jobs->grid->rows) {
        if (row->cells.size() < 5) continue;
        auto* action = dynamic_cast<WM_BUTTON*>(row->cells[4]);
        if (action != nullptr && action->value == hiring->team_id) apply = action;
    }
    ASSERT_NE(apply, nullptr) << "the club does not offer him its job";
    TEAM* new_club = hiring;
    user_click(*apply);
    WM_BUTTON* ok = button(wm_newest_visible_top_level(), "OK");
    ASSERT_NE(ok, nullptr) << "no question before the new job";
    user_click(*ok);
    ASSERT_EQ(manager.team_id, new_club->team_id);
    frame(3);

    // Both bars name his new club, as they are after the job was taken, and open its pages.
    const std::string full_name = get_full_name(*new_club, true).c_str();
    EXPECT_EQ(local_user().active_team_id, new_club->team_id);
    EXPECT_EQ(upper_area_page->team_menu->get_text(), full_name);
    WM_BUTTON* calendar_club = calendar_club_button();
    ASSERT_NE(calendar_club, nullptr);
    EXPECT_EQ(calendar_club->get_text(), full_name);
    EXPECT_EQ(team_headline(), new_club->name.c_str());
    for (WM_BUTTON* button : team_buttons()) EXPECT_EQ(button->enabled, 1);
    ASSERT_NO_FATAL_FAILURE(choose(upper_area_page->team_menu, "Roster"));
    EXPECT_EQ(team_shown(), new_club->team_id) << "the club menu opened another club's roster";
    user_click(*calendar_club_button());
    EXPECT_EQ(team_shown(), new_club->team_id) << "the club button opened another club's page";
    ASSERT_NE(lower_area_page->team_home_button, nullptr);
    user_click(*lower_area_page->team_home_button);
    EXPECT_EQ(team_shown(), new_club->team_id) << "the team's home button opened another club's page";
    EXPECT_EQ(team_page_tab_shown(), 1);
}

}  // namespace
