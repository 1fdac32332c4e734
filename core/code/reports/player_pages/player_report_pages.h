// The report pages of players, coaches and human managers: "players/player_<id>.html",
// "coaches/coach_<id>.html" and "coaches/human_manager_<id>.html".
#pragma once

#include <cstdint>

#include "zirk/zirk_string.h"

// The player's page; the file name without folder goes to file_name (empty without a database). An id
// that names no player, or a page that cannot be created, writes nothing and still gives the name.
void make_player_report(int32_t player_id, ZIRK_STRING& file_name);
// The coach's and the human manager's pages; their file names also when nothing was written.
ZIRK_STRING make_coach_report_page(int32_t coach_id);
ZIRK_STRING make_human_manager_report_page(int32_t manager_id);

// Puts the three pages into the table of report makers.
void install_player_report_makers();
