// SCOUTING_SET: the stored form of a set of scouting reports, the ownership of its reports and the reports
// put away.
#include "model/scouting/scouting_set.h"

#include <algorithm>

#include "model/person/packed_bytes.h"
#include "model/scouting/scouting_report.h"
#include "model/world/stored_forms.h"
#include "zirk/data_io.h"

namespace {

// Fewest bytes a stored report of any version takes (player id and scout id).
constexpr int64_t SMALLEST_STORED_REPORT = 8;
// What a report's stored form leaves out: the babip of the four batting blocks and the wild pitch of the
// pitching talent.
constexpr int32_t REPORT_EXTRAS_SIZE = SCOUTED_SPLIT_COUNT + 1;
// A report put away: its stored form in the format written, then those extras.
constexpr int32_t ENTRY_SIZE = SCOUTING_REPORT_STORED_SIZE + REPORT_EXTRAS_SIZE;

void io_report_extras(DATA_IO& io, SCOUTING_REPORT& report) {
    for (SCOUTED_BATTING& block : report.ratings.batting) io(block.babip);
    io(report.ratings.pitching[SCOUTED_SPLIT_TALENT].wild_pitch);
}

// Appends the report's entry; false (the bytes as they were) when its stored form is not of the size written.
bool append_entry(std::vector<uint8_t>& entries, SCOUTING_REPORT& report) {
    const size_t start = entries.size();
    BYTES_DEVICE device(entries);
    device.seek(static_cast<int32_t>(start), false);
    DATA_IO io(device, DATA_IO::WRITING, SCOUTING_REPORT_FORMAT_VERSION);
    const bool stored = report.serialize(io) && entries.size() - start == SCOUTING_REPORT_STORED_SIZE;
    if (stored) io_report_extras(io, report);
    if (stored && io.ok() && entries.size() - start == ENTRY_SIZE) return true;
    entries.resize(start);
    return false;
}

bool read_entry(const uint8_t* entry, SCOUTING_REPORT& report) {
    std::vector<uint8_t> bytes(entry, entry + ENTRY_SIZE);
    BYTES_DEVICE device(bytes);
    DATA_IO io(device, DATA_IO::READING, SCOUTING_REPORT_FORMAT_VERSION);
    if (!report.serialize(io) || device.tell() != SCOUTING_REPORT_STORED_SIZE) return false;
    io_report_extras(io, report);
    return io.ok() && device.bytes_remaining() == 0;
}

// Bytes of rows of a width, column by column: the entries byte by byte across them (every entry's first byte,
// then every second byte ...), so that a field that varies little from report to report packs into a run;
// and back, as the columns are rows of the entries' count.
std::vector<uint8_t> transposed(const std::vector<uint8_t>& rows, size_t width) {
    const size_t count = width > 0 ? rows.size() / width : 0;
    std::vector<uint8_t> columns(rows.size());
    for (size_t r = 0; r < count; ++r)
        for (size_t c = 0; c < width; ++c) columns[c * count + r] = rows[r * width + c];
    return columns;
}

}  // namespace

SCOUTING_SET::~SCOUTING_SET() { clear_reports(); }

void SCOUTING_SET::clear_reports() {
    ptrarray_delete_all<SCOUTING_REPORT>(reports);
    blocks_ = std::vector<BLOCK>();
    by_player_ = std::vector<std::pair<int32_t, int32_t>>();
}

bool SCOUTING_SET::get_from_data_device(DATA_DEVICE& device) {
    DATA_IO io(device, DATA_IO::READING, 1);
    return serialize(io);
}

bool SCOUTING_SET::put_to_data_device(DATA_DEVICE& device) {
    DATA_IO io(device, DATA_IO::WRITING, 1);
    return serialize(io);
}

bool SCOUTING_SET::serialize(DATA_IO& io) {
    if (io.writing() && !blocks_.empty()) return write_with_put_away(io);
    io(scout_id);
    io(deleted);
    // Each report reads and writes itself at the report version of the stream.
    io_owned_list<SCOUTING_REPORT>(io, reports, SMALLEST_STORED_REPORT);
    return io.ok();
}

// --- Reports put away ------------------------------------------------------------------

bool SCOUTING_SET::unpack_block(const BLOCK& block, std::vector<uint8_t>& entries) const {
    std::vector<uint8_t> across;
    if (!unpack_bytes(block.packed, across) || across.size() != block.held.count() * ENTRY_SIZE) return false;
    entries = transposed(across, across.size() / ENTRY_SIZE);
    return true;
}

// As io_owned_list writes the list, a report put away written from its entry: its stored bytes as they are
// when the stream writes reports in the format they were put away in, else through a report read from them.
bool SCOUTING_SET::write_with_put_away(DATA_IO& io) {
    io(scout_id);
    io(deleted);
    int32_t count = reports.get_count();
    if (!io.count(count, SMALLEST_STORED_REPORT)) return false;
    int32_t version = 0;
    {
        const DATA_IO_KIND kind(io, RECORD_KIND_SCOUTING_REPORT, SCOUTING_REPORT_FORMAT_VERSION);
        version = io.version();
    }
    std::vector<uint8_t> entries;
    size_t block_of_entries = blocks_.size();  // the block `entries` holds (none yet)
    size_t entry = 0;                          // the next held place's entry in its block
    for (int32_t place = 0; place < count && io.ok(); ++place) {
        const size_t b = static_cast<size_t>(place / BLOCK_PLACES);
        if (place % BLOCK_PLACES == 0) entry = 0;
        const bool held = b < blocks_.size() && blocks_[b].held[static_cast<size_t>(place % BLOCK_PLACES)];
        if (auto* report = reports.get_as<SCOUTING_REPORT>(place)) {
            report->serialize(io);
        } else if (!held) {
            io.fail();
        } else {
            if (block_of_entries != b && !unpack_block(blocks_[b], entries)) {
                io.fail();
                break;
            }
            block_of_entries = b;
            uint8_t* bytes = entries.data() + entry * ENTRY_SIZE;
            SCOUTING_REPORT scratch;
            if (version == SCOUTING_REPORT_FORMAT_VERSION)
                io.io_bytes(bytes, SCOUTING_REPORT_STORED_SIZE);
            else if (!read_entry(bytes, scratch) || !scratch.serialize(io))
                io.fail();
        }
        if (held) ++entry;
    }
    return io.ok();
}

bool SCOUTING_SET::put_away(const std::vector<int32_t>& places) {
    std::vector<int32_t> wanted;
    for (const int32_t place : places)
        if (reports.get(place) != nullptr) wanted.push_back(place);
    std::sort(wanted.begin(), wanted.end());
    wanted.erase(std::unique(wanted.begin(), wanted.end()), wanted.end());
    bool all = true;
    for (size_t first = 0; first < wanted.size();) {
        const int32_t b = wanted[first] / BLOCK_PLACES;
        size_t end = first;
        while (end < wanted.size() && wanted[end] / BLOCK_PLACES == b) ++end;
        if (blocks_.size() <= static_cast<size_t>(b)) blocks_.resize(static_cast<size_t>(b) + 1);
        BLOCK& block = blocks_[static_cast<size_t>(b)];
        std::vector<uint8_t> old_entries;
        if (block.held.any() && !unpack_block(block, old_entries)) {
            all = false;
            first = end;
            continue;
        }
        // The block anew: the entries still put away and those of the places wanted, in place order (an
        // entry of a report taken back since goes).
        std::vector<uint8_t> entries;
        std::bitset<BLOCK_PLACES> held;
        std::vector<int32_t> packed_places;
        size_t old = 0;
        size_t next = first;
        bool sound = true;
        for (int32_t i = 0; i < BLOCK_PLACES && sound; ++i) {
            const int32_t place = b * BLOCK_PLACES + i;
            const bool was_held = block.held[static_cast<size_t>(i)];
            auto* report = reports.get_as<SCOUTING_REPORT>(place);
            if (next < end && wanted[next] == place) {
                ++next;
                sound = append_entry(entries, *report);
                packed_places.push_back(place);
                held.set(static_cast<size_t>(i));
            } else if (was_held && report == nullptr) {
                entries.insert(entries.end(), old_entries.begin() + static_cast<std::ptrdiff_t>(old * ENTRY_SIZE),
                               old_entries.begin() + static_cast<std::ptrdiff_t>((old + 1) * ENTRY_SIZE));
                held.set(static_cast<size_t>(i));
            }
            if (was_held) ++old;
        }
        std::vector<uint8_t> packed;
        if (!sound || !pack_bytes(transposed(entries, ENTRY_SIZE), packed)) {
            all = false;
            first = end;
            continue;
        }
        block.packed = std::move(packed);
        block.held = held;
        for (const int32_t place : packed_places) {
            auto* report = static_cast<SCOUTING_REPORT*>(reports.set_at(place, nullptr));
            by_player_.emplace_back(report->player_id, place);
            delete report;
        }
        first = end;
    }
    std::sort(by_player_.begin(), by_player_.end());
    return all;
}

int32_t SCOUTING_SET::put_away_place_of(int32_t player_id) const {
    const auto found = std::lower_bound(by_player_.begin(), by_player_.end(), std::pair<int32_t, int32_t>{player_id, -1});
    return found != by_player_.end() && found->first == player_id ? found->second : -1;
}

void SCOUTING_SET::drop_from_index(int32_t player_id, int32_t place) {
    const auto found = std::lower_bound(by_player_.begin(), by_player_.end(), std::pair{player_id, place});
    if (found != by_player_.end() && *found == std::pair{player_id, place}) by_player_.erase(found);
}

SCOUTING_REPORT* SCOUTING_SET::take_back(int32_t place) {
    if (place < 0 || place >= reports.get_count() || reports.get(place) != nullptr) return nullptr;
    const auto b = static_cast<size_t>(place / BLOCK_PLACES);
    const auto at = static_cast<size_t>(place % BLOCK_PLACES);
    if (b >= blocks_.size() || !blocks_[b].held[at]) return nullptr;
    const BLOCK& block = blocks_[b];
    std::vector<uint8_t> entries;
    if (!unpack_block(block, entries)) return nullptr;
    size_t entry = 0;
    for (size_t i = 0; i < at; ++i)
        if (block.held[i]) ++entry;
    auto* report = new SCOUTING_REPORT;
    if (!read_entry(entries.data() + entry * ENTRY_SIZE, *report)) {
        delete report;
        return nullptr;
    }
    reports.set_at(place, report);
    drop_from_index(report->player_id, place);
    return report;
}

int64_t SCOUTING_SET::put_away_bytes() const {
    int64_t bytes = static_cast<int64_t>(blocks_.capacity() * sizeof(BLOCK) +
                                         by_player_.capacity() * sizeof(by_player_[0]));
    for (const BLOCK& block : blocks_) bytes += static_cast<int64_t>(block.packed.capacity());
    return bytes;
}
