// The byte readers of the previous version's league files.
#include "creation/previous_format_files.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "zirk/data_file.h"
#include "zirk/folder.h"

// Turns the raw bytes of a legacy save into bounded views and small structures. load_legacy_file
// fetches a file's content, a read_legacy_ function works out how many records that content really
// holds and moves the buffer into a LEGACY_RECORDS, and callers then take one record at a time and
// read its fields by offset. Multi-byte values are put together from single u8 reads, so the
// bounds check there covers them and the host's byte order does not matter. A view points into a
// buffer it does not own, so that buffer must outlive it.
uint16_t LEGACY_BYTES::u16(size_t offset) const {
    return static_cast<uint16_t>(u8(offset) | (u8(offset + 1) << 8));
}

// A value that straddles the end of the bytes is not refused: its missing high bytes count as 0,
// so a last pair 2C 01 reads as 300.
int32_t LEGACY_BYTES::i32(size_t offset) const {
    uint32_t value = 0;
    for (size_t i = 0; i < 4; ++i) value |= static_cast<uint32_t>(u8(offset + i)) << (8 * i);
    return static_cast<int32_t>(value);
}

// The bits are gathered in an integer and then copied, since a cast would convert the number
// instead of reinterpreting its bits.
double LEGACY_BYTES::f64(size_t offset) const {
    uint64_t bits = 0;
    for (size_t i = 0; i < 8; ++i) bits |= static_cast<uint64_t>(u8(offset + i)) << (8 * i);
    double value = 0.0;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

std::string LEGACY_BYTES::text(size_t offset, size_t width) const {
    std::string out;
    for (size_t i = 0; i < width && offset + i < size_; ++i) {
        const uint8_t c = data_[offset + i];
        if (c == 0) break;
        out.push_back(static_cast<char>(c));
    }
    return out;
}

LEGACY_BYTES LEGACY_BYTES::record(size_t offset, size_t record_size) const {
    // The offset is tested first because size_ - offset is unsigned and would wrap to a huge
    // number. In 1632 bytes a record of 174 at 1392 fits, with 240 left; one at 1566 does not,
    // with 66 left.
    if (offset > size_ || record_size > size_ - offset) return LEGACY_BYTES();
    return LEGACY_BYTES(data_ + offset, record_size);
}

// --- league.dat -----------------------------------------------------------------------------------

LEGACY_LEAGUE_STATE read_legacy_league_file(const std::vector<uint8_t>& data, LEGACY_LEAGUE_FILE& league) {
    league = LEGACY_LEAGUE_FILE();
    // The online and opening day checks need just this first part. The full length is tested after
    // them, so a file cut behind the first part still gets the more telling refusal.
    if (data.size() < LEGACY_LEAGUE_FIRST_PART) return LEGACY_LEAGUE_SHORT;
    std::copy_n(data.begin(), std::min(data.size(), LEGACY_LEAGUE_SIZE), league.bytes.begin());
    const LEGACY_BYTES bytes = league.view();
    if (bytes.u8(56) != 0 && bytes.u8(292) != 0) return LEGACY_LEAGUE_ONLINE;
    // Both ends count: with opening day 90, today may be 90 to 97.
    const int32_t today = bytes.i16(26);
    const int32_t opening_day = bytes.i16(40);
    if (today < opening_day || today > opening_day + 7) return LEGACY_LEAGUE_NOT_OPENING;
    if (data.size() < LEGACY_LEAGUE_SIZE) return LEGACY_LEAGUE_SHORT;

    const int32_t count = std::clamp<int32_t>(bytes.i16(44), 0, LEGACY_MAX_SUB_LEAGUES);
    for (int32_t s = 0; s < count; ++s) {
        const LEGACY_BYTES record = bytes.record(LEGACY_SUB_LEAGUE_OFFSET + LEGACY_SUB_LEAGUE_SIZE * s,
                                                 LEGACY_SUB_LEAGUE_SIZE);
        LEGACY_SUB_LEAGUE sub_league;
        sub_league.name = record.text(0, 25);
        // A zero byte is skipped and does not end the text: N, 0, L gives "NL".
        for (size_t i = 25; i < 28; ++i) {
            if (record.u8(i) != 0) sub_league.abbr.push_back(static_cast<char>(record.u8(i)));
        }
        sub_league.designated_hitter = record.u8(168);
        const int32_t divisions = std::clamp<int32_t>(record.i16(170), 0, LEGACY_DIVISIONS);
        for (int32_t d = 0; d < divisions; ++d) {
            LEGACY_DIVISION division;
            division.name = record.text(28 + 25 * static_cast<size_t>(d), 25);
            for (int32_t slot = 0; slot < LEGACY_DIVISION_SLOTS; ++slot) {
                // Ten one-byte slots per division, so the row of division index 2 starts at 148.
                // Empty slots may lie between filled ones.
                const uint8_t number = record.u8(128 + 10 * static_cast<size_t>(d) + slot);
                if (number == 0) continue;
                division.team_numbers.push_back(number);
                ++league.team_count;
            }
            sub_league.divisions.push_back(std::move(division));
        }
        league.sub_leagues.push_back(std::move(sub_league));
    }
    return LEGACY_LEAGUE_READ;
}

// --- Record files ----------------------------------------------------------------------------------

namespace {

// The whole records from first (at most wanted of them).
int32_t whole_records(size_t size, size_t first, size_t record_size, int64_t wanted) {
    // The size is compared before the subtraction, which would wrap otherwise. With records of
    // 15776 bytes, a file of 40000 leaves 24224 after the first offset, which is one whole record.
    if (wanted <= 0 || size < first) return 0;
    const int64_t present = static_cast<int64_t>((size - first) / record_size);
    return static_cast<int32_t>(std::min(present, wanted));
}

// Takes the buffer away from data, so callers work out sizes and counts before this call.
void place(std::vector<uint8_t>& data, size_t first, size_t record_size, int32_t count, LEGACY_RECORDS& records) {
    records.bytes = std::move(data);
    records.first = first;
    records.record_size = record_size;
    records.count = count;
}

// The space before the first record is one record long, hence record_size twice. Three teams of
// 3000 bytes need 12000 bytes; with 11999 two records are placed and the answer is false.
bool read_fixed_records(std::vector<uint8_t>& data, size_t record_size, int32_t count, LEGACY_RECORDS& records) {
    const int32_t present = whole_records(data.size(), record_size, record_size, count);
    place(data, record_size, record_size, present, records);
    return count >= 0 && present == count;
}

}  // namespace

bool read_legacy_team_records(std::vector<uint8_t> data, int32_t team_count, LEGACY_RECORDS& records) {
    return read_fixed_records(data, LEGACY_TEAM_RECORD_SIZE, team_count, records);
}

bool read_legacy_team2_records(std::vector<uint8_t> data, int32_t team_count, LEGACY_RECORDS& records) {
    return read_fixed_records(data, LEGACY_TEAM2_RECORD_SIZE, team_count, records);
}

bool read_legacy_park_records(std::vector<uint8_t> data, LEGACY_RECORDS& records) {
    const bool has_count = data.size() >= 4;
    const int32_t count = LEGACY_BYTES(data.data(), data.size()).i32(0);
    const int32_t present = whole_records(data.size(), LEGACY_PARK_RECORD_SIZE, LEGACY_PARK_RECORD_SIZE, count);
    place(data, LEGACY_PARK_RECORD_SIZE, LEGACY_PARK_RECORD_SIZE, present, records);
    return has_count;
}

void read_legacy_schedule_records(std::vector<uint8_t> data, LEGACY_RECORDS& records) {
    const int32_t present =
        whole_records(data.size(), LEGACY_DAY_RECORD_SIZE, LEGACY_DAY_RECORD_SIZE, LEGACY_SCHEDULE_DAYS);
    place(data, LEGACY_DAY_RECORD_SIZE, LEGACY_DAY_RECORD_SIZE, present, records);
}

bool read_legacy_player_records(std::vector<uint8_t> data, bool retired, LEGACY_RECORDS& records) {
    const size_t size = data.size();
    const bool has_count = size >= 4;
    const int32_t count = LEGACY_BYTES(data.data(), size).i32(0);
    const size_t first = LEGACY_PLAYER_RECORD_SIZE;
    if (retired) {
        // Whole records and one cut short are what a file of this size can hold.
        const int64_t room = size <= first ? 0 : static_cast<int64_t>((size - first + LEGACY_PLAYER_RECORD_SIZE - 1) /
                                                                        LEGACY_PLAYER_RECORD_SIZE);
        // A file of 40000 bytes has room for one whole and one cut record. A count of 2 is
        // accepted and reads one; a count of 3 is refused.
        if (!has_count || count < 0 || count > room) {
            data.clear();
            place(data, first, LEGACY_PLAYER_RECORD_SIZE, 0, records);
            return false;
        }
    }
    const int32_t present = whole_records(size, first, LEGACY_PLAYER_RECORD_SIZE, count);
    place(data, first, LEGACY_PLAYER_RECORD_SIZE, present, records);
    return has_count;
}

LEGACY_DAY read_legacy_day(const LEGACY_BYTES& record) {
    LEGACY_DAY day;
    for (int32_t i = 0; i < LEGACY_DAY_GAMES; ++i) {
        const size_t entry = 12 + 196 * static_cast<size_t>(i);
        day.games[i].home = record.i8(entry);
        day.games[i].away = record.i8(entry + 1);
        day.games[i].hour_index = record.u8(entry + 174);
    }
    day.day = record.u8(3924);
    day.month = record.u8(3928);
    day.year = record.i16(3932);
    return day;
}

bool load_legacy_file(const FOLDER& folder, const char* name, std::vector<uint8_t>& data) {
    data.clear();
    if (!folder.file_exists(name)) return false;
    DATA_FILE* file = folder.open_data_file(name, DATA_FILE_READ, 0);
    if (file == nullptr) return false;
    const int32_t length = file->get_length();
    if (length > 0) {
        data.resize(static_cast<size_t>(length));
        size_t done = 0;
        // A read may deliver less than asked, so the loop goes on until the buffer is full or
        // nothing more comes. The buffer is then trimmed to what arrived and the answer stays
        // true: judging the length is left to the record readers.
        while (done < data.size()) {
            const int32_t got = file->read(data.data() + done, static_cast<int32_t>(data.size() - done));
            if (got <= 0) break;
            done += static_cast<size_t>(got);
        }
        data.resize(done);
    }
    close_data_file(&file);
    return true;
}
