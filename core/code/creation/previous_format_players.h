// The players of a league saved by the previous major version: retired.dat and players.dat become
// players of the database being set up, with their history, contracts and ratings converted to this
// program's scales. The league step (previous_format_league.h) then puts them onto their teams through
// the legacy number each keeps.
#pragma once

#include <cstdint>
#include <vector>

#include "creation/previous_format_files.h"

class DATABASE;
class FOLDER;
class PLAYER;
class TEAM;
struct BATTING_RATINGS;
struct PITCHING_RATINGS;
struct PITCH_RATINGS;

// The first team of the list whose abbreviation is exactly the text (letter case counts); null when
// none.
TEAM* find_team_by_abbreviation(const std::vector<TEAM*>& teams, const char* text);

// The five batting bytes of a group become a season line and the line the target block. The player's
// true speed must be set.
void convert_legacy_batting_group(const uint8_t* group, PLAYER& player, const LEGACY_BYTES& record,
                                  bool walk_boost, BATTING_RATINGS& target);
// The three pitching bytes of a group become a season line: it sets his true ground-ball tendency and
// velocity, and the target block with the pitch block re-rated.
void convert_legacy_pitching_group(const LEGACY_BYTES& record, PLAYER& player, const uint8_t* group,
                                   PITCHING_RATINGS& target, PITCH_RATINGS& pitches);

// One record of the player files made a new player of the database (his legacy number the record's);
// the league is the one being imported, teams its teams, reference_year the world's start year.
PLAYER* convert_legacy_player(DATABASE& database, int32_t league_id, const std::vector<TEAM*>& teams,
                              int32_t reference_year, const LEGACY_BYTES& record);

// Reads both player files of the folder and converts every record that is not marked skipped, the
// retired players first. Players.dat gets each record's 1-based place as its legacy number; a retired
// player keeps none. False only when players.dat does not open (nothing is created then). A damaged
// retired.dat (see read_legacy_player_records) adds no retired player. The new players are appended
// to created when it is given.
bool import_legacy_players(DATABASE& database, const FOLDER& folder, int32_t league_id,
                           std::vector<PLAYER*>* created = nullptr);
// The same from the files' bytes.
bool import_legacy_players(DATABASE& database, std::vector<uint8_t> players, std::vector<uint8_t> retired,
                           bool has_retired, int32_t league_id, std::vector<PLAYER*>* created = nullptr);
