// What the league pages share: opening a league page in the leagues folder of the report tree, closing it,
// and the figures several league tables show (games behind with the half sign, the expected record from runs,
// the record of the last ten games).
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "mytools/number_texts.h"
#include "zirk/zirk_string.h"

class LEAGUE;
class TEAM;
class TEMPLATES_ENGINE;

// One league page being written. begin_league_page empties g_report_text, looks the league up, fetches the
// page template with its head and opens "league_<id><suffix>" in the leagues folder; false (nothing opened)
// when the league is missing or the file cannot be created. finish_league_page sets the footer and the
// bottom line, writes and closes the page and releases the templates when they are not cached.
struct LEAGUE_PAGE {
    std::string name;
    LEAGUE* league = nullptr;
    TEMPLATES_ENGINE* page = nullptr;
    FILE* file = nullptr;
};
std::string league_page_name(int32_t league_id, const char* suffix);
bool begin_league_page(LEAGUE_PAGE& page, int32_t league_id, const char* suffix, const char* template_name);
// The page header with the title, "TITLE" and "LEAGUE_NAME".
void set_league_page_title(LEAGUE_PAGE& page, const char* title);
ZIRK_STRING finish_league_page(LEAGUE_PAGE& page);
// The file name after a build that wrote nothing (the templates released as after a page).
ZIRK_STRING league_page_not_written(const std::string& name);

// The wins runs scored and allowed promise over the team's games (rounded half away from zero).
int32_t expected_wins(int32_t runs_scored, int32_t runs_allowed, int32_t games);
int32_t expected_wins(const TEAM& team);
// Wins and losses of the team's last ten regular-season games, the latest of the schedule first; a game of
// equal runs counts as lost.
struct WIN_LOSS {
    int32_t w = 0;
    int32_t l = 0;
};
WIN_LOSS last_ten_record(const TEAM& team);
// The standings order: fewest games behind, the better percentage, more wins, the name from Z to A, the
// higher id.
void sort_teams_as_standings(std::vector<TEAM*>& teams);
// "w-l" of a split of the team's regular-season record (WON_LOST_SPLIT).
std::string split_record_text(const TEAM& team, int32_t split);
// "W3", "L2" or " ".
std::string league_streak_text(int32_t streak);
// The team's page in the teams folder as a league page links it.
std::string team_page_link(int32_t team_id);

class PLAYER;
// Anchors to a team's or a player's page from a league page, the names escaped.
std::string team_link_html(const TEAM& team, bool with_nickname);
std::string player_link_html(const PLAYER& player);
// Two digits, "0" before values below 10.
std::string two_digits(int32_t value);
// A rate with two decimals ("3.41").
std::string two_decimals(double value);
