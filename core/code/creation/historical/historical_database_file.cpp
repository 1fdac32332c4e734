// The converted file of the historical record: writing, reading and the folder's kept copy.
#include "creation/historical/historical_database_file.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <sstream>
#include <utility>

#include "mytools/log_file.h"
#include "mytools/ui_services.h"
#include "zirk/folder.h"

// Turns the folder's tables into one stream of tagged records and back, and keeps the parsed
// result in memory for each path. Writing and reading go through the same transfer_entry and
// BYTES, so both directions share one layout. Converting collects the rows in KIND_ORDER, builds
// all the bytes in memory, writes them to a temporary file and renames it. Opening compares the
// file's time and size with the kept copy and parses the bytes again only when they differ. A read
// that breaks a rule leaves an empty database and a reason.
const char* const HISTORICAL_DATABASE_FILE = "historical_database.odb";

namespace {

namespace fs = std::filesystem;

// The kinds in the order the conversion writes them; 13, the franchise table, is read by no import.
constexpr HISTORICAL_TABLE KIND_ORDER[] = {
    HISTORICAL_MASTER,     HISTORICAL_BATTING,     HISTORICAL_BATTING2,    HISTORICAL_PITCHING,
    HISTORICAL_PITCHING2,  HISTORICAL_FIELDING,    HISTORICAL_FIELDING2,   HISTORICAL_FIELDING_OF,
    HISTORICAL_FIELDING_OF2, HISTORICAL_ALLSTAR,   HISTORICAL_AWARDS,      HISTORICAL_HALL_OF_FAME,
    HISTORICAL_TEAMS,      HISTORICAL_TABLE_COUNT, HISTORICAL_SERIES_POST, HISTORICAL_UNI_NUMBERS,
};
// Must equal the number of entries in KIND_ORDER: the kind lookup loops up to it, and the reader
// accepts a kind byte below it as an index into that array.
constexpr int32_t KIND_COUNT = 16;

// The stored form's integers, little-endian unless swapped; one declaration for both directions.
struct BYTES {
    // Either out or in is set, and a non-null out selects writing.
    std::string* out = nullptr;  // writing
    const std::string* in = nullptr;  // reading
    // The read position. Writing appends to out and does not move it.
    size_t at = 0;
    bool swapped = false;
    // Turns false at the first read that would pass the end and is not set back, so a caller may
    // test it once after several fields.
    bool ok = true;

    template <typename T>
    void field(T& value) {
        constexpr size_t size = sizeof(T);
        unsigned char b[size];
        if (out != nullptr) {
            // Going through the unsigned type of the same width keeps the bit pattern of a
            // negative value. The uint16 258 (0x0102) is stored as 02 01, or as 01 02 when
            // swapped.
            const auto v = static_cast<uint64_t>(static_cast<std::make_unsigned_t<T>>(value));
            for (size_t i = 0; i < size; ++i) b[swapped ? size - 1 - i : i] = static_cast<unsigned char>(v >> (8 * i));
            out->append(reinterpret_cast<const char*>(b), size);
            return;
        }
        // Checked before a byte is touched. On a short read the value keeps what it held and the
        // position stays.
        if (at + size > in->size()) {
            ok = false;
            return;
        }
        uint64_t v = 0;
        for (size_t i = 0; i < size; ++i)
            v |= static_cast<uint64_t>(static_cast<unsigned char>((*in)[at + (swapped ? size - 1 - i : i)])) << (8 * i);
        at += size;
        value = static_cast<T>(static_cast<std::make_unsigned_t<T>>(v));
    }
    void text(std::vector<char>& buffer, uint16_t length) {
        if (out != nullptr) {
            out->append(buffer.data(), length);
            return;
        }
        // The length comes from the file, so it is held against the remaining bytes before the
        // buffer is filled.
        if (at + length > in->size()) {
            ok = false;
            return;
        }
        buffer.assign(in->begin() + static_cast<std::ptrdiff_t>(at), in->begin() + static_cast<std::ptrdiff_t>(at + length));
        at += length;
    }
};

// The record: kind, length and text, read or written.
void transfer_entry(BYTES& io, HISTORICAL_DB_ENTRY& entry) {
    io.field(entry.kind);
    // When reading, the entry is still empty, so this starts at 0 and the next call replaces it
    // with the stored length.
    auto length = static_cast<uint16_t>(entry.text.size());
    io.field(length);
    // After a short read the length was not filled in, so the text must not be read with it.
    if (!io.ok) return;
    io.text(entry.text, length);
}

// Splits a read record in place: each TAB becomes the end of a field.
void split_in_place(HISTORICAL_DB_ENTRY& entry) {
    // Counts terminators, not pieces: "NYA", TAB, "1901", TAB gives two fields, and characters
    // after the last TAB belong to none.
    entry.field_count = 0;
    for (char& c : entry.text) {
        if (c != '\t') continue;
        c = '\0';
        ++entry.field_count;
    }
    // One more zero byte, so that even a text without a closing TAB ends inside the buffer.
    entry.text.push_back('\0');
}

// A parsed file with the time and size it had on disk. Both must still match for the copy to be
// used again.
struct KEPT {
    fs::file_time_type time;
    uintmax_t size = 0;
    std::unique_ptr<HISTORICAL_DATABASE> database;
};

}  // namespace

const char* HISTORICAL_DB_ENTRY::field(int32_t index) const {
    // This check also guards the walk below, which relies on each counted field having its own
    // zero byte.
    if (index < 0 || index >= field_count) return "";
    const char* at = text.data();
    // Steps over one field at a time, so a high index costs more than a low one. The pointer leads
    // into text and lasts only while that buffer is unchanged.
    for (int32_t i = 0; i < index; ++i) at += std::char_traits<char>::length(at) + 1;
    return at;
}

int32_t historical_database_kind(HISTORICAL_TABLE table) {
    for (int32_t kind = 0; kind < KIND_COUNT; ++kind)
        if (KIND_ORDER[kind] == table) return kind;
    return -1;
}

void write_historical_database(const std::vector<std::pair<HISTORICAL_TABLE, HISTORICAL_ROW>>& rows, bool swapped,
                               std::string& bytes) {
    BYTES io;
    io.out = &bytes;
    io.swapped = swapped;
    // A single byte reads the same in either order, so the reader can take it before it knows how
    // to read the count.
    uint8_t order = swapped ? 1 : 0;
    io.field(order);
    auto count = static_cast<int32_t>(rows.size());
    io.field(count);
    for (const auto& [table, row] : rows) {
        HISTORICAL_DB_ENTRY entry;
        entry.kind = static_cast<uint8_t>(historical_database_kind(table));
        // Columns past the limit are dropped. The length count in convert_historical_database uses
        // the same limit and must change with it.
        const size_t fields = std::min<size_t>(row.size(), HISTORICAL_DATABASE_FIELDS);
        for (size_t i = 0; i < fields; ++i) {
            // A quoted field's commas are kept as "/".
            for (char c : row[i]) entry.text.push_back(c == ',' ? '/' : c);
            entry.text.push_back('\t');
        }
        transfer_entry(io, entry);
    }
}

bool read_historical_database(const std::string& bytes, HISTORICAL_DATABASE& database, std::string& why,
                              const std::function<void(int32_t read, int32_t count)>& progress) {
    // Every refusal after this point goes through here, so the caller is never left with a
    // half-filled database.
    const auto refuse = [&](const std::string& text) {
        why = std::string(HISTORICAL_DATABASE_FILE) + ": " + text;
        database = HISTORICAL_DATABASE();
        return false;
    };
    if (bytes.empty()) return refuse("the file is empty");
    BYTES io;
    io.in = &bytes;
    uint8_t order = 0;
    io.field(order);
    io.swapped = order != 0;
    int32_t count = 0;
    io.field(count);
    if (!io.ok || count < 0) return refuse("the record count does not read");
    // Every record takes its kind byte and its length at least.
    constexpr size_t SMALLEST_RECORD = 3;
    // Tested before the resize, so a false count cannot claim a huge allocation. A file of 104
    // bytes has 99 left after the order byte and the count, which allows at most 33 records.
    if (static_cast<size_t>(count) > (bytes.size() - io.at) / SMALLEST_RECORD)
        return refuse("the record count " + std::to_string(count) + " is more than the " +
                      std::to_string(bytes.size()) + " bytes of the file can hold");
    database = HISTORICAL_DATABASE();
    database.entries.resize(static_cast<size_t>(count));
    if (progress) progress(0, count);
    for (int32_t i = 0; i < count; ++i) {
        if (progress && i > 0 && i % HISTORICAL_DATABASE_PROGRESS_RECORDS == 0) progress(i, count);
        HISTORICAL_DB_ENTRY& entry = database.entries[static_cast<size_t>(i)];
        transfer_entry(io, entry);
        if (!io.ok) return refuse("record " + std::to_string(i + 1) + " is cut short by the end of the file");
        if (entry.kind >= KIND_COUNT)
            return refuse("record " + std::to_string(i + 1) + " names the record kind " + std::to_string(entry.kind) +
                          ", which the file does not have");
        split_in_place(entry);
        // Records of kind 13 stay in entries but are listed under no table: by_kind has no slot
        // for HISTORICAL_TABLE_COUNT.
        if (KIND_ORDER[entry.kind] != HISTORICAL_TABLE_COUNT) database.by_kind[KIND_ORDER[entry.kind]].push_back(i);
    }
    if (io.at != bytes.size()) return refuse("bytes follow the last of its " + std::to_string(count) + " records");
    return true;
}

const HISTORICAL_DATABASE* open_historical_database(const FOLDER& folder, bool* damaged) {
    if (damaged != nullptr) *damaged = false;
    // Lives as long as the program. A returned pointer holds until the same path is read again
    // after a change, which replaces or drops its database.
    static std::map<std::string, KEPT> kept;
    const fs::path path = fs::path(folder.get_path()) / HISTORICAL_DATABASE_FILE;
    std::error_code error;
    if (!fs::is_regular_file(path, error)) return nullptr;
    const auto time = fs::last_write_time(path, error);
    const auto size = fs::file_size(path, error);
    if (error) return nullptr;
    // Creates an empty entry for a new path. Its null database makes the test below fail, so the
    // file is read.
    KEPT& entry = kept[path.string()];
    if (entry.database && entry.time == time && entry.size == size) return entry.database.get();
    std::ifstream file(path, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    auto database = std::make_unique<HISTORICAL_DATABASE>();
    std::string why;
    // The load has a progress dialog of its own, a step every 10,000 records, unless a step that shows one
    // reads it.
    UI_SERVICES& ui = ui_services();
    const bool own_dialog = !ui.progress_dialog_open();
    const auto progress = [&](int32_t read, int32_t count) {
        if (!own_dialog) return;
        if (read == 0) {
            // One step for each full 10,000 records: 45,000 records give 4 steps, taken at 10,000,
            // 20,000, 30,000 and 40,000.
            ui.show_progress_dialog("Please wait...", "Loading Database", count / HISTORICAL_DATABASE_PROGRESS_RECORDS,
                                    false);
        } else {
            ui.step_progress_dialog();
        }
    };
    const bool read = read_historical_database(bytes, *database, why, progress);
    if (own_dialog) ui.close_progress_dialog();
    if (!read) {
        // Drops an earlier good copy too, since the file it came from has changed. The reference
        // entry is dead from here on.
        kept.erase(path.string());
        add_to_log_file("HISTORICAL_IMPORTER", why.c_str(), true);
        if (damaged != nullptr) *damaged = true;
        return nullptr;
    }
    // These were taken before the file was read, so a later change to it shows as a difference at
    // the next call.
    entry.time = time;
    entry.size = size;
    entry.database = std::move(database);
    return entry.database.get();
}

bool convert_historical_database(const FOLDER& folder, std::string& message) {
    std::vector<std::pair<HISTORICAL_TABLE, HISTORICAL_ROW>> rows;
    size_t max_length = 0;
    for (HISTORICAL_TABLE table : KIND_ORDER) {
        if (table == HISTORICAL_TABLE_COUNT) continue;
        const HISTORICAL_READ read = read_historical_table_from_files(folder, table, [&](HISTORICAL_ROW& row) {
            size_t length = 0;
            for (size_t i = 0; i < row.size() && i < static_cast<size_t>(HISTORICAL_DATABASE_FIELDS); ++i)
                length += row[i].size() + 1;
            max_length = std::max(max_length, length);
            rows.emplace_back(table, row);
        });
        // Nothing has been written yet, so a missing table leaves an earlier converted file as it
        // was.
        if (read != HISTORICAL_READ_OK) {
            message = std::string("convert_db stopped: ") + historical_table_file(table) + " is missing in " +
                      folder.get_path();
            return false;
        }
    }
    std::string bytes;
    write_historical_database(rows, false, bytes);
    // Written under a temporary name: an earlier file stays whole until the new one is.
    const fs::path path = fs::path(folder.get_path()) / HISTORICAL_DATABASE_FILE;
    fs::path temporary = path;
    temporary += ".tmp";
    {
        // The enclosing block closes the stream before the rename below.
        std::ofstream file(temporary, std::ios::binary | std::ios::trunc);
        file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        if (!file) {
            message = "convert_db stopped: the file could not be written in " + std::string(folder.get_path());
            return false;
        }
    }
    std::error_code error;
    fs::rename(temporary, path, error);
    if (error) {
        // Removes the temporary file so that a failed rename leaves no stray copy. The outcome of
        // the removal does not change the answer.
        fs::remove(temporary, error);
        message = "convert_db stopped: the file could not be written in " + std::string(folder.get_path());
        return false;
    }
    std::string shown = folder.get_path();
    while (!shown.empty() && (shown.back() == '\\' || shown.back() == '/')) shown.pop_back();
    message = "convert_db finished!\ncount = " + std::to_string(rows.size()) + "\nmax_len = " +
              std::to_string(max_length) + "\nfile written to " + shown;
    return true;
}
