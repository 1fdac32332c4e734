// The computer manager's substitutions: pinch hitters and the reordered defence when the side takes the
// field, the substitute finder's choice between the best and the second-best bench player, pinch runners,
// the substitute test, a removed player's replacement, the late defensive replacement and the brawl that
// needs a substitute on both sides.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

#include "game_fixture.h"
#include "model/player/player.h"
#include "model/team/team.h"
#include "model/world/scheduled_game.h"
#include "simulation/game/game.h"
#include "zirk/game_random.h"

namespace {

using game_fixture::FIXTURE;

class SUBSTITUTIONS : public ::testing::Test {
protected:
    void start(bool use_dh) {
        zirk_srand(57);
        game = game_fixture::started_game(fixture, use_dh);
        ASSERT_NE(game, nullptr);
        ASSERT_EQ(game->batting_side, 0);
    }
    void score(int32_t away, int32_t home, int32_t inning) {
        game->scheduled_game->runs0 = static_cast<uint8_t>(away);
        game->scheduled_game->runs1 = static_cast<uint8_t>(home);
        game->scheduled_game->innings = static_cast<uint8_t>(inning);
    }
    // The visitors take the field, as at the start of the bottom half.
    void visitors_take_the_field() {
        game->fielding_side = 0;
        game->batting_side = 1;
        game->half_inning_started = 1;
        game->batter = game->sides[1].order[game->sides[1].batting_slot].player;
        game->pitcher = game->sides[0].fielders[GP_PITCHER];
    }
    int32_t slot_of_position(int32_t side, int32_t position) const {
        for (int32_t slot = 0; slot < GAME_LINEUP_SLOTS; ++slot) {
            if (game->sides[side].order[slot].position == position) return slot;
        }
        return -1;
    }
    // Side 0's shortstop (not its pitcher) comes up to bat.
    void put_shortstop_at_bat() {
        GAME_SIDE& s = game->sides[0];
        s.batting_slot = static_cast<int16_t>(slot_of_position(0, GP_SHORTSTOP));
        ASSERT_GE(s.batting_slot, 0);
        ASSERT_NE(s.batting_slot, s.pitcher_slot);
        game->batter = s.order[s.batting_slot].player;
    }
    int16_t reserve(int32_t side, int32_t slot) {
        return game->find_game_player(fixture.player(side, slot).id);
    }
    // Every field position held once, by the fielder the slot names, and no pinch hitter or runner left.
    void expect_whole_defence(int32_t side) const {
        const GAME_SIDE& s = game->sides[side];
        const int32_t last = game->use_dh ? GP_DESIGNATED_HITTER : GP_RIGHT_FIELD;
        for (int32_t position = GP_CATCHER; position <= last; ++position) {
            const int32_t slot = slot_of_position(side, position);
            ASSERT_GE(slot, 0) << "position " << position;
            EXPECT_EQ(s.fielders[position], s.order[slot].player) << "position " << position;
        }
        for (const GAME_ORDER_SLOT& entry : s.order) {
            EXPECT_LT(entry.position, GP_PINCH_HITTER);
            EXPECT_NE(entry.player, NO_GAME_PLAYER);
        }
    }

    FIXTURE fixture;
    std::unique_ptr<GAME> game;
};

TEST_F(SUBSTITUTIONS, APinchHitterForThePitcherForcesAPitchingChangeWhenHisSideFields) {
    start(false);
    GAME_SIDE& away = game->sides[0];
    const int32_t pitcher_slot = away.pitcher_slot;
    ASSERT_GE(pitcher_slot, 0);
    const int16_t old_pitcher = away.fielders[GP_PITCHER];
    away.batting_slot = static_cast<int16_t>(pitcher_slot);
    game->batter = away.order[pitcher_slot].player;
    const int16_t hitter = reserve(0, 12);
    game->insert_player_lineup(hitter, 0, pitcher_slot, GP_PINCH_HITTER);
    EXPECT_EQ(game->batter, hitter);
    EXPECT_EQ(away.pitcher_batted_for, 1);
    EXPECT_EQ(game->players[hitter].used_in_game, 1);
    EXPECT_EQ(game->players[hitter].substitution_number, 1);

    // The pitcher he hit for is out of the game, and the player lists show him so.
    EXPECT_EQ(game->players[old_pitcher].player->left_game, 1);
    EXPECT_EQ(game->players[hitter].player->left_game, 0);

    visitors_take_the_field();
    game->manage_fielding_side(0);
    EXPECT_NE(away.fielders[GP_PITCHER], old_pitcher);
    EXPECT_EQ(away.pitcher_batted_for, 0);
    EXPECT_EQ(away.order[away.pitcher_slot].player, away.fielders[GP_PITCHER]);
    expect_whole_defence(0);
    EXPECT_EQ(game->players[away.fielders[GP_PITCHER]].player->left_game, 0);
    EXPECT_EQ(game->players[hitter].player->left_game, 1);
}

TEST_F(SUBSTITUTIONS, APinchHitterOrRunnerNeverReachesTheField) {
    start(true);
    GAME_SIDE& away = game->sides[0];
    const int32_t shortstop_slot = slot_of_position(0, GP_SHORTSTOP);
    const int32_t center_slot = slot_of_position(0, GP_CENTER_FIELD);
    // A pinch hitter for the shortstop and a pinch runner for the center fielder on first.
    game->insert_player_lineup(reserve(0, 12), 0, shortstop_slot, GP_PINCH_HITTER);
    const int16_t center = away.order[center_slot].player;
    game->runners[0] = center;
    const int16_t runner = reserve(0, 11);
    game->insert_player_lineup(runner, 0, center_slot, GP_PINCH_RUNNER);
    EXPECT_EQ(game->runners[0], runner);
    EXPECT_EQ(game->players[runner].replaced_player, center);

    visitors_take_the_field();
    EXPECT_TRUE(game->lineup_needs_reorder(0, false));
    game->order_defense(0);
    expect_whole_defence(0);
    EXPECT_FALSE(game->lineup_needs_reorder(0, false));
}

TEST_F(SUBSTITUTIONS, TheFieldingSideSeesEveryChangeOfItsOrderAfterACleanCheck) {
    start(true);
    GAME_SIDE& away = game->sides[0];
    const int32_t slot = slot_of_position(0, GP_SHORTSTOP);
    const GAME_ORDER_SLOT kept = away.order[slot];
    const int16_t pitcher = away.fielders[GP_PITCHER];
    // Each change is written straight into the order (as a human manager's screen or a restored game may),
    // asked twice after a clean check (a cleared pinch hitter's or runner's slot has then nothing left to
    // clear), then undone.
    struct CHANGE {
        const char* name;
        int16_t player;
        uint8_t position;
        bool pitcher_gone;
        uint8_t position_after;
        bool again;
    };
    const CHANGE changes[] = {
        {"pinch hitter", kept.player, GP_PINCH_HITTER, false, 0, false},
        {"pinch runner", kept.player, GP_PINCH_RUNNER, false, 0, false},
        {"empty slot", NO_GAME_PLAYER, GP_SHORTSTOP, false, 0, true},
        {"no pitcher", kept.player, GP_SHORTSTOP, true, GP_SHORTSTOP, true},
    };
    for (const CHANGE& change : changes) {
        SCOPED_TRACE(change.name);
        ASSERT_FALSE(game->lineup_needs_reorder(0, false));
        ASSERT_FALSE(game->lineup_needs_reorder(0, false));
        away.order[slot].player = change.player;
        away.order[slot].position = change.position;
        if (change.pitcher_gone) away.fielders[GP_PITCHER] = NO_GAME_PLAYER;
        EXPECT_TRUE(game->lineup_needs_reorder(0, false));
        EXPECT_EQ(away.order[slot].position, change.position_after);
        EXPECT_EQ(game->lineup_needs_reorder(0, false), change.again);
        away.order[slot] = kept;
        away.fielders[GP_PITCHER] = pitcher;
    }
    // The strict check keeps a pinch hitter's place even right after a clean check.
    ASSERT_FALSE(game->lineup_needs_reorder(0, false));
    away.order[slot].position = GP_PINCH_HITTER;
    EXPECT_FALSE(game->lineup_needs_reorder(0, true));
    EXPECT_EQ(away.order[slot].position, GP_PINCH_HITTER);
    EXPECT_TRUE(game->lineup_needs_reorder(0, false));
}

TEST_F(SUBSTITUTIONS, TheSecondBestBenchPlayerEntersEarlyAndTheBestLateOrInAClosePlayWithRunners) {
    start(true);
    // Both bench outfielders can play center; the utility outfielder is the better one.
    const int16_t best = reserve(0, 11);
    const int16_t second = reserve(0, 12);
    for (int16_t index : game->sides[0].roster) {
        PLAYER& p = *game->players[index].player;
        p.values.overall_value_vsl = p.values.overall_value_vsr = 10;
    }
    game->players[best].player->values.overall_value_vsl =
        game->players[best].player->values.overall_value_vsr = 90;
    game->players[second].player->values.overall_value_vsl =
        game->players[second].player->values.overall_value_vsr = 80;
    const struct {
        int32_t inning;
        int32_t away, home;
        bool runner;
        int16_t expected;
    } cases[] = {
        {3, 0, 0, false, second}, {3, 0, 6, true, second},  {9, 0, 6, false, best},
        {5, 2, 1, true, best},    {5, 2, 1, false, second},
    };
    for (const auto& c : cases) {
        score(c.away, c.home, c.inning);
        game->runners[0] = c.runner ? game->sides[0].order[0].player : NO_GAME_PLAYER;
        EXPECT_EQ(game->find_substitute(0, GP_PINCH_HITTER, true), c.expected) << c.inning << " " << c.runner;
    }
}

TEST_F(SUBSTITUTIONS, APinchRunnerNeverFollowsARunnerWhoStoleABase) {
    start(true);
    GAME_SIDE& away = game->sides[0];
    // Tied in the ninth, a slow runner alone on first, the count 0-0.
    score(2, 2, 9);
    const int32_t slot = slot_of_position(0, GP_SHORTSTOP);
    const int16_t slow = away.order[slot].player;
    away.batting_slot = static_cast<int16_t>((slot + 1) % GAME_LINEUP_SLOTS);
    if (away.batting_slot == 2 || away.batting_slot == 3 || away.batting_slot == 0) away.batting_slot = 5;
    game->batter = away.order[away.batting_slot].player;
    for (int16_t index : away.roster) game->players[index].player->values.stealing_value = 40;
    game->players[slow].player->values.stealing_value = 10;

    game->runners[0] = slow;
    game->players[slow].batting.sb = 1;
    EXPECT_FALSE(game->consider_pinch_runner(0));
    EXPECT_EQ(game->runners[0], slow);

    game->players[slow].batting.sb = 0;
    game->balls = 1;
    EXPECT_FALSE(game->consider_pinch_runner(0));
    game->balls = 0;
    EXPECT_TRUE(game->consider_pinch_runner(0));
    EXPECT_NE(game->runners[0], slow);
    EXPECT_EQ(away.order[slot].position, GP_PINCH_RUNNER);
    EXPECT_EQ(away.order[slot].player, game->runners[0]);
}

TEST_F(SUBSTITUTIONS, TheSubstituteTestByPositionAndInning) {
    start(true);
    const struct {
        int32_t position;
        int32_t inning;
        bool expected;
    } cases[] = {
        {0, 3, true},   {GP_CATCHER, 8, false}, {GP_CATCHER, 9, true},           {GP_SHORTSTOP, 3, true},
        {11, 9, false}, {GP_PITCHER, 3, true},  {GP_DESIGNATED_HITTER, 3, true},
    };
    for (const auto& c : cases) {
        score(0, 0, c.inning);
        EXPECT_EQ(game->has_substitute(0, c.position), c.expected) << c.position << " " << c.inning;
    }
    // With the whole bench used nobody can come in.
    for (int32_t slot = 9; slot < 13; ++slot) game->players[reserve(0, slot)].used_in_game = 1;
    EXPECT_FALSE(game->has_substitute(0, 0));
    EXPECT_FALSE(game->has_substitute(0, GP_SHORTSTOP));
}

// A position can be covered when a fit bench player can play it and someone may come in: a catcher held back
// for the late innings still counts as one who can play it while another bench player sits beside him; a tired
// one plays it only late in a close game, unless he is never to pinch hit when rested.
TEST_F(SUBSTITUTIONS, TheSubstituteTestAsksTheRatingsAndTheHeldBackCatcherApart) {
    start(true);
    GAME_PLAYER& catcher = game->players[reserve(0, 9)];
    GAME_PLAYER& bat = game->players[reserve(0, 12)];
    game->players[reserve(0, 10)].used_in_game = 1;
    game->players[reserve(0, 11)].used_in_game = 1;
    const struct {
        const char* name;
        int16_t catcher_rating;  // at short, scaled and raw; -1: he is used
        int16_t bat_rating;      // -1: he is used
        uint8_t bat_tired, bat_never_when_rested;
        int32_t inning, away, home;
        bool expected;
    } cases[] = {
        {"the catcher can play it, the bat sits", 50, 0, 0, 0, 5, 0, 0, true},
        {"nobody can play it", 0, 0, 0, 0, 5, 0, 0, false},
        {"only the held-back catcher", 50, -1, 0, 0, 5, 0, 0, false},
        {"only the catcher, in the ninth", 50, -1, 0, 0, 9, 0, 0, true},
        {"the bat can play it", -1, 60, 0, 0, 5, 0, 0, true},
        {"the bat is tired", -1, 60, 1, 0, 5, 0, 0, false},
        {"the bat is tired, late and close", -1, 60, 1, 0, 9, 1, 1, true},
        {"the bat is tired, late in a rout", -1, 60, 1, 0, 9, 1, 8, false},
        {"the bat is tired and never when rested", -1, 60, 1, 1, 9, 1, 1, false},
    };
    for (const auto& c : cases) {
        score(c.away, c.home, c.inning);
        catcher.used_in_game = c.catcher_rating < 0 ? 1 : 0;
        catcher.position_ratings[GP_SHORTSTOP] = catcher.position_ratings_raw[GP_SHORTSTOP] =
            static_cast<int16_t>(std::max<int16_t>(c.catcher_rating, 0));
        bat.used_in_game = c.bat_rating < 0 ? 1 : 0;
        bat.position_ratings[GP_SHORTSTOP] = bat.position_ratings_raw[GP_SHORTSTOP] =
            static_cast<int16_t>(std::max<int16_t>(c.bat_rating, 0));
        bat.tired = c.bat_tired;
        bat.player->club().strategy_no_pinch_if_rested = c.bat_never_when_rested;
        EXPECT_EQ(game->has_substitute(0, GP_SHORTSTOP), c.expected) << c.name;
    }
}

// The pinch-hit decision at the start of a plate appearance draws only where a pinch hitter could come in: a rout
// draws once (with a bench), the late close game chooses without a draw, anything else draws nothing.
TEST_F(SUBSTITUTIONS, APinchHitDecisionDrawsOnlyWhereAPinchHitterCouldComeIn) {
    start(true);
    ASSERT_NO_FATAL_FAILURE(put_shortstop_at_bat());
    const struct {
        int32_t inning, away, home;
        bool bench;
        int32_t draws;
    } cases[] = {
        {3, 0, 0, true, 0},  {6, 9, 0, true, 0},  {6, 10, 0, true, 1}, {6, 10, 0, false, 0},
        {8, 7, 0, true, 1},  {8, 7, 0, false, 0}, {8, 0, 0, true, 0},  {9, 0, 1, false, 0},
    };
    for (const auto& c : cases) {
        score(c.away, c.home, c.inning);
        game->balls = game->strikes = 0;
        for (int32_t slot = 9; slot < 13; ++slot) game->players[reserve(0, slot)].used_in_game = c.bench ? 0 : 1;
        const uint32_t before = current_random_source().get_state();
        const bool needed = game->pinch_hit_needed(0);
        GAME_RANDOM probe(before);
        int32_t draws = 0;
        while (probe.get_state() != current_random_source().get_state() && draws <= 20) {
            probe.next();
            ++draws;
        }
        EXPECT_EQ(draws, c.draws) << c.inning << " " << c.away << "-" << c.home << " bench " << c.bench;
        if (!c.bench) {
            EXPECT_FALSE(needed);
        }
        game->chosen_substitute = NO_GAME_PLAYER;
    }
}

// Before the sixth inning a batter other than the pitcher keeps his place unless he is hurt; an all-star or
// spring game sends a pinch hitter from the fourth inning for a batter who has been up three times, and
// never for one who is never to be pinch-hit for.
TEST_F(SUBSTITUTIONS, EarlyInningsKeepTheBatterUnlessHeIsHurtOrTheGameIsAnExhibition) {
    start(true);
    ASSERT_NO_FATAL_FAILURE(put_shortstop_at_bat());
    GAME_PLAYER& batter = game->players[game->batter];
    const struct {
        const char* what;
        int16_t type;
        int32_t inning, plate_appearances;
        bool hurt, never;
        bool needed;
    } cases[] = {
        {"regular, third inning", GT_REGULAR, 3, 3, false, false, false},
        {"regular, fifth inning", GT_REGULAR, 5, 3, false, false, false},
        {"regular, third inning, hurt", GT_REGULAR, 3, 1, true, false, true},
        {"spring, fourth inning", GT_SPRING, 4, 3, false, false, true},
        {"spring, fourth inning, up twice", GT_SPRING, 4, 2, false, false, false},
        {"spring, third inning", GT_SPRING, 3, 3, false, false, false},
        {"all-star, fifth inning", GT_ALLSTAR, 5, 4, false, false, true},
        {"all-star, fifth inning, never pinch-hit", GT_ALLSTAR, 5, 4, false, true, false},
        {"all-star, second inning, hurt", GT_ALLSTAR, 2, 0, true, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        score(0, 0, c.inning);
        game->scheduled_game->game_type = c.type;
        game->balls = game->strikes = 0;
        batter.batting.pa = static_cast<decltype(batter.batting.pa)>(c.plate_appearances);
        batter.injured_in_game = c.hurt ? 1 : 0;
        batter.player->club().strategy_never_pinch_hit = c.never ? 1 : 0;
        EXPECT_EQ(game->pinch_hit_needed(0), c.needed);
        game->chosen_substitute = NO_GAME_PLAYER;
    }
}

TEST_F(SUBSTITUTIONS, ARemovedRunnerIsReplacedOnHisBaseAndAnInvalidSlotChangesNothing) {
    start(true);
    GAME_SIDE& away = game->sides[0];
    const int32_t slot = slot_of_position(0, GP_SHORTSTOP);
    const int16_t hurt = away.order[slot].player;
    game->runners[1] = hurt;
    game->players[hurt].injured_in_game = 1;
    game->replace_removed_player(0, hurt);
    const int16_t substitute = away.order[slot].player;
    EXPECT_NE(substitute, hurt);
    EXPECT_EQ(away.order[slot].position, GP_SHORTSTOP);
    EXPECT_EQ(away.fielders[GP_SHORTSTOP], substitute);
    EXPECT_EQ(game->runners[1], substitute);

    const GAME_ORDER_SLOT before = away.order[0];
    game->insert_player_lineup(reserve(0, 12), 0, 9, GP_LEFT_FIELD);
    EXPECT_EQ(away.order[0].player, before.player);
    EXPECT_EQ(away.order[0].position, before.position);
}

// A manager's hurt batter leaves his place in the order empty for the manager to fill: the pinch hitter he
// puts there follows the hurt man, whom his box-score note names.
TEST_F(SUBSTITUTIONS, APinchHitterInAPlaceLeftEmptyFollowsTheManWhoLeftIt) {
    start(true);
    GAME_SIDE& away = game->sides[0];
    away.human_substitutions = 1;
    game->quick_mode = 0;
    const int32_t slot = slot_of_position(0, GP_SHORTSTOP);
    const int16_t hurt = away.order[slot].player;
    game->players[hurt].injured_in_game = 1;
    game->replace_removed_player(0, hurt);
    ASSERT_EQ(away.order[slot].player, NO_GAME_PLAYER) << "the manager fills the place";
    const int16_t hitter = reserve(0, 12);
    game->insert_player_lineup(hitter, 0, slot, GP_PINCH_HITTER);
    EXPECT_EQ(game->players[hitter].substitution_number, 1);
    EXPECT_EQ(game->players[hitter].replaced_player, hurt);
}

// Until the game's first pitch a position the manager gives corrects his lineup: a player plays the position
// he holds at the first pitch, once, and what he held before it is not among his positions played. From the
// first pitch on, each position he takes is one more.
TEST_F(SUBSTITUTIONS, PositionsGivenBeforeTheFirstPitchCorrectTheLineup) {
    start(true);
    GAME_SIDE& away = game->sides[0];
    const int32_t second = slot_of_position(0, GP_SECOND_BASE);
    const int32_t third = slot_of_position(0, GP_THIRD_BASE);
    const int16_t a = away.order[second].player;
    const int16_t b = away.order[third].player;
    const auto played = [&](int16_t index) {
        std::vector<int32_t> positions;
        for (uint8_t code : game->players[index].positions_played)
            if (code != 0) positions.push_back(code);
        return positions;
    };
    ASSERT_EQ(game->pitch_count, 0);
    // The second baseman goes to third and back to second; the third baseman takes second and then third.
    game->change_lineup_defense(0, second, GP_THIRD_BASE);
    game->change_lineup_defense(0, third, GP_SECOND_BASE);
    game->change_lineup_defense(0, second, GP_SECOND_BASE);
    game->change_lineup_defense(0, third, GP_THIRD_BASE);
    EXPECT_EQ(played(a), std::vector<int32_t>{GP_SECOND_BASE});
    EXPECT_EQ(played(b), std::vector<int32_t>{GP_THIRD_BASE});
    game->change_lineup_defense(0, second, GP_THIRD_BASE);
    game->change_lineup_defense(0, third, GP_SECOND_BASE);
    EXPECT_EQ(played(a), std::vector<int32_t>{GP_THIRD_BASE});
    const uint8_t* own = game->players[a].player->live_part().positions_played;
    EXPECT_EQ(std::count(own, own + PLAYER_GAME_POSITIONS, GP_SECOND_BASE), 0) << "his own record agrees";
    EXPECT_EQ(away.fielders[GP_THIRD_BASE], a);
    EXPECT_EQ(away.fielders[GP_SECOND_BASE], b);

    game->pitch_count = 1;
    game->change_lineup_defense(0, second, GP_SECOND_BASE);
    EXPECT_EQ(played(a), (std::vector<int32_t>{GP_THIRD_BASE, GP_SECOND_BASE}));
}

TEST_F(SUBSTITUTIONS, TheLateDefensiveReplacementNeedsALeadOfOneToThreeAndABetterGlove) {
    start(true);
    GAME_SIDE& away = game->sides[0];
    const int32_t slot = slot_of_position(0, GP_SHORTSTOP);
    const int16_t regular = away.order[slot].player;
    const int16_t glove = reserve(0, 10);
    game->players[regular].batting.pa = 3;
    game->players[regular].position_ratings[GP_SHORTSTOP] = 50;
    game->players[glove].position_ratings[GP_SHORTSTOP] = 55;
    score(3, 1, 9);
    game->make_defensive_substitutions(0);
    EXPECT_EQ(away.order[slot].player, regular);  // 55 is not above 1.1 x 50
    score(3, 0, 8);
    game->players[glove].position_ratings[GP_SHORTSTOP] = 80;
    game->make_defensive_substitutions(0);
    EXPECT_EQ(away.order[slot].player, regular);  // not before the ninth
    score(5, 1, 9);
    game->make_defensive_substitutions(0);
    EXPECT_EQ(away.order[slot].player, regular);  // a lead of four
    score(3, 1, 9);
    game->make_defensive_substitutions(0);
    EXPECT_EQ(away.order[slot].player, glove);
    EXPECT_EQ(away.fielders[GP_SHORTSTOP], glove);
}

// The side taking the field makes its late replacement as the half-inning starts, before its first step; a
// side whose manager makes his own changes keeps its fielder.
TEST_F(SUBSTITUTIONS, TheSideTakingTheFieldMakesItsLateReplacementAsTheHalfInningStarts) {
    for (const uint8_t human : {uint8_t{0}, uint8_t{1}}) {
        SCOPED_TRACE(human != 0 ? "the manager's own changes" : "the computer's");
        start(true);
        game->quick_mode = 0;
        GAME_SIDE& away = game->sides[0];
        away.human_substitutions = human;
        const int32_t slot = slot_of_position(0, GP_SHORTSTOP);
        const int16_t regular = away.order[slot].player;
        const int16_t glove = reserve(0, 10);
        game->players[regular].batting.pa = 3;
        game->players[regular].position_ratings[GP_SHORTSTOP] = 50;
        game->players[glove].position_ratings[GP_SHORTSTOP] = 80;
        score(3, 1, 9);
        game->outs = 3;  // the top of the ninth is over
        game->start_half_inning();
        ASSERT_EQ(game->fielding_side, 0);
        EXPECT_EQ(away.order[slot].player, human != 0 ? regular : glove);
        EXPECT_EQ(away.fielders[GP_SHORTSTOP], human != 0 ? regular : glove);
    }
}

TEST_F(SUBSTITUTIONS, ABrawlNeedsASubstituteOnBothSides) {
    start(true);
    int32_t brawls = 0;
    for (int32_t n = 0; n < 200; ++n) {
        for (const std::unique_ptr<PLAYER>& p : fixture.players) p->suspended = 0;
        auto g = game_fixture::started_game(fixture, true);
        ASSERT_NE(g, nullptr);
        g->sides[0].recent_outcomes[GAME_RECENT_OUTCOMES - 1] = PA_HOME_RUN;
        // The bench's outfielder can play the leadoff man's position; on odd
        // rounds the visitors' bench is used up.
        const int16_t batter = g->batter;
        const int32_t position = g->players[batter].game_position;
        for (int32_t slot = 9; slot < 13; ++slot) {
            GAME_PLAYER& bench = g->players[g->find_game_player(fixture.player(0, slot).id)];
            bench.position_ratings[position] = 60;
            if (n % 2 == 1) bench.used_in_game = 1;
        }
        g->resolve_hit_by_pitch();
        if (g->players[batter].ejected) {
            ++brawls;
            EXPECT_EQ(n % 2, 0);
            EXPECT_NE(g->runners[0], batter);  // his substitute took first base
            EXPECT_NE(g->runners[0], NO_GAME_PLAYER);
        }
    }
    // A provoked hit batter (one draw in three after a home run) on the even rounds only.
    EXPECT_GT(brawls, 15);
    EXPECT_LT(brawls, 55);
}

}  // namespace
