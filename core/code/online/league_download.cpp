/*
 * Fetches a league archive over FTP or HTTP and replaces the open league's files with its
 * contents. load_online_league_files() drives the whole path: download, inflation to a TAR file,
 * unpacking into a staging folder under the league's rules, saving the open database, moving the
 * staged files into the league folder and loading the database again. Nothing is moved until the
 * whole archive has been accepted and unpacked, and a failed load leads to a restore from the
 * auto-save folder. The server's file time is stored after a successful load and compared before
 * the next FTP download.
 */
#include "online/league_download.h"

#include <lzma.h>
#include <zlib.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <iterator>
#include <memory>
#include <string>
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
#include "online/online_settings_edit.h"
#include "zirk/data_file.h"
#include "zirk/data_io.h"
#include "zirk/folder.h"
#include "zirk/tar_file.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* STAGING_FOLDER = "league_download";

constexpr size_t STREAM_CHUNK = 64 * 1024;

// The decoded bytes go to the target file, never more than the limit.
class INFLATED_OUTPUT {
public:
    INFLATED_OUTPUT(std::FILE* file, int64_t limit) : file_(file), limit_(limit) {}
    // The count is raised before the check, so a piece that would pass the limit is refused whole,
    // while reaching the limit exactly is allowed: with a limit of 100 and 90 bytes written, 10
    // more pass and 11 do not. An empty piece succeeds without a write, since a decoder step may
    // yield nothing.
    bool put(const uint8_t* bytes, size_t count) {
        written_ += static_cast<int64_t>(count);
        if (written_ > limit_) {
            over_limit_ = true;
            return false;
        }
        return count == 0 || std::fwrite(bytes, 1, count, file_) == count;
    }
    bool over_limit() const { return over_limit_; }

private:
    std::FILE* file_;
    int64_t limit_;
    int64_t written_ = 0;
    bool over_limit_ = false;
};

// One gzip stream or more, one after another.
bool inflate_gzip(std::FILE* in, INFLATED_OUTPUT& out) {
    z_stream stream{};
    // 15 is zlib's largest window, and the added 16 makes it accept only the gzip wrapper, whose
    // checksum and length it then verifies.
    if (inflateInit2(&stream, 15 + 16) != Z_OK) return false;
    std::vector<uint8_t> input(STREAM_CHUNK), buffer(STREAM_CHUNK);
    bool ok = false;
    while (true) {
        if (stream.avail_in == 0) {
            const size_t got = std::fread(input.data(), 1, input.size(), in);
            if (got == 0) break;  // cut short
            stream.next_in = input.data();
            stream.avail_in = static_cast<uInt>(got);
        }
        stream.next_out = buffer.data();
        stream.avail_out = static_cast<uInt>(buffer.size());
        const int result = inflate(&stream, Z_NO_FLUSH);
        // The bytes are stored before the result is looked at, because the step that reports the
        // end of the stream may still deliver the last ones. A refusal leaves ok false.
        if (!out.put(buffer.data(), buffer.size() - stream.avail_out)) break;
        if (result == Z_STREAM_END) {
            // Another member may follow; anything else ends the data.
            if (stream.avail_in == 0) {
                const size_t got = std::fread(input.data(), 1, input.size(), in);
                stream.next_in = input.data();
                stream.avail_in = static_cast<uInt>(got);
            }
            // A following member is known by the two gzip magic bytes. inflateReset() keeps the
            // input position, so decoding goes on right behind the finished member, and the output
            // limit keeps counting over all members together.
            if (stream.avail_in >= 2 && stream.next_in[0] == 0x1F && stream.next_in[1] == 0x8B) {
                if (inflateReset(&stream) != Z_OK) break;
                continue;
            }
            ok = true;
            break;
        }
        // Z_BUF_ERROR only says that this step could make no progress; the next round brings an
        // empty output buffer and, when needed, new input. Other codes end the decoding as a
        // failure.
        if (result != Z_OK && result != Z_BUF_ERROR) break;
    }
    inflateEnd(&stream);
    return ok;
}

bool inflate_lzma(std::FILE* in, INFLATED_OUTPUT& out, bool xz) {
    lzma_stream stream = LZMA_STREAM_INIT;
    // The decoder's own memory is held to 80 MB whatever the stream asks for (the strongest presets need 65).
    constexpr uint64_t DECODER_MEMORY = uint64_t{80} << 20;
    // lzma_stream_decoder reads the .xz format and lzma_alone_decoder the older .lzma one. A
    // stream that needs more than the memory bound makes lzma_code() return an error, which ends
    // the loop like damaged data.
    const lzma_ret started =
        xz ? lzma_stream_decoder(&stream, DECODER_MEMORY, 0) : lzma_alone_decoder(&stream, DECODER_MEMORY);
    if (started != LZMA_OK) return false;
    std::vector<uint8_t> input(STREAM_CHUNK), buffer(STREAM_CHUNK);
    lzma_action action = LZMA_RUN;
    bool ok = false;
    while (true) {
        if (stream.avail_in == 0 && action == LZMA_RUN) {
            const size_t got = std::fread(input.data(), 1, input.size(), in);
            stream.next_in = input.data();
            stream.avail_in = got;
            // LZMA_FINISH tells the decoder that no input follows and also stops further reads;
            // the loop then runs on only to drain what the decoder still holds.
            if (got == 0) action = LZMA_FINISH;
        }
        stream.next_out = buffer.data();
        stream.avail_out = buffer.size();
        const lzma_ret result = lzma_code(&stream, action);
        if (!out.put(buffer.data(), buffer.size() - stream.avail_out)) break;
        if (result == LZMA_STREAM_END) {
            ok = true;
            break;
        }
        if (result != LZMA_OK) break;
        // Finishing without progress: the stream is cut short.
        if (action == LZMA_FINISH && stream.avail_out == buffer.size()) break;
    }
    lzma_end(&stream);
    return ok;
}

// A plain TAR passes through the same output limit as the compressed kinds. std::fread returns 0
// both at the end and on an error, so std::ferror has to tell the two apart.
bool copy_plain(std::FILE* in, INFLATED_OUTPUT& out) {
    std::vector<uint8_t> buffer(STREAM_CHUNK);
    size_t got = 0;
    while ((got = std::fread(buffer.data(), 1, buffer.size(), in)) > 0)
        if (!out.put(buffer.data(), got)) return false;
    return std::ferror(in) == 0;
}

// A folder member may stand where the accepted files' folders lie.
bool accepted_folder(const std::string& path) {
    // The whole path must match: "news/txt/" is accepted once its trailing slash is gone, while
    // "news/txt/old" is not, although it lies below an accepted folder.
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
    // Each file keeps its path below the source, so "news/txt/a.txt" in the staging folder lands
    // at "news/txt/a.txt" in the league. A file already there is replaced, and league files that
    // the source lacks stay. An error stops the walk with the earlier files already moved, so the
    // caller has to treat the league as mixed and restore it.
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
    // A missing file, one that does not open and one that cannot be read all give an empty text,
    // which the caller treats as no stored time.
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
    // The close stands first in the condition so that the file is closed even when the writing
    // failed; a failed close makes the result false as well.
    return close_data_file(&file) && written;
}

bool inflate_league_archive(const std::string& source, const std::string& target, std::string& error,
                            int64_t limit) {
    const std::string name = fs::path(source).filename().string();
    std::error_code removed;
    // An old target is removed first, so that a source that cannot be read does not leave an
    // earlier archive behind under this name.
    fs::remove(target, removed);
    std::FILE* in = std::fopen(source.c_str(), "rb");
    if (in == nullptr) {
        error = "The league file " + name + " cannot be read.";
        return false;
    }
    uint8_t head[TAR_BLOCK_SIZE] = {};
    // The first bytes choose the decoder, not the file name, because the caller stores the
    // download under a ".tar.gz" name whatever it holds. After the rewind the decoder sees these
    // bytes again.
    const size_t head_size = std::fread(head, 1, sizeof head, in);
    std::rewind(in);
    std::FILE* out = head_size > 0 ? std::fopen(target.c_str(), "wb") : nullptr;
    if (out == nullptr) {
        std::fclose(in);
        error = head_size == 0 ? "The league file " + name + " is empty." : "The archive cannot be written.";
        return false;
    }
    INFLATED_OUTPUT output(out, limit);
    bool ok = false;
    bool known = true;
    if (head_size >= 2 && head[0] == 0x1F && head[1] == 0x8B) {
        ok = inflate_gzip(in, output);
    } else if (head_size >= 6 && std::memcmp(head, "\xFD" "7zXZ\0", 6) == 0) {
        ok = inflate_lzma(in, output, true);
    } else if (head_size >= 2 && head[0] == 0x5D && head[1] == 0x00) {
        ok = inflate_lzma(in, output, false);
    } else if (head_size == sizeof head && std::memcmp(head + 257, "ustar", 5) == 0) {
        // The "ustar" mark lies at offset 257 of a TAR header, so this case asks for a full first
        // block; a shorter file cannot be a TAR archive.
        ok = copy_plain(in, output);
    } else {
        known = false;
    }
    std::fclose(in);
    // Buffered output may reach the disk only at the close, so a failure here spoils an inflation
    // that had succeeded so far.
    if (std::fclose(out) != 0) ok = false;
    if (ok) return true;
    fs::remove(target, removed);
    // The limit is asked first because passing it also leaves ok false and would otherwise be
    // reported as damage.
    if (output.over_limit()) {
        error = "The league file " + name + " inflates to more than " + std::to_string(limit) +
                " bytes, more than a league archive may hold.";
    } else if (!known) {
        error = "The league file " + name + " is neither a gzip, xz or LZMA file nor a TAR archive.";
    } else {
        error = "The league file " + name + " is damaged or cut short.";
    }
    return false;
}

// An archive may grow to 64 MiB plus 64 times its download size: 1 MiB allows 128 MiB, if
// LEAGUE_ARCHIVE_LIMIT leaves room for it. A negative size means unknown and gets that full limit,
// as does a size whose result would pass it. The comparison divides the limit instead of
// multiplying the size, so a huge size cannot overflow.
int64_t league_archive_inflation_limit(int64_t download_bytes) {
    constexpr int64_t FLOOR = int64_t{64} << 20;
    constexpr int64_t RATIO = 64;
    if (download_bytes < 0 || download_bytes > (LEAGUE_ARCHIVE_LIMIT - FLOOR) / RATIO) return LEAGUE_ARCHIVE_LIMIT;
    return FLOOR + RATIO * download_bytes;
}

int32_t league_archive_member_verdict(const TAR_MEMBER& member, std::string& why) {
    const std::string& name = member.name;
    const bool folder = member.is_folder();
    // A file never stands where one of the league's folders lies, so every file taken can be written.
    const bool allowed = folder ? accepted_folder(name)
                                : member.is_file() && !accepted_folder(name) && league_archive_member_allowed(name);
    // Two dots anywhere refuse the name, even inside a file name such as "a..b", which keeps a
    // member from climbing out of the target folder. A member that is neither folder nor file has
    // allowed false already.
    if (name.empty() || name.find("..") != std::string::npos || name[0] == '/' || !allowed) {
        why = "a league file may not hold it";
        return TAR_MEMBER_REFUSE;
    }
    return TAR_MEMBER_TAKE;
}

void set_league_archive_rules(TAR_FILE& tar) {
    // The files taken so far in each bounded folder, and in all (the last count), counted anew at the first
    // member of a listing.
    auto counts = std::make_shared<std::vector<int32_t>>(std::size(LEAGUE_FOLDER_BOUNDS) + 1, 0);
    // The rule holds the counts through a shared pointer, so they outlive this function for as
    // long as the rule is kept.
    tar.set_member_rule([counts](const TAR_MEMBER& member, std::string& why) -> int32_t {
        if (member.header_offset == 0) std::fill(counts->begin(), counts->end(), 0);
        const int32_t verdict = league_archive_member_verdict(member, why);
        if (verdict != TAR_MEMBER_TAKE || member.is_folder()) return verdict;
        // Raising the count before comparing lets the last permitted file through: with a bound of
        // 3 the third file is taken and the fourth refused. Folders have left the rule above and
        // are not counted.
        if (++counts->back() > LEAGUE_ARCHIVE_FILES) {
            why = "more than the " + std::to_string(LEAGUE_ARCHIVE_FILES) + " files a league holds in all its folders";
            return TAR_MEMBER_REFUSE;
        }
        const size_t slash = member.name.rfind('/');
        // "news/txt/teams/a.txt" counts for "news/txt/teams"; a name without a slash counts for
        // the empty folder name, which stands for the league folder itself. A folder that
        // LEAGUE_FOLDER_BOUNDS does not name is bounded by the overall count alone.
        const std::string folder = slash == std::string::npos ? std::string() : member.name.substr(0, slash);
        for (size_t i = 0; i < std::size(LEAGUE_FOLDER_BOUNDS); ++i) {
            if (folder != LEAGUE_FOLDER_BOUNDS[i].folder) continue;
            if (++(*counts)[i] > LEAGUE_FOLDER_BOUNDS[i].files) {
                why = "more than the " + std::to_string(LEAGUE_FOLDER_BOUNDS[i].files) + " files a league holds in " +
                      (folder.empty() ? std::string("the league folder") : "\"" + folder + "\"");
                return TAR_MEMBER_REFUSE;
            }
        }
        return verdict;
    });
    tar.set_limits(LEAGUE_MEMBER_LIMIT, LEAGUE_ARCHIVE_LIMIT, LEAGUE_MEMBER_COUNT_LIMIT);
}

// Lists the archive without unpacking it, under the same rules as the import. The result is the
// number of files without the folders, or -1 with the reason in error; accepted may be null and is
// filled only on success.
int32_t check_league_archive(const std::string& tar_path, std::string& error, std::vector<TAR_MEMBER>* accepted) {
    const fs::path path(tar_path);
    FOLDER folder;
    TAR_FILE tar;
    if (!folder.set_absolute_path(path.parent_path().c_str()) ||
        !tar.open_for_reading(path.filename().c_str(), folder)) {
        error = "The archive cannot be read.";
        return -1;
    }
    set_league_archive_rules(tar);
    std::vector<TAR_MEMBER> members;
    const bool listed = tar.list_members(members);
    tar.close();
    // A league archive passes over nothing: every member is taken or the archive is refused.
    if (!listed || !tar.get_error_text().empty()) {
        error = path.filename().string() + ": " + tar.get_error_text();
        return -1;
    }
    int32_t files = 0;
    for (const TAR_MEMBER& member : members)
        if (!member.is_folder()) ++files;
    if (accepted != nullptr) *accepted = std::move(members);
    return files;
}

// The dialog moves in jumps of at least four percent: with 8 shown, 11 changes nothing and 12
// makes four steps. The cancel request is asked for on every call, even when the percent stands
// still, so that a stalled transfer can be cancelled too; true cancels, as FTP_CLIENT::PROGRESS
// expects.
bool LEAGUE_DOWNLOAD_PROGRESS::operator()(int32_t percent) {
    UI_SERVICES& ui = ui_services();
    if (percent != last_seen_) {
        last_seen_ = percent;
        // The dialog counts one step a percent.
        if (percent >= last_shown_ + 4) {
            for (; last_shown_ < percent; ++last_shown_) ui.step_progress_dialog();
        }
    }
    return ui.progress_cancel_requested();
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
    // For a valid name "League" the inflated archive is "League.tar" and the download
    // "League.tar.gz". The FTP branch uses the latter both on the server and on disk, and the HTTP
    // branch stores its file under it too.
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
        // From here on a step runs only while failure is empty, so every outcome passes the one
        // place below that closes the client and, on failure, the dialog.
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
            // The two times are compared as texts and for equality only, so a server file whose
            // time is older than the stored one is downloaded as well.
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
            LEAGUE_DOWNLOAD_PROGRESS progress;
            client.set_download_progress([&progress](int32_t percent) { return progress(percent); });
            if (!client.get(import_export->get_path(), download.c_str())) failure = "Error: Could not download file.";
        }
        // Closing also drops the download call, which refers to a progress object that lives only
        // inside the block above.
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
        // An HTTP download brings no file time. The empty text is stored after a successful load
        // and replaces the time of an earlier FTP download, which no longer describes the league's
        // files.
        server_time.clear();
    }

    ui.close_progress_dialog();
    ui.show_progress_dialog("Load online league file", "Please wait, the file is being inflated...", 5, false);
    const std::string archive_path = import_export->get_file_path(archive.c_str());
    if (import_export->file_exists(archive.c_str()) && !import_export->delete_file(archive.c_str())) {
        ui.close_progress_dialog();
        return "";
    }
    std::string inflate_error;
    std::error_code sized;
    const auto download_bytes = static_cast<int64_t>(fs::file_size(download_path, sized));
    // When the download's size cannot be read, -1 asks for the full archive limit instead of one
    // derived from a meaningless size.
    if (!inflate_league_archive(download_path, archive_path, inflate_error,
                                league_archive_inflation_limit(sized ? -1 : download_bytes))) {
        import_export->delete_file(archive.c_str());
        ui.close_progress_dialog();
        return "Error: Could not unzip the league file.\n" + inflate_error;
    }

    // Every member is checked and unpacked into the staging folder before the league is touched.
    std::string reason;
    const fs::path staging = fs::path(temp->get_path()) / STAGING_FOLDER;
    std::error_code error;
    // Files left by an interrupted import would otherwise be moved into the league together with
    // the new ones.
    fs::remove_all(staging, error);
    fs::create_directories(staging, error);
    // The unpacking lists the archive with the league's rules and writes only what that listing took.
    int32_t files = -1;
    FOLDER staging_folder;
    if (!staging_folder.set_absolute_path(staging.c_str())) {
        reason = "The staging folder cannot be made.";
    } else {
        ui.set_progress_message("Please wait, unpacking files...");
        TAR_FILE tar;
        set_league_archive_rules(tar);
        // An error text counts as a failure even when unpack_all() reports success, because the
        // league must not be loaded from a partial archive. In each failing case files keeps its
        // -1, which is what the check below goes by.
        if (!tar.open_for_reading(archive.c_str(), *import_export)) {
            reason = "The archive cannot be opened.";
        } else if (!tar.unpack_all(staging_folder) || !tar.get_error_text().empty()) {
            reason = archive + ": " + tar.get_error_text();
        } else {
            files = tar.get_file_count();
        }
        tar.close();
    }
    // The inflated archive was only the way to the staging folder.
    import_export->delete_file(archive.c_str());
    if (files < 0) {
        fs::remove_all(staging, error);
        ui.close_progress_dialog();
        return "Error: could not unpack files from archive.\n" + reason;
    }

    ui.set_progress_message("Please wait, closing database...");
    // The name is kept as text because the manager object belongs to the database that is freed
    // below.
    const std::string manager_name =
        database.current_human_manager != nullptr ? database.current_human_manager->get_full_name(false).c_str() : "";
    // The file mode is a global and is put back near the end. A return added in between would
    // leave the program in auto-save mode.
    const int32_t saved_mode = gs_dat_file_mode;
    gs_dat_file_mode = DAT_FILE_MODE_AUTO_SAVE;
    // The open league is saved while its own files are still in place; once the move has begun,
    // the failure branch goes back through the auto-save folder.
    database.save_database(false);
    const fs::path league_path = league->get_path();
    bool loaded = move_tree(staging, league_path);
    fs::remove_all(staging, error);
    // What is in memory belongs to the old files and is freed whether or not the move worked.
    // After a failed move no load is tried, and the restore branch below runs instead.
    database.free_database();
    loaded = loaded && database.load_database(true);
    // A load that had to fall back on the last good save did not load the download.
    const bool restored = loaded && database.restored_on_load != 0;
    loaded = loaded && !restored;
    std::string result;
    if (restored) {
        result = "Error: the downloaded league files could not be loaded. The last good save of your league "
                 "has been restored; its game date is " +
                 std::string(date_to_string(database.world->current_date, 2).c_str()) + ".";
        log("The downloaded league files did not load; the league was restored from its auto-save folder.");
    } else if (loaded) {
        // The time is stored only after a good load, so that a failed import can be tried again.
        // The settings folder is asked for anew because the database has been freed and loaded
        // since the first pointer was fetched.
        write_league_file_time(*database.get_folder(LEAGUE_FOLDER_SETTINGS), server_time);
        result = "Success! " + std::to_string(files) + " updated league files have been loaded. The new game date is " +
                 date_to_string(database.world->current_date, 2).c_str() + ".";
        // The managers are new objects after the load, so the former one is looked for by full
        // name. The first match is logged in; without a match this loop logs in nobody.
        for (int32_t i = 0; i < database.human_managers.get_count(); ++i) {
            auto* manager = database.human_managers.get_as<HUMAN_MANAGER>(i);
            if (manager != nullptr && !manager_name.empty() && manager_name == manager->get_full_name(false).c_str()) {
                database.log_in_manager(manager);
                break;
            }
        }
    } else {
        result = "Error: could not load the downloaded database.";
        // Whatever the failed load left is dropped before the files are restored, and the database
        // is freed once more before the final load. The result stays the error text even when the
        // old league comes back.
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
    // The last load may have failed too; then no database is open and there is nothing to fill in.
    if (database.loaded != 0) {
        load_accounts_data(database);
        // The commissioner's world file brought his connection preferences; the user's own stand again.
        read_local_connection_preferences(database);
    }
    ui.close_progress_dialog();
    return result;
}
