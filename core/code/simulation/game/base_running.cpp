// Base running: moving runners, and the close plays on the bases: tag-ups after a caught fly, first to
// third and second to home on a single, first to home on a double, with the throws that follow.
#include <algorithm>

#include "model/league/league.h"
#include "model/player/player.h"
#include "model/team/strategy_settings.h"
#include "model/world/scheduled_game.h"
#include "mytools/number_helpers.h"
#include "mytools/random_draws.h"
#include "simulation/game/engine_values.h"
#include "simulation/game/game.h"
#include "simulation/game/game_presentation.h"

namespace {

// Tries and successes are figures on this scale, so 95000 stands for 95 percent before the
// engine's own frequency or success setting is applied.
constexpr int32_t CHANCE_RANGE = 100000;
// The tag-up from third draws both its try and its success against this smaller range, so the same
// figure means a better chance there than in the other plays.
constexpr int32_t TAG_FROM_THIRD_RANGE = 90000;

}  // namespace

// Moves the runner on base (0 first, 1 second, 2 third) and whoever he would run into. With the
// bases loaded and one base from first, the runner on second is moved first, he pushes the runner
// on third home, and only then does the runner on first move. An empty base or a third out makes
// the call do nothing.
void GAME::advance_runner(int32_t base, int32_t bases, bool silent) {
    if (outs >= 3 || base < 0 || base > 2 || bases < 1) return;
    // Once the side batting last leads in the ninth or later, further moves are dropped. Runners
    // waiting in scorers count as runs here because runs_of does not hold them yet. Silent moves
    // skip this test.
    if (!silent && inning() >= 9 && batting_side == 1 &&
        runs_of(1) + static_cast<int32_t>(scorers.size()) > runs_of(0)) {
        return;
    }
    const int16_t runner = runners[base];
    if (runner == NO_GAME_PLAYER) return;
    int32_t target = base + bases;
    // The runner on second makes room first, by the same number of bases. If second is empty the
    // inner call returns at once.
    if (base == 0 && bases == 1) advance_runner(1, 1, false);
    if (base == 0 && bases == 2) advance_runner(1, 2, false);
    // Told while he still stands on his base, after the runners ahead of him.
    if (!silent) announce_event(EVENT_RUNNER_ADVANCE, bases, base);
    runners[base] = NO_GAME_PLAYER;
    if (target >= 3) {
        // Reaching home only queues the runner; no run is added to the score here.
        scorers.push_back(runner);
    } else {
        // A runner already on the target base would be overrun: he is pushed ahead first.
        if (runners[target] != NO_GAME_PLAYER) {
            // He is put back on his old base while the runner ahead is pushed, so the bases show
            // everyone during the inner call. The target always lies ahead of base, so that call
            // cannot move him.
            runners[base] = runner;
            advance_runner(target, 1, true);
            runners[base] = NO_GAME_PLAYER;
        }
        runners[target] = runner;
    }
}

// Only empties the base. The out, the credits and the announcement are left to the caller.
void GAME::remove_runner(int32_t base) { runners[base] = NO_GAME_PLAYER; }

// The runner is out on his tag-up, which makes a double play with the caught fly. ball_fielder and
// covering_fielder must be set before the call, since assist, putout and double play are credited
// from them.
void GAME::doubled_off(int32_t base) {
    remove_runner(base);
    record_out();
    credit_assist(ball_fielder);
    credit_putout(covering_fielder);
    credit_double_play(ball_fielder);
    credit_double_play(covering_fielder);
    append_double_play_fielders(ball_fielder, covering_fielder, 0);
    ++sides[fielding_side].double_plays;
    if (is_regular_season() && league != nullptr) ++league->season_pitching_totals.dp;
    // A runner put out is no longer left on base; the test keeps the count from going below zero.
    if (half_inning_lob > 0) --half_inning_lob;
}

// Common ending of the tag-ups from first and second. The caller has already drawn the result and
// made sure that the next base is empty, so the runner can be placed there directly. A negative
// throw_target leaves out the check for a throwing error.
void GAME::finish_tag_up(int32_t base, int16_t runner, bool safe, const char* question,
                         int32_t throw_target) {
    // The question comes before the announcements and any change, so a manager's no leaves the
    // runner and the outs as they were.
    if (sides[batting_side].human_baserunning && !quick_mode && !ask_manager_question(question, runner)) return;
    announce_event(EVENT_EXTRA_BASE_TRY, 1, base + 1);
    announce_event(EVENT_EXTRA_BASE_THROW, safe ? 0 : 1, base + 1, 1, 1);
    // A throwing error ends the play here, and neither the advance nor the out below is applied.
    if (throw_target >= 0 && check_outfield_throw_error(ball_fielder, throw_target)) return;
    if (safe) {
        runners[base + 1] = runner;
        runners[base] = NO_GAME_PLAYER;
    } else {
        doubled_off(base);
    }
}

// close_play picks which injuries are possible: a collision of catcher and runner, or a strain
// from running or throwing. Callers must therefore set it before this call.
void GAME::check_home_play_injuries(int16_t runner) {
    // The first check that finds an injury ends the checks.
    if (close_play) {
        (void)(check_in_game_injury(get_lineup_player(GP_CATCHER), INJURY_CAUSE_PLATE_COLLISION) ||
               check_in_game_injury(runner, INJURY_CAUSE_PLATE_COLLISION));
    } else {
        (void)(check_in_game_injury(runner, INJURY_CAUSE_RUNNING) ||
               check_in_game_injury(get_ball_fielder(), INJURY_CAUSE_THROWING));
    }
}

// After the runner on third has scored on a fly, the one on second may follow to third. It must
// run after that score, since an occupied third base ends it. With a speed value of 100 he goes in
// 99 of 200 cases at depth 4, and in 99 of 500 at depth 3 with a sector above 3.
void GAME::trailing_runner_on_sacrifice_fly() {
    const int16_t trailing = runners[1];
    if (trailing == NO_GAME_PLAYER || runners[2] != NO_GAME_PLAYER) return;
    const int32_t speed = get_runner_speed_value(*players[trailing].player);
    if ((ball_depth == 4 && random_1_to_n(200) < speed) || (ball_depth == 3 && ball_sector > 3 && random_1_to_n(500) < speed)) {
        advance_runner(1, 1, false);
    }
}

// Picks the close play from the base where the runner stands now and the result of the plate
// appearance. On hits the runners have already taken their ordinary bases: on a single, base 1
// holds the man who began on first, and on a double, base 2 holds him. Other outcomes start no
// play.
void GAME::advance_base_close(int32_t base) {
    if (outs >= 3) return;
    if (inning() >= 9 && batting_side == 1 && runs_of(1) + static_cast<int32_t>(scorers.size()) > runs_of(0))
        return;
    // Cleared for each play, so that an earlier collision at a base cannot steer the injury checks
    // of this one.
    close_play = 0;
    // A runner on first has a close play only after a caught fly; on a hit he is the batter, who
    // is handled inside the plays of the runners ahead.
    if (base < 0 || base > 2 || runners[base] == NO_GAME_PLAYER || (base == 0 && pa_outcome != PA_FLY_OUT)) {
        report_error("Wrong base in advance_base_close!");
        return;
    }
    if (base == 0) {
        close_tag_up_from_first();
    } else if (base == 1) {
        if (pa_outcome == PA_FLY_OUT) close_tag_up_from_second();
        if (pa_outcome == PA_SINGLE) close_first_to_third();
    } else {
        if (pa_outcome == PA_FLY_OUT) close_tag_up_from_third();
        if (pa_outcome == PA_SINGLE) close_second_to_home();
        if (pa_outcome == PA_DOUBLE) close_first_to_home();
    }
}

namespace {

// What the close plays read of the runner, the fielder and the batting side.
struct CLOSE_PLAY_VALUES {
    int32_t sp = 0;  // speed rating
    int32_t br = 0;  // base-running rating
    int32_t s = 0;   // runner speed value
    int32_t rr = 0;  // his own base-running strategy value
    // Stays 0 when no fielder is found, which the formulas treat as the weakest arm.
    int32_t a = 0;   // the ball fielder's outfield arm (0: no fielder)
    // The team's running strategy in the current situation as a percentage, 50 to 150. It serves
    // only as the basis of m.
    int32_t v = 100;
    // Basis of the success figure, 85 to 115. It falls as the team runs more boldly, so more tries
    // are paid for with more outs.
    int32_t u = 100;
    // Percentage applied to the wish to try, from the team's strategy and the runner's own.
    int32_t m = 100;
    double l = 1.0;  // the league's base-running modifier
};

// Gathers ratings and strategies into the figures shared by all the close plays. The runner must
// be a real player index, since his entry is read without a test.
CLOSE_PLAY_VALUES close_play_values(const GAME& game, int16_t runner) {
    CLOSE_PLAY_VALUES values;
    const PLAYER& p = *game.players[runner].player;
    const RUNNING_RATINGS& running = p.ratings.true_ratings.running_ratings;
    values.sp = running.speed;
    values.br = running.baserunning;
    values.s = get_runner_speed_value(p);
    values.rr = std::clamp(p.club().strategy_running, -5, 5);
    const int16_t fielder = game.get_ball_fielder();
    if (fielder != NO_GAME_PLAYER)
        values.a = game.players[fielder].player->ratings.true_ratings.fielding_ratings.outfield_arm;
    const int32_t t = std::clamp(game.get_situation_strategy(game.batting_side).running, -5, 5);
    values.v = 100 + 10 * t;
    values.u = 100 - 3 * t;
    // A runner whose own strategy overrides the team's ignores the situation; otherwise his value
    // shifts the team's by half as much. With t = 2 and rr = 3, v is 120, and m is 130 with the
    // override and 135 without it.
    values.m = p.club().strategy_override_team ? 100 + 10 * values.rr : values.v + 5 * values.rr;
    // The league's base-running modifier: its outfield-assists modifier (more
    // assists, more runners thrown out).
    if (game.league != nullptr && game.league->engine_mod_outfield_assists > 0) {
        // A modifier of zero or less counts as not set and leaves l at 1.
        values.l = game.league->engine_mod_outfield_assists;
    }
    return values;
}

// The success figure with the league's base-running modifier: 100000 - rnd((100000 - s) x L).
int32_t with_league_modifier(int32_t s, double l) {
    // The chance of failure is scaled, not the success itself: 95000 with l = 1.2 becomes 94000. A
    // large l can push the result below zero (40000 with l = 2 gives -20000), which is why the
    // callers test for s2 > 0.
    return CHANCE_RANGE - round_to_int((CHANCE_RANGE - s) * l);
}

}  // namespace

void GAME::close_tag_up_from_first() {
    const int16_t runner = runners[0];
    if (runners[1] != NO_GAME_PLAYER) return;
    const CLOSE_PLAY_VALUES x = close_play_values(*this, runner);
    // Only a deep fly is worth the try, and the shallower of the two depths needs a clearly faster
    // runner.
    if (!((ball_depth == 3 && x.s > 125) || (ball_depth == 4 && x.s > 75))) return;
    const int32_t b = ball_depth == 3 ? 3000 : 10000;
    // At depth 4 with speed 120, arm 100 and m = 100 this gives 12000. A much better arm than
    // speed makes it negative, and then he never tries.
    const int32_t f = round_to_int(x.m * (b + 100.0 * (x.sp - x.a)) / 100.0);
    // Must be set before finish_tag_up, which credits this fielder with the putout. On a ball to
    // centre the batter's side decides.
    covering_fielder = ball_sector > 3    ? GP_SECOND_BASE
                       : ball_sector == 3 ? (batter_left_side ? GP_SECOND_BASE : GP_SHORTSTOP)
                                          : GP_SHORTSTOP;
    // With neutral strategies and speed value and arm both 100 this is 90000 - 5000 = 85000. The
    // cap applies before the league's modifier, so a modifier below 1 can still lift the figure
    // above 98000.
    const int32_t s = std::min(98000, round_to_int((x.u - 3 * x.rr) * 900.0) + 50 * (x.s - 2 * x.a));
    const int32_t s2 = with_league_modifier(s, x.l);
    if (!(f > 0 && random_chance_scaled(f, CHANCE_RANGE, gs_engine.tagup_first_frequency))) return;
    const bool safe = s2 > 0 && random_chance_scaled(s2, CHANCE_RANGE, gs_engine.tagup_first_success);
    finish_tag_up(
        0, runner, safe,
        "Do you want to signal %n to tag up from first base and try for second base? The ball is %b "
        "and %p has a %a arm.",
        -1);
}

void GAME::close_tag_up_from_second() {
    const int16_t runner = runners[1];
    // Third base must be free. A ball to sectors 0 to 2 gives a chance only at depth 4, so at
    // depths 2 and 3 the lower figures below apply to sector 3 alone.
    if (ball_depth < 2 || runners[2] != NO_GAME_PLAYER || !(ball_sector >= 3 || ball_depth == 4)) return;
    const CLOSE_PLAY_VALUES x = close_play_values(*this, runner);
    int32_t p = 0;
    if (ball_depth == 2) p = (ball_sector > 3 ? 10000 : 5000) + 50 * (x.s - x.a);
    if (ball_depth == 3) p = (ball_sector > 3 ? 30000 : 15000) + 50 * (2 * x.s - x.a);
    if (ball_depth == 4) p = (ball_sector > 3 ? 75000 : 50000) + 100 * (x.s - x.a);
    // A figure this high means he takes third unchallenged, with no draw and no question to the
    // manager. At depth 3 in sector 4, with speed value and arm both 100, p is 30000 + 5000 =
    // 35000 and he goes.
    if (p >= 30000 &&
        (ball_depth == 4 || (ball_depth == 3 && (ball_sector >= 3 || fielding_difficulty >= 3)))) {
        announce_event(EVENT_EXTRA_BASE_TRY, 1, 2);
        announce_event(EVENT_EXTRA_BASE_THROW, 0, 2, 0, 0);
        runners[2] = runner;
        runners[1] = NO_GAME_PLAYER;
        return;
    }
    const int32_t f = round_to_int(x.m * p / 100.0);
    covering_fielder = GP_THIRD_BASE;
    // With neutral strategies, base running 120 and arm 100 this is 80000 + 12000 - 15000 = 77000.
    const int32_t s = std::min(99800, round_to_int((x.u - 3 * x.rr) * 800.0) + 100 * x.br - 150 * x.a);
    const int32_t s2 = with_league_modifier(s, x.l);
    if (!(f > 0 && random_chance_scaled(f, CHANCE_RANGE, gs_engine.tagup_second_frequency))) return;
    const bool safe = s2 > 0 && random_chance_scaled(s2, CHANCE_RANGE, gs_engine.tagup_second_success);
    finish_tag_up(
        1, runner, safe,
        "Do you want to signal %n to tag up from second base and try for third base? The ball is %b "
        "and %p has a %a arm.",
        2);
}

// The single has already moved the runner to second, so he is read from runners[1], while
// runner_going[0] still tells whether he had started from first with the pitch. The batter stands
// on first.
void GAME::close_first_to_third() {
    const int16_t runner = runners[1];
    if (infield_hit) return;
    const CLOSE_PLAY_VALUES x = close_play_values(*this, runner);
    const bool going = runner_going[0] != 0;
    // The try grows from the left-field line (0) to the right-field line (6), as the throw to
    // third gets longer.
    static constexpr int32_t BY_SECTOR[7] = {2000, 2000, 5000, 25000, 55000, 85000, 85000};
    double p = BY_SECTOR[std::clamp(ball_sector, 0, 6)];
    // A ground ball or a soft one gives the runner more time; a hard one less, and to centre or right the
    // runner who was not going holds. Both apply to a hard ground ball.
    if (ball_type == BALL_GROUND || ball_speed == BALL_SOFT) p = round_to_int(p * 1.25);
    if (ball_speed == BALL_HARD) p = ball_sector > 2 && !going ? 0 : round_to_int(p * 0.7);
    if (ball_depth >= 3) p += (ball_depth - 2) * 2500;
    // The speed value acts as a percentage: 100 gives 50 + 66 = 116. With 55000 for sector 4 and
    // an arm of 100, p becomes 63800 - 4000 = 59800.
    p = round_to_int(p * (x.s / 2 + 66) / 100.0) - 40 * x.a;
    if (outfield_alignment == OUTFIELD_IN) p -= 8000;
    if (going) {
        p += 10000;
    } else if (outs == 2) {
        p += 5000;
    }
    // Slower runners who were not going stop at second on balls to the left side. The test comes
    // after all the bonuses so that it wipes them out, and f = 0 then ends the play below.
    if (!going && ball_type != BALL_POPUP &&
        ((ball_sector < 3 && x.s < 120) || (ball_sector < 2 && x.s < 150))) {
        p = 0;
    }
    const int32_t f = round_to_int(x.m * p / 100.0);
    covering_fielder = GP_THIRD_BASE;
    relay_fielder = 0;
    const int32_t s =
        std::min(99800, round_to_int((x.u - 3 * x.rr) * (95500.0 - 2000 * outs) / 100) + 40 * (x.br - x.a));
    const int32_t s2 = with_league_modifier(s, x.l);
    // Marks a doubtful try: one time in four, or when the draw beats his speed rating. A runner
    // who was going never holds.
    const bool hold = (random_1_to_n(4) == 1 || random_1_to_n(200) > x.sp) && !going;
    if (!(f > 0 && random_chance_scaled(f, CHANCE_RANGE, gs_engine.extra_base_from_second_frequency))) return;
    const bool safe =
        s2 > 0 && random_chance_scaled(s2, CHANCE_RANGE, gs_engine.extra_base_from_second_success);
    // The human manager is asked only when the try is doubtful or would fail; a clear advance goes
    // ahead without him.
    if (sides[batting_side].human_baserunning && !quick_mode && (!safe || hold) &&
        !ask_manager_question("Do you want to signal %n to round second base and try for third base? "
                              "The ball is %b and %p has a %a arm.", runner)) {
        return;
    }
    announce_event(EVENT_EXTRA_BASE_TRY, 0, 2);
    announce_event(EVENT_EXTRA_BASE_THROW, safe ? 0 : 1, 2, 0, 1);
    if (check_outfield_throw_error(ball_fielder, 2)) return;
    if (ball_sector == 3 && runners[2] == NO_GAME_PLAYER && check_rare_play(3)) return;
    const int16_t batter_runner = runners[0];
    const int32_t batter_speed =
        batter_runner != NO_GAME_PLAYER ? get_runner_speed_value(*players[batter_runner].player) : 0;
    if (safe) {
        // The batter takes second behind him in 99 of 700 cases at a speed value of 100.
        if (batter_runner != NO_GAME_PLAYER && random_1_to_n(700) < batter_speed) {
            // The runner is put on third before the batter moves, because advance_runner from
            // first would otherwise push the man on second once more.
            runners[2] = runner;
            runners[1] = NO_GAME_PLAYER;
            check_in_game_injury(runner, INJURY_CAUSE_RUNNING);
            advance_runner(0, 1, false);
        } else {
            if (hold) {
                close_play = 1;
                check_in_game_injury(get_ball_fielder(), INJURY_CAUSE_THROWING);
            }
            runners[2] = runner;
            runners[1] = NO_GAME_PLAYER;
            check_in_game_injury(runner, INJURY_CAUSE_RUNNING);
        }
        return;
    }
    credit_assist(ball_fielder);
    credit_putout(GP_THIRD_BASE);
    (void)(check_in_game_injury(runner, INJURY_CAUSE_RUNNING) ||
           check_in_game_injury(get_lineup_player(GP_THIRD_BASE), INJURY_CAUSE_BASE_COLLISION) ||
           check_in_game_injury(runner, INJURY_CAUSE_BASE_COLLISION) ||
           check_in_game_injury(get_ball_fielder(), INJURY_CAUSE_THROWING));
    // Second is emptied before the batter may move up on the throw, so that the runner just put
    // out is not pushed along.
    remove_runner(1);
    record_out();
    if (outs < 3 && batter_runner != NO_GAME_PLAYER && random_1_to_n(200) < batter_speed) advance_runner(0, 1, false);
}

void GAME::close_tag_up_from_third() {
    const int16_t runner = runners[2];
    // Only a fly caught by an outfielder gives the runner on third a chance.
    if (ball_fielder < GP_LEFT_FIELD || ball_fielder > GP_RIGHT_FIELD) return;
    const CLOSE_PLAY_VALUES x = close_play_values(*this, runner);
    // The league's tag-up-from-third modifier: its sacrifice-fly modifier.
    const double q = league != nullptr && league->engine_mod_sac_fly > 0 ? league->engine_mod_sac_fly : 1.0;
    const int32_t frequency = gs_engine.tagup_third_frequency;
    // Used at depth 2 against a draw of 400. Speed 120, arm 100, frequency 100 and q = 1 give 180
    // - 100 = 80, or one case in five.
    const int32_t big_x = round_to_int((round_to_int(1.5 * x.sp) - x.a) * frequency / 100.0 * q);
    // In a league with q below 0.9 the sure run is not always looked at: q = 0.8 lets it through
    // in 79 of 100 cases. Otherwise the contested play below decides.
    const bool considered = q >= 0.9 || random_1_to_n(100) < round_to_int(q * 100);
    if (considered) {
        // Any one of these scores him without a contested throw and without asking the manager. At
        // depth 3, with frequency 100 and q = 1, a speed of 75 already covers the whole draw of
        // 150.
        const bool automatic =
            ball_depth == 4 || (x.sp > 130 && ball_depth >= 2) || fielding_difficulty == 4 ||
            (ball_depth == 3 && random_1_to_n(150) <= round_to_int(2.0 * x.sp * frequency / 100.0 * q)) ||
            (ball_depth == 2 && random_1_to_n(400) <= big_x);
        if (automatic) {
            announce_event(EVENT_EXTRA_BASE_TRY, 1, 3);
            announce_event(EVENT_EXTRA_BASE_THROW, 0, 3, 1, 0);
            advance_runner(2, 1, false);
            sacrifice_fly = 1;
            trailing_runner_on_sacrifice_fly();
            return;
        }
    }
    int32_t b = 0;
    if (ball_depth == 1) {
        b = x.sp > 100 ? 20000 : 10000;
    } else {
        if (ball_depth == 3) b = 90000;
        if (ball_depth == 2) b = 75000;
        // A difficult catch replaces the figure of the depth, so at depth 3 it lowers 90000 to
        // 75000.
        if (fielding_difficulty >= 3) b = 75000;
    }
    const int32_t p = b + 100 * (x.sp - x.a);
    const int32_t f = round_to_int(x.m * p / 100.0);
    // With neutral strategies and speed value and arm both 100 this is 87000 - 5000 = 82000 out of
    // 90000. The league's base-running modifier is not applied here; q acts on the tries only.
    const int32_t s = std::min(98000, round_to_int((x.u - 3 * x.rr) * 870.0) + 50 * (x.s - 2 * x.a));
    if (!(f > 0 && random_chance_scaled(f, TAG_FROM_THIRD_RANGE, round_to_int(frequency * q)))) return;
    if (sides[batting_side].human_baserunning && !quick_mode &&
        !ask_manager_question("Do you want to signal %n to tag up from third base and try to score? "
                              "The ball is %b and %p has a %a arm.", runner)) {
        return;
    }
    announce_event(EVENT_EXTRA_BASE_TRY, 1, 3);
    covering_fielder = GP_CATCHER;
    if (check_outfield_throw_error(ball_fielder, 3)) return;
    if (ball_depth == 2 && random_1_to_n(30) == 1) close_play = 1;
    // Unlike in the other plays, the result is drawn after the manager's answer and after the
    // check for a throwing error.
    const bool safe = s > 0 && random_chance_scaled(s, TAG_FROM_THIRD_RANGE, gs_engine.tagup_third_success);
    announce_event(EVENT_EXTRA_BASE_THROW, safe ? 0 : 1, 3, 1, 1);
    if (safe) {
        advance_runner(2, 1, false);
        sacrifice_fly = 1;
        trailing_runner_on_sacrifice_fly();
        if (!check_in_game_injury(get_ball_fielder(), INJURY_CAUSE_THROWING) && close_play) {
            check_in_game_injury(get_lineup_player(GP_CATCHER), INJURY_CAUSE_PLATE_COLLISION);
        }
        return;
    }
    credit_assist(ball_fielder);
    credit_putout(GP_CATCHER);
    credit_double_play(ball_fielder);
    credit_double_play(GP_CATCHER);
    check_home_play_injuries(runner);
    remove_runner(2);
    // The other runners move up before the out is recorded, since advance_runner does nothing once
    // there are three outs. Second goes first to make room for first.
    advance_runner(1, 1, false);
    advance_runner(0, 1, false);
    record_out();
    append_double_play_fielders(ball_fielder, GP_CATCHER, 0);
    ++sides[fielding_side].double_plays;
    if (is_regular_season() && league != nullptr) ++league->season_pitching_totals.dp;
    if (half_inning_lob > 0) --half_inning_lob;
}

// The single has already brought the runner from second to third, so he is read from runners[2],
// and runner_going[1] tells whether he had started from second.
void GAME::close_second_to_home() {
    const int16_t runner = runners[2];
    if (infield_hit) return;
    const CLOSE_PLAY_VALUES x = close_play_values(*this, runner);
    const bool going = runner_going[1] != 0;
    static constexpr int32_t BY_OUTS[3] = {20000, 50000, 70000};
    static constexpr int32_t SUCCESS_BY_OUTS[3] = {95000, 94000, 92500};
    const int32_t out_index = std::clamp<int32_t>(outs, 0, 2);
    // The bonus for going is added before the percentages, so it is scaled too: one out and going
    // gives 75000, and a ground ball raises that to 90000.
    double p = BY_OUTS[out_index] + (going ? 25000 : 0);
    // Only one of the two adjustments applies, so a hard ground ball gets the gain and not the
    // loss.
    if (ball_type == BALL_GROUND || ball_speed == BALL_SOFT || ball_depth >= 3) {
        p = round_to_int(p * 1.2);
    } else if (ball_speed == BALL_HARD) {
        p = round_to_int(p * 0.75);
    }
    // With an arm of 100 the balance lies near a speed value of 112: a value of 100 costs 2500,
    // and 120 adds 1500.
    p += 50 * (4 * x.s - x.a - 350);
    if (outfield_alignment == OUTFIELD_IN) p -= 30000;
    const int32_t f = round_to_int(x.m * p / 100.0);
    relay_fielder = GP_SHORTSTOP;
    const int32_t s = std::min(
        99800, round_to_int((x.u - 3 * x.rr) * SUCCESS_BY_OUTS[out_index] / 100.0) + 20 * x.br - 30 * x.a);
    const int32_t s2 = with_league_modifier(s, x.l);
    const bool hold = x.s < 150 && random_1_to_n(200) > x.sp && !going;
    if (!(f > 0 && random_chance_scaled(f, CHANCE_RANGE, gs_engine.extra_base_from_third_frequency))) return;
    const bool safe =
        s2 > 0 && random_chance_scaled(s2, CHANCE_RANGE, gs_engine.extra_base_from_third_success);
    if (sides[batting_side].human_baserunning && !quick_mode && (!safe || hold) &&
        !ask_manager_question("Do you want to signal %n to round third base and try to score? "
                              "The ball is %b and %p has a %a arm.", runner)) {
        return;
    }
    announce_event(EVENT_EXTRA_BASE_TRY, 0, 3);
    // Out at the plate is the throw home beating him; a throw on to third is a later play of its own.
    announce_event(EVENT_EXTRA_BASE_THROW, safe ? 0 : 1, 3, 0, safe ? 1 : 0);
    covering_fielder = GP_CATCHER;
    // The draw comes first, so a throwing error is looked for in only one of four plays.
    if (random_1_to_n(4) == 1 && check_outfield_throw_error(ball_fielder, 3)) return;
    if (safe && !hold) {
        advance_runner(2, 1, false);
        const int16_t trailing = runners[1];
        if (trailing != NO_GAME_PLAYER) {
            const int32_t trailing_br =
                players[trailing].player->ratings.true_ratings.running_ratings.baserunning;
            // The man behind him may be caught going to third. With one out and base running 50
            // the draw is from 15 + 5 = 20, so one case in 20; a rating of 100 or more rules it
            // out.
            if (random_1_to_n(5 * (4 - outs) + trailing_br / 10) == 1 && trailing_br < 100) {
                covering_fielder = GP_THIRD_BASE;
                credit_assist(ball_fielder);
                credit_assist(relay_fielder);
                credit_putout(GP_THIRD_BASE);
                (void)(check_in_game_injury(get_lineup_player(GP_THIRD_BASE), INJURY_CAUSE_BASE_COLLISION) ||
                       check_in_game_injury(trailing, INJURY_CAUSE_BASE_COLLISION));
                remove_runner(1);
                record_out();
            } else if (random_1_to_n(30) == 1) {
                covering_fielder = GP_THIRD_BASE;
                relay_fielder = GP_SHORTSTOP;
                advance_runner(1, 1, false);
            }
        }
        return;
    }
    if (safe) {
        // Set before the injury checks, which read it to choose between a collision and a strain.
        if (random_1_to_n(1000) == 1) close_play = 1;
        advance_runner(2, 1, false);
        check_home_play_injuries(runner);
        const int16_t on_first = runners[0];
        // On the throw home both runners behind may move up, in 99 of 175 cases at a base-running
        // rating of 100.
        if (on_first != NO_GAME_PLAYER &&
            random_1_to_n(175) < players[on_first].player->ratings.true_ratings.running_ratings.baserunning) {
            advance_runner(1, 1, false);
            advance_runner(0, 1, false);
        }
        return;
    }
    if (random_1_to_n(50) == 1) close_play = 1;
    credit_assist(ball_fielder);
    credit_putout(GP_CATCHER);
    check_home_play_injuries(runner);
    remove_runner(2);
    record_out();
    const int16_t on_first = runners[0];
    if (outs < 3 && on_first != NO_GAME_PLAYER &&
        random_1_to_n(150) < get_runner_speed_value(*players[on_first].player)) {
        advance_runner(1, 1, false);
        advance_runner(0, 1, false);
    }
}

// The double has already put the man from first on third and the batter on second, so they are
// read from runners[2] and runners[1].
void GAME::close_first_to_home() {
    const int16_t runner = runners[2];
    const CLOSE_PLAY_VALUES x = close_play_values(*this, runner);
    const bool going = runner_going[0] != 0;
    static constexpr int32_t BY_OUTS[3] = {20000, 32000, 60000};
    static constexpr int32_t SUCCESS_BY_OUTS[3] = {95000, 92000, 90000};
    const int32_t out_index = std::clamp<int32_t>(outs, 0, 2);
    int32_t p = BY_OUTS[out_index];
    if (ball_type != BALL_GROUND && ball_depth == 4) p += 10000;
    if (going) p += 15000;
    // With two outs, a runner who was going, and speed value and arm both 100, p is 75000 - 2500 =
    // 72500.
    p += 50 * (3 * x.s - x.a - 250);
    const int32_t f = round_to_int(x.m * p / 100.0);
    relay_fielder = ball_sector > 3    ? GP_SECOND_BASE
                    : ball_sector == 3 ? (batter_left_side ? GP_SECOND_BASE : GP_SHORTSTOP)
                                       : GP_SHORTSTOP;
    covering_fielder = GP_CATCHER;
    // A very strong arm sometimes throws home directly: 180 does so in 179 of 2000 cases. From
    // here on, 0 means that there is no relay man.
    if (x.a >= 150 && random_1_to_n(2000) < x.a) relay_fielder = 0;
    int32_t k = 30 * x.a;
    const int16_t relay = relay_fielder != 0 ? get_lineup_player(relay_fielder) : NO_GAME_PLAYER;
    // With a relay the relay man's two arm ratings replace the outfielder's arm: 100 and 100 cost
    // 4000. Without a player at that position nothing is taken off.
    if (relay_fielder != 0) {
        k = 0;
        if (relay != NO_GAME_PLAYER) {
            const FIELDING_RATINGS& arms = players[relay].player->ratings.true_ratings.fielding_ratings;
            k = 20 * (arms.infield_arm + arms.outfield_arm);
        }
    }
    const int32_t s =
        std::min(99800, round_to_int((x.u - 3 * x.rr) * SUCCESS_BY_OUTS[out_index] / 100.0) + 20 * x.br - k);
    const int32_t s2 = with_league_modifier(s, x.l);
    // With two outs almost any runner goes for home; only a speed of 20 or less can still make him
    // hesitate.
    const bool hold = x.s < 150 && random_1_to_n(200) > x.sp && !going && !(outs == 2 && x.sp > 20);
    if (!(f > 0 && random_chance_scaled(f, CHANCE_RANGE, gs_engine.extra_base_from_third_frequency))) return;
    const bool safe =
        s2 > 0 && random_chance_scaled(s2, CHANCE_RANGE, gs_engine.extra_base_from_third_success);
    if (sides[batting_side].human_baserunning && !quick_mode && (!safe || hold) &&
        !ask_manager_question("Do you want to signal %n to round third base and try to score? "
                              "The ball is %b and %p has a %a arm.", runner)) {
        return;
    }
    announce_event(EVENT_EXTRA_BASE_TRY, 0, 3);
    announce_event(EVENT_EXTRA_BASE_THROW, safe ? 0 : 1, 3, 0, safe ? 1 : 0);
    // A throwing error is looked for only on a direct throw, and then in one of four plays.
    if (random_1_to_n(4) == 1 && relay_fielder == 0 && check_outfield_throw_error(ball_fielder, 3)) return;
    const int16_t batter_runner = runners[1];
    if (safe) {
        if (hold && relay_fielder != 0 && batter_runner != NO_GAME_PLAYER) {
            const int32_t br =
                players[batter_runner].player->ratings.true_ratings.running_ratings.baserunning;
            // The relay may turn to third and catch the batter there: with base running 100, in 50
            // of 600 cases.
            if (random_1_to_n(2 * br + 400) <= 50) {
                covering_fielder = GP_THIRD_BASE;
                credit_assist(ball_fielder);
                credit_assist(relay_fielder);
                credit_putout(GP_THIRD_BASE);
                (void)(check_in_game_injury(batter_runner, INJURY_CAUSE_BASE_COLLISION) ||
                       check_in_game_injury(batter_runner, INJURY_CAUSE_RUNNING));
                // The run is queued before the out is recorded, since advance_runner would refuse
                // it if this were the third out.
                advance_runner(2, 1, false);
                remove_runner(1);
                record_out();
                return;
            }
        }
        if (hold && batter_runner != NO_GAME_PLAYER &&
            random_1_to_n(450) < get_runner_speed_value(*players[batter_runner].player)) {
            // Third is cleared first, then the batter takes it.
            advance_runner(2, 1, false);
            advance_runner(1, 1, false);
            return;
        }
        advance_runner(2, 1, false);
        return;
    }
    check_in_game_injury(runner, INJURY_CAUSE_RUNNING);
    remove_runner(2);
    record_out();
    credit_assist(ball_fielder);
    if (relay_fielder != 0) credit_assist(relay_fielder);
    credit_putout(GP_CATCHER);
    if (outs >= 3 || batter_runner == NO_GAME_PLAYER) return;
    const int16_t catcher = get_lineup_player(GP_CATCHER);
    const int32_t catcher_arm =
        catcher != NO_GAME_PLAYER ? players[catcher].player->ratings.true_ratings.fielding_ratings.catcher_arm
                                  : 0;
    // After the out at the plate the batter tries for third against the catcher. A speed value of
    // 100 succeeds in half the cases; the move is silent, so no event is announced.
    if (random_1_to_n(200) <= get_runner_speed_value(*players[batter_runner].player)) {
        if (random_1_to_n(30) == 1) {
            ball_fielder = GP_CATCHER;
            covering_fielder = GP_THIRD_BASE;
        }
        advance_runner(1, 1, true);
    } else if (random_1_to_n(std::max(300 - catcher_arm, 1)) < 10) {
        // The catcher throws him out. An arm of 100 does so in 9 of 200 draws, and a better arm
        // shortens the draw, which never falls below 1.
        ball_fielder = GP_CATCHER;
        covering_fielder = GP_THIRD_BASE;
        remove_runner(1);
        record_out();
        append_double_play_fielders(GP_CATCHER, GP_THIRD_BASE, relay_fielder);
        credit_double_play(GP_CATCHER);
        if (relay_fielder != 0) credit_double_play(relay_fielder);
        credit_double_play(GP_THIRD_BASE);
        credit_assist(GP_CATCHER);
        credit_putout(GP_THIRD_BASE);
        ++sides[fielding_side].double_plays;
        if (is_regular_season() && league != nullptr) ++league->season_pitching_totals.dp;
        if (half_inning_lob > 0) --half_inning_lob;
    } else if (random_1_to_n(20) == 1 && random_1_to_n(200) > catcher_arm) {
        ball_fielder = GP_CATCHER;
        covering_fielder = GP_THIRD_BASE;
        // Two bases from second bring him home on the catcher's error.
        advance_runner(1, 2, false);
        charge_error(GP_CATCHER, false);
    }
}
