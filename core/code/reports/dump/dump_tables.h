// The table dumps: each profile entry's table (or tables) of the loaded world, written through the engine.
#pragma once

#include <cstdint>

class DB_DUMP_ENGINE;

// Writes the table of the profile entry (3 to 63); false when it has none or its file cannot be made.
bool dump_table_of_entry(DB_DUMP_ENGINE& engine, int32_t entry_id);
// The file name (without extension) of the profile entry's table; null for an entry without one.
const char* dump_table_name(int32_t entry_id);
