// Private helpers of the folder code: UTF-8 paths, the program's own file, case-insensitive name lookup.
#include "folder_fs.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <unordered_map>
#include <utility>
#include <vector>

#include "zirk/folder_listing.h"
#include "zirk/text_encoding.h"

namespace folder_fs {

std::string to_os(std::string_view internal) { return cp1252_to_utf8(internal); }

std::string from_os(std::string_view os) { return utf8_to_cp1252(os); }

std::string join_os(const std::string& dir, std::string_view name) {
    std::string path = dir;
    if (path.empty() || path.back() != '/') path += '/';
    path.append(name);
    return path;
}

std::string parent_os(const std::string& path) {
    size_t slash = path.find_last_of('/');
    if (slash == std::string::npos || slash == 0) return "/";
    return path.substr(0, slash);
}

namespace {

struct PROGRAM_FILE {
    std::string file_os;
    std::string folder_os;
    std::string folder_internal;
    std::string name_internal;
};

const PROGRAM_FILE& program_file() {
    static const PROGRAM_FILE info = [] {
        PROGRAM_FILE p;
        std::vector<char> buffer(PATH_MAX + 1);
        ssize_t n = readlink("/proc/self/exe", buffer.data(), buffer.size() - 1);
        if (n > 0) {
            p.file_os.assign(buffer.data(), static_cast<size_t>(n));
            p.folder_os = parent_os(p.file_os);
            std::string name = p.file_os.substr(p.file_os.find_last_of('/') + 1);
            if (name.size() > 4 && name.compare(name.size() - 4, 4, ".exe") == 0)
                name.resize(name.size() - 4);
            p.name_internal = from_os(name);
        } else {
            char* cwd = getcwd(nullptr, 0);
            p.folder_os = cwd ? cwd : "/";
            std::free(cwd);
            p.name_internal = "ZIRK Application";
        }
        p.folder_internal = from_os(p.folder_os);
        return p;
    }();
    return info;
}

}  // namespace

const std::string& program_folder_os() { return program_file().folder_os; }
const std::string& program_folder_internal() { return program_file().folder_internal; }
const std::string& program_name_internal() { return program_file().name_internal; }
const std::string& program_file_os() { return program_file().file_os; }

unsigned char fold_case(unsigned char c) {
    if (c >= 'A' && c <= 'Z') return static_cast<unsigned char>(c + 32);
    if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return static_cast<unsigned char>(c + 32);
    if (c == 0x8A || c == 0x8C || c == 0x8E)
        return static_cast<unsigned char>(c + 16);  // S, OE, Z with caron
    if (c == 0x9F) return 0xFF;                     // Y diaeresis
    return c;
}

bool equal_ignoring_case(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        if (fold_case(static_cast<unsigned char>(a[i])) != fold_case(static_cast<unsigned char>(b[i])))
            return false;
    }
    return true;
}

bool is_directory_os(const std::string& path) {
    struct stat st {};
    return stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool exists_os(const std::string& path) {
    struct stat st {};
    return lstat(path.c_str(), &st) == 0;
}

bool make_directory_os(const std::string& path) {
    if (mkdir(path.c_str(), 0777) == 0) {
        note_created_os(path);
        return true;
    }
    return errno == EEXIST;
}

bool make_directories_os(const std::string& path) {
    if (path.empty() || is_directory_os(path)) return !path.empty();
    const std::string parent = parent_os(path);
    if (parent != path && !is_directory_os(parent) && !make_directories_os(parent)) return false;
    return make_directory_os(path) && is_directory_os(path);
}

namespace {

// The internal form of an OS name equals the name ignoring case. A name of
// plain ASCII (no escape mark) is its own internal form and is compared as it
// stands; any other is converted first.
bool os_name_equals_ignoring_case(std::string_view os_name, std::string_view name) {
    const bool plain = std::all_of(os_name.begin(), os_name.end(), [](char c) {
        return static_cast<unsigned char>(c) < 0x80 && c != WIDE_ESCAPE_MARK;
    });
    return plain ? equal_ignoring_case(os_name, name) : equal_ignoring_case(from_os(os_name), name);
}

std::string folded(std::string_view text) {
    std::string out(text);
    for (char& c : out) c = static_cast<char>(fold_case(static_cast<unsigned char>(c)));
    return out;
}

// While a listing scope lives: per folder (OS path), each entry's folded
// internal name and the smallest OS name of that fold.
struct LISTINGS {
    int32_t scopes = 0;
    std::unordered_map<std::string, std::unordered_map<std::string, std::string>> folders;
};

LISTINGS& listings() {
    static LISTINGS kept;
    return kept;
}

void note_entry(std::unordered_map<std::string, std::string>& entries, const std::string& os_name) {
    auto [place, added] = entries.try_emplace(folded(from_os(os_name)), os_name);
    if (!added && os_name < place->second) place->second = os_name;
}

// A folder's key among the listings: its OS path without a closing "/".
std::string listing_key(std::string_view dir_os) {
    while (dir_os.size() > 1 && dir_os.back() == '/') dir_os.remove_suffix(1);
    return std::string(dir_os);
}

// The listing of dir_os read once for the scope; null when it cannot be read.
const std::unordered_map<std::string, std::string>* listing_of(const std::string& dir_os) {
    auto& folders = listings().folders;
    if (const auto known = folders.find(listing_key(dir_os)); known != folders.end()) return &known->second;
    DIR* dir = opendir(dir_os.c_str());
    if (!dir) return nullptr;
    std::unordered_map<std::string, std::string> entries;
    while (const dirent* entry = readdir(dir)) note_entry(entries, entry->d_name);
    closedir(dir);
    return &folders.emplace(listing_key(dir_os), std::move(entries)).first->second;
}

// The entry of dir_os whose internal name equals name ignoring case (the
// smallest in byte order when several do); "" when none.
std::string find_ignoring_case(const std::string& dir_os, std::string_view name) {
    if (listings().scopes > 0) {
        const auto* entries = listing_of(dir_os);
        if (entries == nullptr) return {};
        const auto found = entries->find(folded(name));
        return found != entries->end() ? found->second : std::string();
    }
    DIR* dir = opendir(dir_os.c_str());
    if (!dir) return {};
    std::string best;
    while (const dirent* entry = readdir(dir)) {
        const std::string_view os_name(entry->d_name);
        if (os_name_equals_ignoring_case(os_name, name) && (best.empty() || os_name < best)) best = os_name;
    }
    closedir(dir);
    return best;
}

}  // namespace

void note_created_os(const std::string& path) {
    auto& folders = listings().folders;
    if (folders.empty()) return;
    const size_t slash = path.find_last_of('/');
    if (slash == std::string::npos) return;
    const auto known = folders.find(listing_key(std::string_view(path).substr(0, slash == 0 ? 1 : slash)));
    if (known != folders.end()) note_entry(known->second, path.substr(slash + 1));
}

void forget_listings() { listings().folders.clear(); }

std::string lookup_os(const std::string& dir_os, std::string_view name, bool scan_last) {
    std::string path = dir_os;
    size_t start = 0;
    while (start <= name.size()) {
        size_t end = name.find('/', start);
        if (end == std::string_view::npos) end = name.size();
        const std::string_view component = name.substr(start, end - start);
        const bool last = end == name.size();
        start = end + 1;
        if (component.empty()) {
            if (last) break;
            continue;
        }
        const std::string spelt = join_os(path, to_os(component));
        if (component == "." || component == ".." || (last && !scan_last) || exists_os(spelt)) {
            path = spelt;
        } else {
            const std::string found = find_ignoring_case(path, component);
            path = found.empty() ? spelt : join_os(path, found);
        }
        if (last) break;
    }
    return path;
}

}  // namespace folder_fs

FOLDER_LISTING_SCOPE::FOLDER_LISTING_SCOPE() { ++folder_fs::listings().scopes; }

FOLDER_LISTING_SCOPE::~FOLDER_LISTING_SCOPE() {
    if (--folder_fs::listings().scopes == 0) folder_fs::forget_listings();
}
