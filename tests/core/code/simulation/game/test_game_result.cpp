// The result of a finished game: fatigue carried out of it, morale, the teams' records, the game results,
// the playoff series with its end, and what finishing a game leaves behind.
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "game_fixture.h"
#include "model/league/league.h"
#include "model/league/league_playoffs.h"
#include "model/player/player_morale_codes.h"
#include "simulation/game/game.h"
#include "simulation/game/game_services.h"
#include "zirk/game_random.h"

namespace {

using game_fixture::FIXTURE;

// Services that count the morale events per player.
class MORALE_SERVICES : public GAME_SERVICES {
public:
    void apply_morale_event(PLAYER& player, int32_t kind) override { ++events[player.id][kind]; }
    std::map<int32_t, std::map<int32_t, int32_t>> events;
};

// A started game that ended with the given runs (0 away, 1 home).
std::unique_ptr<GAME> ended(FIXTURE& fixture, SCHEDULED_GAME* scheduled, int32_t away, int32_t home,
                            GAME_SERVICES* services = nullptr) {
    GAME_SETUP setup = fixture.setup(scheduled);
    setup.services = services;
    auto game = std::make_unique<GAME>(fixture.options(), setup);
    if (!game->prepare_game()) return nullptr;
    game->start_game();
    game->scheduled_game->runs0 = static_cast<uint8_t>(away);
    game->scheduled_game->runs1 = static_cast<uint8_t>(home);
    game->game_over = 1;
    return game;
}

TEST(GameResult, FatigueOfThePositionsPlayed) {
    FIXTURE fixture;
    auto game = ended(fixture, fixture.scheduled, 3, 2);
    ASSERT_NE(game, nullptr);
    struct CASE {
        int32_t slot;        // the away team's player
        uint8_t position;    // where he ended the game
        bool fielding_line;  // with a fielding line of nine innings
        int16_t plate_appearances;
        int32_t gained;
    };
    const CASE cases[] = {
        {0, GP_CATCHER, true, 4, 36},           // 2 x 2 x 9
        {8, GP_DESIGNATED_HITTER, true, 4, 7},  // 2 x 0.4 x 9 = 7.2
        {1, GP_FIRST_BASE, true, 4, 12},        // 2 x 0.66 x 9 = 11.88
        {9, GP_LEFT_FIELD, false, 2, 8},        // no fielding line, two plate appearances: 4 x 2
        {10, GP_SHORTSTOP, false, 1, 0},        // one plate appearance: nothing, but he played
    };
    for (const CASE& c : cases) {
        PLAYER& player = fixture.player(0, c.slot);
        player.fatigue_points = 0;
        player.fatigue_played_today = 0;
        GAME_PLAYER& block = game->players[game->find_game_player(player.id)];
        block.game_position = c.position;
        block.has_fielding_line = c.fielding_line;
        block.fielding.ip = 9;
        block.fielding.ipf = 0;
        block.has_batting_line = 1;
        block.batting.pa = c.plate_appearances;
    }
    game->record_game_result();
    for (const CASE& c : cases) {
        EXPECT_EQ(fixture.player(0, c.slot).fatigue_points, c.gained) << "slot " << c.slot;
        EXPECT_EQ(fixture.player(0, c.slot).fatigue_played_today, 1) << "slot " << c.slot;
    }
}

TEST(GameResult, StandingsStreaksAndMorale) {
    FIXTURE fixture;
    fixture.teams[1]->streak = 7;
    fixture.teams[1]->g = 20;
    fixture.teams[1]->w = 14;
    fixture.teams[0]->streak = -2;
    MORALE_SERVICES morale;
    auto game = ended(fixture, fixture.scheduled, 1, 4, &morale);
    ASSERT_NE(game, nullptr);
    game->record_game_result();
    const TEAM& home = *fixture.teams[1];
    const TEAM& away = *fixture.teams[0];
    EXPECT_EQ(home.g, 21);
    EXPECT_EQ(home.w, 15);
    EXPECT_EQ(home.streak, 8);
    EXPECT_DOUBLE_EQ(home.pct, 15.0 / 21);
    EXPECT_EQ(away.l, 1);
    EXPECT_EQ(away.streak, -3);
    EXPECT_EQ(morale.events[fixture.player(1, 0).id][MORALE_TEAM_WON_GAME], 2) << "after seven wins in a row";
    EXPECT_EQ(morale.events[fixture.player(0, 0).id][MORALE_TEAM_LOST_GAME], 1);
    ASSERT_EQ(home.game_results.get_count(), 1);
    const auto* result = home.game_results.get_as<GAME_RESULT>(0);
    EXPECT_EQ(result->runs_scored, 4);
    EXPECT_EQ(result->runs_allowed, 1);
    EXPECT_EQ(result->home, 1);
    EXPECT_EQ(result->opponent_team_id, 1);
    EXPECT_EQ(result->day, 10);
    EXPECT_EQ(result->month, 6);
}

TEST(GameResult, AnExhibitionChangesNoStandingsButCounts) {
    FIXTURE fixture;
    SCHEDULED_GAME* exhibition = fixture.add_game(GT_EXHIBITION);
    MORALE_SERVICES morale;
    auto game = ended(fixture, exhibition, 5, 2, &morale);
    ASSERT_NE(game, nullptr);
    GAME_PLAYER& catcher = game->players[game->find_game_player(fixture.player(0, 0).id)];
    catcher.fielding.ip = 9;
    game->record_game_result();
    EXPECT_EQ(fixture.teams[0]->g, 0);
    EXPECT_EQ(fixture.teams[0]->game_results.get_count(), 1);
    EXPECT_EQ(fixture.player(0, 0).fatigue_points, 36);
    EXPECT_TRUE(morale.events.empty());
}

TEST(GameResult, ABestOfSevenSeriesEndsAtTheFourthWin) {
    FIXTURE fixture;
    auto* series = new PLAYOFF_FIXTURE();
    series->team_id0 = 2;
    series->team_id1 = 1;
    series->best_of = 7;
    fixture.league->playoff_fixtures.add(series);
    fixture.league->league_playoffs.round = 0;
    fixture.league->league_playoffs.max_round = 2;
    std::vector<SCHEDULED_GAME*> games;
    for (int32_t i = 0; i < 7; ++i) games.push_back(fixture.add_game(GT_PLAYOFF));
    for (int32_t i = 0; i < 4; ++i) {
        auto game = ended(fixture, games[i], 2, 6);  // the home team (2) wins
        ASSERT_NE(game, nullptr);
        game->record_game_result();
        EXPECT_EQ(games[i]->played, 1);
        EXPECT_EQ(game->series_loser_winless, 1);
        EXPECT_EQ(series->finished, i == 3 ? 1 : 0);
        game->finish_game();
    }
    EXPECT_EQ(series->result0, 4);
    EXPECT_EQ(series->result1, 0);
    EXPECT_EQ(series->played, 4);
    EXPECT_EQ(series->winner, 2);
    for (int32_t i = 4; i < 7; ++i) EXPECT_EQ(games[i]->deleted, 1) << i;
    EXPECT_EQ(fixture.teams[0]->game_results.get_count(), 0) << "playoff games write no game results";
    EXPECT_EQ(fixture.teams[1]->g, 0);
}

TEST(FinishGame, SuspensionsAreServedAndTheGameIsMarkedPlayed) {
    FIXTURE fixture;
    PLAYER& reserve = fixture.player(0, 12);
    reserve.suspended = 1;
    reserve.suspension_games_left = 1;
    PLAYER& served = fixture.player(1, 12);
    served.suspended = 1;
    served.suspension_games_left = 0;
    auto game = ended(fixture, fixture.scheduled, 3, 2);
    ASSERT_NE(game, nullptr);
    game->finish_game();
    EXPECT_EQ(fixture.scheduled->played, 1);
    EXPECT_EQ(reserve.suspension_games_left, 0);
    EXPECT_EQ(reserve.suspended, 1);
    EXPECT_EQ(served.suspended, 0);
    EXPECT_EQ(fixture.player(0, 0).game_position, 0);
}

}  // namespace
