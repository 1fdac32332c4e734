// The league schedule page: its link, its build, the performances of the day and its actions.
#include "pages/simulation/league_schedule_page.h"

#include <algorithm>
#include <unordered_set>

#include "database/database.h"
#include "dialogs/edit_recap_dialog.h"
#include "framework/app_framework.h"
#include "framework/global_commands.h"
#include "framework/local_user.h"
#include "framework/page_factory.h"
#include "framework/page_links.h"
#include "framework/panel_frame.h"
#include "framework/person_picture.h"
#include "framework/screen_frame.h"
#include "model/league/league.h"
#include "model/league/league_records.h"
#include "model/player/player.h"
#include "model/staff/human_manager.h"
#include "model/stats/statistics_lines.h"
#include "model/team/team.h"
#include "model/world/schedule_store.h"
#include "model/world/scheduled_game.h"
#include "model/world/scheduled_game_orders.h"
#include "model/world/world.h"
#include "mytools/date_texts.h"
#include "mytools/log_file.h"
#include "mytools/pending_notice.h"
#include "mytools/ui_services.h"
#include "pages/browser/browser_page.h"
#include "pages/game/replay_opener.h"
#include "pages/simulation/sim_page.h"
#include "pages/standings/standings_tables.h"
#include "simulation/day/game_runner.h"
#include "simulation/day/world_day.h"
#include "simulation/game/game.h"
#include "wm_button.h"
#include "wm_date_selector.h"
#include "wm_grid.h"
#include "wm_menu.h"
#include "wm_script.h"
#include "wm_skin_access.h"
#include "wm_style_set.h"
#include "zirk/engine_messages.h"
#include "zirk/input_key_queue.h"
#include "zirk/input_state.h"
#include "zirk/platform_clock.h"
#include "zirk/ptrarray.h"

namespace {

// Gives nullptr both without a database and for a database without a world, so callers need a
// single test.
WORLD* schedule_world() { return gs_game_database != nullptr ? gs_game_database->world : nullptr; }

// Returns a copy, so the page can step shown_date back and forth without moving the world's own
// date. Without a world the result is a default CALENDAR_DATE.
CALENDAR_DATE schedule_today() {
    const WORLD* world = schedule_world();
    return world != nullptr ? world->current_date : CALENDAR_DATE{};
}

}  // namespace

// The layout is the league id, a flag byte, and, if the flag is 1, seven more bytes: day, month,
// year low, year high, hour, minute, second. The link constructor of LEAGUE_SCHEDULE_PAGE reads
// them by fixed position, so the order here must not change on its own.
void write_schedule_link(PAGE_LINK& link, int32_t league_id, bool has_date, const CALENDAR_DATE& date) {
    link.write_int(league_id);
    link.bytes += static_cast<char>(has_date ? 1 : 0);
    if (!has_date) return;
    link.bytes += static_cast<char>(date.day);
    link.bytes += static_cast<char>(date.month);
    // The year needs two bytes and goes out low byte first: 2031 is 0x07EF and is written as 0xEF,
    // 0x07. The reader joins them again as 0xEF | (0x07 << 8).
    const auto year = static_cast<uint16_t>(date.year);
    link.bytes += static_cast<char>(year & 0xFF);
    link.bytes += static_cast<char>(year >> 8);
    link.bytes += static_cast<char>(date.hour);
    link.bytes += static_cast<char>(date.minute);
    link.bytes += static_cast<char>(date.second);
}

// --- The page --------------------------------------------------------------------------------------------------

LEAGUE_SCHEDULE_PAGE::LEAGUE_SCHEDULE_PAGE() : PAGE_BASE(LEAGUE_SCHEDULE_PAGE_ID), shown_date(schedule_today()) {}

// The page starts on the current date and with league -1, and the link can replace both. An
// unreadable link shows a message and leaves these defaults standing.
LEAGUE_SCHEDULE_PAGE::LEAGUE_SCHEDULE_PAGE(const PAGE_LINK& link)
    : PAGE_BASE(LEAGUE_SCHEDULE_PAGE_ID), league_id(-1), shown_date(schedule_today()) {
    size_t cursor = 0;
    int32_t id = 0;
    if (!link.read_int(cursor, id)) {
        error_msgbox("LEAGUE_SCHEDULE_PAGE::LEAGUE_SCHEDULE_PAGE - unable to read user id from page link");
        return;
    }
    league_id = id;
    // The bars open the page without a league (0): the current league stays.
    if (id > 0) local_user().active_league_id = id;
    // The cursor now stands on the flag byte. The date is read if the flag is set and all eight
    // bytes, the flag and the seven date bytes, are there; a link cut short keeps the current
    // date.
    if (cursor < link.bytes.size() && link.bytes[cursor] != 0 && cursor + 8 <= link.bytes.size()) {
        // The cast matters because char may be signed: a year byte of 0xEF would otherwise become
        // negative and spoil the joined year.
        const auto byte = [&](size_t at) { return static_cast<uint8_t>(link.bytes[cursor + at]); };
        const int32_t year = byte(3) | (byte(4) << 8);
        CALENDAR_DATE date;
        // The link stores the day before the month, but set_date_time takes month, year, day, so
        // bytes 2 and 1 are swapped here on purpose.
        date.set_date_time(byte(2), year, byte(1), byte(5), byte(6), byte(7));
        // A date that does not count as set is dropped, so shown_date keeps the current date.
        if (date.is_set()) shown_date = date;
    }
}

// The shown date is written just when has_date is set. A link without it reopens the page on
// whatever the current date is by then.
bool LEAGUE_SCHEDULE_PAGE::write_to_page_link(PAGE_LINK& link) {
    write_schedule_link(link, league_id, has_date != 0, shown_date);
    return true;
}

// Help is served first; when it has been, the base class's monitoring is skipped for this call.
int32_t LEAGUE_SCHEDULE_PAGE::monitor() {
    if (serve_page_help(LEAGUE_SCHEDULE_PAGE_ID)) return 0;
    return PAGE_BASE::monitor();
}

void LEAGUE_SCHEDULE_PAGE::follow_game_date() { shown_date = schedule_today(); }

// Refills games for league_id and shown_date, so both must be right before the call. The
// SCHEDULED_GAME pointers are borrowed from the world.
void LEAGUE_SCHEDULE_PAGE::load_games() {
    AUTO_PLAY_STATE& state = auto_play_state();
    // After an auto-play the page jumps to the date the world has reached. The flag is reset at
    // once; otherwise each later rebuild would overwrite the date the user has picked.
    if (state.returned) {
        shown_date = schedule_today();
        state.returned = false;
    }
    // Cleared before the test for a world, so that no pointers to earlier games remain when there
    // is none.
    games.clear();
    WORLD* world = schedule_world();
    if (world == nullptr) return;
    PTRARRAY list;
    get_games_on_date(world->scheduled_games, list, league_id, shown_date);
    for (int32_t i = 0; i < list.get_count(); ++i)
        if (auto* game = list.get_as<SCHEDULED_GAME>(i)) games.push_back(game);
    list.remove_all();
}

void LEAGUE_SCHEDULE_PAGE::create_page() {
    frame = nullptr;
    date_selector = nullptr;
    // The lower limit of 200 keeps the sizes worked out below positive while the page is still
    // tiny or unsized.
    const int32_t page_w = std::max(get_width(), 200);
    const int32_t page_h = std::max(get_height(), 200);
    LEAGUE* league = current_league_or_top();
    if (league == nullptr) {
        frame = new PANEL_FRAME(skin_holder(), 0, 0, page_w - 1, page_h - 1, "Schedule", nullptr, 0, -1, 0, nullptr,
                                nullptr, 0);
        add_child(frame, true);
        return;
    }
    // The page may have been opened without a league, so the id of the league really found is
    // stored first; load_games filters by it, and so do the actions later on.
    league_id = league->league_id;
    load_games();
    std::vector<SCHEDULED_GAME*> left, right;
    // Games are sorted into two columns by the home team's sub-league: id 0, or a home team that
    // cannot be found, goes left, and all other ids go right.
    for (SCHEDULED_GAME* game : games) {
        const TEAM* home = gs_game_database->get_team(game->home_team);
        (home == nullptr || home->sub_league_id == 0 ? left : right).push_back(game);
    }
    shown_games_of_team.clear();
    gather_home_runs();
    // The games of the human-run clubs first, then by date and start time.
    const auto before = [](const SCHEDULED_GAME* a, const SCHEDULED_GAME* b) {
        // The test must be strictly "less than": std::stable_sort requires equal games to compare
        // false both ways. Equal games then keep the order in which they were loaded.
        return compare_scheduled_games_human_first(a, b, 0) < 0;
    };
    std::stable_sort(left.begin(), left.end(), before);
    std::stable_sort(right.begin(), right.end(), before);

    const std::string name = league->name.c_str();
    frame = new PANEL_FRAME(skin_holder(), 0, 0, page_w - 1, page_h - 1, (name + " Schedule").c_str(), nullptr, 0, -1,
                            PANEL_FRAME_BOTTOM_HOLDERS, nullptr, nullptr, 0);
    add_child(frame, true);
    const std::string main =
        std::string(league->abbr.c_str()) + " Schedule: " + date_to_string(shown_date, 8).c_str();
    if (!set_title(main.c_str(), "", (name + " Schedule").c_str(), 0, 0, nullptr, &league->logo_image,
                   &league->logo_image)) {
        error_msgbox("LEAGUE_SCHEDULE_PAGE::create_page - unable to set title");
        return;
    }
    const int32_t w = frame->get_centre_width();
    const int32_t h = frame->get_centre_height();
    // The columns of 330 hold the game boxes, which run from 0 to 329, and those of 16 separate
    // them. Together they take 692 of the grid's width of 700.
    const int16_t weights[4] = {-330, -16, -330, -16};
    auto* grid = new WM_GRID(0, 0, 700, h - 1, 140, 4, weights, get_style_set("BLANK"), get_style_set("TABLE_SCROLLBAR"),
                             nullptr, 0);
    // The longer side sets the number of rows. With 5 games on the left and 3 on the right there
    // are 5 rows of boxes, each followed by a gap row, so 10 grid rows, and the last two cells on
    // the right are blank.
    const size_t pairs = std::max(left.size(), right.size());
    int32_t row = 0;
    for (size_t i = 0; i < pairs; ++i) {
        grid->set_row_layout(4, weights);
        grid->set_row_height(140);
        for (int32_t side = 0; side < 2; ++side) {
            const std::vector<SCHEDULED_GAME*>& column = side == 0 ? left : right;
            // A blank cell of the same size is used where the shorter side has run out and also
            // where no box could be made for a game.
            WM_SCREEN_OBJECT* box = i < column.size() ? create_game_box(*column[i]) : nullptr;
            if (box == nullptr) box = new WM_SCRIPT(get_style_set("BLANK"), 0, 0, 329, 139, "");
            // The sides 0 and 1 map to grid columns 0 and 2. A box the grid refuses has no owner,
            // so it is deleted here; the gap cells below are handled in the same way.
            if (grid->set_cell(side * 2, row, box) == nullptr) delete box;
        }
        ++row;
        // A thin gap between two rows of boxes: blank cells without words (a word would need a line's height).
        grid->set_row_height(4);
        for (int32_t column = 0; column < 4; ++column) {
            auto* gap = new WM_SCRIPT(get_style_set("BLANK"), 0, 0, 10, 3, "");
            if (grid->set_cell(column, row, gap) == nullptr) delete gap;
        }
        ++row;
    }
    frame->add_child(grid, true);
    // Cleared even if scores are hidden, so no results of an earlier build remain. With hidden
    // scores the performances are left out altogether, because their lines would give the results
    // away.
    performances.clear();
    if (local_user().hide_scores == 0) build_performances(*league, w);

    // The title bar.
    auto* today = new WM_BUTTON(get_style_set("PANEL_ACTION_BUTTON"), SCHEDULE_TODAY, page_handle_callback, 0, 0, 159,
                                20, "Jump to current Date", nullptr, 0, WM_BUTTON_CLICK);
    frame->add_title_object(today);
    frame->add_title_object(new WM_BUTTON(get_style_set("MENU_BAR_NAVIGATION_PAGE_NEXT"), SCHEDULE_NEXT_DAY,
                                          page_handle_callback, 0, 0, 19, 19, "    ", nullptr, 0, WM_BUTTON_CLICK));
    // The selector is kept in a member because handle_page recognises it by its pointer. The years
    // offered run from one before the shown year to fifty after it, so 2031 gives 2030 to 2081.
    date_selector = new DATE_SELECTOR(0, page_handle_callback, 239, 19, shown_date, shown_date.year - 1,
                                      shown_date.year + 50, "PANEL_FRAME", 0);
    frame->add_title_object(date_selector);
    frame->add_title_object(new WM_BUTTON(get_style_set("MENU_BAR_NAVIGATION_PAGE_BACK"), SCHEDULE_PREVIOUS_DAY,
                                          page_handle_callback, 0, 0, 19, 19, "    ", nullptr, 0, WM_BUTTON_CLICK));
    auto* hide = new WM_CHECK_BOX(get_style_set("GAME_CHECK_BOX"), SCHEDULE_HIDE_SCORES, page_handle_callback, 0, 0,
                                  "Hide Scores", 0);
    // The box is set from the user's setting on each build, and handle_page writes its state back
    // there.
    hide->set_checked(local_user().hide_scores != 0);
    frame->add_title_object(hide);
    frame->arrange_title_objects();
    // The menus are rebuilt with the page because their captions and enabled states depend on the
    // shown date.
    build_menus(*league);

    if (games.empty()) {
        auto* none = add_framed_grid(frame, 0, h / 2 - 20, w - 1, h / 2 + 20, 24, 1, nullptr, get_style_set("GRID_BLUE"),
                                     get_style_set("TABLE_SCROLLBAR"));
        auto* text = new WM_SCRIPT(get_style_set("GRID_TITLE"), 0, 0, 9, 9,
                                   "There are no games scheduled on the selected date!");
        if (none->set_cell(0, 0, text) == nullptr) delete text;
        frame->add_child(none, true);
    }
}

// Items with global_handle_callback are handled outside the page, while those with
// page_handle_callback come back to handle_page. That suits "Today" and "until selected Date",
// which work with the page's own games and date.
void LEAGUE_SCHEDULE_PAGE::build_menus(const LEAGUE& league) {
    const IMAGE& arrow = get_skin_image("MENU_ARROW_UP");
    // Both menus get the same look from here. They sit in the frame's bottom bar, so their popups
    // open upwards.
    const auto make_menu = [&](const char* caption) {
        auto* menu = new WM_MENU(0, 0, 159, 20, get_style_set("PANEL_ACTION_BUTTON"), caption, WM_PLACE_ABOVE,
                                 get_style_set("PANEL_MENU_POPUP"), &get_style_set("PANEL_MENU_ITEM"),
                                 &get_style_set("PANEL_MENU_ITEM_ALTERNATE"), &get_style_set("PANEL_MENU_SEPARATOR"),
                                 nullptr, nullptr, nullptr);
        menu->set_image(arrow);
        return menu;
    };
    const CALENDAR_DATE today = schedule_today();
    WM_MENU* play = make_menu("Auto-Play...");
    play->add_item("... until next Year", 0, global_handle_callback, AUTO_PLAY_YEAR, false);
    play->add_item("... until next Month", 0, global_handle_callback, AUTO_PLAY_MONTH, false);
    play->add_item("... until next Week", 0, global_handle_callback, AUTO_PLAY_WEEK, false);
    WM_BUTTON* today_item = play->add_item("Today", 0, page_handle_callback, SCHEDULE_PLAY_TODAY, false);
    // "Today" plays the games the page has loaded, and those belong to the shown date. It is
    // therefore enabled just while the shown day is the current day.
    if (today_item != nullptr) today_item->set_enabled(shown_date.is_same_day(today));
    const std::string to_date = std::string("... until selected Date: ") + date_to_string(shown_date, 2).c_str();
    WM_BUTTON* date_item = play->add_item(to_date.c_str(), 0, page_handle_callback, SCHEDULE_SIMULATE_TO_DATE, false);
    // The second test excludes the current day itself, which could otherwise pass as later because
    // of its time of day.
    if (date_item != nullptr) date_item->set_enabled(shown_date.is_later_than(today) && !shown_date.is_same_day(today));

    WM_MENU* events = make_menu("Auto-Play until Event...");
    std::vector<const LEAGUE_EVENT*> coming;
    if (const WORLD* world = schedule_world()) {
        for (int32_t i = 0; i < world->league_events.get_count(); ++i) {
            const auto* event = world->league_events.get_as<LEAGUE_EVENT>(i);
            // An event is offered if it belongs to this league, is neither deleted nor over, has a
            // type below 27 and starts after the current date.
            if (event == nullptr || event->deleted != 0 || event->event_over != 0 || event->league_id != league.league_id ||
                event->type >= 27 || !event->start_date.is_later_than(today))
                continue;
            coming.push_back(event);
        }
    }
    // The events are sorted before they become items, so the menu runs by date and events that
    // compare equal keep the world's order.
    std::stable_sort(coming.begin(), coming.end(), [](const LEAGUE_EVENT* a, const LEAGUE_EVENT* b) {
        return compare_league_events_by_date(a, b, 0) < 0;
    });
    for (const LEAGUE_EVENT* event : coming) {
        const std::string caption = std::string(date_to_string(event->start_date, 2).c_str()) + ": " + event->name.c_str();
        // The item hands the event's type to the global handler, not an id or a date.
        events->add_item(caption.c_str(), event->type, global_handle_callback, AUTO_PLAY_EVENT, false);
    }
    if (league.league_state == 3) events->add_item("End of Playoffs", 0, global_handle_callback, AUTO_PLAY_PLAYOFFS, false);
    // The popups are placed after the last item has been added, so their placement can take all
    // items into account.
    play->place_popup();
    events->place_popup();
    // A user who is not in control still sees both menus but cannot open them to start a run.
    if (!user_is_in_control()) {
        play->set_enabled(false);
        events->set_enabled(false);
    }
    frame->hide_bottom_objects();
    frame->add_bottom_object(play);
    frame->add_bottom_object(events);
    frame->arrange_bottom_objects();
}

// --- Performances of the day ---------------------------------------------------------------------------------------

std::vector<DAY_PERFORMANCE> score_day_performances(int32_t league_id, const std::vector<SCHEDULED_GAME*>& day_games) {
    std::vector<DAY_PERFORMANCE> scored;
    if (gs_game_database == nullptr || day_games.empty()) return scored;
    // The ids go into a set because each line of each player is tested against them. The slower
    // search in game_of runs just for lines that match.
    std::unordered_set<int32_t> ids;
    for (const SCHEDULED_GAME* game : day_games) ids.insert(game->game_id);
    const auto game_of = [&](int32_t id) -> const SCHEDULED_GAME* {
        for (const SCHEDULED_GAME* game : day_games)
            if (game->game_id == id) return game;
        return nullptr;
    };
    const PTRARRAY& players = gs_game_database->players;
    for (int32_t i = 0; i < players.get_count(); ++i) {
        auto* player = players.get_as<PLAYER>(i);
        if (player == nullptr) continue;
        DAY_PERFORMANCE day;
        day.player = player;
        // Position 1 is the pitcher. A player is judged by his listed position alone: a pitcher's
        // batting is ignored, and so is an inning pitched by a fielder.
        day.pitcher = player->position == 1;
        int32_t games = 0;
        if (day.pitcher) {
            for (int32_t k = 0; k < player->lists().game_pitching_lines.get_count(); ++k) {
                const auto* line = player->lists().game_pitching_lines.get_as<BASIC_PITCHING_STATS>(k);
                if (line == nullptr || line->league_id != league_id || ids.count(line->game_id) == 0) continue;
                ++games;
                // If a player appears in two games that day, his figures are added up, but the
                // game and the team kept are those of the last matching line.
                day.game = game_of(line->game_id);
                day.team_id = line->team_id;
                day.ip += line->ip;
                day.ipf += line->ipf;
                day.ha += line->ha;
                day.er += line->er;
                day.bb += line->bb;
                day.k += line->k;
                day.w += line->w;
                day.runs_allowed += line->r;
            }
            // A player without a matching line did not appear in these games and gets no entry.
            if (games == 0) continue;
            // ipf counts thirds of an inning and is carried into full innings. Lines of 6 and 2
            // thirds and 2 and 2 thirds add up to 8 innings and 4 thirds, which become 9 innings
            // and 1 third.
            day.ip += day.ipf / 3;
            day.ipf %= 3;
            // Works with all runs allowed, not just earned ones, and with full innings; the
            // leftover thirds do not count. Seven innings with a win, 2 runs, 5 hits and 8
            // strikeouts give 8 - 2.4 - 1.0 + 0.8 = 5.4.
            day.score = (day.ip + day.w) - 1.2 * day.runs_allowed - 0.2 * day.ha + 0.1 * day.k;
            // Eight or more full innings without a hit earn a large bonus. Nine such innings with
            // a win, no runs and 10 strikeouts go from 11 to 21.
            if (day.ha == 0 && day.ip >= 8) day.score += 10.0;
        } else {
            for (int32_t k = 0; k < player->lists().game_batting_lines.get_count(); ++k) {
                const auto* line = player->lists().game_batting_lines.get_as<BASIC_BATTING_STATS>(k);
                if (line == nullptr || line->league_id != league_id || ids.count(line->game_id) == 0) continue;
                ++games;
                day.game = game_of(line->game_id);
                day.team_id = line->team_id;
                day.ab += line->ab;
                day.h += line->h;
                day.d += line->d;
                day.t += line->t;
                day.hr += line->hr;
                day.rbi += line->rbi;
                day.r += line->r;
                day.bb += line->bb;
            }
            if (games == 0) continue;
            // Three hits with one home run, 4 runs batted in and 2 runs scored give 3 + 4 + 0.7 +
            // 1.0 = 8.7. Doubles, triples and walks are gathered for the text line and add nothing
            // of their own to the score.
            day.score = day.h + day.rbi + 0.7 * day.hr + 0.5 * day.r;
        }
        scored.push_back(day);
    }
    // Highest score first, and on equal scores the lower player id, so the same day always gives
    // the same ranking.
    std::stable_sort(scored.begin(), scored.end(), [](const DAY_PERFORMANCE& a, const DAY_PERFORMANCE& b) {
        if (a.score != b.score) return a.score > b.score;
        return a.player->id < b.player->id;
    });
    return scored;
}

// Works on the games load_games has put into the page, so it must run after that call, and on a
// frame that already exists.
void LEAGUE_SCHEDULE_PAGE::build_performances(const LEAGUE& league, int32_t width) {
    std::vector<DAY_PERFORMANCE> scored = score_day_performances(league.league_id, games);
    // resize is called just to shorten: with fewer than three entries it would add empty ones that
    // have no player.
    if (scored.size() > 3) scored.resize(3);
    performances = scored;
    // The boxes start at 708, to the right of the 700 wide game grid, and end at 1008 at the
    // latest. With a width of 740 the right edge would be 739, which leaves too little room, so no
    // boxes are drawn; the performances themselves are stored all the same.
    const int32_t right = std::min(width - 1, 1008);
    if (right <= 708 + 40) return;
    for (size_t rank = 0; rank < performances.size(); ++rank) {
        const DAY_PERFORMANCE& day = performances[rank];
        // Boxes are 114 high and 120 apart: the three ranks cover 0 to 114, 120 to 234 and 240 to
        // 354.
        const int32_t top = static_cast<int32_t>(rank) * 120;
        auto* box = new WM_SCRIPT(get_style_set("BOX_STATS"), 708, top, right, top + 114, "");
        frame->add_child(box, true);
        const int32_t box_w = box->width;
        const std::string title = "#" + std::to_string(rank + 1) + " Performance of the Day";
        box->add_child(new WM_SCRIPT(get_style_set("DEFAULT"), 8, 0, box_w - 1, 20, title.c_str()), true);
        auto* picture = new WM_IMAGE(0, nullptr, 90, 2, 22, 60, 0, 0);
        load_person_picture(picture->image, *day.player);
        box->add_child(picture, true);
        std::string name = day.player->get_short_name(true).c_str();
        // This is the player's team of today. The result further down uses day.team_id, the team
        // he played for in that game, and the two can differ after a move.
        if (const TEAM* team = gs_game_database->get_team(day.player->team_id))
            name += std::string(", ") + team->abbr.c_str();
        box->add_child(new WM_BUTTON(get_style_set("VERDANA_BLUE_BOLD_SMALL_BUTTON"), GLOBAL_OPEN_PLAYER,
                                     global_handle_callback, 64, 46, box_w - 4, 59, name.c_str(), nullptr,
                                     day.player->id, WM_BUTTON_CLICK),
                       true);
        std::string line;
        if (day.pitcher) {
            // The digit after the point counts thirds, as usual in baseball: "6.2 IP" means six
            // and two thirds innings.
            line = std::to_string(day.ip) + "." + std::to_string(day.ipf) + " IP, " + std::to_string(day.ha) + " H, " +
                   std::to_string(day.er) + " ER, " + std::to_string(day.bb) + " BB, " + std::to_string(day.k) + " K";
            if (day.w > 0) line += ", W";
        } else {
            line = std::to_string(day.h) + " for " + std::to_string(day.ab);
            const std::pair<const char*, int32_t> counts[] = {{"2B", day.d},  {"3B", day.t}, {"HR", day.hr},
                                                              {"RBI", day.rbi}, {"R", day.r},  {"BB", day.bb}};
            // Zero counts are left out and a count of one shows just its label. One double, two
            // home runs and four runs batted in on 3 hits in 4 at-bats read "3 for 4, 2B, 2 HR, 4
            // RBI".
            for (const auto& [label, count] : counts) {
                if (count <= 0) continue;
                line += ", ";
                if (count > 1) line += std::to_string(count) + " ";
                line += label;
            }
        }
        box->add_child(new WM_SCRIPT(get_style_set("VERDANA_BLACK"), 64, 60, box_w - 4, 73, line.c_str()), true);
        if (day.game != nullptr) {
            // runs1 belongs to the home team and runs0 to the away team, so the player's side
            // decides which of them is his own.
            const bool home = day.game->home_team == day.team_id;
            const int32_t own = home ? day.game->runs1 : day.game->runs0;
            const int32_t other = home ? day.game->runs0 : day.game->runs1;
            // The higher number always comes first, whoever won: a 3 to 5 defeat reads "5-3 loss
            // versus" and then the opponent's name.
            std::string result = std::to_string(std::max(own, other)) + "-" + std::to_string(std::min(own, other));
            result += own > other ? " win versus " : " loss versus ";
            result += gs_game_database->get_team_name(home ? day.game->away_team : day.game->home_team).c_str();
            box->add_child(new WM_SCRIPT(get_style_set("VERDANA_BLACK_SMALL"), 64, 74, box_w - 4, 87, result.c_str()),
                           true);
        }
    }
}

// --- Actions ------------------------------------------------------------------------------------------------------------

int32_t LEAGUE_SCHEDULE_PAGE::play_games(int32_t game_id) {
    // Plays the loaded games that have not been played yet. An id of 0 means all of them, a
    // positive id just that one, so callers with a single game in mind must not pass 0.
    UNATTENDED_GAME_COUNTS counts;
    for (SCHEDULED_GAME* game : games) {
        if (game->played != 0 || (game_id > 0 && game->game_id != game_id)) continue;
        play_game_unattended(*game, &counts);
    }
    // The error summary and the standings come after the loop, so several games cost one summary
    // and one recalculation.
    unattended_game_error_summary();
    if (LEAGUE* league = gs_game_database->get_league(league_id)) league->update_standings();
    return 5;
}

int32_t LEAGUE_SCHEDULE_PAGE::simulate_to_shown_date() {
    WORLD* world = schedule_world();
    if (world == nullptr) return 0;
    // With the display switched on, the run is handed to the simulation page and nothing is
    // simulated here.
    if (local_user().auto_play_display != 0) {
        open_sim_page_to_date(shown_date);
        return 10;
    }
    // The simple loop: a key pressed, a notice for the user or the day driver's refusal stops it after the day.
    KEY_QUEUE keys;
    // A key pressed before the run must not stop it on its first day, so the last key is forgotten
    // first.
    input_state.last_key = -1;
    // Timed, as the day driver's own profile, when the performance tests are on.
    const bool timed = performance_tests_enabled != 0;
    const uint32_t started = timed ? get_tick_count() : 0;
    if (timed)
        add_to_log_file("Performance Test",
                        (std::string("AID_SIM_TO_DATE starting, date = ") + date_to_string(world->current_date, 2).c_str())
                            .c_str(),
                        true);
    UNATTENDED_GAME_COUNTS counts;
    PTRARRAY day;
    get_games_on_date(world->scheduled_games, day, league_id, world->current_date);
    // The first day always runs, even if the shown date is not ahead of the current one. If each
    // step moves the world on by one day, a run from the 10th to the 13th plays the 10th, 11th and
    // 12th and stops on the 13th with that day's games still open.
    for (bool first = true;; first = false) {
        if (!first && !world->current_date.is_earlier_than(shown_date)) break;
        if (input_state.last_key != -1) {
            // The key that stops the run is used up here, so it cannot stop the next one too.
            input_state.last_key = -1;
            break;
        }
        if (is_notice_pending()) break;
        // The league's games of the day are played and its standings updated before simulate_day
        // is called. Games already played are passed over, so a day that was partly played by hand
        // can be completed.
        for (int32_t i = 0; i < day.get_count(); ++i) {
            auto* game = day.get_as<SCHEDULED_GAME>(i);
            if (game != nullptr && game->played == 0) play_game_unattended(*game, &counts);
        }
        if (LEAGUE* league = gs_game_database->get_league(league_id)) league->update_standings();
        if (!simulate_day(true)) break;
        // Compares the day alone. The test at the top of the loop could still see an earlier time
        // on the same day and run one day too many.
        if (world->current_date.is_same_day(shown_date)) break;
        get_games_on_date(world->scheduled_games, day, league_id, world->current_date);
    }
    day.remove_all();
    unattended_game_error_summary();
    if (timed)
        add_to_log_file("Performance Test",
                        ("AID_SIM_TO_DATE = " + std::to_string(get_tick_count() - started) + " msec., date = " +
                         date_to_string(world->current_date, 2).c_str())
                            .c_str(),
                        true);
    // Keys pressed during the run are thrown away, so they do not act on the page afterwards.
    KEY_QUEUE::clear();
    // The run may have stopped early, so the page shows the date really reached and loads that
    // day's games.
    shown_date = world->current_date;
    load_games();
    return 6;
}

int32_t LEAGUE_SCHEDULE_PAGE::handle_page(WM_SCREEN_OBJECT* object, intptr_t event, intptr_t value) {
    // The date selector is recognised by its pointer and dealt with before the event code is read.
    if (object != nullptr && object == date_selector) {
        shown_date = date_selector->get_date();
        return 5;
    }
    const auto code = static_cast<int32_t>(event);
    switch (code) {
    case SCHEDULE_NEXT_DAY: shown_date.add_days(1); return 5;
    case SCHEDULE_PREVIOUS_DAY: shown_date.subtract_days(1); return 5;
    case SCHEDULE_TODAY: shown_date = schedule_today(); return 5;
    case SCHEDULE_RECAP: open_edit_recap_dialog(static_cast<int32_t>(value)); return 0;
    case SCHEDULE_HIDE_SCORES:
        // The check box already holds its new state, so that state is copied. A message from
        // another sender has no state to read and flips the setting instead.
        if (auto* box = dynamic_cast<WM_CHECK_BOX*>(object)) {
            local_user().hide_scores = box->is_checked() ? 1 : 0;
        } else {
            local_user().hide_scores = local_user().hide_scores != 0 ? 0 : 1;
        }
        request_refresh();
        return 0;
    case SCHEDULE_PLAY_TODAY: return play_games(0);
    case SCHEDULE_SIMULATE_TO_DATE: return simulate_to_shown_date();
    default: break;
    }
    (void)value;
    // These events carry the game in the code itself: base plus game id, so GAME_QUICK_PLAY + 42
    // means game 42. Both ends are excluded, leaving ids 1 to 199999. Leaving out the bare base
    // matters for quick play, where id 0 would make play_games play the whole day.
    const auto in_range = [&](int32_t base) { return code > base && code < base + 200000; };
    if (in_range(GAME_MANAGE) || in_range(GAME_WATCH)) {
        // The game screen on one of the page's games; the human sides are flagged by the game's start.
        const int32_t game_id = code - (in_range(GAME_MANAGE) ? GAME_MANAGE : GAME_WATCH);
        // The id must belong to a game the page currently shows; otherwise no live game is opened
        // and the result is 0.
        const bool found = std::any_of(games.begin(), games.end(),
                                       [&](const SCHEDULED_GAME* game) { return game->game_id == game_id; });
        return found && open_live_game(game_id) ? 11 : 0;
    }
    if (in_range(GAME_REPLAY)) return open_game_replay(code - GAME_REPLAY) ? 10 : 0;
    // The browser shows the file: its placeholder names it by the game.
    if (in_range(GAME_BOX)) return open_page(26, code - GAME_BOX, 1) ? 10 : 0;
    if (in_range(GAME_LOG)) return open_game_log_page(code - GAME_LOG, "LEAGUE_SCHEDULE_PAGE::handle_page");
    if (in_range(GAME_QUICK_PLAY)) {
        const int32_t game_id = code - GAME_QUICK_PLAY;
        // Checked against the shown games before play_games is called, so an unknown id gives 0
        // instead of a run that plays nothing.
        const bool found = std::any_of(games.begin(), games.end(),
                                       [&](const SCHEDULED_GAME* game) { return game->game_id == game_id; });
        return found ? play_games(game_id) : 0;
    }
    return 0;
}

// --- The factory ----------------------------------------------------------------------------------------------------

namespace {

// Returns true even for an unreadable link, since the constructor shows its own message and falls
// back to the current date.
bool make_schedule_page(const PAGE_LINK& link) {
    new LEAGUE_SCHEDULE_PAGE(link);
    return true;
}

}  // namespace

// Ties the page id to its maker, so that a link carrying that id can be turned into this page.
void install_league_schedule_page() { set_page_maker(LEAGUE_SCHEDULE_PAGE_ID, make_schedule_page); }
