// The simulation page: the run, its steps and its end.
#include "pages/simulation/sim_page.h"

#include <algorithm>
#include <string>

#include "database/database.h"
#include "framework/app_framework.h"
#include "framework/local_user.h"
#include "framework/page_factory.h"
#include "framework/page_links.h"
#include "framework/panel_frame.h"
#include "framework/screen_frame.h"
#include "model/league/league.h"
#include "model/world/schedule_store.h"
#include "model/world/scheduled_game.h"
#include "model/world/world.h"
#include "mytools/date_texts.h"
#include "mytools/log_file.h"
#include "mytools/number_texts.h"
#include "mytools/pending_notice.h"
#include "mytools/ui_services.h"
#include "pages/standings/standings_tables.h"
#include "simulation/day/world_day.h"
#include "simulation/game/game.h"
#include "wm_button.h"
#include "wm_script.h"
#include "wm_skin_access.h"
#include "wm_style_set.h"
#include "wm_system.h"
#include "zirk/engine_messages.h"
#include "zirk/input_key_queue.h"
#include "zirk/input_keys.h"
#include "zirk/input_state.h"
#include "zirk/ptrarray.h"

AUTO_PLAY_STATE& auto_play_state() {
    static AUTO_PLAY_STATE state;
    return state;
}

namespace {

WORLD* database_world() { return gs_game_database != nullptr ? gs_game_database->world : nullptr; }

void enable_bars(bool on) {
    enable_info_bar_buttons(lower_area_page, on);
    enable_menu_strip_buttons(upper_area_page, on);
}

// The upper bar's calendar strip follows the days a run closes; its cells take no clicks while it runs.
void follow_calendar_strip() {
    if (upper_area_page == nullptr) return;
    upper_area_page->move_strip_date(0);
    for (WM_SCRIPT* cell : upper_area_page->day_cells) {
        if (cell == nullptr) continue;
        for (WM_SCREEN_OBJECT* child : cell->get_children())
            if (auto* button = dynamic_cast<WM_BUTTON*>(child)) button->set_enabled(false);
    }
}

}  // namespace

SIM_PAGE::SIM_PAGE(int32_t code, int32_t value, const CALENDAR_DATE& target)
    : PAGE_BASE(SIM_PAGE_ID), league_id(local_user().active_league_id), command(code), argument(value),
      target_date(target) {
    // The page the run starts from stays in the pages area's history behind this page, so that the run's end
    // can go back to it.
    if (WM_SCREEN_AREA* area = wm_area(WM_AREA_MAIN)) {
        WM_PAGE_SLOT& shown = area->slots[area->current_slot];
        if (shown.create_callback != nullptr) shown.keep_in_history = 1;
    }
}

SIM_PAGE::~SIM_PAGE() {
    auto_play_state().running = false;
    // A run left by another page (a club of the playoff bracket opened) gives the bars back as its end does.
    if (!finished) enable_bars(true);
}

bool SIM_PAGE::write_to_page_link(PAGE_LINK&) { return false; }

void SIM_PAGE::create_page() {
    frame = nullptr;
    panel_holder = nullptr;
    stop_button = nullptr;
    LEAGUE* league = current_league_or_top();
    if (league != nullptr) league_id = league->league_id;
    const int32_t w = std::max(get_width(), 200);
    const int32_t h = std::max(get_height(), 200);
    frame = new PANEL_FRAME(skin_holder(), 0, 0, w - 1, h - 1, "Simulating", nullptr, 0, -1, 0, nullptr, nullptr, 0);
    add_child(frame, true);
    build_progress_panel();
    const char* caption = "Stop Auto-Play (ESC)";
    stop_button = new WM_BUTTON(get_style_set("PANEL_ACTION_BUTTON"), 0, page_handle_callback, 0, 0, 159, 20, caption,
                                nullptr, 0, WM_BUTTON_CLICK);
    frame->hide_title_objects();
    frame->add_title_object(stop_button);
    frame->arrange_title_objects();
    const IMAGE* logo = league != nullptr ? &league->logo_image : nullptr;
    if (!set_title("Simulating...", nullptr, nullptr, 0, 0, nullptr, logo, logo))
        error_msgbox("SIM_PAGE::create_page - unable to set title");
}

int32_t SIM_PAGE::handle_page(WM_SCREEN_OBJECT* object, intptr_t, intptr_t) {
    if (object == nullptr || object != stop_button) return 0;
    return end_run(false);
}

void SIM_PAGE::collect_day_games(const CALENDAR_DATE& date) {
    day_games.clear();
    WORLD* world = database_world();
    if (world == nullptr) return;
    PTRARRAY games;
    get_games_on_date(world->scheduled_games, games, 0, date);
    for (int32_t i = 0; i < games.get_count(); ++i) {
        auto* game = games.get_as<SCHEDULED_GAME>(i);
        if (game != nullptr && game->played == 0) day_games.push_back(game);
    }
    games.remove_all();
}

bool SIM_PAGE::end_rule_holds(const CALENDAR_DATE& day_started) const {
    const WORLD* world = database_world();
    if (world == nullptr) return true;
    const CALENDAR_DATE& today = world->current_date;
    switch (command) {
    case AUTO_PLAY_TO_DATE: return today.is_same_day(target_date);
    case AUTO_PLAY_WEEK: return !today.is_same_day(target_date) && today.get_day_of_week() == 2;
    case AUTO_PLAY_MONTH: return today.month != day_started.month;
    case AUTO_PLAY_YEAR: return today.year != day_started.year;
    case AUTO_PLAY_PLAYOFFS: {
        const LEAGUE* league = gs_game_database->get_league(league_id);
        return league == nullptr || league->league_state != 3;
    }
    case AUTO_PLAY_EVENT: return world->is_league_event_today(true, league_id, argument);
    default: return true;
    }
}

int32_t SIM_PAGE::monitor() {
    WORLD* world = database_world();
    if (world == nullptr) return end_run(true);
    const CALENDAR_DATE day = world->current_date;
    if (!finished && command == AUTO_PLAY_TO_DATE && day.is_same_day(target_date)) finished = true;
    AUTO_PLAY_STATE& state = auto_play_state();
    if (!finished) {
        state.running = true;
        if (!day_games.empty()) {
            SCHEDULED_GAME* game = day_games.front();
            if (game->played == 0) play_game_unattended(*game, &counts);
            if (is_notice_pending()) {
                finished = true;
                day_games.clear();
            } else {
                ++games_played;
                show_progress(game, games_played, games_of_day, day);
                day_games.erase(day_games.begin());
            }
        } else {
            // The day's games are played one a pass, then the day is closed: a game that could not be played
            // is tried once more by the day itself, whose check then stops the run with the notice that says why.
            if (!games_collected.is_same_day(day)) {
                collect_day_games(day);
                games_collected = day;
                games_played = 0;
                games_of_day = static_cast<int32_t>(day_games.size());
            }
            if (day_games.empty()) {
                if (!simulate_day(false)) {
                    finished = true;
                } else {
                    ++days_closed;
                    follow_calendar_strip();
                    build_progress_panel();
                }
                show_progress(nullptr, 0, 0, day);
            }
        }
    }
    {
        KEY_QUEUE keys;
        if (day_games.empty()) {
            if (!finished && (end_rule_holds(day) || is_notice_pending() || input_state.last_key == VK_ESCAPE ||
                              state.stop_requested)) {
                finished = true;
                input_state.last_key = -1;
            }
            state.running = false;
            if (finished) return end_run(true);
        }
    }
    if (input_state.last_key == VK_BACK) input_state.last_key = -1;
    serve_page_help(SIM_PAGE_ID);
    return 0;
}

int32_t SIM_PAGE::end_run(bool from_monitor) {
    finished = true;
    // The trace log keeps where each run ended and whether a notice waits to be shown.
    if (const WORLD* world = database_world()) {
        const std::string line = std::string("ended on ") + date_to_string(world->current_date, 2).c_str() +
                                 (is_notice_pending() ? " with a notice" : "");
        add_to_log_file("auto-play", line.c_str(), false);
    }
    auto_play_state().running = false;
    auto_play_state().stop_requested = false;
    enable_bars(true);
    for (const int32_t index : {WM_AREA_UPPER, WM_AREA_LOWER})
        if (WM_SCREEN_AREA* bar = wm_area(index)) bar->refresh_requested = 1;
    unattended_game_error_summary();
    // The page the run started from, kept in the pages area's history just before this page.
    WM_SCREEN_AREA* area = wm_area(WM_AREA_MAIN);
    const int32_t start = area != nullptr && area->current_slot > 0 ? area->current_slot - 1 : -1;
    if (start >= 0) area->slots[start].keep_in_history = 0;
    if (from_monitor && start >= 0) {
        // Back to it: this page goes and the kept page builds itself again on the next switch.
        auto_play_state().returned = true;
        wm_goto_history_slot(start);
        return 10;
    }
    // The stop button, or no page to go back to: the schedule page takes this page's place alone.
    if (start >= 0) wm_remove_history_slot(start);
    if (!open_page(16, 0, 0)) fatal_error_exit("SIM_PAGE::end_run - unable to create the schedule page");
    return 10;
}

void SIM_PAGE::show_progress(const SCHEDULED_GAME* game, int32_t played, int32_t total, const CALENDAR_DATE& date) {
    progress_text = "SIMULATING... ";
    progress_text += date_to_string(date, 8).c_str();
    if (game != nullptr && gs_game_database != nullptr) {
        const double share = total > 0 ? played * 100.0 / total : 0.0;
        progress_text += std::string(" (") + double_to_string(share, 1).c_str() + "%) - ";
        progress_text += gs_game_database->get_league_name(game->league_id).c_str();
        progress_text += ": ";
        progress_text += gs_game_database->get_team_name(game->away_team, true).c_str();
        progress_text += " @ ";
        progress_text += gs_game_database->get_team_name(game->home_team, true).c_str();
        progress_text += "...";
    }
    if (frame == nullptr || frame->title_label == nullptr) return;
    // One draw per game: the frame's own title setter draws the label three times.
    WM_SCRIPT& label = *frame->title_label;
    label.text.set_from_text(progress_text.c_str());
    if (label.icon.get_width() > 0) label.icon.set_size(0, 0);
    if (label.visible != 0) label.show();
}

// --- Openers -------------------------------------------------------------------------------------------------

namespace {

bool open_run(int32_t command, int32_t argument, const CALENDAR_DATE& date) {
    if (database_world() == nullptr) return false;
    new SIM_PAGE(command, argument, date);
    return true;
}

bool open_from_dispatch(int32_t command, int32_t argument) {
    const WORLD* world = database_world();
    if (world == nullptr) return false;
    CALENDAR_DATE date = world->current_date;
    if (command == AUTO_PLAY_TO_DATE) {
        date.add_days(argument);
        return open_run(command, 0, date);
    }
    return open_run(command, command == AUTO_PLAY_EVENT ? argument : 0, date);
}

}  // namespace

// The run to a date of the manager home page and the schedule page: the bars take no clicks until it ends.
bool open_sim_page_to_date(const CALENDAR_DATE& target) {
    if (database_world() == nullptr) return false;
    enable_bars(false);
    return open_run(AUTO_PLAY_TO_DATE, 0, target);
}

void install_sim_page() { set_sim_page_opener(open_from_dispatch); }
