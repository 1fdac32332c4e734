// Tests of the manager home page's words and line score: games behind, owner mood and its picture, fan
// interest, weaknesses, reputation, and the innings a played game shows.
#include <gtest/gtest.h>

#include <string>

#include "framework/screen_frame.h"
#include "model/world/scheduled_game.h"
#include "pages/manager/manager_home_texts.h"

namespace {

namespace mh = manager_home;

// Byte 189 is the one-half sign in Latin-1 and Windows-1252. It is built from its number because
// the same sign in UTF-8 takes two bytes and would not compare equal.
const std::string HALF(1, static_cast<char>(189));

TEST(ManagerHomeTexts, GamesBehindShowTheHalfSign) {
    const struct {
        // Half a game shows the sign alone, without a leading zero, and level teams show a dash.
        double gb;
        std::string text;
    } cases[] = {{0.0, "-"}, {0.5, HALF}, {3.5, "3" + HALF}, {3.0, "3"}, {12.5, "12" + HALF}};
    for (const auto& c : cases) EXPECT_EQ(games_behind_text(c.gb), c.text) << c.gb;
}

TEST(ManagerHomeTexts, OwnerMoodWordsAndPictures) {
    // The pairs 91 and 90, 50 and 49, and 16 and 15 stand on either side of a step. At 0 the
    // picture must be an empty string, since EXPECT_STREQ tells null from "".
    const struct {
        int32_t satisfaction;
        const char* text;
        const char* picture;
    } cases[] = {{91, "Ecstatic", "PLAYER_MOOD_GREAT"},     {90, "Delighted", "PLAYER_MOOD_VERY_GOOD"},
                 {50, "Good", "PLAYER_MOOD_GOOD"},           {49, "Normal", "PLAYER_MOOD_UNDECIDED"},
                 {35, "Unhappy", "PLAYER_MOOD_UNHAPPY"},     {16, "Angry", "PLAYER_MOOD_VERY_UNHAPPY"},
                 {15, "Mad", "PLAYER_MOOD_ANGRY"},           {0, "-", ""}};
    for (const auto& c : cases) {
        EXPECT_STREQ(mh::owner_mood_text(c.satisfaction), c.text) << c.satisfaction;
        EXPECT_STREQ(mh::owner_mood_picture(c.satisfaction), c.picture) << c.satisfaction;
    }
}

TEST(ManagerHomeTexts, FanInterestIsHeldToItsScale) {
    EXPECT_EQ(mh::fan_interest_text(120), "100 / 100");
    // The scale starts at 1, so -5 is raised to 1 and not to 0.
    EXPECT_EQ(mh::fan_interest_text(-5), "1 / 100");
    EXPECT_EQ(mh::fan_interest_text(57), "57 / 100");
}

TEST(ManagerHomeTexts, WeaknessesListTheWeakPositions) {
    int32_t ratings[14] = {};
    EXPECT_EQ(mh::team_weaknesses_text(ratings), "no weaknesses at all.");
    ratings[13] = -2;
    EXPECT_EQ(mh::team_weaknesses_text(ratings), "a weakness with their closer.");
    ratings[2] = -3;
    ratings[10] = -3;  // the designated hitter is never rated
    // Each slot stands for a position: 2 is the catcher, 7 left field and 13 the closer, set
    // above. A rating of -1 reads as slight, -2 as plain and -3 as a gaping hole, and the text
    // follows slot order.
    ratings[7] = -1;
    EXPECT_EQ(mh::team_weaknesses_text(ratings),
              "a gaping hole at catcher, a slight weakness in left field and a weakness with their closer.");
}

TEST(ManagerHomeTexts, RatingsFollowTheStrengthRank) {
    const struct {
        // Among 7 teams the middle rank, 4, rates 0 and the ends rate 3 and -3. Rank 0 and a lone
        // team also give 0, while rank 9 of 7 is held at -3.
        int32_t rank;
        int32_t teams;
        int32_t rating;
    } cases[] = {{1, 7, 3}, {4, 7, 0}, {7, 7, -3}, {6, 7, -2}, {2, 7, 2}, {0, 7, 0}, {1, 1, 0}, {9, 7, -3}};
    for (const auto& c : cases) EXPECT_EQ(mh::rating_from_rank(c.rank, c.teams), c.rating) << c.rank << "/" << c.teams;
}

TEST(ManagerHomeTexts, ReputationAndExpectationWords) {
    EXPECT_STREQ(mh::reputation_text(5), "Average GM");
    EXPECT_STREQ(mh::reputation_text(0), "Greenhorn");
    EXPECT_STREQ(mh::reputation_text(10), "Living Legend");
    EXPECT_STREQ(mh::owner_expectation_text(4), "Playoffs");
    EXPECT_STREQ(mh::owner_expectation_text(9), "None");
}

TEST(ManagerHomeTexts, ReplaceFirstChangesOneOccurrence) {
    std::string text = "%p and %p, %pl";
    // "%p" also begins "%pl", so in a text where "%pl" came first, replacing "%p" before it would
    // leave a stray "l".
    mh::replace_first(text, "%pl", "17");
    mh::replace_first(text, "%p", "9");
    EXPECT_EQ(text, "9 and %p, 17");
    mh::replace_first(text, "%x", "1");
    EXPECT_EQ(text, "9 and %p, 17");
}

// A played game of the innings with one run in each away inning.
void play_innings(SCHEDULED_GAME& game, int32_t innings, int32_t away_runs, int32_t home_runs) {
    game.played = 1;
    game.innings = static_cast<uint8_t>(innings);
    for (int32_t i = 0; i < innings; ++i) {
        // Row 0 is the away side and row 1 the home side. Runs fall one per inning from the first,
        // so neither count may exceed the innings, or the totals below would outgrow the cells.
        game.line_score[0][i] = i < away_runs ? 1 : 0;
        game.line_score[1][i] = i < home_runs ? 1 : 0;
    }
    game.runs0 = static_cast<uint8_t>(away_runs);
    game.runs1 = static_cast<uint8_t>(home_runs);
}

TEST(ManagerHomeTexts, LineScoreShowsNineInnings) {
    SCHEDULED_GAME long_game;
    play_innings(long_game, 12, 3, 4);
    mh::LINE_SCORE score = mh::make_line_score(long_game);
    // Nine columns ending at the 12th inning start at 12 - 9 + 1 = 4.
    EXPECT_EQ(score.first_inning, 4);
    EXPECT_EQ(score.innings[0], "4");
    EXPECT_EQ(score.innings[8], "12");

    SCHEDULED_GAME short_game;
    play_innings(short_game, 7, 2, 1);
    score = mh::make_line_score(short_game);
    EXPECT_EQ(score.first_inning, 1);
    // After 7 innings the headings still run to 9, but the cells of the unplayed innings are
    // empty, unlike the "0" of a scoreless seventh.
    EXPECT_EQ(score.innings[8], "9");
    EXPECT_EQ(score.cells[0][6], "0");
    EXPECT_EQ(score.cells[0][7], "");
    EXPECT_EQ(score.cells[1][8], "");

    // The home side won without batting in the ninth.
    SCHEDULED_GAME home_win;
    // The home runs fall in innings 1 to 5, leaving its ninth at zero with a 5 to 2 lead, the case
    // that shows an X.
    play_innings(home_win, 9, 2, 5);
    score = mh::make_line_score(home_win);
    EXPECT_EQ(score.cells[1][8], "X");
    EXPECT_EQ(score.cells[0][8], "0");
    // A walk-off in the ninth shows its runs.
    home_win.line_score[1][8] = 1;
    // Only the inning's cell changed and runs1 is still 5, so the run in the ninth itself replaces
    // the X.
    EXPECT_EQ(mh::make_line_score(home_win).cells[1][8], "1");
}

}  // namespace
