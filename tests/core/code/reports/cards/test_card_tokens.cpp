// The tokens of the card templates, filled for a batter and a pitcher of a small world.
#include <gtest/gtest.h>

#include <string>

#include "card_world.h"
#include "model/world/world.h"
#include "reports/cards/card_tokens.h"
#include "zirk/mersenne_twister.h"

namespace {

using card_world::CARD_WORLD;

// Fills template texts for one batter and one pitcher and compares the results with values worked
// out by hand. SetUp gives both a known season line in the world's current year; filled copies a
// text, builds the card's subject from the player and his team, and runs fill_card_tokens on the
// copy. The generator is a member with a fixed seed, so random tokens repeat from run to run.
class CardTokens : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(w.ready());
        batter = w.player(false);
        pitcher = w.player(true);
        ASSERT_NE(batter, nullptr);
        ASSERT_NE(pitcher, nullptr);
        // The arguments are month, year, day, so this is 4 July 1980.
        batter->date_of_birth.set_date(7, 1980, 4);
        batter->nick_name = nullptr;
        batter->nick_name_id = 0;
        card_world::add_batting_line(*batter, w.year(), 100, 30, 4);
        card_world::add_pitching_line(*pitcher, w.year(), 60, 23);
    }
    CARD_SUBJECT card_of(PLAYER* player) {
        CARD_SUBJECT card;
        card.player = player;
        card.team_id = player->team_id;
        card.team = w.database().get_team(player->team_id);
        return card;
    }
    std::string filled(const char* text, PLAYER* player) {
        std::string out = text;
        fill_card_tokens(out, card_of(player), random);
        return out;
    }
    CARD_WORLD w;
    PLAYER* batter = nullptr;
    PLAYER* pitcher = nullptr;
    MT_GENERATOR random{7};
};

TEST_F(CardTokens, PersonStatisticsColourAndLineBreakTokensTakeTheirForms) {
    // The top byte is dropped when the colour is written, so 0xFFFF0000 gives #FF0000.
    w.database().get_team(batter->team_id)->text_color = static_cast<int32_t>(0xFFFF0000u);
    // The batter's 30 hits in 100 at bats give .300, and 23 earned runs in 60 innings give 3.45. A
    // season without a line gives an empty text, but a pitching token for a batter, or the
    // reverse, stays as written. Names are case sensitive, and two escaped line breaks in a row
    // become one.
    const struct {
        const char* text;
        bool pitcher;
        const char* expected;
    } cases[] = {
        {"[%PERSON_DOB]", false, "07/04/1980"},
        {"[%SEASON_AVG]", false, ".300"},
        {"[%SEASON_HR] HR", false, "4 HR"},
        {"[%SEASON_ERA]", true, "3.45"},
        {"[%SEASON2_HR]", false, ""},
        {"[%SEASON_W]", false, "[%SEASON_W]"},
        {"[%SEASON_AVG]", true, "[%SEASON_AVG]"},
        {"[%TEAM_TEXT_COLOR]", false, "#FF0000"},
        {"one\\n\\ntwo", false, "one\ntwo"},
        {"[%season_avg]", false, "[%season_avg]"},
        {"[%PERSON_NICK_NAME]", false, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(filled(c.text, c.pitcher ? pitcher : batter), c.expected) << c.text;
}

TEST_F(CardTokens, YearsAreShortenedWithoutLeadingZeroAndOldSeasonsReadTheirOwnLines) {
    w.farm.world().current_date.year = 2005;
    // SEASON7 reaches seven years back, 2005 - 7 = 1998, so it must read this line: 10 / 50 =
    // .200. The current year shortens to 5, not 05.
    card_world::add_batting_line(*batter, 1998, 50, 10, 1);
    EXPECT_EQ(filled("[%YEAR2]", batter), "5");
    EXPECT_EQ(filled("[%SEASON7_YEAR2]", batter), "98");
    EXPECT_EQ(filled("[%SEASON7_AVG]", batter), ".200");
}

TEST_F(CardTokens, TeamTokensStayWithoutATeamAndRandomDigitsAreDrawnPerOccurrence) {
    CARD_SUBJECT card = card_of(batter);
    // The team id is still set; the missing team pointer is what leaves the token unfilled, while
    // the person's token is filled as usual.
    card.team = nullptr;
    std::string text = "[%TEAM_NAME] [%PERSON_ID]";
    fill_card_tokens(text, card, random);
    EXPECT_EQ(text, "[%TEAM_NAME] " + std::to_string(batter->id));
    std::string tokens;
    for (int32_t i = 0; i < 40; ++i) tokens += "[%RANDOM_NUMBER]";
    fill_card_tokens(tokens, card, random);
    ASSERT_EQ(tokens.size(), 40u);
    // A digit differing from the first proves that the tokens do not share one draw.
    EXPECT_NE(tokens.find_first_not_of(tokens[0]), std::string::npos) << tokens;
    EXPECT_EQ(tokens.find_first_not_of("0123456789"), std::string::npos) << tokens;
}

}  // namespace
