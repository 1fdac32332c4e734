// World services: the AI evaluation weights and the lookups of a team's games in the world's schedule list.
//
// Free functions over what the world holds: its four evaluation weights and
// its scheduled_games list (SCHEDULED_GAME*, never compacted). Deleted games
// are never looked at; games are walked in list order.
#pragma once

#include <cstdint>

#include "zirk/calendar_date.h"
#include "zirk/ptrarray.h"

// Scales the four weights to a sum of 100, each rounded to the nearest whole
// number (halves away from zero), so the new sum may be off 100 by rounding.
// A sum of 100 is left alone; a sum of 0 gives 50, 15, 5, 30.
void normalise_evaluation_weights(uint8_t& current_year_stats_weight, uint8_t& previous_year_stats_weight,
                                  uint8_t& two_years_ago_stats_weight, uint8_t& ratings_weight);

// The opponent of the team's first game on the date's day (any type, played
// or not), 0 when none. home is 1 when the team is the home team, else 0.
int32_t find_team_game_on_date(const PTRARRAY& scheduled_games, const CALENDAR_DATE& date, int32_t team_id,
                               uint8_t& home);

// The opponent of the team's latest game within the 10 days before the date,
// 0 when none; home as find_team_game_on_date. An unset date finds nothing
// before it.
int32_t find_previous_opponent(const PTRARRAY& scheduled_games, const CALENDAR_DATE& date, int32_t team_id,
                               uint8_t& home);

// The series of the team that starts on today (a day of its league's games,
// spring training ignored): its home and away teams and the number of games
// the two play in a row from today on (at most eleven days ahead). All 0 when
// the team's game today continues the meeting before it or there is none.
void get_series_starting_today(const PTRARRAY& scheduled_games, const CALENDAR_DATE& today, int32_t league_id,
                               int32_t team_id, int32_t& home_id, int32_t& away_id, int32_t& games);

// The team's games of the type (-1 any) on the side (1 home, 0 away, -1
// both). The caller passes 0 for a team id that names no team.
int16_t count_team_games(const PTRARRAY& scheduled_games, int32_t team_id, int16_t game_type, int32_t side);

// The earliest day of the league's games (time 0); an unset date when the
// league has none. Out-of-range parts of a game's date count as 0.
CALENDAR_DATE get_league_first_game_date(const PTRARRAY& scheduled_games, int32_t league_id);
