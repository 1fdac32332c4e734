// The development context (career parameters, coaching, fielding experience kept), the edges of the growth,
// aging and drift steps, talent changes, the daily driver and the storylines' talent effects.
#include <gtest/gtest.h>

#include <vector>

#include "development/development_steps.h"
#include "development/player_development.h"
#include "development/player_generator.h"
#include "development_world.h"
#include "model/player/player.h"
#include "model/staff/coach.h"
#include "model/stats/statistics_lines.h"
#include "model/team/team.h"
#include "mytools/enum_codes.h"
#include "zirk/game_random.h"

namespace {

using development_world::MAJOR_LEAGUE;
using development_world::WORLD_YEAR;

// Contexts come from two places. Tests of the context itself call set_player_development_context,
// which reads the player, his staff and his season lines; tests of single steps use context_for,
// whose fixed values leave chance and staff out of the career parameters.
class Development : public development_world::DEVELOPMENT_WORLD {
protected:
    // A player of the first team with every rating r (targets and talents too).
    PLAYER* add_player(uint8_t position, int16_t age, uint8_t r) {
        auto* player = new PLAYER;
        player->position = position;
        player->role = position == POSITION_PITCHER ? PITCHER_ROLE_RELIEVER : 0;
        player->age = age;
        player->team_id = 1;
        player->league_id = MAJOR_LEAGUE;
        // Number A counts modulo 1000, so 1000 acts as 0 there.
        player->personal_number_a = player->personal_number_b = player->personal_number_c = 1000;
        player->personal_number_d = player->personal_number_e = 1000;
        player->personality_work_ethic = player->personality_intelligence = 100;
        RATING_SET& set = player->ratings.true_ratings;
        // Overall, both splits and talent start equal, so a later difference between them comes
        // from the step under test.
        for (BATTING_RATINGS* b : {&set.batting_ratings_overall, &set.batting_ratings_vsl,
                                   &set.batting_ratings_vsr, &set.batting_ratings_talent}) {
            b->contact = b->gap = b->eye = b->strikeouts = b->babip = r;
            b->power = r;
        }
        for (PITCHING_RATINGS* p : {&set.pitching_ratings_overall, &set.pitching_ratings_vsl,
                                    &set.pitching_ratings_vsr, &set.pitching_ratings_talent}) {
            p->control = p->movement = p->stuff = r;
        }
        // Just these two pitches are given a rating; the others stay at zero, which means not
        // thrown.
        set.pitching_ratings_pitches.fastball = r;
        set.pitching_ratings_pitches.changeup = r;
        set.pitching_ratings_pitches_talent = set.pitching_ratings_pitches;
        set.pitching_ratings_misc.velocity = 12;
        set.pitching_ratings_misc.stamina = 100;
        set.running_ratings.speed = r;
        // The targets equal the talents and the current ratings. A test that wants growth or drift
        // moves one target afterwards, such as an eye of 60 with a target of 150.
        player->ratings.initial_talent.batting = set.batting_ratings_talent;
        player->ratings.initial_talent.pitching = set.pitching_ratings_talent;
        player->ratings.initial_talent.pitches = set.pitching_ratings_pitches_talent;
        // The database takes the raw pointer, and the same pointer is returned, so tests change
        // the stored player directly.
        database->add_player(player);
        return player;
    }

    // A context with fixed career parameters for the step edges.
    PLAYER_DEVELOPMENT_CONTEXT context_for(PLAYER& player) {
        // Nothing is worked out from the player's personal numbers, staff or season lines, and his
        // fielding experience is left alone, unlike with set_player_development_context.
        PLAYER_DEVELOPMENT_CONTEXT context;
        // The context holds plain pointers into the fixture's database, so it may be used only
        // while that database exists.
        context.database = database.get();
        context.world = database->world;
        context.player = &player;
        context.league = league(MAJOR_LEAGUE);
        context.top_league = context.league;
        context.in_season = true;
        // Exactly one focus is set, chosen by position. A hitter who also pitches needs the real
        // context, which can set both.
        context.pitching_focus = player.position == POSITION_PITCHER;
        context.batting_focus = !context.pitching_focus;
        // Growth through 23 and decline from 32 leave ages 24 to 31 as the prime. Step tests
        // choose ages on either side of these limits.
        context.growth_end_age = 23;
        context.development_rate = 5;
        context.decline_age = 32;
        context.aging_rate = 5;
        // These two values match what the real context gives a team player when the coaching
        // system is switched off.
        context.coaching = 500;
        context.fielding_coaching = 120;
        return context;
    }

    // Gives the five staff posts the same three values. It has to run before the context is set,
    // since the coaching values are worked out at that moment.
    void add_staff(TEAM& team, int16_t handling, int16_t teaching, uint8_t doctor) {
        for (const int32_t slot : {TEAM_STAFF_MANAGER, TEAM_STAFF_BENCH_COACH, TEAM_STAFF_PITCHING_COACH,
                                   TEAM_STAFF_HITTING_COACH, TEAM_STAFF_DOCTOR}) {
            auto* coach = new COACH;
            coach->handle_rookies = coach->handle_players = coach->handle_veterans = handling;
            coach->teach_hitting = coach->teach_pitching = coach->teach_fielding = teaching;
            coach->doctor_value = doctor;
            database->add_coach(coach);
            team.staff[slot] = coach->id;
        }
    }
};

// --- The context -------------------------------------------------------------------------------

TEST_F(Development, GrowthEndByThePersonalNumberA) {
    struct CASE {
        int32_t first, last, age;
    };
    // Both ends of a window are included. Values in the gaps, such as 117 to 156, belong to no row
    // and are checked separately below with 130.
    const CASE cases[] = {{0, 8, 20}, {9, 42, 21}, {43, 116, 22}, {157, 272, 23}, {429, 634, 24}};
    for (const CASE& c : cases) {
        for (int32_t a = c.first; a <= c.last; ++a) {
            EXPECT_EQ(compute_growth_end_age(a, 0, 100, 100, 500), c.age) << a;
            // 3000 + a leaves the same remainder as a, so a number of several thousand lands in
            // the same window.
            EXPECT_EQ(compute_growth_end_age(3000 + a, 0, 100, 100, 500), c.age) << a;  // A mod 1000
        }
    }
    // Between the windows the number B decides (25 for a low B).
    EXPECT_EQ(compute_growth_end_age(130, 0, 100, 100, 500), 25);
    // 900 lies above the last window, so B decides again, and its high value 999 gives 26 instead
    // of 25.
    EXPECT_EQ(compute_growth_end_age(900, 999, 100, 100, 500), 26);
}

TEST_F(Development, DeclineAgesAndAgingRates) {
    // The decline age has a random part, here one year either way of a choice of two, so a single
    // call would not show both the range and its limits.
    for (int32_t i = 0; i < 100; ++i) {
        const int32_t catcher = compute_decline_age(950, 4, POSITION_CATCHER);  // D mod 4 = 0
        EXPECT_TRUE(catcher == 37 || catcher == 38) << catcher;
        const int32_t pitcher = compute_decline_age(950, 4, POSITION_PITCHER);
        EXPECT_TRUE(pitcher == 40 || pitcher == 41) << pitcher;
        EXPECT_LE(compute_decline_age(999, 1, POSITION_PITCHER), 45);
    }
    // The context cuts 44 and 45 to 43 and lifts a low aging rate to 4.
    PLAYER* player = add_player(POSITION_FIRST_BASE, 30, 100);
    player->personal_number_c = 999;
    player->personality_work_ethic = player->personality_intelligence = 200;
    PLAYER_DEVELOPMENT_CONTEXT context;
    // The roll differs from call to call, but the cut must bring all twenty results to exactly 43.
    for (int32_t i = 0; i < 20; ++i) {
        set_player_development_context(*database, *player, context);
        EXPECT_EQ(context.decline_age, 43);
        EXPECT_GE(context.aging_rate, 4);
    }
}

TEST_F(Development, CoachingWithAndWithoutTeamAndTheSwitch) {
    TEAM* team = database->get_team(1);
    // Team 1 is where add_player puts the hitter, so this staff is the one his context reads.
    add_staff(*team, 100, 100, 120);
    PLAYER* hitter = add_player(POSITION_SHORTSTOP, 25, 100);
    PLAYER_DEVELOPMENT_CONTEXT context;
    set_player_development_context(*database, *hitter, context);
    // With handling and teaching at 100 the sum is 325, well below the 500 that applies without
    // the coaching system. The doctor's value of 120 is passed through unchanged.
    EXPECT_EQ(context.coaching, 100 + 25 + 200);
    EXPECT_EQ(context.fielding_coaching, 50 + 100);
    EXPECT_EQ(context.doctor, 120);
    EXPECT_TRUE(context.in_season);

    // The staff is still on the team; the switch alone replaces its values with the fixed 500, 120
    // and 150.
    database->world->coaching_system_enabled = 0;
    set_player_development_context(*database, *hitter, context);
    EXPECT_EQ(context.coaching, 500);
    EXPECT_EQ(context.fielding_coaching, 120);
    EXPECT_EQ(context.doctor, 150);
    // Having no team outweighs the switch, which is still off: the result is zero, not the fixed
    // values. The league is null too, although his league_id still names the major league. The
    // context is reused, so values left from the call before would show here.
    hitter->team_id = 0;
    set_player_development_context(*database, *hitter, context);
    EXPECT_EQ(context.coaching, 0);
    EXPECT_EQ(context.fielding_coaching, 0);
    EXPECT_EQ(context.doctor, 0);
    EXPECT_EQ(context.league, nullptr);
}

TEST_F(Development, APitcherWhoNoLongerFieldsLosesHisFieldExperience) {
    // Twelve games last season clear the experience and ten keep it, which puts the limit between
    // the two.
    for (const auto& [games, kept] : {std::pair{12, false}, std::pair{10, true}}) {
        PLAYER* pitcher = add_player(POSITION_PITCHER, 26, 100);
        pitcher->draft_year = static_cast<int16_t>(WORLD_YEAR - 3);
        pitcher->ratings.fielding_experience[POSITION_PITCHER] = 200;
        pitcher->ratings.fielding_experience[POSITION_FIRST_BASE] = 90;
        auto* line = new BASIC_PITCHING_STATS;
        line->year = static_cast<int16_t>(WORLD_YEAR - 1);
        line->level_id = LEAGUE_LEVEL_MAJOR;
        line->split_id = STATS_SPLIT_OVERALL;
        line->g = static_cast<uint8_t>(games);
        pitcher->lists_part().season_pitching_lines.add(line);
        PLAYER_DEVELOPMENT_CONTEXT context;
        // Setting the context also changes the player: this call is what clears a pitcher's
        // experience at the other positions. His experience as a pitcher must stay at 200 in both
        // cases.
        set_player_development_context(*database, *pitcher, context);
        EXPECT_EQ(pitcher->ratings.fielding_experience[POSITION_FIRST_BASE], kept ? 90 : 0) << games;
        EXPECT_EQ(pitcher->ratings.fielding_experience[POSITION_PITCHER], 200);
    }
    // A hitter who pitched too gets the pitching focus as well.
    PLAYER* hitter = add_player(POSITION_FIRST_BASE, 26, 100);
    // His position is first base, so the pitching focus has to come from the 15 games pitched this
    // year, and the 40 games at bat must not be pushed aside by it.
    auto* bat = new BASIC_BATTING_STATS;
    bat->year = static_cast<int16_t>(WORLD_YEAR);
    bat->level_id = LEAGUE_LEVEL_MAJOR;
    bat->split_id = STATS_SPLIT_OVERALL;
    bat->g = 40;
    hitter->lists_part().season_batting_lines.add(bat);
    auto* pitched = new BASIC_PITCHING_STATS;
    pitched->year = static_cast<int16_t>(WORLD_YEAR);
    pitched->level_id = LEAGUE_LEVEL_MAJOR;
    pitched->split_id = STATS_SPLIT_OVERALL;
    pitched->g = 15;
    hitter->lists_part().season_pitching_lines.add(pitched);
    PLAYER_DEVELOPMENT_CONTEXT context;
    set_player_development_context(*database, *hitter, context);
    EXPECT_TRUE(context.pitching_focus);
    EXPECT_TRUE(context.batting_focus);
}

// The games that decide it are those of his season lines of this year and the last, below the amateur levels
// and of the overall split, however long the career before them (his lines in year order).
TEST_F(Development, OnlyTheLastTwoSeasonsGamesDecideAPitchersFieldExperience) {
    struct LINE_ROW {
        int32_t years_ago;
        uint8_t level;
        uint8_t split;
        uint8_t games;
    };
    struct CASE {
        const char* what;
        std::vector<LINE_ROW> lines;
        bool kept;
    };
    const uint8_t major = LEAGUE_LEVEL_MAJOR;
    const uint8_t overall = STATS_SPLIT_OVERALL;
    // In the first case 6 + 6 = 12 games clear the experience though neither season would do so
    // alone. In the fourth 3 + 5 = 8 games count and the two lines of 30 do not, so it is kept. In
    // the last only the 5 games of this season count, because the 60 are three years old.
    const CASE cases[] = {
        {"a long career, six games in each of the last two seasons",
         {{9, major, overall, 60},
          {5, major, overall, 60},
          {2, major, overall, 60},
          {1, major, overall, 6},
          {0, major, overall, 6}},
         false},
        {"a long career, six games last season only",
         {{9, major, overall, 60}, {3, major, overall, 60}, {2, major, overall, 60}, {1, major, overall, 6}},
         true},
        {"a long career, six games this season and none the last",
         {{4, major, overall, 60}, {2, major, overall, 60}, {0, major, overall, 6}},
         true},
        {"this season's other splits and amateur games",
         {{1, major, overall, 3},
          {0, major, overall, 5},
          {0, major, overall + 1, 30},
          {0, LEAGUE_LEVEL_COLLEGE, overall, 30}},
         true},
        {"the games of the last two seasons only in other splits and at amateur levels",
         {{3, major, overall, 60},
          {1, major, overall + 1, 30},
          {1, LEAGUE_LEVEL_COLLEGE, overall, 30},
          {0, major, overall, 5}},
         true},
    };
    for (const CASE& row : cases) {
        SCOPED_TRACE(row.what);
        // A new pitcher for each row keeps the season lines of one case out of the next.
        PLAYER* pitcher = add_player(POSITION_PITCHER, 30, 100);
        pitcher->draft_year = static_cast<int16_t>(WORLD_YEAR - 10);
        pitcher->ratings.fielding_experience[POSITION_FIRST_BASE] = 90;
        // The rows are listed oldest first, so the lines go in by year as a career would build
        // them up.
        for (const LINE_ROW& l : row.lines) {
            auto* line = new BASIC_PITCHING_STATS;
            line->year = static_cast<int16_t>(WORLD_YEAR - l.years_ago);
            line->level_id = l.level;
            line->split_id = l.split;
            line->g = l.games;
            pitcher->lists_part().season_pitching_lines.add(line);
        }
        PLAYER_DEVELOPMENT_CONTEXT context;
        set_player_development_context(*database, *pitcher, context);
        EXPECT_EQ(pitcher->ratings.fielding_experience[POSITION_FIRST_BASE], row.kept ? 90 : 0);
    }
}

// --- Step edges --------------------------------------------------------------------------------------

TEST_F(Development, ARatingAtItsCapNeitherGrowsNorShrinks) {
    // The cap lies five points above the target, so a rating of 105 with a target of 100 sits
    // exactly on it.
    PLAYER* player = add_player(POSITION_FIRST_BASE, 20, 105);
    player->ratings.initial_talent.batting.gap = 100;  // cap 105
    // The very high speed makes growth as likely as the step allows, so 500 passes without a
    // change are due to the cap and not to luck.
    database->world->batter_development_speed = 1000.0;
    const PLAYER_DEVELOPMENT_CONTEXT context = context_for(*player);
    for (int32_t i = 0; i < 500; ++i) develop_batting_growth(context, true);
    // Growth works on the two split sides, so both are checked.
    EXPECT_EQ(player->ratings.true_ratings.batting_ratings_vsl.gap, 105);
    EXPECT_EQ(player->ratings.true_ratings.batting_ratings_vsr.gap, 105);
}

// The growth cap is on the overall scale, which blends three parts against right-handers with one against
// left-handers. A hitter much stronger against one hand grows to the cap and stops there, whichever his
// stronger side: a left-handed slugger's last step, which his vs-right side takes by his split ratio, does not
// carry him past it, and a right-handed hitter's strong vs-left side does not stop him short of it.
TEST_F(Development, SplitHittersGrowToTheirCapOnTheOverallScale) {
    struct CASE {
        uint8_t bats;
        double power_ratio;  // vs-right over vs-left
    };
    for (const CASE c : {CASE{HANDEDNESS_LEFT, 1.40}, CASE{HANDEDNESS_LEFT, 1.25}, CASE{HANDEDNESS_SWITCH, 1.0},
                         CASE{HANDEDNESS_RIGHT, 0.90}}) {
        for (uint32_t seed = 1; seed <= 8; ++seed) {
            SCOPED_TRACE(testing::Message() << "bats " << int{c.bats} << " ratio " << c.power_ratio << " seed " << seed);
            // Each seed gives another sequence of steps and so another last step before the cap,
            // which is where an overshoot would appear.
            zirk_srand(seed);
            PLAYER* player = add_player(POSITION_FIRST_BASE, 21, 80);
            player->bats = c.bats;
            player->ratings.split_ratios.power = c.power_ratio;
            player->ratings.initial_talent.batting.power = 170;  // cap 175
            // Must follow the ratio and the batting hand, and come before growth: it turns the
            // equal 80s into a stronger and a weaker side. A power of 112 against right-handers
            // and 80 against left-handers has the ratio 1.40 and blends to (3 x 112 + 80) / 4 =
            // 104.
            player->apply_split_ratios();
            database->world->batter_development_speed = 1000.0;
            const PLAYER_DEVELOPMENT_CONTEXT context = context_for(*player);
            for (int32_t i = 0; i < 400; ++i) develop_batting_growth(context, true);
            const RATING_SET& set = player->ratings.true_ratings;
            // The cap within the point the splits' rounding gives; a whole step beyond it is some 8 to 11.
            EXPECT_LE(set.batting_ratings_overall.power, 176);
            // The lower bound catches growth that stops early because one side alone has reached
            // the cap. Starting from 80, he must come at least to his target of 170.
            EXPECT_GE(set.batting_ratings_overall.power, 170);
        }
    }
}

TEST_F(Development, ThresholdsAndAgingSteps) {
    // Growth is likelier at the younger age: 855 at 22 is one and a half times the 570 at 23. The
    // strikeout threshold is worked out from the batting threshold, which is why 855 and 570 are
    // passed on.
    EXPECT_EQ(batting_growth_threshold(1.0, 22), 855);
    EXPECT_EQ(strikeout_growth_threshold(855, 22), 713);
    EXPECT_EQ(batting_growth_threshold(1.0, 23), 570);
    EXPECT_EQ(strikeout_growth_threshold(570, 23), 656);
    // The threshold scales with the speed, so speed 0 leaves no chance at all even at 20.
    EXPECT_EQ(batting_growth_threshold(0.0, 20), 0);
    // BABIP 120 at 36 with decline age 32: round(120 / 40) = 3, then (4 / 20 + 1) x 3 = 3.6 -> 4.
    EXPECT_EQ(aged_step(3, 36 - 32, 20), 4);
    // No years past the decline age means a factor of 1, and the step stays 3.
    EXPECT_EQ(aged_step(3, 0, 20), 3);
    // A divisor of 0 switches the age factor off: five years past the decline age the step is
    // still 6, and nothing is divided by zero.
    EXPECT_EQ(aged_step(6, 5, 0), 6);
}

TEST_F(Development, SpeedZeroStopsGrowthButNotTheBoost) {
    database->world->batter_development_speed = 0.0;
    PLAYER* player = add_player(POSITION_FIRST_BASE, 20, 60);
    player->ratings.initial_talent.batting.eye = 150;
    const PLAYER_DEVELOPMENT_CONTEXT context = context_for(*player);
    // The passes without the boost come first, while the eye is still at its starting 60; the
    // boosted passes would hide whether the speed of 0 had held.
    for (int32_t i = 0; i < 300; ++i) develop_batting_growth(context, false);
    EXPECT_EQ(player->ratings.true_ratings.batting_ratings_vsl.eye, 60);
    // The boost does not go through the development speed, so the eye rises towards its target of
    // 150 even at speed 0.
    for (int32_t i = 0; i < 50; ++i) develop_batting_growth(context, true);
    EXPECT_GT(player->ratings.true_ratings.batting_ratings_vsl.eye, 60);
}

// A pitcher whose stuff is below a third of the league's average (integer division) keeps his pitches as he
// ages: with the average at 100, stuff 32 keeps them and stuff 33 loses points.
TEST_F(Development, OnlyStuffBelowAThirdOfTheLeaguesAverageKeepsThePitches) {
    league(MAJOR_LEAGUE)->avg_rating_stuff = 100;
    database->world->pitcher_aging_speed = 1000.0;
    for (const uint8_t stuff : {uint8_t{32}, uint8_t{33}}) {
        PLAYER* pitcher = add_player(POSITION_PITCHER, 38, 100);
        // Changes just the overall stuff, which is compared with 100 / 3 = 33. The pitches stay at
        // 100, so any loss below comes from aging.
        pitcher->ratings.true_ratings.pitching_ratings_overall.stuff = stuff;
        // One pass is enough to show the loss, since the aging speed of 1000 leaves little to
        // chance.
        age_pitching(context_for(*pitcher));
        const PITCH_RATINGS& pitches = pitcher->ratings.true_ratings.pitching_ratings_pitches;
        // Comparing two conditions checks both directions at once: the pitch must be untouched at
        // stuff 32 and must have changed at 33.
        EXPECT_EQ(pitches.fastball == 100, stuff == 32) << int(stuff) << ": fastball " << int(pitches.fastball);
        EXPECT_EQ(pitches.changeup == 100, stuff == 32) << int(stuff) << ": changeup " << int(pitches.changeup);
    }
}

TEST_F(Development, LowRatingsAndZeroAgingSpeedsNeverAge) {
    // The size of a step depends on the rating. For BABIP it starts from round(2 / 40) = 0, and
    // the age factor multiplied by zero is still zero, so six years past the decline age cost
    // nothing.
    PLAYER* low = add_player(POSITION_PITCHER, 38, 2);
    database->world->batter_aging_speed = database->world->pitcher_aging_speed = 1000.0;
    const PLAYER_DEVELOPMENT_CONTEXT low_context = context_for(*low);
    for (int32_t i = 0; i < 300; ++i) {
        age_batting(low_context);
        age_pitching(low_context);
    }
    const RATING_SET& l = low->ratings.true_ratings;
    EXPECT_EQ(l.batting_ratings_vsl.babip, 2);
    EXPECT_EQ(l.batting_ratings_vsl.power, 2);
    EXPECT_EQ(l.pitching_ratings_pitches.fastball, 2);
    EXPECT_EQ(l.pitching_ratings_vsl.movement, 2);

    database->world->batter_aging_speed = database->world->pitcher_aging_speed = 0.0;
    PLAYER* veteran = add_player(POSITION_PITCHER, 40, 150);
    // A full copy taken before the passes; veteran->ratings itself is what the aging steps would
    // change.
    const PLAYER_RATINGS before = veteran->ratings;
    const PLAYER_DEVELOPMENT_CONTEXT context = context_for(*veteran);
    for (int32_t i = 0; i < 300; ++i) {
        age_batting(context);
        age_pitching(context);
        age_running(context, false);
    }
    const RATING_SET& now = veteran->ratings.true_ratings;
    EXPECT_EQ(now.batting_ratings_vsl.gap, before.true_ratings.batting_ratings_vsl.gap);
    EXPECT_EQ(now.pitching_ratings_pitches, before.true_ratings.pitching_ratings_pitches);
    EXPECT_EQ(now.pitching_ratings_vsl.control, before.true_ratings.pitching_ratings_vsl.control);
    EXPECT_EQ(now.running_ratings.speed, before.true_ratings.running_ratings.speed);
}

TEST_F(Development, TalentFollowsItsTargetOnePointAPass) {
    PLAYER* player = add_player(POSITION_FIRST_BASE, 27, 80);
    // The target lies below the talent of 80, so the drift has to go down by twenty points.
    player->ratings.initial_talent.batting.gap = 60;
    const PLAYER_DEVELOPMENT_CONTEXT context = context_for(*player);
    int32_t weeks = 0;
    // The limit of 200 weeks ends the loop if the talent stops short; the last check then fails
    // instead of the test hanging.
    while (player->ratings.true_ratings.batting_ratings_talent.gap > 60 && weeks < 200) {
        drift_talent_and_minor_ratings(context);
        ++weeks;
    }
    // At most two passes a week: twenty points take ten weeks or more.
    EXPECT_GE(weeks, 10);
    // The loop also ends below 60, so this exact check would show a step that went past the
    // target.
    EXPECT_EQ(player->ratings.true_ratings.batting_ratings_talent.gap, 60);
}

TEST_F(Development, OnlyAnOlderRelieverDropsAWeakChangeup) {
    league(MAJOR_LEAGUE)->avg_rating_stuff = 100;
    for (const uint8_t role : {PITCHER_ROLE_STARTER, PITCHER_ROLE_RELIEVER}) {
        PLAYER* pitcher = add_player(POSITION_PITCHER, 30, 90);
        // Replaces the reliever role that add_player gives to pitchers; the role is the one
        // difference between the two runs.
        pitcher->role = role;
        RATING_SET& set = pitcher->ratings.true_ratings;
        // Beside a fastball and a slider of 90 the changeup of 10 is clearly the weakest of three
        // pitches.
        set.pitching_ratings_pitches.changeup = 10;
        set.pitching_ratings_pitches.slider = 90;
        auto* line = new BASIC_PITCHING_STATS;
        line->year = static_cast<int16_t>(WORLD_YEAR);
        line->split_id = STATS_SPLIT_OVERALL;
        line->g = 12;
        pitcher->lists_part().season_pitching_lines.add(line);
        const PLAYER_DEVELOPMENT_CONTEXT context = context_for(*pitcher);
        // The drop comes by chance, so the loop waits up to 1500 weeks for it and ends once it has
        // happened. The starter goes through all of them and must still have his changeup.
        for (int32_t week = 0; week < 1500 && set.pitching_ratings_pitches.changeup != 0; ++week)
            drift_talent_and_minor_ratings(context);
        EXPECT_EQ(set.pitching_ratings_pitches.changeup == 0, role == PITCHER_ROLE_RELIEVER) << int(role);
        if (role == PITCHER_ROLE_RELIEVER) {
            // The target has to go to zero with the pitch, or talent that follows its target would
            // still point to a pitch he no longer throws.
            EXPECT_EQ(pitcher->ratings.initial_talent.pitches.changeup, 0);
        }
    }
}

TEST_F(Development, DropsAndTheWeeklyRoll) {
    PLAYER* pitcher = add_player(POSITION_PITCHER, 25, 100);
    pitcher->ratings.true_ratings.pitching_ratings_misc.velocity = 20;
    const PLAYER_DEVELOPMENT_CONTEXT context = context_for(*pitcher);
    // The velocity after injury is worked out from the unchanged velocity, 20 - 2 = 18, so
    // repeated drops do not add up: it is 18 after the twentieth call as after the first.
    for (int32_t i = 0; i < 20; ++i) {
        lower_talent(context, true, false);
        EXPECT_EQ(pitcher->ratings.true_ratings.pitching_ratings_misc.velocity_after_injury, 18);
        EXPECT_EQ(pitcher->ratings.true_ratings.pitching_ratings_misc.velocity, 20);
    }
    // An injury drop spares the eye.
    PLAYER* hitter = add_player(POSITION_CATCHER, 25, 100);
    const PLAYER_DEVELOPMENT_CONTEXT hitter_context = context_for(*hitter);
    // Fifty drops in a row give the eye many chances to be hit; its target must still be the
    // starting 100.
    for (int32_t i = 0; i < 50; ++i) lower_talent(hitter_context, true, true);
    EXPECT_EQ(hitter->ratings.initial_talent.batting.eye, 100);

    // No roll out of season or while injured, whatever the randomness.
    database->world->talent_change_randomness = 200;
    PLAYER* rolled = add_player(POSITION_SHORTSTOP, 25, 100);
    PLAYER_DEVELOPMENT_CONTEXT out_of_season = context_for(*rolled);
    // The player is healthy here, so the season flag alone has to stop the roll.
    out_of_season.in_season = false;
    const INITIAL_TALENT before = rolled->ratings.initial_talent;
    for (int32_t i = 0; i < 5000; ++i) roll_talent_change(out_of_season);
    // The new context is in season again, so this time the injury alone has to stop the roll.
    rolled->injury_left = 10;
    const PLAYER_DEVELOPMENT_CONTEXT injured = context_for(*rolled);
    for (int32_t i = 0; i < 5000; ++i) roll_talent_change(injured);
    // One comparison serves both loops, since neither may change a target; a single change in
    // 10000 rolls would show.
    EXPECT_EQ(rolled->ratings.initial_talent, before);
}

TEST_F(Development, NewPitchSlotsAreThoseNotThrown) {
    PLAYER* pitcher = add_player(POSITION_PITCHER, 25, 100);
    // The slot is drawn at random, so one call would prove little. The pitcher throws a fastball
    // and a changeup, and neither may come up.
    for (int32_t i = 0; i < 200; ++i) {
        const int32_t slot = pick_new_pitch_slot(*pitcher);
        // Stops the test on a negative slot before it is used as an index in the next check.
        ASSERT_GE(slot, 0);
        EXPECT_EQ(pitcher->ratings.true_ratings.pitching_ratings_pitches.get(slot), 0);
        EXPECT_NE(slot, 8);  // never the knuckleball
    }
}

// --- The driver ----------------------------------------------------------------------------------------

TEST_F(Development, TheDayDevelopsItsSeventh) {
    int32_t first = 0, last = 0;
    // The day counts from 1 and both ends of the range are included. 1000 / 7 gives 142 players a
    // day, so day 1 covers 0 to 141.
    get_development_day_range(1000, 1, first, last);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(last, 141);
    // Day 7 starts at 6 x 142 = 852 and runs to the end of the list. It takes the remainder of 6
    // as well and so has 148 players.
    get_development_day_range(1000, 7, first, last);
    EXPECT_EQ(first, 852);
    EXPECT_EQ(last, 999);
    // Who the day driver develops on each weekday, and not while development is off: DayUpkeep's tests.
}

TEST_F(Development, TheBoundaryAgesGrowAndAge) {
    // Aged exactly his growth end he still grows.
    database->world->batter_development_speed = 1000.0;
    PLAYER* young = add_player(POSITION_FIRST_BASE, 23, 60);
    young->ratings.initial_talent.batting.eye = 150;
    PLAYER_DEVELOPMENT_CONTEXT context = context_for(*young);
    // Set again although context_for gives the same 23, so the test keeps its meaning if that
    // default changes. The limit is inclusive: at 23 he is still in his growth years.
    context.growth_end_age = 23;
    for (int32_t i = 0; i < 20; ++i) develop_player(context);
    EXPECT_GT(young->ratings.true_ratings.batting_ratings_vsl.eye, 60);

    // Aged exactly his decline age he ages.
    database->world->batter_development_speed = 1.0;
    // The aging speed is raised only for the second half, and the development speed goes back to
    // 1.0. At 32 he is well past his growth end of 23, so what he loses comes from aging.
    database->world->batter_aging_speed = 1000.0;
    PLAYER* old = add_player(POSITION_FIRST_BASE, 32, 150);
    PLAYER_DEVELOPMENT_CONTEXT aging = context_for(*old);
    aging.decline_age = 32;
    for (int32_t i = 0; i < 20; ++i) develop_player(aging);
    EXPECT_LT(old->ratings.true_ratings.batting_ratings_vsl.gap, 150);
}

// --- Storylines -------------------------------------------------------------------------------------------

TEST_F(Development, AStorylineRaiseLiftsATalentTarget) {
    // This puts functions into hooks that belong to the classes, not to one database, so they
    // outlast the test unless they are cleared at the end.
    install_development_services();
    // Stops here if the hook is empty, because calling a null function pointer below would crash
    // the whole test run.
    ASSERT_NE(DATABASE::storyline_services.change_talent, nullptr);
    LEAGUE* major = league(MAJOR_LEAGUE);
    major->avg_rating_extra3 = 100;
    major->avg_rating_strikeouts = major->avg_rating_gap = major->avg_rating_power = major->avg_rating_eye =
        100;
    PLAYER* player = add_player(POSITION_SHORTSTOP, 25, 100);
    const INITIAL_TALENT before = player->ratings.initial_talent;
    DATABASE::storyline_services.change_talent(*database, *player, true);
    const BATTING_RATINGS& after = player->ratings.initial_talent.batting;
    // A raise may land on either target, so the sum is compared: both start at 100, and anything
    // above 200 shows that one of them rose.
    EXPECT_GT(after.babip + after.strikeouts, before.batting.babip + before.batting.strikeouts);
    // The drop is called only to see that it runs; its effect on the targets is not checked here.
    DATABASE::storyline_services.change_talent(*database, *player, false);
    // Clears the shared hooks so that later tests in the same process do not find them installed.
    // A failed assertion above would skip these two lines.
    DATABASE::storyline_services.change_talent = nullptr;
    NATION::install_player_generator(nullptr);
}

}  // namespace
