// Tests of the compact roster list: the lists its drop-down offers a parent club and an affiliate, the
// players of a list kind, the status texts of waivers, the statistics and ratings cells, and picking
// list kinds through the toolkit.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "lists_test_fixture.h"
#include "lists_world.h"
#include "model/stats/statistics_lines.h"
#include "pages/lists/small_player_list.h"
#include "wm_button.h"
#include "wm_grid.h"
#include "wm_menu.h"
#include "wm_script.h"

namespace {

using lists_test::LISTS_TEST;
using lists_test::LISTS_WORLD;

class SmallPlayerListTest : public LISTS_TEST {
protected:
    // The texts of the drop-down's items (separator lines left out).
    static std::vector<std::string> items_of(const WM_LIST_BOX& list) {
        std::vector<std::string> items;
        for (int32_t row = 0; row < 200; ++row)
            if (const WM_BUTTON* item = list.popup->get_item(row)) items.emplace_back(item->get_text());
        return items;
    }
    // The text of a cell (a label's or a button's), "" for none.
    static std::string cell_text(const WM_GRID& grid, int32_t row, int32_t column) {
        WM_SCREEN_OBJECT* cell = grid.get_cell(row, column);
        if (auto* button = dynamic_cast<WM_BUTTON*>(cell)) return button->get_text();
        if (auto* label = dynamic_cast<WM_SCRIPT*>(cell)) return label->get_text();
        return "";
    }
    LISTS_WORLD world;
    // The states of panels the screen area keeps until the fixture ends.
    SMALL_LIST_STATE kept_state;
};

TEST_F(SmallPlayerListTest, AParentClubOffersItsListsAndAnAffiliateOnlyTwo) {
    // On the 40-man roster, with more than four major league years in an organisation: his name carries
    // the marks "*" and "^".
    PLAYER& ned = world.add_player("Ned", "Rowe", world.parent, 6, true);
    ned.is_on_secondary = 1;
    ned.mlb_service_years = 5;
    SMALL_LIST_STATE& state = kept_state;
    state.list_kind = 0;
    auto* panel = new SMALL_PLAYER_LIST_PANEL(0, 0, 399, 299, world.parent, &state, 0);
    wm_area(WM_AREA_MAIN)->add_child(panel, true);
    EXPECT_EQ(state.list_kind, SMALL_LIST_ACTIVE_ROSTER);
    ASSERT_NE(panel->kind_list, nullptr);
    EXPECT_EQ(panel->kind_list->selected_value, SMALL_LIST_ACTIVE_ROSTER);
    EXPECT_EQ(panel->players.get_count(), 1);
    EXPECT_EQ(cell_text(*panel->grid, 1, 1), "Ned Rowe *^");
    // The major league's own rules: no reserve roster beside the 40-man roster.
    const std::vector<std::string> items = items_of(*panel->kind_list);
    ASSERT_FALSE(items.empty());
    EXPECT_EQ(items[0], "Avon Active Roster (1/25 Players)");
    EXPECT_EQ(items[1], "Avon 40-Man Roster (0/40 Players)");
    EXPECT_EQ(items[2], "Disabled List");
    EXPECT_NE(std::find(items.begin(), items.end(), "Brill Bats (FTA, Triple A, 0/24 Players)"), items.end());
    EXPECT_NE(std::find(items.begin(), items.end(), "Waivers"), items.end());
    EXPECT_NE(std::find(items.begin(), items.end(), "Players Designated for Assignment"), items.end());
    EXPECT_EQ(items.back(), "Untouchable Players");

    SMALL_LIST_STATE farm_state;
    SMALL_PLAYER_LIST_PANEL farm(0, 0, 399, 299, world.affiliate, &farm_state, 0);
    EXPECT_EQ(items_of(*farm.kind_list),
              (std::vector<std::string>{"Brill Active Roster (0/24 Players)", "Disabled List"}));

    // Without a waiver period there is no "Waivers" item.
    world.major->rules_waiver_period_length = 0;
    SMALL_LIST_STATE other;
    SMALL_PLAYER_LIST_PANEL no_waivers(0, 0, 399, 299, world.parent, &other, 0);
    const std::vector<std::string> fewer = items_of(*no_waivers.kind_list);
    EXPECT_EQ(std::find(fewer.begin(), fewer.end(), "Waivers"), fewer.end());
    EXPECT_TRUE(ui.errors.empty());
}

TEST_F(SmallPlayerListTest, WaiverStatusTextsAndStatisticsCells) {
    PLAYER& claimed = world.add_player("Ned", "Rowe", world.parent, 6, false);
    claimed.is_on_waivers = 1;
    claimed.days_on_waivers_left = 1;
    claimed.waiver_recall = 1;
    claimed.claimed_team_id = world.affiliate->team_id;
    PLAYER& cleared = world.add_player("Al", "Clear", world.parent, 4, false);
    cleared.is_on_waivers = 1;
    world.add_player("Bo", "Kept", world.parent, 5, true);
    SMALL_LIST_STATE state;
    state.list_kind = SMALL_LIST_WAIVERS;
    SMALL_PLAYER_LIST_PANEL panel(0, 0, 499, 299, world.parent, &state, 0);
    ASSERT_EQ(panel.players.get_count(), 2);
    EXPECT_EQ(panel.mode_list, nullptr);
    // Ordered by position: the second baseman first.
    EXPECT_EQ(cell_text(*panel.grid, 1, 1), "Al Clear");
    EXPECT_EQ(cell_text(*panel.grid, 1, 2), "CLEARED Waivers");
    EXPECT_EQ(cell_text(*panel.grid, 2, 2), "1 Day left, pull back if claimed, Claimed by BRI");

    // A pitcher without saves shows no saves in his statistics.
    PLAYER& pitcher = world.add_player("Cy", "Arm", world.parent, 1, true);
    auto* line = new BASIC_PITCHING_STATS;
    line->year = 2010;
    line->league_id = world.major->league_id;
    line->team_id = world.parent->team_id;
    line->split_id = 1;
    line->w = 3;
    line->l = 2;
    line->ip = 20;
    line->er = 5;
    pitcher.lists_part().season_pitching_lines.add(line);
    SMALL_LIST_STATE stats_state;
    SMALL_PLAYER_LIST_PANEL stats(0, 0, 599, 299, world.parent, &stats_state, 0);
    std::string text;
    for (int32_t row = 1; row < stats.grid->get_row_count(); ++row)
        if (cell_text(*stats.grid, row, 1).rfind("Cy Arm", 0) == 0) text = cell_text(*stats.grid, row, 3);
    EXPECT_EQ(text.rfind("3-2, ", 0), 0u) << text;
    EXPECT_EQ(text.find(" SV"), std::string::npos) << text;
}

TEST_F(SmallPlayerListTest, RatingsWithoutAScoutShowDashesAndPickingAKindRebuilds) {
    world.add_player("Ned", "Rowe", world.parent, 6, true);
    world.db.world->scouting_system_enabled = 1;
    SMALL_LIST_STATE& state = kept_state;
    state.show_statistics = 0;
    auto* panel = new SMALL_PLAYER_LIST_PANEL(0, 0, 599, 299, world.parent, &state, 1);
    wm_area(WM_AREA_MAIN)->add_child(panel, true);
    // Check box, position, name, age, three ratings, overall and potential.
    EXPECT_EQ(cell_text(*panel->grid, 1, 7), "-");
    EXPECT_EQ(cell_text(*panel->grid, 1, 8), "-");
    // Picking the disabled list through the drop-down's call-back rebuilds on the next frame.
    panel->kind_list->select_value(SMALL_LIST_DISABLED_LIST, true);
    SMALL_PLAYER_LIST_PANEL::handle_callback(panel->kind_list, reinterpret_cast<intptr_t>(panel), 1);
    EXPECT_EQ(state.list_kind, SMALL_LIST_DISABLED_LIST);
    frame(2);
    EXPECT_EQ(panel->players.get_count(), 0);
    EXPECT_EQ(panel->mode_list, nullptr);
    // A separator keeps the list.
    panel->kind_list->select_value(0, true);
    ASSERT_EQ(panel->kind_list->selected_value, 0);
    SMALL_PLAYER_LIST_PANEL::handle_callback(panel->kind_list, reinterpret_cast<intptr_t>(panel), 1);
    EXPECT_EQ(state.list_kind, SMALL_LIST_DISABLED_LIST);
    EXPECT_EQ(panel->kind_list->selected_value, SMALL_LIST_DISABLED_LIST);
}

// The wheel over a long list scrolls it by whole rows, three a notch, and its heading stays at the top.
TEST_F(SmallPlayerListTest, TheWheelScrollsByRowsUnderAHeadingThatStays) {
    for (int32_t i = 0; i < 40; ++i)
        world.add_player("Row", ("Player" + std::to_string(i)).c_str(), world.parent, 6, true);
    SMALL_LIST_STATE& state = kept_state;
    state.show_statistics = 0;
    auto* panel = new SMALL_PLAYER_LIST_PANEL(0, 0, 599, 299, world.parent, &state, 0);
    wm_area(WM_AREA_MAIN)->add_child(panel, true);
    frame(2);
    WM_GRID& grid = *panel->grid;
    ASSERT_GT(grid.get_row_count(), 30);
    const int32_t heading_y = grid.get_cell(0, 0)->y;
    // The row right under the heading: the first before the wheel turns, the seventh after two notches.
    const int32_t first_row_y = grid.get_cell(1, 0)->y;
    harness.window().move(grid.x + 40, grid.y + grid.height / 2);
    frame(2);
    harness.window().wheel(-240);  // two notches
    frame(3);
    EXPECT_EQ(grid.get_cell(7, 0)->y, first_row_y);
    EXPECT_EQ(grid.get_cell(0, 0)->y, heading_y) << "the heading scrolled away";
    EXPECT_NE(grid.get_cell(0, 0)->visible, 0);
}

// The page rebuilds the panel after each action (a trade's add, a player shopped): the list stands where the user
// scrolled it, the same row under the heading, however often it is rebuilt.
TEST_F(SmallPlayerListTest, ARebuiltListKeepsTheRowTheUserScrolledTo) {
    for (int32_t i = 0; i < 40; ++i)
        world.add_player("Row", ("Player" + std::to_string(i)).c_str(), world.parent, 6, true);
    SMALL_LIST_STATE& state = kept_state;
    state.show_statistics = 0;
    auto* panel = new SMALL_PLAYER_LIST_PANEL(0, 0, 599, 299, world.parent, &state, 0);
    wm_area(WM_AREA_MAIN)->add_child(panel, true);
    frame(2);
    const int32_t first_row_y = panel->grid->get_cell(1, 0)->y;
    harness.window().move(panel->grid->x + 40, panel->grid->y + panel->grid->height / 2);
    frame(2);
    harness.window().wheel(-240);  // two notches: the seventh row under the heading
    frame(3);
    ASSERT_EQ(panel->grid->get_cell(7, 0)->y, first_row_y);
    const std::string shown = cell_text(*panel->grid, 7, 1);
    for (int32_t rebuild = 0; rebuild < 3; ++rebuild) {
        SCOPED_TRACE("rebuild " + std::to_string(rebuild + 1));
        wm_area(WM_AREA_MAIN)->remove_child(panel, true);
        frame();  // the panel goes, its state keeps the row
        panel = new SMALL_PLAYER_LIST_PANEL(0, 0, 599, 299, world.parent, &state, 0);
        wm_area(WM_AREA_MAIN)->add_child(panel, true);
        frame(3);
        EXPECT_EQ(cell_text(*panel->grid, 7, 1), shown);
        EXPECT_EQ(panel->grid->get_cell(7, 0)->y, first_row_y);
        EXPECT_NE(panel->grid->get_cell(7, 0)->visible, 0);
    }
}

// The names drag to the handler a page installed, with the player and the list kind; without one a drop
// changes nothing. A locked kind box stays disabled over a rebuild.
int32_t small_list_test_drops = 0;
int32_t small_list_test_drop(WM_BUTTON*, WM_SCREEN_OBJECT*, int32_t, int32_t, int32_t event, intptr_t, intptr_t) {
    if (event == 4) ++small_list_test_drops;
    return 0;
}

TEST_F(SmallPlayerListTest, NamesDragToTheInstalledHandlerAndALockedKindStaysLocked) {
    const PLAYER& ned = world.add_player("Ned", "Rowe", world.parent, 6, true);
    SMALL_LIST_STATE& state = kept_state;
    set_small_list_drop_handler(nullptr);
    const WM_DRAG_CALLBACK fallback = small_list_drop_handler();
    ASSERT_NE(fallback, nullptr);
    set_small_list_drop_handler(small_list_test_drop);
    auto* panel = new SMALL_PLAYER_LIST_PANEL(0, 0, 599, 299, world.parent, &state, 0);
    wm_area(WM_AREA_MAIN)->add_child(panel, true);
    auto* name = dynamic_cast<WM_BUTTON*>(panel->grid->get_cell(1, 1));
    set_small_list_drop_handler(nullptr);
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->drag_callback, small_list_test_drop);
    EXPECT_EQ(name->drag_value1, ned.id);
    EXPECT_EQ(name->drag_value2, SMALL_LIST_ACTIVE_ROSTER);
    small_list_test_drops = 0;
    name->drag_callback(name, nullptr, 0, 0, 4, name->drag_value1, name->drag_value2);
    EXPECT_EQ(small_list_test_drops, 1);
    EXPECT_EQ(small_list_drop_handler(), fallback);

    panel->lock_kind();
    EXPECT_EQ(panel->kind_list->enabled, 0);
    panel->rebuild_requested = 1;
    frame(2);
    ASSERT_NE(panel->kind_list, nullptr);
    EXPECT_EQ(panel->kind_list->enabled, 0);
}

}  // namespace
