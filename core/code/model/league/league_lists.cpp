// The owned lists of the league's records.
#include "model/league/league_lists.h"
