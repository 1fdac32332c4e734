// PARK's parks.dat record (versions 1-4 read, 4 written), the default park and the climate assignment.
#include "model/world/park.h"

#include <cstring>

#include "model/team/team.h"
#include "model/world/nation.h"
#include "model/world/record_lookups.h"
#include "model/world/stored_forms.h"
#include "model/world/weather.h"
#include "mytools/random_draws.h"
#include "zirk/data_io.h"
#include "zirk/folder.h"
#include "zirk/image.h"

namespace {

// The parks.dat versions, by what each added.
constexpr int32_t PARK_BALL_LOCATIONS_VERSION = 3;     // the day ball locations
constexpr int32_t PARK_NIGHT_COORDINATES_VERSION = 4;  // the night coordinates and ball locations

// Reserved bytes after the extra values: zeros when writing, skipped when reading.
constexpr int32_t PARK_RESERVED_BYTES = 92;
// Where ball location 86 goes when it was stored without a position.
constexpr int16_t BALL_LOCATION_86_X = 332;
constexpr int16_t BALL_LOCATION_86_Y = 448;
// The climate of a dome, every month.
constexpr int16_t DOME_TEMPERATURE = 75;

// Dimensions, batters, bases and fielders, in their stored order.
void io_coordinates_head(DATA_IO& io, PARK_COORDINATES& c) {
    io(c.dimensions_x);
    io(c.dimensions_y);
    io(c.batter_left_x);
    io(c.batter_left_y);
    io(c.batter_right_x);
    io(c.batter_right_y);
    for (int32_t base = 0; base < 3; ++base) {
        io(c.bases_x[base]);
        io(c.bases_y[base]);
    }
    // All ten slots are stored, including the unused index 0, so the loop must not be shortened to
    // the nine fielders.
    for (int32_t position = 0; position < 10; ++position) {
        io(c.positions_x[position]);
        io(c.positions_y[position]);
    }
}

void io_ball_locations(DATA_IO& io, PARK_COORDINATES& c) {
    // All 100 pairs are stored, although only locations 0 to 86 have defaults.
    for (int32_t i = 0; i < PARK_BALL_LOCATIONS; ++i) {
        io(c.ball_locations_x[i]);
        io(c.ball_locations_y[i]);
    }
}

// A ball location 86 stored without a position gets its usual place.
void mend_ball_location_86(PARK_COORDINATES& c) {
    // Only x decides: an x of 0 counts as not set, and y is then replaced as well, whatever it
    // held.
    if (c.ball_locations_x[86] == 0) {
        c.ball_locations_x[86] = BALL_LOCATION_86_X;
        c.ball_locations_y[86] = BALL_LOCATION_86_Y;
    }
}

// Works on a copy, so the names in the city and weather records keep their own case.
ZIRK_STRING upper_case(const ZIRK_STRING& text) {
    ZIRK_STRING result(text);
    result.to_upper();
    return result;
}

// Equal characters; an unset text equals an empty one.
bool same_text(const ZIRK_STRING& a, const ZIRK_STRING& b) {
    // Text is compared only when both sides have some. Two empty texts match, and one empty text
    // matches nothing else.
    if (a.is_empty() || b.is_empty()) return a.is_empty() && b.is_empty();
    return std::strcmp(a.c_str(), b.c_str()) == 0;
}

}  // namespace

// --- Stored form ------------------------------------------------------------------

bool PARK::serialize(DATA_IO& io) {
    const DATA_IO_KIND kind(io, RECORD_KIND_PARK, PARKS_FILE_VERSION);
    // An unknown version fails before any field of the park is touched.
    if (!io.in_version(1, PARKS_FILE_VERSION)) {
        io.fail();
        return false;
    }
    io(park_id);
    io(deleted);
    io(gender);
    io_coordinates_head(io, day);
    io(avg);
    io(avg_l);
    io(avg_r);
    io(d);
    io(t);
    io(hr);
    io(hr_r);
    io(hr_l);
    for (int32_t month = 0; month < 12; ++month) {
        io(temperature[month]);
        io(rain[month]);
    }
    io(wind);
    io(wind_direction);
    for (int32_t direction = 0; direction < 7; ++direction) {
        io(distances[direction]);
        io(wall_heights[direction]);
    }
    io(name);
    io(picture);
    io(picture_night);
    io(nation_id);
    io(capacity);
    io(type);
    io(foul_ground);
    io(turf);
    // Versions 1 and 2 get default locations instead. That choice depends on the surface, so turf
    // must already have been read. Passing true keeps the batter, base and fielder positions just
    // read from the record.
    if (io.in_version(PARK_BALL_LOCATIONS_VERSION)) {
        io_ball_locations(io, day);
    } else if (io.reading() && io.ok()) {
        // No ball locations before version 3: the defaults of the surface.
        set_default_coordinates(true);
    }
    if (io.reading() && io.ok()) mend_ball_location_86(day);
    io(extra_value1);
    io(extra_value2);
    // The reserved block lies between the extra values and the night coordinates, so its length
    // fixes where the night data starts.
    io_reserved(io, PARK_RESERVED_BYTES);
    if (io.in_version(PARK_NIGHT_COORDINATES_VERSION)) {
        io_coordinates_head(io, night);
        io_ball_locations(io, night);
        if (io.reading() && io.ok()) mend_ball_location_86(night);
    } else if (io.reading() && io.ok()) {
        // Versions 1 to 3 hold no night data. The copy comes after location 86 of the day has been
        // mended, so the night gets the mended place too.
        night = day;
    }
    return io.ok();
}

bool PARK::get_from_data_device(DATA_DEVICE& device) {
    DATA_IO io(device, DATA_IO::READING, PARKS_FILE_VERSION);
    return serialize(io);
}

bool PARK::put_to_data_device(DATA_DEVICE& device) {
    DATA_IO io(device, DATA_IO::WRITING, PARKS_FILE_VERSION);
    return serialize(io);
}

// --- Defaults ---------------------------------------------------------------------

int32_t PARK::get_factor_grade() const {
    // The tests run from the extreme towards the middle, so the first one that holds gives the
    // grade. Factors avg 1.05 and hr 1.13 have the mean 1.09, which fails 1.15 but passes 1.08:
    // grade 2. With 0.90 and 0.94 the mean is 0.92, which gives -2. A new park whose factors are
    // still 0.0 grades as -3.
    const double x = (avg + hr) / 2.0;
    if (x > 1.15) return 3;
    if (x > 1.08) return 2;
    if (x > 1.03) return 1;
    if (x < 0.88) return -3;
    if (x < 0.93) return -2;
    if (x < 0.98) return -1;
    return 0;
}

// Leaves park_id, type, the monthly climate and the wind speed as they were; assign_weather fills
// the climate.
void PARK::set_default_values() {
    avg = avg_l = avg_r = 1.0;
    d = t = 1.0;
    hr = hr_r = hr_l = 1.0;
    wind_direction = static_cast<int16_t>(random_1_to_n(8));
    static const int16_t DEFAULT_DISTANCES[7] = {320, 340, 385, 405, 370, 330, 315};
    for (int32_t direction = 0; direction < 7; ++direction) {
        distances[direction] = DEFAULT_DISTANCES[direction];
        wall_heights[direction] = 8;
    }
    name.assign(DEFAULT_PARK_NAME);
    nation_id = 0;
    picture.assign(DEFAULT_GRASS_PICTURE);
    picture_night.assign(DEFAULT_GRASS_PICTURE);
    if (capacity == 0) capacity = 42000;
    set_default_coordinates(false);
}

// --- Climate ----------------------------------------------------------------------

void PARK::assign_weather() {
    // A dome needs neither a team nor weather records, so it is settled before any lookup.
    if (type == 1) {
        for (int32_t month = 0; month < 12; ++month) {
            temperature[month] = DOME_TEMPERATURE;
            rain[month] = 0;
        }
        wind = 0;
        wind_direction = 0;
        return;
    }
    // Drawn before the lookups, so the park gets a new direction even when there are no weather
    // records or no team plays here. In those cases temperature, rain and wind speed keep their
    // old values.
    wind_direction = static_cast<int16_t>(random_1_to_n(8));
    const RECORD_LOOKUPS& records = lookups();
    const PTRARRAY* weather = records.weather();
    if (weather == nullptr) return;

    const TEAM* owner = nullptr;
    const PTRARRAY* teams = records.teams();
    // The first team in list order that plays in this park decides the climate; later teams
    // sharing the park are not looked at.
    for (int32_t i = 0; teams != nullptr && i < teams->get_count() && owner == nullptr; ++i) {
        const TEAM* team = teams->get_as<TEAM>(i);
        if (team != nullptr && team->park_id == park_id) owner = team;
    }
    if (owner == nullptr) return;

    ZIRK_STRING city_name;
    ZIRK_STRING region_name;
    const CITY* city = records.city(owner->city_id, owner->nation_id);
    // Without a city record both names stay empty, and the search below can then only settle on a
    // nation-wide record or the last one in the list.
    if (city != nullptr) {
        city_name = upper_case(city->name);
        region_name = upper_case(city->region);
    }

    // Candidates in falling order of preference; only chosen ends the search early. For Portland
    // in Oregon, a record for Portland in Maine becomes city_fallback, and a later record for
    // Oregon without a city is then chosen over it.
    const WEATHER* chosen = nullptr;
    const WEATHER* city_fallback = nullptr;
    const WEATHER* nation_fallback = nullptr;
    const WEATHER* last = nullptr;
    for (int32_t i = 0; i < weather->get_count() && chosen == nullptr; ++i) {
        const WEATHER* record = weather->get_as<WEATHER>(i);
        if (record == nullptr) continue;
        // Noted before the nation test, so the last resort may be a record of another nation.
        last = record;
        if (record->nation_id != owner->nation_id) continue;
        const ZIRK_STRING record_city = upper_case(record->city);
        const ZIRK_STRING record_region = upper_case(record->region);
        // A record with neither city nor region stands for the whole nation. When there are
        // several, the last one met is kept.
        if (record_city.is_empty() && record_region.is_empty()) {
            nation_fallback = record;
        } else if (city != nullptr) {
            const bool same_city = same_text(record_city, city_name);
            const bool same_region = same_text(record_region, region_name);
            // Because two empty texts match, a city stored without a region can match a record
            // that also has none.
            if (same_city && same_region) {
                chosen = record;
            } else if (same_region && record_city.is_empty()) {
                // A record for the whole region ends the search just as an exact match does, so of
                // the two the one earlier in the list is taken.
                chosen = record;
            } else if (same_city) {
                city_fallback = record;
            }
        }
    }
    if (chosen == nullptr) chosen = city_fallback;
    if (chosen == nullptr) chosen = nation_fallback;
    // Nothing of the nation: the last record of the whole list.
    if (chosen == nullptr) chosen = last;
    // Reached only when the weather list holds no record at all.
    if (chosen == nullptr) return;
    // Only the speed comes from the record; the direction stays the one drawn above.
    wind = chosen->wind;
    for (int32_t month = 0; month < 12; ++month) {
        temperature[month] = chosen->temperature[month];
        rain[month] = chosen->rain[month];
    }
}

// The constructors and the destructor are defined here because park.h only declares IMAGE, while
// creating or deleting one through unique_ptr needs the full type.
PARK_PICTURE::PARK_PICTURE() : image_(std::make_unique<IMAGE>()) {}
PARK_PICTURE::~PARK_PICTURE() = default;

PARK_PICTURE::PARK_PICTURE(const PARK_PICTURE& other) : image_(std::make_unique<IMAGE>()) {
    if (other.image_->has_pixels()) image_->copy_from(*other.image_);
}

PARK_PICTURE& PARK_PICTURE::operator=(const PARK_PICTURE& other) {
    if (this != &other) {
        // The copy is finished before it replaces the old picture, so an exception while making it
        // leaves this holder unchanged.
        auto copy = std::make_unique<IMAGE>();
        if (other.image_->has_pixels()) copy->copy_from(*other.image_);
        image_ = std::move(copy);
    }
    return *this;
}

// A moved-from holder keeps an empty picture, so image() never dangles.
PARK_PICTURE::PARK_PICTURE(PARK_PICTURE&& other) noexcept : image_(std::move(other.image_)) {
    other.image_ = std::make_unique<IMAGE>();
}

PARK_PICTURE& PARK_PICTURE::operator=(PARK_PICTURE&& other) noexcept {
    if (this != &other) {
        image_ = std::move(other.image_);
        other.image_ = std::make_unique<IMAGE>();
    }
    return *this;
}

void PARK::load_picture(bool night) {
    FOLDER folder("$MYCUSTDATA");
    folder.enter_folder("ballparks", true);
    const ZIRK_STRING& file = night ? picture_night : picture;
    // A night picture without a file name does not fall back to the day picture; the image loaded
    // before simply stays.
    if (file.is_empty() || !folder.file_exists(file.c_str())) return;
    image.image().load_image_file(folder, file.c_str());
}
