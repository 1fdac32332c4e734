// Backups of a saved world and their restore.
#include "database/database_backup.h"
#include "database/saved_game_entry.h"

#include <strings.h>
#include <sys/stat.h>

#include <algorithm>
#include <ctime>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "database/database.h"
#include "model/world/world.h"
#include "mytools/ui_services.h"
#include "zirk/config_file.h"
#include "zirk/folder.h"

namespace fs = std::filesystem;

namespace {

// The world's generated report folders (the database's folders of "news/html"), never backed up; the text
// logs of "news/txt/leagues" and the like are kept.
constexpr const char* REPORT_FOLDERS[] = {"players", "teams", "coaches", "leagues", "reports", "temp", "history"};

// One set of settings handed unchanged through the whole recursion of copy_tree. counts must point
// at a live BACKUP_COUNTS before the walk starts, since it is dereferenced without a check; root
// stays the top of the source tree, however deep the walk is.
struct TREE_COPY {
    int64_t threshold = 0;
    std::vector<std::string> skipped;  // folder paths left out, compared ignoring case
    BACKUP_COUNTS* counts = nullptr;
    fs::path root;

    // Whole paths are compared, not folder names: with the root /w, /w/News/HTML/Temp is skipped,
    // while /w/temp or /w/news/txt/leagues is still copied.
    bool is_skipped(const fs::path& folder) const {
        for (const std::string& path : skipped)
            if (strcasecmp(folder.c_str(), path.c_str()) == 0) return true;
        return false;
    }
};

// Copies one file over the target, which ends writable by its owner.
bool copy_one_file(const fs::path& from, const fs::path& to) {
    std::error_code error;
    if (fs::exists(fs::symlink_status(to, error))) {
        // A read-only target from an earlier copy would refuse to be overwritten, so the owner's
        // rights are added first. A failure here is dropped by the clear below, and copy_file
        // alone decides the outcome.
        fs::permissions(to, fs::perms::owner_read | fs::perms::owner_write, fs::perm_options::add, error);
        error.clear();
    }
    if (!fs::copy_file(from, to, fs::copy_options::overwrite_existing, error) || error) return false;
    // The copy can take over the mode of a read-only source, so the rights are added again once it
    // is done.
    fs::permissions(to, fs::perms::owner_read | fs::perms::owner_write, fs::perm_options::add, error);
    return !error;
}

// Walks depth first and stops at the first failure, leaving earlier copies and counts in place. It
// creates subfolders but not the target itself, which must already exist. Nothing is ever deleted
// from the target, so files that are gone from the source remain there.
bool copy_tree(const TREE_COPY& copy, const fs::path& source, const fs::path& target) {
    std::error_code error;
    fs::directory_iterator entries(source, error);
    if (error) return false;
    // Name order, so a copy repeats exactly.
    std::vector<fs::directory_entry> sorted;
    for (const fs::directory_entry& entry : entries) sorted.push_back(entry);
    std::sort(sorted.begin(), sorted.end(),
              [](const fs::directory_entry& a, const fs::directory_entry& b) { return a.path() < b.path(); });
    // Kept per call, so each folder announces itself at most once, and a folder holding only
    // subfolders not at all.
    bool message_set = false;
    for (const fs::directory_entry& entry : sorted) {
        struct stat facts {};
        // A symbolic link is neither followed nor copied.
        if (lstat(entry.path().c_str(), &facts) != 0 || S_ISLNK(facts.st_mode)) continue;
        if (S_ISDIR(facts.st_mode)) {
            if (copy.is_skipped(entry.path())) continue;
            const fs::path sub = target / entry.path().filename();
            // Made before descending, so empty folders appear in the target too. The return value
            // is false for a folder that already exists, which is why the error code and
            // is_directory are tested instead.
            fs::create_directories(sub, error);
            if (error || !fs::is_directory(sub)) return false;
            if (!copy_tree(copy, entry.path(), sub)) return false;
            continue;
        }
        if (!S_ISREG(facts.st_mode)) continue;
        if (!message_set) {
            message_set = true;
            // The top folder is relative to itself as ".", which is shown as nothing: "Copying
            // ...". A folder below it gives, for example, "Copying news/txt...".
            const std::string relative = fs::relative(source, copy.root, error).generic_string();
            ui_services().set_progress_message(("Copying " + (relative == "." ? std::string() : relative) + "...").c_str());
        }
        BACKUP_COUNTS& counts = *copy.counts;
        ++counts.total_files;
        const int64_t time = static_cast<int64_t>(facts.st_mtime);
        // Taken before the threshold test so that unchanged files count as well. Otherwise a run
        // that copies nothing would report 0, and storing that would make the next backup copy
        // nearly everything.
        if (time > counts.newest_time) counts.newest_time = time;
        // With a threshold of 1000 and files of times 900, 1000 and 1001, the totals are 3 seen, 1
        // copied, newest 1001. A following run with 1001 as its threshold copies none of them.
        if (time <= copy.threshold) continue;
        if (!copy_one_file(entry.path(), target / entry.path().filename())) return false;
        ++counts.copied_files;
    }
    return true;
}

bool report(const char* text) {
    error_msgbox(text);
    return false;
}

// The setting "path_backups" of "paths.cfg", empty when there is none.
std::string configured_backup_path() {
    if (!is_known_folder_path("$USERPREFS")) return "";
    FOLDER preferences;
    if (!preferences.set_path("$USERPREFS")) return "";
    CONFIG_FILE paths(preferences, "paths.cfg", false);
    char value[CONFIG_VALUE_SIZE] = {};
    if (!paths.get_value("path_backups", value)) return "";
    std::string text(value);
    // One surrounding pair of quotes is removed, so "/data/sets" in quotes becomes /data/sets. The
    // size test keeps a lone quote character from being taken for both ends of a pair.
    if (text.size() >= 2 && text.front() == '"' && text.back() == '"') text = text.substr(1, text.size() - 2);
    return text;
}

}  // namespace

bool copy_backup_tree(const FOLDER& source, const FOLDER& target, int64_t threshold, bool skip_reports,
                      BACKUP_COUNTS& counts) {
    TREE_COPY copy;
    copy.threshold = threshold;
    copy.counts = &counts;
    copy.root = source.get_os_path();
    // The skipped paths are built from the same root string the walk starts from, so they match
    // the paths the directory iterator yields.
    if (skip_reports)
        for (const char* report : REPORT_FOLDERS) copy.skipped.push_back((copy.root / "news/html" / report).string());
    return copy_tree(copy, copy.root, fs::path(target.get_os_path()));
}

bool find_backup_root(FOLDER& root, const char* unusable_setting) {
    const std::string configured = configured_backup_path();
    if (!configured.empty()) {
        std::error_code error;
        const fs::path path(configured);
        // Only an absolute path is created; a relative one would depend on the working directory.
        // The error is not looked at here, because the is_directory test below settles whether the
        // folder is usable.
        if (path.is_absolute()) fs::create_directories(path, error);
        FOLDER chosen;
        if (path.is_absolute() && fs::is_directory(path, error) && chosen.set_absolute_path(configured.c_str())) {
            root = chosen;
            return true;
        }
        // No return here: an unusable setting falls through to the default folder.
        error_msgbox(unusable_setting);
    }
    FOLDER user;
    if (!is_known_folder_path("$MYUSERDATA") || !user.set_path("$MYUSERDATA", false, nullptr, true))
        return report("make_backup_of_database - could not open folder DMPT_USER_DATA");
    if (!user.enter_folder("backups", true)) return report("make_backup_of_database - could not open or create folder /backups");
    root = user;
    return true;
}

bool world_backup_folder(FOLDER& folder, bool* made) {
    if (made != nullptr) *made = false;
    if (gs_game_database == nullptr) return false;
    // From here on folder holds the backup root, and it keeps that value if a later step returns
    // false.
    if (!find_backup_root(folder)) return false;
    // Named after the league folder it copies ("<game>.lg"), as the restore lists the sets.
    const std::string name = gs_game_database->get_league_folder_name().c_str();
    if (name.empty()) return report("make_backup_of_database - could not open or create game backup folder");
    // Has to be asked before enter_folder, which creates the folder and would make every set look
    // old.
    const bool existed = folder.file_exists(name.c_str());
    if (!folder.enter_folder(name.c_str(), true))
        return report("make_backup_of_database - could not open or create game backup folder");
    if (made != nullptr) *made = !existed;
    return true;
}

std::string backup_summary(const BACKUP_COUNTS& counts) {
    return "\nTotal number of files: " + std::to_string(counts.total_files) +
           "\nNumber of changed or new files: " + std::to_string(counts.copied_files) + "\n";
}

bool make_backup_of_database(bool full, int32_t auto_close_seconds) {
    if (gs_game_database == nullptr || gs_game_database->world == nullptr) return false;
    const FOLDER* world_folder = gs_game_database->get_league_folder();
    if (world_folder == nullptr) return false;
    FOLDER backup;
    bool made = false;
    if (!world_backup_folder(backup, &made)) return false;
    WORLD& world = *gs_game_database->world;
    // A backup folder made now (a new backup root, or the world's first backup) takes every file: the world's
    // last backup went elsewhere.
    const int64_t threshold = full || made ? 0 : static_cast<int64_t>(world.reserved_option_a);
    ui_services().show_progress_dialog("Please wait, making backup of the database...", "Please wait...", 0, false);
    BACKUP_COUNTS counts;
    const bool copied = copy_backup_tree(*world_folder, backup, threshold, true, counts);
    if (copied) {
        // The fields move only after a complete copy. After a failure the old threshold stands, so
        // the next run picks up the same changed files again.
        world.reserved_option_a = static_cast<int32_t>(counts.newest_time);
        world.reserved_date_a = world.current_date;
        world.reserved_date_b.set_to_now();
        note_saved_game_backup(*gs_game_database);
    }
    // Closed on both paths before any message box opens.
    ui_services().close_progress_dialog();
    if (!copied) return report("Error during backup function. The backup could not be updated!");
    const std::string text = "Successfully updated the database backup.\n" + backup_summary(counts);
    msgbox("Information", text.c_str(), MSGBOX_OK, auto_close_seconds);
    return true;
}

bool restore_database_backup(const FOLDER& backup_set, const FOLDER& target, const char* set_name,
                             const char* target_name) {
    // The loaded world would be saved over the restored files when the program ends: it goes first.
    bool freed = false;
    if (gs_game_database != nullptr && gs_game_database->world != nullptr) {
        const FOLDER* loaded = gs_game_database->get_league_folder();
        std::error_code error;
        // Compares the folders themselves rather than their spelling, so two different paths to
        // one folder match. An error, such as a target that does not exist, yields false and the
        // world stays loaded.
        if (loaded != nullptr && fs::equivalent(fs::path(loaded->get_os_path()), fs::path(target.get_os_path()), error)) {
            gs_game_database->free_database();
            freed = true;
        }
    }
    ui_services().show_progress_dialog("Please wait, restoring database...", "Please wait...", 0, false);
    BACKUP_COUNTS counts;
    // The threshold -1 lets even a file with time 0 through, and no folder is skipped. Files in
    // the target that the set lacks are left as they are.
    const bool copied = copy_backup_tree(backup_set, target, -1, false, counts);
    ui_services().close_progress_dialog();
    if (!copied) return report("Error during backup function. The backup could not be updated!");
    // A null name is replaced by an empty text, as appending a null pointer to a string is
    // undefined.
    std::string text = std::string("Successfully restored the backup set '") + (set_name != nullptr ? set_name : "") +
                       "' to '" + (target_name != nullptr ? target_name : "") + "'.";
    if (freed) text += "\nThe game was closed without saving; load it again to continue.";
    text += "\n" + backup_summary(counts);
    msgbox("Database Backup", text.c_str(), MSGBOX_OK, 0);
    return true;
}
