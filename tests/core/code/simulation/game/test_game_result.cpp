// The result of a finished game: fatigue carried out of it, morale, the teams' records, the game results,
// the playoff series with its end, and what finishing a game leaves behind.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <map>
#include <memory>
#include <vector>

#include "game_fixture.h"
#include "model/league/league.h"
#include "model/league/league_playoffs.h"
#include "model/player/player_morale_codes.h"
#include "model/staff/human_manager.h"
#include "model/stats/statistics_totals.h"
#include "model/team/team.h"
#include "model/team/team_history.h"
#include "simulation/game/game.h"
#include "simulation/game/game_services.h"
#include "stored_bytes.h"
#include "zirk/game_random.h"

namespace {

using game_fixture::FIXTURE;

// Services that count the morale events per player.
class MORALE_SERVICES : public GAME_SERVICES {
public:
    // Indexing creates a missing entry at 0 before the increment, so a player appears in the map
    // only once an event has reached him or a test has looked him up with the same operator.
    void apply_morale_event(PLAYER& player, int32_t kind) override { ++events[player.id][kind]; }
    std::map<int32_t, std::map<int32_t, int32_t>> events;
};

// A started game that ended with the given runs (0 away, 1 home).
std::unique_ptr<GAME> ended(FIXTURE& fixture, SCHEDULED_GAME* scheduled, int32_t away, int32_t home,
                            GAME_SERVICES* services = nullptr) {
    // No inning is played: the game is prepared and started, then its score and end are written in
    // by hand. A test can therefore change the players' lines before it calls the step it checks.
    // The result is null when preparing fails, which is why callers assert on it before going on.
    GAME_SETUP setup = fixture.setup(scheduled);
    setup.services = services;
    auto game = std::make_unique<GAME>(fixture.options(), setup);
    if (!game->prepare_game()) return nullptr;
    game->start_game();
    // The scheduled game holds the runs as bytes, so a score passed in has to lie between 0 and
    // 255 to survive the cast.
    game->scheduled_game->runs0 = static_cast<uint8_t>(away);
    game->scheduled_game->runs1 = static_cast<uint8_t>(home);
    game->game_over = 1;
    return game;
}

// Each case overwrites one away player's position and lines in the started game, then a single
// record_game_result call is checked for all five. The expected points are whole numbers rounded
// to the nearest: 7.2 becomes 7 while 11.88 becomes 12, so cutting off the fraction would fail the
// first baseman.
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
        // Both counters start from 0, so the checks below see just what this one game adds.
        player.fatigue_points = 0;
        player.fatigue_played_today = 0;
        // find_game_player turns a player's id into his index in game->players. The block there
        // holds his lines for this game, apart from the PLAYER that carries fatigue from game to
        // game.
        GAME_PLAYER& block = game->players[game->find_game_player(player.id)];
        block.game_position = c.position;
        block.has_fielding_line = c.fielding_line;
        block.fielding.ip = 9;
        block.fielding.ipf = 0;
        // The batting line is present in every case, so the two players without a fielding line
        // differ only in plate appearances: two give 4 x 2 = 8, one gives nothing.
        block.has_batting_line = 1;
        block.batting.pa = c.plate_appearances;
    }
    game->record_game_result();
    for (const CASE& c : cases) {
        EXPECT_EQ(fixture.player(0, c.slot).fatigue_points, c.gained) << "slot " << c.slot;
        // The played-today mark does not depend on the points: the shortstop gains 0 and still has
        // it set.
        EXPECT_EQ(fixture.player(0, c.slot).fatigue_played_today, 1) << "slot " << c.slot;
    }
}

// The home team enters with seven straight wins and the visitors with two straight losses, so a
// 4-1 home win must lengthen both runs. A positive streak counts wins and a negative one losses: 7
// becomes 8 and -2 becomes -3.
TEST(GameResult, StandingsStreaksAndMorale) {
    FIXTURE fixture;
    fixture.teams[1]->streak = 7;
    // 14 wins in 20 games become 15 in 21, and the percentage has to come from the new counts, 15
    // / 21, not the old ones.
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
    // The same win event reaches the player twice because of the run of wins behind the team,
    // while the loser's two straight losses bring the usual single event.
    EXPECT_EQ(morale.events[fixture.player(1, 0).id][MORALE_TEAM_WON_GAME], 2) << "after seven wins in a row";
    EXPECT_EQ(morale.events[fixture.player(0, 0).id][MORALE_TEAM_LOST_GAME], 1);
    ASSERT_EQ(home.game_results.get_count(), 1);
    // The entry is written from the home team's side: its own 4 runs are the runs scored, and the
    // opponent is teams[0], whose id is 1.
    const auto* result = home.game_results.get_as<GAME_RESULT>(0);
    EXPECT_EQ(result->runs_scored, 4);
    EXPECT_EQ(result->runs_allowed, 1);
    EXPECT_EQ(result->home, 1);
    EXPECT_EQ(result->opponent_team_id, 1);
    EXPECT_EQ(result->day, 10);
    EXPECT_EQ(result->month, 6);
}

// An exhibition splits the work of record_game_result: fatigue and the list of game results are
// kept, while the standings and morale are left alone.
TEST(GameResult, AnExhibitionChangesNoStandingsButCounts) {
    FIXTURE fixture;
    SCHEDULED_GAME* exhibition = fixture.add_game(GT_EXHIBITION);
    MORALE_SERVICES morale;
    auto game = ended(fixture, exhibition, 5, 2, &morale);
    ASSERT_NE(game, nullptr);
    GAME_PLAYER& catcher = game->players[game->find_game_player(fixture.player(0, 0).id)];
    // Only the innings are set here; the position and the fielding-line flag stay as starting the
    // game left them. The 36 points expected below are a catcher's 2 x 2 x 9.
    catcher.fielding.ip = 9;
    game->record_game_result();
    EXPECT_EQ(fixture.teams[0]->g, 0);
    EXPECT_EQ(fixture.teams[0]->game_results.get_count(), 1);
    EXPECT_EQ(fixture.player(0, 0).fatigue_points, 36);
    // The map can be tested for emptiness because nothing in this test looks a player up in it,
    // which would itself add an entry.
    EXPECT_TRUE(morale.events.empty());
}

// All seven games are scheduled in advance and the home team wins the first four. Four is the
// smallest majority of seven, so the series must stay open after three wins, close on the fourth
// and drop the three games left over.
TEST(GameResult, ABestOfSevenSeriesEndsAtTheFourthWin) {
    FIXTURE fixture;
    auto* series = new PLAYOFF_FIXTURE();
    // Team 2 is the home team of the fixture's games but stands first in the series, so its wins
    // must be credited by team id to result0, not by the home or away side.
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
        // Recording the result already marks the game played and updates the series, which is why
        // these checks stand before finish_game.
        game->record_game_result();
        EXPECT_EQ(games[i]->played, 1);
        // The visitors have won nothing at any point in the series, so the flag is expected after
        // each game and not just after the deciding one.
        EXPECT_EQ(game->series_loser_winless, 1);
        EXPECT_EQ(series->finished, i == 3 ? 1 : 0);
        game->finish_game();
    }
    EXPECT_EQ(series->result0, 4);
    EXPECT_EQ(series->result1, 0);
    EXPECT_EQ(series->played, 4);
    EXPECT_EQ(series->winner, 2);
    // The unneeded games are flagged rather than removed, so their pointers can still be read
    // here.
    for (int32_t i = 4; i < 7; ++i) EXPECT_EQ(games[i]->deleted, 1) << i;
    EXPECT_EQ(fixture.teams[0]->game_results.get_count(), 0) << "playoff games write no game results";
    EXPECT_EQ(fixture.teams[1]->g, 0);
}

// The players' streaks after a game: every batting streak of a batter with a plate appearance (the
// hitting streak only with an at-bat), the pitchers' winning, losing, undefeated (starters) and saves
// streaks; fill-ins and games outside the regular season keep none.
TEST(GameResult, StreaksOfBattersAndPitchers) {
    FIXTURE fixture;
    // Returns the length of the first streak of this kind that is still open, or 0 if there is
    // none. A 0 in the cases can thus mean a streak that has ended, as with the walker's scoring,
    // or one that never began, as with the winner's losing streak.
    auto open_length = [](const PLAYER& player, int32_t kind) {
        for (int32_t i = 0; i < player.lists().streaks.get_count(); ++i) {
            const auto* streak = player.lists().streaks.get_as<PLAYER_STREAK>(i);
            if (streak->streak_id == kind && streak->has_ended == 0)
                return static_cast<int32_t>(streak->value);
        }
        return 0;
    };
    PLAYER& hitter = fixture.player(0, 1);
    PLAYER& walker = fixture.player(0, 2);
    PLAYER& fill_in = fixture.player(0, 3);
    PLAYER& winner = fixture.player(0, 13);
    PLAYER& saver = fixture.player(0, 18);
    PLAYER& loser = fixture.player(1, 13);
    PLAYER& blower = fixture.player(1, 18);
    fill_in.fill_in = 1;
    const int32_t league_id = fixture.league->league_id;
    // The walker comes in with open hitting and scoring streaks of five. One game without an
    // at-bat or a run must treat them differently, leaving the first at 5 and ending the second.
    for (int32_t game = 0; game < 5; ++game) {
        walker.update_streak(STREAK_HITTING, league_id, true);
        walker.update_streak(STREAK_SCORING, league_id, true);
    }
    // Three wins and three saves beforehand give the loss and the blown save something to end.
    for (int32_t game = 0; game < 3; ++game) {
        loser.update_streak(STREAK_WINNING, league_id, true);
        loser.update_streak(STREAK_UNDEFEATED, league_id, true);
        blower.update_streak(STREAK_SAVES, league_id, true);
    }

    // The exhibition is played first with the very same lines. Had it counted, the hitter's and
    // the winner's streaks would reach 2 after the second game, so the expected length of 1 also
    // proves that it was ignored.
    for (SCHEDULED_GAME* scheduled : {fixture.add_game(GT_EXHIBITION), fixture.scheduled}) {
        auto game = ended(fixture, scheduled, 3, 2);
        ASSERT_NE(game, nullptr);
        auto block = [&](PLAYER& player) -> GAME_PLAYER& {
            return game->players[game->find_game_player(player.id)];
        };
        // The batting flag has to be set along with the numbers, since the line of a player counts
        // as present only through it. The pitching helper below does the same for its own flag.
        auto bat = [&](PLAYER& player, int16_t pa, int16_t ab, int16_t h, uint8_t hr, int16_t rbi, int16_t r) {
            GAME_PLAYER& b = block(player);
            b.has_batting_line = 1;
            b.batting.pa = pa, b.batting.ab = ab, b.batting.h = h, b.batting.hr = hr, b.batting.rbi = rbi,
            b.batting.r = r;
        };
        auto pitch = [&](PLAYER& player, uint8_t gs, int16_t bf, uint8_t s, uint8_t bs) {
            GAME_PLAYER& b = block(player);
            b.has_pitching_line = 1;
            b.pitching.gs = gs, b.pitching.bf = bf, b.pitching.s = s, b.pitching.bs = bs;
        };
        bat(hitter, 4, 4, 1, 1, 1, 1);
        // Three plate appearances and no at-bat: enough to end a scoring streak, but not to touch
        // a hitting streak.
        bat(walker, 3, 0, 0, 0, 0, 0);
        // Three hits and a home run would start several streaks for anyone else, so a length of 0
        // can come only from his being a fill-in.
        bat(fill_in, 4, 4, 3, 1, 2, 1);
        pitch(winner, 1, 27, 0, 0);
        pitch(saver, 0, 4, 1, 0);
        pitch(loser, 1, 25, 0, 0);
        pitch(blower, 0, 5, 0, 1);
        // The winner and loser are given as indexes into game->players, but the save as a player
        // id. Mixing up the two forms would credit somebody else.
        game->winning_pitcher_now = game->find_game_player(winner.id);
        game->losing_pitcher_now = game->find_game_player(loser.id);
        game->scheduled_game->save_pitcher = saver.id;
        game->report_finished_game();
    }
    struct CASE {
        const char* name;
        const PLAYER& player;
        int32_t kind;
        int32_t length;
    };
    const CASE cases[] = {
        {"a hit", hitter, STREAK_HITTING, 1},
        {"a home run", hitter, STREAK_HOME_RUN, 1},
        {"an RBI", hitter, STREAK_RBI, 1},
        {"a run", hitter, STREAK_SCORING, 1},
        {"0-for-0 keeps the hitting streak", walker, STREAK_HITTING, 5},
        {"no run ends the scoring streak", walker, STREAK_SCORING, 0},
        {"a fill-in keeps none", fill_in, STREAK_HITTING, 0},
        {"the win", winner, STREAK_WINNING, 1},
        {"a starter who did not lose", winner, STREAK_UNDEFEATED, 1},
        {"no loss starts no losing streak", winner, STREAK_LOSING, 0},
        {"the save", saver, STREAK_SAVES, 1},
        {"a relief appearance is no win", saver, STREAK_WINNING, 0},
        {"the loss", loser, STREAK_LOSING, 1},
        {"the loss ends the winning streak", loser, STREAK_WINNING, 0},
        {"the loss ends the undefeated streak", loser, STREAK_UNDEFEATED, 0},
        {"a blown save ends the saves streak", blower, STREAK_SAVES, 0},
    };
    for (const CASE& c : cases) EXPECT_EQ(open_length(c.player, c.kind), c.length) << c.name;
    // Ending a streak closes its entry without losing its length, so the three wins can still be
    // found as his best after the loss.
    EXPECT_EQ(loser.get_best_streak_length(league_id, STREAK_WINNING, 0), 3) << "the ended streak is kept";
}

// A regular-season game's lines reach the teams' season totals and their managers' season records; the
// games, double and triple plays are each record's own count plus this game's, the team's shutouts its own.
TEST(GameResult, TeamAndManagerSeasonTotals) {
    class HISTORIES : public GAME_SERVICES {
    public:
        // The return value is the number of pointers filled in, at most two. Only the home team,
        // id 2, gets managers, so the visitors show the path where nothing but the team's own
        // totals is updated.
        int32_t find_manager_histories(TEAM& team, LEAGUE&, TEAM_HISTORY* histories[2]) override {
            if (team.team_id != 2) return 0;
            histories[0] = &human;
            histories[1] = &coach;
            return 2;
        }
        TEAM_HISTORY human, coach;
    } services;
    // The human's record starts with counts of its own while the coach's starts empty. After one
    // game they must read 11 and 1 for games, 7 and 2 for double plays; copying the team's totals
    // into them would give 31 and 22.
    services.human.batting.g = 10;
    services.human.fielding.dp = 5;
    FIXTURE fixture;
    TEAM& home = *fixture.teams[1];
    home.batting_stats.g = 30;
    home.pitching_stats.sho = 4;
    home.fielding_stats.dp = 20;
    // The visitors score 0, which is what earns the home team its shutout.
    auto game = ended(fixture, fixture.scheduled, 0, 3, &services);
    ASSERT_NE(game, nullptr);
    GAME_PLAYER& hitter = game->players[game->find_game_player(fixture.player(1, 0).id)];
    hitter.has_batting_line = 1;
    hitter.batting.h = 2;
    hitter.batting.ab = 4;
    GAME_PLAYER& pitcher = game->players[game->find_game_player(fixture.player(1, 13).id)];
    pitcher.has_pitching_line = 1;
    pitcher.pitching.sho = 1;
    pitcher.pitching.ip = 9;
    // Double plays are counted on the side, not in the fielders' lines, so no line below carries
    // them: 20 becomes 22 for the team, 5 becomes 7 for the human and 0 becomes 2 for the coach.
    game->sides[1].double_plays = 2;
    // Two fielders' lines: each total gets them with their zone ratings, as adding each line would.
    GAME_PLAYER& catcher = game->players[game->find_game_player(fixture.player(1, 1).id)];
    catcher.has_fielding_line = 1;
    catcher.fielding.position = POSITION_CATCHER;
    catcher.fielding.tc = 9, catcher.fielding.po = 8, catcher.fielding.e = 1, catcher.fielding.sba = 2;
    catcher.fielding.rto = 1, catcher.fielding.ip = 9, catcher.fielding.plays = 1, catcher.fielding.plays_base = 2;
    pitcher.has_fielding_line = 1;
    pitcher.fielding.position = POSITION_PITCHER;
    pitcher.fielding.tc = 3, pitcher.fielding.a = 3, pitcher.fielding.ip = 9, pitcher.fielding.plays = 3;
    pitcher.fielding.plays_base = 2;
    // The human's fielding record starts with its own chances, errors and zone figures, so a total
    // that was overwritten instead of added to would show up in the comparison.
    services.human.fielding.tc = 40, services.human.fielding.e = 2, services.human.fielding.plays_base = 30;
    services.human.fielding.eff = 0.9;
    // These are copies and have to be taken before add_team_totals runs. Taken afterwards, they
    // would already hold the game and the lines would be added twice.
    std::vector<FIELDING_STATS> expected_fielding = {home.fielding_stats, services.human.fielding,
                                                     services.coach.fielding};
    for (FIELDING_STATS& expected : expected_fielding) {
        // The side's roster holds indexes into game->players, and the lines are added in its
        // order, one by one, as the reference for the totals.
        for (int16_t index : game->sides[1].roster) {
            const GAME_PLAYER& block = game->players[index];
            if (block.has_fielding_line) expected.add_basic_fielding_stats(block.fielding);
        }
    }
    game->add_team_totals();
    FIELDING_STATS* fielding_totals[] = {&home.fielding_stats, &services.human.fielding,
                                         &services.coach.fielding};
    for (size_t i = 0; i < expected_fielding.size(); ++i) {
        FIELDING_STATS expected = expected_fielding[i];
        // Games and double plays do not come from summing the lines, so they are taken over from
        // the actual total to keep them out of this comparison. Both are checked by value further
        // down.
        expected.g = fielding_totals[i]->g;
        expected.dp = fielding_totals[i]->dp;
        EXPECT_EQ(test_support::written(*fielding_totals[i]), test_support::written(expected))
            << "fielding total " << i;
    }
    // Nine chances for the catcher and three for the pitcher, on a team total that had none.
    EXPECT_EQ(home.fielding_stats.tc, 12);

    EXPECT_EQ(home.batting_stats.g, 31);
    // Only the batting total was given a start of 30 games, yet pitching is expected at 31 as
    // well: the game count of the batting line sets the others. The human's record shows the same
    // with 11.
    EXPECT_EQ(home.pitching_stats.g, 31);
    EXPECT_EQ(home.pitching_stats.sho, 5) << "the opponent scored nothing";
    EXPECT_EQ(home.fielding_stats.dp, 22);
    EXPECT_EQ(home.batting_stats.h, 2);
    for (const TEAM_HISTORY* history : {&services.human, &services.coach}) {
        EXPECT_EQ(history->batting.h, 2);
        EXPECT_EQ(history->pitching.ip, 9);
        // The managers' shutouts add up the pitchers' lines, here the single 1, whereas the team's
        // rise from 4 to 5 because the opponent did not score.
        EXPECT_EQ(history->pitching.sho, 1) << "the sum of the lines";
    }
    EXPECT_EQ(services.human.batting.g, 11);
    EXPECT_EQ(services.human.pitching.g, 11);
    EXPECT_EQ(services.human.fielding.g, 11);
    EXPECT_EQ(services.human.fielding.dp, 7);
    EXPECT_EQ(services.coach.batting.g, 1);
    EXPECT_EQ(services.coach.fielding.dp, 2);
    EXPECT_EQ(fixture.teams[0]->batting_stats.g, 1) << "the visitors' totals without managers";
}

// Value over replacement on the season lines: a batter of his position's league rates is worth about 19.5
// runs over 550 plate appearances against a replacement .035 lower in each rate; a poor one less than
// nothing, and so the same line made neutral for a hitter's park; a perfect average, a league without plate
// appearances and a park without factors give 0. A pitcher's outs count 0.333 of an inning.
TEST(GameResult, ValueOverReplacement) {
    FIXTURE fixture;
    LEAGUE& league = *fixture.league;
    auto game = ended(fixture, fixture.scheduled, 1, 2);
    ASSERT_NE(game, nullptr);
    // The totals are indexed by position, with entry 0 used for the league as a whole. This entry
    // gives catchers a .250 average, 125 hits in 500 at-bats, against which the three batters are
    // measured.
    BATTING_STATS& catchers = league.season_batting_totals[GP_CATCHER];
    catchers = BATTING_STATS();
    catchers.ab = 500, catchers.h = 125, catchers.d = 25, catchers.hr = 15, catchers.bb = 50;
    PITCHING_STATS& pitching = league.season_pitching_totals;
    pitching = PITCHING_STATS();
    // 400 earned runs in 900 innings make a league average of 4.00, the figure in the pitchers'
    // formula below.
    pitching.ip = 900, pitching.er = 400;
    fixture.park.avg = fixture.park.d = fixture.park.t = fixture.park.hr = 1.0;

    BASIC_BATTING_STATS average, poor, perfect;
    // The same at-bats, hits, doubles, home runs and walks as the catchers' total, so his rates
    // equal the league's and his whole value comes from the gap to the replacement.
    average.pa = 550, average.ab = 500, average.h = 125, average.d = 25, average.hr = 15, average.bb = 50;
    average.sb = 4, average.cs = 1;
    poor.pa = poor.ab = 100, poor.h = 10;
    perfect.pa = perfect.ab = 3, perfect.h = 3;
    BASIC_PITCHING_STATS starter, reliever;
    starter.ip = 9, starter.er = 2;
    // Two innings and an out: 2.333 innings for the rates and the value.
    reliever.ip = 2, reliever.ipf = 1, reliever.er = 1;
    PLAYER* batters[] = {&fixture.player(1, 0), &fixture.player(1, 9), &fixture.player(1, 1)};
    BASIC_BATTING_STATS* lines[] = {&average, &poor, &perfect};
    PLAYER& pitcher = fixture.player(1, 13);
    PLAYER& relief = fixture.player(1, 18);
    for (int32_t i = 0; i < 3; ++i) {
        // The players point at these local lines, and the computed value is written back into
        // them, which is how the test reads it.
        batters[i]->live_part().game_lines.batting = lines[i];
        batters[i]->live_part().game_lines.pitching = nullptr;
        GAME_PLAYER& block = game->players[game->find_game_player(batters[i]->id)];
        // Positions left from starting the game are wiped first, so that catcher is the only one
        // played and the batter is measured against the totals set above.
        std::fill(std::begin(block.positions_played), std::end(block.positions_played), 0);
        block.positions_played[0] = GP_CATCHER;
    }
    pitcher.live_part().game_lines.batting = nullptr;
    pitcher.live_part().game_lines.pitching = &starter;
    relief.live_part().game_lines.batting = nullptr;
    relief.live_part().game_lines.pitching = &reliever;

    struct CASE {
        const char* name;
        int32_t league_pa;
        double park_factor;
    };
    for (const CASE& c : {CASE{"a league with plate appearances", 6000, 1.0}, CASE{"no plate appearances yet", 0, 1.0},
                          CASE{"a park without factors", 6000, 0.0}, CASE{"a hitter's park", 6000, 1.5}}) {
        SCOPED_TRACE(c.name);
        league.season_batting_totals[0].pa = c.league_pa;
        // The computation raises this count by one, so it is put back to 99 for each case. Without
        // that, the second pass would find 100 and expect 100 while reaching 101.
        league.season_batting_totals[0].g = 99;
        // Only the average and home run factors vary; doubles and triples keep the 1.0 set before
        // the loop.
        fixture.park.avg = fixture.park.hr = c.park_factor;
        // A leftover 7 cannot pass for a result, so an expected 0 proves that the value was
        // written and not merely skipped.
        for (BASIC_BATTING_STATS* line : lines) line->vorp = 7.0;
        starter.vorp = reliever.vorp = 7.0;
        game->compute_value_over_replacement();
        EXPECT_EQ(league.season_batting_totals[0].g, 100) << "the game is counted";
        // In the hitter's park his 3 hits made neutral are 2 of 3, no longer a perfect average.
        if (c.park_factor <= 1.0) {
            EXPECT_EQ(perfect.vorp, 0.0);
        }
        if (c.league_pa == 0) {
            EXPECT_EQ(average.vorp, 0.0);
            EXPECT_EQ(poor.vorp, 0.0);
        } else if (c.park_factor == 1.0) {
            EXPECT_NEAR(average.vorp, 19.537, 0.01);
            EXPECT_LT(poor.vorp, 0.0);
        } else if (c.park_factor > 1.0) {
            // His hits and home runs made neutral (125 -> 100, 15 -> 12) fall below the replacement's rates.
            EXPECT_LT(average.vorp, 0.0);
            EXPECT_LT(poor.vorp, 0.0);
        }
        // (4.00 + 1 - 2.00 / f) x 9 / 9 and (4.00 + 1 - 9 / 2.333 / f) x 2.333 / 9 for the park's factor f; no
        // park factors: 0.
        const double f = c.park_factor;
        // The league's plate appearances play no part for pitchers, so the case without any still
        // expects 5 - 2 = 3 for the starter. In the hitter's park the same line is worth more: 5 -
        // 2 / 1.5 = 3.667.
        EXPECT_NEAR(starter.vorp, f > 0 ? 5.0 - 2.0 / f : 0.0, 1e-9);
        // In a neutral park the reliever comes to 5 - 3.858 = 1.142 per nine innings, times 2.333
        // / 9, or about 0.296.
        EXPECT_NEAR(reliever.vorp, f > 0 ? (5.0 - 9.0 / 2.333 / f) * 2.333 / 9.0 : 0.0, 1e-9);
    }
    // The lines are locals and are destroyed before the fixture, so the players must not be left
    // pointing at them.
    for (PLAYER* player : {batters[0], batters[1], batters[2], &pitcher, &relief}) {
        player->live_part().game_lines.batting = nullptr;
        player->live_part().game_lines.pitching = nullptr;
    }
}

// Each batter is measured against the league's rates of the position he first played (else his own):
// batters of different positions in one game, the same line at two positions and two lines at one, each
// valued as if he were the game's only batter.
TEST(GameResult, EachBattersValueIsMeasuredAgainstHisOwnPosition) {
    FIXTURE fixture;
    LEAGUE& league = *fixture.league;
    auto game = ended(fixture, fixture.scheduled, 1, 2);
    ASSERT_NE(game, nullptr);
    struct LEAGUE_LINE {
        int32_t position, ab, h, d, hr, bb;
    };
    for (const LEAGUE_LINE& t : {LEAGUE_LINE{GP_CATCHER, 500, 110, 20, 10, 40},
                                 LEAGUE_LINE{GP_SHORTSTOP, 500, 140, 30, 12, 45},
                                 LEAGUE_LINE{GP_CENTER_FIELD, 500, 130, 28, 20, 60}}) {
        // The three positions get clearly different averages, .220, .280 and .260, so measuring a
        // batter against the wrong one changes his value.
        BATTING_STATS& total = league.season_batting_totals[t.position];
        total = BATTING_STATS();
        total.ab = t.ab, total.h = t.h, total.d = t.d, total.hr = t.hr, total.bb = t.bb;
    }
    league.season_batting_totals[0].pa = 6000;
    league.season_batting_totals[0].g = 99;
    fixture.park.avg = fixture.park.d = fixture.park.t = fixture.park.hr = 1.0;

    BASIC_BATTING_STATS good, weak, good_too, fielder;
    good.pa = 5, good.ab = 4, good.h = 2, good.d = 1, good.bb = 1, good.sb = 1;
    weak.pa = weak.ab = 4, weak.h = 1;
    // A copy of its own is needed: each value is written into the line, and a shared line would
    // keep just one of the two.
    good_too = good;
    fielder.pa = 4, fielder.ab = 3, fielder.h = 1, fielder.hr = 1, fielder.bb = 1;
    struct BATTER {
        const char* name;
        int32_t slot;
        BASIC_BATTING_STATS* line;
        uint8_t first_position;  // 0: none played, his own position counts
    };
    const BATTER batters[] = {
        {"a catcher", 0, &good, GP_CATCHER},
        {"a shortstop with the catcher's line", 1, &good_too, GP_SHORTSTOP},
        {"a second catcher", 2, &weak, GP_CATCHER},
        {"a center fielder who played no position", 3, &fielder, 0},
    };
    for (const BATTER& b : batters) {
        PLAYER& player = fixture.player(1, b.slot);
        player.live_part().game_lines.batting = b.line;
        player.live_part().game_lines.pitching = nullptr;
        // With no position played, the batter falls back on the player's own, which is set here so
        // that it leads to the center fielders' totals.
        if (b.first_position == 0) player.position = POSITION_CENTER_FIELD;
        GAME_PLAYER& block = game->players[game->find_game_player(player.id)];
        std::fill(std::begin(block.positions_played), std::end(block.positions_played), 0);
        block.positions_played[0] = b.first_position;
    }
    game->compute_value_over_replacement();

    // This is read after the computation, which has raised the games from 99 to 100. The divisor
    // must be that new count for the results to match.
    const BATTING_STATS& whole = league.season_batting_totals[0];
    // 6000 x 0.5 / 100 gives 30, times 162 gives 4860, times 0.111 gives 539.46.
    const double slot_pa = whole.pa * 0.5 / whole.g * 162 * 0.111;
    for (const BATTER& b : batters) {
        SCOPED_TRACE(b.name);
        const PLAYER& player = fixture.player(1, b.slot);
        const GAME_PLAYER& block = game->players[game->find_game_player(player.id)];
        const double alone = game->batting_value_over_replacement(player, block, *b.line, &fixture.park, slot_pa);
        // The comparison is exact: handling several batters in one pass must not alter a value
        // even in its last digits.
        EXPECT_EQ(b.line->vorp, alone);
    }
    EXPECT_NE(good.vorp, good_too.vorp) << "the same line is measured against another position's rates";
    EXPECT_GT(good.vorp, weak.vorp);
    for (const BATTER& b : batters) fixture.player(1, b.slot).live_part().game_lines.batting = nullptr;
}

// The managers' season records a team's regular-season games go to: the human manager's of a human-run
// team (his id resolving to somebody), its won-lost record kept on them.
TEST(GameResult, TheHumanManagersSeasonRecord) {
    FIXTURE fixture;
    HUMAN_MANAGER manager;
    manager.id = 1;
    // The only manager that can be looked up has id 1, so id 7 in the second case resolves to
    // nobody even though the team is marked as human-run.
    fixture.lookups.managers_.push_back(&manager);
    TEAM& home = *fixture.teams[1];
    GAME_SERVICES services;
    struct CASE {
        const char* name;
        uint8_t human_team;
        int32_t human_id;
        int32_t records;
    };
    const CASE cases[] = {
        {"a computer team without a manager coach", 0, 0, 0},
        {"a human manager who resolves to nobody", 1, 7, 0},
        {"the human manager", 1, 1, 1},
    };
    for (const CASE& c : cases) {
        home.human_team = c.human_team;
        home.human_id = c.human_id;
        // A fresh array for each case keeps pointers from an earlier one from carrying over.
        TEAM_HISTORY* histories[2] = {};
        EXPECT_EQ(services.find_manager_histories(home, *fixture.league, histories), c.records) << c.name;
    }
    // The loop's last case left the team with human manager 1, so these results go to his record.
    // Reordering the cases would send them elsewhere.
    services.add_manager_result(home, *fixture.league, true);
    services.add_manager_result(home, *fixture.league, false);
    services.add_manager_result(home, *fixture.league, true);
    const TEAM_HISTORY* season = manager.get_team_history(home.team_id, fixture.league->season_year, false);
    ASSERT_NE(season, nullptr);
    EXPECT_EQ(season->g, 3);
    EXPECT_EQ(season->w, 2);
    EXPECT_EQ(season->l, 1);
    // Two wins in three games, with the percentage brought up to date along with the counts.
    EXPECT_DOUBLE_EQ(season->pct, 2.0 / 3);
    // The manager is a local destroyed before the fixture, so its pointer is taken out of the
    // lookups first.
    fixture.lookups.managers_.clear();
}

// A suspension ends in two steps. The last game owed brings the count from 1 to 0 but leaves the
// player suspended; he is released by the next finished game, which finds the count already at 0.
// The two players stand at these two stages.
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
    // The result was never recorded here, so the mark comes from finish_game alone.
    EXPECT_EQ(fixture.scheduled->played, 1);
    EXPECT_EQ(reserve.suspension_games_left, 0);
    EXPECT_EQ(reserve.suspended, 1);
    EXPECT_EQ(served.suspended, 0);
    // Finishing also clears the position the player held during the game.
    EXPECT_EQ(fixture.player(0, 0).game_position, 0);
}

// The whole roster is walked: a suspended player serves the game from any of its slots, whatever empty
// slots lie before or after his.
TEST(FinishGame, ASuspendedPlayerServesFromAnyRosterSlot) {
    FIXTURE fixture;
    auto game = ended(fixture, fixture.scheduled, 3, 2);
    ASSERT_NE(game, nullptr);
    TEAM& away = *fixture.teams[0];
    struct CASE {
        int32_t from_slot;  // the fixture's slot of the player (0..24)
        int32_t to_slot;    // the roster slot he is moved to
        int32_t games_left;
    };
    // The target slots reach from 24 up to 199 with gaps between them, so a walk that stopped at
    // the first empty slot or after the first few dozen would miss some. The last entry has no
    // games left and must be released.
    const CASE cases[] = {
        {24, 24, 2}, {23, 31, 2}, {22, 32, 1}, {21, 100, 3}, {20, 199, 2}, {19, 150, 0},
    };
    for (const CASE& c : cases) {
        PLAYER& player = fixture.player(0, c.from_slot);
        // The old slot is emptied before the new one is filled. For the player who stays in slot
        // 24, the other order would erase him from the roster.
        away.roster[c.from_slot] = 0;
        away.roster[c.to_slot] = player.id;
        player.suspended = 1;
        player.suspension_games_left = static_cast<int16_t>(c.games_left);
    }
    PLAYER& unsuspended = fixture.player(0, 5);
    // He has games left but no suspension, so a count that fell to 3 would show that the flag was
    // not looked at.
    unsuspended.suspension_games_left = 4;
    game->finish_game();
    for (const CASE& c : cases) {
        const PLAYER& player = fixture.player(0, c.from_slot);
        SCOPED_TRACE(c.to_slot);
        EXPECT_EQ(player.suspended, c.games_left > 0 ? 1 : 0);
        // The count stops at 0 instead of going negative: 3 becomes 2, 1 becomes 0 and 0 stays 0.
        EXPECT_EQ(player.suspension_games_left, std::max(c.games_left - 1, 0));
    }
    EXPECT_EQ(unsuspended.suspension_games_left, 4) << "only a suspended player serves";
}

// Players of the roster who are not in the game (left off the active roster) serve their game as those in
// it do, on both sides, and serving one changes nobody else.
TEST(FinishGame, APlayerOutOfTheGameServesLikeOneInIt) {
    FIXTURE fixture;
    struct CASE {
        int32_t side;
        int32_t slot;  // the fixture's slot of the player (0..24)
        bool in_game;  // false: taken off the active roster before the game, still on the roster
        int32_t games_left;
    };
    // On the away side each player left out is paired with one in the game who owes the same
    // number, 2 and 2, then 0 and 0, so any difference in treatment shows. The home side varies
    // the counts.
    const CASE cases[] = {
        {0, 12, false, 2}, {0, 11, true, 2}, {0, 24, false, 0}, {0, 23, true, 0},
        {1, 10, false, 1}, {1, 9, true, 3},  {1, 22, false, 5},
    };
    for (const CASE& c : cases) {
        // This has to happen before the game is prepared, because that is when the active roster
        // decides who gets a block in it.
        if (!c.in_game) fixture.teams[c.side]->active_roster[c.slot] = 0;
    }
    auto game = ended(fixture, fixture.scheduled, 3, 2);
    ASSERT_NE(game, nullptr);
    for (const CASE& c : cases) {
        PLAYER& player = fixture.player(c.side, c.slot);
        // Checks the setup itself: if a player left off were still found in the game, the cases
        // would no longer cover both paths.
        ASSERT_EQ(game->find_game_player(player.id) != NO_GAME_PLAYER, c.in_game)
            << "side " << c.side << " slot " << c.slot;
        // The suspensions are set after the start, so that being in the game depends on the active
        // roster alone.
        player.suspended = 1;
        player.suspension_games_left = static_cast<int16_t>(c.games_left);
    }
    // One player on each side has games left without being suspended, to catch a count lowered for
    // somebody who is not serving.
    fixture.player(0, 21).suspension_games_left = 4;
    fixture.player(1, 20).suspension_games_left = 4;
    game->finish_game();
    for (const CASE& c : cases) {
        const PLAYER& player = fixture.player(c.side, c.slot);
        SCOPED_TRACE(testing::Message() << "side " << c.side << " slot " << c.slot);
        EXPECT_EQ(player.suspended, c.games_left > 0 ? 1 : 0);
        EXPECT_EQ(player.suspension_games_left, std::max(c.games_left - 1, 0));
    }
    EXPECT_EQ(fixture.player(0, 21).suspension_games_left, 4) << "only a suspended player serves";
    EXPECT_EQ(fixture.player(1, 20).suspension_games_left, 4) << "only a suspended player serves";
}

}  // namespace
