// Shared by the round-trip tests: the files a saved world keeps in its league folder, and which of them a
// round trip changed.
#pragma once

#include <filesystem>
#include <map>
#include <set>
#include <string>

#include "database/database.h"
#include "database/save_transaction.h"
#include "test_support.h"
#include "zirk/folder.h"

namespace test_support {

// The world's saved files (those of the league folder and its sub-folders but the import_export folder and
// the backup of the save before), by their paths inside it; the write time of the data files blanked.
inline std::map<std::string, std::string> saved_world_files(DATABASE& database) {
    namespace fs = std::filesystem;
    const fs::path league = fs::path(database.get_league_folder()->get_os_path()).lexically_normal();
    std::set<fs::path> passed_over = {(league / AUTO_SAVE_FOLDER_NAME).lexically_normal()};
    if (const FOLDER* exchange = database.get_folder(LEAGUE_FOLDER_IMPORT_EXPORT); exchange != nullptr)
        passed_over.insert(fs::path(exchange->get_os_path()).lexically_normal());
    std::map<std::string, std::string> files;
    for (auto entry = fs::recursive_directory_iterator(league); entry != fs::recursive_directory_iterator(); ++entry) {
        if (entry->is_directory() && passed_over.count(entry->path().lexically_normal()) != 0) {
            entry.disable_recursion_pending();
            continue;
        }
        if (!entry->is_regular_file()) continue;
        const std::string bytes = read_file(entry->path().string());
        files[fs::relative(entry->path(), league).string()] =
            entry->path().extension() == ".dat" ? without_dat_write_time(bytes) : bytes;
    }
    return files;
}

// The files that differ (or are new or gone), each with the first byte that differs; empty when none does.
// The names in passed may differ.
inline std::string changed_files(const std::map<std::string, std::string>& before,
                                 const std::map<std::string, std::string>& after,
                                 const std::set<std::string>& passed = {}) {
    std::string report;
    for (const auto& [name, bytes] : before) {
        if (passed.count(name) != 0) continue;
        const auto now = after.find(name);
        if (now == after.end()) {
            report += "\n  " + name + ": gone";
        } else if (now->second != bytes) {
            size_t at = 0;
            while (at < bytes.size() && at < now->second.size() && bytes[at] == now->second[at]) ++at;
            report += "\n  " + name + ": differs from byte " + std::to_string(at) + " (" +
                      std::to_string(bytes.size()) + " bytes, then " + std::to_string(now->second.size()) + ")";
        }
    }
    for (const auto& [name, bytes] : after)
        if (before.count(name) == 0 && passed.count(name) == 0) report += "\n  " + name + ": new";
    return report;
}

}  // namespace test_support
