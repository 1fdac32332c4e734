// TEAM: the computer's active and 40-man rosters. A stand-in until the roster selection is built: the
// rosters stay as the moves leave them.
#include "model/team/team.h"

void TEAM::set_active_roster(bool) {}
