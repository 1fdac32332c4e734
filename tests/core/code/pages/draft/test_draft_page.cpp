// The draft page on a generated world's inaugural draft: the notice that opens it, the room's texts by who
// is on the clock, drops and picks with their rights, finishing the draft, the link, the rules and the
// order tabs.
#include "draft_page_fixture.h"

#include "../../../../support/report_templates.h"
#include "browser/browser_panel.h"
#include "framework/table.h"

namespace draft_page_test {

namespace {

// The other teams of the league than the manager's.
int32_t other_team_of(DATABASE& database, int32_t league_id, int32_t own) {
    PTRARRAY list;
    database.get_league(league_id)->get_teams(list);
    for (int32_t i = 0; i < list.get_count(); ++i)
        if (const TEAM* team = list.get_as<TEAM>(i); team != nullptr && team->team_id != own) return team->team_id;
    return 0;
}

}  // namespace

TEST_F(DRAFT_PAGE_TEST, TheDraftDayStopsWithTheNoticeWhichOpensTheRulesOfTheNoticesLeague) {
    EXPECT_EQ(run_to_notice(), 28);
    EXPECT_TRUE(world().is_league_event_today(false, league()->league_id, 1));
    local_user().draft_league_id = 0;
    ASSERT_TRUE(open_page(MANAGER_HOME_PAGE_ID, -1, MANAGER_TAB_HOME));
    apply_pages();
    attention_notice().page_id = 28;
    frame(4);
    apply_pages();
    ASSERT_NE(page(), nullptr);
    EXPECT_EQ(page()->league_id, league()->league_id);
    EXPECT_EQ(page()->tab_item_id, DRAFT_TAB_RULES);
    ASSERT_NE(page()->frame, nullptr);
    ASSERT_EQ(page()->frame->tab_count, 4);
    EXPECT_EQ(page()->frame->tabs[0].caption, "Draft Rules");
    EXPECT_EQ(page()->frame->tabs[1].caption, "Continue Draft ");
    EXPECT_TRUE(shows("Draft Rules & Info"));
    EXPECT_TRUE(shows("Inaugural Draft"));
}

TEST_F(DRAFT_PAGE_TEST, TheSelectedPlayerBoxTellsWhoMayPick) {
    ASSERT_EQ(run_to_notice(), 28);
    const int32_t own = manager()->team_id;
    const int32_t other = other_team_of(database(), league()->league_id, own);
    struct CASE {
        bool own_turn;
        bool commissioner;
        const char* text;
    };
    const CASE cases[] = {{true, false, "DRAG & DROP A PLAYER HERE"},
                          {false, false, "Not your turn!"},
                          {false, true, "DRAG & DROP A PLAYER HERE"},
                          {true, true, "DRAG & DROP A PLAYER HERE"}};
    for (const CASE& c : cases) {
        manager()->set_commissioner_rights(c.commissioner);
        manager()->team_id = own;
        put_on_clock(c.own_turn ? own : other);
        open_draft(DRAFT_TAB_ROOM);
        ASSERT_NE(page(), nullptr);
        EXPECT_TRUE(shows(c.text)) << c.text << " own turn " << c.own_turn << " commissioner " << c.commissioner;
        EXPECT_NE(button(page()->frame, c.own_turn ? "Scouting Director Recommendation" : "Continue Draft"), nullptr);
    }
}

// The "Team Info" box shows the logo of the team on the clock as a 150 by 150 picture in the middle of the
// box, under the box's rows (they are drawn after it, through a veil that keeps them readable).
TEST_F(DRAFT_PAGE_TEST, TheTeamInfoBoxCentresTheLogoOfTheTeamOnTheClockUnderItsRows) {
    ASSERT_EQ(run_to_notice(), 28);
    const TEAM* on_clock = database().get_team(other_team_of(database(), league()->league_id, manager()->team_id));
    ASSERT_NE(on_clock, nullptr);
    ASSERT_TRUE(on_clock->logo.has_pixels());
    put_on_clock(on_clock->team_id);
    open_draft(DRAFT_TAB_ROOM);
    ASSERT_NE(page(), nullptr);
    const std::vector<WM_SCREEN_OBJECT*>& children = page()->frame->centre_holder->get_children();
    // The box is the one headed "Team Info"; its rows are the grid over its rectangle.
    const WM_SCRIPT* box = nullptr;
    size_t logo_at = children.size();
    size_t grid_at = children.size();
    const WM_IMAGE* logo = nullptr;
    for (size_t i = 0; i < children.size(); ++i) {
        if (const auto* label = dynamic_cast<const WM_SCRIPT*>(children[i]);
            label != nullptr && std::string(label->get_text()) == "Team Info" && i > 0)
            box = dynamic_cast<const WM_SCRIPT*>(children[i - 1]);
        if (box == nullptr) continue;
        if (const auto* image = dynamic_cast<const WM_IMAGE*>(children[i]); image != nullptr && logo == nullptr) {
            logo = image;
            logo_at = i;
        }
        if (dynamic_cast<const WM_GRID*>(children[i]) != nullptr && grid_at == children.size()) grid_at = i;
    }
    ASSERT_NE(box, nullptr);
    ASSERT_NE(logo, nullptr);
    EXPECT_EQ(logo->width, 150);
    EXPECT_EQ(logo->height, 150);
    EXPECT_LE(std::abs(logo->x + logo->width / 2 - (box->x + box->width / 2)), 1);
    EXPECT_LE(std::abs(logo->y + logo->height / 2 - (box->y + box->height / 2)), 1);
    EXPECT_LT(logo_at, grid_at);
}

TEST_F(DRAFT_PAGE_TEST, AnOnlineLeaguesRoomIsEmptyButForTheCommissioner) {
    ASSERT_EQ(run_to_notice(), 28);
    world().online_league_mode = 1;
    for (bool commissioner : {false, true}) {
        manager()->set_commissioner_rights(commissioner);
        open_draft(DRAFT_TAB_ROOM);
        ASSERT_NE(page(), nullptr);
        EXPECT_EQ(page()->pool_panel != nullptr, commissioner);
        EXPECT_EQ(page()->selected_player_holder != nullptr, commissioner);
    }
}

TEST_F(DRAFT_PAGE_TEST, DropsAndPicksAreMadeOnlyForTheTeamOnTheClock) {
    ASSERT_EQ(run_to_notice(), 28);
    const int32_t own = manager()->team_id;
    const int32_t other = other_team_of(database(), league()->league_id, own);
    PLAYER* player = pool_player();
    ASSERT_NE(player, nullptr);
    // Another team's turn: the drop changes nothing, and a pick event with a selection from a link is refused.
    put_on_clock(other);
    open_draft(DRAFT_TAB_ROOM);
    drop_on(page()->selected_player_holder, player->id);
    EXPECT_EQ(page()->selected_player_id, 0);
    page()->selected_player_id = player->id;
    const int32_t pick_before = draft().current_pick;
    send(DRAFT_EVENT_DRAFT_PLAYER);
    EXPECT_EQ(draft().current_pick, pick_before);
    EXPECT_EQ(player->team_id, 0);
    EXPECT_EQ(page()->selected_player_id, 0);
    EXPECT_TRUE(shows("You may not pick for the team on the clock!"));
    wm_close_all_dialogs();
    // His own turn: the drop selects the player and "Draft Player" makes him the team's pick.
    put_on_clock(own);
    open_draft(DRAFT_TAB_ROOM);
    drop_on(page()->selected_player_holder, player->id);
    EXPECT_EQ(page()->selected_player_id, player->id);
    WM_BUTTON* draft_button = button(page()->frame, "Draft Player");
    ASSERT_NE(draft_button, nullptr);
    click(*draft_button);
    const TEAM* drafted_by = database().get_team(player->team_id);
    ASSERT_NE(drafted_by, nullptr);
    EXPECT_TRUE(drafted_by->team_id == own || drafted_by->parent_team_id == own);
    EXPECT_EQ(draft().last_pick_player_id, player->id);
    EXPECT_EQ(page()->selected_player_id, 0);
    EXPECT_NE(draft().current_pick, pick_before);
    // A player who left the pool is refused even on the own turn.
    put_on_clock(own);
    open_draft(DRAFT_TAB_ROOM);
    page()->selected_player_id = player->id;
    const int32_t pick_now = draft().current_pick;
    send(DRAFT_EVENT_DRAFT_PLAYER);
    EXPECT_EQ(draft().current_pick, pick_now);
    wm_close_all_dialogs();
    // A selection that names nobody is dropped.
    page()->selected_player_id = 999999;
    page()->request_refresh();
    frame(3);
    EXPECT_EQ(page()->selected_player_id, 0);
}

// A click on any plain cell of a pool row, not only on the name, makes the row's player the selected one on
// the own turn, the same rule as a drop; on another team's turn it selects nobody.
TEST_F(DRAFT_PAGE_TEST, AClickOnAnyCellOfAPoolRowSelectsItsPlayer) {
    ASSERT_EQ(run_to_notice(), 28);
    const int32_t own = manager()->team_id;
    // The row's labels that hold no widget: not the name and nation buttons (they open their pages) nor the
    // tag column's check box.
    auto plain_cells = [](int32_t record) {
        std::vector<WM_SCREEN_OBJECT*> cells;
        TABLE* table = page() != nullptr && page()->pool_panel != nullptr ? page()->pool_panel->table : nullptr;
        if (table == nullptr) return cells;
        for (int16_t d = 0; d < table->current_view.get_displayed_count(); ++d)
            if (WM_SCREEN_OBJECT* cell = table->get_cell(record, d);
                dynamic_cast<WM_SCRIPT*>(cell) != nullptr && cell->get_children().empty())
                cells.push_back(cell);
        return cells;
    };
    put_on_clock(other_team_of(database(), league()->league_id, own));
    open_draft(DRAFT_TAB_ROOM);
    ASSERT_FALSE(plain_cells(1).empty());
    click(*plain_cells(1).back());
    EXPECT_EQ(page()->selected_player_id, 0);
    put_on_clock(own);
    open_draft(DRAFT_TAB_ROOM);
    const size_t columns = plain_cells(0).size();
    ASSERT_GT(columns, 2u);
    for (size_t k = 0; k < columns; ++k) {
        const auto record = static_cast<int32_t>(k % 3);
        const PLAYER* player = player_list_state().displayed_players.get_as<PLAYER>(record);
        ASSERT_NE(player, nullptr);
        click(*plain_cells(record)[k]);
        EXPECT_EQ(page()->selected_player_id, player->id) << "the cell of column " << k << " in row " << record;
    }
}

TEST_F(DRAFT_PAGE_TEST, ARoomWithoutATeamOnTheClockSaysSoAndOffersNoPick) {
    ASSERT_EQ(run_to_notice(), 28);
    manager()->set_commissioner_rights(true);
    PLAYER* player = pool_player();
    ASSERT_NE(player, nullptr);
    draft().clear_pick_order();
    local_user().draft_league_id = league()->league_id;
    ASSERT_TRUE(open_page(DRAFT_PAGE_ID, DRAFT_TAB_ROOM, player->id));
    apply_pages();
    ASSERT_NE(page(), nullptr);
    EXPECT_TRUE(shows("No team is on the clock"));
    EXPECT_EQ(page()->selected_player_id, 0);
    for (const char* caption : {"Draft Player", "Scouting Director Recommendation", "Continue Draft"})
        EXPECT_EQ(button(page()->frame, caption), nullptr) << caption;
    page()->selected_player_id = player->id;
    send(DRAFT_EVENT_DRAFT_PLAYER);
    EXPECT_EQ(player->team_id, 0);
    EXPECT_EQ(page()->selected_player_id, 0);
    wm_close_all_dialogs();
}

TEST_F(DRAFT_PAGE_TEST, TheRecommendationSelectsAPoolPlayerForTheOwnTeam) {
    ASSERT_EQ(run_to_notice(), 28);
    put_on_clock(manager()->team_id);
    open_draft(DRAFT_TAB_ROOM);
    WM_BUTTON* recommend = button(page()->frame, "Scouting Director Recommendation");
    ASSERT_NE(recommend, nullptr);
    click(*recommend);
    ASSERT_GT(page()->selected_player_id, 0);
    const PLAYER* chosen = database().get_player(page()->selected_player_id);
    ASSERT_NE(chosen, nullptr);
    EXPECT_TRUE(shows(chosen->get_full_name(true).c_str()));
    EXPECT_EQ(chosen->team_id, 0);
}

TEST_F(DRAFT_PAGE_TEST, CompletingTheDraftOpensTheLogAndAsksOnceToSetUpTheRosters) {
    ASSERT_EQ(run_to_notice(), 28);
    test_support::install_shipped_report_templates(database());
    open_draft(DRAFT_TAB_ROOM);
    // "Complete Draft" asks first; its OK finishes the draft and opens the log.
    send(DRAFT_EVENT_COMPLETE);
    EXPECT_EQ(newest_message(), "Are you sure? This will finish the entire draft automatically!");
    EXPECT_EQ(draft().finished, 0);
    answer("OK");
    apply_pages();
    EXPECT_EQ(draft().finished, 1);
    ASSERT_NE(page(), nullptr);
    EXPECT_EQ(page()->tab_item_id, DRAFT_TAB_LOG);
    // The log tab shows the league's draft log, written as a page of the league reports, with the picks made.
    BROWSER_PANEL* log = current_browser_panel();
    ASSERT_NE(log, nullptr);
    ASSERT_NE(log->browser, nullptr);
    EXPECT_NE(log->title().find(" Draft Log"), std::string::npos) << log->title();
    EXPECT_NE(log->browser->name, "file_not_found.html");
    const bool lists_picks = std::any_of(log->browser->pieces.begin(), log->browser->pieces.end(),
                                         [](const HTML_PIECE* piece) { return piece->text.find("Round") != std::string::npos; });
    EXPECT_TRUE(lists_picks);
    // The event is over once the draft is: the page asks once, and only once however many frames pass.
    LEAGUE_EVENT* event = world().find_league_event(league()->league_id, 1);
    ASSERT_NE(event, nullptr);
    EXPECT_NE(event->event_over, 0);
    EXPECT_EQ(open_message_boxes(), 1);
    EXPECT_EQ(newest_message().rfind("The Draft is over! Do you want the computer manager to initially set up your team now?", 0), 0u)
        << newest_message();
    frame(5);
    EXPECT_EQ(open_message_boxes(), 1);
    answer("Cancel");
    EXPECT_EQ(open_message_boxes(), 0);
    frame(3);
    EXPECT_EQ(open_message_boxes(), 0);
    open_draft(DRAFT_TAB_ROOM);
    EXPECT_TRUE(shows("The Draft is finished!"));
    EXPECT_EQ(button(page()->frame, "Continue Draft"), nullptr);
    EXPECT_EQ(button(page()->frame, "Scouting Director Recommendation"), nullptr);
    // The bottom bar keeps only the pool list's own report menu.
    for (const WM_SCREEN_OBJECT* object : page()->frame->bottom_objects)
        EXPECT_EQ(object, page()->pool_panel->report_menu) << dynamic_cast<const WM_BUTTON*>(object)->get_text();
    // A player the draft's set-up would leave waiting on waivers, claimed.
    PTRARRAY teams;
    league()->get_teams(teams);
    ASSERT_GE(teams.get_count(), 2);
    TEAM* claimer = teams.get_as<TEAM>(1);
    teams.get_as<TEAM>(0)->list_organization();
    PTRARRAY organisation;
    teams.get_as<TEAM>(0)->copy_player_list(organisation);
    ASSERT_GT(organisation.get_count(), 0);
    PLAYER* waived = organisation.get_as<PLAYER>(organisation.get_count() - 1);
    waived->is_on_waivers = 1;
    waived->days_on_waivers_left = 5;
    waived->claimed_team_id = claimer->team_id;
    // The new page asks again; its OK sets up every roster within its limit and clears the waivers.
    EXPECT_EQ(open_message_boxes(), 1);
    answer("OK");
    apply_pages();
    EXPECT_NE(dynamic_cast<MANAGER_HOME_PAGE*>(static_cast<WM_PAGE_BASE*>(get_area_current_page(WM_AREA_MAIN))), nullptr);
    for (int32_t i = 0; i < teams.get_count(); ++i) {
        TEAM* t = teams.get_as<TEAM>(i);
        EXPECT_FALSE(t->is_active_roster_over_limit()) << t->name.c_str();
        EXPECT_GT(t->get_active_roster_count(), 0) << t->name.c_str();
    }
    EXPECT_EQ(waived->claimed_team_id, 0);
    if (waived->is_on_waivers != 0) {
        EXPECT_EQ(waived->days_on_waivers_left, 0);
    }
}

TEST_F(DRAFT_PAGE_TEST, TheLinkHoldsFiveValuesAndBuildsTheSamePage) {
    ASSERT_EQ(run_to_notice(), 28);
    open_draft(DRAFT_TAB_ORDER);
    page()->selected_player_id = 77;
    page()->team_id = 3;
    PAGE_LINK link;
    ASSERT_TRUE(page()->write_to_page_link(link));
    const int32_t expected[5] = {league()->league_id, 77, DRAFT_TAB_ORDER, 3, page()->list_view};
    ASSERT_EQ(link.bytes.size(), sizeof(expected));
    for (int32_t i = 0; i < 5; ++i) {
        int32_t value = 0;
        std::memcpy(&value, link.bytes.data() + 4 * i, 4);
        EXPECT_EQ(value, expected[i]) << i;
    }
    link.page_id = DRAFT_PAGE_ID;
    local_user().draft_league_id = 0;
    ASSERT_TRUE(create_page_from_link(link));
    apply_pages();
    ASSERT_NE(page(), nullptr);
    EXPECT_EQ(local_user().draft_league_id, league()->league_id);
    PAGE_LINK again;
    page()->write_to_page_link(again);
    EXPECT_EQ(again.bytes.substr(0, 16), link.bytes.substr(0, 16));
    // A league that is gone shows the top league's draft.
    int32_t gone = 999;
    std::memcpy(link.bytes.data(), &gone, 4);
    ASSERT_TRUE(create_page_from_link(link));
    apply_pages();
    ASSERT_NE(page(), nullptr);
    EXPECT_EQ(page()->league_id, database().get_top_league()->league_id);
}

TEST_F(DRAFT_PAGE_TEST, TheCommissionerSetsTheRoundsWithinTheirLimits) {
    ASSERT_EQ(run_to_notice(), 28);
    manager()->set_commissioner_rights(true);
    open_draft(DRAFT_TAB_RULES);
    struct CASE {
        const char* text;
        int16_t current_round;
        int16_t expected;  // the rounds afterwards, from 20
    };
    const CASE cases[] = {{"6", 1, 6},   {"999", 1, 999}, {"5", 1, 20},   {"1000", 1, 20},
                          {"abc", 1, 20}, {"9", 10, 20},  {"10", 10, 10}};
    for (const CASE& c : cases) {
        draft().rounds = 20;
        draft().current_round = c.current_round;
        WM_TEXT_EDIT edit(get_style_set("GRID_ENTRY_LEFT"), 0, nullptr, 0, 0, 50, 5, c.text, DRAFT_EVENT_ROUNDS);
        page()->notice.clear();
        DRAFT_PAGE::handle_callback(&edit, reinterpret_cast<intptr_t>(page()), DRAFT_EVENT_ROUNDS);
        EXPECT_EQ(draft().rounds, c.expected) << c.text;
        // A number outside 6 to 999 is ignored without a word; only a count below the current round says why.
        EXPECT_EQ(page()->notice.empty(), c.current_round == 1 || c.expected != 20) << c.text;
    }
    draft().current_round = 1;
    draft().rounds = 20;
    // The rules tab's settings take a manager who is not the commissioner too; the order stays the
    // commissioner's.
    manager()->set_commissioner_rights(false);
    WM_TEXT_EDIT edit(get_style_set("GRID_ENTRY_LEFT"), 0, nullptr, 0, 0, 50, 5, "30", DRAFT_EVENT_ROUNDS);
    DRAFT_PAGE::handle_callback(&edit, reinterpret_cast<intptr_t>(page()), DRAFT_EVENT_ROUNDS);
    EXPECT_EQ(draft().rounds, 30);
    const int32_t first_team = draft().find_pick(1, 1)->team_id;
    const int32_t other_team = draft().find_pick(2, 1)->team_id;
    WM_LIST_BOX box(get_style_set("DIALOG_LIST_BOX_ITEM"), get_style_set("DIALOG_LIST_BOX_POPUP"),
                    get_style_set("DIALOG_LIST_BOX_READOUT"), nullptr, 0, 0, 100, 20, nullptr, 0, 0);
    box.add_item("other", other_team, false);
    box.select_value(other_team, false);
    page()->handle_page(&box, DRAFT_EVENT_ORDER_PICK, 1);
    EXPECT_EQ(draft().find_pick(1, 1)->team_id, first_team);
}

TEST_F(DRAFT_PAGE_TEST, UsingTheCurrentOrderCopiesItIntoEveryLaterRound) {
    ASSERT_EQ(run_to_notice(), 28);
    manager()->set_commissioner_rights(true);
    // A traded pick in round 3.
    DRAFT_PICK* traded = draft().find_pick(2, 3);
    ASSERT_NE(traded, nullptr);
    traded->team_id = draft().find_pick(5, 1)->team_id;
    open_draft(DRAFT_TAB_RULES);
    send(DRAFT_EVENT_COPY_ORDER);
    for (int32_t i = 0; i < draft().pick_order.get_count(); ++i) {
        const DRAFT_PICK* pick = draft().get_pick(i);
        const DRAFT_PICK* current = draft().find_pick(pick->pick, 1);
        ASSERT_NE(current, nullptr);
        EXPECT_EQ(pick->team_id, current->team_id) << "round " << pick->round << " pick " << pick->pick;
    }
    wm_close_all_dialogs();
}

TEST_F(DRAFT_PAGE_TEST, TheOrderTabShowsTwentyFourRoundsInPickingOrder) {
    ASSERT_EQ(run_to_notice(), 28);
    draft().rounds = 30;
    draft().draft_mode = DRAFT_SERPENTINE;
    // Round 2 reversed: pick 8 of the 8 teams shows first, labelled 1; seven picks in round 3 make four rows.
    draft().clear_pick_order();
    PTRARRAY list;
    league()->get_teams(list);
    ASSERT_EQ(list.get_count(), 8);
    for (int32_t round = 1; round <= 30; ++round)
        for (int32_t pick = 1; pick <= (round == 3 ? 7 : 8); ++pick)
            draft().add_pick(round, pick, list.get_as<TEAM>(pick - 1)->team_id);
    open_draft(DRAFT_TAB_ORDER);
    ASSERT_NE(page(), nullptr);
    WM_GRID* grid = nullptr;
    std::vector<WM_SCREEN_OBJECT*> todo(page()->frame->get_children().begin(), page()->frame->get_children().end());
    while (!todo.empty() && grid == nullptr) {
        WM_SCREEN_OBJECT* object = todo.back();
        todo.pop_back();
        grid = dynamic_cast<WM_GRID*>(object);
        for (WM_SCREEN_OBJECT* child : object->get_children()) todo.push_back(child);
    }
    ASSERT_NE(grid, nullptr);
    const std::vector<std::string> rows = rows_of(grid);
    EXPECT_TRUE(any_text(rows, "Draft Order in Round 24"));
    EXPECT_FALSE(any_text(rows, "Draft Order in Round 25"));
    const auto title_at = [&](const std::string& title) {
        for (size_t i = 0; i < rows.size(); ++i)
            if (rows[i] == title) return static_cast<int32_t>(i);
        return -1;
    };
    const int32_t round2 = title_at("Draft Order in Round 2");
    ASSERT_GE(round2, 0);
    const TEAM* last = list.get_as<TEAM>(7);
    EXPECT_EQ(rows[round2 + 1].substr(0, 4), " 1)|");
    EXPECT_NE(rows[round2 + 1].find(team_title(*last)), std::string::npos) << rows[round2 + 1];
    const int32_t round3 = title_at("Draft Order in Round 3");
    const int32_t round4 = title_at("Draft Order in Round 4");
    EXPECT_EQ(round4 - round3 - 1, 4);
}

TEST_F(DRAFT_PAGE_TEST, EveryDraftedPlayerIsKeptBySaveAndLoad) {
    ASSERT_EQ(run_to_notice(), 28);
    put_on_clock(manager()->team_id);
    PLAYER* player = pool_player();
    ASSERT_NE(player, nullptr);
    const int32_t player_id = player->id;
    std::vector<int32_t> pool;
    for (int32_t i = 0; i < draft().pool.get_count(); ++i) pool.push_back(draft().pool.get_as<PLAYER>(i)->id);
    open_draft(DRAFT_TAB_ROOM);
    drop_on(page()->selected_player_holder, player_id);
    send(DRAFT_EVENT_DRAFT_PLAYER);
    ASSERT_NE(player->team_id, 0);
    // The computer makes the other picks.
    send(DRAFT_EVENT_COMPLETE_OK);
    ASSERT_EQ(draft().finished, 1);
    wm_close_all_dialogs();
    std::map<int32_t, int32_t> drafted;
    for (int32_t id : pool)
        if (const PLAYER* p = database().get_player(id); p != nullptr && p->team_id != 0) drafted[id] = p->team_id;
    ASSERT_GT(drafted.size(), 8u);
    EXPECT_EQ(drafted.count(player_id), 1u);
    // The page goes before the world is read again.
    ASSERT_TRUE(open_page(MANAGER_HOME_PAGE_ID, -1, MANAGER_TAB_HOME));
    apply_pages();
    ASSERT_TRUE(database().save_database(false));
    ASSERT_TRUE(database().load_database(true));
    for (const auto& [id, team_id] : drafted) {
        const PLAYER* loaded = database().get_player(id);
        ASSERT_NE(loaded, nullptr) << id;
        EXPECT_EQ(loaded->team_id, team_id) << id;
    }
}

}  // namespace draft_page_test
