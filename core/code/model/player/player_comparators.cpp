// Orders of players for the list sorts.
#include "model/player/player_comparators.h"

#include "model/player/player.h"
#include "model/team/team.h"
#include "model/world/record_lookups.h"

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

namespace {

// Names compared ignoring case; direction 0 from A to Z.
int16_t by_text(const ZIRK_STRING& a, const ZIRK_STRING& b, int32_t direction) {
    const int32_t c = compare_text_folded(a.c_str(), b.c_str(), true);
    if (c == 0) return 0;
    return static_cast<int16_t>((c < 0) == (direction == 0) ? -1 : 1);
}

int32_t team_league_id(const PLAYER& player) {
    const TEAM* team = player.team_id > 0 ? lookups().team(player.team_id) : nullptr;
    return team != nullptr ? team->league_id : 0;
}

}  // namespace

int16_t compare_players_by_first_and_last_name(const PLAYER* a, const PLAYER* b, int32_t direction) {
    const int16_t by_first = by_text(a->get_first_name(), b->get_first_name(), direction);
    return by_first != 0 ? by_first : by_text(a->get_last_name(), b->get_last_name(), direction);
}

int16_t compare_players_by_last_and_first_name(const PLAYER* a, const PLAYER* b, int32_t direction) {
    const int16_t by_last = by_text(a->get_last_name(), b->get_last_name(), direction);
    if (by_last != 0) return by_last;
    const int16_t by_first = by_text(a->get_first_name(), b->get_first_name(), direction);
    return by_first != 0 ? by_first : order(a->id, b->id, direction == 0 ? 1 : 0);
}

int16_t compare_players_by_person_id(const PLAYER* a, const PLAYER* b, int32_t direction) {
    return order(a->id, b->id, direction);
}

int16_t compare_players_by_team_league_id(const PLAYER* a, const PLAYER* b, int32_t direction) {
    return order(team_league_id(*a), team_league_id(*b), direction);
}
