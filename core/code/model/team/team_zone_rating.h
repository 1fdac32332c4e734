// The team's total zone rating of the season.
#pragma once

class TEAM;

// The sum of the zone ratings of the current season's fielding totals of every player who played for the
// team; the players' fielding scratch totals are overwritten.
double get_total_zone_rating(const TEAM& team);
