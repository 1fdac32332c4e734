// The simulation accuracy tab of the league statistics page: the league-wide rates of each simulated
// season against the real league totals of its year in "era_stats.txt" (read once per build; without the
// file the tab keeps only its framed background).
#include <map>
#include <string>
#include <vector>

#include "framework/panel_frame.h"
#include "model/league/league.h"
#include "model/league/league_records.h"
#include "mytools/number_texts.h"
#include "mytools/text_fields.h"
#include "pages/league_stats/league_stats_page.h"
#include "wm_grid.h"
#include "wm_script.h"
#include "wm_skin_access.h"
#include "zirk/folder.h"
#include "zirk/text_file.h"

namespace {

// Compares the rates of each league season with the real totals of the same year and colours the
// deviations. read_era_stats_file gives a map from year to fields, accuracy_cells turns one season
// and its real fields into eleven cells, and build_accuracy_tab sums the season's totals and
// writes one row per season. A measure has the same index in the constant tables, in both rate
// arrays and in the grid columns. The state of the file decides whether the grid survives: it
// joins the frame at the very end, and the earlier exits delete it.
constexpr int32_t ERA_FIELDS = 19;
const char* const MEASURES[11] = {"AVG", "2B/AB", "3B/AB", "HR/AB", "BB/PA", "K/AB", "R/G", "SB/1B", "SB%", "FLD%", "BABIP"};
const int32_t DECIMALS[11] = {3, 3, 3, 3, 3, 3, 2, 2, 2, 3, 3};
// Percent of the real value, not points of the rate: 5 accepts a deviation from -5% to +5%.
const double TOLERANCES[11] = {5, 5, 15, 10, 5, 5, 10, 10, 5, 5, 5};

// A ratio; false when its divisor is not above zero.
bool ratio(double numerator, double divisor, double& out) {
    // On failure out keeps its old value; callers rely on the returned flag, not on the number.
    if (divisor <= 0.0) return false;
    out = numerator / divisor;
    return true;
}

}  // namespace

std::map<int32_t, std::vector<double>> read_era_stats_file(ERA_FILE_STATE* state) {
    std::map<int32_t, std::vector<double>> lines;
    // The state is raised before each step that can fail, so on any return it names how far the
    // reading got. A caller that does not care may pass null.
    if (state != nullptr) *state = ERA_FILE_NO_FOLDER;
    FOLDER folder;
    if (!folder.set_path("$MYCUSTDATA") || !folder.enter_folder("database", true)) return lines;
    if (state != nullptr) *state = ERA_FILE_MISSING;
    TEXT_FILE* file = TEXT_FILE::open(folder, "era_stats.txt", TEXT_FILE::MODE_READ);
    if (file == nullptr) return lines;
    if (state != nullptr) *state = ERA_FILE_READ;
    std::vector<char> buffer(1024);
    while (file->read_line(buffer.data(), static_cast<int32_t>(buffer.size()))) {
        if (buffer[0] == '\0') continue;
        // The added comma closes the last field of the line like the ones before it.
        const ZIRK_STRING line((std::string(buffer.data()) + ",").c_str());
        const int32_t year = get_csv_int_field(0, line);
        // The first line of a year counts.
        if (year == 0 || lines.count(year) != 0) continue;
        // Field numbers equal the file's columns, with the year in 0. Columns up to 8 are read as
        // integers, the later ones as decimals.
        std::vector<double> fields(ERA_FIELDS, 0.0);
        for (int32_t n = 0; n < ERA_FIELDS; ++n)
            fields[static_cast<size_t>(n)] = n <= 8 ? get_csv_int_field(n, line) : get_csv_double_field(n, line);
        lines[year] = fields;
    }
    delete file;
    return lines;
}

std::vector<ACCURACY_CELL> accuracy_cells(const BATTING_STATS& b, const FIELDING_STATS& f,
                                          const std::vector<double>* real) {
    double sim[11] = {};
    bool has_sim[11] = {};
    // The average comes ready from the stats, so it needs its own test for at-bats instead of
    // ratio().
    has_sim[0] = b.ab > 0;
    sim[0] = b.avg;
    has_sim[1] = ratio(b.d, b.ab, sim[1]);
    has_sim[2] = ratio(b.t, b.ab, sim[2]);
    has_sim[3] = ratio(b.hr, b.ab, sim[3]);
    has_sim[4] = ratio(b.bb, b.hp + b.bb + b.ab, sim[4]);
    has_sim[5] = ratio(b.k, b.ab, sim[5]);
    // Half the runs over the games gives runs per side: 9000 runs in 1000 games make 4.50.
    has_sim[6] = ratio(b.r * 0.5, b.g, sim[6]);
    has_sim[7] = ratio(b.sb + b.cs, b.h - b.hr - b.t - b.d + b.hp + b.bb, sim[7]);
    // Scaled to 0 to 100 here and on the real side below; the two must use the same scale or the
    // deviation is meaningless.
    has_sim[8] = ratio(b.sb * 100.0, b.sb + b.cs, sim[8]);
    has_sim[9] = f.tc > 0;
    sim[9] = f.pct;
    // Home runs leave both parts and strikeouts leave the divisor: 1500 hits, 200 homers, 5500
    // at-bats and 1100 strikeouts give 1300 / 4200 = 0.310. The real side uses the same formula.
    has_sim[10] = ratio(b.h - b.hr, b.ab - b.k - b.hr, sim[10]);
    double life[11] = {};
    bool has_life[11] = {};
    // A year without real totals arrives as null and leaves the flags false, so its deviations
    // become "-".
    if (real != nullptr && real->size() >= ERA_FIELDS) {
        const auto field = [&](int32_t n) { return (*real)[static_cast<size_t>(n)]; };
        has_life[0] = ratio(field(2), field(1), life[0]);
        has_life[1] = ratio(field(3), field(1), life[1]);
        has_life[2] = ratio(field(4), field(1), life[2]);
        has_life[3] = ratio(field(5), field(1), life[3]);
        has_life[4] = ratio(field(6), field(7) + field(6) + field(1), life[4]);
        has_life[5] = ratio(field(8), field(1), life[5]);
        // A divisor of 1 always succeeds, so a 0 from the file passes here and is caught by the
        // test for 0 before the deviation is computed.
        has_life[6] = ratio(field(17), 1.0, life[6]);
        has_life[7] = ratio(field(15), 1.0, life[7]);
        has_life[8] = ratio(field(9) * 100.0, field(9) + field(10), life[8]);
        has_life[9] = ratio(field(18), 1.0, life[9]);
        has_life[10] = ratio(field(2) - field(5), field(1) - field(5) - field(8), life[10]);
    }
    std::vector<ACCURACY_CELL> cells;
    for (int32_t m = 0; m < 11; ++m) {
        ACCURACY_CELL cell;
        cell.value = has_sim[m] ? double_to_string(sim[m], DECIMALS[m]).c_str() : "-";
        // A real value of 0 or none, or no simulated value, gives no deviation.
        if (has_sim[m] && has_life[m] && life[m] != 0.0) {
            // A simulated 0.270 against a real 0.260 gives 3.85, shown as "+3.8%" and green under
            // a tolerance of 5. A deviation exactly on the tolerance still counts as inside.
            const double deviation = sim[m] / life[m] * 100.0 - 100.0;
            cell.deviation = std::string(deviation > 0.0 ? "+" : "") + format_double_1(deviation) + "%";
            const bool outside = deviation > TOLERANCES[m] || deviation < -TOLERANCES[m];
            cell.style = outside ? "GRID_ENTRY_RED_RIGHT" : "GRID_ENTRY_GREEN_RIGHT";
        } else {
            cell.deviation = "-";
            cell.style = "GRID_ENTRY_SMALL_RIGHT";
        }
        cells.push_back(cell);
    }
    return cells;
}

void LEAGUE_STATS_PAGE::build_accuracy_tab(LEAGUE& league) {
    const int32_t w = frame->get_centre_width();
    const int32_t h = frame->get_centre_height();
    // The framed background stands whatever the file gives; the table only with the real totals to compare.
    WM_GRID* grid = add_framed_grid(frame, 0, 0, w - 1, h - 1, 20, 1, nullptr, get_style_set("GRID_BLUE_STATS"),
                                    get_style_set("TABLE_SCROLLBAR"));
    // From here on each early return has to delete the grid, since the frame does not have it yet.
    ERA_FILE_STATE file = ERA_FILE_NO_FOLDER;
    const std::map<int32_t, std::vector<double>> era = read_era_stats_file(&file);
    if (file == ERA_FILE_NO_FOLDER) {
        delete grid;
        return;
    }
    const auto put = [&](int32_t column, int32_t row, const char* style, const std::string& text) -> WM_SCRIPT* {
        auto* label = new WM_SCRIPT(get_style_set(style), 0, 0, 9, 9, text.c_str());
        if (grid->set_cell(column, row, label) != nullptr) return label;
        delete label;
        return nullptr;
    };
    grid->set_row_height(16);
    put(0, 0, "GRID_TITLE_LEFT", "Simulation results compared to real life league totals");
    const int32_t pitch = get_skin_constant("PROFILE_PANEL_ROW_HEIGHT");
    static const std::vector<int16_t> weights(23, 1);
    // Rows after the title have 23 columns: the year and eleven pairs. Measure m takes columns 1 +
    // 2m and 2 + 2m, so the last one uses 21 and 22.
    grid->set_row_layout(23, weights.data());
    grid->set_row_height(pitch > 0 ? pitch : WM_GRID::get_grid_row_height(get_style_set("GRID_BLUE_STATS")));
    put(0, 1, "GRID_TITLE_LEFT", "Year");
    for (int32_t m = 0; m < 11; ++m) {
        put(1 + 2 * m, 1, "GRID_TITLE", MEASURES[m]);
        put(2 + 2 * m, 1, "GRID_TITLE_LEFT", "+/-");
    }
    int32_t row = 2;
    int32_t last_year = 0;
    // Runs one step past the histories on purpose: the extra pass handles the season in progress.
    for (int32_t i = 0; i <= league.histories.get_count(); ++i) {
        BATTING_STATS batting;
        FIELDING_STATS fielding;
        int32_t year = 0;
        if (i < league.histories.get_count()) {
            const LEAGUE_HISTORY* history = league.histories.get_as<LEAGUE_HISTORY>(i);
            if (history == nullptr) continue;
            year = history->year;
            batting.accumulate_batting(history->batting_stats[0]);
            batting.accumulate_batting(history->batting_stats[1]);
            // R/G divides by this count, so it is halved after the two batting records are added
            // together.
            batting.g /= 2;
            fielding.add_fielding_stats(history->fielding_stats[0]);
            fielding.add_fielding_stats(history->fielding_stats[1]);
            last_year = year;
        } else {
            year = league.season_year;
            // A season already in the histories is not shown twice. The test knows just the last
            // history visited, so it relies on the current year, if stored, being the final entry.
            if (year == last_year) break;
            batting.accumulate_batting(league.season_batting_totals[0]);
            for (const FIELDING_STATS& position : league.season_fielding_totals) fielding.add_fielding_stats(position);
            // Fewer than 100 at-bats are too few for useful rates, so a season barely begun gets
            // no row.
            if (batting.ab < 100) break;
        }
        // A season to compare without the file of real totals: no table.
        if (file != ERA_FILE_READ) {
            // Reached with the first season that qualifies. A league with no such season leaves
            // the loop normally and keeps a table of headers alone.
            delete grid;
            return;
        }
        // A year missing from the file still gets its row, with simulated values and no
        // deviations.
        const auto found = era.find(year);
        const std::vector<ACCURACY_CELL> cells = accuracy_cells(batting, fielding, found != era.end() ? &found->second : nullptr);
        put(0, row, "GRID_ENTRY_LEFT", std::to_string(year));
        for (size_t m = 0; m < cells.size(); ++m) {
            put(1 + 2 * static_cast<int32_t>(m), row, "GRID_ENTRY", cells[m].value);
            // The deviations stand left in their cells, under the "+/-" headers, in their colour.
            if (WM_SCRIPT* deviation = put(2 + 2 * static_cast<int32_t>(m), row, cells[m].style, cells[m].deviation))
                deviation->label_flags = WM_LABEL_LEFT;
        }
        ++row;
    }
    // Ownership passes to the frame here, and accuracy_table is set just for a grid that was kept.
    frame->add_child(grid, true);
    accuracy_table = grid;
}
