// The commissioner's league file upload dialog.
#include "dialogs/online_league_upload_dialog.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <fstream>

#include "browser/help_engine.h"
#include "database/database.h"
#include "framework/dialog_base.h"
#include "framework/online_options.h"
#include "model/world/world.h"
#include "mytools/file_name_texts.h"
#include "mytools/path_parts.h"
#include "mytools/program_launch.h"
#include "mytools/ui_services.h"
#include "online/league_upload.h"
#include "wm_button.h"
#include "wm_grid.h"
#include "wm_script.h"
#include "wm_skin_access.h"
#include "wm_system.h"
#include "wm_text_edit.h"
#include "zirk/data_file.h"
#include "zirk/folder.h"
#include "zirk/input_keys.h"
#include "zirk/input_state.h"

namespace {

constexpr int32_t ONLINE_LEAGUE_UPLOAD_DIALOG_WIDTH = 700;
constexpr int32_t ONLINE_LEAGUE_UPLOAD_DIALOG_HEIGHT = 630;
constexpr int32_t ONLINE_LEAGUE_UPLOAD_DIALOG_ROW_HEIGHT = 24;

// The selection's slot of a days field.
int32_t day_slot(int32_t id) {
    switch (id) {
    case LEAGUE_FILES_UPLOAD_DIALOG::ID_BOX_SCORE_DAYS: return DAY_LIMIT_BOX_SCORES;
    case LEAGUE_FILES_UPLOAD_DIALOG::ID_GAME_LOG_DAYS: return DAY_LIMIT_GAME_LOGS;
    case LEAGUE_FILES_UPLOAD_DIALOG::ID_MESSAGE_DAYS: return DAY_LIMIT_MESSAGES;
    case LEAGUE_FILES_UPLOAD_DIALOG::ID_REPLAY_DAYS: return DAY_LIMIT_REPLAYS;
    default: return -1;
    }
}

bool& row_flag(LEAGUE_FILES_ROW& row, int32_t column) {
    return column == 0 ? row.team_news : column == 1 ? row.league_news : row.player_history;
}

}  // namespace

LEAGUE_FILES_UPLOAD_DIALOG::LEAGUE_FILES_UPLOAD_DIALOG(const char* title, const char* positive, const char* negative,
                                                       int32_t dialog_mode)
    : DIALOG_BASE(skin_holder(), 0, 0, ONLINE_LEAGUE_UPLOAD_DIALOG_WIDTH, ONLINE_LEAGUE_UPLOAD_DIALOG_HEIGHT, title, BUTTON_CHOICE{positive, ID_POSITIVE, 0, BUTTON_POSITIVE},
                  BUTTON_CHOICE{negative, ID_NEGATIVE, 0, BUTTON_NEGATIVE}, frame_callback),
      mode(dialog_mode),
      owner_(gs_game_database) {
    centre();
    if (gs_game_database != nullptr && gs_game_database->world != nullptr) {
        selection = default_league_files_selection(*gs_game_database);
        for (int16_t& days : selection.days) days = 7;
        if (const FOLDER* folder = gs_game_database->get_folder(LEAGUE_FOLDER_IMPORT_EXPORT)) destination = folder->get_path();
    }
    if (!setup()) error_msgbox("LEAGUE_FILES_UPLOAD_DIALOG::LEAGUE_FILES_UPLOAD_DIALOG - unable to setup");
}

LEAGUE_FILES_UPLOAD_DIALOG::~LEAGUE_FILES_UPLOAD_DIALOG() {
    // Only into the world it was opened on.
    if (mode != 1 && owner_ != nullptr && gs_game_database == owner_) save_options();
}

WM_SCREEN_OBJECT* LEAGUE_FILES_UPLOAD_DIALOG::widget(int32_t id) const {
    const auto found = widgets_.find(id);
    return found != widgets_.end() ? found->second : nullptr;
}

bool LEAGUE_FILES_UPLOAD_DIALOG::setup() {
    if (content_area == nullptr || gs_game_database == nullptr || gs_game_database->world == nullptr) return false;
    const auto self = reinterpret_cast<intptr_t>(this);
    const WM_STYLE_SET& label_style = get_style_set("DIALOG_LABEL");
    const int32_t cw = content_area->width;
    const int32_t ch = content_area->height;
    static const int16_t one[1] = {1};
    static const int16_t two[2] = {3, 1};
    static const int16_t four[4] = {3, 1, 1, 1};
    grid_ = new WM_GRID(0, 0, cw - 1, ch - 2 * ONLINE_LEAGUE_UPLOAD_DIALOG_ROW_HEIGHT - 4, ONLINE_LEAGUE_UPLOAD_DIALOG_ROW_HEIGHT + 4, 1, one, get_style_set("DIALOG_LAYOUT_GRID"),
                        get_style_set("DIALOG_LIST_SCROLLBAR"), nullptr, 0);
    grid_->max_rows = -1;
    add_child(grid_, true);
    int32_t row = 0;
    const auto label = [&](int32_t column, const char* text) {
        grid_->set_cell(column, row, new WM_SCRIPT(label_style, 0, 0, 60, ONLINE_LEAGUE_UPLOAD_DIALOG_ROW_HEIGHT - 1, text));
        labels.emplace_back(text);
    };
    const auto button = [&](int32_t column, const char* caption, int32_t id, bool enabled) {
        auto* made = new WM_BUTTON(get_style_set("DIALOG_BUTTON_NORMAL"), self, handle_callback, 0, 0, 120, ONLINE_LEAGUE_UPLOAD_DIALOG_ROW_HEIGHT - 1,
                                   caption, nullptr, id, WM_BUTTON_CLICK);
        made->set_enabled(enabled);
        widgets_[id] = made;
        grid_->set_cell(column, row, made);
        labels.emplace_back(caption);
    };
    const auto box = [&](int32_t column, const char* caption, int32_t id, bool on) {
        auto* made = new WM_CHECK_BOX(get_style_set("DIALOG_CHECK_BOX"), self, handle_callback, 0, 0, caption, id);
        made->set_checked(on);
        widgets_[id] = made;
        grid_->set_cell(column, row, made);
    };

    grid_->set_row_layout(1, nullptr);
    label(0, "Include");
    ++row;
    grid_->set_row_layout(2, two);
    const struct {
        int32_t id;
        const char* text;
    } day_rows[] = {{ID_BOX_SCORE_DAYS, "Box scores from past X days (0=All):"},
                    {ID_GAME_LOG_DAYS, "Game logs from past X days (0=All):"},
                    {ID_REPLAY_DAYS, "Replay files from past X days (0=All):"},
                    {ID_MESSAGE_DAYS, "Messages from past X days (0=All):"}};
    for (const auto& day_row : day_rows) {
        label(0, day_row.text);
        auto* field = new WM_TEXT_EDIT(get_style_set("DIALOG_TEXT_EDIT"), self, handle_callback, 0, 0, 60, 5,
                                       std::to_string(selection.days[day_slot(day_row.id)]).c_str(), day_row.id);
        field->notify_changes = 1;
        widgets_[day_row.id] = field;
        grid_->set_cell(1, row++, field);
    }
    label(0, "Include file \"names.dat\" (only necessary if changed or if 1st upload):");
    box(1, "", ID_NAMES, true);
    ++row;
    label(0, "Include file \"retired.dat\" (only necessary at the end of a season):");
    box(1, "", ID_RETIRED, true);
    ++row;
    label(0, "Include new and changed images:");
    box(1, "", ID_IMAGES, true);
    ++row;

    grid_->set_row_layout(4, four);
    static const char* const headings[4] = {"League Name", "Team News", "League News", "Player History"};
    for (int32_t c = 0; c < 4; ++c) label(c, headings[c]);
    ++row;
    if (selection.rows.size() > 1) {
        for (const auto& [caption, text, base] : {std::tuple{"Select All", "All", 20}, std::tuple{"Unselect All", "None", 40}}) {
            label(0, caption);
            for (int32_t c = 0; c < 3; ++c) button(c + 1, text, base + c, true);
            ++row;
        }
    }
    for (size_t r = 0; r < selection.rows.size(); ++r) {
        label(0, selection.rows[r].name.c_str());
        for (int32_t c = 0; c < 3; ++c) box(c + 1, "", 100 + 10 * static_cast<int32_t>(r) + c, row_flag(selection.rows[r], c));
        ++row;
    }

    grid_->set_row_layout(2, two);
    label(0, "Destination folder for archive on local drive (press ENTER):");
    auto* folder_field = new WM_TEXT_EDIT(get_style_set("DIALOG_TEXT_EDIT"), self, handle_callback, 0, 0, 200, 255,
                                          destination.c_str(), ID_DESTINATION);
    widgets_[ID_DESTINATION] = folder_field;
    grid_->set_cell(1, row++, folder_field);
    if (mode != 1) {
        grid_->set_row_layout(4, four);
        button(0, "Create archive", ID_CREATE_ARCHIVE, false);
        button(1, "Open archive folder", ID_OPEN_FOLDER, true);
        button(2, "Upload archive", ID_UPLOAD_ARCHIVE, false);
        button(3, "Log date & time", ID_LOG_DATE, true);
        ++row;
        files_label_ = new WM_SCRIPT(label_style, 0, ch - 2 * ONLINE_LEAGUE_UPLOAD_DIALOG_ROW_HEIGHT, cw - 1, ch - ONLINE_LEAGUE_UPLOAD_DIALOG_ROW_HEIGHT - 1, "Files created: 0");
        add_child(files_label_, true);
        status_line_ = new WM_SCRIPT(label_style, 0, ch - ONLINE_LEAGUE_UPLOAD_DIALOG_ROW_HEIGHT, cw - 1, ch - 1, "");
        add_child(status_line_, true);
    }
    read_options();
    return true;
}

void LEAGUE_FILES_UPLOAD_DIALOG::set_status(const std::string& text) {
    status_ = text;
    if (status_line_ != nullptr) status_line_->set_text(text.c_str());
}

void LEAGUE_FILES_UPLOAD_DIALOG::set_days(int32_t id, int16_t days, bool refresh_field) {
    const int32_t slot = day_slot(id);
    if (slot < 0) return;
    selection.days[slot] = days;
    if (refresh_field)
        if (auto* field = dynamic_cast<WM_TEXT_EDIT*>(widget(id))) field->set_text(std::to_string(days).c_str());
}

void LEAGUE_FILES_UPLOAD_DIALOG::set_destination_folder(const std::string& text) {
    destination = text;
    if (destination.empty() && gs_game_database != nullptr)
        if (const FOLDER* folder = gs_game_database->get_folder(LEAGUE_FOLDER_IMPORT_EXPORT)) destination = folder->get_path();
    if (auto* field = dynamic_cast<WM_TEXT_EDIT*>(widget(ID_DESTINATION))) field->set_text(destination.c_str());
}

// The boxes' states into the selection.
void LEAGUE_FILES_UPLOAD_DIALOG::sync_boxes() {
    const auto checked = [this](int32_t id, bool fallback) {
        auto* box = dynamic_cast<WM_CHECK_BOX*>(widget(id));
        return box != nullptr ? box->is_checked() : fallback;
    };
    selection.include_names = checked(ID_NAMES, selection.include_names);
    selection.include_retired = checked(ID_RETIRED, selection.include_retired);
    selection.include_images = checked(ID_IMAGES, selection.include_images);
    for (size_t r = 0; r < selection.rows.size(); ++r)
        for (int32_t c = 0; c < 3; ++c)
            row_flag(selection.rows[r], c) = checked(100 + 10 * static_cast<int32_t>(r) + c, row_flag(selection.rows[r], c));
}

bool LEAGUE_FILES_UPLOAD_DIALOG::save_options() {
    const FOLDER* settings = gs_game_database != nullptr ? gs_game_database->get_folder(LEAGUE_FOLDER_SETTINGS) : nullptr;
    if (settings == nullptr) return false;
    sync_boxes();
    return write_league_upload_options(*settings, selection, destination);
}

void LEAGUE_FILES_UPLOAD_DIALOG::read_options() {
    const FOLDER* settings = gs_game_database->get_folder(LEAGUE_FOLDER_SETTINGS);
    if (settings == nullptr) return;
    sync_boxes();
    std::string folder = destination;
    if (!read_league_upload_options(*settings, selection, folder)) return;
    // The widgets show what was read.
    for (size_t r = 0; r < selection.rows.size(); ++r)
        for (int32_t c = 0; c < 3; ++c)
            if (auto* box = dynamic_cast<WM_CHECK_BOX*>(widget(100 + 10 * static_cast<int32_t>(r) + c)))
                box->set_checked(row_flag(selection.rows[r], c));
    for (int32_t id : {ID_BOX_SCORE_DAYS, ID_GAME_LOG_DAYS, ID_MESSAGE_DAYS, ID_REPLAY_DAYS})
        set_days(id, selection.days[day_slot(id)], true);
    const std::pair<int32_t, bool> boxes[] = {{ID_NAMES, selection.include_names},
                                              {ID_RETIRED, selection.include_retired},
                                              {ID_IMAGES, selection.include_images}};
    for (const auto& [id, on] : boxes)
        if (auto* box = dynamic_cast<WM_CHECK_BOX*>(widget(id))) box->set_checked(on);
    if (folder != destination) set_destination_folder(folder);
}

bool LEAGUE_FILES_UPLOAD_DIALOG::update_files_status() {
    for (int32_t id : {ID_BOX_SCORE_DAYS, ID_GAME_LOG_DAYS, ID_MESSAGE_DAYS, ID_REPLAY_DAYS})
        set_days(id, selection.days[day_slot(id)], true);
    if (!database_saved) {
        gs_game_database->save_database(false);
        database_saved = true;
    }
    sync_boxes();
    if (const FOLDER* settings = gs_game_database->get_folder(LEAGUE_FOLDER_SETTINGS))
        selection.last_upload = read_last_upload_date(*settings);
    std::string error;
    const int32_t lines = create_league_files_list(*gs_game_database, selection, error, [this] {
        set_button_enabled(true, BUTTON_POSITIVE);
        set_button_enabled(true, BUTTON_NEGATIVE);
        set_status("Creating Files...");
    });
    const bool created = lines >= 0;
    if (!created && error == LEAGUE_FILES_LIST_NOT_CREATED) error_msgbox(error.c_str());
    files_created = created ? lines : 0;
    set_status(created ? "Files have been created. Click on 'Create Archive'." : "Files have not been created");
    if (auto* upload = dynamic_cast<WM_BUTTON*>(widget(ID_UPLOAD_ARCHIVE))) upload->set_enabled(false);
    if (auto* archive = dynamic_cast<WM_BUTTON*>(widget(ID_CREATE_ARCHIVE))) archive->set_enabled(true);
    ui_services().close_progress_dialog();
    if (files_label_ != nullptr) files_label_->set_text(("Files created: " + std::to_string(files_created)).c_str());
    return created;
}

bool LEAGUE_FILES_UPLOAD_DIALOG::run_create_archive() {
    archive_name.clear();
    archive_folder.clear();
    if (destination.empty()) return false;
    FOLDER target;
    if (!set_folder_from_path(destination.c_str(), target, true)) {
        error_msgbox("LEAGUE_FILES_UPLOAD_DIALOG::create_archive - could not create or open target folder");
        return false;
    }
    TRANSFER_SETTINGS& record = gs_game_database->world->league_file_upload;
    if (record.file_name.is_empty()) record.file_name = gs_game_database->get_league_folder_name();
    const FILES_ARCHIVE archive = create_files_archive(*gs_game_database, LEAGUE_FILES_LIST, record.file_name.c_str(),
                                                       target, true, "LEAGUE_FILES_UPLOAD_DIALOG::create_archive");
    if (auto* upload = dynamic_cast<WM_BUTTON*>(widget(ID_UPLOAD_ARCHIVE))) upload->set_enabled(true);
    archive_folder = target.get_path();
    if (!archive.created) {
        if (archive.error_for_box) error_msgbox(archive.error.c_str());
        archive_name = archive.name;
        set_status("Error! Could not create archive file " + archive_name);
        return false;
    }
    archive_name = archive.name;
    set_status("Created archive file " + archive.name + " in destination folder");
    return true;
}

bool LEAGUE_FILES_UPLOAD_DIALOG::start_upload() {
    upload_ready_ = false;
    const TRANSFER_SETTINGS& record = gs_game_database->world->league_file_upload;
    const char* missing = record.host.is_empty()   ? "Please enter a host name first."
                          : record.user.is_empty() ? "Please enter the FTP user name first."
                          : record.port < 1        ? "Please enter a valid FTP port first."
                                                   : nullptr;
    if (missing != nullptr) {
        show_ftp_start_refusal("Cannot start FTP Upload",
                               (std::string(missing) + " You'll find the FTP options in the Game Setup screen.").c_str(),
                               FTP_DATA_MISSING_HELP);
        set_status(" ");
        start_counter = 0;
        return false;
    }
    set_status("Please wait, uploading file...");
    FOLDER folder;
    std::ifstream in;
    // The archive is where it was made, whatever the destination field says since.
    if (!archive_folder.empty() && folder.set_absolute_path(archive_folder.c_str()) && !archive_name.empty())
        in.open(folder.get_file_path(archive_name.c_str()), std::ios::binary | std::ios::ate);
    if (!in.is_open() || !in) {
        set_status("Error: could not open source file");
        return false;
    }
    archive_size_ = static_cast<int64_t>(in.tellg());
    shown_percent_ = 0;
    upload_ready_ = true;
    ui_services().show_progress_dialog("Uploading file... (Hit ESC to cancel)", "Starting...", 100, true);
    return true;
}

bool LEAGUE_FILES_UPLOAD_DIALOG::upload_archive() {
    if (!upload_ready_) {
        if (status_ == "Error: could not open source file") set_status("Error: Archive file not found");
        cancel_upload();
        return false;
    }
    FOLDER folder;
    bool uploaded = false;
    if (folder.set_absolute_path(archive_folder.c_str())) {
        std::string text;
        apply_online_options();
        // The progress box follows the transfer: its bar to the percentage sent, its message the archive's size.
        const auto progress = [this](int32_t percent) {
            UI_SERVICES& ui = ui_services();
            if (percent != shown_percent_) {
                for (; shown_percent_ < percent && shown_percent_ < 100; ++shown_percent_) ui.step_progress_dialog();
                shown_percent_ = percent;
                const auto size = static_cast<int32_t>(std::min<int64_t>(archive_size_, INT32_MAX));
                ui.set_progress_message(("Uploading " + std::string(get_file_size_string(size).c_str())).c_str());
            }
            return ui.progress_dialog_open() && ui.progress_cancel_requested();
        };
        uploaded = upload_league_archive(*gs_game_database, folder, archive_name, text, progress);
        // The client reports at most every 300 ms: a quick transfer ends on the full bar all the same.
        if (uploaded) progress(100);
        set_status(text);
    }
    const std::string kept = status_;
    cancel_upload();
    set_status(kept);
    // A server that does not answer is told in a box as well.
    if (!uploaded && kept == LEAGUE_UPLOAD_NOT_CONNECTED) show_ftp_start_refusal("Error", kept.c_str(), 0);
    return uploaded;
}

void LEAGUE_FILES_UPLOAD_DIALOG::cancel_upload() {
    ui_services().close_progress_dialog();
    start_counter = 0;
    upload_ready_ = false;
}

int32_t LEAGUE_FILES_UPLOAD_DIALOG::handle_code(int32_t id, WM_SCREEN_OBJECT* source) {
    if (day_slot(id) >= 0) {
        auto* field = dynamic_cast<WM_TEXT_EDIT*>(source);
        const auto value = static_cast<int16_t>(field != nullptr ? std::atol(field->get_text()) : 0);
        set_days(id, value < 0 || value > 5000 ? int16_t{0} : value, false);
        return 0;
    }
    if ((id >= 20 && id <= 22) || (id >= 40 && id <= 42)) {
        const bool on = id < 40;
        const int32_t column = id - (on ? 20 : 40);
        for (size_t r = 0; r < selection.rows.size(); ++r) {
            row_flag(selection.rows[r], column) = on;
            if (auto* box = dynamic_cast<WM_CHECK_BOX*>(widget(100 + 10 * static_cast<int32_t>(r) + column))) box->set_checked(on);
        }
        return 5;
    }
    switch (id) {
    case ID_CREATE_ARCHIVE: run_create_archive(); return 0;
    case ID_UPLOAD_ARCHIVE:
        if (start_counter == 0) start_counter = 1;
        return 0;
    case ID_DESTINATION: {
        auto* field = dynamic_cast<WM_TEXT_EDIT*>(source);
        set_destination_folder(field != nullptr ? field->get_text() : "");
        return 0;
    }
    case ID_OPEN_FOLDER: {
        // The folder is made when it is not there yet, then shown.
        FOLDER folder;
        if (set_folder_from_path(destination.c_str(), folder, true)) open_folder_with_shell(folder);
        return 0;
    }
    case ID_LOG_DATE: {
        CALENDAR_DATE now;
        now.set_to_now();
        if (const FOLDER* settings = gs_game_database->get_folder(LEAGUE_FOLDER_SETTINGS)) write_last_upload_date(*settings, now);
        return 0;
    }
    case ID_POSITIVE:
        if (mode == 1) {
            save_options();
            return 4;
        }
        update_files_status();
        return 0;
    case ID_NEGATIVE:
        if (mode != 1) {
            cancel_upload();
            set_status("Upload canceled.");
        }
        return 4;
    case ID_HELP: open_help_for(nullptr, ID_HELP); return 0;
    default: return 0;
    }
}

int32_t LEAGUE_FILES_UPLOAD_DIALOG::monitor() {
    if (start_counter > 0) {
        if (start_counter == 1) set_status("Please wait, connecting to server...");
        if (start_counter < 3) {
            ++start_counter;
            return 0;
        }
        start_counter = 0;
        start_upload();
        upload_archive();
        return 0;
    }
    if (input_state.last_key == VK_F1) {
        input_state.last_key = -1;
        open_help_for(nullptr, ID_HELP);
        return 0;
    }
    return DIALOG_BASE::monitor();
}

int32_t LEAGUE_FILES_UPLOAD_DIALOG::handle_callback(WM_SCREEN_OBJECT* widget, intptr_t dialog, intptr_t id) {
    auto* self = reinterpret_cast<LEAGUE_FILES_UPLOAD_DIALOG*>(dialog);
    if (widget == nullptr) {
        error_msgbox("LEAGUE_FILES_UPLOAD_DIALOG::handle_callback - invalid object");
        return 0;
    }
    if (self == nullptr) {
        error_msgbox("LEAGUE_FILES_UPLOAD_DIALOG::handle_callback - invalid bookmarks dialog");
        return 0;
    }
    const int32_t result = self->handle_code(static_cast<int32_t>(id), widget);
    return result == 5 ? 0 : result;
}

int32_t LEAGUE_FILES_UPLOAD_DIALOG::frame_callback(WM_SCREEN_OBJECT* widget, intptr_t code, intptr_t) {
    LEAGUE_FILES_UPLOAD_DIALOG* self = enclosing_dialog<LEAGUE_FILES_UPLOAD_DIALOG>(widget);
    if (self == nullptr) {
        error_msgbox("LEAGUE_FILES_UPLOAD_DIALOG::handle_callback - invalid bookmarks dialog");
        return 0;
    }
    return self->handle_code(static_cast<int32_t>(code), widget);
}

bool open_league_upload_dialog() {
    if (gs_game_database == nullptr || gs_game_database->world == nullptr) return false;
    auto* dialog = new LEAGUE_FILES_UPLOAD_DIALOG("Archive & Upload League Files", "Create Files", "Close", 0);
    if (WM_SCREEN_AREA* area = wm_area(WM_AREA_UPPER)) area->add_top_level_object(dialog, false);
    dialog->show();
    return true;
}

bool open_league_upload_settings_dialog() {
    if (gs_game_database == nullptr || gs_game_database->world == nullptr) return false;
    auto* dialog = new LEAGUE_FILES_UPLOAD_DIALOG("Archive & Upload League Files - Settings", "Save settings", "Cancel", 1);
    if (WM_SCREEN_AREA* area = wm_area(WM_AREA_UPPER)) area->add_top_level_object(dialog, false);
    dialog->show();
    return true;
}
