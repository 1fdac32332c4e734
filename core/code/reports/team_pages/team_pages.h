// The team report pages: each writer makes one page of a team in the "teams" folder of the report tree
// and answers its file name, also when nothing could be written (an unknown team, a league that is gone).
#pragma once

#include <cstdint>
#include <string>

#include "zirk/calendar_date.h"
#include "zirk/zirk_string.h"

class LEAGUE;
class TEAM;

// The team of the game database by its id; null without a database or for an unknown id.
TEAM* report_team(int32_t team_id);
class PLAYER;
class TEAM;
class TEMPLATES_ENGINE;

// "team_<id>.html": the team's hub page.
ZIRK_STRING write_team_home_page(int32_t team_id);
// The numbers of a hot or cold stretch left in the player's summing records: "4 SV, 0.90" or "3-1, 2.25" for
// a pitcher, ".412, 5 HR" for a batter; games receives "Last <n> games".
std::string stretch_record_text(const PLAYER& player, std::string& games);
// "team_<id>_roster_page.html": the active roster, the 40-man roster and the disabled list.
ZIRK_STRING write_team_roster_page(int32_t team_id);
// "team_<id>_schedule_<month>.html": the month's games as a calendar; a month below 1 is the current one.
ZIRK_STRING write_team_schedule_page(int32_t team_id, int32_t month);
// "team_<id>_stats.html": the team's leaders of the current season, 25 batting and 25 pitching boxes.
ZIRK_STRING write_team_stats_page(int32_t team_id);
// "team_<id>_batting_stats_<set>_<split>.html" (sets 0 and 1, splits 1 to 72) and
// "team_<id>_pitching_stats_<set>_<split>.html" (sets 0 to 3, splits 1 to 30): the players' statistics of the
// split; a split outside the family shows the whole season under the name asked for.
ZIRK_STRING write_team_batting_stats_page(int32_t team_id, int32_t set, int32_t split);
ZIRK_STRING write_team_pitching_stats_page(int32_t team_id, int32_t set, int32_t split);
// While one lives, the batting and pitching pages are written as a report set writes them that writes only the
// first page of each family (set 0, split 1): their choice lists offer only the page itself, so that the
// report tree on a web server links to no page that was never written. The pages written on demand (the
// program's own browser, the team page's reports) offer the whole family.
class ONLY_FIRST_TEAM_STATS_PAGES {
public:
    ONLY_FIRST_TEAM_STATS_PAGES();
    ~ONLY_FIRST_TEAM_STATS_PAGES();
    ONLY_FIRST_TEAM_STATS_PAGES(const ONLY_FIRST_TEAM_STATS_PAGES&) = delete;
    ONLY_FIRST_TEAM_STATS_PAGES& operator=(const ONLY_FIRST_TEAM_STATS_PAGES&) = delete;

private:
    bool before_;
};
// "team_<id>_fielding_stats.html": one table per position 1 to 9.
ZIRK_STRING write_team_fielding_stats_page(int32_t team_id);
// The word naming a position inside token names: 1 "Pitcher" ... 9 "Rightfield", 10 "Designated Hitter" ...
// 14 "All Batters", any other "-".
ZIRK_STRING get_position_token_name(int32_t position);
// "team_<id>_personnel.html": the human managers, then the coaches and scouts the world's options show.
ZIRK_STRING write_team_personnel_page(int32_t team_id);
// Whole years from the birth date to the date; 0 when a part of either is 0 or the result is negative.
int32_t personnel_age(const CALENDAR_DATE& birth, const CALENDAR_DATE& today);
// "team_<id>_financial_report.html": the team's money this season and last.
ZIRK_STRING write_team_financial_page(int32_t team_id);
// "league_<id>_financial_report.html": six rankings of the league's teams, its 25 best-paid players, then
// every team's figures, Z to A.
ZIRK_STRING write_league_financial_page(int32_t league_id);
// The team's figures from the content template into g_report_text (emptied first; left empty without a
// team, league or template); the league names the average salary shown beside the team's.
void fill_team_financial_content(TEAM* team, LEAGUE* league, TEMPLATES_ENGINE* content);
// The colour of a balance: red below 0, black at 0, green above.
std::string balance_colour_text(int32_t amount);
// "team_<id>_player_salary_report.html": ten seasons of salaries and estimates of the organisation's paid
// players, with the totals.
ZIRK_STRING write_team_salary_page(int32_t team_id);
// The salary cell of a season (offset 0 this contract year, up to 9): a contract salary, the league's minimum,
// an arbitration estimate marked "(A)", or " " once he would be a free agent; amount receives what the cell
// stands for in the world's currency (0 for a blank).
ZIRK_STRING get_salary_year_text(int32_t offset, PLAYER& player, const LEAGUE& league, int32_t& amount);
// "$2.3m", "$400k", "999", or empty below 1.
std::string short_money_text(int32_t value);
// "team_<id>_top_prospects.html": the organisation's 20 best prospects, batters and pitchers in one ranking.
ZIRK_STRING write_team_top_prospects_page(int32_t team_id);
// "team_<id>_minor_league_system.html": each affiliate's players with a suggestion of a level.
ZIRK_STRING write_team_minor_league_system_page(int32_t team_id);
// The level (1 major league .. 6 rookie league) the player's last computed value belongs at, compared with
// the organisation's league averages when it fills rosters with ghost players, else with his own league's;
// borderline when he only just reaches it. 50 when his league is unknown.
int32_t get_suggested_level(const LEAGUE& organisation_league, PLAYER& player, bool& borderline);
// "Ready for ...", "Possibly ready for ...", "Probably overmatched at ...", "Not ready for ..." or empty, for
// a player of a team at team_level (never "overmatched" on the organisation's lowest affiliate).
ZIRK_STRING get_level_suggestion_text(int32_t team_level, PLAYER& player, const LEAGUE& organisation_league,
                                      const TEAM& team);
// "team_<id>_ratings_report.html" and "team_<id>_potential_ratings_report.html": the active roster's ratings
// as the scout (-1 the scouting association, else a coach id) sees them.
ZIRK_STRING write_team_ratings_page(int32_t team_id, int32_t scout);
ZIRK_STRING write_team_potential_ratings_page(int32_t team_id, int32_t scout);

// The team pages take their entries in the table of report makers.
void install_team_report_makers();
