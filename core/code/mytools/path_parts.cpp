// Splitting path texts into folder, name and extension, and walking a FOLDER along a path text.
#include "mytools/path_parts.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <string_view>

#include "mytools/file_utilities.h"

namespace {

// The longest name a folder can hold.
constexpr size_t MAX_COMPONENT = FOLDER_NAME_SIZE - 1;

bool is_separator(char c) { return c == '/' || c == '\\'; }

// Position of the last '/' or '\' of the text, or npos.
size_t last_separator(std::string_view text) { return text.find_last_of("/\\"); }

// Only A to Z are folded; other bytes must be identical. The size test comes first so that one
// index serves both texts.
bool equal_ignoring_case(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        char x = a[i], y = b[i];
        if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
        if (y >= 'A' && y <= 'Z') y = static_cast<char>(y - 'A' + 'a');
        if (x != y) return false;
    }
    return true;
}

// The text before the first ':' (the whole text without one).
std::string_view drive_name(std::string_view path) { return path.substr(0, path.find(':')); }

// The root of the drive the folder is on (the folder is moved there).
void go_to_root(FOLDER& folder) {
    // Climbs until go_up reports that it could not go further, so the loop needs no body.
    while (folder.go_up()) {
    }
}

}  // namespace

const char* get_folder_part(const char* path) {
    // The buffer outlives the call, but each later call with a path replaces its text, so a caller
    // that needs two results must copy the first.
    static std::string folder_part;
    if (path == nullptr) return nullptr;
    const std::string_view text(path);
    const size_t separator = last_separator(text);
    folder_part.assign(separator == std::string_view::npos ? std::string_view()
                                                           : text.substr(0, separator + 1));
    return folder_part.c_str();
}

const char* get_file_name_part(const char* path) {
    if (path == nullptr) return nullptr;
    const size_t separator = last_separator(path);
    // The result points into the argument and lives only as long as that text does.
    return separator == std::string_view::npos ? path : path + separator + 1;
}

const char* find_file_extension(const char* path) {
    static const char empty[] = "";
    if (path == nullptr) return nullptr;
    const char* dot = std::strrchr(path, '.');
    // A path that ends in a dot gives a pointer to its terminator, which also reads as an empty
    // extension.
    return dot == nullptr ? empty : dot + 1;
}

void get_file_base_name(ZIRK_STRING& out, const char* path) {
    // Emptied first, so that the early returns below do not leave an earlier name in the output.
    out.assign("");
    if (path == nullptr) return;
    const std::string_view text(path);
    const size_t separator = last_separator(text);
    if (separator == std::string_view::npos) return;
    std::string name(text.substr(separator + 1));
    // Only the last extension goes: "x/a.b.txt" gives "a.b", and "x/.cfg" gives an empty name.
    const size_t dot = name.rfind('.');
    if (dot != std::string::npos) name.resize(dot);
    out.assign(name.c_str());
}

bool move_folder_by_relative_path(FOLDER& folder, const char* path) {
    if (path == nullptr) return false;
    std::string_view rest(path);
    if (!rest.empty() && is_separator(rest[0])) rest.remove_prefix(1);
    bool all_steps = true;
    while (!rest.empty()) {
        size_t end = 0;
        while (end < rest.size() && !is_separator(rest[end])) ++end;
        const std::string component(rest.substr(0, end));
        // The separator is removed along with its part; the last part has none, and removing one
        // more character than remains would be undefined.
        rest.remove_prefix(end < rest.size() ? end + 1 : end);
        if (component.empty() || component == ".") continue;
        bool step = false;
        if (component == "..") {
            step = folder.go_up();
        } else if (component.size() <= MAX_COMPONENT) {
            // A name longer than a folder can hold is not tried at all and counts as a failed
            // step.
            step = folder.enter_folder(component.c_str(), false);
        }
        // Later parts are applied from wherever the folder stands after a failure, so on a false
        // result it may have moved part of the way.
        if (!step) all_steps = false;
    }
    return all_steps;
}

bool copy_folder_path(FOLDER& destination, const FOLDER& source) {
    destination.copy_path_from(source);
    return true;
}

bool set_folder_from_path(const char* path, FOLDER& folder, bool create) {
    if (path == nullptr || path[0] == '\0') return false;
    const std::string_view text(path);

    // The application folder only supplies a starting drive; its root is used when the path names
    // no other.
    folder.set_path("$APP");
    go_to_root(folder);

    const size_t colon = text.find(':');
    if (colon != std::string_view::npos) {
        const std::string_view wanted = text.substr(0, colon);
        if (!equal_ignoring_case(wanted, drive_name(folder.get_path()))) {
            for (int32_t drive = 0; drive < get_drive_count(); ++drive) {
                const char* root = get_drive_root(drive);
                // The order matters: set_drive_root is called only for a drive whose name matches.
                // If it fails, the search goes on with the next drive.
                if (root != nullptr && equal_ignoring_case(wanted, drive_name(root)) &&
                    folder.set_drive_root(drive)) {
                    go_to_root(folder);
                    break;
                }
            }
        }
    }

    // The part after the root (or after the drive's ":").
    const std::string root(folder.get_path());
    // Three cases: a path that begins with the exact root text loses it, otherwise the text after
    // the colon is taken, otherwise the whole path. With root "C:\" the path "c:\a" fails the
    // first test, which minds case, and leaves "\a"; its leading separator gives an empty part
    // that the loop skips.
    std::string_view relative;
    if (text.substr(0, root.size()) == root) {
        relative = text.substr(root.size());
    } else if (colon != std::string_view::npos) {
        relative = text.substr(colon + 1);
    } else {
        relative = text;
    }

    while (!relative.empty()) {
        // Without a further separator the search gives npos, which min cuts down to the length of
        // the rest.
        const size_t end = std::min(relative.find_first_of("/:\\"), relative.size());
        const std::string component(relative.substr(0, end));
        relative.remove_prefix(end < relative.size() ? end + 1 : end);
        if (component.empty()) continue;
        // Unlike in move_folder_by_relative_path, "." and ".." have no special meaning here and
        // are passed on as names.
        if (!folder.enter_folder(component.c_str(), create)) {
            folder.set_path("$MYAPP");
            return false;
        }
    }
    return true;
}

bool split_path(const char* path, FOLDER& folder, ZIRK_STRING& name, ZIRK_STRING& extension) {
    // The walk starts where the folder already stands, so the caller must place it first. Its
    // result is not passed on.
    move_folder_by_relative_path(folder, get_folder_part(path));
    name.assign(get_file_name_part(path));
    extension.assign(find_file_extension(path));
    return true;
}

bool saved_game_exists(ZIRK_STRING name) {
    FOLDER folder;
    if (!set_folder_to_saved_games(folder)) return false;
    // The name is a copy, so the added ending does not reach the caller. A negative position means
    // not found.
    if (name.find(false, ".lg") < 0) name.append(".lg");
    return folder.enter_folder(name.c_str(), false);
}
