// The computer manager's play calls before each pitch: the fielding side's intentional walk, pitch-around,
// pitch-out, holding and throwing over, and its alignment; the batting side's runners sent, steals, the hit
// and run and the bunts.
#include <algorithm>
#include <cmath>

#include "model/league/league.h"
#include "model/player/player.h"
#include "model/team/strategy_settings.h"
#include "mytools/enum_codes.h"
#include "mytools/number_helpers.h"
#include "mytools/random_draws.h"
#include "simulation/game/engine_values.h"
#include "simulation/game/game.h"

namespace {

// Inline at every use: the play calls round a few terms at nearly every step.
[[gnu::always_inline]] inline int32_t rnd(double x) { return round_to_int(x); }

const PLAYER& player_at(const GAME& game, int16_t index) { return *game.players[index].player; }

int16_t league_tendency(const GAME& game, int16_t LEAGUE::*tendency) {
    return game.league != nullptr ? game.league->*tendency : 0;
}

// The runner's speed factor of the throw-over and the steal of second.
constexpr double throw_over_speed_bonus(int32_t speed) {
    if (speed < 20) return -0.7;
    if (speed < 40) return -0.5;
    if (speed < 60) return -0.4;
    if (speed < 80) return -0.3;
    if (speed <= 120) return 0.0;
    if (speed <= 140) return 0.5;
    if (speed <= 160) return 1.0;
    if (speed <= 180) return 1.5;
    return 2.0;
}

constexpr double steal_second_speed_bonus(int32_t speed) {
    if (speed < 20) return -0.7;
    if (speed < 40) return -0.5;
    if (speed < 60) return -0.4;
    if (speed < 80) return -0.3;
    if (speed <= 120) return 0.0;
    if (speed <= 140) return 0.2;
    if (speed <= 160) return 0.6;
    if (speed <= 180) return 0.7;
    if (speed <= 200) return 0.8;
    const double over = (200 - speed) / 100.0;
    if (speed <= 210) return over + 1.0;
    if (speed <= 220) return over + 1.2;
    return over + 1.4;
}

// Both factors for every speed a rating byte holds, worked out once from the rules above.
struct SPEED_BONUSES {
    double of[256];
};
template <typename BONUS>
constexpr SPEED_BONUSES tabulate_speed_bonus(BONUS bonus) {
    SPEED_BONUSES table{};
    for (int32_t speed = 0; speed < 256; ++speed) table.of[speed] = bonus(speed);
    return table;
}
constexpr SPEED_BONUSES THROW_OVER_SPEED_BONUS = tabulate_speed_bonus(throw_over_speed_bonus);
constexpr SPEED_BONUSES STEAL_SECOND_SPEED_BONUS = tabulate_speed_bonus(steal_second_speed_bonus);

// The base chance of a batter's bunt for a hit.
int32_t bunt_for_hit_base(const PLAYER& hitter) {
    const int32_t skill = hitter.ratings.true_ratings.batting_ratings_misc.bunt_for_hit;
    if (skill < 77 && hitter.club().strategy_bunt_for_hit > 0) return 10;
    return 5 * skill - 375;
}

// Forty home runs last season or two today: a pitch-around may come even without an open base.
bool is_slugger(const GAME_PLAYER& batter) { return batter.season_home_runs >= 40 || batter.batting.hr >= 2; }

// The count factors of a runner's jump; with two strikes the outs matter.
double count_factor(int32_t balls, int32_t strikes, int32_t outs, int32_t speed) {
    // By balls and strikes 0..2; the counts without a factor of their own take 1.
    static constexpr double BY_COUNT[4][3] = {{1.0, 0.4, 1.0}, {0.5, 0.33, 1.0}, {0.15, 0.2, 1.0}, {1.0, 0.05, 1.0}};
    double f = balls >= 0 && balls <= 3 && strikes >= 0 && strikes <= 2 ? BY_COUNT[balls][strikes] : 1.0;
    if (strikes == 2) {
        f *= 0.8;
        if (outs == 0) f *= 0.25;
        if (outs == 1) f *= 0.5;
        if (speed < 80) f = 0.0;
    } else if (outs == 1) {
        f *= 1.6;
    } else if (outs == 2) {
        f *= 1.8;
    }
    return f;
}

}  // namespace

int16_t GAME::next_batter_index(int32_t side) const {
    const GAME_SIDE& s = sides[side];
    return s.order[(s.batting_slot + 1) % GAME_LINEUP_SLOTS].player;
}

bool GAME::next_batter_weaker(int32_t tendency) const {
    const int16_t next = next_batter_index(batting_side);
    if (next == NO_GAME_PLAYER || batter == NO_GAME_PLAYER) return false;
    if (players[next].game_position == GP_PITCHER &&
        (inning() >= 7 || sides[batting_side].pitchers_used.size() > 1)) {
        return false;
    }
    const PLAYER* thrower = player_of(pitcher);
    const bool lefty = thrower != nullptr && thrower->throws == HANDEDNESS_LEFT;
    const PLAYER& n = player_at(*this, next);
    const PLAYER& b = player_at(*this, batter);
    const int32_t next_value = lefty ? n.values.offensive_value_vsl : n.values.offensive_value_vsr;
    const int32_t value = lefty ? b.values.offensive_value_vsl : b.values.offensive_value_vsr;
    return rnd(next_value * (1.15 - 0.025 * tendency)) < value;
}

bool GAME::call_intentional_walk() {
    const int32_t in = inning();
    if (batting_side == 1 && in > 8 && runners[2] != NO_GAME_PLAYER && runs_of(0) == runs_of(1) && outs <= 1 &&
        runners[0] == NO_GAME_PLAYER) {
        return true;
    }
    if (balls < strikes || (strikes == 2 && balls < 3) || runners[0] != NO_GAME_PLAYER || bases_empty()) return false;
    const int32_t c = get_situation_strategy(fielding_side).intentional_walk;
    if (c < -4) return false;
    const int16_t next = next_batter_index(batting_side);
    const bool next_is_pitcher = next != NO_GAME_PLAYER && players[next].game_position == GP_PITCHER;
    if ((outs <= 1 && count_runners() == 1 && next_is_pitcher) || (outs == 2 && c < 2) || !is_close_game(c / 2 + 4)) {
        return false;
    }
    const int32_t lead = runs_of(fielding_side) - runs_of(batting_side);
    if (lead > 0 && lead - count_runners() < 3) return false;
    return in >= 6 - rnd(c / 1.5) && next_batter_weaker(c);
}

bool GAME::call_pitch_around() {
    // Without first base open and a runner in scoring position only the slugger's test remains; the strategy
    // entry is read only where it can forbid a pitch-around that would otherwise come.
    const bool slugger = is_slugger(players[batter]);
    const bool base_open =
        runners[0] == NO_GAME_PLAYER && (runners[1] != NO_GAME_PLAYER || runners[2] != NO_GAME_PLAYER);
    if (!base_open && !slugger) return false;
    const int32_t p = get_situation_strategy(fielding_side).pitch_around;
    if (p < -4) return false;
    if (base_open && is_close_game(2) && inning() >= 6 - rnd(p / 1.5) && next_batter_weaker(p - 2)) return true;
    return slugger;
}

namespace {

// The fielding side's calls with runners on base: the intentional walk or the pitch-around, the pitch-out or
// holding the runner, and the throw-overs.
void decide_defense_call_with_runners(GAME& game) {
    const int16_t* runners = game.runners;
    const int32_t balls = game.balls;
    const int32_t strikes = game.strikes;
    if (game.call_intentional_walk()) {
        game.defense_call = DEFENSE_INTENTIONAL_WALK;
    } else if (game.call_pitch_around()) {
        game.defense_call = DEFENSE_PITCH_AROUND;
    }
    // Pitch-out.
    if (runners[0] != NO_GAME_PLAYER && runners[1] == NO_GAME_PLAYER) {
        const PLAYER& runner = player_at(game, runners[0]);
        const RUNNING_RATINGS& running = runner.ratings.true_ratings.running_ratings;
        if (running.speed + running.stealing > 250 && balls < 2 && balls < strikes && game.is_close_game(3)) {
            double a = runner.club().strategy_stealing / 2.0;
            if (!runner.club().strategy_override_team)
                a += game.get_situation_strategy(game.batting_side).stealing;
            const int32_t v = static_cast<int32_t>((a * 0.15 + 1) * running.speed);
            if (random_1_to_n(1000) < v) game.defense_call = DEFENSE_PITCH_OUT;
        }
        if (game.defense_call == DEFENSE_PITCH && strikes != 2 && running.speed + running.stealing > 300)
            game.defense_call = DEFENSE_HOLD_RUNNERS;
    }
    // Throw-over.
    int32_t base = -1;
    if (runners[0] != NO_GAME_PLAYER && runners[1] == NO_GAME_PLAYER) base = 0;
    if (runners[1] != NO_GAME_PLAYER && runners[2] == NO_GAME_PLAYER && !(balls == 3 && strikes == 0)) base = 1;
    if (base >= 0) {
        const int16_t runner = runners[base];
        const RUNNING_RATINGS& running = player_at(game, runner).ratings.true_ratings.running_ratings;
        int32_t h = game.get_situation_strategy(game.fielding_side).hold_runner;
        const int32_t lead = game.runs_of(game.fielding_side) - game.runs_of(game.batting_side);
        if (game.inning() >= 8 && ((lead >= 1 && lead <= 3 && h < 4) || lead > game.count_runners())) h = -5;
        double o = h * 0.15 + 1 + THROW_OVER_SPEED_BONUS.of[running.speed];
        if (game.players[runner].game_position == GP_PITCHER && running.speed < 100) o = 0;
        o *= league_tendency(game, &LEAGUE::ai_stealing_bases) * 0.3 + 1;
        o *= count_factor(balls, strikes, game.outs, running.speed);
        o *= base == 1 ? 0.06 : 0.95;
        const int32_t v = std::min(rnd(o * (2 * running.stealing + 150)), 1000);
        if (v > 0 && random_chance_scaled(v, 3000, gs_engine.pickoff_frequency))
            game.defense_call = base == 0 ? DEFENSE_THROW_TO_FIRST : DEFENSE_THROW_TO_SECOND;
    }
    // Throw to third.
    if (runners[2] != NO_GAME_PLAYER && game.outs >= 1 && !(balls == 3 && strikes == 0) &&
        player_at(game, runners[2]).ratings.true_ratings.running_ratings.speed > 150 && random_1_to_n(2000) <= 3) {
        game.defense_call = DEFENSE_THROW_TO_THIRD;
    }
}

}  // namespace

void GAME::decide_defense_call(int32_t side) {
    if (side != fielding_side || batter == NO_GAME_PLAYER) return;
    defense_call = DEFENSE_PITCH;
    // With the bases empty only the pitch-around remains (the walk and every call on a runner need one), and
    // without an open base it comes for a slugger alone; the rest is apart, so that this step stays small.
    if (bases_empty()) {
        if (is_slugger(players[batter]) && get_situation_strategy(fielding_side).pitch_around >= -4)
            defense_call = DEFENSE_PITCH_AROUND;
        return;
    }
    decide_defense_call_with_runners(*this);
}

namespace {

// The batter's slot 1..9 is one where a bunt may come (first, second, sixth and after).
bool in_bunting_slot(int32_t slot) { return slot == 1 || slot == 2 || slot >= 6; }

// The fielding side's alignment with runners on base: the corners in for a bunt, guarding the lines, the
// infield in, and late in the game the outfield in or deep. Each test reads what it needs where it is asked:
// with two out only the called bunt can move the infield.
void decide_alignment_with_runners(GAME& game) {
    const int16_t* runners = game.runners;
    const int32_t outs = game.outs;
    const bool on1 = runners[0] != NO_GAME_PLAYER;
    const bool on2 = runners[1] != NO_GAME_PLAYER;
    const bool on3 = runners[2] != NO_GAME_PLAYER;
    if (outs < 2) {
        const GAME_PLAYER& b = game.players[game.batter];
        // The pitcher bats with a runner on first or second and not both second and third taken.
        if (b.game_position == GP_PITCHER && !(on2 && on3) && (on1 || on2))
            game.infield_alignment = INFIELD_CORNERS_IN;
        if (on1 && !on3 && in_bunting_slot(game.sides[game.batting_side].batting_slot + 1) &&
            b.player->ratings.true_ratings.batting_ratings_misc.bunt >= 81 && game.is_close_game(1) &&
            game.inning() >= 6 - rnd(game.get_situation_strategy(game.fielding_side).corners_in / 1.5)) {
            game.infield_alignment = INFIELD_CORNERS_IN;
        }
    }
    if (game.bunt_this_pa && game.strikes != 2) game.infield_alignment = INFIELD_CORNERS_IN;
    if (outs == 2) return;
    const int32_t in = game.inning();
    const int32_t runners_on = on1 + on2 + on3;
    if (on2 && !(on1 && outs == 1) &&
        game.runs_of(game.fielding_side) - game.runs_of(game.batting_side) == runners_on) {
        const int32_t g = game.get_situation_strategy(game.fielding_side).guard_lines;
        const int32_t n_guard = g == 5 ? 3 : g >= 2 ? 2 : 1;
        if (game.is_close_game(n_guard) && in >= 7 - rnd(g / 1.5)) game.infield_alignment = INFIELD_GUARD_LINES;
    }
    if (on3) {
        if (!(on1 && outs == 1)) {
            const int32_t i = game.get_situation_strategy(game.fielding_side).infield_in;
            const int32_t n_in = i == 5 ? 3 : i >= 2 ? 2 : 1;
            if (game.is_close_game(n_in) && in >= 6 - rnd(i / 1.5)) game.infield_alignment = INFIELD_IN;
        }
        if (in >= 9 && game.is_close_game(1)) {
            if (on1 && outs == 1) {
                game.infield_alignment = runners_on == 3 ? INFIELD_IN : INFIELD_CORNERS_IN;
            } else {
                game.infield_alignment = INFIELD_IN;
            }
        }
    }
    if (game.batting_side == 1 && in >= 9) {
        if (on3 && game.runs_of(0) == game.runs_of(1)) game.outfield_alignment = OUTFIELD_IN;
        if (on1 && game.runs_of(0) - game.runs_of(1) == runners_on) game.outfield_alignment = OUTFIELD_DEEP;
    }
}

}  // namespace

void GAME::decide_defensive_alignment(int32_t side) {
    if (side != fielding_side || batter == NO_GAME_PLAYER) return;
    infield_alignment = INFIELD_NORMAL;
    outfield_alignment = OUTFIELD_NORMAL;
    if (!bases_empty()) {
        decide_alignment_with_runners(*this);
        return;
    }
    // With the bases empty: the third baseman in for a bunter, then the bunt already called, then the shift.
    // Each test asks its cheap terms first; the strategy entry and the score only where they decide.
    const BATTING_RATINGS_MISC& misc = players[batter].player->ratings.true_ratings.batting_ratings_misc;
    const int32_t slot = sides[batting_side].batting_slot + 1;
    if (outs < 2 && in_bunting_slot(slot) && misc.bunt_for_hit >= 151 && is_close_game(3) &&
        inning() >= 5 - rnd(get_situation_strategy(fielding_side).corners_in) - (misc.bunt_for_hit - 150) / 8) {
        infield_alignment = INFIELD_THIRD_IN;
    }
    if (bunt_this_pa && strikes != 2) infield_alignment = INFIELD_THIRD_IN;
    if (outs < 2 && slot >= 3 && slot <= 5 && misc.hitter_type == 2 && league != nullptr && is_close_game(2)) {
        const int32_t s = get_situation_strategy(fielding_side).shift_if;
        if (rnd(batter_ratings.power / (0.05 * s + 1.75)) > league->avg_rating_power && inning() >= 6 - rnd(s / 1.5))
            infield_alignment = batter_left_side ? INFIELD_SHIFT_RIGHT : INFIELD_SHIFT_LEFT;
    }
}

namespace {

// A side's strategy entry for the situation, looked up at its first use: the calls of one decision share it
// (nothing a call decides changes the inning or the score).
class SITUATION_ENTRY {
public:
    SITUATION_ENTRY(const GAME& game, int32_t side) : game_(game), side_(side) {}
    const STRATEGY_SETTINGS& get() {
        if (entry_ == nullptr) entry_ = &game_.get_situation_strategy(side_);
        return *entry_;
    }

private:
    const GAME& game_;
    int32_t side_;
    const STRATEGY_SETTINGS* entry_ = nullptr;
};

// The batter's contact and strikeout avoidance together above the league's.
bool has_good_contact(const GAME& game) {
    const LEAGUE* league = game.league;
    const double league_contact = league != nullptr ? league->avg_rating_contact : 0;
    const double league_avoid_k = league != nullptr ? league->avg_rating_strikeouts : 0;
    return game.batter_ratings.contact + game.batter_ratings.strikeouts > league_contact + league_avoid_k;
}

// The fielding side's catcher's arm (0 without a catcher): it matters to the steals of second and third.
int32_t catcher_arm_of(const GAME& game) {
    const int16_t catcher = game.get_lineup_player(GP_CATCHER);
    return catcher != NO_GAME_PLAYER ? player_at(game, catcher).ratings.true_ratings.fielding_ratings.catcher_arm
                                     : 0;
}

double league_stealing_factor(const GAME& game) {
    return league_tendency(game, &LEAGUE::ai_stealing_bases) * 0.3 + 1;
}

double league_steal_attempts(const GAME& game) {
    return game.league != nullptr ? game.league->engine_mod_sb_attempts : 1.0;
}

// The runner's steal tendency t: his own and, unless he overrides it, his team's; from the eighth inning a
// side behind by one to three (below the most eager setting) or by more than its runners on base holds him.
int32_t runner_steal_tendency(const GAME& game, const PLAYER& runner, SITUATION_ENTRY& batting) {
    int32_t t =
        runner.club().strategy_stealing + (runner.club().strategy_override_team ? 0 : batting.get().stealing);
    if (game.inning() >= 8) {
        const int32_t b = game.runs_of(game.fielding_side) - game.runs_of(game.batting_side);
        if ((b >= 1 && b <= 3 && t < 4) || b > game.count_runners()) t = -5;
    }
    return t;
}

// The hit and run, with a runner on first alone and fewer than two out at 0-0, 0-1, 1-0, 1-1 or 2-1.
void consider_hit_and_run(GAME& game, SITUATION_ENTRY& batting) {
    if (!has_good_contact(game)) return;
    const LEAGUE* league = game.league;
    const PLAYER& hitter = player_at(game, game.batter);
    const RUNNING_RATINGS& runner = player_at(game, game.runners[0]).ratings.true_ratings.running_ratings;
    const double league_power = league != nullptr ? league->avg_rating_power : 0;
    const int32_t slot = game.sides[game.batting_side].batting_slot + 1;
    if (runner.stealing > 50 && runner.speed + runner.stealing < 280 &&
        game.batter_ratings.power < league_power &&
        (slot < 3 || slot > 5 || hitter.club().strategy_hit_run >= 1)) {
        const bool late = game.is_close_game(1) && game.inning() > 6;
        const double p = late ? 10 : 1;
        double l = late ? 500 : 5000;
        if (!hitter.club().strategy_override_team) l += batting.get().hit_run * 1000 / p;
        const int32_t speed = hitter.ratings.true_ratings.running_ratings.speed;
        const int32_t v = rnd((l + league_tendency(game, &LEAGUE::ai_hit_and_run) * 2500 / p +
                               hitter.club().strategy_hit_run * 1000 / p) /
                              200 * (200 - speed));
        if (v > 0 && random_chance_scaled(v, 20000, 100)) game.offense_call = OFFENSE_HIT_AND_RUN;
    }
}

// The steal of second, with a runner on first and second base open.
void consider_steal_of_second(GAME& game, SITUATION_ENTRY& batting) {
    const int16_t runner = game.runners[0];
    const PLAYER& p = player_at(game, runner);
    const RUNNING_RATINGS& running = p.ratings.true_ratings.running_ratings;
    const int32_t t = runner_steal_tendency(game, p, batting);
    if (p.club().strategy_stealing < -4 || t < -4) return;
    const int32_t strikes = game.strikes;
    const int32_t arm = catcher_arm_of(game);
    const int32_t w = 2 * running.stealing + (arm < 151 ? 150 - arm : 450 - 3 * arm) +
                      (running.speed > 200 ? running.speed - 200 : 0);
    double f = t * 0.15 + 1 + STEAL_SECOND_SPEED_BONUS.of[running.speed];
    if (game.players[runner].game_position == GP_PITCHER && running.speed < 100) f = 0;
    f *= league_stealing_factor(game);
    f *= count_factor(game.balls, strikes, game.outs, running.speed);
    const int32_t v = rnd(f * league_steal_attempts(game) * 1.2 * w);
    if (v > 0 && random_chance_scaled(v, 3500, 100)) {
        game.offense_call = OFFENSE_STEAL_SECOND;
        if (game.runners[2] == NO_GAME_PLAYER) {
            if (strikes == 2 || (random_1_to_n(10) == 1 && has_good_contact(game))) game.offense_call = OFFENSE_RUN_AND_HIT;
        } else if (strikes == 2) {
            game.offense_call = OFFENSE_SEND_FORCED;
        }
    }
}

// The steal of third, with a runner on second and third base open, short of two strikes.
void consider_steal_of_third(GAME& game, SITUATION_ENTRY& batting) {
    const int16_t* runners = game.runners;
    const int32_t outs = game.outs;
    const PLAYER& p = player_at(game, runners[1]);
    const RUNNING_RATINGS& running = p.ratings.true_ratings.running_ratings;
    const int32_t t = runner_steal_tendency(game, p, batting);
    const int32_t arm = catcher_arm_of(game);
    int32_t w = 2 * running.stealing - arm;
    if (arm > 150) w -= 2 * (arm - 150);
    if (running.speed > 200) w += running.speed - 200;
    double f = t * 0.3 + 1;
    const int32_t speed = running.speed;
    const double over = (200 - speed) / 100.0;
    if (speed < 50) {
        f = 0.1;
    } else if (speed < 80) {
        f = 0.3;
    } else if (speed <= 120) {
    } else if (speed <= 140) {
        f += 0.2;
    } else if (speed <= 180) {
        f += 0.8;
    } else if (speed <= 200) {
        f += 1.0;
    } else if (speed <= 210) {
        f += over + 1.2;
    } else if (speed <= 220) {
        f += over + 1.4;
    } else {
        f += over + 1.6;
    }
    f *= league_stealing_factor(game);
    if (outs == 1) {
        f *= 2;
    } else if (speed < 150 || (outs == 2 && game.runs_of(game.batting_side) <= game.runs_of(game.fielding_side))) {
        f = 0;
    }
    f *= count_factor(game.balls, game.strikes, outs, speed);
    const int32_t v = rnd(f / 3 * league_steal_attempts(game) * std::max(w, 20));
    if (v > 0 && random_chance_scaled(v, 1800, 100)) {
        game.offense_call = OFFENSE_STEAL_THIRD;
        if (runners[0] != NO_GAME_PLAYER && random_coin_flip()) {
            const int32_t trailing = player_at(game, runners[0]).ratings.true_ratings.running_ratings.stealing;
            if (trailing >= 121 || random_1_to_n(250) < trailing + 50) game.offense_call = OFFENSE_DOUBLE_STEAL;
        }
    }
}

// The steal of home against a left-hander, with a runner on third alone, one or two out, short of two
// strikes, in a game not within a run.
void consider_steal_of_home(GAME& game, SITUATION_ENTRY& batting) {
    const PLAYER* thrower = game.player_of(game.pitcher);
    if (thrower == nullptr || thrower->throws != HANDEDNESS_LEFT) return;
    const PLAYER& p = player_at(game, game.runners[2]);
    const RUNNING_RATINGS& running = p.ratings.true_ratings.running_ratings;
    const int32_t t = runner_steal_tendency(game, p, batting);
    const double league_contact = game.league != nullptr ? game.league->avg_rating_contact : 0;
    if ((game.outs == 1 || random_1_to_n(3) == 1) && t >= -4 && p.club().strategy_stealing >= -4 &&
        running.speed + running.stealing > 300 && game.batter_ratings.contact < rnd(league_contact) &&
        random_1_to_n(130) < rnd((t * 0.15 + 1) * running.speed / 10)) {
        game.offense_call = OFFENSE_STEAL_HOME;
    }
}

// The forced runners sent at a full count with fewer than two out (the lead runner on first or second).
void consider_sending_forced_runners(GAME& game) {
    const int16_t* runners = game.runners;
    const int32_t in = game.inning();
    bool send = false;
    const bool two = runners[1] != NO_GAME_PLAYER;
    if (two) {
        const RUNNING_RATINGS& lead = player_at(game, runners[1]).ratings.true_ratings.running_ratings;
        send = lead.speed + lead.stealing > 200 && random_1_to_n(700) < lead.stealing;
    } else {
        const RUNNING_RATINGS& lead = player_at(game, runners[0]).ratings.true_ratings.running_ratings;
        send = lead.speed + lead.stealing > 150 && random_1_to_n(700) < 2 * lead.stealing;
    }
    const int32_t behind = game.runs_of(game.fielding_side) - game.runs_of(game.batting_side);
    if (behind > 0 && ((two && game.is_close_game(2) && in > 6) || (!two && game.is_close_game(1) && in > 7)))
        send = false;
    const int32_t batter_speed = player_at(game, game.batter).ratings.true_ratings.running_ratings.speed;
    if (send && (batter_speed < 75 || (random_1_to_n(3) == 1 && (!two || batter_speed < 110))))
        game.offense_call = OFFENSE_SEND_FORCED;
}

// The batting side's calls with runners on base: the hit and run, the steals of second, third and home,
// sending the forced runners at a full count, else the bunt. Each call is asked only where its bases,
// count and outs allow it, so that the common steps stay short.
void decide_offense_call_with_runners(GAME& game) {
    const int16_t* runners = game.runners;
    const bool on1 = runners[0] != NO_GAME_PLAYER;
    const bool on2 = runners[1] != NO_GAME_PLAYER;
    const bool on3 = runners[2] != NO_GAME_PLAYER;
    const int32_t balls = game.balls;
    const int32_t strikes = game.strikes;
    const int32_t outs = game.outs;
    const bool three_and_oh = balls == 3 && strikes == 0;
    int32_t& offense_call = game.offense_call;
    SITUATION_ENTRY batting(game, game.batting_side);
    // At 0-0, 0-1, 1-0, 1-1 and 2-1.
    const bool hit_and_run_count = (static_cast<uint32_t>(balls) <= 1 && static_cast<uint32_t>(strikes) <= 1) ||
                                   (balls == 2 && strikes == 1);
    if (outs < 2 && on1 && !on2 && !on3 && hit_and_run_count) consider_hit_and_run(game, batting);
    if (offense_call == OFFENSE_SWING_AWAY && on1 && !on2 && !three_and_oh) consider_steal_of_second(game, batting);
    if (offense_call == OFFENSE_SWING_AWAY && on2 && !on3 && strikes != 2 && !three_and_oh)
        consider_steal_of_third(game, batting);
    if (offense_call == OFFENSE_SWING_AWAY && on3 && !on1 && !on2 && outs >= 1 && strikes != 2 && !three_and_oh &&
        !game.is_close_game(1)) {
        consider_steal_of_home(game, batting);
    }
    if (offense_call == OFFENSE_SWING_AWAY && balls == 3 && strikes == 2 && outs < 2 && on1 && !(on2 && on3))
        consider_sending_forced_runners(game);
    if (offense_call == OFFENSE_SWING_AWAY) game.decide_bunt();
}

}  // namespace

void GAME::decide_offense_call(int32_t side) {
    if (side != batting_side || batter == NO_GAME_PLAYER) return;
    offense_call = OFFENSE_SWING_AWAY;
    if (balls == 3 && strikes == 2 && outs == 2) {
        offense_call = OFFENSE_SEND_FORCED;
        return;
    }
    // Every call but the bunt sends a runner. With the bases empty only the bunt for a hit remains, and only
    // for a batter with a positive base (or in a league whose bunting tendency is below -5).
    if (bases_empty()) {
        if (league_tendency(*this, &LEAGUE::ai_bunting) < -5 || bunt_for_hit_base(player_at(*this, batter)) > 0)
            decide_bunt();
        return;
    }
    decide_offense_call_with_runners(*this);
}

namespace {

// The bunt for a hit, the squeeze or the sacrifice, once the batter's slot, the bases and the count allow a
// bunt. Kept out of line: the many calls that end at the first tests then need no frame for it.
[[gnu::noinline]] void decide_bunt_past_gate(GAME& game, int32_t bunting, int32_t slot, bool pitcher_batting) {
    const int16_t* runners = game.runners;
    const int32_t outs = game.outs;
    const LEAGUE* league = game.league;
    const bool on1 = runners[0] != NO_GAME_PLAYER;
    const bool on2 = runners[1] != NO_GAME_PLAYER;
    const bool on3 = runners[2] != NO_GAME_PLAYER;
    const GAME_PLAYER& b = game.players[game.batter];
    const PLAYER& hitter = *b.player;
    const BATTING_RATINGS_MISC& misc = hitter.ratings.true_ratings.batting_ratings_misc;

    const bool for_hit = (game.bases_empty() || (misc.bunt_for_hit > 150 && random_1_to_n(10) == 1)) &&
                         game.infield_alignment != INFIELD_IN && game.infield_alignment != INFIELD_CORNERS_IN &&
                         game.infield_alignment != INFIELD_THIRD_IN;
    if (for_hit) {
        const int32_t base = bunt_for_hit_base(hitter);
        // Without a positive base (and a league tendency of -5 or more) the chance below is never positive.
        if (base <= 0 && bunting >= -5) return;
        const STRATEGY_SETTINGS& batting = game.get_situation_strategy(game.batting_side);
        const int32_t in = game.inning();
        const int32_t t = hitter.club().strategy_bunt_for_hit +
                          (hitter.club().strategy_override_team ? 0 : batting.bunt_hit);
        double v = (t * 0.2 + 1) * (bunting * 0.2 + 1) * base;
        if (outs == 1) v /= 2;
        if (outs == 2) v /= 4;
        if (t < -4) v = 0;
        const int32_t value = rnd(v);
        if ((in >= 7 && misc.bunt_for_hit < 150 && game.is_close_game(2)) || value < 1) return;
        if (random_chance_scaled(value, 3000, 100)) game.offense_call = OFFENSE_BUNT;
        return;
    }
    if (outs >= 2 || game.bases_empty()) return;
    const STRATEGY_SETTINGS& batting = game.get_situation_strategy(game.batting_side);
    const int32_t in = game.inning();
    const int32_t runners_on = game.count_runners();
    const int32_t behind = game.runs_of(game.fielding_side) - game.runs_of(game.batting_side);
    const double sacrifice_mod = league != nullptr ? league->engine_mod_sac_bunt : 1.0;
    const double league_contact = league != nullptr ? league->avg_rating_contact : 0;
    if (on3 && !on1 && !on2) {
        // The squeeze.
        if (outs != 1 || in < 6 - bunting || hitter.club().strategy_sac_bunt < 0 || behind < 0 || behind > 1)
            return;
        int32_t base = 5 * misc.bunt - 375;
        if (base < 10 && hitter.club().strategy_sac_bunt > 0) base = 10;
        const int32_t q = batting.squeeze;
        const int32_t v = rnd((q * 0.2 + 1) * sacrifice_mod * base);
        if (v > 0 && random_chance_scaled(v, 2000, 100))
            game.offense_call = misc.bunt < 100 ? OFFENSE_SAFETY_SQUEEZE : OFFENSE_SQUEEZE_BUNT;
        return;
    }
    const int16_t next = game.next_batter_index(game.batting_side);
    if (in < 7 && next != NO_GAME_PLAYER && game.players[next].game_position == GP_PITCHER) return;
    if (in >= 9 && behind > runners_on) return;
    if ((!game.is_close_game(3) || in >= 9) && game.runs_of(0) != game.runs_of(1) && bunting < 1 &&
        sacrifice_mod <= 2 && !(behind == 1 || (behind == runners_on && outs == 0) || pitcher_batting)) {
        return;
    }
    const int32_t k =
        hitter.club().strategy_sac_bunt + (hitter.club().strategy_override_team ? 0 : batting.bunt);
    double i = 2.0 * misc.bunt - (bunting == 2 ? 0 : 150);
    if (slot == 3) i /= 5;
    if (slot == 4) i /= 3;
    if (slot == 5) i /= 2;
    double h = rnd(i * 1.15);
    if (h < 10 && hitter.club().strategy_sac_bunt > 0) h = 10;
    if (!pitcher_batting) {
        if (behind > 1 && runners_on == 1 && misc.bunt < 125) h /= 4;
        if (outs > 0) h /= 2;
    }
    double f = (k * 0.2 + 1 + (game.use_dh ? 0.8 : 0)) * (bunting * 0.4 + 1);
    if (bunting == 2) f += 1;
    double base = 0;
    const bool only_first = on1 && !on2 && !on3;
    const bool only_second = on2 && !on1 && !on3;
    if (pitcher_batting || game.bunt_this_pa) {
        base = 2000;
    } else if (k < -4 || in < 5 - 2 * bunting || (only_second && outs > 0)) {
        base = 0;
    } else if ((only_first && outs > 0) || (runners_on == 2 && outs > 0)) {
        base = h / 3;
    } else if (only_first) {
        base = 2 * h;
    } else if (only_second) {
        base = h / 10;
    } else {
        base = h;
    }
    double v = rnd(sacrifice_mod * f * base);
    if (outs == 1) v = rnd(v / 2);
    if (league != nullptr && league->historical_league && (slot < 3 || slot > 5)) v = std::max(v, 10.0);
    if (!pitcher_batting && (on3 || (only_second && outs > 0))) v = 0;
    if (pitcher_batting && k >= -2 && game.batter_ratings.contact < 0.8 * league_contact) v = 500 * sacrifice_mod;
    const int32_t value = rnd(v);
    if (value >= 1 && random_chance_scaled(value, 500, 100)) game.offense_call = OFFENSE_BUNT;
}

}  // namespace

void GAME::decide_bunt() {
    // The tests that end most calls come first, apart from the rest, so that they stay cheap.
    if (gs_engine.bunting_success <= 1) return;
    const int32_t bunting = league_tendency(*this, &LEAGUE::ai_bunting);
    const int32_t slot = sides[batting_side].batting_slot + 1;
    if (slot >= 3 && slot <= 5 && bunting <= 0) return;
    const bool on1 = runners[0] != NO_GAME_PLAYER;
    const bool on2 = runners[1] != NO_GAME_PLAYER;
    const bool on3 = runners[2] != NO_GAME_PLAYER;
    if (bases_loaded() || (on2 && on3 && !on1)) return;
    const GAME_PLAYER& b = players[batter];
    const bool pitcher_batting = b.game_position == GP_PITCHER;
    if ((strikes == 2 && !pitcher_batting) || (balls == 3 && strikes == 0)) return;
    // With runners on and two out only the bunt for a hit remains, and it needs a batter above 150 to draw.
    if (outs >= 2 && !bases_empty() && b.player->ratings.true_ratings.batting_ratings_misc.bunt_for_hit <= 150)
        return;
    decide_bunt_past_gate(*this, bunting, slot, pitcher_batting);
}
