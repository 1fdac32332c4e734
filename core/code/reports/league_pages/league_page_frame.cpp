// Opening and closing league pages, and the standings figures several league pages show.
#include "reports/league_pages/league_page_frame.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "database/database.h"
#include "model/league/league.h"
#include "model/player/player.h"
#include "model/team/team.h"
#include "model/world/scheduled_game.h"
#include "mytools/number_helpers.h"
#include "reports/report_blocks.h"
#include "reports/templates_engine.h"

// Opens and closes league pages and turns standings figures into numbers, texts and links. A
// builder calls begin_league_page, fills tokens on the template held in LEAGUE_PAGE and ends with
// finish_league_page, or with league_page_not_written when the opening failed. Both endings
// release the templates, so the page pointer must not be used afterwards. The other functions keep
// no state and can be called in any order.
std::string league_page_name(int32_t league_id, const char* suffix) {
    return "league_" + std::to_string(league_id) + suffix;
}

// The name is set before the first return, so a caller can still answer page.name after a failure.
// The template is fetched before the folder and file are tried; a false result therefore still
// calls for league_page_not_written, which releases it.
bool begin_league_page(LEAGUE_PAGE& page, int32_t league_id, const char* suffix, const char* template_name) {
    page = LEAGUE_PAGE();
    page.name = league_page_name(league_id, suffix);
    g_report_text.clear();
    if (gs_game_database == nullptr) return false;
    page.league = gs_game_database->get_league(league_id);
    if (page.league == nullptr) return false;
    page.page = TEMPLATES_ENGINE::get_template(template_name);
    add_head_bits(page.page);
    FOLDER* folder = gs_game_database->get_folder(LEAGUE_FOLDER_HTML_LEAGUES);
    if (folder == nullptr) return false;
    page.file = page.page->open_target_file(page.name.c_str(), *folder);
    return page.file != nullptr;
}

// Needs a successful begin_league_page, as league and page are used without a test.
void set_league_page_title(LEAGUE_PAGE& page, const char* title) {
    fill_league_page_header(page.league, page.page, title);
    page.page->set_token_text("TITLE", title);
    page.page->set_token_text("LEAGUE_NAME", page.league->name.c_str());
}

ZIRK_STRING finish_league_page(LEAGUE_PAGE& page) {
    if (page.file != nullptr) {
        set_page_footer(*page.page);
        page.page->write_buffer_to_target_file(page.file);
        page.page->close_target_file(page.file);
        // With the file cleared, another call writes and closes nothing and just answers the name.
        page.file = nullptr;
    }
    release_templates_after_page();
    return ZIRK_STRING(page.name.c_str());
}

ZIRK_STRING league_page_not_written(const std::string& name) {
    release_templates_after_page();
    return ZIRK_STRING(name.c_str());
}

int32_t expected_wins(int32_t runs_scored, int32_t runs_allowed, int32_t games) {
    // A percentage of 0.55 over 81 games is 44.55 and gives 45 wins.
    return static_cast<int32_t>(std::lround(pythagorean_win_pct(runs_scored, runs_allowed) * games));
}

int32_t expected_wins(const TEAM& team) {
    return expected_wins(team.batting_stats.r, team.pitching_stats.r, team.g);
}

WIN_LOSS last_ten_record(const TEAM& team) {
    WON_LOST_RECORD record;
    team.get_split_record(record, GT_REGULAR, WON_LOST_LAST_TEN, 0);
    // Losses are the games not won, not record.l: 3 wins in 4 games played give 3-1.
    return {record.w, record.g - record.w};
}

std::string split_record_text(const TEAM& team, int32_t split) {
    WON_LOST_RECORD record;
    team.get_split_record(record, GT_REGULAR, split, 0);
    return std::to_string(record.w) + "-" + std::to_string(record.l);
}

std::string league_streak_text(int32_t streak) {
    if (streak > 0) return "W" + std::to_string(streak);
    if (streak < 0) return "L" + std::to_string(-streak);
    return " ";
}

std::string team_page_link(int32_t team_id) { return "team_" + std::to_string(team_id) + ".html"; }

std::string team_link_html(const TEAM& team, bool with_nickname) {
    std::string shown = team.name.c_str();
    // An empty nickname adds nothing, so no blank trails the name.
    if (with_nickname && !team.nickname.is_empty()) shown += std::string(" ") + team.nickname.c_str();
    // An All-Star team has no page of its own.
    if (team.allstar_team != 0) return html_text(shown.c_str());
    return "<a href=\"../teams/" + team_page_link(team.team_id) + "\">" + html_text(shown.c_str()) + "</a>";
}

std::string player_link_html(const PLAYER& player) {
    return std::string("<a href=\"../players/") + player.get_page_file_name() + "\">" +
           html_text(player.format_first_and_last_name()) + "</a>";
}

// Negative values get no zero: 7 gives "07", 12 gives "12", -3 gives "-3".
std::string two_digits(int32_t value) { return (value >= 0 && value < 10 ? "0" : "") + std::to_string(value); }

std::string two_decimals(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", value);
    return text;
}

// The list must hold no null pointers. Each step decides only when the values differ, down to the
// id, so the result does not depend on the incoming order of teams with different ids.
void sort_teams_as_standings(std::vector<TEAM*>& teams) {
    std::stable_sort(teams.begin(), teams.end(), [](const TEAM* a, const TEAM* b) {
        if (a->gb != b->gb) return a->gb < b->gb;
        if (a->pct != b->pct) return a->pct > b->pct;
        if (a->w != b->w) return a->w > b->w;
        const int by_name = std::strcmp(a->name.c_str(), b->name.c_str());
        // A positive result puts the later name first: of two level teams, "Boston" comes before
        // "Austin".
        if (by_name != 0) return by_name > 0;
        return a->team_id > b->team_id;
    });
}
