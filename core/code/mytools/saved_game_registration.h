// Registering saved games with the desktop's game list (".wexolg" files) and the parental access check.
//
// Every saved league gets a small file, its name followed by ".wexolg", in
// the "shortcuts" folder of "$SAVEDGAMES": the rich saved-game header
// (8232 bytes, little-endian) naming the game, the save and a comment, then
// 4 zero bytes and the bytes of an optional thumbnail picture. Failures are
// logged and otherwise ignored; saving a league never stops because of them.
#pragma once

#include <cstdint>

class FOLDER;

// The game's identifier in its four parts.
struct GAME_ID {
    uint32_t data1 = 0;
    uint16_t data2 = 0;
    uint16_t data3 = 0;
    uint8_t data4[8] = {};
};

// The title written into every saved-game file.
constexpr const char* GAME_EXPLORER_TITLE = "Fenwold Baseball 11";
// File name ending of the saved-game files.
constexpr const char* SAVED_GAME_FILE_EXTENSION = ".wexolg";
// Bytes of the rich saved-game header.
constexpr int32_t RICH_SAVED_GAME_HEADER_SIZE = 8232;

// Parses "{XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}" (hexadecimal digits, either
// case, exactly that many). False and the all-zero identifier otherwise.
bool parse_game_id(const char* text, GAME_ID& id);
// The program's own identifier; false (all zero) if its text did not parse.
bool get_game_id(GAME_ID& id);

// Writes (or overwrites) the saved-game file of the named game. The name is
// made a safe file name first; title and comments are internal texts (may
// be null: empty); thumbnail_path is the full path of a picture file or
// null. False (logged) for a null name or when the folder cannot be found;
// otherwise true, also when the file itself could not be written.
bool write_game_explorer_saved_game_file(const char* savedgame_name, const char* thumbnail_path,
                                         const char* save_title, const char* comments);

// The folder of the saved-game files: "shortcuts" in "$SAVEDGAMES",
// created when missing. True when the folder is set.
bool get_game_explorer_saved_games_folder(FOLDER& folder);

// The parental access check of the start-up. This platform has no such
// check: always true, and refused is left as it was.
bool verify_access(const char* app_path, bool& refused);
