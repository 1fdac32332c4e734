// The automatic monthly and yearly database dumps the day driver asks for, answered by the report layer.
#pragma once

#include <cstdint>

// yearly: the year's dumps (the month unused); otherwise the month's, 1 to 12.
using DATABASE_DUMP_RUNNER = void (*)(bool yearly, int32_t month, int32_t year);
// Null: the day driver's call stays a counted stand-in.
void install_database_dump_runner(DATABASE_DUMP_RUNNER runner);
DATABASE_DUMP_RUNNER installed_database_dump_runner();
