/*
 * Builds and sends the league archive, and keeps two small files in the settings folder: the time
 * of the last upload and the upload dialog's options. The automator runs the whole chain: it takes
 * the defaults, lays the saved options over them, writes the files list, packs it and uploads the
 * result, stopping at the first stage that fails. The upload time feeds the next run, because the
 * default selection reads it to choose the changed images. Each reader relies on the value order
 * of its writer, so the two must change together.
 */
#include "online/league_upload.h"

#include "database/account_data_files.h"
#include "database/database.h"
#include "model/league/league.h"
#include "model/world/world.h"
#include "mytools/path_parts.h"
#include "online/ftp_client.h"
#include "zirk/data_file.h"
#include "zirk/data_io.h"
#include "zirk/folder.h"

CALENDAR_DATE read_last_upload_date(const FOLDER& settings) {
    CALENDAR_DATE date;
    if (!settings.file_exists(LAST_UPLOAD_TIME_FILE)) return date;
    DATA_FILE* file = settings.open_data_file(LAST_UPLOAD_TIME_FILE, DATA_FILE_READ, DATA_FILE_ORDER_BYTE);
    if (file == nullptr) return date;
    DATA_IO io(*file, DATA_IO::READING, 0);
    // Read into a second variable, so that a failed read or a date with a zero part leaves the
    // returned date unset. A damaged file then acts like a missing one, and every image is listed.
    CALENDAR_DATE read;
    if (io(read) && read.day != 0 && read.month != 0 && read.year != 0) date = read;
    close_data_file(&file);
    return date;
}

bool write_last_upload_date(const FOLDER& settings, const CALENDAR_DATE& date) {
    DATA_FILE* file = settings.open_data_file(LAST_UPLOAD_TIME_FILE, DATA_FILE_WRITE, DATA_FILE_ORDER_BYTE);
    if (file == nullptr) return false;
    // The same io call fills its argument when reading, so it needs a variable it may change and
    // the const date is copied.
    CALENDAR_DATE written = date;
    DATA_IO io(*file, DATA_IO::WRITING, 0);
    const bool ok = io(written) && !file->had_write_error();
    // The close stands first in the condition, so the file is closed even when the write has
    // failed.
    return close_data_file(&file) && ok;
}

LEAGUE_FILES_SELECTION default_league_files_selection(DATABASE& database) {
    LEAGUE_FILES_SELECTION selection;
    for (int16_t& days : selection.days) days = 7;
    if (database.world != nullptr) {
        selection.today = database.world->current_date;
        // The rows follow the order of the world's leagues. That order matters, since the options
        // file stores its rows by position and without a league id.
        for (int32_t i = 0; i < database.world->leagues.get_count(); ++i) {
            const LEAGUE* league = database.world->leagues.get_as<LEAGUE>(i);
            if (league == nullptr) continue;
            selection.rows.push_back({league->league_id, league->name.c_str(), true, true, true});
        }
    }
    selection.include_names = true;
    selection.include_retired = true;
    selection.include_images = true;
    if (FOLDER* settings = database.get_folder(LEAGUE_FOLDER_SETTINGS)) {
        selection.last_upload = read_last_upload_date(*settings);
    }
    return selection;
}

namespace {

constexpr int32_t OPTION_ROW_SLOTS = 10;

// Any slot other than 1 and 2 gives player_history, so the callers test for slots 1 to 3 before
// they use the result.
bool& row_box(LEAGUE_FILES_ROW& row, int32_t slot) {
    return slot == 1 ? row.team_news : slot == 2 ? row.league_news : row.player_history;
}

}  // namespace

bool read_league_upload_options(const FOLDER& settings, LEAGUE_FILES_SELECTION& selection, std::string& destination) {
    if (!settings.file_exists(LEAGUE_UPLOAD_OPTIONS_FILE)) return false;
    DATA_FILE* file = settings.open_data_file(LEAGUE_UPLOAD_OPTIONS_FILE, DATA_FILE_READ, DATA_FILE_ORDER_BYTE);
    if (file == nullptr) return false;
    DATA_IO io(*file, DATA_IO::READING, 1);
    // The row count leads the file and is the only check that the rows fit. The selection must
    // therefore already hold its league rows when this is called, as
    // default_league_files_selection leaves it.
    int16_t rows = 0;
    // A file of another number of leagues is left unread.
    const bool read = io(rows) && rows == static_cast<int16_t>(selection.rows.size());
    if (read) {
        for (LEAGUE_FILES_ROW& row : selection.rows) {
            for (int32_t slot = 0; slot < OPTION_ROW_SLOTS; ++slot) {
                uint8_t value = 1;
                // The read comes first in the condition because unused slots must be consumed too;
                // skipping one would shift every value after it. Two leagues, for example, put 20
                // slot values between the row count and the first day limit.
                if (io(value) && slot >= 1 && slot <= 3) row_box(row, slot) = value != 0;
            }
        }
        // The replay days are not part of this group: they stand at the very end of the file,
        // after the images box.
        for (const int32_t limit : {DAY_LIMIT_BOX_SCORES, DAY_LIMIT_GAME_LOGS, DAY_LIMIT_MESSAGES}) {
            int16_t days = 0;
            if (io(days)) selection.days[limit] = days;
        }
        uint8_t value = 1;
        // Each value is taken only when its own read succeeds, so a file that ends early leaves
        // the remaining choices as the caller set them.
        if (io(value)) selection.include_names = value != 0;
        if (io(value)) selection.include_retired = value != 0;
        ZIRK_STRING folder;
        if (io(folder) && !folder.is_empty()) destination = folder.c_str();
        if (io(value)) selection.include_images = value != 0;
        int16_t replays = 0;
        if (io(replays)) selection.days[DAY_LIMIT_REPLAYS] = replays;
    }
    close_data_file(&file);
    return read;
}

bool write_league_upload_options(const FOLDER& settings, const LEAGUE_FILES_SELECTION& selection,
                                 const std::string& destination) {
    DATA_FILE* file = settings.open_data_file(LEAGUE_UPLOAD_OPTIONS_FILE, DATA_FILE_WRITE, DATA_FILE_ORDER_BYTE);
    if (file == nullptr) return false;
    DATA_IO io(*file, DATA_IO::WRITING, 1);
    auto rows = static_cast<int16_t>(selection.rows.size());
    io(rows);
    // The row is copied because row_box hands out a changeable reference and the selection is
    // const.
    for (LEAGUE_FILES_ROW row : selection.rows) {
        for (int32_t slot = 0; slot < OPTION_ROW_SLOTS; ++slot) {
            uint8_t value = slot >= 1 && slot <= 3 ? (row_box(row, slot) ? 1 : 0) : 1;
            io(value);
        }
    }
    // Arranged in file order, not in the order of the enum: messages come third, and the replay
    // days wait in the last place until everything else is written.
    int16_t days[4] = {selection.days[DAY_LIMIT_BOX_SCORES], selection.days[DAY_LIMIT_GAME_LOGS],
                       selection.days[DAY_LIMIT_MESSAGES], selection.days[DAY_LIMIT_REPLAYS]};
    io(days[0]);
    io(days[1]);
    io(days[2]);
    uint8_t names = selection.include_names ? 1 : 0;
    uint8_t retired = selection.include_retired ? 1 : 0;
    uint8_t images = selection.include_images ? 1 : 0;
    ZIRK_STRING folder(destination.c_str());
    io(names);
    io(retired);
    io(folder);
    io(images);
    io(days[3]);
    return close_data_file(&file) && io.ok();
}

// For "abc.tar.gz" the data goes to "abc.tar.gz.uploading", an existing "abc.tar.gz" is removed,
// and the temporary file then takes its name. The old copy stays untouched until the new one has
// arrived in full.
bool ftp_put_whole(FTP_CLIENT& client, const FOLDER& folder, const std::string& name) {
    const std::string temporary = name + ".uploading";
    std::string time;
    bool ready = client.put(folder.get_path(), name.c_str(), temporary.c_str());
    // A modification time that comes back filled is the sign that an older copy exists. If that
    // copy cannot be removed, the rename is not tried and the upload counts as failed.
    if (ready && client.get_remote_file_mod_time(name.c_str(), time) && !time.empty()) {
        ready = client.remove_remote_file(name.c_str());
    }
    // The new name is the first argument and the present name the second.
    const bool uploaded = ready && client.rename_remote_file(name.c_str(), temporary.c_str());
    if (!uploaded) client.remove_remote_file(temporary.c_str());
    return uploaded;
}

bool upload_league_archive(DATABASE& database, const FOLDER& folder, const std::string& archive_name,
                           std::string& status, const std::function<bool(int32_t percent)>& progress) {
    if (database.world == nullptr) return false;
    const TRANSFER_SETTINGS& record = database.world->league_file_upload;
    FTP_CLIENT client;
    client.set_timeouts();
    if (progress) client.set_upload_progress(progress);
    if (!client.open(record.password.c_str(), record.user.c_str(), record.host.c_str(),
                     static_cast<uint16_t>(record.port), get_effective_ftp_mode(&database, record.transfer_mode),
                     record.security_mode)) {
        status = LEAGUE_UPLOAD_NOT_CONNECTED;
        return false;
    }
    bool uploaded = false;
    // The server folder is tried before the local file is looked for, so when both are wrong the
    // status names the server folder.
    if (!ftp_change_remote_folder(&client, true, true, record.path.c_str())) {
        status = "Error: Could not open export directory on server";
    } else if (archive_name.empty() || !folder.file_exists(archive_name.c_str())) {
        status = "Error: Archive file not found";
    } else {
        uploaded = ftp_put_whole(client, folder, archive_name);
        status = uploaded ? "Archive file has been uploaded" : "Error: Could not upload archive file";
    }
    client.close();
    // The time is written only after a success, so a failed upload leaves the old date and the
    // next list still holds the images changed since then. A failure to write it does not change
    // the result.
    if (uploaded) {
        CALENDAR_DATE now;
        now.set_to_now();
        if (FOLDER* settings = database.get_folder(LEAGUE_FOLDER_SETTINGS)) write_last_upload_date(*settings, now);
    }
    return uploaded;
}

bool automator_league_file(DATABASE& database, std::string& log) {
    if (database.world == nullptr) return false;
    load_accounts_data(database);
    // The options the commissioner saved in the upload dialog, the defaults where he saved none.
    LEAGUE_FILES_SELECTION selection = default_league_files_selection(database);
    FOLDER* import_export = database.get_folder(LEAGUE_FOLDER_IMPORT_EXPORT);
    // The import_export folder is the destination unless the saved options name another one. If
    // neither gives a path, the run stops at the target folder below.
    std::string destination = import_export != nullptr ? import_export->get_path() : "";
    if (const FOLDER* settings = database.get_folder(LEAGUE_FOLDER_SETTINGS))
        read_league_upload_options(*settings, selection, destination);
    std::string error;
    const int32_t lines = create_league_files_list(database, selection, error);
    // Only a negative count is an error here. An empty list passes this test and ends at the
    // archive step, which creates nothing from it.
    if (lines < 0) {
        log += error + "\n";
        return false;
    }
    FOLDER target;
    if (destination.empty() || !set_folder_from_path(destination.c_str(), target, true)) {
        log += "LEAGUE_FILES_UPLOAD_DIALOG::create_archive - could not create or open target folder\n";
        return false;
    }
    FOLDER* folder = &target;
    TRANSFER_SETTINGS& record = database.world->league_file_upload;
    // An empty file name is filled in the world's own record, not in a copy, so later users of the
    // record see the same name.
    if (record.file_name.is_empty()) record.file_name = database.get_league_folder_name();
    const FILES_ARCHIVE archive = create_files_archive(database, LEAGUE_FILES_LIST, record.file_name.c_str(), *folder,
                                                       true, "LEAGUE_FILES_UPLOAD_DIALOG::create_archive");
    if (!archive.created) {
        log += "Error! Could not create archive file " + archive.name + "\n";
        return false;
    }
    log += "Created archive file " + archive.name + " in destination folder\n";
    std::string status;
    const bool uploaded = upload_league_archive(database, *folder, archive.name, status);
    log += status + "\n";
    return uploaded;
}
