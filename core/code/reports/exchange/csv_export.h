// The database as comma-separated files for the roster editor: teams, leagues, nations, cities, players and
// coaches, then the statistics text files, all in the league's "import_export" folder.
#pragma once

#include <cstdint>
#include <string>

class DATABASE;
class COACH;
class PLAYER;

inline constexpr const char* TEAMS_CSV = "teams.csv";
inline constexpr const char* LEAGUES_CSV = "leagues.csv";
inline constexpr const char* NATIONS_CSV = "nations.csv";
inline constexpr const char* CITIES_CSV = "cities.csv";
inline constexpr const char* PLAYERS_CSV = "players.csv";
inline constexpr const char* COACHES_CSV = "coaches.csv";
// The fields of a data line of each, "eol" included: the most a line of the import may hold.
inline constexpr int32_t PLAYERS_CSV_FIELDS = 148;
inline constexpr int32_t COACHES_CSV_FIELDS = 39;

// Writes the six files and the statistics files (by ids); true when every one was written. Changes no
// record (a retired player not yet read in is read from the retired players file first).
bool export_db(DATABASE& database);

// A decimal text of the files: the value rounded half away from zero to the places, a leading "0" dropped
// unless the places are 2 (0.3125 with 3 places gives ".313", 1.1 with 4 places "1.1000").
std::string csv_decimal_text(double value, int32_t places);

// The players.csv line of a player, line end included (148 fields, the last "eol").
std::string player_csv_line(DATABASE& database, PLAYER& player);
// The coach's line of coaches.csv as the export writes it (with its line feed).
std::string coach_csv_line(DATABASE& database, const COACH& coach);
