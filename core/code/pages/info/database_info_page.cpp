// "Database Info": the loaded world's status and counts, and its "Tools" menu.
#include <algorithm>
#include <string>

#include "browser/help_engine.h"
#include "creation/historical/historical_database_file.h"
#include "dialogs/small_setting_dialogs.h"
#include "pages/info/manual_builder.h"
#include "database/database.h"
#include "database/import_settings.h"
#include "database/folder_shortcuts.h"
#include "dialogs/select_file_dialog.h"
#include "dialogs/storylines_list_dialog.h"
#include "news/storyline_engine.h"
#include "framework/app_startup.h"
#include "framework/dialog_base.h"
#include "framework/dump_settings.h"
#include "framework/page_links.h"
#include "framework/panel_frame.h"
#include "framework/text_box.h"
#include "model/league/league.h"
#include "model/league/league_records.h"
#include "model/player/player.h"
#include "model/staff/human_manager.h"
#include "model/team/team.h"
#include "model/world/world.h"
#include "mytools/developer_tools.h"
#include "mytools/log_file.h"
#include "mytools/pending_notice.h"
#include "mytools/program_launch.h"
#include "mytools/ui_services.h"
#include "news/text_engine.h"
#include "pages/info/info_pages.h"
#include "pages/lists/profile_panel.h"
#include "reports/dump/db_dump_engine.h"
#include "reports/exchange/csv_export.h"
#include "reports/exchange/model_league_script.h"
#include "reports/exchange/projections_import.h"
#include "reports/exchange/roster_import.h"
#include "simulation/day/world_day.h"
#include "simulation/game/engine_values.h"
#include "wm_button.h"
#include "wm_menu.h"
#include "wm_skin_access.h"
#include "wm_system.h"
#include "zirk/debug_stream.h"
#include "zirk/folder.h"
#include "zirk/input_keys.h"
#include "zirk/input_state.h"

namespace {

// The events of the page's widgets and dialogs.
enum DATABASE_INFO_EVENT : int32_t {
    EVENT_CONVERT_HISTORICAL = 6,
    EVENT_ROSTER_EXPORT = 7,
    EVENT_ROSTER_IMPORT = 8,
    EVENT_ROSTER_IMPORT_OK = 9,
    EVENT_ROSTER_IMPORT_CANCEL = 10,
    EVENT_MODEL_SCRIPT = 11,
    EVENT_MODEL_SCRIPTS_ALL = 12,
    EVENT_BUILD_MANUAL = 14,
    // run_storyline_test() tests for 15, 16 and 17 as plain numbers, so these three values must
    // change together with its cases.
    EVENT_STORYLINES_COMPLETE = 15,
    EVENT_STORYLINES_START = 16,
    EVENT_STORYLINES_PROCEED = 17,
    EVENT_STORYLINES_LIST = 18,
    EVENT_DEFAULT_MODIFIERS = 19,
    EVENT_PROJECTIONS = 20,
    EVENT_CHOOSER_CLOSE = 22,
    EVENT_STORYLINE_IMPORT = 24,
    EVENT_CHOOSER_SELECT = 25,
    EVENT_CHOOSER_CANCEL = 26,
    EVENT_CHOOSER_HELP = 27,
    EVENT_STORYLINES_OPEN_LIST = 28,
    EVENT_DUMP_ACCESS = 5040,
    EVENT_DUMP_MYSQL = 5041,
    EVENT_EXPORT_CSV = 5042,
    // The EVENT_PASSWORD_ ids that name an action are sent by the password dialog's OK button.
    // They differ from the menu's ids so that handle_page() knows a typed password has to be
    // checked first.
    EVENT_PASSWORD_DUMP_ACCESS = 5043,
    EVENT_PASSWORD_DUMP_MYSQL = 5044,
    EVENT_PASSWORD_EXPORT_CSV = 5045,
    EVENT_PROFILE_ACCESS = 5046,
    EVENT_PASSWORD_PROFILE_ACCESS = 5047,
    EVENT_PROFILE_MYSQL = 5048,
    EVENT_PASSWORD_PROFILE_MYSQL = 5049,
    EVENT_PROFILE_CSV = 5050,
    EVENT_PASSWORD_PROFILE_CSV = 5051,
    EVENT_PASSWORD_CANCEL = 5052,
    EVENT_OPEN_IMPORT_EXPORT = 5053,
    EVENT_PROFILE_SAVE = -1102,
    EVENT_PROFILE_CANCEL = -1103,
};

// One entry of the "Tools" menu. The order of the table is the order on screen.
struct TOOLS_ITEM {
    const char* caption;
    int32_t event;
    // Belongs to the item itself: when a developer item is left out of the menu, its separator
    // goes with it.
    bool separator;
    // create_page() leaves these items out unless developer_tools() holds.
    bool developer;
};
// Of the 21 items, 13 are for developers, so an ordinary user sees 8. A new item also needs its
// case in handle_page(), or choosing it falls to the default there and does nothing.
constexpr TOOLS_ITEM tools_items[] = {
    {"Create SQL dump for MS Access", EVENT_DUMP_ACCESS, false, false},
    {"Create SQL dump for MySQL", EVENT_DUMP_MYSQL, false, false},
    {"Export data to CSV files", EVENT_EXPORT_CSV, false, false},
    {"Configure SQL dump for MS Access", EVENT_PROFILE_ACCESS, true, false},
    {"Configure SQL dump for MySQL", EVENT_PROFILE_MYSQL, false, false},
    {"Configure data export to CSV files", EVENT_PROFILE_CSV, false, false},
    {"Open import/export folder", EVENT_OPEN_IMPORT_EXPORT, true, false},
    {"Create historical_database.odb", EVENT_CONVERT_HISTORICAL, true, true},
    {"Create default modifiers", EVENT_DEFAULT_MODIFIERS, false, true},
    // The manual builder: the help pages joined into one printable file.
    {"Create manual.html", EVENT_BUILD_MANUAL, false, true},
    {"Export DB for roster editor", EVENT_ROSTER_EXPORT, true, true},
    {"Import DB from roster editor", EVENT_ROSTER_IMPORT, false, true},
    {"Import 2010 projections", EVENT_PROJECTIONS, true, true},
    {"Export SQL code to create model league data", EVENT_MODEL_SCRIPT, true, true},
    {"Export SQL code to create model of all historical league data", EVENT_MODEL_SCRIPTS_ALL, false, true},
    {"Storyline engine: start", EVENT_STORYLINES_START, true, true},
    {"Storyline engine: proceed", EVENT_STORYLINES_PROCEED, false, true},
    {"Storyline engine: complete", EVENT_STORYLINES_COMPLETE, false, true},
    {"Storyline engine: list ongoing", EVENT_STORYLINES_LIST, false, true},
    {"Storyline engine: open list", EVENT_STORYLINES_OPEN_LIST, false, true},
    {"Import storylines from XML file", EVENT_STORYLINE_IMPORT, true, false},
};

// The password dialog's follow-up event of each gated item.
int32_t follow_up_of(int32_t event) {
    // For example, "Export data to CSV files" sends 5042 and its password dialog answers with
    // 5045. handle_page() calls this just for the six events listed; a new gated item needs an
    // entry here, in run_gated_action() and in both groups of gated cases in handle_page().
    switch (event) {
    case EVENT_DUMP_ACCESS: return EVENT_PASSWORD_DUMP_ACCESS;
    case EVENT_DUMP_MYSQL: return EVENT_PASSWORD_DUMP_MYSQL;
    case EVENT_EXPORT_CSV: return EVENT_PASSWORD_EXPORT_CSV;
    case EVENT_PROFILE_ACCESS: return EVENT_PASSWORD_PROFILE_ACCESS;
    case EVENT_PROFILE_MYSQL: return EVENT_PASSWORD_PROFILE_MYSQL;
    case EVENT_PROFILE_CSV: return EVENT_PASSWORD_PROFILE_CSV;
    default: return 0;
    }
}

// What a gated item does; the dump engine and the profile editor come with the database exports.
void run_gated_action(int32_t event) {
    // Each action is listed under two ids: the menu's own, used when no password is needed, and
    // the follow-up sent after one was typed. Both lead to the same work.
    switch (event) {
    case EVENT_DUMP_ACCESS:
    case EVENT_PASSWORD_DUMP_ACCESS: run_standard_database_dump(SQLDB_MODE_ACCESS, app_dump_settings()); break;
    case EVENT_DUMP_MYSQL:
    case EVENT_PASSWORD_DUMP_MYSQL: run_standard_database_dump(SQLDB_MODE_MYSQL, app_dump_settings()); break;
    case EVENT_EXPORT_CSV:
    case EVENT_PASSWORD_EXPORT_CSV: run_standard_database_dump(SQLDB_MODE_CSV, app_dump_settings()); break;
    // Everything that is not a dump is taken for a profile event, and one that is neither Access
    // nor MySQL counts as CSV. A new gated action therefore needs its own case above, or it would
    // open the CSV profile.
    default: {
        // The profile is written with its defaults before it is offered for editing.
        const bool access = event == EVENT_PROFILE_ACCESS || event == EVENT_PASSWORD_PROFILE_ACCESS;
        const bool mysql = event == EVENT_PROFILE_MYSQL || event == EVENT_PASSWORD_PROFILE_MYSQL;
        const char* profile = standard_dump_profile(access ? SQLDB_MODE_ACCESS : mysql ? SQLDB_MODE_MYSQL : SQLDB_MODE_CSV);
        ensure_dump_profile(profile);
        open_profile_editor(profile, WM_AREA_UPPER);
        break;
    }
    }
}

// Asked for on the command line or in app.cfg.
bool developer_tools() { return app_command_line().enable_developer_tools != 0 || developer_tools_enabled(); }

// The storyline engine's tests: start the storylines on today's date (and run them to their end), proceed the
// ongoing stories, or list them; the storyline trace shows what happened, or a box says what was found.
void run_storyline_test(DATABASE& database, int32_t event) {
    // The setting and the debug folder are checked before anything is run, so a refusal here
    // leaves the storylines untouched.
    if (database.storylines_enabled == 0) {
        msgbox("Attention", "Storylines are not enabled for this database. Set storylines_enabled to 1 in settings/db.cfg");
        return;
    }
    // This folder is where the trace file is looked for at the end, once the test has run.
    FOLDER debug;
    if (!debug.set_path("$USERPREFS") || !debug.enter_folder("debug", true)) {
        msgbox("Attention", "No debug folder found!");
        return;
    }
    const DEBUG_STREAM* trace = get_storyline_stream();
    // The open trace stream knows its own file name; without a stream, or with one that has no
    // name, the default name is tried.
    const std::string log = trace != nullptr && trace->get_file_name()[0] != '\0' ? trace->get_file_name() : "storyline_trace.txt";
    int32_t count = 0;
    // Each case fills both texts, and the count decides below which applies. The second is shown
    // just when there are results but no log file to open.
    std::string none, found;
    switch (event) {
    case 16:  // start
    case 15:  // complete
        // Start and complete share this call; the flag is true for 15, which also runs the stories
        // to their end.
        count = DATABASE::test_storylines(database, event == 15, nullptr);
        none = "No valid storylines found. The test_storylines() function did not start any storyline.";
        found = "The test_storylines() function started " + std::to_string(count) + " storylines.";
        break;
    case 17:
        count = DATABASE::proceed_all_to_end(database);
        none = "The proceed_all_to_end() function did not find any ongoing storylines.";
        found = "The proceed_all_to_end() function found " + std::to_string(count) + " articles.";
        break;
    // The caller passes four events, so what arrives here is the request to list the ongoing
    // stories.
    default:
        count = database.list_ongoing_stories();
        none = "The list_ongoing_stories() function did not find any ongoing stories.";
        found = "The list_ongoing_stories() function found " + std::to_string(count) + " stories.";
        break;
    }
    if (count < 1) {
        msgbox("Attention", none.c_str());
    } else if (debug.file_exists(log.c_str())) {
        // With results and a log at hand the file itself is the answer, and no box is shown.
        open_with_shell(debug, log.c_str());
    } else {
        msgbox("Attention", (found + " No storylines log file found, please activate storylines trace mode.").c_str());
    }
}

// Null stands both for no database object and for one that is not loaded, so callers need a single
// test. The handlers ask again on each event instead of keeping the pointer, since the database
// may have changed in between.
DATABASE* loaded_database() {
    return gs_game_database != nullptr && gs_game_database->loaded != 0 ? gs_game_database : nullptr;
}

// The password dialog that holds the widget, or null.
ENTER_TEXT_DIALOG* enclosing_password_dialog(WM_SCREEN_OBJECT* object) {
    // The search starts with the object itself and climbs through its parents. A null object skips
    // the loop and gives null.
    for (; object != nullptr; object = object->get_parent())
        if (auto* dialog = dynamic_cast<ENTER_TEXT_DIALOG*>(object)) return dialog;
    return nullptr;
}

// "/data/world//" becomes "/data/world", so that "/text/english.xml" can be appended without a
// doubled separator. A path of one character is kept, so the root "/" does not turn into an empty
// string.
std::string without_trailing_separator(std::string path) {
    while (path.size() > 1 && (path.back() == '/' || path.back() == '\\')) path.pop_back();
    return path;
}

}  // namespace

DATABASE_INFO_PAGE::DATABASE_INFO_PAGE() : PAGE_BASE(1) {}

// Expects the user id as the first value of the link, just as write_to_page_link() stores it. A
// failed read is reported and construction goes on.
DATABASE_INFO_PAGE::DATABASE_INFO_PAGE(const PAGE_LINK& link) : PAGE_BASE(1) {
    size_t cursor = 0;
    if (!link.read_int(cursor, user_id))
        error_msgbox("DATABASE_INFO_PAGE::DATABASE_INFO_PAGE - unable to read user id from page link");
}

bool DATABASE_INFO_PAGE::write_to_page_link(PAGE_LINK& link) {
    link.write_int(user_id);
    return true;
}

// Builds the page from top to bottom: the frame, the table of details, then the tools at the
// bottom edge. It also has to work with no database loaded, so database, world and folder are each
// tested for null before use, and the table then shows zero counts.
void DATABASE_INFO_PAGE::create_page() {
    tools_menu = nullptr;
    details = nullptr;
    create_ltm_button = nullptr;
    DATABASE* database = loaded_database();
    const WORLD* world = database != nullptr ? database->world : nullptr;
    // Kept as a string of its own because the name is needed twice: as the frame's title and in
    // the "Database name" row.
    const std::string name = database != nullptr ? database->get_game_name().c_str() : "";
    // The bottom holders are requested here because the "Tools" menu and the developer button are
    // added to the frame's bottom further down.
    panel_frame = new PANEL_FRAME(skin_holder(), 0, 0, std::max(get_width() - 1, 10), std::max(get_height() - 1, 10),
                                  name.c_str(), nullptr, 0, -1, PANEL_FRAME_BOTTOM_HOLDERS, nullptr,
                                  page_handle_callback, 0);
    add_child(panel_frame, true);

    const int32_t w = panel_frame->get_centre_width();
    const int32_t h = panel_frame->get_centre_height();
    const int32_t pitch = std::max(1, get_skin_constant("PROFILE_PANEL_ROW_HEIGHT"));
    // At least two rows are asked for, however low the frame is; 400 pixels at a pitch of 20 give
    // 20 rows.
    details = new WEXO_PROFILE_PANEL_GRID(0, 0, w - 1, h - 1, std::max(2, h / pitch), "Database Details");
    int32_t row = 1;
    // Captures the row number by reference, so each call writes one row and moves on to the next.
    // set_text_row() takes the value before the label, the reverse of this helper. Whole sentences
    // are passed as the label with an empty value.
    const auto text_row = [this, &row](const std::string& label, const std::string& value) {
        details->set_text_row(value.c_str(), row++, label.c_str(), 0);
    };

    // The teams neither inactive nor All-Star teams; the players neither deleted nor hidden.
    int32_t leagues = 0, teams = 0, players = 0;
    if (world != nullptr) {
        for (int32_t i = 0; i < world->leagues.get_count(); ++i) {
            const LEAGUE* league = world->leagues.get_as<LEAGUE>(i);
            // The list may hand back null for an entry, so that is tested before the flags are
            // read; the loops over teams and players do the same.
            if (league != nullptr && league->deleted == 0) ++leagues;
        }
    }
    if (database != nullptr) {
        for (int32_t i = 0; i < database->teams.get_count(); ++i) {
            const TEAM* team = database->teams.get_as<TEAM>(i);
            if (team != nullptr && team->inactive == 0 && team->allstar_team == 0) ++teams;
        }
        for (int32_t i = 0; i < database->players.get_count(); ++i) {
            const PLAYER* player = database->players.get_as<PLAYER>(i);
            if (player != nullptr && player->deleted == 0 && player->hidden == 0) ++players;
        }
    }
    text_row("Database Status", database != nullptr ? "LOADED" : "NOT Loaded");
    text_row("Number of Leagues", std::to_string(leagues));
    text_row("Number of Teams", std::to_string(teams));
    // Ballparks, coaches, human managers and scheduled games are plain list sizes, with no filter
    // for deleted entries such as the counts of leagues and players have.
    text_row("Number of Ballparks", std::to_string(database != nullptr ? database->parks.get_count() : 0));
    text_row("Number of Players", std::to_string(players));
    text_row("Number of Coaches", std::to_string(database != nullptr ? database->coaches.get_count() : 0));
    text_row("Number of Human Managers", std::to_string(database != nullptr ? database->human_managers.get_count() : 0));
    // Left out entirely without a world, whereas the rows above fall back to 0.
    if (world != nullptr) text_row("Number of Scheduled Games", std::to_string(world->scheduled_games.get_count()));
    text_row("", "");

    FOLDER* folder = database != nullptr ? database->get_league_folder() : nullptr;
    if (folder != nullptr) {
        // The separator is stripped because the sentences below append "/text/english.xml" and
        // "/templates" to this path.
        const std::string path = without_trailing_separator(folder->get_path());
        text_row("Database name: " + name, "");
        text_row("Path to database folder: " + path, "");
        text_row(folder->file_exists("injuries.txt")
                     ? "The database folder contains a file injuries.txt which will be used instead of the global "
                       "injuries.txt file."
                     : "The database folder does not contain a file injuries.txt, so the global injuries.txt file "
                       "will be used.",
                 "");
        // The text engine's own flag decides, not a look at the disk: the row tells which text is
        // in use now, even if a file was added after loading.
        const bool own_texts = gs_text_engine != nullptr && gs_text_engine->custom_file_loaded != 0;
        text_row(own_texts ? "A file " + path + "/text/english.xml exists and has been loaded."
                           : "There is no league specific text file " + path +
                                 "/text/english.xml, so this league uses the global text file.",
                 "");
        text_row(std::string("The version string of the currently loaded text file english.xml is ") +
                     (gs_text_engine != nullptr ? gs_text_engine->file_version.c_str() : ""),
                 "");
        // Entering a subfolder changes the FOLDER object itself, so the test is made on a copy and
        // the database's league folder keeps pointing where it did.
        FOLDER templates = *folder;
        text_row(templates.enter_folder("templates", false)
                     ? "A folder " + path + "/templates exists and the report template files will be loaded from there."
                     : "There is no league specific folder " + path +
                           "/templates, so this league will use the global report template files.",
                 "");
        text_row("", "");
    }

    // The picture statistics need another pass over the players and are shown just in trace mode
    // or with the developer tools.
    if (database != nullptr && (get_trace_mode() || developer_tools())) {
        int32_t with_face = 0, without_face = 0, sources[4] = {};
        for (int32_t i = 0; i < database->players.get_count(); ++i) {
            const PLAYER* player = database->players.get_as<PLAYER>(i);
            // Hidden players are counted here but not in "Number of Players", so the two FaceGen
            // rows can add up to more than that figure.
            if (player == nullptr || player->deleted != 0) continue;
            // The conditional picks one of the two counters, and the increment applies to the one
            // picked.
            ++(player->face != nullptr ? with_face : without_face);
            // The range test keeps the index inside the four-element array. A player with any
            // other value is missing from all four picture source rows.
            if (player->stat_flags >= 0 && player->stat_flags <= 3) ++sources[player->stat_flags];
        }
        text_row("Player records with FaceGen data: " + std::to_string(with_face), "");
        text_row("Player records without FaceGen data: " + std::to_string(without_face), "");
        // The rows follow the order 0, 3, 2, 1, not that of the array, so match each index with
        // its caption when changing them.
        text_row("Player records where picture source is not set: " + std::to_string(sources[0]), "");
        text_row("Player records where picture source is set to 'photo file': " + std::to_string(sources[3]), "");
        text_row("Player records where picture source is set to 'FaceGen PhotoFit file': " + std::to_string(sources[2]), "");
        text_row("Player records where picture source is set to 'FaceGen fictional': " + std::to_string(sources[1]), "");
        text_row("", "");
    }
    panel_frame->add_child(details, true);

    // In an online league the tools are the commissioner's.
    const HUMAN_MANAGER* manager = database != nullptr ? database->current_human_manager : nullptr;
    const bool commissioner_only = world != nullptr && world->online_league_mode != 0;
    // Outside online mode a loaded database is enough. In online mode the current manager must
    // exist and be a commissioner; otherwise neither the button nor the menu is created and both
    // pointers stay null.
    if (database != nullptr && (!commissioner_only || (manager != nullptr && manager->is_commissioner()))) {
        if (developer_tools()) {
            // Sends the same event as the menu item "Create default modifiers", so both run the
            // same case in handle_page().
            auto* button = new WM_BUTTON(get_style_set("PANEL_ACTION_BUTTON"), EVENT_DEFAULT_MODIFIERS,
                                         page_handle_callback, 0, 0, 119, 21, "Create LTM DB", nullptr,
                                         EVENT_DEFAULT_MODIFIERS, WM_BUTTON_CLICK);
            panel_frame->add_bottom_object(button);
            create_ltm_button = button;
        }
        tools_menu = new WM_MENU(0, 0, -1, -1, get_style_set("PANEL_BUTTON_MENU"), "Tools", WM_PLACE_ABOVE,
                                 get_style_set("PANEL_MENU_POPUP"), &get_style_set("PANEL_MENU_ITEM"),
                                 &get_style_set("PANEL_MENU_ITEM_ALTERNATE"), &get_style_set("PANEL_MENU_SEPARATOR"),
                                 &get_style_set("PANEL_MENU_SCROLL_UP"), &get_style_set("PANEL_MENU_SCROLL_DOWN"),
                                 nullptr);
        tools_menu->set_image(get_skin_image("MENU_ARROW_UP"));
        for (const TOOLS_ITEM& item : tools_items) {
            // Asked once per item, so the menu reflects the setting at the time the page is built;
            // a change shows after the page is created again.
            if (item.developer && !developer_tools()) continue;
            // The event is given twice, as the item's id and as the value sent along with it.
            tools_menu->add_item(item.caption, item.event, page_handle_callback, item.event, item.separator);
        }
        // Called after the loop, when the popup has all its items.
        tools_menu->place_popup();
        panel_frame->add_bottom_object(tools_menu);
    }
    if (!set_title("Database Info", "Database Info", "Database Info"))
        error_msgbox("DATABASE_INFO_PAGE::create_page - unable to set title");
}

// Tells whether a gated action may run at once. When a password is needed it opens the dialog and
// returns false, and the action continues later: for the CSV export 5042 leads here, OK sends
// 5045, and handle_page() then calls check_typed_password() before running it.
bool DATABASE_INFO_PAGE::pass_password_gate(int32_t follow_up_event) {
    DATABASE* database = loaded_database();
    WORLD* world = database != nullptr ? database->world : nullptr;
    // Only a password that is set and not yet given this session is asked for; a world password of any
    // text (a blank among them) counts.
    if (world == nullptr || world->online_league_mode == 0 || !world->password.is_set() ||
        world->password.password_given != 0)
        return true;
    auto* dialog = new ENTER_TEXT_DIALOG(skin_holder(), "Enter Commish Password", nullptr, "Password:", "", 32, 0,
                                         BUTTON_CHOICE{"OK", follow_up_event, 0, BUTTON_POSITIVE},
                                         BUTTON_CHOICE{"Cancel", EVENT_PASSWORD_CANCEL, 0, BUTTON_CANCEL},
                                         page_handle_callback);
    add_top_level_object(dialog, false);
    dialog->show();
    return false;
}

// Takes the widget that sent the event and finds the typed text through its dialog, so it has to
// run while that dialog still exists. Returns 1 for the right password and 0 otherwise; the
// message is shown here, so the caller just skips the action.
int32_t DATABASE_INFO_PAGE::check_typed_password(WM_SCREEN_OBJECT* object) {
    DATABASE* database = loaded_database();
    ENTER_TEXT_DIALOG* dialog = enclosing_password_dialog(object);
    // If the widget is in no password dialog, or the dialog has no field, the typed text counts as
    // empty and is checked like any other.
    const std::string typed = dialog != nullptr && dialog->get_field() != nullptr ? dialog->get_field()->get_text() : "";
    // A database that is no longer loaded is handled like a wrong password, with the same message.
    if (database == nullptr || database->world == nullptr || !database->world->password.check_password(typed.c_str())) {
        open_message_box(0, "Error!", "Wrong Commish Password entered!");
        request_refresh();
        return 0;
    }
    return 1;
}

void DATABASE_INFO_PAGE::build_manual() {
    // Each step enters a folder that exists; none is made.
    FOLDER templates("$MYCUSTDATA");
    // Both folders start from the same place: the templates are read from help/templates below it,
    // and the manual's folder is manual/tools/pdf beside it, reached by going up one level first.
    FOLDER manual("$MYCUSTDATA");
    // Each step starts from where the one before ended, and the chain stops at the first that
    // fails. The order is therefore part of the path.
    const bool found = templates.enter_folder("help") && templates.enter_folder("templates") && manual.go_up() &&
                       manual.enter_folder("manual") && manual.enter_folder("tools") && manual.enter_folder("pdf");
    // write_manual() is not called unless both folders were reached. A missing folder and a failed
    // write share one message.
    if (!found || !write_manual(templates, manual))
        open_message_box(0, "Attention", "The manual could not be built: its table of contents or folder is missing.");
}

// Receives the events of the menu, the developer button and the dialogs opened from this page.
// Work that needs an answer first is split over two events: the first opens a dialog or question,
// and the second, sent by its button, does the work. The object is the widget that sent the event,
// which is how the password dialog and the file chooser are found again.
int32_t DATABASE_INFO_PAGE::handle_page(WM_SCREEN_OBJECT* object, intptr_t event, intptr_t) {
    // The ids fit in 32 bits, the negative ones of the profile editor included, so the conversion
    // keeps their values.
    const auto code = static_cast<int32_t>(event);
    switch (code) {
    case EVENT_DUMP_ACCESS:
    case EVENT_DUMP_MYSQL:
    case EVENT_EXPORT_CSV:
    case EVENT_PROFILE_ACCESS:
    case EVENT_PROFILE_MYSQL:
    case EVENT_PROFILE_CSV:
        // If the gate is open the action runs now under the menu's own id. If not, the dialog is
        // on screen and nothing more happens until its button is pressed.
        if (pass_password_gate(follow_up_of(code))) run_gated_action(code);
        return 0;
    case EVENT_PASSWORD_DUMP_ACCESS:
    case EVENT_PASSWORD_DUMP_MYSQL:
    case EVENT_PASSWORD_EXPORT_CSV:
    case EVENT_PASSWORD_PROFILE_ACCESS:
    case EVENT_PASSWORD_PROFILE_MYSQL:
    case EVENT_PASSWORD_PROFILE_CSV:
        // The result is 4 whether the password was right or not; after a wrong one the user has to
        // choose the menu item again.
        if (check_typed_password(object) != 0) run_gated_action(code);
        return 4;
    case EVENT_PASSWORD_CANCEL: request_refresh(); return 4;
    case EVENT_OPEN_IMPORT_EXPORT:
        // With no loaded database, or no such folder, the click does nothing and shows no message.
        if (DATABASE* database = loaded_database()) {
            if (FOLDER* folder = database->get_folder(LEAGUE_FOLDER_IMPORT_EXPORT)) open_folder_with_shell(*folder);
        }
        return 0;
    case EVENT_STORYLINE_IMPORT: {
        // The storylines folder of the customizable data when it is there (it is not made here).
        FOLDER start("$MYCUSTDATA");
        // A trial copy: start is replaced just when the subfolder could be entered, and otherwise
        // the chooser opens in the customizable data folder itself.
        FOLDER storylines = start;
        if (storylines.enter_folder("storylines", false)) start = storylines;
        build_folder_shortcut_list();
        // In the page's own area, so that its buttons come back to this page.
        auto* chooser = new SELECT_FILE_DIALOG(
            "Select a storylines XML file to import into this database", start, nullptr, SFD_RECENT_FOLDER, nullptr,
            "STORYLINES_IMPORT_FOLDER", BUTTON_CHOICE{"Help", EVENT_CHOOSER_HELP, 0, BUTTON_HELP},
            BUTTON_CHOICE{"Select", EVENT_CHOOSER_SELECT, 0, BUTTON_POSITIVE}, EVENT_CHOOSER_CANCEL, 0,
            page_handle_callback);
        show_select_file_dialog(chooser, WM_AREA_MAIN);
        return 0;
    }
    case EVENT_CHOOSER_SELECT: {
        // The chooser is found from the widget that was pressed, and the folder and name are read
        // from it before this handler returns.
        if (SELECT_FILE_DIALOG* chooser = enclosing_select_file_dialog(object)) {
            // The folder is remembered even if no file was selected, so the next chooser can begin
            // there.
            chooser->save_recent_folder();
            DATABASE* database = loaded_database();
            const std::string name = chooser->get_selected_name();
            // The import needs a loaded database, its storyline engine and a file name; if one is
            // missing, nothing is imported.
            if (database != nullptr && database->storyline_engine != nullptr && !name.empty())
                database->storyline_engine->import_from_xml(chooser->get_folder(), name.c_str());
        }
        return 4;
    }
    case EVENT_CHOOSER_CLOSE:
    case EVENT_CHOOSER_CANCEL:
    case EVENT_PROFILE_CANCEL:
    case EVENT_PROFILE_SAVE: return 4;
    // The chooser's "Help" is this page's help.
    case EVENT_CHOOSER_HELP: open_help_for_page(this, page_id, 0); return 0;
    case EVENT_ROSTER_IMPORT_CANCEL: return 4;
    case EVENT_DEFAULT_MODIFIERS: {
        DATABASE* database = loaded_database();
        std::string failure;
        // Every failing path in create_default_modifiers() fills in the reason. An empty text
        // therefore means that the function was not called because no database was loaded, and the
        // box says so.
        if (database == nullptr || !create_default_modifiers(*database, failure)) {
            open_message_box(0, "Attention", failure.empty() ? "There is no loaded world." : failure.c_str());
            return 0;
        }
        return 6;
    }
    case EVENT_BUILD_MANUAL:
        // The menu hides developer items, and their handlers ask again, so an event that arrives
        // some other way does nothing without the setting.
        if (developer_tools()) build_manual();
        return 0;
    case EVENT_STORYLINES_OPEN_LIST:
        if (!developer_tools()) return 0;
        open_storylines_list_dialog();
        return 0;
    case EVENT_CONVERT_HISTORICAL: {
        if (!developer_tools()) return 0;
        DATABASE* database = loaded_database();
        if (database == nullptr) return 0;
        std::string message;
        // The conversion reports through the message, which is shown whatever the outcome.
        convert_historical_database(database->import_settings.folder, message);
        open_message_box(0, "convert_db()", message.c_str());
        return 0;
    }
    case EVENT_ROSTER_EXPORT: {
        DATABASE* database = loaded_database();
        if (!developer_tools() || database == nullptr) return 0;
        if (export_db(*database)) {
            open_message_box(0, "Done!", "Export complete. The csv files have been saved in the import_export folder of your league.");
        } else {
            open_message_box(0, "Error", "Could not export database.");
        }
        return 0;
    }
    case EVENT_ROSTER_IMPORT:
        if (!developer_tools() || loaded_database() == nullptr) return 0;
        // Nothing is imported yet: the work is done under EVENT_ROSTER_IMPORT_OK. The cancelling
        // event is the first of the two passed, the confirming one the second.
        open_question_box(0, EVENT_ROSTER_IMPORT_CANCEL, EVENT_ROSTER_IMPORT_OK, "Question",
                          "Are you sure? This will only work if the database was exported properly and the CSV files "
                          "have been edited correctly.");
        return 0;
    case EVENT_ROSTER_IMPORT_OK: {
        DATABASE* database = loaded_database();
        // Tested again because the question was open in between. This returns 4 like the other
        // answers to a dialog, not 0 like the menu event that opened the question.
        if (!developer_tools() || database == nullptr) return 4;
        std::string why;
        // There are three outcomes: success, a failure with its reason, and a cancelled import,
        // which is recognised by its special text and gets no message.
        if (import_db(*database, &why)) {
            open_message_box(0, "Done!", "Import complete.");
        } else if (why != IMPORT_DB_CANCELLED) {
            open_message_box(0, "Error", ("Could not import database.\n" + why).c_str());
        }
        // Refreshed after a failure too, since the import may have changed data before it stopped.
        wm_refresh_all_areas();
        return 4;
    }
    case EVENT_MODEL_SCRIPT: {
        DATABASE* database = loaded_database();
        if (!developer_tools() || database == nullptr) return 0;
        if (generate_model_league_data_script(*database, 0, true)) {
            open_message_box(0, "Done!", "Export complete. The sql script has been saved in the import_export folder of your league.");
        } else {
            open_message_box(0, "Error", "Could not export SQL code!");
        }
        return 0;
    }
    case EVENT_STORYLINES_COMPLETE:
    case EVENT_STORYLINES_START:
    case EVENT_STORYLINES_PROCEED:
    case EVENT_STORYLINES_LIST: {
        DATABASE* database = loaded_database();
        if (!developer_tools() || database == nullptr) return 0;
        // The event is passed on unchanged, as the test function tells its four modes apart by the
        // same numbers.
        run_storyline_test(*database, static_cast<int32_t>(event));
        return 0;
    }
    case EVENT_MODEL_SCRIPTS_ALL: {
        DATABASE* database = loaded_database();
        if (!developer_tools() || database == nullptr) return 0;
        const HISTORICAL_MODELS models = generate_historical_model_league_scripts(*database);
        // A failed export ends here with its reason. Seasons that were merely skipped do not count
        // as a failure; they are listed below the success message.
        if (!models.written) {
            open_message_box(0, "Error", ("Could not export SQL code!\n" + models.failure).c_str());
            return 0;
        }
        std::string text = "Export complete. The sql script has been saved in the import_export folder of your league.";
        if (!models.skipped.empty())
            text += "\n\nThe historical database holds no league of " + year_ranges_text(models.skipped) +
                    ": those seasons have no model.";
        open_message_box(0, "Done!", text.c_str());
        return 0;
    }
    case EVENT_PROJECTIONS: {
        DATABASE* database = loaded_database();
        if (!developer_tools() || database == nullptr) return 0;
        std::string why;
        if (import_projections(*database, &why)) {
            open_message_box(0, "Done!", "Import complete.");
        } else {
            open_message_box(0, "Error", ("Could not import database.\n" + why).c_str());
        }
        wm_refresh_all_areas();
        return 4;
    }
    default: return 0;
    }
}

int32_t DATABASE_INFO_PAGE::monitor() {
    PAGE_REQUESTS& requests = page_requests();
    // A top-level object on screen holds help back; the request stays set and can be served once
    // that object is gone.
    if ((input_state.last_key == VK_F1 || requests.help) && wm_count_visible_top_level_objects() == 0) {
        // Cleared before help opens, so the same request is not served twice.
        input_state.last_key = -1;
        requests.help = false;
        open_help_for_page(this, page_id, 0);
        return 0;
    }
    return PAGE_BASE::monitor();
}

// --- The default simulation modifiers ------------------------------------------------------------------

bool create_default_modifiers(DATABASE& database, std::string& failure) {
    WORLD* world = database.world;
    // A missing world and an empty league list both end as a null league, so the one test below
    // covers them.
    LEAGUE* league = world != nullptr ? world->leagues.get_as<LEAGUE>(0) : nullptr;
    if (league == nullptr) {
        failure = "This world has no league: no default modifiers were made.";
        return false;
    }
    if (database.current_human_manager != nullptr) database.current_human_manager->set_commissioner_rights(true);
    // With these systems off, scouting, coaching, injuries and morale have no part in the
    // simulated days. The development setting has the opposite sense: 1 turns it off.
    world->scouting_system_enabled = 0;
    world->coaching_system_enabled = 0;
    world->injuries_enabled = 0;
    world->morale_system_enabled = 0;
    world->player_development_disabled = 1;
    world->save_box_scores_from = 5;  // "None"
    world->save_game_logs_from = 5;
    league->rules_trading = 0;
    league->rules_amateur_draft = 0;
    league->rules_historical_import_rookies = 0;
    // The events are marked as deleted, not removed from their list; a type that is not found is
    // passed over.
    for (int32_t type : {2, 3})
        if (LEAGUE_EVENT* event = world->find_league_event(100, type)) event->deleted = 1;

    // Into the regular season; a day the driver refuses, a stop request or a season that never starts
    // ends the loop.
    constexpr int32_t DAY_LIMIT = 800;
    // Counts the days simulated in this run; it does not read the world's date.
    int32_t days = 0;
    WORLD_DAY driver(database);
    // A league already in state 3 or later skips the loop, and the modifiers are made without
    // simulating a day.
    while (league->league_state < 3) {
        // The notice and the limit are tested before the day is simulated, so no further day is
        // played after a stop request. After 800 days the limit ends the loop before an 801st.
        if (is_notice_pending() || days >= DAY_LIMIT || !driver.simulate_day(false)) {
            failure = "The days could not be simulated into the regular season.";
            return false;
        }
        ++days;
    }
    // Has to follow the loop and precede the exports, which are to write the adjusted values.
    league->adjust_total_modifiers(gs_engine.historical_sp_stamina_ipgs_weight, gs_engine.historical_sp_stamina_cgp_weight);
    // Saved because the loop below overwrites the league's own setting.
    const uint8_t neutralized = league->ratings_base_neutralized;
    // One export for each value of the setting, 0 first and then 1, so a single run covers both
    // whichever the league uses.
    for (uint8_t mode : {uint8_t{0}, uint8_t{1}}) {
        league->ratings_base_neutralized = mode;
        league->export_total_modifiers();
    }
    // Puts the league's setting back, which would otherwise stay at 1 after the loop.
    league->ratings_base_neutralized = neutralized;
    // The global start year moves on by one per successful run: begun at 1950, three runs leave
    // 1953. The failing paths return earlier and leave it unchanged.
    ++gs_import_start_year;
    return true;
}
