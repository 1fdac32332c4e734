// Tests of the statistics spans and situations and of the hot and cold stretch.
#include <gtest/gtest.h>

#include "model/player/player.h"
#include "model/stats/stats_spans.h"
#include "mytools/enum_codes.h"
#include "stats_test_world.h"

namespace {

// A hitter of team 1 with one game line per game; game k (1..5) has 2^(k-1)
// at bats and as many plate appearances, against a left-handed pitcher in odd
// games and a right-handed one in even games.
//   1: 10 April, at home (grass), 13:05      2: 2 June (last week), at team 2 (turf), 19:05
//   3: 10 June (this week), at home, 19:10   4: spring training      5: playoffs at home, 19:00
class StatsSpans : public stats_test::STATS_WORLD {
protected:
    // Runs before each test on a fresh fixture, so a test can rely on the five game ids being 1 to
    // 5 and on nothing left by another test.
    void SetUp() override {
        // This override hides the base's own SetUp, so it has to be called by hand, and before the
        // players and games below are added to its world.
        STATS_WORLD::SetUp();
        PLAYER& lefty = add_player(1);
        lefty.throws = 2;
        PLAYER& righty = add_player(1);
        righty.throws = 1;
        // The pointer is kept while tests go on to add more players, so a player must stay at its
        // address when add_player is called again.
        hitter = &add_player(6);
        struct GAME {
            int32_t month, day, home, away;
            int16_t type;
            int32_t time;
        };
        const GAME schedule[] = {{4, 10, 1, 2, GT_REGULAR, 1305},
                                 {6, 2, 2, 1, GT_REGULAR, 1905},
                                 {6, 10, 1, 2, GT_REGULAR, 1910},
                                 {3, 5, 1, 2, GT_SPRING, 1305},
                                 {10, 5, 1, 2, GT_PLAYOFF, 1900}};
        // Doubling makes a sum name its games: 6 can come from 2 + 4 alone, so a wrong game in a
        // total cannot be hidden by another one left out.
        int32_t ab = 1;
        for (const GAME& g : schedule) {
            const int32_t game_id = add_game(g.month, g.day, g.home, g.away, g.type, g.time);
            BASIC_BATTING_STATS* line = stats_test::batting_line(
                *hitter, hitter->lists_part().game_batting_lines, 2031, 1, 1, 1, 1, ab, 0);
            // The line and its at bats below carry the same game id, because month, place and time
            // are properties of the game and not of the line.
            line->game_id = game_id;
            // One at bat is stored for each one counted in the line, so a split summed from the at
            // bats gives numbers on the same scale as one summed from the lines.
            for (int32_t i = 0; i < ab; ++i) {
                SHORT_BATTING_STATS* at_bat = new SHORT_BATTING_STATS;
                at_bat->game_id = game_id;
                at_bat->team_id = 1;
                at_bat->result = AT_BAT_RESULT_OTHER_OUT;
                // The pitcher's hand is reachable through the at bat's opponent. Odd ids get the
                // lefty, so Versus Left is 1 + 4 = 5; game 5 is odd too, but as a playoff game it
                // stays out.
                at_bat->opponent_player_id = game_id % 2 == 1 ? lefty.id : righty.id;
                hitter->lists_part().at_bats.add(at_bat);
            }
            ab *= 2;
        }
    }
    PLAYER* hitter = nullptr;
};

// One hitter serves all rows in turn, so each call must start its totals afresh: if it added to
// the earlier ones, April would give 7 + 1 instead of 1. Home is 1 + 4 = 5 without the 16 of the
// home playoff game, since a situation code alone stays within the regular season.
TEST_F(StatsSpans, CodesSelectTheirGames) {
    struct CASE {
        const char* what;
        int32_t type, second_type, league;
        int32_t ab;
    };
    // The month codes used here are the month plus 5: April is 4 + 5 = 9, June 6 + 5 = 11. A
    // second code narrows the first: Home keeps games 1 and 3, and Night then drops the 13:05
    // game, leaving 4.
    const CASE cases[] = {
        {"Overall: regular season only", STATS_SPLIT_OVERALL, 0, 0, 7},
        {"April", 9, 0, 0, 1},
        {"June", 11, 0, 0, 6},
        {"This Week", STATS_SPLIT_THIS_WEEK, 0, 0, 4},
        {"Last Week", STATS_SPLIT_LAST_WEEK, 0, 0, 2},
        {"All-Star Game", STATS_SPLIT_ALL_STAR_GAME, 0, 0, 0},
        {"Spring Training", STATS_SPLIT_SPRING_TRAINING, 0, 0, 8},
        {"Playoffs", STATS_SPLIT_PLAYOFFS, 0, 0, 16},
        {"Home", STATS_SPLIT_HOME, 0, 0, 5},
        {"Road", STATS_SPLIT_ROAD, 0, 0, 2},
        {"Grass", STATS_SPLIT_GRASS, 0, 0, 5},
        {"Turf", STATS_SPLIT_TURF, 0, 0, 2},
        {"Day", STATS_SPLIT_DAY, 0, 0, 1},
        {"Night", STATS_SPLIT_NIGHT, 0, 0, 6},
        {"Home at night", STATS_SPLIT_HOME, STATS_SPLIT_NIGHT, 0, 4},
        {"Playoffs at home", STATS_SPLIT_PLAYOFFS, STATS_SPLIT_HOME, 0, 16},
        {"Versus Left", STATS_SPLIT_VERSUS_LEFT, 0, 0, 5},
        {"Versus Right", STATS_SPLIT_VERSUS_RIGHT, 0, 0, 2},
        {"another league", STATS_SPLIT_OVERALL, 0, 2, 0},
    };
    for (const CASE& c : cases) {
        // The arguments do not follow the order of the fields in CASE: the league comes before the
        // second code. League 0 means no filter, as the rows with 0 still find the lines of league
        // 1.
        hitter->get_batting_stats_for_span(c.type, c.league, 0, c.second_type, 0);
        EXPECT_EQ(hitter->batting_stats().ab, c.ab) << c.what;
    }
}

// "Last Week" is the newest run of last week's games among the lines the league filter keeps: a line of
// another league inside the run does not end it, the first older week's line does, whatever lies beyond.
TEST_F(StatsSpans, LastWeekIsTheNewestRunOfLastWeeksGames) {
    // A new batter is used because the fixture's hitter already has lines for five games, which
    // would be mixed into the run.
    PLAYER& batter = add_player(6);
    struct GAME {
        int32_t year, month, day, league, ab;
    };
    // The rows stand oldest first, the order in which the lines are added. Read from the newest
    // end, the 16 of this week is passed over, the run is 8, 4 and 2, and the line of 27 May ends
    // it before the 32 is reached.
    const GAME games[] = {{2030, 6, 4, 1, 32},  // an older line of a game on a day of last week
                          {2031, 5, 27, 1, 1},  // the week before
                          {2031, 6, 3, 1, 2},
                          {2031, 6, 4, 2, 4},
                          {2031, 6, 5, 1, 8},
                          {2031, 6, 10, 1, 16}};  // this week
    for (const GAME& g : games) {
        // The year is not handed to the game, just to the line. The game of the 2030 row therefore
        // has a day that fits last week, and it is the end of the run that keeps its 32 at bats
        // out.
        const int32_t game_id = add_game(g.month, g.day, 1, 2, GT_REGULAR, 1905, g.league);
        BASIC_BATTING_STATS* line = stats_test::batting_line(batter, batter.lists_part().game_batting_lines,
                                                             g.year, 1, g.league, g.league, 1, g.ab, 0);
        line->game_id = game_id;
    }
    // For league 1 the line of 4 at bats is skipped without ending the run, giving 2 + 8 = 10.
    // League 2 sees that line alone, and 0 takes all three for 14.
    const struct {
        int32_t league, ab;
    } cases[] = {{1, 2 + 8}, {2, 4}, {0, 2 + 4 + 8}};
    for (const auto& c : cases) {
        batter.get_batting_stats_for_span(STATS_SPLIT_LAST_WEEK, c.league, 0, 0, 0);
        EXPECT_EQ(batter.batting_stats().ab, c.ab) << c.league;
    }
}

// A pitching line holds no split by the batters' hands, so the hand code gives zero and not the
// whole line. The road call then proves that the line can be found, and the last call that its 9
// does not linger in the totals.
TEST_F(StatsSpans, PitchersGetNoHandSplitsThroughSpans) {
    PLAYER& pitcher = add_player(1);
    BASIC_PITCHING_STATS* line = new BASIC_PITCHING_STATS;
    line->game_id = 1;
    // Team 2 is the visitor in game 1, which makes this a road line.
    line->team_id = 2;
    line->league_id = 1;
    line->level_id = 1;
    line->ab = 9;
    pitcher.lists_part().game_pitching_lines.add(line);
    pitcher.get_pitching_stats_for_span(STATS_SPLIT_VERSUS_LEFT, 0, 0, 0, 0);
    EXPECT_EQ(pitcher.pitching_stats().ab, 0);
    pitcher.get_pitching_stats_for_span(STATS_SPLIT_ROAD, 0, 0, 0, 0);
    EXPECT_EQ(pitcher.pitching_stats().ab, 9);
    pitcher.get_pitching_stats_for_span(STATS_SPLIT_ALL_STAR_GAME, 0, 0, 0, 0);
    EXPECT_EQ(pitcher.pitching_stats().ab, 0);
}

// A pitcher's game lines go through the same codes, a second code with them, and the league and team filters.
TEST_F(StatsSpans, PitchingCodesSelectTheirGames) {
    // The lines are tied to the fixture's games by the ids 1 to 5 and double in the same way, so
    // the sums can be read like the hitter's. The team filter asks for the opponent: the lines
    // belong to team 1, yet filtering on team 2 keeps all 7 regular-season at bats and team 3
    // keeps none.
    PLAYER& pitcher = add_player(1);
    int32_t ab = 1;
    for (int32_t game_id = 1; game_id <= 5; ++game_id) {
        BASIC_PITCHING_STATS* line = new BASIC_PITCHING_STATS;
        line->game_id = game_id;
        line->team_id = 1;
        line->league_id = 1;
        line->level_id = 1;
        line->ab = static_cast<int16_t>(ab);
        pitcher.lists_part().game_pitching_lines.add(line);
        ab *= 2;
    }
    const struct {
        const char* what;
        int32_t type, second_type, league, team;
        int32_t ab;
    } cases[] = {
        {"Overall", STATS_SPLIT_OVERALL, 0, 0, 0, 7},
        {"June", 11, 0, 0, 0, 6},
        {"Last Week", STATS_SPLIT_LAST_WEEK, 0, 0, 0, 2},
        {"Playoffs", STATS_SPLIT_PLAYOFFS, 0, 0, 0, 16},
        {"Home at night", STATS_SPLIT_HOME, STATS_SPLIT_NIGHT, 0, 0, 4},
        {"Playoffs at home", STATS_SPLIT_PLAYOFFS, STATS_SPLIT_HOME, 0, 0, 16},
        {"Spring training, road", STATS_SPLIT_SPRING_TRAINING, STATS_SPLIT_ROAD, 0, 0, 0},
        {"June, last week", 11, STATS_SPLIT_LAST_WEEK, 0, 0, 2},
        {"another league", STATS_SPLIT_OVERALL, 0, 2, 0, 0},
        {"against team 2", STATS_SPLIT_OVERALL, 0, 1, 2, 7},
        {"against team 3", STATS_SPLIT_OVERALL, 0, 1, 3, 0},
    };
    for (const auto& c : cases) {
        pitcher.get_pitching_stats_for_span(c.type, c.league, c.team, c.second_type, 0);
        EXPECT_EQ(pitcher.pitching_stats().ab, c.ab) << c.what;
    }
}

TEST_F(StatsSpans, FacedBattersSplitByTheBattersHand) {
    // The hitter bats left, a switch hitter bats right against this lefty.
    PLAYER& pitcher = add_player(1);
    // A 2 is left-handed for throwing and batting alike, and a 3 in bats is a switch hitter, whose
    // side depends on this value.
    pitcher.throws = 2;
    hitter->bats = 2;
    PLAYER& switch_hitter = add_player(4);
    switch_hitter.bats = 3;
    PTRARRAY faced;
    SHORT_BATTING_STATS a, b;
    // Both at bats are in game 1 for team 2, the visitors. The hand codes must part them one to
    // one by the batter's id, while the road code has to keep both.
    a.game_id = b.game_id = 1;
    a.team_id = b.team_id = 2;
    a.batter_id = hitter->id;
    b.batter_id = switch_hitter.id;
    faced.add(&a);
    faced.add(&b);
    pitcher.sum_at_bats_for_situation(faced, STATS_SPLIT_VERSUS_LEFT, 0, 0, 0, 0);
    EXPECT_EQ(pitcher.batting_stats().pa, 1);
    pitcher.sum_at_bats_for_situation(faced, STATS_SPLIT_VERSUS_RIGHT, 0, 0, 0, 0);
    EXPECT_EQ(pitcher.batting_stats().pa, 1);
    pitcher.sum_at_bats_for_situation(faced, STATS_SPLIT_ROAD, 0, 0, 0, 0);
    EXPECT_EQ(pitcher.batting_stats().pa, 2) << "road asks the batter's team";
    // The at bats are local variables and not heap objects, so the list lets go of them before the
    // scope ends.
    faced.remove_all();
}

TEST_F(StatsSpans, CountSituations) {
    // The three counts are 3-2, 3-1 and 1-2. They show where the codes overlap and where they
    // don't: 3-2 has two strikes but is neither ahead nor behind, although it has more balls than
    // strikes.
    SHORT_BATTING_STATS full, three_one, one_two;
    full.balls = 3;
    full.strikes = 2;
    three_one.balls = 3;
    three_one.strikes = 1;
    one_two.balls = 1;
    one_two.strikes = 2;
    struct CASE {
        int32_t code;
        bool full, three_one, one_two;
    };
    const CASE cases[] = {{61, true, false, false},   // Full Count
                          {49, true, false, true},    // Two Strikes
                          {63, false, true, false},   // Ahead in Count
                          {62, false, false, true},   // Behind in Count
                          {60, false, true, false}};  // Count 3-1
    for (const CASE& c : cases) {
        // The filter removes entries from the list it is given, so each code needs a newly filled
        // one.
        PTRARRAY list;
        for (SHORT_BATTING_STATS* ab : {&full, &three_one, &one_two}) {
            ab->game_id = 1;
            list.add(ab);
        }
        filter_at_bats_by_situation(list, c.code, 0);
        // Entries are recognised by address, which tells which at bats were kept without depending
        // on their order in the list.
        bool kept[3] = {};
        for (int32_t i = 0; i < list.get_count(); ++i) {
            const void* e = list.get(i);
            kept[0] = kept[0] || e == &full;
            kept[1] = kept[1] || e == &three_one;
            kept[2] = kept[2] || e == &one_two;
        }
        EXPECT_EQ(kept[0], c.full) << c.code;
        EXPECT_EQ(kept[1], c.three_one) << c.code;
        EXPECT_EQ(kept[2], c.one_two) << c.code;
        list.remove_all();
    }
}

// --- Hot and cold stretches ------------------------------------------------------------

class HotColdStretch : public stats_test::STATS_WORLD {
protected:
    // One regular-season game line of league 1 per entry, oldest first.
    void add_batting_games(PLAYER& p, std::initializer_list<int32_t> hits_with_homer) {
        // Each game falls on the next day of May, so the order in the list and the order of the
        // dates agree. That holds for up to 31 entries.
        int32_t day = 1;
        for (int32_t hits : hits_with_homer) {
            BASIC_BATTING_STATS* line =
                stats_test::batting_line(p, p.lists_part().game_batting_lines, 2031, 1, 1, 1, 1, 4, hits);
            line->hr = hits > 0 ? 1 : 0;
            line->game_id = add_game(5, day++, 1, 2, GT_REGULAR, 1900);
        }
    }
    struct OUTING {
        int32_t gs, ip, er;
    };
    void add_pitching_games(PLAYER& p, std::initializer_list<OUTING> outings) {
        int32_t day = 1;
        for (const OUTING& o : outings) {
            BASIC_PITCHING_STATS* line = new BASIC_PITCHING_STATS;
            line->year = 2031;
            line->team_id = 1;
            line->league_id = 1;
            line->level_id = 1;
            line->split_id = 1;
            line->g = 1;
            line->gs = static_cast<uint8_t>(o.gs);
            line->ip = static_cast<int16_t>(o.ip);
            line->er = static_cast<int16_t>(o.er);
            // Runs are set equal to earned runs, so the outings have no unearned ones.
            line->r = static_cast<int16_t>(o.er);
            line->game_id = add_game(5, day++, 1, 2, GT_REGULAR, 1900);
            p.lists_part().game_pitching_lines.add(line);
        }
    }
};

TEST_F(HotColdStretch, HitterHotUntilAWorseGame) {
    // The totals are indexed by position, so slot 6 is the yardstick for the players added with
    // position 6 below.
    league(1).season_batting_totals[6].ab = 500;
    league(1).season_batting_totals[6].ops = 0.700;
    PLAYER& p = add_player(6);
    // The hitless oldest game closes the stretch: the five after it give 5 x 4 = 20 at bats, and
    // first_stats_year receives the id of that hitless game, 1, rather than a year.
    add_batting_games(p, {0, 4, 4, 4, 4, 4});
    p.find_hot_cold_stretch(1);
    EXPECT_EQ(p.stretch_flag_a, 1);
    EXPECT_EQ(p.stretch_flag_b, 0);
    EXPECT_EQ(p.batting_stats().ab, 20) << "the five newest games";
    EXPECT_EQ(p.first_stats_year, 1) << "the game before the stretch";

    // Six equally good games leave no game before the stretch to end it, and then neither flag is
    // set, however well he hits.
    PLAYER& always = add_player(6);
    add_batting_games(always, {4, 4, 4, 4, 4, 4});
    always.find_hot_cold_stretch(1);
    EXPECT_EQ(always.stretch_flag_a, 0);
    EXPECT_EQ(always.stretch_flag_b, 0);
}

TEST_F(HotColdStretch, PitcherColdAndPitcherNeverJudged) {
    league(1).season_pitching_totals.era = 4.0;
    PLAYER& cold = add_player(1);
    // The three newest starts come to 15 earned runs in 15 innings, an ERA of 9.00 against the
    // league's 4.00. The oldest, at 4 x 9 / 5 = 7.20, is also above the league but stays outside
    // the stretch, hence three starts in the totals.
    add_pitching_games(cold, {{1, 5, 4}, {1, 5, 5}, {1, 5, 5}, {1, 5, 5}});
    cold.find_hot_cold_stretch(1);
    EXPECT_EQ(cold.stretch_flag_b, 1);
    EXPECT_EQ(cold.stretch_flag_a, 0);
    EXPECT_EQ(cold.pitching_stats().gs, 3);
    EXPECT_EQ(cold.first_stats_year,
              cold.lists().game_pitching_lines.get_as<BASIC_PITCHING_STATS>(0)->game_id);

    PLAYER& swing = add_player(1);
    // Two starts at an ERA of 16.20 follow three relief outings, two of them at 18.00. Poor as
    // they are, this mix of roles sets neither flag.
    add_pitching_games(swing, {{0, 10, 1}, {0, 10, 20}, {0, 10, 20}, {1, 5, 9}, {1, 5, 9}});
    swing.find_hot_cold_stretch(1);
    EXPECT_EQ(swing.stretch_flag_a + swing.stretch_flag_b, 0);

    // This must come after the first call on the same pitcher: his cold flag is still 1 from
    // there, so a 0 now shows that it was cleared and not merely left unset.
    cold.find_hot_cold_stretch(0);
    EXPECT_EQ(cold.stretch_flag_b, 0) << "no league clears the flags";
}

}  // namespace
