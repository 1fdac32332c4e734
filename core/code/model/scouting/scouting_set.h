// SCOUTING_SET: the stored home of the scouting reports of a scout who works for no team, or of the
// association.
//
// The database's scouting-set list (scouting.dat) holds the sets; a set is
// found by its scout id, marked deleted when no longer needed and recycled by
// the next scout who needs one. A report's slot index is its 1-based place in
// the set's list.
#pragma once

#include <cstdint>

#include "zirk/data_device.h"
#include "zirk/ptrarray.h"

class DATA_IO;

class SCOUTING_SET : public DATA_DEVICE_CLIENT {
public:
    // Scout id 0, not deleted, no reports.
    SCOUTING_SET() = default;
    // Deletes every report.
    ~SCOUTING_SET() override;
    SCOUTING_SET(const SCOUTING_SET&) = delete;
    SCOUTING_SET& operator=(const SCOUTING_SET&) = delete;

    // The stored form: int32 scout id, byte deleted, int32 report count, then
    // each report (deleted ones too) in its own stored form. Reading appends
    // the reports and stops with false at the first one that fails to read
    // (that one is not kept).
    bool get_from_data_device(DATA_DEVICE& device) override;
    bool put_to_data_device(DATA_DEVICE& device) override;
    bool serialize(DATA_IO& io) override;

    // Deletes every report and empties the list.
    void clear_reports();

    int32_t scout_id = 0;  // coach id of the scout; -1 the scouting association
    uint8_t deleted = 0;   // free for reuse
    PTRARRAY reports;      // SCOUTING_REPORT*, owned
};
