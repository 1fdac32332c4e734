// The stored record of an inbox entry.
#include "model/news/message_recipient.h"

#include "zirk/data_io.h"

// Both device methods run this one field order and differ only in the DATA_IO mode, so reads and
// writes stay matched; 4 + 4 * 1 + 4 + 4 bytes gives RECORD_SIZE 16.
bool MESSAGE_RECIPIENT::serialize(DATA_IO& io) {
    io(id);
    io(deleted);
    io(read);
    io(response_needed);
    io(responded);
    io(message_id);
    io(manager_id);
    return io.ok();
}

bool MESSAGE_RECIPIENT::get_from_data_device(DATA_DEVICE& device) {
    DATA_IO io(device, DATA_IO::READING, 0);
    return serialize(io);
}

bool MESSAGE_RECIPIENT::put_to_data_device(DATA_DEVICE& device) {
    DATA_IO io(device, DATA_IO::WRITING, 0);
    return serialize(io);
}
