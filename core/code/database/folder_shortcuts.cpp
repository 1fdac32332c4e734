// The folder shortcuts that file dialogs offer: the program's data folders and, with a league loaded, the league's picture folders.
#include "database/folder_shortcuts.h"

#include "database/database.h"
#include "mytools/app_framework_services.h"

namespace {

void delete_shortcut(void* element) { delete static_cast<FOLDER_SHORTCUT*>(element); }

void add_shortcut(const char* name, const FOLDER& folder, bool group_start) {
    FOLDER_SHORTCUT* shortcut = new FOLDER_SHORTCUT();
    shortcut->folder.copy_path_from(folder);
    shortcut->name = name;
    shortcut->group_start = group_start ? 1 : 0;
    if (!get_folder_shortcut_list().add(shortcut)) delete shortcut;
}

// A named place of the program (one the run has not defined is left out: an unknown alias ends the program).
void add_alias_shortcut(const char* name, const char* alias) {
    if (!is_known_folder_path(alias)) return;
    add_shortcut(name, FOLDER(alias), false);
}

// A sub-folder of "$MYCUSTDATA", or "$MYCUSTDATA" itself when it does not exist.
void add_custom_data_shortcut(const char* name, const char* sub_folder, bool group_start) {
    FOLDER folder("$MYCUSTDATA");
    folder.enter_folder(sub_folder, false);
    add_shortcut(name, folder, group_start);
}

// A folder of the loaded league; "$MYCUSTDATA" when it has none.
void add_league_shortcut(const char* name, const DATABASE& database, LEAGUE_FOLDER which, bool group_start) {
    const FOLDER* league_folder = database.get_folder(which);
    add_shortcut(name, league_folder != nullptr ? *league_folder : FOLDER("$MYCUSTDATA"), group_start);
}

}  // namespace

PTRARRAY& get_folder_shortcut_list() {
    static PTRARRAY list;
    if (list.get_element_destructor() == nullptr) list.set_element_destructor(delete_shortcut);
    return list;
}

void build_folder_shortcut_list() {
    free_folder_shortcut_list();
    add_alias_shortcut("Data Folder", "$MYCUSTDATA");
    add_alias_shortcut("Program Folder", "$MYAPP");
    add_alias_shortcut("Saved Games", "$SAVEDGAMES");
    add_custom_data_shortcut("Quick-Start Games", "quickstart_games", false);
    add_custom_data_shortcut("Schedules", "schedules", false);
    add_custom_data_shortcut("Logos", "logos", true);
    add_custom_data_shortcut("Logo Templates", "logo_templates", false);
    add_shortcut("Caps", program_caps_folder(), false);
    add_shortcut("Jerseys", program_jerseys_folder(), false);
    const DATABASE* database = gs_game_database;
    if (database != nullptr && database->loaded) {
        add_league_shortcut("League Images", *database, LEAGUE_FOLDER_HTML_IMAGES, true);
        add_league_shortcut("League Caps", *database, LEAGUE_FOLDER_BALLCAPS, false);
        add_league_shortcut("League Jerseys", *database, LEAGUE_FOLDER_JERSEYS, false);
    }
}

void free_folder_shortcut_list() { get_folder_shortcut_list().clear(); }
