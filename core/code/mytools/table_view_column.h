// The columns of a list table and their groups: a column's fixed description (texts, id, category, width,
// flags) with the state a view gives it, and the stored forms both keep inside a saved view.
//
// Column catalogues (table_catalogues.h) are constant tables of TABLE_COLUMN_ENTRY; a view copies each entry
// into a TABLE_VIEW_COLUMN of its own and changes only its copies.
//
// Every table record (columns, categories, views, filters and their conditions) has one serialize for both
// directions and begins with its own version byte; get_from_data_device and put_to_data_device answer
// whether the whole record went through. A read that fails keeps what it read before the failure.
#pragma once

#include <cstdint>

#include "zirk/data_device.h"

class DATA_IO;

// Texts of the table records: at most this many characters (a 256-byte buffer).
constexpr int32_t TABLE_TEXT_MAX = 255;
constexpr int32_t TABLE_TEXT_SIZE = TABLE_TEXT_MAX + 1;

// Copies at most TABLE_TEXT_MAX characters of text (null: empty) into a TABLE_TEXT_SIZE buffer.
void set_table_text(char* target, const char* text);
// A stored text: int32 length and the characters. On reading the first TABLE_TEXT_MAX characters are kept
// and the rest is read and dropped; a negative length, or one longer than what is left of the device, fails
// the DATA_IO and leaves the text as it was.
bool io_table_text(DATA_IO& io, char* text);

// Column flags.
enum TABLE_COLUMN_FLAG : uint8_t {
    TABLE_COLUMN_NOT_SORTABLE = 1,  // a plain label heading; a saved sort key on it is not applied
    TABLE_COLUMN_ALWAYS_SHOWN = 2,  // cannot be hidden; a saved view does not hide it
    TABLE_COLUMN_NO_HEADING = 4,    // blank heading, no switch to the short heading
    TABLE_COLUMN_CENTRED = 8,       // heading text centred
};

// One constant entry of a column catalogue; a catalogue ends with an entry whose name is null or empty.
struct TABLE_COLUMN_ENTRY {
    const char* name;
    const char* short_heading;
    const char* description;
    int16_t id;
    int16_t category;
    int16_t width;  // negative: fixed -width pixels; 0 or more: share of what the fixed columns leave
    uint8_t flags;
    uint8_t shown;
    int16_t position;
    int16_t sort_rank;
    uint8_t sort_ascending;
};

// One constant entry of a category table; the table ends with an entry whose name is null or empty.
struct TABLE_CATEGORY_ENTRY {
    const char* name;
    int16_t id;
};

class TABLE_VIEW_COLUMN : public DATA_DEVICE_CLIENT {
public:
    // Stored forms: 2 is written (the per-view state alone); 0 and 1 are the old full form.
    static constexpr uint8_t STORED_VERSION = 2;

    // A blank column: empty texts, id, category, position and sort rank -1, the rest 0.
    TABLE_VIEW_COLUMN();
    TABLE_VIEW_COLUMN(const char* name, const char* short_heading, const char* description, int16_t id,
                      int16_t category, int16_t width, uint8_t flags, uint8_t shown, int16_t position,
                      int16_t sort_rank, uint8_t sort_ascending);
    explicit TABLE_VIEW_COLUMN(const TABLE_COLUMN_ENTRY& entry);

    void assign(const TABLE_VIEW_COLUMN& source);

    bool serialize(DATA_IO& io) override;
    bool get_from_data_device(DATA_DEVICE& device) override;
    bool put_to_data_device(DATA_DEVICE& device) override;

    // The heading's tooltip: the description, or the name when that is empty.
    const char* get_tooltip() const { return description[0] != '\0' ? description : name; }
    bool is_sort_key() const { return sort_rank >= 0; }

    char name[TABLE_TEXT_SIZE];
    char short_heading[TABLE_TEXT_SIZE];
    char description[TABLE_TEXT_SIZE];
    int16_t id;
    int16_t category;
    int16_t width;
    uint8_t flags;
    uint8_t shown;
    int16_t position;
    int16_t sort_rank;  // -1: not a sort key; else the place among the keys, smaller first
    uint8_t sort_ascending;
};

class TABLE_VIEW_CATEGORY : public DATA_DEVICE_CLIENT {
public:
    static constexpr uint8_t STORED_VERSION = 2;

    // A blank category: empty name, id -1.
    TABLE_VIEW_CATEGORY();
    TABLE_VIEW_CATEGORY(const char* name, int16_t id);

    void assign(const TABLE_VIEW_CATEGORY& source);

    // Written as the version byte alone; version 2 or more reads nothing further and leaves a blank
    // category, an older one reads its name and an int32 id cut to 16 bits.
    bool serialize(DATA_IO& io) override;
    bool get_from_data_device(DATA_DEVICE& device) override;
    bool put_to_data_device(DATA_DEVICE& device) override;

    char name[TABLE_TEXT_SIZE];
    int16_t id;
};
