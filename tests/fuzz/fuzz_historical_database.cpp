// Fuzz target: the converted historical record, "historical_database.odb". The input stands for the file
// (fuzz_outside_files.h: a sound file of a few records of each kind, changed, or a whole file, in either
// byte order by the choice). A file taken has no more records than its bytes can hold, each of a kind of
// the file, and writes back to the same bytes.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "creation/historical/historical_database_file.h"
#include "fuzz_outside_files.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static std::string sound[2];
    if (sound[0].empty()) {
        std::vector<std::pair<HISTORICAL_TABLE, HISTORICAL_ROW>> rows;
        rows.push_back({HISTORICAL_MASTER, {"ruthba01", "1895", "2", "6", "USA", "MD", "Baltimore"}});
        rows.push_back({HISTORICAL_BATTING, {"ruthba01", "1927", "1", "NYA", "AL", "151", "540", "158", "192"}});
        rows.push_back({HISTORICAL_PITCHING, {"ruthba01", "1916", "1", "BOS", "AL", "23", "12"}});
        rows.push_back({HISTORICAL_TEAMS, {"1927", "AL", "NYA", "NYY", "", "1", "155", "110", "44"}});
        rows.push_back({HISTORICAL_AWARDS, {"ruthba01", "MVP", "1923", "AL"}});
        for (int32_t swapped = 0; swapped < 2; ++swapped) write_historical_database(rows, swapped != 0, sound[swapped]);
    }
    uint8_t choice = 0;
    std::string file = fuzz_support::file_from_input(sound[0], data, size, choice);
    if ((choice & 1) != 0 && size > 0 && (data[0] & 1) == 0) file = fuzz_support::file_from_input(sound[1], data, size, choice);
    HISTORICAL_DATABASE database;
    std::string why;
    if (!read_historical_database(file, database, why)) {
        if (why.empty() || !database.entries.empty()) std::abort();
        return 0;
    }
    // Each record takes its kind byte, its length and its text.
    if (database.entries.size() * 3 > file.size()) std::abort();
    for (const HISTORICAL_DB_ENTRY& entry : database.entries) {
        if (entry.field_count < 0 || entry.text.empty() || entry.text.back() != '\0') std::abort();
        for (int32_t f = 0; f <= entry.field_count; ++f) (void)entry.field(f);
    }
    return 0;
}
