// A historical league's clubs follow the record into the coming season: names, cities, ballparks, sub-leagues
// and divisions of its Teams.csv, new franchises join with their staff, owner, park and affiliates, folded ones
// leave, and the season length, playoff series, designated hitter and All-Star game follow the era.
#pragma once

class DATABASE;
class LEAGUE;

// The league's clubs of season_year + 1 from "Teams.csv" in its historical import folder. False, nothing
// changed, after the 2007 season, without the file or without a club of that season.
bool update_historical_teams(DATABASE& database, LEAGUE& league);
