// New world creation: the setup database with the world text data, the start of a new world, the minor
// leagues added to a running one, and one call that makes a complete fictional world from settings and a
// seed (as a new game does, without the pages).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "creation/fictional_league.h"
#include "creation/team_cities.h"

class DATABASE;
class LEAGUE;

// The first game name "New Game", "New Game 2", ... whose league folder
// ("$SAVEDGAMES/<name>.lg") does not exist.
std::string first_free_game_name();
// Deletes the previous setup database (unless it is the game database) and
// makes a new one: the game's generator seeded with the seed given, else
// afresh (so two new worlds differ), league file "default.lg", its world
// starting 1 January 2010 (start year 2010), the nations, cities, injuries,
// schools and names of the world text database, the first free game name.
// It becomes gs_setup_database and is returned.
DATABASE* create_new_game_database(std::optional<uint32_t> seed = std::nullopt);

// The first failed check of a new world: its message and help id.
struct NEW_WORLD_CHECK {
    std::string text;
    int32_t help_id = 0;
};
// The checks of a world before it starts, in this order: the start year
// (1800 .. 3000; else it becomes 1800), a league, with_managers: a human
// manager and, for each manager who wants a password, one typed and its
// confirmation equal (a mismatch empties both), even team counts in every
// sub-league, then league by league: the start date normalised to the start
// year (deleted leagues too) and not before 7 January, and two sub-leagues of
// as many divisions. False with the first failure.
bool check_new_world(DATABASE& database, bool with_managers, NEW_WORLD_CHECK& failure);

// Starts the setup database's world: the checks (false, with an error box,
// leaving it unchanged), then it becomes the game database with its league
// folders, its leagues' season settings, weather, parks, schedules and
// inaugural drafts, fictional players and staff, a save and a load, owners,
// average ratings and, with populate, the nations' pools.
bool start_new_world(DATABASE& database, bool populate);

// The structure of an existing league.
LEAGUE_STRUCTURE structure_of(const LEAGUE& league);
// The affiliated minor leagues below a league of a running world, each of
// the structure given (the parent's as its page holds it): each level in
// turn, with colours and staff for its teams, then parks, schedules and
// inaugural drafts; answers the information text the page shows.
std::string add_minor_leagues(DATABASE& database, int32_t parent_league_id, const LEAGUE_STRUCTURE& structure,
                              const std::vector<int32_t>& levels);

// What a new fictional world is made of.
struct NEW_WORLD_SETTINGS {
    std::string game_name;  // empty: the first free "New Game" name
    int32_t start_year = 2010;
    LEAGUE_STRUCTURE structure = LEAGUE_STRUCTURE::uniform(2, 2, 4);
    // Given, the cities of each sub-league's clubs (the divisions then follow their places); else drawn.
    std::vector<std::vector<NAMED_CITY>> sub_league_cities;
    // The sub-leagues that play with the designated hitter (none beyond the list).
    std::vector<bool> designated_hitter;
    // The sub-leagues play each other (an unbalanced schedule with inter-league games).
    bool inter_league = false;
    // Affiliated levels below the league (2 Triple A .. 6 Rookie League), each of the affiliate
    // structure (none: the league's).
    std::vector<int32_t> affiliate_levels;
    std::optional<LEAGUE_STRUCTURE> affiliate_structure;
    // The league starts with an inaugural draft (else its teams get their
    // players directly).
    bool inaugural_draft = true;
    int32_t roster_limit = 25;
    int32_t games_per_team = 0;  // 0: the level's default
    // One human manager of the first team (empty: none).
    std::string manager_first_name;
    std::string manager_last_name;
    bool populate_nations = true;
};

// Seeds the game's generator, makes the setup database, the fictional
// league and its affiliates, and starts the world. The game database (also
// gs_game_database), or null when the start failed; the caller owns it.
DATABASE* create_new_fictional_world(const NEW_WORLD_SETTINGS& settings, uint32_t seed);
