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

}  // namespace draft_page_test
