// A human-run team's scouting director refreshes his reports on the players the league can see.
#pragma once

#include <cstdint>

class TEAM;

// With scouting on in the world and the team run by a human: for every
// visible player (not hidden, not retired) the director's report is kept in
// the player's report history, or a new report is filed and judged.
void update_scouting_reports(TEAM& team);
