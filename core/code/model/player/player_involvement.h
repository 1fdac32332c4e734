// Player-id lists and the player involvement caches: for every league and team a sorted list of
// (player id, season year) pairs, built before a run of reports so that the questions "who was ever in
// this league or team" and "was he with this team in that year" become binary searches.
//
// The caches exist only between create_player_involvement_caches and free_player_involvement_caches;
// outside that window league_involved_players and team_involved_players answer null and every user falls
// back to scanning the players, with the same answer. The lists are kept here, by league and team id,
// for the world they were built in: once another world is loaded they answer null too.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

class PLAYER;

// One pair of a list; year -1 when the league of a current-team pair is unknown.
struct PLAYER_ID_ENTRY {
    int32_t player_id = 0;
    int16_t year = 0;
};

// A list of pairs with a cursor over its distinct players. Built lists are sorted by player id, then
// year; the iteration and the searches assume that order.
class PLAYER_ID_LIST {
public:
    std::vector<PLAYER_ID_ENTRY> entries;
    int32_t cursor = -1;   // index of the last entry visited, -1 before the first
    int32_t last_id = -1;  // player id last returned, -1 before the first

    // Starts the iteration again.
    void reset_cursor() {
        cursor = -1;
        last_id = -1;
    }
};

// -1, 0 or 1 by player id alone, and by player id then year.
int32_t compare_player_ids(const PLAYER_ID_ENTRY& a, const PLAYER_ID_ENTRY& b);
int32_t compare_player_id_entries(const PLAYER_ID_ENTRY& a, const PLAYER_ID_ENTRY& b);

// Adds the pair unless the list already holds it; false without a player. A player's pairs are expected
// to arrive together (as the build adds them): the duplicate check looks back only over the trailing
// entries of the same player.
bool player_id_list_add(const PLAYER* player, PLAYER_ID_LIST& list, int32_t year);
// Number of distinct non-negative player ids (right on a sorted list).
int32_t player_id_list_count_distinct(const PLAYER_ID_LIST& list);
// Binary search by player id, and by player id and year; index (when asked) of a matching entry.
bool player_id_list_find_player(int32_t player_id, const PLAYER_ID_LIST& list, int32_t* index = nullptr);
bool player_id_list_find(int32_t player_id, int32_t year, const PLAYER_ID_LIST& list, int32_t* index = nullptr);
// The next distinct player of the list (in id order on a sorted list); null past the end or when the id
// does not resolve.
PLAYER* player_id_list_next_player(PLAYER_ID_LIST& list);
// Sorts by player id, then year (stably).
void sort_player_id_list(PLAYER_ID_LIST& list);

// Builds the lists of every league that is not deleted and every team that is not inactive from the
// players' current teams and statistics lines. False, with nothing kept, when the setting
// "use_player_involvement_caches" is off, without a world, when the user cancels the progress display
// (ESC) or when memory runs out.
bool create_player_involvement_caches();
// Adds the pair to the league's and to the team's list (each created when missing); an id that does not
// resolve is skipped. False without a player or when an add fails.
bool add_player_involvement(const PLAYER* player, int32_t league_id, int32_t team_id, int32_t year);
// Frees the lists and gives every league that is not deleted and every team that is not inactive a new
// empty one.
bool reset_player_involvement_caches();
// Frees every list.
void free_player_involvement_caches();

// The sorted list of the league or team while the caches exist; null otherwise.
PLAYER_ID_LIST* league_involved_players(int32_t league_id);
PLAYER_ID_LIST* team_involved_players(int32_t team_id);

// The scan that stands in for a league's list: the player is not deleted and either has a batting or
// pitching season line in the league or belongs now to a team of it (the league existing).
bool player_involved_in_league(PLAYER& player, int32_t league_id);

// Calls visit once for each distinct player of the list that exists and is not deleted, in list order.
void for_each_listed_player(const PLAYER_ID_LIST& list, const std::function<void(PLAYER&)>& visit);
