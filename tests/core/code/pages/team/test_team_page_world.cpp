// The team page on a generated world (fixed seed, the human manager running the first club, one affiliated
// level): the lineups asked of the bench coach, a position chosen in a slot's box, the rotation size, a
// strategy cell and a player's strategy, all set through the page, are what the world holds after it has
// been saved and loaded again.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "creation/new_world.h"
#include "database/database.h"
#include "browser/browser.h"
#include "browser/browser_panel.h"
#include "database/text_logs.h"
#include "framework/app_settings.h"
#include "framework/local_user.h"
#include "framework/page_factory.h"
#include "framework/page_links.h"
#include "framework/screen_frame.h"
#include "framework/wexo_style_sets.h"
#include "model/player/player.h"
#include "model/staff/coach.h"
#include "model/staff/human_manager.h"
#include "model/team/team.h"
#include "model/world/text_log_services.h"
#include "model/world/world.h"
#include "mytools/enum_codes.h"
#include "mytools/ui_services.h"
#include "pages/page_makers.h"
#include "pages/team/team_page.h"
#include "reports/report_makers.h"
#include "report_templates.h"
#include "recording_ui.h"
#include "simulation/day/game_model_services.h"
#include "test_support.h"
#include "../world_page_fixture.h"
#include "wm_dialog.h"
#include "wm_grid.h"
#include "wm_menu.h"
#include "wm_skin.h"
#include "wm_skin_access.h"
#include "wm_system.h"
#include "wm_text_edit.h"
#include "zirk/folder.h"

namespace {

namespace fs = std::filesystem;

class TeamPageWorldTest : public ui_test::WORLD_PAGE_TEST {
protected:
    void SetUp() override {
        team_page_settings() = TEAM_PAGE_SETTINGS{};
        ASSERT_NO_FATAL_FAILURE(start_program(KEEP_SKIN_AS_LOADED));
        ASSERT_NO_FATAL_FAILURE(make_world(small_world_settings("Club"), 6601));
        ASSERT_NE(database_->current_human_manager, nullptr);
        open_frame();
    }
    void TearDown() override {
        stop_program();
        team_page_settings() = TEAM_PAGE_SETTINGS{};
    }
    TEAM* club() { return database_->get_team(database_->current_human_manager->team_id); }
    static TEAM_PAGE* page() {
        return dynamic_cast<TEAM_PAGE*>(static_cast<WM_PAGE_BASE*>(get_area_current_page(WM_AREA_MAIN)));
    }
    TEAM_PAGE& open(int32_t tab) {
        EXPECT_TRUE(open_page(TEAM_PAGE_ID, club()->team_id, tab));
        wm_switch_pages(wm_system(), WM_AREA_MAIN);
        frame(3);
        EXPECT_NE(page(), nullptr);
        return *page();
    }
    bool choose_item(WM_MENU* menu, const std::string& caption) {
        if (menu == nullptr || menu->popup == nullptr) return false;
        for (int32_t row = 0; row < menu->popup->get_row_count(); ++row) {
            WM_BUTTON* item = menu->popup->get_item(row);
            if (item != nullptr && caption == item->get_text()) {
                wm_system().set_current_area(WM_AREA_MAIN);
                if (item->callback(item, item->user_data, item->value) == 10) wm_switch_pages(wm_system(), WM_AREA_MAIN);
                frame(3);
                return true;
            }
        }
        return false;
    }

};

TEST_F(TeamPageWorldTest, ChangesMadeOnThePageSurviveSaveAndLoad) {
    // The four lineups from the bench coach, then "SS" for the first hitter of "versus RHP".
    TEAM_PAGE* shown = &open(TEAM_TAB_LINEUP_FIRST);
    ASSERT_TRUE(choose_item(shown->action_menu, "Ask bench coach for all lineups"));
    wm_close_all_dialogs();
    for (int32_t l = 0; l < TEAM_LINEUPS; ++l) EXPECT_NE(club()->lineups[l][0].player_id, 0) << l;
    auto* box = dynamic_cast<WM_LIST_BOX*>(page()->lineup_grids[0]->get_cell(1, 3));
    ASSERT_NE(box, nullptr);
    box->select_value(POSITION_SHORTSTOP, false);
    frame(3);
    EXPECT_EQ(club()->lineups[0][0].position, POSITION_SHORTSTOP);
    // Rotation size 4 on the pitching tab.
    shown = &open(TEAM_TAB_PITCHING);
    auto* size = dynamic_cast<WM_LIST_BOX*>(shown->rotation_settings_grid->get_cell(1, 1));
    ASSERT_NE(size, nullptr);
    size->select_value(4, false);
    frame(3);
    EXPECT_EQ(club()->rotation_size, 4);
    // A strategy cell pasted from another, and a pitch count for a player.
    club()->strategy[0][0].stealing = 5;
    shown = &open(TEAM_TAB_STRATEGY);
    ASSERT_TRUE(choose_item(shown->clear_menu, "Copy"));
    ASSERT_TRUE(choose_item(page()->strategy_situation_menu, "Trailing by 3 Runs"));
    ASSERT_TRUE(choose_item(page()->clear_menu, "Paste"));
    EXPECT_EQ(club()->strategy[0][3].stealing, 5);
    const int32_t hitter = club()->lineups[0][0].player_id;
    shown = new TEAM_PAGE(club()->team_id, TEAM_TAB_PLAYER_STRATEGY, hitter);
    wm_switch_pages(wm_system(), WM_AREA_MAIN);
    frame(3);
    ASSERT_NE(page()->player_pitch_count_field, nullptr);
    page()->player_pitch_count_field->set_text("95");
    wm_system().set_current_area(WM_AREA_MAIN);
    page_handle_callback(page()->player_pitch_count_field, TEAM_EVENT_PITCH_COUNT, 0);
    frame(3);

    LINEUP_SLOT lineups[TEAM_LINEUPS][TEAM_LINEUP_SLOTS];
    std::copy(&club()->lineups[0][0], &club()->lineups[0][0] + TEAM_LINEUPS * TEAM_LINEUP_SLOTS, &lineups[0][0]);
    const int32_t team_id = club()->team_id;
    ASSERT_TRUE(database_->save_database(false));
    DATABASE loaded("Club.lg");
    gs_game_database = &loaded;
    ASSERT_TRUE(loaded.load_database(true));
    const TEAM* again = loaded.get_team(team_id);
    ASSERT_NE(again, nullptr);
    for (int32_t l = 0; l < TEAM_LINEUPS; ++l)
        for (int32_t s = 0; s < TEAM_LINEUP_SLOTS; ++s) {
            EXPECT_EQ(again->lineups[l][s].player_id, lineups[l][s].player_id) << l << " " << s;
            EXPECT_EQ(again->lineups[l][s].position, lineups[l][s].position) << l << " " << s;
        }
    EXPECT_EQ(again->lineups[0][0].position, POSITION_SHORTSTOP);
    EXPECT_EQ(again->rotation_size, 4);
    EXPECT_EQ(again->strategy[0][3].stealing, 5);
    const PLAYER* player = loaded.get_player(hitter);
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(player->club().strategy_pitch_count, 95);
    loaded.loaded = 0;
    loaded.free_database();
    gs_game_database = database_;
}

// The home tab shows the club's home report page in a browser panel.
TEST_F(TeamPageWorldTest, TheHomeTabShowsTheClubsHomeReportPage) {
    test_support::install_shipped_report_templates(*database_);
    install_report_services();
    TEAM_PAGE* shown = &open(TEAM_TAB_HOME);
    EXPECT_EQ(shown->unwritten_page_label, nullptr);
    ASSERT_NE(shown->report_panel, nullptr);
    ASSERT_NE(shown->report_panel->browser, nullptr);
    REPORT_ARGS args;
    args.id = club()->team_id;
    EXPECT_EQ(shown->report_panel->browser->name, std::string(report_file_name("make_team_home_page", args, nullptr).c_str()));
    std::string shown_text;
    for (const HTML_PIECE* piece : shown->report_panel->browser->pieces) shown_text += piece->text + "|";
    EXPECT_NE(shown_text.find(club()->name.c_str()), std::string::npos) << shown_text.substr(0, 2000);
}

// The transactions log, the salary report, the schedule and the team history are the club's report pages,
// written when the tab opens.
TEST_F(TeamPageWorldTest, TheLogSalarySchedulAndHistoryTabsShowTheClubsReportPages) {
    test_support::install_shipped_report_templates(*database_);
    install_report_services();
    for (const int32_t tab : {TEAM_TAB_TRANSACTIONS_LOG, TEAM_TAB_SALARY_REPORT, TEAM_TAB_SCHEDULE, TEAM_TAB_HISTORY}) {
        TEAM_PAGE* shown = &open(tab);
        EXPECT_EQ(shown->unwritten_page_label, nullptr) << tab;
        ASSERT_NE(shown->report_panel, nullptr) << tab;
        ASSERT_NE(shown->report_panel->browser, nullptr) << tab;
        EXPECT_FALSE(shown->report_panel->browser->name.empty()) << tab;
        std::string shown_text;
        for (const HTML_PIECE* piece : shown->report_panel->browser->pieces) shown_text += piece->text + "|";
        EXPECT_EQ(shown_text.find("is not available yet"), std::string::npos) << tab << ": " << shown_text.substr(0, 400);
    }
}

// The reports tab writes the chosen report of the club and shows it in a browser panel; its menu offers what
// the club has, a ratings report adds the scout choice, and a team log shows the club's own lines.
TEST_F(TeamPageWorldTest, TheReportsTabShowsTheChosenReportOfTheClub) {
    test_support::install_shipped_report_templates(*database_);
    local_user().team_report = 49;
    TEAM_PAGE* shown = &open(TEAM_TAB_REPORTS);
    ASSERT_NE(shown->report_menu, nullptr);
    EXPECT_EQ(std::string(shown->report_menu->get_text()), "Select Report: Roster");
    const std::vector<std::string> items = [&] {
        std::vector<std::string> texts;
        for (int32_t row = 0; row < shown->report_menu->popup->get_row_count(); ++row)
            if (WM_BUTTON* item = shown->report_menu->popup->get_item(row)) texts.emplace_back(item->get_text());
        return texts;
    }();
    EXPECT_EQ(items.front(), "VIZ Home");
    EXPECT_EQ(items.back(), "Schedule");
    // The club runs an affiliate and has no parent: both its prospects and its system are offered.
    EXPECT_NE(std::find(items.begin(), items.end(), "Top Prospects"), items.end());
    EXPECT_NE(std::find(items.begin(), items.end(), "Minor League System"), items.end());
    ASSERT_NE(shown->report_panel, nullptr);
    ASSERT_NE(shown->report_panel->browser, nullptr);
    REPORT_ARGS args;
    args.id = club()->team_id;
    EXPECT_EQ(shown->report_panel->browser->name, std::string(report_file_name("make_team_roster_page", args, nullptr).c_str()));
    EXPECT_EQ(shown->scouting_menu, nullptr);

    ASSERT_TRUE(choose_item(shown->report_menu, "Player Ratings"));
    shown = page();
    EXPECT_EQ(local_user().team_report, 34);
    ASSERT_NE(shown->scouting_menu, nullptr);
    // The program-wide rating scout: the signed-in manager's scouting director.
    const COACH* director = database_->get_coach(club()->get_scouting_director());
    ASSERT_NE(director, nullptr);
    EXPECT_EQ(DATABASE::current_scout_id, director->id);
    EXPECT_EQ(std::string(shown->scouting_menu->get_text()),
              std::string("Select Scout: ") + director->get_full_name(false).c_str());
    EXPECT_NE(shown->report_panel, nullptr);

    // A log report: the club's injury log as a page.
    text_logs().add_line("A club's catcher sprained his wrist.", TXT_TEAM_INJURIES, club()->team_id);
    ASSERT_TRUE(choose_item(shown->report_menu, "Injury Log"));
    shown = page();
    ASSERT_NE(shown->report_panel, nullptr);
    ASSERT_NE(shown->report_panel->browser, nullptr);
    const auto& pieces = shown->report_panel->browser->pieces;
    EXPECT_TRUE(std::any_of(pieces.begin(), pieces.end(), [](const HTML_PIECE* piece) {
        return piece->text.find("sprained his wrist") != std::string::npos;
    }));

    // The development report stays the page's own table.
    ASSERT_TRUE(choose_item(shown->report_menu, "Player Development Report"));
    EXPECT_EQ(page()->report_panel, nullptr);
    EXPECT_NE(page()->development_grid, nullptr);
}

}  // namespace
