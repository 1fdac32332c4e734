// Before the first pitch: the roster check, preparing and starting the game, the league's rates, the
// attendance and the gate.
#include "simulation/game/game.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "model/league/league.h"
#include "model/player/player.h"
#include "model/team/team.h"
#include "model/world/scheduled_game.h"
#include "mytools/enum_codes.h"
#include "mytools/number_helpers.h"
#include "mytools/random_draws.h"
#include "simulation/game/game_presentation.h"
#include "simulation/game/game_services.h"

namespace {

// Exhibition and spring-training games have no roster maximum.
constexpr int32_t NO_ROSTER_LIMIT = 10000;
constexpr int32_t FEWEST_PLAYERS = 9;
constexpr int32_t FEWEST_PITCHERS = 3;
// A day-to-day injury below this effect leaves a player healthy for the count.
constexpr int32_t HEALTHY_DTD_EFFECT = 21;

std::string team_name(const TEAM& team) {
    std::string name = team.name.c_str();
    if (team.nickname.get_length() > 0) {
        if (!name.empty()) name += ' ';
        name += team.nickname.c_str();
    }
    return name;
}

bool is_healthy(const PLAYER& player) {
    if (player.suspended) return false;
    if (!player.injury_is_injured) return true;
    return player.injury_dtd_injury && player.dtd_injury_effect < HEALTHY_DTD_EFFECT;
}

bool inside_unit(double p) { return p > 0.0 && p < 1.0; }

// Plate appearances' worth of weight the expected rates of the league's
// average players carry while the league's tally holds none: they fill the
// tally's place until its games have drawn that many plate appearances of
// their own, and have no part after.
constexpr double AVERAGE_PLAYER_WEIGHT = 1000.0;

static_assert(OUTCOME_REFERENCE_TERMS == OUTCOME_TERM_COUNT, "one shift per term of the league's tally");

// Plate appearances the league's games must have ended before the calls'
// share of them moves the aim of the draws.
constexpr double AIM_MINIMUM_PLATE_APPEARANCES = 1000.0;
// Draws of a hit's kind the league's games must have made before the kinds'
// aims move: a thousand hold some 200 doubles and 30 triples.
constexpr double AIM_MINIMUM_KIND_DRAWS = 1000.0;
// Home runs the drawn plate appearances must have ended with before the
// home runs they drew over those move the home-run draw's aim.
constexpr double AIM_MINIMUM_HOME_RUNS = 100.0;

// The league's totals count at bats, walks and hit batsmen. Its games also end
// plate appearances in sacrifices, which the totals leave out, and some by a
// call instead of the outcome draw (an intentional walk, a bunt). So that the
// league's games end with the totals' rates, each draw aims at what the
// totals ask of the league's recent plate appearances less what the calls
// gave, over the draws that decide the rest: the walks and hit batsmen per
// plate appearance the draw decides, the strikeouts and home runs per one
// past the walk draw (an at bat or a sacrifice fly), the home runs by those
// the drawn plate appearances drew over those they ended with (the wind
// carries a few fly balls out and the fielders let a few hits roll to the
// wall, about as many in a league of few home runs as in one of many), the
// hits per ball in play likewise, by the hits the drawn balls in play drew
// over those they ended with, as the fielders take some drawn hits away and
// let some outs through. The kind of a hit is drawn for the hits the draw gives on balls in
// play, while the totals' shares are of all hits (the called bunts' too), and
// the fielders' hits taken away and let through are mostly singles: each
// kind's draw aims at its share of all the hits, by the drawn chance of the
// kind over the share of it the drawn plate appearances ended with. The factors of the totals' rates (indexed by
// OUTCOME_TERM); 1 until the league has ended enough plate appearances.
void outcome_aims(const OUTCOME_TERMS_TALLY& tally, const double* rates, double* aim) {
    for (int32_t t = 0; t < OUTCOME_TERM_COUNT; ++t) aim[t] = 1.0;
    if (tally.ended < AIM_MINIMUM_PLATE_APPEARANCES) return;
    const double counted = tally.at_bats + tally.walks + tally.hit_by_pitch;
    const double drawn = tally.ended - tally.called;
    const double past_walk = drawn - (tally.walks - tally.called_walks) -
                             (tally.hit_by_pitch - tally.called_hit_by_pitch);
    if (counted <= 0 || drawn <= 0 || past_walk <= 0) return;
    const auto aim_at = [rates, aim](int32_t term, double total, double called, double draws) {
        if (rates[term] > 0 && draws > 0) aim[term] = std::max(total - called, 0.0) / draws / rates[term];
    };
    aim_at(OUTCOME_TERM_WALK, rates[OUTCOME_TERM_WALK] * counted, tally.called_walks, drawn);
    aim_at(OUTCOME_TERM_HIT_BY_PITCH, rates[OUTCOME_TERM_HIT_BY_PITCH] * counted, tally.called_hit_by_pitch,
           drawn);
    const double strikeouts = rates[OUTCOME_TERM_STRIKEOUT] * tally.at_bats;
    const double home_runs = rates[OUTCOME_TERM_HOME_RUN] * tally.at_bats;
    aim_at(OUTCOME_TERM_STRIKEOUT, strikeouts, tally.called_strikeouts, past_walk);
    aim_at(OUTCOME_TERM_HOME_RUN, home_runs, tally.called_home_runs, past_walk);
    if (tally.home_runs >= AIM_MINIMUM_HOME_RUNS && tally.drawn_home_runs > 0)
        aim[OUTCOME_TERM_HOME_RUN] *= tally.drawn_home_runs / tally.home_runs;
    const double drawn_in_play = past_walk - std::max(strikeouts - tally.called_strikeouts, 0.0) -
                                 std::max(home_runs - tally.called_home_runs, 0.0);
    aim_at(OUTCOME_TERM_BABIP, rates[OUTCOME_TERM_BABIP] * (tally.at_bats - strikeouts - home_runs),
           tally.called_hits_in_play, drawn_in_play);
    if (tally.hit_draws >= AIM_MINIMUM_KIND_DRAWS && tally.drawn_hits > 0 && tally.in_play_hits > 0)
        aim[OUTCOME_TERM_BABIP] *= tally.drawn_hits / tally.in_play_hits;
    if (tally.kind_draws < AIM_MINIMUM_KIND_DRAWS || tally.hits <= 0) return;
    const double hits = tally.hits + tally.called_hits_in_play + tally.called_home_runs;
    const auto aim_kind = [&tally, hits, aim](int32_t term, double chances, double ended) {
        if (chances > 0 && ended > 0) aim[term] = chances / tally.kind_draws / (ended / hits);
    };
    aim_kind(OUTCOME_TERM_DOUBLES, tally.double_chances, tally.doubles);
    aim_kind(OUTCOME_TERM_TRIPLES, tally.triple_chances, tally.triples);
}

}  // namespace

// --- The roster check -------------------------------------------------------------------

void GAME::refuse(const TEAM* team, const std::string& text, bool roster, int32_t fewest, int32_t limit) {
    refusal_.text = text;
    refusal_.team_id = team != nullptr ? team->team_id : 0;
    refusal_.roster = roster;
    refusal_.fewest = fewest;
    refusal_.limit = limit >= NO_ROSTER_LIMIT ? 0 : limit;
}

bool GAME::check_roster_legal(int32_t side) {
    if (scheduled_game != nullptr && scheduled_game->game_type == GT_ALLSTAR) return true;
    if (league == nullptr) return false;
    if (setup.parent_allows_any_roster) return true;
    TEAM* team = sides[side].team;
    if (team == nullptr) return false;
    const bool computer_may_repair = services->computer_handles_roster(*team);
    std::vector<PLAYER*>& listed = listed_players_;

    // Reserve roster.
    if (league->parent_league_id <= 0 && !setup.league_has_affiliates &&
        league->rules_reserve_roster_limit > 0) {
        services->list_reserve_players(*team, listed);
        if (static_cast<int32_t>(listed.size()) > league->rules_reserve_roster_limit) {
            if (computer_may_repair) services->repair_roster(*team, *league, ROSTER_REPAIR_FULL);
            services->list_reserve_players(*team, listed);
            if (static_cast<int32_t>(listed.size()) > league->rules_reserve_roster_limit) {
                refuse(team,
                       team_name(*team) + " has an illegal number of players on the reserve roster! (" +
                           std::to_string(listed.size()) + ")",
                       true, 0, league->rules_reserve_roster_limit);
                return false;
            }
        }
    }

    // Active roster.
    const int16_t game_type =
        scheduled_game != nullptr ? scheduled_game->game_type : static_cast<int16_t>(GT_REGULAR);
    // A league without an active-roster size of its own (a new world's affiliates) sets no limit, as its
    // teams' roster routines take it.
    int32_t limit = league->rosters_expanded && league->rules_expanded_roster_limit > 0
                        ? league->rules_expanded_roster_limit
                    : league->rules_active_roster_limit > 0 ? league->rules_active_roster_limit
                                                            : NO_ROSTER_LIMIT;
    if (game_type == GT_EXHIBITION || game_type == GT_SPRING) limit = NO_ROSTER_LIMIT;
    auto count = [&](int32_t& healthy, int32_t& pitchers) {
        services->list_active_roster(*team, listed);
        healthy = 0;
        pitchers = 0;
        for (PLAYER* player : listed) {
            if (is_healthy(*player)) ++healthy;
            if (player->position == POSITION_PITCHER) ++pitchers;
        }
    };
    int32_t healthy = 0;
    int32_t pitchers = 0;
    count(healthy, pitchers);
    const int32_t size = static_cast<int32_t>(listed.size());
    const bool short_roster = healthy < FEWEST_PLAYERS || pitchers < FEWEST_PITCHERS;
    if (computer_may_repair && (short_roster || (size > limit && limit >= 20) || size < FEWEST_PLAYERS)) {
        services->repair_roster(*team, *league, ROSTER_REPAIR_ACTIVE);
        count(healthy, pitchers);
    }
    if (healthy < FEWEST_PLAYERS || static_cast<int32_t>(listed.size()) > limit) {
        const size_t shown = healthy < FEWEST_PLAYERS ? static_cast<size_t>(healthy) : listed.size();
        refuse(team,
               team_name(*team) + " has an illegal number of players on the active roster! (" + std::to_string(shown) +
                   ")",
               true, FEWEST_PLAYERS, limit);
        return false;
    }

    // Pitchers.
    if (pitchers == 0) {
        if (computer_may_repair) services->repair_roster(*team, *league, ROSTER_REPAIR_PITCHERS);
        count(healthy, pitchers);
        bool can_pitch = pitchers > 0;
        for (PLAYER* player : listed) {
            can_pitch = can_pitch || player->ratings.true_ratings.pitching_ratings_misc.stamina > 0;
        }
        if (!can_pitch) {
            refuse(team, team_name(*team) + " has no pitchers on the active roster!(" + std::to_string(pitchers) + ")",
                   true, FEWEST_PLAYERS, limit);
            return false;
        }
    }

    // The game's list of the side follows the roster the check leaves.
    GAME_SIDE& s = sides[side];
    s.roster.clear();
    s.roster_pitchers = 0;
    for (PLAYER* player : listed) {
        int16_t index = find_game_player(player->id);
        if (index == NO_GAME_PLAYER) {
            index = add_game_player(side, player);
        } else {
            s.roster.push_back(index);
            if (players[index].is_pitcher) ++s.roster_pitchers;
        }
    }
    return true;
}

// --- Preparing and starting ---------------------------------------------------------------

bool GAME::prepare_game() {
    refusal_ = REFUSAL();
    if (league == nullptr || league->deleted || scheduled_game == nullptr) return false;
    for (int32_t side = 0; side < GAME_SIDES; ++side) {
        sides[side].pitcher_slot = -1;
        if (!check_roster_legal(side)) return false;
        choose_starting_pitcher(side);
        if (!options.human_lineup[side]) confirm_starting_pitcher(side);
    }
    for (int32_t side = 0; side < GAME_SIDES; ++side) {
        set_game_lineup(side);
        if (options.human_lineup[side]) {
            check_lineup_availability(side);
        } else {
            complete_lineup(side);
        }
        // The user may edit his side's lineup before the first pitch (the live game screen).
        if (options.human_substitutions[side]) write_team_game_lineup(side);
    }
    // A side without a starting pitcher or without nine players cannot play:
    // the game would otherwise be stepped with nobody on the mound or at bat.
    for (int32_t side = 0; side < GAME_SIDES; ++side) {
        const GAME_SIDE& s = sides[side];
        const auto name = [&s] { return s.team != nullptr ? team_name(*s.team) : std::string("A team"); };
        if (s.starter == NO_GAME_PLAYER) {
            refuse(s.team, name() + " has no starting pitcher for the game!", false, 0, 0);
            return false;
        }
        for (int32_t slot = 0; slot < GAME_LINEUP_SLOTS; ++slot) {
            if (slot == s.pitcher_slot) continue;
            if (s.order[slot].player == NO_GAME_PLAYER || s.order[slot].position == 0) {
                refuse(s.team, name() + " cannot put nine players on the field for the game!", false, 0, 0);
                return false;
            }
        }
    }
    draw_game_weather();
    return true;
}

void GAME::start_game() {
    not_started = 0;
    if (!quick_mode) {
        for (int32_t side = 0; side < GAME_SIDES; ++side) {
            if (sides[side].human_substitutions) continue;
            set_game_lineup(side);
            complete_lineup(side);
        }
    }
    put_starting_pitchers_in_game();
    put_lineups_in_game();
    pitcher = sides[fielding_side].fielders[GP_PITCHER];
    const GAME_SIDE& batting = sides[batting_side];
    batter = batting.order[batting.batting_slot].player;
    if (batter != NO_GAME_PLAYER) {
        players[batter].responsible_pitcher = pitcher;
        // The commentary and the game log bring up the leadoff batter after the welcome, as every other batter.
        forget_introduction(players[batter]);
        const PLAYER& b = *players[batter].player;
        const PLAYER* p = player_of(pitcher);
        batter_left_side = b.bats == HANDEDNESS_LEFT ||
                           (b.bats == HANDEDNESS_SWITCH && (p == nullptr || p->throws != HANDEDNESS_LEFT));
    }

    compute_league_rates();
    if (sides[1].team != nullptr) home_opener = !services->has_played_home_game(*sides[1].team, GT_REGULAR);
    new_pa = 1;
    compute_attendance();

    // The crowd.
    const int16_t game_type = scheduled_game->game_type;
    const TEAM* home = sides[1].team;
    if (game_type == GT_SPRING) {
        crowd_base = 10;
    } else if (game_type == GT_ALLSTAR) {
        crowd_base = 40;
    } else if (game_type == GT_PLAYOFF) {
        crowd_base = 50;
    } else {
        crowd_base = 30;
        if (home != nullptr && league != nullptr && home->g > league->rules_schedule_games_per_team / 3.0) {
            if (home->pct > 0.6) {
                crowd_base = 35;
            } else if (home->pct < 0.4) {
                crowd_base = 20;
            } else if (home->pct < 0.45) {
                crowd_base = 25;
            }
        }
        if (home_opener) crowd_base += 5;
    }
    crowd_base = std::clamp(crowd_base + (attendance - 5000) / 1000 + 10, 35, 95);
    crowd_volume = crowd_base;
    crowd_extra = 0;

    switch (setup.injury_setting) {
        case -2:
            injury_rate_factor = 0.15;
            break;
        case -1:
            injury_rate_factor = 0.6;
            break;
        case 1:
            injury_rate_factor = 1.2;
            break;
        case 2:
            injury_rate_factor = 1.7;
            break;
        default:
            injury_rate_factor = 0.9;
            break;
    }

    keep_game_log = !quick_mode || setting_covers_game(setup.game_log_setting) ? 1 : 0;
    announce_event(EVENT_HALF_INNING_START);
    presentation->game_started(*this);
}

// --- The league's rates -------------------------------------------------------------------

void GAME::compute_league_rates() {
    league_expected = batting_line();
    if (league == nullptr) return;
    const LEAGUE& l = *league;
    // A league without totals of its own plays with the default totals of its
    // level: a rate of 0 would make the odds-ratio chain divide by zero.
    LEAGUE_LEVEL_TOTALS totals = {l.league_totals_ab, l.league_totals_h,  l.league_totals_d,
                                  l.league_totals_t,  l.league_totals_hr, l.league_totals_bb,
                                  l.league_totals_hp, l.league_totals_k};
    if (totals.ab <= 0 || totals.h <= 0) totals = default_league_totals(l.league_level);
    const bool scaled = !setup.fixed_rates_mode;
    auto adjusted = [scaled](int32_t total, double factor) {
        return scaled && factor > 0 ? static_cast<double>(round_to_int(total / factor)) : total;
    };
    league_expected.at_bats = totals.ab;
    league_expected.plate_appearances = totals.ab + totals.bb + totals.hp;
    league_expected.hits = adjusted(totals.h, l.league_totals_mod_h);
    league_expected.doubles = adjusted(totals.d, l.league_totals_mod_d);
    league_expected.triples = adjusted(totals.t, l.league_totals_mod_t);
    league_expected.home_runs = adjusted(totals.hr, l.league_totals_mod_hr);
    league_expected.walks = adjusted(totals.bb, l.league_totals_mod_bb);
    league_expected.hit_by_pitch = adjusted(totals.hp, l.league_totals_mod_hp);
    league_expected.strikeouts = adjusted(totals.k, l.league_totals_mod_k);
    league_doubles_factor = l.league_totals_mod_d;
    league_triples_factor = l.league_totals_mod_t;
    league_hits_factor = l.league_totals_mod_h;
    const double in_play = league_expected.at_bats - league_expected.home_runs - league_expected.strikeouts;
    league_expected.babip = ratio_of(league_expected.hits - league_expected.home_runs, in_play);
    league_pa_factor = l.league_totals_babip > 0 ? l.league_totals_babip : league_expected.babip;
    league_expected.avg = ratio_of(league_expected.hits, league_expected.at_bats);
    // Without balls in play there is nothing to measure the template player against.
    if (setup.fixed_rates_mode && l.historical_league == 0 && league_expected.at_bats > 0 &&
        league_expected.babip > 0) {
        recalibrate_fixed_rates();
    }
    compute_outcome_reference(totals);
}

OUTCOME_REFERENCE league_outcome_reference(const batting_line& league) {
    OUTCOME_REFERENCE reference;
    reference.walk = ratio_of(league.walks, league.plate_appearances);
    reference.hit_by_pitch = ratio_of(league.hit_by_pitch, league.plate_appearances);
    reference.strikeout = ratio_of(league.strikeouts, league.at_bats);
    reference.home_run = ratio_of(league.home_runs, league.at_bats);
    reference.babip = league.babip;
    reference.doubles = ratio_of(league.doubles, league.hits);
    reference.triples = ratio_of(league.triples, league.hits);
    return reference;
}

// Players' expected rates come from their ratings on one scale for every
// league, while a league's totals set its own rates. Measured against the
// league's rates alone, a league of batters whose ratings give more home runs
// than its totals would hit more than its totals, and a league of fewer home
// runs would raise them. So every batter's and pitcher's rate of each draw is
// shifted by how far the league's average plate appearance lies from the
// league's rates: the batter's and the pitcher's rates of the draws that
// decided its games' plate appearances (one a plate appearance, none for one a
// call ended), averaged, with the expected rates of the league's
// average batter and pitcher (from its average ratings) standing in until
// there are enough of them. The league's average plate appearance then draws
// the league's own rates, and every player keeps his distance from the
// average: a slugger hits as many more home runs per at bat than the
// league's average batter as his ratings say, whatever the league's level.
// A league whose average ratings are not known yet, a historical league
// (whose ratings come from its own era) and the fixed rates (recalibrated
// above) keep the players' rates unshifted.
void GAME::compute_outcome_reference(const LEAGUE_LEVEL_TOTALS& totals) {
    outcome_reference = league_outcome_reference(league_expected);
    if (league == nullptr || setup.fixed_rates_mode || league->historical_league) return;
    const LEAGUE& l = *league;
    if (l.avg_rating_contact <= 0 || l.avg_rating_stuff <= 0 || l.avg_rating_control <= 0 ||
        l.avg_rating_movement <= 0)
        return;

    PLAYER_RATINGS ratings;
    PLAYER_PROFILE profile;
    BATTING_RATINGS batting;
    PITCHING_RATINGS pitching;
    make_league_average_player(l, ratings, profile, batting, pitching);
    batting_line b;
    pitching_line p;
    compute_expected_batting_stats(batting, ratings, 550, true, b);
    compute_expected_pitching_stats(pitching, ratings, profile, 550, false, false, league_pa_factor, p);

    // The terms of the league's average batter and pitcher, and those of a
    // batter and a pitcher at the league's own rates.
    double batter_average[OUTCOME_TERM_COUNT];
    double pitcher_average[OUTCOME_TERM_COUNT];
    double at_league_rate[OUTCOME_TERM_COUNT];
    const double ab = totals.ab;
    const double pa = static_cast<double>(totals.ab) + totals.bb + totals.hp;
    batter_average[OUTCOME_TERM_WALK] = ratio_of(b.walks, b.plate_appearances);
    pitcher_average[OUTCOME_TERM_WALK] = ratio_of(p.walks, p.batters_faced);
    at_league_rate[OUTCOME_TERM_WALK] = ratio_of(totals.bb, pa);
    batter_average[OUTCOME_TERM_HIT_BY_PITCH] = ratio_of(b.hit_by_pitch, b.plate_appearances);
    pitcher_average[OUTCOME_TERM_HIT_BY_PITCH] = ratio_of(p.hit_batsmen, p.batters_faced);
    at_league_rate[OUTCOME_TERM_HIT_BY_PITCH] = ratio_of(totals.hp, pa);
    batter_average[OUTCOME_TERM_STRIKEOUT] = ratio_of(b.strikeouts, b.at_bats);
    pitcher_average[OUTCOME_TERM_STRIKEOUT] = ratio_of(p.strikeouts, p.at_bats);
    at_league_rate[OUTCOME_TERM_STRIKEOUT] = ratio_of(totals.k, ab);
    batter_average[OUTCOME_TERM_HOME_RUN] = ratio_of(b.home_runs, b.at_bats);
    pitcher_average[OUTCOME_TERM_HOME_RUN] = ratio_of(p.home_runs, p.at_bats);
    at_league_rate[OUTCOME_TERM_HOME_RUN] = ratio_of(totals.hr, ab);
    // The batter's babip term carries the league's hits factor; a pitcher at
    // the league's rate has the babip his line is measured with.
    batter_average[OUTCOME_TERM_BABIP] = league_hits_factor * b.babip;
    pitcher_average[OUTCOME_TERM_BABIP] = p.babip;
    at_league_rate[OUTCOME_TERM_BABIP] =
        ratio_of(static_cast<double>(totals.h) - totals.hr, ab - totals.hr - totals.k);
    // The kind of hit is the batter's alone: the league's share stands in for every pitcher.
    batter_average[OUTCOME_TERM_DOUBLES] = league_doubles_factor * ratio_of(b.doubles, b.hits);
    at_league_rate[OUTCOME_TERM_DOUBLES] = league_doubles_factor * ratio_of(totals.d, totals.h);
    batter_average[OUTCOME_TERM_TRIPLES] = league_triples_factor * ratio_of(b.triples, b.hits);
    at_league_rate[OUTCOME_TERM_TRIPLES] = league_triples_factor * ratio_of(totals.t, totals.h);

    const OUTCOME_TERMS_TALLY& tally = l.outcome_terms;
    double aim[OUTCOME_TERM_COUNT];
    outcome_aims(tally, at_league_rate, aim);
    for (int32_t t = 0; t < OUTCOME_TERM_COUNT; ++t) at_league_rate[t] *= aim[t];
    outcome_reference.walk *= aim[OUTCOME_TERM_WALK];
    outcome_reference.hit_by_pitch *= aim[OUTCOME_TERM_HIT_BY_PITCH];
    outcome_reference.strikeout *= aim[OUTCOME_TERM_STRIKEOUT];
    outcome_reference.home_run *= aim[OUTCOME_TERM_HOME_RUN];
    outcome_reference.babip *= aim[OUTCOME_TERM_BABIP];
    const double prior = std::max(AVERAGE_PLAYER_WEIGHT - tally.plate_appearances, 0.0);
    const double weight = prior + tally.plate_appearances;
    const double references[OUTCOME_TERM_COUNT] = {
        outcome_reference.walk,  outcome_reference.hit_by_pitch, outcome_reference.strikeout,
        outcome_reference.home_run, outcome_reference.babip, outcome_reference.doubles, outcome_reference.triples};
    for (int32_t t = 0; t < OUTCOME_TERM_COUNT; ++t) {
        // A draw whose rates are not rates keeps its players' rates.
        if (!inside_unit(references[t]) || !inside_unit(at_league_rate[t])) continue;
        const double batter_league =
            t == OUTCOME_TERM_BABIP ? league_hits_factor * at_league_rate[t] : at_league_rate[t];
        const double batter_mean = (prior * batter_average[t] + tally.batter[t]) / weight;
        outcome_reference.batter_shift[t] = batter_league - batter_mean;
        const bool batter_only = t == OUTCOME_TERM_DOUBLES || t == OUTCOME_TERM_TRIPLES;
        if (batter_only) continue;
        const double pitcher_league =
            t == OUTCOME_TERM_BABIP ? league_pa_factor * aim[OUTCOME_TERM_BABIP] : at_league_rate[t];
        const double pitcher_mean = (prior * pitcher_average[t] + tally.pitcher[t]) / weight;
        outcome_reference.pitcher_shift[t] = pitcher_league - pitcher_mean;
    }
    outcome_reference.tallied = 1;
}

namespace {

// The league-average player with each average rating scaled by its factor.
struct TEMPLATE_SCALE {
    double contact, eye, strikeouts, power, stuff, control, movement;
};

void make_scaled_league_player(const LEAGUE& league, const TEMPLATE_SCALE& scale, PLAYER_RATINGS& ratings,
                               PLAYER_PROFILE& profile, BATTING_RATINGS& batting,
                               PITCHING_RATINGS& pitching) {
    ratings = PLAYER_RATINGS();
    profile = PLAYER_PROFILE();
    RATING_SET& set = ratings.true_ratings;
    set.pitching_ratings_misc.stamina = 120;
    set.pitching_ratings_misc.velocity = 10;
    set.pitching_ratings_misc.ground_fly = 54;
    set.running_ratings.speed = 100;
    profile.throws = HANDEDNESS_RIGHT;
    profile.height = 183;
    batting = BATTING_RATINGS();
    batting.contact = round_to_rating(league.avg_rating_contact * scale.contact);
    batting.gap = round_to_rating(league.avg_rating_gap);
    batting.eye = round_to_rating(league.avg_rating_eye * scale.eye);
    batting.strikeouts = round_to_rating(league.avg_rating_strikeouts * scale.strikeouts);
    batting.hp = round_to_rating(league.avg_rating_extra1);
    batting.babip = league.avg_rating_extra3;
    batting.power = static_cast<int16_t>(round_and_clamp(league.avg_rating_power * scale.power, 1, 350));
    pitching = PITCHING_RATINGS();
    pitching.stuff = round_to_rating(league.avg_rating_stuff * scale.stuff);
    pitching.control = round_to_rating(league.avg_rating_control * scale.control);
    pitching.movement = round_to_rating(league.avg_rating_movement * scale.movement);
    pitching.hp = round_to_rating(league.avg_rating_extra2);
    pitching.balk = 3;
    pitching.wild_pitch = 3;
    set.batting_ratings_overall = batting;
    set.pitching_ratings_overall = pitching;
}

}  // namespace

void make_league_template_player(const LEAGUE& league, PLAYER_RATINGS& ratings, PLAYER_PROFILE& profile,
                                 BATTING_RATINGS& batting, PITCHING_RATINGS& pitching) {
    make_scaled_league_player(league, {1.1, 1.05, 1.05, 1.05, 1.1, 1.1, 1.05}, ratings, profile, batting,
                              pitching);
}

void make_league_average_player(const LEAGUE& league, PLAYER_RATINGS& ratings, PLAYER_PROFILE& profile,
                                BATTING_RATINGS& batting, PITCHING_RATINGS& pitching) {
    make_scaled_league_player(league, {1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0}, ratings, profile, batting,
                              pitching);
}

void GAME::recalibrate_fixed_rates() {
    PLAYER_RATINGS ratings;
    PLAYER_PROFILE profile;
    BATTING_RATINGS batting;
    PITCHING_RATINGS pitching;
    make_league_template_player(*league, ratings, profile, batting, pitching);
    batting_line b;
    pitching_line p;
    compute_expected_batting_stats(batting, ratings, 550, false, b);
    compute_expected_pitching_stats(pitching, ratings, profile, 550, false, false, league_pa_factor, p);
    batting_line& l = league_expected;
    const double ab = l.at_bats;
    const double pa = l.plate_appearances;
    l.babip = b.babip * p.babip / l.babip;
    if (l.home_runs > 0)
        l.home_runs = ab * (b.home_runs / 550) * (p.home_runs / 550) / (l.home_runs * 1.1 / ab);
    if (l.walks > 0) {
        l.walks =
            pa * ratio_of(b.walks, b.plate_appearances) * ratio_of(p.walks, p.batters_faced) / (l.walks * 0.9 / pa);
    }
    if (l.hit_by_pitch > 0) {
        l.hit_by_pitch = pa * ratio_of(league->avg_rating_extra1, b.plate_appearances) *
                         ratio_of(league->avg_rating_extra2, p.batters_faced) / (l.hit_by_pitch / pa);
    }
    if (l.strikeouts > 0) {
        l.strikeouts = ab * (b.strikeouts / 550) * (p.strikeouts / 550) / (l.strikeouts / ab);
    }
}

// --- Attendance and the gate ----------------------------------------------------------------

void GAME::compute_attendance() {
    TEAM* home = sides[1].team;
    TEAM* away = sides[0].team;
    if (home == nullptr || league == nullptr || scheduled_game == nullptr) return;
    const int16_t game_type = scheduled_game->game_type;
    FINANCIAL_BLOCK& money = home->finances;
    const int32_t interest = std::clamp(money.fan_interest + money.fan_modifier, 1, 100);
    const int32_t capacity = park != nullptr ? park->capacity : 0;
    const int32_t base = league->get_attendance_base(interest);

    if (capacity <= 0) {
        // A park without seats still counts the fewest spectators; the share
        // of the capacity would divide by zero.
        attendance = 10;
    } else {
        double t = std::min(static_cast<double>(base) / capacity * 100.0, 115.0);
        CALENDAR_DATE date = scheduled_game->get_date();
        if (!date.is_set()) date = setup.today;
        const int32_t weekday = date.is_set() ? date.get_day_of_week() : 0;
        const bool weekend = weekday == 1 || weekday == 7;
        if (weekday == 1) t += 3;
        if (weekday == 7) t += 4;
        t += scheduled_game->time >= 1700 || weekend ? 5 : -10;

        bool skip_leader_bonus = false;
        if (game_type == GT_SPRING) {
            t /= 10;
        } else if (game_type == GT_ALLSTAR) {
            t = 100;
        } else if (game_type == GT_PLAYOFF) {
            const LEAGUE_PLAYOFFS& playoffs = league->league_playoffs;
            if (playoffs.round >= playoffs.max_round - 1) {
                t = 100;
            } else {
                t += 30 * (playoffs.round + 1);
            }
        } else if (game_type == GT_REGULAR) {
            const int32_t g = league->rules_schedule_games_per_team - home->g;
            const double b = home->gb;
            if (home_opener) t *= 2;
            if (g <= 0 && b < 1) {
                t = 100;
            } else if (g < 10 && b <= 3) {
                t += 8 + random_1_to_n(5);
            } else if (g < 30 && b == 0) {
                t += 8 + random_1_to_n(3);
            } else if (g < 15 && b <= 5) {
                t += 5 + random_1_to_n(3);
            } else if (g < 30 && b > 0 &&
                       home->pct > services->get_race_threshold(*league, home->sub_league_id)) {
                t += 5 + random_1_to_n(3);
                skip_leader_bonus = true;
            } else if (g < 60 && b <= 5) {
                t += 5 - b;
            } else if (b <= 3) {
                t += random_coin_flip() ? 3 : 4;
            } else if (b > 5) {
                t -= (b - 5) * 1.5;
                if (b > g) t -= 15 + random_1_to_n(5);
            }
            if (b == 0 && !skip_leader_bonus) t += 3;
        }
        t += random_1_to_n(3) - 2;
        if (raining) t -= 10 + random_1_to_n(10);

        const double reference = league->rules_average_ticket_price;
        if (reference > 0) {
            money.ticket_price = std::min(money.ticket_price, 10 * reference);
            double e = money.ticket_price / reference;
            if (t > 80 && e > 1.1) e -= 0.1;
            if (t > 90 && e > 1.1) e -= 0.1;
            if (e > 0) t /= e;
        }
        t = std::clamp(t, 10.0, 99.0);
        attendance = round_to_int(t * capacity / 100.0) + random_1_to_n(capacity / 100) - random_1_to_n(50);
        attendance = std::max(attendance, 10);
    }
    scheduled_game->attendance = attendance;
    if (game_type != GT_SPRING) money.attendance += attendance;

    if (league->rules_financials && league->parent_league_id <= 0 && game_type != GT_SPRING) {
        const double price = money.ticket_price;
        const int32_t share = league->visitor_gate_share;
        auto book = [game_type](TEAM& team, int32_t amount) {
            if (game_type == GT_PLAYOFF) {
                team.finances.playoff_revenue += amount;
            } else {
                team.finances.gate_revenue += amount;
            }
        };
        if (share > 0 && away != nullptr) {
            book(*home, round_to_int(attendance * price * (100 - share) / 100.0));
            book(*away, round_to_int(attendance * price * share / 100.0));
        } else {
            book(*home, round_to_int(attendance * price));
        }
    }

    // The season's money per game; a league without games has none.
    const int32_t season_games = league->rules_schedule_games_per_team;
    if (game_type == GT_REGULAR && season_games > 0) {
        const double per_fan =
            round_to_int(((money.market - 5) / 50.0 + 1) * money.fan_loyalty / 10.0 * 2.5 + 4);
        money.merchandising_revenue +=
            round_to_int(per_fan * league->rules_average_ticket_price * (interest / 100.0 * 0.07 + 0.03) *
                         attendance * 162.0 / season_games);
        for (TEAM* team : {away, home}) {
            if (team == nullptr || team->g >= season_games) continue;
            if (setup.finances_enabled) {
                team->finances.staff_expenses += services->get_staff_payroll(*team) / season_games;
            }
            team->finances.player_expenses += services->get_player_payroll(*team) / season_games;
        }
    }
}
