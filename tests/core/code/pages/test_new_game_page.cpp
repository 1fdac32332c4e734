// Tests of the new game page: its fresh state and structure buffer, the league list and the new leagues,
// the tabs, the game options, the name and the starting year, the structure changes, "Start Game" with
// the managers dialog and the creation request, "Cancel" and the world templates.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "browser/browser_panel.h"
#include "browser/help_engine.h"
#include "creation/fictional_league.h"
#include "dialogs/add_manager_dialog.h"
#include "framework/global_commands.h"
#include "framework/placeholder_page.h"
#include "stand_in_pages.h"
#include "model/league/division.h"
#include "model/league/league_records.h"
#include "model/league/sub_league.h"
#include "model/world/scheduled_game.h"
#include "new_game_page_fixture.h"
#include "wm_date_selector.h"


namespace {

using new_game_test::NEW_GAME_PAGE_TEST;
namespace fs = std::filesystem;

// Works the new game page through its controls and commands and checks the setup database behind
// it, from the empty page to the created game. Many actions replace the page, its grids or the
// league object, so the tests ask for page(), control() and league() again after each such step
// and do not keep old pointers. Commands and clicks often take effect only when pages are switched
// or frames run, which is why wm_switch_pages or frame comes before the checks. Message boxes are
// closed between cases, so that the next check does not read an old one.
class NewGamePageTest : public NEW_GAME_PAGE_TEST {};

// The buffer as the page keeps it for a default league: 2 sub-leagues of 2 divisions of 4 teams, 2 elsewhere.
std::vector<int32_t> default_buffer() {
    // Slot 0 is the number of sub-leagues and slots 1 and 2 their division counts. Team counts
    // follow, 50 slots for each sub-league: division d of sub-league s, both from 0, is in slot 3
    // + 50 * s + d. The second division of the second sub-league is thus in slot 54.
    std::vector<int32_t> values(LEAGUE_STRUCTURE_SIZE, 2);
    values[0] = 2;
    for (int32_t slot : {3, 4, 53, 54}) values[static_cast<size_t>(slot)] = 4;
    return values;
}

// Copies the page's raw array into a vector, so that a single EXPECT_EQ compares and prints all of
// it, and so that a copy stays the same when the page changes.
std::vector<int32_t> buffer_of(const GAME_CREATE_NEW_GAME_PAGE& page) {
    return std::vector<int32_t>(page.structure.values, page.structure.values + LEAGUE_STRUCTURE_SIZE);
}

TEST_F(NewGamePageTest, AFreshPageShowsNoLeagueTheCreateGameTabAndTheDefaultStructure) {
    GAME_CREATE_NEW_GAME_PAGE& p = *page();
    EXPECT_EQ(p.league_id, 0);
    EXPECT_EQ(p.setup_tab_item_id, SETUP_TAB_CREATE_GAME);
    EXPECT_EQ(p.setup_panel->selected_id, SETUP_TAB_CREATE_GAME);
    EXPECT_EQ(buffer_of(p), default_buffer());
    ASSERT_NE(p.start_button, nullptr);
    // There is nothing to start without a league; NewLeaguesAreAddedListedAndSelected checks that
    // adding one enables the button.
    EXPECT_EQ(static_cast<WM_BUTTON*>(p.start_button)->enabled, 0);
    // A missing label counts as an empty title, so the check fails cleanly and does not crash.
    EXPECT_EQ(p.league_panel->title_label != nullptr ? std::string(p.league_panel->title_label->get_text()) : "",
              "No League Selected");
    EXPECT_EQ(p.action_menu, nullptr);
    EXPECT_EQ(p.main_title, "Create New Game");
    // The page keeps nothing in its link and is never a recent page.
    PAGE_LINK link;
    // Writing the link succeeds and yet adds no bytes, so a link to this page carries no state.
    EXPECT_TRUE(p.write_to_page_link(link));
    EXPECT_TRUE(link.bytes.empty());
}

TEST_F(NewGamePageTest, TheBarsCommandOpensThePageOnAFreshSetupDatabase) {
    add_fictional_league();
    DATABASE* old_setup = gs_setup_database;
    // The old setup must hold a league, or the empty world found later would prove nothing. The
    // old pointer is not read after the command, since the setup is replaced.
    ASSERT_GT(old_setup->world->leagues.get_count(), 0);
    WM_SCRIPT sender(get_style_set("DEFAULT"), 0, 0, 9, 9, "");
    // The command only asks for the page; the switch below puts it in place, and the frames let it
    // open what it wants to show.
    EXPECT_EQ(dispatch_frame_command(&sender, 40, 0), 10);
    wm_switch_pages(wm_system(), WM_AREA_MAIN);
    frame(3);
    ASSERT_NE(page(), nullptr);
    EXPECT_EQ(page()->league_id, 0);
    EXPECT_NE(gs_setup_database, nullptr);
    EXPECT_EQ(gs_setup_database->world->leagues.get_count(), 0);
    // With "Always open wizard" on, the league creation wizard opens at the first frame.
    local_user().always_open_wizard = 1;
    EXPECT_EQ(dispatch_frame_command(&sender, 40, 0), 10);
    wm_switch_pages(wm_system(), WM_AREA_MAIN);
    frame(3);
    EXPECT_EQ(newest_title(), "League Creation Wizard");
    // The request is cleared once the wizard is open, so later frames do not open it a second
    // time.
    EXPECT_EQ(page()->wizard_requested, 0);
}

TEST_F(NewGamePageTest, F1AsksForTheHelpOnlyWithoutAnOpenBox) {
    harness.window().tap_key(VK_F1);
    frame(2);
    EXPECT_EQ(newest_title(), "Error");  // the fixture has no help folder: the box says so
    // The second F1 must leave this same box on top, not put another one over it.
    auto* box = wm_newest_visible_top_level();
    harness.window().tap_key(VK_F1);
    frame(2);
    EXPECT_EQ(wm_newest_visible_top_level(), box);
}

// F1 opens the help of what is on screen: the overview of making a game, the "Game Options" tab's help, or the
// help of the selected league's editor tab.
TEST_F(NewGamePageTest, F1OpensTheHelpOfTheTabOnScreen) {
    const std::string folder = temp_.file("help");
    std::filesystem::create_directories(folder);
    make_help_engine(folder, test_support::source_folder() + "/data/help/templates");
    install_help_hooks();
    // Presses F1, notes the file shown and closes everything again. The closing matters: F1 does
    // nothing while a box is open, so the next call would otherwise show no new page. An empty
    // string means that no help window opened.
    const auto help_shown = [&] {
        harness.window().tap_key(VK_F1);
        frame(2);
        const std::string shown = help_window_open() && current_browser_panel() != nullptr ? current_browser_panel()->file_name : "";
        wm_close_all_dialogs();
        frame();
        return shown;
    };
    EXPECT_EQ(help_shown(), "advanced_mode_overview.html");
    click_tab(*page()->setup_panel, SETUP_TAB_GAME_OPTIONS);
    EXPECT_EQ(help_shown(), "help_game_create_new_game_page.options.html");
    // The return to this tab comes before the league is added; from then on the editor's tab
    // decides which help is shown.
    click_tab(*page()->setup_panel, SETUP_TAB_CREATE_GAME);
    add_fictional_league();
    open_league_tab(LEAGUE_TAB_RULES);
    EXPECT_EQ(help_shown(), "help_game_create_new_game_page.rules.html");
    delete_help_engine();
}

TEST_F(NewGamePageTest, TheStructureBufferFollowsTheSelectedLeague) {
    GAME_CREATE_NEW_GAME_PAGE& p = *page();
    // One sub-league of three divisions with six teams each. The league is made directly in the
    // database, so the page does not know of it until the test sets league_id and loads the buffer
    // by hand.
    const int32_t id = create_fictional_league(setup(), LEAGUE_STRUCTURE::uniform(1, 3, 6), 0, 1, 0, nullptr);
    ASSERT_GT(id, 0);
    p.league_id = id;
    p.load_structure_from_league();
    // The used divisions are slots 3 to 5. The unused divisions of the existing sub-league hold 2,
    // ready for when a division is added. Slot 2 and everything from slot 53 on stay 0, because
    // there is no second sub-league.
    std::vector<int32_t> expected(LEAGUE_STRUCTURE_SIZE, 0);
    expected[0] = 1;
    expected[1] = 3;
    for (int32_t slot = 3; slot <= 5; ++slot) expected[static_cast<size_t>(slot)] = 6;
    for (int32_t slot = 6; slot <= 52; ++slot) expected[static_cast<size_t>(slot)] = 2;
    EXPECT_EQ(buffer_of(p), expected);

    // A league of more sub-leagues and divisions than the buffer holds (an import) fills it to its ends.
    LEAGUE& wide = *league(id);
    // This makes three sub-leagues where the buffer has room for two, and the loop below fills
    // each up to 53 divisions where it has room for 50.
    for (int32_t s = 0; s < 2; ++s) wide.sub_leagues.add(new SUB_LEAGUE(90 + s, "Extra"));
    for (int32_t s = 0; s < 3; ++s)
        for (int32_t d = wide.get_sub_league(s)->divisions.get_count(); d < 53; ++d)
            wide.get_sub_league(s)->divisions.add(new DIVISION(1000 + 100 * s + d, "More"));
    // Counts are cut to what fits: 3 sub-leagues become 2 and 53 divisions become 50. Without the
    // cut, the 51st division of the first sub-league would land in slot 53, which belongs to the
    // second.
    p.load_structure_from_league();
    EXPECT_EQ(p.structure.values[0], 2);
    EXPECT_EQ(p.structure.values[1], 50);
    EXPECT_EQ(p.structure.values[2], 50);
    EXPECT_EQ(p.structure.values[3], 6);
    EXPECT_EQ(p.structure.values[53], 0);  // the added divisions hold no team

    // A deleted league leaves the buffer empty.
    wide.deleted = 1;
    // A league that is only flagged as deleted is still in the list, and the page must treat it as
    // if there were none.
    p.load_structure_from_league();
    EXPECT_EQ(buffer_of(p), std::vector<int32_t>(LEAGUE_STRUCTURE_SIZE, 0));
}

TEST_F(NewGamePageTest, NewLeaguesAreAddedListedAndSelected) {
    const int32_t id = add_fictional_league();
    // Fictional leagues have their own range of ids, starting at this constant. The checks below
    // confirm the default shape of 2 sub-leagues with 2 divisions of 4 teams.
    ASSERT_GE(id, FIRST_FICTIONAL_LEAGUE_ID);
    LEAGUE& top = *league(id);
    EXPECT_EQ(top.sub_leagues.get_count(), 2);
    for (int32_t s = 0; s < 2; ++s) {
        ASSERT_EQ(top.get_sub_league(s)->divisions.get_count(), 2);
        for (int32_t d = 0; d < 2; ++d) EXPECT_EQ(top.get_sub_league(s)->get_division(d)->get_team_count(), 4);
    }
    EXPECT_EQ(static_cast<WM_BUTTON*>(page()->start_button)->enabled, 1);
    EXPECT_EQ(std::string(page()->league_panel->title_label->get_text()), std::string("Selected League: ") + top.name.c_str());

    // "All Levels" of the editor's menu: levels 2 to 6 below the league, which stays selected.
    auto* minors = dynamic_cast<WM_MENU*>(page()->add_minor_league_menu);
    ASSERT_NE(minors, nullptr);
    WM_BUTTON* all_levels = menu_item(*minors, "All Levels");
    ASSERT_NE(all_levels, nullptr);
    EXPECT_STREQ(all_levels->get_text(), "All Levels");
    // The item's callback is called directly with its own user data and value, as a click would
    // do, without opening the menu.
    all_levels->callback(all_levels, all_levels->user_data, all_levels->value);
    frame(2);
    EXPECT_EQ(page()->league_id, id);
    // The levels are gathered in list order and not sorted, so the comparison also checks that the
    // leagues are added from level 2 down to level 6.
    std::vector<int32_t> levels;
    const PTRARRAY& leagues = setup().world->leagues;
    for (int32_t i = 0; i < leagues.get_count(); ++i) {
        const LEAGUE* minor = leagues.get_as<LEAGUE>(i);
        if (minor->parent_league_id == id) levels.push_back(minor->league_level);
    }
    EXPECT_EQ(levels, (std::vector<int32_t>{2, 3, 4, 5, 6}));

    // The list names a minor league with its short level; the top league alone.
    std::vector<std::string> captions;
    // Walks the panel's tree and takes the caption of each button in a grid cell, in the order of
    // the rows.
    std::function<void(const WM_SCREEN_OBJECT&)> collect = [&](const WM_SCREEN_OBJECT& parent) {
        for (const WM_SCREEN_OBJECT* child : parent.get_children()) {
            if (const auto* grid = dynamic_cast<const WM_GRID*>(child)) {
                for (const WM_GRID_ROW* row : grid->rows)
                    for (const WM_SCREEN_OBJECT* cell : row->cells)
                        if (const auto* b = dynamic_cast<const WM_BUTTON*>(cell)) captions.emplace_back(b->get_text());
            }
            collect(*child);
        }
    };
    collect(*page()->setup_panel);
    // The fatal check protects the indexes below. There may be more than six captions, since
    // buttons in other grids of the panel are collected too.
    ASSERT_GE(captions.size(), 6u);
    // Equality shows that the top league has no level after its name. Index 1 is then the level 2
    // league and index 5 the level 6 one.
    EXPECT_EQ(captions[0], top.name.c_str());
    EXPECT_NE(captions[1].find(" (AAA)"), std::string::npos) << captions[1];
    EXPECT_NE(captions[5].find(" (R)"), std::string::npos) << captions[5];
}

TEST_F(NewGamePageTest, ATabClickBuildsANewPageWithTheSameLeague) {
    const int32_t id = add_fictional_league();
    // After the click this pointer is only compared, never followed, because the page it points to
    // has been replaced.
    GAME_CREATE_NEW_GAME_PAGE* before = page();
    click_tab(*before->setup_panel, SETUP_TAB_GAME_OPTIONS);
    GAME_CREATE_NEW_GAME_PAGE* after = page();
    ASSERT_NE(after, nullptr);
    EXPECT_NE(after, before);
    EXPECT_EQ(after->league_id, id);
    EXPECT_EQ(after->setup_tab_item_id, SETUP_TAB_GAME_OPTIONS);
    EXPECT_EQ(after->league_tab_item_id, LEAGUE_TAB_STRUCTURE);
    // A tab click builds the page anew, but must not ask for the wizard again.
    EXPECT_EQ(after->wizard_requested, 0);

    open_league_tab(LEAGUE_TAB_RULES);
    EXPECT_EQ(page()->league_id, id);
    EXPECT_EQ(page()->league_tab_item_id, LEAGUE_TAB_RULES);
    // The two sets of tabs are independent: changing the editor's tab leaves the setup tab where
    // it was.
    EXPECT_EQ(page()->setup_tab_item_id, SETUP_TAB_GAME_OPTIONS);
}

TEST_F(NewGamePageTest, GameOptionsWriteTheWorldAndRowsFollowTheirSwitches) {
    click_tab(*page()->setup_panel, SETUP_TAB_GAME_OPTIONS);
    WORLD& world = *setup().world;
    // The test needs scouting switched on at the start, since the accuracy row is there only then.
    ASSERT_EQ(world.scouting_system_enabled, 1);
    EXPECT_TRUE(has_row(page()->option_grid, "Scouting Accuracy"));

    auto* scouting = control<WM_CHECK_BOX>(page()->option_grid, 4000);
    ASSERT_NE(scouting, nullptr);
    set_box(*scouting, false);
    frame(2);
    EXPECT_EQ(world.scouting_system_enabled, 0);
    EXPECT_FALSE(has_row(page()->option_grid, "Scouting Accuracy"));
    // The box is looked up again, so the test does not depend on the old control outliving the
    // change of rows.
    set_box(*control<WM_CHECK_BOX>(page()->option_grid, 4000), true);
    frame(2);
    EXPECT_TRUE(has_row(page()->option_grid, "Scouting Accuracy"));

    // A list stores the chosen item's value.
    auto* accuracy = control<WM_LIST_BOX>(page()->option_grid, 4092);
    ASSERT_NE(accuracy, nullptr);
    // The second argument is the item's value, not its position in the list, so it can be
    // negative.
    choose(*accuracy, -2);
    EXPECT_EQ(world.scouting_accuracy, -2);

    // Disabling development disables the four speeds.
    for (int32_t code : {4002, 4003, 4004, 4005}) EXPECT_EQ(control<WM_TEXT_EDIT>(page()->option_grid, code)->enabled, 1);
    // The sense is turned round: ticking this box switches development off.
    auto* development = control<WM_CHECK_BOX>(page()->option_grid, 4007);
    ASSERT_NE(development, nullptr);
    set_box(*development, true);
    frame(2);
    EXPECT_EQ(world.player_development_disabled, 1);
    for (int32_t code : {4002, 4003, 4004, 4005}) EXPECT_EQ(control<WM_TEXT_EDIT>(page()->option_grid, code)->enabled, 0);

    // "Financial Coefficient" never stores 0; "Lineup Selection" stores 1 for "Traditional".
    auto* coefficient = control<WM_TEXT_EDIT>(page()->option_grid, 4006);
    ASSERT_NE(coefficient, nullptr);
    EXPECT_STREQ(coefficient->get_text(), "1.000");
    // The coefficient is 1.0 before and after the typed 0; the 2.5 that follows shows that the
    // field does accept other numbers.
    type_into(*coefficient, "0");
    EXPECT_DOUBLE_EQ(world.financial_coefficient, 1.0);
    type_into(*coefficient, "2.5");
    EXPECT_DOUBLE_EQ(world.financial_coefficient, 2.5);
    // An evaluation weight typed with decimals keeps its whole part.
    auto* weight = control<WM_TEXT_EDIT>(page()->option_grid, 4073);
    ASSERT_NE(weight, nullptr);
    type_into(*weight, "42.9");
    EXPECT_EQ(world.previous_year_stats_weight, 42);
    // Typed numbers outside their range are refused with a message naming the field and the range; the
    // option keeps its value (the byte of a weight is never cut down from 500).
    const struct {
        // Each case has the control's code, the text to type, the exact message and a reader for
        // the option behind the field.
        int32_t code;
        const char* typed;
        const char* message;
        // The readers return double for every option, whatever its own type, so one loop can
        // compare them all.
        double (*read)(const WORLD&);
    } refusals[] = {
        {4071, "500", "Ratings Weight must be a number from 0 to 100.", [](const WORLD& w) { return double(w.ratings_weight); }},
        {4072, "x", "Current Year Stats Weight must be a number from 0 to 100.",
         [](const WORLD& w) { return double(w.current_year_stats_weight); }},
        {4006, "150", "Financial Coefficient must be a number from 0 to 100.",
         [](const WORLD& w) { return w.financial_coefficient; }},
        {4002, "11", "Batter Aging Speed must be a number from 0 to 10.", [](const WORLD& w) { return w.batter_aging_speed; }},
    };
    // Development goes back on first, because the aging speed field in the last case is disabled
    // while it is off.
    set_box(*control<WM_CHECK_BOX>(page()->option_grid, 4007), false);
    frame(2);
    for (const auto& r : refusals) {
        SCOPED_TRACE(r.code);
        auto* field = control<WM_TEXT_EDIT>(page()->option_grid, r.code);
        ASSERT_NE(field, nullptr);
        // The value is read just before typing, so a case does not rely on the defaults or on what
        // earlier steps stored.
        const double before = r.read(world);
        type_into(*field, r.typed);
        EXPECT_EQ(newest_message(), r.message);
        EXPECT_DOUBLE_EQ(r.read(world), before);
        // The message has to be closed before the next case, which would otherwise read the old
        // text.
        wm_close_all_dialogs();
        frame(2);
    }
    auto* lineups = control<WM_LIST_BOX>(page()->option_grid, 4070);
    ASSERT_NE(lineups, nullptr);
    choose(*lineups, 0);
    EXPECT_EQ(world.sabermetric_lineups, 0);
    choose(*lineups, 1);
    EXPECT_EQ(world.sabermetric_lineups, 1);
}

TEST_F(NewGamePageTest, TheGameNameTakesOnlyFileNameCharacters) {
    // The name field is searched for by its code in the grids of the panel. The null check in the
    // lambda keeps the first one found, even though the walk goes on.
    WM_TEXT_EDIT* name = nullptr;
    std::function<void(const WM_SCREEN_OBJECT&)> find = [&](const WM_SCREEN_OBJECT& parent) {
        for (WM_SCREEN_OBJECT* child : parent.get_children()) {
            if (auto* grid = dynamic_cast<WM_GRID*>(child); grid != nullptr && name == nullptr) name = control<WM_TEXT_EDIT>(grid, 2);
            find(*child);
        }
    };
    find(*page()->setup_panel);
    ASSERT_NE(name, nullptr);
    type_into(*name, "My/Game*2");
    // The slash and the asterisk are dropped and the other characters kept, so the name is
    // shortened and not refused.
    EXPECT_STREQ(setup().get_game_name().c_str(), "MyGame2");
}

TEST_F(NewGamePageTest, TheStartingYearIsClampedAndMovesEveryDate) {
    const int32_t id = add_fictional_league();
    WORLD& world = *setup().world;
    LEAGUE& top = *league(id);
    // The arguments are month, year and day, so this is 5 June 2010.
    top.draft_date.set_date(6, 2010, 5);
    top.trade_deadline_date.set_date(7, 2010, 31);
    world.add_league_event(CALENDAR_DATE(), 0, id, nullptr);
    auto* event = world.league_events.get_as<LEAGUE_EVENT>(world.league_events.get_count() - 1);
    event->start_date.set_date(10, 2010, 2);
    // The year stands in the name twice to show that only the leading one follows the world; the
    // second must stay 2010 in every case.
    event->name.assign("2010 Playoffs of 2010");
    auto* game = new SCHEDULED_GAME;
    game->year = 2010;
    game->month = 5;
    game->day = 1;
    game->league_id = id;
    world.scheduled_games.add(game);

    // A year below 1800 is taken as 1800, one above 3000 as 3000, with every date moved; no message.
    const struct {
        // The cases run one after another on the same world: 2010 to 1995, then 1800, 3000 and
        // back to 2010. Each starts from the dates and the event name the one before it left.
        const char* typed;
        int32_t year;
        const char* event_name;
    } cases[] = {
        {"1995", 1995, "1995 Playoffs of 2010"},
        {"1750", 1800, "1800 Playoffs of 2010"},
        {"3500", 3000, "3000 Playoffs of 2010"},
        {"2010", 2010, "2010 Playoffs of 2010"},
    };
    int32_t previous = 2010;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        ASSERT_NE(page()->start_year_field, nullptr);
        type_into(*page()->start_year_field, c.typed, true);
        // An empty text means that no box opened: a year out of range is corrected silently here,
        // unlike the numbers of the game options.
        EXPECT_EQ(newest_message(), "");
        wm_close_all_dialogs();
        frame(2);
        EXPECT_EQ(world.world_start_year, c.year);
        EXPECT_EQ(world.current_date.year, c.year);
        EXPECT_EQ(top.draft_date.year, c.year);
        EXPECT_EQ(top.trade_deadline_date.year, c.year);
        EXPECT_EQ(top.historical_year, c.year);
        EXPECT_EQ(game->year, c.year);
        // The event moves by the change in years.
        EXPECT_EQ(event->start_date.year, 2010 + (c.year - 2010));
        // Only the year moves; the month has to stay as it was set.
        EXPECT_EQ(event->start_date.month, 10);
        EXPECT_STREQ(event->name.c_str(), c.event_name);
        // The field must show the year in use, not the one typed: after 3500 it reads 3000.
        EXPECT_STREQ(page()->start_year_field->get_text(), std::to_string(c.year).c_str());
        previous = c.year;
    }
    (void)previous;
}

TEST_F(NewGamePageTest, AStructureChangeRebuildsTheLeagueUnderItsId) {
    const int32_t id = add_fictional_league();
    // A game of the old structure, which must not survive the rebuilding of its league.
    auto* game = new SCHEDULED_GAME;
    game->league_id = id;
    game->year = 2010;
    setup().world->scheduled_games.add(game);

    // Division count of sub-league 1 from 2 to 3: the third division takes 2 teams.
    auto* divisions = control<WM_LIST_BOX>(page()->structure_grid, 28);
    ASSERT_NE(divisions, nullptr);
    choose(*divisions, 3);
    // The id stays, but the league behind it is rebuilt, so the reference below is taken only
    // after the change.
    EXPECT_EQ(page()->league_id, id);
    LEAGUE& rebuilt = *league(id);
    ASSERT_EQ(rebuilt.get_sub_league(0)->divisions.get_count(), 3);
    // The new division gets its size from the buffer: the third division of the first sub-league
    // is slot 5, which holds 2 in a default league.
    EXPECT_EQ(rebuilt.get_sub_league(0)->get_division(2)->get_team_count(), 2);
    EXPECT_EQ(rebuilt.get_sub_league(1)->divisions.get_count(), 2);
    int32_t games = 0;
    for (int32_t i = 0; i < setup().world->scheduled_games.get_count(); ++i) {
        const auto* g = setup().world->scheduled_games.get_as<SCHEDULED_GAME>(i);
        // A game may be taken out of the list or just flagged as deleted; either way it no longer
        // counts.
        if (g->league_id == id && g->deleted == 0) ++games;
    }
    EXPECT_EQ(games, 0);

    // One sub-league, then two again: the second takes the first's shape.
    choose(*control<WM_LIST_BOX>(page()->structure_grid, 27), 1);
    // The next two choices change the first division to 6 teams and bring back the second
    // sub-league. The controls are looked up for each choice, since every one rebuilds the league.
    EXPECT_EQ(league(id)->sub_leagues.get_count(), 1);
    choose(*control<WM_LIST_BOX>(page()->structure_grid, 50), 6);
    choose(*control<WM_LIST_BOX>(page()->structure_grid, 27), 2);
    LEAGUE& two = *league(id);
    ASSERT_EQ(two.sub_leagues.get_count(), 2);
    // The second sub-league had 2 divisions before it was removed. It returns with 3, of which the
    // first has 6 teams, so its shape comes from the first sub-league and not from its own past.
    ASSERT_EQ(two.get_sub_league(1)->divisions.get_count(), 3);
    EXPECT_EQ(two.get_sub_league(1)->get_division(0)->get_team_count(), 6);
    EXPECT_EQ(two.get_sub_league(1)->get_division(2)->get_team_count(), 2);
    // The team count lists never offer a division of one team.
    const auto* teams = control<WM_LIST_BOX>(page()->structure_grid, 101);
    ASSERT_NE(teams, nullptr);
    EXPECT_EQ(item_values(*teams).front(), 2);
    EXPECT_EQ(item_values(*teams).back(), 50);
}

TEST_F(NewGamePageTest, PresetBoxesBuildAndRemoveTheirLeagues) {
    GAME_CREATE_NEW_GAME_PAGE& p = *page();
    ASSERT_NE(p.standard_league_boxes[2], nullptr);
    // The array has an entry beyond the boxes in use, and it stays null.
    EXPECT_EQ(p.standard_league_boxes[NEW_GAME_PRESET_BOXES], nullptr);
    set_box(*p.standard_league_boxes[2], true);
    frame(2);
    // Ticking the box at index 2 makes the league with id 4 and selects it at once.
    EXPECT_EQ(page()->league_id, 4);
    ASSERT_NE(league(4), nullptr);
    EXPECT_TRUE(page()->standard_league_boxes[2]->is_checked());
    EXPECT_EQ(page()->structure.values[0], league(4)->sub_leagues.get_count());
    // The box is taken from the current page; the reference from the start of the test is not used
    // after the first click.
    set_box(*page()->standard_league_boxes[2], false);
    frame(2);
    EXPECT_EQ(page()->league_id, 0);
    const LEAGUE* gone = league(4);
    // Both outcomes count as removed: no league of that id, or one flagged as deleted. The null
    // test must come first.
    EXPECT_TRUE(gone == nullptr || gone->deleted != 0);
    EXPECT_FALSE(page()->standard_league_boxes[2]->is_checked());
}

TEST_F(NewGamePageTest, CancelLeavesTheSetupForTheDatabasePage) {
    add_fictional_league();
    // Kept to show that cancelling neither replaces the setup database nor empties it.
    DATABASE* before = gs_setup_database;
    const int32_t leagues = before->world->leagues.get_count();
    // The command asks for the other page, and the switch after it makes the change.
    EXPECT_EQ(page()->handle(nullptr, NEW_GAME_CANCEL, 0), 10);
    wm_switch_pages(wm_system(), WM_AREA_MAIN);
    STAND_IN_PAGE* shown = shown_stand_in_page();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->page_id, 1);
    EXPECT_EQ(gs_setup_database, before);
    EXPECT_EQ(before->world->leagues.get_count(), leagues);
}

TEST_F(NewGamePageTest, TemplatesAreSavedUnderSafeNamesOnly) {
    add_fictional_league();
    // The order of the cases matters: the second types the name the first has just saved and so
    // meets an existing file.
    const struct {
        const char* name;
        const char* title;
        const char* text;
    } cases[] = {
        {"my_template", "Information", "Saved template successfully!"},
        {"my_template", "Error!", "Could not save template! File already exists?"},
        {"a/b", "Error!", "A template name must not be empty nor contain \"/\", \"\\\" or \"..\"."},
        {"..", "Error!", "A template name must not be empty nor contain \"/\", \"\\\" or \"..\"."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The command opens the dialog that asks for the name; nothing is saved until the second
        // command below.
        EXPECT_EQ(page()->handle(nullptr, NEW_GAME_SAVE_TEMPLATE, 0), 0);
        frame();
        EXPECT_EQ(newest_title(), "Enter Template Name (i.e. \"my_template\")");
        auto* dialog = dynamic_cast<ENTER_TEXT_DIALOG*>(wm_newest_visible_top_level());
        ASSERT_NE(dialog, nullptr);
        dialog->get_field()->set_text(c.name);
        // The confirm command is sent to the page while the dialog is still open with the name in
        // its field. The test then closes the dialog itself, so that the message is the newest
        // window.
        EXPECT_EQ(page()->handle(nullptr, NEW_GAME_SAVE_TEMPLATE_OK, 0), 4);
        wm_close_dialog_object(dialog);
        frame();
        EXPECT_EQ(newest_title(), c.title);
        EXPECT_EQ(newest_message(), c.text);
        wm_close_all_dialogs();
        frame();
    }
    EXPECT_TRUE(fs::exists(temp_.file("custom/world_templates/my_template.wtp")));
    // The name with the slash must not leave a folder behind either.
    EXPECT_FALSE(fs::exists(temp_.file("custom/a")));
}

TEST_F(NewGamePageTest, StartGameRefusesAnExistingGameName) {
    add_fictional_league();
    // An empty folder named after the game is enough for the name to count as taken.
    fs::create_directories(temp_.file(std::string("saved/") + setup().get_game_name().c_str() + ".lg"));
    click(*static_cast<WM_BUTTON*>(page()->start_button));
    EXPECT_EQ(newest_title(), "Error!");
    EXPECT_EQ(newest_message(), "A game with the same name already exists!");
    // The name is checked before the managers dialog, so the user is not asked for managers in
    // vain.
    EXPECT_EQ(new_game_managers_dialog(), nullptr);
}

TEST_F(NewGamePageTest, StartGameOpensTheManagersDialogWhoseConfirmCreatesTheGame) {
    add_fictional_league();
    // A page put into the recent list by hand, so that the last check can see the list being
    // cleared.
    PAGE_LINK old_page;
    old_page.page_id = 13;
    page_links().recent.push_back(old_page);
    click(*static_cast<WM_BUTTON*>(page()->start_button));
    ADD_MANAGER_DIALOG* dialog = new_game_managers_dialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(newest_title(), "Add Human Manager to Game");
    // A manager who wants a password but typed none: the creation refuses and the page stays.
    ASSERT_NE(dialog->selected_manager, nullptr);
    dialog->selected_manager->use_password = 1;
    click(*dialog->button_of_kind(BUTTON_POSITIVE));
    frame(1);
    EXPECT_EQ(newest_title(), "Error!");
    EXPECT_EQ(newest_message().rfind("This manager wants to use a password but has not entered one: ", 0), 0u);
    // After the refusal there is no pending request, the page is still there and no game database
    // exists, so the user can correct the entry and try again.
    EXPECT_FALSE(new_game_create_requested());
    EXPECT_NE(page(), nullptr);
    EXPECT_EQ(gs_game_database, nullptr);
    // The error box closes by its "OK", by Escape and by Return (its "Help" leaves it open); each time the
    // managers dialog's confirm shows it again.
    for (int32_t way = 0; way < 3; ++way) {
        SCOPED_TRACE(way);
        // The first pass uses the box already open from above. The later ones go through the
        // managers dialog again and set the flag anew to get the same error.
        if (way > 0) {
            click(*static_cast<WM_BUTTON*>(page()->start_button));
            ASSERT_NE(new_game_managers_dialog(), nullptr);
            new_game_managers_dialog()->selected_manager->use_password = 1;
            click(*new_game_managers_dialog()->button_of_kind(BUTTON_POSITIVE));
            frame(1);
        }
        auto* box = dynamic_cast<MESSAGE_BOX*>(wm_newest_visible_top_level());
        ASSERT_NE(box, nullptr);
        ASSERT_EQ(newest_title(), "Error!");
        if (way == 0) {
            click(*box->button_of_kind(BUTTON_HELP));
            EXPECT_EQ(wm_newest_visible_top_level(), box);
            click(*box->button_of_kind(BUTTON_ACKNOWLEDGE));
        } else {
            // The second pass closes the box by Escape and the third by Return.
            harness.window().tap_key(way == 1 ? VK_ESCAPE : VK_RETURN);
            frame(2);
        }
        // No window at all is left, so the managers dialog has closed too and has to be opened
        // again by the start button.
        EXPECT_EQ(wm_newest_visible_top_level(), nullptr);
    }
    // With the flag cleared, the missing password no longer stops the creation.
    setup().human_managers.get_as<HUMAN_MANAGER>(0)->use_password = 0;
    // The pages area's history goes with the new game too: a page kept in it would stay behind the new one.
    WM_SCREEN_AREA& pages = *wm_area(WM_AREA_MAIN);
    // Marks the page on show as one to keep, which would normally leave it in the area behind the
    // next page.
    pages.slots[pages.current_slot].keep_in_history = 1;
    click(*static_cast<WM_BUTTON*>(page()->start_button));
    ASSERT_NE(new_game_managers_dialog(), nullptr);
    click(*new_game_managers_dialog()->button_of_kind(BUTTON_POSITIVE));
    frame(3);
    // A single slot at index 0 means that the marked page was dropped and only the new game's
    // first page is left.
    EXPECT_EQ(pages.slot_count, 1);
    EXPECT_EQ(pages.current_slot, 0);
    ASSERT_NE(gs_game_database, nullptr);
    EXPECT_NE(gs_game_database->loaded, 0);
    STAND_IN_PAGE* home = shown_stand_in_page();
    ASSERT_NE(home, nullptr);
    EXPECT_EQ(home->page_id, 5);
    // The recent pages start again: only the new first page is listed.
    for (const PAGE_LINK& link : page_links().recent) EXPECT_EQ(link.page_id, 5);
}

}  // namespace
