// The player page's game logs: one row per game of the player's game lines, with the date, the opponent
// and the result as links, his figures of the game and his season rates up to and including it (kept
// apart by league level and game type), and for pitchers the game score and the decision.
#include <string>

#include "database/database.h"
#include "framework/app_framework.h"
#include "model/player/player.h"
#include "model/stats/statistics_lines.h"
#include "model/stats/statistics_totals.h"
#include "model/stats/stats_spans.h"
#include "model/world/scheduled_game.h"
#include "mytools/number_texts.h"
#include "pages/player/player_page.h"
#include "wm_button.h"
#include "wm_grid.h"
#include "wm_script.h"
#include "wm_skin_access.h"

namespace {

// Running totals by league level (0..11) and game type (0..4).
constexpr int32_t RUNNING_LEVELS = 12;
constexpr int32_t RUNNING_TYPES = 5;
// Sixty slots, laid out level by level, with the five game types of one level side by side.
constexpr int32_t RUNNING_TOTALS = RUNNING_LEVELS * RUNNING_TYPES;

// The running total of the line's level and the game's type; null for a level or type outside them, whose
// row then shows no running figures.
int32_t running_index(int32_t level, int32_t game_type) {
    // Both bounds are checked before the product, because a type of 5 would otherwise land in the
    // next level's slots: level 2 with type 5 would give 15, which is level 3 with type 0. Callers
    // test for -1 before they index.
    if (level < 0 || level >= RUNNING_LEVELS || game_type < 0 || game_type >= RUNNING_TYPES) return -1;
    // Level 2 with type 3 gives 2 * 5 + 3 = 13; the highest pair, 11 and 4, gives 59, the last
    // slot.
    return level * RUNNING_TYPES + game_type;
}

// Writes one cell and moves column on by one, so a row is built by calling the put functions in
// caption order. The column moves on even when the grid does not take the cell, which keeps later
// figures under their own captions.
void put_text(WM_GRID& grid, int32_t row, int32_t& column, const std::string& text, const char* style) {
    auto* cell = new WM_SCRIPT(get_style_set(style), 0, 0, 0, 0, text.c_str());
    // A null result means the grid did not take the cell, so it is deleted here; after any other
    // result it must be left alone.
    if (grid.set_cell(column, row, cell) == nullptr) delete cell;
    ++column;
}
void put_number(WM_GRID& grid, int32_t row, int32_t& column, int32_t value) {
    put_text(grid, row, column, int_to_string(value).c_str(), "GRID_ENTRY_SMALL_RIGHT");
}
// Keeps the same column and ownership rules as put_text. What the button opens is carried by id or
// by value, depending on the caller.
void put_button(WM_GRID& grid, int32_t row, int32_t& column, const std::string& text, int32_t id, WM_CALLBACK callback,
                int32_t value) {
    auto* button = new WM_BUTTON(get_style_set("GRID_ENTRY_BUTTON"), id, callback, 0, 0, 10, 10, text.c_str(), nullptr,
                                 value, WM_BUTTON_CLICK);
    if (grid.set_cell(column, row, button) == nullptr) delete button;
    ++column;
}

// The date, opponent and result cells of the line's game; false when the game is not in the schedule.
struct GAME_LOG_SIDE {
    const SCHEDULED_GAME* game = nullptr;
    int32_t side = 0;  // 1 home, 0 away
};
// plain: the opponent and the result as texts (the game screen's views), else as links to the club and the box.
GAME_LOG_SIDE write_game_cells(WM_GRID& grid, int32_t row, int32_t& column, const SCHEDULED_GAME& game, int32_t team_id,
                           int32_t live_game_id, bool plain) {
    DATABASE* db = gs_game_database;
    // Every team id other than the home team's counts as the away side, so the opponent is then
    // the home team.
    GAME_LOG_SIDE found{&game, game.home_team == team_id ? 1 : 0};
    put_text(grid, row, column,
             std::to_string(game.month) + "/" + std::to_string(game.day) + "/" + std::to_string(game.year),
             "GRID_ENTRY_SMALL");
    const int32_t opponent = found.side == 1 ? game.away_team : game.home_team;
    const std::string abbreviation = db->get_team_abbreviation(opponent).c_str();
    const std::string versus = found.side == 1 ? abbreviation : "@" + abbreviation;
    if (plain) {
        put_text(grid, row, column, versus, "GRID_ENTRY_SMALL");
    } else {
        put_button(grid, row, column, versus, GLOBAL_OPEN_TEAM, global_handle_callback, opponent);
    }
    // runs1 belongs to the home team and runs0 to the away team. Going by side puts the player's
    // own team first: with runs0 3 and runs1 5, an away player reads "Loss, 3-5".
    const int32_t own = found.side == 1 ? game.runs1 : game.runs0;
    const int32_t other = found.side == 1 ? game.runs0 : game.runs1;
    const std::string result = std::string(own > other ? "Win" : "Loss") + ", " + std::to_string(own) + "-" +
                               std::to_string(other);
    // The live game shows no result, but its empty cell is still written so that the figures after
    // it start in the right column.
    if (game.game_id == live_game_id) {
        put_text(grid, row, column, "", "GRID_ENTRY_SMALL");
    } else if (plain) {
        put_text(grid, row, column, result, "GRID_ENTRY_SMALL");
    } else {
        // The game id travels inside the event id and the value stays 0, while the opponent button
        // above carries its team id as the value.
        put_button(grid, row, column, result, PLAYER_EVENT_GAME_BOX + game.game_id, page_handle_callback, 0);
    }
    return found;
}

}  // namespace

// The running totals must already include this game, since the record is printed as it stands
// after it: a pitcher at 4-2 who wins reads "W (5-2)".
std::string pitching_decision_text(int32_t player_id, const SCHEDULED_GAME& game, bool blown_save,
                                   const PITCHING_STATS& running) {
    std::string text;
    if (game.winning_pitcher == player_id) {
        text = "W (" + std::to_string(running.w) + "-" + std::to_string(running.l) + ")";
    } else if (game.losing_pitcher == player_id) {
        text = "L (" + std::to_string(running.w) + "-" + std::to_string(running.l) + ")";
    } else if (game.save_pitcher == player_id) {
        text = "SV (" + std::to_string(running.s) + ")";
    } else {
        text = "-";
    }
    // A blown save can stand beside another decision, so it is appended rather than chosen: "W
    // (5-2), BS (2)", or "BS (2)" alone in place of the dash.
    if (blown_save) {
        text = text == "-" ? "BS (" : text + ", BS (";
        text += std::to_string(running.bs) + ")";
    }
    return text;
}

// Like pitching_decision_text it expects totals that include this game, but it gives a single
// decision and tests the save first.
std::string game_screen_decision_text(int32_t player_id, const SCHEDULED_GAME& game, const PITCHING_STATS& running) {
    if (game.save_pitcher == player_id) return "SV (" + std::to_string(running.s) + ")";
    if (game.winning_pitcher == player_id)
        return "W (" + std::to_string(running.w) + "-" + std::to_string(running.l) + ")";
    if (game.losing_pitcher == player_id)
        return "L (" + std::to_string(running.w) + "-" + std::to_string(running.l) + ")";
    return "-";
}

// Seven full innings with 8 strikeouts, 5 hits, 2 runs, both earned, and 1 walk give 42 + 35 + 0 +
// 8 - 18 - 1 = 66. An earned run is counted in both r and er and so costs four points, an unearned
// one two.
int32_t pitching_game_score(const BASIC_PITCHING_STATS& line) {
    return 42 + 5 * line.ip + line.ipf + line.k - 2 * (line.ha + line.r + line.er) - line.bb;
}

void PLAYER_TAB_BUILDER::create_player_batting_game_log_tab() {
    PLAYER* player = begin_stats_tab();
    if (player == nullptr) return;
    // Captions, widths and the order of the cells written below must stay in step: three game
    // cells, ten figures, then four rates.
    static const char* const captions[] = {"Date", "Opp", "Result", "AB", "R",  "H",   "2B",  "3B",  "HR",
                                           "RBI",  "BB",  "K",      "SB", "AVG", "OBP", "SLG", "OPS"};
    static const int16_t widths[] = {-70, -50, -70, 80, 80, 80, 80, 80, 80, 80, 80, 80, 80, 100, 100, 100, 100};
    // The game screen's view captions its result as a figure, on the right.
    WM_GRID* grid = add_stats_grid(0, 17, captions, widths, game_screen_view() ? 2 : 3);
    BATTING_STATS running[RUNNING_TOTALS];
    // The row moves on only after a line is written, so a skipped line leaves no gap in the grid.
    int32_t row = 1;
    for (int32_t i = 0; i < player->lists().game_batting_lines.get_count(); ++i) {
        const auto* line = static_cast<const BASIC_BATTING_STATS*>(player->lists().game_batting_lines.get(i));
        const SCHEDULED_GAME* game = line != nullptr ? find_stats_game(line->game_id) : nullptr;
        // A line without a known game is left out of the running totals too, because the game type
        // that picks the total comes from the game.
        if (game == nullptr) continue;
        const int32_t index = running_index(line->level_id, game->game_type);
        // Accumulated before the row is written, so the rates include this game. They follow the
        // order of the list, which is taken as it comes.
        if (index >= 0) running[index].accumulate_basic_batting(*line);
        int32_t column = 0;
        write_game_cells(*grid, row, column, *game, line->team_id, live_game_id, game_screen_view());
        for (int32_t value : {line->ab, line->r, line->h, static_cast<int16_t>(line->d), static_cast<int16_t>(line->t),
                              static_cast<int16_t>(line->hr), line->rbi, line->bb, line->k, line->sb})
            put_number(*grid, row, column, value);
        // Without a running total the last four cells stay empty, while the game's own figures are
        // still shown.
        if (index >= 0) {
            const BATTING_STATS& total = running[index];
            for (double rate : {total.avg, total.obp, total.slg, total.ops})
                put_text(*grid, row, column, average_text(rate), "GRID_ENTRY_SMALL_RIGHT");
        }
        ++row;
    }
}

void PLAYER_TAB_BUILDER::create_player_pitching_game_log_tab() {
    PLAYER* player = begin_stats_tab();
    if (player == nullptr) return;
    static const char* const captions[] = {"Date", "Opp", "Result", "IP", "H",  "R",  "ER",  "HR",  "BB",
                                           "K",    "GB",  "FB",     "BF", "PI", "GSC", "DEC", "ERA"};
    static const int16_t widths[] = {-70, -50, -70, 80, 80, 80, 80, 80, 80, 80, 80, 80, 80, 80, 80, -75, 100};
    // The game screen's view: a narrower decision column without blown saves, its decision on the right.
    static const int16_t game_widths[] = {-70, -50, -70, 80, 80, 80, 80, 80, 80, 80, 80, 80, 80, 80, 80, -70, 100};
    const bool game_screen = game_screen_view();
    WM_GRID* grid = add_stats_grid(0, 17, captions, game_screen ? game_widths : widths, game_screen ? 2 : 3);
    PITCHING_STATS running[RUNNING_TOTALS];
    int32_t row = 1;
    for (int32_t i = 0; i < player->lists().game_pitching_lines.get_count(); ++i) {
        const auto* line =
            static_cast<const BASIC_PITCHING_STATS*>(player->lists().game_pitching_lines.get(i));
        const SCHEDULED_GAME* game = line != nullptr ? find_stats_game(line->game_id) : nullptr;
        if (game == nullptr) continue;
        const int32_t index = running_index(line->level_id, game->game_type);
        // This has to come before the decision and the earned run average, as both print totals
        // that include this game.
        if (index >= 0) running[index].accumulate_basic_pitching(*line);
        int32_t column = 0;
        const GAME_LOG_SIDE side = write_game_cells(*grid, row, column, *game, line->team_id, live_game_id, game_screen);
        put_text(*grid, row, column, innings_text(line->ip, line->ipf), "GRID_ENTRY_SMALL_RIGHT");
        for (int32_t value : {static_cast<int32_t>(line->ha), static_cast<int32_t>(line->r), static_cast<int32_t>(line->er),
                              static_cast<int32_t>(line->hra), static_cast<int32_t>(line->bb), static_cast<int32_t>(line->k),
                              static_cast<int32_t>(line->gb), static_cast<int32_t>(line->fb), static_cast<int32_t>(line->bf),
                              static_cast<int32_t>(line->pi)})
            put_number(*grid, row, column, value);
        // The game score is shown only to the starter of the player's own side; a reliever gets a
        // dash, which still fills the column.
        const int32_t starter = side.side == 1 ? game->starter1 : game->starter0;
        put_text(*grid, row, column, starter == player->id ? std::to_string(pitching_game_score(*line)) : "-",
                 "GRID_ENTRY_SMALL_RIGHT");
        // The decision sits inside this test because its record comes from the running total;
        // without one, both it and the average stay empty.
        if (index >= 0) {
            put_text(*grid, row, column,
                     game_screen ? game_screen_decision_text(player->id, *game, running[index])
                                 : pitching_decision_text(player->id, *game, line->bs > 0, running[index]),
                     game_screen ? "GRID_ENTRY_SMALL_RIGHT" : "GRID_ENTRY_SMALL");
            const PITCHING_STATS& total = running[index];
            // Worked out from the summed earned runs and innings, not by averaging the games' own
            // figures.
            put_text(*grid, row, column, era_text(total.er, total.ip, total.ipf), "GRID_ENTRY_SMALL_RIGHT");
        }
        ++row;
    }
}
