// The league schedule page (page id 16): one day of the current league as game boxes (the line score,
// decisions, home runs and series of played games; the records and probable starters of the others), the
// day's three best performances, a day navigator and "Hide Scores"; from it the user quick-plays a game,
// plays today or simulates up to the shown day. Its link: int32 league id, byte has-date, the date in its
// stored form.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "framework/page_base.h"
#include "zirk/calendar_date.h"

class BASIC_BATTING_STATS;
class DATE_SELECTOR;
class LEAGUE;
class PANEL_FRAME;
class PLAYER;
class SCHEDULED_GAME;
class WM_SCRIPT;

constexpr int32_t LEAGUE_SCHEDULE_PAGE_ID = 16;

// The page's own codes; the game buttons carry the game id on top of theirs.
enum SCHEDULE_CODE : int32_t {
    SCHEDULE_SIMULATE_TO_DATE = 3,
    SCHEDULE_HIDE_SCORES = 4,
    SCHEDULE_NEXT_DAY = 10,
    SCHEDULE_PREVIOUS_DAY = 11,
    SCHEDULE_TODAY = 13,
    SCHEDULE_RECAP = 14,
    SCHEDULE_PLAY_TODAY = -1017,
    GAME_MANAGE = 200000,
    GAME_QUICK_PLAY = 400000,
    GAME_BOX = 600000,
    GAME_LOG = 800000,
    GAME_WATCH = 1100000,
    GAME_REPLAY = 1400000,
};

// One of the day's best performances.
struct DAY_PERFORMANCE {
    PLAYER* player = nullptr;
    double score = 0.0;
    bool pitcher = false;
    const SCHEDULED_GAME* game = nullptr;  // the last game of the day he played in
    int32_t team_id = 0;                   // his team in that game
    // The day's totals.
    int32_t ab = 0, h = 0, d = 0, t = 0, hr = 0, rbi = 0, r = 0, bb = 0;
    int32_t ip = 0, ipf = 0, ha = 0, er = 0, k = 0, w = 0, runs_allowed = 0;
};

class LEAGUE_SCHEDULE_PAGE : public PAGE_BASE {
public:
    LEAGUE_SCHEDULE_PAGE();
    explicit LEAGUE_SCHEDULE_PAGE(const PAGE_LINK& link);

    int32_t monitor() override;
    int32_t handle_page(WM_SCREEN_OBJECT* object, intptr_t event, intptr_t value) override;
    bool write_to_page_link(PAGE_LINK& link) override;
    void create_page() override;
    // The one-day button of the bars: the page shows the new game date.
    void follow_game_date() override;

    // The shown date's games of the league (after a run that returned here, the shown date is today).
    void load_games();
    // The box of one game (schedule_game_box.cpp).
    WM_SCRIPT* create_game_box(SCHEDULED_GAME& game);

    int32_t league_id = 1;
    CALENDAR_DATE shown_date;
    DATE_SELECTOR* date_selector = nullptr;
    uint8_t has_date = 1;
    std::vector<SCHEDULED_GAME*> games;  // not owned
    PANEL_FRAME* frame = nullptr;
    // The build's counters of the games shown per team (the probable starter of a team's second game).
    std::map<int32_t, int32_t> shown_games_of_team;
    // The build's home-run lines of the shown day's played games, by game, in the players' order.
    std::map<int32_t, std::vector<std::pair<PLAYER*, const BASIC_BATTING_STATS*>>> day_home_runs;
    std::vector<DAY_PERFORMANCE> performances;  // the day's best, highest first (the last build's)

private:
    void gather_home_runs();
    void build_performances(const LEAGUE& league, int32_t width);
    void build_menus(const LEAGUE& league);
    int32_t play_games(int32_t game_id);
    int32_t simulate_to_shown_date();
};

// The day's scored players of the league, best first (equal scores by player id).
std::vector<DAY_PERFORMANCE> score_day_performances(int32_t league_id, const std::vector<SCHEDULED_GAME*>& games);
// The stored form of the page's link.
void write_schedule_link(PAGE_LINK& link, int32_t league_id, bool has_date, const CALENDAR_DATE& date);

void install_league_schedule_page();
