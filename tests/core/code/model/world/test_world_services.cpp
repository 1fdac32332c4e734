// Tests of the world services: the evaluation weights and the lookups of a team's games in the schedule list.
#include <gtest/gtest.h>

#include "model/world/scheduled_game.h"
#include "model/world/world_services.h"

namespace {

TEST(WorldServices, EvaluationWeightsNormaliseToOneHundred) {
    struct CASE {
        uint8_t in[4];
        uint8_t out[4];
    };
    const CASE cases[] = {
        {{20, 20, 20, 20}, {25, 25, 25, 25}},
        {{0, 0, 0, 0}, {50, 15, 5, 30}},
        {{40, 30, 20, 10}, {40, 30, 20, 10}},  // already 100
        {{1, 1, 0, 0}, {50, 50, 0, 0}},
        {{1, 1, 1, 5}, {13, 13, 13, 63}},  // 12.5 rounds up: the sum may pass 100
        {{255, 255, 255, 255}, {25, 25, 25, 25}},
    };
    for (const CASE& c : cases) {
        uint8_t w[4] = {c.in[0], c.in[1], c.in[2], c.in[3]};
        normalise_evaluation_weights(w[0], w[1], w[2], w[3]);
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(w[i], c.out[i]) << "case " << int(c.in[0]) << "," << int(c.in[1]) << "," << int(c.in[2])
                                      << "," << int(c.in[3]) << " weight " << i;
        }
    }
}

// A schedule of plain games, owned by the fixture.
class WorldSchedule : public ::testing::Test {
protected:
    WorldSchedule() { games.set_element_destructor([](void* g) { delete static_cast<SCHEDULED_GAME*>(g); }); }
    SCHEDULED_GAME& add(int32_t home, int32_t away, int day, int month, int year, int16_t type = GT_REGULAR,
                        int32_t league = 1) {
        auto* game = new SCHEDULED_GAME();
        game->home_team = home;
        game->away_team = away;
        game->day = static_cast<uint8_t>(day);
        game->month = static_cast<uint8_t>(month);
        game->year = static_cast<uint16_t>(year);
        game->game_type = type;
        game->league_id = league;
        games.add(game);
        return *game;
    }
    static CALENDAR_DATE date(int day, int month, int year) {
        CALENDAR_DATE d;
        d.set_date(month, year, day);
        return d;
    }
    PTRARRAY games;
};

TEST_F(WorldSchedule, TeamGameOnDateAndPreviousOpponent) {
    add(1, 2, 5, 6, 2024).deleted = 1;  // never looked at
    add(3, 1, 5, 6, 2024);
    add(1, 4, 29, 2, 2024);
    uint8_t home = 9;
    EXPECT_EQ(find_team_game_on_date(games, date(5, 6, 2024), 1, home), 3);
    EXPECT_EQ(home, 0);
    EXPECT_EQ(find_team_game_on_date(games, date(5, 6, 2024), 3, home), 1);
    EXPECT_EQ(home, 1);
    EXPECT_EQ(find_team_game_on_date(games, date(6, 6, 2024), 1, home), 0);

    // 1 March of a leap year looks at 29 February first.
    EXPECT_EQ(find_previous_opponent(games, date(1, 3, 2024), 1, home), 4);
    EXPECT_EQ(home, 1);
    // Ten days back and no further; the date itself is not searched.
    EXPECT_EQ(find_previous_opponent(games, date(15, 6, 2024), 1, home), 3);
    EXPECT_EQ(find_previous_opponent(games, date(16, 6, 2024), 1, home), 0);
    EXPECT_EQ(find_previous_opponent(games, date(5, 6, 2024), 3, home), 0);
    // Across the year's end.
    add(7, 8, 31, 12, 2023);
    EXPECT_EQ(find_previous_opponent(games, date(2, 1, 2024), 8, home), 7);
}

TEST_F(WorldSchedule, SeriesStartingToday) {
    // Yesterday 1 hosted 2; today again: the series goes on, nothing starts.
    add(1, 2, 9, 5, 2024);
    add(1, 2, 10, 5, 2024);
    int32_t h = 9, a = 9, n = 9;
    get_series_starting_today(games, date(10, 5, 2024), 1, 1, h, a, n);
    EXPECT_EQ(h, 0);
    EXPECT_EQ(a, 0);
    EXPECT_EQ(n, 0);

    // Team 3 was away at 2 yesterday and hosts 2 today: a new series of
    // three (the fourth game comes after 4 visits 3 in between).
    add(2, 3, 9, 5, 2024);
    add(3, 2, 10, 5, 2024);
    add(3, 2, 11, 5, 2024);
    add(3, 5, 12, 5, 2024, GT_REGULAR, 2);  // another league: not looked at
    add(3, 2, 12, 5, 2024);
    add(3, 4, 13, 5, 2024);
    add(3, 2, 13, 5, 2024);
    get_series_starting_today(games, date(10, 5, 2024), 1, 3, h, a, n);
    EXPECT_EQ(h, 3);
    EXPECT_EQ(a, 2);
    EXPECT_EQ(n, 3);

    // Spring-training games today do not start a series.
    add(6, 7, 20, 5, 2024, GT_SPRING);
    get_series_starting_today(games, date(20, 5, 2024), 1, 6, h, a, n);
    EXPECT_EQ(n, 0);
}

TEST_F(WorldSchedule, CountTeamGamesAndLeagueFirstGame) {
    add(1, 2, 3, 4, 2024);
    add(2, 1, 4, 4, 2024);
    add(1, 3, 5, 4, 2024, GT_PLAYOFF);
    add(1, 2, 1, 4, 2024).deleted = 1;
    add(1, 2, 2, 4, 2024, GT_REGULAR, 2);
    struct CASE {
        int16_t type;
        int32_t side;
        int16_t count;
    };
    const CASE cases[] = {{-1, -1, 4}, {-1, 1, 3}, {-1, 0, 1}, {GT_REGULAR, 1, 2}, {GT_PLAYOFF, -1, 1}};
    for (const CASE& c : cases) {
        EXPECT_EQ(count_team_games(games, 1, c.type, c.side), c.count) << c.type << " " << c.side;
    }
    EXPECT_EQ(count_team_games(games, 0, -1, -1), 0);

    const CALENDAR_DATE first = get_league_first_game_date(games, 1);
    EXPECT_EQ(first.day, 3);
    EXPECT_EQ(first.month, 4);
    EXPECT_EQ(first.year, 2024);
    EXPECT_FALSE(get_league_first_game_date(games, 9).is_set());
}

}  // namespace
