// The generator's tables and inputs, its rating steps, body and career, character and amateur lines, origin
// and names, and whole players of each creation mode.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <iterator>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "database/database.h"
#include "development/generator_steps.h"
#include "development/player_generator.h"
#include "development_world.h"
#include "model/player/player.h"
#include "model/stats/statistics_lines.h"
#include "model/world/school.h"
#include "mytools/enum_codes.h"
#include "zirk/game_random.h"

namespace {

using development_world::DOMINICAN;
using development_world::MAJOR_LEAGUE;
using development_world::MINOR_LEAGUE;
using development_world::USA;
using development_world::WORLD_YEAR;

// Each test runs in a world of its own, so it may change leagues, delete cities or add players
// without undoing it. Most tests call one step of the generator directly on a player they set up
// by hand, and those near the end make whole players.
class Generator : public development_world::DEVELOPMENT_WORLD {};

// Returns the smallest and largest of repeated draws. The tests compare both ends exactly, so the
// number of draws must be large enough to meet them: with ten equally likely values, 400 draws
// miss one end with a chance of about 5e-19.
template <typename F>
std::pair<int32_t, int32_t> range_of(F draw, int32_t times = 400) {
    // The start values lie outside the drawn numbers, so the first draw replaces both of them.
    int32_t low = 1 << 30, high = -(1 << 30);
    for (int32_t i = 0; i < times; ++i) {
        const int32_t v = draw();
        low = std::min(low, v);
        high = std::max(high, v);
    }
    return {low, high};
}

// --- Tables and inputs ---------------------------------------------------------------------

TEST_F(Generator, TablesGiveTheRowsOfTheirPercentiles) {
    // A table call and the exact ends of the values it may give. Both ends must be met, not merely
    // kept to.
    struct CASE {
        const char* what;
        std::function<int32_t()> draw;
        int32_t low, high;
    };
    // The cases sit at the edges of the tables. Second base jumps from 36-38 home runs at
    // percentile 9999 to 45-47 at 10000. Walks below 1 take the lowest row, and those above 10000
    // fall back to 140-149, below the row of 10000 itself.
    const CASE cases[] = {
        {"catcher average at 10000", [] { return average_from_table(POSITION_CATCHER, 10000); }, 350, 359},
        {"left field average at 9999", [] { return average_from_table(POSITION_LEFT_FIELD, 9999); }, 350,
         359},
        {"center field average at 9999", [] { return average_from_table(POSITION_CENTER_FIELD, 9999); }, 350,
         359},
        {"second base home runs at 9984", [] { return home_runs_from_table(POSITION_SECOND_BASE, 9984); }, 36,
         38},
        {"second base home runs at 9999", [] { return home_runs_from_table(POSITION_SECOND_BASE, 9999); }, 36,
         38},
        {"second base home runs at 10000", [] { return home_runs_from_table(POSITION_SECOND_BASE, 10000); },
         45, 47},
        {"walks below 1", [] { return walks_from_table(-50); }, 10, 19},
        {"walks at 10000", [] { return walks_from_table(10000); }, 150, 159},
        {"walks above 10000", [] { return walks_from_table(10400); }, 140, 149},
        {"strikeouts below 1", [] { return strikeouts_from_table(0); }, 20, 29},
        {"strikeouts at 10000", [] { return strikeouts_from_table(10000); }, 150, 159},
        {"strikeouts above 10000", [] { return strikeouts_from_table(10002); }, 140, 149},
        {"hit by pitch at 10000", [] { return hit_by_pitch_from_table(10000); }, 15, 15},
        {"pitcher walks at 10000", [] { return pitcher_walks_from_table(PITCHER_ROLE_STARTER, 10000); }, 98,
         104},
        {"closer walks at 10000", [] { return pitcher_walks_from_table(PITCHER_ROLE_CLOSER, 10000); }, 98,
         104},
        {"starter home runs at 10000",
         [] { return pitcher_home_runs_from_table(PITCHER_ROLE_STARTER, 10000); }, 28, 29},
        {"designated hitter average (first base)",
         [] { return average_from_table(POSITION_DESIGNATED_HITTER, 1); }, 200, 209},
    };
    for (const CASE& c : cases) {
        const auto [low, high] = range_of(c.draw);
        EXPECT_EQ(low, c.low) << c.what;
        EXPECT_EQ(high, c.high) << c.what;
    }
    // Second base never hits 39 to 44.
    for (int32_t pct = 1; pct <= 10000; pct += 7)
        EXPECT_FALSE(home_runs_from_table(POSITION_SECOND_BASE, pct) >= 39 &&
                     home_runs_from_table(POSITION_SECOND_BASE, pct) <= 44);
    // The lift ends at 130, which stays as it is, while 129 becomes 142. A value just under the
    // limit thus ends above one that stands on it.
    EXPECT_EQ(lift_low_strikeouts(129), 142);
    EXPECT_EQ(lift_low_strikeouts(130), 130);
}

TEST_F(Generator, RatingInputsByLeagueAndNation) {
    PLAYER player;
    player.position = POSITION_CATCHER;
    LEAGUE* major = league(MAJOR_LEAGUE);
    // The two averages differ from each other, so a target taken from the wrong rating would show.
    major->avg_rating_contact = 100;
    major->avg_rating_stuff = 120;
    // Feeder leagues measure against the league they feed.
    auto* school = development_world::add_league(*database->world, 3, LEAGUE_LEVEL_HIGH_SCHOOL, 0);
    school->feeding_league_id = MAJOR_LEAGUE;
    auto* college = development_world::add_league(*database->world, 4, LEAGUE_LEVEL_COLLEGE, 0);
    college->feeding_league_id = MAJOR_LEAGUE;
    // With an average contact of 100, the high school league gets 55 percent of it as its target
    // and the college league 70 percent.
    EXPECT_EQ(compute_rating_inputs(*database, player, 0, school, nullptr).batting_targets.contact, 55);
    EXPECT_EQ(compute_rating_inputs(*database, player, 0, college, nullptr).batting_targets.contact, 70);
    // The call for the college league marks the player himself, not just the inputs it returns.
    EXPECT_EQ(player.college, 1);
    // An average of 0 (no players yet) counts as 100.
    EXPECT_EQ(compute_rating_inputs(*database, player, 0, school, nullptr).batting_targets.eye, 55);

    // A minor league measures against its parent's averages; a league without parent sets no targets.
    const RATING_INPUTS minor = compute_rating_inputs(*database, player, 2, league(MINOR_LEAGUE), nullptr);
    EXPECT_EQ(minor.reference_league, major);
    EXPECT_EQ(minor.batting_targets.contact, 100);
    EXPECT_EQ(minor.pitching_targets.stuff, 120);
    // The major league has no parent here, so contact gets 255, the top of the range, which limits
    // nothing. The three modes agree on it.
    for (int32_t mode : {0, 2, 3}) {
        const RATING_INPUTS own = compute_rating_inputs(*database, player, mode, major, nullptr);
        EXPECT_EQ(own.batting_targets.contact, 255) << mode;
    }
    const RATING_INPUTS amateur = compute_rating_inputs(*database, player, 3, major, nullptr);
    // In this mode the average factor falls to 0.3, while the hit-by-pitch factor stays at 1.0.
    EXPECT_NEAR(amateur.own.avg, 0.3, 1e-9);
    EXPECT_NEAR(amateur.own.hp, 1.0, 1e-9);

    // Nations: quality 5 gives 5/6.5 + 1/5 of the top league's average factor.
    major->ml_equivalencies_avg = 0.9;
    PLAYER amateur_player;
    const RATING_INPUTS q5 = compute_rating_inputs(*database, amateur_player, 3, nullptr, nation(USA));
    // With a quality of 5 and a factor of 0.9 this is 4.5 / 6.5 + 0.18, about 0.872. The reference
    // factors are the same as the player's own.
    EXPECT_NEAR(q5.own.avg, 5 * 0.9 / 6.5 + 0.9 / 5, 1e-9);
    EXPECT_NEAR(q5.reference.k, q5.own.k, 1e-9);
    EXPECT_EQ(q5.batting_targets.contact, 30);  // 30 % for an international amateur
    // Working out the inputs of an international amateur also hides him, so the call changes the
    // player it is given. The professional below is a separate player for that reason.
    EXPECT_EQ(amateur_player.hidden, 1);
    PLAYER professional;
    EXPECT_EQ(compute_rating_inputs(*database, professional, 2, nullptr, nation(USA)).batting_targets.contact,
              100);

    // A world without (living) leagues: modifiers 1.0, equivalencies 0.2 + 0.16 x quality.
    for (int32_t i = 0; i < database->world->leagues.get_count(); ++i)
        database->world->leagues.get_as<LEAGUE>(i)->deleted = 1;
    // The leagues are still in the list but marked deleted, so the inputs must come from the
    // nation alone: 0.2 + 0.16 x 4 = 0.84 for a quality of 4. Without a league to measure against,
    // the target is 255.
    const RATING_INPUTS bare =
        compute_rating_inputs(*database, amateur_player, 3, nullptr, nation(DOMINICAN));
    EXPECT_NEAR(bare.own.avg, 0.2 + 0.16 * 4, 1e-9);
    EXPECT_NEAR(bare.reference.hr, 0.2 + 0.16 * 4, 1e-9);
    EXPECT_DOUBLE_EQ(bare.modifiers.stamina, 1.0);
    EXPECT_EQ(bare.batting_targets.contact, 255);
}

// A free agent is measured against his league's averages even in a league without parent (a new world's
// major-league free agent starts at about the league's level, his potential drawn in full); his own
// factors are lowered by one draw of 0.851..0.9 (hit by pitch kept), and his reference factors stay his
// league's as they were or, on the other half of the draws, become his reference league's.
TEST_F(Generator, AFreeAgentsInputsByTheLeagueHeIsMadeFor) {
    PLAYER player;
    player.position = POSITION_PITCHER;
    LEAGUE* major = league(MAJOR_LEAGUE);
    LEAGUE* minor = league(MINOR_LEAGUE);
    major->avg_rating_stuff = 120;
    major->avg_rating_control = 0;  // no players counted yet: 100
    // The factors 1.0 and 0.6 make it visible whose factors were taken. In the major league own
    // and reference are the same, so one reference value is expected there and two in the minor
    // league.
    for (LEAGUE* each : {major, minor}) {
        const double factor = each == major ? 1.0 : 0.6;
        each->ml_equivalencies_avg = each->ml_equivalencies_hr = each->ml_equivalencies_eb = factor;
        each->ml_equivalencies_bb = each->ml_equivalencies_k = each->ml_equivalencies_hp = factor;
    }
    struct CASE {
        LEAGUE* league;
        double own;                   // the league's own factor
        std::set<double> references;  // the reference factors met over the draws
    };
    for (const CASE& c : {CASE{major, 1.0, {1.0}}, CASE{minor, 0.6, {0.6, 1.0}}}) {
        std::set<double> references;
        // Each seed makes one choice between the two reference factors. With 40 of them, the
        // chance of missing one of the two is about 2 in 2^40.
        for (uint32_t seed = 1; seed <= 40; ++seed) {
            zirk_srand(seed);
            const RATING_INPUTS in =
                compute_rating_inputs(*database, player, CREATION_FREE_AGENT, c.league, nullptr);
            EXPECT_EQ(in.pitching_targets.stuff, 120) << seed;
            EXPECT_EQ(in.pitching_targets.control, 100) << seed;
            // Recovers the lowering draw from the average: 0.528 in a league of 0.6 gives 0.88.
            // The loop below then requires the same draw in the other four factors, which shows
            // that one draw serves them together.
            const double u = in.own.avg / c.own;
            EXPECT_GE(u, 0.851 - 1e-9) << seed;
            EXPECT_LE(u, 0.9 + 1e-9) << seed;
            for (const double factor : {in.own.hr, in.own.eb, in.own.bb, in.own.k})
                EXPECT_NEAR(factor, u * c.own, 1e-9) << seed;
            EXPECT_NEAR(in.own.hp, c.own, 1e-9) << seed;
            // The set compares doubles exactly, so the reference factors must be the league's
            // numbers untouched. A factor that had been multiplied by the lowering draw would add
            // further members.
            references.insert(in.reference.avg);
            EXPECT_NEAR(in.reference.k, in.reference.avg, 1e-9) << seed;
        }
        EXPECT_EQ(references, c.references) << c.own;
    }
}

// --- Rating steps --------------------------------------------------------------------------------

TEST_F(Generator, SplitsWithinThePlatoonFactors) {
    PLAYER player;
    // A reference into the player, so the ratings set here are the ones the split step reads and
    // the ones the potential is compared with further down.
    BATTING_RATINGS& overall = player.ratings.true_ratings.batting_ratings_overall;
    overall.gap = 100;
    overall.babip = 100;
    // Collects the different gap ratings by batting hand and by the pitcher's hand. The sets are
    // sorted, so their first and last members are the ends of the range met.
    std::set<int32_t> right_l, right_r, left_l, left_r;
    for (int32_t i = 0; i < 2000; ++i) {
        for (const uint8_t bats : {HANDEDNESS_RIGHT, HANDEDNESS_LEFT}) {
            player.bats = bats;
            // The second argument asks for drawn splits. The third, used further down, lets the
            // step replace the potential.
            generate_batter_split_ratings(player, true, false);
            const RATING_SET& r = player.ratings.true_ratings;
            (bats == HANDEDNESS_RIGHT ? right_l : left_l).insert(r.batting_ratings_vsl.gap);
            (bats == HANDEDNESS_RIGHT ? right_r : left_r).insert(r.batting_ratings_vsr.gap);
        }
    }
    // With an overall gap of 100, the splits read as percentages. A right-handed batter gets 98 to
    // 112 against left-handers and 87 to 95 against right-handers, and a left-handed batter 81 to
    // 94 and 105 to 116. The ends are exact, hence the 2,000 rounds.
    EXPECT_EQ(*right_l.begin(), 98);
    EXPECT_EQ(*right_l.rbegin(), 112);
    EXPECT_EQ(*right_r.begin(), 87);
    EXPECT_EQ(*right_r.rbegin(), 95);
    EXPECT_EQ(*left_r.begin(), 105);
    EXPECT_EQ(*left_r.rbegin(), 116);
    EXPECT_EQ(*left_l.begin(), 81);
    EXPECT_EQ(*left_l.rbegin(), 94);

    // A potential BABIP at 0.9 of the overall one is replaced, one above kept.
    for (const auto& [potential, replaced] : {std::pair{90, true}, std::pair{91, false}}) {
        // The potential starts empty except for its BABIP, so it can equal the overall block only
        // if the step copied that whole block over it. With an overall BABIP of 100, the limit
        // lies at 90.
        player.ratings.true_ratings.batting_ratings_talent = BATTING_RATINGS{};
        player.ratings.true_ratings.batting_ratings_talent.babip = static_cast<uint8_t>(potential);
        generate_batter_split_ratings(player, false, true);
        EXPECT_EQ(player.ratings.true_ratings.batting_ratings_talent == overall, replaced) << potential;
    }
    // Without the draw the splits equal the overall ratings they take.
    generate_batter_split_ratings(player, false, false);
    EXPECT_EQ(player.ratings.true_ratings.batting_ratings_vsl.gap, 100);
    EXPECT_EQ(player.ratings.true_ratings.batting_ratings_vsr.babip, 100);
}

TEST_F(Generator, PitcherWorkloadAndMovementSplits) {
    CREATION_MODIFIERS modifiers;
    PLAYER starter;
    starter.position = POSITION_PITCHER;
    starter.role = PITCHER_ROLE_STARTER;
    starter.ratings.true_ratings.pitching_ratings_pitches.knuckleball = 40;
    PLAYER reliever;
    reliever.position = POSITION_PITCHER;
    reliever.role = PITCHER_ROLE_RELIEVER;
    // The same two players are used for each round, so a step that added to the old stamina
    // instead of setting it would leave the range in time.
    for (int32_t i = 0; i < 2000; ++i) {
        generate_pitcher_role_values(starter, modifiers, true);
        EXPECT_GE(starter.ratings.true_ratings.pitching_ratings_misc.stamina, 150);
        generate_pitcher_role_values(reliever, modifiers, true);
        EXPECT_GE(reliever.ratings.true_ratings.pitching_ratings_misc.stamina, 5);
        EXPECT_LE(reliever.ratings.true_ratings.pitching_ratings_misc.stamina, 200);
    }
    PLAYER fielder;
    fielder.position = POSITION_SHORTSTOP;
    generate_pitcher_role_values(fielder, modifiers, true);
    // A fielder gets 1 and not 0 for both values, so the ratings he does not use still stand at
    // the bottom of the scale.
    EXPECT_EQ(fielder.ratings.true_ratings.pitching_ratings_misc.stamina, 1);
    EXPECT_EQ(fielder.ratings.true_ratings.pitching_ratings_misc.hold, 1);

    PITCHING_RATINGS& overall = starter.ratings.true_ratings.pitching_ratings_overall;
    overall.stuff = overall.control = overall.movement = 100;
    // With 1910 as the last argument, movement takes no split: both sides keep the overall 100 in
    // each of the 200 rounds, although drawn splits are asked for.
    for (int32_t i = 0; i < 200; ++i) {
        generate_pitcher_split_ratings(starter, true, false, 1910);
        EXPECT_EQ(starter.ratings.true_ratings.pitching_ratings_vsl.movement, 100);
        EXPECT_EQ(starter.ratings.true_ratings.pitching_ratings_vsr.movement, 100);
    }
}

TEST_F(Generator, AgeFractionsOfAProspect) {
    struct CASE {
        double age;
        double low, high;
    };
    // The last two arguments of the call are a middle of 0.6 and a width of 0.07. At 23 the
    // fraction lies within 0.6 plus or minus 0.035, at 18.5 it lies lower with the same width, at
    // 16 it is fixed at 0.1 and at 30 at 1.0.
    const CASE cases[] = {{23.0, 0.565, 0.635}, {18.5, 0.11, 0.18}, {16.0, 0.1, 0.1}, {30.0, 1.0, 1.0}};
    for (const CASE& c : cases) {
        for (int32_t i = 0; i < 500; ++i) {
            const double f = draw_age_development_fraction(c.age, 0.6, 0.07);
            // The small allowance takes up rounding of the doubles at the ends, which matters most
            // where low and high are the same number.
            EXPECT_GE(f, c.low - 1e-9) << c.age;
            EXPECT_LE(f, c.high + 1e-9) << c.age;
        }
    }
}

TEST_F(Generator, FieldingExperienceAndTheFieldingModifier) {
    PLAYER catcher;
    catcher.position = POSITION_CATCHER;
    catcher.age = 18;
    GENERATOR_STATE state;
    generate_player_fielding_experience(CREATION_PROFESSIONAL, catcher, state);
    // The catcher's experience at his own position is fixed at 160 for this mode, so no range is
    // needed.
    EXPECT_EQ(catcher.ratings.fielding_experience[POSITION_CATCHER], 160);

    // Modifier 0.9 scales by 1.0; 1.9 by 2.0 (turn double play and catcher ability never).
    for (int32_t position = POSITION_PITCHER; position <= POSITION_DESIGNATED_HITTER; ++position) {
        // The scale is the modifier plus 0.1, so these two players differ by a factor of exactly
        // 2.
        CREATION_MODIFIERS neutral, doubled;
        neutral.fielding = 0.9;
        doubled.fielding = 1.9;
        PLAYER a, b;
        a.position = b.position = static_cast<uint8_t>(position);
        GENERATOR_STATE sa, sb;
        // Both players are made from the same seed, so they draw the same numbers and what differs
        // comes from the modifier alone. The seed has to be set again before the second call.
        zirk_srand(400 + position);
        generate_player_fielding_ratings(a, neutral, sa);
        zirk_srand(400 + position);
        generate_player_fielding_ratings(b, doubled, sb);
        const FIELDING_RATINGS& fa = a.ratings.true_ratings.fielding_ratings;
        const FIELDING_RATINGS& fb = b.ratings.true_ratings.fielding_ratings;
        EXPECT_EQ(fa.turn_doubleplay, fb.turn_doubleplay);
        EXPECT_EQ(fa.catcher_ability, fb.catcher_ability);
        // Doubling stops at 255, the top of the scale: a range of 100 becomes 200, and one of 140
        // becomes 255 instead of 280.
        EXPECT_EQ(fb.infield_range, std::min(255, 2 * fa.infield_range));
        EXPECT_EQ(fb.outfield_arm, std::min(255, 2 * fa.outfield_arm));
        EXPECT_GE(fa.infield_range, 1)
            << "position " << position;  // the designated hitter fields as a first baseman
    }
}

// --- Body and career ----------------------------------------------------------------------------------

TEST_F(Generator, BirthDatesAgesAndLevelCaps) {
    PLAYER player;
    // Bundles the database, the player and the choices that the steps share. A test that calls a
    // single step must itself fill the fields the step reads, here the date and the mode.
    GENERATOR_CALL call(*database, player);
    call.today = database->world->current_date;
    call.mode = CREATION_PROFESSIONAL;
    for (int32_t i = 0; i < 3000; ++i) {
        // Each round overwrites the birth date. 29 February is left out, so each player has a
        // birthday in every year.
        generate_birth_date(call);
        EXPECT_FALSE(player.date_of_birth.month == 2 && player.date_of_birth.day == 29);
    }
    // Double A, a professional drawn at 33.
    LEAGUE* double_a =
        development_world::add_league(*database->world, 5, LEAGUE_LEVEL_DOUBLE_A, MAJOR_LEAGUE);
    call.league = double_a;
    for (int32_t i = 0; i < 300; ++i) {
        // The step changes both the birth date and the age, so each round starts again from a man
        // of 33 born 34 years before the world's year. The double A league must bring him down to
        // a birth 25 to 28 years back.
        player.date_of_birth.set_date(6, WORLD_YEAR - 34, 15);
        player.age = 33;
        apply_age_caps_and_experience(call);
        EXPECT_GE(player.date_of_birth.year, WORLD_YEAR - 28);
        EXPECT_LE(player.date_of_birth.year, WORLD_YEAR - 25);
    }
    // Created ages 20 to 24.
    LEAGUE* aged = development_world::add_league(*database->world, 6, LEAGUE_LEVEL_MAJOR, 0);
    // The birth year lies one more than the age before the world's year: 20 gives WORLD_YEAR - 21
    // and 24 gives WORLD_YEAR - 25. The bounds below are these two ends.
    aged->created_age_min = 20;
    aged->created_age_max = 24;
    call.league = aged;
    for (int32_t mode : {CREATION_FREE_AGENT, CREATION_PROFESSIONAL}) {
        call.mode = mode;
        for (int32_t i = 0; i < 500; ++i) {
            generate_birth_date(call);
            EXPECT_GE(player.date_of_birth.year, WORLD_YEAR - 25);
            EXPECT_LE(player.date_of_birth.year, WORLD_YEAR - 21);
        }
    }
}

TEST_F(Generator, HandsHeightsAndServiceTime) {
    for (int32_t position :
         {POSITION_SECOND_BASE, POSITION_THIRD_BASE, POSITION_SHORTSTOP, POSITION_DESIGNATED_HITTER}) {
        PLAYER player;
        player.position = static_cast<uint8_t>(position);
        for (int32_t i = 0; i < 300; ++i) {
            // Drawn again for the same player each time, so a left hand would show even if it were
            // rare. The designated hitter follows the rule of the three infield positions.
            generate_player_handedness(player);
            EXPECT_EQ(player.throws, HANDEDNESS_RIGHT) << position;
        }
    }
    // The second argument is the draw. The pitcher still gains an inch when it goes past 999, and
    // the same 999 makes a catcher four inches shorter.
    EXPECT_EQ(height_in_inches(POSITION_PITCHER, 1100), 83);
    EXPECT_EQ(height_in_inches(POSITION_PITCHER, 999), 82);
    EXPECT_EQ(height_in_inches(POSITION_CATCHER, 999), 78);

    PLAYER player;
    player.age = 26;
    player.experience = 0;
    for (int32_t i = 0; i < 200; ++i) {
        // Repeated on one player, so the years must be set and not added up, and the options must
        // stay within 3 each time.
        generate_service_time(player, league(MAJOR_LEAGUE));
        EXPECT_TRUE(player.pro_service_years == 5 || player.pro_service_years == 6);
        EXPECT_LE(player.options_used, 3);
    }
    // No league, or a feeder league: nothing.
    PLAYER untouched;
    untouched.age = 30;
    generate_service_time(untouched, nullptr);
    EXPECT_EQ(untouched.pro_service_years, 0);
}

// --- Character and amateur lines
// ----------------------------------------------------------------------------

TEST_F(Generator, InjuryPronenessAndPersonality) {
    // The values reach past 99 on purpose: 140 must still give a class from 1 to 5.
    for (int32_t v : {1, 50, 99, 140}) {
        for (int32_t i = 0; i < 50; ++i) {
            const int32_t c = injury_proneness_class(v, true);
            EXPECT_GE(c, 1);
            EXPECT_LE(c, 5);
        }
    }
    int32_t free_fielders = 0, free_pitchers = 0, capped = 0, free_existing = 0;
    constexpr int32_t draws = 20000;
    for (int32_t i = 0; i < draws; ++i) {
        // New players on each turn, because the step may read ratings that an earlier call left in
        // the player.
        PLAYER fielder, pitcher, veteran;
        fielder.position = POSITION_CATCHER;
        pitcher.position = POSITION_PITCHER;
        generate_player_injury_proneness(fielder, false);
        generate_player_injury_proneness(pitcher, false);
        if (fielder.prone_overall == 1 && fielder.prone_leg == 1 && fielder.prone_arm == 1) ++free_fielders;
        if (pitcher.prone_overall == 1 && pitcher.prone_leg == 1 && pitcher.prone_arm == 1) ++free_pitchers;
        // At 40 the ratings grow high enough to reach the limit of 200. The counter of capped
        // players proves after the loop that the limit was met, so the check below it is not an
        // idle one.
        veteran.age = 40;
        generate_player_injury_proneness(veteran, true);
        EXPECT_LE(veteran.prone_leg, 200);
        if (veteran.prone_leg == 200) ++capped;
        PLAYER existing;
        existing.age = 25;
        // With the flag set, the chance of a player free of all injuries, drawn for new players,
        // does not apply. The share of such players must then come out far lower than for the
        // fielders and pitchers.
        generate_player_injury_proneness(existing, true);
        if (existing.prone_leg == 1 && existing.prone_arm == 1 && existing.prone_back == 1) ++free_existing;
    }
    // With the flag only a durable player's three draws of 1 make all ones (about 1 in 450).
    EXPECT_LT(100.0 * free_existing / draws, 0.6);
    // 1 in 25 and 1 in 40, plus the durable players whose three draws were 1.
    EXPECT_NEAR(100.0 * free_fielders / draws, 4.2, 0.8);
    // 1 in 40 is 2.5 percent, and about 0.2 comes from the durable players, which makes 2.7. For
    // the fielders it is 4.0 and the same 0.2.
    EXPECT_NEAR(100.0 * free_pitchers / draws, 2.7, 0.6);
    EXPECT_GT(capped, 0);

    GENERATOR_STATE top;
    top.band = TALENT_BAND_TOP;
    for (int32_t i = 0; i < 2000; ++i) {
        PLAYER person;
        generate_person_personality(person, top);
        // A player of the top band has a floor under this trait, so no draw may give less than 21.
        EXPECT_GE(person.trait_a, 21);
        // When intelligence and work ethic together reach 210, leadership goes straight to its top
        // of 200. Below that sum it may take any value up to 200.
        const int32_t sum = person.personality_intelligence + person.personality_work_ethic;
        if (sum >= 210) {
            EXPECT_EQ(person.personality_leader, 200);
        }
        EXPECT_LE(person.personality_leader, 200);
    }
}

TEST_F(Generator, AmateurLinesOfCollegeProspects) {
    auto* school = new SCHOOL;
    // The level is read back further down as the competition level of the hitter, who names this
    // school by the id 1. The pitcher has no school set and still gets his line.
    school->school_level = 2;
    school->is_college = 1;
    database->world->schools.add(school);
    for (int32_t i = 0; i < 200; ++i) {
        PLAYER starter;
        starter.position = POSITION_PITCHER;
        starter.role = PITCHER_ROLE_STARTER;
        starter.college = 1;
        starter.ratings.true_ratings.pitching_ratings_misc.stamina = 150;
        // The lines are worked out from the potential, so the test sets that block and leaves the
        // current ratings alone.
        PITCHING_RATINGS& potential = starter.ratings.true_ratings.pitching_ratings_talent;
        potential.stuff = potential.control = potential.movement = 100;
        generate_amateur_statistics(starter, *database);
        // An ASSERT, because the lines below read entry 0 of the list.
        ASSERT_EQ(starter.lists().season_pitching_lines.get_count(), 1);
        EXPECT_EQ(starter.lists().season_batting_lines.get_count(), 0);
        const auto* line = starter.lists().season_pitching_lines.get_as<BASIC_PITCHING_STATS>(0);
        EXPECT_GE(line->g, 14);
        EXPECT_LE(line->g, 20);
        EXPECT_EQ(line->g, line->gs);
        // About six and three quarter innings a start, counted in whole innings. 14 starts make
        // 94.5, kept as 94, or 6.71 a start, which is why a small margin is needed.
        EXPECT_NEAR(static_cast<double>(line->ip) / line->gs, 6.75, 0.1);
        EXPECT_EQ(line->level_id, LEAGUE_LEVEL_COLLEGE);
        EXPECT_EQ(line->year, WORLD_YEAR);

        PLAYER hitter;
        hitter.position = POSITION_SHORTSTOP;
        hitter.college = 1;
        hitter.school_id = 1;
        hitter.ratings.true_ratings.batting_ratings_talent.contact = 120;
        hitter.ratings.true_ratings.running_ratings.speed = 90;
        hitter.ratings.true_ratings.running_ratings.stealing = 90;
        generate_amateur_statistics(hitter, *database);
        ASSERT_EQ(hitter.lists().season_batting_lines.get_count(), 1);
        const auto* bat = hitter.lists().season_batting_lines.get_as<BASIC_BATTING_STATS>(0);
        EXPECT_EQ(hitter.competition_level, 2);
        // The average lies in a band set by a contact potential of 120. It is worked out from
        // whole hits and at-bats, and so are its bounds.
        EXPECT_GE(static_cast<double>(bat->h) / bat->ab, 0.317);
        EXPECT_LE(static_cast<double>(bat->h) / bat->ab, 0.364);
        EXPECT_GE(bat->cs, 1);

        // A two-way player: the pitching line first, then the batting line.
        PLAYER both;
        both.position = POSITION_PITCHER;
        both.role = PITCHER_ROLE_RELIEVER;
        both.college = 1;
        GENERATOR_STATE two_way;
        // The flag in the state decides that both kinds of line are written. The position alone
        // would give this player a pitching line and nothing else.
        two_way.two_way = 1;
        generate_amateur_statistics(both, *database, two_way);
        EXPECT_EQ(both.lists().season_pitching_lines.get_count(), 1);
        EXPECT_EQ(both.lists().season_batting_lines.get_count(), 1);
    }
}

// Counting fields that a formula takes below 0 (few doubles, a dominant
// pitcher's earned runs) stay at 0 instead of wrapping around in their byte.
TEST_F(Generator, AmateurCountsNeverWrapBelowZero) {
    for (int32_t i = 0; i < 300; ++i) {
        PLAYER hitter;
        hitter.position = POSITION_FIRST_BASE;
        hitter.college = 1;
        BATTING_RATINGS& potential = hitter.ratings.true_ratings.batting_ratings_talent;
        potential.contact = potential.babip = 60;
        // Gap and power at the bottom push the formulas for doubles and triples below 0. Stored in
        // a byte, -3 would read as 253, which the limit of 20 below catches.
        potential.gap = 1;
        potential.power = 1;
        generate_amateur_statistics(hitter, *database);
        const auto* bat = hitter.lists().season_batting_lines.get_as<BASIC_BATTING_STATS>(0);
        EXPECT_LT(bat->d, 20);
        EXPECT_LT(bat->t, 20);

        PLAYER ace;
        ace.position = POSITION_PITCHER;
        ace.role = PITCHER_ROLE_STARTER;
        ace.ratings.true_ratings.pitching_ratings_misc.stamina = 150;
        PITCHING_RATINGS& arm = ace.ratings.true_ratings.pitching_ratings_talent;
        // Very high ratings push the earned runs of the formula below 0. The check against the
        // innings pitched notices a wrapped count.
        arm.stuff = 250;
        arm.control = 200;
        arm.movement = 250;
        ace.ratings.true_ratings.pitching_ratings_pitches.fastball = 250;
        generate_amateur_statistics(ace, *database);
        const auto* pitch = ace.lists().season_pitching_lines.get_as<BASIC_PITCHING_STATS>(0);
        EXPECT_LE(pitch->er, pitch->ip);
        // Earned runs are part of the runs, so the total may not be smaller even when both stand
        // at 0.
        EXPECT_GE(pitch->r, pitch->er);
    }
}

// --- Origin and names
// --------------------------------------------------------------------------------------------

TEST_F(Generator, ForeignersByTheLeaguesShare) {
    LEAGUE* major = league(MAJOR_LEAGUE);
    // Shares of 0 and 100 leave nothing to chance, so each single draw can be checked without a
    // margin.
    for (const auto& [share, foreigners] : {std::pair{0, false}, std::pair{100, true}}) {
        major->foreigner_percentage = static_cast<int16_t>(share);
        for (int32_t i = 0; i < 300; ++i) {
            PERSON person;
            pick_random_nationality(*database, person, major, USA);
            EXPECT_EQ(person.nation_id != USA, foreigners) << share;
            // A person also leaves this step with a name, a face and a city of birth, whichever
            // nation was drawn. The city needs a nation that has some, and the next test covers
            // one without.
            EXPECT_NE(person.first_name, nullptr);
            EXPECT_GE(person.facial_type, 1);
            EXPECT_GE(person.city_of_birth_id, 1);
        }
    }
}

TEST_F(Generator, ANationWithoutCitiesGivesNoCityOfBirth) {
    NATION* bare = development_world::add_nation(*database->world, 9, "Atlantis", 1, 5, 7);
    // Empties the list of cities that the new nation came with. The draw must then cope with an
    // empty list and leave the city at 0, which stands for none.
    ptrarray_delete_all<CITY>(bare->cities);
    bare->population = 0;
    for (int32_t i = 0; i < 50; ++i) {
        PERSON person;
        pick_random_nationality(*database, person, nullptr, 9);
        EXPECT_EQ(person.nation_id, 9);
        EXPECT_EQ(person.city_of_birth_id, 0);
    }
}

TEST_F(Generator, AmericanHomeNationMix) {
    std::map<int32_t, int32_t> nations;
    constexpr int32_t draws = 10000;
    for (int32_t i = 0; i < draws; ++i) {
        PERSON person;
        pick_random_nationality(*database, person, nullptr, USA);
        ++nations[person.nation_id];
    }
    // The world lacks most of the table's nations: those draws stay at home.
    EXPECT_NEAR(100.0 * nations[DOMINICAN] / draws, 8.7, 1.0);
    // The same kind of check as for the Dominican share above. Together the two take about 16
    // percent, and the home share below has a lower bound because it also takes in the draws for
    // absent nations.
    EXPECT_NEAR(100.0 * nations[3] / draws, 7.3, 1.0);  // Venezuela
    EXPECT_GT(100.0 * nations[USA] / draws, 70.0);
}

// A home nation of continent 6 keeps nine in ten of its players; the rest come from any nation of its
// continent, never from another one.
TEST_F(Generator, ANationOfContinentSixDrawsItsOthersFromItsContinent) {
    WORLD& world = *database->world;
    development_world::add_nation(world, 40, "Home Isle", 2, 6, 0);
    // The second nation of continent 6 gives the home nation a neighbour to lose players to. The
    // third lies on continent 5 and must stay without any.
    development_world::add_nation(world, 41, "Near Isle", 2, 6, 0);
    development_world::add_nation(world, 42, "Far Land", 2, 5, 0);
    std::map<int32_t, int32_t> nations;
    constexpr int32_t draws = 4000;
    for (int32_t i = 0; i < draws; ++i) {
        PERSON person;
        pick_random_nationality(*database, person, nullptr, 40);
        ++nations[person.nation_id];
    }
    // The sum over the two nations of the continent equals the number of draws, so no player went
    // to another nation. A margin would hide a rare stray.
    EXPECT_EQ(nations[40] + nations[41], draws);
    // Of the tenth drawn from the continent, half stays at home.
    EXPECT_NEAR(100.0 * nations[41] / draws, 5.0, 1.5);
}

TEST_F(Generator, SonsNeedElevenFathersAndNickNamesNeedEleven) {
    LEAGUE* major = league(MAJOR_LEAGUE);
    PLAYER prospect;
    prospect.age = 18;
    // The fresh world has too few former players, so the search gives up and tells so by its
    // result.
    EXPECT_FALSE(make_son_of_former_player(*database, prospect, *major));

    // Exactly ten nick names: "Randomize Player Names" keeps every nick name.
    DATABASE& db = *database;
    for (int32_t i = 0; i < db.names.get_count(); ++i) {
        PERSON_NAME* entry = db.names.get_as<PERSON_NAME>(i);
        // Taking two of the names out of the draws brings the number down to the edge case of ten.
        // The flag excludes them without removing them from the list.
        if (entry->is_nick_name != 0 && entry->name.equals_text("Ace10")) entry->excluded_from_draws = 1;
        if (entry->is_nick_name != 0 && entry->name.equals_text("Ace11")) entry->excluded_from_draws = 1;
    }
    // Tells the database that the entries were edited directly, before the names are drawn below.
    db.names_changed();
    auto* player = new PLAYER;
    player->nation_id = USA;
    // The name is held twice, as a pointer and as an id, and both must be set to the same entry.
    player->nick_name = db.find_name("Ace3");
    player->nick_name_id = player->nick_name->id;
    db.add_player(player);
    assign_random_nick_names(db);
    // The nick name is kept because there are too few to draw from, while the first name is still
    // given in the same run.
    EXPECT_STREQ(player->get_nick_name().c_str(), "Ace3");
    EXPECT_NE(player->first_name, nullptr);
}

// The search for a father asks every former player of the right age whether he played in the league: a
// retired one whose lists were out of memory lets go of them again at once, not at the day's end, and keeps
// every line.
TEST_F(Generator, TheSearchForAFatherLetsGoOfTheRetiredPlayersListsItReads) {
    // The global database pointer is set to the world of the test for the time of the search and
    // put back at the end, so that code that goes through the global meets the same players.
    DATABASE* const previous = gs_game_database;
    gs_game_database = database.get();
    std::vector<PLAYER*> fathers;
    // Twelve fathers, because a search needs at least eleven. They share age, nation and league,
    // so each one has to be asked.
    for (int16_t i = 0; i < 12; ++i) {
        auto* father = new PLAYER;
        father->age = 45;
        father->retired = 1;
        father->nation_id = USA;
        database->assign_default_person_names(*father);
        auto* line = new BASIC_BATTING_STATS;
        line->league_id = MAJOR_LEAGUE;
        line->year = 1990;
        // A different number of at-bats for each father, 100 to 111, so the reload below can tell
        // that each got his own line back.
        line->ab = static_cast<int16_t>(100 + i);
        father->lists_part().season_batting_lines.add(line);
        database->add_player(father);
        fathers.push_back(father);
    }
    // The end of the day puts the lists of retired players away. The next line checks that this
    // happened, since otherwise the search would find them in memory and the test would show
    // nothing.
    database->settle_day_end();
    for (const PLAYER* father : fathers) ASSERT_TRUE(father->has_put_away_lists());

    PLAYER prospect;
    prospect.age = 18;
    EXPECT_TRUE(make_son_of_former_player(*database, prospect, *league(MAJOR_LEAGUE)));
    for (size_t i = 0; i < fathers.size(); ++i) {
        PLAYER& father = *fathers[i];
        // Three signs of the same state: the put-away data is still there, no lists are in memory,
        // and the loaded flag is off. The find call is used because it does not make the part it
        // looks for.
        EXPECT_TRUE(father.has_put_away_lists()) << i;
        EXPECT_EQ(father.find_lists_part(), nullptr) << i;
        EXPECT_EQ(father.stats_loaded, 0) << i;
        // Reading the lists again must give exactly one line, neither lost nor doubled by the
        // search.
        database->load_retired_player(&father);
        ASSERT_EQ(father.lists().season_batting_lines.get_count(), 1) << i;
        EXPECT_EQ(father.lists().season_batting_lines.get_as<BASIC_BATTING_STATS>(0)->ab, 100 + static_cast<int32_t>(i));
    }
    gs_game_database = previous;
}

// A player of the database with a batting line in the league, named by his number.
PLAYER* add_former_player(DATABASE& database, int32_t number, int16_t age, bool retired, int32_t league_id) {
    auto* player = new PLAYER;
    player->age = age;
    player->retired = retired ? 1 : 0;
    player->nation_id = development_world::USA;
    // The default names come first because they include a last name, which the next line replaces.
    database.assign_default_person_names(*player);
    // The number in the last name tells later which father was drawn, since the son takes that
    // name.
    player->set_last_name(("Father" + std::to_string(number)).c_str(), &database);
    auto* line = new BASIC_BATTING_STATS;
    line->league_id = league_id;
    line->year = 1990;
    // The line in the league makes him a former player of it, whatever his age and whether he is
    // retired or still active.
    player->lists_part().season_batting_lines.add(line);
    database.add_player(player);
    return player;
}

// Within a scope the search draws the fathers a walk of the player list draws: a seeded run of sons of
// several ages, retired and active former players of both leagues, and a former player added between two
// sons in a deleted player's slot at the head of the list.
TEST_F(Generator, AScopedSearchForFathersDrawsTheFathersOfTheWalk) {
    // Plays the same story once with a scope and once without and returns the names drawn. Any
    // difference in the order of the fathers or in the number of random draws shows in the names.
    const auto sons = [this](bool scoped) {
        SetUp();  // a fresh world, the draws seeded again
        DATABASE* const previous = gs_game_database;
        // Set after SetUp, because that makes a new database and an earlier pointer would refer to
        // the old one.
        gs_game_database = database.get();
        // Added before the others so that his slot lies at the head of the list. His id is noted
        // before he is deleted, because he must not be read afterwards.
        PLAYER* gone = add_former_player(*database, 99, 50, false, MAJOR_LEAGUE);
        const int32_t gone_id = gone->id;
        // Ages run from 30 to 65 and then start again at 30. Even numbers are retired and each
        // fifth player belongs to the minor league, so the search must pass over men of the wrong
        // age or league.
        for (int32_t n = 0; n < 48; ++n) {
            add_former_player(*database, n, static_cast<int16_t>(30 + n % 36), n % 2 == 0,
                              n % 5 == 4 ? MINOR_LEAGUE : MAJOR_LEAGUE);
        }
        database->delete_player(gone);
        database->settle_day_end();
        // The optional lets one function cover both runs: without a scope it stays empty. It is
        // emptied again before the global pointer is put back.
        std::optional<FATHER_SEARCH_SCOPE> scope;
        if (scoped) scope.emplace(*database, *league(MAJOR_LEAGUE));
        std::vector<std::string> names;
        const int16_t ages[] = {18, 22, 17, 25, 18, 21};
        for (size_t i = 0; i < std::size(ages); ++i) {
            PLAYER prospect;
            prospect.age = ages[i];
            const bool son = make_son_of_former_player(*database, prospect, *league(MAJOR_LEAGUE));
            // A dash marks a son without a father, which no last name made here can equal.
            names.push_back(son ? prospect.get_last_name().c_str() : "-");
            // After the second son, a new former player must take the freed slot, which the
            // comparison of ids proves. The scope has already gathered its players by then and
            // still has to take him in at his place in the list.
            if (i == 1) EXPECT_EQ(add_former_player(*database, 100, 47, false, MAJOR_LEAGUE)->id, gone_id);
        }
        scope.reset();
        gs_game_database = previous;
        return names;
    };
    const std::vector<std::string> walked = sons(false);
    // Each of the six sons must have found a father. Two runs full of dashes would agree as well
    // and prove nothing.
    EXPECT_EQ(std::count(walked.begin(), walked.end(), "-"), 0);
    EXPECT_EQ(sons(true), walked);
}

// Within a scope each player is asked once: fathers who lose their lines in the league after the first son
// still count for the next son of the scope; a scope for another league, or none, walks the players anew.
TEST_F(Generator, AScopedSearchAsksEachPlayerOnce) {
    DATABASE* const previous = gs_game_database;
    gs_game_database = database.get();
    std::vector<PLAYER*> fathers;
    for (int32_t n = 0; n < 12; ++n) fathers.push_back(add_former_player(*database, n, 45, true, MAJOR_LEAGUE));
    // Puts the lists of the twelve retired fathers away, so that the first search has to read them
    // in.
    database->settle_day_end();
    const auto son = [this](int16_t age) {
        PLAYER prospect;
        prospect.age = age;
        return make_son_of_former_player(*database, prospect, *league(MAJOR_LEAGUE));
    };
    {
        // The scope remembers what the players answered for as long as it lives. The block around
        // it sets its end, which the last check below needs.
        const FATHER_SEARCH_SCOPE scope(*database, *league(MAJOR_LEAGUE));
        EXPECT_TRUE(son(18));
        for (PLAYER* father : fathers) {
            // The lists must be loaded before the lines can be deleted, and then put away again so
            // that a later reading finds them empty. From here on a new walk finds no father.
            database->load_retired_player(father);
            ptrarray_delete_all<BASIC_BATTING_STATS>(father->lists_part().season_batting_lines);
            EXPECT_TRUE(father->put_away_lists());
        }
        // A son of another age still finds a father, since the remembered answers do not depend on
        // the age asked for first.
        EXPECT_TRUE(son(20));
        // The inner scope is for the minor league while the son is sought in the major league. Its
        // answers do not fit, so the players are walked and the deleted lines count.
        const FATHER_SEARCH_SCOPE other(*database, *league(MINOR_LEAGUE));
        EXPECT_FALSE(son(20));
    }
    // Both scopes have ended, so the search without one sees the players as they are now and finds
    // nobody.
    EXPECT_FALSE(son(18));
    gs_game_database = previous;
}

// The son of a former player takes his father's last name with " Jr.", once more when it has one; a father
// without a last name leaves the son without one.
TEST_F(Generator, AFormerPlayersSonTakesHisFathersLastName) {
    DATABASE* const previous = gs_game_database;
    gs_game_database = database.get();
    const struct {
        const char* father;
        const char* son;
    } cases[] = {{"Stone", "Stone Jr."}, {"Stone Jr.", "Stone Jr. Jr."}, {nullptr, ""}};
    for (const auto& c : cases) {
        // A fresh world for each case, so the only fathers are those of the case. The global
        // pointer has to follow the new database.
        SetUp();
        gs_game_database = database.get();
        // Eleven is the smallest number that allows a search. They share one last name, so the
        // result does not depend on which of them is drawn.
        for (int32_t n = 0; n < 11; ++n) {
            PLAYER* father = add_former_player(*database, n, 45, false, MAJOR_LEAGUE);
            if (c.father != nullptr) {
                father->set_last_name(c.father, database.get());
            } else {
                // The pointer and the id are cleared together, as a name counts as missing only
                // when both agree.
                father->last_name = nullptr;
                father->last_name_id = 0;
            }
        }
        PLAYER prospect;
        prospect.age = 18;
        // Gives the prospect a last name of his own first. In the case without a father's name,
        // the empty result then shows that the old name was taken away.
        database->assign_default_person_names(prospect);
        ASSERT_TRUE(make_son_of_former_player(*database, prospect, *league(MAJOR_LEAGUE))) << c.son;
        EXPECT_STREQ(prospect.get_last_name().c_str(), c.son);
        // The id must belong to the entry the pointer names, or be 0 when there is no name.
        EXPECT_EQ(prospect.last_name_id, c.father != nullptr ? prospect.last_name->id : 0) << c.son;
    }
    gs_game_database = previous;
}

// --- Whole players
// ------------------------------------------------------------------------------------------------

TEST_F(Generator, WholePlayersOfEachKind) {
    LEAGUE* major = league(MAJOR_LEAGUE);
    // Position 1 asks for a pitcher and leaves the role open, so a hundred of them are made to
    // meet the roles by chance.
    for (int32_t i = 0; i < 100; ++i) {
        auto pitcher =
            create_random_player(1, *database, CREATION_PROFESSIONAL, major, nullptr, false, false, false);
        EXPECT_EQ(pitcher->position, POSITION_PITCHER);
        EXPECT_GE(pitcher->role, PITCHER_ROLE_STARTER);
        EXPECT_LE(pitcher->role, PITCHER_ROLE_CLOSER);
    }
    auto fill_in = create_random_player(POSITION_CATCHER, *database, CREATION_PROFESSIONAL, major, nullptr,
                                        false, true, false);
    // A fill-in player gets a fixed name and no drawn one. His work ethic and service days stay at
    // 0 as well.
    EXPECT_STREQ(fill_in->get_first_name().c_str(), "Joe");
    EXPECT_STREQ(fill_in->get_last_name().c_str(), "Unknown");
    EXPECT_EQ(fill_in->fill_in, 1);
    EXPECT_EQ(fill_in->personality_work_ethic, 0);
    EXPECT_EQ(fill_in->mlb_service_days, 0);
    EXPECT_EQ(fill_in->secondary_service_days, 0);

    // Made for a nation and not for a league, so the ids that would tie him to a league stay at 0.
    auto amateur = create_random_player(0, *database, CREATION_INTERNATIONAL_AMATEUR, nullptr,
                                        nation(DOMINICAN), false, false, false);
    EXPECT_EQ(amateur->hidden, 1);
    EXPECT_EQ(amateur->draft_league_id, 0);
    EXPECT_EQ(amateur->last_league_id, 0);

    for (int32_t i = 0; i < 30; ++i) {
        auto prospect =
            create_random_player(0, *database, CREATION_DRAFT_PROSPECT, major, nullptr, false, false, true);
        EXPECT_EQ(prospect->draft_eligible, 1);
        EXPECT_EQ(prospect->school_id, 0);  // no school pick yet
        // Year and level come from whichever line he has. The pitching line is looked at first,
        // since a two-way player has both.
        int32_t year = 0, level = 0;
        if (prospect->lists().season_pitching_lines.get_count() > 0) {
            const auto* line = prospect->lists().season_pitching_lines.get_as<BASIC_PITCHING_STATS>(0);
            year = line->year;
            level = line->level_id;
        } else if (prospect->lists().season_batting_lines.get_count() > 0) {
            const auto* line = prospect->lists().season_batting_lines.get_as<BASIC_BATTING_STATS>(0);
            year = line->year;
            level = line->level_id;
        } else {
            // Notes the failure without leaving the test. The year stays 0 and fails the check
            // below too.
            ADD_FAILURE() << "a prospect without an amateur line";
        }
        EXPECT_EQ(year, WORLD_YEAR);
        EXPECT_TRUE(level == LEAGUE_LEVEL_COLLEGE || level == LEAGUE_LEVEL_HIGH_SCHOOL);
    }

    // A request outside 0..13 is made as a random position.
    auto odd =
        create_random_player(77, *database, CREATION_PROFESSIONAL, major, nullptr, false, false, false);
    // The bounds are those of a position drawn at random, pitcher to right field. A designated
    // hitter is not among them.
    EXPECT_GE(odd->position, POSITION_PITCHER);
    EXPECT_LE(odd->position, POSITION_RIGHT_FIELD);
}

TEST_F(Generator, APlayerOfEachKindIsMadeWithHisClubPartAndLinesBesideHim) {
    // A load makes each player's club part and line lists as it reads him; a player made in play has them
    // from his making too, not from whichever walk first asks for them, and no retired player's day-end list
    // takes him for it.
    LEAGUE* major = league(MAJOR_LEAGUE);
    struct KIND {
        const char* what;
        int32_t position;
        int32_t mode;
        LEAGUE* league;
        NATION* nation;
        bool fill_in;
        bool amateur_history;
    };
    const KIND kinds[] = {
        {"professional", 1, CREATION_PROFESSIONAL, major, nullptr, false, false},
        {"fill-in", POSITION_CATCHER, CREATION_PROFESSIONAL, major, nullptr, true, false},
        {"international amateur", 0, CREATION_INTERNATIONAL_AMATEUR, nullptr, nation(DOMINICAN), false, false},
        {"draft prospect", 0, CREATION_DRAFT_PROSPECT, major, nullptr, false, true},
    };
    // Taken before the first player is made, so the comparison at the end shows whether making
    // players added anyone to the list.
    const size_t holders = retired_players_holding_parts().size();
    for (const KIND& k : kinds) {
        auto made = create_random_player(k.position, *database, k.mode, k.league, k.nation, false, k.fill_in,
                                         k.amateur_history);
        ASSERT_NE(made, nullptr) << k.what;
        // The find calls look without making the part, so they must come before club() below,
        // which is an ordinary access to it.
        EXPECT_NE(made->find_club_part(), nullptr) << k.what;
        EXPECT_NE(made->find_lists_part(), nullptr) << k.what;
        EXPECT_EQ(made->club().contract_offers.offers.get_count(), 0) << k.what;
        EXPECT_EQ(made->holds_parts_for_day, 0) << k.what;
    }
    EXPECT_EQ(retired_players_holding_parts().size(), holders);
}

TEST_F(Generator, ATwoWayPlayerBatsWithHisBattingBandAndPitchesWithHisPitchingBand) {
    // Two-way players of both kinds: the batting line follows the band the batting draw gave, whatever the
    // pitching draw then gave him; a low pitching band (a quarter of them) does not make him a low-band
    // hitter.
    zirk_srand(11);
    int32_t low_pitchers = 0, hitting_above_low = 0;
    for (int32_t n = 0; n < 4000; ++n) {
        PLAYER player;
        // Takes turns between the two kinds of two-way player, listed as a shortstop or as a
        // pitcher. The second position is a shortstop for both.
        player.position = static_cast<uint8_t>(n % 2 == 0 ? POSITION_SHORTSTOP : POSITION_PITCHER);
        GENERATOR_STATE state;
        state.two_way = 1;
        state.second_position = POSITION_SHORTSTOP;
        // Sets two bands for a two-way player: the batting band and the band of the pitching draw,
        // which is the one left in state.band. The batting line after it must go by the first.
        draw_talent_band(player, state, false);
        const DRAWN_BATTING_LINE line = draw_batting_line(player, state);
        // The low band bats from the lowest three tenths of the percentiles and the star band from
        // above 9500. The other batting bands are not checked.
        if (state.batting_band == TALENT_BAND_LOW) EXPECT_LE(line.avg_percentile, 3000);
        if (state.batting_band == TALENT_BAND_STAR) EXPECT_GT(line.avg_percentile, 9500);
        if (state.band != TALENT_BAND_LOW) continue;
        ++low_pitchers;
        // Counts low-band pitchers who bat above the low limit of 3000. If the pitching band ruled
        // the batting line, this would stay at 0.
        hitting_above_low += line.avg_percentile > 3000 ? 1 : 0;
    }
    EXPECT_NEAR(100.0 * low_pitchers / 4000, 25.0, 2.5);
    EXPECT_GT(100.0 * hitting_above_low / low_pitchers, 45.0);
}

TEST_F(Generator, LongDraftsMakeMostProspectsLowBand) {
    LEAGUE* major = league(MAJOR_LEAGUE);
    // Ten rounds count as a long draft here, which is what raises the share of low-band prospects.
    major->rules_amateur_draft_rounds = 10;
    int32_t low = 0;
    constexpr int32_t draws = 5000;
    for (int32_t i = 0; i < draws; ++i) {
        PLAYER player;
        GENERATOR_CALL call(*database, player);
        call.mode = CREATION_DRAFT_PROSPECT;
        call.league = major;
        // This step also decides whether a prospect is held to the low band, and notes it in the
        // call. A new call on each turn starts with the flag unset.
        decide_two_way(call);
        if (call.low_band) ++low;
    }
    // 5,000 draws put the standard error near 0.7 points, so the margin of 2.5 is more than three
    // of them.
    EXPECT_NEAR(100.0 * low / draws, 60.0, 2.5);
}

TEST_F(Generator, ANationsPoolRefillsThroughItsNewPlayer) {
    NATION* dominican = nation(DOMINICAN);
    EXPECT_EQ(dominican->add_generated_player(*database), nullptr);  // nothing installed yet
    // Gives the nation the function that makes its players. Before this call the same request
    // returned no player.
    install_development_services();
    PLAYER* made = dominican->add_generated_player(*database);
    ASSERT_NE(made, nullptr);
    // The database finds the new player under his id, and the nation's pool holds that id and not
    // a pointer.
    EXPECT_EQ(database->get_player(made->id), made);
    ASSERT_EQ(dominican->player_ids.size(), 1u);
    EXPECT_EQ(dominican->player_ids[0], made->id);
    EXPECT_EQ(made->hidden, 1);
    // The generator belongs to the class and not to one nation, so it would outlive the test.
    // Taking it out lets another test start without one, as the first check here expects.
    NATION::install_player_generator(nullptr);
}

}  // namespace
