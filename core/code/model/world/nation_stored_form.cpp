// NATION and CITY: the stored forms of a nation with its cities and player ids, and its ethnicity record.
#include "model/world/nation.h"
#include "zirk/data_io.h"

namespace {

// The cities: count, then each record. Reading keeps only the cities with a
// name, gives an unset region the empty text and sums the kept populations.
void io_cities(DATA_IO& io, NATION& nation) {
    int32_t count = 0;
    if (io.writing()) {
        // Null slots are left out of the count because the loop that writes the records passes
        // over them too; counting them would promise records that never follow.
        for (int32_t i = 0; i < nation.cities.get_count(); ++i)
            count += nation.cities.get(i) != nullptr ? 1 : 0;
    }
    if (!io.count(count, CITY::MIN_STORED_SIZE)) return;
    if (io.writing()) {
        for (int32_t i = 0; i < nation.cities.get_count() && io.ok(); ++i) {
            if (CITY* city = nation.cities.get_as<CITY>(i)) city->serialize(io);
        }
        return;
    }
    // The total is not stored, so it is built again from the cities that are kept. The list is not
    // emptied here, so the two agree only when the nation starts without cities.
    nation.population = 0;
    for (int32_t i = 0; i < count && io.ok(); ++i) {
        CITY* city = new CITY();
        if (!city->serialize(io)) {
            delete city;
            return;
        }
        if (!city->region.is_allocated()) city->region.assign("");
        // The whole record has been read by now, so dropping a nameless city leaves the next read
        // at the start of the next record. Populations 100, 50 without a name and 200 give two
        // cities and a total of 300.
        if (city->name.is_empty()) {
            delete city;
            continue;
        }
        const int32_t population = city->population;
        if (!nation.cities.add(city)) {
            delete city;
            io.fail();
            return;
        }
        nation.population += population;
    }
}


}  // namespace

// --- CITY ---------------------------------------------------------------------------

bool CITY::serialize(DATA_IO& io) {
    // These calls serve both reading and writing, so their order is the stored layout; moving one
    // makes existing records unreadable.
    io(city_id);
    io(name);
    io(region);
    io(latitude);
    io(longitude);
    io(population);
    return io.ok();
}

bool CITY::get_from_data_device(DATA_DEVICE& device) {
    DATA_IO io(device, DATA_IO::READING, 0);
    return serialize(io);
}

bool CITY::put_to_data_device(DATA_DEVICE& device) {
    DATA_IO io(device, DATA_IO::WRITING, 0);
    return serialize(io);
}

// --- NATION -------------------------------------------------------------------------

bool NATION::serialize(DATA_IO& io) {
    io(nation_id);
    io(language_id);
    io(name);
    io(short_name);
    io(abbreviation);
    io(name_nationality);
    io(continent_id);
    io(gender);
    io(baseball_quality);
    // The weight is not stored. It is derived from baseball_quality, so this has to come after
    // that field is read.
    if (io.reading() && io.ok()) update_random_weight();
    for (int32_t i = 0; i < NATION_LANGUAGES; ++i) {
        io(language_ids[i]);
        io(language_ids_pct[i]);
    }
    io(language_pct_total);
    io_cities(io, *this);
    io_id_list(io, player_ids);  // count, then each id
    return io.ok();
}

bool NATION::get_from_data_device(DATA_DEVICE& device) {
    DATA_IO io(device, DATA_IO::READING, 0);
    return serialize(io);
}

bool NATION::put_to_data_device(DATA_DEVICE& device) {
    DATA_IO io(device, DATA_IO::WRITING, 0);
    return serialize(io);
}

bool NATION::read_ethnicity(DATA_DEVICE& device) {
    DATA_IO io(device, DATA_IO::READING, 0);
    // Reading replaces nation_id with the id in the record, and shares already read are not put
    // back after a failure.
    io(nation_id);
    for (int32_t& share : ethnicity_pct) io(share);
    return io.ok();
}

bool NATION::write_ethnicity(DATA_DEVICE& device) {
    DATA_IO io(device, DATA_IO::WRITING, 0);
    io(nation_id);
    for (int32_t& share : ethnicity_pct) io(share);
    return io.ok();
}
