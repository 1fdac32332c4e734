// LEAGUE_CONFIGURATION_PAGE (page id 37): the structure of one league of the running game - its
// sub-leagues, divisions and teams, the names of divisions and teams, moving teams between divisions and
// leagues, and a new schedule. The editor is shown in the preseason and the offseason only; every change is
// applied to the league at once and the page is built anew from it.
#pragma once

#include <cstdint>

#include "framework/page_base.h"

class PANEL_FRAME;
class WM_GRID;
class WM_MENU;

constexpr int32_t LEAGUE_CONFIGURATION_PAGE_ID = 37;
// The most divisions a sub-league and the most teams a division may hold (the league's playoff and
// structure tables hold no more).
constexpr int32_t LEAGUE_MAX_DIVISIONS = 50;
constexpr int32_t LEAGUE_MAX_DIVISION_TEAMS = 50;

enum LEAGUE_CONFIGURATION_EVENT : int32_t {
    CONFIG_ADD_DIVISION = 1,
    CONFIG_REMOVE_TEAM = 3,
    CONFIG_REMOVE_TEAM_OK = 4,
    CONFIG_DIVISION_NAME = 5,  // + the sub-league index
    CONFIG_TEAM_NAME = 7,
    CONFIG_TEAM_NICKNAME = 8,
    CONFIG_TEAM_ABBR = 9,
    CONFIG_ADD_TEAM = 10,         // + the sub-league index
    CONFIG_DELETE_DIVISION = 20,  // + the sub-league index
    CONFIG_DELETE_DIVISION_OK = 25,
    CONFIG_GENERATE_SCHEDULE = 30,
    CONFIG_SELECT_LEAGUE = 31,
    CONFIG_DELETE_SUB_LEAGUE = 40,
    CONFIG_DELETE_SUB_LEAGUE_OK = 41,
    CONFIG_ADD_SUB_LEAGUE = 50,
    CONFIG_IMPORT_TEAM = 60,  // + the sub-league index
    CONFIG_MOVE_TEAM = 200,   // + the team id; value: league id x 10000 + sub-league x 1000 + division
};

class LEAGUE_CONFIGURATION_PAGE : public PAGE_BASE {
public:
    explicit LEAGUE_CONFIGURATION_PAGE(int32_t league);
    explicit LEAGUE_CONFIGURATION_PAGE(const PAGE_LINK& link);

    int32_t handle_page(WM_SCREEN_OBJECT* object, intptr_t event, intptr_t value) override;
    bool write_to_page_link(PAGE_LINK& link) override;
    void create_page() override;

    int32_t league_id = 0;
    PANEL_FRAME* frame = nullptr;
    WM_GRID* grid = nullptr;  // the structure editor; null outside the preseason and the offseason
    WM_MENU* league_menu = nullptr;
    int32_t pending_value = 0;  // the team, sub-league or division the open question is about

private:
    void build_structure_editor();
};

// Puts the page's maker into the page factory.
void install_league_configuration_page();
