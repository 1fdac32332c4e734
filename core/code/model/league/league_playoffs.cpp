// PLAYOFF_FIXTURE: the stored form of one playoff series and of the league's list of them.
#include "model/league/league_playoffs.h"

#include "model/league/league_lists.h"
#include "zirk/data_io.h"

bool PLAYOFF_FIXTURE::serialize(DATA_IO& io) {
    io(best_of);
    io(finished);
    io(played);
    io(result0);
    io(result1);
    io(round);
    io(team_id0);
    io(team_id1);
    io(winner);
    return io.ok();
}

bool PLAYOFF_FIXTURE::get_from_data_device(DATA_DEVICE& device) {
    DATA_IO io(device, DATA_IO::READING, 0);
    return serialize(io);
}

bool PLAYOFF_FIXTURE::put_to_data_device(DATA_DEVICE& device) {
    DATA_IO io(device, DATA_IO::WRITING, 0);
    return serialize(io);
}

bool io_playoff_fixture_list(DATA_IO& io, PTRARRAY& fixtures) {
    return io_owned_list<PLAYOFF_FIXTURE>(io, fixtures, PLAYOFF_FIXTURE::STORED_SIZE);
}
