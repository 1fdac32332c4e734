// A coach merged from outside takes the new numbers of every record he names.
#include "model/staff/coach.h"
#include "model/team/team_history.h"
#include "model/world/id_map.h"

namespace {

// The kind of record a scouting task's target is; the next opponent has none.
bool task_target_kind(int32_t type, ID_KIND& kind) {
    // When false is returned, kind is left untouched and the caller must not use it. A type that
    // falls to the default keeps its old target number.
    switch (type) {
        case SCOUTING_TASK_PLAYER:
        case SCOUTING_TASK_QUICK_PLAYER:
            kind = ID_PLAYER;
            return true;
        case SCOUTING_TASK_TEAM:
        case SCOUTING_TASK_ORGANIZATION:
        case SCOUTING_TASK_QUICK_TEAM:
        case SCOUTING_TASK_QUICK_ORGANIZATION:
            kind = ID_TEAM;
            return true;
        case SCOUTING_TASK_LEAGUE:
        case SCOUTING_TASK_DRAFT_POOL:
        case SCOUTING_TASK_QUICK_LEAGUE:
            kind = ID_LEAGUE;
            return true;
        case SCOUTING_TASK_NATION:
            kind = ID_NATION;
            return true;
        default:
            return false;
    }
}

void remap_task(COACH_TASK& task, const ID_MAP& map) {
    ID_KIND kind = ID_KINDS;
    // ID_KINDS is just a starting value; remap runs only after a real kind has replaced it, and
    // changes the target in place.
    if (task_target_kind(task.type, kind)) map.remap(kind, task.data);
}

}  // namespace

// Each number must be mapped once: if 5 becomes 8 and 8 becomes 12, a second pass would turn 5
// into 12. The current task is separate from its queued copy, and start_next_task matches them by
// type and data, so both need the new number.
void remap_coach_ids(COACH& coach, const ID_MAP& map) {
    remap_person_ids(coach, map);
    map.remap(ID_PLAYER, coach.former_player_id);
    remap_task(coach.current_task, map);
    remap_task(coach.default_task, map);
    for (int32_t i = 0; i < coach.tasks.get_count(); ++i) {
        if (COACH_TASK* task = coach.tasks.get_as<COACH_TASK>(i)) remap_task(*task, map);
    }
    for (int32_t i = 0; i < coach.team_histories().get_count(); ++i) {
        if (TEAM_HISTORY* season = coach.team_histories().get_as<TEAM_HISTORY>(i))
            remap_team_history_ids(*season, map);
    }
    for (int32_t i = 0; i < coach.contract_offers.get_count(); ++i) {
        COACH_CONTRACT* offer = coach.contract_offers.get_as<COACH_CONTRACT>(i);
        if (offer == nullptr) continue;
        // Organization and club are mapped separately, even when they are the same team.
        map.remap(ID_TEAM, offer->organization_id);
        map.remap(ID_TEAM, offer->team_id);
        map.remap(ID_COACH, offer->coach_id);
    }
}
