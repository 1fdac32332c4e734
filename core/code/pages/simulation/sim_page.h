// The simulation page (page id 33): runs an auto-play in the main area, one game or one closed day per frame
// of the window manager, so the screen stays live. Its title counts the day's games; its progress panel
// (the playoff bracket, the leaders, the latest news and the standings of the current league) is rebuilt
// after each closed day only. ESC, its stop button or a notice for the user ends the run; the bars, which
// the opener turned off, come back on every way out. It is never built from a link.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "framework/page_base.h"
#include "framework/page_factory.h"
#include "simulation/day/game_runner.h"
#include "zirk/calendar_date.h"

class PANEL_FRAME;
class SCHEDULED_GAME;
class WM_BUTTON;
class WM_SCRIPT;


// The auto-play commands (the play menu's item codes) and the run up to a date.
enum AUTO_PLAY_COMMAND : int32_t {
    AUTO_PLAY_TO_DATE = 3,
    AUTO_PLAY_TODAY = -1017,
    AUTO_PLAY_WEEK = -1018,
    AUTO_PLAY_MONTH = -1019,
    AUTO_PLAY_YEAR = -1020,
    AUTO_PLAY_PLAYOFFS = -1021,
    AUTO_PLAY_EVENT = -1022,
};

// What the run leaves for the other pages while the program runs.
struct AUTO_PLAY_STATE {
    // A step of the run is going, or games of the current day remain.
    bool running = false;
    // The run went back to the page it started from (the schedule page then shows today).
    bool returned = false;
    // Set by the play menu's commands while a run is going: the run ends as on ESC (cleared when it ends).
    bool stop_requested = false;
};
AUTO_PLAY_STATE& auto_play_state();

class SIM_PAGE : public PAGE_BASE {
public:
    SIM_PAGE(int32_t command, int32_t argument, const CALENDAR_DATE& target);
    ~SIM_PAGE() override;

    int32_t monitor() override;
    int32_t handle_page(WM_SCREEN_OBJECT* object, intptr_t event, intptr_t value) override;
    // Writes nothing: the page is never recorded among the recent pages or in the history.
    bool write_to_page_link(PAGE_LINK& link) override;
    void create_page() override;

    // The title's progress line: the date, and with a game the share of the day played and the game.
    void show_progress(const SCHEDULED_GAME* game, int32_t played, int32_t total, const CALENDAR_DATE& date);
    // The panel of the current league under the title (sim_progress_panel.cpp).
    void build_progress_panel();

    int32_t league_id = 0;
    int32_t command = 0;
    int32_t argument = 0;
    CALENDAR_DATE target_date;  // the target of command 3; the start day of the others
    WM_BUTTON* stop_button = nullptr;
    WM_SCRIPT* panel_holder = nullptr;
    bool finished = false;
    PANEL_FRAME* frame = nullptr;
    std::vector<SCHEDULED_GAME*> day_games;  // the current day's games still to play, not owned
    CALENDAR_DATE games_collected;           // the day whose games were collected (each is tried once)
    int32_t games_played = 0;
    int32_t games_of_day = 0;
    // What the run did: days closed, panel builds, the title's last text, the unattended games' counts.
    int32_t days_closed = 0;
    int32_t panel_builds = 0;
    std::string progress_text;
    UNATTENDED_GAME_COUNTS counts;

private:
    bool end_rule_holds(const CALENDAR_DATE& day_started) const;
    // Turns the bars on again, shows the games' error summary and leaves the page: back to the page the
    // run started from (from monitor), else to the schedule page. Frame result 10.
    int32_t end_run(bool from_monitor);
    void collect_day_games(const CALENDAR_DATE& date);
};

// Opens the simulation page for a run up to the date (the schedule page's "... until selected Date").
bool open_sim_page_to_date(const CALENDAR_DATE& target);
// Installs the simulation page's opener in the page factory: commands -1018 to -1022 start on the current
// date; command 3 runs up to the current date plus the argument's days.
void install_sim_page();
