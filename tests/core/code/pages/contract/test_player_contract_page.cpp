// The player contract page on the team page's small world: it opens from the action menu's item for a free
// agent, "Meet Demand" fills the offer with his demand, "Submit Offer" submits it, and the rebuilt page then
// shows the offer as pending; a page link always brings back the offer tab.
#include <gtest/gtest.h>

#include <string>

#include "../team/team_page_fixture.h"
#include "dialogs/player_action_menu.h"
#include "dialogs/player_actions.h"
#include "framework/person_action_openers.h"
#include "model/contracts/offer_list.h"
#include "pages/contract/contract_negotiation.h"
#include "pages/contract/player_contract_page.h"

namespace {

class CONTRACT_PAGE_TEST : public team_page_test::TEAM_PAGE_TEST {
protected:
    void SetUp() override {
        TEAM_PAGE_TEST::SetUp();
        install_player_contract_page();
        major->rules_financials = 1;
        major->rules_minimum_salary = 400000;
    }
    void TearDown() override {
        set_player_action_menu_opener(nullptr);
        set_pending_answer_handler(nullptr);
        TEAM_PAGE_TEST::TearDown();
    }
    static PAGE_BASE* shown() {
        return dynamic_cast<PAGE_BASE*>(static_cast<WM_PAGE_BASE*>(get_area_current_page(WM_AREA_MAIN)));
    }
    PLAYER& free_agent() {
        PLAYER& p = add_player(lonely, "Frank", "Free", POSITION_SHORTSTOP);
        lonely->remove_player_id_from_all_lists(p.id);
        p.make_free_agent();
        return p;
    }
};

TEST_F(CONTRACT_PAGE_TEST, AnOfferMadeThroughThePageWaitsForTheAnswer) {
    PLAYER& p = free_agent();
    open(head, TEAM_TAB_ROSTER);
    wm_system().set_current_area(WM_AREA_MAIN);
    EXPECT_EQ(handle_player_action(PLAYER_ACTION_BASE(p.id, 0, TEAM_PAGE_ID), 6), 10);
    wm_switch_pages(wm_system(), WM_AREA_MAIN);
    frame(3);
    ASSERT_NE(shown(), nullptr);
    EXPECT_EQ(shown()->page_id, 34);

    report(nullptr, CONTRACT_EVENT_MEET_DEMAND, 0);
    CONTRACT_OFFER* open_offer = p.contract_offers.find_pending_contract_offer(head->team_id, 0);
    EXPECT_EQ(open_offer, nullptr);  // not submitted yet
    report(nullptr, CONTRACT_EVENT_SUBMIT, 0);
    ASSERT_TRUE(p.contract_offers.has_pending_contract_offer(head->team_id, 0));
    const CONTRACT_OFFER_VIEW view = choose_contract_offer(p, head->team_id, 0, false, db.contract_offers);
    EXPECT_EQ(std::string(view.message),
              "You have recently submitted an offer. Please wait for the response before you make a new offer.");

    // A bad salary leaves the pending offer as it was.
    const int32_t salary = view.offer->salary[0];
    report(nullptr, CONTRACT_EVENT_SALARY + 1, 0);
    EXPECT_EQ(view.offer->salary[0], salary);

    PAGE_LINK link(34, "");
    ASSERT_TRUE(shown()->write_to_page_link(link));
    EXPECT_EQ(link.bytes.size(), 9u);
    ASSERT_TRUE(link.create_page());
    wm_switch_pages(wm_system(), WM_AREA_MAIN);
    frame(3);
    EXPECT_EQ(shown()->page_id, 34);
}

}  // namespace
