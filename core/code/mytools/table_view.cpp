// TABLE_VIEW: building from a catalogue, the derived display and sort orders, sorting by a heading, laying
// a saved view over its catalogue, and the stored form.
#include "mytools/table_view.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <new>

#include "mytools/table_filter.h"
#include "zirk/data_io.h"

namespace {

// Holds a list's columns with their shown state, position and sort rank, and derives two index
// lists from them, one for display order and one for the sort keys. Lookups by display or sort
// index go through those lists, so code that changes the columns has to rebuild the affected one
// afterwards. A stored view carries only part of each column, so once serialize has read it,
// apply_saved_view lays it over a full catalogue view to regain texts, widths and flags.
constexpr int64_t STORED_COLUMN_BYTES = 9;
// Smallest stored sizes, handed to io_owned_list with the lists. The 9 above is version 1, id 2,
// shown 1, position 2, sort_rank 2 and sort_ascending 1; a category is its version byte alone. A
// change to either stored form has to be matched here.
constexpr int64_t STORED_CATEGORY_BYTES = 1;

int16_t clamp_repeat(int16_t repeat) {
    return std::clamp(repeat, TABLE_VIEW_MIN_REPEAT, TABLE_VIEW_MAX_REPEAT);
}

// When the allocation fails the column is left out silently, so the copied list can be shorter
// than its source.
void add_column_copy(OWNED_LIST<TABLE_VIEW_COLUMN>& list, const TABLE_VIEW_COLUMN& source) {
    std::unique_ptr<TABLE_VIEW_COLUMN> copy(new (std::nothrow) TABLE_VIEW_COLUMN);
    if (!copy) return;
    copy->assign(source);
    list.add(std::move(copy));
}

void add_category_copy(OWNED_LIST<TABLE_VIEW_CATEGORY>& list, const TABLE_VIEW_CATEGORY& source) {
    std::unique_ptr<TABLE_VIEW_CATEGORY> copy(new (std::nothrow) TABLE_VIEW_CATEGORY);
    if (!copy) return;
    copy->assign(source);
    list.add(std::move(copy));
}

}  // namespace

TABLE_VIEW::TABLE_VIEW() { name[0] = '\0'; }

TABLE_VIEW::TABLE_VIEW(const TABLE_COLUMN_ENTRY* catalogue, const TABLE_CATEGORY_ENTRY* category_table,
                       const char* view_name)
    : repeat_columns(1) {
    set_table_text(name, view_name);
    for (const TABLE_COLUMN_ENTRY* e = catalogue; e != nullptr && e->name != nullptr && e->name[0] != '\0';
         ++e) {
        columns.add(std::unique_ptr<TABLE_VIEW_COLUMN>(new (std::nothrow) TABLE_VIEW_COLUMN(*e)));
    }
    for (const TABLE_CATEGORY_ENTRY* e = category_table;
         e != nullptr && e->name != nullptr && e->name[0] != '\0'; ++e) {
        categories.add(
            std::unique_ptr<TABLE_VIEW_CATEGORY>(new (std::nothrow) TABLE_VIEW_CATEGORY(e->name, e->id)));
    }
    // Both derived lists start empty, so the new view would show no columns until these have run.
    update_displayed_columns();
    update_sort_columns();
}

void TABLE_VIEW::assign(const TABLE_VIEW& source) {
    // The lists are cleared before they are refilled from source, so copying a view onto itself
    // would empty it.
    if (&source == this) return;
    std::memcpy(name, source.name, sizeof name);
    image.copy_from(source.image);
    columns.clear();
    for (const TABLE_VIEW_COLUMN& column : source.columns) add_column_copy(columns, column);
    repeat_columns = source.repeat_columns;
    categories.clear();
    for (const TABLE_VIEW_CATEGORY& category : source.categories) add_category_copy(categories, category);
    std::memcpy(reserved, source.reserved, sizeof reserved);
    update_displayed_columns();
    update_sort_columns();
}

bool TABLE_VIEW::is_equal(const TABLE_VIEW& other) const {
    // Equal counts are settled first, so index i is valid in both lists below. Columns are
    // compared place by place: the same ones in another order count as different.
    if (columns.count() != other.columns.count() || repeat_columns != other.repeat_columns) return false;
    for (int32_t i = 0; i < columns.count(); ++i) {
        const TABLE_VIEW_COLUMN& a = *columns.at(i);
        const TABLE_VIEW_COLUMN& b = *other.columns.at(i);
        if (a.id != b.id || a.width != b.width || a.flags != b.flags || a.shown != b.shown ||
            a.position != b.position) {
            return false;
        }
    }
    return true;
}

int32_t TABLE_VIEW::find_column(int16_t column_id) const {
    for (int32_t i = 0; i < columns.count(); ++i) {
        if (columns.at(i)->id == column_id) return i;
    }
    return -1;
}

int32_t TABLE_VIEW::count_columns_in_category(int16_t category_id) const {
    int32_t count = 0;
    for (const TABLE_VIEW_COLUMN& column : columns) {
        if (column.category == category_id) ++count;
    }
    return count;
}

TABLE_VIEW_COLUMN* TABLE_VIEW::get_displayed_column(int32_t d) const {
    if (d < 0 || d >= get_displayed_count()) return nullptr;
    // displayed_columns holds indexes into columns, so adding or removing columns makes it stale
    // until update_displayed_columns runs.
    return columns.at(displayed_columns[static_cast<size_t>(d)]);
}

int32_t TABLE_VIEW::get_displayed_index_of_heading(int32_t heading) const {
    const int32_t displayed = get_displayed_count();
    if (heading < 0 || displayed == 0 || heading >= get_heading_count()) return -1;
    // With 3 shown columns and a repeat of 2 the row has 6 headings, and heading 4 gives 4 % 3 =
    // 1, the second shown column.
    return heading % displayed;
}

TABLE_VIEW_COLUMN* TABLE_VIEW::get_sort_column(int32_t i) const {
    if (i < 0 || i >= get_sort_key_count()) return nullptr;
    return columns.at(sort_columns[static_cast<size_t>(i)]);
}

// The field is public and starts at 0 in a blank view, so it is clamped here as well: 0 gives 1
// and 12 gives 8.
int16_t TABLE_VIEW::get_repeat_count() const { return clamp_repeat(repeat_columns); }

void TABLE_VIEW::set_repeat_columns(int16_t repeat) { repeat_columns = clamp_repeat(repeat); }

void TABLE_VIEW::set_column_shown(bool shown, int16_t column_id) {
    const int32_t index = find_column(column_id);
    if (index < 0) return;
    TABLE_VIEW_COLUMN& column = *columns.at(index);
    const uint8_t value = shown ? 1 : 0;
    if (column.shown == value) return;
    column.shown = value;
    // The sort list needs no rebuild, because it depends on sort_rank alone: a hidden column can
    // still be a sort key.
    update_displayed_columns();
}

void TABLE_VIEW::show_filter_columns(const TABLE_FILTER& filter) {
    bool changed = false;
    for (int32_t i = 0; i < filter.get_condition_count(); ++i) {
        const TABLE_FILTER_CONDITION* condition = filter.get_condition(i);
        // Negative ids are passed over; -1 is the id of a blank column, which such a condition
        // would otherwise match.
        if (condition == nullptr || condition->enabled == 0 || condition->id < 0) continue;
        // Unlike set_column_shown this goes on past the first match, so columns sharing the id are
        // shown together. Each keeps its position and appears where that places it.
        for (TABLE_VIEW_COLUMN& column : columns) {
            if (column.id == condition->id && column.shown == 0) {
                column.shown = 1;
                changed = true;
            }
        }
    }
    if (changed) {
        update_displayed_columns();
        update_sort_columns();
    }
}

void TABLE_VIEW::apply_saved_view(const TABLE_VIEW& catalogue) {
    if (&catalogue == this) return;
    TABLE_VIEW saved;
    // The view's own columns are about to be replaced, so their saved state has to be copied out
    // first.
    saved.assign(*this);
    columns.clear();
    for (const TABLE_VIEW_COLUMN& column : catalogue.columns) add_column_copy(columns, column);
    categories.clear();
    for (const TABLE_VIEW_CATEGORY& category : catalogue.categories) add_category_copy(categories, category);
    std::memcpy(reserved, catalogue.reserved, sizeof reserved);

    bool shown_cleared = false;
    for (const TABLE_VIEW_COLUMN& stored : saved.columns) {
        if (stored.shown == 0) continue;
        const int32_t index = find_column(stored.id);
        if (index < 0) continue;  // a column the catalogue no longer has
        // The catalogue's defaults are cleared only once a saved shown column is found in the
        // catalogue. If none matches, the default columns stay as they are.
        if (!shown_cleared) {
            shown_cleared = true;
            for (TABLE_VIEW_COLUMN& column : columns) {
                // These columns keep the catalogue's state here, but a saved shown entry for one
                // still sets its position below.
                if ((column.flags & TABLE_COLUMN_ALWAYS_SHOWN) != 0) continue;
                column.shown = 0;
                column.position = -1;
            }
        }
        TABLE_VIEW_COLUMN& target = *columns.at(index);
        target.shown = stored.shown;
        target.position = stored.position;
    }

    bool keys_cleared = false;
    for (const TABLE_VIEW_COLUMN& stored : saved.columns) {
        if (stored.sort_rank < 0) continue;
        const int32_t index = find_column(stored.id);
        if (index < 0) continue;
        TABLE_VIEW_COLUMN& target = *columns.at(index);
        if ((target.flags & TABLE_COLUMN_NOT_SORTABLE) != 0) continue;
        // The catalogue's default keys stand until the first saved key is accepted; from then on
        // only saved keys remain. The copied ranks may have gaps, such as 0 and 2 when the key of
        // rank 1 was refused, since only their order matters.
        if (!keys_cleared) {
            keys_cleared = true;
            for (TABLE_VIEW_COLUMN& column : columns) {
                column.sort_rank = -1;
                column.sort_ascending = 0;
            }
        }
        target.sort_rank = stored.sort_rank;
        target.sort_ascending = stored.sort_ascending;
    }
    if (repeat_columns < TABLE_VIEW_MIN_REPEAT || repeat_columns > TABLE_VIEW_MAX_REPEAT) {
        repeat_columns = clamp_repeat(repeat_columns);
    }
    update_displayed_columns();
    update_sort_columns();
}

void TABLE_VIEW::sort_by_column(int32_t d, bool add_key) {
    TABLE_VIEW_COLUMN* clicked = get_displayed_column(d);
    if (clicked == nullptr) return;
    // Dropping the other keys leaves the clicked column's own rank alone, and the test below
    // depends on it: an existing key turns its direction, any other column gets a new rank.
    if (!add_key) {
        for (TABLE_VIEW_COLUMN& column : columns) {
            if (&column != clicked) column.sort_rank = -1;
        }
    }
    if (clicked->sort_rank >= 0) {
        clicked->sort_ascending = clicked->sort_ascending != 0 ? 0 : 1;
    } else {
        int16_t largest = -1;
        for (const TABLE_VIEW_COLUMN& column : columns) largest = std::max(largest, column.sort_rank);
        // With no keys left, largest stays -1 and the new rank is 0; with ranks 0 and 3 the new
        // one is 4. sort_ascending is not touched, so a column that becomes a key again sorts in
        // its former direction.
        clicked->sort_rank = static_cast<int16_t>(largest + 1);
    }
    update_sort_columns();
}

void TABLE_VIEW::update_displayed_columns() {
    displayed_columns.clear();
    for (int32_t i = 0; i < columns.count(); ++i) {
        if (columns.at(i)->shown != 0) displayed_columns.push_back(i);
    }
    // Three shown columns with positions 2, 0 and 0 give the indexes 1, 2, 0.
    std::stable_sort(displayed_columns.begin(), displayed_columns.end(), [this](int32_t a, int32_t b) {
        return columns.at(a)->position < columns.at(b)->position;
    });
}

void TABLE_VIEW::update_sort_columns() {
    sort_columns.clear();
    for (int32_t i = 0; i < columns.count(); ++i) {
        if (columns.at(i)->sort_rank >= 0) sort_columns.push_back(i);
    }
    std::stable_sort(sort_columns.begin(), sort_columns.end(), [this](int32_t a, int32_t b) {
        return columns.at(a)->sort_rank < columns.at(b)->sort_rank;
    });
}

bool TABLE_VIEW::serialize(DATA_IO& io) {
    uint8_t version = STORED_VERSION;
    if (!io(version)) return false;
    if (io.reading()) {
        image.set_size(-1, -1);
        columns.clear();
        categories.clear();
    }
    io_table_text(io, name);

    if (io.writing()) {
        // The count goes ahead of the columns, so this loop and the writing loop below must use
        // the same test; otherwise a reader would misplace everything that follows.
        int32_t stored = 0;
        for (const TABLE_VIEW_COLUMN& column : columns) {
            if (column.shown != 0 || column.sort_rank >= 0) ++stored;
        }
        io(stored);
        for (TABLE_VIEW_COLUMN& column : columns) {
            if (column.shown != 0 || column.sort_rank >= 0) io(column);
        }
    } else {
        // Reads what the branch above wrote, so the layout there, an int32 count and then the
        // columns, has to remain the one io_owned_list reads.
        io_owned_list(io, columns, STORED_COLUMN_BYTES);
    }

    // Goes through a local, so a failed read leaves repeat_columns alone.
    int16_t repeat = repeat_columns;
    if (io(repeat) && io.reading()) repeat_columns = clamp_repeat(repeat);
    io_owned_list(io, categories, STORED_CATEGORY_BYTES);
    for (int32_t& value : reserved) io(value);
    // Runs even after a failed read: the columns were cleared above, and the old indexes would
    // point at columns that are gone.
    if (io.reading()) {
        update_displayed_columns();
        update_sort_columns();
    }
    return io.ok();
}

bool TABLE_VIEW::get_from_data_device(DATA_DEVICE& device) {
    DATA_IO io(device, DATA_IO::READING, STORED_VERSION);
    return serialize(io);
}

bool TABLE_VIEW::put_to_data_device(DATA_DEVICE& device) {
    DATA_IO io(device, DATA_IO::WRITING, STORED_VERSION);
    return serialize(io);
}
