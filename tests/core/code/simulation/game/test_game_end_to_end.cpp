// Whole games with the fixture teams: a seeded game reaches a final score and repeats exactly, and over a
// thousand games the books balance.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game_fixture.h"
#include "model/league/league.h"
#include "model/world/scheduled_game.h"
#include "mytools/ui_services.h"
#include "simulation/game/game.h"
#include "simulation/game/game_presentation.h"
#include "zirk/game_random.h"

namespace {

using game_fixture::FIXTURE;

struct PLAYED {
    int32_t runs[2] = {};
    int32_t hits[2] = {};
    int32_t errors[2] = {};
    int32_t innings = 0;
    int32_t winner = 0;
    int32_t loser = 0;
    int32_t line[2][SCHEDULED_GAME::MAX_INNINGS] = {};
};

// Plays the scheduled game to its end; the game itself is handed back for inspection.
std::unique_ptr<GAME> play(FIXTURE& fixture, SCHEDULED_GAME* scheduled, uint32_t seed, bool use_dh = true) {
    zirk_srand(seed);
    auto game = std::make_unique<GAME>(fixture.options(use_dh), fixture.setup(scheduled));
    EXPECT_TRUE(game->prepare_game());
    game->start_game();
    int32_t guard = 0;
    while (!game->game_over && ++guard < 100000) game->play_next_step(0);
    game->finish_game();
    return game;
}

PLAYED summary(const SCHEDULED_GAME& g) {
    PLAYED p;
    p.runs[0] = g.runs0;
    p.runs[1] = g.runs1;
    p.hits[0] = g.hits0;
    p.hits[1] = g.hits1;
    p.errors[0] = g.errors0;
    p.errors[1] = g.errors1;
    p.innings = g.innings;
    p.winner = g.winning_pitcher;
    p.loser = g.losing_pitcher;
    for (int32_t s = 0; s < 2; ++s) {
        for (int32_t i = 0; i < SCHEDULED_GAME::MAX_INNINGS; ++i) p.line[s][i] = g.line_score[s][i];
    }
    return p;
}

TEST(GameEndToEnd, ASeededGameReachesAFinalScoreAndRepeatsExactly) {
    FIXTURE first;
    auto a = play(first, first.scheduled, 12345);
    const SCHEDULED_GAME& g = *first.scheduled;
    EXPECT_EQ(g.played, 1);
    EXPECT_NE(g.runs0, g.runs1);
    EXPECT_GE(g.innings, 9);
    EXPECT_NE(g.winning_pitcher, 0);
    EXPECT_NE(g.losing_pitcher, 0);

    FIXTURE second;
    auto b = play(second, second.scheduled, 12345);
    const PLAYED x = summary(*first.scheduled);
    const PLAYED y = summary(*second.scheduled);
    EXPECT_EQ(0, memcmp(&x, &y, sizeof x));
    ASSERT_EQ(a->players.size(), b->players.size());
    for (size_t i = 0; i < a->players.size(); ++i) {
        const GAME_PLAYER& p = a->players[i];
        const GAME_PLAYER& q = b->players[i];
        EXPECT_EQ(p.batting.pa, q.batting.pa);
        EXPECT_EQ(p.batting.h, q.batting.h);
        EXPECT_EQ(p.batting.r, q.batting.r);
        EXPECT_EQ(p.batting.rbi, q.batting.rbi);
        EXPECT_EQ(p.pitching.bf, q.pitching.bf);
        EXPECT_EQ(p.pitching.er, q.pitching.er);
        EXPECT_EQ(p.pitching.pi, q.pitching.pi);
        EXPECT_EQ(p.fielding.po, q.fielding.po);
    }
}

// The books of many games balance: runs, putouts and outs, batters faced.
TEST(GameEndToEnd, AThousandGamesKeepTheirBooks) {
    FIXTURE fixture;
    int32_t home_skipped_bottom = 0;
    int32_t extra_innings = 0;
    for (int32_t n = 0; n < 1000; ++n) {
        SCHEDULED_GAME* scheduled = fixture.add_game(GT_REGULAR);
        zirk_srand(900000 + n);
        auto game = game_fixture::started_game(fixture, n % 2 == 0, scheduled);
        ASSERT_NE(game, nullptr) << n;
        for (int32_t guard = 0; !game->game_over && guard < 100000; ++guard) {
            game->play_next_step(0);
            // The home side never bats in the ninth or later with the lead.
            ASSERT_FALSE(!game->game_over && game->inning() >= 9 && game->batting_side == 1 &&
                         game->outs == 0 && game->runs_of(1) > game->runs_of(0))
                << "game " << n;
        }
        ASSERT_TRUE(game->game_over);
        game->finish_game();
        const SCHEDULED_GAME& g = *scheduled;
        ASSERT_EQ(g.played, 1);
        ASSERT_NE(g.runs0, g.runs1);
        ASSERT_GE(g.innings, 9);
        if (g.innings > 9) ++extra_innings;
        if (g.runs1 > g.runs0 && g.innings == 9 && g.line_score[1][8] == 0) ++home_skipped_bottom;
        for (int32_t side = 0; side < GAME_SIDES; ++side) {
            int32_t line = 0;
            for (int32_t i = 0; i < SCHEDULED_GAME::MAX_INNINGS; ++i) line += g.line_score[side][i];
            int32_t player_runs = 0;
            int32_t plate_appearances = 0;
            int32_t putouts = 0;
            int32_t batters_faced = 0;
            int32_t outs = 0;
            for (const GAME_PLAYER& p : game->players) {
                if (p.side == side) {
                    player_runs += p.batting.r;
                    plate_appearances += p.batting.pa;
                    putouts += p.fielding.po;
                    outs += p.pitching.ip * 3 + p.pitching.ipf;
                } else {
                    batters_faced += p.pitching.bf;
                }
                ASSERT_LE(p.pitching.er, p.pitching.r);
                ASSERT_LE(p.pitching.ipf, 2);
                ASSERT_GE(p.pitching.ipf, 0);
                ASSERT_LE(p.fielding.ipf, 2);
            }
            const int32_t runs = side == 0 ? g.runs0 : g.runs1;
            EXPECT_EQ(runs, line) << "game " << n << " side " << side;
            EXPECT_EQ(runs, player_runs) << "game " << n << " side " << side;
            EXPECT_EQ(putouts, outs) << "game " << n << " side " << side;
            EXPECT_EQ(batters_faced, plate_appearances) << "game " << n << " side " << side;
        }
    }
    EXPECT_GT(home_skipped_bottom, 0);
    EXPECT_GT(extra_innings, 0);
}

// The tallies of the simulated events agree with the players' lines of the same games: every balk, intentional
// walk, every wild pitch and passed ball (on a pitch or on strike three) and every runner caught is counted once, and
// the hit draws count what their plate appearances drew.
TEST(GameEndToEnd, TheSimulationTalliesAgreeWithThePlayersLines) {
    FIXTURE fixture;
    SIMULATION_TALLIES tallies;
    int64_t balks = 0, wild_pitches = 0, passed_balls = 0, caught = 0, stolen = 0, hits = 0, double_plays = 0;
    int64_t intentional_walks = 0;
    for (int32_t n = 0; n < 200; ++n) {
        SCHEDULED_GAME* scheduled = fixture.add_game(GT_REGULAR);
        zirk_srand(700000 + n);
        GAME_SETUP setup = fixture.setup(scheduled);
        setup.tallies = &tallies;
        GAME game(fixture.options(n % 2 == 0), setup);
        ASSERT_TRUE(game.prepare_game());
        game.start_game();
        for (int32_t guard = 0; !game.game_over && guard < 100000; ++guard) game.play_next_step(0);
        ASSERT_TRUE(game.game_over);
        game.finish_game();
        for (const GAME_PLAYER& p : game.players) {
            balks += p.pitching.bk;
            intentional_walks += p.batting.ibb;
            wild_pitches += p.pitching.wp;
            passed_balls += p.fielding.pb;
            caught += p.batting.cs;
            stolen += p.batting.sb;
            hits += p.batting.h;
        }
        for (const GAME_SIDE& side : game.sides) double_plays += side.double_plays;
    }
    const uint32_t* events = tallies.events;
    EXPECT_EQ(events[TALLY_BALK], balks);
    EXPECT_EQ(events[TALLY_INTENTIONAL_WALK], intentional_walks);
    EXPECT_EQ(events[TALLY_WILD_PITCH] + tallies.strikeout_wild_pitches, wild_pitches);
    EXPECT_EQ(events[TALLY_PASSED_BALL] + tallies.strikeout_passed_balls, passed_balls);
    EXPECT_EQ(events[TALLY_STEAL_SECOND_CAUGHT] + events[TALLY_STEAL_THIRD_CAUGHT] + events[TALLY_STEAL_HOME_CAUGHT] +
                  events[TALLY_CATCHER_THROW_OUT],
              caught);
    // A steal on a throwing error or of a trailing runner is a stolen base without its own attempt.
    EXPECT_LE(events[TALLY_STEAL_SECOND_SAFE] + events[TALLY_STEAL_THIRD_SAFE] + events[TALLY_STEAL_HOME_SAFE], stolen);
    EXPECT_GT(events[TALLY_STEAL_SECOND_SAFE], 0u);
    EXPECT_GT(wild_pitches + passed_balls, 0);
    EXPECT_EQ(events[TALLY_DOUBLE_PLAY], events[TALLY_STRIKEOUT_DOUBLE_PLAY]);
    EXPECT_LE(events[TALLY_STRIKEOUT_DOUBLE_PLAY], double_plays);
    // Home runs and hit-and-run singles are hits without a hit draw.
    ASSERT_GT(tallies.hit_draws, 1000u);
    EXPECT_LE(tallies.hit_draw_hits, hits);
    EXPECT_GT(tallies.hit_draw_hits, hits / 2);
    const double mean_chance = tallies.hit_chance_sum / tallies.hit_draws;
    EXPECT_NEAR(mean_chance, static_cast<double>(tallies.hit_draw_hits) / tallies.hit_draws, 0.03);
    EXPECT_GT(tallies.batter_babip_sum, 200LL * tallies.hit_draws);
    EXPECT_LT(tallies.pitcher_babip_sum, 400LL * tallies.hit_draws);
}

// Keeps the game-log events a game sends.
class EVENTS : public GAME_PRESENTATION {
public:
    void event(GAME& game, int32_t id, int32_t, int32_t, int32_t, int32_t, int32_t) override {
        events.push_back(id);
        outs_at.push_back(game.outs);
    }
    std::vector<int32_t> events;
    std::vector<int32_t> outs_at;
};

// The trace of a whole game: after every step the outcome, the count, the bases, the batter and both
// sides' fielders, folded into one number, so a different decision anywhere changes it.
uint64_t traced_game(FIXTURE& fixture, uint32_t seed, bool use_dh) {
    zirk_srand(seed);
    auto game = std::make_unique<GAME>(fixture.options(use_dh), fixture.setup(fixture.add_game(GT_REGULAR)));
    EXPECT_TRUE(game->prepare_game());
    game->start_game();
    uint64_t trace = 1469598103934665603ull;
    const auto fold = [&trace](int64_t value) {
        trace = (trace ^ static_cast<uint64_t>(value)) * 1099511628211ull;
    };
    for (int32_t guard = 0; !game->game_over && guard < 100000; ++guard) {
        game->play_next_step(0);
        fold(game->pa_outcome);
        fold(game->outs * 16 + game->balls * 4 + game->strikes);
        fold(game->batter);
        for (int16_t runner : game->runners) fold(runner);
        for (const GAME_SIDE& side : game->sides) {
            for (int16_t fielder : side.fielders) fold(fielder);
        }
    }
    game->finish_game();
    fold(game->scheduled_game->runs0);
    fold(game->scheduled_game->runs1);
    return trace;
}

TEST(GameEndToEnd, ThreeHundredSeededGamesRepeatDecisionForDecision) {
    // Two fresh fixtures play the same seeded games one after another: nothing a game leaves behind (the
    // players' fatigue, their lines, the buffers of the decisions) makes the second series differ.
    std::vector<uint64_t> first;
    std::vector<uint64_t> second;
    for (std::vector<uint64_t>* series : {&first, &second}) {
        FIXTURE fixture;
        for (int32_t n = 0; n < 300; ++n) series->push_back(traced_game(fixture, 9100 + n, n % 3 != 0));
    }
    for (int32_t n = 0; n < 300; ++n) ASSERT_EQ(first[n], second[n]) << "game " << n;
    std::sort(first.begin(), first.end());
    EXPECT_EQ(std::unique(first.begin(), first.end()), first.end()) << "every game is its own";
}

// A game left standing part way through: its lists hold players, pitches and runners.
std::unique_ptr<GAME> game_part_played(FIXTURE& fixture, uint32_t seed) {
    zirk_srand(seed);
    auto game = std::make_unique<GAME>(fixture.options(), fixture.setup(fixture.add_game(GT_REGULAR)));
    EXPECT_TRUE(game->prepare_game());
    game->start_game();
    for (int32_t step = 0; step < 150 && !game->game_over; ++step) game->play_next_step(0);
    EXPECT_FALSE(game->game_over);
    return game;
}

TEST(GameEndToEnd, AGamePlaysTheSameWhateverGamesCameBeforeOrStandBeside) {
    // A game's lists take over the room the last game torn down left, and a game built while another
    // holds it makes its own: however the games before and beside it were built and torn down, nothing
    // of theirs may reach a game. Each case plays the same seeded game in a fresh fixture.
    const auto trace_in_fresh_fixture = [] {
        FIXTURE fixture;
        return traced_game(fixture, 9700, true);
    };
    const uint64_t expected = trace_in_fresh_fixture();
    struct CASE {
        const char* name;
        uint64_t (*play)(uint64_t (*trace)());
    };
    const CASE cases[] = {
        {"after a finished game",
         [](uint64_t (*trace)()) {
             FIXTURE other;
             traced_game(other, 9701, false);
             return trace();
         }},
        {"after a game torn down part way",
         [](uint64_t (*trace)()) {
             FIXTURE other;
             game_part_played(other, 9702).reset();
             return trace();
         }},
        {"beside a game part way",
         [](uint64_t (*trace)()) {
             FIXTURE other;
             auto beside = game_part_played(other, 9703);
             return trace();
         }},
        {"after the first of two games beside it went",
         [](uint64_t (*trace)()) {
             FIXTURE first_fixture;
             FIXTURE second_fixture;
             auto first = game_part_played(first_fixture, 9704);
             auto second = game_part_played(second_fixture, 9705);
             first.reset();
             const uint64_t traced = trace();
             // The game that made its own lists still plays on to its end.
             game_fixture::play_to_end(*second);
             EXPECT_EQ(second->game_over, 1);
             return traced;
         }},
    };
    for (const CASE& c : cases) EXPECT_EQ(c.play(+trace_in_fresh_fixture), expected) << c.name;
    EXPECT_EQ(trace_in_fresh_fixture(), expected) << "again alone";
}

TEST(GameEndToEnd, AWalkOffEndsTheGameWithFewerThanThreeOuts) {
    FIXTURE fixture;
    int32_t walk_offs = 0;
    for (int32_t n = 0; n < 300 && walk_offs < 3; ++n) {
        EVENTS events;
        SCHEDULED_GAME* scheduled = fixture.add_game(GT_REGULAR);
        GAME_SETUP setup = fixture.setup(scheduled);
        setup.presentation = &events;
        setup.game_log_setting = 0;
        zirk_srand(4000 + n);
        GAME game(fixture.options(), setup);
        ASSERT_TRUE(game.prepare_game());
        game.start_game();
        EXPECT_EQ(game.keep_game_log, 1);
        game_fixture::play_to_end(game);
        if (!(scheduled->runs1 > scheduled->runs0 && game.batting_side == 1)) continue;
        ++walk_offs;
        ASSERT_FALSE(events.events.empty());
        EXPECT_EQ(events.events.back(), EVENT_GAME_OVER);
        EXPECT_LT(events.outs_at.back(), 3);
        EXPECT_LT(game.outs, 3);
    }
    EXPECT_GT(walk_offs, 0);
}

// Keeps each game-log event with its arguments.
class EVENT_LINES : public GAME_PRESENTATION {
public:
    void event(GAME&, int32_t id, int32_t a1, int32_t a2, int32_t a3, int32_t a4, int32_t a5) override {
        lines.push_back({id, a1, a2, a3, a4, a5});
    }
    std::vector<std::array<int32_t, 6>> lines;
};

// Every throw on a runner taking an extra base follows the announced try of that runner (tagging up or
// not, to the same base); a double play broken up at second tells the relay that never came in its fifth
// argument, the fourth naming the runner's slide.
TEST(GameEndToEnd, ExtraBaseThrowsFollowTheirTryAndABrokenDoublePlayTellsItsRelay) {
    FIXTURE fixture;
    int32_t throws = 0;
    int32_t broken_double_plays = 0;
    for (int32_t n = 0; n < 60; ++n) {
        EVENT_LINES events;
        GAME_SETUP setup = fixture.setup(fixture.add_game(GT_REGULAR));
        setup.presentation = &events;
        zirk_srand(5100 + n);
        GAME game(fixture.options(), setup);
        ASSERT_TRUE(game.prepare_game());
        game.start_game();
        game_fixture::play_to_end(game);
        for (size_t i = 0; i < events.lines.size(); ++i) {
            const auto& line = events.lines[i];
            if (line[0] == EVENT_EXTRA_BASE_THROW) {
                ++throws;
                ASSERT_GT(i, 0u) << "game " << n;
                const auto& before = events.lines[i - 1];
                EXPECT_EQ(before[0], EVENT_EXTRA_BASE_TRY) << "game " << n << " event " << i;
                EXPECT_EQ(before[2], line[2]) << "the same base, game " << n;
            }
            if (line[0] == EVENT_DOUBLE_PLAY && line[1] == 2 && line[4] == 1) {
                ++broken_double_plays;
                EXPECT_EQ(line[3], 0) << "game " << n;
                EXPECT_TRUE(line[5] == 0 || line[5] == 1) << "game " << n;
            }
        }
    }
    EXPECT_GT(throws, 10);
    EXPECT_GT(broken_double_plays, 0);
}

TEST(GameEndToEnd, RunsOfTheFortyFirstInningCountInTheTotalOnly) {
    FIXTURE fixture;
    zirk_srand(2);
    auto game = game_fixture::started_game(fixture);
    ASSERT_NE(game, nullptr);
    game->scheduled_game->innings = 41;
    game->scorers.push_back(game->sides[0].order[3].player);
    game->score_runs();
    EXPECT_EQ(game->scheduled_game->runs0, 1);
    int32_t line = 0;
    for (int32_t i = 0; i < SCHEDULED_GAME::MAX_INNINGS; ++i) line += game->scheduled_game->line_score[0][i];
    EXPECT_EQ(line, 0);
    game->scheduled_game->innings = 40;
    game->scorers.push_back(game->sides[0].order[3].player);
    game->score_runs();
    EXPECT_EQ(game->scheduled_game->line_score[0][39], 1);
}

TEST(GameEndToEnd, ALineupSpotNobodyCanFillAbandonsTheGameUnplayed) {
    FIXTURE fixture;
    zirk_srand(3);
    auto game = game_fixture::started_game(fixture);
    ASSERT_NE(game, nullptr);
    const int32_t errors = unattended_game_error_count();
    for (GAME_PLAYER& block : game->players) block.used_in_game = 1;
    GAME_SIDE& batting = game->sides[game->batting_side];
    batting.order[(batting.batting_slot + 1) % 9].player = NO_GAME_PLAYER;
    game->pa_over = 1;
    game->next_batter();
    EXPECT_EQ(game->abandoned, 1);
    EXPECT_FALSE(game->play_next_step(0));
    EXPECT_GT(unattended_game_error_count(), errors);
    game->finish_game();
    EXPECT_EQ(game->scheduled_game->played, 0);
    EXPECT_EQ(game->scheduled_game->runs0 + game->scheduled_game->runs1, 0);
}

// Quiet services that keep the error boxes.
class BOXES : public QUIET_UI_SERVICES {
public:
    BOXES() { install_ui_services(this); }
    ~BOXES() override { install_ui_services(nullptr); }
    void error_box(const char* text, const char*) override { boxes.emplace_back(text); }
    std::vector<std::string> boxes;
};

TEST(GameEndToEnd, ErrorsOfUnwatchedGamesAreLoggedAndSummedUpOnce) {
    BOXES ui;
    unattended_game_error_summary();  // earlier tests' errors
    ui.boxes.clear();
    FIXTURE fixture;
    zirk_srand(1);
    auto game = game_fixture::started_game(fixture);
    ASSERT_NE(game, nullptr);
    game->report_error("NO BALL PERSON :(");
    game->report_error("NO BALL PERSON :(");
    EXPECT_TRUE(ui.boxes.empty()) << "no box stops an unattended run";
    EXPECT_EQ(unattended_game_error_count(), 2);
    unattended_game_error_summary();
    ASSERT_EQ(ui.boxes.size(), 1u);
    EXPECT_NE(ui.boxes[0].find("2 errors"), std::string::npos);
    EXPECT_EQ(unattended_game_error_count(), 0);
    game->live_screen = 1;  // a watched game shows its box
    game->report_error("EMPTY LINEUP SPOT!");
    ASSERT_EQ(ui.boxes.size(), 2u);
    EXPECT_EQ(ui.boxes[1], "EMPTY LINEUP SPOT!");
}

}  // namespace

namespace {

// A user's side whose pitcher was taken out in the middle of a plate appearance, the game then handed to the
// computer (quick play): the computer brings a reliever in before the next pitch and the game plays to its end.
TEST(GameEndToEnd, AnEmptyMoundHandedToTheComputerIsFilledBeforeTheNextPitch) {
    FIXTURE fixture;
    zirk_srand(777);
    GAME game(fixture.options(), fixture.setup(fixture.scheduled));
    ASSERT_TRUE(game.prepare_game());
    game.start_game();
    int32_t guard = 0;
    while (!game.game_over && game.balls + game.strikes == 0 && ++guard < 100000) game.play_next_step(0);
    ASSERT_FALSE(game.game_over);
    const int32_t side = game.fielding_side;
    const int16_t taken_out = game.sides[side].fielders[GP_PITCHER];
    ASSERT_NE(taken_out, NO_GAME_PLAYER);
    // As the live game leaves it when the user's pitcher must go: the mound empty, the user to fill it.
    game.sides[side].human_substitutions = 1;
    game.quick_mode = 0;
    game.replace_pitcher(side);
    ASSERT_EQ(game.sides[side].fielders[GP_PITCHER], NO_GAME_PLAYER);
    game.quick_mode = 1;
    game.play_next_step(0);
    const int16_t reliever = game.sides[side].fielders[GP_PITCHER];
    EXPECT_NE(reliever, NO_GAME_PLAYER);
    EXPECT_NE(reliever, taken_out);
    while (!game.game_over && ++guard < 100000) game.play_next_step(0);
    EXPECT_TRUE(game.game_over);
}

}  // namespace
