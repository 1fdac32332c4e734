// Summary sentences on a player's career and season, written by the text engine for messages.
#pragma once

class LEAGUE;
class PLAYER;
class ZIRK_STRING;

// One sentence on the player's regular-season career totals in the league
// (his own league when none is given): text category 124 for a batter with
// 100 games or more, 126, 125 or 127 for a starter, closer or other pitcher
// with 50 innings or more; empty otherwise, and for a player without a league
// or a team.
void get_player_career_summary(LEAGUE* league, PLAYER& player, ZIRK_STRING& out);
// One sentence on his current season in the league: category 92 for a
// batter, 93, 95 or 94 for a starter, closer or other pitcher, once he has 5
// games. The career sentence once the season is over, or (with the fallback)
// while he has fewer than 5 games; a single blank without a team or enough
// games; empty without a league.
void get_player_season_summary(LEAGUE* league, PLAYER& player, ZIRK_STRING& out, bool career_fallback);
