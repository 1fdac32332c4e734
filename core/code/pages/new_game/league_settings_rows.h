// The rows of the league settings grids that the new game page's league editor and the game setup page's
// league tabs both show: the settings tabs built from the league settings table, the names of the league,
// its sub-leagues, divisions and teams, the award names, and the stores of the names and the dates. Each
// page gives the codes its page events use and keeps its own date selectors.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "pages/new_game/new_game_page_widgets.h"
#include "zirk/calendar_date.h"

class DATABASE;
class DATE_SELECTOR;
class LEAGUE;
struct LEAGUE_SETTING_BINDING;
class NATION;
class TEAM;
class WORLD;

// The league dates a settings grid edits through date selectors.
enum LEAGUE_DATE_KIND : uint8_t {
    LEAGUE_DATE_ROSTER_EXPANSION,
    LEAGUE_DATE_TRADE_DEADLINE,
    LEAGUE_DATE_DRAFT,
    LEAGUE_DATE_ALLSTAR,
    LEAGUE_DATE_PREFERRED_START,
    LEAGUE_DATE_KINDS,
};

// What differs between the pages that show the rows: where the widgets report, the codes of the page
// events, the years the date selectors offer and where the page keeps its selectors.
struct LEAGUE_SETTINGS_PAGE {
    WM_CALLBACK callback = nullptr;  // the widget call-back of the settings and names (user data: page)
    intptr_t page = 0;
    // Codes the page's event handler receives (through page_handle_callback).
    int32_t import_year_event = 0;
    int32_t position_range_event = 0;
    int32_t position_errors_event = 0;
    int32_t evolution_event = 0;
    int32_t evolution_topic_event = 0;
    int32_t team_nation_event = 0;          // 0: a team's nation list reports 50000 + team id to the call-back
    int32_t restore_defaults_event = 0;    // 0: no "Restore Defaults" button under the position modifiers
    int32_t customize_playoffs_code = 0;   // 0: no "Customize Playoffs" button beside custom playoffs
    int32_t first_year = 0;                // the first year the date selectors offer
    int32_t start_last_year = 0;           // the last year of the season start selector (others: first + 1)
    DATE_SELECTOR** date_selectors[LEAGUE_DATE_KINDS] = {};  // where the page keeps each selector
    WM_TEXT_EDIT** last_number_field = nullptr;             // the last number field built
    // A tab shown in two grids: 1 builds the rows of the first, 2 those of the second (SETTING_SECOND_GRID);
    // 0 builds every row in one.
    uint8_t grid_part = 0;
};

// The world's nations by short name A to Z (stable). A copy: the world's own list keeps its stored order.
std::vector<const NATION*> nations_by_short_name(const WORLD& world);
// The teams by name A to Z, equal names by id ascending.
void sort_teams_by_name(std::vector<TEAM*>& teams);

// A money setting's field, ended with Return, shows the amount stored in the world's money format.
void show_stored_league_money(WM_TEXT_EDIT* field, DATABASE& database, LEAGUE& league,
                              const LEAGUE_SETTING_BINDING& binding);

// The rows of one settings tab of the league settings table (the table's own tab number).
void add_league_settings_rows(new_game_widgets::GRID_ROWS& rows, DATABASE& database, LEAGUE& league, uint8_t table_tab,
                              int32_t width, const LEAGUE_SETTINGS_PAGE& page);

// How the name rows are laid out: the caption and field weights of the sub-league rows and of the division
// rows, and the style of the team heading labels.
struct LEAGUE_NAME_ROWS_LAYOUT {
    const int16_t* sub_league_pair = EQUAL_TWO_COLUMNS;
    const int16_t* division_pair = EQUAL_TWO_COLUMNS;
    const char* team_heading_style = "GRID_TITLE_LEFT";
};

// The name and abbreviation rows of the first two sub-leagues, each division's name and its teams' rows
// (name, nickname, abbreviation, nation and, with parents, the affiliation); width is the grid's.
void add_league_name_rows(new_game_widgets::GRID_ROWS& rows, DATABASE& database, LEAGUE& league, int32_t width,
                          const LEAGUE_NAME_ROWS_LAYOUT& layout, bool with_affiliation,
                          const std::vector<TEAM*>& parents, const std::vector<const NATION*>& nations,
                          const LEAGUE_SETTINGS_PAGE& page);
// The "Award Names Setup" heading and the five award name rows.
void add_award_name_rows(new_game_widgets::GRID_ROWS& rows, LEAGUE& league, int32_t column,
                         const LEAGUE_SETTINGS_PAGE& page);

// Stores a names report: league name (200) and abbreviation (400), sub-league names (201, 202) and
// abbreviations (401, 402) with those of the sub-league's All-Star team, division names (250 on, 301 on),
// award names (500 to 503, 514), team names, nicknames and abbreviations (10000, 20000, 30000 + team id)
// and a team's affiliation (40000 + team id). False when the code is none of them. An emptied name (the award
// names aside) is not stored; confirmed empty (Return), *problem says so.
bool store_league_name(DATABASE& database, LEAGUE& league, int32_t code, WM_SCREEN_OBJECT* object,
                       std::string* problem = nullptr);

// The club leaves its parent club (the parent's slot emptied), and joins another (0: none). In the world played
// its players and coaches take the organisation that follows.
void unlink_from_parent(DATABASE& database, TEAM& team);
void link_to_parent(DATABASE& database, TEAM& team, int32_t parent_id);

// The date a selector of the kind edits.
CALENDAR_DATE& league_date(LEAGUE& league, LEAGUE_DATE_KIND kind);
// The kind of the selector among the page's, or LEAGUE_DATE_KINDS for none of them.
LEAGUE_DATE_KIND league_date_kind(const LEAGUE_SETTINGS_PAGE& page, const DATE_SELECTOR* selector);
// Stores a chosen date. A draft date in January or February becomes March of its year (the day kept, 1
// when March has no such day); true then, and the page shows "The draft is only possible in March or
// later!".
bool store_league_date(LEAGUE& league, LEAGUE_DATE_KIND kind, CALENDAR_DATE date);
