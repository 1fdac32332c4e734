// The schedule grid: one row per day from the league's first game day to its last, one column per team, each
// cell the opponent (at home or away) or an off day.
#include <algorithm>
#include <string>
#include <vector>

#include "database/database.h"
#include "model/league/league.h"
#include "model/team/team.h"
#include "model/world/schedule_file.h"
#include "model/world/scheduled_game.h"
#include "model/world/world.h"
#include "model/world/world_services.h"
#include "mytools/date_texts.h"
#include "mytools/log_file.h"
#include "reports/league_pages/league_page_frame.h"
#include "reports/league_pages/league_pages.h"
#include "reports/report_blocks.h"
#include "reports/templates_engine.h"

namespace {

// One column per team, in print order for the whole report. The id and abbreviation stay fixed,
// while text and away belong to the day being gathered: the game loop fills them and write_row
// prints and resets them.
struct COLUMN {
    int32_t team_id = 0;
    std::string abbr;
    // The opponent's abbreviation on the open day; empty means no game, which prints as an off
    // day.
    std::string text;
    bool away = false;
};

struct GRID_TEMPLATES {
    TEMPLATES_ENGINE* row_start;
    TEMPLATES_ENGINE* empty;
    TEMPLATES_ENGINE* home;
    TEMPLATES_ENGINE* away;
    TEMPLATES_ENGINE* offday;
    TEMPLATES_ENGINE* row_end;
};

// The value goes into the template as it is, so callers pass finished HTML: digits, an entity, or
// text already run through html_text.
void write_cell(TEMPLATES_ENGINE* cell, const std::string& value, FILE* file) {
    cell->clear_token_values();
    cell->set_token_value("VALUE", value.c_str());
    cell->write_buffer_to_target_file(file);
}

// Prints one day and uses it up: the columns come back empty, ready for the next day. With off_day
// set, each team gets the off-day cell whatever its column holds.
void write_row(const GRID_TEMPLATES& t, const CALENDAR_DATE& date, std::vector<COLUMN>& columns, bool off_day, FILE* file) {
    t.row_start->clear_token_values();
    t.row_start->write_buffer_to_target_file(file);
    write_cell(t.empty, std::to_string(date.month), file);
    write_cell(t.empty, std::to_string(date.day), file);
    for (COLUMN& column : columns) {
        if (off_day || column.text.empty())
            write_cell(t.offday, "&#160;", file);
        else
            write_cell(column.away ? t.away : t.home, html_text(column.text.c_str()), file);
        // Without this reset a team that rests on the next day would show this day's opponent
        // again.
        column.text.clear();
        column.away = false;
    }
    t.row_end->clear_token_values();
    t.row_end->write_buffer_to_target_file(file);
}

// The game's date as the grid reads it: unset (0) when a part is out of range.
CALENDAR_DATE grid_date(const SCHEDULED_GAME& game) {
    CALENDAR_DATE date;
    // The month is checked before get_days_in_month is asked about it. Day 30 of month 2 fails
    // here, and the unset date makes the report skip the game.
    if (game.month < 1 || game.month > 12 || game.day < 1 || game.day > get_days_in_month(game.year, game.month) ||
        game.year < 1)
        return date;
    date.set_date(game.month, game.year, game.day);
    return date;
}

// 1464 days. It bounds the off-day rows between two neighbouring game days, so one game with a
// stray far-off year cannot fill the file with empty rows.
constexpr int32_t MAX_OFF_DAYS = 4 * 366;

}  // namespace

ZIRK_STRING build_schedule_grid_report(int32_t league_id) {
    LEAGUE_PAGE p;
    if (gs_game_database == nullptr || gs_game_database->world == nullptr ||
        !begin_league_page(p, league_id, "_schedule_grid.html", "league_schedule_grid_header.tpl"))
        // A league id that names no league writes nothing and names no page; a page that could not be
        // opened keeps its name.
        return league_page_not_written(p.league == nullptr ? std::string() : p.name);
    WORLD& world = *gs_game_database->world;
    TEMPLATES_ENGINE* data_header = TEMPLATES_ENGINE::get_template("league_schedule_grid_data_header.tpl");
    TEMPLATES_ENGINE* headline = TEMPLATES_ENGINE::get_template("league_schedule_grid_data_cell_headline.tpl");
    const GRID_TEMPLATES t{TEMPLATES_ENGINE::get_template("league_schedule_grid_row_start.tpl"),
                           TEMPLATES_ENGINE::get_template("league_schedule_grid_data_cell_empty.tpl"),
                           TEMPLATES_ENGINE::get_template("league_schedule_grid_data_cell_home.tpl"),
                           TEMPLATES_ENGINE::get_template("league_schedule_grid_data_cell_away.tpl"),
                           TEMPLATES_ENGINE::get_template("league_schedule_grid_data_cell_offday.tpl"),
                           TEMPLATES_ENGINE::get_template("league_schedule_grid_row_end.tpl")};
    TEMPLATES_ENGINE* data_footer = TEMPLATES_ENGINE::get_template("league_schedule_grid_data_footer.tpl");
    TEMPLATES_ENGINE* footer = TEMPLATES_ENGINE::get_template("league_schedule_grid_footer.tpl");
    // The title has to be set before the page buffer is written just below, as the header goes to
    // the file ahead of all rows.
    const std::string title = std::string("Schedule Grid ") + date_to_string(world.current_date, 2).c_str();
    set_league_page_title(p, title.c_str());
    p.page->write_buffer_to_target_file(p.file);

    PTRARRAY list(32, 32);
    p.league->get_teams(list);
    std::vector<SCHEDULE_ROW> teams;
    for (int32_t i = 0; i < list.get_count(); ++i) {
        if (const TEAM* team = list.get_as<TEAM>(i)) {
            // Sub-league and division serve only to order the columns; the columns themselves keep
            // just the team id.
            const int32_t division = p.league->get_team_division_index(team->sub_league_id, team->team_id);
            teams.push_back({static_cast<int16_t>(team->sub_league_id), static_cast<int16_t>(division), team->team_id});
        }
    }
    // Teams that compare equal stay in the order get_teams gave them.
    std::stable_sort(teams.begin(), teams.end(),
                     [](const SCHEDULE_ROW& a, const SCHEDULE_ROW& b) { return compare_schedule_rows(&a, &b) < 0; });
    std::vector<COLUMN> columns;
    for (const SCHEDULE_ROW& team : teams) {
        COLUMN column;
        column.team_id = team.team_id;
        column.abbr = gs_game_database->get_team_abbreviation(team.team_id).c_str();
        columns.push_back(column);
    }
    // Returns a pointer into the vector, so columns must not grow once this is in use. A team
    // outside the league's list gives null.
    auto column_of = [&](int32_t team_id) -> COLUMN* {
        for (COLUMN& column : columns)
            if (column.team_id == team_id) return &column;
        return nullptr;
    };

    data_header->clear_token_values();
    data_header->write_buffer_to_target_file(p.file);
    t.row_start->clear_token_values();
    t.row_start->write_buffer_to_target_file(p.file);
    // The M and D headings stand over the month and day cells that write_row puts before the team
    // cells; the two must keep the same count and order.
    write_cell(headline, "M", p.file);
    write_cell(headline, "D", p.file);
    for (const COLUMN& column : columns) write_cell(headline, html_text(column.abbr.c_str()), p.file);
    t.row_end->clear_token_values();
    t.row_end->write_buffer_to_target_file(p.file);

    std::vector<SCHEDULED_GAME*> games;
    for (int32_t i = 0; i < world.scheduled_games.get_count(); ++i) {
        SCHEDULED_GAME* game = world.scheduled_games.get_as<SCHEDULED_GAME>(i);
        if (game != nullptr && game->deleted == 0 && game->league_id == league_id) games.push_back(game);
    }
    // The loop below closes a day as soon as the date changes, so games of one day have to lie
    // next to each other and the days must ascend.
    std::stable_sort(games.begin(), games.end(), [](const SCHEDULED_GAME* a, const SCHEDULED_GAME* b) {
        return compare_scheduled_games_by_date(a, b, 1) < 0;
    });
    // The first row is the league's earliest game day, else its start date.
    CALENDAR_DATE row = get_league_first_game_date(world.scheduled_games, league_id);
    if (!row.is_set()) row = p.league->start_date;
    // Without games no day is open, and the grid ends after its heading row.
    bool row_open = !games.empty();
    for (SCHEDULED_GAME* game : games) {
        const CALENDAR_DATE date = grid_date(*game);
        // A game without a usable date is passed over and leaves the open day as it is.
        if (date.day == 0) continue;
        COLUMN* away = column_of(game->away_team);
        COLUMN* home = column_of(game->home_team);
        // Both teams need a column, since each cell is filled from the other team's abbreviation.
        // The game is logged and dropped before it can touch the open row.
        if (away == nullptr || home == nullptr) {
            add_to_log_file("league_pages",
                            ("schedule grid: game " + std::to_string(game->game_id) + " names a team without a column").c_str(),
                            false);
            continue;
        }
        // The first game of a new day prints the finished day and then the idle days between. With
        // games on the 3rd and the 6th, the first game of the 6th writes the 3rd, then the 4th and
        // 5th as off days, and the 6th stays open.
        if (row_open && !date.is_same_day(row)) {
            write_row(t, row, columns, false, p.file);
            // The days between, at most a few years of them (a date out of range ends the run).
            CALENDAR_DATE off = row;
            off.add_days(1);
            for (int32_t n = 0; n < MAX_OFF_DAYS && off.is_earlier_than(date) && !off.is_same_day(date); ++n) {
                write_row(t, off, columns, true, p.file);
                off.add_days(1);
            }
        }
        row = date;
        row_open = true;
        // A second game of the same team on one day overwrites the first, so a doubleheader shows
        // as one cell.
        away->text = home->abbr;
        away->away = true;
        home->text = away->abbr;
        home->away = false;
    }
    // The last day has no later game to close it, so it is written here.
    if (row_open) write_row(t, row, columns, false, p.file);
    data_footer->clear_token_values();
    data_footer->write_buffer_to_target_file(p.file);
    footer->clear_token_values();
    set_page_footer(*footer);
    footer->write_buffer_to_target_file(p.file);
    p.page->close_target_file(p.file);
    p.file = nullptr;
    return league_page_not_written(p.name);
}
