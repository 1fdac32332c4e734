// New teams of an existing league: a generic team added to a division, a team the user described for an
// expansion, the affiliates new top teams are given, and a roster filled with
// generated players.
#pragma once

#include <cstdint>
#include <vector>

class DATABASE;
class EXPANSION_TEAM_ENTRY;
class LEAGUE;
class TEAM;

// A new team in division d of sub-league s with the parent team (0: an
// independent team): added to the database and the division, completed by
// create_random_team (a random city of the league's nation as its name,
// nickname, colours and logo, a random ballpark), the park's weather, its
// first staff, an owner in a top league, the league's draft order made anew
// and, in a top league with financial rules, a created team's finances
// (LEAGUE::setup_created_team_finances). Null, nothing changed, when the
// division does not exist.
TEAM* create_league_team(DATABASE& database, LEAGUE& league, int32_t sub_league_index, int32_t division_index,
                         int32_t parent_team_id);
// The team the entry describes (its names; its division code is sub-league
// index x 100 + division index), marked as an expansion team: added to the
// database and the division, the city of its name in the league's nation,
// colours and logo, a random ballpark, its first staff; in a top league with
// financial rules an expansion team's finances, then an owner. The draft
// order stays.
// Null, nothing changed, when the division does not exist.
TEAM* create_expansion_team(DATABASE& database, LEAGUE& league, const EXPANSION_TEAM_ENTRY& entry);

// The new top teams of the league (entry i describes team i; its division
// code alone is read) get affiliates in the league's minor leagues, as many
// as the established teams have on average: first one a level from the
// highest level down, then round by round from the lowest level up, those
// with generated rosters unless ghost players are allowed. Every minor league
// that got a team is marked for a new schedule; with regenerate_now those in
// their preseason or off-season get it at once (under a progress dialog),
// without it they are also marked as changed in structure.
void create_affiliates_for_new_teams(DATABASE& database, LEAGUE& league, const std::vector<TEAM*>& new_teams,
                                     const std::vector<const EXPANSION_TEAM_ENTRY*>& entries, bool regenerate_now);

// Completes the team's roster against its template with generated players
// (missing starters, relievers, each position, the infield and outfield
// bench, the designated hitters), each signed with its two texts, then runs
// the computer's roster routine for the team. The number of players made.
int32_t fill_roster_with_generated_players(DATABASE& database, TEAM& team);
