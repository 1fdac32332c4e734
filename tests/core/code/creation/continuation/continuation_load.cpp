// The continuation test's loader: a program of its own, so that the saved world is loaded into a fresh program
// state as a user's next start loads it.
//
//   continuation_load ROOT CASE_FOLDER
//
// Loads the world CASE_FOLDER/saved_0 holds (copied to CASE_FOLDER/loaded first) with the user folders of ROOT,
// saves it in place at once and after 1, 7 and 30 simulated days, each time copying its saved files to
// CASE_FOLDER/loaded_<days>; then reads each of those worlds and each never-saved copy CASE_FOLDER/saved_<days>
// back and saves it again, into CASE_FOLDER/loaded_read_back_<days> and CASE_FOLDER/reference_<days>. Exits 0
// when every day and save succeeded.
//
//   continuation_load --diff RECORDS_A RECORDS_B
//
// Names the records two record files of a kept test folder (see keeping_records) hold differently.
#include <algorithm>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <system_error>

#include "continuation_world.h"
#include "stored_bytes.h"

namespace {

// The records two saved worlds hold differently, with where each first differs.
int diff(const std::string& a, const std::string& b) {
    using namespace continuation;
    const RECORDS first = read_records(a);
    const RECORDS second = read_records(b);
    int32_t shown = 0;
    for (const auto& [name, bytes] : first) {
        const auto other = second.find(name);
        if (other == second.end()) {
            std::printf("%s only in the first\n", name.c_str());
        } else if (other->second != bytes) {
            const int64_t at = test_support::first_difference(bytes, other->second);
            std::printf("%s differs at byte %lld of %zu / %zu:", name.c_str(), static_cast<long long>(at),
                        bytes.size(), other->second.size());
            for (int64_t k = std::max<int64_t>(0, at - 4); k < at + 8 && k < static_cast<int64_t>(bytes.size()); ++k)
                std::printf(" %02x/%02x", static_cast<uint8_t>(bytes[static_cast<size_t>(k)]),
                            k < static_cast<int64_t>(other->second.size())
                                ? static_cast<uint8_t>(other->second[static_cast<size_t>(k)])
                                : 0);
            std::printf("\n");
        } else {
            continue;
        }
        if (++shown >= 400) break;
    }
    for (const auto& [name, bytes] : second)
        if (first.find(name) == first.end()) std::printf("%s only in the second\n", name.c_str());
    return 0;
}

// The world of the saved games folder loaded and saved again, its saved files copied to the target: a world
// read back writes its unset dates with day 1, so the never-saved world's files and the loaded world's are
// compared as each reads back.
bool resave(const std::string& saved_games, const std::string& target) {
    using namespace continuation;
    PROGRAM_STATE::define(saved_games, "$SAVEDGAMES");
    auto* database = new DATABASE(FOLDER_NAME);
    gs_game_database = database;
    const bool done = database->load_database(true) && database->save_database(false) &&
                      copy_saved_files(saved_games + "/" + FOLDER_NAME, target);
    database->loaded = 0;
    gs_game_database = nullptr;
    delete database;
    return done;
}

}  // namespace

int main(int argc, char** argv) {
    using namespace continuation;
    if (argc == 4 && std::string(argv[1]) == "--diff") return diff(argv[2], argv[3]);
    if (argc != 3) {
        std::fprintf(stderr, "usage: continuation_load ROOT CASE_FOLDER\n");
        return 2;
    }
    const std::string root = argv[1];
    const std::string case_folder = argv[2];
    const std::string saved_games = case_folder + "/loaded";
    std::error_code failed;
    fs::create_directories(saved_games, failed);
    fs::copy(case_folder + "/saved_0/" + FOLDER_NAME, saved_games + "/" + FOLDER_NAME,
             fs::copy_options::recursive | fs::copy_options::overwrite_existing, failed);
    if (failed) {
        std::fprintf(stderr, "continuation_load: the saved world cannot be copied: %s\n", failed.message().c_str());
        return 1;
    }
    PROGRAM_STATE program(root, saved_games);
    gs_game_database = new DATABASE(FOLDER_NAME);
    DATABASE& database = *gs_game_database;
    if (!database.load_database(true)) {
        std::fprintf(stderr, "continuation_load: the world does not load\n");
        return 1;
    }
    // The run goes on from the generator's state at the save, as the never-saved world does.
    uint32_t random_state = 0;
    if (!read_random_state(case_folder + "/saved_0", random_state)) {
        std::fprintf(stderr, "continuation_load: the saved generator state cannot be read\n");
        return 1;
    }
    current_random_source().set_state(random_state);
    if (keeping_records()) write_records_of_copy(database, case_folder + "/loaded_records");
    int32_t result = 0;
    for (int32_t day = 0; day <= days_after().back() && result == 0; ++day) {
        if (day > 0 && !next_day(database)) {
            std::fprintf(stderr, "continuation_load: day %d was not simulated\n", day);
            result = 1;
            break;
        }
        for (const int32_t wanted : days_after()) {
            if (wanted != day) continue;
            if (keeping_records())
                write_records_of_copy(database, case_folder + "/loaded_records_" + std::to_string(day));
            std::error_code copy_failed;
            const std::string kept = case_folder + "/loaded_world_" + std::to_string(day);
            if (!database.save_database(false) ||
                !copy_saved_files(saved_games + "/" + FOLDER_NAME,
                                  case_folder + "/loaded_" + std::to_string(day))) {
                std::fprintf(stderr, "continuation_load: the world was not saved after %d days\n", day);
                result = 1;
            }
            fs::copy(saved_games, kept, fs::copy_options::recursive | fs::copy_options::overwrite_existing,
                     copy_failed);
            if (copy_failed) result = 1;
        }
    }
    database.loaded = 0;
    gs_game_database = nullptr;
    delete &database;
    // Both worlds of each day as they read back: the never-saved one's copy and the loaded one's.
    for (const int32_t day : days_after()) {
        if (result != 0) break;
        const std::string days = std::to_string(day);
        if (!resave(case_folder + "/saved_" + days, case_folder + "/reference_" + days) ||
            !resave(case_folder + "/loaded_world_" + days, case_folder + "/loaded_read_back_" + days)) {
            std::fprintf(stderr, "continuation_load: the worlds of %d days do not read back\n", day);
            result = 1;
        }
    }
    return result;
}
