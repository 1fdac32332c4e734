// Tests of nations, cities and schools: stored forms, read rules, weights, player ids, distances, flags.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "memory_device.h"
#include "model/world/nation.h"
#include "model/world/school.h"
#include "mytools/ui_services.h"
#include "recording_ui.h"
#include "stored_bytes.h"
#include "test_support.h"
#include "zirk/data_file.h"
#include "zirk/folder.h"
#include "zirk/game_random.h"

namespace {

using test_support::BYTES;
using test_support::MEMORY_DEVICE;
using test_support::RECORDING_UI;
using test_support::written;

// One stored city: id, name, region, latitude, longitude, population.
std::string city_bytes(int32_t id, const char* name, const char* region, double lat, double lon,
                       int32_t population) {
    // The order of the calls is the stored layout, so it has to match the order in which a city is
    // read and written.
    return BYTES().i32(id).text(name).text(region).f64(lat).f64(lon).i32(population).s;
}

// A nation record up to its city count.
BYTES nation_head(int32_t id, const char* name, const char* abbreviation, int32_t quality) {
    BYTES b;
    // The two empty texts still take their place in the record; leaving one out would shift every
    // field after it.
    b.i32(id).i32(7).text(name).text("").text(abbreviation).text("").i32(2).i32(1).i32(quality);
    // Each language id is followed by its share. The two runs differ, 10 + i and 20 + i, so
    // language 4 reads as 14 and 24, and a swap would show.
    for (int32_t i = 0; i < NATION_LANGUAGES; ++i) b.i32(10 + i).i32(20 + i);
    return b.i32(100);
}

TEST(Nation, ReadKeepsNamedCitiesSumsPopulationAndRoundTrips) {
    // A city without a name is dropped (and its population not counted); the
    // one after it is still read; an empty region stays empty.
    BYTES b = nation_head(3, "Fenland", "FEN", 4);
    // The count covers all three stored cities, the nameless one included.
    b.i32(3)
        .append(city_bytes(1, "Port Avery", "Lakeland", 45.5, -73.5, 1000))
        .append(city_bytes(2, "", "Nowhere", 1, 1, 500));
    b.append(city_bytes(3, "Millbrook", "", 0, 0, 250));
    // Three player ids follow the cities, with 17 twice. Reading keeps the duplicate, as the size
    // of 3 below shows.
    b.i32(3).i32(17).i32(4).i32(17);
    MEMORY_DEVICE device(b.s);
    NATION nation;
    ASSERT_TRUE(nation.get_from_data_device(device));
    // Every byte must be consumed. A dropped city still has to be read in full, or the cities and
    // ids after it would start at the wrong place.
    EXPECT_EQ(device.position, static_cast<int32_t>(b.s.size()));
    ASSERT_EQ(nation.cities.get_count(), 2);
    EXPECT_STREQ(nation.cities.get_as<CITY>(1)->name.c_str(), "Millbrook");
    EXPECT_EQ(nation.cities.get_as<CITY>(1)->city_id, 3);
    EXPECT_TRUE(nation.cities.get_as<CITY>(1)->region.is_empty());
    // 1000 + 250; the 500 of the nameless city is left out.
    EXPECT_EQ(nation.population, 1250);
    // This number is not in the bytes: the read works it out from the quality of 4, which gives 30
    // x 4.
    EXPECT_EQ(nation.quality_total, 120);
    EXPECT_EQ(nation.language_ids[4], 14);
    EXPECT_EQ(nation.language_ids_pct[4], 24);
    EXPECT_EQ(nation.player_ids.size(), 3u);

    // Written back: the kept cities only, in the same layout.
    BYTES expected = nation_head(3, "Fenland", "FEN", 4);
    // The count is now 2, because it is written from the cities kept and not from the count that
    // was read.
    expected.i32(2)
        .append(city_bytes(1, "Port Avery", "Lakeland", 45.5, -73.5, 1000))
        .append(city_bytes(3, "Millbrook", "", 0, 0, 250));
    expected.i32(3).i32(17).i32(4).i32(17);
    EXPECT_EQ(test_support::hex(written(nation)), test_support::hex(expected.s));
}

TEST(Nation, DamagedRecordsFail) {
    struct CASE {
        const char* what;
        std::string bytes;
    };
    BYTES huge_cities = nation_head(1, "A", "A", 1);
    // Claims 268435456 cities with no city data behind the count. The read must fail.
    huge_cities.i32(1 << 28);
    BYTES cut_id = nation_head(1, "A", "A", 1);
    // No cities, then a count of two player ids with one id present.
    cut_id.i32(0).i32(2).i32(5);
    const std::string head = nation_head(1, "A", "A", 1).s;
    for (const CASE& c :
         {CASE{"city count beyond the data", huge_cities.s}, CASE{"player id missing", cut_id.s},
          CASE{"cut inside the names", head.substr(0, 20)}}) {
        MEMORY_DEVICE device(c.bytes);
        // A fresh nation for each case, so cities from an earlier read can't affect the count
        // check.
        NATION nation;
        EXPECT_FALSE(nation.get_from_data_device(device)) << c.what;
        EXPECT_EQ(nation.cities.get_count(), 0) << c.what;
    }
}

TEST(Nation, RandomWeightFollowsTheProgrammeLevel) {
    struct CASE {
        int32_t quality;
        int32_t weight;
    };
    NATION nation;
    // The levels 3 and 4 weigh 30 times the level, 5 and up 100 times, while 1 and 2 weigh just
    // the level itself. The largest level would overflow when multiplied, so its weight stops at
    // INT32_MAX.
    for (const CASE& c : {CASE{4, 120}, CASE{5, 500}, CASE{2, 2}, CASE{1, 1}, CASE{3, 90}, CASE{7, 700},
                          CASE{INT32_MAX, INT32_MAX}}) {
        nation.baseball_quality = c.quality;
        nation.update_random_weight();
        EXPECT_EQ(nation.quality_total, c.weight) << c.quality;
    }
    // No programme: weight 1 about once in a thousand draws, else 0.
    zirk_srand(11);
    int32_t ones = 0;
    for (int32_t quality : {0, -2}) {
        nation.baseball_quality = quality;
        for (int32_t i = 0; i < 20000; ++i) {
            nation.update_random_weight();
            ASSERT_TRUE(nation.quality_total == 0 || nation.quality_total == 1);
            ones += nation.quality_total;
        }
    }
    // Two levels with 20000 draws each make 40000, so about 40 ones are expected; the bounds leave
    // wide room around that.
    EXPECT_GT(ones, 10);
    EXPECT_LT(ones, 90);
}

TEST(Nation, DefaultsEthnicityAndPlayerIds) {
    NATION nation;
    // The shares are out of 1000, and a new nation has all of it in the last group.
    EXPECT_EQ(nation.ethnicity_pct[4], 1000);
    for (int32_t i = 0; i < 4; ++i) EXPECT_EQ(nation.ethnicity_pct[i], 0);
    EXPECT_EQ(nation.cities.get_grow_step(), 1000);

    // The ethnicity record: the id, then the five shares.
    nation.nation_id = 9;
    const int32_t shares[NATION_ETHNIC_GROUPS] = {100, 200, 300, 0, 400};
    std::memcpy(nation.ethnicity_pct, shares, sizeof shares);
    MEMORY_DEVICE out;
    ASSERT_TRUE(nation.write_ethnicity(out));
    EXPECT_EQ(test_support::hex(out.text()),
              test_support::hex(BYTES().i32(9).i32(100).i32(200).i32(300).i32(0).i32(400).s));
    NATION read;
    MEMORY_DEVICE in(out.text());
    ASSERT_TRUE(read.read_ethnicity(in));
    EXPECT_EQ(read.ethnicity_pct[2], 300);
    // The record is six 32-bit numbers, 24 bytes; 20 bytes cut off the last share, and the read
    // must report it.
    MEMORY_DEVICE short_record(out.text().substr(0, 20));
    EXPECT_FALSE(read.read_ethnicity(short_record));

    // Removing a player id takes every entry of it.
    for (int32_t id : {5, 7, 5}) ASSERT_TRUE(nation.add_player_id(id));
    EXPECT_TRUE(nation.remove_player_id(5));
    ASSERT_EQ(nation.player_ids.size(), 1u);
    EXPECT_EQ(nation.player_ids[0], 7);
    // Removing an id that isn't there returns false.
    EXPECT_FALSE(nation.remove_player_id(9));
}

TEST(CityAndSchool, StoredLayouts) {
    CITY city;
    city.city_id = 4;
    city.name = "Port Avery";
    city.region = "Lakeland";
    city.latitude = 45.25;
    city.longitude = -73.5;
    city.population = 81000;
    EXPECT_EQ(
        test_support::hex(written(city)),
        test_support::hex(BYTES().append(city_bytes(4, "Port Avery", "Lakeland", 45.25, -73.5, 81000)).s));

    SCHOOL school;
    school.school_id = 12;
    school.name = "Avery State";
    school.city = "Port Avery";
    school.region = "Lakeland";
    school.school_text4 = "t4";
    school.is_college = 1;
    school.latitude = 45.0;
    school.longitude = -73.0;
    school.school_level = 3;
    school.pick_weight = 8;
    school.nation_id = 2;
    school.school_int2 = -5;
    school.school_text5 = "t5";
    school.school_text6 = "t6";
    school.distance = 77;  // not stored
    BYTES b;
    b.i32(12).text("Avery State").text("Port Avery").text("Lakeland").text("t4").u8(1).f64(45.0).f64(-73.0);
    // The level and the pick weight take one byte each, unlike the 32-bit nation id after them.
    b.u8(3).u8(8).i32(2).i32(-5).text("t5").text("t6");
    const std::string bytes = written(school);
    EXPECT_EQ(test_support::hex(bytes), test_support::hex(b.s));
    SCHOOL read;
    MEMORY_DEVICE device(bytes);
    ASSERT_TRUE(read.get_from_data_device(device));
    EXPECT_EQ(test_support::hex(written(read)), test_support::hex(bytes));
    // A freshly read school has distance 0, not the 77 set on the one that was written.
    EXPECT_EQ(read.distance, 0);
    // One byte short, which cuts into the last text; the read must fail and not accept a shortened
    // text.
    MEMORY_DEVICE cut(bytes.substr(0, bytes.size() - 1));
    EXPECT_FALSE(read.get_from_data_device(cut));
}

TEST(CityAndSchool, Distances) {
    struct CASE {
        double lat1, lon1, lat2, lon2;
        int32_t miles;
    };
    // One degree of latitude is 69 miles (2 x asin(sin(0.5 x 3.142 / 180)) x
    // 3956, truncated); a place at 0/0 has no coordinates.
    for (const CASE& c :
         {CASE{40, -75, 41, -75, 69}, CASE{0, 0, 41, -75, 1099}, CASE{40, -75, 0, 0, 1099},
          CASE{40, -75, 40, -75, 0}, CASE{0, 10, 0, 11, 69}, CASE{51.5, -0.1, 40.7, -74.0, 3460}}) {
        CITY first;
        first.latitude = c.lat1;
        first.longitude = c.lon1;
        CITY second;
        second.latitude = c.lat2;
        second.longitude = c.lon2;
        SCHOOL school;
        school.latitude = c.lat2;
        school.longitude = c.lon2;
        EXPECT_EQ(CITY::get_distance(&first, second), c.miles) << c.lat1 << "/" << c.lon1;
        EXPECT_EQ(SCHOOL::get_distance(&first, school), c.miles) << c.lat1 << "/" << c.lon1;
    }
    CITY somewhere;
    // With latitude 10 the second place has coordinates, so the 1099 below comes from the null
    // first place.
    somewhere.latitude = 10;
    EXPECT_EQ(CITY::get_distance(nullptr, somewhere), 1099);
    SCHOOL school;
    school.latitude = 10;
    EXPECT_EQ(SCHOOL::get_distance(nullptr, school), 1099);
}

TEST(Nation, ImportsItsFlagFromTheCustomData) {
    test_support::TEMP_FOLDER temp;
    FOLDER custom;
    ASSERT_TRUE(custom.set_absolute_path(temp.path().c_str()));
    // The import finds the custom data through this macro, so it has to point at the temporary
    // folder before the first call.
    define_folder_macro("$MYCUSTDATA", custom);
    RECORDING_UI ui;
    install_ui_services(&ui);
    NATION nation;
    nation.abbreviation = "FEN";

    // The folder is still empty, so the step into database fails and gives the first of the two
    // messages checked below.
    EXPECT_FALSE(nation.import_flag_image());
    FOLDER flags(custom);
    ASSERT_TRUE(flags.enter_folder("database", true));
    // Now database exists but nation_flags doesn't, which gives the second message.
    EXPECT_FALSE(nation.import_flag_image());
    ASSERT_TRUE(flags.enter_folder("nation_flags", true));
    EXPECT_FALSE(nation.import_flag_image());  // no file: no message
    EXPECT_EQ(ui.errors, (std::vector<std::string>{
                             "NATION::import_flag_image - unable to move down into database directory",
                             "NATION::import_flag_image - unable to move down into nation_flags directory"}));

    IMAGE picture;
    // Width and height differ so that a swap would show.
    picture.set_size(3, 2);
    ASSERT_TRUE(picture.save_png(flags, "fen.png"));
    EXPECT_TRUE(nation.import_flag_image());
    EXPECT_EQ(nation.flag.get_width(), 3);
    EXPECT_EQ(nation.flag.get_height(), 2);
    ASSERT_TRUE(test_support::write_file(temp.path() + "/database/nation_flags/bad.png", "not a picture"));
    nation.abbreviation = "BAD";
    EXPECT_FALSE(nation.import_flag_image());
    // Still the two messages from the missing folders: a file that can't be decoded makes the
    // import return false without adding one.
    EXPECT_EQ(ui.errors.size(), 2u);
    // The recorder is a local object, so it must be taken out of the shared services before it
    // goes out of scope.
    install_ui_services(nullptr);
}

}  // namespace
