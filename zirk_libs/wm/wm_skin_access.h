// Skin access by name for pages, dialogs and widgets, and the skin loader.
//
// Lookups never fail: a missing name gives the empty style set (the
// defaults), the empty image, the constant 0 or the colour 0, and is noted
// once in the "WM Skin" debug stream. Each call site may keep an index hint
// (starting at -1) that makes repeated lookups cheap; a stale hint gives the
// same result as none.
//
// load_skin reads "skin.bin" of the skin folder ("skins/<name>" under
// "$MYAPPDATA", or the cache folder set below) or, when that fails or a rebuild is asked for, builds the skin
// from the folder and writes "skin.bin"; then it applies the skin's default
// font from "defaults.cfg".
#pragma once

#include <cstdint>

class CONFIG_FILE;
class DEBUG_STREAM;
class FOLDER;
class IMAGE;
class WM_PTM_APP_INFO;
class WM_STYLE_SET;

struct SKIN_HOLDER {
    WM_PTM_APP_INFO* skin = nullptr;
    uint8_t loaded = 0;
    char skin_name[256] = {};
};

// The holder every lookup goes through (its skin is the global skin, made at first use).
SKIN_HOLDER& skin_holder();

const WM_STYLE_SET& get_style_set(const char* prefix, const char* name, SKIN_HOLDER& holder,
                                  int32_t* hint = nullptr);
const WM_STYLE_SET& get_style_set(const char* name, int32_t* hint = nullptr);
int32_t get_skin_constant(const char* name, SKIN_HOLDER& holder, int16_t* hint = nullptr);
int32_t get_skin_constant(const char* name, int16_t* hint = nullptr);
const IMAGE& get_skin_image(const char* name, int32_t* hint, SKIN_HOLDER& holder);
const IMAGE& get_skin_image(const char* name, int32_t* hint = nullptr);
const uint32_t* get_skin_colour(const char* name);
// The grid style of a 1..100 rating: very low up to 30, low to 45, medium to
// 60, high to 75, very high above.
const WM_STYLE_SET& get_rating_grid_style(int32_t value);

// The names looked up and not found since the last load (each once).
DEBUG_STREAM& wm_skin_stream();
int32_t get_skin_miss_count();
const char* get_skin_miss(int32_t index);
void clear_skin_misses();

using SKIN_PROGRESS = void (*)(intptr_t argument);
bool load_skin(const char* name, bool rebuild, SKIN_PROGRESS progress = nullptr, intptr_t argument = 0);
bool is_skin_folder_complete(const char* name);
// The folder of a skin ("skins/<name>" under "$MYAPPDATA"); false when it does not exist.
bool get_skin_folder(const char* name, FOLDER& folder);
int32_t skin_font_id_by_name(const char* font_name);
void open_skin_defaults_file(CONFIG_FILE& file);
bool read_config_short(const FOLDER& folder, CONFIG_FILE& file, const char* key, int16_t& value);
bool write_config_int(const FOLDER& folder, CONFIG_FILE& file, const char* key, int32_t value);

// The folder under which load_skin keeps each skin's "skin.bin" ("<folder>/<skin name>/skin.bin"), so that
// a skin folder that is installed read-only or lies in a source tree is never written into; unset: the
// cache lies in the skin's own folder.
void set_skin_cache_folder(const FOLDER* folder);
// The folder of a skin's "skin.bin" (made when create is true); false when there is none.
bool get_skin_cache_folder(const char* name, FOLDER& folder, bool create = false);

// The application settings file that load_skin notes a rebuilt skin in (the
// skin's name with the value "1"), written through the caller's own file object
// so that its cache of entries stays the file's; null: no entry is written.
void set_skin_settings_file(CONFIG_FILE* file);
