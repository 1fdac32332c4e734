/*
 * Runs FTP sessions on libcurl, with plain functions on top that upload or download one file in
 * one call. FTP_CLIENT::open logs in and stores the server's start folder; after that the current
 * folder is only the string folder_, and each request builds its full URL or absolute path from
 * it. A request calls reset_options, sets what it needs and goes through perform, which keeps the
 * connection in the multi handle for the next one. libcurl calls back into the client for server
 * answers, the session log and progress, so answers_, transfer_size_ and cancel_requested_ must be
 * set up before perform runs. Failures leave their text in error_ or the trace.
 */
#include "online/ftp_client.h"

#include <curl/curl.h>

#include <chrono>
#include <cstdarg>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <vector>

#include "database/database.h"
#include "model/staff/human_manager.h"
#include "model/world/world.h"
#include "zirk/debug_stream.h"

namespace fs = std::filesystem;

// One set of options for the whole process, made at the first call. It is returned by reference,
// so a change made by one caller is seen by the later ones, the mail sender included.
FTP_CLIENT_OPTIONS& ftp_client_options() {
    static FTP_CLIENT_OPTIONS options;
    return options;
}

namespace {

CURL* handle(void* curl) { return static_cast<CURL*>(curl); }

// The steady clock doesn't jump when the system time is changed. Its values mean something only as
// differences.
int64_t now_milliseconds() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// Names go into FTP commands, where a CR or LF would end the command and begin another one.
bool has_line_break(const std::string& text) { return text.find_first_of("\r\n") != std::string::npos; }

// Percent-encodes one folder level or file name. A "/" inside it is encoded as well, so the caller
// has to split a path first. The text is copied because libcurl's buffer must go back through
// curl_free, which accepts null.
std::string escape(CURL* curl, const std::string& level) {
    char* escaped = curl_easy_escape(curl, level.c_str(), static_cast<int>(level.size()));
    std::string text = escaped ? escaped : "";
    curl_free(escaped);
    return text;
}

// The folder with "." and ".." resolved and no trailing "/" ("/" for the root).
std::string normal_folder(const std::string& path) {
    // Works as a stack of levels: a name is pushed, ".." pops one, "." and empty pieces are
    // dropped. "/a/./b/../c/" gives "/a/c". A path without a leading "/" is taken as starting at
    // the root.
    std::vector<std::string> levels;
    size_t at = 0;
    while (at <= path.size()) {
        size_t end = path.find('/', at);
        if (end == std::string::npos) end = path.size();
        std::string level = path.substr(at, end - at);
        if (level == "..") {
            // Above the root there is nothing to pop, so "/.." stays "/".
            if (!levels.empty()) levels.pop_back();
        } else if (!level.empty() && level != ".") {
            levels.push_back(level);
        }
        at = end + 1;
    }
    std::string folder;
    for (const std::string& level : levels) folder += "/" + level;
    return folder.empty() ? "/" : folder;
}

// A short write, as on a full disk, returns less than libcurl handed over, and libcurl then ends
// the transfer with a write error.
size_t write_to_file(char* data, size_t size, size_t count, void* file) {
    return std::fwrite(data, size, count, static_cast<FILE*>(file));
}

// Claims to have taken all the bytes. Without a write function libcurl would print the data to
// standard output, and a smaller return value would count as an error.
size_t discard(char*, size_t size, size_t count, void*) { return size * count; }

size_t write_to_text(char* data, size_t size, size_t count, void* text) {
    static_cast<std::string*>(text)->append(data, size * count);
    return size * count;
}

}  // namespace

// Header callback: for FTP the server's control replies arrive here. They pile up in answers_,
// which run_commands clears before it starts, so the text can span several replies.
size_t ftp_answer(char* data, size_t size, size_t count, void* self) {
    static_cast<FTP_CLIENT*>(self)->answers_.append(data, size * count);
    return size * count;
}

int ftp_debug(void*, int type, char* data, size_t size, void* self) {
    auto* client = static_cast<FTP_CLIENT*>(self);
    // File contents and raw TLS data are left out; only libcurl's notes and the two directions of
    // the control connection are logged.
    if (type != CURLINFO_TEXT && type != CURLINFO_HEADER_IN && type != CURLINFO_HEADER_OUT) return 0;
    std::string line(data, size);
    // The password command is masked before it reaches the log, which the destructor writes to the
    // trace.
    if (type == CURLINFO_HEADER_OUT && line.compare(0, 5, "PASS ") == 0) line = "PASS ****\r\n";
    client->session_log_ += (type == CURLINFO_HEADER_OUT ? "> " : type == CURLINFO_HEADER_IN ? "< " : "* ");
    client->session_log_ += line;
    return 0;
}

// libcurl calls this often during a transfer; a result other than 0 aborts it. The user's callback
// is asked at most once per callback_interval_ms_, and its answer is kept in cancel_requested_.
int ftp_progress(void* self, int64_t, int64_t downloaded, int64_t, int64_t uploaded) {
    auto* client = static_cast<FTP_CLIENT*>(self);
    // Tested before the interval check, so a cancel already given takes effect at once.
    if (client->cancel_requested_) return 1;
    int64_t now = now_milliseconds();
    // transfer sets last_call_ to -1, which lets the first call of each transfer through without
    // waiting.
    if (client->last_call_ >= 0 && client->last_call_ + client->callback_interval_ms_ > now) return 0;
    client->last_call_ = now;
    if (client->progress_ && *client->progress_) {
        int64_t total = client->transfer_size_ > 0 ? client->transfer_size_ : 0;
        int64_t done = client->uploading_ ? uploaded : downloaded;
        // Multiplied before dividing, or the integer result would stay 0 until the end: 500 of
        // 2000 bytes give 25. An unknown size shows 0, and a file that grew after its size was
        // asked is held at 100.
        int32_t percent = total > 0 ? static_cast<int32_t>(done * 100 / total) : 0;
        if (percent > 100) percent = 100;
        client->cancel_requested_ = (*client->progress_)(percent);
    }
    return client->cancel_requested_ ? 1 : 0;
}

FTP_CLIENT::FTP_CLIENT() {
    // The static makes the global set-up run once per process, however many clients are created.
    static const bool started = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    (void)started;
    curl_ = curl_easy_init();
    multi_ = curl_multi_init();
    // Read before the first trace call, which would otherwise print nothing. The client keeps this
    // stream; a later change of the option doesn't reach it.
    trace_ = ftp_client_options().trace;
    trace("FTP_CLIENT object created\n");
    trace("FTP_CLIENT callback rate set to %ld ms\n", static_cast<long>(callback_interval_ms_));
    set_timeouts();
}

FTP_CLIENT::~FTP_CLIENT() {
    // close makes new libcurl handles in place of the old ones, so the clean-up below is still
    // needed for that last pair.
    close();
    if (trace_) {
        trace("FTP_CLIENT object destroyed\n");
        std::string entry = "\nSession log:\n--------------------\n\n" + session_log_;
        trace_->write_entry(nullptr, 0, entry.c_str(), false);
    }
    if (multi_) curl_multi_cleanup(static_cast<CURLM*>(multi_));
    if (curl_) curl_easy_cleanup(handle(curl_));
}

// Does nothing without a trace stream. A text longer than the buffer is cut by vsnprintf.
void FTP_CLIENT::trace(const char* format, ...) {
    if (!trace_) return;
    char text[DEBUG_STREAM::ENTRY_SIZE];
    va_list args;
    va_start(args, format);
    std::vsnprintf(text, sizeof text, format, args);
    va_end(args);
    // Passed through "%s", as the finished text may contain percent signs from host or file names.
    trace_->print("%s", text);
}

// Takes the limit from the shared options, with one second as the least. reset_options applies it,
// so a change works from the next request on.
void FTP_CLIENT::set_timeouts() {
    timeout_ms_ = ftp_client_options().timeout_milliseconds;
    if (timeout_ms_ < 1000) timeout_ms_ = 1000;
    trace("Set connect-, read- and idle-timeout to %ld ms\n", static_cast<long>(timeout_ms_));
}

// Puts the easy handle back to a known state, so nothing set for one request leaks into the next.
// curl_easy_reset also drops the log-in, port and callbacks, hence they are set again here. It has
// to come before a request's own options, which it would wipe out.
void FTP_CLIENT::reset_options() {
    CURL* curl = handle(curl_);
    curl_easy_reset(curl);
    long seconds = timeout_ms_ / 1000;
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, seconds);
    curl_easy_setopt(curl, CURLOPT_SERVER_RESPONSE_TIMEOUT, seconds);
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, 1L);
    // Rounded up, whereas the connect limit above is rounded down: 2500 ms gives 3 s here and 2 s
    // there. A transfer slower than one byte per second for that long is ended.
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, static_cast<long>((timeout_ms_ + 999) / 1000));
    curl_easy_setopt(curl, CURLOPT_PORT, static_cast<long>(port_));
    curl_easy_setopt(curl, CURLOPT_USERNAME, user_.c_str());
    curl_easy_setopt(curl, CURLOPT_PASSWORD, password_.c_str());
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    // A missing folder has to be an error: cd relies on the failure to tell that a folder isn't
    // there, and creating one is left to mkdir.
    curl_easy_setopt(curl, CURLOPT_FTP_CREATE_MISSING_DIRS, static_cast<long>(CURLFTP_CREATE_DIR_NONE));
    curl_easy_setopt(curl, CURLOPT_FTP_FILEMETHOD, static_cast<long>(CURLFTPMETHOD_MULTICWD));
    // Null selects passive mode. "-" selects active mode, with libcurl picking the local address
    // the server connects back to.
    if (passive_) {
        curl_easy_setopt(curl, CURLOPT_FTPPORT, nullptr);
    } else {
        curl_easy_setopt(curl, CURLOPT_FTPPORT, "-");
    }
    // Encryption is demanded for both control and data connection, so a server without it makes
    // the request fail. Values 1 and 2 differ only in whether AUTH SSL or AUTH TLS is tried first.
    if (security_ == 1 || security_ == 2) {
        curl_easy_setopt(curl, CURLOPT_USE_SSL, static_cast<long>(CURLUSESSL_ALL));
        curl_easy_setopt(curl, CURLOPT_FTPSSLAUTH, static_cast<long>(security_ == 1 ? CURLFTPAUTH_SSL
                                                                                    : CURLFTPAUTH_TLS));
        curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
        curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
        if (!ftp_client_options().ca_file.empty()) {
            curl_easy_setopt(curl, CURLOPT_CAINFO, ftp_client_options().ca_file.c_str());
        }
    }
    curl_easy_setopt(curl, CURLOPT_HEADERFUNCTION, &ftp_answer);
    curl_easy_setopt(curl, CURLOPT_HEADERDATA, this);
    // The default for requests that expect no data; transfer and get_dir_listing replace it after
    // the reset.
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &discard);
    if (trace_) {
        curl_easy_setopt(curl, CURLOPT_VERBOSE, 1L);
        curl_easy_setopt(curl, CURLOPT_DEBUGFUNCTION, &ftp_debug);
        curl_easy_setopt(curl, CURLOPT_DEBUGDATA, this);
    }
}

std::string FTP_CLIENT::address(const std::string& folder, const std::string& name) const {
    CURL* curl = handle(curl_);
    // A colon means a numeric IPv6 address, which needs brackets in a URL so that it isn't read as
    // host and port.
    bool numeric_v6 = host_.find(':') != std::string::npos;
    std::string url = "ftp://" + (numeric_v6 ? "[" + host_ + "]" : host_) + "/%2F";
    std::string path = normal_folder(folder);
    size_t at = 1;
    while (at < path.size()) {
        size_t end = path.find('/', at);
        if (end == std::string::npos) end = path.size();
        url += escape(curl, path.substr(at, end - at)) + "/";
        at = end + 1;
    }
    // Only the root folder gets here without a "/", because its path has no levels to append.
    if (url.back() != '/') url += "/";
    return url + escape(curl, name);
}

// A name with a leading "/" ignores the current folder. With folder_ at "/a/b", "../x" becomes
// "/a/x". The name must not be null.
std::string FTP_CLIENT::absolute(const char* name) const {
    std::string text = name;
    if (!text.empty() && text[0] == '/') return normal_folder(text);
    return normal_folder(folder_ + "/" + text);
}

// Runs the prepared easy handle to its end and returns a CURLcode as int. It blocks the caller,
// though the progress callback still runs inside it.
int FTP_CLIENT::perform() {
    CURLM* multi = static_cast<CURLM*>(multi_);
    CURL* curl = handle(curl_);
    if (!multi || curl_multi_add_handle(multi, curl) != CURLM_OK) return CURLE_FAILED_INIT;
    CURLcode code = CURLE_OK;
    int running = 1;
    while (running > 0) {
        // Two steps before each wait, as a step may end with nothing to wait for: when the server's answer
        // to EPSV/PASV is already in as the command goes out, libcurl (7.88) sets the data connection up
        // without starting it and waits on the quiet control connection (the server waits for that data
        // connection and the STOR or RETR) until the poll's time runs out, a second a transfer. The second
        // step starts the connection.
        for (int step = 0; step < 2 && running > 0 && code == CURLE_OK; ++step) {
            if (curl_multi_perform(multi, &running) != CURLM_OK) code = CURLE_FAILED_INIT;
        }
        if (code != CURLE_OK) break;
        // Waits for network activity, for one second at the longest, then steps again.
        if (running > 0 && curl_multi_poll(multi, nullptr, 0, 1000, nullptr) != CURLM_OK) code = CURLE_FAILED_INIT;
    }
    int left = 0;
    // The transfer's own result comes only through this message queue; curl_multi_perform reports
    // just trouble with the multi handle.
    while (CURLMsg* message = curl_multi_info_read(multi, &left)) {
        if (message->msg == CURLMSG_DONE && message->easy_handle == curl) code = message->data.result;
    }
    // Taken out so that the handle can be changed and added again for the next request. The open
    // connection stays behind in the multi handle's cache.
    curl_multi_remove_handle(multi, curl);
    return code;
}

// Sends raw FTP commands, then visits folder_ without transferring data. The commands go out
// before the folder change, so callers put absolute paths in them. An empty list just tests
// whether folder_ can be entered, which is how cd uses it. A command the server refuses ends the
// request with an error.
bool FTP_CLIENT::run_commands(const std::vector<std::string>& commands, std::string* answers) {
    if (!connected_) {
        error_ = "Not connected";
        return false;
    }
    reset_options();
    CURL* curl = handle(curl_);
    curl_slist* list = nullptr;
    for (const std::string& command : commands) list = curl_slist_append(list, command.c_str());
    std::string url = address(folder_, "");
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_NOBODY, 1L);
    curl_easy_setopt(curl, CURLOPT_QUOTE, list);
    // Old replies must go, as the callers search this text for their own answer.
    answers_.clear();
    char error_buffer[CURL_ERROR_SIZE] = "";
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, error_buffer);
    CURLcode code = static_cast<CURLcode>(perform());
    // The handle outlives this call, so it must not keep pointers to the list freed below or to
    // the local buffer.
    curl_easy_setopt(curl, CURLOPT_QUOTE, nullptr);
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, nullptr);
    curl_slist_free_all(list);
    // Copied on failure too, so a caller can still see the replies that came before the error.
    if (answers) *answers = answers_;
    if (code != CURLE_OK) {
        error_ = error_buffer[0] ? error_buffer : curl_easy_strerror(code);
        return false;
    }
    return true;
}

// Password comes first, then user, then host. All three are const char*, so the compiler won't
// notice a swap. A successful log-in sets folder_ and connected_, which the other requests depend
// on.
bool FTP_CLIENT::open(const char* password, const char* user, const char* host, uint16_t port, int32_t mode,
                      int32_t security) {
    if (connected_) close();
    host_ = host ? host : "";
    trace("FTP_CLIENT::open - host set to %s\n", host_.c_str());
    user_ = user ? user : "";
    trace("FTP_CLIENT::open - user set to %s\n", user_.c_str());
    password_ = password ? password : "";
    trace("FTP_CLIENT::open - password set\n");
    port_ = port;
    trace("FTP_CLIENT::open - port set to %d\n", static_cast<int>(port));
    // 2 is passive and 1 active; another value keeps the mode the client already has.
    if (mode == 2) passive_ = true;
    if (mode == 1) passive_ = false;
    trace(passive_ ? "set to passive mode\n" : "set to active mode\n");
    if (security == 1) {
        trace("Activate SSL (Secure FTP)\n");
        security_ = 1;
    } else if (security == 2) {
        trace("Activate TLS 1.0 encrypted channel (Secure FTP)\n");
        security_ = 2;
    }
    // Checked before anything is sent. An empty user or password gets through here, but an empty
    // host doesn't.
    if (has_line_break(host_) || has_line_break(user_) || has_line_break(password_) || host_.empty()) {
        error_ = "Missing or invalid log-in data";
        trace("Error: %s\n", error_.c_str());
        return false;
    }
    reset_options();
    CURL* curl = handle(curl_);
    // The log-in folder itself: nothing but the log-in is sent.
    bool numeric_v6 = host_.find(':') != std::string::npos;
    std::string url = "ftp://" + (numeric_v6 ? "[" + host_ + "]" : host_) + "/";
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_NOBODY, 1L);
    char error_buffer[CURL_ERROR_SIZE] = "";
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, error_buffer);
    CURLcode code = static_cast<CURLcode>(perform());
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, nullptr);
    if (code != CURLE_OK) {
        error_ = error_buffer[0] ? error_buffer : curl_easy_strerror(code);
        trace("Error: %s\n", error_.c_str());
        return false;
    }
    // The folder the server placed us in after the log-in. The string belongs to the handle, so it
    // is copied; without one the root is assumed.
    char* entry = nullptr;
    curl_easy_getinfo(curl, CURLINFO_FTP_ENTRY_PATH, &entry);
    folder_ = normal_folder(entry ? entry : "/");
    connected_ = true;
    trace("Successfully opened connection to host %s\n", host_.c_str());
    if (security_ != 0) trace("Control channel kept encrypted (no CCC)\n");
    return true;
}

// Drops the connection but leaves the object usable for another open. Both progress callbacks are
// cleared as well and have to be set again after it; open calls this when the client is still
// connected.
void FTP_CLIENT::close() {
    if (curl_) {
        // Forget the connection: a reset handle with a fresh connection cache.
        if (multi_) curl_multi_cleanup(static_cast<CURLM*>(multi_));
        curl_easy_cleanup(handle(curl_));
        curl_ = curl_easy_init();
        multi_ = curl_multi_init();
    }
    connected_ = false;
    upload_progress_ = nullptr;
    download_progress_ = nullptr;
    host_.clear();
    user_.clear();
    // Overwrites the characters first, as clear alone only sets the length to zero.
    password_.assign(password_.size(), '\0');
    password_.clear();
    trace("Closed connection\n");
}

bool FTP_CLIENT::cd(const char* folder) {
    if (!folder) {
        trace("cd() - missing parameter!\n");
        return false;
    }
    std::string target = absolute(folder);
    std::string saved = folder_;
    // Set before the server has agreed, because run_commands visits whatever folder_ names. When
    // that fails the saved folder comes back, so folder_ keeps naming the last folder that worked.
    folder_ = target;
    if (!has_line_break(target) && run_commands({}, nullptr)) {
        trace("Successfully changed directory to %s\n", folder);
        return true;
    }
    folder_ = saved;
    trace("Could not change directory to %s\n", folder);
    return false;
}

bool FTP_CLIENT::mkdir(const char* folder) {
    if (!folder) {
        trace("mkdir() - missing parameter!\n");
        return false;
    }
    std::string target = absolute(folder);
    // The target is absolute, so the new folder may lie anywhere. The client doesn't move into it;
    // callers follow up with cd.
    if (!has_line_break(target) && run_commands({"MKD " + target}, nullptr)) {
        trace("Successfully created directory %s\n", folder);
        return true;
    }
    trace("Could not create directory %s\n", folder);
    return false;
}

// Shared body of get and put. The caller must have set transfer_size_ and cleared
// cancel_requested_, as ftp_progress reads both. A canceled transfer comes back as an ordinary
// failure here, and the caller tells the two apart.
bool FTP_CLIENT::transfer(bool upload, const std::string& url, const std::string& local_path) {
    reset_options();
    CURL* curl = handle(curl_);
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    // "wb" empties an existing file at once, which is why get passes a temporary path.
    FILE* file = std::fopen(local_path.c_str(), upload ? "rb" : "wb");
    if (!file) {
        error_ = "Unable to open the local file";
        return false;
    }
    if (upload) {
        curl_easy_setopt(curl, CURLOPT_UPLOAD, 1L);
        curl_easy_setopt(curl, CURLOPT_READDATA, file);
        curl_easy_setopt(curl, CURLOPT_INFILESIZE_LARGE, static_cast<curl_off_t>(transfer_size_));
    } else {
        curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &write_to_file);
        curl_easy_setopt(curl, CURLOPT_WRITEDATA, file);
    }
    // These three tell ftp_progress which byte count and which callback to use, and let its first
    // call through.
    uploading_ = upload;
    progress_ = upload ? &upload_progress_ : &download_progress_;
    last_call_ = -1;
    // libcurl leaves the progress function uncalled unless this is switched off.
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, &ftp_progress);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, this);
    char error_buffer[CURL_ERROR_SIZE] = "";
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, error_buffer);
    CURLcode code = static_cast<CURLcode>(perform());
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, nullptr);
    progress_ = nullptr;
    // Closing writes out what is still buffered, so a download can fail even at this point. It
    // happens before the error checks so that the file is closed on both paths.
    bool closed = std::fclose(file) == 0;
    if (code != CURLE_OK) {
        error_ = error_buffer[0] ? error_buffer : curl_easy_strerror(code);
        return false;
    }
    if (!closed) {
        error_ = "Could not write the local file";
        return false;
    }
    return true;
}

// Loads into a hidden neighbour file and renames it at the end, so the target name appears only
// with a complete file, and an older one survives a failed download. "team.zip" is first written
// as ".team.zip.download".
bool FTP_CLIENT::get(const char* local_folder, const char* remote_name) {
    if (!remote_name || !local_folder) {
        trace("get - missing parameter\n");
        return false;
    }
    if (!connected_ || has_line_break(remote_name)) {
        trace("get - could not set to binary mode\n");
        return false;
    }
    trace("Set binary mode\n");
    transfer_size_ = 0;
    // The size is needed just for the percentage, so the extra request is skipped without a
    // callback. get_remote_file_size stores it in transfer_size_ itself.
    if (download_progress_) {
        int64_t size = 0;
        get_remote_file_size(remote_name, size);
        trace("get - file size is %ld byte\n", static_cast<long>(transfer_size_));
    }
    cancel_requested_ = false;
    fs::path target = fs::path(local_folder) / remote_name;
    fs::path temporary = fs::path(local_folder) / ("." + std::string(remote_name) + ".download");
    trace("Successfully started loading file %s\n", remote_name);
    bool ok = transfer(false, address(folder_, remote_name), temporary.string());
    std::error_code error;
    // Tested before ok, because a cancel also makes transfer fail and would be reported as a
    // libcurl error.
    if (cancel_requested_) {
        fs::remove(temporary, error);
        error_ = "Download canceled by user";
        trace("%s\n", error_.c_str());
        return false;
    }
    if (!ok) {
        fs::remove(temporary, error);
        trace("%s\n", error_.c_str());
        return false;
    }
    // Both names are in the same folder, hence on one file system, so the rename replaces the
    // target in one step.
    fs::rename(temporary, target, error);
    if (error) {
        fs::remove(temporary, error);
        error_ = "Could not store the downloaded file";
        trace("%s\n", error_.c_str());
        return false;
    }
    trace("Successfully loaded file %s\n", remote_name);
    return true;
}

// A null remote_name stores the file under its local name. The local size is read first and serves
// both libcurl and the percentage.
bool FTP_CLIENT::put(const char* local_folder, const char* name, const char* remote_name) {
    if (!name || !local_folder) {
        trace("put - missing parameter\n");
        return false;
    }
    fs::path source = fs::path(local_folder) / name;
    std::error_code error;
    // The overload with an error code reports a missing file through error instead of throwing.
    auto size = fs::file_size(source, error);
    const std::string target = remote_name != nullptr ? remote_name : name;
    if (error || !fs::is_regular_file(source) || !connected_ || has_line_break(target)) {
        trace("Error: Unable to open file for put\n");
        return false;
    }
    transfer_size_ = static_cast<int64_t>(size);
    trace("put - file size is %ld byte\n", static_cast<long>(transfer_size_));
    cancel_requested_ = false;
    trace("Successfully started sending file %s\n", name);
    bool ok = transfer(true, address(folder_, target), source.string());
    if (cancel_requested_) {
        error_ = "Upload canceled by user";
        trace("%s\n", error_.c_str());
        return false;
    }
    if (!ok) {
        trace("%s\n", error_.c_str());
        return false;
    }
    trace("Successfully sent file %s\n", name);
    return true;
}

// Gives false with both size and transfer_size_ at 0 when the server doesn't answer with a size.
bool FTP_CLIENT::get_remote_file_size(const char* remote_name, int64_t& size) {
    size = 0;
    transfer_size_ = 0;
    if (!remote_name) return false;
    std::string answers;
    // Binary type is set first, since servers may refuse SIZE in text mode or count line ends
    // differently there.
    if (!has_line_break(remote_name) && run_commands({"TYPE I", "SIZE " + absolute(remote_name)}, &answers)) {
        // The search runs from the end, as replies to earlier commands come before it. For "213
        // 1024\r\n" the number starts four characters on, and strtoll stops at the CR.
        size_t at = answers.rfind("213 ");
        if (at != std::string::npos) {
            size = std::strtoll(answers.c_str() + at + 4, nullptr, 10);
            transfer_size_ = size;
            trace("Successfully received remote file size: %ld bytes\n", static_cast<long>(size));
            return true;
        }
    }
    trace("Error: %s\n", error_.c_str());
    return false;
}

// The result must be read together with text. True with a text is the time found, in local time;
// true with an empty text means that the size request failed as well, which is taken as no such
// file. False means a null name, or a file that has a size but gave no usable time.
bool FTP_CLIENT::get_remote_file_mod_time(const char* remote_name, std::string& text) {
    if (!remote_name) {
        trace("get_remote_file_mod_time - missing parameter\n");
        return false;
    }
    text.clear();
    std::string answers;
    if (!has_line_break(remote_name) && run_commands({"MDTM " + absolute(remote_name)}, &answers)) {
        size_t at = answers.rfind("213 ");
        // 18 is the four characters of "213 " plus the 14 digits of the time.
        if (at != std::string::npos && answers.size() >= at + 18) {
            std::tm utc{};
            std::string digits = answers.substr(at + 4, 14);
            if (std::sscanf(digits.c_str(), "%4d%2d%2d%2d%2d%2d", &utc.tm_year, &utc.tm_mon, &utc.tm_mday,
                            &utc.tm_hour, &utc.tm_min, &utc.tm_sec) == 6) {
                // tm counts years from 1900 and months from 0.
                utc.tm_year -= 1900;
                utc.tm_mon -= 1;
                // The server's time is UTC, so it goes through timegm and localtime_r:
                // 20240115120000 reads 20240115130000 in a zone one hour ahead.
                time_t moment = timegm(&utc);
                std::tm local{};
                localtime_r(&moment, &local);
                char buffer[32];
                std::snprintf(buffer, sizeof buffer, "%04d%02d%02d%02d%02d%02d", local.tm_year + 1900,
                              local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec);
                text = buffer;
                trace("Successfully received remote lastmodtime: %s\n", text.c_str());
                return true;
            }
        }
    }
    trace("Error: %s\n", error_.c_str());
    int64_t size = 0;
    if (get_remote_file_size(remote_name, size)) return false;
    trace("File does not exist: %s\n", remote_name);
    return true;
}

bool FTP_CLIENT::remove_remote_file(const char* remote_name) {
    if (!remote_name) {
        trace("remove_remote_file - missing parameter\n");
        return false;
    }
    if (!has_line_break(remote_name) && run_commands({"DELE " + absolute(remote_name)}, nullptr)) {
        trace("Successfully deleted remote file: %s\n", remote_name);
        return true;
    }
    trace("Error: %s\n", error_.c_str());
    return false;
}

// The new name comes first and the existing one second. RNTO must directly follow RNFR on the same
// connection, so both go out in one request, and a refused RNFR ends it before RNTO.
bool FTP_CLIENT::rename_remote_file(const char* new_name, const char* existing_name) {
    if (!new_name || !existing_name) {
        trace("rename_remote_file - missing parameter\n");
        return false;
    }
    if (!has_line_break(new_name) && !has_line_break(existing_name) &&
        run_commands({"RNFR " + absolute(existing_name), "RNTO " + absolute(new_name)}, nullptr)) {
        trace("Successfully renamed remote file %s to %s\n", existing_name, new_name);
        return true;
    }
    trace("Error: %s\n", error_.c_str());
    return false;
}

// Returns true in all cases; an empty text stands for an empty folder, no connection, a bad
// pattern or a failed request alike.
bool FTP_CLIENT::get_dir_listing(const char* pattern, std::string& text) {
    text.clear();
    std::string wanted = pattern ? pattern : "";
    if (!connected_ || has_line_break(wanted)) return true;
    reset_options();
    CURL* curl = handle(curl_);
    std::string url = address(folder_, "");
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    std::string command = wanted.empty() ? "LIST" : "LIST " + wanted;
    // Replaces the command libcurl would send for a folder, so the pattern reaches the server:
    // "*.zip" gives "LIST *.zip".
    curl_easy_setopt(curl, CURLOPT_CUSTOMREQUEST, command.c_str());
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &write_to_text);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &text);
    if (perform() != CURLE_OK) text.clear();
    curl_easy_setopt(curl, CURLOPT_CUSTOMREQUEST, nullptr);
    return true;
}

// Walks down from the root and creates a level only when cd into it fails. "a//b" tries "/a" and
// then "/a/b". On success the client stands in the last level; an empty path succeeds without
// moving.
bool ftp_create_remote_path(FTP_CLIENT* client, const char* path) {
    if (!client || !path) return false;
    std::string text = path;
    std::string accumulated;
    size_t at = 0;
    while (at <= text.size()) {
        size_t end = text.find('/', at);
        if (end == std::string::npos) end = text.size();
        std::string level = text.substr(at, end - at);
        at = end + 1;
        if (level.empty()) continue;
        accumulated += "/" + level;
        if (client->cd(accumulated.c_str())) continue;
        if (!client->mkdir(accumulated.c_str()) || !client->cd(accumulated.c_str())) return false;
    }
    return true;
}

// With from_root the whole path is tried in one cd, and levels are created only if that fails.
// Otherwise it goes level by level from the current folder, and a failure halfway leaves the
// client in the last folder reached.
bool ftp_change_remote_folder(FTP_CLIENT* client, bool from_root, bool create_missing, const char* path) {
    if (!client) return false;
    std::string text = path ? path : "";
    if (from_root) {
        if (text.empty()) return client->cd("/");
        std::string rooted = text[0] == '/' ? text : "/" + text;
        if (client->cd(rooted.c_str())) return true;
        if (!create_missing) return false;
        return ftp_create_remote_path(client, rooted.c_str()) && client->cd(rooted.c_str());
    }
    size_t at = 0;
    while (at <= text.size()) {
        size_t end = text.find('/', at);
        if (end == std::string::npos) end = text.size();
        std::string level = text.substr(at, end - at);
        at = end + 1;
        if (level.empty()) continue;
        if (client->cd(level.c_str())) continue;
        if (!create_missing || !client->mkdir(level.c_str()) || !client->cd(level.c_str())) return false;
    }
    return true;
}

// One complete session per call, with the stage that failed told by the code. An empty password is
// accepted, but an empty host or user is not.
int16_t ftp_upload_file(const char* host, const char* password, const char* local_folder, const char* file_name,
                        const char* remote_folder, const char* user, uint16_t port, int32_t mode,
                        int32_t security) {
    if (!host || !password || !user || !*host || !*user) return FTP_MISSING_LOGIN;
    FTP_CLIENT client;
    client.set_timeouts();
    if (!client.open(password, user, host, port, mode, security)) return FTP_UPLOAD_CONNECT_ERROR;
    // Missing remote folders are created for an upload; the download passes false here, as a
    // missing folder can't hold the file.
    if (remote_folder && *remote_folder && !ftp_change_remote_folder(&client, true, true, remote_folder)) {
        client.close();
        return FTP_UPLOAD_WRONG_PATH;
    }
    bool ok = client.put(local_folder, file_name);
    client.close();
    return ok ? FTP_OK : FTP_UPLOAD_ERROR;
}

// Takes the password before the host, the other way round from ftp_upload_file.
int16_t ftp_download_file(const char* password, const char* host, const char* local_folder, const char* file_name,
                          const char* remote_folder, const char* user, uint16_t port, int32_t mode,
                          int32_t security) {
    if (!host || !password || !user || !*host || !*user) return FTP_MISSING_LOGIN;
    FTP_CLIENT client;
    client.set_timeouts();
    if (!client.open(password, user, host, port, mode, security)) return FTP_DOWNLOAD_CONNECT_ERROR;
    if (remote_folder && *remote_folder && !ftp_change_remote_folder(&client, true, false, remote_folder)) {
        client.close();
        return FTP_DOWNLOAD_WRONG_PATH;
    }
    int64_t size = 0;
    client.get_remote_file_size(file_name, size);
    if (!client.get(local_folder, file_name)) {
        client.close();
        return FTP_DOWNLOAD_ERROR;
    }
    // Reached only once the file is stored locally. 1 deletes the remote file, 2 renames it, other
    // values leave it. The outcome isn't checked, so the download counts as FTP_OK even if this
    // step is refused.
    int32_t after = ftp_client_options().handle_team_files_after_import;
    if (after == 1) {
        client.remove_remote_file(file_name);
    } else if (after == 2) {
        std::time_t now = std::time(nullptr);
        std::tm local{};
        localtime_r(&now, &local);
        char stamp[32];
        std::strftime(stamp, sizeof stamp, "%Y%m%d_%H%M%S", &local);
        // "team.zip" becomes "team.zip.imported_20240115_130000", in local time.
        std::string renamed = std::string(file_name) + ".imported_" + stamp;
        client.rename_remote_file(renamed.c_str(), file_name);
    }
    client.close();
    return FTP_OK;
}

// Download and upload share some texts, so the text alone doesn't tell which way failed. A code
// without a case gives an empty string.
std::string get_ftp_error_text(int32_t code) {
    switch (code) {
        case FTP_MISSING_LOGIN: return "Missing login data";
        case FTP_DOWNLOAD_CONNECT_ERROR: return "Connect error";
        case FTP_DOWNLOAD_ERROR: return "Download error";
        case FTP_DOWNLOAD_WRONG_PATH: return "Wrong path";
        case FTP_FILE_NOT_FOUND: return "File not found";
        case FTP_UNKNOWN_ERROR: return "Unknown error";
        case FTP_UPLOAD_CONNECT_ERROR: return "Connect error";
        case FTP_UPLOAD_ERROR: return "Upload error";
        case FTP_UPLOAD_WRONG_PATH: return "Wrong path";
        case FTP_WRONG_BASE_FOLDER: return "Wrong base folder";
        default: return "";
    }
}

// Picks the mode to hand to open. The world's setting overrides the request only when it is 1 or 2
// and the current manager isn't a commissioner; without a database or world the request stands.
int32_t get_effective_ftp_mode(const DATABASE* database, int32_t requested_mode) {
    if (!database || !database->world) return requested_mode;
    if (database->current_human_manager && database->current_human_manager->is_commissioner()) {
        return requested_mode;
    }
    int32_t forced = database->world->forced_ftp_mode;
    return forced == 1 || forced == 2 ? forced : requested_mode;
}
