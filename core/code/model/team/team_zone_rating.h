// The zone rating of a team's season: the sum of the zone ratings of every player's season fielding for it.
#pragma once

class TEAM;

// Sums the zone ratings of the running season's fielding totals for this team of every player of the loaded
// world who fielded for it (each player's totals are summed for the team first; his scratch totals change).
double get_total_zone_rating(const TEAM& team);
