// FTP_UPLOAD_DIALOG ("Create Reports & FTP Upload" and the report sets' settings dialogs): which reports a
// report set builds for which league, their creation, and the upload of the report files to the league's web
// server file by file or as one archive, or their copy into a folder.
//
// Mode 0 has two pages (the selection, then the upload); modes 1 and 2 are the set's settings (2 without the
// days field); mode 3 is the automator's, never shown. The upload itself is REPORT_UPLOAD's
// (online/report_upload.h), one list line per frame on screen.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "framework/dialog_base.h"

class REPORTS_SET;
class REPORT_UPLOAD;
class WM_GRID;
class WM_SCRIPT;
class WM_SCREEN_OBJECT;

constexpr const char* REPORT_UPLOAD_TIME_FILE = "last_date_report_files_uploaded.dat";

class FTP_UPLOAD_DIALOG : public DIALOG_BASE {
public:
    enum : int32_t {
        ID_DAYS = 5,
        ID_LEVEL = 7,
        ID_UPLOAD_FILES = 9,
        ID_SELECT_FOLDER = 10,
        ID_COPY_FILES = 11,
        ID_COPY_IMAGES = 12,
        ID_UPDATE_PICTURES = 13,
        ID_CREATE_ARCHIVE = 14,
        ID_UPLOAD_ARCHIVE = 15,
        ID_SELECT_REPORTS = 16,
        ID_CREATE_REPORTS = 17,
        ID_CHOOSER_OK = 18,
        ID_CHOOSER_CANCEL = 19,
        ID_UPLOAD_MODE = 20,
        ID_CHOOSER_HELP = 21,
        ID_LOG_DATE = 22,
        ID_RESET_DATE = 23,
        ID_POSITIVE = 30,
        ID_NEGATIVE = -5,
        ID_HELP = 1010,
    };

    FTP_UPLOAD_DIALOG(const char* title, const char* set_name, const char* positive, const char* negative, int32_t page,
                      int32_t mode, bool mode_toggle);
    ~FTP_UPLOAD_DIALOG() override;
    int32_t monitor() override;
    bool setup();
    int32_t handle_code(int32_t id, WM_SCREEN_OBJECT* widget);
    void load_report_set();
    void store_settings();
    bool create_reports();
    bool create_archive();
    // The upload of the set's files, file by file (one line a call) or as the archive (under its progress
    // window "Uploading file..."); a start that cannot be made shows why. The last status text says how it
    // ended ("Lost connection", "Upload cancelled", ...).
    bool start_upload();
    bool upload_next_file();
    bool start_archive_upload();
    bool upload_archive();
    bool uploading() const;
    const std::string& get_status_text() const;
    void copy_files_now();
    void set_copy_folder(const std::string& folder);
    void set_status_text(const std::string& text);
    void log_upload_date(bool reset);

    static int32_t handle_callback(WM_SCREEN_OBJECT* widget, intptr_t dialog, intptr_t id);
    static int32_t frame_callback(WM_SCREEN_OBJECT* widget, intptr_t code, intptr_t data);
    static int32_t chooser_callback(WM_SCREEN_OBJECT* widget, intptr_t code, intptr_t data);

    WM_SCREEN_OBJECT* widget(int32_t id) const;
    const std::string& status() const { return status_; }
    REPORT_UPLOAD& upload() { return *upload_; }

    int32_t mode = 0;
    bool mode_toggle = false;
    int32_t page = 0;
    bool rebuild_requested = false;
    std::string set_name;
    std::unique_ptr<REPORTS_SET> set;
    int16_t days = 7;
    bool reports_created = false;
    bool archive_created = false;
    std::string archive_name;
    std::string copy_folder;
    // The texts of the page's labels, top to bottom.
    std::vector<std::string> labels;

private:
    void add_selection_page();
    void add_upload_page();
    std::string level_text() const;
    std::string mode_text() const;

    std::unique_ptr<REPORT_UPLOAD> upload_;
    WM_GRID* grid_ = nullptr;
    WM_SCRIPT* status_lines_[2] = {};
    std::map<int32_t, WM_SCREEN_OBJECT*> widgets_;
    std::string status_;
    int32_t file_start_ = 0;
    int32_t archive_start_ = 0;
    int32_t shown_percent_ = 0;  // the archive's progress shown in the progress window
};

// "Create Reports & FTP Upload" (mode 0) and "Create Almanac Reports - Settings" (mode 2) over the upper bar.
bool open_report_upload_dialog();
bool open_almanac_report_settings_dialog();
// "Create Reports & FTP Upload - Settings" (mode 1, the upload mode may be toggled).
bool open_report_upload_settings_dialog();
// The automator's report step, through the dialog in its automator mode: the online league's report set
// created, then uploaded as its upload mode says under the progress window "Uploading files... (Hit ESC to
// cancel)", where Escape cancels. status gets the upload's last status text. True when every stage answered
// true (an upload cancelled between two files too).
bool run_online_league_reports(std::string& status);
