// LEAGUE: whether a player's career passes the league's Hall of Fame thresholds.
#include "model/league/league.h"
#include "model/player/player.h"
#include "mytools/enum_codes.h"

bool LEAGUE::is_hall_of_famer(PLAYER& player) const {
    if (parent_league_id != 0) return false;
    if (!player.has_stats_in_league_record(league_id)) return false;
    player.sum_career_batting_stats(league_id, STATS_SPLIT_OVERALL, 0, 0, 0);
    player.sum_career_pitching_stats(league_id, STATS_SPLIT_OVERALL, 0, 0);
    const BATTING_STATS& batting = player.batting_stats;
    const PITCHING_STATS& pitching = player.pitching_stats;
    if (hof_vorp > 0 && (batting.vorp > hof_vorp || pitching.vorp > hof_vorp)) return true;
    if (hof_homeruns > 0 && batting.hr > hof_homeruns) return true;
    if (hof_hits > 0 && batting.h > hof_hits) return true;
    if (hof_avg > 0 && batting.avg > hof_avg && batting.h > hof_avg_hits) return true;
    if (hof_wins > 0 && pitching.w > hof_wins) return true;
    if (hof_saves > 0 && pitching.s > hof_saves) return true;
    return hof_era > 0 && pitching.era < hof_era && pitching.w > hof_era_wins;
}
