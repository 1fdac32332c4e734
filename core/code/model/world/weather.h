// WEATHER: the monthly climate of a city, a region or a whole nation, and its weather.dat record.
#pragma once

#include <cstdint>

#include "zirk/data_device.h"
#include "zirk/zirk_string.h"

class DATA_IO;

class WEATHER : public DATA_DEVICE_CLIENT {
public:
    // Every number and flag 0, both texts empty.
    WEATHER() = default;

    // The weather.dat record; false at the first failing item.
    bool get_from_data_device(DATA_DEVICE& device) override;
    bool put_to_data_device(DATA_DEVICE& device) override;
    // Both directions of the record.
    bool serialize(DATA_IO& io) override;

    int16_t temperature[12] = {};  // average per month, January first, degrees Fahrenheit
    int16_t rain[12] = {};         // chance of rain per month, percent
    int16_t wind = 0;              // average wind speed, mph
    int32_t nation_id = 0;
    // Set on every record before the weather text file is imported again.
    uint8_t deleted = 0;
    // Empty for a nation-wide or region-wide record.
    ZIRK_STRING city;
    // Empty for a nation-wide record.
    ZIRK_STRING region;
    int32_t weather_id = 0;
};
