// Editing a league's schedule by hand: a game's start time typed in 12-hour form, and a series of games
// between two teams added on consecutive days.
#pragma once

#include <cstdint>

#include "zirk/ptrarray.h"

class CALENDAR_DATE;

// Reads a start time typed as "h:mm" with an optional " am" or " pm" (a time without " am" is in the
// afternoon or evening, as the list shows them) into hours * 100 + minutes: "7:05" and "7:05 pm" give
// 1905, "7:05 am" 705, "12:05 pm" 1205 and "12:05 am" 5. False, hhmm untouched, for an empty text and
// for anything but 1 to 12 hours and 0 to 59 minutes.
bool parse_schedule_time(const char* text, uint16_t& hhmm);

// Adds count games (1 to 10) of the type between the visiting and the home team for the league, one a day
// from the first date on, each at a start time drawn for its weekday. Nothing is added (0) unless both
// teams are chosen and differ; else the number of games added.
int32_t add_series_games(PTRARRAY& scheduled_games, int32_t league_id, int32_t visiting_team, int32_t home_team,
                         int16_t game_type, int32_t count, const CALENDAR_DATE& first_date);
