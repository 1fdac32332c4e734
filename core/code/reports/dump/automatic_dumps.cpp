// The automatic monthly and yearly dumps.
#include "reports/dump/automatic_dumps.h"

#include <cstdio>

#include "database/database.h"
#include "model/world/world.h"
#include "mytools/log_file.h"

namespace {

// Set by install_dump_settings_source and read by current_dump_settings. While it is null the
// dumps run on a default-constructed DB_DUMP_SETTINGS, so a dump can start before any source is
// installed.
DB_DUMP_SETTINGS (*settings_source)() = nullptr;

}  // namespace

void install_dump_settings_source(DB_DUMP_SETTINGS (*source)()) { settings_source = source; }

DB_DUMP_SETTINGS current_dump_settings() { return settings_source != nullptr ? settings_source() : DB_DUMP_SETTINGS{}; }

// The year is cut to 16 bits before it is printed, and the month is padded to two digits so that
// the folders of one year sort by month: month 4 of 2031 gives "dump_2031_04". A yearly name
// ignores the month.
std::string automatic_dump_folder_name(bool yearly, int32_t month, int32_t year) {
    char name[48];
    if (yearly) {
        std::snprintf(name, sizeof name, "dump_%d_yearly", static_cast<int>(static_cast<int16_t>(year)));
    } else {
        std::snprintf(name, sizeof name, "dump_%d_%02d", static_cast<int>(static_cast<int16_t>(year)),
                      static_cast<int>(month));
    }
    return name;
}

void run_automatic_database_dumps(bool yearly, int32_t month, int32_t year) {
    DATABASE* database = gs_game_database;
    if (database == nullptr || database->world == nullptr) return;
    const WORLD& world = *database->world;
    struct KIND {
        int32_t mode;
        uint8_t monthly_option;
        uint8_t yearly_option;
        const char* monthly_profile;
        const char* yearly_profile;
    };
    const KIND kinds[] = {
        {SQLDB_MODE_CSV, world.monthly_dump_csv, world.yearly_dump_csv, "db_monthly_dump_csv", "db_yearly_dump_csv"},
        {SQLDB_MODE_ACCESS, world.monthly_dump_access, world.yearly_dump_access, "db_monthly_dump_access",
         "db_yearly_dump_access"},
        {SQLDB_MODE_MYSQL, world.monthly_dump_mysql, world.yearly_dump_mysql, "db_monthly_dump_mysql",
         "db_yearly_dump_mysql"}};
    // One folder serves all three forms; their files stay apart by the extension the engine gives
    // each form.
    const std::string folder_name = automatic_dump_folder_name(yearly, month, year);
    for (const KIND& kind : kinds) {
        if ((yearly ? kind.yearly_option : kind.monthly_option) == 0) continue;
        // Each form walks down from "$SAVEDGAMES" with its own FOLDER, and the && chain stops at
        // the first step that fails.
        FOLDER target;
        const bool entered = target.set("$SAVEDGAMES", true) &&
                             target.enter_folder(database->get_league_folder_name().c_str(), true) &&
                             target.enter_folder("dump", true) && target.enter_folder(folder_name.c_str(), true);
        if (!entered) {
            add_to_log_file("ERROR", ("Could not make the database dump folder '" + folder_name + "'").c_str(), true);
            continue;
        }
        // The settings are asked for again for each dump. The last argument marks the dump as
        // unattended, so its errors go to the log and no message box waits for a click.
        DB_DUMP_ENGINE engine(kind.mode, target, yearly ? kind.yearly_profile : kind.monthly_profile,
                              current_dump_settings(), true);
        engine.dump();
    }
}
