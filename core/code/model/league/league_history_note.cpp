// LEAGUE_HISTORY_NOTE: the stored form of a league history note.
#include "model/league/league_history_note.h"

#include "zirk/data_io.h"

// Reads and writes a history note through one field list, so both directions keep the same order;
// changing that order would make notes already stored unreadable.
bool LEAGUE_HISTORY_NOTE::serialize(DATA_IO& io) {
    io(text);
    io(date);
    io(flag1);
    io(flag2);
    return io.ok();
}

bool LEAGUE_HISTORY_NOTE::get_from_data_device(DATA_DEVICE& device) {
    DATA_IO io(device, DATA_IO::READING, 0);
    return serialize(io);
}

bool LEAGUE_HISTORY_NOTE::put_to_data_device(DATA_DEVICE& device) {
    DATA_IO io(device, DATA_IO::WRITING, 0);
    return serialize(io);
}
