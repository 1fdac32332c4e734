// Reading the roster editor's edited "players.csv" and "coaches.csv" back into the loaded world.
#pragma once

#include <cstdint>
#include <string>

class DATABASE;
class PLAYER;

// Rebuilds the rosters from the two files of the league's "import_export" folder: every team is emptied,
// each line sets a player's or coach's fields, places him on the team it names or leaves him a free agent,
// and creates or deletes records by id; players the file does not name retire (deleted without season
// lines); then the statistics files are imported and the roster routine fills every team's active and
// 40-man rosters and depth charts. Both files and the three statistics files are read and checked whole
// before anything changes: a missing file, a file without players, a line that does not end with "eol"
// after at most the export's fields (a file cut short) or whose fields another separator divides, an id that
// is no whole number, is below 1, is given twice or lies beyond the records, the rows and 2,500
// placeholders that may add to them, a field the world cannot hold (import_line_fields.h: an edited or new
// row's team, nation and city name the world's, its dates, bodies and salaries can be), a retired player's
// row that would bring him back, or a statistics line that does not read or that the world cannot hold
// (STATS_TEXT_PLAN) gives false, the file, line and rule in why and the log, and an unchanged world. A row
// whose status says retired retires its player. Changes the world in memory only.
// Before anything changes, when the players file leaves out players who would be deleted or retired, rows
// retire players, salaries lie above their league's cash maximum, or the statistics files replace any
// player's lines, the user is asked, with how many ("The files do not mention
// 285 of 568 players; they will be deleted or retired. Import?"); the answer No gives false, why
// IMPORT_DB_CANCELLED and an unchanged world. A row of a listed player that differs from his line as the
// export writes it now applies only the fields it changes (he keeps his rosters and games unless it moves
// or deletes him); a row that says what is changes nothing.
bool import_db(DATABASE& database, std::string* why = nullptr);

inline constexpr const char* IMPORT_DB_CANCELLED = "The import was cancelled; nothing was changed.";

// Takes the player off every list and depth chart of every team and makes him a free agent who remembers
// his team, league and organisation as his last ones (a retired player held on disk is read in first).
void make_free_agent_everywhere(DATABASE& database, PLAYER& player);

// His stuff against left- and right-handed batters from his overall stuff and his stuff split ratio (a
// left-hander's share 0.75, a right-hander's 0.55 of the split), each 1..255.
void apply_stuff_split(PLAYER& player);

