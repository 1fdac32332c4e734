// The tables of the historical baseball record: which file holds each, the column
// order the importer works with, and reading a table in either layout.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class FOLDER;

// The tables in the order the importer keeps their rows.
enum HISTORICAL_TABLE : int32_t {
    HISTORICAL_HALL_OF_FAME,
    HISTORICAL_ALLSTAR,
    HISTORICAL_AWARDS,
    HISTORICAL_BATTING,
    HISTORICAL_PITCHING,
    HISTORICAL_FIELDING_OF,
    HISTORICAL_FIELDING,
    HISTORICAL_MASTER,
    HISTORICAL_BATTING2,
    HISTORICAL_PITCHING2,
    HISTORICAL_FIELDING_OF2,
    HISTORICAL_FIELDING2,
    HISTORICAL_UNI_NUMBERS,
    HISTORICAL_TEAMS,
    HISTORICAL_SERIES_POST,
    HISTORICAL_TABLE_COUNT
};

// One row: its fields in the importer's column order (a missing field reads as empty).
using HISTORICAL_ROW = std::vector<std::string>;

// The field at the index, or an empty text past the end of the row.
const std::string& historical_field(const HISTORICAL_ROW& row, int32_t index);
// The field as a whole number (0 when it holds none).
int32_t historical_int(const HISTORICAL_ROW& row, int32_t index);

// The file name of the table ("Master.csv"); the name of today's releases of
// the record in second ("People.csv", "AllstarFull.csv"; null when the same).
const char* historical_table_file(HISTORICAL_TABLE table);
const char* historical_table_other_file(HISTORICAL_TABLE table);
// Tables of the program's own that the public record lacks: a missing one reads as a table without rows.
bool historical_table_is_optional(HISTORICAL_TABLE table);
// The column holding the season year (-1 for the player table).
int32_t historical_year_column(HISTORICAL_TABLE table);

// The tables an import of a league reads that the folder lacks, by the file names the help gives ("Master.csv",
// "AllstarFull.csv"; a folder holding "historical_database.odb" lacks none): the clubs always, with players the
// players, their statistics, honours and the Hall of Fame, with the league's complete history the postseason
// series. Empty when nothing is missing; all of them when the folder does not exist.
std::vector<std::string> missing_historical_tables(const FOLDER& folder, bool with_players, bool with_history);
// The tables an import reads, by the same names and rules, whether the folder holds them or not.
std::vector<std::string> needed_historical_tables(bool with_players, bool with_history);
// The help on the historical data, naming every table of needed_historical_tables in one sentence: "Place the
// Baseball Databank's tables Master.csv (or People.csv), ..., Teams.csv and SeriesPost.csv in the historical
// data folder."
std::string historical_data_help();
// The folder can be listed (it exists and is a folder).
bool historical_folder_exists(const FOLDER& folder);

// The outcome of reading one table.
// DAMAGED: the folder's converted file does not read (its reason is logged); the tables are not read then.
enum HISTORICAL_READ : int32_t { HISTORICAL_READ_OK, HISTORICAL_READ_MISSING, HISTORICAL_READ_DAMAGED };

// What a row of a player table (the players, their batting, pitching and fielding, the second set's too) or of the
// clubs' seasons holds that no player, club or season can: a count that is no whole number from 0 to what its
// line field holds, a birth month or day no calendar has, a height or weight no player of the record had, hits
// beyond at-bats, home runs or extra-base hits beyond hits, a batter's strikeouts beyond his at-bats without a
// hit, intentional walks beyond walks, starts beyond games, decisions beyond games, complete games beyond
// starts, earned runs beyond runs, strikeouts or walks and hit batsmen beyond batters faced, a fielding position
// the record does not know, a club's park factor no park had. "" when the importer may use the row, else the
// rule of the first field that breaks one, named by its column ("field H: \"200\" is more than the line's AB
// (150)").
std::string historical_row_rule(HISTORICAL_TABLE table, const HISTORICAL_ROW& row);

// Reads the table from the folder, handing each data row to on_row in the
// importer's column order. A row historical_row_rule refuses is written to the log with its file, line and
// field ("Batting.csv: line 12, field H: ...; the line is not imported") and not handed on. A first line that names its columns maps the
// columns by name (a column the file lacks reads as empty) and is no row;
// a file without such a line keeps its positions. A line whose year field
// holds no number is skipped. A missing optional table reads as empty.
// year_wanted, when given, passes over the lines of other seasons before they are split. A folder holding
// the converted "historical_database.odb" is read from it instead.
// id_wanted, when given, passes over the rows of a player table whose player id (its first field) it refuses
// before they are split.
HISTORICAL_READ read_historical_table(const FOLDER& folder, HISTORICAL_TABLE table,
                                      const std::function<void(HISTORICAL_ROW&)>& on_row,
                                      const std::function<bool(int32_t)>& year_wanted = nullptr,
                                      const std::function<bool(const std::string&)>& id_wanted = nullptr);

// The same from the table's own file, whether or not the folder holds the converted file, every row as written
// (the conversion to the converted file keeps them all).
HISTORICAL_READ read_historical_table_from_files(const FOLDER& folder, HISTORICAL_TABLE table,
                                                 const std::function<void(HISTORICAL_ROW&)>& on_row,
                                                 const std::function<bool(int32_t)>& year_wanted = nullptr,
                                                 const std::function<bool(const std::string&)>& id_wanted = nullptr);
// Maps the header fields of a table to its column order: for each column the
// index of the header field naming it, or -1. Empty when the line is no header.
std::vector<int32_t> historical_header_map(HISTORICAL_TABLE table, const std::vector<std::string>& header);
// Splits one line with the shared comma-separated reader.
void split_historical_line(const std::string& line, HISTORICAL_ROW& fields);
