// DIVISION: construction, team slots and the stored form of a division.
#include "model/league/division.h"

#include <new>

#include "zirk/data_io.h"

DIVISION::DIVISION(int32_t id_value, const char* name_value) : id(id_value) {
    if (name_value != nullptr) name.assign(name_value);
}

DIVISION::~DIVISION() = default;

int32_t DIVISION::get_team_id(int32_t index) const {
    return index >= 0 && index < get_team_count() ? teams[static_cast<size_t>(index)] : 0;
}

bool DIVISION::add_team_id(int32_t team_id) {
    // A failed push_back leaves the vector as it was, so after false the earlier slots are still
    // valid.
    try {
        teams.push_back(team_id);
    } catch (const std::bad_alloc&) {
        return false;
    }
    return true;
}

// Reading and writing both run through here, so the order of these calls is the stored layout;
// moving one makes existing records unreadable. With no name and no teams it comes to the 16 bytes
// of MIN_STORED_SIZE.
bool DIVISION::serialize(DATA_IO& io) {
    io(id);
    io(name);
    io(gender);
    io_id_list(io, teams);
    return io.ok();
}

bool DIVISION::get_from_data_device(DATA_DEVICE& device) {
    DATA_IO io(device, DATA_IO::READING, 0);
    return serialize(io);
}

bool DIVISION::put_to_data_device(DATA_DEVICE& device) {
    DATA_IO io(device, DATA_IO::WRITING, 0);
    return serialize(io);
}
