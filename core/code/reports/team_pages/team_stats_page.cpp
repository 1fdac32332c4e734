// The team leaders page "team_<id>_stats.html": the team's five best players of the league's current season
// in 25 batting and 25 pitching categories, four boxes to a line.
#include <cmath>
#include <cstdio>
#include <string>

#include "database/database.h"
#include "model/league/league_stat_codes.h"
#include "model/league/league.h"
#include "model/player/player.h"
#include "model/team/team.h"
#include "model/team/team_identity.h"
#include "model/team/team_leaders.h"
#include "mytools/number_helpers.h"
#include "mytools/number_texts.h"
#include "mytools/ui_services.h"
#include "reports/report_blocks.h"
#include "reports/templates_engine.h"
#include "reports/team_pages/team_page_texts.h"
#include "reports/team_pages/team_pages.h"

namespace {

// How a category's figure becomes text in leader_value_text. INNINGS stands apart: it is put
// together from two counters of the player's pitching totals, while the other formats print the
// one figure that the category's code yields.
enum VALUE_FORMAT : int32_t { RATE_3, RATE_2, DECIMAL_1, DECIMAL_2, WHOLE, INNINGS };

// One leader box. The same code ranks the players in build_team_leader_list and fetches the figure
// shown beside them, so changing it moves both together; INNINGS uses its code for the ranking
// alone.
struct LEADER_CATEGORY {
    const char* title;
    int32_t code;
    VALUE_FORMAT format;
};

// Array order is page order, four boxes to a line: entry 0 is box 1 of the first line and entry 4
// is box 1 of the second. The callers take the count with sizeof, so an entry can be added without
// changing a number elsewhere.
const LEADER_CATEGORY BATTING[] = {
    {"Batting AVG", 526, RATE_3},       {"On-Base PCT", 527, RATE_3},   {"Slugging PCT", 528, RATE_3},
    {"On-Base + Slugging", 533, RATE_3}, {"VORP", 536, DECIMAL_1},      {"Runs Created", 529, DECIMAL_1},
    {"Runs Created / 27 outs", 530, RATE_2}, {"Isolated Power", 531, RATE_3}, {"Games", 501, WHOLE},
    {"At-Bats", 504, WHOLE},            {"Runs", 515, WHOLE},           {"Hits", 505, WHOLE},
    {"Total Bases", 507, WHOLE},        {"Singles", 508, WHOLE},        {"Doubles", 509, WHOLE},
    {"Triples", 510, WHOLE},            {"Home Runs", 511, WHOLE},      {"Runs Batted In", 514, WHOLE},
    {"Stolen Bases", 512, WHOLE},       {"Bases-On-Balls", 516, WHOLE}, {"Intentional Walks", 517, WHOLE},
    {"Hit-By-Pitch", 518, WHOLE},       {"Strikeouts", 506, WHOLE},     {"Sacrifice Hits", 519, WHOLE},
    {"Sacrifice Flies", 520, WHOLE},
};

const LEADER_CATEGORY PITCHING[] = {
    {"ERA", 634, DECIMAL_2},            {"Wins", 603, WHOLE},            {"Losses", 604, WHOLE},
    {"Winning PCT", 605, RATE_3},       {"Saves", 607, WHOLE},           {"Games Pitched", 601, WHOLE},
    {"Games Started", 602, WHOLE},      {"Complete Games", 657, WHOLE},  {"Shutouts", 659, WHOLE},
    {"Innings Pitched", 612, INNINGS},  {"Hits Allowed", 615, WHOLE},    {"Home Runs Allowed", 619, WHOLE},
    {"Walks Allowed", 624, WHOLE},      {"Walks per 9 IP", 647, DECIMAL_1}, {"Strikeouts", 625, WHOLE},
    {"Strikeouts per 9 IP", 648, DECIMAL_1}, {"K/BB", 643, DECIMAL_2}, {"WHIP", 642, DECIMAL_2},
    {"Hits per 9 IP", 646, DECIMAL_1},  {"Opponents AVG", 637, RATE_3},  {"Opponents OBP", 638, RATE_3},
    {"Opponents SLG", 639, RATE_3},     {"Opponents OPS", 640, RATE_3},  {"BABIP", 641, RATE_3},
    {"VORP", 651, WHOLE},
};

// The figure of a batting or pitching code from the player's season totals, as the leader lists read it.
double stat_figure(const PLAYER& player, int32_t code) {
    // Starts at zero, so a code for which the call below sets nothing reads as 0.
    double value = 0.0;
    get_player_stat_figure(code, player, value);
    return value;
}

// The text made here is also what fill_leader_box compares to find ties, so the rounding of the
// format decides which players count as level.
std::string leader_value_text(const PLAYER& player, const LEADER_CATEGORY& category, bool pitching) {
    if (category.format == INNINGS) {
        char text[32];
        // The two counters are joined by a dot and not added as a decimal fraction: ip 45 with ipf
        // 2 prints 45.2.
        std::snprintf(text, sizeof text, "%ld.%ld", static_cast<long>(player.pitching_stats().ip),
                      static_cast<long>(player.pitching_stats().ipf));
        return text;
    }
    (void)pitching;
    const double value = stat_figure(player, category.code);
    switch (category.format) {
        case RATE_3: return format_rate_3(value);
        case RATE_2: return format_rate_2(value);
        case DECIMAL_1: return format_double_1(value);
        case DECIMAL_2: return format_double_2(value);
        // WHOLE lands here. Counts arrive as doubles too, and rounding to an integer first keeps
        // to_string from printing decimals.
        default: return std::to_string(round_to_int(value));
    }
}

void fill_leader_box(TEMPLATES_ENGINE* box, TEAM& team, const LEADER_CATEGORY& category,
                     bool pitching, int32_t season) {
    // One box object serves a whole section, so the values of the previous category must go first.
    // Rows that stay unfilled then have an empty Player_ID, which gives the address player_.html
    // that append_section looks for.
    box->clear_token_values();
    box->set_token_value("Title", category.title);
    PTRARRAY list(100, 100);
    build_team_leader_list(team, list, category.code, 0, 0, 0);
    // Counts the different printed values met so far; while it is 1, the row is level with the
    // leader. Values .312, .312 and .305 give 1, 1 and 2, so the first two rows are bold. It never
    // falls again, so later rows cannot turn bold.
    int32_t distinct = 0;
    std::string previous;
    int32_t row = 0;
    for (int32_t i = 0; i < list.get_count() && row < 5; ++i) {
        const PLAYER* player = list.get_as<PLAYER>(i);
        // An empty entry uses up no row, so the numbers in the token names stay consecutive.
        if (player == nullptr) continue;
        ++row;
        const std::string value = leader_value_text(*player, category, pitching);
        if (row == 1 || value != previous) {
            ++distinct;
            previous = value;
        }
        const std::string n = std::to_string(row);
        box->set_token_number(("Player_ID" + n).c_str(), player->id);
        box->set_token_text(("Player_Name" + n).c_str(), player->get_full_name(false).c_str());
        box->set_token_text(("Team_Name" + n).c_str(), team.get_historical_abbr(season).c_str());
        if (distinct == 1) box->set_token_value(("CLASS" + n).c_str(), "b");
        box->set_token_value(("LINKCLASS" + n).c_str(), distinct == 1 ? "bold" : "a1");
        box->set_token_value(("Value" + n).c_str(), value.c_str());
    }
}

// Adds one section to g_report_text: start, lines of four boxes, end. Each piece is copied out of
// its engine before that engine is cleared for the next use, since one line and one box object are
// filled over and over.
void append_section(TEAM& team, const char* title, const LEADER_CATEGORY* categories,
                    int32_t count, bool pitching, int32_t season) {
    TEMPLATES_ENGINE* start = TEMPLATES_ENGINE::get_template("team_stats_leaders_table_start.tpl");
    TEMPLATES_ENGINE* end = TEMPLATES_ENGINE::get_template("team_stats_leaders_table_end.tpl");
    TEMPLATES_ENGINE* line = TEMPLATES_ENGINE::get_template("team_stats_leaders_line.tpl");
    TEMPLATES_ENGINE* box = TEMPLATES_ENGINE::get_template("team_stats_leaders_box.tpl");
    start->clear_token_values();
    start->set_token_value("Title", title);
    g_report_text += start->get_work_buffer();
    int32_t box_number = 0;  // 0: no line open
    for (int32_t c = 0; c < count; ++c) {
        if (box_number == 0) {
            line->clear_token_values();
            box_number = 1;
        }
        fill_leader_box(box, team, categories[c], pitching, season);
        // A box with fewer than five leaders keeps its empty lines, linked nowhere.
        line->set_token_value(("Box" + std::to_string(box_number)).c_str(),
                              without_link_to(box->get_work_buffer(), "../players/player_.html").c_str());
        if (++box_number > 4) {
            g_report_text += line->get_work_buffer();
            box_number = 0;
        }
    }
    // Writes a line that is not full. 25 categories make six full lines and one box of a seventh,
    // so box_number is 2 here and the other three box tokens are empty. A count divisible by four
    // ends at 0 and adds nothing.
    if (box_number != 0) g_report_text += line->get_work_buffer();
    end->clear_token_values();
    g_report_text += end->get_work_buffer();
}

}  // namespace

// Returns the file name on every path, also when no page was written, so the name is no sign of
// success.
ZIRK_STRING write_team_stats_page(int32_t team_id) {
    char file_name[48];
    std::snprintf(file_name, sizeof file_name, "team_%ld_stats.html", static_cast<long>(team_id));
    TEAM* team = nullptr;
    if (gs_game_database != nullptr && team_id >= 1 && team_id <= gs_game_database->teams.get_count())
        team = gs_game_database->get_team(team_id);
    if (team == nullptr) {
        error_msgbox("Wrong Team ID in team report!");
        return file_name;
    }
    // The season is the league's: a team whose league is gone gets no page.
    const LEAGUE* league = gs_game_database->get_league(team->league_id);
    if (league == nullptr) return file_name;
    TEMPLATES_ENGINE* page = TEMPLATES_ENGINE::get_template("team_stats_report_page.tpl");
    FILE* file = open_team_page_file(page, file_name);
    if (file == nullptr) return file_name;
    page->set_token_value("TITLE", "Team Leaders");
    fill_team_page_top(page, *team, "Team Leaders");
    // append_section only adds to this shared buffer, so text left by an earlier report has to go
    // before the first section.
    g_report_text.clear();
    append_section(*team, "Team Batting Leaderboards", BATTING,
                   static_cast<int32_t>(sizeof BATTING / sizeof BATTING[0]), false, league->season_year);
    append_section(*team, "Team Pitching Leaderboards", PITCHING,
                   static_cast<int32_t>(sizeof PITCHING / sizeof PITCHING[0]), true, league->season_year);
    page->set_token_value("CONTENT", g_report_text.c_str());
    set_page_footer(*page);
    page->write_buffer_to_target_file(file);
    page->close_target_file(file);
    // Comes last because with caching off it destroys the templates, page among them, and the
    // pointers taken above are then dead.
    release_templates_after_page();
    return file_name;
}
