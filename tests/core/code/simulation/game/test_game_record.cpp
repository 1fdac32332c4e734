// The game record's small queries and lineup changes: the fielder at a position, the end of the game
// with the runs of the play counted, night games and putting a lineup slot at a position.
#include <gtest/gtest.h>

#include <cstdint>

#include "game_fixture.h"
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
    const PLAYER_GAME_LINES& lines = block.player->game_lines;
    ASSERT_NE(lines.game_fielding, nullptr);
    EXPECT_EQ(lines.game_fielding->ip, 1);
    EXPECT_EQ(lines.game_fielding->ipf, 0);
    const FIELDING_STATS& league_after = game->league->season_fielding_totals[GP_SHORTSTOP];
    EXPECT_EQ(league_after.ip * 3 + league_after.ipf, league_before.ip * 3 + league_before.ipf + 3);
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
