// The boxes of league and team home pages: standings of a sub-league or of a team's division, the leader
// boxes, the detailed team page header, and the letter list of the alphabetical indexes. Each box builder
// empties g_report_text first and leaves its box there.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "zirk/zirk_string.h"

class TEAM;
class TEMPLATES_ENGINE;

void make_league_standings_box(int32_t league_id, int32_t sub_league_index);
void make_team_standings_box(int32_t team_id);
// Categories 0 AVG, 1 HR, 2 RBI, 3 W, 4 ERA, 5 K; true when a box was made.
bool get_leader_box(int32_t id, bool is_league, int32_t category);
// PAGE_HEADER_TEAM with the detailed data template: place, record, magic number, last ten, runs, payroll.
void fill_team_page_header_detailed(TEMPLATES_ENGINE* page, const TEAM* team);
// The 26 letters "A" to "Z" in place of what the list held.
void fill_letter_list(std::vector<ZIRK_STRING>& list);

// "Clinched" at 0 or below, "-" at 1000, else the number.
std::string report_magic_number_text(int32_t magic);
// "-" for 0 games behind, else one decimal without the leading zero (".5", "2.5").
std::string report_games_behind_text(double games_behind);

// One of the five lines of a leader box, from the value texts of the leader list in order.
struct LEADER_LINE {
    enum KIND : int32_t { PLAYER, TIE, MORE_TIED, EMPTY };
    KIND kind = EMPTY;
    int32_t index = 0;  // the list entry shown (PLAYER), or the first of its group
    int32_t rank = 0;
    int32_t tied = 0;   // "<tied> tied with" / "<tied> more tied with"
};
// Line 1 and lines 2 to 5 of a leader box from the value texts of the list (best first).
std::vector<LEADER_LINE> leader_box_lines(const std::vector<std::string>& values);
