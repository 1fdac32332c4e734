// The draft room of a first-year player draft with advanced signings: the slot offer of the first five
// rounds and the supplemental round's figures.
#include "draft_page_fixture.h"

namespace draft_page_test {

namespace {

// The league's draft made a first-year player draft of today with signings, the manager's team on the clock.
DRAFT& make_first_year_draft(DATABASE& database, LEAGUE& league, int32_t team_id) {
    league.draft.run_to_end();
    league.next_draft_type = DRAFT_FIRST_YEAR_PLAYER;
    league.rules_financials = 1;
    league.advanced_draftee_signing = 1;
    if (league.slot_bonus_baseline < 1) league.slot_bonus_baseline = 1000000;
    DRAFT& draft = league.amateur_draft;
    draft.league_id = league.league_id;
    draft.draft_type = DRAFT_FIRST_YEAR_PLAYER;
    draft.rounds = 40;
    draft.make_draft_order_by_record();
    draft.current_round = 1;
    draft.current_pick = 1;
    draft.find_pick(1, 1)->team_id = team_id;
    database.world->add_league_event(database.world->current_date, 2, league.league_id, "First-Year Draft");
    // Everybody of the world unsigned becomes eligible, asking a bonus.
    for (int32_t i = 0; i < database.players.get_count(); ++i)
        if (PLAYER* p = database.players.get_as<PLAYER>(i); p != nullptr && p->team_id == 0 && p->retired == 0) {
            p->draft_eligible = 1;
            p->bonus_demand = 50000;
        }
    return draft;
}

}  // namespace

TEST_F(DRAFT_PAGE_TEST, DraftAndOfferSlotOffersThePicksSlotInTheFirstFiveRounds) {
    DRAFT& draft = make_first_year_draft(database(), *league(), manager()->team_id);
    draft.collect_draft_pool();
    ASSERT_GT(draft.pool.get_count(), 2);
    PLAYER* player = draft.pool.get_as<PLAYER>(0);
    open_draft(DRAFT_TAB_ROOM);
    drop_on(page()->selected_player_holder, player->id);
    ASSERT_EQ(page()->selected_player_id, player->id);
    WM_BUTTON* offer = button(page()->frame, "Draft & Offer Slot");
    ASSERT_NE(offer, nullptr);
    const int32_t slot = draft.get_current_slot_bonus();
    click(*offer);
    EXPECT_NE(player->draft_team_id, 0);
    EXPECT_EQ(player->bonus_offers[0].signing_bonus, slot);
    // Round 6: no slot offer.
    draft.current_round = 6;
    draft.current_pick = 1;
    if (DRAFT_PICK* pick = draft.find_pick(1, 6)) pick->team_id = manager()->team_id;
    open_draft(DRAFT_TAB_ROOM);
    PLAYER* next = draft.pool.get_as<PLAYER>(0);
    ASSERT_NE(next, nullptr);
    drop_on(page()->selected_player_holder, next->id);
    ASSERT_EQ(page()->selected_player_id, next->id);
    EXPECT_NE(button(page()->frame, "Draft Player"), nullptr);
    EXPECT_EQ(button(page()->frame, "Draft & Offer Slot"), nullptr);
}

TEST_F(DRAFT_PAGE_TEST, TheSupplementalRoundShowsInTheDraftInfo) {
    DRAFT& draft = make_first_year_draft(database(), *league(), manager()->team_id);
    ASSERT_TRUE(draft.add_supplemental_pick(manager()->team_id, 10));
    ASSERT_TRUE(draft.add_supplemental_pick(manager()->team_id, 5));
    draft.in_supplemental_round = 1;
    draft.supplemental_pick = 2;
    open_draft(DRAFT_TAB_ROOM);
    EXPECT_TRUE(shows("1 (Suppl., 40 Total)"));
    EXPECT_TRUE(shows("2"));
    EXPECT_TRUE(shows("First Year Player Draft"));
}

}  // namespace draft_page_test
