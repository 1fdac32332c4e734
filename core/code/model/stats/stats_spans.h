// Statistics spans and situations: the split codes' selection of game lines and plate appearances, the game
// lookup they use, and the hot and cold stretch.
//
// PLAYER members (declared in model/player.h, defined in stats_spans.cpp):
//   get_batting_stats_for_span (type, league_id, team_id, second_type, level)
//     clears batting_stats and fills it with the totals of split code type
//     (STATS_SPLIT), restricted to a league, team and level (0 any); a
//     second_type above 1 restricts further. Codes 22 and 23 sum the season
//     lines of the world's year - 1 / - 2, 24 the career (playoffs with a
//     second_type of 21); versus left or right, the codes above 30 and every
//     combination go through the plate appearances, the rest through the
//     game lines.
//   get_pitching_stats_for_span: the same into pitching_stats; versus left or
//     right and the codes above 30 leave it empty.
//   sum_at_bats_for_situation (faced_at_bats, ...): clears batting_stats and
//     sums the plate appearances a pitcher faced (batter_id filled) that pass
//     the filters; versus left and right look at the batter's hand, the team
//     filter and home or road at the batter's team.
//   find_hot_cold_stretch (league_id): clears stretch_flag_a (hot) and
//     stretch_flag_b (cold) and sets one when the newest regular-season and
//     playoff games form a stretch clearly better or worse than the league;
//     the stretch's totals go to the scratch total of his kind and the game
//     before it to first_stats_year.
//
// Every filter first removes games of a type that neither code asks for:
// spring training unless one code is 19, playoffs unless 21, exhibition
// unless 20, All-Star unless 18. A line or plate appearance whose game is not
// found never counts.
#pragma once

#include <cstdint>

#include "zirk/ptrarray.h"

class BATTING_STATS;
class PITCHING_STATS;
class PLAYER;
class SCHEDULED_GAME;

// The player's totals of every split code from first to last (versus left and right, and the situations
// above 30) that get_batting_stats_for_span takes from his plate appearances, for a league (0 any) and no
// team, level or second code, in one pass over the plate appearances: totals[code - first] receives the
// same figures as get_batting_stats_for_span (code, league, 0, 0, 0); the codes between that it takes from
// the game lines stay empty.
void sum_batting_situations(const PLAYER& player, int32_t league_id, int32_t first, int32_t last,
                            BATTING_STATS* totals);
// The same for the codes from first to last that the spans take from his game lines (all but versus left
// and right, "Last Week", last year's, two years ago's, the career and the codes above 30), in one pass over
// his batting or pitching game lines: totals[code - first] as get_batting_stats_for_span /
// get_pitching_stats_for_span (code, league, 0, 0, 0) give them; the other codes stay empty.
void sum_batting_game_spans(const PLAYER& player, int32_t league_id, int32_t first, int32_t last,
                            BATTING_STATS* totals);
void sum_pitching_game_spans(const PLAYER& player, int32_t league_id, int32_t first, int32_t last,
                             PITCHING_STATS* totals);

// The game of the id in the game database's world schedule (slot = id - 1);
// null without a world, for an id outside the schedule or a deleted game.
const SCHEDULED_GAME* find_stats_game(int32_t game_id);

// Each removes from a copied list (elements not owned) what falls outside the
// code(s): game lines (BASIC_BATTING_STATS or BASIC_PITCHING_STATS) by span,
// game lines by league, level and the team's games, plate appearances
// (SHORT_BATTING_STATS) by situation and by league, level and the team's
// games (the team played the game, home or away).
void filter_batting_lines_by_span(int32_t type, PTRARRAY& lines);
void filter_pitching_lines_by_span(PTRARRAY& lines, int32_t type, int32_t second_type);
void filter_game_lines_by_game(PTRARRAY& lines, int32_t team_id, int32_t league_id, int32_t level,
                               bool pitching);
void filter_at_bats_by_situation(PTRARRAY& at_bats, int32_t type, int32_t second_type);
void filter_at_bats_by_game(PTRARRAY& at_bats, int32_t league_id, int32_t level, int32_t team_id);
