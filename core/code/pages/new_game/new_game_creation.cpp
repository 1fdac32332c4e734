// The checks of the new game's setup and the turning of the setup database into the running game.
#include "pages/new_game/new_game_creation.h"

#include <string>
#include <vector>

#include "creation/new_world.h"
#include "creation/world_finishing.h"
#include "database/association_scouting.h"
#include "database/database.h"
#include "database/trailing_records.h"
#include "framework/dialog_base.h"
#include "framework/local_user.h"
#include "framework/page_base.h"
#include "framework/screen_frame.h"
#include "model/league/league.h"
#include "model/player/player.h"
#include "model/scouting/scouting_record_services.h"
#include "model/scouting/scouting_report.h"
#include "model/staff/coach.h"
#include "model/staff/human_manager.h"
#include "model/team/team.h"
#include "model/world/world.h"
#include "model/world/world_state.h"
#include "mytools/file_utilities.h"
#include "mytools/ui_services.h"
#include "simulation/day/world_day.h"
#include "wm_skin_access.h"
#include "wm_system.h"
#include "zirk/folder.h"

namespace {

constexpr int32_t SCOUTING_PROGRESS_EVERY = 50;

// The error box of a failed check: "Error!" with the text, "Help" for its help id and "OK"; the page shown
// answers them (help, or closing the box).
void show_creation_error(const std::string& text, int32_t help_id) {
    WM_SCREEN_AREA* area = wm_area(WM_AREA_MAIN);
    if (area == nullptr) {
        error_msgbox(text.c_str());
        return;
    }
    auto* box = new MESSAGE_BOX(skin_holder(), "Error!", text.c_str(), BUTTON_CHOICE{"Help", help_id, 0, BUTTON_HELP},
                                BUTTON_CHOICE{"OK", PAGE_EVENT_OK, 0, BUTTON_ACKNOWLEDGE}, page_handle_callback);
    area->add_top_level_object(box, false);
    box->show();
}

int32_t whole_years(const CALENDAR_DATE& from, const CALENDAR_DATE& to) {
    return from.is_set() && to.is_set() ? CALENDAR_DATE::get_years_between(from, to) : 0;
}

// Moves a birth date into the new world keeping the person's age.
void keep_age_in_new_world(PERSON& person, const CALENDAR_DATE& today) {
    CALENDAR_DATE& birth = person.date_of_birth;
    int32_t age = person.age;
    if (birth.month == 2 && birth.day == 29) birth.day = 28;
    if (birth.month == 1 && birth.day == 1) --age;
    int32_t year = today.year - age - 1;
    if (year < 0) year = 0;
    int32_t month = birth.month;
    if (month < 1 || month > 12) month = 0;
    int32_t day = birth.day;
    if (day < 1 || (month != 0 && day > get_days_in_month(year, month))) day = 1;
    birth.year = static_cast<int16_t>(year);
    birth.month = static_cast<int8_t>(month);
    birth.day = static_cast<int8_t>(day);
    birth.hour = 0;
    birth.minute = 0;
    birth.second = 0;
    person.age = static_cast<int16_t>(whole_years(birth, today));
}

// His role or field position from his season's statistics in his league; a pitcher still without a role
// takes it from his starter grade.
void update_role(PLAYER& player) {
    if (player.league_id > 0) player.update_season_position(player.league_id);
    if (player.position == 1 && (player.role < 11 || player.role > 13))
        player.role = player.get_starter_grade(player.league_id, false) >= 3 ? 11 : 12;
}

void prepare_players(DATABASE& database) {
    const CALENDAR_DATE today = database.world->current_date;
    const int32_t count = database.players.get_count();
    UI_SERVICES& ui = ui_services();
    ui.show_progress_dialog("Please wait...", "ZSB Scouting Players", count / SCOUTING_PROGRESS_EVERY, false);
    for (int32_t i = 0; i < count; ++i) {
        if (i % SCOUTING_PROGRESS_EVERY == 0) ui.step_progress_dialog();
        auto* player = database.players.get_as<PLAYER>(i);
        if (player == nullptr || player->deleted != 0) continue;
        keep_age_in_new_world(*player, today);
        if (player->position == 1 && player->team_id == 0 && player->historical_id.is_empty()) {
            const int32_t grade = player->get_starter_grade(player->league_id, false);
            if (player->role != 11 && !(player->role == 13 && grade <= 2)) player->role = grade >= 3 ? 11 : 12;
        }
        if (player->hidden == 0) scout_for_association(database, *player);
        update_role(*player);
        player->update_national_popularity();
        player->update_local_popularity();
    }
    ui.close_progress_dialog();
}

// The typed password of every manager who wants one, by list index: the reload of the new world keeps
// no typed text.
std::vector<std::string> typed_passwords(DATABASE& database) {
    std::vector<std::string> passwords(static_cast<size_t>(database.human_managers.get_count()));
    for (int32_t i = 0; i < database.human_managers.get_count(); ++i) {
        auto* manager = database.human_managers.get_as<HUMAN_MANAGER>(i);
        if (manager == nullptr) continue;
        if (manager->use_password != 0) passwords[static_cast<size_t>(i)] = manager->pending_password.c_str();
        manager->pending_password = "";
        manager->pending_confirmation = "";
        manager->new_in_dialog = 0;
    }
    return passwords;
}

void start_human_managers(DATABASE& database, std::vector<std::string>& passwords) {
    WORLD& world = *database.world;
    const int32_t start_year = world.world_start_year;
    for (int32_t i = 0; i < database.human_managers.get_count(); ++i) {
        auto* manager = database.human_managers.get_as<HUMAN_MANAGER>(i);
        if (manager == nullptr) continue;
        CALENDAR_DATE& birth = manager->date_of_birth;
        if (birth.year >= start_year - 10) {
            int32_t year = birth.year + (start_year - 2009);
            if (year < 0) year = 0;
            birth.year = static_cast<int16_t>(year);
            if (birth.month >= 1 && birth.month <= 12 && birth.day > get_days_in_month(year, birth.month)) birth.day = 0;
        }
        manager->age = static_cast<int16_t>(whole_years(birth, world.current_date));
        if (static_cast<size_t>(i) < passwords.size() && !passwords[static_cast<size_t>(i)].empty()) {
            manager->set_password(passwords[static_cast<size_t>(i)].c_str());
            passwords[static_cast<size_t>(i)].assign(passwords[static_cast<size_t>(i)].size(), '\0');
        }
        if (manager->team_id > 0 && manager->deleted == 0) {
            if (TEAM* team = database.get_team(manager->team_id)) {
                manager->take_over_team(*team);
            } else {
                manager->team_id = 0;
                manager->league_id = 0;
                manager->organization_id = 0;
            }
        }
        manager->age = static_cast<int16_t>(whole_years(birth, world.current_date));
        // A new game starts every manager's session afresh.
        manager->shop_players_left = MANAGER_SHOP_PLAYERS;
        manager->login_flag = 0;
        manager->password_pending = 0;
    }
}

void prepare_teams(DATABASE& database) {
    for (int32_t i = 0; i < database.teams.get_count(); ++i) {
        auto* team = database.teams.get_as<TEAM>(i);
        if (team == nullptr || team->inactive != 0) continue;
        team->manage_roster_ai(false, false, false);
    }
    for (int32_t i = 0; i < database.players.get_count(); ++i) {
        auto* player = database.players.get_as<PLAYER>(i);
        if (player != nullptr && player->deleted == 0) player->update_expectation();
    }
}

// The saved-games folder of a game name's league folder, when that league folder exists.
bool league_folder_exists(const std::string& folder_name) {
    FOLDER saved;
    return set_folder_to_saved_games(saved) && saved.file_exists(folder_name.c_str());
}

void remove_league_folder(const std::string& folder_name) {
    FOLDER saved;
    if (!set_folder_to_saved_games(saved) || !saved.file_exists(folder_name.c_str())) return;
    FOLDER_DELETE_COUNTS counts;
    delete_folder_tree(saved, folder_name.c_str(), true, counts);
}

// Saves the loaded game and lets it go; its league folder name, empty when none was loaded.
std::string drop_loaded_game() {
    DATABASE* old = gs_game_database;
    if (old == nullptr || old == gs_setup_database) return "";
    std::string folder = old->get_league_folder_name().c_str();
    if (old->loaded != 0) old->save_database(false);
    gs_game_database = nullptr;
    delete old;
    return folder;
}

void reload_previous_game(const std::string& folder) {
    if (folder.empty()) return;
    gs_game_database = new DATABASE(folder.c_str());
    if (gs_game_database->load_database(true)) return;
    DATABASE* lost = gs_game_database;
    gs_game_database = nullptr;
    lost->free_database();
    delete lost;
}

}  // namespace

bool create_game() {
    DATABASE* database = gs_setup_database;
    if (database == nullptr || database->world == nullptr) {
        show_creation_error("No leagues have been included!", 30000025);
        return false;
    }
    NEW_WORLD_CHECK failure;
    if (!check_new_world(*database, true, failure)) {
        show_creation_error(failure.text, failure.help_id);
        return false;
    }
    // A failed creation removes its league folder: never one that holds another game.
    const std::string folder_name = std::string(database->get_game_name().c_str()) + ".lg";
    if (league_folder_exists(folder_name)) {
        show_creation_error("A game with the same name already exists!", 30000023);
        return false;
    }

    std::vector<std::string> passwords = typed_passwords(*database);
    const std::string previous = drop_loaded_game();
    const bool populate = database->world->hidden_players_enabled != 0;
    // The nations are filled once the association has scouted the players of the leagues.
    if (!start_new_world(*database, false)) {
        // The half-made world is no game: its folder goes, the setup stays for another try and the game
        // loaded before comes back.
        if (gs_game_database == database) gs_game_database = nullptr;
        remove_league_folder(folder_name);
        if (database->world == nullptr) {
            if (gs_setup_database == database) gs_setup_database = nullptr;
            delete database;
            create_new_game_database();
        } else {
            database->loaded = 0;
            gs_setup_database = database;
        }
        reload_previous_game(previous);
        return false;
    }

    WORLD& world = *database->world;
    for (int32_t i = 0; i < database->coaches.get_count(); ++i) {
        auto* coach = database->coaches.get_as<COACH>(i);
        if (coach != nullptr && coach->deleted == 0) keep_age_in_new_world(*coach, world.current_date);
    }
    prepare_players(*database);
    if (populate) populate_nations(*database, true);
    prepare_teams(*database);
    start_human_managers(*database, passwords);
    begin_first_day();
    // The world counts as newly started until its first day is simulated.
    world.first_day = 1;

    database->current_human_manager = nullptr;
    for (int32_t i = 0; i < database->human_managers.get_count() && database->current_human_manager == nullptr; ++i) {
        auto* manager = database->human_managers.get_as<HUMAN_MANAGER>(i);
        if (manager != nullptr && manager->deleted == 0) database->current_human_manager = manager;
    }
    database->update_current_manager_globals();
    // The name of the current game: the next start offers this world to continue.
    local_user().last_world_name.assign(database->get_league_folder_name().c_str());
    gs_current_league_id = 0;
    if (database->current_human_manager != nullptr) gs_current_league_id = database->current_human_manager->league_id;
    if (gs_current_league_id == 0 && world.leagues.get_count() > 0)
        gs_current_league_id = world.leagues.get_as<LEAGUE>(0)->league_id;
    // Deleted teams and leagues at the ends of their lists never reach the saved game.
    drop_trailing_deleted_teams_and_leagues(*database);
    // The game on disk is the game the user now plays.
    if (!database->save_database(false)) error_msgbox("The new game could not be saved.");
    // "Continue" offers it even when the program ends without its shutdown.
    write_local_user_file();
    if (upper_area_page != nullptr) enable_menu_strip_buttons(upper_area_page, true);
    if (lower_area_page != nullptr) enable_info_bar_buttons(lower_area_page, true);
    return true;
}

void begin_first_day() {
    DATABASE* database = gs_game_database;
    if (database == nullptr || database->world == nullptr) return;
    WORLD& world = *database->world;
    for (int32_t i = 0; i < database->human_managers.get_count(); ++i) {
        auto* manager = database->human_managers.get_as<HUMAN_MANAGER>(i);
        if (manager == nullptr || manager->deleted != 0 || manager->team_id <= 0) continue;
        const TEAM* team = database->get_team(manager->team_id);
        const LEAGUE* league = team != nullptr ? database->get_league(team->league_id) : nullptr;
        if (league != nullptr && league->next_draft_type == 1) {
            simulate_day(false);
            simulate_day(false);
            return;
        }
    }
    if (world.leagues.get_count() == 1) {
        const LEAGUE& league = *world.leagues.get_as<LEAGUE>(0);
        if (league.historical_league != 0 && league.rules_spring_training == 0 && league.season_year > 1900) {
            world.current_date = league.start_date;
            world.current_date.subtract_days(1);
            const CALENDAR_DATE today = world.current_date;
            for (DATABASE_COLLECTION* people : {&database->players, &database->coaches, &database->human_managers}) {
                for (int32_t i = 0; i < people->get_count(); ++i)
                    if (auto* person = people->get_as<PERSON>(i))
                        person->age = static_cast<int16_t>(whole_years(person->date_of_birth, today));
            }
        }
    }
    WORLD_DAY(*database).make_job_offers();
}
