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

// The unset date for a missing file or one whose day, month or year is 0.
CALENDAR_DATE read_last_upload_date(const FOLDER& settings);
bool write_last_upload_date(const FOLDER& settings, const CALENDAR_DATE& date);

// The upload dialog's defaults: 7 days for each limit, every league with all three boxes, names, retired
// players and changed images, the images changed since the last upload.
LEAGUE_FILES_SELECTION default_league_files_selection(DATABASE& database);

// Uploads the file of the folder into the client's current folder under a temporary name and renames it
// once complete (replacing an older copy), so that nobody fetches a cut file; the temporary copy is removed
// on failure.
bool ftp_put_whole(FTP_CLIENT& client, const FOLDER& folder, const std::string& name);

// Uploads the archive of the folder; the status text ("Archive file has been uploaded" or the error).
// True on success, when the upload time is written too. progress, when given, hears the transfer's percentage
// as it goes; its true answer cancels the transfer.
bool upload_league_archive(DATABASE& database, const FOLDER& folder, const std::string& archive_name,
                           std::string& status, const std::function<bool(int32_t percent)>& progress = {});

// The automator's league-file step: files list, archive and upload with the defaults; each stage's line
// goes to the log. False at the first failure.
bool automator_league_file(DATABASE& database, std::string& log);
