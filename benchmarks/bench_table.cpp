// Benchmarks of the list table over 20,000 records of 16 columns (names and numbers) whose owner sorts them by
// the view's first key at every fill: building the table and drawing its first frame, paged and scrolled; a
// heading click (sort and redraw); a page turn; a wheel notch; a scroll-bar drag to the end. The counter
// "widgets" is the number of cell widgets alive after the first frame.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <numeric>
#include <string>
#include <vector>

#include "framework/page_selector.h"
#include "framework/table.h"
#include "wm_grid.h"
#include "wm_script.h"
#include "wm_skin_access.h"
#include "wm_system.h"
#include "zirk/main_window.h"

namespace {

// Measures a list table from creation to scrolling, with one shared set of generated records
// behind every table. Each benchmark makes sure the window is open, opens a table whose callback
// points at that record owner, runs a frame, and then acts on the table and runs a frame per
// iteration. When the table asks for rows, the callback sorts the whole record order and creates
// widgets only for the requested range. Closing the table destroys it and sweeps the retired
// objects, so the next benchmark starts with a new table.
constexpr int32_t RECORDS = 20000;
constexpr int32_t COLUMNS = 16;

// Each benchmark calls this first, but the window and the widget system are set up only once per
// process. The window is opened before the widget system is built.
void open_screen() {
    static bool opened = false;
    if (opened) return;
    opened = true;
    WINDOW_SETTINGS settings;
    settings.width = 1024;
    settings.height = 768;
    open_main_window(settings);
    wm_system_build();
}

// Column ids run from 1 to 16, so the code below gets the zero-based column as id - 1. The arrays
// are static because the entries point into the strings, and both must outlive every view made
// from them.
const TABLE_COLUMN_ENTRY* bench_catalogue() {
    static std::vector<std::string> names;
    static std::vector<TABLE_COLUMN_ENTRY> entries;
    if (!entries.empty()) return entries.data();
    names.reserve(COLUMNS);
    for (int32_t i = 0; i < COLUMNS; ++i) names.push_back(i < 2 ? (i == 0 ? "Name" : "Team") : "Stat " + std::to_string(i));
    // Text pointers are taken only after all the names are in place; growing the vector later
    // could move the strings and leave these pointers dangling.
    for (int32_t i = 0; i < COLUMNS; ++i)
        entries.push_back({names[static_cast<size_t>(i)].c_str(), "", "", static_cast<int16_t>(i + 1), 1,
                           static_cast<int16_t>(i < 2 ? 3 : 1), 0, 1, static_cast<int16_t>(i),
                           static_cast<int16_t>(i == 0 ? 0 : -1), 1});
    // An entry with a null name closes the catalogue, since the function returns a bare pointer
    // without a length.
    entries.push_back({nullptr, nullptr, nullptr, 0, 0, 0, 0, 0, 0, 0, 0});
    return entries.data();
}

// 20,000 records: two names and fourteen numbers each; sorted by the first key of the view at each fill.
struct BENCH_OWNER {
    std::vector<std::string> names;
    std::vector<std::string> teams;
    std::vector<int32_t> numbers;  // RECORDS x (COLUMNS - 2)
    // Maps a table row to a record number; sort_by rebuilds it, and the callback reads it to find
    // what to show in each row.
    std::vector<int32_t> order;
    int32_t widgets_made = 0;

    BENCH_OWNER() {
        // The fixed seed makes the records the same on every run. The unsigned arithmetic wraps at
        // 32 bits by definition, and each draw is a value from 0 to 32767.
        uint32_t seed = 12345;
        const auto next = [&seed]() {
            seed = seed * 1103515245u + 12345u;
            return static_cast<int32_t>((seed >> 16) & 0x7FFF);
        };
        for (int32_t r = 0; r < RECORDS; ++r) {
            // Appending the record number keeps names distinct even when the drawn number repeats.
            names.push_back("Player " + std::to_string(next()) + " " + std::to_string(r));
            teams.push_back("Team " + std::to_string(next() % 30));
            for (int32_t c = 2; c < COLUMNS; ++c) numbers.push_back(next() % 1000);
        }
        order.resize(RECORDS);
    }
    void sort_by(const TABLE_VIEW& view) {
        // Starting again from record order means ties fall back to record number and not to the
        // previous sort. With no sort key, the records stay in that order.
        std::iota(order.begin(), order.end(), 0);
        const TABLE_VIEW_COLUMN* key = view.get_sort_column(0);
        if (key == nullptr) return;
        const int32_t column = key->id - 1;
        const bool up = key->sort_ascending != 0;
        if (column < 2) {
            const std::vector<std::string>& texts = column == 0 ? names : teams;
            // Descending order swaps the operands instead of negating the result, so equal texts
            // still compare as equal and the stable sort keeps them in record order. This matters
            // for teams, where 20,000 records share at most 30 names.
            std::stable_sort(order.begin(), order.end(), [&](int32_t a, int32_t b) {
                return up ? texts[static_cast<size_t>(a)] < texts[static_cast<size_t>(b)]
                          : texts[static_cast<size_t>(b)] < texts[static_cast<size_t>(a)];
            });
        } else {
            // Each record holds 14 numbers in a row, starting at column 2: record 2, column 5 is
            // at 2 * 14 + 5 - 2 = 31.
            const auto value = [&](int32_t r) { return numbers[static_cast<size_t>(r * (COLUMNS - 2) + column - 2)]; };
            std::stable_sort(order.begin(), order.end(),
                             [&](int32_t a, int32_t b) { return up ? value(a) < value(b) : value(b) < value(a); });
        }
    }
    static void callback(TABLE* table, int32_t code, int32_t first, int32_t last, intptr_t data, DATA_FILE*, WM_MENU*) {
        if (code != TABLE_EVENT_FILL_ROWS) return;
        auto* self = reinterpret_cast<BENCH_OWNER*>(data);
        // The full sort runs on every fill request, however few rows are asked for, so its cost is
        // part of each measured fill.
        self->sort_by(table->current_view);
        // The range is inclusive and may reach past the records: a request for 19,990 to 20,009
        // fills 19,990 to 19,999.
        const int32_t from = std::max(0, first);
        const int32_t to = std::min(last, RECORDS - 1);
        table->set_record_count(RECORDS, from, to);
        const WM_STYLE_SET& style = get_style_set("GRID_ENTRY");
        for (int32_t r = from; r <= to; ++r) {
            const int32_t record = self->order[static_cast<size_t>(r)];
            for (int16_t d = 0; d < table->current_view.get_displayed_count(); ++d) {
                // The position d follows the view's displayed order, so the column id, not d,
                // picks the record's field.
                const int32_t column = table->current_view.get_displayed_column(d)->id - 1;
                const std::string text =
                    column == 0   ? self->names[static_cast<size_t>(record)]
                    : column == 1 ? self->teams[static_cast<size_t>(record)]
                                  : std::to_string(self->numbers[static_cast<size_t>(record * (COLUMNS - 2) + column - 2)]);
                auto* label = new WM_SCRIPT(style, 0, 0, 10, 10, text.c_str());
                table->set_cell(r, d, label);
                // If the table did not keep the label in that cell, it is deleted here, or it
                // would leak.
                if (table->get_cell(r, d) != label) delete label;
            }
        }
    }
};

BENCH_OWNER& owner() {
    static BENCH_OWNER the_owner;
    return the_owner;
}

TABLE* open_table(bool paged) {
    static TABLE_VIEW view(bench_catalogue(), nullptr, "Default");
    auto* table = new TABLE(0, 0, 999, 599, view, BENCH_OWNER::callback, reinterpret_cast<intptr_t>(&owner()),
                            (paged ? TABLE_PAGED : 0) | TABLE_VIEWS_MENU | TABLE_FILTER_MENU, 20, nullptr, nullptr,
                            nullptr);
    wm_area(WM_AREA_MAIN)->add_child(table, false);
    return table;
}

void close_table(TABLE* table) {
    wm_destroy_object(table);
    // Cells and menu items are retired while their grids are freed: each sweep frees one level more.
    for (int32_t sweep = 0; sweep < 4; ++sweep) wm_free_retired_objects();
}

// Counting starts at row 1 because row 0 holds the headings, which the heading click benchmark
// picks from there.
int32_t cell_widgets(const TABLE& table) {
    int32_t count = 0;
    for (int32_t r = 1; r < table.grid->get_row_count(); ++r)
        for (int32_t c = 0; c < table.grid->column_count; ++c)
            if (table.grid->get_cell(r, c) != nullptr) ++count;
    return count;
}

void build_and_draw(benchmark::State& state, bool paged) {
    open_screen();
    // Generates the records before timing starts; otherwise the first table opened in the loop
    // would include that work.
    owner();
    int32_t widgets = 0;
    for (auto _ : state) {
        TABLE* table = open_table(paged);
        wm_run_frame();
        widgets = cell_widgets(*table);
        // Destroying the table is left out of the time, while every iteration still builds a new
        // one.
        state.PauseTiming();
        close_table(table);
        state.ResumeTiming();
    }
    state.counters["widgets"] = widgets;
}

void BM_TableBuildFirstFramePaged(benchmark::State& state) { build_and_draw(state, true); }
BENCHMARK(BM_TableBuildFirstFramePaged)->Unit(benchmark::kMillisecond);

void BM_TableBuildFirstFrameScrolled(benchmark::State& state) { build_and_draw(state, false); }
BENCHMARK(BM_TableBuildFirstFrameScrolled)->Unit(benchmark::kMillisecond);

void BM_TableHeadingClick(benchmark::State& state) {
    open_screen();
    TABLE* table = open_table(false);
    wm_run_frame();
    int32_t column = 0;
    for (auto _ : state) {
        // Calls the click handler directly with the heading cell, fetched again on each pass.
        // Moving to the next column each time, and from 15 back to 0, keeps the sort key changing
        // between text and number columns.
        TABLE::handle_callback(table->grid->get_cell(0, column), reinterpret_cast<intptr_t>(table), column);
        wm_run_frame();
        column = (column + 1) % COLUMNS;
    }
    close_table(table);
}
BENCHMARK(BM_TableHeadingClick)->Unit(benchmark::kMillisecond);

void BM_TablePageTurn(benchmark::State& state) {
    open_screen();
    TABLE* table = open_table(true);
    wm_run_frame();
    for (auto _ : state) {
        PAGE_SELECTOR* selector = table->page_selector;
        // Pages count from 1, and the last one wraps to the first: with 5 pages, 4 gives 5, and 5
        // gives 5 % 5 + 1 = 1.
        selector->set_current_page(selector->current_page % selector->num_pages + 1);
        TABLE::handle_callback(selector, reinterpret_cast<intptr_t>(table), 0);
        wm_run_frame();
    }
    close_table(table);
}
BENCHMARK(BM_TablePageTurn)->Unit(benchmark::kMillisecond);

void BM_TableWheelNotch(benchmark::State& state) {
    open_screen();
    TABLE* table = open_table(false);
    wm_run_frame();
    int32_t direction = 3;
    for (auto _ : state) {
        // Turns round when the next step would leave the valid range. If the last first record is
        // 100, row 99 cannot go to 102, so the step becomes -3 and the table moves to 96.
        if (table->scroll_row + direction > table->get_last_first_record() || table->scroll_row + direction < 0)
            direction = -direction;
        table->scroll_to_record(table->scroll_row + direction);
        wm_run_frame();
    }
    state.counters["widgets"] = cell_widgets(*table);
    close_table(table);
}
BENCHMARK(BM_TableWheelNotch)->Unit(benchmark::kMillisecond);

void BM_TableScrollBarDragToEnd(benchmark::State& state) {
    open_screen();
    TABLE* table = open_table(false);
    wm_run_frame();
    for (auto _ : state) {
        // Alternates between the top and the end, so each iteration jumps the full length of the
        // list.
        table->scroll_to_record(table->scroll_row == 0 ? table->get_last_first_record() : 0);
        wm_run_frame();
    }
    // Counted after the last jump, so it shows how many cells are alive once the scrolling is
    // done.
    state.counters["widgets"] = cell_widgets(*table);
    close_table(table);
}
BENCHMARK(BM_TableScrollBarDragToEnd)->Unit(benchmark::kMillisecond);

}  // namespace
