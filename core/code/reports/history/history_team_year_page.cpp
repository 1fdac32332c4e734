// A team's season page: its record, the batting, pitching and fielding lines of every player who appeared
// for it that season, and its leaders in 19 batting and 22 pitching categories.
#include <algorithm>
#include <string>
#include <vector>

#include "database/database.h"
#include "model/league/league.h"
#include "model/player/player.h"
#include "model/player/player_comparators.h"
#include "model/player/player_involvement.h"
#include "model/team/team.h"
#include "model/team/team_history.h"
#include "model/team/team_leaders.h"
#include "mytools/number_texts.h"
#include "reports/history/history_reports.h"
#include "reports/templates_engine.h"

namespace {

// Indexed by the player's main position for the Pos column in write_batting. That caller accepts 1
// to 13 and prints "-" for anything else, the same text as entry 0, so the bounds in its test must
// follow this array's size.
constexpr const char* position_texts[14] = {"-", "P", "C", "1B", "2B", "3B", "SS", "LF", "CF", "RF", "DH", "SP", "MR", "CL"};
// Titles of the fielding tables, indexed by the 1 to 9 loop in make_history_team_year_page. The
// blank entry 0 keeps the index equal to the position number, and write_fielding indexes here
// without a range check.
constexpr const char* position_captions[10] = {"",           "Pitcher",    "Catcher",   "First Base",
                                               "Second Base", "Third Base", "Shortstop", "Left Field",
                                               "Center Field", "Right Field"};

// One category of a leaders table. The code goes to build_team_leader_list to choose and rank the
// players, and the format selects the branch of leader_value that turns the leader's figure into
// text.
struct LEADER_ROW {
    const char* caption;
    int32_t code;
    char format;  // 'r' rate .000, '1' "%.1f", '2' "%.2f", '3' "%.3f", 'i' integer, 'p' innings
};
// The rows appear on the page in this order. The size 19 is repeated where leaders_table is
// called, so adding or removing a category means changing both numbers.
constexpr LEADER_ROW batting_rows[19] = {
    {"Batting Average", 526, 'r'}, {"On-Base Pct", 527, 'r'}, {"Slugging Pct", 528, 'r'}, {"OPS", 533, 'r'},
    {"VORP", 536, '1'},            {"Games", 501, 'i'},       {"At-Bats", 504, 'i'},      {"Runs", 515, 'i'},
    {"Hits", 505, 'i'},            {"Total Bases", 507, 'i'}, {"Singles", 508, 'i'},      {"Doubles", 509, 'i'},
    {"Triples", 510, 'i'},         {"Home Runs", 511, 'i'},   {"RBIs", 514, 'i'},         {"Stolen Bases", 512, 'i'},
    {"Caught Stealing", 513, 'i'}, {"Walks", 516, 'i'},       {"Strikeouts", 506, 'i'},
};
// The opponents' rates here use '3' while Winning Pct uses 'r', so they go through a different
// text routine. As with the batting rows, the count 22 is repeated at the leaders_table call.
constexpr LEADER_ROW pitching_rows[22] = {
    {"ERA", 634, '2'},           {"Wins", 603, 'i'},           {"Losses", 604, 'i'},
    {"Winning Pct", 605, 'r'},   {"Saves", 607, 'i'},          {"Games Pitched", 601, 'i'},
    {"Games Started", 602, 'i'}, {"Complete Games", 657, 'i'}, {"Shutouts", 659, 'i'},
    {"Innings Pitched", 612, 'p'}, {"Hits Allowed", 615, 'i'}, {"Home Runs Allowed", 619, 'i'},
    {"Strikeouts", 625, 'i'},    {"Walks Allowed", 624, 'i'},  {"Walks per 9 IP", 647, '2'},
    {"Hits per 9 IP", 646, '2'}, {"Strikeouts per 9 IP", 648, '2'}, {"WHIP", 642, '2'},
    {"OAVG", 637, '3'},          {"OOBP", 638, '3'},           {"OSLG", 639, '3'},
    {"OOPS", 640, '3'},
};

// Formats to one decimal and drops the leading zero of values from 0 up to 1: 0.5 becomes ".5",
// while 27.4 stays "27.4". The test on the first character matters for a value such as 0.97, which
// rounds to "1.0" and must keep its digit.
std::string rate1_text(double value) {
    std::string text = history_fixed_text(value, 1);
    if (value >= 0.0 && value < 1.0 && text.size() > 1 && text[0] == '0') text.erase(0, 1);
    return text;
}

// The players who appeared for the team in the season: the team's involvement list while it exists,
// else their own lines; in the database's order.
std::vector<PLAYER*> players_of_season(const TEAM& team, int32_t year) {
    // The vector holds borrowed pointers into the game database, so it must not outlive those
    // players and frees nothing.
    std::vector<PLAYER*> players;
    // Looked up once, before the loop, so one source decides for every player. A list that exists
    // but lacks a player leaves him out; his own lines are then not consulted.
    const PLAYER_ID_LIST* cached = team_involved_players(team.team_id);
    PTRARRAY& all = gs_game_database->players;
    for (int32_t i = 0; i < all.get_count(); ++i) {
        PLAYER* player = all.get_as<PLAYER>(i);
        if (player == nullptr) continue;
        // Both branches ask about this one season: the list is searched for the pair of player id
        // and year, and the fallback for the pair of team and year.
        const bool played = cached != nullptr ? player_id_list_find(player->id, year, *cached)
                                              : player->has_line_for_team_year(team.team_id, year);
        if (played) players.push_back(player);
    }
    return players;
}

// The players by name as the lists order names: last name, then first name, accents folded and case
// ignored ("de Leon" among the D's).
void sort_season_players_by_name(std::vector<PLAYER*>& players) {
    // The comparator is true just for a negative result, so equal names count as equivalent, as
    // the sort requires. Being stable, it then leaves players of the same name in database order.
    std::stable_sort(players.begin(), players.end(),
                     [](const PLAYER* a, const PLAYER* b) { return compare_players_by_name(a, b, 0) < 0; });
}

// Despite the name, this gives the average age: 80 years over 3 players gives "26.7". The cast
// prevents integer division, which would give 26, and a count of zero returns empty text instead
// of dividing by it.
std::string total_age(int32_t sum, int32_t count) {
    return count > 0 ? rate1_text(static_cast<double>(sum) / count) : "";
}

// The list is taken by value because it is sorted here; the caller's list keeps its database order
// for the other tables.
void write_batting(FILE* file, const TEAM& team, std::vector<PLAYER*> players, int32_t year) {
    append_template(TEMPLATES_ENGINE::get_template("history_team_yr_batting_stats_table_start.tpl"), file);
    append_template(TEMPLATES_ENGINE::get_template("history_team_yr_batting_stats_headline.tpl"), file);
    TEMPLATES_ENGINE* line = TEMPLATES_ENGINE::get_template("history_team_yr_batting_stats_line.tpl");
    sort_season_players_by_name(players);
    // Gathers the printed rows for the totals line. The rates of that line are read from this
    // object as accumulate_batting leaves them; nothing here recomputes them.
    BATTING_STATS total;
    int32_t ages = 0, count = 0;
    HISTORY_ROW_SHADE shade;
    // Shared by the player rows and the totals row, with the prefix as the only difference: ""
    // fills the token AVG and "Total" fills TotalAVG. A new column added here needs its token in
    // both templates.
    auto fill = [](TEMPLATES_ENGINE& t, const std::string& p, const BATTING_STATS& b) {
        const std::pair<const char*, int32_t> counts[] = {{"G", b.g},   {"GS", b.gs}, {"AB", b.ab}, {"R", b.r},
                                                          {"H", b.h},   {"2B", b.d},  {"3B", b.t},  {"HR", b.hr},
                                                          {"RBI", b.rbi}, {"SB", b.sb}, {"CS", b.cs}, {"BB", b.bb},
                                                          {"SO", b.k}};
        for (const auto& [token, value] : counts) t.set_token_number((p + token).c_str(), value);
        t.set_token_value((p + "AVG").c_str(), history_rate_text(b.avg).c_str());
        t.set_token_value((p + "OBP").c_str(), history_rate_text(b.obp).c_str());
        t.set_token_value((p + "SLG").c_str(), history_rate_text(b.slg).c_str());
        t.set_token_value((p + "OPS").c_str(), history_rate_text(b.ops).c_str());
    };
    for (PLAYER* player : players) {
        // The sum for this team and year is left inside the player object, where batting_stats()
        // reads it. The local copy taken next keeps the row independent of later sums on the same
        // player.
        player->sum_batting_stats(year, 0, team.team_id, -1, 0);
        const BATTING_STATS b = player->batting_stats();
        // Skipped before the age, the shade and the totals are touched, so the average age covers
        // printed rows alone and the row shading does not lose its rhythm.
        if (b.g <= 0) continue;
        const int32_t position = player->get_main_position(year, team.team_id);
        const int32_t age = player->get_age_in_season(year);
        const char* mark = player->bats == 3 ? "#" : player->bats == 2 ? "*" : " ";
        // The same template object serves every row, so the tokens of the previous player are
        // cleared before this one's are set.
        line->clear_token_values();
        // The range test protects the array access; position 6 prints "SS", while 0 or 14 prints
        // "-".
        line->set_token_text("Pos", position >= 1 && position <= 13 ? position_texts[position] : "-");
        line->set_token_number("Player_ID", player->id);
        std::string name = mark;
        name += player->get_full_name(false).c_str();
        line->set_token_text("Player_Name", name.c_str());
        line->set_token_number("Age", age);
        fill(*line, "", b);
        line->set_token_value("VORP", history_fixed_text(b.vorp, 1).c_str());
        line->set_token_value("CLASS", shade.next());
        append_template(line, file);
        PLAYER::accumulate_batting(total, b);
        ages += age;
        ++count;
    }
    TEMPLATES_ENGINE* end = TEMPLATES_ENGINE::get_template("history_team_yr_batting_stats_table_end.tpl");
    end->set_token_value("TotalAge", total_age(ages, count).c_str());
    fill(*end, "Total", total);
    // The total goes through rate1_text while the player rows use history_fixed_text, so a value
    // below one loses its leading zero in the totals line.
    end->set_token_value("TotalVORP", rate1_text(total.vorp).c_str());
    append_template(end, file);
}

// Follows the same steps as write_batting on its own sorted copy: sum each player, skip those
// without a game, print, accumulate, then fill the end template. A player with both kinds of games
// gets a row in each table.
void write_pitching(FILE* file, const TEAM& team, std::vector<PLAYER*> players, int32_t year) {
    append_template(TEMPLATES_ENGINE::get_template("history_team_yr_pitching_stats_table_start.tpl"), file);
    append_template(TEMPLATES_ENGINE::get_template("history_team_yr_pitching_stats_headline.tpl"), file);
    TEMPLATES_ENGINE* line = TEMPLATES_ENGINE::get_template("history_team_yr_pitching_stats_line.tpl");
    sort_season_players_by_name(players);
    PITCHING_STATS total;
    int32_t ages = 0, count = 0;
    HISTORY_ROW_SHADE shade;
    // Fills either a player row or, with the prefix "Total", the totals row. Innings are held in
    // two fields, ip and ipf, and both must be passed for the text to be complete.
    auto fill = [](TEMPLATES_ENGINE& t, const std::string& x, const PITCHING_STATS& p) {
        const std::pair<const char*, int32_t> counts[] = {{"W", p.w},   {"L", p.l},    {"G", p.g},   {"GS", p.gs},
                                                          {"SV", p.s},  {"H", p.ha},   {"ER", p.er}, {"HR", p.hra},
                                                          {"BB", p.bb}, {"SO", p.k}};
        for (const auto& [token, value] : counts) t.set_token_number((x + token).c_str(), value);
        t.set_token_value((x + "PCT").c_str(), history_fixed_text(p.winp, 3).c_str());
        t.set_token_value((x + "IP").c_str(), history_innings_text(p.ip, p.ipf).c_str());
        t.set_token_value((x + "ERA").c_str(), history_fixed_text(p.era, 2).c_str());
    };
    for (PLAYER* player : players) {
        player->sum_pitching_stats(year, 0, team.team_id, -1, 0);
        // Copied at once from the player's own working totals, which the next pitching sum on him
        // may replace.
        const PITCHING_STATS p = player->pitching_stats();
        if (p.g <= 0) continue;
        const int32_t age = player->get_age_in_season(year);
        line->clear_token_values();
        line->set_token_number("Player_ID", player->id);
        // The name starts with one character in either case, a mark or a space, so the marked and
        // unmarked names have the same lead.
        std::string name = player->throws == 2 ? "*" : " ";
        name += player->get_full_name(false).c_str();
        line->set_token_text("Player_Name", name.c_str());
        line->set_token_number("Age", age);
        fill(*line, "", p);
        line->set_token_value("VORP", history_fixed_text(p.vorp, 1).c_str());
        line->set_token_value("CLASS", shade.next());
        append_template(line, file);
        PLAYER::accumulate_pitching(total, p);
        ages += age;
        ++count;
    }
    TEMPLATES_ENGINE* end = TEMPLATES_ENGINE::get_template("history_team_yr_pitching_stats_table_end.tpl");
    end->set_token_value("TotalAge", total_age(ages, count).c_str());
    fill(*end, "Total", total);
    end->set_token_value("TotalVORP", rate1_text(total.vorp).c_str());
    append_template(end, file);
}

// Writes one table for one position, which must be 1 to 9 because it indexes position_captions. A
// player gets a row at each position where he has games, and a position nobody played still gets
// its start, headline and end, with a blank average age.
void write_fielding(FILE* file, const TEAM& team, const std::vector<PLAYER*>& players, int32_t year, int32_t position) {
    TEMPLATES_ENGINE* start = TEMPLATES_ENGINE::get_template("history_team_yr_fielding_stats_table_start.tpl");
    start->set_token_text("POSITION", (std::string(position_captions[position]) + " Fielding Stats").c_str());
    append_template(start, file);
    append_template(TEMPLATES_ENGINE::get_template("history_team_yr_fielding_stats_headline.tpl"), file);
    TEMPLATES_ENGINE* line = TEMPLATES_ENGINE::get_template("history_team_yr_fielding_stats_line.tpl");
    struct ROW {
        PLAYER* player;
        FIELDING_STATS f;
    };
    // The rows are collected before printing because their order depends on games at this
    // position, known only after summing. Each row stores a copy of the figures, since the next
    // position's call sums the same players again.
    std::vector<ROW> rows;
    for (PLAYER* player : players) {
        player->sum_fielding_stats(year, 0, team.team_id, position, -1);
        if (player->fielding_stats().g > 0) rows.push_back({player, player->fielding_stats()});
    }
    // Most games first, with ties settled by name: players with 120, 45 and 45 games come out with
    // the two 45s in name order.
    std::stable_sort(rows.begin(), rows.end(), [](const ROW& a, const ROW& b) {
        if (a.f.g != b.f.g) return a.f.g > b.f.g;
        return compare_players_by_name(a.player, b.player, 0) < 0;
    });
    FIELDING_STATS total;
    int32_t ages = 0;
    HISTORY_ROW_SHADE shade;
    auto fill = [](TEMPLATES_ENGINE& t, const std::string& x, const FIELDING_STATS& f) {
        t.set_token_value((x + "Inn").c_str(), history_innings_text(f.ip, f.ipf).c_str());
        const std::pair<const char*, int32_t> counts[] = {{"GS", f.gs}, {"G", f.g}, {"PO", f.po},
                                                          {"A", f.a},   {"E", f.e}, {"DP", f.dp}};
        for (const auto& [token, value] : counts) t.set_token_number((x + token).c_str(), value);
        t.set_token_value((x + "Col1").c_str(), history_rate_text(f.pct).c_str());
    };
    for (const ROW& row : rows) {
        const int32_t age = row.player->get_age_in_season(year);
        line->clear_token_values();
        line->set_token_number("Player_ID", row.player->id);
        // The leading space stands where the batting and pitching tables put their mark.
        line->set_token_text("Player_Name", (" " + std::string(row.player->get_full_name(false).c_str())).c_str());
        line->set_token_number("Age", age);
        fill(*line, "", row.f);
        // The second column depends on the position. At position 2 it is rtop times 100, so 0.31
        // prints as "31.00"; elsewhere it is range with two decimals.
        line->set_token_value("Col2", history_fixed_text(position == 2 ? row.f.rtop * 100.0 : row.f.range, 2).c_str());
        line->set_token_value("CLASS", shade.next());
        append_template(line, file);
        total.add_fielding_stats(row.f);
        ages += age;
    }
    TEMPLATES_ENGINE* end = TEMPLATES_ENGINE::get_template("history_team_yr_fielding_stats_table_end.tpl");
    // Players without games were filtered out earlier, so the number of rows is also the number of
    // ages added.
    end->set_token_value("TotalAge", total_age(ages, static_cast<int32_t>(rows.size())).c_str());
    fill(*end, "Total", total);
    // Col2 has no team figure, so its token is set to empty text explicitly.
    end->set_token_value("TotalCol2", "");
    append_template(end, file);
}

// The 'p' format ignores the figure and reads innings from the player's pitching totals as they
// stand at the call. Summing him again between building the list and calling this would change the
// text. Letters without a case of their own, 'i' included, give a rounded integer.
std::string leader_value(const PLAYER& player, const LEADER_ROW& row, double figure) {
    switch (row.format) {
        case 'r': return history_rate_text(figure);
        case '1': return history_fixed_text(figure, 1);
        case '2': return history_fixed_text(figure, 2);
        case '3': return history_fixed_text(figure, 3);
        case 'p':
            return history_innings_text(player.pitching_stats().ip, player.pitching_stats().ipf);
        default: return std::to_string(history_round(figure));
    }
}

// Returns the whole table as text instead of writing it, because the caller inserts it into a
// token of the surrounding template. At most one row is made per category, for the player at the
// head of its list.
std::string leaders_table(TEAM& team, int32_t year, const char* title, const LEADER_ROW* rows, int32_t count) {
    TEMPLATES_ENGINE* start = TEMPLATES_ENGINE::get_template("history_team_yr_leaders_table_start.tpl");
    TEMPLATES_ENGINE* line = TEMPLATES_ENGINE::get_template("history_team_yr_leaders_line.tpl");
    TEMPLATES_ENGINE* end = TEMPLATES_ENGINE::get_template("history_team_yr_leaders_table_end.tpl");
    start->clear_token_values();
    start->set_token_text("TITLE", title);
    std::string text = start->get_work_buffer();
    HISTORY_ROW_SHADE shade;
    // One list and one vector of figures are passed to the builder for each category in turn, so
    // the leader and his value must be turned into text before the next pass.
    PTRARRAY list{0, 0};
    std::vector<double> figures;
    for (int32_t i = 0; i < count; ++i) {
        build_team_leader_list(team, list, rows[i].code, 0, 0, year, &figures);
        // A category without a leader is left out entirely. Skipping before shade.next() keeps the
        // remaining rows alternating.
        if (list.get_count() == 0) continue;
        const PLAYER* leader = list.get_as<PLAYER>(0);
        line->clear_token_values();
        line->set_token_text("CATEGORY", rows[i].caption);
        line->set_token_number("PLAYER_ID", leader->id);
        line->set_token_text("PLAYER_NAME", leader->get_full_name(false).c_str());
        // figures[0] is paired with the player at index 0 of the list; if no figures came back,
        // the value falls back to 0.0 instead of reading an empty vector.
        line->set_token_text("THEVALUE", leader_value(*leader, rows[i], figures.empty() ? 0.0 : figures[0]).c_str());
        line->set_token_value("CLASS", shade.next());
        text += line->get_work_buffer();
    }
    end->clear_token_values();
    return text + end->get_work_buffer();
}

}  // namespace

// Returns false, with nothing written, when the file is null or the team is not found. Otherwise
// the sections go straight to the file, so the order of the calls is the order of the page.
bool make_history_team_year_page(FILE* file, int32_t team_id, int32_t year) {
    LEAGUE* league = nullptr;
    // A null file skips the lookup and leaves team null, so one test below covers both failures.
    // The league is filled by the same lookup and is used only after that test.
    TEAM* team = file != nullptr ? find_history_team(team_id, &league) : nullptr;
    if (team == nullptr) return false;
    add_team_menu(file, *league, team, 0, year);
    add_team_sub_menu(file, *team, 0, true, "_" + std::to_string(year));
    const HISTORY_TEAM_SEASON season = load_history_team_season(*team, year);
    TEMPLATES_ENGINE* header = TEMPLATES_ENGINE::get_template("history_team_yr_header.tpl");
    // The record reads like "95-67, .586"; the percentage comes from the loaded season and is not
    // worked out from the two counts here.
    header->set_token_text("Record", (std::to_string(season.w) + "-" + std::to_string(season.l) + ", " +
                                      history_rate_text(season.pct)).c_str());
    header->set_token_text("Finish", get_ordinal_string(season.place).c_str());
    header->set_token_number("RunsScored", season.batting.r);
    header->set_token_number("RunsAllowed", season.pitching.r);
    header->set_token_number("LeagueID", league->league_id);
    // The sub-league is looked up for the requested year, as a team may have belonged to another
    // one then.
    header->set_token_number("SubleagueID", get_historical_sub_league(*team, year));
    header->set_token_number("Year", year);
    append_template(header, file);
    // Built once and shared by the batting, pitching and nine fielding tables, which each apply
    // their own test for games played.
    const std::vector<PLAYER*> players = players_of_season(*team, year);
    write_batting(file, *team, players, year);
    write_pitching(file, *team, players, year);
    for (int32_t position = 1; position <= 9; ++position) write_fielding(file, *team, players, year, position);
    // The leaders are built before the frame is fetched: their tables are fragments of its tokens.
    const std::string batting = leaders_table(*team, year, "Team Batting Leaders", batting_rows, 19);
    const std::string pitching = leaders_table(*team, year, "Team Pitching Leaders", pitching_rows, 22);
    TEMPLATES_ENGINE* leaders = TEMPLATES_ENGINE::get_template("history_team_yr_leaders.tpl");
    leaders->set_token_value("BATTING", batting.c_str());
    leaders->set_token_value("PITCHING", pitching.c_str());
    append_template(leaders, file);
    return true;
}
