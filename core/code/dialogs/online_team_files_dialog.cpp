// The commissioner's download of every club's team file.
#include "dialogs/online_team_files_dialog.h"

#include <string>

#include "browser/help_engine.h"
#include "database/database.h"
#include "framework/dialog_base.h"
#include "framework/online_options.h"
#include "model/world/world.h"
#include "mytools/ui_services.h"
#include "online/team_file_transfer.h"
#include "wm_grid.h"
#include "wm_script.h"
#include "wm_skin_access.h"
#include "wm_system.h"
#include "zirk/input_keys.h"
#include "zirk/input_state.h"

namespace {

// The status line, the error line and the cells' widgets are built from this height, while a grid
// row is 2 higher: the two lines take 0 to 21 and 22 to 43, and the grid starts at 48 with rows of
// 24.
constexpr int32_t ONLINE_TEAM_FILES_DIALOG_ROW_HEIGHT = 22;
constexpr uint32_t RED = 0xFFFF0000u;
constexpr uint32_t GREEN = 0xFF00FF00u;

// A year of 0 stands for "no date" and gives an empty cell. Otherwise each part is padded with
// zeros, so hour 9, minute 5, second 7 end the text as "09:05:07".
std::string time_text(const CALENDAR_DATE& date) {
    if (date.year == 0) return "";
    char text[32];
    std::snprintf(text, sizeof text, "%02d/%02d/%04d %02d:%02d:%02d", date.month, date.day, date.year, date.hour,
                  date.minute, date.second);
    return text;
}

}  // namespace

DOWNLOAD_LEAGUE_FILES::DOWNLOAD_LEAGUE_FILES(DATABASE& database, const char* title)
    : DIALOG_BASE(skin_holder(), 900, 500, title, BUTTON_CHOICE{"Help", ID_HELP, 0, BUTTON_HELP},
                  BUTTON_CHOICE{"Start Download", ID_START, 0, BUTTON_POSITIVE},
                  BUTTON_CHOICE{"Cancel", ID_CANCEL, 0, BUTTON_NEGATIVE}, frame_callback, nullptr, nullptr),
      run_(std::make_unique<TEAM_FILES_DOWNLOAD>(database)) {
    // The run must exist before this call, because setup() makes its rows from run_->rows(). A
    // failed setup is reported but doesn't end the construction.
    if (!setup()) error_msgbox("DOWNLOAD_LEAGUE_FILES::DOWNLOAD_LEAGUE_FILES - unable to setup");
}

DOWNLOAD_LEAGUE_FILES::~DOWNLOAD_LEAGUE_FILES() {
    // Closing the dialog in the middle of a download stops the run before its object is released.
    if (run_ != nullptr) run_->stop();
}

// Builds two text lines above a grid with the headings in row 0 and one club per row below them.
// Club i sits in grid row i + 1 and in cells[i], and refresh_rows() relies on that pairing. Fails
// when the dialog has no content area.
bool DOWNLOAD_LEAGUE_FILES::setup() {
    if (content_area == nullptr) return false;
    static const int16_t six[6] = {4, 1, 3, 2, 4, 2};
    const WM_STYLE_SET& label_style = get_style_set("DIALOG_LABEL");
    const int32_t cw = content_area->width;
    const int32_t ch = content_area->height;
    status_line = new WM_SCRIPT(label_style, 0, 0, cw - 1, ONLINE_TEAM_FILES_DIALOG_ROW_HEIGHT - 1, "");
    add_child(status_line, true);
    error_line = new WM_SCRIPT(label_style, 0, ONLINE_TEAM_FILES_DIALOG_ROW_HEIGHT, cw - 1, 2 * ONLINE_TEAM_FILES_DIALOG_ROW_HEIGHT - 1, "");
    add_child(error_line, true);
    grid_ = new WM_GRID(0, 2 * ONLINE_TEAM_FILES_DIALOG_ROW_HEIGHT + 4, cw - 1, ch - 1, ONLINE_TEAM_FILES_DIALOG_ROW_HEIGHT + 2, 6, six, get_style_set("DIALOG_LAYOUT_GRID"),
                        get_style_set("DIALOG_LIST_SCROLLBAR"), nullptr, 0);
    grid_->max_rows = -1;
    add_child(grid_, true);
    // Hands the new widget back so that the caller can keep it. The first three columns are
    // written once here; the last three change during the run and are therefore stored in cells.
    const auto cell = [&](int32_t column, int32_t row, const std::string& text) {
        auto* made = new WM_SCRIPT(label_style, 0, 0, 60, ONLINE_TEAM_FILES_DIALOG_ROW_HEIGHT - 1, text.c_str());
        grid_->set_cell(column, row, made);
        return made;
    };
    const char* headings[6] = {"Team", "ID", "Local file date/time", "FTP status", "File status", "Team date"};
    for (int32_t c = 0; c < 6; ++c) cell(c, 0, headings[c]);
    cells.clear();
    int32_t row = 1;
    for (const TEAM_FILE_ROW& entry : run_->rows()) {
        cell(0, row, entry.text);
        cell(1, row, std::to_string(entry.team_id));
        cell(2, row, time_text(entry.local_time));
        ROW_CELLS made;
        made.ftp = cell(3, row, "");
        made.file = cell(4, row, "");
        made.date = cell(5, row, "");
        cells.push_back(made);
        ++row;
    }
    // The last three columns were made empty, so this gives them and the two lines their first
    // texts.
    refresh_rows();
    return true;
}

void DOWNLOAD_LEAGUE_FILES::refresh_rows() {
    const std::vector<TEAM_FILE_ROW>& rows = run_->rows();
    // Stopping at the shorter of the two lists keeps the index valid when setup() failed and left
    // cells empty.
    for (size_t i = 0; i < rows.size() && i < cells.size(); ++i) {
        ROW_CELLS& row = cells[i];
        row.ftp->set_text(rows[i].ftp_cell().c_str());
        row.file->set_text(rows[i].file_cell().c_str());
        // row.red goes into this call and decides the colour on the next line, so the text has to
        // come first.
        row.date->set_text(run_->team_date_cell(rows[i], row.red).c_str());
        row.date->set_text_colour(row.red ? RED : GREEN);
    }
    if (status_line != nullptr) status_line->set_text(run_->status_line().c_str());
    if (error_line != nullptr) error_line->set_text(run_->error_line().c_str());
}

// Start merely arms connect_stage; the work is done by the later calls of monitor(). Cancel
// answers 4 and the other codes 0.
int32_t DOWNLOAD_LEAGUE_FILES::handle_code(int32_t id) {
    switch (id) {
    case ID_START:
        // A second press while connecting or downloading changes nothing.
        if (!run_->loading() && connect_stage == 0) connect_stage = 1;
        return 0;
    case ID_CANCEL:
        run_->stop();
        // Drops a connection still being counted down, which monitor() would otherwise start after
        // the cancel.
        connect_stage = 0;
        refresh_rows();
        // Must follow refresh_rows(), which puts the run's own status text on this line.
        if (status_line != nullptr) status_line->set_text("Download canceled.");
        return 4;
    case ID_HELP: open_help_for(nullptr, HELP_PAGE); return 0;
    default: return 0;
    }
}

// Advances the dialog by one small piece per call: the countdown to the connection, one step of
// the download, or the normal dialog handling. After Start the stage goes 1, 2, 3 over two calls,
// and the third call sets it back to 0 and starts the run. The "Connecting to server..." text is
// thus set two calls before start() is entered.
int32_t DOWNLOAD_LEAGUE_FILES::monitor() {
    if (connect_stage > 0) {
        if (connect_stage == 1 && status_line != nullptr) status_line->set_text("Connecting to server...");
        if (connect_stage < 3) {
            ++connect_stage;
            return 0;
        }
        connect_stage = 0;
        // The options are applied before start() so that they are in place when the run begins.
        apply_online_options();
        run_->start();
        refresh_rows();
        return 0;
    }
    if (run_->loading()) {
        run_->step();
        refresh_rows();
        return 0;
    }
    if (input_state.last_key == VK_F1) {
        // Clears the key, or the next call would open the help again.
        input_state.last_key = -1;
        open_help_for(nullptr, HELP_PAGE);
        return 0;
    }
    return DIALOG_BASE::monitor();
}

int32_t DOWNLOAD_LEAGUE_FILES::frame_callback(WM_SCREEN_OBJECT* widget, intptr_t code, intptr_t) {
    DOWNLOAD_LEAGUE_FILES* self = enclosing_dialog<DOWNLOAD_LEAGUE_FILES>(widget);
    if (self == nullptr) {
        error_msgbox("DOWNLOAD_LEAGUE_FILES::handle_callback - invalid object");
        return 0;
    }
    return self->handle_code(static_cast<int32_t>(code));
}

bool open_team_files_download_dialog() {
    if (gs_game_database == nullptr || gs_game_database->world == nullptr) return false;
    const TRANSFER_SETTINGS& ftp = gs_game_database->world->team_file_transfer;
    // The tests run in order and the first gap wins: with both host and port unset, the message is
    // about the host. Null means that all three are filled in.
    const char* missing = ftp.host.is_empty()   ? "Please enter a host name first."
                          : ftp.user.is_empty() ? "Please enter the FTP user name first."
                          : ftp.port < 1        ? "Please enter a valid FTP port first."
                                                : nullptr;
    if (missing != nullptr) {
        msgbox("Cannot start FTP Download", (std::string(missing) + " You'll find the FTP options in the Game Setup screen.").c_str());
        return false;
    }
    auto* dialog = new DOWNLOAD_LEAGUE_FILES(*gs_game_database, "FTP Download");
    if (WM_SCREEN_AREA* area = wm_area(WM_AREA_UPPER)) area->add_top_level_object(dialog, false);
    dialog->show();
    return true;
}
