// The small upkeep of person and player records: deletion, the hall of fame, awards counted by league,
// morale reset and a waiver claim cleared.
#include <gtest/gtest.h>

#include "model/person/face_parameters.h"
#include "model/player/awards.h"
#include "model/player/player.h"
#include "model/player/player_upkeep.h"

namespace {

// The expected base follows (morale - 50) x 10 in these cases: 50 gives 0, 60 gives 100 and 0
// gives -500. The role part is the one component with a choice of its own, surviving a plain reset
// and going to 0 when clear_all is set.
TEST(PlayerUpkeep, MoraleResetsToItsBaseAndKeepsTheRolePartUnlessAllAreCleared) {
    const struct {
        int16_t morale;
        uint8_t clear_all;
        int16_t base;
        int16_t role_part;
    } cases[] = {{50, 0, 0, 7}, {60, 0, 100, 7}, {0, 0, -500, 7}, {60, 1, 100, 0}};
    for (const auto& c : cases) {
        PLAYER player;
        // Every part starts at a different nonzero value, so one that the reset fails to touch
        // shows up.
        player.morale = 33;
        player.morale_player_performance = 4;
        player.morale_team_performance = 5;
        player.morale_team_transactions = 6;
        player.morale_player_role = 7;
        reset_morale(player, c.morale, c.clear_all);
        EXPECT_EQ(player.morale, c.base) << c.morale;
        EXPECT_EQ(player.morale_player_performance, 0);
        EXPECT_EQ(player.morale_team_performance, 0);
        EXPECT_EQ(player.morale_team_transactions, 0);
        EXPECT_EQ(player.morale_player_role, c.role_part) << int(c.clear_all);
    }
}

TEST(PlayerUpkeep, AClearedClaimTakesHimOffWaivers) {
    PLAYER player;
    player.is_on_waivers = 1;
    player.waiver_recall = 1;
    player.waiver_claim_flag = 1;
    player.irrevocable_waivers = 1;
    player.claimed_team_id = 12;
    player.days_on_waivers_left = 2;
    // The call hands back the same player it was given, by reference and not as a copy.
    EXPECT_EQ(&clear_waiver_claim(player), &player);
    EXPECT_EQ(player.is_on_waivers, 0);
    EXPECT_EQ(player.waiver_recall, 0);
    EXPECT_EQ(player.waiver_claim_flag, 0);
    EXPECT_EQ(player.irrevocable_waivers, 0);
    EXPECT_EQ(player.claimed_team_id, 0);
    // The day count is the one waiver field here that outlives a cleared claim.
    EXPECT_EQ(player.days_on_waivers_left, 2);
}

TEST(PlayerUpkeep, DeletionFreesTheFaceAndAwardsCountInTheirOwnLeague) {
    PLAYER player;
    // Allocated here and never deleted by the test: the player owns the face, and deletion must
    // leave a null pointer behind.
    player.face = new PERSON_FACE(1, PERSON_TYPE_PLAYER);
    mark_deleted(player);
    EXPECT_EQ(player.deleted, 1);
    EXPECT_EQ(player.face, nullptr);

    // Two awards match in both numbers, and the others differ in either league or kind, so a count
    // that ignored one of the two would come out too high.
    for (const auto& [league, kind] : {std::pair{1, 9}, std::pair{1, 9}, std::pair{2, 9}, std::pair{1, 5}}) {
        auto* award = new PLAYER_AWARD;
        award->league_id = league;
        award->award_id = static_cast<uint8_t>(kind);
        player.lists_part().awards.add(award);
    }
    EXPECT_EQ(count_awards(player, 1, 9), 2);
    EXPECT_EQ(count_awards(player, 2, 9), 1);
    EXPECT_EQ(count_awards(player, 1, 5), 1);
    EXPECT_EQ(count_awards(player, 3, 9), 0);

    induct_into_hall_of_fame(player, 2031);
    EXPECT_EQ(player.hall_of_fame, 1);
    EXPECT_EQ(player.inducted, 2031);
}

}  // namespace
