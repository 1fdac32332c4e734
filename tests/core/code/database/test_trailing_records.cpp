// The deleted teams and leagues at the ends of their lists go; those before a kept one stay in place.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "database/database.h"
#include "database/trailing_records.h"
#include "model/league/league.h"
#include "model/team/team.h"
#include "model/world/world.h"
#include "test_support.h"

namespace {

// Deleted marks, one letter a record: "x" deleted (an inactive team, a deleted league), "-" kept.
struct TRAILING_CASE {
    const char* marks;
    int32_t kept;
};

class TrailingRecords : public ::testing::TestWithParam<TRAILING_CASE> {
protected:
    void SetUp() override { database.world = new WORLD; }
    DATABASE database{"trailing.lg"};
};

TEST_P(TrailingRecords, OnlyTheDeletedRecordsAtTheEndGoAndNoKeptIdChanges) {
    const TRAILING_CASE& c = GetParam();
    const std::string marks = c.marks;
    for (size_t i = 0; i < marks.size(); ++i) {
        auto* team = new TEAM;
        team->team_id = static_cast<int32_t>(i) + 1;
        team->inactive = marks[i] == 'x' ? 1 : 0;
        database.teams.add(team);
        auto* league = new LEAGUE;
        league->league_id = static_cast<int32_t>(i) + 1;
        league->deleted = marks[i] == 'x' ? 1 : 0;
        database.world->leagues.add(league);
    }
    // A lookup before the drop fills the cache of leagues by id; a dropped league must leave it.
    for (size_t i = 0; i < marks.size(); ++i) database.get_league(static_cast<int32_t>(i) + 1);

    drop_trailing_deleted_teams_and_leagues(database);

    ASSERT_EQ(database.teams.get_count(), c.kept);
    ASSERT_EQ(database.world->leagues.get_count(), c.kept);
    for (int32_t i = 0; i < c.kept; ++i) {
        EXPECT_EQ(database.teams.get_as<TEAM>(i)->team_id, i + 1);
        EXPECT_EQ(database.teams.get_as<TEAM>(i)->inactive, marks[static_cast<size_t>(i)] == 'x' ? 1 : 0);
        EXPECT_EQ(database.world->leagues.get_as<LEAGUE>(i)->league_id, i + 1);
        EXPECT_EQ(database.get_league(i + 1), database.world->leagues.get(i));
    }
    if (c.kept < static_cast<int32_t>(marks.size())) {
        EXPECT_EQ(database.get_league(c.kept + 1), nullptr);
    }
}

INSTANTIATE_TEST_SUITE_P(Lists, TrailingRecords,
                         ::testing::Values(TRAILING_CASE{"----x-x", 6},  // deleted at 5 and 7 of 7: 5 stays
                                           TRAILING_CASE{"--x-", 4},     // ends with one in use: unchanged
                                           TRAILING_CASE{"-xxx", 1},     // every deleted one at the end goes
                                           TRAILING_CASE{"xx", 0},       // nothing kept
                                           TRAILING_CASE{"", 0}));

TEST(TrailingRecordsWithoutWorld, TheTeamsAreStillDropped) {
    DATABASE database{"trailing.lg"};
    for (const uint8_t inactive : {0, 1}) {
        auto* team = new TEAM;
        team->inactive = inactive;
        database.teams.add(team);
    }
    drop_trailing_deleted_teams_and_leagues(database);
    EXPECT_EQ(database.teams.get_count(), 1);
}

}  // namespace
