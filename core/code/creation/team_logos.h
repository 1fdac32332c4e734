// The team logo services of league and world creation that a team's logo loading calls (stand-ins for now).
//
// The logo search under the team's name variants, the random logo composer
// and the per-league copies of a logo belong to league and world creation;
// until they exist, these answer that nothing was found or made and save
// nothing.
#pragma once

class DATABASE;
class IMAGE;
class TEAM;

// Looks for the team's logo under the variants of its name in the league's
// and the custom logo folders and loads it into the team; true when one was
// found. Stand-in: always false.
bool find_team_logo_file(TEAM& team, bool user_folder_first = false);
// Composes a random logo for the team from the logo templates and saves it
// (the database's random team logo); true when one was made. Stand-in:
// always false.
bool create_random_team_logo(DATABASE& database, TEAM& team);
// Saves the picture once per league in the league's picture folder under the
// logo file name; replace overwrites existing copies. Stand-in: saves
// nothing and answers false.
bool save_image_per_league(const char* logo_file_name, const IMAGE& image, bool replace);
