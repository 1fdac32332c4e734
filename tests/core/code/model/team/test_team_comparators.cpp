// The team orders: the name's numeric flag sense, wins and percentage chains that reverse with the flag,
// and the standings' games behind, whose ties always run by percentage, then wins.
#include <gtest/gtest.h>

#include <vector>

#include "model/team/team.h"
#include "model/team/team_comparators.h"
#include "record_world.h"
#include "zirk/ptrarray.h"

namespace {

using record_world::RECORD_WORLD;
using TEAM_COMPARATOR = int16_t (*)(const TEAM*, const TEAM*, int32_t);

std::vector<int32_t> team_comparator_order(RECORD_WORLD& world, int32_t count, TEAM_COMPARATOR comparator,
                                           int32_t flag) {
    PTRARRAY list(0, 0);
    for (int32_t id = 1; id <= count; ++id) list.add(world.team(id));
    list.sort<TEAM>(comparator, flag);
    std::vector<int32_t> ids;
    for (int32_t i = 0; i < list.get_count(); ++i) ids.push_back(list.get_as<TEAM>(i)->team_id);
    list.remove_all();
    return ids;
}

TEST(TeamComparators, NamesWinsAndStandings) {
    RECORD_WORLD world;
    struct ROW {
        const char* name;
        int16_t w;
        double pct;
        double gb;
    };
    const ROW rows[] = {{"Boston", 90, 0.600, 0.0},   // 1: the leader
                        {"Atlanta", 80, 0.550, 8.0},  // 2
                        {"Chicago", 82, 0.540, 8.0},  // 3: as far behind as 2, lower pct
                        {"Denver", 80, 0.550, 8.0},   // 4: 2's twin but for the name
                        {"Erie", 70, 0.450, 20.0}};
    for (const ROW& row : rows) {
        TEAM& team = world.add_team();
        team.name = row.name;
        team.w = row.w;
        team.pct = row.pct;
        team.gb = row.gb;
    }
    struct CASE {
        const char* what;
        TEAM_COMPARATOR comparator;
        int32_t flag;
        std::vector<int32_t> ids;
    };
    const CASE cases[] = {
        {"name, flag set A..Z", compare_teams_by_name, 1, {2, 1, 3, 4, 5}},
        {"name, flag clear Z..A", compare_teams_by_name, 0, {5, 4, 3, 1, 2}},
        // Equal wins fall to the name in the same flag: Z..A when the most wins come first.
        {"wins", compare_teams_by_wins, 0, {1, 3, 4, 2, 5}},
        {"pct", compare_teams_by_winning_pct, 0, {1, 4, 2, 3, 5}},
        {"pct ascending", compare_teams_by_winning_pct, 1, {5, 3, 2, 4, 1}},
        // Standings: the leader first, equal games behind by pct, then wins, then names Z..A.
        {"games behind, fewest first", compare_teams_by_games_behind, 1, {1, 4, 2, 3, 5}},
        {"games behind, most first", compare_teams_by_games_behind, 0, {5, 4, 2, 3, 1}},
    };
    for (const CASE& c : cases)
        EXPECT_EQ(team_comparator_order(world, 5, c.comparator, c.flag), c.ids) << c.what;

    // A team whose name has no text sorts before the named ones with the flag set.
    world.add_team().name = ZIRK_STRING();
    EXPECT_EQ(team_comparator_order(world, 6, compare_teams_by_name, 1).front(), 6);
}

}  // namespace
