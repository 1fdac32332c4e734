// The auto-play to date dialog.
#include "dialogs/sim_dialog.h"

#include <algorithm>
#include <string>

#include "browser/help_engine.h"
#include "database/database.h"
#include "framework/app_settings.h"
#include "framework/global_commands.h"
#include "framework/local_user.h"
#include "framework/page_factory.h"
#include "framework/screen_frame.h"
#include "model/world/world.h"
#include "mytools/date_texts.h"
#include "mytools/log_file.h"
#include "mytools/pending_notice.h"
#include "mytools/ui_services.h"
#include "simulation/day/world_day.h"
#include "wm_button.h"
#include "wm_date_selector.h"
#include "wm_grid.h"
#include "wm_script.h"
#include "wm_skin_access.h"
#include "wm_system.h"
#include "zirk/input_keys.h"
#include "zirk/input_state.h"
#include "zirk/main_window.h"
#include "zirk/platform_clock.h"
#include "zirk/stop_signals.h"

namespace {

// Lets the user pick a target date and plays the world forward to it. The constructor places the
// buttons and calls setup for the date row; clicks and date changes then arrive in
// handle_callback, which passes them to handle_code. There target_date is compared with the
// world's current date, and the user's display setting chooses between the loop in play_in_dialog
// and a run on the simulation page. Both ways work on the global database's world, so one must be
// loaded before a run starts.
constexpr int32_t SIM_DIALOG_WIDTH = 540;
constexpr int32_t SIM_DIALOG_HEIGHT = 170;
constexpr const char* PERFORMANCE_LOG = "Performance Test";

bool performance_tests() { return application_settings().enable_performance_tests == 1; }

std::string today_text() { return date_to_string(gs_game_database->world->current_date, 2).c_str(); }

bool play_world_day() { return simulate_day(true); }

}  // namespace

// The loop calls its day through this pointer, so another function can stand in for simulate_day.
// A false result ends the run.
SIM_DIALOG::PLAY_DAY SIM_DIALOG::play_day = play_world_day;

SIM_DIALOG::SIM_DIALOG() : DIALOG_BASE(SIM_DIALOG_WIDTH, SIM_DIALOG_HEIGHT, "Auto-play to date...") {
    if (content_area != nullptr) {
        const int32_t w = content_area->width;
        const int32_t h = std::max(get_skin_constant("DIALOG_DEFAULT_CONTROL_HEIGHT"), 20);
        const int32_t y = content_area->height - h - 8;
        const WM_STYLE_SET& style = get_style_set("DIALOG_BUTTON_NORMAL");
        // The two buttons share the right half of the bottom row, each a quarter wide with 8
        // pixels between them. With w = 520, "Auto-Play" covers 252 to 381 and "Cancel" 390 to
        // 519.
        auto_play_button = new WM_BUTTON(style, reinterpret_cast<intptr_t>(this), handle_callback, w - 2 * (w / 4) - 8,
                                         y, w - w / 4 - 9, y + h - 1, "Auto-Play", nullptr, ID_AUTO_PLAY,
                                         WM_BUTTON_CLICK);
        add_child(auto_play_button, true);
        cancel_button = new WM_BUTTON(style, reinterpret_cast<intptr_t>(this), handle_callback, w - w / 4, y, w - 1,
                                      y + h - 1, "Cancel", nullptr, ID_CANCEL, WM_BUTTON_CLICK);
        add_child(cancel_button, true);
        // Escape is "Cancel"; Return stays with the date.
        set_key_buttons(nullptr, cancel_button);
    }
    if (!setup()) error_msgbox("SIM_DIALOG::SIM_DIALOG - unable to setup");
}

// Needs a content area and a loaded world, and returns false before building anything if one is
// missing.
bool SIM_DIALOG::setup() {
    if (content_area == nullptr || gs_game_database == nullptr || gs_game_database->world == nullptr) return false;
    const CALENDAR_DATE& today = gs_game_database->world->current_date;
    // The target starts as today, so "Auto-Play" without a picked date finds nothing to play and
    // just closes the dialog.
    target_date = today;
    const int32_t h = std::max(get_skin_constant("DIALOG_DEFAULT_CONTROL_HEIGHT"), 20);
    const int16_t weights[2] = {1, 2};
    // The grid ends 12 + h above the bottom of the content area, which keeps it clear of the
    // buttons starting at 8 + h. The inner maximum guards the height of one control in a very low
    // area.
    grid = new WM_GRID(0, 16, content_area->width - 1, std::max(16 + h, content_area->height - h - 12), h + 4, 2,
                       weights, get_style_set("DIALOG_LIST_GRID"), get_style_set("DIALOG_LIST_SCROLLBAR"), nullptr, 0);
    grid->set_cell(0, 0, new WM_SCRIPT(get_style_set("DIALOG_LABEL"), 0, 0, -1, -1, "Select Target Date"));
    // The years offered run from the current one to YEARS_AHEAD later, for example 2030 to 2230.
    // This limits the year only, so handle_code still compares the full date.
    date_selector = new DATE_SELECTOR(reinterpret_cast<intptr_t>(this), handle_callback, 299, 19, today, today.year,
                                      today.year + YEARS_AHEAD, "DIALOG", ID_DATE);
    grid->set_cell(1, 0, date_selector);
    add_child(grid, true);
    return true;
}

// Expects target_date to be later than today, which handle_code checks first. The loop tests for
// the same day, not for a passed one, so an earlier target would never be met.
void SIM_DIALOG::play_in_dialog() {
    // A key left over from before the run, such as an Escape, must not stop it before the first
    // day.
    input_state.last_key = -1;
    uint32_t start = 0;
    if (performance_tests()) {
        add_to_log_file(PERFORMANCE_LOG, ("AID_SIM starting on sim dialog, date = " + today_text()).c_str(), true);
        start = get_tick_count();
    }
    for (;;) {
        // Escape, a notice, or a stop signal (the program then quits once the days stop).
        if (input_state.last_key == VK_ESCAPE || is_notice_pending() || stop_signal_pending()) break;
        if (!play_day()) break;
        // Tested after the day is played: from 1 May to a target of 3 May, two days run and the
        // loop ends when the date reads 3 May.
        if (gs_game_database->world->current_date.is_same_day(target_date)) break;
        // The window is served between two days, so Escape typed meanwhile is seen.
        pump_messages(false);
    }
    // The Escape that ended the loop is used up here, so it is not handled a second time as a key
    // for a dialog.
    input_state.last_key = -1;
    if (performance_tests())
        add_to_log_file(PERFORMANCE_LOG,
                        ("AID_SIM finished on sim dialog: " + std::to_string(get_tick_count() - start) +
                         " msec., date = " + today_text())
                            .c_str(),
                        true);
    wm_refresh_all_areas();
}

int32_t SIM_DIALOG::handle_code(int32_t code) {
    if (code == ID_CANCEL) return 4;
    if (code == ID_DATE) {
        if (date_selector != nullptr) target_date = date_selector->get_date();
        return 0;
    }
    if (code != ID_AUTO_PLAY || !world_is_loaded()) return 0;
    // A target of today or earlier leaves no day to play, so the dialog closes without touching
    // the world.
    if (!target_date.is_later_than(gs_game_database->world->current_date)) return 4;
    if (local_user().auto_play_display == 0) {
        play_in_dialog();
        return 4;
    }
    uint32_t start = 0;
    if (performance_tests()) {
        add_to_log_file(PERFORMANCE_LOG, ("AID_SIM starting on sim screen, date = " + today_text()).c_str(), true);
        start = get_tick_count();
    }
    // The info bar and menu strip buttons are disabled before the page opens, so they are already
    // off when the run starts.
    enable_info_bar_buttons(lower_area_page, false);
    enable_menu_strip_buttons(upper_area_page, false);
    // The simulation page's run to a date: its command 3 plays the days from today to the target.
    constexpr int32_t RUN_TO_DATE = 3;
    open_sim_page(RUN_TO_DATE,
                  CALENDAR_DATE::get_days_difference(target_date, gs_game_database->world->current_date));
    // This dialog is among those being closed, so the lines below use only locals and globals, no
    // members.
    wm_close_all_dialogs();
    if (performance_tests())
        add_to_log_file(PERFORMANCE_LOG,
                        ("AID_SIM finished on sim screen: " + std::to_string(get_tick_count() - start) +
                         " msec., date = " + today_text())
                            .c_str(),
                        true);
    return 10;
}

// The date selector is recognised by its pointer, whatever code it sends; the buttons are told
// apart by their code.
int32_t SIM_DIALOG::handle_callback(WM_SCREEN_OBJECT* widget, intptr_t dialog, intptr_t code) {
    auto* self = reinterpret_cast<SIM_DIALOG*>(dialog);
    if (widget == nullptr) {
        error_msgbox("SIM_DIALOG::handle_callback - invalid object");
        return 0;
    }
    if (self == nullptr) {
        error_msgbox("SIM_DIALOG::handle_callback - invalid dialog");
        return 0;
    }
    if (widget == self->date_selector) return self->handle_code(ID_DATE);
    return self->handle_code(static_cast<int32_t>(code));
}

int32_t SIM_DIALOG::monitor() {
    if (input_state.last_key == VK_F1) {
        // The key is cleared before help opens, so the same F1 does not open it again on the next
        // call.
        input_state.last_key = -1;
        open_help_for(nullptr, 1024);
        return 0;
    }
    return DIALOG_BASE::monitor();
}

SIM_DIALOG* open_sim_dialog() {
    if (!world_is_loaded()) return nullptr;
    auto* dialog = new SIM_DIALOG();
    if (WM_SCREEN_AREA* area = wm_area(WM_AREA_UPPER)) area->add_top_level_object(dialog, false);
    dialog->show();
    return dialog;
}

void install_sim_dialog() {
    set_frame_dialog_opener(-1025, [] { open_sim_dialog(); });
}
