// SCHOOL: a college or high school of the world (place, level, pick weight) and its stored form.
#pragma once

#include <cstdint>

#include "zirk/data_device.h"
#include "zirk/zirk_string.h"

class CITY;
class DATA_IO;

class SCHOOL : public DATA_DEVICE_CLIENT {
public:
    // Smallest stored size: id, six string lengths, the college byte, two
    // doubles, two bytes and two numbers.
    static constexpr int64_t MIN_STORED_SIZE = 4 + 6 * 4 + 1 + 2 * 8 + 2 + 2 * 4;

    SCHOOL() = default;
    ~SCHOOL() override = default;
    SCHOOL(const SCHOOL&) = delete;
    SCHOOL& operator=(const SCHOOL&) = delete;

    // Stored form: school_id, name, city, region, school_text4, is_college,
    // latitude, longitude, school_level, pick_weight, nation_id, school_int2,
    // school_text5, school_text6.
    bool get_from_data_device(DATA_DEVICE& device) override;
    bool put_to_data_device(DATA_DEVICE& device) override;
    bool serialize(DATA_IO& io) override;

    // Whole miles from the city (null: no coordinates) to the school; 1099
    // when either has no coordinates.
    static int32_t get_distance(const CITY* city, const SCHOOL& school);

    ZIRK_STRING name;
    ZIRK_STRING city;
    ZIRK_STRING region;
    ZIRK_STRING school_text4;
    double latitude = 0;  // degrees; 0/0: no coordinates
    double longitude = 0;
    uint8_t school_level = 0;  // copied into the players who come out of the school
    uint8_t pick_weight = 0;   // weight in the school pick for new players
    int32_t nation_id = 0;
    int32_t school_int2 = 0;
    ZIRK_STRING school_text5;
    ZIRK_STRING school_text6;
    uint8_t is_college = 0;  // 1 college, 0 high school
    int32_t distance = 0;    // working distance of callers ranking schools; not stored
    int32_t school_id = 0;
};

// By the distance a caller filled in: the flag set puts the nearest first, clear the farthest; no tie-break.
int16_t compare_schools_by_distance(const SCHOOL* a, const SCHOOL* b, int32_t flag);
