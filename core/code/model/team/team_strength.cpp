// TEAM: the quick strength figure of the active roster and the grades of its positions and pitching
// groups against the league's base values.
#include <algorithm>

#include "model/league/league.h"
#include "model/player/player.h"
#include "model/player/player_comparators.h"
#include "model/team/team.h"
#include "model/world/record_lookups.h"
#include "mytools/number_helpers.h"

namespace {

constexpr int32_t STARTER_GRADE = 3;
constexpr int32_t STARTER_STAMINA = 100;
constexpr int32_t BULLPEN_PLACES = 5;
constexpr int32_t STRENGTH_RELIEVER_PLACES = 4;
constexpr int32_t DEFAULT_ROTATION = 5;

// The staff chart's rotation size; a stored size of 0 or above 6 counts as 5.
int32_t rotation_places(const TEAM& team) {
    return team.rotation_size == 0 || team.rotation_size > TEAM_ROTATION_SLOTS ? DEFAULT_ROTATION
                                                                                : team.rotation_size;
}

int32_t base_value(const LEAGUE* league, int32_t code) {
    return league != nullptr && code >= 0 && code < LEAGUE_RATING_LEVEL_GROUPS ? league->position_rating_levels[0][code]
                                                                               : 0;
}

// The stored values of the active roster recomputed (no evaluator).
void recompute_active_values(TEAM& team) {
    team.list_active_roster();
    for (int32_t i = 0; i < team.player_list.get_count(); ++i)
        team.player_list.get_as<PLAYER>(i)->compute_values(nullptr, nullptr, false, false);
}

// The stored pitching value, highest first; ties by the lower player id.
int16_t by_pitching_value(const PLAYER* a, const PLAYER* b, int32_t) {
    if (a->values.pitching_value != b->values.pitching_value)
        return a->values.pitching_value > b->values.pitching_value ? -1 : 1;
    if (a->id != b->id) return a->id < b->id ? -1 : 1;
    return 0;
}

}  // namespace

int32_t grade_against_base(int32_t average, int32_t base, const double (&bands)[6]) {
    if (average < round_to_int(bands[0] * base)) return -3;
    if (average < round_to_int(bands[1] * base)) return -2;
    if (average < round_to_int(bands[2] * base)) return -1;
    if (average > round_to_int(bands[3] * base)) return 3;
    if (average > round_to_int(bands[4] * base)) return 2;
    if (average > round_to_int(bands[5] * base)) return 1;
    return 0;
}

int32_t TEAM::get_team_strength() {
    recompute_active_values(*this);
    return get_team_strength_from_values();
}

int32_t TEAM::get_team_strength_from_values() {
    list_active_roster();
    player_list.sort<PLAYER>(compare_players_by_overall_value, 0);
    int32_t places[POSITION_NEEDS_ENTRIES] = {};
    for (int32_t position = 2; position <= 10; ++position) places[position] = 1;
    const int32_t rotation = rotation_places(*this);
    places[11] = rotation == 1 ? 1 : rotation - 1;
    places[12] = STRENGTH_RELIEVER_PLACES;
    places[13] = 1;
    int64_t strength = 0;
    PTRARRAY pitchers;
    for (int32_t i = 0; i < player_list.get_count(); ++i) {
        PLAYER* player = player_list.get_as<PLAYER>(i);
        if (player->position == 1) {
            pitchers.add(player);
            continue;
        }
        const int32_t position = player->position;
        if (position >= 2 && position <= 10 && places[position] > 0) {
            --places[position];
            strength += player->values.overall_value;
        } else {
            strength += player->values.overall_value / 2;
        }
    }
    pitchers.sort<PLAYER>(by_pitching_value, 0);
    for (int32_t i = 0; i < pitchers.get_count(); ++i) {
        const PLAYER* pitcher = pitchers.get_as<PLAYER>(i);
        int32_t group = pitcher->ratings.true_ratings.pitching_ratings_misc.stamina >= STARTER_STAMINA ? 11 : pitcher->role;
        if (group < 11 || group > 13) group = 12;
        if (places[group] > 0) {
            --places[group];
            strength += pitcher->values.pitching_value;
        } else {
            strength += pitcher->values.pitching_value / 2;
        }
    }
    return clamp_to_int32(strength);
}

void TEAM::get_position_needs(POSITION_NEEDS& needs) {
    recompute_active_values(*this);
    get_position_needs_from_values(needs);
}

void TEAM::get_position_needs_from_values(POSITION_NEEDS& needs) {
    needs = POSITION_NEEDS();
    const LEAGUE* league = lookups().league(league_id);
    list_active_roster();
    player_list.sort<PLAYER>(compare_players_by_overall_value, 0);
    const int32_t rotation = rotation_places(*this);
    int32_t places[POSITION_NEEDS_ENTRIES] = {};
    for (int32_t position = 2; position <= 10; ++position) places[position] = 1;
    places[11] = rotation;
    places[12] = BULLPEN_PLACES;
    places[13] = 1;
    int64_t sums[POSITION_NEEDS_ENTRIES] = {};
    PTRARRAY pitchers;
    for (int32_t i = 0; i < player_list.get_count(); ++i) {
        PLAYER* player = player_list.get_as<PLAYER>(i);
        if (player->position == 1) {
            pitchers.add(player);
            continue;
        }
        const int32_t position = player->position;
        if (position >= 2 && position <= 10 && places[position] > 0) {
            --places[position];
            sums[position] += player->values.overall_value;
        }
    }
    pitchers.sort<PLAYER>(by_pitching_value, 0);
    for (int32_t i = 0; i < pitchers.get_count(); ++i) {
        const PLAYER* pitcher = pitchers.get_as<PLAYER>(i);
        if (places[11] > 0 && pitcher->get_starter_grade(league_id, false) >= STARTER_GRADE) {
            --places[11];
            sums[11] += pitcher->values.overall_value;
        } else if (places[13] > 0) {
            --places[13];
            sums[13] += pitcher->values.pitching_value;
        } else if (places[12] > 0) {
            --places[12];
            sums[12] += pitcher->values.pitching_value;
        }
    }
    static constexpr double POSITION_BANDS[6] = {0.7, 0.85, 0.95, 1.25, 1.15, 1.05};
    static constexpr double PITCHING_BANDS[6] = {0.9, 0.93, 0.98, 1.15, 1.08, 1.03};
    for (int32_t position = 2; position <= 9; ++position)
        needs.grades[position] = static_cast<int16_t>(grade_against_base(
            clamp_to_int32(sums[position]), base_value(league, position), POSITION_BANDS));
    needs.grades[11] = static_cast<int16_t>(grade_against_base(
        round_to_int(static_cast<double>(sums[11]) / rotation), base_value(league, 11), PITCHING_BANDS));
    needs.grades[12] = static_cast<int16_t>(grade_against_base(
        round_to_int(static_cast<double>(sums[12]) / BULLPEN_PLACES), base_value(league, 1), PITCHING_BANDS));
    needs.grades[13] = static_cast<int16_t>(
        grade_against_base(clamp_to_int32(sums[13]), base_value(league, 1), POSITION_BANDS));
}
