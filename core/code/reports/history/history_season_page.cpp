// The season page of a sub-league: standings, post-season, team batting, pitching and miscellaneous
// tables, the season's award winners and All-Stars, and the batting and pitching leader boxes.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "database/database.h"
#include "model/league/league.h"
#include "model/league/league_records.h"
#include "model/player/awards.h"
#include "model/player/player.h"
#include "model/team/team.h"
#include "model/team/team_history.h"
#include "model/team/team_identity.h"
#include "mytools/number_texts.h"
#include "reports/history/history_reports.h"
#include "reports/templates_engine.h"
#include "zirk/zirk_string.h"

namespace {

// Describes one leader box: its heading, the statistic code handed to build_leader_list and the
// way its figures are printed. The format letter is read only by season_value_text.
struct LEADER_CATEGORY {
    const char* title;
    int32_t code;
    char format;  // 'r' rate .000, 'i' integer, '1' "%.1f", '2' "%.2f", 'z' "%.2f" without the leading zero, 'p' innings
};

// The order here is the order of the boxes on the page, four to a row. The size of 25 is also
// written into the loop of write_leaders and into its test for the last box, so adding or removing
// a category means changing all of them, and the pitching table as well.
constexpr LEADER_CATEGORY batting_leaders[25] = {
    {"Batting AVG", 526, 'r'},       {"On-Base PCT", 527, 'r'},     {"Slugging PCT", 528, 'r'},
    {"On-Base + Slugging", 533, 'r'}, {"VORP", 536, '1'},           {"Runs Created", 529, '1'},
    {"Runs Created / 27 outs", 530, 'z'}, {"Isolated Power", 531, 'r'}, {"Games", 501, 'i'},
    {"At-Bats", 504, 'i'},           {"Runs", 515, 'i'},            {"Hits", 505, 'i'},
    {"Total Bases", 507, 'i'},       {"Singles", 508, 'i'},         {"Doubles", 509, 'i'},
    {"Triples", 510, 'i'},           {"Home Runs", 511, 'i'},       {"Runs Batted In", 514, 'i'},
    {"Stolen Bases", 512, 'i'},      {"Bases-On-Balls", 516, 'i'},  {"Intentional Walks", 517, 'i'},
    {"Hit-By-Pitch", 518, 'i'},      {"Strikeouts", 506, 'i'},      {"Sacrifice Hits", 519, 'i'},
    {"Sacrifice Flies", 520, 'i'},
};

// Must have as many entries as the batting table, since one loop runs over either of them.
constexpr LEADER_CATEGORY pitching_leaders[25] = {
    {"ERA", 634, '2'},                 {"Wins", 603, 'i'},              {"Losses", 604, 'i'},
    {"Winning PCT", 605, 'r'},         {"Saves", 607, 'i'},             {"Games Pitched", 601, 'i'},
    {"Games Started", 602, 'i'},       {"Complete Games", 657, 'i'},    {"Shutouts", 659, 'i'},
    {"Innings Pitched", 612, 'p'},     {"Hits Allowed", 615, 'i'},      {"Home Runs Allowed", 619, 'i'},
    {"Walks Allowed", 624, 'i'},       {"Walks per 9 IP", 647, '1'},    {"Strikeouts", 625, 'i'},
    {"Strikeouts per 9 IP", 648, '1'}, {"K/BB", 643, '2'},              {"WHIP", 642, '2'},
    {"Hits per 9 IP", 646, '1'},       {"Opponents AVG", 637, 'r'},     {"Opponents OBP", 638, 'r'},
    {"Opponents SLG", 639, 'r'},       {"Opponents OPS", 640, 'r'},     {"BABIP", 641, 'r'},
    {"VORP", 651, '1'},
};

// Indexed by the position number from 1 to 9; entry 0 is a filler that keeps the index equal to
// the position.
constexpr const char* position_long_names[10] = {"",           "Pitcher",    "Catcher",   "First Base",
                                                 "Second Base", "Third Base", "Shortstop", "Left Field",
                                                 "Center Field", "Right Field"};

std::string number(int32_t value) { return std::to_string(value); }

// Turns a raw figure into the text of a leader box. The result also decides ties in write_leaders,
// so a format with fewer decimals makes more players share a rank.
std::string season_value_text(double value, char format) {
    switch (format) {
        case 'r': return history_rate_text(value);
        case '1': return history_fixed_text(value, 1);
        case '2': return history_fixed_text(value, 2);
        case 'z': {
            std::string text = history_fixed_text(value, 2);
            // Drops the zero before the point: 0.85 becomes ".85". The text is tested as well as
            // the value because rounding can carry: 0.999 is below 1 but prints as "1.00", which
            // must keep its first digit.
            if (value >= 0.0 && value < 1.0 && text.size() > 1 && text[0] == '0') text.erase(0, 1);
            return text;
        }
        case 'p': return history_season_innings_text(value);
        default: return number(history_round(value));
    }
}

// The season record keeps plain ids, and zero or less means that nobody was chosen. Callers get
// null for that as well as for a missing database, and skip the entry.
PLAYER* find_player(int32_t id) {
    if (id <= 0 || gs_game_database == nullptr) return nullptr;
    return gs_game_database->get_player(id);
}

// Fills a pair of team tokens with the id and the abbreviation of that season. The token names are
// parameters because a leader box holds five teams, with tokens such as Team_ID1 to Team_ID5,
// while an award line has just one. An unknown team sets both tokens to a blank rather than
// leaving them unset.
void set_team_of_season(TEMPLATES_ENGINE& line, int32_t team_id, int32_t year, const char* id_token = "Team_ID",
                        const char* name_token = "Team_Name") {
    const TEAM* team = team_id > 0 && gs_game_database != nullptr ? gs_game_database->get_team(team_id) : nullptr;
    if (team == nullptr) {
        line.set_token_value(id_token, " ");
        line.set_token_value(name_token, " ");
        return;
    }
    line.set_token_number(id_token, team->team_id);
    line.set_token_text(name_token, get_historical_abbr(*team, year).c_str());
}

// The teams of a division or sub-league in that season: from the season's record when it has one.
std::vector<TEAM*> season_teams(LEAGUE& league, const LEAGUE_HISTORY* record, int32_t sub, int32_t division) {
    // A division of -1 asks for the whole sub-league. Note that the record takes the list as its
    // last argument and the league takes it as its first. With a record the teams follow the
    // alignment of that season, so a team that has since moved still appears where it played.
    PTRARRAY list{0, 0};
    if (record != nullptr) {
        if (division >= 0) record->get_division_teams(sub, division, list);
        else record->get_sub_league_teams(sub, list);
    } else if (division >= 0) {
        league.get_division_teams(list, sub, division);
    } else {
        league.get_sub_league_teams(list, sub);
    }
    std::vector<TEAM*> teams;
    for (int32_t i = 0; i < list.get_count(); ++i)
        if (TEAM* team = list.get_as<TEAM>(i)) teams.push_back(team);
    return teams;
}

// Builds each division as a complete block of text and places the blocks side by side, two to an
// outer line. The divisions come from structure, which the page takes from the season's record
// when there is one, and the teams from the same source, so the division index means the same in
// both.
void write_standings(FILE* file, LEAGUE& league, const LEAGUE_HISTORY* record, const SUB_LEAGUE& structure,
                     int32_t sub, int32_t year) {
    append_template(TEMPLATES_ENGINE::get_template("history_sl_standings_table_start.tpl"), file);
    TEMPLATES_ENGINE* outer = TEMPLATES_ENGINE::get_template("history_sl_standings_line.tpl");
    TEMPLATES_ENGINE* start = TEMPLATES_ENGINE::get_template("history_sl_standings_block_table_start.tpl");
    TEMPLATES_ENGINE* line = TEMPLATES_ENGINE::get_template("history_sl_standings_block_line.tpl");
    TEMPLATES_ENGINE* end = TEMPLATES_ENGINE::get_template("history_sl_standings_block_table_end.tpl");
    const int32_t divisions = structure.divisions.get_count();
    outer->clear_token_values();
    for (int32_t d = 0; d < divisions; ++d) {
        const DIVISION* division = structure.get_division(d);
        start->clear_token_values();
        start->set_token_number("League_ID", league.league_id);
        start->set_token_number("Sub_League_ID", sub);
        start->set_token_number("Division_ID", d);
        start->set_token_text("Division_Name", division != nullptr ? division->name.c_str() : "");
        // The block is gathered in a string instead of going to the file, because the outer
        // template needs the whole inner table as the value of one token.
        std::string block = start->get_work_buffer();
        struct ROW {
            TEAM* team;
            HISTORY_TEAM_SEASON season;
        };
        std::vector<ROW> rows;
        for (TEAM* team : season_teams(league, record, sub, d)) rows.push_back({team, load_history_team_season(*team, year)});
        // Fewest games behind first, so the leader stands on top. Teams level on games behind are
        // ordered by id, which gives a fixed order whatever order the teams arrive in.
        std::stable_sort(rows.begin(), rows.end(), [](const ROW& a, const ROW& b) {
            if (a.season.gb != b.season.gb) return a.season.gb < b.season.gb;
            return a.team->team_id < b.team->team_id;
        });
        HISTORY_ROW_SHADE shade;
        for (const ROW& row : rows) {
            line->clear_token_values();
            line->set_token_number("Year", year);
            line->set_token_number("Team_ID", row.team->team_id);
            line->set_token_text("Team_Name", get_historical_name(*row.team, year, true).c_str());
            line->set_token_number("W", row.season.w);
            line->set_token_number("L", row.season.l);
            line->set_token_value("WPct", history_rate_text(row.season.pct).c_str());
            // The leader, with zero games behind, gets a dash here.
            line->set_token_text("GB", history_half_games_text(row.season.gb).c_str());
            line->set_token_number("R", row.season.batting.r);
            line->set_token_number("RA", row.season.pitching.r);
            line->set_token_value("CLASS", shade.next());
            block += line->get_work_buffer();
        }
        block += end->get_work_buffer();
        // Even divisions fill the left half and odd ones the right half. The line is written after
        // a right half or after the last division: with three divisions, 0 and 1 share a line and
        // 2 gets its own. Clearing after each write keeps division 1 from showing again beside
        // division 2.
        outer->set_token_value(d % 2 == 0 ? "DIV1" : "DIV2", block.c_str());
        if (d % 2 == 1 || d == divisions - 1) {
            append_template(outer, file);
            outer->clear_token_values();
        }
    }
    append_template(TEMPLATES_ENGINE::get_template("history_sl_standings_table_end.tpl"), file);
}

// Lists the series in stored order, one sentence each. Fixtures and round names are taken from the
// same source, the season's record or else the league itself, so that a round number finds its own
// name.
void write_post_season(FILE* file, LEAGUE& league, const LEAGUE_HISTORY* record, int32_t year) {
    append_template(TEMPLATES_ENGINE::get_template("history_sl_post_season_results_table_start.tpl"), file);
    TEMPLATES_ENGINE* line = TEMPLATES_ENGINE::get_template("history_sl_post_season_results_line.tpl");
    const PTRARRAY& fixtures = record != nullptr ? record->playoff_fixtures : league.playoff_fixtures;
    const PLAYOFF_SEASON_BLOCK& playoffs = record != nullptr ? record->playoffs : league.league_playoffs;
    // Shading changes with the round, not with the row, so the series of one round look like a
    // group. Because last_round starts at -1, the first series of round 0 flips this at once and
    // the first group comes out unshaded.
    bool shaded = true;
    int32_t last_round = -1;
    // Returns a std::string so that the text is copied before the temporary name is destroyed;
    // returning the bare pointer would leave it dangling. An unknown team gives a blank.
    auto name_of = [&](int32_t team_id) -> std::string {
        const TEAM* team = team_id > 0 && gs_game_database != nullptr ? gs_game_database->get_team(team_id) : nullptr;
        return team != nullptr ? get_historical_name(*team, year, false).c_str() : " ";
    };
    for (int32_t i = 0; i < fixtures.get_count(); ++i) {
        const auto* series = fixtures.get_as<PLAYOFF_FIXTURE>(i);
        if (series == nullptr) continue;
        if (series->round != last_round) {
            shaded = !shaded;
            last_round = series->round;
        }
        // Teams and results are stored by side, so both pairs have to be swapped together. If side
        // 0 won two games and side 1 won four and the series, the line reads side 1 "over" side 0,
        // "4-2", with the winner's games first.
        const bool first_won = series->winner == series->team_id0;
        const int32_t winner = first_won ? series->team_id0 : series->team_id1;
        const int32_t loser = first_won ? series->team_id1 : series->team_id0;
        const int32_t winner_wins = first_won ? series->result0 : series->result1;
        const int32_t loser_wins = first_won ? series->result1 : series->result0;
        line->clear_token_values();
        // The round is an index into round_names, so a number at or past the end gets an empty
        // caption instead of a read beyond the array.
        line->set_token_text("Text1", series->round < PLAYOFF_ROUND_COUNT ? playoffs.round_names[series->round].c_str() : "");
        const std::string text = name_of(winner) + " over " + name_of(loser) + ", " + number(winner_wins) + "-" +
                                 number(loser_wins);
        line->set_token_text("Text2", text.c_str());
        line->set_token_value("CLASS", shaded ? "g" : "");
        append_template(line, file);
    }
    append_template(TEMPLATES_ENGINE::get_template("history_sl_post_season_results_table_end.tpl"), file);
}

// Pairs a team with its loaded season. The page loads these once and hands them to the batting,
// pitching and miscellaneous tables, which saves three searches through every team's history.
struct TEAM_ROW {
    TEAM* team;
    HISTORY_TEAM_SEASON season;
};

// Takes the rows by value because it sorts them, most runs scored first. The caller's list keeps
// its order, which the miscellaneous table later prints unsorted.
void write_team_batting(FILE* file, std::vector<TEAM_ROW> rows, int32_t year) {
    append_template(TEMPLATES_ENGINE::get_template("history_sl_batting_stats_table_start.tpl"), file);
    TEMPLATES_ENGINE* line = TEMPLATES_ENGINE::get_template("history_sl_batting_stats_line.tpl");
    std::stable_sort(rows.begin(), rows.end(),
                     [](const TEAM_ROW& a, const TEAM_ROW& b) { return a.season.batting.r > b.season.batting.r; });
    BATTING_STATS total;
    HISTORY_ROW_SHADE shade;
    // Works on doubles, so 750 runs in 162 games give "4.6" and not 4. No games gives 0.0 instead
    // of a division by zero.
    auto per_game = [](int32_t runs, int32_t games) {
        return history_fixed_text(games < 1 ? 0.0 : static_cast<double>(runs) / games, 1);
    };
    // Serves both the team lines and the footer. The prefix goes before each token name: an empty
    // one gives "HR" for a team, "Total" gives "TotalHR" for the footer.
    auto fill = [](TEMPLATES_ENGINE& t, const char* prefix, const BATTING_STATS& b) {
        const std::string p = prefix;
        t.set_token_number((p + "R").c_str(), b.r);
        t.set_token_number((p + "G").c_str(), b.g);
        t.set_token_number((p + "AB").c_str(), b.ab);
        t.set_token_number((p + "H").c_str(), b.h);
        t.set_token_number((p + "2B").c_str(), b.d);
        t.set_token_number((p + "3B").c_str(), b.t);
        t.set_token_number((p + "HR").c_str(), b.hr);
        t.set_token_number((p + "BB").c_str(), b.bb);
        t.set_token_number((p + "SO").c_str(), b.k);
        t.set_token_number((p + "SB").c_str(), b.sb);
        t.set_token_value((p + "AVG").c_str(), history_rate_text(b.avg).c_str());
        t.set_token_value((p + "OBP").c_str(), history_rate_text(b.obp).c_str());
        t.set_token_value((p + "SLG").c_str(), history_rate_text(b.slg).c_str());
        t.set_token_value((p + "OPS").c_str(), history_rate_text(b.ops).c_str());
    };
    for (const TEAM_ROW& row : rows) {
        const BATTING_STATS& b = row.season.batting;
        line->clear_token_values();
        line->set_token_number("Team_ID", row.team->team_id);
        line->set_token_number("Year", year);
        line->set_token_text("Team_Name", get_historical_name(*row.team, year, true).c_str());
        line->set_token_value("RG", per_game(b.r, b.g).c_str());
        fill(*line, "", b);
        line->set_token_value("CLASS", shade.next());
        append_template(line, file);
        // The footer prints the rates held in total as well as its counts, and nothing after this
        // loop recomputes them, so they are whatever this call leaves there.
        PLAYER::accumulate_batting(total, b);
    }
    TEMPLATES_ENGINE* end = TEMPLATES_ENGINE::get_template("history_sl_batting_stats_table_end.tpl");
    // All runs over all team games, which weights each team by the games it played; it is not the
    // mean of the RG column.
    end->set_token_value("TotalRG", per_game(total.r, total.g).c_str());
    fill(*end, "Total", total);
    // The divisor is a double so that the averages are rounded and not cut off: 4510 runs over 6
    // teams are 751.67 and print as 752. An empty list divides by 1 and gives zeros.
    const double n = rows.empty() ? 1.0 : static_cast<double>(rows.size());
    const std::pair<const char*, int32_t> averages[] = {{"AvgR", total.r},   {"AvgG", total.g},   {"AvgAB", total.ab},
                                                        {"AvgH", total.h},   {"Avg2B", total.d},  {"Avg3B", total.t},
                                                        {"AvgHR", total.hr}, {"AvgBB", total.bb}, {"AvgSO", total.k},
                                                        {"AvgSB", total.sb}};
    for (const auto& [token, value] : averages) end->set_token_number(token, history_round(value / n));
    append_template(end, file);
}

// The counterpart of the batting table, with its own sorted copy of the rows; here the fewest runs
// allowed come first.
void write_team_pitching(FILE* file, std::vector<TEAM_ROW> rows, int32_t year) {
    append_template(TEMPLATES_ENGINE::get_template("history_sl_pitching_stats_table_start.tpl"), file);
    TEMPLATES_ENGINE* line = TEMPLATES_ENGINE::get_template("history_sl_pitching_stats_line.tpl");
    std::stable_sort(rows.begin(), rows.end(),
                     [](const TEAM_ROW& a, const TEAM_ROW& b) { return a.season.pitching.r < b.season.pitching.r; });
    PITCHING_STATS total;
    HISTORY_ROW_SHADE shade;
    // As in the batting table the prefix tells team tokens from footer tokens, but runs per game
    // is filled in here too, so the footer needs no separate call for it. The zero-game guard
    // covers a footer without any teams.
    auto fill = [](TEMPLATES_ENGINE& t, const char* prefix, const PITCHING_STATS& p) {
        const std::string x = prefix;
        t.set_token_value((x + "RG").c_str(),
                          history_fixed_text(p.g < 1 ? 0.0 : static_cast<double>(p.r) / p.g, 1).c_str());
        t.set_token_number((x + "R").c_str(), p.r);
        t.set_token_number((x + "G").c_str(), p.g);
        t.set_token_number((x + "CG").c_str(), p.cg);
        t.set_token_number((x + "SHO").c_str(), p.sho);
        t.set_token_number((x + "SV").c_str(), p.s);
        t.set_token_value((x + "ERA").c_str(), history_fixed_text(p.era, 2).c_str());
        t.set_token_value((x + "IP").c_str(), history_innings_text(p.ip, p.ipf).c_str());
        t.set_token_number((x + "H").c_str(), p.ha);
        t.set_token_number((x + "HR").c_str(), p.hra);
        t.set_token_number((x + "BB").c_str(), p.bb);
        t.set_token_number((x + "SO").c_str(), p.k);
        t.set_token_value((x + "WHIP").c_str(), history_fixed_text(p.whip, 2).c_str());
        t.set_token_value((x + "OAVG").c_str(), history_rate_text(p.avg).c_str());
        t.set_token_value((x + "BABIP").c_str(), history_rate_text(p.babip).c_str());
    };
    for (const TEAM_ROW& row : rows) {
        line->clear_token_values();
        line->set_token_number("Year", year);
        line->set_token_number("Team_ID", row.team->team_id);
        line->set_token_text("Team_Name", get_historical_name(*row.team, year, true).c_str());
        fill(*line, "", row.season.pitching);
        line->set_token_value("CLASS", shade.next());
        append_template(line, file);
        PLAYER::accumulate_pitching(total, row.season.pitching);
    }
    TEMPLATES_ENGINE* end = TEMPLATES_ENGINE::get_template("history_sl_pitching_stats_table_end.tpl");
    fill(*end, "Total", total);
    // One team as the divisor when the list is empty, so that the averages come out as zero.
    const double n = rows.empty() ? 1.0 : static_cast<double>(rows.size());
    const std::pair<const char*, int32_t> averages[] = {{"AvgR", total.r},    {"AvgG", total.g},   {"AvgCG", total.cg},
                                                        {"AvgSHO", total.sho}, {"AvgSV", total.s},  {"AvgIP", total.ip},
                                                        {"AvgH", total.ha},   {"AvgHR", total.hra}, {"AvgBB", total.bb},
                                                        {"AvgSO", total.k}};
    for (const auto& [token, value] : averages) end->set_token_number(token, history_round(value / n));
    append_template(end, file);
}

// Uses the rows in the order they were loaded. The database is used below without a test, which
// relies on the page having checked it before any table is written.
void write_misc(FILE* file, const std::vector<TEAM_ROW>& rows, int32_t year) {
    append_template(TEMPLATES_ENGINE::get_template("history_sl_misc_stats_table_start.tpl"), file);
    TEMPLATES_ENGINE* line = TEMPLATES_ENGINE::get_template("history_sl_misc_stats_line.tpl");
    HISTORY_ROW_SHADE shade;
    for (const TEAM_ROW& row : rows) {
        const HISTORY_TEAM_SEASON& s = row.season;
        // Expected losses are the games left over, so ExpW and ExpL always add up to the games
        // played. Diff is positive for a team that won more than its runs suggest: 95 wins against
        // 91 expected show as 4.
        const int32_t expected = history_expected_wins(s.batting.r, s.pitching.r, s.g);
        // Left uninitialised on purpose of the call below, which zeroes all six before anything
        // else, even when the team is not found.
        int32_t counts[6];
        count_team_season_awards(year, row.team->team_id, counts);
        line->clear_token_values();
        line->set_token_number("Year", year);
        line->set_token_number("Team_ID", row.team->team_id);
        line->set_token_text("Team_Name", get_historical_name(*row.team, year, true).c_str());
        line->set_token_number("ExpW", expected);
        line->set_token_number("ExpL", s.g - expected);
        line->set_token_number("Diff", s.w - expected);
        // The order must match the indexes that count_team_season_awards fills; swapping two names
        // here would put counts under the wrong heading.
        const char* tokens[6] = {"AS", "aAS", "BAW", "PAW", "RAW", "FAW"};
        for (int32_t i = 0; i < 6; ++i) line->set_token_number(tokens[i], counts[i]);
        line->set_token_text("Attendance", format_thousands(s.attendance).c_str());
        line->set_token_text("Payroll", gs_game_database->get_money_string(s.payroll).c_str());
        line->set_token_text("Balance", gs_game_database->get_money_string(s.balance).c_str());
        line->set_token_value("CLASS", shade.next());
        append_template(line, file);
    }
    append_template(TEMPLATES_ENGINE::get_template("history_sl_misc_stats_table_end.tpl"), file);
}

// Winners are stored only in a season's record, so this takes the record by reference and the page
// calls it only when there is one. Players who cannot be found are left out without an empty line,
// and since the shade moves on only when a line is written, the striping stays even.
void write_award_winners(FILE* file, LEAGUE& league, const LEAGUE_HISTORY& record, int32_t sub, int32_t year) {
    append_template(TEMPLATES_ENGINE::get_template("history_sl_award_winners_table_start.tpl"), file);
    TEMPLATES_ENGINE* line = TEMPLATES_ENGINE::get_template("history_sl_award_winners_line.tpl");
    HISTORY_ROW_SHADE shade;
    auto write_line = [&](PLAYER& player, const char* title, const std::string& text, int32_t team_id,
                          const std::string& name) {
        line->clear_token_values();
        line->set_token_number("Year", year);
        set_team_of_season(*line, team_id, year);
        line->set_token_number("Player_ID", player.id);
        line->set_token_text("Player_Name", name.c_str());
        line->set_token_text("Title", title);
        line->set_token_text("Text", text.c_str());
        line->set_token_value("CLASS", shade.next());
        append_template(line, file);
    };
    // The name is a reference to the league's own string, so this table is meant to live no longer
    // than the function, while the league is there.
    struct AWARD {
        int32_t id;
        const ZIRK_STRING& name;
        char kind;  // 'b' batting, 'p' pitching, 'r' by the winner's position
    };
    const AWARD awards[] = {{record.best_hitter_id[sub], league.hitter_award_name, 'b'},
                            {record.best_pitcher_id[sub], league.pitcher_award_name, 'p'},
                            {record.best_rookie_id[sub], league.rookie_award_name, 'r'}};
    for (const AWARD& award : awards) {
        PLAYER* player = find_player(award.id);
        if (player == nullptr) continue;
        // Filled by the text functions below through their last argument. The text therefore has
        // to be built before the line is written; otherwise the winner would appear without a
        // team.
        int32_t team_id = 0;
        // A hitter or pitcher award fixes the kind of figures shown. The rookie award can go to
        // either, so the winner's position decides.
        const bool pitching = award.kind == 'p' || (award.kind == 'r' && player->position == 1);
        const std::string text = pitching ? history_award_pitching_text(*player, league.league_id, sub, year, team_id)
                                          : history_award_batting_text(*player, league.league_id, sub, year, team_id);
        write_line(*player, award.name.c_str(), text, team_id, player->get_full_name(false).c_str());
    }
    // The fielder ids are indexed by position from 1 to 9, in step with position_long_names, so
    // slot 0 is not read.
    for (int32_t p = 1; p <= 9; ++p) {
        PLAYER* player = find_player(record.best_fielder_id[sub][p]);
        if (player == nullptr) continue;
        // Has to run before the figures are read: it fills the player's working fielding
        // statistics for this one season and position, and f refers to that same set. The team
        // shown on the line also comes from it.
        player->sum_fielding_stats(year, league.league_id, 0, p, sub);
        const FIELDING_STATS& f = player->fielding_stats();
        std::string text = history_rate_text(f.pct) + " PCT., " + number(f.po) + " PO, " + number(f.a) + " A, ";
        // Catchers show a throwing percentage where the others show range. The stored figure is a
        // fraction, so 0.345 prints as "34.5 CS %".
        if (p == 2) text += history_fixed_text(f.rtop * 100.0, 1) + " CS %";
        else text += history_fixed_text(f.range, 2) + " RANGE";
        const std::string name = std::string(position_long_names[p]) + " " + player->get_full_name(false).c_str();
        // The award's name stands on the pitcher's line only; the other positions get a blank
        // title and read as a continuation of it.
        write_line(*player, p == 1 ? league.defense_award_name.c_str() : " ", text, f.team_id, name);
    }
    append_template(TEMPLATES_ENGINE::get_template("history_sl_award_winners_table_end.tpl"), file);
}

// Lays the selected players out three to a line. Empty slots are passed over and later players
// move up, because the cell number comes from the players found and not from the slot index.
void write_all_stars(FILE* file, const LEAGUE_HISTORY& record, int32_t sub) {
    append_template(TEMPLATES_ENGINE::get_template("history_sl_allstars_table_start.tpl"), file);
    TEMPLATES_ENGINE* line = TEMPLATES_ENGINE::get_template("history_sl_allstars_line.tpl");
    HISTORY_ROW_SHADE shade;
    line->clear_token_values();
    int32_t in_line = 0;
    for (int32_t i = 0; i < LEAGUE_HISTORY_ALL_STARS; ++i) {
        PLAYER* player = find_player(record.all_star[sub][i]);
        if (player == nullptr) continue;
        ++in_line;
        line->set_token_number(("Player_ID" + number(in_line)).c_str(), player->id);
        line->set_token_text(("Player_Name" + number(in_line)).c_str(), player->get_full_name(false).c_str());
        // With seven players this writes two full lines and starts a third. The clearing matters
        // for that last line: its unused cells would otherwise repeat the names of the line
        // before.
        if (in_line == 3) {
            line->set_token_value("CLASS", shade.next());
            append_template(line, file);
            line->clear_token_values();
            in_line = 0;
        }
    }
    // Writes a last line of one or two players. When the number divides by three, in_line is
    // already back at zero and no empty line follows.
    if (in_line > 0) {
        line->set_token_value("CLASS", shade.next());
        append_template(line, file);
    }
    append_template(TEMPLATES_ENGINE::get_template("history_sl_allstars_table_end.tpl"), file);
}

// Writes one set of 25 boxes, each with at most five players. The same templates and the same loop
// serve batting and pitching; the flag selects the title, the category table and the statistics
// from which the player's team is read.
void write_leaders(FILE* file, LEAGUE& league, int32_t sub, int32_t year, bool batting) {
    TEMPLATES_ENGINE* start = TEMPLATES_ENGINE::get_template("history_sl_leaders_table_start.tpl");
    start->set_token_text("Title", batting ? "League Batting Leaderboards" : "League Pitching Leaderboards");
    append_template(start, file);
    TEMPLATES_ENGINE* outer = TEMPLATES_ENGINE::get_template("history_sl_leaders_line.tpl");
    TEMPLATES_ENGINE* box = TEMPLATES_ENGINE::get_template("history_sl_leaders_box.tpl");
    outer->clear_token_values();
    const LEADER_CATEGORY* categories = batting ? batting_leaders : pitching_leaders;
    for (int32_t c = 0; c < 25; ++c) {
        PTRARRAY list{0, 0};
        std::vector<double> figures;
        // Players and figures come back as two parallel lists, so entry n - 1 of one belongs to
        // entry n - 1 of the other.
        league.build_leader_list(list, categories[c].code, sub, 0, 0, year, false, &figures);
        box->clear_token_values();
        box->set_token_text("Title", categories[c].title);
        std::string previous;
        int32_t rank = 0;
        for (int32_t n = 1; n <= 5 && n <= list.get_count(); ++n) {
            PLAYER* player = list.get_as<PLAYER>(n - 1);
            if (player == nullptr) continue;
            // Should there be fewer figures than players, the missing ones show as zero instead of
            // being read past the end.
            const double figure = n - 1 < static_cast<int32_t>(figures.size()) ? figures[n - 1] : 0.0;
            const std::string shown = season_value_text(figure, categories[c].format);
            // Ties are judged by the printed text, not by the raw figure: .31249 and .31201 both
            // show as .312 and share a rank. For .312, .312 and .309 the ranks are 1, 1 and 2, so
            // the first two are both set in bold.
            if (n == 1 || shown != previous) ++rank;
            previous = shown;
            const std::string k = number(n);
            box->set_token_number(("Player_ID" + k).c_str(), player->id);
            box->set_token_text(("Player_Name" + k).c_str(), player->get_short_name(true).c_str());
            // Read from the player's working statistics as they stand after build_leader_list.
            // Another sum call for this player in between could change the team shown.
            const int32_t team_id =
                batting ? player->batting_stats().team_id : player->pitching_stats().team_id;
            set_team_of_season(*box, team_id, year, ("Team_ID" + k).c_str(), ("Team_Name" + k).c_str());
            box->set_token_text(("Value" + k).c_str(), shown.c_str());
            // Set for leaders only; this relies on box being cleared for each category, or the
            // mark would stay on for the next one.
            if (rank == 1) box->set_token_value(("CLASS" + k).c_str(), "b");
            box->set_token_value(("LINKCLASS" + k).c_str(), rank == 1 ? "bold" : "a1");
        }
        // The finished box becomes the value of one cell. Categories 0 to 3 fill Box1 to Box4,
        // then a new line begins. Category 24 lands alone in Box1 of the seventh line, which the
        // second test below writes out although it is not full.
        outer->set_token_value(("Box" + number(c % 4 + 1)).c_str(), box->get_work_buffer().c_str());
        if (c % 4 == 3 || c == 24) {
            append_template(outer, file);
            outer->clear_token_values();
        }
    }
    append_template(TEMPLATES_ENGINE::get_template("history_sl_leaders_table_end.tpl"), file);
}

}  // namespace

// Takes innings as a decimal whose first digit after the point counts outs, not tenths of an
// inning: 123.2 is 123 innings and 2 outs.
std::string history_season_innings_text(double value) {
    // Whole innings and a tenth per extra out.
    const int32_t whole = static_cast<int32_t>(value);
    // Rounding is needed because such a decimal is not exact in binary: 123.1 - 123 times ten is
    // slightly under 1, and cutting it off would lose the out.
    const int32_t outs = history_round((value - whole) * 10.0);
    return history_innings_text(whole, outs);
}

// Works in half games so that the test for a half is a whole-number test. 3.5 gives 7 halves and
// "3" with the half sign, 4.0 gives 8 and "4".
std::string history_half_games_text(double gb) {
    if (gb <= 0.0) return "-";
    const int32_t halves = history_round(gb * 2.0);
    // Leaves out a leading zero: half a game is a single half and shows as the half sign alone.
    const std::string text = halves >= 2 ? number(halves / 2) : "";
    if (halves % 2 == 0) return text;
    return append_half_sign(ZIRK_STRING(text.c_str())).c_str();
}

// Estimates wins from runs: the share is scored to the power 1.83 over the sum of both powers. 800
// scored and 700 allowed give a share of about 0.561, and over 162 games 91 wins.
int32_t history_expected_wins(int32_t scored, int32_t allowed, int32_t games) {
    double share = 0.0;
    // The zero cases are settled before the formula. Without them a team with no runs on either
    // side would divide zero by zero; here it gets no expected wins. A team that scored and
    // allowed nothing gets all its games.
    if (scored == 0) share = 0.0;
    else if (allowed == 0) share = 1.0;
    else {
        const double s = std::pow(scored, 1.83);
        share = s / (s + std::pow(allowed, 1.83));
    }
    return history_round(share * games);
}

// Brings together two sources: the playing record comes from load_season_totals, the money and
// attendance from the team's history entry for that year.
HISTORY_TEAM_SEASON load_history_team_season(const TEAM& team, int32_t year) {
    HISTORY_TEAM_SEASON season;
    const TEAM_HISTORY* history = nullptr;
    // The loop condition ends the search at the first entry for the year, so a second one for the
    // same year would be ignored.
    for (int32_t i = 0; i < team.histories().get_count() && history == nullptr; ++i) {
        const auto* h = team.histories().get_as<TEAM_HISTORY>(i);
        if (h != nullptr && h->year == year) history = h;
    }
    TEAM_SEASON_TOTALS totals;
    load_season_totals(team, year, totals);
    season.g = totals.g;
    season.w = totals.w;
    season.l = totals.l;
    season.pct = totals.pct;
    season.gb = totals.gb;
    season.place = totals.pos;
    season.batting = totals.batting;
    season.pitching = totals.pitching;
    if (history != nullptr) {
        season.attendance = history->attendance;
        season.payroll = history->player_expenses;
        // Income minus the three kinds of expenses. The payroll shown separately is one of them
        // and so is already taken off here. The branch below must keep the same terms, or seasons
        // with and without a history entry could not be compared.
        season.balance = history->gate_revenue + history->media_revenue + history->merchandising_revenue +
                         history->revenue_sharing + history->playoff_revenue - history->player_expenses -
                         history->staff_expenses - history->stadium_expenses;
    } else {
        // Without a history entry for the year the figures come from the team's current finance
        // block.
        const FINANCIAL_BLOCK& f = team.finances;
        season.attendance = f.attendance;
        season.payroll = f.player_expenses;
        season.balance = f.gate_revenue + f.media_revenue + f.merchandising_revenue + f.revenue_sharing +
                         f.playoff_revenue - f.player_expenses - f.staff_expenses - f.stadium_expenses;
    }
    return season;
}

// Goes through all players of the database for a single team, and the miscellaneous table calls it
// once per team, so work added to the loop is multiplied by the number of teams.
void count_team_season_awards(int32_t year, int32_t team_id, int32_t counts[6]) {
    // Cleared before the team is looked up, since the caller passes an array without values and
    // prints it even after the early return.
    for (int32_t i = 0; i < 6; ++i) counts[i] = 0;
    const TEAM* team = gs_game_database != nullptr ? gs_game_database->get_team(team_id) : nullptr;
    if (team == nullptr) return;
    PTRARRAY& players = gs_game_database->players;
    for (int32_t i = 0; i < players.get_count(); ++i) {
        PLAYER* player = players.get_as<PLAYER>(i);
        if (player == nullptr || !player->has_played_for_team(year, team_id)) continue;
        for (int32_t a = 0; a < player->lists().awards.get_count(); ++a) {
            const auto* award = player->lists().awards.get_as<PLAYER_AWARD>(a);
            // Awards from other leagues and from later seasons are left out, so the page of an old
            // season does not change when its players win more afterwards.
            if (award == nullptr || award->league_id != team->league_id || award->season > year) continue;
            switch (award->award_id) {
                case 9:
                    // One award id feeds two slots, the season's own count and the count to date.
                    // A player with this award in 2018, 2019 and 2021 adds 1 to the first and 2 to
                    // the second on the 2019 page. The other ids count to date only, and also
                    // include awards won with another team.
                    if (award->season == year) ++counts[0];
                    ++counts[1];
                    break;
                case 5: ++counts[2]; break;
                case 4: ++counts[3]; break;
                case 6: ++counts[4]; break;
                case 7: ++counts[5]; break;
                default: break;
            }
        }
    }
}

// Sums the season into the player's working batting statistics, which overwrites what was there,
// then reads the text and the team from that one set. The team goes back through team_id.
std::string history_award_batting_text(PLAYER& player, int32_t league_id, int32_t sub, int32_t year, int32_t& team_id) {
    player.sum_batting_stats(year, league_id, 0, sub, 0);
    const BATTING_STATS& b = player.batting_stats();
    team_id = b.team_id;
    std::string vorp = history_fixed_text(b.vorp, 1);
    // Prints 0.7 as ".7". A value such as 0.96 rounds to "1.0" and is left whole because its text
    // does not begin with a zero; negative values keep theirs.
    if (b.vorp >= 0.0 && b.vorp < 1.0 && vorp.size() > 1 && vorp[0] == '0') vorp.erase(0, 1);
    return history_rate_text(b.avg) + "/" + history_rate_text(b.obp) + "/" + history_rate_text(b.slg) + ", " +
           number(b.hr) + " HR, " + number(b.rbi) + " RBI, " + vorp + " VORP";
}

// The pitching counterpart, with the same effect on the player's working pitching statistics and
// the same way of handing back the team.
std::string history_award_pitching_text(PLAYER& player, int32_t league_id, int32_t sub, int32_t year,
                                        int32_t& team_id) {
    player.sum_pitching_stats(year, league_id, 0, sub, 0);
    const PITCHING_STATS& p = player.pitching_stats();
    team_id = p.team_id;
    std::string vorp = history_fixed_text(p.vorp, 1);
    if (p.vorp >= 0.0 && p.vorp < 1.0 && vorp.size() > 1 && vorp[0] == '0') vorp.erase(0, 1);
    std::string text = number(p.w) + "-" + number(p.l) + ", ";
    // Saves appear only when there are some, so a starter reads "18-6, 2.85 ERA" and a closer
    // "3-2, 35 SV, 2.10 ERA".
    if (p.s > 0) text += number(p.s) + " SV, ";
    return text + history_fixed_text(p.era, 2) + " ERA, " + history_innings_text(p.ip, p.ipf) + " IP, " + number(p.k) +
           " K, " + vorp + " VORP";
}

// Checks everything first and only then writes, so a false result means that nothing has reached
// the file. After that the tables follow in page order, each one opening and closing itself.
bool make_history_season_stats_page(FILE* file, int32_t league_id, int32_t sub, int32_t year) {
    LEAGUE* league = gs_game_database != nullptr ? gs_game_database->get_league(league_id) : nullptr;
    if (league == nullptr || file == nullptr || history_sub_league(*league, sub) == nullptr) return false;
    // Null when the league keeps no record for that year. The standings, the post-season and the
    // team lists then use the league's present state, and the awards and All-Stars are left out.
    const LEAGUE_HISTORY* record = league->find_league_history(year);
    // Taken from the record when there is one, because the divisions of that season may differ
    // from those of today.
    const SUB_LEAGUE* structure =
        record != nullptr ? record->sub_leagues.get_as<SUB_LEAGUE>(sub) : league->get_sub_league(sub);
    if (structure == nullptr) return false;
    add_sl_page_sub_menu(file, *league, sub, year, 1);
    write_standings(file, *league, record, *structure, sub, year);
    write_post_season(file, *league, record, year);
    std::vector<TEAM_ROW> rows;
    // Loaded once, for the whole sub-league. The two statistics tables receive copies to sort, so
    // the third sees this order.
    for (TEAM* team : season_teams(*league, record, sub, -1)) rows.push_back({team, load_history_team_season(*team, year)});
    write_team_batting(file, rows, year);
    write_team_pitching(file, rows, year);
    write_misc(file, rows, year);
    if (record != nullptr) {
        write_award_winners(file, *league, *record, sub, year);
        write_all_stars(file, *record, sub);
    }
    write_leaders(file, *league, sub, year, true);
    write_leaders(file, *league, sub, year, false);
    return true;
}
