// Ground-ball outs: the routine out at first, the force at a bag, the throw home, the play on the lead
// runner at third, the six double plays and the around-the-horn triple play; and the plays after a caught
// ball that the fly-out resolver asks for: the line-drive triple play and runners doubled off.
#include <algorithm>

#include "model/league/league.h"
#include "model/player/player.h"
#include "mytools/number_helpers.h"
#include "mytools/random_draws.h"
#include "simulation/game/engine_values.h"
#include "simulation/game/game.h"
#include "simulation/game/game_presentation.h"

namespace {

// The ground-out commentary kinds.
enum GROUND_OUT_KIND : int32_t {
    // These values go to announce_event as its third argument, where they select the commentary.
    // The number 4 is passed directly by resolve_routine_ground_out for the ball off the pitcher,
    // so it must not be reused here for another kind.
    GROUND_OUT_ROUTINE = 1,
    GROUND_OUT_PITCHER_COVERS = 2,
    GROUND_OUT_UNASSISTED = 5,
    GROUND_OUT_FORCE = 6,
};

// Gives nullptr when the lineup has nobody at the position, so callers must test before reading
// ratings. The lineup yields an index into game.players, not a player id.
const PLAYER* player_at(const GAME& game, int32_t position) {
    const int16_t fielder = game.get_lineup_player(position);
    return fielder == NO_GAME_PLAYER ? nullptr : game.players[fielder].player;
}

// The fielder's rating at his position, scaled by his experience there.
int32_t position_rating(const GAME& game, int32_t position) {
    const int16_t fielder = game.get_lineup_player(position);
    // Zero stands for no fielder or a position outside 1 to 9. The range test also guards the
    // index into position_ratings.
    if (fielder == NO_GAME_PLAYER || position < 1 || position > 9) return 0;
    return game.players[fielder].position_ratings[position];
}

// Turning the double play: the rating times his experience at his game position / 200.
int32_t double_play_skill(const GAME& game, int32_t position) {
    const int16_t fielder = game.get_lineup_player(position);
    if (fielder == NO_GAME_PLAYER) return 0;
    const PLAYER& p = *game.players[fielder].player;
    const int32_t rating = p.ratings.true_ratings.fielding_ratings.turn_doubleplay;
    // The experience is read at the position he holds in this game, which is also the index that
    // must be in range. A man outside positions 1 to 9 keeps his plain rating.
    const int32_t at = game.players[fielder].game_position;
    if (at < 1 || at > 9) return rating;
    // Experience of 200 leaves the rating whole: a rating of 120 with experience 150 gives 120 *
    // 150 / 200 = 90. Dividing by 200.0 keeps the fraction until the rounding.
    return round_to_int(rating * p.ratings.fielding_experience[at] / 200.0);
}

const FIELDING_RATINGS* fielding_at(const GAME& game, int32_t position) {
    const PLAYER* p = player_at(game, position);
    return p == nullptr ? nullptr : &p->ratings.true_ratings.fielding_ratings;
}

// An empty base counts as speed 0, so the chance formulas can use the result without a test of
// their own.
int32_t speed_of(const GAME& game, int16_t runner) {
    return runner == NO_GAME_PLAYER ? 0 : game.players[runner].player->ratings.true_ratings.running_ratings.speed;
}

int32_t baserunning_of(const GAME& game, int16_t runner) {
    return runner == NO_GAME_PLAYER ? 0
                                    : game.players[runner].player->ratings.true_ratings.running_ratings.baserunning;
}

// Takes the derived value from get_runner_speed_value, not the raw speed rating that speed_of
// returns. The throws to third and home use this one, the double-play chances use the raw rating.
int32_t runner_speed_value(const GAME& game, int16_t runner) {
    return runner == NO_GAME_PLAYER ? 0 : get_runner_speed_value(*game.players[runner].player);
}

// The pointer to member lets one helper read whichever modifier the caller names. A game without a
// league gets the neutral factor 1.0.
double league_factor(const GAME& game, double LEAGUE::*factor) {
    return game.league != nullptr ? game.league->*factor : 1.0;
}

}  // namespace

// Books the statistics of one plate appearance and makes no outs itself: callers pair it with
// their own record_out calls. Paths that leave after an error do not come here, so a play must
// reach it once and no more. The triple-play resolver passes true as well, which books a gdp for
// the batter and a dp for the pitcher.
void GAME::book_ground_out(bool double_play) {
    BASIC_BATTING_STATS batting;
    BASIC_PITCHING_STATS pitching;
    batting.pa = 1;
    batting.ab = 1;
    pitching.bf = 1;
    pitching.ab = 1;
    pitching.gb = 1;
    if (double_play) {
        batting.gdp = 1;
        pitching.dp = 1;
    }
    commit_plate_appearance(batting, pitching, true);
}

// Works from the simplest situation to the most involved: bases empty, two outs, a runner on
// third, nobody on first, then the double-play situations. Each step returns once it has settled
// the play, so later steps can rely on what earlier ones ruled out; moving a step changes those
// assumptions.
void GAME::resolve_ground_out() {
    pa_outcome = PA_GROUND_OUT;
    // Cleared first because the bases-empty, two-out and home-plate paths can return before step 3
    // sets it.
    third_holds = 0;
    // A fielder number outside the nine positions falls back to the shortstop, so the lookups
    // below have a valid position.
    if (ball_fielder < GP_PITCHER || ball_fielder > GP_RIGHT_FIELD) ball_fielder = GP_SHORTSTOP;
    const int32_t p = ball_fielder;

    // 1. Bases empty.
    if (bases_empty()) {
        if (check_rare_play(RARE_PLAY_OUTFIELD_ASSIST_AT_FIRST)) return;
        // One ball in a thousand to a fielder beyond first base in position order becomes the
        // deflection off the pitcher, kind 4. Pitcher, catcher and first baseman stay with kind 1.
        resolve_routine_ground_out(random_1_to_n(1000) == 1 && p > GP_FIRST_BASE ? 4 : 1);
        return;
    }

    // 2. Two outs.
    if (outs >= 2) {
        // With two outs a single out ends the half inning, so the choice is between the force at
        // second and the throw to first. A runner already going from first takes the force away.
        // Codes 11 to 13 mean the fielder steps on the bag himself, 14 and 15 a throw to a
        // covering man.
        if (runners[0] != NO_GAME_PLAYER && !runner_going[0]) {
            if (p == GP_THIRD_BASE && infield_alignment == INFIELD_SHIFT_RIGHT && infield_lane == 5 &&
                infield_depth >= 2) {
                resolve_force_at_bag(12);
                return;
            }
            if ((p == GP_SHORTSTOP || p == GP_SECOND_BASE) && infield_lane == 5 && infield_depth >= 2 &&
                fielding_difficulty < 4) {
                resolve_force_at_bag(p == GP_SHORTSTOP ? 13 : 11);
                return;
            }
            // The draws are separate, so chances add up across the lines. A shortstop with lane 5,
            // depth 1 and difficulty 2 passes the first draw in 1 of 3 cases and the second in 2
            // of 3 of the rest: 1/3 + 2/3 * 2/3 = 7/9 go to second.
            if ((p == GP_THIRD_BASE && ball_speed == BALL_HARD && (infield_lane == 2 || infield_lane == 3)) ||
                (p == GP_SHORTSTOP && fielding_difficulty <= 3 && random_1_to_n(3) == 1) ||
                (p == GP_SHORTSTOP && infield_lane == 5 && random_1_to_n(3) != 1) ||
                (p == GP_SECOND_BASE && infield_lane == 5 && random_1_to_n(3) != 1 && infield_depth >= 2)) {
                resolve_force_at_bag(p == GP_SECOND_BASE ? 15 : 14);
                return;
            }
        }
        resolve_routine_ground_out(1);
        return;
    }

    // 3. Fewer than two outs, a runner on third.
    bool holds = false;
    if (runners[2] != NO_GAME_PLAYER) {
        // Bases loaded with the infield in, or a ball to the pitcher, is the home-to-first double
        // play. It returns here, so the tests below meet these conditions only when the runner on
        // third is going.
        if (bases_loaded() && !runner_going[2] && (infield_alignment == INFIELD_IN || p == GP_PITCHER)) {
            resolve_double_play(17, false);
            return;
        }
        bool at_plate = false;
        // The throw goes home when the runner is coming or forced and the defense is placed for
        // it, or when a run would decide a tied late inning.
        if ((runner_going[2] || bases_loaded()) &&
            (infield_alignment == INFIELD_IN || p == GP_PITCHER || is_tied_late_bottom())) {
            at_plate = true;
        } else if (p == GP_PITCHER || is_fielder_playing_in(p)) {
            // A charging fielder normally freezes the runner on third. The exception, a coin flip,
            // needs loaded bases, a hard ball of difficulty 0, a close game and the eighth inning
            // or later.
            if (bases_loaded() && ball_speed == BALL_HARD && fielding_difficulty == 0 && random_coin_flip() &&
                is_close_game(1) && inning() >= 8) {
                at_plate = true;
            } else {
                holds = true;
            }
        } else if (is_tied_late_bottom()) {
            at_plate = true;
        }
        if (at_plate) {
            // A true result means an error took over the play, and nobody is moved here. Otherwise
            // the runner from third is already gone, safe or out, and the man on second moves
            // before the man on first so that each finds the next base free. The batter then takes
            // first.
            if (!resolve_play_at_plate()) {
                advance_runner(1, 1, false);
                advance_runner(0, 1, false);
                if (runners[0] == NO_GAME_PLAYER) runners[0] = batter;
            }
            return;
        }
        // Adds the catcher to the cases in which the runner stays; he is not covered by the test
        // above.
        if (p <= GP_CATCHER || is_fielder_playing_in(p)) holds = true;
    }
    third_holds = holds ? 1 : 0;

    // 4. No runner on first.
    if (runners[0] == NO_GAME_PLAYER) {
        // A rare try for the lead runner, 1 in 200, with a lone fast runner on second. The third
        // baseman is excluded because he must take the throw.
        if (runners[1] != NO_GAME_PLAYER && runners[2] == NO_GAME_PLAYER && infield_lane == 3 &&
            runner_speed_value(*this, runners[1]) > 100 && p != GP_THIRD_BASE && p != GP_PITCHER &&
            infield_depth > 1 && random_1_to_n(200) == 1) {
            resolve_lead_runner_at_third();
            return;
        }
        // True means a misplay, after which this method moves no runner. Otherwise this out is at
        // most the second, so the half inning goes on and the runners may still advance.
        if (resolve_routine_ground_out(random_1_to_n(1000) == 1 && p > GP_FIRST_BASE ? 4 : 1)) return;
        // The runner on third goes first. If he holds, third stays occupied and the test on the
        // next line keeps the runner on second in place too.
        if (runners[2] != NO_GAME_PLAYER && !holds) advance_runner(2, 1, false);
        if (runners[1] != NO_GAME_PLAYER && runners[2] == NO_GAME_PLAYER) {
            const int32_t speed = runner_speed_value(*this, runners[1]);
            // Balls with lane above 4 move the runner whatever their speed. In lane 4 a ball that
            // is not hard moves a runner whose value is above 120, and a soft one moves him from
            // any lane unless the pitcher fields it.
            const bool moves = infield_lane > 4 || (infield_lane == 4 && ball_speed <= BALL_MEDIUM && speed > 120) ||
                               ((infield_lane < 4 || infield_lane == 4) && ball_speed == BALL_SOFT && p != GP_PITCHER);
            if (moves) advance_runner(1, 1, false);
        }
        return;
    }

    // 5. A runner on first.
    const int32_t rating = position_rating(*this, p);
    // A runner going from first rules out the double play by itself. The rating draws stack for
    // hard chances: with difficulty 4, rating 150 and no other condition met, the try survives
    // 150/400 and then 150/300, about 19 in 100. At difficulty 3 the second draw alone applies,
    // leaving one half.
    const bool no_double_play =
        (runner_going[0] && (p == GP_CATCHER || ball_speed < BALL_HARD || fielding_difficulty != 0)) ||
        runner_going[0] || (p > GP_CATCHER && ball_speed == BALL_SOFT) ||
        (fielding_difficulty > 2 && infield_depth < 2) || (fielding_difficulty > 3 && random_1_to_n(400) > rating) ||
        (p == GP_SECOND_BASE && infield_lane > 6 && fielding_difficulty > 2) ||
        (fielding_difficulty > 2 && random_1_to_n(300) > rating);
    if (no_double_play) {
        // After an error, or a third out, the runners must not be moved here.
        if (resolve_routine_ground_out(1) || outs >= 3) return;
        if (holds) {
            advance_runner(0, 1, false);
        } else {
            // Third, second, first: the lead runner clears his base before the man behind him
            // needs it.
            advance_runner(2, 1, false);
            advance_runner(1, 1, false);
            advance_runner(0, 1, false);
        }
        return;
    }
    // A runner on first is already certain at this point, so a count of one means he is alone. The
    // variation comes up once in fifty such balls.
    if (p == GP_SECOND_BASE && infield_lane == 7 && count_runners() == 1 && infield_depth >= 2 && random_1_to_n(50) == 1) {
        resolve_double_play(24, holds);
        return;
    }
    // A ball on lane 1 with the third baseman deep, and a force at third: he can step on the bag
    // and throw on. With none out the triple play is tried when a draw from 500 falls below his
    // turning rating, so a rating of 101 gives 100 in 500, one in five.
    if (runners[1] != NO_GAME_PLAYER && p == GP_THIRD_BASE && infield_lane == 1 && infield_depth >= 2) {
        const PLAYER* third = player_at(*this, GP_THIRD_BASE);
        const int32_t turn = third != nullptr ? third->ratings.true_ratings.fielding_ratings.turn_doubleplay : 0;
        if (outs == 0 && random_1_to_n(500) < turn) {
            resolve_around_the_horn_triple_play();
        } else {
            resolve_double_play(22, holds);
        }
        return;
    }
    // Type 21 puts the batter out at first before the throw to second; type 20 goes to second
    // first and comes back.
    if (p == GP_FIRST_BASE) {
        resolve_double_play(infield_lane == 9 && infield_depth == 2 ? 21 : 20, holds);
        return;
    }
    resolve_double_play(18, holds);
}

// Returns true if a misplay kept the out from being made; nothing is booked then, and the caller
// must leave the runners alone. On false the out and the plate appearance are booked, but moving
// the runners is still the caller's task.
bool GAME::resolve_routine_ground_out(int32_t kind) {
    const int32_t p = ball_fielder;
    // This kind draws no misplay: the pitcher and the fielder both get an assist and the first
    // baseman the putout. The ball fields are overwritten before the announcement so that it
    // matches the deflection.
    if (kind == 4) {
        // Off the pitcher toward the third-base side: the picture shows it there at the step's end.
        hit_location = 3;
        infield_lane = 5;
        ball_speed = BALL_HARD;
        ball_redraw_pending = 1;
        covering_fielder = GP_FIRST_BASE;
        passed_infielder = 1;
        credit_assist(GP_PITCHER);
        credit_assist(p);
        credit_putout(GP_FIRST_BASE);
        announce_event(EVENT_GROUND_BALL, 1, 4);
        record_out();
        book_ground_out(false);
        return false;
    }
    if (p != GP_FIRST_BASE) {
        covering_fielder = GP_FIRST_BASE;
        if (misplay_on_throw(p, 0, GP_FIRST_BASE)) return true;
        credit_assist(p);
        credit_putout(GP_FIRST_BASE);
        announce_event(EVENT_GROUND_BALL, 1, GROUND_OUT_ROUTINE);
        // The first baseman throws to the covering pitcher when the ball is far from the bag, deep
        // or difficult. At depth 2, with lane 8 or more and difficulty up to 3, he still does so
        // once in eight; otherwise he takes the out himself.
        check_in_game_injury(get_lineup_player(p), INJURY_CAUSE_THROWING);
    } else if (infield_lane < 8 || infield_depth >= 3 || (infield_depth == 2 && random_1_to_n(8) == 1) ||
               fielding_difficulty > 3) {
        covering_fielder = GP_PITCHER;
        if (misplay_on_throw(p, 0, GP_PITCHER)) return true;
        credit_assist(GP_FIRST_BASE);
        credit_putout(GP_PITCHER);
        announce_event(EVENT_GROUND_BALL, 1, GROUND_OUT_PITCHER_COVERS);
    } else {
        if (check_fielding_error(p)) return true;
        credit_putout(GP_FIRST_BASE);
        announce_event(EVENT_GROUND_BALL, 1, GROUND_OUT_UNASSISTED, 0,
                       infield_lane == 9 && infield_depth < 2 ? 1 : 0);
    }
    record_out();
    book_ground_out(false);
    return false;
}

// Called with two outs, so the force is the third out. That is why no runner is advanced and the
// batter is not put on first. An error on the ball or the throw ends the method with no out and
// nothing booked.
void GAME::resolve_force_at_bag(int32_t code) {
    const int32_t p = ball_fielder;
    if (check_fielding_error(p)) return;
    if (code <= 13) {
        credit_putout(p);
        announce_event(EVENT_GROUND_BALL, 2, GROUND_OUT_UNASSISTED);
    } else {
        // Code 14 comes from the left side, so the second baseman covers; code 15 comes from the
        // second baseman, so the shortstop does. Covering must be set before the receiving check
        // uses it.
        covering_fielder = code == 14 ? GP_SECOND_BASE : GP_SHORTSTOP;
        if (check_throwing_error(p, 1, true) || check_receiving_error(covering_fielder, p, 1)) return;
        credit_assist(p);
        credit_putout(covering_fielder);
        announce_event(EVENT_GROUND_BALL, 2, GROUND_OUT_FORCE);
    }
    remove_runner(0);
    record_out();
    book_ground_out(false);
}

void GAME::resolve_lead_runner_at_third() {
    const int32_t p = ball_fielder;
    covering_fielder = GP_THIRD_BASE;
    if (misplay_on_throw(p, 2, GP_THIRD_BASE)) return;
    // The runner's chance in a thousand. A speed value of 120 against a fielder rating of 150
    // gives 2 * 120 - 150 + 200 = 290, and the strict comparison makes that 289 draws of 1000.
    const int32_t safe = 2 * runner_speed_value(*this, runners[1]) - position_rating(*this, p) + 200;
    // Read before any runner moves, since the announcement needs the bases as they stood when the
    // ball was hit.
    const bool first_empty = runners[0] == NO_GAME_PLAYER;
    if (random_1_to_n(1000) < safe) {
        announce_event(EVENT_GROUND_BALL, 3, GROUND_OUT_FORCE, 1, first_empty ? 1 : 0);
        advance_runner(1, 1, true);
        advance_runner(0, 1, true);
    } else {
        announce_event(EVENT_GROUND_BALL, 3, GROUND_OUT_FORCE, 0, first_empty ? 1 : 0);
        credit_assist(p);
        credit_putout(GP_THIRD_BASE);
        remove_runner(1);
        record_out();
        advance_runner(0, 1, true);
    }
    // Safe or out at third, the batter reaches first, after the runners ahead of him have moved.
    // Both results are booked as the same at-bat.
    if (runners[0] == NO_GAME_PLAYER) runners[0] = batter;
    book_ground_out(false);
}

// Returns true only for an error. False covers both a run and an out at home, so the caller cannot
// read the result of the play from it; it learns only that the other runners may now move.
bool GAME::resolve_play_at_plate() {
    const int32_t p = ball_fielder;
    covering_fielder = GP_CATCHER;
    if (check_fielding_error(p)) return true;
    // The throwing-error draw is made only with two or more runners on base; with a lone runner on
    // third it is skipped.
    if (count_runners() >= 2 && check_throwing_error(p, 3, true)) return true;
    if (check_receiving_error(GP_CATCHER, p, 3)) return true;
    const int32_t speed = runner_speed_value(*this, runners[2]);
    const int32_t rating = position_rating(*this, p);
    const bool in = infield_alignment == INFIELD_IN || p < GP_FIRST_BASE;
    // The chance in a thousand that the runner scores. With the bases loaded, the fielder in and
    // the runner not going it stays 0, a certain out. Without the force and with the fielder back,
    // speed 120 and rating 150 give 240 - 150 + 500 = 590, or 290 on a hard ball; a runner going
    // adds 400.
    int32_t a = 0;
    if (bases_loaded()) {
        if (in) {
            a = runner_going[2] ? speed - rating : 0;
        } else {
            a = 2 * speed - rating + 200;
            if (ball_speed == BALL_MEDIUM) a -= 100;
            if (ball_speed == BALL_HARD) a -= 150;
            if (runner_going[2]) a += 400;
        }
    } else if (in) {
        a = runner_going[2] ? speed - rating + 100 : 10;
    } else {
        a = 2 * speed - rating + 500;
        if (ball_speed == BALL_MEDIUM) a -= 50;
        if (ball_speed == BALL_HARD) a -= 300;
        if (runner_going[2]) a += 400;
    }
    if (random_1_to_n(1000) < a) {
        announce_event(EVENT_GROUND_BALL, 4, GROUND_OUT_FORCE, 1, bases_loaded() ? 0 : 1);
        // The scorer is noted before remove_runner empties the base that holds his index. The
        // announcement comes earlier still because bases_loaded() must see him on third. No out is
        // recorded on this branch.
        scorers.push_back(runners[2]);
        remove_runner(2);
    } else {
        // A catcher who fielded the ball makes the play alone, so he gets no assist.
        if (p != GP_CATCHER) credit_assist(p);
        credit_putout(GP_CATCHER);
        announce_event(EVENT_GROUND_BALL, 4, p == GP_CATCHER ? GROUND_OUT_UNASSISTED : GROUND_OUT_FORCE);
        remove_runner(2);
        record_out();
    }
    book_ground_out(false);
    return false;
}

namespace {

// The runners after a double-play ball with fewer than two outs before it:
// the runner on third scores unless he holds, the runner on second moves up.
void move_runners_on_double_play_ball(GAME& game, bool holds) {
    // Third is cleared before second is looked at. When the runner on third holds, the man on
    // second stays as well, because his base ahead is taken.
    if (game.runners[2] != NO_GAME_PLAYER && !holds) game.advance_runner(2, 1, true);
    if (game.runners[1] != NO_GAME_PLAYER && game.runners[2] == NO_GAME_PLAYER) game.advance_runner(1, 1, true);
}

// The covering fielder of a standard double play.
int32_t standard_covering_fielder(const GAME& game, int32_t p) {
    // Picks the man who takes the throw at second. Returning p itself means that the fielder steps
    // on the bag and needs no throw, which changes the error checks, credits and chance in the
    // type 18 double play.
    const int32_t alignment = game.infield_alignment;
    const int32_t lane = game.infield_lane;
    const int32_t difficulty = game.fielding_difficulty;
    switch (p) {
        case GP_THIRD_BASE:
            if (alignment == INFIELD_SHIFT_RIGHT && lane == 5) return GP_THIRD_BASE;
            return alignment == INFIELD_SHIFT_RIGHT ? GP_SHORTSTOP : GP_SECOND_BASE;
        case GP_PITCHER:
        case GP_CATCHER:
            if (alignment == INFIELD_SHIFT_RIGHT) return GP_THIRD_BASE;
            if (random_1_to_n(4) == 1 || alignment == INFIELD_SHIFT_LEFT) return GP_SECOND_BASE;
            return GP_SHORTSTOP;
        case GP_SHORTSTOP:
            if (lane >= 6 && alignment == INFIELD_SHIFT_RIGHT) return GP_THIRD_BASE;
            // A shortstop near the bag takes it himself in 3 of 12 cases, and in 2 of 13 on a hard
            // ball in lane 4. The rest go to the second baseman.
            if (lane == 5 && difficulty < 4 && random_1_to_n(12) < 4) return GP_SHORTSTOP;
            if (lane == 4 && game.ball_speed == BALL_HARD && random_1_to_n(13) < 3) return GP_SHORTSTOP;
            return GP_SECOND_BASE;
        case GP_SECOND_BASE:
            if (lane >= 7 && alignment == INFIELD_SHIFT_RIGHT) return GP_THIRD_BASE;
            if (lane == 5 && difficulty < 4 && random_coin_flip() && alignment != INFIELD_SHIFT_RIGHT)
                return GP_SECOND_BASE;
            if (lane == 6 && difficulty < 2 && game.ball_speed == BALL_HARD && random_1_to_n(3) == 1 &&
                alignment != INFIELD_SHIFT_RIGHT)
                return GP_SECOND_BASE;
            return GP_SHORTSTOP;
        default:
            return GP_SECOND_BASE;
    }
}

}  // namespace

// Returns true only if both outs were made. False can also mean an error with nothing booked, or
// just the first out with the plate appearance booked. Each type takes its first out inside its
// case; the common end adds the second one, the double-play credits and the booking.
bool GAME::resolve_double_play(int32_t type, bool holds) {
    const int32_t p = ball_fielder;
    covering_fielder = 0;
    relay_fielder = 0;
    third_holds = holds ? 1 : 0;
    // An unknown type is reported and played as one plain out, so that the plate appearance still
    // ends and the game can go on.
    if (type != 17 && type != 18 && type != 20 && type != 21 && type != 22 && type != 24) {
        report_error("Missing DP!");
        record_out();
        book_ground_out(false);
        return false;
    }
    if (check_fielding_error(p)) return false;
    const double factor = league_factor(*this, &LEAGUE::engine_mod_ground_dp);
    // For type 17 the league modifier scales the weight. Types 18, 20, 21 and 22 put the same
    // factor into their own chance, so scaling the weight there as well would count it twice.
    const int32_t weight =
        type == 17 ? round_to_int(gs_engine.double_play_frequency * factor) : gs_engine.double_play_frequency;
    const int32_t bs = speed_of(*this, batter);
    const int32_t difficulty = fielding_difficulty;
    // Kept from before the first out, because record_out changes the count and the cases below ask
    // whether the second out ends the half inning.
    const int32_t outs_before_play = outs;
    // Kept because remove_runner(0) empties the base before the close-play draw and the collision
    // check need this man.
    const int16_t runner_from_first = runners[0];
    const FIELDING_RATINGS* fielder_ratings = fielding_at(*this, p);
    const FIELDING_RATINGS* catcher_ratings = fielding_at(*this, GP_CATCHER);
    const int32_t catcher_arm = catcher_ratings != nullptr ? catcher_ratings->catcher_arm : 0;
    bool made = false;
    int32_t fielders[3] = {};

    switch (type) {
        case 17: {
            int32_t c = 0;
            if (p < GP_FIRST_BASE || infield_alignment == INFIELD_IN) {
                // For example a pitcher's ball with catcher arm 120, turning rating 100 and batter
                // speed 110 gives 200 + 120 + 100 - 110 = 310, measured against 1200.
                c = (p == GP_SECOND_BASE || p == GP_SHORTSTOP ? 100 : 200) + catcher_arm +
                    (fielder_ratings != nullptr ? fielder_ratings->turn_doubleplay : 0) - bs;
            } else {
                int32_t base = 50;
                if (p == GP_SECOND_BASE || p == GP_SHORTSTOP) base = 0;
                if (p == GP_FIRST_BASE || p == GP_THIRD_BASE) base = 350;
                if (p == GP_THIRD_BASE && infield_alignment == INFIELD_THIRD_IN) base = 450;
                if (p == GP_FIRST_BASE && infield_alignment == INFIELD_FIRST_IN) base += 100;
                c = base + catcher_arm + (fielder_ratings != nullptr ? fielder_ratings->infield_arm : 0) - 2 * bs;
            }
            // A runner already coming from third leaves no chance for the relay, but the out at
            // home is still taken below.
            if (runner_going[2]) c = 0;
            covering_fielder = GP_CATCHER;
            // The draw decides only whether the catcher's relay retires the batter; the out at
            // home stands either way. Removing the runner on third first opens that base for the
            // man on second.
            made = random_chance_scaled(c, 1200, weight);
            if (p != GP_CATCHER) credit_assist(p);
            credit_putout(GP_CATCHER);
            remove_runner(2);
            record_out();
            if (made) {
                relay_fielder = GP_FIRST_BASE;
                credit_assist(GP_CATCHER);
                credit_putout(GP_FIRST_BASE);
                advance_runner(1, 1, true);
                advance_runner(0, 1, true);
                fielders[0] = p;
                fielders[1] = GP_CATCHER;
                fielders[2] = GP_FIRST_BASE;
                announce_event(EVENT_DOUBLE_PLAY, 2, 17);
            } else {
                // In the failed relay this fielder gets no credit. It is the second baseman when
                // the first baseman fielded the ball and so may be away from the bag.
                relay_fielder = p == GP_FIRST_BASE ? GP_SECOND_BASE : GP_FIRST_BASE;
                advance_runner(1, 1, true);
                advance_runner(0, 1, true);
                if (runners[0] == NO_GAME_PLAYER) runners[0] = batter;
                announce_event(EVENT_DOUBLE_PLAY, 2, 17, 0, 1, random_1_to_n(3) == 1 ? 1 : 0);
            }
            break;
        }
        case 18: {
            covering_fielder = standard_covering_fielder(*this, p);
            const bool covers_himself = covering_fielder == p;
            if (!covers_himself) {
                // Both errors are ruled out before any credit or out is given. If one occurs, the
                // method leaves with the play unbooked.
                if (check_receiving_error(covering_fielder, p, 1) || check_throwing_error(p, 1, true)) return false;
            }
            // The turn's base of 550 (300 in the first tuning) brings a league's double plays to the real rate
            // of about 0.9 a team game (2009: 0.926); with 300 clubs turned 0.66 and scored a tenth of a run a
            // game too many.
            int32_t c = round_to_int(factor * 500) + (ball_speed == BALL_HARD ? 150 : 0) - 150 * difficulty + 550;
            if (p == GP_CATCHER) c -= 300;
            if (p == GP_PITCHER) c -= 180;
            if (p == GP_THIRD_BASE && infield_lane == 3 && difficulty < 3) c += 100;
            if ((p == GP_SECOND_BASE || p == GP_SHORTSTOP) && difficulty >= 2) c -= 30;
            if (batter_left_side) c -= 100;
            c += double_play_skill(*this, p) - 3 * bs;
            // Playing in costs 200 because the throw to second is longer and the runner closer to
            // it.
            if (infield_alignment == INFIELD_IN) c -= 200;
            // Without a throw the turn gets a flat 300 in place of half the covering man's skill.
            c += covers_himself ? 300 : double_play_skill(*this, covering_fielder) / 2;
            // For a shortstop's hard ball of difficulty 1 with factor 1.0, skill 100, batter speed
            // 100, a batter not on the left side and a covering skill of 80: 500 + 150 - 150 + 550
            // + 100 - 300 + 40 = 890 against 1200, with weight as the frequency setting.
            made = random_chance_scaled(c, 1200, weight);
            const int32_t variant = covers_himself ? 19 : 18;
            if (!covers_himself) credit_assist(p);
            credit_putout(covering_fielder);
            remove_runner(0);
            record_out();
            if (made) {
                relay_fielder = GP_FIRST_BASE;
                // If the fielder took the bag himself, this gives him an assist on top of his
                // putout, for the throw to first.
                credit_assist(covering_fielder);
                credit_putout(GP_FIRST_BASE);
                // With one out before the play the second out ends the half inning, so runners
                // move only when there was none.
                if (outs_before_play == 0) move_runners_on_double_play_ball(*this, holds);
                fielders[0] = p;
                fielders[1] = covers_himself ? GP_FIRST_BASE : covering_fielder;
                // A zero marks an unused slot, which the common end skips when it hands out
                // credits.
                fielders[2] = covers_himself ? 0 : GP_FIRST_BASE;
                announce_event(EVENT_DOUBLE_PLAY, 2, variant);
            } else {
                // Two fast men make a close play likelier: speeds of 100 and 110 give a draw from
                // 500 below 210, or 209 in 500. It affects the announcement only.
                const bool close = random_1_to_n(500) < speed_of(*this, runner_from_first) + bs;
                announce_event(EVENT_DOUBLE_PLAY, 2, variant, 0, 1, close ? 1 : 0);
                const int16_t covering = get_lineup_player(covering_fielder);
                // The runner's collision draw is made only if the covering man's check returned
                // false, so this play injures at most one of the two.
                if (!check_in_game_injury(covering, INJURY_CAUSE_BASE_COLLISION)) {
                    check_in_game_injury(runner_from_first, INJURY_CAUSE_BASE_COLLISION);
                }
                // Only one out was made, so the half inning is still on even with one out before.
                // The batter takes first after the forced runner has left it.
                move_runners_on_double_play_ball(*this, holds);
                runners[0] = batter;
            }
            break;
        }
        case 20: {
            covering_fielder = infield_alignment == INFIELD_SHIFT_RIGHT ? GP_THIRD_BASE : GP_SHORTSTOP;
            if (check_throwing_error(p, 1, true)) return false;
            int32_t c = round_to_int(factor * 450) + (ball_speed == BALL_HARD ? 150 : 0);
            // The penalty begins at 200 for difficulty 3 and grows by 200 a step: 400 at
            // difficulty 4. Lower difficulties cost nothing.
            if (difficulty >= 3) c += -200 * difficulty + 400;
            if (batter_left_side) c -= 100;
            c += double_play_skill(*this, p) / 2 - 2 * bs + double_play_skill(*this, covering_fielder) / 2;
            made = random_chance_scaled(c, 1000, weight);
            credit_assist(p);
            credit_putout(covering_fielder);
            remove_runner(0);
            record_out();
            if (made) {
                // Near the line or on an easy ball the pitcher takes the return throw in 3 of 10
                // cases and the first baseman in the others. Elsewhere it is an even draw between
                // first and second baseman.
                if (infield_lane >= 8 || difficulty < 2) {
                    relay_fielder = random_1_to_n(10) < 4 ? GP_PITCHER : GP_FIRST_BASE;
                } else {
                    relay_fielder = random_coin_flip() ? GP_FIRST_BASE : GP_SECOND_BASE;
                }
                credit_assist(covering_fielder);
                credit_putout(relay_fielder);
                if (outs_before_play == 0) move_runners_on_double_play_ball(*this, holds);
                fielders[0] = p;
                fielders[1] = covering_fielder;
                fielders[2] = relay_fielder;
                announce_event(EVENT_DOUBLE_PLAY, 2, 20);
            } else {
                // The relay man chosen here receives no putout, as the batter is safe; the field
                // only tells who was at first.
                if (infield_lane >= 8) {
                    relay_fielder = GP_FIRST_BASE;
                } else if (difficulty >= 3 && random_coin_flip()) {
                    relay_fielder = random_coin_flip() ? GP_FIRST_BASE : GP_PITCHER;
                } else if (difficulty < 2) {
                    relay_fielder = GP_FIRST_BASE;
                } else {
                    relay_fielder = random_coin_flip() ? GP_FIRST_BASE : GP_SECOND_BASE;
                }
                announce_event(EVENT_DOUBLE_PLAY, 2, 20, 0, 1, random_1_to_n(3) != 1 ? 1 : 0);
                move_runners_on_double_play_ball(*this, holds);
                runners[0] = batter;
            }
            break;
        }
        case 21: {
            covering_fielder = infield_alignment == INFIELD_SHIFT_RIGHT ? GP_THIRD_BASE : GP_SHORTSTOP;
            int32_t c = round_to_int(factor * 350);
            if (difficulty >= 3) c += -200 * difficulty + 400;
            if (batter_left_side) c -= 100;
            // The batter is out at once on the bag, so it is the runner from first who must be
            // beaten. His speed counts here, not the batter's, and it has to be read before he is
            // removed.
            c += double_play_skill(*this, p) - 2 * speed_of(*this, runners[0]);
            made = random_chance_scaled(c, 1000, weight);
            credit_putout(p);
            record_out();
            if (made) {
                credit_assist(p);
                credit_putout(covering_fielder);
                remove_runner(0);
                fielders[0] = p;
                fielders[1] = covering_fielder;
                announce_event(EVENT_DOUBLE_PLAY, 2, 21);
            } else {
                announce_event(EVENT_DOUBLE_PLAY, 2, 21, 0, 1, random_1_to_n(5) == 1 ? 1 : 0);
                // The batter has been retired, so first base is left empty and he is not placed
                // there, unlike in the other failed double plays.
                advance_runner(0, 1, true);
            }
            break;
        }
        case 22: {
            covering_fielder = GP_FIRST_BASE;
            int32_t c = round_to_int(factor * 650);
            if (difficulty >= 3) c += -200 * difficulty + 400;
            if (batter_left_side) c -= 100;
            c += double_play_skill(*this, p) - 2 * bs;
            if (infield_alignment == INFIELD_IN) c -= 100;
            made = random_chance_scaled(c, 1100, weight);
            credit_putout(p);
            // The force at third retires the man from second, which stands whether or not the
            // throw to first succeeds. It also clears second for the runner coming from first.
            remove_runner(1);
            record_out();
            if (made) {
                credit_assist(p);
                credit_putout(GP_FIRST_BASE);
                if (outs_before_play == 0) {
                    advance_runner(2, 1, true);
                    advance_runner(0, 1, true);
                }
                fielders[0] = p;
                fielders[1] = GP_FIRST_BASE;
                announce_event(EVENT_DOUBLE_PLAY, 2, 22);
            } else {
                announce_event(EVENT_DOUBLE_PLAY, 2, 22, 0, 1, random_1_to_n(4) == 1 ? 1 : 0);
                advance_runner(0, 1, true);
                runners[0] = batter;
            }
            break;
        }
        default: {  // 24: the second baseman tags the runner and throws to first
            covering_fielder = GP_FIRST_BASE;
            relay_fielder = GP_SHORTSTOP;
            // No chance is drawn for this type: it succeeds unless the throw goes wrong. The
            // credits run from the second baseman to the first baseman for the batter, then to the
            // shortstop for the runner.
            if (check_throwing_error(p, 0, true)) return false;
            made = true;
            credit_assist(p);
            credit_putout(GP_FIRST_BASE);
            record_out();
            credit_assist(GP_FIRST_BASE);
            credit_putout(GP_SHORTSTOP);
            remove_runner(0);
            fielders[0] = p;
            fielders[1] = GP_FIRST_BASE;
            fielders[2] = GP_SHORTSTOP;
            announce_event(EVENT_DOUBLE_PLAY, 2, 24);
            break;
        }
    }

    if (made) {
        for (int32_t i = 0; i < 3; ++i) {
            // A man may appear twice, as when first baseman, shortstop and first baseman turn it;
            // he is still credited with one double play. The full sequence, with the repeat, goes
            // to append_double_play_fielders.
            bool repeated = fielders[i] == 0;
            for (int32_t j = 0; j < i; ++j) repeated = repeated || fielders[j] == fielders[i];
            if (!repeated) credit_double_play(fielders[i]);
        }
        append_double_play_fielders(fielders[0], fielders[1], fielders[2]);
        ++sides[fielding_side].double_plays;
        // The test keeps the count from going below zero.
        if (half_inning_lob > 0) --half_inning_lob;
        no_rbi = 1;
    }
    // The batter's out on the double play, the force out otherwise (made above).
    if (made) record_out();
    // The flag adds the gdp and dp entries only when both outs were made.
    book_ground_out(made);
    return made;
}

// Needs none out and runners on first and second, as its caller checks. The outs at third and
// second are made in any case; the draw decides whether the throw to first completes the third. An
// error at the start leaves the play unbooked.
void GAME::resolve_around_the_horn_triple_play() {
    const int32_t p = ball_fielder;
    if (check_fielding_error(p)) return;
    covering_fielder = GP_SECOND_BASE;
    relay_fielder = GP_FIRST_BASE;
    const int32_t c = double_play_skill(*this, GP_SECOND_BASE) + double_play_skill(*this, p);
    credit_putout(p);
    credit_assist(p);
    record_out();
    credit_putout(GP_SECOND_BASE);
    // The two turning skills form the chance: 100 and 120 give 220 against 1000, weighted by the
    // triple-play frequency. The second out is recorded inside both branches.
    if (random_chance_scaled(c, 1000, gs_engine.triple_play_frequency)) {
        credit_assist(GP_SECOND_BASE);
        record_out();
        credit_putout(GP_FIRST_BASE);
        record_out();
        credit_triple_play(p);
        credit_triple_play(GP_SECOND_BASE);
        credit_triple_play(GP_FIRST_BASE);
        ++sides[fielding_side].triple_plays;
        append_triple_play_fielders(p, GP_SECOND_BASE, GP_FIRST_BASE);
        announce_event(EVENT_TRIPLE_PLAY, 0, 23);
        remove_runner(0);
        remove_runner(1);
    } else {
        record_out();
        credit_double_play(p);
        credit_double_play(GP_SECOND_BASE);
        append_double_play_fielders(p, GP_SECOND_BASE, 0);
        ++sides[fielding_side].double_plays;
        announce_event(EVENT_TRIPLE_PLAY, 1, 23);
        remove_runner(1);
        remove_runner(0);
        // Both forced runners are out, so the batter stands on first as the survivor of a double
        // play.
        runners[0] = batter;
    }
    if (half_inning_lob > 0) --half_inning_lob;
    no_rbi = 1;
    book_ground_out(true);
}

// Returns false with no out, credit or base changed, so the caller can go on with other plays.
// True means that three outs were recorded, the batter's included. The plate appearance itself is
// not booked here.
bool GAME::resolve_line_drive_triple_play() {
    if (outs != 0 || ball_type != BALL_LINE_DRIVE || runners[0] == NO_GAME_PLAYER || runners[1] == NO_GAME_PLAYER)
        return false;
    // A runner who is not going is caught off his base only now and then.
    for (int32_t base = 0; base < 2; ++base) {
        // A runner with baserunning 100 draws from 300 and is caught off base on 1 to 100, one
        // time in three. Two such runners who are not going both have to fail, which happens one
        // time in nine.
        if (!runner_going[base] && random_1_to_n(baserunning_of(*this, runners[base]) + 200) > 100) return false;
    }
    const int32_t p = ball_fielder;
    int32_t c = position_rating(*this, p) + 100;
    if (runner_going[0]) c += 500;
    if (runner_going[1]) c += 500;
    if (ball_depth == 1) c += 100;
    if (p <= GP_SHORTSTOP) c += 1000;
    // The range depends on the runner from first. With both going and a shortstop rated 150 on a
    // ball not at depth 1, c is 150 + 100 + 1000 + 1000 = 2250 against 2000; with just the man on
    // second going it is 1750 against 10000.
    if (!random_chance_scaled(c, runner_going[0] ? 2000 : 10000, gs_engine.triple_play_frequency)) return false;
    // One man alone needs both runners going, a ball caught by an infielder, pitcher or catcher,
    // and a draw of 1 in 10.
    const bool unassisted = runner_going[0] && runner_going[1] && p <= GP_SHORTSTOP && random_1_to_n(10) == 1;
    if (unassisted) {
        covering_fielder = p;
        relay_fielder = p;
        announce_event(EVENT_TRIPLE_PLAY, 0, 3);
    } else {
        covering_fielder = GP_SECOND_BASE;
        relay_fielder = GP_FIRST_BASE;
        announce_event(EVENT_TRIPLE_PLAY, 0, 2);
    }
    credit_putout(p);
    record_out();
    if (!unassisted) {
        // A second baseman who caught the ball steps on second himself, so the catch and the force
        // there are both his putouts without an assist between them.
        if (p != GP_SECOND_BASE) credit_assist(p);
        credit_putout(GP_SECOND_BASE);
        credit_assist(GP_SECOND_BASE);
        credit_putout(GP_FIRST_BASE);
    } else {
        // With the putout for the catch this makes three for one fielder.
        credit_putout(p);
        credit_putout(p);
    }
    record_out();
    record_out();
    credit_triple_play(p);
    if (!unassisted) {
        if (p != GP_SECOND_BASE) credit_triple_play(GP_SECOND_BASE);
        credit_triple_play(GP_FIRST_BASE);
        append_triple_play_fielders(p, GP_SECOND_BASE, GP_FIRST_BASE);
    } else {
        append_triple_play_fielders(p, 0, 0);
    }
    ++sides[fielding_side].triple_plays;
    remove_runner(0);
    remove_runner(1);
    return true;
}

// Looks for a play on a runner after a catch and returns true as soon as one has been announced,
// whether it got an out or not. It records the runner's out alone; the batter's out and the plate
// appearance are not handled here.
bool GAME::resolve_fly_double_play() {
    if (outs >= 3 || bases_empty()) return false;
    const int32_t p = ball_fielder;
    const int32_t weight =
        round_to_int(gs_engine.line_double_play_frequency * league_factor(*this, &LEAGUE::engine_mod_line_dp));
    const int32_t rating = position_rating(*this, p);
    const bool line = ball_type == BALL_LINE_DRIVE;
    // Outfield catches count on flies and liners up to depth 2, infield catches on line drives
    // only. Other balls give the runners no trouble and end the method.
    const bool outfield = p >= GP_LEFT_FIELD && ball_type != BALL_POPUP && ball_depth < 3;
    const bool infield = p <= GP_SHORTSTOP && line;
    if (!outfield && !infield) return false;

    // The lead runner is tried first, and the first play announced ends the loop, so at most one
    // runner is doubled off.
    for (int32_t base = 2; base >= 0; --base) {
        const int16_t runner = runners[base];
        if (runner == NO_GAME_PLAYER) continue;
        const bool going = runner_going[base] != 0;
        const int32_t br = baserunning_of(*this, runner);
        int32_t covering = 0;
        int32_t c = 0;
        int32_t range = 1000;
        if (outfield) {
            bool tried = going;
            if (base == 2) {
                // A runner who stayed put draws a throw to third only if his baserunning is 50 or
                // less. At second and first it is a draw instead: baserunning 100 gives 50 in 300.
                tried = tried || br < 51;
                covering = GP_THIRD_BASE;
                // Once in 500 the outfielder runs to the bag himself. With covering equal to p the
                // code below gives no assist and a single double-play credit.
                if (random_1_to_n(500) == 1 && p == GP_LEFT_FIELD && ball_depth == 1 && going) covering = GP_LEFT_FIELD;
                // A deciding example: rating 150, runner going, line drive at depth 1, sector 3,
                // baserunning 100 gives 150 + 150 + 200 + 100 - 200 = 400 against 1000. The same
                // runner staying put has 250 against 10000.
                c = rating + (going ? 150 : 0) + (line ? 200 : 0) + (ball_depth == 1 ? 100 : 0) -
                    (ball_sector < 3 ? 300 : 0) - 2 * br;
                range = going ? 1000 : 10000;
            } else if (base == 1) {
                tried = tried || random_1_to_n(br + 200) < 51;
                covering = ball_sector >= 3 || infield_alignment == INFIELD_SHIFT_RIGHT ? GP_SHORTSTOP : GP_SECOND_BASE;
                if (random_1_to_n(300) == 1 && p == GP_CENTER_FIELD && ball_depth == 1 && going) covering = GP_CENTER_FIELD;
                c = rating + (going ? 300 : 0) + (line ? 200 : 0) + (ball_depth == 1 ? 100 : 0) - 2 * br;
                range = going ? 1000 : 3000;
            } else {
                tried = tried || random_1_to_n(br + 200) < 51;
                covering = GP_FIRST_BASE;
                if (random_1_to_n(500) == 1 && p == GP_RIGHT_FIELD && ball_depth == 1 && going) covering = GP_RIGHT_FIELD;
                c = rating + (going ? 300 : 0) + (line ? 200 : 0) + (ball_depth == 1 ? 100 : 0) -
                    (ball_sector >= 4 ? 300 : 0) - 2 * br;
                range = going ? 1000 : 10000;
            }
            // No throw is made behind this runner, so the next one is looked at.
            if (!tried) continue;
        } else {
            if (base == 2) {
                // With the shift to the right no play is tried at third, and the loop passes to
                // the runner on second.
                if (infield_alignment == INFIELD_SHIFT_RIGHT) continue;
                covering = GP_THIRD_BASE;
                // A runner going on an infield liner gets a chance equal to the whole range, here
                // and at the other two bases, leaving the frequency weight to decide.
                c = going ? 3000 : 2 * rating - br + (p == GP_THIRD_BASE ? 200 : 0);
                range = 3000;
            } else if (base == 1) {
                // Sector 3 lets the shortstop or second baseman who caught the ball take the bag
                // himself; otherwise the partner covers.
                if (p == GP_SHORTSTOP) {
                    covering = ball_sector == 3 ? GP_SHORTSTOP : GP_SECOND_BASE;
                } else if (p == GP_SECOND_BASE) {
                    covering = ball_sector == 3 ? GP_SECOND_BASE : GP_SHORTSTOP;
                } else {
                    covering = p == GP_THIRD_BASE ? GP_SECOND_BASE : GP_SHORTSTOP;
                }
                c = going ? 2000
                          : 2 * rating - 2 * br + (p == GP_SECOND_BASE || p == GP_SHORTSTOP ? 300 : 0);
                range = 2000;
            } else {
                covering = GP_FIRST_BASE;
                c = going ? 1000
                          : rating + (p == GP_FIRST_BASE ? 500 : 0) + (p == GP_PITCHER ? 200 : 0) -
                                (p == GP_THIRD_BASE ? 150 : 0) - (p == GP_SHORTSTOP ? 100 : 0) - br;
                range = 1000;
            }
        }
        if (random_chance_scaled(c, range, weight)) {
            covering_fielder = covering;
            if (p != covering) credit_assist(p);
            credit_putout(covering);
            credit_double_play(p);
            if (p != covering) credit_double_play(covering);
            append_double_play_fielders(p, p != covering ? covering : 0, 0);
            ++sides[fielding_side].double_plays;
            // A ground-ball double play reaches the statistics through book_ground_out. No
            // pitching line is built here, so the league total is raised directly, and only in the
            // regular season.
            if (is_regular_season() && league != nullptr) ++league->season_pitching_totals.dp;
            if (half_inning_lob > 0) --half_inning_lob;
            record_out();
            remove_runner(base);
            announce_event(EVENT_DOUBLE_PLAY, base + 1, 0, 0, 0, p != covering ? 1 : 0);
            return true;
        }
        // A runner who was going but got back still ends the search: the event is announced
        // without an out. For the runner on third on an outfield catch the base argument is 4
        // instead of 3.
        if (going) {
            if (outfield && base == 2) {
                announce_event(EVENT_DOUBLE_PLAY, 4, 1, 1);
                return true;
            }
            announce_event(EVENT_DOUBLE_PLAY, base + 1, 1, 1);
            return true;
        }
        // For a runner who was not going, a harmless throw is shown now and then, 1 in 100 from
        // the outfield and 1 in 30 from the infield. Otherwise the loop tries the runner behind
        // him.
        if (random_1_to_n(outfield ? 100 : 30) == 1) {
            announce_event(EVENT_DOUBLE_PLAY, base + 1, 1, 1);
            return true;
        }
    }
    // No throw was made behind any runner, and the bases and outs are as they were on entry.
    return false;
}
