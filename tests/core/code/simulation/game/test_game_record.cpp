// The game record's small queries and lineup changes: the fielder at a position, the end of the game
// with the runs of the play counted, night games and putting a lineup slot at a position.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "game_fixture.h"
#include "stored_bytes.h"
#include "model/league/league.h"
#include "model/player/player.h"
#include "model/stats/statistics_totals.h"
#include "simulation/game/fielding_lines.h"
#include "simulation/game/game.h"
#include "zirk/game_random.h"

namespace {

using game_fixture::FIXTURE;

TEST(GameRecord, TheFielderAtAPositionAndNoneBeyondNine) {
    FIXTURE fixture;
    zirk_srand(1);
    auto game = game_fixture::started_game(fixture);
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(game->get_lineup_player(GP_PITCHER), game->pitcher);
    EXPECT_NE(game->get_lineup_player(GP_RIGHT_FIELD), NO_GAME_PLAYER);
    EXPECT_EQ(game->get_lineup_player(GP_DESIGNATED_HITTER), NO_GAME_PLAYER);
    EXPECT_EQ(game->get_lineup_player(11), NO_GAME_PLAYER);
    game->ball_fielder = 12;
    EXPECT_EQ(game->get_ball_fielder(), NO_GAME_PLAYER);
}

TEST(GameRecord, TheGameEndsWithTheRunsOfThePlayCounted) {
    FIXTURE fixture;
    zirk_srand(2);
    auto game = game_fixture::started_game(fixture);
    ASSERT_NE(game, nullptr);
    SCHEDULED_GAME& g = *game->scheduled_game;
    game->batting_side = 1;
    game->fielding_side = 0;
    g.innings = 9;
    g.runs0 = 2;
    g.runs1 = 2;
    EXPECT_FALSE(game->is_game_ending());
    game->scorers.push_back(game->sides[1].order[0].player);
    EXPECT_TRUE(game->is_game_ending()) << "a walk-off is seen before its run is booked";
    g.innings = 8;
    EXPECT_FALSE(game->is_game_ending());
    g.innings = 9;
    game->scorers.clear();
    game->batting_side = 0;
    game->fielding_side = 1;
    g.runs1 = 3;
    game->outs = 3;
    EXPECT_TRUE(game->is_game_ending()) << "home ahead after the top of the ninth";
    game->outs = 2;
    EXPECT_FALSE(game->is_game_ending());
}

TEST(GameRecord, AnOutIsAThirdOfAnInningForEveryFielderAndTheLeague) {
    // One out added alone carries as a whole line of one out would, on a line and on a total.
    for (int32_t start = 0; start < 3; ++start) {
        BASIC_FIELDING_STATS line;
        line.ip = 4;
        line.ipf = static_cast<int16_t>(start);
        BASIC_FIELDING_STATS expected = line;
        BASIC_FIELDING_STATS one_out;
        one_out.ipf = 1;
        add_fielding_line(expected, one_out);
        add_fielding_out(line);
        EXPECT_EQ(line.ip, expected.ip) << "from " << start << " outs";
        EXPECT_EQ(line.ipf, expected.ipf) << "from " << start << " outs";
        FIELDING_STATS total;
        total.ip = 4;
        total.ipf = start;
        FIELDING_STATS expected_total = total;
        add_fielding_total(expected_total, one_out);
        add_fielding_out(total);
        EXPECT_EQ(total.ip, expected_total.ip);
        EXPECT_EQ(total.ipf, expected_total.ipf);
    }

    FIXTURE fixture;
    zirk_srand(3);
    auto game = game_fixture::started_game(fixture);
    ASSERT_NE(game, nullptr);
    const int16_t shortstop = game->get_lineup_player(GP_SHORTSTOP);
    ASSERT_NE(shortstop, NO_GAME_PLAYER);
    const FIELDING_STATS league_before = game->league->season_fielding_totals[GP_SHORTSTOP];
    for (int32_t out = 0; out < 3; ++out) game->record_out();
    const GAME_PLAYER& block = game->players[shortstop];
    EXPECT_EQ(block.fielding.ip, 1);
    EXPECT_EQ(block.fielding.ipf, 0);
    const PLAYER_GAME_LINES& lines = block.player->live().game_lines;
    ASSERT_NE(lines.game_fielding, nullptr);
    EXPECT_EQ(lines.game_fielding->ip, 1);
    EXPECT_EQ(lines.game_fielding->ipf, 0);
    const FIELDING_STATS& league_after = game->league->season_fielding_totals[GP_SHORTSTOP];
    EXPECT_EQ(league_after.ip * 3 + league_after.ipf, league_before.ip * 3 + league_before.ipf + 3);
}

// A pitcher's out booked alone (the out of record_out) leaves his game line, his season, split and game
// lines and the league's pitching total as the add of a line holding one out does, the league's figures
// recomputed at once or settled at the game's end.
TEST(GameRecord, APitchersOutAloneIsTheAddOfALineOfOneOut) {
    const auto stored_after_outs = [](bool alone, bool settled) {
        FIXTURE fixture;
        zirk_srand(5);
        auto game = game_fixture::started_game(fixture);
        EXPECT_NE(game, nullptr);
        if (game == nullptr) return std::vector<std::string>();
        game->defer_league_rates = settled ? 1 : 0;
        const int16_t pitcher = game->pitcher;
        game->batter_left_side = 1;
        BASIC_PITCHING_STATS one_out;
        one_out.ipf = 1;
        for (int32_t out = 0; out < 7; ++out) {
            if (out == 4) game->batter_left_side = 0;
            if (alone) {
                game->add_out_pitched(pitcher);
            } else {
                game->add_pitching(pitcher, one_out);
            }
        }
        game->settle_league_rates();
        GAME_PLAYER& block = game->players[pitcher];
        std::vector<std::string> stored = {test_support::written(block.pitching)};
        const PLAYER_GAME_LINES& lines = block.player->live().game_lines;
        for (BASIC_PITCHING_STATS* line : {lines.pitching, lines.pitching_vs_left, lines.pitching_vs_right,
                                           lines.game_pitching}) {
            stored.push_back(line != nullptr ? test_support::written(*line) : std::string("none"));
        }
        PITCHING_STATS& total = game->league->season_pitching_totals;
        stored.push_back(test_support::written(total) + test_support::le_bytes(total.tb, 4));
        return stored;
    };
    for (const bool settled : {false, true}) {
        const std::vector<std::string> expected = stored_after_outs(false, settled);
        const std::vector<std::string> alone = stored_after_outs(true, settled);
        ASSERT_EQ(alone.size(), expected.size());
        for (size_t i = 0; i < alone.size(); ++i) {
            EXPECT_EQ(test_support::first_difference(alone[i], expected[i]), -1)
                << "record " << i << (settled ? " settled" : " recomputed");
        }
        EXPECT_NE(alone[1], "none");
        EXPECT_NE(alone[2], "none");
        EXPECT_NE(alone[3], "none");
    }
}

// A game far longer than any played (300 singles, wild pitches and outs off one pitcher): the pitching
// held back for the league's totals until the game is settled reaches them whole, as booked play by play.
TEST(GameRecord, ALongGamesPitchingHeldForTheLeagueReachesItsTotalsWhole) {
    std::string stored[2];
    for (int32_t settled = 0; settled < 2; ++settled) {
        FIXTURE fixture;
        zirk_srand(6);
        auto game = game_fixture::started_game(fixture);
        ASSERT_NE(game, nullptr);
        game->defer_league_rates = static_cast<uint8_t>(settled);
        const PITCHING_STATS before = game->league->season_pitching_totals;
        BASIC_PITCHING_STATS single;
        single.bf = 1;
        single.ab = 1;
        single.ha = 1;
        single.sa = 1;
        single.pi = 3;
        BASIC_PITCHING_STATS wild;
        wild.wp = 1;
        for (int32_t play = 0; play < 300; ++play) {
            game->add_pitching(game->pitcher, single);
            game->add_pitching(game->pitcher, wild);
            game->add_out_pitched(game->pitcher);
        }
        game->settle_league_rates();
        PITCHING_STATS& total = game->league->season_pitching_totals;
        EXPECT_EQ(total.sa - before.sa, 300) << settled;
        EXPECT_EQ(total.wp - before.wp, 300) << settled;
        EXPECT_EQ(total.ip * 3 + total.ipf - before.ip * 3 - before.ipf, 300) << settled;
        stored[settled] = test_support::written(total) + test_support::le_bytes(total.tb, 4);
    }
    EXPECT_EQ(test_support::first_difference(stored[0], stored[1]), -1);
}

// The same for the batting held back for the league's totals, the whole league's and the batters'
// positions': 301 doubles that bring a run in, by batters of two positions, then a steal counted straight
// into the whole league's total (the figures those of the counters before it) and the game settled.
TEST(GameRecord, ALongGamesBattingHeldForTheLeagueReachesItsTotalsWhole) {
    std::vector<std::string> stored[2];
    std::vector<double> figures[2];  // the whole league's, not stored
    for (int32_t settled = 0; settled < 2; ++settled) {
        FIXTURE fixture;
        zirk_srand(7);
        auto game = game_fixture::started_game(fixture);
        ASSERT_NE(game, nullptr);
        game->defer_league_rates = static_cast<uint8_t>(settled);
        const GAME_SIDE& side = game->sides[game->batting_side];
        const int16_t hitters[2] = {side.order[0].player, side.order[1].player};
        ASSERT_NE(game->players[hitters[0]].game_position, game->players[hitters[1]].game_position);
        const BATTING_STATS before = game->league->season_batting_totals[0];
        BASIC_BATTING_STATS hit;
        hit.pa = 1;
        hit.ab = 1;
        hit.h = 1;
        hit.d = 1;
        BASIC_BATTING_STATS batted_in;
        batted_in.rbi = 1;
        for (int32_t play = 0; play < 301; ++play) {
            game->add_batting(hitters[play % 2], hit);
            game->add_batting(hitters[play % 2], batted_in);
        }
        game->record_stolen_base_attempt(hitters[0], false);
        game->settle_league_rates();
        const BATTING_STATS& total = game->league->season_batting_totals[0];
        EXPECT_EQ(total.d - before.d, 301) << settled;
        EXPECT_EQ(total.rbi - before.rbi, 301) << settled;
        EXPECT_EQ(total.sb - before.sb, 1) << settled;
        for (int16_t hitter : hitters) {
            BATTING_STATS& at = game->league->season_batting_totals[game->players[hitter].game_position];
            stored[settled].push_back(test_support::written(at) + test_support::le_bytes(at.tb, 4) +
                                      test_support::le_bytes(at.s, 4) + test_support::le_bytes(at.ebh, 4));
        }
        BATTING_STATS& whole = game->league->season_batting_totals[0];
        stored[settled].push_back(test_support::written(whole) + test_support::le_bytes(whole.tb, 4) +
                                  test_support::le_bytes(whole.s, 4) + test_support::le_bytes(whole.ebh, 4));
        figures[settled] = {whole.avg, whole.slg, whole.obp, whole.rc, whole.woba, whole.sbp};
    }
    EXPECT_EQ(figures[0], figures[1]);
    ASSERT_EQ(stored[0].size(), stored[1].size());
    for (size_t i = 0; i < stored[0].size(); ++i) {
        EXPECT_EQ(test_support::first_difference(stored[0][i], stored[1][i]), -1) << "total " << i;
    }
}

// Plays the fixture's game n from the seed to its end, the league's figures recomputed after every play or
// settled at the game's end; the fielding lines the game kept for its players, when asked for.
void play_seeded_game(FIXTURE& fixture, int32_t n, int32_t seed, bool settled,
                      std::string* game_fielding = nullptr) {
    zirk_srand(seed);
    GAME game(fixture.options(n % 2 == 0), fixture.setup(fixture.add_game(GT_REGULAR)));
    game.defer_league_rates = settled ? 1 : 0;
    EXPECT_TRUE(game.prepare_game());
    game.start_game();
    for (int32_t guard = 0; !game.game_over && guard < 100000; ++guard) game.play_next_step(0);
    game.finish_game();
    if (game_fielding != nullptr) {
        for (GAME_PLAYER& block : game.players) *game_fielding += test_support::written(block.fielding);
    }
}

// The league's season totals after each of a series of seeded games, stored bytes and the figures that
// are not stored, in a fixture of its own; settled: the games compute the totals' figures once at their
// end instead of after every play.
std::vector<std::string> league_totals_after_each_game(bool settled, int32_t games, int32_t& steals) {
    FIXTURE fixture(game_fixture::HITTER{.speed = 180, .stealing = 180, .baserunning = 150});
    std::vector<std::string> after;
    for (int32_t n = 0; n < games; ++n) {
        play_seeded_game(fixture, n, 4200 + n, settled);
        std::string bytes;
        for (BATTING_STATS& total : fixture.league->season_batting_totals) {
            bytes += test_support::written(total);
            bytes += test_support::le_bytes(total.tb, 4) + test_support::le_bytes(total.s, 4) +
                     test_support::le_bytes(total.ebh, 4);
        }
        PITCHING_STATS& pitching = fixture.league->season_pitching_totals;
        bytes += test_support::written(pitching) + test_support::le_bytes(pitching.tb, 4);
        after.push_back(bytes);
    }
    steals = fixture.league->season_batting_totals[0].sb + fixture.league->season_batting_totals[0].cs;
    return after;
}

TEST(GameRecord, LeagueTotalsSettledAtTheGamesEndEqualThoseRecomputedAfterEveryPlay) {
    constexpr int32_t GAMES = 40;
    int32_t steals = 0;
    int32_t settled_steals = 0;
    const std::vector<std::string> each_play = league_totals_after_each_game(false, GAMES, steals);
    const std::vector<std::string> settled = league_totals_after_each_game(true, GAMES, settled_steals);
    ASSERT_EQ(each_play.size(), settled.size());
    for (int32_t n = 0; n < GAMES; ++n) {
        ASSERT_EQ(test_support::first_difference(each_play[n], settled[n]), -1) << "after game " << n;
    }
    EXPECT_GT(steals, 0) << "the steals counted straight into the total are part of the comparison";
    EXPECT_EQ(steals, settled_steals);

    // A caught stealing after the last plate appearance: the figures stay those of the counters before it.
    std::string totals[2];
    for (int32_t settle = 0; settle < 2; ++settle) {
        FIXTURE fixture;
        zirk_srand(77);
        auto game = game_fixture::started_game(fixture);
        ASSERT_NE(game, nullptr);
        game->defer_league_rates = static_cast<uint8_t>(settle);
        BASIC_BATTING_STATS single;
        single.pa = 1;
        single.ab = 1;
        single.h = 1;
        game->add_batting(game->batter, single);
        game->record_stolen_base_attempt(game->batter, true);
        game->settle_league_rates();
        totals[settle] = test_support::written(fixture.league->season_batting_totals[0]);
    }
    EXPECT_EQ(test_support::first_difference(totals[0], totals[1]), -1);
}

// The fielders' lines and the league's fielding totals after each of a series of seeded games, the outs
// and credits in the field booked one by one or held back until the game is settled (or the fielder
// moves).
struct FIELDING_AFTER_GAMES {
    // per game: the game's own fielding lines, the league's totals, every player's season lines
    std::vector<std::string> after;
    int32_t movers = 0;              // players with season lines at more than one position
};

FIELDING_AFTER_GAMES fielding_after_each_game(bool settled, int32_t games) {
    FIXTURE fixture;
    FIELDING_AFTER_GAMES result;
    for (int32_t n = 0; n < games; ++n) {
        std::string bytes;
        play_seeded_game(fixture, n, 5100 + n, settled, &bytes);
        for (FIELDING_STATS& total : fixture.league->season_fielding_totals) {
            bytes += test_support::written(total);
        }
        for (const auto& player : fixture.players) {
            for (int32_t i = 0; i < player->lists().season_fielding_lines.get_count(); ++i) {
                bytes += test_support::written(
                    *player->lists().season_fielding_lines.get_as<BASIC_FIELDING_STATS>(i));
            }
        }
        result.after.push_back(bytes);
    }
    for (const auto& player : fixture.players) {
        if (player->lists().season_fielding_lines.get_count() > 1) ++result.movers;
    }
    return result;
}

TEST(GameRecord, FieldingPostedWhenTheGameIsSettledEqualsFieldingBookedPlayByPlay) {
    constexpr int32_t GAMES = 30;
    const FIELDING_AFTER_GAMES each_out = fielding_after_each_game(false, GAMES);
    const FIELDING_AFTER_GAMES settled = fielding_after_each_game(true, GAMES);
    ASSERT_EQ(each_out.after.size(), settled.after.size());
    for (int32_t n = 0; n < GAMES; ++n) {
        ASSERT_EQ(test_support::first_difference(each_out.after[n], settled.after[n]), -1)
            << "after game " << n;
    }
    EXPECT_GT(settled.movers, 0) << "fielders who changed position (their fielding split between two lines) "
                                    "are part of the comparison";

    // A fielder who moves takes his outs and chances so far to the line of the position he leaves, those
    // after it to the new one; the league's totals take them by the position held, the line the game keeps
    // for him all of them.
    FIXTURE fixture;
    zirk_srand(78);
    auto game = game_fixture::started_game(fixture);
    ASSERT_NE(game, nullptr);
    game->defer_league_rates = 1;
    GAME_SIDE& side = game->sides[game->fielding_side];
    int32_t slot = -1;
    int32_t first_base_slot = -1;
    for (int32_t s = 0; s < GAME_LINEUP_SLOTS; ++s) {
        if (side.order[s].position == GP_LEFT_FIELD) slot = s;
        if (side.order[s].position == GP_FIRST_BASE) first_base_slot = s;
    }
    ASSERT_GE(slot, 0);
    ASSERT_GE(first_base_slot, 0);
    const int16_t mover = side.order[slot].player;
    PLAYER& player = *game->players[mover].player;
    BASIC_FIELDING_STATS* left_field = player.live().game_lines.fielding;
    ASSERT_NE(left_field, nullptr);
    const auto outs_of = [](const auto& line) { return line.ip * 3 + line.ipf; };
    const BASIC_FIELDING_STATS left_before = *left_field;
    const BASIC_FIELDING_STATS* game_line = player.live().game_lines.game_fielding;
    ASSERT_NE(game_line, nullptr);
    const BASIC_FIELDING_STATS game_before = *game_line;
    const BASIC_FIELDING_STATS kept_before = game->players[mover].fielding;
    const FIELDING_STATS* totals = game->league->season_fielding_totals;
    const FIELDING_STATS left_total_before = totals[GP_LEFT_FIELD];
    const FIELDING_STATS first_total_before = totals[GP_FIRST_BASE];
    for (int32_t out = 0; out < 4; ++out) game->record_out();
    game->credit_putout(GP_LEFT_FIELD);
    // The two swap places.
    game->change_lineup_defense(game->fielding_side, slot, GP_FIRST_BASE);
    game->change_lineup_defense(game->fielding_side, first_base_slot, GP_LEFT_FIELD);
    BASIC_FIELDING_STATS* first_base = player.live().game_lines.fielding;
    ASSERT_NE(first_base, nullptr);
    ASSERT_NE(first_base, left_field);
    const BASIC_FIELDING_STATS first_before = *first_base;
    for (int32_t out = 0; out < 2; ++out) game->record_out();
    game->credit_assist(GP_FIRST_BASE);
    game->settle_league_rates();
    EXPECT_EQ(outs_of(*left_field), outs_of(left_before) + 4);
    EXPECT_EQ(left_field->po, left_before.po + 1);
    EXPECT_EQ(left_field->a, left_before.a);
    EXPECT_EQ(outs_of(*first_base), outs_of(first_before) + 2);
    EXPECT_EQ(first_base->a, first_before.a + 1);
    EXPECT_EQ(first_base->po, first_before.po);
    EXPECT_EQ(outs_of(*game_line), outs_of(game_before) + 6);
    EXPECT_EQ(game_line->tc, game_before.tc + 2);
    EXPECT_EQ(outs_of(game->players[mover].fielding), outs_of(kept_before) + 6) << "the game's own line";
    EXPECT_EQ(game->players[mover].fielding.tc, kept_before.tc + 2);
    EXPECT_EQ(totals[GP_LEFT_FIELD].po, left_total_before.po + 1);
    EXPECT_EQ(totals[GP_FIRST_BASE].a, first_total_before.a + 1);
    EXPECT_EQ(outs_of(totals[GP_LEFT_FIELD]), outs_of(left_total_before) + 6);
    EXPECT_EQ(outs_of(totals[GP_FIRST_BASE]), outs_of(first_total_before) + 6);
}

TEST(GameRecord, NightGamesStartAtSevenInTheEvening) {
    FIXTURE fixture;
    for (const auto& [time, night] :
         {std::pair<uint16_t, int32_t>{1900, 1}, {1859, 0}, {2230, 1}, {1300, 0}}) {
        fixture.scheduled->time = time;
        GAME game(fixture.options(), fixture.setup());
        EXPECT_EQ(game.night_game, night) << time;
    }
}

TEST(GameRecord, ChangingALineupSlotsPosition) {
    FIXTURE fixture;
    zirk_srand(3);
    auto game = game_fixture::started_game(fixture);
    ASSERT_NE(game, nullptr);
    const int32_t errors = unattended_game_error_count();
    game->change_lineup_defense(0, 9, GP_LEFT_FIELD);
    EXPECT_EQ(unattended_game_error_count(), errors + 1);

    GAME_SIDE& side = game->sides[0];
    // During the game (its first pitch thrown) a position taken is one more played.
    game->pitch_count = 1;
    const int16_t mover = side.order[2].player;
    const uint8_t old_position = side.order[2].position;
    int32_t holder_slot = -1;
    for (int32_t slot = 0; slot < GAME_LINEUP_SLOTS; ++slot) {
        if (side.order[slot].position == GP_CATCHER) holder_slot = slot;
    }
    ASSERT_GE(holder_slot, 0);
    ASSERT_NE(holder_slot, 2);
    game->change_lineup_defense(0, 2, GP_CATCHER);
    EXPECT_EQ(side.order[2].position, GP_CATCHER);
    EXPECT_EQ(side.order[holder_slot].position, 0) << "nobody else holds the position";
    EXPECT_EQ(side.fielders[GP_CATCHER], mover);
    EXPECT_EQ(game->players[mover].game_position, GP_CATCHER);
    EXPECT_EQ(game->players[mover].positions_played[0], old_position);
    EXPECT_EQ(game->players[mover].positions_played[1], GP_CATCHER);

    side.order[4].player = NO_GAME_PLAYER;
    game->change_lineup_defense(0, 4, GP_LEFT_FIELD);
    EXPECT_EQ(unattended_game_error_count(), errors + 2);
}

}  // namespace
