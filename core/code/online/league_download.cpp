#include "online/league_download.h"

#include <lzma.h>
#include <zlib.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <vector>

#include "database/account_data_files.h"
#include "database/database.h"
#include "model/staff/human_manager.h"
#include "model/world/world.h"
#include "mytools/date_texts.h"
#include "mytools/file_name_texts.h"
#include "mytools/log_file.h"
#include "mytools/ui_services.h"
#include "online/ftp_client.h"
#include "online/http_client.h"
#include "online/league_files.h"
#include "zirk/data_file.h"
#include "zirk/data_io.h"
#include "zirk/folder.h"
#include "zirk/tar_file.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* STAGING_FOLDER = "league_download";

std::string read_all(const std::string& path, bool& ok) {
    std::ifstream in(path, std::ios::binary);
    ok = static_cast<bool>(in);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

bool inflate_gzip(const std::string& data, std::string& out) {
    z_stream stream{};
    if (inflateInit2(&stream, 15 + 16) != Z_OK) return false;
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.data()));
    stream.avail_in = static_cast<uInt>(data.size());
    char buffer[65536];
    int result = Z_OK;
    while (result == Z_OK) {
        stream.next_out = reinterpret_cast<Bytef*>(buffer);
        stream.avail_out = sizeof buffer;
        result = inflate(&stream, Z_NO_FLUSH);
        out.append(buffer, sizeof buffer - stream.avail_out);
        if (result == Z_BUF_ERROR && stream.avail_in == 0) break;
    }
    inflateEnd(&stream);
    return result == Z_STREAM_END;
}

bool inflate_lzma(const std::string& data, std::string& out, bool xz) {
    lzma_stream stream = LZMA_STREAM_INIT;
    lzma_ret started = xz ? lzma_stream_decoder(&stream, UINT64_MAX, 0) : lzma_alone_decoder(&stream, UINT64_MAX);
    if (started != LZMA_OK) return false;
    stream.next_in = reinterpret_cast<const uint8_t*>(data.data());
    stream.avail_in = data.size();
    uint8_t buffer[65536];
    lzma_ret result = LZMA_OK;
    while (result == LZMA_OK) {
        stream.next_out = buffer;
        stream.avail_out = sizeof buffer;
        result = lzma_code(&stream, stream.avail_in == 0 ? LZMA_FINISH : LZMA_RUN);
        out.append(reinterpret_cast<char*>(buffer), sizeof buffer - stream.avail_out);
        if (result == LZMA_OK && stream.avail_in == 0 && stream.avail_out != 0) result = lzma_code(&stream, LZMA_FINISH);
    }
    lzma_end(&stream);
    return result == LZMA_STREAM_END;
}

uint64_t octal(const char* field, size_t size) {
    uint64_t value = 0;
    for (size_t i = 0; i < size && field[i] != '\0' && field[i] != ' '; ++i) {
        if (field[i] < '0' || field[i] > '7') return UINT64_MAX;
        value = value * 8 + static_cast<uint64_t>(field[i] - '0');
    }
    return value;
}

// A folder member may stand where the accepted files' folders lie.
bool accepted_folder(const std::string& path) {
    std::string folder = path;
    while (!folder.empty() && folder.back() == '/') folder.pop_back();
    for (const char* member : {"news", "news/html", "news/html/box_scores", "news/html/images", "news/txt",
                               "news/txt/leagues", "news/txt/teams", "news/txt/players", "messages", "replays"}) {
        if (folder == member) return true;
    }
    return false;
}

void log(const char* message) { add_to_log_file("load_online_league_files", message, false); }

bool move_tree(const fs::path& from, const fs::path& to) {
    std::error_code error;
    for (auto walk = fs::recursive_directory_iterator(from, error); !error && walk != fs::recursive_directory_iterator();
         walk.increment(error)) {
        if (!walk->is_regular_file()) continue;
        const fs::path target = to / fs::relative(walk->path(), from);
        fs::create_directories(target.parent_path(), error);
        fs::rename(walk->path(), target, error);
        if (error) return false;
    }
    return !error;
}

}  // namespace

std::string read_league_file_time(const FOLDER& settings) {
    if (!settings.file_exists(LEAGUE_FILE_TIME_FILE)) return "";
    DATA_FILE* file = settings.open_data_file(LEAGUE_FILE_TIME_FILE, DATA_FILE_READ, DATA_FILE_ORDER_BYTE);
    if (file == nullptr) return "";
    ZIRK_STRING time;
    DATA_IO io(*file, DATA_IO::READING, 0);
    const bool read = io(time);
    close_data_file(&file);
    return read ? time.c_str() : "";
}

bool write_league_file_time(const FOLDER& settings, const std::string& time) {
    DATA_FILE* file = settings.open_data_file(LEAGUE_FILE_TIME_FILE, DATA_FILE_WRITE, DATA_FILE_ORDER_BYTE);
    if (file == nullptr) return false;
    ZIRK_STRING text(time.c_str());
    DATA_IO io(*file, DATA_IO::WRITING, 0);
    const bool written = io(text) && !file->had_write_error();
    return close_data_file(&file) && written;
}

bool inflate_league_archive(const std::string& source, const std::string& target) {
    bool read = false;
    const std::string data = read_all(source, read);
    std::error_code error;
    fs::remove(target, error);
    if (!read || data.empty()) return false;
    std::string plain;
    const auto byte = [&](size_t i) { return i < data.size() ? static_cast<uint8_t>(data[i]) : 0; };
    bool ok = false;
    if (byte(0) == 0x1F && byte(1) == 0x8B) {
        ok = inflate_gzip(data, plain);
    } else if (data.compare(0, 6, "\xFD" "7zXZ\0", 6) == 0) {
        ok = inflate_lzma(data, plain, true);
    } else if (byte(0) == 0x5D && byte(1) == 0x00) {
        ok = inflate_lzma(data, plain, false);
    } else if (data.size() >= 512 && data.compare(257, 5, "ustar") == 0) {
        plain = data;
        ok = true;
    }
    if (!ok) return false;
    std::ofstream out(target, std::ios::binary | std::ios::trunc);
    out.write(plain.data(), static_cast<std::streamsize>(plain.size()));
    out.close();
    if (!out) {
        fs::remove(target, error);
        return false;
    }
    return true;
}

int32_t check_league_archive(const std::string& tar_path, std::string& error) {
    bool read = false;
    const std::string data = read_all(tar_path, read);
    if (!read) {
        error = "The archive cannot be read.";
        return -1;
    }
    int32_t files = 0;
    size_t at = 0;
    while (true) {
        if (at + 512 > data.size()) {
            error = "The archive is cut short.";
            return -1;
        }
        const char* header = data.data() + at;
        if (std::all_of(header, header + 512, [](char c) { return c == '\0'; })) break;
        uint64_t sum = 0;
        for (size_t i = 0; i < 512; ++i) sum += (i >= 148 && i < 156) ? 32u : static_cast<uint8_t>(header[i]);
        if (octal(header + 148, 8) != sum || std::memcmp(header + 257, "ustar", 5) != 0) {
            error = "The archive has a damaged member header.";
            return -1;
        }
        std::string name(header, strnlen(header, 100));
        const std::string prefix(header + 345, strnlen(header + 345, 155));
        if (!prefix.empty()) name = prefix + "/" + name;
        const char type = header[156];
        const uint64_t size = octal(header + 124, 12);
        if (size == UINT64_MAX || at + 512 + size > data.size()) {
            error = "The archive is cut short inside " + name + ".";
            return -1;
        }
        const bool folder = type == '5';
        const bool regular = type == '0' || type == '\0';
        if (name.find("..") != std::string::npos || name.empty() || name[0] == '/' || name.find('\\') != std::string::npos ||
            !(regular || folder) || (folder && !accepted_folder(name)) ||
            (regular && !league_archive_member_allowed(name))) {
            error = "The archive holds a member a league file may not hold: " + name;
            return -1;
        }
        if (regular) ++files;
        at += 512 + (size + 511) / 512 * 512;
    }
    return files;
}

std::string load_online_league_files(DATABASE& database) {
    if (database.loaded == 0 || database.world == nullptr) return "Error: No database loaded.";
    load_accounts_data(database);
    WORLD& world = *database.world;
    FOLDER* settings = database.get_folder(LEAGUE_FOLDER_SETTINGS);
    FOLDER* import_export = database.get_folder(LEAGUE_FOLDER_IMPORT_EXPORT);
    FOLDER* temp = database.get_folder(LEAGUE_FOLDER_TEMP);
    FOLDER* league = database.get_league_folder();
    if (settings == nullptr || import_export == nullptr || temp == nullptr || league == nullptr) {
        return "Error: No database loaded.";
    }
    TRANSFER_SETTINGS& record = world.league_file_download;
    if (record.file_name.is_empty()) record.file_name = database.get_league_folder_name();
    ZIRK_STRING valid(record.file_name.c_str());
    make_valid_file_name(valid, false);
    const std::string archive = std::string(valid.c_str()) + ".tar";
    const std::string download = archive + ".gz";
    const std::string download_path = import_export->get_file_path(download.c_str());
    const std::string stored_time = read_league_file_time(*settings);
    std::string server_time;
    UI_SERVICES& ui = ui_services();

    if (record.flag != 0) {
        if (record.host.is_empty()) {
            return "Please enter a host name first. You'll find the FTP options in the Game Setup screen.";
        }
        if (record.user.is_empty()) {
            return "Please enter the FTP user name first. You'll find the FTP options in the Game Setup screen.";
        }
        if (record.port < 1) {
            return "Please enter a valid FTP port first. You'll find the FTP options in the Game Setup screen.";
        }
        ui.show_progress_dialog("Load online league file", "Please wait, opening FTP client...", 5, false);
        ui.set_progress_message("Please wait, configuring FTP client...");
        ui.step_progress_dialog();
        FTP_CLIENT client;
        client.set_timeouts();
        ui.set_progress_message("Please wait, opening FTP connection...");
        ui.step_progress_dialog();
        std::string failure;
        if (!client.open(record.password.c_str(), record.user.c_str(), record.host.c_str(),
                         static_cast<uint16_t>(record.port), get_effective_ftp_mode(&database, record.transfer_mode),
                         record.security_mode)) {
            failure = "Error: Could not open a connection to the FTP server.";
        }
        if (failure.empty()) {
            ui.set_progress_message("Please wait, opening directory on server...");
            ui.step_progress_dialog();
            if (!ftp_change_remote_folder(&client, true, true, record.path.c_str())) {
                failure = "Error: Could not open FTP export directory.";
            }
        }
        if (failure.empty()) {
            ui.set_progress_message("Please wait, reading file information...");
            ui.step_progress_dialog();
            if (!client.get_remote_file_mod_time(download.c_str(), server_time)) {
                failure = "Error: Could not get file information.";
            } else if (server_time == stored_time) {
                failure = "There is no updated league file available on the server.";
            }
        }
        if (failure.empty()) {
            ui.close_progress_dialog();
            ui.show_progress_dialog("Downloading online league file", "Please wait, downloading league file...", 100,
                                    false);
            import_export->delete_file(download.c_str());
            int32_t shown = 0;
            client.set_download_progress([&](int32_t percent) {
                while (shown + 4 <= percent) {
                    ui.step_progress_dialog();
                    shown += 4;
                }
                return ui.progress_cancel_requested();
            });
            if (!client.get(import_export->get_path(), download.c_str())) failure = "Error: Could not download file.";
        }
        client.close();
        if (!failure.empty()) {
            ui.close_progress_dialog();
            return failure;
        }
    } else {
        const std::string address = record.url.c_str();
        HTTP_PROGRESS http(ftp_client_options().http_timeout_milliseconds);
        if (address.empty() || !http.get_to_file(address, download_path)) {
            import_export->delete_file(download.c_str());
            return "Error: could not load file " + address;
        }
        server_time.clear();
    }

    ui.close_progress_dialog();
    ui.show_progress_dialog("Load online league file", "Please wait, the file is being inflated...", 5, false);
    const std::string archive_path = import_export->get_file_path(archive.c_str());
    if (import_export->file_exists(archive.c_str()) && !import_export->delete_file(archive.c_str())) {
        ui.close_progress_dialog();
        return "";
    }
    if (!inflate_league_archive(download_path, archive_path)) {
        ui.close_progress_dialog();
        return "Error: Could not unzip the league file.";
    }

    // Every member is checked and unpacked into the staging folder before the league is touched.
    std::string reason;
    const fs::path staging = fs::path(temp->get_path()) / STAGING_FOLDER;
    std::error_code error;
    fs::remove_all(staging, error);
    fs::create_directories(staging, error);
    int32_t files = check_league_archive(archive_path, reason);
    FOLDER staging_folder;
    if (files >= 0 && staging_folder.set_absolute_path(staging.c_str())) {
        ui.set_progress_message("Please wait, unpacking files...");
        TAR_FILE tar;
        if (!tar.open_for_reading(archive.c_str(), *import_export)) {
            reason = "The archive cannot be opened.";
            files = -1;
        } else if (!tar.unpack_all(staging_folder)) {
            reason = tar.get_error_text();
            files = -1;
        } else {
            files = tar.get_file_count();
        }
        tar.close();
    }
    if (files < 0) {
        fs::remove_all(staging, error);
        ui.close_progress_dialog();
        return "Error: could not unpack files from archive.\n" + reason;
    }

    ui.set_progress_message("Please wait, closing database...");
    const std::string manager_name =
        database.current_human_manager != nullptr ? database.current_human_manager->get_full_name(false).c_str() : "";
    const int32_t saved_mode = gs_dat_file_mode;
    gs_dat_file_mode = DAT_FILE_MODE_AUTO_SAVE;
    database.save_database(false);
    const fs::path league_path = league->get_path();
    bool loaded = move_tree(staging, league_path);
    fs::remove_all(staging, error);
    database.free_database();
    loaded = loaded && database.load_database(true);
    std::string result;
    if (loaded) {
        write_league_file_time(*database.get_folder(LEAGUE_FOLDER_SETTINGS), server_time);
        result = "Success! " + std::to_string(files) + " updated league files have been loaded. The new game date is " +
                 date_to_string(database.world->current_date, 2).c_str() + ".";
        for (int32_t i = 0; i < database.human_managers.get_count(); ++i) {
            auto* manager = database.human_managers.get_as<HUMAN_MANAGER>(i);
            if (manager != nullptr && !manager_name.empty() && manager_name == manager->get_full_name(false).c_str()) {
                database.current_human_manager = manager;
                break;
            }
        }
    } else {
        result = "Error: could not load the downloaded database.";
        database.free_database();
        log("Loading of the online league files failed. Database files might be corrupted. Trying to restore the "
            "auto-save files now.");
        database.create_league_folders();
        log(database.restore_from_auto_save_folder() ? "Successfully restored database files from auto-save folder now."
                                                     : "Error, could not restore database files from auto-save folder!");
        database.free_database();
        database.load_database(true);
    }
    gs_dat_file_mode = saved_mode;
    if (database.loaded != 0) load_accounts_data(database);
    ui.close_progress_dialog();
    return result;
}
