// The orders of a player's season lines (by year, then level and league or position) and the reversed name order of the list comparators.
//
// The comparators answer negative when a sorts first. Sorting goes through
// PTRARRAY's sort, which is stable: lines that compare equal keep their order.
#pragma once

#include <cstdint>

class BASIC_BATTING_STATS;
class BASIC_PITCHING_STATS;
class BASIC_FIELDING_STATS;
struct PLAYER_STATS_LISTS;

// Year ascending when ascending is set (descending otherwise), then
// compare_stat_lines_by_level.
int16_t compare_stat_lines_by_year(const BASIC_BATTING_STATS* a, const BASIC_BATTING_STATS* b,
                                   int32_t ascending);
int16_t compare_stat_lines_by_year(const BASIC_PITCHING_STATS* a, const BASIC_PITCHING_STATS* b,
                                   int32_t ascending);
// Level id, then league id, the higher first whatever the flag.
int16_t compare_stat_lines_by_level(const BASIC_BATTING_STATS* a, const BASIC_BATTING_STATS* b, int32_t flag);
int16_t compare_stat_lines_by_level(const BASIC_PITCHING_STATS* a, const BASIC_PITCHING_STATS* b, int32_t flag);

// Year ascending when ascending is set (descending otherwise), then position
// ascending, then compare_fielding_stat_lines_by_level.
int16_t compare_fielding_stat_lines_by_year(const BASIC_FIELDING_STATS* a, const BASIC_FIELDING_STATS* b,
                                            int32_t ascending);
// Level id, then league id, the lower first whatever the flag.
int16_t compare_fielding_stat_lines_by_level(const BASIC_FIELDING_STATS* a, const BASIC_FIELDING_STATS* b,
                                             int32_t flag);

// The folded comparison (compare_text_folded) of b's text with a's, so that
// ascending use sorts names in reverse; null counts as the empty text.
int32_t compare_names_descending(bool ignore_case, const char* a, const char* b);

// A player's season lines put in the orders above, batting and pitching lines by year and fielding lines by
// year and position (ascending), as a load leaves them; equal lines keep their order. A career built from
// rows in a file's order is sorted so at once: the walks back from the newest season rely on it.
void sort_season_lines_by_year(PLAYER_STATS_LISTS& lists);
