// The computer's depth charts of a whole roster at once (team_lineups.cpp builds them).
#pragma once

class TEAM;

// TEAM::auto_set_depth_chart(c, false) for the four contexts in turn, over the players of the team's
// player_list: the same charts, the same players' positions and values, with each player's position
// ratings worked out once for the four.
void set_all_depth_charts(TEAM& team);
