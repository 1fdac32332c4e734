// The question before a pending offer is revoked ("Are you sure you want to revoke your offer? ..."), for a
// player's and a coach's offer on the Pending Offers tabs: "Cancel" and Escape close it and keep the offer,
// only "OK" revokes (CTest label user-roads).
#include <string>

#include "model/contracts/contract_offer.h"
#include "model/contracts/offer_list.h"
#include "model/staff/coach.h"
#include "transactions_page_fixture.h"

namespace transactions_test {
namespace {

class UserRoadsRevokeOffer : public TX_PAGE_TEST {
protected:
    // A free agent without offers (the last of the league's list, which the other tests leave alone), given a
    // submitted offer of the user's club that waits for his answer.
    PLAYER& player_with_offer() {
        PTRARRAY list{0, 0};
        league().get_free_agents(list);
        PLAYER* player = nullptr;
        for (int32_t i = list.get_count() - 1; i >= 0 && player == nullptr; --i) {
            auto* candidate = list.get_as<PLAYER>(i);
            if (candidate != nullptr && candidate->club().contract_offers.offers.get_count() == 0)
                player = candidate;
        }
        list.remove_all();
        EXPECT_NE(player, nullptr);
        CONTRACT_OFFER o;
        o.contract_team_id = own_team().team_id;
        o.player_id = player->id;
        o.is_major = 0;
        o.years = 1;
        o.is_submitted = 1;
        o.offer_date = w().today();
        player->club().contract_offers.offers.add(add_contract_offer(db().contract_offers, o));
        return *player;
    }
    static bool player_offer_stands(const PLAYER& player) {
        const auto* offer = player.club().contract_offers.offers.get_as<CONTRACT_OFFER>(0);
        return offer != nullptr && offer->answer_code != 8;
    }
    // The button of the question box on top, null when none shows.
    static WM_BUTTON* question_button(const char* caption) {
        auto* box = dynamic_cast<MESSAGE_BOX*>(wm_newest_visible_top_level());
        WM_BUTTON* found = nullptr;
        walk(box, [&](WM_SCREEN_OBJECT* o) {
            if (auto* b = dynamic_cast<WM_BUTTON*>(o); b != nullptr && found == nullptr && caption == std::string(b->get_text()))
                found = b;
        });
        return found;
    }
    // "Withdraw" of the row of the person, then the answer: a button's caption, or "Escape" for the key.
    void withdraw_and_answer(int32_t person_id, const std::string& answer, const char* question) {
        WM_BUTTON* withdraw = nullptr;
        for (WM_BUTTON* button : main_objects_of<WM_BUTTON>())
            if (std::string(button->get_text()) == "Withdraw" && button->value == person_id) withdraw = button;
        ASSERT_NE(withdraw, nullptr);
        click(*withdraw);
        ASSERT_EQ(newest_message(), question);
        if (answer == "Escape") {
            input_state.last_key = VK_ESCAPE;
            frame(3);
        } else {
            WM_BUTTON* button = question_button(answer.c_str());
            ASSERT_NE(button, nullptr) << answer;
            click(*button);
        }
        frame(3);
        EXPECT_EQ(newest_message(), "") << "the question stays open after " << answer;
    }
};

TEST_F(UserRoadsRevokeOffer, CancelAndEscapeCloseTheQuestionAndKeepTheOfferOnlyOkRevokes) {
    WORLD& world = w().world();
    const uint8_t online = world.online_league_mode;
    world.online_league_mode = 0;
    COACH* offered = coach_with_offer();
    ASSERT_NE(offered, nullptr);
    COACH& coach = *offered;
    PLAYER& player = player_with_offer();
    for (const char* answer : {"Cancel", "Escape"}) {
        SCOPED_TRACE(answer);
        ASSERT_NE(open_tx(TX_TAB_PERSONNEL_OFFERS), nullptr);
        withdraw_and_answer(coach.id, answer, "Are you sure you want to revoke your offer? The person will be upset!");
        EXPECT_EQ(coach.contract_offers.get_count(), 1);
        ASSERT_NE(open_tx(TX_TAB_PLAYER_OFFERS), nullptr);
        withdraw_and_answer(player.id, answer, "Are you sure you want to revoke your offer? The player will be upset!");
        EXPECT_TRUE(player_offer_stands(player));
    }
    ASSERT_NE(open_tx(TX_TAB_PERSONNEL_OFFERS), nullptr);
    withdraw_and_answer(coach.id, "OK", "Are you sure you want to revoke your offer? The person will be upset!");
    EXPECT_EQ(coach.contract_offers.get_count(), 0);
    ASSERT_NE(open_tx(TX_TAB_PLAYER_OFFERS), nullptr);
    withdraw_and_answer(player.id, "OK", "Are you sure you want to revoke your offer? The player will be upset!");
    EXPECT_FALSE(player_offer_stands(player));
    // The world is the next tests' as it was.
    player.club().contract_offers.void_contract_offers();
    world.online_league_mode = online;
}

}  // namespace
}  // namespace transactions_test
