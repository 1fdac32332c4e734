// The expansion draft's protection lists and the rule 5 draft page on the generated world: the drop rule
// with its maximum, the frozen list after a submission, the pool without protected players, and the rule 5
// page without and with its event of today.
#include "draft_page_fixture.h"
#include "framework/table.h"
#include "model/league/division.h"
#include "model/league/sub_league.h"
#include "model/staff/coach.h"
#include "pages/draft/rule5_draft_page.h"
#include "pages/lists/rating_panels.h"

namespace draft_page_test {

namespace {

// Tests here change the league, team and player records directly, build a page from them, then act
// through drops, clicks or events sent to the page's handler, and check both the widgets and the
// records. The page finds its league through the user's draft league id, so the rule 5 tests set
// that before opening it. Rosters come from running the league's own draft to its end first. A
// page can be built again after an action or a frame, so page() and rule5_page() are asked anew
// instead of keeping the pointer; rule5_page() is null when the main area shows another kind of
// page.
RULE5_DRAFT_PAGE* rule5_page() {
    return dynamic_cast<RULE5_DRAFT_PAGE*>(static_cast<WM_PAGE_BASE*>(get_area_current_page(WM_AREA_MAIN)));
}

// The league's rule 5 draft of today, after the inaugural draft filled the rosters with players no longer
// protected from it.
RULE5_DRAFT& rule5_day(DATABASE& database, LEAGUE& league) {
    local_user().draft_league_id = league.league_id;
    league.draft.run_to_end();
    for (int32_t i = 0; i < database.players.get_count(); ++i)
        if (PLAYER* p = database.players.get_as<PLAYER>(i)) p->years_protected_from_rule_5 = 0;
    // This event is what turns the page on: without one of today the page's draft pointer stays
    // null. The 4 is the event type that is asked for again with is_league_event_today when the
    // draft is finished.
    database.world->add_league_event(database.world->current_date, 4, league.league_id, "Rule 5 Draft");
    league.rule5_draft.league_id = league.league_id;
    league.rule5_draft.make_order_by_record();
    return league.rule5_draft;
}

}  // namespace

// The last team becomes the newcomer, so the existing teams keep their places in the array and
// team i stands at list item i + 1. With eight teams the list has eight items: the heading "Select
// Team" and seven clubs.
TEST_F(DRAFT_PAGE_TEST, TheProtectionTeamListOffersOnlyTheExistingTeams) {
    LEAGUE* fl = league();
    fl->draft.run_to_end();
    fl->next_draft_type = DRAFT_EXPANSION;
    PTRARRAY teams;
    fl->get_teams(teams);
    TEAM* newcomer = teams.get_as<TEAM>(teams.get_count() - 1);
    newcomer->expansion_team = 1;
    open_draft(DRAFT_TAB_PROTECTION);
    ASSERT_NE(page(), nullptr);
    std::vector<WM_LIST_BOX*> all;
    find_all(page()->frame, all);
    std::vector<WM_LIST_BOX*> boxes;
    // The page may hold other list boxes, so the right one is known by its first item. The
    // emptiness test has to come first, because item 0 of an empty list may not be read.
    for (WM_LIST_BOX* box : all)
        if (!item_texts(box).empty() && item_texts(box)[0] == "Select Team") boxes.push_back(box);
    ASSERT_EQ(boxes.size(), 1u);
    const std::vector<std::string> items = item_texts(boxes[0]);
    ASSERT_EQ(items.size(), static_cast<size_t>(teams.get_count()));
    EXPECT_EQ(items[0], "Select Team");
    for (int32_t i = 0; i + 1 < teams.get_count(); ++i) EXPECT_EQ(items[i + 1], team_title(*teams.get_as<TEAM>(i)));
    EXPECT_EQ(std::find(items.begin(), items.end(), team_title(*newcomer)), items.end());
    // Choosing a team in the list shows its protected players.
    boxes[0]->select_value(teams.get_as<TEAM>(1)->team_id, false);
    frame(4);
    EXPECT_EQ(page()->team_id, teams.get_as<TEAM>(1)->team_id);
    EXPECT_NE(page()->team_list_panel, nullptr);
}

// Runs the same one-player list through four combinations of scouting and rating display, then
// checks that the title bar's menu names and changes the source of the ratings.
TEST_F(DRAFT_PAGE_TEST, ProtectedPlayersShowTheirRatingsAsTheWorldShowsThem) {
    LEAGUE* fl = league();
    fl->draft.run_to_end();
    fl->next_draft_type = DRAFT_EXPANSION;
    fl->expansion_protected_players = 5;
    TEAM* own = team();
    own->list_organization();
    PTRARRAY players;
    own->copy_player_list(players);
    ASSERT_GT(players.get_count(), 0);
    PLAYER* shielded = players.get_as<PLAYER>(0);
    shielded->draft_protected = 1;
    // One way of showing ratings: the settings to apply before the page is built, what the Overall
    // cell then holds, and the column where the "Unprotect" button ends up.
    struct CASE {
        int32_t scout;
        uint8_t scouting;
        uint8_t display;
        const char* overall;  // the Overall cell's text; "" a star panel, null no rating cells
        int32_t unprotect_column;
    };
    // A marker, compared by its address and not by its letters. A case whose number can only be
    // worked out after the page is shown must use this very pointer; another "grade" literal need
    // not compare equal.
    const char* const grade = "grade";
    // With the association as source (-1), scouting on gives "-" and scouting off gives the grade.
    // Display 0 gives a star panel. Display 2 drops the Overall and Potential cells from the
    // player's row, so the button moves from column 6 to 6 - 2 = 4, while the heading row stays
    // the same.
    const CASE cases[] = {{-1, 1, 1, "-", 6}, {-1, 0, 1, grade, 6}, {-1, 0, 0, "", 6}, {-1, 0, 2, nullptr, 4}};
    for (const CASE& c : cases) {
        // The scout id is static and the two other settings belong to the world, so they carry
        // over from case to case. Each case therefore sets all three, and does so before the page
        // is opened.
        DATABASE::current_scout_id = c.scout;
        world().scouting_system_enabled = c.scouting;
        world().overall_rating_display = c.display;
        open_draft(DRAFT_TAB_PROTECTION);
        ASSERT_NE(page(), nullptr);
        std::vector<WM_GRID*> grids;
        find_all(page()->frame, grids);
        const WM_GRID* list = nullptr;
        // The list is recognised by the start of its heading row. Grids without rows are passed
        // over before row 0 is read.
        for (const WM_GRID* g : grids)
            if (!g->rows.empty() && rows_of(g)[0].rfind("Player|Pos|Age", 0) == 0) list = g;
        ASSERT_NE(list, nullptr) << c.display;
        EXPECT_EQ(rows_of(list)[0], "Player|Pos|Age||Overall|Potential|");
        ASSERT_GE(list->rows.size(), 2u);
        const WM_SCREEN_OBJECT* cell = list->get_cell(1, 4);
        // The null case must be handled first, since the next branch reads the first character of
        // the text.
        if (c.overall == nullptr) {
            EXPECT_NE(dynamic_cast<const WM_BUTTON*>(cell), nullptr) << "Unprotect moves left";
        } else if (*c.overall == 0) {
            EXPECT_NE(dynamic_cast<const STAR_PANEL*>(cell), nullptr);
        } else {
            const auto* label = dynamic_cast<const WM_SCRIPT*>(cell);
            ASSERT_NE(label, nullptr) << c.display;
            // The grade the page's scouting source gives, read after the page has shown the ratings.
            const std::string expected = c.overall == grade
                                             ? std::to_string(shielded->get_scouting_grade(manager()->league_id, true))
                                             : std::string(c.overall);
            EXPECT_EQ(std::string(label->get_text()), expected);
        }
        const auto* unprotect = dynamic_cast<const WM_BUTTON*>(list->get_cell(1, c.unprotect_column));
        ASSERT_NE(unprotect, nullptr) << c.display;
        EXPECT_EQ(std::string(unprotect->get_text()), "Unprotect");
    }
    // The scouting menu in the frame's title bar chooses the source.
    world().scouting_system_enabled = 1;
    world().overall_rating_display = 1;
    DATABASE::current_scout_id = -1;
    open_draft(DRAFT_TAB_PROTECTION);
    ASSERT_EQ(page()->frame->title_objects.size(), 1u);
    auto* menu = dynamic_cast<WM_MENU*>(page()->frame->title_objects[0]);
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(std::string(menu->get_text()), "Ratings Scouted by: ZSB");
    const std::vector<std::string> items = item_texts(menu);
    ASSERT_FALSE(items.empty());
    EXPECT_EQ(items[0], "ZSB");
    const int32_t director = own->get_scouting_director();
    // A club without a scouting director has no second source, so this part runs only when there
    // is one.
    if (director > 0) {
        ASSERT_EQ(items.size(), 2u);
        const std::string name = database().get_coach(director)->get_full_name(false).c_str();
        EXPECT_EQ(items[1], name + " (Scouting Director)");
        send(DRAFT_EVENT_SCOUT, director);
        EXPECT_EQ(DATABASE::current_scout_id, director);
        // Choosing a source rebuilds the title, so the menu is fetched again; the pointer taken
        // before the event may no longer be valid.
        ASSERT_EQ(page()->frame->title_objects.size(), 1u);
        EXPECT_EQ(std::string(dynamic_cast<WM_MENU*>(page()->frame->title_objects[0])->get_text()),
                  "Ratings Scouted by: " + name);
    }
    // Besides testing the way back to the association, this returns the static scout id to -1,
    // which would otherwise outlive the test.
    send(DRAFT_EVENT_SCOUT, -1);
    EXPECT_EQ(DATABASE::current_scout_id, -1);
}

// Follows one club's list from the first drop to its submission. The limit is 2, so the numbers
// below are small: of five players dropped, two are taken and three are left.
TEST_F(DRAFT_PAGE_TEST, ProtectionListsTakeDropsUpToTheMaximumAndFreezeOnceSubmitted) {
    LEAGUE* fl = league();
    ASSERT_NE(fl, nullptr);
    fl->next_draft_type = DRAFT_EXPANSION;
    fl->expansion_protected_players = 2;
    TEAM* own = team();
    // The inaugural draft fills the rosters first.
    fl->draft.run_to_end();
    // Set once more after the draft has run, so that the page opens with an expansion draft ahead
    // whatever the run left in this field.
    fl->next_draft_type = DRAFT_EXPANSION;
    // Tab 0 leaves the choice to the page, which is expected to open on the protection lists while
    // an expansion draft is next.
    open_draft(0);
    ASSERT_NE(page(), nullptr);
    EXPECT_EQ(page()->tab_item_id, DRAFT_TAB_PROTECTION);
    ASSERT_EQ(page()->frame->tab_count, 5);
    EXPECT_EQ(page()->frame->tabs[0].caption, "Protection Lists");
    // Five of his players selected, dropped together: the first two are protected.
    own->list_organization();
    PTRARRAY players;
    own->copy_player_list(players);
    ASSERT_GE(players.get_count(), 5);
    database().clear_selected_players();
    for (int32_t i = 0; i < 5; ++i) database().select_player(players.get_as<PLAYER>(i));
    // The drop carries the id of one player only, yet the whole selection goes with him. Places
    // are given in the order of the selection: players 0 and 1 fill the limit of 2, and players 2
    // to 4 stay unprotected.
    drop_on(page()->protected_drop_zone, players.get_as<PLAYER>(0)->id);
    EXPECT_EQ(players.get_as<PLAYER>(0)->draft_protected, 1);
    EXPECT_EQ(players.get_as<PLAYER>(1)->draft_protected, 1);
    for (int32_t i = 2; i < 5; ++i) EXPECT_EQ(players.get_as<PLAYER>(i)->draft_protected, 0) << i;
    EXPECT_TRUE(shows("2 players protected. Maximum is 2!"));
    // At the maximum a further drop changes nothing.
    database().clear_selected_players();
    // With the selection cleared, only the dropped player is meant. He would be the third with a
    // limit of 2, so his flag must stay 0.
    drop_on(page()->protected_drop_zone, players.get_as<PLAYER>(4)->id);
    EXPECT_EQ(players.get_as<PLAYER>(4)->draft_protected, 0);
    // The expansion pool leaves the protected players out.
    fl->draft.draft_type = DRAFT_EXPANSION;
    fl->draft.collect_draft_pool();
    for (int32_t i = 0; i < fl->draft.pool.get_count(); ++i)
        EXPECT_EQ(fl->draft.pool.get_as<PLAYER>(i)->draft_protected, 0);
    // Another team's list, shown to a manager without rights over it: a stale submission or "Unprotect"
    // arriving for it changes nothing.
    PTRARRAY teams;
    fl->get_teams(teams);
    TEAM* other = nullptr;
    // Looks for a club outside the user's organization: a team whose parent is his club is passed
    // over just like the club itself.
    for (int32_t i = 0; i < teams.get_count() && other == nullptr; ++i)
        if (TEAM* t = teams.get_as<TEAM>(i); t->team_id != own->team_id && t->parent_team_id != own->team_id) other = t;
    ASSERT_NE(other, nullptr);
    other->list_organization();
    PTRARRAY others;
    other->copy_player_list(others);
    ASSERT_GT(others.get_count(), 0);
    others.get_as<PLAYER>(0)->draft_protected = 1;
    // The team is changed on the page without a rebuild, which imitates an event that arrives for
    // a list the user does not control. The refusal must then come from the handler, not from a
    // button that is not there.
    page()->team_id = other->team_id;
    send(DRAFT_EVENT_SUBMIT_OK);
    EXPECT_EQ(other->protection_list_submitted, 0);
    send(DRAFT_EVENT_UNPROTECT, others.get_as<PLAYER>(0)->id);
    EXPECT_EQ(others.get_as<PLAYER>(0)->draft_protected, 1);
    EXPECT_EQ(button(page()->frame, "SUBMIT PROTECTION LIST"), nullptr);
    page()->team_id = own->team_id;
    // The team id was written directly, so the page has to be rebuilt before its buttons are those
    // of the user's own list again.
    page()->request_refresh();
    frame(3);
    // Submitted: no buttons for anybody, and a stale "Unprotect" changes nothing.
    EXPECT_NE(button(page()->frame, "Unprotect"), nullptr);
    EXPECT_EQ(send(DRAFT_EVENT_SUBMIT_OK), 4);
    EXPECT_EQ(own->protection_list_submitted, 1);
    // Even a commissioner must find the submitted list frozen, so the rights are given before the
    // page is opened again.
    manager()->set_commissioner_rights(true);
    manager()->team_id = own->team_id;
    open_draft(DRAFT_TAB_PROTECTION);
    EXPECT_EQ(button(page()->frame, "Unprotect"), nullptr);
    EXPECT_EQ(button(page()->frame, "SUBMIT PROTECTION LIST"), nullptr);
    send(DRAFT_EVENT_UNPROTECT, players.get_as<PLAYER>(0)->id);
    EXPECT_EQ(players.get_as<PLAYER>(0)->draft_protected, 1);
}

// Opens the page twice, before and after the event is added, so that the two builds differ by the
// event and the draft prepared with it.
TEST_F(DRAFT_PAGE_TEST, TheRule5PageShowsTheRoomOnlyOnItsDayAndASkipLeavesNoPick) {
    LEAGUE* fl = league();
    ASSERT_NE(fl, nullptr);
    local_user().draft_league_id = fl->league_id;
    ASSERT_TRUE(open_page(RULE5_DRAFT_PAGE_ID, RULE5_TAB_ROOM, 0));
    apply_pages();
    ASSERT_NE(rule5_page(), nullptr);
    EXPECT_EQ(rule5_page()->draft, nullptr);
    EXPECT_EQ(rule5_page()->selected_player_holder, nullptr);
    // Its day, with rosters from the inaugural draft whose players are no longer protected from it: the
    // commissioner skips the pick of the team on the clock.
    fl->draft.run_to_end();
    for (int32_t i = 0; i < database().players.get_count(); ++i)
        if (PLAYER* p = database().players.get_as<PLAYER>(i)) p->years_protected_from_rule_5 = 0;
    world().add_league_event(world().current_date, 4, fl->league_id, "Rule 5 Draft");
    fl->rule5_draft.league_id = fl->league_id;
    fl->rule5_draft.make_order_by_record();
    manager()->set_commissioner_rights(true);
    ASSERT_TRUE(open_page(RULE5_DRAFT_PAGE_ID, RULE5_TAB_ROOM, 0));
    apply_pages();
    ASSERT_NE(rule5_page(), nullptr);
    ASSERT_NE(rule5_page()->draft, nullptr);
    if (rule5_page()->draft->pool.get_count() == 0) GTEST_SKIP() << "the generated world has no rule 5 pool";
    WM_BUTTON* skip = button(rule5_page()->panel_frame, "Skip this Pick");
    ASSERT_NE(skip, nullptr);
    click(*skip);
    ASSERT_NE(rule5_page(), nullptr);
    // A skipped pick is recorded as player -1, and the panel turns it into the text "NO PICK!".
    EXPECT_EQ(fl->rule5_draft.last_pick_player_id, -1);
    std::vector<std::string> texts;
    texts_under(rule5_page()->panel_frame, texts);
    std::string all;
    for (const std::string& t : texts) all += "[" + t + "]";
    EXPECT_NE(std::find(texts.begin(), texts.end(), "NO PICK!"), texts.end()) << all;
}

// Checks three refusals at three points: a player of the user's own organization at the drop, a
// full roster at the "Draft Player" button, and another team's turn in the handler. After the last
// two the player's team and the current pick must be unchanged.
TEST_F(DRAFT_PAGE_TEST, TheRule5RoomRefusesOwnPlayersAndPicksPastAFullRoster) {
    LEAGUE* fl = league();
    ASSERT_NE(fl, nullptr);
    local_user().draft_league_id = fl->league_id;
    fl->draft.run_to_end();
    for (int32_t i = 0; i < database().players.get_count(); ++i)
        if (PLAYER* p = database().players.get_as<PLAYER>(i)) p->years_protected_from_rule_5 = 0;
    world().add_league_event(world().current_date, 4, fl->league_id, "Rule 5 Draft");
    RULE5_DRAFT& draft = fl->rule5_draft;
    draft.league_id = fl->league_id;
    draft.make_order_by_record();
    // The pool is gathered here, before the page exists, so that the test can choose one player of
    // the user's organization and one from outside it.
    draft.collect_pool();
    TEAM* own = team();
    PLAYER* stranger = nullptr;
    PLAYER* own_player = nullptr;
    for (int32_t i = 0; i < draft.pool.get_count(); ++i) {
        PLAYER* p = draft.pool.get_as<PLAYER>(i);
        const TEAM* his = database().get_team(p->team_id);
        // An affiliate's player counts for the parent club: a team with id 12 and parent 3 gives
        // 3. A team without a parent gives its own id, and a player without a team gives 0, so he
        // counts as a stranger.
        const int32_t organisation = his == nullptr ? 0 : his->parent_team_id > 0 ? his->parent_team_id : his->team_id;
        if (organisation == own->team_id) {
            if (own_player == nullptr) own_player = p;
        } else if (stranger == nullptr) {
            stranger = p;
        }
    }
    if (stranger == nullptr) GTEST_SKIP() << "the generated world has no rule 5 pool";
    DRAFT_PICK* pick = draft.find_pick(draft.current_pick, draft.current_round);
    ASSERT_NE(pick, nullptr);
    // Puts the user's club on the clock, whichever team the order by record had placed there.
    pick->team_id = own->team_id;
    // His 40-man roster is full.
    fl->rules_secondary_roster_limit = std::max<int32_t>(own->get_secondary_roster_count(), 1);
    while (own->get_secondary_roster_count() < fl->rules_secondary_roster_limit) fl->rules_secondary_roster_limit--;
    // The limit now equals the club's count, so one more player is too many. A count of 12 gives a
    // limit of 12; a count of 0 starts at 1 and the loop lowers it to 0.
    ASSERT_TRUE(open_page(RULE5_DRAFT_PAGE_ID, RULE5_TAB_ROOM, 0));
    apply_pages();
    ASSERT_NE(rule5_page(), nullptr);
    ASSERT_NE(rule5_page()->selected_player_holder, nullptr);
    EXPECT_EQ(button(rule5_page()->panel_frame, "Scouting Director Recommendation"), nullptr);
    ASSERT_NE(own_player, nullptr);
    drop_on(rule5_page()->selected_player_holder, own_player->id);
    EXPECT_EQ(rule5_page()->selected_player_id, 0);
    EXPECT_EQ(newest_message(), "The player is already part of your organization!");
    // The box is closed so that the clicks that follow reach the page and the next message read is
    // a new one.
    wm_close_all_dialogs();
    frame(2);
    // A click on a plain cell of another organisation's player's row selects him as a drop does.
    TABLE* table = rule5_page()->eligible_list_panel->table;
    ASSERT_NE(table, nullptr);
    WM_SCREEN_OBJECT* cell = nullptr;
    const PLAYER* clicked = nullptr;
    int32_t first = 0;
    int32_t last = -1;
    // The starting values 0 and -1 make the loop below run zero times if no range is filled in.
    // Only rows in view are of use, because the cell is clicked at its place on the screen.
    table->get_shown_range(first, last);
    // Tries at most the first six shown records and stops at the first suitable cell, so clicked
    // still names the player of that row. With first 0 and last 20 it looks at records 0 to 5.
    for (int32_t record = std::max(first, 0); record <= std::min(last, first + 5) && cell == nullptr; ++record) {
        clicked = player_list_state().displayed_players.get_as<PLAYER>(record);
        const TEAM* his = clicked != nullptr ? database().get_team(clicked->team_id) : nullptr;
        // Players without a team and those of the user's organization are passed over, since the
        // room refuses the latter.
        if (his == nullptr || his->team_id == own->team_id || his->parent_team_id == own->team_id) continue;
        for (int16_t d = table->current_view.get_displayed_count() - 1; d >= 0 && cell == nullptr; --d)
            if (WM_SCREEN_OBJECT* c = table->get_cell(record, d);
                dynamic_cast<WM_SCRIPT*>(c) != nullptr && c->get_children().empty())
                cell = c;
    }
    ASSERT_NE(cell, nullptr);
    click(*cell);
    EXPECT_EQ(rule5_page()->selected_player_id, clicked->id);
    drop_on(rule5_page()->selected_player_holder, stranger->id);
    ASSERT_EQ(rule5_page()->selected_player_id, stranger->id);
    const int32_t before = stranger->team_id;
    WM_BUTTON* draft_button = button(rule5_page()->panel_frame, "Draft Player");
    ASSERT_NE(draft_button, nullptr);
    click(*draft_button);
    EXPECT_EQ(stranger->team_id, before);
    EXPECT_EQ(draft.current_pick, pick->pick);
    // A refused pick also clears the selection; 0 means that nobody is selected.
    EXPECT_EQ(rule5_page()->selected_player_id, 0);
    EXPECT_EQ(newest_message(), "Cannot draft player, your roster is full!");
    wm_close_all_dialogs();
    // Another team's turn: a selection that comes back from a link is refused.
    PTRARRAY teams;
    fl->get_teams(teams);
    for (int32_t i = 0; i < teams.get_count(); ++i)
        if (teams.get_as<TEAM>(i)->team_id != own->team_id) pick->team_id = teams.get_as<TEAM>(i)->team_id;
    ASSERT_TRUE(open_page(RULE5_DRAFT_PAGE_ID, RULE5_TAB_ROOM, stranger->id));
    apply_pages();
    ASSERT_NE(rule5_page(), nullptr);
    // The handler is called directly, so the refusal is tested even if the room offers no button
    // while another team is on the clock.
    rule5_page()->handle(nullptr, RULE5_EVENT_DRAFT_PLAYER, 0);
    frame(3);
    EXPECT_EQ(stranger->team_id, before);
    EXPECT_EQ(draft.current_pick, pick->pick);
    EXPECT_EQ(newest_message(), "You may not pick for the team on the clock!");
    wm_close_all_dialogs();
}

// With seven picks the order takes (7 + 1) / 2 = 4 rows under its heading: picks 1 to 4 on the
// left and 5 to 7 on the right, which leaves the right half of the last row empty.
TEST_F(DRAFT_PAGE_TEST, TheRule5OrderPutsTheExtraPickOfAnOddLeagueOnTheLeft) {
    LEAGUE* fl = league();
    // Seven teams: the last slot of the last division goes.
    SUB_LEAGUE* sub = fl->get_sub_league(fl->sub_leagues.get_count() - 1);
    ASSERT_NE(sub, nullptr);
    DIVISION* division = sub->get_division(sub->divisions.get_count() - 1);
    ASSERT_NE(division, nullptr);
    division->teams.pop_back();
    ASSERT_EQ(fl->get_team_count(-1), 7);
    RULE5_DRAFT& draft = rule5_day(database(), *fl);
    ASSERT_TRUE(open_page(RULE5_DRAFT_PAGE_ID, RULE5_TAB_ORDER, 0));
    apply_pages();
    ASSERT_NE(rule5_page(), nullptr);
    ASSERT_NE(rule5_page()->draft, nullptr);
    std::vector<WM_GRID*> grids;
    find_all(rule5_page()->panel_frame, grids);
    std::vector<std::string> order;
    for (const WM_GRID* grid : grids)
        if (!grid->rows.empty() && rows_of(grid)[0] == "Draft Order") order = rows_of(grid);
    ASSERT_EQ(order.size(), 5u);
    // Builds the text a pick should show, such as "5 - " and the team's name. A missing pick gives
    // "?", so the comparison fails with a readable text instead of a null pointer.
    const auto caption = [&](int32_t number) {
        const DRAFT_PICK* pick = draft.find_pick(number, draft.current_round);
        return pick != nullptr ? std::to_string(number) + " - " + database().get_team(pick->team_id)->name.c_str()
                               : std::string("?");
    };
    EXPECT_EQ(order[1].substr(0, order[1].find('|')), caption(1));
    EXPECT_NE(order[1].find(caption(5)), std::string::npos) << order[1];
    EXPECT_EQ(order[4].substr(0, order[4].find('|')), caption(4));
    // The search starts at the first column mark, so the " - " of pick 4 on the left is not found
    // by mistake.
    EXPECT_EQ(order[4].find(" - ", order[4].find('|')), std::string::npos) << order[4];
    // Each pick's logo is the whole logo, shrunk into its cell (about its row's height).
    int32_t logos = 0;
    for (const WM_GRID* grid : grids) {
        if (grid->rows.empty() || rows_of(grid)[0] != "Draft Order") continue;
        for (const WM_GRID_ROW* grid_row : grid->rows)
            for (const WM_SCREEN_OBJECT* cell : grid_row->cells)
                if (const auto* logo = dynamic_cast<const WM_IMAGE*>(cell)) {
                    ++logos;
                    EXPECT_LE(logo->height, grid->row_height + 4);
                    EXPECT_LE(logo->width, grid->row_height + 4);
                    // The lower bound matters as much as the upper ones: a logo shrunk to almost
                    // nothing would pass the two checks above.
                    EXPECT_GT(logo->width, grid->row_height / 2);
                }
    }
    EXPECT_EQ(logos, 7);
    // "Continue Rule-5 Draft" opens the room with the selected player kept.
    rule5_page()->selected_player_id = 42;
    WM_BUTTON* room = button(rule5_page()->panel_frame, "Continue Rule-5 Draft");
    ASSERT_NE(room, nullptr);
    click(*room);
    apply_pages();
    ASSERT_NE(rule5_page(), nullptr);
    EXPECT_EQ(rule5_page()->tab_item_id, RULE5_TAB_ROOM);
}

TEST_F(DRAFT_PAGE_TEST, FinishingTheRule5DraftMarksItsEventOver) {
    rule5_day(database(), *league());
    manager()->set_commissioner_rights(true);
    ASSERT_TRUE(open_page(RULE5_DRAFT_PAGE_ID, RULE5_TAB_ROOM, 0));
    apply_pages();
    ASSERT_NE(rule5_page(), nullptr);
    ASSERT_NE(rule5_page()->draft, nullptr);
    // Confirms that the event counts as today's before the draft is completed; without this the
    // later check for false would prove nothing.
    EXPECT_TRUE(world().is_league_event_today(false, league()->league_id, 4));
    rule5_page()->handle(nullptr, RULE5_EVENT_COMPLETE, 0);
    frame(4);
    EXPECT_NE(league()->rule5_draft.finished, 0);
    EXPECT_FALSE(world().is_league_event_today(false, league()->league_id, 4));
    // The next build shows the frame, its tabs and title only.
    ASSERT_TRUE(open_page(RULE5_DRAFT_PAGE_ID, RULE5_TAB_ROOM, 0));
    apply_pages();
    ASSERT_NE(rule5_page(), nullptr);
    EXPECT_EQ(rule5_page()->draft, nullptr);
    EXPECT_EQ(rule5_page()->eligible_list_panel, nullptr);
    EXPECT_EQ(rule5_page()->panel_frame->tab_count, 2);
    // It says why it shows no draft.
    std::vector<std::string> texts;
    texts_under(rule5_page()->panel_frame, texts);
    EXPECT_NE(std::find(texts.begin(), texts.end(), "The Rule 5 Draft is over."), texts.end());
}

// Writes the page to a link, builds a page from that link and writes it again. Equal bytes show
// that the league, the selected player and the tab all survive the trip.
TEST_F(DRAFT_PAGE_TEST, TheRule5LinkHoldsThreeValuesAndBuildsTheSamePage) {
    local_user().draft_league_id = league()->league_id;
    ASSERT_TRUE(open_page(RULE5_DRAFT_PAGE_ID, RULE5_TAB_ROOM, 0));
    apply_pages();
    ASSERT_NE(rule5_page(), nullptr);
    rule5_page()->selected_player_id = 77;
    PAGE_LINK link;
    ASSERT_TRUE(rule5_page()->write_to_page_link(link));
    const int32_t expected[3] = {league()->league_id, 77, RULE5_TAB_ROOM};
    ASSERT_EQ(link.bytes.size(), sizeof(expected));
    for (int32_t i = 0; i < 3; ++i) {
        // Each value takes four bytes, lowest first, so value i starts at byte 4 * i. The player
        // id 77 is stored as 77, 0, 0, 0.
        const auto* b = reinterpret_cast<const uint8_t*>(link.bytes.data()) + 4 * i;
        // The highest byte is made unsigned before the shift, because a value of 128 or more moved
        // up by 24 bits would not fit a signed 32-bit integer.
        EXPECT_EQ(static_cast<int32_t>(b[0] | b[1] << 8 | b[2] << 16 | static_cast<uint32_t>(b[3]) << 24), expected[i]) << i;
    }
    link.page_id = RULE5_DRAFT_PAGE_ID;
    // With the user's setting cleared, the league can only come back from the link's first value.
    local_user().draft_league_id = 0;
    ASSERT_TRUE(create_page_from_link(link));
    apply_pages();
    ASSERT_NE(rule5_page(), nullptr);
    EXPECT_EQ(local_user().draft_league_id, league()->league_id);
    PAGE_LINK again;
    rule5_page()->write_to_page_link(again);
    EXPECT_EQ(again.bytes, link.bytes);
    // A league that is gone shows the top league's page.
    const int32_t gone = 999;
    // Replaces only the league, the first four bytes; the player and the tab stay as they were. No
    // league of this world is expected to have the id 999.
    std::memcpy(link.bytes.data(), &gone, 4);
    ASSERT_TRUE(create_page_from_link(link));
    apply_pages();
    ASSERT_NE(rule5_page(), nullptr);
    EXPECT_EQ(rule5_page()->league_id, database().get_top_league()->league_id);
}

}  // namespace draft_page_test
