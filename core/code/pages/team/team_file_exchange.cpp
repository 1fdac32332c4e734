// The team page's file exchange of an online league: the team file sent to the commissioner and read
// back, and the team's strategy written to and read from a file, all in the league's exchange folder.
// Every outcome of the team file and of a strategy export is told in a message box (a strategy import shows
// itself on the rebuilt tab); the team file's format is installed by the program at start-up
// (online/team_file.h), and without it an export or import fails as one that could not write or read.
#include <string>

#include "browser/help_engine.h"
#include "database/database.h"
#include "database/folder_shortcuts.h"
#include "dialogs/select_file_dialog.h"
#include "framework/app_settings.h"
#include "framework/online_options.h"
#include "model/team/team.h"
#include "model/team/team_exchange_files.h"
#include "mytools/file_name_texts.h"
#include "online/team_file_transfer.h"
#include "pages/team/team_page.h"
#include "wm_system.h"
#include "zirk/folder.h"

namespace {

constexpr int32_t TEAM_FILE_EXCHANGE_RESULT_CHANGED = 5;

FOLDER* exchange_folder() {
    DATABASE* db = gs_game_database;
    return db != nullptr ? db->get_folder(LEAGUE_FOLDER_IMPORT_EXPORT) : nullptr;
}

}  // namespace

int32_t TEAM_PAGE::handle_file_exchange_event(int32_t event, WM_SCREEN_OBJECT* object) {
    const TEAM_FILE_EXCHANGE* exchange = team_file_exchange();
    FOLDER* folder = exchange_folder();
    switch (event) {
    case TEAM_EVENT_EXPORT_TEAM: {
        if (exchange == nullptr || exchange->export_team_file == nullptr || folder == nullptr ||
            !exchange->export_team_file(*team, *folder)) {
            open_message_box(30000085, "Error!", "Could not export team.");
            return 0;
        }
        const std::string path = folder->get_file_path(team_file_name(team->team_id).c_str());
        const std::string text = "Team export successfully generated:\n" + std::string(shorten_path(path.c_str(), 40).c_str());
        open_message_box(30000084, "Done!", text.c_str());
        return 0;
    }
    case TEAM_EVENT_IMPORT_TEAM: {
        const bool importable = exchange != nullptr && exchange->import_team_file != nullptr && folder != nullptr;
        // The importer's own code and reason are not the page's to tell: the box says only that it failed.
        const int16_t code = importable ? exchange->import_team_file(*team, *folder, nullptr) : int16_t{1};
        if (code == 0) {
            handle_imported_team_file(team->team_id, *folder, current_app_settings().handle_team_files_after_import);
            open_message_box(30000082, "Done!", "Team imported successfully!");
        } else {
            open_message_box(30000083, "Error!", "Could not import team.");
        }
        request_refresh();
        return 0;
    }
    case TEAM_EVENT_EXPORT_FTP:
    case TEAM_EVENT_IMPORT_FTP: {
        if (gs_game_database == nullptr) return 0;
        apply_online_options();
        const EXCHANGE_MESSAGE message = event == TEAM_EVENT_EXPORT_FTP
                                             ? export_team_via_ftp(*gs_game_database, *team)
                                             : import_team_file_from_server(*gs_game_database, *team);
        // The upload's outcome has its own help; the import's boxes are the transfer's.
        const int32_t help = event != TEAM_EVENT_EXPORT_FTP ? 0 : message.title == "Success" ? 30000080 : 30000081;
        open_message_box(help, message.title.c_str(), message.text.c_str());
        if (event == TEAM_EVENT_IMPORT_FTP) request_refresh();
        return 0;
    }
    case TEAM_EVENT_EXPORT_STRATEGY: {
        if (folder == nullptr || !export_strategy_file(*team, *folder)) {
            open_message_box(0, "Error!", "Could not export the strategy.");
            return 0;
        }
        const std::string text = std::string("The strategy has been exported to the following file: ") +
                                 folder->get_file_path(strategy_file_name(*team).c_str());
        open_message_box(0, "Information", text.c_str());
        return 0;
    }
    case TEAM_EVENT_IMPORT_STRATEGY: {
        // Any file of the exchange folder, or of the folder the last strategy came from.
        if (folder == nullptr) return 0;
        build_folder_shortcut_list();
        auto* chooser = new SELECT_FILE_DIALOG(
            "Select a *.str file ...", *folder, nullptr, SFD_RECENT_FOLDER, nullptr, "STRATEGY",
            BUTTON_CHOICE{"Help", TEAM_EVENT_STRATEGY_FILE_HELP, 0, BUTTON_HELP},
            BUTTON_CHOICE{"Confirm", TEAM_EVENT_IMPORT_STRATEGY_CONFIRM, 0, BUTTON_POSITIVE}, PAGE_EVENT_NO, 0,
            page_handle_callback);
        show_select_file_dialog(chooser, WM_AREA_MAIN);
        return 0;
    }
    case TEAM_EVENT_IMPORT_STRATEGY_CONFIRM: {
        SELECT_FILE_DIALOG* chooser = enclosing_select_file_dialog(object);
        if (chooser == nullptr) return 0;
        const std::string name = chooser->get_selected_name();
        if (name.empty()) return 0;
        chooser->save_recent_folder();
        const FOLDER chosen = chooser->get_folder();
        wm_close_all_dialogs();
        return import_strategy(chosen, name.c_str());
    }
    case TEAM_EVENT_STRATEGY_FILE_HELP: open_help_for(nullptr, 1026); return 0;
    default: return 0;
    }
}

int32_t TEAM_PAGE::import_strategy(const FOLDER& folder, const char* name) {
    // The rebuilt strategy tab shows what the file gave; a file that does not read leaves the strategy as it
    // was, and the tab shows that.
    import_strategy_file(*team, folder, name, nullptr);
    request_refresh();
    return TEAM_FILE_EXCHANGE_RESULT_CHANGED;
}
