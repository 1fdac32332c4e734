// The report upload: file by file along the files list, or the archive whole.
#include "online/report_upload.h"

#include <algorithm>
#include <chrono>
#include <fstream>
#include <thread>

#include "database/database.h"
#include "model/world/world.h"
#include "mytools/file_name_texts.h"
#include "mytools/log_file.h"
#include "mytools/utility_functions.h"
#include "online/ftp_client.h"
#include "online/league_files.h"
#include "online/league_upload.h"
#include "zirk/folder.h"

namespace {

// The server folder of each path code below the settings' path.
const char* remote_folder_of(char code) {
    // Only a to i have a server folder. The other codes a files list may hold, such as m or z,
    // give null, and upload_next_file counts them as errors.
    switch (code) {
    case 'a': return "/html";
    case 'b': return "/html/leagues";
    case 'c': return "/html/teams";
    case 'd': return "/html/players";
    case 'e': return "/html/box_scores";
    case 'f': return "/html/game_logs";
    case 'g': return "/html/coaches";
    case 'h': return "/html/history";
    case 'i': return "/html/images";
    default: return nullptr;
    }
}

const char* const SETUP_HINT = " You'll find the FTP options in the Game Setup screen.";

}  // namespace

REPORT_UPLOAD::REPORT_UPLOAD(DATABASE& database) : database_(database) {
    // The wait can be replaced by the owner; when it is left empty, reconnect goes on without
    // waiting.
    pause = [](int32_t milliseconds) { std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds)); };
}

REPORT_UPLOAD::~REPORT_UPLOAD() { close_connection(); }

void REPORT_UPLOAD::set_status(const std::string& text) {
    status_ = text;
    if (on_status) on_status(text);
}

bool REPORT_UPLOAD::connect(bool with_progress) {
    const TRANSFER_SETTINGS& record = database_.world->report_upload;
    client_ = std::make_unique<FTP_CLIENT>();
    client_->set_timeouts();
    if (with_progress) {
        client_->set_upload_progress([this](int32_t percent) {
            // Only a rise is kept: after 40, 38 and 41 the stored value goes 40, 40, 41. The
            // callback still hears each figure, and its true answer cancels the transfer; without
            // a callback the transfer runs on.
            if (percent >= last_percent_ + 1) last_percent_ = percent;
            return archive_progress ? archive_progress(percent) : false;
        });
    }
    return client_->open(record.password.c_str(), record.user.c_str(), record.host.c_str(),
                         static_cast<uint16_t>(record.port), get_effective_ftp_mode(&database_, record.transfer_mode),
                         record.security_mode);
}

bool REPORT_UPLOAD::common_start(bool with_progress) {
    box_title_.clear();
    box_text_.clear();
    // Stores the box texts, blanks the status and returns false, so that each check can refuse in
    // a single return.
    const auto refuse = [this](const char* title, std::string text) {
        box_title_ = title;
        box_text_ = std::move(text);
        set_status(" ");
        return false;
    };
    if (database_.world == nullptr) return refuse("Error", "Could not open FTP client!");
    const TRANSFER_SETTINGS& record = database_.world->report_upload;
    if (record.host.is_empty()) return refuse("Cannot start FTP Upload", std::string("Please enter a host name first.") + SETUP_HINT);
    if (record.user.is_empty())
        return refuse("Cannot start FTP Upload", std::string("Please enter the FTP user name first.") + SETUP_HINT);
    if (record.port < 1) return refuse("Cannot start FTP Upload", std::string("Please enter a valid FTP port first.") + SETUP_HINT);
    // Closing comes after the checks, so a missing setting leaves an earlier connection alone. It
    // also empties the lines and counters, which is why both start methods fill their state only
    // after this method has returned.
    close_connection();
    if (!connect(with_progress)) {
        // A failed connect leaves the client object behind. Dropping it makes the later upload
        // steps stop at their null test.
        close_connection();
        return refuse("Error", "Could not connect to FTP server!");
    }
    return true;
}

bool REPORT_UPLOAD::start_upload(const std::string& list_name) {
    if (!common_start(false)) return false;
    const FOLDER* folder = database_.get_folder(LEAGUE_FOLDER_IMPORT_EXPORT);
    // Without the folder the path is empty and cannot be opened, so both failures end in the same
    // error below.
    std::ifstream in(folder != nullptr ? folder->get_file_path(list_name.c_str()) : std::string());
    if (!in) {
        box_title_ = "Error";
        box_text_ = "FTP_UPLOAD_DIALOG::start_upload - could not open file list";
        set_status(" ");
        close_connection();
        return false;
    }
    lines_.clear();
    for (std::string line; std::getline(in, line);) {
        // A list with Windows line ends would otherwise leave a carriage return at the end of each
        // file name.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines_.push_back(line);
    }
    list_open_ = true;
    next_line_ = 0;
    set_status("Please wait, uploading files...");
    total_ = static_cast<int32_t>(lines_.size());
    uploading_ = true;
    finished_ = false;
    uploaded_ = 0;
    errors_ = 0;
    missing_.clear();
    remote_folder_.clear();
    return true;
}

bool REPORT_UPLOAD::try_file(const FOLDER& local, const std::string& remote_folder, const std::string& name) {
    // The server folder is changed only when it differs from the last one, so neighbouring files
    // of one folder share a single change. The name is stored before the change is tried; after a
    // failure it would be wrong, and reconnect clears it.
    if (remote_folder != remote_folder_) {
        remote_folder_ = remote_folder;
        if (!ftp_change_remote_folder(client_.get(), true, true, remote_folder.c_str())) {
            last_error_ = "Could not FTP_CD to folder " + remote_folder;
            return false;
        }
    }
    add_to_log_file("FTP_UPLOAD", ("Uploading file " + name).c_str(), false);
    // With 3 files uploaded and 1 error, the next one is shown as number 5.
    set_status("Uploading " + name + " (" + std::to_string(uploaded_ + errors_ + 1) + " out of " +
               std::to_string(total_) + ")");
    if (!client_->put(local.get_path(), name.c_str())) {
        last_error_ = "Could not FTP_UPLOAD file " + name;
        add_to_log_file("FTP_UPLOAD", "ERROR", false);
        return false;
    }
    add_to_log_file("FTP_UPLOAD", "Success", false);
    return true;
}

bool REPORT_UPLOAD::reconnect() {
    // A new connection does not start in the folder of the old one, so the remembered folder is
    // cleared and try_file must enter it again.
    remote_folder_.clear();
    for (int32_t attempt = 1; attempt <= REPORT_UPLOAD_RECONNECTS; ++attempt) {
        set_status(std::string("FTP error, trying to reconnect (") + UTILITY_FUNCTIONS::get_order_string(attempt) +
                   " attempt)");
        client_.reset();
        // Connected without the progress callback, which only the archive upload uses.
        if (connect(false)) return true;
        if (pause) pause(REPORT_UPLOAD_RECONNECT_PAUSE_MS);
    }
    client_.reset();
    return false;
}

// Called after reconnect has given up and dropped the client, so any further upload_next_file
// returns false at once.
void REPORT_UPLOAD::lost_connection() {
    last_error_ = "Lost connection";
    uploading_ = false;
    finished_ = true;
    set_status("Lost connection");
    ++errors_;
}

void REPORT_UPLOAD::end_list_status() {
    std::string text = "Uploaded " + std::to_string(uploaded_) + " files, out of " + std::to_string(total_);
    // With 10 uploaded of 12 and 2 errors the text reads "Uploaded 10 files, out of 12, with 2
    // errors". The full stop after the errors is added only when missing files follow.
    text += errors_ == 0 ? std::string(".") : ", with " + std::to_string(errors_) + " errors";
    if (!missing_.empty()) {
        // The files the list names that this computer does not have, the first few by name.
        text += errors_ == 0 ? " " : ". ";
        text += "Not found on this computer: ";
        const size_t named = std::min<size_t>(missing_.size(), REPORT_UPLOAD_MISSING_NAMED);
        for (size_t i = 0; i < named; ++i) text += (i > 0 ? ", " : "") + missing_[i];
        // Were the limit 3, five missing files would give three names and "and 2 more".
        if (missing_.size() > named) text += " and " + std::to_string(missing_.size() - named) + " more";
        text += ".";
    }
    set_status(text);
}

// Each step that has got past the first test of upload_next_file returns through here, which makes
// the gap between two files the point where a typed escape takes effect. The step's own result
// passes through unchanged, so true does not mean that the upload goes on. The connection stays
// open until it is closed elsewhere.
bool REPORT_UPLOAD::after_call(bool result) {
    if (escape_typed && escape_typed()) {
        last_error_ = "Upload cancelled";
        uploading_ = false;
        finished_ = true;
        set_status("Upload cancelled");
    }
    return result;
}

// Handles one line of the list per call, so the caller can keep its window alive between files.
// The end is noticed only by the call after the last line: a list of 3 lines takes 4 calls.
bool REPORT_UPLOAD::upload_next_file() {
    if (client_ == nullptr || !list_open_) return false;
    last_error_.clear();
    if (next_line_ >= lines_.size()) {
        end_list_status();
        uploading_ = false;
        finished_ = true;
        return after_call(true);
    }
    // The position moves on before the work starts, so a file that fails is not taken up again by
    // the next call.
    const std::string line = lines_[next_line_++];
    // A usable line has the code, a tab and at least one character of name: "i", tab, "a.png"
    // gives code i and the name "a.png".
    if (line.size() <= 2 || line[1] != '\t') return after_call(false);
    const char code = line[0];
    const std::string name = line.substr(2);
    const char* folder_of_code = remote_folder_of(code);
    int32_t league_folder = 0;
    const char* member_folder = nullptr;
    const FOLDER* local = nullptr;
    // Both tables must know the code: one gives the server folder, the other the local one.
    if (folder_of_code != nullptr && path_code_folder(code, league_folder, member_folder))
        local = database_.get_folder(static_cast<LEAGUE_FOLDER>(league_folder));
    if (local == nullptr) {
        ++errors_;
        return after_call(false);
    }
    if (!local->file_exists(name.c_str())) {
        // Nothing to send: the step is done (the rest of the set goes on) and the file is named at the end.
        last_error_ = "Could not upload file because source file does not exist: " + name;
        missing_.push_back(name);
        ++uploaded_;
        return after_call(true);
    }
    const std::string remote = std::string(database_.world->report_upload.path.c_str()) + folder_of_code;
    // The connection is renewed after each failure, even the last one. With 3 tries a stubborn
    // file costs 3 sends and 3 reconnects, and the next file then starts on a fresh connection.
    for (int32_t attempt = 1;; ++attempt) {
        if (try_file(*local, remote, name)) {
            ++uploaded_;
            return after_call(true);
        }
        const std::string failure = last_error_;
        if (!reconnect()) {
            lost_connection();
            return after_call(false);
        }
        if (attempt >= REPORT_UPLOAD_TRIES) {
            // Given up: the server never took it, though it answers.
            last_error_ = failure;
            ++errors_;
            return after_call(false);
        }
    }
}

bool REPORT_UPLOAD::start_archive_upload(const FOLDER& folder, const std::string& archive_name) {
    if (!common_start(true)) return false;
    set_status("Please wait, uploading archive...");
    last_percent_ = 0;
    archive_size_ = 0;
    // Only the address is kept, so the caller's folder object must live until upload_archive has
    // run.
    archive_folder_ = &folder;
    archive_name_ = archive_name;
    // Opened at its end, so that the read position is the file's size.
    std::ifstream in(folder.get_file_path(archive_name.c_str()), std::ios::binary | std::ios::ate);
    if (!in) {
        set_status("Error: could not open source file");
        close_connection();
        return false;
    }
    archive_size_ = static_cast<int64_t>(in.tellg());
    archive_pending_ = true;
    archive_done_ = false;
    uploaded_ = 0;
    errors_ = 0;
    remote_folder_.clear();
    return true;
}

// Sends the whole archive in one call that returns only when the transfer has ended; until then
// the caller hears of it through archive_progress alone.
bool REPORT_UPLOAD::upload_archive() {
    if (client_ == nullptr || archive_folder_ == nullptr) return false;
    bool uploaded = false;
    if (!archive_name_.empty()) {
        if (!ftp_change_remote_folder(client_.get(), true, true, database_.world->report_upload.path.c_str())) {
            set_status("Error: Could not open export directory on server");
        } else if (!archive_folder_->file_exists(archive_name_.c_str())) {
            set_status("Error: Archive file not found");
        } else {
            uploaded = ftp_put_whole(*client_, *archive_folder_, archive_name_);
            set_status(uploaded ? "Archive file has been uploaded" : "Error: Could not upload archive file");
        }
    }
    archive_pending_ = false;
    archive_done_ = true;
    const std::string status = status_;
    // Closes the connection on success and failure alike, so another archive needs a new
    // start_archive_upload.
    cancel_upload();
    status_ = status;
    return uploaded;
}

void REPORT_UPLOAD::cancel_upload() {
    uploading_ = false;
    archive_pending_ = false;
    close_connection();
}

// May be called repeatedly and without a client. It sets the uploaded and error counts to 0, so
// they must be read before it runs, while the total and the list of missing files stay.
void REPORT_UPLOAD::close_connection() {
    if (client_ != nullptr) client_->close();
    client_.reset();
    lines_.clear();
    list_open_ = false;
    next_line_ = 0;
    uploaded_ = 0;
    errors_ = 0;
}
