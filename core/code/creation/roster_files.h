// A league's rosters as a comma-separated text file the user may edit outside the program, and the
// reading of such a file back into the players it names.
//
// The file lives in the league's import_export folder. Lines starting with
// "/" are comments; every other line describes one player in 144 columns
// (each value followed by a comma, then "eol"). The file is 8-bit text as the
// program holds it, written with CR LF line ends; the reader takes CR LF, LF
// and CR alike, and UTF-8 as a spreadsheet may save it.
#pragma once

#include <cstdint>

#include "zirk/zirk_string.h"

class DATABASE;
class FOLDER;
class LEAGUE;
class PLAYER;

// Number of values on a player line.
constexpr int32_t ROSTER_FILE_COLUMNS = 144;

// The header line of the file format, without its line end: "//" and the
// column labels, separated by ", " (a comma alone between "bunt hit" and
// "Move vL").
ZIRK_STRING make_roster_file_header();

// The player's complete line: 144 values, each followed by a comma, then
// "eol" and the line end.
void make_roster_line(DATABASE& database, ZIRK_STRING& text, PLAYER& player);

// Keeps the plain file name of what the user typed (no folders) made fit for
// a file name; empty when nothing is left.
ZIRK_STRING make_roster_file_name(const char* typed_name);

// Writes every player of the league, team by team (each team's organisation),
// then the league's free agents, into the file of that name in the league's
// import_export folder. The message for the user: "Export COMPLETED to
// file:\n <path>", "Could not create file:\n <path>", or "ERROR!" without
// the folder (or without a usable file name).
ZIRK_STRING export_rosters(DATABASE& database, LEAGUE& league, const char* file_name);

// Reads the file of that name in the folder and applies it to the players it
// names by id: team membership, names, birth data, nation and city, physical
// data, service time, true ratings, the contract and its extension,
// personality and pitches, and the deleted column (a player it deletes leaves
// his organisation and the world). Only the values that differ from the
// player's line as the export writes it now are applied, with what follows
// from them: an edited contact sets the BABIP that gives it, an edited stuff
// rates the pitches of its set anew, the stuff follows edited pitches and
// velocity, a position above 10 is a pitcher's role; so a file imported
// unchanged changes nothing and an edited cell changes its own field. The
// rosters of the organisations a line moves a player into or out of are then
// set twice by the roster routine.
// Comment lines and blank lines are passed over; LF, CR LF and CR alone end a
// line, a byte-order mark is passed over. Every line is checked before any
// player changes: a line longer than the reader's 4,095 characters, one
// without its 144 values and "eol" (or whose fields another separator
// divides), one whose player id names no player of the world or a player an
// earlier line names, a value its field does not allow
// (database/import_line_fields.h), an edit that names no team, nation or city
// of the world, a date, body or salary that cannot be, or an edited rating the
// player could not hold refuses the file ("ERROR: <file>: line <n>: <rule>" or
// "ERROR: <file>: line <n>, field <name>: "<text>" ..."), and so does a file
// without a player line. Before a file that changes any player is applied,
// the user is asked, with each player it changes, the columns that change and
// what follows from them, the salaries above their league's cash maximum
// (and, when it moves a player, that the roster routine places him and may
// move the other players of the organisations); No changes nothing
// (ROSTER_IMPORT_CANCELLED). "Import COMPLETE!" (followed by what the roster
// routine changed besides: the players it moved, the positions and the
// salaries of this season it changed), or "ERROR: Could not open file:\n
// <path>" with nothing changed. The database is marked as being set up, and
// its logs are suspended, while the import runs (the set-up mark stays until
// the next simulated day).
ZIRK_STRING import_rosters(DATABASE& database, LEAGUE& league, const FOLDER& folder, const char* file_name);

// What the import answers when the user declines its question.
inline constexpr const char* ROSTER_IMPORT_CANCELLED = "Import CANCELLED: nothing was changed.";
