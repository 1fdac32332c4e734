// The texts and pictures of the player header that its tests read.
#pragma once

#include <cstdint>
#include <string>

#include "pages/lists/profile_panel.h"

class LEAGUE;
class PLAYER;
class TEAM;
class WM_GRID;

// A label and its value in the next row of a status grid (two columns); a named value style draws with text
// flag 8.
void add_player_status_row(WM_GRID& grid, const std::string& label, const std::string& value,
                           const char* style = nullptr);
// One cell over the whole next row of a status grid.
void add_player_status_line(WM_GRID& grid, const char* style, const std::string& text);
// The six rows "Pitches Today" ... "Pitches 5 Days ago" of a pitcher, today first (his pitch counts keep
// today last).
void add_pitches_of_six_days_rows(WM_GRID& grid, const PLAYER& player);

// "Rest Status": the rest in percent as a whole number, its word, and the level 1..5 of its style.
struct PLAYER_REST_TEXT {
    std::string text;
    int32_t level = 0;
};
PLAYER_REST_TEXT player_rest_text(double rest);
// A stored morale part on the 1..100 scale (part / divisor + 50, halves away from zero).
int32_t morale_part_value(int32_t part, int32_t divisor);
// The grid entry style of a level 1..5, else "GRID_ENTRY".
const char* level_style(int32_t level);
// "Disabled List Status" of the player on the team.
std::string disabled_list_text(const PLAYER& player, const TEAM* team);
// The league whose draft the player is a prospect of, as the header lists him: his draft league, with
// bonus demands (financial rules), when he is not retired and either has declared for its draft or plays
// in (or last played in) a league feeding it and is old enough for it by its draft date. Null otherwise.
LEAGUE* draft_prospect_league(const PLAYER& player);
// The draft league hands out fixed bonus demands unless it has bonus negotiations.
bool draft_uses_fixed_demands(const LEAGUE& league);
// "Draft Bonus Demand": his demand as money, or "Slot" when the league negotiates bonuses and the current
// manager's team finds him hard to sign.
std::string draft_bonus_demand_text(const PLAYER& player, const LEAGUE& league);
// The "Signability for <team>" row (label and value) of the current manager's team, when the league
// negotiates bonuses and he has a team; false otherwise.
bool draft_signability_row(const PLAYER& player, const LEAGUE& league, std::string& label, std::string& value);
