// The skin's layout tree: areas, pages, dialogs and objects with their stored forms of every format version.
#include <cstdio>
#include <new>

#include "wm_skin.h"
#include "zirk/data_io.h"
#include "zirk/folder.h"

namespace {

// Keeps the skin's layout tree in memory and moves it to and from binary data: areas own pages,
// pages and dialogs own objects, and objects own child objects. The same serialize methods serve
// both directions; writing uses the newest layout, while reading branches on the stored version. A
// read resets the record and then takes its fields in order, so the order of the io calls is the
// format itself. Styles and images are stored as list indexes, so those lists must be filled, in
// the same order as at writing, before a layout is read.
template <typename T>
void free_all(std::vector<T*>& list) {
    for (T* record : list) delete record;
    list.clear();
}

// Replaces the list with count fresh records. A bad count leaves it empty; if memory runs out, the
// records made so far stay in the list and are freed with it.
template <typename T>
bool make_records(std::vector<T*>& list, int32_t count) {
    free_all(list);
    if (count < 0 || count > WM_SKIN_MAX_RECORDS) return false;
    for (int32_t i = 0; i < count; ++i) {
        T* record = new (std::nothrow) T();
        if (record == nullptr) return false;
        list.push_back(record);
    }
    return true;
}

// A null record, or one that is not in the list, gives -1, which record_at turns back into null on
// reading.
template <typename T>
int32_t index_in(const std::vector<T*>& list, const T* record) {
    if (record == nullptr) return -1;
    for (size_t i = 0; i < list.size(); ++i) {
        if (list[i] == record) return static_cast<int32_t>(i);
    }
    return -1;
}

// The index may come straight from stored data, so anything out of range becomes null instead of a
// bad access.
template <typename T>
T* record_at(const std::vector<T*>& list, int32_t index) {
    return index >= 0 && index < static_cast<int32_t>(list.size()) ? list[static_cast<size_t>(index)]
                                                                   : nullptr;
}

// A reference to a style set of the index skin, stored as its list index.
bool io_style_reference(DATA_IO& io, WM_STYLE_SET*& style) {
    // The third style set is written as 2. When reading, the -1 is just a start value that the
    // stored index replaces.
    int32_t index =
        io.writing() && wm_index_skin != nullptr ? index_in(wm_index_skin->style_sets, style) : -1;
    if (!io(index)) return false;
    if (io.reading())
        style = wm_index_skin != nullptr ? record_at(wm_index_skin->style_sets, index) : nullptr;
    return true;
}

// The skin is a parameter because objects resolve images in wm_index_skin and pages in
// wm_current_skin.
bool io_image_reference(DATA_IO& io, WM_PTM_IMAGE_INFO*& image, const WM_PTM_APP_INFO* skin) {
    int32_t index = io.writing() && skin != nullptr ? index_in(skin->images, image) : -1;
    if (!io(index)) return false;
    if (io.reading()) image = skin != nullptr ? record_at(skin->images, index) : nullptr;
    return true;
}

// A stored count of records of at least min_size bytes: checked against what
// remains and the record limit before anything is made.
bool io_record_count(DATA_IO& io, int32_t& count, int64_t min_size) {
    if (!io.count(count, min_size)) return false;
    if (count > WM_SKIN_MAX_RECORDS) {
        io.fail();
        return false;
    }
    return true;
}

bool io_objects(DATA_IO& io, std::vector<WM_PTM_OBJECT_INFO*>& objects, int32_t depth) {
    // Nesting comes from the data and each level is a recursive call through serialize_tree, so
    // this bounds the call stack. Objects of a page or dialog are at depth 0, their children at 1.
    if (depth > WM_SKIN_MAX_NESTING) {
        io.fail();
        return false;
    }
    int32_t count = static_cast<int32_t>(objects.size());
    // 9 is the least size taken for one object: 11 objects need at least 99 bytes, so a count of
    // 11 with 90 bytes left is refused before any record is made.
    if (!io_record_count(io, count, 9)) return false;
    if (io.reading() && !make_records(objects, count)) {
        io.fail();
        return false;
    }
    for (WM_PTM_OBJECT_INFO* object : objects) {
        if (io.reading()) wm_skin_progress();
        if (!object->serialize_tree(io, depth)) return false;
    }
    return io.ok();
}

// An older option stored as an int32: 0 gives 1, 1 gives 2, any other 3.
bool io_old_option(DATA_IO& io, uint8_t& option) {
    // Older data takes four bytes here and newer data one; reading the wrong width would shift all
    // that follows.
    if (io.reading() && io.version() < 12) {
        int32_t old = 0;
        if (!io(old)) return false;
        option = old == 0 ? 1 : old == 1 ? 2 : 3;
        return true;
    }
    return io(option);
}

// Used for data older than version 13. An unknown number becomes 16 instead of failing the load.
int32_t map_old_kind(int32_t kind) { return kind == 2 ? 2 : kind == 4 ? 8 : 16; }

}  // namespace

// --- Objects ---------------------------------------------------------------------------------

WM_PTM_OBJECT_INFO::~WM_PTM_OBJECT_INFO() { reset(); }

// Besides freeing, this sets the values that a read leaves in place for fields its version lacks:
// version 18 data has no value_g, so it stays -1. The children and own_style are owned and
// deleted; style, style_2 and image point to records of the skin and are only dropped.
void WM_PTM_OBJECT_INFO::reset() {
    free_all(children);
    delete own_style;
    own_style = nullptr;
    object_flag = 0;
    kind = 0;
    name.clear();
    x = y = 0;
    text_a.clear();
    value_a = 0;
    value_b = value_c = 0;
    value_d = value_e = -1;
    caption.clear();
    caption_text = ZIRK_STRING();
    style = nullptr;
    value_f = 0;
    text_b.clear();
    option_a = 1;
    option_b = 2;
    value_g = -1;
    option_c = 2;
    option_d = 1;
    image = nullptr;
    value_h = 20;
    value_i = 1;
    text_c.clear();
    style_2 = nullptr;
    value_j = value_k = -1;
}

void WM_PTM_OBJECT_INFO::make_own_style() {
    // An existing style is kept, so a repeated call neither leaks nor clears it.
    if (own_style == nullptr) own_style = new WM_STYLE_SET();
}

bool WM_PTM_OBJECT_INFO::set_object_count(int32_t count) { return make_records(children, count); }

bool WM_PTM_OBJECT_INFO::serialize_tree(DATA_IO& io, int32_t depth) {
    const int32_t version = io.version();
    if (io.reading()) reset();
    // Below version 8 the record is laid out differently from its first field on, so it has its
    // own reader.
    if (io.reading() && version < 8) return serialize_old(io, depth);
    if (io.writing() || version >= 22) io(object_flag);
    if (io.writing() || version >= 13) {
        io(kind);
    } else {
        int32_t old = 0;
        if (io(old)) kind = map_old_kind(old);
    }
    name.serialize(io);
    io(x);
    io(y);
    text_a.serialize(io);
    io(value_a);
    io(value_b);
    io(value_c);
    io(value_d);
    io(value_e);
    // Versions 11 to 17 hold one more number here. It is read and dropped to keep the fields after
    // it aligned.
    if (io.reading() && version >= 11 && version <= 17) {
        int32_t skipped = 0;
        io(skipped);
    }
    // A presence byte comes first, so an object without its own style stores a single 0. When
    // reading, the stored byte replaces this value and decides whether a style is made.
    uint8_t has_style = own_style != nullptr ? 1 : 0;
    io(has_style);
    if (io.reading() && has_style != 0) make_own_style();
    if (has_style != 0 && own_style != nullptr) own_style->serialize(io);
    caption.serialize(io);
    if (io.writing() || version >= 26) {
        io(caption_text);
    } else {
        // Data before version 26 has no separate text, so it is made from the caption that was
        // just read.
        caption_text = ZIRK_STRING(caption.get());
    }
    io_style_reference(io, style);
    if (io.writing() || version >= 21) io(value_f);
    text_b.serialize(io);
    io(option_a);
    io_old_option(io, option_b);
    if (io.writing() || version >= 19) {
        // -1 means no value and is stored as a lone 0 byte; 5 is stored as a 1 followed by the
        // number. The reset before a read has put back the -1 that an absent value needs.
        uint8_t has_value = value_g != -1 ? 1 : 0;
        io(has_value);
        if (has_value != 0) io(value_g);
    }
    io_old_option(io, option_c);
    io(option_d);
    if (io.writing() || version >= 17) io_image_reference(io, image, wm_index_skin);
    if (io.writing() || version >= 21) {
        io(value_h);
        io(value_i);
        text_c.serialize(io);
        io_style_reference(io, style_2);
    }
    if (io.writing() || version >= 20) {
        io(value_j);
        io(value_k);
    }
    // The calls above are mostly not tested one by one, so this check must come before the child
    // count is read and records are made from it.
    if (!io.ok()) return false;
    return io_objects(io, children, depth + 1);
}

// The oldest objects kept their look inline: it becomes the object's own style.
bool WM_PTM_OBJECT_INFO::serialize_old(DATA_IO& io, int32_t depth) {
    // Reached only when reading, after serialize_tree has reset the object; fields that these
    // versions lack keep their defaults.
    const int32_t version = io.version();
    int32_t old_kind = 0;
    if (!io(old_kind)) return false;
    kind = map_old_kind(old_kind);
    make_own_style();
    WM_STYLE_SET& look = *own_style;
    io(look.shading_type);
    io(x);
    io(y);
    io(value_a);
    io(look.visible);
    io(value_b);
    io(value_c);
    io(value_d);
    io(value_e);
    if (version >= 2) {
        name.serialize(io);
        text_a.serialize(io);
    }
    if (!io.ok()) return false;
    // Kinds 2 and 16 store further fields, each in its own layout. An object mapped to kind 8 has
    // none and goes straight on to its children.
    if (kind == 2) {
        caption.serialize(io);
        if (version >= 7) text_b.serialize(io);
        io(look.bg_colour);
        io(look.fg_colour);
        io(look.fading_colour);
        io(look.active_colour);
        io(look.highlight_colour);
        io(look.highlight_text_colour);
        int32_t unused = 0;
        io(unused);
        uint32_t old_flags = 0;
        // The flags had 16 bits before version 5; both widths end up in the same 32-bit value for
        // the tables below.
        if (version >= 5) {
            io(old_flags);
        } else {
            uint16_t narrow = 0;
            io(narrow);
            old_flags = narrow;
        }
        old_flags &= ~0x6000u;
        io(look.shading_flags);
        uint8_t skipped = 0;
        io(skipped);
        uint8_t indent = 0;
        io(indent);
        if (version >= 3) {
            char* file_name = nullptr;
            if (read_stored_text(io, file_name)) {
                look.set_image_filename(file_name);
                delete[] file_name;
                // The data gives just a file name, so the folder is filled in here.
                std::snprintf(look.image_path, sizeof look.image_path, "%s", "$APPDATA/buttons");
            }
        }
        if (version >= 4) io(option_a);
        if (version >= 6) {
            io(look.font_id);
            io(look.font_x_sz);
            io(look.font_y_sz);
        }
        // Each pair is an old bit and the bit that replaces it, since the positions moved: old
        // flags 0x101 give 0x40 and 0x20, together 0x60.
        const std::pair<uint32_t, uint32_t> drawing[] = {
            {0x1, 0x40},         {0x2, 0x80},         {0x100, 0x20},      {0x400, 0x8},
            {0x800, 0x10},       {0x1000, 0x1},       {0x8000, 0x400},    {0x10000, 0x800},
            {0x20000, 0x2000},   {0x40000, 0x4000},   {0x80000, 0x8000},  {0x100000, 0x10000},
            {0x200000, 0x20000}, {0x400000, 0x40000}, {0x800000, 0x80000}};
        look.drawing_flags = 0;
        look.extended_flags = 0;
        for (const auto& [old_bit, bit] : drawing) {
            if ((old_flags & old_bit) != 0) look.drawing_flags |= bit;
        }
        if (indent != 0) look.extended_flags |= 0x2;
        // These old bits shared a word with the drawing flags but now belong to the extended
        // flags: 0x30 gives 0x4 and 0x8, together 0xc.
        const std::pair<uint32_t, uint32_t> arrows[] = {{0x10, 0x4}, {0x20, 0x8}, {0x40, 0x10}, {0x80, 0x20}};
        for (const auto& [old_bit, bit] : arrows) {
            if ((old_flags & old_bit) != 0) look.extended_flags |= bit;
        }
        // This old bit has no single replacement: the shading flags choose between 0x3 and 0x5, so
        // they must have been read by now. It adds to the bits set by the table.
        if ((old_flags & 0x200) != 0) look.drawing_flags |= (look.shading_flags & 0x8000) != 0 ? 0x3 : 0x5;
    } else if (kind == 16) {
        caption.serialize(io);
        io(look.bg_colour);
        io(look.fg_colour);
        io(look.fading_colour);
        uint16_t old_flags = 0;
        io(old_flags);
        old_flags = static_cast<uint16_t>(old_flags & ~0x600u);
        io(look.shading_flags);
        if (version >= 6) {
            io(look.font_id);
            io(look.font_x_sz);
            io(look.font_y_sz);
        }
        // Kind 16 numbers its bits differently, so the table above cannot serve both: 0x1 gives
        // 0x3 here but 0x40 there. Old flags 0x5 give 0x3 and 0x40, together 0x43.
        const std::pair<uint32_t, uint32_t> drawing[] = {
            {0x1, 0x3},      {0x2, 0x5},       {0x4, 0x40},      {0x8, 0x80},
            {0x40, 0x20},    {0x80, 0x8},      {0x100, 0x10},    {0x800, 0x400},
            {0x1000, 0x800}, {0x2000, 0x2000}, {0x4000, 0x4000}, {0x8000, 0x8000}};
        look.drawing_flags = 0;
        look.extended_flags = 0;
        for (const auto& [old_bit, bit] : drawing) {
            if ((old_flags & old_bit) != 0) look.drawing_flags |= bit;
        }
    }
    if (!io.ok()) return false;
    caption_text = ZIRK_STRING(caption.get());
    // The children have the same old version, so serialize_tree sends each of them back through
    // this method.
    return io_objects(io, children, depth + 1);
}

// --- Pages ---------------------------------------------------------------------------------------

WM_PTM_PAGE_INFO::~WM_PTM_PAGE_INFO() { reset(); }

// The objects are owned and deleted, while image belongs to the skin and is only dropped.
void WM_PTM_PAGE_INFO::reset() {
    free_all(objects);
    page_id = 0;
    name.clear();
    image = nullptr;
    page_value = 0;
    text = ZIRK_STRING();
}

bool WM_PTM_PAGE_INFO::set_object_count(int32_t count) { return make_records(objects, count); }

bool WM_PTM_PAGE_INFO::serialize(DATA_IO& io) {
    const int32_t version = io.version();
    if (io.reading()) reset();
    io(page_id);
    name.serialize(io);
    if (io.reading() && version < 17) {
        // An image file name: a new skin image "Page <id in hex>" (not loaded).
        char* file_name = nullptr;
        // The name is read first in the condition, so its bytes are consumed even when it is empty
        // or there is no current skin; the page then has no image.
        if (read_stored_text(io, file_name) && file_name != nullptr && file_name[0] != '\0' &&
            wm_current_skin != nullptr) {
            WM_PTM_IMAGE_INFO* added = wm_current_skin->add_image();
            if (added != nullptr) {
                char image_name[32];
                // Page id 26 gives "Page 1a".
                std::snprintf(image_name, sizeof image_name, "Page %x", static_cast<unsigned>(page_id));
                added->name.set(image_name);
                added->file_name.set(file_name);
                image = added;
            }
        }
        // delete[] accepts null, so this also covers a read that gave no text.
        delete[] file_name;
    } else {
        // Pages look in wm_current_skin, while their objects use wm_index_skin, so both must be
        // set up before a page is read or written.
        io_image_reference(io, image, wm_current_skin);
        io(page_value);
    }
    if (io.writing() || version >= 26) io(text);
    if (!io.ok()) return false;
    return io_objects(io, objects, 0);
}

// --- Areas -------------------------------------------------------------------------------------------

WM_PTM_AREA_INFO::~WM_PTM_AREA_INFO() { reset(); }

// These defaults serve areas made in memory; each stored version carries all of these fields and
// replaces them.
void WM_PTM_AREA_INFO::reset() {
    free_all(pages);
    name.clear();
    x = y = 0;
    width = 800;
    height = 600;
    area_value = -1;
}

bool WM_PTM_AREA_INFO::set_page_count(int32_t count) { return make_records(pages, count); }

bool WM_PTM_AREA_INFO::serialize(DATA_IO& io) {
    const int32_t version = io.version();
    if (io.reading()) reset();
    name.serialize(io);
    io(x);
    io(y);
    io(width);
    io(height);
    io(area_value);
    int32_t count = static_cast<int32_t>(pages.size());
    // Checked before make_records, with 12 bytes as the least size of a page, so a damaged count
    // is refused before pages are made.
    if (!io_record_count(io, count, 12)) return false;
    if (io.reading() && !make_records(pages, count)) {
        io.fail();
        return false;
    }
    for (WM_PTM_PAGE_INFO* page : pages) {
        // A page that fails ends the read at once; the pages made so far stay owned by the area
        // and go with its next reset.
        if (!page->serialize(io)) return false;
    }
    // Versions 8 to 17 have two more bytes after the last page. Dropping them leaves the data at
    // the start of whatever follows this area.
    if (io.reading() && version >= 8 && version <= 17) {
        uint8_t skipped[2];
        io.io_bytes(skipped, 2);
    }
    return io.ok();
}

// --- Dialogs ------------------------------------------------------------------------------------------

WM_PTM_DIALOG_INFO::~WM_PTM_DIALOG_INFO() { reset(); }

void WM_PTM_DIALOG_INFO::reset() {
    free_all(objects);
    name.clear();
    title.clear();
    x = y = -1;
    width = height = 200;
}

bool WM_PTM_DIALOG_INFO::set_object_count(int32_t count) { return make_records(objects, count); }

// The dialog's own fields are the same in all versions; differences between versions are handled
// inside its objects.
bool WM_PTM_DIALOG_INFO::serialize(DATA_IO& io) {
    if (io.reading()) reset();
    name.serialize(io);
    title.serialize(io);
    io(x);
    io(y);
    io(width);
    io(height);
    // Stops here after a failed field, before an object count is taken from the data.
    if (!io.ok()) return false;
    return io_objects(io, objects, 0);
}
