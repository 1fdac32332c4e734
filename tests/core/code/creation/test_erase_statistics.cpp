// The commissioner's erasing functions reach the retired players too: their lines, kept in retired.dat until
// paged in, go with everybody's, and the next save writes them without.
#include <gtest/gtest.h>

#include <memory>

#include "creation/league_functions.h"
#include "database/database.h"
#include "league_folders.h"
#include "model/player/player.h"
#include "model/stats/statistics_lines.h"
#include "zirk/data_file.h"

namespace {

class ErasingStatistics : public league_folders::LEAGUE_FOLDERS {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(LEAGUE_FOLDERS::SetUp());
        database = make_database("Erase.lg");
    }
    void TearDown() override {
        database->free_players();
        database.reset();
        LEAGUE_FOLDERS::TearDown();
    }

    // Player 1 active, player 2 retired, each with a batting line in leagues 1 and 2, saved and read back:
    // the retired player's lines stay in retired.dat.
    void save_and_load() {
        for (const int32_t id : {1, 2}) {
            auto* player = new PLAYER;
            player->id = id;
            player->retired = id == 2 ? 1 : 0;
            for (const int32_t league : {1, 2}) {
                auto* line = new BASIC_BATTING_STATS;
                line->league_id = league;
                line->year = 2009;
                line->ab = 100;
                player->lists_part().season_batting_lines.add(line);
            }
            database->players.add(player);
        }
        ASSERT_TRUE(database->save_players());
        reload();
        ASSERT_EQ(retired()->stats_loaded, 0);
    }
    void reload() {
        database->free_players();
        close_data_file(&database->retired_players_file);
        ASSERT_TRUE(database->load_players());
    }
    PLAYER* retired() const { return database->players.get_as<PLAYER>(1); }
    // The leagues of the player's batting lines, his lists paged in first.
    std::vector<int32_t> line_leagues(int32_t index) {
        PLAYER* player = database->players.get_as<PLAYER>(index);
        database->load_retired_player(player);
        std::vector<int32_t> leagues;
        const PTRARRAY& lines = player->lists().season_batting_lines;
        for (int32_t i = 0; i < lines.get_count(); ++i)
            leagues.push_back(lines.get_as<BASIC_BATTING_STATS>(i)->league_id);
        return leagues;
    }

    std::unique_ptr<DATABASE> database;
};

TEST_F(ErasingStatistics, OneLeaguesCareerStatsGoFromTheRetiredPlayersToo) {
    ASSERT_NO_FATAL_FAILURE(save_and_load());
    erase_career_stats(*database, 1);
    ASSERT_TRUE(database->save_players());
    ASSERT_NO_FATAL_FAILURE(reload());
    EXPECT_EQ(line_leagues(0), std::vector<int32_t>{2});
    EXPECT_EQ(line_leagues(1), std::vector<int32_t>{2});
}

TEST_F(ErasingStatistics, AllCareerStatsAndTheHistoryGoFromTheRetiredPlayersToo) {
    for (const bool history : {false, true}) {
        SCOPED_TRACE(history);
        ASSERT_NO_FATAL_FAILURE(save_and_load());
        if (history)
            erase_world_history(*database);
        else
            erase_career_stats(*database, 0);
        ASSERT_TRUE(database->save_players());
        ASSERT_NO_FATAL_FAILURE(reload());
        EXPECT_TRUE(line_leagues(0).empty());
        EXPECT_TRUE(line_leagues(1).empty());
        database->free_players();
    }
}

}  // namespace
