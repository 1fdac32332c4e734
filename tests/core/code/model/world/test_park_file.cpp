// Tests of the ballpark file: its exact size and first byte, the export name rule, a failed write, the
// round trip between two parks, the byte-swapped form and the files an import refuses.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "model/world/park.h"
#include "model/world/park_file.h"
#include "model/world/stored_forms.h"
#include "test_support.h"
#include "zirk/data_file.h"
#include "zirk/data_io.h"
#include "zirk/folder.h"

namespace park_file_test {

namespace fs = std::filesystem;

// Numbers all coordinates in a row from base. With base 100, location 86 of the day gets x = 100 +
// 32 + 172 = 304. It must not be 0, because a read replaces a location 86 whose x is 0.
void fill_coordinates(PARK_COORDINATES& c, int16_t base) {
    int16_t v = base;
    c.dimensions_x = v++;
    c.dimensions_y = v++;
    c.batter_left_x = v++;
    c.batter_left_y = v++;
    c.batter_right_x = v++;
    c.batter_right_y = v++;
    for (int32_t i = 0; i < 3; ++i) c.bases_x[i] = v++, c.bases_y[i] = v++;
    for (int32_t i = 0; i < 10; ++i) c.positions_x[i] = v++, c.positions_y[i] = v++;
    for (int32_t i = 0; i < PARK_BALL_LOCATIONS; ++i) c.ball_locations_x[i] = v++, c.ball_locations_y[i] = v++;
}

// A park with every field away from its default; factors that are no short decimal.
PARK sample_park() {
    PARK park;
    fill_coordinates(park.day, 100);
    fill_coordinates(park.night, 700);
    // Thirds and sevenths have no exact binary or short decimal form, so they come back bit for
    // bit only if the file keeps the full double.
    const double factors[8] = {1.0 / 3.0, 0.97, 1.0700000000000001, 1.1, 0.9, 1.25, 1.0 / 7.0, 0.85};
    park.avg = factors[0], park.avg_l = factors[1], park.avg_r = factors[2], park.d = factors[3];
    park.t = factors[4], park.hr = factors[5], park.hr_r = factors[6], park.hr_l = factors[7];
    for (int32_t m = 0; m < 12; ++m) park.temperature[m] = static_cast<int16_t>(30 + m), park.rain[m] = static_cast<int16_t>(m);
    park.wind = 11;
    park.wind_direction = 5;
    for (int32_t i = 0; i < 7; ++i) park.distances[i] = static_cast<int16_t>(320 + i), park.wall_heights[i] = static_cast<int16_t>(8 + i);
    park.name.assign("Harbour Field");
    park.picture.assign("harbour.jpg");
    park.picture_night.assign("harbour_n.jpg");
    park.nation_id = 3;
    park.capacity = 41000;
    park.type = 2;
    park.foul_ground = 4;
    park.turf = 1;
    park.park_id = 9;
    return park;
}

// Compares what an import should bring over. It doesn't look at park_id, deleted, gender or the
// two extra values, so a test that cares about one of these has to check it separately.
bool same_park_apart_from_id(const PARK& a, const PARK& b) {
    auto same_coordinates = [](const PARK_COORDINATES& x, const PARK_COORDINATES& y) {
        return std::memcmp(&x, &y, sizeof(PARK_COORDINATES)) == 0;
    };
    // Gathered into arrays so that memcmp can compare the factors bit by bit, with no tolerance
    // for rounding.
    const double fa[8] = {a.avg, a.avg_l, a.avg_r, a.d, a.t, a.hr, a.hr_r, a.hr_l};
    const double fb[8] = {b.avg, b.avg_l, b.avg_r, b.d, b.t, b.hr, b.hr_r, b.hr_l};
    return same_coordinates(a.day, b.day) && same_coordinates(a.night, b.night) && std::memcmp(fa, fb, sizeof fa) == 0 &&
           std::memcmp(a.temperature, b.temperature, sizeof a.temperature) == 0 &&
           std::memcmp(a.rain, b.rain, sizeof a.rain) == 0 && a.wind == b.wind && a.wind_direction == b.wind_direction &&
           std::memcmp(a.distances, b.distances, sizeof a.distances) == 0 &&
           std::memcmp(a.wall_heights, b.wall_heights, sizeof a.wall_heights) == 0 &&
           std::strcmp(a.name.c_str(), b.name.c_str()) == 0 && std::strcmp(a.picture.c_str(), b.picture.c_str()) == 0 &&
           std::strcmp(a.picture_night.c_str(), b.picture_night.c_str()) == 0 && a.nation_id == b.nation_id &&
           a.capacity == b.capacity && a.type == b.type && a.turf == b.turf && a.foul_ground == b.foul_ground;
}

// A file that can't be opened gives an empty vector and no error, so callers check for emptiness
// or size before they index into it.
std::vector<char> bytes_of(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void write_bytes(const std::string& path, const std::vector<char>& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// Gives each test an empty temporary folder of its own. If the folder can't be set, the ASSERT in
// SetUp keeps the test body from running.
class PARK_FILE_TEST : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(folder.set_absolute_path(temp.path().c_str())); }
    test_support::TEMP_FOLDER temp;
    FOLDER folder;
};

TEST_F(PARK_FILE_TEST, AnExportIsTheRecordBehindAZeroByteOfTheExactSize) {
    PARK park = sample_park();
    std::string path;
    ASSERT_TRUE(export_park_file(park, folder, "Home", &path));
    EXPECT_EQ(path, temp.file("Home.prk"));
    const std::vector<char> bytes = bytes_of(temp.file("Home.prk"));
    ASSERT_FALSE(bytes.empty());
    EXPECT_EQ(bytes[0], 0);
    // 1,207 is the byte-order byte and a record of 1,206 bytes in which each of the three texts is
    // only its 4-byte length. The characters add 13 + 11 + 13, which makes 1,244.
    EXPECT_EQ(bytes.size(), 1207u + 13 + 11 + 13);
    // Little-endian park id after the byte-order byte, the name's length at 1 + 217.
    EXPECT_EQ(bytes[1], 9);
    // The 217 bytes before the name are 9 for id, deleted and gender, 64 for coordinates, 64 for
    // factors, 48 for temperature and rain, 4 for wind and 28 for distances and walls.
    EXPECT_EQ(bytes[1 + 217], 13);
    // A park with empty texts is 1,207 bytes.
    PARK empty;
    ASSERT_TRUE(export_park_file(empty, folder, "Empty", nullptr));
    EXPECT_EQ(fs::file_size(temp.file("Empty.prk")), 1207u);
}

TEST_F(PARK_FILE_TEST, NamesThatCouldLeaveTheFolderAreRefused) {
    PARK park = sample_park();
    for (const char* name : {"../x", "a/b", "a\\b", "..", "   ", "", "tab\there"}) {
        // The check and the export have to agree: a name that has a problem is also refused when
        // the caller exports without asking first.
        EXPECT_FALSE(park_export_name_problem(name).empty()) << name;
        EXPECT_FALSE(export_park_file(park, folder, name, nullptr)) << name;
    }
    // A refusal has to come before any file is opened, so not even an empty file may be left. The
    // next check looks one level up, where "../x" would have landed.
    EXPECT_TRUE(fs::is_empty(temp.path()));
    EXPECT_FALSE(fs::exists(fs::path(temp.path()).parent_path() / "x.prk"));
    EXPECT_TRUE(park_export_name_problem("Home Park 2").empty());
    // The extension is always added.
    ASSERT_TRUE(export_park_file(park, folder, "Home.prk", nullptr));
    EXPECT_TRUE(fs::exists(temp.file("Home.prk.prk")));
}

TEST_F(PARK_FILE_TEST, AFailedWriteLeavesNoFile) {
    if (!fs::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
    // The file's name leads to a device that refuses every write.
    fs::create_symlink("/dev/full", temp.file("Full.prk"));
    PARK park = sample_park();
    EXPECT_FALSE(export_park_file(park, folder, "Full", nullptr));
    // symlink_status looks at the link itself. Following it would find the device, which exists
    // whether or not the export removed its file.
    EXPECT_FALSE(fs::exists(fs::symlink_status(temp.file("Full.prk"))));
}

// The file holds park id 9 and the target has 4. An import replaces the park's content but not its
// identity, so whatever refers to the park by id stays valid.
TEST_F(PARK_FILE_TEST, AnImportReproducesTheOtherParkAndKeepsItsId) {
    PARK source = sample_park();
    ASSERT_TRUE(export_park_file(source, folder, "Source", nullptr));
    PARK target;
    target.set_default_values();
    target.park_id = 4;
    ASSERT_TRUE(import_park_file(target, folder, "Source.prk", current_stored_forms()));
    EXPECT_EQ(target.park_id, 4);
    EXPECT_TRUE(same_park_apart_from_id(source, target));
}

TEST_F(PARK_FILE_TEST, ALocation86WithoutAPlaceReadsBackAtItsUsualPlace) {
    PARK source = sample_park();
    source.night.ball_locations_x[86] = 0;
    // The y of 5 is replaced too, since an x of 0 alone means that the location has no place. The
    // values put in are those for turf 1, the surface stored in the file.
    source.night.ball_locations_y[86] = 5;
    ASSERT_TRUE(export_park_file(source, folder, "Night", nullptr));
    PARK target;
    ASSERT_TRUE(import_park_file(target, folder, "Night.prk", current_stored_forms()));
    EXPECT_EQ(target.night.ball_locations_x[86], 332);
    EXPECT_EQ(target.night.ball_locations_y[86], 448);
}

TEST_F(PARK_FILE_TEST, AByteSwappedFileReadsTheSamePark) {
    PARK source = sample_park();
    DATA_FILE* file = folder.open_data_file("Swapped.prk", DATA_FILE_WRITE, 1);  // no order byte, values reversed
    ASSERT_NE(file, nullptr);
    // The first byte tells the reader the order of the rest: 0 in a normal export, 1 for reversed
    // values. It is written by hand because the file is opened without one.
    const uint8_t swapped = 1;
    ASSERT_EQ(file->write(&swapped, 1), 1);
    DATA_IO io(*file, DATA_IO::WRITING, PARKS_FILE_VERSION);
    ASSERT_TRUE(source.serialize(io));
    // Closed before the file is read back, so that everything written has reached it.
    ASSERT_TRUE(close_data_file(&file));
    ASSERT_EQ(bytes_of(temp.file("Swapped.prk"))[4], 9);  // the park id's low byte comes last
    PARK target;
    ASSERT_TRUE(import_park_file(target, folder, "Swapped.prk", current_stored_forms()));
    EXPECT_TRUE(same_park_apart_from_id(source, target));
}

// Each file fails at a different point, and the target must stay as it was each time. The short
// file matters most, as it lacks only its last byte: nearly all values have been read by then, and
// none may show in the target.
TEST_F(PARK_FILE_TEST, DamagedFilesChangeNothing) {
    PARK source = sample_park();
    ASSERT_TRUE(export_park_file(source, folder, "Good", nullptr));
    const std::vector<char> good = bytes_of(temp.file("Good.prk"));
    std::vector<char> negative = good;
    // The length is little-endian, so its fourth byte holds the sign: 0D 00 00 FF is -16777203.
    negative[1 + 217 + 3] = static_cast<char>(0xFF);  // the name's length becomes negative
    std::vector<char> huge = good;
    // With the third byte set, the length is 0x7F000D = 8323085, positive but far more than the
    // 1,244 bytes of the file.
    huge[1 + 217 + 2] = 0x7F;  // a length far beyond the file
    write_bytes(temp.file("Short.prk"), std::vector<char>(good.begin(), good.end() - 1));
    write_bytes(temp.file("Negative.prk"), negative);
    write_bytes(temp.file("Huge.prk"), huge);
    PARK target;
    target.set_default_values();
    target.park_id = 2;
    // A full copy taken before the loop, so a change by one bad file also shows up in the checks
    // of the next ones.
    const PARK before = target;
    for (const char* name : {"Short.prk", "Negative.prk", "Huge.prk", "Missing.prk"}) {
        EXPECT_FALSE(import_park_file(target, folder, name, current_stored_forms())) << name;
        EXPECT_TRUE(same_park_apart_from_id(before, target)) << name;
        EXPECT_EQ(target.park_id, 2);
    }
}

}  // namespace park_file_test
