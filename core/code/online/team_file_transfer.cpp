/*
 * Carries team files between the league's folders and an FTP server, for one club at a time or for
 * a list of clubs worked through row by row. A download goes from the server to "temp", then to
 * "import_export", and is then handed to the installed team file exchange, which does the reading;
 * an upload runs the exchange first and sends its result. Result 0 is what permits the server copy
 * to be removed or renamed. The list download keeps one client and one folder listing from start()
 * through its step() calls, and notes each imported file's server time in a small file in the
 * settings folder.
 */
#include "online/team_file_transfer.h"

#include <algorithm>
#include <cstdio>

#include "database/account_data_files.h"
#include "database/database.h"
#include "model/league/league.h"
#include "model/team/team.h"
#include "model/team/team_exchange_files.h"
#include "model/world/world.h"
#include "mytools/date_texts.h"
#include "mytools/log_file.h"
#include "mytools/ui_services.h"
#include "online/ftp_client.h"
#include "zirk/data_file.h"
#include "zirk/data_io.h"
#include "zirk/folder.h"

namespace {

// Local date and time with zero-padded fields, so that stamps sort by time as plain text: 7 March
// 2025, 14:05:09 gives "20250307_140509".
std::string time_stamp_now() {
    CALENDAR_DATE now;
    now.set_to_now();
    char stamp[32];
    std::snprintf(stamp, sizeof stamp, "%04d%02d%02d_%02d%02d%02d", now.year, now.month, now.day, now.hour,
                  now.minute, now.second);
    return stamp;
}

// The server copy after a clean import, by the setting.
void treat_server_copy(FTP_CLIENT& client, const std::string& name) {
    // 1 deletes the server copy, 2 renames it, and with another value it stays under its name.
    // After a rename, "team_12.wexo" ends in ".imported_" and a stamp, so listing_names_file() no
    // longer finds it and the next download reports the file as not found.
    const int32_t setting = ftp_client_options().handle_team_files_after_import;
    if (setting == 1) {
        client.remove_remote_file(name.c_str());
    } else if (setting == 2) {
        client.rename_remote_file((name + ".imported_" + time_stamp_now()).c_str(), name.c_str());
    }
}

// Sets code only on failure, so the caller's starting value survives a success. It reads the login
// through database.world, which must not be null. When the folder change fails the connection has
// already been opened, and closing it is left to the caller.
bool open_team_transfer(DATABASE& database, FTP_CLIENT& client, int32_t& code) {
    const TRANSFER_SETTINGS& record = database.world->team_file_transfer;
    client.set_timeouts();
    if (!client.open(record.password.c_str(), record.user.c_str(), record.host.c_str(),
                     static_cast<uint16_t>(record.port), get_effective_ftp_mode(&database, record.transfer_mode),
                     record.security_mode)) {
        code = FTP_DOWNLOAD_CONNECT_ERROR;
        return false;
    }
    // An empty path means the folder the login lands in.
    if (!record.path.is_empty() && !ftp_change_remote_folder(&client, true, false, record.path.c_str())) {
        code = FTP_DOWNLOAD_WRONG_PATH;
        return false;
    }
    return true;
}

// Downloads the file into "temp" and moves it into "import_export"; the server copy stays.
bool fetch_team_file(DATABASE& database, FTP_CLIENT& client, const std::string& name) {
    FOLDER* temp = database.get_folder(LEAGUE_FOLDER_TEMP);
    FOLDER* exchange = database.get_folder(LEAGUE_FOLDER_IMPORT_EXPORT);
    if (temp == nullptr || exchange == nullptr) return false;
    // A leftover of the same name is cleared first, so what gets moved below is this download and
    // not an earlier one.
    if (temp->file_exists(name.c_str())) temp->delete_file(name.c_str());
    if (!client.get(temp->get_path(), name.c_str())) return false;
    // The previous exchange file is deleted only once the new one has arrived; a failed download
    // leaves it in place.
    if (exchange->file_exists(name.c_str())) exchange->delete_file(name.c_str());
    return temp->rename_file(name.c_str(), *exchange, name.c_str());
}

// Gives 1, the code for a file that could not be opened, also when no exchange is installed or the
// folder is missing, so callers have a single set of codes to turn into text.
int16_t import_team(DATABASE& database, TEAM& team, std::string& why) {
    const TEAM_FILE_EXCHANGE* exchange = team_file_exchange();
    FOLDER* folder = database.get_folder(LEAGUE_FOLDER_IMPORT_EXPORT);
    if (exchange == nullptr || exchange->import_team_file == nullptr || folder == nullptr) return 1;
    return exchange->import_team_file(team, *folder, &why);
}

}  // namespace

std::string team_status_file_name(int32_t team_id) {
    return "online_league_file_team_" + std::to_string(team_id) + ".wexo.cfg";
}

// The time argument changes only after a complete read. With no status file, or a damaged one, the
// caller keeps the value it passed in.
bool read_team_status_time(const FOLDER& settings, int32_t team_id, CALENDAR_DATE& time) {
    const std::string name = team_status_file_name(team_id);
    if (!settings.file_exists(name.c_str())) return false;
    DATA_FILE* file = settings.open_data_file(name.c_str(), DATA_FILE_READ, DATA_FILE_ORDER_BYTE);
    if (file == nullptr) return false;
    DATA_IO io(*file, DATA_IO::READING, 0);
    CALENDAR_DATE read;
    const bool ok = io(read);
    close_data_file(&file);
    if (ok) time = read;
    return ok;
}

bool write_team_status_time(const FOLDER& settings, int32_t team_id, const CALENDAR_DATE& time) {
    const std::string name = team_status_file_name(team_id);
    DATA_FILE* file = settings.open_data_file(name.c_str(), DATA_FILE_WRITE, DATA_FILE_ORDER_BYTE);
    if (file == nullptr) return false;
    // The same DATA_IO call serves reading and writing and so wants a value it may change; the
    // const argument is copied for it.
    CALENDAR_DATE written = time;
    DATA_IO io(*file, DATA_IO::WRITING, 0);
    const bool ok = io(written) && !file->had_write_error();
    // The close stands first in the condition so that the file is closed even when the write
    // failed, and a failing close makes the whole call fail.
    return close_data_file(&file) && ok;
}

// Looks for the exact name, case included, at the end of a line. The space demanded before it
// keeps "old_team_12.wexo" from passing as "team_12.wexo". Lines ending in "\r\n" yield an extra
// empty line, which matches no real name.
bool listing_names_file(const std::string& listing, const std::string& name) {
    size_t at = 0;
    while (at < listing.size()) {
        size_t end = listing.find_first_of("\r\n", at);
        if (end == std::string::npos) end = listing.size();
        const std::string line = listing.substr(at, end - at);
        // The name is the last field of a listing line (or the whole line of a plain listing).
        if (line == name || (line.size() > name.size() && line.compare(line.size() - name.size(), name.size(), name) == 0 &&
                             line[line.size() - name.size() - 1] == ' ')) {
            return true;
        }
        at = end + 1;
    }
    return false;
}

std::string team_file_import_error_text(int16_t code, const std::string& why) {
    const std::string start = "Team file has been loaded from the server, but not imported. ";
    // The reason is appended to the plain text of the same code; the inner call passes an empty
    // reason, so it goes one level deep. Code 0 gives an empty text whatever the reason says.
    if (code != 0 && !why.empty()) return team_file_import_error_text(code, "") + "\n" + why;
    switch (code) {
    case 0: return "";
    case 1: return start + "The file could not be opened.";
    case 2: return start + "It contains a wrong game date.";
    case 3: return start + "It contains a wrong number of games played.";
    case 4: return start + "It contains a wrong team id.";
    case 5: return start + "It was exported using a different version of the game.";
    case TEAM_FILE_OUTSIDE_ORGANISATION:
        return start + "It names players, staff or offers outside its own organisation.";
    default:
        // Codes for a bad record end here with their number, such as 120 for a player record.
        return start + "It is either corrupt, incomplete or has an old file format. The error code is " +
               std::to_string(code) + ".";
    }
}

// The file is written to the exchange folder before any connection is made, so a failed export
// never reaches the server. The local file stays there if the upload fails.
EXCHANGE_MESSAGE export_team_via_ftp(DATABASE& database, TEAM& team) {
    const TEAM_FILE_EXCHANGE* exchange = team_file_exchange();
    FOLDER* folder = database.get_folder(LEAGUE_FOLDER_IMPORT_EXPORT);
    if (database.world == nullptr || exchange == nullptr || exchange->export_team_file == nullptr ||
        folder == nullptr || !exchange->export_team_file(team, *folder)) {
        return {"Error!", "Could not export team."};
    }
    // Comes before the login fields are read, as in both download paths; keep that order.
    load_accounts_data(database);
    const std::string name = team_file_name(team.team_id);
    const TRANSFER_SETTINGS& record = database.world->team_file_transfer;
    UI_SERVICES& ui = ui_services();
    ui.show_progress_dialog("Please wait...", ("Uploading file " + name + " to server...").c_str(), 2, false);
    ui.step_progress_dialog();
    const int16_t result =
        ftp_upload_file(record.host.c_str(), record.password.c_str(), folder->get_path(), name.c_str(),
                        record.path.c_str(), record.user.c_str(), static_cast<uint16_t>(record.port),
                        get_effective_ftp_mode(&database, record.transfer_mode), record.security_mode);
    ui.close_progress_dialog();
    if (result == FTP_OK) return {"Success", "The file has been uploaded."};
    return {"Error!", "Could not upload file. Error " + std::to_string(result) + ": " + get_ftp_error_text(result)};
}

EXCHANGE_MESSAGE import_team_file_from_server(DATABASE& database, TEAM& team) {
    if (database.world == nullptr) return {"Error!", "Could not import team file from FTP server."};
    load_accounts_data(database);
    const std::string name = team_file_name(team.team_id);
    UI_SERVICES& ui = ui_services();
    ui.show_progress_dialog("Please wait...", ("Loading file " + name + " from server...").c_str(), 2, false);
    ui.step_progress_dialog();
    const TRANSFER_SETTINGS& record = database.world->team_file_transfer;
    int32_t code = FTP_OK;
    FTP_CLIENT client;
    // An incomplete login is reported without trying to connect.
    if (record.host.is_empty() || record.user.is_empty() || record.password.is_empty()) {
        code = FTP_MISSING_LOGIN;
    } else if (open_team_transfer(database, client, code)) {
        int64_t size = 0;
        client.get_remote_file_size(name.c_str(), size);
        if (!fetch_team_file(database, client, name)) code = FTP_DOWNLOAD_ERROR;
    }
    // Closed ahead of the error branch, so the progress dialog is gone on success and failure
    // alike before a message is returned.
    ui.close_progress_dialog();
    if (code != FTP_OK) {
        client.close();
        return {"Error!", "Could not import team file from FTP server.\nError " + std::to_string(code) + ": " +
                              get_ftp_error_text(code)};
    }
    std::string why;
    // The connection stays open during the import because the server copy is dealt with
    // afterwards, depending on the result.
    const int16_t result = import_team(database, team, why);
    if (result != 0) {
        client.close();
        return {"Error!", team_file_import_error_text(result, why)};
    }
    // Only a file that was imported leaves the server.
    treat_server_copy(client, name);
    client.close();
    // import_team() gives 1 when this folder is missing, so reaching this point is what allows the
    // pointer to be dereferenced.
    handle_imported_team_file(team.team_id, *database.get_folder(LEAGUE_FOLDER_IMPORT_EXPORT),
                              ftp_client_options().handle_team_files_after_import);
    return {"Done!", "Team file imported successfully!"};
}

// "Loaded" here means the file was downloaded; in file_cell() it means the file was also imported.
// A row can therefore show "Loaded" here and an error there.
std::string TEAM_FILE_ROW::ftp_cell() const {
    switch (ftp_status) {
    case 0: return "Loaded";
    case 1: return "Not found";
    case 2: return "Error";
    default: return " ";
    }
}

std::string TEAM_FILE_ROW::file_cell() const {
    switch (file_status) {
    case -1: return " ";
    case 0: return "Loaded";
    case 1: return "Cannot open";
    case 2: return "Wrong date";
    case 3: return "Wrong # games";
    case 4: return "Wrong team ID";
    case 5: return "Wrong version";
    default: return "Error " + std::to_string(file_status);
    }
}

// Builds one row per club, grouped by league in database order and sorted by name within each.
// Without a world the list stays empty, and start() then has nothing to do.
TEAM_FILES_DOWNLOAD::TEAM_FILES_DOWNLOAD(DATABASE& database) : database_(database) {
    if (database.world == nullptr) return;
    FOLDER* settings = database.get_folder(LEAGUE_FOLDER_SETTINGS);
    for (int32_t l = 0; l < database.world->leagues.get_count(); ++l) {
        const LEAGUE* league = database.world->leagues.get_as<LEAGUE>(l);
        if (league == nullptr || league->deleted != 0 || league->parent_league_id != 0) continue;
        // The league's own clubs: no affiliates, no All-Star teams, no inactive teams.
        std::vector<TEAM*> listed;
        for (int32_t t = 0; t < database.teams.get_count(); ++t) {
            TEAM* team = database.teams.get_as<TEAM>(t);
            if (team == nullptr || team->league_id != league->league_id || team->inactive != 0 ||
                team->allstar_team != 0 || team->parent_team_id != 0) {
                continue;
            }
            listed.push_back(team);
        }
        // Names compare byte by byte, so capitals sort before small letters; clubs with equal
        // names keep their database order.
        std::stable_sort(listed.begin(), listed.end(), [](const TEAM* a, const TEAM* b) {
            return std::string(a->name.c_str()) < std::string(b->name.c_str());
        });
        for (TEAM* team : listed) {
            TEAM_FILE_ROW row;
            row.team_id = team->team_id;
            row.text = team->name.c_str();
            if (!league->abbr.is_empty()) row.text += std::string(", ") + league->abbr.c_str();
            // A club without a status file keeps the row's initial time.
            if (settings != nullptr) read_team_status_time(*settings, team->team_id, row.local_time);
            rows_.push_back(row);
        }
    }
}

TEAM_FILES_DOWNLOAD::~TEAM_FILES_DOWNLOAD() {
    if (client_ != nullptr) client_->close();
    delete client_;
}

// May be called again: the old connection is closed and the client object reused. An empty list
// counts as success and opens no connection. On false, status_code_ holds the reason.
bool TEAM_FILES_DOWNLOAD::start() {
    if (client_ != nullptr) client_->close();
    if (rows_.empty()) return true;
    if (client_ == nullptr) client_ = new FTP_CLIENT;
    load_accounts_data(database_);
    if (!open_team_transfer(database_, *client_, status_code_)) return false;
    // Fetched once for the whole run, so a file uploaded after this point is not found until the
    // next start().
    client_->get_dir_listing("*.wexo", listing_);
    loading_ = true;
    finished_ = false;
    // Puts the position before the first row, so the first step() only announces a file and the
    // second loads it. Three rows take four steps.
    current_ = -1;
    return true;
}

// Loads the row announced by the previous call, then announces the next, which lets the caller
// show the name before the transfer begins. False reports that this row failed; the position still
// advances, so one bad file does not hold up the others.
bool TEAM_FILES_DOWNLOAD::step() {
    bool result = true;
    if (current_ >= 0 && current_ < static_cast<int32_t>(rows_.size())) result = process(rows_[current_]);
    ++current_;
    if (current_ >= static_cast<int32_t>(rows_.size())) {
        loading_ = false;
        finished_ = true;
        if (client_ != nullptr) client_->close();
        status_ = "FTP download complete.";
    } else {
        status_ = "Loading " + team_file_name(rows_[current_].team_id) + "...";
    }
    return result;
}

void TEAM_FILES_DOWNLOAD::stop() {
    loading_ = false;
    if (client_ != nullptr) client_->close();
}

bool TEAM_FILES_DOWNLOAD::process(TEAM_FILE_ROW& row) {
    TEAM* team = database_.get_team(row.team_id);
    const std::string name = team_file_name(row.team_id);
    team_name_ = team != nullptr ? team->name.c_str() : "";
    if (team == nullptr || !listing_names_file(listing_, name)) {
        row.ftp_status = 1;
        status_code_ = FTP_FILE_NOT_FOUND;
        add_to_log_file("download_league_file", "Error: file not found on server", false);
    } else {
        std::string stamp;
        CALENDAR_DATE server_time;
        // The server's time is asked for before the import, since afterwards the file may be
        // deleted or renamed. The 14 characters are year, month, day, hour, minute and second:
        // "20250307140509" is passed on as month 3, year 2025, day 7, then 14, 5 and 9.
        if (client_->get_remote_file_mod_time(name.c_str(), stamp) && stamp.size() == 14) {
            const auto part = [&](size_t at, size_t size) { return std::stoi(stamp.substr(at, size)); };
            server_time.set_date_time(part(4, 2), part(0, 4), part(6, 2), part(8, 2), part(10, 2), part(12, 2));
        }
        if (server_time.day == 0 || server_time.month == 0 || server_time.year == 0) {
            add_to_log_file("download_league_file", "Error: get_remote_file_mod_time returned invalid timestamp", false);
            // Drops a partly filled date. The import goes ahead regardless; is_set() further down
            // then decides whether a time is recorded.
            server_time = CALENDAR_DATE();
        }
        if (!fetch_team_file(database_, *client_, name)) {
            row.ftp_status = 2;
            status_code_ = FTP_DOWNLOAD_ERROR;
        } else {
            row.ftp_status = 0;
            std::string why;
            row.file_status = import_team(database_, *team, why);
            if (row.file_status != 0) add_to_log_file("download_team_files", why.c_str(), false);
            if (row.file_status == 0) {
                treat_server_copy(*client_, name);
                handle_imported_team_file(row.team_id, *database_.get_folder(LEAGUE_FOLDER_IMPORT_EXPORT),
                                          ftp_client_options().handle_team_files_after_import);
                FOLDER* settings = database_.get_folder(LEAGUE_FOLDER_SETTINGS);
                // The old status file goes first, so that an import without a usable server time
                // does not leave the previous file's time on disk.
                settings->delete_file(team_status_file_name(row.team_id).c_str());
                if (server_time.is_set()) {
                    write_team_status_time(*settings, row.team_id, server_time);
                    row.local_time = server_time;
                }
            }
        }
    }
    // Both branches that set a nonzero ftp_status also set status_code_, so the text belongs to
    // this row's failure.
    if (row.ftp_status != 0) error_line_ = get_ftp_error_text(status_code_);
    if (row.ftp_status != 0) {
        last_error_ = "Error during FTP download. " + row.ftp_cell();
        return false;
    }
    // Reached only after a successful download, when file_status has just been set by this row's
    // import.
    if (row.file_status != 0) {
        last_error_ = "Could not load team file. " + row.file_cell();
        return false;
    }
    return true;
}

// Red marks a club whose last exchange lies before the league's current date, or that has none.
// The time of day plays no part.
std::string TEAM_FILES_DOWNLOAD::team_date_cell(const TEAM_FILE_ROW& row, bool& red) const {
    const TEAM* team = database_.get_team(row.team_id);
    if (team == nullptr || !team->last_exchange_date.is_set()) {
        red = true;
        return "None";
    }
    const CALENDAR_DATE& today = database_.world->current_date;
    const CALENDAR_DATE& sent = team->last_exchange_date;
    // The first field that differs decides: 31 December 2030 against 1 January 2031 is red by its
    // year alone, though its month and day are larger. The same day or a later one is not red.
    red = sent.year != today.year ? sent.year < today.year
                                  : (sent.month != today.month ? sent.month < today.month : sent.day < today.day);
    return date_to_string(sent, 2).c_str();
}
