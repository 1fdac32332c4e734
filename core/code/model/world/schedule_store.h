// The world's schedule list: adding games into free slots, deleting a league's games, the date and team queries, and the list's stored form.
//
// The list (the world's scheduled_games) holds SCHEDULED_GAME* records and is
// never compacted: a removed game is only flagged deleted, and the next added
// game takes the lowest such slot, so a game's id (slot + 1) stays stable.
// Every query skips deleted records; a league id of 0 stands for every league
// where a function says so.
#pragma once

#include <cstdint>

#include "zirk/ptrarray.h"

class CALENDAR_DATE;
class DATA_IO;
class SCHEDULED_GAME;

// Takes ownership of game: puts it into the first slot holding a deleted
// record (that record is destroyed) and sets game_id = slot + 1, or appends it
// and sets game_id = the new count. False (and the game deleted) for a null
// game or when memory ran out.
bool add_scheduled_game(PTRARRAY& scheduled_games, SCHEDULED_GAME* game);
// The same for a run of games added one after another: the search for a
// deleted slot starts at search_from, which the call moves past the slot it
// filled. The slots before search_from must hold no deleted record (nothing
// may flag a game deleted between the calls of one run); a run then takes
// the very slots single calls would take.
bool add_scheduled_game(PTRARRAY& scheduled_games, SCHEDULED_GAME* game, int32_t& search_from);

// Flags the league's games deleted; with keep_regular only spring-training and
// playoff games and games added by the league (regular, exhibition and
// All-Star games stay).
void delete_league_games(PTRARRAY& scheduled_games, int32_t league_id, bool keep_regular);

// True when the league has at least one game.
bool league_has_games(const PTRARRAY& scheduled_games, int32_t league_id);

// Empties games without destroying its records, then appends in list order
// every game of the league (0: of every league) on the date's day.
void get_games_on_date(const PTRARRAY& scheduled_games, PTRARRAY& games, int32_t league_id,
                       const CALENDAR_DATE& date);

// The number of games of the league (0: of every league) on the date's day.
int16_t count_games_on_date(const PTRARRAY& scheduled_games, const CALENDAR_DATE& date, int32_t league_id);

// True when the team is home or visiting team of a game on the date's day.
bool team_plays_on_date(const PTRARRAY& scheduled_games, const CALENDAR_DATE& date, int32_t team_id);

// The league's first All-Star game, or null.
SCHEDULED_GAME* find_allstar_game(const PTRARRAY& scheduled_games, int32_t league_id);

// Stored form of the list: int32 count, then each record. A count that
// cannot fit into what remains of the file fails before anything is made.
bool io_scheduled_games(DATA_IO& io, PTRARRAY& scheduled_games);
