// Tests of the stuff rule, the repertoire generator, pitch counts and averages, and the repertoire text.
#include <gtest/gtest.h>

#include <vector>

#include "model/player/pitch_repertoire.h"

namespace {

// Kinds count from 1 and slots from 0, so kind 1, the fastball, goes into slot 0. A kind left out
// keeps the default 0, which these tests read as a pitch he does not throw.
PITCH_RATINGS pitches_of(std::initializer_list<std::pair<int32_t, uint8_t>> kinds_and_ratings) {
    PITCH_RATINGS pitches;
    for (const auto& [kind, rating] : kinds_and_ratings) pitches.set(kind - 1, rating);
    return pitches;
}

// A pitcher (by experience and stamina) with the given velocity grade.
PLAYER_RATINGS pitcher_throwing(uint8_t velocity) {
    PLAYER_RATINGS ratings;
    // Experience 120 at position 1 with stamina 60 makes him a pitcher to the generator; the
    // non-pitcher test below uses 50 and 10 and gets a different path.
    ratings.fielding_experience[1] = 120;
    ratings.true_ratings.pitching_ratings_misc.velocity = velocity;
    ratings.true_ratings.pitching_ratings_misc.stamina = 60;
    ratings.true_ratings.pitching_ratings_misc.ground_fly = 54;
    return ratings;
}

// The three personal numbers stand in for a random draw: the generator picks pitches and shares
// from them, so fixed numbers give a repeatable repertoire.
PLAYER_PROFILE profile(int32_t a, int32_t b, int32_t c, int16_t birth_year, uint8_t role) {
    PLAYER_PROFILE p;
    p.position = 1;
    p.role = role;
    p.personal_number_a = a;
    p.personal_number_b = b;
    p.personal_number_c = c;
    p.birth_year = birth_year;
    return p;
}

int32_t pitch_count(const PITCH_RATINGS& pitches) {
    int32_t n = 0;
    for (int32_t i = 0; i < PITCH_KIND_COUNT; ++i) n += pitches.get(i) != 0;
    return n;
}

// Pitches at 0 are skipped, so an empty repertoire passes, and so does one that has lost a pitch.
// Callers that care about this check pitch_count as well.
bool all_at(const PITCH_RATINGS& pitches, uint8_t rating) {
    for (int32_t i = 0; i < PITCH_KIND_COUNT; ++i) {
        if (pitches.get(i) != 0 && pitches.get(i) != rating) return false;
    }
    return true;
}

TEST(StuffFromPitches, FollowsTheWeightsBoostsAndCountFactor) {
    struct CASE {
        const char* what;
        PITCH_RATINGS pitches;
        int32_t velocity;
        bool reliever;
        // The expected value is the rounded product of the weighted sum and the count factor:
        // 113.392 x 1.02 = 115.66 gives 116, and 123.728 x 1.02 = 126.20 gives 126.
        int32_t stuff;
    } cases[] = {
        // boosted 180/150/100, mixed 144/141/104, S = 113.392, C = 1.02
        {"three pitches", pitches_of({{1, 170}, {2, 150}, {3, 100}}), 12, false, 116},
        // sorted curveball, slider, fastball: mixed 168, 141, 112; S = 123.728
        {"the best pitch leads", pitches_of({{3, 170}, {1, 100}, {2, 150}}), 12, false, 126},
        {"no pitches", PITCH_RATINGS(), 12, false, 1},
        {"knuckleball alone: factor 1.0, no low-velocity penalty", pitches_of({{9, 100}}), 3, false, 38},
        {"fastball alone at velocity 3: 0.7 - 0.3", pitches_of({{1, 100}}), 3, false, 9},
        {"velocity 20 adds 0.25", pitches_of({{3, 100}}), 20, false, 43},
        {"rating above 200 boosted", pitches_of({{1, 210}}), 10, false, 46},
        {"reliever counts four pitches", pitches_of({{1, 100}, {2, 100}, {3, 100}, {6, 100}, {8, 100}}), 9,
         true, 97},
        {"top of the scale", pitches_of({{1, 255}, {2, 255}, {3, 255}, {7, 255}}), 20, false, 255},
    };
    for (const CASE& c : cases) {
        EXPECT_EQ(compute_stuff_from_pitches(c.velocity, c.pitches, c.reliever), c.stuff) << c.what;
    }
}

// The stuff of repertoires asked before is remembered: asked again, in another order and with many others
// asked in between, each repertoire, velocity and role gives what it gave the first time.
TEST(StuffFromPitches, IsTheSameAskedAgainWhateverWasAskedBetween) {
    struct ASKED {
        PITCH_RATINGS pitches;
        int32_t velocity;
        bool reliever;
        int32_t stuff = 0;
    };
    std::vector<ASKED> asked;
    // The fixed seed repeats the same sequence on each run. The unsigned product wraps without
    // harm, and the shift and mask leave a number from 0 to 32767.
    uint32_t seed = 77;
    const auto next = [&seed]() {
        seed = seed * 1103515245u + 12345u;
        return (seed >> 16) & 0x7FFFu;
    };
    for (int32_t i = 0; i < 3000; ++i) {
        // About one kind in three is thrown, rated 1 to 255. The modulo is followed by + 1 so that
        // a chosen kind never gets 0, which would mean it is not thrown.
        PITCH_RATINGS pitches;
        for (int32_t kind = 0; kind < PITCH_KIND_COUNT; ++kind)
            if (next() % 3 == 0) pitches.set(kind, static_cast<uint8_t>(next() % 255 + 1));
        const int32_t velocity = static_cast<int32_t>(next() % 20) + 1;
        // The same repertoire under the other role and another velocity, asked next to it.
        asked.push_back({pitches, velocity, false});
        asked.push_back({pitches, velocity, true});
        // The modulo keeps the velocity in 1 to 20 and always changes it: 12 becomes 13, and 20
        // wraps to 1.
        asked.push_back({pitches, velocity % 20 + 1, false});
    }
    // The first pass stores the answers for all 9000 entries; the later passes compare against
    // these, so they test consistency and not the rule itself.
    for (ASKED& a : asked) a.stuff = compute_stuff_from_pitches(a.velocity, a.pitches, a.reliever);
    // Going backwards asks the last entries first, so the earliest ones come back only after
    // thousands of others.
    for (auto a = asked.rbegin(); a != asked.rend(); ++a)
        ASSERT_EQ(compute_stuff_from_pitches(a->velocity, a->pitches, a->reliever), a->stuff);
    // Steps of 7 through groups of three land on each of the three variants in turn: entries 0, 7
    // and 14 are the first, second and third of their groups.
    for (size_t i = 0; i < asked.size(); i += 7)
        ASSERT_EQ(compute_stuff_from_pitches(asked[i].velocity, asked[i].pitches, asked[i].reliever), asked[i].stuff);
    // This ties the remembered answers to the rule: the value worked out in the table above must
    // still come back after all the other repertoires.
    EXPECT_EQ(compute_stuff_from_pitches(12, pitches_of({{1, 170}, {2, 150}, {3, 100}}), false), 116);
}

TEST(StuffFromPitches, PlayerFormUsesTheTrueVelocity) {
    // Velocity 12 is set in the true ratings alone, so getting the 116 of the table's first case
    // shows where this form reads it.
    const PLAYER_RATINGS ratings = pitcher_throwing(12);
    const PITCH_RATINGS pitches = pitches_of({{1, 170}, {2, 150}, {3, 100}});
    EXPECT_EQ(compute_stuff_from_pitches(ratings, pitches, false), 116);
}

TEST(PitchCounts, CountAndAverageTheThrownPitches) {
    PLAYER_RATINGS ratings;
    // The three sets differ in size and in average, so each result below can come from one set
    // only.
    ratings.true_ratings.pitching_ratings_pitches = pitches_of({{1, 100}, {3, 51}});
    ratings.true_ratings.pitching_ratings_pitches_talent = pitches_of({{1, 150}, {3, 90}, {10, 80}});
    ratings.initial_talent.pitches = pitches_of({{4, 61}});
    EXPECT_EQ(count_pitch_types(ratings, false), 2);
    EXPECT_EQ(count_pitch_types(ratings, true), 3);
    EXPECT_EQ(get_average_pitch_rating(ratings, false), 76);  // 75.5
    // The flag does not pick the same set in both functions: the count of 3 comes from the talent
    // pitches of the true ratings, but 61 is the lone pitch of initial_talent. The talent pitches
    // would average 320 / 3, about 107.
    EXPECT_EQ(get_average_pitch_rating(ratings, true), 61);
    // With no pitches there is nothing to divide by, and the average is 0.
    EXPECT_EQ(get_average_pitch_rating(PLAYER_RATINGS(), false), 0);
    EXPECT_EQ(count_pitch_types(PLAYER_RATINGS(), true), 0);
}

TEST(RepertoireText, NamesThePitchesBestFirst) {
    // Names go by falling rating, joined by spaces without commas and with "and" before the last.
    // In the four-pitch case kind 12 at 70 leads as the knucklecurve, then come 10 at 60, 11 at 50
    // and 9 at 40.
    struct CASE {
        PITCH_RATINGS pitches;
        bool best_only;
        const char* text;
    } cases[] = {
        {PITCH_RATINGS(), false, ""},
        {pitches_of({{2, 80}}), false, "slider"},
        {pitches_of({{1, 80}, {2, 90}}), false, "slider and fastball"},
        {pitches_of({{1, 100}, {6, 60}, {3, 120}}), false, "curveball fastball and change up"},
        {pitches_of({{11, 50}, {12, 70}, {10, 60}, {9, 40}}), false,
         "knucklecurve cutter circle change and knuckleball"},
        {pitches_of({{1, 100}, {6, 60}, {3, 120}}), true, "curveball"},
        {PITCH_RATINGS(), true, ""},
    };
    for (const CASE& c : cases) {
        PLAYER_RATINGS ratings;
        ratings.true_ratings.pitching_ratings_pitches = c.pitches;
        EXPECT_STREQ(get_repertoire_text(ratings, c.best_only).c_str(), c.text);
    }
}

TEST(ChooseRepertoire, ANonPitcherGetsAFastballOnly) {
    // The result is the same whether pitches are to be chosen or only rerated, and neither the
    // role of 11 nor the wanted stuff of 100 changes it.
    for (bool choose : {true, false}) {
        PLAYER_RATINGS ratings;
        ratings.fielding_experience[1] = 50;
        ratings.true_ratings.pitching_ratings_misc.stamina = 10;
        ratings.true_ratings.pitching_ratings_misc.velocity = 15;
        // The array is both input and output. The slider and curveball put in here must be gone
        // afterwards, leaving a fastball at the lowest rating.
        PITCH_RATINGS pitches = pitches_of({{2, 90}, {3, 80}});
        choose_pitch_repertoire(ratings, profile(11, 22, 33, 1990, 11), pitches, choose, 0, false, 100);
        EXPECT_EQ(pitches, pitches_of({{1, 1}})) << choose;
    }
}

TEST(ChooseRepertoire, PicksPitchesAndSharesFromThePersonalNumbers) {
    // Starter with c mod 100 = 89: five pitches; fastball first (m mod 5 = 2),
    // then slider, changeup, curveball and forkball by the two pickers.
    PLAYER_RATINGS ratings = pitcher_throwing(10);
    PITCH_RATINGS pitches;
    choose_pitch_repertoire(ratings, profile(1234567, 2345678, 3456789, 1990, 11), pitches, true, 0, false,
                            100);
    EXPECT_EQ(pitch_count(pitches), 5);
    for (uint8_t rating :
         {pitches.fastball, pitches.slider, pitches.changeup, pitches.curveball, pitches.forkball}) {
        EXPECT_GT(rating, 0);
    }
    // Shares: fastball 1.099, changeup 1.089, forkball 0.968, curveball 0.957, slider 0.846.
    EXPECT_GE(pitches.fastball, pitches.changeup);
    // Neighbouring shares are so close that rounding can make their ratings equal, so these checks
    // allow ties; only the largest and smallest share, 1.099 and 0.846, must differ.
    EXPECT_GE(pitches.changeup, pitches.forkball);
    EXPECT_GE(pitches.forkball, pitches.curveball);
    EXPECT_GE(pitches.curveball, pitches.slider);
    EXPECT_GT(pitches.fastball, pitches.slider);
    EXPECT_GE(compute_stuff_from_pitches(10, pitches, false), 100);
    // The generator may write to the velocity, as it does for a knuckleballer, but an ordinary
    // pitcher keeps his.
    EXPECT_EQ(ratings.true_ratings.pitching_ratings_misc.velocity, 10);

    // The same numbers as a short reliever: two pitches.
    PLAYER_RATINGS reliever = pitcher_throwing(10);
    // The array still holds the starter's five pitches. Ending with two shows that choosing
    // replaces what was there instead of adding to it.
    choose_pitch_repertoire(reliever, profile(1234567, 2345678, 3456789, 1990, 12), pitches, true, 0, true,
                            80);
    EXPECT_EQ(pitch_count(pitches), 2);
    EXPECT_GT(pitches.fastball, 0);
}

TEST(ChooseRepertoire, AKnuckleballerLeadsWithTheKnuckleballAtLowVelocity) {
    // b + c = 3211 = 10 x 321 + 1; velocity becomes 3210 mod 3 + 2 = 2.
    PLAYER_RATINGS ratings = pitcher_throwing(14);
    PITCH_RATINGS pitches;
    choose_pitch_repertoire(ratings, profile(5, 3210, 1, 1990, 11), pitches, true, 0, false, 90);
    // The ratings are passed in to be changed: the 14 he started with is overwritten, and his
    // pitches are rated for the new velocity.
    EXPECT_EQ(ratings.true_ratings.pitching_ratings_misc.velocity, 2);
    EXPECT_EQ(pitch_count(pitches), 3);
    EXPECT_GT(pitches.slider, 0);
    EXPECT_GT(pitches.changeup, 0);
    EXPECT_GE(pitches.knuckleball, pitches.slider);
    EXPECT_GT(pitches.knuckleball, pitches.changeup);

    // With c = 1 each sum b + c is again a multiple of 321 plus 1: 964, 1285 and 1606. A remainder
    // mod 3 plus 2 can only be 2, 3 or 4, the range checked below.
    for (int32_t b : {321 * 3, 321 * 4, 321 * 5}) {
        PLAYER_RATINGS other = pitcher_throwing(14);
        choose_pitch_repertoire(other, profile(77, b, 1, 1985, 12), pitches, true, 0, false, 60);
        const int32_t velocity = other.true_ratings.pitching_ratings_misc.velocity;
        EXPECT_TRUE(velocity >= 2 && velocity <= 4) << velocity;
        EXPECT_GT(pitches.knuckleball, 0);
    }
}

TEST(ChooseRepertoire, ReachesTheWantedStuffOrStopsAtTheTop) {
    // These are 60 x 3 x 3 = 540 runs. The largest personal number, 60 x 1299709 + 71, is about 78
    // million and fits in 32 bits.
    for (int32_t seed = 1; seed <= 60; ++seed) {
        const int32_t a = seed * 7919 + 13, b = seed * 104729 + 5, c = seed * 1299709 + 71;
        for (uint8_t role : {uint8_t{11}, uint8_t{12}, uint8_t{13}}) {
            for (double wanted : {40.0, 120.0, 400.0}) {
                // The ratings are built anew for each run because a knuckleballer's velocity is
                // overwritten, which would carry over into the next target. The starting velocity
                // runs from 4 to 19.
                PLAYER_RATINGS ratings = pitcher_throwing(static_cast<uint8_t>(4 + seed % 16));
                PITCH_RATINGS pitches;
                choose_pitch_repertoire(ratings, profile(a, b, c, 1980 + seed % 20, role), pitches, true, 0,
                                        seed % 3 == 0, wanted);
                const int32_t count = pitch_count(pitches);
                EXPECT_TRUE(count >= 1 && count <= 6) << seed;
                EXPECT_TRUE(pitches.fastball || pitches.sinker || pitches.cutter || pitches.knuckleball)
                    << seed;
                // The player form is used so that the stuff is judged at the velocity the
                // generator left, which may not be the one set above.
                const int32_t stuff = compute_stuff_from_pitches(ratings, pitches, false);
                // Stuff tops out at 255, so the target of 400 can only end in one of the last two
                // ways: stuff at its top or every pitch at 255.
                EXPECT_TRUE(stuff >= wanted || stuff == 255 || all_at(pitches, 255))
                    << seed << " " << wanted << " " << stuff;
            }
        }
    }
}

TEST(ChooseRepertoire, ALowTargetReachedAtTheFirstStepRatesEveryPitch1) {
    PLAYER_RATINGS ratings = pitcher_throwing(20);
    PITCH_RATINGS pitches;
    choose_pitch_repertoire(ratings, profile(1234567, 2345678, 3456789, 1990, 11), pitches, true, 0, false,
                            1);
    // The count has to be checked too, since all_at passes over a pitch that was rounded down to 0
    // and so dropped.
    EXPECT_EQ(pitch_count(pitches), 5);
    EXPECT_TRUE(all_at(pitches, 1));
}

TEST(ChooseRepertoire, RerateKeepsThePitchesAndTheirProportions) {
    PLAYER_RATINGS ratings = pitcher_throwing(11);
    // The ratings sum to 175, so the shares are 200 / 175, 100 / 175 and 50 / 175: about 1.143,
    // 0.571 and 0.286.
    PITCH_RATINGS pitches = pitches_of({{1, 100}, {3, 50}, {7, 25}});
    choose_pitch_repertoire(ratings, profile(3, 4, 5, 1990, 11), pitches, false, 0, false, 110);
    EXPECT_EQ(pitch_count(pitches), 3);
    EXPECT_GT(pitches.fastball, 0);
    EXPECT_GT(pitches.curveball, 0);
    EXPECT_GT(pitches.sinker, 0);
    // Each rating is rounded by itself, so one can be off by half and the doubled other by one.
    // The whole-number difference is therefore at most 1.
    EXPECT_NEAR(pitches.fastball, 2 * pitches.curveball, 1);
    EXPECT_NEAR(pitches.curveball, 2 * pitches.sinker, 1);
    EXPECT_GE(compute_stuff_from_pitches(11, pitches, false), 110);
    // The ratings are the shares (2 x rating / 175) at some level, and half a
    // level less would not have reached the target.
    auto at_level = [](double level) {
        return pitches_of({{1, static_cast<uint8_t>(200.0 / 175 * level + 0.5)},
                           {3, static_cast<uint8_t>(100.0 / 175 * level + 0.5)},
                           {7, static_cast<uint8_t>(50.0 / 175 * level + 0.5)}});
    };
    // Neighbouring levels can round to the same three ratings. Searching upwards finds the lowest
    // that matches, so half a level less is sure to give different ratings.
    double level = 0.5;
    while (level < 300 && !(at_level(level) == pitches)) level += 0.5;
    // Without a matching level the last check would compare unrelated ratings, so the test stops
    // here.
    ASSERT_LT(level, 300);
    EXPECT_LT(compute_stuff_from_pitches(11, at_level(level - 0.5), false), 110);
}

TEST(ChooseRepertoire, AnUnreachableTargetStopsWhenEveryPitchIsCapped) {
    // A lone changeup at velocity 1 gives at most 34 stuff.
    PLAYER_RATINGS ratings = pitcher_throwing(1);
    PITCH_RATINGS pitches = pitches_of({{6, 10}});
    choose_pitch_repertoire(ratings, profile(3, 4, 5, 1990, 11), pitches, false, 0, false, 200);
    EXPECT_EQ(pitches, pitches_of({{6, 255}}));

    // An empty array stays empty.
    PITCH_RATINGS none;
    // Rerating adds no pitch of its own, so with no shares to scale the result is empty, unlike
    // the non-pitcher, who is given a fastball.
    choose_pitch_repertoire(ratings, profile(3, 4, 5, 1990, 11), none, false, 0, false, 200);
    EXPECT_EQ(none, PITCH_RATINGS());
}

}  // namespace
