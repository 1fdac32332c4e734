// The import of a previous-version game from the start screen.
#include "pages/game_import/game_import.h"

#include <string>

#include "database/database.h"
#include "database/folder_shortcuts.h"
#include "dialogs/select_file_dialog.h"
#include "framework/dialog_base.h"
#include "framework/page_base.h"
#include "framework/text_box.h"
#include "model/league/league.h"
#include "model/league/league_average_ratings.h"
#include "model/player/player.h"
#include "model/player/player_services.h"
#include "model/scouting/scouting_pass.h"
#include "model/team/team.h"
#include "model/team/team_scouting_refresh.h"
#include "model/world/world.h"
#include "mytools/file_utilities.h"
#include "mytools/log_file.h"
#include "mytools/number_helpers.h"
#include "mytools/ui_services.h"
#include "simulation/day/world_day.h"
#include "wm_skin_access.h"
#include "wm_system.h"
#include "zirk/folder.h"

namespace {

constexpr int32_t CLOSE_CODE = -10;

void add_import_box(WM_DIALOG* box) {
    if (WM_SCREEN_AREA* area = wm_area(WM_AREA_ENTRY)) area->add_top_level_object(box, false);
    box->show();
}

void open_error_box(const char* text, int32_t help) {
    wm_close_all_dialogs();
    add_import_box(new MESSAGE_BOX(skin_holder(), "Error!", text, BUTTON_CHOICE{"Help", help, 0, BUTTON_HELP},
                                  BUTTON_CHOICE{"OK", CLOSE_CODE, 0, BUTTON_ACKNOWLEDGE}, page_handle_callback));
}

std::string trimmed(const std::string& text) {
    const size_t first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return "";
    const size_t last = text.find_last_not_of(" \t\r\n");
    return text.substr(first, last - first + 1);
}

// The dialog that holds the widget, or null.
ENTER_TEXT_DIALOG* enclosing_name_dialog(WM_SCREEN_OBJECT* object) {
    for (; object != nullptr; object = object->get_parent())
        if (auto* dialog = dynamic_cast<ENTER_TEXT_DIALOG*>(object)) return dialog;
    return nullptr;
}

void delete_database(DATABASE* database) {
    if (gs_game_database == database) gs_game_database = nullptr;
    delete database;
}

// Saves the current world (when loaded) and lets it go.
void drop_world_before_import() {
    DATABASE* old = gs_game_database;
    if (old == nullptr) return;
    // Saved while it is still the current world, whose records the save looks up.
    if (old->loaded != 0) old->save_database(true);
    delete_database(old);
}

// Makes the database of that league folder current and loads it; null (nothing current) when it fails.
DATABASE* load_world(const char* folder_name, bool check_world) {
    auto* database = new DATABASE(folder_name);
    gs_game_database = database;
    if (database->load_database(check_world)) return database;
    database->free_database();
    delete_database(database);
    return nullptr;
}

void remove_game_folder(const FOLDER& saved, const std::string& folder_name) {
    FOLDER_DELETE_COUNTS counts;
    delete_folder_tree(saved, folder_name.c_str(), true, counts);
}

}  // namespace

FOLDER& game_import_source_folder() {
    static FOLDER folder;
    static bool made = false;
    if (!made) {
        made = true;
        (void)folder.set_path("$MYCUSTDATA");
    }
    return folder;
}

void open_game_import_chooser() {
    build_folder_shortcut_list();
    // Two folder levels above the user's data, where another version keeps its own.
    FOLDER start;
    if (!start.set_path("$MYUSERDATA") || !start.go_up() || !start.go_up())
        (void)start.set_path("$MYUSERDATA");
    auto* chooser = new SELECT_FILE_DIALOG(
        "Select WORLD.DAT file from a Fenwold Baseball 10 league folder...", start, "world.dat", SFD_EXACT_NAME | SFD_RECENT_FOLDER,
        "world.dat", "WEXO2006", BUTTON_CHOICE{"Help", GAME_IMPORT_HELP, 0, BUTTON_HELP},
        BUTTON_CHOICE{"Confirm", GAME_IMPORT_SOURCE_CHOSEN, 0, BUTTON_POSITIVE}, CLOSE_CODE, 0, page_handle_callback);
    show_select_file_dialog(chooser, WM_AREA_ENTRY);
}

void take_game_import_choice(WM_SCREEN_OBJECT* object) {
    SELECT_FILE_DIALOG* chooser = enclosing_select_file_dialog(object);
    if (chooser == nullptr) return;
    const FOLDER folder = chooser->get_folder();
    if (!folder.file_exists("world.dat")) {
        open_error_box("This folder holds no world.dat file. Please select the world.dat file of a league folder.",
                       1026);
        return;
    }
    chooser->save_recent_folder();
    choose_game_import_source(folder);
}

void choose_game_import_source(const FOLDER& league_folder) {
    game_import_source_folder() = league_folder;
    wm_close_all_dialogs();
    add_import_box(new ENTER_TEXT_DIALOG(skin_holder(), "Destination Game Name", nullptr, "Enter Game Name", "", 36, 0,
                                        BUTTON_CHOICE{"Import Now", GAME_IMPORT_NOW, 0, BUTTON_POSITIVE},
                                        BUTTON_CHOICE{"Cancel", CLOSE_CODE, 0, BUTTON_CANCEL}, page_handle_callback));
}

int32_t import_game_from_dialog(WM_SCREEN_OBJECT* object) {
    ENTER_TEXT_DIALOG* dialog = enclosing_name_dialog(object);
    if (dialog == nullptr || dialog->get_field() == nullptr) return 0;
    return import_previous_version_game(dialog->get_field()->get_text());
}

bool is_importable_game_name(const std::string& name) {
    if (name.empty() || name[0] == '.' || name.find("..") != std::string::npos) return false;
    for (const char c : name) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 32 || byte == 127 || c == '/' || c == '\\' || c == ':') return false;
    }
    return true;
}

int32_t import_previous_version_game(const std::string& typed_name) {
    const std::string name = trimmed(typed_name);
    if (!is_importable_game_name(name)) {
        open_error_box("This game name cannot be used for a folder!", 20000020);
        return 0;
    }
    const std::string folder_name = name + ".lg";
    FOLDER saved;
    if (!saved.set_path("$SAVEDGAMES", true)) {
        open_error_box("Could not create game folder!", 30000073);
        return 0;
    }
    if (saved.file_exists(folder_name.c_str())) {
        open_error_box("This game name already exists!", 20000020);
        return 0;
    }
    FOLDER target = saved;
    if (!target.enter_folder(folder_name.c_str(), true)) {
        open_error_box("Could not create game folder!", 30000073);
        return 0;
    }

    UI_SERVICES& ui = ui_services();
    ui.show_progress_dialog("Please wait...", "Copying files...", 0, false);
    const FOLDER& source = game_import_source_folder();
    // A copy that failed or left no world file is not loaded.
    const bool copied = copy_folder(source, target, false, true) && target.file_exists("world.dat");
    ui.close_progress_dialog();
    if (!copied) {
        remove_game_folder(saved, folder_name);
        wm_close_all_dialogs();
        error_msgbox("The game could not be copied.", ("The folder " + folder_name + " was removed again.").c_str());
        return 0;
    }
    // The old version's page history does not describe this version's pages.
    FOLDER_DELETE_COUNTS counts;
    delete_folder_tree(target, "page_links", true, counts);

    // The previous world is saved and let go; it comes back when the new one does not load.
    std::string previous;
    if (gs_game_database != nullptr && gs_game_database->loaded != 0)
        previous = gs_game_database->get_league_folder_name().c_str();
    drop_world_before_import();
    DATABASE* database = load_world(folder_name.c_str(), false);
    if (database == nullptr) {
        remove_game_folder(saved, folder_name);
        if (!previous.empty() && load_world(previous.c_str(), true) == nullptr)
            add_to_log_file("error_msgbox", "The previous game could not be loaded again.", false);
        wm_refresh_all_areas();
        open_error_box(LOAD_FAILED_TEXT, 20000000);
        return 0;
    }
    convert_previous_version_world(*database);
    wm_close_all_dialogs();
    return 11;
}

void convert_previous_version_world(DATABASE& database) {
    WORLD* world = database.world;
    if (world == nullptr) return;
    // The previous version's scouting does not carry over.
    database.free_scouting_sets();
    world->secondary_date = world->current_date;
    world->other_ratings_scale = 2;  // "1 to 10"

    const PTRARRAY& leagues = world->leagues;
    for (int32_t i = 0; i < leagues.get_count(); ++i) {
        LEAGUE* league = leagues.get_as<LEAGUE>(i);
        if (league == nullptr || league->deleted != 0 || league->historical_league == 0) continue;
        if (league->historical_import_path.is_empty()) league->historical_import_path = database.statistics_folder.get_path();
    }

    // Statistical values are computed anew.
    for (int32_t id = 1; id <= database.players.get_count(); ++id) {
        PLAYER* player = database.players.get_as<PLAYER>(id - 1);
        if (player == nullptr || player->deleted != 0) continue;
        player->stats_value_done = 0;
        player->stats_value_pitching_done = 0;
        player->compute_values(nullptr, nullptr, false, false);
    }
    for (int32_t i = 0; i < leagues.get_count(); ++i) {
        LEAGUE* league = leagues.get_as<LEAGUE>(i);
        if (league == nullptr || league->deleted != 0) continue;
        compute_league_average_ratings(*league);
    }

    // Every player is scouted anew: by the association, then by the scouting director of each club a
    // human runs.
    run_scouting_pass(database.players, database.teams, scouting_progress_dialog());
    const PTRARRAY& teams = database.teams;

    // The draft money this version adds: a top league's base amount is its third salary tier, its media
    // money grows by five times that amount and its draftees negotiate their signing.
    for (int32_t i = 0; i < leagues.get_count(); ++i) {
        LEAGUE* league = leagues.get_as<LEAGUE>(i);
        if (league == nullptr || league->deleted != 0) continue;
        if (league->parent_league_id == 0) {
            league->slot_bonus_baseline = league->rules_player_salary[2];
            league->rules_average_media_contract = clamp_to_int32(
                static_cast<int64_t>(league->rules_average_media_contract) + 5 * static_cast<int64_t>(league->slot_bonus_baseline));
            league->advanced_draftee_signing = 1;
            if (league->show_draft_pool != 0) league->set_draft_bonus_demands();
        }
        league->update_clinch_marks();
    }
    // A human-run top club's scouting reports are made anew where its own scout does the scouting; a top
    // club with a budget gets five times its league's base amount more budget and media money.
    for (int32_t i = 0; i < teams.get_count(); ++i) {
        TEAM* team = teams.get_as<TEAM>(i);
        if (team == nullptr || team->inactive != 0 || team->parent_team_id != 0) continue;
        if (team->human_team != 0 && world->scouting_system_enabled != 0) update_scouting_reports(*team);
        if (team->finances.budget <= 0) continue;
        const LEAGUE* league = database.get_league(team->league_id);
        if (league == nullptr) continue;
        const int64_t raise = 5 * static_cast<int64_t>(league->slot_bonus_baseline);
        team->finances.budget = clamp_to_int32(team->finances.budget + raise);
        team->finances.media_contract = clamp_to_int32(team->finances.media_contract + raise);
    }
    // Every active club at the top of its organisation has an owner.
    for (int32_t i = 0; i < teams.get_count(); ++i) {
        TEAM* team = teams.get_as<TEAM>(i);
        if (team == nullptr || team->inactive != 0 || team->parent_team_id != 0) continue;
        if (team->staff[TEAM_STAFF_OWNER] == 0 || database.get_coach(team->staff[TEAM_STAFF_OWNER]) == nullptr)
            player_services().create_new_owner(*team);
    }
    WORLD_DAY(database).run_roster_management_for_all_teams(1);
    // The user's own report style sheet and pictures replace those the old version left.
    database.refresh_report_assets();
    // The world counts as newly started.
    world->first_day = 1;
}
