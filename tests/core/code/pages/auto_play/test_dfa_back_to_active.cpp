// A player the user designated for assignment and put on irrevocable waivers, then placed back on his active
// roster, is his club's again: off waivers and out of the DFA area at once, and still the club's days later,
// however much the other clubs want him (CTest label club).
#include <gtest/gtest.h>

#include "../../../../support/farm_world.h"
#include "model/player/player.h"
#include "model/team/team.h"

namespace {

TEST(ClubDesignatedPlayer, BackOnTheActiveRosterHeLeavesWaiversAndStaysWithHisClub) {
    farm_world::FARM_SETTINGS settings;
    settings.name = "Waivers";
    settings.seed = 148;
    settings.teams = 8;
    settings.games = 40;
    settings.human_manager = true;
    farm_world::FARM_WORLD w(settings);
    ASSERT_TRUE(w.ready());
    ASSERT_NE(w.database->current_human_manager, nullptr);
    for (int32_t day = 0; day < 400 && w.top->league_state < LEAGUE_STATE_REGULAR_SEASON; ++day) w.next_day();
    for (int32_t day = 0; day < 3; ++day) w.next_day();
    ASSERT_EQ(w.top->league_state, LEAGUE_STATE_REGULAR_SEASON);
    TEAM* club = w.database->get_team(w.database->current_human_manager->team_id);
    ASSERT_NE(club, nullptr);

    // The club's most valuable player on the active roster: one every club would claim.
    PLAYER* best = nullptr;
    for (int32_t id : club->active_roster) {
        PLAYER* player = id > 0 ? w.database->get_player(id) : nullptr;
        if (player != nullptr && player->is_on_dl == 0 && (best == nullptr || player->values.overall_value > best->values.overall_value))
            best = player;
    }
    ASSERT_NE(best, nullptr);
    club->designate_and_place_on_waivers(*best, true, true);
    ASSERT_NE(best->designated_for_assignment, 0);
    ASSERT_NE(best->is_on_waivers, 0);
    ASSERT_NE(best->irrevocable_waivers, 0);

    ASSERT_TRUE(club->place_on_active_roster(*best));
    EXPECT_EQ(best->designated_for_assignment, 0);
    EXPECT_EQ(best->is_on_waivers, 0);
    EXPECT_EQ(best->irrevocable_waivers, 0);
    EXPECT_EQ(best->claimed_team_id, 0);
    // Three days on, the user reading what stops the play (an injury's notice) and playing on.
    CALENDAR_DATE three_days_on = w.today();
    three_days_on.add_days(3);
    for (int32_t tries = 0; tries < 12 && three_days_on.is_later_than(w.today()); ++tries) w.next_day();
    ASSERT_FALSE(three_days_on.is_later_than(w.today())) << "the days did not move on";
    EXPECT_EQ(best->team_id, club->team_id) << "claimed by another club";
    EXPECT_TRUE(club->is_on_active_roster(best->id));
    EXPECT_EQ(best->is_on_waivers, 0);
}

}  // namespace
