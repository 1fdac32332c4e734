// SIM_DIALOG ("Auto-play to date..."): plays the loaded world day by day up to a chosen date, on the
// simulation page or, with the "Simple dialog (faster)" display, in a tight loop that Escape stops.
#pragma once

#include <cstdint>

#include "framework/dialog_base.h"
#include "zirk/calendar_date.h"

class DATE_SELECTOR;
class WM_BUTTON;
class WM_GRID;

class SIM_DIALOG : public DIALOG_BASE {
public:
    enum : int32_t {
        ID_AUTO_PLAY = 1,
        ID_CANCEL = 2,
        ID_DATE = 3,
    };
    static constexpr int32_t YEARS_AHEAD = 200;

    SIM_DIALOG();
    int32_t monitor() override;

    bool setup();
    // Runs a button's code; 4 closes the dialog, 10 when the simulation page took over.
    int32_t handle_code(int32_t code);
    static int32_t handle_callback(WM_SCREEN_OBJECT* widget, intptr_t dialog, intptr_t code);
    // The simple loop: days until the target day, Escape, a pending notice or a day the driver refused.
    void play_in_dialog();

    // One day of the world (simulate_day with its progress window unless replaced).
    using PLAY_DAY = bool (*)();
    static PLAY_DAY play_day;

    DATE_SELECTOR* date_selector = nullptr;
    CALENDAR_DATE target_date;
    WM_GRID* grid = nullptr;
    WM_BUTTON* auto_play_button = nullptr;
    WM_BUTTON* cancel_button = nullptr;
};

// Opens the dialog centred over the upper bar on the loaded world; null without one.
SIM_DIALOG* open_sim_dialog();
// Makes open_sim_dialog the global auto-play-to-date command (-1025).
void install_sim_dialog();
