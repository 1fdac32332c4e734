// TEAM: the quick strength figure of the active roster and the grades of its positions and pitching
// groups against the league's base values.
#include <algorithm>
#include <functional>
#include <vector>

#include "model/league/league.h"
#include "model/player/player.h"
#include "model/player/player_comparators.h"
#include "model/player/player_values.h"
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

namespace {

// The least roster value: the best nine hitters whole, five starters at 1.1,
// seven relievers at 0.6, the rest of the roster to its size at a quarter.
constexpr int32_t ROSTER_VALUE_HITTERS = 9;
constexpr int32_t ROSTER_VALUE_STARTERS = 5;
constexpr int32_t ROSTER_VALUE_RELIEVERS = 7;
constexpr double ROSTER_VALUE_STARTER_SHARE = 1.1;
constexpr double ROSTER_VALUE_RELIEVER_SHARE = 0.6;
constexpr int32_t ROSTER_VALUE_RESERVE_DIVISOR = 4;
constexpr int32_t ROSTER_VALUE_LONG_INJURY_DAYS = 30;
constexpr int32_t ROSTER_VALUE_DEFAULT_ROSTER = 25;

int32_t roster_evaluation_value(const PLAYER& player, int32_t type) {
    const PLAYER_VALUES& v = player.values;
    const bool pitcher = player.position == 1;
    int32_t value = 0;
    if (type == 0) {
        value = pitcher ? v.pitching_value : v.overall_value;
    } else if (type == 1) {
        value = pitcher ? round_to_int((v.pitching_value_talent + v.pitching_value) / 2.0) : v.career_value;
    } else {
        value = pitcher ? v.pitching_value_talent : v.talent_value;
        // Young talent counts for more, veterans past 30 fade.
        if (player.age <= 25) value = round_to_int(value * 1.15);
        if (player.age > 30) value -= round_to_int((player.age - 30) / 10.0 * value);
    }
    return std::clamp(value, 0, PLAYER_VALUE_MAX);
}

}  // namespace

int32_t TEAM::compute_roster_value(const PTRARRAY& players, int32_t type) const {
    // Scratch lists kept between calls: the trade engine rates many lists a day.
    static std::vector<int32_t> hitters;
    static std::vector<int32_t> starters;
    static std::vector<int32_t> relievers;
    hitters.clear();
    starters.clear();
    relievers.clear();
    const LEAGUE* league = lookups().league(league_id);
    for (int32_t i = 0; i < players.get_count(); ++i) {
        const PLAYER* player = players.get_as<PLAYER>(i);
        if (player == nullptr) continue;
        if (std::max<int32_t>(player->injury_dl_left, player->injury_left) >= ROSTER_VALUE_LONG_INJURY_DAYS) continue;
        const int32_t value = roster_evaluation_value(*player, type);
        if (player->position != 1) {
            hitters.push_back(value);
        } else if (player->get_starter_grade(league_id, type == 2) >= 3) {
            starters.push_back(value);
        } else {
            relievers.push_back(value);
        }
    }
    auto best_first = [](std::vector<int32_t>& list) { std::sort(list.begin(), list.end(), std::greater<>()); };
    best_first(hitters);
    best_first(starters);
    best_first(relievers);
    const int32_t active = league != nullptr && league->rules_active_roster_limit > 0
                               ? league->rules_active_roster_limit
                               : ROSTER_VALUE_DEFAULT_ROSTER;
    int32_t places = active + (type == 2 ? 10 : 2);
    int64_t sum = 0;
    static std::vector<int32_t> reserves;
    reserves.clear();
    auto take = [&](const std::vector<int32_t>& list, int32_t count, double share) {
        for (size_t i = 0; i < list.size(); ++i) {
            if (static_cast<int32_t>(i) < count && places > 0) {
                sum += round_to_int(list[i] * share);
                --places;
            } else {
                reserves.push_back(list[i]);
            }
        }
    };
    take(hitters, ROSTER_VALUE_HITTERS, 1.0);
    take(starters, ROSTER_VALUE_STARTERS, ROSTER_VALUE_STARTER_SHARE);
    take(relievers, ROSTER_VALUE_RELIEVERS, ROSTER_VALUE_RELIEVER_SHARE);
    best_first(reserves);
    for (size_t i = 0; i < reserves.size() && places > 0; ++i, --places)
        sum += reserves[i] / ROSTER_VALUE_RESERVE_DIVISOR;
    return static_cast<int32_t>(std::min<int64_t>(sum, INT32_MAX));
}
