// LEAGUE_HISTORY_NOTE: an entry written into a league's history (date, text, two flags) and its stored form.
#pragma once

#include <cstdint>

#include "zirk/calendar_date.h"
#include "zirk/data_device.h"
#include "zirk/zirk_string.h"

class DATA_IO;

class LEAGUE_HISTORY_NOTE : public DATA_DEVICE_CLIENT {
public:
    // Smallest stored size: text length, date and the two flags.
    static constexpr int64_t MIN_STORED_SIZE = 4 + 7 + 2;

    // Stored form: text, date, flag1, flag2.
    bool get_from_data_device(DATA_DEVICE& device) override;
    bool put_to_data_device(DATA_DEVICE& device) override;
    bool serialize(DATA_IO& io) override;

    CALENDAR_DATE date;  // zero until set
    ZIRK_STRING text;
    uint8_t flag1 = 0;
    uint8_t flag2 = 0;
};
