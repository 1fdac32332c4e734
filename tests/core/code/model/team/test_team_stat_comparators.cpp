// The team statistic orders: one member per code, the figure in the numeric sense with ties by name in the
// same flag, the innings members on whole innings alone, and no member for the codes that have none.
#include <gtest/gtest.h>

#include <vector>

#include "model/team/team.h"
#include "model/team/team_stat_comparators.h"
#include "record_world.h"
#include "zirk/ptrarray.h"

namespace {

using record_world::RECORD_WORLD;

std::vector<int32_t> order_by(RECORD_WORLD& world, int32_t count, int32_t code, int32_t flag) {
    PTRARRAY list(0, 0);
    for (int32_t id = 1; id <= count; ++id) list.add(world.team(id));
    list.sort<TEAM>(get_team_stat_comparator(code), flag);
    std::vector<int32_t> ids;
    for (int32_t i = 0; i < list.get_count(); ++i) ids.push_back(list.get_as<TEAM>(i)->team_id);
    list.remove_all();
    return ids;
}

TEST(TeamStatComparators, FiguresThenNamesInTheSameDirection) {
    RECORD_WORLD world;
    struct ROW {
        const char* name;
        int32_t hr;
        double era;
        int32_t ip;
        int32_t ipf;
    };
    const ROW rows[] = {{"Atlanta", 150, 3.90, 1400, 2},   // 1
                        {"Boston", 180, 4.10, 1400, 0},    // 2
                        {"Chicago", 150, 3.20, 1399, 2},   // 3: Atlanta's home runs
                        {"Denver", 120, 3.90, 1401, 0}};   // 4: Atlanta's earned run average
    for (const ROW& row : rows) {
        TEAM& team = world.add_team();
        team.name = row.name;
        team.batting_stats.hr = row.hr;
        team.pitching_stats.era = row.era;
        team.pitching_stats.ip = row.ip;
        team.pitching_stats.ipf = row.ipf;
        // The bullpen's totals as the whole staff's; the starters' from the home runs.
        team.bullpen_pitching_stats.era = row.era;
        team.starting_pitching_stats.era = row.hr / 40.0;
    }
    struct CASE {
        const char* what;
        int32_t code;
        int32_t flag;
        std::vector<int32_t> ids;
    };
    const CASE cases[] = {
        // The most home runs first; the equal ones by name Z..A, as the whole order runs backwards.
        {"home runs, most first", 511, 0, {2, 3, 1, 4}},
        {"home runs, fewest first", 511, 1, {4, 1, 3, 2}},
        {"earned run average, lowest first", 634, 1, {3, 1, 4, 2}},
        {"bullpen's earned run average, lowest first", 635, 1, {3, 1, 4, 2}},
        {"starters' earned run average, lowest first", 636, 1, {4, 1, 3, 2}},
        // Whole innings only: Atlanta and Boston pitched 1400 whatever their outs, so the name decides.
        {"innings, most first", 612, 0, {4, 2, 1, 3}},
    };
    for (const CASE& c : cases) EXPECT_EQ(order_by(world, 4, c.code, c.flag), c.ids) << c.what;
}

TEST(TeamStatComparators, EveryTeamStatisticHasItsMember) {
    std::vector<int32_t> with, without;
    for (int32_t code = 500; code <= 721; ++code) (get_team_stat_comparator(code) != nullptr ? with : without).push_back(code);
    EXPECT_EQ(with.size(), 115u);
    for (int32_t code : {523, 536, 537, 621, 651, 669, 701, 702, 718, 719, 720})
        EXPECT_EQ(get_team_stat_comparator(code), nullptr) << code;
    EXPECT_EQ(get_team_stat_comparator(511), compare_teams_by_batting_hr);
    EXPECT_EQ(get_team_stat_comparator(717), compare_teams_by_fielding_cera);
    EXPECT_EQ(get_team_stat_comparator(668), compare_teams_by_pitching_cs);
}

}  // namespace
