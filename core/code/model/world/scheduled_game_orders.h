// Orders of scheduled games by date and start time, for PTRARRAY::sort: a negative answer puts a first.
#pragma once

#include <cstdint>

class SCHEDULED_GAME;

// Date, then start time; the flag set puts the earliest first, clear the latest. A game whose day, month or
// year is not a valid date compares equal to every other game.
int16_t compare_scheduled_games_by_date_and_time(const SCHEDULED_GAME* a, const SCHEDULED_GAME* b, int32_t flag);
// The games a human-run club plays (his own club, or one of his organisation's) against the others: with the
// flag clear they go first, set last; games on the same side of that by date and time, the earliest first.
int16_t compare_scheduled_games_human_first(const SCHEDULED_GAME* a, const SCHEDULED_GAME* b, int32_t flag);
