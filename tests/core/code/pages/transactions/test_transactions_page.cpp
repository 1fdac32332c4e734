// The league transactions page on a generated world: the tabs and the link, the trade screen from the
// choice of a partner to a completed trade (drops, cash, the summary, the finder), its refusals, and what
// a save and a load keep.
#include <cmath>
#include <filesystem>
#include <map>
#include <set>
#include <type_traits>

#include "../../../../support/report_templates.h"
#include "../../../../support/small_world.h"
#include "browser/browser_panel.h"
#include "browser/help_ids.h"
#include "dialogs/coach_action_menu.h"
#include "dialogs/create_player_dialog.h"
#include "dialogs/player_action_menu.h"
#include "dialogs/player_actions.h"
#include "dialogs/select_file_dialog.h"
#include "dialogs/typed_amounts.h"
#include "framework/global_commands.h"
#include "framework/hyper_text.h"
#include "model/contracts/contract_offer.h"
#include "model/contracts/offer_list.h"
#include "model/player/player_services.h"
#include "model/scouting/scouting_report.h"
#include "model/staff/coach.h"
#include "model/stats/statistics_lines.h"
#include "model/team/team_identity.h"
#include "model/world/text_log_services.h"
#include "pages/draft/draft_page_parts.h"
#include "pages/lists/message_list_panel.h"
#include "pages/lists/message_panel.h"
#include "pages/lists/player_list_panel.h"
#include "model/news/mail_message.h"
#include "pages/new_game/import_historical_dialog.h"
#include "pages/transactions/shop_player.h"
#include "pages/transactions/trade_grades.h"
#include "model/league/draft.h"
#include "model/league/league_codes.h"
#include "model/league/league_records.h"
#include "framework/rating_styles.h"
#include "pages/lists/rating_panels.h"
#include "recording_ui.h"
#include "transactions_page_fixture.h"
#include "wm_grid.h"
#include "wm_script.h"
#include "zirk/font.h"
#include "zirk/image.h"

namespace transactions_test {
namespace {

// The action menu of the kind that a right click on the object opens (null when none opens), closed again.
template <class MENU>
struct RIGHT_CLICKED {
    // Stays false when the click brought up no new menu of the asked kind. The id is then still 0,
    // so check this field before the id is trusted to name anybody.
    bool opened = false;
    int32_t id = 0;  // the player's or coach's id of the menu
};
// Takes a snapshot of the visible menus of the kind, right clicks the middle of the object and
// reports the menu that was not in the snapshot. The caller passes a function that runs frames,
// because this free function cannot reach the fixture's own frame(). The menu is destroyed again
// before the return, so a test gets copied values and no pointer into it.
template <class MENU>
RIGHT_CLICKED<MENU> right_click_menu(test_support::PLATFORM_HARNESS& harness, WM_SCREEN_OBJECT& object,
                                     const std::function<void(int32_t)>& frames) {
    // Walks the window manager's top level list. The dynamic_cast yields null for windows of other
    // types, and menus that exist but are hidden are left out.
    const auto open = [] {
        std::vector<MENU*> menus;
        for (WM_SCREEN_OBJECT* top : wm_top_level_list)
            if (auto* menu = dynamic_cast<MENU*>(top); menu != nullptr && menu->visible != 0) menus.push_back(menu);
        return menus;
    };
    // A menu that was open before the click must not be taken for its result, so the menus are
    // remembered here and skipped below.
    const std::vector<MENU*> before = open();
    // The middle of the object in whole pixels: an x of 100 and a width of 25 give 112.
    const int32_t x = object.x + object.width / 2;
    const int32_t y = object.y + object.height / 2;
    harness.window().move(x, y);
    // One frame runs between the move and the click, so that the pointer's arrival on the object
    // is handled before the button goes down.
    frames(1);
    harness.window().click(x, y, MOUSE_BUTTON_RIGHT);
    frames(3);
    RIGHT_CLICKED<MENU> clicked;
    // open() returns a fresh vector, so destroying a menu inside the loop does not disturb the
    // walk over the top level list. Should more than one new menu appear, the last one's id is
    // reported and all the new ones are destroyed.
    for (MENU* menu : open()) {
        if (std::find(before.begin(), before.end(), menu) != before.end()) continue;
        clicked.opened = true;
        // The player's menu and the coach's menu keep their id under different names. With if
        // constexpr only the branch that fits MENU is compiled, so a further menu kind needs
        // either a coach_id in its base or a branch of its own.
        if constexpr (std::is_same_v<MENU, PLAYER_ACTION_MENU>) {
            clicked.id = menu->base.player_id;
        } else {
            clicked.id = menu->base.coach_id;
        }
        // The id has to be copied before this call, because the menu is gone after it.
        wm_destroy_object(menu);
    }
    // The pointer is parked near the window's corner, so that it does not keep resting on the
    // object during the frames that follow.
    harness.window().move(2, 2);
    frames(2);
    return clicked;
}

// The message of a player the trade refuses (titled "Error!").
const char* const REFUSED_FROM_TRADE =
    "The player could not be added to the trade! Maybe he is already included in this trade or one that has been "
    "submitted. Also, the maximum number of players in a trade is 10 per team.";

// Writes the page's state into a link, changes the user's current league, and builds a page from
// the link. What the new page shows can then only have come out of the link. The second half opens
// the page with a current league id that does not exist.
TEST_F(TX_PAGE_TEST, ALinkRebuildsThePageWithItsLeagueMadeCurrent) {
    LEAGUE_TRANSACTIONS_PAGE* page = open_tx(TX_TAB_ALL_PLAYERS);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->tab_item_id, TX_TAB_ALL_PLAYERS);
    EXPECT_EQ(page->league_id, league().league_id);
    EXPECT_NE(page->player_list_panel, nullptr);
    EXPECT_EQ(page->main_title, std::string(league().name.c_str()) + " Transactions");
    // Both fields get values that the page does not open with, so finding them again after the
    // rebuild proves that the link carried them.
    page->include_retired = 1;
    page->draft_list_round = 3;
    PAGE_LINK link;
    link.page_id = TRANSACTIONS_PAGE_ID;
    ASSERT_TRUE(page->write_to_page_link(link));
    // Pins the length of the stored state. Adding, removing or resizing a field in what
    // write_to_page_link() writes changes this number, and the reading side has to change with it.
    EXPECT_EQ(link.bytes.size(), 46u);
    // Another current league: the link makes its own current again.
    local_user().active_league_id = affiliate_league()->league_id;
    ASSERT_TRUE(create_page_from_link(link));
    act(10);
    // Building from a link replaces the page, so the pointer is fetched again instead of using the
    // one from before.
    page = shown();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(local_user().active_league_id, league().league_id);
    EXPECT_EQ(page->include_retired, 1);
    EXPECT_EQ(page->draft_list_round, 3);
    // A league id that names no league shows the top league and makes it current.
    local_user().active_league_id = 999;
    page = open_tx(TX_TAB_FREE_AGENTS);
    ASSERT_NE(page, nullptr);
    // The id 999 set above names no league, and both the page and the user's current league must
    // end up on the top league, not on the id that was asked for.
    EXPECT_EQ(page->league_id, league().league_id);
    EXPECT_EQ(local_user().active_league_id, league().league_id);
}

// "Include retired players": everybody who played in the league, retired players whose last league was
// another among them; without it the league's own players and its former players now free agents.
TEST_F(TX_PAGE_TEST, AllPlayersWithTheRetiredAreThoseWhoPlayedInTheLeague) {
    // Two players of another club are turned into the two opposite cases: one tied to the league
    // by a statistics line only, the other by his last league id only.
    std::vector<PLAYER*> players = roster_of(partner_team());
    ASSERT_GE(players.size(), 2u);
    PLAYER& retiree = *players[0];
    // Club and league are cleared and the last league is the affiliate's, so nothing on the player
    // himself points at this league. Only the batting line added below does.
    retiree.retired = 1;
    retiree.team_id = 0;
    retiree.league_id = 0;
    retiree.last_league_id = affiliate_league()->league_id;
    // Allocated here and handed to the player's season lines, so the test does not free it.
    auto* line = new BASIC_BATTING_STATS;
    // The line lies three seasons back, which shows that the list looks at a whole career and not
    // just at the current season.
    line->year = league().season_year - 3;
    line->league_id = league().league_id;
    line->team_id = partner_team().team_id;
    line->g = 100;
    retiree.lists_part().season_batting_lines.add(line);
    PLAYER& former = *players[1];
    former.free_agent = 1;
    former.team_id = 0;
    former.league_id = 0;
    former.last_league_id = league().league_id;
    // A precondition: if this player had statistics in the league he would be listed in both
    // modes, and the check that he disappears would fail for the wrong reason.
    ASSERT_FALSE(former.has_stats_in_league(league().league_id));
    // Compares addresses, so it asks whether the page lists this very player record and not merely
    // one with an equal id.
    const auto listed = [](const LEAGUE_TRANSACTIONS_PAGE& page, const PLAYER& player) {
        for (int32_t i = 0; i < page.player_list.get_count(); ++i)
            if (page.player_list.get(i) == &player) return true;
        return false;
    };
    LEAGUE_TRANSACTIONS_PAGE* page = open_tx(TX_TAB_ALL_PLAYERS);
    ASSERT_NE(page, nullptr);
    // Without the box the last league id decides: the retired player's names the affiliate league,
    // the free agent's names this one.
    EXPECT_FALSE(listed(*page, retiree));
    EXPECT_TRUE(listed(*page, former));
    // The box in the title bar.
    act(page->handle_page(nullptr, TX_EVENT_INCLUDE_RETIRED, 0));
    page = shown();
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(page->include_retired, 1);
    // With the box the two swap places. The retired player comes in through his batting line, and
    // the free agent drops out because he has no statistics in the league.
    EXPECT_TRUE(listed(*page, retiree));
    EXPECT_FALSE(listed(*page, former));
    // A player on a club's roster is expected in this mode as well, so the box must not reduce the
    // list to former players.
    EXPECT_TRUE(listed(*page, *roster_of(own_team()).front()));
}

// Sets up two players of the same affiliate who differ in one thing, a batting line in the top
// league. Neither is listed at first; with the retired players included the line decides.
TEST_F(TX_PAGE_TEST, AllPlayersLeaveOutTheAffiliatesPlayersWhoNeverPlayedInTheLeague) {
    TEAM* affiliate = db().get_team(own_team().affiliates[0]);
    ASSERT_NE(affiliate, nullptr);
    std::vector<PLAYER*> farm = roster_of(*affiliate);
    ASSERT_GE(farm.size(), 2u);
    PLAYER& prospect = *farm[0];
    // Both conditions must hold before the page opens. A prospect who belonged to the league or
    // had statistics there would be listed rightly, and the test would say nothing about
    // affiliates.
    ASSERT_NE(prospect.league_id, league().league_id);
    ASSERT_FALSE(prospect.has_stats_in_league(league().league_id));
    PLAYER& veteran = *farm[1];
    auto* line = new BASIC_BATTING_STATS;
    line->year = league().season_year - 1;
    line->league_id = league().league_id;
    line->team_id = own_team().team_id;
    line->g = 40;
    // Forty games for the user's club last season make him somebody who played in the league,
    // although his present club is in another one.
    veteran.lists_part().season_batting_lines.add(line);
    const auto listed = [](const LEAGUE_TRANSACTIONS_PAGE& page, const PLAYER& player) {
        for (int32_t i = 0; i < page.player_list.get_count(); ++i)
            if (page.player_list.get(i) == &player) return true;
        return false;
    };
    LEAGUE_TRANSACTIONS_PAGE* page = open_tx(TX_TAB_ALL_PLAYERS);
    ASSERT_NE(page, nullptr);
    EXPECT_FALSE(listed(*page, prospect));
    // The batting line alone is not enough in this mode, because the player now belongs to the
    // affiliate's league and is no free agent.
    EXPECT_FALSE(listed(*page, veteran));
    EXPECT_TRUE(listed(*page, *roster_of(own_team()).front()));
    // With the retired, those who played in the league come in, wherever they are now.
    act(page->handle_page(nullptr, TX_EVENT_INCLUDE_RETIRED, 0));
    page = shown();
    ASSERT_NE(page, nullptr);
    EXPECT_FALSE(listed(*page, prospect));
    EXPECT_TRUE(listed(*page, veteran));
    // The upcoming free agents and the trading block still take the organisation's affiliates.
    prospect.trade_status = 2;
    page = open_tx(TX_TAB_TRADING_BLOCK);
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(listed(*page, prospect));
}
// Takes away what two tabs depend on and asks for each of them. The page must fall back to the
// free agents, and the list it then shows is compared with the league's own free agents in number,
// demand and order.
TEST_F(TX_PAGE_TEST, TabsWithoutTheirStateOpenTheFreeAgentsSortedByValue) {
    // The draft pool tab needs this flag and the waivers tab needs a waiver period above 0. With
    // both at 0 neither tab exists.
    league().show_draft_pool = 0;
    const int16_t waiver_days = league().rules_waiver_period_length;
    league().rules_waiver_period_length = 0;
    for (const int32_t asked : {TX_TAB_DRAFT_POOL, TX_TAB_WAIVERS}) {
        LEAGUE_TRANSACTIONS_PAGE* page = open_tx(asked);
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(page->tab_item_id, TX_TAB_FREE_AGENTS) << asked;
        // The remembered tab must be the one that was really shown, otherwise the next visit would
        // ask for the missing tab again.
        EXPECT_EQ(local_user().transactions_tab, TX_TAB_FREE_AGENTS);
    }
    league().rules_waiver_period_length = waiver_days;
    // The free agents, overall value from the highest, ties by id; nothing else. Each carries what he would ask
    // of the user's club on average a year, which the list's "Demand" shows.
    LEAGUE_TRANSACTIONS_PAGE* page = shown();
    // Holds pointers to players that belong to the database. It is emptied with remove_all()
    // before it goes out of scope, because the players live on.
    PTRARRAY expected{0, 0};
    league().get_free_agents(expected);
    ASSERT_EQ(page->player_list.get_count(), expected.get_count());
    ASSERT_NE(db().current_human_manager, nullptr);
    // Counts the demands above 0. Without this count the comparison in the loop could pass with
    // both sides 0 for each player, which would prove nothing.
    int32_t asking = 0;
    for (int32_t i = 0; i < page->player_list.get_count(); ++i) {
        auto* p = page->player_list.get_as<PLAYER>(i);
        EXPECT_EQ(p->live().contract_scratch,
                  p->get_free_agent_demand_average(db().current_human_manager->team_id));
        if (p->live().contract_scratch > 0) ++asking;
    }
    EXPECT_GT(asking, 0);
    // Starts at 1 to compare neighbours. Values and ids of (60, 7), (60, 9), (55, 2) pass, while
    // (60, 9) before (60, 7) fails. Ids are unique, so the order has no ties left.
    for (int32_t i = 1; i < page->player_list.get_count(); ++i) {
        const auto* a = page->player_list.get_as<PLAYER>(i - 1);
        const auto* b = page->player_list.get_as<PLAYER>(i);
        EXPECT_TRUE(a->values.overall_value > b->values.overall_value ||
                    (a->values.overall_value == b->values.overall_value && a->id < b->id));
        EXPECT_NE(b->free_agent, 0);
    }
    expected.remove_all();
}

// Marks a farm player as on the block and looks for him in the list. Each listed player must carry
// the same status 2, so the tab may not simply show the whole organisation.
TEST_F(TX_PAGE_TEST, TheTradingBlockIncludesAnAffiliatesPlayer) {
    TEAM* affiliate = db().get_team(own_team().affiliates[0]);
    ASSERT_NE(affiliate, nullptr);
    std::vector<PLAYER*> farm = roster_of(*affiliate);
    ASSERT_FALSE(farm.empty());
    PLAYER& prospect = *farm.front();
    const uint8_t saved = prospect.trade_status;
    prospect.trade_status = 2;
    LEAGUE_TRANSACTIONS_PAGE* page = open_tx(TX_TAB_TRADING_BLOCK);
    ASSERT_NE(page, nullptr);
    bool listed = false;
    for (int32_t i = 0; i < page->player_list.get_count(); ++i) {
        const auto* p = page->player_list.get_as<PLAYER>(i);
        EXPECT_EQ(p->trade_status, 2);
        // Once true it stays true, so the prospect may stand anywhere in the list.
        listed = listed || p == &prospect;
    }
    EXPECT_TRUE(listed);
    prospect.trade_status = saved;
}

// Gives the page a partner and a trade first and then picks another tab the way the tab bar does.
// The new tab must start with neither of them.
TEST_F(TX_PAGE_TEST, AChosenTabStartsWithoutTradeOrPartner) {
    LEAGUE_TRANSACTIONS_PAGE* page = open_trade_with(partner_team());
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(page->trade_partner_team_id, partner_team().team_id);
    ASSERT_NE(page->trade, nullptr);
    // Filled in by hand so that the 0 found after the change of tab proves a reset and not a field
    // that was empty all along.
    page->trade_id = page->trade->trade_id;
    // The tab bar reports a choice by storing it in selected_id and calling the page with itself
    // as the sender, and these two lines do the same.
    page->panel_frame->selected_id = TX_TAB_PENDING_TRADES;
    act(page->handle_page(page->panel_frame, 0, 0));
    page = shown();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->tab_item_id, TX_TAB_PENDING_TRADES);
    EXPECT_EQ(page->trade_id, 0);
    EXPECT_EQ(page->trade_partner_team_id, 0);
    EXPECT_EQ(local_user().transactions_tab, TX_TAB_PENDING_TRADES);
}

// Presses the help key twice, first with a box open and then without one, and counts the visible
// windows to see whether a help window joined them.
TEST_F(TX_PAGE_TEST, HelpKeyWaitsWhileADialogIsOpen) {
    LEAGUE_TRANSACTIONS_PAGE* page = open_tx(TX_TAB_FREE_AGENTS);
    ASSERT_NE(page, nullptr);
    // With a box open the page opens no help of its own.
    page->open_message_box(0, "Information", "A box");
    frame(2);
    ASSERT_EQ(wm_count_visible_top_level_objects(), 1);
    // 112 is the key code of F1. It is put straight into the input state, and the following frames
    // let the page react to it.
    input_state.last_key = 112;
    frame(3);
    // Still one window, and it is the same box: the key press was not answered with a second one.
    EXPECT_EQ(wm_count_visible_top_level_objects(), 1);
    EXPECT_EQ(newest_message(), "A box");
    wm_close_all_dialogs();
    frame(2);
    ASSERT_EQ(wm_count_visible_top_level_objects(), 0);
    // Without one F1 asks for the help (a box says it is not there yet).
    input_state.last_key = 112;
    frame(3);
    // The page sets the key back to -1 once it has acted on it, so one press cannot open help
    // again in the next frame.
    EXPECT_EQ(input_state.last_key, -1);
    EXPECT_EQ(wm_count_visible_top_level_objects(), 1);
}

// Asks for the help name of the shown tab instead of pressing the key. help_tab() turns the page's
// state into a tab number, and convert_help_name() makes the name from the screen and that number.
TEST_F(TX_PAGE_TEST, HelpKeyOpensTheHelpOfTheTabShown) {
    const struct {
        int32_t tab;
        const char* help;
    } cases[] = {
        {TX_TAB_FREE_AGENTS, "league_transactions_page.transactions_free_agents"},
        {TX_TAB_TRADE, "league_transactions_page.transactions_trade"},
        {TX_TAB_NEWS, "league_transactions_page.transactions_news"},
    };
    for (const auto& c : cases) {
        LEAGUE_TRANSACTIONS_PAGE* page = open_tx(c.tab);
        ASSERT_NE(page, nullptr);
        std::string name;
        int32_t screen = TRANSACTIONS_PAGE_ID;
        int32_t tab = page->help_tab();
        convert_help_name(name, screen, tab);
        EXPECT_EQ(name, c.help) << c.tab;
    }
}

// Each row of the table sets the rules anew and opens the trade screen. The first rows break more
// than one rule at once, so the message that appears tells which guard is asked first.
TEST_F(TX_PAGE_TEST, TradeScreenRefusesInItsGuardsOrder) {
    WORLD& world = w().world();
    const uint8_t online = world.online_league_mode;
    // Row 1 breaks the online, trading and deadline rules and gets the online message. Row 2 drops
    // the online mode and gets the trading message. Row 3 leaves only the deadline. Row 4 has a
    // passed deadline too, but a waiver period of 5 days keeps the screen open. Row 5 breaks
    // nothing.
    const struct {
        uint8_t online;
        uint8_t trading;
        uint8_t deadline;
        int16_t waiver_days;
        const char* message;  // empty: the screen is built
    } cases[] = {
        {1, 0, 1, 0, "You are not the commish!"},
        {0, 0, 1, 0, "You do not manage a team or your league does not allow trading!"},
        {0, 1, 1, 0, "The trading deadline has passed!"},
        {0, 1, 1, 5, ""},
        {0, 1, 0, 0, ""},
    };
    const int16_t waiver_days = league().rules_waiver_period_length;
    for (const auto& c : cases) {
        world.online_league_mode = c.online;
        league().rules_trading = c.trading;
        league().trading_deadline = c.deadline;
        league().rules_waiver_period_length = c.waiver_days;
        LEAGUE_TRANSACTIONS_PAGE* page = open_tx(TX_TAB_TRADE);
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(page->message, c.message);
        // Both sides are truth values: the first side's grid must be missing exactly when a
        // message is expected.
        EXPECT_EQ(page->side_grids[0] == nullptr, std::string(c.message) != "") << c.message;
    }
    world.online_league_mode = online;
    // The online mode and the waiver period were saved and go back by hand. The trading and
    // deadline rules were not, and are left to standard_rules().
    league().rules_waiver_period_length = waiver_days;
    standard_rules(league());
}

// Opens the trade screen with no partner chosen. There must be no trade object, no cash field and
// no report button, and a dropped player must bring up an error box.
TEST_F(TX_PAGE_TEST, WithoutAPartnerTheScreenAsksForOneAndTakesNoDrop) {
    LEAGUE_TRANSACTIONS_PAGE* page = open_tx(TX_TAB_TRADE);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->trade, nullptr);
    EXPECT_TRUE(has_text("Please Select a second Team"));
    EXPECT_TRUE(has_text("Please Select a Team!"));
    // rfind() with position 0 only looks at the very start, so a result of 0 means that the text
    // begins with these words. What follows them is left open.
    EXPECT_EQ(page->summary.text.rfind("Please select a second team!", 0), 0u);
    EXPECT_EQ(page->cash_fields[0], nullptr);
    EXPECT_EQ(button_captioned(std::string(get_full_name(own_team(), false).c_str()) + " Report"), nullptr);
    const auto before = roster_of(own_team());
    // The first argument of drop() is the side, 0 for the user's club and 1 for the partner, the
    // same index as in player_ids, cash and side_grids.
    drop(0, before.front()->id);
    EXPECT_EQ(newest_message(), "Please select a second team first.");
    EXPECT_EQ(newest_title(), "Error!");
}

// Writes ids straight into the trade's slots and lets the page build again, which allows gaps and
// impossible ids that a drop would not produce. The build has to show the good slots and empty the
// others.
TEST_F(TX_PAGE_TEST, SlotsShowTheirNumbersAndAPlayerWhoLeftIsDropped) {
    const TEAM& partner = partner_team();
    LEAGUE_TRANSACTIONS_PAGE* page = open_trade_with(partner);
    ASSERT_NE(page, nullptr);
    ASSERT_NE(page->trade, nullptr);
    const std::vector<PLAYER*> mine = roster_of(own_team());
    ASSERT_GE(mine.size(), 3u);
    // Slots 0 and 2 are filled and slot 1 stays empty. The screen counts from 1 and does not close
    // the gap, so the numbers shown are 1 and 3.
    page->trade->player_ids[0][0] = mine[0]->id;
    page->trade->player_ids[0][2] = mine[1]->id;
    // Changing the trade does not change the screen. The refresh has to be asked for, and the page
    // must be fetched again afterwards.
    page->request_refresh();
    frame(3);
    page = shown();
    EXPECT_EQ(slot_numbers(*page->side_grids[0]), (std::vector<std::string>{"1", "3"}));
    // A slot whose player left the organisation, or whose id names nobody, is emptied by the next build.
    page->trade->player_ids[0][4] = 999999;
    // This player exists but belongs to the partner, so he cannot stand on the user's side. The id
    // before it names nobody. The build must catch both cases.
    page->trade->player_ids[0][5] = roster_of(partner).front()->id;
    page->request_refresh();
    frame(3);
    page = shown();
    EXPECT_EQ(page->trade->player_ids[0][4], 0);
    EXPECT_EQ(page->trade->player_ids[0][5], 0);
    EXPECT_EQ(slot_numbers(*page->side_grids[0]), (std::vector<std::string>{"1", "3"}));
    // "Remove" empties the slot.
    WM_BUTTON* remove = dynamic_cast<WM_BUTTON*>(page->side_grids[0]->get_cell(
        [&] {
            // The slot is found by the number shown in the first column and not by the row's
            // index, because empty slots show no number and the two do not have to agree.
            for (int32_t r = 0; r < page->side_grids[0]->get_row_count(); ++r)
                if (cell_text(*page->side_grids[0], r, 0) == "3") return r;
            return 0;
        }(),
        2));
    ASSERT_NE(remove, nullptr);
    click(*remove);
    page = shown();
    // Slot number 3 on the screen is index 2 in the trade.
    EXPECT_EQ(page->trade->player_ids[0][2], 0);
    EXPECT_EQ(slot_numbers(*page->side_grids[0]), (std::vector<std::string>{"1"}));
}

// Feeds bad amounts through the field's event, then types a good one with the keyboard, and last
// switches the league's financial rules off. After each bad amount the trade must be as it was.
TEST_F(TX_PAGE_TEST, CashRowsNeedFinancialRulesAndTypedCashMustBeAPlainAmount) {
    LEAGUE_TRANSACTIONS_PAGE* page = open_trade_with(partner_team());
    ASSERT_NE(page, nullptr);
    ASSERT_NE(page->cash_fields[0], nullptr);
    ASSERT_NE(page->cash_fields[1], nullptr);
    // One player goes into the offer, so that there is something which a refused amount could
    // wrongly change.
    drop(1, roster_of(partner_team()).front()->id);
    page = shown();
    // The reference is kept while the page is fetched again and again. That works because the
    // trade is a record of its own and is not rebuilt with the page.
    TRADE& trade = *page->trade;
    const int32_t players_before = trade.player_ids[1][0];
    // Letters, a negative amount and a number too large for 32 bits: 99,999,999,999 against a
    // limit of 2,147,483,647.
    for (const char* bad : {"abc", "-5", "99999999999"}) {
        page = shown();
        // Setting the text does not tell the page anything, so the event is sent by hand with the
        // field as its sender.
        page->cash_fields[0]->set_text(bad);
        page->handle_page(page->cash_fields[0], TX_EVENT_CASH_FIRST, 0);
        frame(3);
        EXPECT_EQ(newest_message(), "Please enter an amount of money.") << bad;
        EXPECT_EQ(trade.cash[0], 0) << bad;
        EXPECT_EQ(trade.player_ids[1][0], players_before);
        // The box is closed so that the next round reads the message of its own box and not this
        // one.
        wm_close_all_dialogs();
        frame();
    }
    // Typed through the keyboard and "Enter".
    page = shown();
    // The field still holds the last bad text, and the typed digits would be mixed with it.
    page->cash_fields[0]->set_text("");
    click(*page->cash_fields[0]);
    // One character and one frame at a time, as a user's keystrokes would arrive.
    for (const char c : std::string("250000")) {
        harness.window().type_text(std::string(1, c).c_str());
        frame();
    }
    harness.window().tap_key(VK_RETURN);
    frame(3);
    // The expected amount comes from the same reading function that turns typed text into money,
    // so the test follows its rules instead of fixing a number here.
    int32_t typed = 0;
    ASSERT_TRUE(read_money_amount("250000", typed));
    // The amount is compared only while the summary allows cash. When it does not, the field may
    // refuse the typed number.
    if (shown()->summary.cash_enabled) {
        EXPECT_EQ(trade.cash[0], typed);
    }
    // Without financial rules in the league: no cash rows.
    league().rules_financials = 0;
    page = open_trade_with(partner_team());
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->cash_fields[0], nullptr);
    EXPECT_EQ(page->cash_fields[1], nullptr);
    standard_rules(league());
}

// The organisation lists below the trade's sides: the mode drop-down, picked with the mouse, shows each
// side's ratings and then its statistics again.
TEST_F(TX_PAGE_TEST, TheOrganisationListsToggleBetweenStatisticsAndRatings) {
    LEAGUE_TRANSACTIONS_PAGE* page = open_trade_with(partner_team());
    ASSERT_NE(page, nullptr);
    // Joins the cells of the heading row with a bar between them, so that two neighbouring
    // headings cannot run together into a word that is searched for.
    const auto headings = [](const SMALL_PLAYER_LIST_PANEL& list) {
        std::string text;
        for (int32_t column = 0; column < list.grid->column_count; ++column) text += cell_text(*list.grid, 0, column) + "|";
        return text;
    };
    for (int32_t side = 0; side < 2; ++side) {
        // Ratings come first and statistics second, so each side is switched away from its
        // statistics and back, and the test leaves both lists as it found them.
        for (const char* item : {"Show Ratings", "Show Statistics"}) {
            SMALL_PLAYER_LIST_PANEL* list = shown()->organisation_lists[side];
            ASSERT_NE(list, nullptr);
            ASSERT_NE(list->mode_list, nullptr);
            // Opens the drop-down. Its items are then looked up in the popup by their text, so the
            // order of the items does not matter.
            click(*list->mode_list);
            WM_BUTTON* chosen = nullptr;
            for (int32_t row = 0; row < 4; ++row)
                if (WM_BUTTON* button = list->mode_list->popup->get_item(row);
                    button != nullptr && button->get_text() == std::string(item))
                    chosen = button;
            ASSERT_NE(chosen, nullptr) << item;
            click(*chosen);
            frame(3);
            // The click builds the page again and the old list goes with it, so the pointer is
            // taken anew before the headings are read.
            list = shown()->organisation_lists[side];
            ASSERT_NE(list, nullptr);
            const std::string shown_columns = headings(*list);
            // The heading "Overall" marks the ratings and "Stats" marks the statistics. One of the
            // two must be there and the other must not, in both modes.
            const bool ratings = shown_columns.find("Overall") != std::string::npos;
            EXPECT_EQ(ratings, std::string(item) == "Show Ratings") << side << " " << item << ": " << shown_columns;
            EXPECT_EQ(shown_columns.find("Stats") != std::string::npos, !ratings) << side << ": " << shown_columns;
        }
    }
}

// Fills the ten slots of the user's side directly and then drops one more player. The drop must
// leave him out of the trade and explain why.
TEST_F(TX_PAGE_TEST, AnEleventhPlayerOnASideIsRefused) {
    LEAGUE_TRANSACTIONS_PAGE* page = open_trade_with(partner_team());
    ASSERT_NE(page, nullptr);
    const std::vector<PLAYER*> mine = roster_of(own_team());
    // Ten players fill the side and the eleventh, at index 10, is the one to be refused.
    ASSERT_GE(mine.size(), 11u);
    for (int32_t i = 0; i < 10; ++i) page->trade->player_ids[0][i] = mine[static_cast<size_t>(i)]->id;
    page->request_refresh();
    frame(3);
    drop(0, mine[10]->id);
    page = shown();
    EXPECT_FALSE(page->trade->contains_player(mine[10]->id));
    EXPECT_EQ(newest_message(), REFUSED_FROM_TRADE);
    EXPECT_EQ(newest_title(), "Error!");
}

// Builds the summary directly from a trade of two players and cash against one player, and cuts
// the list of items out of the sentence to check how its parts are joined.
TEST_F(TX_PAGE_TEST, SummaryDescribesTwoPlayersAndCash) {
    LEAGUE_TRANSACTIONS_PAGE* page = open_trade_with(partner_team());
    ASSERT_NE(page, nullptr);
    TRADE& trade = *page->trade;
    const std::vector<PLAYER*> mine = roster_of(own_team());
    const std::vector<PLAYER*> theirs = roster_of(partner_team());
    trade.player_ids[0][0] = mine[0]->id;
    trade.player_ids[0][1] = mine[1]->id;
    trade.cash[0] = 1500000;
    const int32_t cash_on_hand = own_team().finances.cash;
    // The club must be able to pay what it offers. With 900,000 on hand it is raised to 1,600,000,
    // which covers the 1,500,000; a richer club keeps its own figure. The old amount goes back
    // right after the summary is built.
    own_team().finances.cash = std::max(cash_on_hand, 1600000);
    trade.player_ids[1][0] = theirs[0]->id;
    const TRADE_SUMMARY summary = build_trade_summary(&trade, false, false);
    own_team().finances.cash = cash_on_hand;
    // A grade of -99 marks an offer that is not valid. The summary then has no sentence about what
    // is sent, so there is nothing to check.
    if (summary.other_grade == -99) GTEST_SKIP() << "the offer is not valid in this world: " << summary.text;
    const std::string sent = " would send ";
    // The items stand between " would send " and the next " to the ". The search for the second
    // phrase begins at the first one, so an earlier "to the" in the text does not matter.
    const size_t from = summary.text.find(sent);
    const size_t to = summary.text.find(" to the ", from);
    ASSERT_NE(from, std::string::npos);
    const std::string items = summary.text.substr(from + sent.size(), to - from - sent.size());
    // Two players and cash read as "A, B and $1,500,000 in cash": a comma after the first item and
    // "and" before the last.
    EXPECT_NE(items.find(std::string(mine[0]->get_link_tag(false).c_str()) + ", "), std::string::npos)
        << items;
    EXPECT_NE(items.find(std::string(mine[1]->get_link_tag(false).c_str()) + " and $1,500,000 in cash"),
              std::string::npos)
        << items;
    EXPECT_NE(summary.text.find("ZSB reports that the "), std::string::npos);
    EXPECT_NE(summary.text.find("\n\nMeanwhile, the "), std::string::npos);
    // The last eight characters are four pairs of a line break and a space, which end the text
    // with blank lines.
    EXPECT_EQ(summary.text.substr(summary.text.size() - 8), "\n \n \n \n ");
}

// Builds an offer that the partner refuses, opens the finder through its button, and tries each
// player it lists on a copy of the trade. Then the first one is added and the partner must accept.
TEST_F(TX_PAGE_TEST, FinderListsAtMostTwentyWhoMakeItWorkAndAddsOne) {
    LEAGUE_TRANSACTIONS_PAGE* page = open_trade_with(partner_team());
    ASSERT_NE(page, nullptr);
    // Ask for the partner's best player.
    std::vector<PLAYER*> theirs = roster_of(partner_team());
    // Highest value first. The sort is stable, so players of equal value keep their roster order
    // and the choice is the same in each run.
    std::stable_sort(theirs.begin(), theirs.end(), [](const PLAYER* a, const PLAYER* b) {
        return a->values.overall_value > b->values.overall_value;
    });
    const std::vector<PLAYER*> mine = roster_of(own_team());
    // The partner's best player is asked for in return for the first of the user's roster. The
    // button that opens the finder appears for this offer, which the check below relies on.
    drop(1, theirs.front()->id);
    drop(0, mine.front()->id);
    page = shown();
    ASSERT_NE(page->make_work_button, nullptr) << page->summary.text;
    // Remembers the offer, to show that the search tried its candidates without leaving one of
    // them in the trade.
    const int32_t stored[2] = {page->trade->player_ids[0][0], page->trade->player_ids[1][0]};
    // Stands in for the user interface and writes down the dialogs it is asked for. It is a local
    // object, so it is taken out again right after the click.
    test_support::RECORDING_UI ui;
    install_ui_services(&ui);
    click(*page->make_work_button);
    install_ui_services(nullptr);
    page = shown();
    ASSERT_EQ(page->trade_finder_open, 1);
    // The search ran under its progress dialog, one step for every fifth player of the organisation.
    own_team().list_organization();
    const int32_t candidates = own_team().player_list.get_count();
    ASSERT_FALSE(ui.dialogs.empty());
    // The recorder joins title, text and number of steps with bars. The division is a whole one:
    // 43 players give 8 steps.
    EXPECT_EQ(ui.dialogs.front(), "Please wait...|Evaluating Possible Trades|" + std::to_string(candidates / 5));
    EXPECT_GE(ui.closed, 1);
    ASSERT_NE(page->finder_grid, nullptr);
    EXPECT_LE(page->finder_ids.size(), 20u);
    EXPECT_EQ(page->trade->player_ids[0][0], stored[0]);
    EXPECT_EQ(page->trade->player_ids[1][0], stored[1]);
    // Repeats the finder's promise for each listed player: not in the offer yet, can be added, the
    // trade stays legal, and the partner's grade reaches 1.
    for (int32_t id : page->finder_ids) {
        EXPECT_FALSE(page->trade->contains_player(id)) << id;
        // A copy, because add_player() changes the trade it is called on and the page's own offer
        // must stay as it is for the next candidate.
        TRADE copy = *page->trade;
        ASSERT_TRUE(copy.add_player(id));
        EXPECT_TRUE(copy.is_legal(false));
        // Side 1 is the partner, and a grade of 1 is the lowest at which he accepts.
        EXPECT_GE(copy.evaluate_side(1), 1) << id;
    }
    // A valid outcome that depends on the generated world. The screen must then say so, and there
    // is nobody to add.
    if (page->finder_ids.empty()) {
        EXPECT_TRUE(has_text("You have no player who makes this deal work!"));
        return;
    }
    // The row's columns: player 3 to position 1, age 1, a fixed gap of 8, overall 2, potential 2, then "Add".
    if (trade_rows_show_grades()) {
        // Measures the cells of row 2. A missing cell gives -1, which the check for a positive
        // unit catches.
        const auto width = [&](int32_t column) {
            const WM_SCREEN_OBJECT* cell = page->finder_grid->get_cell(2, column);
            return cell != nullptr ? cell->width : -1;
        };
        // A cell is its column less the grid's cell gap.
        const int32_t unit = width(1);
        ASSERT_GT(unit, 0);
        // With a column of unit + gap for one share, the first cell is three such columns less one
        // gap, so 3 * unit + 2 * gap. For a unit of 20 and a gap of 2 the column is 22, the cell
        // 64, and (64 - 60) / 2 gives the 2 back.
        const int32_t cell_gap = (width(0) - 3 * unit) / 2;
        EXPECT_GE(cell_gap, 0);
        EXPECT_LE(cell_gap, 8);
        EXPECT_NEAR(width(2), unit, 1);
        // Adding the gap turns a cell's width back into its column's. In the example both sides
        // are 44. The tolerance of 2 takes up the rounding of shares to whole pixels.
        EXPECT_NEAR(width(4) + cell_gap, 2 * (unit + cell_gap), 2);
        EXPECT_NEAR(width(5) + cell_gap, 2 * (unit + cell_gap), 2);
        EXPECT_LE(width(3), 8);
    }
    // "Add" puts the first into the offer and closes the finder; the partner now completes.
    const int32_t first = page->finder_ids.front();
    WM_BUTTON* add = nullptr;
    // The button is identified by its caption and by the player's id in its value, since each row
    // of the finder has an "Add" of its own.
    for (WM_BUTTON* b : main_objects_of<WM_BUTTON>())
        if (std::string(b->get_text()) == "Add" && b->value == first) add = b;
    ASSERT_NE(add, nullptr);
    click(*add);
    page = shown();
    EXPECT_EQ(page->trade_finder_open, 0);
    EXPECT_TRUE(page->trade->contains_player(first));
    EXPECT_GE(page->summary.other_grade, 1);
    // The buttons follow the grade: at 1 or more the trade can be completed at once, submitting it
    // is switched off, and the cash fields are locked.
    EXPECT_NE(page->complete_button->enabled, 0);
    EXPECT_EQ(page->submit_button->enabled, 0);
    for (WM_TEXT_EDIT* field : page->cash_fields) {
        ASSERT_NE(field, nullptr);
        EXPECT_EQ(field->enabled, 0);
    }
}

// First shows that a refused offer cannot be completed, not even by sending the event without the
// button. Then the offer is improved with the finder's players and completed through the button.
TEST_F(TX_PAGE_TEST, CompleteTradeIsRefusedBelowGradeOneAndDoneAtOne) {
    LEAGUE_TRANSACTIONS_PAGE* page = open_trade_with(partner_team());
    ASSERT_NE(page, nullptr);
    std::vector<PLAYER*> theirs = roster_of(partner_team());
    std::stable_sort(theirs.begin(), theirs.end(), [](const PLAYER* a, const PLAYER* b) {
        return a->values.overall_value > b->values.overall_value;
    });
    // Lowest value first, the other way round from the partner's list: his best player for the
    // user's weakest is an offer he must refuse, which the check on the grade confirms.
    std::vector<PLAYER*> mine = roster_of(own_team());
    std::stable_sort(mine.begin(), mine.end(), [](const PLAYER* a, const PLAYER* b) {
        return a->values.overall_value < b->values.overall_value;
    });
    PLAYER& wanted = *theirs.front();
    PLAYER& offered = *mine.front();
    drop(1, wanted.id);
    drop(0, offered.id);
    page = shown();
    ASSERT_LT(page->summary.other_grade, 1) << page->summary.text;
    EXPECT_EQ(page->complete_button->enabled, 0);
    // The event sent all the same changes nothing.
    page->handle_page(page->complete_button, TX_EVENT_COMPLETE, 0);
    frame(3);
    // The organisation id tells whether a player changed hands, so both players must still be with
    // their own clubs.
    EXPECT_EQ(wanted.organization_id, partner_team().team_id);
    EXPECT_EQ(offered.organization_id, own_team().team_id);
    // Add what the finder finds until the partner accepts, then complete through the button.
    for (int32_t round = 0; round < 3 && shown()->summary.other_grade < 1; ++round) {
        page = shown();
        // The search runs again in each round, because the player added in the last round changed
        // the offer.
        const std::vector<int32_t> found = find_trade_makers(*page->trade, 1);
        if (found.empty()) break;
        // Sent with the player's id as the value, just as the "Add" button of his row does. At
        // most three rounds are tried.
        page->handle_page(nullptr, TX_EVENT_FINDER_ADD, found.front());
        frame(3);
    }
    page = shown();
    if (page->summary.other_grade < 1)
        GTEST_SKIP() << "no offer of this organisation makes the partner accept";
    // The players given away are noted before the click, since the list is needed after the trade
    // has been carried out. It may hold more than the first player, as the finder added some.
    std::vector<int32_t> given;
    for (int32_t id : page->trade->player_ids[0])
        if (id > 0) given.push_back(id);
    ASSERT_NE(page->complete_button->enabled, 0);
    click(*page->complete_button);
    EXPECT_EQ(newest_message().rfind("The trade has been completed!\n", 0), 0u) << newest_message();
    EXPECT_NE(newest_message().find("Any players you received in the trade have been"), std::string::npos);
    // Both directions are checked: the wanted player joined the user's organisation, and each
    // player given joined the partner's.
    EXPECT_EQ(wanted.organization_id, own_team().team_id);
    for (int32_t id : given) EXPECT_EQ(db().get_player(id)->organization_id, partner_team().team_id) << id;
}

// Starts the trade from a player's action menu without opening the trade screen first. The partner
// has to follow from the player's club, and he must stand in the first slot of the partner's side.
TEST_F(TX_PAGE_TEST, ActionMenuTradeForPlayerOpensTheScreenWithHimInTheOffer) {
    PLAYER& wanted = *roster_of(partner_team(1)).front();
    PLAYER_ACTION_BASE base(wanted.id, wanted.team_id, 0);
    // handle_player_action() returns what act() needs to carry the change of page through, and the
    // page is fetched only after that.
    act(handle_player_action(base, 125));
    LEAGUE_TRANSACTIONS_PAGE* page = shown();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->tab_item_id, TX_TAB_TRADE);
    ASSERT_NE(page->trade, nullptr);
    // No partner was chosen by the test, so this id can only come from the player's own club.
    EXPECT_EQ(page->trade_partner_team_id, partner_team(1).team_id);
    EXPECT_TRUE(page->trade->contains_player(wanted.id));
    EXPECT_EQ(slot_numbers(*page->side_grids[1]), (std::vector<std::string>{"1"}));
    // A right click on the offered player's name (in the side's column, not the organisation's list below it)
    // opens his action menu.
    WM_BUTTON* offered = nullptr;
    for (const WM_GRID_ROW* row : page->side_grids[1]->rows)
        for (WM_SCREEN_OBJECT* cell : row->cells)
            if (auto* name = dynamic_cast<WM_BUTTON*>(cell);
                name != nullptr && name->user_data == GLOBAL_OPEN_PLAYER && name->value == wanted.id)
                offered = name;
    ASSERT_NE(offered, nullptr);
    const auto menu = right_click_menu<PLAYER_ACTION_MENU>(harness, *offered, [&](int32_t n) { frame(n); });
    EXPECT_TRUE(menu.opened);
    EXPECT_EQ(menu.id, wanted.id);
}

// Makes one submitted offer and one deleted offer, saves, loads, and looks both up by id. On the
// way it checks that a player of a submitted offer is refused elsewhere.
TEST_F(TX_PAGE_TEST, SubmittedAndDeletedTradesSurviveASaveAndALoad) {
    LEAGUE_TRANSACTIONS_PAGE* page = open_trade_with(partner_team());
    ASSERT_NE(page, nullptr);
    drop(1, roster_of(partner_team()).front()->id);
    drop(0, roster_of(own_team()).front()->id);
    page = shown();
    // The id is kept instead of the pointer, since it is the only thing that still finds the trade
    // after another page is shown and after the load.
    const int32_t submitted_id = page->trade->trade_id;
    // Whether the partner would consider this offer depends on the generated world, so both
    // outcomes are handled and both leave a trade marked as sent.
    if (!page->summary.submit_enabled) {
        // Only an offer the partner would think about can be submitted.
        page->handle_page(page->submit_button, TX_EVENT_SUBMIT, 0);
        frame(3);
        EXPECT_EQ(db().get_trade(submitted_id)->sent, 0);
        // Marked as sent by hand, so that the rest of the test has its submitted offer in this
        // branch too.
        db().get_trade(submitted_id)->sent = 1;
    } else {
        click(*page->submit_button);
        EXPECT_EQ(newest_message(),
                  "You have officially submitted the offer, expect to hear from the GM within a few days.");
        // A submitted offer leaves the screen: the page starts again with no trade.
        EXPECT_EQ(shown()->trade_id, 0);
    }
    // A player of the submitted offer cannot go into another one (the box of the submission read and closed).
    wm_close_all_dialogs();
    const int32_t offered_away = db().get_trade(submitted_id)->player_ids[0][0];
    // Another partner, so a new offer is built and the refusal can only come from the one already
    // submitted.
    page = open_trade_with(partner_team(2));
    drop(0, offered_away);
    EXPECT_EQ(newest_message(), REFUSED_FROM_TRADE);
    wm_close_all_dialogs();
    // A second offer, sent too, then deleted on the pending trades tab.
    page = open_trade_with(partner_team(1));
    drop(1, roster_of(partner_team(1)).front()->id);
    page = shown();
    const int32_t deleted_id = page->trade->trade_id;
    ASSERT_NE(deleted_id, submitted_id);
    // Marked as sent directly, because the pending trades tab is what matters here and not the way
    // a trade is submitted.
    page->trade->sent = 1;
    page = open_tx(TX_TAB_PENDING_TRADES);
    ASSERT_NE(page, nullptr);
    WM_BUTTON* remove = nullptr;
    for (WM_BUTTON* b : main_objects_of<WM_BUTTON>())
        if (std::string(b->get_text()) == "Delete" && b->value == deleted_id) remove = b;
    ASSERT_NE(remove, nullptr);
    click(*remove);
    // "Delete" closes the trade but keeps its record, and it must touch only the trade whose id
    // the button carries.
    EXPECT_EQ(db().get_trade(deleted_id)->closed, 1);
    EXPECT_EQ(db().get_trade(submitted_id)->closed, 0);
    wm_close_all_dialogs();
    ASSERT_TRUE(db().save_database(false));
    // The league is remembered by id, because the load builds the world's objects anew and
    // pointers from before it are no longer good.
    const int32_t league_id = league().league_id;
    ASSERT_TRUE(db().load_database(true));
    // The fixture holds a pointer to its top league, and it must be set to the loaded one before
    // the fixture is used again.
    tx_world()->top = db().get_league(league_id);
    ASSERT_NE(tx_world()->top, nullptr);
    ASSERT_NE(db().get_trade(submitted_id), nullptr);
    EXPECT_EQ(db().get_trade(submitted_id)->sent, 1);
    EXPECT_EQ(db().get_trade(submitted_id)->closed, 0);
    EXPECT_EQ(db().get_trade(deleted_id)->closed, 1);
}

// Sets age and values on one player and compares the trade value. The cases lie on both sides of
// the age limit.
TEST_F(TX_PAGE_TEST, ShopValueTakesTheTalentUnderTwentySeven) {
    PLAYER& p = *roster_of(own_team()).front();
    // The three values are put back at the end, as the player is shared with the rest of the
    // world.
    const int16_t saved[3] = {p.age, p.values.overall_value, p.values.talent_value};
    const struct {
        int16_t age, overall, talent;
        int32_t value;
    } cases[] = {{26, 50, 70, 70}, {26, 70, 50, 70}, {27, 50, 70, 50}, {33, 60, 90, 60}};
    // Below 27 the larger of the two values counts: 50 and 70 give 70, and so do 70 and 50. From
    // 27 on the talent is ignored, so 50 and 70 give 50.
    for (const auto& c : cases) {
        p.age = c.age;
        p.values.overall_value = c.overall;
        p.values.talent_value = c.talent;
        EXPECT_EQ(shop_trade_value(p), c.value) << c.age;
    }
    p.age = saved[0];
    p.values.overall_value = saved[1];
    p.values.talent_value = saved[2];
}

// Checks first which clubs may offer at all and then the offers themselves: value window, number
// per club, and the grades of the one-for-one swap.
TEST_F(TX_PAGE_TEST, ShopOffersComeFromEligibleClubsWithinTheValueWindow) {
    // Clubs that never offer: a human club, an All-Star team, an inactive club and the affiliates.
    TEAM& human = partner_team(0);
    TEAM& inactive = partner_team(1);
    human.human_team = 1;
    inactive.inactive = 1;
    // The candidates are collected while one club is marked as human and another as inactive. Both
    // marks are taken off right afterwards, so they do not influence the offers below.
    const std::vector<TEAM*> candidates = shop_candidate_teams(own_team());
    human.human_team = 0;
    inactive.inactive = 0;
    std::set<int32_t> offering_ids;
    // Collected again without the marks: these are the clubs that the real offers may come from.
    for (const TEAM* t : shop_candidate_teams(own_team())) offering_ids.insert(t->team_id);
    std::set<int32_t> candidate_ids;
    for (const TEAM* t : candidates) {
        candidate_ids.insert(t->team_id);
        EXPECT_EQ(t->parent_team_id, 0);
        EXPECT_EQ(t->allstar_team, 0);
        EXPECT_NE(t->team_id, own_team().team_id);
    }
    EXPECT_EQ(candidate_ids.count(human.team_id), 0u);
    EXPECT_EQ(candidate_ids.count(inactive.team_id), 0u);
    // The three missing clubs are the user's own, the human one and the inactive one. A larger
    // difference would mean that an eligible club was left out.
    EXPECT_EQ(candidates.size(), w().teams_of(league()).size() - 3);
    // The offers for the club's most valuable player.
    std::vector<PLAYER*> mine = roster_of(own_team());
    std::stable_sort(mine.begin(), mine.end(), [](const PLAYER* a, const PLAYER* b) {
        return shop_trade_value(*a) > shop_trade_value(*b);
    });
    // The list runs from the highest value down, and the index takes its middle: with 26 players
    // it is index 13. A middling player leaves room for offers above and below his value.
    PLAYER& shopped = *mine[mine.size() / 2];
    const std::vector<int32_t> offers = compute_shop_offers(shopped, own_team());
    const int32_t value = shop_trade_value(shopped);
    std::map<int32_t, int32_t> per_club;
    for (int32_t id : offers) {
        const PLAYER* p = db().get_player(id);
        ASSERT_NE(p, nullptr);
        const int32_t v = shop_trade_value(*p);
        // The limits are rounded before the comparison and are themselves excluded. For a value of
        // 55 they are 44 and 72, so an offered player must lie between 45 and 71.
        EXPECT_GT(v, static_cast<int32_t>(std::lround(0.8 * value))) << id;
        EXPECT_LT(v, static_cast<int32_t>(std::lround(1.3 * value))) << id;
        ++per_club[p->organization_id];
        // Rebuilds the swap behind the offer. The clubs go in first, because add_player() is given
        // only an id and has to find the player's side itself.
        TRADE swap;
        swap.team_ids[0] = own_team().team_id;
        swap.team_ids[1] = p->organization_id;
        ASSERT_TRUE(swap.add_player(shopped.id));
        ASSERT_TRUE(swap.add_player(id));
        // The user's side may come out slightly worse, down to -1, while the offering club must be
        // satisfied with 1 or more.
        EXPECT_GE(swap.evaluate_side(0), -1);
        EXPECT_GE(swap.evaluate_side(1), 1);
    }
    for (const auto& [club, count] : per_club) {
        // No club may offer more than five players, and each offering club must be among the
        // eligible ones.
        EXPECT_LE(count, 5) << club;
        EXPECT_EQ(offering_ids.count(club), 1u) << club;
    }
}

// Uses up the day's three players by dropping them, checks that the fourth is refused, rebuilds
// the page from its link, and follows the first offer to the trade screen.
TEST_F(TX_PAGE_TEST, ShopAllowsThreePlayersADayAndTradeOpensTheSwap) {
    // The allowance is set by hand, because the world may have been used by something that already
    // spent part of it.
    manager().shop_players_left = 3;
    LEAGUE_TRANSACTIONS_PAGE* page = open_tx(TX_TAB_SHOP);
    ASSERT_NE(page, nullptr);
    ASSERT_NE(page->shop_drop_area, nullptr);
    EXPECT_TRUE(has_text("Please drag & drop a player here!"));
    const std::vector<PLAYER*> mine = roster_of(own_team());
    // Calls the drop handler with the middle of the drop area as the place and no source or target
    // object. The area is asked for anew each time, since the page is built again after a drop.
    const auto shop = [&](const PLAYER& p) {
        const WM_SCRIPT* area = shown()->shop_drop_area;
        small_list_drop_handler()(nullptr, nullptr, area->x + area->width / 2, area->y + area->height / 2, 4,
                                  p.id, 0);
        frame(3);
    };
    for (size_t i = 0; i < 3; ++i) {
        shop(*mine[i]);
        EXPECT_EQ(shown()->shop_player_id, mine[i]->id);
    }
    EXPECT_EQ(manager().shop_players_left, 0);
    EXPECT_TRUE(has_text("You may shop 0 more player(s) today."));
    // The allowance is at 0, so the fourth player brings up a box. The page and the user's record
    // must both stay with the third.
    shop(*mine[3]);
    EXPECT_EQ(newest_message(), "You may only shop around three players per day.");
    page = shown();
    EXPECT_EQ(page->shop_player_id, mine[2]->id);
    EXPECT_EQ(local_user().shop_player_id, mine[2]->id);
    // The shopped player survives in the page's link.
    PAGE_LINK link;
    link.page_id = TRANSACTIONS_PAGE_ID;
    page->write_to_page_link(link);
    wm_close_all_dialogs();
    ASSERT_TRUE(create_page_from_link(link));
    act(10);
    page = shown();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->shop_player_id, mine[2]->id);
    // No offer is a valid outcome too. One of two explanations must then be on the screen.
    if (page->shop_offers.empty()) {
        EXPECT_TRUE(
            has_text("No team offers a one-for-one trade!") ||
            has_text(
                "The player is either already included in a pending offer or will be a free agent soon!"));
        return;
    }
    const int32_t offered = page->shop_offers.front();
    WM_BUTTON* trade = nullptr;
    for (WM_BUTTON* b : main_objects_of<WM_BUTTON>())
        if (std::string(b->get_text()) == "Trade" && b->value == offered) trade = b;
    ASSERT_NE(trade, nullptr);
    click(*trade);
    page = shown();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->tab_item_id, TX_TAB_TRADE);
    ASSERT_NE(page->trade, nullptr);
    // The filled slots of both sides are gathered and compared as whole lists, so an additional
    // player in the offer would be noticed as well as a missing one.
    std::vector<int32_t> given;
    std::vector<int32_t> received;
    for (int32_t id : page->trade->player_ids[0])
        if (id > 0) given.push_back(id);
    for (int32_t id : page->trade->player_ids[1])
        if (id > 0) received.push_back(id);
    EXPECT_EQ(given, std::vector<int32_t>{mine[2]->id});
    EXPECT_EQ(received, std::vector<int32_t>{offered});
    manager().shop_players_left = 3;
}

// A shopped player whose words are longer than his button is named whole, in a smaller letter.
TEST_F(TX_PAGE_TEST, ShoppingTheShoppedPlayerAgainFromHisMenuCostsNothing) {
    manager().shop_players_left = 3;
    const std::vector<PLAYER*> mine = roster_of(own_team());
    ASSERT_GE(mine.size(), 2u);
    // Shops a player through his action menu and checks where that leads. An ASSERT in here leaves
    // only the lambda and not the test.
    const auto shop = [&](const PLAYER& p) {
        PLAYER_ACTION_BASE base(p.id, p.team_id, 0);
        act(handle_player_action(base, 127));
        LEAGUE_TRANSACTIONS_PAGE* page = shown();
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(page->tab_item_id, TX_TAB_SHOP);
        EXPECT_EQ(page->shop_player_id, p.id);
    };
    shop(*mine[0]);
    EXPECT_EQ(manager().shop_players_left, 2);
    EXPECT_EQ(local_user().shop_player_id, mine[0]->id);
    // He is already the shopped player, so the allowance stays at 2. Only the change to another
    // player takes it down to 1.
    shop(*mine[0]);
    EXPECT_EQ(manager().shop_players_left, 2);
    shop(*mine[1]);
    EXPECT_EQ(manager().shop_players_left, 1);
    manager().shop_players_left = 3;
}

// Gives a player a very long first name, shops him, and compares the width of the button's words
// with the room they have.
TEST_F(TX_PAGE_TEST, TheShoppedPlayersLongNameIsWrittenSmallerNotCut) {
    const bool fonts = is_font_system_started();
    // Widths of words can only be measured with fonts, so the font system is started when nobody
    // did so before, and stopped at the end in that case only.
    if (!fonts) start_font_system();
    manager().shop_players_left = 3;
    PLAYER& p = *roster_of(own_team()).front();
    // The player keeps his first name both as a pointer and as an id. Both are saved and both are
    // changed, so that they keep naming the same entry.
    PERSON_NAME* first = p.first_name;
    const int32_t first_id = p.first_name_id;
    p.first_name = db().add_first_name("Maximilian-Bartholomew Alexander");
    p.first_name_id = p.first_name->id;
    LEAGUE_TRANSACTIONS_PAGE* page = open_tx(TX_TAB_SHOP);
    ASSERT_NE(page, nullptr);
    const WM_SCRIPT* area = page->shop_drop_area;
    small_list_drop_handler()(nullptr, nullptr, area->x + area->width / 2, area->y + area->height / 2, 4, p.id, 0);
    frame(3);
    const WM_BUTTON* named = nullptr;
    // The button is recognised by the words about the player's age, as its caption starts with
    // text that depends on the player.
    for (const WM_BUTTON* b : main_objects_of<WM_BUTTON>())
        if (std::string(b->get_text()).find("-year old ") != std::string::npos) named = b;
    ASSERT_NE(named, nullptr);
    // The whole name must be in the caption. Together with the width this shows that the letters
    // were made smaller and the name was not shortened.
    EXPECT_NE(std::string(named->get_text()).find("Maximilian-Bartholomew Alexander"), std::string::npos);
    EXPECT_LE(named->caption_width(), named->caption_room()) << named->get_text();
    p.first_name = first;
    p.first_name_id = first_id;
    manager().shop_players_left = 3;
    if (!fonts) stop_font_system();
}

// The shopped player and each player offered for him show their own pictures.
TEST_F(TX_PAGE_TEST, TheShoppedPlayerAndTheOffersShowTheirPictures) {
    const FOLDER& images = *db().get_folder(LEAGUE_FOLDER_HTML_IMAGES);
    std::filesystem::create_directories(images.get_path());
    // A picture in one flat colour. Finding this colour again on the page proves that the player's
    // file was read and not a substitute shown.
    IMAGE face;
    face.set_size(90, 135);
    face.clear(0xFF336699u, true);
    std::vector<std::string> written;
    for (int32_t i = 0; i < db().players.get_count(); ++i) {
        auto* player = db().players.get_as<PLAYER>(i);
        // Offers may come from a club's affiliates, and earlier trades move players between levels.
        if (player == nullptr || player->organization_id == 0) continue;
        // The file's name is kept, because the files are removed again at the end.
        written.emplace_back(player->get_picture_file_name(true).c_str());
        ASSERT_TRUE(face.save_png(images, written.back().c_str()));
        // The player remembers whether he has a picture. Clearing that makes him look again, now
        // that the file is there.
        player->picture_state_known = 0;
    }
    manager().shop_players_left = 3;
    LEAGUE_TRANSACTIONS_PAGE* page = open_tx(TX_TAB_SHOP);
    ASSERT_NE(page, nullptr);
    const std::vector<PLAYER*> mine = roster_of(own_team());
    const WM_SCRIPT* area = page->shop_drop_area;
    // Drops a middling player, who is likelier to draw offers than the best or the weakest of the
    // roster.
    small_list_drop_handler()(nullptr, nullptr, area->x + area->width / 2, area->y + area->height / 2, 4,
                              mine[mine.size() / 2]->id, 0);
    frame(3);
    page = shown();
    ASSERT_NE(page, nullptr);
    int32_t shopped_pictures = 0;
    for (const WM_IMAGE* picture : main_objects_of<WM_IMAGE>())
        if (picture->width == 25 && picture->height == 38) {
            // The middle pixel of a picture 25 wide and 38 high: row 38 / 2 = 19 and column 25 / 2
            // = 12. The middle is least affected by what scaling does to the edges.
            EXPECT_EQ(picture->image.row(19)[12], 0xFF336699u);
            ++shopped_pictures;
        }
    EXPECT_EQ(shopped_pictures, 1);
    ASSERT_NE(page->shop_grid, nullptr);
    int32_t offer_pictures = 0;
    for (const WM_GRID_ROW* row : page->shop_grid->rows) {
        // An offer's row has eight cells. Rows of another shape, such as headings, are passed
        // over.
        if (row->cells.size() != 8) continue;
        const auto* picture = dynamic_cast<const WM_SCRIPT*>(row->cells[0]);
        if (picture == nullptr || picture->icon.get_width() == 0) continue;
        EXPECT_EQ(picture->icon.get_width(), 25);
        EXPECT_EQ(picture->icon.row(19)[12], 0xFF336699u);
        ++offer_pictures;
    }
    // As many pictures as offers, so no offer's row went without its own.
    EXPECT_EQ(offer_pictures, static_cast<int32_t>(page->shop_offers.size()));
    for (const std::string& file : written) std::filesystem::remove(images.get_os_path(file.c_str()));
    // With the files gone the remembered state would be wrong, so it is cleared for the whole
    // database.
    for (int32_t i = 0; i < db().players.get_count(); ++i)
        if (auto* player = db().players.get_as<PLAYER>(i)) player->picture_state_known = 0;
    manager().shop_players_left = 3;
}

// The offers are fielded under a progress dialog of one step a club; an offer's row shows the grades as the
// trade finder does (coloured numbers, stars, or "-" for the association's reports), and its "Trade" opens
// the trade screen on exactly that swap.
TEST_F(TX_PAGE_TEST, ShopOffersAreFieldedGradedAndTradedOneForOne) {
    // Records the progress dialog and its steps. It stays installed until the end of the test and
    // has to be taken out before this local object disappears.
    test_support::RECORDING_UI ui;
    install_ui_services(&ui);
    // The first player of each club who may be traded. One who is already in a pending offer, for
    // example, would get no offers.
    PLAYER* shopped = nullptr;
    for (PLAYER* p : roster_of(own_team()))
        if (shopped == nullptr && db().is_player_tradeable(p->id)) shopped = p;
    PLAYER* offered = nullptr;
    for (PLAYER* p : roster_of(partner_team()))
        if (offered == nullptr && db().is_player_tradeable(p->id)) offered = p;
    ASSERT_NE(shopped, nullptr);
    ASSERT_NE(offered, nullptr);
    ASSERT_NE(open_tx(TX_TAB_SHOP, shopped->id), nullptr);
    // Counted with the same function that picks the offering clubs, so the expected number of
    // steps follows the world.
    const size_t clubs = shop_candidate_teams(own_team()).size();
    EXPECT_EQ(ui.dialogs, std::vector<std::string>{"Please wait...|Fielding Offers...|" + std::to_string(clubs)});
    EXPECT_EQ(ui.steps, static_cast<int32_t>(clubs));
    EXPECT_EQ(ui.closed, 1);

    // The offers of the shopped player are kept for the run: one of them made known.
    local_user().shop_player_id = shopped->id;
    // The kept offers are replaced by a single known one. The rest of the list is 0, which stands
    // for an empty place, so the rows to come do not depend on what the clubs would offer.
    std::fill(std::begin(local_user().shop_offer_ids), std::end(local_user().shop_offer_ids), 0);
    local_user().shop_offer_ids[0] = offered->id;
    WORLD& world = w().world();
    const uint8_t display = world.overall_rating_display;
    // Grades are given in the view of the parent league when there is one, and otherwise of the
    // league itself.
    const int32_t league_id = league().parent_league_id > 0 ? league().parent_league_id : league().league_id;
    // Opens the tab anew on each call, so that the cell is built with the settings of that moment.
    // The offer's row is found by the id on its "Trade" button in column 7, and the cell returned
    // is the one in column 5.
    const auto grade_cell = [&]() -> WM_SCREEN_OBJECT* {
        LEAGUE_TRANSACTIONS_PAGE* page = open_tx(TX_TAB_SHOP, shopped->id);
        if (page == nullptr || page->shop_grid == nullptr) return nullptr;
        for (int32_t r = 0; r < page->shop_grid->get_row_count(); ++r)
            if (auto* trade = dynamic_cast<WM_BUTTON*>(page->shop_grid->get_cell(r, 7));
                trade != nullptr && trade->value == offered->id)
                return page->shop_grid->get_cell(r, 5);
        return nullptr;
    };
    // With this scout and display mode 1 the grade appears as a number, and it must match the
    // grade the player himself reports.
    DATABASE::current_scout_id = 0;
    world.overall_rating_display = 1;
    const auto* number = dynamic_cast<WM_SCRIPT*>(grade_cell());
    ASSERT_NE(number, nullptr);
    const int32_t grade = offered->get_scouting_grade(league_id, true);
    EXPECT_EQ(std::string(number->get_text()), std::to_string(grade));
    // The colour is taken from the style that belongs to the grade, so a change of the style sheet
    // does not break the test.
    EXPECT_EQ(number->text_colour, get_style_set(get_grade_style_name(grade)).fg_colour);
    world.overall_rating_display = 0;
    EXPECT_NE(dynamic_cast<STAR_PANEL*>(grade_cell()), nullptr);
    // With the scout id -1 and the scouting system on, the grade is withheld and a dash takes its
    // place.
    DATABASE::current_scout_id = -1;
    const uint8_t scouting = world.scouting_system_enabled;
    world.scouting_system_enabled = 1;
    const auto* hidden = dynamic_cast<WM_SCRIPT*>(grade_cell());
    ASSERT_NE(hidden, nullptr);
    EXPECT_EQ(std::string(hidden->get_text()), "-");
    world.scouting_system_enabled = scouting;
    world.overall_rating_display = display;

    // Looked up only now, because the tab was opened again several times above and earlier buttons
    // are gone.
    WM_BUTTON* trade = nullptr;
    for (WM_BUTTON* b : main_objects_of<WM_BUTTON>())
        if (std::string(b->get_text()) == "Trade" && b->value == offered->id) trade = b;
    ASSERT_NE(trade, nullptr);
    click(*trade);
    LEAGUE_TRANSACTIONS_PAGE* page = shown();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->tab_item_id, TX_TAB_TRADE);
    EXPECT_EQ(local_user().transactions_tab, TX_TAB_TRADE);
    ASSERT_NE(page->trade, nullptr);
    std::vector<int32_t> sides[2];
    for (int32_t side = 0; side < 2; ++side)
        for (int32_t id : page->trade->player_ids[side])
            if (id > 0) sides[side].push_back(id);
    EXPECT_EQ(sides[0], std::vector<int32_t>{shopped->id});
    EXPECT_EQ(sides[1], std::vector<int32_t>{offered->id});
    install_ui_services(nullptr);
}

// Builds a trade that is on no page and compares the text of each side. Players come first in slot
// order, then the picks.
TEST_F(TX_PAGE_TEST, PendingTradeSidesListPlayersPicksAndCash) {
    const std::vector<PLAYER*> mine = roster_of(own_team());
    const PLAYER* pitcher = nullptr;
    const PLAYER* shortstop = nullptr;
    // Position 1 is the pitcher and position 6 the shortstop. The first of each on the roster is
    // taken.
    for (const PLAYER* p : mine) {
        if (p->position == 1 && pitcher == nullptr) pitcher = p;
        if (p->position == 6 && shortstop == nullptr) shortstop = p;
    }
    ASSERT_NE(pitcher, nullptr);
    ASSERT_NE(shortstop, nullptr);
    TRADE trade;
    // The filled slots have gaps between them, so the text must skip empty slots without leaving
    // stray commas.
    trade.player_ids[0][1] = pitcher->id;
    trade.player_ids[0][3] = shortstop->id;
    trade.draft_pick_rounds[0][2] = 2;
    // Neither an amount of 0 nor a negative one may appear in the text, so the second side, which
    // has nothing else, comes out empty.
    trade.cash[0] = 0;
    trade.cash[1] = -5;
    // A pitcher's code depends on his role as well as his position, so it is asked for, while the
    // shortstop's can be written out as SS.
    const std::string pitcher_code = trade_position_abbreviation(pitcher->position, pitcher->role);
    EXPECT_EQ(pending_trade_side_text(trade, 0), pitcher_code + " " + pitcher->get_short_name(false).c_str() +
                                                     ", SS " + shortstop->get_short_name(false).c_str() +
                                                     ", 2nd rd pick");
    EXPECT_EQ(pending_trade_side_text(trade, 1), "");
}

TEST_F(TX_PAGE_TEST, PendingOffersShowTheNewestAndWithdrawAnswersThem) {
    // Takes the first two free agents of the league. The borrowed list is emptied before the
    // lambda returns, while the players stay with the database.
    const std::vector<PLAYER*> agents = [] {
        PTRARRAY list{0, 0};
        league().get_free_agents(list);
        std::vector<PLAYER*> found;
        for (int32_t i = 0; i < list.get_count() && found.size() < 2; ++i)
            found.push_back(list.get_as<PLAYER>(i));
        list.remove_all();
        return found;
    }();
    ASSERT_EQ(agents.size(), 2u);
    // Stores an offer of two years at 1,000,000 and links it to the player. Both steps are needed:
    // the database keeps the offer, and the player's own list is what the page and the checks
    // below read.
    const auto offer = [&](PLAYER& p, uint8_t major, int16_t code, int16_t years_reaction, uint8_t answered) {
        CONTRACT_OFFER o;
        o.contract_team_id = own_team().team_id;
        o.player_id = p.id;
        o.is_major = major;
        o.years = 2;
        o.salary[0] = o.salary[1] = 1000000;
        o.is_submitted = 1;
        o.is_answered = answered;
        o.answer_code = code;
        o.answer_years = years_reaction;
        o.answer_gap = -2;
        o.offer_date = w().today();
        CONTRACT_OFFER* stored = add_contract_offer(db().contract_offers, o);
        p.club().contract_offers.offers.add(stored);
        return stored;
    };
    PLAYER& a = *agents[0];
    PLAYER& b = *agents[1];
    offer(a, 1, 2, 0, 1);  // older: wants more money
    offer(a, 1, 8, 0, 1);  // newest: broken off, not shown
    offer(b, 0, 0, 0, 0);  // a minor league offer waiting for his answer
    LEAGUE_TRANSACTIONS_PAGE* page = open_tx(TX_TAB_PLAYER_OFFERS);
    ASSERT_NE(page, nullptr);
    // Finds a player's row by the id on the name button in column 0, starting below the heading
    // row. It collects up to seven cells and stops at the first missing one, so the number of
    // cells tells the kinds of row apart. No row gives an empty list.
    const auto row_of = [&](const PLAYER& p) -> std::vector<std::string> {
        for (WM_GRID* grid : main_objects_of<WM_GRID>())
            for (int32_t r = 1; r < grid->get_row_count(); ++r) {
                auto* name = dynamic_cast<WM_BUTTON*>(grid->get_cell(r, 0));
                if (name == nullptr || name->value != p.id) continue;
                std::vector<std::string> cells;
                for (int32_t c = 0; c < 7 && grid->get_cell(r, c) != nullptr; ++c)
                    cells.push_back(cell_text(*grid, r, c));
                return cells;
            }
        return {};
    };
    const std::vector<std::string> major = row_of(a);
    ASSERT_EQ(major.size(), 7u);
    EXPECT_EQ(major[3], "2");
    // Answer code 2 of the older offer. The newer offer was broken off with code 8 and is passed
    // over, so the older one is what the row shows.
    EXPECT_EQ(major[5], "Wants more $$");
    EXPECT_EQ(major[6], "Withdraw");
    const std::vector<std::string> minor = row_of(b);
    // A minor league offer has one cell with a description where the major league row has several
    // figures, so its row is two cells shorter.
    ASSERT_EQ(minor.size(), 5u);
    EXPECT_EQ(minor[2], "Minor League Contract");
    EXPECT_EQ(minor[3], "Pending");
    // A right click on a name opens the player's action menu.
    for (WM_BUTTON* name : main_objects_of<WM_BUTTON>()) {
        if (name->user_data != GLOBAL_OPEN_PLAYER || name->value != a.id) continue;
        const auto menu = right_click_menu<PLAYER_ACTION_MENU>(harness, *name, [&](int32_t n) { frame(n); });
        EXPECT_TRUE(menu.opened);
        EXPECT_EQ(menu.id, a.id);
        break;
    }
    // "Withdraw" then "Cancel" keeps the row; then "OK" answers every offer with 8 and drops it.
    const auto withdraw = [&](const PLAYER& p, const char* answer) {
        // Presses the player's own "Withdraw" button, checks the question and answers it with the
        // given caption. The loop ends at once after the click, since the click can change the
        // objects it walks over.
        for (WM_BUTTON* button : main_objects_of<WM_BUTTON>())
            if (std::string(button->get_text()) == "Withdraw" && button->value == p.id) {
                click(*button);
                break;
            }
        EXPECT_EQ(newest_message(), "Are you sure you want to revoke your offer? The player will be upset!");
        auto* box = dynamic_cast<MESSAGE_BOX*>(wm_newest_visible_top_level());
        ASSERT_NE(box, nullptr);
        WM_BUTTON* chosen = nullptr;
        // Searches the box's objects for the button with the wanted caption, so one lambda serves
        // both "OK" and "Cancel".
        walk(box, [&](WM_SCREEN_OBJECT* o) {
            if (auto* b2 = dynamic_cast<WM_BUTTON*>(o);
                b2 != nullptr && std::string(b2->get_text()) == answer)
                chosen = b2;
        });
        ASSERT_NE(chosen, nullptr);
        click(*chosen);
        frame(3);
    };
    withdraw(b, "Cancel");
    EXPECT_EQ(row_of(b).size(), 5u);
    // Code 0 means no answer yet: "Cancel" must leave the offer itself untouched, not only the
    // row.
    EXPECT_EQ(b.club().contract_offers.offers.get_as<CONTRACT_OFFER>(0)->answer_code, 0);
    withdraw(b, "OK");
    EXPECT_TRUE(row_of(b).empty());
    // Withdrawing does not delete the offer. It is kept as answered with code 8, the same code
    // that hides an offer from this tab.
    EXPECT_EQ(b.club().contract_offers.offers.get_as<CONTRACT_OFFER>(0)->answer_code, 8);
    EXPECT_EQ(b.club().contract_offers.offers.get_as<CONTRACT_OFFER>(0)->is_answered, 1);
    EXPECT_EQ(row_of(a).size(), 7u);
    // Both offers are there after a save and a load: the withdrawn one answered, the pending one unchanged.
    wm_close_all_dialogs();
    // The references a and b point into the world from before the load, so the ids are copied
    // while they are still good.
    const int32_t a_id = a.id;
    const int32_t b_id = b.id;
    const int32_t league_id = league().league_id;
    ASSERT_TRUE(db().save_database(false));
    ASSERT_TRUE(db().load_database(true));
    tx_world()->top = db().get_league(league_id);
    // The last entry of a player's list is his newest offer. An unknown player or an empty list
    // gives null, which the callers check first.
    const auto newest = [](int32_t id) {
        const PLAYER* p = db().get_player(id);
        const int32_t n = p != nullptr ? p->club().contract_offers.offers.get_count() : 0;
        return n > 0 ? p->club().contract_offers.offers.get_as<CONTRACT_OFFER>(n - 1) : nullptr;
    };
    ASSERT_NE(newest(b_id), nullptr);
    EXPECT_EQ(newest(b_id)->answer_code, 8);
    ASSERT_NE(newest(a_id), nullptr);
    EXPECT_EQ(db().get_player(a_id)->club().contract_offers.offers.get_count(), 2);
}

// Completes a trade under three settings of the league and compares the whole message. After that
// one more is completed past the deadline, where waivers have to be cleared first.
TEST_F(TX_PAGE_TEST, CompletionMessageFollowsTheLeagueAndAWaiverTradeWaits) {
    // Asks for the partner's middle player and adds what the finder offers, at most four times.
    // Returns null when the partner still refuses, so the caller can go on to the next club.
    const auto accepted = [&](const TEAM& partner) -> LEAGUE_TRANSACTIONS_PAGE* {
        LEAGUE_TRANSACTIONS_PAGE* page = open_trade_with(partner);
        if (page == nullptr) return nullptr;
        std::vector<PLAYER*> theirs = roster_of(partner);
        std::stable_sort(theirs.begin(), theirs.end(), [](const PLAYER* a, const PLAYER* b) {
            return a->values.overall_value > b->values.overall_value;
        });
        drop(1, theirs[theirs.size() / 2]->id);
        for (int32_t round = 0; round < 4 && shown()->summary.other_grade < 1; ++round) {
            const std::vector<int32_t> found = find_trade_makers(*shown()->trade, 1);
            if (found.empty()) break;
            drop(0, found.front());
        }
        return shown()->summary.other_grade >= 1 ? shown() : nullptr;
    };
    LEAGUE* affiliate = affiliate_league();
    ASSERT_NE(affiliate, nullptr);
    // The link to the parent league is saved, because the third case cuts it to make a league
    // without affiliates.
    const int32_t affiliate_parent = affiliate->parent_league_id;
    // The period for assignment is asked first: with 5 days the received players are designated.
    // With 0 days the affiliates decide between the active roster and the reserve roster.
    const struct {
        int16_t dfa_days;
        bool affiliates;
        const char* sentence;
    } cases[] = {
        {5, true,
         "Any players you received in the trade have been designated for assignment (players with major "
         "league "
         "contracts) or placed in your highest ranked minor league team. Please go to the team transaction "
         "screen and "
         "make any necessary roster moves."},
        {0, true,
         "Any players you received in the trade have been placed on your active roster. Please go to the "
         "transaction "
         "screen and make any necessary roster moves."},
        {0, false,
         "Any players you received in the trade have been placed on your reserve roster. Please go to the "
         "Transactions screen and make any necessary roster moves."},
    };
    const int16_t dfa = league().rules_dfa_period_length;
    int32_t partner_index = 0;
    int32_t completed = 0;
    for (const auto& c : cases) {
        league().rules_dfa_period_length = c.dfa_days;
        affiliate->parent_league_id = c.affiliates ? affiliate_parent : 0;
        // The next club whose general manager accepts an offer the finder can build (a club of the league
        // other than the user's; partner_team falls back to the user's own club when they run out).
        LEAGUE_TRANSACTIONS_PAGE* page = nullptr;
        // The index goes on over all cases and is not set back, so clubs that already traded or
        // refused are not asked again. It stops when partner_team() falls back to the user's own
        // club.
        while (page == nullptr && partner_team(partner_index).team_id != own_team().team_id)
            page = accepted(partner_team(partner_index++));
        if (page == nullptr) continue;
        click(*page->complete_button);
        EXPECT_EQ(newest_message(), std::string("The trade has been completed!\n") + c.sentence);
        ++completed;
        wm_close_all_dialogs();
        frame(2);
    }
    league().rules_dfa_period_length = dfa;
    affiliate->parent_league_id = affiliate_parent;
    // A case without a willing partner is passed over in the loop, so this count makes sure that
    // each of the three messages was really seen.
    EXPECT_EQ(completed, 3);
    // Past the deadline of a league with waivers the trade waits for them.
    const int16_t waiver_days = league().rules_waiver_period_length;
    league().rules_waiver_period_length = 3;
    LEAGUE_TRANSACTIONS_PAGE* page = nullptr;
    // Continues with the clubs that are left after the three completed trades.
    while (page == nullptr && partner_team(partner_index).team_id != own_team().team_id)
        page = accepted(partner_team(partner_index++));
    EXPECT_NE(page, nullptr);
    if (page != nullptr) {
        // The deadline is set only after the offer stands, and the refresh makes the page take it
        // in. The waiver period of 3 days keeps the trade screen usable past it.
        league().trading_deadline = 1;
        page->request_refresh();
        frame(3);
        page = shown();
        ASSERT_NE(page->complete_button->enabled, 0) << page->summary.text;
        // The id is noted before the click, because the page starts afresh once the trade has been
        // handled.
        const int32_t trade_id = page->trade->trade_id;
        click(*page->complete_button);
        EXPECT_EQ(
            newest_message(),
            "This is a waiver trade, all players who have to clear waivers before completion have been "
            "waived. The "
            "trade goes through automatically if all involved players clear waivers, otherwise it will be "
            "cancelled.");
        // The trade's record says that it waits, so the players have not simply been exchanged at
        // once.
        EXPECT_NE(db().get_trade(trade_id)->waiting_for_waivers, 0);
    }
    league().rules_waiver_period_length = waiver_days;
    standard_rules(league());
}

// Goes through the import twice, from the button over the folder chooser to the options dialog. An
// id that the record does not know must add nobody, and a known one must add one free agent.
TEST_F(TX_PAGE_TEST, AHistoricalPlayerComesInAsAFreeAgentOrNotAtAll) {
    // The import button belongs to the commissioner's tools, so the rights are granted for this
    // test and put back at the end.
    const int32_t rights = manager().rights;
    manager().set_commissioner_rights(true);
    const std::string record = test_support::source_folder() + "/tests/data/historical/databank";
    // Runs the whole import for one id. An ASSERT inside ends only the lambda, which is why the
    // calls are wrapped in ASSERT_NO_FATAL_FAILURE.
    const auto import = [&](const char* id) {
        open_tx(TX_TAB_FREE_AGENTS);
        WM_BUTTON* tool = button_captioned("Import Historical Player");
        ASSERT_NE(tool, nullptr);
        click(*tool);
        // The folder chooser first: the user goes to the record's folder and picks its players' table.
        auto* chooser = dynamic_cast<SELECT_FILE_DIALOG*>(wm_newest_visible_top_level());
        ASSERT_NE(chooser, nullptr);
        EXPECT_STREQ(chooser->get_title_label()->get_text(),
                     "Select Master.csv or historical_database.odb file from database folder...");
        ASSERT_TRUE(chooser->current_folder.set_absolute_path(record.c_str()));
        // The folder was set from outside, so the list has to be read again before its entries are
        // those of the new folder.
        chooser->refresh_list();
        frame(2);
        EXPECT_FALSE(chooser->is_positive_enabled());  // no file is chosen at first
        for (size_t i = 0; i < chooser->entries.size(); ++i)
            if (chooser->entries[i].name == "Master.csv")
                chooser->handle_code(SELECT_FILE_DIALOG::ID_ROW_FIRST + static_cast<int32_t>(i));
        frame(2);
        ASSERT_TRUE(chooser->is_positive_enabled());
        click(*chooser->button_of_kind(BUTTON_POSITIVE));
        EXPECT_EQ(std::filesystem::path(db().import_settings.folder.get_os_path()), std::filesystem::path(record));
        auto* dialog = dynamic_cast<IMPORT_HISTORICAL_DIALOG*>(wm_newest_visible_top_level());
        ASSERT_NE(dialog, nullptr);
        EXPECT_STREQ(dialog->get_title(), "Historical Player Import Options");
        dialog->year_field->set_text("1927");
        // Setting the text alone does not tell the dialog, so the callback is fired as if the user
        // had left the field.
        dialog->year_field->fire_callback();
        db().import_settings.text = id;
        WM_BUTTON* positive = nullptr;
        // The dialog's buttons are searched by kind and not by place, and the caption is checked
        // afterwards.
        for (int32_t i = 0; i < 3; ++i)
            if (dialog->get_button(i).kind == BUTTON_POSITIVE) positive = dialog->get_button(i).button;
        ASSERT_NE(positive, nullptr);
        EXPECT_STREQ(positive->get_text(), "Import Player");
        click(*positive);
        frame(2);
    };
    const int32_t players_before = db().players.get_count();
    ASSERT_NO_FATAL_FAILURE(import("nobody01"));
    EXPECT_EQ(newest_message(), "The historical player import failed!");
    EXPECT_EQ(newest_help_id(), 30000016) << "the failure's own help";
    // A failed import must not leave a half-made player in the database.
    EXPECT_EQ(db().players.get_count(), players_before);
    wm_close_all_dialogs();

    ASSERT_NO_FATAL_FAILURE(import("RUTHBA01"));
    EXPECT_EQ(newest_message(), "The historical player import succeeded! The imported player is now a free agent.");
    ASSERT_EQ(db().players.get_count(), players_before + 1);
    // New players are added at the end, so the old count is the index of the new one.
    const PLAYER* ruth = db().players.get_as<PLAYER>(players_before);
    ASSERT_NE(ruth, nullptr);
    // The id was given in capitals and is stored in small letters, so the case that the user types
    // does not matter.
    EXPECT_STREQ(ruth->historical_id.c_str(), "ruthba01");
    EXPECT_EQ(ruth->free_agent, 1);
    EXPECT_EQ(ruth->last_league_id, league().league_id);
    wm_close_all_dialogs();
    manager().rights = rights;
}

// Calls the dialog's create action with numbers that are too large, that make nobody, and with a
// real one. For each it checks the error, the notice and the world.
TEST_F(TX_PAGE_TEST, CreatedPlayersNeedANumberFromOneTo999) {
    const int32_t rights = manager().rights;
    manager().set_commissioner_rights(true);
    ASSERT_TRUE(manager().is_commissioner());
    LEAGUE_TRANSACTIONS_PAGE* page = open_tx(TX_TAB_FREE_AGENTS);
    ASSERT_NE(page, nullptr);
    WM_BUTTON* create = button_captioned("Create Fictional Player");
    ASSERT_NE(create, nullptr);
    EXPECT_NE(button_captioned("Delete all Free Agents"), nullptr);
    // Each tool once in the bottom bar.
    for (const char* caption : {"Create Fictional Player", "Import Historical Player", "Delete all Free Agents"}) {
        // Counts the buttons of this caption, because button_captioned() would find one just as
        // well if a tool had been added twice.
        int32_t shown_count = 0;
        for (WM_BUTTON* button : main_objects_of<WM_BUTTON>())
            if (std::string(caption) == button->get_text()) ++shown_count;
        EXPECT_EQ(shown_count, 1) << caption;
    }
    click(*create);
    auto* dialog = dynamic_cast<CREATE_PLAYER_DIALOG*>(wm_newest_visible_top_level());
    ASSERT_NE(dialog, nullptr);
    ASSERT_NE(dialog->number_field, nullptr);
    // A picture of the world before the attempts. It is compared after the numbers that must
    // create nobody.
    const auto before = small_world::fingerprint(db());
    // More than may be made at once is refused.
    for (const char* too_many : {"5000", "2000000000"}) {
        dialog->number_field->set_text(too_many);
        // A refused number gives the result 0 and sets the error, and no notice is left waiting.
        EXPECT_EQ(dialog->handle_code(CREATE_PLAYER_DIALOG::ID_CREATE, nullptr), 0) << too_many;
        EXPECT_EQ(dialog->last_error, "Please enter a number of players up to 999.") << too_many;
        EXPECT_FALSE(is_notice_pending());
    }
    // A number of 0 (a field without digits reads as 0, as does an empty field after it) makes nobody, and
    // the notice says so.
    for (const char* none : {"0", "abc", "-3", ""}) {
        dialog->number_field->set_text(none);
        // Making nobody counts as done: the result is 8, the same as after a real creation, and
        // there is no error.
        EXPECT_EQ(dialog->handle_code(CREATE_PLAYER_DIALOG::ID_CREATE, nullptr), 8) << none;
        EXPECT_TRUE(dialog->last_error.empty()) << none;
        ASSERT_TRUE(is_notice_pending()) << none;
        // The list of names between "Created: " and the closing full stop is empty.
        EXPECT_EQ(pending_notice().text, "Created: .") << none;
        clear_pending_notice();
    }
    EXPECT_EQ(small_world::difference(before, small_world::fingerprint(db())), "");
    // Twelve players: nine named in the notice, then "...", each with the association's report.
    const int32_t count_before = db().players.get_count();
    dialog->number_field->set_text("12");
    EXPECT_EQ(dialog->handle_code(CREATE_PLAYER_DIALOG::ID_CREATE, nullptr), 8);
    EXPECT_TRUE(dialog->last_error.empty());
    ASSERT_EQ(db().players.get_count(), count_before + 12);
    ASSERT_TRUE(is_notice_pending());
    const std::string notice = pending_notice().text;
    EXPECT_EQ(notice.rfind("Created: ", 0), 0u);
    // Nine names have eight commas between them, although twelve players were made.
    EXPECT_EQ(std::count(notice.begin(), notice.end(), ','), 8) << notice;
    // The three dots for the names left out are followed by the sentence's own full stop, which
    // makes four.
    EXPECT_EQ(notice.substr(notice.size() - 4), "....") << notice;
    clear_pending_notice();
    // The new players are the ones behind the old count, so the loop begins there and looks at
    // these twelve only.
    for (int32_t i = count_before; i < db().players.get_count(); ++i) {
        const PLAYER* p = db().players.get_as<PLAYER>(i);
        ASSERT_NE(p, nullptr);
        EXPECT_NE(player_services().find_scouting_report(SCOUTING_ASSOCIATION_ID, p->id), nullptr) << p->id;
    }
    wm_close_all_dialogs();
    manager().rights = rights;
}

// Notes the ids of the league's free agents and of the other players. It answers the question
// first with "Cancel" and then with "OK", and checks both groups after the deletion.
TEST_F(TX_PAGE_TEST, DeleteAllFreeAgentsDeletesExactlyTheLeaguesFreeAgents) {
    const int32_t rights = manager().rights;
    manager().set_commissioner_rights(true);
    ASSERT_TRUE(manager().is_commissioner());
    LEAGUE_TRANSACTIONS_PAGE* page = open_tx(TX_TAB_FREE_AGENTS);
    ASSERT_NE(page, nullptr);
    PTRARRAY agents{0, 0};
    league().get_free_agents(agents);
    // Ids and not pointers are kept, because the players behind them may no longer exist after the
    // deletion.
    std::set<int32_t> free_ids;
    for (int32_t i = 0; i < agents.get_count(); ++i) free_ids.insert(agents.get_as<PLAYER>(i)->id);
    agents.remove_all();
    ASSERT_FALSE(free_ids.empty());
    std::set<int32_t> kept_ids;
    for (int32_t i = 0; i < db().players.get_count(); ++i) {
        const PLAYER* p = db().players.get_as<PLAYER>(i);
        // Players already deleted are left out, as they could not show that this deletion spared
        // them.
        if (p != nullptr && p->deleted == 0 && free_ids.count(p->id) == 0) kept_ids.insert(p->id);
    }
    WM_BUTTON* remove = button_captioned("Delete all Free Agents");
    ASSERT_NE(remove, nullptr);
    // Presses the button, checks the question and clicks the given answer. The button is looked up
    // again at the end, because the page may have been rebuilt and the second call needs a valid
    // one.
    const auto answer = [&](const char* caption) {
        click(*remove);
        EXPECT_EQ(newest_message(), "Are you sure you want to delete all free agents?");
        WM_BUTTON* chosen = nullptr;
        walk(wm_newest_visible_top_level(), [&](WM_SCREEN_OBJECT* o) {
            if (auto* b = dynamic_cast<WM_BUTTON*>(o); b != nullptr && std::string(b->get_text()) == caption)
                chosen = b;
        });
        ASSERT_NE(chosen, nullptr);
        click(*chosen);
        frame(3);
        remove = button_captioned("Delete all Free Agents");
    };
    answer("Cancel");
    // "Cancel" must leave each of them undeleted.
    for (int32_t id : free_ids) EXPECT_EQ(db().get_player(id)->deleted, 0) << id;
    ASSERT_NE(remove, nullptr);
    answer("OK");
    for (int32_t id : free_ids) {
        const PLAYER* p = db().get_player(id);
        // Two results count as deleted: the id finds nobody any more, or the player is still found
        // with his mark set.
        EXPECT_TRUE(p == nullptr || p->deleted != 0) << id;
    }
    for (int32_t id : kept_ids) {
        const PLAYER* p = db().get_player(id);
        ASSERT_NE(p, nullptr) << id;
        EXPECT_EQ(p->deleted, 0) << id;
    }
    league().get_free_agents(agents);
    EXPECT_EQ(agents.get_count(), 0);
    agents.remove_all();
    EXPECT_EQ(shown()->player_list.get_count(), 0);
    manager().rights = rights;
}

// The tab can be opened outside an online league, but shows a message in place of the lists. The
// message is checked both in the page's field and on the screen.
TEST_F(TX_PAGE_TEST, DraftListsAreOnlyForOnlineLeagues) {
    WORLD& world = w().world();
    const uint8_t online = world.online_league_mode;
    world.online_league_mode = 0;
    LEAGUE_TRANSACTIONS_PAGE* page = open_tx(TX_TAB_DRAFT_LIST);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->message, "Draft lists are only available in online leagues!");
    EXPECT_TRUE(has_text("Draft lists are only available in online leagues!"));
    world.online_league_mode = online;
}

// The league's messages: a filter shows its first message; a message chosen in the list shows beside it,
// without rebuilding the page, and is the one the list marks.
TEST_F(TX_PAGE_TEST, TheNewsTabShowsTheChosenMessageBesideTheListThatMarksIt) {
    // Posts a message of the league, dated some days back. The message is allocated here and
    // handed to the database.
    const auto post = [&](const char* subject, int32_t days_back) {
        auto* message = new MAIL_MESSAGE;
        message->add_league_id(league().league_id);
        message->subject = subject;
        message->body = "Body";
        message->scope = 3;
        message->date = w().world().current_date;
        message->date.subtract_days(days_back);
        return DATABASE::post_message(message, false);
    };
    post("Older news", 4);
    post("Newer news", 1);
    LEAGUE_TRANSACTIONS_PAGE* page = open_tx(TX_TAB_NEWS);
    ASSERT_NE(page, nullptr);
    ASSERT_NE(page->message_list_panel, nullptr);
    MESSAGE_LIST_PANEL* list = page->message_list_panel;
    // Calls the page the way the list does when the user picks a filter, with the list as sender
    // and the filter as the event.
    list->page_callback(list, list->page_data, MESSAGE_FILTER_ALL);
    frame(3);
    page = shown();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->message_category, MESSAGE_FILTER_ALL);
    ASSERT_GE(page->message_list.get_count(), 2);
    // The messages are taken from the page's own list, since the generated world may hold others
    // besides the two posted here.
    const auto* first = page->message_list.get_as<MAIL_MESSAGE>(0);
    const auto* other = page->message_list.get_as<MAIL_MESSAGE>(1);
    EXPECT_EQ(page->selected_message_id, first->id);
    list = page->message_list_panel;
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->current_message_id, first->id);

    // The list tells the page only that a message was chosen. Which one it was stands in
    // last_choice, so this has to be set before the call.
    list->last_choice = other->id;
    list->page_callback(list, list->page_data, MESSAGE_LIST_OPEN_MESSAGE);
    frame(2);
    // The same address as before means that the page was not built again and only the panel beside
    // the list changed.
    EXPECT_EQ(shown(), page) << "no rebuild";
    EXPECT_EQ(page->selected_message_id, other->id);
    ASSERT_NE(page->message_panel, nullptr);
    EXPECT_EQ(page->message_panel->message, other);
    EXPECT_EQ(list->current_message_id, other->id) << "the list marks the message shown";
}

// Compares the list with the jobless coaches of the database, then sends the event that creates a
// coach, once without and once with the commissioner's rights.
TEST_F(TX_PAGE_TEST, PersonnelListsCoachesWithoutAJobAndTheCommissionerAddsOne) {
    LEAGUE_TRANSACTIONS_PAGE* page = open_tx(TX_TAB_PERSONNEL);
    ASSERT_NE(page, nullptr);
    ASSERT_NE(page->coach_list_panel, nullptr);
    int32_t jobless = 0;
    for (int32_t i = 0; i < db().coaches.get_count(); ++i) {
        const auto* c = db().coaches.get_as<COACH>(i);
        // The condition for being listed: without a club, not retired and not deleted.
        if (c != nullptr && c->free_agent != 0 && c->retired == 0 && c->deleted == 0) ++jobless;
    }
    EXPECT_EQ(page->coach_list.get_count(), jobless);
    for (int32_t i = 0; i < page->coach_list.get_count(); ++i)
        EXPECT_NE(page->coach_list.get_as<COACH>(i)->free_agent, 0);
    // Only the commissioner makes coaches, of the chosen job.
    const int32_t coaches = db().coaches.get_count();
    // The value of the event is the job. Without the rights it must do nothing, even though it is
    // sent past the menu.
    page->handle_page(nullptr, TX_EVENT_CREATE_COACH, 7);
    frame(3);
    EXPECT_EQ(db().coaches.get_count(), coaches);
    const int32_t rights = manager().rights;
    manager().set_commissioner_rights(true);
    page = open_tx(TX_TAB_PERSONNEL);
    // The commissioner's menu names every job but the scouting director's in full.
    std::vector<std::string> jobs;
    for (WM_MENU* menu : main_objects_of<WM_MENU>())
        if (std::string(menu->get_text()) == "Create fictional...")
            for (int32_t row = 0; menu->popup != nullptr && row < menu->popup->get_row_count(); ++row)
                if (const WM_BUTTON* item = menu->popup->get_item(row)) jobs.emplace_back(item->get_text());
    EXPECT_EQ(jobs, (std::vector<std::string>{"Manager", "Bench Coach", "General Manager", "Pitching Coach",
                                              "Hitting Coach", "Scout", "Team Trainer"}));
    page->handle_page(nullptr, TX_EVENT_CREATE_COACH, 7);
    frame(3);
    ASSERT_EQ(db().coaches.get_count(), coaches + 1);
    // The new coach has no job yet, so he appears in the list at once.
    EXPECT_EQ(shown()->coach_list.get_count(), jobless + 1);
    manager().rights = rights;
}

// Tests the window on its edges. For 100 the limits 80 and 130 are out, while 81 and 129 are in.
// For 55 the upper limit of 71.5 is rounded to 72, so 71 is in and 72 is out.
TEST_F(TX_PAGE_TEST, ShopWindowIsStrictlyInsideEightyAndHundredThirtyPercent) {
    const struct {
        int32_t shopped, candidate;
        bool admitted;
    } cases[] = {{100, 80, false}, {100, 81, true}, {100, 129, true}, {100, 130, false},
                 {55, 44, false},  {55, 45, true},  {55, 71, true},   {55, 72, false}};
    for (const auto& c : cases)
        EXPECT_EQ(in_shop_window(c.shopped, c.candidate), c.admitted) << c.shopped << " " << c.candidate;
}

// Gives the user's club two picks in round 2 and watches which rounds the drop-downs of the slots
// offer. Then it goes through the conditions that make the pick rows disappear and return.
TEST_F(TX_PAGE_TEST, DraftPickRowsFollowTheLeaguesAndTheRoundsHeld) {
    LEAGUE& l = league();
    // The rules and the draft date are saved, as the league is shared and the test changes them.
    const uint8_t pick_trading = l.rules_draft_pick_trading;
    const uint8_t amateur = l.rules_amateur_draft;
    const CALENDAR_DATE draft_date = l.draft_date;
    l.rules_draft_pick_trading = 1;
    l.rules_amateur_draft = 1;
    ASSERT_GE(l.amateur_draft.rounds, 2);
    // The user's club holds the partner's second-round pick besides its own.
    const TEAM& partner = partner_team(3);
    ASSERT_TRUE(l.amateur_draft.add_traded_pick(partner.team_id, own_team().team_id, 2, 1));
    // The premise of what follows: two picks in the round allow the round to be chosen in two
    // slots and no more.
    ASSERT_EQ(l.amateur_draft.count_team_picks_in_round(own_team().team_id, 2), 2);
    // Reads the rounds that a slot offers from the drop-down's popup. The slot is found by its
    // event number, the first one plus the slot. No drop-down gives an empty list.
    const auto pick_values = [&](int32_t slot) {
        std::vector<intptr_t> values;
        WM_LIST_BOX* box = list_with_value(TX_EVENT_FIRST_PICK + slot);
        if (box == nullptr || box->get_popup() == nullptr) return values;
        walk(box->get_popup(), [&](WM_SCREEN_OBJECT* o) {
            if (auto* item = dynamic_cast<WM_BUTTON*>(o)) values.push_back(item->value);
        });
        return values;
    };
    const auto offers_round = [&](int32_t slot, intptr_t round) {
        const std::vector<intptr_t> values = pick_values(slot);
        return std::find(values.begin(), values.end(), round) != values.end();
    };
    LEAGUE_TRANSACTIONS_PAGE* page = open_trade_with(partner);
    ASSERT_NE(page, nullptr);
    ASSERT_NE(list_with_value(TX_EVENT_FIRST_PICK), nullptr);
    // The partner's side has its own row of events, and its fifth slot must exist too.
    ASSERT_NE(list_with_value(TX_EVENT_SECOND_PICK + 4), nullptr);
    // Round 2 in two slots; after both are chosen the other slots no longer offer it.
    list_with_value(TX_EVENT_FIRST_PICK)->select_value(2, false);
    frame(3);
    EXPECT_EQ(shown()->trade->draft_pick_rounds[0][0], 2);
    // One of the two picks is used, so the second slot may still take the round.
    EXPECT_TRUE(offers_round(1, 2));
    list_with_value(TX_EVENT_FIRST_PICK + 1)->select_value(2, false);
    frame(3);
    EXPECT_EQ(shown()->trade->draft_pick_rounds[0][1], 2);
    // Both picks are used now. A third slot may not offer round 2, but round 1 is still free.
    EXPECT_FALSE(offers_round(2, 2));
    EXPECT_TRUE(offers_round(2, 1));
    // A slot keeps offering the round it holds itself, otherwise it could not show its own choice.
    EXPECT_TRUE(offers_round(0, 2));
    // Another league than the user's, or the draft's own day: no pick rows.
    local_user().trade_league_id = affiliate_league()->league_id;
    shown()->request_refresh();
    frame(3);
    EXPECT_EQ(list_with_value(TX_EVENT_FIRST_PICK), nullptr);
    local_user().trade_league_id = l.league_id;
    // The day is the league's first-year draft event of today, while it is open; the draft date the league
    // was set up with is not asked.
    l.draft_date = w().today();
    // The set date alone is today's now and the rows must stay, which separates it from the event
    // added next.
    shown()->request_refresh();
    frame(3);
    EXPECT_NE(list_with_value(TX_EVENT_FIRST_PICK), nullptr);
    l.draft_date = draft_date;
    w().world().add_league_event(w().today(), EVENT_FIRST_YEAR_DRAFT, l.league_id, "Today's draft");
    // The event is found again by its name, since the test needs the record to change it.
    LEAGUE_EVENT* event = nullptr;
    for (int32_t i = 0; i < w().world().league_events.get_count(); ++i)
        if (auto* e = w().world().league_events.get_as<LEAGUE_EVENT>(i); e != nullptr && std::string(e->name.c_str()) == "Today's draft")
            event = e;
    ASSERT_NE(event, nullptr);
    shown()->request_refresh();
    frame(3);
    EXPECT_EQ(list_with_value(TX_EVENT_FIRST_PICK), nullptr);
    // With the event over, the day no longer blocks the picks and the rows come back.
    event->event_over = 1;
    shown()->request_refresh();
    frame(3);
    EXPECT_NE(list_with_value(TX_EVENT_FIRST_PICK), nullptr);
    // Marked as deleted so that the event does not count as today's draft for anything that comes
    // later.
    event->deleted = 1;
    l.rules_draft_pick_trading = pick_trading;
    l.rules_amateur_draft = amateur;
}

// With display mode 2 the finder's rows have no grade columns, so "Add" moves to index 4 and
// nothing follows it. The end checks when a trade may be forced.
TEST_F(TX_PAGE_TEST, FinderWithoutGradesPutsAddInTheFifthColumn) {
    WORLD& world = w().world();
    const uint8_t display = world.overall_rating_display;
    world.overall_rating_display = 2;
    LEAGUE_TRANSACTIONS_PAGE* page = open_trade_with(partner_team());
    ASSERT_NE(page, nullptr);
    std::vector<PLAYER*> theirs = roster_of(partner_team());
    std::stable_sort(theirs.begin(), theirs.end(), [](const PLAYER* a, const PLAYER* b) {
        return a->values.overall_value > b->values.overall_value;
    });
    drop(1, theirs[theirs.size() / 2]->id);
    page = shown();
    // The event is sent without a sender, so the finder opens even if its button is not on the
    // screen.
    page->handle_page(nullptr, TX_EVENT_MAKE_WORK, 0);
    frame(3);
    page = shown();
    ASSERT_NE(page->finder_grid, nullptr);
    if (page->finder_ids.empty()) GTEST_SKIP() << "nobody makes this offer work";
    EXPECT_EQ(cell_text(*page->finder_grid, 2, 4), "Add");
    EXPECT_EQ(page->finder_grid->get_cell(2, 5), nullptr);
    world.overall_rating_display = display;
    // A commissioner may force even an offer that is not valid.
    TRADE invalid;
    invalid.team_ids[0] = own_team().team_id;
    invalid.team_ids[1] = partner_team().team_id;
    // Something is asked for and nothing is given in return. Only the flag handed to
    // build_trade_summary() differs between the two calls.
    invalid.player_ids[1][0] = theirs.front()->id;
    EXPECT_TRUE(build_trade_summary(&invalid, true, false).force_enabled);
    EXPECT_FALSE(build_trade_summary(&invalid, false, false).force_enabled);
}

// Takes a fingerprint of the world before each bad input and compares it afterwards. An empty
// difference means that nothing in the record changed.
TEST_F(TX_PAGE_TEST, BadInputLeavesTheWorldRecordIdentical) {
    // Without a partner: a drop.
    LEAGUE_TRANSACTIONS_PAGE* page = open_tx(TX_TAB_TRADE);
    ASSERT_NE(page, nullptr);
    const std::vector<PLAYER*> mine = roster_of(own_team());
    auto before = small_world::fingerprint(db());
    drop(0, mine.front()->id);
    EXPECT_EQ(newest_message(), "Please select a second team first.");
    EXPECT_EQ(small_world::difference(before, small_world::fingerprint(db())), "");
    wm_close_all_dialogs();
    // With a partner: a full side, an offer the partner refuses, then the bad inputs.
    page = open_trade_with(partner_team(1));
    ASSERT_NE(page, nullptr);
    std::vector<PLAYER*> theirs = roster_of(partner_team(1));
    std::stable_sort(theirs.begin(), theirs.end(), [](const PLAYER* a, const PLAYER* b) {
        return a->values.overall_value > b->values.overall_value;
    });
    drop(1, theirs.front()->id);
    for (size_t i = 0; i < 10; ++i) page->trade->player_ids[0][i] = 0;
    page = shown();
    page->trade->player_ids[0][0] = mine.back()->id;
    page->request_refresh();
    frame(3);
    page = shown();
    // The offer has to be one that the partner refuses, otherwise sending the completion below
    // would rightly change the world.
    ASSERT_LT(page->summary.other_grade, 1) << page->summary.text;
    // Taken only after the offer has been set up, so that the preparations do not count as
    // changes.
    before = small_world::fingerprint(db());
    for (const char* bad : {"abc", "-5", "99999999999"}) {
        page = shown();
        ASSERT_NE(page->cash_fields[0], nullptr);
        page->cash_fields[0]->set_text(bad);
        page->handle_page(page->cash_fields[0], TX_EVENT_CASH_FIRST, 0);
        frame(3);
        EXPECT_EQ(newest_message(), "Please enter an amount of money.") << bad;
        wm_close_all_dialogs();
    }
    // The completion is sent past the disabled button, and the page must refuse it on its own.
    shown()->handle_page(shown()->complete_button, TX_EVENT_COMPLETE, 0);
    frame(3);
    EXPECT_EQ(small_world::difference(before, small_world::fingerprint(db())), "");
    // An eleventh player on a full side.
    page = shown();
    for (int32_t i = 0; i < 10; ++i) page->trade->player_ids[0][i] = mine[static_cast<size_t>(i)]->id;
    page->request_refresh();
    frame(3);
    // A new fingerprint, because filling the side has changed the trade since the last one.
    before = small_world::fingerprint(db());
    drop(0, mine[10]->id);
    EXPECT_EQ(newest_message(), REFUSED_FROM_TRADE);
    EXPECT_EQ(small_world::difference(before, small_world::fingerprint(db())), "");
}

// Puts one sent trade on the pending tab and opens it in three situations. Outside online leagues
// the button is there for a plain user; in an online league only for the commissioner.
TEST_F(TX_PAGE_TEST, OnlineLeaguesShowDeleteOnlyToTheCommissioner) {
    LEAGUE_TRANSACTIONS_PAGE* page = open_trade_with(partner_team());
    ASSERT_NE(page, nullptr);
    drop(1, roster_of(partner_team()).front()->id);
    // Only a sent trade belongs on the pending tab, so it is marked directly.
    shown()->trade->sent = 1;
    WORLD& world = w().world();
    const uint8_t online = world.online_league_mode;
    const int32_t rights = manager().rights;
    const struct {
        uint8_t online;
        bool commissioner;
        bool delete_shown;
    } cases[] = {{0, false, true}, {1, false, false}, {1, true, true}};
    for (const auto& c : cases) {
        world.online_league_mode = c.online;
        if (c.commissioner) manager().set_commissioner_rights(true);
        ASSERT_NE(open_tx(TX_TAB_PENDING_TRADES), nullptr);
        // The online flag is an eight-bit number and would be printed as a character, hence the
        // conversion to int.
        EXPECT_EQ(button_captioned("Delete") != nullptr, c.delete_shown) << int(c.online) << c.commissioner;
        // The rights go back after each case, so that the commissioner's rights of one case do not
        // reach the next.
        manager().rights = rights;
    }
    world.online_league_mode = online;
}

// Opens the tab with an offer to a coach, first in an online league and then outside one, and
// withdraws the offer there.
TEST_F(TX_PAGE_TEST, CoachOffersShowWithdrawOutsideOnlineLeaguesAndWithdrawRemovesThem) {
    COACH* coach = coach_with_offer();
    ASSERT_NE(coach, nullptr);
    WORLD& world = w().world();
    const uint8_t online = world.online_league_mode;
    world.online_league_mode = 1;
    LEAGUE_TRANSACTIONS_PAGE* page = open_tx(TX_TAB_PERSONNEL_OFFERS);
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(has_text("Pending"));
    // The offer itself is shown, so the missing button is due to the online mode and not to an
    // empty list.
    EXPECT_EQ(button_captioned("Withdraw"), nullptr);
    world.online_league_mode = 0;
    page = open_tx(TX_TAB_PERSONNEL_OFFERS);
    // A right click on the coach's name opens his action menu.
    WM_BUTTON* coach_name = nullptr;
    for (WM_BUTTON* name : main_objects_of<WM_BUTTON>())
        if (name->user_data == GLOBAL_OPEN_COACH && name->value == coach->id) coach_name = name;
    ASSERT_NE(coach_name, nullptr);
    const auto coach_menu = right_click_menu<COACH_ACTION_MENU>(harness, *coach_name, [&](int32_t n) { frame(n); });
    EXPECT_TRUE(coach_menu.opened);
    EXPECT_EQ(coach_menu.id, coach->id);
    // The tab is opened once more after the menu has been closed, so that the button is taken from
    // a fresh page.
    page = open_tx(TX_TAB_PERSONNEL_OFFERS);
    WM_BUTTON* withdraw = button_captioned("Withdraw");
    ASSERT_NE(withdraw, nullptr);
    EXPECT_EQ(withdraw->value, coach->id);
    click(*withdraw);
    EXPECT_EQ(newest_message(), "Are you sure you want to revoke your offer? The person will be upset!");
    WM_BUTTON* ok = nullptr;
    walk(wm_newest_visible_top_level(), [&](WM_SCREEN_OBJECT* o) {
        if (auto* b = dynamic_cast<WM_BUTTON*>(o); b != nullptr && std::string(b->get_text()) == "OK") ok = b;
    });
    ASSERT_NE(ok, nullptr);
    click(*ok);
    frame(3);
    // Other than a player's offer, which is kept as answered, a coach's offer is taken off his
    // list.
    EXPECT_EQ(coach->contract_offers.get_count(), 0);
    EXPECT_TRUE(has_text("No offers found!"));
    world.online_league_mode = online;
}

// Puts three players into the pool: one on the list of round 1, one with an old mark, and one on
// the list of round 2. Opening the tab has to leave a mark on the first alone.
TEST_F(TX_PAGE_TEST, ThePlayersOnTheRoundsDraftListAreMarkedGreenInThePool) {
    WORLD& world = w().world();
    const uint8_t online = world.online_league_mode;
    world.online_league_mode = 1;
    TEAM& team = own_team();
    team.clear_draft_list(0);
    // Three players of another club stand in for the pool.
    DRAFT& draft = league().amateur_draft;
    const std::vector<PLAYER*> some = roster_of(partner_team(4));
    ASSERT_GE(some.size(), 3u);
    draft.pool.remove_all();
    for (size_t i = 0; i < 3; ++i) draft.pool.add(some[i]);
    PLAYER& listed = *some[0];
    PLAYER& marked_before = *some[1];
    PLAYER& other_round = *some[2];
    for (PLAYER* p : {&listed, &marked_before, &other_round}) p->lineup_mark = 0;
    // After the player come the round, the place in its list and the flag: this one is third in
    // round 1, the next one first in round 2.
    ASSERT_TRUE(team.set_draft_list_entry(listed.id, 1, 3, 0));
    ASSERT_TRUE(team.set_draft_list_entry(other_round.id, 2, 1, 0));
    // With the unavailable players hidden (as the tab opens) the pool's old marks are cleared first.
    marked_before.lineup_mark = 1;
    LEAGUE_TRANSACTIONS_PAGE* page = open_tx(TX_TAB_DRAFT_LIST);
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(page->draft_list_round, 1);
    ASSERT_NE(page->hide_unavailable, 0);
    EXPECT_EQ(listed.lineup_mark, 1);
    EXPECT_EQ(marked_before.lineup_mark, 0);
    EXPECT_EQ(other_round.lineup_mark, 0);
    // The marks, the pool and the lists are cleaned up, as the three players belong to another
    // club and only stood in.
    for (PLAYER* p : {&listed, &marked_before, &other_round}) p->lineup_mark = 0;
    draft.pool.remove_all();
    team.clear_draft_list(0);
    world.online_league_mode = online;
}

// The tab keeps the lists of the draft of the day: a rule 5 draft held today (ten lists, nobody to ask), the
// inaugural or expansion draft to come, else the first-year player draft; its pool is that draft's.
TEST_F(TX_PAGE_TEST, DraftListsFollowTheDraftOfTheDay) {
    WORLD& world = w().world();
    LEAGUE& l = league();
    TEAM& team = own_team();
    const uint8_t online = world.online_league_mode;
    world.online_league_mode = 1;
    const std::vector<PLAYER*> some = roster_of(partner_team(4));
    ASSERT_GE(some.size(), 4u);
    // Each draft's pool holds one stand-in player of its own.
    l.rule5_draft.pool.remove_all();
    l.rule5_draft.pool.add(some[0]);
    l.draft.pool.remove_all();
    l.draft.pool.add(some[1]);
    l.amateur_draft.pool.remove_all();
    l.amateur_draft.pool.add(some[2]);
    // The rounds are saved and set to 7, a number that cannot be mistaken for the ten lists of the
    // rule 5 draft.
    const int16_t special_rounds = l.draft.rounds;
    l.draft.rounds = 7;
    // Each row names the heading, the league's state that leads to it, the one player in that
    // draft's pool, the number of lists and whether the "Ask" entry is in the menu.
    const struct {
        const char* kind;
        bool rule5_day;
        uint8_t fantasy;
        int32_t next_draft;
        const PLAYER* pooled;
        int32_t lists;
        bool ask;
    } cases[] = {
        {" Rule 5 Draft List", true, 0, DRAFT_FIRST_YEAR_PLAYER, some[0], 10, false},
        {" Inaugural Draft List", false, 1, DRAFT_FIRST_YEAR_PLAYER, some[1], 7, true},
        {" Expansion Draft List", false, 0, DRAFT_EXPANSION, some[1], 7, true},
        {" First-Year Player Draft List", false, 0, DRAFT_FIRST_YEAR_PLAYER, some[2],
         std::max<int32_t>(l.amateur_draft.rounds, 1), true},
    };
    const uint8_t fantasy = l.start_fantasy_draft;
    const int32_t next_draft = l.next_draft_type;
    const uint8_t expansion = team.expansion_team;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        // Clears the event of the case before, so that a rule 5 day does not carry over into the
        // drafts that come after it in the table.
        world.delete_league_events(l.league_id, EVENT_RULE_5_DRAFT);
        if (c.rule5_day) world.add_league_event(world.current_date, EVENT_RULE_5_DRAFT, l.league_id, "Rule 5 Draft");
        l.start_fantasy_draft = c.fantasy;
        l.next_draft_type = c.next_draft;
        team.expansion_team = c.next_draft == DRAFT_EXPANSION ? 1 : 0;
        LEAGUE_TRANSACTIONS_PAGE* page = open_tx(TX_TAB_DRAFT_LIST);
        ASSERT_NE(page, nullptr);
        ASSERT_NE(page->draft_list_grid, nullptr) << page->message;
        EXPECT_EQ(cell_text(*page->draft_list_grid, 0, 0), std::string(get_full_name(team, true).c_str()) + c.kind);
        // Each pool holds a different player, so the single player listed shows which draft's pool
        // was used.
        ASSERT_EQ(page->player_list.get_count(), 1);
        EXPECT_EQ(page->player_list.get(0), c.pooled);
        EXPECT_EQ(page->draft_list_count(), c.lists);
        WM_LIST_BOX* rounds = list_with_value(TX_EVENT_DRAFT_LIST_ROUND);
        ASSERT_NE(rounds, nullptr);
        EXPECT_EQ(rounds->item_count, c.lists);
        bool ask = false;
        // An entry that begins with "Ask " in one of the page's menus is enough. Menus without a
        // popup are skipped.
        for (WM_MENU* menu : main_objects_of<WM_MENU>())
            for (int32_t row = 0; menu->popup != nullptr && row < menu->popup->get_row_count(); ++row)
                if (const WM_BUTTON* item = menu->popup->get_item(row))
                    ask = ask || std::string(item->get_text()).rfind("Ask ", 0) == 0;
        EXPECT_EQ(ask, c.ask);
    }
    world.delete_league_events(l.league_id, EVENT_RULE_5_DRAFT);
    l.start_fantasy_draft = fantasy;
    l.next_draft_type = next_draft;
    team.expansion_team = expansion;
    l.draft.rounds = special_rounds;
    for (PTRARRAY* pool : {&l.rule5_draft.pool, &l.draft.pool, &l.amateur_draft.pool}) pool->remove_all();
    world.online_league_mode = online;
}

// Follows the draft lists through their operations: growing, dropping, linking, copying to the
// other rounds, the drop handler, the director's ranking, and last a save and a load.
TEST_F(TX_PAGE_TEST, DraftListsKeepRowsLinksDropsAndSurviveASaveAndALoad) {
    WORLD& world = w().world();
    const uint8_t online = world.online_league_mode;
    world.online_league_mode = 1;
    TEAM& team = own_team();
    team.clear_draft_list(0);
    const std::vector<PLAYER*> some = roster_of(partner_team(4));
    ASSERT_GE(some.size(), 6u);
    // Rows: ten at first, twelve once the list reaches order 40 (not 39).
    const struct {
        int32_t order;
        int32_t rows;
    } row_cases[] = {{39, 10}, {40, 12}, {48, 14}};
    for (const auto& c : row_cases) {
        team.clear_draft_list(1);
        ASSERT_TRUE(team.set_draft_list_entry(some[0]->id, 1, c.order, 1));
        LEAGUE_TRANSACTIONS_PAGE* page = open_tx(TX_TAB_DRAFT_LIST);
        ASSERT_NE(page, nullptr);
        ASSERT_NE(page->draft_list_grid, nullptr) << page->message;
        EXPECT_EQ(page->draft_list_rows, c.rows) << c.order;
    }
    team.clear_draft_list(1);
    // Drops: from the pool onto slots 1 to 3, from slot 3 onto slot 5, from slot 2 onto nothing.
    LEAGUE_TRANSACTIONS_PAGE* page = open_tx(TX_TAB_DRAFT_LIST);
    for (int32_t slot = 1; slot <= 3; ++slot) {
        // The second argument is the slot the player comes from, 0 for the pool. Slots count from
        // 1 and the labels from 0, hence the index slot - 1.
        shown()->drop_on_draft_list(some[static_cast<size_t>(slot)]->id, 0,
                                    shown()->draft_slot_labels[slot - 1]);
        frame(3);
    }
    page = shown();
    ASSERT_NE(page->draft_slot_buttons[2], nullptr);
    // A right click on a listed player opens his action menu.
    {
        const auto menu =
            right_click_menu<PLAYER_ACTION_MENU>(harness, *page->draft_slot_buttons[2], [&](int32_t n) { frame(n); });
        EXPECT_TRUE(menu.opened);
        EXPECT_EQ(menu.id, some[3]->id);
        page = shown();
    }
    // From slot 3 to the label at index 4, which is slot 5. The player moves: the old slot must be
    // empty afterwards.
    page->drop_on_draft_list(some[3]->id, 3, page->draft_slot_labels[4]);
    frame(3);
    page = shown();
    EXPECT_EQ(page->draft_slot_buttons[2], nullptr);
    ASSERT_NE(page->draft_slot_buttons[4], nullptr);
    EXPECT_EQ(page->draft_slot_buttons[4]->value, some[3]->id);
    // No target label means that he was dropped beside the list, which takes him off it. His
    // neighbour in slot 1 must stay.
    page->drop_on_draft_list(some[2]->id, 2, nullptr);
    frame(3);
    page = shown();
    EXPECT_EQ(team.find_draft_list_entry(1, 2), nullptr);
    ASSERT_NE(team.find_draft_list_entry(1, 1), nullptr);
    // "Or" on slot 1, "And" on slot 5: both names cyan.
    WM_LIST_BOX* first_link = nullptr;
    for (WM_LIST_BOX* box : main_objects_of<WM_LIST_BOX>())
        if (box->change_user_data == TX_EVENT_DRAFT_LIST_LINK && box->change_value == 1) first_link = box;
    ASSERT_NE(first_link, nullptr);
    first_link->select_value(1, false);
    frame(3);
    page = shown();
    EXPECT_EQ(team.find_draft_list_entry(1, 1)->flag, 1);
    // The colours of a name of each style, to compare against.
    const auto looks = [](const WM_BUTTON& b) { return std::make_pair(b.background_colour, b.text_colour); };
    // Two buttons are made only to learn the colours of the two styles. They are compared with the
    // names on the page, so the test does not fix the colours themselves.
    WM_BUTTON cyan(get_style_set("GRID_ENTRY_BUTTON_CYAN"), 0, nullptr, 0, 0, 9, 9, "x", nullptr, 0,
                   WM_BUTTON_CLICK);
    WM_BUTTON red(get_style_set("GRID_ENTRY_BUTTON_RED"), 0, nullptr, 0, 0, 9, 9, "x", nullptr, 0,
                  WM_BUTTON_CLICK);
    // If both styles looked alike, the comparisons below could not tell them apart.
    ASSERT_NE(looks(cyan), looks(red));
    EXPECT_EQ(looks(*page->draft_slot_buttons[0]), looks(cyan));
    EXPECT_EQ(looks(*page->draft_slot_buttons[4]), looks(cyan));
    // Copy round 1 and paste it to every round: the rounds hold it, the source round is unchanged.
    page->handle_page(nullptr, TX_EVENT_DRAFT_LIST_COPY, 0);
    frame(3);
    shown()->handle_page(nullptr, TX_EVENT_DRAFT_LIST_PASTE_ALL, 0);
    frame(3);
    const int32_t rounds = league().amateur_draft.rounds;
    ASSERT_GE(rounds, 2);
    // Each round must hold the entries of round 1, including the flag of the link. Round 1 is part
    // of the loop, so the source is checked as well.
    for (int32_t r = 1; r <= rounds; ++r) {
        ASSERT_NE(team.find_draft_list_entry(r, 5), nullptr) << r;
        EXPECT_EQ(team.find_draft_list_entry(r, 5)->player_id, some[3]->id) << r;
        EXPECT_EQ(team.find_draft_list_entry(r, 1)->flag, 1) << r;
    }
    // Through the roster drop handler: a pool name (no slot button) onto slot 7, then slot 7's name onto
    // nothing.
    page = shown();
    // Here the player comes from the pool's list, so there is no source button and the last
    // argument names the kind of list.
    small_list_drop_handler()(nullptr, page->draft_slot_labels[6], 0, 0, 4, some[4]->id, PLAYER_LIST_DRAFT);
    frame(3);
    ASSERT_NE(team.find_draft_list_entry(1, 7), nullptr);
    EXPECT_EQ(team.find_draft_list_entry(1, 7)->player_id, some[4]->id);
    page = shown();
    ASSERT_NE(page->draft_slot_buttons[6], nullptr);
    // Now the slot's button is the source and the last argument is its slot number 7. Without a
    // target the player leaves the list.
    small_list_drop_handler()(page->draft_slot_buttons[6], nullptr, 0, 0, 4, some[4]->id, 7);
    frame(3);
    EXPECT_EQ(team.find_draft_list_entry(1, 7), nullptr);
    // The scouting director's ranking: an "Or" exactly where the next player has the same position.
    shown()->draft_list_round = 2;
    shown()->handle_page(nullptr, TX_EVENT_DRAFT_LIST_ASK, 0);
    frame(3);
    // Walks the places of round 2 up to the first empty one. The last entry has no next player, so
    // its flag must be 0.
    for (int32_t order = 1; team.find_draft_list_entry(2, order) != nullptr; ++order) {
        const DRAFT_LIST* entry = team.find_draft_list_entry(2, order);
        const DRAFT_LIST* next = team.find_draft_list_entry(2, order + 1);
        const bool same = next != nullptr && db().get_player(next->player_id)->get_position_or_role() ==
                                                 db().get_player(entry->player_id)->get_position_or_role();
        EXPECT_EQ(entry->flag, same ? 1 : 0) << order;
    }
    // The entries and their flags are there after a save and a load.
    const int32_t team_id = team.team_id;
    const int32_t league_id = league().league_id;
    const int32_t fifth_id = some[3]->id;
    ASSERT_TRUE(db().save_database(false));
    ASSERT_TRUE(db().load_database(true));
    tx_world()->top = db().get_league(league_id);
    const TEAM* loaded = db().get_team(team_id);
    ASSERT_NE(loaded, nullptr);
    ASSERT_NE(loaded->find_draft_list_entry(1, 1), nullptr);
    EXPECT_EQ(loaded->find_draft_list_entry(1, 1)->flag, 1);
    EXPECT_EQ(loaded->find_draft_list_entry(1, 5)->player_id, fifth_id);
    // The online mode is put back on the loaded world. The reference taken at the start belongs to
    // the one before.
    tx_world()->world().online_league_mode = online;
}

// Gives one of the club's coaches two different tasks by hand and sends him on a quick scouting
// each time. Only when he is already at work on this league is he refused.
TEST_F(TX_PAGE_TEST, AQuickScoutingIsRefusedWhileTheScoutScoutsTheLeague) {
    COACH* scout = nullptr;
    for (int32_t i = 0; i < db().coaches.get_count() && scout == nullptr; ++i) {
        auto* c = db().coaches.get_as<COACH>(i);
        if (c != nullptr && c->team_id == own_team().team_id && c->retired == 0) scout = c;
    }
    ASSERT_NE(scout, nullptr);
    // The whole task is copied, so that each field changed below goes back at the end.
    const COACH_TASK saved = scout->current_task;
    LEAGUE_TRANSACTIONS_PAGE* page = open_tx(TX_TAB_FREE_AGENTS);
    ASSERT_NE(page, nullptr);
    // The task matches the request in all that counts: scouting a league, this league, and busy.
    scout->current_task.type = SCOUTING_TASK_LEAGUE;
    scout->current_task.data = league().league_id;
    scout->current_task.days_left = 0;
    scout->current_task.busy = 1;
    // The event number carries the coach: his id is added to the base number, and the page takes
    // it off again.
    page->handle_page(nullptr, TX_EVENT_SEND_QUICK_SCOUT + scout->id, 0);
    frame(2);
    EXPECT_EQ(newest_message(), std::string(league().name.c_str()) + " is already being scouted by " +
                                    scout->get_full_name(false).c_str() + "!");
    EXPECT_EQ(newest_help_id(), 30000017);  // "already_scouted"
    wm_close_all_dialogs();
    frame(2);
    // Another task: the question, and "OK" gives him the quick scouting of the league.
    scout->current_task.type = SCOUTING_TASK_PLAYER;
    scout->current_task.busy = 0;
    shown()->handle_page(nullptr, TX_EVENT_SEND_QUICK_SCOUT + scout->id, 0);
    frame(2);
    const std::string question = newest_message();
    // Checks the beginning and the end of the question and leaves out the number of days, which
    // depends on the coach and the league.
    EXPECT_EQ(question.rfind(std::string("Send ") + scout->get_full_name(false).c_str() +
                                 " to quick-scout the " + league().abbr.c_str() + "? This would take ",
                             0),
              0u)
        << question;
    EXPECT_EQ(question.substr(question.size() - 8), " day(s).");
    WM_BUTTON* ok = nullptr;
    walk(wm_newest_visible_top_level(), [&](WM_SCREEN_OBJECT* o) {
        if (auto* b = dynamic_cast<WM_BUTTON*>(o); b != nullptr && std::string(b->get_text()) == "OK") ok = b;
    });
    ASSERT_NE(ok, nullptr);
    click(*ok);
    frame(2);
    // The task is given only after the "OK", and its data names the league that is shown.
    EXPECT_EQ(scout->current_task.type, SCOUTING_TASK_QUICK_LEAGUE);
    EXPECT_EQ(scout->current_task.data, league().league_id);
    scout->current_task = saved;
}

// Sends the numbers of the menu bar's commands and looks at the tab that opens. The league has a
// waiver period but hides its draft pool, which decides where some of them lead.
TEST_F(TX_PAGE_TEST, TheBarsCommandsOpenThePageOnTheirTabs) {
    league().show_draft_pool = 0;
    const int16_t waiver_days = league().rules_waiver_period_length;
    league().rules_waiver_period_length = 4;
    const uint8_t loaded = db().loaded;
    db().loaded = 1;  // the bars' commands need a loaded world
    const struct {
        int32_t command;
        int32_t tab;
    } cases[] = {{18, TX_TAB_FREE_AGENTS}, {19, TX_TAB_FREE_AGENTS}, {20, TX_TAB_TRADE},
                 {21, TX_TAB_FREE_AGENTS}, {22, TX_TAB_WAIVERS},     {23, TX_TAB_PERSONNEL}};
    // The commands need a button as their sender. This one is on no page and only serves for that.
    WM_BUTTON sender(get_style_set("PANEL_ACTION_BUTTON"), 0, nullptr, 0, 0, 9, 9, "x", nullptr, 0,
                     WM_BUTTON_CLICK);
    for (const auto& c : cases) {
        // The page from the command before is still open, so the commands also have to work when
        // they merely change the tab.
        act(dispatch_frame_command(&sender, c.command, 0));
        LEAGUE_TRANSACTIONS_PAGE* page = shown();
        ASSERT_NE(page, nullptr) << c.command;
        EXPECT_EQ(page->tab_item_id, c.tab) << c.command;
    }
    db().loaded = loaded;
    league().rules_waiver_period_length = waiver_days;
}

// Opens the shop with ids that find no player, first as the shopped player and then among his kept
// offers. The page must drop them and not fail.
TEST_F(TX_PAGE_TEST, ShopDropsAShoppedPlayerOrOfferWhoseIdNamesNobody) {
    // A shopped id that names nobody is dropped.
    LEAGUE_TRANSACTIONS_PAGE* page = open_tx(TX_TAB_SHOP, 999999);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->shop_player_id, 0);
    // Without a shopped player there is no table of offers either.
    EXPECT_EQ(page->shop_grid, nullptr);
    // Kept offers whose ids name nobody any more are skipped.
    const std::vector<PLAYER*> mine = roster_of(own_team());
    PLAYER& shopped = *mine[mine.size() / 2];
    LOCAL_USER& user = local_user();
    user.shop_player_id = shopped.id;
    std::fill(std::begin(user.shop_offer_ids), std::end(user.shop_offer_ids), 0);
    const PLAYER& real = *roster_of(partner_team()).front();
    // The bad id stands before the good one, so the page has to pass over it and may not stop
    // there.
    user.shop_offer_ids[0] = 999999;
    user.shop_offer_ids[1] = real.id;
    page = open_tx(TX_TAB_SHOP, shopped.id);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->shop_player_id, shopped.id);
    // A player who may not be traded gets no offers at all, so the list is only compared when he
    // may.
    if (db().is_player_tradeable(shopped.id)) {
        EXPECT_EQ(page->shop_offers, std::vector<int32_t>{real.id});
    }
}

// With the flag set the tab exists and stands first. Its list must hold the players of the draft's
// pool in the same order.
TEST_F(TX_PAGE_TEST, TheDraftPoolTabShowsTheFirstYearDraftsPool) {
    league().show_draft_pool = 1;
    LEAGUE_TRANSACTIONS_PAGE* page = open_tx(TX_TAB_DRAFT_POOL);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->tab_item_id, TX_TAB_DRAFT_POOL);
    EXPECT_EQ(page->tabs.front().caption, "Draft Pool");
    EXPECT_EQ(page->player_list.get_count(), league().amateur_draft.pool.get_count());
    for (int32_t i = 0; i < page->player_list.get_count(); ++i)
        EXPECT_EQ(page->player_list.get(i), league().amateur_draft.pool.get(i));
    league().show_draft_pool = 0;
}

}  // namespace

// Asks whether the menu's entries are available before and after each step, because they depend on
// the page that is shown and on what its trade already contains.
TEST_F(TX_PAGE_TEST, TheActionMenuAddsToTheTradeBeingBuiltAndToOrFromEveryDraftList) {
    // "Add Player to Trade" only on the trade screen with a trade, and once.
    PLAYER& wanted = *roster_of(partner_team()).front();
    PLAYER_ACTION_BASE base(wanted.id, wanted.team_id, 0);
    open_tx(TX_TAB_FREE_AGENTS);
    // The situation is worked out from the current page on each call, so it must not be kept from
    // one check to the next.
    EXPECT_FALSE(player_action_is_available(10, base, current_player_action_situation(&wanted)));
    LEAGUE_TRANSACTIONS_PAGE* page = open_trade_with(partner_team());
    ASSERT_NE(page, nullptr);
    ASSERT_NE(page->trade, nullptr);
    EXPECT_TRUE(player_action_is_available(10, base, current_player_action_situation(&wanted)));
    act(handle_player_action(base, 10));
    page = shown();
    ASSERT_NE(page->trade, nullptr);
    EXPECT_TRUE(page->trade->contains_player(wanted.id));
    EXPECT_FALSE(player_action_is_available(10, base, current_player_action_situation(&wanted)));

    // The draft-list items only on the lists of an online league; 169 puts him on every list, 168 takes him off.
    WORLD& world = w().world();
    const uint8_t online = world.online_league_mode;
    world.online_league_mode = 1;
    TEAM& team = own_team();
    team.clear_draft_list(0);
    PLAYER& prospect = *roster_of(partner_team(4)).front();
    PLAYER_ACTION_BASE listed(prospect.id, prospect.team_id, 0);
    EXPECT_FALSE(player_action_is_available(169, listed, current_player_action_situation(&prospect)));
    page = open_tx(TX_TAB_DRAFT_LIST);
    ASSERT_NE(page->draft_list_grid, nullptr) << page->message;
    // The number of rounds is the number of lists, at least one.
    const int32_t rounds = std::max<int32_t>(db().get_league(page->league_id)->amateur_draft.rounds, 1);
    ASSERT_TRUE(player_action_is_available(169, listed, current_player_action_situation(&prospect)));
    ASSERT_TRUE(player_action_is_available(168, listed, current_player_action_situation(&prospect)));
    act(handle_player_action(listed, 169));
    // Counts his entries over the whole list of the team. One for each round is expected, so a
    // double entry would be noticed too.
    int32_t lists = 0;
    for (int32_t i = 0; i < team.draft_lists.get_count(); ++i) {
        const auto* entry = team.draft_lists.get_as<DRAFT_LIST>(i);
        if (entry != nullptr && entry->player_id == prospect.id) ++lists;
    }
    EXPECT_EQ(lists, rounds);
    act(handle_player_action(listed, 168));
    for (int32_t i = 0; i < team.draft_lists.get_count(); ++i) {
        const auto* entry = team.draft_lists.get_as<DRAFT_LIST>(i);
        // Empty places in the array are allowed. What counts is that none of the entries left
        // names him.
        EXPECT_TRUE(entry == nullptr || entry->player_id != prospect.id);
    }
    world.online_league_mode = online;
}

// Goes through three tabs that show reports: the draft order drawn as buttons, the log and the
// strength overview shown in a browser panel.
TEST_F(TX_PAGE_TEST, TheDraftOrderAndTheReportTabsShowTheLeaguesOrderLogsAndStrength) {
    // The draft order: the coming first-year player draft, round by round up to 25, one button per club.
    LEAGUE& top = league();
    top.next_draft_type = DRAFT_FIRST_YEAR_PLAYER;
    // Thirty rounds are more than the tab shows, so the texts for round 25 and round 26 mark the
    // limit.
    top.amateur_draft.rounds = 30;
    LEAGUE_TRANSACTIONS_PAGE* page = open_tx(TX_TAB_DRAFT_ORDER);
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(has_text("Current Draft Order..."));
    EXPECT_TRUE(has_text("Draft Order in Round 1"));
    EXPECT_TRUE(has_text("Draft Order in Round 25"));
    EXPECT_FALSE(has_text("Draft Order in Round 26"));
    EXPECT_TRUE(has_text("  " + team_title(own_team())));
    // This tab draws the order itself and has no browser panel, unlike the two that follow.
    EXPECT_EQ(current_browser_panel(), nullptr);

    // The transaction logs: the league's log written as a page and shown with its title after the page's.
    test_support::install_shipped_report_templates(db());
    // A sentence that cannot be there by chance. It goes into the league's log before the tab is
    // opened, because opening the tab is what writes the page.
    text_logs().add_line("A club signed a veteran reliever.", TXT_LEAGUE_TRANSACTIONS, top.league_id);
    page = open_tx(TX_TAB_MAJOR_LOG);
    ASSERT_NE(page, nullptr);
    BROWSER_PANEL* log = current_browser_panel();
    ASSERT_NE(log, nullptr);
    ASSERT_NE(log->browser, nullptr);
    // The panel shows this page when a report could not be written or found, so the name is
    // checked before the content.
    EXPECT_NE(log->browser->name, "file_not_found.html");
    // The text is split into pieces on the page, so the words are searched for in each of them.
    EXPECT_TRUE(std::any_of(log->browser->pieces.begin(), log->browser->pieces.end(), [](const HTML_PIECE* piece) {
        return piece->text.find("veteran reliever") != std::string::npos;
    }));
    // The news network's title, the log's own beside it only in the link's title (the page history's).
    EXPECT_EQ(page->main_title, "VIZ News");
    PAGE_LINK current;
    ASSERT_TRUE(get_current_page_link(current));
    EXPECT_EQ(current.title, "VIZ News - " + log->title());

    // The strength overview: the league's positional strength report.
    page = open_tx(TX_TAB_STRENGTH);
    ASSERT_NE(page, nullptr);
    BROWSER_PANEL* strength = current_browser_panel();
    ASSERT_NE(strength, nullptr);
    ASSERT_NE(strength->browser, nullptr);
    EXPECT_NE(strength->browser->name, "file_not_found.html");
    EXPECT_FALSE(strength->browser->pieces.empty());
}

// The pending offers to coaches name each coach by his job's code and his name; a coach without a job (a
// free agent's occupation 0) by his name alone.
TEST_F(TX_PAGE_TEST, PendingCoachOffersNameACoachWithoutAJobByHisNameAlone) {
    // The first two coaches without a club, one to be given no job and the other job 7.
    std::vector<COACH*> free_agents;
    for (int32_t i = 0; i < db().coaches.get_count() && free_agents.size() < 2; ++i) {
        auto* c = db().coaches.get_as<COACH>(i);
        if (c != nullptr && c->free_agent != 0 && c->retired == 0 && c->deleted == 0) free_agents.push_back(c);
    }
    ASSERT_EQ(free_agents.size(), 2u);
    const uint8_t occupations[] = {0, 7};
    for (size_t i = 0; i < 2; ++i) {
        free_agents[i]->occupation = occupations[i];
        // The offer is handed to the coach's list and not freed here. The lists are cleared at the
        // end of the test.
        auto* offer = new COACH_CONTRACT;
        offer->salary = 100000;
        offer->years = 1;
        offer->organization_id = own_team().team_id;
        offer->team_id = own_team().team_id;
        offer->coach_id = free_agents[i]->id;
        offer->job = 7;
        offer->date = w().today();
        free_agents[i]->contract_offers.add(offer);
    }
    ASSERT_NE(open_tx(TX_TAB_PERSONNEL_OFFERS), nullptr);
    EXPECT_NE(button_captioned(free_agents[0]->get_full_name(false).c_str()), nullptr);
    // The name must stand without a code in front, and "All" is the one that the occupation 0
    // could wrongly give.
    EXPECT_EQ(button_captioned((std::string("All ") + free_agents[0]->get_full_name(false).c_str()).c_str()), nullptr);
    EXPECT_NE(button_captioned((std::string("SC ") + free_agents[1]->get_full_name(false).c_str()).c_str()), nullptr);
    for (COACH* coach : free_agents) coach->clear_contract_offers();
}

// The page is built again after each change ("Remove" on the trade screen, a player dropped on Shop a
// Player): the organisation list below stays on the row the user scrolled to with the wheel.
TEST_F(TX_PAGE_TEST, TheOrganisationListKeepsItsRowWhenThePageIsBuiltAgain) {
    const std::vector<PLAYER*> mine = roster_of(own_team());
    ASSERT_GE(mine.size(), 2u);
    // The trade screen has a list for each side and the user's is taken. The shop has one list,
    // and the loop returns the first it meets, or null when there is none.
    const auto list_of = [](int32_t tab) -> SMALL_PLAYER_LIST_PANEL* {
        if (tab == TX_TAB_TRADE) return shown()->organisation_lists[0];
        for (SMALL_PLAYER_LIST_PANEL* list : main_objects_of<SMALL_PLAYER_LIST_PANEL>()) return list;
        return nullptr;
    };
    // The wheel acts on what lies under the pointer, so the pointer goes over the grid first. One
    // notch is 120, and the minus sign scrolls down. The row at the top afterwards is returned.
    const auto scroll_down = [&](SMALL_PLAYER_LIST_PANEL& list) {
        harness.window().move(list.grid->x + 40, list.grid->y + list.grid->height / 2);
        frame(2);
        harness.window().wheel(-240);  // two notches
        frame(3);
        return list.grid->get_top_scrolled_row(1);
    };
    manager().shop_players_left = 3;
    for (const int32_t tab : {TX_TAB_TRADE, TX_TAB_SHOP}) {
        SCOPED_TRACE(tab == TX_TAB_TRADE ? "Remove on the trade screen" : "a drop on Shop a Player");
        if (tab == TX_TAB_TRADE) {
            ASSERT_NE(open_trade_with(partner_team()), nullptr);
            drop(0, mine[0]->id);
        } else {
            ASSERT_NE(open_tx(TX_TAB_SHOP), nullptr);
        }
        SMALL_PLAYER_LIST_PANEL* list = list_of(tab);
        ASSERT_NE(list, nullptr);
        ASSERT_NE(list->grid, nullptr);
        // The shop's list is taller: the 40-man roster fills it.
        if (tab == TX_TAB_SHOP) {
            ASSERT_NE(list->kind_list, nullptr);
            list->kind_list->select_value(SMALL_LIST_40_MAN_ROSTER, false);
            frame(3);
            list = list_of(tab);
            ASSERT_EQ(list->state->list_kind, SMALL_LIST_40_MAN_ROSTER);
        }
        const int32_t top = scroll_down(*list);
        // Row 0 is the heading and row 1 the first player. If the list did not scroll, keeping its
        // place would prove nothing.
        ASSERT_GT(top, 1);
        // The name at the top is kept besides the row number, so that a list with other contents
        // at the same place would be noticed.
        const std::string name = cell_text(*list->grid, top, 1);
        if (tab == TX_TAB_TRADE) {
            WM_BUTTON* remove = button_captioned("Remove");
            ASSERT_NE(remove, nullptr);
            click(*remove);
            EXPECT_EQ(shown()->trade->player_ids[0][0], 0);
        } else {
            const WM_SCRIPT* area = shown()->shop_drop_area;
            small_list_drop_handler()(nullptr, nullptr, area->x + area->width / 2, area->y + area->height / 2, 4,
                                      mine[1]->id, 0);
            frame(3);
            EXPECT_EQ(shown()->shop_player_id, mine[1]->id);
        }
        // The page has been built again, so this is a new list. It must show the old row at its
        // top with the same player in it.
        list = list_of(tab);
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(list->grid->get_top_scrolled_row(1), top);
        EXPECT_EQ(cell_text(*list->grid, top, 1), name);
    }
    // The shop's list goes back to the active roster the other tests expect.
    SMALL_PLAYER_LIST_PANEL* list = list_of(TX_TAB_SHOP);
    // The loop ended on the shop's tab, so its list is still the one on the screen.
    ASSERT_NE(list, nullptr);
    list->kind_list->select_value(SMALL_LIST_ACTIVE_ROSTER, false);
    frame(3);
}

}  // namespace transactions_test
