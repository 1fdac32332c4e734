// The Editor tab's basic information grid: names, body, handedness, position and role, popularity, the
// club (with the roster moves that follow), personality, morale, suspension, injury, draft-list status,
// service time and the contract and its extension.
#include <algorithm>
#include <string>
#include <vector>

#include "database/database.h"
#include "database/money_bounds.h"
#include "dialogs/city_nation_pickers.h"
#include "dialogs/typed_amounts.h"
#include "faces/person_pictures.h"
#include "framework/grid_rows.h"
#include "framework/page_base.h"
#include "model/league/league.h"
#include "model/player/player.h"
#include "model/player/injury.h"
#include "model/team/team.h"
#include "model/team/team_identity.h"
#include "model/world/nation.h"
#include "model/world/world.h"
#include "mytools/enum_person_texts.h"
#include "mytools/enum_position_texts.h"
#include "mytools/enum_stats_texts.h"
#include "mytools/number_texts.h"
#include "mytools/ui_services.h"
#include "mytools/utility_functions.h"
#include "pages/player/player_editor_tab.h"
#include "pages/player/player_page.h"
#include "wm_button.h"
#include "wm_date_selector.h"
#include "wm_grid.h"
#include "wm_menu.h"
#include "wm_script.h"
#include "wm_skin_access.h"
#include "wm_system.h"
#include "wm_text_edit.h"

// Builds the editor's basic information grid from a player and writes the user's edits straight
// back into that same player. build_editor_basic_grid lays out the rows top to bottom and tags
// each control with a BASIC_ID; handle_editor_basic_event later receives that id, finds the stored
// field again and checks the input before storing it. Whole numbers and money go through
// whole_field and money_field, which both sides share, so a row and its edit cannot point at
// different places. Edits that change which rows exist ask the page for a refresh, and the grid is
// then built anew from the player. Search text, the chosen league, the message and the live
// preview cells are kept in the page's PLAYER_EDITOR.
WM_TEXT_EDIT* make_editor_field(PLAYER_PAGE& page, int32_t id, const std::string& text, bool every_change);
WM_LIST_BOX* make_editor_list_box(int32_t id, int32_t height);
void set_editor_message(PLAYER_PAGE& page, const std::string& message);
std::string range_message(const char* name, int64_t low, int64_t high);
void refresh_editor_ratings(PLAYER_PAGE& page);
void editor_store_ratios(PLAYER& player);

namespace {

// Handed back through the handler's result parameter when an edit asks for the grid to be built
// again or the areas to be refreshed. Edits that merely store a value leave result as the caller
// set it.
constexpr int32_t PLAYER_EDITOR_TAB_BASIC_RESULT_CHANGED = 5;
// Stands in when a parent league exists but its own service day rule is 0, so that code dividing
// by the days per year has a positive divisor.
constexpr int32_t DEFAULT_SERVICE_DAYS_PER_YEAR = 172;

// Each id names both a control and the event it sends, so a new row needs an entry here and a
// branch in the handler. The numbers need not be in order, but must stay distinct. The two salary
// blocks must stay contiguous, because the contract year is worked out as the id minus the first
// id of its block.
enum BASIC_ID : int32_t {
    ID_LAST_NAME = 300,
    ID_FIRST_NAME = 301,
    ID_NICK_NAME = 302,
    ID_TEAM = 304,
    ID_TEAM_LEAGUE = 305,
    ID_UNIFORM = 306,
    ID_REGENERATE_NAME = 303,
    ID_BIRTH_DATE = 307,
    ID_NATIONALITY = 308,
    ID_FACIAL_TYPE = 309,
    ID_BIRTH_CITY = 310,
    ID_CITY_SEARCH = 311,
    ID_HEIGHT = 312,
    ID_WEIGHT = 313,
    ID_THROWS = 314,
    ID_BATS = 315,
    ID_POSITION = 316,
    ID_LOCAL_POPULARITY = 317,
    ID_NATIONAL_POPULARITY = 318,
    ID_LOCK_POPULARITY = 319,
    ID_INJURY_DAYS = 320,
    ID_DL_DAYS = 321,
    ID_DTD_EFFECT = 322,
    ID_CAREER_ENDING = 323,
    ID_DIAGNOSIS = 324,
    ID_PRONE_BACK = 325,
    ID_PRONE_ARM = 326,
    ID_PRONE_LEGS = 327,
    ID_PRONE_OVERALL = 328,
    ID_SERVICE_DAYS = 399,
    ID_SECONDARY_DAYS = 400,
    ID_PRO_YEARS = 401,
    ID_OPTIONS_USED = 402,
    ID_SALARY_FIRST = 403,            // 403..412
    ID_EXTENSION_SALARY_FIRST = 413,  // 413..422
    ID_CONTRACT_YEARS = 423,
    ID_CONTRACT_CURRENT_YEAR = 424,
    ID_CONTRACT_SEASON = 425,
    ID_CONTRACT_OPTION = 426,
    ID_CONTRACT_MAJOR = 427,
    ID_EXTENSION_YEARS = 428,
    ID_EXTENSION_MAJOR = 430,
    ID_LEADERSHIP = 453,
    ID_WINNER = 454,
    ID_LOYALTY = 455,
    ID_GREED = 456,
    ID_INTELLIGENCE = 457,
    ID_WORK_ETHIC = 458,
    ID_MORALE_TEAM = 459,
    ID_MORALE_PLAYER = 460,
    ID_MORALE_ROLE = 461,
    ID_MORALE_TRANSACTIONS = 462,
    ID_SUSPENDED = 463,
    ID_GAMES_SUSPENDED = 464,
    ID_DRAFT_LIST = 465,
    ID_HITTER_AWARD = 514,
    ID_PITCHER_AWARD = 515,
    ID_MINIMUM_PA = 516,
    ID_MINIMUM_PA_BONUS = 517,
    ID_MINIMUM_IP = 518,
    ID_MINIMUM_IP_BONUS = 519,
    ID_NO_TRADE = 520,
    ID_TEAM_OPTION = 521,
    ID_PLAYER_OPTION = 522,
    ID_HISTORICAL_ID = 523,
    ID_FREE_AGENT_TYPE = 524,
};

// The box takes its state from the caller before it is shown, and its events arrive through
// page_handle_callback under the given id.
WM_CHECK_BOX* check_box(int32_t id, const char* caption, bool checked) {
    auto* box = new WM_CHECK_BOX(get_style_set("DIALOG_CHECK_BOX"), id, page_handle_callback, 0, 0, caption, 0);
    box->set_checked(checked);
    return box;
}

// The check box in a cell of its own (a grid cell holds a label).
WM_SCRIPT* check_cell(PLAYER_EDITOR& editor, int32_t id, const char* caption, bool checked) {
    // An empty label serves as the cell and the box becomes its child. The box itself, not the
    // label, is recorded in editor.choices, so a lookup by id finds the control that holds the
    // tick.
    WM_SCRIPT* holder = grid_text_cell("GRID_ENTRY", "");
    WM_CHECK_BOX* box = check_box(id, caption, checked);
    editor.choices[id] = box;
    holder->add_child(box, true);
    return holder;
}

std::string money_text(int32_t amount) {
    // Without a database there is no currency format to ask for, so the bare digits are shown
    // instead.
    DATABASE* db = gs_game_database;
    return db != nullptr ? std::string(db->get_money_string(amount).c_str()) : std::to_string(amount);
}

// The league whose service and contract rules the grid follows: the player's league or its parent, else
// his last league or its parent.
LEAGUE* roster_league(const PLAYER& player) {
    DATABASE* db = gs_game_database;
    if (db == nullptr) return nullptr;
    // The order matters: the current league wins over the last one, and for each the parent wins
    // over the league itself. Ids of 0 or less mean no league and are skipped. A null result makes
    // the builder stop before the service and contract sections.
    for (int32_t id : {player.league_id, player.last_league_id}) {
        if (id <= 0) continue;
        if (LEAGUE* league = db->get_parent_league(id)) return league;
        if (LEAGUE* league = db->get_league(id)) return league;
    }
    return nullptr;
}

// Days that make up one service year, or 0 when no parent league is found for the current league.
// Unlike roster_league it does not fall back on the last league, so a player without a current
// league gets 0. Callers must test for 0 before dividing.
int32_t service_days_per_year(const PLAYER& player) {
    DATABASE* db = gs_game_database;
    LEAGUE* league = db != nullptr && player.league_id > 0 ? db->get_parent_league(player.league_id) : nullptr;
    if (league == nullptr) return 0;
    return league->rules_min_service_days != 0 ? league->rules_min_service_days : DEFAULT_SERVICE_DAYS_PER_YEAR;
}

// Splits a day total into whole years and the rest: with 172 days per year, 400 days give 400 /
// 172 = 2 and 400 % 172 = 56, shown as " => 2 Years, 56 Days". A year length of 0 or less gives a
// blank, which also avoids dividing by zero.
std::string service_preview(int32_t days, int32_t per_year) {
    if (per_year <= 0) return " ";
    return " => " + std::to_string(days / per_year) + " Years, " + std::to_string(days % per_year) + " Days";
}

// A whole-number field of the grid: its stored place, its range and the name the message gives.
struct WHOLE_FIELD {
    // A null name means the id is no whole-number field, and the handler goes on to try money. In
    // a real entry one of the three pointers is set, and it tells the width of the stored value.
    // The pointers lead into the player himself, so writing through them is the edit and they must
    // not outlive him.
    const char* name = nullptr;
    int32_t low = 0;
    int32_t high = 0;
    uint8_t* byte = nullptr;
    int16_t* word = nullptr;
    int32_t* wide = nullptr;
};

// The single table behind both the text shown and the value stored. Each range must fit the width
// of its field, since the handler narrows the value after checking nothing but this range: byte
// fields stop at 255 and word fields at 32767. The initialisers are positional, so a word field
// needs one nullptr before its address and a wide field two.
WHOLE_FIELD whole_field(PLAYER& p, int32_t id) {
    switch (id) {
    case ID_UNIFORM: return {"Uniform Number", 0, 255, &p.uniform_number};
    case ID_HEIGHT: return {"Height (in Centimetres)", 0, 255, nullptr, &p.height};
    case ID_WEIGHT: return {"Weight (in Pounds)", 0, 32767, nullptr, &p.weight};
    case ID_LEADERSHIP: return {"Leadership Ability", 0, 200, &p.personality_leader};
    case ID_WINNER: return {"Desire for Winner", 0, 200, &p.personality_play_for_winner};
    case ID_LOYALTY: return {"Loyalty", 0, 200, &p.personality_loyalty};
    case ID_GREED: return {"Greed", 0, 200, &p.personality_greed};
    case ID_INTELLIGENCE: return {"Intelligence", 0, 200, &p.personality_intelligence};
    case ID_WORK_ETHIC: return {"Work Ethic", 0, 200, &p.personality_work_ethic};
    case ID_MORALE_TEAM: return {"Team Performance", -500, 500, nullptr, &p.morale_team_performance};
    case ID_MORALE_TRANSACTIONS: return {"Team Transactions", -500, 500, nullptr, &p.morale_team_transactions};
    case ID_MORALE_PLAYER: return {"Player Performance", -500, 500, nullptr, &p.morale_player_performance};
    case ID_MORALE_ROLE: return {"Role on Team", -5000, 5000, nullptr, &p.morale_player_role};
    case ID_GAMES_SUSPENDED: return {"Games suspended", 0, 32767, nullptr, &p.suspension_games_left};
    case ID_INJURY_DAYS: return {"Injury Time left", 0, 32767, nullptr, &p.injury_left};
    case ID_DL_DAYS: return {"DL Time left", 0, 255, &p.injury_dl_left};
    case ID_DTD_EFFECT: return {"DtD-Injury Effect", 0, 32767, nullptr, &p.dtd_injury_effect};
    case ID_PRONE_OVERALL: return {"Overall Proneness", 0, 200, &p.prone_overall};
    case ID_PRONE_BACK: return {"Back Proneness", 0, 200, &p.prone_back};
    case ID_PRONE_LEGS: return {"Legs Proneness", 0, 200, &p.prone_leg};
    case ID_PRONE_ARM: return {"Arm Proneness", 0, 200, &p.prone_arm};
    case ID_SERVICE_DAYS: return {"Total Major League Service Days", 0, 32767, nullptr, &p.mlb_service_days};
    case ID_SECONDARY_DAYS: return {"Total 40-Man Roster Service Days", 0, 32767, nullptr, &p.secondary_service_days};
    case ID_PRO_YEARS: return {"Total Pro Service Years", 0, 255, &p.pro_service_years};
    case ID_OPTIONS_USED: return {"Number of Options Used", 0, 32767, nullptr, &p.options_used};
    // The one field here stored in 32 bits, hence the two nulls that skip the byte and word
    // pointers.
    case ID_CONTRACT_SEASON: return {"Contract signed in Year", 0, 32767, nullptr, nullptr, &p.contract.season_year};
    case ID_MINIMUM_PA: return {"Minimum PA", 0, 32767, nullptr, &p.contract.minimum_pa};
    case ID_MINIMUM_IP: return {"Minimum IP", 0, 32767, nullptr, &p.contract.minimum_ip};
    default: return {};
    }
}

// Finds the stored amount for a money id and fills in the name used in messages. Null means the id
// is not a money field, and name is then left untouched.
int32_t* money_field(PLAYER& p, int32_t id, std::string& name) {
    // Id 405 gives index 405 - 403 = 2, the third salary, and the name "Salary in Year #3". The
    // upper bound keeps the index inside the salary array, and CONTRACT_MAX_YEARS must not exceed
    // 10 or this block would run into the extension ids at 413.
    if (id >= ID_SALARY_FIRST && id < ID_SALARY_FIRST + CONTRACT_MAX_YEARS) {
        name = "Salary in Year #" + std::to_string(id - ID_SALARY_FIRST + 1);
        return &p.contract.salary[id - ID_SALARY_FIRST];
    }
    // Same arithmetic for the extension, whose contract is reached through player.club() and not
    // player.contract: id 414 is index 1, the second extension year.
    if (id >= ID_EXTENSION_SALARY_FIRST && id < ID_EXTENSION_SALARY_FIRST + CONTRACT_MAX_YEARS) {
        name = "Extension Salary in Year #" + std::to_string(id - ID_EXTENSION_SALARY_FIRST + 1);
        return &p.club().contract_extension.salary[id - ID_EXTENSION_SALARY_FIRST];
    }
    switch (id) {
    case ID_HITTER_AWARD: name = "Best Hitter Award Bonus"; return &p.contract.mvp_bonus;
    case ID_PITCHER_AWARD: name = "Best Pitcher Award Bonus"; return &p.contract.top_pitcher_award_bonus;
    case ID_MINIMUM_PA_BONUS: name = "Minimum PA Bonus"; return &p.contract.minimum_pa_bonus;
    case ID_MINIMUM_IP_BONUS: name = "Minimum IP Bonus"; return &p.contract.minimum_ip_bonus;
    default: return nullptr;
    }
}

// Reads whichever pointer is set; an id unknown to whole_field has none and yields an empty text.
std::string whole_text(const WHOLE_FIELD& f) {
    if (f.byte != nullptr) return std::to_string(*f.byte);
    if (f.word != nullptr) return std::to_string(*f.word);
    if (f.wide != nullptr) return std::to_string(*f.wide);
    return {};
}

void refresh_all() {
    // The main area's page may be of another type or absent, in which case the cast gives null and
    // just the area refresh runs. The page is marked first so that its request is in place when
    // the areas are refreshed.
    if (PAGE_BASE* page = dynamic_cast<PAGE_BASE*>(static_cast<WM_PAGE_BASE*>(get_area_current_page(WM_AREA_MAIN))))
        page->request_refresh();
    wm_refresh_all_areas();
}

// The change of club (event 304).
void change_team(PLAYER& player, int32_t team_id) {
    // Moves the player through the clubs' own roster methods instead of writing team_id directly,
    // so the rosters are handled along with the player. Choosing his present club returns at once
    // and leaves both roster and contract alone.
    DATABASE* db = gs_game_database;
    if (db == nullptr || team_id == player.team_id) return;
    TEAM* old_team = player.team_id > 0 ? db->get_team(player.team_id) : nullptr;
    // Team 0 is the "None (Free Agent)" entry. The old club releases him and its roster is then
    // managed without him; a player who has no club needs nothing done. Returning here keeps the
    // free_agent reset at the end from undoing the release.
    if (team_id == 0) {
        if (old_team != nullptr) {
            old_team->make_player_free_agent(player, true, false);
            old_team->manage_roster_ai(false, false, true);
        }
        return;
    }
    // For a move, the release from the old club comes before the new placement, so he is never
    // placed while still with the old one. The second argument is false here and true for a plain
    // release.
    if (old_team != nullptr) old_team->make_player_free_agent(player, false, false);
    if (TEAM* team = db->get_team(team_id)) {
        // A club with a parent is an affiliate, and the major league flag is dropped before the
        // placement so that the placement already sees the changed contract.
        if (team->parent_team_id > 0) player.contract.is_major = 0;
        team->place_player_on_team(player);
        team->manage_roster_ai(false, false, true);
    }
    // The release above went through make_player_free_agent, so the free agent mark is cleared
    // once he has a club again, and offers still open from other clubs are voided.
    player.free_agent = 0;
    player.void_contract_offers();
}

}  // namespace

void build_editor_basic_grid(PLAYER_PAGE& page, PLAYER& player, WM_GRID& grid, int32_t row_height) {
    // page.editor must already exist, as it is dereferenced without a test. Building is not purely
    // reading: the birth city and a contract length of 0 can be changed in the player along the
    // way.
    PLAYER_EDITOR& e = *page.editor;
    DATABASE* db = gs_game_database;
    const WORLD* world = db != nullptr ? db->world : nullptr;
    // One entry for each cell of a row: the array passed to put_grid_row must match the number of
    // cells in the braces.
    static const int16_t one[] = {1};
    static const int16_t two[] = {3, 2};
    static const int16_t three[] = {3, 1, 2};
    // Shared by all the lambdas below, which each advance it by one, so rows appear in the order
    // of the calls and a skipped section leaves no gap.
    int32_t row = 0;
    auto title = [&](const char* text) { put_grid_row(grid, row++, {grid_text_cell("GRID_TITLE_LEFT", text)}, one); };
    auto caption = [](const char* text) { return grid_text_cell("PANEL_PROFILE_LABEL", text); };
    // Takes the shown text from whole_field, the table the handler writes through. An id missing
    // from that table would show an empty field.
    auto whole = [&](const char* label, int32_t id) {
        put_grid_row(grid, row++, {caption(label), make_editor_field(page, id, whole_text(whole_field(player, id)), true)}, two);
    };
    auto money = [&](const std::string& label, int32_t id) {
        std::string name;
        // The name filled in by money_field is for messages and is not used here, since the caller
        // passes its own label.
        const int32_t* amount = money_field(player, id, name);
        put_grid_row(grid, row++, {caption(label.c_str()), make_editor_field(page, id, money_text(amount != nullptr ? *amount : 0), true)},
                two);
    };
    // Adds the items before selecting, because a value can be selected only once it is in the
    // list. The box is recorded under its id and also returned, so that callers can fill it or
    // disable it afterwards.
    auto list_row = [&](const char* label, int32_t id, const std::vector<std::pair<std::string, int32_t>>& items,
                        int32_t selected) {
        WM_LIST_BOX* box = make_editor_list_box(id, row_height);
        for (const auto& [text, value] : items) box->add_item(text.c_str(), value, false);
        box->select_value(selected, true);
        e.choices[id] = box;
        put_grid_row(grid, row++, {caption(label), box}, two);
        return box;
    };

    title("Basic Information (Hit ENTER after editing!)");
    // This cell is kept in status_lines so the message line can be reached after the build. A
    // message held over from the last edit is shown again, and a single space stands for none.
    e.status_lines[0] = grid_text_cell("GRID_ENTRY_LEFT", e.message.empty() ? " " : e.message);
    put_grid_row(grid, row++, {e.status_lines[0]}, one);
    put_grid_row(grid, row++, {caption("Player ID"), grid_text_cell("GRID_ENTRY_RIGHT", std::to_string(player.id))}, two);
    put_grid_row(grid, row++, {caption("First Name"), make_editor_field(page, ID_FIRST_NAME, player.get_first_name().c_str(), false)}, two);
    put_grid_row(grid, row++, {caption("Last Name"), make_editor_field(page, ID_LAST_NAME, player.get_last_name().c_str(), false)}, two);
    put_grid_row(grid, row++, {caption("Nickname"), make_editor_field(page, ID_NICK_NAME, player.get_nick_name().c_str(), false)}, two);
    put_grid_row(grid, row++,
            {new WM_BUTTON(get_style_set("PANEL_BUTTON_SMALL"), ID_REGENERATE_NAME, page_handle_callback, 0, 0, -1, -1,
                           "Regenerate Name", nullptr, 0, WM_BUTTON_CLICK)},
            one);
    put_grid_row(grid, row++, {caption("Historical ID"), make_editor_field(page, ID_HISTORICAL_ID, player.historical_id.c_str(), true)},
            two);
    whole("Uniform Number", ID_UNIFORM);
    if (world != nullptr) {
        const int32_t year = world->current_date.year;
        // The years offered run from 60 to 15 before the game's current year: in 2024 that is 1964
        // to 2009. Without a world there is no current date, so the row is left out.
        auto* birth = new DATE_SELECTOR(ID_BIRTH_DATE, page_handle_callback, 200, row_height, player.date_of_birth, year - 60,
                                        year - 15, "DIALOG", 0);
        e.choices[ID_BIRTH_DATE] = birth;
        put_grid_row(grid, row++, {caption("Date of Birth"), birth}, two);
    }
    // The nations with their flags, the top baseball nations first; the cities the search finds.
    WM_LIST_BOX* nations = list_row("Nationality", ID_NATIONALITY, {}, 0);
    fill_nation_picker_menu(*nations, player.nation_id);
    std::vector<std::pair<std::string, int32_t>> faces;
    for (int32_t type = 0; type <= 5; ++type) faces.emplace_back(UTILITY_FUNCTIONS::get_ethnicity_string(type), type);
    list_row("Facial Type", ID_FACIAL_TYPE, faces, player.facial_type);
    put_grid_row(grid, row++, {caption("City Search (hit ENTER)"), make_editor_field(page, ID_CITY_SEARCH, e.city_search, false)}, two);
    WM_LIST_BOX* cities = list_row("Select City of Birth", ID_BIRTH_CITY, {}, 0);
    // The picker returns the city it settled on and that is stored at once, so the player agrees
    // with what the list shows, for instance after his nation or the search text has changed.
    player.city_of_birth_id = fill_city_picker_menu(*cities, player.nation_id, e.city_search, player.city_of_birth_id);
    put_grid_row(grid, row++,
            {caption("Height (in Centimetres)"), make_editor_field(page, ID_HEIGHT, std::to_string(player.height), true),
             e.cells["height"] = grid_text_cell("GRID_ENTRY_LEFT",
                                           std::string(" => ") + UTILITY_FUNCTIONS::get_player_height_string(
                                                                     static_cast<uint8_t>(player.height)))},
            three);
    put_grid_row(grid, row++,
            {caption("Weight (in Pounds)"), make_editor_field(page, ID_WEIGHT, std::to_string(player.weight), true),
             e.cells["weight"] = grid_text_cell("GRID_ENTRY_LEFT",
                                           std::string(" => ") + UTILITY_FUNCTIONS::get_player_weight_string(player.weight))},
            three);
    list_row("Bats", ID_BATS,
             {{get_handedness_string(1, true).c_str(), 1}, {get_handedness_string(2, true).c_str(), 2},
              {get_handedness_string(3, true).c_str(), 3}},
             player.bats);
    list_row("Throws", ID_THROWS, {{get_handedness_string(1, true).c_str(), 1}, {get_handedness_string(2, true).c_str(), 2}},
             player.throws);
    std::vector<std::pair<std::string, int32_t>> positions;
    for (int32_t value = 2; value <= 13; ++value) positions.emplace_back(get_position_string(value, true, false).c_str(), value);
    // One list covers both fields: values 2 to 10 are positions, 11 to 13 are pitching roles. A
    // pitcher has position 1, which is not in the list, so his role is selected instead; a player
    // with position 1 and role 12 shows entry 12.
    list_row("Position/Role", ID_POSITION, positions, player.position == 1 ? player.role : player.position);
    // Value 7 is put in front of 0 to 6 by hand, so the order of the list is not the order of the
    // numbers. Code that reads the choice must go by the value and not by the row.
    std::vector<std::pair<std::string, int32_t>> popularity = {{"Disliked", 7}};
    for (int32_t value = 0; value <= 6; ++value) popularity.emplace_back(get_popularity_string(value).c_str(), value);
    list_row("Local Popularity", ID_LOCAL_POPULARITY, popularity, player.local_pop);
    list_row("National Popularity", ID_NATIONAL_POPULARITY, popularity, player.national_pop);
    put_grid_row(grid, row++, {check_cell(e, ID_LOCK_POPULARITY, "Lock popularity ratings", player.lock_popularity != 0)}, one);

    title("Team Information, Select new Team");
    std::vector<std::pair<std::string, int32_t>> leagues = {{"No League selected", 0}};
    for (int32_t i = 0; world != nullptr && i < world->leagues.get_count(); ++i) {
        const auto* league = static_cast<const LEAGUE*>(world->leagues.get(i));
        // Deleted leagues stay in the world's list and have to be skipped here.
        if (league == nullptr || league->deleted != 0) continue;
        leagues.emplace_back(std::string(league->name.c_str()) + " (" +
                                 get_league_level_string(league->league_level, false).c_str() + ")",
                             league->league_id);
    }
    list_row("League", ID_TEAM_LEAGUE, leagues, e.team_list_league_id);
    // The clubs of the chosen league: "name nickname (league)", an affiliate's "(parent, league - level)"; the
    // list takes a choice only once a league is chosen (no choice can release the player by accident).
    std::vector<std::pair<std::string, int32_t>> teams = {{"None (Free Agent)", 0}};
    // The chosen league is a filter kept in the editor, not the player's own league. Picking one
    // changes nothing in the player until a club is picked too.
    const LEAGUE* team_league = db != nullptr && e.team_list_league_id > 0 ? db->get_league(e.team_list_league_id) : nullptr;
    for (int32_t i = 0; team_league != nullptr && i < db->teams.get_count(); ++i) {
        // Team ids count from 1 while the loop counts from 0, hence i + 1. Inactive clubs,
        // all-star teams and clubs of other leagues are passed over.
        const TEAM* team = db->get_team(i + 1);
        if (team == nullptr || team->inactive != 0 || team->allstar_team != 0 || team->league_id != team_league->league_id)
            continue;
        std::string text = std::string(get_full_name(*team, true).c_str()) + " (";
        if (team->parent_team_id > 0) {
            text += std::string(db->get_team_abbreviation(team->parent_team_id).c_str()) + ", " +
                    team_league->name.c_str() + " - " + get_league_level_string(team_league->league_level, false).c_str();
        } else {
            text += team_league->name.c_str();
        }
        teams.emplace_back(text + ")", team->team_id);
    }
    WM_LIST_BOX* team_list = list_row("Team", ID_TEAM, teams, player.team_id);
    // Pairs with the ID_TEAM branch of the handler, which also refuses a choice while no league is
    // chosen.
    if (e.team_list_league_id <= 0) team_list->set_enabled(false);

    // These rows depend on a world setting; with it off, the stored values stay as they are and
    // simply have no row.
    if (world != nullptr && world->personality_ratings_enabled != 0) {
        title("Personality (Range 1 - 200)");
        whole("Leadership Ability", ID_LEADERSHIP);
        whole("Desire for Winner", ID_WINNER);
        whole("Loyalty", ID_LOYALTY);
        whole("Greed", ID_GREED);
        whole("Work Ethic", ID_WORK_ETHIC);
        whole("Intelligence", ID_INTELLIGENCE);
    }
    title("Morale (Range -500 ... +500)");
    whole("Team Performance", ID_MORALE_TEAM);
    whole("Team Transactions", ID_MORALE_TRANSACTIONS);
    whole("Player Performance", ID_MORALE_PLAYER);
    whole("Role on Team (-5000...5000)", ID_MORALE_ROLE);
    title("Suspension Data");
    put_grid_row(grid, row++, {caption("Status"), check_cell(e, ID_SUSPENDED, "Suspended", player.suspended != 0)}, two);
    whole("Games suspended", ID_GAMES_SUSPENDED);
    title("Injury Data");
    whole("Injury Time left (in Days)", ID_INJURY_DAYS);
    std::vector<std::pair<std::string, int32_t>> injuries = {{"None", 0}};
    // The list holds untyped pointers and may contain empty slots, so each is tested before its
    // name is read. Value 0 is kept for "None".
    for (int32_t i = 0; db != nullptr && i < db->injuries.get_count(); ++i)
        if (const auto* injury = static_cast<const INJURY*>(db->injuries.get(i)))
            injuries.emplace_back(injury->name.c_str(), injury->injury_id);
    list_row("Diagnosis", ID_DIAGNOSIS, injuries, player.injury_id);
    put_grid_row(grid, row++, {caption("Severity"), check_cell(e, ID_CAREER_ENDING, "Career-Ending Injury", player.injury_career_ending != 0)},
            two);
    whole("DL Time left (in Days)", ID_DL_DAYS);
    whole("DtD-Injury Effect (in %)", ID_DTD_EFFECT);
    whole("Overall Proneness (1 - 200)", ID_PRONE_OVERALL);
    whole("Back Proneness (1 - 200)", ID_PRONE_BACK);
    whole("Legs Proneness (1 - 200)", ID_PRONE_LEGS);
    whole("Arm Proneness (1 - 200)", ID_PRONE_ARM);
    title("Draft List Status");
    put_grid_row(grid, row++, {check_cell(e, ID_DRAFT_LIST, "Unavailable for draft lists", player.unavailable_for_draft_lists != 0)}, one);

    LEAGUE* league = roster_league(player);
    // A player with neither a current nor a last league that can be found has no service or
    // contract rules to follow, so the grid ends here.
    if (league == nullptr) return;
    // The league's own rule is read without the 172 day default: a rule of 0 means the whole
    // section is left out, so the previews below get a nonzero year length.
    const int32_t per_year = league->rules_min_service_days;
    if (per_year != 0) {
        title("Roster Status Data");
        // The type is offered just for players without a club. The stored values are 0, 2 and 3,
        // with no entry for 1.
        if (player.team_id <= 0)
            list_row("Free Agent Type", ID_FREE_AGENT_TYPE, {{"None", 0}, {"Type B", 2}, {"Type A", 3}}, player.free_agent_type);
        put_grid_row(grid, row++,
                {caption("Total Major League Service Days"),
                 make_editor_field(page, ID_SERVICE_DAYS, std::to_string(player.mlb_service_days), true),
                 e.cells["service"] = grid_text_cell("GRID_ENTRY_LEFT", service_preview(player.mlb_service_days, per_year))},
                three);
        put_grid_row(grid, row++,
                {caption("Total 40-Man Roster Service Days"),
                 make_editor_field(page, ID_SECONDARY_DAYS, std::to_string(player.secondary_service_days), true),
                 e.cells["secondary"] = grid_text_cell("GRID_ENTRY_LEFT", service_preview(player.secondary_service_days, per_year))},
                three);
        whole("Total Pro Service Years", ID_PRO_YEARS);
        if (league->rules_minor_league_options != 0) whole("Number of Options Used", ID_OPTIONS_USED);
    }
    // Without financials in the league neither the contract nor the extension rows are built, and
    // the stored contracts are left as they are.
    if (league->rules_financials == 0) return;
    title("Salary Data");
    PLAYER_CONTRACT& c = player.contract;
    put_grid_row(grid, row++, {caption("Contract Type"), check_cell(e, ID_CONTRACT_MAJOR, "Major League Contract", c.is_major != 0)}, two);
    if (c.is_major != 0) {
        // A major league contract has at least one year. Ticking the contract box does not set the
        // length itself, so this line supplies it on the rebuild that follows; the length list
        // starts at 1 and the loops below need a year to show.
        if (c.years == 0) c.years = 1;
        std::vector<std::pair<std::string, int32_t>> lengths;
        for (int32_t y = 1; y <= CONTRACT_MAX_YEARS; ++y) lengths.emplace_back(std::to_string(y), y);
        list_row("Contract Length in Years", ID_CONTRACT_YEARS, lengths, c.years);
        std::vector<std::pair<std::string, int32_t>> years;
        // The label counts from 1 and the stored value from 0: "1st" stores 0, and a three year
        // contract offers the values 0, 1 and 2.
        for (int32_t y = 0; y < c.years; ++y) years.emplace_back(get_ordinal_string(y + 1).c_str(), y);
        list_row("Current Year of Contract", ID_CONTRACT_CURRENT_YEAR, years, c.current_year);
        // One salary row for each contract year, held to CONTRACT_MAX_YEARS as well so that a
        // larger stored length cannot run past the salary array or out of the block of ids.
        for (int32_t y = 0; y < c.years && y < CONTRACT_MAX_YEARS; ++y)
            money("Salary in Year #" + std::to_string(y + 1), ID_SALARY_FIRST + y);
        whole("Contract signed in Year", ID_CONTRACT_SEASON);
        if (c.years > 1) {
            // Folds the two option flags into one list value: team alone is 1, player alone is 2,
            // both together are 3, the mutual option. Both must be tested first, or a mutual
            // option would show as a team option. The handler splits the value up again.
            const int32_t option = c.last_year_team_option != 0 && c.last_year_player_option != 0 ? 3
                                   : c.last_year_team_option != 0                                 ? 1
                                   : c.last_year_player_option != 0                               ? 2
                                                                                                  : 0;
            list_row("Last Contract Year Optional?", ID_CONTRACT_OPTION,
                     {{"No Option", 0}, {"Team Option", 1}, {"Player Option", 2}, {"Mutual Option", 3}}, option);
        }
        money("Best Hitter Award Bonus", ID_HITTER_AWARD);
        money("Best Pitcher Award Bonus", ID_PITCHER_AWARD);
        whole("Minimum PA", ID_MINIMUM_PA);
        money("Minimum PA Bonus", ID_MINIMUM_PA_BONUS);
        whole("Minimum IP", ID_MINIMUM_IP);
        money("Minimum IP Bonus", ID_MINIMUM_IP_BONUS);
        put_grid_row(grid, row++, {check_cell(e, ID_NO_TRADE, "No-trade clause", c.no_trade != 0)}, one);
        // This box and the next edit the same two flags as the option list above, and unlike the
        // list they are also built for a one year contract.
        put_grid_row(grid, row++, {check_cell(e, ID_PLAYER_OPTION, "Last year is player option", c.last_year_player_option != 0)}, one);
        put_grid_row(grid, row++, {check_cell(e, ID_TEAM_OPTION, "Last year is team option", c.last_year_team_option != 0)}, one);
    }
    title("Contract Extension");
    // A reference to the stored extension, not a copy. It counts as present when it is major
    // league and has at least one year, so both are tested for the tick and for the rows.
    PLAYER_CONTRACT& x = player.club().contract_extension;
    put_grid_row(grid, row++,
            {caption("Contract Type"), check_cell(e, ID_EXTENSION_MAJOR, "Major League Contract", x.is_major != 0 && x.years > 0)},
            two);
    if (x.is_major != 0 && x.years > 0) {
        std::vector<std::pair<std::string, int32_t>> lengths;
        // Starts at 0, unlike the contract list, because choosing 0 years takes the extension
        // away: the next build then shows the box without a tick and no salary rows.
        for (int32_t y = 0; y <= CONTRACT_MAX_YEARS; ++y) lengths.emplace_back(std::to_string(y), y);
        list_row("Contract Length in Years", ID_EXTENSION_YEARS, lengths, x.years);
        for (int32_t y = 0; y < x.years && y < CONTRACT_MAX_YEARS; ++y)
            money("Salary in Year #" + std::to_string(y + 1), ID_EXTENSION_SALARY_FIRST + y);
    }
}

// One event of the grid; false when the id is not the grid's.
bool handle_editor_basic_event(PLAYER_PAGE& page, PLAYER& player, int32_t id, WM_SCREEN_OBJECT* object, int32_t& result) {
    // Handled ids return true even when the input is refused or ignored, so the caller can pass
    // false results on to other handlers. page.editor must exist here as well.
    PLAYER_EDITOR& e = *page.editor;
    auto* field = dynamic_cast<WM_TEXT_EDIT*>(object);
    auto* list = dynamic_cast<WM_LIST_BOX*>(object);
    auto* box = dynamic_cast<WM_CHECK_BOX*>(object);
    const char* text = field != nullptr ? field->get_text() : nullptr;
    const int32_t chosen = list != nullptr ? static_cast<int32_t>(list->selected_value) : 0;
    const bool ticked = box != nullptr && box->is_checked();
    // Needed after edits that change which rows or entries the grid shows. It asks for the refresh
    // and reports the change through result; the controls now on screen belong to the old build.
    auto rebuild = [&]() {
        page.request_refresh();
        result = PLAYER_EDITOR_TAB_BASIC_RESULT_CHANGED;
    };
    // Clears an earlier complaint. It is called once the input has passed its checks, so a refused
    // value leaves its message standing.
    auto accepted = [&]() { set_editor_message(page, ""); };

    // Names.
    if (id == ID_FIRST_NAME || id == ID_LAST_NAME || id == ID_NICK_NAME) {
        std::string typed = text != nullptr ? text : "";
        while (!typed.empty() && typed.back() == ' ') typed.pop_back();
        while (!typed.empty() && typed.front() == ' ') typed.erase(0, 1);
        // Spaces at both ends are gone by now, so a name of nothing but spaces counts as empty.
        // First and last name refuse that, while an empty nickname is stored and so removes it.
        if (typed.empty() && id != ID_NICK_NAME) {
            set_editor_message(page, id == ID_FIRST_NAME ? "First Name takes a name" : "Last Name takes a name");
            return true;
        }
        accepted();
        if (id == ID_FIRST_NAME) player.set_first_name(typed.c_str());
        if (id == ID_LAST_NAME) player.set_last_name(typed.c_str());
        if (id == ID_NICK_NAME) player.set_nick_name(typed.c_str());
        rebuild();
        return true;
    }
    if (id == ID_REGENERATE_NAME) {
        DATABASE* db = gs_game_database;
        if (db == nullptr) return true;
        const NATION* nation = db->find_nation(player.nation_id);
        // The draw works on the whole player, so the first name id is saved before it and put back
        // afterwards, and he keeps his first name. A nation that cannot be found passes -1 in
        // place of its first language.
        const int32_t first = player.first_name_id;
        db->pick_random_names(-1, player, nation != nullptr ? nation->language_ids[0] : -1);
        player.first_name_id = first;
        accepted();
        rebuild();
        return true;
    }
    if (id == ID_CITY_SEARCH) {
        // The search text is just remembered here; the rebuild hands it to the city picker, which
        // makes the new list. Null text is stored as an empty search.
        e.city_search = text != nullptr ? text : "";
        rebuild();
        return true;
    }
    if (id == ID_BIRTH_DATE) {
        auto* selector = dynamic_cast<DATE_SELECTOR*>(object);
        DATABASE* db = gs_game_database;
        if (selector == nullptr || db == nullptr || db->world == nullptr) return true;
        player.date_of_birth = selector->get_date();
        // The age is stored beside the birth date and must be worked out again with it, measured
        // at the game's current date.
        player.age = static_cast<int16_t>(CALENDAR_DATE::get_years_between(player.date_of_birth, db->world->current_date));
        return true;
    }
    if (id == ID_HISTORICAL_ID) {
        accepted();
        player.historical_id.assign(text != nullptr ? text : "");
        return true;
    }

    // Whole numbers.
    const WHOLE_FIELD whole = whole_field(player, id);
    if (whole.name != nullptr) {
        // An emptied field is passed over without a message, so the user can clear it and type
        // anew while the stored value stays.
        if (text == nullptr || *text == '\0') return true;
        int64_t value = 0;
        // The number is read into 64 bits and checked before it is narrowed. A uniform number of
        // 300 is refused here; cast straight to a byte it would have become 300 - 256 = 44.
        if (!read_editor_whole_number(text, value) || value < whole.low || value > whole.high) {
            set_editor_message(page, range_message(whole.name, whole.low, whole.high));
            return true;
        }
        // Service days count only against the service year of the player's league: without one they stay.
        if ((id == ID_SERVICE_DAYS || id == ID_SECONDARY_DAYS) && service_days_per_year(player) <= 0) return true;
        accepted();
        // At most one pointer is set, so one of these lines writes. The store comes before the
        // switch below because its branches read the new value back from the player.
        if (whole.byte != nullptr) *whole.byte = static_cast<uint8_t>(value);
        if (whole.word != nullptr) *whole.word = static_cast<int16_t>(value);
        if (whole.wide != nullptr) *whole.wide = static_cast<int32_t>(value);
        // A preview cell exists only if its row was built, so a missing or null entry is passed
        // over.
        auto preview = [&](const char* name, const std::string& shown) {
            auto found = e.cells.find(name);
            if (found != e.cells.end() && found->second != nullptr) found->second->set_text(shown.c_str());
        };
        switch (id) {
        case ID_HEIGHT:
            preview("height", std::string(" => ") + UTILITY_FUNCTIONS::get_player_height_string(static_cast<uint8_t>(value)));
            break;
        case ID_WEIGHT: preview("weight", std::string(" => ") + UTILITY_FUNCTIONS::get_player_weight_string(player.weight)); break;
        // The flag follows the count: any games left mark him suspended, and 0 lifts it. The
        // injury days and the day-to-day effect below drive their own flags in the same way.
        case ID_GAMES_SUSPENDED: player.suspended = player.suspension_games_left != 0 ? 1 : 0; break;
        case ID_INJURY_DAYS: player.injury_is_injured = player.injury_left != 0 ? 1 : 0; break;
        case ID_DTD_EFFECT: player.injury_dtd_injury = player.dtd_injury_effect != 0 ? 1 : 0; break;
        case ID_PRO_YEARS:
            if (player.pro_service_years == 0) player.pro_service_days_this_year = 0;
            break;
        // Entering a total clears the mark for this year's option, whatever number was typed.
        case ID_OPTIONS_USED: player.option_used_this_year = 0; break;
        case ID_SERVICE_DAYS:
        case ID_SECONDARY_DAYS: {
            // Known to be positive here, because the check before the store already turned away
            // service edits without a year length; the divisions below depend on that.
            const int32_t per_year = service_days_per_year(player);
            if (id == ID_SERVICE_DAYS) {
                // The years are kept in a byte next to the days and must change with them. The cap
                // prevents wrapping: with 100 days per year, 32767 days make 327 years and 255 is
                // stored.
                player.mlb_service_years = static_cast<uint8_t>(std::min(player.mlb_service_days / per_year, 255));
                preview("service", service_preview(player.mlb_service_days, per_year));
            } else {
                player.secondary_service_years = static_cast<uint8_t>(std::min(player.secondary_service_days / per_year, 255));
                preview("secondary", service_preview(player.secondary_service_days, per_year));
            }
            break;
        }
        default: break;
        }
        return true;
    }

    // Money.
    std::string money_name;
    // Reached when the id is no whole number; a null result means it is not money either and the
    // switch takes over.
    if (int32_t* amount = money_field(player, id, money_name)) {
        if (text == nullptr || *text == '\0') return true;
        int32_t typed = 0;
        if (!read_money_amount(text, typed)) {
            set_editor_message(page, money_name + " takes an amount of money such as $1,250,000");
            return true;
        }
        // A salary is held to the league's bounds, as a contract offer is: below the minimum salary it is
        // refused, above the cash maximum asked about.
        const bool salary = (id >= ID_SALARY_FIRST && id < ID_SALARY_FIRST + CONTRACT_MAX_YEARS) ||
                            (id >= ID_EXTENSION_SALARY_FIRST && id < ID_EXTENSION_SALARY_FIRST + CONTRACT_MAX_YEARS);
        // Bonuses skip the bounds, and so does a salary typed as it already stands, which keeps
        // the question from coming up again for an unchanged amount. Both checks come before the
        // store, so a refusal leaves the old salary in place.
        if (DATABASE* db = gs_game_database; salary && db != nullptr && typed != *amount) {
            const std::string below = below_minimum_salary(*db, player.team_id, typed);
            if (!below.empty()) {
                set_editor_message(page, money_name + " " + below + " (0 for none)");
                return true;
            }
            const std::string above = above_cash_maximum(*db, player.team_id, typed);
            if (!above.empty() &&
                !ui_services().ask_question("Question", (money_name + " of " + above + ". Keep it?").c_str(), false)) {
                set_editor_message(page, money_name + " is kept as it was");
                return true;
            }
        }
        accepted();
        *amount = typed;
        // Writes the stored amount back into the field, so the user sees what was kept in the form
        // the game uses for money.
        if (auto* field = dynamic_cast<WM_TEXT_EDIT*>(object); field != nullptr && gs_game_database != nullptr)
            show_stored_money(*field, *gs_game_database, typed);
        return true;
    }

    PLAYER_CONTRACT& c = player.contract;
    // Both references lead to the stored contracts, so the assignments in the branches below are
    // the edits themselves.
    PLAYER_CONTRACT& x = player.club().contract_extension;
    switch (id) {
    case ID_BATS:
        if (chosen >= 1 && chosen <= 3) player.bats = static_cast<uint8_t>(chosen);
        return true;
    case ID_NATIONALITY:
        // An unknown nation is ignored. A valid one also drops the search text, which was meant
        // for the former nation's cities, and the rebuild then fills the city list for the new
        // one.
        if (gs_game_database == nullptr || gs_game_database->find_nation(chosen) == nullptr) return true;
        player.nation_id = chosen;
        e.city_search.clear();
        rebuild();
        return true;
    case ID_FACIAL_TYPE:
        // A new type gives a new face: the old face is let go and the picture drawn again (when faces may be
        // drawn; the type is kept either way).
        if (chosen >= 1 && chosen <= 5 && chosen != player.facial_type) {
            apply_face_picture_action(player, FACE_ACTION_TYPE, chosen);
            rebuild();
        }
        return true;
    case ID_BIRTH_CITY:
        player.city_of_birth_id = chosen;
        e.city_search.clear();
        refresh_all();
        result = PLAYER_EDITOR_TAB_BASIC_RESULT_CHANGED;
        return true;
    case ID_DIAGNOSIS:
        // Just the injury id changes here. Whether he counts as injured is set by the days left
        // and by the career-ending box.
        player.injury_id = chosen;
        rebuild();
        return true;
    case ID_THROWS:
        if (chosen < 1 || chosen > 2) return true;
        player.throws = static_cast<uint8_t>(chosen);
        // The hand must be stored before the ratios are, and the ratios before the ratings are
        // drawn again. This grid itself needs no rebuild.
        editor_store_ratios(player);
        refresh_editor_ratings(page);
        return true;
    case ID_POSITION:
        if (chosen < 2 || chosen > 13) return true;
        // Undoes the folding done for the list: 12 becomes position 1 with role 12, while 6
        // becomes position 6 with role 0. Clearing the role matters, or a former pitcher would
        // keep it in the field.
        if (chosen > 10) {
            player.position = 1;
            player.role = static_cast<uint8_t>(chosen);
        } else {
            player.position = static_cast<uint8_t>(chosen);
            player.role = 0;
        }
        rebuild();
        return true;
    case ID_LOCAL_POPULARITY: player.local_pop = static_cast<uint8_t>(chosen); return true;
    case ID_NATIONAL_POPULARITY: player.national_pop = static_cast<uint8_t>(chosen); return true;
    case ID_LOCK_POPULARITY: player.lock_popularity = ticked ? 1 : 0; return true;
    case ID_TEAM_LEAGUE:
        e.team_list_league_id = chosen;
        rebuild();
        return true;
    case ID_TEAM:
        // Repeats the builder's rule that a league must be chosen first; without it a stray choice
        // of 0 would release the player. The full refresh follows because rosters of up to two
        // clubs may have changed.
        if (e.team_list_league_id <= 0 || chosen == player.team_id) return true;
        change_team(player, chosen);
        refresh_all();
        result = PLAYER_EDITOR_TAB_BASIC_RESULT_CHANGED;
        return true;
    case ID_SUSPENDED: player.suspended = ticked ? 1 : 0; return true;
    case ID_CAREER_ENDING:
        player.injury_career_ending = ticked ? 1 : 0;
        if (ticked) {
            player.injury_is_injured = 1;
            // Ticking the box makes him injured, and 1000 days are filled in if none are left, so
            // the injury does not stand with a time of 0. Days already entered are kept. Clearing
            // the box leaves both the days and the injured flag as they are.
            if (player.injury_left == 0) player.injury_left = 1000;
        }
        rebuild();
        return true;
    case ID_DRAFT_LIST: player.unavailable_for_draft_lists = ticked ? 1 : 0; return true;
    case ID_FREE_AGENT_TYPE: player.free_agent_type = chosen; return true;
    case ID_CONTRACT_MAJOR:
        // Clearing the box hides the contract rows but keeps the length and salaries, which show
        // again when it is ticked.
        c.is_major = ticked ? 1 : 0;
        rebuild();
        return true;
    case ID_CONTRACT_YEARS:
        if (chosen < 1 || chosen > CONTRACT_MAX_YEARS) return true;
        c.years = static_cast<uint8_t>(chosen);
        // The current year counts from 0 and must stay below the length. Cutting a five year
        // contract in its fourth year (value 3) to three years gives 3 >= 3, so it goes back to
        // the first year. Salaries beyond the new length are hidden, not cleared.
        if (c.current_year >= c.years) c.current_year = 0;
        rebuild();
        return true;
    case ID_CONTRACT_CURRENT_YEAR:
        if (chosen < 0 || chosen >= c.years) return true;
        c.current_year = static_cast<uint8_t>(chosen);
        rebuild();
        return true;
    case ID_CONTRACT_OPTION:
        // Value 3 sets both flags and 0 clears both, the reverse of the folding in the builder.
        c.last_year_team_option = chosen == 1 || chosen == 3 ? 1 : 0;
        c.last_year_player_option = chosen == 2 || chosen == 3 ? 1 : 0;
        rebuild();
        return true;
    case ID_NO_TRADE: c.no_trade = ticked ? 1 : 0; return true;
    case ID_PLAYER_OPTION: c.last_year_player_option = ticked ? 1 : 0; return true;
    case ID_TEAM_OPTION: c.last_year_team_option = ticked ? 1 : 0; return true;
    case ID_EXTENSION_MAJOR:
        if (ticked) {
            x.is_major = 1;
            // The builder shows an extension only with at least one year, so a length of 0 is
            // raised to 1 or the new tick would vanish on the rebuild.
            if (x.years == 0) x.years = 1;
        } else {
            // Clearing the box replaces the whole stored extension with a fresh contract, so
            // lengths and salaries typed before are gone. The contract box above keeps its data
            // instead.
            x = PLAYER_CONTRACT();
            x.is_major = 0;
        }
        rebuild();
        return true;
    case ID_EXTENSION_YEARS:
        if (chosen < 0 || chosen > CONTRACT_MAX_YEARS) return true;
        x.years = static_cast<uint8_t>(chosen);
        // Same rule as for the contract. A length of 0 also ends up here and sets the current year
        // to 0, since any value is at least 0.
        if (x.current_year >= x.years) x.current_year = 0;
        rebuild();
        return true;
    default: return false;
    }
}
