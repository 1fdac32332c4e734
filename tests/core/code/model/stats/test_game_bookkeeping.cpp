// A game's reports to its players: season, split and game lines, batter-versus-pitcher records, fielding
// games and experience, the pitch repertoire and the streaks.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <memory>
#include <random>
#include <string>
#include <tuple>
#include <vector>

#include "model/league/league.h"
#include "model/player/player.h"
#include "model/player/player_sub_records.h"
#include "model/stats/game_bookkeeping.h"
#include "model/stats/streak_updates.h"
#include "model/stats/statistics_totals.h"
#include "model/world/scheduled_game.h"
#include "mytools/block_pool.h"
#include "mytools/enum_codes.h"
#include "record_world.h"
#include "stored_bytes.h"
#include "zirk/game_random.h"

namespace {

using record_world::RECORD_WORLD;

// Sets up, before each test, a world with one league (season 2010, level 1, game lines kept) and
// three players: a left fielder of 25 on team 3 and two men who differ in the hand they throw
// with. The tests build a game context from the league, send events to a player through it, and
// then read his lists and his live part. A test that needs another league setting changes the
// field first and asks for the context afterwards.
class GAME_BOOKKEEPING : public ::testing::Test {
protected:
    void SetUp() override {
        league = &world.add_league();
        league->season_year = 2010;
        league->league_level = 1;
        league->stats_detail = 1;
        batter = &world.add_player();
        batter->team_id = 3;
        batter->position = POSITION_LEFT_FIELD;
        batter->age = 25;
        left = &world.add_player();
        left->throws = HANDEDNESS_LEFT;
        right = &world.add_player();
        right->throws = HANDEDNESS_RIGHT;
    }
    // The context is worked out from the league as it stands at this call. A change to the
    // league's year or detail therefore needs a new context, which is why the tests call this
    // again after each change. The default id 77 is the one the stored game line is checked for.
    GAME_STATS_CONTEXT game(int32_t type, int32_t id = 77) const {
        return GAME_STATS_CONTEXT::for_game(id, type, league->league_id);
    }
    // Gives the first season line of a split, or null when the player has none. Year, team and
    // league are not compared, so the answer is unambiguous only while a test keeps the batter to
    // one season, club and league.
    const BASIC_BATTING_STATS* batting_line(uint8_t split) const {
        for (int32_t i = 0; i < batter->lists().season_batting_lines.get_count(); ++i) {
            const auto* line = batter->lists().season_batting_lines.get_as<BASIC_BATTING_STATS>(i);
            if (line->split_id == split) return line;
        }
        return nullptr;
    }
    // One plate appearance, one at bat and one hit. No game is set in it, so any g found in a line
    // afterwards was counted by the player's own methods and not carried in by this increment.
    static BASIC_BATTING_STATS single() {
        BASIC_BATTING_STATS line;
        line.pa = 1;
        line.ab = 1;
        line.h = 1;
        return line;
    }

    RECORD_WORLD world;
    LEAGUE* league = nullptr;
    PLAYER* batter = nullptr;
    PLAYER* left = nullptr;
    PLAYER* right = nullptr;
};

TEST_F(GAME_BOOKKEEPING, EachHandCountsItsGameOnItsFirstPlateAppearance) {
    const GAME_STATS_CONTEXT regular = game(GT_REGULAR);
    // Set before he enters, because the season line is expected to show a start (gs 1) next to the
    // game.
    batter->started_game = 1;
    batter->enter_game_as_batter(regular, true);
    // The pitcher he faces picks the split line. Two singles go to the line against left-handers
    // and, after the pointer is changed, one goes to the line against right-handers, while the
    // overall line takes all three.
    batter->live_part().facing_pitcher = left;
    batter->add_batting_to_lines(single(), regular);
    batter->add_batting_to_lines(single(), regular);
    batter->live_part().facing_pitcher = right;
    batter->add_batting_to_lines(single(), regular);

    const BASIC_BATTING_STATS* season = batting_line(STATS_SPLIT_OVERALL);
    const BASIC_BATTING_STATS* versus_left = batting_line(STATS_SPLIT_VERSUS_LEFT);
    const BASIC_BATTING_STATS* versus_right = batting_line(STATS_SPLIT_VERSUS_RIGHT);
    ASSERT_NE(season, nullptr);
    ASSERT_NE(versus_left, nullptr);
    ASSERT_NE(versus_right, nullptr);
    EXPECT_EQ(season->g, 1);
    EXPECT_EQ(season->gs, 1);
    EXPECT_EQ(season->h, 3);
    // Two plate appearances against the left-hander still make one game: the game is counted when
    // the split is first touched, not for each addition. Overall g stays 1 as well, so the games
    // of the two splits do not add up to it.
    EXPECT_EQ(versus_left->g, 1);
    EXPECT_EQ(versus_left->h, 2);
    EXPECT_EQ(versus_right->g, 1);
    EXPECT_EQ(versus_right->h, 1);
    EXPECT_EQ(season->year, 2010);
    EXPECT_EQ(season->level_id, 1);
    EXPECT_EQ(season->team_id, 3);
    EXPECT_EQ(season->league_id, league->league_id);
    // Three additions in one game share one stored game line, which exists here because the league
    // keeps detail. It carries the game's id, which tells it from the line of another game.
    ASSERT_EQ(batter->lists().game_batting_lines.get_count(), 1);
    const auto* game_line = batter->lists().game_batting_lines.get_as<BASIC_BATTING_STATS>(0);
    EXPECT_EQ(game_line->game_id, 77);
    EXPECT_EQ(game_line->g, 1);
    EXPECT_EQ(game_line->h, 3);
}

TEST_F(GAME_BOOKKEEPING, GameKindsChooseTheSeasonLines) {
    struct CASE {
        int32_t type;
        uint8_t split;  // 0: no season line
    };
    // The split is the one expected on the first season line; for the last three kinds no season
    // line may appear at all.
    const CASE cases[] = {{GT_REGULAR, STATS_SPLIT_OVERALL},
                          {GT_PLAYOFF, STATS_SPLIT_PLAYOFFS},
                          {GT_EXHIBITION, 0},
                          {GT_SPRING, 0},
                          {GT_ALLSTAR, 0}};
    for (const CASE& c : cases) {
        // A new pitcher for each kind, so that lines made by an earlier case cannot be counted in
        // this one.
        PLAYER& pitcher = world.add_player();
        pitcher.position = POSITION_PITCHER;
        pitcher.enter_game_as_pitcher(game(c.type), false);
        BASIC_PITCHING_STATS charge;
        charge.ip = 1;
        charge.k = 2;
        pitcher.add_pitching_to_lines(charge, game(c.type), true);
        if (c.split == 0) {
            EXPECT_EQ(pitcher.lists().season_pitching_lines.get_count(), 0) << c.type;
        } else {
            const auto* line = pitcher.lists().season_pitching_lines.get_as<BASIC_PITCHING_STATS>(0);
            ASSERT_NE(line, nullptr) << c.type;
            EXPECT_EQ(line->split_id, c.split);
            EXPECT_EQ(line->g, 1);
            // The increment holds only an inning and two strikeouts. Both g and ra are therefore
            // counted by entering the game without a start, once each.
            EXPECT_EQ(line->ra, 1);
            EXPECT_EQ(line->k, 2);
            // Only the regular season keeps the lines against a hand.
            EXPECT_EQ(pitcher.lists().season_pitching_lines.get_count(), c.type == GT_REGULAR ? 2 : 1);
        }
        // The game line is kept for every kind in the table, those without a season line included,
        // since it depends on the league's detail and not on what the game counts for.
        ASSERT_EQ(pitcher.lists().game_pitching_lines.get_count(), 1) << c.type;
        EXPECT_EQ(pitcher.lists().game_pitching_lines.get_as<BASIC_PITCHING_STATS>(0)->k, 2);
    }
}

TEST_F(GAME_BOOKKEEPING, WithoutDetailNoGameLineIsKept) {
    // Must come before the contexts below are built.
    league->stats_detail = 0;
    batter->enter_game_as_batter(game(GT_REGULAR), true);
    batter->add_batting_to_lines(single(), game(GT_REGULAR));
    EXPECT_EQ(batter->lists().game_batting_lines.get_count(), 0);
    // The running line of the game exists even so and takes the single; it is only absent from the
    // stored list. Code that needs the current game's numbers can read it here at either detail
    // setting.
    ASSERT_NE(batter->live().game_lines.game_batting, nullptr);
    EXPECT_EQ(batter->live().game_lines.game_batting->h, 1);
    EXPECT_EQ(batting_line(STATS_SPLIT_OVERALL)->h, 1);
}

// The game's own lines, the repertoire, the game's state and the general manager's scratch live in a part
// apart from the record: none before his first game, made by it (in a league with game lines too), and
// let go of when he retires, his references with it. A retired man's game lines read as none, his
// repertoire as empty and his scratch as zero; his stored record is what it was; a return to play makes a
// new part. For each league detail.
TEST_F(GAME_BOOKKEEPING, ARetiringPlayerLetsGoOfHisLivePart) {
    // Both settings are needed because the game's pitching and batting lines live in different
    // places: inside the live part at 0, and outside it at 1.
    for (const int32_t detail : {0, 1}) {
        league->stats_detail = detail;
        PLAYER& pitcher = world.add_player();
        pitcher.position = POSITION_PITCHER;
        pitcher.team_id = 3;
        // Pitch types count from 1 and the rating slots from 0, hence the subtraction. Only these
        // two pitches are rated, which gives the repertoire count of 2 checked below.
        pitcher.ratings.true_ratings.pitching_ratings_pitches.set(PITCH_TYPE_FASTBALL - 1, 60);
        pitcher.ratings.true_ratings.pitching_ratings_pitches.set(PITCH_TYPE_SLIDER - 1, 40);
        // find_live_part tells whether a part exists, with null for none, while live() can be read
        // in either case and then shows empty values. Readers therefore need no null check before
        // live().
        EXPECT_EQ(pitcher.find_live_part(), nullptr) << detail;
        EXPECT_EQ(pitcher.live().game_lines.repertoire[0].pitch_type, 0) << detail;

        const GAME_STATS_CONTEXT regular = game(GT_REGULAR);
        pitcher.set_game_position(POSITION_PITCHER);
        pitcher.enter_game_as_pitcher(regular, true);
        pitcher.enter_game_as_batter(regular, true);
        pitcher.record_fielding_game(regular, true);
        // This pointer, and the reference to the game lines taken below, belong to the live part.
        // They are good only until release_live_part, and nothing reads them after it.
        const PLAYER_LIVE_PART* live = pitcher.find_live_part();
        ASSERT_NE(live, nullptr) << detail;
        const PLAYER_GAME_LINES& lines = pitcher.live().game_lines;
        // With detail 0 the pointers lead into the part's own lines. With detail 1 they must not,
        // because the line then has to outlast the part. The fielding line is the part's own in
        // both settings.
        EXPECT_EQ(lines.game_pitching == &live->own_pitching, detail == 0) << detail;
        EXPECT_EQ(lines.game_batting == &live->own_batting, detail == 0) << detail;
        EXPECT_EQ(lines.game_fielding, &live->own_fielding) << detail;
        ASSERT_EQ(lines.repertoire_count, 2) << detail;
        EXPECT_EQ(lines.repertoire, live->repertoire) << detail;
        EXPECT_EQ(lines.repertoire[0].pitch_type, PITCH_TYPE_FASTBALL) << detail;
        BASIC_PITCHING_STATS charge;
        charge.ip = 1;
        charge.k = 1;
        pitcher.add_pitching_to_lines(charge, regular, true);
        EXPECT_EQ(lines.game_pitching->k, 1) << detail;
        pitcher.end_game();
        // Taken after end_game and just before the release, so the byte comparison measures the
        // release alone. A result of -1 means that no differing byte was found.
        const std::string stored = test_support::written(pitcher);
        pitcher.release_live_part();
        EXPECT_EQ(pitcher.find_live_part(), nullptr) << detail;
        EXPECT_EQ(test_support::first_difference(test_support::written(pitcher), stored), -1) << detail;

        pitcher.enter_game_as_pitcher(regular, false);
        pitcher.set_game_position(POSITION_PITCHER);
        // Values other than zero are put in on purpose. Without them the later checks for zero
        // scratch would pass even if the old part had survived.
        pitcher.live_part().working_values.overall_value = 250;
        pitcher.live_part().ai_position = POSITION_PITCHER;
        ASSERT_NE(pitcher.find_live_part(), nullptr) << detail;
        // The flag goes first: settle_retirement is what drops the part, and it is called here for
        // a man already marked as retired.
        pitcher.retired = 1;
        pitcher.settle_retirement();
        EXPECT_EQ(pitcher.find_live_part(), nullptr) << detail;
        const PLAYER_LIVE_PART& none = pitcher.live();
        const PLAYER_GAME_LINES& gone = none.game_lines;
        // Gathered as untyped pointers so that one loop can check them all, whatever kind of line
        // or player each refers to.
        const void* references[] = {gone.batting,          gone.batting_vs_left,   gone.batting_vs_right,
                                    gone.game_batting,     gone.batter_vs_pitcher, gone.pitching,
                                    gone.pitching_vs_left, gone.pitching_vs_right, gone.game_pitching,
                                    gone.fielding,         gone.game_fielding,     none.facing_pitcher};
        for (const void* line : references) EXPECT_EQ(line, nullptr) << detail;
        EXPECT_EQ(gone.repertoire_count, 0) << detail;
        EXPECT_EQ(gone.repertoire[0].pitch_type, 0) << detail;
        // The game's positions and the general manager's scratch went with the part.
        EXPECT_EQ(none.positions_played[0], 0) << detail;
        EXPECT_EQ(none.working_values, PLAYER_VALUES()) << detail;
        EXPECT_EQ(none.ai_position, 0) << detail;
        EXPECT_EQ(none.game_work_list.get_capacity(), 0) << detail;
        // A second settling finds no part to drop and must leave things as they are, without
        // making one.
        pitcher.settle_retirement();
        EXPECT_EQ(pitcher.find_live_part(), nullptr) << detail;

        // The flag is cleared before he enters again. The new part gets its repertoire from his
        // ratings, two pitches as before, and the pointer must lead to the new part's array. The
        // 250 set earlier must not come back with it.
        pitcher.retired = 0;
        pitcher.enter_game_as_pitcher(regular, false);
        ASSERT_NE(pitcher.find_live_part(), nullptr) << detail;
        EXPECT_EQ(pitcher.live().game_lines.repertoire_count, 2) << detail;
        EXPECT_EQ(pitcher.live().game_lines.repertoire, pitcher.find_live_part()->repertoire) << detail;
        EXPECT_EQ(pitcher.live().working_values, PLAYER_VALUES()) << detail;
        pitcher.end_game();
    }
}

// A pitch alone (seen, thrown) lands on the same lines, made and counted the same way, as a line of
// increments that holds only that pitch: game kinds, the facing pitcher's or batter's hand, a player who
// entered the game and one whose lines are made by the pitch.
TEST_F(GAME_BOOKKEEPING, APitchAloneCountsAsALineOfOnePitch) {
    using BATTING_SEEN = std::vector<std::tuple<int, int, int, int>>;  // split, g, gs, pitches seen
    using PITCHING_SEEN = std::vector<std::tuple<int, int, int, int, int, int>>;  // split, g, gs, ra, pi, ip
    // Lays out what a batter has as plain tuples: the season lines in list order, then the running
    // game line if there is one. Comparing two players this way also catches a line made in a
    // different order, not only a wrong count.
    const auto batting_of = [](const PLAYER& p) {
        BATTING_SEEN seen;
        for (int32_t i = 0; i < p.lists().season_batting_lines.get_count(); ++i) {
            const auto* l = p.lists().season_batting_lines.get_as<BASIC_BATTING_STATS>(i);
            seen.emplace_back(l->split_id, l->g, l->gs, l->pitches_seen);
        }
        const BASIC_BATTING_STATS* game_line = p.live().game_lines.game_batting;
        // The game line is marked -1, which no season line can have because its split is unsigned.
        if (game_line != nullptr) seen.emplace_back(-1, game_line->g, game_line->gs, game_line->pitches_seen);
        return seen;
    };
    const auto pitching_of = [](const PLAYER& p) {
        PITCHING_SEEN seen;
        for (int32_t i = 0; i < p.lists().season_pitching_lines.get_count(); ++i) {
            const auto* l = p.lists().season_pitching_lines.get_as<BASIC_PITCHING_STATS>(i);
            seen.emplace_back(l->split_id, l->g, l->gs, l->ra, l->pi, l->ip);
        }
        const BASIC_PITCHING_STATS* game_line = p.live().game_lines.game_pitching;
        // The last place is a fixed 0 for the game line, so its innings take no part in the
        // comparison; on the season lines they do.
        if (game_line != nullptr) seen.emplace_back(-1, game_line->g, game_line->gs, game_line->ra, game_line->pi, 0);
        return seen;
    };
    for (const int32_t type : {GT_REGULAR, GT_PLAYOFF, GT_SPRING}) {
        // The null entry is a batter whose pitcher is not set. For the pitchers it is the same
        // case as the right-hander, because they are told only whether the batter is left-handed.
        for (PLAYER* facing : {left, right, static_cast<PLAYER*>(nullptr)}) {
            for (const bool entered : {true, false}) {
                const GAME_STATS_CONTEXT context = game(type);
                // In each pair the first man is given increments that hold one pitch, and the
                // second gets the single-pitch call. Everything else done to them is the same, so
                // any difference comes from the call.
                PLAYER* batters[2] = {&world.add_player(), &world.add_player()};
                PLAYER* pitchers[2] = {&world.add_player(), &world.add_player()};
                for (PLAYER* p : {batters[0], batters[1], pitchers[0], pitchers[1]}) {
                    p->team_id = 3;
                    p->started_game = 1;
                }
                // Without entering, no season line exists when the first pitch comes, and that
                // pitch has to make the lines and count the game itself.
                if (entered) {
                    for (PLAYER* b : batters) b->enter_game_as_batter(context, true);
                    for (PLAYER* p : pitchers) {
                        p->position = POSITION_PITCHER;
                        p->enter_game_as_pitcher(context, true);
                    }
                }
                // Done for those who never entered too, so live_part() has to give them a part
                // they can write to.
                for (PLAYER* b : batters) b->live_part().facing_pitcher = facing;
                const bool batter_left = facing == left;
                BASIC_BATTING_STATS seen;
                seen.pitches_seen = 1;
                BASIC_PITCHING_STATS thrown;
                thrown.pi = 1;
                // Three pitches and not one, so that both paths are tried: the first pitch, which
                // may make a line, and the later ones, which find it there and must not count
                // another game.
                for (int32_t pitch = 0; pitch < 3; ++pitch) {
                    batters[0]->add_batting_to_lines(seen, context);
                    batters[1]->add_pitch_seen_to_lines(context);
                    pitchers[0]->add_pitching_to_lines(thrown, context, batter_left);
                    pitchers[1]->add_pitch_thrown_to_lines(context, batter_left);
                }
                const std::string label = std::to_string(type) + (facing == left ? " left" : " other") +
                                          (entered ? " entered" : " not entered");
                EXPECT_EQ(batting_of(*batters[1]), batting_of(*batters[0])) << label;
                EXPECT_EQ(pitching_of(*pitchers[1]), pitching_of(*pitchers[0])) << label;
                // Guards against two empty results passing as equal. Spring games are left out
                // because a batter who never entered may have no line there.
                EXPECT_FALSE(batting_of(*batters[1]).empty() && type != GT_SPRING) << label;
            }
        }
    }
}

// An out alone lands on the same lines, made and counted the same way, with the same stored bytes (outs
// carried into innings, a value of -0.0 turned to 0.0) as a line of increments that holds only that out;
// and on a total as its counters-only add.
TEST_F(GAME_BOOKKEEPING, AnOutAloneCountsAsALineOfOneOut) {
    BASIC_PITCHING_STATS one_out;
    one_out.ipf = 1;
    // Turns each season line, and the running game line if present, into its stored bytes. Bytes
    // see more than a comparison of numbers would: -0.0 and 0.0 are equal as numbers but are
    // written differently.
    const auto stored_lines = [](PLAYER& p) {
        std::vector<std::string> stored;
        for (int32_t i = 0; i < p.lists().season_pitching_lines.get_count(); ++i)
            stored.push_back(
                test_support::written(*p.lists().season_pitching_lines.get_as<BASIC_PITCHING_STATS>(i)));
        if (p.live().game_lines.game_pitching != nullptr)
            stored.push_back(test_support::written(*p.live().game_lines.game_pitching));
        return stored;
    };
    for (const int32_t type : {GT_REGULAR, GT_PLAYOFF, GT_SPRING}) {
        for (const bool batter_left : {true, false}) {
            for (const bool entered : {true, false}) {
                const GAME_STATS_CONTEXT context = game(type);
                PLAYER* pitchers[2] = {&world.add_player(), &world.add_player()};
                for (PLAYER* p : pitchers) {
                    p->team_id = 3;
                    p->started_game = 1;
                    p->position = POSITION_PITCHER;
                    if (entered) p->enter_game_as_pitcher(context, true);
                    // Only lines made by entering are there to be marked. For a pitcher who did
                    // not enter the loop finds none, and the first out makes his lines.
                    for (int32_t i = 0; i < p->lists().season_pitching_lines.get_count(); ++i)
                        p->lists().season_pitching_lines.get_as<BASIC_PITCHING_STATS>(i)->vorp = -0.0;
                }
                // Four outs pass the end of an inning once: the third brings the line to one full
                // inning and no outs, and the fourth leaves it at one inning and one out.
                for (int32_t out = 0; out < 4; ++out) {
                    pitchers[0]->add_pitching_to_lines(one_out, context, batter_left);
                    pitchers[1]->add_out_pitched_to_lines(context, batter_left);
                }
                const std::string label = std::to_string(type) + (batter_left ? " left" : " right") +
                                          (entered ? " entered" : " not entered");
                EXPECT_EQ(stored_lines(*pitchers[1]), stored_lines(*pitchers[0])) << label;
                EXPECT_FALSE(stored_lines(*pitchers[1]).empty() && type != GT_SPRING) << label;
            }
        }
    }
    // All three possible counts of outs within an inning. From 0 and 1 only the outs move; from 2
    // the line must go from six innings and two outs to seven innings and none.
    for (int32_t start = 0; start < 3; ++start) {
        BASIC_PITCHING_STATS line;
        line.ip = 6;
        line.ipf = static_cast<uint8_t>(start);
        line.vorp = -0.0;
        // Copied before either addition, so both start from the same bytes, the negative zero
        // included.
        BASIC_PITCHING_STATS expected = line;
        expected.add(one_out);
        line.add_out();
        EXPECT_EQ(test_support::written(line), test_support::written(expected))
            << "line from " << start << " outs";

        // The identifying fields and the era are filled in so that the byte comparison covers them
        // too: if only one of the two ways of adding changed them, the results would differ.
        PITCHING_STATS total;
        total.year = 2010;
        total.team_id = 3;
        total.league_id = 9;
        total.split_id = 1;
        total.ip = 6;
        total.ipf = start;
        total.vorp = -0.0;
        total.era = 4.5;
        PITCHING_STATS expected_total = total;
        expected_total.add_basic_pitching_counts(one_out);
        total.add_basic_pitching_out();
        EXPECT_EQ(test_support::written(total), test_support::written(expected_total))
            << "total from " << start << " outs";
    }
}

TEST_F(GAME_BOOKKEEPING, ReturningToAPositionCountsNoSecondGame) {
    const GAME_STATS_CONTEXT regular = game(GT_REGULAR);
    // He starts in left field, moves to first base and comes back. The third step is the one under
    // test: it must find the line of the first and leave its game count alone.
    for (int32_t position : {POSITION_LEFT_FIELD, POSITION_FIRST_BASE, POSITION_LEFT_FIELD}) {
        batter->set_game_position(position);
        batter->record_fielding_game(regular, position == POSITION_LEFT_FIELD);
    }
    ASSERT_EQ(batter->lists().season_fielding_lines.get_count(), 2);
    // The lines stand in their stored order (by position); the game was started in left field.
    for (int32_t i = 0; i < 2; ++i) {
        const auto* line = batter->lists().season_fielding_lines.get_as<BASIC_FIELDING_STATS>(i);
        EXPECT_EQ(line->position, i == 0 ? POSITION_FIRST_BASE : POSITION_LEFT_FIELD);
        EXPECT_EQ(line->g, 1) << line->position;
        // The start was reported for left field twice, on the first step and on the return, and
        // still counts once.
        EXPECT_EQ(line->gs, line->position == POSITION_LEFT_FIELD ? 1 : 0) << line->position;
    }
}

TEST_F(GAME_BOOKKEEPING, ExhibitionsTeachButCountNoSeasonGame) {
    // Set to a low value where a game surely teaches; the limits and the exceptions are tried in
    // the next test.
    batter->ratings.fielding_experience[POSITION_LEFT_FIELD] = 10;
    batter->set_game_position(POSITION_LEFT_FIELD);
    batter->record_fielding_game(game(GT_EXHIBITION), true);
    EXPECT_EQ(batter->lists().season_fielding_lines.get_count(), 0);
    EXPECT_EQ(batter->ratings.fielding_experience[POSITION_LEFT_FIELD], 11);  // below 50 always
    // The game's own fielding line is there although no season line was made, so plays in an
    // exhibition still have somewhere to be counted.
    ASSERT_NE(batter->live().game_lines.game_fielding, nullptr);
}

TEST_F(GAME_BOOKKEEPING, ExperienceHasItsLimits) {
    struct CASE {
        int32_t position;  // held in the game
        uint8_t listed;    // the player's own position
        uint8_t before;
        bool frozen;
        uint8_t after;
    };
    // The rows in turn: a full 200 does not grow, a man not listed as a pitcher learns nothing
    // from pitching, a listed one goes from 10 to 11, a frozen league teaches nobody, and a poor
    // catcher learns nothing behind the plate.
    const CASE cases[] = {
        {POSITION_LEFT_FIELD, POSITION_LEFT_FIELD, 200, false, 200},
        {POSITION_PITCHER, POSITION_LEFT_FIELD, 10, false, 10},
        {POSITION_PITCHER, POSITION_PITCHER, 10, false, 11},
        {POSITION_LEFT_FIELD, POSITION_LEFT_FIELD, 10, true, 10},
        {POSITION_CATCHER, POSITION_CATCHER, 10, false, 10},  // catcher rating 9
    };
    for (const CASE& c : cases) {
        PLAYER& player = world.add_player();
        player.position = c.listed;
        player.age = 25;
        player.ratings.fielding_experience[c.position] = c.before;
        // Every player gets these low catching ratings, but they hold back only the catcher: the
        // listed pitcher still gains his point with them.
        player.ratings.true_ratings.fielding_ratings.catcher_ability = 9;
        player.ratings.true_ratings.fielding_ratings.catcher_arm = 9;
        GAME_STATS_CONTEXT context = game(GT_EXHIBITION);
        // Overrides what the context worked out from the league, so the freeze is tested without
        // building a historical season.
        context.experience_frozen = c.frozen;
        player.set_game_position(c.position);
        player.record_fielding_game(context, false);
        EXPECT_EQ(player.ratings.fielding_experience[c.position], c.after) << c.position << " " << c.before;
    }
}

TEST_F(GAME_BOOKKEEPING, ACatcherLearnsInAboutOneGameInThree) {
    // A fixed seed makes the draws the same on each run, so the bounds below cannot fail by chance
    // now and then.
    zirk_srand(11);
    batter->position = POSITION_CATCHER;
    // High ratings take him clear of the limit that stops a catcher rated 9, leaving only the draw
    // to decide.
    batter->ratings.true_ratings.fielding_ratings.catcher_ability = 100;
    batter->ratings.true_ratings.fielding_ratings.catcher_arm = 100;
    batter->set_game_position(POSITION_CATCHER);
    // All thirty calls use the same game id with no end_game between them, and each one can still
    // teach.
    for (int32_t n = 0; n < 30; ++n) batter->record_fielding_game(game(GT_EXHIBITION), false);
    const int32_t gained = batter->ratings.fielding_experience[POSITION_CATCHER];
    // One game in three would give about ten of thirty. The bounds are wide on purpose: they tell
    // that rate from learning in every game or in almost none, and do not pin the exact draws.
    EXPECT_GT(gained, 3);
    EXPECT_LT(gained, 20);
}

TEST_F(GAME_BOOKKEEPING, HistoricalEraBeforeTheRookieBasisFreezesExperience) {
    league->historical_league = 1;
    league->rookie_fielding_base = 2;
    league->season_year = 2008;
    // The flag is fixed when the context is made, so each check builds a new one. With a base of
    // 2, season 2008 is frozen and 2009 is not; with a base of 1, 2008 is already free.
    EXPECT_TRUE(game(GT_REGULAR).experience_frozen);
    league->season_year = 2009;
    EXPECT_FALSE(game(GT_REGULAR).experience_frozen);
    league->rookie_fielding_base = 1;
    league->season_year = 2008;
    EXPECT_FALSE(game(GT_REGULAR).experience_frozen);
}

TEST_F(GAME_BOOKKEEPING, BatterVersusPitcherRecords) {
    struct CASE {
        int32_t code;
        bool sac;
        int32_t ab, h, hr;
    };
    // A strikeout, a ground out and the hits count an at bat. A walk, a hit batsman and the fly
    // out marked as a sacrifice count none, yet each of them still makes a record for the pitcher.
    // A home run counts as a hit too.
    const CASE cases[] = {
        {AT_BAT_RESULT_STRIKEOUT, false, 1, 0, 0},   {AT_BAT_RESULT_WALK, false, 0, 0, 0},
        {AT_BAT_RESULT_FLY_OUT, true, 0, 0, 0},      {AT_BAT_RESULT_GROUND_OUT, false, 1, 0, 0},
        {AT_BAT_RESULT_SINGLE, false, 1, 1, 0},      {AT_BAT_RESULT_HOME_RUN, false, 1, 1, 1},
        {AT_BAT_RESULT_HIT_BY_PITCH, false, 0, 0, 0}};
    for (const CASE& c : cases) {
        PLAYER& player = world.add_player();
        player.add_batter_vs_pitcher(right->id, c.code, c.sac);
        ASSERT_EQ(player.lists().individual_batting_lines.get_count(), 1);
        const auto* record = player.lists().individual_batting_lines.get_as<INDIVIDUAL_BATTING_STATS>(0);
        EXPECT_EQ(record->opponent_id, right->id);
        EXPECT_EQ(record->ab, c.ab) << c.code;
        EXPECT_EQ(record->h, c.h) << c.code;
        EXPECT_EQ(record->hr, c.hr) << c.code;
    }
}

TEST_F(GAME_BOOKKEEPING, BatterVersusPitcherFindsTheLastRecordOfAnOpponent) {
    // Two stored records against the same pitcher: the later one counts.
    for (int32_t n = 0; n < 2; ++n) {
        // Put into the list directly and not through the player's methods, so the lookup has to
        // learn of these records from the list itself.
        auto* record = new INDIVIDUAL_BATTING_STATS;
        record->opponent_id = 50;
        batter->lists_part().individual_batting_lines.add(record);
    }
    auto* other = new INDIVIDUAL_BATTING_STATS;
    other->opponent_id = 51;
    batter->lists_part().individual_batting_lines.add(other);
    // The other opponent comes in between, so the second hit off 50 cannot be placed merely by
    // remembering the last record used. Both hits off 50 must be at place 1, and place 0 stays at
    // zero.
    batter->add_batter_vs_pitcher(50, AT_BAT_RESULT_SINGLE, false);
    batter->add_batter_vs_pitcher(51, AT_BAT_RESULT_SINGLE, false);
    batter->add_batter_vs_pitcher(50, AT_BAT_RESULT_DOUBLE, false);
    EXPECT_EQ(batter->lists().individual_batting_lines.get_as<INDIVIDUAL_BATTING_STATS>(0)->h, 0);
    EXPECT_EQ(batter->lists().individual_batting_lines.get_as<INDIVIDUAL_BATTING_STATS>(1)->h, 2);
    EXPECT_EQ(other->h, 1);
    // A record removed under the index (after the game): the earlier one is found again.
    batter->end_game();
    // The record is deleted first and its place closed afterwards. Removing closes the gap, so the
    // record of opponent 51 moves from place 2 to place 1, and a remembered place would be wrong
    // for it as well.
    delete batter->lists().individual_batting_lines.get_as<INDIVIDUAL_BATTING_STATS>(1);
    batter->lists_part().individual_batting_lines.remove_at(1);
    batter->add_batter_vs_pitcher(50, AT_BAT_RESULT_SINGLE, false);
    EXPECT_EQ(batter->lists().individual_batting_lines.get_count(), 2);
    EXPECT_EQ(batter->lists().individual_batting_lines.get_as<INDIVIDUAL_BATTING_STATS>(0)->h, 1);
    batter->add_batter_vs_pitcher(51, AT_BAT_RESULT_SINGLE, false);
    EXPECT_EQ(other->h, 2);
    // An opponent without a record: a new one goes to the end, and the count rises from two to
    // three.
    batter->add_batter_vs_pitcher(52, AT_BAT_RESULT_SINGLE, false);
    EXPECT_EQ(batter->lists().individual_batting_lines.get_count(), 3);
    EXPECT_EQ(batter->lists().individual_batting_lines.get_as<INDIVIDUAL_BATTING_STATS>(2)->opponent_id, 52);
}

// Hundreds of opponents, ids that share low bits, and the list changed between games (a record removed,
// two swapped, a later duplicate appended, the list emptied): every plate appearance goes to the last
// record of its pitcher, or to a new record at the end when he has none, as a walk of the list finds it.
TEST_F(GAME_BOOKKEEPING, BatterVersusPitcherFollowsTheListThroughManyOpponentsAndChanges) {
    // Three sets of 120 ids with no id in common. The second set has sixteen zero bits at the
    // bottom and the third has the same lowest ten bits throughout, so a lookup that used only low
    // bits would throw many of them together.
    std::vector<int32_t> ids;
    for (int32_t k = 1; k <= 120; ++k) ids.push_back(k);
    for (int32_t k = 1; k <= 120; ++k) ids.push_back(k << 16);
    for (int32_t k = 1; k <= 120; ++k) ids.push_back(k * 1024 + 7);
    PTRARRAY& list = batter->lists_part().individual_batting_lines;
    // The plain answer to compare with: a walk from the end, so that the later of two records for
    // one opponent wins.
    const auto last_record_of = [&list](int32_t id) -> INDIVIDUAL_BATTING_STATS* {
        for (int32_t i = list.get_count() - 1; i >= 0; --i) {
            auto* record = list.get_as<INDIVIDUAL_BATTING_STATS>(i);
            if (record->opponent_id == id) return record;
        }
        return nullptr;
    };
    std::mt19937 draw(29);
    int32_t swaps = 0;
    for (int32_t n = 0; n < 6000; ++n) {
        // Every fortieth step changes the list instead of playing, which makes 150 changes in all.
        // end_game comes first, because the list may be altered by hand only between games.
        if (n % 40 == 39) {
            batter->end_game();
            const int32_t count = list.get_count();
            // at() divides by the count, so an empty list has to be passed over.
            if (count == 0) continue;
            const auto at = [&draw, count] {
                return static_cast<int32_t>(draw() % static_cast<uint32_t>(count));
            };
            switch (n / 40 % 5) {
                case 0: {  // a record removed
                    const int32_t i = at();
                    delete list.get_as<INDIVIDUAL_BATTING_STATS>(i);
                    list.remove_at(i);
                    break;
                }
                case 1:
                case 2: {  // two records swapped: the same count
                    const int32_t i = at(), j = at();
                    // set_at returns the record it pushes out, which is held and then put in the
                    // other place. The count does not change, so a lookup that watched only the
                    // length would not notice. When both draws give the same place nothing moves,
                    // and the swap is not counted.
                    void* held = list.set_at(i, list.get(j));
                    list.set_at(j, held);
                    swaps += i != j;
                    break;
                }
                case 3: {  // a later record of an opponent already held
                    auto* copy = new INDIVIDUAL_BATTING_STATS;
                    copy->opponent_id = list.get_as<INDIVIDUAL_BATTING_STATS>(at())->opponent_id;
                    list.add(copy);
                    break;
                }
                default:
                    // The fifth kind of change mostly does nothing and empties the list on every
                    // thousandth step. Step 999 is such a one: 999 / 40 is 24, and 24 % 5 is 4.
                    // The last step of the loop is another, so the list ends empty.
                    if (n % 1000 == 999) ptrarray_delete_all<INDIVIDUAL_BATTING_STATS>(list);
                    break;
            }
            continue;
        }
        // A pitcher faces a few batters in a row.
        const int32_t id = ids[draw() % ids.size()];
        for (int32_t row = 0; row < 2; ++row) {
            // Looked up before the call, because afterwards a new record would be found and could
            // not be told from an old one.
            INDIVIDUAL_BATTING_STATS* expected = last_record_of(id);
            const int32_t count = list.get_count();
            const int32_t hits = expected != nullptr ? expected->h : 0;
            batter->add_batter_vs_pitcher(id, AT_BAT_RESULT_SINGLE, false);
            if (expected == nullptr) {
                ASSERT_EQ(list.get_count(), count + 1) << n;
                expected = list.get_as<INDIVIDUAL_BATTING_STATS>(count);
                ASSERT_EQ(expected->opponent_id, id) << n;
            } else {
                ASSERT_EQ(list.get_count(), count) << n;
            }
            // Hits stop at 255: a record that holds 255 stays there after one more single.
            ASSERT_EQ(expected->h, std::min(hits + 1, 255)) << n << " opponent " << id;
        }
    }
    // Makes sure that the seed really produced swaps of two different places, the change that the
    // length does not betray.
    EXPECT_GT(swaps, 20);
}

// The index keeps each opponent's place in the list. A record put in another's place at the same count
// (the list then as long as the index says) is the one written, never the record that left the list: here the leaving one is deleted after its replacement is made, so that a read of it is a
// read of freed memory, and the asking ahead, at every stage and for every opponent, must not read it either.
TEST_F(GAME_BOOKKEEPING, BatterVersusPitcherWritesTheRecordTheListHoldsAfterOneWasPutInAnothersPlace) {
    struct CASE {
        const char* what;
        int32_t place;          // the place in the list whose record is put aside
        int32_t replacement;    // the opponent of the record put in its place
        int32_t faced;          // the pitcher faced next
        int32_t expected_hits;  // his record's hits after a single
        bool record_made;       // the list grew by a new record
    };
    // Each opponent starts with two hits. In the first row the new record for 20 starts at zero
    // and goes to 1. In the second, 20 no longer has a record, so the list grows to four. In the
    // third, the untouched record of 30 goes from 2 to 3.
    const CASE cases[] = {
        {"the same opponent's new record", 1, 20, 20, 1, false},
        {"another opponent in the place, the old one's opponent faced", 1, 40, 20, 1, true},
        {"another opponent in the place, an untouched record's opponent faced", 1, 40, 30, 3, false},
        {"the first record, the same opponent", 0, 10, 10, 1, false},
        {"the last record, the same opponent", 2, 30, 30, 1, false},
    };
    PTRARRAY& list = batter->lists_part().individual_batting_lines;
    for (const CASE& c : cases) {
        ptrarray_delete_all<INDIVIDUAL_BATTING_STATS>(list);
        // Ends the game after the list was emptied, so that nothing remembered from the previous
        // row is carried into this one.
        batter->end_game();
        for (int32_t id : {10, 20, 30}) {
            batter->add_batter_vs_pitcher(id, AT_BAT_RESULT_SINGLE, false);
            batter->add_batter_vs_pitcher(id, AT_BAT_RESULT_SINGLE, false);
        }
        batter->end_game();
        auto* replacement = new INDIVIDUAL_BATTING_STATS;
        replacement->opponent_id = c.replacement;
        // The replacement was allocated while the old record was still alive, so the two cannot
        // share an address, and a stale pointer cannot happen to lead to the right record.
        delete static_cast<INDIVIDUAL_BATTING_STATS*>(list.set_at(c.place, replacement));
        // Asks ahead for all three kept or replaced opponents, for one who may have no record, and
        // last for the man about to be faced. These calls must leave the list alone: its length is
        // checked after the single real appearance.
        for (int32_t id : {10, 20, 30, 40, c.faced})
            for (int32_t stage = 0; stage <= 2; ++stage) batter->ready_batter_vs_pitcher(id, stage);

        batter->add_batter_vs_pitcher(c.faced, AT_BAT_RESULT_SINGLE, false);
        ASSERT_EQ(list.get_count(), c.record_made ? 4 : 3) << c.what;
        INDIVIDUAL_BATTING_STATS* written = nullptr;
        for (int32_t i = list.get_count() - 1; i >= 0 && written == nullptr; --i) {
            auto* record = list.get_as<INDIVIDUAL_BATTING_STATS>(i);
            if (record->opponent_id == c.faced) written = record;
        }
        ASSERT_NE(written, nullptr) << c.what;
        // The player's own pointer to the current record must be the one a walk of the list finds,
        // since it would otherwise refer to the record that was deleted.
        EXPECT_EQ(written, batter->live().game_lines.batter_vs_pitcher) << c.what;
        EXPECT_EQ(written->h, c.expected_hits) << c.what;
        EXPECT_EQ(written->ab, c.expected_hits) << c.what;
    }
    ptrarray_delete_all<INDIVIDUAL_BATTING_STATS>(list);
}

// A long career: thousands of opponents (far more than share a slot's hash bits), and a list longer than
// the index can name the places of. Every plate appearance goes to its own pitcher's last record and each
// new pitcher gets one record.
TEST_F(GAME_BOOKKEEPING, BatterVersusPitcherKeepsThousandsOfOpponentsApart) {
    struct CASE {
        const char* what;
        int32_t records_before;  // records of other opponents already in the list
        int32_t opponents;       // distinct pitchers faced
        int32_t appearances;
    };
    const CASE cases[] = {
        {"thousands of opponents", 0, 6000, 20000},
        {"a list longer than the index names", 70000, 300, 1200},
    };
    PTRARRAY& list = batter->lists_part().individual_batting_lines;
    for (const CASE& c : cases) {
        ptrarray_delete_all<INDIVIDUAL_BATTING_STATS>(list);
        batter->end_game();
        for (int32_t i = 0; i < c.records_before; ++i) {
            auto* record = new INDIVIDUAL_BATTING_STATS;
            // These ids begin at 2000000, above the highest that the draw below can give
            // (1900000), so the two groups never overlap.
            record->opponent_id = 2000000 + i;
            list.add(record);
        }
        std::mt19937 draw(41);
        std::vector<int32_t> ids;
        for (int32_t k = 0; k < c.opponents; ++k) ids.push_back(static_cast<int32_t>(draw() % 1900000) + 1);
        // Draws can repeat. Duplicates are taken out so that each id has one counter; otherwise
        // its appearances would be split between two, and both would be compared with the same
        // record.
        std::sort(ids.begin(), ids.end());
        ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
        // With 70000 records this is opponent 2035000, from the middle of the list. It is added
        // after the sorting and tests that a record already held is found in a list of that
        // length.
        if (c.records_before > 0) ids.push_back(2000000 + c.records_before / 2);  // one already held
        std::vector<int32_t> faced(ids.size(), 0);
        for (int32_t n = 0; n < c.appearances; ++n) {
            const size_t k = draw() % ids.size();
            batter->add_batter_vs_pitcher(ids[k], AT_BAT_RESULT_SINGLE, false);
            ++faced[k];
        }
        int32_t new_records = 0;
        for (size_t k = 0; k < ids.size(); ++k) {
            // Ids from 2000000 up had a record before play began, so facing one makes no new
            // record, and the record is there even if he is never drawn.
            const bool held = ids[k] >= 2000000;
            if (faced[k] > 0 && !held) ++new_records;
            const INDIVIDUAL_BATTING_STATS* record = nullptr;
            int32_t records = 0;
            // The whole list is walked with no early stop, because a second record for the same
            // pitcher has to be noticed as well.
            for (int32_t i = 0; i < list.get_count(); ++i) {
                const auto* entry = list.get_as<INDIVIDUAL_BATTING_STATS>(i);
                if (entry->opponent_id == ids[k]) {
                    record = entry;
                    ++records;
                }
            }
            // Some pitchers are never drawn, and those must have no record at all.
            if (faced[k] == 0 && !held) {
                EXPECT_EQ(record, nullptr) << c.what << ": opponent " << ids[k];
                continue;
            }
            ASSERT_NE(record, nullptr) << c.what << ": opponent " << ids[k];
            EXPECT_EQ(records, 1) << c.what << ": opponent " << ids[k];
            EXPECT_EQ(record->h, std::min(faced[k], 255)) << c.what << ": opponent " << ids[k];
        }
        EXPECT_EQ(list.get_count(), c.records_before + new_records) << c.what;
    }
    ptrarray_delete_all<INDIVIDUAL_BATTING_STATS>(list);
}

TEST_F(GAME_BOOKKEEPING, RepertoireOrder) {
    struct CASE {
        std::vector<int32_t> pitches;  // pitch types rated 50
        uint8_t ground_fly;
        std::vector<int32_t> order;
    };
    // All pitches are rated the same, so the rating cannot decide the order. Between the first two
    // rows only ground_fly changes, from 60 to 59, and type 7 drops from second to seventh place.
    // The third row shows that the other pitches matter too: type 10 is eleventh among twelve but
    // first among three.
    const CASE cases[] = {
        {{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}, 60, {9, 7, 1, 6, 3, 2, 8, 4, 11, 5, 10, 12}},
        {{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}, 59, {9, 1, 6, 3, 2, 8, 7, 4, 11, 5, 10, 12}},
        {{10, 2, 5}, 50, {10, 2, 5}},
        {{}, 50, {}},
    };
    for (const CASE& c : cases) {
        PLAYER& pitcher = world.add_player();
        pitcher.ratings.true_ratings.pitching_ratings_misc.ground_fly = c.ground_fly;
        for (int32_t type : c.pitches)
            pitcher.ratings.true_ratings.pitching_ratings_pitches.set(type - 1, 50);
        // Called directly, without a game, to show that the ratings alone are enough to build it.
        // With no rated pitch the count is 0.
        pitcher.build_pitch_repertoire();
        std::vector<int32_t> order;
        for (int32_t i = 0; i < pitcher.live().game_lines.repertoire_count; ++i) {
            order.push_back(pitcher.live().game_lines.repertoire[i].pitch_type);
            EXPECT_EQ(pitcher.live().game_lines.repertoire[i].rating, 50.0);
        }
        EXPECT_EQ(order, c.order);
    }
}

// The lines and streaks a game makes come from their classes' block pools, which no leak check sees into:
// every block a player's records took goes back when he is deleted.
TEST_F(GAME_BOOKKEEPING, APlayersLinesAndStreaksGoBackToTheirPoolsWithHim) {
    // Plain function pointers are enough here, as the lambdas below capture nothing. One gives the
    // blocks a pool has handed out, the other the records in the player's lists that should
    // account for them.
    struct POOL {
        const char* name;
        size_t (*in_use)();
        int32_t (*records)(const PLAYER&);
    };
    const POOL pools[] = {
        {"batting", [] { return block_pool_of<BASIC_BATTING_STATS>().blocks_in_use(); },
         [](const PLAYER& p) {
             return p.lists().season_batting_lines.get_count() + p.lists().game_batting_lines.get_count();
         }},
        {"pitching", [] { return block_pool_of<BASIC_PITCHING_STATS>().blocks_in_use(); },
         [](const PLAYER& p) {
             return p.lists().season_pitching_lines.get_count() + p.lists().game_pitching_lines.get_count();
         }},
        {"fielding", [] { return block_pool_of<BASIC_FIELDING_STATS>().blocks_in_use(); },
         [](const PLAYER& p) { return p.lists().season_fielding_lines.get_count(); }},
        {"streaks", [] { return block_pool_of<PLAYER_STREAK>().blocks_in_use(); },
         [](const PLAYER& p) { return p.lists().streaks.get_count(); }},
    };
    std::vector<size_t> before;
    // The pools are shared by everything in the process, so only the difference from this starting
    // point says anything about the player made below.
    for (const POOL& pool : pools) before.push_back(pool.in_use());

    // Held by the test itself and not added to the world, so that he can be deleted before the
    // test ends.
    auto player = std::make_unique<PLAYER>();
    player->team_id = 3;
    player->position = POSITION_PITCHER;
    player->throws = HANDEDNESS_RIGHT;
    for (int32_t id = 1; id <= 3; ++id) {
        const GAME_STATS_CONTEXT regular = game(GT_REGULAR, id);
        // He pitches in the first game and plays first base in the other two, which gives fielding
        // lines for more than one position.
        player->set_game_position(id == 1 ? POSITION_PITCHER : POSITION_FIRST_BASE);
        player->record_fielding_game(regular, true);
        player->enter_game_as_batter(regular, true);
        player->enter_game_as_pitcher(regular, true);
        player->live_part().facing_pitcher = left;
        player->add_batting_to_lines(single(), regular);
        BASIC_PITCHING_STATS out;
        out.add_out();
        player->add_pitching_to_lines(out, regular, true);
        player->update_streak(STREAK_HITTING, league->league_id, true);
        // The second game breaks this streak and the third begins another, so both an ended and an
        // open streak take a block.
        player->update_streak(STREAK_WINNING, league->league_id, id != 2);
        player->end_game();
    }
    for (size_t i = 0; i < std::size(pools); ++i) {
        const POOL& pool = pools[i];
        // Without this a pool that was never used would pass the two comparisons with a difference
        // of zero.
        EXPECT_GT(pool.records(*player), 0) << pool.name;
        // One block for each listed record and none besides: a line taken from the pool but kept
        // in no list would show here as one block too many.
        EXPECT_EQ(pool.in_use(), before[i] + static_cast<size_t>(pool.records(*player))) << pool.name;
    }
    player.reset();
    for (size_t i = 0; i < std::size(pools); ++i) EXPECT_EQ(pools[i].in_use(), before[i]) << pools[i].name;
}

// Adds a shorthand for whole streaks to the fixture. These tests pass league numbers directly, as
// a streak is kept for each league and kind, and they move the world's calendar to date the
// streaks.
class STREAKS : public GAME_BOOKKEEPING {
protected:
    // Plays n continuing games, then a breaking one; returns what the break returns.
    int32_t streak_of(int32_t games, int32_t kind = STREAK_HITTING) {
        for (int32_t n = 0; n < games; ++n) batter->update_streak(kind, 1, true);
        return batter->update_streak(kind, 1, false);
    }
};

TEST_F(STREAKS, OnlyTheLongestEndedStreakStays) {
    // A break with no streak open returns 0 and leaves no entry behind.
    EXPECT_EQ(batter->update_streak(STREAK_HITTING, 1, false), 0);
    EXPECT_EQ(batter->lists().streaks.get_count(), 0);
    // The first game of a streak reports 0 although it opens one; from the second game on the
    // length is returned. Callers cannot take 0 to mean that no streak is open.
    EXPECT_EQ(batter->update_streak(STREAK_HITTING, 1, true), 0);
    EXPECT_EQ(batter->update_streak(STREAK_HITTING, 1, true), 2);
    EXPECT_EQ(batter->get_open_streak_length(1), 2);
    EXPECT_EQ(batter->update_streak(STREAK_HITTING, 1, false), 2);
    EXPECT_EQ(batter->get_open_streak_length(1), 0);

    EXPECT_EQ(streak_of(15), 15);
    EXPECT_EQ(streak_of(12), 12);  // dropped: 15 stays
    ASSERT_EQ(batter->lists().streaks.get_count(), 1);
    EXPECT_EQ(batter->lists().streaks.get_as<PLAYER_STREAK>(0)->value, 15);
    // The date moves to July so that two streaks of the same length can be told apart. The month
    // found afterwards shows that on a tie the later one is kept.
    world.calendar.current_date.set_date(7, 2010, 2);
    EXPECT_EQ(streak_of(15), 15);  // replaces the old 15
    ASSERT_EQ(batter->lists().streaks.get_count(), 1);
    const PLAYER_STREAK* kept = batter->lists().streaks.get_as<PLAYER_STREAK>(0);
    EXPECT_EQ(kept->ended.month, 7);
    EXPECT_EQ(kept->has_ended, 1);
    // Another league and another kind keep their own.
    batter->update_streak(STREAK_HITTING, 2, true);
    streak_of(3, STREAK_SCORING);
    // The ended hitting streak in league 1, the open hitting streak in league 2 and the ended
    // scoring streak in league 1.
    EXPECT_EQ(batter->lists().streaks.get_count(), 3);
}

TEST_F(STREAKS, LengthsStopAt255AndStayOpen) {
    // With the update below this makes 257 games, two more than the length can show. It must hold
    // at 255 and not start again from zero, and only the break at the end closes the streak.
    for (int32_t n = 0; n < 256; ++n) batter->update_streak(STREAK_WINNING, 1, true);
    EXPECT_EQ(batter->update_streak(STREAK_WINNING, 1, true), 255);
    const PLAYER_STREAK* streak = batter->lists().streaks.get_as<PLAYER_STREAK>(0);
    EXPECT_EQ(streak->value, 255);
    EXPECT_EQ(streak->has_ended, 0);
    EXPECT_EQ(batter->update_streak(STREAK_WINNING, 1, false), 255);
}

TEST_F(STREAKS, BestStreakSkipsThoseEndedBeforeTheYear) {
    streak_of(9);  // ended 2010
    world.calendar.current_date.set_date(6, 2011, 1);
    for (int32_t n = 0; n < 4; ++n) batter->update_streak(STREAK_HITTING, 1, true);  // open, 4
    // Asked from 2010, the ended 9 beats the open 4. Asked from 2011, the 9 ended too early and
    // the open 4 is the best that is left.
    EXPECT_EQ(batter->get_best_streak_length(1, STREAK_HITTING, 2010), 9);
    EXPECT_EQ(batter->last_stats_year, 0);
    EXPECT_EQ(batter->get_best_streak_length(1, STREAK_HITTING, 2011), 4);
    // The question is not a pure read: it has changed the player's last_stats_year from the 0 seen
    // after the previous one.
    EXPECT_EQ(batter->last_stats_year, 1);
    // No streak of this kind exists. The search gives null, and the length built on it gives 0.
    EXPECT_EQ(batter->find_best_streak(1, STREAK_SCORING, 0), nullptr);
    EXPECT_EQ(batter->get_best_streak_length(1, STREAK_SCORING, 0), 0);
}

// A game's streaks of several kinds at once against the same games one kind at a time: over a season of
// seeded games (kinds in changing subsets and orders, a second league's streaks between them, several kinds
// ending in one game so that ended streaks are dropped at several places of the list) both players' lists
// hold the same streaks in the same order and each update returns the same length.
TEST_F(STREAKS, SeveralKindsAtOnceLeaveTheListAsOneKindAtATime) {
    // The two pitchers serve as blank players here. One gets all kinds of a game in one call, the
    // other the same kinds one by one.
    PLAYER& batched = *left;
    PLAYER& single = *right;
    std::mt19937 random(29);
    // Compares entry by entry in list order, so a streak dropped or added at another place fails
    // even if both lists hold the same streaks. The count comes first, because the loop reads both
    // lists up to the same end.
    auto same_lists = [&](int32_t game) {
        ASSERT_EQ(batched.lists().streaks.get_count(), single.lists().streaks.get_count()) << "game " << game;
        for (int32_t i = 0; i < batched.lists().streaks.get_count(); ++i) {
            const auto* a = batched.lists().streaks.get_as<PLAYER_STREAK>(i);
            const auto* b = single.lists().streaks.get_as<PLAYER_STREAK>(i);
            EXPECT_EQ(std::tie(a->league_id, a->streak_id, a->value, a->has_ended),
                      std::tie(b->league_id, b->streak_id, b->value, b->has_ended))
                << "game " << game << " entry " << i;
            EXPECT_TRUE(a->started.is_same_day(b->started) && a->ended.is_same_day(b->ended))
                << "game " << game << " entry " << i;
        }
    };
    int32_t drops_in_one_game = 0;
    for (int32_t game = 0; game < 400; ++game) {
        // Month, year, day. Within a month the day runs to 28 and begins again at 1, so dates
        // repeat and step back; that does no harm, since both players are updated under the same
        // date.
        world.calendar.current_date.set_date(4 + game / 80, 2010, 1 + game % 28);
        const int32_t league_id = game % 5 == 4 ? 2 : 1;
        uint8_t kinds[STREAK_KINDS];
        for (int32_t k = 0; k < STREAK_KINDS; ++k) kinds[k] = static_cast<uint8_t>(k);
        // Taking the front of a shuffled full set gives a random subset in random order in which
        // no kind occurs twice.
        std::shuffle(std::begin(kinds), std::end(kinds), random);
        const int32_t count = 1 + static_cast<int32_t>(random() % STREAK_KINDS);
        STREAK_UPDATE updates[STREAK_KINDS];
        // About two in three continue, so streaks have time to grow and still end often.
        for (int32_t k = 0; k < count; ++k) updates[k] = STREAK_UPDATE{kinds[k], random() % 3 != 0};
        const int32_t before = batched.lists().streaks.get_count();
        int32_t ending = 0;
        for (int32_t k = 0; k < count; ++k) ending += updates[k].continues ? 0 : 1;
        // Writes each kind's length into its entry of updates, which the loop below compares with
        // what the single calls return. That loop must keep the same order, because the order
        // decides where new streaks go in the list.
        update_streaks(batched, league_id, updates, count);
        for (int32_t k = 0; k < count; ++k) {
            EXPECT_EQ(updates[k].length, single.update_streak(updates[k].streak_id, league_id, updates[k].continues))
                << "game " << game << " kind " << int32_t{updates[k].streak_id};
        }
        // The list is shorter by two or more after the game, so at least two entries were dropped,
        // even if others were added in the same call.
        if (ending >= 2 && batched.lists().streaks.get_count() <= before - 2) ++drops_in_one_game;
        same_lists(game);
    }
    // Shows that the seeded games really reached the hard case, several drops in one pass, often
    // enough for the comparison to mean something.
    EXPECT_GT(drops_in_one_game, 10);
}

}  // namespace
