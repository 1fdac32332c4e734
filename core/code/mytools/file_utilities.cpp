// Game-level file and folder operations: data files opened with retries, folder copies and deletes with progress, file dates.
#include "mytools/file_utilities.h"

#include <sys/stat.h>

#include <chrono>
#include <ctime>
#include <thread>

#include "mytools/app_framework_services.h"
#include "mytools/date_values.h"
#include "mytools/error_reports.h"
#include "mytools/ui_services.h"
#include "zirk/main_window.h"
#include "zirk/window_backend.h"
#include "zirk/zirk_string.h"

namespace {

// Waits the time out, pumping window messages meanwhile (the pump itself
// waits for input when idle).
void pumping_wait(int32_t milliseconds) {
    using clock = std::chrono::steady_clock;
    const clock::time_point end = clock::now() + std::chrono::milliseconds(milliseconds);
    for (;;) {
        pump_messages();
        const clock::time_point now = clock::now();
        if (now >= end) return;
        if (pump_wait_time == 0) {
            std::this_thread::sleep_for(std::min<clock::duration>(end - now, std::chrono::milliseconds(10)));
        }
    }
}

// Handles the window's waiting events without waiting for more.
void dispatch_waiting_messages() { get_platform_window().dispatch_events(); }

SAVELY_OPEN_WAIT savely_open_wait = pumping_wait;

// Plain data files: no byte-order byte, values as written.
constexpr int32_t PLAIN_ORDER = 0;

// True when the entry is a symbolic link (which is never followed into).
bool is_symbolic_link(const FOLDER& folder, const char* name) {
    struct stat st {};
    return lstat(folder.get_os_path(name).c_str(), &st) == 0 && S_ISLNK(st.st_mode);
}

// How far a folder copy has come, shared by the copies of its sub-folders.
struct COPY_PROGRESS {
    int32_t files_done = 0;
    int32_t shown_at = -1;  // files_done when the text was last shown
    bool new_line = true;   // the next file starts a new progress line (a folder's first file)
};

void show_copy_progress(const FOLDER& source, COPY_PROGRESS& progress) {
    const bool due = progress.files_done > 0 && progress.files_done % 100 == 0 &&
                     progress.files_done != progress.shown_at;
    if (!progress.new_line && !due) return;
    ZIRK_STRING text("Copying folder '");
    text.append(source.get_folder_name());
    text.append("'");
    if (progress.files_done > 0) {
        text.append(" (");
        text.append_int(progress.files_done);
        text.append(" files done)");
    }
    text.append("...");
    ui_services().set_progress_message(text.c_str());
    progress.new_line = false;
    progress.shown_at = progress.files_done;
}

bool copy_folder_tree(const FOLDER& source, const FOLDER& target, bool quiet, bool overwrite,
                      COPY_PROGRESS& progress) {
    FOLDER_SEARCH* search = source.open_search(nullptr, true, MATCH_ENDS_WITH, false);
    if (search == nullptr) return false;
    progress.new_line = true;  // each folder's first file names it
    bool result = true;
    FOLDER_SEARCH_RESULT entry;
    while (result && FOLDER::search_next(search, entry)) {
        if (entry.is_folder) {
            if (is_symbolic_link(source, entry.name)) continue;
            FOLDER sub_source(source);
            FOLDER sub_target(target);
            if (!sub_source.enter_folder(entry.name)) continue;  // gone meanwhile
            // A sub-folder that cannot be made in the target is a failed copy.
            result = sub_target.enter_folder(entry.name, true) &&
                     copy_folder_tree(sub_source, sub_target, quiet, overwrite, progress);
            progress.new_line = true;
            continue;
        }
        if (!quiet) show_copy_progress(source, progress);
        if (!overwrite && target.file_exists(entry.name)) continue;
        if (source.copy_file_to(entry.name, target, entry.name)) {
            target.make_file_writable(entry.name);
        } else {
            result = false;
        }
        dispatch_waiting_messages();
        ++progress.files_done;
    }
    FOLDER::close_search(search);
    return result;
}

ZIRK_STRING deleting_text(const char* name) {
    ZIRK_STRING text("Please wait... deleting folder '");
    text.append(name);
    text.append("'");
    return text;
}

CALENDAR_DATE& static_file_date() {
    static CALENDAR_DATE date;
    return date;
}

// The message of a file that no try opened: logged (quiet) or shown in an error box.
void report_not_opened(const char* function, const FOLDER& folder, const char* name, bool quiet) {
    ZIRK_STRING message(function);
    message.append(" - could not open file '");
    message.append(folder.get_folder_name());
    message.append("/");
    message.append(name != nullptr ? name : "");
    message.append("'");
    if (quiet) {
        silent_error_msg(message.c_str(), nullptr);
    } else {
        visible_error_msg(message.c_str());
    }
}

}  // namespace

void set_savely_open_wait(SAVELY_OPEN_WAIT wait) { savely_open_wait = wait ? wait : pumping_wait; }

DATA_FILE* open_data_file_savely(const FOLDER& folder, const char* name, int32_t mode, bool quiet) {
    const bool named = name != nullptr && name[0] != '\0';
    if (mode == SAVELY_READ && !folder.file_exists(name)) return nullptr;
    if (named) {
        DATA_FILE* file = folder.open_data_file(name, mode, PLAIN_ORDER);
        if (file != nullptr) return file;
        if (mode == SAVELY_WRITE) {
            folder.delete_file(name);
        } else if (mode == SAVELY_APPEND && !folder.file_exists(name)) {
            mode = SAVELY_WRITE;
        }
        // A file that opens but does not read as a data file (damaged compressed data, one inflating past
        // its limit) reads no better later: only a file that could not be opened at all is tried again.
        bool opens = false;
        if (mode == SAVELY_READ) {
            if (FILE* probe = folder.open_file(name, "rb")) {
                opens = true;
                std::fclose(probe);
            }
        }
        for (int32_t retry = 0; retry < SAVELY_OPEN_RETRIES && !opens; ++retry) {
            savely_open_wait(SAVELY_OPEN_WAIT_MS);
            file = folder.open_data_file(name, mode, PLAIN_ORDER);
            if (file != nullptr) return file;
        }
    }
    report_not_opened("open_data_file_savely", folder, name, quiet);
    return nullptr;
}

FILE* open_file_to_append_savely(const FOLDER& folder, const char* name, bool quiet) {
    // Opened for appending, a missing file is made by the same open and every write goes to the end:
    // one call to the system, without a seek or a second try for a new file. Unbuffered, each write
    // goes out as it is.
    const auto open_at_end = [&folder, name]() -> FILE* {
        FILE* file = folder.open_file(name, "ab", NAME_AS_SPELT);
        if (file == nullptr) return nullptr;
        if (std::setvbuf(file, nullptr, _IONBF, 0) != 0) {
            std::fclose(file);
            return nullptr;
        }
        return file;
    };
    if (name != nullptr && name[0] != '\0') {
        if (FILE* file = open_at_end()) return file;
        for (int32_t retry = 0; retry < SAVELY_OPEN_RETRIES; ++retry) {
            savely_open_wait(SAVELY_OPEN_WAIT_MS);
            if (FILE* file = open_at_end()) return file;
        }
    }
    report_not_opened("open_file_to_append_savely", folder, name, quiet);
    return nullptr;
}

bool copy_folder(const FOLDER& source, const FOLDER& target, bool quiet, bool overwrite) {
    COPY_PROGRESS progress;
    return copy_folder_tree(source, target, quiet, overwrite, progress);
}

void delete_folder_tree(const FOLDER& parent, const char* name, bool quiet, FOLDER_DELETE_COUNTS& counts) {
    if (name == nullptr || name[0] == '\0') return;
    if (is_symbolic_link(parent, name)) {
        // A link stands for its own entry only: remove the link.
        if (parent.remove_folder(name, false) || parent.delete_file(name)) {
            ++counts.files_deleted;
        } else {
            ++counts.files_left;
        }
        return;
    }
    FOLDER folder(parent);
    if (!folder.enter_folder(name)) return;
    const ZIRK_STRING text = deleting_text(name);
    if (!quiet) ui_services().show_progress_dialog("Deleting", text.c_str(), 0, false);

    FOLDER_SEARCH* search = folder.open_search(nullptr, true, MATCH_ENDS_WITH, false);
    FOLDER_SEARCH_RESULT entry;
    while (FOLDER::search_next(search, entry)) {
        if (entry.is_folder) {
            delete_folder_tree(folder, entry.name, quiet, counts);
            if (!quiet) ui_services().set_progress_message(text.c_str());
        } else if (folder.delete_file(entry.name)) {
            ++counts.files_deleted;
        } else {
            ++counts.files_left;
        }
    }
    FOLDER::close_search(search);
    if (!parent.remove_folder(name, false)) ++counts.folders_left;
}

bool delete_folder_with_report(const FOLDER& parent, const char* name, bool quiet) {
    FOLDER_DELETE_COUNTS counts;
    delete_folder_tree(parent, name, quiet, counts);
    if (!quiet) {
        ZIRK_STRING text("Deleted ");
        text.append_int(counts.files_deleted);
        text.append(" files.");
        if (counts.files_left > 0) {
            text.append(" ");
            text.append_int(counts.files_left);
            text.append(" files could not be deleted.");
        }
        if (counts.folders_left > 0) {
            text.append(" ");
            text.append_int(counts.folders_left);
            text.append(" folders could not be deleted.");
        }
        const bool failed = counts.files_left > 0 || counts.folders_left > 0;
        msgbox(failed ? "Attention" : "Success", text.c_str());
    }
    return counts.folders_left == 0;
}

bool set_folder_to_saved_games(FOLDER& folder) { return folder.set_path("$SAVEDGAMES"); }

bool any_saved_game_exists() {
    FOLDER saved_games;
    if (!set_folder_to_saved_games(saved_games)) return false;
    FOLDER_SEARCH* search = saved_games.open_search(nullptr, true, MATCH_ENDS_WITH, false);
    bool found = false;
    FOLDER_SEARCH_RESULT entry;
    while (!found && FOLDER::search_next(search, entry)) {
        if (!entry.is_folder) continue;
        FOLDER league(saved_games);
        found = league.enter_folder(entry.name) && league.file_exists("world.dat");
    }
    FOLDER::close_search(search);
    return found;
}

bool get_file_time(const char* name, const FOLDER& folder, int64_t& seconds) {
    if (name == nullptr || name[0] == '\0') return false;
    FOLDER_SEARCH_RESULT info;
    if (!folder.get_file_info(name, info)) return false;
    seconds = info.time;
    return true;
}

bool get_file_date(const char* name, CALENDAR_DATE* date, const FOLDER& folder) {
    int64_t seconds = 0;
    if (date == nullptr || !get_file_time(name, folder, seconds)) return false;
    *date = CALENDAR_DATE();
    calendar_date_from_time(seconds, *date);
    return true;
}

const CALENDAR_DATE& set_static_date_from_time(int64_t seconds) {
    static_file_date() = CALENDAR_DATE();
    calendar_date_from_time(seconds, static_file_date());
    return static_file_date();
}

const CALENDAR_DATE& get_static_file_date() { return static_file_date(); }

int32_t install_progress_callback(void*, int32_t files_copied) {
    ZIRK_STRING text("Installing game data. ");
    text.append_int(files_copied);
    text.append(" files copied, please wait...");
    ui_services().set_progress_message(text.c_str());
    dispatch_waiting_messages();
    APP_FRAMEWORK_SERVICES& services = app_framework_services();
    return services.startup_dialog_showing() ? services.display_dialog_now() : 0;
}
