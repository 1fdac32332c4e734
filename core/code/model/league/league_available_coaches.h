// The coaches of the loaded world who could take a job in a league.
#pragma once

#include "zirk/ptrarray.h"

// Empties list, then appends (COACH*, not owned) every coach of the world, of any league, who is neither
// retired nor deleted and has no job, in the world's order.
void get_available_coaches(PTRARRAY& list);
