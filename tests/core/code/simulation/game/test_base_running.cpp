// Base running and credits: runners stop after the third out and the winning run, the close plays'
// automatic and impossible cases, the tag-up from third, the credits of outs and plays, and tiredness.
#include <gtest/gtest.h>

#include <cstdint>
#include <utility>
#include <vector>

#include "game_fixture.h"
#include "model/league/league.h"
#include "random_test_support.h"
#include "simulation/game/engine_values.h"
#include "simulation/game/game.h"
#include "simulation/game/game_presentation.h"
#include "zirk/game_random.h"

namespace {

using game_fixture::FIXTURE;

// Each test gets its own started game, writes the plate appearance straight into the game's fields
// and then calls a single engine step. Bases are numbered 0 to 2 for first to third, and a move
// that reaches 3 is a run.
class BASES : public ::testing::Test {
protected:
    void SetUp() override {
        // The seed comes before the game is started, so the draws made while starting it and those
        // in the test repeat from run to run.
        zirk_srand(31);
        game = game_fixture::started_game(fixture);
        // A fatal failure here keeps the test body from running, so the tests use the game pointer
        // without checking it again.
        ASSERT_NE(game, nullptr);
    }

    // A player of the batting side by his batting slot, put on a base.
    int16_t put_on(int32_t base, int32_t slot) {
        // The order holds an index into game->players, and runners uses the same index. Whoever
        // stood on the base is overwritten without being scored or put out.
        const int16_t runner = game->sides[game->batting_side].order[slot].player;
        game->runners[base] = runner;
        return runner;
    }
    // Both values are narrowed to a byte, so they must lie between 0 and 255. They are written to
    // the player's own ratings, which clear_bases does not reset.
    void set_running(int16_t runner, int32_t speed, int32_t baserunning) {
        RUNNING_RATINGS& r = game->players[runner].player->ratings.true_ratings.running_ratings;
        r.speed = static_cast<uint8_t>(speed);
        r.baserunning = static_cast<uint8_t>(baserunning);
    }
    void set_arm(int32_t position, int32_t arm) {
        // The arm goes to whoever holds the position in the lineup now, so the position must be
        // the one the test also puts in ball_fielder.
        const int16_t fielder = game->get_lineup_player(position);
        game->players[fielder].player->ratings.true_ratings.fielding_ratings.outfield_arm =
            static_cast<uint8_t>(arm);
    }
    // Scorers are emptied with the bases because the trial loops read them to see whether this
    // trial's runner came home. Outs stay as they are, so a test whose runners can be thrown out
    // sets them again itself.
    void clear_bases() {
        for (int16_t& runner : game->runners) runner = NO_GAME_PLAYER;
        game->scorers.clear();
    }

    // Members are destroyed in reverse order, so the game, which is started from the fixture, goes
    // before it.
    FIXTURE fixture;
    std::unique_ptr<GAME> game;
};

TEST_F(BASES, NothingMovesAfterTheThirdOutOrTheWinningRun) {
    const int16_t runner = put_on(0, 3);
    game->outs = 3;
    game->advance_runner(0, 2, false);
    EXPECT_EQ(game->runners[0], runner);
    // A fly out sends advance_base_close down the tag-up path, so both ways of moving a runner are
    // tried with three outs.
    game->pa_outcome = PA_FLY_OUT;
    game->advance_base_close(0);
    EXPECT_EQ(game->runners[0], runner);

    // With one out the third-out rule no longer applies, so only the score can hold the runner.
    // Side 1 bats in a 4-4 game and runs1 stays at 4: the one entry in scorers has to be counted
    // on top of it, giving 5-4.
    game->outs = 1;
    game->batting_side = 1;
    game->fielding_side = 0;
    game->scheduled_game->innings = 9;
    game->scheduled_game->runs0 = 4;
    game->scheduled_game->runs1 = 4;
    game->scorers.push_back(put_on(2, 4));  // the winning run is in
    // put_on also stood him on third. He is taken off so that he counts as a scorer only.
    game->runners[2] = NO_GAME_PLAYER;
    game->advance_runner(0, 1, false);
    EXPECT_EQ(game->runners[0], runner);
    EXPECT_EQ(game->runners[1], NO_GAME_PLAYER);
    game->advance_runner(0, 1, true);  // a silent move is no play: it still goes
    EXPECT_EQ(game->runners[1], runner);
}

// An unearned run that later batters make earned is charged to the pitcher it scored against, also when its
// runner comes round again in the half-inning and reaches against a reliever: no pitcher has more earned runs
// than runs.
TEST_F(BASES, ARunMadeEarnedLaterStaysWithThePitcherItScoredAgainst) {
    const int16_t starter = game->pitcher;
    ASSERT_NE(starter, NO_GAME_PLAYER);
    int16_t reliever = NO_GAME_PLAYER;
    // Any teammate of the starter will do, since the test only needs a second index to charge runs
    // to; he does not have to be brought into the game.
    for (size_t i = 0; i < game->players.size() && reliever == NO_GAME_PLAYER; ++i)
        if (static_cast<int16_t>(i) != starter && game->players[i].player != nullptr &&
            game->players[i].player->team_id == game->players[starter].player->team_id)
            reliever = static_cast<int16_t>(i);
    ASSERT_NE(reliever, NO_GAME_PLAYER);
    game->outs = 1;
    // He reached on the starter with two bases still to earn (a passed ball and a balk moved him) and scores.
    const int16_t runner = put_on(2, 3);
    game->players[runner].responsible_pitcher = starter;
    game->players[runner].reached_on_error = 0;
    game->players[runner].bases_to_earn = 2;
    // The runner leaves the base before he is listed as a scorer, so that he is not in both places
    // when score_runs books the run.
    game->runners[2] = NO_GAME_PLAYER;
    game->scorers.push_back(runner);
    game->score_runs();
    EXPECT_EQ(game->players[starter].pitching.r, 1);
    EXPECT_EQ(game->players[starter].pitching.er, 0);
    // The side bats around: he is on base again, now against the reliever, with nothing to earn.
    game->players[runner].responsible_pitcher = reliever;
    game->players[runner].bases_to_earn = 0;
    // The double is worth the two bases the run still lacked. By now the runner's
    // responsible_pitcher names the reliever, so the earned run can reach the starter only if the
    // waiting run remembers its own pitcher.
    game->pa_outcome = PA_DOUBLE;
    game->settle_unearned_runners(0);
    EXPECT_EQ(game->players[starter].pitching.er, 1) << "the double makes the starter's run earned";
    EXPECT_EQ(game->players[reliever].pitching.er, 0) << "the reliever gave up no run";
    EXPECT_EQ(game->players[reliever].pitching.r, 0);
    // A run that has been made earned leaves the list, so a later hit does not charge it a second
    // time.
    EXPECT_TRUE(game->unearned_runners.empty());
}

TEST_F(BASES, AdvanceRunnerPushesForcedRunnersAndBooksScorers) {
    const int16_t a = put_on(0, 1);
    const int16_t b = put_on(1, 2);
    // The runner on second has to make room: b goes to third and a takes second, and neither is
    // lost.
    game->advance_runner(0, 1, false);
    EXPECT_EQ(game->runners[1], a);
    EXPECT_EQ(game->runners[2], b);
    // The lead runner goes first, 2 + 1 = 3, then a from second, 1 + 2 = 3. Scorers keep that
    // order, which the checks below rely on.
    game->advance_runner(2, 1, false);
    game->advance_runner(1, 2, false);
    ASSERT_EQ(game->scorers.size(), 2u);
    EXPECT_EQ(game->scorers[0], b);
    EXPECT_EQ(game->scorers[1], a);
    EXPECT_TRUE(game->bases_empty());
}

TEST_F(BASES, ATagUpFromSecondOnAVeryDeepBallToRightCenterAlwaysGoes) {
    for (int32_t trial = 0; trial < 50; ++trial) {
        clear_bases();
        const int16_t runner = put_on(1, 5);
        // The slowest legs against an arm of 250 are the worst case for the runner, so if he goes
        // here, the ratings have no say.
        set_running(runner, 1, 1);
        game->pa_outcome = PA_FLY_OUT;
        game->ball_type = BALL_FLY;
        game->ball_depth = 4;
        game->ball_sector = 4;
        game->ball_fielder = GP_RIGHT_FIELD;
        set_arm(GP_RIGHT_FIELD, 250);
        game->outs = 1;
        // An unchanged generator state shows that the advance is settled before any chance is
        // drawn, which a run of lucky draws could not show.
        const uint32_t state = random_test::random_state();
        game->advance_base_close(1);
        EXPECT_EQ(game->runners[2], runner);
        EXPECT_EQ(game->outs, 1);
        EXPECT_EQ(random_test::random_state(), state) << "no draw";
    }
}

TEST_F(BASES, ASlowRunnerOnASingleToLeftNeverTriesForThird) {
    game->outs = 0;
    int32_t moved = 0;
    for (int32_t trial = 0; trial < 2000; ++trial) {
        clear_bases();
        const int16_t runner = put_on(1, 5);  // was on first, now on second after the single
        set_running(runner, 110, 110);        // runner speed value 110
        // The batter stands on first behind him, as after a real single.
        put_on(0, 6);
        game->pa_outcome = PA_SINGLE;
        game->infield_hit = 0;
        game->ball_type = BALL_LINE_DRIVE;
        game->ball_speed = BALL_MEDIUM;
        game->ball_sector = 1;
        game->ball_depth = 1;
        game->ball_fielder = GP_LEFT_FIELD;
        // runner_going is indexed by the base the runner started from, here first, while runners
        // and advance_base_close use the base he has reached.
        game->runner_going[0] = 0;
        game->advance_base_close(1);
        // A runner thrown out also leaves second, so this counts every try and not only the
        // successful ones.
        if (game->runners[1] != runner) ++moved;
    }
    EXPECT_EQ(moved, 0);
    EXPECT_EQ(game->outs, 0);
}

// A single to right-centre (sector 4) at average depth, fewer than two outs, a fielder without an arm
// and a runner whose speed value 68 leaves the points as they are (68 / 2 + 66 = 100): the runner tries
// with the chance of the points the ball's type and speed give, out of 100000.
TEST_F(BASES, TriesForThirdOnASingleFollowTheBallsTypeAndSpeed) {
    struct CASE {
        const char* name;
        BALL_TYPE type;
        BALL_SPEED speed;
        bool going;
        int32_t points;
    };
    // The sums keep the going runner's 10000 apart from the ball's own points: 48125 + 10000 =
    // 58125, an expected share of 0.58125. The hard balls' own points are 0.7 of the medium ones:
    // 68750 x 0.7 = 48125 and 55000 x 0.7 = 38500.
    const CASE cases[] = {
        {"hard grounder, runner not going: he holds", BALL_GROUND, BALL_HARD, false, 0},
        {"hard grounder, runner going", BALL_GROUND, BALL_HARD, true, 48125 + 10000},
        {"hard liner, runner not going", BALL_LINE_DRIVE, BALL_HARD, false, 0},
        {"hard liner, runner going", BALL_LINE_DRIVE, BALL_HARD, true, 38500 + 10000},
        {"soft grounder", BALL_GROUND, BALL_SOFT, false, 68750},
        {"medium grounder", BALL_GROUND, BALL_MEDIUM, false, 68750},
        {"soft liner", BALL_LINE_DRIVE, BALL_SOFT, false, 68750},
        {"medium liner", BALL_LINE_DRIVE, BALL_MEDIUM, false, 55000},
    };
    set_arm(GP_RIGHT_FIELD, 0);
    // With 6000 trials the share's standard deviation is at most about 0.0065, so the tolerance of
    // 0.025 is nearly four of them. Fewer trials would need a wider tolerance.
    constexpr int32_t TRIALS = 6000;
    for (const CASE& c : cases) {
        int32_t tries = 0;
        for (int32_t trial = 0; trial < TRIALS; ++trial) {
            clear_bases();
            // Set again in each trial because a failed try can add an out, and with three outs no
            // runner moves.
            game->outs = 1;
            const int16_t runner = put_on(1, 5);  // was on first, now on second after the single
            set_running(runner, 68, 68);
            PLAYER& player = *game->players[runner].player;
            player.club().strategy_override_team = 1;  // his own aggressiveness 0: multiplier 100
            player.club().strategy_running = 0;
            put_on(0, 6);
            game->pa_outcome = PA_SINGLE;
            game->infield_hit = 0;
            game->ball_type = c.type;
            game->ball_speed = c.speed;
            game->ball_sector = 4;
            game->ball_depth = 2;
            game->ball_fielder = GP_RIGHT_FIELD;
            game->outfield_alignment = OUTFIELD_NORMAL;
            game->runner_going[0] = c.going ? 1 : 0;
            game->advance_base_close(1);
            if (game->runners[1] != runner) ++tries;
        }
        // Zero points must mean no try at all, so this is checked exactly; the tolerance would let
        // about 150 tries in 6000 pass.
        if (c.points == 0) {
            EXPECT_EQ(tries, 0) << c.name;
        } else {
            EXPECT_NEAR(static_cast<double>(tries) / TRIALS, c.points / 100000.0, 0.025) << c.name;
        }
    }
}

// A presentation that keeps the throw of each try for the plate: out or safe, and how the throw went.
class THROWS_HOME final : public GAME_PRESENTATION {
public:
    void event(GAME&, int32_t id, int32_t a1, int32_t a2, int32_t, int32_t a4, int32_t) override {
        // Events of other kinds and throws to other bases are dropped. Base 3 is the plate, as in
        // the game's own numbering.
        if (id == EVENT_EXTRA_BASE_THROW && a2 == 3) throws.push_back({a1, a4});
    }
    // The first value is 1 for an out and 0 for safe; the second is 1 when the runner is told as
    // safe with a throw and 0 for the plain out.
    std::vector<std::pair<int32_t, int32_t>> throws;
};

// A runner sent home on a single (from second) or a double (from first) and thrown out there is told as
// the plain out at the plate, not as a throw on to third; one who scores is told as safe with a throw.
TEST_F(BASES, ARunnerThrownOutAtThePlateIsToldAsOutAtThePlate) {
    const ENGINE saved = gs_engine;
    gs_engine.extra_base_from_third_frequency = 100000;  // every runner tries
    THROWS_HOME told;
    GAME_PRESENTATION* const shown_by = game->presentation;
    game->presentation = &told;
    for (const int32_t outcome : {PA_SINGLE, PA_DOUBLE}) {
        for (const int32_t success : {0, 100000}) {
            // At 0 each runner is thrown out and at 100000 each one is safe, so the expected event
            // is certain in every trial.
            gs_engine.extra_base_from_third_success = success;
            for (int32_t trial = 0; trial < 40; ++trial) {
                clear_bases();
                game->outs = 0;
                // The hit has already brought him to third; the call below decides only the last
                // base, for the single and the double alike.
                const int16_t runner = put_on(2, 5);
                set_running(runner, 150, 150);
                set_arm(GP_RIGHT_FIELD, 0);
                game->pa_outcome = outcome;
                game->infield_hit = 0;
                game->ball_type = BALL_LINE_DRIVE;
                game->ball_speed = BALL_MEDIUM;
                game->ball_sector = 4;
                game->ball_depth = 3;
                game->ball_fielder = GP_RIGHT_FIELD;
                game->outfield_alignment = OUTFIELD_NORMAL;
                told.throws.clear();
                game->advance_base_close(2);
                ASSERT_EQ(told.throws.size(), 1u) << outcome;
                const bool out = success == 0;
                EXPECT_EQ(told.throws[0].first, out ? 1 : 0) << outcome;
                EXPECT_EQ(told.throws[0].second, out ? 0 : 1) << outcome;
            }
        }
    }
    // The game is destroyed after the test body, when told no longer exists, so it must not keep
    // pointing to it.
    game->presentation = shown_by;
    gs_engine = saved;
}

TEST_F(BASES, ATagUpFromThirdAlwaysScoresWhenItsSuccessReachesNinetyThousand) {
    int32_t scored = 0;
    // Outs are not reset in the loop, so a single runner thrown out in any of the 2000 trials
    // would show in the comparison at the end.
    const int32_t outs_before = game->outs;
    for (int32_t trial = 0; trial < 2000; ++trial) {
        clear_bases();
        const int16_t runner = put_on(2, 5);
        // Uncapped the sum would be 87000 + 12500 = 99500. The capped 98000 is still above 90000,
        // so whoever tries is safe.
        set_running(runner, 250, 250);  // s = min(98000, 87000 + 50 x 250) = 98000
        set_arm(GP_CENTER_FIELD, 0);
        game->pa_outcome = PA_FLY_OUT;
        game->ball_type = BALL_FLY;
        game->ball_depth = 1;  // shallow: never an automatic score
        game->fielding_difficulty = 1;
        game->ball_sector = 3;
        game->ball_fielder = GP_CENTER_FIELD;
        game->advance_base_close(2);
        if (!game->scorers.empty()) ++scored;
    }
    EXPECT_EQ(game->outs, outs_before);
    // About 1000 tries are expected with a standard deviation near 22, so 800 leaves ample room
    // for chance.
    EXPECT_GT(scored, 800);  // f = 45000 of 90000: about half try
}

TEST_F(BASES, AShallowFlyGivesASlowRunnerOnThirdTenThousandPoints) {
    int32_t tries = 0;
    constexpr int32_t TRIALS = 30000;
    for (int32_t trial = 0; trial < TRIALS; ++trial) {
        clear_bases();
        game->outs = 0;
        const int16_t runner = put_on(2, 5);
        set_running(runner, 100, 100);
        // Speed and arm are both 100 and cancel out, which leaves the bare 10000 points.
        set_arm(GP_CENTER_FIELD, 100);  // p = 10000 + 100 x (100 - 100)
        game->pa_outcome = PA_FLY_OUT;
        game->ball_type = BALL_FLY;
        game->ball_depth = 1;
        game->fielding_difficulty = 1;  // 4 would make the score automatic
        game->ball_sector = 3;
        game->ball_fielder = GP_CENTER_FIELD;
        game->advance_base_close(2);
        // A try ends in a run or an out. The second test works only because outs start at 0 in
        // each trial.
        if (!game->scorers.empty() || game->outs > 0) ++tries;
    }
    EXPECT_NEAR(static_cast<double>(tries) / TRIALS, 10000.0 / 90000.0, 0.01);
}

TEST_F(BASES, AWrongBaseIsReportedAndChangesNothing) {
    // The counter is not the game's own, so the test compares it with its value beforehand. Base 0
    // on a single and the empty third base add one each.
    const int32_t errors = unattended_game_error_count();
    game->pa_outcome = PA_SINGLE;
    const int16_t runner = put_on(0, 2);
    game->advance_base_close(0);
    game->advance_base_close(2);
    EXPECT_EQ(game->runners[0], runner);
    EXPECT_EQ(unattended_game_error_count(), errors + 2);
}

// --- Credits -------------------------------------------------------------------------------------

TEST_F(BASES, ThreeOutsWithTheSameFieldersAddOneInningToEach) {
    game->outs = 0;
    const GAME_SIDE& fielding = game->sides[game->fielding_side];
    // Positions run from 1 to 9 and index the arrays directly; element 0 is unused.
    int16_t ip[10] = {};
    int16_t ipf[10] = {};
    for (int32_t p = 1; p <= 9; ++p) {
        ip[p] = game->players[fielding.fielders[p]].fielding.ip;
        ipf[p] = game->players[fielding.fielders[p]].fielding.ipf;
    }
    const int32_t league_ip = fixture.league->season_fielding_totals[GP_SHORTSTOP].ip;
    for (int32_t i = 0; i < 3; ++i) game->record_out();
    for (int32_t p = 1; p <= 9; ++p) {
        EXPECT_EQ(game->players[fielding.fielders[p]].fielding.ip, ip[p] + 1) << p;
        // The three outs are carried into one full inning, so the thirds end where they began.
        EXPECT_EQ(game->players[fielding.fielders[p]].fielding.ipf, ipf[p]) << p;
    }
    EXPECT_EQ(fixture.league->season_fielding_totals[GP_SHORTSTOP].ip, league_ip + 1);
    EXPECT_EQ(game->players[game->pitcher].pitching.ip, 1);
}

TEST_F(BASES, CreditsReachTheRightCounters) {
    const GAME_SIDE& fielding = game->sides[game->fielding_side];
    GAME_PLAYER& shortstop = game->players[fielding.fielders[GP_SHORTSTOP]];
    const uint8_t errors_before =
        game->fielding_side == 0 ? game->scheduled_game->errors0 : game->scheduled_game->errors1;
    // The designated hitter and position 0 have nobody in the field, so these calls must leave the
    // line score alone.
    game->credit_putout(GP_DESIGNATED_HITTER);
    game->charge_error(GP_DESIGNATED_HITTER, true);
    game->charge_error(0, true);
    const uint8_t errors_after =
        game->fielding_side == 0 ? game->scheduled_game->errors0 : game->scheduled_game->errors1;
    EXPECT_EQ(errors_after, errors_before) << "no fielder, no error";

    game->charge_error(GP_SHORTSTOP, true);
    // The flag says whether the batter reached on the error: both calls raise e, but only the
    // first raises roe.
    game->charge_error(GP_SHORTSTOP, false);
    game->credit_double_play(GP_SHORTSTOP);
    game->credit_assist(GP_SHORTSTOP);
    EXPECT_EQ(shortstop.fielding.e, 2);
    EXPECT_EQ(shortstop.fielding.roe, 1);
    EXPECT_EQ(shortstop.fielding.dp, 1);
    EXPECT_EQ(shortstop.fielding.a, 1);
    // Two errors and one assist make the three chances.
    EXPECT_EQ(shortstop.fielding.tc, 3);  // the double play is no chance of its own
    const FIELDING_STATS& total = fixture.league->season_fielding_totals[GP_SHORTSTOP];
    EXPECT_EQ(total.e, 2);
    EXPECT_EQ(total.roe, 1);
    EXPECT_EQ(total.dp, 1);
}

TEST(Credits, OutsideTheRegularSeasonTheLeagueGetsOnlyTheInnings) {
    // This test builds its own fixture because BASES would already have started the regular
    // scheduled game.
    FIXTURE fixture;
    SCHEDULED_GAME* exhibition = fixture.add_game(GT_EXHIBITION);
    zirk_srand(8);
    auto game = game_fixture::started_game(fixture, true, exhibition);
    ASSERT_NE(game, nullptr);
    game->credit_putout(GP_SHORTSTOP);
    game->charge_error(GP_SHORTSTOP, true);
    game->record_stolen_base_attempt(game->batter, true);
    game->record_out();
    const FIELDING_STATS& total = fixture.league->season_fielding_totals[GP_SHORTSTOP];
    EXPECT_EQ(total.po, 0);
    EXPECT_EQ(total.e, 0);
    // One out is a third of an inning, and it is counted for the league even here.
    EXPECT_EQ(total.ipf, 1);
    EXPECT_EQ(fixture.league->season_fielding_totals[GP_CATCHER].sba, 0);
    const uint8_t errors = game->fielding_side == 0 ? exhibition->errors0 : exhibition->errors1;
    EXPECT_EQ(errors, 1) << "the line score counts errors in every game";
}

TEST_F(BASES, ACaughtStealingIsBookedForCatcherPitcherAndRunner) {
    const int16_t runner = put_on(0, 3);
    // True means caught. The attempt raises the catcher's sba either way, and rto only when the
    // runner is out, so the second, successful steal takes them to 2 and 1.
    game->record_stolen_base_attempt(runner, true);
    const GAME_PLAYER& catcher = game->players[game->sides[game->fielding_side].fielders[GP_CATCHER]];
    EXPECT_EQ(catcher.fielding.sba, 1);
    EXPECT_EQ(catcher.fielding.rto, 1);
    EXPECT_EQ(game->players[game->pitcher].pitching.cs, 1);
    EXPECT_EQ(game->players[runner].batting.cs, 1);
    game->record_stolen_base_attempt(runner, false);
    EXPECT_EQ(catcher.fielding.sba, 2);
    EXPECT_EQ(catcher.fielding.rto, 1);
    EXPECT_EQ(game->players[runner].batting.sb, 1);
    EXPECT_EQ(fixture.league->season_batting_totals[0].sb, 1);
    EXPECT_EQ(fixture.league->season_batting_totals[0].cs, 1);
}

TEST(Tiredness, LevelsByPitchesAgainstTheBudget) {
    // Each pair is the pitches thrown and the expected level. The level does not follow the ratio
    // alone: 130 of 100 gives 5, while 30 of 20, a higher ratio, gives only 3.
    const int32_t budget_100[][2] = {{84, 0},  {90, 1},  {100, 2}, {108, 2},
                                     {112, 3}, {118, 4}, {130, 5}, {140, 6}};
    for (const auto& c : budget_100) EXPECT_EQ(pitcher_tiredness_level(c[0], 100), c[1]) << c[0];
    // With a small budget one pitch can skip levels: 30 gives 3 and 31 gives 6.
    const int32_t budget_20[][2] = {{25, 2}, {30, 3}, {31, 6}};
    for (const auto& c : budget_20) EXPECT_EQ(pitcher_tiredness_level(c[0], 20), c[1]) << c[0];
    // A budget of 0 gives level 0 however many pitches were thrown.
    EXPECT_EQ(pitcher_tiredness_level(500, 0), 0);
}

}  // namespace
