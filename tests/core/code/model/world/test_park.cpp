// Tests of the ballpark record: parks.dat at every version, the default park and the climate assignment.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "database/database.h"
#include "memory_device.h"
#include "model/team/team.h"
#include "model/world/nation.h"
#include "model/world/park.h"
#include "model/world/stored_forms.h"
#include "model/world/weather.h"
#include "model/world/world.h"
#include "mytools/random_draws.h"
#include "stored_bytes.h"
#include "test_support.h"
#include "zirk/folder.h"
#include "zirk/game_random.h"
#include "zirk/image.h"

namespace {

using test_support::hex;
using test_support::MEMORY_DEVICE;
using test_support::written;

// Every coordinate distinct, starting at base.
void fill_coordinates(PARK_COORDINATES& c, int16_t base) {
    // The values run on in storage order, x before y. The 6 + 6 + 20 coordinates ahead of the ball
    // locations take base to base + 31, so ball_locations_x[0] is base + 32, which is 1032 for a
    // base of 1000. Tests compute expected values from this, so a new field in the middle shifts
    // them.
    int16_t v = base;
    c.dimensions_x = v++;
    c.dimensions_y = v++;
    c.batter_left_x = v++;
    c.batter_left_y = v++;
    c.batter_right_x = v++;
    c.batter_right_y = v++;
    for (int32_t i = 0; i < 3; ++i) c.bases_x[i] = v++, c.bases_y[i] = v++;
    for (int32_t i = 0; i < 10; ++i) c.positions_x[i] = v++, c.positions_y[i] = v++;
    for (int32_t i = 0; i < PARK_BALL_LOCATIONS; ++i)
        c.ball_locations_x[i] = v++, c.ball_locations_y[i] = v++;
}

// A park with every stored field away from its default.
PARK sample_park() {
    // The bases 1000 and 3000 lie far enough apart that day and night share no value. A reader
    // that mixes up the two sets can't pass by chance.
    PARK park;
    fill_coordinates(park.day, 1000);
    fill_coordinates(park.night, 3000);
    park.avg = 1.01;
    park.avg_l = 1.02;
    park.avg_r = 1.03;
    park.d = 1.04;
    park.t = 1.05;
    park.hr = 1.06;
    park.hr_r = 1.07;
    park.hr_l = 1.08;
    for (int32_t month = 0; month < 12; ++month) {
        park.temperature[month] = static_cast<int16_t>(40 + month);
        park.rain[month] = static_cast<int16_t>(10 + month);
    }
    park.wind = 9;
    park.wind_direction = 3;
    for (int32_t i = 0; i < 7; ++i) {
        park.distances[i] = static_cast<int16_t>(300 + i);
        park.wall_heights[i] = static_cast<int16_t>(5 + i);
    }
    park.name.assign("Harbour Field");
    park.picture.assign("harbour.jpg");
    park.picture_night.assign("harbour_n.jpg");
    park.nation_id = 12;
    park.capacity = 38500;
    park.type = 2;
    park.foul_ground = 4;
    park.turf = 1;
    park.gender = 1;
    park.extra_value1 = -5;
    park.extra_value2 = 6;
    // Four different bytes, so the hex dump shows the byte order: the id is stored as 0D 0C 0B 0A.
    park.park_id = 0x0A0B0C0D;
    park.deleted = 1;
    return park;
}

// Byte offsets in the sample park's version-4 record.
constexpr size_t HEAD = 2 * (6 + 6 + 20);  // dimensions, batters, bases, fielders
// Each text is a 4-byte length and its characters without a terminator. The lengths 13, 11 and 13
// are those of the three texts in sample_park, so changing a text there means changing them here
// too.
constexpr size_t STRINGS = (4 + 13) + (4 + 11) + (4 + 13);
// In stored order: id, deleted and gender (9 bytes), day coordinates up to the fielders, eight
// factors as doubles, temperature and rain, wind and its direction, distances and wall heights,
// the texts, then 13 bytes that end with the turf. The sum is 279. The day's ball locations come
// only after that, apart from the rest of the day's coordinates.
constexpr size_t TURF_END = 4 + 1 + 4 + HEAD + 8 * 8 + 48 + 4 + 28 + STRINGS + 8 + 4 + 1;
constexpr size_t BALLS = 4 * PARK_BALL_LOCATIONS;
constexpr size_t TAIL = 8 + 92;  // extra values, reserved
// The night set is one block at the end of the record, with its ball locations right behind its
// fielders, unlike the split day set.
constexpr size_t NIGHT = HEAD + BALLS;

bool same_coordinates(const PARK_COORDINATES& a, const PARK_COORDINATES& b) {
    // Compares the whole struct byte by byte, ball locations included, so one differing coordinate
    // is enough for false.
    return std::memcmp(&a, &b, sizeof a) == 0;
}

// Gives the record tests one way to read bytes under a chosen version. The record itself holds no
// version, since it starts with the park id, so the version has to come in through the stored
// forms.
class ParkRecord : public ::testing::Test {
protected:
    // Reads bytes as a parks.dat record of the version.
    bool read(PARK& park, const std::string& bytes, int32_t version) {
        int32_t consumed = 0;
        const bool ok =
            test_support::read_under(park, bytes, stored_forms_with(RECORD_KIND_PARK, version), &consumed);
        // A successful read must use up exactly the bytes given. If it took fewer, the rest would
        // be read as the start of the next park. After a failed read the count doesn't matter.
        EXPECT_TRUE(!ok || consumed == static_cast<int32_t>(bytes.size()));
        return ok;
    }
};

// Checks the layout at its landmarks first and the round trip second. A field written and read in
// the same wrong place would pass a round trip alone.
TEST_F(ParkRecord, VersionFourRoundTripIsByteIdentical) {
    PARK original = sample_park();
    const std::string first = written(original);
    // 279 + 400 + 100 + 464 = 1243 bytes, with 100 ball locations of 4 bytes in each set.
    ASSERT_EQ(first.size(), TURF_END + BALLS + TAIL + NIGHT);
    EXPECT_EQ(hex(first.substr(0, 9)), "0D 0C 0B 0A 01 01 00 00 00");  // id, deleted, gender
    EXPECT_EQ(hex(first.substr(9, 4)), "E8 03 E9 03");                 // day dimensions 1000, 1001
    EXPECT_EQ(hex(first.substr(TURF_END - 1, 3)), "01 08 04");         // turf, first day ball location 1032
    // The 92 reserved bytes follow the two extra values and are written as zeros.
    EXPECT_EQ(first.substr(TURF_END + BALLS + 8, 92), std::string(92, '\0'));
    EXPECT_EQ(hex(first.substr(TURF_END + BALLS + TAIL, 2)), "B8 0B");  // night dimensions 3000

    PARK copy;
    ASSERT_TRUE(read(copy, first, 4));
    EXPECT_TRUE(same_coordinates(copy.night, original.night));
    // The sample's day x at location 86 is 1032 + 2 * 86 = 1204. As it isn't 0, the stored place
    // is kept and not replaced by the default.
    EXPECT_EQ(copy.day.ball_locations_x[86], original.day.ball_locations_x[86]);
    // Writing the copy again covers the fields that have no check of their own here.
    EXPECT_EQ(written(copy), first);
}

// A version-2 record has neither ball locations nor a night set, so the reader fills in the first
// from the turf and copies the second from the day.
TEST_F(ParkRecord, VersionTwoTakesTheDefaultBallLocationsOfItsSurface) {
    PARK original = sample_park();
    const std::string v4 = written(original);
    // Cuts the day's ball locations and the night block out of the version-4 bytes, which leaves
    // 279 + 100 = 379 bytes.
    const std::string v2 = v4.substr(0, TURF_END) + v4.substr(TURF_END + BALLS, TAIL);
    struct CASE {
        uint8_t turf;
        int16_t x0, y0, x86, y86;
    } cases[] = {{0, 357, 310, 316, 426}, {1, 356, 342, 332, 448}};
    for (const CASE& c : cases) {
        std::string bytes = v2;
        // The turf is the last byte before TURF_END, so changing it in the raw record selects the
        // other table of defaults without building another park.
        bytes[TURF_END - 1] = static_cast<char>(c.turf);
        PARK park;
        ASSERT_TRUE(read(park, bytes, 2)) << int(c.turf);
        EXPECT_EQ(park.day.ball_locations_x[0], c.x0);
        EXPECT_EQ(park.day.ball_locations_y[0], c.y0);
        EXPECT_EQ(park.day.ball_locations_x[86], c.x86);
        EXPECT_EQ(park.day.ball_locations_y[86], c.y86);
        EXPECT_EQ(park.day.ball_locations_x[87], 0);        // no default beyond 86
        EXPECT_EQ(park.day.positions_x[1], 1000 + 12 + 2);  // the stored fielders stay
        // The night set equals the day set only if it is copied after the default ball locations
        // are filled in.
        EXPECT_TRUE(same_coordinates(park.day, park.night));
        EXPECT_EQ(park.extra_value1, -5);
        // Saved again, it is a version-4 record with the night copy.
        const std::string again = written(park);
        EXPECT_EQ(again.size(), v4.size());
        // The day set has to be put together from two places, its head at byte 9 and its ball
        // locations at TURF_END, to compare with the single night block.
        EXPECT_EQ(again.substr(TURF_END + BALLS + TAIL, NIGHT),
                  again.substr(9, HEAD) + again.substr(TURF_END, BALLS));
    }
}

// An x of 0 marks location 86 as having no place, whatever its y. The read then puts in the
// default for the park's turf, here 332, 448 for turf 1.
TEST_F(ParkRecord, VersionThreeCopiesDayToNightAndLocation86IsMended) {
    PARK original = sample_park();
    original.day.ball_locations_x[86] = 0;
    // The y of 77 isn't 0, yet it must be replaced as well: x alone decides, and the pair is set
    // together.
    original.day.ball_locations_y[86] = 77;
    original.night.ball_locations_x[86] = 0;
    const std::string v4 = written(original);

    PARK park;
    ASSERT_TRUE(read(park, v4, 4));
    EXPECT_EQ(park.day.ball_locations_x[86], 332);
    EXPECT_EQ(park.day.ball_locations_y[86], 448);
    EXPECT_EQ(park.night.ball_locations_x[86], 332);
    EXPECT_EQ(park.night.ball_locations_y[86], 448);

    PARK older;
    // A version-3 record ends after the reserved bytes, so the night set is the day set, including
    // its mended location 86.
    ASSERT_TRUE(read(older, v4.substr(0, TURF_END + BALLS + TAIL), 3));
    // The neighbouring location keeps its stored value, so only 86 is mended and the table isn't
    // refilled.
    EXPECT_EQ(older.day.ball_locations_x[85], original.day.ball_locations_x[85]);
    EXPECT_EQ(older.day.ball_locations_x[86], 332);
    EXPECT_TRUE(same_coordinates(older.day, older.night));
}

// Versions on both sides of the known range are refused, even with complete bytes. The cuts fall
// on the last byte of the night set and, for version 3, 10 bytes into the day's ball locations.
TEST_F(ParkRecord, UnknownVersionsAndCutRecordsFail) {
    PARK original = sample_park();
    const std::string v4 = written(original);
    PARK park;
    EXPECT_FALSE(read(park, v4, 5));
    EXPECT_FALSE(read(park, v4, 0));
    EXPECT_FALSE(read(park, v4.substr(0, v4.size() - 1), 4));
    EXPECT_FALSE(read(park, v4.substr(0, TURF_END + 10), 3));
}

// The picture in memory: loaded from the custom ballpark folder by the night flag, kept when a file is
// missing, copied with the park and never part of the record.
TEST(ParkPicture, LoadsTheChosenPictureKeepsItWhenMissingAndIsNotStored) {
    test_support::TEMP_FOLDER temp;
    FOLDER custom;
    custom.set_absolute_path(temp.path().c_str());
    // load_picture gets no folder and finds it through this macro, so the macro has to point to
    // the temporary folder before the first load.
    define_folder_macro("$MYCUSTDATA", custom);
    PARK park = sample_park();
    const std::string record = written(park);
    park.picture.assign("day.jpg");
    park.picture_night.assign("night.jpg");
    park.load_picture(false);  // nothing there yet: the folder is made, the image stays empty
    EXPECT_FALSE(park.image.image().has_pixels());
    FOLDER ballparks("$MYCUSTDATA");
    ASSERT_TRUE(ballparks.enter_folder("ballparks", false));
    // The two pictures differ in width, 40 and 56, because the width survives JPEG compression
    // exactly while pixel values may not. A failed ASSERT in here leaves only the lambda, not the
    // test.
    const auto write = [&](const char* name, int32_t width) {
        IMAGE picture;
        picture.set_size(width, 30);
        picture.clear(0xff808080, true);
        ASSERT_TRUE(picture.save_jpeg(ballparks, name, 90, false));
    };
    write("day.jpg", 40);
    write("night.jpg", 56);
    park.load_picture(false);
    EXPECT_EQ(park.image.image().get_width(), 40);
    park.load_picture(true);
    EXPECT_EQ(park.image.image().get_width(), 56);
    park.picture.assign("gone.jpg");
    park.load_picture(false);
    // The width is still that of night.jpg: a missing file leaves the last loaded picture in place
    // and doesn't clear it.
    EXPECT_EQ(park.image.image().get_width(), 56);
    const PARK copy = park;
    EXPECT_EQ(copy.image.image().get_width(), 56);
    // Different pixel addresses show that the copy has its own pixels, so changing or destroying
    // one park leaves the other's picture intact.
    EXPECT_NE(copy.image.image().get_pixels(), park.image.image().get_pixels());
    PARK stored = sample_park();
    stored.image = copy.image;
    // The record was taken before any picture was loaded, so equal bytes mean that the image adds
    // nothing to it.
    EXPECT_EQ(written(stored), record);
}

TEST(ParkDefaults, NewAndDefaultPark) {
    PARK fresh;
    EXPECT_EQ(fresh.avg, 0.0);
    EXPECT_EQ(fresh.capacity, 0);
    EXPECT_TRUE(fresh.name.is_empty());

    // Takes the first draw after seed 41 as the expected direction, then seeds again so that
    // set_default_values meets the same draw. This holds only while the direction is the first
    // number it draws.
    zirk_srand(41);
    const int32_t direction = random_1_to_n(8);
    zirk_srand(41);
    PARK park;
    park.set_default_values();
    EXPECT_EQ(park.wind_direction, direction);
    for (double factor : {park.avg, park.avg_l, park.avg_r, park.d, park.t, park.hr, park.hr_r, park.hr_l}) {
        EXPECT_EQ(factor, 1.0);
    }
    const int16_t distances[7] = {320, 340, 385, 405, 370, 330, 315};
    for (int32_t i = 0; i < 7; ++i) {
        EXPECT_EQ(park.distances[i], distances[i]);
        EXPECT_EQ(park.wall_heights[i], 8);
    }
    EXPECT_STREQ(park.name.c_str(), DEFAULT_PARK_NAME);
    EXPECT_STREQ(park.picture.c_str(), "default_grass.jpg");
    EXPECT_STREQ(park.picture_night.c_str(), "default_grass.jpg");
    EXPECT_EQ(park.capacity, 42000);
    EXPECT_EQ(park.day.batter_left_x, 337);
    EXPECT_EQ(park.day.bases_x[2], 86);
    EXPECT_EQ(park.day.positions_y[9], 191);
    EXPECT_EQ(park.day.ball_locations_x[85], 637);
    EXPECT_TRUE(same_coordinates(park.day, park.night));

    PARK small;
    // The default of 42000 replaces a capacity of 0, as in the park above, while one already set
    // stays.
    small.capacity = 9000;
    small.set_default_values();
    EXPECT_EQ(small.capacity, 9000);
}

using test_support::CUSTOM_DATA_ALIASES;

// The start temperature identifies the record, as the other values follow from it: 20 gives
// temperatures 20 to 31, rain 2 and wind 4. A null city or region leaves that text as constructed.
// The caller owns the record until it adds it to the database's list, which the fixture deletes.
WEATHER* make_weather(int32_t nation_id, const char* city, const char* region, int16_t temperature) {
    WEATHER* weather = new WEATHER;
    weather->nation_id = nation_id;
    if (city != nullptr) weather->city.assign(city);
    if (region != nullptr) weather->region.assign(region);
    for (int32_t month = 0; month < 12; ++month) {
        weather->temperature[month] = static_cast<int16_t>(temperature + month);
        weather->rain[month] = static_cast<int16_t>(temperature / 10);
    }
    weather->wind = static_cast<int16_t>(temperature / 5);
    return weather;
}

// Nation 1 with city 4 "Port Avery" in "Lakeland"; team 1 plays in park 7.
class ParkWeather : public ::testing::Test {
protected:
    void SetUp() override {
        // assign_weather takes no arguments and finds teams, nations and weather through this
        // global, so it has to be set before the call.
        gs_game_database = &database;
        database.world = new WORLD;
        NATION* nation = new NATION;
        nation->nation_id = 1;
        CITY* city = new CITY;
        city->city_id = 4;
        city->name.assign("Port Avery");
        city->region.assign("Lakeland");
        nation->cities.add(city);
        database.world->nations.add(nation);
        // A team of another park stands first in the list, so the owner has to be found by park_id
        // and not by position.
        TEAM* other = new TEAM;
        other->park_id = 2;
        database.teams.add(other);
        TEAM* team = new TEAM;
        team->park_id = 7;
        team->city_id = 4;
        team->nation_id = 1;
        database.teams.add(team);
        park.park_id = 7;
    }
    void TearDown() override {
        // Cleared first, so that the global doesn't point to a database whose teams and weather
        // are being deleted.
        gs_game_database = nullptr;
        ptrarray_delete_all<TEAM>(database.teams);
        ptrarray_delete_all<WEATHER>(database.weather);
    }

    CUSTOM_DATA_ALIASES aliases;
    DATABASE database{"park_weather_test.lg"};
    PARK park;
};

TEST_F(ParkWeather, TheBestMatchingRecordIsCopied) {
    // Records by their first temperature; each case lists the records in order.
    struct CASE {
        const char* what;
        // A function and not a finished list, so each case creates its records only when it runs.
        // The loop deletes the records of the case before, and none are created for a case that
        // isn't reached.
        std::vector<WEATHER*> (*records)();
        int16_t expected;
    } cases[] = {
        {"city and region, any case",
         [] {
             // The full match stands between a nation-wide record and one with the city alone, so
             // neither the first nor the last record may win. Its letter case differs from the
             // city's in both names.
             return std::vector<WEATHER*>{make_weather(1, "", "", 10),
                                          make_weather(1, "port avery", "LAKELAND", 20),
                                          make_weather(1, "Port Avery", "", 30)};
         },
         20},
        {"region without city",
         [] {
             // The record of the region without a city wins although a full match follows it, so a
             // later city and region match doesn't displace it.
             return std::vector<WEATHER*>{make_weather(1, "Port Avery", "Elsewhere", 30),
                                          make_weather(1, nullptr, "Lakeland", 40),
                                          make_weather(1, "Port Avery", "Lakeland", 20)};
         },
         40},
        {"city in another region, the later one",
         [] {
             // The nation-wide record between the two city matches doesn't displace them, and the
             // record of nation 2 is left out although both its names fit.
             return std::vector<WEATHER*>{make_weather(1, "Port Avery", "A", 30), make_weather(1, "", "", 10),
                                          make_weather(1, "Port Avery", "B", 50),
                                          make_weather(2, "Port Avery", "Lakeland", 60)};
         },
         50},
        {"nation-wide, the later one",
         [] {
             // Null and empty texts both count as nation-wide. The record with other names would
             // be last to fit and is passed over.
             return std::vector<WEATHER*>{make_weather(1, "", "", 10),
                                          make_weather(1, "Other", "Lakeland2", 70),
                                          make_weather(1, nullptr, nullptr, 15)};
         },
         15},
        {"nothing of the nation: the last record",
         [] {
             return std::vector<WEATHER*>{make_weather(2, "", "", 60),
                                          make_weather(3, "Port Avery", "Lakeland", 65)};
         },
         65},
    };
    for (const CASE& c : cases) {
        // The records of the case before have to go first, or they would compete with the new
        // ones.
        ptrarray_delete_all<WEATHER>(database.weather);
        database.weather.remove_all();
        for (WEATHER* weather : c.records()) database.weather.add(weather);
        // The direction is drawn and not copied from the record, so it is predicted with the same
        // seed.
        zirk_srand(7);
        const int32_t direction = random_1_to_n(8);
        zirk_srand(7);
        park.assign_weather();
        EXPECT_EQ(park.temperature[0], c.expected) << c.what;
        // The last month, a rain value and the wind show that the whole record came over. For 20
        // they are 31, 2 and 4.
        EXPECT_EQ(park.temperature[11], c.expected + 11) << c.what;
        EXPECT_EQ(park.rain[5], c.expected / 10) << c.what;
        EXPECT_EQ(park.wind, c.expected / 5) << c.what;
        EXPECT_EQ(park.wind_direction, direction) << c.what;
    }
}

TEST_F(ParkWeather, ADomeIsMildDryAndStillWhateverTheRecordsSay) {
    database.weather.add(make_weather(1, "Port Avery", "Lakeland", 20));
    park.type = 1;
    // A direction from 1 to 8, so that the change to 0 can be seen.
    park.wind_direction = 5;
    park.assign_weather();
    for (int32_t month = 0; month < 12; ++month) {
        EXPECT_EQ(park.temperature[month], 75);
        EXPECT_EQ(park.rain[month], 0);
    }
    EXPECT_EQ(park.wind, 0);
    EXPECT_EQ(park.wind_direction, 0);
}

TEST_F(ParkWeather, WithoutOwnerOrRecordsOnlyTheWindDirectionChanges) {
    park.wind = 3;
    park.temperature[4] = 61;
    park.assign_weather();  // no records
    EXPECT_EQ(park.temperature[4], 61);
    EXPECT_EQ(park.wind, 3);
    EXPECT_GE(park.wind_direction, 1);
    EXPECT_LE(park.wind_direction, 8);

    // This record fits any park of nation 1 and would bring temperature[4] = 14 and wind 2. That
    // 61 and 3 stay is therefore due to the missing owner alone.
    database.weather.add(make_weather(1, "", "", 10));
    park.park_id = 9;  // no team plays here
    park.assign_weather();
    EXPECT_EQ(park.temperature[4], 61);
    EXPECT_EQ(park.wind, 3);
}

// The cases sit close to the steps: a mean of 1.03 is still 0 and 1.05 is 1, and the same holds
// downward with 0.98 and 0.95. The first case needs the mean, as (1.3 + 1.1) / 2 = 1.2 gives 3
// while a home run factor of 1.1 alone would give 2. Factors of 0 stop at -3.
TEST(ParkGrade, TheMeanOfTheAverageAndHomeRunFactors) {
    const struct {
        double avg;
        double hr;
        int32_t grade;
    } cases[] = {
        {1.3, 1.1, 3}, {1.0, 1.0, 0}, {0.9, 0.9, -2}, {1.1, 1.1, 2}, {1.05, 1.05, 1}, {1.03, 1.03, 0},
        {0.98, 0.98, 0}, {0.95, 0.95, -1}, {0.85, 0.85, -3}, {0.0, 0.0, -3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.avg) + " / " + std::to_string(c.hr));
        // The other six factors stay at 0.0, so they would pull the grade down if they were
        // counted.
        PARK park;
        park.avg = c.avg;
        park.hr = c.hr;
        EXPECT_EQ(c.grade, park.get_factor_grade());
    }
}

}  // namespace
