// LEAGUE_FILES_UPLOAD_DIALOG ("Archive & Upload League Files"): the commissioner's three steps that publish
// the league to the general managers: the files list, its archive and the archive's upload to the league
// file upload settings' folder. Its options live in "dialog_league_files_upload.cfg" of the settings folder.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "framework/dialog_base.h"
#include "online/league_files.h"
#include "online/league_upload.h"

class WM_GRID;
class WM_SCRIPT;
class WM_SCREEN_OBJECT;

class LEAGUE_FILES_UPLOAD_DIALOG : public DIALOG_BASE {
public:
    enum : int32_t {
        ID_BOX_SCORE_DAYS = 5,
        ID_GAME_LOG_DAYS = 6,
        ID_MESSAGE_DAYS = 7,
        ID_REPLAY_DAYS = 17,
        ID_CREATE_ARCHIVE = 9,
        ID_UPLOAD_ARCHIVE = 10,
        ID_DESTINATION = 11,
        ID_NAMES = 12,
        ID_RETIRED = 13,
        ID_IMAGES = 14,
        ID_OPEN_FOLDER = 15,
        ID_LOG_DATE = 16,
        ID_POSITIVE = -4,
        ID_NEGATIVE = -5,
        ID_HELP = 1014,
    };

    LEAGUE_FILES_UPLOAD_DIALOG(const char* title, const char* positive, const char* negative, int32_t mode);
    ~LEAGUE_FILES_UPLOAD_DIALOG() override;
    int32_t monitor() override;
    bool setup();
    int32_t handle_code(int32_t id, WM_SCREEN_OBJECT* widget);
    // The day limit of a field's id (0..5000, 0 all), its text refreshed when asked.
    void set_days(int32_t id, int16_t days, bool refresh_field);
    void set_destination_folder(const std::string& text);
    bool update_files_status();
    bool run_create_archive();
    bool start_upload();
    bool upload_archive();
    void cancel_upload();
    bool save_options();
    void read_options();

    static int32_t handle_callback(WM_SCREEN_OBJECT* widget, intptr_t dialog, intptr_t id);
    static int32_t frame_callback(WM_SCREEN_OBJECT* widget, intptr_t code, intptr_t data);

    WM_SCREEN_OBJECT* widget(int32_t id) const;
    const std::string& status() const { return status_; }

    int32_t mode = 0;
    LEAGUE_FILES_SELECTION selection;  // the day limits, the league rows and the three options
    std::string destination;
    std::string archive_name;
    std::string archive_folder;  // where the archive was made (the destination of that moment)
    int32_t files_created = 0;
    bool database_saved = false;
    int32_t start_counter = 0;
    std::vector<std::string> labels;

private:
    void set_status(const std::string& text);
    void sync_boxes();

    WM_GRID* grid_ = nullptr;
    WM_SCRIPT* status_line_ = nullptr;
    WM_SCRIPT* files_label_ = nullptr;
    std::map<int32_t, WM_SCREEN_OBJECT*> widgets_;
    std::string status_;
    bool upload_ready_ = false;
    // The archive being uploaded: its size and the percentage the progress box shows.
    int64_t archive_size_ = 0;
    int32_t shown_percent_ = 0;
    class DATABASE* owner_ = nullptr;  // the world the dialog was opened on
};

bool open_league_upload_dialog();
// "Archive & Upload League Files - Settings": the options alone, kept by "Save settings".
bool open_league_upload_settings_dialog();
