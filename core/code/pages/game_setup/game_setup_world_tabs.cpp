// The world-wide tabs of the game setup page (Global Setup, Player & Picture Options, AI Options, Almanac
// Options, Online Options): one table of their rows, the grids built from it and the store of each report,
// with the corrections and follow-ups a setting has.
#include <cstdlib>
#include <string>
#include <vector>

#include "database/account_data_files.h"
#include "database/database.h"
#include "creation/world_finishing.h"
#include "database/load_save_options.h"
#include "faces/face_generator.h"
#include "faces/person_pictures.h"
#include "model/league/league.h"
#include "model/person/face_styles.h"
#include "model/player/player.h"
#include "model/scouting/scouting_pass.h"
#include "model/team/team.h"
#include "model/staff/human_manager.h"
#include "model/world/world.h"
#include "model/world/world_league_averages.h"
#include "mytools/number_texts.h"
#include "pages/game_setup/game_setup_page.h"
#include "pages/game_setup/game_setup_widgets.h"
#include "pages/new_game/league_editor.h"
#include "wm_system.h"
#include "zirk/config_file.h"

using namespace game_setup_widgets;

namespace {

// The kind of a row decides both sides of its life: which control build_world_tab makes for it,
// and how on_world_code reads that control back. A new kind needs a case in the build switch, as
// an unknown one falls to its default and leaves no row. Headings, notes and caption-with-button
// rows hold no setting of their own, so find_world_row does not match them by their code.
enum WORLD_ROW_KIND : uint8_t {
    ROW_HEADING,
    ROW_NOTE,
    ROW_CHECK,        // a check box alone in a row of one column
    ROW_CHECK_PAIR,   // a check box in the first of two columns
    ROW_LIST,         // the selected value stored as is
    ROW_FLAG_LIST,    // 1 when the value is 1, else 0
    ROW_REAL,         // a live field of a real number, shown with 3 decimals
    ROW_INTEGER,      // a live field of a whole number
    ROW_PERCENT,      // a live field of a whole number followed by "%"
    ROW_TEXT,         // a live field of a text
    ROW_BUTTON,       // a button reporting its code to the page's events
    ROW_LABEL_BUTTON, // a caption and the row's side button
};

// The rules are bits, so a row can carry several: the player picture buttons have 0x80 | 0x8 |
// 0x10 = 0x98, which puts them in the right grid under two conditions for being enabled. The
// values from 0x100 on no longer fit a byte, hence the 16-bit type here and in the table.
enum WORLD_ROW_RULE : uint16_t {
    ROW_REFRESH = 0x1,          // the page is rebuilt after the store
    ROW_NEEDS_SCOUTING = 0x2,   // shown only with the complete scouting system
    ROW_NEEDS_DEVELOPMENT = 0x4,  // disabled while player development is off
    ROW_PICTURES = 0x8,         // disabled for an online manager without commissioner rights
    ROW_PLAYER_PICTURES = 0x10, // also disabled while fictional player pictures are off
    ROW_COMMISSIONER = 0x20,    // shown only to a commissioner of an online league, or offline
    ROW_COACH_PICTURES = 0x40,  // also disabled while fictional coach pictures are off
    ROW_RIGHT = 0x80,           // in the right grid
    ROW_FACE_KIT = 0x100,       // a heading that says so when the face kit was not started
    ROW_BESIDE_WEIGHTS = 0x200, // a small button in the first column of the weights' three columns
    ROW_SIDE_ONLINE = 0x400,    // the side button is enabled only in online league mode
};

using WORLD_FIELD_OF = LEAGUE_FIELD (*)(DATABASE& database);

// One line of a world tab. Rows appear from top to bottom in table order, separately for the left
// and the right grid. The members a kind does not use stay null or 0, but the build reads choices
// without a test for the list kinds, so a list row must name its choices.
struct WORLD_ROW {
    uint8_t tab;
    const char* caption;
    // The number the control reports to handle_callback and the key on_world_code finds the row
    // by. It has to be unique among the codes and side codes of the table, because the search
    // stops at the first match. Rows that report nothing have 0.
    int32_t code;
    uint8_t kind;
    const std::vector<SETTING_CHOICE>* choices;
    uint16_t rules;
    // Gives the place the value is read from and written to, worked out from the database at each
    // call, so no address of a loaded world is kept in the table. It is null for headings, notes,
    // buttons and texts; any row whose value goes through write_league_field must have one.
    WORLD_FIELD_OF field;
    // It shares one number space with code: 4026 is the check box of the monthly CSV dump and 4027
    // the profile button beside it, and both lead to the same row.
    int32_t side_code = 0;              // a button in the second column (0: none)
    const char* side_caption = nullptr;
};

// These three make a lambda without captures, which is what lets it convert to the plain function
// pointer of the table. They differ in where the value lives: in the world, in the database object
// itself, or in a global variable. They are undefined again right after the table.
#define OF_WORLD(member) [](DATABASE& db) { return field_of(db.world->member); }
#define OF_DATABASE(member) [](DATABASE& db) { return field_of(db.member); }
#define OF_GLOBAL(name) [](DATABASE&) { return field_of(name); }

// The choices of a scale with a neutral middle are stored as -2 to 2 with 0 as the normal case.
// The field behind such a list therefore has to be able to hold a negative number.
const std::vector<SETTING_CHOICE> accuracies = {{"Very Low", -2}, {"Low", -1}, {"Normal", 0}, {"High", 1}, {"Very High", 2}};
const std::vector<SETTING_CHOICE> injury_frequencies = {{"Very Low", -2},
                                                        {"Low", -1},
                                                        {"Normal (Fenwold Baseball Classic)", 0},
                                                        {"High (Realistic Modern Day)", 1},
                                                        {"Very High", 2}};
const std::vector<SETTING_CHOICE> fatigue = {{"None", 0}, {"Low", 1}, {"Average", 2}, {"High", 3}};
// The order on screen goes by the size of the scale, the stored numbers do not: "2 to 8" is 3 and
// stands before "1 to 10", which is 2. The number is what is stored, so entries may be moved, but
// their numbers have to stay. The three rating scale rows share this list.
const std::vector<SETTING_CHOICE> scales = {{"None displayed", 0}, {"1 to 5", 1},   {"2 to 8", 3},  {"1 to 10", 2},
                                            {"1 to 20", 4},        {"20 to 80", 5}, {"1 to 100", 6}};
// The numbers look reversed because the caption asks whether ratings above the maximum are shown,
// while the field says whether they are cut: "YES" stores 0 in cut_ratings_at_max, "No, cut off"
// stores 1.
const std::vector<SETTING_CHOICE> above_max = {{"No, cut off", 1}, {"YES", 0}};
const std::vector<SETTING_CHOICE> overall = {{"None displayed", 2}, {"Stars", 0}, {"Values 20 to 80", 1}};
const std::vector<SETTING_CHOICE> prospects = {{"Annually", 0}, {"Dynamic", 1}};
const std::vector<SETTING_CHOICE> auto_save = {{"Once a Year", 1}, {"Once a Month", 2}, {"Once a Week", 3}, {"Daily", 4}};
// The box score, game log and replay rows share this list, so a change here reaches all three. The
// numbers do not run from wide to narrow (0, 4, 1, 2, 3, 5), so a scope cannot be compared with <
// or >, and "None" is 5 rather than 0.
const std::vector<SETTING_CHOICE> scopes = {{"All Leagues", 0},        {"All Major Leagues", 4}, {"Human Leagues", 1},
                                            {"Human Organizations", 2}, {"Human Teams", 3},       {"None", 5}};
// Shared by the news, injury and transaction logs. The number is a step and not a count of years:
// 2 stands for the last 10 years.
const std::vector<SETTING_CHOICE> retention = {
    {"None", 0}, {"from last 2 years", 1}, {"from last 10 years", 2}, {"All", 3}};
// Here a greater number keeps more, from 0 for nothing to 2 for everything. The splits, fielding
// and postseason rows share the list.
const std::vector<SETTING_CHOICE> career = {{"Keep all", 2}, {"Major League stats only", 1}, {"Keep none", 0}};
// The 0 of "No Fictional Pictures" has a second effect: row_enabled tests player_pictures_for for
// 0 and then disables the three player picture buttons. The coach list below uses its 0 in the
// same way for the coach and human manager buttons.
const std::vector<SETTING_CHOICE> player_pictures = {
    {"All Players", 2}, {"Major League Players Only", 1}, {"No Fictional Pictures", 0}};
const std::vector<SETTING_CHOICE> create_pictures = {{"Upon Player Creation", 1}, {"On Demand", 0}};
const std::vector<SETTING_CHOICE> update_pictures = {{"Each Jan. 1st", 2}, {"Always if needed", 1}};
const std::vector<SETTING_CHOICE> coach_pictures = {{"All Coaches/Scouts/Managers", 1}, {"No Fictional Pictures", 0}};
const std::vector<SETTING_CHOICE> colour_modes = {{"Normal", 0}, {"Black & white", 1}, {"Sepia", 2}};
// The world's sabermetric_lineups: 0 the traditional lineups (both hands' values blended), 1 the sabermetric.
const std::vector<SETTING_CHOICE> lineups = {{"Traditional", 0}, {"Sabermetric (Splits favored)", 1}};
const std::vector<SETTING_CHOICE> trade_frequency = {
    {"Very Low", -2}, {"Low", -1}, {"Average", 0}, {"High", 1}, {"Very High", 2}};
const std::vector<SETTING_CHOICE> trade_difficulty = {
    {"Very Easy", -2}, {"Easy", -1}, {"Average", 0}, {"Hard", 1}, {"Very Hard", 2}};
const std::vector<SETTING_CHOICE> trade_preference = {{"Heavily Favor Veterans", -2},
                                                      {"Favor Veterans", -1},
                                                      {"Neutral", 0},
                                                      {"Favor Prospects", 1},
                                                      {"Heavily Favor Prospects", 2}};

// One-letter names keep the rows of the table short; the first five are tab item ids and R is the
// bit for the right grid. They are visible in the rest of this source file too, so a local name of
// one capital letter would hide them.
constexpr uint8_t G = SETUP_TAB_GLOBAL;
constexpr uint8_t P = SETUP_TAB_PLAYERS;
constexpr uint8_t A = SETUP_TAB_AI;
constexpr uint8_t M = SETUP_TAB_ALMANAC;
constexpr uint8_t O = SETUP_TAB_ONLINE;
constexpr uint8_t R = ROW_RIGHT;

// The table is built on the first call and then lives as long as the program, so the row pointers
// find_world_row gives out stay valid. Building the tabs and storing the reports both go through
// it, so a plain setting needs no more than a row here, and a setting with follow-ups also a case
// in on_world_code.
const std::vector<WORLD_ROW>& world_rows() {
    static const std::vector<WORLD_ROW> rows = {
        {G, "Game Options", 0, ROW_HEADING, nullptr, 0, nullptr},
        {G, "Use Complete Scouting System", 4000, ROW_CHECK, nullptr, ROW_REFRESH, OF_WORLD(scouting_system_enabled)},
        {G, "Scouting Accuracy", 4092, ROW_LIST, &accuracies, ROW_NEEDS_SCOUTING, OF_WORLD(scouting_accuracy)},
        {G, "Use Complete Coaching System", 4001, ROW_CHECK, nullptr, ROW_REFRESH, OF_WORLD(coaching_system_enabled)},
        {G, "Financial Modifiers", 0, ROW_HEADING, nullptr, 0, nullptr},
        {G, "Financial Coefficient", 4006, ROW_REAL, nullptr, 0, OF_WORLD(financial_coefficient)},
        {G, "Suspensions, Injury & Fatigue Options", 0, ROW_HEADING, nullptr, 0, nullptr},
        {G, "Enable Suspensions", 4014, ROW_CHECK_PAIR, nullptr, ROW_REFRESH, OF_WORLD(suspensions_enabled)},
        {G, "Enable Drug-Suspensions", 4015, ROW_CHECK_PAIR, nullptr, ROW_REFRESH, OF_WORLD(drug_suspensions_enabled)},
        {G, "Enable Injuries", 4012, ROW_CHECK_PAIR, nullptr, ROW_REFRESH, OF_WORLD(injuries_enabled)},
        {G, "Injury Frequency", 4013, ROW_LIST, &injury_frequencies, 0, OF_WORLD(injury_frequency)},
        {G, "Hide Injury Rating", 4094, ROW_CHECK_PAIR, nullptr, 0, OF_WORLD(hide_injury_rating)},
        {G, "Position Player Fatigue", 4056, ROW_LIST, &fatigue, 0, OF_WORLD(position_player_fatigue)},
        {G, "Rating Scales", 0, ROW_HEADING, nullptr, 0, nullptr},
        {G, "Player Actual Ratings Scale", 4057, ROW_LIST, &scales, 0, OF_WORLD(actual_ratings_scale)},
        {G, "Player Potential Ratings Scale", 4058, ROW_LIST, &scales, 0, OF_WORLD(potential_ratings_scale)},
        {G, "Other Player Ratings Scale", 4060, ROW_LIST, &scales, 0, OF_WORLD(other_ratings_scale)},
        {G, "Show Ratings > Max", 4062, ROW_FLAG_LIST, &above_max, 0, OF_WORLD(cut_ratings_at_max)},
        {G, "Overall/Potential Rating", 4059, ROW_LIST, &overall, 0, OF_WORLD(overall_rating_display)},
        {G, "Overall rating based on AI evaluation, not pure ratings", 4093, ROW_CHECK, nullptr, 0,
         OF_WORLD(overall_based_on_ai_evaluation)},
        {G, "Overall rating based on all players, not positions", 4088, ROW_CHECK, nullptr, 0,
         OF_WORLD(overall_based_on_all_players)},
        {G, "Report Options", 0, ROW_HEADING, nullptr, R, nullptr},
        {G, "Top Prospect List", 4090, ROW_FLAG_LIST, &prospects, R, OF_WORLD(dynamic_top_prospects)},
        {G, "Misc. Options", 0, ROW_HEADING, nullptr, R, nullptr},
        {G, "Enable Storylines", 4098, ROW_CHECK, nullptr, R, OF_DATABASE(storylines_enabled)},
        {G, "Auto-Save & Log Options", 0, ROW_HEADING, nullptr, R, nullptr},
        {G, "Auto-Save", 4066, ROW_LIST, &auto_save, R, OF_WORLD(auto_save)},
        {G, "Save Box Scores from...", 4063, ROW_LIST, &scopes, R, OF_WORLD(save_box_scores_from)},
        {G, "Save Game Logs from...", 4064, ROW_LIST, &scopes, R, OF_WORLD(save_game_logs_from)},
        {G, "Save Replays from...", 4065, ROW_LIST, &scopes, R, OF_WORLD(save_replays_from)},
        {G, "Keep news logs...", 4085, ROW_LIST, &retention, R, OF_WORLD(keep_news_logs)},
        {G, "Keep injury logs...", 4086, ROW_LIST, &retention, R, OF_WORLD(keep_injury_logs)},
        {G, "Keep transaction logs...", 4087, ROW_LIST, &retention, R, OF_WORLD(keep_transaction_logs)},
        {G, "Global Database Functions", 0, ROW_HEADING, nullptr, R, nullptr},
        {G, "Re-Import Name & Ethnicity Database", 5092, ROW_BUTTON, nullptr, R, nullptr},
        {G, "Re-Import Injury Database", 5094, ROW_BUTTON, nullptr, R, nullptr},

        {P, "Player Options", 0, ROW_HEADING, nullptr, 0, nullptr},
        {P, "Batter Aging Speed", 4002, ROW_REAL, nullptr, ROW_NEEDS_DEVELOPMENT, OF_WORLD(batter_aging_speed)},
        {P, "Batter Dev. Speed", 4003, ROW_REAL, nullptr, ROW_NEEDS_DEVELOPMENT, OF_WORLD(batter_development_speed)},
        {P, "Pitcher Aging Speed", 4004, ROW_REAL, nullptr, ROW_NEEDS_DEVELOPMENT, OF_WORLD(pitcher_aging_speed)},
        {P, "Pitcher Dev. Speed", 4005, ROW_REAL, nullptr, ROW_NEEDS_DEVELOPMENT, OF_WORLD(pitcher_development_speed)},
        {P, "Talent Change Randomness", 4089, ROW_INTEGER, nullptr, ROW_NEEDS_DEVELOPMENT,
         OF_WORLD(talent_change_randomness)},
        {P, "(100 = Average, 1 = Minimum, 200 = Maximum)", 0, ROW_NOTE, nullptr, 0, nullptr},
        {P, "Disable Player Development", 4007, ROW_CHECK, nullptr, ROW_REFRESH, OF_WORLD(player_development_disabled)},
        {P, "Create and maintain hidden players", 4067, ROW_CHECK, nullptr, 0, OF_WORLD(hidden_players_enabled)},
        {P, "Show & use player personality ratings", 4068, ROW_CHECK, nullptr, 0, OF_WORLD(personality_ratings_enabled)},
        {P, "Show & use player morale system", 4075, ROW_CHECK, nullptr, 0, OF_WORLD(morale_system_enabled)},
        {P, "Keep career L/R splits", 4076, ROW_LIST, &career, 0, OF_WORLD(keep_career_splits)},
        {P, "Keep career fielding stats", 4077, ROW_LIST, &career, 0, OF_WORLD(keep_career_fielding_stats)},
        {P, "Keep career postseason stats", 4078, ROW_LIST, &career, 0, OF_WORLD(keep_career_postseason_stats)},
        {P, "Retiring Players Options", 0, ROW_HEADING, nullptr, 0, nullptr},
        {P, "Delete those who never reached Majors", 4069, ROW_CHECK, nullptr, 0, OF_WORLD(delete_never_major_retirees)},
        {P, "Fictional Picture Options", 0, ROW_HEADING, nullptr, R | ROW_FACE_KIT, nullptr},
        {P, " ", 0, ROW_NOTE, nullptr, R, nullptr},
        {P, "Player Pictures for", 4079, ROW_LIST, &player_pictures, R | ROW_REFRESH | ROW_PICTURES,
         OF_WORLD(player_pictures_for)},
        {P, "Create Player Pictures", 4080, ROW_LIST, &create_pictures, R | ROW_REFRESH | ROW_PICTURES,
         OF_WORLD(create_player_pictures)},
        {P, "Update / Generate Player Pictures", 4081, ROW_LIST, &update_pictures, R | ROW_REFRESH | ROW_PICTURES,
         OF_WORLD(player_picture_update_mode)},
        {P, "Coach Pictures for", 4082, ROW_LIST, &coach_pictures, R | ROW_REFRESH | ROW_PICTURES,
         OF_WORLD(coach_pictures_for)},
        {P, "FaceGen color mode", 4083, ROW_LIST, &colour_modes, R | ROW_REFRESH | ROW_PICTURES,
         OF_WORLD(picture_colour_mode)},
        {P, "Load player pictures automatically", 4097, ROW_CHECK, nullptr, R, OF_GLOBAL(gs_load_real_pictures)},
        {P, "Load PhotoFit (FaceGen) files automatically", 4096, ROW_CHECK, nullptr, R, OF_GLOBAL(gs_load_photofit_files)},
        {P, "Enable baseball cards", 4099, ROW_CHECK, nullptr, R, OF_DATABASE(cards_enabled)},
        {P, "Player Picture Functions", 0, ROW_HEADING, nullptr, R | ROW_FACE_KIT, nullptr},
        {P, "Update / Generate Player Pictures", 5063, ROW_BUTTON, nullptr, R | ROW_PICTURES | ROW_PLAYER_PICTURES,
         nullptr},
        {P, "Force Update / Generate Player Pictures", 5072, ROW_BUTTON, nullptr,
         R | ROW_PICTURES | ROW_PLAYER_PICTURES, nullptr},
        {P, "Generate New Player Pictures", 5062, ROW_BUTTON, nullptr, R | ROW_PICTURES | ROW_PLAYER_PICTURES, nullptr},
        {P, "Coach Picture Functions", 0, ROW_HEADING, nullptr, R | ROW_FACE_KIT, nullptr},
        {P, "Update / Generate Coach Pictures", 5058, ROW_BUTTON, nullptr, R | ROW_PICTURES | ROW_COACH_PICTURES, nullptr},
        {P, "Force Update / Generate Coach Pictures", 5065, ROW_BUTTON, nullptr, R | ROW_PICTURES | ROW_COACH_PICTURES,
         nullptr},
        {P, "Generate New Coach Pictures", 5054, ROW_BUTTON, nullptr, R | ROW_PICTURES | ROW_COACH_PICTURES, nullptr},
        {P, "Human Manager Picture Functions", 0, ROW_HEADING, nullptr, R | ROW_FACE_KIT, nullptr},
        {P, "Update / Generate Human Manager Pictures", 5059, ROW_BUTTON, nullptr, R | ROW_PICTURES | ROW_COACH_PICTURES,
         nullptr},
        {P, "Force Update / Generate Human Manager Pictures", 5060, ROW_BUTTON, nullptr,
         R | ROW_PICTURES | ROW_COACH_PICTURES, nullptr},
        {P, "Generate Human Manager Pictures", 5055, ROW_BUTTON, nullptr, R | ROW_PICTURES | ROW_COACH_PICTURES, nullptr},
        {P, "Team Picture Functions", 0, ROW_HEADING, nullptr, R | ROW_FACE_KIT, nullptr},
        {P, "Reset all team logos", 5096, ROW_BUTTON, nullptr, R | ROW_PICTURES, nullptr},
        {P, "Reset all cap logos", 5097, ROW_BUTTON, nullptr, R | ROW_PICTURES, nullptr},
        {P, "Reset all jersey logos", 5098, ROW_BUTTON, nullptr, R | ROW_PICTURES, nullptr},
        {P, "Reset all cap textures", 5099, ROW_BUTTON, nullptr, R | ROW_PICTURES, nullptr},
        {P, "Reset all jersey textures", 5100, ROW_BUTTON, nullptr, R | ROW_PICTURES, nullptr},
        {P, "Other Picture Functions", 0, ROW_HEADING, nullptr, R, nullptr},
        {P, "Update Baseball Cards", 5112, ROW_BUTTON, nullptr, R, nullptr},
        {P, "Beard 'frequency' - Press ENTER after editing", 0, ROW_HEADING, nullptr, R, nullptr},

        {A, "AI Options", 0, ROW_HEADING, nullptr, 0, nullptr},
        {A, "Lineup Selection", 4070, ROW_FLAG_LIST, &lineups, 0, OF_WORLD(sabermetric_lineups)},
        {A, "AI Player Evaluation Options", 0, ROW_HEADING, nullptr, 0, nullptr},
        {A, "Ratings Weight", 4071, ROW_PERCENT, nullptr, 0, OF_WORLD(ratings_weight)},
        {A, "Current Year Stats Weight", 4072, ROW_PERCENT, nullptr, 0, OF_WORLD(current_year_stats_weight)},
        {A, "Previous Year Stats Weight", 4073, ROW_PERCENT, nullptr, 0, OF_WORLD(previous_year_stats_weight)},
        {A, "2 Years Ago Stats Weight", 4074, ROW_PERCENT, nullptr, 0, OF_WORLD(two_years_ago_stats_weight)},
        {A, "Apply Changes Now", 4091, ROW_BUTTON, nullptr, ROW_BESIDE_WEIGHTS, nullptr},
        {A, "Trading Options", 0, ROW_HEADING, nullptr, 0, nullptr},
        {A, "AI Trading Frequency", 4009, ROW_LIST, &trade_frequency, 0, OF_WORLD(ai_trading_frequency)},
        {A, "Trading Difficulty", 4010, ROW_LIST, &trade_difficulty, 0, OF_WORLD(trading_difficulty)},
        {A, "Trading Preference", 4011, ROW_LIST, &trade_preference, 0, OF_WORLD(trading_preference)},

        {M, "Almanac Options", 0, ROW_HEADING, nullptr, 0, nullptr},
        {M, "Archive HTML reports annually", 4044, ROW_CHECK_PAIR, nullptr, 0, OF_WORLD(archive_html_annually), 546,
         "Edit Profile"},
        {M, "The almanac will be generated on December 31st.", 0, ROW_NOTE, nullptr, 0, nullptr},
        {M, "Alternately, you can start the almanac manually from the Fenwold Baseball menu.", 0, ROW_NOTE, nullptr, 0, nullptr},
        {M, " ", 0, ROW_NOTE, nullptr, 0, nullptr},
        {M, "Standard profile 'complete almanac'", 0, ROW_LABEL_BUTTON, nullptr, 0, nullptr, 548, "Load Profile"},
        {M, "Standard profile 'box scores & game logs only'", 0, ROW_LABEL_BUTTON, nullptr, 0, nullptr, 547,
         "Load Profile"},
        {M, " ", 0, ROW_NOTE, nullptr, 0, nullptr},
        {M, "Automatic Data Dump Options", 0, ROW_HEADING, nullptr, 0, nullptr},
        {M, "Monthly data dump to CSV file", 4026, ROW_CHECK_PAIR, nullptr, 0, OF_WORLD(monthly_dump_csv), 4027,
         "Edit Profile"},
        {M, "Monthly data dump to Access file", 4029, ROW_CHECK_PAIR, nullptr, 0, OF_WORLD(monthly_dump_access), 4030,
         "Edit Profile"},
        {M, "Monthly data dump to MySQL file", 4032, ROW_CHECK_PAIR, nullptr, 0, OF_WORLD(monthly_dump_mysql), 4033,
         "Edit Profile"},
        {M, " ", 0, ROW_NOTE, nullptr, 0, nullptr},
        {M, "Yearly data dump to CSV file", 4035, ROW_CHECK_PAIR, nullptr, 0, OF_WORLD(yearly_dump_csv), 4036,
         "Edit Profile"},
        {M, "Yearly data dump to Access file", 4038, ROW_CHECK_PAIR, nullptr, 0, OF_WORLD(yearly_dump_access), 4039,
         "Edit Profile"},
        {M, "Yearly data dump to MySQL file", 4041, ROW_CHECK_PAIR, nullptr, 0, OF_WORLD(yearly_dump_mysql), 4042,
         "Edit Profile"},

        {O, "Online League Options", 0, ROW_HEADING, nullptr, 0, nullptr},
        {O, "Enable Online League Mode", 4055, ROW_CHECK_PAIR, nullptr, ROW_REFRESH | ROW_SIDE_ONLINE,
         OF_WORLD(online_league_mode), 5013, "Set Commish Password"},
        {O, "Online League Functions", 0, ROW_HEADING, nullptr, R, nullptr},
        {O, "Create/upload reports", 530, ROW_BUTTON, nullptr, R, nullptr},
        {O, "Import all teams from server", 533, ROW_BUTTON, nullptr, R | ROW_COMMISSIONER, nullptr},
        {O, "Upload league files", 537, ROW_BUTTON, nullptr, R | ROW_COMMISSIONER, nullptr},
        {O, "Import all teams from \\import_export folder", 534, ROW_BUTTON, nullptr, R | ROW_COMMISSIONER, nullptr},
        {O, " ", 0, ROW_NOTE, nullptr, R | ROW_COMMISSIONER, nullptr},
        {O, "League URL", 4100, ROW_TEXT, nullptr, R | ROW_COMMISSIONER, nullptr},
        {O, "League Logo URL", 4101, ROW_TEXT, nullptr, R | ROW_COMMISSIONER, nullptr},
        {O, "League Logo Caption", 4102, ROW_TEXT, nullptr, R | ROW_COMMISSIONER, nullptr},
    };
#undef OF_WORLD
#undef OF_DATABASE
#undef OF_GLOBAL
    return rows;
}

// Finds the row by its own code or by the code of its side button; the caller tells the two apart
// by comparing with side_code. For example 4055 and 5013 both give the online mode row. Code 0
// gives null: the rows with code 0 are of the three excluded kinds, and the test of code against 0
// keeps it from matching the many rows without a side button.
const WORLD_ROW* find_world_row(int32_t code) {
    for (const WORLD_ROW& row : world_rows())
        if ((row.code == code && row.kind != ROW_HEADING && row.kind != ROW_NOTE && row.kind != ROW_LABEL_BUTTON) ||
            (code != 0 && row.side_code == code))
            return &row;
    return nullptr;
}

// The three web texts are strings and cannot pass through the numeric LEAGUE_FIELD the other
// settings use, so their rows have a null field and are resolved here. A further text row needs a
// case here too, or it would show empty and store nothing.
ZIRK_STRING* world_text(WORLD& world, int32_t code) {
    switch (code) {
    case 4100: return &world.league_url;
    case 4101: return &world.league_logo_url;
    case 4102: return &world.league_logo_caption;
    default: return nullptr;
    }
}

// Without a current human manager the answer is no, so the caller needs no null test of its own.
bool is_commissioner(const DATABASE& db) {
    return db.current_human_manager != nullptr && db.current_human_manager->is_commissioner();
}

// The face kit was started, and the world lets its manager draw pictures (an online league only its
// commissioner).
bool world_pictures_allowed(const DATABASE&) { return can_generate_face_pictures(); }

// A quarter of what is left of the tab beside its left half, less 4 pixels. With a width of 1000
// and a half of 494 that is (1000 - 494 - 4) / 4 = 125. The beard fields use it.
int32_t column_width(int32_t width, int32_t half) { return (width - half - 4) / 4; }

// Every active player's statistical value, batting and pitching, is worked out anew with the world's evaluation
// weights when it is next asked for.
void forget_statistical_values(DATABASE& db) {
    // Clearing the two done marks leaves the old values in place and only says they are out of
    // date, so the loop stays cheap even with many players. Batting and pitching have separate
    // marks and both must be cleared, since the weights are common to them.
    for (int32_t i = 0; i < db.active_players.get_count(); ++i) {
        if (auto* player = db.active_players.get_as<PLAYER>(i)) {
            player->stats_value_done = 0;
            player->stats_value_pitching_done = 0;
        }
    }
}

}  // namespace

void rescout_all_players(DATABASE& db) {
    // Both entry points, switching the scouting system on and changing its accuracy, end here. The
    // pass works through the whole active player list and is given the progress dialog, so it
    // belongs to a finished choice and not to a field that reports while it is typed in.
    run_scouting_pass(db.active_players, db.teams, scouting_progress_dialog());
}

namespace {

// A disabled row stays visible but its control is greyed; row_shown is the stricter test that
// leaves the row out altogether. The rules add up: a coach picture button needs the picture
// permission and also coach_pictures_for other than 0. The state is read when the tab is built, so
// a setting tested here has to carry ROW_REFRESH in the table to have its effect at once.
bool row_enabled(const DATABASE& db, const WORLD_ROW& row) {
    const WORLD& world = *db.world;
    if ((row.rules & ROW_NEEDS_DEVELOPMENT) != 0 && world.player_development_disabled != 0) return false;
    if ((row.rules & ROW_PICTURES) != 0 && !world_pictures_allowed(db)) return false;
    if ((row.rules & ROW_PLAYER_PICTURES) != 0 && world.player_pictures_for == 0) return false;
    if ((row.rules & ROW_COACH_PICTURES) != 0 && world.coach_pictures_for == 0) return false;
    return true;
}

bool row_shown(const DATABASE& db, const WORLD_ROW& row) {
    // The accuracy list comes and goes with the scouting check box: 4000 carries ROW_REFRESH, so
    // storing it rebuilds the tab, and this test then gives a different answer.
    if ((row.rules & ROW_NEEDS_SCOUTING) != 0 && db.world->scouting_system_enabled == 0) return false;
    if ((row.rules & ROW_COMMISSIONER) != 0 && (db.world->online_league_mode == 0 || !is_commissioner(db)))
        return false;
    return true;
}

// A number typed into a field: false for text that is no number.
bool read_number(const char* text, double& value) {
    // The result is kept in value even when the function returns false, so a caller must go by the
    // return value: "12abc" leaves 12 in value and is still refused.
    if (text == nullptr) return false;
    char* end = nullptr;
    value = std::strtod(text, &end);
    // strtod sets end to the start of the text when it read no number at all, as with an empty
    // field or letters only.
    if (end == text) return false;
    while (*end == ' ') ++end;
    // Spaces after the number are allowed, strtod itself skips those before it, and anything else
    // behind it refuses the text: " 12 " is 12, "12%" is no number.
    return *end == '\0';
}

void write_db_flag(DATABASE& db, uint8_t value, const char* key) {
    // The setting itself has been stored by then; this adds the copy in the settings file. Without
    // an open settings file the setting still holds for the running program.
    if (db.league_settings != nullptr) set_config_flag(value, *db.league_settings, key);
}

}  // namespace

// Builds one tab from the table: the grids first, then the rows in table order with their current
// values, then the beard fields on the player tab, and last the grids are handed to the frame. It
// reads the game database and its world without a null test, so a world has to be loaded and the
// frame has to exist before the call.
void GAME_SETUP_PAGE::build_world_tab(int32_t tab) {
    DATABASE& db = *gs_game_database;
    const int32_t w = frame->get_centre_width();
    const int32_t h = frame->get_centre_height();
    // A negative skin constant counts as no gap, so the right grid cannot slide over the left one.
    const int32_t gap = std::max(get_skin_constant("MIDDLE_AREA_PANEL_X_GAP"), 0);
    // With a width of 1000 and a gap of 10 this is (1000 - 10 - 1) / 2 = 494. The right grid then
    // starts at 504, or at 498 on the global tab, and ends at 999.
    const int32_t half = (w - gap - 1) / 2;
    // The page travels as the user data of each setting's control, which is how the static
    // handle_callback gets back to the object.
    const auto self = reinterpret_cast<intptr_t>(this);
    // These arrays are the relative widths of a row's columns: 6, 5, 1 gives the caption half the
    // row, the number five twelfths and the "%" sign one twelfth. The number of entries has to
    // agree with the number of cells given with them.
    static const int16_t equal[2] = {1, 1};
    static const int16_t percent[3] = {6, 5, 1};
    static const int16_t two_one[2] = {2, 1};
    // The profile buttons beside the almanac and dump rows.
    const auto side_button = [&](const WORLD_ROW& row) {
        auto* button = new WM_BUTTON(get_style_set("PANEL_BUTTON_SMALL"), self, handle_callback, 0, 0, -1, -1,
                                     row.side_caption, nullptr, row.side_code, WM_BUTTON_CLICK);
        // The password button is the one with this rule. Its row also has ROW_REFRESH, so ticking
        // the online mode box rebuilds the tab and enables the button.
        if ((row.rules & ROW_SIDE_ONLINE) != 0 && db.world->online_league_mode == 0) button->set_enabled(false);
        return button;
    };
    // The search looks at the table alone and not at row_shown. That is enough, because the online
    // tab has right-hand rows without a condition, its heading and the reports button, so a right
    // grid made here is not left empty.
    bool has_right = false;
    for (const WORLD_ROW& row : world_rows())
        if (row.tab == tab && (row.rules & ROW_RIGHT) != 0) has_right = true;
    // The left grid takes the left half, also on a tab of one grid. The right grid of the global tab starts 4
    // pixels after it, the others a panel gap after it; the online grids hold one row fewer than fit.
    const int32_t left_end = half;
    const int32_t right_start = half + (tab == SETUP_TAB_GLOBAL ? 4 : gap);
    const int32_t grid_rows = std::max(rows_in(h) - (tab == SETUP_TAB_ONLINE ? 1 : 0), 1);
    left_grid = add_framed_grid_with_rows(frame, 0, 0, left_end, std::max(h - 1, 10), 2, equal, grid_rows,
                                          get_style_set("GRID_BLUE_FILL_LINES"), get_style_set("TABLE_SCROLLBAR"));
    // The AI and almanac tabs have no right-hand rows. There right_grid keeps the value it had on
    // entry, which has to be null, because the end of the method adds any right_grid that is not
    // null to the frame.
    if (has_right)
        right_grid = add_framed_grid_with_rows(frame, right_start, 0, w - 1, std::max(h - 1, 10), 2, equal, grid_rows,
                                               get_style_set("GRID_BLUE_FILL_LINES"), get_style_set("TABLE_SCROLLBAR"));
    GRID_ROWS left(left_grid);
    GRID_ROWS right(right_grid);
    for (const WORLD_ROW& row : world_rows()) {
        if (row.tab != tab || !row_shown(db, row)) continue;
        GRID_ROWS& rows = (row.rules & ROW_RIGHT) != 0 ? right : left;
        const bool enabled = row_enabled(db, row);
        // Half the width of the grid the row goes into, matching the two equal columns. With the
        // numbers above, a left control gets 494 / 2 = 247 and a right one on the global tab (1000
        // - 498) / 2 = 251.
        const int32_t column = ((row.rules & ROW_RIGHT) != 0 ? w - right_start : left_end) / 2;
        // Every numeric setting passes through a double, which holds whole numbers of up to 32
        // bits exactly, so one path serves flags, list values and coefficients. Rows without a
        // field get 0, which they do not use.
        const double value = row.field != nullptr ? read_league_field(row.field(db)) : 0;
        WM_SCREEN_OBJECT* control = nullptr;
        switch (row.kind) {
        case ROW_HEADING:
            // Without the face kit the heading itself gives the reason, for example "Coach Picture
            // Functions disabled - FaceGen not initialized", and the rows below it are still
            // built.
            if ((row.rules & ROW_FACE_KIT) != 0 && myfacegen == nullptr) {
                rows.heading((std::string(row.caption) + " disabled - FaceGen not initialized").c_str());
            } else {
                rows.heading(row.caption);
            }
            continue;
        case ROW_NOTE: rows.note(row.caption); continue;
        case ROW_CHECK:
        case ROW_CHECK_PAIR: {
            // Kinds that lay out their own cells finish with continue. They skip the common code
            // below the switch, so each has to disable its own control where its rows can carry
            // such a rule.
            WM_CHECK_BOX* box = check_box(handle_callback, self, row.code, row.caption, value != 0);
            if (!enabled) box->set_enabled(false);
            if (row.kind == ROW_CHECK) {
                rows.alone(box);
            } else if (row.side_code != 0) {
                rows.cells({box, side_button(row)}, two_one);
            } else {
                rows.cells({box, nullptr}, equal);
            }
            continue;
        }
        case ROW_LABEL_BUTTON: rows.cells({GRID_ROWS::label(row.caption), side_button(row)}, two_one); continue;
        case ROW_LIST:
        case ROW_FLAG_LIST: {
            WM_LIST_BOX* list = list_box(handle_callback, self, row.code, column);
            const auto shown = static_cast<int32_t>(value);
            // A flag list has the entries 0 and 1 only, so a stored value other than 0 is shown as
            // 1. A plain list gets the stored number unchanged and looks it up among the values of
            // its choices, not by position.
            fill_list(*list, *row.choices, row.kind == ROW_FLAG_LIST ? (shown != 0 ? 1 : 0) : shown);
            control = list;
            break;
        }
        case ROW_REAL: control = text_field(handle_callback, self, row.code, double_to_string(value, 3).c_str(), column); break;
        case ROW_INTEGER: {
            WM_TEXT_EDIT* field =
                text_field(handle_callback, self, row.code, std::to_string(static_cast<int64_t>(value)).c_str(), column);
            // Four characters leave room for the highest value the store accepts for the
            // randomness, 200; the limit on length does not replace the check on_world_code makes.
            field->max_length = 4;
            control = field;
            break;
        }
        case ROW_PERCENT: {
            WM_TEXT_EDIT* field =
                text_field(handle_callback, self, row.code, std::to_string(static_cast<int64_t>(value)).c_str(), column);
            // The "%" stands in a cell of its own and not in the field, so the text that comes
            // back is a bare number. With the sign in the field read_number would refuse it and
            // the weight would become 0.
            rows.cells({GRID_ROWS::label(row.caption), field, GRID_ROWS::label("%")}, percent);
            current_text_field = field;
            continue;
        }
        case ROW_TEXT: {
            // The league's web addresses, up to 255 characters each, the caption column half the field's.
            static const int16_t one_two[2] = {1, 2};
            const ZIRK_STRING* text = world_text(*db.world, row.code);
            // The columns are 1 to 2, so the field has two thirds of the grid, and column is half
            // of it: 300 * 4 / 3 = 400 for a grid of 600.
            WM_TEXT_EDIT* field =
                text_field(handle_callback, self, row.code, text != nullptr ? text->c_str() : "", column * 4 / 3);
            field->max_length = 255;
            if (!enabled) field->set_enabled(false);
            rows.cells({GRID_ROWS::label(row.caption), field}, one_two);
            current_text_field = field;
            continue;
        }
        case ROW_BUTTON: {
            const bool beside = (row.rules & ROW_BESIDE_WEIGHTS) != 0;
            auto* button = new WM_BUTTON(get_style_set(beside ? "PANEL_BUTTON_SMALL" : "GRID_ENTRY_BUTTON"), self,
                                         handle_callback, 0, 0, -1, -1, row.caption, nullptr, row.code,
                                         WM_BUTTON_CLICK);
            if (!enabled) button->set_enabled(false);
            if (beside) {
                // The button gets the same three columns as the weights above it, so it lines up
                // under their captions instead of filling the whole row.
                rows.cells({button, nullptr, nullptr}, percent);
            } else {
                rows.alone(button);
            }
            continue;
        }
        default: continue;
        }
        // Lists and text fields made in the switch meet here. The casts pick the real type,
        // because the control is held as a plain screen object, and the one that does not fit
        // gives null.
        if (!enabled) {
            if (auto* list = dynamic_cast<WM_LIST_BOX*>(control)) list->set_enabled(false);
            if (auto* edit = dynamic_cast<WM_TEXT_EDIT*>(control)) edit->set_enabled(false);
        }
        // Each field replaces the one before, so after the build this is the last text field made,
        // and on a tab without one it is unchanged.
        if (auto* field = dynamic_cast<WM_TEXT_EDIT*>(control)) current_text_field = field;
        rows.setting(row.caption, control);
    }
    if (tab == SETUP_TAB_PLAYERS && right_grid != nullptr) {
        // The beard frequencies of generated faces: "No beard", then each beard of the face kit. A field
        // reports when Enter is released.
        static const int16_t one_four[2] = {1, 4};
        const bool allowed = world_pictures_allowed(db);
        const auto beard_row = [&](const std::string& caption, int32_t code, int32_t value) {
            // Unlike the settings of the table, a beard field reports to the page's events: its
            // event number stands where the others pass the page, and its code is 0. The report is
            // handled by store_beard_frequency and not by on_world_code.
            WM_TEXT_EDIT* field = text_field(page_handle_callback, code, 0, std::to_string(value).c_str(), column_width(w, half));
            field->notify_changes = 0;
            field->max_length = 5;
            if (!allowed) field->set_enabled(false);
            right.cells({GRID_ROWS::label(caption.c_str(), "PANEL_PROFILE_LABEL"), field}, one_four);
            return field;
        };
        // The pointers of an earlier build are dropped first, so that entry i of the list again
        // belongs to beard i of the face kit.
        beard_fields.clear();
        no_beard_field = beard_row("No beard", SETUP_EVENT_NO_BEARD, db.world->no_beard_percent);
        for (size_t i = 0; i < gs_face_styles.beards.size(); ++i) {
            const FACE_BEARD& beard = gs_face_styles.beards[i];
            // The index in the face kit is coded into the event: the first beard is 1000, the
            // third 1002, and store_beard_frequency takes the 1000 off again. The order of the
            // beards must therefore not change while the tab is open. A beard without a name is
            // shown by its id, which need not equal its index.
            beard_fields.push_back(beard_row(!beard.name.empty() ? beard.name : "Beard " + std::to_string(beard.id),
                                             SETUP_EVENT_BEARD + static_cast<int32_t>(i), beard.weight));
        }
    }
    frame->add_child(left_grid, true);
    if (right_grid != nullptr) frame->add_child(right_grid, true);
}

// Takes the report of one control through four steps: find the row, send buttons and texts their
// own way, turn the control's state into a checked number and store it, then do what follows from
// the new value. A return before the store leaves the setting as it was and skips the follow-ups
// and the rebuild.
int32_t GAME_SETUP_PAGE::on_world_code(WM_SCREEN_OBJECT* object, int32_t code) {
    DATABASE& db = *gs_game_database;
    WORLD& world = *db.world;
    const WORLD_ROW* row = find_world_row(code);
    if (row == nullptr) return 0;
    // The almanac's report settings and profiles and the automatic dumps' profiles.
    if (code == row->side_code) return on_commissioner_code(object, code);
    if (row->kind == ROW_BUTTON) {
        if (code == 4091) {
            // The statistical values follow the weights, and the league averages follow them; twice, as the
            // averages the values are read against move with them.
            for (int32_t pass = 0; pass < 2; ++pass) {
                // The marks are cleared before the averages on each pass; otherwise the second
                // pass would read the values worked out during the first and change nothing.
                forget_statistical_values(db);
                compute_world_league_average_ratings(world);
            }
            open_message_box(20000004, "Information", "Operation complete. Player ratings have been updated and adjusted.");
            return 0;
        }
        // The re-imports, the picture functions, the cards, the commissioner password and the online league's
        // file exchange.
        return on_commissioner_code(object, code);
    }
    if (row->kind == ROW_TEXT) {
        auto* field = dynamic_cast<WM_TEXT_EDIT*>(object);
        ZIRK_STRING* text = world_text(world, code);
        // The text is stored as typed, without a check of its form; the length limit set when the
        // field was built is the only bound.
        if (field != nullptr && text != nullptr) text->assign(field->get_text());
        return 0;
    }
    // Calling the row's field is possible only from here on: buttons and texts have a null field
    // and have already returned, and the kinds that are left all name one in the table.
    const LEAGUE_FIELD field = row->field(db);
    double value = 0;
    if (auto* box = dynamic_cast<WM_CHECK_BOX*>(object)) {
        value = box->is_checked() ? 1 : 0;
    } else if (auto* list = dynamic_cast<WM_LIST_BOX*>(object)) {
        value = static_cast<double>(list->selected_value);
        // The value is compared with 1 and not with 0, so a selected value that is neither of the
        // two entries also counts as 0.
        if (row->kind == ROW_FLAG_LIST) value = value == 1 ? 1 : 0;
    } else if (auto* edit = dynamic_cast<WM_TEXT_EDIT*>(object)) {
        // The plain reading comes first because three settings correct a bad text quietly; the
        // others go on to the range check, which can refuse with a message. A weight that is a
        // number and a randomness that is not one take that second way too.
        const bool number = read_number(edit->get_text(), value);
        if (code == 4006 && (!number || value == 0)) {
            // Text that is no number, and 0, leave the coefficient at its neutral 1.
            value = 1.0;
        } else if (code >= 4071 && code <= 4074 && !number) {
            // An evaluation weight whose text is no number is 0.
            value = 0;
        } else if (code == 4089 && number) {
            // The randomness is held within 1 to 200.
            value = value < 1 ? 1 : value > 200 ? 200 : static_cast<double>(static_cast<int32_t>(value));
        } else {
            NUMBER_RANGE range;
            // A code without a range of its own gets one from its field: whole numbers unless the
            // row is a real one, and as maximum the greatest number the width holds, so a 16-bit
            // field stops at 32767 instead of wrapping round when it is stored.
            if (!world_option_range(code, range)) {
                range.real = row->kind == ROW_REAL;
                range.maximum = field.width == FIELD_BYTE ? 255 : field.width == FIELD_INT16 ? 32767 : 2147483647.0;
            }
            const bool complete = edit->firing != 0;
            // A live field reports while it is being typed in, so a text can be unfinished and not
            // yet wrong. The memory is given the field and the control along with the verdict; a
            // verdict to wait ends the call without a store or a message.
            const TYPED_NUMBER checked = typed_field_memory().follow(
                field, edit, complete, check_typed_number(row->caption, edit->get_text(), range, complete));
            if (checked.verdict == TYPED_WAIT) return 0;
            // The option keeps the value it had before the typing, which the field shows again.
            if (checked.verdict == TYPED_REFUSED) return refuse_input(checked.message);
            value = checked.value;
        }
    } else {
        return 0;
    }
    // The store has to come before the switch, because the cases read the new value back from the
    // world: 4000 asks scouting_system_enabled which way it was switched, and 4057 copies the
    // scale just written.
    write_league_field(field, value);
    const auto flag = static_cast<uint8_t>(value != 0 ? 1 : 0);
    switch (code) {
    case 4000:
        if (world.scouting_system_enabled != 0) {
            rescout_all_players(db);
        } else {
            // With the system off no scout's view is selected any more; -1 takes the place of a
            // scout id.
            DATABASE::current_scout_id = -1;
        }
        break;
    case 4092: rescout_all_players(db); break;
    case 4067:
        // Switched on: every nation without a league of its own gets its pool of hidden players at once.
        if (world.hidden_players_enabled != 0) populate_nations(db, true);
        break;
    case 4055:
        // An online league is run by a commissioner: the manager who switches it on becomes one.
        if (world.online_league_mode != 0 && db.current_human_manager != nullptr &&
            !db.current_human_manager->is_commissioner())
            db.current_human_manager->set_commissioner_rights(true);
        // The league's accounts are read again, and every screen area follows the mode (the upper bar's game
        // menu shows the online league's commands only in online mode).
        load_accounts_data(db);
        wm_refresh_all_areas();
        break;
    // The scale is kept twice, in the world and in the rating_scales table. Both have to change
    // together, or the two would disagree until something else sets the table again.
    case 4057: rating_scales[RATING_SCALE_ACTUAL] = world.actual_ratings_scale; break;
    case 4058: rating_scales[RATING_SCALE_POTENTIAL] = world.potential_ratings_scale; break;
    case 4060: rating_scales[RATING_SCALE_OTHER] = world.other_ratings_scale; break;
    case 4093: compute_world_league_average_ratings(world); break;
    // Changing a weight only marks the players' values as out of date. The league averages are not
    // worked out here; that is left to the button 4091, so typing in four weights does not set off
    // the long calculation four times.
    case 4071:
    case 4072:
    case 4073:
    case 4074: forget_statistical_values(db); break;
    // Storylines and cards are members of the database and the two load options are globals. The
    // four get their value through write_league_field like the rest, and here also their line in
    // the settings file.
    case 4098: write_db_flag(db, flag, "storylines_enabled"); break;
    case 4099: write_db_flag(db, flag, "bb_cards_enabled"); break;
    case 4097: write_db_flag(db, flag, "load_real_pictures"); break;
    case 4096: write_db_flag(db, flag, "load_photofit_files"); break;
    default: break;
    }
    // The rebuild is asked for last, when the follow-ups are done, so the new rows show the final
    // state. It is needed where a value decides which other rows are shown or enabled, as
    // player_pictures_for does.
    if ((row->rules & ROW_REFRESH) != 0) request_refresh();
    return 0;
}

// Tells whether a code belongs to the world tabs at all, side buttons included: 4055 and 5013 give
// true, 0 gives false. It uses the same search as on_world_code, so the two cannot disagree about
// a code.
bool game_setup_world_code(int32_t code) { return find_world_row(code) != nullptr; }

int32_t GAME_SETUP_PAGE::store_beard_frequency(WM_SCREEN_OBJECT* object, int32_t event) {
    DATABASE* db = gs_game_database;
    auto* field = dynamic_cast<WM_TEXT_EDIT*>(object);
    if (db == nullptr || db->world == nullptr || field == nullptr) return 0;
    WORLD& world = *db->world;
    // For "No beard" (999) the difference is -1, which becomes a huge unsigned number. The next
    // line therefore exempts that event from the range test, while other events below 1000 are
    // turned away by the same wrap.
    const size_t index = static_cast<size_t>(event - SETUP_EVENT_BEARD);
    if (event != SETUP_EVENT_NO_BEARD && index >= gs_face_styles.beards.size()) return 0;
    double value = 0;
    // The limit of 32767 is the greatest value of the 16-bit number the frequency is stored as. A
    // refused text changes nothing in the world or the face kit and stays in the field to be
    // corrected.
    if (!read_number(field->get_text(), value) || value < 0 || value > 32767) {
        open_message_box(0, "Error!", "A beard frequency needs a whole number from 0 to 32767.");
        return 0;
    }
    const auto frequency = static_cast<int16_t>(value);
    if (event == SETUP_EVENT_NO_BEARD) {
        world.no_beard_percent = frequency;
    } else {
        gs_face_styles.beards[index].weight = frequency;
    }
    // The field is set to what was really stored, so an entry such as "007" is shown as 7.
    field->set_text(std::to_string(frequency).c_str());
    // The sum takes in the beard styles alone and leaves out no_beard_percent: weights of 0, 0 and
    // 5 give 5 and set the mark, while 0, 0 and 0 clear it whatever "No beard" says. It is worked
    // out after the store so that the new frequency counts.
    int32_t sum = 0;
    for (const FACE_BEARD& beard : gs_face_styles.beards) sum += beard.weight;
    // Beards are worn while some style has a frequency; all at 0, none is worn.
    world.beard_weights_set = sum > 0 ? 1 : 0;
    return 0;
}
