// The team file of an online league: a general manager's organisation and the day's offers, scouting
// reports, waiver claims and draft lists, sent to the commissioner's world.
//
// "team_<id>.wexo" in the league's exchange folder, a data file of version 54 (written plain, read plain
// or gzip), declared once for writing and reading: version, the world's game date, the team's games
// played, its id, the team's record, the affiliates, players, coaches, the human manager, contract
// offers, coach contract offers, scouting reports, waiver claims, draft lists and the record count.
//
// The import reads the file twice. The first pass changes nothing: besides the date, games, id, version
// and count it refuses every id outside the importing organisation as it stood (players and unsigned
// picks in the rosters, lineups, depth charts and pitching staff, staff, affiliates, its own manager), a
// player placed with another club, offers made for another club, and every setting outside the range the
// team page holds it to (team_setting_ranges.h: strategy cells, rotation, lineups, offers' years and money). The second pass applies
// the file; its records are copied first and put back when it fails. The manager's password hash never
// travels: an empty hash of the same size is written and the one read is never applied.
#pragma once

#include <cstdint>
#include <string>

class DATA_IO;
class DATABASE;
class FOLDER;
class TEAM;

constexpr int32_t TEAM_FILE_VERSION = 54;
// Reserved bytes at the end of the team's record.
constexpr int32_t TEAM_FILE_TEAM_RESERVED_BYTES = 71;

// The import's results besides 0 (imported) and TEAM_FILE_OUTSIDE_ORGANISATION (team_file_transfer.h).
enum TEAM_FILE_RESULT : int16_t {
    TEAM_FILE_IMPORTED = 0,
    TEAM_FILE_NOT_OPENED = 1,
    TEAM_FILE_WRONG_DATE = 2,
    TEAM_FILE_WRONG_GAMES = 3,
    TEAM_FILE_WRONG_TEAM = 4,
    TEAM_FILE_WRONG_VERSION = 5,
    TEAM_FILE_BAD_TEAM_RECORD = 100,
    TEAM_FILE_BAD_AFFILIATE = 110,
    TEAM_FILE_BAD_PLAYER = 120,
    TEAM_FILE_BAD_COACH = 130,
    TEAM_FILE_BAD_MANAGER = 140,
    TEAM_FILE_BAD_OFFER = 150,
    TEAM_FILE_BAD_SCOUTING = 160,
    TEAM_FILE_BAD_CLAIM = 170,
    TEAM_FILE_BAD_COACH_OFFER = 180,
    TEAM_FILE_BAD_COUNT = 999,
};

// The team's own record inside the file, both directions.
bool serialize_team_file_record(TEAM& team, DATA_IO& io);

// Writes the team's file into the folder (an older one is replaced); false, with no file left, on failure.
bool export_team_file(DATABASE& database, TEAM& team, const FOLDER& folder);
// Reads the team's file from the folder into the world: 0, or the failure's code with the world as it was
// (the file, the record and the rule broken in why when given, and in the log).
int16_t import_team_file(DATABASE& database, TEAM& team, const FOLDER& folder, std::string* why = nullptr);

// Asked before each record the second pass writes, numbered from 1; false fails the pass there as a
// record that could not be read (tests stop the pass with it). Null: none.
using TEAM_FILE_STEP_CHECK = bool (*)(int32_t record);
void set_team_file_step_check(TEAM_FILE_STEP_CHECK check);

// Installs the two as the program's team file exchange, on the loaded game database.
void install_team_file_format();
