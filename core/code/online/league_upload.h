// The commissioner's upload of the league archive: the files list and the archive of the upload dialog's
// choices, sent to the league file upload settings' folder under a temporary name and renamed once it is
// complete, so that the general managers never fetch a cut archive. The computer's time of the last
// successful upload is kept in the settings folder.
#pragma once

#include <functional>
#include <string>

#include "online/league_files.h"

class DATABASE;
class FOLDER;
class FTP_CLIENT;

constexpr const char* LAST_UPLOAD_TIME_FILE = "last_date_league_file_uploaded.dat";
// The options of "Archive & Upload League Files" (its day limits, league rows, three boxes and destination
// folder), kept by the dialog and used by the commissioner's automator.
constexpr const char* LEAGUE_UPLOAD_OPTIONS_FILE = "dialog_league_files_upload.cfg";

// The unset date for a missing file or one whose day, month or year is 0.
CALENDAR_DATE read_last_upload_date(const FOLDER& settings);
bool write_last_upload_date(const FOLDER& settings, const CALENDAR_DATE& date);

// The upload dialog's defaults: 7 days for each limit, every league with all three boxes, names, retired
// players and changed images, the images changed since the last upload.
LEAGUE_FILES_SELECTION default_league_files_selection(DATABASE& database);

// Reads the options file of the settings folder into the selection and the destination folder: nothing when
// it is missing or was written for another number of leagues (false), else each value whose read succeeded
// (an empty destination folder stays as it was).
bool read_league_upload_options(const FOLDER& settings, LEAGUE_FILES_SELECTION& selection, std::string& destination);
// Writes the options file: a row's ten slots (slots 1 to 3 its boxes, the others 1), the box score, game log
// and message days, the names and retired boxes, the destination folder, the images box and the replay days.
bool write_league_upload_options(const FOLDER& settings, const LEAGUE_FILES_SELECTION& selection,
                                 const std::string& destination);

// Uploads the file of the folder into the client's current folder under a temporary name and renames it
// once complete (replacing an older copy), so that nobody fetches a cut file; the temporary copy is removed
// on failure.
bool ftp_put_whole(FTP_CLIENT& client, const FOLDER& folder, const std::string& name);

// The status of an upload whose server did not answer.
constexpr const char* LEAGUE_UPLOAD_NOT_CONNECTED = "Could not connect to FTP server!";

// Uploads the archive of the folder; the status text ("Archive file has been uploaded" or the error).
// True on success, when the upload time is written too. progress, when given, hears the transfer's percentage
// as it goes; its true answer cancels the transfer.
bool upload_league_archive(DATABASE& database, const FOLDER& folder, const std::string& archive_name,
                           std::string& status, const std::function<bool(int32_t percent)>& progress = {});

// The automator's league-file step: files list, archive (in the destination folder) and upload with the
// options saved by the upload dialog, the defaults where none were saved; each stage's line goes to the log.
// False at the first failure.
bool automator_league_file(DATABASE& database, std::string& log);
