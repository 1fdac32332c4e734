// The files lists of an online league and the archives made from them.
//
// A files list is a text file of "import_export": one line per file, its one-letter path code, a tab and
// the file name. The codes name the league's folders (a news/html, b leagues, c teams, d players,
// e box_scores, f game_logs, g coaches, h history, i images, m news/txt/leagues, n news/txt/teams,
// o news/txt/players, p messages, r replays, z the league folder itself). The league's own list
// ("league_files.txt") carries the saved world's data files and the chosen news, games and messages; its
// archive (the league file name + ".tar.gz", gzip-compressed TAR) is what the general managers load.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "zirk/calendar_date.h"

class DATABASE;
class FOLDER;

constexpr const char* LEAGUE_FILES_LIST = "league_files.txt";

// The four day limits of the league files (0 means every day).
enum LEAGUE_FILES_DAY_LIMIT : int32_t {
    DAY_LIMIT_BOX_SCORES = 0,
    DAY_LIMIT_GAME_LOGS = 1,
    DAY_LIMIT_REPLAYS = 2,
    DAY_LIMIT_MESSAGES = 3,
};

struct LEAGUE_FILES_ROW {
    int32_t league_id = 0;
    std::string name;
    bool team_news = false;
    bool league_news = false;
    bool player_history = false;
};

struct LEAGUE_FILES_SELECTION {
    int16_t days[4] = {};
    CALENDAR_DATE today;        // the world's date the day limits count back from
    std::vector<LEAGUE_FILES_ROW> rows;
    bool include_names = false;
    bool include_retired = false;
    bool include_images = false;
    CALENDAR_DATE last_upload;  // images changed after it are listed; unset: every image
};

// The league folder of a path code and the folder its members take in an archive ("" for z); false for an
// unknown code.
bool path_code_folder(char code, int32_t& league_folder, const char*& member_folder);
// The codes a league archive holds: e, i, m, n, o, p, r and z.
bool league_archive_accepts_code(char code);

// The data files of the list, in their order (the saved world's files, "names.dat" and "retired.dat" among
// them; the caller's options leave those two out).
const std::vector<std::string>& league_data_files();

// Writes "league_files.txt" in "import_export" (replacing it): the data files that exist, the changed
// images, the chosen leagues' news, the played games' box scores, logs and replays and the messages the day
// limits admit. The number of lines, or -1 (with the reason in error) when the list or the images folder
// could not be written or read. started, when given, runs once the list is open, before the first file is
// looked for (the dialog's status line says "Creating Files..." from then on).
// The reason when the list itself cannot be written (the dialog shows it in an error box).
constexpr const char* LEAGUE_FILES_LIST_NOT_CREATED = "LEAGUE_FILES_UPLOAD_DIALOG::create_files - could not create text file";
int32_t create_league_files_list(DATABASE& database, const LEAGUE_FILES_SELECTION& selection, std::string& error,
                                 const std::function<void()>& started = {});

struct FILES_ARCHIVE {
    bool created = false;
    std::string name;   // the compressed archive's name ("<base>.tar.gz", made a valid file name)
    int32_t files = 0;  // members written
    int32_t lines = 0;  // lines of the list
    int32_t progress_steps = 0;
    std::string error;  // why nothing was created
    // The error is one the dialogs show in an error box (the list or the archive file could not be opened, an
    // unknown path code); the others (a file that could not be added, the packing) fail without a box.
    bool error_for_box = false;
};

// Packs the files of the list (in "import_export") into base + ".tar.gz" in the destination folder through
// a ".tar" that is removed afterwards. With league_codes_only a code outside league_archive_accepts_code
// stops it like an unknown one. error_prefix starts the error texts ("LEAGUE_FILES_UPLOAD_DIALOG::..."). An
// empty list creates nothing.
FILES_ARCHIVE create_files_archive(DATABASE& database, const char* list_name, const std::string& base_name,
                                   const FOLDER& destination, bool league_codes_only, const char* error_prefix);

// True when a member path may stand in a league archive: a file name below one of the folders of the
// league codes, or a data file of the league at the top.
bool league_archive_member_allowed(const std::string& member);
