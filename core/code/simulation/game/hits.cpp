// The hits: singles (infield hits, the batter thrown out stretching, runners hit by the batted ball, the
// rundown), doubles (the ground-rule double, the batter thrown out at third), triples (the hidden-ball
// trick after them) and home runs (inside the park, or over the fence with their distance).
#include "model/player/player.h"
#include "model/world/park.h"
#include "model/world/scheduled_game.h"
#include "mytools/random_draws.h"
#include "simulation/game/game.h"
#include "simulation/game/game_presentation.h"
#include "zirk/game_random.h"

namespace {

constexpr uint8_t MAX_LINE_SCORE_HITS = 250;

bool is_outfielder(int32_t position) { return position >= GP_LEFT_FIELD && position <= GP_RIGHT_FIELD; }

// Where a ball hit down a line ends: in the left-field corner (7LD) or the right-field corner (9LD).
constexpr int32_t LEFT_CORNER_CODE = 49;
constexpr int32_t RIGHT_CORNER_CODE = 70;

int32_t batter_baserunning(const GAME& game) {
    return game.players[game.batter].player->ratings.true_ratings.running_ratings.baserunning;
}

// The hit commentary kinds.
enum HIT_KIND : int32_t { HIT_PLAIN = 0, HIT_THROWN_OUT = 1, HIT_RUNNER_STRUCK = 2, HIT_SECOND_RUNNER_STRUCK = 3 };

}  // namespace

void GAME::book_hit(int32_t outcome) {
    BASIC_BATTING_STATS batting;
    BASIC_PITCHING_STATS pitching;
    batting.pa = 1;
    batting.ab = 1;
    batting.h = 1;
    pitching.bf = 1;
    pitching.ab = 1;
    pitching.ha = 1;
    switch (outcome) {
        case PA_SINGLE:
            pitching.sa = 1;
            break;
        case PA_DOUBLE:
            batting.d = pitching.da = 1;
            break;
        case PA_TRIPLE:
            batting.t = pitching.ta = 1;
            break;
        default:
            batting.hr = pitching.hra = 1;
            break;
    }
    commit_plate_appearance(batting, pitching, true);
    ++half_inning_hits;
    if (scheduled_game != nullptr) {
        uint8_t& hits = batting_side == 0 ? scheduled_game->hits0 : scheduled_game->hits1;
        if (hits < MAX_LINE_SCORE_HITS) ++hits;
    }
}

void GAME::resolve_single(bool bunt) {
    pa_outcome = PA_SINGLE;
    if (bunt) {
        award_first_base();
        book_hit(PA_SINGLE);
        return;
    }
    if (!infield_hit && is_outfielder(retrieving_outfielder) && check_hit_error(retrieving_outfielder)) {
        book_hit(PA_SINGLE);
        return;
    }
    if (ball_type == BALL_GROUND && hit_location >= 0 && hit_location < 11) {
        infield_hit = 1;
        fielding_difficulty = 4;
    }
    if (infield_hit) covering_fielder = ball_fielder == GP_FIRST_BASE ? GP_PITCHER : GP_FIRST_BASE;

    if (runners[0] == NO_GAME_PLAYER && !infield_hit && is_outfielder(retrieving_outfielder) &&
        ball_type == BALL_FLY && random_1_to_n(5000) < 220 - batter_baserunning(*this)) {
        // The batter is thrown out stretching it into a double; the fielder who takes the throw at second
        // tags him, and the play is told with his name.
        ball_fielder = retrieving_outfielder;
        covering_fielder = ball_sector < 4 ? GP_SECOND_BASE : GP_SHORTSTOP;
        announce_event(EVENT_SINGLE, 0, HIT_THROWN_OUT);
        advance_runner(2, 1, false);
        advance_runner(1, 2, false);
        credit_assist(ball_fielder);
        credit_putout(covering_fielder);
        record_out();
        book_hit(PA_SINGLE);
        return;
    }
    if (runners[0] != NO_GAME_PLAYER && ball_type == BALL_GROUND && ball_speed == BALL_HARD && infield_lane == 7 &&
        random_1_to_n(150) == 1) {
        announce_event(EVENT_SINGLE, 0, HIT_RUNNER_STRUCK);
        remove_runner(0);
        credit_putout(ball_fielder);
        record_out();
        if (outs < 3) {
            advance_runner(2, 1, false);
            advance_runner(1, 1, false);
        }
        runners[0] = batter;
        book_hit(PA_SINGLE);
        return;
    }
    if (runners[1] != NO_GAME_PLAYER && ball_type == BALL_GROUND && ball_speed == BALL_HARD && infield_lane == 3 &&
        random_1_to_n(150) == 1) {
        announce_event(EVENT_SINGLE, 0, HIT_SECOND_RUNNER_STRUCK);
        remove_runner(1);
        credit_putout(ball_fielder);
        record_out();
        if (outs < 3) {
            advance_runner(2, 1, false);
            advance_runner(0, 1, false);
        }
        runners[0] = batter;
        book_hit(PA_SINGLE);
        return;
    }
    if (bases_empty() && check_rare_play(RARE_PLAY_RUNDOWN_AFTER_SINGLE)) {
        book_hit(PA_SINGLE);
        return;
    }

    if (ball_type == BALL_LINE_DRIVE && ball_fielder <= GP_SHORTSTOP && is_outfielder(retrieving_outfielder) &&
        random_coin_flip()) {
        ball_fielder = retrieving_outfielder;
    }
    announce_event(EVENT_SINGLE, 0, HIT_PLAIN);
    if (outs == 2 || !infield_hit || ball_fielder > GP_CATCHER) {
        advance_runner(2, 1, false);
        advance_runner(1, 1, false);
    } else if (runners[2] == NO_GAME_PLAYER) {
        advance_runner(1, 1, false);
    }
    advance_runner(0, 1, false);
    if (runners[0] == NO_GAME_PLAYER) runners[0] = batter;
    if (is_outfielder(retrieving_outfielder)) ball_fielder = retrieving_outfielder;
    if (!infield_hit) {
        if (offense_call == OFFENSE_SEND_FORCED || offense_call == OFFENSE_HIT_AND_RUN ||
            offense_call == OFFENSE_RUN_AND_HIT) {
            advance_runner(2, 1, false);
            advance_runner(1, 1, false);
        } else if (runners[2] != NO_GAME_PLAYER) {
            advance_base_close(2);
        } else if (runners[1] != NO_GAME_PLAYER) {
            advance_base_close(1);
        }
    }
    book_hit(PA_SINGLE);
    announce_event(EVENT_PLAY_REMARK, 0, 6);
    if (infield_hit) check_in_game_injury(batter, INJURY_CAUSE_RUNNING);
}

void GAME::resolve_double() {
    pa_outcome = PA_DOUBLE;
    bool thrown_out = false;
    const PARK* where = park;
    const int32_t sector = ball_sector >= 0 && ball_sector <= 6 ? ball_sector : 3;
    const int32_t wall = where != nullptr ? where->wall_heights[sector] : 8;
    if (ball_type == BALL_FLY && ball_depth >= 3 && wall <= 9 && random_1_to_n(5 * wall + 20) <= 2) {
        // The ground-rule double: every runner moves two bases, never more.
        announce_event(EVENT_DOUBLE, 0, 2);
        advance_runner(2, 1, false);
        advance_runner(1, 2, false);
        advance_runner(0, 2, false);
        runners[1] = batter;
    } else if (bases_empty() && is_outfielder(retrieving_outfielder) &&
               random_1_to_n(5000) < 220 - batter_baserunning(*this)) {
        ball_fielder = retrieving_outfielder;
        covering_fielder = GP_THIRD_BASE;
        announce_event(EVENT_DOUBLE, 0, HIT_THROWN_OUT);
        credit_assist(ball_fielder);
        credit_putout(GP_THIRD_BASE);
        record_out();
        thrown_out = true;
    } else {
        if (ball_type == BALL_LINE_DRIVE && ball_fielder <= GP_SHORTSTOP && is_outfielder(retrieving_outfielder) &&
            random_coin_flip()) {
            ball_fielder = retrieving_outfielder;
        }
        announce_event(EVENT_DOUBLE, 0, HIT_PLAIN);
        const bool going_from_first = runner_going[0] != 0 && runners[0] != NO_GAME_PLAYER;
        advance_runner(2, 1, false);
        advance_runner(1, 2, false);
        advance_runner(0, 2, false);
        if (outs < 3 && runners[1] == NO_GAME_PLAYER) runners[1] = batter;
        if (is_outfielder(retrieving_outfielder)) ball_fielder = retrieving_outfielder;
        // The runner going with the pitch from first scores too; a runner left on third may try to score.
        if (going_from_first && runners[2] != NO_GAME_PLAYER) advance_runner(2, 1, false);
        if (runners[2] != NO_GAME_PLAYER) {
            advance_base_close(2);
        } else {
            announce_event(EVENT_DOUBLE_ARRIVAL, 0, 1);
        }
    }
    // A ball on the ground or a liner down a line that the commentary put deep rolls into the corner; the
    // picture shows it there. The point is drawn on a copy of the generator's state: it serves the picture
    // alone, and a game told in full plays on as one nobody follows.
    if (deep_double && (ball_type == BALL_GROUND || ball_type == BALL_LINE_DRIVE) &&
        (ball_sector == 0 || ball_sector == 6)) {
        GAME_RANDOM& source = current_random_source();
        const uint32_t state = source.get_state();
        get_ball_position(true, ball_sector == 0 ? LEFT_CORNER_CODE : RIGHT_CORNER_CODE);
        source.set_state(state);
        ball_redraw_pending = 0;
    }
    book_hit(PA_DOUBLE);
    if (!thrown_out) announce_event(EVENT_PLAY_REMARK, 0, 7);
    if (runners[1] == batter) check_in_game_injury(batter, INJURY_CAUSE_RUNNING);
}

void GAME::resolve_triple() {
    pa_outcome = PA_TRIPLE;
    announce_event(EVENT_TRIPLE);
    advance_runner(2, 1, false);
    advance_runner(1, 2, false);
    advance_runner(0, 3, false);
    if (outs < 3) runners[2] = batter;
    // A ball on the ground or a liner down a line rolls into the corner; the picture shows it there (and not
    // where the fielders' step put it before).
    if ((ball_type == BALL_GROUND || ball_type == BALL_LINE_DRIVE) && (ball_sector == 0 || ball_sector == 6)) {
        get_ball_position(true, ball_sector == 0 ? LEFT_CORNER_CODE : RIGHT_CORNER_CODE);
        ball_redraw_pending = 0;
    }
    book_hit(PA_TRIPLE);
    if (!check_rare_play(RARE_PLAY_HIDDEN_BALL)) announce_event(EVENT_PLAY_REMARK, 0, 8);
    if (runners[2] == batter) check_in_game_injury(batter, INJURY_CAUSE_RUNNING);
}

void GAME::resolve_home_run() {
    pa_outcome = PA_HOME_RUN;
    const PLAYER& hitter = *players[batter].player;
    const int32_t speed = hitter.ratings.true_ratings.running_ratings.speed;
    const bool walk_off_secured =
        batting_side == 1 && inning() >= 9 && count_runners() + runs_of(1) - runs_of(0) > 0;
    if (speed >= 101 && random_1_to_n(20000) < speed && !walk_off_secured) {
        home_run_distance = -15;
        announce_event(EVENT_HOME_RUN, 0, 1);
    } else {
        const int32_t sector = ball_sector >= 0 && ball_sector <= 6 ? ball_sector : 3;
        const int32_t fence = park != nullptr ? park->distances[sector] : 400;
        const int32_t power = batter_ratings.power;
        const bool pulled = batter_left_side ? sector >= 3 : sector <= 3;
        int32_t distance = 0;
        if (wind_play) {
            distance = fence + 5 + random_1_to_n(10);
        } else if (pulled && power > 80 && random_1_to_n(400) < power - 100) {
            distance = 415 + random_1_to_n(40);
            if (random_1_to_n(5) == 1) distance += random_1_to_n(20);
            if (power > 150 && random_1_to_n(3) == 1) distance += random_1_to_n(30);
            if (power > 190 && random_1_to_n(3) == 1) distance += random_1_to_n(80);
            if (distance < fence) distance = fence + 40 + random_1_to_n(20);
        } else {
            distance = fence + 3 + random_1_to_n(30);
            if (distance > 450) distance = fence + random_1_to_n(10);
        }
        home_run_distance = distance;
        announce_event(EVENT_HOME_RUN);
        ball_redraw_pending = 1;  // the landing point follows the home run's length beyond the fence
    }
    // A home run brings every runner home, even past the winning run.
    advance_runner(2, 1, true);
    advance_runner(1, 2, true);
    advance_runner(0, 3, true);
    scorers.push_back(batter);
    book_hit(PA_HOME_RUN);
    announce_event(EVENT_PLAY_REMARK, 0, 9);
}
