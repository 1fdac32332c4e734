// The league statistics page: per sub-league the season's leader boards (25 batting and 25 pitching boxes,
// four to a row) and the teams' batting and pitching tables with their totals and per-team averages.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "database/database.h"
#include "model/league/league_stat_codes.h"
#include "model/league/league.h"
#include "model/league/sub_league.h"
#include "model/player/player.h"
#include "model/stats/statistics_totals.h"
#include "model/team/team.h"
#include "reports/league_pages/league_page_frame.h"
#include "reports/league_pages/league_pages.h"
#include "reports/report_blocks.h"
#include "reports/team_pages/team_page_texts.h"
#include "reports/templates_engine.h"

namespace {

// How a figure is turned into text. INNINGS is the special case: it is built from two integers of
// the pitching statistics and is handled before format_value is called.
enum VALUE_FORMAT : int32_t { RATE, RATE2, ONE_DECIMAL, TWO_DECIMALS, COUNT, INNINGS };

// One box of the leader boards. The tables below decide both which boxes appear and in what order,
// so moving an entry moves its box on the page.
struct LEADER_CATEGORY {
    const char* title;
    // The same code goes to build_leader_list for the ranking and to get_player_stat_figure for
    // the printed value, which keeps the order and the figures in step.
    int32_t code;
    // Set for averages and ratios, clear for counting figures and VORP; it changes one argument of
    // the leader list call.
    bool qualified;
    VALUE_FORMAT format;
};

// The size is fixed at 25, as is the loop that walks the table. Removing an entry without changing
// both would still compile, but leave a last entry with a null title and code 0.
const LEADER_CATEGORY BATTING_CATEGORIES[25] = {
    {"Batting AVG", 526, true, RATE},         {"On-Base PCT", 527, true, RATE},
    {"Slugging PCT", 528, true, RATE},        {"On-Base + Slugging", 533, true, RATE},
    {"VORP", 536, false, ONE_DECIMAL},        {"Runs Created", 529, false, ONE_DECIMAL},
    {"Runs Created / 27 outs", 530, true, RATE2}, {"Isolated Power", 531, true, RATE},
    {"Games", 501, false, COUNT},             {"At-Bats", 504, false, COUNT},
    {"Runs", 515, false, COUNT},              {"Hits", 505, false, COUNT},
    {"Total Bases", 507, false, COUNT},       {"Singles", 508, false, COUNT},
    {"Doubles", 509, false, COUNT},           {"Triples", 510, false, COUNT},
    {"Home Runs", 511, false, COUNT},         {"Runs Batted In", 514, false, COUNT},
    {"Stolen Bases", 512, false, COUNT},      {"Bases-On-Balls", 516, false, COUNT},
    {"Intentional Walks", 517, false, COUNT}, {"Hit-By-Pitch", 518, false, COUNT},
    {"Strikeouts", 506, false, COUNT},        {"Sacrifice Hits", 519, false, COUNT},
    {"Sacrifice Flies", 520, false, COUNT},
};

// It has to stay the same length as the batting table, because one loop with one limit serves
// both.
const LEADER_CATEGORY PITCHING_CATEGORIES[25] = {
    {"ERA", 634, true, TWO_DECIMALS},          {"Wins", 603, false, COUNT},
    {"Losses", 604, false, COUNT},             {"Winning PCT", 605, true, RATE},
    {"Saves", 607, false, COUNT},              {"Games Pitched", 601, false, COUNT},
    {"Games Started", 602, false, COUNT},      {"Complete Games", 657, false, COUNT},
    {"Shutouts", 659, false, COUNT},           {"Innings Pitched", 612, false, INNINGS},
    {"Hits Allowed", 615, false, COUNT},       {"Home Runs Allowed", 619, false, COUNT},
    {"Walks Allowed", 624, false, COUNT},      {"Walks per 9 IP", 647, true, ONE_DECIMAL},
    {"Strikeouts", 625, false, COUNT},         {"Strikeouts per 9 IP", 648, true, ONE_DECIMAL},
    {"K/BB", 643, true, TWO_DECIMALS},         {"WHIP", 642, true, TWO_DECIMALS},
    {"Hits per 9 IP", 646, true, ONE_DECIMAL}, {"Opponents AVG", 637, true, RATE},
    {"Opponents OBP", 638, true, RATE},        {"Opponents SLG", 639, true, RATE},
    {"Opponents OPS", 640, true, RATE},        {"BABIP", 641, true, RATE},
    {"VORP", 651, false, ONE_DECIMAL},
};

// Turns a figure into the text shown in a leader box. That text is also what the tie check
// compares, so the rounding done here decides which players count as level.
std::string format_value(double value, VALUE_FORMAT format) {
    char text[48];
    switch (format) {
        case RATE: return average_text(value);
        case RATE2: {
            std::snprintf(text, sizeof text, "%.2f", value);
            std::string out = text;
            // Drops the leading zero of values below one: 0.85 becomes ".85", while 5.2 stays
            // "5.20". The test on the first character matters near the top of the range, since
            // 0.999 is rounded to "1.00" and must keep its digit.
            if (value >= 0.0 && value < 1.0 && out.size() > 1 && out[0] == '0') out.erase(0, 1);
            return out;
        }
        case ONE_DECIMAL: std::snprintf(text, sizeof text, "%.1f", value); return text;
        case TWO_DECIMALS: std::snprintf(text, sizeof text, "%.2f", value); return text;
        // Takes COUNT: the figure arrives as a double and is rounded to the nearest whole number,
        // so 41.0 prints as 41.
        default: return std::to_string(std::lround(value));
    }
}

// The figure of a batting or pitching code from the player's season totals, as the leader lists read it.
double stat_figure(const PLAYER& player, int32_t code) {
    // Starts at zero so that a code for which the call sets nothing gives 0 and not an undefined
    // number.
    double value = 0.0;
    get_player_stat_figure(code, player, value);
    return value;
}

// Joins the two integers with a point, so 200 and 2 read "200.2". The digit after the point is not
// a decimal fraction, and the text must not be used for arithmetic.
std::string pitching_innings_text(const PITCHING_STATS& p) { return std::to_string(p.ip) + "." + std::to_string(p.ipf); }

// Guards the division: with no games played the result is "0.0". Otherwise 700 runs in 162 games
// are 4.32 and print as "4.3".
std::string per_game(int32_t runs, int32_t games) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", games > 0 ? static_cast<double>(runs) / games : 0.0);
    return text;
}

// Rounds to a whole number: 2108 over 15 teams is 140.53 and prints as 141. A sub-league without
// teams gives "0" in place of a division by zero.
std::string average_over(int32_t value, size_t teams) {
    if (teams == 0) return "0";
    return std::to_string(std::lround(static_cast<double>(value) / static_cast<double>(teams)));
}

// Builds one leader board, batting or pitching, for one sub-league into g_report_text, replacing
// what was there. Up to five players fill a box, four boxes fill a row, and the start and end
// templates enclose the rows.
void append_leader_section(LEAGUE& league, int32_t sub_league, bool pitching) {
    g_report_text.clear();
    TEMPLATES_ENGINE* start = TEMPLATES_ENGINE::get_template("league_leaders_table_start.tpl");
    TEMPLATES_ENGINE* row = TEMPLATES_ENGINE::get_template("league_leaders_line.tpl");
    TEMPLATES_ENGINE* box = TEMPLATES_ENGINE::get_template("league_leaders_box.tpl");
    TEMPLATES_ENGINE* end = TEMPLATES_ENGINE::get_template("league_leaders_table_end.tpl");
    start->clear_token_values();
    start->set_token_value("Title", pitching ? "League Pitching Leaderboards" : "League Batting Leaderboards");
    g_report_text += start->get_work_buffer();
    const LEADER_CATEGORY* categories = pitching ? PITCHING_CATEGORIES : BATTING_CATEGORIES;
    // Zero means that no row is open, otherwise it is the slot from 1 to 4 for the next box. The
    // 25 boxes make six full rows and a seventh with a single box, which is added after the loop.
    int32_t column = 0;
    PTRARRAY list(100, 100);
    for (int32_t c = 0; c < 25; ++c) {
        const LEADER_CATEGORY& category = categories[c];
        if (column == 0) {
            row->clear_token_values();
            column = 1;
        }
        // Qualified categories pass 0 in the fifth argument; the others pass 2 for batting and 3
        // for pitching.
        league.build_leader_list(list, category.code, sub_league, 0, category.qualified ? 0 : (pitching ? 3 : 2), 0,
                                 false);
        box->clear_token_values();
        box->set_token_value("Title", category.title);
        std::string first_value, previous;
        int32_t distinct = 0;
        // n is the line number in the box and counts from 1, while the list counts from 0. A null
        // entry leaves its line empty, and the players after it keep their own line numbers.
        for (int32_t n = 1; n <= 5 && n <= list.get_count(); ++n) {
            PLAYER* player = list.get_as<PLAYER>(n - 1);
            if (player == nullptr) continue;
            const std::string value =
                category.format == INNINGS
                    ? pitching_innings_text(player->pitching_stats())
                    : format_value(stat_figure(*player, category.code), category.format);
            // Counts the different texts seen so far, going down the list. With 41, 41 and 39 the
            // counter reads 1, 1, 2, so the first two players share the lead. If the first entry
            // is null, previous is still empty and the next player becomes the leader.
            if (n == 1 || value != previous) ++distinct;
            previous = value;
            const std::string k = std::to_string(n);
            box->set_token_number(("Player_ID" + k).c_str(), player->id);
            box->set_token_text(("Player_Name" + k).c_str(), player->get_short_name(true).c_str());
            const TEAM* team =
                gs_game_database->get_team(pitching ? player->pitching_stats().team_id : player->team_id);
            // A player whose team is not found gets a blank instead of an abbreviation.
            box->set_token_text(("Team_Name" + k).c_str(), team != nullptr ? team->abbr.c_str() : " ");
            // Highlights everyone level with the leader, not just the first line. CLASS is left
            // unset for the rest, whereas LINKCLASS gets a value either way.
            if (distinct == 1) box->set_token_value(("CLASS" + k).c_str(), "b");
            box->set_token_value(("LINKCLASS" + k).c_str(), distinct == 1 ? "bold" : "a1");
            box->set_token_value(("Value" + k).c_str(), value.c_str());
        }
        // A box with fewer than five leaders keeps its empty lines, linked nowhere.
        row->set_token_value(("Box" + std::to_string(column)).c_str(),
                             without_link_to(box->get_work_buffer(), "../players/player_.html").c_str());
        if (++column > 4) {
            g_report_text += row->get_work_buffer();
            column = 0;
        }
    }
    if (column != 0) g_report_text += row->get_work_buffer();
    end->clear_token_values();
    g_report_text += end->get_work_buffer();
}

// Copies the teams of one sub-league, given by its slot index, into a vector and drops null
// entries, so the table builders can use the pointers unchecked.
std::vector<TEAM*> sub_league_teams(LEAGUE& league, int32_t sub_league) {
    PTRARRAY list(32, 32);
    league.get_sub_league_teams(list, sub_league);
    std::vector<TEAM*> teams;
    for (int32_t i = 0; i < list.get_count(); ++i)
        if (TEAM* team = list.get_as<TEAM>(i)) teams.push_back(team);
    return teams;
}

// Writes the batting table with the most runs first, followed by totals and per-team averages. The
// vector is taken by value: sorting it here leaves the caller's list alone, which the pitching
// table then receives in its original order.
void append_team_batting(std::vector<TEAM*> teams) {
    g_report_text.clear();
    // sort_key is a scratch field in the shared TEAM objects, so it must be set right before the
    // sort; the pitching table overwrites it with runs of its own.
    for (TEAM* team : teams) team->sort_key = team->batting_stats.r;
    std::stable_sort(teams.begin(), teams.end(), [](const TEAM* a, const TEAM* b) { return a->sort_key > b->sort_key; });
    TEMPLATES_ENGINE* start = TEMPLATES_ENGINE::get_template("league_batting_stats_table_start.tpl");
    TEMPLATES_ENGINE* line = TEMPLATES_ENGINE::get_template("league_batting_stats_line.tpl");
    TEMPLATES_ENGINE* end = TEMPLATES_ENGINE::get_template("league_batting_stats_table_end.tpl");
    start->clear_token_values();
    g_report_text += start->get_work_buffer();
    // Gathers the teams as the rows are written; the end template reads it only after the loop.
    BATTING_STATS total;
    for (size_t i = 0; i < teams.size(); ++i) {
        const BATTING_STATS& b = teams[i]->batting_stats;
        total.accumulate_batting(b);
        line->clear_token_values();
        line->set_token_number("Team_ID", teams[i]->team_id);
        line->set_token_text("Team_Name", teams[i]->name.c_str());
        line->set_token_value("RG", per_game(b.r, b.g).c_str());
        // Values and token names are paired by position, here and again in the totals. A new
        // column has to go into both arrays at the same place, and the limit of 10 in both loops
        // has to grow with them.
        const int32_t counts[] = {b.r, b.g, b.ab, b.h, b.d, b.t, b.hr, b.bb, b.k, b.sb};
        const char* names[] = {"R", "G", "AB", "H", "2B", "3B", "HR", "BB", "SO", "SB"};
        for (size_t k = 0; k < 10; ++k) line->set_token_number(names[k], counts[k]);
        line->set_token_value("AVG", average_text(b.avg).c_str());
        line->set_token_value("OBP", average_text(b.obp).c_str());
        line->set_token_value("SLG", average_text(b.slg).c_str());
        line->set_token_value("OPS", average_text(b.ops).c_str());
        if (i % 2 == 0) line->set_token_value("CLASS", "g");
        g_report_text += line->get_work_buffer();
    }
    end->clear_token_values();
    // Runs and games are both summed over the teams, so this is runs per team game: 1300 runs in
    // 324 games print as "4.0", not as the sum of the teams' rates.
    end->set_token_value("TotalRG", per_game(total.r, total.g).c_str());
    const int32_t counts[] = {total.r, total.g, total.ab, total.h, total.d, total.t, total.hr, total.bb, total.k, total.sb};
    const char* names[] = {"R", "G", "AB", "H", "2B", "3B", "HR", "BB", "SO", "SB"};
    for (size_t k = 0; k < 10; ++k) {
        end->set_token_number((std::string("Total") + names[k]).c_str(), counts[k]);
        end->set_token_value((std::string("Avg") + names[k]).c_str(), average_over(counts[k], teams.size()).c_str());
    }
    // The rates are read from the accumulated total and not from the rows above, and they get no
    // Avg counterpart.
    end->set_token_value("TotalAVG", average_text(total.avg).c_str());
    end->set_token_value("TotalOBP", average_text(total.obp).c_str());
    end->set_token_value("TotalSLG", average_text(total.slg).c_str());
    end->set_token_value("TotalOPS", average_text(total.ops).c_str());
    g_report_text += end->get_work_buffer();
}

// The pitching counterpart of append_team_batting, again working on its own copy of the list and
// replacing the text in g_report_text.
void append_team_pitching(std::vector<TEAM*> teams) {
    g_report_text.clear();
    for (TEAM* team : teams) team->sort_key = team->pitching_stats.r;
    // The comparison is turned round here: the team with the fewest runs allowed comes first.
    // Teams level on runs keep the order of the incoming list.
    std::stable_sort(teams.begin(), teams.end(), [](const TEAM* a, const TEAM* b) { return a->sort_key < b->sort_key; });
    TEMPLATES_ENGINE* start = TEMPLATES_ENGINE::get_template("league_pitching_stats_table_start.tpl");
    TEMPLATES_ENGINE* line = TEMPLATES_ENGINE::get_template("league_pitching_stats_line.tpl");
    TEMPLATES_ENGINE* end = TEMPLATES_ENGINE::get_template("league_pitching_stats_table_end.tpl");
    start->clear_token_values();
    g_report_text += start->get_work_buffer();
    PITCHING_STATS total;
    // Declared outside the loop, since both the rows and the totals use it. The two counts arrays
    // must keep to this order, and the limit of 9 in both loops to its length.
    const char* names[] = {"R", "G", "CG", "SHO", "SV", "H", "HR", "BB", "SO"};
    for (size_t i = 0; i < teams.size(); ++i) {
        const PITCHING_STATS& p = teams[i]->pitching_stats;
        total.accumulate_pitching(p);
        line->clear_token_values();
        line->set_token_number("Team_ID", teams[i]->team_id);
        line->set_token_text("Team_Name", teams[i]->name.c_str());
        line->set_token_value("RG", per_game(p.r, p.g).c_str());
        const int32_t counts[] = {p.r, p.g, p.cg, p.sho, p.s, p.ha, p.hra, p.bb, p.k};
        for (size_t k = 0; k < 9; ++k) line->set_token_number(names[k], counts[k]);
        line->set_token_value("ERA", two_decimals(p.era).c_str());
        line->set_token_value("IP", pitching_innings_text(p).c_str());
        line->set_token_value("WHIP", two_decimals(p.whip).c_str());
        line->set_token_value("OAVG", average_text(p.avg).c_str());
        line->set_token_value("BABIP", average_text(p.babip).c_str());
        if (i % 2 == 0) line->set_token_value("CLASS", "g");
        g_report_text += line->get_work_buffer();
    }
    end->clear_token_values();
    end->set_token_value("TotalRG", per_game(total.r, total.g).c_str());
    const int32_t counts[] = {total.r, total.g, total.cg, total.sho, total.s, total.ha, total.hra, total.bb, total.k};
    for (size_t k = 0; k < 9; ++k) {
        end->set_token_number((std::string("Total") + names[k]).c_str(), counts[k]);
        end->set_token_value((std::string("Avg") + names[k]).c_str(), average_over(counts[k], teams.size()).c_str());
    }
    end->set_token_value("TotalERA", two_decimals(total.era).c_str());
    end->set_token_value("TotalIP", pitching_innings_text(total).c_str());
    // Only the whole innings in total.ip are averaged; total.ipf plays no part, and the result is
    // a whole number.
    end->set_token_value("AvgIP", average_over(total.ip, teams.size()).c_str());
    end->set_token_value("TotalWHIP", two_decimals(total.whip).c_str());
    end->set_token_value("TotalOAVG", average_text(total.avg).c_str());
    end->set_token_value("TotalBABIP", average_text(total.babip).c_str());
    g_report_text += end->get_work_buffer();
}

}  // namespace

// Builds the page one sub-league at a time: four sections are written one after another through
// the shared g_report_text, set into the sub-league template, and its finished text goes into the
// page.
ZIRK_STRING build_league_stats_page(int32_t league_id) {
    LEAGUE_PAGE p;
    if (!begin_league_page(p, league_id, "_stats.html", "league_stats_page.tpl")) return league_page_not_written(p.name);
    const std::string title = std::string("League Stats Page for ") + p.league->name.c_str();
    set_league_page_title(p, title.c_str());
    TEMPLATES_ENGINE* sub_template = TEMPLATES_ENGINE::get_template("league_stats_sub_league.tpl");
    for (int32_t i = 0; i < p.league->sub_leagues.get_count(); ++i) {
        // A slot without a sub-league is skipped.
        const SUB_LEAGUE* sub = p.league->get_sub_league(i);
        if (sub == nullptr) continue;
        // One template object serves all the sub-leagues, so the previous one's sections are
        // cleared before new ones are set.
        sub_template->clear_token_values();
        sub_template->set_token_text("SUBLEAGUE_TITLE", sub->name.c_str());
        // Each section builder starts by clearing g_report_text. Its text therefore has to go into
        // its token before the next builder is called; two calls in a row would lose the first
        // section.
        append_leader_section(*p.league, i, false);
        sub_template->set_token_value("BATTING_LEADERS", g_report_text.c_str());
        append_leader_section(*p.league, i, true);
        sub_template->set_token_value("PITCHING_LEADERS", g_report_text.c_str());
        const std::vector<TEAM*> teams = sub_league_teams(*p.league, i);
        append_team_batting(teams);
        sub_template->set_token_value("BATTING_STATS", g_report_text.c_str());
        append_team_pitching(teams);
        sub_template->set_token_value("PITCHING_STATS", g_report_text.c_str());
        // The token number is the slot index, not a running count. If slot 1 is empty, the third
        // sub-league still goes to SUB_LEAGUE_2, and the token of the skipped slot is simply not
        // set.
        p.page->set_token_value(("SUB_LEAGUE_" + std::to_string(i)).c_str(), sub_template->get_work_buffer().c_str());
    }
    return finish_league_page(p);
}
