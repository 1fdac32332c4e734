// League and team logos: a user's picture found under the club's names (with the colours its file name
// carries), a random logo composed from the templates, fonts and colours, and the scaled copies of a logo.
//
// Every logo file lives in the league picture folder ("$HTML/images" of the
// league); user pictures may also come from "$MYCUSTDATA/logos". Composed
// logos are 150 x 150 pictures drawn from "$MYCUSTDATA/logo_templates"
// ("team_logo_*.png", "league_logo_*.png"), else a circle design. The skin's
// fonts are asked for through the user-interface services: without a skin
// there is none, and a template logo is then not made (the circle design
// needs only the engine's first font).
#pragma once

class DATABASE;
class IMAGE;
class LEAGUE;
class TEAM;
class TEAM_LOGO_SERVICES;

// Looks for the team's picture in the league picture folder and in
// "$MYCUSTDATA/logos" (the user folder first with the flag) under its name
// and nickname; the first PNG or JPEG that reads (never one of the team's
// own scaled copies, never a picture larger than 2048 x 2048) is brought to
// the team's standard file name in the league picture folder (copied from
// the user folder, renamed in the league folder), its file name's colour
// codes fill the team's eight colours, and it becomes the team's logo with
// its scaled copies. False when nothing was found or the copy or rename
// failed.
bool find_team_logo_file(DATABASE& database, TEAM& team, bool user_folder_first = false);
// The same for a league: the league folder first, two names, the colour
// codes fill its background and text colours; the scaled copies are
// rewritten when the file was copied or renamed.
bool find_league_logo_file(DATABASE& database, LEAGUE& league);
// After new pictures were installed: every team of the database takes the
// first picture of the league picture folder that starts with one of its
// names (its own scaled copies excepted), as it is named, with its colour
// codes and scaled copies.
void relink_team_logos(DATABASE& database);

// A league without colours (both 0) gets the default ones; then its logo is
// found or composed.
void ensure_league_logo(DATABASE& database, LEAGUE& league);
// Composes a random logo for the team, saves it under its standard name in
// the league picture folder and makes it the team's logo with its scaled
// copies. False, without a logo, when the template's font and "vera" are
// both missing, or (with an error box) when the file cannot be written.
bool create_random_team_logo(DATABASE& database, TEAM& team);
// The same for a league (its abbreviation in "amaze", else "vera").
bool create_random_league_logo(DATABASE& database, LEAGUE& league);

// Writes the scaled copies of a logo file into the league picture folder:
// "<name>_<size>.<extension>" for each of the database's logo sizes, as PNG
// or as JPEG (quality 90) by the extension; other extensions write nothing.
// A copy that exists is kept unless replace is set. False for an empty name
// or without a database or league picture folder.
bool save_scaled_logo_copies(DATABASE* database, const char* logo_file_name, const IMAGE& image,
                             bool replace);
// Deletes the scaled copies of a logo file; false for an empty name or
// without a database or league picture folder.
bool delete_scaled_logo_copies(DATABASE* database, const char* logo_file_name);

// The logo services of world creation for a team loaded into the game
// database (model/team/team_logo_services.h): its picture found under its
// names or a random logo, and the scaled copies.
const TEAM_LOGO_SERVICES& creation_team_logo_services();
