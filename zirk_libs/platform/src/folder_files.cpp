// FOLDER: the files of a folder (open, copy, rename, delete, facts), searching, listing, size texts.
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "folder_fs.h"
#include "zirk/folder.h"
#include "zirk/text_encoding.h"

using namespace folder_fs;

struct FOLDER_SEARCH {
    FOLDER folder;
    std::vector<std::string> names;  // OS names, in name order
    size_t next = 0;
    bool include_hidden = false;
    std::string pattern;  // internal text
    int32_t match_mode = 0;
    bool match_folders = false;
};

namespace {

std::string folded(std::string_view text) {
    std::string out(text);
    for (char& c : out) c = static_cast<char>(fold_case(static_cast<unsigned char>(c)));
    return out;
}

// The pattern stands in the name at that place, with or without case.
bool stands_at(std::string_view name, size_t at, std::string_view pattern, bool ignore_case) {
    if (at > name.size() || name.size() - at < pattern.size()) return false;
    if (!ignore_case) return name.compare(at, pattern.size(), pattern) == 0;
    for (size_t i = 0; i < pattern.size(); ++i) {
        if (fold_case(static_cast<unsigned char>(name[at + i])) != fold_case(static_cast<unsigned char>(pattern[i])))
            return false;
    }
    return true;
}

bool name_matches(std::string_view name, std::string_view pattern, int32_t mode) {
    if (mode < 0 || mode > MATCH_EQUALS_IGNORE_CASE) mode = MATCH_ENDS_WITH;
    const bool ignore_case = mode % 2 == 1;
    switch (mode) {
        case MATCH_ENDS_WITH:
        case MATCH_ENDS_WITH_IGNORE_CASE:
            return name.size() >= pattern.size() &&
                   stands_at(name, name.size() - pattern.size(), pattern, ignore_case);
        case MATCH_BEGINS_WITH:
        case MATCH_BEGINS_WITH_IGNORE_CASE:
            return stands_at(name, 0, pattern, ignore_case);
        case MATCH_CONTAINS:
        case MATCH_CONTAINS_IGNORE_CASE:
            for (size_t at = 0; at + pattern.size() <= name.size(); ++at) {
                if (stands_at(name, at, pattern, ignore_case)) return true;
            }
            return false;
        default:
            return name.size() == pattern.size() && stands_at(name, 0, pattern, ignore_case);
    }
}

// The names of a folder may change: the listings kept for lookups are dropped
// when the change is over (the lookups made meanwhile may have read them anew),
// unless the change was followed in them (followed).
struct NAMES_CHANGE {
    NAMES_CHANGE() = default;
    NAMES_CHANGE(const NAMES_CHANGE&) = delete;
    NAMES_CHANGE& operator=(const NAMES_CHANGE&) = delete;
    ~NAMES_CHANGE() {
        if (!followed) forget_listings();
    }
    bool followed = false;
};

int32_t cap_int32(int64_t value) {
    return static_cast<int32_t>(std::clamp<int64_t>(value, INT32_MIN, INT32_MAX));
}

// Facts of one path (links followed; a dangling link counts as a file).
bool describe(const std::string& os_path, FOLDER_SEARCH_RESULT& out) {
    struct stat st {};
    if (stat(os_path.c_str(), &st) != 0 && lstat(os_path.c_str(), &st) != 0) return false;
    const std::string name = from_os(os_path.substr(os_path.find_last_of('/') + 1));
    std::snprintf(out.name, sizeof out.name, "%s", name.c_str());
    out.is_folder = S_ISDIR(st.st_mode) ? 1 : 0;
    out.hidden = name[0] == '.' ? 1 : 0;
    out.mode = 0;
    if (access(os_path.c_str(), R_OK) == 0) out.mode += FOLDER_MODE_READABLE;
    if (access(os_path.c_str(), W_OK) == 0) out.mode += FOLDER_MODE_WRITABLE;
    out.size = cap_int32(st.st_size);
    out.time = cap_int32(st.st_mtime);
    return true;
}

bool is_regular_file(const std::string& os_path) {
    struct stat st {};
    return stat(os_path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool same_file(const std::string& a, const std::string& b) {
    struct stat sa {};
    struct stat sb {};
    return stat(a.c_str(), &sa) == 0 && stat(b.c_str(), &sb) == 0 && sa.st_dev == sb.st_dev &&
           sa.st_ino == sb.st_ino;
}

bool write_all(int fd, const char* data, size_t count) {
    while (count > 0) {
        ssize_t n = ::write(fd, data, count);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        data += n;
        count -= static_cast<size_t>(n);
    }
    return true;
}

// Copies a regular file through a temporary file next to the target, then
// renames it over the target: a failed copy leaves an existing target as it was.
bool copy_os_file(const std::string& from, const std::string& to) {
    if (!is_regular_file(from) || is_directory_os(to) || same_file(from, to)) return false;
    const int in = open(from.c_str(), O_RDONLY | O_CLOEXEC);
    if (in < 0) return false;
    struct stat st {};
    fstat(in, &st);
    std::string temp = join_os(parent_os(to), ".copy_XXXXXX");
    const int out = mkostemp(temp.data(), O_CLOEXEC);
    if (out < 0) {
        close(in);
        return false;
    }
    bool ok = fchmod(out, st.st_mode & 07777) == 0;
    std::vector<char> buffer(1 << 16);
    while (ok) {
        ssize_t n = ::read(in, buffer.data(), buffer.size());
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) ok = false;
        if (n <= 0) break;
        ok = write_all(out, buffer.data(), static_cast<size_t>(n));
    }
    close(in);
    if (close(out) != 0) ok = false;
    if (ok) ok = rename(temp.c_str(), to.c_str()) == 0;
    if (!ok) unlink(temp.c_str());
    return ok;
}

// Deletes everything inside a directory without following symbolic links.
void delete_contents_os(const std::string& dir_os) {
    DIR* dir = opendir(dir_os.c_str());
    if (!dir) return;
    std::vector<std::string> folders;
    std::vector<std::string> files;
    while (const dirent* entry = readdir(dir)) {
        const std::string name(entry->d_name);
        if (name == "." || name == "..") continue;
        const std::string path = join_os(dir_os, name);
        struct stat st {};
        if (lstat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) {
            folders.push_back(path);
        } else {
            files.push_back(path);
        }
    }
    closedir(dir);
    for (const std::string& folder : folders) {
        delete_contents_os(folder);
        rmdir(folder.c_str());
    }
    for (const std::string& file : files) unlink(file.c_str());
}

bool is_real_directory(const std::string& os_path) {
    struct stat st {};
    return lstat(os_path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// The OS path of a name in the folder, found as the lookup asks.
std::string os_path_of(const FOLDER& folder, const char* name, FOLDER_NAME_LOOKUP lookup) {
    return lookup == NAME_AS_SPELT ? folder.get_os_path_as_spelt(name) : folder.get_os_path(name);
}

}  // namespace

// --- Files of the folder -------------------------------------------------------

bool FOLDER::file_exists(const char* name, FOLDER_NAME_LOOKUP lookup) const {
    if (!name || !*name) return false;
    return exists_os(os_path_of(*this, name, lookup));
}

FILE* FOLDER::open_file(const char* name, const char* mode, FOLDER_NAME_LOOKUP lookup) const {
    if (!name || !*name || !mode || !*mode) return nullptr;
    const bool creates = mode[0] == 'w' || mode[0] == 'a';
    const std::string path = lookup_os(get_os_path(), name, !creates && lookup != NAME_AS_SPELT);
    // Only a plain read opens a folder: an open that writes fails on one by itself, without the look first
    // (the text logs open thousands of files a season this way).
    if (!creates && std::strchr(mode, '+') == nullptr && is_directory_os(path)) return nullptr;
    FILE* file = std::fopen(path.c_str(), mode);
    if (!file && errno == ENOENT && mode[0] == 'r' && std::strchr(mode, '+')) {
        file = std::fopen(path.c_str(), std::strchr(mode, 'b') ? "wb" : "w");
        if (file) note_created_os(path);
    } else if (file && creates) {
        note_created_os(path);
    }
    return file;
}

bool FOLDER::delete_file(const char* name, FOLDER_NAME_LOOKUP lookup) const {
    NAMES_CHANGE change;
    if (!name || !*name) return false;
    const std::string path = os_path_of(*this, name, lookup);
    if (is_real_directory(path)) return false;
    if (unlink(path.c_str()) == 0) {
        change.followed = note_removed_os(path);
        return true;
    }
    return !program_file_os().empty() && same_file(path, program_file_os());
}

bool FOLDER::rename_file(const char* name, const FOLDER& target, const char* new_name,
                         FOLDER_NAME_LOOKUP lookup) const {
    NAMES_CHANGE change;
    if (!name || !*name || !new_name || !*new_name) return false;
    const std::string from = os_path_of(*this, name, lookup);
    if (!exists_os(from)) return false;
    // The new name as spelt; an existing entry of that name (in any case, unless names are taken as
    // spelt) is refused unless it is the very file being renamed (a change of case).
    const std::string to = target.get_os_path_as_spelt(new_name);
    const std::string existing = os_path_of(target, new_name, lookup);
    if (exists_os(existing) && !same_file(existing, from)) return false;
    if (exists_os(to) && !same_file(to, from)) return false;
    if (rename(from.c_str(), to.c_str()) == 0) {
        // A folder renamed takes the listings of its own folders with it: those are dropped.
        if (!is_directory_os(to) && note_removed_os(from)) {
            note_created_os(to);
            change.followed = true;
        }
        return true;
    }
    if (errno != EXDEV || !is_regular_file(from)) return false;
    // Another file system: copy, then remove the original.
    if (!copy_os_file(from, to)) return false;
    if (unlink(from.c_str()) != 0) {
        unlink(to.c_str());
        return false;
    }
    return true;
}

bool FOLDER::copy_file_to(const char* name, const FOLDER& target, const char* new_name) const {
    const NAMES_CHANGE change;
    if (!name || !*name || !new_name || !*new_name) return false;
    // An existing target spelt in another case is the one overwritten.
    return copy_os_file(get_os_path(name), target.get_os_path(new_name));
}

bool FOLDER::get_file_info(const char* name, FOLDER_SEARCH_RESULT& info) const {
    if (!name || !*name) return false;
    info.folder.copy_path_from(*this);
    return describe(get_os_path(name), info);
}

bool FOLDER::make_file_writable(const char* name) const {
    if (!name || !*name) return false;
    const std::string path = get_os_path(name);
    struct stat st {};
    if (stat(path.c_str(), &st) != 0) return false;
    return chmod(path.c_str(), (st.st_mode & 07777) | S_IWUSR) == 0;
}

bool FOLDER::remove_folder(const char* name, bool recursive) const {
    const NAMES_CHANGE change;
    if (!name || !*name) return false;
    const std::string path = get_os_path(name);
    if (!is_real_directory(path)) {
        // A link to a folder is removed itself; its target is never touched.
        struct stat st {};
        return lstat(path.c_str(), &st) == 0 && S_ISLNK(st.st_mode) && is_directory_os(path) &&
               unlink(path.c_str()) == 0;
    }
    if (recursive) delete_contents_os(path);
    return rmdir(path.c_str()) == 0;
}

bool FOLDER::delete_folder_contents(const char* name) const {
    const NAMES_CHANGE change;
    std::string path = get_os_path();
    if (name) {
        path = get_os_path(name);
        if (!is_real_directory(path)) return false;
    }
    delete_contents_os(path);
    return true;
}

// --- Searching and listing -------------------------------------------------------

FOLDER_SEARCH* FOLDER::open_search(const char* pattern, bool include_hidden, int32_t match_mode,
                                   bool match_folders) const {
    DIR* dir = opendir(get_os_path().c_str());
    if (!dir) return nullptr;
    FOLDER_SEARCH* search = new FOLDER_SEARCH();
    // Name order (ignoring case, then bytes), so listings do not depend on
    // the file system's order; each name's folded internal form is made once.
    std::vector<std::pair<std::string, std::string>> keyed;
    while (const dirent* entry = readdir(dir)) {
        std::string os_name(entry->d_name);
        keyed.emplace_back(folded(from_os(os_name)), std::move(os_name));
    }
    closedir(dir);
    std::sort(keyed.begin(), keyed.end());
    search->names.reserve(keyed.size());
    for (auto& [key, os_name] : keyed) search->names.push_back(std::move(os_name));
    search->folder.copy_path_from(*this);
    search->include_hidden = include_hidden;
    search->pattern = pattern ? pattern : "";
    search->match_mode = match_mode;
    search->match_folders = match_folders;
    return search;
}

bool FOLDER::search_next(FOLDER_SEARCH* search, FOLDER_SEARCH_RESULT& result) {
    if (!search) return false;
    const std::string dir_os = search->folder.get_os_path();
    while (search->next < search->names.size()) {
        const std::string& os_name = search->names[search->next++];
        if (os_name == "." || os_name == "..") continue;
        const std::string name = from_os(os_name);
        if (name.size() >= static_cast<size_t>(FOLDER_NAME_SIZE)) continue;  // would not open again
        if (!search->include_hidden && name[0] == '.') continue;
        // The name alone decides when folders must match too: the entry's
        // facts are read only for the entries that can pass.
        const bool named = search->pattern.empty() || name_matches(name, search->pattern, search->match_mode);
        if (!named && search->match_folders) continue;
        FOLDER_SEARCH_RESULT found;
        if (!describe(join_os(dir_os, os_name), found)) continue;  // gone meanwhile
        if (!named && !found.is_folder) continue;
        result.folder.copy_path_from(search->folder);
        std::memcpy(result.name, found.name, sizeof result.name);
        result.is_folder = found.is_folder;
        result.hidden = found.hidden;
        result.mode = found.mode;
        result.size = found.size;
        result.time = found.time;
        return true;
    }
    return false;
}

void FOLDER::restart_search(FOLDER_SEARCH* search, const char* pattern, int32_t match_mode) {
    if (!search) return;
    search->next = 0;
    search->pattern = pattern ? pattern : "";
    search->match_mode = match_mode;
}

void FOLDER::close_search(FOLDER_SEARCH* search) { delete search; }

int32_t FOLDER::list_entries(std::vector<FOLDER_ENTRY>& entries, const char* pattern, int32_t match_mode,
                             bool include_hidden, bool folders_not_files, bool append) const {
    if (!append) entries.clear();
    FOLDER_SEARCH* search = open_search(pattern, include_hidden, match_mode, false);
    FOLDER_SEARCH_RESULT found;
    while (search_next(search, found)) {
        if ((found.is_folder != 0) != folders_not_files) continue;
        FOLDER_ENTRY entry;
        entry.folder.copy_path_from(*this);
        std::memcpy(entry.name, found.name, sizeof entry.name);
        entry.is_folder = found.is_folder;
        entry.hidden = found.hidden;
        entry.read_only = (found.mode & FOLDER_MODE_WRITABLE) ? 0 : 1;
        entry.size = found.size;
        entry.time = found.time;
        entries.push_back(entry);
    }
    close_search(search);
    return static_cast<int32_t>(entries.size());
}

const char* format_file_size(int64_t size) {
    static char text[64];
    double value = static_cast<double>(size);
    const char* unit = "b";
    if (size > 1073741824) {
        value /= 1073741824.0;
        unit = "G";
    } else if (size > 1048576) {
        value /= 1048576.0;
        unit = "M";
    } else if (size > 1024) {
        value /= 1024.0;
        unit = "k";
    }
    std::snprintf(text, sizeof text, "%.1lf %s", value, unit);
    return text;
}
