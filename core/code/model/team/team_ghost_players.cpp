// Ghost players: a minor-league team of a league that allows incomplete rosters fills every open place of
// its roster template with a generated player for one game, gives the newcomers places in its pitching staff
// and depth charts, and deletes them again after the game.
#include <cmath>

#include "model/league/league.h"
#include "model/player/player.h"
#include "model/player/player_comparators.h"
#include "model/player/player_services.h"
#include "model/team/team.h"
#include "model/team/team_ideal_roster.h"
#include "model/world/record_lookups.h"
#include "mytools/enum_codes.h"
#include "mytools/random_draws.h"

namespace {

// A generated player of the team's league for the place (a position 2..9 or a pitcher role), marked as a
// ghost and signed to the team; null when none could be made.
PLAYER* add_ghost(TEAM& team, LEAGUE& league, int32_t request) {
    PLAYER* player = player_services().create_ghost_player(league, request);
    if (player == nullptr) return nullptr;
    player->is_ghost_player = 1;
    team.add_player(player, nullptr, 0, false, false, false);
    team.player_list.add(player);
    return player;
}

int16_t scaled(int16_t value, double factor) { return static_cast<int16_t>(std::lround(value * factor)); }

// The first ghost pitcher of the ranked list the test accepts; 0 none.
template <typename TEST>
int32_t first_ghost_pitcher(const PTRARRAY& pitchers, TEST accepts) {
    for (int32_t i = 0; i < pitchers.get_count(); ++i) {
        const auto* player = static_cast<const PLAYER*>(pitchers.get(i));
        if (accepts(*player)) return player->id;
    }
    return 0;
}

// The depth chart visiting order: SS, CF, C, 2B, 3B, LF, RF, 1B.
constexpr int32_t DEPTH_CHART_ORDER[] = {6, 8, 2, 4, 5, 7, 9, 3};

}  // namespace

void TEAM::add_replacement_players() {
    LEAGUE* league = lookups().league(league_id);
    if (league == nullptr) return;
    list_active_roster();
    const int32_t roster_size = league->rules_active_roster_limit > 0 ? league->rules_active_roster_limit : 25;
    const bool designated_hitter = league->sub_league_uses_dh(sub_league_id);
    ROSTER_TEMPLATE places = make_roster_template(*league, designated_hitter, roster_size, BENCH_COUNTING::USUAL);

    // Every active player closes one place.
    for (int32_t i = 0; i < player_list.get_count(); ++i) {
        const auto* player = player_list.get_as<PLAYER>(i);
        if (player->position == 1) {
            if (player->get_starter_grade(league_id, false) >= 3 && places.starters < places.starter_slots)
                ++places.starters;
            else if (places.relievers < places.reliever_slots)
                ++places.relievers;
            continue;
        }
        const int32_t position = player->position;
        if (position >= 2 && position <= 9 && places.filled_at(position) < places.slots_at(position))
            ++places.filled_at(position);
        else if (position >= 7 && position <= 9 && places.outfield_bench < places.outfield_bench_slots)
            ++places.outfield_bench;
        else if (position >= 3 && position <= 6 && places.infield_bench < places.infield_bench_slots)
            ++places.infield_bench;
        else if (places.dhs < places.dh_slots)
            ++places.dhs;
    }

    // A generated player for every open place.
    PTRARRAY ghost_pitchers{16, 16};
    PTRARRAY ghost_hitters{16, 16};
    auto make = [&](int32_t request) {
        if (PLAYER* ghost = add_ghost(*this, *league, request))
            (ghost->position == 1 ? ghost_pitchers : ghost_hitters).add(ghost);
    };
    for (int32_t n = places.starters; n < places.starter_slots; ++n) make(PITCHER_ROLE_STARTER);
    for (int32_t n = places.relievers; n < places.reliever_slots; ++n) make(PITCHER_ROLE_RELIEVER);
    for (int32_t position = 2; position <= 9; ++position)
        for (int32_t n = places.filled_at(position); n < places.slots_at(position); ++n) make(position);
    for (int32_t n = places.infield_bench; n < places.infield_bench_slots; ++n) make(2 + random_1_to_n(4));
    for (int32_t n = places.outfield_bench; n < places.outfield_bench_slots; ++n) make(6 + random_1_to_n(3));
    for (int32_t n = places.dhs; n < places.dh_slots; ++n) make(1 + random_1_to_n(8));

    // The pitching staff: the ghosts' own judgement of themselves, starters and closers a little above it.
    for (int32_t i = 0; i < ghost_pitchers.get_count(); ++i) {
        auto* pitcher = ghost_pitchers.get_as<PLAYER>(i);
        pitcher->live_part().working_values = pitcher->values;
        const double factor = pitcher->role == PITCHER_ROLE_STARTER  ? 1.08
                              : pitcher->role == PITCHER_ROLE_CLOSER ? 1.05
                                                                     : 1.0;
        pitcher->live_part().working_values.pitching_value =
            scaled(pitcher->live_part().working_values.pitching_value, factor);
        pitcher->live_part().working_values.pitching_value_talent =
            scaled(pitcher->live_part().working_values.pitching_value_talent, factor);
    }
    ghost_pitchers.sort<PLAYER>(parent_team_id != 0 ? compare_players_by_ai_work_value_g
                                                    : compare_players_by_ai_work_value_b,
                                0);
    if (rotation_size == 0 || rotation_size > TEAM_ROTATION_SLOTS) rotation_size = 5;
    for (int32_t slot = 0; slot < rotation_size; ++slot) {
        if (rotation[slot] != 0) continue;
        const int32_t id = first_ghost_pitcher(ghost_pitchers, [&](const PLAYER& p) {
            return get_pitcher_staff_role(p.id) == STAFF_ROLE_NONE && p.get_starter_grade(league_id, false) >= 3;
        });
        if (id != 0) rotation[slot] = id;
    }
    if (closers[0] == 0)
        closers[0] = first_ghost_pitcher(
            ghost_pitchers, [&](const PLAYER& p) { return get_pitcher_staff_role(p.id) == STAFF_ROLE_NONE; });
    auto free_for_relief = [&](const PLAYER& p) {
        const int32_t role = get_pitcher_staff_role(p.id);
        return role == STAFF_ROLE_NONE || role == STAFF_ROLE_SPOT_STARTER;
    };
    auto fill_relief = [&](int32_t* slots, int32_t count) {
        for (int32_t slot = 0; slot < count; ++slot)
            if (slots[slot] == 0) slots[slot] = first_ghost_pitcher(ghost_pitchers, free_for_relief);
    };
    fill_relief(setup_relievers, 2);
    fill_relief(middle_relievers, TEAM_MIDDLE_RELIEVERS);
    fill_relief(mop_up_relievers, TEAM_MOP_UP_RELIEVERS);
    choose_next_starter();

    // The depth charts: against right-handed pitching (charts 1 and 3) and left-handed (2 and 4).
    for (int32_t chart = 0; chart < TEAM_DEPTH_CHARTS && ghost_hitters.get_count() > 0; ++chart) {
        const bool versus_left = chart == 1 || chart == 3;
        ghost_hitters.sort<PLAYER>(versus_left           ? compare_players_by_overall_value_vsl
                                   : parent_team_id != 0 ? compare_players_by_talent_value
                                                         : compare_players_by_overall_value_vsr,
                                   0);
        DEPTH_CHART_ENTRY(&entries)[TEAM_DEPTH_CHART_POSITIONS] = depth_charts[chart];
        auto starts_here = [&](int32_t id) {
            for (const int32_t position : DEPTH_CHART_ORDER)
                if (entries[position].starter_id == id) return true;
            return false;
        };
        auto first_ghost_for = [&](int32_t position) {
            for (int32_t i = 0; i < ghost_hitters.get_count(); ++i) {
                const auto* player = ghost_hitters.get_as<PLAYER>(i);
                if (player->position == position && !starts_here(player->id) &&
                    player->get_position_rating_current(position, false) > 0)
                    return player->id;
            }
            return 0;
        };
        for (const int32_t position : DEPTH_CHART_ORDER) {
            DEPTH_CHART_ENTRY& entry = entries[position];
            if (entry.starter_id == 0) entry.starter_id = first_ghost_for(position);
            if (entry.backups[0].player_id == 0) {
                const int32_t id = first_ghost_for(position);
                if (id != 0) {
                    entry.backups[0].player_id = id;
                    entry.backups[0].setting_a = 1;
                }
            }
        }
    }
}

void TEAM::delete_replacement_players() {
    // The ghosts are found on the roster rather than in player_list: the game refills the working list
    // while it plays, and a ghost missed here would stay in the world.
    for (int32_t slot = 0; slot < TEAM_ROSTER_SLOTS; ++slot) {
        PLAYER* player = roster[slot] != 0 ? lookups().player(roster[slot]) : nullptr;
        if (player == nullptr || player->is_ghost_player == 0) continue;
        for (int32_t i = player_list.get_count() - 1; i >= 0; --i)
            if (player_list.get(i) == player) player_list.remove_at(i);
        remove_player_from_lists(player, true, true);
        player_services().delete_ghost_player(*player);
    }
}
