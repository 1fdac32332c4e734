// WORLD: construction and destruction of the world record.
#include "model/world.h"

#include "model/league.h"

namespace {

void delete_league(void* element) { delete static_cast<LEAGUE*>(element); }

}  // namespace

WORLD::WORLD() { leagues.set_element_destructor(delete_league); }

WORLD::~WORLD() { leagues.clear(); }
