// Two pages about the people of the whole world: the human general managers with their clubs, records and
// reputations (page 20), and the upper bar's search over every player, coach and club (page 32).
#pragma once

#include <cstdint>
#include <string>

#include "framework/page_base.h"

struct PAGE_LINK;
class PANEL_FRAME;
class WM_GRID;

constexpr int32_t MANAGERS_STATUS_PAGE_ID = 20;
constexpr int32_t GLOBAL_FIND_PAGE_ID = 32;

// Every human general manager of the world in one table; a commissioner may make one with a club resign.
class GAME_GENERAL_MANAGER_STATUS_PAGE : public PAGE_BASE {
public:
    enum EVENT : int32_t { EVENT_RESIGN = 1, EVENT_RESIGN_YES = 2 };

    explicit GAME_GENERAL_MANAGER_STATUS_PAGE(const PAGE_LINK& link);

    int32_t monitor() override;
    int32_t handle_page(WM_SCREEN_OBJECT* object, intptr_t event, intptr_t value) override;
    bool write_to_page_link(PAGE_LINK& link) override;
    void create_page() override;

    int32_t user_id = -1;
    // Widgets of the last build.
    PANEL_FRAME* panel_frame = nullptr;
    WM_GRID* table = nullptr;
};

// Every player, coach or scout and club whose name holds the searched text, in three tables.
class GLOBAL_FIND_PAGE : public PAGE_BASE {
public:
    explicit GLOBAL_FIND_PAGE(const PAGE_LINK& link);

    int32_t monitor() override;
    int32_t handle_page(WM_SCREEN_OBJECT* object, intptr_t event, intptr_t value) override;
    bool write_to_page_link(PAGE_LINK& link) override;
    void create_page() override;

    int32_t user_id = 0;
    std::string search_text;
    // Widgets of the last build.
    PANEL_FRAME* panel_frame = nullptr;
    WM_GRID* players = nullptr;
    WM_GRID* coaches = nullptr;
    WM_GRID* teams = nullptr;
};

// Puts the makers of pages 20 and 32 into the page factory.
void install_league_people_pages();
