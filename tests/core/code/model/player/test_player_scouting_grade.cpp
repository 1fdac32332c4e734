// The 20..80 scouting grade and the talent class that rests on it.
#include <gtest/gtest.h>

#include "model/league/league.h"
#include "model/league/value_ranking.h"
#include "model/player/player.h"
#include "model/player/player_talent_class.h"
#include "model/scouting/scouting_evaluation.h"
#include "mytools/number_helpers.h"
#include "record_world.h"

namespace {

using record_world::RECORD_WORLD;

// A shortstop with every rating 100 in the top league 1, which has no
// distribution of values: the fixed scale around its base values decides.
class ScoutingGrade : public ::testing::Test {
protected:
    void SetUp() override {
        LEAGUE& league = world.add_league();
        league.league_level = 1;
        player = &world.add_player();
        player->position = 6;
        player->league_id = 1;
        for (RATING_SET* set : {&player->ratings.true_ratings, &player->ratings.shown_ratings}) {
            for (BATTING_RATINGS* block : {&set->batting_ratings_overall, &set->batting_ratings_vsr,
                                           &set->batting_ratings_vsl, &set->batting_ratings_talent}) {
                *block = {100, 100, 100, 100, 5, 100, 100};
            }
            set->fielding_ratings = {100, 100, 100, 100, 100, 100, 100, 100, 100};
            set->running_ratings = {100, 100, 100};
        }
        player->ratings.fielding_experience[6] = 200;
        world.calendar.overall_based_on_ai_evaluation = 1;
        world.calendar.scouting_system_enabled = 0;
        player->compute_values(nullptr, &values, false, false);
        ASSERT_GT(values.overall_value, 0);
    }
    // The base values that put the current value at `current` times the base
    // and the potential at `potential` times its base.
    void set_bases(double current, double potential) {
        LEAGUE& league = *world.league(1);
        league.position_rating_levels[0][6] = static_cast<int16_t>(values.overall_value / current);
        league.position_rating_levels[3][6] = static_cast<int16_t>(values.talent_value / potential);
    }
    int32_t scale_grade(int32_t row, int32_t value) {
        const VALUE_RANK rank =
            scale_value_against_base(value, world.league(1)->position_rating_levels[row][6]);
        return get_scouting_grade(rank.value_class, rank.step);
    }

    RECORD_WORLD world;
    PLAYER* player = nullptr;
    PLAYER_VALUES values;
};

TEST_F(ScoutingGrade, CurrentAndPotential) {
    set_bases(1.0, 1.3);
    const int32_t current = scale_grade(0, values.overall_value);
    const int32_t potential = scale_grade(3, values.talent_value);
    ASSERT_GT(potential, current + 5);
    player->age = 25;
    EXPECT_EQ(player->get_current_scouting_grade(1), current);
    EXPECT_EQ(player->get_scouting_grade(1, false), potential);
    EXPECT_EQ(player->get_scouting_grade(0, false), potential);  // league 0: the top league
    // From age 30 the potential never exceeds the current grade.
    player->age = 30;
    EXPECT_EQ(player->get_scouting_grade(1, false), current);
    // No league, no grade.
    EXPECT_EQ(player->get_scouting_grade(7, false), 0);
}

TEST_F(ScoutingGrade, PotentialJustBelowTheCurrentGradeReadsEqual) {
    player->age = 25;
    // Find bases that put the potential 1..5 grades below the current one, and one 6 or more below.
    bool close_seen = false;
    bool far_seen = false;
    for (double potential = 1.0; potential > 0.6; potential -= 0.01) {
        set_bases(1.0, potential);
        const int32_t current = scale_grade(0, values.overall_value);
        const int32_t raw = scale_grade(3, values.talent_value);
        const int32_t shown = player->get_scouting_grade(1, false);
        if (raw < current && current - raw <= 5) {
            EXPECT_EQ(shown, current) << potential;
            close_seen = true;
        } else if (current - raw > 5) {
            EXPECT_EQ(shown, raw) << potential;
            // Without the computer's evaluation any potential below reads equal.
            world.calendar.overall_based_on_ai_evaluation = 0;
            EXPECT_EQ(player->get_scouting_grade(1, false), player->get_current_scouting_grade(1));
            world.calendar.overall_based_on_ai_evaluation = 1;
            far_seen = true;
        }
    }
    EXPECT_TRUE(close_seen);
    EXPECT_TRUE(far_seen);
}

TEST_F(ScoutingGrade, TalentClassFromTheGrade) {
    set_bases(1.0, 1.0);
    const int32_t grade = player->get_current_scouting_grade(1);
    EXPECT_EQ(player->get_talent_class(), talent_class_from_stars(rating_to_stars(grade)));
    // Without a league of his own the top league grades him.
    player->league_id = 0;
    EXPECT_EQ(player->get_talent_class(), talent_class_from_stars(rating_to_stars(grade)));
    // Without any league he is of the neutral class 3.
    world.league(1)->deleted = 1;
    EXPECT_EQ(player->get_talent_class(), 3);
}

}  // namespace
