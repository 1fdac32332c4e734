// The player's statistics queries: sums into the scratch totals, line lists, lookups and tests over his line
// lists.
//
// The queries are PLAYER members (declared in model/player.h): the sums in
// player_stats_queries.cpp, the lists, lookups and tests in
// player_stats_lookups.cpp. Season lines are kept in year order, so list
// order is year order.
//
// Filters: an id or level of 0 means any, a sub-league of -1 any, and a split
// of 1 also takes lines whose split is 0. A summing query clears its scratch
// total (batting_stats, pitching_stats or fielding_stats) and adds the
// matching lines; no query changes the lists. The career and per-team sums
// also set first_stats_year and last_stats_year, the per-team batting and
// pitching sums stats_season_count (a year with several lines counts once).
// Queries that read a retired player's lists page them in first.
//
// Line lists: season_*_lines are the season lines, game_*_lines one line per
// game, real_*_lines the historical lines and neutralized_*_lines the lines
// of the second historical file set.
//
// Sums:
//   sum_season_*_stats (league, level, team, split, sub_league): the season
//     year of the league (a team given without a league: the team's league
//     for the year and the filter); the sub-league asks the line's team.
//   sum_league_season_batting_stats (league), sum_league_season_pitching_stats
//     (league, year 0 = season year): split 1 of the league.
//   sum_*_stats (year 0 = all, league, team, sub_league, level): split 1; the
//     sub-league is the team's in the line's year.
//   sum_*_stats_since (date, league): game lines back to the first game
//     played before the date.
//   sum_*_stats_to_date (game id, league): game lines of the reference
//     game's type played on or before its day; the league must exist.
//   sum_season_fielding_stats / sum_fielding_stats (year) (league, level or
//     year, team, position, sub_league): a position above 10 means any;
//     designated-hitter lines never count.
//   sum_career_* (league, split, [position,] level, max_age): each season's
//     OPS+ (ERA+) computed alone, so the career figure is weighted by plate
//     appearances (innings); a position keeps the years it was his main one.
//   sum_*_stats_for_team (team), sum_minor_league_*_stats (levels 2..6,
//     split exactly 1).
//   project_season_*_stats (league): this season scaled to the schedule by
//     the games of his team or, when more, his own (never past the season's
//     games); starts capped by the team's rotation.
//   compute_expected_batting_line (rating_set 0 overall, 1 vsR, 2 vsL, 3
//     potential; blend mixes the splits): the line the shown ratings give per
//     550 at bats.
#pragma once

#include <cstdint>

// Above this many at bats (innings for a pitcher) before this season a player
// is no rookie.
constexpr int32_t ROOKIE_AT_BAT_LIMIT = 130;
constexpr int32_t ROOKIE_INNINGS_LIMIT = 25;
