// Tests of the manager home page on a generated world: its tabs, link and title, the pages its navigation
// events open, the play buttons and what they simulate, and the advice, team, owner and play boxes.
#include <algorithm>
#include <csignal>
#include <functional>
#include <string>
#include <vector>

#include "framework/app_settings.h"
#include "framework/hyper_text.h"
#include "zirk/font.h"
#include "manager_home_fixture.h"
#include "mytools/enum_position_texts.h"
#include "model/contracts/contract_offer.h"
#include "model/league/league_codes.h"
#include "model/league/league_records.h"
#include "mytools/date_texts.h"
#include "model/world/scheduled_game.h"
#include "mytools/date_texts.h"
#include "model/world/world_state.h"
#include "pages/manager/available_jobs_page.h"
#include "model/league/league_playoffs.h"
#include "model/player/player.h"
#include "model/stats/statistics_lines.h"
#include "mytools/enum_codes.h"
#include "model/team/team_history.h"
#include "model/team/team_identity.h"
#include "pages/manager/manager_history_page.h"
#include "pages/manager/manager_home_texts.h"
#include "pages/lists/trading_card.h"
#include "pages/manager/owner_confidence_page.h"
#include "pages/search/search_pages.h"
#include "pages/simulation/sim_page.h"
#include "stand_in_pages.h"
#include "wm_menu.h"
#include "zirk/image.h"
#include "zirk/stop_signals.h"
#include "zirk/text_draw.h"
#include "wm_system.h"

namespace manager_home_test {
namespace {

// Matches whole strings: a list holding "Next Game: Today" does not contain "Next Game". That
// keeps the EXPECT_FALSE checks on button captions narrow, since a longer text that merely
// includes the caption does not count.
bool contains(const std::vector<std::string>& texts, const std::string& text) {
    return std::find(texts.begin(), texts.end(), text) != texts.end();
}

// rfind with position 0 can match at the very start of the row and nowhere else, so this is a
// prefix test. An empty list gives false. It serves rows whose label is fixed while the value
// after the bar depends on the generated world.
bool any_row_starts_with(const std::vector<std::string>& rows, const std::string& start) {
    return std::any_of(rows.begin(), rows.end(), [&](const std::string& row) { return row.rfind(start, 0) == 0; });
}

// The buttons under the object that send the event with the value.
int32_t buttons_sending(const WM_SCREEN_OBJECT* parent, intptr_t event, intptr_t value) {
    // The parent itself is not counted, just what lies below it. The null check also covers the
    // recursion: a null child fails the cast below, and the recursive call on it returns 0.
    int32_t count = 0;
    if (parent == nullptr) return 0;
    for (const WM_SCREEN_OBJECT* child : parent->get_children()) {
        if (const auto* sender = dynamic_cast<const WM_BUTTON*>(child);
            sender != nullptr && sender->user_data == event && sender->value == value)
            ++count;
        // Runs for buttons too, so a button nested in another button is found. Two matching
        // buttons at different depths add up to 2.
        count += buttons_sending(child, event, value);
    }
    return count;
}

using ManagerHomePage = MANAGER_HOME_TEST;

TEST_F(ManagerHomePage, FrameTabsTitleAndLink) {
    ASSERT_NE(home(), nullptr);
    EXPECT_EQ(home()->main_title, "Ada Gray Home");
    // The recent pages name the tab shown.
    PAGE_LINK current;
    // An ASSERT, because the title read next would come from an unfilled link if no current page
    // link were found.
    ASSERT_TRUE(get_current_page_link(current));
    EXPECT_EQ(current.title, "Ada Gray Home (Manager Home)");
    ASSERT_NE(home()->panel, nullptr);
    EXPECT_EQ(home()->panel->tab_count, 2);
    EXPECT_NE(home()->welcome_box, nullptr);
    EXPECT_NE(home()->team_box, nullptr);
    EXPECT_NE(home()->owner_box, nullptr);
    EXPECT_NE(home()->play_box, nullptr);
    EXPECT_NE(home()->timeline_box, nullptr);

    // Every build, of any tab, takes the program's team file handling into the world for the automator.
    const int32_t handling = current_app_settings().handle_team_files_after_import;
    // The program's settings are not part of the generated world, so the old value is kept
    // beforehand and put back at the end of this step. The EXPECT between does not leave the test
    // when it fails, so the restore is still reached.
    current_app_settings().handle_team_files_after_import = 2;
    // Cleared after the setting is changed: the world was built with some value already, and from
    // 0 the 2 can come from nowhere but the build of the page that follows.
    world().team_file_after_import = 0;
    open_home(MANAGER_TAB_HOME);
    EXPECT_EQ(world().team_file_after_import, 2);
    current_app_settings().handle_team_files_after_import = handling;

    // A commissioner in a world that is not an online league gets two tabs; tab 3 shows the home tab.
    manager()->set_commissioner_rights(true);
    // Rights and league mode are read when a page is built, so the test reopens the page after
    // each change instead of looking at the one shown before. This first request falls back to the
    // home tab although the commissioner tab was asked for.
    open_home(MANAGER_TAB_COMMISSIONER);
    ASSERT_NE(home(), nullptr);
    EXPECT_EQ(home()->shown_tab(), MANAGER_TAB_HOME);
    EXPECT_EQ(home()->panel->tab_count, 2);
    // In an online league he gets the third tab.
    world().online_league_mode = 1;
    open_home(MANAGER_TAB_COMMISSIONER);
    EXPECT_EQ(home()->shown_tab(), MANAGER_TAB_COMMISSIONER);
    EXPECT_EQ(home()->panel->tab_count, 3);
    EXPECT_NE(home()->commish_links, nullptr);
    EXPECT_NE(home()->automator_log_box, nullptr);

    // A link without a user id opens the home tab; the link holds the user id and the tab.
    PAGE_LINK empty;
    // Nothing is written to the link besides the page id, so the page finds neither user id nor
    // tab in it and has to choose its defaults.
    empty.page_id = MANAGER_HOME_PAGE_ID;
    ASSERT_TRUE(create_page_from_link(empty));
    apply_pages();
    EXPECT_EQ(home()->shown_tab(), MANAGER_TAB_HOME);
    PAGE_LINK written;
    ASSERT_TRUE(home()->write_to_page_link(written));
    size_t cursor = 0;
    int32_t user = 0, tab = 0;
    // The values come back in the order in which they were written, each read moving the cursor
    // on. The user id must be read first even though the test compares just the tab; skipping it
    // would deliver the user id as the tab.
    ASSERT_TRUE(written.read_int(cursor, user));
    ASSERT_TRUE(written.read_int(cursor, tab));
    EXPECT_EQ(tab, MANAGER_TAB_HOME);
}

TEST_F(ManagerHomePage, TabClickOpensANewPageForThatTab) {
    ASSERT_NE(home(), nullptr);
    WM_BUTTON* options = nullptr;
    // The button is found by the tab value it sends, so the test does not depend on the order or
    // the captions of the tab buttons.
    for (WM_BUTTON* tab : home()->panel->tab_buttons)
        if (tab->value == MANAGER_TAB_OPTIONS) options = tab;
    ASSERT_NE(options, nullptr);
    click(*options);
    // The click replaces the page, so home() is asked again and the button pointer taken from the
    // old panel is not used after this point.
    ASSERT_NE(home(), nullptr);
    EXPECT_EQ(home()->shown_tab(), MANAGER_TAB_OPTIONS);
    // A missing welcome box beside an existing options frame shows that the boxes of the home tab
    // are not built, rather than merely hidden, on the options tab.
    EXPECT_EQ(home()->welcome_box, nullptr);
    EXPECT_NE(home()->options_frame, nullptr);
}

// The lower bar's manager icons open the manager home page on their tabs.
using UserRoadsManagerHome = MANAGER_HOME_TEST;

// The options icon comes first on purpose: the second click then has to change the tab back, which
// it could not prove if the home tab were still showing.
TEST_F(UserRoadsManagerHome, TheLowerBarsManagerIconsOpenTheHomeAndTheOptionsTab) {
    ASSERT_NE(lower_area_page, nullptr);
    ASSERT_NE(lower_area_page->manager_options_button, nullptr);
    click(*lower_area_page->manager_options_button);
    ASSERT_NE(home(), nullptr);
    EXPECT_EQ(home()->shown_tab(), MANAGER_TAB_OPTIONS);
    EXPECT_NE(home()->options_frame, nullptr);
    ASSERT_NE(lower_area_page->manager_home_button, nullptr);
    click(*lower_area_page->manager_home_button);
    ASSERT_NE(home(), nullptr);
    EXPECT_EQ(home()->shown_tab(), MANAGER_TAB_HOME);
    EXPECT_NE(home()->welcome_box, nullptr);
}

// The upper bar's manager menu opens the home page on the tab each item names; the lower bar's search icon
// opens the player search.
TEST_F(UserRoadsManagerHome, TheBarsOpenTheTabTheirItemsName) {
    ASSERT_NE(upper_area_page, nullptr);
    ASSERT_NE(upper_area_page->manager_menu, nullptr);
    const WM_FLOATING_MENU* items = upper_area_page->manager_menu->popup;
    ASSERT_NE(items, nullptr);
    // Command 2 is tried before command 1, so each step has to move the page to a different tab.
    // The command is the item's user_data, and the search below goes by it instead of by row.
    for (const auto& [command, tab] : {std::pair{2, MANAGER_TAB_OPTIONS}, std::pair{1, MANAGER_TAB_HOME}}) {
        WM_BUTTON* item = nullptr;
        for (int32_t row = 0; row < items->get_row_count(); ++row)
            if (WM_BUTTON* candidate = items->get_item(row); candidate != nullptr && candidate->user_data == command)
                item = candidate;
        ASSERT_NE(item, nullptr) << command;
        // The callback is fired directly so its result can be seen. The 10 is the same result the
        // page's navigation events give in the tests below; the new page is in place once
        // apply_pages has run, not before.
        EXPECT_EQ(item->fire_callback(), 10) << command;
        apply_pages();
        ASSERT_NE(home(), nullptr) << command;
        EXPECT_EQ(home()->shown_tab(), tab) << command;
    }
    ASSERT_NE(lower_area_page, nullptr);
    ASSERT_NE(lower_area_page->player_search_button, nullptr);
    click(*lower_area_page->player_search_button);
    // The area hands out an untyped pointer, on which dynamic_cast cannot work. It is first cast
    // to the common page base, and from there the checked cast tells whether the page has the
    // expected class.
    auto* search = dynamic_cast<MANAGER_PLAYER_SEARCH_PAGE*>(static_cast<WM_PAGE_BASE*>(get_area_current_page(WM_AREA_MAIN)));
    ASSERT_NE(search, nullptr);
    ASSERT_NE(search->panel_frame, nullptr);
    EXPECT_EQ(search->panel_frame->selected_id, PLAYER_SEARCH_TAB_SEARCH);
    EXPECT_NE(search->list_panel, nullptr) << "the search lists the players";
}

TEST_F(ManagerHomePage, NavigationEventsOpenTheirPages) {
    const int32_t own = manager()->team_id;
    // One row per event: the page id that must open and the two arguments it must receive. Some
    // codes carry an id inside them: 1000 + 7 opens page 3 with 7 as its first argument, 20000 + 5
    // opens page 3 with 5, and 600000 + 12 opens page 26 with 12.
    const struct {
        int32_t event;
        int32_t page_id;
        int32_t first;
        int32_t second;
    } cases[] = {
        {200, 3, own, 4},   {201, 3, own, 11},  {204, 18, 0, 8},  {210, 3, own, 5},   {213, 28, 0, 1},
        {214, 41, 0, 1},    {216, 39, 0, 1},    {217, 35, 0, 1},  {218, 12, 0, 0},    {219, 8, 0, 1},
        {220, 9, 0, 1},     {224, 11, 0, 0},    {225, 31, 0, 0},  {226, 21, 0, 8},    {233, 17, 0, 1},
        {235, 19, 0, 1},    {236, 3, own, 36},  {237, 15, 0, 0},  {293, 43, 0, 0},    {1000 + 7, 3, 7, 1},
        {20000 + 5, 3, 5, 8}, {-1009, 6, 44, 0}, {600000 + 12, 26, 12, 0},
        {202, 3, own, 16},  {203, 3, own, 18},  {206, 18, 0, 1},  {207, 18, 0, 2},   {208, 18, 0, 14},
        {209, 18, 0, 7},    {211, 3, own, 6},   {212, 18, 0, 4},  {215, 41, 0, 2},   {221, 3, own, 22},
        {222, 3, own, 24},  {223, 3, own, 28},  {230, 3, own, 35}, {231, 3, own, 29}, {232, 14, 0, 4},
        {234, 14, 0, 1},
    };
    for (const auto& c : cases) {
        // Each case starts from a new home page, because the case before it has left another page
        // in the main area and home() would no longer find one.
        open_home(MANAGER_TAB_HOME);
        ASSERT_NE(home(), nullptr);
        // Event -1009 takes its argument from the value passed along, hence the 44 that comes back
        // as the first argument of page 6. The other events are sent with value 0 and have to find
        // their arguments in the code or in the manager's data.
        EXPECT_EQ(home()->handle_page(nullptr, c.event, c.event == -1009 ? 44 : 0), 10) << c.event;
        apply_pages();
        auto* shown = static_cast<WM_PAGE_BASE*>(get_area_current_page(WM_AREA_MAIN));
        ASSERT_NE(shown, nullptr) << c.event;
        EXPECT_EQ(shown->page_id, c.page_id) << c.event;
        // Pages built already carry their own link; the others' placeholders show the arguments given.
        if (page_maker(c.page_id) != nullptr) continue;
        // For page ids without a maker the fixture shows a placeholder that keeps the arguments it
        // was opened with. The first one is the manager's team where the table says own.
        STAND_IN_PAGE* placeholder = shown_stand_in_page();
        ASSERT_NE(placeholder, nullptr) << c.event;
        EXPECT_EQ(placeholder->arguments[0], c.first) << c.event;
        EXPECT_EQ(placeholder->arguments[1], c.second) << c.event;
    }
    // Codes between the ranges reach no handler.
    open_home(MANAGER_TAB_HOME);
    // The codes 999, 19999 and 599999 lie one below the offsets 1000, 20000 and 600000 used in the
    // table, so a range check that is off by one would answer here. A result of 0 opens nothing,
    // which is why the page need not be reopened inside the loop.
    for (int32_t event : {999, 8999, 19999, 28999, 599999}) EXPECT_EQ(home()->handle_page(nullptr, event, 0), 0) << event;
}

TEST_F(ManagerHomePage, PlayButtonsSimulateDays) {
    ASSERT_NE(home(), nullptr);
    // Auto-Play Today, clicked: one day.
    CALENDAR_DATE before = world().current_date;
    WM_BUTTON* today = button(home()->play_box, "Auto-Play Today");
    ASSERT_NE(today, nullptr);
    click(*today);
    // The expected day is computed on a copy with add_days, so the test also holds on the last day
    // of a month or year, where adding 1 to the day field would not.
    CALENDAR_DATE expected = before;
    expected.add_days(1);
    EXPECT_TRUE(world().current_date.is_same_day(expected));
    // The day may leave a notice for the user (a trade proposal, an injury): he reads it before he plays on.
    while (is_notice_pending()) clear_pending_notice();

    // Auto-Play until next Game for a game of the past simulates one day too.
    SCHEDULED_GAME* next = manager_home::next_game_of(database(), manager()->team_id);
    // The same scheduled game serves the three following steps with changed dates. The pointer
    // leads into the database, so a date written here is the date the page reads when its event
    // arrives.
    ASSERT_NE(next, nullptr);
    open_home(MANAGER_TAB_HOME);
    before = world().current_date;
    const int32_t past_id = next->game_id;
    // The game's real date is kept, since the steps below overwrite it and the last one expects
    // exactly this date on the simulation page.
    const uint8_t day = next->day, month = next->month;
    const uint16_t year = next->year;
    next->day = 1;
    next->month = 1;
    // Together with day 1 and month 1 this gives the first of January of the current year, a date
    // that lies behind any later day of that year.
    next->year = static_cast<uint16_t>(before.year);
    // This user setting chooses the way the event is carried out: with 0 the days are simulated
    // inside the call and the result is 6, with 1 a simulation page is opened and the result is
    // 10.
    local_user().auto_play_display = 0;
    EXPECT_EQ(home()->handle_page(nullptr, MANAGER_EVENT_AUTO_PLAY_TO_GAME, past_id), 6);
    expected = before;
    expected.add_days(1);
    EXPECT_TRUE(world().current_date.is_same_day(expected));
    next->day = day;
    next->month = month;
    next->year = year;

    // A game three days ahead: a stop signal ends the run after the first day (the first pass always plays).
    while (is_notice_pending()) clear_pending_notice();
    // Reopened because the simulated day changed the world after the previous page was built. The
    // pending notices are cleared first, so that a notice left by that day is not what ends the
    // run below.
    open_home(MANAGER_TAB_HOME);
    before = world().current_date;
    CALENDAR_DATE ahead = before;
    // Three days ahead makes the stop visible: from the 5th the run would otherwise go on towards
    // the 8th, while the stopped run must end on the 6th.
    ahead.add_days(3);
    next->day = ahead.day;
    next->month = ahead.month;
    next->year = ahead.year;
    // The handlers must stand before the signal is raised, because SIGINT ends the process by
    // default. The check for a pending signal then confirms that the run starts with the request
    // already noted.
    install_stop_signals();
    ASSERT_EQ(raise(SIGINT), 0);
    ASSERT_TRUE(stop_signal_pending());
    EXPECT_EQ(home()->handle_page(nullptr, MANAGER_EVENT_AUTO_PLAY_TO_GAME, past_id), 6);
    // The handlers are removed right after the run, so the interrupted state does not reach into
    // the simulation page opened further below.
    remove_stop_signals();
    expected = before;
    expected.add_days(1);
    EXPECT_TRUE(world().current_date.is_same_day(expected));
    // The real date must be back before the last step. If the date three days ahead stayed in the
    // game, the simulation page would get that one as its target.
    next->day = day;
    next->month = month;
    next->year = year;

    // With the simulation page preferred, that page opens with the game's date.
    local_user().auto_play_display = 1;
    // Built after the setting has changed, so both the page and its event work with the new
    // preference.
    open_home(MANAGER_TAB_HOME);
    before = world().current_date;
    EXPECT_EQ(home()->handle_page(nullptr, MANAGER_EVENT_AUTO_PLAY_TO_GAME, past_id), 10);
    // The page is looked at as it opens: its frames would play the days at once and close it at the date.
    wm_switch_pages(wm_system(), WM_AREA_MAIN);
    auto* simulation = dynamic_cast<SIM_PAGE*>(static_cast<WM_PAGE_BASE*>(get_area_current_page(WM_AREA_MAIN)));
    ASSERT_NE(simulation, nullptr);
    EXPECT_EQ(simulation->command, 3);
    // The target is the date read from the scheduled game whose id was sent, not a date carried by
    // the event itself.
    EXPECT_EQ(simulation->target_date.year, year);
    EXPECT_EQ(simulation->target_date.month, month);
    EXPECT_EQ(simulation->target_date.day, day);
}

TEST_F(ManagerHomePage, NextGameButtonsFollowTheDateAndTheLeague) {
    SCHEDULED_GAME* next = manager_home::next_game_of(database(), manager()->team_id);
    ASSERT_NE(next, nullptr);
    // A game of today: "Today" and "PLAY BALL!".
    next->day = world().current_date.day;
    // Day, month and year are all copied from the world's date, because the caption compares the
    // complete date; a game on the same day of another month would count as a later one.
    next->month = world().current_date.month;
    next->year = world().current_date.year;
    open_home(MANAGER_TAB_HOME);
    std::vector<std::string> texts;
    texts_under(home()->play_box, texts);
    EXPECT_TRUE(contains(texts, "Next Game: Today"));
    EXPECT_TRUE(contains(texts, "PLAY BALL!"));
    EXPECT_FALSE(contains(texts, "Auto-Play until next Game"));
    // The schedule's picture and "PLAY BALL!" both start the game.
    EXPECT_EQ(buttons_sending(home()->play_box, MANAGER_EVENT_PLAY_BALL, next->game_id), 2);
    // A later game: its date and the auto-play button.
    CALENDAR_DATE later = world().current_date;
    later.add_days(3);
    next->day = later.day;
    next->month = later.month;
    next->year = later.year;
    open_home(MANAGER_TAB_HOME);
    // texts_under adds to the list it is given. Without clearing, the "PLAY BALL!" and "Today"
    // texts of the previous build would still be in it and spoil the checks that follow.
    texts.clear();
    texts_under(home()->play_box, texts);
    // Month, day and year are written without leading zeros, so the seventh of April 2030 reads
    // "Next Game: 4/7/2030". std::to_string gives the same form.
    EXPECT_TRUE(contains(texts, "Next Game: " + std::to_string(later.month) + "/" + std::to_string(later.day) + "/" +
                                    std::to_string(later.year)));
    EXPECT_TRUE(contains(texts, "Auto-Play until next Game"));
    EXPECT_TRUE(contains(texts, "Auto-Play Today"));
    // In an online league a manager who is not the commissioner gets no play buttons.
    world().online_league_mode = 1;
    // Both conditions are set, since online mode alone is not enough: the buttons vanish for a
    // manager who lacks commissioner rights in an online league.
    manager()->set_commissioner_rights(false);
    open_home(MANAGER_TAB_HOME);
    texts.clear();
    texts_under(home()->play_box, texts);
    EXPECT_FALSE(contains(texts, "Auto-Play until next Game"));
    EXPECT_FALSE(contains(texts, "Auto-Play Today"));
    EXPECT_FALSE(contains(texts, "PLAY BALL!"));
}

TEST_F(ManagerHomePage, TeamAndOwnerBoxes) {
    TEAM& own = *team();
    own.w = 10;
    own.l = 7;
    // 10 wins in 17 games are 0.5882, which the record row shows as .588, with three digits and no
    // leading zero. The percentage is stored beside wins and losses, so the test has to set it
    // itself.
    own.pct = 10.0 / 17.0;
    own.gb = 3.5;
    own.pos = 2;
    // An interest of 110 together with a modifier of 10 must read as 100 in the owner box, the
    // full mark of its "100 / 100" scale.
    own.finances.fan_interest = 110;
    own.finances.fan_modifier = 10;
    open_home(MANAGER_TAB_HOME);
    // rows_of joins the cells of a row with a bar, so one string checks both the label and its
    // value. The size is asserted before the first two rows are read by index.
    const std::vector<std::string> team_rows = rows_of(home()->team_grid);
    ASSERT_GE(team_rows.size(), 2u);
    // The half game is a single character with code 189, the one-half sign of Latin-1. It is built
    // from its number because a literal sign in the source could become two bytes, depending on
    // the file's encoding.
    EXPECT_EQ(team_rows[0], "Record|10-7, .588, 3" + std::string(1, static_cast<char>(189)) + " GB");
    EXPECT_EQ(team_rows[1], "Position|2nd place");
    EXPECT_TRUE(any_row_starts_with(team_rows, "Runs Scored|"));
    const std::vector<std::string> owner_rows = rows_of(home()->owner_grid);
    EXPECT_TRUE(any_row_starts_with(owner_rows, "Season Expectation|"));
    EXPECT_TRUE(any_row_starts_with(owner_rows, "Owner Mood|"));
    // The two bars in a row stand for an empty cell between the label and the value.
    EXPECT_TRUE(contains(owner_rows, "Fan Interest||100 / 100"));
}

TEST_F(ManagerHomePage, AdviceForAManagerWithoutATeam) {
    ASSERT_NE(team(), nullptr);
    // The league id is read from the manager before his team is taken away, so the current league
    // can still be set to the one he was working in.
    const int32_t league_id = manager()->league_id;
    manager()->set_commissioner_rights(false);
    manager()->team_id = 0;
    gs_current_league_id = league_id;
    std::vector<manager_home::ADVICE_ITEM> advice = manager_home::make_advice(database(), *manager());
    ASSERT_FALSE(advice.empty());
    // Searches for a part of the text because the reputation that follows depends on the manager.
    // Links inside advice are written as a caption, ":page#" and a number between angle brackets.
    EXPECT_NE(advice[0].text.find("Currently, you do not manage a team. Please take a look at the <available jobs "
                                  "screen:page#10>. Your reputation at the moment rates as '"),
              std::string::npos);
    // The same missing team now leads to another text, as the rights decide which of the two is
    // given: job hunting for a plain manager, a free choice of team for a commissioner.
    manager()->set_commissioner_rights(true);
    manager()->team_id = 0;
    advice = manager_home::make_advice(database(), *manager());
    ASSERT_FALSE(advice.empty());
    EXPECT_NE(advice[0].text.find("As the commish, you can take control of any team now"), std::string::npos);
    // The box says "No Team!" and shows no play buttons.
    open_home(MANAGER_TAB_HOME);
    std::vector<std::string> texts;
    texts_under(home()->team_box, texts);
    EXPECT_TRUE(contains(texts, "No Team!"));
    // button gives null when no button under the box has this caption, so null is the expected
    // result here.
    EXPECT_EQ(button(home()->play_box, "Auto-Play Today"), nullptr);
}

// A game just made greets the manager first, its link opens the manager options, and the first simulated
// day takes the greeting away.
TEST_F(ManagerHomePage, AdviceOfANewGameUntilItsFirstDay) {
    // This flag marks the new game. It is set before the page is built because the page's advice
    // is made during the build.
    world().first_day = 1;
    open_home(MANAGER_TAB_HOME);
    ASSERT_NE(home(), nullptr);
    const std::vector<manager_home::ADVICE_ITEM> advice = manager_home::make_advice(database(), *manager());
    ASSERT_FALSE(advice.empty());
    EXPECT_EQ(advice[0].icon, "ICON_IDEA");
    // Compared as a prefix: rfind from position 0 gives 0 when the text begins with these words.
    // The checks after it look for later passages of the same text.
    EXPECT_EQ(advice[0].text.rfind("This game has just been created. I suggest that you set up your <manager "
                                   "options:page#9>, decide which aspects of team management you want to control",
                                   0),
              0u);
    EXPECT_NE(advice[0].text.find("You can also set when to stop auto-play, for example on a player injury.\n\nIf "
                                  "you're new to Fenwold Baseball, you might want to check out our tutorial page on "),
              std::string::npos);
    EXPECT_NE(advice[0].text.find(". You can press F1 on any page for detailed help about that page!"),
              std::string::npos);
    // A manager without a club reads the greeting before the text about his missing club.
    const int32_t team_id = manager()->team_id;
    manager()->team_id = 0;
    const std::vector<manager_home::ADVICE_ITEM> jobless = manager_home::make_advice(database(), *manager());
    // At least two rows are needed before the second one is read by index. The greeting has to be
    // identical to the one given with a team, and the text about the missing team comes directly
    // after it.
    ASSERT_GE(jobless.size(), 2u);
    EXPECT_EQ(jobless[0].text, advice[0].text);
    EXPECT_EQ(jobless[1].text.rfind("Currently, you do not manage a team. ", 0), 0u);
    // The team is given back before anything is clicked, since a manager without a team has no
    // "Auto-Play Today" button and the rest of the test needs one.
    manager()->team_id = team_id;

    // The link is a button inside the row's text (the comma after it goes with it).
    const auto advice_link = [&](const char* word) -> WM_BUTTON* {
        // Goes through home() on every call, so the same helper can be used after a page change.
        // It returns the first match in row order, or null when no advice cell has such a button.
        for (const WM_GRID_ROW* row : home()->advice_grid->rows)
            for (WM_SCREEN_OBJECT* cell : row->cells)
                if (WM_BUTTON* found = button(cell, word)) return found;
        return nullptr;
    };
    WM_BUTTON* options = advice_link("manager options,");
    ASSERT_NE(options, nullptr);
    click(*options);
    ASSERT_NE(home(), nullptr);
    EXPECT_EQ(home()->shown_tab(), MANAGER_TAB_OPTIONS);

    // The link has led to the options tab, which lacks the play box, so the home tab is opened
    // again before the day is played.
    open_home(MANAGER_TAB_HOME);
    WM_BUTTON* today = button(home()->play_box, "Auto-Play Today");
    ASSERT_NE(today, nullptr);
    click(*today);
    frame(4);
    EXPECT_EQ(world().first_day, 0);
    // The page is built again after the flag was cleared; rows made earlier would still contain
    // the greeting. Its absence is checked both on the page and in freshly made advice.
    open_home(MANAGER_TAB_HOME);
    EXPECT_EQ(advice_link("manager options,"), nullptr);
    for (const auto& item : manager_home::make_advice(database(), *manager()))
        EXPECT_EQ(item.text.find("This game has just been created."), std::string::npos);
}

TEST_F(ManagerHomePage, AdviceForUnsignedPicksAndTheRegularSeason) {
    TEAM& own = *team();
    // One id in the list is enough: the text gives the number of entries, here "1 of your draft
    // picks".
    own.unsigned_draft_picks.push_back(12345);
    LEAGUE* league = database().get_league(manager()->league_id);
    ASSERT_NE(league, nullptr);
    // The league's state selects the phase texts. Across these tests 1 brings spring training, 2
    // the regular season, 3 the playoffs and 4 the offseason.
    league->league_state = 2;
    own.g = 17;
    own.w = 10;
    own.l = 7;
    own.pos = 2;
    own.gb = 3.5;
    own.pct = 10.0 / 17.0;
    const std::vector<manager_home::ADVICE_ITEM> advice = manager_home::make_advice(database(), *manager());
    // Flags are collected over all rows because the other advice depends on the generated world,
    // so neither the number of rows nor their order can be relied on.
    bool unsigned_pick = false, standing = false;
    for (const auto& item : advice) {
        if (item.text.find("You still have not signed 1 of your draft picks") != std::string::npos) {
            unsigned_pick = true;
            EXPECT_EQ(item.icon, "ICON_ATTENTION");
        }
        // The advice writes the distance as 3.5, while the team box shows the same value with a
        // half sign. The league's name stands between the two parts and is left out of the
        // comparison.
        if (item.text.find("You are in 2nd place in the ") != std::string::npos &&
            item.text.find(", 3.5 games out of the division lead.") != std::string::npos)
            standing = true;
    }
    EXPECT_TRUE(unsigned_pick);
    EXPECT_TRUE(standing);
    // Below one game the leading zero is dropped, so 0.5 must read ".5 games". The search includes
    // the comma and blank before it, so "0.5" or "3.5" would not match.
    own.gb = 0.5;
    bool half = false;
    for (const auto& item : manager_home::make_advice(database(), *manager()))
        half = half || item.text.find(", .5 games out of the division lead.") != std::string::npos;
    EXPECT_TRUE(half);
    // One win and no loss on each of three days (each day of the year takes another record sentence): the
    // counted words agree with their numbers, and the season's texts end their sentences once.
    own.g = 1;
    own.w = 1;
    own.l = 0;
    own.pct = 1.0;
    // The starting date is kept because it is both the base of each pass and the value restored at
    // the end.
    const CALENDAR_DATE today = world().current_date;
    int32_t counted = 0;
    for (int32_t day = 0; day < 3; ++day) {
        // Each pass starts again from the saved date before adding its offset, which gives the
        // days 0, 1 and 2. Adding to the running date instead would give 0, 1 and 3.
        world().current_date = today;
        world().current_date.add_days(day);
        for (const auto& item : manager_home::make_advice(database(), *manager())) {
            EXPECT_EQ(item.text.find("1 wins"), std::string::npos) << item.text;
            EXPECT_EQ(item.text.find(". ."), std::string::npos) << item.text;
            // The record sentence changes with the day, so two wordings are accepted. Exactly one
            // row per day may match, which makes 3 after the loop; a missing or doubled sentence
            // changes the count.
            if (item.text.find("1 win and 0 losses") != std::string::npos || item.text.find("have a 1-0 record so far this season") != std::string::npos)
                ++counted;
        }
    }
    world().current_date = today;
    EXPECT_EQ(counted, 3);
}

TEST_F(ManagerHomePage, AdviceForThePlayoffs) {
    LEAGUE* league = database().get_league(manager()->league_id);
    ASSERT_NE(league, nullptr);
    league->league_state = 3;
    // The series added below has round 1, and the text takes the round's name from this list, so
    // "Final" appears in the expected sentences.
    league->league_playoffs.round_names[1] = "Final";
    TEAM* opponent = nullptr;
    // Takes the first other team of the same league. The loop condition ends the search once one
    // is found, and entries that are null are passed over.
    for (int32_t i = 0; i < database().teams.get_count() && opponent == nullptr; ++i) {
        auto* t = database().teams.get_as<TEAM>(i);
        if (t != nullptr && t->league_id == league->league_id && t->team_id != manager()->team_id) opponent = t;
    }
    ASSERT_NE(opponent, nullptr);
    // Gives the first advice row that mentions a series or qualifying, and an empty string when
    // there is none. Advice is made anew on every call, so each change to the fixture shows at
    // once.
    const auto playoff_text = [&]() {
        for (const auto& item : manager_home::make_advice(database(), *manager()))
            if (item.text.find("series") != std::string::npos || item.text.find("qualify") != std::string::npos)
                return item.text;
        return std::string();
    };
    // The league is in its playoffs while no fixture names the manager's team, and that alone is
    // read as not having qualified. This check therefore has to come before the series is added.
    EXPECT_EQ(playoff_text(), "Your team did not qualify for the playoffs. Better luck next year!");
    auto* series = new PLAYOFF_FIXTURE();
    series->team_id0 = opponent->team_id;
    // The manager's team is side 1, so result1 counts its wins and result0 those of the opponent.
    series->team_id1 = manager()->team_id;
    series->best_of = 7;
    series->round = 1;
    // From here the league's list holds the fixture. The test keeps its pointer to change the
    // results in place and does not delete it.
    league->playoff_fixtures.add(series);
    const std::string versus = get_link_tag(*opponent, true, false).c_str();
    EXPECT_EQ(playoff_text(), "The 7-game series in the Final against the " + versus + " is about to start! Good luck!");
    // With 2 against 4 the manager's side has the four wins a best of seven needs. The sentence
    // puts his wins first, hence "4-2" although side 0 is stored first.
    series->result0 = 2;
    series->result1 = 4;
    series->finished = 1;
    EXPECT_EQ(playoff_text(), "You have won the Final against the " + versus + ", 4-2 in the 7-game series! Congratulations!");
}

// The advice row whose text starts so, or null.
const manager_home::ADVICE_ITEM* advice_row(const std::vector<manager_home::ADVICE_ITEM>& advice, const std::string& start) {
    // The pointer leads into the list passed in, so it is valid as long as that list is neither
    // changed nor gone. Calls that pass a fresh list may compare the result with null; to read the
    // row, the list must be kept in a variable.
    for (const auto& item : advice)
        if (item.text.rfind(start, 0) == 0) return &item;
    return nullptr;
}

TEST_F(ManagerHomePage, AdviceNamesAnAffiliatesOpenManagerSlot) {
    TEAM& own = *team();
    PTRARRAY affiliates{0, 0};
    list_affiliates_sorted(own, affiliates);
    ASSERT_GT(affiliates.get_count(), 0);
    TEAM& farm = *affiliates.get_as<TEAM>(0);
    // The list is emptied after the first team has been taken from it. This drops the entries and
    // not the teams, as farm is used through the rest of the test.
    affiliates.remove_all();
    world().coaching_system_enabled = 1;
    // Any number other than 0 fills a position, so vacant ones get 1 and occupied ones keep their
    // coach. Only with both clubs filled can the empty text be expected, and then the one slot
    // opened later is the sole entry.
    for (int32_t& coach : own.staff) coach = coach != 0 ? coach : 1;
    for (int32_t& coach : farm.staff) coach = coach != 0 ? coach : 1;
    EXPECT_EQ(manager_home::open_staff_positions_text(database(), own), "");
    EXPECT_EQ(advice_row(manager_home::make_advice(database(), *manager()), "The following staff positions"), nullptr);

    // A single vacancy is opened at the affiliate, not at the club itself, which shows that the
    // text looks through the whole organization.
    farm.staff[TEAM_STAFF_MANAGER] = 0;
    const std::string text = manager_home::open_staff_positions_text(database(), own);
    EXPECT_EQ(text.rfind("The following staff positions are still open in your organization: Manager at ", 0), 0u) << text;
    const std::string link = std::string(get_link_tag(farm, false, false).c_str()) + ".";
    // Compares just the end of the text, so that the affiliate's link must close the sentence.
    // What is written between the position and the link is left open.
    EXPECT_EQ(text.substr(text.size() - link.size()), link) << text;
    // The advice is held in a variable because the row found next points into it and is read
    // several times.
    const auto advice = manager_home::make_advice(database(), *manager());
    const manager_home::ADVICE_ITEM* row = advice_row(advice, "The following staff positions");
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->icon, "ICON_ATTENTION");
    EXPECT_EQ(row->text, text + " Please visit the <available personnel list:page#15> to make job offers.");
    // Without the staff option the row is gone.
    world().coaching_system_enabled = 0;
    // The open slot is still there; switching off the coaching system is enough to drop the row.
    EXPECT_EQ(advice_row(manager_home::make_advice(database(), *manager()), "The following staff positions"), nullptr);
}

TEST_F(ManagerHomePage, AdviceListsTheInterestingWaiverAndBlockPlayersAndPendingOffers) {
    LEAGUE& league = *database().get_league(manager()->league_id);
    // Both rules are set because each allows its own row: the waiver period the waiver wire,
    // trading the trading block. The generated league might have either one switched off.
    league.rules_waiver_period_length = 3;
    league.rules_trading = 1;
    const int32_t own = manager()->team_id;
    // Young, talented players of the other clubs of the league.
    std::vector<PLAYER*> others;
    for (int32_t i = 0; i < database().active_players.get_count(); ++i) {
        auto* player = database().active_players.get_as<PLAYER>(i);
        // Players of the manager's own organization and players without one are left out, as are
        // retired and hidden ones, so the nine taken below all belong to other clubs.
        if (player != nullptr && player->league_id == league.league_id && player->organization_id != own &&
            player->organization_id != 0 && player->retired == 0 && player->hidden == 0)
            others.push_back(player);
    }
    // Nine players are shared out by index: 0 and 1 go on waivers, 2 to 7 on the trading block,
    // and 8 gets the contract offer.
    ASSERT_GE(others.size(), 9u);
    for (size_t i = 0; i < 9; ++i) {
        others[i]->age = 22;
        others[i]->values.talent_value = 30000;
        // The career values run from 30000 to 30008, all different so that the order on the
        // trading block is definite, and all within the 32767 a 16-bit number can hold.
        others[i]->values.career_value = static_cast<int16_t>(30000 + i);
    }
    // Builds the entry as the advice writes it: the position, a blank and the player's link.
    const auto tag = [](const PLAYER& player) {
        return std::string(get_position_string(player.get_position_or_role(), false, false).c_str()) + " " +
               player.get_link_tag(true).c_str();
    };
    // Two on waivers, one of them claimed by the manager's club already.
    for (size_t i : {0u, 1u}) {
        others[i]->is_on_waivers = 1;
        others[i]->days_on_waivers_left = 2;
    }
    // The claim by the manager's own club takes this player out of the text, so player 0 is the
    // single name expected on the waiver wire.
    others[1]->claimed_team_id = own;
    // Six on the trading block: the five of the highest career value are listed, highest first.
    for (size_t i = 2; i < 8; ++i) others[i]->trade_status = 2;

    std::vector<manager_home::ADVICE_ITEM> advice = manager_home::make_advice(database(), *manager());
    const manager_home::ADVICE_ITEM* wire = advice_row(advice, "There are the following interesting players on the <waiver");
    ASSERT_NE(wire, nullptr);
    EXPECT_EQ(wire->icon, "ICON_IDEA");
    EXPECT_EQ(wire->text, "There are the following interesting players on the <waiver wire:page#16> :\n" + tag(*others[0]) + ".");
    const manager_home::ADVICE_ITEM* block = advice_row(advice, "There are the following interesting players on the <trading");
    ASSERT_NE(block, nullptr);
    // The values fall with the index, so the list reads 7, 6, 5, 4, 3. Player 2, with 30002 the
    // lowest of the six, is the one left out by the limit of five.
    EXPECT_EQ(block->text, "There are the following interesting players on the <trading block:page#14> :\n" + tag(*others[7]) +
                               ", " + tag(*others[6]) + ", " + tag(*others[5]) + ", " + tag(*others[4]) + ", " +
                               tag(*others[3]) + ".");
    EXPECT_EQ(advice_row(advice, "You currently have player contract offers pending"), nullptr);

    // An offer of the club that is submitted and not answered yet brings the offers row.
    CONTRACT_OFFER offer;
    offer.contract_team_id = own;
    offer.is_submitted = 1;
    // The player's list receives the address of a local variable. Later changes to the offer are
    // therefore seen through the list, and the entry has to be taken out again before the test
    // ends.
    others[8]->club().contract_offers.offers.add(&offer);
    // The new list replaces the old one, so the rows found above must not be read any more.
    advice = manager_home::make_advice(database(), *manager());
    const manager_home::ADVICE_ITEM* offers = advice_row(advice, "You currently have player contract offers pending");
    ASSERT_NE(offers, nullptr);
    EXPECT_EQ(offers->text, "You currently have player contract offers pending, you can find them <here:page#12>.");
    offer.is_answered = 1;
    EXPECT_EQ(advice_row(manager_home::make_advice(database(), *manager()), "You currently have player contract"), nullptr);
    // Removes the pointer to the local offer while the offer still exists. Left in, it would
    // dangle in the player's data once the test returns.
    others[8]->club().contract_offers.offers.remove_all();

    // Without trading neither the block nor the offers are looked at.
    league.rules_trading = 0;
    advice = manager_home::make_advice(database(), *manager());
    EXPECT_EQ(advice_row(advice, "There are the following interesting players on the <trading"), nullptr);
    // The waiver row must survive, which shows that the trading rule switches off the trading
    // block and not the whole group of player hints.
    EXPECT_NE(advice_row(advice, "There are the following interesting players on the <waiver"), nullptr);
}

TEST_F(ManagerHomePage, AdviceForSpringTrainingThePlayoffsAndTheOffseason) {
    LEAGUE& league = *database().get_league(manager()->league_id);
    const std::string nickname = database().get_team_nickname(manager()->team_id).c_str();
    league.league_state = 1;
    std::vector<manager_home::ADVICE_ITEM> advice = manager_home::make_advice(database(), *manager());
    const manager_home::ADVICE_ITEM* spring = advice_row(advice, "It's spring training in the ");
    ASSERT_NE(spring, nullptr);
    // The opening names the league and the end goes on after the lineups link, so the comparison
    // covers the fixed middle part and the team's nickname.
    EXPECT_NE(spring->text.find("Your " + nickname + " have not played a spring training game yet. It is the perfect "
                                "time to set up your spring training roster on the <team transaction screen:page#28>. "
                                "To take a look at the spring training standings or leaders, please visit the <spring "
                                "training screen:page#33>.\n\nChange your <lineups:page#17>"),
              std::string::npos)
        << spring->text;

    // The playoffs: a team between series may make roster moves, one in the middle of a series may not.
    league.league_state = 3;
    TEAM* opponent = nullptr;
    for (int32_t i = 0; i < database().teams.get_count() && opponent == nullptr; ++i) {
        auto* t = database().teams.get_as<TEAM>(i);
        if (t != nullptr && t->league_id == league.league_id && t->team_id != manager()->team_id) opponent = t;
    }
    ASSERT_NE(opponent, nullptr);
    auto* series = new PLAYOFF_FIXTURE();
    series->team_id0 = opponent->team_id;
    series->team_id1 = manager()->team_id;
    series->best_of = 5;
    // The series has neither a played game nor a result yet, so it counts as not begun and roster
    // moves are allowed.
    league.playoff_fixtures.add(series);
    const std::string moves = "You are allowed to make <roster moves:page#28> today, your team is not in the middle of a "
                              "playoff series at the moment.";
    advice = manager_home::make_advice(database(), *manager());
    const manager_home::ADVICE_ITEM* allowed = advice_row(advice, "You are allowed to make");
    ASSERT_NE(allowed, nullptr);
    EXPECT_EQ(allowed->text, moves);
    EXPECT_EQ(allowed->icon, "ICON_IDEA");
    series->played = 1;
    // One game played and one win in a best of five leaves the series undecided, so the team is
    // now in the middle of it and the row disappears.
    series->result1 = 1;
    EXPECT_EQ(advice_row(manager_home::make_advice(database(), *manager()), "You are allowed to make"), nullptr);

    // The offseason offers the award screen until the awards are chosen.
    league.league_state = 4;
    // Cleared explicitly, since the generated league may carry either value. Setting it to 1
    // further down is the only change between the two checks.
    league.awards_announced = 0;
    const std::string awards = "You may now select the major award winners manually";
    advice = manager_home::make_advice(database(), *manager());
    const manager_home::ADVICE_ITEM* award = advice_row(advice, awards);
    ASSERT_NE(award, nullptr);
    EXPECT_EQ(award->text, "You may now select the major award winners manually, please visit the <award screen:page#42> "
                           "if you do not want the AI to select the winners automatically.");
    league.awards_announced = 1;
    EXPECT_EQ(advice_row(manager_home::make_advice(database(), *manager()), awards), nullptr);
}

TEST_F(ManagerHomePage, InauguralDraftDaySuppressesEventAndPhaseTexts) {
    LEAGUE* league = database().get_league(manager()->league_id);
    ASSERT_NE(league, nullptr);
    gs_current_league_id = league->league_id;
    // The regular season is chosen so that its phase text would normally appear; its absence at
    // the end is then due to the draft day.
    league->league_state = 2;
    // The event is dated on the world's current day, which is what makes the draft text speak of
    // today.
    world().add_league_event(world().current_date, 1, league->league_id, "Inaugural Draft");
    const std::vector<manager_home::ADVICE_ITEM> advice = manager_home::make_advice(database(), *manager());
    ASSERT_FALSE(advice.empty());
    EXPECT_EQ(advice[0].icon, "ICON_ATTENTION");
    EXPECT_EQ(advice[0].text.rfind("Today is the inaugural draft, which will go a long way to determining who will be "
                                   "successful in the " + std::string(league->name.c_str()) + ". Please visit the <draft "
                                   "screen:page#1>. Good luck!", 0),
              0u);
    for (const auto& item : advice) EXPECT_EQ(item.text.find("regular season"), std::string::npos) << item.text;
}

TEST_F(ManagerHomePage, LastGameLineScoreAndHiddenScores) {
    SCHEDULED_GAME* game = manager_home::next_game_of(database(), manager()->team_id);
    ASSERT_NE(game, nullptr);
    // Marking the upcoming game as played turns it into the last game, whose line score the play
    // box then shows.
    game->played = 1;
    game->innings = 12;
    for (int32_t i = 0; i < 12; ++i) {
        game->line_score[0][i] = 0;
        // The only run falls in the twelfth inning, at index 11, the last column that the
        // shortened line score still shows.
        game->line_score[1][i] = i == 11 ? 1 : 0;
    }
    game->runs0 = 0;
    game->runs1 = 1;
    game->hits0 = 5;
    game->hits1 = 9;
    open_home(MANAGER_TAB_HOME);
    std::vector<std::string> rows = rows_of(home()->line_score_grid);
    ASSERT_EQ(rows.size(), 3u);
    // Nine innings fit, so a game of twelve begins with the fourth: 12 - 9 + 1 = 4. The header
    // shows the real inning numbers and not 1 to 9.
    EXPECT_EQ(rows[0], "4|5|6|7|8|9|10|11|12|R|H|E");
    // Nine innings without a run, then 0 runs, 5 hits and 0 errors. The second team's row has
    // eight zeros, the 1 of the twelfth inning, and 1 run, 9 hits and 0 errors.
    EXPECT_NE(rows[1].find("|0|0|0|0|0|0|0|0|0|0|5|0"), std::string::npos) << rows[1];
    EXPECT_NE(rows[2].find("|0|0|0|0|0|0|0|0|1|1|9|0"), std::string::npos) << rows[2];
    EXPECT_NE(button(home()->play_box, "Box "), nullptr);
    EXPECT_NE(button(home()->play_box, "Log "), nullptr);
    EXPECT_EQ(home()->user_id, manager()->league_id);
    // The visitors' logo left of the line score, the home club's right of it, whatever the innings: a game past
    // the ninth inning as a game of nine.
    ASSERT_TRUE(database().get_team(game->away_team)->logo.has_pixels());
    const auto expect_logos_beside_the_score = [&] {
        std::vector<const WM_IMAGE*> logos;
        // A named std::function, because a lambda held in auto cannot call itself by name. The
        // walk goes depth first in child order, so the picture placed first comes out as logos[0].
        const std::function<void(const WM_SCREEN_OBJECT*)> walk = [&](const WM_SCREEN_OBJECT* object) {
            for (const WM_SCREEN_OBJECT* child : object->get_children()) {
                if (const auto* logo = dynamic_cast<const WM_IMAGE*>(child)) logos.push_back(logo);
                walk(child);
            }
        };
        walk(home()->play_box);
        // A failed ASSERT leaves this lambda and not the test, but it does keep the two entries
        // below from being read out of a shorter list.
        ASSERT_EQ(logos.size(), 2u);
        const WM_GRID& score = *home()->line_score_grid;
        EXPECT_LT(logos[0]->x + logos[0]->width, score.x);
        EXPECT_GT(logos[1]->x, score.x + score.width);
        EXPECT_TRUE(logos[0]->image.has_pixels());
    };
    expect_logos_beside_the_score();
    game->innings = 9;
    // Index 8 is the ninth inning. The run moves there because the twelfth no longer belongs to
    // the game once it has nine innings.
    game->line_score[1][8] = 1;
    open_home(MANAGER_TAB_HOME);
    EXPECT_EQ(rows_of(home()->line_score_grid)[0], "1|2|3|4|5|6|7|8|9|R|H|E");
    expect_logos_beside_the_score();
    // Hidden scores: the team buttons alone.
    local_user().hide_scores = 1;
    open_home(MANAGER_TAB_HOME);
    rows = rows_of(home()->line_score_grid);
    // Without scores there is no header row and no figure column: two rows of one cell each, which
    // is why no bar may appear in them.
    ASSERT_EQ(rows.size(), 2u);
    for (const std::string& row : rows) EXPECT_EQ(row.find('|'), std::string::npos) << row;
    EXPECT_NE(button(home()->play_box, "Box "), nullptr);
}

// A nine-inning game of two-digit figures (a 14-run inning, 23 hits) and a game of twelve innings: every figure of
// the line score shows whole between the logos.
TEST_F(ManagerHomePage, LastGameLineScoreShowsTwoDigitFiguresWhole) {
    SCHEDULED_GAME* game = manager_home::next_game_of(database(), manager()->team_id);
    ASSERT_NE(game, nullptr);
    game->played = 1;
    // Both lengths run on the same game object, and each pass rewrites every inning it uses as
    // well as the page.
    for (const int32_t innings : {9, 12}) {
        SCOPED_TRACE(innings);
        game->innings = static_cast<uint8_t>(innings);
        for (int32_t i = 0; i < innings; ++i) {
            // The 14 stands in the third and the eleventh inning. A game of nine shows the first
            // of them; a game of twelve shows innings 4 to 12, where just the second remains.
            game->line_score[0][i] = i == 2 || i == 10 ? 14 : 1;
            game->line_score[1][i] = i == 6 ? 11 : 0;
        }
        // For nine innings the total fits the figures, eight times 1 plus 14 being 22. It is kept
        // for twelve innings too, because the row shows the stored total and does not add up the
        // innings.
        game->runs0 = 22;
        game->runs1 = 11;
        game->hits0 = 23;
        game->hits1 = 18;
        game->errors0 = 10;
        game->errors1 = 12;
        open_home(MANAGER_TAB_HOME);
        const WM_GRID* score = home()->line_score_grid;
        ASSERT_NE(score, nullptr);
        const std::vector<std::string> rows = rows_of(score);
        ASSERT_EQ(rows.size(), 3u);
        EXPECT_NE(rows[1].find(innings == 9 ? "|1|1|14|1|1|1|1|1|1|22|23|10" : "|1|1|1|1|1|1|14|1|22|23|10"),
                  std::string::npos)
            << rows[1];
        int32_t figures = 0;
        for (const WM_GRID_ROW* row : score->rows)
            for (const WM_SCREEN_OBJECT* cell : row->cells) {
                const auto* label = dynamic_cast<const WM_SCRIPT*>(cell);
                // Cells that are not text labels and labels without text are left out, so that the
                // count below covers the figures alone.
                if (label == nullptr || label->get_text() == nullptr || label->get_text()[0] == '\0') continue;
                // The text is measured with the label's own font and sizes, so the comparison with
                // its width also holds if the grid chooses a smaller font.
                const int32_t needed = get_text_width(wm_target(), false, label->font_id, label->font_x_sz,
                                                      label->font_y_sz, label->get_text());
                EXPECT_LE(needed, label->width) << "\"" << label->get_text() << "\" is cut";
                ++figures;
            }
        // Three rows, the header and two teams, with nine innings and the three totals each: 3 x
        // 12 = 36. The count makes sure the width check was not passed by finding no labels.
        EXPECT_EQ(figures, 36);
    }
}

// The last game's "Log " asks for its log page first: a game whose log was not stored gives the box and opens
// nothing (a stored log's page opens as the schedule's "Log " shows).
TEST_F(ManagerHomePage, LogOfAGameWhoseLogWasNotStoredGivesTheBox) {
    SCHEDULED_GAME* game = manager_home::next_game_of(database(), manager()->team_id);
    ASSERT_NE(game, nullptr);
    game->played = 1;
    open_home(MANAGER_TAB_HOME);
    WM_BUTTON* log = button(home()->play_box, "Log ");
    ASSERT_NE(log, nullptr);
    // Cleared so that the message found afterwards can only come from this button.
    ui_.errors.clear();
    // The button's event is handed to the page directly in order to see its result: 0, since no
    // page is to be opened. The apply_pages call below then shows that the home page stays.
    EXPECT_EQ(home()->handle(log, log->user_data, log->value), 0);
    ASSERT_FALSE(ui_.errors.empty());
    EXPECT_EQ(ui_.errors.back(), "This game log has not been stored!");
    apply_pages();
    EXPECT_NE(home(), nullptr);
}

// Under the line score: the pitchers of record and the game's home runs, a player's count when he hit more
// than one and his total up to that game.
TEST_F(ManagerHomePage, LastGameTextNamesThePitchersAndTheHomeRuns) {
    LEAGUE& league = *database().get_league(manager()->league_id);
    const int32_t own = manager()->team_id;
    SCHEDULED_GAME* first = manager_home::next_game_of(database(), own);
    ASSERT_NE(first, nullptr);
    // Once the first game is marked as played, the same search gives the following one. This way
    // the test gets two games of the team in their order.
    first->played = 1;
    SCHEDULED_GAME* second = manager_home::next_game_of(database(), own);
    ASSERT_NE(second, nullptr);
    second->played = 1;
    league.stats_detail = 1;
    // Without a pitcher of record the first line is empty, so the text starts with the line break.
    // Without batting lines for the game the home runs read "None".
    EXPECT_EQ(manager_home::last_game_text(database(), league, *second), "\nHR - None");

    PLAYER* hitter = nullptr;
    PLAYER* pitcher = nullptr;
    for (int32_t i = 0; i < database().active_players.get_count(); ++i) {
        auto* player = database().active_players.get_as<PLAYER>(i);
        if (player == nullptr || player->team_id != own) continue;
        // A reference to one of the two pointers, chosen by position, so a single assignment fills
        // whichever is still empty. The first player of each kind is kept.
        PLAYER*& slot = player->position == POSITION_PITCHER ? pitcher : hitter;
        if (slot == nullptr) slot = player;
    }
    ASSERT_NE(hitter, nullptr);
    ASSERT_NE(pitcher, nullptr);
    // Adds one batting line for one game to the hitter. The line is handed to the player's list
    // and not deleted here; its game id ties the home runs to that game.
    const auto homers = [&](const SCHEDULED_GAME& game, uint8_t count) {
        auto* line = new BASIC_BATTING_STATS;
        line->game_id = game.game_id;
        line->team_id = own;
        line->league_id = game.league_id;
        line->g = 1;
        line->hr = count;
        hitter->lists_part().game_batting_lines.add(line);
    };
    // Three in the first game and two in the second give "2 (5)": the count of this game, then the
    // total of both.
    homers(*first, 3);
    homers(*second, 2);
    second->winning_pitcher = pitcher->id;
    const TEAM& club = *team();
    const std::string list = std::string(club.abbr.c_str()) + ": " + hitter->get_link_tag(false).c_str() + " 2 (5)";
    // The pitcher has no season decision yet, so his record reads 0-0. If the manager's team is
    // the visitor, its list comes first and is followed by two blanks and the home side's empty
    // part.
    const std::string expected = std::string("W: ") + pitcher->get_link_tag(false).c_str() + " (0-0) \nHR - " +
                                 (second->away_team == own ? list + "  " : list);
    EXPECT_EQ(manager_home::last_game_text(database(), league, *second), expected);
    // The page shows it under the line score.
    open_home(MANAGER_TAB_HOME);
    ASSERT_NE(home()->last_game_summary, nullptr);
    EXPECT_EQ(home()->last_game_summary->get_text(), expected);
}

// A game of many home runs: the summary under the line score is written smaller until every entry shows,
// none of them cut off below the box.
TEST_F(ManagerHomePage, ALongListOfHomeRunsShowsWhole) {
    // Text can only be measured with fonts loaded. The earlier state is remembered so that the
    // test stops the font system at its end just when it started it itself.
    const bool fonts = is_font_system_started();
    if (!fonts) start_font_system();
    LEAGUE& league = *database().get_league(manager()->league_id);
    league.stats_detail = 1;
    const int32_t own = manager()->team_id;
    SCHEDULED_GAME* game = manager_home::next_game_of(database(), own);
    ASSERT_NE(game, nullptr);
    game->played = 1;
    int32_t hitters = 0;
    for (int32_t i = 0; i < database().active_players.get_count() && hitters < 7; ++i) {
        auto* player = database().active_players.get_as<PLAYER>(i);
        if (player == nullptr || player->team_id != own || player->position == POSITION_PITCHER) continue;
        auto* line = new BASIC_BATTING_STATS;
        line->game_id = game->game_id;
        line->team_id = own;
        line->league_id = game->league_id;
        line->g = 1;
        // One home run each for seven different hitters makes the list long, since every hitter
        // gets an entry of his own.
        line->hr = 1;
        player->lists_part().game_batting_lines.add(line);
        ++hitters;
    }
    ASSERT_EQ(hitters, 7);
    open_home(MANAGER_TAB_HOME);
    ASSERT_NE(home()->last_game_summary, nullptr);
    const HYPER_TEXT& summary = *home()->last_game_summary;
    // The text has to fit the height of its box. The loop below asks for each word on its own,
    // because a shortened text would also pass the height check.
    EXPECT_LE(summary.get_text_height(), summary.height);
    int32_t words = 0;
    for (const WM_SCREEN_OBJECT* word : summary.get_background()->get_children()) {
        ++words;
        EXPECT_NE(word->visible, 0) << words;
    }
    // Guards the loop above: with few or no words it would pass without having shown anything.
    EXPECT_GT(words, 20);
    if (!fonts) stop_font_system();
}

TEST_F(ManagerHomePage, TheTimelineHasNoPlayoffsWhenTheLeagueHasNone) {
    LEAGUE& league = *database().get_league(manager()->league_id);
    league.league_state = 3;
    const auto shows_playoffs = [&]() {
        // The page is built anew on each call, so the change to the league made between the two
        // calls takes effect.
        open_home(MANAGER_TAB_HOME);
        std::vector<std::string> lines;
        for (const WM_GRID_ROW* row : home()->timeline_grid->rows)
            for (const WM_SCREEN_OBJECT* block : row->cells) texts_under(block, lines);
        return contains(lines, "THE PLAYOFFS ARE UNDERWAY!");
    };
    EXPECT_TRUE(shows_playoffs());
    // The league stays in the playoff state, so it is this switch and not the phase that removes
    // the line.
    league.playoffs_disabled = 1;
    EXPECT_FALSE(shows_playoffs());
}

// The timeline ends with the next preseason: its event's date (a year on when it is this season's), or, while
// the league has no preseason event, no date at all rather than today's a year on.
TEST_F(ManagerHomePage, TheTimelinesNextPreseasonComesFromItsEvent) {
    LEAGUE& league = *database().get_league(manager()->league_id);
    league.league_state = 2;
    const auto last_header = [&]() {
        open_home(MANAGER_TAB_HOME);
        std::vector<std::string> lines;
        for (const WM_GRID_ROW* row : home()->timeline_grid->rows)
            for (const WM_SCREEN_OBJECT* block : row->cells) texts_under(block, lines);
        // The texts are gathered in the order of the rows, so the last one belongs to the end of
        // the timeline. An empty timeline gives an empty string instead of reading past the list.
        return lines.empty() ? std::string() : lines.back();
    };
    WORLD& w = world();
    std::vector<LEAGUE_EVENT*> preseasons;
    for (int32_t i = 0; i < w.league_events.get_count(); ++i) {
        auto* event = w.league_events.get_as<LEAGUE_EVENT>(i);
        if (event != nullptr && event->type == 10) preseasons.push_back(event);
    }
    // The league's own preseason events are hidden by giving them another type rather than
    // deleted, so they can be brought back by setting the type again.
    for (LEAGUE_EVENT* event : preseasons) event->type = 9999;
    EXPECT_EQ(last_header(), "Preseason dates are yet to be determined!");
    auto* next = new LEAGUE_EVENT;
    next->league_id = league.league_id;
    next->type = 10;
    next->name = "Preseason";
    next->start_date.set_date(3, league.season_year, 1);
    w.league_events.add(next);
    CALENDAR_DATE a_year_on = next->start_date;
    // The event lies in the current season, so the timeline has to show the same day one year
    // later.
    a_year_on.set_year(a_year_on.year + 1);
    EXPECT_EQ(last_header(), std::string(format_date_string(a_year_on, 8).c_str()) + " - Preseason starts");
    // The added event is the last one in the list, which is why it can be removed by its index. It
    // goes before the types are restored, so the world ends with the events it began with.
    w.league_events.remove_at(w.league_events.get_count() - 1);
    for (LEAGUE_EVENT* event : preseasons) event->type = 10;
}

// Between the phases a connector under the icon, lit for the phases the league has left behind, and a grey
// bar beside it; the last phase has none.
TEST_F(ManagerHomePage, TheTimelineConnectsItsPhases) {
    LEAGUE& league = *database().get_league(manager()->league_id);
    // The pieces of each connector of a phase block, in order: the top, the stretched middle, the bottom.
    const auto connectors = [&]() {
        // One entry per block, also when a block has no connector. The last entry therefore
        // belongs to the last phase, and it must be empty.
        std::vector<std::vector<const WM_IMAGE*>> found;
        for (const WM_GRID_ROW* row : home()->timeline_grid->rows)
            for (const WM_SCREEN_OBJECT* block : row->cells) {
                if (block == nullptr) continue;
                std::vector<const WM_IMAGE*> pieces;
                for (const WM_SCREEN_OBJECT* child : block->get_children())
                    for (const WM_SCREEN_OBJECT* piece : child->get_children())
                        if (const auto* image = dynamic_cast<const WM_IMAGE*>(piece)) pieces.push_back(image);
                found.push_back(pieces);
            }
        return found;
    };
    const auto same_picture = [](const IMAGE& shown, const char* name) {
        const IMAGE& skin = get_skin_image(name);
        // An empty skin picture counts as a failure, otherwise a missing skin could equal a
        // missing picture. The sizes are compared first, because the pixel comparison reads as
        // many pixels from the shown picture as the skin has.
        if (skin.get_width() == 0 || shown.get_width() != skin.get_width() || shown.get_height() != skin.get_height())
            return false;
        return std::equal(skin.get_pixels(), skin.get_pixels() + skin.get_width() * skin.get_height(),
                          shown.get_pixels());
    };
    // The same first connector is checked in two states: unlit while the league is in state 2 and
    // lit once it has reached state 4.
    const struct {
        int32_t state;
        const char* lit;  // the first connector's pictures
    } cases[] = {{2, "_DISABLED"}, {4, "_ACTIVE"}};
    for (const auto& c : cases) {
        league.league_state = c.state;
        open_home(MANAGER_TAB_HOME);
        ASSERT_NE(home()->timeline_grid, nullptr);
        const auto blocks = connectors();
        ASSERT_GE(blocks.size(), 2u) << c.state;
        ASSERT_EQ(blocks[0].size(), 3u) << c.state;
        // The skin's name is put together from the piece and the state, for example "ARROW_TOP"
        // and "_ACTIVE". The ends keep their size and can be compared; the middle piece is
        // stretched and is checked by length.
        EXPECT_TRUE(same_picture(blocks[0][0]->image, (std::string("ARROW_TOP") + c.lit).c_str())) << c.state;
        EXPECT_TRUE(same_picture(blocks[0][2]->image, (std::string("ARROW_BOTTOM") + c.lit).c_str())) << c.state;
        // At least 32 pixels long, its middle stretched between the ends.
        const int32_t length = blocks[0][0]->height + blocks[0][1]->height + blocks[0][2]->height;
        EXPECT_GE(length, 32) << c.state;
        EXPECT_TRUE(blocks.back().empty()) << "the last phase leads nowhere";
        // The grey bar beside the connector's end.
        bool bar = false;
        for (const WM_SCREEN_OBJECT* child : home()->timeline_grid->rows[0]->cells[0]->get_children())
            if (const auto* script = dynamic_cast<const WM_SCRIPT*>(child))
                bar = bar || (script->background_colour == get_style_set("GREY_BACKGROUND").bg_colour &&
                              script->width > script->height);
        EXPECT_TRUE(bar) << c.state;
    }
}

TEST_F(ManagerHomePage, TimelineToggleShowsLeadersAndProspects) {
    ASSERT_NE(home(), nullptr);
    WM_BUTTON* show_stats = button(home()->timeline_box, "Show Stats");
    ASSERT_NE(show_stats, nullptr);
    click(*show_stats);
    frame(2);
    ASSERT_NE(home(), nullptr);
    // The click changes the user's setting, so the choice outlives this page; the tests below set
    // the same field to 0 to reach the leaders directly.
    EXPECT_EQ(local_user().season_timeline, 0);
    // The timeline and the leaders share the place: when one is built, the pointer to the other
    // stays null.
    EXPECT_EQ(home()->timeline_box, nullptr);
    ASSERT_NE(home()->leaders_box, nullptr);
    ASSERT_NE(home()->prospects_grid, nullptr);
    const std::vector<std::string> rows = rows_of(home()->prospects_grid);
    ASSERT_FALSE(rows.empty());
    EXPECT_EQ(rows[0], "Top Prospects|Age|Level|Stats");
    // The header and at most eight prospects.
    EXPECT_LE(rows.size(), 9u);
}

// The leaders come from the club's own season lines (a batting average needs 3.1 plate appearances per game
// the club played); a prospect's cell reads his season line.
TEST_F(ManagerHomePage, LeadersAndProspectLinesReadTheSeason) {
    TEAM& club = *team();
    LEAGUE* league = database().get_league(club.league_id);
    ASSERT_NE(league, nullptr);
    // Ten games set the limit at 3.1 x 10 = 31 plate appearances. That is why 40 qualify and 30
    // miss by one.
    club.g = 10;
    std::vector<PLAYER*> batters, pitchers;
    for (int32_t i = 0; i < database().players.get_count(); ++i) {
        auto* player = database().players.get_as<PLAYER>(i);
        if (player == nullptr || player->team_id != club.team_id) continue;
        (player->position == POSITION_PITCHER ? pitchers : batters).push_back(player);
    }
    ASSERT_GE(batters.size(), 2u);
    ASSERT_FALSE(pitchers.empty());
    const auto batting_line = [&](PLAYER& player, int16_t pa, int16_t hits, int16_t hr, int16_t sb) {
        auto* line = new BASIC_BATTING_STATS;
        line->year = static_cast<int16_t>(league->season_year);
        line->league_id = club.league_id;
        line->team_id = club.team_id;
        line->level_id = club.level;
        line->split_id = STATS_SPLIT_OVERALL;
        line->g = 10;
        // Plate appearances and at bats are the same, so there are no walks and the on-base
        // percentage equals the average.
        line->pa = line->ab = pa;
        line->h = hits;
        line->hr = hr;
        line->sb = sb;
        player.lists_part().season_batting_lines.add(line);
    };
    batting_line(*batters[0], 40, 12, 2, 3);  // qualified
    batting_line(*batters[1], 30, 15, 0, 0);  // one plate appearance short
    auto* pitching = new BASIC_PITCHING_STATS;
    pitching->year = static_cast<int16_t>(league->season_year);
    pitching->league_id = club.league_id;
    pitching->team_id = club.team_id;
    pitching->level_id = club.level;
    pitching->split_id = STATS_SPLIT_OVERALL;
    pitching->g = 5;
    pitching->s = 4;
    // The figures give round rates: 6 x 9 / 27 is an ERA of 2.00, 9 walks are 3.0 and 27
    // strikeouts 9.0 per nine innings.
    pitching->ip = 27;
    pitching->er = 6;
    pitching->bb = 9;
    pitching->k = 27;
    pitchers[0]->lists_part().season_pitching_lines.add(pitching);

    // 12 hits in 40 at bats are .300. Two of them are home runs and ten singles, 2 x 4 + 10 = 18
    // bases, and 18 / 40 is .450.
    EXPECT_EQ(manager_home::prospect_stats_text(*batters[0]), "10 G, .300/.300/.450, 40 AB, 2 HR, 3 SB");
    EXPECT_EQ(manager_home::prospect_stats_text(*pitchers[0]), "5 G, 4 SV, 2.00 ERA, 27.0 IP, 3.0 BB/9, 9.0 K/9");

    local_user().season_timeline = 0;
    open_home(MANAGER_TAB_HOME);
    ASSERT_NE(home()->leaders_grid, nullptr);
    const std::vector<std::string> rows = rows_of(home()->leaders_grid);
    ASSERT_FALSE(rows.empty());
    const std::string first = std::string(batters[0]->get_short_name(true).c_str()) + "|.300 AVG";
    // Just the beginning of the row is compared, because a second leader stands in the same row.
    EXPECT_EQ(rows[0].substr(0, first.size()), first);
    // 15 hits in 30 at bats would be .500 and would lead the list, so his absence shows that the
    // limit on plate appearances is applied.
    for (const std::string& row : rows)
        EXPECT_EQ(row.find(batters[1]->get_short_name(true).c_str() + std::string("|.500 AVG")), std::string::npos);
}

// The players' own pictures are their faces in the leaders' and the prospects' rows and on their trading cards.
TEST_F(ManagerHomePage, APlayersOwnPictureIsHisFaceInTheRowsAndOnHisCard) {
    TEAM& club = *team();
    LEAGUE* league = database().get_league(club.league_id);
    ASSERT_NE(league, nullptr);
    club.g = 10;
    world().dynamic_top_prospects = 1;
    const FOLDER& images = *database().get_folder(LEAGUE_FOLDER_HTML_IMAGES);
    // Creates any missing folder on the path and does nothing when it exists; the pictures saved
    // below need it.
    fs::create_directories(images.get_path());
    IMAGE face;
    face.set_size(90, 135);
    // A single opaque colour fills the picture, so it can be recognised after scaling: any pixel
    // well inside still has exactly this value.
    face.clear(0xFF336699u, true);
    PLAYER* batter = nullptr;
    for (int32_t i = 0; i < database().players.get_count(); ++i) {
        auto* player = database().players.get_as<PLAYER>(i);
        // Pictures are written for the whole organization, because the prospects may play for its
        // affiliates. The batter picked for the leaders must belong to the club itself.
        if (player == nullptr || player->organization_id != club.team_id) continue;
        ASSERT_TRUE(face.save_png(images, player->get_picture_file_name(true).c_str()));
        // Cleared after the file has been written, so that a state noted before the picture
        // existed does not stand.
        player->picture_state_known = 0;
        if (batter == nullptr && player->team_id == club.team_id && player->position != POSITION_PITCHER) batter = player;
    }
    ASSERT_NE(batter, nullptr);
    // The one qualified hitter leads the first group.
    add_season_line(*batter, 10, 40, 15);
    local_user().season_timeline = 0;
    open_home(MANAGER_TAB_HOME);
    // Each row of a player begins with his face.
    int32_t faces = 0;
    for (const WM_GRID* grid : {home()->leaders_grid, home()->prospects_grid}) {
        ASSERT_NE(grid, nullptr);
        for (const WM_GRID_ROW* row : grid->rows) {
            for (size_t c = 0; c < row->cells.size(); ++c) {
                const auto* name = dynamic_cast<const WM_BUTTON*>(row->cells[c]);
                // The name button carries the player's id as its value, and the face stands two
                // cells before it. Testing c < 2 keeps the unsigned index from wrapping around in
                // the access below.
                if (name == nullptr || name->value <= 0 || c < 2) continue;
                SCOPED_TRACE(name->get_text());
                const auto* picture = dynamic_cast<const WM_SCRIPT*>(row->cells[c - 2]);
                ASSERT_NE(picture, nullptr);
                ASSERT_EQ(picture->icon.get_width(), 12);
                EXPECT_EQ(picture->icon.row(9)[6], 0xFF336699u);
                ++faces;
            }
        }
    }
    // At least one leader and one prospect, or two of either, must have been checked; with no
    // player rows the loops would pass unnoticed.
    EXPECT_GE(faces, 2);
    TRADING_CARD card(0, 0, batter);
    int32_t shown = 0;
    for (const WM_SCREEN_OBJECT* child : card.background->get_children())
        if (const auto* picture = dynamic_cast<const WM_IMAGE*>(child); picture != nullptr && picture->width == 90) {
            ASSERT_EQ(picture->image.get_width(), 90);
            EXPECT_EQ(picture->image.row(60)[45], 0xFF336699u);
            ++shown;
        }
    EXPECT_EQ(shown, 1);
}

// Fewer qualified leaders than rows leave the group's last row empty; the groups keep their height. The
// rows per group (N) follow the box's height, so the test reads N from a first build and qualifies N - 1.
TEST_F(ManagerHomePage, OneQualifiedHitterFewerThanRowsLeavesTheLastRowEmpty) {
    TEAM& club = *team();
    LEAGUE* league = database().get_league(club.league_id);
    ASSERT_NE(league, nullptr);
    club.g = 10;
    local_user().season_timeline = 0;
    open_home(MANAGER_TAB_HOME);
    ASSERT_NE(home()->leaders_grid, nullptr);
    // The first group ends at the first separator row.
    const auto group_rows = [](std::vector<std::string>& rows) {
        // Fills the caller's list and returns the position of the first empty row, which is also
        // the number of rows in the first group. Without a separator it would be the size of the
        // whole list.
        rows = rows_of(home()->leaders_grid);
        return static_cast<size_t>(std::find(rows.begin(), rows.end(), "") - rows.begin());
    };
    std::vector<std::string> rows;
    const size_t n = group_rows(rows);
    ASSERT_GE(n, 2u);
    // Three groups of n rows, each followed by a separator. With n = 4 that makes 15 rows.
    ASSERT_EQ(rows.size(), 3 * (n + 1));
    std::vector<PLAYER*> batters;
    for (int32_t i = 0; i < database().players.get_count(); ++i) {
        auto* player = database().players.get_as<PLAYER>(i);
        if (player != nullptr && player->team_id == club.team_id && player->position != POSITION_PITCHER)
            batters.push_back(player);
    }
    ASSERT_GE(batters.size(), n);
    // The hits fall from 12 by one per player, so the averages run .300, .275, .250 and the order
    // of the rows is that of the list. The condition k + 1 < n leaves out one player.
    for (size_t k = 0; k + 1 < n; ++k) add_season_line(*batters[k], 10, 40, static_cast<int16_t>(12 - k));
    open_home(MANAGER_TAB_HOME);
    ASSERT_EQ(group_rows(rows), n);
    for (size_t row = 0; row + 1 < n; ++row)
        EXPECT_EQ(rows[row].rfind(std::string(batters[row]->get_short_name(true).c_str()) + "|", 0), 0u) << rows[row];
    // Both halves' face, gap, name and value cells stay empty.
    EXPECT_EQ(rows[n - 1], " | | | | | | | ");
}

TEST_F(ManagerHomePage, JobsPageHandsTheOldTeamBackAndOffersCommissionerMode) {
    // No team offers a job: the switch to commissioner mode.
    for (int32_t i = 0; i < database().teams.get_count(); ++i)
        if (auto* t = database().teams.get_as<TEAM>(i)) t->inactive = 1;
    manager()->set_commissioner_rights(false);
    ASSERT_TRUE(open_page(AVAILABLE_JOBS_PAGE_ID, -1, 0));
    apply_pages();
    auto* jobs = dynamic_cast<MANAGER_AVAILABLE_JOBS_PAGE*>(static_cast<WM_PAGE_BASE*>(get_area_current_page(WM_AREA_MAIN)));
    ASSERT_NE(jobs, nullptr);
    EXPECT_EQ(jobs->main_title, "Manager Jobs");
    WM_BUTTON* commish = button(jobs->panel, "Switch to commish mode now");
    ASSERT_NE(commish, nullptr);
    click(*commish);
    // The click alone changes the manager's rights; the teams are made active again afterwards, as
    // the second half needs some to offer.
    EXPECT_TRUE(manager()->is_commissioner());
    for (int32_t i = 0; i < database().teams.get_count(); ++i)
        if (auto* t = database().teams.get_as<TEAM>(i)) t->inactive = 0;

    // A commissioner may take any team; the team he ran goes back to the computer first.
    TEAM* old = team();
    ASSERT_NE(old, nullptr);
    old->human_team = 1;
    // The old team is marked as run by this manager, so that the handover has something to undo.
    // Without it the zeros checked later might have been there from the start.
    old->human_id = manager()->id;
    const std::vector<TEAM*> offers = job_offering_teams(database(), *manager());
    ASSERT_FALSE(offers.empty());
    // The offers are sorted by level, and teams of the same level may follow each other. Starting
    // at 1 keeps the look back at i - 1 within the list.
    for (size_t i = 1; i < offers.size(); ++i) EXPECT_LE(offers[i - 1]->level, offers[i]->level);
    TEAM* target = nullptr;
    for (TEAM* offer : offers)
        if (offer->parent_team_id != 0 && offer->team_id != old->team_id) target = offer;
    ASSERT_NE(target, nullptr);
    ASSERT_TRUE(open_page(AVAILABLE_JOBS_PAGE_ID, -1, 0));
    apply_pages();
    jobs = dynamic_cast<MANAGER_AVAILABLE_JOBS_PAGE*>(static_cast<WM_PAGE_BASE*>(get_area_current_page(WM_AREA_MAIN)));
    ASSERT_NE(jobs, nullptr);
    ASSERT_NE(button(jobs->panel, "Apply as Manager"), nullptr);
    // Applying takes two steps. The first event names the team and returns 0 without leaving the
    // page; the confirmation carries no team id, so the page has to remember it in between.
    EXPECT_EQ(jobs->handle_page(nullptr, JOBS_EVENT_APPLY, target->team_id), 0);
    EXPECT_EQ(jobs->handle_page(nullptr, JOBS_EVENT_CONFIRM, 0), 11);
    apply_pages();
    // Both marks of the human manager are cleared and the club is noted as looking for a new
    // general manager before the new team counts as his.
    EXPECT_EQ(old->human_team, 0);
    EXPECT_EQ(old->human_id, 0);
    EXPECT_EQ(old->new_general_manager_wanted, 1);
    EXPECT_EQ(manager()->team_id, target->team_id);
    ASSERT_NE(home(), nullptr);
}

// The jobs page's logos stand whole in their column of fixed width, a logo far larger than a row scaled to it.
TEST_F(ManagerHomePage, JobsPageLogosStandWholeInTheirColumn) {
    manager()->set_commissioner_rights(true);
    int32_t logos = 0;
    for (int32_t i = 0; i < database().teams.get_count(); ++i)
        if (auto* t = database().teams.get_as<TEAM>(i)) {
            // All teams get a logo of 150 x 120, wider than high, so scaling by height alone could
            // still leave it too wide for the column.
            t->logo.set_size(150, 120);
            t->logo.fill_rect(0, 0, 149, 119, 0xFF2040A0u, false);
        }
    ASSERT_TRUE(open_page(AVAILABLE_JOBS_PAGE_ID, -1, 0));
    apply_pages();
    auto* jobs = dynamic_cast<MANAGER_AVAILABLE_JOBS_PAGE*>(static_cast<WM_PAGE_BASE*>(get_area_current_page(WM_AREA_MAIN)));
    ASSERT_NE(jobs, nullptr);
    ASSERT_NE(jobs->grid, nullptr);
    int32_t logo_column = -1;
    for (const WM_GRID_ROW* row : jobs->grid->rows) {
        // Rows with another number of cells are not team rows, and cells without a picture are
        // skipped; the count at the end makes sure that more than one logo was measured.
        if (row->cells.size() != 5) continue;
        const auto* cell = dynamic_cast<const WM_SCRIPT*>(row->cells[0]);
        if (cell == nullptr || cell->icon.get_width() == 0) continue;
        ++logos;
        EXPECT_LE(cell->icon.get_width(), cell->width);
        EXPECT_LE(cell->icon.get_height(), cell->height);
        // Every row's logo column is as wide as the others, whatever the names beside it.
        if (logo_column < 0) logo_column = cell->width;
        EXPECT_EQ(cell->width, logo_column);
    }
    EXPECT_GT(logos, 1);
}

TEST_F(ManagerHomePage, HistoryRowsAndTotals) {
    // Whole numbers lose their decimals, values below one lose the zero before the point, and no
    // distance at all becomes a dash.
    EXPECT_EQ(history_games_behind_text(3.5), "3.5");
    EXPECT_EQ(history_games_behind_text(0.5), ".5");
    EXPECT_EQ(history_games_behind_text(0.0), "-");
    EXPECT_EQ(history_games_behind_text(4.0), "4");
    // The manager's earlier seasons are deleted so that the number of rows depends on nothing but
    // the one season made below.
    ptrarray_delete_all<TEAM_HISTORY>(manager()->team_histories);
    // A season of no games has no row.
    TEAM_HISTORY* empty = manager()->get_team_history(manager()->team_id, world().current_date.year - 1, true);
    ASSERT_NE(empty, nullptr);
    ASSERT_TRUE(open_page(MANAGER_HISTORY_PAGE_ID, -1, 0));
    apply_pages();
    auto* history = dynamic_cast<MANAGER_HISTORY_PAGE*>(static_cast<WM_PAGE_BASE*>(get_area_current_page(WM_AREA_MAIN)));
    ASSERT_NE(history, nullptr);
    EXPECT_EQ(history->main_title, "Ada Gray History");
    std::vector<std::string> rows = rows_of(history->grid);
    // The header and the total: the season without games is in the manager's list but adds no row.
    // The total then shows zeros, with .000 where there are no games to divide by.
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0], "Year|Team|Record|AVG|Runs|ERA|Runs allowed|Position|Playoffs|Score");
    EXPECT_EQ(rows[1].rfind("TOTAL||0-0, .000 PCT|", 0), 0u) << rows[1];
    EXPECT_NE(rows[1].find("|0 time(s) qualified|"), std::string::npos) << rows[1];
    // A past season made the playoffs and is the manager of the year's.
    empty->g = 10;
    // The same season object is filled in now. The manager's list still holds it, so the next page
    // reads these values without its being added again.
    empty->w = 6;
    empty->l = 4;
    empty->pct = 0.6;
    empty->gb = 0.5;
    empty->pos = 2;
    empty->made_playoffs = 1;
    empty->manager_of_the_year = 1;
    ASSERT_TRUE(open_page(MANAGER_HISTORY_PAGE_ID, -1, 0));
    apply_pages();
    history = dynamic_cast<MANAGER_HISTORY_PAGE*>(static_cast<WM_PAGE_BASE*>(get_area_current_page(WM_AREA_MAIN)));
    ASSERT_NE(history, nullptr);
    rows = rows_of(history->grid);
    // The header, the season, the total and a note. The note explains the star behind the year, so
    // it comes with the award.
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_NE(rows[1].find("*|"), std::string::npos) << rows[1];
    EXPECT_NE(rows[1].find("|6-4, .600 PCT, .5 GB|"), std::string::npos) << rows[1];
    EXPECT_NE(rows[1].find("|2nd|Made Playoffs|"), std::string::npos) << rows[1];
    EXPECT_NE(rows[2].find("1 time(s) qualified"), std::string::npos) << rows[2];
    EXPECT_EQ(rows[3].rfind("* Won Manager of the Year Award in ", 0), 0u) << rows[3];
}

TEST_F(ManagerHomePage, OwnerConfidencePageIgnoresEveryEvent) {
    ASSERT_TRUE(open_page(OWNER_CONFIDENCE_PAGE_ID, 3, 0));
    apply_pages();
    auto* page = dynamic_cast<MANAGER_OWNER_CONFIDENCE_PAGE*>(
        static_cast<WM_PAGE_BASE*>(get_area_current_page(WM_AREA_MAIN)));
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->main_title, "Owner Confidence");
    // The page takes its user id from the first argument given to open_page.
    EXPECT_EQ(page->user_id, 3);
    const CALENDAR_DATE before = world().current_date;
    // Several of these codes do something on the home page, 200 for example opens a page there.
    // The unchanged date and page checked below show that they have no effect here, beyond the
    // result of 0.
    for (int32_t event : {-1008, 200, 1007, 291, 294, 19})
        EXPECT_EQ(page->handle_page(nullptr, event, 0), 0) << event;
    EXPECT_TRUE(world().current_date.is_same_day(before));
    // The area gives an untyped pointer to the page base. The page is converted to that base
    // first, because the address of a derived object can differ from the address of its base.
    EXPECT_EQ(get_area_current_page(WM_AREA_MAIN), static_cast<void*>(static_cast<WM_PAGE_BASE*>(page)));
}


// The season timeline of the manager home names the draft picks' signing deadline among the regular season's
// events (CTest label user-roads).
using UserRoadsTimeline = ManagerHomePage;

TEST_F(UserRoadsTimeline, TheSigningDeadlineStandsInTheRegularSeason) {
    LEAGUE& league = *database().get_league(manager()->league_id);
    // This local name hides the fixture's world() function for the rest of the test, so the world
    // is reached through the variable here.
    WORLD& world = *database().world;
    const LEAGUE_EVENT* opening = world.find_coming_league_event(league.league_id, EVENT_OPENING_DAY);
    const LEAGUE_EVENT* end = world.find_coming_league_event(league.league_id, EVENT_REGULAR_SEASON_ENDS);
    ASSERT_NE(opening, nullptr);
    ASSERT_NE(end, nullptr);
    CALENDAR_DATE deadline = opening->start_date;
    // Halfway between opening day and the season's end, so the deadline falls inside the regular
    // season. The whole-number division is enough: 187 days give 93.
    deadline.add_days(CALENDAR_DATE::get_days_difference(end->start_date, opening->start_date) / 2);
    world.add_league_event(deadline, EVENT_DRAFT_PICK_SIGNING_DEADLINE, league.league_id, "Draft Pick Signing Deadline");
    const uint8_t state = league.league_state;
    // The earlier state is kept so that it can be put back together with the removal of the added
    // event at the end.
    league.league_state = LEAGUE_STATE_REGULAR_SEASON;
    open_home(MANAGER_TAB_HOME);
    ASSERT_NE(home()->timeline_grid, nullptr);
    std::vector<std::string> lines;
    for (const WM_GRID_ROW* row : home()->timeline_grid->rows)
        for (const WM_SCREEN_OBJECT* block : row->cells) texts_under(block, lines);
    // Format 8 is also what the timeline uses for its dates, so the expected line is built with
    // the same function. On failure all collected lines are printed, which shows what stood there
    // instead.
    EXPECT_TRUE(contains(lines, std::string(format_date_string(deadline, 8).c_str()) + " - Draft Pick Signing Deadline"))
        << testing::PrintToString(lines);
    league.league_state = state;
    world.delete_league_events(league.league_id, EVENT_DRAFT_PICK_SIGNING_DEADLINE);
}

}  // namespace
}  // namespace manager_home_test
