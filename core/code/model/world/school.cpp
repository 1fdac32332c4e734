// SCHOOL: the stored form of a school and the distance from a city to it.
#include "model/world/school.h"

#include "model/world/nation.h"
#include "zirk/data_io.h"

// The sequence of calls is the stored layout for reading and writing alike, so a field moved here
// makes existing data read into the wrong members.
bool SCHOOL::serialize(DATA_IO& io) {
    io(school_id);
    io(name);
    io(city);
    io(region);
    io(school_text4);
    io(is_college);
    io(latitude);
    io(longitude);
    io(school_level);
    io(pick_weight);
    io(nation_id);
    io(school_int2);
    io(school_text5);
    io(school_text6);
    return io.ok();
}

bool SCHOOL::get_from_data_device(DATA_DEVICE& device) {
    DATA_IO io(device, DATA_IO::READING, 0);
    return serialize(io);
}

bool SCHOOL::put_to_data_device(DATA_DEVICE& device) {
    DATA_IO io(device, DATA_IO::WRITING, 0);
    return serialize(io);
}

int32_t SCHOOL::get_distance(const CITY* city, const SCHOOL& school) {
    // A null city is taken as latitude 0, longitude 0. The result is then the distance from that
    // point, not an error value, so a caller who cares must test the city first.
    const float lat1 = city != nullptr ? static_cast<float>(city->latitude) : 0.0f;
    const float lon1 = city != nullptr ? static_cast<float>(city->longitude) : 0.0f;
    return get_great_circle_miles(lat1, lon1, static_cast<float>(school.latitude),
                                  static_cast<float>(school.longitude));
}
