// Tests of the team colours from nicknames and real clubs, and of coaches made from players.
#include <gtest/gtest.h>

#include <memory>
#include <set>

#include "creation/team_colours.h"
#include "database/database.h"
#include "development/coach_generator.h"
#include "model/player/player.h"
#include "model/staff/coach.h"
#include "model/team/team.h"
#include "model/world/world.h"
#include "test_support.h"
#include "zirk/game_random.h"

namespace {

int32_t named(const char* name) { return get_team_color(name); }

class TeamColours : public ::testing::Test {
protected:
    void SetUp() override {
        zirk_srand(21);
        database = std::make_unique<DATABASE>("colours.lg");
        database->world = new WORLD;
        database->world->current_date.set_date(1, 2010, 1);
    }
    int32_t background_for(const char* nickname) {
        TEAM team(ZIRK_STRING("City"), ZIRK_STRING("CI"), ZIRK_STRING(nickname));
        create_default_colors_and_logo(*database, team);
        return team.background_color;
    }
    test_support::CUSTOM_DATA_ALIASES aliases;
    std::unique_ptr<DATABASE> database;
};

TEST_F(TeamColours, ColourWordsOfTheNicknameChooseTheBackground) {
    const std::set<int32_t> reds = {named("TEAM_COLOR_RED_1"), named("TEAM_COLOR_RED_2"), named("TEAM_COLOR_RED_3"),
                                    named("TEAM_COLOR_RED_4")};
    const std::set<int32_t> cyans = {named("TEAM_COLOR_CYAN_1"), named("TEAM_COLOR_CYAN_2")};
    std::set<int32_t> lower;
    for (int32_t i = 0; i < 40; ++i) {
        EXPECT_EQ(reds.count(background_for("Redbirds")), 1u);
        EXPECT_EQ(reds.count(background_for("Blue Red Devils")), 1u);
        EXPECT_EQ(cyans.count(background_for("Seahawks")), 1u);
        lower.insert(background_for("redbirds"));
    }
    EXPECT_GT(lower.size(), 4u);  // no word matches: a random team colour

    TEAM kept(ZIRK_STRING("City"), ZIRK_STRING("CI"), ZIRK_STRING("Redbirds"));
    kept.background_color = 12345;
    kept.secondary_color = 7;
    kept.text_color = 99;
    create_default_colors_and_logo(*database, kept);
    EXPECT_EQ(kept.background_color, 12345);
    EXPECT_EQ(kept.text_color, 99);
    EXPECT_EQ(kept.default_jersey_id, -1);

    EXPECT_EQ(pick_second_team_color(4242), named("TEAM_COLOR_BLACK"));
    TEAM club(ZIRK_STRING("City"), ZIRK_STRING("CI"), ZIRK_STRING("Red Sox Cardinals"));
    set_default_colors_by_nickname(club);
    EXPECT_EQ(club.background_color, named("TEAM_COLOR_RED_1"));
    EXPECT_EQ(club.text_color, named("TEAM_COLOR_WHITE"));
    EXPECT_NE(named("DEFAULT_TITLE_BACKGROUND_COLOUR"), 0);
    EXPECT_EQ(named("NO_SUCH_COLOUR"), 0);
}

TEST_F(TeamColours, ACoachMadeFromAPlayerKeepsHisPerson) {
    PLAYER player;
    player.id = 77;
    player.date_of_birth.set_date(5, 1970, 12);
    player.age = 39;
    player.nation_id = 3;
    player.experience = 12;
    player.personality_leader = 150;
    std::unique_ptr<COACH> coach =
        create_random_coach(*database, COACH_JOB_SCOUTING_DIRECTOR, nullptr, false, false, &player);
    ASSERT_TRUE(coach);
    EXPECT_EQ(coach->position, COACH_JOB_SCOUT);
    EXPECT_EQ(coach->former_player_id, 77);
    EXPECT_EQ(player.turned_coach, 1);
    EXPECT_EQ(coach->experience, 0);
    EXPECT_EQ(coach->date_of_birth.year, 1970);
    EXPECT_EQ(coach->nation_id, 3);
    EXPECT_EQ(coach->personality_leader, 150);
    // A player given is never age-scaled: a scout's ratings stay 100..200.
    EXPECT_GE(coach->scout_major, 100);
    EXPECT_LE(coach->scout_major, 200);
    EXPECT_EQ(coach->free_agent, 1);
}

}  // namespace
