// WEATHER's weather.dat record.
#include "model/world/weather.h"

#include "zirk/data_io.h"

namespace {

// Reserved bytes at the end of the record: zeros when writing, skipped when reading.
constexpr int32_t WEATHER_RESERVED_BYTES = 4;

}  // namespace

bool WEATHER::serialize(DATA_IO& io) {
    io(weather_id);
    io(deleted);
    for (int32_t month = 0; month < 12; ++month) {
        io(temperature[month]);
        io(rain[month]);
    }
    io(wind);
    io(nation_id);
    io(city);
    io(region);
    for (int32_t i = 0; i < WEATHER_RESERVED_BYTES && io.ok(); ++i) {
        uint8_t zero = 0;
        io(zero);
    }
    return io.ok();
}

bool WEATHER::get_from_data_device(DATA_DEVICE& device) {
    DATA_IO io(device, DATA_IO::READING, 1);
    return serialize(io);
}

bool WEATHER::put_to_data_device(DATA_DEVICE& device) {
    DATA_IO io(device, DATA_IO::WRITING, 1);
    return serialize(io);
}
