// The statistics table rows shared by the player page's tabs and the in-game player views.
#include "pages/player/stat_rows.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "database/database.h"
#include "model/stats/statistics_totals.h"
#include "mytools/enum_stats_texts.h"
#include "mytools/number_texts.h"
#include "wm_grid.h"
#include "wm_script.h"
#include "wm_skin_access.h"

namespace {

void put(WM_GRID& grid, int32_t row, int32_t& column, const std::string& text, bool number) {
    auto* cell = new WM_SCRIPT(get_style_set(number ? "GRID_ENTRY_SMALL_RIGHT" : "GRID_ENTRY_SMALL"), 0, 0, 0, 0,
                               text.c_str());
    if (grid.set_cell(column, row, cell) == nullptr) delete cell;
    ++column;
}
void put_int(WM_GRID& grid, int32_t row, int32_t& column, int32_t value) {
    put(grid, row, column, int_to_string(value).c_str(), true);
}
void put_double(WM_GRID& grid, int32_t row, int32_t& column, double value, int32_t precision) {
    put(grid, row, column, double_to_string(value, precision).c_str(), true);
}
void end_row(int32_t& row, int32_t& column) {
    column = 0;
    ++row;
}

// The first cell: the label, else the year and the split's name. empty_other: the text of any other split.
std::string split_label(const char* label, int32_t year, int32_t split, const char* other) {
    if (label != nullptr) return label;
    std::string text = split == 1 ? "Season" : split == 2 ? "VS. Left" : split == 3 ? "VS. Right" : other;
    if (year > 0) text = std::to_string(year) + " " + text;
    return text;
}

std::string level_text(int32_t level) {
    return std::string(" (") + get_league_level_string(level, false).c_str() + ")";
}

// The team cell; total_text: what a line over several teams with a level shows ("-" or "TOT" + level).
std::string team_cell(int32_t team_id, int32_t year, int32_t level, bool total_with_level) {
    if (team_id != 0) {
        const DATABASE* db = gs_game_database;
        std::string text = db != nullptr ? db->get_team_abbreviation_in_year(team_id, year).c_str() : "";
        if (level != 1) text += level_text(level);
        return text;
    }
    if (level == 0) return "";
    return total_with_level ? "TOT" + level_text(level) : "-";
}

// Half away from zero; "-" for exactly 0.
std::string plus_value(double value) {
    if (value == 0.0) return "-";
    return std::to_string(static_cast<long>(std::lround(value)));
}

std::string innings(int32_t ip, int32_t ipf) { return std::to_string(ip) + "." + std::to_string(ipf); }

void lead_cells(WM_GRID& grid, int32_t row, int32_t& column, const char* label, int32_t year, int32_t split,
                const char* other, bool with_team, int32_t team_id, int32_t level, bool total_with_level) {
    put(grid, row, column, split_label(label, year, split, other), false);
    if (with_team) put(grid, row, column, team_cell(team_id, year, level, total_with_level), false);
}

}  // namespace

void add_batting_stats_row(WM_GRID& grid, int32_t& row, int32_t& column, const BATTING_STATS& s, const char* label,
                           bool with_team, bool with_vorp) {
    lead_cells(grid, row, column, label, s.year, s.split_id, "", with_team, s.team_id, s.level_id, false);
    if (s.g == 0) {
        put(grid, row, column, " ", true);
    } else {
        put_int(grid, row, column, s.g);
    }
    for (int32_t value : {s.ab, s.r, s.h, s.d, s.t, s.hr, s.rbi, s.bb, s.k, s.sb, s.cs}) put_int(grid, row, column, value);
    for (double value : {s.avg, s.obp, s.slg, s.ops}) put_double(grid, row, column, value, 3);
    put(grid, row, column, plus_value(s.ops_plus), true);
    if (with_vorp) put(grid, row, column, s.vorp == 0.0 ? std::string("-") : double_to_string(s.vorp, 1).c_str(), true);
    end_row(row, column);
}

void add_expanded_batting_stats_row(WM_GRID& grid, int32_t& row, int32_t& column, const BATTING_STATS& s,
                                    const char* label, bool with_team) {
    lead_cells(grid, row, column, label, s.year, s.split_id, "-", with_team, s.team_id, s.level_id, false);
    if (s.gs == 0) {
        put(grid, row, column, " ", true);
    } else {
        put_int(grid, row, column, s.gs);
    }
    for (int32_t value : {s.sf, s.sh, s.hp, s.ibb, s.gdp, s.pa, s.pitches_seen, s.tb, s.ebh})
        put_int(grid, row, column, value);
    put_double(grid, row, column, s.sbp, 1);
    put_double(grid, row, column, s.woba, 3);
    put_double(grid, row, column, s.iso, 3);
    put_double(grid, row, column, s.rc, 1);
    put_double(grid, row, column, s.rc27, 2);
    put_double(grid, row, column, s.vorp, 1);
    end_row(row, column);
}

void add_pitching_stats_row(WM_GRID& grid, int32_t& row, int32_t& column, const PITCHING_STATS& s, const char* label,
                            bool with_team) {
    lead_cells(grid, row, column, label, s.year, s.split_id, "-", with_team, s.team_id, s.level_id, false);
    for (int32_t value : {s.w, s.l, s.s}) put_int(grid, row, column, value);
    put_double(grid, row, column, s.era, 2);
    put_int(grid, row, column, s.g);
    put_int(grid, row, column, s.gs);
    put(grid, row, column, innings(s.ip, s.ipf), true);
    for (int32_t value : {s.ha, s.r, s.er, s.hra, s.bb, s.k}) put_int(grid, row, column, value);
    put_double(grid, row, column, s.whip, 2);
    put_double(grid, row, column, s.avg, 3);
    put_double(grid, row, column, s.babip, 3);
    put(grid, row, column, plus_value(s.era_plus), true);
    end_row(row, column);
}

void add_opponent_batting_stats_row(WM_GRID& grid, int32_t& row, int32_t& column, const PITCHING_STATS& s,
                                    const char* label, bool with_team) {
    lead_cells(grid, row, column, label, s.year, s.split_id, "-", with_team, s.team_id, s.level_id, true);
    for (int32_t value : {s.bf, s.ab, s.ha, s.da, s.ta, s.hra, s.bb, s.hp, s.k, s.sb, s.cs})
        put_int(grid, row, column, value);
    for (double value : {s.avg, s.obp, s.slg, s.ops}) put_double(grid, row, column, value, 3);
    end_row(row, column);
}

void add_expanded_pitching_stats_row(WM_GRID& grid, int32_t& row, int32_t& column, const PITCHING_STATS& s,
                                     const char* label, bool with_team) {
    lead_cells(grid, row, column, label, s.year, s.split_id, "-", with_team, s.team_id, s.level_id, true);
    put_int(grid, row, column, s.g);
    put_int(grid, row, column, s.gs);
    put_int(grid, row, column, s.qs);
    put_double(grid, row, column, s.qsp, 1);
    put_int(grid, row, column, s.cg);
    put_double(grid, row, column, s.cgp, 1);
    for (int32_t value : {s.sho, s.ra, s.gf, s.hld, s.svo, s.s, s.bs}) put_int(grid, row, column, value);
    put_double(grid, row, column, s.svp, 3);
    put_double(grid, row, column, s.winp, 3);
    put_double(grid, row, column, s.rsg, 2);
    end_row(row, column);
}

void add_expanded_pitching_stats_2_row(WM_GRID& grid, int32_t& row, int32_t& column, const PITCHING_STATS& s,
                                       const char* label, bool with_team) {
    lead_cells(grid, row, column, label, s.year, s.split_id, "-", with_team, s.team_id, s.level_id, true);
    for (int32_t value : {s.sh, s.sf, s.dp, s.wp, s.bk, s.iw}) put_int(grid, row, column, value);
    put_double(grid, row, column, s.gbfbp, 1);
    put_int(grid, row, column, static_cast<int32_t>(s.pig));
    for (double value : {s.kbb, s.r9, s.h9, s.bb9, s.k9, s.fip}) put_double(grid, row, column, value, 2);
    put_double(grid, row, column, s.vorp, 1);
    end_row(row, column);
}

void add_fielding_stats_row(WM_GRID& grid, int32_t& row, int32_t& column, const FIELDING_STATS& s) {
    static const char* const positions[] = {"P", "C", "1B", "2B", "3B", "SS", "LF", "CF", "RF", "DH", "SP", "MR", "CL"};
    put(grid, row, column, std::to_string(s.year), false);
    put(grid, row, column, s.position >= 1 && s.position <= 13 ? positions[s.position - 1] : "-", true);
    put(grid, row, column, s.team_id != 0 ? team_cell(s.team_id, s.year, s.level_id, false) : "", false);
    put_int(grid, row, column, s.g);
    put_int(grid, row, column, s.gs);
    put(grid, row, column, innings(s.ip, s.ipf), true);
    for (int32_t value : {s.tc, s.po, s.a, s.e, s.dp}) put_int(grid, row, column, value);
    put_double(grid, row, column, s.pct, 3);
    put_double(grid, row, column, s.range, 2);
    char zone[32];
    std::snprintf(zone, sizeof zone, "%s%.1f", s.zr > 0.0 ? "+" : "", s.zr);
    put(grid, row, column, zone, true);
    put_double(grid, row, column, s.eff, 3);
    if (s.position == 2) {
        put_int(grid, row, column, s.pb);
        put_int(grid, row, column, s.rto);
        put_double(grid, row, column, s.rtop * 100.0, 1);
        put_int(grid, row, column, static_cast<int32_t>(s.cera));
    } else {
        for (int32_t i = 0; i < 4; ++i) put(grid, row, column, " ", true);
    }
    end_row(row, column);
}
