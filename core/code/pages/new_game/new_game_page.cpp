// The new game page: its state, the left panel ("Create Game" and "Game Options"), the widget call-back,
// the page events and the per-frame step. The league editor on the right is league_editor_page.cpp.
#include "pages/new_game/new_game_page.h"
#include "pages/new_game/import_historical_dialog.h"
#include "pages/new_game/league_wizard.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "browser/help_engine.h"
#include "creation/fictional_league.h"
#include "creation/new_world.h"
#include "creation/previous_format_league.h"
#include "creation/standard_leagues.h"
#include "creation/team_cities.h"
#include "database/database.h"
#include "database/league_removal.h"
#include "dialogs/add_manager_dialog.h"
#include "dialogs/select_file_dialog.h"
#include "dialogs/template_dialog.h"
#include "framework/app_settings.h"
#include "framework/dialog_base.h"
#include "framework/global_commands.h"
#include "framework/local_user.h"
#include "framework/page_history.h"
#include "framework/page_links.h"
#include "framework/panel_frame.h"
#include "framework/page_factory.h"
#include "framework/screen_frame.h"
#include "framework/text_box.h"
#include "model/league/division.h"
#include "model/league/league.h"
#include "model/league/league_records.h"
#include "model/league/sub_league.h"
#include "model/staff/human_manager.h"
#include "model/team/team.h"
#include "model/world/schedule_store.h"
#include "model/world/scheduled_game.h"
#include "model/world/world.h"
#include "mytools/file_utilities.h"
#include "mytools/ui_services.h"
#include "pages/new_game/league_editor.h"
#include "pages/new_game/league_settings_rows.h"
#include "pages/new_game/new_game_creation.h"
#include "pages/new_game/new_game_page_widgets.h"
#include "wm_date_selector.h"
#include "wm_system.h"
#include "zirk/engine_messages.h"
#include "zirk/folder.h"
#include "zirk/input_keys.h"
#include "zirk/input_state.h"

using namespace new_game_widgets;

namespace {

// Both bounds are inclusive and std::clamp pulls a typed year to the nearer one: "1750" becomes
// 1800 and "3500" becomes 3000. An empty text, or one with no leading digits, is read by atoi as 0
// and so becomes 1800.
constexpr int32_t FIRST_START_YEAR = 1800;
constexpr int32_t LAST_START_YEAR = 3000;
// Base of the codes of the league buttons: the button of league 61 sends 100061, and
// on_create_game_code subtracts the base again. It accepts 100001 to 100999, that is ids 1 to 999.
// The base lies above the range 10000 to 49999 that handle_callback hands to on_names_code, so
// keep it clear of that range.
constexpr int32_t LEAGUE_BUTTON_CODE = 100000;
// The previous version's league: the button, the chooser's "Confirm" and "Help", and its "Cancel".
constexpr int32_t PREVIOUS_FORMAT_CHOOSE = 507;
constexpr int32_t PREVIOUS_FORMAT_CONFIRM = 508;
constexpr int32_t PREVIOUS_FORMAT_HELP = 509;
constexpr int32_t PREVIOUS_FORMAT_CANCEL = 7;
constexpr const char* PREVIOUS_FORMAT_CHOOSER_TITLE = "Select LEAGUE.DAT file from Fenwold Baseball 6 league folder...";

// "Confirm" takes the league over from the chosen folder into the setup database: the page then edits it,
// and an information box tells how the import went. "Help" opens the import's help page.
int32_t on_previous_format_chooser(WM_SCREEN_OBJECT* widget, intptr_t code, intptr_t) {
    // Help answers 0, unlike the other paths, which answer 4, the result that closes a dialog. The
    // chooser therefore stays up while the help page is read.
    if (code == PREVIOUS_FORMAT_HELP) {
        open_help_for(nullptr, 1026);
        return 0;
    }
    // The call-back receives the widget that fired, not the dialog, so the chooser is looked up
    // from the widget.
    SELECT_FILE_DIALOG* chooser = enclosing_select_file_dialog(widget);
    // "Cancel" and any other code end here, before the recent folder is saved or the database is
    // touched.
    if (code != PREVIOUS_FORMAT_CONFIRM || chooser == nullptr || gs_setup_database == nullptr) return 4;
    chooser->save_recent_folder();
    // A copy, so the import below works on its own folder object and not on one held by the
    // chooser.
    const FOLDER folder = chooser->get_folder();
    std::string message;
    // A positive result is the id of the new league; anything else means that there is no league
    // to select. The message is shown in both cases.
    const int32_t league_id = import_previous_format_league(*gs_setup_database, folder, message);
    // The cast gives null when the main area shows some other page. A league already imported then
    // stays in the setup database, but nothing is selected and no box is opened.
    auto* page = dynamic_cast<GAME_CREATE_NEW_GAME_PAGE*>(static_cast<WM_PAGE_BASE*>(get_area_current_page(WM_AREA_MAIN)));
    if (page != nullptr) {
        if (league_id > 0) {
            // The id has to be set first: load_structure_from_league finds its league through
            // selected_league, which reads league_id.
            page->league_id = league_id;
            page->load_structure_from_league();
        }
        page->open_message_box(30000004, "Information", message.c_str());
        page->request_refresh();
    }
    return 4;
}

// The chooser of a previous version's league folder, starting at the top of the program's drive.
void choose_previous_format_league(PAGE_BASE& page) {
    FOLDER start;
    // Without the macro the folder keeps its default state and the climb below starts from there.
    if (is_folder_macro_defined("$MYAPP")) start.set_path("$MYAPP");
    // The call in the condition does the work, one level per pass, and the loop ends when go_up
    // reports that it can climb no further.
    while (start.go_up()) {
    }
    build_folder_shortcut_list();
    auto* dialog = new SELECT_FILE_DIALOG(PREVIOUS_FORMAT_CHOOSER_TITLE, start, "league.dat", SFD_RECENT_FOLDER, nullptr,
                                          "WEXO6", BUTTON_CHOICE{"Help", PREVIOUS_FORMAT_HELP, 0, BUTTON_HELP},
                                          BUTTON_CHOICE{"Confirm", PREVIOUS_FORMAT_CONFIRM, 0, BUTTON_POSITIVE},
                                          PREVIOUS_FORMAT_CANCEL, 0, on_previous_format_chooser,
                                          HISTORICAL_CHOOSER_WIDTH);
    page.add_top_level_object(dialog, false);
    dialog->show();
}

// The preset boxes of the "Create Game" tab: caption (the name the builder gives the group's first
// league), the group and the league whose presence checks the box.
struct PRESET_BOX {
    // Shown beside the box and also used by on_preset_box in the message about a group that could
    // not be built.
    const char* caption;
    STANDARD_LEAGUE_GROUP group;
    // After the box is checked this league becomes the selected one, so it has to be a league that
    // the group's builder creates.
    int32_t key_league_id;
};
// The position in this table ties a box to its group: standard_league_boxes[i] belongs to
// preset_boxes[i]. The grid in build_create_game_tab reserves 11 rows, one heading and ten boxes,
// so a new entry needs that row count, the height beside it and NEW_GAME_PRESET_BOXES changed as
// well.
constexpr PRESET_BOX preset_boxes[NEW_GAME_PRESET_BOXES] = {
    {"Major American League", STANDARD_MAJOR, 1},
    {"Japan Premier Baseball League", STANDARD_JAPAN, 2},
    {"Korea Premier Baseball League", STANDARD_KOREA, 4},
    {"Taiwan Premier Baseball League", STANDARD_TAIWAN, 5},
    {"Cuba Island Baseball League", STANDARD_CUBA, 7},
    {"Mexico Summer Baseball League", STANDARD_MEXICO, 6},
    {"Dominican Winter Circuit", STANDARD_DOMINICAN_WINTER, 61},
    {"Mexico Winter Circuit", STANDARD_MEXICAN_WINTER, 64},
    {"Puerto Rico Winter Circuit", STANDARD_PUERTO_RICAN_WINTER, 62},
    {"Venezuela Winter Circuit", STANDARD_VENEZUELAN_WINTER, 63},
};

// --- The game options of the world ------------------------------------------------------------------

enum WORLD_OPTION_KIND : uint8_t { OPTION_HEADING, OPTION_CHECK, OPTION_LIST, OPTION_FLAG_LIST, OPTION_NUMBER, OPTION_PERCENT };
// Bits that can be combined in WORLD_OPTION::rules and are tested one at a time with &.
enum WORLD_OPTION_RULE : uint8_t {
    // Asks for a page refresh once the value is stored. The scouting and player development
    // switches depend on it, because build_game_options_tab hides or disables other rows according
    // to their values.
    OPTION_REFRESH = 0x1,
    OPTION_NEEDS_SCOUTING = 0x2,     // shown only while the scouting system is on
    OPTION_NEEDS_DEVELOPMENT = 0x4,  // disabled while player development is disabled
    OPTION_NEVER_ZERO = 0x8,         // 0 is stored as 1
};

using WORLD_FIELD_OF = LEAGUE_FIELD (*)(WORLD& world);

// One row of the "Game Options" tab. The same row serves both directions: build_game_options_tab
// makes the widget and shows the value from it, and on_game_option_code stores the user's input
// through it. A new option therefore needs just one more row in world_options.
struct WORLD_OPTION {
    const char* caption;
    // Has to lie within 4000 to 4099, the range handle_callback checks for world options, and has
    // to be unique, since find_world_option returns the first match. Headings carry 0 and are left
    // out of that search.
    int32_t code;
    uint8_t kind;
    // Has to be set for OPTION_LIST and OPTION_FLAG_LIST, where it is dereferenced without a test;
    // the other kinds leave it null.
    const std::vector<SETTING_CHOICE>* choices;
    uint8_t rules;
    // A function and not an address, because the table is built once while the setup database is
    // fetched afresh at each use. Null for headings, so the kind has to be tested before this is
    // called.
    WORLD_FIELD_OF field;
};

// The lambda captures nothing, which is what lets it convert to the plain function pointer
// WORLD_FIELD_OF.
#define WORLD_FIELD(member) [](WORLD& world) { return field_of(world.member); }

// In this and the following lists each pair is the caption and the number stored in the world. The
// order of the pairs is the order on screen; the number carries the meaning, so captions may be
// moved or reworded but a number has to stay with its choice.
const std::vector<SETTING_CHOICE> five_accuracies = {
    {"Very Low", -2}, {"Low", -1}, {"Normal", 0}, {"High", 1}, {"Very High", 2}};
const std::vector<SETTING_CHOICE> player_pictures = {
    {"All Players", 2}, {"Major League Only", 1}, {"No Fictional Pictures", 0}};
const std::vector<SETTING_CHOICE> create_pictures = {{"Upon Player Creation", 1}, {"On Demand", 0}};
const std::vector<SETTING_CHOICE> update_pictures = {{"Each Jan. 1st", 2}, {"Always if needed", 1}};
const std::vector<SETTING_CHOICE> coach_pictures = {{"All Personnel", 1}, {"No Fictional Pictures", 0}};
// Shared by three rows, the career splits, fielding and postseason statistics, so a change here
// reaches all three.
const std::vector<SETTING_CHOICE> keep_career = {{"Keep all", 2}, {"Major Leagues only", 1}, {"Keep none", 0}};
// The world's sabermetric_lineups: 0 the traditional lineups (both hands' values blended), 1 the sabermetric.
const std::vector<SETTING_CHOICE> lineups = {{"Traditional", 0}, {"Sabermetric (Splits favored)", 1}};
const std::vector<SETTING_CHOICE> trading_frequency = {
    {"Very Low", -2}, {"Low", -1}, {"Average", 0}, {"High", 1}, {"Very High", 2}};
const std::vector<SETTING_CHOICE> trading_difficulty = {
    {"Very Easy", -2}, {"Easy", -1}, {"Average", 0}, {"Hard", 1}, {"Very Hard", 2}};
const std::vector<SETTING_CHOICE> trading_preference = {{"Heavily Favor Veterans", -2},
                                                        {"Favor Veterans", -1},
                                                        {"Neutral", 0},
                                                        {"Favor Prospects", 1},
                                                        {"Heavily Favor Prospects", 2}};
const std::vector<SETTING_CHOICE> injury_frequency = {{"Very Low", -2},
                                                      {"Low", -1},
                                                      {"Normal (Fenwold Baseball Classic)", 0},
                                                      {"High (Realistic Modern Day)", 1},
                                                      {"Very High", 2}};
const std::vector<SETTING_CHOICE> fatigue = {{"None", 0}, {"Low", 1}, {"Average", 2}, {"High", 3}};
// The numbers do not follow the order on screen: "2 to 8" is stored as 3 and "1 to 10" as 2.
// Renumbering them by position would change the scale of a world that already holds a value. Three
// rows share the list: ratings, potential and other ratings.
const std::vector<SETTING_CHOICE> rating_scales_list = {{"None displayed", 0}, {"1 to 5", 1},   {"2 to 8", 3},
                                                        {"1 to 10", 2},        {"1 to 20", 4},  {"20 to 80", 5},
                                                        {"1 to 100", 6}};
// The caption asks whether ratings above the maximum are shown, while the field cut_ratings_at_max
// says that they are cut. Hence the reversed numbers: "YES" stores 0 and "No, cut off" stores 1.
const std::vector<SETTING_CHOICE> ratings_above_max = {{"No, cut off", 1}, {"YES", 0}};
// A field of 0 stands for "Stars", not for "None displayed", although the latter comes first in
// the list.
const std::vector<SETTING_CHOICE> overall_display = {{"None displayed", 2}, {"Stars", 0}, {"Values 20 to 80", 1}};
const std::vector<SETTING_CHOICE> auto_save = {
    {"Once a Year", 1}, {"Once a Month", 2}, {"Once a Week", 3}, {"Daily", 4}};
// Here 0 is the widest choice and "None" is 5, so a field left at zero means saving from all
// leagues. Box scores, game logs and replays share this list.
const std::vector<SETTING_CHOICE> save_from = {{"All Leagues", 0},         {"All Major Leagues", 4},
                                               {"Human Leagues", 1},       {"Human Organizations", 2},
                                               {"Human Teams", 3},         {"None", 5}};
const std::vector<SETTING_CHOICE> keep_logs = {
    {"None", 0}, {"from 2 years ago", 1}, {"from 10 years ago", 2}, {"All", 3}};

// The order of the rows is the order on screen, and a heading covers the rows up to the next
// heading. The table is built at the first call and lives as long as the program, so the pointers
// returned by find_world_option stay valid.
const std::vector<WORLD_OPTION>& world_options() {
    static const std::vector<WORLD_OPTION> options = {
        {"Game Options", 0, OPTION_HEADING, nullptr, 0, nullptr},
        {"Use Complete Scouting System", 4000, OPTION_CHECK, nullptr, OPTION_REFRESH, WORLD_FIELD(scouting_system_enabled)},
        {"Scouting Accuracy", 4092, OPTION_LIST, &five_accuracies, OPTION_NEEDS_SCOUTING, WORLD_FIELD(scouting_accuracy)},
        {"Use Complete Coaching System", 4001, OPTION_CHECK, nullptr, OPTION_REFRESH, WORLD_FIELD(coaching_system_enabled)},
        {"Fictional Picture Options", 0, OPTION_HEADING, nullptr, 0, nullptr},
        {"Player Pictures for", 4079, OPTION_LIST, &player_pictures, 0, WORLD_FIELD(player_pictures_for)},
        {"Create Player Pictures", 4080, OPTION_LIST, &create_pictures, 0, WORLD_FIELD(create_player_pictures)},
        {"Update Player Pictures", 4081, OPTION_LIST, &update_pictures, 0, WORLD_FIELD(player_picture_update_mode)},
        {"Coach Pictures for", 4082, OPTION_LIST, &coach_pictures, 0, WORLD_FIELD(coach_pictures_for)},
        {"Player Options", 0, OPTION_HEADING, nullptr, 0, nullptr},
        {"Batter Aging Speed", 4002, OPTION_NUMBER, nullptr, OPTION_NEEDS_DEVELOPMENT, WORLD_FIELD(batter_aging_speed)},
        {"Batter Dev. Speed", 4003, OPTION_NUMBER, nullptr, OPTION_NEEDS_DEVELOPMENT, WORLD_FIELD(batter_development_speed)},
        {"Pitcher Aging Speed", 4004, OPTION_NUMBER, nullptr, OPTION_NEEDS_DEVELOPMENT, WORLD_FIELD(pitcher_aging_speed)},
        {"Pitcher Dev. Speed", 4005, OPTION_NUMBER, nullptr, OPTION_NEEDS_DEVELOPMENT, WORLD_FIELD(pitcher_development_speed)},
        {"Disable player development", 4007, OPTION_CHECK, nullptr, OPTION_REFRESH, WORLD_FIELD(player_development_disabled)},
        {"Create and maintain hidden players", 4067, OPTION_CHECK, nullptr, 0, WORLD_FIELD(hidden_players_enabled)},
        {"Show & use player personality ratings", 4068, OPTION_CHECK, nullptr, 0, WORLD_FIELD(personality_ratings_enabled)},
        {"Show & use player morale system", 4075, OPTION_CHECK, nullptr, 0, WORLD_FIELD(morale_system_enabled)},
        {"Keep career L/R splits", 4076, OPTION_LIST, &keep_career, 0, WORLD_FIELD(keep_career_splits)},
        {"Keep career fielding stats", 4077, OPTION_LIST, &keep_career, 0, WORLD_FIELD(keep_career_fielding_stats)},
        {"Keep career posts. stats", 4078, OPTION_LIST, &keep_career, 0, WORLD_FIELD(keep_career_postseason_stats)},
        {"Retiring Players Options", 0, OPTION_HEADING, nullptr, 0, nullptr},
        {"Delete those who never reached Majors", 4069, OPTION_CHECK, nullptr, 0, WORLD_FIELD(delete_never_major_retirees)},
        {"Financial Modifiers", 0, OPTION_HEADING, nullptr, 0, nullptr},
        {"Financial Coefficient", 4006, OPTION_NUMBER, nullptr, OPTION_NEVER_ZERO, WORLD_FIELD(financial_coefficient)},
        {"AI Options", 0, OPTION_HEADING, nullptr, 0, nullptr},
        {"Lineup Selection", 4070, OPTION_FLAG_LIST, &lineups, 0, WORLD_FIELD(sabermetric_lineups)},
        {"AI Player Evaluation Options", 0, OPTION_HEADING, nullptr, 0, nullptr},
        {"Ratings Weight", 4071, OPTION_PERCENT, nullptr, 0, WORLD_FIELD(ratings_weight)},
        {"Current Year Stats Weight", 4072, OPTION_PERCENT, nullptr, 0, WORLD_FIELD(current_year_stats_weight)},
        {"Prev. Year Stats Weight", 4073, OPTION_PERCENT, nullptr, 0, WORLD_FIELD(previous_year_stats_weight)},
        {"2 Years Ago Stats Weight", 4074, OPTION_PERCENT, nullptr, 0, WORLD_FIELD(two_years_ago_stats_weight)},
        {"Trading Options", 0, OPTION_HEADING, nullptr, 0, nullptr},
        {"AI Trading Frequency", 4009, OPTION_LIST, &trading_frequency, 0, WORLD_FIELD(ai_trading_frequency)},
        {"Trading Difficulty", 4010, OPTION_LIST, &trading_difficulty, 0, WORLD_FIELD(trading_difficulty)},
        {"Trading Preference", 4011, OPTION_LIST, &trading_preference, 0, WORLD_FIELD(trading_preference)},
        {"Suspensions, Injury & Fatigue Options", 0, OPTION_HEADING, nullptr, 0, nullptr},
        {"Enable Suspensions", 4014, OPTION_CHECK, nullptr, OPTION_REFRESH, WORLD_FIELD(suspensions_enabled)},
        {"Enable Drug-Suspensions", 4015, OPTION_CHECK, nullptr, OPTION_REFRESH, WORLD_FIELD(drug_suspensions_enabled)},
        {"Enable Injuries", 4012, OPTION_CHECK, nullptr, OPTION_REFRESH, WORLD_FIELD(injuries_enabled)},
        {"Injury Frequency", 4013, OPTION_LIST, &injury_frequency, 0, WORLD_FIELD(injury_frequency)},
        {"Hide Injury Rating", 4094, OPTION_CHECK, nullptr, 0, WORLD_FIELD(hide_injury_rating)},
        {"Position Player Fatigue", 4056, OPTION_LIST, &fatigue, 0, WORLD_FIELD(position_player_fatigue)},
        {"Rating Scales", 0, OPTION_HEADING, nullptr, 0, nullptr},
        {"Player Ratings", 4057, OPTION_LIST, &rating_scales_list, 0, WORLD_FIELD(actual_ratings_scale)},
        {"Player Potential", 4058, OPTION_LIST, &rating_scales_list, 0, WORLD_FIELD(potential_ratings_scale)},
        {"Other Ratings", 4060, OPTION_LIST, &rating_scales_list, 0, WORLD_FIELD(other_ratings_scale)},
        {"Show Ratings > Max", 4062, OPTION_FLAG_LIST, &ratings_above_max, 0, WORLD_FIELD(cut_ratings_at_max)},
        {"Overall/Potential Rating", 4059, OPTION_LIST, &overall_display, 0, WORLD_FIELD(overall_rating_display)},
        {"Overall rating based on AI evaluation, not pure ratings", 4093, OPTION_CHECK, nullptr, 0,
         WORLD_FIELD(overall_based_on_ai_evaluation)},
        {"Overall rating based on all players, not positions", 4088, OPTION_CHECK, nullptr, 0,
         WORLD_FIELD(overall_based_on_all_players)},
        {"Auto-Save & Log Options", 0, OPTION_HEADING, nullptr, 0, nullptr},
        {"Auto-Save", 4066, OPTION_LIST, &auto_save, 0, WORLD_FIELD(auto_save)},
        {"Save Box Scores from...", 4063, OPTION_LIST, &save_from, 0, WORLD_FIELD(save_box_scores_from)},
        {"Save Game Logs from...", 4064, OPTION_LIST, &save_from, 0, WORLD_FIELD(save_game_logs_from)},
        {"Save Replays from...", 4065, OPTION_LIST, &save_from, 0, WORLD_FIELD(save_replays_from)},
        {"Keep news logs...", 4085, OPTION_LIST, &keep_logs, 0, WORLD_FIELD(keep_news_logs)},
        {"Keep injury logs...", 4086, OPTION_LIST, &keep_logs, 0, WORLD_FIELD(keep_injury_logs)},
        {"Keep transaction logs...", 4087, OPTION_LIST, &keep_logs, 0, WORLD_FIELD(keep_transaction_logs)},
    };
#undef WORLD_FIELD
    return options;
}

// Null for a code that no option has. handle_callback makes that test before it calls
// on_game_option_code, which dereferences the result without testing it again.
const WORLD_OPTION* find_world_option(int32_t code) {
    for (const WORLD_OPTION& option : world_options())
        if (option.code == code && option.kind != OPTION_HEADING) return &option;
    return nullptr;
}

// A number as the option fields show it: a real number with three decimals, a whole number plainly.
std::string option_text(const LEAGUE_FIELD& field) {
    char text[64];
    // A real value of 1 is shown as "1.000", while a whole field of 100 is shown as "100". The
    // width of the field decides, not the value.
    if (field.width == FIELD_DOUBLE) {
        std::snprintf(text, sizeof(text), "%.3f", read_league_field(field));
    } else {
        std::snprintf(text, sizeof(text), "%d", static_cast<int32_t>(read_league_field(field)));
    }
    return text;
}

// Reads the global pointer at each call, so a replaced setup database is picked up at once.
// handle_callback and handle_page test it for null; the handlers they call rely on that test and
// use it directly.
DATABASE* setup() { return gs_setup_database; }

// The first occurrence of the old year's digits in the text becomes the new year's.
void rename_year(ZIRK_STRING& name, int32_t old_year, int32_t new_year) {
    std::string text = name.c_str();
    // With 2024 changed to 2030, "2024 Amateur Draft" becomes "2030 Amateur Draft". A name without
    // the old year is left as it is.
    const std::string from = std::to_string(old_year);
    const size_t at = text.find(from);
    if (at == std::string::npos) return;
    text.replace(at, from.size(), std::to_string(new_year));
    name.assign(text.c_str());
}

void add_years(CALENDAR_DATE& date, int32_t years) {
    // Year 0 marks a date that is not set. It has to stay 0, since adding the shift, say 6, would
    // turn it into a date in the year 6.
    if (date.year == 0 || years == 0) return;
    date.set_year(date.year + years);
}

}  // namespace

// --- State -------------------------------------------------------------------------------------------

bool& new_game_create_requested() {
    // Carries the request from the managers dialog to the page. The dialog's call-back sets it
    // instead of creating the game itself, so create_game runs from extra_monitor, after the
    // dialog's button has finished its work.
    static bool requested = false;
    return requested;
}

// The managers dialog now open, or null. start_game sets it and on_managers_dialog_button clears
// it; a reference is returned so that both can assign to it.
ADD_MANAGER_DIALOG*& new_game_managers_dialog() {
    static ADD_MANAGER_DIALOG* dialog = nullptr;
    return dialog;
}

namespace {
// Links the two template events: NEW_GAME_SAVE_TEMPLATE stores the dialog here, and
// NEW_GAME_SAVE_TEMPLATE_OK reads the typed name through it and then sets it to null.
ENTER_TEXT_DIALOG* template_name_dialog = nullptr;
}  // namespace

// The league and the two tab ids come in as arguments because choosing a tab builds a new page
// object (see open_new_page), which has to go on where the old one was.
GAME_CREATE_NEW_GAME_PAGE::GAME_CREATE_NEW_GAME_PAGE(int32_t league, bool from_start_screen, bool wizard,
                                                     int32_t league_tab, int32_t setup_tab)
    : PAGE_BASE(NEW_GAME_PAGE_ID), league_id(league), league_tab_item_id(league_tab), setup_tab_item_id(setup_tab) {
    set_default_structure();
    opened_from_start_screen = from_start_screen ? 1 : 0;
    // From the start screen the wizard opens whatever the wizard argument and the user's setting
    // say. Elsewhere both have to agree: the && binds tighter than the ?:, so the flag is 1 when
    // the caller asks for the wizard and the user wants it opened. extra_monitor acts on the flag
    // later.
    if (from_start_screen) {
        wizard_requested = 1;
    } else {
        wizard_requested = wizard && local_user().always_open_wizard != 0 ? 1 : 0;
    }
}

// League 0 means that none is selected, since selected_league refuses ids below 1.
GAME_CREATE_NEW_GAME_PAGE::GAME_CREATE_NEW_GAME_PAGE()
    : GAME_CREATE_NEW_GAME_PAGE(0, false, false, LEAGUE_TAB_STRUCTURE, SETUP_TAB_CREATE_GAME) {}

// Leaves the link untouched, so the selected league and the tabs are not recorded in it.
bool GAME_CREATE_NEW_GAME_PAGE::write_to_page_link(PAGE_LINK&) { return true; }

// The buffer is laid out as follows: values[0] is the number of sub-leagues, values[1] and
// values[2] are their division counts, values[3] to values[52] the team counts of the first
// sub-league's divisions and values[53] to values[102] those of the second's.
void GAME_CREATE_NEW_GAME_PAGE::set_default_structure() {
    structure = LEAGUE_STRUCTURE::uniform(2, 2, 4);
    // Starts at division 2 because uniform has set the first two. The slots of divisions that do
    // not exist yet get 2 teams, the least on_structure_code accepts, so raising the division
    // count finds usable numbers there. The third division of the second sub-league, for example,
    // is at 3 + 50 * 1 + 2 = 55.
    for (int32_t s = 0; s < LEAGUE_STRUCTURE_MAX_SUB_LEAGUES; ++s)
        for (int32_t d = 2; d < LEAGUE_STRUCTURE_MAX_DIVISIONS; ++d) structure.values[3 + 50 * s + d] = 2;
}

// Refills the buffer from the selected league, so that edits, rebuilds and added minor leagues
// start from what the league is now. It has to be called after each change of league_id; with no
// league selected the buffer is left empty.
void GAME_CREATE_NEW_GAME_PAGE::load_structure_from_league() {
    structure = LEAGUE_STRUCTURE{};
    const LEAGUE* league = selected_league();
    if (league == nullptr) return;
    // A league of more sub-leagues or divisions than the buffer holds (an import) shows the first ones.
    const int32_t sub_leagues = std::min(league->sub_leagues.get_count(), LEAGUE_STRUCTURE_MAX_SUB_LEAGUES);
    structure.values[0] = sub_leagues;
    for (int32_t s = 0; s < sub_leagues; ++s) {
        const SUB_LEAGUE* sub_league = league->get_sub_league(s);
        const int32_t divisions = std::min(sub_league->divisions.get_count(), LEAGUE_STRUCTURE_MAX_DIVISIONS);
        structure.values[1 + s] = divisions;
        // Runs over all slots, not just the existing divisions. A sub-league with divisions of 5
        // and 4 teams gives 5, 4, 2, 2 and so on, so a third division added later starts with 2
        // teams.
        for (int32_t d = 0; d < LEAGUE_STRUCTURE_MAX_DIVISIONS; ++d)
            structure.values[3 + 50 * s + d] = d < divisions ? sub_league->get_division(d)->get_team_count() : 2;
    }
}

// Used by extra_monitor when help_page_name gives null. Without a league that leaves the "Game
// Options" tab, whose id is returned here.
int32_t GAME_CREATE_NEW_GAME_PAGE::help_tab() const {
    return selected_league() != nullptr ? league_tab_item_id : SETUP_TAB_GAME_OPTIONS;
}

// Null means that there is no page with a name of its own and that the help of help_tab is opened
// instead. The && binds tighter than the ?:, so both conditions have to hold for the overview.
const char* GAME_CREATE_NEW_GAME_PAGE::help_page_name() const {
    return selected_league() == nullptr && setup_tab_item_id != SETUP_TAB_GAME_OPTIONS ? "advanced_mode_overview"
                                                                                        : nullptr;
}

// The single gate to the league being edited. An id of 0, an id the database does not know and a
// league marked as deleted all give null, so a league_id left over from a removed league selects
// nothing. Callers have to test the result.
LEAGUE* GAME_CREATE_NEW_GAME_PAGE::selected_league() const {
    if (setup() == nullptr || setup()->world == nullptr || league_id <= 0) return nullptr;
    LEAGUE* league = setup()->get_league(league_id);
    return league != nullptr && league->deleted == 0 ? league : nullptr;
}

// --- The build ----------------------------------------------------------------------------------------

void GAME_CREATE_NEW_GAME_PAGE::create_page() {
    // All remembered widgets are cleared before the build, because a build makes just those of the
    // tabs on screen. handle_page compares events with these pointers and start_game reads
    // start_year_field, so one left from an earlier build would point to a widget that is no
    // longer on the page.
    setup_panel = nullptr;
    league_grid = nullptr;
    names_grid = structure_grid = nullptr;
    start_button = add_minor_league_menu = action_menu = nullptr;
    last_number_field = start_year_field = nullptr;
    trade_deadline_date_selector = roster_expand_date_selector = draft_date_selector = nullptr;
    preferred_start_date_selector = allstar_date_selector = nullptr;
    for (WM_CHECK_BOX*& box : standard_league_boxes) box = nullptr;
    build_setup_panel();
    build_league_editor();
    if (!set_title("Create New Game", "", "Create New Game"))
        error_msgbox("GAME_CREATE_NEW_GAME_PAGE::create_page - unable to set title");
}

void GAME_CREATE_NEW_GAME_PAGE::build_setup_panel() {
    // Removes the old panel when this is called while one is still up. create_page clears the
    // pointer beforehand and so skips this step.
    if (setup_panel != nullptr) {
        remove_child(setup_panel, true, true);
        setup_panel = nullptr;
    }
    init_panel_frame_tab(setup_tabs[0], "Create Game", false, SETUP_TAB_CREATE_GAME);
    init_panel_frame_tab(setup_tabs[1], "Game Options", false, SETUP_TAB_GAME_OPTIONS);
    // A third of the page and 60 more: a page 1200 wide gives a panel of 460.
    const int32_t width = get_width() / 3 + 60;
    setup_panel = new PANEL_FRAME(skin_holder(), 0, 0, width - 1, std::max(get_height() - 2, 10), nullptr, setup_tabs,
                                  2, setup_tab_item_id, PANEL_FRAME_BOTTOM_HOLDERS, nullptr, page_handle_callback, 0);
    add_child(setup_panel, true);
    // Without a setup world the empty frame with its tabs remains; the tabs and the bottom bar
    // below all read the world.
    if (setup() == nullptr || setup()->world == nullptr) return;
    if (setup_tab_item_id == SETUP_TAB_GAME_OPTIONS) {
        build_game_options_tab();
    } else {
        build_create_game_tab();
    }
    build_bottom_bar();
}

void GAME_CREATE_NEW_GAME_PAGE::build_create_game_tab() {
    DATABASE& database = *setup();
    const int32_t w = setup_panel->get_centre_width();
    const int32_t h = setup_panel->get_centre_height();
    const int32_t pitch = row_pitch();
    // The widgets of both tabs carry the page's address as their first value and their code as the
    // second. handle_callback is static and casts the address back to reach the page.
    const auto self = reinterpret_cast<intptr_t>(this);
    // Runs down the panel: each block adds its height and a small gap. With a pitch of 20 the
    // first grid covers 0 to 3 * 20 + 2 = 62 and the wizard button starts at 3 * 20 + 6 = 66.
    int32_t y = 0;

    WM_GRID* top = add_framed_grid_with_rows(setup_panel, 0, y, w - 1, y + 3 * pitch + 2, 2, nullptr, 3,
                                             get_style_set("GRID_BLUE_FILL_LINES"), get_style_set("TABLE_SCROLLBAR"));
    setup_panel->add_child(top, true);
    GRID_ROWS rows(top);
    rows.heading("New Game");
    WM_TEXT_EDIT* name = text_field(handle_callback, self, 2, database.get_game_name().c_str(), w / 2);
    // The name becomes a folder name in start_game, with ".lg" added, so typing is limited to
    // characters that a file name can have.
    name->char_filter = wm_is_file_name_char;
    rows.setting("Enter Game Name :", name);
    start_year_field = text_field(handle_callback, self, 504, std::to_string(database.world->world_start_year).c_str(), w / 2);
    // The year is read when it is complete: on Return, or when the game is started.
    start_year_field->notify_changes = 0;
    rows.setting("Enter Starting Year :", start_year_field);
    y += 3 * pitch + 6;

    auto* wizard = new WM_BUTTON(get_style_set("PANEL_BUTTON"), self, handle_callback, 0, y, w - 1, y + pitch + 3,
                                 "Add League via Wizard", nullptr, 510, WM_BUTTON_CLICK);
    setup_panel->add_child(wizard, true);
    y += pitch + 8;

    WM_GRID* presets = add_framed_grid_with_rows(setup_panel, 0, y, w - 1, y + 11 * pitch + 2, 1, nullptr, 11,
                                                 get_style_set("GRID_BLUE_FILL_LINES"), get_style_set("TABLE_SCROLLBAR"));
    setup_panel->add_child(presets, true);
    GRID_ROWS preset_rows(presets);
    preset_rows.heading("Add Standard Leagues");
    for (int32_t i = 0; i < NEW_GAME_PRESET_BOXES; ++i) {
        const LEAGUE* key = database.get_league(preset_boxes[i].key_league_id);
        // The check mark is worked out from the database at each build, not remembered, so
        // deleting the key league in the editor clears the box at the next refresh. All boxes send
        // code 0; on_preset_box tells them apart by their pointers.
        standard_league_boxes[i] =
            check_box(handle_callback, self, 0, preset_boxes[i].caption, key != nullptr && key->deleted == 0);
        preset_rows.alone(standard_league_boxes[i]);
    }
    y += 11 * pitch + 6;

    auto* historical = new WM_BUTTON(get_style_set("PANEL_BUTTON"), self, handle_callback, 0, y, w - 1, y + pitch + 3,
                                     "Add Historical Major League", nullptr, 4, WM_BUTTON_CLICK);
    setup_panel->add_child(historical, true);
    y += pitch + 6;
    auto* fictional = new WM_BUTTON(get_style_set("PANEL_BUTTON"), self, handle_callback, 0, y, w - 1, y + pitch + 3,
                                    "Add Fictional League", nullptr, 3, WM_BUTTON_CLICK);
    setup_panel->add_child(fictional, true);
    y += pitch + 6;
    auto* previous = new WM_BUTTON(get_style_set("PANEL_BUTTON"), self, handle_callback, 0, y, w - 1, y + pitch + 3,
                                   "Import Fenwold Baseball 6 League", nullptr, PREVIOUS_FORMAT_CHOOSE, WM_BUTTON_CLICK);
    setup_panel->add_child(previous, true);
    y += pitch + 8;

    // Leaves room for at least one row when the panel is short. With y = 500 and a pitch of 20, a
    // height of 600 gives 599, while a height of 510 gives 522 instead of 509.
    const int32_t bottom = std::max(h - 1, y + pitch + 2);
    const int32_t visible = rows_in(bottom - y);
    WM_GRID* leagues = add_framed_grid_with_rows(setup_panel, 0, y, w - 1, bottom, 1, nullptr, visible,
                                                 get_style_set("GRID_BLUE_FILL_LINES"), get_style_set("TABLE_SCROLLBAR"));
    setup_panel->add_child(leagues, true);
    GRID_ROWS league_rows(leagues);
    league_rows.heading("All Included Leagues (click to edit)");
    const PTRARRAY& list = database.world->leagues;
    for (int32_t i = 0; i < list.get_count(); ++i) {
        const LEAGUE* league = list.get_as<LEAGUE>(i);
        // Deleted leagues can remain in the list as marked entries, so they are passed over here
        // as in build_bottom_bar.
        if (league == nullptr || league->deleted != 0) continue;
        std::string caption = league->name.c_str();
        // Leagues of level 1 show their bare name; higher level numbers, the minor leagues, get
        // the level in brackets.
        if (league->league_level > 1) caption += std::string(" (") + league_level_text(league->league_level, false) + ")";
        leagues->set_row_layout(1, nullptr);
        // The button goes straight to the grid and not through a GRID_ROWS helper, so the row
        // counter is advanced by hand. Without that the next league would be put on the same row.
        leagues->add_style_button(0, league_rows.row++, get_style_set("GRID_ENTRY_BUTTON"), caption.c_str(),
                                  handle_callback, self, LEAGUE_BUTTON_CODE + league->league_id, WM_BUTTON_CLICK);
    }
    while (league_rows.row < visible) league_rows.note(" ");
}

void GAME_CREATE_NEW_GAME_PAGE::build_game_options_tab() {
    WORLD& world = *setup()->world;
    const int32_t w = setup_panel->get_centre_width();
    const int32_t h = setup_panel->get_centre_height();
    const auto self = reinterpret_cast<intptr_t>(this);
    WM_GRID* grid = add_framed_grid_with_rows(setup_panel, 0, 0, w - 1, std::max(h - 1, 10), 2, nullptr, rows_in(h),
                                              get_style_set("GRID_BLUE_FILL_LINES"), get_style_set("TABLE_SCROLLBAR"));
    setup_panel->add_child(grid, true);
    GRID_ROWS rows(grid);
    // Shares of the row for the caption, the number and the "%" sign: six, three and one tenth.
    static const int16_t percent_weights[3] = {6, 3, 1};
    for (const WORLD_OPTION& option : world_options()) {
        // Headings have to be dealt with first, because their field function is null and is called
        // further down for the other kinds.
        if (option.kind == OPTION_HEADING) {
            rows.heading(option.caption);
            continue;
        }
        // Leaves out the row but not the value: the world keeps its scouting accuracy while the
        // scouting system is off and shows it again when it is turned on.
        if ((option.rules & OPTION_NEEDS_SCOUTING) != 0 && world.scouting_system_enabled == 0) continue;
        const LEAGUE_FIELD field = option.field(world);
        // Cut to a whole number for check boxes and lists. The number fields do not use it: they
        // take their text from option_text, which keeps the decimals.
        const int32_t value = static_cast<int32_t>(read_league_field(field));
        switch (option.kind) {
        case OPTION_CHECK:
            rows.alone(check_box(handle_callback, self, option.code, option.caption, value != 0));
            break;
        case OPTION_LIST:
        case OPTION_FLAG_LIST: {
            WM_LIST_BOX* list = list_box(handle_callback, self, option.code, w / 2);
            // A flag list knows just 0 and 1, so a stored value other than 1 is shown as the
            // choice with 0. on_game_option_code applies the same rule when it stores.
            fill_list(*list, *option.choices, option.kind == OPTION_FLAG_LIST ? (value == 1 ? 1 : 0) : value);
            rows.setting(option.caption, list);
            break;
        }
        case OPTION_NUMBER:
        case OPTION_PERCENT: {
            WM_TEXT_EDIT* number = text_field(handle_callback, self, option.code, option_text(field).c_str(), w / 3);
            // The field is disabled but still shown, so the speeds can be read while development
            // is off.
            if ((option.rules & OPTION_NEEDS_DEVELOPMENT) != 0 && world.player_development_disabled != 0)
                number->set_enabled(false);
            // Overwritten in each pass, so after the loop it holds the last number field in table
            // order, "2 Years Ago Stats Weight".
            last_number_field = number;
            if (option.kind == OPTION_PERCENT) {
                rows.cells({GRID_ROWS::label(option.caption), number, GRID_ROWS::label("%")}, percent_weights);
            } else {
                rows.setting(option.caption, number);
            }
            break;
        }
        default: break;
        }
    }
    option_grid = grid;
}

void GAME_CREATE_NEW_GAME_PAGE::build_bottom_bar() {
    const int32_t pitch = row_pitch();
    const int32_t bar_height = std::max(pitch, 18);
    // The widgets down here carry an event id where those of the tabs carry the page, because they
    // go through page_handle_callback and end up in handle_page, not in handle_callback.
    auto* start = new WM_BUTTON(get_style_set("PANEL_ACTION_BUTTON"), NEW_GAME_START, page_handle_callback, 0, 0, 99,
                                bar_height, "Start Game", nullptr, 0, WM_BUTTON_CLICK);
    // A game needs at least one league that is not deleted; until then "Start Game" is disabled.
    // The loop stops at the first such league. The state is fixed when the bar is built, so code
    // that adds or removes a league has to request a refresh.
    bool any_league = false;
    const PTRARRAY& leagues = setup()->world->leagues;
    for (int32_t i = 0; i < leagues.get_count() && !any_league; ++i) {
        const LEAGUE* league = leagues.get_as<LEAGUE>(i);
        any_league = league != nullptr && league->deleted == 0;
    }
    start->set_enabled(any_league);
    setup_panel->add_bottom_object(start);
    start_button = start;
    auto* cancel = new WM_BUTTON(get_style_set("PANEL_ACTION_BUTTON"), NEW_GAME_CANCEL, page_handle_callback, 0, 0, 79,
                                 bar_height, "Cancel", nullptr, 0, WM_BUTTON_CLICK);
    setup_panel->add_bottom_object(cancel);
    auto* templates = new WM_MENU(0, 0, 99, bar_height, get_style_set("PANEL_ACTION_BUTTON"), "Templates", WM_PLACE_ABOVE,
                                  get_style_set("PANEL_MENU_POPUP"), &get_style_set("PANEL_MENU_ITEM"),
                                  &get_style_set("PANEL_MENU_ITEM_ALTERNATE"), &get_style_set("PANEL_MENU_SEPARATOR"),
                                  nullptr, nullptr, nullptr);
    templates->set_image(get_skin_image("MENU_ARROW_UP"));
    templates->add_item("Load World Template", 0, page_handle_callback, NEW_GAME_LOAD_TEMPLATE, false);
    templates->add_item("Save this Setup as Template", 0, page_handle_callback, NEW_GAME_SAVE_TEMPLATE, true);
    setup_panel->add_bottom_object(templates);
}

// --- The call-back --------------------------------------------------------------------------------------

namespace {

// The human managers dialog's "Start Game" and "Cancel": the standard buttons give their id. "Start Game" gives
// the typed names to the selected manager (the typed passwords stay with the managers for the creation's
// checks, which store only their hashes) and asks the page's next frame to create the game.
int32_t on_managers_dialog_button(WM_SCREEN_OBJECT*, intptr_t id, intptr_t) {
    // Taken by reference, so the assignment of null at the end clears the shared pointer and not a
    // local copy.
    ADD_MANAGER_DIALOG*& dialog = new_game_managers_dialog();
    if (id == NEW_GAME_MANAGERS_CONFIRM && dialog != nullptr && setup() != nullptr) {
        if (HUMAN_MANAGER* manager = dialog->selected_manager) {
            // An empty field leaves the manager's present name alone. With no manager selected the
            // names are skipped, but the game is still requested.
            if (!dialog->first_name.empty()) manager->set_first_name(dialog->first_name.c_str(), setup());
            if (!dialog->last_name.empty()) manager->set_last_name(dialog->last_name.c_str(), setup());
        }
        new_game_create_requested() = true;
    }
    // Result 4 closes the dialog.
    dialog = nullptr;
    return 4;
}

}  // namespace

// Sorts the code of a tab or editor widget to the handler in charge. The order of the tests
// matters: world options first, then structure and names, playoff rounds and league settings, and
// what nobody claims goes to on_create_game_code. Check a new code against all earlier ranges,
// since the first match takes it.
int32_t GAME_CREATE_NEW_GAME_PAGE::handle_callback(WM_SCREEN_OBJECT* object, intptr_t page_value, intptr_t code_value) {
    auto* page = reinterpret_cast<GAME_CREATE_NEW_GAME_PAGE*>(page_value);
    if (object == nullptr || page == nullptr) {
        error_msgbox("GAME_CREATE_NEW_GAME_PAGE::handle_callback - invalid object");
        return 0;
    }
    if (setup() == nullptr || setup()->world == nullptr) return 0;
    const auto code = static_cast<int32_t>(code_value);
    // A code from 4000 to 4099 that is not in the option table falls through to the later tests.
    if (code >= 4000 && code < 4100 && find_world_option(code) != nullptr) return page->on_game_option_code(object, code);
    // Lets through 25 to 29 and 50 to 150 except 100. Of these 25 and 26 are name codes; 27 to 29,
    // 50 to 99 and 101 to 150 change the league's structure.
    if (code >= 25 && code <= 150 && code != 100 && (code <= 29 || code >= 50)) {
        if (code >= 25 && code <= 26) return page->on_names_code(object, code);
        int32_t value = 0;
        // A widget that is not a list leaves the value at 0, which on_structure_code raises to the
        // least allowed number.
        if (auto* list = dynamic_cast<WM_LIST_BOX*>(object)) value = static_cast<int32_t>(list->selected_value);
        return page->on_structure_code(code, value);
    }
    if ((code >= 200 && code <= 202) || (code >= 250 && code <= 350) || (code >= 400 && code <= 402) ||
        (code >= 500 && code <= 503) || code == 514 || (code >= 10000 && code < 50000))
        return page->on_names_code(object, code);
    if ((code >= PLAYOFF_BEST_OF_CODE && code < PLAYOFF_BEST_OF_CODE + PLAYOFF_ROUND_COUNT) ||
        (code >= PLAYOFF_ROUND_NAME_CODE && code < PLAYOFF_ROUND_NAME_CODE + PLAYOFF_ROUND_COUNT)) {
        LEAGUE* league = page->selected_league();
        if (league == nullptr) return 0;
        int32_t value = 0;
        // Stays null unless a text field fired, which tells a typed round name from a value picked
        // in a list.
        const char* text = nullptr;
        if (auto* list = dynamic_cast<WM_LIST_BOX*>(object)) value = static_cast<int32_t>(list->selected_value);
        if (auto* field = dynamic_cast<WM_TEXT_EDIT*>(object)) text = field->get_text();
        bool refresh = false;
        // The page is refreshed when the round was stored and the store also asked for it.
        if (store_playoff_round(*league, code, value, text, &refresh) && refresh) page->request_refresh();
        return 0;
    }
    if (const LEAGUE_SETTING_BINDING* binding = find_league_setting(code)) {
        LEAGUE* league = page->selected_league();
        if (league == nullptr) return 0;
        int32_t value = 0;
        const char* text = nullptr;
        // The casts sort out the kind of widget: a list and a check box fill value, and a text
        // field fills text. What does not apply keeps 0 or null.
        if (auto* list = dynamic_cast<WM_LIST_BOX*>(object)) value = static_cast<int32_t>(list->selected_value);
        if (auto* box = dynamic_cast<WM_CHECK_BOX*>(object)) value = box->is_checked() ? 1 : 0;
        auto* field = dynamic_cast<WM_TEXT_EDIT*>(object);
        if (field != nullptr) {
            text = field->get_text();
            const LEAGUE_FIELD target = binding->field != nullptr ? binding->field(*league) : LEAGUE_FIELD{};
            // Tells a finished entry from one still being typed. The check receives it too, so an
            // unfinished text can be held back with TYPED_WAIT and nothing is stored for it.
            const bool complete = field->firing != 0;
            const TYPED_NUMBER checked = typed_field_memory().follow(
                target, field, complete, check_league_setting_text(*league, *binding, text, complete));
            if (checked.verdict == TYPED_WAIT) return 0;
            // The setting keeps the value it had before the typing, which the field shows again.
            if (checked.verdict == TYPED_REFUSED) return page->refuse_input(checked.message);
        }
        std::string warning;
        const bool stored = store_league_setting(*setup(), *league, *binding, value, text, &warning);
        // Runs after the store, so the field can show what was really taken over. For lists and
        // check boxes field is null here.
        if (stored) show_stored_league_money(field, *setup(), *league, *binding);
        if (stored && (binding->rules & SETTING_REFRESH) != 0) page->request_refresh();
        // Independent of the result: a warning is shown whether or not the value was stored.
        if (!warning.empty()) page->open_message_box(30000002, "Warning!", warning.c_str());
        return 0;
    }
    return page->on_create_game_code(object, code);
}

int32_t GAME_CREATE_NEW_GAME_PAGE::on_create_game_code(WM_SCREEN_OBJECT* object, int32_t code) {
    DATABASE& database = *setup();
    if (code == 0) {
        if (auto* box = dynamic_cast<WM_CHECK_BOX*>(object)) return on_preset_box(box);
        return 0;
    }
    // The lower bound is exclusive, since the base itself would mean league 0, which is no league.
    if (code > LEAGUE_BUTTON_CODE && code < LEAGUE_BUTTON_CODE + 1000) {
        league_id = code - LEAGUE_BUTTON_CODE;
        load_structure_from_league();
        request_refresh();
        return 0;
    }
    switch (code) {
    case 2:
        if (auto* field = dynamic_cast<WM_TEXT_EDIT*>(object)) database.set_game_name(field->get_text());
        return 0;
    case 504:
        if (auto* field = dynamic_cast<WM_TEXT_EDIT*>(object)) {
            // The year typed is taken as it is typed, raised to 1800 or lowered to 3000 when outside; the
            // field shows the year taken once the typing is done.
            const char* text = field->get_text();
            // The same clamp as in change_world_start_year, made here as well so that the year can
            // be compared before anything is changed.
            const int32_t year = std::clamp(std::atoi(text != nullptr ? text : ""), FIRST_START_YEAR, LAST_START_YEAR);
            // The world is touched just when the year really differs, so typing the present year
            // again moves no dates.
            if (year != database.world->world_start_year) change_world_start_year(database, text);
            // Corrects the field once the entry is finished: "1750" is replaced by "1800", while
            // "2024" is left alone. Correcting it during the typing would overwrite the digits
            // under the user's hands.
            if (field->firing != 0 && std::to_string(year) != (text != nullptr ? text : ""))
                field->set_text(std::to_string(year).c_str());
        }
        return 0;
    // Sets the flag and no more; extra_monitor opens the wizard in a later frame.
    case 510: wizard_requested = 1; return 0;
    case 4: choose_historical_league(*this, database); return 0;
    case PREVIOUS_FORMAT_CHOOSE: choose_previous_format_league(*this); return 0;
    case 3: {
        // The buffer may still hold the structure of the league edited last, so it is reset before
        // a new league is made from it.
        set_default_structure();
        // The arguments after the structure are the parent league, the level, the nation and the
        // league to rebuild: here no parent, level 1 and a new league. If it fails, the league
        // selected so far stays selected.
        const int32_t id = create_fictional_league(database, structure, 0, 1, 0, nullptr);
        if (id > 0) league_id = id;
        request_refresh();
        return 0;
    }
    case 10:
        if (selected_league() == nullptr) return 0;
        load_structure_from_league();
        // Adds five leagues, one for each level from 2 to 6, all with the selected league as
        // parent and with its structure.
        for (int32_t level = 2; level <= 6; ++level) create_fictional_league(database, structure, league_id, level, 0, nullptr);
        request_refresh();
        return 0;
    default: break;
    }
    // The level is the code minus 11, so code 13 adds a league of level 2. The parent stays
    // selected, which lets the user add several in a row.
    if (code >= 11 && code <= 21) {
        if (selected_league() == nullptr) return 0;
        // Reads the parent's structure again, so the new league copies the parent as it stands and
        // not what an earlier action left in the buffer.
        load_structure_from_league();
        create_fictional_league(database, structure, league_id, code - 11, 0, nullptr);
        request_refresh();
    }
    return 0;
}

int32_t GAME_CREATE_NEW_GAME_PAGE::on_preset_box(WM_CHECK_BOX* box) {
    int32_t index = -1;
    // The boxes share code 0, so the one clicked is found by its pointer. A box that is not in the
    // array leaves the index at -1 and nothing is done.
    for (int32_t i = 0; i < NEW_GAME_PRESET_BOXES; ++i)
        if (standard_league_boxes[i] == box) index = i;
    if (index < 0) return 0;
    DATABASE& database = *setup();
    const PRESET_BOX& preset = preset_boxes[index];
    if (box->is_checked()) {
        // A group that is already there is not built a second time; checking its box then just
        // selects its key league.
        if (!standard_league_group_exists(database, preset.group)) {
            if (!build_standard_league_group(database, preset.group)) {
                // A group that could not be built leaves nothing behind and its box unchecked.
                remove_standard_league_group(database, preset.group);
                // The click has already set the check mark, so it is taken back by hand.
                box->set_checked(false);
                open_message_box(0, "Error!", standard_group_failure_text(preset.caption).c_str());
                request_refresh();
                return 0;
            }
        }
        league_id = preset.key_league_id;
        load_structure_from_league();
    } else {
        remove_standard_league_group(database, preset.group);
        // Leagues have been removed, so lookups by id must not be answered from the cache.
        // selected_league depends on such a lookup.
        database.clear_league_cache();
        league_id = 0;
    }
    request_refresh();
    return 0;
}

// Moves the whole setup to another start year: league dates, scheduled games, events and the
// current date have to agree, so all are changed here in one go. Change the year through this
// function and not by writing world_start_year alone.
void change_world_start_year(DATABASE& database, const char* text) {
    WORLD& world = *database.world;
    // Kept before the world's year is overwritten, since the shift and the renaming of the events
    // below both need it.
    const int32_t old_year = world.world_start_year;
    // Every year the field accepts moves the dates, the last one (3000) as well.
    const int32_t new_year = std::clamp(std::atoi(text != nullptr ? text : ""), FIRST_START_YEAR, LAST_START_YEAR);
    world.world_start_year = new_year;
    for (int32_t i = 0; i < world.leagues.get_count(); ++i) {
        LEAGUE* league = world.leagues.get_as<LEAGUE>(i);
        if (league == nullptr) continue;
        // These dates are set to the new year outright, whatever year they had. A year of 0 means
        // that the date is not set, and it stays so.
        for (CALENDAR_DATE* date : {&league->roster_expand_date, &league->draft_date, &league->trade_deadline_date,
                                    &league->rule_5_draft_date, &league->allstar_date})
            if (date->year != 0) date->set_year(new_year);
        // A historical league keeps the season it was taken from; the others follow the world's
        // year. The largest year, 3000, fits into 16 bits.
        if (league->historical_league == 0) league->historical_year = static_cast<int16_t>(new_year);
    }
    for (int32_t i = 0; i < world.scheduled_games.get_count(); ++i)
        if (auto* game = world.scheduled_games.get_as<SCHEDULED_GAME>(i)) game->year = static_cast<uint16_t>(new_year);
    // Events are moved by the difference, not set to the new year, so one that falls in a later
    // year keeps its distance: from 2024 to 2030 the shift is 6, and an event in 2025 goes to
    // 2031. The shift is negative when the year is lowered.
    const int32_t shift = new_year - old_year;
    for (int32_t i = 0; i < world.league_events.get_count(); ++i) {
        auto* event = world.league_events.get_as<LEAGUE_EVENT>(i);
        if (event == nullptr) continue;
        add_years(event->start_date, shift);
        // The name is changed along with the date, so that an event with the year in its name does
        // not go on showing the old one.
        if (shift != 0) rename_year(event->name, old_year, new_year);
    }
    world.current_date.set_year(new_year);
}

// Also writes the accepted year back into the field, so a text of "1750" shows as 1800. The field
// is null while the "Game Options" tab is up, and then just the world changes.
void GAME_CREATE_NEW_GAME_PAGE::change_starting_year(const char* text) {
    change_world_start_year(*setup(), text);
    if (start_year_field != nullptr)
        start_year_field->set_text(std::to_string(setup()->world->world_start_year).c_str());
}

// Applies the edited buffer to the selected league. Handing the league over as the last argument
// has it rebuilt in place of a new one being added, and its parent, level and nation are passed on
// unchanged.
void GAME_CREATE_NEW_GAME_PAGE::rebuild_selected_league() {
    DATABASE& database = *setup();
    LEAGUE* league = selected_league();
    if (league == nullptr) return;
    const int32_t id = create_fictional_league(database, structure, league->parent_league_id, league->league_level,
                                               league->nation_id, league);
    // From here on the returned id is used and the league pointer is not, since the rebuild has
    // just worked on that league. If the rebuild fails, the present id is kept.
    if (id > 0) league_id = id;
    // Games scheduled for the old structure are dropped, because they were made for the former set
    // of teams.
    delete_league_games(database.world->scheduled_games, league_id, false);
    request_refresh();
}

// Takes one changed number into the buffer and rebuilds the league from it: 27 is the number of
// sub-leagues, 28 and 29 the division counts, 50 to 99 and 101 to 150 the team counts of the first
// and the second sub-league. Values are clamped, so the 0 of a widget that is no list becomes the
// minimum.
int32_t GAME_CREATE_NEW_GAME_PAGE::on_structure_code(int32_t code, int32_t value) {
    if (selected_league() == nullptr) return 0;
    int32_t* v = structure.values;
    if (code == 27) {
        v[0] = std::clamp(value, 1, LEAGUE_STRUCTURE_MAX_SUB_LEAGUES);
        // With two sub-leagues the second becomes a copy of the first: three divisions of 5, 5 and
        // 4 teams are repeated at values[53] to values[55]. What the second held before is
        // overwritten.
        if (v[0] == 2) {
            v[2] = v[1];
            for (int32_t d = 0; d < LEAGUE_STRUCTURE_MAX_DIVISIONS; ++d) v[53 + d] = v[3 + d];
        } else {
            v[2] = 0;
        }
    } else if (code == 28 || code == 29) {
        // Code 28 goes to values[1] and code 29 to values[2].
        v[code - 27] = std::clamp(value, 1, LEAGUE_STRUCTURE_MAX_DIVISIONS);
    } else if (code >= 50 && code <= 99) {
        // Code 50 goes to values[3], the first division, and code 52 to values[5]. The least is 2
        // teams, since a division of one would have nobody to play within it.
        v[3 + code - 50] = std::clamp(value, 2, LEAGUE_STRUCTURE_MAX_DIVISIONS);
    } else if (code >= 101 && code <= 150) {
        // Code 101 goes to values[53], the first division of the second sub-league.
        v[53 + code - 101] = std::clamp(value, 2, LEAGUE_STRUCTURE_MAX_DIVISIONS);
    } else {
        return 0;
    }
    // Reached for each accepted code, even if the number is the same as before; unknown codes have
    // returned above.
    rebuild_selected_league();
    return 0;
}

// The counterpart of build_game_options_tab: it turns the widget's state into a number and writes
// it through the same table row. The code has to be one that find_world_option knows.
int32_t GAME_CREATE_NEW_GAME_PAGE::on_game_option_code(WM_SCREEN_OBJECT* object, int32_t code) {
    const WORLD_OPTION& option = *find_world_option(code);
    const LEAGUE_FIELD field = option.field(*setup()->world);
    double value = 0;
    if (auto* box = dynamic_cast<WM_CHECK_BOX*>(object)) {
        value = box->is_checked() ? 1 : 0;
    } else if (auto* list = dynamic_cast<WM_LIST_BOX*>(object)) {
        value = static_cast<double>(list->selected_value);
        if (option.kind == OPTION_FLAG_LIST) value = value == 1 ? 1 : 0;
    } else if (auto* edit = dynamic_cast<WM_TEXT_EDIT*>(object)) {
        NUMBER_RANGE range;
        // An option without a range of its own accepts 0 to 1000000.
        if (!world_option_range(code, range)) range = {0, 1000000, option.kind != OPTION_PERCENT};
        // Tested ahead of the usual check, which is then skipped: "0", "0.000" and a text that is
        // no number are not refused but stored as 1.
        if ((option.rules & OPTION_NEVER_ZERO) != 0 &&
            (!is_number_text(edit->get_text(), true) || std::atof(edit->get_text()) == 0)) {
            // A coefficient of 0, or of no number, is the neutral 1.
            typed_field_memory().typing(field, edit);
            value = 1.0;
        } else {
            const bool complete = edit->firing != 0;
            const TYPED_NUMBER checked = typed_field_memory().follow(
                field, edit, complete, check_typed_number(option.caption, edit->get_text(), range, complete));
            if (checked.verdict == TYPED_WAIT) return 0;
            // The option keeps the value it had before the typing, which the field shows again.
            if (checked.verdict == TYPED_REFUSED) return refuse_input(checked.message);
            value = checked.value;
        }
    } else {
        // A widget of another kind has no value to give, so the option is left as it is.
        return 0;
    }
    // The one place where an option is written. A refused or unfinished entry has returned before
    // it, so the world does not receive a value that failed the check.
    write_league_field(field, value);
    if ((option.rules & OPTION_REFRESH) != 0) request_refresh();
    return 0;
}

// --- Page events --------------------------------------------------------------------------------------

int32_t GAME_CREATE_NEW_GAME_PAGE::open_new_page(int32_t league_tab, int32_t setup_tab) {
    // Choosing a tab opens a new page with the same league and tabs. Both flags are false, so the
    // wizard does not open again at each change of tab. The non-throwing new is what makes the
    // test for null meaningful.
    auto* page = new (std::nothrow) GAME_CREATE_NEW_GAME_PAGE(league_id, false, false, league_tab, setup_tab);
    if (page == nullptr) fatal_error_exit("GAME_CREATE_NEW_GAME_PAGE::handle_page - unable to create page");
    return 10;
}

int32_t GAME_CREATE_NEW_GAME_PAGE::handle_page(WM_SCREEN_OBJECT* object, intptr_t event_value, intptr_t value) {
    // The test for a null object matters: selectors that are not on the current tab are null too,
    // and without it an event without an object would be taken for one of theirs.
    if (object != nullptr && (object == trade_deadline_date_selector || object == roster_expand_date_selector ||
                              object == draft_date_selector || object == preferred_start_date_selector ||
                              object == allstar_date_selector))
        return on_date_selector(static_cast<DATE_SELECTOR*>(object));
    // Takes the new tab from the panel that fired and keeps the other panel's tab, so switching on
    // one side does not reset the other.
    if (object != nullptr && object == league_panel) return open_new_page(league_panel->selected_id, setup_tab_item_id);
    if (object != nullptr && object == setup_panel) return open_new_page(league_tab_item_id, setup_panel->selected_id);
    const auto event = static_cast<int32_t>(event_value);
    if (setup() == nullptr || setup()->world == nullptr) return 0;
    DATABASE& database = *setup();
    switch (event) {
    case NEW_GAME_START: return start_game();
    case NEW_GAME_CANCEL:
        // Undoes what open_new_game_page_from_bar did: the menu strip and the info bar were
        // disabled while the new game was set up.
        enable_info_bar_buttons(lower_area_page, true);
        enable_menu_strip_buttons(upper_area_page, true);
        open_page(1, 0, 0);
        return 10;
    case NEW_GAME_LOAD_TEMPLATE:
        // Into the world being built (the setup database).
        open_load_template_dialog(WM_AREA_MAIN, false);
        return 0;
    case NEW_GAME_SAVE_TEMPLATE: {
        template_name_dialog = new ENTER_TEXT_DIALOG(
            skin_holder(), "Enter Template Name (i.e. \"my_template\")", "Template:", "", "", 50, 0,
            BUTTON_CHOICE{"Save Template", NEW_GAME_SAVE_TEMPLATE_OK, 0, BUTTON_POSITIVE},
            BUTTON_CHOICE{"Cancel", PAGE_EVENT_NO, 0, BUTTON_CANCEL}, page_handle_callback);
        add_top_level_object(template_name_dialog, false);
        template_name_dialog->show();
        return 0;
    }
    case NEW_GAME_SAVE_TEMPLATE_OK: {
        std::string name;
        // The typed name is read before the result of save_template closes the dialog. Without a
        // dialog or a field the name stays empty and is refused there.
        if (template_name_dialog != nullptr && template_name_dialog->get_field() != nullptr)
            name = template_name_dialog->get_field()->get_text();
        template_name_dialog = nullptr;
        return save_template(name.c_str());
    }
    case NEW_GAME_DELETE_LEAGUE:
        if (selected_league() != nullptr) {
            delete_league(database, league_id, true);
            // The deleted league could otherwise still be found through the cache.
            database.clear_league_cache();
        }
        league_id = 0;
        request_refresh();
        return 5;
    case NEW_GAME_RANDOM_CITIES:
        if (selected_league() != nullptr) assign_random_team_cities(league_id, database);
        request_refresh();
        return 5;
    case NEW_GAME_RANDOM_NICKNAMES:
        if (selected_league() != nullptr) assign_random_team_nicknames(database, league_id, nullptr);
        request_refresh();
        return 5;
    case NEW_GAME_EVOLUTION:
    case NEW_GAME_EVOLUTION_TOPIC: {
        LEAGUE* league = selected_league();
        auto* box = dynamic_cast<WM_CHECK_BOX*>(object);
        if (league == nullptr || box == nullptr) return 0;
        if (event == NEW_GAME_EVOLUTION) {
            league->evolution_enabled = box->is_checked() ? 1 : 0;
            // Switching evolution on switches on all its topics. Switching it off leaves the
            // topics' own flags as they are.
            if (league->evolution_enabled != 0) league->enable_all_evolution();
            request_refresh();
        } else if (value >= 0 && value < LEAGUE_EVOLUTION_TOPICS) {
            league->evolution_item_enabled[value] = box->is_checked() ? 1 : 0;
        }
        return 0;
    }
    case NEW_GAME_IMPORT_YEAR: {
        auto* list = dynamic_cast<WM_LIST_BOX*>(object);
        if (list == nullptr || selected_league() == nullptr) return 0;
        // Kept in the page until the question is answered, since the answer arrives as a separate
        // event.
        import_year = static_cast<int32_t>(list->selected_value);
        open_question_box(0, PAGE_EVENT_NO, NEW_GAME_IMPORT_YEAR_OK, "Question",
                          "ARE YOU SURE?\nThis will import historical strategy-, financial- and player creation "
                          "modifier-settings!");
        return 0;
    }
    case NEW_GAME_IMPORT_YEAR_OK: {
        LEAGUE* league = selected_league();
        // A year of 0 means that no import is waiting. The answer 4 still closes the question box.
        if (league == nullptr || import_year <= 0) return 4;
        import_year_settings(*league, import_year);
        // Used up, so a repeated answer does not import the same settings again.
        import_year = 0;
        open_message_box(0, "Information", "Operation complete!");
        request_refresh();
        return 4;
    }
    case NEW_GAME_POSITION_RANGE:
    case NEW_GAME_POSITION_ERRORS: {
        LEAGUE* league = selected_league();
        auto* field = dynamic_cast<WM_TEXT_EDIT*>(object);
        // The nine fielding positions are used directly as indexes 1 to 9; index 0 of the modifier
        // arrays is not written here.
        if (league == nullptr || field == nullptr || value < 1 || value > 9) return 0;
        // A text that is no number, or a negative one, leaves the modifier as it is.
        char* end = nullptr;
        const double read = std::strtod(field->get_text(), &end);
        // strtod leaves end at the start of the text when it finds no number, which tells "abc"
        // from a real "0".
        if (end == field->get_text() || read < 0) return 0;
        double* modifiers = event == NEW_GAME_POSITION_RANGE ? league->position_range_modifier : league->position_error_modifier;
        modifiers[value] = read;
        return 0;
    }
    case NEW_GAME_TEAM_NATION: {
        TEAM* team = database.get_team(static_cast<int32_t>(value));
        auto* list = dynamic_cast<WM_LIST_BOX*>(object);
        if (team == nullptr || list == nullptr) return 0;
        team->nation_id = static_cast<int32_t>(list->selected_value);
        // Looked up again after the nation is set, because the city is searched by name within a
        // nation; the former id could belong to a city of the old one.
        team->city_id = database.get_city_id(team->name.c_str(), team->nation_id);
        return 0;
    }
    default: return 0;
    }
}

// The name ends up in a path, so separators and ".." are refused before anything is written. Each
// path returns 4, so the name dialog closes after an error too and the user has to open it again.
int32_t GAME_CREATE_NEW_GAME_PAGE::save_template(const char* name) {
    if (!is_acceptable_template_name(name)) {
        open_message_box(20000013, "Error!", "A template name must not be empty nor contain \"/\", \"\\\" or \"..\".");
        return 4;
    }
    if (setup()->save_world_template(ZIRK_STRING(name))) {
        open_message_box(0, "Information", "Saved template successfully!");
    } else {
        open_message_box(20000013, "Error!", "Could not save template! File already exists?");
    }
    return 4;
}

// Does not create the game yet. It settles the year, refuses a name already in use and opens the
// managers dialog, whose "Start Game" requests the creation that extra_monitor then carries out.
int32_t GAME_CREATE_NEW_GAME_PAGE::start_game() {
    DATABASE& database = *setup();
    // A year typed without Return counts as entered: the field shows the year taken.
    if (start_year_field != nullptr && std::atoi(start_year_field->get_text()) != database.world->world_start_year)
        change_starting_year(start_year_field->get_text());
    FOLDER folder;
    const std::string folder_name = std::string(database.get_game_name().c_str()) + ".lg";
    // Being able to enter the folder shows that such a game exists. A game named "Test" is looked
    // for as "Test.lg" among the saved games.
    if (set_folder_to_saved_games(folder) && folder.enter_folder(folder_name.c_str(), false)) {
        open_message_box(30000023, "Error!", "A game with the same name already exists!");
        return 0;
    }
    auto* dialog = new ADD_MANAGER_DIALOG(skin_holder(), false, database, "Add Human Manager to Game", "Start Game",
                                          NEW_GAME_MANAGERS_CONFIRM, NEW_GAME_MANAGERS_CANCEL, on_managers_dialog_button,
                                          0);
    // Stored so that on_managers_dialog_button can reach the typed names, as it is a plain
    // function that knows neither the page nor the dialog.
    new_game_managers_dialog() = dialog;
    add_top_level_object(dialog, false);
    dialog->show();
    return 0;
}

// Runs once a frame and does at most one of its jobs: creating the requested game, opening the
// wizard or showing help. Work that opens pages or dialogs is put off to this point by flags,
// instead of being done inside the call-back of a widget.
int32_t GAME_CREATE_NEW_GAME_PAGE::extra_monitor() {
    if (new_game_create_requested()) {
        // Cleared before the attempt, so that a failed creation is reported once and not tried
        // again in each following frame.
        new_game_create_requested() = false;
        if (create_game()) {
            if (current_app_settings().enable_developer_tools != 0) {
                open_page(1, 0, 0);
            } else {
                open_page(5, 1, 0);
            }
            // The old links and history entries lead into the game or setup from before, so they
            // are dropped once the new game's first page is open.
            clear_recent_page_links();
            // The page history starts again with the new game: the program's and the pages area's.
            history_clear();
            wm_forget_history();
            // The bars above and below the page are not replaced by open_page, so they are told to
            // redraw for the new game.
            for (int32_t index : {WM_AREA_UPPER, WM_AREA_LOWER})
                if (WM_SCREEN_AREA* area = wm_area(index)) area->refresh_requested = 1;
            return 11;
        }
        // After a failed creation the page stays open and the user can correct the setup.
        return 0;
    }
    if (wizard_requested != 0) {
        // Cleared first, so the wizard opens once and not in each frame.
        wizard_requested = 0;
        // The start screen's historical roads open the wizard on the historical league's first step.
        if (setup() != nullptr) open_league_wizard(*setup(), opened_from_start_screen != 0);
        return 0;
    }
    PAGE_REQUESTS& requests = page_requests();
    // Help waits while a dialog is on top, so that F1 pressed there is not answered by the page
    // beneath it.
    if ((input_state.last_key == VK_F1 || requests.help) && wm_newest_visible_top_level() == nullptr) {
        // The help of the editor tab on screen; without a league the "Game Options" tab's, or the overview of
        // making a game.
        input_state.last_key = -1;
        // The key and the request are both used up; if either stayed set, help would open again in
        // the next frame.
        requests.help = false;
        if (help_page_name() != nullptr)
            show_named_help(help_page_name());
        else
            open_help_for_page(this, page_id, help_tab());
        return 0;
    }
    // Noted here because create_page clears league_grid, and with it the position would be lost at
    // a refresh.
    if (league_grid != nullptr) league_grid_scroll = league_grid->scroll_position.to_int();
    return 0;
}

// --- Opening -------------------------------------------------------------------------------------------

void open_new_game_page(bool opened_from_start_screen, bool wizard) {
    // Starts with no league selected and with the first tab on each side.
    new GAME_CREATE_NEW_GAME_PAGE(0, opened_from_start_screen, wizard, LEAGUE_TAB_STRUCTURE, SETUP_TAB_CREATE_GAME);
}

// The setup database has to exist before the page is built, since build_setup_panel makes just an
// empty frame without one. The two bars stay disabled until the page is left, and "Cancel" enables
// them again.
void open_new_game_page_from_bar() {
    create_new_game_database();
    enable_menu_strip_buttons(upper_area_page, false);
    enable_info_bar_buttons(lower_area_page, false);
    open_new_game_page(false, true);
}

// Registers the function by which the bar opens this page; it has to be called before the bar is
// used for that.
void install_new_game_page() { set_new_game_page_opener(open_new_game_page_from_bar); }
