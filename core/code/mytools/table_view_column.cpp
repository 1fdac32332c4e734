// TABLE_VIEW_COLUMN and TABLE_VIEW_CATEGORY: copies, and their stored forms inside a saved view.
#include "mytools/table_view_column.h"

#include <algorithm>
#include <cstring>

#include "zirk/data_io.h"

// Copies the column and category records of a view and carries them to and from a device. Both
// serialize methods handle the two directions in one body and branch on the version byte: the
// current form leaves out whatever the catalogue supplies, while the older one carries texts and
// 32-bit ids. Texts enter the records through set_table_text or io_table_text, which keep them
// terminated within TABLE_TEXT_SIZE bytes, and the assign methods then copy the whole buffers.
void set_table_text(char* target, const char* text) {
    if (text == nullptr) {
        target[0] = '\0';
        return;
    }
    const size_t length = strnlen(text, TABLE_TEXT_MAX);
    std::memcpy(target, text, length);
    target[length] = '\0';
}

bool io_table_text(DATA_IO& io, char* text) {
    if (io.writing()) {
        int32_t length = static_cast<int32_t>(strnlen(text, TABLE_TEXT_MAX));
        return io(length) && io.io_bytes(text, length);
    }
    int32_t length = 0;
    if (!io(length)) return false;
    // This has to come before the length is used: a negative one would pass through std::min below
    // and reach io_bytes as a negative size.
    if (!count_fits(io.device(), length, 1)) {
        io.fail();
        return false;
    }
    // The characters land in a local buffer and text is replaced only at the end, so a read that
    // breaks off midway leaves the old text whole.
    char kept[TABLE_TEXT_SIZE];
    const int32_t keep = std::min(length, TABLE_TEXT_MAX);
    if (!io.io_bytes(kept, keep)) return false;
    // The characters beyond the kept ones are read and dropped.
    char dropped[256];
    // A stored length of 600 keeps 255 and leaves 345, which go in steps of 256 and 89. They must
    // be consumed, because the next field starts right after them.
    for (int32_t rest = length - keep; rest > 0;) {
        const int32_t part = std::min(rest, static_cast<int32_t>(sizeof dropped));
        if (!io.io_bytes(dropped, part)) return false;
        rest -= part;
    }
    std::memcpy(text, kept, static_cast<size_t>(keep));
    text[keep] = '\0';
    return true;
}

namespace {

// An int32 field of the old forms whose low 16 bits are kept.
bool io_cut_to_16(DATA_IO& io, int16_t& member) {
    // The device holds 32 bits where the member has 16. A stored 65535 becomes -1, and 70000
    // becomes 4464.
    int32_t stored = member;
    if (!io(stored)) return false;
    if (io.reading()) member = static_cast<int16_t>(stored);
    return true;
}

}  // namespace

// The sort rank has to be -1 here, because 0 would already make the blank column a sort key.
TABLE_VIEW_COLUMN::TABLE_VIEW_COLUMN()
    : TABLE_VIEW_COLUMN(nullptr, nullptr, nullptr, -1, -1, 0, 0, 0, -1, -1, 0) {}

TABLE_VIEW_COLUMN::TABLE_VIEW_COLUMN(const char* name_text, const char* short_text,
                                     const char* description_text, int16_t column_id, int16_t category_id,
                                     int16_t width_rule, uint8_t column_flags, uint8_t is_shown,
                                     int16_t display_position, int16_t rank, uint8_t ascending)
    : id(column_id),
      category(category_id),
      width(width_rule),
      flags(column_flags),
      shown(is_shown),
      position(display_position),
      sort_rank(rank),
      sort_ascending(ascending) {
    set_table_text(name, name_text);
    set_table_text(short_heading, short_text);
    set_table_text(description, description_text);
}

TABLE_VIEW_COLUMN::TABLE_VIEW_COLUMN(const TABLE_COLUMN_ENTRY& e)
    : TABLE_VIEW_COLUMN(e.name, e.short_heading, e.description, e.id, e.category, e.width, e.flags, e.shown,
                        e.position, e.sort_rank, e.sort_ascending) {}

void TABLE_VIEW_COLUMN::assign(const TABLE_VIEW_COLUMN& source) {
    if (&source == this) return;
    std::memcpy(name, source.name, sizeof name);
    std::memcpy(short_heading, source.short_heading, sizeof short_heading);
    std::memcpy(description, source.description, sizeof description);
    id = source.id;
    category = source.category;
    width = source.width;
    flags = source.flags;
    shown = source.shown;
    position = source.position;
    sort_rank = source.sort_rank;
    sort_ascending = source.sort_ascending;
}

bool TABLE_VIEW_COLUMN::serialize(DATA_IO& io) {
    uint8_t version = STORED_VERSION;
    if (!io(version)) return false;
    // Writing takes this branch, since version starts as STORED_VERSION; only a read can bring an
    // older number and go on to the full form. The fields here and the version byte make up the 9
    // bytes of STORED_COLUMN_BYTES in table_view.cpp.
    if (version >= 2) {
        io(id);
        io(shown);
        io(position);
        io(sort_rank);
        io(sort_ascending);
        // Blanks the members that this form does not store, so a column read into again does not
        // keep texts or flags from before.
        if (io.reading()) {
            // The fixed description comes from the catalogue when the view is laid over it.
            name[0] = short_heading[0] = description[0] = '\0';
            category = -1;
            width = 0;
            flags = 0;
        }
        return io.ok();
    }
    // The order and widths below must match records already stored: width is 16 bits there, while
    // id, category, position and sort_rank take 32.
    io_table_text(io, name);
    io_table_text(io, short_heading);
    io_table_text(io, description);
    io_cut_to_16(io, id);
    io_cut_to_16(io, category);
    io(width);
    io(flags);
    io(shown);
    io_cut_to_16(io, position);
    io_cut_to_16(io, sort_rank);
    io(sort_ascending);
    // The single results above are not tested; this answers for all of them together.
    return io.ok();
}

bool TABLE_VIEW_COLUMN::get_from_data_device(DATA_DEVICE& device) {
    DATA_IO io(device, DATA_IO::READING, STORED_VERSION);
    return serialize(io);
}

bool TABLE_VIEW_COLUMN::put_to_data_device(DATA_DEVICE& device) {
    DATA_IO io(device, DATA_IO::WRITING, STORED_VERSION);
    return serialize(io);
}

TABLE_VIEW_CATEGORY::TABLE_VIEW_CATEGORY() : TABLE_VIEW_CATEGORY(nullptr, -1) {}

TABLE_VIEW_CATEGORY::TABLE_VIEW_CATEGORY(const char* name_text, int16_t category_id) : id(category_id) {
    set_table_text(name, name_text);
}

void TABLE_VIEW_CATEGORY::assign(const TABLE_VIEW_CATEGORY& source) {
    if (&source == this) return;
    std::memcpy(name, source.name, sizeof name);
    id = source.id;
}

bool TABLE_VIEW_CATEGORY::serialize(DATA_IO& io) {
    uint8_t version = STORED_VERSION;
    if (!io(version)) return false;
    // A saved view can do without names and ids here, because apply_saved_view takes its
    // categories from the catalogue. Only the number of categories survives storing.
    if (version >= 2) {
        if (io.reading()) {
            name[0] = '\0';
            id = -1;
        }
        // Nothing has been read or written since the version byte, whose result was tested above.
        return true;
    }
    io_table_text(io, name);
    io_cut_to_16(io, id);
    return io.ok();
}

bool TABLE_VIEW_CATEGORY::get_from_data_device(DATA_DEVICE& device) {
    DATA_IO io(device, DATA_IO::READING, STORED_VERSION);
    return serialize(io);
}

bool TABLE_VIEW_CATEGORY::put_to_data_device(DATA_DEVICE& device) {
    DATA_IO io(device, DATA_IO::WRITING, STORED_VERSION);
    return serialize(io);
}
