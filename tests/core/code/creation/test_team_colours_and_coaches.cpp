// Tests of the team colours from nicknames and real clubs, and of coaches made from players.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <set>
#include <vector>

#include "creation/team_colours.h"
#include "database/database.h"
#include "development/team_owners.h"
#include "development/coach_generator.h"
#include "model/player/player.h"
#include "model/staff/coach.h"
#include "model/team/team.h"
#include "model/world/nation.h"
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
    // Kept, made fully opaque as a load takes them.
    EXPECT_EQ(static_cast<uint32_t>(kept.background_color), 0xFF000000u | 12345u);
    EXPECT_EQ(static_cast<uint32_t>(kept.text_color), 0xFF000000u | 99u);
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

// Invented coaches: a scouting director is a scout rated 100..200 before the
// age scaling (age / 60, at most 200), which a veteran always gets; the
// strategy tendencies are drawn one by one, so stealing and running differ.
TEST_F(TeamColours, InventedCoachesByJobWithTheirAgeScaling) {
    bool tendencies_differ = false;
    for (uint32_t seed = 1; seed <= 40; ++seed) {
        SCOPED_TRACE(seed);
        zirk_srand(seed);
        const bool veteran = seed % 2 == 0;
        std::unique_ptr<COACH> coach =
            create_random_coach(*database, COACH_JOB_SCOUTING_DIRECTOR, nullptr, false, veteran, nullptr);
        ASSERT_TRUE(coach);
        EXPECT_EQ(coach->position, COACH_JOB_SCOUT);
        const auto scaled = [&coach](int32_t value) {
            return std::min(200, static_cast<int32_t>(std::lround(coach->age * value / 60.0)));
        };
        for (int32_t rating : {coach->scout_major, coach->scout_minor}) {
            const bool unscaled = rating >= 101 && rating <= 200;
            const bool age_scaled = rating >= scaled(101) && rating <= scaled(200);
            EXPECT_TRUE(veteran ? age_scaled : unscaled || age_scaled) << rating << " at age " << coach->age;
        }
        if (veteran) {
            EXPECT_GE(coach->age, 35);
            EXPECT_LE(coach->age, 45);
        }
        tendencies_differ = tendencies_differ || coach->strategy.stealing != coach->strategy.running;
        EXPECT_EQ(coach->free_agent, 1);
        // The first day's quick reports: (scout value - 150) / 25 + 1, none below a value of 50.
        const int32_t value = coach->scout_value;
        EXPECT_EQ(coach->quick_left, value >= 50 ? (value - 150) / 25 + 1 : 0) << "scout value " << value;
    }
    EXPECT_TRUE(tendencies_differ);
}

// A pitching coach from the world's former players is a former pitcher,
// unless 100 draws find none; the candidate drawn leaves the pool.
TEST_F(TeamColours, APitchingCoachFromThePoolIsAFormerPitcher) {
    std::vector<std::unique_ptr<PLAYER>> players;
    const auto fill_pool = [&players](int32_t pitchers, int32_t hitters) {
        coach_candidates().remove_all();
        for (int32_t i = 0; i < pitchers + hitters; ++i) {
            players.push_back(std::make_unique<PLAYER>());
            PLAYER& p = *players.back();
            p.id = static_cast<int32_t>(players.size());
            p.position = i < pitchers ? 1 : 6;
            p.date_of_birth.set_date(3, 1970, 1);
            p.age = 39;
            coach_candidates().add(&p);
        }
    };
    for (uint32_t seed = 1; seed <= 10; ++seed) {
        SCOPED_TRACE(seed);
        zirk_srand(seed);
        fill_pool(10, 10);
        std::unique_ptr<COACH> coach =
            create_random_coach(*database, COACH_JOB_PITCHING_COACH, nullptr, true, false, nullptr);
        ASSERT_TRUE(coach);
        ASSERT_GT(coach->former_player_id, 0);
        const PLAYER& former = *players[static_cast<size_t>(coach->former_player_id - 1)];
        EXPECT_EQ(former.position, 1);
        EXPECT_EQ(former.turned_coach, 1);
        EXPECT_EQ(coach_candidates().get_count(), 19);
        for (int32_t i = 0; i < coach_candidates().get_count(); ++i)
            EXPECT_NE(coach_candidates().get(i), &former);
    }
    // Only hitters: after 100 draws the last one drawn becomes the coach.
    fill_pool(0, 5);
    std::unique_ptr<COACH> coach = create_random_coach(*database, COACH_JOB_PITCHING_COACH, nullptr, true, false, nullptr);
    ASSERT_TRUE(coach);
    EXPECT_GT(coach->former_player_id, 0);
    EXPECT_EQ(coach_candidates().get_count(), 4);
    coach_candidates().remove_all();
}

// The successor of an old owner is born 21 to 35 years after him: at the
// year's end, when every birthday of the year is past, the successor of an
// 85-year-old owner is 50 to 64.
TEST_F(TeamColours, AnOldOwnersSuccessorIsAGenerationYounger) {
    database->world->current_date.set_date(12, 2010, 31);
    COACH old_owner;
    old_owner.age = 85;
    old_owner.position = COACH_JOB_OWNER;
    std::set<int32_t> ages;
    for (uint32_t seed = 1; seed <= 40; ++seed) {
        zirk_srand(seed);
        std::unique_ptr<COACH> successor = create_successor_owner(*database, old_owner);
        ASSERT_TRUE(successor);
        EXPECT_EQ(successor->position, COACH_JOB_OWNER);
        ages.insert(successor->age);
    }
    EXPECT_GE(*ages.begin(), 50);
    EXPECT_LE(*ages.rbegin(), 64);
    EXPECT_GT(ages.size(), 5u);
}

// An owner without a club leaves a successor born in a city of his nation drawn by its people, as a new
// player's is: a city of one inhabitant beside one of a hundred thousand is (all but) never his. A "Jr."
// successor carries the one entry of that name, however many there are.
TEST_F(TeamColours, AnOwnersSuccessorIsBornWhereTheNationsPeopleLive) {
    auto* nation = new NATION;
    nation->nation_id = 5;
    const struct {
        int32_t id;
        const char* name;
        int32_t population;
    } cities[] = {{1, "Big", 100000}, {2, "Tiny", 1}};
    for (const auto& c : cities) {
        auto* city = new CITY;
        city->city_id = c.id;
        city->name = c.name;
        city->population = c.population;
        nation->cities.add(city);
        nation->population += c.population;
    }
    database->world->nations.add(nation);
    COACH old_owner;
    old_owner.age = 70;
    old_owner.nation_id = 5;
    old_owner.position = COACH_JOB_OWNER;
    old_owner.set_last_name("Harrow", database.get());
    old_owner.set_first_name("Edwin", database.get());
    std::set<int32_t> born_in;
    std::set<int32_t> junior_ids;
    for (uint32_t seed = 1; seed <= 40; ++seed) {
        zirk_srand(seed);
        std::unique_ptr<COACH> successor = create_successor_owner(*database, old_owner);
        ASSERT_TRUE(successor);
        born_in.insert(successor->city_of_birth_id);
        if (std::string(successor->get_last_name().c_str()) == "Harrow Jr.") junior_ids.insert(successor->last_name_id);
    }
    EXPECT_EQ(born_in, std::set<int32_t>{1});
    EXPECT_EQ(junior_ids.size(), 1u);
}

// A club sold to a new owner: the new one takes the owner's seat, the one who sold it retires for good
// (his ids become his last ones, and his record is deleted).
TEST_F(TeamColours, AClubSoldToANewOwnerRetiresTheOldOne) {
    auto* team = new TEAM(ZIRK_STRING("City"), ZIRK_STRING("CI"), ZIRK_STRING("Owls"));
    team->team_id = 1;
    team->league_id = 0;
    database->teams.add(team);
    auto* old_owner = new COACH;
    database->add_coach(old_owner);
    team->staff[TEAM_STAFF_OWNER] = old_owner->id;
    old_owner->team_id = old_owner->organization_id = team->team_id;
    old_owner->free_agent = 0;
    COACH* buyer = create_new_owner(*database, *team);
    ASSERT_NE(buyer, nullptr);
    EXPECT_EQ(team->staff[TEAM_STAFF_OWNER], buyer->id);
    EXPECT_EQ(buyer->team_id, team->team_id);
    EXPECT_EQ(buyer->free_agent, 0);
    EXPECT_EQ(old_owner->retired, 1);
    EXPECT_EQ(old_owner->deleted, 1);
    EXPECT_EQ(old_owner->free_agent, 1);
    EXPECT_EQ(old_owner->team_id, 0);
    EXPECT_EQ(old_owner->organization_id, 0);
    EXPECT_EQ(old_owner->last_team_id, team->team_id);
    // A club without an owner just gets one.
    team->staff[TEAM_STAFF_OWNER] = 0;
    COACH* first = create_new_owner(*database, *team);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(buyer->retired, 0);
    ptrarray_delete_all<COACH>(database->coaches);
    ptrarray_delete_all<TEAM>(database->teams);
}

}  // namespace
