// The database dumps' settings of "app.cfg".
#include "framework/dump_settings.h"

#include "framework/app_settings.h"

// Translates the current application settings into dump settings returned by value; a switch is on
// only when its stored number is exactly 1, any other number means off.
DB_DUMP_SETTINGS app_dump_settings() {
    const APP_SETTINGS& app = current_app_settings();
    DB_DUMP_SETTINGS settings;
    settings.drop_table = app.sqldump_drop_table == 1;
    settings.create_structure = app.sqldump_create_structure == 1;
    settings.field_names_in_inserts = app.sqldump_include_field_names_in_inserts == 1;
    settings.csv_delimiter = app.sqldump_csv_delimiter;
    return settings;
}
