// The report creation and upload dialog of an online league, and the report sets' settings dialogs.
#include "dialogs/online_report_upload_dialog.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "browser/help_engine.h"
#include "database/database.h"
#include "database/folder_shortcuts.h"
#include "dialogs/select_file_dialog.h"
#include "dialogs/small_setting_dialogs.h"
#include "framework/dialog_base.h"
#include "framework/online_options.h"
#include "framework/placeholder_page.h"
#include "model/league/league.h"
#include "model/world/world.h"
#include "mytools/file_name_texts.h"
#include "mytools/ui_services.h"
#include "online/league_files.h"
#include "online/report_upload.h"
#include "reports/report_sets.h"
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

// The upload's refusal to start: missing settings in the box with their help, other reasons in the modal box.
void show_start_refusal(const REPORT_UPLOAD& upload) {
    // An empty title means the upload gave no reason to show, so the refusal stays silent. The
    // caller still learns of it from the false result of the start.
    if (upload.box_title().empty()) return;
    // The title doubles as the selector between the two boxes, so this text must match the title
    // the upload sets letter for letter. A changed title would send missing settings to the plain
    // box without their help.
    if (upload.box_title() == "Cannot start FTP Upload") {
        show_ftp_start_refusal(upload.box_title().c_str(), upload.box_text().c_str(), FTP_DATA_MISSING_HELP);
        return;
    }
    msgbox(upload.box_title().c_str(), upload.box_text().c_str());
}

constexpr int32_t ONLINE_REPORT_UPLOAD_DIALOG_WIDTH = 900;
constexpr int32_t ONLINE_REPORT_UPLOAD_DIALOG_HEIGHT = 640;
constexpr int32_t ONLINE_REPORT_UPLOAD_DIALOG_ROW_HEIGHT = 24;
// The index is also the flag index of a league's entry: column 0 is the name and has no check box,
// columns 1 to 7 show flags[1] to flags[7]. Reordering the texts without the flags would mislabel
// the boxes.
constexpr const char* COLUMNS[8] = {"League Name", "Teams", "Players", "Box Scores", "Game Logs", "News", "Scores", "History"};

// The dialog that opened the folder chooser last. The chooser's callback is static and gets no
// pointer to this dialog, so it finds its way back through here; the destructor clears it.
FTP_UPLOAD_DIALOG* report_upload_chooser_owner = nullptr;

// The local folder of a path code and the sub-folder of the copy (empty: the copy folder itself).
const char* copy_subfolder(char code) {
    // The code is the first character of a line in the files list. An unknown code gives null,
    // which copy_files_now skips, while 'a' gives an empty text and stays a valid code, so the two
    // results must be kept apart.
    switch (code) {
    case 'a': return "";
    case 'b': return "leagues";
    case 'c': return "teams";
    case 'd': return "players";
    case 'e': return "box_scores";
    case 'f': return "game_logs";
    case 'g': return "coaches";
    case 'h': return "history";
    case 'i': return "images";
    default: return nullptr;
    }
}

// Reads the date that log_upload_date wrote. A missing file, one that does not open and a failed
// read all end in a default date, which create_reports takes as "no earlier upload" by testing the
// year.
CALENDAR_DATE read_upload_date(const FOLDER& settings) {
    CALENDAR_DATE date;
    if (!settings.file_exists(REPORT_UPLOAD_TIME_FILE)) return CALENDAR_DATE();
    DATA_FILE* file = settings.open_data_file(REPORT_UPLOAD_TIME_FILE, DATA_FILE_READ, DATA_FILE_ORDER_BYTE);
    if (file == nullptr) return CALENDAR_DATE();
    const bool read = date.get_from_data_device(*file);
    close_data_file(&file);
    // A date with a zero day, month or year counts as none, so a half-filled date never becomes
    // the limit for the next report run.
    if (!read || date.day == 0 || date.month == 0 || date.year == 0) return CALENDAR_DATE();
    return date;
}

}  // namespace

// The mode decides what the dialog offers: 0 is the two-page dialog, 1 and 2 are settings dialogs
// that show the selection page alone, 3 is the automator's run. The first page asked for counts in
// mode 0; the other modes start on page 0.
FTP_UPLOAD_DIALOG::FTP_UPLOAD_DIALOG(const char* title, const char* name, const char* positive, const char* negative,
                                     int32_t first_page, int32_t dialog_mode, bool toggle)
    : DIALOG_BASE(skin_holder(), 0, 0, ONLINE_REPORT_UPLOAD_DIALOG_WIDTH, ONLINE_REPORT_UPLOAD_DIALOG_HEIGHT, title, BUTTON_CHOICE{positive, ID_POSITIVE, 0, BUTTON_POSITIVE},
                  BUTTON_CHOICE{negative, ID_NEGATIVE, 0, BUTTON_NEGATIVE}, frame_callback),
      mode(dialog_mode),
      mode_toggle(toggle),
      page(dialog_mode == 0 ? first_page : 0),
      set_name(name != nullptr ? name : "") {
    centre();
    set = std::make_unique<REPORTS_SET>();
    // The upload works on the world that is open now. Without one upload_ stays null, which is why
    // the methods that use it test it first.
    if (gs_game_database != nullptr) upload_ = std::make_unique<REPORT_UPLOAD>(*gs_game_database);
    if (upload_ != nullptr) {
        upload_->on_status = [this](const std::string& text) { set_status_text(text); };
        // On screen the dialog's frames take the keys; the automator's loop asks the progress window, which
        // reads them.
        if (mode == 3) {
            upload_->escape_typed = [] { return ui_services().progress_cancel_requested(); };
        } else {
            // The key is taken out of the input state once it is seen, so the same Escape is not
            // answered a second time by whoever reads the keys next.
            upload_->escape_typed = [] {
                if (input_state.last_key != VK_ESCAPE) return false;
                input_state.last_key = -1;
                return true;
            };
        }
        // Turns the archive's percentage into single steps of the progress window, which
        // start_archive_upload opens with 100 steps. If 3 percent are shown and 7 are reported,
        // the loop makes four steps and shown_percent_ ends at 7; a report that does not raise the
        // number leaves the window alone. The result tells the upload whether the user asked to
        // cancel.
        upload_->archive_progress = [this](int32_t percent) {
            if (percent >= shown_percent_ + 1) {
                for (; shown_percent_ < percent && shown_percent_ < 100; ++shown_percent_) ui_services().step_progress_dialog();
                const int64_t size = upload_->archive_size();
                // The size text takes a 32-bit number, so a larger archive is shown as INT32_MAX
                // bytes instead of wrapping to a negative size.
                ui_services().set_progress_message(
                    ("Uploading " + std::string(get_file_size_string(static_cast<int32_t>(std::min<int64_t>(size, INT32_MAX))).c_str())).c_str());
            }
            return ui_services().progress_cancel_requested();
        };
    }
    // The set has to be loaded before setup, which builds its rows from the set's leagues, the day
    // limit and the copy folder.
    load_report_set();
    if (!setup()) error_msgbox("FTP_UPLOAD_DIALOG::FTP_UPLOAD_DIALOG - unable to setup");
}

FTP_UPLOAD_DIALOG::~FTP_UPLOAD_DIALOG() {
    // A folder chooser may still be open when this dialog goes. With the owner cleared, its
    // callback finds null and does not write into a destroyed dialog.
    if (report_upload_chooser_owner == this) report_upload_chooser_owner = nullptr;
    // An archive still on its way belongs to the progress window's task, which names this dialog.
    if (upload_ != nullptr && upload_->archive_pending()) ui_services().close_progress_dialog();
    if (upload_ != nullptr) upload_->close_connection();
}

// Gives null for an id that the current page does not have. Callers pass the result through
// dynamic_cast, which turns null into null again, so one test covers both a missing widget and one
// of another type.
WM_SCREEN_OBJECT* FTP_UPLOAD_DIALOG::widget(int32_t id) const {
    const auto found = widgets_.find(id);
    return found != widgets_.end() ? found->second : nullptr;
}

// When the set does not load, the day limit and the copy folder keep the values they had. This
// runs before any widget exists, so set_copy_folder finds no button here; add_upload_page works
// out the button's state later.
void FTP_UPLOAD_DIALOG::load_report_set() {
    if (set == nullptr || !set->load_settings(set_name.c_str())) return;
    days = set->days_back;
    set_copy_folder(set->copy_folder.c_str());
}

std::string FTP_UPLOAD_DIALOG::level_text() const {
    return set != nullptr && set->report_level != 0 ? "Report level: Online league reports (no splits, less files)"
                                                   : "Report level: Complete reports (not recommended for online leagues)";
}

std::string FTP_UPLOAD_DIALOG::mode_text() const {
    return set != nullptr && set->upload_as_archive != 0
               ? "Upload mode: Upload reports as an archive (must be inflated on the server)"
               : "Upload mode: Upload report files one by one";
}

// Builds the current page from the members alone, so it can run again at any time: whatever must
// survive a rebuild has to be in the set or in a member, not just in a widget. Called by the
// constructor and, after a rebuild request, by monitor.
bool FTP_UPLOAD_DIALOG::setup() {
    if (content_area == nullptr || set == nullptr) return false;
    if (grid_ != nullptr) remove_child(grid_, true);
    for (WM_SCRIPT*& line : status_lines_) {
        if (line != nullptr) remove_child(line, true);
        line = nullptr;
    }
    grid_ = nullptr;
    // The map holds plain pointers into the grid that was just removed, so it must be emptied
    // before the new page fills it.
    widgets_.clear();
    labels.clear();
    const int32_t cw = content_area->width;
    const int32_t ch = content_area->height;
    static const int16_t one[1] = {1};
    // The grid leaves two text rows and a gap of 4 free at the bottom, 52 in all with rows of 24.
    // The upload page puts its status lines there; the selection page leaves the space empty.
    grid_ = new WM_GRID(0, 0, cw - 1, ch - 2 * ONLINE_REPORT_UPLOAD_DIALOG_ROW_HEIGHT - 4, ONLINE_REPORT_UPLOAD_DIALOG_ROW_HEIGHT + 4, 1, one, get_style_set("DIALOG_LAYOUT_GRID"),
                        get_style_set("DIALOG_LIST_SCROLLBAR"), nullptr, 0);
    grid_->max_rows = -1;
    add_child(grid_, true);
    if (page == 0) {
        add_selection_page();
    } else {
        add_upload_page();
        for (int32_t i = 0; i < 2; ++i) {
            // The first line spans ch - 48 to ch - 25 and the second ch - 24 to ch - 1. The first
            // one starts with the kept status, so a text set before the rebuild still appears.
            status_lines_[i] = new WM_SCRIPT(get_style_set("DIALOG_LABEL"), 0, ch - (2 - i) * ONLINE_REPORT_UPLOAD_DIALOG_ROW_HEIGHT, cw - 1,
                                             ch - (1 - i) * ONLINE_REPORT_UPLOAD_DIALOG_ROW_HEIGHT - 1, i == 0 ? status_.c_str() : "");
            add_child(status_lines_[i], true);
        }
    }
    // In mode 0 the positive button turns the page, so its caption has to follow the page on each
    // rebuild. The other modes keep the caption given to the constructor.
    if (mode == 0) set_positive_text(page == 0 ? "Next page" : "Previous page");
    set_button_enabled(true, BUTTON_POSITIVE);
    set_button_enabled(true, BUTTON_NEGATIVE);
    set_button_enabled(true, BUTTON_HELP);
    return true;
}

// Fills the grid from the top, with row as the next free line; each helper sets the layout of its
// row before it puts cells in. Widgets that handle_code or another method must find again are
// entered in widgets_, and the labels repeat texts shown on the page.
void FTP_UPLOAD_DIALOG::add_selection_page() {
    const auto self = reinterpret_cast<intptr_t>(this);
    const WM_STYLE_SET& label_style = get_style_set("DIALOG_LABEL");
    int32_t row = 0;
    static const int16_t two[2] = {1, 3};
    static const int16_t eight[8] = {3, 1, 1, 1, 1, 1, 1, 1};
    const auto text_row = [&](const char* text) {
        grid_->set_row_layout(1, nullptr);
        grid_->set_cell(0, row++, new WM_SCRIPT(label_style, 0, 0, 200, ONLINE_REPORT_UPLOAD_DIALOG_ROW_HEIGHT - 1, text));
        labels.emplace_back(text);
    };
    const auto make_button = [&](const char* caption, int32_t id) {
        auto* button = new WM_BUTTON(get_style_set("DIALOG_BUTTON_NORMAL"), self, handle_callback, 0, 0, 120,
                                     ONLINE_REPORT_UPLOAD_DIALOG_ROW_HEIGHT - 1, caption, nullptr, id, WM_BUTTON_CLICK);
        widgets_[id] = button;
        return button;
    };
    const auto button_row = [&](const char* caption, int32_t id, const std::string& text) {
        grid_->set_row_layout(2, two);
        grid_->set_cell(0, row, make_button(caption, id));
        labels.emplace_back(caption);
        grid_->set_cell(1, row++, new WM_SCRIPT(label_style, 0, 0, 200, ONLINE_REPORT_UPLOAD_DIALOG_ROW_HEIGHT - 1, text.c_str()));
        labels.push_back(text);
    };
    const auto box_row = [&](int32_t id, bool on, const char* text) {
        grid_->set_row_layout(1, nullptr);
        auto* box = new WM_CHECK_BOX(get_style_set("DIALOG_CHECK_BOX"), self, handle_callback, 0, 0, text, id);
        box->set_checked(on);
        widgets_[id] = box;
        grid_->set_cell(0, row++, box);
        labels.emplace_back(text);
    };
    text_row("Select which reports you want for each league. If you select Box Scores or Game Logs, you should select "
             "Scores, too.");
    grid_->set_row_layout(8, eight);
    for (int32_t c = 0; c < 8; ++c) grid_->set_cell(c, row, new WM_SCRIPT(label_style, 0, 0, 60, ONLINE_REPORT_UPLOAD_DIALOG_ROW_HEIGHT - 1, COLUMNS[c]));
    ++row;
    labels.emplace_back(COLUMNS[0]);
    // The column buttons appear from two leagues on; with one league they would do no more than
    // its own boxes.
    if (set->entries.size() >= 2) {
        for (const auto& [caption, button, base] : {std::tuple{"Select All", "All", 200}, std::tuple{"Unselect All", "None", 400}}) {
            grid_->set_cell(0, row, new WM_SCRIPT(label_style, 0, 0, 60, ONLINE_REPORT_UPLOAD_DIALOG_ROW_HEIGHT - 1, caption));
            labels.emplace_back(caption);
            // Columns 1 to 7 get the ids 200 to 206 for "All" and 400 to 406 for "None".
            // handle_code turns them back into columns, so both places must change together.
            for (int32_t c = 1; c <= 7; ++c) grid_->set_cell(c, row, make_button(button, base + c - 1));
            ++row;
        }
    }
    for (size_t r = 0; r < set->entries.size(); ++r) {
        const REPORTS_SET_LEAGUE& entry = set->entries[r];
        grid_->set_cell(0, row, new WM_SCRIPT(label_style, 0, 0, 60, ONLINE_REPORT_UPLOAD_DIALOG_ROW_HEIGHT - 1, entry.name.c_str()));
        labels.emplace_back(entry.name.c_str());
        for (int32_t c = 1; c <= 7; ++c) {
            // Row and column are packed into the id: the third league (r = 2) and column 5 give
            // 805. handle_code takes it apart with the same 600 and 100, and the last two digits
            // must stay below 100 for that to work.
            const int32_t id = 600 + 100 * static_cast<int32_t>(r) + c;
            auto* box = new WM_CHECK_BOX(get_style_set("DIALOG_CHECK_BOX"), self, handle_callback, 0, 0, "", id);
            box->set_checked(entry.flags[c] != 0);
            widgets_[id] = box;
            grid_->set_cell(c, row, box);
        }
        ++row;
    }
    button_row("Select reports", ID_SELECT_REPORTS, "Click to select the reports on a per-report level.");
    button_row("Toggle Report Level", ID_LEVEL, level_text());
    // Mode 2, the almanac's settings, has no day field. store_settings then finds no widget and
    // saves the limit as it was loaded.
    if (mode != 2) {
        grid_->set_row_layout(2, two);
        auto* field = new WM_TEXT_EDIT(get_style_set("DIALOG_TEXT_EDIT"), self, handle_callback, 0, 0, 60, 5,
                                       std::to_string(days).c_str(), ID_DAYS);
        field->notify_changes = 1;
        widgets_[ID_DAYS] = field;
        grid_->set_cell(0, row, field);
        grid_->set_cell(1, row++, new WM_SCRIPT(label_style, 0, 0, 200, ONLINE_REPORT_UPLOAD_DIALOG_ROW_HEIGHT - 1,
                                               "Upload box scores, game logs and news from past X days (0=All)"));
        labels.emplace_back("Upload box scores, game logs and news from past X days (0=All)");
    }
    box_row(ID_UPDATE_PICTURES, set->update_pictures != 0, "Update person pictures if needed (needs a lot of time!)");
    box_row(ID_COPY_IMAGES, set->add_images != 0,
            "Copy and upload new and changed images (optional; select before creating reports)");
    // The mode toggle belongs to the settings dialogs. In mode 0 the user picks the way of
    // uploading with the buttons of the second page, so the stored choice is not offered there.
    if ((mode == 1 || mode == 2) && mode_toggle) button_row("Toggle upload mode", ID_UPLOAD_MODE, mode_text());
    if (mode == 0 || mode == 3)
        button_row("Create Reports", ID_CREATE_REPORTS, "Click to create all reports according to the settings above");
}

// Works out each button's enabled state from reports_created, archive_created and copy_folder, so
// a rebuild restores it. The steps that change these values after the page is built enable the
// matching button themselves or ask for a rebuild.
void FTP_UPLOAD_DIALOG::add_upload_page() {
    const auto self = reinterpret_cast<intptr_t>(this);
    const WM_STYLE_SET& label_style = get_style_set("DIALOG_LABEL");
    static const int16_t two[2] = {1, 3};
    int32_t row = 0;
    const auto line = [&](const std::string& text) {
        grid_->set_row_layout(1, nullptr);
        grid_->set_cell(0, row++, new WM_SCRIPT(label_style, 0, 0, 200, ONLINE_REPORT_UPLOAD_DIALOG_ROW_HEIGHT - 1, text.c_str()));
        labels.push_back(text);
    };
    const auto button_row = [&](const char* caption, int32_t id, const std::string& text, bool enabled) {
        grid_->set_row_layout(2, two);
        auto* button = new WM_BUTTON(get_style_set("DIALOG_BUTTON_NORMAL"), self, handle_callback, 0, 0, 120,
                                     ONLINE_REPORT_UPLOAD_DIALOG_ROW_HEIGHT - 1, caption, nullptr, id, WM_BUTTON_CLICK);
        button->set_enabled(enabled);
        widgets_[id] = button;
        grid_->set_cell(0, row, button);
        labels.emplace_back(caption);
        grid_->set_cell(1, row++, new WM_SCRIPT(label_style, 0, 0, 200, ONLINE_REPORT_UPLOAD_DIALOG_ROW_HEIGHT - 1, text.c_str()));
        labels.push_back(text);
    };
    button_row("Upload files now", ID_UPLOAD_FILES, "Upload files to server one by one", reports_created);
    line("Optional:");
    button_row("Create archive", ID_CREATE_ARCHIVE, "Use this button to create a tar.gz archive containing the files",
               reports_created);
    button_row("Upload archive", ID_UPLOAD_ARCHIVE, "Use this button to upload the tar.gz archive", archive_created);
    const std::string folder_text =
        "Folder to copy files into: " +
        (copy_folder.empty() ? std::string("(not set)") : std::string(shorten_path(copy_folder.c_str(), 60).c_str()));
    button_row("Select folder", ID_SELECT_FOLDER, folder_text, true);
    button_row("Copy files now", ID_COPY_FILES, "Use this button to copy the files into the folder shown above (optional)",
               reports_created && !copy_folder.empty());
    button_row("Log date & time", ID_LOG_DATE,
               "Click to log the current date & time. Fenwold Baseball will need this information for further uploads.", true);
    button_row("Reset date & time", ID_RESET_DATE,
               "Click to reset the date & time flag. Fenwold Baseball will upload all files in the next upload, instead of just new "
               "files.",
               true);
}

// The text is kept on both pages but shown on the upload page alone. An empty text changes the
// kept status and leaves the visible line as it is; a single space is the way to blank the line.
void FTP_UPLOAD_DIALOG::set_status_text(const std::string& text) {
    status_ = text;
    if (page != 1 || text.empty()) return;
    // Under a progress window the text is its message too; the status line keeps it once the window closes.
    if (ui_services().progress_dialog_open()) ui_services().set_progress_message(text.c_str());
    if (status_lines_[0] != nullptr) status_lines_[0]->set_text(text.c_str());
}

// Changes the dialog's own copy of the folder; the set receives it in store_settings. The copy
// button needs both a folder and created reports, the same condition add_upload_page uses.
void FTP_UPLOAD_DIALOG::set_copy_folder(const std::string& folder) {
    copy_folder = folder;
    if (auto* button = dynamic_cast<WM_BUTTON*>(widget(ID_COPY_FILES))) button->set_enabled(!folder.empty() && reports_created);
}

void FTP_UPLOAD_DIALOG::store_settings() {
    if (set == nullptr) return;
    // The field is rewritten from the accepted value, since handle_code may have replaced the
    // typed one: after typing 6000 the limit is 0, and the field now shows 0 as well.
    if (auto* field = dynamic_cast<WM_TEXT_EDIT*>(widget(ID_DAYS))) field->set_text(std::to_string(days).c_str());
    set->set_days_back(days);
    set->copy_folder = copy_folder.c_str();
    set->save_settings();
}

// Saves the settings first, so the run and the stored set agree. On success the dialog moves to
// the upload page; the page itself is built later by monitor, because this method can be running
// inside the callback of a button that the rebuild removes.
bool FTP_UPLOAD_DIALOG::create_reports() {
    if (set == nullptr || gs_game_database == nullptr) return false;
    store_settings();
    set_status_text("Creating Reports...");
    const FOLDER* settings = gs_game_database->get_folder(LEAGUE_FOLDER_SETTINGS);
    const CALENDAR_DATE since = settings != nullptr ? read_upload_date(*settings) : CALENDAR_DATE();
    // The logged upload date goes in as the limit. Null is passed when none is logged, as after
    // "Reset date & time".
    const bool created = set->create_reports(since.year > 0 ? &since : nullptr, "Creating Reports...");
    // Set on success and not cleared on failure, so reports from an earlier run in this dialog
    // remain available to the upload page.
    if (created) reports_created = true;
    // The page number has not changed yet, so from the selection page this just replaces the kept
    // text, and the status line of the next page starts blank.
    set_status_text(" ");
    ui_services().close_progress_dialog();
    if (created) page = 1;
    rebuild_requested = true;
    return created;
}

bool FTP_UPLOAD_DIALOG::create_archive() {
    archive_name.clear();
    if (gs_game_database == nullptr) return false;
    const FOLDER* folder = gs_game_database->get_folder(LEAGUE_FOLDER_IMPORT_EXPORT);
    if (folder == nullptr) return false;
    // Named after the game, so that the site's side finds it whatever the league's folder is called.
    const FILES_ARCHIVE archive =
        create_files_archive(*gs_game_database, (set_name + "_files.txt").c_str(),
                             std::string(gs_game_database->get_game_name().c_str()) + "_reports", *folder, false,
                             "FTP_UPLOAD_DIALOG::create_archive");
    // Done before the result is looked at, so the frame's buttons work again after a failure too.
    set_button_enabled(true, BUTTON_POSITIVE);
    set_button_enabled(true, BUTTON_NEGATIVE);
    if (!archive.created) {
        if (archive.error_for_box) error_msgbox(archive.error.c_str());
        return false;
    }
    archive_name = archive.name;
    archive_created = true;
    set_status_text("Created archive file " + archive.name + " in /import_export folder");
    // The automator's run has no upload page on screen, so there is no button to enable.
    if (mode != 3)
        if (auto* button = dynamic_cast<WM_BUTTON*>(widget(ID_UPLOAD_ARCHIVE))) button->set_enabled(true);
    return true;
}

// Hands the list's name to the upload and opens the connection step; the files themselves go later
// through upload_next_file, driven by monitor on screen and by the loop of
// run_online_league_reports otherwise. The online options are applied before the start.
bool FTP_UPLOAD_DIALOG::start_upload() {
    if (upload_ == nullptr) return false;
    apply_online_options();
    const bool started = upload_->start_upload(set_name + "_files.txt");
    if (!started) show_start_refusal(*upload_);
    return started;
}

bool FTP_UPLOAD_DIALOG::upload_next_file() { return upload_ != nullptr && upload_->upload_next_file(); }

// Needs archive_name from a successful create_archive and looks for it in the same import/export
// folder. It opens the progress window but sends nothing itself: upload_archive must follow, and
// that call also closes the window.
bool FTP_UPLOAD_DIALOG::start_archive_upload() {
    if (upload_ == nullptr || gs_game_database == nullptr) return false;
    apply_online_options();
    const FOLDER* folder = gs_game_database->get_folder(LEAGUE_FOLDER_IMPORT_EXPORT);
    const bool started = folder != nullptr && upload_->start_archive_upload(*folder, archive_name);
    if (!started) {
        show_start_refusal(*upload_);
        return false;
    }
    // The count must start at 0 together with the new window, otherwise a second upload would
    // begin with the steps of the first one missing.
    shown_percent_ = 0;
    ui_services().show_progress_dialog("Uploading file...", "Starting...", 100, true);
    return true;
}

// The second half of start_archive_upload. The window is closed and the buttons are enabled
// whatever the result, so a failed or cancelled transfer does not leave the dialog blocked.
bool FTP_UPLOAD_DIALOG::upload_archive() {
    if (upload_ == nullptr) return false;
    const bool uploaded = upload_->upload_archive();
    ui_services().close_progress_dialog();
    set_button_enabled(true, BUTTON_POSITIVE);
    set_button_enabled(true, BUTTON_NEGATIVE);
    return uploaded;
}

bool FTP_UPLOAD_DIALOG::uploading() const { return upload_ != nullptr && upload_->uploading(); }

const std::string& FTP_UPLOAD_DIALOG::get_status_text() const {
    // The method returns a reference, so the empty text for a dialog without an upload must
    // outlive the call.
    static const std::string none;
    return upload_ != nullptr ? upload_->status() : none;
}

// Copies the files named in the list, one per line as a code letter, a tab and the file name. The
// letter picks both the source folder of the league and the sub-folder of the target, so a line
// "c", tab, "x.html" is copied to teams/x.html.
void FTP_UPLOAD_DIALOG::copy_files_now() {
    if (copy_folder.empty() || gs_game_database == nullptr) return;
    const FOLDER* exchange = gs_game_database->get_folder(LEAGUE_FOLDER_IMPORT_EXPORT);
    // Without an import/export folder the path is empty, the stream does not open, and the error
    // box below covers this case as well.
    std::ifstream in(exchange != nullptr ? exchange->get_file_path((set_name + "_files.txt").c_str()) : std::string());
    if (!in) {
        error_msgbox("FTP_UPLOAD_DIALOG::copy_files_now - could not open text file");
        return;
    }
    std::vector<std::string> lines;
    for (std::string text; std::getline(in, text);) {
        // The list may have Windows line ends; a carriage return left at the end would become part
        // of the file name.
        if (!text.empty() && text.back() == '\r') text.pop_back();
        lines.push_back(text);
    }
    if (lines.empty()) return;
    const int32_t total = static_cast<int32_t>(lines.size());
    UI_SERVICES& ui = ui_services();
    // One step stands for 20 files, matching the count in the loop: 50 lines give 2 steps, made at
    // files 20 and 40.
    ui.show_progress_dialog("Copy files", "Copying file...", total / 20, false);
    // The destructor closes the window on each way out, including the early return for a target
    // that cannot be used.
    struct CLOSE_PROGRESS {
        UI_SERVICES& ui;
        ~CLOSE_PROGRESS() { ui.close_progress_dialog(); }
    } close_progress{ui};
    // The target is used as it is: one that does not exist gets nothing, and no folder is made.
    FOLDER target;
    std::error_code error;
    if (!std::filesystem::is_directory(copy_folder, error) || !target.set_absolute_path(copy_folder.c_str())) return;
    for (const char* sub : {"players", "teams", "coaches", "leagues", "box_scores", "game_logs", "history", "images"}) {
        // A copy is entered, so target itself stays at the copy folder for the next sub-folder.
        FOLDER made = target;
        made.enter_folder(sub, true);
    }
    int32_t count = 0;
    for (const std::string& text : lines) {
        if (++count % 20 == 0) {
            ui.step_progress_dialog();
            ui.set_progress_message(
                ("Copying file " + std::to_string(count) + " out of " + std::to_string(total) + "...").c_str());
        }
        // A usable line has a code, a tab and at least one character of a name. Others are
        // skipped, though they still count towards the progress.
        if (text.size() <= 2 || text[1] != '\t') continue;
        const char* sub = copy_subfolder(text[0]);
        int32_t league_folder = 0;
        const char* member = nullptr;
        if (sub == nullptr || !path_code_folder(text[0], league_folder, member)) continue;
        const FOLDER* source = gs_game_database->get_folder(static_cast<LEAGUE_FOLDER>(league_folder));
        FOLDER into = target;
        if (source == nullptr || (*sub != '\0' && !into.enter_folder(sub))) continue;
        const std::string name = text.substr(2);
        source->copy_file_to(name.c_str(), into, name.c_str());
    }
}

// Writes the current time in the layout read_upload_date expects, so both must keep the same file,
// byte order and date format. A reset deletes the file, and the missing file then reads as "no
// earlier upload".
void FTP_UPLOAD_DIALOG::log_upload_date(bool reset) {
    const FOLDER* settings = gs_game_database != nullptr ? gs_game_database->get_folder(LEAGUE_FOLDER_SETTINGS) : nullptr;
    if (settings == nullptr) return;
    if (reset) {
        settings->delete_file(REPORT_UPLOAD_TIME_FILE);
        return;
    }
    CALENDAR_DATE now;
    now.set_to_now();
    DATA_FILE* file = settings->open_data_file(REPORT_UPLOAD_TIME_FILE, DATA_FILE_WRITE, DATA_FILE_ORDER_BYTE);
    if (file == nullptr) return;
    now.put_to_data_device(*file);
    close_data_file(&file);
}

// Takes the ids of the page's widgets and of the frame's buttons. 0 keeps the dialog going, 4 is
// the answer of the buttons that finish it, and 5 reports a whole column switched, which
// handle_callback turns into 0.
int32_t FTP_UPLOAD_DIALOG::handle_code(int32_t id, WM_SCREEN_OBJECT* source) {
    auto* box = dynamic_cast<WM_CHECK_BOX*>(source);
    const bool checked = box != nullptr && box->is_checked();
    // A check box of the league table: 805 gives row 2 and flag 5. Both are tested against the set
    // before the write, as the id is the sole source of the index.
    if (id >= 600 && set != nullptr) {
        const size_t row = static_cast<size_t>((id - 600) / 100);
        const int32_t flag = (id - 600) % 100;
        if (row < set->entries.size() && flag < REPORTS_SET_FLAGS) set->entries[row].flags[flag] = checked ? 1 : 0;
        return 0;
    }
    if ((id >= 200 && id <= 206) || (id >= 400 && id <= 406)) {
        const bool on = id < 400;
        // Maps 200 to 206 and 400 to 406 both onto columns 1 to 7: 200 - 199 and 400 - 399 are 1.
        // The boxes are then updated in place, so no rebuild is needed.
        const int32_t column = id - (on ? 199 : 399);
        for (size_t r = 0; set != nullptr && r < set->entries.size(); ++r) {
            set->entries[r].flags[column] = on ? 1 : 0;
            if (auto* cell = dynamic_cast<WM_CHECK_BOX*>(widget(600 + 100 * static_cast<int32_t>(r) + column)))
                cell->set_checked(on);
        }
        return 5;
    }
    switch (id) {
    case ID_DAYS: {
        auto* field = dynamic_cast<WM_TEXT_EDIT*>(source);
        const long typed = field != nullptr ? std::atol(field->get_text()) : 0;
        const auto value = static_cast<int16_t>(typed);
        // A limit outside 0 to 5000 becomes 0, which means all days. Text that is not a number
        // also ends there, because atol gives 0 for it.
        days = value < 0 || value > 5000 ? int16_t{0} : value;
        return 0;
    }
    case ID_LEVEL:
        if (set != nullptr) set->report_level = set->report_level != 0 ? 0 : 1;
        // The row's text changes with the level. The rebuild is left to monitor, since setup would
        // remove the very button whose callback is running.
        rebuild_requested = true;
        return 0;
    case ID_UPLOAD_MODE:
        if (set != nullptr) set->upload_as_archive = set->upload_as_archive != 0 ? 0 : 1;
        rebuild_requested = true;
        return 0;
    case ID_COPY_IMAGES:
        if (set != nullptr) set->add_images = checked ? 1 : 0;
        return 0;
    case ID_UPDATE_PICTURES:
        if (set != nullptr) set->update_pictures = checked ? 1 : 0;
        return 0;
    // Starts the countdown in monitor instead of connecting here, so the "Please wait" text can
    // appear first.
    case ID_UPLOAD_FILES: file_start_ = 1; return 0;
    case ID_UPLOAD_ARCHIVE: archive_start_ = 1; return 0;
    case ID_CREATE_ARCHIVE: create_archive(); return 0;
    case ID_COPY_FILES: copy_files_now(); return 0;
    case ID_CREATE_REPORTS: create_reports(); return 0;
    case ID_SELECT_REPORTS:
        // The editor is given just the set's name, so the boxes changed here must be saved before
        // it opens.
        store_settings();
        open_profile_editor(set_name.c_str(), WM_AREA_UPPER);
        return 0;
    case ID_SELECT_FOLDER: {
        build_folder_shortcut_list();
        FOLDER start;
        // The chooser starts in the current copy folder, or in the import/export folder when none
        // is set or the stored path is not accepted.
        if (copy_folder.empty() || !start.set_absolute_path(copy_folder.c_str()))
            start = *gs_game_database->get_folder(LEAGUE_FOLDER_IMPORT_EXPORT);
        report_upload_chooser_owner = this;
        show_select_file_dialog(new SELECT_FILE_DIALOG(
            "Open the desired path and click on OK...", start, nullptr, SFD_SELECT_FOLDER | SFD_RECENT_FOLDER, nullptr,
            "CREATEREPORTS", BUTTON_CHOICE{"Help", ID_CHOOSER_HELP, 0, BUTTON_HELP},
            BUTTON_CHOICE{"OK", ID_CHOOSER_OK, 0, BUTTON_POSITIVE}, ID_CHOOSER_CANCEL, 0, chooser_callback));
        return 0;
    }
    case ID_LOG_DATE:
        log_upload_date(false);
        msgbox("Log date & time",
               "Fenwold Baseball updated the current date & time in a file in the league settings folder. Your next upload will only "
               "contain new or changed image files.");
        return 0;
    case ID_RESET_DATE:
        log_upload_date(true);
        msgbox("Log date & time", "Fenwold Baseball reset the date & time flag. Your next upload will contain all image files.");
        return 0;
    case ID_POSITIVE:
        // In mode 0 this button flips between the pages and saves nothing. In the settings modes
        // it is the "Save settings" button.
        if (mode == 0) {
            page = page == 0 ? 1 : 0;
            rebuild_requested = true;
            return 0;
        }
        store_settings();
        return 4;
    case ID_NEGATIVE:
        if (mode == 0) {
            if (upload_ != nullptr) upload_->cancel_upload();
            // Clearing the counters stops a start that is still waiting in monitor; otherwise it
            // could connect after the cancel.
            file_start_ = archive_start_ = 0;
            set_status_text("Upload canceled.");
        }
        return 4;
    case ID_HELP: open_help_for(nullptr, ID_HELP); return 0;
    default: return 0;
    }
}

// Does one thing per call, in a fixed order: a pending start, then a running file upload, then a
// rebuild, then the keys and the base class. A rebuild asked for during an upload therefore waits
// until the upload has ended.
int32_t FTP_UPLOAD_DIALOG::monitor() {
    for (int32_t* counter : {&file_start_, &archive_start_}) {
        if (*counter == 0) continue;
        if (*counter == 1) set_status_text("Please wait, connecting to server...");
        // The start comes on the third call: a counter of 1 shows the text and becomes 2, 2
        // becomes 3, and at 3 the connection is made. The calls in between let the text be drawn
        // before the connection holds up the loop.
        if (*counter < 3) {
            ++*counter;
            return 0;
        }
        *counter = 0;
        if (upload_ == nullptr) return 0;
        // The loop variable points at one of the two counters, so its address tells which upload
        // was asked for.
        if (counter == &file_start_) {
            start_upload();
        } else if (start_archive_upload()) {
            // The progress window is on top while the archive goes, so it, not this dialog, steps the
            // transfer; Escape or its cancel button stops it.
            ui_services().run_under_progress([this] {
                upload_archive();
                return false;
            });
        }
        return 0;
    }
    // Each call sends one step of the upload and returns, so the screen and the Cancel button stay
    // alive between steps.
    if (upload_ != nullptr && upload_->uploading()) {
        upload_->upload_next_file();
        return 0;
    }
    if (rebuild_requested) {
        rebuild_requested = false;
        setup();
        return 0;
    }
    if (input_state.last_key == VK_F1) {
        // Taking the key out keeps one press from opening the help again on the next call.
        input_state.last_key = -1;
        open_help_for(nullptr, ID_HELP);
        return 0;
    }
    return DIALOG_BASE::monitor();
}

// Bridge from the widgets to the dialog: the second argument is the this pointer that the add_...
// methods gave each widget as a number, so the cast must name the same class.
int32_t FTP_UPLOAD_DIALOG::handle_callback(WM_SCREEN_OBJECT* widget, intptr_t dialog, intptr_t id) {
    auto* self = reinterpret_cast<FTP_UPLOAD_DIALOG*>(dialog);
    if (widget == nullptr) {
        error_msgbox("FTP_UPLOAD_DIALOG::handle_callback - invalid object");
        return 0;
    }
    if (self == nullptr) {
        error_msgbox("FTP_UPLOAD_DIALOG::handle_callback - invalid bookmarks dialog");
        return 0;
    }
    const int32_t result = self->handle_code(static_cast<int32_t>(id), widget);
    return result == 5 ? 0 : result;
}

// The frame callback is handed to the base class without a pointer to the dialog, so the dialog is
// looked up from the widget that was clicked.
int32_t FTP_UPLOAD_DIALOG::frame_callback(WM_SCREEN_OBJECT* widget, intptr_t code, intptr_t) {
    FTP_UPLOAD_DIALOG* self = enclosing_dialog<FTP_UPLOAD_DIALOG>(widget);
    if (self == nullptr) {
        error_msgbox("FTP_UPLOAD_DIALOG::handle_callback - invalid bookmarks dialog");
        return 0;
    }
    return self->handle_code(static_cast<int32_t>(code), widget);
}

// Help answers 0 and leaves the chooser open; OK and Cancel both answer 4, but OK alone takes the
// folder over. If the dialog has gone in the meantime the owner is null and the choice is dropped.
int32_t FTP_UPLOAD_DIALOG::chooser_callback(WM_SCREEN_OBJECT* widget, intptr_t code, intptr_t) {
    if (code == ID_CHOOSER_HELP) {
        open_help_for(nullptr, 1026);
        return 0;
    }
    SELECT_FILE_DIALOG* chooser = enclosing_select_file_dialog(widget);
    if (code == ID_CHOOSER_OK && report_upload_chooser_owner != nullptr && chooser != nullptr) {
        chooser->save_recent_folder();
        report_upload_chooser_owner->set_copy_folder(chooser->get_folder().get_path());
        // The folder's text on the upload page is written when the page is built, so it needs a
        // rebuild to show the new path.
        report_upload_chooser_owner->rebuild_requested = true;
    }
    return 4;
}

namespace {

bool show_upload_dialog(FTP_UPLOAD_DIALOG* dialog) {
    if (WM_SCREEN_AREA* area = wm_area(WM_AREA_UPPER)) area->add_top_level_object(dialog, false);
    dialog->show();
    return true;
}

}  // namespace

bool open_report_upload_dialog() {
    if (gs_game_database == nullptr || gs_game_database->world == nullptr) return false;
    return show_upload_dialog(new FTP_UPLOAD_DIALOG("Create Reports & FTP Upload", "reports_set_online_league", "Next page", "Close",
                                             0, 0, true));
}

// Mode 2 without the toggle: no day limit and no upload mode are offered, and "Save settings"
// stores the rest in the almanac's own set.
bool open_almanac_report_settings_dialog() {
    if (gs_game_database == nullptr || gs_game_database->world == nullptr) return false;
    return show_upload_dialog(new FTP_UPLOAD_DIALOG("Create Almanac Reports - Settings", "reports_set_season_almanac",
                                             "Save settings", "Cancel", 0, 2, false));
}

// Mode 1 edits the same set that the upload dialog and the automator use, so what is saved here
// applies to their next run. It is also where the upload mode for the automator is chosen.
bool open_report_upload_settings_dialog() {
    if (gs_game_database == nullptr || gs_game_database->world == nullptr) return false;
    return show_upload_dialog(new FTP_UPLOAD_DIALOG("Create Reports & FTP Upload - Settings", "reports_set_online_league",
                                             "Save settings", "Cancel", 0, 1, true));
}

// Runs the whole chain without showing the dialog: the object lives on the stack and its methods
// are called directly, so monitor's countdown and rebuilds play no part. The status stays empty
// when the run ends before the upload, and otherwise carries the upload's last text.
bool run_online_league_reports(std::string& status) {
    status.clear();
    DATABASE* database = gs_game_database;
    if (database == nullptr || database->world == nullptr) return false;
    FTP_UPLOAD_DIALOG dialog("Create Reports & FTP Upload", "reports_set_online_league", "Previous page", "Close", 0, 3,
                             true);
    // Creating the reports also moves the dialog to page 1, and set_status_text passes texts on
    // from that page alone; this is how the upload's messages reach the progress window opened
    // next.
    if (dialog.set == nullptr || !dialog.create_reports()) return false;
    UI_SERVICES& ui = ui_services();
    ui.show_progress_dialog("Uploading files... (Hit ESC to cancel)", "Connecting to FTP server....", 0, true);
    bool ok = false;
    if (dialog.set->upload_as_archive != 0) {
        // The order is fixed: the archive gives the name for the start, and the start opens the
        // transfer that upload_archive carries out. The first failure ends the chain.
        ok = dialog.create_archive() && dialog.start_archive_upload() && dialog.upload_archive();
    } else {
        // On screen monitor steps the files; here the loop does it and ends when the upload is
        // finished or a step fails.
        ok = dialog.start_upload();
        while (ok && dialog.uploading()) ok = dialog.upload_next_file();
    }
    ui.close_progress_dialog();
    status = dialog.get_status_text();
    return ok;
}
