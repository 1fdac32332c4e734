// League-relative figures: OPS+, ERA+ and the zone rating of fielders, with the installed league source.
#include "model/stats/statistics_league.h"

#include "model/stats/statistics_totals.h"
#include "mytools/enum_codes.h"

namespace {

const STATS_LEAGUE_SOURCE* installed_source = nullptr;

// The source when it knows the league, else null.
const STATS_LEAGUE_SOURCE* source_for(int32_t league_id) {
    return installed_source && installed_source->has_league(league_id) ? installed_source : nullptr;
}

// League figures below this many plays or balls in the zone get this many
// added, so a young season does not swing the league rate.
constexpr double ZONE_LEAGUE_FLOOR = 250.0;

// How much a play above or below the league rate is worth at each position.
double zone_weight(int32_t position) {
    switch (position) {
        case POSITION_PITCHER:
            return 0.5;
        case POSITION_CATCHER:
            return 0.6;
        case POSITION_FIRST_BASE:
            return 0.4;
        case POSITION_SECOND_BASE:
            return 0.6;
        case POSITION_THIRD_BASE:
            return 0.7;
        case POSITION_SHORTSTOP:
            return 0.6;
        case POSITION_LEFT_FIELD:
            return 0.72;
        case POSITION_CENTER_FIELD:
            return 0.78;
        case POSITION_RIGHT_FIELD:
            return 0.75;
        default:
            return 0.5;
    }
}

}  // namespace

const STATS_LEAGUE_SOURCE* stats_league_source() { return installed_source; }

void install_stats_league_source(const STATS_LEAGUE_SOURCE* source) { installed_source = source; }

void BATTING_STATS::compute_ops_plus() {
    ops_plus = 100.0;
    const STATS_LEAGUE_SOURCE* source = source_for(league_id);
    if (!source) return;
    // The season's history record (the sub-league of the total's team) when
    // there is one, else the league's running season.
    const BATTING_STATS* league =
        source->has_league_history(league_id, year)
            ? source->get_history_batting(league_id, year, source->get_sub_league_index(team_id))
            : source->get_season_batting(league_id);
    if (!league || league->obp == 0.0 || league->slg == 0.0) return;
    ops_plus = (obp / league->obp + slg / league->slg - 1.0) * 100.0;
}

void PITCHING_STATS::compute_era_plus() {
    era_plus = 100.0;
    const STATS_LEAGUE_SOURCE* source = source_for(league_id);
    if (!source) return;
    const PITCHING_STATS* league =
        source->has_league_history(league_id, year)
            ? source->get_history_pitching(league_id, year, source->get_sub_league_index(team_id))
            : source->get_season_pitching(league_id);
    if (!league || league->era == 0.0) return;
    era_plus = era == 0.0 ? 999.0 : league->era / era * 100.0;
}

void FIELDING_STATS::compute_zone_rating() {
    double league_plays = 0.0;
    double league_base = 0.0;
    double league_roe = 0.0;
    const STATS_LEAGUE_SOURCE* source = source_for(league_id);
    if (source && position >= POSITION_PITCHER && position <= POSITION_RIGHT_FIELD) {
        const FIELDING_STATS* league = year == source->get_season_year(league_id)
                                           ? source->get_season_fielding(league_id, position)
                                           : source->get_history_fielding(league_id, year, position);
        if (league) {
            league_plays = league->plays;
            league_base = league->plays_base;
            league_roe = league->roe;
        }
    }
    if (league_plays < ZONE_LEAGUE_FLOOR) league_plays += ZONE_LEAGUE_FLOOR;
    if (league_base < ZONE_LEAGUE_FLOOR) league_base += ZONE_LEAGUE_FLOOR;

    const double league_rate = (league_plays - league_roe) / league_base;
    if (league_rate <= 0.0) {
        // Only league figures with more errors than plays get here; nothing
        // sensible can be measured against them.
        zr = 0.0;
        eff = 0.0;
        return;
    }
    eff = plays_base > 0 ? (static_cast<double>(plays - roe) / plays_base) / league_rate : 0.0;
    zr = zone_weight(position) * (plays / league_rate - plays_base - roe);
    if (position == POSITION_CATCHER) zr += 0.6 * (rto - 0.3 * sba) - 0.25 * pb;
}
