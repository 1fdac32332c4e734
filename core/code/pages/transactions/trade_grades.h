// The Overall and Potential grades of the players the trade finder and "Shop a Player" list.
#pragma once

#include <cstdint>

class PLAYER;
class WM_SCREEN_OBJECT;

// The world's "Overall/Potential Rating" setting shows grades ("Stars" or "Values 20 to 80"), not "None
// displayed".
bool trade_rows_show_grades();
// The league the grades are taken against: the current manager's club's league, its parent when it has one,
// the world's top league when he has no club.
int32_t trade_grade_league_id();
// One grade cell: "-" while the scouting association's ratings are shown in a world that uses the complete
// scouting system; else the 20-80 grade of current ability (overall) or potential, as a number in the style
// of its value, or as gold (overall) or silver (potential) stars.
WM_SCREEN_OBJECT* make_trade_grade_cell(PLAYER& player, int32_t league_id, bool overall);
