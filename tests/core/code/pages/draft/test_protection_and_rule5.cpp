// The expansion draft's protection lists and the rule 5 draft page on the generated world: the drop rule
// with its maximum, the frozen list after a submission, the pool without protected players, and the rule 5
// page without and with its event of today.
#include "draft_page_fixture.h"
#include "pages/draft/rule5_draft_page.h"

namespace draft_page_test {

namespace {

RULE5_DRAFT_PAGE* rule5_page() {
    return dynamic_cast<RULE5_DRAFT_PAGE*>(static_cast<WM_PAGE_BASE*>(get_area_current_page(WM_AREA_MAIN)));
}

}  // namespace

TEST_F(DRAFT_PAGE_TEST, ProtectionListsTakeDropsUpToTheMaximumAndFreezeOnceSubmitted) {
    LEAGUE* fl = league();
    ASSERT_NE(fl, nullptr);
    fl->next_draft_type = DRAFT_EXPANSION;
    fl->expansion_protected_players = 2;
    TEAM* own = team();
    // The inaugural draft fills the rosters first.
    fl->draft.run_to_end();
    fl->next_draft_type = DRAFT_EXPANSION;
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
    drop_on(page()->protected_drop_zone, players.get_as<PLAYER>(0)->id);
    EXPECT_EQ(players.get_as<PLAYER>(0)->draft_protected, 1);
    EXPECT_EQ(players.get_as<PLAYER>(1)->draft_protected, 1);
    for (int32_t i = 2; i < 5; ++i) EXPECT_EQ(players.get_as<PLAYER>(i)->draft_protected, 0) << i;
    EXPECT_TRUE(shows("2 players protected. Maximum is 2!"));
    // At the maximum a further drop changes nothing.
    database().clear_selected_players();
    drop_on(page()->protected_drop_zone, players.get_as<PLAYER>(4)->id);
    EXPECT_EQ(players.get_as<PLAYER>(4)->draft_protected, 0);
    // The expansion pool leaves the protected players out.
    fl->draft.draft_type = DRAFT_EXPANSION;
    fl->draft.collect_draft_pool();
    for (int32_t i = 0; i < fl->draft.pool.get_count(); ++i)
        EXPECT_EQ(fl->draft.pool.get_as<PLAYER>(i)->draft_protected, 0);
    // Submitted: no buttons for anybody, and a stale "Unprotect" changes nothing.
    EXPECT_NE(button(page()->frame, "Unprotect"), nullptr);
    EXPECT_EQ(send(DRAFT_EVENT_SUBMIT_OK), 4);
    EXPECT_EQ(own->protection_list_submitted, 1);
    manager()->set_commissioner_rights(true);
    manager()->team_id = own->team_id;
    open_draft(DRAFT_TAB_PROTECTION);
    EXPECT_EQ(button(page()->frame, "Unprotect"), nullptr);
    EXPECT_EQ(button(page()->frame, "SUBMIT PROTECTION LIST"), nullptr);
    send(DRAFT_EVENT_UNPROTECT, players.get_as<PLAYER>(0)->id);
    EXPECT_EQ(players.get_as<PLAYER>(0)->draft_protected, 1);
}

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
    EXPECT_EQ(fl->rule5_draft.last_pick_player_id, -1);
    std::vector<std::string> texts;
    texts_under(rule5_page()->panel_frame, texts);
    std::string all;
    for (const std::string& t : texts) all += "[" + t + "]";
    EXPECT_NE(std::find(texts.begin(), texts.end(), "NO PICK!"), texts.end()) << all;
}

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
    draft.collect_pool();
    TEAM* own = team();
    PLAYER* stranger = nullptr;
    PLAYER* own_player = nullptr;
    for (int32_t i = 0; i < draft.pool.get_count(); ++i) {
        PLAYER* p = draft.pool.get_as<PLAYER>(i);
        const TEAM* his = database().get_team(p->team_id);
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
    pick->team_id = own->team_id;
    // His 40-man roster is full.
    fl->rules_secondary_roster_limit = std::max<int32_t>(own->get_secondary_roster_count(), 1);
    while (own->get_secondary_roster_count() < fl->rules_secondary_roster_limit) fl->rules_secondary_roster_limit--;
    ASSERT_TRUE(open_page(RULE5_DRAFT_PAGE_ID, RULE5_TAB_ROOM, 0));
    apply_pages();
    ASSERT_NE(rule5_page(), nullptr);
    ASSERT_NE(rule5_page()->selected_player_holder, nullptr);
    EXPECT_EQ(button(rule5_page()->panel_frame, "Scouting Director Recommendation"), nullptr);
    if (own_player != nullptr) {
        drop_on(rule5_page()->selected_player_holder, own_player->id);
        EXPECT_EQ(rule5_page()->selected_player_id, 0);
        wm_close_all_dialogs();
        frame(2);
    }
    drop_on(rule5_page()->selected_player_holder, stranger->id);
    ASSERT_EQ(rule5_page()->selected_player_id, stranger->id);
    const int32_t before = stranger->team_id;
    WM_BUTTON* draft_button = button(rule5_page()->panel_frame, "Draft Player");
    ASSERT_NE(draft_button, nullptr);
    click(*draft_button);
    EXPECT_EQ(stranger->team_id, before);
    EXPECT_EQ(draft.current_pick, pick->pick);
    EXPECT_EQ(rule5_page()->selected_player_id, 0);
    wm_close_all_dialogs();
}

}  // namespace draft_page_test
