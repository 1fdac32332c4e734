// SUB_LEAGUE: construction and the stored form of a sub-league with its divisions.
#include "model/league/sub_league.h"

#include "model/league/league_lists.h"
#include "zirk/data_io.h"

// Builds a sub-league that owns its divisions and carries it to and from a device. Reading and
// writing share serialize, so the order of its calls is the stored layout and must not change.
// io_sub_league_list does the same for a whole list.
SUB_LEAGUE::SUB_LEAGUE(int32_t id_value, const char* name_value) : id(id_value) {
    if (name_value != nullptr) name.assign(name_value);
    divisions.set_element_destructor(delete_list_element<DIVISION>);
}

SUB_LEAGUE::~SUB_LEAGUE() { divisions.clear(); }

bool SUB_LEAGUE::serialize(DATA_IO& io) {
    io(id);
    io(abbr);
    io(name);
    io(gender);
    io(designated_hitter);
    // Reading appends, so divisions already in the list stay in front of the ones read.
    io_owned_list<DIVISION>(io, divisions, DIVISION::MIN_STORED_SIZE);
    return io.ok();
}

bool SUB_LEAGUE::get_from_data_device(DATA_DEVICE& device) {
    DATA_IO io(device, DATA_IO::READING, 0);
    return serialize(io);
}

bool SUB_LEAGUE::put_to_data_device(DATA_DEVICE& device) {
    DATA_IO io(device, DATA_IO::WRITING, 0);
    return serialize(io);
}

bool io_sub_league_list(DATA_IO& io, PTRARRAY& sub_leagues) {
    return io_owned_list<SUB_LEAGUE>(io, sub_leagues, SUB_LEAGUE::MIN_STORED_SIZE);
}
