// The league figures behind OPS+, ERA+, the zone rating and the season qualification, from an installed source.
//
// The database and the leagues own the leagues, their current-season totals
// and their history records. Until they install a source (and whenever none
// is installed) every league counts as unknown: OPS+ and ERA+ stay 100, the
// zone rating uses empty league figures and no season qualifies.
#pragma once

#include <cstdint>

class BATTING_STATS;
class PITCHING_STATS;
class FIELDING_STATS;

class STATS_LEAGUE_SOURCE {
public:
    virtual ~STATS_LEAGUE_SOURCE() = default;

    // The league of the id exists.
    virtual bool has_league(int32_t league_id) const = 0;
    // Id of the world's first league; 0 when the world has none.
    virtual int32_t get_first_league_id() const = 0;
    // The league's current season year.
    virtual int32_t get_season_year(int32_t league_id) const = 0;
    // Games per team in the league's schedule.
    virtual int32_t get_games_per_season(int32_t league_id) const = 0;
    // Index of the sub-league whose divisions list the team; 0 when the team,
    // its league or such a sub-league is not found.
    virtual int32_t get_sub_league_index(int32_t team_id) const = 0;

    // The league keeps a history record of that season.
    virtual bool has_league_history(int32_t league_id, int32_t year) const = 0;
    // Totals of one sub-league in that history record; null when missing.
    virtual const BATTING_STATS* get_history_batting(int32_t league_id, int32_t year,
                                                     int32_t sub_league) const = 0;
    virtual const PITCHING_STATS* get_history_pitching(int32_t league_id, int32_t year,
                                                       int32_t sub_league) const = 0;
    // The whole league's fielding total of one position (1..9) in that
    // history record; null when missing.
    virtual const FIELDING_STATS* get_history_fielding(int32_t league_id, int32_t year,
                                                       int32_t position) const = 0;

    // The league's current-season totals (batting of all positions, pitching,
    // fielding of one position 1..9); null when missing.
    virtual const BATTING_STATS* get_season_batting(int32_t league_id) const = 0;
    virtual const PITCHING_STATS* get_season_pitching(int32_t league_id) const = 0;
    virtual const FIELDING_STATS* get_season_fielding(int32_t league_id, int32_t position) const = 0;
};

// The installed source, or null.
const STATS_LEAGUE_SOURCE* stats_league_source();
// Called by the leagues when a world is loaded (their source) and freed
// (null). The caller keeps ownership and keeps the source alive while
// installed.
void install_stats_league_source(const STATS_LEAGUE_SOURCE* source);
