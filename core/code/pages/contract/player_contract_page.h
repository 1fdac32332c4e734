// The player contract page (page id 34): a contract offer or an extension for one player, with his demand
// and reaction. Its installer also installs the player action menus that lead to it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

class LEAGUE;
class PANEL_FRAME;
class PLAYER;
class PLAYER_CONTRACT;
class SCOUTING_REPORT;
class WM_SCREEN_OBJECT;
class WM_GRID;
class WM_SCRIPT;

// Puts the page's maker into the page factory and installs the action menus.
void install_player_contract_page();

// The "Contract Information" rows of the player's contract from first_row on (its heading first): "Free
// Agent!", "Minor League Contract", or the major league contract's type, expiry, renewal note (by the
// service rules of league; none without one), signing facts and remaining salaries, and with with_clauses
// its clauses and incentives ("None" without any); wide_salaries gives the salaries twice the room of their
// season (the offer page's narrow column always does). The offer page and the player page show this grid.
void build_contract_information_grid(WM_GRID& grid, int32_t first_row, const PLAYER& player, const LEAGUE* league,
                                     bool with_clauses, bool wide_salaries = false);
// A contract's clause and incentive rows from row on (row moves past them); an extension names its award
// bonuses "Best ...". False when the contract has none.
bool build_contract_clause_rows(WM_GRID& grid, int32_t& row, const PLAYER_CONTRACT& contract, bool extension);
// A contract year's salary: the option mark of the last year, a blank and the money.
std::string contract_year_salary_text(const PLAYER_CONTRACT& contract, int32_t index);
// A box's heading at (x, y): 20 pixels high and as wide as its text, so that it stands at the box's left.
WM_SCRIPT* make_contract_box_heading(const std::string& text, int32_t x, int32_t y);

// The "Scouting Reports" tab beside the left column that ends at left: the reports table (the association's
// current report, the user's scouting director's and the archived reports he may read) over one report's
// text. Returns what it showed: each row's source caption, the text's title and the text.
struct CONTRACT_SCOUTING_VIEW {
    std::vector<std::string> rows;
    std::string title;
    std::string text;
};
CONTRACT_SCOUTING_VIEW build_contract_scouting_reports(PANEL_FRAME& frame, int32_t left, PLAYER& player);
// The cells of a scouting report's row after its source cell, as both scouting tabs show them: the league, the
// three rating pairs of the report (a pitcher's with his velocity band), the current and potential grades ("-"
// when hidden, "n / 80", stars, or empty by the display choice). The report's ratings are left shown on the player.
void append_scouting_report_cells(std::vector<WM_SCREEN_OBJECT*>& cells, const SCOUTING_REPORT& report, PLAYER& player,
                                  bool pitcher, int32_t actual, int32_t potential, int32_t display, bool hide_grades);
