// The team logo services of league and world creation: stand-ins that find, make and save nothing.
#include "creation/team_logos.h"

bool find_team_logo_file(TEAM& team, bool user_folder_first) {
    (void)team;
    (void)user_folder_first;
    return false;
}

bool create_random_team_logo(DATABASE& database, TEAM& team) {
    (void)database;
    (void)team;
    return false;
}

bool save_image_per_league(const char* logo_file_name, const IMAGE& image, bool replace) {
    (void)logo_file_name;
    (void)image;
    (void)replace;
    return false;
}
