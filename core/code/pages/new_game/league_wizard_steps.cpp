// The league creation wizard's pages: the welcome page, the structure, standard league and names steps,
// the minor leagues, the season standard and drafts, the schedule and playoffs, the picture options, and
// the manager and universe page; each with the call-back of its widgets.
#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "browser/help_engine.h"
#include "creation/standard_leagues.h"
#include "creation/team_cities.h"
#include "database/database.h"
#include "framework/app_settings.h"
#include "framework/grid_rows.h"
#include "framework/hyper_text.h"
#include "framework/local_user.h"
#include "model/league/division.h"
#include "model/league/league.h"
#include "model/league/league_playoffs.h"
#include "model/league/sub_league.h"
#include "model/staff/human_manager.h"
#include "model/team/team.h"
#include "model/world/nation.h"
#include "model/world/world.h"
#include "mytools/ui_services.h"
#include "pages/new_game/league_settings_rows.h"
#include "pages/new_game/league_wizard.h"

#include "creation/historical/historical_importer.h"
#include "pages/new_game/import_historical_dialog.h"
#include "pages/new_game/new_game_page.h"
#include "pages/new_game/new_game_page_widgets.h"
#include "wm_date_selector.h"
#include "wm_system.h"

using namespace new_game_widgets;

namespace {

// The pre-defined structures of the first fictional step: sub-leagues, divisions each, teams a division
// (the 11th has its own numbers).
struct PREDEFINED_STRUCTURE {
    // The text shown in the pre-defined list on the structure page. The totals in it are plain
    // text, so a changed shape needs its caption changed by hand: row 6 says 24 teams because 1 x
    // 3 x 8 = 24.
    const char* label;
    int32_t sub_leagues;
    // Divisions in one sub-league, not in the whole league. Both sub-leagues of a two-sub-league
    // shape get the same number.
    int32_t divisions;
    // Teams in one division. The 30-team row holds 0 here because its divisions differ in size;
    // apply_predefined_structure writes its real numbers over that 0.
    int32_t teams;
};
// A row's position is part of its meaning: the list box gives row i the value i + 1, and
// apply_predefined_structure reads row choice - 1 and treats choice 11 specially. Inserting or
// moving a row means adjusting that 11, and a different row count means adjusting the 13 in the
// loop and in the range check.
constexpr PREDEFINED_STRUCTURE predefined_structures[13] = {
    {"1 sub league, 1 division, 4 total teams", 1, 1, 4},
    {"1 sub league, 1 division, 8 total teams", 1, 1, 8},
    {"1 sub league, 1 division, 12 total teams", 1, 1, 12},
    {"1 sub league, 2 divisions, 8 total teams", 1, 2, 4},
    {"1 sub league, 2 divisions, 16 total teams", 1, 2, 8},
    {"1 sub league, 3 divisions, 24 total teams", 1, 3, 8},
    {"2 sub leagues, 1 division each, 8 total teams", 2, 1, 4},
    {"2 sub leagues, 1 division each, 16 total teams", 2, 1, 8},
    {"2 sub leagues, 2 divisions each, 16 total teams", 2, 2, 4},
    {"2 sub leagues, 2 divisions each, 24 total teams", 2, 2, 6},
    {"2 sub leagues, 3 divisions each, 30 total teams (MLB setup)", 2, 3, 0},
    {"2 sub leagues, 3 divisions each, 24 total teams", 2, 3, 4},
    {"2 sub leagues, 4 divisions each, 40 total teams", 2, 4, 5},
};

// The buttons of the standard leagues: caption, code, the group the preset builders make, its first id.
struct STANDARD_BUTTON_ROW {
    const char* caption;
    // The value the button reports. on_standard_code finds the row by this code, not by position.
    int32_t code;
    STANDARD_LEAGUE_GROUP group;
    // Serves two purposes: the button is disabled while a league with this id exists undeleted,
    // and after a successful build it becomes the wizard's league_id, so the following pages edit
    // this league.
    int32_t league_id;
};
// The order here is just the order of the buttons on the page. The codes need not ascend, as 6029
// before 6026 shows, but they have to be distinct because the first matching row wins.
constexpr STANDARD_BUTTON_ROW standard_buttons[10] = {
    {"Major American League (2 subleagues, 3 divisions each, 30 total teams + 13 minor leagues)", 6020, STANDARD_MAJOR, 1},
    {"Japan Premier Baseball League (2 subleagues, 6 teams each, 12 total teams + 1 minor league)", 6021, STANDARD_JAPAN, 2},
    {"Korea Premier Baseball League (1 subleague, 8 teams)", 6022, STANDARD_KOREA, 4},
    {"Taiwan Premier Baseball League (1 subleague, 6 teams)", 6023, STANDARD_TAIWAN, 5},
    {"Mexico Summer Baseball League (2 subleagues, 8 teams each, 16 total teams)", 6024, STANDARD_MEXICO, 6},
    {"Cuba Island Baseball League (2 subleagues, 2 divisions each, 16 total teams)", 6025, STANDARD_CUBA, 7},
    {"Mexico Winter Circuit (1 subleague, 8 teams)", 6029, STANDARD_MEXICAN_WINTER, 64},
    {"Dominican Winter Circuit (1 subleague, 6 teams)", 6026, STANDARD_DOMINICAN_WINTER, 61},
    {"Puerto Rico Winter Circuit (1 subleague, 6 teams)", 6027, STANDARD_PUERTO_RICAN_WINTER, 62},
    {"Venezuela Winter Circuit (1 subleague, 2 Divisions, 4 teams each, 8 total teams)", 6028, STANDARD_VENEZUELAN_WINTER, 63},
};

constexpr int32_t CODE_PREDEFINED = 6042;
constexpr int32_t CODE_SUB_LEAGUES = 27;
constexpr int32_t CODE_DIVISIONS_1 = 28;
constexpr int32_t CODE_DIVISIONS_2 = 29;
constexpr int32_t CODE_LEAGUE_NATION = 26;
constexpr int32_t CODE_RANDOM_CITIES = 505;
constexpr int32_t CODE_RANDOM_NICKNAMES = 506;
// Base for the nation list of a single team: the code is 50000 plus the team id, so team 12
// reports 50012. on_names_code accepts offsets 0 to 9999.
constexpr int32_t CODE_TEAM_NATION = 50000;
// Base for the minor league tick boxes: levels 2 to 6 report 70002 to 70006.
constexpr int32_t CODE_MINOR_LEVEL = 70000;
constexpr int32_t CODE_STANDARD_SEASON = 6049;
constexpr int32_t CODE_INAUGURAL_DRAFT = 6030;
constexpr int32_t CODE_AMATEUR_DRAFT = 1009;
constexpr int32_t CODE_DRAFT_ROUNDS = 1011;
constexpr int32_t CODE_FOREIGNERS = 6031;
constexpr int32_t CODE_GAMES = 2003;
constexpr int32_t CODE_BALANCED = 2004;
constexpr int32_t CODE_SERIES = 2005;
constexpr int32_t CODE_INTERLEAGUE = 2006;
constexpr int32_t CODE_SPLIT = 2007;
constexpr int32_t CODE_ALLSTAR = 2011;
constexpr int32_t CODE_AUTO_ALLSTAR = 2012;
constexpr int32_t CODE_PLAYOFF_MODE = 2014;
// Base for the series length of a playoff round, counted from 1: round 1 reports 2100, round 2
// reports 2101. The round names start at 2200, so the two spans stay apart as long as
// PLAYOFF_ROUND_COUNT is at most 100.
constexpr int32_t CODE_BEST_OF = 2099;
constexpr int32_t CODE_ROUND_NAME = 2199;
constexpr int32_t CODE_NO_PLAYOFFS = 2313;
constexpr int32_t CODE_FIRST_NAME = 6007;
constexpr int32_t CODE_LAST_NAME = 6006;
constexpr int32_t CODE_NATIONALITY = 6009;
constexpr int32_t CODE_BIRTH_DATE = 6008;
constexpr int32_t CODE_UNEMPLOYED = 6010;
// Base for the teams of the manager's "Select Team" menu: team 7 reports 80007. on_manager_code
// takes 80001 to 89999, so 80000 itself stands for no team.
constexpr int32_t CODE_TEAM = 80000;
constexpr int32_t CODE_COMMISSIONER = 6011;
constexpr int32_t CODE_GAME_NAME = 6017;
constexpr int32_t CODE_START_YEAR = 6016;

// A whole decimal number of the text, or false (an empty text, other characters, out of range).
bool read_whole_number(const char* text, int32_t low, int32_t high, int32_t& out) {
    // Null and empty text are refused first, since strtol would turn an empty text into 0 without
    // setting errno.
    if (text == nullptr || *text == '\0') return false;
    char* end = nullptr;
    // strtol sets errno on overflow but does not clear it on success, so an old error would
    // otherwise make a good number fail.
    errno = 0;
    const long value = std::strtol(text, &end, 10);
    // The end pointer has to reach the end of the text: "12x" and "12 " fail, while " 12" and
    // "+12" pass because strtol skips leading blanks and takes a sign. With the range 0 to 100,
    // "120" fails on the bound. On a failure the caller's variable is left untouched, and after
    // the range check the value fits an int32_t.
    if (end == text || *end != '\0' || errno != 0 || value < low || value > high) return false;
    out = static_cast<int32_t>(value);
    return true;
}

// Shows a message with a Help and an OK button above the main area. The help code and ok_code are
// what the callback later receives, so the callback has to be able to tell the two apart;
// information_callback does so by number range.
void show_information(const char* title, const char* text, int32_t help, int32_t ok_code, WM_CALLBACK callback) {
    auto* box = new MESSAGE_BOX(skin_holder(), title, text, BUTTON_CHOICE{"Help", help, 0, BUTTON_HELP},
                                BUTTON_CHOICE{"OK", ok_code, 0, BUTTON_ACKNOWLEDGE}, callback);
    if (WM_SCREEN_AREA* area = wm_area(WM_AREA_MAIN)) area->add_top_level_object(box, false);
    box->show();
}

// Answers the buttons of show_information. A number from 20000000 to 30000099 is a help topic: it
// is opened and 0 leaves the message standing. Another number, such as ID_INFORMATION_OK (6015),
// returns 4, which closes the box. Note the argument order: the code comes second here, whereas
// handle_callback takes the dialog second and the code third.
int32_t information_callback(WM_SCREEN_OBJECT*, intptr_t value, intptr_t) {
    if (value >= 20000000 && value <= 30000099) {
        open_help_for(nullptr, static_cast<int32_t>(value));
        return 0;
    }
    return 4;
}

// Fills a list with the whole numbers from first to last, both included. The number itself is the
// item's value, so a handler reads selected_value directly, with no index to shift. If first is
// above last the list stays empty.
WM_LIST_BOX* number_list(WM_CALLBACK callback, intptr_t self, int32_t code, int32_t first, int32_t last, int32_t selected,
                         int32_t width) {
    WM_LIST_BOX* list = list_box(callback, self, code, width);
    for (int32_t n = first; n <= last; ++n) list->add_item(std::to_string(n).c_str(), n, false);
    list->select_value(selected, true);
    return list;
}

// The teams of a league in the database the wizard works on.
std::vector<TEAM*> teams_of(DATABASE& database, const LEAGUE& league, bool setup) {
    // A league has separate lookups for its teams in a setup database and in a running game. Both
    // callers pass is_new_game() for the flag, so that the lookup matches the database the wizard
    // edits. The pointers are copied from the PTRARRAY into a vector that callers can filter and
    // sort freely.
    PTRARRAY list;
    if (setup) {
        league.get_teams_in_setup_database(list);
    } else {
        league.get_teams(list);
    }
    std::vector<TEAM*> teams;
    for (int32_t i = 0; i < list.get_count(); ++i) teams.push_back(list.get_as<TEAM>(i));
    (void)database;
    return teams;
}

}  // namespace

// --- Layout -------------------------------------------------------------------------------------------------

void WIZARD_DIALOG::add_text(const char* text, int32_t narrower) {
    // The text wraps at the page width less a margin of 20 and less the requested narrowing, but
    // at 40 at the least. On a content area 800 wide, narrower = 200 gives 580. The width has to
    // be final before the text is parsed, because the row height is measured from the wrapped
    // text.
    const int32_t w = std::max(content->width - 20 - narrower, 40);
    auto* hyper = new HYPER_TEXT(0, 0, w, 20, "WHITE");
    hyper->parse_tagged_text(text);
    const int32_t height = std::max(hyper->get_text_height(), row_pitch());
    // A page that starts with text and has made no grid yet gets a single-column one here. A page
    // that wants two columns therefore calls add_grid before its first add_text.
    if (content_grid == nullptr) add_grid(1, nullptr, 0, true);
    const int32_t row = content_grid->get_row_count();
    content_grid->set_row_layout(1, nullptr);
    // The height has to be set before the cell, since the row being added takes the height in
    // force at that moment. The reset to row_pitch() below gives the following rows the normal
    // height again; without it they would be as tall as this text.
    content_grid->set_row_height(height + 4);
    // A null result means the grid did not take the text in, so it still belongs to this method
    // and is deleted here.
    if (content_grid->set_cell(0, row, hyper) == nullptr) delete hyper;
    content_grid->set_row_height(row_pitch());
}

// The first call on a page decides the columns and weights. Later calls return the existing grid
// and ignore their arguments, so a second add_grid cannot change the layout; rows with other
// column widths pass their own weights to cells(). The last two parameters have no effect.
WM_GRID* WIZARD_DIALOG::add_grid(int32_t columns, const int16_t* weights, int32_t, bool) {
    // Every page is one scrolling grid over the whole content area.
    if (content_grid != nullptr) return content_grid;
    const int32_t pitch = row_pitch();
    // The grid is at least one row high even when the content area is smaller than that.
    content_grid = new WM_GRID(0, 0, content->width - 1, std::max(content->height - 1, pitch), pitch, columns, weights,
                               get_style_set("GRID_BLUE_FILL_LINES"), get_style_set("TABLE_SCROLLBAR"), nullptr, 0);
    content_grid->max_rows = -1;
    add_child(content_grid, true);
    return content_grid;
}

namespace {
// The grid's rows continue after the rows already there.
GRID_ROWS rows_after(WM_GRID* grid) {
    // A GRID_ROWS counts its rows itself and does not notice rows that add_text puts straight into
    // the grid. After each add_text the builders therefore fetch a new one before adding further
    // rows; an old one would go on at the row where the text now stands.
    GRID_ROWS rows(grid);
    rows.row = grid->get_row_count();
    return rows;
}
}  // namespace

// --- Welcome ----------------------------------------------------------------------------------------------

void WIZARD_DIALOG::build_welcome() {
    // Lays out four choices, each as a spacer row and a row with a button and its description,
    // then the tick box for opening the wizard. The buttons report the ID_... codes of the header
    // through handle_callback; nothing is chosen or stored while the page is being built.
    const auto self = reinterpret_cast<intptr_t>(this);
    add_grid(1, nullptr, 0, true);
    add_text("Welcome to the Fenwold Baseball league creation wizard! It will guide you through the process of adding "
             "leagues to your baseball universe. You have the choice to add a standard league (Major League, Japanese "
             "League etc.), a historical league, a league based on a template or an entirely fictional league of any "
             "setup you like.");
    struct CHOICE {
        const char* caption;
        int32_t code;
        const char* text;
    };
    static const CHOICE choices[4] = {
        {"Create Fictional League", ID_FICTIONAL,
         "A fictional league can have any structure you want, you can choose the number of sub-leagues, divisions and "
         "teams. Players are fictional as well, created by the Fenwold Baseball player generator. You may also add minor leagues, "
         "select financial rules, schedule length and other league options."},
        {"Create Standard League", ID_STANDARD,
         "Select your league from one of the pre-defined real world league setups, for example the major leagues, "
         "japanese pro leagues, winter leagues etc. The league rules closely match those of their real-life "
         "counterparts. Players are fictional."},
        {"Create Historical League", ID_HISTORICAL,
         "Use the historical database to create any historical major league from 1871 to 2009. Teams and players are "
         "imported, rated and added to the league. Options include minor leagues, financials and special historical "
         "options, such as era-specific strategies."},
        {"Create League from Template", ID_TEMPLATE,
         "Fenwold Baseball lets you save previously set up leagues as templates. Please select this option when you "
         "want to create a new game based on such a template."},
    };
    // A quarter of the width for the button and three quarters for the text. The pixel widths
    // below follow the same split: with a content width of 800 the button is 192 wide and the text
    // wraps at 576. Changing one means changing the other.
    static const int16_t weights[2] = {1, 3};
    const int32_t text_width = std::max(content->width * 3 / 4 - 24, 40);
    for (const CHOICE& choice : choices) {
        GRID_ROWS line = rows_after(content_grid);
        // A row with an empty label sets the choices apart from each other.
        line.cells({GRID_ROWS::label("", "GRID_TITLE_LEFT")}, nullptr);
        auto* text = new HYPER_TEXT(0, 0, text_width, 20, "WHITE");
        text->parse_tagged_text(choice.text);
        // Measured ahead of adding the row, because the grid needs the height of the wrapped text
        // when the row is made. A short text still gets a full row, which leaves room for the
        // button.
        const int32_t height = std::max(text->get_text_height(), row_pitch()) + 4;
        auto* button = new WM_BUTTON(get_style_set("DIALOG_BUTTON_NORMAL"), self, handle_callback, 0, 0,
                                     content->width / 4 - 8, row_pitch() + 4, choice.caption, nullptr, choice.code,
                                     WM_BUTTON_CLICK);
        content_grid->set_row_height(height);
        GRID_ROWS rows = rows_after(content_grid);
        rows.cells({button, text}, weights);
        content_grid->set_row_height(row_pitch());
    }
    GRID_ROWS rows = rows_after(content_grid);
    // The tick shows a setting of the local user, not of the database, so it holds beyond the game
    // being created.
    rows.alone(check_box(handle_callback, self, ID_ALWAYS_OPEN, "Always open wizard when creating a new game",
                         local_user().always_open_wizard != 0));
}

// --- Structure --------------------------------------------------------------------------------------------

void WIZARD_DIALOG::apply_predefined_structure(int32_t choice) {
    // Layout of the buffer: values[0] is the number of sub-leagues, values[1] and values[2] their
    // division counts, values[3] to [52] the teams in the divisions of the first sub-league and
    // values[53] to [102] those of the second. The stride of 50 is the largest number of divisions
    // a sub-league can have.
    structure = LEAGUE_STRUCTURE{};
    // Slots beyond the divisions in use get 4 teams as well. When the user later raises the number
    // of divisions, the new ones start from this value.
    for (int32_t i = 3; i < LEAGUE_STRUCTURE_SIZE; ++i) structure.values[i] = 4;
    // Stored even when the choice is outside 1 to 13, so the list on the page follows what was
    // asked for. In that case the method stops after the reset and no shape is written.
    predefined_structure = choice;
    if (choice < 1 || choice > 13) return;
    const PREDEFINED_STRUCTURE& shape = predefined_structures[choice - 1];
    int32_t* v = structure.values;
    v[0] = shape.sub_leagues;
    // Choice 10 as an example: two sub-leagues with two divisions of 6 teams. values[0], [1] and
    // [2] become 2, and values[3], [4], [53] and [54] become 6, together 24 teams.
    for (int32_t s = 0; s < shape.sub_leagues; ++s) {
        v[1 + s] = shape.divisions;
        for (int32_t d = 0; d < shape.divisions; ++d) v[3 + 50 * s + d] = shape.teams;
    }
    // The 30-team shape: 4 + 5 + 5 = 14 teams in the first sub-league and 5 + 6 + 5 = 16 in the
    // second. This has to run after the general loop, which has just written the row's 0 into the
    // same slots.
    if (choice == 11) {
        static const int32_t teams[2][3] = {{4, 5, 5}, {5, 6, 5}};
        for (int32_t s = 0; s < 2; ++s)
            for (int32_t d = 0; d < 3; ++d) v[3 + 50 * s + d] = teams[s][d];
    }
}

// The reverse way of apply_predefined_structure: reads the shape of the league being made back
// into the buffer. create_minor_leagues uses it to give the affiliates the shape of their parent.
// Without a league the buffer keeps what it had.
void WIZARD_DIALOG::load_structure_from_league() {
    const LEAGUE* made = league();
    if (made == nullptr) return;
    structure = LEAGUE_STRUCTURE{};
    // Counts are cut to what the buffer can hold, so a larger league loses the surplus instead of
    // writing past its slots.
    const int32_t sub_leagues = std::min(made->sub_leagues.get_count(), LEAGUE_STRUCTURE_MAX_SUB_LEAGUES);
    structure.values[0] = sub_leagues;
    // Runs over every slot, not just the filled ones, so none keeps an undefined count. A first
    // sub-league with divisions of 5 and 6 teams gives values[1] = 2, [3] = 5, [4] = 6 and 2 in
    // [5] to [52]; 2 is the smallest number the team lists offer. A missing sub-league counts as
    // having no divisions.
    for (int32_t s = 0; s < LEAGUE_STRUCTURE_MAX_SUB_LEAGUES; ++s) {
        const SUB_LEAGUE* sub_league = s < sub_leagues ? made->get_sub_league(s) : nullptr;
        const int32_t divisions =
            sub_league != nullptr ? std::min(sub_league->divisions.get_count(), LEAGUE_STRUCTURE_MAX_DIVISIONS) : 0;
        structure.values[1 + s] = divisions;
        for (int32_t d = 0; d < LEAGUE_STRUCTURE_MAX_DIVISIONS; ++d)
            structure.values[3 + 50 * s + d] = d < divisions ? sub_league->get_division(d)->get_team_count() : 2;
    }
}

// Makes the league again from the buffer after an edit on the structure page. Parent, level and
// nation are taken from the present league and the league itself is passed as the one to replace;
// create_minor_leagues passes null there to get an additional league.
void WIZARD_DIALOG::rebuild_league() {
    LEAGUE* made = league();
    if (made == nullptr) return;
    const int32_t id =
        create_fictional_league(*database, structure, made->parent_league_id, made->league_level, made->nation_id, made);
    // An id above 0 means success. After a failure the wizard keeps its former league_id, and the
    // page is redrawn in both cases so that the lists and the team listing match the data.
    if (id > 0) league_id = id;
    rebuild_requested = 1;
}

// The page has two sources. The lists at the top show the structure buffer, while the listing
// below shows the sub-leagues, divisions and teams of the league in the database. rebuild_league
// brings the two together after each accepted change.
void WIZARD_DIALOG::build_structure(LEAGUE& made) {
    const auto self = reinterpret_cast<intptr_t>(this);
    const int32_t w = content->width;
    add_grid(2, EQUAL_TWO_COLUMNS, 0, true);
    add_text("Please select the structure of your fictional league. You can have up to 2 subleagues with 50 divisions "
             "each. Each division holds up to 50 teams. Please note the larger the league, the slower the game will "
             "run. You may also edit the names of the leagues, divisions and teams");
    GRID_ROWS rows = rows_after(content_grid);
    rows.heading("Select a Pre-Defined Structure:");
    WM_LIST_BOX* shapes = list_box(handle_callback, self, CODE_PREDEFINED, w - 20);
    // The value is i + 1 because apply_predefined_structure counts its choices from 1.
    for (int32_t i = 0; i < 13; ++i) shapes->add_item(predefined_structures[i].label, i + 1, false);
    // After a manual change predefined_structure is -1 and no entry is selected, since the shape
    // no longer has to match one in the list.
    if (predefined_structure >= 1) shapes->select_value(predefined_structure, true);
    rows.alone(shapes);
    rows.heading("Modify Structure");
    const int32_t* v = structure.values;
    rows.setting("Number of Sub Leagues", number_list(handle_callback, self, CODE_SUB_LEAGUES, 1, 2, v[0], w / 2));
    if (v[0] >= 2) {
        // Caption and list twice over, with weights 2:1:2:1. A list column is one sixth of the
        // row, hence the w / 6 for the lists in these rows.
        static const int16_t four[4] = {2, 1, 2, 1};
        rows.cells({GRID_ROWS::label("Sub League 1", "GRID_TITLE_LEFT"), GRID_ROWS::label("Sub League 2", "GRID_TITLE_LEFT")},
                   EQUAL_TWO_COLUMNS);
        rows.cells({GRID_ROWS::label("Number of Divisions"),
                    number_list(handle_callback, self, CODE_DIVISIONS_1, 1, 50, v[1], w / 6),
                    GRID_ROWS::label("Number of Divisions"),
                    number_list(handle_callback, self, CODE_DIVISIONS_2, 1, 50, v[2], w / 6)},
                   four);
        // One row per division number up to the larger of the two counts. With 2 and 4 divisions
        // there are four rows, and rows three and four have empty cells on the left.
        for (int32_t d = 0; d < std::max(v[1], v[2]); ++d) {
            const std::string caption = "Teams in Division " + std::to_string(d + 1);
            std::vector<WM_SCREEN_OBJECT*> cells(4, nullptr);
            if (d < v[1]) {
                cells[0] = GRID_ROWS::label(caption.c_str());
                // Division d of the first sub-league reports 50 + d (50 to 99) and that of the
                // second 101 + d (101 to 150), with d counted from 0. on_structure_code turns
                // these codes back into the buffer slots 3 + d and 53 + d.
                cells[1] = number_list(handle_callback, self, 50 + d, 2, 50, v[3 + d], w / 6);
            }
            if (d < v[2]) {
                cells[2] = GRID_ROWS::label(caption.c_str());
                cells[3] = number_list(handle_callback, self, 101 + d, 2, 50, v[53 + d], w / 6);
            }
            rows.cells(cells, four);
        }
    } else {
        rows.heading("Sub League 1");
        rows.setting("Number of Divisions", number_list(handle_callback, self, CODE_DIVISIONS_1, 1, 50, v[1], w / 2));
        for (int32_t d = 0; d < v[1]; ++d)
            rows.setting(("Number of Teams in Division " + std::to_string(d + 1)).c_str(),
                         number_list(handle_callback, self, 50 + d, 2, 50, v[3 + d], w / 2));
    }
    // The league as it stands, one column per sub-league.
    const int32_t sub_leagues = std::min(made.sub_leagues.get_count(), 2);
    // One list of lines for each sub-league. The flag marks the names of sub-leagues and
    // divisions, which get the title style, as against team lines.
    std::vector<std::vector<std::pair<std::string, bool>>> columns(static_cast<size_t>(sub_leagues));
    for (int32_t s = 0; s < sub_leagues; ++s) {
        const SUB_LEAGUE& sub_league = *made.get_sub_league(s);
        auto& lines = columns[static_cast<size_t>(s)];
        // Nameless sub-leagues and divisions get no line, so the listing has no blank titles.
        if (sub_league.name.get_length() > 0) lines.emplace_back(sub_league.name.c_str(), true);
        for (int32_t d = 0; d < sub_league.divisions.get_count(); ++d) {
            const DIVISION& division = *sub_league.get_division(d);
            if (division.name.get_length() > 0) lines.emplace_back(division.name.c_str(), true);
            // A division holds team ids, not teams. An id the database has no team for is passed
            // over.
            for (int32_t t = 0; t < division.get_team_count(); ++t)
                if (const TEAM* team = database->get_team(division.get_team_id(t)))
                    lines.emplace_back(std::string(team->name.c_str()) + " " + team->nickname.c_str(), false);
        }
    }
    size_t longest = 0;
    for (const auto& lines : columns) longest = std::max(longest, lines.size());
    // The grid is filled row by row, while the lines were gathered by column. The shorter column
    // is padded with empty cells until the longer one ends.
    for (size_t i = 0; i < longest; ++i) {
        std::vector<WM_SCREEN_OBJECT*> cells;
        for (const auto& lines : columns)
            cells.push_back(i < lines.size() ? GRID_ROWS::label(lines[i].first.c_str(),
                                                                lines[i].second ? "GRID_TITLE_LEFT" : "GRID_ENTRY_LEFT")
                                             : nullptr);
        rows.cells(cells, cells.size() == 2 ? EQUAL_TWO_COLUMNS : nullptr);
    }
}

// Every widget of this page is a list box, so another kind of widget is refused at once. An
// accepted choice is written to the buffer and the league is rebuilt immediately; there is no
// separate confirmation.
bool WIZARD_DIALOG::on_structure_code(LEAGUE&, WM_SCREEN_OBJECT* widget, int32_t value) {
    auto* list = dynamic_cast<WM_LIST_BOX*>(widget);
    if (list == nullptr) return false;
    const auto chosen = static_cast<int32_t>(list->selected_value);
    int32_t* v = structure.values;
    if (value == CODE_PREDEFINED) {
        // Resets the whole buffer, so earlier manual changes are lost with the choice of a shape.
        apply_predefined_structure(chosen);
    } else if (value == CODE_SUB_LEAGUES) {
        v[0] = std::clamp(chosen, 1, 2);
        // The second sub-league starts as a copy of the first.
        v[2] = v[1];
        // Copies all 50 slots and not just those in use, so that raising the division count of the
        // second sub-league later brings up the same team numbers as in the first. Changes made to
        // the second sub-league before this choice are overwritten.
        for (int32_t d = 0; d < LEAGUE_STRUCTURE_MAX_DIVISIONS; ++d) v[53 + d] = v[3 + d];
        predefined_structure = -1;
    } else if (value == CODE_DIVISIONS_1 || value == CODE_DIVISIONS_2) {
        // The team slots are not touched here. A division that becomes visible shows the number
        // already waiting in its slot, for example 4 after a pre-defined shape.
        v[value == CODE_DIVISIONS_1 ? 1 : 2] = std::clamp(chosen, 1, 50);
        predefined_structure = -1;
    } else if (value >= 50 && value <= 99) {
        // Code 52 is the third division of the first sub-league and goes to slot 5. The clamp
        // keeps 2 to 50 teams, the same range the lists offer.
        v[3 + value - 50] = std::clamp(chosen, 2, 50);
        predefined_structure = -1;
    } else if (value >= 101 && value <= 150) {
        // Code 101 is the first division of the second sub-league and goes to slot 53. Code 100
        // belongs to neither range.
        v[53 + value - 101] = std::clamp(chosen, 2, 50);
        predefined_structure = -1;
    } else {
        // Leaves before the rebuild, so a value that is not from this page does not cause the
        // league to be made anew.
        return false;
    }
    rebuild_league();
    return true;
}

// --- Standard leagues -------------------------------------------------------------------------------------

void WIZARD_DIALOG::build_standard() {
    const auto self = reinterpret_cast<intptr_t>(this);
    add_grid(1, nullptr, 0, true);
    add_text("Please select one of the Fenwold Baseball standard league setups below. These leagues try to mirror their "
             "real life counterparts, all rules & options are set properly. The players are fictional.");
    for (const STANDARD_BUTTON_ROW& row : standard_buttons) {
        auto* button = new WM_BUTTON(get_style_set("DIALOG_BUTTON_NORMAL"), self, handle_callback, 0, 0,
                                     content->width - 24, row_pitch() - 2, row.caption, nullptr, row.code,
                                     WM_BUTTON_CLICK);
        // A standard league has a fixed id, so it can exist once in a world. Its button is
        // disabled while that id is taken; a league marked as deleted does not block it.
        const LEAGUE* existing = database->get_league(row.league_id);
        button->set_enabled(existing == nullptr || existing->deleted != 0);
        GRID_ROWS rows = rows_after(content_grid);
        rows.alone(button);
    }
}

// Makes the chosen group and moves the wizard on in the same click, without "Next Step". The
// result true means that the code was handled, not that a league was made.
bool WIZARD_DIALOG::on_standard_code(int32_t value) {
    if (page_of(path, step) != WIZARD_PAGE_STANDARD) return false;
    for (const STANDARD_BUTTON_ROW& row : standard_buttons) {
        if (row.code != value) continue;
        const LEAGUE* existing = database->get_league(row.league_id);
        // The same test as for the button state. A click that arrives although the league is there
        // is swallowed, with no second build and no step forward.
        if (existing != nullptr && existing->deleted == 0) return true;
        // A group whose builder cannot make it leaves nothing behind and the wizard where it was.
        if (!create_standard_league_group(*database, row.group, current_app_settings().keep_it != 0)) {
            // A failed build may already have added some leagues of the group. They are removed
            // before the message appears; step and league_id stay unchanged, so the user can pick
            // another league.
            remove_standard_league_group(*database, row.group);
            show_information("Error!", standard_group_failure_text(row.caption).c_str(), 20000018, ID_INFORMATION_OK,
                             information_callback);
            return true;
        }
        // From here on the pages work on this league. The id and the step are both set before the
        // redraw is requested, because the next page is chosen by the step and looks up its league
        // by the id.
        league_id = row.league_id;
        ++step;
        rebuild_requested = 1;
        return true;
    }
    return false;
}

// --- Historical start -------------------------------------------------------------------------------------

void WIZARD_DIALOG::build_historical_start() {
    // Has two forms, switched by advanced_options: a short one with the season recap and a long
    // one with the rating choices and playing time limits. The season, the era and the history
    // tick come first and are common to both.
    const auto self = reinterpret_cast<intptr_t>(this);
    const int32_t w = content->width - 20;
    use_default_historical_folder(*database);
    // The options are built on the database and the handler builds its own in the same way. What
    // the page shows and what the handler changes are thus the import settings of this database.
    HISTORICAL_IMPORT_OPTIONS options(*database);
    // A year before the first supported season, such as 0, would fit none of the eras, so 1977 is
    // used as the starting choice.
    if (options.import_year < 1871) options.import_year = 1977;
    add_grid(2, EQUAL_TWO_COLUMNS, 0, true);
    add_text("Please select the year you want your historical league to start in. Supported is any season between "
             "1871 and 2009. You may also import the entire history up to the year which results in a complete "
             "history section, leaderboards and records, but this makes the import take longer.");
    GRID_ROWS rows = rows_after(content_grid);
    // The era of the start year, and the seasons of that era.
    const int32_t era = historical_era_of(options.import_year);
    WM_LIST_BOX* eras = list_box(handle_callback, self, WIZARD_CODE_HISTORICAL_ERA, w / 4);
    for (int32_t e = 0; e < 8; ++e) eras->add_item(HISTORICAL_ERAS[e].label, e, false);
    eras->select_value(era, true);
    WM_LIST_BOX* seasons = list_box(handle_callback, self, WIZARD_CODE_HISTORICAL_SEASON, w / 4);
    // The era's list is extended when the start year lies after its last season. Otherwise that
    // year would have no entry and the selection below would find nothing.
    const int32_t last = std::max(HISTORICAL_ERAS[era].last, options.import_year);
    for (int32_t year = HISTORICAL_ERAS[era].first; year <= last; ++year)
        seasons->add_item(std::to_string(year).c_str(), year, false);
    seasons->select_value(options.import_year, true);
    rows.setting("Select Season", eras);
    rows.setting("", seasons);
    if (options.import_year < 1901) rows.note("NOTE: Pre-1901 leagues start with an inaugural draft.");
    rows.alone(check_box(handle_callback, self, WIZARD_CODE_HISTORICAL_HISTORY,
                         ("Import complete history up to " + std::to_string(options.import_year)).c_str(),
                         options.import_complete_history != 0));
    // One button for both directions: the caption changes, the code stays the same, and the
    // handler flips advanced_options.
    const auto form_button = [&](const char* text) {
        return new WM_BUTTON(get_style_set("DIALOG_BUTTON_NORMAL"), self, handle_callback, 0, 0, w / 2, row_pitch() - 2,
                             text, nullptr, WIZARD_CODE_HISTORICAL_ADVANCED, WM_BUTTON_CLICK);
    };
    const auto rating_list = [&](int32_t code, std::initializer_list<std::pair<const char*, int32_t>> items,
                                 int32_t selected) {
        WM_LIST_BOX* list = list_box(handle_callback, self, code, w / 2);
        for (const auto& [text, value] : items) list->add_item(text, value, false);
        list->select_value(selected, true);
        return list;
    };
    // The short form ends here. The rating choices below are not built and keep their stored
    // values; just the replay or career choice is offered, which sets two of them at once.
    if (advanced_options == 0) {
        rows.alone(form_button("Show Advanced Options"));
        rows.setting("Optimize Player Ratings for...",
                     rating_list(WIZARD_CODE_HISTORICAL_OPTIMIZE, {{"Single-Season Replay", 1}, {"Career Play", 0}},
                                 local_user().single_season_replay != 0 ? 1 : 0));
        rows.heading((std::to_string(options.import_year) + " Season Recap:").c_str());
        // The recap is wrapped 200 narrower than the other texts on the page.
        add_text(historical_season_recap(options.import_year).c_str(), 200);
        return;
    }
    rows.alone(form_button("Show Summary"));
    std::string intro =
        "Now please select a database and the way Fenwold Baseball generates player current & potential ratings for the imported "
        "players. 'Neutralized Stats' uses park-neutralized stats for current ratings. 'Career Totals' uses the entire "
        "career of the player, 'Remaining Career' uses the stats from %y to the end of the player's career, and 'Peak "
        "Seasons' bases the potential ratings only on the peak seasons of a players entire career. Further, you can "
        "specify if the game generates proper lefty/righty split ratings or even ratings.";
    // The text above has to contain "%y". Without it find returns npos and std::string::replace
    // throws out_of_range.
    intro.replace(intro.find("%y"), 2, std::to_string(options.import_year));
    add_text(intro.c_str());
    rows = rows_after(content_grid);
    auto* path_button = new WM_BUTTON(get_style_set("DIALOG_BUTTON_NORMAL"), self, handle_callback, 0, 0, w / 3,
                                      row_pitch() - 2, "Select Path to Database", nullptr, WIZARD_CODE_HISTORICAL_PATH,
                                      WM_BUTTON_CLICK);
    // The path gets the wider cell: it is read whole.
    static const int16_t path_columns[2] = {1, 2};
    rows.cells({path_button, GRID_ROWS::label(database->import_settings.folder.get_path())}, path_columns);
    rows.setting("Base Current Ratings on...", rating_list(WIZARD_CODE_HISTORICAL_CURRENT,
                                                           {{"Real Stats", 0}, {"Neutralized Stats", 1}},
                                                           options.neutralized_stats != 0 ? 1 : 0));
    rows.setting("Base Potential Ratings on...",
                 rating_list(WIZARD_CODE_HISTORICAL_POTENTIAL,
                             {{"Career Totals", 0}, {"Remaining Years of Career", 1}, {"Peak Seasons of Career", 2},
                              {"Remaining Peak Seasons", 3}},
                             options.potential_basis));
    rows.setting("Base Fielding Ratings on...",
                 rating_list(WIZARD_CODE_HISTORICAL_FIELDING,
                             {{"Imported Season", 0}, {"3-Year Period", 1}, {"Entire Career", 2}}, options.fielding_basis));
    rows.setting("Base Pitcher Stamina on...",
                 rating_list(WIZARD_CODE_HISTORICAL_STAMINA,
                             {{"Imported Season", 0}, {"3-Year Period", 1}, {"Entire Career", 2}}, options.stamina_basis));
    rows.alone(check_box(handle_callback, self, WIZARD_CODE_HISTORICAL_SPLITS, "Generate random L/R Splits",
                         options.random_lr_splits != 0));
    add_text("You may now define playing time limits the game uses to properly adjust player ratings. If no limits are "
             "used, a player going 3-4 the entire year would get inflated ratings, and vice-versa.");
    rows = rows_after(content_grid);
    // The limit fields as data. A row without a heading continues the group of the row before it.
    // The handler works out its target from the code, so the order of the four codes matters
    // there, not here.
    const struct {
        const char* heading;
        const char* caption;
        int32_t code;
        int32_t value;
    } limits[] = {
        {"Adjust Hitters Options", "Adjust Hitters with fewer than X At-Bat", WIZARD_CODE_HISTORICAL_ADJUST_HITTERS,
         options.adjust_hitters_ab},
        {nullptr, "Weaken Hitters with fewer than X At-Bat", WIZARD_CODE_HISTORICAL_WEAKEN_HITTERS, options.weaken_hitters_ab},
        {"Adjust Pitchers Options (Starters get the quadruple number of IP applied)",
         "Adjust Pitchers with fewer than X Innings", WIZARD_CODE_HISTORICAL_ADJUST_PITCHERS, options.adjust_pitchers_ip},
        {nullptr, "Weaken Pitchers with fewer than X Innings", WIZARD_CODE_HISTORICAL_WEAKEN_PITCHERS,
         options.weaken_pitchers_ip},
    };
    for (const auto& limit : limits) {
        if (limit.heading != nullptr) rows.heading(limit.heading);
        WM_TEXT_EDIT* field = text_field(handle_callback, self, limit.code, std::to_string(limit.value).c_str(), w / 2);
        field->max_length = 10;
        rows.setting(limit.caption, field);
    }
}

// Writes the choices of the historical start into the import options as they are made; no league
// is touched yet, since the import belongs to "Next Step".
bool WIZARD_DIALOG::on_historical_start_code(WM_SCREEN_OBJECT* widget, int32_t value) {
    if (page_of(path, step) != WIZARD_PAGE_HISTORICAL_START) return false;
    HISTORICAL_IMPORT_OPTIONS options(*database);
    // The widget is one of three kinds and the other two casts give null. Each case below tests
    // the pointer it needs and otherwise returns true without storing anything.
    auto* list = dynamic_cast<WM_LIST_BOX*>(widget);
    auto* box = dynamic_cast<WM_CHECK_BOX*>(widget);
    auto* field = dynamic_cast<WM_TEXT_EDIT*>(widget);
    const int32_t chosen = list != nullptr ? static_cast<int32_t>(list->selected_value) : 0;
    const uint8_t checked = box != nullptr && box->is_checked() ? 1 : 0;
    switch (value) {
    case WIZARD_CODE_HISTORICAL_ADVANCED:
        // The form is stored in the dialog, not in the options, and the page is rebuilt to show
        // the other one.
        advanced_options = advanced_options != 0 ? 0 : 1;
        rebuild_requested = 1;
        return true;
    case WIZARD_CODE_HISTORICAL_OPTIMIZE: {
        if (list == nullptr) return true;
        // A replay rates fielding and stamina from the imported season, a career from three years.
        const bool replay = chosen == 1;
        // One choice, three settings: the user's preference and the two rating bases. Career play
        // sets both bases to 1, the three-year period. The advanced form shows the same bases, so
        // this choice replaces whatever was picked there before.
        local_user().single_season_replay = replay ? 1 : 0;
        options.fielding_basis = replay ? 0 : 1;
        options.stamina_basis = replay ? 0 : 1;
        return true;
    }
    case WIZARD_CODE_HISTORICAL_CURRENT:
        if (list != nullptr) options.neutralized_stats = chosen == 1 ? 1 : 0;
        return true;
    case WIZARD_CODE_HISTORICAL_POTENTIAL:
        if (list != nullptr) options.potential_basis = chosen;
        return true;
    case WIZARD_CODE_HISTORICAL_FIELDING:
        if (list != nullptr) options.fielding_basis = static_cast<uint8_t>(chosen);
        return true;
    case WIZARD_CODE_HISTORICAL_STAMINA:
        if (list != nullptr) options.stamina_basis = static_cast<uint8_t>(chosen);
        return true;
    case WIZARD_CODE_HISTORICAL_SPLITS:
        if (box != nullptr) options.random_lr_splits = checked;
        return true;
    case WIZARD_CODE_HISTORICAL_ADJUST_HITTERS:
    case WIZARD_CODE_HISTORICAL_WEAKEN_HITTERS:
    case WIZARD_CODE_HISTORICAL_ADJUST_PITCHERS:
    case WIZARD_CODE_HISTORICAL_WEAKEN_PITCHERS: {
        if (field == nullptr) return true;
        // A limit below 1, or text that is no number, stores 0.
        const int32_t limit = std::max(std::atoi(field->get_text()), 0);
        // The pointers stand in the order of the codes 6034 to 6037, and the offset from the first
        // code is the index: 6036 - 6034 = 2 is adjust_pitchers_ip. A new code or a changed number
        // has to keep the four consecutive and in this order.
        int32_t* const targets[] = {&options.adjust_hitters_ab, &options.weaken_hitters_ab, &options.adjust_pitchers_ip,
                                    &options.weaken_pitchers_ip};
        *targets[value - WIZARD_CODE_HISTORICAL_ADJUST_HITTERS] = limit;
        return true;
    }
    // The era, season, history and folder codes of the page are not among the cases either. They
    // return false here, which leaves them to the caller.
    default: return false;
    }
}

// --- Names ------------------------------------------------------------------------------------------------

void WIZARD_DIALOG::build_names(LEAGUE& made) {
    const auto self = reinterpret_cast<intptr_t>(this);
    const int32_t w = content->width - 20;
    add_grid(2, EQUAL_TWO_COLUMNS, 0, true);
    add_text("Now please select the league nation, enter the names of the league, divisions and teams. You may also use "
             "functions to randomize team names and nicknames.");
    GRID_ROWS rows = rows_after(content_grid);
    // Fetched once and used twice, for the league's nation list and for the rows that
    // add_league_name_rows builds.
    const std::vector<const NATION*> nations = nations_by_short_name(*database->world);
    WM_LIST_BOX* nation = list_box(handle_callback, self, CODE_LEAGUE_NATION, w / 2, true);
    for (const NATION* n : nations)
        if (WM_BUTTON* item = nation->add_item(n->name.c_str(), n->nation_id, false)) item->set_image(n->flag);
    // The flag is set on the item that add_item returns, which can be null; the nation is then
    // listed without a picture or not at all.
    nation->select_value(made.nation_id, true);
    rows.setting("League Nation", nation);
    // The codes 200 and 400 have no case in on_names_code. They fall through to store_league_name,
    // which also handles the rows added below.
    rows.setting("League Name", text_field(handle_callback, self, 200, made.name.c_str(), w / 2));
    rows.setting("League Abbreviation", text_field(handle_callback, self, 400, made.abbr.c_str(), w / 2));
    LEAGUE_SETTINGS_PAGE settings;
    // The name rows come from a builder shared with other pages. Giving it this callback and this
    // dialog makes its widgets report here.
    settings.callback = handle_callback;
    settings.page = self;
    add_league_name_rows(rows, *database, made, w, LEAGUE_NAME_ROWS_LAYOUT{}, false, {}, nations, settings);
    const int32_t button_width = content->width / 3;
    auto* cities = new WM_BUTTON(get_style_set("DIALOG_BUTTON_NORMAL"), self, handle_callback, 0, 0, button_width,
                                 row_pitch() - 2, "Randomize Cities", nullptr, CODE_RANDOM_CITIES, WM_BUTTON_CLICK);
    auto* nicknames = new WM_BUTTON(get_style_set("DIALOG_BUTTON_NORMAL"), self, handle_callback, 0, 0, button_width,
                                    row_pitch() - 2, "Randomize Nicknames", nullptr, CODE_RANDOM_NICKNAMES, WM_BUTTON_CLICK);
    rows.cells({cities, nicknames}, EQUAL_TWO_COLUMNS);
}

// Takes the nation lists and the two random buttons itself and passes the other values of the page
// to store_league_name, whose answer decides whether the value counts as handled.
bool WIZARD_DIALOG::on_names_code(LEAGUE& made, WM_SCREEN_OBJECT* widget, int32_t value) {
    if (page_of(path, step) != WIZARD_PAGE_NAMES) return false;
    auto* list = dynamic_cast<WM_LIST_BOX*>(widget);
    if (value == CODE_LEAGUE_NATION && list != nullptr) {
        // The order matters: the league and its teams get the new nation first, then the cities
        // are drawn, so the draw works on teams that already carry the new nation. Team names
        // therefore change with the league's nation, and the page has to be rebuilt.
        made.nation_id = static_cast<int32_t>(list->selected_value);
        made.set_ml_equivalencies();
        for (TEAM* team : teams_of(*database, made, is_new_game())) team->nation_id = made.nation_id;
        assign_random_team_cities(league_id, *database);
        // The leagues directly below this one get their equivalencies worked out again too,
        // because they relate to the parent that has just changed. Leagues with another parent are
        // passed over.
        for (int32_t i = 0; i < database->world->leagues.get_count(); ++i) {
            auto* other = database->world->leagues.get_as<LEAGUE>(i);
            if (other != nullptr && other->parent_league_id == league_id) other->set_ml_equivalencies();
        }
        rebuild_requested = 1;
        return true;
    }
    // The team id is the offset from 50000: 50012 is team 12. An id without a team still counts as
    // handled.
    if (value >= CODE_TEAM_NATION && value < CODE_TEAM_NATION + 10000 && list != nullptr) {
        if (TEAM* team = database->get_team(value - CODE_TEAM_NATION)) {
            team->nation_id = static_cast<int32_t>(list->selected_value);
            // The city id is looked up by the team's name within the new nation, so it has to be
            // done after nation_id is set. The name itself stays, which is why no redraw is
            // needed.
            team->city_id = database->get_city_id(team->name.c_str(), team->nation_id);
        }
        return true;
    }
    if (value == CODE_RANDOM_CITIES) {
        assign_random_team_cities(league_id, *database);
        rebuild_requested = 1;
        return true;
    }
    if (value == CODE_RANDOM_NICKNAMES) {
        assign_random_team_nicknames(*database, league_id, nullptr);
        rebuild_requested = 1;
        return true;
    }
    std::string problem;
    const bool names = store_league_name(*database, made, value, widget, &problem);
    // A reported problem means the input was not accepted as typed. The page is rebuilt so that
    // its fields show the stored names again after the message.
    if (!problem.empty()) {
        show_information("Error!", problem.c_str(), 20000018, ID_INFORMATION_OK, information_callback);
        rebuild_requested = 1;
    }
    return names;
}

// --- Minor leagues ----------------------------------------------------------------------------------------

void WIZARD_DIALOG::build_minors(LEAGUE& made) {
    const auto self = reinterpret_cast<intptr_t>(this);
    add_grid(1, nullptr, 0, true);
    add_text("Now please select the minor league leagues you want to add to your league. If none are selected, the "
             "league will use the reserve roster rule resulting in each team having an active roster and a reserve "
             "roster but no minor league affiliates.");
    GRID_ROWS rows = rows_after(content_grid);
    // Levels 2 to 6 map to minor_level_flags[0] to [4]. The boxes show flags of the dialog, not
    // existing leagues; the leagues themselves are made in create_minor_leagues.
    for (int32_t level = 2; level <= 6; ++level)
        rows.alone(check_box(handle_callback, self, CODE_MINOR_LEVEL + level, league_level_text(level, true),
                             minor_level_flags[level - 2] != 0));
    // The roster choices depend on how imported and fictional players mix, so the other roads end
    // the page here.
    if (path != WIZARD_HISTORICAL) return;
    add_text("Please specify if you want the minor leagues to require complete rosters. If enabled, the game will fill "
             "the minor leagues with fictional players. If disabled, no fictional players are generated and ghost "
             "players are used to fill empty roster spots when simulating minor league games. If you use full roster, "
             "you may block fictional players from reaching the major leagues.");
    rows = rows_after(content_grid);
    // The tick is the reverse of the stored field: full rosters required means that ghost players
    // are not allowed.
    rows.alone(check_box(handle_callback, self, WIZARD_CODE_FULL_MINOR_ROSTERS, "Require full minor league rosters",
                         made.allow_ghost_players == 0));
    // Without fictional players in the minors there are none to block.
    if (made.allow_ghost_players != 0) made.block_fictional_players = 0;
    WM_CHECK_BOX* block = check_box(handle_callback, self, WIZARD_CODE_BLOCK_FICTIONAL,
                                    "Block fictional players from reaching majors", made.block_fictional_players != 0);
    block->set_enabled(made.allow_ghost_players == 0);
    rows.alone(block);
}

// Ticking a level merely records it, and it can be changed freely until the leagues are made. The
// two roster options go directly to the league.
bool WIZARD_DIALOG::on_minors_code(LEAGUE& made, WM_SCREEN_OBJECT* widget, int32_t value) {
    if (page_of(path, step) != WIZARD_PAGE_MINORS) return false;
    auto* box = dynamic_cast<WM_CHECK_BOX*>(widget);
    const uint8_t checked = box != nullptr && box->is_checked() ? 1 : 0;
    if (value == WIZARD_CODE_FULL_MINOR_ROSTERS) {
        if (box != nullptr) made.allow_ghost_players = checked != 0 ? 0 : 1;
        // Needed because the box that blocks fictional players is enabled or disabled by this
        // choice.
        rebuild_requested = 1;
        return true;
    }
    if (value == WIZARD_CODE_BLOCK_FICTIONAL) {
        if (box != nullptr) made.block_fictional_players = checked;
        return true;
    }
    if (value < CODE_MINOR_LEVEL + 2 || value > CODE_MINOR_LEVEL + 6) return false;
    // Code 70004 is level 4 and sets flag [2]. The range check above keeps the index between 0 and
    // 4.
    if (box != nullptr) minor_level_flags[value - CODE_MINOR_LEVEL - 2] = checked;
    return true;
}

// Makes one affiliated league for each ticked level and then sets the roster rules of the main
// league to match. The rules depend on what was really made: if levels were ticked but none could
// be created, the league gets the rules for no affiliates.
void WIZARD_DIALOG::create_minor_leagues() {
    bool any = false;
    for (int32_t level = 2; level <= 6; ++level) {
        if (minor_level_flags[level - 2] == 0 || league() == nullptr) continue;
        // Read again for each level, so every minor league starts from the present shape of the
        // main league and has as many teams as it. A main league of 2 x 3 divisions and 30 teams
        // gets 30-team affiliates. The null at the end of the call asks for a new league instead
        // of a replacement.
        load_structure_from_league();
        if (create_fictional_league(*database, structure, league_id, level, 0, nullptr) > 0) any = true;
    }
    // Looked up by id after the new leagues have been added, instead of keeping a pointer across
    // the creation.
    LEAGUE* made = league();
    if (made == nullptr) return;
    if (any) {
        // With affiliates the rules for moving players between levels come into force: the 40-man
        // roster, waivers, designation for assignment, the Rule 5 draft, options and minor league
        // free agency. The other branch turns these off, because without affiliates there is no
        // level to move players to.
        made->rules_secondary_roster_limit = 40;
        made->rules_expanded_roster_limit = 40;
        made->rules_waiver_period_length = 3;
        made->rules_dfa_period_length = 10;
        made->rules_rule_5 = 1;
        made->rules_minor_league_options = 1;
        made->rules_minor_league_fa_minimum_years = 6;
    } else {
        made->rules_secondary_roster_limit = 0;
        made->rules_waiver_period_length = 0;
        made->rules_dfa_period_length = 0;
        made->rules_rule_5 = 0;
        made->rules_minor_league_options = 0;
        made->rules_minor_league_fa_minimum_years = 0;
    }
}

// Covers what happens between seasons: how players develop, whether the league expands and whether
// finances are imported. Two of the widgets depend on others, so the handler asks for a redraw
// where one choice affects the next.
void WIZARD_DIALOG::build_historical_options(LEAGUE& made) {
    const auto self = reinterpret_cast<intptr_t>(this);
    const int32_t w = content->width - 20;
    add_grid(2, EQUAL_TWO_COLUMNS, 0, true);
    add_text("The following options apply when you play multiple successive seasons. In your historical league, you can "
             "either have the players develop based on their talent ratings or the way they did in reality. If "
             "enabling the following option, players will get recalculated ratings before each season, and primary "
             "positions based on where they played in real life.");
    GRID_ROWS rows = rows_after(content_grid);
    WM_LIST_BOX* development = list_box(handle_callback, self, WIZARD_CODE_DEVELOPMENT, w / 2);
    development->add_item("Recalculate player ratings before each season using real stats", 1, false);
    development->add_item("Use talent ratings and Fenwold Baseball development engine", 0, false);
    development->add_item("Disable player development (recommended for replay leagues)", 2, false);
    // Disabled development is tested first because that choice also turns the recalculation on.
    // Tested the other way round, a league with both set would show the wrong entry.
    development->select_value(database->world->player_development_disabled != 0 ? 2
                              : made.recalc_ratings_from_stats != 0           ? 1
                                                                              : 0,
                              true);
    rows.setting("Player development...", development);
    rows.alone(check_box(handle_callback, self, WIZARD_CODE_PREVENT_POTENTIAL,
                         "Prevent recalculation of potential ratings (only applies when recalc is enabled)",
                         made.prevent_potential_recalc != 0));
    add_text("Now please select whether you want the league to expand at the proper time, and whether you want to hold "
             "an expansion draft. If enabled, the game will also automatically handle team name & nickname changes, "
             "league alignment changes, and update ballpark names and park factors.");
    rows = rows_after(content_grid);
    rows.alone(check_box(handle_callback, self, WIZARD_CODE_EXPAND, "Automatically expand league",
                         made.auto_expand_league != 0));
    // Without automatic expansion there is no expansion to draft for. The draft is switched off in
    // the league itself and its box is disabled, so an earlier tick does not stay in force unseen.
    if (made.auto_expand_league == 0) made.expansion_draft_mode = 0;
    WM_CHECK_BOX* draft = check_box(handle_callback, self, WIZARD_CODE_EXPANSION_DRAFT, "Hold expansion draft",
                                    made.expansion_draft_mode != 0);
    draft->set_enabled(made.auto_expand_league != 0);
    rows.alone(draft);
    add_text("Fenwold Baseball supports importing adjusted financial settings after each season. When you start in 1940 for "
             "example, ticket prices, attendance and salaries are low, but will increase once you progress in time.");
    rows = rows_after(content_grid);
    rows.alone(check_box(handle_callback, self, WIZARD_CODE_IMPORT_FINANCIALS,
                         "Enable automatic import of financial settings", made.import_adjusted_financials != 0));
}

// Most options are fields of the league, but switching player development off is a field of the
// world and so applies to the other leagues in it too.
bool WIZARD_DIALOG::on_historical_options_code(LEAGUE& made, WM_SCREEN_OBJECT* widget, int32_t value) {
    if (page_of(path, step) != WIZARD_PAGE_HISTORICAL_OPTIONS) return false;
    auto* box = dynamic_cast<WM_CHECK_BOX*>(widget);
    const uint8_t checked = box != nullptr && box->is_checked() ? 1 : 0;
    switch (value) {
    case WIZARD_CODE_DEVELOPMENT: {
        auto* list = dynamic_cast<WM_LIST_BOX*>(widget);
        if (list == nullptr) return true;
        // Disabled development keeps the ratings following the real seasons.
        const auto chosen = static_cast<int32_t>(list->selected_value);
        // The three choices set two flags: 0 gives recalculation off and development on, 1 gives
        // both on, and 2 gives recalculation on and development off. The roles follow the
        // recalculation flag, so all are set together.
        made.recalc_ratings_from_stats = chosen == 1 || chosen == 2 ? 1 : 0;
        database->world->player_development_disabled = chosen == 2 ? 1 : 0;
        made.roles_base_real_stats = made.recalc_ratings_from_stats;
        rebuild_requested = 1;
        return true;
    }
    case WIZARD_CODE_PREVENT_POTENTIAL:
        if (box != nullptr) made.prevent_potential_recalc = checked;
        return true;
    case WIZARD_CODE_EXPAND:
        if (box != nullptr) made.auto_expand_league = checked;
        // The redraw enables or disables the expansion draft box and clears the draft when
        // expansion has been turned off.
        rebuild_requested = 1;
        return true;
    case WIZARD_CODE_EXPANSION_DRAFT:
        if (box != nullptr) made.expansion_draft_mode = checked;
        rebuild_requested = 1;
        return true;
    case WIZARD_CODE_IMPORT_FINANCIALS:
        if (box != nullptr) made.import_adjusted_financials = checked;
        return true;
    default: return false;
    }
}

// --- Season standard, drafts and foreigners ----------------------------------------------------------------

void WIZARD_DIALOG::build_season(LEAGUE& made) {
    const auto self = reinterpret_cast<intptr_t>(this);
    const int32_t w = content->width - 20;
    // Showing the page already stores 2009 for a league without a standard season, so the list has
    // a year to select.
    if (made.historical_year == 0) made.historical_year = 2009;
    add_grid(2, EQUAL_TWO_COLUMNS, 0, true);
    add_text("Please specify which real season is used as the standard for your fictional league. This will determine "
             "financial settings (i.e. typical salary, ticket prices etc.), league strategy settings (i.e. how often "
             "players bunt, or how often closers are used) and player creation modifiers. If you select 1905 for "
             "example, the stats of your fictional league will be very similar to those of the real 1905 season. For "
             "typical modern-day settings, simply choose 2009.");
    GRID_ROWS rows = rows_after(content_grid);
    WM_LIST_BOX* seasons = list_box(handle_callback, self, CODE_STANDARD_SEASON, w / 2);
    // Newest season first. The value of an entry is the year itself, which the handler stores
    // unchanged.
    for (int32_t year = 2010; year >= 1871; --year)
        seasons->add_item((std::to_string(year) + " Settings").c_str(), year, false);
    seasons->select_value(made.historical_year, true);
    rows.setting("Select Standard Settings", seasons);
    add_text("Please choose if you want to hold an inaugural (fantasy) draft of the league, or if you would like to "
             "randomly assign players to all teams.");
    rows = rows_after(content_grid);
    rows.alone(check_box(handle_callback, self, CODE_INAUGURAL_DRAFT, "Hold Inaugural Draft", made.start_fantasy_draft != 0));
    add_text("Select your amateur draft options below. If the amateur draft is disabled, fictional free agents are "
             "generated at the start of the offseason. Please note that the earliest date for the amateur draft is "
             "03/01.");
    rows = rows_after(content_grid);
    rows.alone(check_box(handle_callback, self, CODE_AMATEUR_DRAFT, "Hold Amateur Draft", made.rules_amateur_draft != 0));
    // Date and rounds appear just while the amateur draft is on. Its tick box therefore requests a
    // redraw in on_season_code.
    if (made.rules_amateur_draft != 0) {
        const int32_t first = database->world->world_start_year;
        // The years on offer are the world's start year and the one after it. on_season_code
        // recognises the selector by its pointer, not by the code 1010.
        date_selector = new DATE_SELECTOR(self, handle_callback, w / 2 - 1, row_pitch() - 3, made.draft_date, first,
                                          first + 1, "DIALOG", 1010);
        rows.setting("Amateur Draft Date", date_selector);
        rows.setting("Amateur Draft Number of Rounds",
                     number_list(handle_callback, self, CODE_DRAFT_ROUNDS, 1, 50, made.rules_amateur_draft_rounds, w / 2));
    }
    add_text("Please specify the percentage of foreign players that are generated for this league.");
    rows = rows_after(content_grid);
    WM_TEXT_EDIT* foreigners =
        text_field(handle_callback, self, CODE_FOREIGNERS, std::to_string(made.foreigner_percentage).c_str(), w / 2);
    foreigners->max_length = 18;
    // Typing is not reported, so an unfinished number is not judged. The field is read on Return,
    // or on "Next Step" through number_field.
    foreigners->notify_changes = 0;
    number_field = foreigners;
    rows.setting("Foreigner Percentage (0 - 100)", foreigners);
}

// Refused input, a draft date or a foreigner share, is answered with a message and a redraw, which
// puts the stored value back on the page.
bool WIZARD_DIALOG::on_season_code(LEAGUE& made, WM_SCREEN_OBJECT* widget, int32_t value) {
    if (page_of(path, step) != WIZARD_PAGE_SEASON) return false;
    auto* list = dynamic_cast<WM_LIST_BOX*>(widget);
    auto* box = dynamic_cast<WM_CHECK_BOX*>(widget);
    auto* field = dynamic_cast<WM_TEXT_EDIT*>(widget);
    const auto self = reinterpret_cast<intptr_t>(this);
    (void)self;
    // The null test matters because the selector exists just when the amateur draft is on: without
    // it, a call with a null widget would match a null selector.
    if (widget == date_selector && date_selector != nullptr) {
        // A true result means that the date was refused, not that it was stored.
        if (store_league_date(made, LEAGUE_DATE_DRAFT, date_selector->get_date())) {
            show_information("Information", "The draft is only possible in March or later!", 20000018, ID_INFORMATION_OK,
                             information_callback);
            rebuild_requested = 1;
        }
        return true;
    }
    switch (value) {
    case CODE_STANDARD_SEASON:
        if (list == nullptr) return true;
        // The year has to be stored first: the three calls after it are given no year and take
        // their settings for the league's season. Choosing another season thus replaces strategy,
        // player creation and financial settings in one go.
        made.historical_year = static_cast<int16_t>(list->selected_value);
        made.set_era_settings();
        made.import_historical_creation_modifiers(false);
        made.import_historical_financials(true);
        return true;
    case CODE_INAUGURAL_DRAFT:
        if (box == nullptr) return true;
        made.start_fantasy_draft = box->is_checked() ? 1 : 0;
        made.draft.draft_mode = 1;
        // The inaugural draft is kept in two places, as a wish and as the type of the next draft,
        // and both have to follow the tick.
        made.next_draft_type = box->is_checked() ? 1 : 0;
        return true;
    case CODE_AMATEUR_DRAFT:
        if (box == nullptr) return true;
        made.rules_amateur_draft = box->is_checked() ? 1 : 0;
        rebuild_requested = 1;
        return true;
    case CODE_DRAFT_ROUNDS: {
        if (list == nullptr) return true;
        const auto rounds = static_cast<int32_t>(list->selected_value);
        // The number of rounds is kept three times, and the generated rounds are one more than the
        // others: 10 rounds give 10, 11 and 10. With the list ending at 50 the extra round is 51
        // and fits the uint8_t.
        made.rules_amateur_draft_rounds = static_cast<int16_t>(rounds);
        made.draft_generated_rounds = static_cast<uint8_t>(rounds + 1);
        made.amateur_draft.rounds = static_cast<uint16_t>(rounds);
        return true;
    }
    case CODE_FOREIGNERS: {
        if (field == nullptr) return true;
        int32_t percentage = 0;
        // A text that is no number from 0 to 100 is refused and the stored share stays.
        if (std::to_string(made.foreigner_percentage) == field->get_text()) return true;
        if (!read_whole_number(field->get_text(), 0, 100, percentage)) {
            show_information("Error!", typed_range_message("Foreigner Percentage", NUMBER_RANGE{0, 100, false}).c_str(),
                             20000018, ID_INFORMATION_OK, information_callback);
            rebuild_requested = 1;
            return true;
        }
        made.foreigner_percentage = static_cast<int16_t>(percentage);
        return true;
    }
    default: return false;
    }
}

// --- Schedule and playoffs --------------------------------------------------------------------------------

void WIZARD_DIALOG::build_schedule(LEAGUE& made) {
    const auto self = reinterpret_cast<intptr_t>(this);
    const int32_t w = content->width - 20;
    const int32_t year = database->world->world_start_year;
    add_grid(2, EQUAL_TWO_COLUMNS, 0, true);
    add_text("Please select your schedule and playoff options here. The game will try to load a pre-defined schedule if "
             "the settings match, otherwise the Fenwold Baseball schedule generator will be used. Please note that only an even number "
             "of games is supported.");
    GRID_ROWS rows = rows_after(content_grid);
    rows.heading("Schedule Options");
    start_date_selector =
        new DATE_SELECTOR(self, handle_callback, w / 2 - 1, row_pitch() - 3, made.preferred_start_date, year, year, "DIALOG", 0);
    rows.setting("Season Start Date", start_date_selector);
    number_field =
        text_field(handle_callback, self, CODE_GAMES, std::to_string(made.rules_schedule_games_per_team).c_str(), w / 2);
    number_field->notify_changes = 0;
    rows.setting("Number of Games per Team", number_field);
    rows.setting("Schedule Balance", check_box(handle_callback, self, CODE_BALANCED, "Use Balanced Schedule Format",
                                               made.rules_schedule_balanced != 0));
    WM_LIST_BOX* series = list_box(handle_callback, self, CODE_SERIES, w / 2);
    fill_list(*series, {{"1 Game", 1}, {"2 Games", 2}, {"3 Games", 3}, {"4 Games", 4}, {"5 Games", 5}},
              made.rules_schedule_typical_series);
    rows.setting("Select Typical Series Length", series);
    // Interleague play needs two sub-leagues, so the row is left out otherwise.
    if (made.sub_leagues.get_count() == 2)
        rows.setting("Interleague Play",
                     check_box(handle_callback, self, CODE_INTERLEAGUE, "Enabled", made.rules_schedule_inter_league != 0));
    rows.heading("All-Star-Game Options");
    rows.alone(check_box(handle_callback, self, CODE_ALLSTAR, "Hold All-Star Game", made.allstar_game != 0));
    if (made.allstar_game != 0) {
        rows.alone(check_box(handle_callback, self, CODE_AUTO_ALLSTAR, "Automatically Schedule All-Star Game",
                             made.auto_schedule_allstar != 0));
        // A date is asked for only when the game is held and is not scheduled automatically. Both
        // boxes request a redraw, which makes the rows below them appear or vanish.
        if (made.auto_schedule_allstar == 0) {
            allstar_date_selector = new DATE_SELECTOR(self, handle_callback, w / 2 - 1, row_pitch() - 3, made.allstar_date,
                                                      year, year + 1, "DIALOG", 0);
            rows.setting("All-Star Game Date", allstar_date_selector);
        }
    }
    rows.heading("Playoff Options");
    rows.alone(check_box(handle_callback, self, CODE_NO_PLAYOFFS, "Disable Playoffs", made.playoffs_disabled != 0));
    if (made.playoffs_disabled != 0) return;
    // Has to run before the rows below are built: they show the number of rounds and wild cards,
    // and this call brings those up to date with the league's present divisions and settings.
    made.setup_playoff_structure();
    LEAGUE_PLAYOFFS& playoffs = made.league_playoffs;
    const SUB_LEAGUE* first = made.get_sub_league(0);
    const int32_t d = first != nullptr ? first->divisions.get_count() : 0;
    // Division winners alone fill a bracket when their number is a power of two. With 3, 5 or 6
    // divisions they do not, so the entry without wild cards is not offered. The count is taken
    // from the first sub-league.
    const bool without_wild_cards = d < 3 || d == 4 || d == 8 || d == 16 || d == 32;
    // d / 2 is an integer division. 4 and 5 divisions give 2 and are offered a split season; 3, 6
    // and 7 give 1, 3 and 3 and are not.
    const bool split_offered = d <= 2 || (d / 2) % 2 == 0;
    if (split_offered)
        rows.setting("Split Season Format",
                     check_box(handle_callback, self, CODE_SPLIT, "Enabled", playoffs.split_season != 0));
    // A split season has no choice of playoff mode, so the mode and the wild cards are hidden
    // while it is on.
    if (playoffs.split_season == 0) {
        WM_LIST_BOX* mode = list_box(handle_callback, self, CODE_PLAYOFF_MODE, w / 2);
        if (without_wild_cards) mode->add_item("No Wildcards, Division Winners qualify", 0, false);
        mode->add_item("Division Winners + Wildcard(s) qualify", 1, false);
        mode->select_value(playoffs.play_off_mode, true);
        rows.setting("Play-Off Mode", mode);
        rows.setting("Number of Wildcards per Sub-League", GRID_ROWS::label(std::to_string(playoffs.num_wild_cards).c_str()));
    }
    rows.setting("Number of Playoff Rounds", GRID_ROWS::label(std::to_string(playoffs.max_round).c_str()));
    // The loop is bounded by PLAYOFF_ROUND_COUNT as well, because the round names and series
    // lengths are arrays indexed by r - 1. Round 1 uses the codes 2200 for its name and 2100 for
    // its length.
    for (int32_t r = 1; r <= std::min<int32_t>(playoffs.max_round, PLAYOFF_ROUND_COUNT); ++r) {
        rows.setting(("Name of Round " + std::to_string(r)).c_str(),
                     text_field(handle_callback, self, CODE_ROUND_NAME + r, playoffs.round_names[r - 1].c_str(), w / 2));
        WM_LIST_BOX* best_of = list_box(handle_callback, self, CODE_BEST_OF + r, w / 2);
        fill_list(*best_of,
                  {{"Best Of One", 1}, {"Best Of Three", 3}, {"Best Of Five", 5}, {"Best Of Seven", 7}, {"Best Of Nine", 9}},
                  playoffs.best_of[r - 1]);
        rows.setting(("Best Of in Round " + std::to_string(r)).c_str(), best_of);
    }
}

// Date selectors are recognised by pointer, the playoff rounds by code range and the rest by the
// switch. In the switch, a case that returns directly changes nothing else on the page, while a
// case that breaks goes on to the redraw at the end.
bool WIZARD_DIALOG::on_schedule_code(LEAGUE& made, WM_SCREEN_OBJECT* widget, int32_t value) {
    if (page_of(path, step) != WIZARD_PAGE_SCHEDULE) return false;
    auto* list = dynamic_cast<WM_LIST_BOX*>(widget);
    auto* box = dynamic_cast<WM_CHECK_BOX*>(widget);
    auto* field = dynamic_cast<WM_TEXT_EDIT*>(widget);
    const bool ticked = box != nullptr && box->is_checked();
    LEAGUE_PLAYOFFS& playoffs = made.league_playoffs;
    if (widget == start_date_selector && start_date_selector != nullptr) {
        // The wish is stored first and then applied, because apply_start_date is given no date of
        // its own.
        made.preferred_start_date = start_date_selector->get_date();
        made.apply_start_date();
        return true;
    }
    if (widget == allstar_date_selector && allstar_date_selector != nullptr) {
        made.allstar_date = allstar_date_selector->get_date();
        return true;
    }
    if (value > CODE_BEST_OF && value <= CODE_BEST_OF + PLAYOFF_ROUND_COUNT && list != nullptr) {
        // Codes count rounds from 1 and the array from 0: 2101 is round 2 and goes to best_of[1].
        playoffs.best_of[value - CODE_BEST_OF - 1] = static_cast<int16_t>(list->selected_value);
        rebuild_requested = 1;
        return true;
    }
    if (value > CODE_ROUND_NAME && value <= CODE_ROUND_NAME + PLAYOFF_ROUND_COUNT && field != nullptr) {
        // No redraw here, since nothing else on the page depends on the name and the field already
        // shows it.
        playoffs.round_names[value - CODE_ROUND_NAME - 1].assign(field->get_text());
        return true;
    }
    switch (value) {
    case CODE_GAMES: {
        if (field == nullptr) return true;
        int32_t games = 0;
        // A text that is no number builds no schedule: it is refused and the stored number stays.
        if (std::to_string(made.rules_schedule_games_per_team) == field->get_text()) return true;
        if (!read_whole_number(field->get_text(), MIN_GAMES_PER_TEAM, MAX_GAMES_PER_TEAM, games)) {
            const NUMBER_RANGE range{MIN_GAMES_PER_TEAM, MAX_GAMES_PER_TEAM, false};
            show_information("Error!", typed_range_message("Number of Games per Team", range).c_str(), 20000018,
                             ID_INFORMATION_OK, information_callback);
            rebuild_requested = 1;
            return true;
        }
        made.rules_schedule_games_per_team = static_cast<int16_t>(games);
        return true;
    }
    case CODE_BALANCED: made.rules_schedule_balanced = ticked ? 1 : 0; return true;
    case CODE_SERIES:
        if (list != nullptr) made.rules_schedule_typical_series = static_cast<int16_t>(list->selected_value);
        return true;
    case CODE_INTERLEAGUE: made.rules_schedule_inter_league = ticked ? 1 : 0; return true;
    case CODE_ALLSTAR: made.allstar_game = ticked ? 1 : 0; break;
    case CODE_AUTO_ALLSTAR: made.auto_schedule_allstar = ticked ? 1 : 0; break;
    case CODE_NO_PLAYOFFS: made.playoffs_disabled = ticked ? 1 : 0; break;
    case CODE_SPLIT:
        playoffs.split_season = ticked ? 1 : 0;
        // Split season and playoff mode both decide how many rounds and wild cards there are, so
        // the structure is worked out again right after either changes.
        made.setup_playoff_structure();
        break;
    case CODE_PLAYOFF_MODE:
        if (list != nullptr) playoffs.play_off_mode = static_cast<int16_t>(list->selected_value);
        made.setup_playoff_structure();
        break;
    default: return false;
    }
    rebuild_requested = 1;
    return true;
}

// --- Pictures ---------------------------------------------------------------------------------------------

void WIZARD_DIALOG::build_pictures(LEAGUE& made) {
    const auto self = reinterpret_cast<intptr_t>(this);
    const int32_t w = content->width - 20;
    WORLD& world = *database->world;
    add_grid(2, EQUAL_TWO_COLUMNS, 0, true);
    // The kind of league changes just the introduction. The choices below are the same for both
    // and belong to the world, so they apply to its other leagues as well.
    if (made.historical_league != 0) {
        add_text("Fenwold Baseball can create fictional player & coach pictures using FaceGen technology. Since "
                 "this is a historical league, it is disabled by default. The game will search the custom photo "
                 "folder (the \"photos\" folder of the program's custom data) and use matching photos. Please "
                 "search the internet for historical Fenwold Baseball photo sets.");
    } else {
        add_text("Fenwold Baseball can create fictional player & coach pictures using FaceGen technology. Player "
                 "data like age, weight and team is used in order to create the best looking fictional photos "
                 "possible! Please select if you want pictures for all players, only major league players or no "
                 "players at all.");
    }
    // Fetches its rows anew on each call, which allows calls to be mixed with add_text. The codes
    // 4079 to 4083 are written out here and again in on_pictures_code, so a change has to be made
    // in both.
    const auto list_row = [&](const char* caption, int32_t code, const std::vector<SETTING_CHOICE>& choices,
                              int32_t selected) {
        GRID_ROWS rows = rows_after(content_grid);
        WM_LIST_BOX* list = list_box(handle_callback, self, code, w / 2);
        fill_list(*list, choices, selected);
        rows.setting(caption, list);
    };
    list_row("Player Pictures", 4079, {{"All Players", 2}, {"Major League Players Only", 1}, {"No Fictional Pictures", 0}},
             world.player_pictures_for);
    list_row("Coach Pictures", 4082, {{"All Coaches/Scouts/Managers", 1}, {"No Fictional Pictures", 0}},
             world.coach_pictures_for);
    add_text("Please specify when you want the game to initially create a picture for a player. 'Upon Player Creation' "
             "creates a picture immediately when the player is created or after an inaugural draft is finished. 'On "
             "Demand' creates the picture when it is first being displayed in the game, i.e. when opening a player "
             "profile.");
    list_row("Create Player Pictures", 4080, {{"Upon Player Creation", 1}, {"On Demand", 0}}, world.create_player_pictures);
    add_text("Now please select when pictures should be updated in order to reflect changes like signing with a new "
             "team, aging or losing/gaining weight.");
    list_row("Update Player Pictures", 4081, {{"Each Jan. 1st", 2}, {"Always if needed", 1}},
             world.player_picture_update_mode);
    add_text("Fenwold Baseball supports changing the color of fictional pictures. You can select normal mode, black & "
             "white or sepia.");
    list_row("FaceGen Color Mode", 4083, {{"Normal", 0}, {"Black & white", 1}, {"Sepia", 2}},
             world.picture_colour_mode);
}

// Stores the selected value as it is: the numbers given to the choices in build_pictures are the
// numbers the world keeps. The uint8_t is wide enough for them, as the largest is 2.
bool WIZARD_DIALOG::on_pictures_code(WM_SCREEN_OBJECT* widget, int32_t value) {
    if (page_of(path, step) != WIZARD_PAGE_PICTURES) return false;
    auto* list = dynamic_cast<WM_LIST_BOX*>(widget);
    if (list == nullptr || database->world == nullptr) return false;
    WORLD& world = *database->world;
    const auto chosen = static_cast<uint8_t>(list->selected_value);
    switch (value) {
    case 4079: world.player_pictures_for = chosen; return true;
    case 4082: world.coach_pictures_for = chosen; return true;
    case 4080: world.create_player_pictures = chosen; return true;
    case 4081: world.player_picture_update_mode = chosen; return true;
    case 4083: world.picture_colour_mode = chosen; return true;
    default: return false;
    }
}

// --- The last page ----------------------------------------------------------------------------------------

void WIZARD_DIALOG::build_closing_text() {
    add_grid(1, nullptr, 0, true);
    // A template arrives complete and has its own text. The other roads still need a schedule and
    // season events, which are made on finishing.
    if (path == WIZARD_TEMPLATE) {
        add_text("The template has been added to your baseball universe. Please press the 'Finish' button in order to "
                 "return to the league setup screen.");
    } else {
        add_text("The league is now ready to be added to your existing baseball universe. All it needs now is a proper "
                 "playing schedule and season events. The game will generate these automatically once your press the "
                 "'Add League' button!");
    }
}

// The last page of a new game: makes or finds the human manager and then shows the manager
// profile, the team choice and the name and start year of the game. The manager is added to the
// database while the page is being built, before the user has confirmed anything.
void WIZARD_DIALOG::build_manager() {
    const auto self = reinterpret_cast<intptr_t>(this);
    const int32_t w = content->width - 20;
    WORLD& world = *database->world;
    LOCAL_USER& user = local_user();
    manager = nullptr;
    // The first manager in the database is taken up again. A redraw of the page, which picking a
    // team causes, thus finds the one made earlier and does not add another.
    for (int32_t i = 0; i < database->human_managers.get_count() && manager == nullptr; ++i)
        manager = database->human_managers.get_as<HUMAN_MANAGER>(i);
    if (manager == nullptr) {
        auto* made = new HUMAN_MANAGER;
        // The nation remembered from an earlier game is used if this world has it. Otherwise the
        // manager is given "The United States".
        bool known = false;
        for (int32_t i = 0; i < world.nations.get_count(); ++i)
            if (const auto* n = world.nations.get_as<NATION>(i); n != nullptr && n->nation_id == user.manager_nation_id)
                known = true;
        made->nation_id = known ? user.manager_nation_id : database->get_nation_id("The United States");
        // The profile is prefilled from what the user entered before, with "Jim Smith" as the
        // fallback. The names are kept in the dialog, where on_manager_code updates them while the
        // user types, so they survive a redraw.
        first_name = user.manager_first_name.get_length() > 0 ? user.manager_first_name.c_str() : "Jim";
        last_name = user.manager_last_name.get_length() > 0 ? user.manager_last_name.c_str() : "Smith";
        made->use_password = 0;
        made->date_of_birth = user.manager_birth_date;
        // Without a birth date or a current date there are no years to count, and the age is 0.
        made->age = static_cast<int16_t>(made->date_of_birth.is_set() && world.current_date.is_set()
                                             ? CALENDAR_DATE::get_years_between(made->date_of_birth, world.current_date)
                                             : 0);
        made->set_first_name(first_name.c_str(), database);
        made->set_last_name(last_name.c_str(), database);
        made->generate_password_key();
        database->add_human_manager(made);
        manager = made;
    }
    add_grid(2, EQUAL_TWO_COLUMNS, 0, true);
    add_text("Your Fenwold Baseball universe is now ready to start. The last step is to create your manager profile, "
             "please enter your personal data below.");
    GRID_ROWS rows = rows_after(content_grid);
    WM_TEXT_EDIT* first = text_field(handle_callback, self, CODE_FIRST_NAME, first_name.c_str(), w / 2);
    first->max_length = 18;
    rows.setting("First Name", first);
    WM_TEXT_EDIT* last = text_field(handle_callback, self, CODE_LAST_NAME, last_name.c_str(), w / 2);
    last->max_length = 18;
    rows.setting("Last Name", last);
    // The nations by nationality A to Z: a copy, the world's list keeps its stored order.
    std::vector<const NATION*> nations;
    // A list entry without a nation is left out, so the comparison below receives no null.
    for (int32_t i = 0; i < world.nations.get_count(); ++i)
        if (const auto* n = world.nations.get_as<NATION>(i)) nations.push_back(n);
    std::stable_sort(nations.begin(), nations.end(), [](const NATION* a, const NATION* b) {
        return compare_nations_by_nationality_name(a, b, 0) < 0;
    });
    WM_LIST_BOX* nationality = list_box(handle_callback, self, CODE_NATIONALITY, w / 2, true);
    for (const NATION* n : nations)
        if (WM_BUTTON* item = nationality->add_item(n->name_nationality.c_str(), n->nation_id, false)) item->set_image(n->flag);
    nationality->select_value(manager->nation_id, true);
    rows.setting("Nationality", nationality);
    const int32_t start = world.world_start_year;
    // The birth years run from 90 years before the start to the later of the start year and the
    // world's current year. A start in 2009 with the same current year offers 1919 to 2009.
    date_selector = new DATE_SELECTOR(self, handle_callback, w / 2 - 1, row_pitch() - 3, manager->date_of_birth,
                                      start - 90, std::max<int32_t>(world.current_date.year, start), "DIALOG", CODE_BIRTH_DATE);
    rows.setting("Date of Birth", date_selector);
    add_text("Now please select the team from your universe you would like to manage. You may also start unemployed, "
             "you will then have to apply for a job with teams who have an opening at the manager position. If your "
             "universe features minor leagues, you will most likely only get offers from minor league teams.");
    // A team_id of 0 means unemployed, and the menu button then says so. Otherwise it shows the
    // team's name.
    const TEAM* own = manager->team_id > 0 ? database->get_team(manager->team_id) : nullptr;
    team_menu = new WM_MENU(0, 0, w / 2 - 1, row_pitch() - 3, get_style_set("DIALOG_MENU_BUTTON"),
                            own != nullptr ? own->name.c_str() : "Start Unemployed", WM_PLACE_BELOW,
                            get_style_set("DIALOG_MENU_POPUP"), &get_style_set("DIALOG_MENU_ITEM"),
                            &get_style_set("DIALOG_MENU_ITEM_ALTERNATE"), &get_style_set("DIALOG_MENU_SEPARATOR"),
                            &get_style_set("DIALOG_MENU_SCROLL_UP"), &get_style_set("DIALOG_MENU_SCROLL_DOWN"), nullptr);
    team_menu->add_item("Start Unemployed", CODE_UNEMPLOYED, handle_callback, self, false);
    // Teams that already have a human manager are not offered. The profile's own pick is in this
    // list too: it shows as the caption of the menu and is missing from the entries.
    std::vector<int32_t> taken;
    for (int32_t i = 0; i < database->human_managers.get_count(); ++i) {
        const auto* other = database->human_managers.get_as<HUMAN_MANAGER>(i);
        if (other != nullptr && other->deleted == 0 && other->team_id > 0) taken.push_back(other->team_id);
    }
    // Puts one separator between "Start Unemployed" and the first league; it is cleared after the
    // first submenu.
    bool separator = true;
    for (int32_t l = 0; l < world.leagues.get_count(); ++l) {
        const auto* each = world.leagues.get_as<LEAGUE>(l);
        if (each == nullptr || each->deleted != 0) continue;
        std::vector<TEAM*> teams;
        for (TEAM* team : teams_of(*database, *each, is_new_game())) {
            if (team == nullptr || team->human_team != 0) continue;
            if (std::find(taken.begin(), taken.end(), team->team_id) != taken.end()) continue;
            // A league whose teams are all taken still gets its submenu, which is then empty.
            teams.push_back(team);
        }
        sort_teams_by_name(teams);
        const std::string title =
            std::string(each->name.c_str()) + " (" + league_level_text(each->league_level, false) + ")";
        WM_MENU* sub = team_menu->add_submenu(title.c_str(), separator);
        separator = false;
        // No submenu was made, so there is nothing to fill, and the next league follows.
        if (sub == nullptr) continue;
        sub->set_image(get_skin_image("MENU_ARROW_RIGHT"));
        for (const TEAM* team : teams)
            sub->add_item((std::string(team->name.c_str()) + " " + team->nickname.c_str()).c_str(),
                          CODE_TEAM + team->team_id, handle_callback, self, false);
    }
    rows = rows_after(content_grid);
    rows.setting("Select Team", team_menu);
    add_text("The last manager option is whether you would like to play in commissioner mode or not. While in "
             "commissioner mode you can not be fired and switch teams at any time. You may also edit players, teams "
             "and leagues. If the commissioner mode is disabled, you may only manage your team and not modify any game "
             "variables. If you do not meet your owner's expectations you can get fired.");
    rows = rows_after(content_grid);
    rows.alone(check_box(handle_callback, self, CODE_COMMISSIONER, "Play in Commissioner Mode", manager->is_commissioner()));
    add_text("Now please select the name of your Fenwold Baseball universe and the year you want your universe to start in.");
    rows = rows_after(content_grid);
    WM_TEXT_EDIT* name = text_field(handle_callback, self, CODE_GAME_NAME, database->get_game_name().c_str(), w / 2);
    name->max_length = 28;
    // Limits typing to characters allowed in file names, since the game's name is used for its
    // files.
    name->char_filter = wm_is_file_name_char;
    rows.setting("Enter Game Name", name);
    WM_TEXT_EDIT* year = text_field(handle_callback, self, CODE_START_YEAR, std::to_string(start).c_str(), w / 2);
    year->max_length = 18;
    // The year is read when it is complete: on Return, or when the game is started.
    year->notify_changes = 0;
    // Registers the year as the field to be read on completion, as the foreigner share and the
    // games per team are on their pages.
    number_field = year;
    rows.setting("Enter Starting Year", year);
}

// The last page of the other cases has just the closing text, so the codes are refused unless a
// new game is being set up and build_manager has provided a manager.
bool WIZARD_DIALOG::on_manager_code(WM_SCREEN_OBJECT* widget, int32_t value) {
    if (page_of(path, step) != WIZARD_PAGE_LAST || !is_new_game() || manager == nullptr) return false;
    auto* field = dynamic_cast<WM_TEXT_EDIT*>(widget);
    auto* list = dynamic_cast<WM_LIST_BOX*>(widget);
    auto* box = dynamic_cast<WM_CHECK_BOX*>(widget);
    WORLD& world = *database->world;
    if (widget == date_selector && date_selector != nullptr) {
        manager->date_of_birth = date_selector->get_date();
        // Birth date and nationality are also remembered for the local user, and build_manager
        // prefills the next new manager with them.
        local_user().manager_birth_date = manager->date_of_birth;
        // The age is stored beside the birth date and has to be worked out again whenever the date
        // changes.
        manager->age = static_cast<int16_t>(CALENDAR_DATE::get_years_between(manager->date_of_birth, world.current_date));
        return true;
    }
    if (value > CODE_TEAM && value < CODE_TEAM + 10000) {
        // 80007 picks team 7. Only the manager's side is set here; the redraw puts the team's name
        // on the menu button and takes the team out of the entries.
        manager->team_id = value - CODE_TEAM;
        rebuild_requested = 1;
        return true;
    }
    switch (value) {
    case CODE_FIRST_NAME:
        // The name goes to the dialog, not to the manager, so the manager is not renamed with each
        // letter typed.
        if (field != nullptr) first_name = field->get_text();
        return true;
    case CODE_LAST_NAME:
        if (field != nullptr) last_name = field->get_text();
        return true;
    case CODE_NATIONALITY:
        if (list == nullptr) return true;
        manager->nation_id = static_cast<int32_t>(list->selected_value);
        local_user().manager_nation_id = manager->nation_id;
        return true;
    case CODE_UNEMPLOYED:
        manager->team_id = 0;
        rebuild_requested = 1;
        return true;
    case CODE_COMMISSIONER:
        if (box != nullptr) manager->set_commissioner_rights(box->is_checked());
        return true;
    case CODE_GAME_NAME:
        if (field != nullptr) database->set_game_name(field->get_text());
        return true;
    case CODE_START_YEAR:
        // The same year as text needs no work, and changing the start year affects the whole
        // world, so the call is avoided.
        if (field == nullptr || std::to_string(world.world_start_year) == field->get_text()) return true;
        change_world_start_year(*database, field->get_text());
        // Writes back the year the world has after the call. If the typed text was not taken over,
        // the field shows the year in force and not the text.
        field->set_text(std::to_string(world.world_start_year).c_str());
        return true;
    default: return false;
    }
}
