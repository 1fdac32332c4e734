// The players' season batting, pitching and fielding lines as three comma-separated text files in the
// league's "import_export" folder, written for outside editing and read back.
#pragma once

#include <string>

class DATABASE;

inline constexpr const char* BATTING_STATS_FILE = "player_batting_stats.txt";
inline constexpr const char* PITCHING_STATS_FILE = "player_pitching_stats.txt";
inline constexpr const char* FIELDING_STATS_FILE = "player_fielding_stats.txt";

// Writes the regular-season (split 1) lines of every player who is not deleted, by name; players and teams
// by their ids, or in historical mode by historical id and nickname (retired players then left out).
// "Export COMPLETED to path:\n <folder>", "Could not create file:\n <file>" or
// "Could not open import_export folder".
std::string export_stats_text_files(DATABASE& database, bool historical);

// Reads the batting, then the pitching, then the fielding file: the regular-season lines of that kind of
// every player a data line names are replaced by the file's lines (his playoff lines stay). "Import
// COMPLETE!", "ERROR: Could not open file:\n <file>" (the files before it stay imported) or
// "Error - Could not open import_export folder".
std::string import_stats_text_files(DATABASE& database, bool historical);
