// The historical import options of a database: their defaults.
#include "database/import_settings.h"

// Fills a record's import options with defaults, reading two program-wide values at that moment,
// so a later change to either leaves filled records alone.
int32_t gs_import_start_year = 0;
uint8_t gs_import_wizard_option = 0;

void IMPORT_SETTINGS::set_defaults() {
    *this = IMPORT_SETTINGS();
    // Has to follow the reset, which puts start_year back to 0.
    start_year = gs_import_start_year;
    const int32_t default_counts[COUNTS] = {350, 50, 40, 10};
    for (int32_t i = 0; i < COUNTS; ++i) counts[i] = default_counts[i];
    mode = 1;
    const uint8_t default_options[OPTIONS] = {1, 0, 0, 0, 1, 0, 1, 1};
    for (int32_t i = 0; i < OPTIONS; ++i) options[i] = default_options[i];
    if (gs_import_wizard_option != 0) {
        options[OPTIONS - 2] = 0;
        options[OPTIONS - 1] = 0;
    }
}
