// A plate appearance of the game being played becomes the player's record: kept or only for the game.
#include <gtest/gtest.h>

#include "model/player/player.h"
#include "model/stats/statistics_lines.h"
#include "mytools/enum_codes.h"

namespace {

TEST(PlayerPlateAppearances, TheRecordIsCopiedAndListed) {
    PLAYER player;
    SHORT_BATTING_STATS record;
    record.game_id = 7;
    record.opponent_player_id = 12;
    record.result = AT_BAT_RESULT_DOUBLE;
    record.balls = 2;
    record.strikes = 1;
    record.rbi = 1;
    record.inning = 9;
    // The result is a separate object, not the caller's record. Passing true lists that one record
    // twice, in the lasting at_bats and in the game_work_list, so both counts become 1.
    SHORT_BATTING_STATS* kept = player.add_plate_appearance(record, true);
    ASSERT_NE(kept, nullptr);
    EXPECT_NE(kept, &record);
    EXPECT_EQ(kept->game_id, 7);
    EXPECT_EQ(kept->opponent_player_id, 12);
    EXPECT_EQ(kept->result, AT_BAT_RESULT_DOUBLE);
    EXPECT_EQ(kept->balls, 2);
    EXPECT_EQ(kept->rbi, 1);
    EXPECT_EQ(kept->pinch, 0);
    EXPECT_EQ(player.lists().at_bats.get_count(), 1);
    EXPECT_EQ(player.live().game_work_list.get_count(), 1);

    // The pinch flag comes from game_state at the time of the call; the record passed in is
    // unchanged.
    player.game_state = LINEUP_POSITION_PINCH_HITTER;
    SHORT_BATTING_STATS* for_the_game = player.add_plate_appearance(record, false);
    EXPECT_EQ(for_the_game->pinch, 1);
    EXPECT_EQ(player.lists().at_bats.get_count(), 1);
    EXPECT_EQ(player.live().game_work_list.get_count(), 2);
    // A record added with false stands only in the work list, so the list is emptied before the
    // delete and keeps no dangling pointer.
    player.live_part().game_work_list.clear();
    delete for_the_game;
}

}  // namespace
