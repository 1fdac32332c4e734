// The owned lists of the league's records: the remaining-bytes check of a stored list count.
#include "model/league_lists.h"

#include "data_file.h"

int64_t device_bytes_remaining(DATA_DEVICE& device) {
    const int32_t position = device.tell();
    if (position < 0) return -1;
    if (const DATA_FILE* file = dynamic_cast<const DATA_FILE*>(&device)) {
        return static_cast<int64_t>(file->get_length()) - position;
    }
    if (!device.seek(0, true)) {
        device.seek(position, false);
        return -1;
    }
    const int32_t end = device.tell();
    if (!device.seek(position, false) || device.tell() != position || end < 0) return -1;
    return static_cast<int64_t>(end) - position;
}

void fail_data_io(DATA_IO& io) { io.io_bytes(nullptr, 1); }

bool io_list_count(DATA_IO& io, int32_t& count, int64_t min_size) {
    if (io.writing()) return io(count);
    count = 0;
    if (!io(count)) return false;
    bool fits = count >= 0;
    if (fits && count > 0) {
        const int64_t remaining = device_bytes_remaining(io.device());
        fits = remaining < 0 || static_cast<int64_t>(count) * min_size <= remaining;
    }
    if (!fits) {
        count = 0;
        fail_data_io(io);
    }
    return fits;
}
