// The skin: named style sets, fonts, colours, images and constants, the layout tree, the folder scans and
// "skin.bin".
//
// One global WM_PTM_APP_INFO holds the loaded skin. Its lists are kept sorted
// byte-wise by name (stable, so a rebuild writes the same file) and searched
// by binary search. The skin is built from a skin folder by the scans below
// or read back from the cache file "skin.bin" in that folder (format 26,
// written plain; older formats and a gzip copy are read). Every stored count
// is checked against what remains of the file and against 32,767 records,
// and the layout tree's nesting is bounded, so a damaged file fails the read
// (the loader then rebuilds the skin from its folder).
#pragma once

#include <cstdint>
#include <vector>

#include "wm_parameter.h"
#include "wm_style_set.h"
#include "zirk/data_device.h"
#include "zirk/data_io.h"
#include "zirk/zirk_string.h"

class CONFIG_FILE;
class DATA_IO;
class FOLDER;
class IMAGE;

// The skin cache file's format version.
constexpr int32_t WM_SKIN_FORMAT_VERSION = 26;
// Records a stored list may hold.
constexpr int32_t WM_SKIN_MAX_RECORDS = 32767;
// Levels of child objects a layout object may nest.
constexpr int32_t WM_SKIN_MAX_NESTING = 32;

// An owned text that may be none (null), as the stored records keep their names.
class WM_TEXT {
public:
    WM_TEXT() = default;
    ~WM_TEXT() { delete[] text_; }
    WM_TEXT(const WM_TEXT&) = delete;
    WM_TEXT& operator=(const WM_TEXT&) = delete;
    void set(const char* text);
    void clear() { set(nullptr); }
    const char* get() const { return text_; }
    // For comparisons: none counts as the empty text.
    const char* or_empty() const { return text_ != nullptr ? text_ : ""; }
    // The stored text form (int32 length, characters; 0 for none).
    bool serialize(DATA_IO& io);

private:
    char* text_ = nullptr;
};

// A record of the skin file: its stored form is its serialize(DATA_IO&),
// which takes the version from the stream: a file's records are read through
// one DATA_IO at the file's version (read_skin_records), a record read or
// written on its own is of the current version.
template <typename RECORD>
class WM_SKIN_RECORD : public DATA_DEVICE_CLIENT {
public:
    bool get_from_data_device(DATA_DEVICE& device) override {
        DATA_IO io(device, DATA_IO::READING, WM_SKIN_FORMAT_VERSION);
        return static_cast<RECORD*>(this)->serialize(io);
    }
    bool put_to_data_device(DATA_DEVICE& device) override {
        DATA_IO io(device, DATA_IO::WRITING, WM_SKIN_FORMAT_VERSION);
        return static_cast<RECORD*>(this)->serialize(io);
    }
};

// The opening and closing animation settings of windows.
struct WM_DIALOG_ANIMATION {
    uint16_t flags = 0;
    int32_t duration = 0;
    int32_t fade_duration = 0;
    uint8_t alpha = 255;
    bool serialize(DATA_IO& io);
};

// The toolkit's two animation settings and the windows' default animation.
extern WM_DIALOG_ANIMATION wm_animation_a;
extern WM_DIALOG_ANIMATION wm_animation_b;
extern WM_DIALOG_ANIMATION wm_dialog_animation_defaults;

class WM_PTM_FONT_INFO : public WM_SKIN_RECORD<WM_PTM_FONT_INFO> {
public:
    WM_PTM_FONT_INFO() { reset(); }
    ~WM_PTM_FONT_INFO() override;
    void reset();
    void set_file_name(const char* text) { file_name.set(text); }
    // Loads the font file into the engine's font table under the font's name.
    void load();
    bool serialize(DATA_IO& io) override;

    WM_TEXT name;
    char folder[WM_STYLE_PATH_SIZE] = {};
    uint8_t font_id = 255;
    WM_TEXT file_name;
};

class WM_PTM_COLOUR_INFO : public WM_SKIN_RECORD<WM_PTM_COLOUR_INFO> {
public:
    void reset();
    bool serialize(DATA_IO& io);

    WM_TEXT name;
    uint32_t colour = 0xFF000000u;
};

class WM_PTM_IMAGE_INFO : public WM_SKIN_RECORD<WM_PTM_IMAGE_INFO> {
public:
    WM_PTM_IMAGE_INFO() { reset(); }
    ~WM_PTM_IMAGE_INFO() override;
    void reset();
    // The picture of the file through the image cache (a failed load is kept as an empty entry).
    void load();
    bool serialize(DATA_IO& io) override;

    WM_TEXT name;
    char folder[WM_STYLE_PATH_SIZE] = {};
    IMAGE* image = nullptr;
    WM_TEXT file_name;
};

class WM_PTM_CONSTANT_INFO : public WM_SKIN_RECORD<WM_PTM_CONSTANT_INFO> {
public:
    void reset();
    bool serialize(DATA_IO& io);

    WM_TEXT name;
    PARAMETER value{""};
};

// --- The layout tree (kept, read and written; nothing is built from it) --------

class WM_PTM_OBJECT_INFO : public WM_SKIN_RECORD<WM_PTM_OBJECT_INFO> {
public:
    WM_PTM_OBJECT_INFO() = default;
    ~WM_PTM_OBJECT_INFO() override;
    void reset();
    void make_own_style();
    bool set_object_count(int32_t count);
    bool serialize(DATA_IO& io) override { return serialize_tree(io, 0); }
    // The object with its children, nested depth levels deep.
    bool serialize_tree(DATA_IO& io, int32_t depth);

    uint8_t object_flag = 0;
    int32_t kind = 0;
    WM_TEXT name;
    int32_t x = 0;
    int32_t y = 0;
    WM_TEXT text_a;
    int32_t value_a = 0;
    int16_t value_b = 0;
    int16_t value_c = 0;
    int16_t value_d = -1;
    int16_t value_e = -1;
    WM_STYLE_SET* own_style = nullptr;
    WM_TEXT caption;
    ZIRK_STRING caption_text;
    WM_STYLE_SET* style = nullptr;
    int32_t value_f = 0;
    WM_TEXT text_b;
    uint8_t option_a = 1;
    uint8_t option_b = 2;
    int32_t value_g = -1;
    uint8_t option_c = 2;
    uint8_t option_d = 1;
    class WM_PTM_IMAGE_INFO* image = nullptr;
    int16_t value_h = 20;
    int16_t value_i = 1;
    WM_TEXT text_c;
    WM_STYLE_SET* style_2 = nullptr;
    int16_t value_j = -1;
    int16_t value_k = -1;
    std::vector<WM_PTM_OBJECT_INFO*> children;

private:
    bool serialize_old(DATA_IO& io, int32_t depth);
};

class WM_PTM_PAGE_INFO : public WM_SKIN_RECORD<WM_PTM_PAGE_INFO> {
public:
    ~WM_PTM_PAGE_INFO() override;
    void reset();
    bool set_object_count(int32_t count);
    bool serialize(DATA_IO& io) override;

    int32_t page_id = 0;
    WM_TEXT name;
    WM_PTM_IMAGE_INFO* image = nullptr;
    int32_t page_value = 0;
    ZIRK_STRING text;
    std::vector<WM_PTM_OBJECT_INFO*> objects;
};

class WM_PTM_AREA_INFO : public WM_SKIN_RECORD<WM_PTM_AREA_INFO> {
public:
    ~WM_PTM_AREA_INFO() override;
    void reset();
    bool set_page_count(int32_t count);
    bool serialize(DATA_IO& io) override;

    WM_TEXT name;
    int16_t x = 0;
    int16_t y = 0;
    int16_t width = 800;
    int16_t height = 600;
    int32_t area_value = -1;
    std::vector<WM_PTM_PAGE_INFO*> pages;
};

class WM_PTM_DIALOG_INFO : public WM_SKIN_RECORD<WM_PTM_DIALOG_INFO> {
public:
    ~WM_PTM_DIALOG_INFO() override;
    void reset();
    bool set_object_count(int32_t count);
    bool serialize(DATA_IO& io) override;

    WM_TEXT name;
    WM_TEXT title;
    int16_t x = -1;
    int16_t y = -1;
    int16_t width = 200;
    int16_t height = 200;
    std::vector<WM_PTM_OBJECT_INFO*> objects;
};

// --- The skin ------------------------------------------------------------------

class WM_PTM_APP_INFO : public WM_SKIN_RECORD<WM_PTM_APP_INFO> {
public:
    WM_PTM_APP_INFO();
    ~WM_PTM_APP_INFO() override;
    WM_PTM_APP_INFO(const WM_PTM_APP_INFO&) = delete;
    WM_PTM_APP_INFO& operator=(const WM_PTM_APP_INFO&) = delete;

    void reset();
    bool serialize(DATA_IO& io) override;

    WM_STYLE_SET* find_style_set(const char* key, int32_t* index = nullptr) const;
    WM_PTM_FONT_INFO* find_font(const char* key) const;
    WM_PTM_COLOUR_INFO* find_colour(const char* key) const;
    WM_PTM_IMAGE_INFO* find_image(const char* key, int32_t* index = nullptr) const;
    WM_PTM_CONSTANT_INFO* find_constant(const char* key, int32_t* index = nullptr) const;
    // The id of the font of that name, -1 when there is none (the fonts are sorted first).
    int32_t font_id_by_name(const char* key);
    const char* font_name_by_id(int32_t id) const;
    void sort_lists();
    void sort_style_sets();
    void sort_fonts();
    void sort_colours();
    void sort_images();
    void sort_constants();

    WM_STYLE_SET* add_style_set();
    WM_PTM_FONT_INFO* add_font();
    WM_PTM_COLOUR_INFO* add_colour();
    WM_PTM_IMAGE_INFO* add_image();
    WM_PTM_CONSTANT_INFO* add_constant();
    WM_PTM_DIALOG_INFO* add_dialog();
    bool set_area_count(int32_t count);

    WM_TEXT name;
    int16_t width = 800;
    int16_t height = 600;
    uint8_t option_a = 0, option_b = 0, option_c = 1, option_d = 1;
    uint32_t colour_a = 0xFFC0C0C0u;
    int16_t value_a = 200;
    int32_t value_b = 6;
    uint32_t colour_b = 0xFF808080u, colour_c = 0xFFFFFFFFu, colour_d = 0xFF000000u, colour_e = 0xFFFFFF00u;
    uint8_t option_e = 0;
    int32_t value_c = 700, value_d = 10, value_e = 0;
    WM_DIALOG_ANIMATION animation_a;
    WM_DIALOG_ANIMATION animation_b;
    WM_STYLE_SET style_a;
    WM_DIALOG_ANIMATION animation_c;
    WM_STYLE_SET style_b;
    WM_STYLE_SET style_c;
    WM_STYLE_SET style_d;
    uint8_t option_f = 1, option_g = 0, option_h = 1, option_i = 1;
    std::vector<WM_PTM_AREA_INFO*> areas;
    std::vector<WM_STYLE_SET*> style_sets;
    std::vector<WM_PTM_FONT_INFO*> fonts;
    std::vector<WM_PTM_COLOUR_INFO*> colours;
    std::vector<WM_PTM_IMAGE_INFO*> images;
    std::vector<WM_PTM_CONSTANT_INFO*> constants;
    std::vector<WM_PTM_DIALOG_INFO*> dialogs;

private:
    void free_lists();
};

// --- The global skin and its pointers --------------------------------------------

// Builds the global skin (a second build is fatal engine error 108) and
// points the current and index skins at it.
WM_PTM_APP_INFO* init_global_skin();
void free_global_skin();
// The skin the scans append to and the page reader works on.
extern WM_PTM_APP_INFO* wm_current_skin;
// The skin against which layout references become list indexes.
extern WM_PTM_APP_INFO* wm_index_skin;
// Called by the readers and scans while a skin loads (set by load_skin).
extern void (*wm_skin_progress_hook)(intptr_t argument);
extern intptr_t wm_skin_progress_argument;
void wm_skin_progress();

// --- Scans and the cache file ---------------------------------------------------------

void scan_fonts(const FOLDER& folder, WM_PTM_APP_INFO& skin);
void scan_style_sets(const FOLDER& folder, WM_PTM_APP_INFO& skin, bool rewrite);
void scan_constants(const FOLDER& folder, WM_PTM_APP_INFO& skin);
void scan_images(const FOLDER& folder, WM_PTM_APP_INFO& skin);
void scan_colours(const FOLDER& folder, WM_PTM_APP_INFO& skin);
bool load_skin_cache(WM_PTM_APP_INFO& skin, const FOLDER& skin_folder);
// Reads what follows the version number of a "skin.bin" of that version
// from the device: from version 15 the byte that says whether the image
// cache follows, and that cache; then the skin's records. False when any
// read fails.
bool read_skin_records(DATA_DEVICE& device, int32_t version, WM_PTM_APP_INFO& skin);
bool save_skin_cache(const FOLDER& skin_folder, WM_PTM_APP_INFO& skin);
// A configuration file in "$USERPREFS" for that name, entry cache on.
void open_skin_config_file(CONFIG_FILE& file, const char* name);
