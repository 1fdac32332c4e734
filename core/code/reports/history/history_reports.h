// The history pages of a league: the tree of linked pages in the report tree's "history" folder, each
// written on request from its report type (52 to 87) and its numbers.
//
// make_history_report names the page, writes its frame (header with the league's or the team's colours
// and logos, footer with the page stamp) and lets the body builder of the type append the body. The file
// names and the order of their numbers are what the in-program browser's resolver reads back, so they stay
// exactly as history_report_file_name gives them.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "model/stats/statistics_totals.h"
#include "reports/report_makers.h"
#include "zirk/zirk_string.h"

class LEAGUE;
class LEAGUE_ACCOMPLISHMENT;
class PLAYER;
class TEAM;
class BATTING_STATS;
class TEMPLATES_ENGINE;

// The numbers of a request as the pages read them. The request's `category` carries the position group,
// its `statistic` the leaderboard category and its `index` the accomplishment kind.
struct HISTORY_PAGE_ARGS {
    std::string letter;  // as passed ("" when absent)
    int32_t report_type = 0;
    int32_t league_id = -1;
    int32_t sub_league = -1;
    int32_t division = -1;
    int32_t team_id = -1;
    int32_t year = -1;
    int16_t position_group = 0;
    int16_t category = 0;
    int32_t accomplishment_kind = 1;  // 1..11, anything else read as 1
};
HISTORY_PAGE_ARGS history_page_args(const char* letter, const HISTORY_REPORT_REQUEST& request);

// The page's file name (no folder); empty for a report type outside 52..87.
std::string history_report_file_name(const HISTORY_PAGE_ARGS& args);
std::string history_report_file_name(const char* letter, const HISTORY_REPORT_REQUEST& request);

// Writes the page and answers its name: the name also when the page could not be created, empty (with an
// error box) for a report type outside 52..87.
ZIRK_STRING write_history_report(const char* letter, HISTORY_REPORT_REQUEST& request);

// The history pages take their entry of the report makers' table.
void install_history_report_makers();

// --- Shared by the page builders ----------------------------------------------------------------
// "Position label" of the leaderboard titles: 1 "Teams", 2 "Catchers" .. 9 "Right Fielders", else "".
const char* history_position_label(int32_t position_group);
// The sub-league at the index, its empty abbreviation first replaced by the league's; null when the index
// is outside the list or names an empty slot.
class SUB_LEAGUE;
SUB_LEAGUE* history_sub_league(LEAGUE& league, int32_t index);
// The data-line mark: "g" on the first, third, fifth ... line.
class HISTORY_ROW_SHADE {
public:
    const char* next() {
        const char* mark = shaded_ ? "g" : "";
        shaded_ = !shaded_;
        return mark;
    }
    void restart() { shaded_ = true; }

private:
    bool shaded_ = true;
};
// A register's rows: its headline before the first line, its second headline after every 30th.
class HISTORY_REGISTER_ROWS {
public:
    HISTORY_REGISTER_ROWS(FILE* file, const char* headline, const char* headline_add)
        : file_(file), headline_(headline), headline_add_(headline_add) {}
    void write(TEMPLATES_ENGINE* line);
    int32_t rows() const { return rows_; }

private:
    FILE* file_;
    const char* headline_;
    const char* headline_add_;
    int32_t rows_ = 0;
};
// The template, or null after the "<operation> - could not load template" error box when it is missing.
TEMPLATES_ENGINE* history_template(const char* file_name, const char* operation);
// Appends the filled template to the page file.
void append_template(TEMPLATES_ENGINE* tpl, FILE* file);

// The 26 letters "A" to "Z" of the letter bars and the player index.
std::vector<ZIRK_STRING> history_letters();
// Number texts of the pages: ".300" (three decimals, no leading zero below 1), "%.2f", "212.1" innings,
// half away from zero.
std::string history_rate_text(double value);
std::string history_fixed_text(double value, int32_t decimals);
std::string history_innings_text(int32_t innings, int32_t outs);
int32_t history_round(double value);
// A batting register line's counts, rates and VORP (the league's register and the players by letter).
void set_batting_register_tokens(TEMPLATES_ENGINE& line, const BATTING_STATS& b);
// A season's innings figure (whole innings and a tenth per extra out) as "254.2".
std::string history_season_innings_text(double value);

// --- Menus and hints ----------------------------------------------------------------------------
// One hint line.
void add_history_hint(FILE* file, const char* text);
// The bar of a sub-league season page (page kinds 1 stats .. 9 injuries).
void add_sl_page_sub_menu(FILE* file, LEAGUE& league, int32_t sub_league, int32_t year, int32_t page_kind);
// The bar of the leaderboard pages (position group 0 all players, 1 teams, 2..9 the positions).
void add_leaderboard_sub_menu(FILE* file, LEAGUE& league, SUB_LEAGUE* record, int32_t sub_league,
                              int32_t position_group);
// The letter bar of the player reports (1 player index, 2 batting, 3 pitching register).
void add_player_menu(FILE* file, LEAGUE& league, int32_t player_report, std::string letter);
// The three-entry bar of the by-letter pages.
void add_players_by_letter_sub_menu(FILE* file, LEAGUE& league, int32_t player_report, std::string letter);
// The entries of each row of the team bar: one row up to 20 teams, else teams / 20 + 1 rows of
// teams / rows entries and a last row of the rest.
std::vector<int32_t> history_team_bar_rows(int32_t teams);
// The bar of the league's teams (team report 1 index .. 10 injury log; a year from 1 links season pages).
void add_team_menu(FILE* file, LEAGUE& league, const TEAM* current, int32_t team_report, int32_t year);
// The bar of one team's pages.
void add_team_sub_menu(FILE* file, const TEAM& team, int32_t team_report, bool with_logs, std::string log_suffix);

// --- Page bodies ----------------------------------------------------------------------------------
bool make_history_index_page(FILE* file);
bool make_history_league_index_page(FILE* file, int32_t league_id);
bool make_history_season_stats_page(FILE* file, int32_t league_id, int32_t sub_league, int32_t year);
bool make_history_award_winners_page(FILE* file, int32_t league_id, int32_t sub_league);
bool make_history_custom_award_winners_page(FILE* file, int32_t league_id, int32_t sub_league);
bool make_history_fielding_award_winners_page(FILE* file, int32_t league_id, int32_t sub_league);

// --- A team's season as the season pages read it ------------------------------------------------
// The record of a past season comes from the team's history of that year, the running season's from the
// team itself; a season the team has neither for is all zeros. Attendance and money come from the history
// of that year, else from the running season.
struct HISTORY_TEAM_SEASON {
    int32_t g = 0;
    int32_t w = 0;
    int32_t l = 0;
    double pct = 0.0;
    double gb = 0.0;
    int32_t place = 0;  // in the division
    BATTING_STATS batting;
    PITCHING_STATS pitching;
    int32_t attendance = 0;
    int32_t payroll = 0;  // player expenses
    int32_t balance = 0;  // revenues (gate, media, merchandising, sharing, playoffs) less the expenses
};
HISTORY_TEAM_SEASON load_history_team_season(const TEAM& team, int32_t year);
// "-" for none, "4", "3\xBD", "\xBD" (the one-half sign of the page's code page).
std::string history_half_games_text(double games_behind);
// Wins expected from runs scored and allowed (exponent 1.83), rounded half away from zero.
int32_t history_expected_wins(int32_t scored, int32_t allowed, int32_t games);
// The awards of the players who played for the team in that year, in the team's league: All-Star
// selections of the year and up to it, batter, pitcher, rookie and fielding awards up to it.
void count_team_season_awards(int32_t year, int32_t team_id, int32_t counts[6]);
// The award lines' season texts of a player in the league and sub-league, with the team of his lines
// ("AVG/OBP/SLG, HR HR, RBI RBI, VORP VORP"; "W-L, SV SV, ERA ERA, IP IP, K K, VORP VORP").
std::string history_award_batting_text(PLAYER& player, int32_t league_id, int32_t sub_league, int32_t year,
                                       int32_t& team_id);
std::string history_award_pitching_text(PLAYER& player, int32_t league_id, int32_t sub_league, int32_t year,
                                        int32_t& team_id);
bool make_history_leaderboards_page(FILE* file, int32_t league_id, int32_t sub_league, int32_t position_group);
bool make_history_leaderboard_page(FILE* file, int32_t league_id, int32_t position_group, int32_t category,
                                   bool single_season, int32_t sub_league);

// --- Leaderboard categories -------------------------------------------------------------------------
// 101-119 batting, 201-223 pitching, 301-315 fielding, 401-404 team records, 501-512 team batting,
// 601-612 team pitching: the short caption of the headings and the long caption of the titles ("" for an
// id outside the tables and for 512).
ZIRK_STRING get_history_stat_abbreviation(int32_t category);
ZIRK_STRING get_history_stat_name(int32_t category);

// --- Team history pages ---------------------------------------------------------------------------
// The team of a team page and its current league; null when the id names no team or its league is gone.
TEAM* find_history_team(int32_t team_id, LEAGUE** league);
// The seasons a team page lists: from the team's first season record (else the league's first season)
// to the league's current season, or to its last record for an inactive team.
void history_team_span(const TEAM& team, const LEAGUE& league, int32_t& first, int32_t& last);
// The league's team bar and the team's own bar of a team page (team report 1 index .. 8 pitching leaders).
void add_history_team_menus(FILE* file, LEAGUE& league, TEAM& team, int32_t team_report);
bool make_history_team_index_page(FILE* file, int32_t team_id);
bool make_history_all_teams_index_page(FILE* file, int32_t league_id);
bool make_history_team_year_page(FILE* file, int32_t team_id, int32_t year);
bool make_history_player_index_page(FILE* file, int32_t league_id);
bool make_history_players_by_letter_page(FILE* file, int32_t league_id, const std::string& letter);
bool make_history_batting_register_by_letter_page(FILE* file, int32_t league_id, const std::string& letter);
bool make_history_pitching_register_by_letter_page(FILE* file, int32_t league_id, const std::string& letter);
bool make_history_awards_index_page(FILE* file, int32_t league_id);
bool make_history_hall_of_fame_page(FILE* file, int32_t league_id);
bool make_history_accomplishments_page(FILE* file, int32_t league_id, int32_t kind);
// The menu title and the value caption of an accomplishment kind (1..11); "" for 0, and "" with an error
// box for any other.
ZIRK_STRING get_accomplishments_title(int32_t kind);
ZIRK_STRING get_accomplishments_value_caption(int32_t kind);
// The text of one accomplishment (its pattern with the figures and the teams of its season).
std::string history_accomplishment_text(const LEAGUE_ACCOMPLISHMENT& record, PLAYER& player, int32_t league_id);
bool make_history_team_batting_register_page(FILE* file, int32_t team_id);
bool make_history_team_pitching_register_page(FILE* file, int32_t team_id);
bool make_history_batting_register_page(FILE* file, int32_t league_id, int32_t sub_league, int32_t year);
bool make_history_pitching_register_page(FILE* file, int32_t league_id, int32_t sub_league, int32_t year);
bool make_history_fielding_register_page(FILE* file, int32_t league_id, int32_t sub_league, int32_t year);
bool make_history_positional_leaders_page(FILE* file, int32_t league_id, int32_t sub_league, int32_t year);
bool make_history_rookies_page(FILE* file, int32_t league_id, int32_t sub_league, int32_t year);
bool make_history_drafted_players_page(FILE* file, int32_t league_id, int32_t sub_league, int32_t year);
bool make_history_team_batting_leaders_page(FILE* file, int32_t team_id);
bool make_history_team_pitching_leaders_page(FILE* file, int32_t team_id);
bool make_history_team_draft_page(FILE* file, int32_t team_id);
bool make_history_team_positional_chart_page(FILE* file, int32_t team_id);
bool make_history_team_pitching_staff_page(FILE* file, int32_t team_id);
bool make_history_managers_index_page(FILE* file, int32_t league_id);
bool make_history_managers_leaders_page(FILE* file, int32_t league_id);
