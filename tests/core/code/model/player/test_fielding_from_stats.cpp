// Tests of a player's fielding ratings from his fielding lines and factors.
#include <gtest/gtest.h>

#include "model/player/fielding_from_stats.h"
#include "model/player/player.h"
#include "model/player/player_sub_records.h"
#include "model/stats/statistics_lines.h"
#include "model/stats/statistics_totals.h"
#include "zirk/game_random.h"

namespace {

BASIC_FIELDING_STATS* fielded(int32_t year, int32_t position, int32_t games) {
    auto* line = new BASIC_FIELDING_STATS;
    line->year = static_cast<int16_t>(year);
    line->position = static_cast<int16_t>(position);
    line->g = static_cast<int16_t>(games);
    line->ip = static_cast<int16_t>(games * 9);
    return line;
}

REAL_FIELDING_RATINGS* factors(int32_t year, int32_t position, int32_t outs, double range, double pct) {
    auto* record = new REAL_FIELDING_RATINGS;
    record->year = static_cast<int16_t>(year);
    record->position = static_cast<uint8_t>(position);
    record->games = static_cast<int16_t>(outs);
    record->factor_1 = range;
    record->factor_2 = range;
    record->factor_3 = 1.0;
    record->factor_4 = 1.0;
    record->factor_5 = 1.0;
    record->factor_6 = pct;
    return record;
}

TEST(FieldingFromStats, AnAverageShortstopIsRatedFromTheBaseOfHisPosition) {
    zirk_srand(1);
    FIELDING_STATS league[11];
    league[6].pct = 0.970;
    PLAYER player;
    player.position = 6;
    player.lists_part().real_fielding_lines.add(fielded(1977, 6, 150));
    player.club().real_fielding_ratings.add(factors(1977, 6, 4000, 1.0, 0.970));
    compute_fielding_ratings_from_stats(player, 1977, 0, false, league);
    const FIELDING_RATINGS& f = player.ratings.true_ratings.fielding_ratings;
    EXPECT_EQ(f.infield_range, 129);
    EXPECT_EQ(f.infield_arm, 123);
    EXPECT_EQ(f.turn_doubleplay, 123);
    EXPECT_EQ(f.infield_error, 118);  // his percentage is the league's: 50 + round(100 x 0.9 x 150 / 200)
    EXPECT_EQ(player.ratings.fielding_experience[6], 200);
    EXPECT_EQ(player.position, 6);
    // The pure infielder gets small random outfield ratings and no catcher ratings.
    EXPECT_GE(f.outfield_range, 1);
    EXPECT_LE(f.outfield_range, 20);
    EXPECT_EQ(f.catcher_ability, 0);
    // Positions without a percentage take the usual ones.
    EXPECT_DOUBLE_EQ(league[2].pct, 0.990);
}

TEST(FieldingFromStats, PrimaryPositionShortWeightsAndPlayersWithoutGames) {
    FIELDING_STATS league[11];
    // Equal games in left and centre field: centre field takes the tie.
    PLAYER outfielder;
    outfielder.position = 7;
    outfielder.lists_part().real_fielding_lines.add(fielded(1977, 7, 60));
    outfielder.lists_part().real_fielding_lines.add(fielded(1977, 8, 60));
    compute_fielding_ratings_from_stats(outfielder, 1977, 0, false, league);
    EXPECT_EQ(outfielder.position, 8);
    // Without records his range is the league's: centre field 90 + round(100 x 0.9 x 110 / 200).
    EXPECT_EQ(outfielder.ratings.true_ratings.fielding_ratings.outfield_range, 140);

    // No fielding games and no later season: nothing changes.
    PLAYER idle;
    idle.position = 4;
    idle.ratings.true_ratings.fielding_ratings.infield_range = 77;
    idle.lists_part().real_fielding_lines.add(fielded(1970, 4, 100));
    compute_fielding_ratings_from_stats(idle, 1977, 0, false, league);
    EXPECT_EQ(idle.ratings.true_ratings.fielding_ratings.infield_range, 77);
}

}  // namespace
