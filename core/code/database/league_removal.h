// Taking a league out of a database's world with every link to it.
#pragma once

#include <cstdint>

class DATABASE;

// Its games and events flagged deleted; its players free agents without league, team or organisation
// (in the setup database also flagged deleted and without a face); its coaches available; its teams
// inactive, with every affiliation to them cleared; every last-league link of a person and every parent
// or feeder link of another league to it cleared. With remove the league is deleted and leaves the
// world's list; without it is only flagged deleted and lets the players of its teams go. Id 0 names no
// league and changes nothing.
void delete_league(DATABASE& database, int32_t league_id, bool remove);
