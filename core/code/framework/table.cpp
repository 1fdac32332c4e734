// The list table: construction, layout, the grid and its headings, records and cells, paging and scrolling by
// record, the frame step and the three files of the list.
#include "framework/table.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "framework/dialog_base.h"
#include "framework/page_base.h"
#include "framework/page_selector.h"
#include "mytools/table_files.h"
#include "wm_button.h"
#include "wm_grid.h"
#include "wm_menu.h"
#include "wm_script.h"
#include "wm_scrollbar.h"
#include "wm_skin_access.h"
#include "wm_style_set.h"
#include "wm_system.h"
#include "zirk/data_file.h"
#include "zirk/input_keys.h"
#include "zirk/input_state.h"

namespace {

// Rows a wheel notch moves a table that scrolls by record.
constexpr int32_t WHEEL_ROWS_PER_NOTCH = 3;
// Width of the record scroll bar when the grid style gives none.
constexpr int32_t DEFAULT_BAR_WIDTH = 16;

// The constructor adds a table and the destructor takes it out, so a pointer found here belongs to
// a table that still exists. The static is made on first use.
std::vector<TABLE*>& live_tables() {
    static std::vector<TABLE*> tables;
    return tables;
}

// Compares addresses and does not look inside the object, so it can be asked about a dialog that
// has already been destroyed.
bool in_top_level_list(const WM_SCREEN_OBJECT* object) {
    if (object == nullptr) return false;
    return std::find(wm_top_level_list.begin(), wm_top_level_list.end(), object) != wm_top_level_list.end();
}

// The indexes are not checked: kind must be 0 to 2 and place 0 to 3. Kind 1, small and place 3,
// for example, give "TABLE_HEADING_LAST_SMALL_SORTING".
const char* heading_style_name(int32_t kind, int32_t place, bool small) {
    // kind: 0 label, 1 sort-key button, 2 button; place: 0 only, 1 first, 2 middle, 3 last.
    static const char* const names[3][2][4] = {
        {{"TABLE_HEADING_ONLY_NON_SORTABLE", "TABLE_HEADING_FIRST_NON_SORTABLE", "TABLE_HEADING_MIDDLE_NON_SORTABLE",
          "TABLE_HEADING_LAST_NON_SORTABLE"},
         {"TABLE_HEADING_ONLY_SMALL_NON_SORTABLE", "TABLE_HEADING_FIRST_SMALL_NON_SORTABLE",
          "TABLE_HEADING_MIDDLE_SMALL_NON_SORTABLE", "TABLE_HEADING_LAST_SMALL_NON_SORTABLE"}},
        {{"TABLE_HEADING_ONLY_SORTING", "TABLE_HEADING_FIRST_SORTING", "TABLE_HEADING_MIDDLE_SORTING",
          "TABLE_HEADING_LAST_SORTING"},
         {"TABLE_HEADING_ONLY_SMALL_SORTING", "TABLE_HEADING_FIRST_SMALL_SORTING", "TABLE_HEADING_MIDDLE_SMALL_SORTING",
          "TABLE_HEADING_LAST_SMALL_SORTING"}},
        {{"TABLE_HEADING_ONLY", "TABLE_HEADING_FIRST", "TABLE_HEADING_MIDDLE", "TABLE_HEADING_LAST"},
         {"TABLE_HEADING_ONLY_SMALL", "TABLE_HEADING_FIRST_SMALL", "TABLE_HEADING_MIDDLE_SMALL",
          "TABLE_HEADING_LAST_SMALL"}},
    };
    return names[kind][small ? 1 : 0][place];
}

// The text of a heading widget (a label or a button).
const char* heading_text(WM_SCREEN_OBJECT* heading) {
    if ((heading->class_bits & WM_CLASS_BUTTON) != 0) return static_cast<WM_BUTTON*>(heading)->get_text();
    return static_cast<WM_SCRIPT*>(heading)->get_text();
}

void set_heading_text(WM_SCREEN_OBJECT* heading, const char* text) {
    if ((heading->class_bits & WM_CLASS_BUTTON) != 0) {
        static_cast<WM_BUTTON*>(heading)->set_text(text);
    } else {
        static_cast<WM_SCRIPT*>(heading)->set_text(text);
    }
}

// Carried through read_table_state_file as its context pointer. The applied flag tells read_state
// afterwards whether the callback ran or the state still has to be applied.
struct STATE_READING {
    TABLE* table;
    TABLE_STATE* state;
    bool applied;
};

// Where a list was shown last: its first record (paged: the grid's scroll position) and page, with the page
// it was shown on (its area and that area's page slot). The files name the list.
struct SHOWN_POSITION {
    std::string files;
    int32_t area = -1;
    uint32_t page_key = 0;
    int32_t scroll_row = 0;
    int16_t page = 1;
};

// Holds one entry for each distinct set of list files and lives until the program ends, which lets
// a position outlast the table that recorded it.
std::vector<SHOWN_POSITION>& shown_positions() {
    static std::vector<SHOWN_POSITION> positions;
    return positions;
}

// The line breaks keep the three names apart: "ab" with "c" and "a" with "bc" give different keys.
std::string list_files(const TABLE& table) {
    return table.state_file + '\n' + table.views_file + '\n' + table.filters_file;
}

// The page being built or shown: the current area and the page's serial number (a page rebuilt after a
// change keeps it; a page opened anew has another).
bool current_page_slot(int32_t& area, uint32_t& key) {
    if (!wm_system_exists()) return false;
    WM_SYSTEM& system = wm_system();
    if (system.current_area == nullptr) return false;
    // The area's page when it is one of the program's pages (the start logo's area holds other state).
    const WM_PAGE_SLOT& slot = system.current_area->current();
    // The create callback shows what kind of state the slot holds, so it is compared before the
    // cast to WM_PAGE_BASE. On false, neither output has been written.
    if (slot.create_callback != page_create_callback || slot.page == nullptr) return false;
    const auto* page = static_cast<const WM_PAGE_BASE*>(slot.page);
    area = system.current_area_index;
    key = page->serial;
    return true;
}

}  // namespace

namespace {

TABLE_DIALOG_MAKERS& makers_slot() {
    static TABLE_DIALOG_MAKERS makers;
    return makers;
}

}  // namespace

void set_table_dialog_makers(const TABLE_DIALOG_MAKERS& makers) { makers_slot() = makers; }

const TABLE_DIALOG_MAKERS& table_dialog_makers() { return makers_slot(); }

// Searches by address without touching the table, so it can be asked about one that is already
// deleted; null gives false. Code that runs after a callback uses it before going back to the
// members.
bool TABLE::is_live(const TABLE* table) {
    const std::vector<TABLE*>& tables = live_tables();
    return table != nullptr && std::find(tables.begin(), tables.end(), table) != tables.end();
}

// Climbs from the sender through its parents, so a button deep inside a dialog still leads to the
// table that holds that dialog in one of its five slots. Null when no ancestor is such a dialog.
TABLE* TABLE::owner_of_dialog(const WM_SCREEN_OBJECT* sender) {
    for (const WM_SCREEN_OBJECT* object = sender; object != nullptr; object = object->get_parent()) {
        for (TABLE* table : live_tables()) {
            const WM_SCREEN_OBJECT* slots[] = {table->columns_dialog, table->views_dialog, table->filters_dialog,
                                               table->name_dialog, table->question};
            for (const WM_SCREEN_OBJECT* slot : slots)
                if (slot != nullptr && slot == object) return table;
        }
    }
    return nullptr;
}

// --- Construction and destruction -------------------------------------------------------------------------

TABLE::TABLE(int32_t x1, int32_t y1, int32_t x2, int32_t y2, const TABLE_VIEW& default_view, TABLE_CALLBACK call,
             intptr_t data, int32_t option_bits, int32_t pitch, const char* state_name, const char* views_name,
             const char* filters_name)
    : WM_SCREEN_OBJECT(true, nullptr, 0, 0) {
    // Registered before the state file is read and the rows are filled: both call the owner back,
    // and the table must count as live by then.
    live_tables().push_back(this);
    x = static_cast<int16_t>(x1);
    y = static_cast<int16_t>(y1);
    // The corners are inclusive: x1 = 10 and x2 = 109 give a width of 100.
    width = static_cast<int16_t>(x2 - x1 + 1);
    height = static_cast<int16_t>(y2 - y1 + 1);
    current_view.assign(default_view);
    callback = call;
    user_data = data;
    options = option_bits;
    // A negative pitch asks for the skin's default height. Zero is kept as it is, and build_grid
    // then makes no grid.
    row_height = static_cast<int16_t>(pitch < 0 ? get_skin_constant("TABLE_DEFAULT_ROW_HEIGHT") : pitch);
    const auto name_of = [](const char* name) {
        std::string text = name != nullptr ? name : "";
        // Names are cut to 255 characters; a null name becomes an empty one, which means that the
        // table has no such file.
        if (text.size() > 255) text.resize(255);
        return text;
    };
    state_file = name_of(state_name);
    views_file = name_of(views_name);
    filters_file = name_of(filters_name);
    add_default_view(default_view);
    current_view.apply_saved_view(get_default_view());
    folder_found = tables_folder(folder);
    if (folder_found) {
        // The list this table replaces (its page built again after a change) is deleted only after this one is
        // made: what was chosen there (the sort, the view, the filter) is written now, so that this one reads it.
        for (TABLE* other : live_tables())
            if (other != this && other->is_retired() && other->folder_found && list_files(*other) == list_files(*this))
                other->write_files();
        if (!views_file.empty()) read_table_views_file(folder, views_file.c_str(), saved_views);
        if (!filters_file.empty()) read_table_filters_file(folder, filters_file.c_str(), saved_filters);
        if (!state_file.empty()) read_state();
    }
    // Comes after the state file is read, so that a position remembered from the same page wins
    // over the scroll row and page stored in the file.
    continue_shown_position();

    if ((options & TABLE_PAGED) != 0) {
        // The number of records is not known yet, so the selector starts from the page read or
        // remembered; set_record_count gives it the real number of pages once the owner supplies a
        // count.
        page_selector = new PAGE_SELECTOR(width - 1, page, page, handle_callback, reinterpret_cast<intptr_t>(this));
        add_child(page_selector, true);
    }
    if ((options & TABLE_VIEWS_MENU) != 0) build_views_menu();
    if ((options & TABLE_FILTER_MENU) != 0) build_filter_menu();
    // The order matters: lay_out measures the page selector and the menus to place the frame below
    // them, and build_grid needs the frame that lay_out makes.
    lay_out();
    build_grid();
    // The view read was laid out now: the menus show its name; the grid is built.
    pending = static_cast<uint8_t>(pending & ~(TABLE_BUILD_VIEWS_MENU | TABLE_BUILD_FILTER_MENU));
    // Without this fill the owner is not asked for records here; the grid has its headings alone
    // until a later fill.
    if ((options & TABLE_NO_FIRST_FILL) == 0) fill_rows();
    remember_shown_position();
}

void TABLE::continue_shown_position() {
    // With no program page to tie the position to, built_area becomes -1, which also turns
    // remember_shown_position off for this table.
    if (!current_page_slot(built_area, built_page_key)) {
        built_area = -1;
        return;
    }
    const std::string files = list_files(*this);
    for (const SHOWN_POSITION& shown : shown_positions()) {
        // All three must agree: the same list on another page, or on the same page opened anew
        // with another serial number, starts from the state file instead.
        if (shown.files != files || shown.area != built_area || shown.page_key != built_page_key) continue;
        scroll_row = shown.scroll_row;
        page = std::max<int16_t>(1, shown.page);
        continued_position = true;
        return;
    }
}

void TABLE::remember_shown_position() {
    if (built_area < 0) return;
    const int32_t row = current_scroll_position();
    const auto shown_page = static_cast<int16_t>(is_paged() ? current_page() : 1);
    // This runs in every animate and in monitor as well, so an unchanged position returns before
    // the key string is built and the list searched.
    if (row == remembered_row && shown_page == remembered_page) return;
    remembered_row = row;
    remembered_page = shown_page;
    const std::string files = list_files(*this);
    std::vector<SHOWN_POSITION>& positions = shown_positions();
    auto kept = std::find_if(positions.begin(), positions.end(),
                             [&](const SHOWN_POSITION& shown) { return shown.files == files; });
    // A list keeps a single entry: showing it on another page overwrites the area, serial number,
    // row and page of the last showing.
    if (kept == positions.end()) kept = positions.insert(positions.end(), SHOWN_POSITION{files});
    kept->area = built_area;
    kept->page_key = built_page_key;
    kept->scroll_row = row;
    kept->page = shown_page;
}

// The files are written first, while the grid can still tell its scroll position. The table leaves
// the live list last, so handlers that run while its dialogs close still find it. The owner is
// called back from here to write its part of the state, so the callback and user data must stay
// valid until the table is gone.
TABLE::~TABLE() {
    write_files();
    close_dialogs();
    std::vector<TABLE*>& tables = live_tables();
    tables.erase(std::remove(tables.begin(), tables.end(), this), tables.end());
}

// A dialog may have closed by itself and left a stale pointer in its slot, so only those still in
// the top-level list are destroyed. The slots are cleared afterwards, which makes a second call
// harmless.
void TABLE::close_dialogs() {
    const auto close = [](WM_SCREEN_OBJECT* dialog) {
        if (dialog != nullptr && in_top_level_list(dialog)) wm_destroy_object(dialog);
    };
    close(columns_dialog);
    close(views_dialog);
    close(filters_dialog);
    close(name_dialog);
    close(question);
    columns_dialog = views_dialog = filters_dialog = nullptr;
    name_dialog = nullptr;
    question = nullptr;
}

// Drops the pointers to dialogs that have left the top-level list. monitor_input calls it before
// anything else, so a closed dialog does not go on occupying its slot.
void TABLE::forget_closed_dialogs() {
    if (columns_dialog != nullptr && !in_top_level_list(columns_dialog)) columns_dialog = nullptr;
    if (views_dialog != nullptr && !in_top_level_list(views_dialog)) views_dialog = nullptr;
    if (filters_dialog != nullptr && !in_top_level_list(filters_dialog)) filters_dialog = nullptr;
    if (name_dialog != nullptr && !in_top_level_list(name_dialog)) name_dialog = nullptr;
    if (question != nullptr && !in_top_level_list(question)) question = nullptr;
}

// Writes the output only on success; on false the caller's folder is untouched. The constructor
// keeps the answer in folder_found, and without the folder the table neither reads nor writes
// files.
bool TABLE::tables_folder(FOLDER& tables) {
    if (!is_folder_macro_defined("$MYCUSTDATA")) return false;
    FOLDER found;
    if (!found.set_path("$MYCUSTDATA") || !found.enter_folder("tables", false)) return false;
    tables = found;
    return true;
}

// --- Layout --------------------------------------------------------------------------------------------------

void TABLE::lay_out() {
    const WM_STYLE_SET& background = get_style_set((options & TABLE_BLANK_BACKGROUND) != 0 ? "BLANK" : "TABLE_BACKGROUND");
    const int32_t y_gap = std::max<int32_t>(0, background.y_spacing);
    // The strip above the frame is as high as the tallest of the selector and the menus plus the
    // gap: heights 20 and 24 with a gap of 4 give 28. With none of them the frame starts at 0.
    int32_t band = 0;
    const WM_SCREEN_OBJECT* band_objects[] = {page_selector, views_menu, filter_menu};
    for (const WM_SCREEN_OBJECT* object : band_objects)
        if (object != nullptr) band = std::max(band, object->height + y_gap);
    frame = new WM_SCRIPT(background, 0, band, width - 1, height - 1, "");
    add_child(frame, true);
    const int32_t left = std::max<int32_t>(0, frame->gap_left);
    const int32_t right = std::max<int32_t>(0, frame->gap_right);
    const int32_t top = std::max<int32_t>(0, frame->gap_top);
    const int32_t bottom = std::max<int32_t>(0, frame->gap_bottom);
    // Inclusive right edge inside the frame: a width of 400 and a right gap of 8 give 391.
    const int32_t inner_right = frame->width - right - 1;
    if ((options & TABLE_UPPER_TITLE) != 0) {
        upper_title = new WM_SCRIPT(get_style_set("TABLE_UPPER_TITLE"), left, top, -1, -1, "");
        // The label keeps the height it came out with and is stretched to the full inner width,
        // but to no less than 1.
        upper_title->resize(std::max(1, inner_right - left + 1), upper_title->height);
        frame->add_child(upper_title, true);
    }
    if ((options & TABLE_LOWER_TITLE) != 0) {
        lower_title = new WM_SCRIPT(get_style_set("TABLE_LOWER_TITLE"), left, 0, -1, -1, "");
        lower_title->resize(std::max(1, inner_right - left + 1), lower_title->height);
        // The top of the lower title depends on its height, so the label is made first and moved
        // to the bottom edge afterwards.
        lower_title->move_to(left, frame->height - bottom - lower_title->height);
        frame->add_child(lower_title, true);
    }
    if (!is_paged()) {
        // The record scroll bar stands right of the grid, below the heading row (placed by build_grid).
        const WM_STYLE_SET& grid_style = get_style_set("TABLE_GRID");
        const int32_t bar_width = grid_style.grid_scrollbar_width > 0 ? grid_style.grid_scrollbar_width : DEFAULT_BAR_WIDTH;
        // Right-aligned to the inner edge: with inner_right 391 and a width of 16 the bar starts
        // at 376 within the frame. It works on record_position by address, which is how
        // follow_record_bar learns of a drag.
        record_bar = new WM_SCROLLBAR(on_record_bar, get_style_set("TABLE_SCROLLBAR"), frame->x + inner_right - bar_width + 1,
                                      frame->y + top, frame->x + inner_right, frame->y + frame->height - bottom - 1,
                                      &record_position, reinterpret_cast<intptr_t>(this));
        record_bar->line_step = 1;
        frame->add_child(record_bar, false);
        // Stays hidden until update_record_bar finds more rows than fit in the view.
        record_bar->hide();
    }
}

// Gives the free rectangle between the menus on the left and the page selector on the right, as
// inclusive corners. With a width of 600, menus of 100 and 120, a selector of 150 and a spacing of
// 5, it runs from 230 to 444. The selector's height counts only when there is no menu; with
// neither, the bottom is 0.
void TABLE::get_header_space(int16_t& x1, int16_t& y1, int16_t& x2, int16_t& y2) const {
    const int32_t s = std::max<int32_t>(0, get_style_set("TABLE_BACKGROUND").x_spacing);
    int32_t left = 0;
    if (views_menu != nullptr && filter_menu != nullptr) {
        left = views_menu->width + filter_menu->width + 2 * s;
    } else if (views_menu != nullptr || filter_menu != nullptr) {
        left = (views_menu != nullptr ? views_menu->width : filter_menu->width) + s;
    }
    int32_t right = width - 1;
    if (page_selector != nullptr) right = width - s - page_selector->width - 1;
    int32_t bottom = 0;
    if (views_menu != nullptr && filter_menu != nullptr) {
        bottom = std::max(views_menu->height, filter_menu->height) - 1;
    } else if (views_menu != nullptr || filter_menu != nullptr) {
        bottom = (views_menu != nullptr ? views_menu->height : filter_menu->height) - 1;
    } else if (page_selector != nullptr) {
        bottom = page_selector->height - 1;
    }
    x1 = static_cast<int16_t>(left);
    y1 = 0;
    x2 = static_cast<int16_t>(right);
    y2 = static_cast<int16_t>(bottom);
}

void TABLE::set_upper_title(const char* text) {
    if ((options & TABLE_UPPER_TITLE) == 0 || upper_title == nullptr) return;
    set_title_text(upper_title, text);
}

void TABLE::set_lower_title(const char* text) {
    if ((options & TABLE_LOWER_TITLE) == 0 || lower_title == nullptr) return;
    set_title_text(lower_title, text);
}

void TABLE::set_title_text(WM_SCRIPT* title, const char* text) {
    // The size is saved and put back, so that a longer or shorter text does not disturb the layout
    // from which build_grid took the title's height.
    const int32_t w = title->width;
    const int32_t h = title->height;
    title->clear_image();
    title->set_text(text != nullptr ? text : "");
    title->resize(w, h);
    if (title->visible != 0) title->show();
}

// --- The grid and its headings -------------------------------------------------------------------------

void TABLE::build_grid() {
    const int32_t shown = current_view.get_displayed_count();
    // Without displayed columns, a row height or a frame nothing is built, and a grid that already
    // exists stays in place.
    if (shown == 0 || row_height == 0 || frame == nullptr) return;
    if (grid != nullptr) {
        frame->remove_child(grid, true);
        grid = nullptr;
    }
    const int32_t repeat = current_view.get_repeat_count();
    // The view's columns are laid side by side repeat times, so that one grid row shows several
    // records: 3 columns repeated twice make 6, and i % shown leads grid column 4 back to view
    // column 1.
    const int32_t columns = shown * repeat;
    std::vector<int16_t> weights(static_cast<size_t>(columns));
    for (int32_t i = 0; i < columns; ++i) weights[static_cast<size_t>(i)] = current_view.get_displayed_column(i % shown)->width;
    // Kept so that grid_fits_view can tell later whether the view's columns still match this grid.
    grid_widths = weights;

    const WM_STYLE_SET& background = get_style_set((options & TABLE_BLANK_BACKGROUND) != 0 ? "BLANK" : "TABLE_BACKGROUND");
    const int32_t y_gap = std::max<int32_t>(0, background.y_spacing);
    int32_t left = std::max<int32_t>(0, frame->gap_left);
    int32_t top = std::max<int32_t>(0, frame->gap_top);
    int32_t right = frame->width - std::max<int32_t>(0, frame->gap_right) - 1;
    int32_t bottom = frame->height - std::max<int32_t>(0, frame->gap_bottom) - 1;
    if (upper_title != nullptr) top += upper_title->height + y_gap;
    if (lower_title != nullptr) bottom -= lower_title->height + y_gap;
    // The bar's width is set aside even while the bar is hidden, so the columns do not change
    // width when a longer list makes it appear.
    if (record_bar != nullptr) right -= record_bar->width + 1;
    grid = new WM_GRID(left, top, std::max(left + 1, right), std::max(top + 1, bottom), row_height, columns,
                       weights.data(), get_style_set("TABLE_GRID"), get_style_set("TABLE_SCROLLBAR"), nullptr, 0);
    grid->keyboard_navigation = 1;
    if (!is_paged()) {
        // The grid holds a few pages of rows; the table scrolls them and keeps the heading row in place.
        grid->cell_style.extended_flags |= SSEF_GRID_FIX_TOP_ROW | SSEF_GRID_NO_SCROLLBAR;
        grid->max_rows = -1;
    }
    frame->add_child(grid, true);
    // An empty range (last before first) makes cell_place refuse every record of a table that
    // scrolls by record, until fill_rows sets the range it asks for.
    built_first = 0;
    built_last = -1;
    build_headings();
    if (record_bar != nullptr) place_record_bar();
}

// True when the grid has the same number of columns, with the same widths, as the view now asks
// for. Then new headings are enough; otherwise rebuild_headings needs a whole new grid, whose rows
// must be filled again.
bool TABLE::grid_fits_view() const {
    const int32_t shown = current_view.get_displayed_count();
    const int32_t columns = shown * current_view.get_repeat_count();
    if (grid == nullptr || shown == 0 || static_cast<size_t>(columns) != grid_widths.size()) return false;
    for (int32_t i = 0; i < columns; ++i)
        if (grid_widths[static_cast<size_t>(i)] != current_view.get_displayed_column(i % shown)->width) return false;
    return true;
}

void TABLE::rebuild_headings() {
    if (!grid_fits_view()) {
        build_grid();
        return;
    }
    // Each heading is made anew in its cell (the cell's old heading goes with its children), as build_grid
    // makes them: the sort marks, the styles of the sort keys and the short headings follow the view.
    build_headings();
}

void TABLE::set_heading_tooltip(const char* (*tooltip)(const TABLE_VIEW_COLUMN& column)) {
    heading_tooltip = tooltip;
    // Tooltips are handed to the heading buttons when these are made, so existing headings are
    // made again. Before the first grid, storing the function is enough, as build_grid uses it.
    if (grid != nullptr) build_headings();
}

// Fills grid row 0 from left to right. A heading that turns out too wide may shorten its whole
// category: headings already made are found in the headings array and changed, while those still
// to come are flagged in marks and start out short.
void TABLE::build_headings() {
    const int32_t shown = current_view.get_displayed_count();
    const int32_t columns = shown * current_view.get_repeat_count();
    const bool small = (options & TABLE_SMALL_HEADINGS) != 0;
    std::vector<uint8_t> marks(static_cast<size_t>(columns), 0);
    std::vector<WM_SCREEN_OBJECT*> headings(static_cast<size_t>(columns), nullptr);
    const intptr_t self = reinterpret_cast<intptr_t>(this);
    for (int32_t i = 0; i < columns; ++i) {
        const TABLE_VIEW_COLUMN* c = current_view.get_displayed_column(i % shown);
        // A single column gets 0; five columns get 1, 2, 2, 2, 3, so that the outer headings can
        // have end styles.
        const int32_t place = columns == 1 ? 0 : i == 0 ? 1 : i == columns - 1 ? 3 : 2;
        const bool blank = (c->flags & TABLE_COLUMN_NO_HEADING) != 0;
        // A column without heading stays blank; a marked one takes its short heading if it has
        // one; the rest take the full name.
        const char* text = blank ? "" : (marks[static_cast<size_t>(i)] != 0 && c->short_heading[0] != '\0') ? c->short_heading : c->name;
        WM_SCREEN_OBJECT* heading = nullptr;
        if ((c->flags & TABLE_COLUMN_NOT_SORTABLE) != 0) {
            heading = new WM_SCRIPT(get_style_set(heading_style_name(0, place, small)), 0, 0, -1, -1, text);
        } else {
            const int32_t kind = c->is_sort_key() ? 1 : 2;
            // The function set by set_heading_tooltip goes first; where it returns null, the
            // column's own tooltip is used. Without TABLE_HEADING_TOOLTIPS there is no tooltip at
            // all.
            const char* own = heading_tooltip != nullptr ? heading_tooltip(*c) : nullptr;
            const char* tip = (options & TABLE_HEADING_TOOLTIPS) != 0 ? (own != nullptr ? own : c->get_tooltip()) : nullptr;
            // The button carries i % shown, so the repeated headings of one column hand the same
            // view column to handle_callback.
            auto* button = new WM_BUTTON(get_style_set(heading_style_name(kind, place, small)), self, handle_callback, 0, 0,
                                         -1, -1, text, tip, i % shown, WM_BUTTON_CLICK);
            if (c->is_sort_key()) button->set_image(get_skin_image(c->sort_ascending != 0 ? "SORT_ASCENDING" : "SORT_DESCENDING"));
            heading = button;
        }
        // The natural width is noted before the cell takes the heading. If the heading is narrower
        // afterwards, the text did not fit.
        const int32_t before = heading->width;
        // Null means that the grid did not take the heading, so it still belongs to this method
        // and must be deleted here.
        if (grid->set_cell(i, 0, heading) == nullptr) {
            delete heading;
            continue;
        }
        headings[static_cast<size_t>(i)] = heading;
        const bool fits = heading->width >= before;
        if (!fits && !blank && c->short_heading[0] != '\0' && std::strcmp(heading_text(heading), c->short_heading) != 0)
            set_heading_text(heading, c->short_heading);
        if ((c->flags & TABLE_COLUMN_CENTRED) != 0) {
            if ((heading->class_bits & WM_CLASS_BUTTON) != 0) {
                auto* button = static_cast<WM_BUTTON*>(heading);
                // Clearing both side flags leaves the text centred.
                button->set_draw_flags(button->draw_flags & ~static_cast<uint32_t>(WM_BUTTON_LEFT | WM_BUTTON_RIGHT));
            } else {
                static_cast<WM_SCRIPT*>(heading)->label_flags &= ~static_cast<uint32_t>(WM_LABEL_LEFT | WM_LABEL_RIGHT);
            }
        }
        if (fits || (options & TABLE_SHORT_CATEGORY) == 0 || blank) continue;
        for (int32_t j = 0; j < columns; ++j) {
            const TABLE_VIEW_COLUMN* other = current_view.get_displayed_column(j % shown);
            if (other->category != c->category || (other->flags & TABLE_COLUMN_NO_HEADING) != 0) continue;
            // If columns 0 to 3 share a category and column 2 does not fit, 0 and 1 are given
            // their short headings now, while 3 is marked for its turn. The mark on column 2
            // itself has no effect, as it has been handled already.
            if (j < i) {
                WM_SCREEN_OBJECT* built = headings[static_cast<size_t>(j)];
                if (built != nullptr && other->short_heading[0] != '\0') set_heading_text(built, other->short_heading);
            } else {
                marks[static_cast<size_t>(j)] = 1;
            }
        }
    }
}

// --- Records and cells ------------------------------------------------------------------------------------

int32_t TABLE::get_visible_rows() const {
    // The fallback of 2 stands for the heading and one data row, so callers still get a usable
    // page size when there is no grid.
    if (grid == nullptr) return 2;
    const int32_t spacing = grid->cell_style.y_spacing;
    const int32_t pitch = grid->row_height + spacing;
    if (pitch <= 0) return 2;
    // The last row needs no spacing below it, so one spacing is added before dividing: a height of
    // 200 with rows of 18 and a spacing of 2 gives 202 / 20 = 10 rows.
    return (grid->get_visible_height() + spacing) / pitch;
}

// Leaves out the heading row, but is at least 1, because the page arithmetic divides by a number
// made from it.
int32_t TABLE::get_data_rows() const { return std::max(1, get_visible_rows() - 1); }

int32_t TABLE::get_records_per_page() const { return get_data_rows() * current_view.get_repeat_count(); }

// Counts the records the grid has room for in the rows it really holds, unlike
// get_records_per_page, which goes by the visible height. 11 rows with a repeat count of 2 give
// 20.
int32_t TABLE::get_rows_per_page() const {
    if (grid == nullptr) return 0;
    return std::max(0, grid->get_row_count() - 1) * current_view.get_repeat_count();
}

int32_t TABLE::current_page() const { return page_selector != nullptr ? page_selector->current_page : 1; }

// Pages count from 1: page 3 with 20 records a page starts at record 40. A table that scrolls by
// record gets 0.
int32_t TABLE::page_first_record() const { return is_paged() ? (current_page() - 1) * get_records_per_page() : 0; }

// Turns a record and view column into a grid cell, or returns false for a record outside the page
// or the built range. With 3 columns, a repeat count of 2 and a page starting at 20, record 25 has
// offset 5, so its column 1 lies in grid row 3, grid column 4; row 0 is the heading row.
bool TABLE::cell_place(int32_t record, int16_t column, int32_t& grid_row, int32_t& grid_column) const {
    const int32_t shown = current_view.get_displayed_count();
    if (column < 0 || column >= shown || record < 0 || record >= record_count) return false;
    const int32_t repeat = current_view.get_repeat_count();
    int32_t offset = 0;
    if (is_paged()) {
        const int32_t first = page_first_record();
        if (record < first || record >= first + get_records_per_page()) return false;
        offset = record - first;
    } else {
        if (record < built_first || record > built_last) return false;
        offset = record - built_first;
    }
    grid_row = offset / repeat + 1;
    grid_column = column + shown * (offset % repeat);
    return true;
}

// Empties the grid down to its heading row, so an owner answering a fill must give the count
// before it sets cells. A negative count is ignored.
void TABLE::set_record_count(int32_t count, int32_t first, int32_t last) {
    if (count < 0) return;
    record_count = count;
    if (is_paged() && page_selector != nullptr) {
        const int32_t per_page = get_records_per_page();
        // Rounds up: 41 records at 20 a page make 3 pages, and an empty list still has 1. The sum
        // is taken in 64 bits so that a very large count cannot overflow.
        const int32_t pages = std::max(1, static_cast<int32_t>((static_cast<int64_t>(count) + per_page - 1) / per_page));
        if (pages != page_selector->num_pages) {
            // The list shrank below the page on show. The page count and current page are
            // corrected before the owner is asked again, so when the nested fill gives the same
            // count it skips this branch and the recursion ends.
            if (page_selector->current_page > pages) {
                page_selector->set_num_pages(pages);
                page_selector->set_current_page(pages);
                // The owner fills the new last page now (its rows replace whatever this call would build).
                fill_rows();
                return;
            }
            page_selector->set_num_pages(pages);
        }
        // Turns to the page holding the first record given: record 45 at 20 a page is on page 3.
        // An empty range (first after last) leaves the page alone.
        if (first <= last && first < count) page_selector->set_current_page(first / per_page + 1);
    }
    if (!is_paged()) update_record_bar();
    if (grid != nullptr) {
        if (grid->get_row_count() > 1) grid->remove_rows_after_first(grid->get_row_count() - 1);
    }
}

void TABLE::set_cell(int32_t record, int16_t column, WM_SCREEN_OBJECT* widget) {
    // While a rebuild or fill is pending, cells are refused, because the coming fill would replace
    // them. This is why run_pending_builds clears its bits before it calls the owner.
    if ((pending & (TABLE_BUILD_GRID | TABLE_BUILD_HEADINGS | TABLE_FILL_ROWS)) != 0 || widget == nullptr || grid == nullptr)
        return;
    int32_t grid_row = 0, grid_column = 0;
    if (!cell_place(record, column, grid_row, grid_column)) return;
    WM_SCREEN_OBJECT* old = grid->get_cell(grid_row, grid_column);
    // The comparison lets a caller set the same widget again without the widget being removed
    // first.
    if (old != nullptr && old != widget) grid->remove_child(old, true);
    grid->set_cell(grid_column, grid_row, widget);
    // A new row can change the grid's scroll range, so the wanted position is set again after each
    // cell; the one set after the last cell remains.
    if (is_paged()) grid->set_scroll_value(scroll_row);
}

WM_SCREEN_OBJECT* TABLE::get_cell(int32_t record, int16_t column) const {
    if (grid == nullptr) return nullptr;
    int32_t grid_row = 0, grid_column = 0;
    if (!cell_place(record, column, grid_row, grid_column)) return nullptr;
    return grid->get_cell(grid_row, grid_column);
}

void TABLE::get_shown_range(int32_t& first, int32_t& last) const {
    first = is_paged() ? page_first_record() : built_first;
    const int32_t rows = grid != nullptr ? grid->get_row_count() : 1;
    // Worked out from the rows the grid holds: first 20 and 11 rows, heading included, give 29 at
    // a repeat count of 1. When scrolling by record this includes rows built outside the view.
    // With an empty list both ends come out as -1.
    last = (rows - 1) * current_view.get_repeat_count() + first - 1;
    if (first >= record_count) first = record_count - 1;
    if (last >= record_count) last = record_count - 1;
}

void TABLE::read_whole_list(const std::function<void(const TABLE&)>& reader) {
    // A paged table, or one that cannot ask its owner, gives the reader just what is built at the
    // moment.
    if (is_paged() || callback == nullptr || grid == nullptr) {
        reader(*this);
        return;
    }
    built_first = 0;
    // Record numbers stay below record_count, an int32_t, so INT32_MAX - 1 covers the highest
    // possible one and cell_place accepts the whole list while the owner fills it.
    built_last = INT32_MAX - 1;
    callback(this, TABLE_EVENT_FILL_ROWS, 0, INT32_MAX, user_data, nullptr, nullptr);
    reader(*this);
    // Puts back the usual window of rows around the view; without it the grid would keep a widget
    // row for the whole list.
    fill_rows();
}

void TABLE::fill_rows() {
    if (callback == nullptr) return;
    if (is_paged()) {
        const int32_t first = page_first_record();
        callback(this, TABLE_EVENT_FILL_ROWS, first, first + get_records_per_page() - 1, user_data, nullptr, nullptr);
        return;
    }
    // By record: the rows in view and a page of rows on either side.
    const int32_t repeat = current_view.get_repeat_count();
    const int32_t rows = get_data_rows();
    // A second round is needed when the owner reports fewer records than before: clamp_scroll_row
    // then moves the view back, possibly to before the first record built. Two rounds are the
    // limit, even if the count changes again.
    for (int32_t attempt = 0; attempt < 2; ++attempt) {
        // With 10 data rows, a repeat count of 1 and scroll_row 25, the range is 15 to 44: ten
        // rows above the view, ten in it and ten below. Near the top, the rows above are cut off
        // at 0.
        const int32_t first_row = std::max(0, scroll_row) / repeat;
        const int32_t from_row = std::max(0, first_row - rows);
        const int64_t to_row = static_cast<int64_t>(first_row) + 2 * rows - 1;
        built_first = from_row * repeat;
        built_last = static_cast<int32_t>(std::min<int64_t>(INT32_MAX - 1, (to_row + 1) * repeat - 1));
        callback(this, TABLE_EVENT_FILL_ROWS, built_first, built_last, user_data, nullptr, nullptr);
        // The count given may have moved the first record shown out of what was asked for: once more.
        clamp_scroll_row();
        if (view_is_built()) break;
    }
    show_first_record();
}

// --- Scrolling by record ----------------------------------------------------------------------------------

int32_t TABLE::get_last_first_record() const {
    // The last row start that still fills the view: 95 records in pairs make 48 rows, so with 10
    // data rows it is (48 - 10) * 2 = 76. It is 0 when the whole list fits.
    const int32_t repeat = current_view.get_repeat_count();
    const int32_t total_rows = static_cast<int32_t>((static_cast<int64_t>(record_count) + repeat - 1) / repeat);
    return std::max(0, total_rows - get_data_rows()) * repeat;
}

void TABLE::clamp_scroll_row() {
    const int32_t repeat = current_view.get_repeat_count();
    scroll_row = std::clamp(scroll_row, 0, get_last_first_record());
    // The first record shown must begin a grid row: at a repeat count of 3, record 7 becomes 6.
    // The upper limit is itself a multiple of the repeat count, so rounding down keeps the range.
    scroll_row -= scroll_row % repeat;
}

bool TABLE::view_is_built() const {
    // An empty list counts as built, which spares fill_rows a second call to the owner.
    if (record_count == 0) return true;
    const int32_t repeat = current_view.get_repeat_count();
    const int32_t view_last = std::min<int64_t>(record_count - 1, static_cast<int64_t>(scroll_row) + get_data_rows() * repeat - 1);
    return scroll_row >= built_first && view_last <= built_last;
}

void TABLE::show_first_record() {
    if (is_paged() || grid == nullptr) return;
    const int32_t repeat = current_view.get_repeat_count();
    const int32_t pitch = grid->row_height + grid->cell_style.y_spacing;
    // Rows built above the view, which the grid must scroll past: built_first 15 and scroll_row 25
    // hide 10 rows, or 200 pixels at a pitch of 20.
    const int32_t hidden_rows = std::max(0, (scroll_row - built_first) / repeat);
    // At the end of the list the rows below the view may not reach the grid's bottom: empty rows make up the
    // height, so that the first record shown stands right under the heading row.
    for (int32_t spare = 0; spare < 4 && hidden_rows > 0 && grid->scroll_position.to_int(PARAMETER::MAXIMUM) < hidden_rows * pitch;
         ++spare)
        grid->set_cell(0, grid->get_row_count(), nullptr);
    // Read again, because the empty rows added above may have raised it.
    const int32_t maximum = grid->scroll_position.to_int(PARAMETER::MAXIMUM);
    // Remembered so that after_children can tell a scroll made here from one the grid made by
    // itself.
    shown_offset = std::min(maximum, hidden_rows * pitch);
    // The grid's value counts down from the top: its maximum shows the first row. With a maximum
    // of 500 and an offset of 200 the value is 300.
    grid->set_scroll_value(maximum - shown_offset);
    update_record_bar();
}

void TABLE::update_record_bar() {
    if (record_bar == nullptr) return;
    const int32_t repeat = current_view.get_repeat_count();
    const int32_t last_row = get_last_first_record() / repeat;
    record_position.set_from_int(PARAMETER::MINIMUM, 0);
    record_position.set_from_int(PARAMETER::MAXIMUM, last_row);
    // The bar counts from the bottom as well: with last_row 38 and the view at row 5 the value is
    // 33. follow_record_bar turns it back in the same way.
    record_position.set_from_int(PARAMETER::CURRENT, last_row - scroll_row / repeat);
    // Noted after the table's own change, so that follow_record_bar reacts only to values that
    // differ from it, which means a move of the bar.
    bar_value = record_position.to_int();
    // One row less than a view, so a page step keeps one row in sight.
    record_bar->page_step = std::max(1, get_data_rows() - 1);
    const int32_t total_rows = last_row + get_data_rows();
    // The slider takes the share of the track that the view takes of the list: 10 of 40 rows on a
    // track of 200 give 50. It does not get shorter than 8, and the product is taken in 64 bits.
    record_bar->slider_length = static_cast<int16_t>(std::max<int64_t>(
        8, static_cast<int64_t>(record_bar->get_track_length()) * get_data_rows() / std::max(1, total_rows)));
    record_bar->update_layout();
    if (last_row > 0) {
        record_bar->show();
    } else if (record_bar->visible != 0) {
        record_bar->hide();
    }
}

void TABLE::place_record_bar() {
    if (record_bar == nullptr || grid == nullptr) return;
    // The bar starts below the heading row, which does not scroll. The grid's position and size go
    // into this, so build_grid calls it after each new grid.
    const int32_t heading = grid->row_height + grid->cell_style.y_spacing + grid->cell_style.border_top_gap;
    const int32_t top = grid->y + heading;
    const int32_t bottom = grid->y + grid->height - 1;
    record_bar->move_to(grid->x + grid->width + 1, top);
    record_bar->resize(record_bar->width, std::max(8, bottom - top + 1));
    update_record_bar();
}

void TABLE::scroll_to_record(int32_t record) {
    const int32_t before = scroll_row;
    scroll_row = record;
    clamp_scroll_row();
    // The target may clamp or round back to the row already shown. The bar is still set again, as
    // a drag may have left its slider between two positions.
    if (scroll_row == before) {
        update_record_bar();
        return;
    }
    if (view_is_built()) {
        show_first_record();
    } else {
        // Raised just around a fill that scrolling alone has caused; a fill asked for through
        // request_rebuild runs with it at 0.
        filling_page_only = 1;
        fill_rows();
        filling_page_only = 0;
    }
}

void TABLE::bring_record_into_view(int32_t record) {
    const int32_t shown = get_records_per_page();
    // A record already in view does not move the list. With 10 rows in view from record 0, record
    // 14 scrolls to 5, so that 5 to 14 show. In pairs, with 20 in view, record 25 gives 7, which
    // clamp_scroll_row rounds to 6, and 6 to 25 show.
    if (record >= scroll_row && record < scroll_row + shown) return;
    // Above the view: its row first; below: its row last.
    scroll_to_record(record < scroll_row ? record : record - shown + current_view.get_repeat_count());
}

int32_t TABLE::on_record_bar(WM_SCREEN_OBJECT*, intptr_t table, intptr_t) {
    auto* self = reinterpret_cast<TABLE*>(table);
    // The table arrives as a plain number and may have been deleted since the bar was made, so it
    // is looked up before use.
    if (!is_live(self)) return 0;
    self->follow_record_bar();
    return 0;
}

void TABLE::follow_record_bar() {
    // An equal value means that the bar stands where update_record_bar left it. This makes it
    // harmless that both the bar's callback and after_children call this method.
    if (record_bar == nullptr || record_position.to_int() == bar_value) return;
    const int32_t repeat = current_view.get_repeat_count();
    const int32_t row = record_position.to_int(PARAMETER::MAXIMUM) - record_position.to_int();
    scroll_to_record(row * repeat);
}

int32_t TABLE::reset_scroll_position() {
    if (!is_paged()) {
        scroll_to_record(0);
        return scroll_row;
    }
    // Without a grid there is nothing to scroll, so the stored position is just cleared.
    if (grid == nullptr) return scroll_row = 0;
    // In a paged table the top of the page is the grid's maximum, not 0.
    grid->set_scroll_value(grid->scroll_position.to_int(PARAMETER::MAXIMUM));
    if (grid->visible != 0) grid->show();
    scroll_row = grid->scroll_position.to_int();
    return scroll_row;
}

void TABLE::check_scroll_position() {
    if (!is_paged()) {
        if (scroll_row <= 0 || scroll_row > get_last_first_record()) reset_scroll_position();
        return;
    }
    const int32_t maximum = grid != nullptr ? grid->scroll_position.to_int(PARAMETER::MAXIMUM) : 0;
    // A paged position of 0 is taken as none given, and one above the maximum no longer fits the
    // grid; both go to the top of the page.
    if (scroll_row == 0 || scroll_row > maximum) reset_scroll_position();
}

// The unit depends on the table: a record number when it scrolls by record, the grid's own scroll
// value when paged. write_files and remember_shown_position store the number without saying which
// it is.
int32_t TABLE::current_scroll_position() const {
    if (!is_paged()) return scroll_row;
    return grid != nullptr ? grid->scroll_position.to_int() : 0;
}

// --- Views and filters ----------------------------------------------------------------------------------

void TABLE::add_default_view(const TABLE_VIEW& view) {
    TABLE_VIEW* copy = default_views.add_new();
    if (copy != nullptr) copy->assign(view);
    // The menu is just marked here and built by run_pending_builds, so several views added in a
    // row cost one rebuild. The constructor clears the mark, having built the menu itself.
    if ((options & TABLE_VIEWS_MENU) != 0) pending |= TABLE_BUILD_VIEWS_MENU;
}

void TABLE::add_saved_view(const TABLE_VIEW& view) {
    TABLE_VIEW* copy = saved_views.add_new();
    if (copy != nullptr) copy->assign(view);
    if ((options & TABLE_VIEWS_MENU) != 0) pending |= TABLE_BUILD_VIEWS_MENU;
}

void TABLE::add_saved_filter(const TABLE_FILTER& filter) {
    TABLE_FILTER* copy = saved_filters.add_new();
    if (copy != nullptr) copy->assign(filter);
    if ((options & TABLE_FILTER_MENU) != 0) pending |= TABLE_BUILD_FILTER_MENU;
}

void TABLE::apply_view(const TABLE_VIEW& view) {
    // A caller may pass current_view itself after changing it; the copy is then skipped and the
    // rest still runs.
    if (&view != &current_view) current_view.assign(view);
    current_view.apply_saved_view(get_default_view());
    // Taken from the old grid before the pending rebuild replaces it; set_cell puts it back on the
    // new one.
    if (is_paged()) scroll_row = current_scroll_position();
    pending |= TABLE_BUILD_GRID | TABLE_FILL_ROWS;
    // The contents change, so a page turn still waiting from the wheel must not pass this fill off
    // as a mere move.
    page_only = 0;
    if ((options & TABLE_VIEWS_MENU) != 0) pending |= TABLE_BUILD_VIEWS_MENU;
}

void TABLE::select_saved_view(const char* name) {
    if (name == nullptr) return;
    // The first saved view of that name is applied; default views are not searched, and an unknown
    // name changes nothing.
    for (int32_t i = 0; i < saved_views.count(); ++i) {
        if (std::strcmp(saved_views.at(i)->name, name) == 0) {
            apply_view(*saved_views.at(i));
            return;
        }
    }
}

void TABLE::restart_filtering() {
    // Another filter gives another set of records, so the old place has no meaning and the list
    // starts from its beginning.
    if (page_selector != nullptr) page_selector->set_current_page(1);
    if (!is_paged()) scroll_row = 0;
    pending |= TABLE_BUILD_GRID | TABLE_FILL_ROWS;
    page_only = 0;
    if ((options & TABLE_FILTER_MENU) != 0) pending |= TABLE_BUILD_FILTER_MENU;
}

void TABLE::apply_filter(const TABLE_FILTER& filter) {
    if (&filter != &current_filter) current_filter.assign(filter);
    // A filter may come from a file or another view of the list, so its conditions are checked
    // against this table's default view before use.
    current_filter.remove_unknown_conditions(get_default_view());
    restart_filtering();
}

void TABLE::clear_filter() {
    // With no conditions there is nothing to lift, and the list keeps its place.
    if (current_filter.get_condition_count() == 0) return;
    current_filter.clear();
    restart_filtering();
}

bool TABLE::is_view_stored() const {
    const auto matches = [this](const TABLE_VIEW& view) {
        // Each stored view goes through apply_saved_view on a copy, as current_view did when it
        // was applied. Compared raw, a stored view could differ from its own applied form.
        TABLE_VIEW copy;
        copy.assign(view);
        copy.apply_saved_view(get_default_view());
        return copy.is_equal(current_view);
    };
    for (int32_t i = 0; i < default_views.count(); ++i)
        if (matches(*default_views.at(i))) return true;
    for (int32_t i = 0; i < saved_views.count(); ++i)
        if (matches(*saved_views.at(i))) return true;
    return false;
}

bool TABLE::is_filter_stored() const {
    // No filter counts as stored, since there is nothing that could be lost.
    if (current_filter.get_condition_count() == 0) return true;
    for (int32_t i = 0; i < saved_filters.count(); ++i) {
        TABLE_FILTER copy;
        copy.assign(*saved_filters.at(i));
        copy.remove_unknown_conditions(get_default_view());
        if (copy.is_equal(current_filter)) return true;
    }
    return false;
}

bool TABLE::views_have_images() const {
    for (int32_t i = 0; i < default_views.count(); ++i)
        if (default_views.at(i)->image.get_width() != 0) return true;
    for (int32_t i = 0; i < saved_views.count(); ++i)
        if (saved_views.at(i)->image.get_width() != 0) return true;
    return false;
}

bool TABLE::filters_have_images() const {
    for (int32_t i = 0; i < saved_filters.count(); ++i)
        if (saved_filters.at(i)->image.get_width() != 0) return true;
    return false;
}

// Asks for the rows alone, at the next frame step; the grid and its headings stay. Clearing
// page_only marks the fill as new contents, even if a page turn was already waiting.
void TABLE::request_rebuild() {
    pending |= TABLE_FILL_ROWS;
    page_only = 0;
}

// --- The frame step ------------------------------------------------------------------------------------------

int32_t TABLE::animate(bool top_level) {
    // Builds come before the children's own step, so the children that take part in it are the new
    // ones.
    run_pending_builds();
    const int32_t result = WM_SCREEN_OBJECT::animate(top_level);
    remember_shown_position();
    return result;
}

// Carries out the marked work from the outside in: menus, grid, headings, rows. Each bit is
// cleared before its step runs, so whatever the step marks anew is kept for a later step or the
// next frame.
void TABLE::run_pending_builds() {
    if (pending != 0) {
        if ((pending & TABLE_BUILD_VIEWS_MENU) != 0) {
            pending = static_cast<uint8_t>(pending & ~TABLE_BUILD_VIEWS_MENU);
            build_views_menu();
        }
        if ((pending & TABLE_BUILD_FILTER_MENU) != 0) {
            pending = static_cast<uint8_t>(pending & ~TABLE_BUILD_FILTER_MENU);
            build_filter_menu();
        }
        if ((pending & TABLE_BUILD_GRID) != 0) {
            // build_grid makes the headings as well, so their bit goes with it.
            pending = static_cast<uint8_t>(pending & ~(TABLE_BUILD_GRID | TABLE_BUILD_HEADINGS));
            build_grid();
        }
        if ((pending & TABLE_BUILD_HEADINGS) != 0) {
            pending = static_cast<uint8_t>(pending & ~TABLE_BUILD_HEADINGS);
            rebuild_headings();
        }
        if ((pending & TABLE_FILL_ROWS) != 0) {
            // Must come before fill_rows, because set_cell refuses the owner's cells while this
            // bit is set.
            pending = static_cast<uint8_t>(pending & ~TABLE_FILL_ROWS);
            // Passed on for the length of this fill and reset first, so that a request made by the
            // owner during the fill starts afresh.
            filling_page_only = page_only;
            page_only = 0;
            fill_rows();
            filling_page_only = 0;
        }
    }
}

int32_t TABLE::monitor() {
    const int32_t result = monitor_input();
    // Handling input can run a callback that deletes this table, so the members are touched only
    // if it is still live; the result is a local copy.
    if (is_live(this)) remember_shown_position();
    return result;
}

int32_t TABLE::monitor_input() {
    if (columns_dialog != nullptr || views_dialog != nullptr || filters_dialog != nullptr || name_dialog != nullptr ||
        question != nullptr)
        forget_closed_dialogs();
    run_pending_builds();
    if (frame == nullptr) return WM_SCREEN_OBJECT::monitor();
    // -1 marks the area as not worked out yet; it is measured once, from the frame's top left to
    // the table's bottom right.
    if (wheel_area[0] == -1) {
        wheel_area[0] = frame->x;
        wheel_area[1] = frame->y;
        wheel_area[2] = static_cast<int16_t>(x + width - 1);
        wheel_area[3] = static_cast<int16_t>(y + height - 1);
    }
    const int32_t px = input_state.mouse_x;
    const int32_t py = input_state.mouse_y;
    const bool inside = px > wheel_area[0] && px < wheel_area[2] && py > wheel_area[1] && py < wheel_area[3];
    if (!inside) {
        mouse_inside = 0;
    } else if (mouse_inside == 0) {
        mouse_inside = 1;
        // Wheel clicks collected while the mouse was elsewhere are thrown away on entry, so that
        // they do not suddenly move this list.
        input_state.wheel_clicks = 0;
    } else if (input_state.wheel_clicks != 0) {
        const int32_t notches = input_state.wheel_clicks;
        // The clicks are used up here and the method returns without running the children, so a
        // grid inside the table cannot scroll by them too.
        input_state.wheel_clicks = 0;
        if (is_paged()) {
            if (page_selector != nullptr) {
                page_selector->set_current_page(page_selector->current_page - notches);
                // If a fill is already waiting it may be for new contents, and it must not be
                // reduced to a page turn.
                if ((pending & TABLE_FILL_ROWS) == 0) page_only = 1;
                pending |= TABLE_FILL_ROWS;
            }
            return 0;
        }
        // Positive clicks go towards the start: 2 clicks from record 20 lead to 20 - 2 * 3 = 14 at
        // a repeat count of 1. scroll_to_record keeps the result in range.
        scroll_to_record(scroll_row - notches * WHEEL_ROWS_PER_NOTCH * current_view.get_repeat_count());
        return 0;
    }
    const int32_t result = WM_SCREEN_OBJECT::monitor();
    if (!is_paged() && is_live(this) && grid != nullptr) after_children(inside);
    return result;
}

void TABLE::after_children(bool inside) {
    follow_record_bar();
    // The grid scrolled itself (the focus walked out of view): the table follows it.
    const int32_t pitch = grid->row_height + grid->cell_style.y_spacing;
    const int32_t grid_offset = grid->scroll_position.to_int(PARAMETER::MAXIMUM) - grid->scroll_position.to_int();
    if (grid_offset != shown_offset && pitch > 0) {
        const int32_t repeat = current_view.get_repeat_count();
        // Rounds to the nearest row: with a pitch of 20 and built_first 15, an offset of 205 gives
        // row 10 and record 25, while 210 gives row 11 and record 26.
        scroll_to_record(built_first + (grid_offset + pitch / 2) / pitch * repeat);
    }
    // Keys move the list only while the mouse is over it; -1 means that no key is waiting.
    if (!inside || input_state.last_key == -1) return;
    const int32_t repeat = current_view.get_repeat_count();
    const int32_t page_records = std::max(1, get_data_rows() - 1) * repeat;
    int32_t target = scroll_row;
    switch (input_state.last_key) {
        case VK_UP: target -= repeat; break;
        case VK_DOWN: target += repeat; break;
        case VK_PRIOR: target -= page_records; break;
        case VK_NEXT: target += page_records; break;
        case VK_HOME: target = 0; break;
        case VK_END: target = get_last_first_record(); break;
        // Other keys stay in last_key for whoever handles them.
        default: return;
    }
    // The key is marked as used, so it is not acted on twice.
    input_state.last_key = -1;
    scroll_to_record(target);
}

// --- The files -----------------------------------------------------------------------------------------------

void TABLE::apply_state(TABLE_STATE& state) {
    // Fits the view and filter to the default view as apply_view and apply_filter do, but marks no
    // rebuild: the constructor gets here before the menus and grid exist and builds them
    // afterwards.
    current_view.assign(state.view);
    current_view.apply_saved_view(get_default_view());
    current_filter.assign(state.filter);
    current_filter.remove_unknown_conditions(get_default_view());
    scroll_row = state.scroll_row;
    // Pages start at 1, so a zero or negative number from a file becomes 1.
    page = std::max<int16_t>(1, state.page);
}

void TABLE::read_state() {
    // Without a file the view chosen by the constructor stays in force.
    if (!folder.file_exists(state_file.c_str())) return;
    TABLE_STATE state;
    STATE_READING reading{this, &state, false};
    read_table_state_file(
        folder, state_file.c_str(), state,
        [](DATA_FILE& file, void* context) {
            auto* r = static_cast<STATE_READING*>(context);
            // Applied before the owner reads its own part of the file, so that it finds the view
            // and filter set. This happens during construction, when the table has no menus, frame
            // or grid yet.
            r->table->apply_state(*r->state);
            r->applied = true;
            if (r->table->callback != nullptr)
                r->table->callback(r->table, TABLE_EVENT_STATE_READ, 0, 0, r->table->user_data, &file, nullptr);
        },
        &reading);
    // A damaged file: what was read before the damage stays.
    if (!reading.applied) apply_state(state);
}

void TABLE::write_files() {
    if (!folder_found) return;
    if (!state_file.empty()) {
        TABLE_STATE state;
        state.view.assign(current_view);
        state.filter.assign(current_filter);
        // The grid, not scroll_row, knows where a paged table stands now, so the position is
        // fetched before it is stored.
        scroll_row = current_scroll_position();
        state.scroll_row = scroll_row;
        state.page = static_cast<int16_t>(is_paged() ? current_page() : 1);
        write_table_state_file(
            folder, state_file.c_str(), state,
            [](DATA_FILE& file, void* context) {
                // The owner adds its own data through the open file; what it writes here is what
                // it has to read back at TABLE_EVENT_STATE_READ.
                auto* table = static_cast<TABLE*>(context);
                if (table->callback != nullptr)
                    table->callback(table, TABLE_EVENT_STATE_WRITE, 0, 0, table->user_data, &file, nullptr);
            },
            this);
    }
    if (!views_file.empty()) write_table_views_file(folder, views_file.c_str(), saved_views);
    if (!filters_file.empty()) write_table_filters_file(folder, filters_file.c_str(), saved_filters);
}
