// The introductions of the players in the commentary and the game log: once per player, the batter once
// per plate appearance, each with its own marks, and only in the games that show or log them.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <vector>

#include "game_fixture.h"
#include "simulation/game/game.h"
#include "simulation/game/game_codes.h"
#include "simulation/game/game_presentation.h"
#include "zirk/game_random.h"

namespace {

using game_fixture::FIXTURE;

struct INTRODUCTION {
    int32_t kind;
    int16_t player;
    int32_t where;
    int32_t half;  // 2 x inning + batting side
    bool operator==(const INTRODUCTION&) const = default;
};

// What is introduced: the welcome of the game, or a player with his place.
enum INTRODUCTION_KIND : int32_t {
    INTRODUCTION_WELCOME,
    INTRODUCTION_PITCHER,
    INTRODUCTION_FIELDER,
    INTRODUCTION_RUNNER,
    INTRODUCTION_BATTER
};

// Keeps the commentary's and the game log's introductions, each with the player the game's record names
// at the moment of the event.
class INTRODUCTIONS : public GAME_PRESENTATION {
public:
    void event(GAME& game, int32_t id, int32_t, int32_t a2, int32_t, int32_t, int32_t) override {
        const bool logged = id == GAME_LOG_NEW_PITCHER || id == GAME_LOG_NEW_FIELDER || id == GAME_LOG_BATTER_UP;
        std::vector<INTRODUCTION>& list = logged ? log : commentary;
        if (id == EVENT_GAME_START) list.push_back({INTRODUCTION_WELCOME, NO_GAME_PLAYER, 0, half(game)});
        if (id == EVENT_PITCHER_ENTRY || id == GAME_LOG_NEW_PITCHER)
            list.push_back({INTRODUCTION_PITCHER, game.sides[game.fielding_side].fielders[GP_PITCHER], GP_PITCHER,
                            half(game)});
        if (id == EVENT_DEFENSIVE_CHANGE || id == GAME_LOG_NEW_FIELDER)
            list.push_back({INTRODUCTION_FIELDER, game.get_lineup_player(a2), a2, half(game)});
        if (id == EVENT_BATTER_UP || id == GAME_LOG_BATTER_UP) {
            if (a2 == 0) {
                list.push_back({INTRODUCTION_BATTER, game.batter, 0, half(game)});
            } else {
                list.push_back({INTRODUCTION_RUNNER, game.runner_on(a2 - 1), a2, half(game)});
            }
        }
    }
    static int32_t half(const GAME& game) {
        return 2 * (game.scheduled_game != nullptr ? game.scheduled_game->innings : 0) + game.batting_side;
    }
    std::vector<INTRODUCTION> commentary;
    std::vector<INTRODUCTION> log;
};

// Checks one list of a whole game's introductions; counts what it saw.
void check_game(const GAME& game, const std::vector<INTRODUCTION>& list, std::map<int32_t, int32_t>& seen) {
    std::map<int16_t, int32_t> introduced;
    int16_t last_batter = NO_GAME_PLAYER;
    int32_t last_batter_half = -1;
    for (const INTRODUCTION& entry : list) {
        ++seen[entry.kind];
        if (entry.kind == INTRODUCTION_WELCOME) continue;
        ASSERT_NE(entry.player, NO_GAME_PLAYER);
        const GAME_PLAYER& block = game.players[entry.player];
        if (entry.kind == INTRODUCTION_BATTER) {
            // Once per plate appearance: never twice in a row within a half-inning.
            EXPECT_FALSE(entry.player == last_batter && entry.half == last_batter_half)
                << "batter " << entry.player << " introduced twice at one plate appearance";
            last_batter = entry.player;
            last_batter_half = entry.half;
        } else {
            // A pitcher, fielder or runner is new to the game: not a starter, not introduced before.
            EXPECT_EQ(introduced[entry.player], 0) << "player " << entry.player << " introduced again";
            EXPECT_EQ(block.started_game, 0) << "starter " << entry.player << " introduced as a new player";
        }
        ++introduced[entry.player];
    }
}

TEST(Introductions, EachPlayerOnceTheBatterOncePerPlateAppearanceInCommentaryAndLog) {
    FIXTURE fixture;
    std::map<int32_t, int32_t> seen;
    for (int32_t n = 0; n < 12; ++n) {
        SCOPED_TRACE(::testing::Message() << "game " << n);
        INTRODUCTIONS introductions;
        GAME_SETUP setup = fixture.setup(fixture.add_game(GT_REGULAR));
        setup.presentation = &introductions;
        GAME_OPTIONS options = fixture.options(n % 2 == 0);
        options.unattended = 0;
        zirk_srand(7100 + n);
        GAME game(options, setup);
        ASSERT_TRUE(game.prepare_game());
        game.start_game();
        ASSERT_EQ(game.keep_game_log, 1);
        game_fixture::play_to_end(game);
        ASSERT_FALSE(introductions.commentary.empty());
        EXPECT_EQ(introductions.commentary.front().kind, INTRODUCTION_WELCOME);
        check_game(game, introductions.commentary, seen);
        // The game log introduces the same players at the same moments, without the welcome.
        std::vector<INTRODUCTION> commentary_players(introductions.commentary.begin() + 1,
                                                     introductions.commentary.end());
        EXPECT_EQ(commentary_players.size(), introductions.log.size());
        EXPECT_TRUE(commentary_players == introductions.log);
    }
    EXPECT_EQ(seen[INTRODUCTION_WELCOME], 12);
    EXPECT_GT(seen[INTRODUCTION_PITCHER], 12) << "relievers came in";
    EXPECT_GT(seen[INTRODUCTION_BATTER], 12 * 2 * 27);
}

TEST(Introductions, WhoIsIntroducedByTheKindOfGame) {
    struct CASE {
        const char* name;
        uint8_t quick_mode, keep_game_log, detailed_game, user_call_running;
        size_t commentary;  // introductions written (the welcome and the new batter)
        size_t log;
        uint8_t marked;  // the batter's commentary mark afterwards
        bool silent;     // played with the silent presentation: nobody watches
    };
    const CASE cases[] = {
        {"watched", 0, 1, 0, 0, 2, 1, 1, false},
        {"unwatched with a game log: marks only", 1, 1, 0, 0, 0, 1, 1, false},
        {"unwatched without a game log: nothing", 1, 0, 0, 0, 0, 0, 0, false},
        {"followed in detail", 1, 0, 1, 0, 2, 0, 1, false},
        {"the user's call runs", 1, 0, 0, 1, 2, 0, 1, false},
        {"nobody watches, a game log kept: no marks", 1, 1, 0, 0, 0, 0, 0, true},
        {"nobody watches, followed in detail: no marks", 1, 0, 1, 1, 0, 0, 0, true},
    };
    // Each case the two introductions called in turn, and as the step calls them, in one.
    for (const bool in_one : {false, true}) {
        for (const CASE& c : cases) {
            SCOPED_TRACE(::testing::Message() << c.name << (in_one ? ", in one call" : ""));
            FIXTURE fixture;
            INTRODUCTIONS introductions;
            GAME_SETUP setup = fixture.setup(fixture.scheduled);
            setup.presentation = c.silent ? nullptr : &introductions;
            zirk_srand(11);
            GAME game(fixture.options(), setup);
            ASSERT_TRUE(game.prepare_game());
            game.start_game();
            game.quick_mode = c.quick_mode;
            game.keep_game_log = c.keep_game_log;
            game.detailed_game = c.detailed_game;
            game.user_call_running = c.user_call_running;
            introductions.commentary.clear();
            introductions.log.clear();
            // The batter comes up: his marks are cleared.
            game.forget_introduction(game.players[game.batter]);
            // Twice, as before every pitch: the second time there is nobody new.
            for (int32_t pitch = 0; pitch < 2; ++pitch) {
                if (in_one) {
                    game.introduce_new_players();
                } else {
                    game.announce_new_players();
                    game.log_new_players();
                }
            }
            EXPECT_EQ(introductions.commentary.size(), c.commentary);
            EXPECT_EQ(introductions.log.size(), c.log);
            EXPECT_EQ(game.players[game.batter].announced, c.marked);
            EXPECT_EQ(game.players[game.batter].logged_in, c.log > 0 ? 1 : 0);
            if (c.commentary > 0) {
                EXPECT_EQ(introductions.commentary[0].kind, INTRODUCTION_WELCOME);
                EXPECT_EQ(introductions.commentary[1].kind, INTRODUCTION_BATTER);
                EXPECT_EQ(introductions.commentary[1].player, game.batter);
            }
        }
    }
}

// A game logged without commentary walks its players before a pitch only when something changed since the
// walk before: whatever changed between two pitches, the second walk introduces whom a full walk would.
TEST(Introductions, AnUnwatchedLogIntroducesWhoeverTookAPlaceSinceTheLastPitch) {
    struct CASE {
        const char* name;
        INTRODUCTION_KIND kind;  // what the log introduces after the change (the welcome: nothing)
        int32_t where;
    };
    const CASE cases[] = {
        {"nothing changed", INTRODUCTION_WELCOME, 0},
        {"a player new to the game at shortstop", INTRODUCTION_FIELDER, GP_SHORTSTOP},
        {"a runner new to the game on second", INTRODUCTION_RUNNER, 2},
        {"the batter's marks cleared as he comes up again", INTRODUCTION_BATTER, 0},
        {"a pitcher new to the game, his marks cleared as he comes in", INTRODUCTION_PITCHER, GP_PITCHER},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.name);
        FIXTURE fixture;
        INTRODUCTIONS introductions;
        GAME_SETUP setup = fixture.setup(fixture.scheduled);
        setup.presentation = &introductions;
        zirk_srand(11);
        GAME game(fixture.options(), setup);
        ASSERT_TRUE(game.prepare_game());
        game.start_game();
        game.quick_mode = 1;
        game.keep_game_log = 1;
        game.detailed_game = 0;
        game.user_call_running = 0;
        game.introduce_new_players();
        game.introduce_new_players();
        introductions.log.clear();
        // A player of the game who has not been introduced: not a starter, not in any place.
        int16_t newcomer = NO_GAME_PLAYER;
        for (size_t i = 0; i < game.players.size() && newcomer == NO_GAME_PLAYER; ++i) {
            if (game.players[i].logged_in == 0 && game.players[i].started_game == 0)
                newcomer = static_cast<int16_t>(i);
        }
        ASSERT_NE(newcomer, NO_GAME_PLAYER);
        GAME_SIDE& fielding = game.sides[game.fielding_side];
        int16_t expected = NO_GAME_PLAYER;
        if (c.kind == INTRODUCTION_FIELDER) fielding.fielders[c.where] = expected = newcomer;
        if (c.kind == INTRODUCTION_RUNNER) game.runner_on(c.where - 1) = expected = newcomer;
        if (c.kind == INTRODUCTION_BATTER) game.forget_introduction(game.players[expected = game.batter]);
        if (c.kind == INTRODUCTION_PITCHER) {
            fielding.fielders[GP_PITCHER] = expected = newcomer;
            game.forget_introduction(game.players[newcomer]);
        }
        game.introduce_new_players();
        if (c.kind == INTRODUCTION_WELCOME) {
            EXPECT_TRUE(introductions.log.empty());
            continue;
        }
        ASSERT_EQ(introductions.log.size(), 1u);
        EXPECT_EQ(introductions.log[0].kind, c.kind);
        EXPECT_EQ(introductions.log[0].player, expected);
        EXPECT_EQ(introductions.log[0].where, c.where);
        EXPECT_EQ(game.players[expected].logged_in, 1);
        // The pitch after: nobody new.
        introductions.log.clear();
        game.introduce_new_players();
        EXPECT_TRUE(introductions.log.empty());
    }
}

}  // namespace
