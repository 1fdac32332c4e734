// Shared by the continuation test and its loader: the program's state as a start-up leaves it (user folders
// with the shipped world data, the game model's services, quiet boxes), a small generated world driven day by
// day, the world's saved files and the days of the cases.
#pragma once

#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <system_error>
#include <vector>

#include "creation/creation_day_services.h"
#include "creation/creation_player_services.h"
#include "creation/team_logos.h"
#include "database/database.h"
#include "database/save_transaction.h"
#include "news/storyline_engine.h"
#include "model/league/league.h"
#include "model/world/world.h"
#include "mytools/pending_notice.h"
#include "mytools/ui_services.h"
#include "zirk/font.h"
#include "memory_device.h"
#include "model/player/player.h"
#include "model/world/stored_forms.h"
#include "recording_ui.h"
#include "stored_bytes.h"
#include "zirk/data_io.h"
#include "simulation/day/game_model_services.h"
#include "simulation/day/world_day.h"
#include "test_support.h"
#include "zirk/folder.h"
#include "zirk/game_random.h"

namespace continuation {

namespace fs = std::filesystem;

// The world's name and its league folder.
inline constexpr const char* GAME_NAME = "Continued";
inline constexpr const char* FOLDER_NAME = "Continued.lg";

// The moments of a season the cases save at, in no particular order of the calendar.
enum CASE : int32_t {
    CASE_PRESEASON = 0,
    CASE_MID_SEASON,
    CASE_TRADE_DEADLINE,
    CASE_PLAYOFFS,
    CASE_DRAFT,
    CASE_NEW_YEAR,
    CASE_COUNT
};
inline const char* case_name(int32_t which) {
    static const char* const names[CASE_COUNT] = {"preseason", "mid-season", "trade deadline",
                                                  "playoffs",  "draft",      "new year"};
    return which >= 0 && which < CASE_COUNT ? names[which] : "?";
}
// The days simulated after the load, each saved and compared (0: saved again as loaded).
inline const std::vector<int32_t>& days_after() {
    static const std::vector<int32_t> days{0, 1, 7, 30};
    return days;
}

// The program as its start-up leaves it, in user folders below root: "custom" with the shipped world data,
// storylines and logo templates, the saved games in saved_games, and the fonts started (a club made later
// gets its logo lettered in them, as in the program). Message boxes and notices are kept, never shown.
class PROGRAM_STATE {
public:
    PROGRAM_STATE(const std::string& root, const std::string& saved_games) {
        const std::string custom = root + "/custom";
        std::error_code ignored;
        if (!fs::exists(custom)) {
            fs::create_directories(custom);
            for (const char* data : {"database", "storylines", "logo_templates"})
                fs::copy(test_support::source_folder() + "/data/" + data, custom + "/" + data,
                         fs::copy_options::recursive, ignored);
        }
        fs::create_directories(saved_games, ignored);
        setenv("FENWOLD_HOME", root.c_str(), 1);
        define(custom, "$MYCUSTDATA");
        define(custom, "$MYAPPDATA");
        define(saved_games, "$SAVEDGAMES");
        install_ui_services(&ui);
        install_game_model_services(&creation_player_services(), &creation_team_logo_services(),
                                    &creation_day_services());
        if (!is_font_system_started()) start_font_system();
    }
    ~PROGRAM_STATE() { install_ui_services(nullptr); }
    PROGRAM_STATE(const PROGRAM_STATE&) = delete;
    PROGRAM_STATE& operator=(const PROGRAM_STATE&) = delete;

    static void define(const std::string& path, const char* alias) {
        FOLDER folder;
        folder.set_absolute_path(path.c_str());
        define_folder_macro(alias, folder);
    }

    test_support::RECORDING_UI ui;
};

// One day of the day driver; a notice for the user (nobody is there) is cleared.
inline bool next_day(DATABASE& database) {
    WORLD_DAY day(database);
    const bool moved = day.simulate_day(false);
    while (is_notice_pending()) clear_pending_notice();
    return moved;
}

inline LEAGUE* top_league(DATABASE& database) {
    for (int32_t i = 0; database.world != nullptr && i < database.world->leagues.get_count(); ++i) {
        auto* league = database.world->leagues.get_as<LEAGUE>(i);
        if (league != nullptr && league->parent_league_id == 0) return league;
    }
    return nullptr;
}

// The world's saved files of a league folder, by name, with each header's write time and check blanked.
inline std::map<std::string, std::string> saved_files(const std::string& league_folder) {
    std::map<std::string, std::string> files;
    for (const std::string& name : saved_world_files()) {
        const std::string path = league_folder + "/" + name;
        if (fs::exists(path)) files[name] = test_support::without_dat_write_time(test_support::read_file(path));
    }
    return files;
}

// The world's saved files copied from one league folder to another (made when missing).
inline bool copy_saved_files(const std::string& from, const std::string& to) {
    std::error_code failed;
    fs::create_directories(to, failed);
    for (const std::string& name : saved_world_files()) {
        if (!fs::exists(from + "/" + name)) continue;
        fs::copy_file(from + "/" + name, to + "/" + name, fs::copy_options::overwrite_existing, failed);
        if (failed) return false;
    }
    return true;
}

// Diagnostics: with CONTINUATION_DEBUG_FOLDER set the test keeps its folders there, and every saved and
// loaded world also writes each of its records (as the current writer writes it) to a file of its case
// folder; `continuation_load --diff A B` names the records two such files hold differently.
inline bool keeping_records() { return std::getenv("CONTINUATION_DEBUG_FOLDER") != nullptr; }

using RECORDS = std::map<std::string, std::string>;

inline std::string written_record(DATA_DEVICE_CLIENT& record) {
    test_support::MEMORY_DEVICE device;
    const STORED_FORMS forms = current_stored_forms();
    DATA_IO io(device, DATA_IO::WRITING, forms);
    io(record);
    return device.text();
}

// Every record of a loaded world as the current writer writes it, by kind and id.
inline RECORDS records_of(DATABASE& database) {
    RECORDS records;
    if (database.world != nullptr) records["world"] = written_record(*database.world);
    for (int32_t i = 1; i <= database.players.get_count(); ++i)
        if (PLAYER* player = database.get_player(i)) records["player " + std::to_string(i)] = written_record(*player);
    const auto each = [&](PTRARRAY& list, const char* kind) {
        for (int32_t i = 0; i < list.get_count(); ++i)
            if (auto* record = list.get_as<DATA_DEVICE_CLIENT>(i))
                records[std::string(kind) + " " + std::to_string(i)] = written_record(*record);
    };
    if (database.world != nullptr) {
        each(database.world->leagues, "league");
        each(database.world->league_events, "event");
        each(database.world->nations, "nation");
    }
    if (database.storyline_engine) {
        each(database.storyline_engine->storylines, "storyline");
        each(database.storyline_engine->ongoing_stories, "story");
    }
    each(database.teams, "team");
    each(database.coaches, "coach");
    each(database.contract_offers, "offer");
    each(database.trades, "trade");
    each(database.messages, "message");
    each(database.human_managers, "manager");
    return records;
}


inline void write_records(const RECORDS& records, const std::string& path) {
    std::string bytes;
    for (const auto& [name, record] : records) bytes += name + "\n" + std::to_string(record.size()) + "\n" + record;
    test_support::write_file(path, bytes);
}

inline RECORDS read_records(const std::string& path) {
    const std::string bytes = test_support::read_file(path);
    RECORDS records;
    size_t at = 0;
    while (at < bytes.size()) {
        const size_t name_end = bytes.find('\n', at);
        const size_t size_end = bytes.find('\n', name_end + 1);
        if (name_end == std::string::npos || size_end == std::string::npos) break;
        const size_t size = std::stoul(bytes.substr(name_end + 1, size_end - name_end - 1));
        records[bytes.substr(at, name_end - at)] = bytes.substr(size_end + 1, size);
        at = size_end + 1 + size;
    }
    return records;
}

// Every record of the world written to path by a copy of this process (paging in retired players changes
// what the day does with them).
inline void write_records_of_copy(DATABASE& database, const std::string& path) {
    const pid_t child = fork();
    if (child == 0) {
        write_records(records_of(database), path);
        _exit(0);
    }
    int status = 0;
    if (child > 0) waitpid(child, &status, 0);
}

// The world as it stands saved into a league folder of its own below saved_games (with the rest of its
// league folder copied there first: its logs, pictures and the files a save reads), by a copy of this process,
// so that the world that goes on is never saved. False when the copy could not save it.
// The game's generator as the world was saved: a load does not put it back (a program draws from the time of
// day), so the loader of a case goes on from the state its saved copy left here.
inline std::string random_state_file(const std::string& saved_games) { return saved_games + "/random_state"; }
inline bool write_random_state(const std::string& saved_games) {
    std::ofstream out(random_state_file(saved_games));
    out << current_random_source().get_state() << "\n";
    return static_cast<bool>(out);
}
inline bool read_random_state(const std::string& saved_games, uint32_t& state) {
    std::ifstream in(random_state_file(saved_games));
    return static_cast<bool>(in >> state);
}

inline bool save_copy_of_world(DATABASE& database, const std::string& current_league_folder,
                               const std::string& saved_games) {
    const pid_t child = fork();
    if (child < 0) return false;
    if (child == 0) {
        std::error_code failed;
        fs::create_directories(saved_games, failed);
        fs::copy(current_league_folder, saved_games + "/" + FOLDER_NAME,
                 fs::copy_options::recursive | fs::copy_options::overwrite_existing, failed);
        PROGRAM_STATE::define(saved_games, "$SAVEDGAMES");
        if (keeping_records()) write_records(records_of(database), saved_games + "/records");
        const bool saved = !failed && write_random_state(saved_games) && database.create_league_folders() &&
                           database.save_database(false);
        _exit(saved ? 0 : 1);
    }
    int status = 0;
    if (waitpid(child, &status, 0) != child) return false;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace continuation
