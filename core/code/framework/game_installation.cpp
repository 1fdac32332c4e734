// Installation of the customisable game data: the archives of "default_data", the patches and the
// fatal start-up error.
#include "framework/game_installation.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "framework/progress_dialog.h"
#include "mytools/file_utilities.h"
#include "mytools/info_box.h"
#include "mytools/log_file.h"
#include "wm_system.h"
#include "zirk/config_file.h"
#include "zirk/engine_messages.h"
#include "zirk/folder.h"
#include "zirk/tar_file.h"

// Unpacks tar archives and copies schedules into the data folders, and uses file times kept in
// "app.cfg" to decide whether that is needed. folders_files_request_installation compares the
// times of the two folders files with the kept ones; install_basic_user_data acts only while
// request_install_basic_user_data is set and afterwards stores the new times. Patches carry their
// own date key, which the basic installation resets to 0, so patches must be installed after it to
// land on the fresh data in the same start. Failed archives do not stop the run: they are logged
// and collected in g_patch_report.
bool request_install_basic_user_data = false;
// Grows by one entry per failed archive, each starting with a line break; nothing here empties it,
// so it holds the failures of all installations since the start.
std::string g_patch_report;

namespace {

constexpr const char* INSTALL_LOG_NAME = "install_game_files";
constexpr const char* DEFAULT_DATA_FOLDER = "default_data";
constexpr const char* PATCHES_FOLDER = "patches";
constexpr const char* PATCH_FAILED = "\nPatch installation failed: ";
// Progress call-backs of an archive: every 50 files, or once a second.
constexpr int32_t INSTALL_PROGRESS_STEP = 50;
constexpr uint32_t INSTALL_PROGRESS_INTERVAL = 1000;

// Borrowed, not owned: whoever sets it must set null again before the settings file goes away,
// because the two functions below use it without further checks.
CONFIG_FILE* installation_config = nullptr;

// Reads and writes an "app.cfg" key: the start-up's settings file, else "app.cfg" in "$MYPREFDATA".
bool read_config_int(const char* key, int32_t& value) {
    // Cleared first, so a caller that ignores the result still finds 0 when the preferences folder
    // is unknown.
    value = 0;
    if (installation_config != nullptr) return installation_config->get_int(key, value);
    if (!is_known_folder_path("$MYPREFDATA")) return false;
    CONFIG_FILE config(FOLDER("$MYPREFDATA"), "app.cfg", false);
    return config.get_int(key, value);
}

bool write_config_int(const char* key, int32_t value) {
    if (installation_config != nullptr) return installation_config->set_int_value(key, value);
    if (!is_known_folder_path("$MYPREFDATA")) return false;
    CONFIG_FILE config(FOLDER("$MYPREFDATA", true), "app.cfg", false);
    return config.set_int_value(key, value);
}

// The file's modification time; 0 when it cannot be read.
int32_t file_time_of(const FOLDER& folder, const char* name) {
    int64_t seconds = 0;
    return get_file_time(name, folder, seconds) ? static_cast<int32_t>(seconds) : 0;
}

// The alias is checked first, so set_path is not called for an unknown one and the folder then
// stays as it was.
bool open_alias(FOLDER& folder, const char* alias) { return is_known_folder_path(alias) && folder.set_path(alias); }

// The times of the two folders files in the program's data folder (0 for a missing one).
void folders_file_times(int32_t& default_time, int32_t& custom_time) {
    FOLDER app_data;
    const bool have_app_data = open_alias(app_data, "$MYAPPDATA");
    default_time = have_app_data ? file_time_of(app_data, "default_folders.ini") : 0;
    custom_time = have_app_data ? file_time_of(app_data, "custom_folders.ini") : 0;
}


}  // namespace

// Beside the program (a build), else in the program's data folder (an installation).
bool open_default_data_folder(FOLDER& folder) {
    // Each round sets the path anew from the alias, so a failed first try does not affect the
    // second. The folder is meaningful to the caller only when the result is true.
    for (const char* alias : {"$MYAPP", "$MYAPPDATA"}) {
        if (open_alias(folder, alias) && folder.enter_folder(DEFAULT_DATA_FOLDER, false)) return true;
    }
    return false;
}

bool open_preset_game_folder(FOLDER& folder, const char* name) {
    // The first place that has the named game wins, so a preset in the customisable data hides one
    // of the same name beside the program or in its data folder.
    for (const char* alias : {"$MYCUSTDATA", "$MYAPP", "$MYAPPDATA"}) {
        if (open_alias(folder, alias) && folder.enter_folder("quickstart_games", false) &&
            folder.enter_folder(name, false))
            return true;
    }
    return false;
}

namespace {

// The progress window's title of an archive.
std::string archive_title(const std::string& name) {
    // The test is for a prefix, so a longer name such as "cust_data.tar.old" gets this title too.
    if (name.rfind("cust_data.tar", 0) == 0) return "Updating customizable game data files";
    if (name.rfind("app_data.tar", 0) == 0) return "Updating game data files";
    std::string title;
    for (size_t i = 0; i < name.size(); ++i) {
        // Skips ".tar" wherever it stands: i moves by 3 here and by 1 in the loop header, four
        // characters together. With underscores turned into spaces and the first letter raised,
        // "old_teams.tar" becomes "Old teams".
        if (name.compare(i, 4, ".tar") == 0) {
            i += 3;
            continue;
        }
        title += name[i] == '_' ? ' ' : name[i];
    }
    // The cast to unsigned char is needed because toupper is undefined for negative values, which
    // a plain char can have for non-ASCII letters.
    if (!title.empty()) title[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(title[0])));
    return title;
}

// Adapts the archive's call-back, which passes only the file count, to the progress window's
// function, which takes a further argument.
void install_progress(int32_t files) { install_progress_callback(nullptr, files); }

void report_failure(const std::string& text) {
    add_to_log_file(INSTALL_LOG_NAME, text.c_str(), true);
    g_patch_report += PATCH_FAILED + text;
}

}  // namespace

void set_installation_config(CONFIG_FILE* config) { installation_config = config; }

std::string archive_progress_title(const char* archive_name) {
    return archive_title(archive_name != nullptr ? archive_name : "");
}

// Unpacks each ".tar" file of the source folder into the target. The result is true also for a
// folder without archives and after failed ones; what went wrong is found in g_patch_report and
// the log.
bool install_game_files(FOLDER& source, FOLDER& target, bool show_progress) {
    // The archives in byte order of their names, whatever order the file system lists them in.
    std::vector<std::string> archives;
    // The names are collected and the search closed before the first archive is opened. Byte order
    // puts capitals first: "B.tar" is unpacked before "a.tar".
    FOLDER_SEARCH* search = source.open_search(".tar", true, MATCH_ENDS_WITH, true);
    FOLDER_SEARCH_RESULT found;
    while (FOLDER::search_next(search, found))
        if (found.is_folder == 0) archives.emplace_back(found.name);
    FOLDER::close_search(search);
    std::sort(archives.begin(), archives.end());
    const std::string source_name = source.get_folder_name();
    if (archives.empty()) {
        add_to_log_file(INSTALL_LOG_NAME, ("Did not find any .tar files in folder /" + source_name + "...").c_str(),
                        false);
        return true;
    }
    add_to_log_file(INSTALL_LOG_NAME,
                    ("Found .tar files in folder /" + source_name + ", starting installation:").c_str(), false);
    for (const std::string& name : archives) {
        add_to_log_file(INSTALL_LOG_NAME, ("Installing " + name).c_str(), false);
        if (show_progress)
            show_progress_dialog(archive_title(name).c_str(),
                                 "Installing game data. Preparing installation, please wait...", 0, false);
        const std::string path = source.get_file_path(name.c_str());
        TAR_FILE tar;
        // A failed archive is reported and the loop goes on with the next. Only an opened one is
        // closed, while the progress window is closed on both paths.
        if (!tar.open_for_reading(name.c_str(), source)) {
            report_failure("Could not open tar file " + path);
        } else {
            if (show_progress) tar.set_progress_callback(install_progress, INSTALL_PROGRESS_STEP, INSTALL_PROGRESS_INTERVAL);
            if (tar.unpack_all(target)) {
                add_to_log_file(INSTALL_LOG_NAME,
                                ("Updated or added files from " + source_name +
                                 " folder. Number of files: " + std::to_string(tar.get_file_count()))
                                    .c_str(),
                                true);
            } else {
                add_to_log_file(INSTALL_LOG_NAME, tar.get_error_text().c_str(), true);
                report_failure("Could not unpack archive " + path);
            }
            tar.close();
        }
        if (show_progress) close_progress_dialog();
    }
    return true;
}

// Installs the patch of one kind if its file time differs from the recorded one. True means that
// it was unpacked now; false covers an unknown or null kind, no patch, one already installed and a
// failure.
bool install_patch_archive(const char* kind) {
    struct PATCH_KIND {
        const char* kind;
        const char* archive;
        const char* date_key;
        const char* target;
        bool show_progress;
    };
    // Each kind has its own archive, date key and target, so installing one never marks the other
    // as done. Only the customisable data shows a progress window.
    static constexpr PATCH_KIND kinds[] = {
        {"app_data", "app_data.tar", "app_data_patch_file_date", "$MYAPPDATA", false},
        {"cust_data", "cust_data.tar", "cust_data_patch_file_date", "$MYCUSTDATA", true},
    };
    const PATCH_KIND* patch = nullptr;
    for (const PATCH_KIND& entry : kinds)
        if (kind != nullptr && std::strcmp(kind, entry.kind) == 0) patch = &entry;
    if (patch == nullptr) return false;
    add_to_log_file("startup", (std::string("Looking for ") + patch->kind + " patches...").c_str(), false);

    FOLDER patches;
    if (!open_default_data_folder(patches) || !patches.enter_folder(PATCHES_FOLDER, false) ||
        !patches.file_exists(patch->archive))
        return false;
    int32_t installed = 0;
    read_config_int(patch->date_key, installed);
    // Tests for a difference, not for a newer time: an archive replaced by an older one is
    // installed as well. After a reset to 0 any readable time differs, which is how
    // install_basic_user_data forces a repeat.
    if (file_time_of(patches, patch->archive) == installed) return false;  // installed already

    FOLDER target;
    if (!open_alias(target, patch->target)) {
        info_box("Patch %s found, but could not open target folder %s", patch->archive, patch->target);
        return false;
    }
    add_to_log_file("logo_displaying", (std::string("Installing /patches/") + patch->archive + "...").c_str(), false);
    // Only this archive of the patches folder: the other kind's patch has its own date.
    bool unpacked = false;
    if (patch->show_progress)
        show_progress_dialog(archive_title(patch->archive).c_str(),
                             "Installing game data. Preparing installation, please wait...", 0, false);
    TAR_FILE tar;
    const std::string path = patches.get_file_path(patch->archive);
    if (!tar.open_for_reading(patch->archive, patches)) {
        report_failure("Could not open tar file " + path);
    } else {
        if (patch->show_progress)
            tar.set_progress_callback(install_progress, INSTALL_PROGRESS_STEP, INSTALL_PROGRESS_INTERVAL);
        unpacked = tar.unpack_all(target);
        if (unpacked) {
            add_to_log_file(INSTALL_LOG_NAME,
                            ("Updated or added files from " + std::string(patches.get_folder_name()) +
                             " folder. Number of files: " + std::to_string(tar.get_file_count()))
                                .c_str(),
                            true);
        } else {
            add_to_log_file(INSTALL_LOG_NAME, tar.get_error_text().c_str(), true);
            report_failure("Could not unpack archive " + path);
        }
        tar.close();
    }
    if (patch->show_progress) close_progress_dialog();
    add_to_log_file("logo_displaying", (std::string("Finished installing /patches/") + patch->archive).c_str(),
                    false);
    // A patch that did not unpack keeps its old date, so the next start tries it again.
    if (!unpacked) return false;
    // Recorded only after unpacking succeeded. If the date cannot be stored, an error box appears
    // but the result is still true, as the files are in place; the next start finds the old date
    // and unpacks the archive again.
    const int32_t time = file_time_of(patches, patch->archive);
    // Both kinds say the same text.
    if (time == 0 || !write_config_int(patch->date_key, time))
        show_error_box("%s", "Error, could not write app_data_patch_file_date to config file!");
    return true;
}

void install_patches(const char* kind) { install_patch_archive(kind); }

void install_basic_user_data() {
    if (!request_install_basic_user_data) return;
    FOLDER custom;
    if (!open_alias(custom, "$MYCUSTDATA")) fatal_error_exit("Could not open folder cust data. Please reinstall Fenwold Baseball.");
    // A copy enters the subfolder, so that custom itself still points to the top of the
    // customisable data, where the archives are unpacked further down. The default folder is
    // handled the same way.
    FOLDER custom_schedules(custom);
    if (!custom_schedules.enter_folder("schedules", true))
        fatal_error_exit("Could not create folder schedules. Please reinstall Fenwold Baseball.");
    FOLDER defaults;
    if (!open_default_data_folder(defaults))
        fatal_error_exit("Could not open user default folder. Please reinstall Fenwold Baseball.");
    FOLDER default_schedules(defaults);
    if (!default_schedules.enter_folder("schedules", false))
        fatal_error_exit("Could not open user default schedules folder. Please reinstall Fenwold Baseball.");

    show_progress_dialog("Installing game files...", "Please wait...", 0, false);
    const bool copied = copy_folder(default_schedules, custom_schedules, false, false);
    // Closed before the result is looked at, so the progress window is gone when the fatal error
    // is shown; install_game_files then opens its own for each archive.
    close_progress_dialog();
    if (!copied)
        fatal_error_exit("Could not copy file schedule files to user data folder. Please reinstall Fenwold Baseball.");

    install_game_files(defaults, custom, true);

    // The request is dropped and the times are stored only at the end. A fatal exit above leaves
    // the old times in place, so the next comparison asks for the installation again.
    request_install_basic_user_data = false;
    int32_t default_time = 0;
    int32_t custom_time = 0;
    folders_file_times(default_time, custom_time);
    if (!write_config_int("default_ini_date", default_time))
        show_error_box("Error, could not write disk_default_ini_date to config file!");
    if (!write_config_int("custom_ini_date", custom_time))
        show_error_box("Error, could not write disk_custom_ini_date to config file!");
    // A present customisable-data patch is installed again over the fresh data.
    write_config_int("cust_data_patch_file_date", 0);
    wm_refresh_all_areas();
}

void fatal_startup_error(const char* log_text, const char* message) {
    // The start-up's log lines, then the message they led to. The whole text stays within what the engine's
    // fatal exit shows: a long log gives up its oldest lines, never the message.
    constexpr size_t SHOWN = 4000;
    const std::string ending = message != nullptr ? std::string(message) + "\n" : std::string();
    std::string log = log_text != nullptr ? std::string(log_text) + "\n" : std::string();
    if (log.size() + ending.size() > SHOWN) {
        // With a message of 99 characters the ending has 100, so 3900 remain for the log; a log of
        // 5000 loses its first 1100. An ending of 4000 or more leaves no log at all.
        const size_t keep = ending.size() < SHOWN ? SHOWN - ending.size() : 0;
        log.erase(0, log.size() - keep);
        // The cut usually falls inside a line, so the rest of that line goes too, unless its line
        // break is the last character and nothing would remain.
        const size_t line = log.find('\n');
        if (line != std::string::npos && line + 1 < log.size()) log.erase(0, line + 1);
    }
    const std::string text = log + ending;
    // The log gets the message; standard error, the log and (with a display) the system box get the whole
    // text through the engine's fatal exit, which also closes the main window.
    if (message != nullptr) add_to_log_file("startup", message, true);
    // Passed through "%s" because the log may contain percent signs, which would otherwise be read
    // as format directives.
    fatal_error_exit("%s", text.c_str());
    // Makes sure that this function never returns to the start-up, even if the call above did.
    std::exit(FATAL_EXIT_CODE);
}

// Either time differing is enough: with kept times 100 and 50, files of 100 and 60 ask for the
// installation. The reason stays empty when nothing changed, and is filled in when both files are
// missing, although the answer is false then too.
bool folders_files_request_installation(CONFIG_FILE& app, std::string& why) {
    why.clear();
    int32_t default_time = 0;
    int32_t custom_time = 0;
    folders_file_times(default_time, custom_time);
    int32_t kept_default = 0;
    int32_t kept_custom = 0;
    app.get_int("default_ini_date", kept_default);
    app.get_int("custom_ini_date", kept_custom);
    // Two missing files would equal two kept zeros; the last condition sends that case on to the
    // next test, so that it gets its own reason.
    if (default_time == kept_default && custom_time == kept_custom && (default_time != 0 || custom_time != 0))
        return false;
    if (default_time == 0 && custom_time == 0) {
        why = "Set request_install_basic_user_data NOT set because both ini files are missing";
        return false;
    }
    why = "Set request_install_basic_user_data to TRUE because ini file dates not identical with dates in app.cfg";
    return true;
}
