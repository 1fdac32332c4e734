// The player action menu and its actions on the team page's small world: the items offered in each
// situation, the menu a right click opens, the actions for one player and for a selection, and the roster
// transactions with their questions and answers.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "../pages/team/team_page_fixture.h"
#include "dialogs/player_action_menu.h"
#include "dialogs/player_actions.h"
#include "dialogs/roster_transactions.h"
#include "framework/app_framework.h"
#include "framework/message_box.h"
#include "framework/page_base.h"
#include "framework/person_action_openers.h"
#include "model/league/league_playoffs.h"
#include "model/player/player.h"
#include "model/world/text_log_services.h"

namespace {

using team_page_test::TEAM_PAGE_TEST;

// The news and history lines the actions write, kept in memory.
class ACTION_LOG_LINES : public TEXT_LOG_SERVICES {
public:
    // Answers no, so that code which asks before it writes does not hold its lines back from this
    // recorder.
    bool logs_suspended() const override { return false; }
    // The interface makes this method const, which is why the vector below is mutable. The text is
    // copied into a string, so the caller's buffer may change afterwards.
    void add_line(const char* text, int32_t kind, int32_t entity_id) const override {
        lines.push_back({text, kind, entity_id});
    }
    struct LINE {
        std::string text;
        int32_t kind;
        int32_t entity;
    };
    // Counts by kind only, whichever team or league the line was written for.
    int32_t count(int32_t kind) const {
        return static_cast<int32_t>(
            std::count_if(lines.begin(), lines.end(), [kind](const LINE& line) { return line.kind == kind; }));
    }
    mutable std::vector<LINE> lines;
};

// Fixture for the player tests. Two roads lead to the code under test: offered() asks the
// availability rule directly with a situation made by hand, while act() sends a code through the
// handler with the real page behind it. Questions that act() raises are answered by answer(),
// which sends the button's event to the page.
class PLAYER_ACTIONS_TEST : public TEAM_PAGE_TEST {
public:
    // The situations of the menu table reach the world through these.
    using TEAM_PAGE_TEST::head;
    using TEAM_PAGE_TEST::major;
    using TEAM_PAGE_TEST::island;
    using TEAM_PAGE_TEST::manager;
    using TEAM_PAGE_TEST::rival;

protected:
    // The base comes first because it supplies the league whose rules are set here. Trading, a
    // designation period and a roster limit are switched on so the matching items and transactions
    // can take effect; single tests add further rules of their own.
    void SetUp() override {
        TEAM_PAGE_TEST::SetUp();
        install_player_actions();
        major->rules_trading = 1;
        major->rules_dfa_period_length = 10;
        major->rules_active_roster_limit = 25;
        major->rules_schedule_games_per_team = 162;
    }
    // Clears the hooks and the selection while the players still exist, then lets the base take
    // down the world.
    void TearDown() override {
        set_player_action_menu_opener(nullptr);
        set_pending_answer_handler(nullptr);
        db.clear_selected_players();
        TEAM_PAGE_TEST::TearDown();
    }
    // Puts a new player on the top club with the organisation and the active flag set, the usual
    // starting point. Tests that need another status change him afterwards.
    PLAYER& head_player(const char* first, uint8_t position = POSITION_SHORTSTOP) {
        PLAYER& p = add_player(head, first, "Tester", position);
        p.organization_id = head->team_id;
        p.is_active = 1;
        return p;
    }
    static bool offers(const std::vector<int32_t>& codes, int32_t code) {
        return std::find(codes.begin(), codes.end(), code) != codes.end();
    }
    // Starts at code 1 and covers the full range, so the result is ascending and free of
    // duplicates. The context in the base and the page in the situation are separate inputs; the
    // menu table passes the same page for both.
    std::vector<int32_t> offered(const PLAYER& p, const PLAYER_ACTION_SITUATION& at, int32_t context = 0) {
        const PLAYER_ACTION_BASE base(p.id, 0, context);
        std::vector<int32_t> codes;
        for (int32_t code = 1; code <= PLAYER_ACTION_LAST_CODE; ++code)
            if (player_action_is_available(code, base, at)) codes.push_back(code);
        return codes;
    }
    // The situation points at the fixture's own manager, so later changes to his team or rights
    // show in a situation made before them. Selection count, game screen and online league keep
    // their initial values until a test sets them.
    PLAYER_ACTION_SITUATION at_page(int32_t page_id = 5, int32_t tab = 0) {
        PLAYER_ACTION_SITUATION at;
        at.manager = &manager;
        at.page_id = page_id;
        at.team_page_tab = tab;
        return at;
    }
    // Runs a code as the menu item does, for the page shown.
    void act(const PLAYER& p, int32_t code) {
        wm_system().set_current_area(WM_AREA_MAIN);
        // Goes straight to the handler with the team page as context. If players are selected, the
        // action is applied to the selection and not just to the player passed, as the selection
        // test shows.
        handle_player_action(PLAYER_ACTION_BASE(p.id, 0, TEAM_PAGE_ID), code);
        frame(3);
    }
    // Answers the pending question with the page event of a button.
    void answer(int32_t event) {
        // In a helper this assertion ends only the helper, not the test that called it; it
        // prevents a call through a null page.
        ASSERT_NE(page(), nullptr);
        page()->handle(nullptr, event, 0);
        frame(2);
    }
};

// --- The items offered ------------------------------------------------------------------------------

struct MENU_CASE {
    const char* name;
    // Changes the player, the world and the situation in place, before the items are collected.
    // What it does to the world remains unless the loop resets it.
    std::function<void(PLAYER_ACTIONS_TEST&, PLAYER&, PLAYER_ACTION_SITUATION&)> situation;
    std::vector<int32_t> offered;
    // Codes that must be absent. Codes in neither list are not checked.
    std::vector<int32_t> missing;
};

// Every case starts with a new active player of the top club and the plain situation of at_page(),
// and then changes only what its name says.
TEST_F(PLAYER_ACTIONS_TEST, TheMenuOffersWhatTheManagerMayDoFromWhereHeStands) {
    open(head, TEAM_TAB_ROSTER);
    const MENU_CASE cases[] = {
        {"own player on the pitching tab",
         [](PLAYER_ACTIONS_TEST&, PLAYER&, PLAYER_ACTION_SITUATION& at) {
             // Item 14, the insertion into the rotation, depends on the tab and not only on the
             // player: it appears here on tab 11 and is missing on tab 12.
             at.page_id = TEAM_PAGE_ID;
             at.team_page_tab = 11;
         },
         {1, 2, 4, 5, 11, 14, 19, 34, 128, 130, 131, 167},
         {35, 75, 3, 6, 7, 124, 125}},
        {"own player on the first lineup tab",
         [](PLAYER_ACTIONS_TEST&, PLAYER&, PLAYER_ACTION_SITUATION& at) {
             // On this tab the lineup items 35, 43 and 44 take the place of the rotation item.
             at.page_id = TEAM_PAGE_ID;
             at.team_page_tab = 12;
         },
         {35, 43, 44},
         {14, 45, 75}},
        {"another club's player",
         [](PLAYER_ACTIONS_TEST& f, PLAYER& p, PLAYER_ACTION_SITUATION&) {
             // Taken off the top club's lists before his team changes; otherwise his id would
             // still stand on the roster of a club he no longer belongs to.
             f.head->remove_player_id_from_all_lists(p.id);
             p.team_id = p.organization_id = f.rival->team_id;
         },
         {1, 2, 4, 5, 125},
         {11, 126, 128, 131, 167}},
        {"shortlisted player",
         [](PLAYER_ACTIONS_TEST& f, PLAYER& p, PLAYER_ACTION_SITUATION&) { f.manager.add_to_shortlist(p.id); },
         {3},
         {2}},
        {"free agent with financial rules",
         [](PLAYER_ACTIONS_TEST& f, PLAYER& p, PLAYER_ACTION_SITUATION&) {
             // The same order holds for free agents and retired players below: first off the
             // club's lists, then the change of status.
             f.head->remove_player_id_from_all_lists(p.id);
             p.make_free_agent();
             // The financial rules choose between two signing items: 6 with them, 7 without them.
             // The loop turns the rule off again for the next case.
             f.major->rules_financials = 1;
         },
         {6},
         {7, 125, 126, 131}},
        {"free agent without financial rules",
         [](PLAYER_ACTIONS_TEST& f, PLAYER& p, PLAYER_ACTION_SITUATION&) {
             f.head->remove_player_id_from_all_lists(p.id);
             p.make_free_agent();
         },
         {7},
         {6}},
        {"retired player before the commissioner",
         [](PLAYER_ACTIONS_TEST& f, PLAYER& p, PLAYER_ACTION_SITUATION&) {
             f.head->remove_player_id_from_all_lists(p.id);
             p.retire();
             // The commissioner's items depend on the player's state too: 172, which ends a
             // retirement, is there, and 171, which begins one, is not. The next case is the same
             // player without the rights.
             f.manager.set_commissioner_rights(true);
         },
         {1, 2, 4, 5, 12, 170, 172, 173, 174},
         {11, 13, 128, 131, 167, 171}},
        {"retired player before a manager",
         [](PLAYER_ACTIONS_TEST& f, PLAYER& p, PLAYER_ACTION_SITUATION&) {
             f.head->remove_player_id_from_all_lists(p.id);
             p.retire();
         },
         {1, 2, 4, 5},
         {12, 170, 172, 173, 174}},
        {"the live game area",
         [](PLAYER_ACTIONS_TEST&, PLAYER&, PLAYER_ACTION_SITUATION& at) { at.on_game_screen = true; },
         {2, 4, 5},
         {1, 11, 126, 128, 131, 167}},
        {"three selected players",
         [](PLAYER_ACTIONS_TEST&, PLAYER&, PLAYER_ACTION_SITUATION& at) { at.selected_count = 3; },
         {2, 128, 131, 167},
         {1, 4, 5, 11}},
        {"two selected players",
         [](PLAYER_ACTIONS_TEST&, PLAYER&, PLAYER_ACTION_SITUATION& at) { at.selected_count = 2; },
         {4},
         {5}},
        {"free agent whose own league keeps its free agents",
         [](PLAYER_ACTIONS_TEST& f, PLAYER& p, PLAYER_ACTION_SITUATION&) {
             f.head->remove_player_id_from_all_lists(p.id);
             p.make_free_agent();
             // Both leagues must be set for this: his own league does not let free agents go, and
             // the major league takes none from others. Then neither signing item, 6 nor 7, is
             // offered.
             p.last_league_id = p.draft_league_id = f.island->league_id;
             f.island->rules_free_agents_leave_other_leagues = 0;
             // The loop does not restore the two free agent rules. This case stands last, so a
             // case added after it would run with them changed.
             f.major->rules_free_agents_from_other_leagues = 0;
         },
         {1, 2},
         {6, 7}},
    };
    for (const MENU_CASE& c : cases) {
        SCOPED_TRACE(c.name);
        PLAYER& p = head_player("Case");
        // Undoes what earlier cases did to the manager and the financial rules. The situation is
        // built after that, and the case then gets the last word.
        manager.set_commissioner_rights(false);
        manager.team_id = head->team_id;
        major->rules_financials = 0;
        PLAYER_ACTION_SITUATION at = at_page();
        c.situation(*this, p, at);
        // Passes the page of the situation as context as well, after the case has had its chance
        // to change it, so that the two agree.
        const std::vector<int32_t> codes = offered(p, at, at.page_id);
        for (int32_t code : c.offered) EXPECT_TRUE(offers(codes, code)) << "code " << code;
        for (int32_t code : c.missing) EXPECT_FALSE(offers(codes, code)) << "code " << code;
    }
}

TEST_F(PLAYER_ACTIONS_TEST, TheMenuGroupsItsItemsAndNamesTheSelection) {
    PLAYER& p = head_player("Solo");
    open(head, TEAM_TAB_PITCHING);
    PLAYER_ACTION_SITUATION at = at_page(TEAM_PAGE_ID, 11);
    // The menu is built directly with a chosen situation, so the result does not depend on what
    // the page on screen would report.
    PLAYER_ACTION_MENU single(10, 10, p.id, TEAM_PAGE_ID, at);
    EXPECT_EQ(std::string(single.get_title()), "Solo Tester");
    // The top level's items and sub-menu entries (separators hold no button).
    std::vector<std::string> top;
    for (int32_t row = 0; row < single.get_row_count(); ++row) {
        // Reads the top level only: items inside a sub-menu are not in this grid, which is how the
        // release item can be shown to be nested.
        if (auto* entry = dynamic_cast<WM_BUTTON*>(single.get_grid()->get_cell(row, 0)))
            top.emplace_back(entry->get_text());
    }
    for (const char* entry : {"Open Player Profile", "Insert into Rotation", "Trade Options", "Transaction"})
        EXPECT_NE(std::find(top.begin(), top.end(), entry), top.end()) << entry;
    EXPECT_EQ(std::find(top.begin(), top.end(), "Release Player"), top.end());  // inside "Transaction"

    // The same player and page, with only the count changed: the title now names the number of
    // players instead of one name.
    at.selected_count = 3;
    PLAYER_ACTION_MENU several(10, 10, p.id, TEAM_PAGE_ID, at);
    EXPECT_EQ(std::string(several.get_title()), "3 Players");
    // The last argument chooses the plural wording and is independent of the menu's own count;
    // with the same base, false gives the singular texts below. A code without an item, such as
    // 115, gives "-".
    EXPECT_EQ(player_action_item_text(167, several.base, true), "Release Players");
    EXPECT_EQ(player_action_item_text(148, several.base, true), "Demote Players to Triple A Brill");
    EXPECT_EQ(player_action_item_text(147, several.base, false), "Demote to Double A Dunmore");
    EXPECT_EQ(player_action_item_text(115, several.base, false), "-");
}

TEST_F(PLAYER_ACTIONS_TEST, AnOnlineLeagueGetsTheTradingStatusesInTheirOwnSubMenu) {
    PLAYER& p = head_player("Online");
    open(head, TEAM_TAB_ROSTER);
    const auto sub_menus = [](PLAYER_ACTION_MENU& menu) {
        std::vector<WM_MENU*> found;
        // A sub-menu entry is told from a plain item by its type, WM_MENU.
        for (int32_t row = 0; row < menu.get_row_count(); ++row)
            if (auto* entry = dynamic_cast<WM_MENU*>(menu.get_grid()->get_cell(row, 0))) found.push_back(entry);
        return found;
    };
    // Finds the sub-menu by its caption and returns the texts inside it, or an empty list if there
    // is none, which then fails the checks instead of crashing.
    const auto trade_items = [&](PLAYER_ACTION_MENU& menu) {
        for (WM_MENU* entry : sub_menus(menu))
            if (std::string(entry->get_text()) == "Trade Options") return item_texts(entry);
        return std::vector<std::string>{};
    };
    PLAYER_ACTION_SITUATION at = at_page();
    PLAYER_ACTION_MENU offline(10, 10, p.id, 5, at);
    // Offline, trade items and trading statuses share one sub-menu, so one text of each kind is
    // looked for.
    const std::vector<std::string> both = trade_items(offline);
    EXPECT_NE(std::find(both.begin(), both.end(), "Trade away Player"), both.end());
    EXPECT_NE(std::find(both.begin(), both.end(), "Set Status to 'On the Block'"), both.end());

    at.online_league = true;
    PLAYER_ACTION_MENU online(10, 10, p.id, 5, at);
    const std::vector<std::string> statuses = trade_items(online);
    // Compared as a whole list: the order counts, and any other item left in this sub-menu fails
    // the test.
    EXPECT_EQ(statuses, (std::vector<std::string>{"Set Status to 'Available'", "Set Status to 'Untouchable'",
                                                   "Set Status to 'On the Block'"}));
}

TEST_F(PLAYER_ACTIONS_TEST, ARightClickOnANameOpensTheMenuAtThePointer) {
    PLAYER& p = head_player("Click");
    open(head, TEAM_TAB_PITCHING);
    wm_system().set_current_area(WM_AREA_MAIN);
    // Takes the road of a click on a name, by the global callback with the player's id. Page and
    // tab are not passed and must be found by the program.
    global_handle_callback(nullptr, GLOBAL_PLAYER_ACTIONS, p.id);
    auto* menu = dynamic_cast<PLAYER_ACTION_MENU*>(wm_newest_visible_top_level());
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->base.player_id, p.id);
    EXPECT_EQ(menu->base.context, TEAM_PAGE_ID);
    // Item 14 belongs to the pitching tab, so its presence proves that the open tab has reached
    // the menu's situation.
    EXPECT_TRUE(std::find(menu->offered.begin(), menu->offered.end(), 14) != menu->offered.end());
}

// --- The actions ------------------------------------------------------------------------------------

TEST_F(PLAYER_ACTIONS_TEST, ARotationSpotSwapsWithItsHolderAndTheBlockIsNews) {
    PLAYER& fourth = head_player("Fourth", POSITION_PITCHER);
    PLAYER& second = head_player("Second", POSITION_PITCHER);
    // The array counts from 0 while the captions count from 1: index 3 is the fourth spot, and
    // "Rotation Spot #2" is index 1.
    head->rotation[3] = fourth.id;
    head->rotation[1] = second.id;
    open(head, TEAM_TAB_PITCHING);
    act(fourth, 15);  // "Rotation Spot #2"
    EXPECT_EQ(head->rotation[1], fourth.id);
    // The displaced pitcher takes the spot the other one left, so no pitcher falls out of the
    // rotation and none stands in it twice.
    EXPECT_EQ(head->rotation[3], second.id);

    ACTION_LOG_LINES log;
    // The recorder is a local object, so the former services are remembered and put back as soon
    // as the actions are done. That happens before the ASSERT further down, which could leave the
    // test early with the recorder still installed.
    const TEXT_LOG_SERVICES* saved_logs = &text_logs();
    install_text_log_services(&log);
    // Status 1 is set silently, while status 2 from the next action writes one line for the team
    // and one for the league.
    act(second, 129);
    EXPECT_EQ(second.trade_status, 1);
    EXPECT_EQ(log.count(TXT_TEAM_NEWS), 0);
    act(second, 130);
    install_text_log_services(saved_logs);
    EXPECT_EQ(second.trade_status, 2);
    ASSERT_EQ(log.count(TXT_TEAM_NEWS), 1);
    EXPECT_EQ(log.count(TXT_LEAGUE_NEWS), 1);
    // The news contains the player's link and not his plain name, so the expected text is built
    // from the same function.
    const std::string link = second.get_html_link_text().c_str();
    for (const ACTION_LOG_LINES::LINE& line : log.lines) {
        if (line.kind == TXT_TEAM_NEWS) {
            EXPECT_EQ(line.text, "Put " + link + " on the trading block.");
        }
    }
}

TEST_F(PLAYER_ACTIONS_TEST, ASelectionActsForTheAllowedAndNamesTheRefusedWithTheirReasons) {
    // The order of this list is also the order in which the refused players are named in the
    // message.
    std::vector<PLAYER*> players;
    for (const char* name : {"One", "Two", "Three"}) players.push_back(&head_player(name));
    for (const char* name : {"Four", "Five"}) {
        // Players of another club can be selected too. They make the selection mixed, so that some
        // are acted on and the others are refused.
        PLAYER& p = add_player(rival, name, "Other", POSITION_CATCHER);
        p.organization_id = rival->team_id;
        players.push_back(&p);
    }
    open(head, TEAM_TAB_ROSTER);
    for (PLAYER* p : players) db.select_player(p);
    // One call with the first player handles all five. The three own players are released without
    // a question, and the two others stay where they were.
    act(*players[0], 167);
    for (int32_t i = 0; i < 3; ++i) EXPECT_EQ(players[i]->free_agent, 1) << i;
    for (int32_t i = 3; i < 5; ++i) EXPECT_EQ(players[i]->team_id, rival->team_id) << i;
    // The refusals are gathered in a single box rather than one for each player.
    EXPECT_EQ(open_message_boxes(), 1);
    EXPECT_EQ(newest_message(),
              "There was a problem handling the action for the following player(s): Four Other (the action is not "
              "offered for him), Five Other (the action is not offered for him)");

    // A transaction the rules refuse one of the selection names the rule's reason.
    wm_close_all_dialogs();
    // Without this the five players of the first part would be acted on again.
    db.clear_selected_players();
    PLAYER& forty = head_player("Forty");
    // Both the list and the flag are set, so the player counts as a member of the 40-man roster
    // whichever of them a rule reads.
    add_to_roster_slots(head->secondary_roster, forty.id);
    forty.is_on_secondary = 1;
    PLAYER& spare = head_player("Spare");
    db.select_player(&forty);
    db.select_player(&spare);
    // The refused player comes first in the selection, which shows that his refusal does not stop
    // the others: the second one is still designated.
    act(forty, 131);
    EXPECT_EQ(spare.designated_for_assignment, 1);
    EXPECT_EQ(forty.designated_for_assignment, 0);
    EXPECT_EQ(newest_message(),
              "There was a problem handling the action for the following player(s): Forty Tester (The player has to "
              "be put on waivers first, he is on the 40-man roster!)");
}

TEST_F(PLAYER_ACTIONS_TEST, RetiringAndUnretiringGivesAFreeAgentOfHisAge) {
    manager.set_commissioner_rights(true);
    PLAYER& p = head_player("Old");
    // A wrong age on purpose. Unretiring must work the age out from the date of birth, so 40 at
    // the end can only come from there.
    p.age = 20;  // stale
    p.date_of_birth.set_date(1, 1970, 1);
    open(head, TEAM_TAB_ROSTER);
    act(p, 171);
    EXPECT_EQ(p.retired, 1);
    // Retiring also takes him off the club's roster, which is why he comes back as a free agent
    // and not as a player of the club.
    EXPECT_FALSE(head->is_on_roster(p.id));
    wm_close_all_dialogs();
    act(p, 172);
    EXPECT_EQ(p.retired, 0);
    EXPECT_EQ(p.free_agent, 1);
    EXPECT_EQ(p.age, 40);
}

TEST_F(PLAYER_ACTIONS_TEST, SigningIntoAFullOrganisationSaysTheRosterIsFull) {
    PLAYER& p = add_player(lonely, "Free", "Agent", POSITION_CATCHER);
    // The player is made on another club and then freed, so he takes up no place in the
    // organisation that tries to sign him.
    lonely->remove_player_id_from_all_lists(p.id);
    p.make_free_agent();
    open(head, TEAM_TAB_ROSTER);
    // Every roster slot taken by a player of the team.
    PLAYER& filler = head_player("Filler");
    // Fills the empty slots with one and the same player and leaves the others alone. What counts
    // here is that no slot holds 0.
    for (int32_t& slot : head->roster) slot = slot == 0 ? filler.id : slot;
    act(p, 7);
    EXPECT_EQ(p.free_agent, 1);
    EXPECT_EQ(newest_message(), "Your roster is full!");
}

// --- The roster transactions ------------------------------------------------------------------------

TEST(PLAYER_ACTION_DROPS, ADropBetweenRosterListsNamesItsTransaction) {
    struct DROP_CASE {
        // A positive code names the transaction to run, 0 means the drop does nothing, and -1
        // means it is refused with a message. List 2 dropped onto 5 gives 132, 7 onto itself gives
        // 0, and 2 onto 3 gives -1.
        int32_t source, target, code;
    };
    const DROP_CASE cases[] = {
        {7, -1, 128}, {8, 3, 128}, {7, 7, 0},   {2, 1, 142},  {2, 5, 132},  {2, 6, 131},  {2, -1, 140},
        {2, 3, -1},   {5, -1, 133}, {5, 1, -1}, {1, 5, 132},  {3, 1, 142},  {1, 10, 148}, {4, 7, 130},
        {6, 8, 129},  {1, -1, 167}, {1, 2, 139}, {1, 3, 143}, {9, 4, 141},  {4, 6, 131},  {3, 2, 0},
        {3, 4, 0},    {3, 6, 0},    {0, -1, -1}, {0, 2, 0},
    };
    for (const DROP_CASE& c : cases) {
        SCOPED_TRACE(std::to_string(c.source) + " onto " + std::to_string(c.target));
        const ROSTER_DROP drop = roster_drop_action(c.source, c.target);
        EXPECT_EQ(drop.code, c.code);
        // Text and refusal go together in both directions: a message without -1 is as wrong as -1
        // without a message.
        EXPECT_EQ(drop.message != nullptr, c.code == -1);
    }
    EXPECT_EQ(std::string(roster_drop_action(2, 4).message),
              "Move Players to the lower section of this page in order to remove him from the secondary roster.");
    EXPECT_EQ(roster_drop_action(5, 2).help_topic, 30000071);
}

TEST_F(PLAYER_ACTIONS_TEST, WaivingAsksThePullBackAndTheAnswerSetsIt) {
    major->rules_waiver_period_length = 3;
    PLAYER& p = head_player("Waived");
    // Off every list and back onto the full roster only, with the active flag cleared, so he is in
    // the club but not among its active players.
    head->remove_player_id_from_all_lists(p.id);
    add_to_roster_slots(head->roster, p.id);
    p.is_active = 0;
    open(head, TEAM_TAB_ROSTER);
    // Waiving takes two steps: this call only records the question, and the player's state changes
    // when the answer arrives.
    act(p, 132);
    EXPECT_EQ(p.is_on_waivers, 0);  // asked first
    // The page asks the pull-back question on its next pass.
    EXPECT_EQ(page_requests().action_kind, 134);
    EXPECT_EQ(newest_message(), "Do you want the player to be automatically removed from waivers if claimed?");
    answer(PAGE_EVENT_WAIVER_PULL_BACK);
    EXPECT_EQ(p.is_on_waivers, 1);
    EXPECT_EQ(p.irrevocable_waivers, 0);
    // Pulling him back is remembered separately from the kind of waivers: they stay revocable, and
    // the recall flag is set.
    EXPECT_EQ(p.waiver_recall, 1);
}

// Waive and designate for a player who needs a 40-man place asks the pull-back question; "NO" puts him on
// irrevocable waivers, "Yes, pull back" on revocable ones. Once outrighted, a major-league contract moves down.
TEST_F(PLAYER_ACTIONS_TEST, APlayerWhoNeedsAFortyManPlaceIsWaivedIrrevocablyUnlessPulledBack) {
    major->rules_waiver_period_length = 3;
    major->rules_minor_league_options = 1;
    open(head, TEAM_TAB_ROSTER);
    // Runs the same transaction once for each answer, with the value expected in
    // irrevocable_waivers beside the event.
    for (const auto& [event, irrevocable] : {std::pair{PAGE_EVENT_WAIVER2_NO, 1}, std::pair{PAGE_EVENT_WAIVER2_PULL_BACK, 0}}) {
        wm_close_all_dialogs();
        // A new player on each pass, as the first one is already on waivers and designated after
        // his answer.
        PLAYER& p = head_player("Traded");
        // This flag is what makes the player need a place on the 40-man roster here, and so what
        // brings up the question.
        p.waiver_claim_flag = 1;
        act(p, 136);
        EXPECT_EQ(page_requests().action_kind, 137);
        EXPECT_EQ(newest_message(), "Do you want the player to be automatically removed from waivers if claimed?");
        answer(event);
        EXPECT_EQ(p.is_on_waivers, 1) << event;
        EXPECT_EQ(p.designated_for_assignment, 1) << event;
        EXPECT_EQ(p.irrevocable_waivers, irrevocable) << event;
    }
    wm_close_all_dialogs();
    PLAYER& outrighted = head_player("Outrighted");
    outrighted.contract.is_major = 1;
    // Makes the difference to the refusal table below, where an active player with a major
    // contract but without this flag is not allowed down.
    outrighted.waivers_cleared = 1;
    // Without an affiliate the comparison at the end would be with team 0 and prove nothing.
    ASSERT_NE(head->affiliates[0], 0);
    PLAYER_ACTION_BASE base(outrighted.id, 0, TEAM_PAGE_ID);
    // The last argument marks the call as already confirmed, so the move happens at once without a
    // question.
    EXPECT_TRUE(player_action_confirm(base, 147, 0, true));
    EXPECT_EQ(outrighted.team_id, head->affiliates[0]);
}

// The disabled-list question: "60-Day DL" only for a player of the asking club at the top of its
// organisation or one on the organisation's 40-man roster; the short list's length is then the top
// league's, otherwise his own league's.
TEST_F(PLAYER_ACTIONS_TEST, TheDisabledListQuestionOffersTheLongListAsTheRulesSay) {
    // Two different lengths, so the caption shows which league's rule was used: 15 for the top
    // league, 7 for the affiliate's.
    major->rules_disabled_list_days = 15;
    double_a->rules_disabled_list_days = 7;
    PLAYER& top = head_player("Top");
    PLAYER& farm = add_player(low, "Farm", "Tester", POSITION_SHORTSTOP);
    farm.organization_id = head->team_id;
    PLAYER& forty = add_player(low, "Forty", "Tester", POSITION_SHORTSTOP);
    forty.organization_id = head->team_id;
    // Only the list is filled and the player's own flag is left alone, so it is membership in the
    // list that decides here.
    add_to_roster_slots(head->secondary_roster, forty.id);
    struct CASE {
        const char* what;
        const PLAYER* player;
        // The club that asks, which need not be the player's own: in the last case the top club
        // asks for a farm hand and still gets only his league's short list.
        int32_t asking_team;
        std::vector<std::string> buttons;
    };
    const CASE cases[] = {
        {"the top club's player", &top, head->team_id, {"Cancel", "15-Day DL", "60-Day DL"}},
        {"an affiliate's player", &farm, low->team_id, {"Cancel", "7-Day DL"}},
        {"an affiliate's player on the 40-man roster", &forty, low->team_id, {"Cancel", "15-Day DL", "60-Day DL"}},
        {"the top club asking for a farm hand", &farm, head->team_id, {"Cancel", "7-Day DL"}},
    };
    open(head, TEAM_TAB_ROSTER);
    for (const CASE& c : cases) {
        wm_close_all_dialogs();
        // Writes the request by hand instead of running the menu item, since an injured player
        // would otherwise be needed. Player, team and kind must be in place before the frames
        // below, in which the page builds its question.
        page_requests().action_subject = c.player->id;
        page_requests().action_team = c.asking_team;
        page_requests().action_kind = 143;
        set_pending_question(143, "");
        frame(3);
        std::vector<std::string> captions;
        // Walks the window's tree with its own stack and collects each button's caption, at
        // whatever depth it sits. Null entries are skipped, so a missing window gives an empty
        // list and a plain failure.
        std::vector<WM_SCREEN_OBJECT*> open_list{wm_newest_visible_top_level()};
        while (!open_list.empty()) {
            WM_SCREEN_OBJECT* next = open_list.back();
            open_list.pop_back();
            if (next == nullptr) continue;
            if (auto* b = dynamic_cast<WM_BUTTON*>(next)) captions.emplace_back(b->get_text());
            for (WM_SCREEN_OBJECT* child : next->get_children()) open_list.push_back(child);
        }
        // The order in which the walk meets the buttons is of no interest, so both lists are
        // sorted before they are compared. A button too many fails as well as one missing.
        std::sort(captions.begin(), captions.end());
        std::vector<std::string> expected = c.buttons;
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(captions, expected) << c.what;
        EXPECT_EQ(newest_message(), "Please select the disabled list to which this player should be assigned:") << c.what;
    }
}

TEST_F(PLAYER_ACTIONS_TEST, ReleasingAsksWithTheExpenseUnlessTheInjuryEndsHisCareer) {
    PLAYER& p = head_player("Paid");
    // A major contract with two paid years, so that releasing him costs something and the question
    // has an expense to name.
    p.contract.is_major = 1;
    p.contract.years = 2;
    p.contract.salary[0] = 1000000;
    p.contract.salary[1] = 1000000;
    open(head, TEAM_TAB_ROSTER);
    act(p, 167);
    EXPECT_EQ(page_requests().action_kind, 167);
    const std::string asked = newest_message();
    // Checks the text before and after the amount and leaves the amount itself open.
    EXPECT_EQ(asked.rfind("Do you really want to release Paid Tester? This will add ", 0), 0u) << asked;
    EXPECT_NE(asked.find(" to your player expenses!"), std::string::npos);
    EXPECT_EQ(p.free_agent, 0);
    wm_close_all_dialogs();

    // The only change to the player. The question then loses its sentence about the cost, and the
    // release must not charge the club.
    p.injury_career_ending = 1;
    act(p, 167);
    EXPECT_EQ(newest_message(), "Do you really want to release Paid Tester?");
    // Read just before the answer, so the comparison covers exactly the release.
    const int64_t expenses = head->finances.player_expenses;
    answer(PAGE_EVENT_ACTION_OK);
    EXPECT_EQ(p.free_agent, 1);
    EXPECT_EQ(head->finances.player_expenses, expenses);
}

TEST_F(PLAYER_ACTIONS_TEST, AMinorLeagueManagerIsRefusedWithTheTextAndHelpTopic) {
    // The refusal comes from the club the manager runs. The player is on that same club, so it is
    // not a matter of whose player he is.
    manager.team_id = high->team_id;
    PLAYER& p = add_player(high, "Farm", "Hand", POSITION_CATCHER);
    p.organization_id = head->team_id;
    PLAYER_ACTION_BASE base(p.id, 0, TEAM_PAGE_ID);
    open(high, TEAM_TAB_ROSTER);
    // False as the last argument means not yet confirmed. The call returns false both when it
    // refuses and when it first asks, so the message is what tells the two apart.
    EXPECT_FALSE(player_action_confirm(base, 167, 0, false));
    EXPECT_EQ(newest_message(), "You cannot release players as a minor league GM!");
    EXPECT_EQ(p.team_id, high->team_id);
    // The same refusal looked up by rule and code, to check the title and help topic without a
    // window.
    const ROSTER_REFUSAL_TEXT text = roster_refusal_text(ROSTER_RULE_MINOR_GM_RELEASE, 167);
    EXPECT_EQ(std::string(text.title), "Information");
    EXPECT_EQ(text.help_topic, 30000046);
}

struct REFUSAL_CASE {
    const char* name;
    // Brings the player, or the league, into the state that the rule refuses. It starts from a
    // healthy, active player of the top club.
    std::function<void(PLAYER_ACTIONS_TEST&, PLAYER&)> state;
    int32_t code;
    const char* text;
    const char* title;
    // Expected as the id of the message box's first button, which is where the box carries its
    // help topic.
    int32_t help_topic;
};

// Each case is tried twice, first as a fresh request and then as a confirmed one, because a
// player's state can change between the question and its answer.
TEST_F(PLAYER_ACTIONS_TEST, ARefusedTransactionShowsItsTextTitleAndHelpTopicAndChangesNothing) {
    open(head, TEAM_TAB_ROSTER);
    const REFUSAL_CASE cases[] = {
        {"a 40-man player designated",
         [](PLAYER_ACTIONS_TEST& f, PLAYER& p) {
             add_to_roster_slots(f.head->secondary_roster, p.id);
             p.is_on_secondary = 1;
         },
         131, "The player has to be put on waivers first, he is on the 40-man roster!", "Information", 30000049},
        {"a player waived twice", [](PLAYER_ACTIONS_TEST&, PLAYER& p) { p.is_on_waivers = 1; }, 132,
         "The player is already on waivers!", "Information", 30000051},
        {"a player taken off waivers he is not on", [](PLAYER_ACTIONS_TEST&, PLAYER&) {}, 133,
         "The player is not on waivers!", "Information", 30000052},
        {"an active 40-man player off the 40-man roster",
         [](PLAYER_ACTIONS_TEST& f, PLAYER& p) {
             add_to_roster_slots(f.head->secondary_roster, p.id);
             p.is_on_secondary = 1;
         },
         140,
         "This player is still on the active roster, please demote him first before removing him from the 40-man "
         "roster!",
         "Attention", 30000065},
        {"a healthy player onto the disabled list", [](PLAYER_ACTIONS_TEST&, PLAYER&) {}, 143,
         "This player is not injured, he cannot be put on the DL!", "Attention", 30000056},
        {"an active major contract off the 40-man roster sent down",
         [](PLAYER_ACTIONS_TEST&, PLAYER& p) { p.contract.is_major = 1; }, 147,
         "This player has to be on the 40-man roster because he has a major league contract!", "Information", 30000067},
        {"an active player who came by trade off a 40-man roster sent down",
         [](PLAYER_ACTIONS_TEST&, PLAYER& p) {
             // The contract is not a major one, so only the flag is left as the reason. The code
             // and help topic are those of the case before, but the text is different.
             p.contract.is_major = 0;
             p.waiver_claim_flag = 1;
         },
         147, "This player has to be on the 40-man roster!", "Information", 30000067},
        {"a move in the middle of a playoff series",
         [](PLAYER_ACTIONS_TEST& f, PLAYER&) {
             // A series of the top club with one game played, in a league that is in its playoffs,
             // is what counts as the middle of a series.
             auto* series = new PLAYOFF_FIXTURE;
             series->team_id0 = f.head->team_id;
             series->team_id1 = f.rival->team_id;
             series->played = 1;
             series->result0 = 1;
             f.major->playoff_fixtures.add(series);
             // The league state is not set back after the case, which therefore stands at the end
             // of the table.
             f.major->league_state = LEAGUE_STATE_PLAYOFFS;
         },
         167, "Roster moves are not allowed in the middle of a playoff series!", "Attention!", 30000047},
    };
    for (const REFUSAL_CASE& c : cases) {
        SCOPED_TRACE(c.name);
        wm_close_all_dialogs();
        // The check for no pending question further down needs an empty record to start from.
        page_requests() = PAGE_REQUESTS{};
        PLAYER& p = head_player("Refused");
        c.state(*this, p);
        // Team and waiver status are saved after the case has set its state, as one case begins
        // with the player already on waivers.
        const int32_t team_id = p.team_id;
        const uint8_t waivers = p.is_on_waivers;
        PLAYER_ACTION_BASE base(p.id, 0, TEAM_PAGE_ID);
        EXPECT_FALSE(player_action_confirm(base, c.code, 0, false));
        frame(2);
        auto* box = dynamic_cast<MESSAGE_BOX*>(wm_newest_visible_top_level());
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(newest_message(), c.text);
        EXPECT_EQ(std::string(box->get_title()), c.title);
        EXPECT_EQ(box->get_button(0).id, c.help_topic);
        EXPECT_EQ(page_requests().action_kind, 0);  // no question either
        // A confirmed call runs the same checks: refused silently, but for the playoff series.
        wm_close_all_dialogs();
        EXPECT_FALSE(player_action_confirm(base, c.code, 0, true));
        frame(2);
        // The playoff refusal, known here by its help topic, is the one that shows its box again
        // on a confirmed call; the others return false without a window.
        EXPECT_EQ(open_message_boxes(), c.help_topic == 30000047 ? 1 : 0);
        EXPECT_EQ(p.team_id, team_id);
        EXPECT_EQ(p.is_on_waivers, waivers);
        EXPECT_EQ(p.free_agent, 0);
        // Runs on every pass and clears the series the last case has added, so it does not remain
        // in the league; for the other cases the list has nothing from this test.
        ptrarray_delete_all<PLAYOFF_FIXTURE>(major->playoff_fixtures);
    }
}

}  // namespace
