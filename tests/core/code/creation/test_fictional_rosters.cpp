// Tests of the roster template of fictional teams: starters, relievers, closers, position players and
// fill-ups by the league's designated hitter, pitching settings, roster limit and the template's multiple.
#include <gtest/gtest.h>

#include "creation/fictional_rosters.h"
#include "model/league/league.h"

namespace {

// In every row the fill-ups are what the other four counts lack to the limit: 6 + 3 + 1 + 13 = 23
// leaves 2 fill-ups for a limit of 25.
TEST(FictionalRosters, TheTemplateFollowsTheLeaguesSettings) {
    const struct {
        const char* what;
        bool dh;
        int16_t use_of_relievers;  // stored -2 very rarely .. 2 very often
        int16_t pitcher_stamina;   // stored -2 .. 2
        // Zero counts as 25. A limit of 30 leaves the other counts as they are and shows up as 5
        // fill-ups.
        int16_t roster_limit;
        // With 2 every count doubles, so a limit of 25 gives a total of 50.
        int32_t k;
        int32_t starters, relievers, closers, position_players, fill_ups, total;
    } cases[] = {
        {"designated hitter", true, 0, 0, 25, 1, 6, 4, 1, 14, 0, 25},
        {"no designated hitter", false, 0, 0, 25, 1, 6, 5, 1, 13, 0, 25},
        {"relievers very rarely, no designated hitter", false, -2, 0, 25, 1, 6, 3, 1, 13, 2, 25},
        {"relievers rarely", true, -1, 0, 25, 1, 6, 3, 1, 14, 1, 25},
        {"high pitcher stamina", true, 0, 2, 25, 1, 6, 2, 1, 14, 2, 25},
        {"roster limit 30", true, 0, 0, 30, 1, 6, 4, 1, 14, 5, 30},
        {"no roster limit: 25", true, 0, 0, 0, 1, 6, 4, 1, 14, 0, 25},
        {"doubled for a team without affiliates", true, 0, 0, 25, 2, 12, 8, 2, 28, 0, 50},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh league for each row keeps one row's settings from reaching the next.
        LEAGUE league;
        league.ai_use_of_relievers = c.use_of_relievers;
        league.ai_pitcher_stamina = c.pitcher_stamina;
        league.rules_active_roster_limit = c.roster_limit;
        const ROSTER_TEMPLATE_COUNTS counts = roster_template_counts(league, c.dh, c.k);
        EXPECT_EQ(counts.starters, c.starters);
        EXPECT_EQ(counts.middle_relievers, c.relievers);
        EXPECT_EQ(counts.closers, c.closers);
        EXPECT_EQ(counts.position_players, c.position_players);
        EXPECT_EQ(counts.fill_ups, c.fill_ups);
        // The sum is compared with a total written out by hand, so a row whose expected counts do
        // not add up to its own total fails too.
        EXPECT_EQ(counts.starters + counts.middle_relievers + counts.closers + counts.position_players +
                      counts.fill_ups,
                  c.total);
    }
}

}  // namespace
