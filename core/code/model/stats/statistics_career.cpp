// The "Career Highs" merge of season totals and the "162 Game AVG" projection of a career batting total.
#include <initializer_list>

#include "model/stats/statistics_fields.h"
#include "model/stats/statistics_league.h"
#include "model/stats/statistics_totals.h"
#include "mytools/number_helpers.h"

namespace {

// A batter's season qualifies for the rate records above this many plate
// appearances per scheduled game.
constexpr double PLATE_APPEARANCES_PER_GAME = 3.1;

// Replaces a league id the database does not know by the world's first league.
void replace_unknown_league(int32_t& league_id) {
    const STATS_LEAGUE_SOURCE* source = stats_league_source();
    if (source && source->has_league(league_id)) return;
    league_id = source ? source->get_first_league_id() : 0;
}

// Games per season of a known league, or -1 when the league is unknown.
int32_t games_per_season(int32_t league_id) {
    const STATS_LEAGUE_SOURCE* source = stats_league_source();
    if (!source || league_id == 0 || !source->has_league(league_id)) return -1;
    return source->get_games_per_season(league_id);
}

void keep_higher(double& best, double candidate) {
    if (candidate > best) best = candidate;
}

// Lower is better; 0 means no value, on either side.
void keep_lower(double& best, double candidate) {
    if (candidate != 0.0 && (best == 0.0 || candidate < best)) best = candidate;
}

}  // namespace

void BATTING_STATS::keep_best_values(BATTING_STATS& other) {
    replace_unknown_league(other.league_id);
    for (int32_t BATTING_STATS::*counter : statistics_fields::BATTING_COUNTERS) {
        if (other.*counter > this->*counter) this->*counter = other.*counter;
    }
    const int32_t games = games_per_season(other.league_id);
    const bool qualifies = games >= 0 && other.pa > round_to_int(PLATE_APPEARANCES_PER_GAME * games);
    if (qualifies) {
        for (double BATTING_STATS::*rate :
             {&BATTING_STATS::avg, &BATTING_STATS::obp, &BATTING_STATS::slg, &BATTING_STATS::rc27,
              &BATTING_STATS::iso, &BATTING_STATS::woba, &BATTING_STATS::ops, &BATTING_STATS::sbp}) {
            keep_higher(this->*rate, other.*rate);
        }
    }
    keep_higher(rc, other.rc);
    keep_higher(ws, other.ws);
    keep_higher(ops_plus, other.ops_plus);
    // vorp is not merged.
}

void PITCHING_STATS::keep_best_values(PITCHING_STATS& other) {
    replace_unknown_league(other.league_id);
    // Innings compare with the outs as tenths (8.2 above 8.1), as they are shown.
    if (other.ip + 0.3 * other.ipf > ip + 0.3 * ipf) {
        ip = other.ip;
        ipf = other.ipf;
    }
    for (int32_t PITCHING_STATS::*counter : statistics_fields::PITCHING_COUNTERS) {
        if (other.*counter > this->*counter) this->*counter = other.*counter;
    }

    // A season qualifies with an inning per scheduled game, a reliever's (more
    // than half his games in relief) with a quarter of that.
    const int32_t games = games_per_season(other.league_id);
    bool qualifies = false;
    if (games >= 0) {
        const int32_t needed = other.g - other.gs > other.g / 2 ? games / 4 : games;
        qualifies = other.ip >= needed;
    }
    if (qualifies) {
        for (double PITCHING_STATS::*rate :
             {&PITCHING_STATS::avg, &PITCHING_STATS::obp, &PITCHING_STATS::slg, &PITCHING_STATS::ops,
              &PITCHING_STATS::babip, &PITCHING_STATS::h9, &PITCHING_STATS::hr9, &PITCHING_STATS::bb9,
              &PITCHING_STATS::fip, &PITCHING_STATS::era, &PITCHING_STATS::whip}) {
            keep_lower(this->*rate, other.*rate);
        }
        for (double PITCHING_STATS::*rate :
             {&PITCHING_STATS::k9, &PITCHING_STATS::cgp, &PITCHING_STATS::winp, &PITCHING_STATS::kbb}) {
            keep_higher(this->*rate, other.*rate);
        }
    }
    keep_lower(r9, other.r9);
    for (double PITCHING_STATS::*rate :
         {&PITCHING_STATS::qsp, &PITCHING_STATS::rsg, &PITCHING_STATS::svp, &PITCHING_STATS::bsvp,
          &PITCHING_STATS::gfp, &PITCHING_STATS::pig, &PITCHING_STATS::ws, &PITCHING_STATS::gbfbp,
          &PITCHING_STATS::era_plus}) {
        keep_higher(this->*rate, other.*rate);
    }
    // vorp is not merged.
}

void BATTING_STATS::project_to_162_games(BATTING_STATS& result) const {
    if (g < 1) return;
    const double scale = 162.0 / g;
    for (int32_t BATTING_STATS::*counter : statistics_fields::BATTING_COUNTERS) {
        result.*counter = round_to_int(this->*counter * scale);
    }
    result.g = 162;
    result.ops_plus = ops_plus;
    // The rates come from the scaled counters as they are, total bases and
    // singles included.
    result.compute_rates();
}
