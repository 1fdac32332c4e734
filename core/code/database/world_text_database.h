// The world text database: nations, cities, schools and weather of a new world from the editable text
// files in "$MYCUSTDATA/database", the refresh of the nations' ethnic shares and the injury table's file.
//
// Every loader reads whole lines through the engine's TEXT_FILE (UTF-8,
// UTF-16 with a byte-order mark or Latin-1), numbers in the C locale; a
// missing folder or file leaves its list as it was and logs a line.
#pragma once

#include <cstdint>

class DATABASE;
class WORLD;

// nations.txt (a header line, then 20 fields a nation): appends the nations
// to the world and loads each one's flag picture; an empty short name or
// nationality takes the name, four language shares of 0 count as 100; a line
// of fewer fields is dropped. Ends with the nations sorted by short name in
// byte order (stable: equal names keep file order). False when the file is
// missing.
bool load_nations_txt(WORLD& world);
// nation_shares.txt (a header, then abbreviation, name, players per ten
// thousand): each nation of the world takes its share, 0 when not listed.
// False (the shares left unknown) when the file is missing.
bool load_nation_shares_txt(WORLD& world);
// cities.txt (no header; name, population, nation id, region, latitude,
// longitude): the nations sorted by id once (the order a new world keeps),
// each accepted city given the next id of one running count over the file,
// appended to its nation, whose population grows by population +
// population / 30; a city of an unknown nation is dropped. Each nation's
// cities end sorted by population, largest first (ties keep file order).
bool load_cities_txt(WORLD& world);
// schools.txt (a header, then 12 columns): appended to the world's schools,
// each with id = the list's count. False when the file is missing.
bool load_schools_txt(WORLD& world);
bool load_schools_txt(DATABASE& database);
// weather.txt (no header): marks every weather record deleted, then adds a
// record per line through DATABASE::add_weather (deleted slots first, so a
// reload keeps the ids). A line whose first field, its first tab removed,
// is empty or starts with "/" is skipped. False when the file is missing.
bool load_weather_txt(DATABASE& database);
// Overwrites the five ethnic shares of every stored nation named in
// nations.txt, in file order. False when the file is missing.
bool refresh_nation_ethnicities_from_txt(WORLD& world);
// Hands "$MYCUSTDATA/database" to the database's injury table import when
// injuries.txt is there; false when it is not or does not read.
bool load_injuries_txt(DATABASE& database);

// The database's seams: the schools of a loaded world without any, the
// ethnic shares of a world without nations2.dat (both the loaders above).
bool read_world_schools_text(WORLD& world);
bool read_nation_ethnicities_text(WORLD& world);
// Rebuilds the names database's per-set first-name and last-name lists and
// their weight totals from the names list (after names were merged).
void initialize_names_database(DATABASE& database);
