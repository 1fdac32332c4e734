// Private helpers of the folder code: UTF-8 paths, the program's own file, case-insensitive name lookup.
#include "folder_fs.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <string_view>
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

// Appends the folded internal form of an OS name: a name of plain ASCII is
// folded as it stands, any other is converted first.
void append_folded_os_name(std::string& out, std::string_view os_name) {
    const bool plain = std::all_of(os_name.begin(), os_name.end(), [](char c) {
        return static_cast<unsigned char>(c) < 0x80 && c != WIDE_ESCAPE_MARK;
    });
    const std::string converted = plain ? std::string() : from_os(os_name);
    for (const char c : plain ? os_name : std::string_view(converted))
        out.push_back(static_cast<char>(fold_case(static_cast<unsigned char>(c))));
}

// One folder's listing: per folded internal name, the smallest OS name of that
// fold, and how many names of the fold the folder holds (at least). The names
// live in one buffer and the entries are sorted by folded name, so that a
// listing is two blocks however many files the folder holds.
struct LISTING {
    struct ENTRY {
        uint32_t folded_at;
        uint32_t folded_size;
        uint32_t os_at;
        uint32_t os_size;
        uint32_t names_of_fold;
    };

    std::string key;  // the folder's OS path without a closing "/"
    std::string names;
    std::vector<ENTRY> entries;

    std::string_view folded_of(const ENTRY& e) const { return {names.data() + e.folded_at, e.folded_size}; }
    std::string_view os_of(const ENTRY& e) const { return {names.data() + e.os_at, e.os_size}; }

    // The first entry whose folded name is not below the one asked for.
    size_t lower_bound(std::string_view folded_name) const {
        const auto at = std::lower_bound(entries.begin(), entries.end(), folded_name,
                                         [this](const ENTRY& e, std::string_view f) { return folded_of(e) < f; });
        return static_cast<size_t>(at - entries.begin());
    }

    // Appends the entry of an OS name, unsorted.
    void append(std::string_view os_name) {
        ENTRY e{};
        e.folded_at = static_cast<uint32_t>(names.size());
        append_folded_os_name(names, os_name);
        e.folded_size = static_cast<uint32_t>(names.size() - e.folded_at);
        e.os_at = static_cast<uint32_t>(names.size());
        names.append(os_name);
        e.os_size = static_cast<uint32_t>(os_name.size());
        e.names_of_fold = 1;
        entries.push_back(e);
    }

    // Sorts what was appended and keeps the smallest OS name of each fold.
    void sort_and_merge() {
        std::stable_sort(entries.begin(), entries.end(),
                         [this](const ENTRY& a, const ENTRY& b) { return folded_of(a) < folded_of(b); });
        size_t kept = 0;
        for (size_t i = 0; i < entries.size(); ++i) {
            if (kept > 0 && folded_of(entries[kept - 1]) == folded_of(entries[i])) {
                const uint32_t names = entries[kept - 1].names_of_fold + 1;
                if (os_of(entries[i]) < os_of(entries[kept - 1])) entries[kept - 1] = entries[i];
                entries[kept - 1].names_of_fold = names;
            } else {
                entries[kept++] = entries[i];
            }
        }
        entries.resize(kept);
    }

    // Adds one OS name to a sorted listing.
    void note(std::string_view os_name) {
        append(os_name);
        const ENTRY added = entries.back();
        entries.pop_back();
        const size_t at = lower_bound(folded_of(added));
        if (at < entries.size() && folded_of(entries[at]) == folded_of(added)) {
            // The name listed made again is no new name; any other may be one.
            if (os_of(added) == os_of(entries[at])) return;
            const uint32_t names = entries[at].names_of_fold + 1;
            if (os_of(added) < os_of(entries[at])) entries[at] = added;
            entries[at].names_of_fold = names;
        } else {
            entries.insert(entries.begin() + static_cast<std::ptrdiff_t>(at), added);
        }
    }

    // Takes out the OS name of a sorted listing where that is certain to leave it right: the name stood
    // alone in its fold (a name not listed leaves it as it is). False when the listing can no longer tell.
    bool take_out(std::string_view os_name, std::string& folded_name) {
        folded_name.clear();
        append_folded_os_name(folded_name, os_name);
        const size_t at = lower_bound(folded_name);
        if (at >= entries.size() || folded_of(entries[at]) != folded_name) return true;
        if (entries[at].names_of_fold != 1 || os_of(entries[at]) != os_name) return false;
        entries.erase(entries.begin() + static_cast<std::ptrdiff_t>(at));
        return true;
    }

    // The OS name of the fold; empty when none.
    std::string_view find(std::string_view folded_name) const {
        const size_t at = lower_bound(folded_name);
        return at < entries.size() && folded_of(entries[at]) == folded_name ? os_of(entries[at]) : std::string_view();
    }
};

// While a listing scope lives: the listings read so far (the first `used` of
// `folders`). Listings dropped within the scope keep their room for the ones
// read again; the outermost scope's end lets go of them all, for a folder of a
// file per player the world has known lists megabytes of names.
struct LISTINGS {
    int32_t scopes = 0;
    size_t used = 0;
    std::vector<LISTING> folders;
    std::string folded_name;  // the name asked for, folded
};

LISTINGS& listings() {
    static LISTINGS kept;
    return kept;
}

std::atomic<uint64_t> g_listings_read{0};

// A folder's key among the listings: its OS path without a closing "/".
std::string_view listing_key(std::string_view dir_os) {
    while (dir_os.size() > 1 && dir_os.back() == '/') dir_os.remove_suffix(1);
    return dir_os;
}

LISTING* known_listing(std::string_view dir_os) {
    LISTINGS& kept = listings();
    const std::string_view key = listing_key(dir_os);
    for (size_t i = 0; i < kept.used; ++i) {
        if (kept.folders[i].key == key) return &kept.folders[i];
    }
    return nullptr;
}

// The listing of dir_os read once for the scope; null when it cannot be read.
const LISTING* listing_of(const std::string& dir_os) {
    if (const LISTING* known = known_listing(dir_os)) return known;
    DIR* dir = opendir(dir_os.c_str());
    if (!dir) return nullptr;
    LISTINGS& kept = listings();
    if (kept.used == kept.folders.size()) kept.folders.emplace_back();
    LISTING& listing = kept.folders[kept.used++];
    listing.key.assign(listing_key(dir_os));
    listing.names.clear();
    listing.entries.clear();
    ++g_listings_read;
    while (const dirent* entry = readdir(dir)) listing.append(entry->d_name);
    closedir(dir);
    listing.sort_and_merge();
    return &listing;
}

// Listings kept between lookups, outside any scope: a name not found as spelt
// is sought in the folder's listing as last read when the folder is provably
// unchanged since, else the folder is read anew. Every change of a folder's
// entries (made, deleted, renamed, by any program) sets the folder's change
// time to the file system's clock, the coarse real-time clock, at that moment.
// A listing read with the change time c0 stated before it, the clock at T read
// after that statement, and c0 older than T by more than the time stamps'
// grain, is therefore current as long as the folder (same device and node)
// still states c0 and the same modification time: a later change would state
// a time of at least T. A listing of a folder changed within the grain of T is
// used for the one lookup that read it and read again by the next.
struct KEPT_LISTING {
    LISTING listing;
    dev_t device = 0;
    ino_t node = 0;
    timespec changed{};
    timespec modified{};
    bool settled = false;
    uint64_t used_at = 0;
};

struct KEPT_LISTINGS {
    std::vector<KEPT_LISTING> folders;
    uint64_t lookups = 0;
    std::string folded_name;
};

// Each thread keeps its own, so that lookups from several threads share nothing.
KEPT_LISTINGS& kept_listings() {
    thread_local KEPT_LISTINGS kept;
    return kept;
}

constexpr size_t KEPT_FOLDERS = 32;

timespec coarse_clock_now() {
    timespec now{};
    clock_gettime(CLOCK_REALTIME_COARSE, &now);
    return now;
}

LISTING_CLOCK& listing_clock() {
    static LISTING_CLOCK clock = coarse_clock_now;
    return clock;
}

bool same_time(const timespec& a, const timespec& b) {
    return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec;
}

// Whether the change time c0 is older than the clock at now by more than the
// time stamps' grain: a change time with digits below the millisecond comes
// from a file system stamping to within a millisecond, which 10 ms covers;
// any other is given the two seconds of the coarsest stamps (whole or even
// seconds).
bool settled_before(const timespec& c0, const timespec& now) {
    const int64_t age_ns = (static_cast<int64_t>(now.tv_sec) - static_cast<int64_t>(c0.tv_sec)) * 1000000000 +
                           (static_cast<int64_t>(now.tv_nsec) - static_cast<int64_t>(c0.tv_nsec));
    const bool fine_grain = c0.tv_nsec % 1000000 != 0;
    return age_ns > (fine_grain ? int64_t{10000000} : int64_t{2000000001});
}

// The kept listing of dir_os when it is current, else the folder read anew and
// kept; null when the folder cannot be read.
const LISTING* current_listing_of(const std::string& dir_os) {
    struct stat st {};
    if (stat(dir_os.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) return nullptr;
    KEPT_LISTINGS& kept = kept_listings();
    ++kept.lookups;
    const std::string_view key = listing_key(dir_os);
    KEPT_LISTING* slot = nullptr;
    for (KEPT_LISTING& folder : kept.folders) {
        if (folder.listing.key == key) {
            slot = &folder;
            break;
        }
    }
    if (slot != nullptr && slot->settled && slot->device == st.st_dev && slot->node == st.st_ino &&
        same_time(slot->changed, st.st_ctim) && same_time(slot->modified, st.st_mtim)) {
        slot->used_at = kept.lookups;
        return &slot->listing;
    }
    const timespec now = listing_clock()();
    DIR* dir = opendir(dir_os.c_str());
    if (!dir) return nullptr;
    if (slot == nullptr) {
        if (kept.folders.size() < KEPT_FOLDERS) {
            slot = &kept.folders.emplace_back();
        } else {
            slot = &*std::min_element(
                kept.folders.begin(), kept.folders.end(),
                [](const KEPT_LISTING& a, const KEPT_LISTING& b) { return a.used_at < b.used_at; });
        }
    }
    slot->listing.key.assign(key);
    slot->listing.names.clear();
    slot->listing.entries.clear();
    ++g_listings_read;
    while (const dirent* entry = readdir(dir)) slot->listing.append(entry->d_name);
    closedir(dir);
    slot->listing.sort_and_merge();
    slot->device = st.st_dev;
    slot->node = st.st_ino;
    slot->changed = st.st_ctim;
    slot->modified = st.st_mtim;
    slot->settled = settled_before(st.st_ctim, now);
    slot->used_at = kept.lookups;
    return &slot->listing;
}

// Appends to path the entry of dir_os whose internal name equals name ignoring
// case (the smallest in byte order when several do); false, and nothing
// appended, when none.
bool append_found_ignoring_case(std::string& path, const std::string& dir_os, std::string_view name) {
    const bool scoped = listings().scopes > 0;
    const LISTING* listing = scoped ? listing_of(dir_os) : current_listing_of(dir_os);
    if (listing == nullptr) return false;
    std::string& folded_name = scoped ? listings().folded_name : kept_listings().folded_name;
    folded_name.clear();
    for (const char c : name) folded_name.push_back(static_cast<char>(fold_case(static_cast<unsigned char>(c))));
    const std::string_view found = listing->find(folded_name);
    path.append(found);
    return !found.empty();
}

}  // namespace

void note_created_os(const std::string& path) {
    if (listings().used == 0) return;
    const size_t slash = path.find_last_of('/');
    if (slash == std::string::npos) return;
    LISTING* known = known_listing(std::string_view(path).substr(0, slash == 0 ? 1 : slash));
    if (known != nullptr) known->note(std::string_view(path).substr(slash + 1));
}

bool note_removed_os(const std::string& path) {
    if (listings().used == 0) return true;
    const size_t slash = path.find_last_of('/');
    if (slash == std::string::npos) return false;
    LISTING* known = known_listing(std::string_view(path).substr(0, slash == 0 ? 1 : slash));
    return known == nullptr || known->take_out(std::string_view(path).substr(slash + 1), listings().folded_name);
}

void forget_listings() { listings().used = 0; }

LISTING_CLOCK set_listing_clock(LISTING_CLOCK clock) { return std::exchange(listing_clock(), clock); }

std::string lookup_os(const std::string& dir_os, std::string_view name, bool scan_last) {
    // The path is built in place: each component is appended as spelt and
    // replaced by the entry found ignoring case when it does not exist.
    std::string path;
    path.reserve(dir_os.size() + name.size() + 8);
    path = dir_os;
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
        const size_t parent_size = path.size();
        if (path.empty() || path.back() != '/') path += '/';
        const size_t component_at = path.size();
        const bool plain = std::all_of(component.begin(), component.end(), [](char c) {
            return static_cast<unsigned char>(c) < 0x80 && c != WIDE_ESCAPE_MARK;
        });
        if (plain) {
            path.append(component);
        } else {
            path.append(to_os(component));
        }
        if (!(component == "." || component == ".." || (last && !scan_last) || exists_os(path))) {
            const std::string spelt_os = path.substr(component_at);
            const std::string parent = path.substr(0, parent_size);
            path.resize(component_at);
            if (!append_found_ignoring_case(path, parent, component)) path.append(spelt_os);
        }
        if (last) break;
    }
    return path;
}

}  // namespace folder_fs

uint64_t get_folder_listings_read() { return folder_fs::g_listings_read.load(); }

FOLDER_LISTING_SCOPE::FOLDER_LISTING_SCOPE() { ++folder_fs::listings().scopes; }

FOLDER_LISTING_SCOPE::~FOLDER_LISTING_SCOPE() {
    if (--folder_fs::listings().scopes > 0) return;
    folder_fs::forget_listings();
    std::vector<folder_fs::LISTING>().swap(folder_fs::listings().folders);
}
