// Tests of the team page: the tab list a club gets and the tab it opens, the roster scope and the
// affiliated teams, and the lineups, depth charts and pitching staff set by menus, boxes and drags -
// refused, with a message and no change, to a manager without rights over the club.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "framework/window_ui_services.h"
#include "image_pixels.h"
#include "memory_device.h"
#include "model/scouting/scouting_report.h"
#include "model/staff/coach.h"
#include "pages/lists/rating_panels.h"
#include "pages/lists/player_list_panel.h"
#include "pages/lists/profile_panel.h"
#include "model/league/sub_league.h"
#include "model/world/scheduled_game.h"
#include "team_page_fixture.h"
#include "wm_grid.h"

namespace {

using team_page_test::TEAM_PAGE_TEST;

class TeamPageTest : public TEAM_PAGE_TEST {
protected:
    // A name of the roster list beside the tables: dragged with source value 0 like the list's names. It
    // stands in the list's top band right of the list's menus, where nothing else takes the press.
    WM_BUTTON* roster_name(int32_t player_id) {
        auto* button = new WM_BUTTON(get_style_set("GRID_ENTRY_BUTTON"), 0, nullptr, 600, 0, 720, 16, "name", nullptr,
                                     player_id, WM_BUTTON_CLICK);
        button->set_drag_callback(roster_drag_and_drop_callback, player_id, TEAM_DROP_FROM_OUTSIDE, 4);
        page()->panel_frame->add_child(button, true);
        frame();
        return button;
    }
    // Every object under the root (itself not), its grids' cells included.
    static std::vector<WM_SCREEN_OBJECT*> objects_under(WM_SCREEN_OBJECT* root) {
        std::vector<WM_SCREEN_OBJECT*> found;
        std::vector<WM_SCREEN_OBJECT*> open_list{root};
        while (!open_list.empty()) {
            WM_SCREEN_OBJECT* next = open_list.back();
            open_list.pop_back();
            if (next == nullptr) continue;
            std::vector<WM_SCREEN_OBJECT*> children(next->get_children().begin(), next->get_children().end());
            if (auto* grid = dynamic_cast<WM_GRID*>(next))
                for (const WM_GRID_ROW* row : grid->rows)
                    for (WM_SCREEN_OBJECT* cell : row->cells) children.push_back(cell);
            for (WM_SCREEN_OBJECT* child : children) {
                if (child == nullptr) continue;
                found.push_back(child);
                open_list.push_back(child);
            }
        }
        return found;
    }
    static WM_LIST_BOX* list_box_in(WM_GRID* grid, int32_t row, int32_t column) {
        return grid != nullptr ? dynamic_cast<WM_LIST_BOX*>(grid->get_cell(row, column)) : nullptr;
    }
    void add_game(TEAM* home_team, TEAM* away_team, int32_t day) {
        auto* game = new SCHEDULED_GAME;
        game->game_id = db.world->scheduled_games.get_count() + 1;
        game->league_id = home_team->league_id;
        game->home_team = home_team->team_id;
        game->away_team = away_team->team_id;
        game->day = static_cast<uint8_t>(day);
        game->month = 6;
        game->year = 2010;
        db.world->scheduled_games.add(game);
    }
    static bool same_slots(const LINEUP_SLOT* a, const LINEUP_SLOT* b) {
        for (int32_t s = 0; s < TEAM_LINEUP_SLOTS; ++s)
            if (a[s].player_id != b[s].player_id || a[s].position != b[s].position) return false;
        return true;
    }
    // The team's stored form.
    static std::string stored(TEAM& team) {
        test_support::MEMORY_DEVICE device;
        EXPECT_TRUE(team.put_to_data_device(device));
        return device.text();
    }
};

// The tab list and the tab a club opens on, by its place in an organisation and its league's rules.
TEST_F(TeamPageTest, EachClubGetsItsTabListAndTab) {
    struct CASE {
        const char* name;
        TEAM* team;
        int32_t asked, shown, records;
        int32_t waiver_period;
    };
    const CASE cases[] = {
        {"minor leagues without affiliates", rival, 7, 5, 38, 3},
        {"disabled list of an affiliate", high, 6, 5, 33, 3},
        {"a club without affiliates", rival, 4, 4, 38, 3},
        {"its home page", rival, 1, 1, 40, 3},
        {"its reports", rival, 35, 35, 40, 3},
        {"an organisation head", head, 12, 12, 40, 3},
        {"a head without waivers", head, 12, 12, 39, 0},
        {"a stand-alone club", lonely, 11, 11, 38, 3},
        {"the All-Star team", stars, 12, 12, 1, 3},
    };
    for (const CASE& test : cases) {
        SCOPED_TRACE(test.name);
        major->rules_waiver_period_length = static_cast<int16_t>(test.waiver_period);
        TEAM_PAGE& shown = open(test.team, test.asked);
        EXPECT_EQ(shown.tab_item_id, test.shown);
        EXPECT_EQ(local_user().team_page_tab, test.shown);
        ASSERT_NE(shown.panel_frame, nullptr);
        EXPECT_EQ(shown.panel_frame->tab_count, test.records);
    }
    // The All-Star team shows its roster whatever was asked, and no holder-area menu.
    EXPECT_EQ(page()->lineup_grids[0], nullptr);
    EXPECT_NE(page()->list_panel, nullptr);
    EXPECT_EQ(page()->holder_area_menu, nullptr);
}

TEST_F(TeamPageTest, TheRosterScopeAndTheAffiliatedTeams) {
    fill_head_roster();
    PLAYER& reserve = add_player(lonely, "Otto", "Reserve", POSITION_CATCHER);
    lonely->active_roster[0] = 0;
    add_player(lonely, "Pip", "Active", POSITION_CATCHER);

    // A stand-alone club lists its reserve players under the second scope.
    TEAM_PAGE* shown = &open(lonely, TEAM_TAB_ROSTER);
    ASSERT_NE(shown->roster_scope_menu, nullptr);
    EXPECT_EQ(item_texts(shown->roster_scope_menu),
              (std::vector<std::string>{"Active Roster", "Reserve Roster", "All Players in Organization"}));
    ASSERT_TRUE(choose_item(shown->roster_scope_menu, "Reserve Roster"));
    EXPECT_EQ(team_page_settings().roster_scope, 1);
    EXPECT_STREQ(page()->roster_scope_menu->get_text(), "Listed Players: Reserve Roster    ");
    ASSERT_EQ(lonely->player_list.get_count(), 1);
    EXPECT_EQ(lonely->player_list.get_as<PLAYER>(0), &reserve);

    // The head lists its 40-man roster; without the 40-man rule the item is missing.
    add_to_roster_slots(head->secondary_roster, head->roster[0]);
    shown = &open(head, TEAM_TAB_ROSTER);
    EXPECT_STREQ(shown->roster_scope_menu->get_text(), "Listed Players: 40-Man Roster    ");
    EXPECT_EQ(head->player_list.get_count(), 1);
    major->rules_secondary_roster_limit = 0;
    shown = &open(head, TEAM_TAB_ROSTER);
    EXPECT_EQ(item_texts(shown->roster_scope_menu),
              (std::vector<std::string>{"Active Roster", "All Players in Organization"}));
    // The manager of the head may ask the computer to set the organisation up.
    EXPECT_EQ(item_texts(shown->action_menu)[0], "Ask AI to set up complete Organization, Lineups etc.");

    // An affiliate's menu lists the head first, then the head's affiliates by level, itself among them.
    shown = &open(low, TEAM_TAB_ROSTER);
    EXPECT_EQ(item_texts(shown->holder_area_menu),
              (std::vector<std::string>{"Avon Owls (ML)", "Brill Bats (AAA)", "Dunmore Moles (AA)"}));
    EXPECT_EQ(shown->roster_scope_menu, nullptr);
    EXPECT_EQ(shown->main_title, "Dunmore Moles (AA, AVO)");
    ASSERT_TRUE(choose_item(shown->holder_area_menu, "Brill Bats (AAA)"));
    EXPECT_EQ(page()->team, high);
    EXPECT_EQ(page()->tab_item_id, TEAM_TAB_ROSTER);

    // Two affiliates of one level: the later club (the higher id) comes first, whatever their slots.
    TEAM* second_aa = add_team("Eston", "Eels", "EST", low->league_id, low->level);
    head->affiliates[2] = second_aa->team_id;
    second_aa->parent_team_id = head->team_id;
    shown = &open(head, TEAM_TAB_ROSTER);
    EXPECT_EQ(item_texts(shown->holder_area_menu),
              (std::vector<std::string>{"Brill Bats (AAA)", "Eston Eels (AA)", "Dunmore Moles (AA)"}));
}

TEST_F(TeamPageTest, AReportTabWhosePageCannotBeWrittenSaysSo) {
    // The fixture's world has no report folders: the schedule's page cannot be written.
    TEAM_PAGE& shown = open(head, TEAM_TAB_SCHEDULE);
    if (shown.report_panel == nullptr) {
        ASSERT_NE(shown.unwritten_page_label, nullptr);
        EXPECT_STREQ(shown.unwritten_page_label->get_text(), "Schedule: the page could not be written");
    }
    // The news tab has its message list.
    TEAM_PAGE& news = open(head, TEAM_TAB_NEWS);
    EXPECT_NE(news.message_list_panel, nullptr);
    EXPECT_EQ(news.unwritten_page_label, nullptr);
}

// Slots of "versus RHP" and "versus RHP + DH" by drags from the roster list and within the lineup, and
// the position boxes.
TEST_F(TeamPageTest, LineupsAreSetByDragsAndPositionBoxes) {
    const std::vector<int32_t> ids = fill_head_roster();
    for (int32_t s = 0; s < 8; ++s) {
        head->lineups[0][s] = {ids[s], static_cast<uint8_t>(POSITION_CATCHER + s)};
        head->lineups[2][s] = {ids[s], static_cast<uint8_t>(POSITION_CATCHER + s)};
    }
    TEAM_PAGE* shown = &open(head, 12);
    // The last empty slot without the DH stays the pitcher's.
    drag(*roster_name(ids[8]), shown->lineup_slot_labels[0][8]);
    EXPECT_EQ(head->lineups[0][8].player_id, 0);
    // With the DH it takes the reserve.
    shown = &open(head, 14);
    drag(*roster_name(ids[8]), shown->lineup_slot_labels[2][8]);
    EXPECT_EQ(head->lineups[2][8].player_id, ids[8]);

    // The third hitter onto the fifth: they exchange, positions and all; onto empty space he leaves.
    shown = &open(head, 12);
    drag(*shown->lineup_slot_buttons[0][2], shown->lineup_slot_buttons[0][4]);
    EXPECT_EQ(head->lineups[0][4].player_id, ids[2]);
    EXPECT_EQ(head->lineups[0][4].position, POSITION_SECOND_BASE);
    EXPECT_EQ(head->lineups[0][2].player_id, ids[4]);
    EXPECT_EQ(head->lineups[0][2].position, POSITION_SHORTSTOP);
    drag(*page()->lineup_slot_buttons[0][4], nullptr);
    EXPECT_EQ(head->get_batting_order_spot(0, ids[2]), 0);

    // "SS" in the first slot's box: the slot that had it is left without a position.
    WM_LIST_BOX* box = list_box_in(page()->lineup_grids[0], 1, 3);
    ASSERT_NE(box, nullptr);
    choose(*box, POSITION_SHORTSTOP);
    EXPECT_EQ(head->lineups[0][0].position, POSITION_SHORTSTOP);
    EXPECT_EQ(head->lineups[0][2].position, 0);
    // The depth starter's cell takes a name of the list.
    drag(*roster_name(ids[8]), page()->depth_chart_labels[0][POSITION_FIRST_BASE][0]);
    EXPECT_EQ(head->depth_charts[0][POSITION_FIRST_BASE].starter_id, ids[8]);
}

// The depth chart keeps its position column at 35 pixels, whatever the width; the defensive substitutes
// stand in red.
TEST_F(TeamPageTest, TheDepthChartFixesItsPositionColumnAndShowsDefensiveSubsInRed) {
    const std::vector<int32_t> ids = fill_head_roster();
    head->lineups[0][0] = {ids[0], POSITION_CATCHER};
    head->depth_charts[0][POSITION_CATCHER].backups[2] = {ids[1], 0, 0};
    TEAM_PAGE* shown = &open(head, 12);
    const auto width_of = [](WM_GRID* grid, int32_t column) {
        int32_t x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        EXPECT_TRUE(grid->get_cell_position(column, 0, x1, y1, x2, y2));
        return x2 - x1 + 1;
    };
    WM_GRID* chart = shown->depth_chart_grids[0];
    ASSERT_NE(chart, nullptr);
    EXPECT_NEAR(width_of(chart, 0), 35, chart->cell_style.x_spacing + 1);
    const auto colour_of = [](const char* style) { return get_style_set(style).fg_colour; };
    WM_BUTTON* defensive = shown->depth_chart_buttons[0][POSITION_CATCHER][3];
    ASSERT_NE(defensive, nullptr);
    EXPECT_EQ(defensive->text_colour, colour_of("GRID_ENTRY_BUTTON_RED"));
    WM_SCRIPT* empty = shown->depth_chart_labels[0][POSITION_FIRST_BASE][3];
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(empty->text_colour, colour_of("GRID_ENTRY_RED"));
}

TEST_F(TeamPageTest, DepthChartCellsTakeDropsAndStartsBoxes) {
    const std::vector<int32_t> ids = fill_head_roster();
    const int32_t utility = ids[8];
    DEPTH_CHART_ENTRY& shortstop = head->depth_charts[0][POSITION_SHORTSTOP];
    shortstop.starter_id = ids[4];
    shortstop.backups[0] = {utility, 1, 0};
    head->depth_charts[0][POSITION_SECOND_BASE].starter_id = utility;

    TEAM_PAGE* shown = &open(head, 12);
    // Utility 1 dropped on the defensive substitute: in both entries.
    drag(*shown->depth_chart_buttons[0][POSITION_SHORTSTOP][1], shown->depth_chart_labels[0][POSITION_SHORTSTOP][3]);
    EXPECT_EQ(shortstop.backups[0].player_id, utility);
    EXPECT_EQ(shortstop.backups[2].player_id, utility);
    // On the depth starter: the starters trade places with his entry and he starts nowhere else.
    drag(*page()->depth_chart_buttons[0][POSITION_SHORTSTOP][1], page()->depth_chart_buttons[0][POSITION_SHORTSTOP][0]);
    EXPECT_EQ(shortstop.starter_id, utility);
    EXPECT_EQ(shortstop.backups[0].player_id, ids[4]);
    EXPECT_EQ(head->depth_charts[0][POSITION_SECOND_BASE].starter_id, 0);

    // "Ev. 5th Game" for the third substitute of shortstop on "versus LHP + DH" changes that entry alone.
    head->depth_charts[3][POSITION_SHORTSTOP].backups[2].player_id = utility;
    shown = &open(head, 21);
    WM_LIST_BOX* starts = list_box_in(shown->depth_chart_grids[3], POSITION_SHORTSTOP - 1, 7);
    ASSERT_NE(starts, nullptr);
    choose(*starts, 5);
    EXPECT_EQ(head->depth_charts[3][POSITION_SHORTSTOP].backups[2].setting_a, 5);
    EXPECT_EQ(head->depth_charts[0][POSITION_SHORTSTOP].backups[2].setting_a, 0);
    // The box of the depth charts tab of "versus LHP" and that of its lineup tab change the same chart.
    head->depth_charts[1][POSITION_CATCHER].backups[0] = {utility, 1, 0};
    shown = &open(head, 19);
    choose(*list_box_in(shown->depth_chart_grids[1], 1, 3), 3);
    EXPECT_EQ(head->depth_charts[1][POSITION_CATCHER].backups[0].setting_a, 3);
    shown = &open(head, 13);
    choose(*list_box_in(shown->depth_chart_grids[1], 1, 3), 7);
    EXPECT_EQ(head->depth_charts[1][POSITION_CATCHER].backups[0].setting_a, 7);
}

TEST_F(TeamPageTest, ThePitchingStaffAndItsRotation) {
    const std::vector<int32_t> ids = fill_head_roster();
    const int32_t a = ids[9], b = ids[10], c = ids[11], d = ids[12];
    head->rotation[0] = a;
    head->rotation[1] = b;
    head->setup_relievers[0] = c;
    head->closers[0] = d;
    head->rotation_size = 5;
    head->next_starter = 2;
    head->rotation_mode = 2;
    TEAM_PAGE* shown = &open(head, TEAM_TAB_PITCHING);
    ASSERT_NE(shown->rotation_settings_grid, nullptr);
    choose(*list_box_in(shown->rotation_settings_grid, 1, 1), 4);
    EXPECT_EQ(head->rotation_size, 4);
    WM_LIST_BOX* next = list_box_in(page()->rotation_settings_grid, 2, 1);
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->item_count, 4);

    // Rotation to an empty setup slot, setup to an empty closer slot, onto the occupied closer.
    drag(*page()->staff_buttons[0][1], page()->staff_labels[4][1]);
    EXPECT_EQ(head->setup_relievers[1], b);
    EXPECT_EQ(head->rotation[1], 0);
    drag(*page()->staff_buttons[4][0], page()->staff_labels[5][1]);
    EXPECT_EQ(head->closers[1], c);
    EXPECT_EQ(head->setup_relievers[0], c);
    drag(*page()->staff_buttons[4][1], page()->staff_buttons[5][0]);
    EXPECT_EQ(head->closers[0], b);
    EXPECT_EQ(head->setup_relievers[1], d);

    ASSERT_TRUE(choose_item(page()->action_menu, "Clear Pitching Staff"));
    EXPECT_EQ(head->rotation[0], 0);
    EXPECT_EQ(head->closers[0], 0);
    EXPECT_EQ(head->rotation_size, 4);
    EXPECT_EQ(head->next_starter, 2);
    EXPECT_EQ(head->rotation_mode, 2);
}

// The staff tables read the season's rates from the pitchers' totals: an out and an earned run make the ERA
// 27.03 (an out counts 0.333 of an inning), two outs and a strikeout 13.51 strikeouts per nine.
TEST_F(TeamPageTest, TheStaffTablesShowTheSeasonsRatesOfTheTotals) {
    const std::vector<int32_t> ids = fill_head_roster();
    const LEAGUE* league = db.get_league(head->league_id);
    ASSERT_NE(league, nullptr);
    const auto give_line = [&](int32_t id, int16_t outs, int16_t earned, int16_t strikeouts) {
        PLAYER* player = db.get_player(id);
        auto* line = new BASIC_PITCHING_STATS;
        line->year = static_cast<int16_t>(league->season_year);
        line->team_id = head->team_id;
        line->league_id = head->league_id;
        line->level_id = static_cast<uint8_t>(league->league_level);
        line->split_id = STATS_SPLIT_OVERALL;
        line->g = 1;
        line->ipf = outs;
        line->er = earned;
        line->k = strikeouts;
        player->lists_part().season_pitching_lines.add(line);
    };
    give_line(ids[9], 1, 1, 0);
    give_line(ids[12], 2, 0, 1);
    head->rotation[0] = ids[9];
    head->closers[0] = ids[12];
    TEAM_PAGE* shown = &open(head, TEAM_TAB_PITCHING);
    const auto text_at = [](WM_GRID* grid, int32_t row, int32_t column) {
        const auto* cell = grid != nullptr ? dynamic_cast<const WM_SCRIPT*>(grid->get_cell(row, column)) : nullptr;
        return cell != nullptr ? std::string(cell->get_text()) : std::string("(none)");
    };
    EXPECT_EQ(text_at(shown->staff_grids[0], 1, 5), "27.03");
    EXPECT_EQ(text_at(shown->staff_grids[5], 1, 4), "13.51");
    EXPECT_EQ(text_at(shown->staff_grids[5], 1, 5), "0.00");
}

// The spot starters' percentage: at most 100, and a text that does not start with digits stores 0.
TEST_F(TeamPageTest, SpotStarterPercentagesAreTyped) {
    const std::vector<int32_t> ids = fill_head_roster();
    head->spot_starters[0].player_id = ids[13];
    struct CASE {
        const char* typed;
        int32_t stored;
    };
    for (const CASE& test : {CASE{"150", 100}, CASE{"80", 80}, CASE{"x7", 0}}) {
        SCOPED_TRACE(test.typed);
        TEAM_PAGE& shown = open(head, TEAM_TAB_PITCHING);
        auto* field = dynamic_cast<WM_TEXT_EDIT*>(shown.staff_grids[1]->get_cell(1, 3));
        ASSERT_NE(field, nullptr);
        field->set_text(test.typed);
        report(field, TEAM_EVENT_SPOT_STARTER_PCT, 0);
        EXPECT_EQ(head->spot_starters[0].days, test.stored);
    }
}

TEST_F(TeamPageTest, TheBenchCoachBuildsTheLineupsHisChartsCanFill) {
    const std::vector<int32_t> ids = fill_head_roster();
    // Complete charts for "versus RHP" and "versus RHP + DH", the other two empty.
    for (int32_t q = POSITION_CATCHER; q <= POSITION_RIGHT_FIELD; ++q) {
        head->depth_charts[0][q].starter_id = ids[q - 2];
        head->depth_charts[2][q].starter_id = ids[q - 2];
    }
    head->depth_charts[2][POSITION_DESIGNATED_HITTER].starter_id = ids[8];
    TEAM_PAGE& shown = open(head, 12);
    const int32_t boxes_before = open_message_boxes();
    ASSERT_TRUE(choose_item(shown.action_menu, "Ask bench coach for all lineups"));
    EXPECT_EQ(open_message_boxes(), boxes_before + 1);
    EXPECT_EQ(newest_message(), "Could not fill the lineups properly because the depth charts are not complete!");
    for (int32_t l : {0, 2}) {
        int32_t filled = 0;
        for (const LINEUP_SLOT& slot : head->lineups[l]) filled += slot.player_id != 0 ? 1 : 0;
        EXPECT_EQ(filled, l == 0 ? 8 : 9) << l;
    }
    for (const LINEUP_SLOT& slot : head->lineups[1]) EXPECT_EQ(slot.player_id, 0);
}

// A manager without rights over the club: no menus, and a change in a box or a drop is refused with the
// message, the club's stored form staying byte for byte the same.
TEST_F(TeamPageTest, AViewerWithoutRightsChangesNothing) {
    const std::vector<int32_t> ids = fill_head_roster();
    head->lineups[0][0] = {ids[0], POSITION_CATCHER};
    head->lineups[0][1] = {ids[1], POSITION_FIRST_BASE};
    head->depth_charts[0][POSITION_CATCHER].backups[0] = {ids[8], 1, 0};
    head->rotation[0] = ids[9];
    head->day_lineups[3][0] = {ids[0], POSITION_CATCHER};
    head->spot_starters[0] = {ids[13], 30};
    manager.team_id = rival->team_id;
    const std::string before = stored(*head);

    TEAM_PAGE* shown = &open(head, 12);
    EXPECT_EQ(shown->action_menu, nullptr);
    // The boxes are disabled; a report that reaches the page all the same is refused.
    WM_LIST_BOX* position = list_box_in(shown->lineup_grids[0], 1, 3);
    ASSERT_NE(position, nullptr);
    EXPECT_EQ(position->enabled, 0);
    position->selected_value = POSITION_SHORTSTOP;
    TEAM_PAGE::handle_callback(position, reinterpret_cast<intptr_t>(shown), 1);
    frame(3);
    EXPECT_EQ(newest_message(), "You are not allowed to control this team.");
    wm_close_all_dialogs();
    drag(*page()->lineup_slot_buttons[0][0], page()->lineup_slot_buttons[0][1]);
    EXPECT_EQ(newest_message(), "You are not allowed to control this team.");
    wm_close_all_dialogs();
    WM_LIST_BOX* starts = list_box_in(page()->depth_chart_grids[0], 1, 3);
    ASSERT_NE(starts, nullptr);
    starts->selected_value = 5;
    report(starts, int32_t{TEAM_EVENT_STARTS} + POSITION_CATCHER, 0);
    shown = &open(head, TEAM_TAB_PITCHING);
    WM_LIST_BOX* size = list_box_in(shown->rotation_settings_grid, 1, 1);
    size->selected_value = 3;
    report(size, TEAM_EVENT_ROTATION_SIZE, 0);
    auto* percentage = dynamic_cast<WM_TEXT_EDIT*>(page()->staff_grids[1]->get_cell(1, 3));
    ASSERT_NE(percentage, nullptr);
    EXPECT_EQ(percentage->enabled, 0);
    percentage->set_text("80");
    report(percentage, TEAM_EVENT_SPOT_STARTER_PCT, 0);
    drag(*page()->staff_buttons[0][0], nullptr);
    report(nullptr, TEAM_EVENT_CLEAR_STAFF, 0);
    EXPECT_EQ(stored(*head), before);
    // The seven-day lineups' buttons are refused alike (the tab itself notes each day's matchup).
    open(head, TEAM_TAB_SEVEN_DAY);
    const std::string week = stored(*head);
    report(nullptr, TEAM_EVENT_CLEAR_DAY_LINEUPS, 0);
    EXPECT_EQ(newest_message(), "You are not allowed to control this team.");
    EXPECT_TRUE(stored(*head) == week);
    EXPECT_EQ(head->day_lineups[3][0].player_id, ids[0]);
}

// What the page sets is what the club's stored form keeps.
TEST_F(TeamPageTest, ChangesSurviveTheStoredForm) {
    const std::vector<int32_t> ids = fill_head_roster();
    for (int32_t q = POSITION_CATCHER; q <= POSITION_RIGHT_FIELD; ++q) head->depth_charts[1][q].starter_id = ids[q - 2];
    TEAM_PAGE* shown = &open(head, 13);
    ASSERT_TRUE(choose_item(shown->action_menu, "Ask bench coach for Lineup versus LHP"));
    drag(*roster_name(ids[13]), page()->depth_chart_labels[1][POSITION_CATCHER][2]);
    shown = &open(head, TEAM_TAB_PITCHING);
    choose(*list_box_in(shown->rotation_settings_grid, 1, 1), 4);
    drag(*roster_name(ids[9]), page()->staff_labels[0][0]);

    const std::string bytes = stored(*head);
    test_support::MEMORY_DEVICE device(bytes);
    TEAM copy;
    ASSERT_TRUE(copy.get_from_data_device(device));
    for (int32_t l = 0; l < TEAM_LINEUPS; ++l) EXPECT_TRUE(same_slots(copy.lineups[l], head->lineups[l])) << l;
    EXPECT_NE(copy.lineups[1][0].player_id, 0);
    EXPECT_EQ(copy.depth_charts[1][POSITION_CATCHER].backups[1].player_id, ids[13]);
    EXPECT_EQ(copy.rotation_size, 4);
    EXPECT_EQ(copy.rotation[0], ids[9]);
}

// A strategy cell, a player's strategy and a day's lineup set through the page are what the stored forms
// of the club and of the player keep.
TEST_F(TeamPageTest, StrategyAndTheWeekSurviveTheStoredForm) {
    const std::vector<int32_t> ids = fill_head_roster();
    db.world->current_date.set_date(6, 2010, 2);  // a Wednesday with a home game
    add_game(head, rival, 2);
    for (int32_t l = 0; l < TEAM_LINEUPS; ++l) head->lineups[l][0] = {ids[l], POSITION_CATCHER};
    head->strategy[0][0].stealing = 4;
    TEAM_PAGE* shown = &open(head, TEAM_TAB_STRATEGY);
    ASSERT_TRUE(choose_item(shown->clear_menu, "Copy"));
    ASSERT_TRUE(choose_item(page()->strategy_situation_menu, "Leading by 2 Runs"));
    ASSERT_TRUE(choose_item(page()->clear_menu, "Paste"));
    shown = &open(head, TEAM_TAB_PLAYER_STRATEGY);
    drag(*roster_name(ids[9]), page()->player_offence_grid);
    ASSERT_NE(page()->player_pitch_count_field, nullptr);
    page()->player_pitch_count_field->set_text("120");
    report(page()->player_pitch_count_field, TEAM_EVENT_PITCH_COUNT, 0);
    shown = &open(head, TEAM_TAB_SEVEN_DAY);
    ASSERT_NE(shown->seven_day_paste_buttons[3], nullptr);
    click(*shown->seven_day_paste_buttons[3]);

    test_support::MEMORY_DEVICE team_device(stored(*head));
    TEAM copy;
    ASSERT_TRUE(copy.get_from_data_device(team_device));
    EXPECT_EQ(copy.strategy[0][6].stealing, 4);
    EXPECT_TRUE(same_slots(copy.day_lineups[3], head->day_lineups[3]));
    EXPECT_NE(copy.day_lineups[3][0].player_id, 0);
    test_support::MEMORY_DEVICE written;
    ASSERT_TRUE(db.get_player(ids[9])->put_to_data_device(written));
    test_support::MEMORY_DEVICE read_back(written.text());
    PLAYER pitcher;
    ASSERT_TRUE(pitcher.get_from_data_device(read_back));
    EXPECT_EQ(pitcher.club().strategy_pitch_count, 120);
}

// The week from a Wednesday: its dates, an off-day, the lineup a matchup asks for, a starter moved to
// another day, and a put the last slot refuses leaving the day as it was.
TEST_F(TeamPageTest, SevenDayLineupsPlanTheWeek) {
    const std::vector<int32_t> ids = fill_head_roster();
    db.world->current_date.set_date(6, 2010, 2);  // a Wednesday
    island->sub_leagues.add(new SUB_LEAGUE(1, "Island"));
    island->get_sub_league(0)->designated_hitter = 1;
    lonely->sub_league_id = 1;
    PLAYER& lefty = add_player(rival, "Quin", "Lefty", POSITION_PITCHER);
    lefty.throws = 2;
    rival->rotation[0] = lefty.id;
    PLAYER& island_lefty = add_player(lonely, "Rolf", "Lefty", POSITION_PITCHER);
    island_lefty.throws = 2;
    lonely->rotation[0] = island_lefty.id;
    rival->rotation_mode = lonely->rotation_mode = 1;
    rival->next_starter = lonely->next_starter = 1;
    add_game(head, rival, 2);   // Wednesday at home against a left-hander, no designated hitter
    add_game(lonely, head, 4);  // Friday away in a league with the designated hitter
    for (int32_t l = 0; l < TEAM_LINEUPS; ++l) head->lineups[l][0] = {ids[l], POSITION_CATCHER};

    TEAM_PAGE* shown = &open(head, TEAM_TAB_SEVEN_DAY);
    EXPECT_STREQ(shown->seven_day_titles[0]->get_text(), "Sunday, 6/6/2010");
    EXPECT_STREQ(shown->seven_day_titles[2]->get_text(), "Tuesday, 6/8/2010");
    EXPECT_STREQ(shown->seven_day_titles[3]->get_text(), "Wednesday, 6/2/2010");
    EXPECT_STREQ(shown->seven_day_titles[6]->get_text(), "Saturday, 6/5/2010");
    EXPECT_EQ(shown->seven_day_has_game[4], 0);
    EXPECT_EQ(shown->seven_day_grids[4], nullptr);
    ASSERT_NE(shown->seven_day_paste_buttons[3], nullptr);
    EXPECT_STREQ(shown->seven_day_paste_buttons[3]->get_text(), "Paste LU vs. LHP");
    click(*shown->seven_day_paste_buttons[3]);
    EXPECT_EQ(head->day_lineups[3][0].player_id, ids[1]);
    click(*page()->seven_day_paste_buttons[5]);
    EXPECT_EQ(head->day_lineups[5][0].player_id, ids[3]);

    // Wednesday's starter onto Friday's empty starter cell.
    head->day_starters[3] = ids[9];
    shown = &open(head, TEAM_TAB_SEVEN_DAY);
    ASSERT_NE(shown->seven_day_starter_buttons[3], nullptr);
    drag(*shown->seven_day_starter_buttons[3], shown->seven_day_starter_labels[5]);
    EXPECT_EQ(head->day_starters[5], ids[9]);
    EXPECT_EQ(head->day_starters[3], 0);

    // Without the designated hitter the last free slot stays the pitcher's: the day's starter dropped on
    // it stays the starter, and the lineup is as it was.
    for (int32_t s = 0; s < 8; ++s) head->day_lineups[3][s] = {ids[s], static_cast<uint8_t>(POSITION_CATCHER + s)};
    head->day_starters[3] = ids[10];
    shown = &open(head, TEAM_TAB_SEVEN_DAY);
    LINEUP_SLOT before[TEAM_LINEUP_SLOTS];
    std::copy(head->day_lineups[3], head->day_lineups[3] + TEAM_LINEUP_SLOTS, before);
    drag(*shown->seven_day_starter_buttons[3], shown->seven_day_slot_labels[3][8]);
    EXPECT_EQ(head->day_starters[3], ids[10]);
    EXPECT_TRUE(same_slots(before, head->day_lineups[3]));
    // The same drop on Friday, with the designated hitter, fills the slot and leaves Wednesday's start.
    for (int32_t s = 0; s < 8; ++s) head->day_lineups[5][s] = {ids[s], static_cast<uint8_t>(POSITION_CATCHER + s)};
    shown = &open(head, TEAM_TAB_SEVEN_DAY);
    drag(*shown->seven_day_starter_buttons[3], shown->seven_day_slot_labels[5][8]);
    EXPECT_EQ(head->day_lineups[5][8].player_id, ids[10]);

    // "Auto-fill all lineups": the matching lineup and the probable starter on game days, nothing on the
    // off-days.
    head->day_lineups[4][0] = {ids[5], POSITION_LEFT_FIELD};
    head->rotation[0] = ids[11];
    head->rotation_mode = 1;
    head->next_starter = 1;
    shown = &open(head, TEAM_TAB_SEVEN_DAY);
    ASSERT_NE(shown->seven_day_settings_grid, nullptr);
    // The settings' title and five rows, a free row, then the two buttons.
    EXPECT_EQ(shown->seven_day_settings_grid->get_cell(6, 0), nullptr);
    auto* clear_all = dynamic_cast<WM_BUTTON*>(shown->seven_day_settings_grid->get_cell(7, 0));
    ASSERT_NE(clear_all, nullptr);
    EXPECT_STREQ(clear_all->get_text(), "Clear all Lineups");
    auto* fill = dynamic_cast<WM_BUTTON*>(shown->seven_day_settings_grid->get_cell(8, 0));
    ASSERT_NE(fill, nullptr);
    EXPECT_STREQ(fill->get_text(), "Auto-fill all lineups");
    // A weekday's bats column is 14 pixels wide.
    const WM_GRID_ROW& slot_row = *shown->seven_day_grids[3]->rows[0];
    EXPECT_EQ(slot_row.x_end_scrolled[0] - slot_row.x_start_scrolled[0] + 1, 14);
    click(*fill);
    EXPECT_TRUE(same_slots(head->day_lineups[3], head->lineups[1]));
    EXPECT_TRUE(same_slots(head->day_lineups[5], head->lineups[3]));
    EXPECT_EQ(head->day_starters[3], ids[11]);
    EXPECT_EQ(head->day_lineups[4][0].player_id, 0);
    EXPECT_EQ(head->day_starters[4], 0);
}

// The strategy cell is chosen program-wide; sliders are bound to the cell's fields by name; Copy and Paste
// carry a cell, and the copy items fill only the cells they name.
TEST_F(TeamPageTest, TheStrategyGridEditsTheChosenCell) {
    auto heading = [](const TEAM_PAGE& shown) {
        auto* cell = dynamic_cast<WM_SCRIPT*>(shown.strategy_grid->get_cell(0, 0));
        return cell != nullptr ? std::string(cell->get_text()) : std::string();
    };
    TEAM_PAGE* shown = &open(head, TEAM_TAB_STRATEGY);
    EXPECT_EQ(heading(*shown), "Game Strategy for Inning 1 - 3; Tied Ballgame");
    auto* slider = dynamic_cast<PANEL_SLIDER*>(shown->strategy_grid->get_cell(1, 2));
    ASSERT_NE(slider, nullptr);
    EXPECT_EQ(slider->target, &head->strategy[0][0].stealing);
    EXPECT_EQ(dynamic_cast<PANEL_SLIDER*>(shown->strategy_grid->get_cell(21, 2))->target, &head->strategy[0][0].hook_relief);

    // The choice of the cell stays when another club's page opens.
    ASSERT_TRUE(choose_item(shown->strategy_time_menu, "Inning 9 & Extra Innings"));
    shown = &open(low, TEAM_TAB_STRATEGY);
    EXPECT_EQ(heading(*shown), "Game Strategy for Inning 9 & Extra Innings; Tied Ballgame");

    shown = &open(head, TEAM_TAB_STRATEGY);
    head->strategy[3][0].stealing = 4;
    ASSERT_TRUE(choose_item(shown->clear_menu, "Copy"));
    ASSERT_TRUE(choose_item(page()->strategy_situation_menu, "Leading by 2 Runs"));
    ASSERT_TRUE(choose_item(page()->clear_menu, "Paste"));
    EXPECT_EQ(head->strategy[3][6].stealing, 4);
    ASSERT_TRUE(choose_item(page()->clear_menu, "Copy current strategy to all situations"));
    for (int32_t s = 0; s < TEAM_STRATEGY_SITUATIONS; ++s) EXPECT_EQ(head->strategy[3][s].stealing, 4) << s;
    EXPECT_EQ(head->strategy[0][6].stealing, 0);
    head->strategy[3][6].bunt = -3;
    ASSERT_TRUE(choose_item(page()->clear_menu, "Copy current strategy to all times"));
    for (int32_t t = 0; t < TEAM_STRATEGY_INNING_GROUPS; ++t) EXPECT_EQ(head->strategy[t][6].bunt, -3) << t;
    EXPECT_EQ(head->strategy[0][5].bunt, 0);

    head->num_pitchers = 11;
    head->num_hitters = 14;
    head->favor_avg_to_obp = 7;
    ASSERT_TRUE(choose_item(page()->action_menu, "Reset Strategy"));
    EXPECT_EQ(head->num_pitchers, 0);
    EXPECT_EQ(head->num_hitters, 0);
    EXPECT_EQ(head->favor_avg_to_obp, 0);
    EXPECT_EQ(head->strategy[3][6].stealing, 0);
    // Without a bench coach the request says so.
    ASSERT_TRUE(choose_item(page()->action_menu, "Ask Bench Coach for Strategy "));
    EXPECT_EQ(newest_message(), "You have no bench coach!");

    // A manager without rights over the club sees the refusal alone.
    shown = &open(rival, TEAM_TAB_STRATEGY);
    EXPECT_EQ(heading(*shown), "You cannot see the strategy of a team you have no control over!");
    EXPECT_EQ(shown->action_menu, nullptr);
}

// A name dropped on the strip chooses the player; a pitcher is forced into pitching roles alone, and the
// limit field stores the number typed, 0 for an empty field.
TEST_F(TeamPageTest, PlayerStrategyOfTheDroppedPlayer) {
    const std::vector<int32_t> ids = fill_head_roster();
    TEAM_PAGE* shown = &open(head, TEAM_TAB_PLAYER_STRATEGY);
    ASSERT_NE(shown->player_strategy_area, nullptr);
    EXPECT_EQ(shown->player_force_box, nullptr);
    drag(*roster_name(ids[9]), page()->player_offence_grid);
    shown = page();
    EXPECT_EQ(shown->selected_player_id, ids[9]);
    ASSERT_NE(shown->player_force_box, nullptr);
    std::vector<std::string> names;
    for (int32_t i = 0; i < shown->player_force_box->item_count; ++i)
        names.emplace_back(shown->player_force_box->popup->get_item(i)->get_text());
    EXPECT_EQ(names, (std::vector<std::string>{"None", "Starting Pitcher", "Reliever", "Closer"}));
    choose(*shown->player_force_box, 12);
    PLAYER* pitcher = db.get_player(ids[9]);
    EXPECT_EQ(pitcher->force_start_position, 12);
    for (const auto& [typed, stored] : {std::pair<const char*, int32_t>{"150", 150}, {"", 0}}) {
        WM_TEXT_EDIT* field = page()->player_pitch_count_field;
        ASSERT_NE(field, nullptr);
        field->set_text(typed);
        report(field, TEAM_EVENT_PITCH_COUNT, 0);
        EXPECT_EQ(pitcher->club().strategy_pitch_count, stored) << typed;
    }
    // A second name replaces the first; a fielder's list runs from catcher to designated hitter.
    drag(*roster_name(ids[0]), page()->player_pitching_grid);
    EXPECT_EQ(page()->selected_player_id, ids[0]);
    EXPECT_EQ(page()->player_force_box->item_count, 10);
}

// Sending a scout to the shown club: a question first, the assignment on "OK", and a second request for
// the same club answered by the message that he is already on it.
TEST_F(TeamPageTest, AScoutIsSentToAClubOnce) {
    auto* scout = new COACH;
    scout->first_name = db.add_first_name("Sid");
    scout->first_name_id = scout->first_name->id;
    scout->last_name = db.add_last_name("Scout");
    scout->last_name_id = scout->last_name->id;
    db.add_coach(scout);
    ASSERT_GT(scout->id, 0);
    open(rival, TEAM_TAB_ROSTER);
    report(nullptr, TEAM_EVENT_SCOUT_TEAM + scout->id, 0);
    EXPECT_EQ(newest_message().rfind("Send Sid Scout to scout the Carrow Crows? This would take ", 0), 0u)
        << newest_message();
    EXPECT_EQ(page()->scouting_coach_id, scout->id);
    wm_close_all_dialogs();
    report(nullptr, TEAM_EVENT_SCOUT_TEAM_OK, 0);
    EXPECT_EQ(scout->current_task.type, SCOUTING_TASK_TEAM);
    EXPECT_EQ(scout->current_task.data, rival->team_id);
    report(nullptr, TEAM_EVENT_SCOUT_TEAM + scout->id, 0);
    EXPECT_EQ(newest_message(), "Carrow is already being scouted by Sid Scout!");
    // A quick-scout in progress does not count as scouting the club: the full request asks again.
    wm_close_all_dialogs();
    report(nullptr, TEAM_EVENT_SCOUT_TEAM + 1000000 + scout->id, 0);
    EXPECT_EQ(newest_message(), "Carrow is already being scouted by Sid Scout!");
    wm_close_all_dialogs();
    report(nullptr, TEAM_EVENT_SCOUT_TEAM_OK + 2, 0);
    EXPECT_EQ(scout->current_task.type, SCOUTING_TASK_QUICK_TEAM);
    report(nullptr, TEAM_EVENT_SCOUT_TEAM + scout->id, 0);
    EXPECT_NE(newest_message().find("to scout the Carrow Crows?"), std::string::npos) << newest_message();
}

// A click on a tab builds the page again on that tab; the lineup tabs set the list's category 14, the
// pitching tab 1, and the choice is the program-wide last tab.
TEST_F(TeamPageTest, ATabClickOpensThePageOnThatTab) {
    open(head, TEAM_TAB_ROSTER);
    auto click_tab = [&](int32_t id) {
        WM_BUTTON* found = nullptr;
        for (WM_BUTTON* tab : page()->panel_frame->tab_buttons)
            if (tab->value == id && found == nullptr) found = tab;
        ASSERT_NE(found, nullptr) << id;
        click(*found);
        frame(2);
    };
    click_tab(TEAM_TAB_PITCHING);
    EXPECT_EQ(page()->tab_item_id, TEAM_TAB_PITCHING);
    EXPECT_EQ(team_page_settings().player_list_category, 1);
    EXPECT_NE(page()->rotation_settings_grid, nullptr);
    click_tab(TEAM_TAB_LINEUP_FIRST);
    EXPECT_EQ(page()->tab_item_id, TEAM_TAB_LINEUP_FIRST);
    EXPECT_EQ(team_page_settings().player_list_category, 14);
    EXPECT_EQ(local_user().team_page_tab, TEAM_TAB_LINEUP_FIRST);
    EXPECT_NE(page()->lineup_grids[0], nullptr);
}

// The lineup tabs mark the players they show in a lineup slot or as a depth starter; the list beside the
// tables shows the marked names green. Listing the active roster first drops an old mark.
TEST_F(TeamPageTest, LineupPlayersAndDepthStartersShowGreenInTheList) {
    const std::vector<int32_t> ids = fill_head_roster();
    head->lineups[0][0] = {ids[0], static_cast<uint8_t>(POSITION_CATCHER)};
    head->depth_charts[0][POSITION_SHORTSTOP].starter_id = ids[4];
    head->depth_charts[0][POSITION_SHORTSTOP].backups[0] = {ids[5], 1, 0};
    db.get_player(ids[6])->lineup_mark = 1;
    open(head, TEAM_TAB_LINEUP_FIRST);
    ASSERT_NE(page()->list_panel, nullptr);
    const WM_STYLE_SET& green = get_style_set("TABLE_CELL_GREEN");
    const WM_STYLE_SET& plain = get_style_set("TABLE_CELL");
    ASSERT_NE(green.bg_colour, plain.bg_colour);
    struct CASE {
        int32_t player_id;
        bool marked;
        const char* what;
    };
    const CASE cases[] = {{ids[0], true, "in the lineup"},
                          {ids[4], true, "a depth starter"},
                          {ids[5], false, "a utility player"},
                          {ids[6], false, "an old mark"},
                          {ids[8], false, "a reserve"}};
    for (const CASE& c : cases) {
        const PLAYER* player = db.get_player(c.player_id);
        ASSERT_NE(player, nullptr) << c.what;
        EXPECT_EQ(player->lineup_mark != 0, c.marked) << c.what;
        // The name cells of the list: green exactly for the marked players.
        std::vector<WM_BUTTON*> buttons;
        for (WM_SCREEN_OBJECT* child : objects_under(page()->list_panel)) {
            auto* b = dynamic_cast<WM_BUTTON*>(child);
            if (b != nullptr && std::string(b->get_text()).find(player->get_first_name().c_str()) != std::string::npos)
                buttons.push_back(b);
        }
        ASSERT_FALSE(buttons.empty()) << c.what;
        for (const WM_BUTTON* b : buttons)
            EXPECT_EQ(b->background_colour == green.bg_colour, c.marked) << c.what << " " << b->get_text();
    }
}

// The team page's tabs as a user reaches them (CTest label club).
class ClubTeamPageTabs : public TeamPageTest {};

// Every second-row tab of every main tab opens by a click on it: a button of the tab's caption, on the screen
// and more than a strip, that builds the page on its tab. An organisation head (every tab list
// but the affiliate's) and an affiliate.
TEST_F(ClubTeamPageTabs, EverySubTabOpensByAClick) {
    fill_head_roster();
    for (TEAM* club : {head, high}) {
        SCOPED_TRACE(club->abbr.c_str());
        open(club, TEAM_TAB_ROSTER);
        const PANEL_FRAME& first = *page()->panel_frame;
        const std::vector<PANEL_FRAME_TAB> tabs(first.tabs, first.tabs + first.tab_count);
        int32_t opened = 0;
        for (size_t m = 0; m < tabs.size(); ++m) {
            if (tabs[m].is_sub_tab != 0) continue;
            for (size_t s = m + 1; s < tabs.size() && tabs[s].is_sub_tab != 0; ++s) {
                SCOPED_TRACE(tabs[m].caption + " - " + tabs[s].caption);
                // The main tab first (its first sub tab), then the sub tab in the row it shows.
                for (const std::string& caption : {tabs[m].caption, tabs[s].caption}) {
                    const std::vector<WM_BUTTON*>& buttons = page()->panel_frame->tab_buttons;
                    WM_BUTTON* button = nullptr;
                    // The sub tabs follow the main tabs: the last button of the caption is the sub tab's.
                    for (WM_BUTTON* candidate : buttons)
                        if (caption == candidate->get_text() && (button == nullptr || caption != tabs[m].caption))
                            button = candidate;
                    ASSERT_NE(button, nullptr);
                    // More than the blank strip of a row without room.
                    EXPECT_GT(button->height, 2);
                    EXPECT_GT(button->width, 2);
                    EXPECT_GE(button->y, 0);
                    EXPECT_LT(button->y + button->height, window_height);
                    click(*button);
                    frame(2);
                    wm_close_all_dialogs();
                    ASSERT_NE(page(), nullptr);
                }
                EXPECT_EQ(page()->tab_item_id, tabs[s].id);
                ++opened;
            }
        }
        EXPECT_EQ(opened, club == head ? 28 : 21);
    }
}

// The club's ratings as a new user sees them (CTest label club).
class ClubTeamPageRatings : public TeamPageTest {
protected:
    void TearDown() override {
        DATABASE::current_scout_id = -1;
        TeamPageTest::TearDown();
    }
};

// With the complete scouting system, the default once the manager has signed in, his own scouting director's
// reports are the ratings the roster list shows: the report's contact, and a grade in the Overall column where
// the association's view shows "-". The association stays a choice of the scouting menu.
TEST_F(ClubTeamPageRatings, TheDirectorsReportsAreShownByDefault) {
    const std::vector<int32_t> ids = fill_head_roster();
    auto* director = new COACH;
    db.add_coach(director);
    director->team_id = head->team_id;
    head->staff[TEAM_STAFF_HEAD_SCOUT] = director->id;
    PLAYER& catcher = *db.get_player(ids[0]);
    catcher.ratings.true_ratings.batting_ratings_overall.contact = 90;
    auto* report = new SCOUTING_REPORT;
    report->player_id = catcher.id;
    report->scout_id = director->id;
    report->team_id = head->team_id;
    report->ratings.batting[SCOUTED_SPLIT_OVERALL].contact = 77;
    report->current_grade = report->potential_grade = 55;
    head->scouting_reports.add(report);
    db.world->scouting_system_enabled = 1;
    DATABASE::current_scout_id = -1;
    db.update_current_manager_globals();
    EXPECT_EQ(DATABASE::current_scout_id, director->id);

    open(head, TEAM_TAB_ROSTER);
    ASSERT_NE(page()->list_panel, nullptr);
    EXPECT_EQ(catcher.ratings.shown_ratings.batting_ratings_overall.contact, 77) << "the director's report";
    // The Overall column: a grade (stars) for the director, "-" for the association.
    const auto overall_dashes = [&]() {
        int32_t dashes = 0, stars = 0;
        for (WM_SCREEN_OBJECT* child : objects_under(page()->list_panel)) {
            if (dynamic_cast<STAR_PANEL*>(child) != nullptr) ++stars;
            if (auto* label = dynamic_cast<WM_SCRIPT*>(child);
                label != nullptr && label->get_text() != nullptr && std::string(label->get_text()) == "-")
                ++dashes;
        }
        return std::pair{dashes, stars};
    };
    const auto [director_dashes, director_stars] = overall_dashes();
    EXPECT_GT(director_stars, 0);
    // The association chosen in the menu: its view, program-wide.
    page()->handle(nullptr, TEAM_EVENT_RATINGS_SCOUT, -1);
    frame(3);
    EXPECT_EQ(DATABASE::current_scout_id, -1);
    const auto [association_dashes, association_stars] = overall_dashes();
    EXPECT_EQ(association_stars, 0);
    EXPECT_GE(association_dashes, director_dashes + 2 * static_cast<int32_t>(ids.size()));
}

// The club's selections (CTest label club).
class ClubTeamPageSelection : public TeamPageTest {
protected:
    void TearDown() override {
        db.clear_selected_players();
        TeamPageTest::TearDown();
    }
    // The list's check box of the player.
    WM_CHECK_BOX* tag_box(int32_t player_id) {
        for (WM_SCREEN_OBJECT* child : objects_under(page()->list_panel))
            if (auto* box = dynamic_cast<WM_CHECK_BOX*>(child); box != nullptr && box->value == PLAYER_LIST_TAG_PLAYER + player_id)
                return box;
        return nullptr;
    }
};

// Players ticked in the roster list and then moved off the roster are no longer selected when the page is
// built again: the next menu acts on the rows the user sees ticked, not on "3 Players" (a page built again
// lets every tick go).
TEST_F(ClubTeamPageSelection, AMovedPlayerIsNoLongerSelected) {
    const std::vector<int32_t> ids = fill_head_roster();
    open(head, TEAM_TAB_ROSTER);
    ASSERT_NE(page()->list_panel, nullptr);
    for (int32_t i = 0; i < 3; ++i) {
        WM_CHECK_BOX* box = tag_box(ids[static_cast<size_t>(i)]);
        ASSERT_NE(box, nullptr) << i;
        click(*box);
    }
    ASSERT_EQ(db.selected_players.get_count(), 3);
    // The first one leaves the club's rosters (as a release or a trade takes him); the page is built again.
    for (int32_t* list : {head->roster, head->active_roster})
        for (int32_t s = 0; s < TEAM_ROSTER_SLOTS; ++s)
            if (list[s] == ids[0]) list[s] = 0;
    db.get_player(ids[0])->team_id = 0;
    page()->request_refresh();
    frame(3);
    ASSERT_NE(page()->list_panel, nullptr);
    EXPECT_EQ(tag_box(ids[0]), nullptr) << "no longer listed";
    EXPECT_FALSE(db.is_player_selected(db.get_player(ids[0])));
    EXPECT_EQ(db.selected_players.get_count(), 0);
    for (int32_t i = 1; i < 3; ++i) {
        WM_CHECK_BOX* box = tag_box(ids[static_cast<size_t>(i)]);
        ASSERT_NE(box, nullptr) << i;
        EXPECT_FALSE(box->is_checked()) << i;
    }
}

// The notices of the club (CTest label club).
class ClubTeamPageNotice : public TeamPageTest {
protected:
    void TearDown() override {
        attention_notice() = ATTENTION_NOTICE{};
        TeamPageTest::TearDown();
    }
};

// A notice about the club ("Attention!") opens the team page on its tab once the user has seen it: the page is
// built and drawn under the box and still there, drawn, after the box's OK.
TEST_F(ClubTeamPageNotice, TheNoticesPageIsDrawnAfterItsBox) {
    fill_head_roster();
    open(rival, TEAM_TAB_HOME);
    // The program's page transition, as a user has it.
    wm_system().transition_time = 700;
    harness.clock().set_auto_step(50);
    ATTENTION_NOTICE& notice = attention_notice();
    notice.flag = true;
    notice.text = "A player of your club got injured.";
    notice.page_id = TEAM_PAGE_ID;
    notice.page_argument = TEAM_TAB_ROSTER;
    notice.subject = head->team_id;
    frame(40);
    auto* box = dynamic_cast<MESSAGE_BOX*>(wm_newest_visible_top_level());
    ASSERT_NE(box, nullptr);
    ASSERT_NE(page(), nullptr);
    EXPECT_EQ(page()->user_id, head->team_id);
    EXPECT_EQ(page()->tab_item_id, TEAM_TAB_ROSTER);
    WM_BUTTON* ok = nullptr;
    for (WM_SCREEN_OBJECT* child : objects_under(box))
        if (auto* b = dynamic_cast<WM_BUTTON*>(child); b != nullptr && std::string(b->get_text()) == "OK") ok = b;
    ASSERT_NE(ok, nullptr);
    click(*ok);
    frame(40);
    EXPECT_EQ(wm_newest_visible_top_level(), nullptr);
    ASSERT_NE(page(), nullptr);
    EXPECT_EQ(page()->user_id, head->team_id);
    ASSERT_NE(page()->list_panel, nullptr);
    // The page's list is on the screen: its rows are drawn in more than the background's colours.
    const IMAGE& screen = wm_target();
    const WM_SCREEN_OBJECT& list = *page()->list_panel;
    std::set<uint32_t> colours;
    for (int32_t y = list.y; y < list.y + list.height && y < screen.get_height(); y += 3)
        for (int32_t x = list.x; x < list.x + list.width && x < screen.get_width(); x += 3)
            colours.insert(test_support::pixel_at(screen, x, y));
    EXPECT_GT(colours.size(), 8u);
}

// A lineup as the user reads it: a player whom the disabled list or an injury keeps out of the games is
// marked red, his button's tip saying why, on the lineup tab and the overview, and so in the depth charts
// (CTest label user-roads).
class UserRoadsLineups : public TeamPageTest {};

TEST_F(UserRoadsLineups, APlayerOnTheDisabledListOrInjuredIsMarkedInTheLineup) {
    const std::vector<int32_t> ids = fill_head_roster();
    for (int32_t s = 0; s < 4; ++s) head->lineups[0][s] = {ids[s], static_cast<uint8_t>(POSITION_CATCHER + s)};
    PLAYER& sixty = *db.get_player(ids[0]);
    PLAYER& short_list = *db.get_player(ids[1]);
    PLAYER& hurt = *db.get_player(ids[2]);
    sixty.is_on_dl = sixty.is_on_dl60 = 1;
    short_list.is_on_dl = 1;
    hurt.injury_is_injured = 1;
    const WM_STYLE_SET& red = get_style_set("GRID_ENTRY_BUTTON_RED");
    for (const int32_t item : {12, 16}) {
        SCOPED_TRACE(item);
        TEAM_PAGE& shown = open(head, item);
        struct CASE {
            int32_t slot;
            const char* tip;  // empty: he plays, not marked
        };
        for (const CASE c : {CASE{0, "On the 60-day disabled list"}, CASE{1, "On the disabled list"}, CASE{2, "Injured"},
                             CASE{3, ""}}) {
            WM_BUTTON* button = shown.lineup_slot_buttons[0][c.slot];
            ASSERT_NE(button, nullptr) << c.slot;
            EXPECT_EQ(std::string(button->get_text()), std::string(db.get_player(ids[c.slot])->get_full_name(false).c_str()));
            const WM_SCRIPT* tip = button->get_tooltip();
            EXPECT_EQ(tip != nullptr && tip->get_text() != nullptr ? std::string(tip->get_text()) : std::string(), c.tip)
                << c.slot;
            EXPECT_EQ(button->text_colour == red.fg_colour, *c.tip != 0) << c.slot;
        }
    }
    // The depth charts: starters and the defensive substitute, healthy ones in the chart's own colour (the lineup
    // tab's "Defensive Sub." column is red whoever stands in it).
    DEPTH_CHART_ENTRY& catcher = head->depth_charts[0][POSITION_CATCHER];
    DEPTH_CHART_ENTRY& first = head->depth_charts[0][POSITION_FIRST_BASE];
    catcher.starter_id = ids[2];
    catcher.backups[2].player_id = ids[4];
    first.starter_id = ids[5];
    first.backups[2].player_id = ids[1];
    for (const int32_t item : {12, 18}) {
        SCOPED_TRACE(item);
        TEAM_PAGE& shown = open(head, item);
        struct CASE {
            int32_t position;
            int32_t cell;  // 0 the starter, 3 the defensive substitute
            const char* tip;
        };
        for (const CASE c : {CASE{POSITION_CATCHER, 0, "Injured"}, CASE{POSITION_CATCHER, 3, ""},
                             CASE{POSITION_FIRST_BASE, 0, ""}, CASE{POSITION_FIRST_BASE, 3, "On the disabled list"}}) {
            WM_BUTTON* button = shown.depth_chart_buttons[0][c.position][c.cell];
            ASSERT_NE(button, nullptr) << c.position << " " << c.cell;
            const WM_SCRIPT* tip = button->get_tooltip();
            EXPECT_EQ(tip != nullptr && tip->get_text() != nullptr ? std::string(tip->get_text()) : std::string(), c.tip)
                << c.position << " " << c.cell;
            const bool red_column = item == 12 && c.cell == 3;
            EXPECT_EQ(button->text_colour == red.fg_colour, *c.tip != 0 || red_column) << c.position << " " << c.cell;
        }
    }
    sixty.is_on_dl = sixty.is_on_dl60 = short_list.is_on_dl = 0;
    hurt.injury_is_injured = 0;
}

}  // namespace
