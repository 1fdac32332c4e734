// DATABASE as the coaches' work asks it (COACH_WORLD): each answer is the database's own.
#include "database/database.h"
#include "model/world/nation.h"

// Forwards the questions the coaches' work puts to the database to the general lookups, so both
// get the same answers. Most calls only read: they return a record, a list, an id or a text. Three
// change state, by adding a scouting report, setting the current scout or adding a player to a
// nation. The world is null once the database is freed and is replaced on loading, so a pointer to
// it must not be kept across either.
WORLD* DATABASE::coach_world_record() const { return world; }

// This is the live list, not a copy. Player id 12 sits at index 11, and a slot can be null.
const PTRARRAY& DATABASE::coach_world_players() const { return players; }

PLAYER* DATABASE::coach_world_player(int32_t player_id) { return get_player(player_id); }

TEAM* DATABASE::coach_world_team(int32_t team_id) const { return get_team(team_id); }

COACH* DATABASE::coach_world_coach(int32_t coach_id) const { return get_coach(coach_id); }

HUMAN_MANAGER* DATABASE::coach_world_human_manager(int32_t manager_id) const {
    return get_human_manager(manager_id);
}

LEAGUE* DATABASE::coach_world_league(int32_t league_id) { return get_league(league_id); }

NATION* DATABASE::coach_world_nation(int32_t nation_id) const { return find_nation(nation_id); }

CITY* DATABASE::coach_world_city(int32_t city_id, int32_t nation_id) const { return find_city(city_id, nation_id); }

int32_t DATABASE::coach_world_team_league_id(int32_t team_id) const { return get_team_league_id(team_id); }

LEAGUE* DATABASE::coach_world_top_league() const { return get_top_league(); }

LEAGUE* DATABASE::coach_world_parent_league(int32_t league_id) { return get_parent_league(league_id); }

const HUMAN_MANAGER* DATABASE::coach_world_current_manager() const { return current_human_manager; }

const char* DATABASE::coach_world_player_name(int32_t player_id) const {
    return get_player_name(player_id, true).c_str();
}

const char* DATABASE::coach_world_team_name(int32_t team_id) const { return get_team_name(team_id, true).c_str(); }

const char* DATABASE::coach_world_league_abbreviation(int32_t league_id) {
    return get_league_abbreviation(league_id).c_str();
}

const char* DATABASE::coach_world_nation_name(int32_t nation_id) const { return get_nation_name(nation_id).c_str(); }

SCOUTING_REPORT* DATABASE::coach_world_find_scouting_report(int32_t scout_id, int32_t person_id) {
    return find_scouting_report(scout_id, person_id);
}

void DATABASE::coach_world_add_scouting_report(SCOUTING_REPORT* report) { add_scouting_report(report); }

// The id is stored without a lookup, so one that matches no coach is accepted here.
void DATABASE::coach_world_set_current_scout(int32_t coach_id) { current_scout_id = coach_id; }

void DATABASE::coach_world_add_generated_player(NATION& nation) { nation.add_generated_player(*this); }
