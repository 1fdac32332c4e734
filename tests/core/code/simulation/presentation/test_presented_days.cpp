// Days of a generated league played with every game keeping its game log, and so handed the commentary
// presentation, end as the same days played with nobody watching.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "day_world.h"
#include "model/team/team.h"
#include "model/world/scheduled_game.h"
#include "simulation/presentation/commentary_presentation.h"
#include "mytools/pending_notice.h"
#include "simulation/day/world_day.h"

namespace {

using day_world::DAY_WORLD;

// The standings and every played game's result after the first days of the regular season.
std::string presented_days_result(uint32_t seed, bool logged, int32_t days = 30) {
    DAY_WORLD w(14, seed);
    // Every game's log is kept, or none.
    w.world().save_game_logs_from = logged ? 0 : 5;
    w.league->rules_schedule_games_per_team = 40;
    EXPECT_TRUE(w.schedule_2030_season(40));
    WORLD_DAY day(*w.database);
    int32_t regular_days = 0;
    for (int32_t i = 0; i < 400 && regular_days < days; ++i) {
        EXPECT_TRUE(day.simulate_day(false));
        while (is_notice_pending()) clear_pending_notice();
        if (w.league->league_state == LEAGUE_STATE_REGULAR_SEASON) ++regular_days;
    }
    EXPECT_EQ(regular_days, days);
    std::string result;
    for (int32_t t = 0; t < w.database->teams.get_count(); ++t) {
        const TEAM* team = w.database->teams.get_as<TEAM>(t);
        result += std::to_string(team->team_id) + ":" + std::to_string(team->w) + "-" + std::to_string(team->l) + " ";
    }
    const WORLD& world = w.world();
    int32_t played = 0;
    for (int32_t g = 0; g < world.scheduled_games.get_count(); ++g) {
        const SCHEDULED_GAME* game = world.scheduled_games.get_as<SCHEDULED_GAME>(g);
        if (game->played == 0) continue;
        ++played;
        result += std::to_string(game->runs0) + "," + std::to_string(game->runs1) + "," +
                  std::to_string(game->hits0) + "," + std::to_string(game->hits1) + "," +
                  std::to_string(game->errors0) + "," + std::to_string(game->winning_pitcher) + "," +
                  std::to_string(game->save_pitcher) + ";";
    }
    EXPECT_GT(played, days);
    return result;
}

TEST(PresentedDays, EveryGameToldGivesTheSameDaysAsNobodyWatching) {
    const std::string told = presented_days_result(21, true);
    const std::string silent = presented_days_result(21, false);
    EXPECT_EQ(told, silent);
}

}  // namespace

// With the dump switch on every game is told in full: the introductions with their leader lists, every pitch
// and ball in play.
TEST(PresentedDays, EveryGameToldInFullGivesTheSameDaysAsNobodyWatching) {
    const uint8_t dump = gs_dump_in_game_commentary;
    gs_dump_in_game_commentary = 1;
    const std::string told = presented_days_result(22, false, 8);
    gs_dump_in_game_commentary = 0;
    const std::string silent = presented_days_result(22, false, 8);
    gs_dump_in_game_commentary = dump;
    EXPECT_EQ(told, silent);
}
