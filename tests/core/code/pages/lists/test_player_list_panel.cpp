// Tests of the player list panel on a small world: the tables and views each list type gets, the rows and
// the information line, the filter with a condition it cannot test, the position menu's view swaps, the
// split menus, the cell texts of statistics and contracts, a name click and the tag boxes.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "database/database.h"
#include "dialogs/filter_dialogs.h"
#include "framework/app_framework.h"
#include "framework/page_selector.h"
#include "framework/panel_frame.h"
#include "framework/placeholder_page.h"
#include "framework/table.h"
#include "lists_test_fixture.h"
#include "lists_world.h"
#include "model/player/player.h"
#include "model/player/player_comparators.h"
#include "model/stats/statistics_lines.h"
#include "model/world/world.h"
#include "mytools/table_filter.h"
#include "mytools/utility_functions.h"
#include "pages/lists/list_reports.h"
#include "pages/lists/player_list_panel.h"
#include "pages/lists/small_player_list.h"
#include "reports/report_makers.h"
#include "reports/templates_engine.h"
#include "stand_in_pages.h"
#include "wm_button.h"
#include "wm_dialog.h"
#include "wm_grid.h"
#include "wm_menu.h"
#include "wm_script.h"
#include "wm_skin.h"

namespace {

using lists_test::LISTS_TEST;
using lists_test::LISTS_WORLD;

// Each test gets its own world and player list, while the list state, dialog settings and selected
// views partly live in globals. Tests build panels through make_panel, which leaves the newest
// frame in frame_; a test that builds another panel usually removes that frame from the main area
// first.
class PlayerListPanelTest : public LISTS_TEST {
protected:
    void SetUp() override {
        LISTS_TEST::SetUp();
        // The list state is reached through a global accessor and outlives a panel: it keeps the
        // remembered view per slot, the position filter and the displayed players. Without this
        // reset a test would start with the view or position an earlier one left behind.
        reset_player_list_state();
    }
    void TearDown() override {
        // The world is a fixture member, so it is destroyed only after TearDown. Resetting here
        // happens while the players that the displayed list points to still exist.
        reset_player_list_state();
        LISTS_TEST::TearDown();
    }
    // Players on the parent club, alternately pitchers and batters.
    void add_players(int32_t count) {
        // Even indexes become pitchers (position 1) and odd ones shortstops (position 6), so 40
        // players are 20 and 20, and 3 players are two pitchers and one shortstop. The filter
        // tests rely on this split.
        for (int32_t i = 0; i < count; ++i) {
            // Numbering starts at 1000 on every call, so add_players(3) makes Last1000 to Last1002
            // and a second call repeats those names. Tests that count distinct names must
            // therefore add all their players in one call.
            const std::string last = "Last" + std::to_string(1000 + i);
            PLAYER& player = world.add_player("First", last.c_str(), world.parent, i % 2 == 0 ? 1 : 6, false);
            players.add(&player);
        }
    }
    PLAYER_LIST_PANEL* make_panel(uint8_t type, uint8_t no_double_split = 0, int32_t slot = 0) {
        // frame_ is overwritten without removing the frame it held before. Call remove_child on
        // the old one first when the test should not have two panels in the main area.
        frame_ = new PANEL_FRAME(skin_holder(), 0, 0, 1000, 700, "Players", nullptr, 0, 0, 0, nullptr, nullptr, 0);
        wm_area(WM_AREA_MAIN)->add_child(frame_, true);
        auto* panel = new PLAYER_LIST_PANEL(players, 990, 640, type, 0, frame_, no_double_split, slot);
        frame_->add_child(panel, true);
        // Tests read cells, titles and rows_built directly after this returns, so the frames that
        // let the table build itself have to run here.
        frame(3);
        return panel;
    }
    static std::vector<std::string> view_names(const TABLE& table) {
        std::vector<std::string> names;
        for (int32_t i = 0; i < table.saved_views.count(); ++i) names.emplace_back(table.saved_views.at(i)->name);
        return names;
    }
    static std::string title_of(const TABLE& table) {
        return table.lower_title != nullptr ? table.lower_title->get_text() : "";
    }
    // A missing menu or a menu without a popup counts as 0 items, so a comparison with an expected
    // count fails cleanly instead of dereferencing null.
    static int32_t item_count(const WM_MENU* menu) {
        return menu != nullptr && menu->popup != nullptr ? menu->popup->get_row_count() : 0;
    }
    static std::string last_item(const WM_MENU& menu) {
        // Walks backwards because a row of the popup may hold no button; the first row from the
        // end that has one gives the text. The menu must have a popup, unlike in item_count.
        for (int32_t row = menu.popup->get_row_count() - 1; row >= 0; --row)
            if (const WM_BUTTON* item = menu.popup->get_item(row)) return item->get_text();
        return "";
    }
    void choose_view(PLAYER_LIST_PANEL& panel, const char* name) {
        // The selection is by name, so the name must match a saved view exactly. The two frames
        // let the panel rebuild its rows and menus, which the callers read straight afterwards.
        panel.table->select_saved_view(name);
        frame(2);
    }

    LISTS_WORLD world;
    // Declared after the world, so it is destroyed before it. It holds pointers to players that
    // the world made, in the order they were added, which is not necessarily the order a panel
    // displays them in.
    PTRARRAY players{100, 100};
    PANEL_FRAME* frame_ = nullptr;
};

TEST_F(PlayerListPanelTest, EachListTypeGetsItsTableDefaultViewAndStandardViews) {
    add_players(4);
    {
        PLAYER_LIST_PANEL* panel = make_panel(PLAYER_LIST_FREE_AGENTS);
        ASSERT_NE(panel->table, nullptr);
        EXPECT_EQ(panel->table->state_file, "fa_players");
        EXPECT_EQ(panel->table->views_file, "fa_players_views");
        EXPECT_GE(panel->table->current_view.find_column(813), 0);  // Demand
        // The frame goes before the next block makes another, so that only one panel at a time
        // sits in the main area.
        wm_area(WM_AREA_MAIN)->remove_child(frame_, true);
    }
    // Both team types are expected to share one state file, so a table setting saved under that
    // name is common to the two.
    for (uint8_t type : {PLAYER_LIST_TEAM, PLAYER_LIST_TEAM_CONTRACTS}) {
        PLAYER_LIST_PANEL* panel = make_panel(type);
        EXPECT_EQ(panel->table->state_file, "team_players");
        wm_area(WM_AREA_MAIN)->remove_child(frame_, true);
    }
    {
        PLAYER_LIST_PANEL* panel = make_panel(PLAYER_LIST_RETIRED);
        const std::vector<std::string> names = view_names(*panel->table);
        for (const std::string& name : names) {
            // Retired players are expected to have no view with "Ratings" anywhere in its name,
            // which covers batting, pitching and fielding ratings alike.
            EXPECT_EQ(name.find("Ratings"), std::string::npos) << name;
            EXPECT_NE(name, "Popularity Info");
        }
        wm_area(WM_AREA_MAIN)->remove_child(frame_, true);
    }
    {
        PLAYER_LIST_PANEL* panel = make_panel(PLAYER_LIST_DRAFT);
        const std::vector<std::string> names = view_names(*panel->table);
        ASSERT_FALSE(names.empty());
        EXPECT_EQ(names.front(), "HS / College Stats");
        // The trailing space matters: "HS / College Stats" ends in "Stats" and passes, while a
        // numbered view such as "Batting Stats 1" contains "Stats " and would fail.
        for (const std::string& name : names) EXPECT_EQ(name.find("Stats "), std::string::npos) << name;
    }
}

TEST_F(PlayerListPanelTest, ViewSlotsRememberTheViewShownLast) {
    add_players(4);
    // A slot-2 panel whose table has just received the standard views starts on "Pitching Stats 1".
    PLAYER_LIST_PANEL* panel = make_panel(PLAYER_LIST_ALL, 0, 2);
    EXPECT_STREQ(panel->table->current_view.name, "Pitching Stats 1");
    // The chosen view differs from the slot's starting view, so finding it again below can only
    // come from the remembered name.
    choose_view(*panel, "Fielding Stats");
    wm_area(WM_AREA_MAIN)->remove_child(frame_, true);
    frame();  // the removed panel is freed
    // Slots count from 1 and the remembered names from 0, so slot 2 is kept at index 1.
    EXPECT_EQ(player_list_state().remembered_views[1], "Fielding Stats");
    panel = make_panel(PLAYER_LIST_ALL, 0, 2);
    EXPECT_STREQ(panel->table->current_view.name, "Fielding Stats");
    wm_area(WM_AREA_MAIN)->remove_child(frame_, true);
    frame();
    // Slot 1 looks for "Batting Stats Set 1", which no standard view is: the default view stays.
    panel = make_panel(PLAYER_LIST_ALL, 0, 1);
    EXPECT_STREQ(panel->table->current_view.name, "Default");
}

TEST_F(PlayerListPanelTest, AThousandPlayersScrollAndOneMorePage) {
    // This pins the paging limit from both sides: 1000 players still scroll in one list, and the
    // single player added below makes 1001, which is paged.
    add_players(1000);
    PLAYER_LIST_PANEL* panel = make_panel(PLAYER_LIST_ALL);
    EXPECT_FALSE(panel->table->is_paged());
    wm_area(WM_AREA_MAIN)->remove_child(frame_, true);
    add_players(1);
    panel = make_panel(PLAYER_LIST_ALL);
    EXPECT_TRUE(panel->table->is_paged());
}

TEST_F(PlayerListPanelTest, TheDefaultViewReadsItsInformationLineAndAnEmptyListBuildsNoRow) {
    add_players(250);
    PLAYER_LIST_PANEL* panel = make_panel(PLAYER_LIST_ALL);
    // The whole line is compared, so the order of its parts counts: view, filter, position,
    // scouting source and the number found. The statistics scope is absent because the default
    // view is not a statistics view here.
    EXPECT_EQ(title_of(*panel->table),
              "Default View - No Filter - Position: All Players - Scouting by: ZSB - 250 Players found");
    EXPECT_GT(panel->rows_built, 0);
    wm_area(WM_AREA_MAIN)->remove_child(frame_, true);

    // This empties the list handed to the panel. The new panel then has no record at all, which
    // must give no built row and the "No Players found" wording rather than a zero count.
    players.remove_all();
    panel = make_panel(PLAYER_LIST_ALL);
    EXPECT_EQ(panel->rows_built, 0);
    EXPECT_NE(title_of(*panel->table).find("No Players found"), std::string::npos);
}

TEST_F(PlayerListPanelTest, MoraleReadsAsItsMood) {
    // Two limits are tested from both sides: 91 is "Ecstatic" but 90 "Very Happy", and 11 is "Very
    // Unhappy" but 10 "Angry". The other moods have one sample value each.
    const struct {
        int32_t morale;
        const char* mood;
    } cases[] = {{91, "Ecstatic"}, {90, "Very Happy"}, {56, "Happy"}, {41, "Normal"}, {31, "Unhappy"},
                 {11, "Very Unhappy"}, {10, "Angry"}};
    for (const auto& c : cases) EXPECT_STREQ(player_mood_text(c.morale), c.mood) << c.morale;
}

TEST_F(PlayerListPanelTest, AConditionOnAnUnknownColumnIsReportedOnceAndKeepsNobody) {
    add_players(40);
    PLAYER_LIST_PANEL* panel = make_panel(PLAYER_LIST_ALL);
    // Building the panel may have reported something of its own; clearing here makes the count
    // below cover the filter call alone.
    ui.errors.clear();
    TABLE_FILTER filter;
    TABLE_FILTER_CONDITION condition;
    condition.id = 9999;
    condition.type = FILTER_OPERATOR_IS;
    condition.value = 1.0;
    condition.enabled = 1;
    filter.add_condition(condition);
    panel->filter_players(filter);
    // A condition that cannot be tested passes nobody, rather than being skipped. Skipping it
    // would list all 40 players.
    EXPECT_EQ(player_list_state().displayed_players.get_count(), 0);
    int32_t unknown = 0;
    for (const std::string& error : ui.errors)
        if (error.find("unknown condition.get_id()") != std::string::npos) ++unknown;
    // With 40 players tested against the condition, a report per player would give 40 errors; one
    // is expected for the whole run.
    EXPECT_EQ(unknown, 1);

    // A known column with an Or on the unknown one keeps those who pass the known one.
    TABLE_FILTER_CONDITION position;
    position.id = 16;
    position.type = FILTER_OPERATOR_IS;
    position.value = 1.0;
    position.enabled = 1;
    // The join belongs to the later condition and says how it connects to the one before it. The
    // filter now reads: unknown column, or position is 1.
    position.logical_or = 1;
    filter.add_condition(position);
    panel->filter_players(filter);
    // The unknown condition gives false for everybody, so the Or leaves the result to the position
    // test: 20 of the 40 players are pitchers. With an And the result would be 0.
    EXPECT_EQ(player_list_state().displayed_players.get_count(), 20);
}

// The conditions join by And and Or from the first one that is ticked: an unticked first condition neither
// begins nor ends a group, whatever the join of the next one.
TEST_F(PlayerListPanelTest, TheFilterGroupsBeginAtTheFirstTickedCondition) {
    add_players(40);  // 20 pitchers (position 1) and 20 shortstops (6)
    PLAYER_LIST_PANEL* panel = make_panel(PLAYER_LIST_ALL);
    // Position 6 comes first, position 1 second. With the first unticked, both joins give the 20
    // pitchers. With both ticked, Or gives 20 + 20 = 40, and And gives 0 because nobody plays both
    // positions. A filter that let the unticked first condition count as true would show 40 in the
    // second case.
    const struct {
        uint8_t first_enabled, second_or;
        int32_t shown;
    } cases[] = {{0, 0, 20}, {0, 1, 20}, {1, 1, 40}, {1, 0, 0}};
    for (const auto& c : cases) {
        TABLE_FILTER filter;
        TABLE_FILTER_CONDITION shortstops;
        shortstops.id = 16;
        shortstops.type = FILTER_OPERATOR_IS;
        shortstops.value = 6.0;
        shortstops.enabled = c.first_enabled;
        filter.add_condition(shortstops);
        // The copy takes over the column and the operator, but also the enabled flag of this case.
        // That is why enabled is set again below; otherwise the second condition would be unticked
        // in the first two cases.
        TABLE_FILTER_CONDITION pitchers = shortstops;
        pitchers.value = 1.0;
        pitchers.enabled = 1;
        pitchers.logical_or = c.second_or;
        filter.add_condition(pitchers);
        panel->filter_players(filter);
        EXPECT_EQ(player_list_state().displayed_players.get_count(), c.shown)
            << int{c.first_enabled} << " " << int{c.second_or};
    }
}

// "Customize..." opens the player filter, whose "OK" the panel answers: changes that cannot be applied keep
// the dialog open with the panel's report; the "Pitcher" preset applied leaves the pitchers listed.
TEST_F(PlayerListPanelTest, ThePanelAnswersItsFilterDialogsOk) {
    add_players(10);  // 5 pitchers and 5 shortstops
    // Takes the animation out of dialogs for the length of this test, so that opening and closing
    // are finished within the few frames run here. The member initializer saves the settings
    // before the constructor body changes them, and the destructor restores them even when an
    // ASSERT leaves the test early.
    struct STILL_DIALOGS {
        WM_DIALOG_ANIMATION saved = wm_dialog_default_animation;
        STILL_DIALOGS() {
            wm_dialog_default_animation.flags = 0;
            wm_dialog_default_animation.duration = 0;
            wm_dialog_default_animation.fade_duration = 0;
        }
        ~STILL_DIALOGS() { wm_dialog_default_animation = saved; }
    } still;
    PLAYER_LIST_PANEL* panel = make_panel(PLAYER_LIST_ALL);
    // Raises the event the table sends for "Customize..." directly, with the panel passed as the
    // integer the callback turns back into its object. Going through the menu is not needed to
    // test the answer.
    PLAYER_LIST_PANEL::table_callback(panel->table, TABLE_EVENT_CUSTOMIZE_FILTER, 0, 0,
                                      reinterpret_cast<intptr_t>(panel), nullptr, nullptr);
    auto* dialog = dynamic_cast<FILTER_DIALOG*>(panel->filter_dialog);
    ASSERT_NE(dialog, nullptr);
    frame(2);
    // Chooses the template at index 0, as the dialog's own control would. The filter name checked
    // after the second OK shows that this preset is "Pitcher".
    FILTER_DIALOG::handle_callback(nullptr, reinterpret_cast<intptr_t>(dialog),
                                   filter_dialog_value(0, FILTER_CONTROL_TEMPLATE));
    frame(2);
    TABLE* table = dialog->table;
    // Without its table the dialog cannot have its changes applied, which forces the failure path.
    // The pointer is kept in a local so that the same dialog can succeed afterwards.
    dialog->table = nullptr;
    // The button is looked up anew for each press, so the lambda holds no reference to a button
    // across the two clicks.
    const auto press_ok = [&] {
        WM_BUTTON& ok = *dialog->button_of_kind(BUTTON_POSITIVE);
        click(ok);
    };
    press_ok();
    // After a refused OK the dialog must still be on the screen, so that the user's edits are not
    // lost.
    EXPECT_TRUE(wm_is_top_level_object(dialog));
    ASSERT_FALSE(ui.errors.empty());
    EXPECT_EQ(ui.errors.back(), "PLAYER_LIST_PANEL::handle_callback - unable to action changes");
    dialog->table = table;
    // Both buttons are switched on by hand before the second press, so that the click reaches OK
    // whatever state the refused attempt left them in.
    dialog->set_button_enabled(true, BUTTON_POSITIVE);
    dialog->set_button_enabled(true, BUTTON_NEGATIVE);
    press_ok();
    EXPECT_FALSE(wm_is_top_level_object(dialog));
    // The name is already set when the dialog has closed, but the displayed players are read only
    // after the frames below, when the table has been rebuilt with the filter.
    EXPECT_STREQ(panel->table->current_filter.name, "Pitcher");
    frame(3);
    const PTRARRAY& shown = player_list_state().displayed_players;
    ASSERT_EQ(shown.get_count(), 5);
    for (int32_t i = 0; i < shown.get_count(); ++i) EXPECT_EQ(shown.get_as<PLAYER>(i)->position, 1);
}

TEST_F(PlayerListPanelTest, PositionChoicesSwapBattingAndPitchingViews) {
    add_players(6);
    PLAYER_LIST_PANEL* panel = make_panel(PLAYER_LIST_ALL);
    // The cases cover a swap from pitching to batting, a view with no counterpart that must stay,
    // a swap from batting to pitching that keeps the number ("Batting Stats 2" becomes "Pitching
    // Stats 2"), and choice 800, which leaves a pitching view alone.
    const struct {
        const char* view_before;
        int32_t first_choice;
        int32_t choice;
        const char* view_after;
    } cases[] = {
        {"Individual Pitch Potential", 801, 814, "Batting Potential"},
        {"Fielding Ratings", 800, 802, "Fielding Ratings"},
        {"Batting Stats 2", 800, 801, "Pitching Stats 2"},
        {"Pitching Stats 2", 801, 800, "Pitching Stats 2"},
    };
    for (const auto& c : cases) {
        // The position is chosen before the view because a position choice can itself swap the
        // view. In the other order the starting view of the case might already be gone.
        PLAYER_LIST_PANEL::handle_callback(nullptr, reinterpret_cast<intptr_t>(panel), c.first_choice);
        choose_view(*panel, c.view_before);
        PLAYER_LIST_PANEL::handle_callback(nullptr, reinterpret_cast<intptr_t>(panel), c.choice);
        EXPECT_STREQ(panel->table->current_view.name, c.view_after) << c.view_before << " " << c.choice;
    }
    const int32_t position = player_list_state().position_filter;
    // Code 850 lies outside the choices tested above and must leave the position as it was. The
    // value is read first instead of assumed, since the loop has changed it.
    PLAYER_LIST_PANEL::handle_callback(nullptr, reinterpret_cast<intptr_t>(panel), 850);
    EXPECT_EQ(player_list_state().position_filter, position);
}

TEST_F(PlayerListPanelTest, TheSplitMenuEndsAt30WithPitchingStatsAndDoubleSplitsNeedNoRatings) {
    add_players(6);
    PLAYER_LIST_PANEL* panel = make_panel(PLAYER_LIST_ALL);
    choose_view(*panel, "Pitching Stats 1");
    ASSERT_NE(panel->split_menu, nullptr);
    // With a pitching statistics view the menu is shorter: 30 entries against the 72 that a
    // batting view gets below.
    EXPECT_EQ(item_count(panel->split_menu), 30);
    ASSERT_NE(panel->double_split_menu, nullptr);
    choose_view(*panel, "Batting Stats 1");
    // The pointer is read from the panel again after the view change. Do not keep it across
    // choose_view, since the menus depend on the view and can become null, as the ratings view
    // shows.
    EXPECT_EQ(item_count(panel->split_menu), 72);
    // Default view shows ratings and no statistics: neither split menu, but the scouting menu.
    choose_view(*panel, "Batting Ratings");
    EXPECT_EQ(panel->split_menu, nullptr);
    EXPECT_EQ(panel->double_split_menu, nullptr);
    ASSERT_NE(panel->scouting_menu, nullptr);
    // The blank at the end belongs to the expected item text; trimming it breaks the comparison.
    EXPECT_EQ(last_item(*panel->scouting_menu), "Fenwold Baseball Scouting Association ");
}

TEST_F(PlayerListPanelTest, StatisticsAndContractCellsReadAsTheListWritesThem) {
    PLAYER& player = world.add_player("Abe", "Moss", world.parent, 6, true);
    // A positive rating gets a plus sign, a negative one its minus, and zero no sign at all.
    const struct {
        double zr;
        const char* text;
    } zones[] = {{0.0, "0.0"}, {1.5, "+1.5"}, {-2.0, "-2.0"}};
    for (const auto& z : zones) {
        player.fielding_stats().zr = z.zr;
        EXPECT_EQ(player_stat_text(player, 720), z.text);
    }
    player.pitching_stats().era_plus = 123.7;
    player.batting_stats().ops_plus = 98.2;
    // The fraction is cut off, not rounded: 123.7 reads "123". A rounding format would give "124".
    EXPECT_EQ(player_stat_text(player, 669), "123");
    EXPECT_EQ(player_stat_text(player, 537), "98");
    player.pitching_stats().ip = 45;
    player.pitching_stats().ipf = 2;
    // Innings are whole innings plus thirds, written after the point: 45 innings and 2 outs read
    // "45.2", which is not a decimal fraction.
    EXPECT_EQ(player_stat_text(player, 612), "45.2");
    player.batting_stats().avg = 0.3;
    // An average below one loses its leading zero and always shows three digits here, so 0.3 reads
    // ".300".
    EXPECT_EQ(player_stat_text(player, 526), ".300");

    // One year left: "(auto.)" before arbitration, "(arbitr.)" while eligible, nothing once past both.
    world.major->rules_fa_minimum_years = 6;
    world.major->rules_salary_arbitration_minimum_years = 3;
    player.contract.years = 3;
    // Year 2 of a 3-year contract leaves 3 - 2 = 1 year, the case in which the note about the
    // player's status is added.
    player.contract.current_year = 2;
    // With arbitration from 3 years and free agency from 6, one service year is still before
    // arbitration, 4 lies between the two limits, and 7 is past both, so the bare number remains.
    const struct {
        uint8_t service_years;
        const char* text;
    } years_left[] = {{1, "1 (auto.)"}, {4, "1 (arbitr.)"}, {7, "1"}};
    for (const auto& y : years_left) {
        player.mlb_service_years = y.service_years;
        EXPECT_EQ(player_contract_text(player, 802), y.text) << int(y.service_years);
    }
    // Year 4 of a 3-year contract is past its end, so the cell shows a dash instead of zero or a
    // negative count.
    player.contract.current_year = 4;
    EXPECT_EQ(player_contract_text(player, 802), "-");

    // "Demand": his draft demand, "-" without one, and "Slot" for a declared prospect who is hard to sign
    // (he signs for the slot of his pick whatever he asked, nothing included).
    PLAYER& prospect = world.add_player("Cal", "Reed", nullptr, 6, true);
    prospect.draft_league_id = world.major->league_id;
    prospect.personal_number_b = 50;  // no holdout
    world.major->next_draft_type = 0;
    // The expected text comes from the database's own money formatting, so the test does not fix a
    // currency or number format.
    const std::string money = world.db.get_money_string(250000).c_str();
    // Round 3 gives "Slot" to a declared prospect whether he asks 250000 or 0. In round 1 his own
    // demand counts, and 0 becomes a dash. An undeclared player in round 3 is treated by his
    // demand too, which shows that the round alone is not enough for "Slot".
    const struct {
        uint8_t declared, projected_round;
        int32_t demand;
        std::string text;
    } demands[] = {{1, 1, 250000, money}, {1, 1, 0, "-"}, {1, 3, 250000, "Slot"},
                   {1, 3, 0, "Slot"},     {0, 3, 0, "-"}, {0, 3, 250000, money}};
    for (const auto& d : demands) {
        prospect.draft_eligible = d.declared;
        prospect.projected_draft_round = d.projected_round;
        prospect.bonus_demand = d.demand;
        EXPECT_EQ(player_contract_text(prospect, 813), d.text)
            << int(d.declared) << " " << int(d.projected_round) << " " << d.demand;
    }
}

// Each pitch column shows the rating of its own pitch, its potential column that pitch's potential: the cells
// say what the column sorts by.
TEST_F(PlayerListPanelTest, EachPitchColumnShowsItsOwnPitch) {
    // With scouting off the shown ratings follow the true ones, so the values written below reach
    // the list without a scout's deviation.
    world.db.world->scouting_system_enabled = 0;
    PLAYER& pitcher = world.add_player("Pat", "Arm", world.parent, 1, true);
    players.add(&pitcher);
    PITCH_RATINGS& pitches = pitcher.ratings.true_ratings.pitching_ratings_pitches;
    PITCH_RATINGS& talents = pitcher.ratings.true_ratings.pitching_ratings_pitches_talent;
    struct PITCH {
        int16_t column;  // its potential column is 12 further
        // A pointer to member lets one table entry serve both the current ratings and the
        // potential ones, since both are PITCH_RATINGS.
        uint8_t PITCH_RATINGS::*rating;
    };
    const PITCH columns[] = {{218, &PITCH_RATINGS::fastball},     {219, &PITCH_RATINGS::slider},
                             {220, &PITCH_RATINGS::curveball},    {221, &PITCH_RATINGS::screwball},
                             {222, &PITCH_RATINGS::forkball},     {223, &PITCH_RATINGS::changeup},
                             {224, &PITCH_RATINGS::sinker},       {225, &PITCH_RATINGS::splitter},
                             {226, &PITCH_RATINGS::knuckleball},  {227, &PITCH_RATINGS::cutter},
                             {228, &PITCH_RATINGS::circlechange}, {229, &PITCH_RATINGS::knucklecurve}};
    // Ratings far apart, so that the pitches read as different numbers on the 1 to 20 scale.
    for (size_t i = 0; i < std::size(columns); ++i) {
        // Ratings rise from 20 to 20 + 18 * 11 = 218 over the twelve pitches while potentials fall
        // from 230 to 32. Both stay within a uint8_t, and the opposite direction makes a mixed-up
        // rating and potential stand out.
        pitches.*columns[i].rating = static_cast<uint8_t>(20 + 18 * i);
        talents.*columns[i].rating = static_cast<uint8_t>(230 - 18 * i);
    }
    // Both scales must be the 4 that is passed to get_rating_string below; with another scale the
    // expected texts would not match the cells. They are set before the panel is built.
    rating_scales[RATING_SCALE_ACTUAL] = rating_scales[RATING_SCALE_POTENTIAL] = 4;
    PLAYER_LIST_PANEL* panel = make_panel(PLAYER_LIST_ALL);
    // Finds the display position of the column first, because get_cell takes a position and not an
    // id. Row 0 of the table is the first player, here the only one. The two fallback texts tell a
    // missing column from a cell that is no label.
    const auto cell_text = [panel](int16_t column_id) {
        const TABLE_VIEW& view = panel->table->current_view;
        for (int32_t d = 0; d < view.get_displayed_count(); ++d) {
            if (view.get_displayed_column(d)->id != column_id) continue;
            auto* label = dynamic_cast<WM_SCRIPT*>(panel->table->get_cell(0, static_cast<int16_t>(d)));
            return label != nullptr ? std::string(label->get_text()) : std::string("(none)");
        }
        return std::string("(no column)");
    };
    // The ratings the list shows (the scouted view: with the scouting system off, the true ratings shown).
    const RATING_SET& shown = pitcher.ratings.shown_ratings;
    for (const char* view : {"Individual Pitch Ratings", "Individual Pitch Potential"}) {
        choose_view(*panel, view);
        const bool potential = std::string(view).find("Potential") != std::string::npos;
        std::set<std::string> texts;
        for (const PITCH& pitch : columns) {
            const uint8_t rating =
                (potential ? shown.pitching_ratings_pitches_talent : shown.pitching_ratings_pitches).*
                pitch.rating;
            texts.insert(UTILITY_FUNCTIONS::get_rating_string(rating, 4));
            // Potential columns lie 12 above the current ones: the curveball's 220 becomes 232.
            const int16_t column = static_cast<int16_t>(pitch.column + (potential ? 12 : 0));
            EXPECT_EQ(cell_text(column), UTILITY_FUNCTIONS::get_rating_string(rating, 4))
                << view << " " << column;
        }
        // If most pitches read the same, a cell showing the wrong pitch would still match. At
        // least 10 different texts among the 12 are required, leaving room for two that fall on
        // the same step of the scale.
        EXPECT_GE(texts.size(), 10u) << view;  // the pitches read apart
    }
}

TEST_F(PlayerListPanelTest, ANameClickOpensThePlayerAndTheHeaderBoxEmptiesTheSelection) {
    add_players(3);
    PLAYER& elsewhere = world.add_player("Other", "List", world.affiliate, 6, true);
    PLAYER_LIST_PANEL* panel = make_panel(PLAYER_LIST_ALL);
    auto* first = players.get_as<PLAYER>(0);
    // This player is selected but not in the panel's list. He is there to show that unticking the
    // box clears the whole selection and not merely the listed players.
    world.db.select_player(&elsewhere);
    ASSERT_NE(panel->tag_all_box, nullptr);
    // The callback is called directly with the box as its sender, so the tick has to be set
    // beforehand; the same command selects or clears depending on it.
    panel->tag_all_box->set_checked(true);
    PLAYER_LIST_PANEL::handle_callback(panel->tag_all_box, reinterpret_cast<intptr_t>(panel), PLAYER_LIST_TAG_ALL);
    EXPECT_TRUE(world.db.is_player_selected(first));
    panel->tag_all_box->set_checked(false);
    PLAYER_LIST_PANEL::handle_callback(panel->tag_all_box, reinterpret_cast<intptr_t>(panel), PLAYER_LIST_TAG_ALL);
    EXPECT_FALSE(world.db.is_player_selected(first));
    EXPECT_FALSE(world.db.is_player_selected(&elsewhere));

    // The player's id is added to the command's base code, and the panel has to subtract it again.
    // The checks below see the id come out unchanged as the value of the global command.
    PLAYER_LIST_PANEL::handle_callback(nullptr, reinterpret_cast<intptr_t>(panel), PLAYER_LIST_OPEN_PLAYER + first->id);
    EXPECT_EQ(last_global_command().code, GLOBAL_OPEN_PLAYER);
    EXPECT_EQ(last_global_command().value, first->id);
    frame(2);  // the placeholder page takes the page area
    ASSERT_NE(shown_stand_in_page(), nullptr);
    EXPECT_EQ(shown_stand_in_page()->page_id, 4);
}

// The Report menu's "Open report" writes the rows the table shows as a temporary page and opens the browser
// page on it; without records, or without the world's report folders, a box says why.
TEST_F(PlayerListPanelTest, TheReportWritesTheShownRowsAndOpensThemOnTheBrowserPage) {
    // No players have been added yet, so the panel has no record and the report is refused with 0
    // before anything is written.
    PLAYER_LIST_PANEL* panel = make_panel(PLAYER_LIST_ALL);
    EXPECT_EQ(PLAYER_LIST_PANEL::handle_callback(nullptr, reinterpret_cast<intptr_t>(panel), PLAYER_LIST_OPEN_REPORT), 0);
    ASSERT_FALSE(ui.boxes.empty());
    EXPECT_EQ(ui.boxes.back().text, "No data available!");
    EXPECT_EQ(ui.boxes.back().help_topic, "error_writing_panel_report");

    add_players(3);
    // The second panel is built after the players were added, so its table holds three records and
    // the failure that follows is about writing the page, not about missing data.
    panel = make_panel(PLAYER_LIST_ALL);
    ASSERT_NE(panel->table, nullptr);
    const REPORT_TABLE shown = report_table_of(*panel->table);
    ASSERT_EQ(shown.rows.size(), 3u);
    ASSERT_FALSE(shown.headers.empty());
    // Each heading needs a cell beneath it; a difference would shift the columns of the written
    // page.
    EXPECT_EQ(shown.headers.size(), shown.rows[0].size());
    bool names_read = false;
    for (const std::vector<REPORT_TABLE_CELL>& row : shown.rows)
        for (const REPORT_TABLE_CELL& cell : row)
            names_read = names_read || std::string(cell.text.c_str()).find("Last100") != std::string::npos;
    // "Last100" matches Last1000 to Last1002, so a name found in any cell proves that the texts of
    // the name buttons are read, not just those of plain labels.
    EXPECT_TRUE(names_read);
    // No report folders: the page cannot be written.
    EXPECT_EQ(PLAYER_LIST_PANEL::handle_callback(nullptr, reinterpret_cast<intptr_t>(panel), PLAYER_LIST_OPEN_REPORT), 0);
    EXPECT_EQ(ui.boxes.back().title, "Error");
    EXPECT_EQ(ui.boxes.back().text, "Error generating report.");
    EXPECT_EQ(ui.boxes.back().help_topic, "error_writing_panel_report");

    // With the world's folders and the shipped templates the page is written and opened.
    const std::string saved = std::string(aliases.temp.path()) + "/saved";
    std::filesystem::create_directories(saved);
    // The macro must point at the temporary folder before the league folders are created, since
    // these are made beneath the saved games folder.
    define_folder_macro("$SAVEDGAMES", test_support::folder_at(saved));
    world.db.set_league_folder_name("Lists");
    ASSERT_TRUE(world.db.create_league_folders());
    std::filesystem::copy(test_support::source_folder() + "/data/templates", std::string(aliases.temp.path()) + "/templates",
                          std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
    install_report_services();
    clear_templates();  // the first try cached the templates it found missing
    // The same call that returned 0 on both failures returns 10 once the page is written and
    // opened.
    EXPECT_EQ(PLAYER_LIST_PANEL::handle_callback(nullptr, reinterpret_cast<intptr_t>(panel), PLAYER_LIST_OPEN_REPORT), 10);
    frame(2);
    ASSERT_NE(shown_stand_in_page(), nullptr);
    EXPECT_EQ(shown_stand_in_page()->page_id, 26);  // the browser page
    const std::string temp = world.db.get_folder(LEAGUE_FOLDER_HTML_TEMP)->get_os_path();
    std::string html;
    // The test does not know the name of the temporary page, so it joins all files of the folder
    // and searches the joined text.
    for (const auto& entry : std::filesystem::directory_iterator(temp)) html += test_support::read_file(entry.path().string());
    EXPECT_NE(html.find("Player List"), std::string::npos);
    // Last1002 is the third and last player added, so finding it shows that the report does not
    // stop after the first rows.
    EXPECT_NE(html.find("Last1002"), std::string::npos);
    // The cache would otherwise carry templates read from this test's temporary folder into the
    // tests that follow.
    clear_templates();
}

// A list without paging keeps a window of rows around the scroll position; its report is the whole list, and
// the table keeps its window afterwards.
TEST_F(PlayerListPanelTest, TheReportOfAScrolledListHoldsEveryRecord) {
    // 300 players stay below the paging limit but exceed the rows the table keeps built, which is
    // the situation this test needs; the assertions below confirm both before going on.
    add_players(300);
    PLAYER_LIST_PANEL* panel = make_panel(PLAYER_LIST_ALL);
    ASSERT_NE(panel->table, nullptr);
    ASSERT_FALSE(panel->table->is_paged());
    ASSERT_EQ(panel->table->get_record_count(), 300);
    const size_t window = report_table_of(*panel->table).rows.size();
    ASSERT_LT(window, 300u);
    REPORT_TABLE whole;
    // The report has to be taken inside the callback: the table holds all its rows only while that
    // runs, and afterwards it is back to its window.
    panel->table->read_whole_list([&whole](const TABLE& table) { whole = report_table_of(table); });
    EXPECT_EQ(whole.rows.size(), 300u);
    std::set<std::string> names;
    for (const std::vector<REPORT_TABLE_CELL>& row : whole.rows)
        for (const REPORT_TABLE_CELL& cell : row)
            if (std::string(cell.text.c_str()).find("Last1") != std::string::npos)
                names.insert(cell.text.c_str());
    // 300 rows alone could hide one player written twice and another left out. The set keeps
    // distinct texts, so 300 of them mean that nobody is missing.
    EXPECT_EQ(names.size(), 300u);
    EXPECT_EQ(report_table_of(*panel->table).rows.size(), window);
}

// The drop handler is a plain function pointer that cannot capture anything, so the count has to
// live outside the test.
int32_t player_list_test_drops = 0;
int32_t player_list_test_drop(WM_BUTTON*, WM_SCREEN_OBJECT*, int32_t, int32_t, int32_t, intptr_t, intptr_t) {
    ++player_list_test_drops;
    return 0;
}

// A name dragged out of the list goes to the roster drop handler the pages install, carrying the player and
// the list type, as the compact roster list's names do.
TEST_F(PlayerListPanelTest, NamesDragToTheInstalledRosterDropHandler) {
    add_players(2);
    // The handler must be installed before the panel is built, because the name buttons take it
    // over as they are made.
    set_small_list_drop_handler(player_list_test_drop);
    PLAYER_LIST_PANEL* panel = make_panel(PLAYER_LIST_ALL);
    // Removed right after building, so that later panels do not get it. The button checked below
    // still has it, which shows that it keeps its own copy.
    set_small_list_drop_handler(nullptr);
    const TABLE_VIEW& view = panel->table->current_view;
    int32_t name_column = -1;
    // Ids 1 to 5 are accepted as name columns, and the loop stops at the first one displayed, so
    // the test does not depend on which name format the view uses.
    for (int32_t d = 0; d < view.get_displayed_count() && name_column < 0; ++d)
        if (view.get_displayed_column(d)->id >= 1 && view.get_displayed_column(d)->id <= 5) name_column = d;
    ASSERT_GE(name_column, 0);
    auto* name = dynamic_cast<WM_BUTTON*>(panel->table->get_cell(0, static_cast<int16_t>(name_column)));
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->drag_callback, player_list_test_drop);
    // The player is taken from the displayed order, not from players, since the list may have
    // sorted them differently.
    EXPECT_EQ(name->drag_value1, player_list_state().displayed_players.get_as<PLAYER>(0)->id);
    EXPECT_EQ(name->drag_value2, PLAYER_LIST_ALL);
    // The counter lasts as long as the program, so it is set to zero before the one call that is
    // counted.
    player_list_test_drops = 0;
    name->drag_callback(name, nullptr, 0, 0, 4, name->drag_value1, name->drag_value2);
    EXPECT_EQ(player_list_test_drops, 1);
}

TEST_F(PlayerListPanelTest, DraftPoolMarksHighSchoolPlayersAndRatingsMayShowNoCell) {
    add_players(2);
    players.get_as<PLAYER>(1)->college = 1;
    world.db.world->scouting_system_enabled = 0;
    world.db.world->overall_rating_display = 2;  // neither stars nor numbers
    PLAYER_LIST_PANEL* panel = make_panel(PLAYER_LIST_DRAFT);
    const TABLE_VIEW& view = panel->table->current_view;
    // The lambda is called on the spot so that the result can be const. It gives the display
    // position of the status column, or -1, which the assertions below reject before it is used as
    // an index.
    const int32_t status = [&view]() {
        for (int32_t d = 0; d < view.get_displayed_count(); ++d)
            if (view.get_displayed_column(d)->id == 25) return d;
        return -1;
    }();
    const int32_t overall = [&view]() {
        for (int32_t d = 0; d < view.get_displayed_count(); ++d)
            if (view.get_displayed_column(d)->id == 29) return d;
        return -1;
    }();
    ASSERT_GE(status, 0);
    ASSERT_GE(overall, 0);
    const auto text = [panel](int32_t row, int32_t d) {
        auto* label = dynamic_cast<WM_SCRIPT*>(panel->table->get_cell(row, static_cast<int16_t>(d)));
        return label != nullptr ? std::string(label->get_text()) : std::string("(none)");
    };
    const auto& shown = player_list_state().displayed_players;
    for (int32_t row = 0; row < shown.get_count(); ++row) {
        // The displayed order need not be the order of adding, so the expected mark is worked out
        // from the player who stands in this row.
        const bool college = shown.get_as<PLAYER>(row)->college != 0;
        if (!college) EXPECT_EQ(text(row, status), "*");
        else EXPECT_NE(text(row, status), "*");
        // With neither stars nor numbers the column is still displayed, but its cells do not
        // exist. Code that walks a row must expect null here.
        EXPECT_EQ(panel->table->get_cell(row, static_cast<int16_t>(overall)), nullptr);
    }
    EXPECT_NE(title_of(*panel->table).find("(* High-School Player)"), std::string::npos);
}

TEST_F(PlayerListPanelTest, TheDraftPoolSumsSchoolLinesAndStartersShowPitcherFielding) {
    PLAYER& prospect = world.add_player("Hal", "School", nullptr, 6, false);
    players.add(&prospect);
    // The pairs are level and home runs. Levels 9 and 10 are the school levels and give 3 + 4 = 7;
    // the 20 of level 1 would make 27 if it were counted.
    for (const auto& [level, hr] : {std::pair<uint8_t, uint8_t>{9, 3}, {10, 4}, {1, 20}}) {
        auto* line = new BASIC_BATTING_STATS;
        line->year = 2010;
        line->level_id = level;
        line->split_id = 1;
        line->hr = hr;
        line->ab = 10;
        prospect.lists_part().season_batting_lines.add(line);
    }
    PLAYER_LIST_PANEL* draft = make_panel(PLAYER_LIST_DRAFT);
    // Confirms that the panel does not start on the school view, so choosing it below is a real
    // change that makes the panel work out the statistics.
    ASSERT_STREQ(draft->table->current_view.name, "Default");
    choose_view(*draft, "HS / College Stats");
    EXPECT_EQ(player_stat_text(prospect, 511), "7");  // college and high school, not the majors' line
    wm_area(WM_AREA_MAIN)->remove_child(frame_, true);

    players.remove_all();
    PLAYER& starter = world.add_player("Sid", "Starter", world.parent, 1, true);
    players.add(&starter);
    // Five games at position 1 and seven at position 6. The starters' choice must show 5; the sum
    // would be 12 and the other position alone 7.
    for (const auto& [position, games] : {std::pair<int16_t, int16_t>{1, 5}, {6, 7}}) {
        auto* line = new BASIC_FIELDING_STATS;
        line->year = 2010;
        line->league_id = world.major->league_id;
        line->team_id = world.parent->team_id;
        line->level_id = 1;
        line->split_id = 1;
        line->position = position;
        line->g = games;
        starter.lists_part().season_fielding_lines.add(line);
    }
    PLAYER_LIST_PANEL* list = make_panel(PLAYER_LIST_ALL);
    choose_view(*list, "Fielding Stats");
    // Choice 811 is made after the fielding view is set, and the frames below let the panel sum
    // the lines again before the cell text is read.
    PLAYER_LIST_PANEL::handle_callback(nullptr, reinterpret_cast<intptr_t>(list), 811);
    frame(2);
    EXPECT_EQ(player_stat_text(starter, 701), "5");
}

TEST_F(PlayerListPanelTest, ScopeLevelSixReadsNoStatsScope) {
    add_players(4);
    PLAYER_LIST_PANEL* panel = make_panel(PLAYER_LIST_ALL);
    choose_view(*panel, "Batting Stats 1");
    // The last digit of the command is the scope level: 406 asks for level 6, which has no scope,
    // and 401 for level 1, the majors.
    PLAYER_LIST_PANEL::handle_callback(nullptr, reinterpret_cast<intptr_t>(panel), 406);
    frame(2);
    EXPECT_NE(title_of(*panel->table).find("Batting Stats 1 View - No Filter - Position: All Players - No Stats Scope - "),
              std::string::npos)
        << title_of(*panel->table);
    PLAYER_LIST_PANEL::handle_callback(nullptr, reinterpret_cast<intptr_t>(panel), 401);
    frame(2);
    EXPECT_NE(title_of(*panel->table).find("Stats Scope: Majors"), std::string::npos);
}

TEST_F(PlayerListPanelTest, AListTypeWithoutATableIsReportedAndLeftEmpty) {
    add_players(2);
    for (uint8_t type : {0, 2, 12}) {
        // Cleared in each round, so that front() is the error of this type and not one left from
        // the previous type.
        ui.errors.clear();
        PLAYER_LIST_PANEL* panel = make_panel(type);
        // The panel object exists without a table, and make_panel has already run frames on it, so
        // drawing and updating must cope with the null pointer.
        EXPECT_EQ(panel->table, nullptr);
        ASSERT_FALSE(ui.errors.empty());
        EXPECT_EQ(ui.errors.front(), "PLAYER_LIST_PANEL::PLAYER_LIST_PANEL - invalid type");
        wm_area(WM_AREA_MAIN)->remove_child(frame_, true);
    }
}

TEST_F(PlayerListPanelTest, TheStatusCellShowsTheForcedPositionOnlyOnTheTeamPagesStrategyTab) {
    add_players(2);
    PLAYER& forced = *players.get_as<PLAYER>(0);
    forced.force_start_position = 7;
    forced.suspended = 1;  // on the strategy tab the position takes the place of the status picture
    // The team page (3) is the main area's page.
    wm_register_page(WM_AREA_MAIN, [](WM_SYSTEM*) {}, [](void**) {}, nullptr, [] { return 0; }, false, 3, nullptr);
    // The registered page has empty create and destroy functions; only its id 3 matters, which the
    // panel can read as the page being shown.
    wm_switch_pages(wm_system(), WM_AREA_MAIN);
    // Builds the frame by hand instead of through make_panel because the selected tab must be set
    // before the panel is constructed and its cells are made.
    const auto status_cells = [this](int32_t tab) {
        frame_ = new PANEL_FRAME(skin_holder(), 0, 0, 1000, 700, "Players", nullptr, 0, 0, 0, nullptr, nullptr, 0);
        frame_->selected_id = tab;
        wm_area(WM_AREA_MAIN)->add_child(frame_, true);
        auto* panel = new PLAYER_LIST_PANEL(players, 990, 640, PLAYER_LIST_ALL, 0, frame_, 0, 0);
        frame_->add_child(panel, true);
        frame(3);
        const TABLE_VIEW& view = panel->table->current_view;
        int16_t status = -1;
        for (int32_t d = 0; d < view.get_displayed_count(); ++d)
            if (view.get_displayed_column(d)->id == 25) status = static_cast<int16_t>(d);
        std::vector<std::string> texts;
        const auto& shown = player_list_state().displayed_players;
        for (int32_t row = 0; row < shown.get_count(); ++row) {
            WM_SCREEN_OBJECT* cell = panel->table->get_cell(row, status);
            const auto* label = dynamic_cast<WM_SCRIPT*>(cell);
            // Three results are kept apart: a label gives its text, another object counts as a
            // picture, and null as no cell. An empty label is therefore not the same as "(none)".
            const std::string text = label != nullptr ? label->get_text() : cell != nullptr ? "(picture)" : "(none)";
            texts.push_back(shown.get_as<PLAYER>(row) == players.get_as<PLAYER>(0) ? "forced " + text : text);
        }
        wm_area(WM_AREA_MAIN)->remove_child(frame_, true);
        frame();
        // The prefix identifies the forced player and sorting removes the influence of the
        // displayed order, so the comparison holds whichever row he is in.
        std::sort(texts.begin(), texts.end());
        return texts;
    };
    // Position 7 reads "LF" on tab 23. On tab 22 the same player shows the picture for his
    // suspension instead, and the other player's label is empty on both.
    EXPECT_EQ(status_cells(23), (std::vector<std::string>{"", "forced LF"}));
    EXPECT_EQ(status_cells(22), (std::vector<std::string>{"", "forced (picture)"}));
}

TEST_F(PlayerListPanelTest, AFreeAgentListsDemandIsTheSalaryItsBuilderWorkedOut) {
    add_players(3);
    // The builder's figures (contract_scratch); a draft demand of a free agent list's player is not his ask.
    const int32_t asks[] = {2000000, 0, 500000};
    for (int32_t i = 0; i < 3; ++i) {
        PLAYER* player = players.get_as<PLAYER>(i);
        player->live_part().contract_scratch = asks[i];
        player->bonus_demand = 900000;
    }
    const auto demand_texts = [](PLAYER_LIST_PANEL& panel) {
        const TABLE_VIEW& view = panel.table->current_view;
        int32_t column = -1;
        for (int32_t d = 0; d < view.get_displayed_count(); ++d)
            if (view.get_displayed_column(d)->id == 813) column = d;
        std::vector<std::string> texts;
        if (column < 0) return texts;
        for (int32_t row = 0; row < player_list_state().displayed_players.get_count(); ++row) {
            auto* label = dynamic_cast<WM_SCRIPT*>(panel.table->get_cell(row, static_cast<int16_t>(column)));
            texts.emplace_back(label != nullptr ? label->get_text() : "(none)");
        }
        return texts;
    };
    const auto money = [](int32_t amount) { return std::string(gs_game_database->get_money_string(amount).c_str()); };
    PLAYER_LIST_PANEL* panel = make_panel(PLAYER_LIST_FREE_AGENTS);
    const int32_t shown = panel->table->current_view.find_column(813);
    ASSERT_GE(shown, 0);
    // Sorted by the heading, largest first, then smallest first.
    TABLE_VIEW& view = panel->table->current_view;
    // The display position is looked up separately, because sorting goes by the column's place in
    // the view and not by its id.
    int32_t display = -1;
    for (int32_t d = 0; d < view.get_displayed_count(); ++d)
        if (view.get_displayed_column(d)->id == 813) display = d;
    ASSERT_GE(display, 0);
    view.sort_by_column(display, false);
    // The direction is set directly on the sort column after sorting was requested, so the test
    // does not depend on the direction a heading would start with. The rebuild makes the table
    // read it.
    view.get_sort_column(0)->sort_ascending = 0;
    panel->table->request_rebuild();
    frame(3);
    // Largest first: 2000000, 500000, then the player with 0, who reads "-". The reversed list
    // below puts the dash first, so it sorts as a value and is not pinned to the end.
    EXPECT_EQ(demand_texts(*panel), (std::vector<std::string>{money(2000000), money(500000), "-"}));
    view.get_sort_column(0)->sort_ascending = 1;
    panel->table->request_rebuild();
    frame(3);
    EXPECT_EQ(demand_texts(*panel), (std::vector<std::string>{"-", money(500000), money(2000000)}));
    // Its heading's tooltip says what it shows; the draft pool's keeps the catalogue's words.
    const auto demand_tooltip = [](const PLAYER_LIST_PANEL& list) {
        const TABLE_VIEW& shown_view = list.table->current_view;
        for (int32_t d = 0; d < shown_view.get_displayed_count(); ++d) {
            if (shown_view.get_displayed_column(d)->id != 813) continue;
            // Row 0 of the grid holds the headings, whereas row 0 of table->get_cell is the first
            // player.
            const auto* heading = dynamic_cast<const WM_BUTTON*>(list.table->grid->get_cell(0, d));
            return heading != nullptr && heading->get_tooltip() != nullptr ? std::string(heading->get_tooltip()->get_text())
                                                                           : std::string("(none)");
        }
        return std::string("(no column)");
    };
    EXPECT_EQ(demand_tooltip(*panel), "Salary Demand");
    wm_area(WM_AREA_MAIN)->remove_child(frame_, true);
    frame();
    // The draft pool's list shows the draft demand.
    PLAYER_LIST_PANEL* draft = make_panel(PLAYER_LIST_DRAFT);
    const std::vector<std::string> texts = demand_texts(*draft);
    ASSERT_EQ(texts.size(), 3u);
    // The same players now show 900000, so the list type decides which of the two figures column
    // 813 uses.
    for (const std::string& text : texts) EXPECT_EQ(text, money(900000));
    EXPECT_EQ(demand_tooltip(*draft), "Salary Demand in Draft");
}

TEST_F(PlayerListPanelTest, APlayerTakenOutOfTheGameBeingPlayedShowsRedBeforeAnyOtherState) {
    add_players(3);
    PLAYER& taken_out = *players.get_as<PLAYER>(0);
    PLAYER& suspended = *players.get_as<PLAYER>(1);
    // This player has both marks and the next only the suspension. If the suspension were tested
    // first, both would get the same colour.
    taken_out.left_game = 1;
    taken_out.suspended = 1;
    suspended.suspended = 1;
    PLAYER_LIST_PANEL* panel = make_panel(PLAYER_LIST_ALL);
    const TABLE_VIEW& view = panel->table->current_view;
    int32_t name_column = -1;
    for (int32_t d = 0; d < view.get_displayed_count() && name_column < 0; ++d)
        if (view.get_displayed_column(d)->id >= 1 && view.get_displayed_column(d)->id <= 5) name_column = d;
    ASSERT_GE(name_column, 0);
    // A cell in the sort column uses the highlighted variant of its style. Whether the name column
    // is the sort column depends on the view, so the expected styles are chosen accordingly.
    const TABLE_VIEW_COLUMN* sort_column = view.get_sort_column(0);
    const bool highlighted = sort_column != nullptr && sort_column == view.get_displayed_column(name_column);
    const struct {
        const PLAYER* player;
        const char* style;
    } cases[] = {{&taken_out, highlighted ? "TABLE_CELL_HIGHLIGHTED_RED" : "TABLE_CELL_RED"},
                 {&suspended, highlighted ? "TABLE_CELL_HIGHLIGHTED_VERY_HIGH_VALUE" : "TABLE_CELL_VERY_HIGH_VALUE"},
                 {players.get_as<PLAYER>(2), highlighted ? "TABLE_CELL_HIGHLIGHTED" : "TABLE_CELL"}};
    const PTRARRAY& shown = player_list_state().displayed_players;
    for (const auto& c : cases) {
        int32_t row = -1;
        for (int32_t r = 0; r < shown.get_count(); ++r)
            if (shown.get(r) == c.player) row = r;
        ASSERT_GE(row, 0) << c.style;
        auto* button = dynamic_cast<WM_BUTTON*>(panel->table->get_cell(row, static_cast<int16_t>(name_column)));
        ASSERT_NE(button, nullptr) << c.style;
        // The button does not tell the name of its style, so the background colours are compared
        // instead.
        EXPECT_EQ(button->background_colour, get_style_set(c.style).bg_colour) << c.style;
    }
    // The game's end clears the mark.
    taken_out.end_game();
    EXPECT_EQ(taken_out.left_game, 0);
}

}  // namespace

namespace {

// The displayed players stand in the order the players' own comparators give for the table's sort column.
void expect_players_own_order(const TABLE& table) {
    // Copies the displayed players, sorts the copy with the players' own comparators by the
    // table's current column and direction, and compares the two pointer by pointer. The displayed
    // list itself stays untouched.
    const PLAYER_LIST_STATE& state = player_list_state();
    PTRARRAY expected(0, 0);
    for (int32_t i = 0; i < state.displayed_players.get_count(); ++i) expected.add(state.displayed_players.get(i));
    const TABLE_VIEW_COLUMN* column = table.current_view.get_sort_column(0);
    ASSERT_NE(column, nullptr);
    sort_players_by_column(expected, column->id, column->sort_ascending);
    // A failed ASSERT in this helper leaves the helper alone and not the test, so a caller that
    // must not go on has to ask HasFatalFailure itself.
    for (int32_t i = 0; i < expected.get_count(); ++i)
        ASSERT_EQ(expected.get(i), state.displayed_players.get(i)) << "column " << column->id << " row " << i;
    expected.remove_all();
}

// A page turn shows the next players of the order made for the first page, without filtering or sorting again;
// a new sort column, or anything asked of the panel's menus, makes the order again.
TEST_F(PlayerListPanelTest, APageTurnKeepsTheOrderAndANewSortMakesItAgain) {
    // One player more than the 1000 that still scroll, which is the smallest list with a page
    // selector.
    add_players(1001);
    PLAYER_LIST_PANEL* panel = make_panel(PLAYER_LIST_ALL);
    TABLE& table = *panel->table;
    ASSERT_TRUE(table.is_paged());
    ASSERT_NE(table.page_selector, nullptr);
    const int32_t made = panel->orders_made;
    ASSERT_GT(made, 0);
    PLAYER_LIST_STATE& state = player_list_state();
    // The displayed list holds the order of all pages, so the index equal to the page size is the
    // first player of page two. Comparing him before and after shows that the order was kept.
    const PLAYER* first_of_page_two = state.displayed_players.get_as<PLAYER>(table.get_records_per_page());
    table.page_selector->set_current_page(2);
    // Setting the page on the selector is followed by the table's callback with the selector as
    // sender, the same notice a user's page turn would give.
    TABLE::handle_callback(table.page_selector, reinterpret_cast<intptr_t>(&table), 0);
    frame(2);
    EXPECT_EQ(panel->orders_made, made) << "a page turn does not sort";
    EXPECT_EQ(state.displayed_players.get_as<PLAYER>(table.get_records_per_page()), first_of_page_two);

    // A click on the heading of the last-name column: sorted again, by the column.
    int32_t shown = -1;
    for (int32_t d = 0; d < table.current_view.get_displayed_count(); ++d)
        if (table.current_view.get_displayed_column(d)->id == 2 || table.current_view.get_displayed_column(d)->id == 4)
            shown = d;
    ASSERT_GE(shown, 0);
    // Heading cells are in grid row 0, and the callback receives the display position of the
    // clicked column as its value.
    TABLE::handle_callback(table.grid->get_cell(0, shown), reinterpret_cast<intptr_t>(&table), shown);
    frame(2);
    // Exactly one more: the click must cause a single sort, not one per page or per rebuilt frame.
    EXPECT_EQ(panel->orders_made, made + 1);
    expect_players_own_order(table);
    if (HasFatalFailure()) return;

    // Anything asked of the panel's menus: the next page is sorted again.
    PLAYER_LIST_PANEL::handle_callback(panel, reinterpret_cast<intptr_t>(panel), PLAYER_LIST_POSITION + 0);
    table.page_selector->set_current_page(1);
    TABLE::handle_callback(table.page_selector, reinterpret_cast<intptr_t>(&table), 0);
    frame(2);
    // Only an increase is required, since the menu request and the page turn may each lead to a
    // new order.
    EXPECT_GT(panel->orders_made, made + 1);
}

}  // namespace

namespace {

// The displayed column of the id in the view shown, or -1.
int32_t shown_column(const TABLE& table, int32_t id) {
    // Returns the place in the view, which is what get_cell and the heading callback expect, not
    // the column's id.
    for (int32_t d = 0; d < table.current_view.get_displayed_count(); ++d)
        if (table.current_view.get_displayed_column(d)->id == id) return d;
    return -1;
}

// Shows the first saved view that has the column; false when none has it.
bool show_view_with(TABLE& table, int32_t id) {
    for (int32_t i = 0; i < table.saved_views.count(); ++i) {
        // The search works by really selecting views, so it changes the table: on success the
        // matching view stays, and on failure the last saved view is left selected.
        table.select_saved_view(table.saved_views.at(i)->name);
        if (shown_column(table, id) >= 0) return true;
    }
    return false;
}


// The values a sort read are read again when the rows are asked for anew in the same order (the page's data
// changed), and a click that only turns the direction sorts the same values the other way.
TEST_F(PlayerListPanelTest, RowsAskedForAgainInTheSameOrderReadTheValuesAgain) {
    add_players(40);
    PLAYER_LIST_PANEL* panel = make_panel(PLAYER_LIST_ALL);
    // The ratings the panel shows (it gives every player the scouting's when it is built).
    for (int32_t i = 0; i < players.get_count(); ++i)
        players.get_as<PLAYER>(i)->ratings.shown_ratings.batting_ratings_overall.contact = static_cast<uint8_t>(10 + i % 7);
    TABLE& table = *panel->table;
    ASSERT_TRUE(show_view_with(table, 101));
    frame(2);
    const int32_t contact = shown_column(table, 101);
    // The first click sorts by the column and the second turns the direction; the order is checked
    // after both.
    for (int32_t click = 0; click < 2; ++click) {
        TABLE::handle_callback(table.grid->get_cell(0, contact), reinterpret_cast<intptr_t>(&table), contact);
        frame(2);
        expect_players_own_order(table);
    }
    // The ratings change on the page's side, which asks for the rows again.
    PLAYER* moved = players.get_as<PLAYER>(17);
    const PLAYER* first_before = player_list_state().displayed_players.get_as<PLAYER>(0);
    ASSERT_EQ(table.current_view.get_sort_column(0)->id, 101);
    const bool lowest_first = table.current_view.get_sort_column(0)->sort_ascending != 0;
    // 1 lies below the lowest value 10 and 250 above the highest value 16, so he must come first
    // in whichever direction the clicks left. If the sort reused the values it had read before, he
    // would stay in the middle.
    moved->ratings.shown_ratings.batting_ratings_overall.contact = lowest_first ? 1 : 250;
    ASSERT_NE(first_before, moved);
    // Changing a rating alone does not tell the table anything; the request for new rows is what
    // makes the panel read the values again.
    table.request_rebuild();
    frame(2);
    expect_players_own_order(table);
    EXPECT_EQ(player_list_state().displayed_players.get_as<PLAYER>(0), moved);
}

// The grades are the scouting's when a grade column is sorted by or shown, whatever a player held before.
TEST_F(PlayerListPanelTest, TheGradeColumnsShowAndSortTheGradesOfTheScoutingNow) {
    // More players than the rows the table builds: the sort alone makes the grades of some.
    add_players(200);
    for (int32_t i = 0; i < players.get_count(); ++i) {
        PLAYER& p = *players.get_as<PLAYER>(i);
        // Contact runs from 20 to 219 for 200 players, within a uint8_t, which spreads the ratings
        // from which the grades are worked out.
        p.ratings.shown_ratings.batting_ratings_overall.contact = static_cast<uint8_t>(20 + i);
        p.ratings.true_ratings = p.ratings.shown_ratings;
        // 99 is a mark for an old grade. A player who still has it at the end was missed when the
        // grades were made.
        p.list_overall_grade = 99;
        p.list_potential_grade = 99;
    }
    PLAYER_LIST_PANEL* panel = make_panel(PLAYER_LIST_ALL);
    TABLE& table = *panel->table;
    ASSERT_TRUE(show_view_with(table, 29));
    frame(2);
    const int32_t grade = shown_column(table, 29);
    TABLE::handle_callback(table.grid->get_cell(0, grade), reinterpret_cast<intptr_t>(&table), grade);
    frame(2);
    expect_players_own_order(table);
    // All 200 players are checked, including those whose rows the table never built, because
    // sorting needs the grade of each one.
    for (int32_t i = 0; i < players.get_count(); ++i) {
        PLAYER& p = *players.get_as<PLAYER>(i);
        int32_t current = 0;
        int32_t potential = 0;
        // Works the grade out afresh as the reference. Comparing with it catches a wrong grade,
        // and the check against 99 catches a reference that happens to equal the old mark.
        p.get_scouting_grades(p.league_id, current, &potential);
        EXPECT_EQ(p.list_overall_grade, current) << i;
        EXPECT_NE(p.list_overall_grade, 99) << i;
    }
}

}  // namespace
