// FTP_INFO_DIALOG ("Online League FTP Options"): the commissioner's connection and e-mail settings of an online
// league with their tests, or a general manager's account data file, key and connection preferences.
//
// Every record edit reaches the world at once (cleaned as the field wants it; a text longer than the account
// data files keep is refused with its field named); keys and preferences reach "db.cfg" on "Close", where the
// commissioner's account data files are written and read back.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "framework/dialog_base.h"

class WM_GRID;
class WM_SCREEN_OBJECT;
struct SKIN_HOLDER;

class FTP_INFO_DIALOG : public DIALOG_BASE {
public:
    enum : int32_t {
        ID_HELP = 30000010,
        ID_CLOSE = 111,
        ID_PREFER_HTML = 3003,
        ID_IMPORT_FILE = 3004,
        ID_CHOOSER_OK = 3005,
        ID_CHOOSER_CANCEL = 3006,
        ID_CHOOSER_HELP = 3007,
        ID_FTP_MODE = 3008,
        ID_KEY = 3009,
        ID_CHECK_FILE = 3010,
        HELP_PAGE = 1035,  // the help page of the dialog (its help button's code is another number)
        ID_OPEN_SETTINGS = 3011,
        ID_EMAIL_TEST = 555,
        ID_USE_SSL = 556,
    };

    FTP_INFO_DIALOG(SKIN_HOLDER& skin, bool commissioner);
    ~FTP_INFO_DIALOG() override;
    int32_t monitor() override;
    // (Re)builds the rows of the form.
    bool setup();
    // Runs a widget's id; the widget gives its text or state. 4 closes the dialog.
    int32_t handle_code(int32_t id, WM_SCREEN_OBJECT* widget);
    // "Close": keys and preferences to "db.cfg", the commissioner's account data files written and reloaded.
    // False, with a box saying which file, when an account data file could not be saved (the dialog stays).
    bool close_dialog();
    // The general manager's account data file from a chosen folder into the league's settings folder.
    void import_account_file(const class FOLDER& chosen);

    static int32_t handle_callback(WM_SCREEN_OBJECT* widget, intptr_t dialog, intptr_t id);
    static int32_t frame_callback(WM_SCREEN_OBJECT* widget, intptr_t code, intptr_t data);
    static int32_t chooser_callback(WM_SCREEN_OBJECT* widget, intptr_t code, intptr_t data);

    // The widget of an id (null when the form has none).
    WM_SCREEN_OBJECT* widget(int32_t id) const;

    bool commissioner = false;
    std::string key_commish;
    std::string key_gms;
    bool keys_changed = false;
    bool prefer_html_changed = false;
    bool mode_changed = false;
    bool rebuild_requested = false;
    WM_GRID* grid = nullptr;
    // The texts of the form's labels and headings, top to bottom.
    std::vector<std::string> labels;

private:
    void add_record_rows(int32_t base, const char* heading);
    void add_email_rows();
    void connection_test(int32_t base);
    void email_test();
    void check_account_file();

    std::map<int32_t, WM_SCREEN_OBJECT*> widgets_;
    int32_t row_ = 0;
};

// Opens the dialog over the upper bar for the loaded world's current manager (the upper bar's command 36).
bool open_ftp_info_dialog();
// Makes open_ftp_info_dialog the upper bar's online options command.
void install_ftp_info_dialog();
