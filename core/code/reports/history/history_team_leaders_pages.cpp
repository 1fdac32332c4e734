// A team's all-time leaders: for every batting or pitching category the ten best single seasons with the
// team and the ten best careers with it, side by side.
#include <string>
#include <vector>

#include "database/database.h"
#include "model/league/league.h"
#include "model/player/player.h"
#include "model/team/team.h"
#include "model/team/team_leaders.h"
#include "reports/history/history_reports.h"
#include "reports/templates_engine.h"

namespace {

// One category of the leaders page: name and caption head both boxes, code tells the two list
// builders what to rank, and format chooses how value_text prints the figure.
struct TEAM_LEADER_CATEGORY {
    const char* name;
    const char* caption;
    int32_t code;
    char format;  // 'r' rate .000, '1' "%.1f", '2' "%.2f", 'i' integer, 'p' innings
};

// The boxes appear on the page in this order. The size is repeated as count in write_leaders_page,
// so a new category means changing both; a size larger than the number of rows would leave entries
// with null names.
constexpr TEAM_LEADER_CATEGORY batting_categories[20] = {
    {"Batting Average", "AVG", 526, 'r'}, {"On-Base Pct ", "OBP", 527, 'r'}, {"Slugging Pct", "SLG", 528, 'r'},
    {"OPS", "OPS", 533, 'r'},             {"VORP", "VORP", 536, '1'},       {"Games", "G", 501, 'i'},
    {"At-Bats", "AB", 504, 'i'},          {"Runs", "R", 515, 'i'},          {"Hits", "H", 505, 'i'},
    {"Total Bases", "TB", 507, 'i'},      {"Singles", "1B", 508, 'i'},      {"Doubles", "2B", 509, 'i'},
    {"Triples", "3B", 510, 'i'},          {"Home Runs", "HR", 511, 'i'},    {"RBIs", "RBI", 514, 'i'},
    {"Stolen Bases", "SB", 512, 'i'},     {"Caught Stealing", "CS", 513, 'i'}, {"Walks", "BB", 516, 'i'},
    {"Hit by Pitch", "HBP", 518, 'i'},    {"Strikeouts", "K", 506, 'i'},
};

// The captions are not unique across the two tables: G is code 501 for batters and 601 for
// pitchers. The ranking goes by the code alone.
constexpr TEAM_LEADER_CATEGORY pitching_categories[22] = {
    {"ERA", "ERA", 634, '2'},           {"Wins", "W", 603, 'i'},          {"Losses", "L", 604, 'i'},
    {"Winning Pct", "WPct", 605, 'r'},  {"Saves", "SV", 607, 'i'},        {"Games Pitched", "G", 601, 'i'},
    {"Games Started", "GS", 602, 'i'},  {"Complete Games", "CG", 657, 'i'}, {"Shutouts", "SHO", 659, 'i'},
    {"Innings Pitched", "IP", 612, 'p'}, {"Hits Allowed", "H", 615, 'i'}, {"Home Runs Allowed", "HR", 619, 'i'},
    {"Walks Allowed", "BB", 624, 'i'},  {"Walks per 9 IP", "BB9", 647, '1'}, {"Strikeouts", "K", 625, 'i'},
    {"Strikeouts per 9 IP", "K9", 648, '1'}, {"K/BB", "K/BB", 643, '2'}, {"WHIP", "WHIP", 642, '2'},
    {"OAVG", "OAVG", 637, 'r'},         {"OSLG", "OSLG", 639, 'r'},       {"OOPS", "OOPS", 640, 'r'},
    {"VORP", "VORP", 651, '1'},
};

// The list builders deliver each figure as a double, whatever its kind, and the format letter
// decides the text. 'p' cuts off the fraction, so 187.9 gives "187", while 'i' and letters not
// named here are rounded to a whole number.
std::string value_text(double value, char format) {
    switch (format) {
        case 'r': return history_rate_text(value);
        case '1': return history_fixed_text(value, 1);
        case '2': return history_fixed_text(value, 2);
        case 'p': return std::to_string(static_cast<int32_t>(value));  // a season's whole innings
        default: return std::to_string(history_round(value));
    }
}

std::string rank_text(int32_t n) { return std::to_string(static_cast<int16_t>(n)) + "."; }

// Writes either leaders page; batting selects the menu number, the template names, the unit and
// the category table. For each category the two boxes are put together as strings and placed in
// one line template, and only that line goes to the file. It returns false before writing when the
// file is null or the team is not found.
bool write_leaders_page(FILE* file, int32_t team_id, bool batting) {
    LEAGUE* league = nullptr;
    TEAM* team = file != nullptr ? find_history_team(team_id, &league) : nullptr;
    if (team == nullptr) return false;
    add_history_team_menus(file, *league, *team, batting ? 7 : 8);
    // The page's nine templates are all named by this prefix and a suffix, so batting and pitching
    // need the same set of files.
    const std::string p = batting ? "history_team_batting_leaders" : "history_team_pitching_leaders";
    const TEAM_LEADER_MINIMUMS m = team_leader_minimums(*team);
    TEMPLATES_ENGINE* start = TEMPLATES_ENGINE::get_template((p + "_table_start.tpl").c_str());
    const char* unit = batting ? " PA" : " IP";
    // The minimum is in plate appearances for batters and innings for pitchers: 400 gives "400 PA
    // required for season rate statistics."
    start->set_token_text("Text1", (std::to_string(batting ? m.season_plate_appearances : m.season_innings) + unit +
                                    " required for season rate statistics.").c_str());
    start->set_token_text("Text2", (std::to_string(batting ? m.career_plate_appearances : m.career_innings) + unit +
                                    " required for career rate statistics.").c_str());
    append_template(start, file);
    TEMPLATES_ENGINE* line = TEMPLATES_ENGINE::get_template((p + "_line.tpl").c_str());
    TEMPLATES_ENGINE* box1_start = TEMPLATES_ENGINE::get_template((p + "_box1_start.tpl").c_str());
    TEMPLATES_ENGINE* box1_line = TEMPLATES_ENGINE::get_template((p + "_box1_line.tpl").c_str());
    TEMPLATES_ENGINE* box1_end = TEMPLATES_ENGINE::get_template((p + "_box1_end.tpl").c_str());
    TEMPLATES_ENGINE* box2_start = TEMPLATES_ENGINE::get_template((p + "_box2_start.tpl").c_str());
    TEMPLATES_ENGINE* box2_line = TEMPLATES_ENGINE::get_template((p + "_box2_line.tpl").c_str());
    TEMPLATES_ENGINE* box2_end = TEMPLATES_ENGINE::get_template((p + "_box2_end.tpl").c_str());
    const TEAM_LEADER_CATEGORY* categories = batting ? batting_categories : pitching_categories;
    // The pointer above no longer knows the array's length, so these counts have to match the
    // sizes of the two tables.
    const int32_t count = batting ? 20 : 22;
    std::vector<PLAYER_SEASON_LEADER> seasons;
    PTRARRAY careers{0, 0};
    std::vector<double> figures;
    for (int32_t c = 0; c < count; ++c) {
        const TEAM_LEADER_CATEGORY& category = categories[c];
        // Cleared once per category and not again between the boxes, because Box1 has to stay set
        // until Box2 is in and the line is written.
        line->clear_token_values();
        build_team_season_leader_list(*team, seasons, category.code);
        box1_start->clear_token_values();
        box1_start->set_token_text("Category", category.name);
        box1_start->set_token_text("Caption", category.caption);
        // The filled text is copied into the string, since the template is cleared and filled
        // again for the next category.
        std::string box = box1_start->get_work_buffer();
        HISTORY_ROW_SHADE shade;
        // Ten rows at most; a list with fewer entries gives a shorter box.
        for (int32_t n = 0; n < 10 && n < static_cast<int32_t>(seasons.size()); ++n) {
            const PLAYER* player = gs_game_database->get_player(seasons[n].player_id);
            box1_line->clear_token_values();
            box1_line->set_token_value("Rank", rank_text(n + 1).c_str());
            box1_line->set_token_number("Player_ID", seasons[n].player_id);
            // A player id that finds no player keeps its row with an empty name, so the ranks stay
            // without a gap.
            box1_line->set_token_text("Player_Name", player != nullptr ? player->get_full_name(false).c_str() : "");
            box1_line->set_token_value("Year", std::to_string(static_cast<int16_t>(seasons[n].year)).c_str());
            box1_line->set_token_number("Team_ID", team->team_id);
            box1_line->set_token_text("Value", value_text(seasons[n].amount, category.format).c_str());
            box1_line->set_token_value("CLASS", shade.next());
            box += box1_line->get_work_buffer();
        }
        box1_end->clear_token_values();
        line->set_token_value("Box1", (box + box1_end->get_work_buffer()).c_str());
        // careers and figures run side by side: figures[n] is the amount for the player at
        // careers[n].
        build_team_career_leader_list(*team, careers, category.code, &figures);
        box2_start->clear_token_values();
        box2_start->set_token_text("Category", category.name);
        box2_start->set_token_text("Caption", category.caption);
        box = box2_start->get_work_buffer();
        // Makes the second box start with the same shade as the first.
        shade.restart();
        for (int32_t n = 0; n < 10 && n < careers.get_count(); ++n) {
            const PLAYER* player = careers.get_as<PLAYER>(n);
            // Rank and figure both go by n, so skipping a null entry does not shift the figures of
            // the players after it.
            if (player == nullptr) continue;
            box2_line->clear_token_values();
            box2_line->set_token_value("Rank", rank_text(n + 1).c_str());
            box2_line->set_token_number("Player_ID", player->id);
            box2_line->set_token_text("Player_Name", player->get_full_name(false).c_str());
            // A career belongs to no single season, so the year is given as 0.
            box2_line->set_token_value("Year", "0");
            box2_line->set_token_number("Team_ID", team->team_id);
            // Career innings are printed from the player's ip and ipf, with the part innings that
            // value_text would drop. Other categories use the builder's figure, or 0.0 should
            // figures be shorter than careers.
            const std::string value =
                category.format == 'p'
                    ? history_innings_text(player->pitching_stats().ip, player->pitching_stats().ipf)
                    : value_text(n < static_cast<int32_t>(figures.size()) ? figures[n] : 0.0,
                                 category.format);
            // The AVG token takes the category's figure whatever the category is; the season box
            // puts its figure in Value.
            box2_line->set_token_text("AVG", value.c_str());
            // For pitchers the PA token holds innings. The player's stats are read as they stand
            // after the career list was built, so nothing in between may sum them for another
            // purpose. The temporary strings live until the end of the statement, so the pointers
            // hold for the call but must not be kept.
            box2_line->set_token_value("PA", batting ? std::to_string(player->batting_stats().pa).c_str()
                                                     : history_innings_text(player->pitching_stats().ip,
                                                                            player->pitching_stats().ipf)
                                                           .c_str());
            box2_line->set_token_value("CLASS", shade.next());
            box += box2_line->get_work_buffer();
        }
        box2_end->clear_token_values();
        line->set_token_value("Box2", (box + box2_end->get_work_buffer()).c_str());
        append_template(line, file);
    }
    TEMPLATES_ENGINE* end = TEMPLATES_ENGINE::get_template((p + "_table_end.tpl").c_str());
    end->clear_token_values();
    append_template(end, file);
    return true;
}

}  // namespace

bool make_history_team_batting_leaders_page(FILE* file, int32_t team_id) { return write_leaders_page(file, team_id, true); }

bool make_history_team_pitching_leaders_page(FILE* file, int32_t team_id) {
    return write_leaders_page(file, team_id, false);
}
