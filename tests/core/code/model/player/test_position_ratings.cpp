// Tests of the defensive position ratings, the best position, the double-play skill and the starter grade.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <iterator>
#include <set>
#include <vector>

#include "model/player/player.h"
#include "model/player/position_ratings.h"
#include "stats_test_world.h"

namespace {

// Gives all nine fielding fields the same value, so a test can start from an even block and change
// only the field it is about. The cast keeps eight bits, so values have to stay within 0 to 255.
FIELDING_RATINGS block(int32_t all) {
    FIELDING_RATINGS r;
    r.infield_range = r.infield_arm = r.turn_doubleplay = r.outfield_range = r.outfield_arm = r.catcher_arm =
        r.catcher_ability = r.infield_error = r.outfield_error = static_cast<uint8_t>(all);
    return r;
}

// Each row rates one position from one block. Two roundings recur in the expected values: 100 /
// 0.55 = 181.8 becomes 182, and with experience in use the result is scaled by experience / 200,
// so 100 halves 182 to 91.
TEST(PositionRating, GatesWeightsAndExperience) {
    struct CASE {
        const char* what;
        FIELDING_RATINGS ratings;
        int32_t position;
        int32_t experience;
        bool play_weights, use_experience;
        int32_t expected;
    };
    // Everything but the infield range stays at 200, so the 0 expected for shortstop can only come
    // from that one field and not from a weak total.
    FIELDING_RATINGS short_range = block(200);
    short_range.infield_range = 69;
    FIELDING_RATINGS weak_catcher = block(5);
    FIELDING_RATINGS first_base = block(100);
    FIELDING_RATINGS poor_outfield = block(30);
    // The two catcher rows differ only in experience, 100 against 99, and so pin the gate to its
    // exact mark. The left field rows show that a rating computed as 0 is lifted to 1 for a player
    // with experience there, but stays 0 when experience is not used.
    const CASE cases[] = {
        {"shortstop with range 69", short_range, 6, 200, false, true, 0},
        {"shortstop with range 69, play weights", short_range, 6, 200, true, false, 0},
        {"catcher with experience 100 passes the gate and rates 1", weak_catcher, 2, 100, false, true, 1},
        {"catcher with experience 99 fails", weak_catcher, 2, 99, false, true, 0},
        {"first base: (30 + 60 + 5 + 5) / 0.55", first_base, 3, 0, false, false, 182},
        {"first base at half experience", first_base, 3, 100, false, true, 91},
        {"first base, play weights: (95 + 5) / 0.55", first_base, 3, 0, true, false, 182},
        {"left field computed as 0 with experience 200", poor_outfield, 7, 200, false, true, 1},
        {"left field computed as 0 without experience", poor_outfield, 7, 0, false, false, 0},
        {"designated hitter", first_base, 10, 200, false, true, 0},
    };
    for (const CASE& c : cases) {
        uint8_t experience[10] = {};
        // Only the rated position gets experience, so reading another slot would show up as a
        // wrong rating. The array ends at index 9, so the designated hitter's 10 has to be
        // diverted to slot 0 to avoid writing past the end.
        experience[c.position < 10 ? c.position : 0] = static_cast<uint8_t>(c.experience);
        EXPECT_EQ(rate_fielding_position(c.ratings, experience, c.play_weights, c.use_experience, false,
                                         c.position),
                  c.expected)
            << c.what;
    }
}

TEST(PositionRating, TheGamesRatingsOfEveryPositionAtOnceMatchTheSingleRatings) {
    // Blocks that pass or fail different gates, at experiences below and above the gates' marks.
    FIELDING_RATINGS infielder = block(150);
    infielder.outfield_range = 20;
    FIELDING_RATINGS outfielder = block(120);
    outfielder.infield_range = 30;
    outfielder.catcher_arm = 5;
    const FIELDING_RATINGS blocks[] = {block(0), block(5), block(30), block(100), block(200), infielder, outfielder};
    const int32_t experiences[] = {0, 9, 10, 49, 50, 99, 100, 200};
    for (const FIELDING_RATINGS& ratings : blocks) {
        for (int32_t exp : experiences) {
            uint8_t experience[10];
            // The step of 7 gives each of the ten slots a different experience, and the remainder
            // keeps them within 0 to 200. With exp 200, slot 1 gets 207 % 201 = 6. A rating that
            // used a neighbour's experience would therefore tend to differ.
            for (int32_t p = 0; p < 10; ++p) experience[p] = static_cast<uint8_t>((exp + 7 * p) % 201);
            // Filled with -1 so that a slot the call does not write can be told from one rated 0.
            // Slot 0 relies on this, as it is expected to keep its -1.
            int16_t with[10] = {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
            int16_t without[10] = {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
            rate_game_positions(ratings, experience, with, without);
            EXPECT_EQ(with[0], -1) << "slot 0 is left alone";
            EXPECT_EQ(without[0], -1);
            // The arrays have ten slots, so the comparison covers positions 1 to 9 and leaves out
            // the designated hitter.
            for (int32_t position = 1; position <= 9; ++position) {
                // Both arrays are compared with ratings that use the play weights; they differ
                // only in whether experience is used.
                EXPECT_EQ(with[position], rate_fielding_position(ratings, experience, true, true, false, position))
                    << "position " << position << ", experience " << int{experience[position]};
                EXPECT_EQ(without[position],
                          rate_fielding_position(ratings, experience, true, false, false, position))
                    << "position " << position << ", experience " << int{experience[position]};
            }
        }
    }
    // Blocks whose fields all differ, each near one of the gates' marks, so that a rating read from the
    // wrong field, or a gate checking the wrong one, shows.
    const int32_t marks[] = {0,  5,  9,  10, 19, 20, 29, 30, 39,  40,  41,
                             49, 50, 59, 60, 69, 70, 89, 90, 100, 150, 255};
    const int32_t experience_marks[] = {0, 9, 10, 49, 50, 99, 100, 150, 200};
    // The fixed seed makes every run draw the same 4000 rounds, so the round number in a failure
    // message is enough to find the block again. Adding or reordering draws changes all later
    // rounds.
    uint32_t state = 12345;
    // A linear congruential step on an unsigned value, where overflow wraps by definition. The
    // upper sixteen bits are used because the low bits of such a generator repeat after short
    // periods. The result lies in 0 to count - 1, so count must be above zero.
    const auto pick = [&state](int32_t count) {
        state = state * 1103515245u + 12345u;
        return static_cast<int32_t>((state >> 16) % static_cast<uint32_t>(count));
    };
    for (int32_t round = 0; round < 4000; ++round) {
        FIELDING_RATINGS ratings;
        // Going through pointers gives each field its own draw, in a fixed order.
        for (uint8_t* field : {&ratings.infield_range, &ratings.infield_arm, &ratings.turn_doubleplay,
                               &ratings.outfield_range, &ratings.outfield_arm, &ratings.catcher_arm,
                               &ratings.catcher_ability, &ratings.infield_error, &ratings.outfield_error})
            *field = static_cast<uint8_t>(marks[pick(std::size(marks))]);
        uint8_t experience[10];
        for (uint8_t& e : experience)
            e = static_cast<uint8_t>(experience_marks[pick(std::size(experience_marks))]);
        int16_t with[10] = {};
        int16_t without[10] = {};
        rate_game_positions(ratings, experience, with, without);
        for (int32_t position = 1; position <= 9; ++position) {
            // ASSERT ends the test at the first mismatch, so one broken rule does not print
            // thousands of failures.
            ASSERT_EQ(with[position],
                      rate_fielding_position(ratings, experience, true, true, false, position))
                << "round " << round << ", position " << position;
            ASSERT_EQ(without[position],
                      rate_fielding_position(ratings, experience, true, false, false, position))
                << "round " << round << ", position " << position;
        }
    }
}

TEST(PositionRating, ShownBlockCatcherGateAsksExperience) {
    PLAYER player;
    // Both blocks hold the same ratings, so the different results below come from how each call
    // treats experience.
    player.ratings.shown_ratings.fielding_ratings = block(150);
    player.ratings.true_ratings.fielding_ratings = block(150);
    // 40 is below the 100 a catcher needs, so the gate fails wherever experience is asked for.
    player.ratings.fielding_experience[2] = 40;
    EXPECT_EQ(player.get_position_rating_current(2, false), 0);
    EXPECT_GT(player.get_position_rating(false, false, 2), 0)
        << "the true block asks experience only when used";
    EXPECT_EQ(player.get_position_rating(false, true, 2), 0);
}

TEST(BestPosition, SpectrumWeighsAgainstTheBestRating) {
    // Catcher rates (200 * 54 - 2000) / 160 = 55; first base (48 + 4 + 4) / 0.55 = 102.
    PLAYER player;
    // Listed at first base, where he also rates higher, so the answer 2 cannot come from simply
    // keeping his listed position.
    player.position = 3;
    FIELDING_RATINGS& r = player.ratings.true_ratings.fielding_ratings;
    r = block(0);
    r.catcher_ability = r.catcher_arm = 54;
    r.infield_range = r.infield_arm = r.turn_doubleplay = 80;
    player.ratings.fielding_experience[2] = 200;
    player.ratings.fielding_experience[3] = 200;
    ASSERT_EQ(player.get_position_rating(false, true, 2), 55);
    ASSERT_EQ(player.get_position_rating(false, true, 3), 102);
    EXPECT_EQ(player.get_best_position(), 2) << "55 + 160 beats 102 + 0";
    EXPECT_EQ(player.best_position_cache, 2);
    // Without experience the catcher gate would now fail, so getting 2 again proves that the
    // stored answer is returned without rating him anew.
    player.ratings.fielding_experience[2] = 0;
    EXPECT_EQ(player.get_best_position(), 2) << "the cached answer stays";

    // The call does more than answer here: it also writes first base into the player's own
    // position.
    PLAYER blank;
    EXPECT_EQ(blank.get_best_position(), 3) << "no ratings: position 0 becomes first base";
    EXPECT_EQ(blank.position, 3);

    // A pitcher without any fielding ratings keeps position 1 and does not fall back to first base
    // as the blank player does.
    PLAYER pitcher;
    pitcher.position = 1;
    EXPECT_EQ(pitcher.get_best_position(), 1);
}

// The day lets the cached best position go; what the player was rated on is kept beside the answer, and
// whatever changed in between, he gets the answer a player of the same ratings works out afresh.
TEST(BestPosition, AnAnswerGivenBackIsAFreshOneAfterEachChange) {
    struct CHANGE {
        const char* what;
        std::function<void(PLAYER&)> apply;
    };
    // The changes pile up on one player, so their order matters. Catching experience is taken away
    // and then restored, which brings back earlier ratings after a different answer has been given
    // in between.
    const CHANGE changes[] = {
        {"nothing changed", [](PLAYER&) {}},
        {"no catching experience", [](PLAYER& p) { p.ratings.fielding_experience[2] = 0; }},
        {"catching experience again", [](PLAYER& p) { p.ratings.fielding_experience[2] = 200; }},
        {"a weak catcher's arm", [](PLAYER& p) { p.ratings.true_ratings.fielding_ratings.catcher_arm = 10; }},
        {"a shortstop's range and arm",
         [](PLAYER& p) {
             // Range, arm, error, double play and experience are raised in one step, so that no
             // single low field holds him back at shortstop.
             FIELDING_RATINGS& r = p.ratings.true_ratings.fielding_ratings;
             r.infield_range = r.infield_arm = 180;
             r.infield_error = r.turn_doubleplay = 150;
             p.ratings.fielding_experience[6] = 200;
         }},
        {"listed in left field", [](PLAYER& p) { p.position = 7; }},
        {"listed nowhere", [](PLAYER& p) { p.position = 0; }},
        {"no ratings left", [](PLAYER& p) { p.ratings.true_ratings.fielding_ratings = block(0); }},
    };
    PLAYER player;
    player.position = 3;
    FIELDING_RATINGS& r = player.ratings.true_ratings.fielding_ratings;
    r = block(0);
    r.catcher_ability = r.catcher_arm = 54;
    r.infield_range = r.infield_arm = r.turn_doubleplay = 80;
    player.ratings.fielding_experience[2] = 200;
    player.ratings.fielding_experience[3] = 200;
    std::vector<int32_t> answers;
    for (const CHANGE& change : changes) {
        SCOPED_TRACE(change.what);
        change.apply(player);
        // A new player has no earlier answer to reuse, so his result is worked out from the
        // ratings alone. If the best position comes to depend on another field, that field must be
        // copied here too.
        PLAYER fresh;
        // Copied before either player is asked, because the call can rewrite a position of 0.
        fresh.position = player.position;
        fresh.ratings.true_ratings.fielding_ratings = player.ratings.true_ratings.fielding_ratings;
        std::copy(std::begin(player.ratings.fielding_experience), std::end(player.ratings.fielding_experience),
                  fresh.ratings.fielding_experience);
        // Without this the call would return the cached position, and the comparison would fail
        // after the first change that moves the answer.
        player.best_position_cache = 0;  // as the day's upkeep lets it go
        const int32_t answer = player.get_best_position();
        EXPECT_EQ(answer, fresh.get_best_position());
        // The position is compared as well, since the call may have replaced it, as it does for a
        // player listed nowhere.
        EXPECT_EQ(player.position, fresh.position);
        answers.push_back(answer);
    }
    // The changes move the answer, so none of them passes by keeping an unchanged one.
    EXPECT_GE(std::set<int32_t>(answers.begin(), answers.end()).size(), 3u);
}

// The rating is scaled by experience / 200 at the position played in the game: 81 * 100 / 200 =
// 40.5.
TEST(TurnDoubleplay, ScaledByExperienceAtTheGamePosition) {
    PLAYER player;
    player.ratings.true_ratings.fielding_ratings.turn_doubleplay = 81;
    player.ratings.fielding_experience[4] = 100;
    player.game_position = 4;
    EXPECT_EQ(player.get_turn_doubleplay_rating(), 41);  // 40.5 rounds away from zero
    // As designated hitter he has no fielding experience to scale by, and the rating comes back
    // whole.
    player.game_position = 10;
    EXPECT_EQ(player.get_turn_doubleplay_rating(), 81);
}

// League 1 (major) has average stuff 100: the threshold is 65 there, 44 in a
// Single A league with equivalence 1.0.
class StarterGrade : public stats_test::STATS_WORLD {
protected:
    void SetUp() override {
        // The base set-up has to run first, because the next line already changes league 1.
        STATS_WORLD::SetUp();
        league(1).avg_rating_stuff = 100;
        LEAGUE& single_a = add_league(3, 4);
        single_a.ml_equivalencies_k = 1.0;
    }
};

TEST_F(StarterGrade, StaminaPitchesAndLevel) {
    struct CASE {
        const char* what;
        int32_t stamina;
        int32_t fastball, slider, changeup, knuckleball;
        int32_t league;
        int32_t grade;
    };
    // Stamina is judged before the pitches: at 49 even three good ones give only grade 1. From
    // there the league decides, as two good pitches give 1 in the majors but 4 in Single A. The
    // knuckleball's 50 passes the Single A threshold of 44 and, counted twice, stands for two
    // pitches.
    const CASE cases[] = {
        {"stamina below 25", 20, 100, 100, 100, 0, 1, 0},
        {"stamina 49", 49, 100, 100, 100, 0, 1, 1},
        {"one good pitch", 60, 100, 0, 0, 0, 1, 0},
        {"two good pitches in the majors", 60, 100, 100, 0, 0, 1, 1},
        {"three good pitches in the majors", 60, 100, 100, 100, 0, 1, 4},
        {"two good pitches in Single A", 60, 100, 100, 0, 0, 3, 4},
        {"a knuckleball counts twice", 60, 0, 0, 0, 50, 3, 4},
    };
    for (const CASE& c : cases) {
        // A new player for each row, so no pitch or stamina is left over from the row before.
        PLAYER& p = add_player(1);
        RATING_SET& r = p.ratings.true_ratings;
        r.pitching_ratings_misc.stamina = static_cast<uint8_t>(c.stamina);
        // The same low velocity in every row, so that only stamina, pitches and league move the
        // grade.
        r.pitching_ratings_misc.velocity = 10;
        r.pitching_ratings_pitches.fastball = static_cast<uint8_t>(c.fastball);
        r.pitching_ratings_pitches.slider = static_cast<uint8_t>(c.slider);
        r.pitching_ratings_pitches.changeup = static_cast<uint8_t>(c.changeup);
        r.pitching_ratings_pitches.knuckleball = static_cast<uint8_t>(c.knuckleball);
        EXPECT_EQ(p.get_starter_grade(c.league, false), c.grade) << c.what;
    }
}

}  // namespace
