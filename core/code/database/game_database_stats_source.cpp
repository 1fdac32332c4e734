// The league figures behind OPS+, ERA+, the zone rating and the season qualification, answered from the
// loaded world's leagues: their current-season totals, their season records and their sub-leagues.
#include "database/game_database_stats_source.h"

#include "database/database.h"
#include "model/league/division.h"
#include "model/league/league.h"
#include "model/league/league_records.h"
#include "model/league/sub_league.h"
#include "model/stats/statistics_league.h"
#include "model/team/team.h"
#include "model/world/world.h"

namespace {

// Answers questions about leagues, seasons and their totals from the database that is loaded at
// the moment of the call, keeping no copy of its own. Lookups by league id go through
// loaded_league, and league_season narrows one to the record of a year. A missing database, world,
// league or record, or an index out of range, comes back as false, 0 or nullptr, so callers must
// be ready for these. The totals are handed out as pointers into the league or its season record,
// and hold only as long as that object does.
LEAGUE* loaded_league(int32_t league_id) {
    return gs_game_database != nullptr && gs_game_database->world != nullptr && league_id > 0
               ? gs_game_database->get_league(league_id)
               : nullptr;
}

const LEAGUE_HISTORY* league_season(int32_t league_id, int32_t year) {
    const LEAGUE* league = loaded_league(league_id);
    return league != nullptr ? league->find_league_history(year) : nullptr;
}

// Has no fields: each answer is looked up afresh, so one constant object serves whichever world is
// loaded.
class GAME_DATABASE_STATS_SOURCE : public STATS_LEAGUE_SOURCE {
public:
    bool has_league(int32_t league_id) const override { return loaded_league(league_id) != nullptr; }
    int32_t get_first_league_id() const override {
        if (gs_game_database == nullptr || gs_game_database->world == nullptr) return 0;
        // First means position 0 in the world's list, not the lowest id. An empty id of 0 stands
        // for no league, which loaded_league in turn refuses.
        const LEAGUE* first = gs_game_database->world->leagues.get_as<LEAGUE>(0);
        return first != nullptr ? first->league_id : 0;
    }
    int32_t get_season_year(int32_t league_id) const override {
        const LEAGUE* league = loaded_league(league_id);
        return league != nullptr ? league->season_year : 0;
    }
    int32_t get_games_per_season(int32_t league_id) const override {
        const LEAGUE* league = loaded_league(league_id);
        return league != nullptr ? league->rules_schedule_games_per_team : 0;
    }
    // Finds the team's league first, then searches the divisions of each sub-league for the team
    // id. The result is a 0-based position: a team listed in the second sub-league gives 1.
    int32_t get_sub_league_index(int32_t team_id) const override {
        const TEAM* team = gs_game_database != nullptr && team_id > 0 ? gs_game_database->get_team(team_id) : nullptr;
        const LEAGUE* league = team != nullptr ? loaded_league(team->league_id) : nullptr;
        if (league == nullptr) return 0;
        for (int32_t s = 0; s < league->sub_leagues.get_count(); ++s) {
            const auto* sub_league = league->sub_leagues.get_as<SUB_LEAGUE>(s);
            // A null entry is skipped but still counted, so s stays the position in the league's
            // own list.
            if (sub_league == nullptr) continue;
            for (int32_t d = 0; d < sub_league->divisions.get_count(); ++d) {
                const DIVISION* division = sub_league->get_division(d);
                if (division == nullptr) continue;
                for (int32_t t = 0; t < division->get_team_count(); ++t)
                    if (division->get_team_id(t) == team_id) return s;
            }
        }
        // Also the answer for a team that no division lists, so 0 alone does not prove membership
        // of the first sub-league.
        return 0;
    }
    bool has_league_history(int32_t league_id, int32_t year) const override {
        return league_season(league_id, year) != nullptr;
    }
    const BATTING_STATS* get_history_batting(int32_t league_id, int32_t year, int32_t sub_league) const override {
        const LEAGUE_HISTORY* record = league_season(league_id, year);
        // The index is checked before the address is formed, since the array holds exactly
        // LEAGUE_HISTORY_SUB_LEAGUES entries for this purpose.
        return record != nullptr && sub_league >= 0 && sub_league < LEAGUE_HISTORY_SUB_LEAGUES
                   ? &record->batting_stats[sub_league]
                   : nullptr;
    }
    const PITCHING_STATS* get_history_pitching(int32_t league_id, int32_t year, int32_t sub_league) const override {
        const LEAGUE_HISTORY* record = league_season(league_id, year);
        return record != nullptr && sub_league >= 0 && sub_league < LEAGUE_HISTORY_SUB_LEAGUES
                   ? &record->pitching_stats[sub_league]
                   : nullptr;
    }
    const FIELDING_STATS* get_history_fielding(int32_t league_id, int32_t year, int32_t position) const override {
        const LEAGUE_HISTORY* record = league_season(league_id, year);
        return record != nullptr && position >= 0 && position < LEAGUE_HISTORY_FIELDING_POSITIONS
                   ? &record->position_fielding_stats[position]
                   : nullptr;
    }
    const BATTING_STATS* get_season_batting(int32_t league_id) const override {
        const LEAGUE* league = loaded_league(league_id);
        // Only element 0 of the batting totals is handed out, while the pitching totals below are
        // a single object.
        return league != nullptr ? &league->season_batting_totals[0] : nullptr;
    }
    const PITCHING_STATS* get_season_pitching(int32_t league_id) const override {
        const LEAGUE* league = loaded_league(league_id);
        return league != nullptr ? &league->season_pitching_totals : nullptr;
    }
    const FIELDING_STATS* get_season_fielding(int32_t league_id, int32_t position) const override {
        const LEAGUE* league = loaded_league(league_id);
        return league != nullptr && position >= 0 && position < LEAGUE_POSITION_COUNT
                   ? &league->season_fielding_totals[position]
                   : nullptr;
    }
};

// Its address is handed over on installation, so it needs static storage and must not become a
// local object.
const GAME_DATABASE_STATS_SOURCE game_database_stats_source;

}  // namespace

void install_game_database_stats_source() { install_stats_league_source(&game_database_stats_source); }
