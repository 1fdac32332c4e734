// The team comparators by winning percentage, games behind and sort key.
#include "model/team/team_comparators.h"

#include <cstring>

#include "model/team/team.h"

namespace {

// -1, 0 or 1 for a below, equal to or above b.
template <typename T>
int16_t three_way(T a, T b) {
    return a < b ? -1 : (a > b ? 1 : 0);
}

int16_t compare_names(const TEAM& a, const TEAM& b) {
    const char* na = a.name.c_str();
    const char* nb = b.name.c_str();
    const bool set_a = a.name.get_length() > 0;
    const bool set_b = b.name.get_length() > 0;
    if (!set_a || !set_b) return three_way(set_a ? 1 : 0, set_b ? 1 : 0);
    const int difference = std::strcmp(na, nb);  // unsigned bytes
    return three_way(difference, 0);
}

// The chain after the first key: pct, wins, name, id; positive when a is
// the greater team.
int16_t compare_record(const TEAM& a, const TEAM& b) {
    int16_t c = three_way(a.pct, b.pct);
    if (c == 0) c = three_way(a.w, b.w);
    if (c == 0) c = compare_names(a, b);
    if (c == 0) c = three_way(a.team_id, b.team_id);
    return c;
}

// Descending for direction 0: the greater sorts first.
int16_t directed(int16_t greater, int32_t direction) {
    return static_cast<int16_t>(direction == 0 ? -greater : greater);
}

}  // namespace

int16_t compare_teams_by_winning_pct(const TEAM* a, const TEAM* b, int32_t direction) {
    return directed(compare_record(*a, *b), direction);
}

int16_t compare_teams_by_games_behind(const TEAM* a, const TEAM* b, int32_t direction) {
    // Fewer games behind is the better team.
    int16_t c = three_way(b->gb, a->gb);
    if (c == 0) c = compare_record(*a, *b);
    return directed(c, direction);
}

int16_t compare_teams_by_sort_key(const TEAM* a, const TEAM* b, int32_t direction) {
    return directed(three_way(a->sort_key, b->sort_key), direction);
}
