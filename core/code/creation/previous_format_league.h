// A league saved by the program's previous major version on its opening day, taken over into the
// database being set up: the league with its structure and rules (league.dat), its teams (teams.dat,
// teams2.dat), players (previous_format_players.h), rosters, ballparks (park.dat) and schedule
// (schedule.dat).
//
// Each step works on the database it is given. The whole import (import_previous_format_league) first
// reads and checks every file and only then changes the database, so a failing file leaves the
// database as it was.
#pragma once

#include <cstdint>
#include <string>

#include "creation/previous_format_files.h"

class DATABASE;
class FOLDER;

// The messages of the whole import.
extern const char* const LEGACY_IMPORT_LEAGUE_FAILED;
extern const char* const LEGACY_IMPORT_TEAMS_FAILED;
extern const char* const LEGACY_IMPORT_PLAYERS_FAILED;
extern const char* const LEGACY_IMPORT_PARKS_FAILED;
extern const char* const LEGACY_IMPORT_SCHEDULE_FAILED;
extern const char* const LEGACY_IMPORT_COMPLETE;

// The new league from league.dat, with its sub-leagues, divisions and placeholder teams ("Team 1",
// "T1" ...), joined to the world; 0 when the file is missing, cut short, of an online league that
// still has its password, or not on its opening day or the week after it. The world's start year
// becomes the league's season year.
int32_t import_legacy_league(DATABASE& database, const FOLDER& folder);
int32_t import_legacy_league(DATABASE& database, const LEGACY_LEAGUE_FILE& file);
// The league's teams from teams.dat and teams2.dat; false when either file is missing or short, or a
// record's number names no team of the league.
bool import_legacy_teams(DATABASE& database, int32_t league_id, const FOLDER& folder);
bool import_legacy_teams(DATABASE& database, int32_t league_id, const LEGACY_RECORDS& teams,
                         const LEGACY_RECORDS& teams2);
// The imported players onto the rosters that teams.dat lists; false as for the teams.
bool import_legacy_rosters(DATABASE& database, int32_t league_id, const FOLDER& folder);
bool import_legacy_rosters(DATABASE& database, int32_t league_id, const LEGACY_RECORDS& teams);
// The ballparks of park.dat, each given to the league's teams that play in it; false when it is missing.
bool import_legacy_parks(DATABASE& database, int32_t league_id, const FOLDER& folder);
void import_legacy_parks(DATABASE& database, int32_t league_id, const LEGACY_RECORDS& parks);
// The regular season's games of schedule.dat; a game of a team the league does not have is left out.
// False when the file is missing.
bool import_legacy_schedule(DATABASE& database, int32_t league_id, const FOLDER& folder);
void import_legacy_schedule(DATABASE& database, int32_t league_id, const LEGACY_RECORDS& days);

// The whole import from the folder under the progress window "Importing Fenwold Baseball 6 League" (six steps, one
// after each part taken over): the new league's id, or 0 with the database unchanged. message receives
// the text to show the user (the failing file's, or "Import Complete!").
int32_t import_previous_format_league(DATABASE& database, const FOLDER& folder, std::string& message);
