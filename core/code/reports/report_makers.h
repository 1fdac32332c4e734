// The report pages' makers: the finished game's box score page, the game log page, the text logs as pages,
// the single pages written on demand, and the one table of report makers by name that the report sets, the
// in-program browser's resolver and the links of pages call.
//
// Every maker writes one page of the loaded world's report tree ("news/html" of the league folder) from the
// report templates and answers its file name without folder (empty when nothing was written). A maker of a
// report not built yet writes the page "<title> is not available yet" in the folder its file name belongs to
// and answers that name, so links to it work already; a later maker replaces its entry in the table.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "database/database.h"
#include "model/world/text_log_services.h"
#include "zirk/folder.h"
#include "zirk/zirk_string.h"

class GAME;

// --- The finished game's box score page ---------------------------------------------------
// Writes "file_name" (normally "game_box_<game id>.html") into target_folder from the basic templates.
// Nothing without a game, a file name or a league; a page that cannot be created is logged, not written.
void write_boxscores(const char* file_name, const FOLDER& target_folder, GAME* game);

// --- The game log page ---------------------------------------------------------------------
// "log_<game id>.html" in the game log folder from "log_<game id>.txt" of the league text logs. Empty when
// the text log or the page cannot be opened; the name without writing when the game or its league is unknown.
ZIRK_STRING make_game_log_page(int32_t game_id);

// --- The league and team text logs as pages ---------------------------------------------------
// The kinds of TXT_FILE_TYPE (model/world/text_log_services.h, codes 4 to 13) and the yearly archives:
constexpr int32_t TXT_LEAGUE_TRANSACTIONS_YEAR = 0;
constexpr int32_t TXT_LEAGUE_INJURIES_YEAR = 1;
constexpr int32_t TXT_TEAM_TRANSACTIONS_YEAR = 2;
constexpr int32_t TXT_TEAM_INJURIES_YEAR = 3;
// mode 1: one page (a month, or ten draft rounds) with a menu of the others; mode 2: the whole log.
constexpr int16_t NEWS_PAGE_PAGED = 1;
constexpr int16_t NEWS_PAGE_COMPLETE = 2;
ZIRK_STRING convert_txt_news_file_to_html(int32_t type, int32_t id, int16_t page, int16_t year, int16_t mode);
// The file name of the page convert_txt_news_file_to_html writes for those arguments ("" for an unknown type).
std::string txt_news_page_name(int32_t type, int32_t id, int16_t page, int16_t year, int16_t mode);

// Set when a news page grew past 2,000 pieces; the in-program browser clears it when it has acted on it,
// and every report set run clears it at its end.
extern uint8_t report_page_too_long;

// --- Table export and the online league status -----------------------------------------------
// A table as shown: the columns' header texts, and per shown row each cell's text and whether it is
// right-aligned. Star cells come as their rating (star_rating >= 0), other cells with star_rating -1.
struct REPORT_TABLE_CELL {
    ZIRK_STRING text;
    bool right_aligned = false;
    double star_rating = -1.0;
};
struct REPORT_TABLE {
    std::vector<ZIRK_STRING> headers;
    std::vector<std::vector<REPORT_TABLE_CELL>> rows;
};
// A temporary page in "news/html/temp" named after the local date and time; answers its name, or with
// full_path its folder path + "\" + name; empty when the file could not be created.
ZIRK_STRING make_table_html_page(const char* title, const char* filter, const REPORT_TABLE& table,
                                 bool full_path);
// "online_league_status.html" in the world's import-export folder (answered also when it failed).
ZIRK_STRING make_online_league_status_page(const char* status_text);

// --- The table of report makers by name -------------------------------------------------------
// The arguments a maker reads; each maker's comment in report_makers.cpp says which.
struct HISTORY_REPORT_REQUEST {
    ZIRK_STRING out_name;
    int32_t report_type = 0;
    int32_t league_id = -1;
    int32_t sub_league_id = -1;
    int32_t division_id = -1;
    int32_t team_id = -1;
    int32_t year = -1;
    int32_t category = -1;
    int32_t statistic = -1;
    int32_t index = 1;
};
struct REPORT_ARGS {
    int32_t id = 0;  // the league, team, player, coach or manager
    int32_t a = 0;   // further numbers, in the order of the maker's own arguments
    int32_t b = 0;
    int32_t c = 0;
    const char* letter = nullptr;
    HISTORY_REPORT_REQUEST* history = nullptr;
};
using REPORT_MAKER = ZIRK_STRING (*)(const REPORT_ARGS& args);

struct REPORT_MAKER_ENTRY {
    const char* name;   // "make_league_home_page", ...
    const char* title;  // the report's title, as the stand-in page names it
    REPORT_MAKER make;  // null: the stand-in page
};
// The entry of that name; null for an unknown name.
const REPORT_MAKER_ENTRY* find_report_maker(const char* name);
// Runs the maker of that name (the stand-in page when it has none yet); empty for an unknown name.
ZIRK_STRING run_report_maker(const char* name, const REPORT_ARGS& args);
// A later maker takes the entry's place; false for an unknown name.
bool replace_report_maker(const char* name, REPORT_MAKER maker);
// The file name the maker of that name writes for these arguments, and the report folder it goes to
// (LEAGUE_FOLDER_HTML for the report root); empty for an unknown name.
ZIRK_STRING report_file_name(const char* name, const REPORT_ARGS& args, LEAGUE_FOLDER* folder);

// The makers by their own names (each runs its table entry).
ZIRK_STRING make_news_index_page();
ZIRK_STRING make_league_home_page(int32_t league_id);
ZIRK_STRING make_league_standings_report(int32_t league_id);
ZIRK_STRING make_league_stats_page(int32_t league_id);
ZIRK_STRING make_league_teams_page(int32_t league_id);
ZIRK_STRING make_league_history_page(int32_t league_id);
ZIRK_STRING make_league_top_players_report(int32_t league_id);
ZIRK_STRING make_league_batting_report(int32_t league_id);
ZIRK_STRING make_league_pitching_report(int32_t league_id);
ZIRK_STRING make_league_fielding_report(int32_t league_id);
ZIRK_STRING make_league_schedule_evaluation_report(int32_t league_id);
ZIRK_STRING make_league_injuries_report(int32_t league_id);
ZIRK_STRING make_league_available_coaches_report(int32_t league_id);
ZIRK_STRING make_league_team_vs_team_report(int32_t league_id);
ZIRK_STRING make_league_top_prospects_report(int32_t league_id);
ZIRK_STRING make_league_trading_block_report(int32_t league_id);
ZIRK_STRING make_league_waiver_wire_report(int32_t league_id);
ZIRK_STRING make_league_top_systems_report(int32_t league_id);
ZIRK_STRING make_league_top_performances_report(int32_t league_id);
ZIRK_STRING make_league_financial_report(int32_t league_id);
ZIRK_STRING make_league_positional_strength_teams_report(int32_t league_id);
ZIRK_STRING make_league_positional_strength_positions_report(int32_t league_id);
ZIRK_STRING make_schedule_grid_report(int32_t league_id);
ZIRK_STRING make_league_power_rankings_report(int32_t league_id, int32_t unused);
ZIRK_STRING make_league_free_agents_report(int32_t league_id, int32_t upcoming, int32_t number);
ZIRK_STRING make_league_draft_pool_report(int32_t batters, int32_t league_id, int32_t start);
ZIRK_STRING make_league_players_page(int32_t league_id, const char* letter);
ZIRK_STRING make_league_scores_page(int32_t league_id, int32_t year, int32_t month, int32_t day);
ZIRK_STRING make_league_news_article_page(int32_t league_id, int32_t article);
ZIRK_STRING make_team_home_page(int32_t team_id);
ZIRK_STRING make_team_batting_stats_page(int32_t team_id, int32_t a, int32_t b);
ZIRK_STRING make_team_pitching_stats_page(int32_t team_id, int32_t a, int32_t b);
ZIRK_STRING make_team_ratings_report(int32_t team_id, int32_t unused);
ZIRK_STRING make_team_potential_ratings_report(int32_t team_id, int32_t unused);
ZIRK_STRING make_team_fielding_stats_page(int32_t team_id);
ZIRK_STRING make_team_roster_page(int32_t team_id);
ZIRK_STRING make_team_stats_page(int32_t team_id);
ZIRK_STRING make_team_financial_report(int32_t team_id);
ZIRK_STRING make_team_personnel_page(int32_t team_id);
ZIRK_STRING make_team_top_prospects_page(int32_t team_id);
ZIRK_STRING make_team_minor_league_system_report(int32_t team_id);
ZIRK_STRING make_team_player_salary_report(int32_t team_id);
ZIRK_STRING make_team_positional_strength_page(int32_t team_id);
ZIRK_STRING make_team_schedule_page(int32_t team_id, int32_t month);
ZIRK_STRING make_player_report(int32_t player_id);
ZIRK_STRING make_coach_report(int32_t coach_id);
ZIRK_STRING make_human_manager_report(int32_t manager_id);
ZIRK_STRING make_history_report(const char* letter, HISTORY_REPORT_REQUEST& request);

// --- Wiring -----------------------------------------------------------------------------------
// Installs the box score maker of finished games and the report-set runner of the almanac; the program and
// the tests that want pages call it after install_game_model_services.
void install_report_services();
