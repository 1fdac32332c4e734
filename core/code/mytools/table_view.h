// A list table's view: which columns of the list's catalogue are shown and in which order, which columns
// sort the list and in which direction, and how many records lie side by side in one row; with its stored
// form, which keeps only the per-column state and is laid over the catalogue again when it is used.
#pragma once

#include <cstdint>
#include <vector>

#include "mytools/table_view_column.h"
#include "zirk/data_device.h"
#include "zirk/image.h"
#include "zirk/typed_lists.h"

class DATA_IO;
class TABLE_FILTER;

// Records side by side in one grid row: a view takes 1 to 8.
constexpr int16_t TABLE_VIEW_MIN_REPEAT = 1;
constexpr int16_t TABLE_VIEW_MAX_REPEAT = 8;

class TABLE_VIEW : public DATA_DEVICE_CLIENT {
public:
    static constexpr uint8_t STORED_VERSION = 1;
    static constexpr int32_t RESERVED_VALUES = 4;

    // A blank view: no name, columns or categories, repeat_columns 0.
    TABLE_VIEW();
    // A view of every catalogue entry up to the first without a name (each entry's default state), every
    // category entry up to the first without a name, repeat_columns 1. Either table may be null.
    TABLE_VIEW(const TABLE_COLUMN_ENTRY* catalogue, const TABLE_CATEGORY_ENTRY* categories,
               const char* view_name);
    ~TABLE_VIEW() override = default;
    TABLE_VIEW(const TABLE_VIEW&) = delete;
    TABLE_VIEW& operator=(const TABLE_VIEW&) = delete;

    // Deep copy; the derived lists are rebuilt.
    void assign(const TABLE_VIEW& source);
    // The same columns (id, width, flags, shown, position, column by column) and repeat count; names,
    // categories, sort keys and the reserved values are not compared.
    bool is_equal(const TABLE_VIEW& other) const;
    void set_name(const char* text) { set_table_text(name, text); }
    bool has_image() const { return image.get_width() > 0 && image.has_pixels(); }

    int32_t get_column_count() const { return columns.count(); }
    // The column at an index of `columns`; null outside.
    TABLE_VIEW_COLUMN* get_column(int32_t index) const { return columns.at(index); }
    // Index in `columns` of the first column with that id; -1 when none.
    int32_t find_column(int16_t column_id) const;
    int32_t count_columns_in_category(int16_t category_id) const;

    // The shown columns in display order.
    int32_t get_displayed_count() const { return static_cast<int32_t>(displayed_columns.size()); }
    // The column shown at display index d; null outside.
    TABLE_VIEW_COLUMN* get_displayed_column(int32_t d) const;
    // The sort keys, first key first.
    int32_t get_sort_key_count() const { return static_cast<int32_t>(sort_columns.size()); }
    // Sort key i; null when there are not that many.
    TABLE_VIEW_COLUMN* get_sort_column(int32_t i) const;
    // Grid columns of the heading row: the shown columns once per repeat.
    int32_t get_heading_count() const { return get_displayed_count() * get_repeat_count(); }
    // The display index of the column under heading h of the heading row; -1 outside the row.
    int32_t get_displayed_index_of_heading(int32_t heading) const;
    // repeat_columns taken into 1..8.
    int16_t get_repeat_count() const;
    void set_repeat_columns(int16_t repeat);

    // Shows or hides the first column with that id; the display order is rebuilt when it changed.
    void set_column_shown(bool shown, int16_t column_id);
    // Shows the hidden columns that the filter's enabled conditions test.
    void show_filter_columns(const TABLE_FILTER& filter);
    // This view, a saved one, laid over the catalogue view: the catalogue's columns and categories, with the
    // saved shown columns, positions and sort keys where the catalogue accepts them. The view keeps its name
    // and repeat count.
    void apply_saved_view(const TABLE_VIEW& catalogue);
    // A click on heading d (display index): without add_key the column becomes the only key, or turns its
    // direction when it is one already; with add_key it becomes a further key, or turns its direction.
    void sort_by_column(int32_t d, bool add_key);
    // Rebuild the derived lists: shown columns by position, sort keys by rank, ties in column order.
    void update_displayed_columns();
    void update_sort_columns();

    // Version byte (read, not checked), name, the columns that are shown or sort keys, repeat_columns, the
    // categories and four reserved values. Counts that the bytes left cannot hold end the read there; the
    // repeat count read is taken into 1..8.
    bool serialize(DATA_IO& io) override;
    bool get_from_data_device(DATA_DEVICE& device) override;
    bool put_to_data_device(DATA_DEVICE& device) override;

    char name[TABLE_TEXT_SIZE];
    IMAGE image;  // icon in the views menu; not stored
    OWNED_LIST<TABLE_VIEW_COLUMN> columns;
    int16_t repeat_columns = 0;
    OWNED_LIST<TABLE_VIEW_CATEGORY> categories;
    // Derived: indexes into `columns` of the shown columns in display order, and of the sort keys.
    std::vector<int32_t> displayed_columns;
    std::vector<int32_t> sort_columns;
    int32_t reserved[RESERVED_VALUES] = {};
};
