// Who is old enough for a league's first-year draft.
#pragma once

class LEAGUE;
class PLAYER;
class CALENDAR_DATE;

// A player of the feeder league is drafted once older than its draft age at the draft date: 18 for a
// high-school league, 21 for any other; a player without a league only in the year after that.
bool is_of_first_year_draft_age(const PLAYER& player, const LEAGUE& feeder, const CALENDAR_DATE& draft_date);
