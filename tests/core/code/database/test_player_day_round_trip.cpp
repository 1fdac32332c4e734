// A world whose players have played, streaked and had morale events saves and loads with their season and
// game lines, batter-versus-pitcher records, streaks and events unchanged.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/player/player_morale_codes.h"
#include "model/player/player_sub_records.h"
#include "model/stats/game_bookkeeping.h"
#include "model/world/scheduled_game.h"
#include "mytools/enum_codes.h"
#include "small_world.h"

namespace {

// The stored form of every element of a list of RECORDs, as the element reads back (an unset date of a
// record made in memory comes back with day 1, as every load gives it).
template <typename RECORD>
std::vector<std::string> stored(const PTRARRAY& list) {
    std::vector<std::string> records;
    for (int32_t i = 0; i < list.get_count(); ++i) {
        // Each record goes through write, read, write, and only the second text is kept. Loaded
        // records take the same trip when they are compared, so a match needs a form that no
        // longer changes once it has been read back.
        test_support::MEMORY_DEVICE device;
        list.get_as<RECORD>(i)->put_to_data_device(device);
        device.position = 0;
        RECORD read_back;
        // EXPECT rather than ASSERT, because gtest's fatal checks return without a value and this
        // function returns a vector.
        EXPECT_TRUE(read_back.get_from_data_device(device));
        test_support::MEMORY_DEVICE again;
        read_back.put_to_data_device(again);
        records.push_back(again.text());
    }
    return records;
}

struct PLAYER_DAY {
    std::vector<std::string> season_batting, season_pitching, season_fielding, game_batting, game_pitching,
        versus_pitchers, streaks, events;
    // Member-wise equality: each list must match in count, order and text, so a lost, repeated or
    // reordered record counts as a difference.
    bool operator==(const PLAYER_DAY&) const = default;
};

// The braces fill PLAYER_DAY by position. Every member has the same type, so a swapped pair would
// still compile; keep this order in step with the struct.
PLAYER_DAY day_of(const PLAYER& player) {
    return {stored<BASIC_BATTING_STATS>(player.lists().season_batting_lines),
            stored<BASIC_PITCHING_STATS>(player.lists().season_pitching_lines),
            stored<BASIC_FIELDING_STATS>(player.lists().season_fielding_lines),
            stored<BASIC_BATTING_STATS>(player.lists().game_batting_lines),
            stored<BASIC_PITCHING_STATS>(player.lists().game_pitching_lines),
            stored<INDIVIDUAL_BATTING_STATS>(player.lists().individual_batting_lines),
            stored<PLAYER_STREAK>(player.lists().streaks),
            stored<PLAYER_EVENT>(player.lists().events)};
}

class PlayerDayRoundTrip : public small_world::WORLD_FOLDERS {};

TEST_F(PlayerDayRoundTrip, LinesStreaksAndEventsSurviveSaveAndLoad) {
    // Holds text, not pointers into the players, so it outlives the first database, which is freed
    // before the second one loads.
    std::vector<PLAYER_DAY> before;
    {
        DATABASE db("Day.lg");
        small_world::build_world(db, 0);
        gs_game_database = &db;
        LEAGUE* league = db.get_league(1);
        league->stats_detail = 1;
        league->season_year = 2010;
        PLAYER* pitcher = db.get_player(1);
        pitcher->position = POSITION_PITCHER;
        pitcher->throws = HANDEDNESS_RIGHT;
        for (int32_t game_id = 1; game_id <= 2; ++game_id) {
            const GAME_STATS_CONTEXT game = GAME_STATS_CONTEXT::for_game(game_id, GT_REGULAR, 1);
            pitcher->started_game = 1;
            pitcher->enter_game_as_pitcher(game, true);
            // Nine batters, ids 2 to 10, face player 1 in each game. Odd ids (3, 5, 7, 9) single
            // and even ids strike out, so the pitcher is charged with 9 batters faced and 5 outs a
            // game.
            for (int32_t id = 2; id <= 10; ++id) {
                PLAYER& batter = *db.get_player(id);
                batter.position = static_cast<uint8_t>(id);
                batter.started_game = 1;
                batter.set_game_position(id <= 9 ? id : 10);
                batter.enter_game_as_batter(game, true);
                batter.record_fielding_game(game, true);
                batter.live_part().facing_pitcher = pitcher;
                BASIC_BATTING_STATS line;
                line.pa = line.ab = 1;
                line.h = id % 2;
                batter.add_batting_to_lines(line, game);
                batter.add_batter_vs_pitcher(pitcher->id,
                                             id % 2 ? AT_BAT_RESULT_SINGLE : AT_BAT_RESULT_STRIKEOUT, false);
                BASIC_PITCHING_STATS charge;
                charge.bf = 1;
                // One out for an even id, none for an odd one: id 4 gives 1 - 0 = 1, id 5 gives 1
                // - 1 = 0.
                charge.ipf = static_cast<uint8_t>(1 - id % 2);
                pitcher->add_pitching_to_lines(charge, game, false);
                batter.update_streak(STREAK_HITTING, 1, id % 2 == 1);
                batter.apply_morale_event(MORALE_ASKED_FOR_EXTENSION);
                batter.end_game();
            }
            pitcher->update_streak(STREAK_WINNING, 1, true);
            // The pitcher's game ends after the batter loop, since each batter still adds to his
            // lines there.
            pitcher->end_game();
        }
        for (int32_t id = 1; id <= 10; ++id) before.push_back(day_of(*db.get_player(id)));
        // Two empty lists would compare equal, so these checks make sure there is something to
        // lose. Index is id - 1: before[1] is player 2, while the streak check takes before[2],
        // player 3, who hit in both games.
        ASSERT_FALSE(before[1].game_batting.empty());
        ASSERT_FALSE(before[2].streaks.empty());
        ASSERT_FALSE(before[1].events.empty());
        ASSERT_FALSE(before[1].versus_pitchers.empty());
        ASSERT_TRUE(db.save_database(false));
        // The global points at a local of this block, so it is cleared before that database goes
        // away.
        gs_game_database = nullptr;
        db.free_database();
    }
    DATABASE loaded("Day.lg");
    gs_game_database = &loaded;
    ASSERT_TRUE(loaded.load_database(true));
    for (int32_t id = 1; id <= 10; ++id)
        EXPECT_TRUE(day_of(*loaded.get_player(id)) == before[static_cast<size_t>(id - 1)]) << id;
    gs_game_database = nullptr;
    loaded.free_database();
}

}  // namespace
