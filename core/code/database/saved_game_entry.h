// Registering a saved world: its saved-games list entry and its saved-game file for the desktop's game list.
#pragma once

class DATABASE;

// Name of the copy kept of a saved-games list that could not be read
// before it is replaced.
constexpr const char* SAVED_GAMES_BACKUP_NAME = "saved_games.dat.bak";

// Updates (or adds) the database's entry in "saved_games.dat" of
// "$SAVEDGAMES" and writes its saved-game file. The entry is found by the
// game name (letter case counts; deleted entries are passed over). A list
// file that cannot be read is first kept as SAVED_GAMES_BACKUP_NAME and then
// replaced by the entries that could be read plus this game; when the copy
// cannot be made the list file is left alone. False only when the list or
// the entry cannot be created; the writing of the files is not part of the
// result.
bool save_saved_game_file(DATABASE& database);
// Records the world's last backup (its game date and the time it was made) in the database's entry of
// "saved_games.dat", so the saved-games list tells of it at once; nothing else of the entry changes. False
// when the list cannot be read or holds no entry of the game.
bool note_saved_game_backup(DATABASE& database);
