// The orders of a player's season lines and the reversed name order.
#include "model/stats/player_line_sorting.h"

#include "model/player/player.h"
#include "model/stats/statistics_lines.h"
#include "zirk/zirk_string.h"

namespace {

// Compares instead of subtracting, so ids far apart neither overflow nor get cut off in the
// int16_t result.
int16_t order(int32_t a, int32_t b) { return a < b ? -1 : (a > b ? 1 : 0); }

// The arguments go to order() swapped, which puts the higher id first. With a at level 1 and b at
// level 2, order(2, 1) gives 1, so b sorts ahead; leagues break the tie in the same way.
template <typename LINE>
int16_t by_level_and_league(const LINE* a, const LINE* b) {
    const int16_t result = order(b->level_id, a->level_id);
    return result != 0 ? result : order(b->league_id, a->league_id);
}

// The flag turns only the years around; the level and league tie-break stays the same. The type of
// LINE picks the matching overload of compare_stat_lines_by_level.
template <typename LINE>
int16_t compare_by_year_level_league(const LINE* a, const LINE* b, int32_t ascending) {
    const int16_t result = ascending != 0 ? order(a->year, b->year) : order(b->year, a->year);
    return result != 0 ? result : compare_stat_lines_by_level(a, b, ascending);
}

}  // namespace

int16_t compare_stat_lines_by_level(const BASIC_BATTING_STATS* a, const BASIC_BATTING_STATS* b, int32_t) {
    return by_level_and_league(a, b);
}

int16_t compare_stat_lines_by_level(const BASIC_PITCHING_STATS* a, const BASIC_PITCHING_STATS* b, int32_t) {
    return by_level_and_league(a, b);
}

int16_t compare_stat_lines_by_year(const BASIC_BATTING_STATS* a, const BASIC_BATTING_STATS* b,
                                   int32_t ascending) {
    return compare_by_year_level_league(a, b, ascending);
}

int16_t compare_stat_lines_by_year(const BASIC_PITCHING_STATS* a, const BASIC_PITCHING_STATS* b,
                                   int32_t ascending) {
    return compare_by_year_level_league(a, b, ascending);
}

int16_t compare_fielding_stat_lines_by_level(const BASIC_FIELDING_STATS* a, const BASIC_FIELDING_STATS* b, int32_t) {
    const int16_t result = order(a->level_id, b->level_id);
    return result != 0 ? result : order(a->league_id, b->league_id);
}

// Position runs upward even when the years run downward, so reversing the flag does not give the
// mirror image of the list.
int16_t compare_fielding_stat_lines_by_year(const BASIC_FIELDING_STATS* a, const BASIC_FIELDING_STATS* b,
                                            int32_t ascending) {
    int16_t result = ascending != 0 ? order(a->year, b->year) : order(b->year, a->year);
    if (result == 0) result = order(a->position, b->position);
    return result != 0 ? result : compare_fielding_stat_lines_by_level(a, b, ascending);
}

int32_t compare_names_descending(bool ignore_case, const char* a, const char* b) {
    return compare_text_folded(b != nullptr ? b : "", a != nullptr ? a : "", ignore_case);
}

// The explicit line types choose between the two overloads of compare_stat_lines_by_year; the
// fielding comparator has a single form and needs none. The 1 is the ascending flag.
void sort_season_lines_by_year(PLAYER_STATS_LISTS& lists) {
    lists.season_batting_lines.sort<BASIC_BATTING_STATS>(compare_stat_lines_by_year, 1);
    lists.season_pitching_lines.sort<BASIC_PITCHING_STATS>(compare_stat_lines_by_year, 1);
    lists.season_fielding_lines.sort(compare_fielding_stat_lines_by_year, 1);
}
