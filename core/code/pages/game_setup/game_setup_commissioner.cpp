// The game setup page's league functions: the "Functions" tab's three columns of commands and the
// commissioner's commands its buttons and the bottom bar's menus send. A destructive command asks "ARE YOU
// SURE?" first and runs on the question's OK code.
#include <algorithm>
#include <string>

#include "model/league/league_codes.h"
#include "reports/cards/card_files.h"
#include "browser/help_engine.h"
#include "creation/historical/halvex_importer.h"
#include "creation/league_functions.h"
#include "creation/names_import.h"
#include "creation/roster_files.h"
#include "creation/team_cities.h"
#include "creation/team_creation.h"
#include "database/database.h"
#include "database/folder_shortcuts.h"
#include "dialogs/select_file_dialog.h"
#include "dialogs/small_setting_dialogs.h"
#include "faces/face_passes.h"
#include "database/league_removal.h"
#include "development/player_generator.h"
#include "dialogs/online_league_upload_dialog.h"
#include "dialogs/online_report_upload_dialog.h"
#include "dialogs/online_team_files_dialog.h"
#include "dialogs/template_dialog.h"
#include "framework/app_settings.h"
#include "framework/dialog_base.h"
#include "framework/dump_settings.h"
#include "framework/hyper_text.h"
#include "framework/local_user.h"
#include "framework/page_factory.h"
#include "framework/panel_frame.h"
#include "framework/text_box.h"
#include "model/league/league.h"
#include "model/player/player.h"
#include "model/staff/coach_services.h"
#include "model/staff/human_manager.h"
#include "model/team/team.h"
#include "model/team/team_exchange_files.h"
#include "model/world/world.h"
#include "mytools/developer_tools.h"
#include "mytools/log_file.h"
#include "reports/dump/db_dump_engine.h"
#include "reports/exchange/league_structure_xml.h"
#include "reports/exchange/stats_text_files.h"
#include "reports/report_sets.h"
#include "reports/settings_profile.h"
#include "pages/game_setup/expansion_dialog.h"
#include "pages/game_setup/game_setup_page.h"
#include "pages/game_setup/game_setup_widgets.h"
#include "pages/park/park_page.h"
#include "wm_button.h"
#include "wm_grid.h"
#include "wm_system.h"

using namespace game_setup_widgets;

namespace {

// Help topic handed to the plain information and error boxes of the commands below. Boxes with a
// topic of their own, such as the refused FTP download, pass another number instead.
constexpr int32_t INFO_HELP = 20000004;
// The OK code of the question "Fire all human managers, set all teams to computer" asks.
constexpr int32_t RETURN_TO_COMPUTER_OK = 5132;

// The roster export's file name, remembered until the program ends.
std::string remembered_roster_file;

// Ties a command to its confirmation. A button sends `code`; on_commissioner_code finds the row,
// opens the question box and stops there. The box's OK sends `ok`, which arrives as a new code and
// does the work. A new destructive command therefore needs a row in the table and a handler for
// its OK code, not for its first code.
struct QUESTION {
    // Must not be the `ok` of another row: the table is searched before the handlers, so a
    // confirmed command would ask again instead of running.
    int32_t code;
    // Often the code plus one, as 5001 asks and 5002 runs, but that is no rule to compute with:
    // 5032 is confirmed by 5132, because 5033 is itself a command that asks.
    int32_t ok;
    // Help topic given to the question box; 0 in the rows that name no topic.
    int32_t help;
    const char* text;
};

// The commands that ask first; the text follows "ARE YOU SURE?\n".
const QUESTION QUESTIONS[] = {
    {5028, 5029, 20000055, "This will reset all rosters, turn all players to free agents and schedule the inaugural draft!"},
    {5018, 5019, 20000048, "This will erase the service time of every player!"},
    {5033, 5034, 20000046, "This will erase this league's career stats of every player!"},
    {5035, 5036, 20000044, "This will erase the entire career stats of every player!"},
    {5037, 5038, 20000045, "This will erase the entire history of all leagues/teams/players of the game!"},
    {5016, 5017, 20000052, "This will fill up all teams of this league with fictional players."},
    {5001, 5002, 20000053, "This will reset all rosters and turn all players to free agents!"},
    {5030, 5031, 20000047,
     "This will put you in the GM spot of every team and fires every other human manager controlling a team in "
     "this league!"},
    {5032, RETURN_TO_COMPUTER_OK, 20000047,
     "This will set every team of every league of the world back to computer control and remove every human "
     "manager, you included, from his team!"},
    {5003, 5004, 20000050,
     "This will reset all team financials and set them to calculated fictional values, based on payroll!"},
    {5005, 5006, 20000051,
     "This will turn all player contracts into fictional calculated contracts based on player ratings/value."},
    {5007, 5008, 20000049,
     "This will turn all personnel contracts into fictional calculated contracts based on ratings/value."},
    {5092, 5093, 0, "This will re-import the complete name & ethnicity database."},
    {5094, 5095, 0, "This will re-import the complete injury database."},
    {4021, 4022, 20000053,
     "This will import & overwrite all career batting & pitching & fielding stats of all players!"},
    {4023, 4024, 20000053,
     "This will export all career batting & pitching & fielding stats of all players, and overwrite existing "
     "stats export files!"},
    // The picture functions of the league and of the world.
    {5079, 5085, 20000043, "This will update pictures for all players in this league where necessary and will create all missing pictures!"},
    {5086, 5087, 20000043, "This will force an update for all player pictures in this league and will create all missing pictures!"},
    {5078, 5084, 20000042, "This will overwrite all the fictional pictures of all players in this league!"},
    {5076, 5081, 20000039, "This will update fictional pictures for all coaches, scouts and managers in this league where necessary and will create all missing pictures!"},
    {5088, 5089, 20000039, "This will force an update of the fictional pictures for all coaches, scouts and managers in this league and will create all missing pictures!"},
    {5074, 5080, 20000038, "This will overwrite all the fictional pictures of all coaches, scouts and managers in this league!"},
    {5077, 5083, 20000041, "This will update fictional pictures for all human managers in this league where necessary and will create all missing pictures!"},
    {5090, 5091, 20000041, "This will force an update of all fictional pictures for all human managers in this league and will create all missing pictures!"},
    {5075, 5082, 20000040, "This will overwrite all the fictional pictures of all human managers in this league!"},
    {5063, 5071, 20000037, "This will update pictures for all players where necessary and will create all missing pictures!"},
    {5072, 5073, 20000037, "This will force an update for all player pictures and will create all missing pictures!"},
    {5062, 5070, 20000036, "This will overwrite all the fictional pictures of all players!"},
    {5058, 5068, 20000037, "This will update pictures for all coaches, scouts and managers where necessary and will create all missing pictures!"},
    {5065, 5066, 20000032, "This will force an update of all fictional pictures for all coaches, scouts and managers and will create all missing pictures!"},
    {5054, 5064, 20000031, "This will overwrite all the fictional pictures of all coaches, scouts and managers!"},
    {5059, 5069, 20000035, "This will update fictional pictures for all human managers where necessary and will create all missing pictures!"},
    {5060, 5061, 20000035, "This will force an update of all fictional pictures for all human managers and will create all missing pictures!"},
    {5055, 5067, 20000033, "This will overwrite all the fictional pictures of all human managers!"},
    // The team picture files.
    {5096, 5101, 20000034, "This will delete and rebuild the current picture file for each team in the database!"},
    {5097, 5102, 20000034, "This will delete and rebuild the current picture file for each team in the database!"},
    {5098, 5103, 20000034, "This will delete and rebuild the current picture file for each team in the database!"},
    {5099, 5104, 20000034, "This will delete and rebuild the current picture file for each team in the database!"},
    {5100, 5105, 20000034, "This will delete and rebuild the current picture file for each team in the database!"},
};

// The OK codes of the picture questions and their passes: the persons, whether the pass resets, whether
// it forces, and whether it takes the shown league (else every league).
struct PICTURE_JOB {
    // Must equal the `ok` of the matching question, since this number is what links the confirmed
    // question to its pass.
    int32_t ok;
    int32_t persons;  // 0 players, 1 coaches, 2 human managers
    // True makes entirely new pictures through the "generate" functions; false goes through the
    // "update" functions.
    bool reset;
    // Read only when `reset` is false, because the generate functions take no such argument.
    bool force;
    // False makes on_commissioner_code pass -1 in place of a league id.
    bool league;
};
// Each group of three holds the plain update, the forced update and the new pictures, in that
// order: 5085, 5087 and 5084 for the league's players, 5071, 5073 and 5070 for players everywhere.
// If an OK code changes in the question table it must change here too, or the confirmed question
// finds no pass to run.
const PICTURE_JOB PICTURE_JOBS[] = {
    {5085, 0, false, false, true}, {5087, 0, false, true, true}, {5084, 0, true, false, true},
    {5081, 1, false, false, true}, {5089, 1, false, true, true}, {5080, 1, true, false, true},
    {5083, 2, false, false, true}, {5091, 2, false, true, true}, {5082, 2, true, false, true},
    {5071, 0, false, false, false}, {5073, 0, false, true, false}, {5070, 0, true, false, false},
    {5068, 1, false, false, false}, {5066, 1, false, true, false}, {5064, 1, true, false, false},
    {5069, 2, false, false, false}, {5061, 2, false, true, false}, {5067, 2, true, false, false},
};

// Finds the pass of a confirmed picture question by a plain search. Null means the code is no
// picture code, and the caller goes on with its other branches. The pointer leads into the
// constant table, so it stays valid and is not to be freed.
const PICTURE_JOB* picture_job(int32_t code) {
    for (const PICTURE_JOB& job : PICTURE_JOBS)
        if (job.ok == code) return &job;
    return nullptr;
}

// Chooses one of six functions from the persons and the reset flag. `league_id` is one league's
// id, or -1 for the jobs that span every league. With league 100 shown, 5087 becomes
// players_update_all_faces(100, true), while 5070 becomes players_generate_all_faces(-1).
void run_picture_job(const PICTURE_JOB& job, int32_t league_id) {
    if (job.persons == 0) {
        if (job.reset) players_generate_all_faces(league_id);
        else players_update_all_faces(league_id, job.force);
    } else if (job.persons == 1) {
        if (job.reset) coaches_generate_all_faces(league_id);
        else coaches_update_all_faces(league_id, job.force);
    } else {
        if (job.reset) human_managers_generate_all_faces(league_id);
        else human_managers_update_all_faces(league_id, job.force);
    }
}

// The dumps on request and the dump profiles: the code, the follow-up code the password gate's OK sends,
// the profile and whether the code opens the profile's editor.
struct DUMP_FUNCTION {
    // The code a button or menu item sends. It also decides the format of a dump on request, so it
    // is more than a search key.
    int32_t code;
    // Arrives when the password box is confirmed, and the typed password is tested then. It must
    // differ from the other codes in the table, since both columns are compared in one loop.
    int32_t follow_up;
    // Name of the dump profile that is opened when `editor` is true.
    const char* profile;
    // False runs the dump at once, true opens the profile's settings.
    bool editor;
};
// The first three rows are the dumps on request, the next three the settings behind them, and the
// last six the settings of the monthly and yearly dumps. Both this page's dispatcher and
// on_online_code search the table, so a new row is reachable without a new case in either switch.
const DUMP_FUNCTION DUMP_FUNCTIONS[] = {
    {5040, 5043, "db_dump_standard_access", false}, {5041, 5044, "db_dump_standard_mysql", false},
    {5042, 5045, "db_dump_standard_csv", false},    {5046, 5047, "db_dump_standard_access", true},
    {5048, 5049, "db_dump_standard_mysql", true},   {5050, 5051, "db_dump_standard_csv", true},
    {4027, 4028, "db_monthly_dump_csv", true},      {4030, 4031, "db_monthly_dump_access", true},
    {4033, 4034, "db_monthly_dump_mysql", true},    {4036, 4037, "db_yearly_dump_csv", true},
    {4039, 4040, "db_yearly_dump_access", true},    {4042, 4043, "db_yearly_dump_mysql", true},
};

// Carries out a row once the password question is settled; it makes no check itself, so callers
// must have passed the gate in on_online_code first.
void run_dump_function(const DUMP_FUNCTION& function) {
    if (!function.editor) {
        // The format comes from the row's own code, not from the code that arrived. A dump
        // confirmed through follow-up 5043 still has 5040 in its row and so still writes for
        // Access; whatever is neither 5040 nor 5041 falls to CSV.
        const int32_t mode = function.code == 5040 ? SQLDB_MODE_ACCESS : function.code == 5041 ? SQLDB_MODE_MYSQL
                                                                                                 : SQLDB_MODE_CSV;
        run_standard_database_dump(mode, app_dump_settings());
        return;
    }
    // The profile is written with its defaults before it is offered for editing.
    ensure_dump_profile(function.profile);
    open_profile_editor(function.profile, WM_AREA_UPPER);
}

// A roster file name the export may write: a plain name inside the league's "import_export" folder.
bool is_plain_file_name(const std::string& name) {
    // An empty name and the two directory names are turned down before the characters are looked
    // at; a lone "." would otherwise pass the search below.
    if (name.empty() || name == "." || name == "..") return false;
    // Either kind of slash, a colon or two dots in a row refuses the name, as each could lead out
    // of the folder. "abl_rosters.txt" passes; "old/abl.txt", "c:abl.txt" and "abl..txt" do not.
    return name.find_first_of("/\\:") == std::string::npos && name.find("..") == std::string::npos;
}

// Counts the leagues that still exist, parent and child leagues alike, for the rule that the last
// one cannot be deleted.
int32_t live_leagues(const WORLD& world) {
    int32_t count = 0;
    for (int32_t i = 0; i < world.leagues.get_count(); ++i) {
        const LEAGUE* each = world.leagues.get_as<LEAGUE>(i);
        // Deleted leagues stay in the list with their flag set, and an entry may be null, so the
        // list's own count would be too high. Five entries with one null and one deleted give 3.
        count += each != nullptr && each->deleted == 0 ? 1 : 0;
    }
    return count;
}

}  // namespace

// --- The "Functions" tab ---------------------------------------------------------------------------------

void GAME_SETUP_PAGE::build_league_functions_tab(LEAGUE& chosen) {
    DATABASE& db = *gs_game_database;
    const WORLD& world = *db.world;
    // An online league whose commissioner password is set but not yet given shows an empty tab:
    // the function leaves before a grid is made. The dumps test the same three conditions in
    // on_online_code, because their codes can also arrive from outside this tab.
    if (world.online_league_mode != 0 && world.password.is_set() && world.password.password_given == 0) return;
    const int32_t width = frame->get_centre_width();
    // At least 10 high, so that the grids and the row count taken from the height stay usable in a
    // very small frame.
    const int32_t height = std::max(frame->get_centre_height() - 1, 10);
    const int32_t third = width / 3;
    // A league without a parent. Expansion, the inaugural draft and the financial functions are
    // offered only for such a league.
    const bool top = chosen.parent_league_id == 0;
    const bool preseason = chosen.league_state == 0;
    // The span in which the league's structure may change: preseason, or state 4, which the button
    // texts call the offseason. The inaugural draft is stricter and asks for preseason alone.
    const bool quiet_time = preseason || chosen.league_state == 4;
    WM_GRID* grids[3] = {};
    for (int32_t column = 0; column < 3; ++column) {
        const int32_t x1 = column * third;
        // The first two columns end 4 short of the next one's start, and the last takes what the
        // division by three left over. A width of 1000 gives a third of 333 and the columns 0 to
        // 329, 333 to 662 and 666 to 999.
        const int32_t x2 = column == 2 ? width - 1 : (column + 1) * third - 4;
        grids[column] = add_framed_grid_with_rows(frame, x1, 0, x2, height, 1, nullptr, rows_in(height),
                                                  get_style_set("GRID_BLANK"), get_style_set("TABLE_SCROLLBAR"));
        frame->add_child(grids[column], true);
    }
    // The page keeps the three grids in its own fields beyond this call; the local array serves
    // only the building below.
    left_grid = grids[0];
    right_grid = grids[1];
    third_grid = grids[2];

    // Appends a button and, when there is an explanation, a row of text under it. Rows are added
    // at the end of the grid, so the order of the calls below is the order on the screen.
    const auto button = [&](WM_GRID* grid, const std::string& caption, int32_t code, bool enabled,
                            const char* explanation) {
        GRID_ROWS rows(grid);
        // GRID_ROWS is made anew for each call, so its row has to be set to the grid's present
        // end; otherwise a button would not follow the rows already there.
        rows.row = grid->get_row_count();
        auto* made = new WM_BUTTON(get_style_set("GRID_ENTRY_BUTTON"), code, page_handle_callback, 0, 0, -1, -1,
                                   caption.c_str(), nullptr, code, WM_BUTTON_CLICK);
        // A disabled button is still placed, so its explanation can tell the user when the
        // function becomes available.
        if (!enabled) made->set_enabled(false);
        rows.alone(made);
        if (explanation == nullptr) return;
        // The wrapping width leaves 20 beside the text and never drops below 40, even in a very
        // narrow grid.
        const int32_t text_width = std::max(grid->width - 20, 40);
        auto* text = new HYPER_TEXT(0, 0, text_width, 20, "WHITE");
        text->parse_tagged_text(explanation);
        // The row height must be known before the text is placed, so the text is parsed first and
        // measured here. With a row pitch of 24, a text 45 high gets a row of 49, and one 18 high
        // gets 28.
        grid->set_row_height(std::max(text->get_text_height(), row_pitch()) + 4);
        rows.alone(text);
        // Back to the normal height, or the next button would be put into a row as tall as this
        // text.
        grid->set_row_height(row_pitch());
    };
    const auto heading = [](WM_GRID* grid, const char* text) {
        GRID_ROWS rows(grid);
        rows.row = grid->get_row_count();
        rows.heading(text);
    };

    WM_GRID* g = grids[0];
    heading(g, "General Functions");
    if (current_app_settings().enable_developer_tools != 0) button(g, "MLB Adj.", 5111, true, nullptr);
    button(g, "Delete this League", 5, true,
           "When deleting a league, all its teams get deleted and the players get dumped into the free agent pool. A "
           "deleted league cannot be undeleted!");
    if (top) {
        // Automatic expansion blocks the wizard only when the league is historical and the setting
        // is on. Either one alone leaves the button enabled in the quiet time.
        button(g, "Expand League & Expansion Draft", 5039,
               quiet_time && !(chosen.historical_league != 0 && chosen.auto_expand_league != 0),
               "Starts the league expansion wizard where you can add teams to the league and schedule an expansion "
               "draft. Only available in preseason or offseason and if automatic expansion is disabled.");
        button(g, "Release all players & schedule inaugural draft", 5028, preseason,
               "Releases all players and schedules a fantasy draft for the next day. Only available during the "
               "preseason.");
    }
    heading(g, "Editors");
    button(g, "Edit League Structure", 5020, quiet_time,
           "Add/Delete Teams, Divisions or Sub-Leagues. Moving teams to different divisions is an option as well. Only "
           "available in the offseason or preseason.");
    button(g, "Edit League Schedule", 5000, true,
           "Lets you modify the league schedule, or generate a completely new fictional schedule. Scheduling "
           "exhibition games is also possible.");
    button(g, "Edit Ballparks", 5014, true, "Opens the ballpark editor where you can add/delete/modify ballparks.");

    g = grids[1];
    const HUMAN_MANAGER* manager = db.current_human_manager;
    // Copied into a string of its own, because the name returned by the manager is a temporary
    // that ends with this statement. Without a current manager the text is empty, and the OK code
    // 5031 then changes nothing.
    const std::string manager_name = manager != nullptr ? manager->get_full_name(false).c_str() : std::string();
    heading(g, "Roster Functions");
    button(g, "Release all Players / Clear Rosters", 5001, true,
           "Clears all rosters in this league and dumps the players into the free agent pool.");
    button(g, "Fill Teams with fictional Players", 5016, true,
           "Fills up all teams with generated fictional players up to the roster limit.");
    button(g, "Run Computer Manager on all Teams", 5021, true,
           "Have the AI set up all organizations of the league. Use this if you have modified AI team rosters and "
           "want to revert the changes.");
    button(g, "Set all teams to NOT allow AI roster changes", 5022, true,
           "Prevents all AI controlled teams to modify their rosters.");
    button(g, "Set all computer teams to allow AI roster changes", 5023, true,
           "This restores the ability of the AI to control non-human teams.");
    button(g, "Set all teams to controlled by " + manager_name, 5030, true,
           "Puts you in charge of every team in this league. This is useful when you want no AI moves at all and "
           "want the game act as if you were managing every single team.");
    button(g, "Set all teams to AI-control, fire all human managers", 5032, true,
           "This sets all teams back to being AI-controlled and AI-owned.");
    heading(g, "Fictional Picture Functions");
    const std::string abbr = chosen.abbr.c_str();
    // The league's picture commands, each with its caption stem. The abbreviation is added in the
    // loop below, so a stem has to end in a space. The codes are the asking ones, and the question
    // table leads from them to the passes.
    const struct {
        const char* caption;
        int32_t code;
        const char* text;
    } pictures[] = {
        {"Update / Generate Player Pictures for ", 5079,
         "Updates all player pictures where necessary, for example after a player changed teams, and creates "
         "missing pictures."},
        {"Force Update / Generate Player Pictures for ", 5086,
         "Forces an update of all player pictures, for example after changing the team logos, and creates missing "
         "pictures."},
        {"Generate New Player Pictures for ", 5078,
         "Creates entirely new pictures for all players in this league. This can take several minutes!"},
        {"Update / Generate Coach Pictures for ", 5076,
         "Updates all coach pictures where necessary, for example after a coach changed teams, and creates missing "
         "pictures."},
        {"Force Update / Generate Coach Pictures for ", 5088,
         "Forces an update of all coach pictures, for example after changing the team logos, and creates missing "
         "pictures."},
        {"Generate New Coach Pictures for ", 5074,
         "Creates entirely new pictures for all personnel in this league. This can take several minutes!"},
        {"Update / Generate Human Manager Pictures for ", 5077,
         "Updates all human manager pictures where necessary, for example after a human manager changed teams, and "
         "creates missing pictures."},
        {"Force Update / Generate Human Manager Pictures for ", 5090,
         "Forces an update of all human manager pictures, for example after changing the team logos, and creates "
         "missing pictures."},
        {"Generate New Human Manager Pictures for ", 5075,
         "Creates entirely new pictures for all human managers in this league. This can take several minutes!"},
    };
    for (const auto& picture : pictures) button(g, picture.caption + abbr, picture.code, true, picture.text);

    g = grids[2];
    // Child leagues, and leagues playing without financials, get no financial column heading or
    // buttons at all, rather than disabled ones.
    if (top && chosen.rules_financials != 0) {
        heading(g, "Financial Functions");
        button(g, "Assign fictional Financials to Teams", 5003, true,
               "Recalculates team financial figures, i.e. budget, based on the team payroll.");
        button(g, "Make fictional Player Contracts", 5005, true,
               "Gives each player of the league a new fictional contract based on player value and experience.");
        button(g, "Make fictional Personnel Contracts", 5007, true,
               "Gives each staff member of the league a new fictional contract.");
    }
    heading(g, "Import / Export Functions");
    button(g, "Import Rosters", 4016, true,
           "Imports all roster to a simple text file. Only use text files originally generated by the roster export "
           "below!");
    button(g, "Export Rosters", 4019, true,
           "Exports all rosters to a text file. You can edit this text file and re-import it to easily perform "
           "transactions.");
    button(g, "Import Stats", 4021, true,
           "Imports all batting & pitching & fielding stats of all players to 3 text files. Only use text files "
           "originally generated by the stats export below!");
    button(g, "Export Stats", 4023, true,
           "Exports all player batting & pitching & fielding stats to 3 text files. You can edit these text files "
           "and re-import them.");
    button(g, "Export League Structure", 4025, true,
           "Exports the league structure into an XML file which can be read and used by external tools.");
    button(g, "Import HALVEX history", 5108, true,
           "Imports the HALVEX history of a Fenwold Baseball 6 league. Please use the HALVEX converter first: it comes with "
           "the HALVEX history files and must be run on them to create the files this import reads.");
    // The SQL and CSV buttons send codes of the dump table. They bring up no "ARE YOU SURE?"
    // question but may bring up the password box.
    button(g, "Create SQL dump for MS Access", 5040, true, nullptr);
    button(g, "Configure SQL dump for MS Access", 5046, true, nullptr);
    button(g, "Create SQL dump for MySQL", 5041, true, nullptr);
    button(g, "Configure SQL dump for MySQL", 5048, true, nullptr);
    button(g, "Export data to CSV files", 5042, true, nullptr);
    button(g, "Configure data export to CSV files", 5050, true,
           "The three functions above dump the entire database of the league (players, teams, stats, coaches etc.) "
           "into files of the desired format.");
    heading(g, "Other Functions");
    button(g, "Randomize Cities", 505, true, nullptr);
    button(g, "Randomize Team Nicknames", 506, true, nullptr);
    button(g, "Randomize Player Names", 5015, true, nullptr);
    button(g, "Erase the Service Time of all Players", 5018, true, nullptr);
    button(g, std::string("Erase ") + chosen.name.c_str() + " career stats of all players", 5033, true, nullptr);
    button(g, "Erase all Career Stats of all players", 5035, true, nullptr);
    button(g, "Erase the entire league history", 5037, true, nullptr);
    button(g, "Run ZSB & Human Scouts Rescout", 5009, true, nullptr);

    // A caption longer than its button is written smaller, never cut: in the room the button keeps when the
    // grid shows its scroll bar.
    for (WM_GRID* grid : grids) {
        // The room for a caption is the cell less what the button itself uses around its text.
        // With a cell of 280 and a button 300 wide that has 290 for its caption, 10 go to the
        // edges and the caption must fit into 270. This runs after the last row is added, since
        // rows decide whether a scroll bar appears.
        const int32_t cell = grid->column_widths({1}).front();
        for (const WM_GRID_ROW* row : grid->rows)
            for (WM_SCREEN_OBJECT* object : row->cells)
                if (auto* made = dynamic_cast<WM_BUTTON*>(object))
                    fit_font_to_box(*made, cell - (made->width - made->caption_room()), made->height);
    }
}

// --- The commands ------------------------------------------------------------------------------------------

std::string GAME_SETUP_PAGE::typed_text() {
    // Reads the open text box and forgets it, so it works once for each box: a second call returns
    // an empty string. Handlers therefore store the result before they open another box, which
    // would put its own pointer into `text_dialog`. A missing box or field also gives an empty
    // string.
    std::string text;
    if (text_dialog != nullptr && text_dialog->get_field() != nullptr) text = text_dialog->get_field()->get_text();
    text_dialog = nullptr;
    return text;
}

// Opens a masked text box whose OK sends `ok` and whose Cancel sends `cancel`. It returns at once
// and does not wait for the user; the typed word is fetched later by typed_text in the handler of
// the OK code.
void GAME_SETUP_PAGE::open_password_box(const char* title, const char* prompt, int32_t ok, int32_t cancel) {
    auto* dialog = new ENTER_TEXT_DIALOG(skin_holder(), title, nullptr, prompt, "", 32, 0x2,
                                         BUTTON_CHOICE{"OK", ok, 0, BUTTON_POSITIVE},
                                         BUTTON_CHOICE{"Cancel", cancel, 0, BUTTON_CANCEL}, page_handle_callback);
    // Set before the dialog is shown, so that the field is masked from its first drawing.
    if (dialog->get_field() != nullptr) dialog->get_field()->flags |= TEXT_BOX_PASSWORD;
    add_top_level_object(dialog, false);
    dialog->show();
    // The one pointer to the text box in use, shared with the template name and the roster file
    // name. Opening another box replaces it.
    text_dialog = dialog;
}

// The online league's functions, the dumps and the almanac's profiles.
int32_t GAME_SETUP_PAGE::on_online_code(int32_t code) {
    // Password changes, FTP, uploads and report sets are handled here, along with the table's
    // dumps. on_commissioner_code sends such codes over, so a new case in this switch also needs
    // an entry in that function's list.
    DATABASE& db = *gs_game_database;
    WORLD& world = *db.world;
    for (const DUMP_FUNCTION& function : DUMP_FUNCTIONS) {
        // First pass of a dump command. It either runs at once or opens the password box and ends;
        // in the second case the work is done by the follow-up branch below, in a later call.
        if (function.code == code) {
            // An online league's commissioner gives his password first.
            if (world.online_league_mode != 0 && world.password.is_set() && world.password.password_given == 0) {
                open_password_box("Enter Commish Password", "Password:", function.follow_up, 5052);
                return 0;
            }
            run_dump_function(function);
            return 0;
        }
        if (function.follow_up == code) {
            // The follow-up tests the typed word itself instead of relying on the mark for a
            // password already given. A wrong word ends the command, and the user starts again
            // from the button.
            if (!world.password.check_password(typed_text().c_str())) {
                open_message_box(INFO_HELP, "Error!", "Wrong Commish Password entered!");
                request_refresh();
                return 4;
            }
            run_dump_function(function);
            return 4;
        }
    }
    switch (code) {
    case 548:
    // 548 prepares report set 1 and 547 set 2.
    case 547: prepare_season_almanac_report_set(code == 548 ? 1 : 2); return 0;
    case 546: open_almanac_report_settings_dialog(); return 0;
    case 5013:
        // A password already in force has to be typed before a new one is asked for: 5013 opens
        // the old-password box, 5012 tests it and opens the new-password box, and 5010 stores the
        // result. Without a password the chain starts at the last box.
        if (world.password.is_set()) {
            open_password_box("Enter old Commish Password", "Old Password:", 5012, 5011);
        } else {
            open_password_box("Enter new Commish Password", "New Password:", 5010, 5011);
        }
        return 0;
    case 5012: {
        const std::string typed = typed_text();
        // The mark left by an earlier entry is cleared before the typed word is tested.
        world.password.password_given = 0;
        if (world.password.check_password(typed.c_str())) {
            open_password_box("Enter new Commish Password", "New Password:", 5010, 5011);
        } else {
            open_message_box(INFO_HELP, "Error!", "Wrong Commish Password entered!");
        }
        return 4;
    }
    case 5010: {
        const std::string typed = typed_text();
        // An empty password keeps the one in force; only its salted hash is kept.
        if (!typed.empty() && !world.password.set_password(typed.c_str()))
            open_message_box(INFO_HELP, "Error!", "The password could not be set.");
        return 4;
    }
    case 533: {
        const TRANSFER_SETTINGS& ftp = world.team_file_transfer;
        // Reports the first setting that is missing, in the order host, user, port. With no host
        // and port 0 the user is told only about the host, and about the port on a later try.
        const char* missing = ftp.host.is_empty()   ? "Please enter a host name first."
                              : ftp.user.is_empty() ? "Please enter the FTP user name first."
                              : ftp.port < 1        ? "Please enter a valid FTP port first."
                                                    : nullptr;
        if (missing != nullptr) {
            open_message_box(30000006, "Cannot start FTP download",
                             (std::string(missing) + " You'll find the FTP options in the Game Setup screen.").c_str());
            return 0;
        }
        open_team_files_download_dialog();
        return 0;
    }
    case 534: {
        const TEAM_FILE_EXCHANGE* exchange = team_file_exchange();
        const FOLDER* folder = db.get_folder(LEAGUE_FOLDER_IMPORT_EXPORT);
        // The exchange's functions are held by pointer, so both the table and its import entry are
        // tested before the loop calls through them.
        if (exchange == nullptr || exchange->import_team_file == nullptr || folder == nullptr) {
            open_message_box(20000054, "Error!", "The team files could not be imported: the league has no import_export folder.");
            return 0;
        }
        std::string failed;
        for (int32_t i = 0; i < db.teams.get_count(); ++i) {
            TEAM* team = db.teams.get_as<TEAM>(i);
            // Inactive teams and all-star teams have no file to import and are passed over without
            // being counted as failed.
            if (team == nullptr || team->inactive != 0 || team->allstar_team != 0) continue;
            // A result of 0 means the file was imported. Only then is the file dealt with as the
            // user's setting asks, so the file of a team that failed is not touched by that step.
            if (exchange->import_team_file(*team, *folder, nullptr) == 0) {
                handle_imported_team_file(team->team_id, *folder, current_app_settings().handle_team_files_after_import);
            } else if (team->parent_team_id == 0) {
                // Names are gathered only for teams without a parent team. The separator goes in
                // front of each name but the first, giving "Alder Oaks, Birch Elks".
                failed += (failed.empty() ? "" : ", ") + std::string(team->name.c_str()) + " " + team->nickname.c_str();
            }
        }
        if (failed.empty()) {
            open_message_box(INFO_HELP, "Information", "All teams have been imported!");
        } else {
            open_message_box(20000054, "Information", ("The following teams did not import: " + failed).c_str());
        }
        return 0;
    }
    case 530: open_report_upload_dialog(); return 0;
    case 537: open_league_upload_dialog(); return 0;
    default: break;
    }
    return 0;
}

// Takes the codes of the buttons, of the boxes they open and of the bars' menus. The order
// matters: help topics, cancelled boxes, questions, picture passes and file choosers come first,
// then the commands that need no league, then those that do. `object` is the control that sent the
// code and is needed only to find the file chooser.
int32_t GAME_SETUP_PAGE::on_commissioner_code(WM_SCREEN_OBJECT* object, int32_t code) {
    DATABASE& db = *gs_game_database;
    WORLD& world = *db.world;
    LEAGUE* chosen = league();
    // Help topics arrive as ordinary codes, so their whole range is taken out before a table or
    // switch can see them.
    if (code >= HELP_TOPIC_FIRST && code <= HELP_TOPIC_LAST) {
        open_help_for(nullptr, code);
        return 0;
    }
    // Cancel of the password boxes. The pointer is dropped so that a later typed_text cannot read
    // from a box that was given up.
    if (code == 5011) {
        text_dialog = nullptr;
        return 4;
    }
    // Only the asking codes match here. The work is left to the OK code, which passes this loop
    // without a match and reaches its handler further down.
    for (const QUESTION& question : QUESTIONS) {
        if (question.code != code) continue;
        open_question_box(question.help, PAGE_EVENT_NO, question.ok, "Question",
                          (std::string("ARE YOU SURE?\n") + question.text).c_str());
        return 0;
    }
    if (const PICTURE_JOB* job = picture_job(code)) {
        run_picture_job(*job, job->league && chosen != nullptr ? chosen->league_id : -1);
        return 4;
    }
    if (code == 4016 || code == 5108) {
        // The roster file, or the Master.csv of the converted history, chosen with the file chooser.
        const FOLDER* league_folder = db.get_league_folder();
        // Rosters are looked for where the export writes them, in "import_export"; the converted
        // history starts at the league's folder.
        const FOLDER* start = code == 4016 ? db.get_folder(LEAGUE_FOLDER_IMPORT_EXPORT) : league_folder;
        // Without a folder there is no place to open the chooser. The history is also refused here
        // when no league is shown, since it can only be imported into one.
        if (start == nullptr || (code == 5108 && chosen == nullptr)) return 0;
        // The list is rebuilt before the chooser is made, so that the chooser starts with current
        // shortcuts.
        build_folder_shortcut_list();
        auto* chooser =
            code == 4016
                ? new SELECT_FILE_DIALOG("Select the comma-delimited roster file...", *start, nullptr, SFD_RECENT_FOLDER,
                                         nullptr, "DATABASE", BUTTON_CHOICE{"Help", 4018, 0, BUTTON_HELP},
                                         BUTTON_CHOICE{"Import", 4017, 0, BUTTON_POSITIVE}, PAGE_EVENT_NO, 0,
                                         page_handle_callback)
                : new SELECT_FILE_DIALOG("Select the Master.csv from the HALVEX converted files...", "Import", 5109,
                                         PAGE_EVENT_NO, *start, nullptr, "DATABASE", page_handle_callback);
        show_select_file_dialog(chooser, WM_AREA_MAIN);
        return 0;
    }
    if (code == 4018) {
        open_help_for(nullptr, 1026);
        return 0;
    }
    if (code == 4017 || code == 5109) {
        // The chooser is found from the clicked control, as the page keeps no pointer to it.
        SELECT_FILE_DIALOG* chooser = enclosing_select_file_dialog(object);
        if (chooser == nullptr) return 4;
        // The roster import opens this very file, so it needs the extension. The history import is
        // given only the folder.
        const std::string name =
            code == 4017 ? chooser->get_selected_name_with_extension() : chooser->get_selected_name();
        // With no file selected the chooser stays open and the user can still pick one.
        if (code == 4017 && name.empty()) return 0;
        chooser->save_recent_folder();
        // A copy, like the name above: the next line closes the chooser, and nothing may be read
        // from it afterwards.
        const FOLDER folder = chooser->get_folder();
        wm_close_all_dialogs();
        // Tested only after the dialogs are closed, so that a missing league does not leave the
        // chooser standing.
        if (chosen == nullptr) return 4;
        // Both imports return the text to show, for success and failure alike, so there is no
        // separate error box.
        const std::string result = code == 4017 ? std::string(import_rosters(db, *chosen, folder, name.c_str()).c_str())
                                                : import_halvex_history(db, *chosen, folder.get_os_path());
        open_message_box(INFO_HELP, "Information", result.c_str());
        request_refresh();
        return 4;
    }
    if (code == 4022 || code == 4024) {
        // By historical ids and nicknames with the developer tools, else by ids.
        const bool historical = developer_tools_enabled();
        const std::string result =
            code == 4022 ? import_stats_text_files(db, historical) : export_stats_text_files(db, historical);
        open_message_box(INFO_HELP, "Information", result.c_str());
        return 4;
    }
    if (code == 4025) {
        // Writes the file first and builds the message with its path only when that succeeded.
        if (export_league_structure(db)) {
            const std::string text = std::string("The league structure has been written to the file '") +
                                     db.get_league_folder_name().c_str() + "/import_export/" + LEAGUE_STRUCTURE_FILE +
                                     "'";
            open_message_box(INFO_HELP, "Information", text.c_str());
        } else {
            open_message_box(INFO_HELP, "Error", "Could not write the league structure!");
        }
        return 0;
    }
    if (code == 5112) {
        // Every person's cards are counted again from the card files, up to the current year.
        const bool loaded = gs_game_database != nullptr && gs_game_database->world != nullptr;
        update_bb_cards(loaded ? gs_game_database->world->current_date.year : -1);
        return 0;
    }
    // Closing message of the commands below; without an argument it shows the standard text.
    const auto complete = [this](const char* text = "Operation complete!") {
        open_message_box(INFO_HELP, "Information", text);
    };
    // The world is written at once; a save that fails is told, never reported as done.
    const auto save_and_report = [&]() {
        // Used by the commands that erase history or career stats. When saving fails the erased
        // state remains in memory, and the box says so.
        if (db.save_database(false)) {
            complete();
        } else {
            open_message_box(INFO_HELP, "Error!", "Could not save the world! The change is kept in memory only.");
        }
        return 4;
    };
    // Both columns are compared, because the password box's OK brings the follow-up code through
    // here as well.
    for (const DUMP_FUNCTION& function : DUMP_FUNCTIONS)
        if (function.code == code || function.follow_up == code) return on_online_code(code);
    switch (code) {
    case 546:
    case 547:
    case 548:
    case 5013:
    case 5012:
    case 5010:
    case 533:
    case 534:
    case 530:
    case 537: return on_online_code(code);
    // Cancel of the dump's password box. No dump is started; the box is forgotten and the page
    // refreshed.
    case 5052:
        text_dialog = nullptr;
        request_refresh();
        return 4;
    case 5024: open_load_template_dialog(WM_AREA_MAIN, true); return 0;
    case 5026: {
        auto* dialog = new ENTER_TEXT_DIALOG(skin_holder(), "Enter Template Name (i.e. \"my_template\")", nullptr,
                                             "Template:", "", 32, 0, BUTTON_CHOICE{"Save Template", 5027, 0, BUTTON_POSITIVE},
                                             BUTTON_CHOICE{"Cancel", PAGE_EVENT_NO, 0, BUTTON_CANCEL}, page_handle_callback);
        add_top_level_object(dialog, false);
        dialog->show();
        // The name is read under 5027 through this pointer, so it has to be set before the user
        // can confirm.
        text_dialog = dialog;
        return 0;
    }
    case 5027: {
        const std::string name = typed_text();
        // A false result covers any failure to save; an existing file is only the likely reason
        // the box suggests.
        if (db.save_world_template(ZIRK_STRING(name.c_str()))) {
            open_message_box(INFO_HELP, "Information", "Saved template successfully!");
        } else {
            open_message_box(INFO_HELP, "Error!", "Could not save template! File already exists?");
        }
        return 4;
    }
    // The three page commands answer 10 when the other page has been opened and 0 when it has not.
    case 5014: return open_park_page(0) ? 10 : 0;
    case 5000: return chosen != nullptr && open_page(38, chosen->league_id, 0) ? 10 : 0;
    case 5020: return chosen != nullptr && open_page(37, chosen->league_id, 0) ? 10 : 0;
    case 5009: rescout_all_players(db); return 0;
    case 5019: erase_service_time(db); complete(); return 4;
    case 5093:
        // The name and ethnicity tables of "$MYCUSTDATA/database".
        if (!reimport_names_text_files(db))
            open_message_box(INFO_HELP, "Error", "Could not re-import the name & ethnicity database!");
        wm_refresh_all_areas();
        return 4;
    case 5095: {
        // The three steps stop at the first that fails, so the injuries file is read only from a
        // "database" folder that was really entered. The path object is needed just for this call.
        FOLDER custom;
        const bool read = custom.set_path("$MYCUSTDATA") && custom.enter_folder("database", false) &&
                          db.read_injuries_file(custom);
        if (read) {
            open_message_box(INFO_HELP, "Information", "Re-import done!");
        } else {
            open_message_box(INFO_HELP, "Error", "Could not re-import the injuries file!");
        }
        wm_refresh_all_areas();
        return 4;
    }
    case 5111:
        // The areas are redrawn only when the world was in fact changed.
        if (adjust_world_to_season(db)) wm_refresh_all_areas();
        return 0;
    case TEAM_PICTURE_LOGO:
    case TEAM_PICTURE_CAP_LOGO:
    case TEAM_PICTURE_JERSEY_LOGO:
    case TEAM_PICTURE_CAP_TEXTURE:
    // Five confirmed questions share this handler; the code itself goes along and tells which kind
    // of team picture is meant.
    case TEAM_PICTURE_JERSEY_TEXTURE: reset_all_team_pictures(db, code); return 4;
    // League id 0 stands for all leagues here; 5034 calls the same function with the shown
    // league's id.
    case 5036: erase_career_stats(db, 0); return save_and_report();
    case 5038: erase_world_history(db); return save_and_report();
    case RETURN_TO_COMPUTER_OK:
        return_all_teams_to_computer(db);
        complete("Operation complete! All teams in this league are now computer-controlled again!");
        request_refresh();
        return 4;
    case 5015:
        assign_random_nick_names(db);
        return 5;
    default: break;
    }
    // The dividing line of the dispatcher. The commands above work without a shown league, those
    // below use `target`, so a new command that needs the league belongs below. With no league
    // shown, such a code does nothing and is not logged.
    if (chosen == nullptr) return 0;
    LEAGUE& target = *chosen;
    switch (code) {
    case 5:
        // Checked before the question is asked, so the user is not asked to confirm something that
        // would be refused. With two live leagues the question appears, with one only the refusal.
        if (live_leagues(world) < 2) {
            open_message_box(INFO_HELP, "Error!", "Cannot delete the only league!");
            return 0;
        }
        open_question_box(0, PAGE_EVENT_NO, 30, "Question",
                          "ARE YOU SURE?\nThis will delete the league, its teams and release all their players.");
        return 0;
    case 30: {
        // `target` is not used again after this call; the rest of the case deals with finding
        // another league to show.
        delete_league(db, target.league_id, false);
        league_id = 0;
        for (int32_t i = 0; i < world.leagues.get_count(); ++i) {
            const LEAGUE* each = world.leagues.get_as<LEAGUE>(i);
            // The loop does not stop at the first hit, so the last live league in the list becomes
            // current. Of 100, 101 and 102 with 102 just deleted, the page moves to 101. If none
            // is left the id stays 0.
            if (each != nullptr && each->deleted == 0) league_id = each->league_id;
        }
        // The user's active league follows the page, and this has to happen before the structure
        // is loaded and the bars are drawn again.
        local_user().active_league_id = league_id;
        load_structure_from_league();
        // The bars show the league that is now current.
        wm_refresh_all_areas();
        request_refresh();
        return 4;
    }
    case 505: assign_random_team_cities(target.league_id, db); return 5;
    case 506: assign_random_team_nicknames(db, target.league_id, nullptr); return 5;
    case 5039:
        // An inaugural draft still on the calendar blocks the wizard, even when the button's own
        // conditions are met.
        if (world.has_pending_league_event(EVENT_INAUGURAL_DRAFT, target.league_id)) {
            open_message_box(INFO_HELP, "Information", "Cannot expand the league before the inaugural draft is held!");
            return 0;
        }
        show_expansion_dialog(target.league_id);
        return 0;
    case 5029:
        schedule_inaugural_draft_now(db, target);
        complete("Operation complete! The draft takes place today and is available now in the league menu!");
        wm_refresh_all_areas();
        request_refresh();
        return 4;
    case 5034: erase_career_stats(db, target.league_id); return save_and_report();
    case 5017:
        // Works on the teams league_teams returns for the shown league, one after another; the new
        // players are generated as each roster is filled.
        for (TEAM* team : league_teams(db, target)) fill_roster_with_generated_players(db, *team);
        return 4;
    case 5002:
        target.release_players_to_draft_pool(false);
        complete();
        return 4;
    case 5021:
        target.reorganize_rosters(false);
        complete();
        return 0;
    case 5022:
        set_ai_roster_changes(db, target, false);
        complete("Operation complete! No teams in this league allow any AI roster moves.");
        return 0;
    case 5023:
        set_ai_roster_changes(db, target, true);
        complete("Operation complete! All computer controlled teams are allowed to make roster changes.");
        return 0;
    case 5031:
        // Without a current human manager there is nobody to hand the teams to, so the command
        // ends without a message.
        if (db.current_human_manager == nullptr) return 4;
        take_control_of_league(db, target, *db.current_human_manager);
        complete("Operation complete! You now control every team in this league!");
        wm_refresh_all_areas();
        request_refresh();
        return 4;
    case 5004:
        target.setup_team_finances(nullptr, false, false);
        complete();
        return 4;
    case 5006:
        target.create_initial_contracts(nullptr, false);
        complete();
        return 4;
    case 5008: {
        // Needed only while the contracts are set; it is built on the database and ends with this
        // case.
        COACH_SERVICES services(db);
        target.set_staff_contracts(services);
        complete();
        return 4;
    }
    case 4019: {
        // The default is made only while nothing is remembered. Afterwards the box offers the name
        // last accepted by 4020.
        if (remembered_roster_file.empty()) {
            remembered_roster_file = std::string(target.abbr.c_str()) + "_rosters.txt";
            // Lowers the letters A to Z only, by adding 32, and leaves other characters alone:
            // league "ABL" gives "abl_rosters.txt".
            std::transform(remembered_roster_file.begin(), remembered_roster_file.end(), remembered_roster_file.begin(),
                           [](unsigned char c) { return static_cast<char>(c >= 'A' && c <= 'Z' ? c + 32 : c); });
        }
        auto* dialog = new ENTER_TEXT_DIALOG(skin_holder(), "Enter Text File Name", nullptr, "File Name :",
                                             remembered_roster_file.c_str(), 50, 0,
                                             BUTTON_CHOICE{"OK", 4020, 0, BUTTON_POSITIVE},
                                             BUTTON_CHOICE{"Cancel", PAGE_EVENT_NO, 0, BUTTON_CANCEL}, page_handle_callback);
        add_top_level_object(dialog, false);
        dialog->show();
        text_dialog = dialog;
        return 0;
    }
    case 4020: {
        const std::string name = typed_text();
        // Tested before the name is remembered or used, so a refused name neither reaches the
        // export nor appears as the next suggestion. An empty field is refused here as well.
        if (!is_plain_file_name(name)) {
            open_message_box(INFO_HELP, "Error!",
                             "Please enter a plain file name: the rosters are written into the league's "
                             "\"import_export\" folder only.");
            return 4;
        }
        // Kept even if the export then reports a problem, so the user can try again without typing
        // it anew.
        remembered_roster_file = name;
        const ZIRK_STRING result = export_rosters(db, target, name.c_str());
        open_message_box(INFO_HELP, "Information", result.c_str());
        return 4;
    }
    default: break;
    }
    // Every button and item of the page has its function above; a code without one is logged.
    if (code > 0)
        add_to_log_file("GAME_SETUP_PAGE::on_commissioner_code", ("no function for code " + std::to_string(code)).c_str(),
                        false);
    return 0;
}
