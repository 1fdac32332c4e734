// The defence's influence on a ball in play: the fielder who handles the ball may take a hit away or
// let an out through (which may stretch to extra bases), an outfielder may rob a home run at a low
// fence, the hit-and-run and the alignments open or close holes, and the wind carries a deep fly out or
// knocks a home run down. The wind tests of the ball's sector live here too.
#include <algorithm>
#include <cstring>

#include "model/league/league.h"
#include "model/player/player.h"
#include "model/world/park.h"
#include "mytools/number_helpers.h"
#include "mytools/random_draws.h"
#include "simulation/game/engine_values.h"
#include "simulation/game/game.h"
#include "simulation/game/hit_locations.h"

namespace {

// The range test comes first, so a code outside the table gives false instead of reading beyond
// it.
bool is_location(int32_t code, const char* text) {
    return code >= 0 && code < HIT_LOCATION_COUNT && std::strcmp(HIT_LOCATIONS[code].text, text) == 0;
}

}  // namespace

// Odd sectors match one wind direction, and even sectors, lying between them, match two. Each
// direction here is the one in wind_blowing_out turned by four of the eight steps: sector 1 has 4
// here and 0 there. Change both tables together.
bool GAME::wind_blowing_in() const {
    if (wind_speed <= 0) return false;
    switch (ball_sector) {
        case 0:
            return wind_direction == 3 || wind_direction == 4;
        case 1:
            return wind_direction == 4;
        case 2:
            return wind_direction == 4 || wind_direction == 5;
        case 3:
            return wind_direction == 5;
        case 4:
            return wind_direction == 5 || wind_direction == 6;
        case 5:
            return wind_direction == 6;
        case 6:
            return wind_direction == 6 || wind_direction == 7;
        default:
            return false;
    }
}

bool GAME::wind_blowing_out() const {
    if (wind_speed <= 0) return false;
    switch (ball_sector) {
        case 0:
            return wind_direction == 0 || wind_direction == 7;
        case 1:
            return wind_direction == 0;
        case 2:
            return wind_direction == 0 || wind_direction == 1;
        case 3:
            return wind_direction == 1;
        case 4:
            return wind_direction == 1 || wind_direction == 2;
        case 5:
            return wind_direction == 2;
        case 6:
            return wind_direction == 2 || wind_direction == 3;
        default:
            return false;
    }
}

// Returns true when pa_outcome was changed and false when it stands; the earlier outcome is kept
// in outcome_before_defense. Hits and home runs are decided inside the switch, while fly outs and
// ground outs that survive their special cases go on to the failure test at the end.
bool GAME::apply_defense_influence() {
    zone_play = 0;
    outcome_before_defense = pa_outcome;
    if (ball_fielder == 0) {
        // Nobody handles the ball: the outcome stands.
        report_error("NO FIELDER!");
        return false;
    }
    const int32_t p = ball_fielder;
    double modifier = 1.0;
    // A league modifier of zero or less is ignored, so such a position keeps its plain rating.
    if (league != nullptr && p >= 1 && p <= 9 && league->position_range_modifier[p] > 0.0) {
        modifier = league->position_range_modifier[p];
    }
    int32_t l = round_to_int(fielder_rating_at(p) * modifier);
    // f is the size of the draw, and a change needs a number below k, so a larger f means the
    // defence alters fewer plays.
    int32_t f = defense_influence_scale(gs_engine.defense_influence);

    // The hit-and-run's holes.
    if (pa_outcome == PA_GROUND_OUT) {
        // A runner going from first pulls the second baseman toward the bag, so a grounder he
        // would have handled goes through. The next test does the same for the third baseman and a
        // runner going from second.
        if (runner_going[0] && p == GP_SECOND_BASE &&
            (infield_lane == 7 || (infield_lane == 6 && ball_speed == 2))) {
            pa_outcome = PA_SINGLE;
            return true;
        }
        if (runner_going[1] && p == GP_THIRD_BASE && infield_lane == 3 && ball_speed >= 1) {
            pa_outcome = PA_SINGLE;
            return true;
        }
    }

    switch (pa_outcome) {
        case PA_SINGLE:
        case PA_DOUBLE:
        case PA_TRIPLE: {
            int32_t infielder = 0;
            // The ball got past an infielder on its way, so his rating, not that of the man who
            // picked it up, decides whether the hit is taken away.
            if (passed_infielder >= 1 && passed_infielder <= 6) {
                infielder = passed_infielder;
                l = fielder_rating_at(infielder);
            }
            int32_t f2 = round_to_int(1.3 * f);
            // The alignment matched the ball: deep for a deep one or in for a shallow one. A
            // pop-up is then always caught, other balls on a coin flip.
            if (ball_type != BALL_GROUND && p >= GP_LEFT_FIELD && p <= GP_RIGHT_FIELD &&
                ((outfield_alignment == OUTFIELD_DEEP && ball_depth > 2) ||
                 (outfield_alignment == OUTFIELD_IN && ball_depth < 2))) {
                if (random_coin_flip() || ball_type == BALL_POPUP) {
                    pa_outcome = PA_FLY_OUT;
                    fielding_difficulty = 3;
                    return true;
                }
            }
            int32_t w = fielding_difficulty;
            // A grounder to the pitcher or a charging infielder counts as two steps easier, but
            // not below zero, and leaves zone_play unset.
            if (pa_outcome == PA_SINGLE && ball_type == BALL_GROUND &&
                (p == GP_PITCHER || is_fielder_playing_in(p)) && infield_depth < 2) {
                w = std::max(w - 2, 0);
            } else {
                zone_play = 1;
            }
            // Poor fielders get few hard chances: a rating of 59 makes the draw (40 / 20 + 1) = 3
            // times as large.
            if (l < 100 && w > 2) f2 = round_to_int(f2 * ((99 - l) / 20.0 + 1));
            const int32_t n = random_1_to_n(std::max(f2, 1));
            int32_t k = 0;
            // The harder the ball, the smaller k: a rating of 100 gives 500, 300, 100, 33 and 20.
            // A rating of 0 makes k zero, and no hit is taken away.
            switch (w) {
                case 0:
                    k = 5 * l;
                    break;
                case 1:
                    k = 3 * l;
                    break;
                case 2:
                    k = l;
                    break;
                case 3:
                    k = l / 3;
                    break;
                default:
                    k = l / 5;
                    break;
            }
            if (n >= k) return false;
            pa_outcome = ball_type == BALL_GROUND ? PA_GROUND_OUT : PA_FLY_OUT;
            // The out belongs to the infielder who reached the ball, so he becomes the fielder and
            // the ball no longer counts as having passed him.
            if (infielder != 0) {
                ball_fielder = infielder;
                passed_infielder = 0;
            }
            return true;
        }
        case PA_FLY_OUT: {
            // An infielder playing in cannot get back under a deep ball, and in the next test deep
            // outfielders cannot reach a shallow one. Neither is left to chance.
            if ((p == GP_PITCHER || is_fielder_playing_in(p)) && ball_depth > 2) {
                pa_outcome = PA_DOUBLE;
                fielding_difficulty = 4;
                return true;
            }
            if (outfield_alignment == OUTFIELD_DEEP && ball_depth < 2) {
                pa_outcome = PA_SINGLE;
                fielding_difficulty = 4;
                return true;
            }
            // A power of 100 makes the draw 110, so a wind of 13 carries the fly out on 10
            // numbers, if it blows out and the ball is deep. The floor of 70 stops extra power
            // from counting beyond 130.
            const int32_t g = std::max(200 - static_cast<int32_t>(batter_ratings.power), 70);
            if (wind_speed > 3 && random_1_to_n(g + 10) <= wind_speed - 3 && wind_blowing_out() && ball_depth >= 3) {
                pa_outcome = PA_HOME_RUN;
                fielding_difficulty = 4;
                wind_play = 1;
                return true;
            }
            break;
        }
        case PA_GROUND_OUT:
            if (infield_alignment == INFIELD_GUARD_LINES &&
                ((p == GP_FIRST_BASE && infield_lane == 7 && ball_speed >= 1) ||
                 (p == GP_THIRD_BASE && infield_lane == 3 && ball_speed >= 1))) {
                pa_outcome = PA_SINGLE;
                fielding_difficulty = 4;
                return true;
            }
            break;
        case PA_HOME_RUN: {
            const int32_t n = random_1_to_n(std::max(f, 1));
            // A rating of 150 gives t = 5, so draws 1 to 4 rob the home run where the wall is
            // lower than 9. Integer division means a fielder rated below 90 gets no chance.
            const int32_t t = (l - 50) / 20;
            const int32_t sector = std::clamp(ball_sector, 0, 6);
            if (n < t && park != nullptr && park->wall_heights[sector] < 9) {
                pa_outcome = PA_FLY_OUT;
                zone_play = 1;
                return true;
            }
            if (wind_speed > 3 && std::min(random_draw(50), 50) <= wind_speed - 3 && wind_blowing_in()) {
                pa_outcome = PA_FLY_OUT;
                wind_play = 1;
                fielding_difficulty = 2;
                return true;
            }
            return false;
        }
        default:
            return false;
    }

    // An out the fielder may fail to make.
    int32_t w = fielding_difficulty;
    // A grounder hit deeper at a man playing in is three steps harder, up to the cap of 4, and is
    // not marked as a zone play.
    if (pa_outcome == PA_GROUND_OUT && (p == GP_PITCHER || is_fielder_playing_in(p)) && infield_depth >= 2) {
        w += 3;
    } else {
        zone_play = 1;
    }
    w = std::min(w, 4);
    // The reverse of the rule for hits: a good fielder rarely fails on an easy ball. A rating of
    // 139 makes the draw three times as large.
    if (l >= 100 && w <= 2) f = round_to_int(f * ((l - 99) / 20.0 + 1));
    // The cap keeps o at 1 or more, so the best rating still leaves some weight on the hardest
    // balls.
    l = std::min(l, 199);
    const int32_t o = 200 - l;
    const int32_t n = random_1_to_n(std::max(f, 1));
    int32_t k = 0;
    // Here k grows with difficulty. A rating of 100 gives 10, 20, 50, 125 and 250, and the out is
    // lost when the draw falls below it.
    switch (w) {
        case 0:
            k = o / 10;
            break;
        case 1:
            k = o / 5;
            break;
        case 2:
            k = o / 2;
            break;
        case 3:
            k = round_to_int(1.25 * o);
            break;
        default:
            k = round_to_int(2.5 * o);
            break;
    }
    if (n >= k) return false;
    const bool ground = ball_type == BALL_GROUND;
    pa_outcome = PA_SINGLE;
    const int32_t s = players[batter].player->ratings.true_ratings.running_ratings.speed;
    const bool down_a_line = is_location(hit_location, "5D") || is_location(hit_location, "5DF") ||
                             is_location(hit_location, "3D") || is_location(hit_location, "3DF");
    // Only a grounder down a line or a ball in the air deeper than 2 can go for extra bases;
    // everything else stays a single.
    if ((ground && down_a_line) || (!ground && ball_depth > 2)) {
        if (s > 100 && random_draw(ground ? 3000 : 2000) == 1) {
            pa_outcome = PA_HOME_RUN;
        } else {
            const int32_t m = std::min(random_draw(1500), 1500);
            // The batter's speed is set against a draw of up to 1500, so a speed of 150 makes
            // about one in ten a triple and the rest doubles.
            pa_outcome = m < s ? PA_TRIPLE : PA_DOUBLE;
        }
    }
    return true;
}

void GAME::resolve_fielder_result() { assign_outfielders(); }

// An empty position or one outside 1 to 9 is rated 0, the worst value. Callers that give the
// batter a bonus for poor fielding must test for an empty position themselves.
int32_t GAME::fielder_rating_at(int32_t position) const {
    const int16_t fielder = get_lineup_player(position);
    if (fielder == NO_GAME_PLAYER || position < 1 || position > 9) return 0;
    return players[fielder].position_ratings[position];
}
