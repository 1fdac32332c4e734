// The league values a game reads: the attendance base and the default league totals of a level.
#include <gtest/gtest.h>

#include "model/league/league.h"
#include "mytools/enum_codes.h"

namespace {

TEST(LeagueGameValues, AttendanceBase) {
    LEAGUE league;
    league.rules_average_attendance = 30000;
    // round(0.2 x 30000) = 6000; the rest 24000 / 60 = 400 per point of interest.
    EXPECT_EQ(league.get_attendance_base(1), 6400);
    // The share per point scales linearly: 6000 + 50 x 400 = 26000, and at 100 it is 6000 + 40000
    // = 46000.
    EXPECT_EQ(league.get_attendance_base(50), 26000);
    EXPECT_EQ(league.get_attendance_base(100), 46000);
    league.rules_average_attendance = 12345;  // 2469 + i x round(164.6)
    // The share is rounded before it is multiplied: 9876 / 60 = 164.6 becomes 165, so the base is
    // 2469 + 1650 = 4119. Rounding only the final product would give 4115.
    EXPECT_EQ(league.get_attendance_base(10), 2469 + 10 * 165);
    league.rules_average_attendance = 0;
    EXPECT_EQ(league.get_attendance_base(100), 0);
}

TEST(LeagueGameValues, DefaultTotalsOfTheLevel) {
    struct CASE {
        uint8_t level;
        int32_t ab, h, hr, k;
    };
    // The college row repeats the major league row: both levels must get the same totals.
    const CASE cases[] = {
        {LEAGUE_LEVEL_MAJOR, 165849, 43524, 5042, 33591},
        {LEAGUE_LEVEL_TRIPLE_A, 88639, 24009, 2533, 18596},
        {LEAGUE_LEVEL_ROOKIE, 88229, 23532, 1674, 21607},
        {LEAGUE_LEVEL_COLLEGE, 165849, 43524, 5042, 33591},
    };
    for (const CASE& c : cases) {
        LEAGUE league;
        league.league_level = c.level;
        // These three start away from 1.0, so the checks below can tell a modifier that was reset
        // from one left alone.
        league.league_totals_mod_h = 1.3;
        league.engine_mod_ground_dp = 0.4;
        league.engine_mod_line_dp = 0.4;
        league.set_default_league_totals();
        EXPECT_EQ(league.league_totals_ab, c.ab);
        EXPECT_EQ(league.league_totals_h, c.h);
        EXPECT_EQ(league.league_totals_hr, c.hr);
        EXPECT_EQ(league.league_totals_k, c.k);
        EXPECT_EQ(league.league_totals_pa,
                  league.league_totals_ab + league.league_totals_bb + league.league_totals_hp);
        // The cast keeps the division from truncating to 0: for the major league 38482 / 127216 is
        // about 0.3025.
        EXPECT_DOUBLE_EQ(league.league_totals_babip, static_cast<double>(c.h - c.hr) / (c.ab - c.hr - c.k));
        EXPECT_EQ(league.league_totals_mod_h, 1.0);
        EXPECT_EQ(league.engine_mod_ground_dp, 1.0);
        EXPECT_EQ(league.engine_mod_line_dp, 0.4) << "not one of the eleven";
    }
}

}  // namespace
