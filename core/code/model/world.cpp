// WORLD: construction and destruction of the world record.
#include "model/world.h"

#include "model/league.h"
#include "model/nation.h"

namespace {

void delete_league(void* element) { delete static_cast<LEAGUE*>(element); }
void delete_nation(void* element) { delete static_cast<NATION*>(element); }

}  // namespace

WORLD::WORLD() {
    leagues.set_element_destructor(delete_league);
    nations.set_element_destructor(delete_nation);
}

WORLD::~WORLD() {
    leagues.clear();
    nations.clear();
}
