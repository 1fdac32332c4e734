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
