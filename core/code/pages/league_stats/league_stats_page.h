// The league statistics page (page id 17): the current league's batting, pitching and fielding leaders in
// boards of leader boxes (also over projected full-season totals), the streaks, the sortable player
// statistics and, for historical leagues or with the developer tools, the simulated seasons against the
// real league totals. Its menus change the program-wide view values of LOCAL_USER.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "framework/page_base.h"
#include "framework/panel_frame.h"
#include "pages/league_stats/leader_boxes.h"
#include "zirk/ptrarray.h"

class LEAGUE;
class PLAYER_LIST_PANEL;
class PLAYER;
class WM_GRID;
class WM_MENU;

constexpr int32_t LEAGUE_STATS_PAGE_ID = 17;

enum LEAGUE_STATS_TAB : int32_t {
    STATS_TAB_BATTING_LEADERS = 1,
    STATS_TAB_PITCHING_LEADERS = 2,
    STATS_TAB_HOT_COLD = 3,
    STATS_TAB_STREAKS = 4,
    STATS_TAB_PROJECTED_BATTING = 5,
    STATS_TAB_PROJECTED_PITCHING = 6,
    STATS_TAB_FIELDING_LEADERS = 7,
    STATS_TAB_SORTABLE = 8,
    STATS_TAB_TEAM_BATTING = 9,
    STATS_TAB_TEAM_PITCHING = 10,
    STATS_TAB_TEAM_FIELDING = 11,
    STATS_TAB_ACCURACY = 12,
};

// The menu codes of the page: the qualify and players menus of the sortable statistics; the leader
// tabs' menus carry LEADER_MENU_CODE and their item value says what they set.
constexpr int32_t STATS_QUALIFY_CODE = 10;
constexpr int32_t STATS_ROOKIES_CODE = 11;
constexpr int32_t LEADER_MENU_CODE = 1;

class LEAGUE_STATS_PAGE : public PAGE_BASE {
public:
    explicit LEAGUE_STATS_PAGE(int32_t tab);
    // From a link's bytes: the league id and the tab; the league becomes the current one.
    explicit LEAGUE_STATS_PAGE(const PAGE_LINK& link);
    ~LEAGUE_STATS_PAGE() override;

    int32_t monitor() override;
    int32_t handle_page(WM_SCREEN_OBJECT* object, intptr_t event, intptr_t value) override;
    bool write_to_page_link(PAGE_LINK& link) override;
    int32_t help_tab() const override { return tab_item_id; }
    void create_page() override;

    int32_t league_id = 1;
    int32_t tab_item_id = STATS_TAB_BATTING_LEADERS;
    PANEL_FRAME* frame = nullptr;
    WM_MENU* scope_menu = nullptr;
    WM_MENU* position_menu = nullptr;
    WM_MENU* players_menu = nullptr;
    PTRARRAY player_list{0, 0};
    PLAYER_LIST_PANEL* player_list_panel = nullptr;
    // The boxes of the last build of a leader tab, in box order.
    std::vector<LEADER_BOX_WIDGETS> boxes;
    // The four tables of the hot and cold tab: hot and cold hitters, hot and cold pitchers.
    std::vector<WM_GRID*> hot_cold_tables;
    // The team statistics tabs' table and the pitching tab's split menu.
    WM_GRID* team_table = nullptr;
    WM_MENU* split_menu = nullptr;
    // The simulation accuracy table; null when "era_stats.txt" could not be read.
    WM_GRID* accuracy_table = nullptr;

private:
    void build_leader_tab(LEAGUE& league, int32_t tab);
    void build_sortable_stats();
    void build_hot_cold_tab(LEAGUE& league);
    void build_team_tab(LEAGUE& league, int32_t tab);
    void build_accuracy_tab(LEAGUE& league);
    std::vector<PANEL_FRAME_TAB> tab_records(const LEAGUE& league) const;
    // The frame's tab records: the frame reads them while it lives (its clicks, its menu of all tabs).
    std::vector<PANEL_FRAME_TAB> frame_tabs;
};

// The tabs of the three leader boards, in box order; box 5 of the pitching board when the players
// choice is the relievers is PITCHING_GAMES_CATEGORY.
extern const LEADER_CATEGORY_ROW BATTING_LEADER_CATEGORIES[18];
extern const LEADER_CATEGORY_ROW PITCHING_LEADER_CATEGORIES[18];
extern const LEADER_CATEGORY_ROW PITCHING_GAMES_CATEGORY;
extern const LEADER_CATEGORY_ROW FIELDING_LEADER_CATEGORIES[12];
extern const LEADER_CATEGORY_ROW STREAK_CATEGORIES[12];

// The hot and cold tab's texts: the date of the game a stretch is counted from (M/D/YYYY, empty when the
// game is not found) and the stretch totals of its sixteen columns.
std::string hot_cold_since_text(int32_t game_id);
std::vector<std::string> hot_cold_values(const PLAYER& player);

// The team statistics tables' value texts from column 2 on: batting, pitching, and fielding with the
// zone rating's text; the defensive efficiency of a fielding and an all-pitchers record.
class BATTING_STATS;
class PITCHING_STATS;
class FIELDING_STATS;
std::vector<std::string> team_batting_values(const BATTING_STATS& b);
std::vector<std::string> team_pitching_values(const PITCHING_STATS& p);
std::vector<std::string> team_fielding_values(const FIELDING_STATS& f, const PITCHING_STATS& p, const std::string& zone);
double defense_efficiency(const FIELDING_STATS& f, const PITCHING_STATS& p);

// The simulation accuracy tab: the real league totals of "era_stats.txt" in the custom data's database
// folder by year (its fields 0 to 18; empty without the file; the state says whether the folder was there
// and the file read), and a season's eleven value and deviation cells against the year's fields (null: none;
// a real value of 0 or none shows "-").
struct ACCURACY_CELL {
    std::string value;
    std::string deviation;
    const char* style = "GRID_ENTRY_SMALL_RIGHT";
};
enum ERA_FILE_STATE { ERA_FILE_NO_FOLDER, ERA_FILE_MISSING, ERA_FILE_READ };
std::map<int32_t, std::vector<double>> read_era_stats_file(ERA_FILE_STATE* state = nullptr);
std::vector<ACCURACY_CELL> accuracy_cells(const BATTING_STATS& b, const FIELDING_STATS& f,
                                          const std::vector<double>* real);

// Opens the page on a tab (the bars and the notices open it on the batting leaders).
int32_t open_league_stats_page(int32_t tab);
// Puts the page's maker into the page factory.
void install_league_stats_page();
