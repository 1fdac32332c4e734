// The owned lists of the league's records.
#include "model/league_lists.h"
