// TEAM: the organisation's roster-status update after a move. The computer's roster routine fills it; until
// then the players' roster flags stay as the moves leave them.
#include "model/team/team.h"

void TEAM::update_roster_status() {}
