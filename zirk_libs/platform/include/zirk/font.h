// The font table: FreeType faces in numbered slots, the built-in fonts and the per-font glyph cache.
//
// A font id is the index of its slot (0-127; -1 stands for an image's
// default font in the text operations). Slots 0-22 hold the built-in fonts
// that start_font_system loads; fonts loaded later (skins) take ids from 23
// up. Every font caches one rendered glyph per 8-bit character (code page
// 1252); a glyph stays cached until it is asked for at another size or the
// font is unloaded. Characters that code page 1252 cannot hold are rendered
// into one shared temporary record each time they are asked for.
//
// Fatal engine errors: 33 FreeType does not start, 34 a font file cannot be
// opened as a face, 35 no memory, 36 the pixel size cannot be set, 37 a
// glyph cannot be rendered.
#pragma once

#include <cstdint>

class FOLDER;

// What load_font answers on failure.
constexpr int32_t FONT_LOAD_FAILED = 255;
// Number of built-in fonts (ids 0 to BUILTIN_FONT_COUNT - 1).
constexpr int32_t BUILTIN_FONT_COUNT = 23;
// Highest id a font may have (ids are signed bytes).
constexpr int32_t MAX_FONT_ID = 127;
// Size of a slot's name, terminator included.
constexpr int32_t FONT_NAME_SIZE = 128;

// One built-in font slot.
struct BUILTIN_FONT {
    const char* file;           // the file name in "$FONTDATA"
    const char* name;           // the slot's font name
    const char* system_folder;  // where the system's font package installs the file
};

// The built-in font of that id (0 to BUILTIN_FONT_COUNT - 1), or null.
const BUILTIN_FONT* get_builtin_font(int32_t id);

// A rendered glyph. Sizes are pixels; line height and descender are in the
// face's own units.
struct FONT_GLYPH {
    int16_t pixel_width = 0;  // the pixel size it was rendered at
    int16_t pixel_height = 0;
    int16_t advance = 0;       // horizontal advance
    int16_t left_bearing = 0;  // bitmap's left edge from the pen
    int16_t top_bearing = 0;   // bitmap's top row above the baseline
    int16_t bitmap_width = 0;
    int16_t bitmap_rows = 0;
    int16_t bitmap_pitch = 0;   // bytes per bitmap row
    uint8_t* bitmap = nullptr;  // coverage, one byte per pixel (0-255); owned
    int16_t line_height = 0;    // of the face
    int16_t descender = 0;      // of the face (negative below the baseline)
};

// Frees the record's bitmap and clears its size, so the next render_glyph
// renders it anew.
void free_glyph(FONT_GLYPH& glyph);

// Starts FreeType and loads the built-in fonts (each from "$FONTDATA", else
// from its system folder); a built-in font found in neither stays unloaded.
// Nothing when already started.
void start_font_system();
// Unloads every font, frees the table and stops FreeType; nothing when not
// started.
void stop_font_system();
bool is_font_system_started();

// Loads face 0 of a font file into a slot and answers its id, or
// FONT_LOAD_FAILED. folder null: "$FONTDATA" (for a built-in id, the built-in
// font's system folder when the file is not there). name null: the file
// name. id -1: the first free slot from BUILTIN_FONT_COUNT up. Fails when the
// font system is not started, a built-in id comes with another file name than
// the built-in's, the file is missing, the id is taken or beyond MAX_FONT_ID.
int32_t load_font(const FOLDER* folder, const char* file_name, const char* name, int32_t id);
// Closes the face and frees the cached glyphs; the slot becomes free.
// id -1: every font.
void unload_font(int32_t id);
// True for an id whose slot holds a face.
bool is_font_loaded(int32_t id);
// The slot's font name ("" for a free slot or a bad id).
const char* get_font_name(int32_t id);

// Renders a character (a Unicode code) of a loaded font at pixel_width by
// pixel_height into the record; a record already rendered at that size is
// left as it is.
void render_glyph(FONT_GLYPH& glyph, uint32_t code, int32_t font_id, int32_t pixel_width,
                  int32_t pixel_height);

// The font's glyph box at the pixel size: the rows its glyphs may cover above the baseline (ascent) and
// below it (descent): the face's own ascent and descent at that size, each to the nearest pixel. False (both 0) for
// a font that is not loaded or a size below 1.
bool get_font_extent(int32_t font_id, int32_t pixel_width, int32_t pixel_height, int32_t& ascent, int32_t& descent);

// The glyph of a character of a loaded font at the pixel size: the font's
// cached record for a character code page 1252 holds, else the shared
// temporary record (valid until the next such character is asked for).
// The text operations render at font width - 1 by font height - 1.
const FONT_GLYPH* get_font_glyph(int32_t font_id, uint32_t code, int32_t pixel_width, int32_t pixel_height);
