// TEAM: the lists of players and coaches built from the team's id lists: rosters, reserves, the whole
// organisation and its staff.
#include <algorithm>

#include "model/player/player.h"
#include "model/staff/coach.h"
#include "model/team/roster_slot_walk.h"
#include "model/team/team.h"
#include "model/world/record_lookups.h"

namespace {

// The player of an id, paged in when retired; null for an id that names no
// player or a deleted one.
PLAYER* listed_player(int32_t id) {
    if (id <= 0) return nullptr;
    PLAYER* player = lookups().player(id);
    return player != nullptr && player->deleted == 0 ? player : nullptr;
}

// Calls take for the player of each id of the list in slot order.
template <class TAKE>
void for_each_listed_player(const int32_t (&ids)[TEAM_ROSTER_SLOTS], TAKE&& take) {
    for_each_filled_roster_slot(ids, [&take](int32_t id) {
        if (PLAYER* player = listed_player(id)) take(*player);
    });
}

void append_players(const int32_t (&ids)[TEAM_ROSTER_SLOTS], PTRARRAY& list) {
    for_each_listed_player(ids, [&list](PLAYER& player) { list.add(&player); });
}

// The staff slots in listing order: head scout, manager, general manager,
// pitching coach, hitting coach, bench coach, doctor, then the scouts.
constexpr int32_t STAFF_ORDER[] = {
    TEAM_STAFF_HEAD_SCOUT,    TEAM_STAFF_MANAGER,     TEAM_STAFF_GENERAL_MANAGER, TEAM_STAFF_PITCHING_COACH,
    TEAM_STAFF_HITTING_COACH, TEAM_STAFF_BENCH_COACH, TEAM_STAFF_DOCTOR,          TEAM_STAFF_SCOUT_0,
    TEAM_STAFF_SCOUT_0 + 1,   TEAM_STAFF_SCOUT_0 + 2, TEAM_STAFF_SCOUT_0 + 3,     TEAM_STAFF_SCOUT_0 + 4,
};

}  // namespace

void TEAM::list_roster() {
    player_list.remove_all();
    append_players(roster, player_list);
}

void TEAM::list_active_roster() {
    player_list.remove_all();
    append_players(active_roster, player_list);
    // The lineup builders mark again whom they show.
    for (int32_t i = 0; i < player_list.get_count(); ++i) player_list.get_as<PLAYER>(i)->lineup_mark = 0;
}

void TEAM::list_secondary_roster() {
    player_list.remove_all();
    append_players(secondary_roster, player_list);
}

void TEAM::list_disabled_list() {
    player_list.remove_all();
    append_players(disabled_list, player_list);
}

void TEAM::list_reserve_players() {
    player_list.remove_all();
    for (int32_t id : roster) {
        if (id < 1 || is_on_active_roster(id) || is_on_disabled_list(id, false)) continue;
        if (PLAYER* player = listed_player(id)) player_list.add(player);
    }
}

void TEAM::copy_player_list(PTRARRAY& list) const {
    list.remove_all();
    for (int32_t i = 0; i < player_list.get_count(); ++i) list.add(player_list.get(i));
}

void TEAM::list_organization() {
    list_roster();
    for (int32_t affiliate_id : affiliates) {
        const TEAM* affiliate = affiliate_id > 0 ? lookups().team(affiliate_id) : nullptr;
        if (affiliate != nullptr) append_players(affiliate->roster, player_list);
    }
}

void TEAM::visit_organization(void (*visit)(PLAYER& player, void* context), void* context) const {
    const auto visit_roster = [&](const int32_t(&ids)[TEAM_ROSTER_SLOTS]) {
        for_each_listed_player(ids, [&](PLAYER& player) { visit(player, context); });
    };
    visit_roster(roster);
    for (int32_t affiliate_id : affiliates) {
        const TEAM* affiliate = affiliate_id > 0 ? lookups().team(affiliate_id) : nullptr;
        if (affiliate != nullptr) visit_roster(affiliate->roster);
    }
}

void TEAM::list_affiliate_rosters() {
    player_list.remove_all();
    for (int32_t affiliate_id : affiliates) {
        const TEAM* affiliate = affiliate_id > 0 ? lookups().team(affiliate_id) : nullptr;
        if (affiliate != nullptr) append_players(affiliate->roster, player_list);
    }
}

void TEAM::list_staff(PTRARRAY& list) const {
    for (int32_t slot : STAFF_ORDER) {
        const int32_t id = staff[slot];
        COACH* coach = id > 0 ? lookups().coach(id) : nullptr;
        if (coach != nullptr && coach->deleted == 0) list.add(coach);
    }
}

void TEAM::list_organization_staff(PTRARRAY& list) const {
    list_staff(list);
    for (int32_t affiliate_id : affiliates) {
        const TEAM* affiliate = affiliate_id > 0 ? lookups().team(affiliate_id) : nullptr;
        if (affiliate != nullptr) affiliate->list_staff(list);
    }
}
