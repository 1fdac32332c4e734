// Tests of the weather record: its weather.dat form, round trip and damaged input.
#include <gtest/gtest.h>

#include <string>

#include "memory_device.h"
#include "model/world/weather.h"
#include "stored_bytes.h"

namespace {

using test_support::hex;
using test_support::MEMORY_DEVICE;
using test_support::written;

// Writes a sample weather record to bytes, checks them against the stored layout and reads them
// back, whole, with altered reserved bytes and one byte short. The sample gives each month its own
// temperature and rain value, so that months in the wrong order or the two series swapped show up
// in the bytes.
WEATHER sample_weather() {
    WEATHER weather;
    weather.weather_id = 0x01020304;
    weather.deleted = 1;
    for (int32_t month = 0; month < 12; ++month) {
        weather.temperature[month] = static_cast<int16_t>(30 + month);
        // Negative values test the sign in two bytes: December's -12 is stored as F4 FF.
        weather.rain[month] = static_cast<int16_t>(-1 - month);
    }
    weather.wind = 13;
    weather.nation_id = 77;
    weather.city.assign("Lyon");
    weather.region.assign("Rh\xf4ne");
    return weather;
}

TEST(WeatherRecord, StoredFormIsTheFieldsInOrderWithMonthsInterleaved) {
    WEATHER weather = sample_weather();
    const std::string bytes = written(weather);
    // The 48 bytes are 12 months of two-byte temperature and rain; each text has a four-byte
    // length before its characters.
    ASSERT_EQ(bytes.size(), 4u + 1 + 48 + 2 + 4 + (4 + 4) + (4 + 5) + 4);
    EXPECT_EQ(hex(bytes.substr(0, 9)),
              "04 03 02 01 01 1E 00 FF FF");                         // id, deleted, Jan temperature, Jan rain
    // December starts at 5 + 11 * 4 = 49, and its rain follows two bytes later at 51.
    EXPECT_EQ(hex(bytes.substr(51, 8)), "F4 FF 0D 00 4D 00 00 00");  // Dec rain, wind, nation
    // The explicit length is needed, as the text holds zero bytes that would end a plain C string.
    EXPECT_EQ(bytes.substr(59, 8), std::string("\x04\0\0\0Lyon", 8));
    EXPECT_EQ(hex(bytes.substr(bytes.size() - 4)), "00 00 00 00");  // reserved
}

TEST(WeatherRecord, RoundTripIsByteIdenticalAndKeepsMonthOrder) {
    WEATHER original = sample_weather();
    const std::string first = written(original);

    MEMORY_DEVICE device(first);
    WEATHER copy;
    ASSERT_TRUE(copy.get_from_data_device(device));
    EXPECT_EQ(device.position, static_cast<int32_t>(first.size()));
    for (int32_t month = 0; month < 12; ++month) {
        EXPECT_EQ(copy.temperature[month], 30 + month);
        EXPECT_EQ(copy.rain[month], -1 - month);
    }
    EXPECT_EQ(std::string(copy.region.c_str()), "Rh\xf4ne");
    EXPECT_EQ(written(copy), first);
}

TEST(WeatherRecord, ReservedBytesAreSkippedAndACutRecordFails) {
    WEATHER original = sample_weather();
    std::string bytes = written(original);
    bytes.replace(bytes.size() - 4, 4, "\x7f\x7f\x7f\x7f");
    MEMORY_DEVICE device(bytes);
    WEATHER copy;
    ASSERT_TRUE(copy.get_from_data_device(device));
    EXPECT_EQ(hex(written(copy).substr(bytes.size() - 4)), "00 00 00 00");

    // The missing byte is a reserved one, but the record still counts as cut short.
    MEMORY_DEVICE cut(bytes.substr(0, bytes.size() - 1));
    WEATHER partial;
    EXPECT_FALSE(partial.get_from_data_device(cut));
}

TEST(WeatherRecord, NewRecordIsANationWideRecordOfZeros) {
    WEATHER weather;
    EXPECT_TRUE(weather.city.is_empty());
    EXPECT_TRUE(weather.region.is_empty());
    EXPECT_EQ(weather.nation_id, 0);
    EXPECT_EQ(weather.temperature[11], 0);
    const std::string bytes = written(weather);
    EXPECT_EQ(bytes, std::string(bytes.size(), '\0'));
}

}  // namespace
