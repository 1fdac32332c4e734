// Worlds made one after another in one program: a seeded world must not depend on what the worlds before it
// did. The second world of a seed repeats the first day by day (where the game's random sequence stands after
// each day) and writes the same news, transactions and player histories, although the first one has played
// its games, posted its news and used the game's texts in the same program before.
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "farm_world.h"
#include "model/league/league.h"
#include "model/world/text_log_services.h"
#include "mytools/date_texts.h"
#include "zirk/game_random.h"

namespace {

using farm_world::FARM_SETTINGS;
using farm_world::FARM_WORLD;

// What a seeded world did: the day of each step, where the random sequence stood after it, and its logs.
struct WORLD_RUN {
    std::vector<std::string> days;
    std::vector<uint32_t> random_states;
    std::map<std::string, std::string> logs;
};

// A small world (eight teams and a Triple-A affiliate) driven from its first day to some days past its
// top league's Opening Day.
WORLD_RUN run_world(uint32_t seed, int32_t days_of_season) {
    WORLD_RUN run;
    FARM_SETTINGS settings;
    settings.name = "Again";
    settings.seed = seed;
    settings.teams = 8;
    FARM_WORLD w(settings);
    EXPECT_TRUE(w.ready());
    if (!w.ready()) return run;
    int32_t season_days = 0;
    for (int32_t i = 0; i < 200 && season_days < days_of_season; ++i) {
        run.days.push_back(date_to_string(w.today(), 2).c_str());
        if (!w.next_day()) {
            ADD_FAILURE() << "the day driver stopped on " << run.days.back();
            break;
        }
        run.random_states.push_back(current_random_source().get_state());
        if (w.top->league_state == LEAGUE_STATE_REGULAR_SEASON) ++season_days;
    }
    EXPECT_EQ(season_days, days_of_season);
    for (int32_t kind : {TXT_LEAGUE_NEWS, TXT_TEAM_NEWS, TXT_LEAGUE_TRANSACTIONS, TXT_PLAYER_HISTORY}) {
        for (auto& [name, text] : w.text_logs_beside(kind)) run.logs[name] = std::move(text);
    }
    return run;
}

TEST(WorldsOneAfterAnother, TheSecondWorldOfASeedRepeatsTheFirstDayByDayAndInItsLogs) {
    const WORLD_RUN first = run_world(3, 30);
    const WORLD_RUN again = run_world(3, 30);
    ASSERT_EQ(first.days, again.days);
    for (size_t day = 0; day < first.random_states.size() && day < again.random_states.size(); ++day) {
        if (first.random_states[day] != again.random_states[day]) {
            ADD_FAILURE() << "the worlds part on " << first.days[day];
            break;
        }
    }
    EXPECT_GT(first.logs.size(), 20u);
    EXPECT_EQ(farm_world::first_difference(first.logs, again.logs), "");
}

}  // namespace
