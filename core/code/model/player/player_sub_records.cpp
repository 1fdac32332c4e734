// Stored forms of the player's morale events, streaks and real-life fielding factors.
#include "model/player/player_sub_records.h"

#include "zirk/data_io.h"


// --- PLAYER_EVENT -----------------------------------------------------------------

bool PLAYER_EVENT::serialize(DATA_IO& io) {
    // The order of these calls is the stored layout for reading and writing alike, so moving one
    // makes existing records read wrongly. The 10 bytes are 7 for the date, 2 for value and 1 for
    // type; PLAYER_EVENT_SIZE, which checks list counts, has to follow any change.
    io(date);
    io(value);
    io(type);
    return io.ok();
}

// Opens a DATA_IO of its own at the fixed sub-record version; since serialize asks for no version,
// the bytes match those of an element stored inside a player's list.
bool PLAYER_EVENT::get_from_data_device(DATA_DEVICE& device) {
    DATA_IO io(device, DATA_IO::READING, PLAYER_SUB_RECORD_VERSION);
    return serialize(io);
}

bool PLAYER_EVENT::put_to_data_device(DATA_DEVICE& device) {
    DATA_IO io(device, DATA_IO::WRITING, PLAYER_SUB_RECORD_VERSION);
    return serialize(io);
}

// --- PLAYER_STREAK ----------------------------------------------------------------

bool PLAYER_STREAK::serialize(DATA_IO& io) {
    // 4 bytes of league, three single bytes and two 7-byte dates make the 21 of
    // PLAYER_STREAK_SIZE.
    io(league_id);
    io(streak_id);
    io(value);
    io(has_ended);
    io(started);
    io(ended);
    return io.ok();
}

bool PLAYER_STREAK::get_from_data_device(DATA_DEVICE& device) {
    DATA_IO io(device, DATA_IO::READING, PLAYER_SUB_RECORD_VERSION);
    return serialize(io);
}

bool PLAYER_STREAK::put_to_data_device(DATA_DEVICE& device) {
    DATA_IO io(device, DATA_IO::WRITING, PLAYER_SUB_RECORD_VERSION);
    return serialize(io);
}

// --- REAL_FIELDING_RATINGS --------------------------------------------------------

bool REAL_FIELDING_RATINGS::serialize(DATA_IO& io) {
    // 2 + 1 + 2 bytes and six 8-byte doubles give 53, field by field, so padding in memory never
    // reaches the file.
    io(year);
    io(position);
    io(games);
    io(factor_1);
    io(factor_2);
    io(factor_3);
    io(factor_4);
    io(factor_5);
    io(factor_6);
    return io.ok();
}

bool REAL_FIELDING_RATINGS::get_from_data_device(DATA_DEVICE& device) {
    DATA_IO io(device, DATA_IO::READING, PLAYER_SUB_RECORD_VERSION);
    return serialize(io);
}

bool REAL_FIELDING_RATINGS::put_to_data_device(DATA_DEVICE& device) {
    DATA_IO io(device, DATA_IO::WRITING, PLAYER_SUB_RECORD_VERSION);
    return serialize(io);
}
