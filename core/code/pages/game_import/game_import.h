// The start screen's road that imports a game saved by the previous major version of the program: the
// old league folder is copied into a new saved game, loaded without the header's version check (the
// readers' own checks still guard it), converted and opened.
#pragma once

#include <cstdint>
#include <string>

class DATABASE;
class FOLDER;
class WM_SCREEN_OBJECT;

// The codes of the road's buttons and dialogs.
enum GAME_IMPORT_CODE : int32_t {
    GAME_IMPORT_OPEN = 11,           // "Import Fenwold Baseball 10 Game"
    GAME_IMPORT_SOURCE_CHOSEN = 12,  // the file chooser's "Confirm"
    GAME_IMPORT_NOW = 13,            // the name dialog's "Import Now"
    GAME_IMPORT_HELP = 15,           // the file chooser's "Help"
};

// "Import Fenwold Baseball 10 Game": the file chooser over the start screen, for the "world.dat" of a league folder of the
// previous version ("Confirm" raises GAME_IMPORT_SOURCE_CHOSEN, "Cancel" -10).
void open_game_import_chooser();
// "Confirm" of the chooser that holds the widget: its folder is remembered and the name is asked for; a
// folder without "world.dat" is refused with a box.
void take_game_import_choice(WM_SCREEN_OBJECT* object);
// The league folder chosen last; it stays for the next attempt.
FOLDER& game_import_source_folder();
// Remembers the chosen league folder and asks for the new game's name.
void choose_game_import_source(const FOLDER& league_folder);
// "Import Now" of the name dialog that holds the widget.
int32_t import_game_from_dialog(WM_SCREEN_OBJECT* object);

// A name the road makes a folder of: not empty, without a path separator, drive colon, "..", leading dot
// or control character.
bool is_importable_game_name(const std::string& name);
// Copies the remembered source into "<trimmed name>.lg" under "$SAVEDGAMES", loads it in place of the
// current world and converts it: 11 when the new world is loaded (the caller shows its starting page), 0
// after a refusal or a failure. A copy or load that fails removes the new folder and loads the previous
// world again.
int32_t import_previous_version_game(const std::string& typed_name);
// The conversion of a loaded world of the previous version, in place.
void convert_previous_version_world(DATABASE& database);
