// The team files of an online league on the FTP server: a general manager uploads his team's file, the
// commissioner fetches and imports them one team at a time or all teams of the league in a run. The file
// itself is written and read by the installed team file exchange (model/team/team_exchange_files.h). A
// server copy is deleted or renamed (by the setting handle_team_files_after_import) only after its import
// succeeded; a file counts as present on the server only under its whole name.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "zirk/calendar_date.h"

class DATABASE;
class FOLDER;
class TEAM;
class FTP_CLIENT;

// A message box's title and text.
struct EXCHANGE_MESSAGE {
    std::string title;
    std::string text;
};

// The import result that names players, staff or offers outside the importing organisation.
constexpr int16_t TEAM_FILE_OUTSIDE_ORGANISATION = 6;

// The status file of a team in the settings folder: the server time of its last imported file.
std::string team_status_file_name(int32_t team_id);
bool read_team_status_time(const FOLDER& settings, int32_t team_id, CALENDAR_DATE& time);
bool write_team_status_time(const FOLDER& settings, int32_t team_id, const CALENDAR_DATE& time);

// True when a line of the server's listing names the file by its whole name.
bool listing_names_file(const std::string& listing, const std::string& name);

// The text of an import result after a download ("Team file has been loaded from the server, but not
// imported. ..." and, on a line of its own, the file, record and rule of why when given); empty for 0.
std::string team_file_import_error_text(int16_t code, const std::string& why = "");

// The general manager's upload of his team's file to the team-file transfer settings.
EXCHANGE_MESSAGE export_team_via_ftp(DATABASE& database, TEAM& team);
// The commissioner's import of one team's file from the server.
EXCHANGE_MESSAGE import_team_file_from_server(DATABASE& database, TEAM& team);

// One row of the commissioner's download of every team's file.
struct TEAM_FILE_ROW {
    int32_t team_id = 0;
    std::string text;         // the team's name (and ", " + its league's abbreviation)
    CALENDAR_DATE local_time;  // the server time of the last imported file (unset: none)
    int16_t ftp_status = -1;  // -1 none, 0 loaded, 1 not found, 2 error
    int16_t file_status = -1; // -1 none, else the import result
    std::string ftp_cell() const;
    std::string file_cell() const;
};

// The run of the download dialog without its window: the rows of the league's top teams, start (log-in
// and listing), then one step per team.
class TEAM_FILES_DOWNLOAD {
public:
    explicit TEAM_FILES_DOWNLOAD(DATABASE& database);
    ~TEAM_FILES_DOWNLOAD();
    TEAM_FILES_DOWNLOAD(const TEAM_FILES_DOWNLOAD&) = delete;
    TEAM_FILES_DOWNLOAD& operator=(const TEAM_FILES_DOWNLOAD&) = delete;

    // Logs in and reads the listing; false with status_code -101 or -103.
    bool start();
    // Processes the current team and moves on; the result of the team processed.
    bool step();
    void stop();
    bool loading() const { return loading_; }
    bool finished() const { return finished_; }
    const std::vector<TEAM_FILE_ROW>& rows() const { return rows_; }
    const std::string& status_line() const { return status_; }
    const std::string& error_line() const { return error_line_; }
    const std::string& last_error() const { return last_error_; }
    const std::string& team_name() const { return team_name_; }
    int32_t status_code() const { return status_code_; }
    // The team date cell: the team's export date (month first) and whether it is earlier than the world's.
    std::string team_date_cell(const TEAM_FILE_ROW& row, bool& red) const;

private:
    bool process(TEAM_FILE_ROW& row);

    DATABASE& database_;
    FTP_CLIENT* client_ = nullptr;
    std::vector<TEAM_FILE_ROW> rows_;
    int32_t current_ = -1;
    bool loading_ = false;
    bool finished_ = false;
    int32_t status_code_ = 0;
    std::string listing_;
    std::string status_;
    std::string error_line_;
    std::string last_error_;
    std::string team_name_;
};
