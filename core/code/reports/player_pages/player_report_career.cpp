// The player's career tables on his report page: batting or pitching at the top levels, in the minor
// leagues and in the postseason, each with a line per season line, a total for a season split between
// teams of one level and a total per league; then his career fielding table.
#include <algorithm>
#include <string>
#include <vector>

#include "database/database.h"
#include "model/league/league.h"
#include "model/player/player.h"
#include "model/stats/player_line_sorting.h"
#include "model/team/team.h"
#include "model/team/team_identity.h"
#include "model/world/world.h"
#include "mytools/enum_position_texts.h"
#include "mytools/enum_stats_texts.h"
#include "reports/player_pages/player_page_parts.h"
#include "reports/report_blocks.h"

namespace player_page {

namespace {

// Split 0 is taken along with 1 in the regular-season tables, while 21 has to match exactly;
// takes_split holds that rule.
constexpr int32_t SPLIT_REGULAR = 1;
constexpr int32_t SPLIT_PLAYOFFS = 21;

// Decides between the first two career tables: levels 1 and 7 go to the top-level one, and any
// other value, 0 included, goes to the minor league one.
bool is_top_level(int32_t level) { return level == 1 || level == 7; }

// Which season lines and league totals a table takes.
struct CAREER_TABLE {
    const char* title;
    // Used twice: takes_split filters the season lines with it, and the league totals pass it on
    // to the player's career sums, so both halves of a table cover the same split.
    int32_t split;
    int32_t level_kind;  // 1 top levels, 2 the other levels, 0 any level
    int32_t level_flag;  // 1: the "League" column shows the level
};

// With kinds 1 and 2 a level lands in exactly one of the two tables; any other kind, such as the
// postseason table's 0, lets all levels through.
bool takes_level(const CAREER_TABLE& table, int32_t level) {
    if (table.level_kind == 1) return is_top_level(level);
    if (table.level_kind == 2) return !is_top_level(level);
    return true;
}

bool takes_split(const CAREER_TABLE& table, int32_t split) {
    return table.split == SPLIT_REGULAR ? (split == 1 || split == 0) : split == table.split;
}

// The name the team had in that year when the team is found. An id below 1 is never looked up as a
// team and, like an id without a team, takes the database's own name for it. The text is copied
// into the returned string, so it does not depend on the source staying alive.
std::string team_name_in_year(int32_t team_id, int32_t year) {
    const TEAM* team = team_id >= 1 ? gs_game_database->get_team(team_id) : nullptr;
    if (team != nullptr) return get_historical_name(*team, year, false).c_str();
    return gs_game_database->get_team_name(team_id).c_str();
}

// The columns every career line shares: year, team, link, league and age.
void set_line_head(const PLAYER& player, TEMPLATES_ENGINE& line, int32_t year, int32_t team_id, int32_t league_id,
                   int32_t level, int32_t level_flag) {
    line.set_token_value("Year", std::to_string(year).c_str());
    // A season total is recognised by team 0 with a real year, which is how write_season_total
    // marks it. It reads "Total", gets no Team_ID and links to the league instead of a team page:
    // league 100 gives "../history/league_100_index.html", while team 12 in 2015 gives
    // "../history/team_year_12_2015.html".
    const bool total = team_id == 0 && year > 0;
    if (total) line.set_token_value("Team_Abbr", "Total");
    else if (year > 0) line.set_token_text("Team_Abbr", team_name_in_year(team_id, year).c_str());
    if (!total) line.set_token_value("Team_ID", std::to_string(team_id).c_str());
    const std::string link = total ? "../history/league_" + std::to_string(league_id) + "_index.html"
                                   : "../history/team_year_" + std::to_string(team_id) + "_" + std::to_string(year) + ".html";
    line.set_token_value("Link", link.c_str());
    const ZIRK_STRING& league = level_flag != 0 ? get_league_level_string(level, false)
                                                : gs_game_database->get_league_abbreviation(league_id);
    line.set_token_text("League", league.c_str());
    line.set_token_value("AGE", std::to_string(player.get_age_in_season(year)).c_str());
}

// Stripes the rows: a false flag gives this row class "g", then the flag flips for the next one. A
// row that gets no class relies on the caller having cleared the template's tokens first.
void set_class(TEMPLATES_ENGINE& line, bool& class_flag) {
    if (!class_flag) line.set_token_value("CLASS", "g");
    class_flag = !class_flag;
}

// The prefix lets season lines and league totals share this code: "" fills "AB", "Tt" fills
// "TtAB". The rates are read as they stand, not worked out here, so the caller must have them
// ready in the stats.
void set_batting_columns(TEMPLATES_ENGINE& line, const BATTING_STATS& b, const char* prefix) {
    const std::pair<const char*, int32_t> counts[] = {
        {"AB", b.ab}, {"G", b.g},   {"H", b.h},   {"2B", b.d},  {"3B", b.t},  {"HR", b.hr}, {"RBI", b.rbi}, {"R", b.r},
        {"BB", b.bb}, {"K", b.k},   {"SH", b.sh}, {"SF", b.sf}, {"SB", b.sb}, {"CS", b.cs}, {"HP", b.hp}};
    const std::string p = prefix;
    for (const auto& [token, value] : counts) line.set_token_value((p + token).c_str(), number_text(value).c_str());
    line.set_token_value((p + "AVG").c_str(), average_text(b.avg).c_str());
    line.set_token_value((p + "OBP").c_str(), average_text(b.obp).c_str());
    line.set_token_value((p + "SLG").c_str(), average_text(b.slg).c_str());
    line.set_token_value((p + "OPS").c_str(), average_text(b.ops).c_str());
    // The page shows OPS+ as a whole number, half away from zero: 112.5 becomes 113.
    line.set_token_value((p + "OPSP").c_str(), number_text(rounded(b.ops_plus)).c_str());
    line.set_token_value((p + "VORP").c_str(), fixed_text(b.vorp, 1).c_str());
}

// The pitching twin of set_batting_columns, with the same prefix rule. ERA is worked out here from
// earned runs and innings; WHIP, BABIP, VORP and ERA+ must already be in the stats. Some tokens
// differ from their fields: "SV" is s.s and "HR" is s.hra.
void set_pitching_columns(TEMPLATES_ENGINE& line, const PITCHING_STATS& s, const char* prefix) {
    const std::pair<const char*, int32_t> counts[] = {
        {"G", s.g},   {"GS", s.gs}, {"W", s.w},    {"L", s.l},   {"SV", s.s},  {"HA", s.ha}, {"R", s.r},
        {"ER", s.er}, {"HR", s.hra}, {"BB", s.bb}, {"K", s.k},   {"CG", s.cg}, {"SHO", s.sho}};
    const std::string p = prefix;
    for (const auto& [token, value] : counts) line.set_token_value((p + token).c_str(), number_text(value).c_str());
    line.set_token_value((p + "ERA").c_str(), era_text(s.er, s.ip, s.ipf).c_str());
    line.set_token_value((p + "IP").c_str(), innings_text(s.ip, s.ipf).c_str());
    line.set_token_value((p + "WHIP").c_str(), fixed_text(s.whip, 2).c_str());
    line.set_token_value((p + "BABIP").c_str(), average_text(s.babip).c_str());
    line.set_token_value((p + "VORP").c_str(), fixed_text(s.vorp, 1).c_str());
    line.set_token_value((p + "ERAP").c_str(), number_text(rounded(s.era_plus)).c_str());
}

}  // namespace

// Writes one row, either a single season line or a season total. The same template object serves
// row after row, so the tokens are cleared first; otherwise a total, which sets no Team_ID, would
// show that of the row before, and a plain row could keep class "g".
void add_career_batting_line(PLAYER& player, const BATTING_STATS& total, TEMPLATES_ENGINE& line, FILE* file,
                             bool& class_flag, int32_t level_flag) {
    line.clear_token_values();
    set_line_head(player, line, total.year, total.team_id, total.league_id, total.level_id, level_flag);
    set_batting_columns(line, total, "");
    set_class(line, class_flag);
    append_to_page(&line, file);
}

// Same steps and same need for clearing as the batting line, with the pitching columns.
void add_career_pitching_line(PLAYER& player, const PITCHING_STATS& total, TEMPLATES_ENGINE& line, FILE* file,
                              bool& class_flag, int32_t level_flag) {
    line.clear_token_values();
    set_line_head(player, line, total.year, total.team_id, total.league_id, total.level_id, level_flag);
    set_pitching_columns(line, total, "");
    set_class(line, class_flag);
    append_to_page(&line, file);
}

namespace {

// One career table of a kind: LINE the season line, TOTAL its total.
template <typename LINE, typename TOTAL>
struct KIND_OPS {
    // A reference into the player's own list, not a copy, so this struct must not outlive the
    // player.
    const PTRARRAY& lines;
    const char* name;  // "batting" or "pitching"
    // Adds one season line to a running total; write_table starts from a fresh total for each row.
    void (*add)(TOTAL&, const LINE&);
    // Works out the rates that depend on the sums, so it has to run after the last add and before
    // write.
    void (*rate)(TOTAL&);
    void (*write)(PLAYER&, const TOTAL&, TEMPLATES_ENGINE&, FILE*, bool&, int32_t);
    // Leaves its result in the player's scratch totals, which scratch then returns. Each call
    // replaces the sums of the one before, so they must be read before the next call.
    void (*career)(PLAYER&, int32_t league, int32_t split);
    TOTAL& (*scratch)(PLAYER&);
    void (*totals)(TEMPLATES_ENGINE&, const TOTAL&);
};

// Writes a table in four parts: start, season lines, league totals and end. Each has its own
// template, for example "player_report_career_batting_stats_line.tpl", and a missing one drops
// just that part. The season rows are added up here from the player's lines, but the league totals
// come from the player's career sums and overwrite his scratch totals.
template <typename LINE, typename TOTAL>
void write_table(PLAYER& player, const CAREER_TABLE& table, const KIND_OPS<LINE, TOTAL>& kind, FILE* file) {
    const std::string base = std::string("player_report_career_") + kind.name + "_stats_";
    if (TEMPLATES_ENGINE* start = part_template((base + "start.tpl").c_str())) {
        start->clear_token_values();
        start->set_token_text("Title", table.title);
        append_to_page(start, file);
    }
    if (TEMPLATES_ENGINE* line = part_template((base + "line.tpl").c_str())) {
        bool class_flag = true;
        // Borrowed pointers; the lines stay owned by the player's list, and sorting here does not
        // reorder it.
        std::vector<const LINE*> chosen;
        for (int32_t i = 0; i < kind.lines.get_count(); ++i) {
            const LINE* l = kind.lines.template get_as<LINE>(i);
            if (l != nullptr && takes_split(table, l->split_id) && takes_level(table, l->level_id)) chosen.push_back(l);
        }
        // The loop below compares neighbours only, so the stints of one season must stand together
        // in this order to share a total. The stable sort keeps lines that compare equal in the
        // order of the player's list.
        std::stable_sort(chosen.begin(), chosen.end(),
                         [](const LINE* a, const LINE* b) { return compare_stat_lines_by_year(a, b, 1) < 0; });
        // The stints of the split season being gathered. It stays empty while a season has just
        // one line, so such a season gets no total.
        std::vector<const LINE*> season;
        // Writes the total of the gathered stints and empties the list; with nothing gathered it
        // does nothing, so it may be called at every change of season. Year and team are set by
        // hand, since team 0 is what makes set_line_head show "Total".
        auto write_season_total = [&]() {
            if (season.empty()) return;
            TOTAL total;
            for (const LINE* l : season) kind.add(total, *l);
            total.year = season.back()->year;
            total.team_id = 0;
            // The rates come from the summed counts, not from the stints' own rates, which cannot
            // be added.
            kind.rate(total);
            kind.write(player, total, *line, file, class_flag, table.level_flag);
            season.clear();
        };
        const LINE* previous = nullptr;
        for (const LINE* current : chosen) {
            if (previous != nullptr && previous->level_id == current->level_id && previous->year == current->year) {
                // The first stint was already printed as a single line before the split was
                // noticed, so it is fetched back here; a third stint adds just itself.
                if (season.empty()) season.push_back(previous);
                season.push_back(current);
            } else {
                write_season_total();
            }
            // Even a single line goes through a total, because the writer takes that type and the
            // rates are worked out on it.
            TOTAL single;
            kind.add(single, *current);
            kind.rate(single);
            kind.write(player, single, *line, file, class_flag, table.level_flag);
            previous = current;
        }
        // No later line closes a split season at the end of the list, so its total is written
        // here.
        write_season_total();
    }
    if (TEMPLATES_ENGINE* totals = part_template((base + "totals.tpl").c_str())) {
        const WORLD* world = gs_game_database->world;
        for (int32_t i = 0; world != nullptr && i < world->leagues.get_count(); ++i) {
            const auto* league = world->leagues.template get_as<LEAGUE>(i);
            if (league == nullptr) continue;
            // The sums must be refreshed for this league before the scratch totals are read.
            kind.career(player, league->league_id, table.split);
            const TOTAL& sum = kind.scratch(player);
            // Leagues without games for him get no row. The level tested is the league's own, not
            // that of his season lines.
            if (sum.g <= 0 || !takes_level(table, league->league_level)) continue;
            totals->clear_token_values();
            totals->set_token_value("CLASS", "h2");
            totals->set_token_text("Total", (std::string("Total ") + league->abbr.c_str()).c_str());
            totals->set_token_value("Ttyears", " ");
            kind.totals(*totals, sum);
            append_to_page(totals, file);
        }
    }
    if (TEMPLATES_ENGINE* end = part_template((base + "end.tpl").c_str())) {
        end->clear_token_values();
        append_to_page(end, file);
    }
}

// Binds write_table to the batting lists and sums. The lambdas capture nothing, which is what lets
// them be stored as plain function pointers; anything they need must come in as an argument.
const KIND_OPS<BASIC_BATTING_STATS, BATTING_STATS> batting_ops(const PLAYER& player) {
    return {
        player.lists().season_batting_lines,
        "batting",
        [](BATTING_STATS& t, const BASIC_BATTING_STATS& l) { t.accumulate_basic_batting(l); },
        [](BATTING_STATS& t) { t.compute_ops_plus(); },
        &add_career_batting_line,
        [](PLAYER& p, int32_t league, int32_t split) { p.sum_career_batting_stats(league, split, 0, 0, 0); },
        [](PLAYER& p) -> BATTING_STATS& { return p.batting_stats(); },
        [](TEMPLATES_ENGINE& t, const BATTING_STATS& s) { set_batting_columns(t, s, "Tt"); }};
}

// The pitching counterpart, with ERA+ as the figure worked out after adding.
const KIND_OPS<BASIC_PITCHING_STATS, PITCHING_STATS> pitching_ops(const PLAYER& player) {
    return {
        player.lists().season_pitching_lines,
        "pitching",
        [](PITCHING_STATS& t, const BASIC_PITCHING_STATS& l) { t.accumulate_basic_pitching(l); },
        [](PITCHING_STATS& t) { t.compute_era_plus(); },
        &add_career_pitching_line,
        [](PLAYER& p, int32_t league, int32_t split) { p.sum_career_pitching_stats(league, split, 0, 0); },
        [](PLAYER& p) -> PITCHING_STATS& { return p.pitching_stats(); },
        [](TEMPLATES_ENGINE& t, const PITCHING_STATS& s) { set_pitching_columns(t, s, "Tt"); }};
}

// Unlike the other tables this one is neither sorted nor filtered by split or level: each line in
// the player's list gives a row, in list order, and no totals are added up.
void write_fielding_table(PLAYER& player, FILE* file) {
    if (TEMPLATES_ENGINE* start = part_template("player_report_career_fielding_stats_start.tpl")) {
        start->clear_token_values();
        append_to_page(start, file);
    }
    if (TEMPLATES_ENGINE* line = part_template("player_report_career_fielding_stats_line.tpl")) {
        for (int32_t i = 0; i < player.lists().season_fielding_lines.get_count(); ++i) {
            const auto* l = player.lists().season_fielding_lines.get_as<BASIC_FIELDING_STATS>(i);
            if (l == nullptr) continue;
            FIELDING_STATS& f = player.fielding_stats();
            // The scratch fielding totals are emptied for each line, so a row holds that line
            // alone. After the table they hold the last line written.
            f = FIELDING_STATS();
            f.add_basic_fielding_stats(*l);
            line->clear_token_values();
            line->set_token_value("Year", std::to_string(l->year).c_str());
            line->set_token_value("Team_ID", std::to_string(l->team_id).c_str());
            line->set_token_text("Team_Abbr", team_name_in_year(l->team_id, l->year).c_str());
            line->set_token_text("League", get_league_level_string(l->level_id, false).c_str());
            line->set_token_text("POS", get_position_string(l->position, false, false).c_str());
            const std::pair<const char*, int32_t> counts[] = {{"G", f.g},   {"GS", f.gs}, {"PO", f.po}, {"A", f.a},
                                                               {"DP", f.dp}, {"TC", f.tc}, {"E", f.e}};
            for (const auto& [token, value] : counts) line->set_token_value(token, number_text(value).c_str());
            line->set_token_value("PCT", average_text(f.pct).c_str());
            line->set_token_value("INN", innings_text(f.ip, f.ipf).c_str());
            line->set_token_value("RANGE", fixed_text(f.range, 2).c_str());
            // A positive rating gets an explicit sign: 3.2 shows as "+3.2", -1.4 keeps its minus
            // and 0 shows as "0.0".
            line->set_token_value("ZR", ((f.zr > 0.0 ? "+" : "") + fixed_text(f.zr, 1)).c_str());
            line->set_token_value("EFF", average_text(f.eff).c_str());
            // Catchers alone get these columns; for other positions the cleared tokens stay unset.
            // The throw-out rate is stored as a fraction, so 0.314 shows as "31.4".
            if (l->position == 2) {
                line->set_token_value("PB", number_text(f.pb).c_str());
                line->set_token_value("RSTA", number_text(f.sba).c_str());
                line->set_token_value("RTO", number_text(f.rto).c_str());
                line->set_token_value("RTO%", fixed_text(f.rtop * 100.0, 1).c_str());
            }
            if (i % 2 == 1) line->set_token_value("CLASS", "g");
            append_to_page(line, file);
        }
    }
    if (TEMPLATES_ENGINE* end = part_template("player_report_career_fielding_stats_end.tpl")) {
        end->clear_token_values();
        // The closing template has places for totals, and these are set to empty text.
        for (const char* token : {"TtG", "TtGS", "TtPO", "TtA", "TtDP", "TtTC", "TtE", "TtPCT", "TtINN", "TtRANGE",
                                  "TtPB", "TtRSTA", "TtRTO", "TtRTO%"})
            end->set_token_value(token, "");
        append_to_page(end, file);
    }
}

}  // namespace

// Position 1 gets the pitching tables and anyone else the batting ones, whatever other lines he
// has. The minor league table shows the level in its "League" column, the others the league's
// abbreviation. The player's scratch totals are overwritten on the way, so a section that needs
// their earlier values has to run first.
void write_career_tables(PLAYER& player, FILE* file) {
    if (player.position == 1) {
        const auto kind = pitching_ops(player);
        write_table(player, {"Career Pitching Stats", SPLIT_REGULAR, 1, 0}, kind, file);
        write_table(player, {"Career Minor League Pitching Stats", SPLIT_REGULAR, 2, 1}, kind, file);
        // Summed just to learn whether he has postseason games; without any, the table is left out
        // whole, heading included. It has to follow the two tables above, which leave their own
        // sums in the same scratch totals.
        player.sum_career_pitching_stats(0, SPLIT_PLAYOFFS, 0, 0);
        if (player.pitching_stats().g > 0)
            write_table(player, {"Career Postseason Pitching Stats", SPLIT_PLAYOFFS, 0, 0}, kind, file);
    } else {
        const auto kind = batting_ops(player);
        write_table(player, {"Career Batting Stats", SPLIT_REGULAR, 1, 0}, kind, file);
        write_table(player, {"Career Minor League Batting Stats", SPLIT_REGULAR, 2, 1}, kind, file);
        // The same postseason test on the batting sums.
        player.sum_career_batting_stats(0, SPLIT_PLAYOFFS, 0, 0, 0);
        if (player.batting_stats().g > 0)
            write_table(player, {"Career Postseason Batting Stats", SPLIT_PLAYOFFS, 0, 0}, kind, file);
    }
    write_fielding_table(player, file);
}

}  // namespace player_page
