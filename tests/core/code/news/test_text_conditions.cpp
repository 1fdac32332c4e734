// Tests of the text conditions: person, contract, storyline-player and game conditions.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/player/player_talent_class.h"
#include "model/world/scheduled_game.h"
#include "news_test_world.h"

namespace {

using news_test::FAKE_GAME;
using news_test::NEWS_WORLD;
using ARGS = std::vector<std::pair<void*, int32_t>>;
using CONDITIONS = std::vector<std::pair<int32_t, double>>;

class TextConditions : public NEWS_WORLD {
protected:
    void TearDown() override {
        install_player_scouting_grade_service(nullptr);
        NEWS_WORLD::TearDown();
    }
    // An argument is an untyped pointer plus a kind. The kind has to match the object, because
    // nothing else tells the conditions what the pointer leads to.
    std::pair<void*, int32_t> person(int32_t id) { return {player(id), TEXT_ARG_PERSON}; }
};

TEST_F(TextConditions, PersonConditions) {
    PLAYER& p = *player(1);
    // Several conditions in one row must all hold: a right-handed hitter of 35 passes the age but
    // fails the switch-hitter condition. For velocity, 12 is compared with the band itself, while
    // 95 is taken as mph. Condition 35 is an upper limit: raw intelligence 10 and 73 give levels 0
    // and 2, which pass, and 110 gives level 3, which does not.
    const struct {
        const char* what;
        int16_t age;
        uint8_t bats;
        uint8_t velocity;
        uint8_t intelligence;
        CONDITIONS conditions;
        bool fits;
    } cases[] = {
        {"switch hitter of 35", 35, 3, 0, 0, {{7, 35}, {74, 3}}, true},
        {"switch hitter of 40", 40, 3, 0, 0, {{7, 35}, {74, 3}}, true},
        {"switch hitter of 34", 34, 3, 0, 0, {{7, 35}, {74, 3}}, false},
        {"right-handed hitter of 35", 35, 1, 0, 0, {{7, 35}, {74, 3}}, false},
        {"band 15 is 97 mph", 30, 1, 15, 0, {{18, 95}}, true},
        {"band 13 is 95 mph", 30, 1, 13, 0, {{18, 95}}, false},
        {"band 12 against band 12", 30, 1, 12, 0, {{18, 12}}, true},
        {"band 11 against band 12", 30, 1, 11, 0, {{18, 12}}, false},
        {"band 11 at most 95 mph", 30, 1, 11, 0, {{79, 95}}, true},
        {"intelligence level 0", 30, 1, 0, 10, {{35, 2}}, true},
        {"intelligence level 2", 30, 1, 0, 73, {{35, 2}}, true},
        {"intelligence level 3", 30, 1, 0, 110, {{35, 2}}, false},
        {"first baseman", 30, 1, 0, 0, {{72, 3}}, true},
        {"talent class of a player without a grade", 30, 1, 0, 0, {{15, 3}}, true},
        {"a top league", 30, 1, 0, 0, {{76, 1}}, true},
        {"not a farm league", 30, 1, 0, 0, {{76, 0}}, false},
    };
    // A grade of 0 (no grade) gives the neutral talent class 3.
    install_player_scouting_grade_service([](const PLAYER&, int32_t) { return 0; });
    // All rows share one player, so each pass sets all four fields; a field left out would carry
    // over from the row before.
    for (const auto& c : cases) {
        p.age = c.age;
        p.bats = c.bats;
        p.ratings.true_ratings.pitching_ratings_misc.velocity = c.velocity;
        p.personality_intelligence = c.intelligence;
        EXPECT_EQ(fits(c.conditions, {person(1)}), c.fits) << c.what;
    }
    // A coach is a person but no player; without a person nothing fits.
    EXPECT_TRUE(fits({{8, 99}}, {{coach(1), TEXT_ARG_PERSON}}));
    EXPECT_FALSE(fits({{74, 1}}, {{coach(1), TEXT_ARG_PERSON}}));
    EXPECT_FALSE(fits({{7, 1}}, {}));
    // The talent class from the stars of the scouting grade.
    install_player_scouting_grade_service([](const PLAYER&, int32_t) { return 70; });
    // A grade of 70 has to satisfy both conditions with 6, whereas the grade of 0 above gave class
    // 3.
    EXPECT_TRUE(fits({{16, 6}, {17, 6}}, {person(1)}));
}

TEST_F(TextConditions, PendingFreeAgents) {
    PLAYER& p = *player(1);
    league->rules_financials = 1;
    league->rules_fa_minimum_years = 6;
    p.contract.years = 3;
    p.contract.current_year = 2;
    p.mlb_service_years = 6;
    // Year 2 of a 3-year contract and 6 service years, exactly the league's minimum, make a
    // pending free agent. Value 1 asks for one and value 0 for the opposite, so the two answers
    // must differ.
    EXPECT_TRUE(fits({{11, 1}}, {person(1)}));
    EXPECT_FALSE(fits({{11, 0}}, {person(1)}));
    // An agreed extension alone is enough to end the pending state.
    p.club().contract_extension.years = 2;
    EXPECT_TRUE(fits({{11, 0}}, {person(1)}));
    // The extension is removed again so that the next answer depends only on the service years: 5
    // is below the minimum of 6.
    p.club().contract_extension.years = 0;
    p.mlb_service_years = 5;
    EXPECT_TRUE(fits({{11, 0}}, {person(1)}));
}

TEST_F(TextConditions, ContractConditions) {
    CONTRACT_OFFER offer;
    CONTRACT_OFFER none;
    offer.years = 2;
    offer.salary[0] = offer.salary[1] = 5000000;
    offer.offer_type = CONTRACT_OFFER_EXTENSION;
    offer.answer_gap = -2;
    const ARGS with_offer = {{&offer, TEXT_ARG_CONTRACT}};
    // The average salary is (5000000 + 5000000) / 2 = 5000000, which passes a minimum of 4000000
    // and fails one of 5000001. The answer gap is compared with its sign.
    EXPECT_TRUE(fits({{24, 1}, {25, 2}, {26, 4000000}, {39, -2}, {40, 0}}, with_offer));
    EXPECT_FALSE(fits({{26, 5000001}}, with_offer));
    // A contract of no years has no average salary.
    EXPECT_FALSE(fits({{26, 0}}, {{&none, TEXT_ARG_CONTRACT}}));
    // A missing contract fails even when the condition asks for 0 years; it is not treated as a
    // contract of length 0.
    EXPECT_FALSE(fits({{25, 0}}, {}));
}

TEST_F(TextConditions, StoryPlayerInjuries) {
    PLAYER& p = *player(1);
    p.injury_left = 40;
    p.injury_dtd_injury = 0;
    // The league's last regular-season game is 30 days away.
    auto* game = new SCHEDULED_GAME();
    game->league_id = 1;
    game->home_team = 1;
    game->away_team = 2;
    game->day = 14;
    game->month = 7;
    game->year = 2031;
    db->world->scheduled_games.add(game);
    // The argument holds the player's address, so the later change of injury_left is seen without
    // building the list again.
    const ARGS story = {{&p, TEXT_ARG_STORY_PLAYER}};
    // 40 days meet a minimum of 40 and, with 30 days left to the last game, outlast the regular
    // season.
    EXPECT_TRUE(fits({{63, 0}, {64, 40}, {66, 1}}, story));
    EXPECT_FALSE(fits({{64, 41}}, story));
    team(1)->pos = 1;
    EXPECT_FALSE(fits({{65, 1}}, story)) << "40 days do not outlast the playoffs";
    p.injury_left = 59;
    EXPECT_TRUE(fits({{65, 1}}, story));
    // The injury still lasts 59 days, so only the team's changed position turns the answer around.
    team(1)->pos = 2;
    EXPECT_FALSE(fits({{65, 1}}, story));
    // The story player is read directly: a person argument does not stand in.
    EXPECT_FALSE(fits({{64, 1}}, {person(1)}));
}

// Team 1 sits in slot 1, which is also the batting side, and leads 3 to 1 in the ninth inning with
// three balls, two strikes and all bases taken. The rows test conditions against this one
// situation, so changing a field affects several rows.
TEST_F(TextConditions, GameConditions) {
    FAKE_GAME game;
    game.teams_[0] = team(2);
    game.teams_[1] = team(1);
    game.batter_ = player(1);
    game.pitcher_ = player(2);
    game.inning_ = 9;
    game.batting_side_ = 1;
    game.runs_[1] = 3;
    game.runs_[0] = 1;
    game.balls_ = 3;
    game.strikes_ = 2;
    game.runners_[0] = game.runners_[1] = game.runners_[2] = player(2);
    const ARGS with_game = {{&game, TEXT_ARG_GAME}, {team(1), TEXT_ARG_TEAM}};
    const struct {
        CONDITIONS conditions;
        bool fits;
    } cases[] = {
        {{{81, 9}, {82, 1}, {92, 0}, {85, 1}}, true},
        {{{46, 1}, {47, 1}, {54, 0}, {44, 0}}, true},
        {{{48, 1}}, false},
        {{{83, 2}, {84, 2}}, true},
        {{{62, 1}}, true},
        {{{62, 0}}, false},
        {{{62, 0.5}}, false},
        {{{80, 0}, {87, 0}, {60, 3}, {61, 2}, {69, 0}, {73, 0}}, true},
        {{{57, 10}}, true},
        {{{70, 1}, {43, 1}}, true},
    };
    for (const auto& c : cases) {
        std::string text;
        // Builds a label such as "81=9.000000 82=1.000000 " so that a failing row can be
        // recognised, as the rows have no names.
        for (const auto& [id, value] : c.conditions)
            text += std::to_string(id) + "=" + std::to_string(value) + " ";
        EXPECT_EQ(fits(c.conditions, with_game), c.fits) << text;
    }
    // Without a game, the game conditions are skipped, the count and base ones fail.
    EXPECT_TRUE(fits({{81, 9}, {62, 1}}, {}));
    EXPECT_FALSE(fits({{47, 1}}, {}));
    // Fails even with the value 0, so a missing game is not read as "no".
    EXPECT_FALSE(fits({{44, 0}}, {}));
}

TEST_F(TextConditions, UnknownConditionsFailWithABox) {
    // An unknown id refuses the text instead of being skipped, so a mistyped condition cannot let
    // a text through unnoticed. The box names text object 0 because no id was given here.
    EXPECT_FALSE(fits({{999, 1}}, {}));
    EXPECT_TRUE(
        ui.saw("Error", "TEXT_CATEGORY::check_conditions() - unknown condition-id 999 in text object 0"));
}

}  // namespace
