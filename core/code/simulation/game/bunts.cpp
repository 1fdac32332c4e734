// Bunts: a sacrifice, a bunt for a hit, the squeeze and the safety squeeze. The batter may pull the bat
// back, miss, bunt foul, pop the bunt up or put it down; a bunt on the ground becomes a sacrifice, a bunt
// single, a play on the lead runner, a play at the plate or a double play.
#include <algorithm>
#include <cstring>

#include "model/league/league.h"
#include "model/player/player.h"
#include "mytools/number_helpers.h"
#include "mytools/random_draws.h"
#include "simulation/game/engine_values.h"
#include "simulation/game/game.h"
#include "simulation/game/game_presentation.h"
#include "simulation/game/hit_locations.h"

namespace {

bool chance(int32_t value, int32_t range, int32_t weight) {
    return random_chance_scaled(value, range, weight);
}

// The code of a hit-location text ("13S", "2F", ...); the plate's foul pop when unknown.
int32_t location_code(const char* text) {
    for (int32_t code = 0; code < HIT_LOCATION_COUNT; ++code) {
        if (std::strcmp(HIT_LOCATIONS[code].text, text) == 0) return code;
    }
    return HIT_LOCATION_2F;
}

// An empty base counts as speed 0, so callers can add the result to a sum without testing for a
// runner first.
int32_t speed_of(const GAME& game, int16_t player) {
    return player == NO_GAME_PLAYER ? 0
                                    : game.players[player].player->ratings.true_ratings.running_ratings.speed;
}

// The league's bunt factor, at least 0.5.
double bunt_factor(const GAME& game) {
    const double factor = game.league != nullptr ? game.league->engine_mod_sac_bunt : 1.0;
    return std::max(0.5, factor);
}

}  // namespace

// One draw from 1 to 1936 picks the fielder and a second picks one of his spots. The pitcher gets
// 1036 of the 1936 numbers (about 54%), the third baseman 350, the first baseman 254, the catcher
// 236, and the second baseman and shortstop 30 each.
void GAME::choose_bunt_fielder() {
    struct BUNT_SPOT {
        // Bounds are cumulative, so a fielder's share is his bound less the one before it. The
        // rows must stay in rising order, and the last bound must match the number drawn from.
        int32_t bound;
        int32_t fielder;
        const char* codes[4];
        // Tells how many of the codes are real; the draw stops there and does not reach the
        // padding in the shorter rows.
        int32_t count;
    };
    static const BUNT_SPOT spots[] = {
        {1036, GP_PITCHER, {"13", "13S", "15", "15S"}, 4},
        {1272, GP_CATCHER, {"23", "25", "2L", "2R"}, 4},
        {1526, GP_FIRST_BASE, {"34S", "3L", "3S", ""}, 3},
        {1556, GP_SECOND_BASE, {"4MS", "4S", "34S", ""}, 3},
        {1906, GP_THIRD_BASE, {"56S", "5L", "5S", ""}, 3},
        {1936, GP_SHORTSTOP, {"56S", "6MS", "6S", ""}, 3},
    };
    const int32_t v = random_1_to_n(1936);
    const BUNT_SPOT* spot = &spots[5];
    // The first row whose bound is not below the draw wins: 1300 is over 1272 but within 1526, so
    // the first baseman fields it.
    for (const BUNT_SPOT& candidate : spots) {
        if (v <= candidate.bound) {
            spot = &candidate;
            break;
        }
    }
    ball_fielder = spot->fielder;
    hit_location = location_code(spot->codes[random_1_to_n(spot->count) - 1]);
    ball_speed = 0;
    ball_type = BALL_GROUND;
    // A bunt on the ground is a routine chance for the fielder.
    fielding_difficulty = 1;
    ball_redraw_pending = 1;
}

// Whoever fields the ball cannot also take the throw at first, and a first baseman playing in is
// too far from the bag. In the remaining cases the second baseman covers one time in three.
// Because that is a random draw, callers take the answer once and use it for both the display and
// the putout.
int32_t GAME::bunt_covering_fielder(int32_t fielder) const {
    if (fielder == GP_SECOND_BASE) return GP_FIRST_BASE;
    if (fielder == GP_FIRST_BASE || is_fielder_playing_in(GP_FIRST_BASE)) return GP_SECOND_BASE;
    return random_1_to_n(3) == 1 ? GP_SECOND_BASE : GP_FIRST_BASE;
}

// At most one advance is asked for: from first when it is occupied, otherwise from second. With
// both occupied, the runner on second depends on what advance_runner does with a man ahead of the
// one it moves.
void GAME::move_up_second_and_first() {
    if (runners[0] != NO_GAME_PLAYER) {
        advance_runner(0, 1, false);
    } else if (runners[1] != NO_GAME_PLAYER) {
        advance_runner(1, 1, false);
    }
}

// Runs the bunt as a chain of tests: pulled back, missed, fouled, popped up, on the ground. Each
// is tried only when the earlier ones did not happen. It returns -1 for a pulled bat that does not
// walk the batter, 0 for a foul that does not strike him out and 1 otherwise. Paths that end the
// plate appearance meet at the booking below.
int32_t GAME::resolve_bunt() {
    bunt_this_pitch = 1;
    bunt_this_pa = 1;
    // The bases and outs are noted before the pitch is played, since the branches below move
    // runners and record outs. The ground-ball rules need the situation as it was.
    const bool started_on_first = runners[0] != NO_GAME_PLAYER;
    const bool started_on_third = runners[2] != NO_GAME_PLAYER;
    const int16_t outs_at_start = outs;
    if (batter != NO_GAME_PLAYER) players[batter].runners_on_when_up = static_cast<int16_t>(count_runners());
    const PLAYER& hitter = *players[batter].player;
    const int32_t b = hitter.ratings.true_ratings.batting_ratings_misc.bunt;
    const int32_t bunt_for_hit = hitter.ratings.true_ratings.batting_ratings_misc.bunt_for_hit;
    const int32_t batter_speed = speed_of(*this, batter);
    const bool pitch_is_ball = current_pitch.result == PITCH_BALL;
    const bool pitch_out = defense_call == DEFENSE_PITCH_OUT;

    int32_t outcome = PA_GROUND_OUT;
    bool sacrifice = false;
    bool double_play = false;
    bool error = false;

    // Pulling the bat back.
    if (offense_call != OFFENSE_SQUEEZE_BUNT &&
        (pitch_out || (pitch_is_ball && random_1_to_n(400) < 100 + batter_ratings.strikeouts))) {
        current_pitch.result = PITCH_BALL;
        announce_event(EVENT_BUNT);
        // With three balls already, this is ball four and control goes on to the walk's booking.
        // With fewer, nothing is booked and new_pa is left alone.
        if (balls < 3) return -1;
        outcome = PA_WALK;
    } else {
        if (user_call_running || (detailed_game && quick_mode)) announce_new_players();
        // A plain bunt call with nobody on base makes both a miss and a foul more likely; a bunt
        // called as something else does not pay this.
        const bool sacrifice_empty = offense_call == OFFENSE_BUNT && bases_empty();
        // Weights for a miss (h) and a foul (g). With b at 100 and a pitch in the zone, h is 600
        // and g is 2800, both against m, which is 7000 at a league factor of 1. On a ball they
        // rise to 1100 and 3800. The range is never less than twice the weight, so for g = 3800 it
        // grows to 7600.
        const int32_t h = 2 * (400 - b) + (pitch_is_ball ? 500 : 0) + (sacrifice_empty ? 1000 : 0);
        const int32_t g = 2 * (1500 - b) + (pitch_is_ball ? 1000 : 0) + (sacrifice_empty ? 500 : 0);
        const int32_t m = round_to_int(7000 / bunt_factor(*this));
        // A pitch-out gets this far only with the squeeze on, and it forces the miss whatever the
        // rating.
        if ((h > 0 && chance(h, std::max(m, 2 * h), 100)) || pitch_out) {
            // Missed.
            current_pitch.result = PITCH_SWINGING_STRIKE;
            bool runner_out = false;
            bool runner_moved = false;
            // The runner from third is caught in the open when the bat misses, so his play is
            // settled before the strike is. With two strikes and two outs the strikeout itself
            // ends the inning, and his run is not played.
            if (runner_going[2] && !(strikes == 2 && outs == 2)) {
                const int16_t outs_before_steal = outs;
                const int16_t on_third = runners[2];
                resolve_stolen_base(false);
                runner_out = outs > outs_before_steal;
                // He counts as moved when no out was added and third no longer holds him.
                runner_moved = !runner_out && runners[2] != on_third;
            }
            // Either there are strikes to spare, or the runner made the third out. In both cases
            // the batter has not been retired, so nothing is booked for him.
            if (outs >= 3 || strikes < 2) {
                // A runner who got home or took the base has had his own telling.
                if (!runner_moved) announce_event(EVENT_BUNT, 0, 1);
                new_pa = 1;
                return 1;
            }
            outcome = PA_STRIKEOUT;
            // Strikeout and caught runner make a double play started by the catcher. The runner's
            // out is already in the count, and the batter's belongs to resolve_strikeout below.
            // The runner can no longer be left on base, so that tally drops by one, but not below
            // zero.
            if (runner_out) {
                ball_fielder = GP_CATCHER;
                announce_event(EVENT_BUNT, 2, 1, 2);
                append_double_play_fielders(GP_CATCHER, 0, 0);
                credit_double_play(GP_CATCHER);
                ++sides[fielding_side].double_plays;
                if (half_inning_lob > 0) --half_inning_lob;
            } else {
                announce_event(EVENT_BUNT, runner_moved ? 3 : 1, 1, runner_moved ? 3 : 0);
            }
        } else if (g > 0 && chance(g, std::max(m, 2 * g), 100)) {
            // Bunted foul beside the plate; then where the foul's commentary sends it (behind the plate when
            // no line tells it, or in a game played quickly without the user's call).
            current_pitch.result = PITCH_FOUL;
            hit_location = location_code(random_coin_flip() ? "25F" : "23F");
            ball_type = BALL_GROUND;
            ball_redraw_pending = 1;
            // A bunt fouled off with two strikes is a strikeout, unlike an ordinary foul.
            const bool struck_out = outs < 3 && strikes >= 2;
            announce_event(EVENT_BUNT, struck_out ? 1 : 0, 2);
            hit_location =
                quick_mode && !user_call_made ? HIT_LOCATION_2F : presentation->foul_location(*this);
            if (!struck_out) {
                new_pa = 1;
                return 0;
            }
            // A weight of 250 less the bunt rating against 5000: a rating of 100 gives 150. From
            // 250 upward the batter does not pop up.
            outcome = PA_STRIKEOUT;
        } else if (250 - b > 0 && chance(250 - b, 5000, 100)) {
            // Popped up.
            current_pitch.result = PITCH_IN_PLAY;
            ball_type = BALL_POPUP;
            int32_t fielder = GP_PITCHER;
            // On a squeeze the runner from third is far off the bag, so the catch turns into a
            // double play at third. The fielder has a putout for the catch and an assist for the
            // throw, and the third baseman has the other putout. The record_out here is the
            // runner's; the batter's follows in the shared lines below.
            if (offense_call == OFFENSE_SQUEEZE_BUNT && outs < 2 && runners[2] != NO_GAME_PLAYER) {
                fielder = random_coin_flip() ? GP_PITCHER : GP_CATCHER;
                covering_fielder = GP_THIRD_BASE;
                hit_location = location_code(fielder == GP_PITCHER ? "15" : "25");
                ball_fielder = fielder;
                announce_event(EVENT_BUNT, 5, 3, 1);
                record_out();
                credit_putout(fielder);
                credit_assist(fielder);
                credit_putout(GP_THIRD_BASE);
                append_double_play_fielders(fielder, GP_THIRD_BASE, 0);
                credit_double_play(fielder);
                credit_double_play(GP_THIRD_BASE);
                ++sides[fielding_side].double_plays;
                if (half_inning_lob > 0) --half_inning_lob;
                remove_runner(2);
                double_play = true;
            } else {
                const bool third_in = infield_alignment == INFIELD_IN ||
                                      infield_alignment == INFIELD_CORNERS_IN ||
                                      infield_alignment == INFIELD_THIRD_IN;
                const bool first_in = infield_alignment == INFIELD_IN ||
                                      infield_alignment == INFIELD_CORNERS_IN ||
                                      infield_alignment == INFIELD_FIRST_IN;
                // Corner men can catch the pop-up only when they play in. With both in, the third
                // baseman gets 10% and the first baseman 10% of the rest, so 9%. The other 81% is
                // split evenly between pitcher and catcher.
                if (random_1_to_n(10) == 1 && third_in) {
                    fielder = GP_THIRD_BASE;
                } else if (random_1_to_n(10) == 1 && first_in) {
                    fielder = GP_FIRST_BASE;
                } else {
                    fielder = random_coin_flip() ? GP_PITCHER : GP_CATCHER;
                }
                // Indexed by position number. Only 1, 2, 3 and 5 can come out of the choice above,
                // so the other entries just keep the places.
                static const char* const spots[] = {"", "15", "25", "3S", "", "5S"};
                hit_location = location_code(spots[fielder]);
                ball_fielder = fielder;
                announce_event(EVENT_BUNT, 5, 3);
                credit_putout(fielder);
            }
            // The picture shows the pop-up where it was caught.
            ball_redraw_pending = 1;
            credit_zone_play(2);
            record_out();
            outcome = PA_FLY_OUT;
        } else {
            current_pitch.result = PITCH_IN_PLAY;
            outcome = resolve_bunt_on_ground(b, bunt_for_hit, batter_speed, started_on_first,
                                             started_on_third, outs_at_start, sacrifice, double_play, error);
        }
    }

    // The booking.
    pa_outcome = outcome;
    if (outcome == PA_WALK) {
        resolve_walk(false, true);
    } else if (outcome == PA_STRIKEOUT) {
        resolve_strikeout(true);
    } else if (outcome == PA_GROUND_OUT || outcome == PA_FLY_OUT) {
        // An error check that fired has booked the plate appearance as an at-bat already.
        if (!error) {
            BASIC_BATTING_STATS batting;
            BASIC_PITCHING_STATS pitching;
            batting.pa = 1;
            pitching.bf = 1;
            pitching.gb = 1;
            // A sacrifice is a plate appearance but not an at-bat, so it does not hurt the batting
            // average. It is counted for the batter and for the pitcher.
            if (sacrifice) {
                batting.sh = 1;
                pitching.sh = 1;
            } else {
                batting.ab = 1;
                pitching.ab = 1;
            }
            if (double_play) {
                batting.gdp = 1;
                pitching.dp = 1;
            }
            commit_plate_appearance(batting, pitching, !sacrifice, sacrifice);
        }
        credit_zone_play_for_ball(false);
    }
    end_plate_appearance();
    new_pa = 1;
    return 1;
}

// Tries four cases in order and returns from the first that applies: the squeeze, a bunt for a
// hit, a play on the lead runner, a play at first. PA_GROUND_OUT does not prove that an out was
// made: it also covers errors and plays where all are safe. The three reference flags are only
// ever set to true here, so the caller must pass them in as false.
int32_t GAME::resolve_bunt_on_ground(int32_t b, int32_t bunt_for_hit, int32_t batter_speed,
                                     bool started_on_first, bool started_on_third, int32_t outs_at_start,
                                     bool& sacrifice, bool& double_play, bool& error) {
    choose_bunt_fielder();
    set_infield_lane_and_depth();
    ball_speed = 0;
    // On the safety squeeze the runner waits until the ball is down, so he is set going only now.
    // That leads into the squeeze branch, where steal[2] separates him from one who broke with the
    // pitch.
    if (offense_call == OFFENSE_SAFETY_SQUEEZE) runner_going[2] = 1;
    int32_t s = ball_fielder;
    const auto in = [this](int32_t position) { return is_fielder_playing_in(position); };
    const int32_t hit_weight = gs_engine.bunt_for_hit_success;

    // The squeeze's play at first (with two outs, or the fielder not charging).
    const auto squeeze_at_first = [&]() {
        const int32_t c = bunt_covering_fielder(s);
        covering_fielder = c;
        int32_t v = 2 * bunt_for_hit + 150;
        // An empty position is rated 0 and would give the batter the largest fielding bonus, so it
        // is skipped.
        if (get_lineup_player(s) != NO_GAME_PLAYER)
            v += round_to_int((100 - fielder_rating_at(s)) * (v / 100.0) / 5);
        v = round_to_int(v * (batter_left_side ? 1.2 : 0.8));
        if (s == GP_PITCHER || in(s)) v /= 2;
        if (chance(v, 1000, hit_weight)) {
            announce_event(EVENT_BUNT, 4, 3);
            advance_runner(2, 1, false);
            credit_zone_play(0);
            resolve_single(true);
            return static_cast<int32_t>(PA_SINGLE);
        }
        announce_event(EVENT_BUNT, 4, 3, 1);
        credit_zone_play(1);
        credit_assist(s);
        credit_putout(c);
        // The out must come before the runners move: if it is the third, the run does not count
        // and nobody advances.
        record_out();
        if (outs < 3) {
            advance_runner(2, 1, false);
            move_up_second_and_first();
        }
        // With two outs at the start there is no sacrifice to credit, so the batter is charged an
        // at-bat.
        sacrifice = outs_at_start < 2;
        if (sacrifice) settle_unearned_runners(1);
        return static_cast<int32_t>(PA_GROUND_OUT);
    };

    // a. The squeeze.
    if (runner_going[2] && runners[2] != NO_GAME_PLAYER) {
        // The catcher has to stay at the plate for the throw, so a ball meant for him goes to the
        // pitcher. Both s and ball_fielder change to keep the credits and the display in step.
        if (s == GP_CATCHER) s = GP_PITCHER;
        ball_fielder = s;
        if (outs == 2) return squeeze_at_first();
        const bool suicide = steal[2] != 0;
        // Weight for the run scoring, out of 1000. With runner speed and bunt rating both 100, e0
        // is 300. A ball to the pitcher makes it 500 when the runner broke with the pitch but 200
        // on the safety squeeze. Balls to the middle infielders add more than balls to the
        // corners.
        const int32_t e0 = speed_of(*this, runners[2]) + b + 100;
        int32_t e = 0;
        if (suicide && s != GP_PITCHER) {
            // A fielder who is not charging has no play on a runner already under way, so he
            // throws to first.
            if (!in(s)) return squeeze_at_first();
            e = e0 + (s == GP_FIRST_BASE || s == GP_THIRD_BASE ? 300 : 500);
        } else if (s == GP_PITCHER) {
            e = suicide ? e0 + 200 : e0 - 100;
        } else {
            if (!in(s) && random_coin_flip()) return squeeze_at_first();
            e = e0 + (s == GP_FIRST_BASE || s == GP_THIRD_BASE ? 0 : 300) + (in(s) ? 0 : 200);
        }
        covering_fielder = GP_CATCHER;
        if (e > 0 && chance(e, 1000, gs_engine.bunting_success)) {
            announce_event(EVENT_BUNT, 4, 3, 2);
            // The run scores and the others move up before the batter is put on first. Writing
            // runners[0] earlier would overwrite the man still standing there. No out is recorded,
            // yet the bunt counts as a sacrifice.
            advance_runner(2, 1, false);
            move_up_second_and_first();
            runners[0] = batter;
            sacrifice = true;
            settle_unearned_runners(1);
            return PA_GROUND_OUT;
        }
        announce_event(EVENT_BUNT, 4, 3, 3);
        credit_assist(s);
        credit_putout(GP_CATCHER);
        // This is at most the second out, since two outs went to first base earlier, so the other
        // runners may still move up. The sacrifice flag stays false and the batter is charged an
        // at-bat.
        record_out();
        remove_runner(2);
        move_up_second_and_first();
        runners[0] = batter;
        return PA_GROUND_OUT;
    }

    // b. A bunt for a hit.
    if (bases_empty() || outs == 2 || (started_on_third && !started_on_first)) {
        const int32_t c = bunt_covering_fielder(s);
        covering_fielder = c;
        if (check_fielding_error(s)) {
            error = true;
            return PA_GROUND_OUT;
        }
        // The hit chance out of 1000. A hit rating of 100 gives 154 + 170 = 324. A pitcher,
        // catcher or charging fielder cuts it to 227, a speed of 150 adds 10, and a fielder rated
        // 50 adds 24, for 261.
        int32_t v = round_to_int((bunt_for_hit - 30) * 2.2) + 170;
        if (v < 0) v = 5;
        if (s == GP_PITCHER || s == GP_CATCHER || in(s)) v = round_to_int(v * 0.7);
        if (batter_speed >= 100) v += (batter_speed - 100) / 5;
        if (get_lineup_player(s) != NO_GAME_PLAYER)
            v += round_to_int((100 - fielder_rating_at(s)) * (v / 100.0) / 5);
        if (chance(v, 1000, hit_weight)) {
            announce_event(EVENT_BUNT, 0, 3);
            credit_zone_play(0);
            resolve_single(true);
            return PA_SINGLE;
        }
        announce_event(EVENT_BUNT, 0, 3, 1);
        credit_zone_play(1);
        credit_assist(s);
        credit_putout(c);
        // The out first: on the third out at first nobody moves up.
        record_out();
        advance_runner(0, 1, false);
        return PA_GROUND_OUT;
    }

    // c. A sacrifice with a play on the lead runner.
    const int32_t lead_base = runners[1] != NO_GAME_PLAYER ? 1 : 0;
    const int16_t lead = runners[lead_base];
    const int32_t sp = speed_of(*this, lead);
    // The defence's wish to go for the lead runner, out of 2000. With b at 100 and speed 80 it is
    // 220, doubled to 440 for a pitcher, catcher or charging fielder. It is dropped for a runner
    // faster than 150 and for a ball to the second baseman or shortstop.
    int32_t a = 400 - b - sp;
    if (s == GP_PITCHER || s == GP_CATCHER || in(s)) a *= 2;
    if (s == GP_SECOND_BASE || s == GP_SHORTSTOP || sp > 150) a = 0;
    // A better bunting setting or a higher league factor lowers this weight, and with it the
    // number of plays on the lead runner.
    const int32_t m = round_to_int((200 - gs_engine.bunting_success) / bunt_factor(*this));
    if (a > 0 && chance(a, 2000, m)) {
        // The base being thrown to, third or second. The shortstop covers unless the play is at
        // third and the third baseman is free. A shortstop who fielded the ball cannot get here,
        // so nobody throws to himself.
        const int32_t index = lead_base == 1 ? 3 : 2;
        const int32_t c = index == 3 ? (s == GP_THIRD_BASE ? GP_SHORTSTOP : GP_THIRD_BASE) : GP_SHORTSTOP;
        covering_fielder = c;
        if (check_throwing_error(s, index - 1, true)) {
            error = true;
            return PA_GROUND_OUT;
        }
        const int32_t rating = fielder_rating_at(s);
        // A throw that comes too late: a fielder rated 120 has a weight of 80 in 1000. Everybody
        // is safe and the batter still gets his sacrifice.
        if (rating < 200 && chance(200 - rating, 1000, 100)) {
            announce_event(EVENT_BUNT, index, 3);
            credit_zone_play(0);
            // Front runner first, then the man behind him, then the batter, so that each base is
            // free before it is filled.
            advance_runner(lead_base, 1, true);
            if (lead_base == 1) advance_runner(0, 1, false);
            runners[0] = batter;
            sacrifice = true;
            settle_unearned_runners(1);
            return PA_GROUND_OUT;
        }
        // The relay to first is tried only when there was a force, the pitcher or catcher fielded
        // the ball and the batter is slower than 100. A batter of speed 40 is doubled up on 60
        // draws in 200; otherwise only the lead runner is out.
        const bool lead_out = (lead_base == 1 && runners[0] == NO_GAME_PLAYER) || s > GP_CATCHER ||
                              batter_speed >= 100 || random_1_to_n(200) > 100 - batter_speed;
        remove_runner(lead_base);
        if (lead_out) {
            announce_event(EVENT_BUNT, index, 3, 1);
            credit_zone_play(2);
            record_out();
            credit_assist(s);
            credit_putout(c);
            advance_runner(0, 1, false);
            runners[0] = batter;
            return PA_GROUND_OUT;
        }
        announce_event(EVENT_BUNT, index, 3, 2);
        // One out for the runner and one for the batter. There were at most one before, so the
        // count cannot pass three.
        record_out();
        record_out();
        credit_zone_play(2);
        credit_assist(s);
        credit_putout(c);
        // The covering man has both a putout on the runner and an assist on the throw to first.
        credit_assist(c);
        credit_putout(GP_FIRST_BASE);
        credit_double_play(s);
        credit_double_play(c);
        if (s != GP_FIRST_BASE) credit_double_play(GP_FIRST_BASE);
        append_double_play_fielders(s, c, relay_fielder);
        ++sides[fielding_side].double_plays;
        if (half_inning_lob > 0) --half_inning_lob;
        advance_runner(0, 1, false);
        double_play = true;
        return PA_GROUND_OUT;
    }

    // d. The play at first.
    int32_t v = bunt_for_hit - 2 * fielder_rating_at(s) + 300;
    if (s == GP_PITCHER || s == GP_CATCHER || in(s)) {
        v /= 4;
    } else {
        v /= 2;
        if (batter_speed >= 100) v += 100;
    }
    int32_t c = bunt_covering_fielder(s);
    // A first baseman who fields the ball on the line takes it to the bag himself. With s and c
    // equal there is no throw, so neither a throwing error nor an assist is possible.
    if (hit_location == location_code("3L") && s == GP_FIRST_BASE) c = GP_FIRST_BASE;
    covering_fielder = c;
    // A batter slower than 50 keeps his chance of a hit only one time in twenty.
    if (batter_speed < 50 && random_1_to_n(20) != 1) v = 0;
    if (s != c && check_throwing_error(s, 0, true)) {
        error = true;
        return PA_GROUND_OUT;
    }
    if (chance(v, 1000, hit_weight)) {
        announce_event(EVENT_BUNT, 1, 3);
        credit_zone_play(0);
        move_up_second_and_first();
        resolve_single(true);
        return PA_SINGLE;
    }
    announce_event(EVENT_BUNT, 1, 3, 1);
    // The runners may move before the out is recorded because it cannot be the third: two outs are
    // handled by the bunt for a hit.
    move_up_second_and_first();
    credit_zone_play(random_1_to_n(10) == 1 ? 2 : 1);
    if (s != c) credit_assist(s);
    credit_putout(c);
    record_out();
    sacrifice = true;
    settle_unearned_runners(1);
    return PA_GROUND_OUT;
}
