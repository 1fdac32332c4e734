// A fictional league's yearly evolution: expansion, relocated and renamed clubs, schedule length, roster
// limits, the disabled list, the designated hitter, the service rules and the balance of hitting and
// pitching.
#pragma once

#include <cstdint>

class LEAGUE;

// The change of one item (0 expansion .. 16 more pitching; a relocation is
// not made here), without its chance: false when it was refused by its
// bounds or could not be made, nothing changed. raised and value are what
// the news tells of it.
bool apply_league_evolution_item(LEAGUE& league, int32_t item, bool& raised, int32_t& value);

// One of the two yearly steps (preseason, off-season) of a top league with
// evolution on and a finished season: each enabled item of the step whose
// last change lies far enough back happens with its small chance; every
// change applied is dated in the item's year and told in the league's news.
// The expansion, a relocation or a new nickname ends the walk. True when a
// change of roster rules asks for every roster to be managed again.
bool evolve_league(LEAGUE& league);
