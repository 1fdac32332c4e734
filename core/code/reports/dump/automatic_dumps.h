// The dated dumps the world's options ask for at the turn of each month and year, into
// "$SAVEDGAMES/<league>/dump/dump_<year>_<month>" and "dump_<year>_yearly".
#pragma once

#include <cstdint>
#include <string>

#include "reports/dump/db_dump_engine.h"

// "dump_2010_04", "dump_2010_yearly".
std::string automatic_dump_folder_name(bool yearly, int32_t month, int32_t year);
// Runs the switched-on dumps of the kind (CSV, Access, then MySQL), unattended; a folder that cannot be
// entered or made skips its dump with an error line.
void run_automatic_database_dumps(bool yearly, int32_t month, int32_t year);
// Where the dumps find the "app.cfg" settings (none: the defaults).
void install_dump_settings_source(DB_DUMP_SETTINGS (*source)());
DB_DUMP_SETTINGS current_dump_settings();
