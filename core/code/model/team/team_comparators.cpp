// The team and league comparators.
#include "model/team/team_comparators.h"

#include <algorithm>
#include <cstring>

#include "model/league/league.h"
#include "model/team/team.h"

namespace {

// Ranks two teams or two leagues and answers -1, 0 or 1, with the flag reversing the sense of the
// numbers. The numeric comparisons go through order(), and the richer comparators fall back on
// simpler ones after a tie: percentage on wins, wins on name, name on team id. Chains that end at
// the id answer 0 only for equal ids, so their results are repeatable. The two list sorts turn
// such a chain into a less-than test by asking for a negative answer. With the flag set, order(3,
// 5) is -1; with it clear, 1.
template <typename T>
int16_t order(T a, T b, int32_t flag) {
    if (a == b) return 0;
    const bool a_first = flag != 0 ? a < b : a > b;
    return a_first ? -1 : 1;
}

// The byte order of two names: -1, 0 or 1; a name without text sorts before one that has.
int16_t name_order(const TEAM& a, const TEAM& b) {
    const bool set_a = a.name.get_length() > 0;
    const bool set_b = b.name.get_length() > 0;
    // With text on one side only, the subtraction decides: a named first team against an unnamed
    // second gives 1 - 0 = 1, so the unnamed one leads. Two unnamed teams give 0 and leave the tie
    // to the caller.
    if (!set_a || !set_b) return static_cast<int16_t>((set_a ? 1 : 0) - (set_b ? 1 : 0));
    const int difference = std::strcmp(a.name.c_str(), b.name.c_str());  // unsigned bytes
    return static_cast<int16_t>(difference < 0 ? -1 : (difference > 0 ? 1 : 0));
}

}  // namespace

int16_t compare_teams_by_id(const TEAM* a, const TEAM* b, int32_t flag) {
    return order(a->team_id, b->team_id, flag);
}

int16_t compare_teams_by_name(const TEAM* a, const TEAM* b, int32_t flag) {
    const int16_t c = name_order(*a, *b);
    // name_order knows nothing of the flag, so its answer is negated here for a descending sort.
    if (c != 0) return static_cast<int16_t>(flag != 0 ? c : -c);
    return compare_teams_by_id(a, b, flag);
}

int16_t compare_teams_by_sort_key(const TEAM* a, const TEAM* b, int32_t flag) {
    return order(a->sort_key, b->sort_key, flag);
}

int16_t compare_teams_by_second_sort_key(const TEAM* a, const TEAM* b, int32_t flag) {
    return order(a->second_sort_key, b->second_sort_key, flag);
}

int16_t compare_teams_by_sort_value(const TEAM* a, const TEAM* b, int32_t flag) {
    const int16_t c = order(a->sort_value, b->sort_value, flag);
    return c != 0 ? c : compare_teams_by_id(a, b, flag);
}

int16_t compare_teams_by_second_sort_value(const TEAM* a, const TEAM* b, int32_t flag) {
    const int16_t c = order(a->second_sort_value, b->second_sort_value, flag);
    return c != 0 ? c : compare_teams_by_id(a, b, flag);
}

int16_t compare_teams_by_level(const TEAM* a, const TEAM* b, int32_t flag) {
    int16_t c = order(a->level, b->level, flag);
    // Both tie-breaks invert the flag: when levels run upward, two teams of equal level with sort
    // values 10 and 20 put the 20 first.
    if (c == 0) c = order(a->sort_value, b->sort_value, flag != 0 ? 0 : 1);
    if (c == 0) c = order(a->team_id, b->team_id, flag != 0 ? 0 : 1);
    return c;
}

int16_t compare_teams_by_level_and_name(const TEAM* a, const TEAM* b, int32_t flag) {
    int16_t c = order(a->level, b->level, flag);
    if (c == 0) c = name_order(*a, *b);
    if (c == 0) c = order(a->team_id, b->team_id, 1);
    return c;
}

int16_t compare_teams_by_wins(const TEAM* a, const TEAM* b, int32_t flag) {
    const int16_t c = order(a->w, b->w, flag);
    return c != 0 ? c : compare_teams_by_name(a, b, flag);
}

int16_t compare_teams_by_winning_pct(const TEAM* a, const TEAM* b, int32_t flag) {
    const int16_t c = order(a->pct, b->pct, flag);
    return c != 0 ? c : compare_teams_by_wins(a, b, flag);
}

int16_t compare_teams_by_games_behind(const TEAM* a, const TEAM* b, int32_t flag) {
    int16_t c = order(a->gb, b->gb, flag);
    if (c == 0) c = order(a->pct, b->pct, 0);
    return c != 0 ? c : compare_teams_by_wins(a, b, 0);
}

int16_t compare_leagues_by_level(const LEAGUE* a, const LEAGUE* b, int32_t flag) {
    return order(a->league_level, b->league_level, flag);
}

bool team_has_affiliate(const TEAM& team) {
    for (int32_t id : team.affiliates)
        if (id != 0) return true;
    return false;
}

void sort_teams_by_record(std::vector<TEAM*>& list) {
    // Testing for a negative answer gives std::stable_sort the strict order it needs, as an equal
    // pair answers false both ways round. The list must hold no null pointers, because the
    // comparators read both teams at once.
    std::stable_sort(list.begin(), list.end(),
                     [](const TEAM* a, const TEAM* b) { return compare_teams_by_winning_pct(a, b, 0) < 0; });
}

void sort_teams_by_games_behind(std::vector<TEAM*>& list) {
    std::stable_sort(list.begin(), list.end(),
                     [](const TEAM* a, const TEAM* b) { return compare_teams_by_games_behind(a, b, 1) < 0; });
}
