// The world text database of league and world creation as the world files use it (stand-ins for now).
//
// Schools and the nations' ethnic shares have text forms in the world text
// database ("schools.txt", "nations.txt"); reading them belongs to league
// and world creation. Until that exists these answer that nothing was read.
#pragma once

class DATABASE;
class WORLD;

// Reads "schools.txt" into the world's schools; true when the file was read.
bool read_world_schools_text(WORLD& world);
// Reads the five ethnic shares of each nation of the world from
// "nations.txt"; true when the file was read.
bool read_nation_ethnicities_text(WORLD& world);
// Rebuilds the names database's per-set first-name and last-name lists and
// their weight totals from the names list (after names were merged).
void initialize_names_database(DATABASE& database);
