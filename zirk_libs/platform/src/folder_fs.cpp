// Private helpers of the folder code: UTF-8 paths, the program's own file, case-insensitive name lookup.
#include "folder_fs.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <vector>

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

bool make_directory_os(const std::string& path) { return mkdir(path.c_str(), 0777) == 0 || errno == EEXIST; }

bool make_directories_os(const std::string& path) {
    if (path.empty() || is_directory_os(path)) return !path.empty();
    const std::string parent = parent_os(path);
    if (parent != path && !is_directory_os(parent) && !make_directories_os(parent)) return false;
    return make_directory_os(path) && is_directory_os(path);
}

namespace {

// The entry of dir_os whose internal name equals name ignoring case (the
// smallest in byte order when several do); "" when none.
std::string find_ignoring_case(const std::string& dir_os, std::string_view name) {
    DIR* dir = opendir(dir_os.c_str());
    if (!dir) return {};
    std::string best;
    while (const dirent* entry = readdir(dir)) {
        const std::string os_name(entry->d_name);
        if (equal_ignoring_case(from_os(os_name), name) && (best.empty() || os_name < best)) best = os_name;
    }
    closedir(dir);
    return best;
}

}  // namespace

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
