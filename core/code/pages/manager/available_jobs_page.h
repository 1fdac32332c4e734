// MANAGER_AVAILABLE_JOBS_PAGE (page id 12): the teams that would hire the current human manager, each with its
// "Apply as" button; without any, the switch to commissioner mode (offline worlds). Taking a job hands the team
// he runs back to the computer first. Its link holds the user id.
#pragma once

#include <cstdint>
#include <vector>

#include "framework/page_base.h"

class DATABASE;
class HUMAN_MANAGER;
class PANEL_FRAME;
class TEAM;
class WM_GRID;

constexpr int32_t AVAILABLE_JOBS_PAGE_ID = 12;

enum AVAILABLE_JOBS_EVENT : int32_t {
    JOBS_EVENT_APPLY = 1,
    JOBS_EVENT_CONFIRM = 2,
    JOBS_EVENT_COMMISSIONER = 3,
};

// The teams offering the manager a job: active, not All-Star teams that would hire him, by level, name (bytes)
// and id.
std::vector<TEAM*> job_offering_teams(DATABASE& database, const HUMAN_MANAGER& manager);
// The manager leaves the team he runs (which goes back to the computer, its vacant job wanted) and takes over
// the new one.
void take_job(DATABASE& database, HUMAN_MANAGER& manager, TEAM& team);

class MANAGER_AVAILABLE_JOBS_PAGE : public PAGE_BASE {
public:
    MANAGER_AVAILABLE_JOBS_PAGE();
    explicit MANAGER_AVAILABLE_JOBS_PAGE(const PAGE_LINK& link);

    int32_t handle_page(WM_SCREEN_OBJECT* object, intptr_t event, intptr_t value) override;
    bool write_to_page_link(PAGE_LINK& link) override;
    void create_page() override;

    int32_t user_id = -1;
    int32_t chosen_team = 0;
    PANEL_FRAME* panel = nullptr;
    WM_GRID* grid = nullptr;
};
