// The one table of report makers by name, and the stand-in page of a report not built yet.
#include "reports/report_makers.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "model/world/world.h"
#include "reports/history/history_reports.h"
#include "reports/report_blocks.h"
#include "reports/templates_engine.h"
#include "zirk/text_encoding.h"

namespace {

// How a maker's file name is made from its arguments.
enum NAME_FORM : int32_t {
    NAME_FIXED,          // pattern as it is
    NAME_ID,             // pattern with the id
    NAME_ID_AB,          // pattern with the id, a and b
    NAME_FREE_AGENTS,    // free agents (a 0) or upcoming free agents (a 1), b the number
    NAME_DRAFT_POOL,     // batters (a 1) or pitchers, id the league, b the start
    NAME_PLAYERS_LETTER, // id the league, the letter
    NAME_SCORES,         // id the league, a year, b month, c day
    NAME_NEWS_ARTICLE,   // id the league, a the article
    NAME_TEAM_SCHEDULE,  // id the team, a the month
    NAME_HISTORY,        // the history request
};

// One row holds what is needed to find a report, name its file and choose its folder. Only the
// entry is handed out to callers; folder, form and pattern stay in this file.
struct MAKER_ROW {
    REPORT_MAKER_ENTRY entry;
    LEAGUE_FOLDER folder;
    NAME_FORM form;
    // The whole name for NAME_FIXED and a printf format for NAME_ID and NAME_ID_AB; the other
    // forms build their names in file_name_of and leave it null. The format is read at run time,
    // so its placeholders must fit the form: one %d for NAME_ID, three for NAME_ID_AB.
    const char* pattern;
};

// The suffix is joined to the pattern as a neighbouring string literal, so it has to be a literal
// itself: "_home.html" gives "league_%d_home.html", and league 7 gets "league_7_home.html".
#define LEAGUE_PAGE(name, title, suffix) {{name, title, nullptr}, LEAGUE_FOLDER_HTML_LEAGUES, NAME_ID, "league_%d" suffix}
// The team counterpart. The team home page passes just ".html", which makes "team_%d.html", the
// address used by links to a team.
#define TEAM_PAGE(name, title, suffix) {{name, title, nullptr}, LEAGUE_FOLDER_HTML_TEAMS, NAME_ID, "team_%d" suffix}

MAKER_ROW g_makers[] = {
    {{"make_news_index_page", "News Network Home", nullptr}, LEAGUE_FOLDER_HTML, NAME_FIXED, "index.html"},
    LEAGUE_PAGE("make_league_home_page", "League Home", "_home.html"),
    LEAGUE_PAGE("make_league_standings_report", "Standings", "_standings.html"),
    LEAGUE_PAGE("make_league_stats_page", "League Statistics", "_stats.html"),
    LEAGUE_PAGE("make_league_teams_page", "Teams", "_teams.html"),
    LEAGUE_PAGE("make_league_history_page", "League History", "_history.html"),
    LEAGUE_PAGE("make_league_top_players_report", "Top Players", "_top_players_page.html"),
    LEAGUE_PAGE("make_league_batting_report", "Batting Report", "_batting_report.html"),
    LEAGUE_PAGE("make_league_pitching_report", "Pitching Report", "_pitching_report.html"),
    LEAGUE_PAGE("make_league_fielding_report", "Fielding Report", "_fielding_report.html"),
    LEAGUE_PAGE("make_league_schedule_evaluation_report", "Schedule Evaluation", "_schedule_evaluation.html"),
    LEAGUE_PAGE("make_league_injuries_report", "Injury Report", "_injuries_report.html"),
    LEAGUE_PAGE("make_league_available_coaches_report", "Available Coaches", "_available_coaches_page.html"),
    LEAGUE_PAGE("make_league_team_vs_team_report", "Team vs Team", "_team_vs_team.html"),
    LEAGUE_PAGE("make_league_top_prospects_report", "Top Prospects", "_top_prospects.html"),
    LEAGUE_PAGE("make_league_trading_block_report", "Trading Block", "_trading_block.html"),
    LEAGUE_PAGE("make_league_waiver_wire_report", "Waiver Wire", "_waiver_wire_block.html"),
    LEAGUE_PAGE("make_league_top_systems_report", "Top Minor League Systems", "_top_minor_league_systems.html"),
    LEAGUE_PAGE("make_league_top_performances_report", "Top Game Performances", "_top_game_performances.html"),
    LEAGUE_PAGE("make_league_financial_report", "Financial Report", "_financial_report.html"),
    LEAGUE_PAGE("make_league_positional_strength_teams_report", "Positional Strength by Team",
                "_positional_strength_overview_teams.html"),
    LEAGUE_PAGE("make_league_positional_strength_positions_report", "Positional Strength by Position",
                "_positional_strength_overview_positions.html"),
    LEAGUE_PAGE("make_schedule_grid_report", "Schedule Grid", "_schedule_grid.html"),
    LEAGUE_PAGE("make_league_power_rankings_report", "Power Rankings", "_team_power_rankings_page.html"),
    {{"make_league_free_agents_report", "Free Agents", nullptr}, LEAGUE_FOLDER_HTML_LEAGUES, NAME_FREE_AGENTS, nullptr},
    {{"make_league_draft_pool_report", "Draft Pool", nullptr}, LEAGUE_FOLDER_HTML_LEAGUES, NAME_DRAFT_POOL, nullptr},
    {{"make_league_players_page", "Players", nullptr}, LEAGUE_FOLDER_HTML_LEAGUES, NAME_PLAYERS_LETTER, nullptr},
    {{"make_league_scores_page", "Scores", nullptr}, LEAGUE_FOLDER_HTML_LEAGUES, NAME_SCORES, nullptr},
    {{"make_league_news_article_page", "News Article", nullptr}, LEAGUE_FOLDER_HTML_LEAGUES, NAME_NEWS_ARTICLE, nullptr},
    TEAM_PAGE("make_team_home_page", "Team Home", ".html"),
    {{"make_team_batting_stats_page", "Batting Statistics", nullptr}, LEAGUE_FOLDER_HTML_TEAMS, NAME_ID_AB,
     "team_%d_batting_stats_%d_%d.html"},
    {{"make_team_pitching_stats_page", "Pitching Statistics", nullptr}, LEAGUE_FOLDER_HTML_TEAMS, NAME_ID_AB,
     "team_%d_pitching_stats_%d_%d.html"},
    TEAM_PAGE("make_team_ratings_report", "Ratings Report", "_ratings_report.html"),
    TEAM_PAGE("make_team_potential_ratings_report", "Potential Ratings Report", "_potential_ratings_report.html"),
    TEAM_PAGE("make_team_fielding_stats_page", "Fielding Statistics", "_fielding_stats.html"),
    TEAM_PAGE("make_team_roster_page", "Roster", "_roster_page.html"),
    TEAM_PAGE("make_team_stats_page", "Team Statistics", "_stats.html"),
    TEAM_PAGE("make_team_financial_report", "Financial Report", "_financial_report.html"),
    TEAM_PAGE("make_team_personnel_page", "Personnel", "_personnel.html"),
    TEAM_PAGE("make_team_top_prospects_page", "Top Prospects", "_top_prospects.html"),
    TEAM_PAGE("make_team_minor_league_system_report", "Minor League System", "_minor_league_system.html"),
    TEAM_PAGE("make_team_player_salary_report", "Player Salaries", "_player_salary_report.html"),
    TEAM_PAGE("make_team_positional_strength_page", "Positional Strength", "_positional_strength_overview.html"),
    {{"make_team_schedule_page", "Schedule", nullptr}, LEAGUE_FOLDER_HTML_TEAMS, NAME_TEAM_SCHEDULE, nullptr},
    {{"make_player_report", "Player Report", nullptr}, LEAGUE_FOLDER_HTML_PLAYERS, NAME_ID, "player_%d.html"},
    {{"make_coach_report", "Coach Report", nullptr}, LEAGUE_FOLDER_HTML_COACHES, NAME_ID, "coach_%d.html"},
    {{"make_human_manager_report", "Manager Report", nullptr}, LEAGUE_FOLDER_HTML_COACHES, NAME_ID,
     "human_manager_%d.html"},
    {{"make_history_report", "History", nullptr}, LEAGUE_FOLDER_HTML_HISTORY, NAME_HISTORY, nullptr},
};

#undef LEAGUE_PAGE
#undef TEAM_PAGE

// Compares exactly, including case, and returns the first match. The pointer leads into the table
// itself, so a change made through it is seen by later lookups. A null or unknown name gives null.
MAKER_ROW* find_row(const char* name) {
    if (name == nullptr) return nullptr;
    for (MAKER_ROW& row : g_makers)
        if (std::strcmp(row.entry.name, name) == 0) return &row;
    return nullptr;
}

std::string history_file_name(const HISTORY_REPORT_REQUEST* request, const char* letter) {
    // Without a request the name is that of the history folder's start page.
    if (request == nullptr) return "index.html";
    return history_report_file_name(letter, *request);
}

std::string file_name_of(const MAKER_ROW& row, const REPORT_ARGS& args) {
    // Each return turns the text into a std::string before the buffer ends. A name too long for it
    // would be cut by snprintf, not written past the end.
    char name[200];
    switch (row.form) {
        case NAME_FIXED: return row.pattern;
        case NAME_ID: std::snprintf(name, sizeof name, row.pattern, args.id); return name;
        case NAME_ID_AB: std::snprintf(name, sizeof name, row.pattern, args.id, args.a, args.b); return name;
        // League 3 with a 1 and b -1 gives "league_3_upcoming_free_agents_report_0.html"; with a 0
        // the word "upcoming_" falls away.
        case NAME_FREE_AGENTS:
            // Page -1 is the first page.
            std::snprintf(name, sizeof name, "league_%d_%sfree_agents_report_%d.html", args.id,
                          args.a != 0 ? "upcoming_" : "", args.b == -1 ? 0 : args.b);
            return name;
        case NAME_DRAFT_POOL: {
            // A negative start counts as the beginning of the list.
            const int32_t start = args.b > 0 ? args.b : 0;
            std::string out = "league_" + std::to_string(args.id) +
                              (args.a != 0 ? "_rookie_draft_pool_batter_report" : "_rookie_draft_pool_pitcher_report");
            // The first page has no number: start 0 for the batters of league 3 ends in
            // "_batter_report.html", start 1000 in "_batter_report_1000.html".
            if (start > 0) out += "_" + std::to_string(start);
            return out + ".html";
        }
        case NAME_PLAYERS_LETTER:
            // Without a letter the name is that of the general players page. Otherwise only the
            // first character counts, so "B" in league 3 gives "league_3_players_B.html".
            if (args.letter == nullptr || *args.letter == '\0') {
                std::snprintf(name, sizeof name, "league_%d_players.html", args.id);
            } else {
                std::snprintf(name, sizeof name, "league_%d_players_%c.html", args.id, args.letter[0]);
            }
            return name;
        case NAME_SCORES:
            // A date with any part at 0 is incomplete and means the general scores page.
            if (args.a == 0 || args.b == 0 || args.c == 0) {
                std::snprintf(name, sizeof name, "league_%d_scores.html", args.id);
            } else {
                // Month and day have two digits: April 7th, 2010 in league 3 gives
                // "league_3_scores_2010_04_07.html".
                std::snprintf(name, sizeof name, "league_%d_scores_%d_%02d_%02d.html", args.id, args.a, args.b, args.c);
            }
            return name;
        case NAME_NEWS_ARTICLE:
            std::snprintf(name, sizeof name, "league_%d_news_%d.html", args.id, args.a);
            return name;
        case NAME_TEAM_SCHEDULE: {
            int32_t month = args.a;
            // A month below 1 asks for the current one, taken from the world's date and not from
            // the computer's. The month is written without a leading zero, so team 12 in July gets
            // "team_12_schedule_7.html".
            if (month < 1) month = report_world_date().month;
            std::snprintf(name, sizeof name, "team_%d_schedule_%d.html", args.id, month);
            return name;
        }
        case NAME_HISTORY: {
            std::string out = history_file_name(args.history, args.letter);
            // The name is also handed back through the request. The arguments are const but the
            // request they point to is not, so merely asking for the name with report_file_name
            // changes the request too.
            if (args.history != nullptr) args.history->out_name = out.c_str();
            return out;
        }
    }
    // Each form returns above; this line is only reached with a value outside the enumeration.
    return "";
}

// "<title> is not available yet", written from "report_not_available.tpl" into the report folder.
ZIRK_STRING write_stand_in_page(const MAKER_ROW& row, const REPORT_ARGS& args) {
    // The draft pool's stand-in is one page: beyond its first thousand players there is none.
    if (row.form == NAME_DRAFT_POOL && args.b > 0) return ZIRK_STRING();
    const std::string name = file_name_of(row, args);
    // Without a database there is no folder to write to; the caller still learns the name, though
    // no file is made. The failures further down return an empty text instead.
    if (gs_game_database == nullptr) return ZIRK_STRING(name.c_str());
    FOLDER* folder = gs_game_database->get_folder(row.folder);
    if (folder == nullptr) return ZIRK_STRING();
    TEMPLATES_ENGINE* page = TEMPLATES_ENGINE::get_template("report_not_available.tpl");
    if (page == nullptr) return ZIRK_STRING();
    // The head, the title, the wide header and the footer are all set before the work buffer is
    // written out below.
    add_head_bits(page);
    const std::string title = std::string(row.entry.title) + " is not available yet";
    page->set_token_text("TITLE", title.c_str());
    // The id is a league's only for rows of the league folder. For a team, player or coach it
    // would name the wrong league, so 0 is passed and the header falls back to the current league.
    set_page_header_wide(*page, row.folder == LEAGUE_FOLDER_HTML_LEAGUES ? args.id : 0);
    set_page_footer(*page);
    FILE* file = page->open_target_file(name.c_str(), *folder);
    if (file == nullptr) return ZIRK_STRING();
    if (row.folder == LEAGUE_FOLDER_HTML) {
        // A page of the report root reaches the style sheet and the other folders without "../".
        std::string text = page->get_work_buffer();
        // Erases the three characters after the quote, so "../images/a.jpg" in quotes becomes
        // "images/a.jpg". The quote stays, and the search goes on one character behind it.
        for (size_t at = text.find("\"../"); at != std::string::npos; at = text.find("\"../", at + 1)) text.erase(at + 1, 3);
        // This branch writes the changed text itself and not through the template, so it has to do
        // the conversion to UTF-8 here.
        const std::string bytes = cp1252_to_utf8(text);
        std::fwrite(bytes.data(), 1, bytes.size(), file);
    } else {
        page->write_buffer_to_target_file(file);
    }
    page->close_target_file(file);
    // The page and its blocks are templates too, so they are released only after the file has been
    // written and closed; page must not be used after this.
    release_templates_after_page();
    return ZIRK_STRING(name.c_str());
}

}  // namespace

// Gives read access to the name, the title and the current maker, or null for an unknown name. The
// entry lives in the table, so the pointer stays good and shows a maker that is registered later.
const REPORT_MAKER_ENTRY* find_report_maker(const char* name) {
    const MAKER_ROW* row = find_row(name);
    return row != nullptr ? &row->entry : nullptr;
}

// The single way into all reports: the functions at the end of the file come through here, so a
// registered maker takes effect for them without any change there. An unknown name returns an
// empty text.
ZIRK_STRING run_report_maker(const char* name, const REPORT_ARGS& args) {
    const MAKER_ROW* row = find_row(name);
    if (row == nullptr) return ZIRK_STRING();
    if (row->entry.make != nullptr) return row->entry.make(args);
    return write_stand_in_page(*row, args);
}

bool replace_report_maker(const char* name, REPORT_MAKER maker) {
    MAKER_ROW* row = find_row(name);
    if (row == nullptr) return false;
    row->entry.make = maker;
    return true;
}

// Tells where a report would go without making it, for example to link to it.
ZIRK_STRING report_file_name(const char* name, const REPORT_ARGS& args, LEAGUE_FOLDER* folder) {
    const MAKER_ROW* row = find_row(name);
    if (row == nullptr) return ZIRK_STRING();
    // The folder is optional, and for an unknown name the caller's variable is left unchanged.
    if (folder != nullptr) *folder = row->folder;
    return ZIRK_STRING(file_name_of(*row, args).c_str());
}

namespace {

// Fills the plain number arguments and leaves the letter and the history request at their
// defaults; reports that need those build their arguments themselves. Numbers left out are 0,
// which a maker receives like any other value.
ZIRK_STRING run_with(const char* name, int32_t id, int32_t a = 0, int32_t b = 0, int32_t c = 0) {
    REPORT_ARGS args;
    args.id = id;
    args.a = a;
    args.b = b;
    args.c = c;
    return run_report_maker(name, args);
}

}  // namespace

// This page has a fixed name, so the id plays no part in it.
ZIRK_STRING make_news_index_page() { return run_with("make_news_index_page", 0); }
// This and the following functions only pair a report's name with its arguments; the text must
// equal the name in the table, as the compiler cannot check it.
ZIRK_STRING make_league_home_page(int32_t id) { return run_with("make_league_home_page", id); }
ZIRK_STRING make_league_standings_report(int32_t id) { return run_with("make_league_standings_report", id); }
ZIRK_STRING make_league_stats_page(int32_t id) { return run_with("make_league_stats_page", id); }
ZIRK_STRING make_league_teams_page(int32_t id) { return run_with("make_league_teams_page", id); }
ZIRK_STRING make_league_history_page(int32_t id) { return run_with("make_league_history_page", id); }
ZIRK_STRING make_league_top_players_report(int32_t id) { return run_with("make_league_top_players_report", id); }
ZIRK_STRING make_league_batting_report(int32_t id) { return run_with("make_league_batting_report", id); }
ZIRK_STRING make_league_pitching_report(int32_t id) { return run_with("make_league_pitching_report", id); }
ZIRK_STRING make_league_fielding_report(int32_t id) { return run_with("make_league_fielding_report", id); }
ZIRK_STRING make_league_schedule_evaluation_report(int32_t id) {
    return run_with("make_league_schedule_evaluation_report", id);
}
ZIRK_STRING make_league_injuries_report(int32_t id) { return run_with("make_league_injuries_report", id); }
ZIRK_STRING make_league_available_coaches_report(int32_t id) {
    return run_with("make_league_available_coaches_report", id);
}
ZIRK_STRING make_league_team_vs_team_report(int32_t id) { return run_with("make_league_team_vs_team_report", id); }
ZIRK_STRING make_league_top_prospects_report(int32_t id) { return run_with("make_league_top_prospects_report", id); }
ZIRK_STRING make_league_trading_block_report(int32_t id) { return run_with("make_league_trading_block_report", id); }
ZIRK_STRING make_league_waiver_wire_report(int32_t id) { return run_with("make_league_waiver_wire_report", id); }
ZIRK_STRING make_league_top_systems_report(int32_t id) { return run_with("make_league_top_systems_report", id); }
ZIRK_STRING make_league_top_performances_report(int32_t id) {
    return run_with("make_league_top_performances_report", id);
}
ZIRK_STRING make_league_financial_report(int32_t id) { return run_with("make_league_financial_report", id); }
ZIRK_STRING make_league_positional_strength_teams_report(int32_t id) {
    return run_with("make_league_positional_strength_teams_report", id);
}
ZIRK_STRING make_league_positional_strength_positions_report(int32_t id) {
    return run_with("make_league_positional_strength_positions_report", id);
}
ZIRK_STRING make_schedule_grid_report(int32_t id) { return run_with("make_schedule_grid_report", id); }
// The second number travels along as argument a. The file name uses the id alone, so it makes no
// difference there, but a registered maker does receive it.
ZIRK_STRING make_league_power_rankings_report(int32_t id, int32_t unused) {
    return run_with("make_league_power_rankings_report", id, unused);
}
// Upcoming becomes argument a and the number argument b, the order in which the file name reads
// them.
ZIRK_STRING make_league_free_agents_report(int32_t id, int32_t upcoming, int32_t number) {
    return run_with("make_league_free_agents_report", id, upcoming, number);
}
// The parameters come in another order than the arguments: batters is first here, while the id
// goes first to run_with. All three are plain integers, so a mix-up would compile without a word.
ZIRK_STRING make_league_draft_pool_report(int32_t batters, int32_t id, int32_t start) {
    return run_with("make_league_draft_pool_report", id, batters, start);
}
ZIRK_STRING make_league_players_page(int32_t id, const char* letter) {
    REPORT_ARGS args;
    args.id = id;
    // Only the pointer is kept, so the letter's text has to last until the call returns. Null is
    // allowed and means the general page.
    args.letter = letter;
    return run_report_maker("make_league_players_page", args);
}
// Year, month and day become a, b and c; a 0 in any of them gives the general scores page.
ZIRK_STRING make_league_scores_page(int32_t id, int32_t year, int32_t month, int32_t day) {
    return run_with("make_league_scores_page", id, year, month, day);
}
ZIRK_STRING make_league_news_article_page(int32_t id, int32_t article) {
    return run_with("make_league_news_article_page", id, article);
}
ZIRK_STRING make_team_home_page(int32_t id) { return run_with("make_team_home_page", id); }
// Both numbers are part of the file name, so each pair gets a page of its own: team 12 with 1 and
// 0 is "team_12_batting_stats_1_0.html".
ZIRK_STRING make_team_batting_stats_page(int32_t id, int32_t a, int32_t b) {
    return run_with("make_team_batting_stats_page", id, a, b);
}
ZIRK_STRING make_team_pitching_stats_page(int32_t id, int32_t a, int32_t b) {
    return run_with("make_team_pitching_stats_page", id, a, b);
}
// As with the power rankings, the second number does not show in the file name.
ZIRK_STRING make_team_ratings_report(int32_t id, int32_t unused) { return run_with("make_team_ratings_report", id, unused); }
ZIRK_STRING make_team_potential_ratings_report(int32_t id, int32_t unused) {
    return run_with("make_team_potential_ratings_report", id, unused);
}
ZIRK_STRING make_team_fielding_stats_page(int32_t id) { return run_with("make_team_fielding_stats_page", id); }
ZIRK_STRING make_team_roster_page(int32_t id) { return run_with("make_team_roster_page", id); }
ZIRK_STRING make_team_stats_page(int32_t id) { return run_with("make_team_stats_page", id); }
ZIRK_STRING make_team_financial_report(int32_t id) { return run_with("make_team_financial_report", id); }
ZIRK_STRING make_team_personnel_page(int32_t id) { return run_with("make_team_personnel_page", id); }
ZIRK_STRING make_team_top_prospects_page(int32_t id) { return run_with("make_team_top_prospects_page", id); }
ZIRK_STRING make_team_minor_league_system_report(int32_t id) {
    return run_with("make_team_minor_league_system_report", id);
}
ZIRK_STRING make_team_player_salary_report(int32_t id) { return run_with("make_team_player_salary_report", id); }
ZIRK_STRING make_team_positional_strength_page(int32_t id) {
    return run_with("make_team_positional_strength_page", id);
}
// A month of 0 stands for the month of the world's date.
ZIRK_STRING make_team_schedule_page(int32_t id, int32_t month) { return run_with("make_team_schedule_page", id, month); }
ZIRK_STRING make_player_report(int32_t id) { return run_with("make_player_report", id); }
ZIRK_STRING make_coach_report(int32_t id) { return run_with("make_coach_report", id); }
// Managers share a folder with the coaches; the different beginnings keep "coach_4.html" and
// "human_manager_4.html" apart.
ZIRK_STRING make_human_manager_report(int32_t id) { return run_with("make_human_manager_report", id); }
ZIRK_STRING make_history_report(const char* letter, HISTORY_REPORT_REQUEST& request) {
    REPORT_ARGS args;
    args.letter = letter;
    args.history = &request;
    // An index outside 1 to 11 becomes 1 before the name or the page is made. The request belongs
    // to the caller, who will see the corrected index after the call.
    if (request.index < 1 || request.index > 11) request.index = 1;
    return run_report_maker("make_history_report", args);
}
