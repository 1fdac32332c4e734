// The team page's file exchange of an online league: the team file sent to the commissioner and read
// back, and the team's strategy written to and read from a file, all in the league's exchange folder.
// Every outcome is told in a message box.
#include <string>

#include "database/database.h"
#include "framework/app_settings.h"
#include "framework/online_options.h"
#include "framework/placeholder_page.h"
#include "model/team/team.h"
#include "model/team/team_exchange_files.h"
#include "mytools/file_name_texts.h"
#include "online/team_file_transfer.h"
#include "pages/team/team_page.h"
#include "zirk/folder.h"

namespace {

constexpr int32_t TEAM_FILE_EXCHANGE_RESULT_CHANGED = 5;

FOLDER* exchange_folder() {
    DATABASE* db = gs_game_database;
    return db != nullptr ? db->get_folder(LEAGUE_FOLDER_IMPORT_EXPORT) : nullptr;
}

}  // namespace

int32_t TEAM_PAGE::handle_file_exchange_event(int32_t event) {
    const TEAM_FILE_EXCHANGE* exchange = team_file_exchange();
    FOLDER* folder = exchange_folder();
    switch (event) {
    case TEAM_EVENT_EXPORT_TEAM: {
        if (exchange == nullptr || exchange->export_team_file == nullptr) {
            open_not_available_box("The team file exchange");
            return 0;
        }
        if (folder == nullptr || !exchange->export_team_file(*team, *folder)) {
            open_message_box(30000085, "Error!", "Could not export team.");
            return 0;
        }
        const std::string path = folder->get_file_path(team_file_name(team->team_id).c_str());
        const std::string text = "Team export successfully generated:\n" + std::string(shorten_path(path.c_str(), 40).c_str());
        open_message_box(30000084, "Done!", text.c_str());
        return 0;
    }
    case TEAM_EVENT_IMPORT_TEAM: {
        if (exchange == nullptr || exchange->import_team_file == nullptr) {
            open_not_available_box("The team file exchange");
            return 0;
        }
        std::string why;
        const int16_t code = folder != nullptr ? exchange->import_team_file(*team, *folder, &why) : int16_t{1};
        if (code == 0) {
            handle_imported_team_file(team->team_id, *folder, current_app_settings().handle_team_files_after_import);
            open_message_box(30000082, "Done!", "Team imported successfully!");
        } else {
            open_message_box(30000083, "Error!", ("Could not import team." + (why.empty() ? "" : "\n" + why)).c_str());
        }
        request_refresh();
        return 0;
    }
    case TEAM_EVENT_EXPORT_FTP:
    case TEAM_EVENT_IMPORT_FTP: {
        if (exchange == nullptr || exchange->export_team_file == nullptr || gs_game_database == nullptr) {
            open_not_available_box("The team file exchange via FTP");
            return 0;
        }
        apply_online_options();
        const EXCHANGE_MESSAGE message = event == TEAM_EVENT_EXPORT_FTP
                                             ? export_team_via_ftp(*gs_game_database, *team)
                                             : import_team_file_from_server(*gs_game_database, *team);
        open_message_box(0, message.title.c_str(), message.text.c_str());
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
    case TEAM_EVENT_IMPORT_STRATEGY:
        // The file chooser comes with the program's file dialogs; its "Confirm" leads to import_strategy.
        open_not_available_box("The strategy file chooser");
        return 0;
    default: return 0;
    }
}

int32_t TEAM_PAGE::import_strategy(const FOLDER& folder, const char* name) {
    std::string why;
    if (!import_strategy_file(*team, folder, name, &why)) {
        const std::string text = std::string("Could not import the strategy from the file ") +
                                 folder.get_file_path(name) + ". The strategy is unchanged.\n" + why;
        open_message_box(0, "Error!", text.c_str());
        return 0;
    }
    const std::string text = std::string("The strategy has been imported from the file ") + folder.get_file_path(name) + ".";
    open_message_box(0, "Information", text.c_str());
    request_refresh();
    return TEAM_FILE_EXCHANGE_RESULT_CHANGED;
}
