// The league report pages: each builder writes its page into the leagues folder of the loaded world's report
// tree (the news front page into the tree's root) and answers the page's file name, also when the league is
// missing or the page could not be written. install_league_report_makers puts them into the report makers'
// table and answers the day driver's weekly power rankings.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "mytools/number_texts.h"
#include "zirk/zirk_string.h"

ZIRK_STRING build_league_home_page(int32_t league_id);
// The games tables of the home page into g_report_text (empty without games or league).
void get_todays_games_table(int32_t league_id);
void get_yesterdays_games_table(int32_t league_id);

ZIRK_STRING build_league_standings_report(int32_t league_id);
void make_league_standings_table(int32_t league_id);
// With store, each team keeps its place as last week's place (also when the page cannot be written).
ZIRK_STRING build_league_power_rankings_report(int32_t league_id, bool store);

// The scoreboard of a date ("league_<id>_scores_<yyyy>_<mm>_<dd>.html"; all zero: "league_<id>_scores.html");
// a date that is not valid shows the world's date under the name made of the arguments.
std::string league_scores_page_name(int32_t league_id, int32_t year, int32_t month, int32_t day);
ZIRK_STRING build_league_scores_page(int32_t league_id, int32_t year, int32_t month, int32_t day);

ZIRK_STRING build_league_stats_page(int32_t league_id);

ZIRK_STRING build_league_teams_page(int32_t league_id);
// letter: null or empty for the page of all letters.
ZIRK_STRING build_league_players_page(int32_t league_id, const char* letter);
ZIRK_STRING build_league_history_page(int32_t league_id);
ZIRK_STRING build_league_news_article_page(int32_t league_id, int32_t message_id);
ZIRK_STRING build_news_home_page();

// kind 0 batting, 1 pitching, 2 fielding.
ZIRK_STRING build_league_team_report(int32_t league_id, int32_t kind);
class PITCHING_STATS;
class FIELDING_STATS;
// 1 - (H + ROE - HR) / (BF - HBP - HR - BB - K); 0 when the denominator is not above 0.
double defensive_efficiency(const PITCHING_STATS& pitching, const FIELDING_STATS& fielding);

ZIRK_STRING build_league_injuries_report(int32_t league_id);
// "12 day(s) left", "On DL, eligible for return", each with " (60-day DL)" when on that list; "Not on DL".
std::string disabled_list_status(bool on_list, int32_t days_left, bool sixty_day);

// The page's name; empty when the league is missing (with a message) or the page cannot be written.
ZIRK_STRING build_league_schedule_evaluation(int32_t league_id);

ZIRK_STRING build_schedule_grid_report(int32_t league_id);

// Free agents (or with upcoming those whose contracts end this season) on page 0 batters, 1 pitchers,
// 2 fielding ratings, 3 ratings by position.
ZIRK_STRING build_league_free_agents_report(int32_t league_id, bool upcoming, int32_t page_number);
// The draft pool's batters or pitchers from the first index on, a thousand to a page; empty when the page would
// hold no player.
ZIRK_STRING build_league_draft_pool_report(bool batters, int32_t league_id, int32_t first);
// The pages of a draft pool of that many players: their first index and the numbers shown in the menu.
struct DRAFT_POOL_PAGE {
    int32_t first = 0;
    int32_t from = 0;
    int32_t to = 0;
};
std::vector<DRAFT_POOL_PAGE> draft_pool_pages(int32_t total);

ZIRK_STRING build_league_team_vs_team_report(int32_t league_id);
ZIRK_STRING build_league_available_coaches_report(int32_t league_id);

// kind 0 top prospects, 1 top players, 2 trading block, 3 waiver wire.
ZIRK_STRING build_league_player_list(int32_t league_id, int32_t kind);

ZIRK_STRING build_league_top_performances_report(int32_t league_id);
class BASIC_BATTING_STATS;
class BASIC_PITCHING_STATS;
// 5R + 11H + 4HR + 5RBI + 5BB - 5AB; 42 + 5 IP + outs + K - 2H - 2R - 2ER - BB.
int16_t batting_performance_score(const BASIC_BATTING_STATS& line);
int16_t pitching_performance_score(const BASIC_PITCHING_STATS& line);

class LEAGUE;
class PLAYER;

// "#RRGGBB" of the colour's low 24 bits.
std::string html_hex_colour(int32_t colour);
// A message text with its link tokens written as HTML links.
std::string message_html(const ZIRK_STRING& text);
// The league's prospects, best first: the players of its organisations under 26 without major-league service,
// by their values as young players ("Dynamic" list) or by their stored ranks (only those ranked).
std::vector<PLAYER*> league_prospect_list(LEAGUE& league);
ZIRK_STRING build_league_top_systems_report(int32_t league_id);
// The points the prospect at that 0-based place of the list brings his organisation.
int32_t system_points(int32_t index);

ZIRK_STRING build_league_positional_strength_by_teams(int32_t league_id);
ZIRK_STRING build_league_positional_strength_by_positions(int32_t league_id);
// "team_<id>_positional_strength_overview.html" in the teams folder.
ZIRK_STRING build_team_positional_strength_page(int32_t team_id);
// "4th", or "Tied for 4th".
std::string rank_text(int32_t rank, bool tied);

// A team's power points: its streak, 180 times its winning percentage and wins less losses of its last ten.
struct WIN_LOSS;
double power_points(int32_t streak, double pct, const WIN_LOSS& last_ten);
// "++", "+", "o", "-", "--" from last week's place to this week's; " " before the first weekly build.
std::string power_tendency(int32_t last_week, int32_t place);

void install_league_report_makers();
