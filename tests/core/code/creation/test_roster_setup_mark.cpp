// The mark a new world leaves on its rosters until its first simulated day: no 40-man texts meanwhile.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "farm_world.h"

namespace {

using farm_world::FARM_SETTINGS;
using farm_world::FARM_WORLD;

FARM_SETTINGS small_farm() {
    FARM_SETTINGS settings;
    settings.name = "Setup";
    settings.seed = 5;
    settings.teams = 8;
    settings.games = 20;
    return settings;
}

// Right after the world is made its roster routines write no 40-man texts; a day later they do.
TEST(RosterSetupMark, ANewWorldWritesNoFortyManTextsUntilItsFirstDay) {
    FARM_WORLD w(small_farm());
    ASSERT_TRUE(w.ready());
    ASSERT_GT(w.top->rules_secondary_roster_limit, 0);
    EXPECT_EQ(w.database->initial_setup, 1);
    TEAM& team = *w.teams_of(*w.top).front();
    const auto forty_man_texts_after_a_fresh_choice = [&] {
        for (ZIRK_STRING& text : team.transaction_texts) text.assign("");
        std::fill(std::begin(team.secondary_roster), std::end(team.secondary_roster), 0);
        team.set_secondary_roster();
        return std::string(team.transaction_texts[1].c_str()).find("40-man roster") != std::string::npos;
    };
    EXPECT_FALSE(forty_man_texts_after_a_fresh_choice());
    ASSERT_TRUE(w.next_day());
    EXPECT_EQ(w.database->initial_setup, 0);
    EXPECT_TRUE(forty_man_texts_after_a_fresh_choice());
}

}  // namespace
