// What a historical league takes from the real record as its seasons turn: the players who sat out the
// coming real season, and the uniform numbers of the season.
#pragma once

class LEAGUE;

// Every active player of the league (or of a league below it) who has no batting or pitching line of the
// coming season (season_year + 1) but one of a later season misses it as a 365-day injury, "Missed Season
// IRL", with the history line "Misses upcoming season according to history.". Returns how many.
int mark_missed_seasons(LEAGUE& league);

// The uniform numbers of the league's season from "UniNumbers.csv" in its historical import folder: each
// player with a historical id takes the number of the first line of his id and the season that has one.
// Nothing without the folder or the file.
void import_uniform_numbers(LEAGUE& league);
