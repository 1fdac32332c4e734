// The database dumps' settings of "app.cfg", as the dump engine takes them.
#pragma once

#include "reports/dump/db_dump_engine.h"

DB_DUMP_SETTINGS app_dump_settings();
