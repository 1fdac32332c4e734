// The three files in which each list table keeps its settings, in the tables folder: the state (current
// view, filter in force, first record shown, page, then the owner's own part), the saved views and the
// saved filters. Each file opens with the byte-order byte (written 0).
#pragma once

#include <cstdint>

#include "mytools/table_filter.h"
#include "mytools/table_view.h"
#include "zirk/typed_lists.h"

class DATA_FILE;
class DATA_IO;
class FOLDER;

// The table's part of the state file.
struct TABLE_STATE {
    TABLE_VIEW view;      // the current view, as stored: lay it over the default view before use
    TABLE_FILTER filter;  // the filter in force
    int32_t scroll_row = 0;
    int16_t page = 1;
};

// The table's part of the state file: view, filter, int32 scroll row, int16 page.
bool io_table_state(DATA_IO& io, TABLE_STATE& state);
// int32 count, then the views (or filters). Reading appends to the list; a count that the bytes left
// cannot hold reads nothing.
bool io_table_views(DATA_IO& io, OWNED_LIST<TABLE_VIEW>& views);
bool io_table_filters(DATA_IO& io, OWNED_LIST<TABLE_FILTER>& filters);

// Reads or writes the owner's part of the state file, after the table's part.
using TABLE_OWNER_PART = void (*)(DATA_FILE& file, void* context);

// Reads the named file of the folder; false when it cannot be opened (the state stays as it was) or the
// table's part was damaged (what was read before the damage stays). The owner's part is read only after an
// undamaged table part.
bool read_table_state_file(const FOLDER& folder, const char* name, TABLE_STATE& state,
                           TABLE_OWNER_PART owner_part, void* context);
// Writes the file whole; false when it cannot be opened or written.
bool write_table_state_file(const FOLDER& folder, const char* name, TABLE_STATE& state,
                            TABLE_OWNER_PART owner_part, void* context);
// The saved views or filters: the list is emptied, then filled from the file.
bool read_table_views_file(const FOLDER& folder, const char* name, OWNED_LIST<TABLE_VIEW>& views);
bool write_table_views_file(const FOLDER& folder, const char* name, OWNED_LIST<TABLE_VIEW>& views);
bool read_table_filters_file(const FOLDER& folder, const char* name, OWNED_LIST<TABLE_FILTER>& filters);
bool write_table_filters_file(const FOLDER& folder, const char* name, OWNED_LIST<TABLE_FILTER>& filters);
