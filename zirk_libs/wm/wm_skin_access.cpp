// Skin lookups with index hints, the missed-name log and the skin loader.
#include "wm_skin_access.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "wm_image_set.h"
#include "wm_screen_object.h"
#include "wm_skin.h"
#include "wm_style_set.h"
#include "zirk/config_file.h"
#include "zirk/debug_stream.h"
#include "zirk/folder.h"
#include "zirk/image.h"

namespace {

// Resolves skin parts by name for drawing code and loads a whole skin from disk. A style, constant
// or image lookup tries the caller's index hint, then the skin's own find method; a colour is
// searched for directly. A name that is not found goes into the miss log, and the caller gets a
// shared default instead. The loader empties the global skin and the log, fills the skin from a
// current cache or from its source folders, then applies the default font. Both halves share the
// holder from skin_holder; the cache folder and settings file must be set before a load to affect
// it.
DEBUG_STREAM skin_stream("WM Skin");

// Answers whether a name was noted before, while missed_list keeps the order of first misses for
// access by index. The two change together in note_miss and clear_skin_misses.
std::set<std::string>& missed_set() {
    static std::set<std::string> names;
    return names;
}
std::vector<std::string>& missed_list() {
    static std::vector<std::string> names;
    return names;
}

// The kind is part of the key, so an image and a colour of the same name count as two misses.
void note_miss(const char* kind, const char* name) {
    const std::string key = std::string(kind) + " " + name;
    // insert reports false in second when the key is already present, so a lookup repeated on each
    // redraw prints and lists its name once.
    if (!missed_set().insert(key).second) return;
    missed_list().push_back(key);
    skin_stream.print("missing %s\n", key.c_str());
}

const WM_STYLE_SET& empty_style() {
    static WM_STYLE_SET style;
    return style;
}

const IMAGE& empty_image() {
    static IMAGE image;
    return image;
}

// get_skin_colour returns a pointer, so a miss needs an object that outlives the call.
const uint32_t no_colour = 0;

// Borrowed from the caller, who must keep it alive until another file or null is set.
CONFIG_FILE* settings_file = nullptr;

// Tells whether cache_root is in use; cache_root keeps its old path when the cache folder is
// unset.
bool cache_named = false;
FOLDER cache_root;

}  // namespace

SKIN_HOLDER& skin_holder() {
    static SKIN_HOLDER holder;
    // Resolved once: while holder.skin is set, a later change of wm_current_skin is not noticed
    // here. A skin that is already current is preferred to making one.
    if (holder.skin == nullptr)
        holder.skin = wm_current_skin != nullptr ? wm_current_skin : init_global_skin();
    return holder;
}

DEBUG_STREAM& wm_skin_stream() { return skin_stream; }
int32_t get_skin_miss_count() { return static_cast<int32_t>(missed_list().size()); }
// The text belongs to the list: use it before the next miss, which may move the strings, or the
// next clear.
const char* get_skin_miss(int32_t index) {
    return index >= 0 && index < get_skin_miss_count() ? missed_list()[static_cast<size_t>(index)].c_str()
                                                       : nullptr;
}
void clear_skin_misses() {
    missed_set().clear();
    missed_list().clear();
}

// Prefix "PAGE" and name "TITLE" look up "PAGE_TITLE"; a null or empty prefix leaves the name
// alone. The key buffer holds 255 characters and the rest is cut.
const WM_STYLE_SET& get_style_set(const char* prefix, const char* name, SKIN_HOLDER& holder, int32_t* hint) {
    if (name == nullptr) return empty_style();
    char key[256];
    if (prefix != nullptr && prefix[0] != '\0') {
        std::snprintf(key, sizeof key, "%s_%s", prefix, name);
    } else {
        std::snprintf(key, sizeof key, "%s", name);
    }
    const WM_PTM_APP_INFO* skin = holder.skin;
    if (skin == nullptr) return empty_style();
    // A hint is only a guess. The list may have changed since it was stored, so the index must be
    // in range and the name there must still match.
    if (hint != nullptr && *hint >= 0 && *hint < static_cast<int32_t>(skin->style_sets.size())) {
        const WM_STYLE_SET* style = skin->style_sets[static_cast<size_t>(*hint)];
        if (style->get_name() != nullptr && std::strcmp(style->get_name(), key) == 0) return *style;
    }
    int32_t index = -1;
    const WM_STYLE_SET* style = skin->find_style_set(key, &index);
    // Written after a miss too, so an outdated index does not stay behind.
    if (hint != nullptr) *hint = index;
    if (style != nullptr) return *style;
    note_miss("style", key);
    return empty_style();
}

const WM_STYLE_SET& get_style_set(const char* name, int32_t* hint) {
    return get_style_set(nullptr, name, skin_holder(), hint);
}

// Works like the style lookup, but a miss leaves the caller's hint as it was. A result of 0 can be
// a real value or a miss; the miss log tells them apart.
int32_t get_skin_constant(const char* name, SKIN_HOLDER& holder, int16_t* hint) {
    if (name == nullptr || holder.skin == nullptr) return 0;
    const WM_PTM_APP_INFO* skin = holder.skin;
    if (hint != nullptr && *hint >= 0 && *hint < static_cast<int32_t>(skin->constants.size())) {
        const WM_PTM_CONSTANT_INFO* constant = skin->constants[static_cast<size_t>(*hint)];
        if (std::strcmp(constant->name.or_empty(), name) == 0) return constant->value.to_int();
    }
    int32_t index = -1;
    const WM_PTM_CONSTANT_INFO* constant = skin->find_constant(name, &index);
    if (constant == nullptr) {
        note_miss("constant", name);
        return 0;
    }
    // The hint has 16 bits. An index that does not fit fails the range or name test next time and
    // costs just another search.
    if (hint != nullptr) *hint = static_cast<int16_t>(index);
    return constant->value.to_int();
}

int32_t get_skin_constant(const char* name, int16_t* hint) {
    return get_skin_constant(name, skin_holder(), hint);
}

const IMAGE& get_skin_image(const char* name, int32_t* hint, SKIN_HOLDER& holder) {
    if (name == nullptr || holder.skin == nullptr) return empty_image();
    const WM_PTM_APP_INFO* skin = holder.skin;
    if (hint != nullptr && *hint >= 0 && *hint < static_cast<int32_t>(skin->images.size())) {
        const WM_PTM_IMAGE_INFO* image = skin->images[static_cast<size_t>(*hint)];
        // An entry whose picture is not loaded does not count as a hit; it goes on to the search
        // and ends as a miss.
        if (image->image != nullptr && std::strcmp(image->name.or_empty(), name) == 0) return *image->image;
    }
    int32_t index = -1;
    const WM_PTM_IMAGE_INFO* image = skin->find_image(name, &index);
    if (hint != nullptr) *hint = index;
    if (image != nullptr && image->image != nullptr) return *image->image;
    note_miss("image", name);
    return empty_image();
}

const IMAGE& get_skin_image(const char* name, int32_t* hint) {
    return get_skin_image(name, hint, skin_holder());
}

// A found colour is returned as a pointer into the skin's own record, so it must not be kept
// across load_skin, which resets the skin.
const uint32_t* get_skin_colour(const char* name) {
    SKIN_HOLDER& holder = skin_holder();
    if (name == nullptr || holder.skin == nullptr) return &no_colour;
    const WM_PTM_COLOUR_INFO* colour = holder.skin->find_colour(name);
    if (colour == nullptr) {
        note_miss("colour", name);
        return &no_colour;
    }
    return &colour->colour;
}

// The first bound that holds wins, so 30 is very low and 31 is low. Values outside 1..100 are not
// refused: 0 gives very low and 120 very high.
const WM_STYLE_SET& get_rating_grid_style(int32_t value) {
    const int16_t v = static_cast<int16_t>(value);
    const char* name = v <= 30   ? "GRID_ENTRY_VERY_LOW_VALUE"
                       : v <= 45 ? "GRID_ENTRY_LOW_VALUE"
                       : v <= 60 ? "GRID_ENTRY_MEDIUM_VALUE"
                       : v <= 75 ? "GRID_ENTRY_HIGH_VALUE"
                                 : "GRID_ENTRY_VERY_HIGH_VALUE";
    return get_style_set(nullptr, name, skin_holder(), nullptr);
}

// --- Loading ------------------------------------------------------------------------------------

bool get_skin_folder(const char* name, FOLDER& folder) {
    if (name == nullptr || name[0] == '\0' || !is_folder_macro_defined("$MYAPPDATA")) return false;
    return folder.set_path("$MYAPPDATA") && folder.enter_folder("skins") && folder.enter_folder(name);
}

bool is_skin_folder_complete(const char* name) {
    FOLDER folder;
    if (!get_skin_folder(name, folder)) return false;
    if (!folder.file_exists("defaults.cfg")) return false;
    for (const char* sub : {"constants", "images", "colours"}) {
        // enter_folder moves the object it is called on, so each test starts from a fresh copy of
        // the skin folder.
        FOLDER inner(folder);
        if (!inner.enter_folder(sub)) return false;
    }
    FOLDER styles(folder);
    if (!styles.enter_folder("style_sets") || !styles.file_exists("default.ss")) return false;
    // styles already stands in "style_sets" here, so this asks for
    // "style_sets/game_screen/main.ss".
    return styles.enter_folder("game_screen") && styles.file_exists("main.ss");
}

// 255 stands for no such font; callers such as load_skin must test for it before using the id.
int32_t skin_font_id_by_name(const char* font_name) {
    SKIN_HOLDER& holder = skin_holder();
    if (font_name == nullptr || holder.skin == nullptr) return 255;
    const int32_t id = holder.skin->font_id_by_name(font_name);
    return id < 0 ? 255 : id;
}

void open_skin_defaults_file(CONFIG_FILE& file) {
    FOLDER application;
    application.set_path("$APP");
    // Assigns just the FOLDER part of the CONFIG_FILE and leaves its other state alone.
    static_cast<FOLDER&>(file) = application;
    file.set_file("defaults.cfg", true);
}

// True means the key exists, not that a number was read: "12px" gives 12, while "abc" returns true
// and leaves value untouched. Callers must set value beforehand.
bool read_config_short(const FOLDER& folder, CONFIG_FILE& file, const char* key, int16_t& value) {
    char text[CONFIG_VALUE_SIZE];
    if (!file.get_value(folder, key, text)) return false;
    int number = 0;
    if (std::sscanf(text, "%d", &number) == 1) value = static_cast<int16_t>(number);
    return true;
}

bool write_config_int(const FOLDER& folder, CONFIG_FILE& file, const char* key, int32_t value) {
    char text[32];
    std::snprintf(text, sizeof text, "%d", value);
    return file.set_value(folder, key, text);
}

// The folder is copied, so the caller's object need not live on.
void set_skin_cache_folder(const FOLDER* folder) {
    cache_named = folder != nullptr;
    if (cache_named) cache_root = *folder;
}

bool get_skin_cache_folder(const char* name, FOLDER& folder, bool create) {
    if (!cache_named) return get_skin_folder(name, folder);
    // The name must be one plain folder name, so that the cache stays directly below cache_root.
    if (name == nullptr || name[0] == '\0' || std::strchr(name, '/') != nullptr || std::strcmp(name, "..") == 0 ||
        std::strcmp(name, ".") == 0)
        return false;
    folder = cache_root;
    return folder.enter_folder(name, create);
}

void set_skin_settings_file(CONFIG_FILE* file) { settings_file = file; }

namespace {

// The latest write time (seconds) of the skin's source files below folder, the cache files left out.
int32_t newest_source_time(const FOLDER& folder) {
    // Stays 0 for an empty folder or a search that cannot be opened, and so never raises the
    // caller's maximum.
    int32_t newest = 0;
    FOLDER_SEARCH* search = folder.open_search(nullptr, false, MATCH_ENDS_WITH, false);
    if (search == nullptr) return newest;
    FOLDER_SEARCH_RESULT entry;
    while (FOLDER::search_next(search, entry)) {
        if (entry.is_folder != 0) {
            FOLDER inner(folder);
            // Compares eight characters, so "skin.bin.tmp" is left out as well. Such a file beside
            // the cache could otherwise be newer and make it look outdated.
            if (inner.enter_folder(entry.name)) newest = std::max(newest, newest_source_time(inner));
        } else if (std::strncmp(entry.name, "skin.bin", 8) != 0) {
            newest = std::max(newest, entry.time);
        }
    }
    FOLDER::close_search(search);
    return newest;
}

// A cache is used only while no source file of the skin is newer than it: a skin edited or updated after
// the cache was written is read from its files again.
bool skin_cache_is_current(const FOLDER& folder, const FOLDER& cache_folder) {
    FOLDER_SEARCH_RESULT cache;
    if (!cache_folder.get_file_info("skin.bin", cache)) return false;
    // Equal times count as current: sources at 1000 accept a cache of 1000, sources at 1001 do
    // not.
    return newest_source_time(folder) <= cache.time;
}

}  // namespace

// A bad name or missing folder returns before anything changes, so the present skin survives. Once
// the reset has run, a failure leaves an empty skin with loaded at 0 and skin_name still holding
// the earlier name.
bool load_skin(const char* name, bool rebuild, SKIN_PROGRESS progress, intptr_t argument) {
    if (name == nullptr || name[0] == '\0') return false;
    FOLDER folder;
    if (!get_skin_folder(name, folder)) return false;
    SKIN_HOLDER& holder = skin_holder();
    WM_PTM_APP_INFO& skin = *holder.skin;
    holder.loaded = 0;
    skin.reset();
    clear_skin_misses();
    wm_skin_progress_hook = progress;
    wm_skin_progress_argument = argument;
    // The exits below go through this, so the progress hook and the caller's argument are not kept
    // after the load returns.
    auto finish = [](bool result) {
        wm_skin_progress_hook = nullptr;
        wm_skin_progress_argument = 0;
        return result;
    };

    bool from_cache = false;
    if (!rebuild) {
        image_cache().clear();
        FOLDER cache;
        // The order matters: the cache folder is found first, its age is checked next, and only a
        // current cache is read into the skin.
        from_cache = get_skin_cache_folder(name, cache, false) && skin_cache_is_current(folder, cache) &&
                     load_skin_cache(skin, cache);
        // A cache that failed midway may have left records behind, which the scans would then add
        // to.
        if (!from_cache) skin.reset();
    }
    if (from_cache) {
        holder.loaded = 1;
    } else {
        // Asked only when building from source, so a current cache loads even if the folder lacks
        // some of these files.
        if (!is_skin_folder_complete(name)) return finish(false);
        FOLDER fonts(folder);
        FOLDER shared_fonts;
        // The first font folder that can be entered is used alone: the skin's own, the shared one,
        // then the program's. With none the load goes on without scanning fonts.
        if (fonts.enter_folder("fonts")) {
            scan_fonts(fonts, skin);
        } else if (is_folder_macro_defined("$MYAPPDATA") && shared_fonts.set_path("$MYAPPDATA") &&
                   shared_fonts.enter_folder("fonts")) {
            scan_fonts(shared_fonts, skin);
        } else if (is_folder_macro_defined("$FONTDATA") && shared_fonts.set_path("$FONTDATA")) {
            // The program's fonts, wherever the start-up found them (beside a built program).
            scan_fonts(shared_fonts, skin);
        }
        skin.sort_fonts();
        wm_skin_image_load_flags = IMAGE_CACHE_DROP_MISSING;
        image_cache().clear();
        // The skin's folders are each read once for its pictures.
        const IMAGE_FOLDER_INDEX_SCOPE one_look;
        FOLDER sub(folder);
        if (sub.enter_folder("style_sets")) {
            scan_style_sets(sub, skin, false);
            skin.sort_style_sets();
        }
        sub = folder;
        if (sub.enter_folder("constants")) {
            scan_constants(sub, skin);
            skin.sort_constants();
        }
        sub = folder;
        if (sub.enter_folder("images")) {
            scan_images(sub, skin);
            skin.sort_images();
        }
        sub = folder;
        if (sub.enter_folder("colours")) {
            scan_colours(sub, skin);
            skin.sort_colours();
        }
        holder.loaded = 1;
        FOLDER cache;
        // The settings entry is made only after the cache was saved. A failed save does not fail
        // the load, as loaded is already set.
        if (get_skin_cache_folder(name, cache, true) && save_skin_cache(cache, skin) &&
            settings_file != nullptr)
            settings_file->set_value(name, "1");
    }

    CONFIG_FILE defaults;
    open_skin_defaults_file(defaults);
    char value[CONFIG_VALUE_SIZE];
    IMAGE& target = wm_target();
    if (defaults.get_value(folder, "font_name", value)) {
        // A font name that no skin font has leaves the default font as it was.
        const int32_t id = skin_font_id_by_name(value);
        // set_default_font takes id, width and height together, so each of the three settings
        // passes the current values of the other two.
        if (id != 255)
            target.set_default_font(static_cast<int16_t>(id), target.get_default_font_width(),
                                    target.get_default_font_height());
    }
    int16_t size = 0;
    if (read_config_short(folder, defaults, "font_x_sz", size) && size > 0)
        target.set_default_font(target.get_default_font_id(), size, target.get_default_font_height());
    // Without this a "font_y_sz" that is not a number would take over the width read just before.
    size = 0;
    if (read_config_short(folder, defaults, "font_y_sz", size) && size > 0)
        target.set_default_font(target.get_default_font_id(), target.get_default_font_width(), size);
    std::snprintf(holder.skin_name, sizeof holder.skin_name, "%s", name);
    return finish(true);
}
