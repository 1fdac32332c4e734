// The operations the draft room calls: the user's pick, the scouting director's recommendation and the
// automatic picks to the end of a round or to the user's next pick. Each pick goes through make_pick or
// make_automatic_pick, which write the announcements and the draft log.

#include "model/league/draft.h"
#include "model/league/league.h"
#include "model/player/player.h"
#include "model/team/team.h"
#include "model/world/record_lookups.h"
#include "mytools/ui_services.h"

namespace {

// The picks the draft may still make, as a bound on a loop that every pick moves on.
int64_t pick_guard(const DRAFT& draft) {
    return static_cast<int64_t>(draft.pick_order.get_count() + draft.supplemental_picks.get_count() + 1) * 2 + 10;
}

// The team on the clock belongs to the manager's team: the team itself, or one of its organisation.
bool runs_team(int32_t users_team_id, int32_t team_id) {
    if (users_team_id <= 0 || team_id <= 0) return false;
    if (users_team_id == team_id) return true;
    const TEAM* team = lookups().team(team_id);
    const TEAM* users = lookups().team(users_team_id);
    return (team != nullptr && team->parent_team_id == users_team_id) ||
           (users != nullptr && users->parent_team_id == team_id);
}

}  // namespace

bool DRAFT::draft_player_by_id(int32_t player_id) {
    if (finished != 0 || player_id <= 0) return false;
    const int32_t team_id = get_team_on_the_clock();
    const LEAGUE* league = lookups().league(league_id);
    PLAYER* player = lookups().player(player_id);
    if (team_id == 0 || league == nullptr || player == nullptr) return false;
    bool in_pool = false;
    for (int32_t i = 0; i < pool.get_count() && !in_pool; ++i) in_pool = pool.get_as<PLAYER>(i) == player;
    if (!in_pool || !league->is_player_eligible(player_id, team_id, false)) return false;
    make_pick(*player);
    return true;
}

int32_t DRAFT::get_recommended_player_id() {
    if (finished != 0 || get_current_team() == nullptr) return 0;
    if (pool.get_count() == 0) collect_draft_pool();
    const int32_t strategy = choose_pick_strategy(0);
    const int32_t position = choose_needed_position(0);
    const PLAYER* player = choose_player(position, strategy, 0);
    return player != nullptr ? player->id : 0;
}

void DRAFT::complete_round() {
    if (finished != 0) return;
    const RUN_OF_PICKS run(*this);
    UI_SERVICES& ui = ui_services();
    ui.show_progress_dialog("Please wait...", "Drafting", 1, false);
    const int32_t round = current_round;
    const uint8_t supplemental = in_supplemental_round;
    int64_t guard = pick_guard(*this);
    while (finished == 0 && current_round == round && in_supplemental_round == supplemental && guard-- > 0) {
        if (pool.get_count() == 0) {
            end_draft();
            break;
        }
        make_automatic_pick();
    }
    ui.step_progress_dialog();
    ui.close_progress_dialog();
}

void DRAFT::draft_until_user_pick(int32_t users_team_id) {
    if (finished != 0) return;
    const RUN_OF_PICKS run(*this);
    UI_SERVICES& ui = ui_services();
    ui.show_progress_dialog("Please wait...", "Drafting", 1, false);
    int64_t guard = pick_guard(*this);
    while (finished == 0 && !runs_team(users_team_id, get_team_on_the_clock()) && guard-- > 0) {
        if (pool.get_count() == 0) {
            end_draft();
            break;
        }
        make_automatic_pick();
    }
    ui.step_progress_dialog();
    ui.close_progress_dialog();
}
