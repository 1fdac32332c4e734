// The upload of a report set to the league's web server with the report upload settings: file by file
// along the set's files list ("<set>_files.txt" in "import_export"), each file into the folder of its path
// code below the settings' path, or the reports archive whole.
//
// A file whose transfer fails is tried again after a reconnection (at most four connection attempts in a
// row, 3 s apart, then "Lost connection"); after three failed tries it is given up and counted as an
// error. A file missing on this computer is passed over as done, and the status at the end of the list names
// the missing files. The archive is sent under a temporary name and renamed once complete. Nothing here opens
// a window: the upload dialog and the automator drive it.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class DATABASE;
class FOLDER;
class FTP_CLIENT;

// Tries of one file before it is given up.
constexpr int32_t REPORT_UPLOAD_TRIES = 3;
// Connection attempts in a row before the upload ends with "Lost connection".
constexpr int32_t REPORT_UPLOAD_RECONNECTS = 4;
constexpr int32_t REPORT_UPLOAD_RECONNECT_PAUSE_MS = 3000;
// The missing files the final status names; more are counted.
constexpr size_t REPORT_UPLOAD_MISSING_NAMED = 10;

class REPORT_UPLOAD {
public:
    explicit REPORT_UPLOAD(DATABASE& database);
    ~REPORT_UPLOAD();
    REPORT_UPLOAD(const REPORT_UPLOAD&) = delete;
    REPORT_UPLOAD& operator=(const REPORT_UPLOAD&) = delete;

    // Checks the settings, connects and opens the list; false with the message box in box_title/box_text
    // (empty title: an error already shown), the status " ".
    bool start_upload(const std::string& list_name);
    // One line of the list; see the header comment. True when the line's file was uploaded or the list
    // ended.
    bool upload_next_file();
    // Checks the settings, connects and measures the archive of the folder.
    bool start_archive_upload(const FOLDER& folder, const std::string& archive_name);
    // Sends the archive into the settings' path; true when it was uploaded. Ends the upload either way.
    bool upload_archive();
    // Every state back to idle, the connection closed.
    void cancel_upload();
    void close_connection();

    bool uploading() const { return uploading_; }
    bool finished() const { return finished_; }
    bool archive_pending() const { return archive_pending_; }
    bool archive_done() const { return archive_done_; }
    int32_t total() const { return total_; }
    int32_t uploaded() const { return uploaded_; }
    int32_t errors() const { return errors_; }
    const std::string& status() const { return status_; }
    const std::string& last_error() const { return last_error_; }
    // The list's files this computer did not have, in list order.
    const std::vector<std::string>& missing_files() const { return missing_; }
    const std::string& box_title() const { return box_title_; }
    const std::string& box_text() const { return box_text_; }
    int64_t archive_size() const { return archive_size_; }

    // The hooks of the caller: every status text shown, the pause between connection attempts, Escape
    // typed (polled after each file), and the archive's progress (percent; true cancels).
    std::function<void(const std::string&)> on_status;
    std::function<void(int32_t milliseconds)> pause;
    std::function<bool()> escape_typed;
    std::function<bool(int32_t percent)> archive_progress;

private:
    bool common_start(bool with_progress);
    bool connect(bool with_progress);
    void set_status(const std::string& text);
    // Enters the folder when it changed and sends the file; false with last_error_ set.
    bool try_file(const FOLDER& local, const std::string& remote_folder, const std::string& name);
    // The reconnection series; false after the last failed attempt ("Lost connection").
    bool reconnect();
    void lost_connection();
    void end_list_status();
    bool after_call(bool result);

    DATABASE& database_;
    std::unique_ptr<FTP_CLIENT> client_;
    std::vector<std::string> lines_;  // the list while open
    std::vector<std::string> missing_;
    size_t next_line_ = 0;
    bool list_open_ = false;
    int32_t total_ = 0;
    int32_t uploaded_ = 0;
    int32_t errors_ = 0;
    std::string remote_folder_;
    std::string status_;
    std::string last_error_;
    std::string box_title_;
    std::string box_text_;
    bool uploading_ = false;
    bool finished_ = false;
    bool archive_pending_ = false;
    bool archive_done_ = false;
    const FOLDER* archive_folder_ = nullptr;
    std::string archive_name_;
    int64_t archive_size_ = 0;
    int32_t last_percent_ = 0;
};
