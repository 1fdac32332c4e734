// The skin's records, lists, stored form, folder scans and the cache file "skin.bin".
#include "wm_skin.h"

#include <strings.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>
#include <string>

#include "wm_image_set.h"
#include "zirk/colour.h"
#include "zirk/config_file.h"
#include "zirk/data_file.h"
#include "zirk/data_io.h"
#include "zirk/engine_messages.h"
#include "zirk/folder.h"
#include "zirk/font.h"

// Fills a skin in one of two ways: from the cache file, through read_skin_records and the nested
// serialize methods, or from a folder, where the scans append records through the add methods. A
// serialize method serves both directions, with DATA_IO telling whether it reads or writes and
// which format version applies. The lists own their records through raw pointers. Searches by name
// are binary, so a list must be sorted after records are added or renamed: load_skin_cache and
// scan_fonts do that themselves, while the other scans leave it to their caller. While a skin is
// read or saved as a whole, wm_current_skin points at it and is then put back.
WM_PTM_APP_INFO* wm_current_skin = nullptr;
WM_PTM_APP_INFO* wm_index_skin = nullptr;
void (*wm_skin_progress_hook)(intptr_t argument) = nullptr;
intptr_t wm_skin_progress_argument = 0;

// Copied into a skin by its reset, as are the other two settings below, so a change made here
// reaches a skin when it is next reset or read, not before.
WM_DIALOG_ANIMATION wm_animation_a{0x60, 100, 200, 224};
WM_DIALOG_ANIMATION wm_animation_b{0x60, 100, 200, 224};
WM_DIALOG_ANIMATION wm_dialog_animation_defaults{0x47C, 300, 1000, 192};

namespace {

constexpr int32_t ERROR_TWO_SKINS = 108;
// The owning pointer. It is kept apart from wm_current_skin because reading and saving redirect
// that one for a time, while free_global_skin must delete exactly what init_global_skin built.
WM_PTM_APP_INFO* global_skin = nullptr;

// The folder a scan is reading (the scans set it while they run).
const FOLDER* scan_folder = nullptr;

// A null name counts as the empty text, so unnamed records sort to the front. The order is by
// bytes and upper case comes before lower case: "Zebra" (0x5A) stands before "apple" (0x61).
int compare_names(const char* a, const char* b) {
    return std::strcmp(a != nullptr ? a : "", b != nullptr ? b : "");
}

template <typename T, typename NAME>
void sort_by_name(std::vector<T*>& list, NAME name_of) {
    // Stable, so records of equal name keep the order in which they were added. A search lands on
    // the first of them, which means the earliest added record wins.
    std::stable_sort(list.begin(), list.end(), [&name_of](const T* a, const T* b) {
        return compare_names(name_of(a), name_of(b)) < 0;
    });
}

template <typename T, typename NAME>
T* search_by_name(const std::vector<T*>& list, const char* key, int32_t* index, NAME name_of) {
    // The index is set to -1 before anything can return, so a caller may rely on it after a failed
    // search.
    if (index != nullptr) *index = -1;
    if (key == nullptr) return nullptr;
    // The list must already be in compare_names order. The result is the first record not below
    // the key and so just a candidate: with "a" and "c" in the list, a search for "b" stops at
    // "c", which the equality test then turns down. An empty key, unlike a null one, can match an
    // unnamed record.
    auto it =
        std::lower_bound(list.begin(), list.end(), key, [&name_of](const T* record, const char* wanted) {
            return compare_names(name_of(record), wanted) < 0;
        });
    if (it == list.end() || compare_names(name_of(*it), key) != 0) return nullptr;
    if (index != nullptr) *index = static_cast<int32_t>(it - list.begin());
    return *it;
}

const char* style_name(const WM_STYLE_SET* style) { return style->get_name(); }
template <typename T>
const char* record_name(const T* record) {
    return record->name.get();
}

// A stored list: the count (checked against what remains of the file and
// the record limit), then that many default records, each read in turn.
template <typename T, typename READ>
bool io_list(DATA_IO& io, std::vector<T*>& list, int64_t min_size, READ read_or_write) {
    int32_t count = static_cast<int32_t>(list.size());
    if (!io.count(count, min_size)) return false;
    // The limit holds for writing as well: a list of 32768 records fails the stream instead of
    // producing a file that the reader would refuse.
    if (count > WM_SKIN_MAX_RECORDS) {
        io.fail();
        return false;
    }
    if (io.reading()) {
        // Pointers to the old records are dead from here on, also when the read fails later.
        for (T* record : list) delete record;
        list.clear();
        // The records are all created before the first is read. If a later read fails, the list
        // still owns the whole set, with the unread ones at their defaults, and frees them in the
        // usual way.
        for (int32_t i = 0; i < count; ++i) {
            T* record = new (std::nothrow) T();
            if (record == nullptr) {
                io.fail();
                return false;
            }
            list.push_back(record);
        }
    }
    for (T* record : list) {
        if (io.reading()) wm_skin_progress();
        if (!read_or_write(io, *record)) {
            io.fail();
            return false;
        }
    }
    return io.ok();
}

// The path text of a record's folder: 2048 bytes from version 16, a folder
// record from 10 to 15, nothing below 10.
bool io_folder_text(DATA_IO& io, char* folder) {
    if (io.writing() || io.version() >= 16) {
        if (io.writing()) {
            // The bytes behind the text are zeroed before writing, so remains of an earlier,
            // longer path do not reach the file and equal paths give equal bytes. The limit of
            // size minus one leaves room for at least one zero.
            const size_t length = strnlen(folder, WM_STYLE_PATH_SIZE - 1);
            std::memset(folder + length, 0, WM_STYLE_PATH_SIZE - length);
        }
        if (!io.io_bytes(folder, WM_STYLE_PATH_SIZE)) return false;
        // The bytes come from the file and may hold no terminator, so one is forced before the
        // field is used as a text.
        folder[WM_STYLE_PATH_SIZE - 1] = '\0';
        return true;
    }
    // The folder record is turned into its alias path, cut to what the field holds. Clearing the
    // field first supplies the terminator that strncpy leaves out when the path fills the whole
    // count.
    if (io.version() >= 10) {
        FOLDER stored;
        if (!io(stored)) return false;
        ZIRK_STRING path;
        stored.get_alias_path(path);
        std::memset(folder, 0, WM_STYLE_PATH_SIZE);
        std::strncpy(folder, path.c_str(), WM_STYLE_PATH_SIZE - 1);
    }
    // Below version 10 nothing is read and the folder keeps what reset gave it, such as
    // "$APPDATA/fonts" for a font.
    return true;
}

// A longer text is cut to the field's size minus one, and the cleared last byte ends it. The text
// must not be null or lie inside the folder field itself, since that is wiped before the copy.
void set_folder_text(char* folder, const char* text) {
    std::memset(folder, 0, WM_STYLE_PATH_SIZE);
    std::strncpy(folder, text, WM_STYLE_PATH_SIZE - 1);
}

}  // namespace

void wm_skin_progress() {
    if (wm_skin_progress_hook != nullptr) wm_skin_progress_hook(wm_skin_progress_argument);
}

// --- Texts and animation settings ------------------------------------------------------

void WM_TEXT::set(const char* text) {
    // Compares the pointers, not the characters: setting a text to its own get() must not free it.
    // The copy below is made before the old buffer goes, so a text pointing into the middle of the
    // current one works too. If the allocation fails, the result is no text at all.
    if (text == text_) return;
    char* copy = nullptr;
    if (text != nullptr) {
        const size_t length = std::strlen(text);
        copy = new (std::nothrow) char[length + 1];
        if (copy != nullptr) std::memcpy(copy, text, length + 1);
    }
    delete[] text_;
    text_ = copy;
}

bool WM_TEXT::serialize(DATA_IO& io) {
    if (io.writing()) return write_stored_text(io, text_);
    // Read into a separate pointer, so a failed read leaves the present text as it was. On success
    // this object takes over the buffer and later frees it with delete[].
    char* read = nullptr;
    if (!read_stored_text(io, read)) return false;
    delete[] text_;
    text_ = read;
    return true;
}

bool WM_DIALOG_ANIMATION::serialize(DATA_IO& io) {
    io(flags);
    io(duration);
    io(fade_duration);
    io(alpha);
    return io.ok();
}

// --- Fonts, colours, images and constants ------------------------------------------------

WM_PTM_FONT_INFO::~WM_PTM_FONT_INFO() {
    // 255 marks a font that holds no slot in the engine's font table, so there is nothing to
    // unload.
    if (font_id != 255) unload_font(font_id);
}

void WM_PTM_FONT_INFO::reset() {
    name.clear();
    file_name.clear();
    set_folder_text(folder, "$APPDATA/fonts");
    if (font_id != 255) unload_font(font_id);
    font_id = 255;
}

void WM_PTM_FONT_INFO::load() {
    FOLDER place;
    // The folder text comes from the skin file: an unknown alias leaves the font unloaded.
    if (file_name.get() == nullptr || !is_known_folder_path(folder) || !place.set_path(folder)) {
        font_id = 255;
        return;
    }
    // A known id is passed as the wished slot and 255 becomes -1, for no wish. With a stored id of
    // 3 the first try asks for 3 and, if that fails, the second asks with -1. A font that started
    // at 255 has already asked with -1 and gets no second try.
    const int32_t wanted = font_id == 255 ? -1 : font_id;
    int32_t id = load_font(&place, file_name.get(), name.get(), wanted);
    if (id == FONT_LOAD_FAILED && wanted != -1) id = load_font(&place, file_name.get(), name.get(), -1);
    font_id = static_cast<uint8_t>(id);
}

bool WM_PTM_FONT_INFO::serialize(DATA_IO& io) {
    // Versions below 8 have no such records, so nothing is taken from the stream and the record
    // stays at its defaults. The colour, image and constant records do the same.
    if (io.reading() && io.version() < 8) return true;
    name.serialize(io);
    file_name.serialize(io);
    if (!io.ok() || !io_folder_text(io, folder)) return false;
    // Versions 8 to 13 do not store the id. A freshly made record then still has 255, and load()
    // asks for no particular slot.
    if (io.writing() || io.version() >= 14) io(font_id);
    if (!io.ok()) return false;
    if (io.reading()) {
        // The stored id names the slot the font had; load it there again.
        load();
    }
    return true;
}

void WM_PTM_COLOUR_INFO::reset() {
    name.clear();
    colour = 0xFF000000u;
}

bool WM_PTM_COLOUR_INFO::serialize(DATA_IO& io) {
    if (io.reading() && io.version() < 8) return true;
    name.serialize(io);
    io(colour);
    return io.ok();
}
WM_PTM_IMAGE_INFO::~WM_PTM_IMAGE_INFO() {
    // The picture belongs to the image cache, so it is handed back there and not deleted. The
    // cache must therefore still exist when image records are destroyed.
    if (image != nullptr) image_cache().release(image);
}

void WM_PTM_IMAGE_INFO::reset() {
    name.clear();
    file_name.clear();
    set_folder_text(folder, "$APPDATA/images");
    if (image != nullptr) image_cache().release(image);
    image = nullptr;
}

void WM_PTM_IMAGE_INFO::load() {
    if (image != nullptr) image_cache().release(image);
    image = nullptr;
    if (file_name.get() == nullptr) return;
    // Of the load flags just the IMAGE_CACHE_NO_FILE bit is passed on. read_skin_records sets it
    // when the skin file brought its own image cache, which is why the flags must be set before
    // the image records are read.
    image =
        image_cache().find_or_load(folder, file_name.get(), wm_skin_image_load_flags & IMAGE_CACHE_NO_FILE);
}

bool WM_PTM_IMAGE_INFO::serialize(DATA_IO& io) {
    if (io.reading() && io.version() < 8) return true;
    name.serialize(io);
    file_name.serialize(io);
    if (!io.ok() || !io_folder_text(io, folder)) return false;
    // The picture itself is not part of this record; it is fetched by folder and file name, so
    // both must have been read by now.
    if (io.reading()) load();
    return true;
}
void WM_PTM_CONSTANT_INFO::reset() {
    name.clear();
    value = PARAMETER("");
}

bool WM_PTM_CONSTANT_INFO::serialize(DATA_IO& io) {
    if (io.reading() && io.version() < 8) return true;
    name.serialize(io);
    if (!io.ok()) return false;
    // Before version 17 a constant was a plain int32. It is wrapped into a PARAMETER here, so the
    // rest of the program sees one form whatever the file's age.
    if (io.reading() && io.version() < 17) {
        int32_t number = 0;
        if (!io(number)) return false;
        value.set_from_int(PARAMETER::CURRENT, number);
        return true;
    }
    return value.serialize(io);
}
// --- The skin ------------------------------------------------------------------------

WM_PTM_APP_INFO::WM_PTM_APP_INFO() { reset(); }

WM_PTM_APP_INFO::~WM_PTM_APP_INFO() { free_lists(); }

// The layout records hold plain pointers to style sets and images, so areas and dialogs are
// deleted before those lists.
void WM_PTM_APP_INFO::free_lists() {
    for (WM_PTM_AREA_INFO* area : areas) delete area;
    for (WM_PTM_DIALOG_INFO* dialog : dialogs) delete dialog;
    for (WM_STYLE_SET* style : style_sets) delete style;
    for (WM_PTM_FONT_INFO* font : fonts) delete font;
    for (WM_PTM_COLOUR_INFO* colour : colours) delete colour;
    for (WM_PTM_IMAGE_INFO* image : images) delete image;
    for (WM_PTM_CONSTANT_INFO* constant : constants) delete constant;
    areas.clear();
    dialogs.clear();
    style_sets.clear();
    fonts.clear();
    colours.clear();
    images.clear();
    constants.clear();
}

// Runs from the constructor and at the start of every read, so these values override the
// initialisers in the class and also stand in for fields that an older file lacks. A changed
// default here changes how old files load.
void WM_PTM_APP_INFO::reset() {
    free_lists();
    name.clear();
    width = 800;
    height = 600;
    option_a = 0;
    option_b = 0;
    option_c = 1;
    option_d = 1;
    colour_a = 0xFFC0C0C0u;
    value_a = 200;
    value_b = 6;
    colour_b = 0xFF808080u;
    colour_c = 0xFFFFFFFFu;
    colour_d = 0xFF000000u;
    colour_e = 0xFFFFFF00u;
    option_e = 0;
    value_c = 700;
    value_d = 10;
    value_e = 0;
    animation_a = wm_animation_a;
    animation_b = wm_animation_b;
    animation_c = wm_dialog_animation_defaults;
    style_a.shading_type = 3;
    style_a.fg_colour = 0xFF000000u;
    style_a.bg_colour = 0xFFFFD000u;
    style_a.fading_colour = 0xFFFF0000u;
    style_a.drawing_flags = 0x10B;
    style_a.shading_flags = 15;
    style_b.fg_colour = 0xFF0000FFu;
    style_b.bg_colour = 0xFFC0C0C0u;
    style_c.fg_colour = 0xFF000000u;
    style_c.bg_colour = 0xFFFF0000u;
    style_d.fg_colour = 0xFF000000u;
    style_d.bg_colour = 0xFFC0C0C0u;
    style_d.highlight_colour = 0xFFFF0000u;
    style_d.highlight_text_colour = 0xFF000000u;
    style_d.drawing_flags = 1;
    option_f = 1;
    option_g = 0;
    option_h = 1;
    option_i = 1;
}

WM_STYLE_SET* WM_PTM_APP_INFO::find_style_set(const char* key, int32_t* index) const {
    return search_by_name(style_sets, key, index, style_name);
}
WM_PTM_FONT_INFO* WM_PTM_APP_INFO::find_font(const char* key) const {
    return search_by_name(fonts, key, nullptr, record_name<WM_PTM_FONT_INFO>);
}
WM_PTM_COLOUR_INFO* WM_PTM_APP_INFO::find_colour(const char* key) const {
    return search_by_name(colours, key, nullptr, record_name<WM_PTM_COLOUR_INFO>);
}
WM_PTM_IMAGE_INFO* WM_PTM_APP_INFO::find_image(const char* key, int32_t* index) const {
    return search_by_name(images, key, index, record_name<WM_PTM_IMAGE_INFO>);
}
WM_PTM_CONSTANT_INFO* WM_PTM_APP_INFO::find_constant(const char* key, int32_t* index) const {
    return search_by_name(constants, key, index, record_name<WM_PTM_CONSTANT_INFO>);
}

int32_t WM_PTM_APP_INFO::font_id_by_name(const char* key) {
    // Sorted first because fonts may have been added or renamed since the last sort. This can
    // reorder the list, so positions noted earlier no longer hold. A font that was found but is
    // not loaded gives 255, not -1.
    sort_fonts();
    const WM_PTM_FONT_INFO* font = find_font(key);
    return font != nullptr ? font->font_id : -1;
}

const char* WM_PTM_APP_INFO::font_name_by_id(int32_t id) const {
    // A linear search, as the list is ordered by name and not by id. The returned text belongs to
    // the record and ends with it or with its next renaming.
    for (const WM_PTM_FONT_INFO* font : fonts) {
        if (font->font_id == id) return font->name.get();
    }
    return nullptr;
}

void WM_PTM_APP_INFO::sort_style_sets() { sort_by_name(style_sets, style_name); }
void WM_PTM_APP_INFO::sort_fonts() { sort_by_name(fonts, record_name<WM_PTM_FONT_INFO>); }
void WM_PTM_APP_INFO::sort_colours() { sort_by_name(colours, record_name<WM_PTM_COLOUR_INFO>); }
void WM_PTM_APP_INFO::sort_images() { sort_by_name(images, record_name<WM_PTM_IMAGE_INFO>); }
void WM_PTM_APP_INFO::sort_constants() { sort_by_name(constants, record_name<WM_PTM_CONSTANT_INFO>); }

void WM_PTM_APP_INFO::sort_lists() {
    sort_style_sets();
    sort_fonts();
    sort_colours();
    sort_images();
    sort_constants();
}

namespace {

template <typename T>
T* append_named(std::vector<T*>& list, const char* format) {
    T* record = new (std::nothrow) T();
    if (record == nullptr) return nullptr;
    // Appended at the end, which breaks the name order: the find methods need a new sort before
    // they can be relied on.
    list.push_back(record);
    if (record->name.get() == nullptr) {
        char text[20];
        // The number is the list's length after the append, so the first font becomes "Font 1". It
        // is a placeholder that the scans overwrite, and it is not checked against names already
        // present.
        std::snprintf(text, sizeof text, format, static_cast<int>(list.size()));
        record->name.set(text);
    }
    return record;
}

}  // namespace

WM_STYLE_SET* WM_PTM_APP_INFO::add_style_set() {
    // Does not go through append_named because a style set keeps its name behind get_name and
    // set_name, not in a WM_TEXT member.
    auto* style = new (std::nothrow) WM_STYLE_SET();
    if (style == nullptr) return nullptr;
    style_sets.push_back(style);
    char text[32];
    std::snprintf(text, sizeof text, "Style Set %d", static_cast<int>(style_sets.size()));
    style->set_name(text);
    return style;
}

WM_PTM_FONT_INFO* WM_PTM_APP_INFO::add_font() { return append_named(fonts, "Font %d"); }
WM_PTM_COLOUR_INFO* WM_PTM_APP_INFO::add_colour() { return append_named(colours, "Colour %d"); }
WM_PTM_IMAGE_INFO* WM_PTM_APP_INFO::add_image() { return append_named(images, "Image %d"); }
WM_PTM_CONSTANT_INFO* WM_PTM_APP_INFO::add_constant() { return append_named(constants, "Constant %d"); }

WM_PTM_DIALOG_INFO* WM_PTM_APP_INFO::add_dialog() {
    auto* dialog = new (std::nothrow) WM_PTM_DIALOG_INFO();
    if (dialog != nullptr) dialogs.push_back(dialog);
    return dialog;
}

bool WM_PTM_APP_INFO::set_area_count(int32_t count) {
    // The old areas go before the count is checked, so a refused count returns false and leaves an
    // empty list.
    for (WM_PTM_AREA_INFO* area : areas) delete area;
    areas.clear();
    if (count < 0 || count > WM_SKIN_MAX_RECORDS) return false;
    for (int32_t i = 0; i < count; ++i) areas.push_back(new WM_PTM_AREA_INFO());
    return true;
}

bool WM_PTM_APP_INFO::serialize(DATA_IO& io) {
    const int32_t version = io.version();
    // Starting from the defaults gives the version tests below their meaning: a field that is
    // skipped keeps its reset value, for example value_d stays 10 below version 17. The order of
    // the calls is the file format, so a new field needs a new version and its own test.
    if (io.reading()) reset();
    name.serialize(io);
    io(width);
    io(height);
    io(option_a);
    io(option_e);
    io(value_c);
    if (version >= 17) io(value_d);
    io(colour_a);
    io(colour_b);
    io(colour_c);
    if (!io.ok()) return false;

    // Kept as a lambda because the areas stand at one of two places in the file: ahead of the
    // named lists below version 9, behind them from 9 on.
    auto io_areas = [this, &io]() {
        return io_list(io, areas, 8, [](DATA_IO& element_io, WM_PTM_AREA_INFO& area) {
            return area.serialize(element_io);
        });
    };

    // These files hold single colours where later ones hold whole style sets, with the background
    // ahead of the text colour.
    if (version < 8) {
        style_d.drawing_flags = 1;
        io(style_b.bg_colour);
        io(style_b.fg_colour);
        io(style_c.bg_colour);
        io(style_c.fg_colour);
        io(style_d.bg_colour);
        io(style_d.fg_colour);
        io(style_d.highlight_colour);
        io(style_d.highlight_text_colour);
        io(option_f);
    } else {
        io(option_b);
        if (version >= 23) {
            io(option_c);
            io(option_d);
        }
        io(value_a);
        io(value_b);
        io(colour_d);
        io(colour_e);
        if (version < 18) {
            // Two bytes that are read and dropped, so the fields behind them are taken from the
            // right place.
            uint8_t skipped[2];
            io.io_bytes(skipped, 2);
        }
        io(value_e);
        if (version >= 25) {
            animation_a.serialize(io);
            animation_b.serialize(io);
            io(style_a);
            animation_c.serialize(io);
        } else {
            // Before version 25 the flags were one byte apiece, four for animation_a and then four
            // for animation_b. The bytes 1 0 0 1 0 1 0 0 give animation_a the flags 0x10 | 0x02 =
            // 0x12 and animation_b 0x20. Durations and alpha are not in such a file and keep the
            // defaults.
            uint8_t bits[8] = {};
            io.io_bytes(bits, 8);
            const uint16_t masks[4] = {0x10, 0x20, 0x01, 0x02};
            // Cleared because the loop can only add bits; the flags set by reset would otherwise
            // show through.
            animation_a.flags = 0;
            animation_b.flags = 0;
            for (int32_t i = 0; i < 4; ++i) {
                if (bits[i] != 0) animation_a.flags |= masks[i];
                if (bits[4 + i] != 0) animation_b.flags |= masks[i];
            }
            io(style_a);
        }
        io(style_b);
        io(style_c);
        io(style_d);
        io(option_h);
        if (version >= 25) io(option_i);
        io(option_f);
        if (version >= 18) io(option_g);
    }
    if (!io.ok()) return false;
    if (version < 9 && !io_areas()) return false;
    if (version < 8) {
        // The oldest files kept only this value here.
        if (version > 0) io(value_b);
        return io.ok();
    }
    // The results of these calls are not looked at one by one: io_list marks the stream as failed,
    // and the io.ok() test after the last list catches it. The number is the least size of a
    // stored record, used to test the count: with 80 bytes left, no more than 10 records of 8
    // bytes can follow.
    io_list(io, style_sets, 8,
            [](DATA_IO& element_io, WM_STYLE_SET& style) { return style.serialize(element_io); });
    io_list(io, fonts, 8,
            [](DATA_IO& element_io, WM_PTM_FONT_INFO& font) { return font.serialize(element_io); });
    io_list(io, colours, 8,
            [](DATA_IO& element_io, WM_PTM_COLOUR_INFO& colour) { return colour.serialize(element_io); });
    io_list(io, images, 8,
            [](DATA_IO& element_io, WM_PTM_IMAGE_INFO& image) { return image.serialize(element_io); });
    io_list(io, constants, 5, [](DATA_IO& element_io, WM_PTM_CONSTANT_INFO& constant) {
        return constant.serialize(element_io);
    });
    if (version >= 24)
        io_list(io, dialogs, 16,
                [](DATA_IO& element_io, WM_PTM_DIALOG_INFO& dialog) { return dialog.serialize(element_io); });
    if (!io.ok()) return false;
    // From version 9 the areas come last, when the style sets and images that their objects may
    // refer to are already in the lists.
    if (version >= 9 && !io_areas()) return false;
    return io.ok();
}

// --- The global skin ------------------------------------------------------------------------

WM_PTM_APP_INFO* init_global_skin() {
    if (wm_current_skin != nullptr) fatal_engine_error(ERROR_TWO_SKINS);
    global_skin = new WM_PTM_APP_INFO();
    wm_current_skin = global_skin;
    wm_index_skin = global_skin;
    return global_skin;
}

void free_global_skin() {
    // The shared pointers are cleared just where they still point at this skin; one that was aimed
    // at another skin is left alone. Afterwards init_global_skin can run again, and a second call
    // of this function does nothing harmful, as deleting null has no effect.
    if (wm_current_skin == global_skin) wm_current_skin = nullptr;
    if (wm_index_skin == global_skin) wm_index_skin = nullptr;
    delete global_skin;
    global_skin = nullptr;
}

// --- Scans -------------------------------------------------------------------------------------

void open_skin_config_file(CONFIG_FILE& file, const char* name) {
    FOLDER preferences;
    preferences.set_path("$USERPREFS");
    // A CONFIG_FILE is itself a FOLDER. This assigns that part alone, and set_file then names the
    // file within it. The scans pass the folder they are reading separately when they use the
    // file.
    static_cast<FOLDER&>(file) = preferences;
    file.set_file(name, true);
}

namespace {

bool ends_with(const char* name, const char* ending) {
    const size_t length = std::strlen(name);
    const size_t tail = std::strlen(ending);
    // The length test comes first, as a name shorter than the ending would make the pointer start
    // before the text. Case is ignored: for "Title.TTF" and ".ttf" the comparison starts at 9 - 4
    // = 5 and matches.
    return length >= tail && strcasecmp(name + length - tail, ending) == 0;
}

// The entries of a folder in name order: sub-folders and files.
std::vector<FOLDER_ENTRY> entries_of(const FOLDER& folder, bool folders) {
    std::vector<FOLDER_ENTRY> entries;
    folder.list_entries(entries, nullptr, 0, false, folders);
    return entries;
}

void scan_font_files(const FOLDER& folder, WM_PTM_APP_INFO& skin, const char* ending, bool recurse) {
    const FOLDER* previous = scan_folder;
    // The folder of a nested call is a local of its caller's loop, so the pointer is put back
    // before the call returns; it would dangle otherwise. For the same reason the loops leave by
    // break, not by return.
    scan_folder = &folder;
    if (recurse) {
        // Sub-folders are read before the folder's own files. Since the sort is stable, of two
        // fonts with the same name the one from the sub-folder is found.
        for (const FOLDER_ENTRY& sub : entries_of(folder, true)) {
            FOLDER inner(folder);
            if (inner.enter_folder(sub.name)) scan_font_files(inner, skin, ending, true);
        }
    }
    for (const FOLDER_ENTRY& file : entries_of(folder, false)) {
        if (!ends_with(file.name, ending)) continue;
        wm_skin_progress();
        WM_PTM_FONT_INFO* font = skin.add_font();
        if (font == nullptr) break;
        font->set_file_name(file.name);
        // Cuts four characters, the length of both endings in use, so "title.ttf" is named
        // "title". An ending of another length would need a change here.
        const std::string base(file.name, std::strlen(file.name) - 4);
        font->name.set(base.c_str());
        ZIRK_STRING path;
        folder.get_alias_path(path);
        set_folder_text(font->folder, path.c_str());
    }
    scan_folder = previous;
}

using ENTRY_HANDLER = void (*)(const char* key, const char* value, void* context);

// The handlers are plain function pointers and cannot capture anything, so the skin and the folder
// travel through the context pointer. The struct lives on the stack of scan_cfg_files for the
// length of one for_each_entry call.
struct CFG_SCAN {
    WM_PTM_APP_INFO* skin;
    const FOLDER* folder;
};

void scan_cfg_files(const FOLDER& folder, WM_PTM_APP_INFO& skin, ENTRY_HANDLER handler) {
    const FOLDER* previous = scan_folder;
    scan_folder = &folder;
    for (const FOLDER_ENTRY& sub : entries_of(folder, true)) {
        FOLDER inner(folder);
        if (inner.enter_folder(sub.name)) scan_cfg_files(inner, skin, handler);
    }
    for (const FOLDER_ENTRY& file : entries_of(folder, false)) {
        if (!ends_with(file.name, ".cfg")) continue;
        wm_skin_progress();
        CONFIG_FILE config;
        open_skin_config_file(config, file.name);
        CFG_SCAN scan{&skin, &folder};
        config.for_each_entry(folder, handler, &scan);
    }
    scan_folder = previous;
}

}  // namespace

void scan_fonts(const FOLDER& folder, WM_PTM_APP_INFO& skin) {
    // TrueType fonts in sub-folders too; OpenType ones in this folder only.
    scan_font_files(folder, skin, ".ttf", true);
    // Runs after the TrueType pass, so with "title.ttf" and "title.otf" both listed as "title",
    // the stable sort keeps the TrueType font first and a search returns it.
    scan_font_files(folder, skin, ".otf", false);
    skin.sort_fonts();
    // Loading waits for the sort, so the engine is asked for the fonts in name order, whatever
    // folders they came from.
    for (WM_PTM_FONT_INFO* font : skin.fonts) font->load();
}

void scan_style_sets(const FOLDER& folder, WM_PTM_APP_INFO& skin, bool rewrite) {
    const FOLDER* previous = scan_folder;
    scan_folder = &folder;
    for (const FOLDER_ENTRY& sub : entries_of(folder, true)) {
        FOLDER inner(folder);
        if (inner.enter_folder(sub.name)) scan_style_sets(inner, skin, rewrite);
    }
    for (const FOLDER_ENTRY& file : entries_of(folder, false)) {
        if (!ends_with(file.name, ".ss")) continue;
        wm_skin_progress();
        CONFIG_FILE config;
        open_skin_config_file(config, file.name);
        WM_STYLE_SET* style = skin.add_style_set();
        if (style == nullptr) break;
        style->read_config(&folder, config, &skin);
        if (!rewrite) continue;
        // Written to a new file first and renamed over the old one, so a
        // failed write never loses the style file.
        const std::string temporary = std::string(file.name) + ".new";
        // A temporary file left by an interrupted run is removed, so the new write does not start
        // on top of it.
        folder.delete_file(temporary.c_str());
        CONFIG_FILE fresh;
        open_skin_config_file(fresh, temporary.c_str());
        if (style->write_config(fresh, &folder, &skin)) {
            const std::string from = folder.get_os_path(temporary.c_str());
            const std::string to = folder.get_os_path(file.name);
            // The system call needs real paths, hence get_os_path. If the rename fails, the old
            // style file stays and the temporary one is removed.
            if (std::rename(from.c_str(), to.c_str()) != 0) folder.delete_file(temporary.c_str());
        } else {
            folder.delete_file(temporary.c_str());
        }
    }
    scan_folder = previous;
}

void scan_constants(const FOLDER& folder, WM_PTM_APP_INFO& skin) {
    scan_cfg_files(folder, skin, [](const char* key, const char* value, void* context) {
        auto* scan = static_cast<CFG_SCAN*>(context);
        WM_PTM_CONSTANT_INFO* constant = scan->skin->add_constant();
        if (constant == nullptr) return;
        constant->name.set(key);
        constant->value.set_from_text(value);
    });
}

void scan_images(const FOLDER& folder, WM_PTM_APP_INFO& skin) {
    scan_cfg_files(folder, skin, [](const char* key, const char* value, void* context) {
        auto* scan = static_cast<CFG_SCAN*>(context);
        WM_PTM_IMAGE_INFO* image = scan->skin->add_image();
        if (image == nullptr) return;
        image->name.set(key);
        ZIRK_STRING path;
        scan->folder->get_alias_path(path);
        // The folder stored is the one that holds the .cfg file, so the file names in it count
        // from there.
        set_folder_text(image->folder, path.c_str());
        image->file_name.set(value);
        // Comes last because the lookup needs both the folder and the file name.
        image->load();
    });
}

void scan_colours(const FOLDER& folder, WM_PTM_APP_INFO& skin) {
    scan_cfg_files(folder, skin, [](const char* key, const char* value, void* context) {
        auto* scan = static_cast<CFG_SCAN*>(context);
        WM_PTM_COLOUR_INFO* colour = scan->skin->add_colour();
        if (colour == nullptr) return;
        colour->name.set(key);
        parse_colour(value, colour->colour);
    });
}

// --- The cache file -------------------------------------------------------------------------------

bool load_skin_cache(WM_PTM_APP_INFO& skin, const FOLDER& skin_folder) {
    DATA_FILE* file = skin_folder.open_data_file("skin.bin", DATA_FILE_READ, 0);
    if (file == nullptr) return false;
    int16_t version = 0;
    // The version is read as a signed short but compared as unsigned: 0xFFFF counts as 65535 and
    // is refused, where -1 would have passed the test against 26.
    bool ok = file->read_short(version) && static_cast<uint16_t>(version) <= WM_SKIN_FORMAT_VERSION;
    wm_skin_progress();
    if (ok) ok = read_skin_records(*file, static_cast<uint16_t>(version), skin);
    close_data_file(&file);
    wm_skin_progress();
    // Sorting moves the pointers and not the records, so references that the layout took while it
    // was read stay valid. It also runs after a failed read, when the skin may be partly filled;
    // the return value tells the two apart.
    skin.sort_lists();
    wm_skin_progress();
    return ok;
}

bool read_skin_records(DATA_DEVICE& device, int32_t version, WM_PTM_APP_INFO& skin) {
    // The records take the file's version from the stream they are read from.
    DATA_IO io(device, DATA_IO::READING, version);
    // Stays 0 below version 15, where the file has no such byte. The cache is read ahead of the
    // skin because image records look up their pictures while they are being read.
    uint8_t has_cache = 0;
    if (version >= 15) {
        io(has_cache);
        if (has_cache != 0) io(image_cache());
    }
    wm_skin_image_load_flags = has_cache != 0 ? IMAGE_CACHE_NO_FILE : IMAGE_CACHE_DROP_MISSING;
    wm_skin_progress();
    WM_PTM_APP_INFO* previous = wm_current_skin;
    wm_current_skin = &skin;
    io(skin);
    wm_current_skin = previous;
    wm_skin_progress();
    return io.ok();
}

bool save_skin_cache(const FOLDER& skin_folder, WM_PTM_APP_INFO& skin) {
    // Written beside the old file and renamed over it, so a failed write keeps the last good cache.
    // The temporary name is the process's own: two copies of the program that
    // build the same skin at once never write into one file.
    char temporary[48];
    std::snprintf(temporary, sizeof temporary, "skin.bin.%ld.new", static_cast<long>(getpid()));
    DATA_FILE* file = skin_folder.open_data_file(temporary, DATA_FILE_WRITE, 0);
    if (file == nullptr) return false;
    // The order must match the reader: a 16-bit version, the byte 1 saying that an image cache
    // follows, the cache, then the skin.
    bool ok = file->write_short(static_cast<int16_t>(WM_SKIN_FORMAT_VERSION)) && file->write_byte(1) &&
              file->write_object(image_cache());
    WM_PTM_APP_INFO* previous = wm_current_skin;
    wm_current_skin = &skin;
    if (ok) ok = file->write_object(skin);
    wm_current_skin = previous;
    // The close stands on the left of && so that it runs even after a failed write. Its result
    // counts too, and the rename below waits for it, so an incompletely written file does not
    // replace the old one.
    ok = close_data_file(&file) && ok;
    if (ok) {
        const std::string from = skin_folder.get_os_path(temporary);
        const std::string to = skin_folder.get_os_path("skin.bin");
        ok = std::rename(from.c_str(), to.c_str()) == 0;
    }
    // Covers the failed write, close and rename alike, so no temporary file is meant to stay
    // behind.
    if (!ok) skin_folder.delete_file(temporary);
    return ok;
}
