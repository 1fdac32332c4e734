// Runner events between the pitches: steals (held up, of second, third and home, with the catcher's
// throw), balks and pickoff throws, wild pitches, passed balls and the catcher's throw behind a runner.
#include <algorithm>

#include "model/league/league.h"
#include "model/player/player.h"
#include "mytools/enum_codes.h"
#include "mytools/number_helpers.h"
#include "mytools/random_draws.h"
#include "simulation/game/engine_values.h"
#include "simulation/game/game.h"
#include "simulation/game/game_presentation.h"

namespace {

// The pitch kinds whose speed helps or hurts the runner.
constexpr int32_t PITCH_KIND_FASTBALL = 1;
constexpr int32_t PITCH_KIND_SLIDER = 2;
constexpr int32_t PITCH_KIND_SINKER = 7;

// Takes a pointer to a LEAGUE member so that one helper serves every adjustable factor; a game
// without a league gets the neutral 1.0.
double league_factor(const GAME& game, double LEAGUE::*factor) {
    return game.league != nullptr ? game.league->*factor : 1.0;
}

// Indexes the players array directly, so callers must first rule out NO_GAME_PLAYER for the
// runner.
const RUNNING_RATINGS& running_of(const GAME& game, int16_t runner) {
    return game.players[runner].player->ratings.true_ratings.running_ratings;
}

// Multiplies the runner's chance: a value of 500 becomes 450 on a fastball or sinker, stays 500 on
// a slider and rises to 600 on any other kind.
double pitch_kind_factor(int32_t kind) {
    if (kind == PITCH_KIND_FASTBALL || kind == PITCH_KIND_SINKER) return 0.9;
    if (kind == PITCH_KIND_SLIDER) return 1.0;
    return 1.2;
}

// Bases are indexed 0 for first to 2 for third. The lead runner moves first, so that each base is
// empty before the runner behind reaches it. Occupancy is not checked here, so advance_runner also
// gets calls for empty bases.
void every_runner_one_base(GAME& game) {
    game.advance_runner(2, 1, false);
    game.advance_runner(1, 1, false);
    game.advance_runner(0, 1, false);
}

}  // namespace

// Scales an engine weight by one league factor and rounds once: a weight of 100 with a factor of
// 1.25 gives 125, and without a league the weight stays as it is.
int32_t GAME::runner_event_weight(int32_t weight, double LEAGUE::*factor) const {
    return round_to_int(weight * league_factor(*this, factor));
}

// --- Steals ---------------------------------------------------------------------------------------

bool GAME::resolve_stolen_base(bool after_strikeout) {
    if (outs >= 3 || current_pitch.result == PITCH_FOUL) return false;
    if (!runner_going[0] && !runner_going[1] && !runner_going[2] && !steal[0] && !steal[1] && !steal[2])
        return false;
    // Nearly every pitch ends here with nobody running; the throw and its outcome are kept out of line so
    // that those pitches do not pay for their frame.
    return [ this, after_strikeout ]() __attribute__((noinline)) {
        // A missing pitcher counts as right-handed with a hold rating of 0, so the formulas below
        // need no further null checks.
        const int16_t thrower = pitcher;
        const PLAYER* pitcher_player = player_of(thrower);
        const int32_t hold =
            pitcher_player != nullptr ? pitcher_player->ratings.true_ratings.pitching_ratings_misc.hold : 0;
        const bool lefty = pitcher_player != nullptr && pitcher_player->throws == HANDEDNESS_LEFT;
        const int16_t catcher = get_lineup_player(GP_CATCHER);
        // With no catcher in the lineup the arm is 0, which also triggers the doubling for arms
        // below 2 further down.
        const int32_t arm = catcher != NO_GAME_PLAYER
                                ? players[catcher].player->ratings.true_ratings.fielding_ratings.catcher_arm
                                : 0;
        const int32_t weight =
            runner_event_weight(gs_engine.stealing_success, &LEAGUE::engine_mod_sb_success);

        // 1. A called steal may be held up.
        if (offense_call == OFFENSE_STEAL_SECOND || offense_call == OFFENSE_STEAL_THIRD ||
            offense_call == OFFENSE_STEAL_HOME) {
            // Relies on the three steal calls being consecutive in the enum, in the order second,
            // third, home; the difference is then the base index the runner leaves from.
            const int32_t base = offense_call - OFFENSE_STEAL_SECOND;
            const int16_t runner = runners[base];
            if (runner == NO_GAME_PLAYER) return false;
            int32_t x = defense_call == DEFENSE_HOLD_RUNNERS ? 320 : 220;
            if (base == 0 && lefty) x += 50;
            // With speed 100 and hold 60, y is 110 - 30 = 80, so a draw from 1 to 220 of 110 or
            // more holds the runner, about half the time. A runner who passes that is still held
            // one time in five. Holding the runners, or a left-hander facing a runner on first,
            // widens the draw and makes holding likelier.
            const int32_t y = round_to_int(1.1 * running_of(*this, runner).speed - hold / 2.0);
            if (random_1_to_n(x) >= y + 30 || random_1_to_n(5) == 1) {
                // Every runner's flags are cleared, not just the called one's, so that nobody is
                // still marked as running after the steal is called off.
                for (int32_t b = 0; b < 3; ++b) runner_going[b] = steal[b] = 0;
                held_runner = runner;
                announce_event(EVENT_STEAL, 0, STEAL_CALLED_OFF);
                // The held steal counts as an event of its own only when the batting side's calls
                // come from a human; otherwise false lets play go on as if nothing had been tried.
                return sides[batting_side].human_offense_calls != 0;
            }
        }

        // 2. Steal of home.
        if (runner_going[2] && runners[2] != NO_GAME_PLAYER) {
            const int16_t runner = runners[2];
            const RUNNING_RATINGS& running = running_of(*this, runner);
            // There is a sharp step at speed 150: with stealing 120, a runner of speed 150 gets
            // 270, while one of speed 149 gets only 24. The left-hander's doubling comes before
            // hold is subtracted, so hold itself is not doubled.
            int32_t value = running.speed > 149 ? running.speed + running.stealing : running.stealing / 5;
            if (lefty) value *= 2;
            value -= hold;
            // A value of zero or less goes straight to the caught branch without a draw.
            if (value > 0 && random_chance_scaled(value, 1000, weight)) {
                announce_event(EVENT_STEAL, 0, 3);
                ++tallies->events[TALLY_STEAL_HOME_SAFE];
                record_stolen_base_attempt(runner, false);
                advance_runner(2, 1, false);
            } else {
                announce_event(EVENT_STEAL, 1, 3);
                ++tallies->events[TALLY_STEAL_HOME_CAUGHT];
                record_out();
                credit_putout(GP_CATCHER);
                record_stolen_base_attempt(runner, true);
                remove_runner(2);
            }
            if (runner_going[1] && runners[1] != NO_GAME_PLAYER) advance_runner(1, 1, false);
            check_in_game_injury(runner, INJURY_CAUSE_STEALING);
            return true;
        }

        // 3. The throw goes to second or third.
        const bool from_first = runner_going[0] && runners[0] != NO_GAME_PLAYER;
        const bool from_second = runner_going[1] && runners[1] != NO_GAME_PLAYER;
        if (!from_first && !from_second) return true;
        // The target is the index of the base thrown to, 1 for second and 2 for third. On a double
        // steal the throw goes after the lead runner unless the trailing one is the easier out:
        // with two outs, a trailing runner of 60 speed and 50 stealing against a lead runner of 80
        // speed gives 110 < 160, so the throw goes to second.
        int32_t target = from_second ? 2 : 1;
        if (from_first && from_second) {
            const RUNNING_RATINGS& trail = running_of(*this, runners[0]);
            const RUNNING_RATINGS& lead = running_of(*this, runners[1]);
            if ((trail.speed + trail.stealing < 2 * lead.speed && outs == 2) ||
                (trail.speed < lead.speed / 2 && random_coin_flip())) {
                target = 1;
            }
        }
        const int32_t kind = current_pitch.pitch_type;
        const bool pitch_out = defense_call == DEFENSE_PITCH_OUT;
        const double era = 1.0;  // the league's steal era is not kept; the modern game's
        if (target == 1) {
            const int16_t runner = runners[0];
            const RUNNING_RATINGS& running = running_of(*this, runner);
            // With a runner on third in a tied game from the ninth inning on, the steal of second
            // goes uncontested: neither the throwing error nor the success is drawn, and the
            // runner is safe.
            const bool exception = runners[2] != NO_GAME_PLAYER && runs_of(0) == runs_of(1) && inning() >= 9;
            // Chance in 1000 before the weight. With stealing 100, hold 60 and arm 80 it is 350 +
            // 410 - 30 - 80 = 650; a called steal on a slider from a right-hander, with no special
            // defense, then ends at 650 * 0.9 = 585.
            double value = round_to_int(3.5 * running.stealing) + 410 - hold / 2.0 - arm;
            if (arm < 2) value *= 2;
            value *= pitch_kind_factor(kind);
            // A runner going without a steal call has a smaller chance, though a run-and-hit costs
            // him less than other calls.
            if (!steal[0]) value *= offense_call == OFFENSE_RUN_AND_HIT ? 0.95 : 0.8;
            if (defense_call == DEFENSE_HOLD_RUNNERS) value *= 0.9;
            if (pitch_out) value = std::min(value * 0.3, 400.0);
            if (lefty) value -= 50;
            // The cap comes before the closing factor of 0.9, so the final value is at most 855.
            value = std::min(value, 950.0);
            // When this reports an error, the runner is credited with the steal and nothing
            // further is moved or announced here, so the steal is not resolved a second time.
            if (!exception && check_throwing_error(GP_CATCHER, 1, false)) {
                record_stolen_base_attempt(runner, false);
                return true;
            }
            // The middle infielder away from the batter's pull side covers: the second baseman for
            // a right-handed batter, the shortstop for a left-handed one. A shift to either side
            // overrides the batter's hand.
            const bool second_baseman = infield_alignment == INFIELD_SHIFT_LEFT ||
                                        (infield_alignment != INFIELD_SHIFT_RIGHT && !batter_left_side);
            covering_fielder = second_baseman ? GP_SECOND_BASE : GP_SHORTSTOP;
            value *= 0.9 * era;
            if (exception || random_chance_scaled(round_to_int(value), 1000, weight)) {
                // The steal has already succeeded here; no_throw only changes how it is announced.
                const bool no_throw = running.speed + running.stealing >= 301 && random_1_to_n(4) == 1 && !pitch_out;
                announce_event(EVENT_STEAL, 0, 1, no_throw ? 1 : 0, after_strikeout ? 1 : 0);
                record_stolen_base_attempt(runner, false);
                // On a double steal the lead runner must leave second before the runner from first
                // arrives there.
                if (from_second) {
                    record_stolen_base_attempt(runners[1], false);
                    advance_runner(1, 1, false);
                }
                advance_runner(0, 1, false);
                announce_event(EVENT_PLAY_REMARK, 0, 21);
                ++tallies->events[TALLY_STEAL_SECOND_SAFE];
            } else {
                announce_event(EVENT_STEAL, 1, 1, 0, after_strikeout ? 1 : 0);
                ++tallies->events[TALLY_STEAL_SECOND_CAUGHT];
                record_out();
                credit_assist(GP_CATCHER);
                credit_putout(covering_fielder);
                record_stolen_base_attempt(runner, true);
                if (after_strikeout) complete_strikeout_double_play(covering_fielder);
                remove_runner(0);
                // Checked after record_out, so the lead runner takes third only if the out at
                // second did not end the inning.
                if (from_second && outs < 3) advance_runner(1, 1, false);
            }
            check_in_game_injury(runner, INJURY_CAUSE_STEALING);
            return true;
        }

        // Reached only when the target is third, which requires a runner going from second, so
        // runners[1] is filled.
        const int16_t runner = runners[1];
        const RUNNING_RATINGS& running = running_of(*this, runner);
        // Hold plays no part here, and the pitcher's hand works the other way round: a
        // right-hander costs the runner 50. With stealing 100 and arm 80 the value is 760; a
        // right-handed batter and a slider make it 836, a right-hander on the mound 786, and the
        // closing 0.9 gives 707.
        double value = round_to_int(4.0 * running.stealing) - arm + 440;
        if (arm < 2) value *= 2;
        value *= pitch_kind_factor(kind);
        value *= batter_left_side ? 0.9 : 1.1;
        if (!steal[1]) value *= offense_call == OFFENSE_RUN_AND_HIT ? 0.85 : 0.7;
        if (pitch_out) value *= 0.3;
        if (!lefty) value -= 50;
        value = std::min(value, 950.0);
        if (check_throwing_error(GP_CATCHER, 2, false)) {
            record_stolen_base_attempt(runner, false);
            return true;
        }
        covering_fielder = GP_THIRD_BASE;
        value *= 0.9 * era;
        bool safe = false;
        if (random_chance_scaled(round_to_int(value), 1000, weight)) {
            safe = true;
            const bool no_throw = running.speed + running.stealing >= 301 && random_1_to_n(6) == 1 && !pitch_out;
            announce_event(EVENT_STEAL, 0, 2, no_throw ? 1 : 0, after_strikeout ? 1 : 0);
            ++tallies->events[TALLY_STEAL_THIRD_SAFE];
            record_stolen_base_attempt(runner, false);
            advance_runner(1, 1, false);
        } else {
            announce_event(EVENT_STEAL, 1, 2, 0, after_strikeout ? 1 : 0);
            ++tallies->events[TALLY_STEAL_THIRD_CAUGHT];
            record_out();
            credit_assist(GP_CATCHER);
            credit_putout(GP_THIRD_BASE);
            record_stolen_base_attempt(runner, true);
            if (after_strikeout) complete_strikeout_double_play(GP_THIRD_BASE);
            remove_runner(1);
        }
        if (from_first && outs < 3 && runners[0] != NO_GAME_PLAYER) {
            const int16_t trailing = runners[0];
            // The trailing runner is credited with a steal only if the lead runner was safe; when
            // the lead runner is caught, he moves up without an attempt on his record.
            if (safe) record_stolen_base_attempt(trailing, false);
            advance_runner(0, 1, false);
        }
        check_in_game_injury(runner, INJURY_CAUSE_STEALING);
        return true;
    }
    ();
}

// Adds only the double-play bookkeeping; the out, the assist and the putout must already have been
// recorded by the caller. The retired runner is also taken off the left-on-base count, which is
// kept from dropping below zero.
void GAME::complete_strikeout_double_play(int32_t covering) {
    credit_double_play(covering);
    credit_double_play(GP_CATCHER);
    append_double_play_fielders(GP_CATCHER, covering, 0);
    ++sides[fielding_side].double_plays;
    ++tallies->events[TALLY_DOUBLE_PLAY];
    ++tallies->events[TALLY_STRIKEOUT_DOUBLE_PLAY];
    if (is_regular_season() && league != nullptr) ++league->season_pitching_totals.dp;
    if (half_inning_lob > 0) --half_inning_lob;
}

// --- Balks and pickoffs -------------------------------------------------------------------------

bool GAME::resolve_balk_or_pickoff() {
    if (bases_empty() || pitcher == NO_GAME_PLAYER || outs >= 3) return false;
    // More than half the pitches come with the bases empty and end here; the rest is kept out of line so
    // that those pitches do not pay for its frame.
    return [this]() __attribute__((noinline)) {
        const PLAYER& thrower = *players[pitcher].player;
        // The coin flip lets even a pitcher with a balk rating of 0 balk now and then: half the
        // time his value is 1 in 2200 before the weight.
        int32_t value = pitcher_ratings.balk + (random_coin_flip() ? 1 : 0);
        if (value > 0 &&
            random_chance_scaled(value, 2200,
                                 runner_event_weight(gs_engine.balk_frequency, &LEAGUE::engine_mod_balk))) {
            announce_event(EVENT_BALK);
            every_runner_one_base(*this);
            BASIC_PITCHING_STATS balk;
            balk.bk = 1;
            add_pitching(pitcher, balk);
            ++tallies->events[TALLY_BALK];
            return true;
        }
        // The three throw calls must stay consecutive, as must the pickoff tallies below, since
        // both are indexed by base.
        if (defense_call < DEFENSE_THROW_TO_FIRST || defense_call > DEFENSE_THROW_TO_THIRD) return false;
        const int32_t base = defense_call - DEFENSE_THROW_TO_FIRST;
        const int16_t runner = runners[base];
        if (runner == NO_GAME_PLAYER) {
            // A throw to an empty base becomes an ordinary pitch, and false lets that pitch go
            // ahead.
            defense_call = DEFENSE_PITCH;
            return false;
        }
        const RUNNING_RATINGS& running = running_of(*this, runner);
        double v = thrower.ratings.true_ratings.pitching_ratings_misc.hold - running.baserunning + 500;
        // The faster the runner, the larger the divisor and the rarer the pickoff. With hold and
        // baserunning equal, v starts at 500; a speed of 110 divides it by 3.5, giving a chance of
        // 143 in 12000.
        if (running.speed > 180) {
            v /= 10;
        } else if (running.speed > 160) {
            v /= 9;
        } else if (running.speed > 140) {
            v /= 7;
        } else if (running.speed > 120) {
            v /= 5.5;
        } else if (running.speed > 100) {
            v /= 3.5;
        } else if (running.speed > 80) {
            v /= 1.5;
        }
        // A runner on the next base replaces the rating-based value with a flat 5. With second and
        // third occupied, a throw to second is left with 5 / 3, rounded to 2 in 12000.
        if (base == 0 && runners[1] != NO_GAME_PLAYER) v = 5;
        if (base == 1) {
            if (runners[2] != NO_GAME_PLAYER) v = 5;
            v /= 3;
        }
        if (base == 2) v /= 5;
        // The wild throw is drawn before the pickoff and does not depend on the ratings; every
        // runner then moves up and the pitcher is charged with the error.
        if (random_chance_scaled(30, 4000, 100)) {
            announce_event(EVENT_PICKOFF, 2, base);
            every_runner_one_base(*this);
            charge_error(GP_PITCHER, false);
            ++half_inning_errors;
            ++tallies->events[TALLY_PICKOFF_ERROR_FIRST + base];
            return true;
        }
        const int32_t chance = round_to_int(v);
        if (chance > 0 && random_chance_scaled(chance, 12000, gs_engine.pickoff_success)) {
            announce_event(EVENT_PICKOFF, 1, base);
            remove_runner(base);
            record_out();
            credit_assist(GP_PITCHER);
            credit_putout(base == 0 ? GP_FIRST_BASE : base == 1 ? GP_SHORTSTOP : GP_THIRD_BASE);
            ++tallies->events[TALLY_PICKOFF_OUT_FIRST + base];
            return true;
        }
        // A harmless throw is an event of its own only when no user made the call. After a user's
        // call it turns into holding the runners, which resolve_stolen_base weighs against them,
        // and false lets the pitch follow.
        if (!user_call_made) {
            announce_event(EVENT_PICKOFF, 0, base);
            ++tallies->events[TALLY_PICKOFF_SAFE_FIRST + base];
            return true;
        }
        defense_call = DEFENSE_HOLD_RUNNERS;
        return false;
    }
    ();
}

// --- Wild pitches, passed balls and the catcher's throw --------------------------------------------

bool GAME::resolve_wild_pitch_or_passed_ball() {
    const int32_t result = current_pitch.result;
    if (outs >= 3 || result == PITCH_FOUL || bases_empty()) return false;
    int32_t m = pitcher_ratings.wild_pitch;
    // Low ratings are spread out by two flips: a rating of 0 ends as 0, 1, 2 or 3 with equal
    // chance, while 5 or more never changes.
    if (m < 5 && random_coin_flip()) m += 1;
    if (m < 3 && random_coin_flip()) m += 2;
    const int32_t wild_weight = runner_event_weight(gs_engine.wild_pitch_frequency, &LEAGUE::engine_mod_wild_pitch);
    // Only a called ball can get away as a wild pitch. The second draw, 2 in 700 before the
    // weight, leaves a small chance even when m is 0.
    if (result == PITCH_BALL &&
        ((m > 0 && random_chance_scaled(m, 430, wild_weight)) || random_chance_scaled(2, 700, wild_weight))) {
        // The pitch is given a new zone and place before the announcement, so that its location
        // fits a ball that got away.
        choose_pitch_zone(0);
        place_pitch_in_zone();
        announce_event(EVENT_WILD_PITCH);
        every_runner_one_base(*this);
        BASIC_PITCHING_STATS wild;
        wild.wp = 1;
        add_pitching(pitcher, wild);
        ++tallies->events[TALLY_WILD_PITCH];
        return true;
    }
    const int16_t catcher = get_lineup_player(GP_CATCHER);
    if (catcher == NO_GAME_PLAYER) return false;
    const FIELDING_RATINGS& catching = players[catcher].player->ratings.true_ratings.fielding_ratings;
    const int32_t blocking = catching.catcher_ability;
    // A called strike qualifies only one time in twenty; the draw is not made for any other
    // result.
    const bool passed_ball_pitch =
        result == PITCH_BALL || result == PITCH_SWINGING_STRIKE || (result == PITCH_CALLED_STRIKE && random_1_to_n(20) == 1);
    if (defense_call != DEFENSE_PITCH_OUT && passed_ball_pitch) {
        const double factor = league_factor(*this, &LEAGUE::engine_mod_passed_ball);
        // The factor is applied by hand because the second draw needs it as well: a factor of 1.5
        // gives one chance in 2000, on top of the draw that depends on the catcher's blocking.
        const int32_t pb_weight = round_to_int(gs_engine.passed_ball_frequency * factor);
        // A league factor of 0 or less has no chance of its own (the draw would divide by it).
        const bool passed = random_chance_scaled(300 - blocking, 95000, pb_weight) ||
                            (factor > 0 && random_1_to_n(round_to_int(3000 / factor)) == 1);
        if (passed) {
            choose_pitch_zone(result == PITCH_CALLED_STRIKE ? 3 : 1);
            place_pitch_in_zone();
            announce_event(EVENT_PASSED_BALL);
            // Called while the runners still stand on their old bases, before they are moved up.
            add_runner_bases_to_earn(1);
            every_runner_one_base(*this);
            BASIC_FIELDING_STATS passed_ball;
            passed_ball.pb = 1;
            add_fielding_credit(catcher, GP_CATCHER, passed_ball, LEAGUE_TOTAL_NEVER);
            ++tallies->events[TALLY_PASSED_BALL];
            return true;
        }
    }
    // The throw behind the runner needs a man on first who is not going, with second empty. A
    // runner on third does not prevent it, and he moves up too if the throw goes wild.
    if (runners[0] != NO_GAME_PLAYER && !runner_going[0] && runners[1] == NO_GAME_PLAYER) {
        const int16_t runner = runners[0];
        const RUNNING_RATINGS& running = running_of(*this, runner);
        // The arm counts twice as much as blocking: 100 and 150 give c = 133 and a chance of 1768
        // in 250000. The speed draw before it means that faster runners draw more throws.
        const int32_t c = (blocking + 2 * catching.catcher_arm) / 3;
        if (random_1_to_n(200) < running.speed && random_chance_scaled(c * c / 10, 250000, 100)) {
            // The error is tried first, then the out, and what remains is a safe return. A
            // blocking of 150 gives 50 in 1000 for the error, and a baserunning of 150 gives 50 in
            // 500 for the out; at 200 or more either one is ruled out.
            if (blocking < 200 && random_chance_scaled(200 - blocking, 1000, 100)) {
                announce_event(EVENT_CATCHER_PICKOFF, 2);
                every_runner_one_base(*this);
                charge_error(GP_CATCHER, false);
                ++half_inning_errors;
            } else if (running.baserunning < 200 && random_chance_scaled(200 - running.baserunning, 500, 100)) {
                announce_event(EVENT_CATCHER_PICKOFF, 1);
                // The runner is charged with a failed steal attempt here, although he was not
                // going.
                record_stolen_base_attempt(runner, true);
                remove_runner(0);
                record_out();
                credit_assist(GP_CATCHER);
                credit_putout(GP_FIRST_BASE);
                ++tallies->events[TALLY_CATCHER_THROW_OUT];
            } else {
                announce_event(EVENT_CATCHER_PICKOFF);
                ++tallies->events[TALLY_CATCHER_THROW_SAFE];
            }
            return true;
        }
    }
    return false;
}
