// The historical import options every database carries, and the league creation values they start from.
#pragma once

#include <cstdint>

#include "zirk/folder.h"
#include "zirk/zirk_string.h"

// Program-wide values that the league creation pages keep: the start year
// of a historical import, and the wizard option that switches off the last
// two import options of every database constructed while it is set.
extern int32_t gs_import_start_year;
// The first season of the historical record.
constexpr int32_t FIRST_HISTORICAL_SEASON = 1871;
extern uint8_t gs_import_wizard_option;

struct IMPORT_SETTINGS {
    static constexpr int32_t COUNTS = 4;
    static constexpr int32_t OPTIONS = 8;

    FOLDER folder;  // where the historical data is read from
    int32_t start_year = 0;
    int32_t counts[COUNTS] = {};
    int32_t mode = 0;
    uint8_t options[OPTIONS] = {};
    ZIRK_STRING text;

    // Clears the record, then sets the defaults of a new database: the
    // program-wide start year, counts 350, 50, 40 and 10, mode 1, options
    // 1, 0, 0, 0, 1, 0, 1, 1 (the last two 0 while the wizard option is set).
    void set_defaults();
};
