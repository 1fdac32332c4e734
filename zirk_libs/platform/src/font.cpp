// The font table: starting and stopping FreeType, loading and unloading fonts, rendering and caching glyphs.
#include "zirk/font.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>
#include <string>

#include "zirk/engine_messages.h"
#include "zirk/folder.h"
#include "zirk/text_encoding.h"

namespace {

// Renders characters through FreeType and keeps the results in a table of slots indexed by font
// id. Loading puts a face into a free slot; asking for a glyph sets that face to the pixel size,
// renders the character and keeps a copy of its bitmap in the slot's cache. A slot with a null
// face is free. The table, the library handle and the spare glyph record are state shared by these
// functions without locking. start_font_system must run before a font can be loaded, and
// stop_font_system closes the faces before the library.
constexpr int32_t ERROR_FONT_START = 33;
constexpr int32_t ERROR_FONT_LOAD = 34;
constexpr int32_t ERROR_FONT_MEMORY = 35;
constexpr int32_t ERROR_FONT_PIXEL_SIZE = 36;
constexpr int32_t ERROR_FONT_GLYPH = 37;

constexpr int32_t GLYPH_CACHE_SIZE = 256;

// Must stay plain data: grow_table moves slots with realloc and free_slot clears them with memset,
// so all-zero bytes have to mean an unused slot.
struct FONT_SLOT {
    char name[FONT_NAME_SIZE];
    FT_Face face;
    uint8_t reference_alpha;
    // The pixel size the face is set to (0 by 0 when not yet set).
    int32_t size_width;
    int32_t size_height;
    // While this is false the two sizes above are not compared, so the first request after loading
    // always reaches FreeType.
    bool size_set;
    // Owned records, made on first use, each holding one size at a time. They are allocated apart
    // from the slot, so a glyph pointer handed out survives a move of the table.
    FONT_GLYPH* glyphs[GLYPH_CACHE_SIZE];
    // The glyph box of the sizes asked for last (a pixel height of 0 marks a free entry).
    struct EXTENT {
        int32_t pixel_width;
        int32_t pixel_height;
        int32_t ascent;
        int32_t descent;
    } extents[4];
    int32_t next_extent;
};

FT_Library library = nullptr;
FONT_SLOT* slots = nullptr;
// Counts used and free slots alike; unloading a font does not lower it.
int16_t slot_count = 0;
// The record of characters that code page 1252 cannot hold.
FONT_GLYPH temporary_glyph;

// Makes room for count slots; new slots start zeroed.
void grow_table(int32_t count) {
    if (count <= slot_count) return;
    // This may move the table, so a FONT_SLOT reference taken earlier is invalid afterwards.
    auto* grown =
        static_cast<FONT_SLOT*>(std::realloc(slots, sizeof(FONT_SLOT) * static_cast<size_t>(count)));
    if (grown == nullptr) fatal_engine_error(ERROR_FONT_MEMORY);
    // The added bytes are undefined after realloc, and a stray non-null face would make a slot
    // count as loaded.
    std::memset(static_cast<void*>(grown + slot_count), 0,
                sizeof(FONT_SLOT) * static_cast<size_t>(count - slot_count));
    slots = grown;
    slot_count = static_cast<int16_t>(count);
}

void free_slot(FONT_SLOT& slot) {
    for (FONT_GLYPH*& glyph : slot.glyphs) {
        if (glyph == nullptr) continue;
        free_glyph(*glyph);
        delete glyph;
        glyph = nullptr;
    }
    if (slot.face != nullptr) FT_Done_Face(slot.face);
    // Makes the face null, which frees the id for reuse, and drops the size and extents remembered
    // for the old face.
    std::memset(static_cast<void*>(&slot), 0, sizeof slot);
}

// The file can be opened in the folder.
bool file_readable(const FOLDER& folder, const char* name) {
    FILE* file = folder.open_file(name, "rb");
    if (file == nullptr) return false;
    std::fclose(file);
    return true;
}

// The cache index of a character: its code page 1252 byte, or -1.
int32_t cache_index(uint32_t code) {
    // Codes 0x80 to 0x9F go to the conversion because Unicode and code page 1252 differ there: the
    // euro sign U+20AC, for instance, is byte 0x80 and is cached at index 128.
    if (code < 0x80 || (code >= 0xA0 && code <= 0xFF)) return static_cast<int32_t>(code);
    return unicode_to_cp1252(code);
}

// Copies the face's rendered glyph bitmap into the record (top row first,
// one coverage byte per pixel).
void copy_bitmap(FONT_GLYPH& glyph, const FT_Bitmap& source) {
    const auto rows = static_cast<int32_t>(source.rows);
    const auto width = static_cast<int32_t>(source.width);
    const bool grey = source.pixel_mode == FT_PIXEL_MODE_GRAY;
    const bool mono = source.pixel_mode == FT_PIXEL_MODE_MONO;
    const int32_t source_pitch = std::abs(source.pitch);
    // Grey rows keep the source's row length, padding included; mono rows are unpacked to one byte
    // per pixel, so their pitch becomes the width.
    const int32_t pitch = grey ? source_pitch : (mono ? width : 0);
    // At least one byte, so that a blank glyph such as a space also gets a non-null bitmap, the
    // sign of a rendered record for render_glyph and get_font_glyph.
    const size_t bytes = std::max<size_t>(1, static_cast<size_t>(pitch) * static_cast<size_t>(rows));
    auto* copy = static_cast<uint8_t*>(std::calloc(bytes, 1));
    if (copy == nullptr) fatal_engine_error(ERROR_FONT_MEMORY);
    if (grey || mono) {
        for (int32_t r = 0; r < rows; ++r) {
            // A negative pitch means the rows are stored bottom first: of 3 rows, output row 0 is
            // then read from row 2.
            const int32_t from_row = source.pitch >= 0 ? r : rows - 1 - r;
            const uint8_t* from = source.buffer + static_cast<ptrdiff_t>(from_row) * source_pitch;
            uint8_t* to = copy + static_cast<ptrdiff_t>(r) * pitch;
            if (grey) {
                std::memcpy(to, from, static_cast<size_t>(source_pitch));
            } else {
                // The highest bit is the leftmost pixel: pixel 10 is bit 0x20 of byte 1.
                for (int32_t x = 0; x < width; ++x) to[x] = (from[x >> 3] & (0x80 >> (x & 7))) ? 255 : 0;
            }
        }
    }
    glyph.bitmap = copy;
    // Another pixel mode (never asked for) gives an empty glyph.
    glyph.bitmap_width = static_cast<int16_t>((grey || mono) ? width : 0);
    glyph.bitmap_rows = static_cast<int16_t>((grey || mono) ? rows : 0);
    glyph.bitmap_pitch = static_cast<int16_t>(pitch);
}

// Loads a font file from the folder (or, for a built-in id without a given
// folder, from the built-in's system folder).
int32_t load_font_from(const FOLDER& primary, bool system_fallback, const char* file_name, const char* name,
                       int32_t id) {
    if (library == nullptr || file_name == nullptr || file_name[0] == '\0' || id < -1 || id > MAX_FONT_ID)
        return FONT_LOAD_FAILED;
    const BUILTIN_FONT* builtin = get_builtin_font(id);
    // A built-in id accepts no file but its own.
    if (builtin != nullptr && std::strcmp(file_name, builtin->file) != 0) return FONT_LOAD_FAILED;

    FOLDER where(primary);
    // Tested before a slot is taken, so a missing file is an ordinary failure, while a file that
    // opens but that FreeType rejects is the fatal error below.
    if (!file_readable(where, file_name)) {
        if (!system_fallback || builtin == nullptr || !where.set_absolute_path(builtin->system_folder) ||
            !file_readable(where, file_name))
            return FONT_LOAD_FAILED;
    }

    if (id >= 0) {
        if (id < slot_count && slots[id].face != nullptr) return FONT_LOAD_FAILED;
        grow_table(id + 1);
    } else {
        // The search starts past the built-in ids, so an empty built-in slot is not given to
        // another font.
        for (int32_t i = BUILTIN_FONT_COUNT; i < slot_count && id < 0; ++i) {
            if (slots[i].face == nullptr) id = i;
        }
        if (id < 0) {
            id = std::max<int32_t>(BUILTIN_FONT_COUNT, slot_count);
            if (id > MAX_FONT_ID) return FONT_LOAD_FAILED;
            grow_table(id + 1);
        }
    }

    // Taken only after grow_table, which may have moved the table.
    FONT_SLOT& slot = slots[id];
    const std::string path = where.get_os_path(file_name);
    if (FT_New_Face(library, path.c_str(), 0, &slot.face) != 0) {
        slot.face = nullptr;
        fatal_engine_error(ERROR_FONT_LOAD);
    }
    FT_Set_Transform(slot.face, nullptr, nullptr);
    slot.reference_alpha = 255;
    slot.size_set = false;
    std::snprintf(slot.name, sizeof slot.name, "%s", name != nullptr ? name : file_name);
    return id;
}

}  // namespace

void free_glyph(FONT_GLYPH& glyph) {
    std::free(glyph.bitmap);
    glyph = FONT_GLYPH();
}

void start_font_system() {
    if (library != nullptr) return;
    if (FT_Init_FreeType(&library) != 0) {
        library = nullptr;
        fatal_engine_error(ERROR_FONT_START);
    }
    grow_table(BUILTIN_FONT_COUNT);
    const FOLDER font_data("$FONTDATA");
    for (int32_t id = 0; id < BUILTIN_FONT_COUNT; ++id) {
        const BUILTIN_FONT& font = *get_builtin_font(id);
        // A built-in found in neither folder leaves its slot empty and the start goes on;
        // is_font_loaded is then false for that id.
        load_font_from(font_data, true, font.file, font.name, id);
    }
}

void stop_font_system() {
    if (library == nullptr) return;
    // Has to come first: closing the faces needs both the slots and the library.
    unload_font(-1);
    std::free(slots);
    slots = nullptr;
    slot_count = 0;
    free_glyph(temporary_glyph);
    FT_Done_FreeType(library);
    library = nullptr;
}

bool is_font_system_started() { return library != nullptr; }

int32_t load_font(const FOLDER* folder, const char* file_name, const char* name, int32_t id) {
    // With a folder given there is no fallback to the system's fonts, even for a built-in id.
    if (folder != nullptr) return load_font_from(*folder, false, file_name, name, id);
    return load_font_from(FOLDER("$FONTDATA"), true, file_name, name, id);
}

void unload_font(int32_t id) {
    if (id == -1) {
        for (int32_t i = 0; i < slot_count; ++i) free_slot(slots[i]);
        return;
    }
    if (id >= 0 && id < slot_count) free_slot(slots[id]);
}

bool is_font_loaded(int32_t id) { return id >= 0 && id < slot_count && slots[id].face != nullptr; }

const char* get_font_name(int32_t id) { return is_font_loaded(id) ? slots[id].name : ""; }

namespace {

void set_slot_size(FONT_SLOT& slot, int32_t pixel_width, int32_t pixel_height) {
    if (slot.size_set && slot.size_width == pixel_width && slot.size_height == pixel_height) return;
    if (pixel_width < 0 || pixel_height < 0 || pixel_width > INT16_MAX || pixel_height > INT16_MAX ||
        FT_Set_Pixel_Sizes(slot.face, static_cast<FT_UInt>(pixel_width), static_cast<FT_UInt>(pixel_height)) != 0)
        fatal_engine_error(ERROR_FONT_PIXEL_SIZE);
    slot.size_width = pixel_width;
    slot.size_height = pixel_height;
    slot.size_set = true;
}

}  // namespace

bool get_font_extent(int32_t font_id, int32_t pixel_width, int32_t pixel_height, int32_t& ascent, int32_t& descent) {
    ascent = 0;
    descent = 0;
    if (!is_font_loaded(font_id) || pixel_width < 1 || pixel_height < 1) return false;
    FONT_SLOT& slot = slots[font_id];
    // A free entry cannot match, since the height asked for is at least 1 here.
    for (const FONT_SLOT::EXTENT& known : slot.extents) {
        if (known.pixel_height == pixel_height && known.pixel_width == pixel_width) {
            ascent = known.ascent;
            descent = known.descent;
            return true;
        }
    }
    set_slot_size(slot, pixel_width, pixel_height);
    // The face's own ascent and descent scaled to the size, each to the nearest pixel (26.6 fixed point).
    const FT_Fixed scale = slot.face->size->metrics.y_scale;
    // Adding 32, half a pixel, rounds: 1000 (15.625 pixels) gives 1032 >> 6 = 16.
    ascent = static_cast<int32_t>((FT_MulFix(slot.face->ascender, scale) + 32) >> 6);
    // FreeType's descender is normally negative, below the baseline; the sign change makes descent
    // a positive distance.
    descent = static_cast<int32_t>((FT_MulFix(-slot.face->descender, scale) + 32) >> 6);
    // The four entries are overwritten in turn, the oldest first.
    FONT_SLOT::EXTENT& entry = slot.extents[slot.next_extent];
    slot.next_extent = (slot.next_extent + 1) % 4;
    entry = {pixel_width, pixel_height, ascent, descent};
    return true;
}

void render_glyph(FONT_GLYPH& glyph, uint32_t code, int32_t font_id, int32_t pixel_width,
                  int32_t pixel_height) {
    // Compares the size but not the character or font, so a record must stay with one character of
    // one font or be freed before reuse.
    if (glyph.bitmap != nullptr && glyph.pixel_width == pixel_width && glyph.pixel_height == pixel_height)
        return;
    free_glyph(glyph);
    if (!is_font_loaded(font_id)) fatal_engine_error(ERROR_FONT_GLYPH);
    FONT_SLOT& slot = slots[font_id];
    FT_Face face = slot.face;
    set_slot_size(slot, pixel_width, pixel_height);
    // A character the face lacks is no failure: FreeType then loads the face's missing-glyph
    // shape.
    if (FT_Load_Char(face, code, FT_LOAD_RENDER) != 0) fatal_engine_error(ERROR_FONT_GLYPH);
    const FT_GlyphSlot rendered = face->glyph;
    glyph.pixel_width = static_cast<int16_t>(pixel_width);
    glyph.pixel_height = static_cast<int16_t>(pixel_height);
    glyph.advance = static_cast<int16_t>(rendered->advance.x >> 6);
    glyph.left_bearing = static_cast<int16_t>(rendered->bitmap_left);
    glyph.top_bearing = static_cast<int16_t>(rendered->bitmap_top);
    // For scalable faces this and the descender are in the face's design units, not in pixels like
    // the fields above.
    glyph.line_height = static_cast<int16_t>(face->height);
    glyph.descender = static_cast<int16_t>(face->descender);
    // Copied because the face's next load overwrites its rendered bitmap.
    copy_bitmap(glyph, rendered->bitmap);
}

// The record stays owned by this code. Its bitmap lasts until the same character is asked for at
// another size or the font is unloaded; for a character outside code page 1252, until the next
// such character.
const FONT_GLYPH* get_font_glyph(int32_t font_id, uint32_t code, int32_t pixel_width, int32_t pixel_height) {
    if (!is_font_loaded(font_id)) fatal_engine_error(ERROR_FONT_GLYPH);
    const int32_t index = cache_index(code);
    if (index < 0) {
        // Never reused: another character may have left it at this size.
        free_glyph(temporary_glyph);
        render_glyph(temporary_glyph, code, font_id, pixel_width, pixel_height);
        return &temporary_glyph;
    }
    FONT_GLYPH*& glyph = slots[font_id].glyphs[index];
    if (glyph == nullptr) {
        glyph = new (std::nothrow) FONT_GLYPH();
        if (glyph == nullptr) fatal_engine_error(ERROR_FONT_MEMORY);
    }
    // The index is a code page byte, so it is turned back into Unicode for FreeType: 128 becomes
    // U+20AC again.
    if (glyph->bitmap == nullptr || glyph->pixel_width != pixel_width || glyph->pixel_height != pixel_height)
        render_glyph(*glyph, cp1252_to_unicode(static_cast<uint8_t>(index)), font_id, pixel_width,
                     pixel_height);
    return glyph;
}
