// The state, views and filters files of a list table.
#include "mytools/table_files.h"

#include "zirk/data_file.h"
#include "zirk/data_io.h"
#include "zirk/folder.h"

namespace {

// The smallest stored view (empty name, no columns or categories) and filter (empty name, no conditions).
constexpr int64_t STORED_VIEW_MIN_BYTES = 1 + 4 + 4 + 2 + 4 + 4 * 4;
// Nine bytes: the filter's version byte, four for an empty name and four for the count of
// conditions. A file that announces 10 filters with fewer than 90 bytes left is therefore refused.
constexpr int64_t STORED_FILTER_MIN_BYTES = 1 + 4 + 4;

bool usable_name(const char* name) { return name != nullptr && name[0] != '\0'; }

DATA_FILE* open_table_file(const FOLDER& folder, const char* name, int32_t mode) {
    // A null or empty name ends as a failed open does, so the callers need only one test.
    if (!usable_name(name)) return nullptr;
    return folder.open_data_file(name, mode, DATA_FILE_ORDER_BYTE);
}

template <typename LIST_IO, typename LIST>
bool read_list_file(const FOLDER& folder, const char* name, LIST& list, LIST_IO list_io) {
    DATA_FILE* file = open_table_file(folder, name, DATA_FILE_READ);
    if (file == nullptr) return false;
    // The list is emptied only once the file is open, so a failed open leaves it as it was. It
    // must be emptied before the read, which appends.
    list.clear();
    DATA_IO io(*file, DATA_IO::READING, 0);
    const bool ok = list_io(io, list);
    close_data_file(&file);
    return ok;
}

template <typename LIST_IO, typename LIST>
bool write_list_file(const FOLDER& folder, const char* name, LIST& list, LIST_IO list_io) {
    DATA_FILE* file = open_table_file(folder, name, DATA_FILE_WRITE);
    if (file == nullptr) return false;
    DATA_IO io(*file, DATA_IO::WRITING, 0);
    const bool ok = list_io(io, list);
    // The close stands first so that it runs even when the list failed; with ok in front, a
    // failure would leave the file open.
    return close_data_file(&file) && ok;
}

}  // namespace

// The DATA_IO decides the direction, so the order of these four calls is the file layout for both
// reading and writing. Changing it makes existing files unreadable.
bool io_table_state(DATA_IO& io, TABLE_STATE& state) {
    io(state.view);
    io(state.filter);
    io(state.scroll_row);
    io(state.page);
    return io.ok();
}

bool io_table_views(DATA_IO& io, OWNED_LIST<TABLE_VIEW>& views) {
    return io_owned_list(io, views, STORED_VIEW_MIN_BYTES);
}

bool io_table_filters(DATA_IO& io, OWNED_LIST<TABLE_FILTER>& filters) {
    return io_owned_list(io, filters, STORED_FILTER_MIN_BYTES);
}

bool read_table_state_file(const FOLDER& folder, const char* name, TABLE_STATE& state,
                           TABLE_OWNER_PART owner_part, void* context) {
    DATA_FILE* file = open_table_file(folder, name, DATA_FILE_READ);
    if (file == nullptr) return false;
    DATA_IO io(*file, DATA_IO::READING, 0);
    const bool ok = io_table_state(io, state);
    // The owner goes on from the position where the table's part ended, and after damage that
    // position means nothing.
    if (ok && owner_part != nullptr) owner_part(*file, context);
    close_data_file(&file);
    return ok;
}

bool write_table_state_file(const FOLDER& folder, const char* name, TABLE_STATE& state,
                            TABLE_OWNER_PART owner_part, void* context) {
    DATA_FILE* file = open_table_file(folder, name, DATA_FILE_WRITE);
    if (file == nullptr) return false;
    DATA_IO io(*file, DATA_IO::WRITING, 0);
    const bool ok = io_table_state(io, state);
    if (owner_part != nullptr) owner_part(*file, context);
    // The table's part and the close must both succeed; owner_part returns nothing, so it cannot
    // report a failure here.
    return close_data_file(&file) && ok;
}

// A false result does not mean an unchanged list: a file that opens but proves damaged has already
// emptied it.
bool read_table_views_file(const FOLDER& folder, const char* name, OWNED_LIST<TABLE_VIEW>& views) {
    return read_list_file(folder, name, views, io_table_views);
}

bool write_table_views_file(const FOLDER& folder, const char* name, OWNED_LIST<TABLE_VIEW>& views) {
    return write_list_file(folder, name, views, io_table_views);
}

bool read_table_filters_file(const FOLDER& folder, const char* name, OWNED_LIST<TABLE_FILTER>& filters) {
    return read_list_file(folder, name, filters, io_table_filters);
}

bool write_table_filters_file(const FOLDER& folder, const char* name, OWNED_LIST<TABLE_FILTER>& filters) {
    return write_list_file(folder, name, filters, io_table_filters);
}
