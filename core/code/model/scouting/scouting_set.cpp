// SCOUTING_SET: the stored form of a set of scouting reports and the ownership of its reports.
#include "model/scouting/scouting_set.h"

#include "model/scouting/scouting_report.h"
#include "zirk/data_io.h"

namespace {

// Fewest bytes a stored report of any version takes (player id and scout id).
constexpr int64_t SMALLEST_STORED_REPORT = 8;

}  // namespace

SCOUTING_SET::~SCOUTING_SET() { clear_reports(); }

void SCOUTING_SET::clear_reports() { ptrarray_delete_all<SCOUTING_REPORT>(reports); }

bool SCOUTING_SET::get_from_data_device(DATA_DEVICE& device) {
    DATA_IO io(device, DATA_IO::READING, 1);
    return serialize(io);
}

bool SCOUTING_SET::put_to_data_device(DATA_DEVICE& device) {
    DATA_IO io(device, DATA_IO::WRITING, 1);
    return serialize(io);
}

bool SCOUTING_SET::serialize(DATA_IO& io) {
    io(scout_id);
    io(deleted);
    // Each report reads and writes itself at the report version of the stream.
    io_owned_list<SCOUTING_REPORT>(io, reports, SMALLEST_STORED_REPORT);
    return io.ok();
}
