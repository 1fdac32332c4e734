// TABLE: the configurable list table of the program's lists. It shows records (players, coaches, messages)
// as rows of a grid under a heading row; which columns it shows, in which order, how often they repeat across
// a row and which columns sort the list come from its current view; which records are listed is its owner's
// choice, helped by the current filter. The table knows no records: it asks its owner (code 1) to fill a
// range of record indexes and the owner puts one widget per cell. The table owns the headings, the paging or
// scrolling, the view and filter menus with their dialogs, the reaction to heading clicks and the three files
// of the list (state, saved views, saved filters) in the tables folder.
//
// Paged tables (option PAGED) show one page of records. A table without paging is driven by record: it keeps
// the first record shown, shows a scroll bar over the record count and asks its owner only for the rows in
// view and one page on either side, again when the view leaves them; so a list of any length keeps a few
// pages of widgets alive.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "mytools/table_filter.h"
#include "mytools/table_view.h"
#include "zirk/folder.h"
#include "zirk/typed_lists.h"
#include "wm_parameter.h"
#include "wm_screen_object.h"

class DATA_FILE;
class PAGE_SELECTOR;
class WM_GRID;
class WM_MENU;
class WM_SCRIPT;
class TABLE;
class TABLE_VIEW_COLUMNS_DIALOG;
class TABLE_VIEWS_DIALOG;
class TABLE_FILTERS_DIALOG;
class ENTER_TEXT_DIALOG;
class MESSAGE_BOX;
class WM_SCROLLBAR;
struct TABLE_STATE;

// Option bits given to the constructor.
enum TABLE_OPTION : int32_t {
    TABLE_PAGED = 0x1,                 // a page selector; the grid shows one page of records
    TABLE_VIEWS_MENU = 0x2,
    TABLE_VIEW_ICON_STYLES = 0x4,      // views menu items always in the item styles for icons
    TABLE_VIEWS_ONLY = 0x8,            // views menu without "Customize...", "Save View..." and "Edit Views..."
    TABLE_FILTER_MENU = 0x10,
    TABLE_FILTER_ICON_STYLES = 0x20,
    TABLE_FILTERS_ONLY = 0x40,         // filter menu without "Customize...", "Save Filter..." and "Edit Filters..."
    TABLE_HEADING_TOOLTIPS = 0x80,
    TABLE_NO_FIRST_FILL = 0x100,       // the owner fills later
    TABLE_REPEAT_CHOICE = 0x200,       // "Customize View" offers "Repeat Columns"
    TABLE_UPPER_TITLE = 0x400,
    TABLE_LOWER_TITLE = 0x800,
    TABLE_SMALL_HEADINGS = 0x1000,
    TABLE_BLANK_BACKGROUND = 0x2000,
    TABLE_VISIBLE_ROWS_ONLY = 0x4000,  // not paged: the owner is asked only for the rows in view
    TABLE_SHORT_CATEGORY = 0x8000,     // a heading that does not fit switches its whole category to short headings
};

// Work for the next frame step (`pending`).
enum TABLE_PENDING : uint8_t {
    TABLE_BUILD_GRID = 1,
    TABLE_FILL_ROWS = 2,
    TABLE_BUILD_VIEWS_MENU = 4,
    TABLE_BUILD_FILTER_MENU = 8,
    TABLE_BUILD_HEADINGS = 16,  // only the sort keys changed: new headings in the grid as it stands
};

// Owner call-back codes.
enum TABLE_EVENT : int32_t {
    TABLE_EVENT_FILL_ROWS = 1,       // first, last: the records to build (the owner clamps them)
    TABLE_EVENT_CUSTOMIZE_FILTER = 2,
    TABLE_EVENT_SAVED = 3,           // a view or filter was saved or overwritten
    TABLE_EVENT_STATE_READ = 4,      // file: positioned after the table's part of the state file
    TABLE_EVENT_STATE_WRITE = 5,     // file: the owner may append its own state
    TABLE_EVENT_VIEWS_MENU = 6,      // menu: the owner may add items
    TABLE_EVENT_FILTER_MENU = 7,
};

// The owner's call-back: (table, code, first, last, user data, file, menu); unused arguments are 0.
using TABLE_CALLBACK = void (*)(TABLE* table, int32_t code, int32_t first, int32_t last, intptr_t user_data,
                                DATA_FILE* file, WM_MENU* menu);

// The dialogs of the menus ("Customize View", "Edit Views", "Edit Filters") belong to the dialogs above the
// framework, which install how a table opens them and takes their results (install_table_dialogs). A maker
// returns the new dialog (not yet shown), or null.
struct TABLE_DIALOG_MAKERS {
    WM_SCREEN_OBJECT* (*columns)(TABLE& table, int32_t cancel_value, int32_t ok_value, uint8_t options) = nullptr;
    WM_SCREEN_OBJECT* (*views)(TABLE& table, int32_t cancel_value, int32_t ok_value) = nullptr;
    WM_SCREEN_OBJECT* (*filters)(TABLE& table, int32_t cancel_value, int32_t ok_value) = nullptr;
    // The "Customize View" dialog's working view.
    const TABLE_VIEW* (*working_view)(WM_SCREEN_OBJECT* columns_dialog) = nullptr;
    // "Edit Views" and "Edit Filters" hand their lists back to their table.
    void (*apply_views)(WM_SCREEN_OBJECT* views_dialog) = nullptr;
    void (*apply_filters)(WM_SCREEN_OBJECT* filters_dialog) = nullptr;
};
void set_table_dialog_makers(const TABLE_DIALOG_MAKERS& makers);
const TABLE_DIALOG_MAKERS& table_dialog_makers();
// Defined with the dialogs; the program's entry and the tests call it once.
void install_table_dialogs();

class TABLE : public WM_SCREEN_OBJECT {
public:
    // Corners inclusive. A negative row height takes the skin constant "TABLE_DEFAULT_ROW_HEIGHT". A null or
    // empty file name keeps that file not at all. Reads the files, builds menus, band, frame and grid and,
    // unless TABLE_NO_FIRST_FILL, asks the owner for the first rows.
    TABLE(int32_t x1, int32_t y1, int32_t x2, int32_t y2, const TABLE_VIEW& default_view, TABLE_CALLBACK callback,
          intptr_t user_data, int32_t options, int32_t row_height, const char* state_file, const char* views_file,
          const char* filters_file);
    // Writes the three files, closes the dialogs this table opened.
    ~TABLE() override;
    TABLE(const TABLE&) = delete;
    TABLE& operator=(const TABLE&) = delete;

    int32_t monitor() override;
    // The table's pending builds run here too, every frame: a table behind an open box is filled as well.
    int32_t animate(bool top_level) override;

    // The owner's side.
    void set_record_count(int32_t count, int32_t first, int32_t last);
    // Puts the owner's widget into the record's cell; ignored (the widget stays the caller's) while a grid or
    // rows are pending, or outside the columns, the records, the page or the rows asked for.
    void set_cell(int32_t record, int16_t column, WM_SCREEN_OBJECT* widget);
    WM_SCREEN_OBJECT* get_cell(int32_t record, int16_t column) const;
    void get_shown_range(int32_t& first, int32_t& last) const;
    // The whole list for a report: a table without paging has its owner build every record (records 0 to
    // 2147483647) for the reader, then builds its window of rows again; a paged table gives its page.
    void read_whole_list(const std::function<void(const TABLE&)>& reader);
    void set_upper_title(const char* text);
    void set_lower_title(const char* text);
    void get_header_space(int16_t& x1, int16_t& y1, int16_t& x2, int16_t& y2) const;
    void add_default_view(const TABLE_VIEW& view);
    void add_saved_view(const TABLE_VIEW& view);
    void add_saved_filter(const TABLE_FILTER& filter);
    void apply_view(const TABLE_VIEW& view);
    void select_saved_view(const char* name);
    void apply_filter(const TABLE_FILTER& filter);
    void clear_filter();
    bool is_view_stored() const;
    bool is_filter_stored() const;
    bool views_have_images() const;
    bool filters_have_images() const;
    void request_rebuild();
    // While the owner is asked for rows: only the page or the rows in view changed since it gave the last
    // ones (a page turn, the wheel, a scroll), not its records, their order or the view, so that it may keep
    // its order of the records.
    bool fills_another_page() const { return filling_page_only != 0; }
    // Data rows one page shows (grid rows less the heading row) times the repeat count.
    int32_t get_rows_per_page() const;
    // Scrolls to the top and remembers it; the new scroll position.
    int32_t reset_scroll_position();
    // Resets when the remembered position is 0 or beyond the scroll range.
    void check_scroll_position();
    // The table is the same list of the same page built again (the page rebuilt itself after a change): it
    // took the row (and page) its predecessor showed last, which its owner keeps instead of starting at the top.
    bool continues_shown_position() const { return continued_position; }

    // The table's own steps.
    void build_grid();
    void build_views_menu();
    void build_filter_menu();
    void fill_rows();
    static int32_t handle_callback(WM_SCREEN_OBJECT* sender, intptr_t table, intptr_t value);

    // Records one page holds: (visible rows less heading) x repeat count, at least 1 x 1.
    int32_t get_records_per_page() const;
    const TABLE_VIEW& get_default_view() const { return *default_views.at(0); }
    int32_t get_record_count() const { return record_count; }

    TABLE_VIEW current_view;
    OWNED_LIST<TABLE_VIEW> default_views;
    OWNED_LIST<TABLE_VIEW> saved_views;
    TABLE_FILTER current_filter;
    OWNED_LIST<TABLE_FILTER> saved_filters;
    TABLE_CALLBACK callback = nullptr;
    intptr_t user_data = 0;
    // The owner's tooltip of a column's heading where its list means the column otherwise than its catalogue
    // describes it; null (or a null answer) keeps the column's own. Set with set_heading_tooltip.
    const char* (*heading_tooltip)(const TABLE_VIEW_COLUMN& column) = nullptr;
    // Sets heading_tooltip; the headings built already are made anew.
    void set_heading_tooltip(const char* (*tooltip)(const TABLE_VIEW_COLUMN& column));
    int32_t options = 0;
    int16_t row_height = 0;
    FOLDER folder;
    std::string state_file;
    std::string views_file;
    std::string filters_file;
    WM_SCRIPT* frame = nullptr;
    PAGE_SELECTOR* page_selector = nullptr;
    int16_t wheel_area[4] = {-1, -1, -1, -1};
    WM_MENU* views_menu = nullptr;
    WM_MENU* filter_menu = nullptr;
    WM_SCRIPT* upper_title = nullptr;
    WM_SCRIPT* lower_title = nullptr;
    WM_GRID* grid = nullptr;
    int32_t scroll_row = 0;  // paged: the grid's scroll position; not paged: the first record shown
    int32_t record_count = 0;
    int16_t page = 1;
    uint8_t pending = 0;
    uint8_t page_only = 0;          // the rows pending are only another page's
    uint8_t filling_page_only = 0;  // the owner is asked for another page's rows only
    uint8_t mouse_inside = 0;

    // The dialogs and questions this table opened (each closes with the table). The three list dialogs live
    // above the framework: a TABLE_VIEW_COLUMNS_DIALOG, a TABLE_VIEWS_DIALOG and a TABLE_FILTERS_DIALOG.
    WM_SCREEN_OBJECT* columns_dialog = nullptr;
    WM_SCREEN_OBJECT* views_dialog = nullptr;
    WM_SCREEN_OBJECT* filters_dialog = nullptr;
    ENTER_TEXT_DIALOG* name_dialog = nullptr;
    MESSAGE_BOX* question = nullptr;

    // Rows of the grid's height, heading row included (R).
    int32_t get_visible_rows() const;
    // Data rows in view: R less the heading row, at least 1.
    int32_t get_data_rows() const;
    bool is_paged() const { return (options & TABLE_PAGED) != 0; }
    // Not paged: the first record shown of the last screenful.
    int32_t get_last_first_record() const;
    // Not paged: shows the record's row first (kept within the list), asking the owner for rows when needed.
    void scroll_to_record(int32_t record);
    // Not paged: scrolls the least that shows the record's row, not at all while it shows.
    void bring_record_into_view(int32_t record);
    // A table that was built and not yet destroyed.
    static bool is_live(const TABLE* table);
    // The table whose dialog or question holds the object, or null.
    static TABLE* owner_of_dialog(const WM_SCREEN_OBJECT* sender);
    // "$MYCUSTDATA" / "tables" into the folder; false (the folder unchanged) when there is none.
    static bool tables_folder(FOLDER& tables);

    // Not paged: the scroll bar over the records and the records whose rows the grid holds.
    WM_SCROLLBAR* record_bar = nullptr;
    int32_t built_first = 0;
    int32_t built_last = -1;

private:
    // The widths of the grid's columns as it was built.
    std::vector<int16_t> grid_widths;
    void lay_out();
    void build_headings();
    // The grid's columns and their widths are still those of the current view.
    bool grid_fits_view() const;
    void rebuild_headings();
    // The menus, grid, headings and rows asked for since the last frame.
    void run_pending_builds();
    void set_title_text(WM_SCRIPT* title, const char* text);
    int32_t current_page() const;
    int32_t page_first_record() const;
    bool cell_place(int32_t record, int16_t column, int32_t& grid_row, int32_t& grid_column) const;
    void clamp_scroll_row();
    bool view_is_built() const;
    void show_first_record();
    void update_record_bar();
    void place_record_bar();
    void follow_record_bar();
    static int32_t on_record_bar(WM_SCREEN_OBJECT* bar, intptr_t table, intptr_t value);
    void after_children(bool inside);
    int32_t current_scroll_position() const;
    void restart_filtering();
    void apply_state(TABLE_STATE& state);
    void read_state();
    void write_files();
    void close_dialogs();
    void forget_closed_dialogs();
    void open_dialog(WM_SCREEN_OBJECT* dialog);
    int32_t handle_views_item(int32_t value);
    int32_t handle_filter_item(int32_t value);
    int32_t handle_other(int32_t value);
    int32_t save_view(bool overwrite);
    int32_t save_filter(bool overwrite);
    void choose_view(int32_t index);
    void choose_filter(int32_t index);
    std::string typed_name() const;

    PARAMETER record_position{0, 0, 0};
    // The page the table is built on (its area and the page's serial number): a table of the same files built
    // again there continues where this one was scrolled to. remember_shown_position keeps that place in the
    // lists' shared memory whenever it moved (the old table is freed only after its page was built again).
    int32_t built_area = -1;
    uint32_t built_page_key = 0;
    int32_t remembered_row = -1;
    int16_t remembered_page = 0;
    bool continued_position = false;
    void continue_shown_position();
    void remember_shown_position();
    int32_t monitor_input();
    bool folder_found = false;  // without the tables folder no file is read or written
    int32_t bar_value = 0;
    int32_t shown_offset = 0;
};
