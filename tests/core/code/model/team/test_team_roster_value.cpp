// Tests of the roster value the trade evaluation weighs: the ideal roster's places and their shares, the
// long-injured left out, the block's cut for the club's own players, and the future's weight of young talent.
#include <gtest/gtest.h>

#include <algorithm>

#include "model/league/league.h"
#include "model/player/player.h"
#include "model/player/rating_sets.h"
#include "model/team/team.h"
#include "mytools/number_helpers.h"
#include "record_world.h"

namespace {

using record_world::RECORD_WORLD;

// A major league club whose organisation is catchers alone (every other place of the ideal roster stays
// empty, the catchers never go to the bench).
class ROSTER_VALUE : public ::testing::Test {
protected:
    void SetUp() override {
        league = &world.add_forty_man_major_league();
        for (int16_t& level : league->position_rating_levels[0]) level = 100;
        team = &world.add_team(league->league_id);
    }
    // A catcher of the club, his batting (and potential) at the level.
    PLAYER& catcher(int32_t level, int32_t age, int32_t talent_level = 0) {
        PLAYER& p = world.add_player();
        p.position = 2;
        p.age = static_cast<int16_t>(age);
        p.team_id = team->team_id;
        p.organization_id = team->team_id;
        p.league_id = league->league_id;
        RATING_SET& r = p.ratings.true_ratings;
        for (BATTING_RATINGS* b : {&r.batting_ratings_overall, &r.batting_ratings_vsl, &r.batting_ratings_vsr})
            b->contact = b->gap = b->eye = b->strikeouts = b->power = b->babip = static_cast<uint8_t>(level);
        BATTING_RATINGS& t = r.batting_ratings_talent;
        t.contact = t.gap = t.eye = t.strikeouts = t.power = t.babip =
            static_cast<uint8_t>(talent_level != 0 ? talent_level : level);
        r.fielding_ratings.catcher_ability = r.fielding_ratings.catcher_arm = 150;
        p.ratings.fielding_experience[2] = 200;
        r.running_ratings.speed = r.running_ratings.stealing = r.running_ratings.baserunning = 100;
        p.compute_values(nullptr, nullptr, false, false);
        record_world::put_in(team->roster, p.id);
        organization.add(&p);
        return p;
    }
    static int32_t figure(const PLAYER& p) { return p.live().ai_value; }

    RECORD_WORLD world;
    LEAGUE* league = nullptr;
    TEAM* team = nullptr;
    PTRARRAY organization{8, 8};
};

TEST_F(ROSTER_VALUE, TheFirstCatcherCountsWholeTheSecondThirtyPercentAndTheLongInjuredNothing) {
    PLAYER& first = catcher(140, 28);
    PLAYER& second = catcher(110, 28);
    const int32_t value = team->compute_roster_value(organization, 0);
    ASSERT_GT(figure(second), 0);
    EXPECT_GT(figure(first), figure(second));
    EXPECT_EQ(value, figure(first) + round_to_int(0.3 * figure(second)));
    EXPECT_EQ(first.live().ai_position, 2);

    // A better catcher out for a month is not chosen; out for less he is.
    PLAYER& hurt = catcher(180, 28);
    hurt.injury_left = 30;
    EXPECT_EQ(team->compute_roster_value(organization, 0), value);
    hurt.injury_left = 29;
    EXPECT_GT(team->compute_roster_value(organization, 0), value);
}

TEST_F(ROSTER_VALUE, AClubsOwnPlayerOnItsTradingBlockCountsSeventyPercent) {
    PLAYER& first = catcher(140, 28);
    PLAYER& second = catcher(110, 28);
    second.trade_status = 2;
    const int32_t value = team->compute_roster_value(organization, 0);
    const int32_t full = second.live().working_values.overall_value;
    EXPECT_EQ(figure(second), round_to_int(0.7 * full));
    EXPECT_EQ(value, figure(first) + round_to_int(0.3 * figure(second)));
    // Another organisation's player on its block is worth his whole value to this club.
    second.organization_id = team->team_id + 1;
    team->compute_roster_value(organization, 0);
    EXPECT_EQ(figure(second), full);
}

TEST_F(ROSTER_VALUE, TheFutureWeighsYoungTalentByItsLeadOverTheBaseValue) {
    // Talent above 1.6 times the league's base value at catcher doubles; a rebuilding club adds 1.2 times
    // that again; past 30 a tenth goes for each year.
    PLAYER& young = catcher(60, 22, 200);
    PLAYER& old = catcher(150, 34);
    PLAYER_VALUES own_young;
    young.compute_values(nullptr, &own_young, false, false);
    PLAYER_VALUES own_old;
    old.compute_values(nullptr, &own_old, false, false);
    league->position_rating_levels[0][2] = static_cast<int16_t>(own_young.talent_value / 1.7);
    team->compute_roster_value(organization, 2);
    const int32_t doubled = round_to_int(own_young.talent_value * 2.0);
    EXPECT_EQ(figure(young), std::min(doubled, 2500));
    const int32_t old_future = own_old.talent_value - round_to_int(0.4 * own_old.talent_value);
    EXPECT_EQ(figure(old), old_future);
    team->team_focus = 2;
    team->compute_roster_value(organization, 2);
    EXPECT_EQ(figure(young), std::min(doubled + round_to_int(1.2 * doubled), 2500));
}

}  // namespace
