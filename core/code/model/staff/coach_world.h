// COACH_WORLD: what the coaches' ratings, daily work and job decisions ask of
// the world that holds them (the loaded world, or one being built).
//
// The database of a world is one; a coach's work is handed the database it
// runs in.
#pragma once

#include <cstdint>

class CITY;
class COACH;
class HUMAN_MANAGER;
class LEAGUE;
class NATION;
class PLAYER;
class PTRARRAY;
class SCOUTING_REPORT;
class TEAM;
class WORLD;

class COACH_WORLD {
public:
    virtual ~COACH_WORLD() = default;
    // The world record; null when none is loaded.
    virtual WORLD* coach_world_record() const = 0;
    // Every player (PLAYER*; deleted slots hold null).
    virtual const PTRARRAY& coach_world_players() const = 0;
    // The records by their 1-based ids; null for an unknown id. A retired
    // player is paged in.
    virtual PLAYER* coach_world_player(int32_t player_id) = 0;
    virtual TEAM* coach_world_team(int32_t team_id) const = 0;
    virtual COACH* coach_world_coach(int32_t coach_id) const = 0;
    virtual HUMAN_MANAGER* coach_world_human_manager(int32_t manager_id) const = 0;
    virtual LEAGUE* coach_world_league(int32_t league_id) = 0;
    virtual NATION* coach_world_nation(int32_t nation_id) const = 0;
    virtual CITY* coach_world_city(int32_t city_id, int32_t nation_id) const = 0;
    // The team's league id; 0 when no team has the id.
    virtual int32_t coach_world_team_league_id(int32_t team_id) const = 0;
    // The top league; the league's parent (the league itself when it has none).
    virtual LEAGUE* coach_world_top_league() const = 0;
    virtual LEAGUE* coach_world_parent_league(int32_t league_id) = 0;
    // The human manager the user plays as; null when none.
    virtual const HUMAN_MANAGER* coach_world_current_manager() const = 0;
    // The names the scouting status shows: the player's and the team's with
    // their nicknames (a single blank for an unknown id).
    virtual const char* coach_world_player_name(int32_t player_id) const = 0;
    virtual const char* coach_world_team_name(int32_t team_id) const = 0;
    virtual const char* coach_world_league_abbreviation(int32_t league_id) = 0;
    virtual const char* coach_world_nation_name(int32_t nation_id) const = 0;
    // The scout's report on the person; null when none.
    virtual SCOUTING_REPORT* coach_world_find_scouting_report(int32_t scout_id, int32_t person_id) = 0;
    // Files a new report (taking it; freed when it cannot be filed).
    virtual void coach_world_add_scouting_report(SCOUTING_REPORT* report) = 0;
    // Makes the coach the program-wide current scout.
    virtual void coach_world_set_current_scout(int32_t coach_id) = 0;
    // A new player of the nation in its pool (NATION::add_generated_player).
    virtual void coach_world_add_generated_player(NATION& nation) = 0;
};
