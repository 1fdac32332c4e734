// Before the first pitch: the roster check and its notices, a side that cannot field a team, attendance,
// night games, and the choice of starting pitchers and lineups.
#include <gtest/gtest.h>

#include <cstdint>
#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "game_fixture.h"
#include "model/league/league.h"
#include "model/league/league_playoffs.h"
#include "model/player/position_ratings.h"
#include "mytools/ui_services.h"
#include "simulation/game/game.h"
#include "simulation/game/game_services.h"
#include "zirk/game_random.h"

namespace {

using game_fixture::FIXTURE;
using game_fixture::PLAYERS_PER_TEAM;
using game_fixture::REGULARS;
using game_fixture::RESERVES;
using game_fixture::STARTERS;

// Keeps the notices a game posts.
class NOTICES : public QUIET_UI_SERVICES {
public:
    NOTICES() { install_ui_services(this); }
    ~NOTICES() override { install_ui_services(nullptr); }
    void post_attention_message(bool, const char* text, int32_t, int32_t) override {
        notices.emplace_back(text != nullptr ? text : "");
    }
    std::vector<std::string> notices;
};

// Keeps the team's first n active players and drops the rest.
void keep_active(TEAM& team, int32_t n) {
    for (int32_t i = n; i < game_fixture::PLAYERS_PER_TEAM; ++i) team.active_roster[i] = 0;
}

TEST(Pregame, AShortRosterThatCannotBeRepairedLeavesTheGameUnplayed) {
    for (const bool human : {true, false}) {
        NOTICES ui;
        FIXTURE fixture;
        TEAM& team = *fixture.teams[0];
        team.human_team = human ? 1 : 0;
        // Eight healthy players: the regulars but one, and the rest injured.
        for (int32_t slot = 0; slot < PLAYERS_PER_TEAM; ++slot) {
            if (slot == 0 || slot < REGULARS) continue;
            PLAYER& p = fixture.player(0, slot);
            p.injury_is_injured = 1;
            p.injury_left = 10;
        }
        fixture.player(0, 8).injury_is_injured = 1;
        GAME game(fixture.options(), fixture.setup());
        EXPECT_FALSE(game.prepare_game());
        // The game keeps why: the club, the rule and its numbers (the runner posts them as the day's notice).
        EXPECT_EQ(game.refusal().text, "Away Visitors has an illegal number of players on the active roster! (8)");
        EXPECT_EQ(game.refusal().team_id, team.team_id);
        EXPECT_TRUE(game.refusal().roster);
        EXPECT_EQ(game.refusal().fewest, 9);
        EXPECT_TRUE(ui.notices.empty());
        EXPECT_EQ(fixture.scheduled->played, 0);
    }
}

TEST(Pregame, ExhibitionsHaveNoRosterMaximum) {
    NOTICES ui;
    FIXTURE fixture;
    fixture.league->rules_active_roster_limit = 20;
    GAME regular(fixture.options(), fixture.setup());
    EXPECT_FALSE(regular.prepare_game());
    EXPECT_EQ(regular.refusal().text, "Away Visitors has an illegal number of players on the active roster! (25)");
    EXPECT_EQ(regular.refusal().limit, 20);
    for (const int16_t type : {GT_EXHIBITION, GT_SPRING}) {
        SCHEDULED_GAME* game = fixture.add_game(type);
        GAME unlimited(fixture.options(), fixture.setup(game));
        EXPECT_TRUE(unlimited.prepare_game()) << type;
        EXPECT_EQ(unlimited.refusal().text, "");
    }
}

TEST(Pregame, ALeagueWithoutARosterSizeOfItsOwnSetsNoLimit) {
    // A new world's affiliates have no active-roster size: their rosters are legal however large, as their
    // teams' roster routines take them; a league with a size still holds its teams to it.
    NOTICES ui;
    FIXTURE fixture;
    fixture.league->rules_active_roster_limit = 0;
    GAME legal(fixture.options(), fixture.setup());
    EXPECT_TRUE(legal.prepare_game());
    EXPECT_TRUE(ui.notices.empty());
    fixture.league->rules_active_roster_limit = 24;
    GAME over(fixture.options(), fixture.setup());
    EXPECT_FALSE(over.prepare_game());
}

TEST(Pregame, ASideWithoutPlayersCannotStartEvenWhenItsRosterIsNotChecked) {
    NOTICES ui;
    FIXTURE fixture;
    keep_active(*fixture.teams[1], 0);
    GAME_SETUP setup = fixture.setup();
    setup.parent_allows_any_roster = 1;
    GAME game(fixture.options(), setup);
    EXPECT_FALSE(game.prepare_game());
    EXPECT_EQ(game.refusal().text, "Home Hosts has no starting pitcher for the game!");
    EXPECT_FALSE(game.refusal().roster);

    FIXTURE deleted;
    deleted.league->deleted = 1;
    GAME in_deleted_league(deleted.options(), deleted.setup());
    EXPECT_FALSE(in_deleted_league.prepare_game());
}

// The game finds its players by id: each at his own index, whatever order the ids came in, the first
// index of a player taken in twice, and nobody for an id outside the game.
TEST(Pregame, EveryPlayerOfTheGameIsFoundByHisId) {
    FIXTURE fixture;
    GAME game(fixture.options(), fixture.setup());
    ASSERT_EQ(game.players.size(), 2u * PLAYERS_PER_TEAM);
    // Players come in later: one with an id above the others', then one between, then one already in.
    PLAYER above;
    above.id = 1000;
    PLAYER between;
    between.id = 600;
    const int16_t above_index = game.add_game_player(1, &above);
    const int16_t between_index = game.add_game_player(0, &between);
    PLAYER& again = fixture.player(1, 3);
    game.add_game_player(1, &again);
    for (size_t i = 0; i < 2u * PLAYERS_PER_TEAM; ++i) {
        EXPECT_EQ(game.find_game_player(game.players[i].player->id), static_cast<int16_t>(i));
    }
    EXPECT_EQ(game.find_game_player(1000), above_index);
    EXPECT_EQ(game.find_game_player(600), between_index);
    EXPECT_EQ(game.find_game_player(again.id), PLAYERS_PER_TEAM + 3) << "the first index answers";
    for (const int32_t id : {0, -5, 2 * PLAYERS_PER_TEAM + 1, 599, 601, 999, 1001}) {
        EXPECT_EQ(game.find_game_player(id), NO_GAME_PLAYER) << id;
    }
}

// A game of many players (a spring game's rosters have no limit) still finds each by his id: while the
// game is small, once it holds more ids than it keeps in its table, and with players taken in again, players
// of ids that are no ids and ids near each other or far apart in every stage.
TEST(Pregame, EveryPlayerOfAGameOfManyPlayersIsFoundByHisId) {
    FIXTURE fixture;
    GAME game(fixture.options(), fixture.setup());
    std::vector<std::unique_ptr<PLAYER>> extra;
    const auto add = [&](int32_t id) {
        extra.push_back(std::make_unique<PLAYER>());
        extra.back()->id = id;
        game.add_game_player(static_cast<int32_t>(extra.size() % 2), extra.back().get());
    };
    // The lowest index of the id among the game's players, as the game must answer.
    const auto expected_index = [&game](int32_t id) {
        if (id <= 0) return NO_GAME_PLAYER;
        for (size_t i = 0; i < game.players.size(); ++i) {
            if (game.players[i].player->id == id) return static_cast<int16_t>(i);
        }
        return NO_GAME_PLAYER;
    };
    const auto expect_all_found = [&](const char* stage) {
        for (int32_t id = -3; id <= 70000; id += id < 2000 ? 1 : 997) {
            ASSERT_EQ(game.find_game_player(id), expected_index(id)) << stage << ", id " << id;
        }
        for (const GAME_PLAYER& block : game.players) {
            ASSERT_EQ(game.find_game_player(block.player->id), expected_index(block.player->id)) << stage;
        }
    };
    struct STAGE {
        const char* name;
        int32_t first_id;
        int32_t count;
        int32_t step;
    };
    const STAGE stages[] = {
        {"ids spread far apart", 1024, 40, 997},
        {"ids next to the fixture's", 2 * PLAYERS_PER_TEAM + 1, 30, 1},
        {"players taken in again", 1, 20, 2},
        {"ids of nobody", -4, 5, 1},
        {"past the table", 700, 120, 3},
        {"more past the table", 1000, 40, 7},
        {"taken in again past the table", 700, 10, 3},
    };
    expect_all_found("the fixture's players");
    for (const STAGE& stage : stages) {
        for (int32_t i = 0; i < stage.count; ++i) add(stage.first_id + i * stage.step);
        expect_all_found(stage.name);
    }
}

// A player's ratings at the positions follow his fielding ratings and experience from game to game, one
// input changed at a time (every game of a process asks the same services), and two players of the same
// id in turn (as two worlds loaded one after the other) each have their own.
TEST(Pregame, PositionRatingsFollowThePlayersRatingsFromGameToGame) {
    const auto expect_rated = [](FIXTURE& fixture, GAME_SERVICES& services, const char* what) {
        GAME_SETUP setup = fixture.setup();
        setup.services = &services;
        GAME game(fixture.options(), setup);
        for (const GAME_PLAYER& block : game.players) {
            const PLAYER& player = *block.player;
            int16_t with[10] = {};
            int16_t without[10] = {};
            rate_game_positions(player.ratings.true_ratings.fielding_ratings,
                                player.ratings.fielding_experience, with, without);
            for (int32_t position = 1; position <= 9; ++position) {
                ASSERT_EQ(block.position_ratings[position], with[position]) << what << " " << position;
                ASSERT_EQ(block.position_ratings_raw[position], without[position]) << what << " " << position;
            }
        }
    };
    GAME_SERVICES services;
    FIXTURE fixture;
    PLAYER& shortstop = fixture.player(1, 5);
    FIELDING_RATINGS& f = shortstop.ratings.true_ratings.fielding_ratings;
    f = FIELDING_RATINGS{120, 110, 130, 140, 100, 90, 80, 125, 135};
    for (uint8_t& e : shortstop.ratings.fielding_experience) e = 200;
    expect_rated(fixture, services, "first game");
    uint8_t* const inputs[] = {&f.infield_range,   &f.infield_arm,   &f.turn_doubleplay,
                               &f.outfield_range,  &f.outfield_arm,  &f.catcher_arm,
                               &f.catcher_ability, &f.infield_error, &f.outfield_error};
    // Each input lowered (below the gates it takes part in) and raised again, one game each.
    for (uint8_t* input : inputs) {
        const uint8_t kept = *input;
        *input = 25;
        expect_rated(fixture, services, "a fielding rating lowered");
        *input = kept;
        expect_rated(fixture, services, "a fielding rating restored");
    }
    for (uint8_t& e : shortstop.ratings.fielding_experience) {
        e = 60;
        expect_rated(fixture, services, "an experience byte lowered");
        e = 200;
        expect_rated(fixture, services, "an experience byte restored");
    }
    FIXTURE another;
    another.player(1, 5).ratings.true_ratings.fielding_ratings =
        FIELDING_RATINGS{200, 200, 200, 200, 200, 200, 200, 200, 200};
    expect_rated(another, services, "another world's player");
}

// Every pitcher of a game is graded as a starter in the game's league, whatever league his own record
// names: here a Single A league (average stuff 100: a good pitch needs 44 there, 65 in the majors).
TEST(Pregame, PitchersAreGradedAsStartersInTheGamesLeague) {
    FIXTURE fixture;
    fixture.league->league_level = LEAGUE_LEVEL_SINGLE_A;
    fixture.league->avg_rating_stuff = 100;
    struct CASE {
        const char* what;
        uint8_t stamina, fastball, slider;
        int32_t own_league;
        int32_t grade;
    };
    const CASE cases[] = {
        {"stamina below 25", 20, 100, 100, 0, 0},
        {"stamina below 50", 40, 100, 100, 9, 1},
        {"one good pitch", 150, 100, 0, 0, 0},
        {"two good pitches in Single A", 150, 100, 100, 0, 4},
        {"two good pitches, his record in an unknown league", 150, 100, 100, 9, 4},
    };
    const int32_t count = static_cast<int32_t>(std::size(cases));
    for (int32_t side = 0; side < 2; ++side) {
        for (int32_t i = 0; i < count; ++i) {
            const CASE& c = cases[i];
            PLAYER& p = fixture.player(side, REGULARS + RESERVES + i);
            RATING_SET& r = p.ratings.true_ratings;
            r.pitching_ratings_misc.stamina = c.stamina;
            r.pitching_ratings_pitches.fastball = c.fastball;
            r.pitching_ratings_pitches.slider = c.slider;
            r.pitching_ratings_pitches.changeup = 0;
            p.league_id = c.own_league;
        }
    }
    GAME game(fixture.options(), fixture.setup());
    for (int32_t side = 0; side < 2; ++side) {
        for (int32_t i = 0; i < count; ++i) {
            const CASE& c = cases[i];
            PLAYER& p = fixture.player(side, REGULARS + RESERVES + i);
            const int16_t index = game.find_game_player(p.id);
            ASSERT_NE(index, NO_GAME_PLAYER) << c.what;
            // The grade a pitch reads is in his block from the moment he takes the mound.
            game.place_fielder(side, index, GP_PITCHER, false);
            EXPECT_EQ(game.players[index].starter_grade, c.grade) << c.what << ", side " << side;
            EXPECT_EQ(game.starter_grade_of(index), c.grade) << c.what << ", side " << side;
            EXPECT_EQ(p.get_starter_grade(fixture.league->league_id, false), c.grade) << c.what;
        }
    }
}

TEST(Pregame, AttendanceNightGamesAndTheFinalRound) {
    FIXTURE fixture;
    fixture.park.capacity = 0;
    zirk_srand(4);
    auto empty_park = game_fixture::started_game(fixture);
    ASSERT_NE(empty_park, nullptr);
    EXPECT_EQ(empty_park->attendance, 10);
    EXPECT_EQ(fixture.scheduled->attendance, 10);
    EXPECT_EQ(empty_park->night_game, 1);  // 19:05

    FIXTURE small;
    small.teams[1]->finances.fan_interest = -300;
    small.league->rules_average_attendance = 0;
    for (int32_t seed = 0; seed < 20; ++seed) {
        zirk_srand(seed);
        SCHEDULED_GAME* scheduled = small.add_game(GT_REGULAR);
        auto game = game_fixture::started_game(small, true, scheduled);
        ASSERT_NE(game, nullptr);
        EXPECT_GE(game->attendance, 10);
    }

    FIXTURE final_round;
    final_round.league->league_playoffs.round = 2;
    final_round.league->league_playoffs.max_round = 3;
    final_round.teams[1]->finances.fan_interest = 1;
    SCHEDULED_GAME* playoff = final_round.add_game(GT_PLAYOFF);
    playoff->time = 1859;
    zirk_srand(9);
    auto sellout = game_fixture::started_game(final_round, true, playoff);
    ASSERT_NE(sellout, nullptr);
    EXPECT_EQ(sellout->night_game, 0);
    EXPECT_GE(sellout->attendance, final_round.park.capacity * 97 / 100);
    EXPECT_LE(sellout->attendance, final_round.park.capacity);
}

TEST(Pregame, TheHomeOpenerIsTheTeamsFirstRegularSeasonHomeGame) {
    FIXTURE fixture;
    GAME_SERVICES& services = default_game_services();
    EXPECT_FALSE(services.has_played_home_game(*fixture.teams[1], GT_REGULAR));
    SCHEDULED_GAME* exhibition = fixture.add_game(GT_EXHIBITION);
    exhibition->played = 1;
    EXPECT_FALSE(services.has_played_home_game(*fixture.teams[1], GT_REGULAR));
    fixture.scheduled->played = 1;
    EXPECT_TRUE(services.has_played_home_game(*fixture.teams[1], GT_REGULAR));
    EXPECT_FALSE(services.has_played_home_game(*fixture.teams[0], GT_REGULAR)) << "team 1 was the visitor";
    // The game found before answers only while it still is a played home game of the team.
    fixture.scheduled->deleted = 1;
    EXPECT_FALSE(services.has_played_home_game(*fixture.teams[1], GT_REGULAR)) << "its only home game deleted";
    fixture.scheduled->deleted = 0;
    fixture.scheduled->played = 0;
    EXPECT_FALSE(services.has_played_home_game(*fixture.teams[1], GT_REGULAR)) << "its only home game unplayed";
    exhibition->game_type = GT_REGULAR;
    EXPECT_TRUE(services.has_played_home_game(*fixture.teams[1], GT_REGULAR)) << "another one found";
    exhibition->game_type = GT_EXHIBITION;
    fixture.scheduled->played = 1;
    EXPECT_TRUE(services.has_played_home_game(*fixture.teams[1], GT_REGULAR));
    zirk_srand(4);
    SCHEDULED_GAME* next = fixture.add_game(GT_REGULAR);
    auto game = game_fixture::started_game(fixture, true, next);
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(game->home_opener, 0);
}

// --- Starting pitchers ---------------------------------------------------------------------------

TEST(StartingPitchers, SpotStartersOnlyOnTheLastTurnOfTheRotation) {
    FIXTURE fixture;
    TEAM& team = *fixture.teams[0];
    const int32_t spot_id = fixture.player(0, REGULARS + RESERVES + STARTERS).id;  // a reliever
    team.spot_starters[0].player_id = spot_id;
    team.spot_starters[0].days = 100;  // always when asked
    struct CASE {
        uint8_t size, next;
        bool spot;
    };
    const CASE cases[] = {{5, 5, true}, {5, 4, false}, {5, 1, false}, {1, 1, false}, {2, 2, true}};
    for (const CASE& c : cases) {
        team.rotation_size = c.size;
        team.next_starter = c.next;
        GAME game(fixture.options(), fixture.setup());
        game.choose_starting_pitcher(0);
        ASSERT_NE(game.sides[0].starter, NO_GAME_PLAYER);
        EXPECT_EQ(game.player_id_of(game.sides[0].starter) == spot_id, c.spot)
            << int(c.size) << " " << int(c.next);
    }
}

TEST(StartingPitchers, AClinchedTeamRestsItsTwoBestStartersAtTheEnd) {
    FIXTURE fixture;
    TEAM& team = *fixture.teams[0];
    team.g = 159;  // three games left, a five-man rotation
    team.magic_number = 0;
    for (const uint8_t next : {1, 2, 3}) {
        team.next_starter = next;
        GAME game(fixture.options(), fixture.setup());
        game.choose_starting_pitcher(0);
        game.confirm_starting_pitcher(0);
        const int32_t id = game.player_id_of(game.sides[0].starter);
        ASSERT_NE(id, 0);
        if (next <= 2) {
            EXPECT_NE(id, team.rotation[0]);
            EXPECT_NE(id, team.rotation[1]);
        } else {
            EXPECT_EQ(id, team.rotation[2]);
        }
    }
    team.magic_number = 3;  // not clinched: the ace pitches
    team.next_starter = 1;
    GAME game(fixture.options(), fixture.setup());
    game.choose_starting_pitcher(0);
    game.confirm_starting_pitcher(0);
    EXPECT_EQ(game.player_id_of(game.sides[0].starter), team.rotation[0]);
}

TEST(StartingPitchers, AFiveManRotationReturnsFromTheFifthToTheFirst) {
    FIXTURE fixture;
    fixture.teams[0]->next_starter = 5;
    fixture.teams[1]->next_starter = 2;
    zirk_srand(6);
    auto game = game_fixture::started_game(fixture);
    ASSERT_NE(game, nullptr);
    game_fixture::play_to_end(*game);
    EXPECT_EQ(fixture.teams[0]->next_starter, 1);
    EXPECT_EQ(fixture.teams[1]->next_starter, 3);
}

// --- Lineups ---------------------------------------------------------------------------------

TEST(Lineups, AUtilityPlayerEveryNthGameStartsAboutOneTimeInN) {
    FIXTURE fixture;
    fixture.league->stats_detail = 0;  // no game lines: a draw decides
    fixture.teams[0]->g = 20;
    GAME game(fixture.options(), fixture.setup());
    const int16_t utility = game.find_game_player(fixture.player(0, 10).id);
    zirk_srand(12);
    for (const int32_t every : {2, 10}) {
        int32_t starts = 0;
        constexpr int32_t TRIALS = 20000;
        for (int32_t i = 0; i < TRIALS; ++i)
            starts += game.utility_starts_today(utility, 0, GP_SHORTSTOP, every);
        EXPECT_NEAR(static_cast<double>(starts) / TRIALS, 1.0 / every, 0.015) << every;
    }
    EXPECT_FALSE(game.utility_starts_today(utility, 0, GP_SHORTSTOP, 1)) << "1: only for a tired regular";
    fixture.teams[0]->g = 0;
    EXPECT_FALSE(game.utility_starts_today(utility, 0, GP_SHORTSTOP, 2)) << "never in the first game";
}

TEST(Lineups, AUtilityPlayerWithGameLinesStartsAfterEnoughPlayedDaysSinceHisLastStartThere) {
    FIXTURE fixture;
    fixture.league->stats_detail = 1;
    TEAM& team = *fixture.teams[0];
    team.g = 20;
    // The team played on 1..7 and 9 June; today is 10 June.
    for (const uint8_t day : {1, 2, 3, 4, 5, 6, 7, 9}) {
        auto* result = new GAME_RESULT;
        result->day = day;
        result->month = 6;
        team.game_results.add(result);
    }
    // The utility man's game lines, oldest first: shortstop on 1 and 5 June, second base on 8 June.
    PLAYER& utility = fixture.player(0, 10);
    const std::pair<uint8_t, int16_t> lines[] = {{1, GP_SHORTSTOP}, {5, GP_SHORTSTOP}, {8, GP_SECOND_BASE}};
    for (const auto& [day, position] : lines) {
        SCHEDULED_GAME* played = fixture.add_game(GT_REGULAR);
        played->day = day;
        played->played = 1;
        auto* line = new BASIC_BATTING_STATS;
        line->game_id = played->game_id;
        line->position = position;
        line->g = 1;
        utility.lists_part().game_batting_lines.add(line);
    }
    GAME game(fixture.options(), fixture.setup());
    game.check_lineup_availability(0);  // the lineup rules count the team's played days
    const int16_t index = game.find_game_player(utility.id);
    struct CASE {
        int32_t position, every;
        bool starts;
    };
    const CASE cases[] = {
        {GP_SHORTSTOP, 4, true},      // 6, 7 and 9 June since his newest start there
        {GP_SHORTSTOP, 5, false},
        {GP_SECOND_BASE, 2, true},    // 9 June
        {GP_SECOND_BASE, 3, false},
        {GP_CENTER_FIELD, 9, true},   // never there: every day the team played counts
        {GP_CENTER_FIELD, 10, false},
    };
    for (const CASE& c : cases) {
        EXPECT_EQ(game.utility_starts_today(index, 0, c.position, c.every), c.starts)
            << c.position << " every " << c.every;
    }
}

// The counts of played days answer the same whatever was asked before in the game: the team's results
// out of date order (a doubleheader, a result without a valid day among them), asked in one game in an
// order where an early count needs only the newest results and a later one the oldest, and each alone.
TEST(Lineups, AUtilityCountOfPlayedDaysHoldsEveryResultWhateverWasAskedBefore) {
    FIXTURE fixture;
    fixture.league->stats_detail = 1;
    TEAM& team = *fixture.teams[0];
    team.g = 20;
    // Oldest first; today is 10 June 2026. Five results name a day (7 June twice), on four days.
    for (const uint8_t day : {3, 1, 40, 7, 9, 7}) {
        auto* result = new GAME_RESULT;
        result->day = day;
        result->month = 6;
        team.game_results.add(result);
    }
    // His newest starts: shortstop on 2 June, second base on 8 June, left field on 5 June 2025.
    PLAYER& utility = fixture.player(0, 10);
    struct START {
        uint8_t day;
        uint16_t year;
        int16_t position;
    };
    const START starts[] = {{2, 2026, GP_SHORTSTOP}, {8, 2026, GP_SECOND_BASE}, {5, 2025, GP_LEFT_FIELD}};
    for (const START& start : starts) {
        SCHEDULED_GAME* played = fixture.add_game(GT_REGULAR);
        played->day = start.day;
        played->year = start.year;
        played->played = 1;
        auto* line = new BASIC_BATTING_STATS;
        line->game_id = played->game_id;
        line->position = start.position;
        line->g = 1;
        utility.lists_part().game_batting_lines.add(line);
    }
    struct CASE {
        int32_t position, every;
        bool starts;
    };
    const CASE cases[] = {
        {GP_SHORTSTOP, 2, true},     // 7 June, the newest result
        {GP_SECOND_BASE, 2, true},   // 9 June
        {GP_SECOND_BASE, 3, false},  // one day since 8 June
        {GP_SHORTSTOP, 4, true},     // 3, 7 and 9 June: 3 June is the oldest result
        {GP_SHORTSTOP, 5, false},
        {GP_LEFT_FIELD, 7, true},  // 7 and 9 June of both years, 1 and 3 June of this one
        {GP_LEFT_FIELD, 8, false},
        {GP_CENTER_FIELD, 6, true},  // never there: the five results with a day count
        {GP_CENTER_FIELD, 7, false},
    };
    GAME game(fixture.options(), fixture.setup());
    game.check_lineup_availability(0);  // the lineup rules count the team's played days
    const int16_t index = game.find_game_player(utility.id);
    for (const CASE& c : cases) {
        EXPECT_EQ(game.utility_starts_today(index, 0, c.position, c.every), c.starts)
            << "in turn: " << c.position << " every " << c.every;
    }
    for (auto it = std::rbegin(cases); it != std::rend(cases); ++it) {
        EXPECT_EQ(game.utility_starts_today(index, 0, it->position, it->every), it->starts)
            << "again: " << it->position << " every " << it->every;
    }
    for (const CASE& c : cases) {
        GAME alone(fixture.options(), fixture.setup());
        alone.check_lineup_availability(0);
        const int16_t own = alone.find_game_player(utility.id);
        EXPECT_EQ(alone.utility_starts_today(own, 0, c.position, c.every), c.starts)
            << "alone: " << c.position << " every " << c.every;
    }
}

TEST(Lineups, AUtilityPlayerForATiredLeadoffManBatsSeventh) {
    FIXTURE fixture;
    TEAM& team = *fixture.teams[0];
    const int32_t index = 2;  // with the designated hitter, against a right-hander
    const int32_t leadoff = team.lineups[index][0].player_id;
    const int32_t seventh = team.lineups[index][6].player_id;
    const int32_t utility = fixture.player(0, 11).id;  // the reserve outfielder
    team.depth_charts[index][team.lineups[index][0].position].backups[0] = {utility, 1, 0};
    GAME game(fixture.options(), fixture.setup());
    game.players[game.find_game_player(leadoff)].tired = 1;
    ASSERT_TRUE(game.prepare_game());
    ASSERT_EQ(game.lineup_index(0), index);
    EXPECT_EQ(game.player_id_of(game.sides[0].order[0].player), seventh);
    EXPECT_EQ(game.player_id_of(game.sides[0].order[6].player), utility);
    EXPECT_EQ(game.sides[0].order[6].position, team.lineups[index][0].position);
}

TEST(Lineups, ASevenDayLineupIsUsedOnlyWhenItFits) {
    FIXTURE fixture;
    TEAM& team = *fixture.teams[0];
    team.use_day_lineups = 1;
    const int32_t today = fixture.world->current_date.get_day_of_week() - 1;
    for (int32_t slot = 0; slot < TEAM_LINEUP_SLOTS; ++slot)
        team.day_lineups[today][slot] = team.lineups[2][slot];
    {
        GAME game(fixture.options(false), fixture.setup());  // no DH, but the plan has one
        game.choose_starting_pitcher(1);
        EXPECT_FALSE(game.apply_seven_day_lineup(0));
    }
    {
        GAME game(fixture.options(true), fixture.setup());
        EXPECT_TRUE(game.apply_seven_day_lineup(0));
        EXPECT_EQ(game.sides[0].seven_day_lineup_used, 1);
    }
    for (int32_t slot = 0; slot < 4; ++slot) team.day_lineups[today][slot] = LINEUP_SLOT();
    GAME game(fixture.options(true), fixture.setup());
    EXPECT_FALSE(game.apply_seven_day_lineup(0)) << "more than three empty slots";
}

// Services that make a new player when asked and keep him.
class MAKING_SERVICES : public GAME_SERVICES {
public:
    PLAYER* create_player_for_position(TEAM& team, LEAGUE&, int32_t position) override {
        made.push_back(std::make_unique<PLAYER>());
        PLAYER& p = *made.back();
        p.id = 1000 + static_cast<int32_t>(made.size());
        p.position = static_cast<uint8_t>(position);
        p.team_id = team.team_id;
        asked_for = position;
        return &p;
    }
    std::vector<std::unique_ptr<PLAYER>> made;
    int32_t asked_for = 0;
};

TEST(Lineups, ASideWithNobodyLeftForAPositionGetsANewPlayer) {
    FIXTURE fixture;
    TEAM& team = *fixture.teams[0];
    // Eight fielders, the designated hitter missing; two pitchers besides the starter, both suspended.
    for (int32_t slot = 0; slot < PLAYERS_PER_TEAM; ++slot) team.active_roster[slot] = 0;
    for (int32_t slot = 0; slot < 8; ++slot) team.active_roster[slot] = fixture.player(0, slot).id;
    for (int32_t i = 0; i < 3; ++i) team.active_roster[8 + i] = fixture.player(0, REGULARS + RESERVES + i).id;
    fixture.player(0, REGULARS + RESERVES + 1).suspended = 1;
    fixture.player(0, REGULARS + RESERVES + 2).suspended = 1;
    MAKING_SERVICES services;
    GAME_SETUP setup = fixture.setup();
    setup.services = &services;
    GAME game(fixture.options(true), setup);
    ASSERT_TRUE(game.prepare_game());
    EXPECT_EQ(services.asked_for, GP_DESIGNATED_HITTER);
    ASSERT_EQ(services.made.size(), 1u);
    bool batting = false;
    for (const GAME_ORDER_SLOT& slot : game.sides[0].order) {
        batting = batting || game.player_of(slot.player) == services.made[0].get();
    }
    EXPECT_TRUE(batting);
}

}  // namespace

// The players who take the field at the start find their own season and fielding lines of the game however
// many lines of other splits, teams, years and levels came after them, or get new ones when they have none;
// those who stay on the bench keep their lines as they were. Both with and without the designated hitter
// (the starting pitcher then bats too), and with rosters larger than a game's usual ones.
TEST(Lineups, PlayersTakingTheFieldFindTheirOwnLinesWhateverCameAfterThem) {
    struct HISTORY {
        bool has_lines;
        int32_t lines_after;  // lines of other splits, teams, years and levels after his own
    };
    const HISTORY histories[] = {{true, 0}, {true, 2}, {true, 6}, {false, 3}};
    const int16_t season = 2026;
    // A line of the game's league, season and team (key -1), or one that differs from them in one key.
    const auto header = [&](auto& line, const PLAYER& p, int32_t key) {
        line.year = key == 1 ? season - 1 : season;
        line.league_id = key == 3 ? 2 : 1;
        line.level_id = key == 2 ? LEAGUE_LEVEL_TRIPLE_A : LEAGUE_LEVEL_MAJOR;
        line.team_id = key == 0 ? p.team_id + 10 : key == 4 ? p.team_id + 20 : p.team_id;
    };
    struct OWN {
        BASIC_BATTING_STATS* batting = nullptr;
        BASIC_PITCHING_STATS* pitching = nullptr;
        BASIC_FIELDING_STATS* fielding[POSITION_RIGHT_FIELD + 1] = {};
        int32_t batting_lines = 0, pitching_lines = 0, fielding_lines = 0;
    };
    for (const bool use_dh : {true, false}) {
        for (const int32_t extra_players : {0, 80}) {
            SCOPED_TRACE(testing::Message() << (use_dh ? "with" : "without") << " the designated hitter, "
                                            << extra_players << " extra players");
            FIXTURE fixture;
            fixture.league->stats_detail = 1;
            std::vector<std::unique_ptr<PLAYER>> extra;
            for (int32_t i = 0; i < extra_players; ++i) {
                extra.push_back(std::make_unique<PLAYER>());
                extra.back()->id = 5000 + i;
                extra.back()->team_id = 1 + i % 2;
            }
            std::map<const PLAYER*, OWN> own;
            const auto give_history = [&](PLAYER& p, const HISTORY& h) {
                OWN& o = own[&p];
                if (h.has_lines) {
                    o.batting = new BASIC_BATTING_STATS;
                    header(*o.batting, p, -1);
                    o.batting->split_id = STATS_SPLIT_OVERALL;
                    o.batting->g = 10;
                    p.lists_part().season_batting_lines.add(o.batting);
                    o.pitching = new BASIC_PITCHING_STATS;
                    header(*o.pitching, p, -1);
                    o.pitching->split_id = STATS_SPLIT_OVERALL;
                    o.pitching->g = 10;
                    p.lists_part().season_pitching_lines.add(o.pitching);
                    for (int32_t position = POSITION_PITCHER; position <= POSITION_RIGHT_FIELD; ++position) {
                        o.fielding[position] = new BASIC_FIELDING_STATS;
                        header(*o.fielding[position], p, -1);
                        o.fielding[position]->position = static_cast<int16_t>(position);
                        o.fielding[position]->g = 10;
                        p.lists_part().season_fielding_lines.add(o.fielding[position]);
                    }
                }
                // The split lines of his season first, as a season adds them, then lines of other keys.
                for (int32_t n = 0; n < h.lines_after; ++n) {
                    const bool split = n < 2;
                    auto* batting = new BASIC_BATTING_STATS;
                    header(*batting, p, split ? -1 : n % 5);
                    batting->split_id = split ? static_cast<uint8_t>(STATS_SPLIT_VERSUS_LEFT + n)
                                              : static_cast<uint8_t>(STATS_SPLIT_OVERALL);
                    p.lists_part().season_batting_lines.add(batting);
                    auto* pitching = new BASIC_PITCHING_STATS;
                    header(*pitching, p, split ? -1 : n % 5);
                    pitching->split_id = split ? static_cast<uint8_t>(STATS_SPLIT_VERSUS_LEFT + n)
                                               : static_cast<uint8_t>(STATS_SPLIT_OVERALL);
                    p.lists_part().season_pitching_lines.add(pitching);
                    auto* fielding = new BASIC_FIELDING_STATS;
                    header(*fielding, p, n % 5);
                    fielding->position = static_cast<int16_t>(POSITION_PITCHER + n % 9);
                    p.lists_part().season_fielding_lines.add(fielding);
                }
                o.batting_lines = p.lists().season_batting_lines.get_count();
                o.pitching_lines = p.lists().season_pitching_lines.get_count();
                o.fielding_lines = p.lists().season_fielding_lines.get_count();
            };
            for (int32_t side = 0; side < GAME_SIDES; ++side) {
                for (int32_t slot = 0; slot < PLAYERS_PER_TEAM; ++slot)
                    give_history(fixture.player(side, slot), histories[(slot + side) % std::size(histories)]);
            }
            for (size_t i = 0; i < extra.size(); ++i)
                give_history(*extra[i], histories[i % std::size(histories)]);

            GAME game(fixture.options(use_dh), fixture.setup());
            ASSERT_TRUE(game.prepare_game());
            for (size_t i = 0; i < extra.size(); ++i)
                game.add_game_player(static_cast<int32_t>(i % 2), extra[i].get());
            game.start_game();

            int32_t entered = 0;
            for (const auto& [player, o] : own) {
                const PLAYER& p = *player;
                const PLAYER_GAME_LINES& lines = p.live().game_lines;
                SCOPED_TRACE(testing::Message() << "player " << p.id);
                if (p.entered_game == 0) {
                    EXPECT_EQ(p.lists().season_batting_lines.get_count(), o.batting_lines);
                    EXPECT_EQ(p.lists().season_pitching_lines.get_count(), o.pitching_lines);
                    EXPECT_EQ(p.lists().season_fielding_lines.get_count(), o.fielding_lines);
                    EXPECT_TRUE(o.batting == nullptr || o.batting->g == 10);
                    EXPECT_TRUE(o.pitching == nullptr || o.pitching->g == 10);
                    continue;
                }
                ++entered;
                const bool bats = lines.batting != nullptr;
                const bool pitches = lines.pitching != nullptr;
                EXPECT_TRUE(bats || pitches);
                if (bats) {
                    if (o.batting != nullptr) {
                        EXPECT_EQ(lines.batting, o.batting);
                        EXPECT_EQ(p.lists().season_batting_lines.get_count(), o.batting_lines);
                    } else {
                        ASSERT_EQ(p.lists().season_batting_lines.get_count(), o.batting_lines + 1);
                        EXPECT_EQ(lines.batting, p.lists().season_batting_lines.get(o.batting_lines));
                    }
                    EXPECT_EQ(lines.batting->year, season);
                    EXPECT_EQ(lines.batting->team_id, p.team_id);
                    EXPECT_EQ(lines.batting->league_id, 1);
                    EXPECT_EQ(lines.batting->level_id, LEAGUE_LEVEL_MAJOR);
                    EXPECT_EQ(lines.batting->split_id, STATS_SPLIT_OVERALL);
                    EXPECT_EQ(lines.batting->g, o.batting != nullptr ? 11 : 1);
                }
                if (pitches) {
                    if (o.pitching != nullptr) {
                        EXPECT_EQ(lines.pitching, o.pitching);
                        EXPECT_EQ(p.lists().season_pitching_lines.get_count(), o.pitching_lines);
                    } else {
                        ASSERT_EQ(p.lists().season_pitching_lines.get_count(), o.pitching_lines + 1);
                        EXPECT_EQ(lines.pitching, p.lists().season_pitching_lines.get(o.pitching_lines));
                    }
                    EXPECT_EQ(lines.pitching->team_id, p.team_id);
                    EXPECT_EQ(lines.pitching->g, o.pitching != nullptr ? 11 : 1);
                }
                const int32_t position = p.game_position;
                if (position >= POSITION_PITCHER && position <= POSITION_RIGHT_FIELD) {
                    ASSERT_NE(lines.fielding, nullptr);
                    if (o.fielding[position] != nullptr) {
                        EXPECT_EQ(lines.fielding, o.fielding[position]);
                        EXPECT_EQ(p.lists().season_fielding_lines.get_count(), o.fielding_lines);
                    } else {
                        ASSERT_EQ(p.lists().season_fielding_lines.get_count(), o.fielding_lines + 1);
                        EXPECT_EQ(lines.fielding, p.lists().season_fielding_lines.get(o.fielding_lines));
                    }
                    EXPECT_EQ(lines.fielding->position, position);
                    EXPECT_EQ(lines.fielding->team_id, p.team_id);
                    EXPECT_EQ(lines.fielding->g, o.fielding[position] != nullptr ? 11 : 1);
                }
            }
            // Both lineups and the starters, who bat in the lineup without the designated hitter.
            EXPECT_EQ(entered, use_dh ? 2 * (REGULARS + 1) : 2 * REGULARS);
        }
    }
}
