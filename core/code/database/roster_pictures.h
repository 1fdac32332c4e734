// The players' picture of the rosters, kept in memory only, as a load builds it.
#pragma once

class DATABASE;

// Every player's was_on_active and was_on_secondary as a load builds them, neither being stored: whether
// his organisation's active and secondary rosters hold him now (a free agent's: no). The roster routines
// take them as the picture before their run; the load and each day's end (DATABASE::settle_day_end) make
// them so, and a world saved between two days goes on after its load as the world never saved.
void rebuild_roster_pictures(DATABASE& database);
