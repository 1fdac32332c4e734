// The files of a league saved by the program's previous major version, as raw bytes: the league file, the
// two team files, the ballparks, the schedule and the two player files.
//
// The previous version dumped its structures as they lay in memory: integers little-endian, texts
// ended by a zero inside fixed fields. Every reader here works on the bytes a file holds and never
// reads past them: a value outside the bytes reads as 0, a text stops at the end of its field even
// without its zero, and every count is held to the records the file holds. The importers of
// previous_format_league.h and previous_format_players.h turn the records into the world's records.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

class FOLDER;

// A bounded view of some bytes: every read outside them answers 0 (a text the empty text).
class LEGACY_BYTES {
public:
    LEGACY_BYTES() = default;
    LEGACY_BYTES(const uint8_t* data, size_t size) : data_(data), size_(size) {}

    size_t size() const { return size_; }
    const uint8_t* data() const { return data_; }
    uint8_t u8(size_t offset) const { return offset < size_ ? data_[offset] : 0; }
    int8_t i8(size_t offset) const { return static_cast<int8_t>(u8(offset)); }
    uint16_t u16(size_t offset) const;
    int16_t i16(size_t offset) const { return static_cast<int16_t>(u16(offset)); }
    int32_t i32(size_t offset) const;
    double f64(size_t offset) const;
    // The text of the field of width bytes at offset: up to its first zero, never past the field's end
    // nor the bytes' end.
    std::string text(size_t offset, size_t width) const;
    // The bytes of a record inside these bytes (empty when it does not lie whole inside).
    LEGACY_BYTES record(size_t offset, size_t record_size) const;

private:
    const uint8_t* data_ = nullptr;
    size_t size_ = 0;
};

// --- league.dat -----------------------------------------------------------------------------------

constexpr size_t LEGACY_LEAGUE_FIRST_PART = 1048;
constexpr size_t LEGACY_LEAGUE_SIZE = 1632;
constexpr size_t LEGACY_SUB_LEAGUE_OFFSET = 522;
constexpr size_t LEGACY_SUB_LEAGUE_SIZE = 174;
// The sub-league records that lie whole inside the bytes read.
constexpr int32_t LEGACY_MAX_SUB_LEAGUES =
    static_cast<int32_t>((LEGACY_LEAGUE_SIZE - LEGACY_SUB_LEAGUE_OFFSET) / LEGACY_SUB_LEAGUE_SIZE);
constexpr int32_t LEGACY_DIVISIONS = 4;
constexpr int32_t LEGACY_DIVISION_SLOTS = 10;

struct LEGACY_DIVISION {
    std::string name;
    std::vector<int32_t> team_numbers;  // the legacy numbers of its non-empty slots, in slot order
};

struct LEGACY_SUB_LEAGUE {
    std::string name;
    std::string abbr;  // the non-zero characters of the three abbreviation bytes
    uint8_t designated_hitter = 0;
    std::vector<LEGACY_DIVISION> divisions;  // at most four
};

enum LEGACY_LEAGUE_STATE : int32_t {
    LEGACY_LEAGUE_READ = 0,
    LEGACY_LEAGUE_SHORT,         // fewer bytes than the two parts
    LEGACY_LEAGUE_ONLINE,        // an online league that still has its password
    LEGACY_LEAGUE_NOT_OPENING,   // not on its opening day or the week after
};

struct LEGACY_LEAGUE_FILE {
    std::array<uint8_t, LEGACY_LEAGUE_SIZE> bytes{};
    std::vector<LEGACY_SUB_LEAGUE> sub_leagues;  // held to LEGACY_MAX_SUB_LEAGUES
    int32_t team_count = 0;                      // the non-empty division slots

    LEGACY_BYTES view() const { return LEGACY_BYTES(bytes.data(), bytes.size()); }
};

// Reads the league file and its structure; anything but LEGACY_LEAGUE_READ refuses the league.
LEGACY_LEAGUE_STATE read_legacy_league_file(const std::vector<uint8_t>& data, LEGACY_LEAGUE_FILE& league);

// --- Record files ----------------------------------------------------------------------------------

// Records of one size from a first offset.
struct LEGACY_RECORDS {
    std::vector<uint8_t> bytes;
    size_t first = 0;
    size_t record_size = 0;
    int32_t count = 0;

    LEGACY_BYTES record(int32_t index) const {
        return LEGACY_BYTES(bytes.data(), bytes.size()).record(first + record_size * static_cast<size_t>(index),
                                                             record_size);
    }
};

constexpr size_t LEGACY_TEAM_RECORD_SIZE = 3000;
constexpr size_t LEGACY_TEAM2_RECORD_SIZE = 3556;
constexpr size_t LEGACY_PARK_RECORD_SIZE = 140;
constexpr size_t LEGACY_DAY_RECORD_SIZE = 3944;
constexpr int32_t LEGACY_SCHEDULE_DAYS = 365;
constexpr int32_t LEGACY_DAY_GAMES = 20;
constexpr size_t LEGACY_PLAYER_RECORD_SIZE = 15776;
constexpr int32_t LEGACY_ROSTER_NUMBERS = 250;
constexpr int32_t LEGACY_ACTIVE_NUMBERS = 50;

// teams.dat and teams2.dat: exactly team_count records (one per team of the league); false when the
// file holds fewer.
bool read_legacy_team_records(std::vector<uint8_t> data, int32_t team_count, LEGACY_RECORDS& records);
bool read_legacy_team2_records(std::vector<uint8_t> data, int32_t team_count, LEGACY_RECORDS& records);
// park.dat: its count of records, held to the whole records the file holds (a negative count reads
// none); false when the file is shorter than its count field.
bool read_legacy_park_records(std::vector<uint8_t> data, LEGACY_RECORDS& records);
// schedule.dat: the day records up to the first one cut short, at most 365.
void read_legacy_schedule_records(std::vector<uint8_t> data, LEGACY_RECORDS& records);
// players.dat: its count of records, stopping at the first record cut short. retired.dat alike, but a
// count that no file of its size could hold (more records than whole and cut ones together, or a
// negative one) marks a damaged file: false, and no record is read. players.dat also answers false
// when it is shorter than its count field.
bool read_legacy_player_records(std::vector<uint8_t> data, bool retired, LEGACY_RECORDS& records);

// One game of a schedule day record.
struct LEGACY_GAME {
    int32_t home = 0;  // legacy team numbers; not above 0 at home: no game
    int32_t away = 0;
    int32_t hour_index = 0;
};
struct LEGACY_DAY {
    int32_t day = 0, month = 0, year = 0;
    std::array<LEGACY_GAME, LEGACY_DAY_GAMES> games{};
};
LEGACY_DAY read_legacy_day(const LEGACY_BYTES& record);

// The whole content of a file of the folder (a gzip-compressed file decompressed); false when it does
// not open.
bool load_legacy_file(const FOLDER& folder, const char* name, std::vector<uint8_t>& data);
