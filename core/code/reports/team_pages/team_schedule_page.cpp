// The schedule page "team_<id>_schedule_<month>.html": one month of the team's games as a calendar of
// week lines, Sunday to Saturday, with links to the other months.
#include <cstdio>
#include <string>

#include "database/database.h"
#include "model/team/team.h"
#include "model/team/team_identity.h"
#include "model/world/scheduled_game.h"
#include "model/world/world.h"
#include "mytools/date_texts.h"
#include "mytools/enum_calendar_texts.h"
#include "mytools/ui_services.h"
#include "reports/report_blocks.h"
#include "reports/templates_engine.h"
#include "reports/team_pages/team_pages.h"

namespace {

// Such a game is shown to every team of the league it belongs to, though the team's id is not
// among its two sides.
constexpr int16_t ALL_STAR_GAME_TYPE = 4;

// One day of the month as the calendar shows it.
struct SCHEDULE_DAY {
    // The ids start at -1 for a day without a game. add_game reads away_id to see whether the day
    // is taken, and the page writer reads game_id to see whether there is a game at all.
    int32_t home_id = -1;
    int32_t away_id = -1;
    int32_t game_id = -1;
    bool won = false;
    bool double_header = false;
    bool all_star = false;
    std::string home_abbr;
    std::string away_abbr;
    std::string time;
    std::string result;
    // These point to teams held by the database and stay null when an id finds no team.
    TEAM* home = nullptr;
    TEAM* away = nullptr;
};

// Gives null for an id outside 1 to the team count. It reads the database without a test, so the
// caller must know that it exists.
TEAM* schedule_team(int32_t id) {
    if (id < 1 || id > gs_game_database->teams.get_count()) return nullptr;
    return gs_game_database->get_team(id);
}

// Merges one game into its day. With a second game the ids, teams and time are those of the game
// added last, while the results are strung together.
void add_game(SCHEDULE_DAY& day, const SCHEDULED_GAME& game, int32_t team_id) {
    const bool all_star = game.game_type == ALL_STAR_GAME_TYPE;
    // An All-Star game takes an empty day only and does not displace a game already entered.
    if (all_star && day.away_id != -1) return;
    day.all_star = all_star;
    day.game_id = game.game_id;
    // This must run before away_id is overwritten below: it looks at the id left by an earlier
    // game, and afterwards every day would seem to have two.
    if (day.away_id > 0) day.double_header = true;
    day.time = get_time_of_day_string(static_cast<int16_t>(game.time)).c_str();
    day.home_id = game.home_team;
    day.away_id = game.away_team;
    day.home = schedule_team(game.home_team);
    day.away = schedule_team(game.away_team);
    day.home_abbr = day.home != nullptr ? day.home->abbr.c_str() : "";
    day.away_abbr = day.away != nullptr ? day.away->abbr.c_str() : "";
    // An unplayed game leaves result as it was. An empty result is how fill_day_cell knows a day
    // that is still to come.
    if (game.played == 0) return;
    if (!day.result.empty()) day.result += "<BR>";
    if (all_star) {
        // runs1 belongs to the home side and runs0 to the away side, so runs0 of 3 and runs1 of 5
        // read "5-3". Neither side is the page's team, so there is no win or loss.
        day.result += std::to_string(game.runs1) + "-" + std::to_string(game.runs0);
        return;
    }
    // The score is turned to the team's view, own runs first: an away team with runs0 of 6 and
    // runs1 of 2 gets "WIN, 6-2".
    const bool home = game.home_team == team_id;
    const int32_t own = home ? game.runs1 : game.runs0;
    const int32_t other = home ? game.runs0 : game.runs1;
    if (own > other) {
        day.result += "WIN, " + std::to_string(own) + "-" + std::to_string(other);
        // Nothing sets this back, so one win in a double header is enough for the day to use the
        // won cell.
        day.won = true;
    } else {
        day.result += "LOSS, " + std::to_string(own) + "-" + std::to_string(other);
    }
}

// There is one template per kind of cell, shared by all days of that kind, so the filled text must
// be copied out before the next day is set.
struct CELL_TEMPLATES {
    TEMPLATES_ENGINE* home;
    TEMPLATES_ENGINE* away;
    TEMPLATES_ENGINE* off;
    TEMPLATES_ENGINE* empty;
    TEMPLATES_ENGINE* won;
    TEMPLATES_ENGINE* lost;
    TEMPLATES_ENGINE* asg;
    TEMPLATES_ENGINE* asg_played;
};

// Picks the template that fits the day, fills it and returns it; the caller reads the buffer. The
// order of the tests matters: All-Star comes first since the team is on neither side, and a result
// comes before home or away since a played day has its own cells.
TEMPLATES_ENGINE* fill_day_cell(const CELL_TEMPLATES& t, const SCHEDULE_DAY& day, int16_t number, int32_t team_id) {
    TEMPLATES_ENGINE* cell;
    if (day.all_star) cell = day.result.empty() ? t.asg : t.asg_played;
    else if (!day.result.empty()) cell = day.won ? t.won : t.lost;
    else if (day.away_id == team_id) cell = t.away;
    else if (day.home_id == team_id) cell = t.home;
    else cell = t.off;
    cell->clear_token_values();
    char text[16];
    std::snprintf(text, sizeof text, "%hd", number);
    cell->set_token_value("DAY", text);
    // A day off shows its number alone; the tokens below describe a game.
    if (cell == t.off) return cell;
    const std::string suffix = day.double_header ? " (2)" : "";
    if (day.all_star) {
        cell->set_token_number("TEAM_ID1", day.away_id);
        cell->set_token_text("TEAM_ABBR1", day.away_abbr.c_str());
        cell->set_token_number("TEAM_ID2", day.home_id);
        cell->set_token_text("TEAM_ABBR2", (day.home_abbr + suffix).c_str());
    } else {
        // The opponent is the side that isn't the team: an away team gets the home club's id,
        // abbreviation and logo with "@", a home team gets the visitors' with "vs".
        const bool away = day.away_id == team_id;
        const TEAM* opponent = away ? day.home : day.away;
        cell->set_token_number("TEAM_ID", away ? day.home_id : day.away_id);
        cell->set_token_text("TEAM_ABBR", ((away ? day.home_abbr : day.away_abbr) + suffix).c_str());
        cell->set_token_value("VS_AT", away ? "@" : "vs");
        // An opponent that was not found leaves an empty file name here instead of a null pointer
        // being followed.
        cell->set_numbered_image_tokens(opponent != nullptr ? get_logo_file_name(*opponent, true).c_str() : "",
                                        "TEAM_LOGO_");
    }
    cell->set_token_text("TIME", day.time.c_str());
    if (!day.result.empty()) {
        // The text may hold a <BR> between the results of two games, so it is set as a value and
        // not as text.
        cell->set_token_value("RESULT", day.result.c_str());
        cell->set_token_number("GAME_ID", day.game_id);
    }
    return cell;
}

}  // namespace

// Gathers the month's games into one slot per day, then lays the slots out as weeks of seven cells
// and puts each week that holds a day into the page. The file name is returned whether or not the
// page could be written.
ZIRK_STRING write_team_schedule_page(int32_t team_id, int32_t month) {
    const CALENDAR_DATE today = report_world_date();
    // The month is settled before the file name is built, so a request for month 0 names the file
    // after the current month.
    if (month < 1) month = today.month;
    char file_name[64];
    std::snprintf(file_name, sizeof file_name, "team_%d_schedule_%d.html", team_id, month);
    // A month past December (only a hand-made link asks for one) keeps its number in the name, is called "-"
    // and holds no day, so no game matches it.
    const int32_t shown_month = month <= 12 ? month : 0;
    // The database is tested here because schedule_team goes straight to it.
    TEAM* team = gs_game_database != nullptr ? schedule_team(team_id) : nullptr;
    if (team == nullptr) {
        error_msgbox("Wrong Team ID in team scheduler page");
        return file_name;
    }
    const FOLDER* folder = gs_game_database->get_folder(LEAGUE_FOLDER_HTML_TEAMS);
    TEMPLATES_ENGINE* page = TEMPLATES_ENGINE::get_template("team_scheduler_page.tpl");
    page->clear_token_values();
    add_head_bits(page);
    FILE* file = folder != nullptr ? page->open_target_file(file_name, *folder) : nullptr;
    // Without a folder or a file nothing is written, but a template has already been fetched, so
    // the release is needed on this way out too.
    if (file == nullptr) {
        release_templates_after_page();
        return file_name;
    }
    TEMPLATES_ENGINE* link_current = TEMPLATES_ENGINE::get_template("team_scheduler_page_link_current.tpl");
    TEMPLATES_ENGINE* link_other = TEMPLATES_ENGINE::get_template("team_scheduler_page_link_other.tpl");
    TEMPLATES_ENGINE* delimiter = TEMPLATES_ENGINE::get_template("team_scheduler_page_link_delimiter.tpl");
    TEMPLATES_ENGINE* line = TEMPLATES_ENGINE::get_template("team_scheduler_page_line.tpl");
    const CELL_TEMPLATES cells{TEMPLATES_ENGINE::get_template("team_scheduler_page_day_table_home.tpl"),
                               TEMPLATES_ENGINE::get_template("team_scheduler_page_day_table_away.tpl"),
                               TEMPLATES_ENGINE::get_template("team_scheduler_page_day_table_off.tpl"),
                               TEMPLATES_ENGINE::get_template("team_scheduler_page_day_table_empty.tpl"),
                               TEMPLATES_ENGINE::get_template("team_scheduler_page_day_table_won.tpl"),
                               TEMPLATES_ENGINE::get_template("team_scheduler_page_day_table_lost.tpl"),
                               TEMPLATES_ENGINE::get_template("team_scheduler_page_day_table_asg.tpl"),
                               TEMPLATES_ENGINE::get_template("team_scheduler_page_day_table_asg_played.tpl")};

    const int32_t year = today.year < 0 ? 0 : today.year;
    int32_t blanks = 0;
    int32_t days_in_month = 0;
    if (shown_month != 0) {
        CALENDAR_DATE first;
        first.set_date(shown_month, year, 1);
        // The weekday counts from 1 for Sunday, so it is one more than the empty cells before the
        // first: a month starting on weekday 4 has 3 blanks.
        blanks = first.get_day_of_week() > 0 ? first.get_day_of_week() - 1 : 0;
        days_in_month = get_days_in_month(year, shown_month);
    }

    // The header names the club once, before its own title.
    const std::string section =
        std::string("Schedule ") + get_month_string(shown_month, true).c_str() + " " + std::to_string(year);
    const std::string title = std::string(get_full_name(*team, true).c_str()) + " " + section;
    page->set_token_text("TITLE", title.c_str());
    page->set_token_value("TEAM_BG_COLOR", colour_text(get_background_color(*team)).c_str());
    page->set_token_value("TEAM_FG_COLOR", colour_text(get_text_color(*team)).c_str());
    if (today.is_set()) page->set_token_value("DATE", report_date_text(today, 2).c_str());
    fill_team_page_header(page, section.c_str(), team);

    // g_report_text is shared between reports, so it is emptied before the month links are
    // gathered in it.
    g_report_text.clear();
    for (int32_t m = 1; m <= 12; ++m) {
        // The delimiter goes before each month but the first, so none stands at either end of the
        // row.
        if (m > 1) {
            delimiter->clear_token_values();
            g_report_text += delimiter->get_work_buffer();
        }
        // Compared with the month asked for, not shown_month: for a month such as 13 none matches,
        // and all twelve are ordinary links.
        TEMPLATES_ENGINE* link = m == month ? link_current : link_other;
        link->clear_token_values();
        link->set_token_number("TEAM_ID", team_id);
        link->set_token_number("MONTH", m);
        link->set_token_value("MONTH_STRING", get_month_string(m, false).c_str());
        g_report_text += link->get_work_buffer();
    }
    page->set_token_value("LINKS", g_report_text.c_str());

    // Indexed by the day of the month, so 1 to 31 are used and slot 0 stays empty.
    SCHEDULE_DAY days[32];
    if (WORLD* world = gs_game_database->world) {
        for (int32_t i = 0; i < world->scheduled_games.get_count(); ++i) {
            const SCHEDULED_GAME* game = world->scheduled_games.get_as<SCHEDULED_GAME>(i);
            if (game == nullptr || game->deleted != 0 || shown_month == 0 || game->month != shown_month ||
                game->year != year)
                continue;
            // Two kinds of game are taken: those the team plays in, and the All-Star game of its
            // league.
            const bool own = game->home_team == team_id || game->away_team == team_id;
            const bool all_star = game->game_type == ALL_STAR_GAME_TYPE && game->league_id == team->league_id;
            // A day the calendar has no cell for is left out.
            if ((!own && !all_star) || game->day < 1 || game->day > 31) continue;
            // Games are added in the order of the world's list, which also decides the order of
            // the results in a double header.
            add_game(days[game->day], *game, team_id);
        }
    }

    // cell_number counts the places of the grid and day_number the days put into them. With 3
    // blanks and 30 days, cells 4 to 33 hold days 1 to 30, and the sixth week, which starts at
    // cell 36, stays without a day.
    int32_t cell_number = 0;
    int16_t day_number = 0;
    // Six weeks are needed at most: 6 blanks and 31 days take 37 cells, two more than five weeks
    // hold.
    for (int16_t week = 1; week <= 6; ++week) {
        line->clear_token_values();
        bool has_day = false;
        for (int16_t column = 1; column <= 7; ++column) {
            ++cell_number;
            TEMPLATES_ENGINE* cell;
            if (cell_number <= blanks || cell_number > blanks + days_in_month) {
                cell = cells.empty;
                cell->clear_token_values();
            } else {
                ++day_number;
                has_day = true;
                cell = fill_day_cell(cells, days[day_number], day_number, team_id);
            }
            char token[16];
            std::snprintf(token, sizeof token, "DAY_%hd", column);
            // The buffer is copied because the same cell template is filled again for a later day
            // and the links are edited in the copy.
            std::string filled = cell->get_work_buffer();
            if (has_day && days[day_number].all_star) {
                // The All-Star teams have no pages: their abbreviations stand without links.
                filled = without_team_page_links(filled, days[day_number].away_id);
                filled = without_team_page_links(filled, days[day_number].home_id);
            }
            if (has_day && days[day_number].game_id > 0)
                filled = without_missing_box_score_link(filled, days[day_number].game_id);
            line->set_token_value(token, filled.c_str());
        }
        // A week without a day leaves its LINE token unset, so no row of empty cells is put into
        // the page.
        if (!has_day) continue;
        char token[16];
        std::snprintf(token, sizeof token, "LINE_%hd", week);
        page->set_token_value(token, line->get_work_buffer().c_str());
    }
    set_page_footer(*page);
    // The footer and the week lines must be set before this writes the page. The templates are
    // released last, as page, line and the cells point to them.
    page->write_buffer_to_target_file(file);
    page->close_target_file(file);
    release_templates_after_page();
    return file_name;
}
