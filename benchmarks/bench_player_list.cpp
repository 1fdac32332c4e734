// Benchmarks of the player list panel over a world of 20,000 players (and 1,000 in scroll mode): building the
// panel (each player prepared once) and drawing its first page; a sort by last name, by a rating, by a
// statistic and by morale; a three-condition filter; a page turn. Every step is the panel's whole row build:
// filter and sort the list, make the cells of the page shown.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "database/database.h"
#include "framework/page_selector.h"
#include "framework/panel_frame.h"
#include "framework/table.h"
#include "framework/wexo_style_sets.h"
#include "model/league/league.h"
#include "model/player/player.h"
#include "model/team/team.h"
#include "model/world/world.h"
#include "mytools/table_filter.h"
#include "pages/lists/player_list_panel.h"
#include "test_support.h"
#include "wm_grid.h"
#include "wm_skin.h"
#include "wm_skin_access.h"
#include "wm_system.h"
#include "zirk/main_window.h"

namespace {

// A world of 30 clubs in one league; players with seeded ratings, ages, positions and a season line each.
struct BENCH_WORLD {
    // Declared first so that it is built before the database and destroyed after it. open_screen()
    // also takes the scratch data folder's path from this member.
    test_support::CUSTOM_DATA_ALIASES aliases;
    DATABASE db{nullptr};
    PTRARRAY all{20000, 1000};
    // Holds the same player objects as the first thousand entries of the full list, not copies, so
    // a change to one of these players shows in both.
    PTRARRAY thousand{1000, 100};

    BENCH_WORLD() {
        gs_game_database = &db;
        db.world = new WORLD;
        db.world->current_date.set_date(6, 2010, 1);
        auto* league = new LEAGUE;
        league->league_id = 1;
        league->name = "Fenwold League";
        league->abbr = "FL";
        league->league_level = 1;
        league->season_year = 2010;
        db.world->leagues.add(league);
        for (int32_t t = 0; t < 30; ++t) {
            const std::string name = "Club " + std::to_string(t);
            auto* team = new TEAM(ZIRK_STRING(name.c_str()), ZIRK_STRING(("C" + std::to_string(t)).c_str()),
                                  ZIRK_STRING("Nicks"));
            team->league_id = 1;
            db.add_team(team);
        }
        // The fixed seed gives the same draws in each run, 0 to 32767 each. The order of the draws
        // is part of the data: a new one in the loop shifts all that follow.
        uint32_t seed = 4321;
        const auto next = [&seed]() {
            seed = seed * 1103515245u + 12345u;
            return static_cast<int32_t>((seed >> 16) & 0x7FFF);
        };
        for (int32_t i = 0; i < 20000; ++i) {
            auto* player = new PLAYER;
            player->first_name = db.add_first_name(("First" + std::to_string(next() % 500)).c_str());
            player->first_name_id = player->first_name->id;
            // With 20,000 players and at most 3,000 last names, many share a name, so the sort by
            // last name meets a lot of equal keys.
            player->last_name = db.add_last_name(("Last" + std::to_string(next() % 3000)).c_str());
            player->last_name_id = player->last_name->id;
            player->position = static_cast<uint8_t>(next() % 10 + 1);
            player->role = player->position == 1 ? 11 : 0;
            player->age = static_cast<int16_t>(18 + next() % 20);
            // The birth year follows from the age just drawn: an age of 25 gives 1985. The age
            // therefore has to be set before this line.
            player->date_of_birth.set_date(next() % 12 + 1, 2010 - player->age, next() % 28 + 1);
            player->bats = 1;
            player->throws = 1;
            player->team_id = next() % 30 + 1;
            player->league_id = 1;
            RATING_SET& r = player->ratings.shown_ratings;
            r.batting_ratings_overall.contact = static_cast<uint8_t>(next() % 200 + 1);
            r.batting_ratings_overall.power = static_cast<int16_t>(next() % 200 + 1);
            r.pitching_ratings_overall.stuff = static_cast<uint8_t>(next() % 200 + 1);
            // Copied only after the three draws above, so the shown and the true ratings are equal
            // for every player.
            player->ratings.true_ratings = r;
            player->morale = static_cast<int16_t>(next() % 100 + 1);
            db.add_player(player);
            all.add(player);
            if (i < 1000) thousand.add(player);
        }
        db.loaded = 1;
    }
};

BENCH_WORLD& bench_world() {
    static BENCH_WORLD world;
    return world;
}

// A 1024 x 768 window with the program's default skin, copied into the world's scratch data folder.
void open_screen() {
    // One window and one skin serve the whole program. Each benchmark calls this before its loop,
    // and calls after the first return at once.
    static bool opened = false;
    if (opened) return;
    opened = true;
    WINDOW_SETTINGS settings;
    settings.width = 1024;
    settings.height = 768;
    open_main_window(settings);
    namespace fs = std::filesystem;
    const fs::path source = fs::path(test_support::source_folder()) / "data" / "skins" / "fenwold default";
    // The folder belongs to the bench world's aliases, so this call builds the world if nothing
    // has yet. The skin's files have to be in place here before load_skin() runs below.
    const fs::path target = fs::path(bench_world().aliases.temp.path()) / "skins" / "fenwold default";
    fs::create_directories(target);
    fs::copy(source, target, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    // Only the copy loses this file; the skin in the source folder keeps its own. It goes after
    // the recursive copy, which would otherwise bring it back.
    fs::remove(target / "skin.bin");
    test_support::copy_program_fonts((target / "fonts").string());
    wm_system_build();
    load_skin("fenwold default", true);
    load_wexo_style_sets();
}

struct OPEN_LIST {
    PANEL_FRAME* frame = nullptr;
    PLAYER_LIST_PANEL* panel = nullptr;
};

OPEN_LIST open_list(const PTRARRAY& players) {
    OPEN_LIST list;
    list.frame = new PANEL_FRAME(skin_holder(), 0, 0, 1000, 700, "Players", nullptr, 0, 0, 0, nullptr, nullptr, 0);
    wm_area(WM_AREA_MAIN)->add_child(list.frame, true);
    list.panel = new PLAYER_LIST_PANEL(players, 990, 640, PLAYER_LIST_TEAM, 0, list.frame, 0, 0);
    list.frame->add_child(list.panel, true);
    // The panel has to hang in the frame, and the frame in the main area, before this runs.
    // Running one frame here makes the first page's drawing part of what the build benchmarks
    // time.
    wm_run_frame();
    return list;
}

// Destroys the frame alone, since the panel was added to it as a child, and then sweeps the
// retired objects several times so that closed lists do not pile up from one iteration to the
// next.
void close_list(OPEN_LIST& list) {
    wm_destroy_object(list.frame);
    for (int32_t sweep = 0; sweep < 5; ++sweep) wm_free_retired_objects();
}

void build_and_draw(benchmark::State& state, const PTRARRAY& players) {
    open_screen();
    for (auto _ : state) {
        OPEN_LIST list = open_list(players);
        // Closing is kept out of the measured time, but still happens in every iteration, so each
        // build starts without the list before it.
        state.PauseTiming();
        close_list(list);
        state.ResumeTiming();
    }
}

void BM_PlayerListBuild20000(benchmark::State& state) { build_and_draw(state, bench_world().all); }
BENCHMARK(BM_PlayerListBuild20000)->Unit(benchmark::kMillisecond);

void BM_PlayerListBuild1000Scrolled(benchmark::State& state) { build_and_draw(state, bench_world().thousand); }
BENCHMARK(BM_PlayerListBuild1000Scrolled)->Unit(benchmark::kMillisecond);

// Sorts by the column of the view, flipping the direction each time.
void sort_by(benchmark::State& state, const PTRARRAY& players, const char* view, int16_t column_id) {
    open_screen();
    OPEN_LIST list = open_list(players);
    TABLE& table = *list.panel->table;
    table.select_saved_view(view);
    // The chosen view gets a frame to take effect before its columns are searched and before the
    // timing starts.
    wm_run_frame();
    // Turns the column's id into its place among the columns displayed, which is what the heading
    // cell and the callback take. If column 101 is displayed third, shown becomes 2 and the click
    // goes to cell 2 of row 0.
    int32_t shown = -1;
    for (int32_t d = 0; d < table.current_view.get_displayed_count(); ++d)
        if (table.current_view.get_displayed_column(d)->id == column_id) shown = d;
    if (shown < 0) {
        state.SkipWithError("the view does not show the column");
        // The list is closed on this way out too; otherwise it would stay in the main area under
        // the next benchmark's list.
        close_list(list);
        return;
    }
    // A click on the heading: the column becomes the sort key, or turns its direction.
    for (auto _ : state) {
        TABLE::handle_callback(table.grid->get_cell(0, shown), reinterpret_cast<intptr_t>(&table), shown);
        wm_run_frame();
    }
    close_list(list);
}

// Each sort benchmark pairs a saved view with the id of a column that this view must display. A
// changed view or id that no longer fit together ends in the skip above, not in a time.
void BM_PlayerListSortLastName(benchmark::State& state) { sort_by(state, bench_world().all, "Batting Ratings", 4); }
BENCHMARK(BM_PlayerListSortLastName)->Unit(benchmark::kMillisecond);
void BM_PlayerListSortRating(benchmark::State& state) { sort_by(state, bench_world().all, "Batting Ratings", 101); }
BENCHMARK(BM_PlayerListSortRating)->Unit(benchmark::kMillisecond);
void BM_PlayerListSortStatistic(benchmark::State& state) { sort_by(state, bench_world().all, "Batting Stats 1", 511); }
BENCHMARK(BM_PlayerListSortStatistic)->Unit(benchmark::kMillisecond);
void BM_PlayerListSortMorale(benchmark::State& state) { sort_by(state, bench_world().all, "Financial Info", 26); }
BENCHMARK(BM_PlayerListSortMorale)->Unit(benchmark::kMillisecond);
// The same view and column as BM_PlayerListSortRating, so the two results differ by the list they
// are given.
void BM_PlayerListSortRating1000(benchmark::State& state) {
    sort_by(state, bench_world().thousand, "Batting Ratings", 101);
}
BENCHMARK(BM_PlayerListSortRating1000)->Unit(benchmark::kMillisecond);

// Only a condition with a range needs the second value; the others leave it at -1. The condition
// is enabled from the start.
TABLE_FILTER_CONDITION condition(int16_t id, uint8_t type, double value, double second = -1.0) {
    TABLE_FILTER_CONDITION c;
    c.id = id;
    c.type = type;
    c.value = value;
    c.secondary_value = second;
    c.enabled = 1;
    return c;
}

void filter_list(benchmark::State& state, const PTRARRAY& players) {
    open_screen();
    OPEN_LIST list = open_list(players);
    TABLE& table = *list.panel->table;
    TABLE_FILTER filter;
    filter.add_condition(condition(7, FILTER_OPERATOR_IS_BETWEEN, 22, 30));
    filter.add_condition(condition(101, FILTER_OPERATOR_IS_AT_LEAST, 8));
    filter.add_condition(condition(2, FILTER_OPERATOR_BEGINS_WITH, 0));
    // condition() takes numbers only, so the text is set afterwards on the stored condition. Index
    // 2 is the third one added, which makes the order of the add_condition() calls matter here.
    filter.get_condition(2)->set_string("last1");
    filter.get_condition(2)->logical_or = 1;
    int32_t shown = 0;
    for (auto _ : state) {
        table.apply_filter(filter);
        // Applying the filter, asking for the rebuild and running the frame are timed together.
        // The count of displayed players is read after the frame, when the rows have been built.
        table.request_rebuild();
        wm_run_frame();
        shown = player_list_state().displayed_players.get_count();
        state.PauseTiming();
        // Taken off outside the timing, so each iteration applies the filter to a table without
        // one.
        table.clear_filter();
        state.ResumeTiming();
    }
    state.counters["shown"] = shown;
    close_list(list);
}

void BM_PlayerListThreeConditionFilter(benchmark::State& state) { filter_list(state, bench_world().all); }
BENCHMARK(BM_PlayerListThreeConditionFilter)->Unit(benchmark::kMillisecond);
void BM_PlayerListThreeConditionFilter1000(benchmark::State& state) { filter_list(state, bench_world().thousand); }
BENCHMARK(BM_PlayerListThreeConditionFilter1000)->Unit(benchmark::kMillisecond);

void BM_PlayerListPageTurn(benchmark::State& state) {
    open_screen();
    OPEN_LIST list = open_list(bench_world().all);
    TABLE& table = *list.panel->table;
    for (auto _ : state) {
        // Read from the table anew for every turn instead of being held across the frame that
        // rebuilds the rows.
        PAGE_SELECTOR* selector = table.page_selector;
        // Steps to the next page and wraps at the end: of 5 pages, 4 leads to 5 and 5 leads to 1.
        // It needs at least one page, as the count is the divisor.
        selector->set_current_page(selector->current_page % selector->num_pages + 1);
        TABLE::handle_callback(selector, reinterpret_cast<intptr_t>(&table), 0);
        wm_run_frame();
    }
    close_list(list);
}
BENCHMARK(BM_PlayerListPageTurn)->Unit(benchmark::kMillisecond);

void BM_PlayerListScrollNotch1000(benchmark::State& state) {
    open_screen();
    OPEN_LIST list = open_list(bench_world().thousand);
    TABLE& table = *list.panel->table;
    int32_t direction = 3;
    for (auto _ : state) {
        // Turns round before a step would leave the valid range. With a last first record of 950,
        // row 948 plus 3 would be 951, so the step becomes -3 and the list goes to 945; at row 0
        // it turns down again.
        if (table.scroll_row + direction > table.get_last_first_record() || table.scroll_row + direction < 0)
            direction = -direction;
        table.scroll_to_record(table.scroll_row + direction);
        wm_run_frame();
    }
    close_list(list);
}
BENCHMARK(BM_PlayerListScrollNotch1000)->Unit(benchmark::kMillisecond);

}  // namespace
