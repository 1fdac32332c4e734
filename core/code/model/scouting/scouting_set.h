// SCOUTING_SET: the stored home of the scouting reports of a scout who works for no team, or of the
// association.
//
// The database's scouting-set list (scouting.dat) holds the sets; a set is
// found by its scout id, marked deleted when no longer needed and recycled by
// the next scout who needs one. A report's slot index is its 1-based place in
// the set's list.
//
// Reports nobody reads may be put away: each leaves a null at its place in the
// list, and its stored form (with what the form leaves out) is kept packed
// with zlib, in blocks of places, until take_back brings it back to its place.
// The set's stored form writes a report put away as the one in memory was.
#pragma once

#include <bitset>
#include <cstdint>
#include <utility>
#include <vector>

#include "zirk/data_device.h"
#include "zirk/ptrarray.h"

class DATA_IO;
class SCOUTING_REPORT;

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

    // Deletes every report, those put away too, and empties the list.
    void clear_reports();

    // --- Reports put away --------------------------------------------------------
    // Puts away the reports at these places (0-based, in memory; others are
    // passed over); false, those of a block that failed to pack left in memory.
    bool put_away(const std::vector<int32_t>& places);
    // The place of the first report put away on the person, -1 when none is.
    int32_t put_away_place_of(int32_t player_id) const;
    // The report put away at the place back in the list, as it was; null when
    // none is put away there or its bytes do not read.
    SCOUTING_REPORT* take_back(int32_t place);
    int32_t put_away_count() const { return static_cast<int32_t>(by_player_.size()); }
    // The memory the reports put away take: their packed blocks and the index.
    int64_t put_away_bytes() const;

    int32_t scout_id = 0;  // coach id of the scout; -1 the scouting association
    uint8_t deleted = 0;   // free for reuse
    PTRARRAY reports;      // SCOUTING_REPORT*, owned

private:
    // Places a block of reports put away covers.
    static constexpr int32_t BLOCK_PLACES = 512;
    // The packed bytes of the reports put away at the block's places that
    // `held` marks, in place order (a report taken back keeps its bytes here
    // until the block is packed again).
    struct BLOCK {
        std::vector<uint8_t> packed;
        std::bitset<BLOCK_PLACES> held;
    };
    // The block's reports, unpacked: each one's bytes in place order.
    bool unpack_block(const BLOCK& block, std::vector<uint8_t>& entries) const;
    bool write_with_put_away(DATA_IO& io);
    void drop_from_index(int32_t player_id, int32_t place);

    std::vector<BLOCK> blocks_;  // by place / BLOCK_PLACES
    // (player id, place) of each report put away, in that order.
    std::vector<std::pair<int32_t, int32_t>> by_player_;
};
