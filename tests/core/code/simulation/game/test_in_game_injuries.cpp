// In-game injuries: the chance of each cause's model, the pitching chance a game keeps, the length
// tables, the games that never injure, the injury added to one already running, the career-ending
// injury, the hurt designated hitter and the pitcher hurt while pitching who is replaced in the same step.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <memory>

#include "game_fixture.h"
#include "model/league/league.h"
#include "model/player/injury.h"
#include "model/player/player.h"
#include "model/world/scheduled_game.h"
#include "simulation/game/game.h"
#include "simulation/game/game_services.h"
#include "zirk/game_random.h"

namespace {

using game_fixture::FIXTURE;

// An injury catalogue of one record; the texts are left out.
class ONE_INJURY_SERVICES : public GAME_SERVICES {
public:
    // Any request gets the same record, so a test knows beforehand which injury a player will
    // carry. What was asked for is noted instead, and a test can check it afterwards, such as the
    // kind a pitching injury passes. The pointer leads into this object, which therefore has to
    // outlive the game that uses it.
    const INJURY* pick_random_injury(int32_t kind, int32_t days, bool career_ending) override {
        last_kind = kind;
        last_days = days;
        ++picks;
        career_picks += career_ending ? 1 : 0;
        return &injury;
    }
    void report_in_game_injury(GAME&, PLAYER&, const char*) override { ++reports; }
    // Only counts the call. The player's proneness stays as it was, so a test that wants lasting
    // damage has to write it to the player itself.
    void apply_injury_damage(PLAYER&, bool) override { ++damages; }

    INJURY injury;
    int32_t last_kind = 0;
    int32_t last_days = 0;
    int32_t picks = 0;
    int32_t career_picks = 0;
    int32_t reports = 0;
    int32_t damages = 0;
};

// Each test begins with a game that is already started and wired to the counting services, and
// with players who all share one proneness and age. Expected chances can then be worked out by
// hand, and a test changes only the inputs it is about.
class INJURIES : public ::testing::Test {
protected:
    void SetUp() override {
        // The draws come from a shared generator; a fixed seed gives each test the same sequence
        // on every run.
        zirk_srand(33);
        services.injury.injury_id = 7;
        GAME_SETUP setup = fixture.setup();
        setup.services = &services;
        game = std::make_unique<GAME>(fixture.options(true), setup);
        // A fatal failure in SetUp keeps googletest from running the test body, so no test works
        // on a game that was refused.
        ASSERT_TRUE(game->prepare_game());
        game->start_game();
        // Proneness 50 and age 28 are the baseline behind the sums in the chance table: a pitcher
        // gets 100 + 150 / 5 = 130. A test that changes one of them does so for its own fixture
        // only, as googletest builds a new one for each test.
        for (const std::unique_ptr<PLAYER>& p : fixture.players) {
            p->prone_overall = p->prone_leg = p->prone_back = p->prone_arm = 50;
            p->age = 28;
        }
    }
    // The side's fielders hold indexes into the game's player list, not players. The reference
    // stays with the man found now; after a substitution the position has to be looked up again.
    // There is no check for NO_GAME_PLAYER, so ask only for positions that are filled.
    GAME_PLAYER& fielder(int32_t side, int32_t position) {
        return game->players[game->sides[side].fielders[position]];
    }

    // The order of these three members matters. They are destroyed from last to first, so the game
    // goes while the fixture and the services it points to still exist.
    FIXTURE fixture;
    ONE_INJURY_SERVICES services;
    std::unique_ptr<GAME> game;
};

TEST_F(INJURIES, TheChanceOfEachCause) {
    GAME_PLAYER& pitcher = fielder(1, GP_PITCHER);
    GAME_PLAYER& shortstop = fielder(1, GP_SHORTSTOP);
    GAME_PLAYER& runner = fielder(0, GP_LEFT_FIELD);
    pitcher.pitching.gs = 0;
    pitcher.started_game = 0;
    pitcher.pitch_budget = 100;
    fixture.league->ai_pitcher_stamina = 0;
    struct CASE {
        GAME_PLAYER* block;
        int32_t cause;
        int32_t age;
        int32_t overall;
        int32_t pitches;
        int32_t roster_pitchers;
        uint8_t tired;
        int32_t chance;
        int32_t range;
    } cases[] = {
        // 100 + (50 + 50 + 50) / 5
        {&pitcher, INJURY_CAUSE_PITCHING, 28, 50, 50, 12, 0, 130, 105000},
        // 30 pitches over the budget, 15 allowed by a pitcher-stamina setting of 0: x 3.5
        {&pitcher, INJURY_CAUSE_PITCHING, 28, 50, 130, 12, 0, 455, 105000},
        {&pitcher, INJURY_CAUSE_PITCHING, 40, 50, 50, 12, 0, 305, 105000},
        // six pitchers or fewer on the roster: 30 whatever the rest
        {&pitcher, INJURY_CAUSE_PITCHING, 40, 50, 130, 6, 0, 30, 105000},
        // 100 + (50 + 100) / 8, tired x 3
        {&runner, INJURY_CAUSE_RUNNING, 28, 50, 0, 12, 0, 118, 10000},
        {&runner, INJURY_CAUSE_RUNNING, 28, 50, 0, 12, 1, 354, 10000},
        // proneness 1: 10 even for a tired forty-year-old
        {&runner, INJURY_CAUSE_RUNNING, 40, 1, 0, 12, 1, 10, 10000},
        // proneness 10: a quarter
        {&runner, INJURY_CAUSE_RUNNING, 28, 10, 0, 12, 0, 28, 10000},
        // the steal divides by speed / 5 + 1 (speed 100)
        {&runner, INJURY_CAUSE_STEALING, 28, 50, 0, 12, 0, 6, 10000},
        // 100 + (50 + 50 + 100) / 8, +100 at 35
        {&runner, INJURY_CAUSE_BASE_COLLISION, 35, 50, 0, 12, 0, 225, 12000},
        {&runner, INJURY_CAUSE_PLATE_COLLISION, 35, 50, 0, 12, 0, 1000, 12000},
        // an infielder's throw: a tenth
        {&shortstop, INJURY_CAUSE_THROWING, 28, 50, 0, 12, 0, 13, 15000},
        {&runner, INJURY_CAUSE_HIT_BY_PITCH, 28, 50, 0, 12, 1, 240, 4000},
        {&runner, INJURY_CAUSE_DEFENSE_UNUSED, 28, 50, 0, 12, 0, 0, 0},
        {&runner, INJURY_CAUSE_FIGHT, 28, 50, 0, 12, 0, 0, 0},
    };
    // Rows share the same few players, so each row writes all its inputs anew and takes nothing
    // over from the row before. Leg, back and arm proneness are not in the table and stay at 50.
    // For the steal the sum is 118 / 21 = 5.6, expected as 6.
    for (const CASE& c : cases) {
        PLAYER& p = *c.block->player;
        p.age = static_cast<uint8_t>(c.age);
        p.prone_overall = static_cast<uint8_t>(c.overall);
        c.block->pitches_thrown = static_cast<int16_t>(c.pitches);
        c.block->tired = c.tired;
        game->sides[1].roster_pitchers = static_cast<int16_t>(c.roster_pitchers);
        // Starts at a value no row expects, so a call that left the range unwritten would show,
        // even in the rows whose expected range is 0.
        int32_t range = -1;
        EXPECT_EQ(in_game_injury_chance(*game, *c.block, c.cause, range), c.chance)
            << c.cause << " " << c.age;
        EXPECT_EQ(range, c.range) << c.cause;
    }
}

// The pitching chance a game keeps for a pitcher equals the one worked out afresh after each change of
// what it depends on, one change after another on the same pitcher (a stale kept chance shows).
TEST_F(INJURIES, TheKeptPitchingChanceFollowsEachChangeOfItsInputs) {
    // The index is taken once and the pitcher followed through it, because the steps below hurt
    // him but never have him replaced.
    const int16_t index = game->sides[1].fielders[GP_PITCHER];
    GAME_PLAYER& pitcher = game->players[index];
    PLAYER& p = *pitcher.player;
    pitcher.pitching.gs = 0;
    pitcher.started_game = 0;
    pitcher.pitch_budget = 100;
    pitcher.pitches_thrown = 40;
    fixture.league->ai_pitcher_stamina = 0;
    game->sides[1].roster_pitchers = 12;
    services.injury.dtd_base = 0;
    struct STEP {
        const char* what;
        void (*change)(GAME& game, GAME_PLAYER& pitcher, PLAYER& p, const INJURY& injury);
    };
    // The steps build on each other, so their order is part of the test. For example, 135 pitches
    // are 20 over the 115 that a budget of 100 allows; raising the budget to 130 allows 145, and
    // the same 135 are within it again.
    const STEP steps[] = {
        {"a reliever within his pitches", [](GAME&, GAME_PLAYER&, PLAYER&, const INJURY&) {}},
        {"another pitch within them",
         [](GAME&, GAME_PLAYER& b, PLAYER&, const INJURY&) { ++b.pitches_thrown; }},
        {"the starter", [](GAME&, GAME_PLAYER& b, PLAYER&, const INJURY&) { b.started_game = 1; }},
        {"a start on his line only",
         [](GAME&, GAME_PLAYER& b, PLAYER&, const INJURY&) {
             // Takes back the flag set by the step before, so that the start on his pitching line
             // alone has to count him as the starter.
             b.started_game = 0;
             b.pitching.gs = 1;
         }},
        {"back to a reliever", [](GAME&, GAME_PLAYER& b, PLAYER&, const INJURY&) { b.pitching.gs = 0; }},
        {"already injured", [](GAME&, GAME_PLAYER&, PLAYER& p, const INJURY&) { p.injury_is_injured = 1; }},
        {"six pitchers on the staff",
         [](GAME& g, GAME_PLAYER&, PLAYER&, const INJURY&) { g.sides[1].roster_pitchers = 6; }},
        {"a full staff again",
         [](GAME& g, GAME_PLAYER&, PLAYER&, const INJURY&) { g.sides[1].roster_pitchers = 12; }},
        // 100 pitches and the 15 the setting allows: one more is over, and each further one adds
        {"one pitch over", [](GAME&, GAME_PLAYER& b, PLAYER&, const INJURY&) { b.pitches_thrown = 116; }},
        {"twenty pitches over",
         [](GAME&, GAME_PLAYER& b, PLAYER&, const INJURY&) { b.pitches_thrown = 135; }},
        {"a budget raised back over them",
         [](GAME&, GAME_PLAYER& b, PLAYER&, const INJURY&) { b.pitch_budget = 130; }},
        {"hurt in the game with lasting damage to his arm",
         [](GAME& g, GAME_PLAYER& b, PLAYER& p, const INJURY& injury) {
             // The method takes a player's index, which is worked out from his place in the game's
             // list; this holds only because the block is an element of that list.
             g.apply_in_game_injury(static_cast<int16_t>(&b - g.players.data()), INJURY_CAUSE_PITCHING,
                                    injury, 40, false);
             p.prone_arm = 200;
         }},
        {"hurt again with more damage",
         [](GAME& g, GAME_PLAYER& b, PLAYER& p, const INJURY& injury) {
             // He is already marked as hurt in the game, so that mark does not change this time. A
             // kept chance that watched nothing else would miss the new back proneness.
             g.apply_in_game_injury(static_cast<int16_t>(&b - g.players.data()), INJURY_CAUSE_PITCHING,
                                    injury, 40, false);
             p.prone_back = 200;
         }},
    };
    int32_t last = -1;
    int32_t changes = 0;
    for (const STEP& step : steps) {
        step.change(*game, pitcher, p, services.injury);
        int32_t fresh_range = -1;
        const int32_t fresh = in_game_injury_chance(*game, pitcher, INJURY_CAUSE_PITCHING, fresh_range);
        int32_t kept_range = -1;
        // Nothing tells the game that an input has changed; the kept chance has to notice it by
        // itself at the next request.
        EXPECT_EQ(kept_pitching_injury_chance(*game, pitcher, kept_range), fresh) << step.what;
        EXPECT_EQ(kept_range, fresh_range) << step.what;
        // Asked twice the same.
        EXPECT_EQ(kept_pitching_injury_chance(*game, pitcher, kept_range), fresh) << step.what;
        // The first step counts too, as the last chance starts at -1. Of 13 steps two are meant to
        // leave the chance alone, which makes 11 changes and leaves the bound of 10 one to spare.
        changes += fresh != last ? 1 : 0;
        last = fresh;
    }
    // The steps do move the chance (all but another pitch within his pitches and the start on his line).
    EXPECT_GE(changes, 10);
}

// A setting outside -2..2, such as 7, gets the same factor as 0.
TEST_F(INJURIES, TheWorldsInjurySettingGivesTheRateFactor) {
    const struct {
        int32_t setting;
        double factor;
    } cases[] = {{-2, 0.15}, {-1, 0.6}, {0, 0.9}, {1, 1.2}, {2, 1.7}, {7, 0.9}};
    for (const auto& c : cases) {
        // SetUp has already started a game on the fixture's own setup, so each row adds a
        // scheduled game for itself.
        GAME_SETUP setup = fixture.setup(fixture.add_game(GT_REGULAR));
        setup.services = &services;
        setup.injury_setting = c.setting;
        GAME set(fixture.options(true), setup);
        ASSERT_TRUE(set.prepare_game());
        set.start_game();
        EXPECT_DOUBLE_EQ(set.injury_rate_factor, c.factor) << c.setting;
    }
}

TEST_F(INJURIES, TheLengthTablesOfTheCauses) {
    int32_t career = 0;
    for (int32_t n = 0; n < 20000; ++n) {
        bool ending = false;
        const int32_t pitching = draw_in_game_injury_length(INJURY_CAUSE_PITCHING, ending);
        EXPECT_FALSE(ending);
        EXPECT_TRUE(pitching >= 1 && pitching <= 420) << pitching;
        // The pitching table has a gap: no length from 31 to 45 days is ever drawn.
        EXPECT_FALSE(pitching >= 31 && pitching <= 45) << pitching;
        const int32_t hit = draw_in_game_injury_length(INJURY_CAUSE_HIT_BY_PITCH, ending);
        EXPECT_TRUE(hit >= 1 && hit <= 180) << hit;
        const int32_t running = draw_in_game_injury_length(INJURY_CAUSE_RUNNING, ending);
        EXPECT_TRUE(running >= 1 && running <= 300) << running;
        const int32_t contact = draw_in_game_injury_length(INJURY_CAUSE_BASE_COLLISION, ending);
        // A career-ending draw has the fixed length 500, beyond the 300 days that limit the other
        // contact injuries.
        if (ending) {
            EXPECT_EQ(contact, 500);
            ++career;
        } else {
            EXPECT_TRUE(contact >= 1 && contact <= 300) << contact;
        }
    }
    // The contact table's last band: 6 values of 1161.
    EXPECT_GT(career, 50);
    // 20000 draws x 6 / 1161 give about 103 endings. The bounds lie far enough from that for
    // chance alone hardly ever to reach them.
    EXPECT_LT(career, 170);
}

TEST_F(INJURIES, ExhibitionAndAllStarGamesAndStandInsNeverInjure) {
    const int16_t pitcher = game->sides[1].fielders[GP_PITCHER];
    for (int16_t type : {GT_EXHIBITION, GT_ALLSTAR}) {
        game->scheduled_game->game_type = type;
        // Forcing the injury takes luck out of the test: a false result can then only come from
        // the kind of game.
        game->force_injury = 1;
        EXPECT_FALSE(game->check_in_game_injury(pitcher, INJURY_CAUSE_PITCHING));
    }
    game->scheduled_game->game_type = GT_REGULAR;
    game->setup.injuries_enabled = 0;
    EXPECT_FALSE(game->check_in_game_injury(pitcher, INJURY_CAUSE_PITCHING));
    // A stand-in filling a roster for the game is never hurt in it.
    game->setup.injuries_enabled = 1;
    game->players[pitcher].player->fill_in = 1;
    game->force_injury = 1;
    EXPECT_FALSE(game->check_in_game_injury(pitcher, INJURY_CAUSE_PITCHING));
    // The refusals come before the catalogue is asked for an injury, so none was picked.
    EXPECT_EQ(services.picks, 0);
    game->players[pitcher].player->fill_in = 0;
    EXPECT_TRUE(game->check_in_game_injury(pitcher, INJURY_CAUSE_PITCHING)) << "the same pitcher not standing in";
}

// With 20 days left, 3 more give 23, while 30 replace them and give 30, not 50. A career-ending
// injury becomes 500 whatever length is passed in.
TEST_F(INJURIES, AShortInjuryAddsToTheDaysLeftAndALongOneReplacesThem) {
    const struct {
        int32_t left;
        int32_t days;
        bool career;
        int32_t expected;
    } cases[] = {{20, 3, false, 23}, {20, 30, false, 30}, {0, 12, false, 12}, {20, 300, true, 500}};
    const int16_t index = game->sides[0].fielders[GP_SHORTSTOP];
    PLAYER& p = *game->players[index].player;
    // Without a base effect even the 3-day injury is not day-to-day, which is why each row expects
    // that flag to be 0.
    services.injury.dtd_base = 0;
    for (const auto& c : cases) {
        p.injury_left = static_cast<int16_t>(c.left);
        p.injury_career_ending = 0;
        // Cleared for each row, so that the check below shows this very injury asking for the
        // stop.
        game->stop_requested = 0;
        game->apply_in_game_injury(index, INJURY_CAUSE_RUNNING, services.injury, c.days, c.career);
        EXPECT_EQ(p.injury_left, c.expected) << c.days;
        EXPECT_EQ(p.injury_length, c.expected);
        EXPECT_EQ(p.injury_is_injured, 1);
        EXPECT_EQ(p.injury_id, 7);
        EXPECT_EQ(p.injury_career_ending, c.career ? 1 : 0);
        EXPECT_EQ(p.injury_dtd_injury, 0);
        EXPECT_EQ(game->stop_requested, 1);
    }
    EXPECT_EQ(game->players[index].injured_in_game, 1);
    EXPECT_EQ(services.reports, 4);
    // A day-to-day injury of a week with a base effect.
    services.injury.dtd_base = 10;
    // The last row left 500 days, and a short injury would be added to them.
    p.injury_left = 0;
    game->apply_in_game_injury(index, INJURY_CAUSE_RUNNING, services.injury, 5, false);
    EXPECT_EQ(p.injury_dtd_injury, 1);
    // The effect lies 1 to 5 above the base of 10, so a range is checked and not one value.
    EXPECT_GE(p.dtd_injury_effect, 11);
    EXPECT_LE(p.dtd_injury_effect, 15);
}

TEST_F(INJURIES, AHurtDesignatedHitterIsLostAndReplacedAfterThePlay) {
    GAME_SIDE& away = game->sides[0];
    const int16_t hitter = away.fielders[GP_DESIGNATED_HITTER];
    ASSERT_NE(hitter, NO_GAME_PLAYER);
    // The slot is noted before the injury, because it is through the batting order that his
    // replacement is found afterwards.
    const int32_t slot = game->players[hitter].order_slot;
    // Puts him on base as well, to show that the replacement takes over his place as a runner and
    // not just his turn at bat.
    game->runners[0] = hitter;
    game->apply_in_game_injury(hitter, INJURY_CAUSE_RUNNING, services.injury, 20, false);
    EXPECT_EQ(game->dh_lost, 1);
    EXPECT_EQ(away.order[slot].player, hitter);  // still in until the play is over
    game->replace_injured_players();
    EXPECT_NE(away.order[slot].player, hitter);
    EXPECT_EQ(away.order[slot].position, GP_DESIGNATED_HITTER);
    EXPECT_EQ(game->runners[0], away.order[slot].player);
    EXPECT_EQ(game->pending_removed_count, 0);
}

TEST_F(INJURIES, APitcherHurtPitchingIsReplacedInTheSameStep) {
    // Noted beforehand, since the fielders' entry names another man after the call.
    const int16_t hurt = game->sides[1].fielders[GP_PITCHER];
    game->force_injury = 1;
    // Unlike the designated hitter's case, the test makes no call to replace the injured: this one
    // call hurts the pitcher, brings in the next and leaves no removal pending.
    game->check_pitcher_injury();
    EXPECT_EQ(game->players[hurt].injured_in_game, 1);
    EXPECT_EQ(services.last_kind, 1);
    EXPECT_NE(game->sides[1].fielders[GP_PITCHER], hurt);
    // The game holds its current pitcher in two places, and both have to name the new man.
    EXPECT_EQ(game->pitcher, game->sides[1].fielders[GP_PITCHER]);
    EXPECT_NE(std::strstr(game->notes_text.c_str(), " was injured while pitching."), nullptr);
    EXPECT_EQ(game->pending_removed_count, 0);
}

}  // namespace
