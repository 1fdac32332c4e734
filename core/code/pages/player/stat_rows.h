// The row writers of the player statistics tables: each turns one statistics record into one row of small
// text cells of a grid whose layout and header row the calling view has written. A writer places its
// cells from the column counter rightwards in the row counter's row, then moves the counters to the start
// of the next row.
#pragma once

#include <cstdint>

class BATTING_STATS;
class FIELDING_STATS;
class PITCHING_STATS;
class WM_GRID;

// Label: the first cell's text (null: the year and the split's name). with_team: a team cell follows it.
// highs: the row of career highs, whose rates of 0 no season qualified for and show "-". The figures are
// written by the program's one text of each kind (mytools/number_texts.h).
void add_batting_stats_row(WM_GRID& grid, int32_t& row, int32_t& column, const BATTING_STATS& line,
                           const char* label, bool with_team, bool with_vorp, bool highs = false);
void add_expanded_batting_stats_row(WM_GRID& grid, int32_t& row, int32_t& column, const BATTING_STATS& line,
                                    const char* label, bool with_team, bool highs = false);
void add_pitching_stats_row(WM_GRID& grid, int32_t& row, int32_t& column, const PITCHING_STATS& line,
                            const char* label, bool with_team, bool highs = false);
// game_screen: the live game screen's player views, whose pitching rows name a line over several clubs "TOT"
// with its level, whose ground to fly balls have one decimal, and whose fielding rows give the level of a club
// below the majors only and the catcher's ERA as a whole number.
// The batting results against the pitcher.
void add_opponent_batting_stats_row(WM_GRID& grid, int32_t& row, int32_t& column, const PITCHING_STATS& line,
                                    const char* label, bool with_team, bool highs = false, bool game_screen = false);
// His game and role results.
void add_expanded_pitching_stats_row(WM_GRID& grid, int32_t& row, int32_t& column, const PITCHING_STATS& line,
                                     const char* label, bool with_team, bool highs = false, bool game_screen = false);
// His rate results.
void add_expanded_pitching_stats_2_row(WM_GRID& grid, int32_t& row, int32_t& column, const PITCHING_STATS& line,
                                       const char* label, bool with_team, bool highs = false, bool game_screen = false);
void add_fielding_stats_row(WM_GRID& grid, int32_t& row, int32_t& column, const FIELDING_STATS& line,
                            bool game_screen = false);
