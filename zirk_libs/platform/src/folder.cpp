// FOLDER: setting folders from path texts, navigating, the alias and relative forms, and the stored form.
#include "zirk/folder.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <string>
#include <string_view>

#include "folder_fs.h"
#include "zirk/engine_messages.h"
#include "zirk/zirk_string.h"

using namespace folder_fs;

namespace {

// Keeps a folder as an absolute internal path in a fixed buffer and turns alias texts such as
// "$APP/maps" into such paths and back. set() resolves an alias, first from the macro table and
// then from the built-ins; set_path() calls it and walks the remaining components with go_up() and
// enter_folder(), which check that the directory exists. get_alias_path() and get_relative_path()
// go the other way by climbing towards the root. The alias table, base path and temp root are
// shared by the whole process, and changing them does not alter folders already set.
constexpr int32_t ERROR_BAD_PATH_TYPE = 12;
// The kind bytes are part of the stored form, so changing either makes existing data read back as
// "$APP".
constexpr uint8_t STORED_KIND_ALIAS = 255;
// Accepted on reading only: put_to_data_device writes the alias kind.
constexpr uint8_t STORED_KIND_ABSOLUTE = 33;

struct ALIAS_ENTRY {
    std::string name;
    FOLDER folder;
};

// Built on first use, because the FOLDER constructors reach it through set() and a global FOLDER
// may be constructed before this file's own globals. Adding an entry can move the others, so
// references into the table must not be kept.
std::vector<ALIAS_ENTRY>& alias_table() {
    static std::vector<ALIAS_ENTRY> table;
    return table;
}

// While changed is false, path and name are ignored and the program's own folder and name are
// used.
struct BASE_PATH {
    bool changed = false;
    std::string path;  // internal text
    std::string name;
};

BASE_PATH& base_path() {
    static BASE_PATH base;
    return base;
}

// Filled when "$TEMP" resolves under the platform folder; it holds the program's folder there, not
// the "temp" folder inside it.
std::string& run_temp_root() {
    static std::string root;
    return root;
}

FOLDER_TRACE_WRITER g_trace_writer = nullptr;
bool g_default_paths_traced = false;

// The aliases of the alias list, in its order.
const char* const LISTED_ALIASES[] = {"$APP",    "$APPDATA", "$USERAPP",  "$USERDATA", "$USERPREFS",
                                      "$SYSAPP", "$SYSDATA", "$SYSPREFS", "$DATA",     "$TEMP",
                                      "$ROOT0",  "$ROOT1",   "$ROOT2",    "$FONTDATA", "$ICONDATA"};

// The aliases tried, in this order, for the alias form of a folder.
const char* const ALIAS_FORM_ALIASES[] = {"$APP",  "$SYSAPP",   "$APPDATA", "$USERDATA",
                                          "$TEMP", "$FONTDATA", "$ICONDATA"};

// The platform's special folders (see the mapping at the top of folder.h).
enum PLATFORM_FOLDER { USER_APP_DATA, USER_DOCUMENTS, PROGRAM_FILES, COMMON_APP_DATA, COMMON_DOCUMENTS };

std::string env_folder(const char* variable) {
    const char* value = std::getenv(variable);
    // A value that is not an absolute path counts as unset: HOME=data gives an empty string, and
    // the caller moves on to its next choice.
    return value && value[0] == '/' ? std::string(value) : std::string();
}

// OS path of a platform folder; "" when the platform has none.
std::string platform_base_os(PLATFORM_FOLDER which) {
    const std::string home_override = env_folder("FENWOLD_HOME");
    const std::string home = env_folder("HOME");
    switch (which) {
        case USER_APP_DATA: {
            // The override wins over the XDG variable, and that wins over HOME. With none of them
            // set the result is empty and platform_folder fails.
            if (!home_override.empty()) return join_os(home_override, "data");
            std::string xdg = env_folder("XDG_DATA_HOME");
            if (!xdg.empty()) return xdg;
            return home.empty() ? std::string() : join_os(join_os(home, ".local"), "share");
        }
        case USER_DOCUMENTS: {
            if (!home_override.empty()) return join_os(home_override, "config");
            std::string xdg = env_folder("XDG_CONFIG_HOME");
            if (!xdg.empty()) return xdg;
            return home.empty() ? std::string() : join_os(home, ".config");
        }
        case PROGRAM_FILES:
            return "/opt";
        case COMMON_APP_DATA:
            // Placed beside the program folder: a program in /opt/game/bin has its shared data in
            // /opt/game/share.
            return join_os(parent_os(program_folder_os()), "share");
        case COMMON_DOCUMENTS: {
            const char* dirs = std::getenv("XDG_CONFIG_DIRS");
            if (dirs && dirs[0] == '/') {
                std::string first(dirs);
                size_t colon = first.find(':');
                // XDG_CONFIG_DIRS is a colon-separated list and only its first entry is used:
                // "/a/xdg:/b" gives "/a/xdg".
                if (colon != std::string::npos) first.resize(colon);
                return first;
            }
            return "/etc/xdg";
        }
    }
    return {};
}

bool equal_paths(std::string_view a, std::string_view b) { return equal_ignoring_case(a, b); }

void append_component(std::string& path, std::string_view name) {
    // The root already ends in a slash, so "/" and "opt" give "/opt", while "/opt" and "game" give
    // "/opt/game".
    if (path != "/") path += '/';
    path.append(name);
}

std::string parent_internal(const std::string& path) {
    size_t slash = path.find_last_of('/');
    // A slash at position 0 is the root itself, so the parent of "/opt" is "/" and not an empty
    // text. The parent of "/" is "/" again, so loops that climb must test for the root themselves.
    if (slash == std::string::npos || slash == 0) return "/";
    return path.substr(0, slash);
}

std::string last_component(const std::string& path) {
    size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// An alias is known to the table or to the built-ins (without resolving it).
bool is_known_alias(std::string_view alias) {
    for (const ALIAS_ENTRY& entry : alias_table()) {
        // Macro names match exactly, while the built-in names below ignore case, the same as in
        // set().
        if (entry.name == alias) return true;
    }
    // Must name only aliases that set() handles: get_from_data_device relies on this check, and a
    // name accepted here but unknown to set() would end the program.
    static const char* const built_in[] = {"$APP",      "$BASE",      "$APPDATA",  "$INSTDATA", "$USERAPP",
                                           "$USERDATA", "$USERPREFS", "$SYSAPP",   "$SYSDATA",  "$SYSPREFS",
                                           "$DATA",     "$TEMP",      "$FONTDATA", "$ICONDATA", "$HERE"};
    for (const char* name : built_in) {
        if (equal_ignoring_case(alias, name)) return true;
    }
    // Any text after "$ROOT" passes, since the number is judged only in set().
    return alias.size() >= 5 && equal_ignoring_case(alias.substr(0, 5), "$ROOT");
}

void trace(const std::string& text) {
    if (g_trace_writer) g_trace_writer(text.c_str());
}

}  // namespace

// --- Construction and the stored form ----------------------------------------

FOLDER::FOLDER() {
    path_[0] = '\0';
    set("$APP");
}

FOLDER::FOLDER(const char* path, bool create) {
    // Starting at "$APP" gives a path that begins with ".." a folder to be relative to, and leaves
    // the object usable when path is null.
    path_[0] = '\0';
    set("$APP");
    set_path(path, create);
}

// Copies the path alone and skips the "$APP" lookup of the other constructors; the base part is
// newly constructed, not copied.
FOLDER::FOLDER(const FOLDER& other) : DATA_DEVICE_CLIENT() { copy_path_from(other); }

FOLDER& FOLDER::operator=(const FOLDER& other) {
    if (this != &other) copy_path_from(other);
    return *this;
}

FOLDER::~FOLDER() = default;

void FOLDER::copy_path_from(const FOLDER& other) {
    if (this != &other) std::memcpy(path_, other.path_, sizeof path_);
}

// Stores the alias form rather than the absolute path, so the folder is found again when the
// program or the user's folders lie elsewhere. The record is one kind byte and a field of
// FOLDER_PATH_SIZE bytes, whatever the length of the text.
bool FOLDER::put_to_data_device(DATA_DEVICE& device) {
    ZIRK_STRING alias;
    get_alias_path(alias);
    // A path that does not fit with its terminator is refused, never cut.
    if (alias.get_length() >= FOLDER_PATH_SIZE) return false;
    // Zeroed so that the text is terminated and the unused rest of the field is written as zeros,
    // not as leftover stack bytes.
    char field[FOLDER_PATH_SIZE] = {};
    std::memcpy(field, alias.c_str(), static_cast<size_t>(alias.get_length()));
    return device.write_byte(STORED_KIND_ALIAS) && device.write(field, FOLDER_PATH_SIZE) == FOLDER_PATH_SIZE;
}

// Returns false only when the record cannot be read in full, and the folder is then unchanged. A
// record that was read but names an unknown kind, a bad path or a folder that is gone gives "$APP"
// and true, so the caller can go on reading what follows.
bool FOLDER::get_from_data_device(DATA_DEVICE& device) {
    uint8_t kind = 0;
    if (!device.read_byte(kind)) return false;
    char field[FOLDER_PATH_SIZE];
    if (device.read(field, FOLDER_PATH_SIZE) != FOLDER_PATH_SIZE) return false;
    // The field comes from outside and may have no terminator, which the text functions below
    // depend on.
    field[FOLDER_PATH_SIZE - 1] = '\0';
    bool kept = false;
    if (kind == STORED_KIND_ALIAS) {
        // An alias this run does not know (a damaged or foreign file) reads
        // back as "$APP" instead of ending the program.
        std::string_view text(field);
        std::string_view alias = text.substr(0, text.find('/'));
        if (!text.empty() && text[0] == '$' && is_known_alias(alias)) kept = set_path(field);
    } else if (kind == STORED_KIND_ABSOLUTE) {
        kept = set_absolute_path(field);
    }
    if (!kept || !is_directory_os(get_os_path())) set("$APP");
    return true;
}

// --- Aliases ----------------------------------------------------------------

void define_folder_macro(const char* name, const FOLDER& folder) {
    if (!name) return;
    // Redefining a name updates its entry in place, so a name occurs once and remove_folder_macro
    // can stop at its first match.
    for (ALIAS_ENTRY& entry : alias_table()) {
        if (entry.name == name) {
            entry.folder.copy_path_from(folder);
            return;
        }
    }
    alias_table().push_back(ALIAS_ENTRY{name, folder});
}

bool is_folder_macro_defined(const char* name) {
    if (!name) return false;
    for (const ALIAS_ENTRY& entry : alias_table()) {
        if (entry.name == name) return true;
    }
    return false;
}

bool remove_folder_macro(const char* name) {
    if (!name) return false;
    std::vector<ALIAS_ENTRY>& table = alias_table();
    for (auto entry = table.begin(); entry != table.end(); ++entry) {
        if (entry->name == name) {
            table.erase(entry);
            return true;
        }
    }
    return false;
}

bool is_known_folder_path(const char* path) {
    if (!path) return false;
    const std::string_view text(path);
    if (text.substr(0, 2) == "..") return true;
    if (text.empty() || text[0] != '$') return false;
    // With no slash, find gives the largest size_t and the limit of 255 applies, the same cut that
    // set_path makes.
    return is_known_alias(text.substr(0, std::min<size_t>(text.find('/'), 255)));
}

// Takes the folder's path as it is now; later changes to the folder object do not follow. An empty
// or null name makes platform_folder fail, so the platform aliases then use their fallbacks.
void set_base_path(const FOLDER& folder, const char* base_name) {
    BASE_PATH& base = base_path();
    base.changed = true;
    base.path = folder.get_path();
    base.name = base_name ? base_name : "";
    if (g_trace_writer) {
        ZIRK_STRING list;
        get_folder_alias_list(list);
        trace(std::string("\nBase Path Changed:\n\n") + list.c_str());
    }
}

// The result points into a static string that is rewritten by the next call.
const char* get_program_name() {
    static std::string name;
    const BASE_PATH& base = base_path();
    name = base.changed ? base.name : program_name_internal();
    return name.c_str();
}

const char* get_run_temp_root() { return run_temp_root().c_str(); }

void set_folder_trace_writer(FOLDER_TRACE_WRITER writer) { g_trace_writer = writer; }

// Each line shows the normal result and, in brackets, the one with the platform folders left out.
// A macro with the same name gives the same path twice, because set() checks the table before it
// looks at fallback_only. Listing is not free of effects: resolving "$TEMP" creates its folders
// when they are missing.
void get_folder_alias_list(ZIRK_STRING& out) {
    out.assign("");
    for (const char* alias : LISTED_ALIASES) {
        FOLDER resolved;
        resolved.set(alias);
        FOLDER fallback;
        fallback.set(alias, false, nullptr, false, true);
        std::string line =
            std::string(alias) + " => " + resolved.get_path() + " (" + fallback.get_path() + ")\n";
        out.append(line.c_str());
    }
}

int32_t get_drive_count() { return 1; }

// There is a single root, so the one valid number is 0 and others give null.
const char* get_drive_root(int32_t drive) { return drive == 0 ? "/" : nullptr; }

// Leaves the path as it was when the number has no root.
bool FOLDER::set_drive_root(int32_t drive) {
    const char* root = get_drive_root(drive);
    if (!root) return false;
    std::snprintf(path_, sizeof path_, "%s", root);
    return true;
}

int32_t FOLDER::get_drive_number() const {
    for (int32_t i = 0; i < get_drive_count(); ++i) {
        const char* root = get_drive_root(i);
        // Compares just the first character, which tells roots apart but not folders.
        if (equal_ignoring_case(std::string_view(path_).substr(0, 1), std::string_view(root).substr(0, 1)))
            return i;
    }
    return 0;
}

namespace {

// The platform folder with the program's sub-folder; false when it does not
// exist (and is not created).
bool platform_folder(PLATFORM_FOLDER which, bool create, FOLDER& out) {
    // The sub-folder name follows the base path: after set_base_path the name given there is used,
    // otherwise the program's own.
    const BASE_PATH& base = base_path();
    const std::string program = base.changed ? base.name : program_name_internal();
    if (program.empty()) return false;
    const std::string base_os = platform_base_os(which);
    if (base_os.empty()) return false;
    // Only the platform's base folder is created with its parents; the program's sub-folder is
    // made by enter_folder below. The directory test that follows decides whether either request
    // worked.
    if (create) make_directories_os(base_os);
    if (!is_directory_os(base_os)) return false;
    FOLDER folder;
    if (!folder.set_absolute_path(from_os(base_os).c_str())) return false;
    if (!folder.enter_folder(program.c_str(), create)) return false;
    // Written only on success, so out keeps its value on each failing path.
    out.copy_path_from(folder);
    return true;
}

// From "$APP" upwards, the first folder with a sub-folder "data" (only the
// first level may create it); that sub-folder.
bool data_upwards(bool create, FOLDER& out) {
    FOLDER folder;
    folder.set("$APP");
    // With "$APP" at /opt/game/bin this tries /opt/game/bin/data, /opt/game/data, /opt/data and
    // /data, and ends when go_up fails. Creating at each level would scatter empty folders up to
    // the root.
    for (bool first = true;; first = false) {
        FOLDER data(folder);
        if (data.enter_folder("data", create && first)) {
            out.copy_path_from(data);
            return true;
        }
        if (!folder.go_up()) return false;
    }
}

// "fonts" or "icons": in $USERDATA or $SYSDATA, else from "$APP" upwards
// under "data" or "zirk_libs/data".
bool asset_folder(const char* sub, bool create, bool strict, bool fallback_only, FOLDER& out) {
    if (!fallback_only) {
        for (const char* alias : {"$USERDATA", "$SYSDATA"}) {
            FOLDER folder;
            // Asked strictly, so a missing platform folder counts as a failure here and does not
            // turn into that alias's own fallback.
            if (folder.set(alias, create, nullptr, true, false) && folder.enter_folder(sub, create)) {
                out.copy_path_from(folder);
                return true;
            }
        }
    }
    if (strict) return false;
    FOLDER folder;
    folder.set("$APP");
    do {
        for (const char* chain : {"data", "zirk_libs/data"}) {
            // A new copy for each chain, since the first enter_folder may succeed and the second
            // fail, leaving the copy inside "data".
            FOLDER candidate(folder);
            if (candidate.enter_folder(chain) && candidate.enter_folder(sub)) {
                out.copy_path_from(candidate);
                return true;
            }
        }
    } while (folder.go_up());
    return false;
}

}  // namespace

// With strict set, a failing built-in returns false without going to its fallback; otherwise
// failure generally leaves the folder at "$APP". fallback_only skips the platform folders and
// shows what would be used without them. create allows missing folders to be made. The steps are
// ordered: macros first, so that they can replace a built-in, and "$APP" before any local FOLDER
// is constructed, since that constructor calls back here and would recurse without end.
bool FOLDER::set(const char* alias, bool create, const FOLDER* here, bool strict, bool fallback_only) {
    if (!alias) {
        set("$APP");
        return false;
    }
    for (const ALIAS_ENTRY& entry : alias_table()) {
        if (entry.name == alias) {
            copy_path_from(entry.folder);
            return true;
        }
    }
    const std::string_view name(alias);
    auto is = [&](const char* built_in) { return equal_ignoring_case(name, built_in); };
    auto take = [&](const FOLDER& folder) {
        copy_path_from(folder);
        return true;
    };
    auto fail_to_app = [&]() {
        set("$APP");
        return false;
    };
    if (is("$APP") || is("$BASE")) {
        const BASE_PATH& base = base_path();
        std::snprintf(path_, sizeof path_, "%s",
                      base.changed ? base.path.c_str() : program_folder_internal().c_str());
        return true;
    }
    FOLDER found;  // (after "$APP": a new FOLDER starts as "$APP")
    if (is("$APPDATA") || is("$INSTDATA")) {
        if (data_upwards(create, found)) return take(found);
        return strict ? false : fail_to_app();
    }
    if (is("$HERE")) {
        if (here) copy_path_from(*here);
        // Without a here folder the current path stays, and the call still succeeds.
        return true;
    }
    if (is("$DATA")) {
        // The first two are asked strictly so that a missing user folder leads on to the system
        // folder. Only the third may use a fallback, and if that fails too, "$APP" is taken as a
        // success.
        if (set("$USERDATA", create, here, true, false)) return true;
        if (set("$SYSDATA", create, here, true, false)) return true;
        if (set("$APPDATA", create, here, false, false)) return true;
        set("$APP");
        return true;
    }
    if (is("$TEMP")) {
        // Creates the folder whatever the create argument says.
        if (!fallback_only && platform_folder(USER_DOCUMENTS, true, found)) {
            // Recorded before "temp" is entered, so the root is set even if that step fails and
            // the fallback beside the program is used.
            run_temp_root() = found.get_path();
            if (found.enter_folder("temp", true)) return take(found);
        }
        if (strict) return false;
        found.set("$APP");
        if (found.enter_folder("temp", true)) return take(found);
        return fail_to_app();
    }
    if (is("$FONTDATA") || is("$ICONDATA")) {
        if (asset_folder(is("$FONTDATA") ? "fonts" : "icons", create, strict, fallback_only, found))
            return take(found);
        return strict ? false : fail_to_app();
    }
    if (name.size() >= 5 && equal_ignoring_case(name.substr(0, 5), "$ROOT")) {
        // Text without digits gives 0, so "$ROOT" means the same as "$ROOT0". "$ROOT1" has no root
        // here and fails.
        const int32_t drive = static_cast<int16_t>(std::atoi(alias + 5));
        if (!fallback_only && drive >= 0 && set_drive_root(drive)) return true;
        return strict ? false : fail_to_app();
    }

    // The platform folders.
    struct PLATFORM_ALIAS {
        const char* name;
        PLATFORM_FOLDER which;
        bool data_fallback;  // fallback "$APP", then "data" upwards; else just "$APP"
    };
    static const PLATFORM_ALIAS platform_aliases[] = {
        {"$USERAPP", USER_APP_DATA, false},   {"$USERDATA", USER_APP_DATA, true},
        {"$USERPREFS", USER_DOCUMENTS, true}, {"$SYSAPP", PROGRAM_FILES, false},
        {"$SYSDATA", COMMON_APP_DATA, true},  {"$SYSPREFS", COMMON_DOCUMENTS, true},
    };
    for (const PLATFORM_ALIAS& entry : platform_aliases) {
        if (!is(entry.name)) continue;
        if (!fallback_only && platform_folder(entry.which, create, found)) return take(found);
        if (strict) return false;
        // For the two application aliases "$APP" is a proper result and returns true. The others
        // look for a "data" folder first and return false when they end at "$APP".
        if (!entry.data_fallback) {
            set("$APP");
            return true;
        }
        if (data_upwards(create, found)) return take(found);
        return fail_to_app();
    }
    // Ends the program, so a mistyped alias does not come back as false. Code 12 is 0x000C in the
    // error table. Text from outside must pass is_known_alias first.
    fatal_engine_error(ERROR_BAD_PATH_TYPE);
}

// --- Setting from path texts and navigating ---------------------------------

bool FOLDER::set_path(const char* path, bool create, const FOLDER* here, bool create_base, bool strict,
                      bool fallback_only) {
    if (g_trace_writer && !g_default_paths_traced) {
        // Set before the writer is called, so a writer that itself sets a path does not start the
        // listing again.
        g_default_paths_traced = true;
        ZIRK_STRING list;
        get_folder_alias_list(list);
        trace(std::string("\nStarting Default Paths:\n\n") + list.c_str());
    }
    if (!path) return false;
    const std::string_view text(path);
    std::string_view rest;
    if (!text.empty() && text[0] == '$') {
        const size_t slash = text.find('/');
        const std::string alias(text.substr(0, std::min<size_t>(slash, 255)));
        // The first try neither creates nor falls back, so a folder that exists already is
        // preferred. Only if it fails do the caller's create_base, strict and fallback_only apply.
        if (!set(alias.c_str(), false, here, true, false) &&
            !set(alias.c_str(), create_base, here, strict, fallback_only)) {
            set("$APP");
            return false;
        }
        rest = slash == std::string_view::npos ? std::string_view() : text.substr(slash);
    } else if (text.substr(0, 2) == "..") {
        // Relative to the current folder, so nothing is reset first: from /a/b, "../c" goes up to
        // /a and then enters /a/c.
        rest = text;
    } else {
        set("$APP");
        return false;
    }
    size_t start = 0;
    while (start < rest.size()) {
        size_t end = rest.find('/', start);
        if (end == std::string_view::npos) end = rest.size();
        const std::string component(rest.substr(start, end - start));
        start = end + 1;
        if (component.empty() || component == ".") continue;
        const bool ok = component == ".." ? go_up() : enter_folder(component.c_str(), create);
        // Steps already taken are kept: if "$APP/a/b" fails at b, the folder is left at "$APP/a".
        if (!ok) return false;
    }
    return true;
}

// Reduces repeated and trailing slashes before the check, so "//opt///game/" becomes "/opt/game".
// Components "." and ".." are not resolved here. The folder changes only if the result fits with
// its terminator and is an existing directory.
bool FOLDER::set_absolute_path(const char* path) {
    if (!path || path[0] != '/') return false;
    std::string normal = "/";
    for (const char* p = path; *p;) {
        while (*p == '/') ++p;
        const char* end = p;
        while (*end && *end != '/') ++end;
        if (end > p) append_component(normal, std::string_view(p, static_cast<size_t>(end - p)));
        p = end;
    }
    if (normal.size() >= sizeof path_ || !is_directory_os(to_os(normal))) return false;
    std::memcpy(path_, normal.c_str(), normal.size() + 1);
    return true;
}

bool FOLDER::go_up() {
    const std::string path(path_);
    if (path == "/") return false;
    const std::string parent = parent_internal(path);
    if (!is_directory_os(to_os(parent))) return false;
    // Needs no length check, as the parent is never longer than the path it came from.
    std::memcpy(path_, parent.c_str(), parent.size() + 1);
    return true;
}

bool FOLDER::enter_folder(const char* name, bool create) {
    if (!name || !*name) return false;
    // Works on a copy, so a failure part of the way leaves the folder where it was, although
    // directories created by then remain.
    std::string path(path_);
    const std::string_view text(name);
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('/', start);
        if (end == std::string_view::npos) end = text.size();
        const std::string component(text.substr(start, end - start));
        start = end + 1;
        if (component.empty() || component == ".") continue;
        if (component == "..") {
            // Going above the root is an error and is not ignored.
            if (path == "/") return false;
            path = parent_internal(path);
            continue;
        }
        std::string os_path = lookup_os(to_os(path), component, true);
        if (!is_directory_os(os_path) && create) make_directory_os(os_path);
        // Tested again after the creation, whose own result is not looked at: what counts is that
        // the directory is there.
        if (!is_directory_os(os_path)) return false;
        // Takes the name from the path that the lookup returned, not from the caller's text, so
        // the stored path follows the lookup's spelling.
        append_component(path, from_os(last_component(os_path)));
    }
    if (path.size() >= sizeof path_ || !is_directory_os(to_os(path))) return false;
    std::memcpy(path_, path.c_str(), path.size() + 1);
    return true;
}

const char* FOLDER::get_folder_name() const {
    // One buffer serves all folders, so a second call overwrites the name returned by the first.
    static char name[FOLDER_PATH_SIZE];
    std::snprintf(name, sizeof name, "%s", last_component(path_).c_str());
    return name;
}

// Joins text only and does not look at the disk. The result lies in one static buffer shared by
// all folders, so copy it before the next call. A null name gives the folder's own path.
const char* FOLDER::get_file_path(const char* name) const {
    static char text[FOLDER_PATH_SIZE * 2];
    std::string path(path_);
    if (name) append_component(path, name);
    std::snprintf(text, sizeof text, "%s", path.c_str());
    return text;
}

std::string FOLDER::get_os_path(const char* name) const {
    if (!name) return to_os(path_);
    return lookup_os(to_os(path_), name, true);
}

std::string FOLDER::get_os_path_as_spelt(const char* name) const {
    if (!name) return to_os(path_);
    return lookup_os(to_os(path_), name, false);
}

bool FOLDER::equals(const FOLDER& other) const { return equal_paths(path_, other.path_); }

void FOLDER::get_alias_path(ZIRK_STRING& out) const {
    // Each entry starts as "$APP" and stays or ends there if its alias cannot be resolved. "$APP"
    // is first in the list and wins ties, so an unresolved alias is not used in the result.
    FOLDER aliases[std::size(ALIAS_FORM_ALIASES)];
    for (size_t i = 0; i < std::size(ALIAS_FORM_ALIASES); ++i) aliases[i].set(ALIAS_FORM_ALIASES[i]);
    std::string current(path_);
    std::string names;  // "/a/b" below current
    // Climbs from the folder itself, so the nearest aliased ancestor wins and list order matters
    // only between equal paths. With "$APPDATA" at /opt/game/data, /opt/game/data/maps does not
    // match, names becomes "/maps", and the next level gives "$APPDATA/maps".
    for (;;) {
        for (size_t i = 0; i < std::size(ALIAS_FORM_ALIASES); ++i) {
            if (equal_paths(current, aliases[i].get_path())) {
                out.assign((ALIAS_FORM_ALIASES[i] + names).c_str());
                return;
            }
        }
        // No alias lies above the folder, so the root number is used: /srv/x gives "$ROOT0/srv/x".
        // The test also ends the loop, since the parent of "/" is "/".
        if (current == "/") {
            out.assign(("$ROOT" + std::to_string(get_drive_number()) + names).c_str());
            return;
        }
        names = "/" + last_component(current) + names;
        current = parent_internal(current);
    }
}

// Gives a text that set_path reads back when the same base is passed as here. For /a/b/c from base
// /a/x, /a/x is no ancestor, so "/.." is added and /a is tried; that matches with names "/b/c",
// giving "$HERE/../b/c". Equal folders give "$HERE".
void FOLDER::get_relative_path(const FOLDER* base, ZIRK_STRING& out) const {
    if (!base) {
        get_alias_path(out);
        return;
    }
    // Walk the base upwards until it is this folder or one of its ancestors.
    const std::string target(path_);
    std::string common(base->path_);
    std::string result = "$HERE";
    for (;;) {
        // Is common an ancestor-or-self of target?
        std::string ancestor = target;
        std::string names;
        bool found = false;
        for (;;) {
            if (equal_paths(ancestor, common)) {
                found = true;
                break;
            }
            if (ancestor == "/") break;
            // Put in front, because the climb meets the last component first.
            names = "/" + last_component(ancestor) + names;
            ancestor = parent_internal(ancestor);
        }
        if (found) {
            out.assign((result + names).c_str());
            return;
        }
        if (common == "/") {  // cannot happen for absolute paths; the alias form then
            get_alias_path(out);
            return;
        }
        common = parent_internal(common);
        result += "/..";
    }
}
