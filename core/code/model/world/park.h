// PARK: one ballpark - dimensions, park factors, monthly climate, pictures and their coordinates - and its
// parks.dat record.
#pragma once

#include <cstdint>
#include <memory>

#include "zirk/data_device.h"
#include "zirk/zirk_string.h"

class DATA_IO;
class IMAGE;

// The parks.dat version this program writes. Version 3 added the day ball
// locations, version 4 the night coordinates.
constexpr int32_t PARKS_FILE_VERSION = 4;

// Number of ball locations on a park picture, and how many have defaults.
constexpr int32_t PARK_BALL_LOCATIONS = 100;
constexpr int32_t PARK_DEFAULT_BALL_LOCATIONS = 87;

// The default name of a park that belongs to no team.
inline constexpr const char* DEFAULT_PARK_NAME = "Municipal Ballpark";
// The default pictures of a grass and an artificial-turf park.
inline constexpr const char* DEFAULT_GRASS_PICTURE = "default_grass.jpg";
inline constexpr const char* DEFAULT_TURF_PICTURE = "default_turf.jpg";

// Screen positions on one park picture (day or night), all 0 when new.
struct PARK_COORDINATES {
    int16_t dimensions_x = 0;
    int16_t dimensions_y = 0;
    int16_t batter_left_x = 0;  // left-handed batter
    int16_t batter_left_y = 0;
    int16_t batter_right_x = 0;  // right-handed batter
    int16_t batter_right_y = 0;
    int16_t bases_x[3] = {};  // first, second, third base
    int16_t bases_y[3] = {};
    int16_t positions_x[10] = {};  // by position number; index 0 unused
    int16_t positions_y[10] = {};
    int16_t ball_locations_x[PARK_BALL_LOCATIONS] = {};  // by ball-location number
    int16_t ball_locations_y[PARK_BALL_LOCATIONS] = {};
};

// A park's picture in memory; a copied holder carries a copy of the picture.
class PARK_PICTURE {
public:
    PARK_PICTURE();
    ~PARK_PICTURE();
    PARK_PICTURE(const PARK_PICTURE& other);
    PARK_PICTURE& operator=(const PARK_PICTURE& other);
    PARK_PICTURE(PARK_PICTURE&& other) noexcept;
    PARK_PICTURE& operator=(PARK_PICTURE&& other) noexcept;

    IMAGE& image() { return *image_; }
    const IMAGE& image() const { return *image_; }

private:
    std::unique_ptr<IMAGE> image_;
};

class PARK : public DATA_DEVICE_CLIENT {
public:
    // Every number, factor, coordinate and flag 0, texts empty.
    PARK() = default;

    // --- Stored form ----------------------------------------------------------
    // The parks.dat record; false at the first failing item or for a version
    // this program does not know.
    bool get_from_data_device(DATA_DEVICE& device) override;
    bool put_to_data_device(DATA_DEVICE& device) override;
    // Both directions at the DATA_IO's version.
    bool serialize(DATA_IO& io) override;

    // --- Defaults -------------------------------------------------------------
    // The neutral default park: factors 1.0, standard distances, 8-foot
    // walls, the default name and grass pictures, 42000 seats when it had
    // none, a random wind direction and the default coordinates.
    void set_default_values();
    // The default positions on the default pictures: batters, bases and
    // fielders (unless ball_locations_only) and ball locations 0-86 for the
    // park's surface; the day coordinates are then copied to the night ones.
    void set_default_coordinates(bool ball_locations_only);
    // Random dimensions, factors, type, surface and name for the team (0:
    // none, the default name and no nation); the levels are small integers,
    // typically 1..5: capacity, offense, size and walls (park_generation.cpp).
    void generate_random_park(int32_t team_id, int32_t capacity_level, int32_t offense_level, int32_t size_level,
                              int32_t wall_level, bool with_default_coordinates);

    // --- Climate --------------------------------------------------------------
    // The monthly climate from the database's weather records: a dome gets
    // 75 degrees, no rain and no wind in every month; any other park a random
    // wind direction and the temperatures, rain and wind of the record that
    // best matches the city of the first team playing in it.
    void assign_weather();

    // How the park treats hitters, from -3 (a pitchers' park) to 3 (a hitters' park), by the mean
    // of its batting-average and home-run factors (park.cpp).
    int32_t get_factor_grade() const;

    // --- Picture --------------------------------------------------------------
    // Decodes the night (night true) or the day picture file from
    // "$MYCUSTDATA"/ballparks (the folder made when missing) into `image`; a
    // missing file leaves the image as it was.
    void load_picture(bool night);

    PARK_COORDINATES day;
    PARK_COORDINATES night;
    // Batting-average factors: overall, left-handed, right-handed (1.0 neutral).
    double avg = 0.0;
    double avg_l = 0.0;
    double avg_r = 0.0;
    double d = 0.0;  // doubles
    double t = 0.0;  // triples
    // Home-run factors: overall, right-handed, left-handed.
    double hr = 0.0;
    double hr_r = 0.0;
    double hr_l = 0.0;
    int16_t temperature[12] = {};  // per month, January first, degrees Fahrenheit
    int16_t rain[12] = {};         // chance of rain per month, percent
    int16_t wind = 0;              // mph
    int16_t wind_direction = 0;    // 1-8, 0 none
    // Left line, left field, left-center, center, right-center, right field, right line.
    int16_t distances[7] = {};     // feet
    int16_t wall_heights[7] = {};  // feet
    ZIRK_STRING name;
    ZIRK_STRING picture;        // day picture file in "$MYCUSTDATA"/ballparks
    ZIRK_STRING picture_night;  // night picture file
    int32_t nation_id = 0;
    int32_t capacity = 0;
    int16_t type = 0;  // 0 open, 1 dome, 2 retractable roof
    int16_t foul_ground = 0;
    uint8_t turf = 0;  // 1 artificial turf, 0 grass
    int32_t gender = 0;
    int32_t extra_value1 = 0;
    int32_t extra_value2 = 0;
    uint8_t imported = 0;  // made by the world-template import (not stored)
    int32_t park_id = 0;   // 1-based in the database's park list
    uint8_t deleted = 0;
    PARK_PICTURE image;  // the picture last loaded (not stored)
};

// The parks by name, byte by byte: flag 0 A..Z, set Z..A; a park whose name has no text compares equal to any.
int16_t compare_parks_by_name(const PARK* a, const PARK* b, int32_t flag);
