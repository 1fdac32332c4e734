// The pieces the standings page and the simulation page's progress panel share: the games-behind text, the
// standings row and division table, the compact leader lists of a sub-league and the playoff bracket.
#pragma once

#include <cstdint>
#include <string>

class LEAGUE;
class TEAM;
class WM_GRID;
class WM_SCREEN_OBJECT;
class WM_SCRIPT;
class WM_STYLE_SET;

// A text cell of the style in the standings tables' small initial size (the grid sizes it).
WM_SCRIPT* standings_text_cell(const char* style, const std::string& text);

// "-" for 0; a whole number as itself; 0.5 as the one-half sign (code 189) alone; else the whole part and
// the sign (3.5 gives "3" and the sign, -1.5 "-1" and the sign, -0.5 "-" and the sign).
std::string standings_gb_text(double games_behind);
// A winning percentage with three decimals, the leading zero dropped (.563, 1.000).
std::string winning_pct_text(double pct);

// The header row of a standings block: "#", an empty cell, the title in its style, "W", "L", "PCT", "GB".
void add_standings_header(WM_GRID& grid, int32_t row, const char* title, const WM_STYLE_SET& title_style);
// A standings row: the number ("-" when below 1), the logo, the clinch mark and full name as a team button,
// wins, losses, percentage and the games-behind text (as given; empty leaves the cell blank). The team button
// opens the team's page unless it is a plain name (the simulation page's panel, which a click must not leave).
void add_standings_row(WM_GRID& grid, int32_t row, int32_t number, TEAM& team, bool with_mark, int32_t wins,
                       int32_t losses, double pct, const std::string& games_behind, bool opens_team = true);
// The division title: the sub-league's name when the division has none; else the division's name after the
// sub-league's abbreviation and a blank when that is not empty.
std::string division_title(const LEAGUE& league, int32_t sub_league_index, int32_t division_index);

// The team's half-season record of the league's played regular-season games (half 0 the first
// games-per-team / 2 games, 1 the rest), in the world's order. False without a counted game.
bool half_season_record(const LEAGUE& league, const TEAM& team, int32_t half, int32_t& wins, int32_t& losses);

// The twelve compact leader categories.
struct LEADER_CATEGORY {
    const char* title;
    int32_t code;
    int32_t kind;      // the players choice of the leader list
    int32_t decimals;  // -1: an integer
};
constexpr int32_t STANDINGS_LEADER_CATEGORY_COUNT = 12;
extern const LEADER_CATEGORY leader_categories[STANDINGS_LEADER_CATEGORY_COUNT];
// A leader's figure as the category shows it.
std::string leader_value_text(const LEADER_CATEGORY& category, double figure);
// The column of compact leader lists of a sub-league: a box from (x, y1) to (x + 150, y2) with the
// sub-league's "Leaders" heading and one list of the category's first places - 1 leaders per category. The
// names open the player's page unless they are plain names (the simulation page's panel).
void add_leader_column(WM_SCREEN_OBJECT& parent, const LEAGUE& league, int32_t sub_league_index, int32_t x,
                       int32_t y1, int32_t y2, bool opens_player = true);
// The rows a leader column's category takes (title included) for an inner area of height h.
int32_t leader_places(int32_t inner_height);

// The playoff bracket across the top of the parent from (0, 0), width w, at most max_height high: one
// column per round of the last nine rounds, then "WINNER". Returns its height.
int32_t add_playoff_bracket(WM_SCREEN_OBJECT& parent, const LEAGUE& league, int32_t w, int32_t max_height,
                            int32_t gap);
// The round's name, empty for an index outside the league's rounds.
std::string playoff_round_name(const LEAGUE& league, int32_t round);
// The skin's row pitch of these tables (the style's own when the constant is 0).
int32_t standings_row_pitch(const WM_STYLE_SET& style);

// F1 or the upper bar's help request, with no dialog or pop-up open: the key is taken and the help for the
// page id opens. True when it did.
bool serve_page_help(int32_t page_id);
// The league the league pages show: the current league (LOCAL_USER::active_league_id), else the top league,
// which then becomes the current one; null without any league.
LEAGUE* current_league_or_top();
