// DIVISION: construction, team slots and the stored form of a division.
#include "model/league/division.h"

#include "model/league/league_lists.h"
#include "zirk/data_io.h"

DIVISION::DIVISION(int32_t id_value, const char* name_value) : id(id_value) {
    if (name_value != nullptr) name.assign(name_value);
    teams.set_element_destructor(delete_list_element<int32_t>);
}

DIVISION::~DIVISION() { teams.clear(); }

int32_t DIVISION::get_team_id(int32_t index) const {
    const int32_t* slot = teams.get_as<int32_t>(index);
    return slot != nullptr ? *slot : 0;
}

bool DIVISION::add_team_id(int32_t team_id) {
    int32_t* slot = new int32_t(team_id);
    if (teams.add(slot)) return true;
    delete slot;
    return false;
}

bool DIVISION::serialize(DATA_IO& io) {
    io(id);
    io(name);
    io(gender);
    io_owned_list<int32_t>(io, teams, 4, [](DATA_IO& list_io, int32_t& team_id) { return list_io(team_id); });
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
