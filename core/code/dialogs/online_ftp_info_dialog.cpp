// The online league's FTP and e-mail options dialog.
#include "dialogs/online_ftp_info_dialog.h"

#include <string>

#include "browser/help_engine.h"
#include "database/account_data_files.h"
#include "database/database.h"
#include "database/folder_shortcuts.h"
#include "dialogs/select_file_dialog.h"
#include "framework/dialog_base.h"
#include "framework/global_commands.h"
#include "framework/online_options.h"
#include "model/staff/human_manager.h"
#include "model/world/world.h"
#include "mytools/program_launch.h"
#include "mytools/ui_services.h"
#include "online/email_sender.h"
#include "online/online_settings_edit.h"
#include "wm_button.h"
#include "wm_grid.h"
#include "wm_menu.h"
#include "wm_script.h"
#include "wm_skin_access.h"
#include "wm_system.h"
#include "wm_text_edit.h"
#include "zirk/config_file.h"
#include "zirk/folder.h"
#include "zirk/image.h"
#include "zirk/input_keys.h"
#include "zirk/input_state.h"
#include "zirk/text_draw.h"

namespace {

constexpr int32_t FIELD_LENGTH = 85;  // what the account data files keep
// The record ids come in blocks of 20: the first id of a block names the transfer record and the
// distance from it names the field. Id 629 is therefore offset 9 of the download record at 620. A
// new field must keep its offset below 20, or its id would fall into the next block.
constexpr int32_t RECORD_UPLOAD = 600;
constexpr int32_t RECORD_DOWNLOAD = 620;
constexpr int32_t RECORD_REPORTS = 640;
constexpr int32_t RECORD_TEAM_FILES = 660;

const char* const GM_INTRO =
    "Your league commissioner will send you a file which contains all the data needed to upload the team "
    "export files to the league server. The button \"Import Account Data File\" will help you to copy the file "
    "to your league's settings folder. Additionally, you'll need to enter the secret key which you'll also get "
    "from the commish. Import the file, enter the key, then click on \"Check Account Data File\" to verify that "
    "Fenwold Baseball can load the file.";
const char* const COMMISSIONER_INTRO =
    "Fenwold Baseball stores the FTP and E-mail options inside its data files. The passwords get encrypted, however, for "
    "maximum safety we suggest setting up an FTP and E-mail account for the sole purpose of this league.";
// The position in this table is the value given to the list box, and handle_code passes the
// selected index on to set_ftp_mode_from_index. The order must therefore stay the one that
// function and get_ftp_mode_index work with.
const char* const MODE_CAPTIONS[6] = {"Active; Standard FTP",  "Active; Secure FTP (SSL)",  "Active; Secure FTP (TSL)",
                                      "Passive; Standard FTP", "Passive; Secure FTP (SSL)", "Passive; Secure FTP (TSL)"};

// The dialog that last opened the file chooser. chooser_callback is static and is handed no dialog
// pointer, so it finds its way back through this one; the destructor resets it so that a chooser
// outliving the dialog does not reach a deleted object.
FTP_INFO_DIALOG* ftp_info_chooser_owner = nullptr;

// Maps a control id to its transfer record in the world: 600 to 619 upload, 620 to 639 download,
// 640 to 659 reports, 660 to 679 team files. Other ids give null, which is how handle_code tells
// record fields from the remaining controls. The pointer refers into the world and is not owned by
// the caller.
TRANSFER_SETTINGS* record_of(WORLD& world, int32_t id) {
    if (id >= RECORD_UPLOAD && id < RECORD_DOWNLOAD) return &world.league_file_upload;
    if (id >= RECORD_DOWNLOAD && id < RECORD_REPORTS) return &world.league_file_download;
    if (id >= RECORD_REPORTS && id < RECORD_TEAM_FILES) return &world.report_upload;
    if (id >= RECORD_TEAM_FILES && id < RECORD_TEAM_FILES + 20) return &world.team_file_transfer;
    return nullptr;
}

// Cuts blanks, tabs and line ends from both ends and keeps those inside. For " ab \n" the first
// kept position is 1 and the last is 2, so two characters are copied. Null and all-blank text both
// give an empty string; the early return is needed because npos is no valid start for substr.
std::string trimmed(const char* text) {
    std::string value = text != nullptr ? text : "";
    const size_t first = value.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return "";
    return value.substr(first, value.find_last_not_of(" \t\r\n") - first + 1);
}

// Reads a league setting with its outer blanks removed. A missing database, missing settings, an
// absent key and a blank value all come back as an empty string, so callers cannot tell them
// apart.
std::string db_cfg_value(const char* key) {
    ZIRK_STRING value;
    if (gs_game_database == nullptr || gs_game_database->league_settings == nullptr ||
        !gs_game_database->league_settings->get_string(key, value))
        return "";
    return trimmed(value.c_str());
}

WORLD* world() { return gs_game_database != nullptr ? gs_game_database->world : nullptr; }

// The box of an account data file that could not be saved: its "Help" opens the help id's page, "OK" closes it.
constexpr int32_t ACCOUNT_FILE_HELP = 30000097;
constexpr int32_t ID_ACCOUNT_BOX_OK = 30006;
// Returning 4 closes the box, 0 leaves it open. Every code but the help one closes it, so the
// message is still there after the help page was opened.
int32_t account_box_callback(WM_SCREEN_OBJECT*, intptr_t code, intptr_t) {
    if (code != ACCOUNT_FILE_HELP) return 4;
    open_help_for(nullptr, ACCOUNT_FILE_HELP);
    return 0;
}

}  // namespace

// The commissioner's form has four transfer records and the e-mail block, so it is wider and takes
// three quarters of the screen height: 810 pixels on a screen of 1080. The general manager's short
// form has a fixed 500 by 420.
FTP_INFO_DIALOG::FTP_INFO_DIALOG(SKIN_HOLDER& skin, bool is_commissioner)
    : DIALOG_BASE(skin, 0, 0, is_commissioner ? 600 : 500, is_commissioner ? screen_image.get_height() * 3 / 4 : 420,
                  "Online League FTP Options", BUTTON_CHOICE{"Help", ID_HELP, 0, BUTTON_HELP},
                  BUTTON_CHOICE{"Close", ID_CLOSE, 0, BUTTON_CANCEL}, frame_callback),
      commissioner(is_commissioner) {
    centre();
    // The keys as "db.cfg" holds them (an empty one stands for the built-in default).
    char buffer[128] = {};
    if (gs_game_database != nullptr) {
        key_commish = db_cfg_value("key_commish");
        if (key_commish.empty()) key_commish = ACCOUNTS_DEFAULT_COMMISSIONER_KEY;
        get_accounts_key(*gs_game_database, false, buffer, sizeof buffer);
        key_gms = db_cfg_value("key_gms");
        // The local user's own connection preferences, not those of the world file's machine.
        read_local_connection_preferences(*gs_game_database);
        apply_online_options();
        load_accounts_data(*gs_game_database);
    }
    // The controls take their start text from the world and key_gms while they are built, so setup
    // comes after the keys and the account data were read. Without a database or a world it
    // returns false and the error is shown here.
    if (!setup()) error_msgbox("FTP_INFO_DIALOG::FTP_INFO_DIALOG - unable to setup");
}

FTP_INFO_DIALOG::~FTP_INFO_DIALOG() {
    if (ftp_info_chooser_owner == this) ftp_info_chooser_owner = nullptr;
}

// Finds a control of the form as it is built now. The result is null for an id that has no row at
// present, such as the download host while FTP is switched off, so callers must test it or the
// cast made from it.
WM_SCREEN_OBJECT* FTP_INFO_DIALOG::widget(int32_t id) const {
    const auto found = widgets_.find(id);
    return found != widgets_.end() ? found->second : nullptr;
}

// Builds the form from the values in the world and can run again when the set of rows changes. The
// old grid is taken out and widgets_ emptied together, because the map holds plain pointers to
// controls placed in that grid. Rows are filled top down, with row_ as the next free row.
bool FTP_INFO_DIALOG::setup() {
    if (content_area == nullptr || world() == nullptr) return false;
    if (grid != nullptr) remove_child(grid, true);
    grid = nullptr;
    widgets_.clear();
    labels.clear();
    row_ = 0;
    const int32_t cw = content_area->width;
    const int32_t ch = content_area->height;
    const int32_t h = 24;
    static const int16_t halves[2] = {1, 1};
    static const int16_t thirds[3] = {2, 1, 1};
    const WM_STYLE_SET& label_style = get_style_set("DIALOG_LABEL");
    const char* intro_text = commissioner ? COMMISSIONER_INTRO : GM_INTRO;
    auto* intro = new WM_SCRIPT(label_style, 0, 0, cw - 1, 3 * h, intro_text);
    intro->label_flags |= WM_LABEL_WRAP;
    // As tall as its lines at the dialog's width (three rows at least): the fields follow below it.
    std::vector<TEXT_LINE> lines;
    const int32_t intro_lines = layout_text_lines(lines, intro_text, intro->font_id, intro->font_x_sz, intro->font_y_sz,
                                                  intro->width - intro->gap_left - intro->gap_right, 256);
    // The intro gets the height of its wrapped lines, at least three rows, and at most half the
    // content area. Five lines of 16 pixels without gaps need 82, which beats the minimum of 72,
    // and in an area 400 high stays under the cap of 200; the grid then starts at 86. In a very
    // low area the cap wins over the minimum.
    const int32_t intro_height =
        std::min(std::max(3 * h, intro_lines * intro->font_y_sz + intro->gap_top + intro->gap_bottom + 2), ch / 2);
    intro->height = static_cast<int16_t>(intro_height);
    add_child(intro, true);
    labels.emplace_back(intro_text);
    grid = new WM_GRID(0, intro_height + 4, cw - 1, ch - 1, h + 4, 2, halves, get_style_set("DIALOG_LAYOUT_GRID"),
                       get_style_set("DIALOG_LIST_SCROLLBAR"), nullptr, 0);
    grid->max_rows = -1;
    add_child(grid, true);
    const auto self = reinterpret_cast<intptr_t>(this);
    // A heading fills a row of one column. The layout is set before the cell is placed and put
    // back to two equal columns afterwards, since the label and field rows added after a heading
    // count on finding it that way.
    const auto heading = [&](const char* text) {
        grid->set_row_layout(1, nullptr);
        grid->set_cell(0, row_++, new WM_SCRIPT(get_style_set("DIALOG_LABEL"), 0, 0, 200, h - 1, text));
        labels.emplace_back(text);
        grid->set_row_layout(2, halves);
    };
    const auto button = [&](const char* text, int32_t id) {
        grid->set_row_layout(1, nullptr);
        auto* made = new WM_BUTTON(get_style_set("DIALOG_BUTTON_NORMAL"), self, handle_callback, 0, 0, 200, h - 1,
                                   text, nullptr, id, WM_BUTTON_CLICK);
        grid->set_cell(0, row_++, made);
        widgets_[id] = made;
        labels.emplace_back(text);
        grid->set_row_layout(2, halves);
    };
    (void)thirds;
    if (!commissioner) {
        heading("Setup Online League Access");
        button("Import Account Data File", ID_IMPORT_FILE);
        grid->set_cell(0, row_, new WM_SCRIPT(label_style, 0, 0, 200, h - 1, "General Manager's Key"));
        labels.emplace_back("General Manager's Key");
        auto* key = new WM_TEXT_EDIT(get_style_set("DIALOG_TEXT_EDIT"), self, handle_callback, 0, 0, 200, 64,
                                     key_gms.c_str(), ID_KEY);
        key->notify_changes = 1;
        grid->set_cell(1, row_++, key);
        widgets_[ID_KEY] = key;
        button("Check Account Data File", ID_CHECK_FILE);
        heading("Optional Connection Settings");
        grid->set_row_layout(1, nullptr);
        auto* prefer = new WM_CHECK_BOX(get_style_set("DIALOG_CHECK_BOX"), self, handle_callback, 0, 0,
                                        "If possible, use HTML instead of FTP to download the league file",
                                        ID_PREFER_HTML);
        prefer->set_checked(world()->prefer_html_download != 0);
        grid->set_cell(0, row_++, prefer);
        widgets_[ID_PREFER_HTML] = prefer;
        labels.emplace_back("If possible, use HTML instead of FTP to download the league file");
        grid->set_row_layout(2, halves);
        grid->set_cell(0, row_, new WM_SCRIPT(label_style, 0, 0, 200, h - 1, "FTP Mode"));
        labels.emplace_back("FTP Mode");
        auto* modes = new WM_LIST_BOX(get_style_set("DIALOG_LIST_BOX_ITEM"), get_style_set("DIALOG_LIST_BOX_POPUP"),
                                      get_style_set("DIALOG_LIST_BOX_READOUT"),
                                      &get_style_set("DIALOG_LIST_BOX_ITEM_ALTERNATE"), 0, 0, 200, h - 1,
                                      handle_callback, self, ID_FTP_MODE);
        modes->add_item("Use default FTP mode", 0, false);
        modes->add_item("Active mode", 1, false);
        modes->add_item("Passive mode", 2, false);
        // The stored mode is the item's value: 0 default, 1 active, 2 passive. close_dialog reads
        // selected_value back into the same world field, so the values must match on both sides.
        modes->select_value(world()->forced_ftp_mode, true);
        grid->set_cell(1, row_++, modes);
        widgets_[ID_FTP_MODE] = modes;
    } else {
        // A league file without a name takes the league's folder name.
        for (TRANSFER_SETTINGS* record : {&world()->league_file_upload, &world()->league_file_download})
            if (record->file_name.is_empty()) record->file_name = gs_game_database->get_league_folder_name().c_str();
        // The edits copy nothing back on their own and show the text they were built with, so the
        // missing file names have to be filled in before these rows are made.
        add_record_rows(RECORD_UPLOAD, "League File Upload Options");
        add_record_rows(RECORD_DOWNLOAD, "League File Download Options");
        add_record_rows(RECORD_REPORTS, "Report Upload Options");
        add_record_rows(RECORD_TEAM_FILES, "Team File Transfer Options");
        add_email_rows();
    }
    heading("Expert Tools");
    button("Open League Settings Folder", ID_OPEN_SETTINGS);
    return true;
}

// Adds the rows of one transfer record, whose block start is passed as base. The result of
// record_of is used without a null test, so base must be one of the four RECORD_ constants. Which
// rows appear depends on the record and, for the download, on its FTP flag.
void FTP_INFO_DIALOG::add_record_rows(int32_t base, const char* heading_text) {
    TRANSFER_SETTINGS& record = *record_of(*world(), base);
    const auto self = reinterpret_cast<intptr_t>(this);
    const int32_t h = 24;
    static const int16_t halves[2] = {1, 1};
    static const int16_t three[3] = {2, 1, 1};
    const WM_STYLE_SET& label_style = get_style_set("DIALOG_LABEL");
    grid->set_row_layout(1, nullptr);
    grid->set_cell(0, row_++, new WM_SCRIPT(label_style, 0, 0, 200, h - 1, heading_text));
    labels.emplace_back(heading_text);
    // Makes an edit under the id base + offset, which handle_code later splits again to find the
    // record and the field. It is entered in widgets_ but not yet placed; pair_row does that.
    const auto field = [&](int32_t offset, const char* text, bool password) {
        auto* edit = new WM_TEXT_EDIT(get_style_set("DIALOG_TEXT_EDIT"), self, handle_callback, 0, 0, 200,
                                      FIELD_LENGTH, text, base + offset);
        edit->notify_changes = 1;
        if (password) edit->edit_flags |= WM_EDIT_PASSWORD;
        widgets_[base + offset] = edit;
        return edit;
    };
    // Places a label with one or two controls: two equal columns for one control, a 2:1:1 split
    // for two. row_ moves on once, after the last cell. The field calls among the arguments may
    // run in either order, which does no harm because they leave row_ alone.
    const auto pair_row = [&](const char* label, WM_SCREEN_OBJECT* first, WM_SCREEN_OBJECT* second) {
        grid->set_row_layout(second != nullptr ? 3 : 2, second != nullptr ? three : halves);
        grid->set_cell(0, row_, new WM_SCRIPT(label_style, 0, 0, 200, h - 1, label));
        labels.emplace_back(label);
        grid->set_cell(1, row_, first);
        if (second != nullptr) grid->set_cell(2, row_, second);
        ++row_;
    };
    const bool download = base == RECORD_DOWNLOAD;
    if (download) {
        grid->set_row_layout(1, nullptr);
        auto* use_ftp = new WM_CHECK_BOX(get_style_set("DIALOG_CHECK_BOX"), self, handle_callback, 0, 0,
                                         "Use FTP to download league file", base + 8);
        use_ftp->set_checked(record.flag != 0);
        grid->set_cell(0, row_++, use_ftp);
        widgets_[base + 8] = use_ftp;
        labels.emplace_back("Use FTP to download league file");
    }
    // With FTP switched off, the download needs no host, login, mode or path, and these rows are
    // left out. Their values stay in the record, so they are back when the box is checked again
    // and the form is rebuilt.
    if (!download || record.flag != 0) {
        pair_row("Host & Port", field(TRANSFER_HOST, record.host.c_str(), false),
                 field(TRANSFER_PORT, std::to_string(record.port).c_str(), false));
        pair_row("Username & Password", field(TRANSFER_USER, record.user.c_str(), false),
                 field(TRANSFER_PASSWORD, record.password.c_str(), true));
        auto* modes = new WM_LIST_BOX(get_style_set("DIALOG_LIST_BOX_ITEM"), get_style_set("DIALOG_LIST_BOX_POPUP"),
                                      get_style_set("DIALOG_LIST_BOX_READOUT"),
                                      &get_style_set("DIALOG_LIST_BOX_ITEM_ALTERNATE"), 0, 0, 200, h - 1,
                                      handle_callback, self, base + 9);
        for (int32_t i = 0; i < 6; ++i) modes->add_item(MODE_CAPTIONS[i], i, false);
        const int32_t index = get_ftp_mode_index(record);
        // A negative index means the record's mode matches none of the six captions; nothing is
        // selected here then.
        if (index >= 0) modes->select_index(index, true);
        widgets_[base + 9] = modes;
        pair_row("FTP Mode", modes, nullptr);
        const char* path_label = base == RECORD_DOWNLOAD   ? "Source Path on Server"
                                 : base == RECORD_TEAM_FILES ? "Path on Server"
                                                             : "Target Path on Server";
        pair_row(path_label, field(TRANSFER_PATH, record.path.c_str(), false), nullptr);
    }
    // The upload and download records have a league file name, and the download also a web
    // address. Reports have an address but no file name, and team files have neither.
    if (base == RECORD_UPLOAD || download)
        pair_row("League File Name", field(TRANSFER_FILE_NAME, record.file_name.c_str(), false), nullptr);
    if (download) pair_row("League File URL", field(TRANSFER_URL, record.url.c_str(), false), nullptr);
    if (base == RECORD_REPORTS) pair_row("Reports URL", field(TRANSFER_URL, record.url.c_str(), false), nullptr);
    const char* test = base == RECORD_UPLOAD     ? "Test league file upload settings"
                       : base == RECORD_DOWNLOAD ? "Test league file download settings"
                       : base == RECORD_REPORTS  ? "Test report upload settings"
                                                 : "Test team file transfer settings";
    grid->set_row_layout(1, nullptr);
    auto* button = new WM_BUTTON(get_style_set("DIALOG_BUTTON_NORMAL"), self, handle_callback, 0, 0, 200, h - 1,
                                 test, nullptr, base + 6, WM_BUTTON_CLICK);
    grid->set_cell(0, row_++, button);
    widgets_[base + 6] = button;
    labels.emplace_back(test);
    grid->set_row_layout(2, halves);
}

// Adds the mail rows. The ids 549 to 554 are also written out as cases in handle_code and passed
// to store_email_field, so all these places must change together. They lie below 600, otherwise
// record_of would claim them as transfer fields.
void FTP_INFO_DIALOG::add_email_rows() {
    WORLD& w = *world();
    const auto self = reinterpret_cast<intptr_t>(this);
    const int32_t h = 24;
    static const int16_t halves[2] = {1, 1};
    static const int16_t three[3] = {2, 1, 1};
    const WM_STYLE_SET& label_style = get_style_set("DIALOG_LABEL");
    grid->set_row_layout(1, nullptr);
    grid->set_cell(0, row_++, new WM_SCRIPT(label_style, 0, 0, 200, h - 1, "E-mail Options"));
    labels.emplace_back("E-mail Options");
    grid->set_row_layout(2, halves);
    const struct {
        int32_t id;
        const char* label;
        const ZIRK_STRING* text;
        bool password;
    } rows[] = {{549, "Sender Name", &w.email_sender_name, false},
                {550, "Sender Email Address", &w.email_sender_address, false},
                {551, "Email Username", &w.email_user_name, false},
                {552, "Email Password", &w.email_password, true},
                {553, "SMTP Server", &w.smtp_server, false}};
    for (const auto& row : rows) {
        auto* edit = new WM_TEXT_EDIT(get_style_set("DIALOG_TEXT_EDIT"), self, handle_callback, 0, 0, 200,
                                      FIELD_LENGTH, row.text->c_str(), row.id);
        edit->notify_changes = 1;
        if (row.password) edit->edit_flags |= WM_EDIT_PASSWORD;
        widgets_[row.id] = edit;
        grid->set_cell(0, row_, new WM_SCRIPT(label_style, 0, 0, 200, h - 1, row.label));
        labels.emplace_back(row.label);
        grid->set_cell(1, row_++, edit);
    }
    grid->set_row_layout(3, three);
    grid->set_cell(0, row_, new WM_SCRIPT(label_style, 0, 0, 200, h - 1, "SMTP Port"));
    labels.emplace_back("SMTP Port");
    auto* port = new WM_TEXT_EDIT(get_style_set("DIALOG_TEXT_EDIT"), self, handle_callback, 0, 0, 80, 6,
                                  std::to_string(w.smtp_port).c_str(), 554);
    port->notify_changes = 1;
    widgets_[554] = port;
    grid->set_cell(1, row_, port);
    auto* ssl = new WM_CHECK_BOX(get_style_set("DIALOG_CHECK_BOX"), self, handle_callback, 0, 0, "Use SSL", ID_USE_SSL);
    ssl->set_checked(w.smtp_use_ssl != 0);
    widgets_[ID_USE_SSL] = ssl;
    grid->set_cell(2, row_++, ssl);
    grid->set_row_layout(1, nullptr);
    auto* test = new WM_BUTTON(get_style_set("DIALOG_BUTTON_NORMAL"), self, handle_callback, 0, 0, 200, h - 1,
                               "Test e-mail settings", nullptr, ID_EMAIL_TEST, WM_BUTTON_CLICK);
    widgets_[ID_EMAIL_TEST] = test;
    grid->set_cell(0, row_++, test);
    labels.emplace_back("Test e-mail settings");
    grid->set_row_layout(2, halves);
}

// Tests the values now in the world, which handle_code updates as the fields change, so no save is
// needed first. The progress dialog is closed before the result box opens. The box says
// "completed" for a good and a bad connection alike; the outcome is in the report text.
void FTP_INFO_DIALOG::connection_test(int32_t base) {
    const TRANSFER_SETTINGS* record = record_of(*world(), base);
    if (record == nullptr) return;
    UI_SERVICES& ui = ui_services();
    ui.show_progress_dialog("Please wait...", "Connecting to FTP server", 2, false);
    const std::string report = ftp_connection_report(*gs_game_database, *record);
    ui.close_progress_dialog();
    msgbox_with_help("FTP Connection", "FTP connection test completed.", MSGBOX_OK, "help_test_ftp_result", report.c_str());
}

void FTP_INFO_DIALOG::email_test() {
    std::string error;
    if (send_test_email(*world(), error)) {
        msgbox("Success!", "A test e-mail was sent.");
    } else {
        msgbox_with_help("Error!", "Email test failed.", MSGBOX_OK, "help_mb_sending_email_failed", error.c_str());
    }
}

// The loader is given just the database, not the typed key, so the key is put into the league
// settings first. It stays there even when the file then fails to load.
void FTP_INFO_DIALOG::check_account_file() {
    if (gs_game_database->league_settings != nullptr) gs_game_database->league_settings->set_value("key_gms", key_gms.c_str());
    if (load_account_data_file(*gs_game_database, false)) {
        msgbox("Success", "Successfully loaded the account data file!");
    } else {
        std::string text = "Make sure the secret key is correct and the file ";
        text.append(ACCOUNTS_GENERAL_MANAGERS_FILE).append(" exists in the folder <your league folder>/settings!");
        error_msgbox(text.c_str());
    }
}

// Copies the account data file from the chosen folder into the league's settings folder under the
// same name. Nothing happens, and no message appears, when there is no settings folder, when the
// file is not in the chosen folder, or when both paths are equal and the file would be copied onto
// itself.
void FTP_INFO_DIALOG::import_account_file(const FOLDER& chosen) {
    const FOLDER* settings = gs_game_database->get_folder(LEAGUE_FOLDER_SETTINGS);
    if (settings == nullptr || !chosen.file_exists(ACCOUNTS_GENERAL_MANAGERS_FILE)) return;
    if (std::string(chosen.get_path()) == settings->get_path()) return;
    if (!chosen.copy_file_to(ACCOUNTS_GENERAL_MANAGERS_FILE, *settings, ACCOUNTS_GENERAL_MANAGERS_FILE)) {
        error_msgbox("Fenwold Baseball could not copy the account data file!");
        return;
    }
    msgbox("Success",
           "The account data file has been copied! Please go back to the 'Online League FTP Options' dialog, enter "
           "the General Manager key into the text box and click on 'Check Account Data File' to verify it.");
}

// The one place where both callbacks end up. Ids of transfer records are handled first, so an id
// from 600 to 679 never reaches the switch. Source may be of another type than edit or check box;
// the casts then give null and typed stays empty. A result of 4 closes the dialog, 0 keeps it
// open.
int32_t FTP_INFO_DIALOG::handle_code(int32_t id, WM_SCREEN_OBJECT* source) {
    WORLD* w = world();
    if (w == nullptr) return 0;
    auto* edit = dynamic_cast<WM_TEXT_EDIT*>(source);
    auto* box = dynamic_cast<WM_CHECK_BOX*>(source);
    const std::string typed = edit != nullptr ? edit->get_text() : "";
    std::string error;
    if (TRANSFER_SETTINGS* record = record_of(*w, id)) {
        // Takes the id apart: for 629 the remainder of 29 by 20 is 9, so base is 620 and offset 9.
        // This works because the blocks follow each other without gaps from 600 on.
        const int32_t base = id - (id - RECORD_UPLOAD) % 20;
        const int32_t offset = id - base;
        if (offset == 6) {
            connection_test(base);
        } else if (offset == 8) {
            record->flag = box != nullptr && box->is_checked() ? 1 : 0;
            // The rebuild waits for monitor. Running setup here would remove the grid holding the
            // very check box whose call-back is still being carried out.
            rebuild_requested = true;
        } else if (offset == 9) {
            if (auto* list = dynamic_cast<WM_LIST_BOX*>(source)) set_ftp_mode_from_index(*record, list->get_selected_index());
        } else if (edit != nullptr && !store_transfer_field(*record, offset, typed, error)) {
            error_msgbox(error.c_str());
        }
        return 0;
    }
    switch (id) {
    case ID_CLOSE: return close_dialog() ? 4 : 0;
    case ID_HELP:
    case ID_CHOOSER_HELP: open_help_for(nullptr, HELP_PAGE); return 0;
    case ID_EMAIL_TEST: email_test(); return 0;
    case ID_USE_SSL:
        if (!store_email_field(*w, id, box != nullptr && box->is_checked() ? "1" : "0", error)) error_msgbox(error.c_str());
        // The port field is filled again from the world after the SSL box was handled, so it shows
        // the port in force now, whatever store_email_field did with it.
        if (auto* port = dynamic_cast<WM_TEXT_EDIT*>(widget(554))) port->set_text(std::to_string(w->smtp_port).c_str());
        return 0;
    case 549:
    case 550:
    case 551:
    case 552:
    case 553:
    case 554:
        if (!store_email_field(*w, id, typed, error)) error_msgbox(error.c_str());
        return 0;
    case ID_KEY:
        // The key is kept in the dialog for now. It goes to the league settings when the file is
        // checked or the dialog is closed, the latter only with keys_changed set.
        key_gms = trimmed(typed.c_str());
        keys_changed = true;
        return 0;
    // This and the FTP mode just leave a mark; close_dialog reads the final state from the
    // control. Without the mark it leaves the world and the settings as they are.
    case ID_PREFER_HTML: prefer_html_changed = true; return 0;
    case ID_FTP_MODE: mode_changed = true; return 0;
    case ID_CHECK_FILE: check_account_file(); return 0;
    case ID_OPEN_SETTINGS:
        if (const FOLDER* settings = gs_game_database->get_folder(LEAGUE_FOLDER_SETTINGS)) open_folder_with_shell(*settings);
        return 0;
    case ID_IMPORT_FILE: {
        build_folder_shortcut_list();
        FOLDER start;
        // The chooser starts in the user data folder if that shortcut is known and can be set,
        // otherwise in the league's folder. The shortcut list is built beforehand so that the
        // lookup has something to search.
        if (!is_known_folder_path("$MYUSERDATA") || !start.set_path("$MYUSERDATA")) start = *gs_game_database->get_league_folder();
        ftp_info_chooser_owner = this;
        show_select_file_dialog(new SELECT_FILE_DIALOG(
            "Locate the account data file click on OK...", start, ACCOUNTS_GENERAL_MANAGERS_FILE, SFD_RECENT_FOLDER,
            nullptr, "ACCOUNTDATAGMS", BUTTON_CHOICE{"Help", ID_CHOOSER_HELP, 0, BUTTON_HELP},
            BUTTON_CHOICE{"OK", ID_CHOOSER_OK, 0, BUTTON_POSITIVE}, ID_CHOOSER_CANCEL, 0, chooser_callback));
        return 0;
    }
    default: return 0;
    }
}

// Stores what was marked as changed and tells whether the dialog may close. Both kinds of user
// pass through the settings part; writing the account files is left to the commissioner. League
// settings may be missing, in which case the world alone takes the new values.
bool FTP_INFO_DIALOG::close_dialog() {
    DATABASE& database = *gs_game_database;
    WORLD& w = *database.world;
    CONFIG_FILE* settings = database.league_settings;
    if (keys_changed && settings != nullptr) {
        settings->set_value("key_gms", key_gms.c_str());
        if (commissioner) settings->set_value("key_commish", key_commish.c_str());
    }
    if (prefer_html_changed) {
        auto* box = dynamic_cast<WM_CHECK_BOX*>(widget(ID_PREFER_HTML));
        w.prefer_html_download = box != nullptr && box->is_checked() ? 1 : 0;
        if (settings != nullptr) settings->set_value("prefer_html", w.prefer_html_download != 0 ? "1" : "0");
    }
    if (mode_changed) {
        auto* list = dynamic_cast<WM_LIST_BOX*>(widget(ID_FTP_MODE));
        w.forced_ftp_mode = list != nullptr ? static_cast<int32_t>(list->selected_value) : 0;
        if (settings != nullptr) settings->set_value("force_ftp_mode", std::to_string(w.forced_ftp_mode).c_str());
    }
    if (!commissioner) return true;
    // A text the files would cut is refused by its field's name.
    for (bool file : {true, false}) {
        if (const char* label = find_too_long_account_text(w, file)) {
            msgbox("Error!", (std::string(label) + " is longer than 85 characters and cannot be saved.").c_str());
            return true;
        }
    }
    const char* failed = nullptr;
    // The general managers' file is tried only after the commissioner's file was written, so the
    // message names the first one that failed. If the second fails, the first has already been
    // replaced on disk.
    if (!save_accounts_data(database, true)) {
        failed = "Could not save commish account data file!";
    } else if (!save_accounts_data(database, false)) {
        failed = "Could not save general manager's account data file!";
    }
    if (failed != nullptr) {
        auto* box = new MESSAGE_BOX(skin_holder(), "Error!", failed,
                                    BUTTON_CHOICE{"Help", ACCOUNT_FILE_HELP, 0, BUTTON_HELP},
                                    BUTTON_CHOICE{"OK", ID_ACCOUNT_BOX_OK, 0, BUTTON_ACKNOWLEDGE}, account_box_callback);
        add_top_level_object(box, false);
        box->show();
        // False keeps the dialog open under the error box, so the user can change something and
        // close again.
        return false;
    }
    load_accounts_data(database);
    return true;
}

int32_t FTP_INFO_DIALOG::monitor() {
    // The flag is cleared before setup runs, so one click causes one rebuild. It is done ahead of
    // the base class's work, which then sees the new controls.
    if (rebuild_requested) {
        rebuild_requested = false;
        setup();
    }
    if (input_state.last_key == VK_F1) {
        input_state.last_key = -1;
        // The key was set to -1 just before, so it is used up and the help page opens once per key
        // press, not again on the next pass.
        open_help_for(nullptr, HELP_PAGE);
        return 0;
    }
    if (input_state.last_key == VK_ESCAPE) {
        input_state.last_key = -1;
        return 9;
    }
    return DIALOG_BASE::monitor();
}

// Call-back of the controls in the grid. They were made with the dialog's pointer, so it arrives
// as the second argument and the id as the third; frame_callback gets its code in second place
// instead.
int32_t FTP_INFO_DIALOG::handle_callback(WM_SCREEN_OBJECT* widget, intptr_t dialog, intptr_t id) {
    auto* self = reinterpret_cast<FTP_INFO_DIALOG*>(dialog);
    if (widget == nullptr || self == nullptr) {
        error_msgbox("FTP_INFO_DIALOG::handle_callback - invalid bookmarks dialog");
        return 0;
    }
    return self->handle_code(static_cast<int32_t>(id), widget);
}

// Call-back of the "Help" and "Close" buttons of the frame. They are handed to the base class
// without a dialog pointer, so the dialog is found from the widget by way of its enclosing dialog.
int32_t FTP_INFO_DIALOG::frame_callback(WM_SCREEN_OBJECT* widget, intptr_t code, intptr_t) {
    FTP_INFO_DIALOG* self = enclosing_dialog<FTP_INFO_DIALOG>(widget);
    if (self == nullptr) {
        error_msgbox("FTP_INFO_DIALOG::handle_callback - invalid bookmarks dialog");
        return 0;
    }
    return self->handle_code(static_cast<int32_t>(code), widget);
}

// Help leaves the chooser open; OK and cancel both return 4 and close it. The import runs before
// that, while the chooser can still be asked for its folder, and is skipped when the dialog that
// opened it is gone.
int32_t FTP_INFO_DIALOG::chooser_callback(WM_SCREEN_OBJECT* widget, intptr_t code, intptr_t) {
    if (code == ID_CHOOSER_HELP) {
        open_help_for(nullptr, HELP_PAGE);
        return 0;
    }
    SELECT_FILE_DIALOG* chooser = enclosing_select_file_dialog(widget);
    if (code == ID_CHOOSER_OK && ftp_info_chooser_owner != nullptr && chooser != nullptr) {
        chooser->save_recent_folder();
        ftp_info_chooser_owner->import_account_file(chooser->get_folder());
    }
    return 4;
}

// Needs a loaded world and a current human manager, whose role decides which of the two forms is
// built. Without them it returns false and shows nothing.
bool open_ftp_info_dialog() {
    if (gs_game_database == nullptr || gs_game_database->world == nullptr ||
        gs_game_database->current_human_manager == nullptr)
        return false;
    load_accounts_data(*gs_game_database);
    auto* dialog = new FTP_INFO_DIALOG(skin_holder(), gs_game_database->current_human_manager->is_commissioner());
    if (WM_SCREEN_AREA* area = wm_area(WM_AREA_UPPER)) area->add_top_level_object(dialog, false);
    dialog->show();
    return true;
}

void install_ftp_info_dialog() {
    // The result is dropped, so the command does nothing visible when no game is loaded.
    set_frame_dialog_opener(36, [] { open_ftp_info_dialog(); });
}
