// MANAGER_HISTORY_PAGE (page id 11): the current human manager's seasons - record, runs, position, playoffs and
// the owner's score - with his career totals; MANAGER_GENERAL_MANAGER_STATS_PAGE (page id 10), a titled frame.
// Both links hold the user id.
#pragma once

#include <cstdint>
#include <string>

#include "framework/page_base.h"
#include "framework/screen_frame.h"

class PANEL_FRAME;
class WM_GRID;

constexpr int32_t MANAGER_HISTORY_PAGE_ID = 11;
constexpr int32_t GENERAL_MANAGER_STATS_PAGE_ID = 10;

// The history's games-behind text, as the frame's tables of records write it.
inline std::string history_games_behind_text(double games_behind) { return games_behind_decimal_text(games_behind); }

class MANAGER_HISTORY_PAGE : public PAGE_BASE {
public:
    explicit MANAGER_HISTORY_PAGE(const PAGE_LINK& link);

    int32_t handle_page(WM_SCREEN_OBJECT*, intptr_t, intptr_t) override { return 0; }
    bool write_to_page_link(PAGE_LINK& link) override;
    void create_page() override;

    int32_t user_id = -1;
    PANEL_FRAME* panel = nullptr;
    WM_GRID* grid = nullptr;
};

class MANAGER_GENERAL_MANAGER_STATS_PAGE : public PAGE_BASE {
public:
    explicit MANAGER_GENERAL_MANAGER_STATS_PAGE(const PAGE_LINK& link);

    int32_t handle_page(WM_SCREEN_OBJECT*, intptr_t, intptr_t) override { return 0; }
    bool write_to_page_link(PAGE_LINK& link) override;
    void create_page() override;

    int32_t user_id = -1;
};
