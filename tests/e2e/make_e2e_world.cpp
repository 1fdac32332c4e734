// Leaves in $FENWOLD_HOME what a user who has played a while would have there, for the end-to-end roads:
// the program's first start done (its folders, settings and installed data), the saved world "E2E" (one
// league of 16 clubs in two sub-leagues of two divisions, 40 games a club, the human manager "Ada Gray"
// running the first club) simulated for the given number of days, or through its season and playoffs, or
// (with "inaugural") a world that starts with its inaugural draft, brought to the draft's day with her club on
// the clock, and the local user's last world naming it, so that the start screen's "Continue" brings it back.
//
// Usage: make_e2e_world <days | offseason | inaugural | online | online_gm | online_commish> [seed]
// "make_e2e_world previous_format <league folder> <target folder>" copies a saved league folder and makes its
// "world.dat" name the previous program generation (the previous version's import reads such a folder);
// "make_e2e_world describe <league folder name>" prints what a road checks of that saved world (its manager's
// club and its id, its leagues, its date); "make_e2e_world template <league folder name> <name>" saves that saved world as
// the user's world template of that name; "make_e2e_world vacancy <league folder name>" has the first club that
// would take that world's human manager fire its general manager, so that the manager has a job to apply for
// once he left his own club, and prints "vacancy=<club>".
// "online_gm" is the online league as one of its general managers has it, his account data file pointing the
// league file download at the FTP server on 127.0.0.1 and the port of FENWOLD_E2E_FTP_PORT ("/league", user
// "league", password "Pa55-word"); "online_commish" is the commissioner's copy one day later, with its league
// archive "E2E.tar.gz" made in "import_export".
// It starts as the program does, without a display, and must lie beside the program (its default data).
//
// "make_e2e_world relocate <saved-games folder> <old home>": a home made under <old home> and copied into
// FENWOLD_HOME (the roads keep a world they made for the next road that asks for the same one) has the
// full paths of its saved-games list changed to name FENWOLD_HOME; nothing else of a home names its folder.
//
// "make_e2e_world report <league folder>": what a road's saved world of FENWOLD_HOME holds, one fact a line: its
// date ("date mm/dd/yyyy"), the champion of each season of the human manager's league ("champion <year> <club>"),
// the regular-season games his club has played in the current season ("games <year> <count>") and the picks of
// its first first-year player draft that signed with it ("signed_picks <year> <count>").
#include <stdlib.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include "creation/creation_day_services.h"
#include "creation/creation_player_services.h"
#include "creation/new_world.h"
#include "creation/team_logos.h"
#include "database/account_data_files.h"
#include "database/data_file_header.h"
#include "database/database.h"
#include "database/saved_games_list.h"
#include "framework/app_startup.h"
#include "framework/local_user.h"
#include "model/league/draft.h"
#include "model/league/league.h"
#include "model/player/player.h"
#include "model/staff/human_manager.h"
#include "model/team/team.h"
#include "model/world/scheduled_game.h"
#include "model/world/world.h"
#include "mytools/date_texts.h"
#include "mytools/enum_codes.h"
#include "mytools/pending_notice.h"
#include "mytools/ui_services.h"
#include "online/league_files.h"
#include "online/league_upload.h"
#include "reports/report_makers.h"
#include "simulation/day/game_model_services.h"
#include "simulation/day/world_day.h"
#include "zirk/display_state.h"
#include "zirk/data_file.h"
#include "zirk/debug_stream.h"
#include "zirk/folder.h"
#include "zirk/font.h"

namespace {

// The boxes of the making go to standard error, answered with their default.
class ERROR_OUTPUT : public QUIET_UI_SERVICES {
public:
    MSGBOX_RESULT message_box(const char* title, const char* text, MSGBOX_BUTTONS buttons,
                              int32_t auto_close_seconds) override {
        std::fprintf(stderr, "%s: %s\n", title != nullptr ? title : "", text != nullptr ? text : "");
        return QUIET_UI_SERVICES::message_box(title, text, buttons, auto_close_seconds);
    }
    void error_box(const char* text, const char* detail) override {
        std::fprintf(stderr, "Error: %s %s\n", text != nullptr ? text : "", detail != nullptr ? detail : "");
    }
};

int fail(const std::string& text) {
    std::fprintf(stderr, "make_e2e_world: %s\n", text.c_str());
    return 1;
}

// The path with its leading old home replaced by the new one (a path outside the old home stays).
void rebase(ZIRK_STRING& path, const std::string& old_home, const std::string& new_home) {
    const std::string text = path.c_str();
    if (text.compare(0, old_home.size(), old_home) != 0) return;
    if (text.size() > old_home.size() && text[old_home.size()] != '/') return;
    path.assign((new_home + text.substr(old_home.size())).c_str());
}

int relocate(const char* saved_games, const char* old_home, const char* new_home) {
    FOLDER folder;
    if (!folder.set_absolute_path(saved_games)) return fail(std::string("no folder ") + saved_games);
    SAVED_GAMES_LIST list;
    if (!load_saved_games_list(folder, list)) return fail(std::string("no saved-games list in ") + saved_games);
    for (int32_t i = 0; i < list.get_count(); ++i) {
        SAVED_GAME_FILE& entry = *list.entry(i);
        rebase(entry.game_folder_path, old_home, new_home);
        rebase(entry.logo_folder_path, old_home, new_home);
    }
    if (!save_saved_games_list(list, folder)) return fail("the saved-games list was not written");
    return 0;
}

// A league folder as the previous version of the program left it: a copy of a saved world whose "world.dat"
// names the program generation before this one (its header sealed again, as that version sealed it).
int previous_format(const char* league_folder, const char* target) {
    namespace fs = std::filesystem;
    std::error_code error;
    fs::create_directories(fs::path(target).parent_path(), error);
    fs::copy(league_folder, target, fs::copy_options::recursive | fs::copy_options::overwrite_existing, error);
    if (error) return fail("the league folder was not copied: " + error.message());
    const std::string world = std::string(target) + "/world.dat";
    std::fstream file(world, std::ios::in | std::ios::out | std::ios::binary);
    if (!file) return fail("no world.dat in " + std::string(target));
    // Behind the byte-order byte: the initials, then the program's major version (little-endian).
    const char older[4] = {static_cast<char>(DAT_FILE_PROGRAM_VERSION - 1), 0, 0, 0};
    file.seekp(5);
    file.write(older, sizeof older);
    file.close();
    FOLDER folder;
    if (!folder.set_absolute_path(target) || !seal_dat_file(folder, "world.dat")) return fail("world.dat was not sealed");
    std::printf("%s written\n", target);
    return 0;
}

// The program's start as the roads' worlds need it, without a display.
void start_like_the_program() {
    FOLDER program_folder("$APP");
    set_base_path(program_folder, "fenwold");
    start_debug_streams();
    FOLDER application_data;
    if (application_data.set_path("$APPDATA")) define_folder_macro("$MYAPPDATA", application_data);
    no_display = 1;
    start_font_system();
    static char name[] = "make_e2e_world";
    static char* words[] = {name};
    app_startup(parse_app_command_line(1, words));
    static ERROR_OUTPUT output;
    install_game_model_services(&creation_player_services(), &creation_team_logo_services(),
                                &creation_day_services());
    // The played games leave their box scores, as the program's do.
    install_report_services();
    install_ui_services(&output);
    run_deferred_startup();
}

void stop_like_the_program() {
    app_shutdown();
    stop_font_system();
    set_data_file_pool_size(0);
}

// Loads the saved world of that league folder in place of the run's first database; null when it does not load.
DATABASE* load_saved_world(const char* league_folder) {
    delete gs_game_database;
    gs_game_database = new DATABASE(league_folder);
    if (gs_game_database->load_database(true)) return gs_game_database;
    return nullptr;
}

// What a road checks of a saved world, one "name=value" a line: its current human manager's club, its leagues
// (those not deleted) and its game date.
int describe(const char* league_folder) {
    start_like_the_program();
    DATABASE* database = load_saved_world(league_folder);
    if (database == nullptr || database->world == nullptr) return fail(std::string("the world ") + league_folder + " did not load");
    const HUMAN_MANAGER* manager = database->current_human_manager;
    const TEAM* club = manager != nullptr && manager->team_id > 0 ? database->get_team(manager->team_id) : nullptr;
    int32_t leagues = 0;
    for (int32_t i = 0; i < database->world->leagues.get_count(); ++i) {
        const auto* league = database->world->leagues.get_as<LEAGUE>(i);
        if (league != nullptr && league->deleted == 0) ++leagues;
    }
    const CALENDAR_DATE& date = database->world->current_date;
    std::printf("manager_club=%s\nmanager_club_id=%d\nleagues=%d\ndate=%04d-%02d-%02d\n",
                club != nullptr ? club->name.c_str() : "", club != nullptr ? club->team_id : 0, leagues, date.year,
                date.month, date.day);
    database->free_database();
    stop_like_the_program();
    return 0;
}

// Saves the saved world of that league folder as a world template of that name (in the user's templates).
int save_template(const char* league_folder, const char* name) {
    start_like_the_program();
    DATABASE* database = load_saved_world(league_folder);
    if (database == nullptr) return fail(std::string("the world ") + league_folder + " did not load");
    if (!database->save_world_template(ZIRK_STRING(name))) return fail("the template was not saved");
    database->free_database();
    stop_like_the_program();
    std::printf("%s.wtp written\n", name);
    return 0;
}

// Opens the general manager's job of the first club (by its place in the world) that would hire the world's
// human manager once it had the job open, and saves the world.
int open_vacancy(const char* league_folder) {
    start_like_the_program();
    DATABASE* database = load_saved_world(league_folder);
    if (database == nullptr || database->current_human_manager == nullptr) return fail(std::string("the world ") + league_folder + " did not load");
    const HUMAN_MANAGER& manager = *database->current_human_manager;
    TEAM* opened = nullptr;
    for (int32_t i = 0; opened == nullptr && i < database->teams.get_count(); ++i) {
        auto* team = database->teams.get_as<TEAM>(i);
        if (team == nullptr || team->inactive != 0 || team->allstar_team != 0 || team->parent_team_id != 0) continue;
        if (team->team_id == manager.team_id || team->human_team != 0) continue;
        const int32_t general_manager = team->staff[TEAM_STAFF_GENERAL_MANAGER];
        if (general_manager <= 0) continue;
        team->fire_coach(general_manager, false);
        if (team->would_hire_human_manager(manager)) opened = team;
    }
    if (opened == nullptr) return fail("no club would hire the manager");
    if (!database->save_database(false)) return fail("the world was not saved");
    std::printf("vacancy=%s\n", opened->name.c_str());
    database->free_database();
    stop_like_the_program();
    return 0;
}

// The facts of a saved world that a road checks (see the usage above); the world is left as it was saved.
int report_world(const char* folder) {
    delete gs_game_database;
    gs_game_database = new DATABASE(folder);
    DATABASE& database = *gs_game_database;
    if (!database.load_database(true) || database.world == nullptr) return fail(std::string("no world ") + folder);
    const WORLD& world = *database.world;
    std::printf("date %s\n", date_to_string(world.current_date, 2).c_str());
    const HUMAN_MANAGER* manager = database.current_human_manager;
    const TEAM* club = manager != nullptr ? database.get_team(manager->team_id) : nullptr;
    const LEAGUE* league = club != nullptr ? database.get_league(club->league_id) : nullptr;
    if (league == nullptr) return fail("the world's manager runs no club");
    for (int32_t year = world.world_start_year; year <= world.current_date.year; ++year) {
        if (const TEAM* champion = database.get_team(league->get_champion_of_year(year)))
            std::printf("champion %d %s %s\n", year, champion->name.c_str(), champion->nickname.c_str());
    }
    int32_t games = 0;
    for (int32_t i = 0; i < world.scheduled_games.get_count(); ++i) {
        const auto* game = world.scheduled_games.get_as<SCHEDULED_GAME>(i);
        if (game == nullptr || game->deleted != 0 || game->played == 0 || game->game_type != GT_REGULAR) continue;
        if (game->get_date().year != world.current_date.year) continue;
        if (game->home_team == club->team_id || game->away_team == club->team_id) ++games;
    }
    std::printf("games %d %d\n", world.current_date.year, games);
    // The picks of the club's first first-year player draft that signed with it.
    int32_t signed_picks = 0;
    for (int32_t i = 0; i < database.players.get_count(); ++i) {
        const auto* player = database.players.get_as<PLAYER>(i);
        if (player != nullptr && player->draft_team_id == club->team_id && player->draft_year == world.world_start_year &&
            player->organization_id == club->team_id && player->unsigned_draft_pick == 0)
            ++signed_picks;
    }
    std::printf("signed_picks %d %d\n", world.world_start_year, signed_picks);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 4 && std::strcmp(argv[1], "relocate") == 0 && std::getenv("FENWOLD_HOME") != nullptr)
        return relocate(argv[2], argv[3], std::getenv("FENWOLD_HOME"));
    if (argc == 4 && std::strcmp(argv[1], "previous_format") == 0) return previous_format(argv[2], argv[3]);
    if (argc == 3 && std::strcmp(argv[1], "describe") == 0 && std::getenv("FENWOLD_HOME") != nullptr)
        return describe(argv[2]);
    if (argc == 4 && std::strcmp(argv[1], "template") == 0 && std::getenv("FENWOLD_HOME") != nullptr)
        return save_template(argv[2], argv[3]);
    if (argc == 3 && std::strcmp(argv[1], "vacancy") == 0 && std::getenv("FENWOLD_HOME") != nullptr)
        return open_vacancy(argv[2]);
    const bool report = argc == 3 && std::strcmp(argv[1], "report") == 0;
    if (argc < 2 || argc > 3 || std::getenv("FENWOLD_HOME") == nullptr) {
        std::fprintf(stderr, "Usage: FENWOLD_HOME=<folder> make_e2e_world <days | offseason | inaugural | online> [seed]\n");
        return 2;
    }
    const bool to_offseason = std::strcmp(argv[1], "offseason") == 0;
    const bool inaugural = std::strcmp(argv[1], "inaugural") == 0;
    // An online league a few days into its preseason, its manager the commissioner, whose automator takes only the DFA
    // releases and one day of auto-play.
    const bool online_gm = std::strcmp(argv[1], "online_gm") == 0;
    const bool online_commish = std::strcmp(argv[1], "online_commish") == 0;
    const bool online = std::strcmp(argv[1], "online") == 0 || online_gm || online_commish;
    const int32_t days = to_offseason ? 400
                         : inaugural  ? 5
                         : online     ? (online_commish ? 4 : 3)
                                      : static_cast<int32_t>(std::strtol(argv[1], nullptr, 10));
    const uint32_t seed = argc == 3 ? static_cast<uint32_t>(std::strtoul(argv[2], nullptr, 10)) : 2010u;

    // The program's first start, without a display, under the program's name (its folders are named by it).
    start_like_the_program();
    if (report) return report_world(argv[2]);

    NEW_WORLD_SETTINGS settings;
    settings.game_name = "E2E";
    settings.structure = LEAGUE_STRUCTURE::uniform(2, 2, 4);
    settings.inaugural_draft = inaugural;
    settings.games_per_team = 40;
    settings.manager_first_name = "Ada";
    settings.manager_last_name = "Gray";
    settings.populate_nations = false;
    // The run's first database makes way for the new world, as a new game does.
    delete gs_game_database;
    gs_game_database = nullptr;
    DATABASE* database = create_new_fictional_world(settings, seed);
    if (database == nullptr || database->world == nullptr) return fail("the world could not be made");
    database->world->auto_save = 0;
    // The roads need her club: its owner may not dismiss her while the days are simulated.
    if (database->current_human_manager == nullptr) return fail("the world has no human manager");
    database->current_human_manager->cannot_be_fired = 1;

    // The computer answers for the human club as well, so that no day waits for the user.
    computer_acts_for_humans = 1;
    // Days of the calendar: a day that stops on a notice before it is played is tried again once the notice is
    // answered, so the world stands on the day the roads expect whatever stopped on the way; a day that keeps
    // waiting for the user (the draft of his club) is where the world stays.
    const CALENDAR_DATE first_day = database->world->current_date;
    int32_t waits = 0;
    for (;;) {
        const int32_t day = CALENDAR_DATE::get_days_difference(database->world->current_date, first_day);
        if (day >= days) break;
        if (to_offseason) {
            const LEAGUE* league = database->get_top_league();
            if (league != nullptr && league->league_state == 4) break;
        }
        const CALENDAR_DATE before = database->world->current_date;
        if (!simulate_day(false)) {
            if (!is_notice_pending()) return fail("the day driver stopped on day " + std::to_string(day));
            clear_pending_notice();
            // The inaugural draft's day has come.
            if (inaugural) break;
        }
        waits = database->world->current_date.is_same_day(before) ? waits + 1 : 0;
        if (waits == 3) break;
    }
    computer_acts_for_humans = 0;
    // Her club's next game can start as the roads expect: a player of her lineups whom the days' injuries keep out
    // of a game (the game page refuses to start with him) is healed, as she would have taken him out.
    if (TEAM* club = database->get_team(database->current_human_manager->team_id)) {
        for (const auto& lineup : club->lineups)
            for (const LINEUP_SLOT& slot : lineup) {
                PLAYER* player = slot.player_id > 0 ? database->get_player(slot.player_id) : nullptr;
                if (player == nullptr) continue;
                const bool out = (player->injury_is_injured != 0 && player->injury_dtd_injury == 0) ||
                                 player->dtd_injury_effect > PLAYER_DTD_AVAILABLE_LIMIT;
                if (out) player->clear_injury();
            }
    }
    if (inaugural) {
        LEAGUE* league = database->get_top_league();
        const TEAM* club = database->get_team(database->current_human_manager->team_id);
        DRAFT_PICK* pick =
            league != nullptr ? league->draft.find_pick(league->draft.current_pick, league->draft.current_round) : nullptr;
        if (pick == nullptr || club == nullptr) return fail("the inaugural draft has no first pick");
        pick->team_id = club->team_id;
    }
    if (to_offseason) {
        const LEAGUE* league = database->get_top_league();
        if (league == nullptr || league->league_state != 4) return fail("the season did not end within 400 days");
    }
    if (online) {
        WORLD& world = *database->world;
        world.online_league_mode = 1;
        database->current_human_manager->set_commissioner_rights(true);
        for (uint8_t& step : world.automator_steps) step = 0;
        world.automator_steps[1] = 1;  // demote/release DFA players
        world.automator_steps[4] = 1;  // auto-play
        world.automator_sim_days = 1;
    }
    if (online_gm) {
        // The commissioner's account data file as he hands it out, then the manager a general manager.
        TRANSFER_SETTINGS& download = database->world->league_file_download;
        const char* port = std::getenv("FENWOLD_E2E_FTP_PORT");
        download.flag = 1;
        download.host = "127.0.0.1";
        download.port = port != nullptr ? static_cast<int32_t>(std::strtol(port, nullptr, 10)) : 21;
        download.user = "league";
        download.password = "Pa55-word";
        download.path = "/league";
        download.file_name = "E2E";
        download.transfer_mode = 2;
        if (!save_accounts_data(*database, false)) return fail("the account data file was not written");
        database->current_human_manager->set_commissioner_rights(false);
    }
    if (online_commish) {
        if (!database->save_database(false)) return fail("the commissioner's world was not saved");
        LEAGUE_FILES_SELECTION selection = default_league_files_selection(*database);
        std::string error;
        if (create_league_files_list(*database, selection, error) < 0) return fail(error);
        const FILES_ARCHIVE archive = create_files_archive(*database, LEAGUE_FILES_LIST, "E2E",
                                                           *database->get_folder(LEAGUE_FOLDER_IMPORT_EXPORT), true, "e2e");
        if (!archive.created) return fail("the league archive was not made: " + archive.error);
    }
    const std::string folder = database->get_league_folder_name().c_str();
    local_user().last_world_name.assign(folder.c_str());
    // The roads look at the pages of a world its user has played: "Getting Started" no longer greets him.
    local_user().show_start_dialog = 0;
    // The shutdown saves the world and the local user, as quitting the program does.
    stop_like_the_program();
    std::printf("%s written\n", folder.c_str());
    return 0;
}
