// INJURY: the stored form of a catalogue injury and its type flags.
#include "model/player/injury.h"

#include "zirk/data_io.h"

// Reading and writing both run through serialize and differ only in the direction given to the
// DATA_IO, so the two directions cannot drift apart.
bool INJURY::get_from_data_device(DATA_DEVICE& device) {
    DATA_IO io(device, DATA_IO::READING, 1);
    return serialize(io);
}

bool INJURY::put_to_data_device(DATA_DEVICE& device) {
    DATA_IO io(device, DATA_IO::WRITING, 1);
    return serialize(io);
}

// The order of these calls is the stored layout, not the order of the members; moving one makes
// records already stored read into the wrong fields.
bool INJURY::serialize(DATA_IO& io) {
    io(name);
    io(injury_id);
    io(dtd_base);
    io(shortest_length);
    io(longest_length);
    io(category);
    io(type2);
    io(type4);
    io(type1);
    io(type3);
    io(spare_a);
    io(spare_b);
    io(type5);
    io(spare_c);
    io(special);
    return io.ok();
}

bool INJURY::has_type(int32_t type) const {
    switch (type) {
        case 1:
            return type1 != 0;
        case 2:
            return type2 != 0;
        case 3:
            return type3 != 0;
        case 4:
            return type4 != 0;
        case 5:
            return type5 != 0;
        default:
            return false;
    }
}
