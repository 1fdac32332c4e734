// Tests of the league editor of the new game page: the structure's read-only and editable forms, the tabs
// and menus by kind of league, the names grid with its nation and affiliation lists, the settings tabs
// built from the binding table, and the stores with their side effects, ranges and warnings.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "creation/fictional_league.h"
#include "model/league/division.h"
#include "model/league/sub_league.h"
#include "model/team/team.h"
#include "model/world/nation.h"
#include "new_game_page_fixture.h"
#include "pages/new_game/league_editor.h"
#include "wm_date_selector.h"

namespace {

using new_game_test::NEW_GAME_PAGE_TEST;

// Drives the editor through the fixture's page object: a test makes or changes a league record,
// selects the league and a tab so that the grids are built again, then looks up controls by code
// and compares both the controls and the record. Records are often written directly, so a change
// shows up in the grid only after the next selection or refresh. Building a tab can itself correct
// the record, so several tests read the record after selecting. Grid and control pointers belong
// to one build and are fetched again from the page once frames have run.
class LeagueEditorTest : public NEW_GAME_PAGE_TEST {
protected:
    // Selects the league through its button's code and shows the editor tab.
    void select(int32_t id, int32_t tab) {
        // The selection is written straight into the page, so the id has to be set before the
        // structure is loaded from that league. The refresh is only requested here; the frames
        // that follow carry it out, and grids should not be looked up before them.
        page()->league_id = id;
        page()->load_structure_from_league();
        page()->request_refresh();
        frame(2);
        // The page keeps its open tab from one selection to the next. If the wanted tab is already
        // open the refresh above has rebuilt it, and a click is needed only to change tabs.
        if (page()->league_tab_item_id != tab) open_league_tab(tab);
    }
    // Adds a Triple A league under the top-level league through its menu.
    void load_minor_league(int32_t top) {
        // The add menu exists only while a top-level league is selected, so the parent is selected
        // first. The ASSERT lines leave this helper alone and not the calling test, which
        // therefore has to check for itself that a league was made, as the strategy test does with
        // affiliated_of.
        select(top, LEAGUE_TAB_STRUCTURE);
        auto* minors = dynamic_cast<WM_MENU*>(page()->add_minor_league_menu);
        ASSERT_NE(minors, nullptr);
        WM_BUTTON* triple_a = menu_item(*minors, "Triple A");
        ASSERT_NE(triple_a, nullptr);
        triple_a->callback(triple_a, triple_a->user_data, triple_a->value);
        frame(2);
    }
    // Returns the id of the first league in the world's list whose parent is the given one, or 0
    // when there is none. With several affiliates the order of the list decides which one comes
    // back.
    int32_t affiliated_of(int32_t top) {
        for (int32_t i = 0; i < setup().world->leagues.get_count(); ++i) {
            const LEAGUE* l = setup().world->leagues.get_as<LEAGUE>(i);
            if (l->parent_league_id == top) return l->league_id;
        }
        return 0;
    }
    // Captions come in the order of the panel's buttons and are copied into strings, so the result
    // stays usable after the panel is built again.
    std::vector<std::string> tab_captions() {
        std::vector<std::string> out;
        for (WM_BUTTON* button : page()->league_panel->tab_buttons) out.emplace_back(button->get_text());
        return out;
    }
};

TEST_F(LeagueEditorTest, TheStructureTabIsReadOnlyForStandardAndHistoricalLeagues) {
    // The new league is left selected with its structure tab showing, which is why the grid can be
    // read here without a call to select.
    const int32_t id = add_fictional_league();
    EXPECT_EQ(row_texts(page()->structure_grid).front(),
              "League Structure Setup (editing will reset team names and affiliations)");
    // Whether code 28, the number of divisions, is found as a list box is the test for the
    // editable form; the read-only form has no such list.
    EXPECT_NE(control<WM_LIST_BOX>(page()->structure_grid, 28), nullptr);
    // Division counts offer 1 to 50.
    EXPECT_EQ(item_values(*control<WM_LIST_BOX>(page()->structure_grid, 28)).front(), 1);

    // The flag is set behind the page's back, so the league is selected again to have the grid and
    // the tabs built from the new value.
    league(id)->historical_league = 1;
    select(id, LEAGUE_TAB_STRUCTURE);
    EXPECT_EQ(row_texts(page()->structure_grid).front(),
              "League Structure Setup (cannot be edited because this is a standard or historical league)");
    EXPECT_EQ(control<WM_LIST_BOX>(page()->structure_grid, 28), nullptr);
    // Cells of a row are joined by a bar, so this checks the value as well as the caption: the
    // read-only form shows the 4 as plain text.
    EXPECT_TRUE(has_row(page()->structure_grid, "Number of Teams in Division 2|4"));
    EXPECT_EQ(tab_captions(), (std::vector<std::string>{"Structure", "Names & Affiliations", "Rules", "Options",
                                                        "Historical Settings", "Strategy & Equivalencies"}));

    // A standard league (id below 100) is read-only though it is not historical.
    league(id)->historical_league = 0;
    // Ticking a standard league's box also selects that league. The box at index 2 stands for the
    // league with id 4, so the index must not be taken for an id.
    set_box(*page()->standard_league_boxes[2], true);
    frame(2);
    ASSERT_EQ(page()->league_id, 4);
    EXPECT_EQ(row_texts(page()->structure_grid).front(),
              "League Structure Setup (cannot be edited because this is a standard or historical league)");
    // Five tabs instead of six: "Historical Settings" is offered to a league with the historical
    // flag, and being a standard league is not enough.
    EXPECT_EQ(tab_captions().size(), 5u);
}

TEST_F(LeagueEditorTest, OnlyATopLevelLeagueOffersMinorLeagues) {
    const int32_t id = add_fictional_league();
    EXPECT_NE(page()->add_minor_league_menu, nullptr);
    EXPECT_NE(page()->action_menu, nullptr);
    auto* minors = dynamic_cast<WM_MENU*>(page()->add_minor_league_menu);
    WM_BUTTON* triple_a = menu_item(*minors, "Triple A");
    ASSERT_NE(triple_a, nullptr);
    EXPECT_STREQ(triple_a->get_text(), "Triple A");
    // The callback is called directly with the button's own stored data and value, so the entry
    // acts without the menu being opened on screen.
    triple_a->callback(triple_a, triple_a->user_data, triple_a->value);
    // Adding one minor league leaves the feeder entries in the menu. They are looked up before any
    // frame runs, while the menu pointer taken above still belongs to the page's current panel.
    EXPECT_NE(menu_item(*minors, "College Feeder League"), nullptr);
    EXPECT_NE(menu_item(*minors, "High School Feeder League"), nullptr);
    frame(2);

    int32_t affiliated = 0;
    for (int32_t i = 0; i < setup().world->leagues.get_count(); ++i) {
        const LEAGUE* l = setup().world->leagues.get_as<LEAGUE>(i);
        if (l->parent_league_id == id) affiliated = l->league_id;
    }
    // The scan leaves 0 when no league names this one as its parent. Stopping here keeps the rest
    // of the test from selecting league 0, which means no selection.
    ASSERT_GT(affiliated, 0);
    select(affiliated, LEAGUE_TAB_STRUCTURE);
    EXPECT_EQ(page()->add_minor_league_menu, nullptr);
    EXPECT_NE(page()->action_menu, nullptr);
    // A feeder league neither.
    league(affiliated)->feeding_league_id = static_cast<int16_t>(id);
    select(affiliated, LEAGUE_TAB_STRUCTURE);
    EXPECT_EQ(page()->add_minor_league_menu, nullptr);

    // "Delete this League" clears the editor.
    EXPECT_EQ(page()->handle(nullptr, NEW_GAME_DELETE_LEAGUE, 0), 5);
    frame(2);
    EXPECT_EQ(page()->league_id, 0);
    EXPECT_EQ(std::string(page()->league_panel->title_label->get_text()), "No League Selected");
}

TEST_F(LeagueEditorTest, TheNamesGridNamesEveryPartAndListsNationsAndParents) {
    const int32_t id = add_fictional_league();
    open_league_tab(LEAGUE_TAB_NAMES);
    WM_GRID* names = page()->names_grid;
    ASSERT_NE(names, nullptr);
    // The count holds for the structure add_fictional_league makes by default. Another number of
    // sub-leagues, divisions or teams, or a new row in the grid, changes it.
    EXPECT_EQ(names->get_row_count(), 31);
    EXPECT_NE(control<WM_TEXT_EDIT>(names, 250), nullptr);
    EXPECT_NE(control<WM_TEXT_EDIT>(names, 251), nullptr);
    // Code 301 is the name of the first division in the second sub-league, as the name typed
    // further down proves. Code 300 is checked to belong to no text field.
    EXPECT_NE(control<WM_TEXT_EDIT>(names, 301), nullptr);
    EXPECT_EQ(control<WM_TEXT_EDIT>(names, 300), nullptr);
    // This check alone would also pass if the heading row were missing altogether. The next one
    // rules that out by finding the same heading without its last column.
    EXPECT_FALSE(has_row(names, "Team Name|Team Nickname|Abbr.|Nation|Affiliation"));
    EXPECT_TRUE(has_row(names, "Team Name|Team Nickname|Abbr.|Nation"));

    // Team nation lists show abbreviations; the structure tab's league nation list full names.
    LEAGUE& top = *league(id);
    const int32_t first_team = top.get_sub_league(0)->get_division(0)->get_team_id(0);
    std::vector<WM_LIST_BOX*> nation_lists;
    // The nation list is found by its change value, which holds the bare team id. The nickname and
    // affiliation controls are reached by code instead, as 20000 or 40000 plus the team id.
    for (const WM_GRID_ROW* row : names->rows)
        for (WM_SCREEN_OBJECT* cell : row->cells)
            if (auto* list = dynamic_cast<WM_LIST_BOX*>(cell); list != nullptr && list->change_value == first_team)
                nation_lists.push_back(list);
    // Exactly one match is wanted: none would make the indexing below invalid, and a second would
    // mean that another list carries the same bare team id.
    ASSERT_EQ(nation_lists.size(), 1u);
    const TEAM& team = *setup().get_team(first_team);
    EXPECT_EQ(nation_lists[0]->selected_value, team.nation_id);
    EXPECT_STREQ(nation_lists[0]->get_text(), setup().get_nation_abbreviation(team.nation_id).c_str());

    // Another nation for the team: its nation and a city of it.
    const NATION* other = nullptr;
    // Takes the first nation that differs from the team's own and has at least one city. A nation
    // without cities would leave the city check below with nothing to find.
    for (int32_t i = 0; i < setup().world->nations.get_count() && other == nullptr; ++i) {
        const NATION* n = setup().world->nations.get_as<NATION>(i);
        if (n->nation_id != team.nation_id && n->cities.get_count() > 0) other = n;
    }
    ASSERT_NE(other, nullptr);
    choose(*nation_lists[0], other->nation_id);
    EXPECT_EQ(setup().get_team(first_team)->nation_id, other->nation_id);
    // The expected city comes from the same kind of look-up by team name within the new nation, so
    // the check does not depend on which cities the data holds.
    EXPECT_EQ(setup().get_team(first_team)->city_id, setup().get_city_id(team.name.c_str(), other->nation_id));

    // A typed nickname and division name go straight into the records.
    type_into(*control<WM_TEXT_EDIT>(names, 20000 + first_team), "Owls");
    EXPECT_STREQ(setup().get_team(first_team)->nickname.c_str(), "Owls");
    type_into(*control<WM_TEXT_EDIT>(page()->names_grid, 301), "West");
    EXPECT_STREQ(league(id)->get_sub_league(1)->get_division(0)->name.c_str(), "West");

    // An affiliated Triple A league: "None" then the parent's teams A to Z.
    const int32_t triple_a = create_fictional_league(setup(), LEAGUE_STRUCTURE::uniform(2, 2, 4), id, 2, 0, nullptr);
    ASSERT_GT(triple_a, 0);
    PTRARRAY parents;
    league(id)->get_teams_in_setup_database(parents);
    std::vector<std::pair<std::string, int32_t>> expected;
    for (int32_t i = 0; i < parents.get_count(); ++i) {
        const TEAM* parent = parents.get_as<TEAM>(i);
        expected.emplace_back(parent->name.c_str(), parent->team_id);
    }
    // Pairs compare by name first and by team id second, so two teams of the same name are
    // expected in the order of their ids.
    std::stable_sort(expected.begin(), expected.end());
    select(triple_a, LEAGUE_TAB_NAMES);
    EXPECT_TRUE(has_row(page()->names_grid, "Team Name|Team Nickname|Abbr.|Nation|Affiliation"));
    const int32_t minor_team = league(triple_a)->get_sub_league(0)->get_division(0)->get_team_id(0);
    WM_LIST_BOX* affiliation = control<WM_LIST_BOX>(page()->names_grid, 40000 + minor_team);
    ASSERT_NE(affiliation, nullptr);
    const std::vector<intptr_t> values = item_values(*affiliation);
    // The list holds one entry more than there are parent teams. The sizes are asserted because
    // the loop below reads values[i + 1], with the shift by one skipping "None".
    ASSERT_EQ(values.size(), expected.size() + 1);
    EXPECT_EQ(items(*affiliation).front(), "None");
    for (size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(values[i + 1], expected[i].second) << i;

    // Choosing another parent moves the team between the parents' affiliate slots.
    TEAM& minor = *setup().get_team(minor_team);
    const int32_t old_parent = minor.parent_team_id;
    // Takes the last parent in the list, or the first one if the team already belongs to the last.
    // The choice is thus a real change as long as the parent league has two teams or more.
    const int32_t new_parent = expected.back().second == old_parent ? expected.front().second : expected.back().second;
    choose(*affiliation, new_parent);
    EXPECT_EQ(minor.parent_team_id, new_parent);
    // Tells whether the parent's affiliate slots contain the minor team's id. The parent is
    // fetched by id at each call, so the lambda reads the slots as they stand after the change.
    const auto holds = [&](int32_t parent_id) {
        const TEAM* parent = setup().get_team(parent_id);
        return std::find(std::begin(parent->affiliates), std::end(parent->affiliates), minor_team) != std::end(parent->affiliates);
    };
    EXPECT_TRUE(holds(new_parent));
    // A parent id of 0 means the team had no parent before, and then there are no old slots to
    // check.
    if (old_parent > 0) {
        EXPECT_FALSE(holds(old_parent));
    }

    // A feeder league has no "Affiliation" column.
    league(triple_a)->feeding_league_id = static_cast<int16_t>(id);
    select(triple_a, LEAGUE_TAB_NAMES);
    EXPECT_FALSE(has_row(page()->names_grid, "Team Name|Team Nickname|Abbr.|Nation|Affiliation"));
    EXPECT_EQ(control<WM_LIST_BOX>(page()->names_grid, 40000 + minor_team), nullptr);
}

// The names grid's layout by kind of league: the caption and field weights of the sub-league and division
// rows, and the team heading's style (plain entry labels over four columns, title labels over five).
TEST_F(LeagueEditorTest, TheNamesGridWeighsItsRowsByKindOfLeague) {
    // Both leagues are made once. The cases then turn the same minor league from affiliated to
    // feeder, so a difference in layout comes from that flag and not from another structure.
    const int32_t id = add_fictional_league();
    const int32_t minor = create_fictional_league(setup(), LEAGUE_STRUCTURE::uniform(2, 2, 4), id, 2, 0, nullptr);
    ASSERT_GT(minor, 0);
    // Finds the first row whose leading cell is a label with exactly this text, or null. Rows
    // without cells or with another kind of control in front are passed over. The row belongs to
    // the current grid, so it has to be looked up again after each selection.
    const auto row_of = [&](const std::string& first) -> const WM_GRID_ROW* {
        for (const WM_GRID_ROW* row : page()->names_grid->rows)
            if (!row->cells.empty())
                if (const auto* label = dynamic_cast<const WM_SCRIPT*>(row->cells.front());
                    label != nullptr && first == label->get_text())
                    return row;
        return nullptr;
    };
    // The expected weights are vectors of the row's own element type, so they can be compared with
    // the row directly. The kind serves to name the case in a failure.
    struct CASE {
        const char* kind;
        int16_t feeder;  // 1: the minor league is fed to the top-level league
        bool top;
        std::vector<int16_t> sub_league, division;
        const char* heading_style;
    };
    // The feeder is the mixed case: its sub-league row is weighted 4 to 11 like an affiliated
    // league's, while its division row at 4 to 6 and its plain heading match the top-level
    // league's.
    const CASE cases[] = {
        {"top-level", 0, true, {4, 6}, {4, 6}, "GRID_ENTRY_LEFT"},
        {"affiliated", 0, false, {4, 11}, {4, 11}, "GRID_TITLE_LEFT"},
        {"feeder", 1, false, {4, 11}, {4, 6}, "GRID_ENTRY_LEFT"},
    };
    for (const CASE& c : cases) {
        const int32_t shown = c.top ? id : minor;
        // Written in each case, 0 included, so that no case inherits the flag from the one before
        // it.
        league(minor)->feeding_league_id = static_cast<int16_t>(c.feeder != 0 ? id : 0);
        select(shown, LEAGUE_TAB_NAMES);
        ASSERT_NE(page()->names_grid, nullptr) << c.kind;
        const WM_GRID_ROW* sub_league = row_of("Sub League 2 Abbreviation");
        const WM_GRID_ROW* division = row_of("Division 1 Name");
        const WM_GRID_ROW* heading = row_of("Team Name");
        ASSERT_TRUE(sub_league != nullptr && division != nullptr && heading != nullptr) << c.kind;
        EXPECT_EQ(sub_league->weights, c.sub_league) << c.kind;
        EXPECT_EQ(division->weights, c.division) << c.kind;
        // A throwaway label of the expected style supplies the colours. The check then follows the
        // style set if its colours change, and fails only when the heading uses another style.
        const WM_SCRIPT expected(get_style_set(c.heading_style), 0, 0, 10, 10, "");
        for (const WM_SCREEN_OBJECT* cell : heading->cells) {
            const auto* label = dynamic_cast<const WM_SCRIPT*>(cell);
            ASSERT_NE(label, nullptr) << c.kind;
            EXPECT_EQ(label->text_colour, expected.text_colour) << c.kind << " " << label->get_text();
            EXPECT_EQ(label->background_colour, expected.background_colour) << c.kind << " " << label->get_text();
        }
    }
}

// One case per kind of control on each settings tab: the control shows the league's value and writes back
// what the user gives it.
TEST_F(LeagueEditorTest, EachKindOfControlShowsAndWritesItsSetting) {
    const int32_t id = add_fictional_league();
    LEAGUE& top = *league(id);
    // The stored values are fixed before any tab is built, so the texts in the table below are
    // known: 1500000 must show as $1,500,000, 0.3 as .300 and 0.95 as .950.
    top.rules_financials = 1;
    top.rules_minimum_salary = 1500000;
    top.hof_avg = 0.3;
    top.ml_equivalencies_avg = 0.95;
    // The read function turns the setting into a double whatever type its field has, so flags,
    // counts and averages can share one comparison. The lambdas capture nothing, which is what
    // lets them stand as plain function pointers.
    struct CASE {
        int32_t tab;
        int32_t code;
        const char* shown;  // text fields: the text shown
        const char* typed;  // text fields: what is typed; lists and boxes: nothing
        int32_t chosen;     // lists: the value chosen; boxes: 1 ticks
        double stored;
        double (*read)(const LEAGUE&);
    };
    // Example: code 2307 must show .300 from the 0.3 set above, is given .285 and must leave 0.285
    // in the record. For a list or box the chosen value and the stored one are equal.
    const CASE cases[] = {
        {LEAGUE_TAB_RULES, 1054, nullptr, nullptr, 21, 21, [](const LEAGUE& l) { return double(l.rules_disabled_list_days); }},
        {LEAGUE_TAB_RULES, 1017, nullptr, nullptr, 1, 1, [](const LEAGUE& l) { return double(l.rules_trades_other_leagues); }},
        {LEAGUE_TAB_RULES, 1025, nullptr, "12345", 0, 12345, [](const LEAGUE& l) { return double(l.rules_average_attendance); }},
        {LEAGUE_TAB_RULES, 1039, "$1,500,000", "$2,000,000", 0, 2000000,
         [](const LEAGUE& l) { return double(l.rules_minimum_salary); }},
        {LEAGUE_TAB_OPTIONS, 2000, nullptr, nullptr, 3, 3, [](const LEAGUE& l) { return double(l.stats_detail); }},
        {LEAGUE_TAB_OPTIONS, 2304, nullptr, "2500", 0, 2500, [](const LEAGUE& l) { return double(l.hof_hits); }},
        {LEAGUE_TAB_OPTIONS, 2307, ".300", ".285", 0, 0.285, [](const LEAGUE& l) { return l.hof_avg; }},
        {LEAGUE_TAB_STRATEGY, 3007, nullptr, nullptr, 2, 2, [](const LEAGUE& l) { return double(l.ai_stealing_bases); }},
        {LEAGUE_TAB_STRATEGY, 3010, ".950", ".9", 0, 0.9, [](const LEAGUE& l) { return l.ml_equivalencies_avg; }},
        {LEAGUE_TAB_OPTIONS, 1047, nullptr, nullptr, 1, 1, [](const LEAGUE& l) { return double(l.allow_ghost_players); }},
        {LEAGUE_TAB_STRATEGY, 3027, nullptr, "1.1", 0, 1.1, [](const LEAGUE& l) { return l.league_totals_mod_hr; }},
        {LEAGUE_TAB_STRATEGY, 3076, nullptr, ".8", 0, 0.8, [](const LEAGUE& l) { return l.engine_mod_outfield_assists; }},
        {LEAGUE_TAB_STRATEGY, 3045, nullptr, nullptr, 1, 1, [](const LEAGUE& l) { return double(l.auto_control_engine); }},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.code);
        select(id, c.tab);
        WM_GRID* grid = page()->league_grid;
        ASSERT_NE(grid, nullptr);
        // The look-up gives null when the code belongs to another kind of control, so this chain
        // finds out by itself which kind each case has.
        if (auto* list = control<WM_LIST_BOX>(grid, c.code)) {
            grid->scroll_to_row(0);
            choose(*list, c.chosen);
        } else if (auto* box = control<WM_CHECK_BOX>(grid, c.code)) {
            // A box shows the flag and a click turns it over.
            EXPECT_EQ(box->is_checked(), c.read(top) != 0);
            // A click only turns the flag over. A box already in the wanted state is clicked once
            // to leave it, fetched again because that click may rebuild the grid, and then clicked
            // back. With 1 wanted and the box ticked, the record goes from 1 to 0 and to 1 again,
            // so the last write is really tested.
            if (box->is_checked() == (c.stored != 0)) {
                box->tick_button->callback(box->tick_button, box->tick_button->user_data, box->tick_button->value);
                frame(2);
                box = control<WM_CHECK_BOX>(page()->league_grid, c.code);
                ASSERT_NE(box, nullptr);
            }
            box->tick_button->callback(box->tick_button, box->tick_button->user_data, box->tick_button->value);
        } else if (auto* field = control<WM_TEXT_EDIT>(grid, c.code)) {
            if (c.shown != nullptr) {
                EXPECT_STREQ(field->get_text(), c.shown);
            }
            // Text and callback are given directly, without simulated key presses, so the field
            // need not be scrolled into view here.
            field->set_text(c.typed);
            field->callback(field, field->user_data, field->value);
        } else {
            // A missing control is reported without ending the test, and the loop goes on with the
            // next case.
            ADD_FAILURE() << "no control";
            continue;
        }
        frame(2);
        EXPECT_DOUBLE_EQ(c.read(*league(id)), c.stored);
    }
}

// A typed number outside its setting's range, or an emptied name, is refused with a message naming the field
// (and the range) and the setting keeps its value. A number above the range is refused as it is typed, one
// below it and an empty name once Return confirms it.
TEST_F(LeagueEditorTest, TypedNumbersOutOfTheirRangeAndEmptyNamesAreRefusedAndChangeNothing) {
    const int32_t id = add_fictional_league();
    LEAGUE& top = *league(id);
    // A copy of the text, since the record's own name is what the last part of the test tries to
    // empty.
    const std::string name = top.name.c_str();
    // The Return flag separates the two moments of refusal. A number that is too low may be the
    // start of a good one: 1 is below the minimum of 2 but leads to 162, so it can be judged only
    // on confirmation. One that is too high cannot be mended by more digits.
    struct CASE {
        int32_t tab;
        int32_t code;
        const char* typed;
        bool press_return;
        const char* message;
        double (*read)(const LEAGUE&);
    };
    // Code 2003 is tried at both ends of its range, 0 with Return and 900 without. A text that is
    // no number, such as "many", gets the same message as a number out of range.
    const CASE cases[] = {
        {LEAGUE_TAB_OPTIONS, 2003, "0", true, "Number of Games per Team must be a number from 2 to 500.",
         [](const LEAGUE& l) { return double(l.rules_schedule_games_per_team); }},
        {LEAGUE_TAB_OPTIONS, 2003, "900", false, "Number of Games per Team must be a number from 2 to 500.",
         [](const LEAGUE& l) { return double(l.rules_schedule_games_per_team); }},
        {LEAGUE_TAB_OPTIONS, 2303, "150", false, "Foreigner Percentage must be a number from 0 to 100.",
         [](const LEAGUE& l) { return double(l.foreigner_percentage); }},
        {LEAGUE_TAB_OPTIONS, 2304, "many", false, "Minimum Hits must be a number from 0 to 32767.",
         [](const LEAGUE& l) { return double(l.hof_hits); }},
        {LEAGUE_TAB_STRATEGY, 3046, "1000", false, "Batting Contact must be a number from 0 to 10.",
         [](const LEAGUE& l) { return l.player_creation_modifier_contact; }},
        {LEAGUE_TAB_STRATEGY, 3027, "12", false, "Home Runs Modifier must be a number from 0 to 10.",
         [](const LEAGUE& l) { return l.league_totals_mod_hr; }},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(std::to_string(c.code) + " " + c.typed);
        select(id, c.tab);
        auto* field = control<WM_TEXT_EDIT>(page()->league_grid, c.code);
        ASSERT_NE(field, nullptr);
        // The field's row scrolled into view, where the click reaches it.
        WM_GRID* grid = page()->league_grid;
        // The row is found by comparing cell pointers with the field, since the field itself is
        // looked up by code and does not tell its row. The frame after the loop lets the scrolling
        // take effect before the field is used.
        for (int32_t row = 0; row < static_cast<int32_t>(grid->rows.size()); ++row)
            for (const WM_SCREEN_OBJECT* cell : grid->rows[static_cast<size_t>(row)]->cells)
                if (cell == field) grid->scroll_to_row(row);
        frame();
        // Taken from the record and not from the field, because the field's text is about to be
        // replaced.
        const double before = c.read(*league(id));
        type_into(*field, c.typed, c.press_return);
        EXPECT_EQ(newest_message(), c.message);
        EXPECT_DOUBLE_EQ(c.read(*league(id)), before);
        // The message has to go before the next case. Otherwise newest_message could return an old
        // text, and the check further down for no message at all would fail.
        wm_close_all_dialogs();
        frame(2);
        // The field shows the value kept.
        field = control<WM_TEXT_EDIT>(page()->league_grid, c.code);
        ASSERT_NE(field, nullptr);
        // It is enough that the refused text is gone. Comparing with the kept value would mean
        // repeating each setting's number format here.
        EXPECT_NE(std::string(field->get_text()), c.typed);
    }
    // A number in range is stored as it is typed.
    select(id, LEAGUE_TAB_OPTIONS);
    // 162 lies within 2 to 500 and is stored without Return. The empty message afterwards shows
    // that no refusal came up on the way.
    type_into(*control<WM_TEXT_EDIT>(page()->league_grid, 2003), "162");
    EXPECT_EQ(league(id)->rules_schedule_games_per_team, 162);
    EXPECT_EQ(newest_message(), "");
    // The league's name emptied: kept while retyping, refused when confirmed empty.
    select(id, LEAGUE_TAB_NAMES);
    auto* name_field = control<WM_TEXT_EDIT>(page()->names_grid, 200);
    ASSERT_NE(name_field, nullptr);
    // Return is pressed because an empty name is refused only on confirmation; a name has to pass
    // through being empty while it is retyped.
    type_into(*name_field, "", true);
    EXPECT_EQ(newest_message(), "The league name cannot be empty.");
    EXPECT_EQ(std::string(league(id)->name.c_str()), name);
}

TEST_F(LeagueEditorTest, StoresKeepTheirRulesAndSideEffects) {
    const int32_t id = add_fictional_league();
    LEAGUE& top = *league(id);
    DATABASE& database = setup();
    // Calls the store function directly with the binding of the code, without a page or control.
    // Lists pass a value and typed fields pass a text. A missing binding is reported with EXPECT,
    // since an ASSERT cannot be used in a function that returns a value, and the null test then
    // yields false.
    const auto store = [&](int32_t code, int32_t value, const char* text = nullptr, std::string* warning = nullptr) {
        const LEAGUE_SETTING_BINDING* binding = find_league_setting(code);
        EXPECT_NE(binding, nullptr) << code;
        return binding != nullptr && store_league_setting(database, top, *binding, value, text, warning);
    };

    // "No Limit" for the active roster clears every limit that hangs on it.
    top.rules_secondary_roster_limit = 40;
    top.rules_expanded_roster_limit = 40;
    top.rules_foreigner_limit = 3;
    top.rules_foreigner_pitcher_limit = 2;
    top.rules_foreigner_hitter_limit = 2;
    top.rules_waiver_period_length = 7;
    top.rules_dfa_period_length = 10;
    top.rules_minor_league_options = 1;
    top.rules_rule_5 = 1;
    EXPECT_TRUE(store(1000, 0));
    // The fields are converted to one type because a braced list in a loop needs a single element
    // type.
    for (int32_t v : {int32_t(top.rules_active_roster_limit), int32_t(top.rules_secondary_roster_limit),
                      int32_t(top.rules_expanded_roster_limit), int32_t(top.rules_foreigner_limit),
                      int32_t(top.rules_foreigner_pitcher_limit), int32_t(top.rules_foreigner_hitter_limit),
                      int32_t(top.rules_waiver_period_length), int32_t(top.rules_minor_league_options),
                      int32_t(top.rules_rule_5)})
        EXPECT_EQ(v, 0);
    // This period is the exception among the dependent fields: it falls from 10 to 1 and not to 0.
    EXPECT_EQ(top.rules_dfa_period_length, 1);

    // Free agency at 3 years lowers arbitration from 4 to 2.
    top.rules_salary_arbitration_minimum_years = 4;
    EXPECT_TRUE(store(1027, 3));
    EXPECT_EQ(top.rules_salary_arbitration_minimum_years, 2);

    // A gate share above 100 is 100; the soft cap takes any percentage its byte holds (120, the default, and
    // more); one outside 0..255 leaves the old value, and so does a text that is no number.
    EXPECT_TRUE(store(1033, 0, "150"));
    EXPECT_EQ(top.visitor_gate_share, 100);
    // 40 is a marker that none of the refused texts would produce, so finding it again proves that
    // nothing was written.
    top.soft_cap_percent = 40;
    EXPECT_FALSE(store(1052, 0, "300"));
    EXPECT_FALSE(store(1052, 0, "-5"));
    EXPECT_FALSE(store(1052, 0, "abc"));
    EXPECT_EQ(top.soft_cap_percent, 40);
    EXPECT_TRUE(store(1052, 0, "55"));
    EXPECT_EQ(top.soft_cap_percent, 55);
    EXPECT_TRUE(store(1052, 0, "120"));
    EXPECT_EQ(top.soft_cap_percent, 120);
    EXPECT_TRUE(store(1052, 0, "255"));
    EXPECT_EQ(top.soft_cap_percent, 255);
    top.rules_average_attendance = 9000;
    EXPECT_FALSE(store(1025, 0, "-1"));
    EXPECT_EQ(top.rules_average_attendance, 9000);

    // Money is typed in the world's currency as the field shows it; an amount's cents are cut, a price keeps them.
    database.world->financial_coefficient = 2.0;
    EXPECT_TRUE(store(1039, 0, "$1,000,000"));
    EXPECT_EQ(top.rules_minimum_salary, 500000);
    EXPECT_TRUE(store(1032, 0, "$12.50"));
    EXPECT_DOUBLE_EQ(top.rules_average_ticket_price, 6.25);
    // The factor goes back to 1 so that the next amount shows only the parsing: no currency sign
    // is needed, the comma is skipped and .50 is cut, which leaves 1250.
    database.world->financial_coefficient = 1.0;
    EXPECT_TRUE(store(1039, 0, "1,250.50"));
    EXPECT_EQ(top.rules_minimum_salary, 1250);

    // Plate appearances are the sum of at bats, walks and hit batsmen, whatever the order.
    EXPECT_TRUE(store(3021, 0, "50"));
    EXPECT_TRUE(store(3015, 0, "5000"));
    EXPECT_TRUE(store(3020, 0, "400"));
    EXPECT_EQ(top.league_totals_pa, 5450);

    // Suggested rounds: none affiliated gives 5 (no warning for 5); 30 teams with 180 affiliates 30.
    std::string warning;
    // 5 equals the suggestion for this league, so the warning must stay empty. A warning is only
    // handed back through the pointer and does not decide the result.
    EXPECT_TRUE(store(1012, 5, nullptr, &warning));
    EXPECT_TRUE(warning.empty());
    EXPECT_EQ(suggested_draft_rounds(database, top), 5);
    // 2 x 3 x 5 makes 30 teams. The loop then adds a league of the same size on each of the levels
    // 2 to 7, six in all, which gives the 180 affiliates.
    const int32_t big = create_fictional_league(database, LEAGUE_STRUCTURE::uniform(2, 3, 5), 0, 1, 0, nullptr);
    for (int32_t level = 2; level <= 7; ++level) create_fictional_league(database, LEAGUE_STRUCTURE::uniform(2, 3, 5), big, level, 0, nullptr);
    LEAGUE& major = *league(big);
    EXPECT_EQ(suggested_draft_rounds(database, major), 30);
    const LEAGUE_SETTING_BINDING& rounds = *find_league_setting(1012);
    // The store succeeds although 20 is below the suggested 30: the warning informs the user and
    // does not refuse the value.
    EXPECT_TRUE(store_league_setting(database, major, rounds, 20, nullptr, &warning));
    EXPECT_EQ(warning,
              "The size of the player draft pool is very low. This may result in the league running out of players in the "
              "long term. The suggested number of rounds is 30!");
    // A league without teams suggests 5.
    LEAGUE empty;
    EXPECT_EQ(suggested_draft_rounds(database, empty), 5);
}

TEST_F(LeagueEditorTest, TheDraftDateSelectorIsToldApartAndKeptInMarch) {
    const int32_t id = add_fictional_league();
    LEAGUE& top = *league(id);
    // The draft is switched on before the tab is built, because the draft's date selector is
    // expected in that build.
    top.rules_amateur_draft = 1;
    select(id, LEAGUE_TAB_RULES);
    DATE_SELECTOR* draft = page()->draft_date_selector;
    ASSERT_NE(draft, nullptr);
    EXPECT_NE(draft, page()->trade_deadline_date_selector);
    // A copy of the date, so that the untouched deadline can be compared after the draft date has
    // been handled.
    CALENDAR_DATE before_trade = top.trade_deadline_date;
    // The arguments are month, year and day in that order, so this is 15 February of the starting
    // year.
    draft->date.set_date(2, setup().world->world_start_year, 15);
    // Both codes are 0, so the sending object is all that tells this selector from the trade
    // deadline's. The page must compare it with its stored pointers.
    EXPECT_EQ(page()->handle(draft, 0, 0), 0);
    frame();
    // February is raised to March while the day stays 15. The date is corrected and stored, and
    // the message tells the user about it.
    EXPECT_EQ(top.draft_date.month, 3);
    EXPECT_EQ(top.draft_date.day, 15);
    EXPECT_EQ(newest_title(), "Information");
    EXPECT_EQ(newest_message(), "The draft is only possible in March or later!");
    EXPECT_EQ(top.trade_deadline_date.month, before_trade.month);
    EXPECT_EQ(top.trade_deadline_date.day, before_trade.day);
}

TEST_F(LeagueEditorTest, RulesRowsFollowTheLeague) {
    const int32_t id = add_fictional_league();
    LEAGUE& top = *league(id);
    // The expanded limit of 20 is set below the active 25 on purpose, to be corrected when the tab
    // is built. The other numbers fix the lengths of the lists checked below.
    top.rules_active_roster_limit = 25;
    top.rules_expanded_roster_limit = 20;
    top.rules_foreigner_limit = 3;
    top.rules_fa_minimum_years = 6;
    top.rules_financials = 1;
    select(id, LEAGUE_TAB_RULES);
    WM_GRID* grid = page()->league_grid;
    // The build raises the expanded limit to the active one.
    EXPECT_EQ(top.rules_expanded_roster_limit, 25);
    // The choices stop at the foreigner limit: with 3 foreigners allowed the list runs from "No
    // Limit" to "3 Players".
    EXPECT_EQ(items(*control<WM_LIST_BOX>(grid, 1007)),
              (std::vector<std::string>{"No Limit", "1 Player", "2 Players", "3 Players"}));
    // Arbitration offers 0 up to one year less than free agency. With 6 years set above, the last
    // choice is 5.
    EXPECT_EQ(item_values(*control<WM_LIST_BOX>(grid, 1029)), (std::vector<intptr_t>{0, 1, 2, 3, 4, 5}));
    // The entry after the first is 25, so the numbers offered for the expanded roster start at the
    // active limit.
    EXPECT_EQ(item_values(*control<WM_LIST_BOX>(grid, 1002))[1], 25);
    // Without affiliates "No Limit" is offered and the reserve roster shown.
    EXPECT_EQ(items(*control<WM_LIST_BOX>(grid, 1000)).front(), "No Limit");
    EXPECT_NE(control<WM_LIST_BOX>(grid, 1001), nullptr);
    EXPECT_EQ(control<WM_LIST_BOX>(grid, 1030), nullptr);
    // A new game's league may get its minor leagues later: its 40-man list takes a choice meanwhile.
    ASSERT_NE(control<WM_LIST_BOX>(grid, 1004), nullptr);
    EXPECT_NE(control<WM_LIST_BOX>(grid, 1004)->enabled, 0);

    // An affiliated league has the short list.
    create_fictional_league(setup(), LEAGUE_STRUCTURE::uniform(2, 2, 4), id, 2, 0, nullptr);
    select(id, LEAGUE_TAB_RULES);
    EXPECT_NE(items(*control<WM_LIST_BOX>(page()->league_grid, 1000)).front(), "No Limit");
    EXPECT_EQ(control<WM_LIST_BOX>(page()->league_grid, 1001), nullptr);
    EXPECT_NE(control<WM_LIST_BOX>(page()->league_grid, 1030), nullptr);
    int32_t minor = 0;
    for (int32_t i = 0; i < setup().world->leagues.get_count(); ++i)
        if (setup().world->leagues.get_as<LEAGUE>(i)->parent_league_id == id) minor = setup().world->leagues.get_as<LEAGUE>(i)->league_id;
    select(minor, LEAGUE_TAB_RULES);
    EXPECT_EQ(row_texts(page()->league_grid).back(), "Other Roster & Financial Rules from Parent League apply!");
    // An affiliated league shows few rows of its own, and their number depends on its sub-leagues.
    // Another structure in the call above would need another count here.
    EXPECT_EQ(page()->league_grid->get_row_count(), 8);  // two sub-leagues
}

TEST_F(LeagueEditorTest, OptionsRowsFollowTheLeague) {
    const int32_t id = add_fictional_league();
    LEAGUE& top = *league(id);
    // With the all-star game scheduled automatically there is no date to choose, so the selector
    // pointer is expected to be null although the game itself is on.
    top.allstar_game = 1;
    top.auto_schedule_allstar = 1;
    top.rules_schedule_force_start_day = 0;
    select(id, LEAGUE_TAB_OPTIONS);
    EXPECT_EQ(page()->allstar_date_selector, nullptr);
    // The weekday list stands beside its switch, disabled while the switch is off.
    WM_LIST_BOX* idle_weekday = control<WM_LIST_BOX>(page()->league_grid, 2010);
    ASSERT_NE(idle_weekday, nullptr);
    EXPECT_EQ(idle_weekday->enabled, 0);
    // Looks for a row of exactly two cells with the weekday list in second place, then checks that
    // the first cell is its switch. The flag stays false if the list stands in any other
    // arrangement.
    bool beside_switch = false;
    for (const WM_GRID_ROW* row : page()->league_grid->rows)
        if (row->cells.size() == 2 && row->cells[1] == idle_weekday)
            beside_switch = control<WM_CHECK_BOX>(page()->league_grid, 2009) == row->cells[0];
    EXPECT_TRUE(beside_switch);
    // The season starts in the starting year only.
    ASSERT_NE(page()->preferred_start_date_selector, nullptr);
    EXPECT_EQ(page()->preferred_start_date_selector->first_year, setup().world->world_start_year);
    EXPECT_EQ(page()->preferred_start_date_selector->last_year, setup().world->world_start_year);

    WM_CHECK_BOX* force = control<WM_CHECK_BOX>(page()->league_grid, 2009);
    ASSERT_NE(force, nullptr);
    force->tick_button->callback(force->tick_button, force->tick_button->user_data, force->tick_button->value);
    frame(2);
    EXPECT_EQ(top.rules_schedule_force_start_day, 1);
    // Fetched anew after the click: the list found earlier belongs to the grid as it was while the
    // switch was off.
    WM_LIST_BOX* weekday = control<WM_LIST_BOX>(page()->league_grid, 2010);
    ASSERT_NE(weekday, nullptr);
    EXPECT_NE(weekday->enabled, 0);
    EXPECT_EQ(items(*weekday).front(), "Sunday");
    EXPECT_EQ(items(*weekday).back(), "Saturday");

    // Turning the automatic scheduling off is what brings the date selector into the next build.
    top.auto_schedule_allstar = 0;
    select(id, LEAGUE_TAB_OPTIONS);
    ASSERT_NE(page()->allstar_date_selector, nullptr);
    EXPECT_NE(page()->allstar_date_selector, page()->preferred_start_date_selector);
    page()->allstar_date_selector->date.set_date(7, setup().world->world_start_year, 14);
    // The date is written during the call itself, as no frame runs before the record is checked.
    // Month 7, the year and day 14 are again passed in that order.
    EXPECT_EQ(page()->handle(page()->allstar_date_selector, 0, 0), 0);
    EXPECT_EQ(top.allstar_date.month, 7);
    EXPECT_EQ(top.allstar_date.day, 14);
}

TEST_F(LeagueEditorTest, TheEvolutionBlockSwitchesTheLeaguesTopics) {
    const int32_t id = add_fictional_league();
    LEAGUE& top = *league(id);
    top.evolution_enabled = 0;
    select(id, LEAGUE_TAB_OPTIONS);
    // Collects the boxes that send the given event, in grid order. The topics share one event and
    // differ by their value, so they cannot be found by the event alone one at a time.
    const auto evolution_boxes = [&](int32_t event) {
        std::vector<WM_CHECK_BOX*> boxes;
        for (const WM_GRID_ROW* row : page()->league_grid->rows)
            for (WM_SCREEN_OBJECT* cell : row->cells)
                if (auto* box = dynamic_cast<WM_CHECK_BOX*>(cell); box != nullptr && box->user_data == event)
                    boxes.push_back(box);
        return boxes;
    };
    // While evolution is off only the master box exists; the topic boxes come with the rebuild
    // after it is ticked.
    ASSERT_EQ(evolution_boxes(NEW_GAME_EVOLUTION).size(), 1u);
    EXPECT_TRUE(evolution_boxes(NEW_GAME_EVOLUTION_TOPIC).empty());
    WM_CHECK_BOX* master = evolution_boxes(NEW_GAME_EVOLUTION).front();
    click(*master->tick_button);
    frame(2);
    EXPECT_EQ(top.evolution_enabled, 1);
    const std::vector<WM_CHECK_BOX*> topics = evolution_boxes(NEW_GAME_EVOLUTION_TOPIC);
    ASSERT_EQ(topics.size(), static_cast<size_t>(LEAGUE_EVOLUTION_TOPICS));
    // Switching evolution on leaves every topic enabled, so the user starts from the full set and
    // takes topics out.
    for (int32_t k = 0; k < LEAGUE_EVOLUTION_TOPICS; ++k) EXPECT_EQ(top.evolution_item_enabled[k], 1) << k;
    // This page's names of the topics (the game setup page says "Team nickname" and "Arbitr. min. service").
    EXPECT_STREQ(topics[2]->label_button->get_text(), "Team nickname change");
    EXPECT_STREQ(topics[14]->label_button->get_text(), "Arbitr. minimum service");
    // The value a box sends is the topic's index counted from 0, which is also its place in the
    // record's array.
    WM_CHECK_BOX* fourth = topics[4];
    EXPECT_EQ(fourth->value, 4);
    click(*fourth->tick_button);
    EXPECT_EQ(top.evolution_item_enabled[4], 0);
    // The neighbouring topic is checked as well, so a click that switched the wrong entry or all
    // of them would be noticed.
    EXPECT_EQ(top.evolution_item_enabled[5], 1);

    // A historical league of 1950 has no evolution block; one of 2012 has.
    top.historical_league = 1;
    top.historical_year = 1950;
    select(id, LEAGUE_TAB_OPTIONS);
    EXPECT_TRUE(evolution_boxes(NEW_GAME_EVOLUTION).empty());
    top.historical_year = 2012;
    select(id, LEAGUE_TAB_OPTIONS);
    EXPECT_EQ(evolution_boxes(NEW_GAME_EVOLUTION).size(), 1u);
}

TEST_F(LeagueEditorTest, HistoricalSettingsFollowTheirSwitches) {
    const int32_t id = add_fictional_league();
    LEAGUE& top = *league(id);
    top.historical_league = 1;
    top.rules_financials = 0;
    // Set although the league's financials are off. Building the tab must clear it, which is why
    // the record is checked after the selection below.
    top.import_adjusted_financials = 1;
    top.auto_expand_league = 0;
    top.recalc_ratings_from_stats = 0;
    select(id, LEAGUE_TAB_HISTORICAL);
    WM_GRID* grid = page()->league_grid;
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(top.import_adjusted_financials, 0);
    // With the financials off the box for adjusted imports is left out, and with automatic
    // expansion off so are both expansion lists.
    EXPECT_EQ(control<WM_CHECK_BOX>(grid, 3067), nullptr);
    EXPECT_EQ(control<WM_LIST_BOX>(grid, 3061), nullptr);
    EXPECT_EQ(control<WM_LIST_BOX>(grid, 3062), nullptr);
    // Without the recalculation its four controls are disabled; the two bases stay enabled.
    EXPECT_EQ(control<WM_CHECK_BOX>(grid, 4095)->tick_button->enabled, 0);
    EXPECT_EQ(control<WM_LIST_BOX>(grid, 3064)->enabled, 0);
    EXPECT_EQ(control<WM_LIST_BOX>(grid, 2319)->enabled, 1);

    top.auto_expand_league = 1;
    top.expansion_draft_mode = 0;
    select(id, LEAGUE_TAB_HISTORICAL);
    ASSERT_NE(control<WM_LIST_BOX>(page()->league_grid, 3061), nullptr);
    // The list of protected players depends on the expansion mode: mode 0 has no draft and so no
    // list, and choosing mode 1 makes it appear.
    EXPECT_EQ(control<WM_LIST_BOX>(page()->league_grid, 3062), nullptr);
    choose(*control<WM_LIST_BOX>(page()->league_grid, 3061), 1);
    EXPECT_EQ(top.expansion_draft_mode, 1);
    WM_LIST_BOX* protected_players = control<WM_LIST_BOX>(page()->league_grid, 3062);
    ASSERT_NE(protected_players, nullptr);
    EXPECT_EQ(items(*protected_players).front(), "None");
    EXPECT_EQ(item_values(*protected_players).back(), 60);
    // A league replaying history: its mode is set to "No Expansion Draft" first and shown locked.
    top.expansion_draft_locked = 1;
    select(id, LEAGUE_TAB_HISTORICAL);
    EXPECT_EQ(top.expansion_draft_mode, 0);
    ASSERT_NE(control<WM_LIST_BOX>(page()->league_grid, 3061), nullptr);
    EXPECT_EQ(control<WM_LIST_BOX>(page()->league_grid, 3061)->enabled, 0);
    EXPECT_EQ(control<WM_LIST_BOX>(page()->league_grid, 3061)->selected_value, 0);
    EXPECT_EQ(control<WM_LIST_BOX>(page()->league_grid, 3062), nullptr);
    // The lock and the mode it reset are both put back, so the rest of the test runs on an
    // unlocked league.
    top.expansion_draft_locked = 0;
    top.expansion_draft_mode = 1;
    select(id, LEAGUE_TAB_HISTORICAL);

    // Recalculating from real stats turns the totals adjustment the other way.
    top.auto_adjust_totals_modifiers = 1;
    WM_CHECK_BOX* recalc = control<WM_CHECK_BOX>(page()->league_grid, 3063);
    recalc->tick_button->callback(recalc->tick_button, recalc->tick_button->user_data, recalc->tick_button->value);
    frame(2);
    EXPECT_EQ(top.recalc_ratings_from_stats, 1);
    EXPECT_EQ(top.auto_adjust_totals_modifiers, 0);
    EXPECT_EQ(control<WM_LIST_BOX>(page()->league_grid, 3064)->enabled, 1);
}

TEST_F(LeagueEditorTest, ARefreshKeepsTheEditorGridsScrollPosition) {
    const int32_t id = add_fictional_league();
    league(id)->rules_financials = 1;
    select(id, LEAGUE_TAB_RULES);
    WM_GRID* grid = page()->league_grid;
    ASSERT_NE(grid, nullptr);
    // A grid that fits its space has no position to keep, so the test would prove nothing without
    // this.
    ASSERT_TRUE(grid->needs_scrolling());
    grid->scroll_to_row(grid->get_row_count() - 1);
    frame(2);
    // The position is read after the frames, when the scrolling has settled, and is kept as a
    // number because the grid it came from is about to be replaced.
    const int32_t scrolled = grid->scroll_position.to_int();
    // A change that rebuilds the tab: the new grid stands where the old one was.
    WM_CHECK_BOX* trading = control<WM_CHECK_BOX>(grid, 1020);
    ASSERT_NE(trading, nullptr);
    // The same number of rows before and after makes the old position valid in the new grid as
    // well.
    const size_t rows_before = grid->rows.size();
    page()->request_refresh();
    frame(2);
    ASSERT_NE(page()->league_grid, nullptr);
    EXPECT_EQ(page()->league_grid->rows.size(), rows_before);
    EXPECT_EQ(page()->league_grid->scroll_position.to_int(), scrolled);
    // The page keeps its own copy of the position, which outlives the grid and has to agree with
    // it after the rebuild.
    EXPECT_EQ(page()->league_grid_scroll, scrolled);
}

TEST_F(LeagueEditorTest, PlayoffRowsFollowTheStructureAndStoreEachRound) {
    const int32_t id = add_fictional_league();
    LEAGUE& top = *league(id);
    top.playoffs_disabled = 0;
    top.league_playoffs.split_season = 0;
    top.league_playoffs.play_off_mode = 0;
    select(id, LEAGUE_TAB_OPTIONS);
    // Two divisions: a split season is offered and both modes; the layout is derived at the build.
    ASSERT_NE(control<WM_CHECK_BOX>(page()->league_grid, 2007), nullptr);
    WM_LIST_BOX* mode = control<WM_LIST_BOX>(page()->league_grid, 2014);
    ASSERT_NE(mode, nullptr);
    EXPECT_EQ(items(*mode), (std::vector<std::string>{"No Wildcards, Division Winners qualify",
                                                      "Division Winners plus Wildcard(s) qualify"}));
    // The number of rounds is derived when the tab is built, so it can be read only after the
    // selection above. At least two are required because the second round is edited further down.
    const int32_t rounds = top.league_playoffs.max_round;
    ASSERT_GE(rounds, 2);
    EXPECT_TRUE(has_row(page()->league_grid, "Number of Playoff Rounds|" + std::to_string(rounds)));
    EXPECT_TRUE(has_row(page()->league_grid, "Number of Wildcard Teams per Sub-League|0"));
    // Each round has two controls numbered from 0: its name at 2200 + r and its series length at
    // 2100 + r. With two rounds the names are 2200 and 2201, and 2202 must not exist.
    for (int32_t r = 0; r < rounds; ++r) {
        EXPECT_NE(control<WM_TEXT_EDIT>(page()->league_grid, 2200 + r), nullptr) << r;
        EXPECT_NE(control<WM_LIST_BOX>(page()->league_grid, 2100 + r), nullptr) << r;
    }
    EXPECT_EQ(control<WM_TEXT_EDIT>(page()->league_grid, 2200 + rounds), nullptr);
    EXPECT_TRUE(has_row(page()->league_grid, "Name of Round 1"));
    EXPECT_TRUE(has_row(page()->league_grid, "Best Of in Round 2"));

    // Each round keeps its name and its series length.
    WM_LIST_BOX* second = control<WM_LIST_BOX>(page()->league_grid, 2101);
    EXPECT_EQ(items(*second).back(), "Best Of Nine");
    choose(*second, 7);
    EXPECT_EQ(league(id)->league_playoffs.best_of[1], 7);
    WM_TEXT_EDIT* name = control<WM_TEXT_EDIT>(page()->league_grid, 2200);
    ASSERT_NE(name, nullptr);
    name->set_text("Semi-Finals");
    name->callback(name, name->user_data, name->value);
    EXPECT_STREQ(league(id)->league_playoffs.round_names[0].c_str(), "Semi-Finals");
    bool refresh = true;
    // A best-of series needs an odd number of games to have a winner, so 4 is refused with false
    // even when it does not come from the list.
    EXPECT_FALSE(store_playoff_round(*league(id), 2100, 4, nullptr, &refresh));  // no series of four games
    EXPECT_EQ(league(id)->league_playoffs.best_of[0], top.league_playoffs.best_of[0]);

    // A split season hides the mode and the wild cards but keeps the rounds.
    WM_CHECK_BOX* split = control<WM_CHECK_BOX>(page()->league_grid, 2007);
    split->tick_button->callback(split->tick_button, split->tick_button->user_data, split->tick_button->value);
    frame(2);
    EXPECT_EQ(league(id)->league_playoffs.split_season, 1);
    EXPECT_EQ(control<WM_LIST_BOX>(page()->league_grid, 2014), nullptr);
    EXPECT_FALSE(has_row(page()->league_grid, "Number of Wildcard Teams per Sub-League"));
    EXPECT_NE(control<WM_TEXT_EDIT>(page()->league_grid, 2200), nullptr);

    // Disabled playoffs show none of the rows.
    league(id)->playoffs_disabled = 1;
    select(id, LEAGUE_TAB_OPTIONS);
    EXPECT_EQ(control<WM_CHECK_BOX>(page()->league_grid, 2007), nullptr);
    EXPECT_EQ(control<WM_TEXT_EDIT>(page()->league_grid, 2200), nullptr);
    EXPECT_FALSE(has_row(page()->league_grid, "Number of Playoff Rounds"));

    // Three divisions: no split season, and only the wild-card mode.
    league(id)->playoffs_disabled = 0;
    league(id)->league_playoffs.split_season = 0;
    select(id, LEAGUE_TAB_STRUCTURE);
    // The structure is changed through its own list on the structure tab, and the options tab is
    // then opened again to be built from the new divisions.
    choose(*control<WM_LIST_BOX>(page()->structure_grid, 28), 3);
    select(id, LEAGUE_TAB_OPTIONS);
    EXPECT_EQ(control<WM_CHECK_BOX>(page()->league_grid, 2007), nullptr);
    mode = control<WM_LIST_BOX>(page()->league_grid, 2014);
    ASSERT_NE(mode, nullptr);
    EXPECT_EQ(items(*mode), std::vector<std::string>{"Division Winners plus Wildcard(s) qualify"});
}

TEST_F(LeagueEditorTest, GhostPlayersAndHistoricalImportsByKindOfLeague) {
    const int32_t id = add_fictional_league();
    LEAGUE& top = *league(id);
    top.allow_ghost_players = 0;
    // The block is set although a fictional league does not offer it, which shows that the missing
    // box depends on the kind of league and not on the value.
    top.block_fictional_players = 1;
    select(id, LEAGUE_TAB_OPTIONS);
    // A fictional league: ghost players and the progressing imports, but no block of fictional players.
    EXPECT_NE(control<WM_CHECK_BOX>(page()->league_grid, 1047), nullptr);
    EXPECT_EQ(control<WM_CHECK_BOX>(page()->league_grid, 1048), nullptr);
    for (const int32_t code : {3059, 3057, 1045}) EXPECT_NE(control<WM_CHECK_BOX>(page()->league_grid, code), nullptr) << code;
    EXPECT_TRUE(has_row(page()->league_grid, "(Intended for fictional historical leagues)"));

    // A historical league: the block is offered, off and disabled while ghost players are allowed.
    top.historical_league = 1;
    select(id, LEAGUE_TAB_OPTIONS);
    WM_CHECK_BOX* block = control<WM_CHECK_BOX>(page()->league_grid, 1048);
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(block->tick_button->enabled, 1);
    EXPECT_TRUE(block->is_checked());
    EXPECT_EQ(control<WM_CHECK_BOX>(page()->league_grid, 3057), nullptr);
    // Written directly into the record, so it is the next build of the tab that has to bring the
    // two settings into agreement.
    top.allow_ghost_players = 1;
    select(id, LEAGUE_TAB_OPTIONS);
    block = control<WM_CHECK_BOX>(page()->league_grid, 1048);
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(block->tick_button->enabled, 0);
    EXPECT_FALSE(block->is_checked());
    // The block is cleared in the record too, not merely shown as off. The earlier value is lost,
    // so disallowing ghost players again would not bring it back.
    EXPECT_EQ(top.block_fictional_players, 0);
}

TEST_F(LeagueEditorTest, TheStrategyTabImportsAYearAndLaysOutItsModifiers) {
    const int32_t id = add_fictional_league();
    LEAGUE& top = *league(id);
    select(id, LEAGUE_TAB_STRATEGY);
    WM_GRID* grid = page()->league_grid;
    // The import list: "Select Year", then 2009 down to 1871.
    WM_LIST_BOX* years = nullptr;
    for (const WM_GRID_ROW* row : grid->rows)
        for (WM_SCREEN_OBJECT* cell : row->cells)
            if (auto* list = dynamic_cast<WM_LIST_BOX*>(cell); list != nullptr && list->change_user_data == NEW_GAME_IMPORT_YEAR)
                years = list;
    ASSERT_NE(years, nullptr);
    const std::vector<std::string> year_items = items(*years);
    // 2009 to 1871 are 139 years, and "Select Year" in front makes 140.
    ASSERT_EQ(year_items.size(), 140u);
    EXPECT_EQ(year_items[0], "Select Year");
    EXPECT_EQ(year_items[1], "2009 settings");
    EXPECT_EQ(year_items.back(), "1871 settings");
    EXPECT_EQ(years->selected_value, 0);

    // Choosing a year asks first; "OK" imports under that year and gives the league its own year back.
    top.historical_year = 2010;
    years->select_value(1950, false);
    frame(2);
    // The chosen year waits in the page while the question is open. The answer reads it from
    // there, and it goes back to 0 once the import is done.
    EXPECT_EQ(page()->import_year, 1950);
    EXPECT_EQ(newest_title(), "Question");
    EXPECT_EQ(page()->handle(nullptr, NEW_GAME_IMPORT_YEAR_OK, 0), 4);
    EXPECT_EQ(top.historical_year, 2010);
    EXPECT_EQ(newest_message(), "Operation complete!");
    EXPECT_EQ(page()->import_year, 0);
    wm_close_all_dialogs();
    frame(2);

    // Totals and their modifiers share a row; the engine modifiers stand in the third column.
    select(id, LEAGUE_TAB_STRATEGY);
    grid = page()->league_grid;
    // Returns the column of the text field with this code and writes its row, or returns -1 and
    // leaves the row untouched. The test of the user data against the page keeps out the position
    // fields, which send an event of their own and whose small values are positions.
    const auto column_of = [&](int32_t code, int32_t* row_index) {
        for (size_t r = 0; r < grid->rows.size(); ++r)
            for (size_t c = 0; c < grid->rows[r]->cells.size(); ++c) {
                auto* field = dynamic_cast<WM_TEXT_EDIT*>(grid->rows[r]->cells[c]);
                if (field != nullptr && field->user_data == reinterpret_cast<intptr_t>(page()) && field->value == code) {
                    *row_index = static_cast<int32_t>(r);
                    return static_cast<int32_t>(c);
                }
            }
        return -1;
    };
    // The row variables start with different numbers, so two failed searches could not pass as
    // standing in the same row.
    int32_t hits_row = -1, modifier_row = -2, balks_row = -1;
    EXPECT_EQ(column_of(3016, &hits_row), 1);
    EXPECT_EQ(column_of(3024, &modifier_row), 2);
    EXPECT_EQ(hits_row, modifier_row);
    EXPECT_EQ(column_of(3038, &balks_row), 2);
    EXPECT_TRUE(has_row(grid, "League Totals|Modifiers"));
    EXPECT_TRUE(has_row(grid, "Balks"));

    // The position rows report range and errors with the position; a text that is no number changes nothing.
    top.position_range_modifier[6] = 1.0;
    top.position_error_modifier[6] = 1.0;
    WM_TEXT_EDIT* range = nullptr;
    WM_TEXT_EDIT* errors = nullptr;
    for (const WM_GRID_ROW* row : grid->rows)
        for (WM_SCREEN_OBJECT* cell : row->cells)
            if (auto* field = dynamic_cast<WM_TEXT_EDIT*>(cell); field != nullptr && field->value == 6) {
                if (field->user_data == NEW_GAME_POSITION_RANGE) range = field;
                if (field->user_data == NEW_GAME_POSITION_ERRORS) errors = field;
            }
    ASSERT_NE(range, nullptr);
    ASSERT_NE(errors, nullptr);
    EXPECT_TRUE(has_row(grid, "Shortstop"));
    range->set_text(".9");
    range->callback(range, range->user_data, range->value);
    errors->set_text("abc");
    errors->callback(errors, errors->user_data, errors->value);
    EXPECT_DOUBLE_EQ(top.position_range_modifier[6], 0.9);
    EXPECT_DOUBLE_EQ(top.position_error_modifier[6], 1.0);

    // An affiliated league: no creation modifiers; its engine control is locked while the parent adjusts.
    load_minor_league(id);
    const int32_t minor = affiliated_of(id);
    ASSERT_GT(minor, 0);
    // The flag is set on the parent, but its effect is expected in the minor league's tab, where
    // the engine box is disabled.
    top.auto_adjust_totals_modifiers = 1;
    select(minor, LEAGUE_TAB_STRATEGY);
    EXPECT_EQ(control<WM_TEXT_EDIT>(page()->league_grid, 3046), nullptr);
    EXPECT_EQ(control<WM_CHECK_BOX>(page()->league_grid, 3057), nullptr);
    EXPECT_NE(control<WM_TEXT_EDIT>(page()->league_grid, 3010), nullptr);
    WM_CHECK_BOX* engine = control<WM_CHECK_BOX>(page()->league_grid, 3045);
    ASSERT_NE(engine, nullptr);
    EXPECT_EQ(engine->tick_button->enabled, 0);
    // A feeder league has no engine control at all.
    league(minor)->feeding_league_id = static_cast<int16_t>(id);
    select(minor, LEAGUE_TAB_STRATEGY);
    EXPECT_EQ(control<WM_CHECK_BOX>(page()->league_grid, 3045), nullptr);
}

TEST_F(LeagueEditorTest, TemplateNamesStayInsideTheTemplatesFolder) {
    // Spaces are accepted, while both kinds of slash are refused. Two dots in a row are refused
    // anywhere in the name, as in x..y, and so are an empty and a null name.
    const struct {
        const char* name;
        bool accepted;
    } cases[] = {{"my_template", true}, {"World 1950", true}, {"", false}, {"a/b", false},
                 {"..", false},         {"x..y", false},      {"a\\b", false}, {nullptr, false}};
    // The null name is replaced in the message, because writing a null character pointer to a
    // stream is undefined.
    for (const auto& c : cases) EXPECT_EQ(is_acceptable_template_name(c.name), c.accepted) << (c.name ? c.name : "null");
}

}  // namespace
