// The world text database's readers as the world files use them (stand-ins: nothing is read yet).
#include "creation/world_text_database.h"

bool read_world_schools_text(WORLD&) { return false; }

bool read_nation_ethnicities_text(WORLD&) { return false; }

void initialize_names_database(DATABASE&) {}
