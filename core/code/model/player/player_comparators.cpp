// Orders of players for the list sorts.
#include "model/player/player_comparators.h"

#include "model/player/player.h"

namespace {

template <typename T>
int16_t order(T a, T b, int32_t ascending) {
    if (a == b) return 0;
    const bool a_first = ascending != 0 ? a < b : a > b;
    return a_first ? -1 : 1;
}

}  // namespace

int16_t compare_players_by_overall_value(const PLAYER* a, const PLAYER* b, int32_t ascending) {
    const int16_t by_value = order(a->values.overall_value, b->values.overall_value, ascending);
    return by_value != 0 ? by_value : order(a->id, b->id, ascending);
}

int16_t compare_players_by_sort_keys(const PLAYER* a, const PLAYER* b, int32_t ascending) {
    const int16_t by_first = order(a->sort_key_a, b->sort_key_a, ascending);
    if (by_first != 0) return by_first;
    const int16_t by_second = order(a->sort_key_b, b->sort_key_b, ascending);
    return by_second != 0 ? by_second : order(a->id, b->id, ascending);
}

namespace {

template <int16_t PLAYER_VALUES::*FIELD>
int16_t by_working_value(const PLAYER* a, const PLAYER* b, int32_t ascending) {
    const int16_t by_value = order(a->working_values.*FIELD, b->working_values.*FIELD, ascending);
    return by_value != 0 ? by_value : order(a->id, b->id, ascending);
}

}  // namespace

int16_t compare_players_by_ai_work_value_a(const PLAYER* a, const PLAYER* b, int32_t ascending) {
    return by_working_value<&PLAYER_VALUES::offensive_value>(a, b, ascending);
}

int16_t compare_players_by_ai_work_value_b(const PLAYER* a, const PLAYER* b, int32_t ascending) {
    return by_working_value<&PLAYER_VALUES::pitching_value>(a, b, ascending);
}

int16_t compare_players_by_ai_work_value_c(const PLAYER* a, const PLAYER* b, int32_t ascending) {
    return by_working_value<&PLAYER_VALUES::overall_value>(a, b, ascending);
}

int16_t compare_players_by_ai_work_value_d(const PLAYER* a, const PLAYER* b, int32_t ascending) {
    return by_working_value<&PLAYER_VALUES::talent_value>(a, b, ascending);
}

int16_t compare_players_by_ai_work_pitching_vsl(const PLAYER* a, const PLAYER* b, int32_t ascending) {
    return by_working_value<&PLAYER_VALUES::pitching_value_vsl>(a, b, ascending);
}

int16_t compare_players_by_ai_work_pitching_talent(const PLAYER* a, const PLAYER* b, int32_t ascending) {
    return by_working_value<&PLAYER_VALUES::pitching_value_talent>(a, b, ascending);
}

int16_t compare_players_by_ai_work_career_value(const PLAYER* a, const PLAYER* b, int32_t ascending) {
    return by_working_value<&PLAYER_VALUES::career_value>(a, b, ascending);
}

int16_t compare_players_by_offensive_value_talent(const PLAYER* a, const PLAYER* b, int32_t ascending) {
    const int16_t by_value = order(a->values.offensive_value_talent, b->values.offensive_value_talent, ascending);
    return by_value != 0 ? by_value : order(a->id, b->id, ascending);
}
