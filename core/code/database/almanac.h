// The season almanac: a frozen copy of a season's reports under news/almanac_<year> of the league folder.
#pragma once

#include <cstdint>

#include "zirk/folder.h"

// The report set that builds a season's almanac reports; its file list is the
// set name followed by "_files.txt", in the league's import-export folder:
// one line per report file, a folder code "a" to "i", a tab, the file name.
constexpr const char* ALMANAC_REPORTS_SET = "reports_set_season_almanac";
constexpr const char* ALMANAC_FILE_LIST = "reports_set_season_almanac_files.txt";

// Loads the report set of that name and creates its reports, showing the
// progress text (the user may cancel with Escape); true when the reports
// were created. The report framework installs its runner at start-up;
// without one no set can be loaded.
using REPORTS_SET_RUNNER = bool (*)(const char* set_name, const char* progress_text);
void install_reports_set_runner(REPORTS_SET_RUNNER runner);

// Creates the season's almanac reports and, when they were created, moves
// them into the almanac; in every case the database's almanac list is
// rebuilt afterwards.
void reports_set_season_almanac(int32_t year);

// With a league loaded: puts the files of the almanac file list into
// news/almanac_<year> (and its sub-folders leagues, teams, players,
// box_scores, game_logs, coaches, history, images): report pages of the
// main report folder, box scores and images are copied, the others moved.
// Single files that fail are passed over. A list without lines does nothing.
// False (with an error box) when the list, the news folder or the almanac
// folder cannot be opened, or when no league is loaded.
bool move_files_to_almanac(int32_t year);

// Creates news/almanac_<year>/<last name of images_folder> in the loaded
// league, copies the report images from images_folder into it (missing
// ones only) and stamps its menu banners with "Almanac <year>". False when
// a folder cannot be had.
bool create_almanac_images(const FOLDER& images_folder, int32_t year);

// Writes the title in white onto "menu.jpg" and then "menu_wide.jpg" of the
// folder (each saved back as JPEG, quality 90); a missing or unreadable
// file is passed over. The result is the success of the last save (false
// when none was saved).
bool stamp_almanac_menu_images(const FOLDER& folder, const char* title);
