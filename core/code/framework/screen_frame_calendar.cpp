// The upper bar's title pictures and its calendar strip: the game date, the active league's phase, the
// manager's team and record, the play menu, the day buttons and the day cells with results, coming games
// and league events.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "database/database.h"
#include "framework/app_framework.h"
#include "framework/local_user.h"
#include "framework/screen_frame.h"
#include "framework/wexo_style_sets.h"
#include "model/league/league.h"
#include "model/league/league_records.h"
#include "model/staff/human_manager.h"
#include "model/team/team.h"
#include "model/world/schedule_store.h"
#include "model/world/scheduled_game.h"
#include "model/world/world.h"
#include "mytools/number_texts.h"
#include "mytools/ui_services.h"
#include "wm_button.h"
#include "wm_menu.h"
#include "wm_script.h"
#include "wm_skin_access.h"
#include "wm_style_set.h"
#include "wm_system.h"
#include "zirk/engine_messages.h"
#include "zirk/input_state.h"
#include "zirk/text_draw.h"
#include "zirk/zirk_string.h"

namespace {

// Bottom edge of the strip's widgets inside the centre label, and the offset from which
// set_title_script_images places the title picture, so changing it moves both.
constexpr int32_t STRIP_BOTTOM = 40;
constexpr int32_t CELL_LEAST_WIDTH = 160;

// Indexed by get_day_of_week() - 1, so the calendar's day 1 is Sunday.
const char* const WEEKDAYS[] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
// Indexed by a league's league_state. There are five names, so the state has to be checked against
// 4 before it is used here.
const char* const PHASES[] = {"Preseason", "Spring", "Season", "Playoffs", "Offseason"};

// Null while no game is loaded, without a human manager, or while the manager has no club (team_id
// 0 or less). Callers must handle null; the game database is only asked after these checks.
TEAM* managers_team() {
    const HUMAN_MANAGER* manager = current_manager();
    if (!game_is_loaded() || manager == nullptr || manager->team_id <= 0) return nullptr;
    return gs_game_database->get_team(manager->team_id);
}

// The ring lends the memory for the formatted text and dies with this function, so the result is
// handed out as a std::string of its own.
std::string date_text(const CALENDAR_DATE& date) {
    TEXT_BUFFER_RING ring;
    return format_date(ring, date, 2);
}

std::string full_name(const TEAM& team) { return std::string(team.name.c_str()) + " " + team.nickname.c_str(); }

// A label sized to its text at (x, y) inside the parent.
WM_SCRIPT* add_text(WM_SCREEN_OBJECT& parent, const WM_STYLE_SET& style, int32_t x, int32_t y, const std::string& text) {
    // The right and bottom edges lie one before the left and top ones. This empty rectangle makes
    // the label take its size from the text; the buttons in fill_day_cell use the same form.
    auto* label = new WM_SCRIPT(style, x, y, x - 1, y - 1, text.c_str());
    parent.add_child(label, true);
    // A text longer than the cell ends at the cell's edge, shortened there with "...".
    const int32_t room = parent.x + parent.width - label->x;
    // The width is kept at 1 or more, even where the label starts at or beyond the parent's right
    // edge. Otherwise the resize would get zero or a negative width.
    if (label->width > room) label->resize(std::max(room, 1), label->height);
    return label;
}

// Picks the style for an event's day cell: 1 leads to ss_top_calendar_event_one, 3 to
// ss_top_calendar_event_three, and 2, also the answer for unlisted types, to
// ss_top_calendar_event_two. fill_day_cell does this translation.
int32_t event_cell_background(int32_t type) {
    switch (type) {
    case 1:
    case 10:
    case 11:
    case 12:
    case 15:
    case 16: return 1;
    case 5:
    case 6:
    case 8:
    case 9:
    case 13: return 3;
    default: return 2;
    }
}

}  // namespace

// The comparison with the rounded value finds the whole numbers: 3.0 gives "3", while 2.5 goes on
// to the one-decimal form.
std::string games_behind_decimal_text(double games_behind) {
    if (games_behind == 0.0) return "-";
    if (games_behind == std::round(games_behind)) return std::to_string(static_cast<int32_t>(std::round(games_behind)));
    return double_to_string(games_behind, 1).c_str();
}

// With 85 wins, 77 losses and a pct of 0.5247 the text starts "85-77, .525, ". A perfect record
// keeps its first digit, "1.000", because only a leading '0' is skipped.
std::string team_record_text(const TEAM& team) {
    char pct[16];
    std::snprintf(pct, sizeof pct, "%.3f", team.pct);
    const char* shown = pct[0] == '0' ? pct + 1 : pct;  // the leading zero is dropped
    return std::to_string(team.w) + "-" + std::to_string(team.l) + ", " + shown + ", " + games_behind_text(team.gb) +
           " GB";
}

// Runs are given from the viewpoint of the team whose calendar is shown, its own first, whether it
// won or not. A null opponent leaves the name empty.
std::string played_game_text(bool home, int32_t own_runs, int32_t other_runs, const char* opponent, int32_t innings) {
    const bool won = own_runs > other_runs;  // a tie counts as a loss
    std::string text = won ? (home ? "Win vs " : "Win at ") : (home ? "Loss vs " : "Loss at ");
    text += opponent != nullptr ? opponent : "";
    text += ", " + std::to_string(own_runs) + "-" + std::to_string(other_runs);
    // Only games longer than nine innings show their length; a game of nine or fewer gets no
    // suffix.
    if (innings > 9) text += " (" + std::to_string(innings) + ")";
    return text;
}

// The width a one-line text takes in the style, its gaps included.
int32_t line_width_in(const WM_STYLE_SET& style, const std::string& text) {
    // Font id, width and height are resolved for the same target the text is measured on, so the
    // result matches what is drawn there. Negative gaps count as 0.
    const IMAGE& target = wm_target();
    return get_text_width(target, false, style.resolved_font_id(target), style.resolved_font_width(target),
                          style.resolved_font_height(target), text.c_str()) +
           std::max<int32_t>(style.border_left_gap, 0) + std::max<int32_t>(style.border_right_gap, 0);
}

// The opponent's name in a day cell's line, whole where the line fits the cell; where it would not, the name
// is cut short (ending in a full stop) so that the score and the rest of the line stay to be seen.
std::string opponent_that_fits(const WM_STYLE_SET& style, const std::string& line, const std::string& opponent,
                               int32_t room) {
    // The name's place is looked up in the finished line, so line must contain opponent exactly as
    // it was put in. An empty name, a name not found, or a line that already fits returns the name
    // unchanged.
    const size_t at = line.find(opponent);
    if (opponent.empty() || at == std::string::npos || line_width_in(style, line) <= room) return opponent;
    std::string name = opponent;
    // One character goes per round and the whole line is measured again with the full stop in
    // place. Trailing spaces go too, so "San Jose" shrinks to "San." and not to "San .". At least
    // one character stays, so in a very narrow cell the line may still be too wide.
    while (name.size() > 1) {
        name.pop_back();
        while (!name.empty() && name.back() == ' ') name.pop_back();
        const std::string shorter = line.substr(0, at) + name + "." + line.substr(at + opponent.size());
        if (line_width_in(style, shorter) <= room) break;
    }
    return name + ".";
}

// The count is rounded down and the width is then spread over the cells: 482 gives 3 cells of 161,
// together 483. Rounding can therefore carry the row past width_left by up to half a pixel per
// cell. Below 160 there are no cells and cell_width is 0.
int32_t day_cell_count(int32_t width_left, int32_t& cell_width) {
    cell_width = 0;
    const int32_t count = width_left / CELL_LEAST_WIDTH;
    if (count <= 0) return 0;
    cell_width = static_cast<int32_t>(std::lround(static_cast<double>(width_left) / count));
    return count;
}

// Needs centre_label, which becomes the parent of all widgets made here. The display comes first
// because the schedule button and the day cells are placed from its width. The play menu and the
// simulate button are placed from the right edge instead.
int32_t UPPER_AREA_PAGE::build_calendar_strip() {
    // A page without a width yet is laid out as if it were 1024 wide.
    const int32_t w = get_width() > 0 ? get_width() : 1024;
    const bool loaded = game_is_loaded();
    calendar_display = new WM_SCRIPT(ss_top_calendar_display, 0, 0, 260, STRIP_BOTTOM, "");
    centre_label->add_child(calendar_display, true);
    ++widgets;
    build_calendar_display();

    play_menu = new WM_MENU(w - 180, 0, w - 180 + 42, STRIP_BOTTOM - 1, ss_top_calendar_simulate, "", WM_PLACE_BELOW,
                            ss_menu_bar_menu_popup, &ss_menu_bar_menu_item, &ss_menu_bar_menu_item_alternate,
                            &ss_menu_bar_menu_separator, nullptr, nullptr, nullptr);
    centre_label->add_child(play_menu, true);
    ++widgets;
    fill_play_menu();

    simulate_button = new WM_BUTTON(ss_top_calendar_continue, -1008, page_handle_callback, w - 136, 0, w - 1,
                                    STRIP_BOTTOM, "", "Auto-play until tomorrow.", 0, WM_BUTTON_CLICK);
    centre_label->add_child(simulate_button, true);
    ++widgets;
    // user_is_in_control is only asked once a game is loaded. In an online league only the
    // commissioner may advance the date from here.
    if (loaded && !user_is_in_control()) simulate_button->set_enabled(false);

    const int32_t d = calendar_display->width;
    schedule_button = new WM_BUTTON(ss_top_calendar_icon, 16, page_handle_callback, d + 18, 0, d + 65, STRIP_BOTTOM, "",
                                    "Open league calendar screen.", 0, WM_BUTTON_CLICK);
    centre_label->add_child(schedule_button, true);
    ++widgets;
    if (!loaded) schedule_button->set_enabled(false);

    const int32_t x0 = d + 66;
    int32_t cell_width = 0;
    // The 216 kept free at the right holds the navigation buttons, a gap, and the play menu and
    // simulate button, which start at w - 180. With w 1024 and a display 260 wide, x0 is 326 and
    // 482 remain: 3 cells of 161, ending at 809.
    const int32_t count = day_cell_count(w - x0 - 216, cell_width);
    // Forgets the pointers of the last build without deleting the cells. refresh_quick_schedule
    // walks this list, so it may hold only cells of the current build.
    day_cells.clear();
    for (int32_t i = 0; i < count; ++i) {
        auto* cell = new WM_SCRIPT(ss_top_calendar_event, x0 + i * cell_width, 0, x0 + (i + 1) * cell_width - 1,
                                   STRIP_BOTTOM, "");
        centre_label->add_child(cell, true);
        day_cells.push_back(cell);
        ++widgets;
    }
    // The rectangle wheel_step tests the mouse against. It covers the day cells only; the
    // navigation buttons start at strip_right.
    strip_left = x0;
    strip_top = 0;
    strip_bottom = STRIP_BOTTOM;
    strip_right = x0 + count * cell_width;
    const int32_t n = strip_right;
    // Three buttons stacked in one column right of the last cell, together filling the height of
    // the strip from 0 to 40.
    const struct {
        const WM_STYLE_SET* style;
        int32_t top, bottom, command;
        const char* tooltip;
    } navigation[] = {{&ss_top_calendar_next, 0, 13, 106, "Show next day."},
                      {&ss_top_calendar_home, 14, 26, 107, "Set to today."},
                      {&ss_top_calendar_prev, 27, 40, 108, "Show previous day."}};
    for (const auto& button : navigation) {
        centre_label->add_child(new WM_BUTTON(*button.style, button.command, page_handle_callback, n, button.top, n + 16,
                                              button.bottom, "", button.tooltip, 0, WM_BUTTON_CLICK),
                                true);
        ++widgets;
    }
    // A fixed date stands in while no world is loaded. It is not shown, as refresh_quick_schedule
    // leaves the cells empty without a game.
    strip_date = CALENDAR_DATE();
    strip_date.set_date(1, 1980, 1);
    if (WORLD* world = loaded_world()) strip_date = world->current_date;
    // Must come after day_cells is filled and strip_date is set, since the refresh reads both.
    refresh_quick_schedule();
    return n + 16;
}

// The left half shows the date and, below it, the active league with its phase; the right half
// shows the manager's team and its record. Without a loaded world nothing is added, and without a
// team the right half stays empty.
void UPPER_AREA_PAGE::build_calendar_display() {
    WORLD* world = loaded_world();
    if (calendar_display == nullptr || world == nullptr) return;
    const int32_t d = calendar_display->width;
    const CALENDAR_DATE& today = world->current_date;
    const std::string date = std::string(get_weekday_abbreviation(today).c_str()) + ", " + date_text(today);
    auto* date_label = new WM_SCRIPT(ss_top_calendar_script_display, 0, 6, d / 2 - 8, 5, date.c_str());
    calendar_display->add_child(date_label, true);
    if (local_user().active_league_id > 0) {
        if (const LEAGUE* league = gs_game_database->get_league(local_user().active_league_id)) {
            std::string text = league->abbr.c_str();
            // A state beyond the last name in PHASES shows the league's abbreviation alone.
            if (league->league_state <= 4) text += std::string(" ") + PHASES[league->league_state];
            calendar_display->add_child(
                new WM_SCRIPT(ss_top_calendar_script_display_sub, 0, 22, d / 2 - 8, 21, text.c_str()), true);
        }
    }
    const TEAM* team = managers_team();
    if (team == nullptr) return;
    const std::string name = full_name(*team);
    const std::string tooltip = name + " Home Page";
    // The team's id travels as the button's value, so the handler of the command learns which home
    // page to open.
    calendar_display->add_child(new WM_BUTTON(ss_top_calendar_script_display, -1004, global_handle_callback, d / 2 - 8, 6,
                                              d - 1, 21, name.c_str(), tooltip.c_str(), team->team_id, WM_BUTTON_CLICK),
                                true);
    calendar_display->add_child(new WM_SCRIPT(ss_top_calendar_script_display_sub, d / 2 - 8, 22, d - 1, 38,
                                              team_record_text(*team).c_str()),
                                true);
}

// Without a world or a human manager the menu stays empty and disabled. A user not in control gets
// the full list, but disabled at the end.
void UPPER_AREA_PAGE::fill_play_menu() {
    WORLD* world = loaded_world();
    if (play_menu == nullptr) fatal_error_exit("%s", "UPPER_AREA_PAGE::create - unable to create play menu");
    if (world == nullptr || current_manager() == nullptr) {
        play_menu->set_enabled(false);
        return;
    }
    const std::pair<const char*, int32_t> auto_play[] = {{"Auto-Play Today", -1017},
                                                         {"Auto-Play until next Week", -1018},
                                                         {"Auto-Play until next Month", -1019},
                                                         {"Auto-Play until next Year", -1020},
                                                         {"Auto-Play until Date X", -1025}};
    for (const auto& [caption, command] : auto_play) play_menu->add_item(caption, 0, global_handle_callback, command, false);
    play_menu->add_item("Play Exhibition Game", 0, page_handle_callback, 98, true);
    play_menu->add_item("Watch Saved Replay", 0, page_handle_callback, 99, false);
    const int32_t league_id = local_user().active_league_id;
    const LEAGUE* league = league_id > 0 ? gs_game_database->get_league(league_id) : nullptr;
    bool events = false;
    if (league != nullptr) {
        // The league's coming events, earliest first; events of one date keep their order.
        std::vector<const LEAGUE_EVENT*> coming;
        for (int32_t i = 0; i < world->league_events.get_count(); ++i) {
            const auto* event = static_cast<const LEAGUE_EVENT*>(world->league_events.get(i));
            // Skips deleted events, those of other leagues and types from 27 up.
            if (event == nullptr || event->deleted != 0 || event->league_id != league_id || event->type >= 27) continue;
            // Strictly later than the game date: an event starting today is no longer a target to
            // play towards.
            if (!event->start_date.is_later_than(world->current_date)) continue;
            coming.push_back(event);
        }
        std::stable_sort(coming.begin(), coming.end(), [](const LEAGUE_EVENT* a, const LEAGUE_EVENT* b) {
            return a->start_date.is_earlier_than(b->start_date);
        });
        for (const LEAGUE_EVENT* event : coming) {
            const std::string caption = date_text(event->start_date) + ": " + event->name.c_str();
            // The item carries the event's type, not its id or date. The last argument is true for
            // the first entry of this group only, be it an event or the playoffs entry below.
            play_menu->add_item(caption.c_str(), event->type, global_handle_callback, -1022, !events);
            events = true;
        }
        // State 3 is "Playoffs" in PHASES. The entry is offered only until a champion is recorded
        // for the current year.
        if (league->league_state == 3 && league->get_champion_of_year(world->current_date.year) == 0)
            play_menu->add_item("Auto-Play until Playoffs end", 0, global_handle_callback, -1021, !events);
    }
    if (!user_is_in_control()) play_menu->set_enabled(false);
}

// Works on a copy of the date, so strip_date stays put. With strip_date on the 10th and three
// cells, they show the 9th, 10th and 11th.
void UPPER_AREA_PAGE::refresh_quick_schedule() {
    CALENDAR_DATE date = strip_date;
    date.subtract_days(1);
    for (WM_SCRIPT* cell : day_cells) {
        if (cell == nullptr) continue;
        // The old contents go before the refill, otherwise each refresh would stack new labels on
        // the old. Pointers to labels, buttons or menus inside a cell do not outlive a refresh.
        cell->delete_children(false, true);
        if (game_is_loaded()) fill_day_cell(*cell, date);
        cell->redraw();
        date.add_days(1);
    }
}

// Needs a loaded world, which it uses unchecked; refresh_quick_schedule tests for a loaded game
// first. The cell must be empty on entry. It gets a background, the day, the manager's games and,
// where allowed, a small menu.
void UPPER_AREA_PAGE::fill_day_cell(WM_SCRIPT& cell, const CALENDAR_DATE& date) {
    WORLD* world = loaded_world();
    const CALENDAR_DATE& today = world->current_date;
    const int32_t league_id = local_user().active_league_id;
    const LEAGUE_EVENT* event = world->find_league_event_on(league_id, date);
    // An event that is already over is treated as none: no name, no colour.
    const bool has_event = event != nullptr && event->event_over == 0;
    if (has_event) {
        const int32_t kind = event_cell_background(event->type);
        const WM_STYLE_SET& style =
            kind == 1 ? ss_top_calendar_event_one : (kind == 3 ? ss_top_calendar_event_three : ss_top_calendar_event_two);
        // The coloured label spans the whole cell, so it is added before the texts that lie on it.
        cell.add_child(new WM_SCRIPT(style, 0, 0, cell.width - 1, cell.height - 1, ""), true);
        add_text(cell, ss_top_calendar_script_event, 4, 16, event->name.c_str());
    } else if (date.is_same_day(today)) {
        cell.add_child(new WM_SCRIPT(ss_top_calendar_event_two, 0, 0, cell.width - 1, cell.height - 1, ""), true);
    }
    // A weekday below 1 is raised to 1, so the index into WEEKDAYS cannot become negative.
    const std::string day = std::string(WEEKDAYS[std::max(1, date.get_day_of_week()) - 1]) + ", " + date_text(date);
    add_text(cell, ss_top_calendar_script_day, 4, 4, day);

    const HUMAN_MANAGER* manager = current_manager();
    const TEAM* team = managers_team();
    int32_t unplayed_game = 0, unplayed_opponent = 0;
    if (manager != nullptr && manager->league_id > 0) {
        PTRARRAY games(0, 0);
        get_games_on_date(world->scheduled_games, games, manager->league_id, date);
        // Without a team own is 0, and the loop that writes the lines does not run.
        const int32_t own = team != nullptr ? team->team_id : 0;
        int32_t involving = 0;
        for (int32_t i = 0; i < games.get_count(); ++i) {
            const auto* game = static_cast<const SCHEDULED_GAME*>(games.get(i));
            if (game->deleted == 0 && (game->home_team == own || game->away_team == own)) ++involving;
        }
        // Lines are stacked upwards, 14 apart: two games stand at 26 and 12. A single game stands
        // at 22, or at 26 when an event's name takes the middle of the cell. The games are
        // therefore counted before the first line is placed.
        int32_t y = has_event || involving > 1 ? 26 : 22;
        for (int32_t i = 0; i < games.get_count() && own > 0; ++i) {
            const auto* game = static_cast<const SCHEDULED_GAME*>(games.get(i));
            if (game->deleted != 0 || (game->home_team != own && game->away_team != own)) continue;
            const bool home = game->home_team == own;
            const int32_t opponent_id = home ? game->away_team : game->home_team;
            const TEAM* opponent = gs_game_database->get_team(opponent_id);
            WM_BUTTON* line = nullptr;
            if (game->played != 0) {
                // With scores hidden a played game gets no line at all, as its text and colour
                // would both give the result away. Skipping it also leaves y unchanged for the
                // next game.
                if (local_user().hide_scores != 0) continue;
                // Side 1 is the home team.
                const int32_t own_runs = home ? game->runs1 : game->runs0;
                const int32_t other_runs = home ? game->runs0 : game->runs1;
                // A tie is red, in step with played_game_text, which words it as a loss.
                const WM_STYLE_SET& style =
                    own_runs > other_runs ? ss_top_calendar_script_day_green : ss_top_calendar_script_day_red;
                const std::string name = opponent != nullptr ? opponent->name.c_str() : "";
                // The line is composed twice: first with the full name to measure it, then with
                // the name that fits. The 8 taken off the width leaves 4 on either side, matching
                // the line's left offset.
                const std::string whole = played_game_text(home, own_runs, other_runs, name.c_str(), game->innings);
                const std::string text = played_game_text(
                    home, own_runs, other_runs, opponent_that_fits(style, whole, name, cell.width - 8).c_str(),
                    game->innings);
                line = new WM_BUTTON(style, 600000, page_handle_callback, 4, y, 3, y - 1, text.c_str(), nullptr,
                                     game->game_id, WM_BUTTON_CLICK);
            } else {
                // A coming game whose opponent is not in the database gets no line and is not
                // remembered for the play menu below.
                if (opponent == nullptr) continue;
                const std::string name = opponent->name.c_str();
                const std::string whole = std::string(home ? "vs " : "at ") + name;
                const std::string text = std::string(home ? "vs " : "at ") +
                                         opponent_that_fits(ss_top_calendar_script_day, whole, name, cell.width - 8);
                // Uses the same command as the team button of the calendar display, here with the
                // opponent's id.
                line = new WM_BUTTON(ss_top_calendar_script_day, -1004, global_handle_callback, 4, y, 3, y - 1,
                                     text.c_str(), nullptr, opponent_id, WM_BUTTON_CLICK);
                unplayed_game = game->game_id;
                unplayed_opponent = opponent_id;
            }
            cell.add_child(line, true);
            y -= 14;
        }
    }
    // Past days get no menu, nor do any days when the user is not in control.
    if (!user_is_in_control() || !date.is_same_day_or_later(today)) return;
    const bool is_today = date.is_same_day(today);
    // Today's menu only offers to play a game, so it is left out when no unplayed game was found
    // above.
    if (is_today && unplayed_game == 0) return;
    auto* menu = new WM_MENU(cell.width - 20, 0, cell.width - 1, 19, ss_top_calendar_menu, "", WM_PLACE_BELOW,
                             ss_menu_bar_menu_popup, &ss_menu_bar_menu_item, &ss_menu_bar_menu_item_alternate,
                             &ss_menu_bar_menu_separator, nullptr, nullptr, nullptr);
    cell.add_child(menu, true);
    if (is_today) {
        const TEAM* opponent = gs_game_database->get_team(unplayed_opponent);
        const std::string caption = "Play Game against " + (opponent != nullptr ? full_name(*opponent) : std::string());
        menu->add_item(caption.c_str(), unplayed_game, page_handle_callback, 109, false);
    } else {
        const std::string caption = "Auto-Play until " + date_text(date);
        // The item's value is the distance in days between this cell's date and the game date.
        menu->add_item(caption.c_str(), CALENDAR_DATE::get_days_difference(date, today), page_handle_callback, 110,
                       false);
    }
}

// Positive moves forward, negative back; the sign is turned for subtract_days. For 0 without a
// loaded world the date stays as it is, but the cells are still rebuilt.
void UPPER_AREA_PAGE::move_strip_date(int32_t days) {
    if (days > 0) strip_date.add_days(days);
    else if (days < 0) strip_date.subtract_days(-days);
    else if (WORLD* world = loaded_world()) strip_date = world->current_date;
    refresh_quick_schedule();
}

// Reads the shared input state and turns wheel clicks over the day cells into days. The
// comparisons are strict, so the edges of the rectangle do not count. The answer is 0 in every
// case.
int32_t UPPER_AREA_PAGE::wheel_step() {
    const int32_t x = input_state.mouse_x;
    const int32_t y = input_state.mouse_y;
    if (!(x > strip_left && x < strip_right && y > strip_top && y < strip_bottom)) {
        wheel_armed = false;
        return 0;
    }
    // The first call after the mouse enters the strip only arms the wheel and drops the clicks
    // gathered elsewhere; without this the strip would jump on entry. Leaving the strip disarms it
    // again.
    if (!wheel_armed) {
        wheel_armed = true;
        input_state.wheel_clicks = 0;
        return 0;
    }
    const int32_t notches = input_state.wheel_clicks;
    if (notches == 0) return 0;
    // The counter is cleared once read, so the same clicks do not move the date again on the next
    // call.
    input_state.wheel_clicks = 0;
    // Turned away from the user: earlier days.
    move_strip_date(-notches);
    return 0;
}

// Puts the kept pictures into their widgets, or hides a widget whose picture is empty. All three
// widgets are checked before anything changes, so a false answer leaves both pictures as they
// were.
bool UPPER_AREA_PAGE::set_title_script_images() {
    if (centre_label == nullptr) {
        error_msgbox("UPPER_AREA_PAGE::set_title_script_images - invalid title centre script");
        return false;
    }
    if (left_picture_widget == nullptr) {
        error_msgbox("UPPER_AREA_PAGE::set_title_script_images - invalid title left image");
        return false;
    }
    if (right_picture_widget == nullptr) {
        error_msgbox("UPPER_AREA_PAGE::set_title_script_images - invalid title right image");
        return false;
    }
    if (left_picture.has_pixels()) {
        // In the title strip between the calendar strip and the menu row (150 by 150 where the bar has room),
        // so that it covers neither the strip's buttons nor the menus.
        const int32_t menu_row = centre_label->height - get_skin_constant("UPPER_AREA_MENU_BAR_BUTTON_HEIGHT") - 8;
        // With a bar 200 high and menu buttons of 30, menu_row is 162 and the side 118. The clamp
        // keeps at least 1 pixel in a low bar and at most 150 in a high one.
        const int32_t side = std::clamp(menu_row - STRIP_BOTTOM - 4, 1, 150);
        // The picture's left edge is always 150 from the label's right end, so a smaller picture
        // leaves its free space on the right.
        left_picture_widget->move_to(centre_label->x + centre_label->width - 150, centre_label->y + STRIP_BOTTOM + 2);
        left_picture_widget->resize(side, side);
        // The picture is copied afresh before the alpha is applied to the widget's image, so
        // repeated calls do not fade it further. Only the low eight bits of the skin's value are
        // used.
        left_picture_widget->image.copy_from(left_picture);
        left_picture_widget->image.apply_alpha(
            static_cast<uint8_t>(get_skin_constant("UPPER_AREA_TITLE_LEFT_IMAGE_ALPHA") & 0xFF), false);
        left_picture_widget->show();
    } else {
        left_picture_widget->hide();
    }
    // Shown only when same_pictures is false, so one picture does not appear twice. Otherwise the
    // widget is hidden even if a picture is kept.
    if (right_picture.has_pixels() && !same_pictures) {
        right_picture_widget->resize(40, 40);
        right_picture_widget->image.copy_from(right_picture);
        right_picture_widget->image.apply_alpha(
            static_cast<uint8_t>(get_skin_constant("UPPER_AREA_TITLE_RIGHT_IMAGE_ALPHA") & 0xFF), false);
        right_picture_widget->show();
    } else {
        right_picture_widget->hide();
    }
    centre_label->redraw();
    return true;
}
