// The spring training page (page id 39): the league's spring standings, the spring batting and pitching
// leaders in boards of leader boxes, and a sortable table of every player with a spring game.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "framework/page_base.h"
#include "framework/panel_frame.h"
#include "pages/league_stats/leader_boxes.h"
#include "zirk/ptrarray.h"

class LEAGUE;
class PANEL_FRAME;
class PLAYER_LIST_PANEL;
class WM_GRID;
class WM_MENU;

constexpr int32_t SPRING_PAGE_ID = 39;

enum SPRING_TAB : int32_t {
    SPRING_TAB_STANDINGS = 1,
    SPRING_TAB_BATTING = 2,
    SPRING_TAB_PITCHING = 3,
    SPRING_TAB_SORTABLE = 4,
};

class SPRING_PAGE : public PAGE_BASE {
public:
    explicit SPRING_PAGE(int32_t tab);
    explicit SPRING_PAGE(const PAGE_LINK& link);
    ~SPRING_PAGE() override;

    int32_t monitor() override;
    int32_t handle_page(WM_SCREEN_OBJECT* object, intptr_t event, intptr_t value) override;
    bool write_to_page_link(PAGE_LINK& link) override;
    void create_page() override;

    int32_t league_id = 1;
    int32_t tab_item_id = SPRING_TAB_STANDINGS;
    PANEL_FRAME* panel_frame = nullptr;
    // The frame's tab records: the frame reads them while it lives.
    PANEL_FRAME_TAB frame_tabs[4];
    WM_MENU* position_menu = nullptr;
    WM_MENU* players_menu = nullptr;
    PTRARRAY spring_players;
    PLAYER_LIST_PANEL* player_list_panel = nullptr;
    std::vector<LEADER_BOX_WIDGETS> boxes;
    std::vector<WM_GRID*> standings_tables;  // one per sub-league

private:
    void create_standings_tab(LEAGUE& league);
    void create_leaders_tab(LEAGUE& league, bool pitching);
};

extern const LEADER_CATEGORY_ROW SPRING_BATTING_CATEGORIES[18];
extern const LEADER_CATEGORY_ROW SPRING_PITCHING_CATEGORIES[18];

void install_spring_training_page();
