// PLAYER's stored form, its lists: the statistics and history lists of a players.dat or retired.dat record,
// the summary read of retired players and their paging in, and a retired player's lists put away in memory as
// their stored bytes.
//
// A list is stored as its count and then its elements' own stored forms. A
// count read from a file is checked against what remains of the file before
// any element is made.
#include <algorithm>
#include <cinttypes>
#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <memory>
#include <vector>

#include <zlib.h>

#include "model/person/packed_bytes.h"
#include "model/player/awards.h"
#include "model/player/player.h"
#include "model/player/player_versions.h"
#include "model/scouting/scouting_report.h"
#include "model/stats/statistics_lines.h"
#include "model/world/record_lookups.h"
#include "model/world/stored_forms.h"
#include "mytools/error_reports.h"
#include "mytools/prefetch.h"
#include "zirk/data_file.h"
#include "zirk/data_io.h"

namespace {

// The smallest stored size of an element of each list, for checking a count
// against what remains of the file.
constexpr int64_t SCOUTING_REPORT_MIN_SIZE = 45;  // the oldest report layout, cut short
constexpr int64_t REAL_FIELDING_RATINGS_SIZE = 53;
constexpr int64_t PLAYER_EVENT_SIZE = 10;
constexpr int64_t BASIC_BATTING_STATS_SIZE = 57;
constexpr int64_t BASIC_PITCHING_STATS_SIZE = 78;
constexpr int64_t BASIC_FIELDING_STATS_SIZE = 48;
constexpr int64_t SHORT_BATTING_STATS_SIZE = 26;
constexpr int64_t INDIVIDUAL_BATTING_STATS_SIZE = 7;
constexpr int64_t PLAYER_AWARD_SIZE = 17;
constexpr int64_t PLAYER_STREAK_SIZE = 21;
constexpr int64_t PLAYER_LEAGUE_LEADER_SIZE = 17;
// How many elements of a list written ahead of its element being written are asked for.
constexpr int32_t WRITE_ASK_AHEAD = 4;

// The data's whole length; -1 when the device cannot say.
int64_t device_length(DATA_DEVICE& device) {
    const int64_t remaining = device.bytes_remaining();
    return remaining < 0 ? -1 : remaining + device.tell();
}

// A list: its count, then the elements' own stored forms (see
// io_owned_list). With skip, reading goes over each element with one scratch
// element and keeps nothing.
template <typename T>
void io_list(DATA_IO& io, PTRARRAY& list, int64_t min_size, bool skip = false) {
    if (io.writing()) {
        // The elements lie apart in memory, the more so in a long career whose lines were made over many
        // seasons: each is asked for a few elements ahead of its write.
        int32_t next = 0;
        const int32_t count = list.get_count();
        io_owned_list<T>(io, list, min_size, [&list, &next, count](DATA_IO& out, T& element) {
            if (const int32_t ahead = next + WRITE_ASK_AHEAD; ahead < count)
                if (const void* line = list.get(ahead)) ask_for_lines(line, sizeof(T));
            ++next;
            return io_element(out, element);
        });
        return;
    }
    if (!skip) {
        io_owned_list<T>(io, list, min_size);
        return;
    }
    int32_t count = 0;
    if (!io.count(count, min_size)) return;
    T scratch;
    for (int32_t i = 0; i < count && io.ok(); ++i)
        if (!io_element(io, scratch)) io.fail();
}

// A stamp of stored bytes: their length's and content's two zlib checksums, never 0.
uint64_t stamp_of(const std::vector<uint8_t>& bytes) {
    const auto size = static_cast<uInt>(bytes.size());
    const uint64_t crc = crc32(crc32(0L, Z_NULL, 0), bytes.data(), size);
    const uint64_t sum = adler32(adler32(0L, Z_NULL, 0), bytes.data(), size);
    return (((crc << 32) | sum) ^ (static_cast<uint64_t>(size) << 1)) | 1;
}

// A stamp of a whole record's stored bytes and of its place in the file.
uint64_t record_stamp_of(const std::vector<uint8_t>& bytes, int32_t position) {
    return stamp_of(bytes) ^ (static_cast<uint64_t>(static_cast<uint32_t>(position)) << 33);
}

}  // namespace

// The lists. Reading empties them first, so a record read
// again (a retired player paged in) replaces his lists instead of doubling
// them. A retired player read in summary mode skips his statistics.
void PLAYER::serialize_lists(DATA_IO& io) {
    if (!io.ok()) return;
    const bool reading = io.reading();
    const bool summary = reading && retired != 0 && stats_skipped_on_load != 0;
    if (reading) {
        released_awards_newest_season_ = -1;
        released_trim_options_ = 0;
        clear_scouting_reports();
        if (io.in_version(PLAYER_REAL_FIELDING_VERSION)) clear_real_fielding_ratings();
        delete_statistics_lists();
        put_away_lists_.reset();
        lists_on_file_ = 0;
        lists_file_stamp_ = 0;
        record_file_stamp_ = 0;
        record_on_file_ = 0;
    } else if (put_away_lists_ != nullptr) {
        take_back_lists();
    } else if (lists_on_file_ != 0) {
        lookups().load_retired_player(*this);
    }
    io_list<SCOUTING_REPORT>(io, club().scouting_reports, SCOUTING_REPORT_MIN_SIZE);
    if (io.in_version(PLAYER_REAL_FIELDING_VERSION))
        io_list<REAL_FIELDING_RATINGS>(io, club().real_fielding_ratings, REAL_FIELDING_RATINGS_SIZE);
    serialize_statistics_lists(io, summary);
    if (reading && io.ok()) {
        stats_loaded = summary ? 0 : 1;
        if (!summary) note_held_by_retired();
    }
}

void PLAYER::serialize_statistics_lists(DATA_IO& io, bool summary) {
    // A summary read keeps none of them and makes him no lists; written, a retired player who holds none
    // lets go of the lists made for it again (serialize).
    PLAYER_STATS_LISTS skipped;
    if (!(summary && io.reading()) && !lists_) lists_ = std::make_unique<PLAYER_STATS_LISTS>();
    PLAYER_STATS_LISTS& lists = summary && io.reading() ? skipped : *lists_;
    io_list<PLAYER_EVENT>(io, lists.events, PLAYER_EVENT_SIZE, summary);
    io_list<BASIC_BATTING_STATS>(io, lists.real_batting_lines, BASIC_BATTING_STATS_SIZE, summary);
    io_list<BASIC_PITCHING_STATS>(io, lists.real_pitching_lines, BASIC_PITCHING_STATS_SIZE, summary);
    io_list<BASIC_FIELDING_STATS>(io, lists.real_fielding_lines, BASIC_FIELDING_STATS_SIZE, summary);
    io_list<BASIC_BATTING_STATS>(io, lists.season_batting_lines, BASIC_BATTING_STATS_SIZE, summary);
    io_list<BASIC_BATTING_STATS>(io, lists.game_batting_lines, BASIC_BATTING_STATS_SIZE, summary);
    io_list<SHORT_BATTING_STATS>(io, lists.at_bats, SHORT_BATTING_STATS_SIZE, summary);
    io_list<INDIVIDUAL_BATTING_STATS>(io, lists.individual_batting_lines, INDIVIDUAL_BATTING_STATS_SIZE,
                                      summary);
    io_list<BASIC_PITCHING_STATS>(io, lists.season_pitching_lines, BASIC_PITCHING_STATS_SIZE, summary);
    io_list<BASIC_PITCHING_STATS>(io, lists.game_pitching_lines, BASIC_PITCHING_STATS_SIZE, summary);
    io_list<BASIC_FIELDING_STATS>(io, lists.season_fielding_lines, BASIC_FIELDING_STATS_SIZE, summary);
    io_list<PLAYER_AWARD>(io, lists.awards, PLAYER_AWARD_SIZE, summary);
    io_list<PLAYER_STREAK>(io, lists.streaks, PLAYER_STREAK_SIZE, summary);
    io_list<PLAYER_LEAGUE_LEADER>(io, lists.league_leaders, PLAYER_LEAGUE_LEADER_SIZE, summary);
    if (io.in_version(PLAYER_NEUTRALIZED_LINES_VERSION)) {
        io_list<BASIC_BATTING_STATS>(io, lists.neutralized_batting_lines, BASIC_BATTING_STATS_SIZE, summary);
        io_list<BASIC_PITCHING_STATS>(io, lists.neutralized_pitching_lines, BASIC_PITCHING_STATS_SIZE,
                                      summary);
        io_list<BASIC_FIELDING_STATS>(io, lists.neutralized_fielding_lines, BASIC_FIELDING_STATS_SIZE,
                                      summary);
    }
}

void PLAYER::note_released_lists() {
    note_what_the_turn_trims();
    int32_t newest = 0;
    const PTRARRAY& awards = lists().awards;
    for (int32_t i = 0; i < awards.get_count(); ++i)
        if (const auto* award = awards.get_as<PLAYER_AWARD>(i)) newest = std::max<int32_t>(newest, award->season);
    released_awards_newest_season_ = newest;
}

bool PLAYER::stored_statistics_lists(std::vector<uint8_t>& stored) {
    BYTES_DEVICE device(stored);
    const STORED_FORMS forms = current_stored_forms();
    DATA_IO io(device, DATA_IO::WRITING, forms);
    const DATA_IO_KIND kind(io, RECORD_KIND_PLAYER, PLAYER_RECORD_VERSION);
    serialize_statistics_lists(io, false);
    return io.ok();
}

void PLAYER::note_lists_as_read_from_file() {
    std::vector<uint8_t> stored;
    lists_file_stamp_ = retired != 0 && stats_loaded != 0 && stored_statistics_lists(stored) ? stamp_of(stored) : 0;
    release_empty_lists_part();
}

void PLAYER::note_record_as_read_from_file(std::vector<uint8_t>& record, const STORED_FORMS& forms) {
    record_file_stamp_ = 0;
    if (retired == 0 || stats_loaded == 0 || retired_file_position <= 0 || forms != current_stored_forms() ||
        !write_age_into_record(record, forms))
        return;
    record_file_stamp_ = record_stamp_of(record, retired_file_position);
}

bool PLAYER::put_away_lists() {
    if (retired == 0 || stats_loaded == 0 || put_away_lists_ != nullptr) return false;
    std::vector<uint8_t> stored;
    // All of him as his record in the file holds him (the bytes a save writes of him now are those it
    // copies from there): nothing goes but the lists, and the save copies that record.
    bool record_on_file = false;
    if (record_file_stamp_ != 0) {
        // The write makes parts it lets go of again (a blank club part): they do not note him as holding
        // parts for the day, whose end may be letting go of him now.
        const uint8_t held = holds_parts_for_day;
        holds_parts_for_day = 1;
        BYTES_DEVICE device(stored);
        const bool written = device.write_object(*this);
        holds_parts_for_day = held;
        record_on_file = written && stored.size() <= INT32_MAX &&
                         record_stamp_of(stored, retired_file_position) == record_file_stamp_;
        if (record_on_file) retired_file_length = static_cast<int32_t>(stored.size());
        stored.clear();
        record_file_stamp_ = 0;
    }
    // Lists as the file holds them go without bytes: his record there gives them again.
    bool as_on_file = record_on_file;
    if (!record_on_file) {
        if (!stored_statistics_lists(stored)) return false;
        as_on_file = lists_file_stamp_ != 0 && stamp_of(stored) == lists_file_stamp_;
    }
    auto bytes = as_on_file ? nullptr : std::make_unique<std::vector<uint8_t>>();
    if (bytes != nullptr && !pack_bytes(stored, *bytes)) return false;
    note_released_lists();
    delete_statistics_lists();
    // The matchup lookup describes the lists that went.
    if (live_part_) live_part_->batter_vs_pitcher_index = BATTER_VS_PITCHER_INDEX();
    put_away_lists_ = std::move(bytes);
    lists_on_file_ = as_on_file && !record_on_file ? 1 : 0;
    record_on_file_ = record_on_file ? 1 : 0;
    if (lists_on_file_ == 0) lists_file_stamp_ = 0;
    stats_loaded = 0;
    return true;
}

bool PLAYER::load_lists_from_retired_file(DATA_DEVICE& retired_file, const STORED_FORMS& forms) {
    if (lists_on_file_ == 0) return false;
    // His whole record is read aside and only its lists are kept: the rest of him in memory may be newer.
    PLAYER read;
    read.retired_file_position = retired_file_position;
    if (!read.load_from_retired_file(retired_file, forms) || read.retired == 0) {
        char data[48];
        std::snprintf(data, sizeof data, "player %" PRId32 " at %" PRId32, id, retired_file_position);
        silent_error_msg("PLAYER::load_lists_from_retired_file - his lists do not read back", data);
        return false;
    }
    lists_ = std::move(read.lists_);
    lists_on_file_ = 0;
    stats_loaded = 1;
    note_held_by_retired();
    drop_turned_game_records();
    note_lists_as_read_from_file();
    return true;
}

bool PLAYER::take_back_lists() {
    if (put_away_lists_ == nullptr) return false;
    bool read = false;
    std::vector<uint8_t> stored;
    if (unpack_bytes(*put_away_lists_, stored)) {
        BYTES_DEVICE device(stored);
        const STORED_FORMS forms = current_stored_forms();
        DATA_IO io(device, DATA_IO::READING, forms);
        const DATA_IO_KIND kind(io, RECORD_KIND_PLAYER, PLAYER_RECORD_VERSION);
        serialize_statistics_lists(io, false);
        read = io.ok() && device.bytes_remaining() == 0;
    }
    if (!read) {
        delete_statistics_lists();
        char data[32];
        std::snprintf(data, sizeof data, "player %" PRId32, id);
        silent_error_msg("PLAYER::take_back_lists - the put-away lists do not read back", data);
        return false;
    }
    put_away_lists_.reset();
    stats_loaded = 1;
    note_held_by_retired();
    drop_turned_game_records();
    return true;
}

bool PLAYER::write_age_into_record(std::vector<uint8_t>& record, const STORED_FORMS& forms) {
    // His record begins with the person's, whose fields before the age are those of serialize_identity.
    std::vector<uint8_t> identity;
    BYTES_DEVICE before(identity);
    {
        DATA_IO io(before, DATA_IO::WRITING, forms);
        const DATA_IO_KIND player_kind(io, RECORD_KIND_PLAYER, PLAYER_RECORD_VERSION);
        const DATA_IO_KIND person_kind(io, RECORD_KIND_PERSON, PERSON_RECORD_VERSION);
        if (!serialize_identity(io)) return false;
    }
    if (identity.size() + sizeof age > record.size()) return false;
    BYTES_DEVICE device(record);
    if (!device.seek(static_cast<int32_t>(identity.size()), false)) return false;
    DATA_IO io(device, DATA_IO::WRITING, forms);
    const DATA_IO_KIND player_kind(io, RECORD_KIND_PLAYER, PLAYER_RECORD_VERSION);
    const DATA_IO_KIND person_kind(io, RECORD_KIND_PERSON, PERSON_RECORD_VERSION);
    return io(age);
}

bool PLAYER::load_from_retired_file(DATA_DEVICE& retired_file, const STORED_FORMS& forms) {
    const char* failure = nullptr;
    const int64_t length = retired_file_position > 0 ? device_length(retired_file) : -1;
    if (retired_file_position <= 0) {
        failure = "PLAYER::load_from_retired_file - the player has no place in retired.dat";
    } else if (length >= 0 && length < retired_file_position) {
        failure = "PLAYER::load_from_retired_file - the player's place lies beyond the end of retired.dat";
    } else if (!retired_file.seek(retired_file_position, false)) {
        failure = "PLAYER::load_from_retired_file - unable to seek to the player's place in retired.dat";
    } else {
        const uint8_t skipped = stats_skipped_on_load;
        stats_skipped_on_load = 0;
        // His age in memory moves with the years (the new year's pass) while his record keeps the one it was
        // written with: the record does not set it back.
        const int16_t age_now = age;
        DATA_IO io(retired_file, DATA_IO::READING, forms);
        const bool read = io(*this);
        stats_skipped_on_load = skipped;
        age = age_now;
        if (!read) {
            // Drop what the failed read brought in; the record stays on disk, his awards there unknown.
            unload_stats();
            released_awards_newest_season_ = -1;
            released_trim_options_ = 0;
            failure = "PLAYER::load_from_retired_file - unable to read the player from retired.dat";
        } else {
            // He retired with last season's game lines on disk; the season's turn has dropped everybody
            // else's since.
            drop_turned_game_records();
        }
    }
    if (failure == nullptr) return true;
    char data[48];
    std::snprintf(data, sizeof data, "player %" PRId32 " at %" PRId32, id, retired_file_position);
    silent_error_msg(failure, data);
    stats_loaded = 0;
    return false;
}
