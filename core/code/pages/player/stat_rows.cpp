// The statistics table rows shared by the player page's tabs and the in-game player views.
#include "pages/player/stat_rows.h"

#include <cmath>
#include <string>

#include "database/database.h"
#include "model/stats/statistics_totals.h"
#include "mytools/enum_stats_texts.h"
#include "mytools/number_texts.h"
#include "wm_grid.h"
#include "wm_script.h"
#include "wm_skin_access.h"

namespace {

// The cells of one row, from the column counter rightwards. On a row of career highs a rate of 0 was kept from no
// season and shows "-".
struct ROW_CELLS {
    WM_GRID& grid;
    int32_t row;
    int32_t& column;
    bool highs = false;

    void text(const std::string& text, bool number) {
        auto* cell = new WM_SCRIPT(get_style_set(number ? "GRID_ENTRY_SMALL_RIGHT" : "GRID_ENTRY_SMALL"), 0, 0, 0, 0,
                                   text.c_str());
        if (grid.set_cell(column, row, cell) == nullptr) delete cell;
        ++column;
    }
    void count(int32_t value) { text(std::to_string(value), true); }
    void rate(double value, const std::string& shown) { text(highs && value == 0.0 ? "-" : shown, true); }
    void fixed(double value, int32_t precision) { rate(value, double_to_string(value, precision).c_str()); }
    void average(double value) { rate(value, average_text(value)); }
    // The earned run average of the row's runs and outs; a row of highs keeps the best season's.
    void era(const PITCHING_STATS& s) {
        if (highs) {
            fixed(s.era, 2);
        } else {
            text(era_text(s.er, s.ip, s.ipf), true);
        }
    }
    void innings(int32_t ip, int32_t ipf) { text(innings_text(ip, ipf), true); }
};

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

// The team cell: the club's abbreviation of the year with the level below the majors (with every level for a
// fielding line, the majors' too); a line over several clubs "-" at a level, else nothing.
std::string team_cell(int32_t team_id, int32_t year, int32_t level, bool fielding = false) {
    if (team_id != 0) {
        const DATABASE* db = gs_game_database;
        std::string text = db != nullptr ? db->get_team_abbreviation_in_year(team_id, year).c_str() : "";
        if (fielding ? level != 0 : level != 1) text += level_text(level);
        return text;
    }
    if (level == 0) return "";
    return "-";
}

// Half away from zero; "-" for exactly 0.
std::string plus_value(double value) {
    if (value == 0.0) return "-";
    return std::to_string(static_cast<long>(std::lround(value)));
}

void lead_cells(ROW_CELLS& cells, const char* label, int32_t year, int32_t split, const char* other, bool with_team,
                int32_t team_id, int32_t level, bool total_named = false) {
    cells.text(split_label(label, year, split, other), false);
    if (!with_team) return;
    // The game screen's opponents' and expanded pitching rows name a line over several clubs of a level "TOT".
    if (total_named && team_id == 0 && level != 0) {
        cells.text("TOT" + level_text(level), false);
    } else {
        cells.text(team_cell(team_id, year, level), false);
    }
}

}  // namespace

void add_batting_stats_row(WM_GRID& grid, int32_t& row, int32_t& column, const BATTING_STATS& s, const char* label,
                           bool with_team, bool with_vorp, bool highs) {
    ROW_CELLS cells{grid, row, column, highs};
    lead_cells(cells, label, s.year, s.split_id, "", with_team, s.team_id, s.level_id);
    if (s.g == 0) {
        cells.text(" ", true);
    } else {
        cells.count(s.g);
    }
    for (int32_t value : {s.ab, s.r, s.h, s.d, s.t, s.hr, s.rbi, s.bb, s.k, s.sb, s.cs}) cells.count(value);
    for (double value : {s.avg, s.obp, s.slg, s.ops}) cells.average(value);
    cells.text(plus_value(s.ops_plus), true);
    if (with_vorp) cells.text(s.vorp == 0.0 ? std::string("-") : double_to_string(s.vorp, 1).c_str(), true);
    end_row(row, column);
}

void add_expanded_batting_stats_row(WM_GRID& grid, int32_t& row, int32_t& column, const BATTING_STATS& s,
                                    const char* label, bool with_team, bool highs) {
    ROW_CELLS cells{grid, row, column, highs};
    lead_cells(cells, label, s.year, s.split_id, "-", with_team, s.team_id, s.level_id);
    if (s.gs == 0) {
        cells.text(" ", true);
    } else {
        cells.count(s.gs);
    }
    for (int32_t value : {s.sf, s.sh, s.hp, s.ibb, s.gdp, s.pa, s.pitches_seen, s.tb, s.ebh}) cells.count(value);
    cells.fixed(s.sbp, 1);
    cells.average(s.woba);
    cells.average(s.iso);
    cells.fixed(s.rc, 1);
    cells.fixed(s.rc27, 2);
    cells.fixed(s.vorp, 1);
    end_row(row, column);
}

void add_pitching_stats_row(WM_GRID& grid, int32_t& row, int32_t& column, const PITCHING_STATS& s, const char* label,
                            bool with_team, bool highs) {
    ROW_CELLS cells{grid, row, column, highs};
    lead_cells(cells, label, s.year, s.split_id, "-", with_team, s.team_id, s.level_id);
    for (int32_t value : {s.w, s.l, s.s}) cells.count(value);
    cells.era(s);
    cells.count(s.g);
    cells.count(s.gs);
    cells.innings(s.ip, s.ipf);
    for (int32_t value : {s.ha, s.r, s.er, s.hra, s.bb, s.k}) cells.count(value);
    cells.fixed(s.whip, 2);
    cells.average(s.avg);
    cells.average(s.babip);
    cells.text(plus_value(s.era_plus), true);
    end_row(row, column);
}

void add_opponent_batting_stats_row(WM_GRID& grid, int32_t& row, int32_t& column, const PITCHING_STATS& s,
                                    const char* label, bool with_team, bool highs, bool game_screen) {
    ROW_CELLS cells{grid, row, column, highs};
    lead_cells(cells, label, s.year, s.split_id, "-", with_team, s.team_id, s.level_id, game_screen);
    for (int32_t value : {s.bf, s.ab, s.ha, s.da, s.ta, s.hra, s.bb, s.hp, s.k, s.sb, s.cs}) cells.count(value);
    for (double value : {s.avg, s.obp, s.slg, s.ops}) cells.average(value);
    end_row(row, column);
}

void add_expanded_pitching_stats_row(WM_GRID& grid, int32_t& row, int32_t& column, const PITCHING_STATS& s,
                                     const char* label, bool with_team, bool highs, bool game_screen) {
    ROW_CELLS cells{grid, row, column, highs};
    lead_cells(cells, label, s.year, s.split_id, "-", with_team, s.team_id, s.level_id, game_screen);
    cells.count(s.g);
    cells.count(s.gs);
    // The page shows the shares of starts with three places, the game screen's views with one.
    const auto share_of_starts = [&](double share) {
        if (game_screen) {
            cells.fixed(share, 1);
        } else {
            cells.average(share);
        }
    };
    cells.count(s.qs);
    share_of_starts(s.qsp);
    cells.count(s.cg);
    share_of_starts(s.cgp);
    for (int32_t value : {s.sho, s.ra, s.gf, s.hld, s.svo, s.s, s.bs}) cells.count(value);
    cells.average(s.svp);
    cells.average(s.winp);
    cells.fixed(s.rsg, 2);
    end_row(row, column);
}

void add_expanded_pitching_stats_2_row(WM_GRID& grid, int32_t& row, int32_t& column, const PITCHING_STATS& s,
                                       const char* label, bool with_team, bool highs, bool game_screen) {
    ROW_CELLS cells{grid, row, column, highs};
    lead_cells(cells, label, s.year, s.split_id, "-", with_team, s.team_id, s.level_id, game_screen);
    for (int32_t value : {s.sh, s.sf, s.dp, s.wp, s.bk, s.iw}) cells.count(value);
    cells.fixed(s.gbfbp, game_screen ? 1 : 2);
    cells.rate(s.pig, std::to_string(static_cast<int32_t>(s.pig)));
    for (double value : {s.kbb, s.r9, s.h9, s.bb9, s.k9, s.fip}) cells.fixed(value, 2);
    cells.fixed(s.vorp, 1);
    end_row(row, column);
}

void add_fielding_stats_row(WM_GRID& grid, int32_t& row, int32_t& column, const FIELDING_STATS& s, bool game_screen) {
    static const char* const positions[] = {"P", "C", "1B", "2B", "3B", "SS", "LF", "CF", "RF", "DH", "SP", "MR", "CL"};
    ROW_CELLS cells{grid, row, column};
    cells.text(std::to_string(s.year), false);
    cells.text(s.position >= 1 && s.position <= 13 ? positions[s.position - 1] : "-", false);
    // The page gives every club's level, the majors' too; the game screen's views only a level below them.
    cells.text(s.team_id != 0 ? team_cell(s.team_id, s.year, s.level_id, !game_screen) : "", false);
    cells.count(s.g);
    cells.count(s.gs);
    cells.innings(s.ip, s.ipf);
    for (int32_t value : {s.tc, s.po, s.a, s.e, s.dp}) cells.count(value);
    cells.average(s.pct);
    cells.fixed(s.range, 2);
    cells.text(zone_rating_text(s.zr), true);
    cells.average(s.eff);
    if (s.position == 2) {
        cells.count(s.pb);
        cells.count(s.rto);
        cells.fixed(s.rtop * 100.0, 1);
        if (game_screen) {
            cells.count(static_cast<int32_t>(s.cera));
        } else {
            cells.fixed(s.cera, 2);
        }
    } else {
        for (int32_t i = 0; i < 4; ++i) cells.text(" ", true);
    }
    end_row(row, column);
}
