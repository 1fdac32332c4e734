// The league logo loaded with the world: the picture its logo file names, else (when asked) one
// found under the league's names or composed at random.
#pragma once

class FOLDER;
class LEAGUE;

// Reads the league's logo_file from the folder into its logo_image: a ".png" or ".jpg" name in
// any letter case, only by its plain file name (a folder part is dropped, so a name cannot reach
// outside the folder). When nothing was read and make_default is set, the installed logo
// services find or compose one. A logo read is saved once per league with its scaled copies. A
// deleted league is left alone.
void load_league_logo(LEAGUE& league, const FOLDER& folder, bool make_default);
