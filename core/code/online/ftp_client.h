// FTP_CLIENT: the FTP client of the online league exchange (league archives, team files, report uploads and
// the connection tests). One libcurl handle, on the client's own multi handle whose cache holds the
// connection, keeps one logged-in connection and the current remote folder;
// transfers run on the caller's thread, with a progress call at most every 300 ms that may cancel them.
// Every step is written to the trace stream when FTP tracing is on; a password never is.
//
// Mode: 0 keeps the client's mode (active for a new client), 1 active, 2 passive. Security: 0 plain FTP,
// 1 explicit TLS negotiated with "AUTH SSL", 2 with "AUTH TLS"; the server's certificate is verified and
// the control channel stays encrypted.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class DEBUG_STREAM;
class DATABASE;

// What the client takes from the application settings; the program sets it at start.
struct FTP_CLIENT_OPTIONS {
    int32_t timeout_milliseconds = 30000;  // below 1000 counts as 1000
    DEBUG_STREAM* trace = nullptr;         // the "ftp_trace" stream when FTP tracing is on
    int32_t handle_team_files_after_import = 0;  // 0 keep, 1 delete, 2 rename the downloaded server copy
    std::string ca_file;                   // a CA bundle trusted besides the system's (tests only)
    int32_t http_timeout_milliseconds = 30000;
};
FTP_CLIENT_OPTIONS& ftp_client_options();

// Result codes of the single-file operations.
enum FTP_RESULT : int16_t {
    FTP_OK = 0,
    FTP_MISSING_LOGIN = -100,
    FTP_DOWNLOAD_CONNECT_ERROR = -101,
    FTP_DOWNLOAD_ERROR = -102,
    FTP_DOWNLOAD_WRONG_PATH = -103,
    FTP_FILE_NOT_FOUND = -104,
    FTP_UNKNOWN_ERROR = -105,
    FTP_UPLOAD_CONNECT_ERROR = -201,
    FTP_UPLOAD_ERROR = -202,
    FTP_UPLOAD_WRONG_PATH = -203,
    FTP_WRONG_BASE_FOLDER = -204,
};

class FTP_CLIENT {
public:
    // Told the percent done (0 to 100); true cancels the transfer.
    using PROGRESS = std::function<bool(int32_t percent)>;

    FTP_CLIENT();
    ~FTP_CLIENT();
    FTP_CLIENT(const FTP_CLIENT&) = delete;
    FTP_CLIENT& operator=(const FTP_CLIENT&) = delete;

    // Takes the time-outs from the options: connect and reply in whole seconds, idle as a low-speed limit.
    void set_timeouts();
    void set_upload_progress(PROGRESS progress) { upload_progress_ = std::move(progress); }
    void set_download_progress(PROGRESS progress) { download_progress_ = std::move(progress); }

    // Connects and logs in at once (an open client is closed first); true when logged in.
    bool open(const char* password, const char* user, const char* host, uint16_t port, int32_t mode,
              int32_t security);
    // Closes the connection, forgets the log-in and both progress calls.
    void close();

    // Enters the folder (absolute, or relative to the current one) when the server has it.
    bool cd(const char* folder);
    // Creates the folder (relative to the current one, or absolute).
    bool mkdir(const char* folder);
    // Downloads the remote file of the current folder into the local folder under its own name (through
    // a temporary name, renamed when complete).
    bool get(const char* local_folder, const char* remote_name);
    // Uploads the local file into the current folder under the same name (or under remote_name).
    bool put(const char* local_folder, const char* name, const char* remote_name = nullptr);
    bool get_remote_file_size(const char* remote_name, int64_t& size);
    // True with "YYYYMMDDhhmmss" (local time); true with an empty text when the file does not exist;
    // false when the server gives no time for an existing file.
    bool get_remote_file_mod_time(const char* remote_name, std::string& text);
    bool remove_remote_file(const char* remote_name);
    bool rename_remote_file(const char* new_name, const char* existing_name);
    // The server's listing of the current folder for the pattern (always true; empty without one).
    bool get_dir_listing(const char* pattern, std::string& text);

    bool is_passive() const { return passive_; }
    int64_t transfer_size() const { return transfer_size_; }
    const std::string& current_folder() const { return folder_; }
    // libcurl's log of the session (empty unless tracing is on), the password masked.
    const std::string& session_log() const { return session_log_; }
    const std::string& last_error() const { return error_; }

private:
    void trace(const char* format, ...) __attribute__((format(printf, 2, 3)));
    // A folder's address (ending in "/") or a file's address below the folder.
    std::string address(const std::string& folder, const std::string& name) const;
    std::string absolute(const char* name) const;
    // Runs FTP commands on the connection (in the current folder), collecting the server's answers.
    bool run_commands(const std::vector<std::string>& commands, std::string* answers);
    // Runs the handle's request on the client's multi handle (which keeps the connection); a CURLcode.
    int perform();
    void reset_options();
    bool transfer(bool upload, const std::string& url, const std::string& local_path);

    void* curl_ = nullptr;
    void* multi_ = nullptr;
    std::string host_, user_, password_;
    uint16_t port_ = 21;
    int32_t security_ = 0;
    bool passive_ = false;
    bool connected_ = false;
    std::string folder_;
    int32_t timeout_ms_ = 30000;
    int64_t transfer_size_ = 0;
    PROGRESS upload_progress_;
    PROGRESS download_progress_;
    int32_t callback_interval_ms_ = 300;
    bool cancel_requested_ = false;
    DEBUG_STREAM* trace_ = nullptr;
    std::string session_log_;
    std::string error_;
    std::string answers_;
    // The transfer in progress.
    PROGRESS* progress_ = nullptr;
    bool uploading_ = false;
    int64_t last_call_ = -1;

    friend int ftp_progress(void*, int64_t, int64_t, int64_t, int64_t);
    friend int ftp_debug(void*, int, char*, size_t, void*);
    friend size_t ftp_answer(char*, size_t, size_t, void*);
};

// Walks into the remote path: from the root (creating it in one go when allowed and missing), or level by
// level from the current folder (each missing level created when allowed).
bool ftp_change_remote_folder(FTP_CLIENT* client, bool from_root, bool create_missing, const char* path);
// Creates each missing level of the path from the root.
bool ftp_create_remote_path(FTP_CLIENT* client, const char* path);

int16_t ftp_upload_file(const char* host, const char* password, const char* local_folder, const char* file_name,
                        const char* remote_folder, const char* user, uint16_t port, int32_t mode, int32_t security);
int16_t ftp_download_file(const char* password, const char* host, const char* local_folder, const char* file_name,
                          const char* remote_folder, const char* user, uint16_t port, int32_t mode,
                          int32_t security);
// The text of a result code; empty for an unknown code.
std::string get_ftp_error_text(int32_t code);
// The mode a caller opens with: the requested one for a commissioner (or without a database), else the
// world's forced mode when it is 1 or 2.
int32_t get_effective_ftp_mode(const DATABASE* database, int32_t requested_mode);
