// Personality classes, the personality paragraph and the durability label.
#include <gtest/gtest.h>

#include <string>

#include "model/person/person.h"
#include "model/player/player.h"
#include "player_services_fake.h"

namespace {

using player_services_fake::FAKE_PLAYER_SERVICES;

// An established player with every trait at the average and fixed numbers
// that pick the first phrase of every trait.
class Personality : public ::testing::Test {
protected:
    void SetUp() override {
        last_name.name = "Brandt";
        player.last_name = &last_name;
        player.pro_service_years = 6;
        player.personality_greed = player.personality_loyalty = player.personality_play_for_winner = 100;
        player.personality_work_ethic = player.personality_intelligence = player.personality_leader = 100;
        player.local_pop = 2;
        player.personal_number_a = player.personal_number_b = player.personal_number_c = 300;
        player.personal_number_d = player.personal_number_e = 300;
    }
    std::string text() {
        ZIRK_STRING out;
        player.make_personality_text(out);
        return out.c_str();
    }

    FAKE_PLAYER_SERVICES services;
    PERSON_NAME last_name;
    PLAYER player;
};

TEST_F(Personality, ClassesFollowTheFirstRuleThatHolds) {
    struct CASE {
        int loyalty, work_ethic, leader, greed, winner, popularity, expected;
    };
    const CASE cases[] = {
        {100, 120, 150, 100, 100, 6, 1},  // the clubhouse leader
        {100, 120, 150, 100, 100, 7, 0},  // disliked: not class 1, and loyalty 100 stops at rule 4
        {20, 59, 20, 120, 100, 2, 2},     // the selfish slacker
        {59, 100, 59, 150, 100, 2, 3},    // the greedy one
        {100, 200, 100, 50, 100, 5, 0},   // loyalty exactly 100: rule 4 comes before rule 5
        {101, 200, 100, 50, 100, 5, 5},   // loyalty 101 reaches rule 5
        {150, 100, 100, 49, 49, 2, 4},    // the loyal team player
        {150, 100, 100, 49, 50, 2, 0},    // cares about winning: none
    };
    for (const CASE& c : cases) {
        player.personality_loyalty = static_cast<uint8_t>(c.loyalty);
        player.personality_work_ethic = static_cast<uint8_t>(c.work_ethic);
        player.personality_leader = static_cast<uint8_t>(c.leader);
        player.personality_greed = static_cast<uint8_t>(c.greed);
        player.personality_play_for_winner = static_cast<uint8_t>(c.winner);
        player.local_pop = static_cast<uint8_t>(c.popularity);
        EXPECT_EQ(player.get_personality_class(), c.expected) << "case " << &c - cases;
    }
}

TEST_F(Personality, EarlyCareerAndMarkedCharactersReadTheirCategory) {
    // Second year, intelligence 49 (0), leader 150 (2), work ethic 50 (1): category 698.
    player.pro_service_years = 1;
    player.personality_intelligence = 49;
    player.personality_leader = 150;
    player.personality_work_ethic = 50;
    player.personal_number_b = 4711;
    EXPECT_EQ(text(), "<category 698>");
    ASSERT_EQ(services.categories_asked.size(), 1u);
    EXPECT_EQ(services.selectors[0], 4711);  // the variant by his second fixed number
    EXPECT_EQ(services.persons[0].first, &player);
    EXPECT_EQ(services.persons[0].second, nullptr);

    // A veteran of class 2 gets category 718, not a composed sentence.
    player.pro_service_years = 9;
    player.personality_leader = 20;
    player.personality_loyalty = 15;
    player.personality_greed = 130;
    player.personality_work_ethic = 40;
    EXPECT_EQ(text(), "<category 718>");

    // No trait worth a word: category 722.
    SetUp();
    EXPECT_EQ(text(), "<category 722>");
}

TEST_F(Personality, ComposedSentences) {
    // Leader 120 needs a work ethic above 50: only the lazy phrase remains.
    player.personality_leader = 120;
    player.personality_work_ethic = 50;
    EXPECT_EQ(text(), "Brandt has a questionable work ethic.");

    // Three positive traits, joined A, B and C, with a closing sentence.
    player.personality_leader = 130;
    player.personality_intelligence = 180;
    player.personality_work_ethic = 125;
    EXPECT_EQ(text(),
              "Brandt shows some leadership, is extremely intelligent and has a good work ethic. He gets "
              "along with everyone.");

    // The second fixed numbers pick other phrases; "He" first when the fourth number leaves 1.
    player.personal_number_a = 301;  // leader: second phrase
    player.personal_number_d = 301;  // %n He, %m the last name
    player.personal_number_e = 302;  // closing sentence 2
    EXPECT_EQ(text(),
              "He is somewhat of a leader, is extremely intelligent and has a good work ethic. Brandt is "
              "popular in the clubhouse.");

    // One positive and two negative traits.
    SetUp();
    player.personality_intelligence = 120;
    player.personality_greed = 175;
    player.personality_leader = 99;
    player.personality_work_ethic = 50;
    EXPECT_EQ(text(),
              "Brandt knows the game pretty well, but he has a me-first attitude and has a questionable work "
              "ethic.");

    // All three negative traits.
    SetUp();
    player.personality_greed = 200;
    player.personality_leader = 10;
    player.personality_intelligence = 30;
    player.personality_work_ethic = 20;
    EXPECT_EQ(
        text(),
        "Brandt has a me-first attitude, is not very bright and has a questionable work ethic. He is not "
        "well-liked by his teammates or coaches.");

    // One positive trait: a plain full stop; an empty last name reads empty.
    SetUp();
    player.personality_work_ethic = 175;
    last_name.name = "";
    EXPECT_EQ(text(), " has an exceptional work ethic.");
}

TEST(Durability, ClassesAndLabels) {
    struct CASE {
        int years, overall, leg, back, arm, expected;
        const char* label;
    };
    const CASE cases[] = {
        {5, 30, 50, 50, 50, 2, "Durable "},   {5, 31, 50, 50, 50, 3, "Normal"},
        {5, 120, 50, 50, 50, 3, "Normal"},    {5, 121, 50, 50, 50, 4, "Fragile "},
        {9, 1, 1, 1, 1, 2, "Durable "},       {10, 1, 1, 1, 1, 1, "Iron Man "},
        {10, 180, 50, 50, 50, 5, "Wrecked "}, {5, 200, 50, 50, 50, 4, "Fragile "},
        {10, 8, 5, 5, 5, 1, "Iron Man "},  // an average of 23 / 4 = 5
        {10, 9, 5, 5, 6, 2, "Durable "},   // 25 / 4 = 6
    };
    for (const CASE& c : cases) {
        PLAYER player;
        player.pro_service_years = static_cast<uint8_t>(c.years);
        player.prone_overall = static_cast<uint8_t>(c.overall);
        player.prone_leg = static_cast<uint8_t>(c.leg);
        player.prone_back = static_cast<uint8_t>(c.back);
        player.prone_arm = static_cast<uint8_t>(c.arm);
        ZIRK_STRING label;
        player.get_durability_text(label);
        EXPECT_EQ(player.get_durability_class(), c.expected) << "case " << &c - cases;
        EXPECT_STREQ(label.c_str(), c.label) << "case " << &c - cases;
    }
}

}  // namespace
